# The fuzz build: every source of ours gets libFuzzer's coverage hooks and ASan + UBSan; the targets
# in fuzz/ link libFuzzer's driver. Undefined behaviour aborts, so the fuzzer counts it as a crash.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TARVIX_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++ "
                      "-DCMAKE_C_COMPILER=clang in a build folder of its own)")
endif()
if(TARVIX_SANITIZE)
  message(FATAL_ERROR "TARVIX_FUZZ brings its own sanitizers: leave TARVIX_SANITIZE off")
endif()
# clang 14 cannot emit coverage tables for coroutines with UBSan's function-type check ("Cannot represent
# a difference across sections"): that one check is left out. -O1 builds in half the time of -O3 and
# still runs fast; line tables are enough for a crash's stack.
set(TARVIX_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -gline-tables-only)
add_compile_options(${TARVIX_FUZZ_FLAGS})
add_link_options(-fsanitize=address,undefined)
