/*
 * Draws explanatory figures of the report template onto an in-memory page and checks the lines,
 * circles and texts that land there. The fixture prepares paper, fonts and settings, opens page 1
 * and ties them to a TemplateRunState; a test then sets the current line and the template fields,
 * draws, and searches Window.Page. Coordinates are millimetres with Y growing upwards, so a figure
 * that takes up room lowers CurY by its height, while an overlay leaves CurY unchanged. Drawings
 * accumulate on a page, which is why several tests clear it between draws.
 */
#include "report/template/explanatory_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "report/pages/report_page.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

constexpr double cPi = std::numbers::pi;

// A4 portrait, printable 15..195 x 15..282, ten fonts; the first page open.
struct TFigureFixture : ::testing::Test {
    TReportTestFolder Folder;
    TReportWindowState Window;
    std::unique_ptr<TemplateRunState> Run;
    // The tests overwrite FloorCount in the global build info, so the guard is a member and is
    // constructed before SetUp makes the first change.
    TScopedGlobal<TBuildInfoRec> Build{OpenBuildInfo()};

    void SetUp() override {
        Window.ProjectSettings = std::make_unique<TDataWorkFile>();
        Window.Settings = std::make_unique<TKeisanEnv>();
        TStatement_Kijun_Paper& p = Window.Kijun.Paper;
        p.PrintLeft = 15, p.PrintBottom = 15, p.PrintRight = 195, p.PrintTop = 282;
        p.ReportKind = 2;
        p.ReportFolder = Folder.File("report");
        ForceDirectories(p.ReportFolder);
        // Ten fonts are needed because the figures refer to them by index: their labels use font
        // 9, the last one, and the anchor bolt brace uses font 6.
        for (int i = 0; i < 10; ++i) Window.Kijun.Fonts.Add("ＭＳ 明朝", 0, 3, 1, 0, 0, 0, 0);
        // The run is built from Window, so paper, fonts and settings are filled in before this
        // line, and a page must be open before anything is drawn.
        Run = std::make_unique<TemplateRunState>(Window, Model(), TestResults());
        BeginTemplatePage(*Run, 1);
        OpenBuildInfo().FloorCount = 2;
    }
    // Fields has the layout of a split template line: the V command, the figure name, then four
    // numbers. The third and fifth entries are the left and right box edges measured from the
    // printable left edge at 15, so 10 and 120 give a box from 25 to 135.
    void Draw(const std::vector<std::string>& Fields, double CurY) {
        Run->CurY = CurY;
        Run->Fields = Fields;
        DrawExplanatoryFigure(*Run);
    }
    const TStatement_Page& Page() const { return Window.Page; }
    int CountTexts(const std::string& Text) const {
        int n = 0;
        for (int i = 0; i < Page().Texts.Count(); ++i) n += Page().Texts.GetItem(i)->Text == Text;
        return n;
    }
    // Returns the Nth text, counted from 0, that equals Text, in drawing order, or null if there
    // are fewer. Nth is decremented only when the text matches, because the comparison before &&
    // is evaluated first.
    const TStatement_Page_Text* FindText(const std::string& Text, int Nth = 0) const {
        for (int i = 0; i < Page().Texts.Count(); ++i)
            if (Page().Texts.GetItem(i)->Text == Text && Nth-- == 0) return Page().Texts.GetItem(i);
        return nullptr;
    }
    // The direction counts: a line drawn from end to start is not found. Coordinates are compared
    // with a tolerance because many of them come from divisions.
    bool HasLine(double X1, double Y1, double X2, double Y2) const {
        for (int i = 0; i < Page().Lines.Count(); ++i) {
            const TStatement_Page_Line* l = Page().Lines.GetItem(i);
            if (std::fabs(l->Start.X - X1) < 1e-9 && std::fabs(l->Start.Y - Y1) < 1e-9 &&
                std::fabs(l->End.X - X2) < 1e-9 && std::fabs(l->End.Y - Y2) < 1e-9)
                return true;
        }
        return false;
    }
    // Compares centre and radius only, so an arc matches as well as a full circle.
    bool HasCircle(double X, double Y, double R) const {
        for (int i = 0; i < Page().Circles.Count(); ++i) {
            const TStatement_Page_Circle* c = Page().Circles.GetItem(i);
            if (std::fabs(c->Centre.X - X) < 1e-9 && std::fabs(c->Centre.Y - Y) < 1e-9 &&
                std::fabs(c->Radius - R) < 1e-9)
                return true;
        }
        return false;
    }
    int LinesOfWidth(int W) const {
        int n = 0;
        for (int i = 0; i < Page().Lines.Count(); ++i) n += Page().Lines.GetItem(i)->PenWidth == W;
        return n;
    }
};

void ExpectText(const TStatement_Page_Text* T, uint8_t Anchor, double X, double Y, double Angle = 0) {
    // ASSERT leaves only this helper, not the calling test; it keeps a missing text from being
    // dereferenced below.
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->Anchor, Anchor) << T->Text;
    EXPECT_EQ(T->FontIndex, 9) << T->Text;
    EXPECT_NEAR(T->Pos.X, X, 1e-9) << T->Text;
    EXPECT_NEAR(T->Pos.Y, Y, 1e-9) << T->Text;
    EXPECT_NEAR(T->Angle, Angle, 1e-12) << T->Text;
}

// Two storeys at line 200, box from 25 to 135: c = 60, base 167, floors 0,
// 1 and 2 at 170, 180 and 190.
TEST_F(TFigureFixture, WindPressureOfTwoStoreysIsThirtyThreeHighWithItsLevelsAndHeights) {
    // The values 99 and 7 are deliberately odd: the elevation takes its height from the storey
    // count, so these two box fields must have no effect on it.
    Draw({"V", "風圧力", "10", "99", "120", "7"}, 200);
    // The height is 13 plus 10 for each storey: 13 + 2 * 10 = 33, and 200 - 33 = 167.
    EXPECT_DOUBLE_EQ(Run->CurY, 167);
    EXPECT_EQ(Run->PageNo, 1);
    EXPECT_EQ(Page().Lines.Count(), 21);
    EXPECT_EQ(Page().Circles.Count(), 11);
    EXPECT_EQ(Page().Texts.Count(), 8);
    EXPECT_TRUE(HasLine(-5, 167, 125, 167));  // ground line 130 wide
    EXPECT_TRUE(HasLine(40, 190, 60, 200));   // gable to the ridge
    // The label sits midway between its floor at 170 and the next one at 180.
    ExpectText(FindText("1FL+1350"), 6, 60, 175);
    ExpectText(FindText("2FL+1350"), 6, 60, 185);
    ExpectText(FindText("1/2", 0), 2, 90, 180);
    ExpectText(FindText("1/2", 1), 2, 90, 187.5);
    ExpectText(FindText("1/2", 2), 8, 30, 195);
    ExpectText(FindText("R階梁天"), 6, 60, 190);
    // H runs from the base at 167 to 195, halfway between eaves 190 and ridge 200, and its label
    // is centred at (167 + 195) / 2 = 181.
    ExpectText(FindText("H：軒高と棟高の平均高さ"), 5, 20, 181);
    EXPECT_TRUE(HasLine(20, 195, 20, 167));
    // Z of floor 1 at c + 40, the top one 2.5 below the eaves at c + 45.
    EXPECT_TRUE(HasLine(95, 180, 100, 180));
    EXPECT_TRUE(HasLine(100, 180, 100, 167));
    EXPECT_TRUE(HasLine(95, 187.5, 105, 187.5));
    EXPECT_TRUE(HasLine(105, 187.5, 105, 167));
    ExpectText(FindText("Z：当該部分の地盤面からの高さ"), 2, 105, 180);
    for (int i = 0; i < Page().Circles.Count(); ++i) EXPECT_DOUBLE_EQ(Page().Circles.GetItem(i)->Radius, 0.4);
}

TEST_F(TFigureFixture, ElevationHeightsGrowWithTheStoreyCount) {
    struct {
        int Storeys;
        const char* Name;
        double Height;
    } cases[] = {{1, "風圧力", 23}, {3, "風圧力", 43}, {0, "風圧力", 13}, {2, "地震力", 33}, {3, "地震力", 43}};
    // Zero storeys still takes the fixed 13, and the seismic figure has the same heights as the
    // wind figure.
    for (const auto& c : cases) {
        OpenBuildInfo().FloorCount = static_cast<Byte>(c.Storeys);
        Window.Page.Clear();
        Draw({"V", c.Name, "10", "0", "120", "0"}, 200);
        EXPECT_DOUBLE_EQ(Run->CurY, 200 - c.Height) << c.Name << c.Storeys;
    }
    // Three storeys: Z lines at c + 40 and c + 45, the top one at c + 50.
    OpenBuildInfo().FloorCount = 3;
    Window.Page.Clear();
    Draw({"V", "風圧力", "10", "0", "120", "0"}, 200);
    // Three storeys take 43, so the base is 200 - 43 = 157. Floors start 3 above it, the eaves lie
    // at b + 33, and the top Z line ends 2.5 below them at b + 30.5.
    const double b = 157;
    EXPECT_TRUE(HasLine(100, b + 3 + 10, 100, b));
    EXPECT_TRUE(HasLine(105, b + 3 + 20, 105, b));
    EXPECT_TRUE(HasLine(110, b + 30.5, 110, b));
}

TEST_F(TFigureFixture, AnElevationNotFittingStartsAtTheTopOfTheNextPage) {
    // Only 5 remain above the printable bottom at 15, less than the 33 needed, so the whole figure
    // moves to a new page instead of being split.
    Draw({"V", "風圧力", "10", "0", "120", "0"}, 15 + 5);
    EXPECT_EQ(Run->PageNo, 2);
    EXPECT_DOUBLE_EQ(Run->CurY, 282 - 33);
    EXPECT_TRUE(HasLine(40, 282 - 33 + 23, 60, 282));  // the ridge at the new page's top
}

TEST_F(TFigureFixture, SeismicForcesArrowAtEachFloorWithTheirLabels) {
    Draw({"V", "地震力", "10", "0", "120", "0"}, 200);
    ExpectText(FindText("Q1"), 9, 27, 180);
    ExpectText(FindText("Q2"), 9, 27, 190);
    // There is one force for each of the two storeys, so no third label may appear.
    EXPECT_EQ(FindText("Q3"), nullptr);
    EXPECT_TRUE(HasLine(30, 190, 37, 190));
    EXPECT_TRUE(HasLine(35.5, 190.5, 37, 190));
    // The H dimension stands on the right in this figure, because the force arrows occupy the left
    // side.
    ExpectText(FindText("H：軒高と棟高の平均高さ"), 2, 103, 181);
}

// Box from 15 to 195 at line 200, 80 high: strip at (45, 170), the second
// section at (150, 170).
TEST_F(TFigureFixture, StripAndBeamSectionsDrawExactlyTheirParts) {
    Draw({"V", "基礎形状等（布・基）", "0", "0", "180", "80"}, 200);
    EXPECT_DOUBLE_EQ(Run->CurY, 120);
    // The counts are written as strip plus beam section. The beam part, 23 lines and 9 texts, is
    // the same as when that section is drawn alone in the next test.
    EXPECT_EQ(Page().Lines.Count(), 35 + 23);
    EXPECT_EQ(Page().Texts.Count(), 12 + 9);
    EXPECT_EQ(Page().Circles.Count(), 4);
    EXPECT_EQ(LinesOfWidth(2), 10 + 5);
    EXPECT_EQ(CountTexts("G.L."), 2);
    EXPECT_EQ(CountTexts("B"), 1);
    EXPECT_EQ(CountTexts("d"), 1);
    EXPECT_EQ(CountTexts("フーチング横筋"), 1);
    EXPECT_EQ(CountTexts("b"), 2);
    EXPECT_TRUE(HasLine(40, 185, 50, 185));   // strip stem top
    EXPECT_TRUE(HasLine(65, 145, 25, 145));   // strip footing bottom
    EXPECT_TRUE(HasLine(28, 148, 62, 148));   // footing bar
    EXPECT_TRUE(HasLine(155, 145, 145, 145)); // beam bottom
    // The ground label starts 30 left of the section centre and 0.5 above it: 150 - 30 = 120 and
    // 170 + 0.5.
    ExpectText(FindText("G.L.", 1), 3, 120, 170.5);
    ExpectText(FindText("フーチング横筋"), 2, 70.5, 135);
}

TEST_F(TFigureFixture, BeamSectionAloneHasNoFootingParts) {
    Draw({"V", "基礎形状等（基）", "0", "0", "180", "80"}, 200);
    EXPECT_EQ(Page().Lines.Count(), 23);
    EXPECT_EQ(Page().Texts.Count(), 9);
    EXPECT_EQ(Page().Circles.Count(), 2);
    EXPECT_EQ(LinesOfWidth(2), 5);
    for (const char* t : {"B", "d", "フーチング横筋"}) EXPECT_EQ(CountTexts(t), 0) << t;
    // Alone, the beam takes the first position at x = 45. Its side then runs straight from 185
    // down to 145, with no step for a footing.
    EXPECT_TRUE(HasLine(40, 185, 50, 185));
    EXPECT_TRUE(HasLine(50, 185, 50, 145));
    ExpectText(FindText("Df"), 2, 79.5, 157.5);
}

TEST_F(TFigureFixture, EccentricSectionAtTheTopLeftWhenAlone) {
    Draw({"V", "基礎形状等（偏）", "0", "0", "180", "80"}, 200);
    // x = 45, the stem at 30, the footing to 65.
    EXPECT_TRUE(HasLine(25, 185, 35, 185));
    EXPECT_TRUE(HasLine(35, 155, 65, 155));
    EXPECT_TRUE(HasLine(28, 148, 62, 148));
    // B is centred on the whole footing, (25 + 65) / 2 = 45, while b is centred on the stem at 30.
    ExpectText(FindText("B"), 6, 45, 136.5);
    ExpectText(FindText("b"), 6, 30, 194.5);
}

TEST_F(TFigureFixture, ThreeSectionsPutTheBeamThirtyAboveTheBoxBottom) {
    Draw({"V", "基礎形状等（布・偏・基）", "0", "0", "180", "120"}, 200);
    EXPECT_EQ(CountTexts("G.L."), 3);
    // The box bottom is 200 - 120 = 80, so the beam section is centred at y = 110 and its ground
    // label lies at 110.5. It returns to the left column, where x = 45 - 30 = 15.
    ExpectText(FindText("G.L.", 2), 3, 15, 110.5);
}

TEST_F(TFigureFixture, MatSectionHasSixTopAndSevenBottomBars) {
    // The bar counts must not depend on the box width. The wider box comes last, and the checks
    // after the loop read the page it leaves behind.
    for (const char* right : {"100", "180"}) {
        Window.Page.Clear();
        Draw({"V", "べた基礎形状等", "0", "0", right, "40"}, 200);
        int top = 0, bottom = 0;
        for (int i = 0; i < Page().Circles.Count(); ++i) {
            const TStatement_Page_Circle* c = Page().Circles.GetItem(i);
            top += std::fabs(c->Centre.Y - 182.25) < 1e-9;
            bottom += std::fabs(c->Centre.Y - 176.5) < 1e-9;
        }
        EXPECT_EQ(top, 6);
        EXPECT_EQ(bottom, 7);
    }
    // Centre (105, 180).
    EXPECT_TRUE(HasCircle(84, 182.25, 0.5));
    EXPECT_TRUE(HasCircle(133.5, 176.5, 0.5));
    ExpectText(FindText("d"), 2, 149.5, 180);
}

TEST_F(TFigureFixture, UnknownNamesDrawNothingAndLeaveTheLine) {
    // The name must match exactly. These differ by half-width brackets, a missing separator, a
    // trailing space, a missing bracket part, and an empty name.
    for (const char* name : {"基礎形状等(基)", "基礎形状等（布基）", "風圧力 ", "基礎形状", ""}) {
        Draw({"V", name, "0", "0", "180", "80"}, 200);
        EXPECT_DOUBLE_EQ(Run->CurY, 200) << name;
        EXPECT_EQ(Page().Lines.Count() + Page().Texts.Count() + Page().Circles.Count(), 0) << name;
    }
}

TEST_F(TFigureFixture, AnchorBoltBraceReservesItsHeight) {
    Draw({"V", "アンカーボルトの引張判定", "5", "-2", "0", "30"}, 200);
    // The brace is placed beside text that follows, so CurY does not move; the 30 is used only to
    // decide whether the page has room.
    EXPECT_DOUBLE_EQ(Run->CurY, 200);
    ASSERT_EQ(Page().Texts.Count(), 1);
    const TStatement_Page_Text* t = Page().Texts.GetItem(0);
    EXPECT_EQ(t->Text, "{");
    EXPECT_EQ(t->FontIndex, 6);
    EXPECT_EQ(t->Anchor, 1);
    EXPECT_DOUBLE_EQ(t->Pos.X, 20);
    EXPECT_DOUBLE_EQ(t->Pos.Y, 198);
    EXPECT_EQ(Page().Lines.Count() + Page().Circles.Count(), 0);

    // Here 40 - 30 = 10 falls below the printable bottom of 15, so a new page starts. CurY becomes
    // 282, and the offset of -2 puts the brace at 280.
    Draw({"V", "アンカーボルトの引張判定", "5", "-2", "0", "30"}, 40);
    EXPECT_EQ(Run->PageNo, 2);
    EXPECT_DOUBLE_EQ(Run->CurY, 282);
    ASSERT_EQ(Page().Texts.Count(), 1);
    EXPECT_DOUBLE_EQ(Page().Texts.GetItem(0)->Pos.Y, 280);
    EXPECT_EQ(Page().Texts.GetItem(0)->FontIndex, 6);
}

// Box 15..135 x 140..200: yA 166, xA 99, O (57, 181), G (74, 188.5), d 20.
TEST_F(TFigureFixture, TorsionOverlaysAroundTheCurrentLine) {
    Draw({"V", "鉛直構面のねじれ補正係数", "0", "0", "120", "60"}, 200);
    EXPECT_DOUBLE_EQ(Run->CurY, 200);
    EXPECT_EQ(Run->PageNo, 1);
    EXPECT_EQ(Page().Lines.Count(), 36);
    EXPECT_EQ(Page().Texts.Count(), 18);
    EXPECT_EQ(Page().Circles.Count(), 4);
    EXPECT_TRUE(HasCircle(57, 181, 0.5));
    EXPECT_TRUE(HasCircle(74, 188.5, 0.5));
    EXPECT_TRUE(HasLine(15, 166, 99, 166));
    EXPECT_TRUE(HasLine(19, 162, 19, 200));
    EXPECT_TRUE(HasLine(57, 196, 91, 196));  // wall Dx
    ExpectText(FindText("重心O"), 6, 57, 181.5);
    // The labels sit at the midpoints between O and G: (181 + 188.5) / 2 = 184.75 for ey and (57 +
    // 74) / 2 = 65.5 for ex.
    ExpectText(FindText("ey"), 6, 49.5, 184.75, cPi / 2);
    ExpectText(FindText("ex"), 6, 65.5, 174.5);
    ExpectText(FindText("α＝1.0", 0), 8, 74, 149.5, cPi / 2);
    ExpectText(FindText("α＝1.0", 1), 2, 111.5, 188.5);
    EXPECT_TRUE(HasLine(19, 150, 95, 155));   // X slope
    EXPECT_TRUE(HasLine(111, 166, 106, 196)); // Y slope
    // The dashed plan edges come first, the solid redraws last.
    int dashed = 0;
    for (int i = 0; i < Page().Lines.Count(); ++i) dashed += Page().Lines.GetItem(i)->PenStyle == 1;
    EXPECT_EQ(dashed, 2);
}

TEST_F(TFigureFixture, JointTensionLabelsFollowTheTensionMethod) {
    struct {
        int32_t Method;
        const char* Capacity;
        const char* Length;
    } cases[] = {{1, "A(倍)", "L"}, {0, "Qa(kN/m)", "Nw(kN)"}, {2, "Qa(kN/m)", "Nw(kN)"}};
    // Method 1 has its own pair of labels, and both other values share the second pair. The label
    // counts add up to the full text count, 8 + 2 + 6 = 16.
    for (const auto& c : cases) {
        Window.Settings->ColmSetuWay = c.Method;
        Window.Page.Clear();
        Draw({"V", "柱頭柱脚接合部の引張力架構図", "0", "0", "60", "60"}, 200);
        EXPECT_DOUBLE_EQ(Run->CurY, 140);
        EXPECT_EQ(Page().Lines.Count(), 4);
        EXPECT_EQ(CountTexts("T(kN)"), 8);
        EXPECT_EQ(CountTexts(c.Capacity), 2);
        EXPECT_EQ(CountTexts(c.Length), 6);
        EXPECT_EQ(Page().Texts.Count(), 16);
        // Both capacity labels are placed at the same point, and only their anchors, 6 and 4, keep
        // them apart.
        ExpectText(FindText(c.Capacity, 0), 6, 45, 180);
        ExpectText(FindText(c.Capacity, 1), 4, 45, 180);
        ExpectText(FindText("T(kN)", 1), 4, 17, 190);
    }
}

// Box 15..115 x 140..200: the rafter from (15, 160) to (115, 200).
TEST_F(TFigureFixture, RafterSupportsAtFifthsAndHalves) {
    Draw({"V", "垂木＿軒、けらばの局部荷重", "0", "0", "100", "60"}, 200);
    EXPECT_DOUBLE_EQ(Run->CurY, 140);
    for (double x : {15.0, 35.0, 65.0, 95.0, 115.0}) {
        // The rafter rises 40 over 100, which gives the slope 0.4. The support at x = 35, for
        // example, meets it at 160 + 0.4 * 20 = 168.
        const double y = 160 + 0.4 * (x - 15);
        EXPECT_TRUE(HasLine(x, 140, x, y - 15)) << x;
    }
    EXPECT_TRUE(HasLine(15, 160, 115, 200));
    EXPECT_TRUE(HasLine(35, 168, 34, 165));  // eaves support triangle
    ExpectText(FindText("Ra"), 2, 35.5, 164);
    ExpectText(FindText("Rb"), 2, 65.5, 176);
    ExpectText(FindText("Rc"), 2, 95.5, 188);
    EXPECT_EQ(CountTexts("ω2"), 2);
    ExpectText(FindText("b"), 6, 105, 140.5);
    ExpectText(FindText("θ"), 3, 53, 168.5);
    // The angle arc and a roofing arc every 2 mm along the 107.7 mm rafter.
    const double theta = std::atan2(40, 100);
    EXPECT_TRUE(HasCircle(35, 168, 18));
    int roofing = 0;
    for (int i = 0; i < Page().Circles.Count(); ++i) {
        const TStatement_Page_Circle* c = Page().Circles.GetItem(i);
        // The radius of 1 separates the roofing arcs from the angle arc of radius 18.
        if (std::fabs(c->Radius - 1) < 1e-12) {
            ++roofing;
            EXPECT_NEAR(c->StartAngle, theta + cPi, 1e-12);
        }
    }
    // 107.7 / 2 = 53.85, so covering the rafter at this spacing takes 54 arcs.
    EXPECT_EQ(roofing, 54);
}

// Box 15..115 x 160..200: x0 17, xE 110; the top line falls from 198 to 188,
// the beam from 185 to 175.
TEST_F(TFigureFixture, WallOnCantileverStretchesWithTheBox) {
    Draw({"V", "梁上耐力壁の剛性低減係数1", "0", "0", "100", "40"}, 200);
    EXPECT_DOUBLE_EQ(Run->CurY, 200);
    // The beam and the wall top share this slope, a drop of 10 over 110 - 17 = 93, so the height
    // at a given x is the left height minus (x - 17) * fall.
    const double fall = 10.0 / 93;
    EXPECT_TRUE(HasLine(17, 185, 105, 185 - 88 * fall));  // the beam to B
    EXPECT_TRUE(HasLine(110, 188, 110, 175));            // right edge
    EXPECT_TRUE(HasLine(17, 198, 24, 198 - 7 * fall));   // wall top
    ExpectText(FindText("H"), 2, 112, 181.5);
    ExpectText(FindText("EI"), 4, 90, 185 - 73 * fall - 2);
    ExpectText(FindText("K$_1$"), 4, 20.5, 198 - 3.5 * fall - 7.5);
    ExpectText(FindText("タイプⅠの1次梁"), 6, 65, 162);
    for (const char* t : {"C", "A", "B", "P", "a", "l", "壁$_1$"}) EXPECT_EQ(CountTexts(t), 1) << t;
}

TEST_F(TFigureFixture, TwoWallsOnASupportedBeam) {
    Draw({"V", "梁上耐力壁の剛性低減係数2", "0", "0", "100", "40"}, 200);
    const double fall = 10.0 / 93;
    EXPECT_TRUE(HasLine(24, 185 - 7 * fall, 45, 185 - 28 * fall));  // beam A..B, width 2
    EXPECT_EQ(CountTexts("壁$_2$"), 1);
    EXPECT_EQ(CountTexts("壁$_3$"), 0);
    // With two walls H is measured at the left, centred between the wall top at 198 and the beam
    // at 185.
    ExpectText(FindText("H"), 2, 19, 191.5);
    ExpectText(FindText("タイプⅡの1次梁"), 6, 65, 162);
}

// Type III is 43 wide and centred: box 15..115 puts x0 at 47.5.
TEST_F(TFigureFixture, ThreeWallsAndSecondaryBeamsHangBelowTheDimension) {
    Draw({"V", "梁上耐力壁の剛性低減係数3", "0", "0", "100", "80"}, 200);
    const double fall = 10.0 / 43;
    // The secondary beams are placed relative to the height of the main beam at B, 23.5 below it,
    // so they follow if the slope changes.
    const double beamB = 185 - 28 * fall, y = beamB - 12.5 - 11;
    EXPECT_TRUE(HasLine(54.5, 185 - 7 * fall, 75.5, beamB));
    for (const char* t : {"壁$_1$", "壁$_2$", "壁$_3$", "a", "b", "c", "l", "D"}) EXPECT_EQ(CountTexts(t), 1) << t;
    ExpectText(FindText("タイプⅢの1次梁"), 3, 77.5, beamB - 9);
    // Type 1 from (37.5, y): G..F drawn; type 2 from (75.5, y): E..F.
    EXPECT_TRUE(HasLine(37.5, y, 54.5, y + 17 * fall));
    EXPECT_TRUE(HasLine(75.5, y, 99.5, y + 24 * fall));
    ExpectText(FindText("タイプ1の2次梁"), 4, 46, y - 11);
    ExpectText(FindText("タイプ2の2次梁"), 4, 87.5, y - 11);
    EXPECT_EQ(CountTexts("EI$_1$"), 2);
    const int lines = Page().Lines.Count();
    Window.Page.Clear();
    Draw({"V", "梁上耐力壁の剛性低減係数3", "0", "0", "180", "80"}, 200);
    EXPECT_EQ(Page().Lines.Count(), lines);
    // The figure does not stretch: a box 80 wider shifts it by half of that, 40, with the same
    // number of lines.
    EXPECT_TRUE(HasLine(37.5 + 40, y, 54.5 + 40, y + 17 * fall));
}

TEST_F(TFigureFixture, TemplateLinesReachTheFigures) {
    Run->CurY = 200;
    // Takes the route of a real template line, where the text is split at commas, and must give
    // the same result as the direct two-storey wind drawing.
    LayoutTemplateLine(*Run, "V,風圧力,10,0,120,0");
    EXPECT_DOUBLE_EQ(Run->CurY, 167);
    EXPECT_EQ(Page().Texts.Count(), 8);
}

}  // namespace
