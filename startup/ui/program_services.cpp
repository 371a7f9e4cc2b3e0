// The program's start-up: the installs in the order the layers need them.

#include "startup/ui/program_services.h"

#include <QApplication>
#include <QDialog>

#include "calc/check_list/check_list_page.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_as_route.h"
#include "calc/driver/keisan_driver.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/basics/keisan_message_info.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/performance/keisan_perf_route.h"
#include "calc/entries/keisan_services.h"
#include "calc/members/section_phases.h"
#include "calc/results/basics/keisan_progress.h"
#include "calc/ui/keisan_env_dialog_window.h"
#include "calc/ui/progress_win_kz.h"
#include "calc/ui/stress_output_dialog.h"
#include "commands/hardware/hardware_requests.h"
#include "commands/install/joint_commands.h"
#include "commands/selection/nc_check_commands.h"
#include "commands/install/plan_input_commands.h"
#include "commands/ui/hardware_dialog_window.h"
#include "commands/install/wall_column_commands.h"
#include "core/operations/command_handlers.h"
#include "core/settings/feature_switches.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_columns.h"
#include "core/settings/project_settings.h"
#include "core/paths/program_paths.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "core/paths/version_info.h"
#include "dialogs/ui/display_layers_dialog.h"
#include "dialogs/ui/drawing_settings_dialog.h"
#include "dialogs/ui/environment_dialog.h"
#include "dialogs/ui/grid_axis_dialog.h"
#include "dialogs/ui/grid_settings_dialog.h"
#include "dialogs/ui/information_dialog.h"
#include "dialogs/ui/master_editor_dialog.h"
#include "dialogs/ui/set_masters_dialog.h"
#include "dialogs/ui/side_master_dialogs.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/plan/plan_sub_passes.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/elements/roof_drawing.h"
#include "editor/plan/building_info_services.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/grid_axis_order.h"
#include "editor/view/plan_view_state.h"
#include "editor/commands/save_numbering.h"
#include "editor/commands/startup_folders.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/commands/load_refusals.h"
#include "editor/plan/tally_editor_services.h"
#include "editor/ui/nc_checker_host.h"
#include "editor/ui/output_commands_window.h"
#include "editor/ui/new_project_dialogs.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/joint_placement_errors.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/member_checks.h"
#include "geometry/ui/key_state_filter.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/ui/small_controls.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/settings/joint_settings_file.h"
#include "joints/services/placement_services.h"
#include "joints/schemes/scheme0.h"
#include "joints/schemes/scheme1.h"
#include "joints/schemes/scheme10.h"
#include "joints/schemes/scheme2.h"
#include "joints/schemes/scheme3.h"
#include "joints/schemes/scheme457.h"
#include "joints/schemes/scheme6.h"
#include "joints/schemes/scheme9.h"
#include "joints/ui/joint_settings_dialog.h"
#include "joints/ui/machine_settings_dialog.h"
#include "joints/ui/reset_joints_dialog.h"
#include "machining/model_machining.h"
#include "model/generation/derived_refresh.h"
#include "model/outlines/bearing_member_ends.h"
#include "model/generation/plan_settings.h"
#include "model/generation/wall_generation_services.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/level_heights.h"
#include "nc/nc_writers.h"
#include "nc/ui/ou014_dialog.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/service_seams.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_busy_cursor.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_progress_window.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_dialog_model.h"
#include "project/calc_page_model.h"
#include "project/level_changes.h"
#include "project/project_load_save.h"
#include "project/work_copy.h"
#include "project/ui/building_info_dialog.h"
#include "project/ui/master_backup_dialog.h"
#include "project/ui/opening_maker_dialog.h"
#include "project/ui/owner_dialog.h"
#include "report/tags/allowable_stress_quantities.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/tags/foundation_quantities.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/tags/material_quantities.h"
#include "report/tags/member_check_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/tags/report_chapters.h"
#include "report/output/report_archives.h"
#include "report/output/report_figures.h"
#include "report/tags/summary_tags.h"
#include "report/template/template_run.h"
#include "report/ui/report_window.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"
#include "roof/commands/roof_area_input.h"
#include "roof/commands/roof_auto_rosu_commands.h"
#include "roof/commands/roof_barge_rafter_commands.h"
#include "roof/commands/roof_board_commands.h"
#include "roof/commands/roof_change_commands.h"
#include "roof/commands/roof_delete_commands.h"
#include "roof/commands/roof_eave_roof_input.h"
#include "roof/commands/roof_face_edit_commands.h"
#include "roof/commands/roof_face_polygon_commands.h"
#include "roof/commands/roof_flat_roof_input.h"
#include "roof/commands/roof_grid_commands.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/commands/roof_keta_edit_commands.h"
#include "roof/commands/roof_member_change_commands.h"
#include "roof/commands/roof_offset_commands.h"
#include "roof/commands/roof_panel_commands.h"
#include "roof/commands/roof_sheathing_commands.h"
#include "roof/commands/roof_soffit_commands.h"
#include "roof/commands/roof_split_commands.h"
#include "roof/geometry/roof_services.h"
#include "roof/placement/roof_engine.h"
#include "tally/ui/tally_forms.h"
#include "views/elevation/elevation_dimension_input.h"

struct TProgramServices::TState {
    TKeyStateFilter Keys;
    TEditorBuildingInfoServices BuildingInfo;
    std::unique_ptr<TModelJointRulesScope> JointRules;
    std::unique_ptr<TModelMachiningScope> Machining;
    TEditorTallyServices TallyEditor;
    TPF399Requests HardwareRequests;
    TCommandHandlerTable Handlers;
    TReportPlanHost PlanHost;
    TSectionMarkViews SectionMarks;
    TPF900* Window = nullptr;
    // The program's building, which the services are installed on, and its
    // calculation: the results and the warnings of the last run.
    BuildingModel* Building = nullptr;
    TKeisanMain Results;
    TList_KeisanWarning Warnings;
};

TProgramServices::TProgramServices() : f(std::make_unique<TState>()) {
    // Shift and Ctrl as the commands ask for them.
    f->Keys.Install();
    LoadMasterLists();
    // Both report the folder they could not make and let the program run:
    // the editor works without them, saving and calculating say so again.
    try {
        PrepareCalculationFolders();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
    try {
        InitDataPath();
    } catch (const Exception& E) {
        MessageDlg("データフォルダーを作成できません。\n" + gAppPath + "Data\n" + E.Message(), mtError, {mbOK});
    }
    // The work copies of opened projects (what 保存しないで閉じる restores
    // from) live in this run's own temporary root.
    MakeTempRoot(gTmpPath);
    if (gTmpPath.empty())
        MessageDlg("一時フォルダーを作成できません。物件の作業用コピーが作られないため、保存しないで閉じることができません。",
                   mtError, {mbOK});
    // Saved files carry the program's version.
    gEditorVersionText = GetVersionText();

    // ---- model and project: what the model asks of the layers above it
    // The services that belong to a building are installed on the program's.
    f->Building = &Model();
    // The building information dialog moves the open editor's model.
    SetBuildingInfoServices(&f->BuildingInfo);
    // The member edits rebuild end joints through the joint decisions.
    f->JointRules = std::make_unique<TModelJointRulesScope>();
    // Stud columns of the wall-contents rebuild and the handrail caps.
    InstallWallGeneration();
    // No project is open yet: the roof pattern sets take their defaults.
    ReadRoplPatterns("", gRoplPatterns);
    ReadKerabaCutPatterns("", gKerabaCutPatterns);
    // The length summary and the machining labels come from the machining data.
    f->Machining = std::make_unique<TModelMachiningScope>(*f->Building);
    // The tally's machining numbers and member information pass.
    SetTallyEditorServices(&f->TallyEditor);
    // The NC writers by their form names, for the NC dispatch.
    RegisterNcWriters();

    // Every load and save of plan data sorts the axis positions; a load reads
    // the project's storm-shutter patterns and opening-frame defaults first.
    TProjectLoadServices load;
    load.SortAxisPositions = [] { NormaliseGridAxes(Model()); };
    load.ReadPlanPatterns = [](const std::string& IniFile) {
        try {
            ReadAmadoPatterns(IniFile, gAmadoPatterns);
        } catch (const Exception& E) {
            MessageDlg("雨戸補強パターンが読み込めません。\n" + E.Message(), mtError, {mbOK});
        }
        ReadOpeningFrameDefaults(IniFile, gOpeningFrameDefaults);
    };
    load.JointSettingsDamage = JointSettingsFileDamage;
    load.CommandsRefusedFor = CommandsRefusedFor;
    InstallProjectLoadServices(load);

    // The framing heights are derived again after every change, and a head
    // tie's end codes with them: how each end bears on the members around
    // it (-1 on nothing, 0 on a top face, 1 against a side face).
    SetHeadTieEndCodes([](BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double W, Double D,
                          Double ZS, Double ZE, std::span<const TBuzaiInfoRec>, Integer& CodeS, Integer& CodeE) {
        ChooseEndBearingFaces(Building, P1, P2, nullptr, nullptr, nullptr, ZS, ZE, W, D, CodeS, CodeE);
    });

    // ---- plan drawing: what the plan shows from the masters and the project
    // The font files of the plan's texts are opened now, not in the first
    // frame that shows a text, where a file no longer cached by the system
    // would hold the frame for the disk.
    OpenPlanFontFaces();
    // Rooms carry their name from the room master.
    SetRoomNameLookup([](Integer Code) { return gMastRoom ? gMastRoom->GetNameOfCode(Code) : std::string(); });
    // A roof face's rafter texts: the species of its rafter and the spacing
    // the calculation took.
    TRoofDrawSources roof;
    roof.RafterName = [](Integer Code) {
        return gMastSet ? gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Code)) : std::string();
    };
    roof.FaceCalc = [&k = f->Results](Integer FaceIndex, TRoofFaceCalc& Calc) {
        const int32_t at = k.Calculated ? k.RoofFaces.IndexOfId(FaceIndex) : -1;
        if (at < 0) return false;
        Calc.RafterPitch = k.RoofFaces.GetItem(at)->RafterPitch;
        Calc.FinishSymbol = k.RoofFaces.GetItem(at)->DiaphragmSymbol;
        Calc.FinishName = k.RoofFaces.GetItem(at)->DiaphragmName;
        return true;
    };
    SetRoofDrawSources(std::move(roof));
    // A room's joist arrow follows its floor diaphragm; its finish figure
    // the diaphragm the calculation took.
    TRoomDrawSources rooms;
    rooms.JoistArrow = [&b = *f->Building](const TRoomRec& Room) {
        if (b.CalcKind == cCalcKindWall || !RoomJoistCheckOn(Room)) return false;
        Integer projectCode = -1;
        if (RoomDiaphragmCode(Room) == -1 && !gDataDir.empty()) {
            TDataWorkFile work;
            work.Read(gDataDir);
            projectCode = work.Kouzou.FloorDiaphragm;
        }
        return LookupMastGeneralValue(RoomDiaphragmCode(Room), projectCode, TDiaphragmColumns::JoistEnd) != 0;
    };
    rooms.Finish = [&k = f->Results](Integer Index, std::string& Symbol, std::string& Name) {
        const int32_t at = k.Calculated ? k.Rooms.IndexOfId(Index) : -1;
        if (at < 0) return false;
        Symbol = k.Rooms.GetItem(at)->DiaphragmSymbol;
        Name = k.Rooms.GetItem(at)->DiaphragmName;
        return true;
    };
    rooms.JoistPitch = [&k = f->Results](Integer Index, double& Pitch) {
        const int32_t at = k.Calculated ? k.Rooms.IndexOfId(Index) : -1;
        if (at < 0) return false;
        Pitch = k.Rooms.GetItem(at)->JoistPitch;
        return true;
    };
    SetRoomDrawSources(std::move(rooms));
    // The axis labels stand on the sides the project's settings choose.
    SetAxisNotationSource([] {
        TAxisNotation n;
        if (gDataDir.empty()) return n;
        TDataWorkFile settings;
        settings.Read(gDataDir);
        n.X = settings.Naming.XNotation;
        n.Y = settings.Naming.YNotation;
        return n;
    });

    // ---- calculation
    // The result file of the project, the stale marking of the model and the
    // overlays read the calculation results.
    InstallCalcServices(*f->Building, f->Results);
    // The wall-quantity kinds run the performance-indication route, the
    // allowable-stress kinds their own.
    InstallPerformanceRoute();
    InstallAllowableStressRoute();
    // The roof numbering and the roof-line rebuild of old roof files ask the roof geometry.
    InstallRoofGeometryServices();
    // The member model of the section checks: members, supports, sections, loads.
    InstallSectionModelPhases();
    // The column, roof and beam-end joints of the allowable-stress and K3 routes.
    InstallJointPhases();
    InstallFoundationPhases();
    InstallCheckListSectionPages();

    // ---- joints, roof and elevation engines
    // The hardware makers' placement schemes.
    InstallScheme0Family();
    InstallScheme1Family();
    InstallScheme2Family();
    InstallScheme3Family();
    InstallScheme457Family();
    InstallScheme6Family();
    InstallScheme9Family();
    InstallScheme10Family();
    InstallRoofPlacementEngine();
    // The elevation window's input commands.
    InstallElevationInputCommands();

    // ---- tally, NC and the error search
    // The NC writer's tally opens the stock-length dialog and the launcher.
    InstallTallyForms();
    // The kind-13 NC writer asks for its job number and options.
    InstallKakoSetDialog();
    // The error search's end joint, framing ring, brace, housing and dovetail checks.
    InstallJointErrorChecks();
    // Its member overlap, length, framing and column support checks.
    InstallMemberErrorChecks();
    // Its checks of hardware, pipes, bolts and machining data.
    InstallMachiningErrorChecks();
    // The joint re-set reports into the error list and ends with its search.
    InstallJointPlacementErrors();

    // ---- report kinds and chapters
    InstallReportChapters();

    // ---- command families
    TCommandHandlerTable& handlers = f->Handlers;
    InstallPlanInputCommands(handlers);
    // The NC check disables the whole program while the checking program runs.
    InstallNcCheckerHost(QtNcCheckerHost());
    // The joint and hardware commands ask through the 金具処理 dialog.
    InstallHardwareDialogWindow();
    InstallHardwareRequests(&f->HardwareRequests);
    InstallWallColumnCommands(handlers);
    InstallJointCommands(handlers);
    InstallRoofInputCommands(handlers);
    InstallRoofGridCommands(handlers);
    InstallRoofOffsetCommands(handlers);
    InstallRoofSheathingCommands(handlers);
    InstallRoofBoardCommands(handlers);
    InstallRoofDeleteCommands(handlers);
    InstallRoofAutoRosuCommands(handlers);
    InstallRoofBargeRafterCommands(handlers);
    InstallRoofSplitCommands(handlers);
    InstallRoofChangeCommands(handlers);
    InstallRoofMemberChangeCommands(handlers);
    InstallRoofFaceEditCommands(handlers);
    InstallRoofKetaEditCommands(handlers);
    InstallRoofEaveRoofInput(handlers);
    InstallRoofFlatRoofInput(handlers);
    InstallRoofSoffitCommands(handlers);
    InstallRoofFacePolygonCommands(handlers);
    InstallRoofAreaInput(handlers);
    InstallRoofPanelCommands(handlers);
}

TProgramServices::~TProgramServices() {
    if (f->Window) RemoveWindowServices();
    RemoveLastNcCheckFolder();
    SetTallyEditorServices(nullptr);
    InstallNcCheckerHost(nullptr);
    InstallHardwareRequests(nullptr);
    RemoveCalcServices(*f->Building);
    f->Machining.reset();
    RemoveWallGeneration();
    f->JointRules.reset();
    SetBuildingInfoServices(nullptr);
    SetAxisNotationSource(nullptr);
    SetRoomNameLookup(nullptr);
    SetRoofDrawSources({});
    SetRoomDrawSources({});
    InstallProjectLoadServices({});
    SetHeadTieEndCodes(nullptr);
    FreeMasterLists();
}

TCommandHandlerTable& TProgramServices::Handlers() { return f->Handlers; }

void TProgramServices::InstallWindowServices(TPF900& Window) {
    f->Window = &Window;
    TPF900& window = Window;
    // The editor's commands calculate into the building's results.
    window.HandCalcResults(f->Results, f->Warnings);
    TModelMachining& machining = f->Machining->Service();

    // ---- output commands: NC, tally, PDF and the error list of the machining
    InstallOutputCommands(window);

    // ---- the project's load and save
    // Saving first numbers the members that have no number yet.
    window.Project().Services.NumberMembersOnSave = [&window] { NumberMembersWithoutNumber(window.Core().Building()); };
    window.Project().Services.BuildMachiningLabels = [&machining] { machining.BuildMachiningLabels(); };
    window.Project().Services.DeleteReportWorkFolders = DeleteReportWorkFolders;

    // ---- the settings dialogs of a new project live above the editor
    TEditorNewProjectDialogs& dialogs = window.NewProjectDialogs();
    dialogs.EnvironmentSettings = [&window](const std::string& IniFile) {
        TKF001 dlg(&window, false, true, gMetalPath, IniFile, Model().ModuleLength, OpenBuildInfo().FloorCount,
                   gMastSet.get());
        TModalScope modal(window.Core());
        if (dlg.exec() == QDialog::Accepted) window.PanelProjectDefaults();
    };
    dialogs.MachineSettings = [&window] {
        TModalScope modal(window.Core());
        ExecuteMachineSettingsDialog(&window, false);
    };
    // A project without its joint settings file gets one here: no 中止.
    dialogs.JointSettings = [&window] {
        TModalScope modal(window.Core());
        ExecuteJointSettingsDialog(&window, false);
    };
    TSectionMarkViews* marks = &f->SectionMarks;
    // A new project gets its axes even when the dialog is not confirmed.
    dialogs.GridAxes = [&window, marks] {
        TModalScope modal(window.Core());
        InputGridAxesForNewProject(&window, gIniFile, gDataDir, Model().ModuleLength, marks);
    };

    // ---- the settings commands of the menu open the dialogs of the layers above the editor
    TEditorSettingsDialogs& settings = window.SubMenu().Dialogs;
    settings.CalcSettings = [&window](int32_t& Changes) {
        TKF006 dlg(&window, "ぬぺらく壁量");
        dlg.State().CalcKind = window.Core().Building().CalcKind;
        TModalScope modal(window.Core());
        return dlg.Execute(Changes) == mrOk;
    };
    // From the menu the user may change his mind: 中止 stays.
    settings.Environment = [&window] {
        TKF001 dlg(&window, false, false, gMetalPath, gIniFile, Model().ModuleLength, OpenBuildInfo().FloorCount,
                   gMastSet.get());
        TModalScope modal(window.Core());
        if (dlg.exec() != QDialog::Accepted) return false;
        window.PanelProjectDefaults();
        return true;
    };
    settings.MasterEditor = [&window](int Mode) {
        TModalScope modal(window.Core());
        return ShowMasterEditor(&window, Mode) == mrOk;
    };
    // The result file's notice with its detail lines behind 詳細.
    SetMessageInfoHandler([&window](std::string_view Caption, std::string_view Message, const TStringList& Details) {
        TFMessageInfo dlg(&window);
        TModalScope modal(window.Core());
        return dlg.ShowInfo(std::string(Caption), std::string(Message), Details) == QDialog::Accepted ? mrOk
                                                                                                     : mrCancel;
    });
    // The calculation page's refusal of an empty master opens its page.
    SetCalcMasterEditor([&window](int Page) {
        TModalScope modal(window.Core());
        if (ShowMasterEditor(&window, 1, Page) != mrOk) return false;
        // As after the menu's calculation masters: results made with the
        // masters before are stale by their edition.
        window.SubMenu().CalcInputsWritten(false);
        if (window.SubMenu().Dialogs.ReloadPanelMasters) window.SubMenu().Dialogs.ReloadPanelMasters();
        return true;
    });
    window.PanelCreated = InstallSideMasterDialogs;
    window.RoofPanelCreated = InstallRoofSideMasterDialogs;
    settings.SetMasters = [&window] {
        TModalScope modal(window.Core());
        return ShowSetMasters(&window);
    };
    settings.OwnerInfo = [&window] {
        if (gDataDir.empty()) return;
        TPF102 dlg(&window);
        dlg.LoadOwnerInfo(ExtractFileName(gDataDir));
        TModalScope modal(window.Core());
        dlg.Execute(1);  // the open project, editable
    };
    // The open project's building information: once it holds plan or roof
    // data its storey count and module stay, and changed heights move the
    // stored members.
    settings.BuildingInfo = [&window] {
        if (gDataDir.empty()) return false;
        TModalScope modal(window.Core());
        return ShowBuildingInfo(BuildingInfoLockOf(gDataDir), ExtractFileName(gDataDir), &window);
    };
    settings.OpeningMaker = [&window] {
        TPF106 dlg(&window);
        TModalScope modal(window.Core());
        dlg.Execute();  // nothing to choose: no dialog; the dialog has no Cancel
        return true;
    };
    settings.MasterBackup = [&window](bool Import, int32_t& Bits) {
        TBF000 dlg(&window);
        TModalScope modal(window.Core());
        Bits = dlg.Execute(Import);
    };
    settings.GridArea = [&window] {
        const QRect g = window.frameGeometry();
        TModalScope modal(window.Core());
        return EditGridSettings(g.left() + g.width() / 2, g.top() + g.height() / 2, Model().PlanGrid);
    };
    settings.GridAxes = [&window, marks](int Mode) {
        TPF306 dlg(&window, gIniFile, gDataDir, Model().ModuleLength, marks);
        // Axes already laid out are edited as they stand, with their naming.
        if (Mode == 2) dlg.SetMode(TGridAxisDialogModel::gmEdit);
        TModalScope modal(window.Core());
        return dlg.exec() == QDialog::Accepted;
    };
    settings.JointSettings = [&window] {
        TModalScope modal(window.Core());
        return ExecuteJointSettingsDialog(&window, true);
    };
    settings.JointMasterPrompt = [&window] {
        TModalScope modal(window.Core());
        return ExecuteJointMasterPrompt(&window);
    };
    settings.MachineSettings = [&window] {
        TModalScope modal(window.Core());
        ExecuteMachineSettingsDialog(&window, true);
    };
    settings.ReportWindow = [&window](uint8_t Mode) {
        TModalScope modal(window.Core());
        return OpenReportWindow(window.Core().Building(), window.Core().Results(), Mode, &window);
    };
    settings.StressChartSet = [&window] {
        TModalScope modal(window.Core());
        return ExecuteStressOutputChoice(&window, window.Core().Building(), window.Core().Results());
    };
    // Drawing patterns and types, display layers and the information dialog.
    settings.DrawingSettings = [&window](int Kind, int32_t Pattern) {
        TModalScope modal(window.Core());
        return ShowDrawingSettings(&window, Kind, Pattern);
    };
    settings.DisplayLayers = [&window] {
        TModalScope modal(window.Core());
        return EditDisplayLayers(&window);
    };
    settings.Information = [&window] {
        TModalScope modal(window.Core());
        ShowInformationDialog(&window);
    };
    NoteSettingsDialogSeams(settings);

    // ---- the report's plan figures borrow the main window's patterns and plan
    TReportPlanHost& planHost = f->PlanHost;
    planHost.GetDrawPatternSet = [] { return gPatternSetNo; };
    planHost.SelectDrawPatternSet = [&window](int32_t Set) {
        window.Patterns.SwitchPatternSet(Set);
        window.pntBrd->Repaint();
    };
    planHost.FigureDrawParams = [&window](int32_t Pattern, uint8_t Storey, TDrawParam& Params) {
        window.Core().GetDrawParams(Params);
        Params.Scale = gScale;
        window.Patterns.Working.GetPattern(Pattern, Params.PtnData);
        ReadDrawPassSettings(Params.Pass);
        if (Storey >= 1 && Storey <= OpenBuildInfo().FloorCount + 1) {
            // The figure's storey and its own layer, not the window's.
            Params.Floor = Storey;
            Params.Layer = FindGridRecOfLevel(DrawnBuilding(Params), Storey);
        }
    };
    planHost.PlanExtent = [](uint8_t, TRect2D& Extent) { return ComputePlanExtent(Model(), Extent); };
    planHost.StoreyCount = [] { return static_cast<uint8_t>(OpenBuildInfo().FloorCount); };
    SetReportPlanHost(planHost);
    InstallReportFigures();

    // The open project loaded again after its storey heights changed: the
    // roof shapes and the opening numbers follow the new levels.
    InstallLevelChangeRefresh([&window] { window.Project().RefreshAfterLevelChange(); });

    // ---- progress, notices and prompts over the main window
    InstallProgressWinKz(&window);
    SetCalcProgressFactory([&window] { return std::make_unique<TQtProgressWindow>(&window); });
    // The joint re-set asks through TPF3K1, shows its phases and tells what it released.
    InstallResetJointsDialog(&window);
    SetJointProgressFactory([&window] { return std::make_unique<TQtProgressWindow>(&window); });
    SetJointNoticeSink([](const std::string&, const std::string& Text) { MessageDlg(Text, mtInformation, {mbOK}); });
    SetTemplateProgressFactory([&window](int) { return std::make_unique<TQtProgressWindow>(&window); });
    SetCommandProgressFactory([&window] { return std::make_unique<TQtProgressWindow>(&window); });
    InstallQtBusyCursor();
    // A calculation that needs the machine settings asks for them first.
    SetMachineSettingsPrompt([&window] {
        TModalScope modal(window.Core());
        return ExecuteMachineSettingsDialog(&window, true);
    });
}

void TProgramServices::RemoveWindowServices() {
    SetMessageInfoHandler(nullptr);
    SetCalcMasterEditor(nullptr);
    InstallLevelChangeRefresh(nullptr);
    SetKeisanProgressFactory(nullptr);
    SetJointNoticeSink(nullptr);
    SetJointProgressFactory(nullptr);
    SetResetDialogRunner(nullptr);
    SetCalcProgressFactory(nullptr);
    SetTemplateProgressFactory(nullptr);
    SetCommandProgressFactory(nullptr);
    SetReportPlanHost({});
    SetMachineSettingsPrompt(nullptr);
    SetBusyCursorHook(nullptr);
    f->Window = nullptr;
}
