# Run by ctest through the include file nuperaku_add_test_suites writes:
# lists the suites of _suites_exe into _suites_list, when that list is older
# than the executable, and adds one test per suite from it, a suite named in
# _suites_costs (suite;seconds;...) with that COST, one named in
# _suites_processors (suite;count;...) with that many PROCESSORS.

if(NOT EXISTS "${_suites_exe}")
  get_filename_component(_suites_name "${_suites_exe}" NAME)
  add_test("${_suites_name}_NOT_BUILT" "${_suites_name}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${_suites_list}" OR "${_suites_exe}" IS_NEWER_THAN "${_suites_list}"
   OR "${_suites_include}" IS_NEWER_THAN "${_suites_list}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${_suites_list}")
  execute_process(COMMAND "${_suites_exe}" --gtest_list_tests
    WORKING_DIRECTORY "${_suites_dir}"
    OUTPUT_VARIABLE _suites_out ERROR_VARIABLE _suites_err RESULT_VARIABLE _suites_rc)
  if(NOT _suites_rc EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${_suites_exe} failed (${_suites_rc}):\n${_suites_out}\n${_suites_err}")
  endif()
  # A suite line starts at column 0 and ends its name with '.'; typed and
  # parameterised suites follow the name with "  # TypeParam = ...".
  # The printed parameters go first: their bytes (CP932 text holds '[',
  # ']' and '\' as second bytes) would break the list split below and drop
  # every suite after them.
  string(REGEX REPLACE "  #[^\n]*" "" _suites_out "${_suites_out}")
  string(REPLACE ";" "," _suites_out "${_suites_out}")
  string(REPLACE "\n" ";" _suites_lines "${_suites_out}")
  set(_suites_script "")
  foreach(_line IN LISTS _suites_lines)
    if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      set(_name "${_suites_prefix}${_suite}")
      string(APPEND _suites_script
        "add_test([==[${_name}]==] [==[${_suites_exe}]==] [==[--gtest_filter=${_suite}.*]==])\n"
        "set_tests_properties([==[${_name}]==] PROPERTIES WORKING_DIRECTORY [==[${_suites_dir}]==]")
      foreach(_p IN LISTS _suites_properties)
        string(APPEND _suites_script " [==[${_p}]==]")
      endforeach()
      # COST from _suites_costs, PROCESSORS from _suites_processors.
      foreach(_kind IN ITEMS COST PROCESSORS)
        set(_given "${_suites_costs}")
        if(_kind STREQUAL "PROCESSORS")
          set(_given "${_suites_processors}")
        endif()
        list(FIND _given "${_suite}" _at)
        if(_at GREATER_EQUAL 0)
          math(EXPR _at "${_at} + 1")
          list(GET _given ${_at} _value)
          string(APPEND _suites_script " ${_kind} ${_value}")
        endif()
      endforeach()
      string(APPEND _suites_script ")\n")
    endif()
  endforeach()
  file(WRITE "${_suites_list}" "${_suites_script}")
endif()

include("${_suites_list}")
