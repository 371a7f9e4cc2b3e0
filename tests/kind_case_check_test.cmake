# Plants numbered and named cases in switches on a kind and on other values
# and checks that the kind case check counts exactly the numbered kind cases.
#
#   cmake -DPYTHON=<python3> -DSOURCE_DIR=<repository> -P kind_case_check_test.cmake

set(planted "${SOURCE_DIR}/tests/kind_case_check/planted.cpp")
execute_process(COMMAND "${PYTHON}" "${SOURCE_DIR}/tests/kind_case_check.py" --files "${planted}"
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
set(expected
  "planted.cpp:5: case 3 (switch on Kind)"
  "planted.cpp:6: case -1 (switch on Kind)"
  "planted.cpp:7: case 0x10 (switch on Kind)"
  "planted.cpp:9: case 5 (switch on Kind)"
  "planted.cpp:19: case 7 (switch on kind)"
  "planted.cpp:26: case 4 (switch on r.BoltKind.get(2))")
set(failures "")
if(NOT rc EQUAL 0)
  list(APPEND failures "exit ${rc}")
endif()
string(REGEX MATCHALL "planted.cpp:[^\n]*" found "${out}")
if(NOT found STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN found "\n  " got)
  list(APPEND failures "expected:\n  ${want}\nfound:\n  ${got}")
endif()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "kind case check: ${text}")
endif()
