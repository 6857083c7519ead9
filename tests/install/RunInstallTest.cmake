# cmake -DBUILD_DIR=<build tree> -DSOURCE_DIR=<this directory> -DWORK_DIR=<scratch> -DCXX=<compiler>
#       [-DCONFIG=<config>] [-DEXTRA_FLAGS=<compile and link flags>] -P RunInstallTest.cmake
# Installs the build into WORK_DIR/prefix, then builds and runs the outside program of SOURCE_DIR
# against that prefix alone: as a CMake project with find_package(XEVMenus) (an application on the
# run-time package and a design-time program on the whole package), and compiled by hand with
# the flags of `pkg-config --cflags --libs xevmenus`.
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR CXX)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(config_args)
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})

# Nothing but the package's own folder in include/.
file(GLOB top_level RELATIVE ${prefix}/include ${prefix}/include/*)
if(NOT top_level STREQUAL "XEVMenus")
  message(FATAL_ERROR "the headers must all be under include/XEVMenus, not: ${top_level}")
endif()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${EXTRA_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build ${config_args})
run(${WORK_DIR}/build/install-check)
message(STATUS "find_package, run time: ${last_output}")
run(${WORK_DIR}/build/install-check-design)
message(STATUS "find_package, design time: ${last_output}")

find_program(PKG_CONFIG pkg-config REQUIRED)
file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
run(${PKG_CONFIG} --modversion xevmenus)
string(STRIP "${last_output}" version)
run(${PKG_CONFIG} --cflags --libs xevmenus)
separate_arguments(pc_flags UNIX_COMMAND "${last_output}")
separate_arguments(extra_flags UNIX_COMMAND "${EXTRA_FLAGS}")
run(${CXX} -std=c++20 ${extra_flags} "-DEXPECTED_VERSION=\"${version}\"" ${SOURCE_DIR}/main.cpp ${pc_flags}
    -o ${WORK_DIR}/install-check-pc)
run(${WORK_DIR}/install-check-pc)
message(STATUS "pkg-config: ${last_output}")
