# Warnings stop the build for developers and CI; a player building to play
# (play.sh) turns that off, since optimised builds of g++ 12 raise false
# alarms (-Warray-bounds, -Wrestrict) in correct code.
option(ZORVANE_WERROR "Treat compiler warnings as errors" ON)

# Our own targets only: third-party headers come in as SYSTEM includes.
function(zorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ZORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
