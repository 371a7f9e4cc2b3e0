# Checks the include arrows of the production sources:
#  - a folder includes only itself and the folders below it (folders of one
#    rank do not include each other);
#  - Qt headers and ui/ headers only in ui/ folders and in platform/ .cpp
#    files; platform/ headers outside ui/ stay free of Qt;
#  - app/ holds main() over the whole program and may include anything below it;
#  - inside the folders given floors below (model/, commands/, calc/,
#    report/, roof/, joints/, core/, editor/ and drawing/) every source sits in a sub-folder, and a
#    sub-folder includes only itself and the sub-folders below it; a
#    sub-folder given floors of its own (floors_<folder>_<sub>) is split the
#    same way one level further down.
# It also counts the lines that compare a kind or a wall type with a bare
# number ("Kind == 3", "r.FrameKind != 17", "w.WallType == 5", "JointKind == -1",
# "kind == 88", "StrengthKind1 == 0") in the production sources: kinds are
# compared by their names (kKind..., kFrame..., kWall..., cCalcKind..., kNc...,
# kRegion..., kTable...). The numbered case labels of the switches on a kind
# are counted the same way by kind_case_check.py. The lines
# left are listed below by file with the reason they stay numbers; a file
# not listed, or holding more than its listed count, fails, and the count may
# only fall.
# A calculation warning is added by its name (TCalcWarning::...), never by a
# bare code.
# It counts, per folder, the lines that call Model(), the open document:
# handlers take the building from their services, drawing passes from their
# parameters; a folder's count may only fall.
# It counts, per folder, the lines that read the open document's own
# settings through their views (OpenBuildInfo(), OpenFloorLevels(),
# OpenTanzakuList(), PlanCoreLists()): a layer handed a building reads that
# building's Info, FloorLevels, Tanzaku and CoreLists; a folder's count may
# only fall.
# It counts, per folder, the lines that reach for program-wide calculation
# results (KeisanMain(), KeisanWarnings()): a layer gets the results from
# whoever opens it, as it gets the building and its calculation kind, so
# every folder's count is 0.
# Model helpers exist only in the form that takes a building, so a call
# without one does not compile.
# No production source includes the open project's test setters
# (core/paths/open_project_testing.h) or the names they set, nor any other
# door only tests use (*_testing.h); the slot such a door sets
# (*_test_slot.h) is included only in its own folder or below.
# Tests and benchmarks are not production sources: a test may reach higher
# harnesses.
#
#   cmake -DSOURCE_DIR=<repository> -P layer_check.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "layer check: SOURCE_DIR is not set")
endif()

# Bottom to top; folders of one rank stand side by side and do not include
# each other: the project files beside the drawing, the roof beside the
# calculation, the result views beside the joints, the report beside the
# machining, the error check beside the tally, NC output beside the command
# handlers.
set(rank_platform 0)
set(rank_geometry 1)
set(rank_core 2)
set(rank_model 3)
set(rank_project 4)
set(rank_drawing 4)
set(rank_roof 5)
set(rank_calc 5)
set(rank_views 6)
set(rank_joints 6)
set(rank_report 7)
set(rank_machining 7)
set(rank_errorcheck 8)
set(rank_tally 8)
set(rank_nc 9)
set(rank_commands 9)
set(rank_editor 10)
set(rank_dialogs 11)
set(rank_startup 12)
set(rank_app 13)
set(folders platform geometry core model project drawing roof calc views report joints machining errorcheck tally nc
    commands editor dialogs startup app)

# The floors inside a folder, bottom to top. Sub-folders joined by "|" share
# a floor and do not include each other.
# drawing/: the drawing parameters, primitives and styled lines under the
# texts, the draw pass with the labels every drawer places, the calculation
# overlays, the element drawers, then the whole plan and its sub-passes.
set(floors_drawing params texts pass overlays elements plan)
set(floors_model tables services access outlines picking edits generation numbering files ui)
# commands/: what the handlers share, the hardware dialog and the line input
# under the element families; the edits of entered elements, the selection
# commands and the installers of the handler table over them.
set(floors_commands support hardware lines "columns|walls|beams|areas|joints|drawings|calculation" edits selection
    install ui)
# calc/: the result records under the helpers every phase shares, the input
# extraction, the wall-quantity route and the driver's phase table; the
# routes and checks that the driver runs over them, then the entry points
# beside a run, the result views and the check list.
set(floors_calc results common extraction wall_quantity driver horizontal "performance|members" foundations entries
    views check_list ui)
# calc/results/: the record stream, rounding and warning codes under the
# records of one subject, the records built on them, then the root record
# that holds them all.
set(floors_calc_results basics parts records main)
# report/: the report's page files and its number formatter under the work
# lists of the tables and the check lists; the table fillers with the rows of
# their kinds, the state of a report being composed with the tag expansion,
# the templates and the table builder, then the chapter tag tables and the
# painting, printing and archives of the pages, side by side.
set(floors_report pages "tables|check_lists" filler composition template "tags|output" ui)
# report/filler/: the fill context, the sorts and the shared rows under the
# tables, side by side by subject, then the kinds' rows that name every table
# with the filler that runs them.
set(floors_report_filler rows "loads|walls|members|foundations|materials|summaries" kinds)
# roof/: the roof bodies, faces and lines under the member outlines, the
# member placement, then the roof commands and the option panel side by side
# (the roof logic reads the panel through its reader in core/).
set(floors_roof geometry framing placement "commands|panel" ui)
# joints/: the settings files and the seams to the layers around (side by
# side) under the joint decisions, the hardware placement beside the default
# bolts, the makers' schemes, then the runs over the building.
set(floors_joints "settings|services" decisions "hardware|bolts" schemes runs ui)
# core/: the program's folders and identity under text and number helpers,
# plane figures and drawing styles, the calculation's settings tables, the
# masters, the settings files, then the editor protocol beside the panel
# records, and the shared widgets.
set(floors_core paths text shapes keisan masters settings "operations|panels" ui)
# editor/: the operation table beside the plan view's state and drawing, the
# plan editor over them, then the parameter panel beside the commands, and
# the windows.
set(floors_editor "operations|view" plan "panel|commands" ui)

# The most lines with a bare kind comparison the production sources may hold.
set(bare_kind_limit 115)
# The files that keep some, "file|lines|why".
set(bare_kind_files_allowed
  "geometry/polygon_cutting.cpp|1|result code of the segment intersection (2, 3: the segments cross), not a kind of the model"
  "geometry/vector_math.cpp|1|result code 255 (parallel) of the line intersection"
  "geometry/segment_list.cpp|2|result code 255 (parallel) of the segment intersection"
  "geometry/face_convex_split.cpp|1|result codes 2 and 3 (the segments cross) of the segment intersection"
  "core/shapes/paper_layout.cpp|2|paper class by process kind and sub-kind, a code table of the layout file; core sits below the member type names"
  "core/shapes/dimension_lines.cpp|1|text position kind 0, the dimension text's default place"
  "core/masters/timber_stock.cpp|2|sub-kind column of a timber stock master row, which names no values"
  "core/keisan/keisan_env.cpp|1|grade kind of a settings row, the index of GradeNames"
  "model/generation/foundation_placement.cpp|1|post size kind 0, the small one of the two post sizes"
  "model/generation/column_placement.cpp|1|column kind 0 of the placement rule row"
  "model/generation/foundation_bases.cpp|1|post size kind 1, the index of kPostSizes"
  "model/tables/object_lists.cpp|1|label kind 1 of a drawing position, which alone carries a sub-kind; the labels name no kinds"
  "model/edits/grid_stretch.cpp|1|the plan kind of a dimension record, which names only the elevation kind"
  "project/roof_data_file.cpp|3|value kind byte of a roof data file record, a code of the file format"
  "project/plan_data_legacy.cpp|1|element kind byte of a legacy plan file image, a code of the old file format"
  "project/master_backup.cpp|1|the bit set of all six master kinds"
  "roof/geometry/roof_element_search.cpp|1|an empty set of roof line kinds, which stands for every kind"
  "roof/placement/member_obstacle_spans.cpp|1|column kind 0 of a roof post entry"
  "calc/horizontal/keisan_as_colm_joints.cpp|2|brace kinds of a calculation wall (1, 2, 3) the pass classifies itself, which the calculation record does not name"
  "calc/members/section_tributary.cpp|1|joist end kind 0 (none) of a calculation room"
  "calc/foundations/keisan_as_sills.cpp|1|fixing kind of a sill point the search itself classifies (0 none, 1 bolt, 2 column)"
  "calc/check_list/check_list_fill.cpp|1|kind 0 of a member not found, which names no element"
  "calc/check_list/check_list_page_members.cpp|1|kind 0 of a member not found, which names no element"
  "views/elevation/elevation_geometry.cpp|1|view kind 0 takes every direction class"
  "views/elevation/elevation_drawing.cpp|2|label placement kind of a name record's values (1, 2), which the records do not name"
  "report/filler/summaries/foundation_materials.cpp|1|bar kind, the index of RebarKindNames"
  "report/template/template_records.cpp|2|figure kind 2 of a template figure record, a code of the template file"
  "report/template/template_member_conditions.cpp|1|member condition codes 9 and 10 of the template words, the condition table's own numbers"
  "report/template/report_build.cpp|1|report kind 0: no report on the tab"
  "report/template/report_table_layout.cpp|1|table kind 3, a layout code of the table definitions that no table row has"
  "joints/ui/joint_settings_dialog.cpp|1|metal maker type (配置) 9, which has no name"
  "joints/services/placement_services.cpp|1|error kinds of the error check's settings"
  "joints/bolts/default_bolts.cpp|2|side of a column end found by the search itself (0 foot, 1 head)"
  "joints/settings/joint_rules.cpp|1|partner and member kinds of a joint rule row, numbers of the rule file"
  "joints/settings/joint_settings_file.cpp|6|metal maker types (配置) 0, 4, 5, 7, 8 and 10, which have no name"
  "joints/schemes/scheme1.cpp|2|column hardware kind 4 of the column hardware master, which names no kinds"
  "joints/schemes/scheme3.cpp|1|column hardware kind 4 of the column hardware master, which names no kinds"
  "joints/schemes/scheme457.cpp|4|hardware choices of the searches (0 and -1 none found; 13, 14 of the column hardware master)"
  "joints/decisions/beam_end_joints.cpp|3|metal maker types (配置) 6 and 10, which have no name"
  "joints/decisions/crossing_joints.cpp|1|metal maker type 1, which has no name"
  "joints/decisions/joint_environment.cpp|1|metal maker type 6, which has no name"
  "joints/decisions/column_tenons.cpp|1|metal maker type 0, which has no name"
  "joints/runs/post_placement.cpp|1|metal maker type 6, which has no name"
  "machining/build/end_hardware.cpp|2|a pin kind the pin sets of the placement do not name"
  "machining/linemembers/roof_plane_stages.cpp|4|kind of a rafter seat mark made by the stage itself"
  "errorcheck/joist_end_checks.cpp|1|error kind 0: no error found"
  "joints/hardware/end_partner_rule.cpp|2|metal maker types 0 and 5, which have no name"
  "errorcheck/region_checks.cpp|1|region kind 0: the joist type has no region"
  "tally/joint_hardware.cpp|1|column hardware kinds 103 and 104 of the column hardware master, which names no kinds"
  "nc/coderecord/member_records.cpp|1|hole kind 4 of a fixing hole carries its own sizes; the hole kinds name 4 only for merging"
  "nc/OU011/ou011_horizontal.cpp|1|sub-kind of a horizontal member as the writer's own code table reads it"
  "nc/OU010/ou010_writer.cpp|7|rafter end-cut and eave-cut kinds of the machining data, numbered only"
  "nc/OU008/ou008_writer.cpp|3|label and hardware kinds of the writer's own work entries"
  "nc/OU002/ou002_patterns.cpp|1|column hardware kind 3 of the column hardware master, which names no kinds"
  "commands/beams/brace_input.cpp|1|kind column 1 of the 火打ち master, which names no kinds"
  "commands/joints/vertical_joint_commands.cpp|4|end kind 0 (no facing end) the facing end search returns"
  "commands/joints/crossing_joint_command.cpp|2|entry codes 1 and 32 of a crossing joint's settings, numbers of the settings file"
  "commands/joints/member_end_joint_commands.cpp|3|metal maker type 9, which has no name"
  "commands/edits/oblique_column_input.cpp|1|axis element kind 2 the axis element search returns"
  "commands/areas/joist_input.cpp|3|pick kind of the joist input's own step state (0 along X)"
  "commands/areas/ceiling_underlay_commands.cpp|1|underlay kind 0, the ceiling side of the panel switch"
  "commands/drawings/text_edit.cpp|1|text position kind 0, the default place"
  "commands/hardware/hardware_requests.cpp|1|placement kind 10 of the hardware dialog's caller"
  "commands/selection/object_select.cpp|1|the count of kinds picked, one"
  "editor/panel/parameter_panel_wall_readers.cpp|9|index of the partial-wall kind in the panel's list"
  "dialogs/grid_axis_dialog_model.cpp|1|button column 0, the axis label without a number")

# The most lines per folder that call Model() (folders not named: none).
set(model_call_limit_model 10)
set(model_call_limit_project 19)
set(model_call_limit_editor 63)
set(model_call_limit_dialogs 8)
set(model_call_limit_startup 8)

# The most lines per folder that read the open document's settings (folders
# not named: none).
set(open_setting_limit_model 12)
set(open_setting_limit_project 6)
set(open_setting_limit_editor 22)
set(open_setting_limit_dialogs 2)
set(open_setting_limit_startup 4)

# The most lines per folder that reach for program-wide calculation
# results: none in any folder, as the results live beside the open building
# and are handed in.

# The floor number of a sub-folder in the floor list named list_name; -1 when
# it has none.
function(floor_rank list_name sub out)
  set(rank 0)
  foreach(floor IN LISTS ${list_name})
    string(REPLACE "|" ";" names "${floor}")
    list(FIND names "${sub}" at)
    if(at GREATER -1)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

set(faults "")
set(checked 0)
set(bare_kinds 0)
set(bare_kind_files "")
set(model_call_text "")
set(open_setting_text "")
set(result_call_text "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  set(model_calls 0)
  set(model_call_files "")
  set(open_settings 0)
  set(open_setting_files "")
  set(result_calls 0)
  set(result_call_files "")
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(src IN LISTS sources)
    if(src MATCHES "(^|/)tests/")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    unset(from_floor)
    if(DEFINED floors_${folder})
      if(src MATCHES "^${folder}/([^/]+)/")
        set(from_floor "${CMAKE_MATCH_1}")
        floor_rank(floors_${folder} "${from_floor}" from_rank)
      else()
        set(from_rank -1)
      endif()
      if(from_rank LESS 0)
        list(JOIN floors_${folder} " " names)
        list(APPEND faults "${src}: not in one of the floors of ${folder}/ (${names})")
        unset(from_floor)
      endif()
    endif()
    unset(from_inner)
    if(DEFINED from_floor AND DEFINED floors_${folder}_${from_floor})
      set(inner_list floors_${folder}_${from_floor})
      set(from_inner_rank -1)
      if(src MATCHES "^${folder}/${from_floor}/([^/]+)/")
        set(from_inner "${CMAKE_MATCH_1}")
        floor_rank(${inner_list} "${from_inner}" from_inner_rank)
      endif()
      if(from_inner_rank LESS 0)
        list(JOIN ${inner_list} " " names)
        list(APPEND faults "${src}: not in one of the floors of ${folder}/${from_floor}/ (${names})")
        unset(from_inner)
      endif()
    endif()
    set(in_ui FALSE)
    if(src MATCHES "^${folder}/(.*/)?ui/")
      set(in_ui TRUE)
    endif()
    set(qt_allowed ${in_ui})
    if(folder STREQUAL "app" OR (folder STREQUAL "platform" AND src MATCHES "\\.cpp$"))
      set(qt_allowed TRUE)
    endif()
    # The open project's test setters and the names they set stay out of
    # the program: only open_project.cpp and the *_testing files see them.
    if(NOT src MATCHES "_testing\\.(cpp|h)$" AND NOT src STREQUAL "core/paths/open_project.cpp")
      file(STRINGS "${SOURCE_DIR}/${src}" test_only REGEX "#include \"core/paths/open_project_(testing|names)\\.h\"")
      if(test_only)
        list(APPEND faults "${src}: includes a header only tests may use: ${test_only}")
      endif()
    endif()
    # The tests' doors (*_testing.h) stay out of the program; the slot a
    # door sets (*_test_slot.h) is read only in its own folder or below.
    if(NOT src MATCHES "_testing\\.(cpp|h)$")
      file(STRINGS "${SOURCE_DIR}/${src}" doors REGEX "#include \"[^\"]*_testing\\.h\"")
      if(doors)
        list(APPEND faults "${src}: includes a header only tests may use: ${doors}")
      endif()
      file(STRINGS "${SOURCE_DIR}/${src}" slots REGEX "#include \"[^\"]*_test_slot\\.h\"")
      get_filename_component(src_dir "${src}" DIRECTORY)
      foreach(slot IN LISTS slots)
        string(REGEX REPLACE ".*#include \"([^\"]*)/[^/\"]*\".*" "\\1" slot_dir "${slot}")
        if(NOT src_dir STREQUAL slot_dir AND NOT src_dir MATCHES "^${slot_dir}/")
          list(APPEND faults "${src}: reads a test's slot outside its folder: ${slot}")
        endif()
      endforeach()
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" bare REGEX "([Kk]ind[A-Za-z0-9_]*|WallType)[ \t]*[!=]=[ \t]*-?[0-9]")
    list(LENGTH bare bare_count)
    if(bare_count GREATER 0)
      math(EXPR bare_kinds "${bare_kinds} + ${bare_count}")
      list(APPEND bare_kind_files "${src}: ${bare_count}")
      set(allowed 0)
      foreach(entry IN LISTS bare_kind_files_allowed)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 name)
        if(name STREQUAL src)
          list(GET fields 1 allowed)
        endif()
      endforeach()
      if(bare_count GREATER allowed)
        list(APPEND faults "${src}: ${bare_count} lines compare a kind with a bare number, ${allowed} allowed (name the kinds)")
      endif()
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" model_lines REGEX "(^|[^A-Za-z0-9_.>:])Model\\(\\)")
    list(LENGTH model_lines model_count)
    if(model_count GREATER 0)
      math(EXPR model_calls "${model_calls} + ${model_count}")
      list(APPEND model_call_files "${src}: ${model_count}")
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" open_lines
      REGEX "(^|[^A-Za-z0-9_.>:])(OpenBuildInfo|OpenFloorLevels|OpenTanzakuList|PlanCoreLists)\\(\\)")
    list(LENGTH open_lines open_count)
    if(open_count GREATER 0)
      math(EXPR open_settings "${open_settings} + ${open_count}")
      list(APPEND open_setting_files "${src}: ${open_count}")
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" result_lines REGEX "(^|[^A-Za-z0-9_.>:])(KeisanMain|KeisanWarnings)\\(\\)")
    list(LENGTH result_lines result_count)
    if(result_count GREATER 0)
      math(EXPR result_calls "${result_calls} + ${result_count}")
      list(APPEND result_call_files "${src}: ${result_count}")
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" bare_warnings REGEX "AddWarning\\(([ \t]*-?|[^,]*[?:][ \t]*)[0-9]")
    if(bare_warnings)
      list(APPEND faults "${src}: adds a calculation warning by a bare code (name it: TCalcWarning::...)")
    endif()
    file(STRINGS "${SOURCE_DIR}/${src}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Qt[A-Za-z]*/[^>]*|Q[A-Za-z]+)>")
        if(NOT qt_allowed)
          list(APPEND faults "${src}: Qt header <${CMAKE_MATCH_1}> outside ui/ and platform/ sources")
        endif()
        continue()
      endif()
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
        continue()
      endif()
      set(target "${CMAKE_MATCH_1}")
      if(NOT target MATCHES "^([A-Za-z_]+)/")
        continue()
      endif()
      set(to "${CMAKE_MATCH_1}")
      if(NOT DEFINED rank_${to})
        list(APPEND faults "${src}: includes \"${target}\" from outside the production folders")
        continue()
      endif()
      if(rank_${to} GREATER rank_${folder})
        list(APPEND faults "${src}: includes \"${target}\", a folder above ${folder}/")
      elseif(rank_${to} EQUAL rank_${folder} AND NOT to STREQUAL folder)
        list(APPEND faults "${src}: includes \"${target}\", a folder beside ${folder}/")
      elseif(target MATCHES "^[A-Za-z_]+/(.*/)?ui/" AND NOT qt_allowed)
        list(APPEND faults "${src}: includes the ui header \"${target}\" outside ui/")
      elseif(DEFINED from_floor AND to STREQUAL folder)
        set(to_rank -1)
        set(to_floor "")
        if(target MATCHES "^${folder}/([^/]+)/")
          set(to_floor "${CMAKE_MATCH_1}")
          floor_rank(floors_${folder} "${to_floor}" to_rank)
        endif()
        if(to_rank LESS 0)
          list(APPEND faults "${src}: includes \"${target}\", outside the floors of ${folder}/")
        elseif(to_rank GREATER from_rank)
          list(APPEND faults "${src}: includes \"${target}\", a floor above ${folder}/${from_floor}/")
        elseif(to_rank EQUAL from_rank AND NOT to_floor STREQUAL from_floor)
          list(APPEND faults "${src}: includes \"${target}\", a floor beside ${folder}/${from_floor}/")
        elseif(DEFINED from_inner AND to_floor STREQUAL from_floor)
          set(to_inner_rank -1)
          set(to_inner "")
          if(target MATCHES "^${folder}/${from_floor}/([^/]+)/")
            set(to_inner "${CMAKE_MATCH_1}")
            floor_rank(${inner_list} "${to_inner}" to_inner_rank)
          endif()
          set(place "${folder}/${from_floor}/${from_inner}/")
          if(to_inner_rank LESS 0)
            list(APPEND faults "${src}: includes \"${target}\", outside the floors of ${folder}/${from_floor}/")
          elseif(to_inner_rank GREATER from_inner_rank)
            list(APPEND faults "${src}: includes \"${target}\", a floor above ${place}")
          elseif(to_inner_rank EQUAL from_inner_rank AND NOT to_inner STREQUAL from_inner)
            list(APPEND faults "${src}: includes \"${target}\", a floor beside ${place}")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  set(model_limit 0)
  if(DEFINED model_call_limit_${folder})
    set(model_limit ${model_call_limit_${folder}})
  endif()
  if(model_calls GREATER model_limit)
    list(JOIN model_call_files "\n  " text)
    set(advice "take the building from the services or the drawing parameters")
    list(APPEND faults "${folder}/: ${model_calls} lines call Model(),
         more than ${model_limit} (${advice}):\n  ${text}")
  endif()
  if(model_calls GREATER 0)
    string(APPEND model_call_text " ${folder} ${model_calls}")
  endif()
  set(open_limit 0)
  if(DEFINED open_setting_limit_${folder})
    set(open_limit ${open_setting_limit_${folder}})
  endif()
  if(open_settings GREATER open_limit)
    list(JOIN open_setting_files "\n  " text)
    set(advice "read the settings of the building handed in: Building.Info, FloorLevels, Tanzaku, CoreLists")
    list(APPEND faults
      "${folder}/: ${open_settings} lines read the open document's settings, more than ${open_limit} (${advice}):\n  ${text}")
  endif()
  if(open_settings GREATER 0)
    string(APPEND open_setting_text " ${folder} ${open_settings}")
  endif()
  set(result_limit 0)
  if(DEFINED result_call_limit_${folder})
    set(result_limit ${result_call_limit_${folder}})
  endif()
  if(result_calls GREATER result_limit)
    list(JOIN result_call_files "\n  " text)
    list(APPEND faults "${folder}/: ${result_calls} lines reach the program-wide calculation results, more than \
${result_limit} (take the results from the services or from whoever opens the window):\n  ${text}")
  endif()
  if(result_calls GREATER 0)
    string(APPEND result_call_text " ${folder} ${result_calls}")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "layer check: no sources found under ${SOURCE_DIR}")
endif()
if(bare_kinds GREATER bare_kind_limit)
  list(JOIN bare_kind_files "\n  " text)
  list(APPEND faults
    "${bare_kinds} lines compare a kind with a bare number, more than ${bare_kind_limit} (name the kinds):\n  ${text}")
endif()
list(LENGTH faults count)
if(count GREATER 0)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "layer check: ${count} fault(s) against the layer order:\n  ${text}")
endif()
if(result_call_text STREQUAL "")
  set(result_call_text " none")
endif()
message(STATUS "layer check: ${checked} sources keep the layer order; "
  "${bare_kinds} lines compare a kind with a bare number (at most ${bare_kind_limit}); "
  "lines calling Model():${model_call_text}; "
  "lines reading the open document's settings:${open_setting_text}; "
  "lines reaching for program-wide calculation results:${result_call_text}")
