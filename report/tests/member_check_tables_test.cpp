#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tags/member_check_quantities.h"
#include "report/composition/report_window_state.h"
#include "report/composition/tag_expansion.h"
#include "report/tables/report_work.h"
#include "report/template/table_builder.h"
#include "report/template/template_run.h"
#include "report/tests/checked_beam_fixture.h"
#include "report/tests/chapter_quantities_fixture.h"
#include "report/tests/report_axes_fixture.h"
#include "report/tests/shipped_table_layout.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace member_check_tables_test {

namespace {

class TFakeJointNames : public IModelJointNames {
public:
    std::string JointCodeName(int Code) const override {
        return Code >= 0 && Code <= 64 ? "仕口" + std::to_string(Code) : std::string();
    }
};

// A 2nd-storey floor beam along Y1 from X0 to X2 (2730 mm), 105 × 240, with
// three sections: 910 mm, 1820 mm (the governing span) and a 0 mm
// cantilever end whose supports coincide.
class MemberCheckTables : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 2;
        TBeamRec beam{};
        beam.Floor = 2;
        beam.BeamType = 0;
        beam.Width = 105, beam.Depth = 240;
        beam.Line = beam.Line2 = TSegment2D{{273000, 91000}, {0, 91000}};  // drawn toward -X
        fBeamAt = OfsAddress(kBaseBeam, fAxes.Model->Beams.Append(beam));
        fMain.SectionChecks.Add(MakeCheckedBeam(fBeamAt));
        // The member list row the member-number text comes from.
        fWork.Buzai.AddRow(fBeamAt, "梁（床梁）", "", {105, 240, 25200, 1008000, 120960000});
        fEnv.FlplBeamCheck = true;
        fEnv.HekSta_Ouryoku[0] = true;  // 梁 in the wall-quantity report only
        fEnv.HekSta_Kajyuu[34] = {22, 42, 2};
        fEnv.KyoSta_Kajyuu[34] = {22, 42, 1};
    }

    // The beam-end joint rows (kind 139) with the joints named as the fake names give them.
    void FillBeamEnds() {
        TFakeJointNames names;
        fAxes.Model->JointNames = &names;
        Fill(1, 139);
        fAxes.Model->JointNames = nullptr;
    }

    const TStatement_Work_Kajyuu& Fill(uint8_t Mode, int32_t Kind, int32_t P2 = -1, int32_t P3 = -1,
                                       const BuildingModel* Building = nullptr) {
        TReportFillContext c;
        c.Building = Building ? Building : &Model();
        c.KeisanMain = &fMain;
        c.Env = &fEnv;
        c.DataWork = &fProject;
        c.ReportMode = Mode;
        c.TableKind = Kind;
        c.TableParam1 = 2, c.TableParam2 = P2, c.TableParam3 = P3, c.TableParam4 = 3;
        FillReportTable(fWork, c);
        static const TStatement_Work_Kajyuu cNone{};
        return fWork.Kajyuu.Count() > 0 ? *fWork.Kajyuu.GetItem(0) : cNone;
    }

    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
    TReportAxes fAxes;
    TKeisanMain fMain;
    TKeisanEnv fEnv;
    TDataWorkFile fProject;
    TStatement_Work fWork;
    int32_t fBeamAt = 0;
};

TEST_F(MemberCheckTables, SummaryRowCarriesTheGoverningSpanAndStressesOfEachCase) {
    const TStatement_Work_Kajyuu& r = Fill(1, 134);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_EQ(r.Text(1), "1");
    EXPECT_EQ(r.Text(2), "床梁");
    // The 1820 mm span between supports, Ｌ／Ｄ 1820 / 240, failing the
    // beam-depth condition of a floor beam.
    EXPECT_DOUBLE_EQ(r.Value(3), 1820);
    EXPECT_DOUBLE_EQ(r.Value(4), 1820.0 / 240);
    EXPECT_EQ(r.Flag(1), 2);
    EXPECT_DOUBLE_EQ(r.Value(1), 105);
    EXPECT_DOUBLE_EQ(r.Value(2), 240);
    // Case 0: Q of section 2 (4100 beats |-3200|), M of section 2 (6.60's
    // 2.9e6 is no greater than 2.9e6), δ 4.3 of section 2.
    EXPECT_DOUBLE_EQ(r.Value(5), 0.24);
    EXPECT_DOUBLE_EQ(r.Value(6), 0.31);
    EXPECT_DOUBLE_EQ(r.Value(7), 6.58);
    EXPECT_DOUBLE_EQ(r.Value(8), 0.62);
    EXPECT_DOUBLE_EQ(r.Value(9), 4.3);
    EXPECT_EQ(r.Flag(2), 1);
    // Case 3: Q of section 1 with its sign dropped; δ of the cantilever end
    // (equal supports) is not shown.
    EXPECT_DOUBLE_EQ(r.Value(10), 0.31);
    EXPECT_DOUBLE_EQ(r.Value(11), 0.39);
    EXPECT_DOUBLE_EQ(r.Value(12), 7.71);
    EXPECT_DOUBLE_EQ(r.Value(14), 0);
    EXPECT_EQ(r.Flag(7), 0);
    // Outside a heavy-snow region no long-term snow values.
    for (int k = 15; k <= 19; ++k) EXPECT_EQ(r.Value(k), 0) << k;
    for (int k = 8; k <= 10; ++k) EXPECT_EQ(r.Flag(k), 0) << k;
    // The member runs in the positive sense.
    EXPECT_EQ(r.PosText1, "Y1通り");
    EXPECT_EQ(r.PosText2, "X0～X2");
}

// The table is filled from the building handed in, not from another
// document opened meanwhile (which has no such beam).
TEST_F(MemberCheckTables, FillsFromTheBuildingHandedInWhileAnotherIsOpen) {
    const BuildingModel& building = *fAxes.Model;
    TScopedModel open;
    ASSERT_NE(&Model(), &building);
    const TStatement_Work_Kajyuu& r = Fill(1, 134, -1, -1, &building);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_EQ(r.Text(1), "1");
    EXPECT_DOUBLE_EQ(r.Value(3), 1820);
    EXPECT_EQ(r.PosText1, "Y1通り");
    EXPECT_EQ(r.PosText2, "X0～X2");
}

// The chapter's quantities print the row the table fill left.
TEST_F(MemberCheckTables, TheChapterPrintsTheSummaryRowOfTheFilledTable) {
    InstallMemberCheckChapterQuantities();
    TReportWindowState state;
    state.Settings = std::make_unique<TKeisanEnv>();
    state.Settings->LoadFromIni("", "", "");  // the default unit settings
    state.Settings->FlplBeamCheck = true;
    state.Settings->HekSta_Ouryoku[0] = true;
    state.ProjectSettings = std::make_unique<TDataWorkFile>();
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &fMain;
    c.Env = state.Settings.get();
    c.DataWork = &fProject;
    c.ReportMode = cWallQuantityReport;
    c.TableKind = 134;
    c.TableParam1 = 2, c.TableParam2 = -1, c.TableParam3 = -1, c.TableParam4 = 3;
    FillReportTable(state.Work, c);
    ASSERT_EQ(state.Work.Kajyuu.Count(), 1);
    std::string text =
        "%横架材の曲げとたわみに対する検定_W，H% %＋応力図及び断面検定比図_最大L% %(曲げとたわみの検定)_H／L% "
        "%(曲げとたわみの検定)_(せん断)応力度1% %(曲げとたわみの検定)_(せん断)検定比1%";
    TStringList out;
    ExpandChapterQuantities(Model(), TestResults(), state, text, out, cWallQuantityReport, 15);
    SetChapterQuantityTable(cAllowableStressReport, 11, nullptr);
    SetChapterQuantityTable(cWallQuantityReport, 15, nullptr);
    ASSERT_EQ(out.Count(), 1);
    // 1820 / 240 = 7.58, not judged under the default settings.
    EXPECT_EQ(state.Work.Kajyuu.GetItem(0)->Flag(1), 0);
    EXPECT_EQ(out[0], "105.0×240.0 1820.0 (1／7.6) 0.240 (0.310)OK");
}

TEST_F(MemberCheckTables, HeavySnowAddsTheLongTermSnowCaseAndItsGroupSize) {
    fProject.Kouzou.HeavySnow = true;
    const TStatement_Work_Kajyuu& r = Fill(1, 134);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_DOUBLE_EQ(r.Value(15), 0.33);
    EXPECT_DOUBLE_EQ(r.Value(16), 1.02);
    EXPECT_DOUBLE_EQ(r.Value(17), 9.30);
    EXPECT_DOUBLE_EQ(r.Value(18), 1.07);
    EXPECT_DOUBLE_EQ(r.Value(19), 6.2);
    EXPECT_EQ(r.Flag(8), 2);
    EXPECT_EQ(r.Flag(9), 2);
    EXPECT_EQ(r.Flag(10), 1);
    // A member's rows stay in one group: six rows with the snow case, four without.
    EXPECT_EQ(TableGroupSize(134, true), 6);
    EXPECT_EQ(TableGroupSize(134, false), 4);
}

TEST_F(MemberCheckTables, EachReportFiltersByItsOwnMemberKinds) {
    Fill(1, 134);
    EXPECT_EQ(fWork.Kajyuu.Count(), 1);
    Fill(2, 134);  // 梁 is off in the allowable-stress report
    EXPECT_EQ(fWork.Kajyuu.Count(), 0);
}

TEST_F(MemberCheckTables, OneCaseOfTheDiagramMemberWithItsLossRatios) {
    const TStatement_Work_Kajyuu& r = Fill(1, 137, 0, 2);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_EQ(r.Text(1), "12.34,17.34,22.34");
    EXPECT_EQ(r.Text(2), "10.00,10.00,10.00");
    EXPECT_EQ(r.Text(3), "5.00,5.00,5.00");
    // Long-term snow: section 2 governs Q, M and δ; ratios as stored.
    EXPECT_DOUBLE_EQ(r.Value(1), 5600);
    EXPECT_DOUBLE_EQ(r.Value(4), 0.33);
    EXPECT_DOUBLE_EQ(r.Value(9), 1.02);
    EXPECT_EQ(r.Flag(1), 2);
    EXPECT_DOUBLE_EQ(r.Value(2), 4100);  // N･m
    EXPECT_DOUBLE_EQ(r.Value(5), 9.30);
    EXPECT_DOUBLE_EQ(r.Value(10), 1.07);
    EXPECT_EQ(r.Flag(2), 2);
    EXPECT_DOUBLE_EQ(r.Value(3), 6.2);
    EXPECT_DOUBLE_EQ(r.Value(11), 0.68);
    EXPECT_EQ(r.Flag(3), 1);
    EXPECT_DOUBLE_EQ(r.Value(8), 0);  // creep factor 0: no limit
    EXPECT_DOUBLE_EQ(r.Value(6), 2.8);
    EXPECT_DOUBLE_EQ(r.Value(7), 12);
    // The zero-length cantilever end is a span the diagram cannot show.
    EXPECT_EQ(r.Flag(5), 0);

    // Case 0 has a creep factor 2: the limit 9.1 / 2; the allowable-stress
    // report formats with its own decimals.
    const TStatement_Work_Kajyuu& r0 = Fill(2, 137, 0, 0);
    EXPECT_DOUBLE_EQ(r0.Value(8), 4.55);
    EXPECT_DOUBLE_EQ(r0.Value(1), 4100);
    EXPECT_EQ(r0.Text(1), "12.3,17.3,22.3");
}

TEST_F(MemberCheckTables, PropertiesOfTheDiagramMember) {
    const TStatement_Work_Kajyuu& r = Fill(1, 136, 0);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_EQ(r.Text(1), "梁(床梁)　2階");
    EXPECT_EQ(r.Text(2), "1");
    EXPECT_DOUBLE_EQ(r.Value(5), 2730);
    EXPECT_DOUBLE_EQ(r.Value(8), 23152500);
    EXPECT_DOUBLE_EQ(r.Value(9), 1820);
}

TEST_F(MemberCheckTables, AnIndexPastTheListGivesNoTableAndTheReportGoesOn) {
    // The builder reads the program's results.
    TKeisanMain& global = TestResults();
    auto member = std::make_unique<TDSantei>();
    member->OfsIndex = fBeamAt;
    global.SectionChecks.Add(std::move(member));
    TStringList lines;
    for (const char* l : {"[基本設定]", "種類=136", "ColCount=2", "RowCount=3", "FixedRows=1"}) lines.Add(l);
    TMemIniFile def("");
    def.SetStrings(lines);
    TReportTableRequest q;
    q.Building = &Model();
    q.Results = &TestResults();
    q.Env = &fEnv;
    q.DataWork = &fProject;
    q.TableDef = &def;
    q.ReportMode = 1;
    q.TableParam2 = 1;  // one past the list
    EXPECT_FALSE(BuildReportTable(fWork, q));
    for (const int kind : {136, 137}) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &global;
        c.ReportMode = 2;
        c.TableKind = kind;
        c.TableParam2 = 1;
        EXPECT_NO_THROW(FillReportTable(fWork, c));
        EXPECT_EQ(fWork.Kajyuu.Count(), 0);
    }
    q.TableParam2 = 0;
    EXPECT_TRUE(BuildReportTable(fWork, q));
    global.Clear();
}

TEST_F(MemberCheckTables, LocalWindSummaryKeepsTheSigns) {
    const TDSantei& d = *fMain.SectionChecks.GetItem(0);
    SetCheckedStress(*d.Sections.GetItem(0)->GetStressInfoQ(6), {-2500, -0.15, 0.12, 255});
    SetCheckedStress(*d.Sections.GetItem(1)->GetStressInfoM(6), {-1.8e6, -4.08, 0.25, 255});
    const TStatement_Work_Kajyuu& r = Fill(1, 147);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_DOUBLE_EQ(r.Value(5), -2500);
    EXPECT_DOUBLE_EQ(r.Value(7), -0.15);
    EXPECT_DOUBLE_EQ(r.Value(6), -1.8e6);
    EXPECT_DOUBLE_EQ(r.Value(9), 1.8);   // fs of case 1
    EXPECT_DOUBLE_EQ(r.Value(10), 11);  // fby of case 1
    const TStatement_Work_Kajyuu& w = Fill(1, 150);
    ASSERT_EQ(fWork.Kajyuu.Count(), 1);
    EXPECT_DOUBLE_EQ(w.Value(3), 1820);
    EXPECT_DOUBLE_EQ(w.Value(8), -4.08);
    EXPECT_EQ(w.Flag(1), 0);
}

// Two rafters on a calculated roof face of the 2nd storey: the joints at
// the eave beam and the purlin, and a roof strut whose ends are named by
// the project's joint names.
TEST(LocalWindJointTables, OneRowPerRafterSupportAndStrutEndNames) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    OpenBuildInfo().FloorCount = 2;
    TReportAxes axes;
    TFakeJointNames names;
    axes.Model->JointNames = &names;
    // The program's results, so that the shipped table below lays them out;
    // emptied again however the test ends.
    struct TEmptied {
        ~TEmptied() { TestResults().Clear(); }
    } emptied;
    TKeisanMain& main = TestResults();
    main.Clear();
    TRoofFaceRec face{};
    face.FaceNo = 1;
    const int32_t faceRecord = axes.Model->RoofFaces.Append(face);
    auto calc = std::make_unique<TKeisanRosu>();
    calc->FaceIndex = faceRecord;
    main.RoofFaces.Add(std::move(calc));
    for (const double x : {136500.0, 0.0}) {
        TTaruRec t{};
        t.Kind = kKindTaru;
        t.FaceNo = 1;
        t.Floor = 2;
        t.P1 = {x, 0};
        t.P2 = {x, 91000};
        auto j = std::make_unique<TTaruJoint>();
        j->OfsIndex = OfsAddress(kBaseTaru, axes.Model->Taru.Append(t));
        for (const uint8_t kind : {1, 2}) {
            auto s = std::make_unique<TTaruJointData>();
            s->ConnectionKind = kind;
            s->MetalSymbol = kind == 1 ? "ST-12" : "ST-9";
            s->ShortTermCapacity = kind == 1 ? 3430 : 2940;
            s->DeadLoadG = -180, s->WindLoadW = x > 0 ? 1520 : 1610;
            s->PullOut = s->DeadLoadG + s->WindLoadW;
            s->JudgeOk = 255;
            j->Supports.Add(std::move(s));
        }
        main.TaruJoints.Add(std::move(j));
    }
    TStatement_Work work;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &main;
    c.ReportMode = 1;
    c.TableKind = 148;
    c.TableParam1 = 2, c.TableParam4 = 11;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kajyuu.Count(), 4);
    // The rafter on X0 first, its eave-beam joint then its purlin joint.
    const TStatement_Work_Kajyuu& first = *work.Kajyuu.GetItem(0);
    EXPECT_EQ(first.Text(2), "軒桁");
    EXPECT_EQ(first.Text(3), "ST-12");
    EXPECT_DOUBLE_EQ(first.Value(1), 3430);
    EXPECT_DOUBLE_EQ(first.Value(2), 1430);
    EXPECT_DOUBLE_EQ(first.Value(3), -180);
    EXPECT_DOUBLE_EQ(first.Value(4), 1610);
    EXPECT_EQ(first.Flag(11), 1);
    EXPECT_EQ(first.Int(4), 1);
    const TStatement_Work_Kajyuu& purlin = *work.Kajyuu.GetItem(1);
    EXPECT_EQ(purlin.Text(2), "母屋");
    EXPECT_EQ(purlin.Flag(11), 0);
    EXPECT_EQ(purlin.Int(6), 2);
    EXPECT_DOUBLE_EQ(work.Kajyuu.GetItem(2)->Value(4), 1520);
    EXPECT_EQ(work.Kajyuu.GetItem(2)->Int(4), 2);
    {
        // The shipped table: each joint on its own row, the uplift
        // T = -180 + 1610 (1520) N against its Ta, every one holding.
        InstallAllChapterQuantities();
        TShippedTableLayout layout;
        const std::vector<std::string> texts = layout.Texts({"D,垂木_接合部.ini,0,2,-1,-1,11"});
        for (const char* v : {"2階", "軒桁", "母屋", "ST-12", "ST-9", "3430.00", "2940.00", "1430.00", "1340.00",
                              "-180.00", "1610.00", "1520.00"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), v), texts.end())
                << v << "\n" << TShippedTableLayout::Joined(texts);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "OK"), 4);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "軒桁"), 2);
        for (const std::string& t : texts) EXPECT_EQ(t.find('%'), std::string::npos) << t;
        RemoveAllChapterQuantities();
    }

    // Strut ends: a joint shape by the project's names (its direction bit
    // cleared), one past the named codes empty, and a running-through end.
    TTukaRec strut{};
    strut.Floor1 = strut.Floor2 = 2;
    strut.Pos = strut.Pos2 = {136500, 91000};
    struct TCase {
        int32_t Code;
        std::string Name;
    };
    const TCase cases[] = {{5, "仕口5"}, {128 + 5, "仕口5"}, {100, ""}, {-1, "通し"}, {0, ""}};
    for (const TCase& k : cases) {
        main.TukaJoints.Clear();
        auto j = std::make_unique<TTukaJoint>();
        j->OfsIndex = OfsAddress(kBaseTuka, axes.Model->Tuka.Append(strut));
        j->SetJointKind(1, k.Code), j->SetJointKind(0, 1);
        j->SetMetalSymbol(0, "Z-マーク");
        j->SetAllowableTensionTa(1, 3400), j->SetJudgeOk(1, 0), j->SetJudgeOk(0, 255);
        j->DeadLoadG = -200, j->WindLoadW = 900, j->TensionForce = 700;
        main.TukaJoints.Add(std::move(j));
        c.TableKind = 151;
        FillReportTable(work, c);
        ASSERT_EQ(work.Kajyuu.Count(), 1);
        const TStatement_Work_Kajyuu& r = *work.Kajyuu.GetItem(0);
        EXPECT_EQ(r.Text(2), k.Name) << k.Code;
        EXPECT_EQ(r.Text(3), "Z-マーク");
        EXPECT_EQ(r.Flag(1), 2);
        EXPECT_EQ(r.Flag(2), 1);
        EXPECT_DOUBLE_EQ(r.Value(1), 3400);
        EXPECT_DOUBLE_EQ(r.Value(3), 700);
    }
    axes.Model->JointNames = nullptr;
}

// Loads on the beam's first section from a joist beam across it: two
// entries of one link are summed, two stand-alone ones stay apart; the
// support at its start carries three columns, each taking a third.
class SectionLoadTables : public MemberCheckTables {
protected:
    void SetUp() override {
        MemberCheckTables::SetUp();
        TBeamRec joist{};
        joist.Floor = 2;
        joist.Line = joist.Line2 = TSegment2D{{136500, 0}, {136500, 91000}};
        fSource = OfsAddress(kBaseBeam, fAxes.Model->Beams.Append(joist));
        TDSantei& d = *fMain.SectionChecks.GetItem(0);
        TDSanteiSection& s = *d.Sections.GetItem(0);
        struct TLoad {
            int32_t Link;
            double G, P, S, W, Area, Eaves;
        };
        for (const TLoad& l : {TLoad{0, 100, 50, 30, -400, 1.0, 0.25}, TLoad{0, 200, 20, 10, -200, 0.5, 0.25},
                               TLoad{-1, 10, 0, 0, 0, 0, 0}, TLoad{-1, 10, 0, 0, 0, 0, 0}}) {
            auto e = std::make_unique<TDSanteiLoadInfo>();
            e->SourceId = fSource, e->Number = l.Link;
            e->DeadLoadG = l.G, e->BeamLiveLoadP = l.P, e->SnowLoadS = l.S, e->LocalWindLoadW = l.W;
            e->TribArea = l.Area, e->TribAreaProjecting = l.Eaves * 3, e->TribAreaEaves = l.Eaves;
            s.Loads.Add(std::move(e));
        }
        auto support = std::make_unique<TDSanteiSPos>();
        for (int c = 0; c < 3; ++c) {
            TColmRec col{};
            col.FloorLo = col.FloorHi = 2;
            col.Pos = {136500.0 * c, 91000};
            auto connect = std::make_unique<TDSanteiConnect>();
            connect->TargetOfsIndex = OfsAddress(kBaseColumn, fAxes.Model->Columns.Append(col));
            support->ConnectIndexes.Add(d.Connects.Add(std::move(connect)));
        }
        d.Supports.Add(std::move(support));
        for (int k = 1; k <= 3; ++k) d.Supports.Add(std::make_unique<TDSanteiSPos>());
        s.SupportMinus = 0, s.SupportPlus = -1;
        s.SetDeadLoadAtSupport(0, 900), s.SetLiveLoadAtSupport(0, 300), s.SetWindLoadAtSupport(0, -600);
    }
    int32_t fSource = 0;
};

TEST_F(SectionLoadTables, LinkedEntriesSumAndSupportsShareTheirLoads) {
    Fill(1, 133);
    ASSERT_EQ(fWork.Kajyuu.Count(), 3);
    const TStatement_Work_Kajyuu& r0 = *fWork.Kajyuu.GetItem(0);
    EXPECT_DOUBLE_EQ(r0.Value(1), 300);
    EXPECT_DOUBLE_EQ(r0.Value(2), 70);
    EXPECT_DOUBLE_EQ(r0.Value(3), 40);
    EXPECT_DOUBLE_EQ(r0.Value(7), 1.5);
    EXPECT_EQ(r0.Flag(11), 1);
    EXPECT_EQ(r0.Int(3), 3);
    for (int i = 0; i < 3; ++i) {
        const TStatement_Work_Kajyuu& r = *fWork.Kajyuu.GetItem(i);
        EXPECT_DOUBLE_EQ(r.Value(4), 300) << i;
        EXPECT_DOUBLE_EQ(r.Value(5), 100) << i;
        EXPECT_EQ(r.Flag(14), 1);
        EXPECT_FALSE(r.Text(4).empty());
    }
    EXPECT_DOUBLE_EQ(fWork.Kajyuu.GetItem(1)->Value(1), 10);
    EXPECT_DOUBLE_EQ(fWork.Kajyuu.GetItem(2)->Value(1), 10);
    // The area column shows the linked entries' area and stays blank for
    // the point loads without one.
    EXPECT_EQ(r0.Flag(12), 1);
    EXPECT_EQ(fWork.Kajyuu.GetItem(1)->Flag(12), 0);

    // Local wind: the label's part in square brackets, six values, and the
    // supports' dead and wind loads.
    Fill(1, 146);
    ASSERT_EQ(fWork.Kajyuu.Count(), 3);
    const TStatement_Work_Kajyuu& w0 = *fWork.Kajyuu.GetItem(0);
    EXPECT_NE(w0.Text(3).find('['), std::string::npos);
    EXPECT_DOUBLE_EQ(w0.Value(1), 1.5);
    EXPECT_DOUBLE_EQ(w0.Value(2), 0.5);
    EXPECT_DOUBLE_EQ(w0.Value(3), 1.0);
    EXPECT_DOUBLE_EQ(w0.Value(5), 300);
    EXPECT_DOUBLE_EQ(w0.Value(6), -600);
    EXPECT_DOUBLE_EQ(w0.Value(7), 300);
    EXPECT_DOUBLE_EQ(w0.Value(8), -200);

    Fill(1, 149);
    ASSERT_EQ(fWork.Kajyuu.Count(), 3);
    const TStatement_Work_Kajyuu& l0 = *fWork.Kajyuu.GetItem(0);
    EXPECT_DOUBLE_EQ(l0.Value(1), 1.5);
    EXPECT_DOUBLE_EQ(l0.Value(2), 1.0);
    EXPECT_DOUBLE_EQ(l0.Value(3), 300);
    EXPECT_DOUBLE_EQ(l0.Value(4), -600);
    EXPECT_DOUBLE_EQ(l0.Value(5), 300);
    EXPECT_DOUBLE_EQ(l0.Value(6), -200);
    EXPECT_EQ(l0.Flag(11), 1);
    EXPECT_EQ(fWork.Kajyuu.GetItem(1)->Flag(11), 0);
}

TEST_F(MemberCheckTables, BeamEndJointShearTakesTheReverseCapacityForAnUpwardShear) {
    auto j = std::make_unique<TBeamJoint>();
    j->OfsIndex = fBeamAt;
    TBeamJointData& shape = *j->EndMinus;  // the start: reported first on a member along X
    shape.JointKind = 128 + 5;
    shape.SetRequiredQN(0, 1500), shape.SetAllowableShearQa(0, 4000), shape.SetShearValue(0, 0.38);
    shape.SetShearOk(0, 255);
    shape.SetRequiredQN(3, 800);  // no capacity in case 3
    TBeamJointData& metal = *j->EndPlus;
    metal.JointKind = 1;
    metal.MetalSymbol = "BP-2";
    metal.SetRequiredQN(0, -1200), metal.SetAllowableReverseShearQa(0, 3000), metal.SetAllowableShearQa(0, 9000);
    fMain.BeamJoints.Add(std::move(j));
    TDSantei& d = *fMain.SectionChecks.GetItem(0);
    d.EdgeMinus->SetJointAlpha(0.6), d.EdgeMinus->SetJointWidth(105);
    d.BaseFs = 1.8;
    FillBeamEnds();
    ASSERT_EQ(fWork.Kajyuu.Count(), 2);
    const TStatement_Work_Kajyuu& first = *fWork.Kajyuu.GetItem(0);
    EXPECT_EQ(first.Text(2), "仕口5");
    EXPECT_EQ(first.Flag(13), 1);
    EXPECT_DOUBLE_EQ(first.Value(1), 1.8);
    EXPECT_DOUBLE_EQ(first.Value(2), 0.6);
    EXPECT_DOUBLE_EQ(first.Value(7), 4000);
    EXPECT_EQ(first.Flag(1), 1);
    // No capacity under 800 N: it fails, with no number for its check value.
    EXPECT_DOUBLE_EQ(first.Value(8), 0);
    EXPECT_DOUBLE_EQ(first.Value(11), 800);
    EXPECT_EQ(first.Flag(2), 2);
    EXPECT_DOUBLE_EQ(first.Value(14), 9999);
    const TStatement_Work_Kajyuu& second = *fWork.Kajyuu.GetItem(1);
    EXPECT_EQ(second.Text(2), "BP-2");
    EXPECT_EQ(second.Flag(14), 1);
    EXPECT_DOUBLE_EQ(second.Value(7), -3000);
    EXPECT_DOUBLE_EQ(second.Value(10), -1200);
    EXPECT_EQ(second.Flag(11), 0);
}

// A joint end of no capacity under a shear fails, whatever the stored
// verdict (a joint shape is stored as passing at 9999), but for the seat of
// a 茶臼 or 逆蟻 under a downward shear; without a shear it is not judged;
// the least shear the record keeps (0.01 N) is a shear. Shape and hardware
// ends alike.
TEST_F(MemberCheckTables, BeamEndJointOfNoCapacityUnderAShearFails) {
    struct TCase {
        uint8_t Kind;
        double Qa, Q, StoredValue;
        uint8_t StoredOk;
        uint8_t Flag;
        double Shown;  // the check value the row carries
    } cases[] = {
        {128 + 5, 0, 800, 9999, 255, 2, 9999},   // shape: 800 N on nothing
        {128 + 5, 0, -800, 9999, 255, 2, 9999},  // upward, no reverse capacity
        {128 + 5, 0, 0, 0, 255, 0, 0},           // nothing to carry: not judged
        {128 + 5, 0, 0.01, 9999, 255, 2, 9999},  // the next value up
        {128 + 5, 4000, 800, 0.2, 255, 1, 0.2},  // 800 / 4000
        {1, 0, 800, 9999, 0, 2, 9999},           // hardware without its row
        // 茶臼 and 逆蟻 bear a downward shear on their seat (stored as
        // passing): its value is no number; upwards they fail without capacity.
        {3, 0, 800, 9999, 255, 1, 9999},
        {33, 0, 800, 9999, 255, 1, 9999},
        {3, 0, -800, 9999, 255, 2, 9999},
        {2, 0, 800, 9999, 255, 2, 9999},  // 蟻: no seat
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + std::to_string(c.Qa) + " " + std::to_string(c.Q));
        fMain.BeamJoints.Clear();
        fWork.Kajyuu.Clear();
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = fBeamAt;
        TBeamJointData& e = *j->EndMinus;
        e.JointKind = c.Kind;
        e.MetalSymbol = "BP-2";
        e.SetRequiredQN(0, c.Q), e.SetAllowableShearQa(0, c.Qa), e.SetShearValue(0, c.StoredValue);
        e.SetShearOk(0, c.StoredOk);
        fMain.BeamJoints.Add(std::move(j));
        FillBeamEnds();
        ASSERT_EQ(fWork.Kajyuu.Count(), 2);
        const TStatement_Work_Kajyuu& r = *fWork.Kajyuu.GetItem(0);
        EXPECT_EQ(r.Flag(1), c.Flag);
        EXPECT_DOUBLE_EQ(r.Value(13), c.Shown);
        EXPECT_DOUBLE_EQ(r.Value(10), c.Q);
    }
}

TEST_F(MemberCheckTables, BearingRowsLabelTheirGroupAndShowSnowOnlyInHeavySnow) {
    TDSantei& d = *fMain.SectionChecks.GetItem(0);
    auto c = std::make_unique<TDSanteiConnect>();
    c->TargetOfsIndex = cVirtualConnection;
    d.Connects.Add(std::move(c));
    for (int k = 0; k < 2; ++k) {
        auto e = std::make_unique<TDSanteiInto>();
        e->TargetIndex = 0, e->ContactArea = 11025 + k;
        e->SetLoad(0, 5000 + k), e->SetBearingStress(0, 0.45), e->SetJudgeValue(0, 0.2), e->SetJudgeOk(0, 255);
        e->SetLoad(2, 7000), e->SetJudgeOk(2, 0);
        d.Bearings.Add(std::move(e));
    }
    d.SetAllowableBearingFm(0, 2.2), d.SetAllowableBearingFm(2, 2.86);
    Fill(1, 153);
    ASSERT_EQ(fWork.Kajyuu.Count(), 2);
    const TStatement_Work_Kajyuu& r = *fWork.Kajyuu.GetItem(0);
    EXPECT_EQ(r.Text(1), "梁");
    EXPECT_DOUBLE_EQ(r.Value(1), 2.2);
    EXPECT_DOUBLE_EQ(r.Value(3), 5000);
    EXPECT_DOUBLE_EQ(r.Value(5), 11025);
    EXPECT_EQ(r.Value(4), 0);
    EXPECT_EQ(r.Flag(2), 0);
    EXPECT_EQ(r.Flag(13), 0);
    EXPECT_EQ(r.Flag(12), 1);
    EXPECT_EQ(fWork.Kajyuu.GetItem(1)->Flag(12), 0);
    fProject.Kouzou.HeavySnow = true;
    const TStatement_Work_Kajyuu& s = Fill(1, 153);
    EXPECT_DOUBLE_EQ(s.Value(2), 2.86);
    EXPECT_DOUBLE_EQ(s.Value(4), 7000);
    EXPECT_EQ(s.Flag(2), 2);
    EXPECT_EQ(s.Flag(13), 1);
    Fill(1, 172);  // sills only
    EXPECT_EQ(fWork.Kajyuu.Count(), 0);
}

TEST(StoreyShearSummary, TheSenseWithTheLargerRatioGoverns) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    OpenBuildInfo().FloorCount = 3;
    TKeisanMain main;
    TKeisanEccentData& x2 = *main.Eccent.GetDataX(2);
    x2.SetSeismicCheckRatio(0, 0.80), x2.SetSeismicCheckRatio(1, 0.80005);
    x2.SetLineV(0, 41000), x2.SetLineV(1, 43000);
    TKeisanEccentData& y1 = *main.Eccent.GetDataY(1);
    y1.SetSeismicCheckRatio(0, 0.80), y1.SetSeismicCheckRatio(1, 0.90);
    y1.SetLineV(1, 52000), y1.SetAllowShearCap(1, 61000), y1.SetSeismicSufficiency(1, 1.17);
    y1.SetSeismicJudgeOk(1, 0);
    y1.SetWindCheckRatio(0, 0.5);
    TStatement_Work work;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &main;
    c.ReportMode = 2;
    c.TableKind = 190;
    FillReportTable(work, c);
    ASSERT_EQ(work.Suihei82.Count(), 6);
    const char* order[] = {"X3", "X2", "X1", "Y3", "Y2", "Y1"};
    for (int i = 0; i < 6; ++i) {
        const TStatement_Work_Suihei82& r = *work.Suihei82.GetItem(i);
        EXPECT_EQ(r.Text(1) + r.Text(2), order[i]);
        EXPECT_EQ(r.Flag(7), order[i][1] == '3' ? 1 : 0);
    }
    EXPECT_DOUBLE_EQ(work.Suihei82.GetItem(1)->Value(1), 41000);  // within the tolerance: sense 0
    const TStatement_Work_Suihei82& y = *work.Suihei82.GetItem(5);
    EXPECT_DOUBLE_EQ(y.Value(1), 52000);
    EXPECT_DOUBLE_EQ(y.Value(2), 61000);
    EXPECT_DOUBLE_EQ(y.Value(3), 0.90);
    EXPECT_DOUBLE_EQ(y.Value(4), 1.17);
    EXPECT_EQ(y.Flag(1), 2);
    c.TableKind = 191;
    FillReportTable(work, c);
    EXPECT_DOUBLE_EQ(work.Suihei82.GetItem(5)->Value(3), 0.5);
}

TEST_F(MemberCheckTables, WindBeamRowsOnePerWindSection) {
    TDSantei& d = *fMain.SectionChecks.GetItem(0);
    d.SetAllowableBendingFbx(1, 19.8);
    for (int k = 0; k < 3; ++k) {
        auto w = std::make_unique<TDSanteiWindSection>();
        w->PosMinus = 910 * k, w->PosPlus = 910 * (k + 1), w->SpanL = 0.91, w->MomentM = 120000 + k;
        w->StressRatio = 0.3, w->JudgeOk = k == 2 ? 0 : 255;
        d.WindSections.Add(std::move(w));
    }
    Fill(1, 152);
    ASSERT_EQ(fWork.Kajyuu.Count(), 3);
    for (int k = 0; k < 3; ++k) {
        const TStatement_Work_Kajyuu& r = *fWork.Kajyuu.GetItem(k);
        EXPECT_EQ(r.Text(1), "2");
        EXPECT_EQ(r.Int(4), 1);
        EXPECT_EQ(r.Int(5), 1);
        EXPECT_EQ(r.Flag(11), k == 0 ? 1 : 0);
        EXPECT_DOUBLE_EQ(r.Value(5), 19.8);
        EXPECT_DOUBLE_EQ(r.Value(9), 120000 + k);
    }
    EXPECT_EQ(fWork.Kajyuu.GetItem(2)->Flag(1), 2);
}

TEST_F(MemberCheckTables, DiagramMemberLoadsListPointsThenAreas) {
    TDSantei& d = *fMain.SectionChecks.GetItem(0);
    TDSanteiSection& s = *d.Sections.GetItem(1);  // starts 910 mm along the member
    const auto load = [&](uint8_t Type, int32_t Link, double Pos, double Area, double P) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SourceId = fBeamAt, e->Number = Link, e->LoadType = Type, e->PosMinus = Pos, e->TribArea = Area;
        e->SetCaseLoad(3, P), e->SetCaseLoad2(3, P / 2);
        s.Loads.Add(std::move(e));
    };
    load(2, 4, 0, 1.2, 2400);
    load(1, -1, 300, 0, 5000);
    load(2, 4, 0, 0.3, 600);  // the same link: summed into the first
    Fill(1, 138, 0, 1);       // 短期積雪
    ASSERT_EQ(fWork.Kajyuu.Count(), 2);
    const TStatement_Work_Kajyuu& p = *fWork.Kajyuu.GetItem(0);
    EXPECT_EQ(p.Text(1), "P1");
    EXPECT_DOUBLE_EQ(p.Value(1), 1210);
    EXPECT_DOUBLE_EQ(p.Value(3), 5000);
    EXPECT_DOUBLE_EQ(p.Value(4), 2500);
    EXPECT_EQ(p.Flag(11), 1);
    EXPECT_EQ(p.Flag(12), 0);
    const TStatement_Work_Kajyuu& w = *fWork.Kajyuu.GetItem(1);
    EXPECT_EQ(w.Text(1), "W1");
    EXPECT_DOUBLE_EQ(w.Value(2), 1.5);
    EXPECT_DOUBLE_EQ(w.Value(3), 3000);
    EXPECT_EQ(w.Flag(11), 0);
    // An index past the list gives no table rather than ending the report.
    Fill(1, 138, 1, 1);
    EXPECT_EQ(fWork.Kajyuu.Count(), 0);
}

}  // namespace

namespace {

// The shipped allowable-stress set lays out the local wind tables of a
// horizontal member (the checked beam, asked for as a beam): the loads it
// takes with their areas S, S1, S2 beside the supports' shares, its
// section under the local wind load; and the two end joints of a strut.
// The values are worked by hand from the beam's loads and results.
TEST_F(MemberCheckTables, ShippedSetLaysOutTheLocalWindTables) {
    InstallAllChapterQuantities();
    TKeisanMain& main = TestResults();
    main.Clear();
    TBeamRec joist{};
    joist.Floor = 2;
    joist.Line = joist.Line2 = TSegment2D{{136500, 0}, {136500, 91000}};
    const int32_t source = OfsAddress(kBaseBeam, fAxes.Model->Beams.Append(joist));
    int32_t columns[3];
    for (int c = 0; c < 3; ++c) {
        TColmRec col{};
        col.FloorLo = col.FloorHi = 2;
        col.Pos = {136500.0 * c, 91000};
        columns[c] = OfsAddress(kBaseColumn, fAxes.Model->Columns.Append(col));
    }
    auto d = MakeCheckedBeam(fBeamAt);
    AddCheckedBeamLoads(*d, source, columns);
    // The governing section under the local wind pressure (case 6).
    const TDSanteiSection& s = *d->Sections.GetItem(1);
    SetCheckedStress(*s.GetStressInfoQ(6), {-2100, -0.125, 0.09, 255});
    SetCheckedStress(*s.GetStressInfoM(6), {-1.6e6, -3.63, 0.25, 255});
    main.SectionChecks.Add(std::move(d));
    TTukaRec strut{};
    strut.Floor1 = strut.Floor2 = 2;
    strut.Pos = strut.Pos2 = {136500, 91000};
    auto j = std::make_unique<TTukaJoint>();
    j->OfsIndex = OfsAddress(kBaseTuka, fAxes.Model->Tuka.Append(strut));
    j->SetJointKind(1, 1), j->SetJointKind(0, 1);
    j->SetMetalSymbol(1, "ST-A"), j->SetMetalSymbol(0, "ZM");
    j->SetAllowableTensionTa(1, 3400), j->SetAllowableTensionTa(0, 2900);
    j->SetJudgeOk(1, 0), j->SetJudgeOk(0, 255);
    j->DeadLoadG = -200, j->WindLoadW = 900, j->TensionForce = 700;
    main.TukaJoints.Add(std::move(j));

    TShippedTableLayout layout;
    const auto expect = [](const std::vector<std::string>& Texts, std::initializer_list<const char*> Values) {
        for (const char* v : Values)
            EXPECT_NE(std::find(Texts.begin(), Texts.end(), v), Texts.end())
                << v << "\n" << TShippedTableLayout::Joined(Texts);
        for (const std::string& t : Texts) EXPECT_EQ(t.find('%'), std::string::npos) << t;
    };
    // The pair summed: S 1.25 + 0.25, S1 0.5 at the eaves, S2 the other
    // 0.75 + 0.25 - 0.5 of the projection; G 1250 N, W -300 - 100 N. The
    // start's column takes G 1500 N and W -900 N, the end's two share 2400
    // N and -1300 N.
    expect(layout.Texts({"D,垂木_局部荷重伝達.ini,0,2,-1,-1,3"}),
           {"2階", "1.500", "0.500", "1250.00", "-400.00", "1500.00", "-900.00", "1200.00", "-650.00"});
    expect(layout.Texts({"D,母屋_局部荷重伝達.ini,0,2,-1,-1,3"}),
           {"2階", "1.500", "0.500", "1250.00", "-400.00", "1500.00", "-900.00", "1200.00", "-650.00"});
    // Three more columns under the beam's start: its first section now
    // fills four rows with reactions alone, and the loads still find theirs.
    TDSantei& checked = *main.SectionChecks.GetItem(0);
    for (const int32_t c : columns) {
        auto connect = std::make_unique<TDSanteiConnect>();
        connect->TargetOfsIndex = c;
        checked.Supports.GetItem(0)->ConnectIndexes.Add(checked.Connects.Add(std::move(connect)));
    }
    for (const char* file : {"D,垂木_局部荷重伝達.ini,0,2,-1,-1,3", "D,母屋_局部荷重伝達.ini,0,2,-1,-1,3"})
        expect(layout.Texts({file}), {"1.500", "1250.00", "-400.00", "1500.00", "-900.00", "1200.00", "-650.00"});
    // The section: 105 × 240, A and Z; Q -2100 N and M -1.6e6 N･㎜ (printed
    // -1600 N･m) with their stresses against fs and fb of the short term
    // (0.8 + 1, 10 + 1).
    expect(layout.Texts({"D,垂木_局部荷重断面.ini,0,2,-1,-1,3"}),
           {"105.0", "240.0", "25200", "441000", "-2100", "-1600", "-0.125", "-3.630", "1.800", "11.000",
            "(0.090)OK", "(0.250)OK"});
    // The purlin table adds the governing span and H／L (1820 / 240).
    expect(layout.Texts({"D,母屋_局部荷重断面.ini,0,2,-1,-1,3"}),
           {"105.0×240.0", "1820.0", "(1／7.6)", "-2100", "-1600", "-0.125", "-3.630", "1.800", "11.000",
            "(0.090)OK", "(0.250)OK"});
    // The strut: the upper end's hardware fails, the lower one holds.
    expect(layout.Texts({"D,母屋_束接合部.ini,0,2"}),
           {"2階", "ST-A", "ZM", "3400.00", "2900.00", "700.00", "-200.00", "900.00", "NG", "OK"});
    main.Clear();
    RemoveAllChapterQuantities();
}

}  // namespace

}  // namespace member_check_tables_test
