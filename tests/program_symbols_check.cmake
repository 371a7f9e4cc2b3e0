# The program holds none of the setters only tests may call: they live in
# nuperaku_core_testing, which the program does not link. The same look-up
# over a test executable, which holds them, shows that the check finds them.
#
#   cmake -DNM=<nm> -DPROGRAM=<program> -DTESTS=<test executable> -P program_symbols_check.cmake

set(pattern "SetOpenProject[A-Za-z]*ForTest|TKeptOpenProjectNames")
function(test_only_symbols file out)
  execute_process(COMMAND "${NM}" --defined-only "${file}" COMMAND grep -E "${pattern}"
    OUTPUT_VARIABLE found RESULT_VARIABLE rc)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

test_only_symbols("${TESTS}" in_tests)
if(in_tests STREQUAL "")
  message(FATAL_ERROR "program symbols: no test setter found in ${TESTS}; the look-up does not work")
endif()
test_only_symbols("${PROGRAM}" in_program)
if(NOT in_program STREQUAL "")
  message(FATAL_ERROR "program symbols: the program holds code only tests may call:\n${in_program}")
endif()
message(STATUS "program symbols: no test setter in ${PROGRAM}")
