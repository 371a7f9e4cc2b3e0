// Whole-house commands on the grid house at 7 x 5, 14 x 10, 28 x 20 and
// 56 x 40 bays (376, 1,381, 5,281 and 20,641 members), and those of the
// growth check at 80 x 55 bays (40,276 members) and at 112 x 78 bays (79,575
// members) as well: the wall-quantity and
// allowable-stress calculations, the automatic joint re-set (a house's first
// and a later one), the machining data of every machined member, the
// material tally take-off and member picks beside a uniform-grid yardstick,
// 羽子板ﾎﾞﾙﾄ[自動], アンカー[自動] (on the house laid on sills and strip
// foundations), エラーチェック's 全検索, 柱段[自動], 割付番号[自動],
// 外周[自動割付], 立面図[全生成], 基礎[自動], 梁[自動] and NC出力 through the commands' own
// routines, 集計 as its command runs the take-off, the opening of both
// reports, 棟木[自動], 隅木[自動] and 転止[自動] on the house roofed over
// blocks and 谷木[自動] on the one roofed by L-shaped roofs (to 40,276
// members), and a plain pass over the member records as the yardstick of
// them all.
// The wall quantity runs at 28 x 19 to 80 x 55 bays (5,024 to 40,276
// members) too, on the bare house and on a furnished one.
//
// Targets, each checked at the end of the run (CPU time, on stderr):
// - the wall quantity under 0.5 s at 20,641 members;
// - the wall quantity, both joint re-sets, the machining and the tally each
//   growing with an exponent k of at most 1.1 between 5,281 and 20,641
//   members (time ratio over member ratio, in logarithms);
// - the wall quantity growing with k at most 1.1 from about 5,000 to about
//   40,000 members as well (its own sizes, k over a ratio of 8), of the bare
//   grid house and of the furnished one (a window or a brace in every wall,
//   faces up to the ceiling), each under 0.5 s at 20,641 members;
// - the allowable stress growing with k at most 1.05 between 5,281 and
//   20,641 members, under 7.7 s at 20,641; and with k at most 1.1 from
//   5,281 to 40,276 members, under 9 s at 40,276;
// - the wall quantity, both joint re-sets, the machining and the tally
//   growing with k at most 1.1 from 5,281 to 40,276 members too;
// - every whole-house command, the allowable stress among them, growing
//   with k at most 1.05 from 40,276 to 79,575 members (those under 100 ms
//   there run four more rounds at both sizes, the least time of each kept:
//   a burst of another process on a shared machine decides the k of a
//   command of a few milliseconds otherwise);
// - 羽子板ﾎﾞﾙﾄ[自動] under 1 s at 40,276 members.
// With --growth-check it runs only the whole-house commands at 5,281, 20,641
// and 40,276 members, in three rounds, and exits with 1 when one grows with k
// above 1.2 from 5,281 to 40,276 members between the least times, after up
// to four more rounds (CI runs it so, alone after the tests).
// The wall report's composition (k at most 1.1 as well) is measured by
// bench_allowable_report, the sample project's wall-quantity run (under
// 20 ms) by bench_sample_progress. The other figures have no target: they
// show where the time goes.
//
// With --results=FOLDER it writes the result files of the 14 x 10 house
// instead (Keisan.dat of both routes, bare and furnished, the NC files, the
// tally CSV and the lines 集計 leaves, the joint records, the picks, and the joint bolts, anchor bolts
// and error list of the automatic commands with the error search's side
// lists, the names 割付番号[自動] gives, and the roof members the roof
// placements leave on the roofed houses), so two builds can be compared byte for byte;
// --results-size=0 to 5 picks another of the houses (4: 40,276 members, 5:
// 79,575).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_app.h"
#include "bench/bench_reports.h"
#include "bench/bench_settings.h"
#include "bench/bench_smoke.h"
#include "bench/bench_times.h"
#include "calc/driver/keisan_driver.h"
#include "core/paths/open_project_testing.h"
#include "commands/hardware/hardware_requests.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "editor/commands/auto_anchor_bolts.h"
#include "editor/commands/auto_beams_foundations.h"
#include "editor/commands/auto_joint_bolts.h"
#include "editor/commands/auto_outline.h"
#include "editor/commands/output_commands.h"
#include "editor/commands/save_numbering.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/side_data.h"
#include "joints/decisions/joint_environment.h"
#include "joints/runs/reset_joints.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/machined_members.h"
#include "machining/nc_field_values.h"
#include "machining/nc_dispatch.h"
#include "model/access/member_access.h"
#include "model/edits/member_end_lists.h"
#include "core/settings/section_view_settings.h"
#include "model/generation/section_marks.h"
#include "model/tables/plan_core_lists.h"
#include "model/numbering/plan_numbering.h"
#include "model/numbering/roof_numbering.h"
#include "roof/commands/roof_auto_member_commands.h"
#include "model/outlines/grid_crossings.h"
#include "model/picking/element_pick.h"
#include "model/services/edit_services.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "nc/OU008/ou008_writer.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/ui/qt_progress_window.h"
#include "tally/member_takeoff.h"
#include "tally/tally_result_view.h"
#include "tally/tally_records.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/quiet_search_progress.h"
#include "tests/support/scripted_panel.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

struct TBays {
    int X, Y;
};
constexpr TBays cSizes[] = {{7, 5}, {14, 10}, {28, 20}, {56, 40}, {80, 55}, {112, 78}};
// The structural members of each size, as the runs count them.
constexpr double cMembers[] = {376, 1381, 5281, 20641, 40276, 79575};
// The whole-house commands run at the two largest sizes too (the growth
// check at the first of them); the others stop below them.
constexpr int cLargest = 4, cHuge = 5;

// One house of a size with its project folder, which holds the settings
// files the shipped sample project holds, the joint settings among them, so
// the runs read what they read on a real project.
struct TScaleHouse : TGridHouseProject {
    explicit TScaleHouse(TBays B, TBays RoofBlock = {0, 0}, bool LShapedRoofs = false)
        : TGridHouseProject(B.X, B.Y, true, RoofBlock.X, RoofBlock.Y, LShapedRoofs), fSFile(gIniSFile) {
        CopySampleProjectSettings(Folder.Path());
        SetOpenProjectIniSFileForTest(Folder.Path() + "/仕口設定.ini");
    }
    ~TScaleHouse() { SetOpenProjectIniSFileForTest(fSFile); }
    TScaleHouse(const TScaleHouse&) = delete;
    TScaleHouse& operator=(const TScaleHouse&) = delete;

private:
    std::string fSFile;
};

TBays SizeOf(const benchmark::State& State) { return cSizes[State.range(0)]; }

bool Calculate(TScaleHouse& H, uint8_t Kind) {
    WriteRouteSettings(H.Folder.Path(), Kind);
    return RunStructuralCalculation(Model(), &H.House.Root, &H.House.Warnings);
}

// The grid house as a designer fills it in: a window of 1,100 mm from 900 mm
// above the level in the middle half of every X-line bay, a brace in every
// Y-line bay and the second face of every wall faced up to the ceiling, so
// that each wall reads its openings, braces and rooms.
void Furnish(TGridHouse& H) {
    BuildingModel& m = *H.M;
    for (int32_t i = 1, walls = m.Walls.Count(); i <= walls; ++i) {
        TWallRec w = m.Walls[i];
        w.FaceValue2 = 1;
        m.Walls[i] = w;
        if (w.P1.Y != w.P2.Y) {
            H.Brace(i, i % 2 == 0);
            continue;
        }
        TOpeningRec o{};
        o.ID = m.Openings.Count() + 1;
        o.WallID = w.ID;
        o.NameCode = o.LoadCode = -1;
        o.Level = w.FloorLo;
        o.HeightRef = 1;
        o.Z = mm(900);
        o.Height = mm(1100);
        o.Width = (w.P2.X - w.P1.X) / 2;
        o.P1 = {w.P1.X + o.Width / 2, w.P1.Y};
        o.P2 = {w.P2.X - o.Width / 2, w.P1.Y};
        o.BasePoint = o.P1;
        m.Openings.Append(o);
    }
}

void CalcBenchmark(benchmark::State& State, uint8_t Kind, TBays Size, bool Furnished = false) {
    TScaleHouse h(Size);
    if (Furnished) Furnish(h.House);
    for (auto _ : State)
        if (!Calculate(h, Kind)) State.SkipWithError("the calculation stopped");
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["roof faces"] = h.House.RoofFaces();
}

void BM_WallQuantityCalculation(benchmark::State& State) { CalcBenchmark(State, cCalcKindWall, SizeOf(State)); }
BENCHMARK(BM_WallQuantityCalculation)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// The wall quantity from about 5,000 to about 40,000 members, doubling: 28 x
// 19, 40 x 28, 56 x 40 and 80 x 55 bays hold 5,024, 10,421, 20,641 and
// 40,276 members, 8.02 times as many at the last as at the first.
constexpr TBays cWallScaleSizes[] = {{28, 19}, {40, 28}, {56, 40}, {80, 55}};
void BM_WallQuantityScale(benchmark::State& State) {
    CalcBenchmark(State, cCalcKindWall, cWallScaleSizes[State.range(0)]);
}
BENCHMARK(BM_WallQuantityScale)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));
void BM_WallQuantityFurnished(benchmark::State& State) {
    CalcBenchmark(State, cCalcKindWall, cWallScaleSizes[State.range(0)], true);
}
BENCHMARK(BM_WallQuantityFurnished)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

void BM_AllowableStressCalculation(benchmark::State& State) {
    CalcBenchmark(State, cCalcKindAllowable, SizeOf(State));
}
BENCHMARK(BM_AllowableStressCalculation)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// The allowable stress at 160 x 110 bays (159,751 members), twice the
// largest house above, timed once: where the spans' loads were read span by
// span the time grew with spans × loads. Not in the growth check; run it by
// name. The smoke run takes the smallest house.
void BM_AllowableStressTwiceTheLargest(benchmark::State& State) {
    CalcBenchmark(State, cCalcKindAllowable, BenchSmokeRun() ? cSizes[0] : TBays{160, 110});
}
BENCHMARK(BM_AllowableStressTwiceTheLargest)->Unit(benchmark::kMillisecond)->Iterations(1);

// The allowable-stress run reporting to the progress window on screen, as
// the program runs it; beside the run above it shows what the window costs.
void BM_AllowableStressWithProgressWindow(benchmark::State& State) {
    SetCalcProgressFactory([] { return std::make_unique<TQtProgressWindow>(); });
    CalcBenchmark(State, cCalcKindAllowable, SizeOf(State));
    SetCalcProgressFactory(nullptr);
}
BENCHMARK(BM_AllowableStressWithProgressWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

void BM_JointReset(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    for (auto _ : State) ResetGridHouseJoints(h);
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["joints"] = h.House.M->Kana.Count();
}
BENCHMARK(BM_JointReset)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// A house's first re-set, every joint new: a new house for every run.
void BM_JointResetFirst(benchmark::State& State) {
    int32_t joints = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto h = std::make_unique<TScaleHouse>(SizeOf(State));
        State.ResumeTiming();
        ResetGridHouseJoints(*h);
        State.PauseTiming();
        joints = h->House.M->Kana.Count();
        h.reset();
        State.ResumeTiming();
    }
    State.counters["joints"] = joints;
}
BENCHMARK(BM_JointResetFirst)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// The machining data of every machined member, as the NC output builds it.
void BM_MachiningEveryMember(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    ResetGridHouseJoints(h);
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    auto kako = std::make_unique<TKakoData>();
    TMachinedMemberList list;
    for (auto _ : State) {
        // As the NC output holds the settings files over its members.
        const TSettingsFilesHeld held;
        const TMemberEndsHeld ends(Model());
        const TGridCrossingsHeld crossings(Model());
        ListMachinedMembers(Model(), set, EveryProcessKind(), list);
        for (const TMachinedMemberItem& it : list.Items)
            benchmark::DoNotOptimize(MakeKakoData(Model(), KakoMode({0}), set, it.OfsIndex, *kako));
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["machined"] = static_cast<double>(list.Items.size());
}
BENCHMARK(BM_MachiningEveryMember)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

void BM_TallyTakeOff(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    ResetGridHouseJoints(h);
    PrepareGridHouseTally(h.House);
    int lines = 0;
    for (auto _ : State) {
        gPreDataList->Clear();
        MakeMemberTally(Model(), 0, true);
        lines = gPreDataList->Count();
    }
    FreeTallyLists();
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["lines"] = lines;
}
BENCHMARK(BM_TallyTakeOff)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// The automatic commands a designer runs from the menu, each page answered
// as it shows (the kept settings confirmed) and each question with OK.
class TConfirmingRequests : public TPF399Requests {
public:
    bool AnchorBoltParams(const BuildingModel& Building, std::string_view Caption, bool, bool LockStart, bool UseKept,
                          double& Start, int32_t& BoltType, double& Washer, double& Embed, bool& Hook) override {
        return TPF399Requests::AnchorBoltParams(Building, Caption, true, LockStart, UseKept, Start, BoltType, Washer,
                                                Embed, Hook);
    }
    bool HagoAutoParams(std::string_view Caption, bool, TShikuEndRec& Template, TBoltAutoSettings& Settings) override {
        return TPF399Requests::HagoAutoParams(Caption, true, Template, Settings);
    }
};

class TAnsweringOk : public TDialogService {
public:
    TModalResult Show(const TMessageRequest& R) override {
        Last = R;
        return mrOk;
    }
    TMessageRequest Last;
};

// While one lives the commands' pages and questions are answered so.
class TCommandAnswers {
public:
    TCommandAnswers() {
        InstallHardwareRequests(&fRequests);
        SetDialogService(&fDialogs);
    }
    ~TCommandAnswers() {
        SetDialogService(nullptr);
        InstallHardwareRequests(nullptr);
    }
    TCommandAnswers(const TCommandAnswers&) = delete;
    TCommandAnswers& operator=(const TCommandAnswers&) = delete;
    // The last message shown, its type telling a warning or a refusal.
    const TMessageRequest& LastMessage() const { return fDialogs.Last; }

private:
    TConfirmingRequests fRequests;
    TAnsweringOk fDialogs;
};

// A sill of 120 mm on every bay of every grid line, on a strip foundation
// of 150 mm, the columns standing on them.
void LaySills(TGridHouse& H) {
    BuildingModel& m = *H.M;
    const auto lay = [&](double X1, double Y1, double X2, double Y2) {
        TSillRec s{};
        s.ID = m.Sills.Count() + 1;
        s.Width = s.Depth = mm(120);
        s.Line = {{mm(X1), mm(Y1)}, {mm(X2), mm(Y2)}};
        s.Line2 = s.Line;
        AddSill(m, s);
        TNunoKisoRec f{};
        f.ID = m.NunoKiso.Count() + 1;
        f.Width = mm(150);
        f.Line = s.Line;
        AddNunoKiso(m, f);
    };
    const int nx = static_cast<int>(std::lround(H.Width() / TGridHouse::cBay));
    const int ny = static_cast<int>(std::lround(H.Depth() / TGridHouse::cBay));
    constexpr double b = TGridHouse::cBay;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < nx; ++i) lay(i * b, j * b, (i + 1) * b, j * b);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j < ny; ++j) lay(i * b, j * b, i * b, (j + 1) * b);
}

// 羽子板ﾎﾞﾙﾄ[自動] over the whole house, as run again after the first time.
void BM_HagoitaBoltsAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    SetOpenProjectDirForTest(h.Folder.Path());
    const TCommandAnswers answers;
    for (auto _ : State)
        if (!AutoPlaceJointBolts(false)) State.SkipWithError("the command stopped");
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["ends"] = h.House.M->ShikuEnds.Count();
}
BENCHMARK(BM_HagoitaBoltsAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// アンカー[自動] along every sill.
void BM_AnchorBoltsAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    LaySills(h.House);
    SetOpenProjectDirForTest(h.Folder.Path());
    const TCommandAnswers answers;
    for (auto _ : State) {
        // Each run takes the bolts' identifiers afresh, as the first run on
        // the house does: the command replaces every bolt, and the runs of a
        // benchmark would otherwise take the counter to its end.
        State.PauseTiming();
        h.House.M->FixID.SetCounter(kKindAnkBolt, 0);
        State.ResumeTiming();
        if (!AutoPlaceAnchorBolts(Model())) State.SkipWithError("the command stopped");
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["sills"] = h.House.M->Sills.Count();
    State.counters["bolts"] = h.House.M->AnkBolts.Count();
}
BENCHMARK(BM_AnchorBoltsAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 割付番号[自動] renumbering every kind, as its page offers it.
void NumberEveryKind() {
    const TSaveNumbering kinds = SaveNumbering();
    const TNumberingModes modes{};
    NumberPlanMembers(Model(), kinds.PlanKinds, modes);
    NumberRoofMembers(Model(), kinds.RoofKinds, modes);
}

void BM_LayoutNumbersAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    for (auto _ : State) NumberEveryKind();
    State.counters["members"] = h.House.StructuralMembers();
}
BENCHMARK(BM_LayoutNumbersAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// The 外周 of every level as a designer enters it: the house's rectangle.
void EnterOutlines(TGridHouse& H) {
    BuildingModel& m = *H.M;
    const TPoint2D corners[] = {{0, 0}, {mm(H.Width()), 0}, {mm(H.Width()), mm(H.Depth())}, {0, mm(H.Depth())}};
    for (Byte level = 1; level <= 3; ++level) {
        TPerimeterRec p{};
        p.ID = m.Perimeters.Count() + 1;
        p.RegionKind = kRegionPerimeter;
        p.Floor = level;
        p.PointCount = 4;
        for (size_t i = 0; i <= 4; ++i) p.Outline.set(i, corners[i % 4]);
        m.Perimeters.Append(p);
    }
}

// 外周[自動割付] on the first storey shown, its rooms on the plan, the
// question answered OK; the outline it enters is taken away after each run.
void BM_OutlineAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    BuildingModel& m = *h.House.M;
    for (int32_t i = 1; i <= m.Rooms.Count(); ++i)
        if (m.Rooms[i].Floor == 1) m.Rooms[i].Flags = m.Rooms[i].Flags | kFlagDisplayed;
    const TCommandAnswers answers;
    const int32_t perimeters = m.Perimeters.Count();
    for (auto _ : State) {
        if (!AutoPlaceOutline(1)) State.SkipWithError("the command placed nothing");
        State.PauseTiming();
        m.Perimeters.SetCount(perimeters);
        State.ResumeTiming();
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["rooms"] = m.Rooms.Count();
}
BENCHMARK(BM_OutlineAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 立面図[全生成]: the framing's section marks on every grid line, made
// afresh in each run as the command does after its question is answered
// はい (the marks taken away beforehand).
void BM_SectionMarksAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    TList_TDanmen& marks = *h.House.M->CoreLists.Danmen;
    int count = 0;
    for (auto _ : State) {
        State.PauseTiming();
        marks.Clear();
        State.ResumeTiming();
        if (!AutoSectionMarks(Model(), cSectionFraming)) State.SkipWithError("the command placed nothing");
        count = marks.Count();
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["marks"] = count;
}
BENCHMARK(BM_SectionMarksAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// NC出力 through its command, as the menu runs it: every machined member of
// the house into the project's NC folder, the progress window on screen and
// the end message answered OK.
void BM_NcOutputCommand(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    ResetGridHouseJoints(h);
    SetOpenProjectDirForTest(h.Folder.Path());
    // The owner's name, which names the files.
    TBuilder owner;
    owner.Load(h.Folder.Path());
    owner.SetItem(0, "GRID");
    owner.Save(h.Folder.Path());
    const TCommandAnswers answers;
    for (auto _ : State) RunNcOutputCommand(Model());
    if (answers.LastMessage().type == mtError) State.SkipWithError(answers.LastMessage().text.c_str());
    State.counters["members"] = h.House.StructuralMembers();
}
BENCHMARK(BM_NcOutputCommand)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 集計 as its command runs the take-off: the stock dialog answered OK with
// the hardware, the progress window on screen, sorting, cutting, the stock
// and hardware take-offs and the data file saved.
void BM_TallyCommand(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    ResetGridHouseJoints(h);
    SetOpenProjectDirForTest(h.Folder.Path());
    PrepareGridHouseTally(h.House);
    const std::unique_ptr<TProgressWindow> progress = NewCommandProgressWindow();
    for (auto _ : State)
        RunTally(Model(), [](bool& WithHardware) { return WithHardware = true; }, *progress);
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["lines"] = gPreDataList->Count();
    FreeTallyLists();
}
BENCHMARK(BM_TallyCommand)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// Both reports as the report window composes every page of them right
// after the calculation (the allowable-stress report after its route, the
// wall report after the wall quantity), timed once a round.
void BM_AllowableReportOpen(benchmark::State& State) {
    TimeReportOpen(State, SizeOf(State).X, SizeOf(State).Y, cCalcKindAllowable, 1);
}
BENCHMARK(BM_AllowableReportOpen)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_WallReportOpen(benchmark::State& State) {
    TimeReportOpen(State, SizeOf(State).X, SizeOf(State).Y, cCalcKindWall, 2);
}
BENCHMARK(BM_WallReportOpen)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->Iterations(1);

// 基礎[自動] under every sill, its page answered with a foundation of 150 mm:
// every strip foundation replaced by those the sills make, each grid line's
// sills folded into one.
void BM_StripFoundationsAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    LaySills(h.House);
    TScriptedPanel panel;
    Integer placed = 0;
    for (auto _ : State) {
        State.PauseTiming();
        panel.QueueEdit<TStripFoundationValues>([](TStripFoundationValues& V) { V.Thickness = mm(150); });
        State.ResumeTiming();
        if (!AutoPlaceStripFoundations(panel, TPanelCall{}, placed)) State.SkipWithError("the page was cancelled");
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["sills"] = h.House.M->Sills.Count();
    State.counters["foundations"] = placed;
}
BENCHMARK(BM_StripFoundationsAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 梁[自動] on the 2F cleared of its beams before each run, its page answered
// with the values it shows. By its rule it asks every pair of the columns
// that reach the storey, so its growth is judged by those pairs, not by the
// members. It runs to 40,276 members (10.3 million pairs); at 79,575 (39.8
// million) the room it keeps for their candidates alone is 3 GB.
void BM_BeamsAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    BuildingModel& m = *h.House.M;
    TScriptedPanel panel;
    Integer placed = 0;
    TAutoBeamTally tally;
    State.counters["members"] = h.House.StructuralMembers();
    for (auto _ : State) {
        State.PauseTiming();
        m.Beams.Pack([&m](int32_t I) { return m.Beams[I].Floor != 2; });
        panel.QueueEdit<TBeamInputValues>([](TBeamInputValues&) {});
        State.ResumeTiming();
        if (!AutoPlaceBeams(panel, TPanelCall{}, 2, placed, &tally)) State.SkipWithError("the page was cancelled");
    }
    const double q = tally.Columns;
    State.counters["columns"] = q;
    State.counters["pairs"] = q * (q - 1) / 2;
    State.counters["accepted"] = tally.Accepted;
    State.counters["candidates"] = tally.Candidates;
    State.counters["beams"] = placed;
}
BENCHMARK(BM_BeamsAuto)->DenseRange(0, cLargest)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// A big house roofed as a designer enters one: a hip roof over each block
// of 8 x 10 bays (14.56 x 18.2 m), 8 roofs at 5,281 members, 28 at 20,641
// and 60 at 40,276. The girder lines' numbers (10 to 255) hold no more, so
// the roof benchmarks stop there.
constexpr TBays cRoofBlock{8, 10};

TRoofSection RoofSection(double W, double H) {
    TRoofSection s;
    s.Width = mm(W);
    s.Height = mm(H);
    return s;
}

// A roof placement run after run, its page queued before each; what it
// places is taken away after each run.
template <class Page, class Place>
void TimeRoofPlacement(benchmark::State& State, BuildingModel& M, Page&& QueuePage, Place&& Placed) {
    const int32_t before = M.Rosu.Count();
    for (auto _ : State) {
        State.PauseTiming();
        QueuePage();
        State.ResumeTiming();
        if (!Placed()) {
            State.SkipWithError("the command placed nothing");
            break;
        }
        State.PauseTiming();
        State.counters["placed"] = M.Rosu.Count() - before;
        M.Rosu.SetCount(before);
        State.ResumeTiming();
    }
}

// 棟木[自動] (17) or 隅木[自動] (19) on the roof level, its page answered
// with a 105 x 105 ridge or a 105 x 120 hip carried to the eaves.
void RoofMembersAuto(benchmark::State& State, uint8_t Kind) {
    TScaleHouse h(SizeOf(State), cRoofBlock);
    BuildingModel& m = *h.House.M;
    TScriptedRoofPanel panel;
    TimeRoofPlacement(
        State, m,
        [&] {
            if (Kind == 17) {
                TRidgeInputValues ridge;
                ridge.Section = RoofSection(105, 105);
                panel.Queue(ridge);
            } else {
                TRoofAutoMemberValues hip;
                hip.Section = RoofSection(105, 120);
                hip.EndFlag = 1;
                panel.Queue(hip);
            }
        },
        [&] {
            bool confirmed = false;
            return AutoPlaceRidgeHipValley(m, panel, TPanelCall{}, Kind, 3, confirmed);
        });
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["roof faces"] = h.House.RoofFaces();
}
void BM_RidgesAuto(benchmark::State& State) { RoofMembersAuto(State, 17); }
BENCHMARK(BM_RidgesAuto)->DenseRange(0, cLargest)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));
void BM_HipsAuto(benchmark::State& State) { RoofMembersAuto(State, 19); }
BENCHMARK(BM_HipsAuto)->DenseRange(0, cLargest)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 谷木[自動] on the roof level of the house roofed by L-shaped hip roofs,
// two over each block of 16 x 20 bays (4 roofs at 5,281 members, 16 at
// 20,641 and 30 at 40,276, a valley in each), its page answered with a
// 105 x 150 valley stopped at the girder lines (桁で止める).
constexpr TBays cValleyBlock{16, 20};

TRoofAutoMemberValues ValleyPage() {
    TRoofAutoMemberValues valley;
    valley.Section = RoofSection(105, 150);
    valley.EndFlag = 1;
    return valley;
}

void BM_ValleysAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State), cValleyBlock, true);
    BuildingModel& m = *h.House.M;
    TScriptedRoofPanel panel;
    TimeRoofPlacement(
        State, m, [&] { panel.Queue(ValleyPage()); },
        [&] {
            bool confirmed = false;
            return AutoPlaceRidgeHipValley(m, panel, TPanelCall{}, 20, 3, confirmed);
        });
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["roof faces"] = h.House.RoofFaces();
}
BENCHMARK(BM_ValleysAuto)->DenseRange(0, cLargest)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 転止[自動] along the ridges 棟木[自動] placed, the page asking for 90 x 90
// 転止 500 mm long along the ridges of both directions.
void BM_KoroAuto(benchmark::State& State) {
    TScaleHouse h(SizeOf(State), cRoofBlock);
    BuildingModel& m = *h.House.M;
    TScriptedRoofPanel panel;
    TRidgeInputValues ridge;
    ridge.Section = RoofSection(105, 105);
    panel.Queue(ridge);
    bool confirmed = false;
    if (!AutoPlaceRidgeHipValley(m, panel, TPanelCall{}, 17, 3, confirmed)) {
        State.SkipWithError("no ridge was placed");
        return;
    }
    TimeRoofPlacement(
        State, m,
        [&] {
            TKoroAutValues koro;
            koro.Section = RoofSection(90, 90);
            koro.Vertical = koro.Horizontal = 1;
            koro.VerticalLength = koro.HorizontalLength = 500;
            panel.Queue(koro);
        },
        [&] { return AutoPlaceKoro(m, panel, TPanelCall{}, 3, confirmed); });
    State.counters["members"] = h.House.StructuralMembers();
}
BENCHMARK(BM_KoroAuto)->DenseRange(0, cLargest)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// 柱段[自動] on a house with its 外周 whose members have no sides yet: a new
// house for every run, as the command fills only the sides not decided.
void BM_ColumnSidesAuto(benchmark::State& State) {
    int32_t members = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto h = std::make_unique<TScaleHouse>(SizeOf(State));
        EnterOutlines(h->House);
        members = h->House.StructuralMembers();
        State.ResumeTiming();
        benchmark::DoNotOptimize(ModelJointRules().SetColumnSideCodes(Model(), 1));
        State.PauseTiming();
        h.reset();
        State.ResumeTiming();
    }
    State.counters["members"] = members;
}
BENCHMARK(BM_ColumnSidesAuto)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// エラーチェック's 全検索 over the house on its sills.
void BM_ErrorCheckFullSearch(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    LaySills(h.House);
    SetOpenProjectDirForTest(h.Folder.Path());
    TQuietSearchProgress progress;
    TStringList errors;
    for (auto _ : State) {
        errors.Clear();
        RunErrorSearch(Model(), 1, errors, progress);
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["errors"] = errors.Count();
}
BENCHMARK(BM_ErrorCheckFullSearch)->DenseRange(0, cHuge)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(0.5));

// Picks: columns, beams and joists displayed, 10,000 points over the house.
constexpr int cPicks = 10000;
constexpr double cPickDist = 15000;
const std::vector<Byte> cPickKinds = {kKindColumn, kKindBeam, kKindJoist};

void ShowPickedKinds(TGridHouse& H) {
    for (int32_t i = 1; i <= H.M->Columns.Count(); ++i) H.M->Columns[i].Flags = H.M->Columns[i].Flags | kFlagDisplayed;
    for (int32_t i = 1; i <= H.M->Beams.Count(); ++i) H.M->Beams[i].Flags = H.M->Beams[i].Flags | kFlagDisplayed;
    for (int32_t i = 1; i <= H.M->Joists.Count(); ++i) H.M->Joists[i].Flags = H.M->Joists[i].Flags | kFlagDisplayed;
}

std::vector<TPoint2D> PickPoints(const TGridHouse& H) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, mm(H.Width())), y(0, mm(H.Depth()));
    std::vector<TPoint2D> pts(cPicks);
    for (auto& p : pts) p = {x(rng), y(rng)};
    return pts;
}

void BM_PickNearest(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    ShowPickedKinds(h.House);
    const auto pts = PickPoints(h.House);
    Integer hits = 0;
    for (auto _ : State) {
        hits = 0;
        for (const auto& p : pts) {
            Byte side = 0;
            hits += PickElementAt(Model(), true, true, p, cPickDist, cPickKinds, side, nullptr, nullptr, false) != 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    State.SetItemsProcessed(State.iterations() * cPicks);
    State.counters["hits"] = hits;
}
BENCHMARK(BM_PickNearest)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The yardstick: a uniform grid of bay-sized cells over the members' plan
// lines (a column is a line of no length), the nearest line within the
// distance among the cell's entries.
class TGridYardstick {
public:
    explicit TGridYardstick(TGridHouse& H)
        : fCell(mm(TGridHouse::cBay)),
          fNx(static_cast<int>(H.Width() / TGridHouse::cBay) + 2),
          fNy(static_cast<int>(H.Depth() / TGridHouse::cBay) + 2),
          fCells(static_cast<size_t>(fNx * fNy)) {
        for (int32_t i = 1; i <= H.M->Columns.Count(); ++i) Add({H.M->Columns[i].Pos, H.M->Columns[i].Pos});
        for (int32_t i = 1; i <= H.M->Beams.Count(); ++i) Add(H.M->Beams[i].Line);
        for (int32_t i = 1; i <= H.M->Joists.Count(); ++i) Add(H.M->Joists[i].Line);
    }
    int Nearest(const TPoint2D& P, double Dist) const {
        const int cx = Clamp(P.X, fNx), cy = Clamp(P.Y, fNy);
        int best = -1;
        double bestD = Dist;
        for (int k : fCells[static_cast<size_t>(cy * fNx + cx)]) {
            const double d = Distance(P, fLines[static_cast<size_t>(k)]);
            if (d <= bestD) bestD = d, best = k;
        }
        return best;
    }

private:
    int Clamp(double V, int N) const { return std::clamp(static_cast<int>(std::floor(V / fCell)), 0, N - 1); }
    // By value: the records are packed, their lines not aligned for a reference.
    void Add(TSegment2D L) {
        const int k = static_cast<int>(fLines.size());
        fLines.push_back(L);
        const int x1 = Clamp(std::min(L.P1.X, L.P2.X) - cPickDist, fNx), x2 = Clamp(std::max(L.P1.X, L.P2.X) + cPickDist, fNx);
        const int y1 = Clamp(std::min(L.P1.Y, L.P2.Y) - cPickDist, fNy), y2 = Clamp(std::max(L.P1.Y, L.P2.Y) + cPickDist, fNy);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) fCells[static_cast<size_t>(y * fNx + x)].push_back(k);
    }
    static double Distance(const TPoint2D& P, const TSegment2D& L) {
        const double dx = L.P2.X - L.P1.X, dy = L.P2.Y - L.P1.Y, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((P.X - L.P1.X) * dx + (P.Y - L.P1.Y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(P.X - (L.P1.X + t * dx), P.Y - (L.P1.Y + t * dy));
    }

    double fCell;
    int fNx, fNy;
    std::vector<TSegment2D> fLines;
    std::vector<std::vector<int>> fCells;
};

void BM_PickGridYardstick(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    const TGridYardstick grid(h.House);
    const auto pts = PickPoints(h.House);
    Integer hits = 0;
    for (auto _ : State) {
        hits = 0;
        for (const auto& p : pts) hits += grid.Nearest(p, cPickDist) >= 0;
        benchmark::DoNotOptimize(hits);
    }
    State.SetItemsProcessed(State.iterations() * cPicks);
    State.counters["hits"] = hits;
}
BENCHMARK(BM_PickGridYardstick)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The yardstick of the whole-house commands: one plain pass over the same
// member records (columns, beams, walls and joists), each record read and a
// coordinate summed, so a command's growth can be told from the memory's.
void BM_PlainPassOverMembers(benchmark::State& State) {
    TScaleHouse h(SizeOf(State));
    BuildingModel& m = *h.House.M;
    double sum = 0;
    for (auto _ : State) {
        sum = 0;
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) sum += m.Columns[i].Pos.X;
        for (int32_t i = 1; i <= m.Beams.Count(); ++i) sum += m.Beams[i].Line.P1.X;
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) sum += m.Walls[i].P1.X;
        for (int32_t i = 1; i <= m.Joists.Count(); ++i) sum += m.Joists[i].Line.P1.X;
        benchmark::DoNotOptimize(sum);
    }
    State.counters["members"] = h.House.StructuralMembers();
    State.counters["records"] = m.Columns.Count() + m.Beams.Count() + m.Walls.Count() + m.Joists.Count();
}
BENCHMARK(BM_PlainPassOverMembers)->DenseRange(0, cHuge)->Unit(benchmark::kMicrosecond);

constexpr double cMaxK = 1.1;
constexpr double cMaxWallMs = 500;
constexpr double cMaxAllowableK = 1.05;
constexpr double cMaxAllowableMs = 7700;
constexpr double cMaxAllowableLargestMs = 9000;
constexpr double cMaxHagoitaLargestMs = 1000;
// The growth check CI runs, from 5,281 to 40,276 members (7.6 times as
// many): a square term of 8 % of the time at 5,281 members brings k up to
// this, the noise of a shared machine stays well below it.
constexpr double cGrowthLimit = 1.2;
constexpr int cGrowthRounds = 3, cGrowthRetries = 4;

// The growth exponent of a run from size From to size To (time ratio over
// member ratio, in logarithms); false when either did not run.
bool GrowthExponent(const TCpuTimesReporter& R, const std::string& Name, int From, int To, double& K) {
    double a = 0, b = 0;
    if (!R.Ms(Name + "/" + std::to_string(From), a) || !R.Ms(Name + "/" + std::to_string(To), b) || a <= 0 || b <= 0)
        return false;
    K = std::log(b / a) / std::log(cMembers[To] / cMembers[From]);
    return true;
}

// The whole-house commands. The growth check runs each at 5,281, 20,641 and
// 40,276 members: the growth exponents of both intervals and from the first
// size to the last, false when that one passes the limit or a run is
// missing. A step between the two larger sizes shows in it, where one
// interval alone may not.
const char* const cGrowthRuns[][2] = {
    {"BM_WallQuantityCalculation", "wall quantity"},
    {"BM_AllowableStressCalculation", "allowable stress"},
    {"BM_JointResetFirst", "joint re-set, first"},
    {"BM_JointReset", "joint re-set, later"},
    {"BM_MachiningEveryMember", "machining"},
    {"BM_TallyTakeOff", "tally"},
    {"BM_TallyCommand", "tally, command"},
    {"BM_HagoitaBoltsAuto", "hagoita bolts, auto"},
    {"BM_AnchorBoltsAuto", "anchor bolts, auto"},
    {"BM_ErrorCheckFullSearch", "error check, full"},
    {"BM_StripFoundationsAuto", "foundations, auto"},
    {"BM_ColumnSidesAuto", "column sides, auto"},
    {"BM_LayoutNumbersAuto", "layout numbers, auto"},
    {"BM_OutlineAuto", "outline, auto"},
    {"BM_SectionMarksAuto", "section marks, auto"},
    {"BM_NcOutputCommand", "NC output, command"},
    {"BM_AllowableReportOpen", "allowable report"},
    {"BM_WallReportOpen", "wall report"},
    {"BM_RidgesAuto", "ridges, auto"},
    {"BM_HipsAuto", "hips, auto"},
    {"BM_ValleysAuto", "valleys, auto"},
    {"BM_KoroAuto", "rafter stops, auto"},
};

// The whole-house commands whose rule asks every pair of some members: the
// growth check judges each by its time over its pairs (the counter
// "pairs"), with the same limit, at 5,281 and 20,641 members only: at
// 40,276 梁[自動] takes over 20 s a run.
const char* const cPairGrowthRuns[][2] = {
    {"BM_BeamsAuto", "beams, auto"},
};
constexpr int cPairGrowthLargest = 3;

// The growth exponent of a run from size From to size To over its pairs.
bool PairGrowthExponent(const TCpuTimesReporter& R, const std::string& Name, int From, int To, double& K) {
    double a = 0, b = 0, pa = 0, pb = 0;
    const std::string from = Name + "/" + std::to_string(From), to = Name + "/" + std::to_string(To);
    if (!R.Ms(from, a) || !R.Ms(to, b) || !R.Counter(from, "pairs", pa) || !R.Counter(to, "pairs", pb) || a <= 0 ||
        b <= 0 || pa <= 0 || pb <= pa)
        return false;
    K = std::log(b / a) / std::log(pb / pa);
    return true;
}

// --- The targets, reported after the runs. ---

// The growth exponent between 5,281 and 20,641 members and from 5,281 to
// 40,276 and, for the wall quantity and the allowable stress, the times at
// the larger sizes, each against its target.
void ReportTargets(const TCpuTimesReporter& R) {
    struct TTarget {
        const char* Name;
        const char* Caption;
        bool Timed;  // also the time at 20,641 members
    };
    const TTarget targets[] = {
        {"BM_WallQuantityCalculation", "wall quantity", true},
        {"BM_JointResetFirst", "joint re-set, first", false},
        {"BM_JointReset", "joint re-set, later", false},
        {"BM_MachiningEveryMember", "machining", false},
        {"BM_TallyTakeOff", "tally", false},
    };
    const auto met = [](bool Met) { return Met ? "met" : "MISSED"; };
    std::fflush(stdout);
    std::fprintf(stderr, "\nTargets (CPU time; k = growth exponent from 5,281 members, at most %.1f):\n", cMaxK);
    for (const TTarget& t : targets) {
        double k = 0, k4 = 0, b = 0;
        if (!GrowthExponent(R, t.Name, 2, 3, k)) continue;
        std::fprintf(stderr, "  %-22s k %.2f %s to 20,641", t.Caption, k, met(k <= cMaxK));
        if (GrowthExponent(R, t.Name, 2, cLargest, k4))
            std::fprintf(stderr, ", k %.2f %s to 40,276", k4, met(k4 <= cMaxK));
        if (t.Timed && R.Ms(std::string(t.Name) + "/3", b))
            std::fprintf(stderr, "; %.0f ms at 20,641, under %.0f ms %s", b, cMaxWallMs, met(b < cMaxWallMs));
        std::fprintf(stderr, "\n");
    }
    double k = 0, k4 = 0, b = 0, c = 0;
    if (GrowthExponent(R, "BM_AllowableStressCalculation", 2, 3, k) && R.Ms("BM_AllowableStressCalculation/3", b)) {
        std::fprintf(stderr, "  %-22s k %.2f, at most %.2f %s to 20,641; %.0f ms there, under %.0f ms %s\n",
                     "allowable stress", k, cMaxAllowableK, met(k <= cMaxAllowableK), b, cMaxAllowableMs,
                     met(b < cMaxAllowableMs));
    }
    if (GrowthExponent(R, "BM_AllowableStressCalculation", 2, cLargest, k4) &&
        R.Ms("BM_AllowableStressCalculation/" + std::to_string(cLargest), c)) {
        std::fprintf(stderr, "  %-22s k %.2f, at most %.2f %s to 40,276; %.0f ms there, under %.0f ms %s\n",
                     "allowable stress", k4, cMaxK, met(k4 <= cMaxK), c, cMaxAllowableLargestMs,
                     met(c < cMaxAllowableLargestMs));
    }
    if (R.Ms("BM_HagoitaBoltsAuto/" + std::to_string(cLargest), c))
        std::fprintf(stderr, "  %-22s %.0f ms at 40,276, under %.0f ms %s\n", "hagoita bolts", c, cMaxHagoitaLargestMs,
                     met(c < cMaxHagoitaLargestMs));
    // Every whole-house command from 40,276 to 79,575 members, beside the
    // plain pass over the members.
    std::fprintf(stderr, "  from 40,276 to 79,575 members, k at most %.2f:\n", cMaxAllowableK);
    for (const auto& r : cGrowthRuns) {
        double kh = 0;
        if (GrowthExponent(R, r[0], cLargest, cHuge, kh))
            std::fprintf(stderr, "    %-20s k %.2f %s\n", r[1], kh, met(kh <= cMaxAllowableK));
    }
    if (GrowthExponent(R, "BM_PlainPassOverMembers", cLargest, cHuge, k))
        std::fprintf(stderr, "    %-20s k %.2f\n", "plain pass", k);
    for (const auto& r : cPairGrowthRuns) {
        double a = 0, b = 0, kp = 0;
        if (!PairGrowthExponent(R, r[0], 2, cLargest, kp) || !R.Ms(std::string(r[0]) + "/2", a) ||
            !R.Ms(std::string(r[0]) + "/" + std::to_string(cLargest), b))
            continue;
        std::fprintf(stderr, "  %-22s k %.2f over its column pairs (not members) from 5,281 to 40,276 members, at most "
                             "%.1f %s; %.0f ms -> %.0f ms\n",
                     r[1], kp, cGrowthLimit, met(kp <= cGrowthLimit), a, b);
    }
    // The wall quantity over a member ratio of 8 (8.02 as built), bare and
    // furnished, with the time at 20,641 members.
    for (const TTarget& t : {TTarget{"BM_WallQuantityScale", "wall quantity", true},
                             TTarget{"BM_WallQuantityFurnished", "furnished", true}}) {
        double a = 0, b = 0, c = 0;
        if (!R.Ms(std::string(t.Name) + "/0", a) || !R.Ms(std::string(t.Name) + "/3", b)) continue;
        const double k = std::log(b / a) / std::log(8.0);
        std::fprintf(stderr, "  %-22s k %.2f %s from 5,024 to 40,276 members", t.Caption, k, met(k <= cMaxK));
        if (R.Ms(std::string(t.Name) + "/2", c))
            std::fprintf(stderr, "; %.0f ms at 20,641, under %.0f ms %s", c, cMaxWallMs, met(c < cMaxWallMs));
        std::fprintf(stderr, "\n");
    }
}

// The whole-house commands that ran at both of the largest sizes and took
// under cSmallMs at the second: their rounds again at those sizes, one
// command after another, both sizes of each in turn.
constexpr double cSmallMs = 100;
constexpr int cTopRounds = 4;

std::string SmallTopFilter(const TCpuTimesReporter& R) {
    std::string names;
    for (const auto& r : cGrowthRuns) {
        double a = 0, b = 0;
        if (R.Ms(std::string(r[0]) + "/" + std::to_string(cLargest), a) &&
            R.Ms(std::string(r[0]) + "/" + std::to_string(cHuge), b) && b < cSmallMs)
            names += std::string(names.empty() ? "" : "|") + r[0];
    }
    if (names.empty()) return "";
    return "^(" + names + ")/[" + std::to_string(cLargest) + std::to_string(cHuge) + "](/|$)";
}

// --- The growth check. ---

std::string GrowthFilter() {
    std::string names;
    for (const auto& r : cGrowthRuns) names += std::string(names.empty() ? "" : "|") + r[0];
    std::string pairs;
    for (const auto& r : cPairGrowthRuns) pairs += std::string(pairs.empty() ? "" : "|") + r[0];
    return "--benchmark_filter=^(" + names + ")/[234](/|$)|^(" + pairs + ")/[2" +
           std::to_string(cPairGrowthLargest) + "](/|$)";
}

bool CheckGrowth(const TCpuTimesReporter& R) {
    std::fflush(stdout);
    std::fprintf(stderr,
                 "\nGrowth from %.0f to %.0f to %.0f members (CPU time; k = growth exponent of each interval, "
                 "and from the first to the last, at most %.1f):\n",
                 cMembers[2], cMembers[3], cMembers[cLargest], cGrowthLimit);
    bool ok = true;
    for (const auto& r : cGrowthRuns) {
        double a = 0, b = 0, c = 0, k1 = 0, k2 = 0, k = 0;
        if (!R.Ms(std::string(r[0]) + "/2", a) || !R.Ms(std::string(r[0]) + "/3", b) ||
            !R.Ms(std::string(r[0]) + "/" + std::to_string(cLargest), c) || !GrowthExponent(R, r[0], 2, 3, k1) ||
            !GrowthExponent(R, r[0], 3, cLargest, k2) || !GrowthExponent(R, r[0], 2, cLargest, k)) {
            std::fprintf(stderr, "  %-22s did not run\n", r[1]);
            ok = false;
            continue;
        }
        const bool met = k <= cGrowthLimit;
        std::fprintf(stderr, "  %-22s %9.1f ms -> %9.1f ms -> %9.1f ms  k %.2f, %.2f; %.2f %s\n", r[1], a, b, c, k1,
                     k2, k, met ? "ok" : "TOO STEEP");
        ok = ok && met;
    }
    for (const auto& r : cPairGrowthRuns) {
        const std::string last = std::string(r[0]) + "/" + std::to_string(cPairGrowthLargest);
        double a = 0, b = 0, pa = 0, pb = 0, k = 0;
        if (!R.Ms(std::string(r[0]) + "/2", a) || !R.Ms(last, b) || !R.Counter(std::string(r[0]) + "/2", "pairs", pa) ||
            !R.Counter(last, "pairs", pb) || !PairGrowthExponent(R, r[0], 2, cPairGrowthLargest, k)) {
            std::fprintf(stderr, "  %-22s did not run\n", r[1]);
            ok = false;
            continue;
        }
        const bool met = k <= cGrowthLimit;
        std::fprintf(stderr,
                     "  %-22s %9.1f ms -> %9.1f ms                 k %.2f %s  (k over its column pairs, %.0f -> %.0f, "
                     "not over members: its rule pairs every two columns; run to %.0f members only)\n",
                     r[1], a, b, k, met ? "ok" : "TOO STEEP", pa, pb, cMembers[cPairGrowthLargest]);
        ok = ok && met;
    }
    return ok;
}

// --- The result files of the 14 x 10 house. ---

// A run that stops leaves what it had made up to there.
bool WriteKeisan(const std::string& Out, TBays Size, uint8_t Kind, const char* Name, bool Furnished = false) {
    TScaleHouse h(Size);
    if (Furnished) Furnish(h.House);
    const bool ok = Calculate(h, Kind);
    h.House.Root.SetCalcDate(0);
    WriteResultFile(Out + "/" + Name, h.House.Root.SaveToBytes());
    return ok;
}

template <class Table>
std::string TableBytes(const Table& T) {
    std::string bytes;
    for (int32_t i = 1; i <= T.Count(); ++i) {
        const auto r = T[i];
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

// Joint re-set, NC output of kind 2 over every machined member, the tally
// CSV, the picks and the automatic commands' results.
void WriteMemberResults(const std::string& Out, TBays Size) {
    TScaleHouse h(Size);
    ResetGridHouseJoints(h);
    WriteResultFile(Out + "/joints.bin", TableBytes(h.House.M->Kana));
    SetOpenProjectDirForTest(h.Folder.Path());
    // From 20,641 members on a record code passes the NC files' four digits:
    // the refusal is the result there, and the tally and picks still follow.
    try {
        WriteNcResults(Model(), Out);
    } catch (const ENcFieldValue& E) {
        std::filesystem::create_directories(Out + "/nc");
        WriteResultFile(Out + "/nc/refused.txt", E.what());
    }
    PrepareGridHouseTally(h.House);
    WriteTallyResult(Model(), Out);
    WriteTallyCommandResult(Model(), Out);
    FreeTallyLists();

    ShowPickedKinds(h.House);
    std::string picks;
    for (const auto& p : PickPoints(h.House)) {
        Byte side = 0;
        picks += std::to_string(
                     PickElementAt(Model(), true, true, p, cPickDist, cPickKinds, side, nullptr, nullptr, false)) +
                 " " + std::to_string(side) + "\n";
    }
    WriteResultFile(Out + "/picks.txt", picks);

    // The automatic commands: the joint bolts, then on the sills laid the
    // anchor bolts and the full error search.
    {
        const TCommandAnswers answers;
        AutoPlaceJointBolts(false);
        WriteResultFile(Out + "/bolts.bin", TableBytes(h.House.M->ShikuEnds));
        LaySills(h.House);
        AutoPlaceAnchorBolts(Model());
        WriteResultFile(Out + "/anchors.bin", TableBytes(h.House.M->AnkBolts));
    }
    TStringList side, columns;
    BuildSideLists(Model(), side, columns);
    std::string sides;
    for (const TStringList* l : {&side, &columns})
        for (int i = 0; i < l->Count(); ++i) sides += std::to_string(l->Objects(i)) + " " + (*l)[i] + "\n";
    WriteResultFile(Out + "/sides.txt", sides);
    TQuietSearchProgress progress;
    TStringList errors;
    RunErrorSearch(Model(), 1, errors, progress);
    WriteResultFile(Out + "/errors.txt", errors.Text());

    // 割付番号[自動] last, as it renames the members the files above name.
    NumberEveryKind();
    std::string names;
    const auto list = [&names](const auto& T) {
        for (int32_t i = 1; i <= T.Count(); ++i) names += T[i].Name.str() + "\n";
        names += "\n";
    };
    list(h.House.M->Columns), list(h.House.M->Beams), list(h.House.M->Sills), list(h.House.M->Joists);
    list(h.House.M->Tuka), list(h.House.M->Rosu), list(h.House.M->RoofFaces), list(h.House.M->Floors);
    WriteResultFile(Out + "/numbers.txt", names);

    // 基礎[自動] under the sills, every third column standing 100 mm below
    // the sill so that the foundations run on to it; on the houses up to
    // 1,381 members 梁[自動] as well, on the 2F cleared of its beams.
    BuildingModel& m = *h.House.M;
    for (int32_t i = 1; i <= m.Columns.Count(); i += 3) {
        TColmRec c = m.Columns[i];
        c.Z1 = -mm(100);
        m.Columns[i] = c;
    }
    TScriptedPanel panel;
    Integer placed = 0;
    panel.QueueEdit<TStripFoundationValues>([](TStripFoundationValues& V) { V.Thickness = mm(150); });
    AutoPlaceStripFoundations(panel, TPanelCall{}, placed);
    WriteResultFile(Out + "/foundations.bin", TableBytes(m.NunoKiso));
    if (h.House.StructuralMembers() <= 1381) {
        m.Beams.Pack([&m](int32_t I) { return m.Beams[I].Floor != 2; });
        panel.QueueEdit<TBeamInputValues>([](TBeamInputValues&) {});
        TAutoBeamTally tally;
        AutoPlaceBeams(panel, TPanelCall{}, 2, placed, &tally);
        WriteResultFile(Out + "/beams.bin",
                        TableBytes(m.Beams) + AutoBeamReport(tally, placed, 2, m.Info.FloorCount));
    }
}

// The roof placements on the house roofed over blocks of 8 x 10 bays:
// 棟木[自動], 隅木[自動] to the eaves and 転止[自動] along the ridges, with
// their pages answered as the benchmarks answer them, the roof members after
// each, then the columns and struts whose heads they may have moved; and
// 谷木[自動] on the house roofed by L-shaped roofs.
void WriteRoofResults(const std::string& Out, TBays Size) {
    TScriptedRoofPanel panel;
    bool confirmed = false;
    {
        TScaleHouse h(Size, cRoofBlock);
        BuildingModel& m = *h.House.M;
        std::string bytes;
        TRidgeInputValues ridge;
        ridge.Section = RoofSection(105, 105);
        panel.Queue(ridge);
        AutoPlaceRidgeHipValley(m, panel, TPanelCall{}, 17, 3, confirmed);
        bytes += TableBytes(m.Rosu);
        TRoofAutoMemberValues hip;
        hip.Section = RoofSection(105, 120);
        hip.EndFlag = 1;
        panel.Queue(hip);
        AutoPlaceRidgeHipValley(m, panel, TPanelCall{}, 19, 3, confirmed);
        bytes += TableBytes(m.Rosu);
        TKoroAutValues koro;
        koro.Section = RoofSection(90, 90);
        koro.Vertical = koro.Horizontal = 1;
        koro.VerticalLength = koro.HorizontalLength = 500;
        panel.Queue(koro);
        AutoPlaceKoro(m, panel, TPanelCall{}, 3, confirmed);
        bytes += TableBytes(m.Rosu) + TableBytes(m.Columns) + TableBytes(m.Tuka);
        WriteResultFile(Out + "/roof_members.bin", bytes);
    }
    // 谷木[自動] on the house roofed by L-shaped roofs.
    TScaleHouse lHouse(Size, cValleyBlock, true);
    panel.Queue(ValleyPage());
    AutoPlaceRidgeHipValley(*lHouse.House.M, panel, TPanelCall{}, 20, 3, confirmed);
    WriteResultFile(Out + "/roof_valleys.bin", TableBytes(lHouse.House.M->Rosu));
}

}  // namespace

int main(int argc, char** argv) {
    DrawOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TGridHouseProgram program;
    InstallReports();
    std::string out;
    TBays size = cSizes[1];
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--results=", 10) == 0) out = argv[i] + 10;
        if (std::strncmp(argv[i], "--results-size=", 15) == 0) size = cSizes[std::clamp(std::atoi(argv[i] + 15), 0, cHuge)];
    }
    if (!out.empty()) {
        std::filesystem::create_directories(out);
        const bool ok = WriteKeisan(out, size, cCalcKindWall, "Keisan_wall.dat") &&
                        WriteKeisan(out, size, cCalcKindAllowable, "Keisan_allowable.dat") &&
                        WriteKeisan(out, size, cCalcKindWall, "Keisan_wall_furnished.dat", true);
        // The furnished house's allowable-stress run stops at the storeys'
        // eccentricities, its walls and their multipliers made.
        WriteKeisan(out, size, cCalcKindAllowable, "Keisan_allowable_furnished.dat", true);
        WriteMemberResults(out, size);
        if (size.X <= cSizes[cLargest].X) WriteRoofResults(out, size);
        return ok ? 0 : 1;
    }
    // --growth-check: only the whole-house commands at the three largest
    // sizes, failing when one grows faster than the limit.
    std::vector<char*> args(argv, argv + argc);
    const bool growth = std::any_of(args.begin(), args.end(), [](const char* A) { return std::strcmp(A, "--growth-check") == 0; });
    std::string filter = GrowthFilter();
    if (growth) {
        std::erase_if(args, [](const char* A) { return std::strcmp(A, "--growth-check") == 0; });
        args.push_back(filter.data());
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    TCpuTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool ok = true;
    if (growth) {
        // Rounds over every size, the least time of each kept: a burst of
        // another process on a shared machine slows one round, not all. A
        // growth past the limit is timed again before it fails.
        for (int round = 1; round < cGrowthRounds; ++round) benchmark::RunSpecifiedBenchmarks(&reporter);
        ok = CheckGrowth(reporter);
        for (int round = 0; !ok && round < cGrowthRetries; ++round) {
            benchmark::RunSpecifiedBenchmarks(&reporter);
            ok = CheckGrowth(reporter);
        }
    } else {
        const std::string small = SmallTopFilter(reporter);
        for (int round = 0; !small.empty() && round < cTopRounds; ++round)
            benchmark::RunSpecifiedBenchmarks(&reporter, small);
        ReportTargets(reporter);
    }
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
