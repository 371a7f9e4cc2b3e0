#include <gtest/gtest.h>

#include <memory>

#include "calc/keisan_main.h"
#include "model/tables/building_model.h"
#include "report/filler/table_filler.h"
#include "report/filler/table_handlers.h"
#include "report/tables/report_work.h"

namespace {

// A sill 105 × 120 with a depth factor of 0.96 and allowable stresses
// told apart by case (fc = 10 + case), and a member of the 4,000,001 range,
// which is never listed.
struct TMembers {
    TScopedModel Model;
    TKeisanMain Root;
    TMembers() {
        TSillRec s{};
        s.ID = 1;
        Model->Sills.Append(s);
        for (const int32_t address : {4000001, 1}) {
            auto d = std::make_unique<TDSantei>();
            d->SetOfsIndex(address);
            d->SetWidth(105), d->SetHeight(120), d->SetArea(12600);
            d->SetZy(252000), d->SetIy(15120000);
            d->SetYoungE(7000), d->SetBaseFc(17.7);
            d->SizeFactorKzy = 0.96;
            for (int c = 0; c < 4; ++c) d->SetAllowableCompressionFc(c, 10 + c);
            Root.SectionChecks.Add(std::move(d));
        }
    }
    TReportFillContext Context(int32_t Kind) const {
        TReportFillContext c;
        c.KeisanMain = &Root;
        c.ReportMode = 1;
        c.TableKind = Kind;
        return c;
    }
};

TEST(MemberTables, MemberRowsKeepTheStrongAxisAndLastTheRun) {
    InstallReportTableHandlers();
    TMembers t;
    TStatement_Work w;
    FillReportTable(w, t.Context(2));
    ASSERT_EQ(w.Buzai.Count(), 1);
    const TStatement_Work_Buzai& r = *w.Buzai.GetItem(0);
    EXPECT_EQ(r.Number, 1);
    EXPECT_EQ(r.Text1, "土台");
    EXPECT_EQ(r.Value(4), 252000);  // 105 × 120² / 6
    EXPECT_EQ(r.Value(5), 15120000);
    // A second member table of the run adds the same rows, which the tail
    // folds away.
    FillReportTable(w, t.Context(2));
    EXPECT_EQ(w.Buzai.Count(), 1);
}

TEST(MemberTables, MaterialRowsInCaseOrder) {
    InstallReportTableHandlers();
    TMembers t;
    TStatement_Work w;
    FillReportTable(w, t.Context(4));
    ASSERT_EQ(w.Zairyou.Count(), 5);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(0)->Value(8), 17.7);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(0)->Value(13), 7000);
    EXPECT_EQ(w.Zairyou.GetItem(0)->Text(3), "105×120(0.96)");
    const double cases[] = {10, 12, 11, 13};  // long, long snow, short, short snow
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(i + 1)->Value(8), cases[i]) << i;

    t.Root.SectionChecks.GetItem(1)->SizeFactorKzy = 1.00004;
    FillReportTable(w, t.Context(4));
    EXPECT_EQ(w.Zairyou.GetItem(0)->Text(3), "");
}

}  // namespace

namespace {

// Wall 1 with two braces 45 × 90 (両筋かい), wall 2 with a brace name but
// no brace member; region "H1" with braces 5 (found) and 6 (not found).
TEST(MaterialTables, WallBracesAndBraceRegions) {
    InstallReportTableHandlers();
    TScopedModel model;
    for (int i = 1; i <= 2; ++i) {
        TWallRec r{};
        r.ID = 10 + i;
        model->Walls.Append(r);
    }
    for (int i = 0; i < 3; ++i) {
        THagaraRec h{};
        h.ID = i + 1;
        h.WallID = 11;
        h.FrameKind = 7;
        h.Width = 4500, h.Depth = 9000;
        model->Hagara.Append(h);
    }
    TKeisanMain m;
    for (int i = 1; i <= 2; ++i) {
        auto w = std::make_unique<TKeisanWall>();
        w->SetWallIndex(i);
        w->BraceMultName = "筋かい45×90";
        w->BraceMult = 2;
        m.Walls.Add(std::move(w));
    }
    auto region = std::make_unique<TKeisanHiucKouM>();
    region->RegionSymbol = "H1";
    region->BraceCount = 2;
    region->BraceIds.Add(5), region->BraceIds.Add(6);
    region->BraceMultipliers.Add(0.24), region->BraceMultipliers.Add(0.3);
    region->RegionMultiplier = 0.5;
    m.BraceRegions.Add(std::move(region));
    auto brace = std::make_unique<TKeisanHiuc>();
    brace->BraceIndex = 5;
    brace->StartDepth = 105, brace->EndDepth = 90;
    m.Braces.Add(std::move(brace));

    TReportFillContext c;
    c.KeisanMain = &m;
    c.ReportMode = 1;
    c.TableKind = 9;
    TStatement_Work w;
    FillReportTable(w, c);
    ASSERT_EQ(w.Zairyou.Count(), 1);
    EXPECT_EQ(w.Zairyou.GetItem(0)->Text(3), "両筋かい");
    EXPECT_EQ(w.Zairyou.GetItem(0)->Text(4), "90×45");
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(0)->Value(1), 2);

    c.TableKind = 11;
    FillReportTable(w, c);
    ASSERT_EQ(w.Zairyou.Count(), 1);
    EXPECT_EQ(w.Zairyou.GetItem(0)->Text(1), "H1");
    EXPECT_EQ(w.Zairyou.GetItem(0)->Number, 2);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(0)->Value(1), 0.24);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(0)->Value(6), 90);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(0)->Value(7), 0.5);
}

}  // namespace
