# Run by ctest as cmake -DBENCH=<executable> -P smoke_run.cmake: runs every
# benchmark of the executable once, at its smallest size, so that a benchmark
# that crashes, trips a sanitizer or reports an error fails the tests. Not a
# timing: the benchmarks read NUPERAKU_BENCH_SMOKE (which the test sets) and
# then run a single iteration each.
#
# The smallest size of a benchmark is the instance whose arguments compare
# lowest, argument by argument ("BM_Name/3/16" before "BM_Name/4/1").

if(NOT BENCH)
  message(FATAL_ERROR "smoke_run.cmake needs -DBENCH=<benchmark executable>")
endif()

execute_process(COMMAND "${BENCH}" --benchmark_list_tests
  OUTPUT_VARIABLE listed ERROR_VARIABLE listed_err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Listing the benchmarks of ${BENCH} failed (${rc}):\n${listed}\n${listed_err}")
endif()

# The numeric arguments of an instance name, as a list ("3;16").
function(instance_args name out)
  string(REPLACE "/" ";" parts "${name}")
  list(POP_FRONT parts)
  set(args "")
  foreach(p IN LISTS parts)
    if(p MATCHES "^-?[0-9]+$")
      list(APPEND args "${p}")
    endif()
  endforeach()
  set(${out} "${args}" PARENT_SCOPE)
endfunction()

# True when the argument list a is lower than b.
function(args_less a b out)
  set(${out} FALSE PARENT_SCOPE)
  list(LENGTH a na)
  list(LENGTH b nb)
  set(i 0)
  while(i LESS na AND i LESS nb)
    list(GET a ${i} x)
    list(GET b ${i} y)
    if(x LESS y)
      set(${out} TRUE PARENT_SCOPE)
      return()
    elseif(x GREATER y)
      return()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
endfunction()

string(REPLACE "\n" ";" lines "${listed}")
set(families "")
foreach(line IN LISTS lines)
  # Benchmark names have no spaces; anything else is the executable's own output.
  if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_]*(/[^ ]*)?$")
    continue()
  endif()
  string(REGEX REPLACE "/.*" "" family "${line}")
  string(MAKE_C_IDENTIFIER "${family}" key)
  instance_args("${line}" args)
  if(NOT DEFINED chosen_${key})
    list(APPEND families "${key}")
    set(chosen_${key} "${line}")
    set(args_${key} "${args}")
  else()
    args_less("${args}" "${args_${key}}" lower)
    if(lower)
      set(chosen_${key} "${line}")
      set(args_${key} "${args}")
    endif()
  endif()
endforeach()
if(NOT families)
  message(FATAL_ERROR "${BENCH} lists no benchmarks:\n${listed}")
endif()

set(filter "")
foreach(key IN LISTS families)
  string(REGEX REPLACE "([][.*+?^$()|\\\\{}])" "\\\\\\1" escaped "${chosen_${key}}")
  list(APPEND filter "${escaped}")
endforeach()
list(JOIN filter "|" filter)

execute_process(COMMAND "${BENCH}" "--benchmark_filter=^(${filter})$" --benchmark_min_time=0.000001
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BENCH} failed (${rc})")
endif()
# A benchmark that stops with SkipWithError still ends the run with 0.
if(out MATCHES "ERROR OCCURRED" OR err MATCHES "ERROR OCCURRED")
  message(FATAL_ERROR "A benchmark of ${BENCH} reported an error")
endif()
list(LENGTH families wanted)
string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_]*(/[^ \n]*)? +[0-9.e+-]+ [a-z]+ +[0-9.e+-]+ [a-z]+ +[0-9]+" ran "\n${out}")
list(LENGTH ran count)
if(NOT count EQUAL wanted)
  message(FATAL_ERROR "${BENCH} ran ${count} of its ${wanted} benchmarks")
endif()
