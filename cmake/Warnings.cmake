option(ZORVANE_WERROR "Treat compiler warnings as errors" ON)

# Our own targets only: third-party headers come in as SYSTEM includes.
function(zorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # g++ 12 at -O2 reports false overlaps and out-of-bounds accesses inside
  # libstdc++'s own string and vector code (GCC bugs 105329, 106199); they
  # are not ours to mend, and the build stays -Werror for everything else.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds)
  endif()
  if(ZORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ZORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
