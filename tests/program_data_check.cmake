# Runs data/tools/make_program_data.py into a scratch folder and compares
# every file it writes with the shipped copy under data/program: the shipped
# masters and settings stay what the script (and the master column lists it
# reads from core/masters/master_columns.h) makes of them, byte for byte.
# -DSOURCE_DIR=<tree> -DPYTHON=<python3> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PYTHON}" "${SOURCE_DIR}/data/tools/make_program_data.py" "${WORK}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_program_data.py failed (${rc}): ${err}")
endif()
file(GLOB_RECURSE written RELATIVE "${WORK}" "${WORK}/*")
list(LENGTH written count)
if(count EQUAL 0)
  message(FATAL_ERROR "make_program_data.py wrote nothing")
endif()
set(differ "")
foreach(f IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${f}" "${SOURCE_DIR}/data/program/${f}"
                  RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
  if(NOT same EQUAL 0)
    list(APPEND differ "${f}")
  endif()
endforeach()
if(differ)
  string(REPLACE ";" "\n  " differ "${differ}")
  message(FATAL_ERROR "shipped files that differ from make_program_data.py's:\n  ${differ}")
endif()
message(STATUS "${count} files as make_program_data.py writes them")
file(REMOVE_RECURSE "${WORK}")
