// The member diagrams on a recording canvas: scales, fitting, measure and
// draw passes, the dimension chains and the grids beside them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/tests/diagram_fixture.h"
#include "calc/views/member_diagrams.h"
#include "calc/views/stress_diagram_grids.h"
#include "calc/views/stress_diagram_view.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/text/numeric_helpers.h"
#include "geometry/paint_box.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

// The origin lies away from 0 on both axes, so a line or text drawn without adding it misses the
// expected coordinates.
constexpr double X0 = 100, Y0 = -600;

class TDiagrams : public ::testing::Test {
protected:
    TScopedGlobal<double> TextSize{gDrawTextSize, 4.5};  // u = 45
    // There is one number of decimals per quantity. The third entry gives the deflection label
    // 1.19, and the grid test below raises the second one to get 1234.57 for a moment.
    TScopedGlobal<std::array<int32_t, 3>> Decimals{gOuryokuDecimals, {0, 0, 2}};
    TDiagramScale Scale;
    TRecordingCanvas Canvas;
    TDiagramExtent Extent;

    // The two flags fixed to true ask for the detail of distributed loads and for real drawing.
    // With the second one false the call only measures. Extent is shared by all calls of a test
    // and is never reset here.
    void Draw(const TDSantei& M, uint8_t Kinds, bool Header = false, uint8_t Case = 0) {
        DrawMemberDiagrams(Model(), Canvas, M, Kinds, X0, Y0, Case, Scale, true, true, Extent, Header, true);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) t.push_back(c.Text);
        return t;
    }
    // Whole texts are compared, so looking for 1820 does not count a longer label that contains
    // it.
    int TextCount(const std::string& S) const {
        const auto t = Texts();
        return static_cast<int>(std::count(t.begin(), t.end(), S));
    }
};

// One section with the given values along it and its largest value.
void SetValues(TDiagramBeam& b, int Kind, std::vector<std::pair<double, double>> Points, double MaxValue,
               double MaxPos) {
    // Kind 1 is shear, 2 is moment, and any other number means deflection. The values go into the
    // record of case 0, the case Draw uses by default.
    TDSanteiStress* s = Kind == 1 ? b.S->GetStressInfoQ(0) : (Kind == 2 ? b.S->GetStressInfoM(0) : b.S->GetDeflectionInfo(0));
    // Points are added to what the record already holds, so a second call on the same beam would
    // extend the first curve. Two points at one position make a vertical jump, as in the shear at
    // 1,820.
    for (const auto& p : Points) s->Positions.Add(p.first), s->Values.Add(p.second);
    s->SetMaxValue(MaxValue), s->SetMaxPos(MaxPos);
}

TEST(DiagramScale, Defaults) {
    TDiagramScale s;
    // A wrong width is put in first, so the 3640 below proves that the call sets the field and
    // does not rely on the constructor.
    s.Width = 1;
    InitDiagramScale(s);
    EXPECT_EQ(s.Width, 3640);
    EXPECT_EQ(s.LoadHeight, 500);
    EXPECT_EQ(s.QHeight, 500);
    EXPECT_EQ(s.MHeight, 500);
    EXPECT_EQ(s.DeltaHeight, 300);
    EXPECT_EQ(s.QFactor, 1.0);
    EXPECT_EQ(s.MFactor, 1.0);
    EXPECT_EQ(s.DeltaFactor, 0.0001);
    // A zero divisor gives 0, not infinity, so a diagram whose largest value is 0 gets a finite
    // scale.
    EXPECT_EQ(SafeRatio(3, 0), 0);
    EXPECT_EQ(SafeRatio(3, 2), 1.5);
}

TEST_F(TDiagrams, ValueScalesOfTheDefaultScale) {
    // 10,000 N of shear: D = 500 / 10,000 = 0.05, drawn 500 above the axis.
    TDiagramBeam q(3640, 1820, 1000, false), d6(3640, 1820, 1000, false), d200(3640, 1820, 1000, false);
    SetValues(q, 1, {{0, 10000}, {1820, 10000}, {1820, -10000}, {3640, -10000}}, 10000, 0);
    Draw(q.M, cDiagramShear);
    EXPECT_NE(Canvas.FindLine({X0, Y0 + 500}, {X0 + 1820, Y0 + 500}), nullptr);
    EXPECT_NE(Canvas.FindLine({X0 + 1820, Y0 - 500}, {X0 + 3640, Y0 - 500}), nullptr);
    // Deflections below 150 mm are drawn with their largest at 150: 6 mm gives D 25.
    Canvas.Clear();
    // 150 / 6 = 25, so the curve reaches 6 × 25 = 150 below the axis. Deflection is drawn
    // downwards, positive shear upwards.
    SetValues(d6, 3, {{0, 0}, {1820, 6}, {3640, 0}}, 6, 1820);
    Draw(d6.M, cDiagramDeflection);
    EXPECT_NE(Canvas.FindLine({X0, Y0}, {X0 + 1820, Y0 - 6 * 25}), nullptr);
    // 200 mm is drawn at scale 1.
    Canvas.Clear();
    SetValues(d200, 3, {{0, 0}, {1820, 200}, {3640, 0}}, 200, 1820);
    Draw(d200.M, cDiagramDeflection);
    // 200 is already above 150, so it is neither enlarged nor reduced. Each value has its own beam
    // because SetValues only adds points.
    EXPECT_NE(Canvas.FindLine({X0, Y0}, {X0 + 1820, Y0 - 200}), nullptr);
}

TEST_F(TDiagrams, LongBeamsAreFittedIntoTheWidthShortOnesKeepTheirLength) {
    struct TCase {
        // The factor is 3640 / 7280 = 0.5 for the long beam. The 3,000 one is not stretched to the
        // full width, and 3,640 is the limit itself.
        double Length, DrawnLength;
    } cases[] = {{7280, 3640}, {3000, 3000}, {3640, 3640}};
    for (const TCase& c : cases) {
        Canvas.Clear();
        TDiagramBeam b(c.Length, c.Length / 2, 1000, false);
        Draw(b.M, cDiagramLoad);
        EXPECT_NE(Canvas.FindLine({X0 + c.DrawnLength, Y0}, {X0, Y0}), nullptr) << c.Length;
        const TRecordedCall* axis = Canvas.FindLine({X0 + c.DrawnLength, Y0}, {X0, Y0});
        // The EXPECT above does not stop the test, so a missing axis is reported there and must
        // not be dereferenced here.
        if (axis) {
            EXPECT_EQ(axis->PenWidth, 2);
        }
        // The chains read true lengths: C 0.5 still shows the halves.
        EXPECT_EQ(TextCount(FloatToStrTrim(c.Length / 2)), 2) << c.Length;
    }
}

TEST_F(TDiagrams, LoadChainOfABeamWithAMidSpanLoad) {
    TDiagramBeam b;
    Draw(b.M, cDiagramLoad);
    EXPECT_EQ(TextCount("1820"), 2);
    EXPECT_EQ(TextCount("3640"), 2);  // supports and section bounds
    EXPECT_EQ(TextCount("P1"), 1);
    EXPECT_EQ(TextCount("R=500"), 2);  // half the 1,000 N at each end
    // The arrow stands on the axis at 1,820 with its head down.
    EXPECT_NE(Canvas.FindLine({X0 + 1820, Y0}, {X0 + 1820, Y0 + 100}), nullptr);
}

TEST_F(TDiagrams, MeasureThenDrawEnclosesEverythingDrawn) {
    TDiagramBeam b;
    for (uint8_t kind : {cDiagramLoad, cDiagramShear, cDiagramMoment, cDiagramDeflection}) {
        for (bool header : {false, true}) {
            // The measured extent starts empty for every kind and header. The drawing pass writes
            // to Extent instead, so it cannot widen the box it is checked against.
            TDiagramExtent e;
            Canvas.Clear();
            DrawMemberDiagrams(Model(), Canvas, b.M, kind, X0, Y0, 0, Scale, true, false, e, header, true);
            EXPECT_EQ(Canvas.Count("Line") + Canvas.Count("TextOut"), 0) << "measuring draws nothing";
            // An empty extent has no bounds to compare with, so the test stops here and does not
            // go on to meaningless comparisons.
            ASSERT_FALSE(DiagramExtentEmpty(e));
            DrawMemberDiagrams(Model(), Canvas, b.M, kind, X0, Y0, 0, Scale, true, true, Extent, header, true);
            ASSERT_GT(Canvas.Count("Line"), 0);
            for (const TRecordedCall& c : Canvas.Calls) {
                if (c.Op != "Line" && c.Op != "TextOut") continue;
                // Args hold x and y in turn. A line has two points to check, while a text has one
                // anchor, after which the loop stops. The width and height of the text itself are
                // not covered.
                for (size_t i = 0; i + 1 < c.Args.size() && i < 4; i += 2) {
                    EXPECT_GE(c.Args[i], e.MinX - 1e-6) << int(kind) << c.Op << c.Text;
                    EXPECT_LE(c.Args[i], e.MaxX + 1e-6) << int(kind) << c.Op << c.Text;
                    EXPECT_GE(c.Args[i + 1], e.MinY - 1e-6) << int(kind) << c.Op << c.Text;
                    EXPECT_LE(c.Args[i + 1], e.MaxY + 1e-6) << int(kind) << c.Op << c.Text;
                    if (c.Op == "TextOut") break;  // the anchor
                }
            }
        }
    }
}

// The calls a measure pass kept draw, call for call and with the same tools,
// what a drawing pass at the same origin draws after the same measuring:
// every kind, with and without captions, in colour and in black, loads of
// every type (a point, a uniform one hatched with its label, a group of two
// entries).
TEST_F(TDiagrams, TheCallsAMeasureKeptDrawWhatADrawingPassDraws) {
    // The beam keeps its own point load, and the three added entries bring in the other shapes. A
    // key of -1 leaves an entry on its own, while equal keys such as 5 join entries of different
    // types into one group.
    TDiagramBeam b;
    auto add = [&](uint8_t Type, double G, int32_t Key, double From, double To) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SetLoadType(Type), e->SetDeadLoadG(G), e->SetNumber(Key), e->SetSourceId(9000001);
        e->SetPosMinus(From), e->SetPosPlus(To);
        b.S->Loads.Add(std::move(e));
    };
    add(2, 10, -1, 100, 900);
    add(1, 30, 5, 1200, 1200);
    add(3, 40, 5, 2400, 2400);
    // Coordinates are compared exactly, without a tolerance, because both routes should compute
    // the same numbers. Pen and font are included since a call can land in the right place with
    // the wrong tool.
    auto same = [](const TRecordedCall& A, const TRecordedCall& B) {
        return A.Op == B.Op && A.Args == B.Args && A.Text == B.Text && A.Align == B.Align && A.Flag == B.Flag &&
               A.PenColor == B.PenColor && A.PenWidth == B.PenWidth && A.PenStyle == B.PenStyle &&
               A.PenMode == B.PenMode && A.FontColor == B.FontColor && A.FontName == B.FontName;
    };
    for (uint8_t kind : {cDiagramLoad, cDiagramShear, cDiagramMoment, cDiagramDeflection,
                         uint8_t(cDiagramLoad | cDiagramShear | cDiagramMoment | cDiagramDeflection)})
        for (bool header : {false, true})
            for (bool colour : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kinds " << int(kind) << " header " << header << " colour " << colour);
                TRecordingCanvas drawn, kept;
                TDiagramExtent e;
                // The reference takes two passes, a measuring one that fills e and a drawing one
                // that goes on from it.
                DrawMemberDiagrams(Model(), drawn, b.M, kind, X0, Y0, 0, Scale, true, false, e, header, colour);
                DrawMemberDiagrams(Model(), drawn, b.M, kind, X0, Y0, 0, Scale, true, true, e, header, colour);
                TDiagramCalls calls;
                // With a call list as the last argument, the measuring pass records what it would
                // draw. The canvas stays empty until DrawOn replays the list.
                DrawMemberDiagrams(Model(), kept, b.M, kind, X0, Y0, 0, Scale, true, false, e, header, colour, &calls);
                EXPECT_EQ(kept.Calls.size(), 0u) << "measuring draws nothing";
                calls.DrawOn(kept);
                // The loop below indexes both lists by the same i, so their lengths must agree
                // before it starts. The check after it rules out a match between two empty
                // drawings.
                ASSERT_EQ(kept.Calls.size(), drawn.Calls.size());
                ASSERT_GT(drawn.Calls.size(), 0u);
                for (size_t i = 0; i < drawn.Calls.size(); ++i)
                    EXPECT_TRUE(same(kept.Calls[i], drawn.Calls[i])) << i << " " << drawn.Calls[i].Op << " "
                                                                     << drawn.Calls[i].Text;
            }
}

TEST_F(TDiagrams, FourStackedDiagramsFitThePaintBox) {
    TDiagramBeam b;
    // The window's own fit of its design paint box (413 × 560 pixels).
    TQPaintBox box(413, 560);
    box.SetPixelRect(0, 0, 413, 560);
    // The box is fitted once for all four diagrams, using the same Scale that they are drawn with.
    // A larger width or height there has to go together with this fit.
    FitBoxIntoPaintBox(box, -500, -500, (Scale.Width + 500) * 2, 500, 10);
    double y = Scale.LoadHeight;
    // Each entry is the height of the next diagram, not of the one just measured. Together with a
    // gap of 600 this gives the origins 500, -600, -1700 and -2600, and the final 0 leaves the
    // closing gap alone.
    const double heights[] = {Scale.QHeight, Scale.MHeight, Scale.DeltaHeight, 0};
    int i = 0;
    for (uint8_t kind : {cDiagramLoad, cDiagramShear, cDiagramMoment, cDiagramDeflection}) {
        TDiagramExtent e;
        DrawMemberDiagrams(Model(), Canvas, b.M, kind, 100, y, 0, Scale, true, false, e, false, true);
        // The world rectangle is read as left, lower, right and upper bound, in that order.
        EXPECT_GE(e.MinX, box.GetWorldRect(0)) << int(kind);
        EXPECT_LE(e.MaxX, box.GetWorldRect(2)) << int(kind);
        EXPECT_GE(e.MinY, box.GetWorldRect(1)) << int(kind);
        EXPECT_LE(e.MaxY, box.GetWorldRect(3)) << int(kind);
        y -= heights[i++] + 600;
    }
    EXPECT_EQ(y, -2600 - 600);
}

TEST_F(TDiagrams, TheWindowStacksItsFourDiagramsFromTheLoadHeightDown) {
    TDiagramBeam b;
    DrawStackedDiagrams(Model(), Canvas, b.M, 0, Scale);
    // These are the origins the loop in the test above steps through, here taken from the drawing
    // routine itself. The two must stay in step for the fit to mean anything.
    for (double y : {500.0, -600.0, -1700.0, -2600.0}) {
        const TRecordedCall* axis = Canvas.FindLine({100 + 3640, y}, {100, y});
        ASSERT_NE(axis, nullptr) << y;
        EXPECT_EQ(axis->PenWidth, 2) << y;
    }
    // Hatched detail is off in the report: the distributed load shows its label only.
    TDiagramBeam w(3640, 1820, 1000, false);
    // The point load is turned into a uniform one from 910 to 2,730. Its label belongs at the
    // middle, (910 + 2730) / 2 = 1820.
    w.S->Loads.GetItem(0)->SetLoadType(2);
    w.S->Loads.GetItem(0)->SetPosMinus(910), w.S->Loads.GetItem(0)->SetPosPlus(2730);
    Canvas.Clear();
    DrawMemberDiagrams(Model(), Canvas, w.M, cDiagramLoad, X0, Y0, 0, Scale, false, true, Extent, false, true);
    ASSERT_EQ(TextCount("W1"), 1);
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut"))
        if (c.Text == "W1") {
            EXPECT_NEAR(c.Args[0], X0 + 1820, 1e-9);
        }
    Canvas.Clear();
    DrawMemberDiagrams(Model(), Canvas, w.M, cDiagramLoad, X0, Y0, 0, Scale, true, true, Extent, false, true);
    EXPECT_EQ(TextCount("W1"), 2);  // in the shape and on the axis
}

TEST_F(TDiagrams, AMemberWithoutSectionsDrawsAxisSupportsAndCaptionsOnly) {
    TDiagramBeam b(3640, 1820, 1000, false);
    // The section goes away with the list entry, so b.S must not be read after this line.
    b.M.Sections.Clear();
    for (uint8_t kind : {cDiagramShear, cDiagramMoment, cDiagramDeflection}) {
        Canvas.Clear();
        Draw(b.M, kind, true);
        const auto t = Texts();
        EXPECT_EQ(TextCount("Max"), 0);
        // The caption of the deflection diagram is written with σ, so the text to look for is not
        // the δ one might expect.
        EXPECT_EQ(TextCount(kind == cDiagramShear ? "Ｑ図" : kind == cDiagramMoment ? "Ｍ図" : "σ図"), 1);
        EXPECT_NE(Canvas.FindLine({X0 + 3640, Y0}, {X0, Y0}), nullptr);
    }
}

TEST_F(TDiagrams, MaximaOfTheSimpleBeam) {
    TDiagramBeam b;
    Draw(b.M, cDiagramMoment);
    // 910,000 N·mm is 910 N·m; the ratio as the member check stored it.
    EXPECT_EQ(TextCount("910(" + FloatToStrTrim(b.S->GetStressInfoM(0)->StressRatio) + ")"), 1);
    EXPECT_EQ(TextCount("Max"), 1);
    Canvas.Clear();
    Draw(b.M, cDiagramShear);
    EXPECT_EQ(TextCount("500(" + FloatToStrTrim(b.S->GetStressInfoQ(0)->StressRatio) + ")"), 1);
    Canvas.Clear();
    Draw(b.M, cDiagramDeflection);
    EXPECT_EQ(TextCount("1.19"), 1);  // 1.1867 mm to two decimals
}

// A stress over an allowable of 0 (the ratio stored as 9999) is labelled
// NG, not with the number; the next ratio below is a number.
TEST_F(TDiagrams, AStressOverNoAllowableIsLabelledNg) {
    struct TCase {
        // 9999 stands for a missing allowable and is matched as a value. 9998.5 shows that a large
        // but real ratio is still printed.
        double Ratio;
        const char* Text;
    } cases[] = {{9999, "500(NG)"}, {9998.5, "500(9998.5)"}, {0.27, "500(0.27)"}};
    for (const TCase& c : cases) {
        TDiagramBeam b;
        // The ratio is overwritten after the beam has been built, so the stored figure is replaced
        // while the shear of 500 stays as it was.
        b.S->GetStressInfoQ(0)->SetStressRatio(c.Ratio);
        Canvas.Clear();
        Draw(b.M, cDiagramShear);
        EXPECT_EQ(TextCount(c.Text), 1) << c.Text;
        EXPECT_EQ(TextCount("500(9999)"), 0);
    }
}

TEST_F(TDiagrams, ReactionsCountTheSnowOfTheCase) {
    TDiagramBeam b(3640, 1820, 1000, false);
    TDSanteiSPos& s = *b.M.Supports.GetItem(0);
    // The four parts differ so much that each sum shows which ones went in. Case 0 gives 100 + 20
    // = 120, case 2 adds 70 % of the snow for 820, and case 3 adds all of it for 1120. For
    // deflection the live load 5 replaces the 20, which gives 1105. Case 6 leaves the snow out.
    s.SetDeadLoad(100), s.SetBeamLiveLoad(20), s.SetSeismicLiveLoad(5), s.SetSnowLoad(1000);
    struct TCase {
        uint8_t Case, Kind;
        const char* Text;
    } cases[] = {{0, cDiagramLoad, "R=120"}, {2, cDiagramLoad, "R=820"}, {3, cDiagramShear, "R=1120"},
                 {3, cDiagramDeflection, "R=1105"}, {6, cDiagramLoad, "R=120"}};
    for (const TCase& c : cases) {
        Canvas.Clear();
        Draw(b.M, c.Kind, false, c.Case);
        EXPECT_EQ(TextCount(c.Text), 1) << c.Text;
    }
}

TEST_F(TDiagrams, StressGridMaximaAndAnEmptyLoadGrid) {
    TDiagramBeam b(3640, 1820, 1000, false);
    // Moments are stored in N·mm and shown in N·m, so 1,234,567 becomes 1234.567 and, with two
    // decimals, 1234.57.
    b.S->GetStressInfoM(0)->SetMaxValue(1234567);
    // This replaces the fixture's decimals for the rest of the test. Only the middle entry, the
    // one for moments, is raised.
    TScopedGlobal<std::array<int32_t, 3>> two(gOuryokuDecimals, {0, 2, 0});
    TScopedGlobal<int32_t> mode(TestResults().RoundingMode, 0);
    TStressGridModel g;
    FillStressInfoGrid(b.M, false, 2, 0, g);
    // Cells takes the column first and then the row: column 0 holds the captions and column 1 the
    // values.
    EXPECT_EQ(g.Cells.Cells(0, 4), "最大値(N･ｍ)");
    EXPECT_EQ(g.Cells.Cells(1, 4), "1234.57");
    EXPECT_EQ(g.Cells.Cells(1, 9), "OK");  // 255 is a pass
    b.S->GetStressInfoM(0)->SetJudgeOk(0);
    // The grid keeps the texts of its last fill, so it has to be filled again before the changed
    // judgement can appear.
    FillStressInfoGrid(b.M, false, 2, 0, g);
    EXPECT_EQ(g.Cells.Cells(1, 9), "NG");

    b.S->Loads.Clear();
    TStressGridModel loads;
    FillLoadInfoGrid(Model(), b.M, false, 0, loads);
    // With no loads the grid still has its heading and the total row. The totals read 0 and are
    // not left blank.
    ASSERT_EQ(loads.Cells.RowCount(), 2);
    EXPECT_EQ(loads.Cells.Cells(0, 0), "記号");
    EXPECT_EQ(loads.Cells.Cells(4, 0), "Ｐ(梁用)(Ｎ)");
    EXPECT_EQ(loads.Cells.Cells(2, 1), "合計");
    for (int c : {3, 4, 5, 6, 7, 9, 10}) EXPECT_EQ(loads.Cells.Cells(c, 1), "0") << c;
}

TEST_F(TDiagrams, LoadRowsTakeTheSnowOfTheCaseAndPointLoadsFirst) {
    TDiagramBeam b(3640, 1820, 1000, false);
    b.S->Loads.Clear();
    auto add = [&](uint8_t Type, double G, double S, int32_t Key) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        // The key decides the rows: -1 gives an entry a row of its own, and entries with the same
        // key are summed into one.
        e->SetLoadType(Type), e->SetDeadLoadG(G), e->SetSnowLoadS(S), e->SetNumber(Key), e->SetSourceId(9000001);
        e->SetPosMinus(100), e->SetPosPlus(Type == 2 ? 900 : 100);
        b.S->Loads.Add(std::move(e));
    };
    // The uniform load is added first on purpose. Its row still has to come after P1, which shows
    // that the rows are sorted by kind and do not follow the order of entry.
    add(2, 10, 0, -1);     // W1
    add(1, 20, 1000, -1);  // P1
    add(1, 30, 0, 5);      // a group: W2
    add(3, 40, 0, 5);
    TStressGridModel g;
    FillLoadInfoGrid(Model(), b.M, false, 2, g);
    // Four loads make five rows: the heading, P1, W1, the group W2 and the total.
    ASSERT_EQ(g.Cells.RowCount(), 5);
    EXPECT_EQ(g.Cells.Cells(0, 1), "P1");
    EXPECT_EQ(g.Cells.Cells(5, 1), "700");   // 70 % of the snow for 長期積雪
    // The row adds the dead load to the reduced snow, 20 + 0.7 × 1000 = 720, and the total row
    // further down is built from these same sums.
    EXPECT_EQ(g.Cells.Cells(7, 1), "720");
    EXPECT_EQ(g.Cells.Cells(0, 2), "W1");
    EXPECT_EQ(g.Cells.Cells(0, 3), "W2");
    EXPECT_EQ(g.Cells.Cells(3, 3), "70");    // the group's summed G
    EXPECT_EQ(g.Cells.Cells(7, 4), "800");   // 10 + 720 + 70
    // Filling the same grid for case 0 must replace the 700 left by case 2.
    FillLoadInfoGrid(Model(), b.M, false, 0, g);
    EXPECT_EQ(g.Cells.Cells(5, 1), "0");
}

// A load from a rafter (joist) is left out of the drawing where the last roof
// face (room) connected across its joint carries the rafters directly (has
// its joist check on); another kind of source, a connection that does not
// reach the joint or a source not connected at all draw as usual.
TEST(JointDrawable, TheLastFaceOrRoomAcrossTheJointOfTheSourcesKindDecides) {
    TScopedModel m;
    // Both records start with all fields 0, so the face named carried differs from direct in
    // UseRafterInfo alone.
    TRoofFaceRec direct{}, carried{};
    direct.UseRafterInfo = 1;
    // Connections refer to elements by address, which combines the kind of element with its index.
    // That is how a face, a room and a rafter with the same index stay apart.
    const int32_t faceDirect = OfsAddress(kBaseRoofFace, m->RoofFaces.Append(direct));
    const int32_t faceCarried = OfsAddress(kBaseRoofFace, m->RoofFaces.Append(carried));
    TRoomRec checked{}, unchecked{};
    checked.JoistDirMark = 1;
    const int32_t roomChecked = OfsAddress(kBaseRoom, m->Rooms.Append(checked));
    const int32_t roomUnchecked = OfsAddress(kBaseRoom, m->Rooms.Append(unchecked));
    const int32_t rafter = OfsAddress(kBaseTaru, m->Taru.Append(TTaruRec{}));
    const int32_t joist = OfsAddress(kBaseJoist, m->Joists.Append(TJoistRec{}));
    const int32_t beam = OfsAddress(kBaseBeam, m->Beams.Append(TBeamRec{}));
    struct TSpan {
        int32_t Target;
        double From, To;
    };
    struct TCase {
        const char* Name;
        int32_t Source;
        // Others are connected in the order listed, and the order counts: where two faces cover
        // the joint, the one connected last decides.
        std::vector<TSpan> Others;
        bool Drawable;
    };
    // The joint is at 1,000. A span from 1,500 misses it, while one that ends at 1,000 still
    // counts as reaching it. In these cases only a rafter is ever left out, and only because of a
    // roof face.
    const TCase cases[] = {
        {"rafter, direct face across", rafter, {{faceDirect, 0, 2000}}, false},
        {"rafter, carried face across", rafter, {{faceCarried, 0, 2000}}, true},
        {"rafter, direct face short of the joint", rafter, {{faceDirect, 1500, 2000}}, true},
        {"rafter, direct face ending at the joint", rafter, {{faceDirect, 0, 1000}}, false},
        {"rafter, checked room across", rafter, {{roomChecked, 0, 2000}}, true},
        {"rafter, the later face decides", rafter, {{faceCarried, 0, 2000}, {faceDirect, 500, 1500}}, false},
        {"rafter, the later face decides again", rafter, {{faceDirect, 0, 2000}, {faceCarried, 500, 1500}}, true},
        // A joist carries its part of the floor whether the room checks joists of its own or not.
        {"joist, checked room across", joist, {{roomChecked, 0, 2000}}, true},
        {"joist, unchecked room across", joist, {{roomUnchecked, 0, 2000}}, true},
        {"joist, direct face across", joist, {{faceDirect, 0, 2000}}, true},
        {"joist, direct face and checked room", joist, {{faceDirect, 0, 2000}, {roomChecked, 0, 2000}}, true},
        {"beam, direct face and checked room", beam, {{faceDirect, 0, 2000}, {roomChecked, 0, 2000}}, true},
        {"rafter, nothing else connected", rafter, {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TList_DSanteiConnect connects;
        auto add = [&](int32_t Target, double From, double To) {
            auto k = std::make_unique<TDSanteiConnect>();
            k->SetTargetOfsIndex(Target);
            k->SetConnectPosMinus(From);
            k->SetConnectPosPlus(To);
            connects.Add(std::move(k));
        };
        for (const TSpan& o : c.Others) add(o.Target, o.From, o.To);
        // The source itself has not been added yet, so there is no joint position to test the
        // others against, and the answer is to draw whatever they are.
        EXPECT_TRUE(IsJointDrawable(*m, connects, c.Source));  // not connected: drawn
        // The source is a single point, with equal ends, and comes last in the list. The
        // connections it is judged by therefore stand before it.
        add(c.Source, 1000, 1000);
        EXPECT_EQ(IsJointDrawable(*m, connects, c.Source), c.Drawable);
    }
}

}  // namespace
