/*
 * Builds the results of one beam by hand, runs the report filler over them and checks the rows of
 * table kinds 87 and 88. SetUp puts the beam into the model held by fAxes, and its wall and
 * section into fMain. Fill passes a kind, storey and sense to the filler and returns the rows held
 * in fWork, which the tests read back by index.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc/results/main/keisan_main.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/tests/report_axes_fixture.h"

namespace {

using V = TBeamDecSectionData;

// A second-storey beam drawn from X2 back to X0 on Y0, one section of
// 0 .. 1,365 mm carrying wall a (found) and wall b (deleted since the run);
// the (+) and (-) records told apart by their values.
class BeamWallTables : public ::testing::Test {
protected:
    void SetUp() override {
        TBeamRec beam{};
        beam.ID = 1;
        beam.Floor = 2;
        // Model coordinates are hundredths of a millimetre, section positions whole millimetres:
        // the beam is 2730 mm long, and the section's end at 1365 comes back as an EndPoint.X of
        // 136500.
        beam.Line = {{273000, 0}, {0, 0}};
        fAxes.Model->Beams.Append(beam);

        auto wall = std::make_unique<TKeisanWall>();
        wall->SetWallIndex(5);
        wall->StartX = 0, wall->EndX = 910;
        fMain.Walls.Add(std::move(wall));

        auto dec = std::make_unique<TBeamDec>();
        dec->PrimaryBeam.SetOfsIndex(2000001);
        dec->PrimaryBeam.SetAllowFb(10.23);
        auto s = std::make_unique<TBeamDecSection>();
        s->SetMinusPos(0), s->SetPlusPos(1365);
        s->SetSupportKind(1), s->SetSpanType(2);
        // The last digits refer to the wall index: 19000005 leads to the wall with index 5 above,
        // while no wall has index 7.
        s->SetWall(0, 19000005), s->SetWall(1, 19000007);
        s->SetWallLength(0, 910), s->SetWallLength(1, 455);
        s->SetL(1365);
        s->SetLossRatioDefl(20), s->SetLossRatioBend(10);
        for (V* d : {&s->PlusData, &s->MinusData}) {
            // The factor is 1 for (+) and 2 for (-), so vHa is 2700 or 5400 and a row taken from
            // the wrong record fails. vCR1 stays outside it and is 0.25 in both.
            const double k = d == &s->PlusData ? 1 : 2;
            for (int w = 0; w < 3; ++w) {
                d->SetValue(V::vHa + w, 2700 * k);
                d->SetValue(V::vPa + w, 1000 * k);
                d->SetValue(V::vCa + w, 0.5 * k);
            }
            d->SetValue(V::vCR1, 0.25);
            d->SetValue(V::vShortMab, 3000 * k);
            d->SetValue(V::vShortMbc, 4000 * k);
            d->SetVerdict(V::jAB, d == &s->PlusData ? 1 : 0);
        }
        dec->Sections.Add(std::move(s));
        fMain.BeamDecs.Add(std::move(dec));
    }
    // The rows of one call are replaced by the next, as the count of 1 after a second Fill shows.
    // Fetch the row again after refilling instead of using a reference taken before.
    const TList_Statement_Work_Hari& Fill(int32_t Kind, int32_t Storey, int32_t Sense) {
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &fMain;
        c.ReportMode = 2;
        c.TableKind = Kind;
        c.TableParam1 = Storey;
        c.TableParam3 = Sense;
        FillReportTable(fWork, c);
        return fWork.Hari;
    }

    // Declared first and so destroyed last: the axes and their model outlive the results and the
    // rows.
    TReportAxes fAxes;
    TKeisanMain fMain;
    TStatement_Work fWork;
};

TEST_F(BeamWallTables, StiffnessRowOfTheSenseWithTheWallsThatExist) {
    EXPECT_EQ(Fill(87, 1, 0).Count(), 0);  // another storey
    ASSERT_EQ(Fill(87, 2, 0).Count(), 1);
    const TStatement_Work_Hari& r = *fWork.Hari.GetItem(0);
    EXPECT_EQ(r.Text(1), "単純ばり");
    EXPECT_EQ(r.Text(2), "");  // no secondary beam
    // Laid off from the left end: the beam runs backwards as drawn.
    EXPECT_DOUBLE_EQ(r.StartPoint.X, 0);
    EXPECT_DOUBLE_EQ(r.EndPoint.X, 136500);
    EXPECT_EQ(r.Span1Flag, 1);
    EXPECT_EQ(r.Span2Flag, 1);
    EXPECT_EQ(r.Span3Flag, 0);
    EXPECT_EQ(r.Flag(5), 0);
    EXPECT_EQ(r.Flag(7), 1);
    EXPECT_DOUBLE_EQ(r.Value(9), 20);
    EXPECT_DOUBLE_EQ(r.Value(12), 910);
    // The length of wall b comes from the section, so 455 is reported although the wall itself is
    // gone.
    EXPECT_DOUBLE_EQ(r.Value(13), 455);
    EXPECT_DOUBLE_EQ(r.Value(14), 0);
    EXPECT_DOUBLE_EQ(r.Value(15), 1365);
    EXPECT_DOUBLE_EQ(r.Value(20), 2700);
    EXPECT_DOUBLE_EQ(r.Value(22), 0);  // wall c does not exist
    EXPECT_DOUBLE_EQ(r.Value(23), 1000);
    EXPECT_DOUBLE_EQ(r.Value(37), 0.5);
    EXPECT_DOUBLE_EQ(r.Value(32), 0);  // ① not found

    ASSERT_EQ(Fill(87, 2, 1).Count(), 1);
    EXPECT_DOUBLE_EQ(fWork.Hari.GetItem(0)->Value(20), 5400);
}

TEST_F(BeamWallTables, BendingRowFlagsFollowTheSpanType) {
    ASSERT_EQ(Fill(88, 2, 1).Count(), 1);
    const TStatement_Work_Hari& r = *fWork.Hari.GetItem(0);
    // A verdict of 1 gives flag 1, a verdict of 0 gives flag 2, and a part that the span type
    // lacks gives 0.
    EXPECT_EQ(r.Flag(1), 2);  // ab failed in the (-) sense
    EXPECT_EQ(r.Flag(2), 0);  // type 2 has no bc part
    EXPECT_EQ(r.Flag(3), 2);  // ① not found
    EXPECT_EQ(r.Flag(7), 1);
    EXPECT_EQ(r.Flag(8), 0);
    EXPECT_EQ(r.Flag(9), 1);
    EXPECT_EQ(r.Flag(10), 0);
    EXPECT_EQ(r.Span1Flag, 0);
    EXPECT_DOUBLE_EQ(r.Value(9), 10);
    EXPECT_DOUBLE_EQ(r.Value(13), 455);
    EXPECT_DOUBLE_EQ(r.Value(14), 0);
    EXPECT_DOUBLE_EQ(r.Value(44), 10.23);
    EXPECT_DOUBLE_EQ(r.Value(45), 10.23);
    EXPECT_DOUBLE_EQ(r.Value(48), 6000);
    EXPECT_DOUBLE_EQ(r.Value(49), 0);  // bc only for type 3
    // vHa is set in the section, but a row of kind 88 leaves this value at 0; kind 87 reports it
    // here.
    EXPECT_DOUBLE_EQ(r.Value(20), 0);

    ASSERT_EQ(Fill(88, 2, 0).Count(), 1);
    EXPECT_EQ(fWork.Hari.GetItem(0)->Flag(1), 1);
}

}  // namespace
