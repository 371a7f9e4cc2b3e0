/*
 * Fills report tables from calculation results built by hand for a one-storey house and checks the
 * rows that come out. A test puts records into the shared TKeisanMain, and drawn members into the
 * model where positions must be named, then runs FillReportTable for one table kind after another.
 * The kind decides which list of the work object receives the rows, for example Seinou for 32,
 * Yuka for 35 to 38 and Gaisyuu for 42 and 48. The same work object serves several fills in a row,
 * so the row counts also show that a fill leaves no rows of the previous one behind. The last test
 * calls the joint text function directly, without a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_services.h"
#include "model/tables/scoped_model_testing.h"
#include "report/filler/walls/girth_joint_tables.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"
#include "tests/support/scoped_global.h"

namespace diaphragm_joint_tables_test {

namespace {

// The context holds the addresses of Main and Env, so both must outlive the fill it is passed to.
// Env stays null unless given; here only kind 36 passes one.
TReportFillContext Context(const TKeisanMain& Main, int32_t Kind, const TKeisanEnv* Env = nullptr) {
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &Main;
    c.Env = Env;
    c.ReportMode = 1;
    c.TableKind = Kind;
    return c;
}

// Names exist for codes 0 to 64 only, so a test can tell a named joint from an unnamed one: 3
// gives 仕口3, while 100 gives an empty string.
class TFakeJointNames : public IModelJointNames {
public:
    std::string JointCodeName(int Code) const override {
        return Code >= 0 && Code <= 64 ? "仕口" + std::to_string(Code) : std::string();
    }
};

class StoreyOneTables : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 1;
    }
    // Members are built before SetUp runs, so the scoped global already has hold of the build info
    // when FloorCount is changed.
    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
    TReportAxes fAxes;
    TKeisanMain fMain;
    TStatement_Work fWork;
};

TEST_F(StoreyOneTables, StoreySummaryAndBearingWallLineMarks) {
    TKeisanWallCompEfficData& d = *fMain.WallCompEffic.GetStoreyData(1);
    // The required value is kept once per storey, so both direction rows must show 8.049. The
    // existing value is set for Y alone and identifies row 1 as the Y row.
    d.SetSeismicRequired(8.049);
    d.DirX.SeismicOk = 255;
    d.DirX.WindOk = 0;
    d.DirY.SetExisting(27.3);
    FillReportTable(fWork, Context(fMain, 32));
    ASSERT_EQ(fWork.Seinou.Count(), 2);
    EXPECT_EQ(fWork.Seinou.GetItem(0)->Flag(1), 1);
    // A verdict of 255 is reported as 1 and a verdict of 0 as 2.
    EXPECT_EQ(fWork.Seinou.GetItem(0)->Flag(2), 2);
    EXPECT_DOUBLE_EQ(fWork.Seinou.GetItem(0)->Value(25), 8.049);
    EXPECT_DOUBLE_EQ(fWork.Seinou.GetItem(1)->Value(25), 8.049);
    EXPECT_DOUBLE_EQ(fWork.Seinou.GetItem(1)->Value(24), 27.3);

    // Four lines per direction; line 3 goes to line 1, line 0 rose a grade.
    for (TList_KeisanWallLineData* list : {fMain.WallLine.GetListX(1), fMain.WallLine.GetListY(1)})
        for (int j = 0; j < 4; ++j) {
            auto l = std::make_unique<TKeisanWallLineData>();
            l->SetPos(j * 0.91);
            // -1 means that the line stays on its own; any other value here is the index of the
            // line it goes to.
            l->SetMergedInto(j == 3 ? 1 : -1);
            l->SetLineClass(j == 0 ? 0 : 2);
            l->SetCorrectedClass(j == 0 ? 1 : 2);
            // The lengths 1 to 4 serve as tags: each row's Value(1) tells which line it came from.
            l->SetFloorLength(j + 1);
            list->Add(std::move(l));
        }
    FillReportTable(fWork, Context(fMain, 33));
    ASSERT_EQ(fWork.Tairyoku.Count(), 8);
    const struct {
        double length;
        uint8_t mark;
    } want[] = {{4, 3}, {3, 0}, {2, 0}, {1, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 2}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(fWork.Tairyoku.GetItem(i)->Value(1), want[i].length);
        EXPECT_EQ(fWork.Tairyoku.GetItem(i)->Flag1, want[i].mark);
    }
    EXPECT_EQ(fWork.Tairyoku.GetItem(3)->Text1, "××");
    EXPECT_EQ(fWork.Tairyoku.GetItem(3)->Text2, "○");
    EXPECT_EQ(fWork.Tairyoku.GetItem(2)->Text1, "◎");
}

// One X area with lines at 0 and 0.91 m and one interval of one division
// with one face (a room's) and, for kind 36, two braces.
struct TDiaphragm {
    // Points at the division owned by the results; moving its unique_ptr into the interval does
    // not change the object's address.
    TKeisanFlplPowerDivi* Division = nullptr;
    explicit TDiaphragm(TKeisanMain& M) {
        auto area = std::make_unique<TKeisanFlplPowerXYArea>();
        for (const double pos : {0.0, 0.91}) {
            auto l = std::make_unique<TKeisanFlplPowerWallLine>();
            l->Pos = pos;
            // Different classes keep the two lines apart in the rows: 1 prints ○ at Y0 and 2
            // prints ◎ at Y1.
            l->LineClass = pos > 0 ? 2 : 1;
            area->WallLines.Add(std::move(l));
        }
        auto inter = std::make_unique<TKeisanFlplPowerWallInter>();
        inter->Distance = 0.91;
        inter->DistanceOk = 255;
        inter->SeismicRequiredRatio = 0.4;
        auto div = std::make_unique<TKeisanFlplPowerDivi>();
        Division = div.get();
        div->Area = 7.4529;
        div->MeanExistingRatio = 1.2;
        div->SeismicOk = 255;
        div->PartName = "下屋";
        div->PerimeterJointMark = "0.7";
        div->WallLineDistance = 0.91;
        auto face = std::make_unique<TKeisanFlplPowerDiviKouMen>();
        // Leads to room 2, added below, from which the row takes the symbol F1.
        face->FaceOfsIndex = 30000002;
        face->FaceRatio = 1.2;
        face->FaceLength = 8.19;
        div->Faces.Add(std::move(face));
        // Only brace 5 gets a record of its own further down. Brace 6 exercises the lookup that
        // finds nothing, yet still has to produce a row.
        for (const int32_t id : {5, 6}) {
            auto b = std::make_unique<TKeisanFlplPowerDiviHiuc>();
            b->BraceId = id;
            b->Ratio = 0.24;
            div->Braces.Add(std::move(b));
        }
        inter->Divisions.Add(std::move(div));
        area->Intervals.Add(std::move(inter));
        M.FlplPower.GetStoreyData(1)->DirX.Areas.Add(std::move(area));
        auto room = std::make_unique<TKeisanRoom>();
        room->RoomIndex = 2;
        room->DiaphragmSymbol = "F1";
        M.Rooms.Add(std::move(room));
        auto brace = std::make_unique<TKeisanHiuc>();
        brace->BraceIndex = 5;
        brace->StartDepth = 90;
        brace->EndDepth = 105;
        // The mean of 90 and 105. The three depths differ so that the row shows which one was
        // picked.
        brace->AvgDepth = 97.5;
        M.Braces.Add(std::move(brace));
    }
};

TEST_F(StoreyOneTables, FloorDiaphragmRows) {
    TDiaphragm d(fMain);
    FillReportTable(fWork, Context(fMain, 35));
    ASSERT_EQ(fWork.Yuka.Count(), 2);
    // The X part lists the upper line first.
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Floor, 1);
    EXPECT_EQ(fWork.Yuka.GetItem(0)->AxisText, "Y1");
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Text2, "◎");
    EXPECT_EQ(fWork.Yuka.GetItem(1)->AxisText, "Y0");
    EXPECT_EQ(fWork.Yuka.GetItem(1)->Text2, "○");
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Flag(1), 1);
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Flag(4), 1);
    EXPECT_EQ(fWork.Yuka.GetItem(1)->Flag(4), 0);

    TKeisanEnv env;
    for (const bool average : {false, true}) {
        SCOPED_TRACE(average);
        // With averaging on, the row reports 97.5; with it off, 90, which is both the start depth
        // and the smaller one.
        env.HiucKMenAve = average;
        FillReportTable(fWork, Context(fMain, 36, &env));
        ASSERT_EQ(fWork.Yuka.Count(), 3);
        const TStatement_Work_Yuka& r0 = *fWork.Yuka.GetItem(0);
        // Kind 36 reports the level above the storey, 2 for the results of storey 1, whereas kind
        // 35 reports the storey itself.
        EXPECT_EQ(r0.Floor, 2);
        EXPECT_EQ(r0.Text1, "F1");
        EXPECT_EQ(r0.Int1, 2);
        EXPECT_EQ(r0.Flag(5), 1);
        EXPECT_EQ(r0.Flag(6), 1);
        EXPECT_DOUBLE_EQ(r0.Value(13), average ? 97.5 : 90);
        EXPECT_DOUBLE_EQ(r0.Value(14), 0.24);
        // Faces and braces are listed side by side: the single face shares row 0 with brace 5, so
        // row 1 has brace 6 and no face symbol.
        const TStatement_Work_Yuka& r1 = *fWork.Yuka.GetItem(1);
        EXPECT_EQ(r1.Text1, "");
        EXPECT_EQ(r1.Flag(5), 0);
        EXPECT_EQ(r1.Flag(6), 0);  // brace 6 is not among the results
        EXPECT_DOUBLE_EQ(r1.Value(11), 7.4529);
        EXPECT_EQ(fWork.Yuka.GetItem(2)->AxisText, "");
    }
    FillReportTable(fWork, Context(fMain, 37));
    ASSERT_EQ(fWork.Yuka.Count(), 2);
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Int1, 2);
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Flag(6), 0);

    FillReportTable(fWork, Context(fMain, 38));
    ASSERT_EQ(fWork.Yuka.Count(), 2);
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Flag(2), 1);
    EXPECT_EQ(fWork.Yuka.GetItem(0)->Flag(3), 2);
    EXPECT_DOUBLE_EQ(fWork.Yuka.GetItem(1)->Value(19), 0.4);

    FillReportTable(fWork, Context(fMain, 48));
    // One row per division, not per line: its range runs from the upper line Y1 to Y0.
    ASSERT_EQ(fWork.Gaisyuu.Count(), 1);
    const TStatement_Work_Gaisyuu& g = *fWork.Gaisyuu.GetItem(0);
    EXPECT_EQ(g.Text(1), "下屋");
    EXPECT_EQ(g.Text(2), "0.7");
    EXPECT_EQ(g.AxisText1, "Y1");
    EXPECT_EQ(g.AxisText2, "Y0");
    EXPECT_DOUBLE_EQ(g.Value(1), 0.91);
}

TEST_F(StoreyOneTables, GirthJointsOneRowPerHardwareKind) {
    TFakeJointNames names;
    fAxes.Model->JointNames = &names;
    TColmRec c{};
    c.ID = 1;
    c.Pos = {136500, 0};
    fAxes.Model->Columns.Append(c);
    TBeamRec b{};
    b.ID = 1;
    b.Floor = 2;
    // Starts at the column, so the far end at 273000 is the one named in ToText as X2/Y0.
    b.Line = {{136500, 0}, {273000, 0}};
    fAxes.Model->Beams.Append(b);
    auto side = std::make_unique<TKeisanColmSide>();
    side->SetColumnIndex(1);
    // Level 2 is the top of storey 1. Level 3 would belong to a second storey, which the house
    // lacks, so its joints must add no rows.
    for (const uint8_t level : {2, 3}) {
        auto data = std::make_unique<TKeisanColmSideData>();
        data->Storey = level;
        for (const int32_t code : {3, 100}) {
            auto g = std::make_unique<TKeisanColmSideBeam>();
            g->BeamOfsIndex = 2000001;
            g->Condition = "(い)";
            g->JointKind = code;
            g->JudgeOk = 255;
            // The hardware is counted per list, not per id: two entries in list 0 give 羽子板×2 and
            // one in list 3 gives 両引き×1. Joint 3 therefore takes two rows and joint 100, with no
            // hardware, still takes one, three in all.
            if (code == 3) {
                g->AuxHardware.Items[0].Add(11);
                g->AuxHardware.Items[0].Add(12);
                g->AuxHardware.Items[3].Add(13);
            }
            data->Beams.Add(std::move(g));
        }
        side->Storeys.Add(std::move(data));
    }
    fMain.ColmSides.Add(std::move(side));
    FillReportTable(fWork, Context(fMain, 40));
    // Storey 1 only (level 2); the code 100 joint gives an empty name.
    ASSERT_EQ(fWork.Dousashi.Count(), 3);
    const struct {
        const char *joint, *hardware;
        uint8_t first;
    } want[] = {{"仕口3", "羽子板×2", 1}, {"仕口3", "両引き×1", 0}, {"", "", 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TStatement_Work_Dousashi& r = *fWork.Dousashi.GetItem(i);
        EXPECT_EQ(r.Floor, 1);
        EXPECT_EQ(r.Text(3), want[i].hardware);
        EXPECT_EQ(r.Flag1, 1);
        // Flag2 is set on the first row of each joint and clear on the rows that continue it.
        EXPECT_EQ(r.Flag2, want[i].first);
    }
    EXPECT_EQ(fWork.Dousashi.GetItem(0)->Text(2), "仕口3");
    EXPECT_EQ(fWork.Dousashi.GetItem(0)->ToText, "～X2/Y0");
    EXPECT_EQ(fWork.Dousashi.GetItem(2)->Text(2), "");
}

TEST_F(StoreyOneTables, PerimeterMemberDrawnBackwardsReportsItsLeftEndFirst) {
    TBeamRec b{};
    b.ID = 1;
    b.Floor = 2;
    // Drawn from right to left: the minus end's results belong to X0, which is the second point of
    // this line.
    b.Line = {{273000, 0}, {0, 0}};
    fAxes.Model->Beams.Append(b);
    TDiaphragm d(fMain);
    // The diaphragm above sits in the Y part for a beam along X.
    auto& x = fMain.FlplPower.GetStoreyData(1)->DirX.Areas;
    auto& y = fMain.FlplPower.GetStoreyData(1)->DirY.Areas;
    // Area 0 now exists in both parts, but only the X one holds an interval. A lookup in the wrong
    // part would find that division instead of nothing.
    y.Add(std::make_unique<TKeisanFlplPowerXYArea>());
    auto e = std::make_unique<TKeisanOutBeamEdge>();
    e->BeamIndex = 1;
    e->MinusEnd->PartName = "左";
    e->MinusEnd->JointKind = -1;
    e->MinusEnd->AreaId = 0, e->MinusEnd->IntervalId = 0, e->MinusEnd->DivisionId = 0;
    e->PlusEnd->PartName = "右";
    e->PlusEnd->JointKind = 257;  // low byte 1: hardware
    e->PlusEnd->HardwareMark = "VP";
    e->PlusEnd->AreaId = -1;
    fMain.OutBeamEdges.Add(std::move(e));
    ASSERT_EQ(x.Count(), 1);
    FillReportTable(fWork, Context(fMain, 42));
    ASSERT_EQ(fWork.Gaisyuu.Count(), 2);
    const TStatement_Work_Gaisyuu& minus = *fWork.Gaisyuu.GetItem(0);
    const TStatement_Work_Gaisyuu& plus = *fWork.Gaisyuu.GetItem(1);
    // This is the beam's own floor, although the results are stored under storey 1.
    EXPECT_EQ(minus.Floor, 2);
    EXPECT_EQ(minus.Text(1), "左");
    EXPECT_EQ(minus.PointText, "X0/Y0");
    EXPECT_EQ(minus.Text(2), "通し");
    // Its division is looked for in the Y part, which has no interval.
    EXPECT_DOUBLE_EQ(minus.Value(1), 0);
    EXPECT_EQ(plus.Text(1), "右");
    EXPECT_EQ(plus.PointText, "X2/Y0");
    EXPECT_EQ(plus.Text(2), "VP");
    EXPECT_EQ(plus.Flag(2), 2);
}

TEST(HorizontalJointText, ByCode) {
    TScopedModel model;
    TFakeJointNames names;
    model->JointNames = &names;
    // -1 stands for a continuous member and must be recognised before the low byte is taken. 256
    // has low byte 0 and gives no text; 257 has low byte 1 and gives the hardware mark, like 1.
    // 134 is 128 + 6 and is named as 6, so the 128 is dropped before the name is asked for. 100
    // has no 128 to drop and lies beyond the named codes, so it stays empty.
    const struct {
        int32_t code;
        const char* want;
    } cases[] = {{-1, "通し"}, {0, ""}, {256, ""}, {1, "HD"}, {257, "HD"}, {6, "仕口6"}, {134, "仕口6"}, {100, ""}};
    for (const auto& c : cases) EXPECT_EQ(HorizontalJointText(Model(), c.code, "HD"), c.want) << c.code;
}

}  // namespace

}  // namespace diaphragm_joint_tables_test
