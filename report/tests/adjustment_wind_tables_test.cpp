/*
 * Checks the rows FillReportTable builds for wind coefficients, load adjustments, deflection
 * limits and section loss. Each test sets up a small input, passes it in a fill context with the
 * report mode and table kind, and reads the rows back from a fresh TStatement_Work. Building data
 * is global, so tests that change it hold a scoped guard.
 */
#include <gtest/gtest.h>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "tests/support/scoped_global.h"

namespace {

// Keeps pointers only, so Main must outlive the context. Env and DataWork are not set here; tests
// of tables that read the settings add them.
TReportFillContext Context(const TKeisanMain& Main, uint8_t Mode, int32_t Kind) {
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &Main;
    c.ReportMode = Mode;
    c.TableKind = Kind;
    return c;
}

TEST(WindCoefficientTable, RoofRowsThenFourFacesPerStorey) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    TKeisanMain m;
    m.Wind.SetVelocityPressure(1000);
    m.Wind.SetRoofCf(-0.5);
    m.Wind.SetRoofCpeWindwardPos(0.2);
    m.Wind.SetRoofCpeWindwardNeg(-0.8);
    m.Wind.GetFaceData(2)->SetVerticalCf(1, 1.2);
    TStatement_Work w;
    FillReportTable(w, Context(m, 1, 63));
    // Two roof rows, then four faces for each of two storeys.
    ASSERT_EQ(w.Katei.Count(), 2 + 8);
    EXPECT_EQ(w.Katei.GetItem(0)->Kind, 3);
    EXPECT_DOUBLE_EQ(w.Katei.GetItem(0)->Value(3), 0.2);
    EXPECT_DOUBLE_EQ(w.Katei.GetItem(1)->Value(3), -0.8);
    // Roof coefficient times velocity pressure: -0.5 * 1000.
    EXPECT_DOUBLE_EQ(w.Katei.GetItem(0)->Value(7), -500);
    int heads = 0;
    for (int i = 2; i < 10; ++i) heads += w.Katei.GetItem(i)->Flag(2);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(w.Katei.GetItem(2)->Flag(2), 1);
    // Storeys run from the top down: rows 2 to 5 are storey 2 and rows 6 to 9 storey 1. Faces
    // count from 0, so face 2 of storey 1 is row 6 + 2.
    const TStatement_Work_Katei& y1 = *w.Katei.GetItem(8);  // storey 1, face 2
    EXPECT_EQ(y1.Kind, 1);
    EXPECT_EQ(y1.Text(2), "＋");
    EXPECT_DOUBLE_EQ(y1.Value(6), 1.2);
    EXPECT_DOUBLE_EQ(y1.Value(7), 1200);
}

TEST(LoadAdjustmentTable, LevelsDownAreaAdjustmentsFirst) {
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().FloorCount = 2;
    TScopedModel model;
    // Added in ascending order, so the expected descending rows show that the filler orders them
    // by level.
    for (const uint8_t level : {2, 3}) {
        TAdjstFace f;
        f.Storey = level;
        f.Value = level * 100;
        model->Lists.AdjstFace.Add(f);
    }
    TKeisanMain m;
    auto calc = std::make_unique<TKeisanAjsF>();
    // Refers to the second adjustment added, counting from 0: the one on level 3 with value 300.
    // The level 2 entry has no calculated area and must show 0.
    calc->SetAdjIndex(1);
    calc->SetAdjArea(3.3);
    m.FaceLoadAdjs.Add(std::move(calc));
    TStatement_Work w;
    FillReportTable(w, Context(m, 2, 62));
    ASSERT_EQ(w.Katei.Count(), 2);
    EXPECT_EQ(w.Katei.GetItem(0)->Kind, 3);
    EXPECT_EQ(w.Katei.GetItem(0)->Int(2), 1);
    EXPECT_DOUBLE_EQ(w.Katei.GetItem(0)->Value(1), 300);
    EXPECT_DOUBLE_EQ(w.Katei.GetItem(0)->Value(2), 3.3);
    EXPECT_EQ(w.Katei.GetItem(1)->Kind, 2);
    EXPECT_DOUBLE_EQ(w.Katei.GetItem(1)->Value(2), 0);
    EXPECT_EQ(w.Katei.GetItem(1)->Text(1), "面荷重");
}

TEST(SettingsTables, DeflectionLimitsAndSectionLoss) {
    TKeisanMain m;
    TKeisanEnv env;
    TDataWorkFile dw;
    dw.Kouzou.Shear = {false, 10, 20, 30, 40};
    dw.Kouzou.Bending = {true, 10, 20, 30, 40};
    // Both tables have ten groups, with three rows each for kind 79 and two for kind 80. The first
    // row of the table carries the flag and the group size.
    for (const auto& [kind, rows] : {std::pair{79, 30}, std::pair{80, 20}}) {
        TReportFillContext c = Context(m, 2, kind);
        c.Env = &env;
        TStatement_Work w;
        FillReportTable(w, c);
        ASSERT_EQ(w.Keisan.Count(), rows);
        const int per = rows / 10;
        EXPECT_EQ(w.Keisan.GetItem(0)->Flag1, 1);
        EXPECT_EQ(w.Keisan.GetItem(1)->Flag1, 0);
        EXPECT_EQ(w.Keisan.GetItem(per)->Text1, "小屋梁");
        EXPECT_EQ(w.Keisan.GetItem(0)->Int1, per);
        TTawamiRow r{};
        env.Tawami->GetRow(9, r);
        // First row of the last group: 30 - 3 = 27 or 20 - 2 = 18, compared with settings row 9.
        EXPECT_DOUBLE_EQ(w.Keisan.GetItem(rows - per)->Value(1), r.SpanRatio[0]);
    }
    TReportFillContext c = Context(m, 2, 81);
    c.DataWork = &dw;
    TStatement_Work w;
    FillReportTable(w, c);
    ASSERT_EQ(w.Keisan.Count(), 3);
    EXPECT_DOUBLE_EQ(w.Keisan.GetItem(0)->Value(2), 20);
    // With its flag true, bending shows 40 in all four columns, whereas shear with false keeps its
    // separate values, such as 20 in the second.
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(w.Keisan.GetItem(1)->Value(k), 40);
    EXPECT_EQ(w.Keisan.GetItem(2)->Text1, "たわみ用");
}

}  // namespace
