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
# a difference across sections"): that one check is left out. Line tables are enough for a crash's stack.
# -O1 builds in half the time of -O3 and runs fast (long runs); -O0 builds a quarter faster again (a
# short CI run, where the build is most of the time).
set(TARVIX_FUZZ_OPT -O1 CACHE STRING "Optimisation of the fuzz build: -O1 for long runs, -O0 to build faster")
set(TARVIX_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer ${TARVIX_FUZZ_OPT} -gline-tables-only)
add_compile_options(${TARVIX_FUZZ_FLAGS})
add_link_options(-fsanitize=address,undefined)
