# nuperaku_folder(<folder> [DEPS <folder>...] [COSTS <suite> <seconds>...])
#
# Builds <folder>/*.cpp, with its sub-folders and their floors, into
# nuperaku_<folder>, <folder>/ui/*.cpp into nuperaku_<folder>_ui and
# <folder>/tests/*.cpp into the test executable nuperaku_<folder>_tests and
# the *_testing.cpp files, the setters only tests use, into
# nuperaku_<folder>_testing, which the test executables of the folder and
# of those above link and the program does not.
# Sources are globbed so that adding a file needs no edit here. A folder without sources yet becomes an interface library.
# COSTS names the long suites of its tests (nuperaku_add_test_suites).
function(nuperaku_folder folder)
  cmake_parse_arguments(ARG "" "" "DEPS;COSTS" ${ARGN})
  set(dir "${PROJECT_SOURCE_DIR}/${folder}")
  set(lib "nuperaku_${folder}")
  set(ui "nuperaku_${folder}_ui")

  file(GLOB core_src CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*/*.cpp" "${dir}/*/*/*.cpp")
  list(FILTER core_src EXCLUDE REGEX "/(ui|tests)/")
  # *_testing.cpp: what only tests and benchmarks may call, in a library of
  # its own that the program never links.
  set(testing_src ${core_src})
  list(FILTER testing_src INCLUDE REGEX "_testing\\.cpp$")
  list(FILTER core_src EXCLUDE REGEX "_testing\\.cpp$")
  file(GLOB ui_src CONFIGURE_DEPENDS "${dir}/ui/*.cpp" "${dir}/ui/*/*.cpp")
  file(GLOB ui_hdr CONFIGURE_DEPENDS "${dir}/ui/*.h" "${dir}/ui/*/*.h")
  file(GLOB test_src CONFIGURE_DEPENDS "${dir}/tests/*.cpp")

  set(dep_libs "")
  set(dep_ui "")
  foreach(d IN LISTS ARG_DEPS)
    list(APPEND dep_libs "nuperaku_${d}")
    list(APPEND dep_ui "nuperaku_${d}_ui")
  endforeach()

  if(core_src)
    nuperaku_library_unity(${lib} core_src)
    add_library(${lib} ${NUPERAKU_LIBRARY_KIND} ${core_src})
    nuperaku_library_unity_target(${lib})
    target_include_directories(${lib} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${lib} PUBLIC ${dep_libs})
    set_target_properties(${lib} PROPERTIES AUTOMOC OFF)
    nuperaku_library_pch(${lib} ${folder})
    if(folder STREQUAL "platform")
      # The platform layer is the one place that uses Qt outside ui/.
      target_link_libraries(${lib} PRIVATE Qt6::Core Qt6::Gui Qt6::PrintSupport)
      target_link_libraries(${lib} PUBLIC Threads::Threads)
    endif()
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${lib} INTERFACE ${dep_libs})
  endif()

  if(testing_src)
    add_library(${lib}_testing STATIC ${testing_src})
    target_link_libraries(${lib}_testing PUBLIC ${lib})
    set_property(GLOBAL APPEND PROPERTY NUPERAKU_TESTING_LIBRARIES ${lib}_testing)
  endif()

  if(ui_src)
    nuperaku_library_unity(${ui} ui_src)
    add_library(${ui} ${NUPERAKU_LIBRARY_KIND} ${ui_src} ${ui_hdr})
    nuperaku_library_unity_target(${ui})
    target_link_libraries(${ui} PUBLIC ${lib} ${dep_ui} Qt6::Widgets Qt6::PrintSupport)
  else()
    add_library(${ui} INTERFACE)
    target_link_libraries(${ui} INTERFACE ${lib} ${dep_ui} Qt6::Widgets Qt6::PrintSupport)
  endif()

  if(test_src)
    set(exe "nuperaku_${folder}_tests")
    add_executable(${exe} ${test_src})
    # The testing libraries of this folder and of those below (made before).
    get_property(testing GLOBAL PROPERTY NUPERAKU_TESTING_LIBRARIES)
    target_link_libraries(${exe} PRIVATE ${ui} nuperaku_test_support GTest::gmock ${testing})
    target_compile_definitions(${exe} PRIVATE
      NUPERAKU_FIXTURES="${dir}/tests/fixtures"
      NUPERAKU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    nuperaku_test_target(${exe} ${folder})
    nuperaku_add_test_suites(${exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COSTS ${ARG_COSTS})
  endif()
endfunction()
