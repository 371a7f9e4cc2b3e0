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
    list(APPEND headers "${PROJECT_SOURCE_DIR}/calc/results/keisan_main.h")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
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
function(nuperaku_test_target exe folder)
  if(NUPERAKU_UNITY_TESTS)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${NUPERAKU_UNITY_BATCH})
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
    list(APPEND headers "${PROJECT_SOURCE_DIR}/calc/results/keisan_main.h")
  endif()
  target_precompile_headers(${exe} PRIVATE ${headers})
  if(NUPERAKU_TESTS_O0)
    target_compile_options(${exe} PRIVATE $<$<CONFIG:Debug>:-O0>)
  endif()
endfunction()
