# nuperaku_add_test_suites(<exe> [PROPERTIES <name> <value>...] [COSTS <suite> <seconds>...]
#                          [PROCESSORS <suite> <count>...])
#
# Registers one ctest test per Google Test suite of <exe>, named
# "<folder>/<suite>" (<exe> is nuperaku_<folder>_tests; suite names repeat
# across folders) and run as "<exe> --gtest_filter=<suite>.*". A suite's tests
# share one process, so starting the program's libraries is paid once per
# suite rather than once per test, while ctest still runs the suites in
# parallel and names the one that failed. As gtest_discover_tests in PRE_TEST
# mode, the suites are listed when ctest starts, again only after <exe> (or
# this registration) changed.
#
# COSTS names the suites that run long, each with about its seconds under
# the sanitizers, as their COST: ctest starts the costliest first, so that
# a long suite does not start among the last and hold the whole run after
# the others have finished (a fresh build has no timings of its own yet).
# PROCESSORS names the suites that need the room of several (their memory),
# each with the count ctest keeps for it out of its -j.
function(nuperaku_add_test_suites exe)
  cmake_parse_arguments(ARG "" "" "PROPERTIES;COSTS;PROCESSORS" ${ARGN})
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${exe}_include.cmake")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${exe}_suites.cmake")
  string(REGEX REPLACE "^nuperaku_(.*)_tests$" "\\1" prefix "${exe}")
  set(properties "")
  foreach(p IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${p}]==]")
  endforeach()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(_suites_include [==[${include_file}]==])
set(_suites_exe [==[$<TARGET_FILE:${exe}>]==])
set(_suites_list [==[${list_file}]==])
set(_suites_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(_suites_prefix [==[${prefix}/]==])
set(_suites_properties${properties})
set(_suites_costs ${ARG_COSTS})
set(_suites_processors ${ARG_PROCESSORS})
include([==[${PROJECT_SOURCE_DIR}/cmake/NuperakuTestSuitesList.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
