# Installs the SDK into a fresh prefix, builds examples/spinner against it as a project of its own would,
# and runs it. Arguments: BINARY_DIR, SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER, BUILD_TYPE.
file(REMOVE_RECURSE ${WORK_DIR})

# The sanitizer run preloads the graphics driver into the tests; the compiler and the tools need none of it.
function(run what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD ${ARGN} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code}):\n${out}")
  endif()
  set(OUTPUT "${out}" PARENT_SCOPE)
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${WORK_DIR}/prefix --component sdk)
run("configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/spinner -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
run("build" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("run" ${WORK_DIR}/build/spinner)
if(NOT OUTPUT MATCHES "spinner: 60 frames, turned 90 degrees, EventManager made by name")
  message(FATAL_ERROR "unexpected output:\n${OUTPUT}")
endif()
# Nothing of the source or build tree may leak into the package: the prefix alone must do.
file(GLOB_RECURSE package_files ${WORK_DIR}/prefix/lib/cmake/*.cmake)
foreach(file ${package_files})
  file(READ ${file} text)
  foreach(tree ${SOURCE_DIR} ${BINARY_DIR})
    string(FIND "${text}" "${tree}/" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} names ${tree}")
    endif()
  endforeach()
endforeach()
message(STATUS "${OUTPUT}")
file(REMOVE_RECURSE ${WORK_DIR})
