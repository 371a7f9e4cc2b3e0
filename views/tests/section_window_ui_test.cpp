// The elevation window's widget on a small fixture building: opened through
// its entry point on a section mark, drawn, and the report figure drawn
// from the same state without the widget.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>
#include <set>

#include "calc/results/main/keisan_main.h"
#include "core/shapes/dimension_lines.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "geometry/paint_box.h"
#include "geometry/segment_list.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/section_window_model.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_members.h"
#include "views/elevation/extent_canvas.h"
#include "views/ui/section_window.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_results.h"

namespace {

// Two storeys, four X axes at 910 mm, a mark along plan X crossing them.
void FixtureBuilding() {
    OpenBuildInfo() = {};
    OpenBuildInfo().FloorCount = 2;
    OpenBuildInfo().BL = {0, 50000, 290000, 280000, 0, 0, 0};
    OpenBuildInfo().FL = {0, 55000, 290000, 0, 0, 0};
    OpenBuildInfo().CL = {0, 240000, 240000, 0, 0, 0};
    DeriveBuildingLevels(Model());
    BuildingModel& m = Model();
    for (Byte level : {1, 2, 3}) {
        TGridRec g{};
        g.Floor = level;
        m.Grids[m.Grids.Append()] = g;
    }
    const char* names[] = {"X0", "X1", "X2", "X3", "X4"};
    for (int i = 0; i < 5; ++i) {
        TAxisPosRec a{};
        a.Coord = 91000.0 * 2 * i;
        a.Label.set(names[i]);
        m.AxisPosX[m.AxisPosX.Append()] = a;
    }
    PlanCoreLists().Danmen->Clear();
    auto d = TDanmen::CreateWith(1, 0, "Y0通り", -50000, 0, 778000, 0, 0, 0);
    PlanCoreLists().Danmen->Add(d);
}

bool HasLevelSegment(const TList_Line3D& Lines, double E1, double E2, double Above) {
    for (int32_t k = 0; k < Lines.Count(); ++k) {
        const TLine3D l = Lines.Items()[k];
        if (Lines.Tag(k) != 0 || std::fabs(l.P1.Y - l.P2.Y) > 1 || l.P1.Y <= Above) continue;
        if (std::fabs(std::min(l.P1.X, l.P2.X) - E1) < 1 && std::fabs(std::max(l.P1.X, l.P2.X) - E2) < 1) return true;
    }
    return false;
}

class SectionWindowUiTest : public ::testing::Test {
protected:
    SectionWindowUiTest() {
        gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
        FixtureBuilding();
    }
    ~SectionWindowUiTest() override {
        ReleaseSectionWindow();
        ReleaseSectionReportModel();
        QApplication::processEvents();
        PlanCoreLists().Danmen->Clear();
        PlanCoreLists().Dimensions->Clear();
    }
    TScopedModel M;
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TScopedGlobal<std::string> Mast{gMastDir};
};

TEST_F(SectionWindowUiTest, OpensOnAMarkAndDrawsItsFrame) {
    ShowSectionWindow(nullptr, *M, &TestResults(), 2, 0);
    TPF30D* w = SectionWindow();
    ASSERT_NE(w, nullptr);
    w->resize(1400, 900);
    QApplication::processEvents();
    w->State().CentreDrawing();
    QApplication::processEvents();
    EXPECT_EQ(FromQString(w->cmbTori->currentText()), "Y0通り");
    EXPECT_TRUE(FromQString(w->windowTitle()).ends_with("<立面図 南面>"));
    // The command menu of the shipped file is bound to the button panel.
    EXPECT_GT(w->State().MainMenu1.Items.Count(), 5);
    EXPECT_GT(w->State().ElevDrawnLines.Count(), 10);
    // Frame from 0 .. 8280 mm along the mark, GL to the roof level.
    EXPECT_NEAR(w->State().ExtentMax.Y - w->State().ExtentMin.Y, 620000 + 2 * 200000, 50000);

    const QImage shot = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (qGray(shot.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 100);
    SaveShot(shot, QStringLiteral("elevation_window.png"));

    // A second call keeps the one window.
    ShowSectionWindow(nullptr, *M, &TestResults(), 2, -1);
    EXPECT_EQ(SectionWindow(), w);
}

// The members on the mark: a braced wall with an opening, its columns and
// the beam on top, drawn by the window with the shipped pattern.
TEST_F(SectionWindowUiTest, MembersAndOpeningsShowInTheWindow) {
    BuildingModel& m = Model();
    TWallRec w{};
    w.ID = 1;
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.Thickness = 10500;
    w.P1 = {0, 0};
    w.P2 = {364000, 0};
    m.Walls[m.Walls.Append()] = w;
    THagaraRec h{};
    h.ID = 1;
    h.WallID = 1;
    h.FrameKind = 7;
    h.FloorLo = 1;
    h.FloorHi = 2;
    h.Width = 4500;
    h.P1 = {0, 1000};
    h.P2 = {182000, 1000};
    m.Hagara[m.Hagara.Append()] = h;
    TOpeningRec o{};
    o.ID = 1;
    o.WallID = 1;
    o.Level = 1;
    o.Z = 90000;
    o.Height = 200000;
    o.P1 = {227500, 0};
    o.P2 = {318500, 0};
    m.Openings[m.Openings.Append()] = o;
    for (double x : {0.0, 182000.0, 364000.0}) {
        TColmRec c{};
        c.ID = m.Columns.Count() + 1;
        c.ColmType = 1;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Pos = {x, 0};
        m.Columns[m.Columns.Append()] = c;
    }
    TBeamRec b{};
    b.ID = 1;
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.Line = {{0, 0}, {364000, 0}};
    m.Beams[m.Beams.Append()] = b;
    // The elevation's own annotations, shown on every mark in every pattern:
    // the wall's length dimensioned above it, a text and a hatched rectangle.
    auto dim = std::make_unique<TDimensions>();
    dim->Kind = 2;
    dim->Layers = -1;
    dim->Floor = 1;
    dim->P1 = {0, 0};
    dim->P2 = {364000, 0};
    dim->P3 = {0, 0};
    dim->Z1 = dim->Z2 = 290000;
    dim->Z3 = 400000;
    dim->LegLength = 8;
    dim->CmdInt = -1;
    PlanCoreLists().Dimensions->TObjectList<TDimensions>::Add(std::move(dim));
    TAnnotationRec t{};
    t.Attr5 = -1;
    t.Attr9 = 1;
    t.Attr10 = 1;
    t.Attr11 = 1 | 4;  // leader with its arrow
    t.Attr20 = 4;
    t.Attr290 = 380000;
    t.Attr298 = 420000;
    t.Attr282 = 250000;
    t.Attr307 = -1;
    t.Text.set("耐力壁,片筋かい");
    t.P1 = {91000, 0};
    t.P2 = {136500, 0};
    t.P3 = {182000, 0};
    m.Annotations[m.Annotations.Append()] = t;
    m.Lists.HojoData.Add(-1, 1, 1, 0, 0, -1, 0x0000FF, 0, 1, {400000, 0}, {480000, 0}, 50000, 150000, 2, 0, 2);

    ShowSectionWindow(nullptr, *M, &TestResults(), 2, 0);
    TPF30D* win = SectionWindow();
    ASSERT_NE(win, nullptr);
    win->resize(1400, 900);
    QApplication::processEvents();
    win->State().CentreDrawing();
    QApplication::processEvents();
    std::set<int32_t> tags;
    const TList_Line3D& lines = win->State().ElevDrawnLines;
    for (int32_t k = 0; k < lines.Count(); ++k) tags.insert(lines.Tag(k));
    for (int32_t t : {cElevBraceBase + 1, cElevOpeningBase + 1, cElevColumnBase + 1, cElevColumnBase + 3,
                      cElevBeamBase + 1})
        EXPECT_TRUE(tags.count(t)) << t;
    // The dimension over the wall's length (the mark starts 500 mm before
    // plan X 0), lifted above the wall top towards its side point.
    EXPECT_TRUE(HasLevelSegment(lines, 50000, 414000, 290000));
    const QImage shot = win->grab().toImage();
    SaveShot(shot, QStringLiteral("elevation_members.png"));
}

TEST_F(SectionWindowUiTest, ReportFigureIsDrawnWithoutTheWindow) {
    ASSERT_EQ(SectionWindow(), nullptr);
    TQPaintBox box(800, 600);
    box.SetPixelRect(0, 0, 800, 600);
    TRecordingCanvas canvas;
    {
        // Another document open: the figure shows the building handed in.
        TScopedModel open;
        DrawSectionForReport(*M, &TestResults(), canvas, box, 2, 0, 1, 0);
    }
    bool roof = false;
    for (const TRecordedCall& c : canvas.CallsOf("TextOut")) roof |= c.Text == "R階梁天";
    EXPECT_TRUE(roof);
    // Report mode: every line black.
    for (const TRecordedCall& c : canvas.CallsOf("Line")) EXPECT_EQ(c.PenColor, clBlack);
    // Fitted to what was drawn: the whole frame is inside the report's view.
    EXPECT_LE(box.GetWorldRect(0), -200000);
    EXPECT_GE(box.GetWorldRect(2), 828000);
    EXPECT_EQ(SectionWindow(), nullptr);
}

struct TTextBox {
    std::string Text;
    double X1, Y1, X2, Y2;
};

// The boxes of the texts drawn, each once, by the recording canvas's own
// extent (half the height a byte wide, the height high).
std::vector<TTextBox> TextBoxes(const TRecordingCanvas& Canvas) {
    std::vector<TTextBox> boxes;
    for (const TRecordedCall& c : Canvas.CallsOf("TextOut")) {
        const double h = c.Args[3];
        const auto corners = TextBoxCorners(c.Align, c.Args[0], c.Args[1], c.Args[2],
                                            std::trunc(h / 2 * double(c.Text.size())), std::trunc(h));
        TTextBox b{c.Text, 1e300, 1e300, -1e300, -1e300};
        for (const TPoint2D& p : corners) {
            b.X1 = std::min(b.X1, p.X), b.Y1 = std::min(b.Y1, p.Y);
            b.X2 = std::max(b.X2, p.X), b.Y2 = std::max(b.Y2, p.Y);
        }
        bool seen = false;
        for (const TTextBox& o : boxes)
            seen |= o.Text == b.Text && o.X1 == b.X1 && o.Y1 == b.Y1 && o.X2 == b.X2 && o.Y2 == b.Y2;
        if (!seen) boxes.push_back(b);
    }
    return boxes;
}

TEST(TextBoxCorners, AnchorAndTurn) {
    const struct {
        uint8_t Align;
        double Angle;
        TPoint2D Want[4];
    } cases[] = {
        // Left-top: the box hangs below and right of the anchor.
        {1, 0, {{10, 0}, {50, 0}, {50, 20}, {10, 20}}},
        {5, 0, {{-10, 10}, {30, 10}, {30, 30}, {-10, 30}}},
        {9, 0, {{-30, 20}, {10, 20}, {10, 40}, {-30, 40}}},
        // Left-bottom turned a quarter: the text runs up from the anchor.
        {3, std::numbers::pi / 2, {{10, 20}, {10, 60}, {-10, 60}, {-10, 20}}},
    };
    for (const auto& c : cases) {
        const auto got = TextBoxCorners(c.Align, 10, 20, c.Angle, 40, 20);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].X, c.Want[i].X, 1e-9) << int(c.Align) << " " << i;
            EXPECT_NEAR(got[i].Y, c.Want[i].Y, 1e-9) << int(c.Align) << " " << i;
        }
    }
}

// The report's figure is fitted to its texts as well as its lines: every
// text keeps clear of the paint box's edge by half the margin at least.
TEST_F(SectionWindowUiTest, ReportFigureKeepsItsTextsInsideTheFrame) {
    TQPaintBox box(800, 600);
    box.SetPixelRect(0, 0, 800, 600);
    TRecordingCanvas canvas;
    DrawSectionForReport(*M, &TestResults(), canvas, box, 2, 0, 1, 0);
    const double x1 = box.GetWorldRect(0), x2 = box.GetWorldRect(2);
    const double y1 = std::min(box.GetWorldRect(1), box.GetWorldRect(3));
    const double y2 = std::max(box.GetWorldRect(1), box.GetWorldRect(3));
    const double half = (x2 - x1) / 800 * gEnvSettings.ViewMarginPx / 2;
    const std::vector<TTextBox> boxes = TextBoxes(canvas);
    ASSERT_FALSE(boxes.empty());
    for (const TTextBox& b : boxes) {
        EXPECT_GE(b.X1, x1 + half) << b.Text;
        EXPECT_LE(b.X2, x2 - half) << b.Text;
        EXPECT_GE(b.Y1, y1 + half) << b.Text;
        EXPECT_LE(b.Y2, y2 - half) << b.Text;
    }
}

// Draws a report figure into a box Width pixels wide and checks that no two
// texts are drawn over each other and that every one keeps clear of the
// box's edge by half the margin at least; the texts drawn, each as often
// as it was.
std::multiset<std::string> TextsApartAndInsideTheFrame(Byte Mode, Byte Pattern, int32_t Mark, int Width) {
    const int height = Width * 3 / 4;
    TQPaintBox box(Width, height);
    box.SetPixelRect(0, 0, Width, height);
    TRecordingCanvas canvas;
    DrawSectionForReport(Model(), &TestResults(), canvas, box, Mode, Pattern, 1, Mark);
    const double x1 = box.GetWorldRect(0), x2 = box.GetWorldRect(2);
    const double y1 = std::min(box.GetWorldRect(1), box.GetWorldRect(3));
    const double y2 = std::max(box.GetWorldRect(1), box.GetWorldRect(3));
    const double half = (x2 - x1) / Width * gEnvSettings.ViewMarginPx / 2;
    std::multiset<std::string> texts;
    const std::vector<TTextBox> all = TextBoxes(canvas);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const TTextBox &a = all[i], &b = all[j];
            EXPECT_FALSE(a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2)
                << a.Text << " [" << a.X1 << "," << a.Y1 << "," << a.X2 << "," << a.Y2 << "] over " << b.Text << " ["
                << b.X1 << "," << b.Y1 << "," << b.X2 << "," << b.Y2 << "]";
        }
    for (const TTextBox& b : all) {
        texts.insert(b.Text);
        EXPECT_GE(b.X1, x1 + half) << b.Text;
        EXPECT_LE(b.X2, x2 - half) << b.Text;
        EXPECT_GE(b.Y1, y1 + half) << b.Text;
        EXPECT_LE(b.Y2, y2 - half) << b.Text;
    }
    EXPECT_FALSE(texts.empty());
    return texts;
}

void AddMark(const char* Name, double From, double To) {
    auto mark = TDanmen::CreateWith(1, 0, Name, From, 0, To, 0, 0, 0);
    PlanCoreLists().Danmen->Add(mark);
}

// The 見付図 of either face: its 1350 mm pitches above each floor level
// stand at the start of the mark, on the right of the figure when the face
// is seen from the other side; like every text of every section pattern of
// the two calculation reports they stay inside the frame and clear of the
// level names and the other dimensions.
TEST_F(SectionWindowUiTest, EveryReportPatternOfEitherFaceKeepsItsTextsApartAndInside) {
    AddMark("Y0通り北", 778000, -50000);
    const struct {
        Byte Mode, Pattern;
        bool Projected;  // 見付図
    } patterns[] = {{1, 0, false}, {1, 1, false}, {1, 2, false}, {1, 3, true},
                    {2, 0, false}, {2, 1, false}, {2, 2, true}};
    for (const auto& p : patterns)
        for (const int32_t mark : {0, 1}) {
            SCOPED_TRACE(std::to_string(p.Mode) + " " + std::to_string(p.Pattern) + " " + std::to_string(mark));
            const std::multiset<std::string> texts = TextsApartAndInsideTheFrame(p.Mode, p.Pattern, mark, 800);
            if (p.Projected) {
                EXPECT_EQ(texts.count("1350"), 2u);
            }
        }
}

// The 見付図 of a calculated house whose projected areas reach the eaves,
// 455 mm beyond the outer axes: the heights of the areas (2350 and 2800,
// 5150 in all) stand right of the rightmost area, the widths (8190) below
// it; seen from either side, on the screen and at a printer's resolution
// (where the margin round the lines is narrower than a text), every text
// stays inside the frame and clear of the others.
TEST_F(SectionWindowUiTest, ProjectedAreaDimensionsStayApartAndInsideTheFrame) {
    AddMark("Y0通り北", 778000, -50000);
    // These two run from outer axis to outer axis: the eaves reach past their
    // ends; the last two cross a part of the house only, whose areas reach
    // past the frame's legs.
    AddMark("Y0通り軸", 0, 728000);
    AddMark("Y0通り軸北", 728000, 0);
    AddMark("Y0通り部分", 0, 182000);
    AddMark("Y0通り部分北", 182000, 0);
    TKeisanMain& k = TestResults();
    TScopedGlobal<uint8_t> calculated(k.Calculated, 255);
    TScopedGlobal<double> height(k.Build.MaxHeight, 7.1);  // 最高高さ, 900 mm above R階梁天
    for (const auto& [storey, z, h] : {std::tuple{1, 550.0, 2.35}, std::tuple{2, 2900.0, 2.8}}) {
        auto r = std::make_unique<TFlplWHData>();
        r->SetX(-455), r->SetZ(z), r->SetWidthW(8.19), r->SetHeightH(h);
        k.Build.GetElevRegionsX(storey)->Add(std::move(r));
    }
    for (const int width : {800, 4000})
        for (const auto& [mode, pattern] : {std::pair<Byte, Byte>{1, 3}, std::pair<Byte, Byte>{2, 2}})
            for (const int32_t mark : {0, 1, 2, 3, 4, 5}) {
                SCOPED_TRACE(std::to_string(width) + " " + std::to_string(mode) + " " + std::to_string(mark));
                const std::multiset<std::string> texts = TextsApartAndInsideTheFrame(mode, pattern, mark, width);
                for (const char* t : {"2350", "2800", "5150", "8190"}) EXPECT_TRUE(texts.count(t)) << t;
            }
    for (int s = 1; s <= 2; ++s) k.Build.GetElevRegionsX(s)->Clear();
}

// No two texts of the figure are drawn over each other.
TEST_F(SectionWindowUiTest, ReportFigureTextsDoNotOverlap) {
    TQPaintBox box(800, 600);
    box.SetPixelRect(0, 0, 800, 600);
    TRecordingCanvas canvas;
    DrawSectionForReport(*M, &TestResults(), canvas, box, 2, 0, 1, 0);
    const std::vector<TTextBox> boxes = TextBoxes(canvas);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const TTextBox &a = boxes[i], &b = boxes[j];
            const bool overlap = a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
            EXPECT_FALSE(overlap) << a.Text << " [" << a.X1 << "," << a.Y1 << "," << a.X2 << "," << a.Y2 << "] over "
                                  << b.Text << " [" << b.X1 << "," << b.Y1 << "," << b.X2 << "," << b.Y2 << "]";
        }
}

// A calculated house whose maximum height lies just above, on or just below
// the roof level (R階梁天 at 6.2 m) or by the second floor's (3.4 m): in the
// elevation patterns of both calculation reports, seen from either side,
// the name 最高高さ is drawn once and over no level name.
TEST_F(SectionWindowUiTest, MaximumHeightNameKeepsClearOfTheLevelNames) {
    AddMark("Y0通り北", 778000, -50000);
    TKeisanMain& k = TestResults();
    TScopedGlobal<uint8_t> calculated(k.Calculated, 255);
    for (const double height : {6.25, 6.2, 6.15, 3.45}) {
        TScopedGlobal<double> max(k.Build.MaxHeight, height);
        for (const auto& [mode, pattern] : {std::pair<Byte, Byte>{1, 0}, std::pair<Byte, Byte>{2, 0}})
            for (const int32_t mark : {0, 1}) {
                SCOPED_TRACE(std::to_string(height) + " " + std::to_string(mode) + " " + std::to_string(mark));
                const std::multiset<std::string> texts = TextsApartAndInsideTheFrame(mode, pattern, mark, 800);
                EXPECT_EQ(texts.count("最高高さ"), 1u);
            }
    }
}

// The 見付図 on marks that start on an axis, either way round: the texts of
// the 1350 mm pitches above the floors stand clear of every axis line.
TEST_F(SectionWindowUiTest, ProjectedAreaPitchTextsStayOffTheAxisLines) {
    AddMark("Y0通り軸", 0, 728000);
    AddMark("Y0通り軸北", 728000, 0);
    for (const int width : {800, 4000})
        for (const auto& [mode, pattern] : {std::pair<Byte, Byte>{1, 3}, std::pair<Byte, Byte>{2, 2}})
            for (const int32_t mark : {0, 1, 2}) {
                SCOPED_TRACE(std::to_string(width) + " " + std::to_string(mode) + " " + std::to_string(mark));
                TQPaintBox box(width, width * 3 / 4);
                box.SetPixelRect(0, 0, width, width * 3 / 4);
                TRecordingCanvas canvas;
                DrawSectionForReport(*M, &TestResults(), canvas, box, mode, pattern, 1, mark);
                std::vector<double> axes;
                ElevAxisPositions(Model(), *PlanCoreLists().Danmen->GetItem(mark), axes);
                ASSERT_EQ(axes.size(), 5u);
                int pitches = 0;
                for (const TTextBox& b : TextBoxes(canvas)) {
                    if (b.Text != "1350") continue;
                    ++pitches;
                    for (const double e : axes)
                        EXPECT_FALSE(b.X1 <= e && e <= b.X2) << "[" << b.X1 << "," << b.X2 << "] on the axis at " << e;
                }
                EXPECT_EQ(pitches, 2);
            }
}

}  // namespace
