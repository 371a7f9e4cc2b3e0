// Formula markup: parsing into the node tree, the metrics of each construct
// and where the formula lands.
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/formula_objects.h"
#include "geometry/text_draw.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

const std::string cFace = "ＭＳ ゴシック";
constexpr double cFs = 20;

// Bmp must stay declared before C, because C is bound to the canvas that Bmp owns. SetUp paints
// the bitmap white, so a test can take a pixel that is not clWhite for ink, and gives Root the
// same face and height that W measures with.
struct TFormulaFixture : ::testing::Test {
    TBitmap Bmp{300, 200};
    TCanvas& C = *Bmp.Canvas();
    TKeisanSiki Root;

    void SetUp() override {
        C.Brush()->SetColor(clWhite);
        C.FillRect(TRect{0, 0, 300, 200});
        C.Font()->SetName(cFace);
        Root.SetCanvas(&C);
        Root.FontHeight = cFs;
        Root.CharWidth = 0;
    }
    // Width of a text run at the given scale, as the runs measure it.
    double W(const std::string& s, double scale = 1) {
        // The scaled height is cut to a whole number: 20 at scale 0.5 is measured as 10. A scale
        // that does not give a whole height would measure a smaller font than the product says.
        TSize size;
        MeasureText(C, cFace, int32_t(cFs * scale), 0, 0, clBlack, s, 0, 0, size);
        return size.cx;
    }
    // Folds a row of nodes into one short string, so a single compare checks both order and type.
    // A negative Kind gives t without children and r with them; other kinds give their number, so
    // run, fraction, run reads t0t.
    static std::string Kinds(const TList_TKeisanSiki& list) {
        std::string s;
        for (const auto& n : list) s += n->Kind < 0 ? (n->Part1.empty() ? "t" : "r") : std::to_string(n->Kind);
        return s;
    }
};

}  // namespace

TEST_F(TFormulaFixture, AFractionBetweenTwoRuns) {
    Root.Parse("a\\/{1\\/\\2\\/}b");
    ASSERT_EQ(Kinds(Root.Part1), "t0t");
    EXPECT_EQ(Root.Part1[0]->Text, "a");
    EXPECT_EQ(Root.Part1[2]->Text, "b");
    TKeisanSiki& frac = *Root.Part1[1];
    ASSERT_EQ(frac.Part1.size(), 1u);
    // Each side of a fraction is a row node that holds its items in its own Part1, so the text
    // sits two levels below the fraction.
    EXPECT_EQ(frac.Part1[0]->Part1[0]->Text, "1");
    EXPECT_EQ(frac.Part2[0]->Part1[0]->Text, "2");
    // The wider side sets the width, with 0.4 of the font height added: 8 at height 20. Vertically
    // the bar takes 0.2, or 4, half of it above the axis and half below.
    EXPECT_DOUBLE_EQ(frac.Width(), std::max(W("1"), W("2")) + 0.4 * cFs);
    double h1 = frac.Part1[0]->Height();
    EXPECT_DOUBLE_EQ(frac.Axis(), h1 + 0.1 * cFs);
    EXPECT_DOUBLE_EQ(frac.Height(), h1 + frac.Part2[0]->Height() + 0.2 * cFs);
    EXPECT_EQ(frac.PrevSibling(), Root.Part1[0].get());
    EXPECT_EQ(frac.NextSibling(), Root.Part1[2].get());
    EXPECT_EQ(Root.Part1[0]->PrevSibling(), nullptr);
}

TEST_F(TFormulaFixture, TheFractionBarLiesOnTheRowAxis) {
    // Draws through the free function, which takes its own face and height and does not use Root.
    DrawFormulaText(C, cFace, clBlack, cFs, 0, 0, 0, 0, "a\\/{1\\/\\2\\/}b", 2, 20, 100);
    // Align 2 puts the axis on Y = 100: the bar is the longest ink run there.
    auto run = [&](int y) {
        // Longest unbroken stretch of pixels that are not white in row y. Glyph strokes give short
        // stretches, while the bar spans at least the digit's width.
        int best = 0, cur = 0;
        for (int x = 0; x < 300; ++x) {
            cur = C.GetPixel(x, y) != clWhite ? cur + 1 : 0;
            best = std::max(best, cur);
        }
        return best;
    };
    // One pixel of slack is left for rounding at the ends of the bar. The rows 5 pixels above and
    // below must fall short of that length, which pins the bar to Y = 100.
    EXPECT_GE(run(100), int(W("1")) - 1);
    EXPECT_LT(run(95), int(W("1")) - 1);
    EXPECT_LT(run(105), int(W("1")) - 1);
}

TEST_F(TFormulaFixture, ASuperscriptIsHalfSizeWithItsAxisOnTheTopOfTheItemBefore) {
    Root.Parse("x\\<{2\\<}");
    ASSERT_EQ(Kinds(Root.Part1), "t1");
    TKeisanSiki& sup = *Root.Part1[1];
    EXPECT_EQ(sup.Scale, 0.5);
    EXPECT_EQ(sup.Part1[0]->Part1[0]->Scale, 0.5);
    // The subscript row exists even when the markup has none, so Part2[0] can be read without a
    // check; it just has no items.
    EXPECT_TRUE(sup.Part2[0]->Part1.empty());  // no subscript
    EXPECT_DOUBLE_EQ(sup.Width(), W("2", 0.5));
    TKeisanSiki& x = *Root.Part1[0];
    // Axis is the distance from an item's top down to its axis line. With the script's axis on the
    // top of x, the distance grows by the script's own part above that line.
    EXPECT_DOUBLE_EQ(sup.Axis(), x.Axis() + sup.Part1[0]->Axis());
}

TEST_F(TFormulaFixture, LimitsTakeTheLastCharacterOfTheRunBefore) {
    Root.Parse("Σ\\={n\\=\\i=1\\=}");
    ASSERT_EQ(Kinds(Root.Part1), "t3");
    TKeisanSiki& sigma = *Root.Part1[0];
    TKeisanSiki& lim = *Root.Part1[1];
    // The width must be 0 here, or the row would count the Σ twice: it is already in the width of
    // the limits node, which is the widest of the two half-size limits and the full-size Σ.
    EXPECT_EQ(sigma.Width(), 0);  // the construct draws the Σ
    EXPECT_GT(sigma.Height(), 0);
    EXPECT_EQ(lim.Part2[0]->Part1[0]->Text, "i=1");
    EXPECT_DOUBLE_EQ(lim.Width(), std::max({W("n", 0.5), W("i=1", 0.5), W("Σ")}));
    EXPECT_DOUBLE_EQ(lim.Axis(), sigma.Axis() + lim.Part1[0]->Height());
}

TEST_F(TFormulaFixture, RootAndBracketWidths) {
    // Root, round bracket and bar give kinds 5, 4 and 6. Their signs take one font height of width
    // together, so content of width w measures w + 20.
    Root.Parse("\\√{x\\√}\\({y\\(}\\|{z\\|}");
    ASSERT_EQ(Kinds(Root.Part1), "546");
    EXPECT_DOUBLE_EQ(Root.Part1[0]->Width(), cFs + W("x"));
    EXPECT_DOUBLE_EQ(Root.Part1[1]->Width(), cFs + W("y"));
    EXPECT_DOUBLE_EQ(Root.Part1[2]->Width(), cFs + W("z"));
}

TEST_F(TFormulaFixture, ParsingTable) {
    struct {
        const char* Text;
        const char* Kinds;
        const char* First;
        const char* Last;
    } cases[] = {
        {"a\\/{b", "tt", "a", "\\/{b"},                        // unmatched: drawn as text
        {"  a  b \\/{ 1 \\/\\ 2 \\/}  c ", "t0t", "a  b", "c"},  // blanks trimmed, inner ones kept
        {"表/{1\\/}", "t", "表/{1\\/}", "表/{1\\/}"},           // 0x5C trail byte is no token
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        // A fresh node for each row keeps the result of one parse out of the next.
        TKeisanSiki node;
        node.SetCanvas(&C);
        node.Parse(c.Text);
        EXPECT_EQ(Kinds(node.Part1), c.Kinds) << c.Text;
        // Empty text gives no nodes at all, so front and back may not be called for the last row.
        if (!node.Part1.empty()) {
            EXPECT_EQ(node.Part1.front()->Text, c.First) << c.Text;
            EXPECT_EQ(node.Part1.back()->Text, c.Last) << c.Text;
        }
    }
}

TEST_F(TFormulaFixture, NestedFractions) {
    // The closing marks must pair with the nearest open fraction. In the second text the inner
    // fraction has no denominator mark and still parses as a fraction, without taking the outer
    // one's separator.
    for (const char* text : {"\\/{\\/{a\\/\\b\\/}\\/\\c\\/}", "\\/{\\/{a\\/}\\/\\c\\/}"}) {
        TKeisanSiki node;
        node.SetCanvas(&C);
        node.Parse(text);
        ASSERT_EQ(Kinds(node.Part1), "0") << text;
        TKeisanSiki& outer = *node.Part1[0];
        EXPECT_EQ(Kinds(outer.Part1[0]->Part1), "0") << text;  // the numerator is a fraction
        ASSERT_EQ(Kinds(outer.Part2[0]->Part1), "t") << text;
        EXPECT_EQ(outer.Part2[0]->Part1[0]->Text, "c");
        // The path runs from the outer fraction to its numerator row, the inner fraction, that
        // one's numerator row and at last the text run.
        EXPECT_EQ(outer.Part1[0]->Part1[0]->Part1[0]->Part1[0]->Text, "a");
    }
}

TEST_F(TFormulaFixture, AlignFiveCentresTheFormula) {
    DrawFormulaText(C, cFace, clBlack, cFs, 0, 0, 0, 0, "a+\\/{1\\/\\xy\\/}", 5, 150, 100);
    // The box starts inside out, so the first inked pixel sets all four sides. If nothing was
    // drawn r stays -1, which the assertion below catches before the centre is worked out.
    int l = 300, r = -1, t = 200, b = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if (C.GetPixel(x, y) != clWhite) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
    ASSERT_GE(r, 0);
    // Ink does not fill the measured box of the text evenly, so the centre may be off by up to 5
    // pixels.
    EXPECT_NEAR((l + r) / 2.0, 150, 5);
    EXPECT_NEAR((t + b) / 2.0, 100, 5);
}

TEST_F(TFormulaFixture, ResetReleasesTheTree) {
    Root.Parse("a\\/{1\\/\\2\\/}");
    Root.Scale = 3;
    // The height goes back to 10, not to the 20 given in SetUp, so a node that is reused needs its
    // FontHeight set again before it measures.
    Root.ResetFormula();
    EXPECT_TRUE(Root.Part1.empty());
    EXPECT_EQ(Root.Scale, 1);
    EXPECT_EQ(Root.FontHeight, 10);
    EXPECT_EQ(Root.Kind, -1);
}

TEST_F(TFormulaFixture, ScriptsBeforeAndAfterEachOtherStillMeasure) {
    Root.Parse("\\>{a\\>}\\<{b\\<}\\({c\\(}\\√{d\\√}");
    ASSERT_EQ(Kinds(Root.Part1), "2145");
    EXPECT_GT(Root.Width(), 0);
    // The first script has no item before it and the second follows a script instead of a text
    // run. Nothing is compared after this draw; it has to return without failing.
    DrawFormulaText(C, cFace, clBlack, cFs, 0, 0, 0, 0, "\\>{a\\>}\\<{b\\<}", 5, 150, 100);
}
