#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "joints/runs/model_joint_rules.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/settings/project_settings.h"
#include "model/access/joint_store.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_services.h"
#include "model/tables/level_heights.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/filler/walls/column_joint_tables.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"
#include "tests/support/scoped_global.h"

namespace wall_quantity_tables_test {

namespace {

const std::string cDitto = "〃1〃";

TReportFillContext Context(const TKeisanMain& Main, uint8_t Mode, int32_t Kind) {
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &Main;
    c.ReportMode = Mode;
    c.TableKind = Kind;
    return c;
}

// The one-storey house after a wall-quantity (K2) run, heavy roof.
class WallQuantityReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override {
        ClearCalcPhases();
        SetCalcPhase(TCalcPhaseId::SectionMembers, [](TCalcPhaseContext&) { return true; });
        SetCalcPhase(TCalcPhaseId::PerformanceRoute, [](TCalcPhaseContext&) { return true; });
        TDataWorkFile w;
        w.Read("");
        w.Kouzou.KeisanRoute = cCalcKindWall;
        w.Kouzou.RoofSpec = 1;
        w.Write(fFolder.Path());
    }
    void TearDown() override { ClearCalcPhases(); }

    TProjectFolder fFolder;
};

// By hand: floor 8.19 × 5.46 = 44.7174 m²; required 0.15 × 44.7174 =
// 6.7076 m; existing X 2 × 8.19 × 2.5 = 40.95 m, Y 2 × 5.46 × 2.5 =
// 27.30 m; ratios 6.1050 and 4.0700. The stored required quantity keeps
// three decimals.
TEST_F(WallQuantityReport, OneStoreyHouseTables) {
    TOneStoreyHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    TStatement_Work w;

    FillReportTable(w, Context(h.Root, 1, 17));
    ASSERT_EQ(w.Hekiryou.Count(), 1);
    const TStatement_Work_Hekiryou& k17 = *w.Hekiryou.GetItem(0);
    EXPECT_EQ(k17.Floor, 1);
    EXPECT_NEAR(k17.Value(12), 44.7174, 1e-7);
    EXPECT_DOUBLE_EQ(k17.Value(13), 0.15);
    EXPECT_NEAR(k17.Value(14), 6.7076, 5e-4);

    for (const uint8_t mode : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(mode);
        FillReportTable(w, Context(h.Root, mode, 20));
        ASSERT_EQ(w.Hekiryou.Count(), 2);
        const struct {
            const char* dir;
            double existing, ratio;
        } rows[] = {{"X", 40.95, 6.1050}, {"Y", 27.30, 4.0700}};
        for (int i = 0; i < 2; ++i) {
            const TStatement_Work_Hekiryou& r = *w.Hekiryou.GetItem(i);
            EXPECT_EQ(r.Direction, rows[i].dir);
            EXPECT_EQ(r.Flag(1), 1);
            EXPECT_NEAR(r.Value(26), rows[i].existing, 1e-9);
            EXPECT_NEAR(r.Value(27), 6.7076, 5e-4);
            EXPECT_NEAR(r.Value(28), rows[i].ratio, 1e-9);
        }
    }

    FillReportTable(w, Context(h.Root, 1, 16));
    ASSERT_EQ(w.Hekiryou.Count(), 2);
    EXPECT_EQ(w.Hekiryou.GetItem(0)->Floor, 2);
    EXPECT_EQ(w.Hekiryou.GetItem(0)->Text(1), "-");
    EXPECT_EQ(w.Hekiryou.GetItem(1)->Floor, 1);
    EXPECT_EQ(w.Hekiryou.GetItem(1)->Text(1), "1");
    EXPECT_NEAR(w.Hekiryou.GetItem(1)->Value(1), 44.7174, 1e-7);
    EXPECT_NEAR(w.Hekiryou.GetItem(1)->Value(6), 44.7174, 1e-7);

    // X first side, X second side, Y second side, Y first side; each
    // quarter zone 11.17935 m² needs 0.15 × 11.17935 = 1.6769 m.
    FillReportTable(w, Context(h.Root, 1, 13));
    ASSERT_EQ(w.Balance.Count(), 4);
    const TKeisanBalanceXY& bx = *h.Root.Balance.GetBalanceX(1);
    const TKeisanBalanceXY& by = *h.Root.Balance.GetBalanceY(1);
    const TKeisanBalancePlusMnus* zones[] = {bx.PlusSide.get(), bx.MinusSide.get(), by.MinusSide.get(),
                                             by.PlusSide.get()};
    const char* dirs[] = {"X", "〃1〃", "Y", "〃1〃"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TStatement_Work_Balance& r = *w.Balance.GetItem(i);
        EXPECT_EQ(r.Direction, dirs[i]);
        EXPECT_EQ(r.Value(1), zones[i]->Area);
        EXPECT_NEAR(r.Value(1), 11.17935, 1e-9);
        EXPECT_EQ(r.Value(2), 0);  // the performance floor-area setting is off
        EXPECT_NEAR(r.Value(6), 1.6769, 5e-4);
        EXPECT_EQ(r.Flag3, 2);
    }
}

// Two storeys of side zones told apart by their areas.
TEST(BalanceTables, StoreysDownAndSidesInTableOrder) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    TKeisanMain m;
    for (int s = 1; s <= 2; ++s) {
        m.Balance.GetBalanceX(s)->PlusSide->SetArea(s * 10 + 1);
        m.Balance.GetBalanceX(s)->MinusSide->SetArea(s * 10 + 2);
        m.Balance.GetBalanceY(s)->MinusSide->SetArea(s * 10 + 3);
        m.Balance.GetBalanceY(s)->PlusSide->SetArea(s * 10 + 4);
    }
    m.Balance.GetBalanceX(1)->PlusSide->SetBalconyArea(5);
    TKeisanEnv env;
    env.BalanceFlpl = true;
    TStatement_Work w;
    TReportFillContext c = Context(m, 1, 13);
    c.Env = &env;
    FillReportTable(w, c);
    ASSERT_EQ(w.Balance.Count(), 8);
    const double areas[] = {21, 22, 23, 24, 11, 12, 13, 14};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w.Balance.GetItem(i)->Floor, i < 4 ? 2 : 1);
        EXPECT_EQ(w.Balance.GetItem(i)->Value(1), areas[i]);
    }
    EXPECT_EQ(w.Balance.GetItem(4)->Value(2), 5);
    EXPECT_EQ(w.Balance.GetItem(4)->Direction, "X");  // a new storey starts a run
}

// Kind 192: the third flag is OK up to a ratio of 0.3 within 1e-4.
TEST(BalanceTables, EccentricityRatioVerdict) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 1;
    for (const auto& [ratio, flag] : {std::pair{0.3, 1}, std::pair{0.30011, 2}, std::pair{0.30009, 1}}) {
        SCOPED_TRACE(ratio);
        TKeisanMain m;
        m.WallComp.SetEccentRatioX(1, ratio);
        m.WallComp.SetEccentRatioY(1, 0.5);
        m.Build.SetCumCentroidY(1, 2.73);
        TStatement_Work w;
        FillReportTable(w, Context(m, 1, 192));
        ASSERT_EQ(w.Balance.Count(), 2);
        EXPECT_EQ(w.Balance.GetItem(0)->Flag3, flag);
        EXPECT_EQ(w.Balance.GetItem(1)->Flag3, 2);
        EXPECT_DOUBLE_EQ(w.Balance.GetItem(0)->Value(13), 2.73);
        EXPECT_DOUBLE_EQ(w.Balance.GetItem(0)->Value(19), ratio);
    }
}

// Kind 14: walls 7 and 8 lie on the X line at 0.91 m in the first side
// zone; walls 11, 12, 13 of the second zone on the lines at 0, 0.455 and
// 0.91 m; wall 99 was deleted since the run.
TEST(BalanceTables, WallRowsMergePerLineAndSortByLineDescending) {
    TReportAxes axes;
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 1;
    TKeisanMain m;
    auto wall = [&](int32_t Id, double Qty) {
        auto w = std::make_unique<TKeisanWall>();
        w->SetWallIndex(Id);
        w->SetWallQty46(0, Qty);
        m.Walls.Add(std::move(w));
    };
    auto line = [&](double Pos, std::initializer_list<int32_t> Ids) {
        auto l = std::make_unique<TKeisanWallLineData>();
        l->Pos = Pos;
        for (int32_t id : Ids) l->WallIndexes.Add(id);
        m.WallLine.GetListX(1)->Add(std::move(l));
    };
    wall(7, 1.82), wall(8, 0.91), wall(11, 1), wall(12, 2), wall(13, 3);
    line(0.91, {7, 8, 13});
    line(0.455, {12});
    line(0, {11});
    TKeisanBalanceXY& x = *m.Balance.GetBalanceX(1);
    x.PlusSide->SetPosition(0.91);
    for (int32_t id : {7, 8, 99}) x.PlusSide->WallIndices.Add(id);
    x.MinusSide->SetPosition(0);
    for (int32_t id : {11, 12, 13}) x.MinusSide->WallIndices.Add(id);

    TStatement_Work w;
    FillReportTable(w, Context(m, 1, 14));
    ASSERT_EQ(w.Balance.Count(), 4);
    const struct {
        const char *dir, *axis, *line;
        double qty;
    } want[] = {{"X", "Y1", "Y1", 2.73},
                {"〃1〃", "Y0", "Y1", 3},
                {"〃1〃", "〃1〃", "Y0+455", 2},
                {"〃1〃", "〃1〃", "Y0", 1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TStatement_Work_Balance& r = *w.Balance.GetItem(i);
        EXPECT_EQ(r.Direction, want[i].dir);
        EXPECT_EQ(r.AxisText, want[i].axis);
        EXPECT_EQ(r.LineText, want[i].line);
        EXPECT_NEAR(r.WallQty, want[i].qty, 1e-9);
    }
}

TEST(WallQuantityTables, TwoStoreysAndElevationRegions) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    TKeisanMain m;
    for (int s = 1; s <= 2; ++s) {
        auto r = std::make_unique<TFlplWHData>();
        r->SetArea(s * 10);
        m.Build.GetFloorAreaRegions(s)->Add(std::move(r));
        m.Build.SetFloorArea(s, s * 10);
    }
    m.Build.SetAtticArea(3, 4.5);
    m.Build.SetAtticArea(2, 1.5);
    for (uint8_t shape : {0, 3}) {
        auto r = std::make_unique<TFlplWHData>();
        r->SetShape(shape);
        r->SetWidthW(8.19);
        r->SetHeightH(1.2);
        r->SetArea(9.828);
        m.Build.GetElevRegionsX(1)->Add(std::move(r));
    }
    m.Build.SetElevAreaY(1, 20);
    // The X regions' own totals: the band holds the two rows, 2 x 9.828.
    m.Build.SetStoreyElevAreaX(1, 19.656);
    m.Build.SetElevAreaX(1, 25);
    m.Build.SetStoreyElevAreaY(1, 7);
    m.WallComp.SetSeismicOkX(1, 255);
    m.WallComp.SetWindOkX(1, 0);
    TStatement_Work w;

    FillReportTable(w, Context(m, 1, 16));
    ASSERT_EQ(w.Hekiryou.Count(), 3);
    EXPECT_EQ(w.Hekiryou.GetItem(0)->Floor, 3);
    EXPECT_EQ(w.Hekiryou.GetItem(0)->Value(3), 4.5);
    EXPECT_EQ(w.Hekiryou.GetItem(1)->Floor, 2);
    EXPECT_EQ(w.Hekiryou.GetItem(1)->Value(3), 1.5);
    EXPECT_EQ(w.Hekiryou.GetItem(1)->Value(6), 20);
    EXPECT_EQ(w.Hekiryou.GetItem(2)->Floor, 1);
    EXPECT_EQ(w.Hekiryou.GetItem(2)->Value(3), 0);

    FillReportTable(w, Context(m, 1, 20));
    ASSERT_EQ(w.Hekiryou.Count(), 4);
    EXPECT_EQ(w.Hekiryou.GetItem(2)->Flag(1), 1);
    EXPECT_EQ(w.Hekiryou.GetItem(2)->Flag(2), 2);

    FillReportTable(w, Context(m, 2, 43));
    ASSERT_EQ(w.Hekiryou.Count(), 2);
    EXPECT_EQ(w.Hekiryou.GetItem(0)->Text(1), "0");
    EXPECT_EQ(w.Hekiryou.GetItem(0)->Text(5), "□");
    EXPECT_EQ(w.Hekiryou.GetItem(1)->Text(5), "⊿");
    EXPECT_DOUBLE_EQ(w.Hekiryou.GetItem(1)->Value(7), 8.19);
    EXPECT_DOUBLE_EQ(w.Hekiryou.GetItem(1)->Value(9), 9.828);
    // 合計 and 累積 of the X elevation, not of the Y one.
    EXPECT_DOUBLE_EQ(w.Hekiryou.GetItem(1)->Value(10), 19.656);
    EXPECT_DOUBLE_EQ(w.Hekiryou.GetItem(1)->Value(11), 25);

    OpenBuildInfo().FloorCount = 0;
    FillReportTable(w, Context(m, 1, 17));
    EXPECT_EQ(w.Hekiryou.Count(), 0);
}

// Assumed-load rows as the earlier tables of the run leave them.
void AddDead(TStatement_Work& W, int32_t No, const char* Text, uint8_t Category, double G) {
    W.Katei2.AddRow(0, {No}, {Text}, {Category, 1, 0}, 1, {0, G});
}
void AddLive(TStatement_Work& W, int32_t No, double P1, double P2, double P3) {
    W.Katei3.AddRow(0, {No}, {}, {0, 1, 0}, 1, {P1, P2, P3});
}
void AddSnow(TStatement_Work& W, int32_t No, uint8_t Rooms, double S) {
    W.Katei4.AddRow(0, {No}, {}, {Rooms, 1, 0}, 1, {0, 0, S});
}

struct TCombination {
    int32_t live, snow;
    std::array<double, 5> v;
};

void ExpectCombinations(const TList_Statement_Work_Katei& L, const std::vector<TCombination>& Want) {
    ASSERT_EQ(L.Count(), static_cast<int>(Want.size()));
    for (int i = 0; i < L.Count(); ++i) {
        SCOPED_TRACE(i);
        const TStatement_Work_Katei& r = *L.GetItem(i);
        EXPECT_EQ(r.Int(1), i + 1);
        EXPECT_EQ(r.Int(3), Want[i].live);
        EXPECT_EQ(r.Int(4), Want[i].snow);
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(r.Value(k + 1), Want[i].v[static_cast<size_t>(k)], 1e-9) << k;
    }
}

// By hand: roof G 700 + S 900 → (700, 1600, 700, 1600, 700 + 0.35 × 900 =
// 1015); 部屋 G 500 + (1800, 1300, 600) → (2300, 2300, 1800, 1800, 1100);
// ベランダ G 600 + the same live loads + S 300 → (2400, 2700, 1900, 2200,
// 600 + 600 + 105 = 1305).
TEST(LoadCombinationTable, GroupsByCategoryWithAndWithoutHeavySnow) {
    TKeisanMain m;
    for (const bool heavy : {true, false}) {
        SCOPED_TRACE(heavy);
        TStatement_Work w;
        AddDead(w, 1, "屋根", 1, 700);
        AddDead(w, 2, "部屋", 5, 500);
        AddDead(w, 3, "ベランダ", 7, 600);
        AddDead(w, 4, "外壁", 12, 400);
        AddLive(w, 1, 1800, 1300, 600);
        AddSnow(w, 1, 1, 300);
        AddSnow(w, 2, 2, 900);
        TDataWorkFile dw;
        dw.Kouzou.HeavySnow = heavy;
        TReportFillContext c = Context(m, 2, 61);
        c.DataWork = &dw;
        FillReportTable(w, c);
        ExpectCombinations(w.Katei, {{-1, 2, {700, 1600, 700, 1600, heavy ? 1015.0 : 700.0}},
                                     {1, -1, {2300, 2300, 1800, 1800, 1100}},
                                     {1, 1, {2400, 2700, 1900, 2200, heavy ? 1305.0 : 1200.0}},
                                     {-1, -1, {400, 400, 400, 400, 400}}});
        EXPECT_EQ(w.Katei.GetItem(2)->Text(1), "ベランダ");
        EXPECT_EQ(w.Katei.GetItem(2)->Int(2), 3);
        EXPECT_EQ(w.Katei5.Count(), 4);
    }
}

TEST(LoadCombinationTable, MissingEarlierTables) {
    TKeisanMain m;
    TStatement_Work w;
    FillReportTable(w, Context(m, 1, 61));
    EXPECT_EQ(w.Katei.Count(), 0);  // no table without the dead loads

    // No snow rows: a roof gives one plain row; a ベランダ without live
    // loads one row per room snow row, none without.
    AddDead(w, 1, "屋根", 1, 700);
    AddDead(w, 2, "ベランダ", 7, 600);
    FillReportTable(w, Context(m, 1, 61));
    ExpectCombinations(w.Katei, {{-1, -1, {700, 700, 700, 700, 700}}, {-1, -1, {600, 600, 600, 600, 600}}});
    AddSnow(w, 5, 1, 300);
    FillReportTable(w, Context(m, 1, 61));
    ExpectCombinations(w.Katei, {{-1, -1, {700, 700, 700, 700, 700}}, {-1, 5, {600, 900, 600, 900, 600}}});
}

// A two-row group: only its last row, which carries the total, counts.
TEST(LoadCombinationTable, OnlyTheLastRowOfAGroupCounts) {
    TKeisanMain m;
    TStatement_Work w;
    w.Katei2.AddRow(0, {1}, {"天井"}, {4, 1, 0}, 2, {120, 0});
    w.Katei2.AddRow(2, {1}, {"天井"}, {4, 0, 0}, 2, {0, 150});
    FillReportTable(w, Context(m, 1, 61));
    ExpectCombinations(w.Katei, {{-1, -1, {150, 150, 150, 150, 150}}});
}

class TFakeJointNames : public IModelJointNames {
public:
    std::string JointCodeName(int Code) const override {
        if (Code < 0 || Code > 64) return {};
        return "仕口" + std::to_string(Code);
    }
};

// Column 1 at (0, 0) and column 2 at (1365, 910) mm; column 2's data
// row has two walls on the minus side and one upper column.
struct TNValueRoot {
    TReportAxes Axes;
    TFakeJointNames Names;
    TKeisanMain Root;
    TNValueRoot() {
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{136500.0, 91000.0}}) {
            TColmRec c{};
            c.ID = Axes.Model->Columns.Count() + 1;
            c.Pos = {x, y};
            Axes.Model->Columns.Append(c);
        }
        Axes.Model->JointNames = &Names;
        // Listed in the order 2, 1: the table walks them by position.
        for (const int32_t column : {2, 1}) {
            auto n = std::make_unique<TKeisanNValue>();
            n->SetColumnIndex(column);
            auto d = std::make_unique<TKeisanNValueData>();
            d->SetStorey(1);
            d->SetHoldEffectB(0.8);
            d->SetHoldDownForceL(0.4);
            d->DirX->SetNValue(0.65);
            d->DirY->SetNValue(-0.6);
            d->DirX->SetJudgeValue(0, 0.2);
            d->DirX->SetJudgeOk(0, 255);
            d->DirX->SetJudgeValue(1, 0.1);
            d->DirX->SetJudgeOk(1, 0);
            d->DirY->SetJudgeValue(0, -0.5);  // no joint needed: no verdict
            d->DirY->SetJudgeOk(1, 255);
            d->GetShiku(0)->SetJointKind(column == 2 ? 100 : 1);  // 100: a damaged record
            d->GetShiku(0)->SetHardwareMark("HD-B15");
            d->GetShiku(0)->SetJointRatio(0.65);
            d->GetShiku(1)->SetJointKind(column == 2 ? 3 : -1);
            d->GetShiku(1)->AuxHardwareNames.Add("かど金物");
            if (column == 2) {
                for (const uint8_t brace : {0, 3}) {
                    auto wall = std::make_unique<TKeisanNValuePlusMnusWall>();
                    wall->SetBraceConnection(brace);
                    wall->SetEffectiveWallRatio(brace == 0 ? 2.5 : 1.5);
                    d->DirX->MinusSide->Walls.Add(std::move(wall));
                }
                auto top = std::make_unique<TKeisanNValueXYTopColm>();
                top->SetColumnIndex(1);
                top->SetWallRatioDiffA2(2);
                top->SetHoldEffectB2(0.5);
                top->SetShareRatio(0.25);
                d->DirX->TopColumns.Add(std::move(top));
            }
            n->Storeys.Add(std::move(d));
            Root.NValues.Add(std::move(n));
        }
    }
};

TEST(NValueTables, JointRowsCarryNamesAndVerdicts) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 1;
    TNValueRoot calc;
    TStatement_Work w;
    FillReportTable(w, Context(calc.Root, 1, 25));
    ASSERT_EQ(w.Chutou.Count(), 4);
    const struct {
        const char *from, *joint;
    } want[] = {{"X0/Y0", "HD-B15"}, {"〃1〃", "通し（かど金物）"}, {"X1/Y1", ""}, {"〃1〃", "仕口3（かど金物）"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TStatement_Work_Chutou& r = *w.Chutou.GetItem(i);
        EXPECT_EQ(r.Floor, 1);
        EXPECT_EQ(r.FromText, want[i].from);
        EXPECT_EQ(r.Text(3), want[i].joint);
        const bool foot = i % 2 == 0;
        EXPECT_EQ(r.Flag(1), foot ? 1 : 2);
        EXPECT_EQ(r.Flag(2), foot ? 0 : 1);
        EXPECT_DOUBLE_EQ(r.Value(11), foot ? 0.65 : 0);
        EXPECT_DOUBLE_EQ(r.Value(12), 0.65);
        EXPECT_DOUBLE_EQ(r.Value(13), -0.6);
        EXPECT_DOUBLE_EQ(r.Value(14), foot ? 0.2 : 0.1);
    }
}

TEST(NValueTables, WallAndUpperColumnRows) {
    TNValueRoot calc;
    TStatement_Work w;
    FillReportTable(w, Context(calc.Root, 1, 23));  // storey 1, X
    ASSERT_EQ(w.Chutou.Count(), 3);                  // column 1: one row; column 2: two walls
    const TStatement_Work_Chutou& a = *w.Chutou.GetItem(1);
    const TStatement_Work_Chutou& b = *w.Chutou.GetItem(2);
    EXPECT_EQ(a.Text(1), "-");
    EXPECT_EQ(b.Text(1), "両端");
    EXPECT_EQ(a.Text(2), "");
    EXPECT_EQ(a.Flag(3), 1);
    EXPECT_EQ(a.Flag(5), 1);
    EXPECT_EQ(b.Flag(5), 0);
    EXPECT_EQ(a.Flag(6), 1);
    EXPECT_EQ(b.Flag(6), 0);
    EXPECT_EQ(w.Chutou.GetItem(0)->FromText, "X0/Y0");
    EXPECT_EQ(a.FromText, "X1/Y1");
    EXPECT_EQ(b.FromText, cDitto);  // the column's later rows
    EXPECT_EQ(a.ToText, "X0/Y0");  // the upper column
    EXPECT_DOUBLE_EQ(a.Value(1), 2.5);
    EXPECT_DOUBLE_EQ(b.Value(1), 1.5);
    EXPECT_DOUBLE_EQ(a.Value(5), 0.8);
    EXPECT_DOUBLE_EQ(a.Value(8), 0.25);
    EXPECT_DOUBLE_EQ(b.Value(8), 0);
    EXPECT_DOUBLE_EQ(b.Value(9), 0.4);
    EXPECT_DOUBLE_EQ(b.Value(10), 0.65);

    FillReportTable(w, Context(calc.Root, 1, 21));  // storey 2: none
    EXPECT_EQ(w.Chutou.Count(), 0);
}

TEST(NValueTables, JointTextOfAColumnEnd) {
    TScopedModel model;
    TFakeJointNames names;
    model->JointNames = &names;
    const struct {
        int32_t code;
        const char* aux;
        const char* want;
    } cases[] = {{-1, "", "通し"},   {0, "", ""},          {1, "", "HD"},     {3, "", "仕口3"},
                 {131, "", "仕口3"}, {100, "", ""},       {127, "", ""},     {1, "短冊", "HD（短冊）"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string aux = c.aux;
        EXPECT_EQ(ColumnEndJointText(Model(), {c.code, "HD", aux, !aux.empty()}), c.want);
    }
}

// A 105 × 105 column at (0, 0) of storey 1, or of storey 2 standing on
// the level-2 floor, its head 240 below the level above under the line of
// a 240-deep beam, with an N value of 1.2 or 8.44 (X) and 0.4 (Y); the
// column hardware master's strongest item carries N 5.60. The end looked at
// has its joint as the joint automation leaves an end (a record naming no
// partner): no joint where no force asks for a fitting or nothing meets the
// end, a fitting where one is placed. An NG end says why in its 仕様 cell,
// from the joint placement's own decision: no sill, sleeper, beam or post
// to fasten a fitting to (a first-storey foot has the foundation), an N
// value above 5.60, or else no fitting chosen yet; the verdicts are the
// calculation's.
TEST(NValueTables, AnNgEndSaysWhyNoFittingCarriesIt) {
    const struct {
        const char* what;
        Byte storey;
        int end;  // 0 foot, 1 head
        Byte code;
        bool beam;
        double n;      // the X N value
        double judge;  // the end's check ratio, both directions
        const char* spec;
    } cases[] = {
        {"a head with no joint and no member, NG", 1, 1, 0, false, 1.2, 9999, "金物を留める部材なし"},
        {"a head with no joint under a beam, NG", 1, 1, 0, true, 1.2, 9999, "金物未選択"},
        {"a head under a beam beyond the master, NG", 1, 1, 0, true, 8.44, 9999, "耐力の足りる金物なし"},
        {"a head with no joint and no member, no fitting asked", 1, 1, 0, false, 1.2, 0, ""},
        {"a head with a fitting and no member", 1, 1, 1, false, 1.2, 0.5, "HD"},
        {"a first-storey foot with no joint, NG", 1, 0, 0, false, 1.2, 9999, "金物未選択"},
        {"a first-storey foot beyond the master, NG", 1, 0, 0, false, 8.44, 9999, "耐力の足りる金物なし"},
        {"an upper foot with no joint and no member, NG", 2, 0, 0, false, 1.2, 9999, "金物を留める部材なし"},
    };
    TModelJointRulesScope rules;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> hardware{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TMetalData strongest;
    strongest.SetCode(1);
    strongest.SetName("HD");
    strongest.SetFloat(TColumnHardwareColumns::Multiplier, 5.6);
    gMastColmMetal->AddCopy(strongest);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
        OpenBuildInfo().FloorCount = 2;
        TReportAxes axes;
        TFakeJointNames names;
        BuildingModel& m = *axes.Model;
        m.JointNames = &names;
        m.LevelHeights = {0, 45000, 335000, 625000, 625000, 625000, 625000};
        TColmRec col{};
        col.ID = 1;
        col.Width = col.Depth = 10500;
        col.FloorLo = c.storey, col.FloorHi = static_cast<Byte>(c.storey + 1);
        col.Z2 = col.Z2b = -24000;
        col.JointNo1 = col.JointNo2 = -1;
        const Double values[7] = {c.code == 1 ? 5.0 : -1.0, 0, 0, 0, 0, 0, 0};
        (c.end == 0 ? col.JointNo1 : col.JointNo2) = AddKanaRec(m, 0, c.code, 0, values, 0, 0, 0, 0, 0, 0, 0, 0);
        const int32_t ci = m.Columns.Append(col);
        if (c.beam) {
            TBeamRec b{};
            b.ID = 1;
            b.Floor = static_cast<Byte>(c.storey + 1);
            b.Width = 10500, b.Depth = 24000;
            b.Line = b.Line2 = {{-91000, 0}, {91000, 0}};
            m.Beams.Append(b);
        }
        TKeisanMain root;
        auto n = std::make_unique<TKeisanNValue>();
        n->SetColumnIndex(ci);
        auto d = std::make_unique<TKeisanNValueData>();
        d->SetStorey(c.storey);
        d->DirX->SetNValue(c.n);
        d->DirY->SetNValue(0.4);
        for (TKeisanNValueXY* xy : {d->DirX.get(), d->DirY.get()})
            for (int e = 0; e < 2; ++e) {
                const double judge = e == c.end ? c.judge : 0;
                xy->SetJudgeValue(e, judge);
                xy->SetJudgeOk(e, judge <= 1 ? 255 : 0);
            }
        d->GetShiku(1 - c.end)->SetJointKind(kJointNone);
        d->GetShiku(c.end)->SetJointKind(c.code);
        if (c.code == 1) d->GetShiku(c.end)->SetHardwareMark("HD");
        n->Storeys.Add(std::move(d));
        root.NValues.Add(std::move(n));
        TStatement_Work w;
        FillReportTable(w, Context(root, 1, 25));
        ASSERT_EQ(w.Chutou.Count(), 2);
        const TStatement_Work_Chutou& row = *w.Chutou.GetItem(c.end);
        EXPECT_EQ(row.Text(3), c.spec);
        const uint8_t verdict = c.judge <= 1 ? 1 : 2;
        EXPECT_EQ(row.Flag(1), verdict);
        EXPECT_EQ(row.Flag(2), verdict);
        EXPECT_EQ(w.Chutou.GetItem(1 - c.end)->Text(3), "");  // the other end: no record, nothing said
    }
}

// A 105 × 105 通し柱 at (0, 0) from the sill at level 1 to level 3, its
// head 240 below the roof level under no beam: nothing to fasten a fitting
// to at its head. Its N-value rows of both storeys are NG at every end with
// no fitting chosen, the joints at the 2F floor between them 通し. Only the
// column's own head (the 2F head row) says that nothing is there to fasten
// to; the rows at the 2F floor are no end of the column and show their
// joint, 通し; the column's own foot on the foundation says that no fitting
// is chosen yet.
TEST(NValueTables, AThroughColumnsRowsBetweenItsEndsDoNotTakeItsEndsReason) {
    TModelJointRulesScope rules;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> hardware{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TMetalData strongest;
    strongest.SetCode(1);
    strongest.SetName("HD");
    strongest.SetFloat(TColumnHardwareColumns::Multiplier, 5.6);
    gMastColmMetal->AddCopy(strongest);
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    TReportAxes axes;
    TFakeJointNames names;
    BuildingModel& m = *axes.Model;
    m.JointNames = &names;
    m.LevelHeights = {0, 45000, 335000, 625000, 625000, 625000, 625000};
    TColmRec col{};
    col.ID = 1;
    col.Width = col.Depth = 10500;
    col.FloorLo = 1, col.FloorHi = 3;
    col.Z2 = col.Z2b = -24000;
    col.JointNo1 = col.JointNo2 = -1;
    const int32_t ci = m.Columns.Append(col);
    TKeisanMain root;
    auto n = std::make_unique<TKeisanNValue>();
    n->SetColumnIndex(ci);
    for (Byte storey : {Byte(1), Byte(2)}) {
        auto d = std::make_unique<TKeisanNValueData>();
        d->SetStorey(storey);
        d->DirX->SetNValue(1.2);
        d->DirY->SetNValue(0.4);
        for (TKeisanNValueXY* xy : {d->DirX.get(), d->DirY.get()})
            for (int e = 0; e < 2; ++e) {
                xy->SetJudgeValue(e, 9999);
                xy->SetJudgeOk(e, 0);
            }
        // The floor between the storeys: the column runs through it.
        d->GetShiku(0)->SetJointKind(storey == 2 ? kJointThrough : kJointNone);
        d->GetShiku(1)->SetJointKind(storey == 1 ? kJointThrough : kJointNone);
        n->Storeys.Add(std::move(d));
    }
    root.NValues.Add(std::move(n));
    TStatement_Work w;
    FillReportTable(w, Context(root, 1, 25));
    ASSERT_EQ(w.Chutou.Count(), 4);
    // From the top storey down, foot before head.
    const char* expected[] = {"通し", "金物を留める部材なし", "金物未選択", "通し"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Chutou.GetItem(i)->Text(3), expected[i]);
        EXPECT_EQ(w.Chutou.GetItem(i)->Flag(1), 2);
    }
}

}  // namespace

}  // namespace wall_quantity_tables_test
