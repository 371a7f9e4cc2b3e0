// A report page with a plan figure of the fixture house, painted the way the
// report window paints it; with NUPERAKU_REPORT_SHOT set the page is kept.
#include "model/tables/scoped_model_testing.h"
#include "report/output/report_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "core/keisan/keisan_example.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/tests/plan_fixture.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "report/output/page_painting.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/section_window_model.h"
#include "platform/mbcs.h"
#include "views/elevation/elevation_members.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "tests/support/screenshots.h"

namespace {

struct TPlanFigureFixture : ::testing::Test {
    TScopedModel M;
    TDrawPtnData Pattern;
    TReportWindowState Window;
    TQPaintBox Box{600, 850};

    void SetUp() override {
        plan_fixture::Build(*M);
        Window.Building = &*M;
        TDrawPtnList list;
        list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境.ini");
        list.GetPattern(1, Pattern);
        InstallPlanDrawing();
        TReportPlanHost host;
        host.FigureDrawParams = [this](int32_t, uint8_t Storey, TDrawParam& P) {
            P = plan_fixture::Params(Pattern, Storey == 0 ? 1 : Storey, 100, 100);
        };
        host.PlanExtent = [](uint8_t, TRect2D& E) {
            E = {plan_fixture::kXs[0], plan_fixture::kYs[0], plan_fixture::kXs[3], plan_fixture::kYs[2]};
            return true;
        };
        host.StoreyCount = [] { return uint8_t(2); };
        SetReportPlanHost(host);
        InstallReportFigures();
        Window.Kijun.Paper.PaperSize = 10;  // A4 portrait
        Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 5, 1, 0, 0, 0, 0);
        Window.PatternNames.AddObject("1階伏図", 0);
        Box.ReverseY = true;
        Box.SetMaxW(1e11);
        Box.ZoomToWorldRect(false, -5, -5, 215, 302);
    }
    void TearDown() override {
        SetPageFigureDrawer(nullptr);
        SetPlanBitmapDrawer(nullptr);
        SetReportPlanHost({});
        UninstallPlanDrawing();
    }
    int InkIn(int X1, int Y1, int X2, int Y2) {
        int n = 0;
        for (int x = X1; x < X2; ++x)
            for (int y = Y1; y < Y2; ++y)
                if (Box.Canvas()->GetPixel(x, y) != clWhite) ++n;
        return n;
    }
};

}  // namespace

TEST_F(TPlanFigureFixture, PlanFigureFillsItsFrameAndLeavesTheViewAsItWas) {
    Window.Page.Texts.Add(1, 0, "１．伏図", 0, {20, 280});
    Window.Page.Zumens.Add("1階伏図", "1", 0, 1, 0, {{20, 120}, {190, 260}}, {});
    const std::array<double, 4> before{Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2),
                                       Box.GetWorldRect(3)};
    TVCLCanvas canvas(Box.Canvas(), &Box);
    Box.Canvas()->Brush()->SetColor(clWhite);
    Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
    PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    if (const std::string keep = ShotFile("report_figure_page.bmp"); !keep.empty()) Box.Buffer()->SaveToFile(keep);

    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Box.GetWorldRect(i), before[size_t(i)], 1e-6) << i;
    EXPECT_EQ(Box.GetPixelRect(2), 600);
    const int x1 = Box.WorldToPixelX(20), x2 = Box.WorldToPixelX(190);
    const int yTop = Box.WorldToPixelY(260), yBottom = Box.WorldToPixelY(120);
    EXPECT_GT(InkIn(x1, yTop, x2, yBottom), 500);               // the plan is there
    // The host's extent leaves the dimension lines out: the frame cuts them.
    EXPECT_EQ(InkIn(x1, yBottom, x2, Box.WorldToPixelY(20)), 0);
    EXPECT_EQ(InkIn(0, yTop, x1, yBottom), 0);
    EXPECT_EQ(InkIn(x2, yTop, 600, yBottom), 0);
    EXPECT_EQ(InkIn(x1, Box.WorldToPixelY(270), x2, yTop), 0);
}

TEST_F(TPlanFigureFixture, PicturesOfThePlanAreWrittenAtSeventyTwoDpi) {
    TPlanBitmapRequest r;
    r.PatternIndex = 0;
    r.Storey = "1";
    r.PictureFolder = std::string(::testing::TempDir()) + "nuperaku_figure_pictures";
    r.FileName = "plan1.bmp";
    r.Width = 127, r.Height = 63.5;  // 360 × 180 pixels
    RenderPlanBitmap(Window, r);
    TBitmap b;
    b.LoadFromFile(r.PictureFolder + "/plan1.bmp");
    EXPECT_EQ(b.Width(), 360);
    EXPECT_EQ(b.Height(), 180);
    // An empty name or size writes nothing.
    r.FileName = "none.bmp";
    r.Width = 0;
    RenderPlanBitmap(Window, r);
    EXPECT_FALSE(FileExists(r.PictureFolder + "/none.bmp"));
    DeletePermanently(r.PictureFolder, ::testing::TempDir());
}

// The figure draws the building the report was handed, whichever document
// is open: an empty handed building draws the same beside the open plan as
// beside an empty document, and the plan handed while an empty document is
// open fills the frame.
TEST_F(TPlanFigureFixture, PlanFigureDrawsTheBuildingTheReportIsHanded) {
    Window.Page.Zumens.Add("1階伏図", "1", 0, 1, 0, {{20, 120}, {190, 260}}, {});
    const int x1 = Box.WorldToPixelX(20), x2 = Box.WorldToPixelX(190);
    const int yTop = Box.WorldToPixelY(260), yBottom = Box.WorldToPixelY(120);
    TVCLCanvas canvas(Box.Canvas(), &Box);
    const auto paint = [&] {
        Box.Canvas()->Brush()->SetColor(clWhite);
        Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
        PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
        return InkIn(x1, yTop, x2, yBottom);
    };
    BuildingModel empty;
    Window.Building = &empty;
    const int besideThePlan = paint();
    {
        TScopedModel opened;  // an empty document is open meanwhile
        const int blank = paint();
        EXPECT_EQ(besideThePlan, blank) << "the figure drew the open document";
        Window.Building = &*M;
        EXPECT_GT(paint(), blank + 500) << "the handed plan is missing";
    }
    Window.Building = nullptr;
    EXPECT_EQ(paint(), 0) << "a window handed no building draws no figure";
}

TEST_F(TPlanFigureFixture, LegendListsTheRegisteredFiguresInsideItsArea) {
    gKeisanExample.Clear();
    TKeisanExample& a = *gKeisanExample.GetItem(gKeisanExample.AddNew());
    a.SetKind(1);
    a.SetName("柱");
    a.Items.AddCircle(0, 1, 60, 60, 60);
    TKeisanExample& b = *gKeisanExample.GetItem(gKeisanExample.AddNew());
    b.SetKind(2);
    b.SetName("耐力壁");
    b.Items.AddLine(0, 3, 0, 0, 400, 0);
    gKeisanExample.AddNew();  // unnamed: dropped
    TVCLCanvas canvas(Box.Canvas(), &Box);
    Box.Canvas()->Brush()->SetColor(clWhite);
    Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
    const std::array<int32_t, 4> pixels{Box.GetPixelRect(0), Box.GetPixelRect(1), Box.GetPixelRect(2),
                                        Box.GetPixelRect(3)};
    const int x1 = Box.WorldToPixelX(20), x2 = Box.WorldToPixelX(190);
    const int yTop = Box.WorldToPixelY(110), yBottom = Box.WorldToPixelY(30);
    DrawReportLegend(canvas, Box, TPageFrame{{20, 30}, {190, 110}});
    if (const char* keep = std::getenv("NUPERAKU_REPORT_LEGEND")) Box.Buffer()->SaveToFile(keep);
    EXPECT_EQ(gKeisanExample.Count(), 2);
    Box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
    EXPECT_GT(InkIn(x1, yTop, x2, yBottom), 200);
    EXPECT_EQ(InkIn(0, 0, 600, yTop - 2), 0);
    EXPECT_EQ(InkIn(0, yBottom + 2, 600, 850), 0);
    gKeisanExample.Clear();
}

// The figures of List as they are, or with every symbol left out but
// figure Only's (-1 all of them, -2 none).
void CopyFigures(const std::vector<TKeisanExample>& List, int Only) {
    gKeisanExample.Clear();
    for (size_t i = 0; i < List.size(); ++i) {
        TKeisanExample& f = *gKeisanExample.GetItem(gKeisanExample.AddNew());
        f.SetKind(List[i].Kind), f.SetNumber(List[i].Number), f.SetName(List[i].Name);
        if (Only != -1 && Only != static_cast<int>(i)) continue;
        for (int k = 0; k < List[i].Items.Count(); ++k) {
            const TKeisanExampleZumen& z = *List[i].Items.GetItem(k);
            f.Items.AddItem(z.Kind, z.StyleA, z.StyleB, z.Radius, z.X1, z.Y1, z.X2, z.Y2, z.Text);
        }
    }
}

// One legend row of each registered figure kind (1 to 31): the kinds the
// fixture's plan registers as it draws, the elevation's brace and opening,
// and the rest with the symbols the plan gives the kinds that overran their
// rows (a 100 mm square under a 120 mm circle, a 1200 mm rafter, the bolt's
// angle on the square's corner, a region's 1200 × 100 mm band, a text). Each symbol's
// pixels (those the row draws over the legend drawn without symbols) lie in
// its own cell and none in a name's, and every symbol shows.
TEST_F(TPlanFigureFixture, LegendDrawsEverySymbolInItsOwnCellBesideItsName) {
    Window.Page.Zumens.Add("1階伏図", "1", 0, 1, 0, {{20, 120}, {190, 260}}, {});
    {
        TVCLCanvas canvas(Box.Canvas(), &Box);
        PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    }
    AddBraceExampleFigure(cElevBracedX, 0, 1);
    AddOpeningExampleFigure(0, 1);
    gKeisanExample.DeleteUnnamed();
    std::vector<bool> have(32, false);
    for (int i = 0; i < gKeisanExample.Count(); ++i) have[gKeisanExample.GetItem(i)->Kind] = true;
    EXPECT_GT(gKeisanExample.Count(), 3) << "the plan registers its kinds";
    const std::vector<std::function<void(TList_KeisanExampleZumen&)>> shapes = {
        [](TList_KeisanExampleZumen& z) {
            const TPoint2D q[] = {{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}, {-5000, -5000}};
            AddFigureRing(z, q, 0, 1);
            z.AddCircle(0, 1, 0, 0, 12000);
        },
        [](TList_KeisanExampleZumen& z) { z.AddLine(0, 1, 0, 0, 0, 120000); },
        [](TList_KeisanExampleZumen& z) {
            z.AddLine(0, 1, 0, 0, 35000, 0);
            z.AddLine(0, 1, 0, 0, 0, 15000);
        },
        [](TList_KeisanExampleZumen& z) {
            TPoint2D q[5];
            DefaultRectOutline(q);
            AddFigureRing(z, q, 0, 2);
        },
        [](TList_KeisanExampleZumen& z) { z.AddText(3, "( )", 0, 0); },
    };
    for (uint8_t k = 1, n = 0; k <= 31; ++k)
        if (!have[k]) AddCalcFigure(k, 0, "種類" + std::to_string(k), shapes[n++ % shapes.size()]);
    gKeisanExample.DeleteUnnamed();
    std::vector<TKeisanExample> figures;
    for (int i = 0; i < gKeisanExample.Count(); ++i) {
        const TKeisanExample& f = *gKeisanExample.GetItem(i);
        TKeisanExample& c = figures.emplace_back();
        c.SetKind(f.Kind), c.SetNumber(f.Number), c.SetName(f.Name);
        for (int j = 0; j < f.Items.Count(); ++j) {
            const TKeisanExampleZumen& z = *f.Items.GetItem(j);
            c.Items.AddItem(z.Kind, z.StyleA, z.StyleB, z.Radius, z.X1, z.Y1, z.X2, z.Y2, z.Text);
        }
    }
    std::vector<bool> kinds(32, false);
    for (const TKeisanExample& f : figures) kinds[f.Kind] = true;
    for (uint8_t k = 1; k <= 31; ++k) EXPECT_TRUE(kinds[k]) << +k;

    // A page of its own, large enough to tell the pixels apart.
    TQPaintBox page{1200, 1700};
    page.ReverseY = true;
    page.SetMaxW(1e11);
    page.ZoomToWorldRect(false, -5, -5, 215, 302);
    const std::array<int32_t, 4> pixels{page.GetPixelRect(0), page.GetPixelRect(1), page.GetPixelRect(2),
                                        page.GetPixelRect(3)};
    std::vector<TLegendRowCells> cells;
    auto draw = [&](int Only) {
        CopyFigures(figures, Only);
        page.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
        page.ZoomToWorldRect(false, -5, -5, 215, 302);
        page.Canvas()->Brush()->SetColor(clWhite);
        page.Canvas()->FillRect(TRect{0, 0, 1200, 1700});
        TVCLCanvas canvas(page.Canvas(), &page);
        cells = DrawReportLegend(canvas, page, TPageFrame{{10, 5}, {200, 295}});
        std::vector<TColor> ink(1200 * 1700);
        for (int y = 0; y < 1700; ++y)
            for (int x = 0; x < 1200; ++x) ink[size_t(y) * 1200 + size_t(x)] = page.Canvas()->GetPixel(x, y);
        return ink;
    };
    const std::vector<TColor> bare = draw(-2);
    ASSERT_EQ(cells.size(), figures.size());
    auto inside = [](const TRect& R, int X, int Y) { return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom; };
    for (size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(PathToUtf8(figures[i].Name));
        const std::vector<TColor> one = draw(static_cast<int>(i));
        int own = 0, astray = 0, overName = 0;
        for (int y = 0; y < 1700; ++y)
            for (int x = 0; x < 1200; ++x) {
                if (one[size_t(y) * 1200 + size_t(x)] == bare[size_t(y) * 1200 + size_t(x)]) continue;
                if (inside(cells[i].Symbol, x, y)) ++own;
                else ++astray;
                for (const TLegendRowCells& c : cells)
                    if (inside(c.Name, x, y)) ++overName;
            }
        EXPECT_GT(own, 20) << "the symbol shows";
        EXPECT_EQ(astray, 0) << "outside its cell";
        EXPECT_EQ(overName, 0) << "over a name";
    }
    if (const char* keep = std::getenv("NUPERAKU_REPORT_LEGEND")) {
        draw(-1);
        page.Buffer()->SaveToFile(keep);
    }
    gKeisanExample.Clear();
}

TEST_F(TPlanFigureFixture, PlanFigureDrawsTheCornerBracesOfTheStorey) {
    THiuchiRec brace{};
    brace.ID = 1;
    brace.Floor = 1;
    brace.Width = 9000;
    brace.Line = {{plan_fixture::kXs[1] - 30000, plan_fixture::kYs[0]},
                  {plan_fixture::kXs[1], plan_fixture::kYs[0] + 30000}};
    for (size_t k = 0; k < 5; ++k) brace.Outline[k] = k % 2 ? brace.Line.P2 : brace.Line.P1;
    const int32_t i = M->Hiuchi.Append(brace);
    Window.Page.Zumens.Add("1階伏図", "1", 0, 1, 0, {{20, 120}, {190, 260}}, {});
    TVCLCanvas canvas(Box.Canvas(), &Box);
    PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    // Drawn braces are marked so the storey's redraw does not draw them twice.
    EXPECT_NE(M->Hiuchi[i].Flags & cFlagDrawn, 0u);
}

TEST(TPlanFigureExtent, GrowsToTheLowerLeftEndOfTheGridLegs) {
    const TGridExtent savedGrid = gGridExtent;
    const double savedLeft = gEnvSettings.AxisLegLeft, savedBottom = gEnvSettings.AxisLegBottom;
    gGridExtent = {0, 0, 273000, 182000};
    gEnvSettings.AxisLegLeft = 200000;  // "通り脚左" 2000 mm
    gEnvSettings.AxisLegBottom = 150000;
    struct TCase {
        TRect2D Plan;
        bool Axes;
        TRect2D Want;
    } cases[] = {
        {{0, 0, 273000, 182000}, true, {-200000, -150000, 273000, 182000}},
        {{-250000, -100000, 300000, 182000}, true, {-250000, -150000, 300000, 182000}},  // already wider on the left
        {{0, 0, 273000, 182000}, false, {0, 0, 273000, 182000}},  // no axes: no legs
    };
    for (const TCase& c : cases) {
        const TRect2D e = PlanFigureExtent(c.Plan, c.Axes);
        EXPECT_DOUBLE_EQ(e.X1, c.Want.X1);
        EXPECT_DOUBLE_EQ(e.Y1, c.Want.Y1);
        EXPECT_DOUBLE_EQ(e.X2, c.Want.X2);
        EXPECT_DOUBLE_EQ(e.Y2, c.Want.Y2);
    }
    gGridExtent = savedGrid;
    gEnvSettings.AxisLegLeft = savedLeft;
    gEnvSettings.AxisLegBottom = savedBottom;
}

// A plan wider than the part its extent names (texts are not cut at the view
// like lines) stays inside its frame.
TEST_F(TPlanFigureFixture, PlanFigureIsClippedToItsFrame) {
    TReportPlanHost host = ReportPlanHost();
    host.PlanExtent = [](uint8_t, TRect2D& E) {
        E = {plan_fixture::kXs[1], plan_fixture::kYs[0], plan_fixture::kXs[2], plan_fixture::kYs[1]};
        return true;
    };
    SetReportPlanHost(host);
    Window.Page.Zumens.Add("1階伏図", "1", 0, 1, 0, {{60, 120}, {150, 200}}, {});
    TVCLCanvas canvas(Box.Canvas(), &Box);
    Box.Canvas()->Brush()->SetColor(clWhite);
    Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
    PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    const int x1 = Box.WorldToPixelX(60), x2 = Box.WorldToPixelX(150);
    const int yTop = Box.WorldToPixelY(200), yBottom = Box.WorldToPixelY(120);
    EXPECT_GT(InkIn(x1, yTop, x2, yBottom), 200);
    EXPECT_EQ(InkIn(0, 0, 600, yTop), 0);
    EXPECT_EQ(InkIn(0, yBottom, 600, 850), 0);
    EXPECT_EQ(InkIn(0, yTop, x1, yBottom), 0);
    EXPECT_EQ(InkIn(x2, yTop, 600, yBottom), 0);
}

namespace {

// Section marks in list order: X marks (lines along Y at a fixed X) and Y
// marks, two of them named alike.
struct TSectionMarkFixture : ::testing::Test {
    void SetUp() override {
        PlanCoreLists().Danmen->Clear();
        Mark(0, "A", 300000, 0, 300000, 200000);   // 0
        Mark(0, "B", 100000, 200000, 100000, 0);   // 1: the westmost, running south
        Mark(0, "A", 500000, 200000, 500000, 0);   // 2: the eastmost, running south
        Mark(1, "C", 0, 50000, 400000, 50000);     // 3: the southmost
        Mark(1, "D", 0, 150000, 400000, 150000);   // 4: the northmost, running east
    }
    void TearDown() override { PlanCoreLists().Danmen->Clear(); }
    static void Mark(Byte Kind, const char* Name, double X1, double Y1, double X2, double Y2) {
        auto d = TDanmen::CreateWith(Kind, 0, Name, X1, Y1, X2, Y2, 0, 0);
        PlanCoreLists().Danmen->Add(d);
    }
};

}  // namespace

TEST_F(TSectionMarkFixture, SelectorsChooseTheirMarkAndTheWayItFaces) {
    const struct {
        const char* Selector;
        int Index;
        bool Swap;
    } cases[] = {
        {"X-A", 0, false}, {"Y-D", 4, false}, {"X-D", -1, false}, {"X", 0, false},
        {"X(+)", 1, false},  // the first point already north of the second
        {"X(-)", 2, true},   // its first point north of the second: turned
        {"Y(+)", 3, false}, {"Y(-)", 4, true}, {"正面", 3, false},
    };
    for (const auto& c : cases) {
        bool swap = !c.Swap;
        EXPECT_EQ(SelectSectionMark(*PlanCoreLists().Danmen, c.Selector, swap), c.Index) << c.Selector;
        if (c.Index >= 0) {
            EXPECT_EQ(swap, c.Swap) << c.Selector;
        }
    }
    PlanCoreLists().Danmen->Clear();
    bool swap = true;
    EXPECT_EQ(SelectSectionMark(*PlanCoreLists().Danmen, "X", swap), -1);
}

// The allowable-stress report looks its elevation figures up in the
// allowable drawing environment's section patterns, and draws them with the
// pattern of that environment: its 見付図 stands fourth there, where the
// wall-quantity environment has an empty pattern.
TEST_F(TPlanFigureFixture, AnElevationDrawsWithThePatternOfItsReportsEnvironment) {
    const std::string master = NUPERAKU_SOURCE_DIR "/data/program/Master/";
    TScopedGlobal<std::string> mast{gMastDir, master};
    PlanCoreLists().Danmen->Clear();
    auto d = TDanmen::CreateWith(0, 0, "X2通り", plan_fixture::kXs[1], plan_fixture::kYs[2] + 50000,
                                 plan_fixture::kXs[1], plan_fixture::kYs[0] - 50000, 0, 0);
    PlanCoreLists().Danmen->Add(d);
    TDrawPtnListD allowable, wall;
    allowable.LoadNames(master + "作図環境_許容.ini");
    wall.LoadNames(master + "作図環境_壁量.ini");
    allowable.FillNames(Window.SectionPatternNames);
    TStringList wallNames;
    wall.FillNames(wallNames);
    ASSERT_EQ(Window.SectionPatternNames.IndexOf("見付図"), 3);
    ASSERT_NE(wallNames.IndexOf("見付図"), 3);
    Window.Mode = 1;
    Window.Kijun.Paper.ReportKind = 2;
    Window.Page.Zumens.Add("見付図", "X", 1, 1, 0, {{20, 120}, {190, 260}}, {});
    TVCLCanvas canvas(Box.Canvas(), &Box);
    Box.Canvas()->Brush()->SetColor(clWhite);
    Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
    PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    EXPECT_GT(InkIn(Box.WorldToPixelX(20), Box.WorldToPixelY(260), Box.WorldToPixelX(190), Box.WorldToPixelY(120)),
              200);
    PlanCoreLists().Danmen->Clear();
    ReleaseSectionReportModel();
}

TEST_F(TPlanFigureFixture, ElevationFigureFillsItsFrameAndKeepsTheMark) {
    TScopedGlobal<std::string> mast{gMastDir, std::string(NUPERAKU_SOURCE_DIR "/data/program/Master/")};
    PlanCoreLists().Danmen->Clear();
    auto d = TDanmen::CreateWith(0, 0, "X2通り", plan_fixture::kXs[1], plan_fixture::kYs[2] + 50000,
                                 plan_fixture::kXs[1], plan_fixture::kYs[0] - 50000, 0, 0);
    PlanCoreLists().Danmen->Add(d);
    Window.SectionPatternNames.AddObject("軸組図", 0);
    Window.Kijun.Paper.ReportKind = 2;
    // The selector turns the mark; the page leaves it as it was.
    Window.Page.Zumens.Add("軸組図", "X(-)", 1, 1, 0, {{20, 120}, {190, 260}}, {});
    TVCLCanvas canvas(Box.Canvas(), &Box);
    Box.Canvas()->Brush()->SetColor(clWhite);
    Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
    const std::array<double, 4> before{Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2),
                                       Box.GetWorldRect(3)};
    PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    if (const char* keep = std::getenv("NUPERAKU_REPORT_ELEVATION")) Box.Buffer()->SaveToFile(keep);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Box.GetWorldRect(i), before[size_t(i)], 1e-6) << i;
    const int x1 = Box.WorldToPixelX(20), x2 = Box.WorldToPixelX(190);
    const int yTop = Box.WorldToPixelY(260), yBottom = Box.WorldToPixelY(120);
    EXPECT_GT(InkIn(x1, yTop, x2, yBottom), 200);
    EXPECT_EQ(InkIn(0, 0, 600, yTop - 1), 0);
    EXPECT_EQ(InkIn(0, yBottom + 1, 600, 850), 0);
    // A second elevation on the same page draws as well.
    Window.Page.Zumens.Add("軸組図", "X", 1, 1, 0, {{20, 20}, {190, 110}}, {});
    Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
    PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
    EXPECT_GT(InkIn(x1, Box.WorldToPixelY(110), x2, Box.WorldToPixelY(20)), 200);
    const TDanmen& mark = *PlanCoreLists().Danmen->GetItem(0);
    EXPECT_EQ(mark.Y1, plan_fixture::kYs[2] + 50000);
    EXPECT_EQ(mark.Y2, plan_fixture::kYs[0] - 50000);
    PlanCoreLists().Danmen->Clear();
    ReleaseSectionReportModel();
}

// The allowable-stress report's 追加荷重位置図: the plan figure draws the
// point, line and area loads of the storey, and its legend lists their
// three figures beside it.
TEST_F(TPlanFigureFixture, LoadPositionFigureDrawsTheLoadsAndListsThemInItsLegend) {
    TDrawPtnList list;
    list.Load(1, NUPERAKU_SOURCE_DIR "/data/program/Master/作図環境_許容.ini");
    bool found = false;
    for (int i = 0; i < list.Count() && !found; ++i) {
        list.GetPattern(i, Pattern);
        found = Pattern.Name == "追加荷重位置図";
    }
    ASSERT_TRUE(found);
    Window.PatternNames.AddObject("追加荷重位置図", 1);
    Window.Page.Zumens.Add("追加荷重位置図", "1", 0, 1, 1, {{20, 120}, {150, 260}}, {{155, 120}, {205, 260}});
    TVCLCanvas canvas(Box.Canvas(), &Box);
    const int x1 = Box.WorldToPixelX(20), x2 = Box.WorldToPixelX(150);
    const int yTop = Box.WorldToPixelY(260), yBottom = Box.WorldToPixelY(120);
    const auto paint = [&] {
        Box.Canvas()->Brush()->SetColor(clWhite);
        Box.Canvas()->FillRect(TRect{0, 0, 600, 850});
        PaintReportPage(Window, TPagePaintTarget{canvas, *Box.Canvas(), Box, true});
        return InkIn(x1, yTop, x2, yBottom);
    };
    const int without = paint();

    // A point load in the middle of the first bay, a line load along Y0 and
    // an area load over the second bay.
    TAdjstPos pos{};
    pos.Pos = {plan_fixture::kBay / 2, plan_fixture::kBay / 2};
    M->Lists.AdjstPos.Add(pos);
    TAdjstLine line{};
    line.Seg = {{0, 0}, {plan_fixture::kXs[1], 0}};
    M->Lists.AdjstLine.Add(line);
    TAdjstFace face{};
    face.Storey = 1;
    face.VertexCount = 4;
    face.Vertices[0] = {plan_fixture::kXs[1], 0};
    face.Vertices[1] = {plan_fixture::kXs[2], 0};
    face.Vertices[2] = {plan_fixture::kXs[2], plan_fixture::kYs[1]};
    face.Vertices[3] = {plan_fixture::kXs[1], plan_fixture::kYs[1]};
    M->Lists.AdjstFace.Add(face);
    const int with = paint();
    if (const std::string keep = ShotFile("report_load_positions.bmp"); !keep.empty()) Box.Buffer()->SaveToFile(keep);
    EXPECT_GT(with, without);
    std::vector<std::string> names;
    for (int32_t i = 0; i < gKeisanExample.Count(); ++i) names.push_back(gKeisanExample.GetItem(i)->Name);
    for (const char* n : {"追加荷重(点)", "追加荷重(線)", "追加荷重(面)"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // In the legend's order: the point, the line, the face.
    const auto at = [&](const char* N) { return std::find(names.begin(), names.end(), N) - names.begin(); };
    EXPECT_LT(at("追加荷重(点)"), at("追加荷重(線)"));
    EXPECT_LT(at("追加荷重(線)"), at("追加荷重(面)"));
    EXPECT_GT(InkIn(Box.WorldToPixelX(155), yTop, Box.WorldToPixelX(205), yBottom), 100) << "the legend";
    gKeisanExample.Clear();
}
