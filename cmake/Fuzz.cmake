# -DZORVANE_FUZZ=ON (with -DCMAKE_CXX_COMPILER=clang++): build the libFuzzer
# targets under fuzz/. The coverage hooks and sanitizers go on every
# target, so they are set before any is made.
option(ZORVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(ZORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZORVANE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -g)
  add_link_options(-fsanitize=address,undefined)
endif()
