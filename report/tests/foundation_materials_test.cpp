/*
 * Builds a small set of foundation results by hand, runs the foundation-material filler on them
 * and compares the listed rows with an exact, ordered list. Beam, mat and sill results go into one
 * TKeisanMain, while the foundation records that the beams refer to sit in the scoped model. The
 * filler is called directly first, then through FillReportTable with the same context, and both
 * must give ten rows.
 */
#include "model/tables/scoped_model_testing.h"
#include "report/filler/summaries/foundation_materials.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/records/keisan_sill_results.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"

namespace foundation_materials_test {

namespace {

void SetBar(TTekinData& Bar, const std::string& Name, uint8_t Kind = 1) {
    Bar.Name = Name;
    Bar.BarKind = Kind;
}

// Fills the name and kind before the move, because b is empty once the group has taken it.
void AddBar(TSyukinTopBtmData& Group, const std::string& Name, uint8_t Kind = 1) {
    auto b = std::make_unique<TSyukinEdgeCent>();
    SetBar(*b->Rebar, Name, Kind);
    Group.Bars.Add(std::move(b));
}

// Joins the first three texts of each row with commas for comparison, and along the way expects
// texts 4 to 9 blank and flags 1 to 9 set to 1.
std::vector<std::string> Rows(const TStatement_Work& W) {
    std::vector<std::string> out;
    for (int i = 0; i < W.Gaiyou.Count(); ++i) {
        const auto& r = *W.Gaiyou.GetItem(i);
        out.push_back(r.Text(1) + "," + r.Text(2) + "," + r.Text(3));
        for (int k = 4; k <= 9; ++k) EXPECT_EQ(r.Text(k), "");
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(r.Flag(k), 1);
    }
    return out;
}

TEST(FoundationMaterials, EachConcreteBarAndBoltOnceInResultOrder) {
    TScopedModel model;
    TKiso withFooting{};
    withFooting.StemWidth = 150;
    withFooting.FootingWidth = 450;
    withFooting.FootingThickness = 150;
    TKiso stemOnly = withFooting;
    stemOnly.FootingThickness = 0;  // no footing: its bar is not listed
    const int32_t a = OfsBaseValue(kBaseKiso) + 1 + model->Lists.Kiso.Add(withFooting);
    const int32_t b = OfsBaseValue(kBaseKiso) + 1 + model->Lists.Kiso.Add(stemOnly);

    TKeisanMain main;
    auto beamA = std::make_unique<TKisoInfo>();
    beamA->FoundationOfsIndex = a;
    beamA->ConcreteName = "Fc21";
    AddBar(*beamA->MainBars->GetTopBar(1), "D13");  // centre first
    AddBar(*beamA->MainBars->GetBottomBar(1), "D16");
    AddBar(*beamA->MainBars->GetTopBar(0), "D13");  // end: the same bar again
    // Kind 0 is expected as 丸鋼, the default 1 as 異形鉄筋. This bar comes after D16 in the expected
    // list, so position 1 is read before position 0.
    AddBar(*beamA->MainBars->GetTopBar(0), "9φ", 0);
    AddBar(*beamA->MainBars->GetTopBar(0), "");  // no bar
    SetBar(*beamA->Stirrups->Rebar, "D10");
    SetBar(*beamA->Footing->Rebar, "D19");
    main.KisoInfos.Add(std::move(beamA));
    auto beamB = std::make_unique<TKisoInfo>();
    beamB->FoundationOfsIndex = b;
    beamB->ConcreteName = "Fc21";
    // D22 is named here yet missing from the expected rows: the zero FootingThickness of record b
    // decides, not the bar name.
    SetBar(*beamB->Footing->Rebar, "D22");
    main.KisoInfos.Add(std::move(beamB));

    auto mat = std::make_unique<TFunbInfo>();
    mat->ConcreteName = "Fc24";
    // D13 was already listed for beam A, so the mat adds just Fc24 and D25.
    SetBar(*mat->MainBarsX->EndBars->Rebar, "D13");
    SetBar(*mat->MainBarsY->CentreBars->Rebar, "D25");
    main.FunbInfos.Add(std::move(mat));

    auto sill = std::make_unique<TBaseInfo>();
    // Three bolts give one row: the blank is skipped and the second M12 is a repeat.
    for (const char* name : {"M12", "", "M12"}) {
        auto bolt = std::make_unique<TAnkBoltInfo>();
        bolt->Name = name;
        sill->AnchorBolts.Add(std::move(bolt));
    }
    auto hd = std::make_unique<THdwnInfo>();
    // The same name as the bolts still gets its own row, because the third text differs.
    hd->Name = "M12";
    sill->HoldDowns.Add(std::move(hd));
    main.BaseInfos.Add(std::move(sill));

    TStatement_Work w;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &main;
    c.ReportMode = 3;
    c.TableKind = 173;
    FillFoundationMaterials(w, c);
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"コンクリート,Fc21,基礎", "異形鉄筋,D13,基礎", "異形鉄筋,D16,基礎",
                                                 "丸鋼,9φ,基礎", "異形鉄筋,D10,基礎", "異形鉄筋,D19,基礎",
                                                 "コンクリート,Fc24,基礎", "異形鉄筋,D25,基礎",
                                                 "アンカーボルト,M12,アンカーボルト",
                                                 "アンカーボルト,M12,ホールダウン"}));

    // The frame runs it for the summary report's kind 173.
    ASSERT_NE(FindReportTableHandler(3, 173), nullptr);
    // A fresh work object, so the ten rows counted come from the framed call alone.
    TStatement_Work framed;
    FillReportTable(framed, c);
    EXPECT_EQ(framed.Gaiyou.Count(), 10);
}

}  // namespace

}  // namespace foundation_materials_test
