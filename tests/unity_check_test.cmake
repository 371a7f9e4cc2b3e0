# Plants the faults the unity check is there to find in two small files and
# checks that it names each of them, and that it batches the files apart.
#
#   cmake -DPYTHON=<python3> -DSOURCE_DIR=<repository> -P unity_check_test.cmake

set(tool "${SOURCE_DIR}/tests/unity_check.py")
set(first "${SOURCE_DIR}/tests/unity_check/first.cpp")
set(second "${SOURCE_DIR}/tests/unity_check/second.cpp")
set(failures "")

# run(<name> <expected exit code> <output regex>... NOT <regex>... ARGS <argument>...)
function(run name code)
  cmake_parse_arguments(ARG "" "" "NOT;ARGS" ${ARGN})
  execute_process(COMMAND "${PYTHON}" "${tool}" ${ARG_ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL code)
    list(APPEND failures "${name}: exit ${rc}, expected ${code}\n${out}${err}")
  endif()
  foreach(re IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(NOT out MATCHES "${re}")
      list(APPEND failures "${name}: no line matches '${re}'\n${out}")
    endif()
  endforeach()
  foreach(re IN LISTS ARG_NOT)
    if(out MATCHES "${re}")
      list(APPEND failures "${name}: a line matches '${re}'\n${out}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The overloads that would silently win (over the other file's and over the
# header's), the clashing type and constant, the macro and the using-directive
# that reach the next file.
run("first file leading" 1
  "file-local 'Scale' is defined by 2 files: [^\n]*first.cpp:23, [^\n]*second.cpp:16"
  "file-local 'Round' of [^\n]*first.cpp:30 is a name in [^\n]*second.cpp too"
  "file-local 'Label' is defined by 2 files"
  "file-local 'TCorner' is defined by 2 files"
  "file-local 'kEps' is defined by 2 files"
  "file-local 'cColLabel' is defined by 2 files"
  "class 'TOwner' is defined by 2 headers: owner_b.h \\(by [^\n]*second.cpp\\), tests/unity_check/owner_a.h \\(by [^\n]*first.cpp\\)"
  "first.cpp:7: #define SQUARE without #undef"
  "first.cpp:11: using namespace std::string_literals"
  NOT "KEPT_LOCAL" "Hidden" "Size" "Widget" "second.cpp:[0-9]+: using"
  ARGS --files "${first}" "${second}")
# The leaking file last: it reaches no other file.
run("leaking file last" 1 "file-local 'Scale'"
  NOT "SQUARE" "string_literals"
  ARGS --files "${second}" "${first}")
run("one file" 0 "unity check: 1 files" ARGS --files "${first}")
# Batched apart, with kEps renamed in each rather than kept apart for it.
run("batches" 0 "renamed\tkEps\n0\t[^\n]*first.cpp\n1\t[^\n]*second.cpp"
  ARGS --groups 8 "kEps:kPi" "${first}" "${second}")

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
