/*
 * Fills report tables for foundations, overturning and column feet from hand-built results and
 * checks the rows in TStatement_Work::Kiso. A test ties result records to model records by offset
 * index, describes the wanted table in a TReportFillContext and calls FillReportTable. TableKind
 * selects the layout, so the same numbered Value, Int, Text or Flag slot means different things in
 * different tables. Model lengths are hundredths of a millimetre and appear as millimetres. A new
 * fill replaces the rows, so a row reference from an earlier fill must not be used afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/parts/keisan_rebar.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"
#include "tests/support/scoped_global.h"

namespace {

// Appends one bar to a top or bottom bar record. The number of calls gives the bar count, and
// their order gives the bar numbers in table 156.
void AddBar(TSyukinTopBtmData& G, const std::string& Name, double Area) {
    auto b = std::make_unique<TSyukinEdgeCent>();
    b->Rebar->Name = Name;
    b->Rebar->Area = Area;
    G.Bars.Add(std::move(b));
}

// A strip foundation with a footing along X0 (drawn north to south, so
// walked from its last section) and a foundation beam without footing
// along Y0 carrying two columns over three spans; a mat of 2730 × 910 mm.
class FoundationTables : public ::testing::Test {
protected:
    void SetUp() override {
        OpenBuildInfo().FloorCount = 2;
        // The beam without footing comes first in the results.
        fBeamY0 = AddFoundation("F2", {0, 0}, {273000, 0}, 0, 0);
        // The start point has the larger Y, which makes the tables list this strip's sections in
        // reverse. The thickness and width of the footing are what separate it from F2, where both
        // are 0.
        fStripX0 = AddFoundation("F1", {0, 91000}, {0, 0}, 15000, 45000);
        Strip().Stirrups->Rebar->Name = "D10";
        Strip().Stirrups->Rebar->Area = 71.33;
        Strip().Footing->Rebar->Name = "D13";
        Strip().Footing->Rebar->Area = 126.7;
        AddBar(*Strip().MainBars->GetTopBar(1), "D13", 126.7);
        AddBar(*Strip().MainBars->GetTopBar(1), "D16", 198.6);
        for (const char* n : {"D13", "D13", "D10"}) AddBar(*Strip().MainBars->GetBottomBar(0), n, 126.7);
        // Index 0 is the long-term value and index 1 the short-term value, here and in the other
        // allowable values of the fixture.
        Strip().MainBars->GetTopBar(1)->SetAllowableMomentMa(0, 11.2);
        Strip().MainBars->GetTopBar(1)->SetAllowableMomentMa(1, 16.8);
        Strip().MainBars->GetBottomBar(0)->SetAllowableMomentMa(0, 14.5);
        Strip().MainBars->GetBottomBar(0)->SetAllowableMomentMa(1, 21.7);
        Strip().Footing->SetAllowableMomentMa(0, 6.1), Strip().Footing->SetAllowableMomentMa(1, 9.2);
        Strip().SetEffectiveBearingFe(0, 30), Strip().SetEffectiveBearingFe(1, 60);
        for (int i = 0; i < 2; ++i) {
            // Positions are in millimetres along the foundation while Length is in metres: 0 to
            // 455 and 455 to 910, each 0.455 long.
            auto s = std::make_unique<TKisoSectionData>();
            s->MinusPos = 455 * i, s->PlusPos = 455 * (i + 1), s->Length = 0.455;
            s->DeadLoadG = 1000 + i, s->LiveLoadBeamP = 200 + i, s->SnowLoadS = 300 + i;
            // Load case 1 is left unset. The numbers encode section and case: the load of section
            // 1 in case 3 is 10 * 2 + 3 = 23, and its ground pressure is 20 * 2 + 3 = 43.
            for (const int c : {0, 2, 3}) {
                s->SetLoad(c, 10 * (i + 1) + c), s->SetGroundPressure(c, 20 * (i + 1) + c);
                s->SetFootingRootMoment(c, 0.5 * (i + 1) + c);
                // A result of 255 means passed and 0 means failed. Case 3 fails on purpose, so
                // that both outcomes appear in the table.
                s->GroundPressureOk.Set(c, c == 3 ? 0 : 255), s->FootingBarOk.Set(c, 255);
            }
            Strip().Sections.Add(std::move(s));
        }

        TKisoInfo& b = Beam();
        b.SetAllowableShearFs(0, 0.7), b.SetAllowableShearFs(1, 1.05);
        b.SetBeamLeverJ(0, 437.5);
        b.Stirrups->SetStirrupRatioPw(0.0031);
        b.Stirrups->Rebar->AllowableTension.Set(0, 195), b.Stirrups->Rebar->AllowableTension.Set(1, 295);
        b.MainBars->GetTopBar(1)->SetAllowableMomentMa(0, 30), b.MainBars->GetTopBar(1)->SetAllowableMomentMa(1, 45);
        b.MainBars->GetBottomBar(0)->SetAllowableMomentMa(0, 20);
        b.MainBars->GetBottomBar(0)->SetAllowableMomentMa(1, 35);
        auto s = std::make_unique<TKisoSectionData>();
        s->MinusPos = 0, s->PlusPos = 2730, s->Length = 2.73;
        s->SetDistributedLoad(0, 12.5);
        // The columns stand at the middle and the end of the 2.73 m section, so its start has
        // none; the span walk depends on this.
        for (const double pos : {1.365, 2.73}) {
            auto c = std::make_unique<TKisoColmData>();
            c->Pos = pos;
            s->Columns.Add(std::move(c));
        }
        // The forces and reactions are indexed by column: entry 0 belongs to the column at 1.365
        // and entry 1 to the one at 2.73.
        s->PlusSide->FootAxialForces.Add(-4200), s->PlusSide->FootAxialForces.Add(3900);
        s->PlusSide->SetSupportReactionNo(0, 1500), s->PlusSide->SetSupportReactionNo(1, -1300);
        s->PlusSide->JudgeOk.Set(0, 255), s->PlusSide->JudgeOk.Set(1, 0);
        for (int k = 0; k < 3; ++k) {
            auto p = std::make_unique<TKisoSpanData>();
            p->Length = 0.91, p->SpanForm = 0;
            // The span index k is added to the values, so 5001 in a row can come only from the
            // shear of span 1.
            p->SetLongShearQ(0, 5000 + k), p->SetLongCentreMoment(0, 1.5 + k), p->SetLongEndMoment(0, 2.5 + k);
            p->SetLongShearRatio(0, 0.21 + k), p->SetLongBendRatioCentre(0, 0.31 + k), p->SetLongBendRatioEnd(0, 0.41 + k);
            // The two sides get different factors, 1.6 and 1.4, so that the table's choice between
            // them can be seen.
            p->PlusSide->SetAllowableShearQa(0, 30000 + k), p->PlusSide->SetIncreaseAlpha(0, 1.6);
            p->MinusSide->SetIncreaseAlpha(0, 1.4);
            p->PlusSide->SetShortMoment(7.5 + k), p->PlusSide->SetShortShearQ(800 + k);
            s->Spans.Add(std::move(p));
        }
        b.Sections.Add(std::move(s));
    }

    // Adds the model record and its result record together and returns the position in KisoInfos,
    // which is what Strip() and Beam() expect. Both lists grow in step, so the model index has the
    // same value.
    int32_t AddFoundation(const std::string& Label, TPoint2D S, TPoint2D E, double Thickness, double FootingWidth) {
        TKiso k{};
        k.Symbol = Label;
        k.StemWidth = 15000, k.FootingWidth = FootingWidth, k.FootingThickness = Thickness;
        k.Dg = 40000, k.Df = -24000, k.TopCover = 6000, k.BottomCover = 7000;
        k.StirrupPitch = 30000, k.CrossBarPitch = 20000, k.StirrupHook = 1;
        k.SetStartPoint(S), k.SetEndPoint(E);
        const int32_t index = fAxes.Model->Lists.Kiso.Add(k);
        auto f = std::make_unique<TKisoInfo>();
        // The list index starts at 0, while the offsets of foundations start one past the base
        // value, hence the 1. Without it the result would point at the wrong model record.
        f->FoundationOfsIndex = OfsBaseValue(kBaseKiso) + 1 + index;
        f->ConcreteName = "Fc21";
        f->DesignStrengthF = 21, f->UnitWeight = 2.4;
        f->UpperArea = 0.024 + index, f->LowerArea = 0.0675;
        return fMain.KisoInfos.Add(std::move(f));
    }
    TKisoInfo& Strip() { return *fMain.KisoInfos.GetItem(fStripX0); }
    TKisoInfo& Beam() { return *fMain.KisoInfos.GetItem(fBeamY0); }

    // Builds a fresh context for each call, so no parameter carries over from the last table. P4
    // chooses the load term in table 159, and P3 chooses the side in table 163.
    const TList_Statement_Work_Kiso& Fill(int32_t Kind, int32_t P4 = -1, int32_t P3 = 0) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &fMain;
        c.DataWork = &fProject;
        c.ReportMode = 2;
        c.TableKind = Kind;
        c.TableParam1 = 1, c.TableParam3 = P3, c.TableParam4 = P4;
        FillReportTable(fWork, c);
        return fWork.Kiso;
    }

    // Declared first, so it is constructed before the axes and results below and destroyed after
    // them.
    TScopedGlobal<TBuildInfoRec> fInfo{OpenBuildInfo()};
    TReportAxes fAxes;
    TKeisanMain fMain;
    TDataWorkFile fProject;
    TStatement_Work fWork;
    int32_t fBeamY0 = 0, fStripX0 = 0;
};

TEST_F(FoundationTables, ShapesInFoundationOrderWithTheirTypes) {
    const auto& rows = Fill(154);
    ASSERT_EQ(rows.Count(), 2);
    // F1 was added second but comes out first, so the rows follow the order of the foundations on
    // plan and not the order of the results.
    const TStatement_Work_Kiso& strip = *rows.GetItem(0);  // the north-south one first
    EXPECT_EQ(strip.Text(1), "F1");
    EXPECT_EQ(strip.Text(2), "布基礎");
    EXPECT_EQ(strip.Text(3), "Fc21");
    EXPECT_DOUBLE_EQ(strip.Value(3), 400);
    // Df is stored as -24000 and shown as a positive depth of 240.
    EXPECT_DOUBLE_EQ(strip.Value(4), 240);
    EXPECT_DOUBLE_EQ(strip.Value(5), 150);
    EXPECT_DOUBLE_EQ(strip.Value(7), 450);
    EXPECT_DOUBLE_EQ(strip.Value(11), 0.0675);
    EXPECT_EQ(rows.GetItem(1)->Text(2), "基礎ばり");
}

TEST_F(FoundationTables, BarsTopRecordsThenBottomRecords) {
    const auto& rows = Fill(156);
    ASSERT_EQ(rows.Count(), 5);  // the beam without bars adds none
    // The third Int numbers the top bars and the fourth the bottom bars; 0 means the row has no
    // bar of that group. The two top bars do not share rows with the three bottom bars.
    const int int3[] = {1, 2, 0, 0, 0}, int4[] = {0, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
        const TStatement_Work_Kiso& r = *rows.GetItem(i);
        EXPECT_EQ(r.Int(3), int3[i]) << i;
        EXPECT_EQ(r.Int(4), int4[i]) << i;
        EXPECT_EQ(r.Text(4), "D10(有)");
        EXPECT_EQ(r.Int(1), 2);
        EXPECT_EQ(r.Int(2), 3);
    }
    EXPECT_EQ(rows.GetItem(1)->Text(2), "D16");
    EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(10), 11.2);
    EXPECT_DOUBLE_EQ(rows.GetItem(0)->Value(11), 16.8);
    // The allowable moments belong to the bar group of the row: the top record supplies the first
    // two rows, and from row 2 on it is the bottom record.
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(10), 14.5);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(11), 21.7);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(14), 200);
    EXPECT_DOUBLE_EQ(rows.GetItem(2)->Value(15), 300);
}

TEST_F(FoundationTables, GroundPressureLongAndShortTermWithoutAndWithSnow) {
    const auto& rows = Fill(158);
    ASSERT_EQ(rows.Count(), 2);  // the strip only, from its last section
    const TStatement_Work_Kiso& r = *rows.GetItem(0);
    EXPECT_EQ(r.Int(3), 1);
    // 1001 is the dead load of section 1, the last one, although the row itself is numbered 1.
    EXPECT_DOUBLE_EQ(r.Value(6), 1001);
    EXPECT_DOUBLE_EQ(r.Value(9), 20);   // load, long term
    EXPECT_DOUBLE_EQ(r.Value(10), 23);  // load, short term with snow
    EXPECT_DOUBLE_EQ(r.Value(12), 40);
    EXPECT_DOUBLE_EQ(r.Value(13), 43);
    // Zero here means that the long-term snow case does not apply, as the project is not set to
    // heavy snow.
    EXPECT_EQ(r.Value(11), 0);
    EXPECT_EQ(r.Value(14), 0);
    EXPECT_EQ(r.Flag(1), 1);
    // In these flags 1 stands for passed, 2 for failed and 0 for a case that is not checked; the
    // failure is the 0 stored for case 3.
    EXPECT_EQ(r.Flag(2), 2);
    EXPECT_EQ(r.Flag(3), 0);
    EXPECT_EQ(r.Flag(7), 0);
    EXPECT_DOUBLE_EQ(r.Value(4), 30);
    EXPECT_DOUBLE_EQ(r.Value(21), 60);
    EXPECT_EQ(r.Value(20), 0);

    fProject.Kouzou.HeavySnow = true;
    // This fill replaces the rows behind r, so from here on only s may be read. Heavy snow brings
    // in case 2, with load 20 + 2 = 22 and pressure 40 + 2 = 42.
    const TStatement_Work_Kiso& s = *Fill(158).GetItem(0);
    EXPECT_DOUBLE_EQ(s.Value(11), 22);
    EXPECT_DOUBLE_EQ(s.Value(14), 42);
    EXPECT_DOUBLE_EQ(s.Value(20), 6.1);
    EXPECT_EQ(s.Flag(7), 1);
}

TEST_F(FoundationTables, SpansWalkedFromSupportToSupport) {
    const auto& rows = Fill(159);
    // The strip has no columns: one plain row per section; then the beam.
    ASSERT_EQ(rows.Count(), 5);
    EXPECT_EQ(rows.GetItem(0)->Flag(7), 0);
    EXPECT_EQ(rows.GetItem(0)->Int(1), 1);
    struct TStep {
        uint8_t Column, Span;
        double Shear;
    };
    // Three rows describe the beam: its start with neither column nor span, the first column
    // together with span 1, and the second column alone. Rows without a span show a shear of 0.
    const TStep steps[] = {{0, 0, 0}, {1, 1, 5001}, {1, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        const TStatement_Work_Kiso& r = *rows.GetItem(2 + k);
        EXPECT_EQ(r.Flag(7), steps[k].Column) << k;
        EXPECT_EQ(r.Flag(8), steps[k].Span) << k;
        EXPECT_DOUBLE_EQ(r.Value(9), steps[k].Shear) << k;
        EXPECT_DOUBLE_EQ(r.Value(1), 12.5);
        // Effective depth down from the top bars: 400 above ground plus 240 below, less the top
        // cover of 60, gives 580.
        EXPECT_DOUBLE_EQ(r.Value(7), 400 + 240 - 60);
        EXPECT_DOUBLE_EQ(r.Value(14), 20);  // bottom bars, long term
        EXPECT_DOUBLE_EQ(r.Value(15), 30);
        EXPECT_EQ(r.Flag(1), 1);
        EXPECT_EQ(r.Int(3), k + 1);
    }
    const TStatement_Work_Kiso& middle = *rows.GetItem(3);
    // The plus side has 1.6 and the minus side 1.4, and the lower factor is the one reported.
    EXPECT_DOUBLE_EQ(middle.Value(11), 1.4);  // the smaller α
    EXPECT_DOUBLE_EQ(middle.Value(10), 30001);
    EXPECT_DOUBLE_EQ(middle.Value(18), 1.41);
    EXPECT_EQ(middle.PosText4, "X1");
    EXPECT_EQ(rows.GetItem(4)->PosText4, "X2");

    // Short term with snow: the short-term allowables.
    const TStatement_Work_Kiso& shortTerm = *Fill(159, 1).GetItem(3);
    EXPECT_DOUBLE_EQ(shortTerm.Value(15), 45);
    EXPECT_EQ(shortTerm.Flag(1), 2);
}

TEST_F(FoundationTables, ReactionsAndColumnForcesUnderHorizontalForce) {
    const auto& rows = Fill(162);
    ASSERT_EQ(rows.Count(), 5);
    const TStatement_Work_Kiso& first = *rows.GetItem(2);
    EXPECT_EQ(first.Flag(1), 0);
    EXPECT_EQ(first.Flag(2), 0);
    const TStatement_Work_Kiso& middle = *rows.GetItem(3);
    EXPECT_EQ(middle.Flag(1), 1);
    EXPECT_DOUBLE_EQ(middle.Value(3), 1500);
    EXPECT_DOUBLE_EQ(middle.Value(2), -4200);
    EXPECT_EQ(middle.Flag(3), 1);
    // The moment comes from the span before the column, so the first column shows 7.5 of span 0
    // and the last one 8.5 of span 1. The shear in the same row is from span 1, 800 + 1.
    EXPECT_DOUBLE_EQ(middle.Value(6), 7.5);
    EXPECT_DOUBLE_EQ(middle.Value(1), 0.91);
    EXPECT_DOUBLE_EQ(middle.Value(5), 801);
    const TStatement_Work_Kiso& last = *rows.GetItem(4);
    EXPECT_EQ(last.Flag(1), 1);
    EXPECT_DOUBLE_EQ(last.Value(3), -1300);
    EXPECT_DOUBLE_EQ(last.Value(2), 3900);
    EXPECT_DOUBLE_EQ(last.Value(6), 8.5);
    for (int i = 0; i < rows.Count(); ++i) {
        EXPECT_EQ(rows.GetItem(i)->Flag(4), 0);
        EXPECT_EQ(rows.GetItem(i)->Value(7), 0);
    }
}

TEST_F(FoundationTables, EccentricFootingAndTheBeamCrossingIt) {
    // Item 1 of the model list is the strip, because it was added after the beam. Only the model
    // record changes the foundation type; the values set next are results.
    fAxes.Model->Lists.Kiso.GetItem(1).CoreOffset = 1;  // the strip becomes eccentric
    Strip().EccentE = 0.15, Strip().AllowableTorsion = 2.4;
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_unique<TKisoEccentSectionData>();
        // SectionIndex links the eccentric section to the ordinary section it lies in, from which
        // table 164 takes the ground pressure.
        e->MinusPos = 455 * i, e->PlusPos = 455 * (i + 1), e->Length = 0.455, e->SectionIndex = i;
        e->SetTorsionMe(0, 1.1 + i), e->SetTorsionMe(2, 5.5);
        // Only section 0 passes. As the rows run backwards, the first row shows 2 for failed and
        // the second shows 1.
        if (i == 0) e->EccentBeamOk.Set(0, 255);
        Strip().EccentSections.Add(std::move(e));
    }
    // The beam's section crosses the strip's eccentric section 1; a
    // crossing that names no foundation beam is skipped.
    TKisoSectionData& s = *Beam().Sections.GetItem(0);
    s.AddCrossEccent(1, 1);
    // No foundation has index 42. Table 165 must drop this entry and still list the valid
    // crossing, which leaves exactly one row.
    s.AddCrossEccent(42, 0);
    s.SetCrossEccentBeamMe(0, 0.9), s.SetCrossEccentBeamRatio(0, 0.37), s.CrossEccentBeamOk.Set(0, 255);

    EXPECT_EQ(Fill(154).GetItem(0)->Text(2), "偏心基礎");
    const auto& rows = Fill(164);
    ASSERT_EQ(rows.Count(), 2);
    const TStatement_Work_Kiso& first = *rows.GetItem(0);  // north-south: the last section first
    // The torsion of section 1 in case 0 is 1.1 + 1 = 2.1.
    EXPECT_DOUBLE_EQ(first.Value(9), 2.1);
    EXPECT_DOUBLE_EQ(first.Value(5), 40);  // ground pressure of the section it lies in
    EXPECT_DOUBLE_EQ(first.Value(2), 640);
    EXPECT_DOUBLE_EQ(first.Value(7), 0.15);
    EXPECT_EQ(first.Flag(1), 2);
    EXPECT_EQ(rows.GetItem(1)->Flag(1), 1);
    fProject.Kouzou.HeavySnow = true;  // the snow case replaces the long-term one
    // Case 2 holds 5.5 for both sections, so this value shows that the case was switched,
    // whichever section is read.
    EXPECT_DOUBLE_EQ(Fill(164).GetItem(0)->Value(9), 5.5);
    // Reset so that the crossing table below is filled from the long-term case again.
    fProject.Kouzou.HeavySnow = false;

    const auto& crossing = Fill(165);
    ASSERT_EQ(crossing.Count(), 1);
    const TStatement_Work_Kiso& c = *crossing.GetItem(0);
    EXPECT_EQ(c.Text(1), "F2");
    EXPECT_EQ(c.Int(2), 2);
    EXPECT_EQ(c.Int(4), 1);
    EXPECT_DOUBLE_EQ(c.Value(1), 30);
    // The torsion is read from the strip's eccentric section 1, while the allowable moment of 30
    // above it belongs to the beam being crossed.
    EXPECT_DOUBLE_EQ(c.Value(2), 2.1);
    EXPECT_DOUBLE_EQ(c.Value(3), 0.9);
    EXPECT_DOUBLE_EQ(c.Value(4), 0.37);
    EXPECT_EQ(c.Flag(1), 1);
}

TEST_F(FoundationTables, ShearAndBendingUnderHorizontalForce) {
    TKisoSpanData& span = *Beam().Sections.GetItem(0)->Spans.GetItem(1);
    // The minus side gets a value unlike the 7.5 + k of the plus side, so a mix-up of the two
    // sides would show.
    span.MinusSide->SetShortMoment(-7.7);
    const TStatement_Work_Kiso& plus = *Fill(163, -1, 0).GetItem(3);
    EXPECT_DOUBLE_EQ(plus.Value(13), 8.5);
    EXPECT_DOUBLE_EQ(plus.Value(8), 5001);
    // The order of the two moments is the reverse of table 159, where slot 14 holds the bottom
    // bars.
    EXPECT_DOUBLE_EQ(plus.Value(14), 45);  // top bars, short term
    EXPECT_DOUBLE_EQ(plus.Value(15), 35);
    EXPECT_DOUBLE_EQ(plus.Value(4), 1.05);
    EXPECT_EQ(plus.Flag(1), 2);
    // With P3 = 1 the same row takes its moment from the minus side. The fill replaces the rows,
    // so plus is no longer used after this.
    EXPECT_DOUBLE_EQ(Fill(163, -1, 1).GetItem(3)->Value(13), -7.7);
    // A column-only step carries the beam values but no span values.
    const TStatement_Work_Kiso& last = *Fill(163, -1, 0).GetItem(4);
    EXPECT_DOUBLE_EQ(last.Value(2), 150);
    EXPECT_EQ(last.Value(8), 0);
}

TEST(MatFoundationTables, OneRowPerMatWithCornersAndCases) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TReportAxes axes;
    TBetaKisoRec r{};
    r.Name.set("B1");
    r.ZTop = 5000, r.ZBottomAdd = -15000, r.Attr50 = 4000, r.Attr58 = 6000;
    const double pitches[4] = {20000, 25000, 15000, 17500};
    // The four pitches all differ, so the table shows which code entry went to which slot: 20000
    // becomes 200 in slot 14, and 17500 becomes 175 in slot 17.
    for (size_t i = 0; i < 4; ++i) r.Codes.set(i, TBetaKisoCode{static_cast<Integer>(i + 1), pitches[i]});
    r.P1 = {0, 0}, r.P2 = {273000, 91000};
    TKeisanMain main;
    auto f = std::make_unique<TFunbInfo>();
    // Here the result of Append goes straight into the address, without the extra 1 that the
    // foundation list needs.
    f->MatOfsIndex = OfsAddress(kBaseBetaKiso, axes.Model->BetaKiso.Append(r));
    f->ShortSideL = 0.91, f->LongSideL = 2.73, f->Area = 2.4843, f->FixedEdgeCount = 4;
    for (const int c : {0, 2, 3}) {
        // Each quantity has its own base number and the case is added to it, so a pressure of 17
        // is 14 + 3, the second pressure value in case 3.
        f->SetVerticalLoad(c, 30000 + c), f->SetGroundPressure(c, 12 + c), f->SetGroundPressureDash(c, 14 + c);
        f->SetGroundPressureEx(c, 16 + c), f->SetGroundPressureOk(c, c == 3 ? uint8_t{0} : uint8_t{255});
        f->SetJudgeOk(c, uint8_t{255});
        f->SetShortSideEndMoment(c, 1 + c), f->SetShortSideCentreMoment(c, 2 + c);
        f->SetLongSideEndMoment(c, 3 + c), f->SetLongSideCentreMoment(c, 4 + c);
    }
    f->SetEffectiveBearingFe(0, 50), f->SetEffectiveBearingFe(1, 100);
    f->MainBarsX->EndBars->SetAllowableMomentMa(0, 10), f->MainBarsX->EndBars->SetAllowableMomentMa(1, 15);
    f->MainBarsY->EndBars->SetAllowableMomentMa(0, 20), f->MainBarsY->EndBars->SetAllowableMomentMa(1, 30);
    f->MainBarsY->CentreBars->Rebar->Name = "D13";
    main.FunbInfos.Add(std::move(f));
    TDataWorkFile project;
    TStatement_Work work;
    // Fills one table and returns its only row. The count uses EXPECT because ASSERT contains a
    // plain return, which does not compile in a lambda that returns a reference. The row lives in
    // work and lasts until the next call.
    const auto fill = [&](int32_t Kind) -> const TStatement_Work_Kiso& {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &main;
        c.DataWork = &project;
        c.ReportMode = 1;
        c.TableKind = Kind;
        FillReportTable(work, c);
        EXPECT_EQ(work.Kiso.Count(), 1);
        return *work.Kiso.GetItem(0);
    };
    const TStatement_Work_Kiso& shape = fill(155);
    EXPECT_EQ(shape.Text(1), "B1");
    EXPECT_DOUBLE_EQ(shape.Value(3), 50);
    EXPECT_DOUBLE_EQ(shape.Value(4), 150);
    EXPECT_DOUBLE_EQ(shape.Value(9), 60);
    // The corner at (2730, 910) mm lies on the axes X2 and Y1.
    EXPECT_EQ(shape.PosText1, "X2/Y1");

    const TStatement_Work_Kiso& bars = fill(157);
    EXPECT_EQ(bars.Text(3), "D13");  // Y centre
    EXPECT_DOUBLE_EQ(bars.Value(14), 200);
    EXPECT_DOUBLE_EQ(bars.Value(17), 175);

    const TStatement_Work_Kiso& pressure = fill(166);
    EXPECT_DOUBLE_EQ(pressure.Value(4), 30000);
    EXPECT_DOUBLE_EQ(pressure.Value(5), 30003);
    // The snow case is empty, as the project has no heavy snow.
    EXPECT_EQ(pressure.Value(6), 0);
    EXPECT_DOUBLE_EQ(pressure.Value(7), 12);
    EXPECT_DOUBLE_EQ(pressure.Value(12), 17);
    EXPECT_DOUBLE_EQ(pressure.Value(10), 50);
    EXPECT_DOUBLE_EQ(pressure.Value(14), 100);
    EXPECT_EQ(pressure.Flag(2), 2);
    EXPECT_EQ(pressure.Flag(8), 0);

    // 2730 wide in X, 910 in Y: the Y bars carry the short side.
    const TStatement_Work_Kiso& bending = fill(168);
    // This is the long-side centre moment of case 0, 4 + 0, while the 4 in slot 15 is 1 + 3.
    EXPECT_DOUBLE_EQ(bending.Value(3), 4);
    EXPECT_DOUBLE_EQ(bending.Value(8), 20);   // case 0, short-side end Ma, long term
    EXPECT_DOUBLE_EQ(bending.Value(12), 10);  // long-side end Ma
    EXPECT_DOUBLE_EQ(bending.Value(15), 4);   // case 3 short-side end moment
    EXPECT_DOUBLE_EQ(bending.Value(16), 30);  // short term
    EXPECT_EQ(bending.Value(23), 0);
    project.Kouzou.HeavySnow = true;
    // Heavy snow fills the slot that was 0 above with the short-side end moment of case 2, 1 + 2 =
    // 3.
    EXPECT_DOUBLE_EQ(fill(168).Value(23), 3);
}

TEST(OverturningTables, StoreyForcesAndChecksAsStored) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    OpenBuildInfo().FloorCount = 2;
    TKeisanMain main;
    main.Ai.SetQi(1, 52000), main.Ai.SetQi(2, 31000);
    main.Eccent.GetDataY(2)->SetWindForce(0, 10.0);
    // Exceeds the first wind force by only 0.00005. The table must still show 10.0, so a
    // difference this small does not displace the first value.
    main.Eccent.GetDataY(2)->SetWindForce(1, 10.00005);
    main.Eccent.GetDataX(2)->SetWindForce(0, 9);
    // The other forces of storey 1 are not set, so the table must find the largest among both
    // directions and both entries: 25.
    main.Eccent.GetDataX(1)->SetWindForce(1, 25);
    main.FallMoment.SetStoreyHeight(1, 2.9), main.FallMoment.SetStoreyHeight(2, 5.7);
    main.FallMoment.BaseArea = 62.1;
    main.Build.MaxHeight = 7.4;
    TKeisanFallMomentXY& x = *main.FallMoment.DirX;
    x.FrameWidthLw = 9.1, x.FrameWidthLh = 7.28, x.TowerRatio = 0.81, x.Calculated = 1;
    x.SeismicMoment = 310, x.WindMoment = 280, x.MomentM = 310, x.EccentL0 = 0.42, x.EccentE = 1.07;
    x.CoreRadius = 1.52, x.AlphaE = 1.21, x.GroundPressure = 38.4, x.CheckRatio = 0.77;
    // One check passes and the other fails, which gives the flags 1 and 2 in table 170.
    x.OverturnOk = 255, x.JudgeOk = 0;
    main.FallMoment.DirY->FrameWidthLw = 6.37;
    main.FallMoment.DirY->EccentE = 9.9;  // not checked: not shown
    TStatement_Work work;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &main;
    c.ReportMode = 2;
    c.TableKind = 169;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kiso.Count(), 2);
    // The upper storey comes first, so row 0 is storey 2 and row 1 is storey 1.
    EXPECT_EQ(work.Kiso.GetItem(0)->Text(1), "2");
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(0)->Value(1), 31000);
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(0)->Value(2), 10.0);
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(0)->Value(3), 5.7);
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(1)->Value(2), 25);

    c.TableKind = 170;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kiso.Count(), 2);
    const TStatement_Work_Kiso& rx = *work.Kiso.GetItem(0);
    EXPECT_EQ(rx.Text(1), "X");
    EXPECT_EQ(rx.Flag(7), 1);
    EXPECT_EQ(rx.Flag(1), 1);
    EXPECT_EQ(rx.Flag(2), 2);
    // Slots count from 1 and the array from 0. Slots 3 and 4 hold the base area and building
    // height, which belong to the whole building and not to one direction.
    const double want[] = {9.1, 7.28, 62.1, 7.4, 0.81, 310, 280, 310, 0.42, 1.07, 1.52, 1.21, 38.4, 0.77};
    for (int k = 1; k <= 14; ++k) EXPECT_DOUBLE_EQ(rx.Value(k), want[k - 1]) << k;
    const TStatement_Work_Kiso& ry = *work.Kiso.GetItem(1);
    EXPECT_EQ(ry.Flag(7), 0);
    EXPECT_DOUBLE_EQ(ry.Value(1), 6.37);
    // DirY was never marked as calculated, so its eccentricity of 9.9 is held back, while the
    // frame width is still shown.
    EXPECT_EQ(ry.Value(10), 0);
}

// A column foot of storey 1 with two columns of storey 2 above it.
TEST(ColumnFootTables, UpperColumnsAddTheirForcesAndShares) {
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    OpenBuildInfo().FloorCount = 2;
    TReportAxes axes;
    TColmRec col{};
    col.FloorLo = col.FloorHi = 1;
    col.Pos = {136500, 91000};
    const int32_t c1 = axes.Model->Columns.Append(col);
    col.FloorLo = col.FloorHi = 2;
    const int32_t c2 = axes.Model->Columns.Append(col), c3 = axes.Model->Columns.Append(col);
    TKeisanMain main;
    // Adds a column foot with one storey record and returns that record for further changes. The
    // reference is taken before ownership moves to the lists; the object stays at its place on the
    // heap, so the reference remains valid.
    const auto foot = [&](int32_t No, uint8_t Storey, double N) -> TKisoColmLegData& {
        auto leg = std::make_unique<TKisoColmLeg>();
        leg->ColumnNo = No;
        auto d = std::make_unique<TKisoColmLegData>();
        d->Storey = Storey;
        // The storey's own share is half of the total, so the two forces can be told apart in the
        // table: -8000 and -4000 for the lower column.
        d->DirX->MinusSide->AxialN = N, d->DirX->MinusSide->StoreyAxialN = N / 2;
        TKisoColmLegData& ref = *d;
        leg->StoreyData.Add(std::move(d));
        main.KisoColmLegs.Add(std::move(leg));
        return ref;
    };
    TKisoColmLegData& lower = foot(c1, 1, -8000);
    lower.UpperColumns.Add(c2), lower.UpperColumns.Add(c3);
    foot(c2, 2, -3000).AddDistribution(c1, 0.6);
    foot(c3, 2, -2000).AddDistribution(99, 1);  // hands its force elsewhere
    auto joint = std::make_unique<TColmJoint>();
    // The joint is matched to the column by this offset index; the number returned by Append is
    // added to the base unchanged.
    joint->OfsIndex = OfsBaseValue(kBaseColumn) + c1;
    joint->DataX->WallsMinus.Add(std::make_unique<TColmJointWall>());
    joint->DataX->Minus->LoadSideWallQa = 5000, joint->DataX->Minus->OppositeWallQa = 4200;
    joint->DataX->Minus->LoadSideWallLength = 910, joint->DataX->Minus->OppositeWallLength = 1820;
    main.ColmJoints.Add(std::move(joint));
    TStatement_Work work;
    TReportFillContext c;
    c.Building = &Model();
    c.KeisanMain = &main;
    c.ReportMode = 1;
    c.TableParam1 = 1, c.TableParam2 = 0, c.TableParam3 = 1;
    c.TableKind = 160;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kiso.Count(), 1);
    EXPECT_EQ(work.Kiso.GetItem(0)->Int(1), 0);
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(0)->Value(1), 4200);  // − side wall, load from the − side
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(0)->Value(3), 1820);
    // There is no wall on the plus side, so its slots stay 0.
    EXPECT_EQ(work.Kiso.GetItem(0)->Value(2), 0);
    EXPECT_EQ(work.Kiso.GetItem(0)->Value(5), 0);
    EXPECT_DOUBLE_EQ(work.Kiso.GetItem(0)->Value(7), -8000);
    c.TableKind = 161;
    FillReportTable(work, c);
    ASSERT_EQ(work.Kiso.Count(), 2);
    const TStatement_Work_Kiso& a = *work.Kiso.GetItem(0);
    const TStatement_Work_Kiso& b = *work.Kiso.GetItem(1);
    EXPECT_EQ(a.Int(1), 2);
    EXPECT_EQ(b.Int(3), 2);
    EXPECT_DOUBLE_EQ(a.Value(5), -4000);
    EXPECT_DOUBLE_EQ(a.Value(6), -3000);
    EXPECT_DOUBLE_EQ(a.Value(8), 0.6);
    // The share is the one that column c2 passes to c1. Column c3 passes its force to column 99,
    // so its row still shows the axial force of -2000 but a share of 0.
    EXPECT_DOUBLE_EQ(b.Value(6), -2000);
    EXPECT_EQ(b.Value(8), 0);
    EXPECT_EQ(a.PosText1, "X1");
}

}  // namespace
