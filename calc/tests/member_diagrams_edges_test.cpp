// Edge cases of the member diagrams: columns, grid-line names, support
// kinds, black drawing and the side changes of crowded dimension texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/tests/diagram_fixture.h"
#include "calc/views/member_diagrams.h"
#include "core/keisan/keisan_env_globals.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"

namespace {

class TDiagramEdges : public ::testing::Test {
protected:
    TScopedGlobal<double> TextSize{gDrawTextSize, 4.5};  // u = 45
    TDiagramScale Scale;
    TRecordingCanvas Canvas;
    TDiagramExtent Extent;

    void SetUp() override { ClearBuildingModel(); }
    void TearDown() override { ClearBuildingModel(); }
    void Draw(const TDSantei& M, uint8_t Kinds, bool Colour = true) {
        DrawMemberDiagrams(Model(), Canvas, M, Kinds, 0, 0, 0, Scale, true, true, Extent, true, Colour);
    }
    std::vector<const TRecordedCall*> TextsNamed(const std::string& S) const {
        std::vector<const TRecordedCall*> out;
        for (const TRecordedCall& c : Canvas.Calls)
            if (c.Op == "TextOut" && c.Text == S) out.push_back(&c);
        return out;
    }
    static void AddLoad(TDSanteiSection& S, uint8_t Type, double Pos, int32_t Source, double G = 100) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SetLoadType(Type), e->SetPosMinus(Pos), e->SetPosPlus(Pos), e->SetSourceId(Source), e->SetDeadLoadG(G);
        e->SetNumber(-1);
        S.Loads.Add(std::move(e));
    }
};

TEST_F(TDiagramEdges, AColumnDrawsUpwardWithMergedLabelsAndARotatedChainOnItsLeft) {
    Model().Columns.Append();
    TDiagramBeam c(2730, 0, 0, false);
    c.M.SetOfsIndex(OfsAddress(kBaseColumn, 1));
    c.S->Loads.Clear();
    for (int i = 0; i < 3; ++i) AddLoad(*c.S, 1, 2730, 9000001 + i);
    // The shear of a column draws nothing at all.
    Draw(c.M, cDiagramShear);
    EXPECT_TRUE(Canvas.Calls.empty());
    Draw(c.M, cDiagramLoad);
    EXPECT_NE(Canvas.FindLine({0, 2730}, {0, 0}), nullptr);
    ASSERT_EQ(TextsNamed("P1,P2,P3").size(), 1u);
    const auto chain = TextsNamed("2730");
    ASSERT_FALSE(chain.empty());
    for (const TRecordedCall* t : chain) {
        EXPECT_LT(t->Args[0], -200) << "left of the column";
        EXPECT_NEAR(t->Args[2], 270 * 3.14159265358979323846 / 180, 1e-9);
    }
}

TEST_F(TDiagramEdges, ABeamAlongXNamesTheGridLinesItCrosses) {
    for (int i = 0; i < 3; ++i) {
        const int32_t k = Model().AxisPosX.Append();
        TAxisPosRec r = Model().AxisPosX[k];
        r.Label.set(std::to_string(i + 1));
        r.Coord = i * 182000.0;
        Model().AxisPosX[k] = r;
    }
    Model().Beams.Append();
    TBeamRec r = Model().Beams[1];
    r.ID = 1;
    r.Line = {{0, 0}, {364000, 0}};
    r.Line2 = r.Line;
    Model().Beams[1] = r;
    TDiagramBeam b;
    b.M.SetOfsIndex(OfsAddress(kBaseBeam, 1));
    Draw(b.M, cDiagramLoad);
    const double labelY = -200 - 7 * 45.0;
    for (int i = 0; i < 3; ++i) {
        const auto t = TextsNamed(std::to_string(i + 1));
        ASSERT_EQ(t.size(), 1u) << i;
        EXPECT_NEAR(t[0]->Args[0], i * 1820.0, 1e-6);
        EXPECT_NEAR(t[0]->Args[1], labelY, 1e-6);
    }
    // Drawn the other way round, the names still run from the left end.
    Canvas.Clear();
    r.Line = {{364000, 0}, {0, 0}};
    Model().Beams[1] = r;
    Draw(b.M, cDiagramLoad);
    EXPECT_NEAR(TextsNamed("3")[0]->Args[0], 3640, 1e-6);
    // A diagonal beam names none.
    Canvas.Clear();
    r.Line = {{0, 0}, {364000, 100000}};
    Model().Beams[1] = r;
    Draw(b.M, cDiagramLoad);
    EXPECT_TRUE(TextsNamed("2").empty());
}

TEST_F(TDiagramEdges, SupportKindsAndBlackDrawing) {
    TDiagramBeam b(3640, 1820, 1000, false);
    b.M.Connects.GetItem(0)->SetConnectKind(1);  // 範囲: a trapezoid, no reaction
    b.M.Connects.GetItem(1)->SetConnectKind(2);  // 不明: nothing
    Draw(b.M, cDiagramLoad, false);
    int reactions = 0;
    for (const TRecordedCall& c : Canvas.Calls) {
        if (c.Op == "TextOut" && c.Text.rfind("R=", 0) == 0) ++reactions;
        EXPECT_EQ(c.PenColor, clBlack) << c.Op << " " << c.Text;
        if (c.Op == "TextOut") {
            EXPECT_EQ(c.FontColor, clBlack) << c.Text;
        }
    }
    EXPECT_EQ(reactions, 0);
    // The trapezoid's slanted side from the support point at 240°.
    EXPECT_NE(Canvas.FindLine({0, 0}, {-25, -43.30127}, 1e-3), nullptr);
}

TEST_F(TDiagramEdges, CrowdedDimensionTextsTakeOppositeSides) {
    TDiagramBeam b(3640, 1820, 1000, false);
    b.S->Loads.Clear();
    // Loads 20 and 40 mm apart: "20" and "40" do not fit their segments (45 wide).
    AddLoad(*b.S, 1, 1000, 9000001);
    AddLoad(*b.S, 1, 1020, 9000001);
    AddLoad(*b.S, 1, 1060, 9000001);
    Draw(b.M, cDiagramLoad);
    const auto a = TextsNamed("20"), c = TextsNamed("40");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    // Alignment codes carry the vertical side: above and below differ.
    EXPECT_NE(a[0]->Align % 3, c[0]->Align % 3);
    // Two loads at one point: the later label stands one text height higher.
    Canvas.Clear();
    b.S->Loads.Clear();
    AddLoad(*b.S, 1, 1000, 9000001);
    AddLoad(*b.S, 1, 1000, 9000001);
    Draw(b.M, cDiagramLoad);
    ASSERT_EQ(TextsNamed("P1").size(), 1u);
    ASSERT_EQ(TextsNamed("P2").size(), 1u);
    EXPECT_NEAR(TextsNamed("P2")[0]->Args[1] - TextsNamed("P1")[0]->Args[1], 45, 1e-9);
    // An uplift stands below the axis.
    Canvas.Clear();
    b.S->Loads.Clear();
    AddLoad(*b.S, 1, 1000, 9000001, -100);
    Draw(b.M, cDiagramLoad);
    EXPECT_NE(Canvas.FindLine({1000, 0}, {1000, -100}), nullptr);
}

}  // namespace
