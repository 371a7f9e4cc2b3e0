# The program holds none of the doors only tests may call: the open
# project's setters and the other test doors live in the nuperaku_*_testing
# libraries, which the program does not link. The program is looked up with
# every shared library of the project it loads (a build of shared libraries
# holds its code there). The same look-up over a test executable, which
# holds some of them, shows that the check finds them.
#
#   cmake -DNM=<nm> -DPROGRAM=<program> -DTESTS=<test executable> -P program_symbols_check.cmake

set(doors
  "SetOpenProject[A-Za-z]*ForTest" TKeptOpenProjectNames
  TScopedModel TReportHandlerOverride SetTallyPrintAnswer SetJointKindClasses ClearCalcPhases
  SetModelAssertionHook SetInputMarkDrawer RemoveRoofGeometryServices RemoveRoofPlacementEngine
  "ScriptedDialogs")
list(JOIN doors "|" pattern)
function(test_only_symbols file out)
  execute_process(COMMAND "${NM}" --defined-only "${file}" COMMAND grep -E "${pattern}"
    OUTPUT_VARIABLE found RESULT_VARIABLE rc)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

test_only_symbols("${TESTS}" in_tests)
if(in_tests STREQUAL "")
  message(FATAL_ERROR "program symbols: no test door found in ${TESTS}; the look-up does not work")
endif()

set(files "${PROGRAM}")
find_program(LDD ldd)
if(LDD)
  execute_process(COMMAND "${LDD}" "${PROGRAM}" OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
  string(REGEX MATCHALL "=> [^ \n]*libnuperaku[^ \n]*" libs "${loaded}")
  foreach(l IN LISTS libs)
    string(REGEX REPLACE "^=> " "" l "${l}")
    list(APPEND files "${l}")
  endforeach()
endif()
set(in_program "")
foreach(f IN LISTS files)
  test_only_symbols("${f}" found)
  if(NOT found STREQUAL "")
    string(APPEND in_program "${f}:\n${found}")
  endif()
endforeach()
if(NOT in_program STREQUAL "")
  message(FATAL_ERROR "program symbols: the program holds code only tests may call:\n${in_program}")
endif()
list(LENGTH files count)
message(STATUS "program symbols: no test door in ${PROGRAM} and the ${count} files it is built of")
