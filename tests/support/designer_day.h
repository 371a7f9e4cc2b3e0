#pragma once

// The designer's day: a two-storey house (and its second, bay and shipped
// sample siblings) entered only through the commands and the parameter
// panel's pages, as the plan window takes them (clicks, page values, 確定).
// The fixture the designer's day suites, the pinned outputs and the moved
// houses share.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QProgressDialog>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/performance/keisan_perf_route.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_as_route.h"
#include "calc/entries/keisan_services.h"
#include "calc/members/section_phases.h"
#include "calc/results/basics/keisan_warning_codes.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_warning_list.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/settings/environment_settings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/shapes/drawing_styles.h"
#include "core/settings/section_view_settings.h"
#include "core/panels/roof_panel_readers.h"
#include "editor/operations/main_menu_layout.h"
#include "editor/panel/parameter_panel.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/plan/grid_axis_order.h"
#include "editor/plan/member_line_list.h"
#include "editor/view/drawing_pattern_sets.h"
#include "model/generation/section_marks.h"
#include "model/outlines/grid_crossings.h"
#include "joints/settings/joint_settings_file.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"
#include "joints/hardware/hardware_choice.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "machining/kako_build.h"
#include "model/access/member_info.h"
#include "model/access/element_address.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_record_fields.h"
#include "editor/view/plan_view_state.h"
#include "commands/selection/nc_check_commands.h"
#include "core/paths/owner_info.h"
#include "dialogs/grid_axis_dialog_model.h"
#include "platform/ini_file.h"
#include "nc/nc_writers.h"
#include "platform/string_list.h"
#include "model/generation/derived_refresh.h"
#include "model/generation/wall_generation_services.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/outlines/storey_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "project/calc_page_model.h"
#include "project/owner_dialog_model.h"
#include "project/project_list_loader.h"
#include "project/project_load_save.h"
#include "geometry/paint_box.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/segment_list.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_members.h"
#include "startup/ui/program_services.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "project/work_copy.h"
#include "tests/support/screenshots.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/tags/material_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/output/page_painting.h"
#include "report/pages/report_page.h"
#include "report/output/report_figures.h"
#include "report/tests/chapter_quantities_fixture.h"
#include "report/tests/report_pdf_text.h"
#include "report/ui/report_window.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/scripted_panel_view.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_roof_panel.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/shell_output.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/test_results.h"
#include "tests/support/tally_csv_rows.h"
#include "tests/support/tally_stock_dialog.h"
#include "editor/commands/output_commands.h"
#include "tally/tally_records.h"
#include "tally/tally_result_view.h"
#include "tally/ui/tally_forms.h"
#include "model/outlines/load_flows.h"
#include "project/ui/project_list_window.h"
#include "tests/support/allowable_route.h"
#include "tests/support/chain_answers.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_figures.h"
#include "tests/support/menu_command.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/moved_plan.h"
#include "tests/support/pinned_outputs.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_window.h"
#include "tests/support/window_changes.h"
#include "tests/support/window_menu.h"


namespace designer_day {

constexpr double kMm = 100;
inline TPoint2D At(double X, double Y) { return {X * kMm, Y * kMm}; }

struct TNoButtons : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// A command chosen from the menu, what was said before it forgotten, and
// run to its end.
inline void ChooseFromTheMenu(TCommandHarness& H, TOpeType Op) {
    TNoButtons buttons;
    TSubMenuClick menu{H.Core, buttons};
    ScriptedDialogs().Reset();
    TMenuItem item;
    item.Tag = Op;
    H.Core.PostMenuCommand(&item);
    H.Drain();
}

// The report window of a mode, shown as the menu shows it.
inline std::unique_ptr<TFKOZ10> ShownReport(uint8_t Mode, TKeisanMain& Results = TestResults()) {
    // The marks the pages need, as the menu command adds them before it opens the report.
    EnsureSectionMarks(Model(), cSectionFraming);
    auto report = std::make_unique<TFKOZ10>(nullptr, Model(), Results, Mode);
    report->show();
    QApplication::processEvents();
    return report;
}

// The shipped sample project is this house, under this name in Data/.
constexpr const char* kSampleName = "サンプル住宅";
constexpr const char* kMaker = "汎用金物";
constexpr const char* kMachineEnv = "標準";

constexpr uint8_t kKindKeta = 10, kKindRoofFace = 12;
constexpr uint8_t kWallSideEaveLine = 6;  // 壁際桁線
constexpr Integer kPlywood = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）, 2.5
constexpr Integer kGypsum = 10;  // せっこうボード（大壁 12mm以上 GNF40@150）, 0.9

// One storey's rows of a 見付図 table: the areas and the totals printed on
// its first row.
struct TElevationGroup {
    int Storey = 0;
    std::vector<double> Areas;
    double Total = 0, Cumulative = 0;
};
using TElevationTable = std::vector<TElevationGroup>;

// The tables of chapter 4.2 見付図 in pdftotext's layout text: a row of six
// numbers (階, W, H, 面積, 合計, 累積) opens a storey, a row of three (W, H,
// 面積) continues it.
inline std::vector<TElevationTable> ElevationTables(const std::string& Text) {
    std::vector<TElevationTable> tables;
    const size_t from = Text.find(PathToUtf8("見付図\n"));
    const size_t to = Text.find(PathToUtf8("必要壁量の算定"), from);
    if (from == std::string::npos || to == std::string::npos) return tables;
    std::istringstream lines(Text.substr(from, to - from));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("W(m)") != std::string::npos) {
            tables.emplace_back();
            continue;
        }
        std::istringstream words(line);
        std::vector<double> v;
        std::string word;
        while (words >> word) {
            char* end = nullptr;
            const double d = std::strtod(word.c_str(), &end);
            if (end && *end == 0) v.push_back(d);
        }
        if (tables.empty()) continue;
        if (v.size() == 6) tables.back().push_back({static_cast<int>(v[0]), {v[3]}, v[4], v[5]});
        else if (v.size() == 3 && !tables.back().empty()) tables.back().back().Areas.push_back(v[2]);
    }
    return tables;
}

// What the calculation and the automatic joints made of a house, post by
// post, as comparable rows: the N values of both directions with the joint
// chosen at foot and head, the joints and hardware of the column ends, the
// hold-downs, and (route 1) the required tensions of each direction and
// sense.
struct TPostResults {
    std::vector<std::string> NValues, Hardware, Tensions;
    std::string ReportTables;
};

// The figures of a run the moved-post table compares.
struct TPlanFigures {
    std::vector<std::string> NValues, Tensions;
    // Column -> storey -> {N X, N Y, B x A X, B x A Y}, as the results hold them.
    std::map<Integer, std::map<int, std::array<double, 4>>> NRows;
    std::vector<double> TensionValues;  // each row's required tensions in turn, N
    double Floor1 = 0, Floor2 = 0;
    // 1F quarters: X walls' south and north, Y walls' west and east.
    double Quarters[4] = {};
    // The wall route's existing walls (令第46条), m: storey, X then Y; and
    // those of the 1F quarters above.
    double Existing[2][2] = {};
    double QuarterWalls[4] = {};
    // Each route's run, wall route then route 1: calculated, the closing
    // message and the warning list's rows (member, then message).
    bool Calculated[2] = {};
    double Floors[2][2] = {};  // route, storey
    std::string Said[2];
    std::vector<std::string> Warned[2];
};

// One post of the sample and its section and angle; the others keep theirs.
struct TPostTurn {
    double Angle = 0;          // every post's, tenths of a degree
    bool OneLongPost = false;  // the 1F post on X0/Y0 (K1001) made of the section below
    double Width = 0, Depth = 0;
    Integer Alone = 0;  // only the post of this record turned; 0 every post
};

// The house: 1F 7,280 x 5,460 on 910 mm, 2F set back to 5,460 x 5,460 over
// the west part; a hip roof of 4/10 over the 2F with 455 mm eaves.
class DesignersDay : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        const std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
        const std::string app = FromQString(fDir.path()) + "/";
        for (const char* f : {"Master", "Image", "Help", "KouzouKeisan", "MetalParts"})
            ASSERT_TRUE(CopyFolderTree(src + f, app + f)) << f;
        // The open project's names go back with fKeptGlobals.
        fKept = {gDataPath, gTmpPath, gMetalPath, gIniSDir, gIniMDir, gIniMFile};
        InitProgramGlobals(app, {});
        gDataPath = gAppPath + "Data/";
        gTmpPath = gAppPath + "Tmp/";
        SetOpenProjectDirForTest(gDataPath + kSampleName);
        ASSERT_TRUE(ForceDirectories(gDataDir));
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        // The metal maker and machine environment a new project's dialogs
        // offer first, as the project list sets their paths on opening.
        {
            TDataWorkFile work;
            work.Read(gDataDir);
            work.MetalMakerName = kMaker;
            work.MachineEnvName = kMachineEnv;
            work.Write(gDataDir);
        }
        gMetalPath = gMetalDir + kMaker;
        gIniSDir = gMetalPath + "/Shikuchi";
        gIniMDir = gMastDir + "/Zairai";
        gIniMFile = gIniMDir + "/" + kMachineEnv + ".ini";
        SetOpenProjectIniSFileForTest(gDataDir + "/仕口設定.ini");
        LoadMasterLists();
        LoadMakerMasters();

        // The building information: two storeys, sill top 450, beam tops
        // 3,350 and 6,250, floors as the dialog starts them.
        OpenBuildInfo() = TBuildInfoRec{};
        OpenBuildInfo().FloorCount = 2;
        OpenBuildInfo().Module = 91000;
        OpenBuildInfo().BL = {0, 45000, 290000, 290000, 0, 0, 0};
        OpenBuildInfo().FL = {0, 45000, 290000, 290000, 0, 0};
        DeriveBuildingLevels(Model());
        EnsureStoreyLevelRecords(Model(), 2);

        fReal = std::make_unique<TRealPanel>(H, 2);
        fView = &fReal->View;
        H.Core.SetRoofPanel(&fRoof);
        // 2.5 mm a pixel: the house and its eaves on the box, every point
        // of the 455 mm grid on a whole pixel.
        H.Box.ZoomToWorldRect(false, -100000, -100000, 900000, 700000);
        H.Core.SetBasicModule(91000);
        H.Core.SetGridDivision(2);
        // What the window's project runs after the grid dialog's OK.
        H.NormaliseAxes = [this] {
            NormaliseGridAxes(Model());
            RebuildLevelAxisLines(Model(), H.Core.CurrentFloor(), gPatternNo);
        };
        // The section marks live beside the model: a new project starts
        // without the marks an earlier test made.
        PlanCoreLists().Danmen->Clear();
    }
    void TearDown() override {
        H.Core.SetRoofPanel(nullptr);
        gLevelAxisLines.clear();
        gAxisSegments.clear();
        fReal.reset();
        FreeMasterLists();
        // The project and maker paths point into this test's folder, which goes.
        std::string* kept[] = {&gDataPath, &gTmpPath, &gMetalPath, &gIniSDir, &gIniMDir, &gIniMFile};
        for (size_t i = 0; i < fKept.size(); ++i) *kept[i] = fKept[i];
    }

    // The masters of the maker's folder, as opening a project loads them.
    static void LoadMakerMasters() {
        for (TList_MastGeneral* l : {gMastRoom.get(), gMastBaiWallMen.get(), gMastBaiSuji.get(), gMastEtcKajyu.get(),
                                     gMastYoutoKajyu.get(), gMastBaiFlplKoumen.get(), gMastHiuchi.get(),
                                     gMastBaiHiuKoumen.get(), gMastTaruKetaSetu.get(), gMastRosuFuki.get()})
            l->LoadFromFolder(gMastDir + "/QMT");
        gMastSet->LoadFromFolder(gMastDir + "/QMT");
        for (TList_MetalData* l : {gMastColmMetal.get(), gMastBeamMetal.get(), gMastApplMetal.get()})
            l->LoadFromFolder(gMetalPath);
    }

    // The storey shown: the plan's floor and the level list's entry.
    void Storey(uint8_t Floor) {
        H.ChangeFloor(Floor);
        gCurLevelIndex = fStoreys + 2 - Floor;  // the list from the top: Ｒ階, ２階, １階
    }
    void Begin(TOpeType Op, uint8_t Kind = 0) { fReal->Begin(Op, Kind); }
    static void Pick(TComboState& Combo, const std::string& Text) { TRealPanel::Pick(Combo, Text); }
    static void PickCode(TComboState& Combo, Integer Code) { Combo.Select(Combo.Items.IndexOfObject(Code)); }
    // What the plan drawing flags on the members it draws (picking and
    // snapping look for it).
    void Drawn() {
        BuildingModel& m = *H.Model;
        for (Integer i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Flags = m.Columns[i].Flags | kFlagDisplayed;
        for (Integer i = 1; i <= m.Walls.Count(); ++i) m.Walls[i].Flags = m.Walls[i].Flags | kFlagDisplayed;
        for (Integer i = 1; i <= m.Keta.Count(); ++i) m.Keta[i].Flags = m.Keta[i].Flags | kFlagDisplayed;
        for (Integer i = 1; i <= m.RoofFaces.Count(); ++i)
            m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
    }

    // Columns of one size in the first species and grade of the page's
    // lists (the section checks refuse members without one).
    // Kind: the page's column type (0 通し柱, 1 管柱).
    void Columns(const char* Size, std::initializer_list<TPoint2D> Points, Integer Kind = 1) {
        fReal->Columns(Size, Points, [Kind](TPF301& P) {
            TPanelPage& p = P.Page(5);
            if (ObjectOfSelected(p["cmbClmInpTyp"].Combo) != Kind) {
                PickCode(p["cmbClmInpTyp"].Combo, Kind);
                P.cmbClmInpTypChange();
            }
            FirstMaterial(P, 5, "cmbClmInpZai", "cmbClmInpTou");
        });
        Drawn();
    }
    static Integer ObjectOfSelected(const TComboState& Combo) {
        return Combo.ItemIndex >= 0 ? static_cast<Integer>(Combo.Items.Objects(Combo.ItemIndex)) : -1;
    }
    static void FirstMaterial(TPF301& P, uint8_t Page, const char* Species, const char* Grade) {
        TPanelPage& p = P.Page(Page);
        p[Species].Combo.Select(0);
        P.cmbZaiChange(Page, Species);
        p[Grade].Combo.Select(0);
    }
    // Walls along lines from point to point on the centre line; Face: the
    // front sheathing chosen on the page (-1: the project's default).
    // Sides: where each line's side click falls (the line's middle, the
    // wall on the line, unless given).
    // Braced: a brace ／ of 45 x 90 on the first face's row.
    void Walls(uint8_t Class, Integer Face, std::initializer_list<std::pair<TPoint2D, TPoint2D>> Lines,
               const char* Thickness = "105", std::vector<TPoint2D> Sides = {}, bool Braced = false) {
        Begin(cOpWall_Inp);
        const bool unbrace = fBraceOnPage && !Braced;
        fBraceOnPage = Braced;
        fView->Then([Class, Face, Thickness, Braced, unbrace](TPF301& P) {
            TPanelPage& p = P.Page(37);
            p["edtWallInp_Atu"].Text = Thickness;
            // The page keeps the class last chosen: the designer sets it each time.
            p.CheckRadio(Class == 1 ? "rdoWallInp_S2" : "rdoWallInp_S1");
            if (Face >= 0) PickCode(p["cmbWallInp_FrMen"].Combo, Face);
            if (Face >= 0) PickCode(p["cmbWallInp_FrZ"].Combo, 0);
            // The brace row too, which the page keeps as last chosen.
            if (Braced) {
                p.CheckRadio("rdoWallInp_FS");
                FirstMaterial(P, 37, "cmbWallInp_SZai", "cmbWallInp_STou");
                Pick(p["cmbWallInp_SW"].Combo, "45");
                Pick(p["cmbWallInp_SH"].Combo, "90");
            } else if (unbrace) {
                p.CheckRadio("rdoWallInp_FN");
            }
        });
        bool first = true;
        size_t k = 0;
        for (const auto& [a, b] : Lines) {
            H.Click(a);
            H.Click(b);
            H.Click(k < Sides.size() ? Sides[k] : TPoint2D{(a.X + b.X) / 2, (a.Y + b.Y) / 2});
            ++k;
            if (first) H.SetContinuous(true);
            first = false;
        }
        Drawn();
    }
    // Beams of 105 x 240 along lines from point to point.
    void Beams(const std::vector<std::pair<TPoint2D, TPoint2D>>& Lines) {
        Begin(cOpBeam_Inp);
        fView->Then([](TPF301& P) {
            TPanelPage& p = P.Page(8);
            FirstMaterial(P, 8, "cmbBemInpZai", "cmbBemInpTou");
            Pick(p["cmbBemInpW"].Combo, "105");
            Pick(p["cmbBemInpH"].Combo, "240");
        });
        bool first = true;
        for (const auto& [a, b] : Lines) {
            H.Click(a);
            H.Click(b);
            if (first) H.SetContinuous(true);
            first = false;
        }
    }
    void Opening(const TPoint2D& P, const char* W, const char* Ht, const char* Z) {
        Begin(cOpOpen_Inp, 9);
        fView->Then([=](TPF301& Panel) {
            TPanelPage& p = Panel.Page(40);
            p.CheckRadio("rdoOpenInp_Zroot3");
            p["edtOpenInp_W"].Text = W;
            p["edtOpenInp_H"].Text = Ht;
            p["edtOpenInp_Z"].Text = Z;
        });
        H.Click(P);
    }

    // The building information's 構造計算 page as the designer fills it:
    // the route (壁量計算 unless told), the outer faces plywood outside and
    // gypsum inside, every
    // other master its list's first entry, Z 1.0 and Vo 34.
    // LightRoof: 屋根仕様 軽い屋根; InnerFace: the second face of every wall.
    void CalculationPage(uint8_t Route = cCalcKindWall, bool LightRoof = false, Integer InnerFace = kGypsum) {
        FillCalculationPage(Route, [&](TCalcPageModel& p) {
            for (const char* name : {"cmbKeisan_OutWall_M1", "cmbKeisan_InWall_M1", "cmbKeisan_ZatWall_M1"})
                ASSERT_TRUE(p.Code(name).SelectObject(kPlywood)) << name;
            for (const char* name : {"cmbKeisan_OutWall_M2", "cmbKeisan_InWall_M2", "cmbKeisan_ZatWall_M2"})
                ASSERT_TRUE(p.Code(name).SelectObject(InnerFace)) << name;
            if (LightRoof) {
                ASSERT_TRUE(p.RoofType.SelectObject(0));
            }
        }, fStoreys);
    }

    // The calculation as the menu runs it; Allowable: with the phases of the
    // allowable-stress route the program's start-up installs.
    // Failed: the codes of the failed checks (【ＮＧ】) the run listed.
    static void Calculate(bool Allowable = false, std::vector<int16_t>* Failed = nullptr) {
        ClearCalcPhases();
        InstallSectionModelPhases();
        InstallPerformanceRoute();
        if (Allowable) {
            InstallAllowableStressRoute();
            InstallJointPhases();
            InstallFoundationPhases();
        }
        TList_KeisanWarning warnings;
        TestResults().Clear();
        const bool ran = RunStructuralCalculation(Model(), &TestResults(), &warnings);
        std::string listed;
        for (int32_t i = 0; i < warnings.Count(); ++i) {
            const int16_t code = warnings.GetItem(i)->Code;
            listed += std::to_string(code) + "/" + std::to_string(+warnings.GetItem(i)->Storey) + " ";
            if (Failed && KeisanWarningEntry(code).Kind == 0) Failed->push_back(code);
        }
        ASSERT_TRUE(ran) << ScriptedDialogs().LastText() << "\nwarnings: " << listed;
        for (const int16_t code : {1, 2, 13}) EXPECT_LT(warnings.IndexOfCode(code), 0) << code;
    }

    void EnterTheHouse() {
        // 1F: 120 columns at the corners, 105 at the wall ends.
        Storey(1);
        Columns("120", {At(0, 0), At(7280, 0), At(7280, 5460), At(0, 5460)});
        Columns("105", {At(1820, 0), At(3640, 0), At(5460, 0), At(1820, 5460), At(3640, 5460), At(5460, 5460),
                        At(0, 2730), At(7280, 2730), At(3640, 2730)});
        // The window wall and the door wall are entered on their own, on
        // the project's default faces; the others faced with plywood.
        Walls(0, kPlywood, {{At(0, 0), At(1820, 0)}, {At(3640, 0), At(7280, 0)}, {At(7280, 0), At(7280, 5460)},
                            {At(7280, 5460), At(1820, 5460)}, {At(0, 5460), At(0, 0)}});
        Walls(0, -1, {{At(1820, 0), At(3640, 0)}, {At(1820, 5460), At(0, 5460)}});
        Walls(1, kPlywood, {{At(3640, 0), At(3640, 5460)}});
        Opening(At(2730, 0), "1690", "1170", "2000");
        Opening(At(910, 5460), "800", "2000", "2000");

        // 2F on the west 5,460 x 5,460.
        Storey(2);
        Columns("120", {At(0, 0), At(5460, 0), At(5460, 5460), At(0, 5460)});
        Columns("105", {At(1820, 0), At(3640, 0), At(1820, 5460), At(3640, 5460), At(0, 2730), At(5460, 2730)});
        Walls(0, kPlywood, {{At(0, 0), At(5460, 0)}, {At(5460, 0), At(5460, 5460)}, {At(5460, 5460), At(0, 5460)},
                            {At(0, 5460), At(0, 0)}});

        // The 2F floor beams on the 1F outline.
        Beams({{At(0, 0), At(7280, 0)}, {At(7280, 0), At(7280, 5460)}, {At(7280, 5460), At(0, 5460)},
               {At(0, 5460), At(0, 0)}});

        HipRoofOverThe2F();
    }

    // The eave outline 455 mm outside the 5,460 square 2F walls and its hip
    // roof of 4/10, on the roof storey over the 2F.
    // Far: the 2F's north-east corner.
    void HipRoofOverThe2F(TPoint2D Far = At(5460, 5460)) {
        Storey(static_cast<uint8_t>(fStoreys + 1));
        TKetaInp1Values eave;
        eave.Name = "軒桁線";
        eave.SlopeNum = 400;
        eave.SlopeDen = 1000;
        fRoof.Queue(eave);
        Begin(cOpKeta_Inp, kKindKeta);
        H.Click(At(-455, -455));
        H.Click({Far.X + 455 * kMm, Far.Y + 455 * kMm});
        Drawn();
        TRosuInp1Values faces;
        faces.SlopeNum = 400;
        faces.SlopeDen = 1000;
        fRoof.Queue(faces);
        Begin(cOpRosu_Auto, kKindRoofFace);
        H.Click({-455 * kMm, Far.Y / 2});
        H.Confirm();
        Drawn();
    }

    // The second house: an L-shaped 1F, 5,460 x 5,460 with a 3,640 x 3,640
    // wing to the east, the 2F over the square part; 120 walls on the axes,
    // 105 管柱 at the corners and junctions, 120 通し柱 at the 2F corners,
    // entered columns first, then walls; the project's default faces.
    // WingBeams: the 2F floor beams run round the wing too (the wing's
    // horizontal diaphragm); else only round the 2F.
    // FlushInside: the south and east walls are set flush with the inner
    // faces of their columns (the side click inside the house).
    void EnterTheSecondHouse(bool WingBeams = true, bool FlushInside = false) {
        Storey(1);
        Columns("120", {At(0, 0), At(5460, 0), At(5460, 5460), At(0, 5460)}, 0);
        Columns("105", {At(2730, 0), At(9100, 0), At(9100, 3640), At(5460, 3640), At(0, 3640), At(2730, 5460)});
        if (FlushInside) {
            Walls(0, -1, {{At(0, 0), At(9100, 0)}, {At(9100, 0), At(9100, 3640)}}, "120",
                  {At(4550, 300), At(8800, 1820)});
            Walls(0, -1,
                  {{At(9100, 3640), At(5460, 3640)}, {At(5460, 3640), At(5460, 5460)},
                   {At(5460, 5460), At(0, 5460)}, {At(0, 5460), At(0, 0)}},
                  "120");
        } else
            Walls(0, -1,
                  {{At(0, 0), At(9100, 0)}, {At(9100, 0), At(9100, 3640)}, {At(9100, 3640), At(5460, 3640)},
                   {At(5460, 3640), At(5460, 5460)}, {At(5460, 5460), At(0, 5460)}, {At(0, 5460), At(0, 0)}},
                  "120");
        Walls(1, -1, {{At(0, 3640), At(5460, 3640)}, {At(5460, 0), At(5460, 3640)}}, "120");

        Storey(2);
        Columns("105", {At(2730, 0), At(5460, 2730), At(2730, 5460), At(0, 2730)});
        Walls(0, -1,
              {{At(0, 0), At(5460, 0)}, {At(5460, 0), At(5460, 5460)}, {At(5460, 5460), At(0, 5460)},
               {At(0, 5460), At(0, 0)}},
              "120");
        // The 2F floor beams on the 1F outline, the wing's included.
        if (WingBeams)
            Beams({{At(0, 0), At(9100, 0)}, {At(9100, 0), At(9100, 3640)}, {At(9100, 3640), At(5460, 3640)},
                   {At(5460, 3640), At(5460, 5460)}, {At(5460, 5460), At(0, 5460)}, {At(0, 5460), At(0, 0)}});
        else
            Beams({{At(0, 0), At(5460, 0)}, {At(5460, 0), At(5460, 5460)}, {At(5460, 5460), At(0, 5460)},
                   {At(0, 5460), At(0, 0)}});

        // A hip roof of 4/10 over the 2F with 455 mm eaves, as on the first
        // house.
        HipRoofOverThe2F();
    }

    // The bay house: 5,460 x 3,640 on both storeys, 120 posts at the
    // corners and 105 at the wall ends, faced walls of 105 on the centre
    // lines; on the 1F's south face a 出窓 between the posts on X 1,820 and
    // 3,640 (its root posts): its front wall on Y -455 runs 910 mm between
    // two posts turned 45° on the temporary lines of its side walls
    // (仮芯[グリッド間], then 柱[斜め仮芯入力]), and the side walls run at
    // 45° from the root posts to the bay posts, cut by 壁[入力] at the
    // posts' faces. The room runs into the bay: no wall between the root
    // posts. The 2F floor beams on the box; a hip roof of 4/10 over the 2F.
    void EnterTheBayHouse() {
        Storey(1);
        Columns("120", {At(0, 0), At(5460, 0), At(5460, 3640), At(0, 3640)});
        Columns("105", {At(1820, 0), At(3640, 0), At(2730, 3640), At(0, 1820), At(5460, 1820)});
        for (const auto& [root, bay] : {std::pair{At(1820, 0), At(2275, -455)}, std::pair{At(3640, 0), At(3185, -455)}}) {
            Begin(cOpTmpl_GtoG);
            fView->Then([](TPF301&) {});  // on the 1F, as the page offers
            H.Click(root);
            H.Click(bay);
        }
        for (const auto& [root, bay] : {std::pair{At(1820, 0), At(2275, -455)}, std::pair{At(3640, 0), At(3185, -455)}}) {
            Begin(cOpColm_InpS, kKindColumn);
            fView->Then([](TPF301& P) {
                TPanelPage& p = P.Page(5);
                FirstMaterial(P, 5, "cmbClmInpZai", "cmbClmInpTou");
                Pick(p["cmbClmInpW"].Combo, "105");
                Pick(p["cmbClmInpH"].Combo, "105");
            });
            H.Click({(root.X + bay.X) / 2, (root.Y + bay.Y) / 2});  // picks the line
            H.Click(bay);
        }
        Drawn();
        Walls(0, kPlywood,
              {{At(0, 0), At(1820, 0)}, {At(1820, 0), At(2275, -455)}, {At(2275, -455), At(3185, -455)},
               {At(3185, -455), At(3640, 0)}, {At(3640, 0), At(5460, 0)}, {At(5460, 0), At(5460, 3640)},
               {At(5460, 3640), At(0, 3640)}, {At(0, 3640), At(0, 0)}});

        Storey(2);
        Columns("120", {At(0, 0), At(5460, 0), At(5460, 3640), At(0, 3640)});
        Columns("105", {At(1820, 0), At(3640, 0), At(2730, 3640), At(0, 1820), At(5460, 1820)});
        Walls(0, kPlywood, {{At(0, 0), At(5460, 0)}, {At(5460, 0), At(5460, 3640)}, {At(5460, 3640), At(0, 3640)},
                            {At(0, 3640), At(0, 0)}});
        Beams({{At(0, 0), At(5460, 0)}, {At(5460, 0), At(5460, 3640)}, {At(5460, 3640), At(0, 3640)},
               {At(0, 3640), At(0, 0)}});
        HipRoofOverThe2F(At(5460, 3640));
    }

    // The building information made three storeys before anything is
    // entered: the 3F as tall as the 2F (beam tops 3,350, 6,250 and 9,150),
    // the panel's storey rows and the plan's level list with it; the plan
    // box 3.5 mm a pixel, so that a 9,100 deep house and its eaves fit it
    // and every point of the 455 mm grid still lies on a whole pixel.
    void ThreeStoreys() {
        OpenBuildInfo().FloorCount = 3;
        OpenBuildInfo().BL[4] = OpenBuildInfo().BL[3];
        OpenBuildInfo().FL[3] = OpenBuildInfo().FL[2];
        DeriveBuildingLevels(Model());
        EnsureStoreyLevelRecords(Model(), 3);
        fStoreys = 3;
        fReal.reset();
        fReal = std::make_unique<TRealPanel>(H, 3);
        fView = &fReal->View;
        H.Box.ZoomToWorldRect(false, -100000, -100000, 1300000, 1020000);
    }

    // The three-storey house: 5,460 x 9,100 on 910 mm, the three storeys on
    // the same outline, 120 管柱 at the corners and 105 every 1,820 mm
    // along the sides, 105 outer walls on every outline axis from post to
    // post. Each wall 1,820 long; the two middle walls of the south and
    // north sides (X 1,820 to 3,640) plywood in front (2.5) over the
    // project's gypsum behind (0.9): 3.4; every other wall a brace ／ of
    // 45 x 90 (2.0) with gypsum on both faces: 2.0 + 0.9 + 0.9 = 3.8. The
    // floor beams of the 2F and the 3F and the roof level's beams round the
    // outline, a hip roof of 4/10 over the 3F with 455 mm eaves.
    //
    // By hand, on each storey alike:
    // - floor area on the post centres 5.46 x 9.10 = 49.686 m2;
    // - X walls: four braced, 4 x 1.82 x 3.8 = 27.664 m, and two plywood,
    //   2 x 1.82 x 3.4 = 12.376 m: 40.040 m; Y walls: ten braced,
    //   10 x 1.82 x 3.8 = 69.160 m;
    // - the quarter strips: along Y, 9.10 / 4 = 2.275 m deep, 5.46 x 2.275
    //   = 12.4215 m2, each holding its side's X walls, 2 x 1.82 x 3.8 +
    //   1.82 x 3.4 = 20.020 m; along X, 5.46 / 4 = 1.365 m wide, 1.365 x
    //   9.10 = 12.4215 m2, each holding its side's five Y walls, 34.580 m.
    void EnterTheThreeStoreyHouse() {
        ThreeStoreys();
        for (uint8_t s = 1; s <= 3; ++s) {
            Storey(s);
            Columns("120", {At(0, 0), At(5460, 0), At(5460, 9100), At(0, 9100)});
            Columns("105", {At(1820, 0), At(3640, 0), At(3640, 9100), At(1820, 9100), At(5460, 1820),
                            At(5460, 3640), At(5460, 5460), At(5460, 7280), At(0, 7280), At(0, 5460),
                            At(0, 3640), At(0, 1820)});
            Walls(0, kGypsum,
                  {{At(0, 0), At(1820, 0)}, {At(3640, 0), At(5460, 0)}, {At(5460, 0), At(5460, 9100)},
                   {At(5460, 9100), At(3640, 9100)}, {At(1820, 9100), At(0, 9100)}, {At(0, 9100), At(0, 0)}},
                  "105", {}, true);
            Walls(0, kPlywood, {{At(1820, 0), At(3640, 0)}, {At(3640, 9100), At(1820, 9100)}});
            // The floor beams of the storey above on its outline (the roof
            // level's over the 3F).
            Storey(static_cast<uint8_t>(s + 1));
            Beams({{At(0, 0), At(5460, 0)}, {At(5460, 0), At(5460, 9100)}, {At(5460, 9100), At(0, 9100)},
                   {At(0, 9100), At(0, 0)}});
        }
        HipRoofOverThe2F(At(5460, 9100));
    }
    // The three-storey house with its grid axes on the allowable route,
    // saved; the roofing product the route asks for in the master first.
    void SaveTheThreeStoreyHouse() {
        RoofingProduct();
        LoadMakerMasters();
        EnterTheThreeStoreyHouse();
        ASSERT_NO_FATAL_FAILURE(ThreeStoreyGridAxes());
        ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
        ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    }
    // Its grid axes: X every 1,820 (X0 .. X6 in 910 mm modules), Y every
    // 1,820 (Y0 .. Y10).
    void ThreeStoreyGridAxes() {
        GridAxesFromTheMenu({"", "1820", "1820", "1820"}, {"X0", "X2", "X4", "X6"},
                            {"", "1820", "1820", "1820", "1820", "1820"}, {"Y0", "Y2", "Y4", "Y6", "Y8", "Y10"});
    }

    // A lean-to over the first house's 1F east part, entered on the 2F plan
    // as the second house's wing roof is: the eave outline 455 mm outside
    // the east part's south, east and north walls and on the 2F's east wall
    // line, that line made 壁際桁線, then 屋根面[自動生成] at 4/10.
    void LeanToOverTheEast() { LeanToOnThe2FEastWall(At(7735, 5915), At(5460, 2730), At(7735, 2730)); }

    // A void (吹抜け) drawn from corner to corner through the room page on
    // the storey shown.
    void Void(TPoint2D A, TPoint2D B) {
        Begin(cOpRoom_Poly, kKindRoom);
        TPanelPage& p = fReal->Panel->Page(1);
        PickCode(p["cmbRoomInp_dtype"].Combo, kRoomVoid);
        fReal->Panel->cmbRoomInp_dtypeChange();
        p["edtRomInpDrawName"].Text = "吹抜";
        H.Click(A);
        H.Click(B);
    }

    // The grid axes entered in the 通り芯 dialog from the menu, confirmed
    // with OK: the menu's command then sorts the axes, which sets the grid
    // extent the section marks span.
    void GridAxesFromTheMenu(std::vector<std::string> XSpans, std::vector<std::string> XNames,
                             std::vector<std::string> YSpans, std::vector<std::string> YNames) {
        TNoButtons buttons;
        TSubMenuClick menu{H.Core, buttons};
        std::string refused;
        menu.Dialogs.GridAxes = [&](int) {
            TGridAxisDialogModel dialog(91000);
            TMemIniFile env("");
            dialog.SetMode(TGridAxisDialogModel::gmInput, env, TDataWorkNaming{});
            auto axes = [&dialog](int D, std::vector<std::string>& Spans, std::vector<std::string>& Names) {
                dialog.SetCountByArrow(D, static_cast<int>(Names.size()));
                dialog.Dir(D).Spans = std::move(Spans);
                dialog.Dir(D).Names = std::move(Names);
                dialog.UpdateTotals(D);
            };
            axes(TGridAxisDialogModel::dirX, XSpans, XNames);
            axes(TGridAxisDialogModel::dirY, YSpans, YNames);
            const bool ok = dialog.Apply(nullptr, "");
            if (!ok) refused = dialog.Message().empty() ? "refused" : dialog.Message();
            return ok;
        };
        TMenuItem item;
        item.Tag = cOpToriInp;
        H.Core.PostMenuCommand(&item);
        H.Drain();
        ASSERT_TRUE(refused.empty()) << refused;
        ASSERT_GE(H.Model->AxisPosX.Count(), 2) << ScriptedDialogs().LastText();
    }

    // X every 1,820 mm (X0, X2 .. X8, in 910 mm modules), Y every 2,730
    // (Y0, Y3, Y6).
    void GridAxes() {
        GridAxesFromTheMenu({"", "1820", "1820", "1820", "1820"}, {"X0", "X2", "X4", "X6", "X8"},
                            {"", "2730", "2730"}, {"Y0", "Y3", "Y6"});
    }

    // A roof over the second house's wing as the designer enters it on the
    // 2F plan, on the wing's floor beams: the eave outline 455 mm outside the
    // wing's south, east and north walls and on the 2F's east wall line,
    // that line made 壁際桁線 with 桁[詳細変更], then 屋根面[自動生成] at 4/10.
    void RoofOverTheWing() { LeanToOnThe2FEastWall(At(9555, 4095), At(5460, 1820), At(9555, 1820)); }

    // A lean-to entered on the 2F plan: 桁[入力] from (5,460, -455) to the
    // far corner at 4/10, the side on the 2F's east wall line X 5,460 made
    // 壁際桁線 with 桁[詳細変更] by a click at Side, then 屋根面[自動生成]
    // at 4/10 by a click at Faces.
    void LeanToOnThe2FEastWall(TPoint2D FarCorner, TPoint2D Side, TPoint2D Faces) {
        Storey(2);
        TKetaInp1Values eave;
        eave.Name = "軒桁線";
        eave.SlopeNum = 400;
        eave.SlopeDen = 1000;
        fRoof.Queue(eave);
        Begin(cOpKeta_Inp, kKindKeta);
        H.Click(At(5460, -455));
        H.Click(FarCorner);
        Drawn();
        fRoof.QueueEdit<TKetaInp1Values>([](TKetaInp1Values& v) {
            v.Name = "壁際桁線";
            v.NameIndex = kWallSideEaveLine;
        });
        Begin(cOpKeta_Deta1, kKindKeta);
        H.Click(Side);
        H.Confirm();
        Drawn();
        TRosuInp1Values faces;
        faces.SlopeNum = 400;
        faces.SlopeDen = 1000;
        fRoof.Queue(faces);
        Begin(cOpRosu_Auto, kKindRoofFace);
        H.Click(Faces);
        H.Confirm();
        Drawn();
    }

    // The second house's grid axes: X on 0, 2,730, 5,460 and 9,100 (X0,
    // X3, X6, X10 in 910 mm modules), Y on 0, 3,640 and 5,460 (Y0, Y4, Y6).
    void SecondHouseGridAxes() {
        GridAxesFromTheMenu({"", "2730", "2730", "3640"}, {"X0", "X3", "X6", "X10"}, {"", "3640", "1820"},
                            {"Y0", "Y4", "Y6"});
    }

    // The finished job over the program's start-up: 仕口[全自動] from the
    // menu, then 構造計算[計算] with the N-value question answered はい, which
    // places the column hardware the N values ask for.
    void JointsAndHardwareFromTheMenu() {
        const auto services = StartTheProgram();
        H.Core.Building().CalcKind = cCalcKindWall;
        TNoButtons buttons;
        TSubMenuClick menu{H.Core, buttons};
        for (const TOpeType op : {cOpKako_AutoAll, cOpKeisanGo}) {
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            TMenuItem item;
            item.Tag = op;
            H.Core.PostMenuCommand(&item);
            H.Drain();
            ScriptedDialogs().SetDefaultAnswer(mrNone);
        }
        ASSERT_NE(TestResults().Calculated, 0) << ScriptedDialogs().LastText();
    }

    // The second house with its wing's roof and the roof-level beams on
    // 計算ルート 1, saved, then 構造計算[計算] from the menu over the
    // program's start-up with the column hardware answered はい: the closing
    // message. WingBeams and InnerFace as for EnterTheSecondHouse and
    // CalculationPage; a light roof.
    std::string SecondHouseOnRoute1WithHardware(bool WingBeams, Integer InnerFace) {
        RoofingProduct();
        LoadMakerMasters();
        EnterTheSecondHouse(WingBeams);
        RoofOverTheWing();
        RoofLevelBeams();
        SecondHouseGridAxes();
        CalculationPage(cCalcKindAllowable, true, InnerFace);
        SaveTheProject();
        const auto services = StartTheProgram();
        return CalculateWithColumnHardware(cCalcKindAllowable);
    }

    // 構造計算[計算] of the calculation kind from the menu, the program
    // started, the column hardware answered はい: the closing message.
    std::string CalculateWithColumnHardware(uint8_t Kind) { return CalculateFromTheMenu(Kind, mrYes); }
    // The same with the column hardware question answered Answer.
    std::string CalculateFromTheMenu(uint8_t Kind, TModalResult Answer) {
        H.Core.Building().CalcKind = Kind;
        TNoButtons buttons;
        TSubMenuClick menu{H.Core, buttons};
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(Answer);
        TMenuItem item;
        item.Tag = cOpKeisanGo;
        H.Core.PostMenuCommand(&item);
        H.Drain();
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        return ScriptedDialogs().LastText();
    }

    // The L-shaped house with its wing's roof and the roof-level beams, a
    // roofing product in the master and 計算ルート 1 on the calculation
    // page, saved.
    void SecondHouseSavedForRoute1() {
        RoofingProduct();
        LoadMakerMasters();
        EnterTheSecondHouse();
        RoofOverTheWing();
        RoofLevelBeams();
        ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
        ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
        ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    }

    // The 2F top beams on the 2F outline, at the roof level: the allowable
    // route takes that level's horizontal diaphragm and floor-beam load
    // area from them. Far: the 2F's north-east corner.
    void RoofLevelBeams(TPoint2D Far = At(5460, 5460)) {
        Storey(static_cast<uint8_t>(fStoreys + 1));
        Beams({{At(0, 0), {Far.X, 0}}, {{Far.X, 0}, Far}, {Far, {0, Far.Y}}, {{0, Far.Y}, At(0, 0)}});
    }

    // Rooms as rectangles from corner to corner through the room page: the
    // name from the room master, the kind 部屋, the use the master's first
    // (住宅の居室); finishes and diaphragm left to the project's settings.
    void Rooms(std::initializer_list<std::pair<const char*, std::pair<TPoint2D, TPoint2D>>> Named) {
        Begin(cOpRoom_Poly, kKindRoom);
        for (const auto& [name, corners] : Named) {
            // The page stays open beside the plan; each room reads it on closing.
            TPanelPage& p = fReal->Panel->Page(1);
            Pick(p["cmbRomInp"].Combo, name);
            p["edtRomInpDrawName"].Text = name;
            PickCode(p["cmbRoomInp_dtype"].Combo, 0);
            fReal->Panel->cmbRoomInp_dtypeChange();
            if (p["cmbRoomInp_Youto"].Enabled) p["cmbRoomInp_Youto"].Combo.Select(0);
            H.Click(corners.first);
            H.Click(corners.second);
        }
    }

    // The rooms of both storeys and the 2F floor's joists: 45 x 45 at 455
    // along Y over the 2F outline, laid from its south-west corner, with
    // side joists of 45 x 45 and ledgers of 27 x 90, the ledgers' first
    // stocked section.
    void RoomsAndJoists() {
        Storey(1);
        Rooms({{"居間", {At(0, 0), At(3640, 5460)}}, {"和室", {At(3640, 0), At(7280, 5460)}}});
        Storey(2);
        Rooms({{"主寝室", {At(0, 0), At(2730, 5460)}}, {"子供室", {At(2730, 0), At(5460, 5460)}}});
        Begin(cOpJist_Rect, kKindJoist);
        H.Click(At(0, 0));
        H.Click(At(0, 1000));
        H.Click(At(0, 0));
        H.Click(At(5460, 5460));
        fView->Then([](TPF301& P) {
            TPanelPage& p = P.Page(27);
            for (const char* pre : {"cmbJstAutJ", "cmbJstAutS", "cmbJstAutH"}) {
                const std::string q = pre;
                const bool ledger = q == "cmbJstAutH";
                FirstMaterial(P, 27, (q + "Zai").c_str(), (q + "Tou").c_str());
                Pick(p[q + "W"].Combo, ledger ? "27" : "45");
                Pick(p[q + "H"].Combo, ledger ? "90" : "45");
            }
            p.CheckRadio("rdoJstAutSpn");
            p["edtJstAutSpn"].Text = "455";
        });
        H.Confirm();
    }

    // A roofing product entered in the program's roofing master, as the
    // designer does before an allowable-stress calculation of a roofed house
    // (the master ships empty: the uplift capacity is the product's).
    static void RoofingProduct() {
        EnterTestRoofingProduct();
    }

    // The owner the NC check names its file after, and the house code
    // without which the project list opens nothing.
    static void Owner() {
        TBuilder owner;
        owner.Load(gDataDir);
        owner.SetItem(0, "設計者");
        owner.SetItem(9, "SAMPLE-001");
        owner.Save(gDataDir);
    }

    // The project saved as the program saves it, with the files a project
    // folder needs to be listed and opened without asking anything: the
    // marker, the building information, the default environment and joint
    // settings. The folder is the same on every run and machine: no creation
    // date, a fixed calculation date, and the CSV folder left empty (the
    // project folder) instead of this program folder.
    // PickJointMaster: the joint settings dialog confirmed with the maker's
    // first joint environment (仕口マスタ) picked; else with none picked.
    void SaveTheProject(bool PickJointMaster = true) {
        { TFileStream marker(gDataDir + "/" + cProjectMarkerFileName, fmCreate); }
        WriteBuildingInfoFile(gDataDir, OpenBuildInfo());
        TEnvironmentSettings env(91000, OpenBuildInfo().FloorCount);
        env.SetText("集計", "CSV出力先パス", "");
        env.SaveToFile(gDataDir + "/環境.ini", false);
        // The joint settings as their dialog confirms them.
        TJointSettingsValues joints(JointSettingsContextFromGlobals());
        joints.Load(gIniSFile);
        joints.LoadEnvList(gIniSDir);
        ASSERT_FALSE(joints.EnvNames.empty());
        if (PickJointMaster) joints.PickEnv(gIniSDir, 0);
        ASSERT_TRUE(joints.Confirm(gIniSFile));
        TestResults().SetCalcDate(EncodeDate(2026, 12, 28));
        Owner();
        TDataWorkFile work;
        work.Read(gDataDir);
        work.SetCreateDate(0);
        work.Write(gDataDir);
        InstallCalcServices(Model(), TestResults());
        ClearProjectLoadState();
        ASSERT_TRUE(SaveProjectData(true, true, true)) << ScriptedDialogs().LastText();
        RemoveCalcServices(Model());
    }

    void SectionMarksFromTheMenu();

    // The program's one start-up over this project: its folders as the
    // project list leaves them on opening, the maker's masters loaded.
    std::unique_ptr<TProgramServices> StartTheProgram() {
        const std::string data = gDataPath, dir = gDataDir, tmp = gTmpPath;
        auto services = std::make_unique<TProgramServices>();
        gDataPath = data, gTmpPath = tmp;
        SetOpenProjectDirForTest(dir);
        SetOpenProjectIniSFileForTest(gDataDir + "/仕口設定.ini");
        SetOpenProjectIniFileForTest(gDataDir + "/環境.ini");
        LoadMakerMasters();
        return services;
    }

    // The shipped sample opened as a user opens it: the program's start-up,
    // its main window with the window services, then the project list's
    // part (building information, work copy) and the editor's load.
    struct TOpenSample {
        std::unique_ptr<TProgramServices> Services;
        std::unique_ptr<TPF900> Window;
        ~TOpenSample() {
            if (Services) Services->RemoveWindowServices();
        }
    };
    // 構造計算[計算] on 計算ルート 1 from the opened window's menu, the
    // run's questions answered いいえ.
    void RouteOneFromTheMenu(TOpenSample& Open) {
        CalculationPage(cCalcKindAllowable);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        Open.Window->SubMenu().Click(cOpKeisanGo);
        ScriptedDialogs().SetDefaultAnswer(mrNone);
    }
    // 仕口[全自動], then AfterJoints (when given), 構造計算[計算] (the N-value
    // hardware answered はい) and 構造計算[計算] on 計算ルート 1.
    void JointsThenRouteOneFromTheMenu(TOpenSample& Open, const std::function<void()>& AfterJoints = {}) {
        for (const TOpeType op : {cOpKako_AutoAll, cOpKeisanGo}) {
            if (op == cOpKeisanGo && AfterJoints) AfterJoints();
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            Open.Window->SubMenu().Click(op);
            ScriptedDialogs().SetDefaultAnswer(mrNone);
        }
        RouteOneFromTheMenu(Open);
    }
    // Folder: where under this test's folder the projects are copied to;
    // From: the data folder copied there, the shipped one when empty.
    void OpenTheShippedSample(TOpenSample& Open, const std::string& Folder = "Shipped", const std::string& From = {}) {
        const std::string data = FromQString(fDir.path()) + "/" + Folder + "/";
        ASSERT_TRUE(CopyFolderTree(From.empty() ? std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data" : From, data));
        gDataPath = data;
        SetOpenProjectDirForTest(data + kSampleName);
        Open.Services = StartTheProgram();
        Open.Window = std::make_unique<TPF900>(Open.Services->Handlers());
        Open.Services->InstallWindowServices(*Open.Window);
        Open.Window->resize(1200, 800);
        Open.Window->show();
        QApplication::processEvents();
        ASSERT_TRUE(LoadBuildingInfo());
        TFileControl copy(gDataDir, "");
        ASSERT_TRUE(copy.OpenWorkCopy(gTmpPath, kSampleName));
        gDataTmp = copy.FDataTmp;
        TestResults().Clear();
        Open.Window->Project().LoadProjectIntoEditor();
    }

    QTemporaryDir fDir;
    int fStoreys = 2;  // the building information's storey count
    bool fBraceOnPage = false;  // the wall page's brace row left at ／ by Walls
    std::vector<std::string> fKept;
    TScopedGlobal<std::string> fMetalPath{gMetalPath}, fIniSDir{gIniSDir}, fIniMDir{gIniMDir}, fIniMFile{gIniMFile},
        fDataTmp{gDataTmp};
    TScopedOpenProjectIniSFile fIniSFile;
    TScopedOpenProjectIniFile fIniFile;
    TScopedGlobal<TBuildInfoRec> fBuild{OpenBuildInfo()};
    TScopedGlobal<std::array<Double, 7>> fFloorLevel{OpenFloorLevels()};
    TScopedGlobal<int32_t> fLevelIndex{gCurLevelIndex, 3};
    // Opening a project sets the grid extent and legs the section marks
    // span: every test starts from the program's own, as the shipped sample
    // was made.
    TScopedGlobal<TGridExtent> fGridExtent{gGridExtent, TGridExtent{}};
    TScopedGlobal<TGridLegs> fGridLegs{gGridLegs, TGridLegs{}};
    TCommandHarness H{4000, 3200, -100000, -100000};
    TScriptedRoofPanel fRoof;
    std::unique_ptr<TRealPanel> fReal;
    TScriptView* fView = nullptr;
};

// The second house and the shipped sample run as suites of their own, so
// that ctest runs them beside the first house instead of after it.
class DesignersDaySecondHouse : public DesignersDay {
protected:
    // The house with its lean-to and no wing beams, on the wall route, saved.
    void SecondHouseWithoutWingBeams() {
        LoadMakerMasters();
        EnterTheSecondHouse(false);
        RoofOverTheWing();
        ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
        ASSERT_NO_FATAL_FAILURE(CalculationPage());
        ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    }
    // ... then given its joints from the menu (仕口[全自動], then 構造計算[計算]).
    void JointedSecondHouseWithoutWingBeams() {
        ASSERT_NO_FATAL_FAILURE(SecondHouseWithoutWingBeams());
        ASSERT_NO_FATAL_FAILURE(JointsAndHardwareFromTheMenu());
    }
};
class DesignersDaySample : public DesignersDay {
protected:
    TPostResults TurnedSample(const TPostTurn& Turn, const std::string& Folder, const std::string& From = {});
    // The sample after Change, as the designer finishes it: 仕口[全自動] and
    // 構造計算[計算] from the window's menu (the N-value hardware answered
    // はい), then 構造計算[計算] on 計算ルート 1.
    // From: the data folder opened, the shipped one when empty.
    // MayStop: a run may stop (said in Said and Warned), as beyond a post's footprint.
    TPlanFigures MovedFigures(const std::function<void(BuildingModel&)>& Change, const std::string& Folder,
                              const std::string& From = {}, bool MayStop = false);
    // The posts of a house turned off square as well as by quarters, every
    // post or one alone, against the house with its posts unturned: the
    // calculation runs at every angle, and the N values, the column
    // hardware, the 壁量計算書's joint tables and the route-1 tensions are
    // those at 0 degrees; an oblong post turned a quarter is the post the
    // other way round at 0. The project is the data folder From's (the
    // shipped one when empty); the oblong post is the one on X0/Y0, made
    // Narrow x twice that, as narrow as the walls that stop at its faces.
    void EveryAngleAsUnturned(const std::string& From, double Narrow) {
        const TPostResults square = TurnedSample({0}, "At0", From);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(square.NValues.empty());
        ASSERT_FALSE(square.Tensions.empty());
        // The house's N values ask for hardware: the rows compared hold some.
        int hardware = 0;
        for (const std::string& r : square.Hardware) hardware += r.find(" 1:") != std::string::npos;
        ASSERT_GT(hardware, 0);
        ASSERT_FALSE(square.ReportTables.empty());
        struct TCase {
            const char* Name;
            TPostTurn Turn;
            TPostTurn Plain;  // the same post unturned
        };
        // Post 4 alone: a post on the outline, as in the shipped sample.
        const TCase cases[] = {
            {"every post 2", {20}, {0}},
            {"every post 30", {300}, {0}},
            {"every post 45", {450}, {0}},
            {"every post 90", {900}, {0}},
            {"every post 135", {1350}, {0}},
            {"every post 180", {1800}, {0}},
            {"every post 270", {2700}, {0}},
            {"post 4 at 2", {20, false, 0, 0, 4}, {0}},
            {"post 4 at 30", {300, false, 0, 0, 4}, {0}},
            {"post 4 at 45", {450, false, 0, 0, 4}, {0}},
            {"post 4 at 135", {1350, false, 0, 0, 4}, {0}},
            {"oblong at 90", {900, true, Narrow, 2 * Narrow}, {0, true, 2 * Narrow, Narrow}},
        };
        TPostResults plainLong;
        int k = 0;
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const std::string n = std::to_string(++k);
            if (c.Turn.OneLongPost && plainLong.NValues.empty()) plainLong = TurnedSample(c.Plain, "Plain" + n, From);
            const TPostResults& plain = c.Turn.OneLongPost ? plainLong : square;
            const TPostResults turned = TurnedSample(c.Turn, "Turned" + n, From);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(turned.NValues, plain.NValues);
            EXPECT_EQ(turned.Hardware, plain.Hardware);
            EXPECT_EQ(turned.Tensions, plain.Tensions);
            EXPECT_EQ(turned.ReportTables, plain.ReportTables);
        }
    }
};

// The bay house's floor areas on the posts' centres: the 2F box 5.46 x
// 3.64 = 19.8744 m2; the 1F that box and the bay's trapezoid between its
// root posts (1.82 m) and its front (0.91 m), 0.455 m deep: (1.82 + 0.91)
// / 2 x 0.455 = 0.621075 m2, 20.495475 m2 in all.
constexpr double kBayFloor1 = 20.495475, kBayFloor2 = 19.8744;

}  // namespace designer_day
