# How fast the tree builds: the compiler cache, the order of moc, the linker,
# the precompiled headers and the unity batches. Nothing here changes what the
# program or a test does.

# The compiler cache. Precompiled headers are cached only with this
# sloppiness (the header's own macros and __TIME__ are not hashed).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    "${CMAKE_COMMAND}" -E env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
    "${CCACHE_PROGRAM}")
endif()

# Qt's moc runs per target before its objects compile. By default that step
# waits until every library the target links is built, which chains the ui
# libraries and the test executables one after another behind the whole
# tree. No target's moc reads another target's output, so it needs only the
# sources.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The linker: mold, else lld, else the compiler's default (GNU ld), which
# takes many times as long over the sanitizer build's test executables.
# scripts/install-deps installs mold; a machine without it still builds.
set(NUPERAKU_LINKER "auto" CACHE STRING "Linker: auto (mold, then lld, then the default), mold, lld, gold or default")
set_property(CACHE NUPERAKU_LINKER PROPERTY STRINGS auto mold lld gold default)
include(CheckLinkerFlag)
set(_linkers "${NUPERAKU_LINKER}")
if(NUPERAKU_LINKER STREQUAL "auto")
  set(_linkers mold lld)
endif()
set(NUPERAKU_LINKER_USED "default")
if(NOT NUPERAKU_LINKER STREQUAL "default")
  foreach(_ld IN LISTS _linkers)
    # Looked up on every configure, so that a linker removed since falls back.
    unset(_ld_program)
    find_program(_ld_program ld.${_ld} NO_CACHE)
    if(NOT _ld_program)
      continue()
    endif()
    check_linker_flag(CXX "-fuse-ld=${_ld}" NUPERAKU_HAVE_LD_${_ld})
    if(NUPERAKU_HAVE_LD_${_ld})
      add_link_options("-fuse-ld=${_ld}")
      set(NUPERAKU_LINKER_USED "${_ld}")
      break()
    endif()
  endforeach()
endif()
message(STATUS "Linker: ${NUPERAKU_LINKER_USED}")

# The sanitizer build's executables are mostly debug sections: compressed,
# each link writes a fraction of the bytes. The sanitizers' symbolizer, gdb
# and addr2line read them as they are.
option(NUPERAKU_COMPRESS_DEBUG "Compress the debug sections of the executables" OFF)
if(NUPERAKU_COMPRESS_DEBUG)
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" NUPERAKU_HAVE_COMPRESS_DEBUG)
  if(NUPERAKU_HAVE_COMPRESS_DEBUG)
    add_link_options("-Wl,--compress-debug-sections=zlib")
  endif()
endif()

# Precompiled headers of the libraries: every object of a folder's library
# parses the standard headers and the heaviest project headers it can see
# (the model's tables, the calculation's results: seconds each) once per
# library instead of once per file. A folder sees only itself and the
# folders below. The ui libraries go without: they are few files, and one of
# Qt's headers costs them more to load than it saves. Each library builds its
# own, so no library waits for another's.
# Every test executable links most of the folders' libraries; as static
# libraries each executable carries its own copy of their code and of the
# sanitizers' tables for it. Shared, they are written once. The release
# program stays one static executable.
option(NUPERAKU_SHARED_LIBRARIES "Build the folders' libraries as shared libraries that the executables share" OFF)
set(NUPERAKU_LIBRARY_KIND STATIC)
if(NUPERAKU_SHARED_LIBRARIES)
  set(NUPERAKU_LIBRARY_KIND SHARED)
  # A library resolves every name in the folders below it at its own link,
  # as a static link would: a call upwards is a link error, not a late one.
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

option(NUPERAKU_LIBRARY_PCH "Precompile the common headers of each folder's library" ON)

# nuperaku_library_pch(<target> <folder>)
function(nuperaku_library_pch target folder)
  if(NOT NUPERAKU_LIBRARY_PCH)
    return()
  endif()
  set(headers
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional>
    <map> <memory> <optional> <set> <string> <utility> <vector>)
  if(NOT folder MATCHES "^(platform|geometry)$")
    list(APPEND headers "${PROJECT_SOURCE_DIR}/core/shapes/point_helpers.h")
  endif()
  if(NOT folder MATCHES "^(platform|geometry|core)$")
    list(APPEND headers
      "${PROJECT_SOURCE_DIR}/model/tables/building_model.h"
      "${PROJECT_SOURCE_DIR}/core/masters/master_catalogue.h")
  endif()
  if(NOT folder MATCHES "^(platform|geometry|core|model|project|drawing|roof)$")
    list(APPEND headers "${PROJECT_SOURCE_DIR}/calc/results/main/keisan_main.h")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Unity builds of the libraries: the files of a folder's library compile in
# batches, so what they share (inline functions, templates of the standard
# library and of the model) is optimised and generated once per batch instead
# of once per file. A checking build only: the program itself is compiled
# file by file. The batches are drawn up on configure by
# tests/unity_check.py, which keeps apart the files that define the same
# file-local name and puts a file whose using-directives or macros would leak
# last in its batch; the unity_batches test checks them again against the
# sources, as an edit since the last configure may have brought a clash.
option(NUPERAKU_LIBRARY_UNITY "Compile the files of each folder's library in batches (unity build)" OFF)
set(NUPERAKU_LIBRARY_UNITY_BATCH "8" CACHE STRING "Files per unity batch of a library")
set(NUPERAKU_LIBRARY_UNITY_USED OFF)
if(NUPERAKU_LIBRARY_UNITY)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    set(NUPERAKU_LIBRARY_UNITY_USED ON)
  else()
    message(WARNING "NUPERAKU_LIBRARY_UNITY needs Python 3 to draw up the batches: the libraries build file by file")
  endif()
endif()

# The constants that dozens of files each define for themselves, all alike.
# In a batch, each file's is renamed apart (a macro over the file's text)
# rather than the files kept apart; a library where some file uses one of
# these names without defining it keeps the name as it is.
set(NUPERAKU_UNITY_RENAMED kEps cEps kPi)

# nuperaku_library_unity(<target> <sources-var>)
#
# Orders the list <sources-var> names by batch (call before add_library with
# the list) and records the batches for <target>.
function(nuperaku_library_unity target sources_var)
  if(NOT NUPERAKU_LIBRARY_UNITY_USED)
    return()
  endif()
  list(JOIN NUPERAKU_UNITY_RENAMED ":" candidates)
  # A change to the rules draws the batches up again.
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${PROJECT_SOURCE_DIR}/tests/unity_check.py")
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tests/unity_check.py" --groups
            ${NUPERAKU_LIBRARY_UNITY_BATCH} "${candidates}" ${${sources_var}}
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not draw up the unity batches of ${target}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  set(ordered "")
  set(renamed "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^renamed\t(.*)$")
      string(REPLACE ":" ";" renamed "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([0-9]+)\t(.+)$")
      list(APPEND ordered "${CMAKE_MATCH_2}")
      set_source_files_properties("${CMAKE_MATCH_2}" PROPERTIES UNITY_GROUP "${target}_${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${sources_var} "${ordered}" PARENT_SCOPE)
  set(before "")
  set(after "")
  foreach(name IN LISTS renamed)
    string(APPEND before "#define ${name} NUPERAKU_UNITY_NAME(${name})\n")
    string(APPEND after "#undef ${name}\n")
  endforeach()
  if(before)
    set(before "#define NUPERAKU_UNITY_CAT(a, b) a##_##b\n#define NUPERAKU_UNITY_NAME2(a, b) NUPERAKU_UNITY_CAT(a, b)\n#define NUPERAKU_UNITY_NAME(a) NUPERAKU_UNITY_NAME2(a, NUPERAKU_UNITY_ID)\n${before}")
  endif()
  set_property(GLOBAL PROPERTY NUPERAKU_UNITY_BEFORE_${target} "${before}")
  set_property(GLOBAL PROPERTY NUPERAKU_UNITY_AFTER_${target} "${after}")
endfunction()

# nuperaku_library_unity_target(<target>): after add_library.
function(nuperaku_library_unity_target target)
  if(NOT NUPERAKU_LIBRARY_UNITY_USED)
    return()
  endif()
  get_property(before GLOBAL PROPERTY NUPERAKU_UNITY_BEFORE_${target})
  get_property(after GLOBAL PROPERTY NUPERAKU_UNITY_AFTER_${target})
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON UNITY_BUILD_MODE GROUP UNITY_BUILD_UNIQUE_ID NUPERAKU_UNITY_ID
    UNITY_BUILD_CODE_BEFORE_INCLUDE "${before}" UNITY_BUILD_CODE_AFTER_INCLUDE "${after}")
  # A type of a file's unnamed namespace inside one with linkage: GCC takes
  # the included file for a header and warns, though no other object sees it.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Unity builds of the test executables: NUPERAKU_UNITY_BATCH test files of a
# folder compile as one object, so the headers they share (the project's, Qt's,
# GoogleTest's) are parsed and instantiated once per batch instead of once per
# file. Where two test files of a folder define the same file-local name, one
# of them wraps its whole body in a namespace named after the file.
option(NUPERAKU_UNITY_TESTS "Compile the test files of a folder in batches (unity build)" ON)
set(NUPERAKU_UNITY_BATCH "8" CACHE STRING "Test files per unity batch")

# The test files are glue around the code under test: unoptimised (the
# sanitizers instrument them all the same) they compile in about half the
# time, while the libraries they call keep the build type's optimisation.
option(NUPERAKU_TESTS_O0 "Compile the test files of the Debug builds without optimisation" ON)

# nuperaku_test_target(<exe> <folder>)
#
# What every test executable shares: one precompiled header of GoogleTest,
# the standard library and the heaviest project headers its folder can see
# (a folder's tests see only their own folder and the folders below). Each
# target builds its own, as the compile definitions differ between targets.
# The slowest test files, about half a minute each, compile alone: a change
# to one of them rebuilds only itself, and a change to a file beside it does
# not rebuild it too.
set(NUPERAKU_TESTS_ALONE
  calc/tests/check_list_page_test.cpp
  calc/tests/keisan_driver_test.cpp
  project/tests/plan_data_file_test.cpp)

function(nuperaku_test_target exe folder)
  if(NUPERAKU_UNITY_TESTS)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${NUPERAKU_UNITY_BATCH})
    foreach(file IN LISTS NUPERAKU_TESTS_ALONE)
      if(file MATCHES "^${folder}/")
        set_source_files_properties("${PROJECT_SOURCE_DIR}/${file}" TARGET_DIRECTORY ${exe}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    # A fixture in a test file's anonymous namespace is in a file included by
    # the batch's source: GCC takes that for a header and warns, though no
    # other object ever sees the fixture.
    target_compile_options(${exe} PRIVATE -Wno-subobject-linkage)
  endif()
  set(headers
    <gtest/gtest.h>
    <algorithm> <array> <cmath> <cstdint> <cstring> <filesystem> <functional>
    <map> <memory> <optional> <set> <string> <utility> <vector>)
  if(NOT folder MATCHES "^(platform|geometry|core)$")
    list(APPEND headers
      "${PROJECT_SOURCE_DIR}/model/tables/building_model.h"
      "${PROJECT_SOURCE_DIR}/core/masters/master_catalogue.h"
      "${PROJECT_SOURCE_DIR}/core/paths/program_paths.h")
  endif()
  if(NOT folder MATCHES "^(platform|geometry|core|model|project|drawing|roof)$")
    list(APPEND headers "${PROJECT_SOURCE_DIR}/calc/results/main/keisan_main.h")
  endif()
  target_precompile_headers(${exe} PRIVATE ${headers})
  if(NUPERAKU_TESTS_O0)
    target_compile_options(${exe} PRIVATE $<$<CONFIG:Debug>:-O0>)
  endif()
endfunction()
