#include <gtest/gtest.h>

#include <memory>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "report/filler/kinds/table_filler.h"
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
        c.Building = &::Model();
        c.KeisanMain = &Root;
        c.ReportMode = 1;
        c.TableKind = Kind;
        return c;
    }
};

TEST(MemberTables, MemberRowsKeepTheStrongAxisAndLastTheRun) {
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
