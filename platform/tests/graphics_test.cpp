/*
 * Checks the drawing layer's value rules: colour conversion, rounding, change notices of brush,
 * pen and font, and font name mapping. Tool tests count OnChange calls, so each expected total
 * depends on the exact setter calls before it. The font mapping test also needs the IPA fonts
 * installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/font_names.h"
#include "platform/graphics.h"
#include "platform/ui/qt_canvas.h"

TEST(Colors, SystemColoursResolveAndPlainColoursPassThrough) {
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    // Colours keep red in the lowest byte, so RGB(0x12, 0x34, 0x56) gives 0x563412.
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FF);
    EXPECT_EQ(ColorToRGB(clNone), clBlack);
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(ToQColor(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Colors, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(5, 3, 2), 8);
    EXPECT_EQ(MulDiv(-5, 3, 2), -8);
    EXPECT_EQ(MulDiv(10, 600, 72), 83);
    // A zero divisor yields -1 instead of a division fault.
    EXPECT_EQ(MulDiv(1, 2, 0), -1);
}

TEST(Tools, BrushColourMakesAClearBrushSolid) {
    TBrush b;
    int changes = 0;
    b.OnChange = [&] { ++changes; };
    b.SetStyle(bsClear);
    // Setting the colour also turns the style solid, yet counts as one change.
    b.SetColor(clRed);
    EXPECT_EQ(b.Style(), bsSolid);
    b.SetStyle(bsClear);
    EXPECT_EQ(b.Style(), bsClear);
    EXPECT_EQ(changes, 3);
}

TEST(Tools, PenNotifiesOnlyRealChanges) {
    TPen p;
    int changes = 0;
    p.OnChange = [&] { ++changes; };
    // A new pen already has width 1, so this call must not notify.
    p.SetWidth(1);
    p.SetMode(pmXor);
    p.SetColor(clRed);
    TPen q;
    q.Assign(p);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(q.Mode(), pmXor);
    EXPECT_EQ(q.Color(), clRed);
}

TEST(Fonts, SizeAndHeightFollowTheResolution) {
    TFont f;
    f.SetSize(9);
    EXPECT_EQ(f.Height(), -12);
    EXPECT_EQ(f.Size(), 9);
    TFont printerFont;
    printerFont.SetPixelsPerInch(600);
    f.SetSize(10);
    // Between different resolutions the point size carries over: 10 * 600 / 72 = 83.3, hence -83.
    // Scaling the rounded 13-pixel height from 96 per inch would give 81.
    printerFont.Assign(f);
    EXPECT_EQ(printerFont.Height(), -83);
    EXPECT_EQ(printerFont.Size(), 10);
    TFont same;
    f.SetHeight(-20);
    same.Assign(f);
    EXPECT_EQ(same.Height(), -20);
}

TEST(Fonts, HandleChangesWithTheDescriptionNotTheColour) {
    TFont f;
    int changes = 0;
    f.OnChange = [&] { ++changes; };
    uint64_t h = f.Handle();
    f.SetColor(clRed);
    // The colour change notifies but must leave the handle alone.
    EXPECT_EQ(f.Handle(), h);
    f.SetOrientation(900);
    EXPECT_NE(f.Handle(), h);
    h = f.Handle();
    f.SetStyle(fsBold | fsItalic);
    EXPECT_NE(f.Handle(), h);
    EXPECT_EQ(changes, 3);
}

TEST(Fonts, WindowsFacesMapToTheInstalledIpaFonts) {
    struct Case {
        const char* name;
        const char* family;
    } cases[] = {
        {"ＭＳ 明朝", "IPAMincho"},      {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},  {"ＭＳＰ ゴシック", "IPAPGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ　明朝", "IPAMincho"},
        {"MS Gothic", "IPAGothic"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontFamilyFor(c.name), c.family) << c.family;
        TFont f;
        f.SetName(c.name);
        // QFontInfo reports the font Qt actually picked, so a substituted family fails here.
        EXPECT_EQ(QFontInfo(ToQFont(f)).family().toStdString(), c.family) << "not installed?";
    }
    EXPECT_EQ(FontFamilyFor("DejaVu Sans"), "DejaVu Sans");
    // A name in CP932 passes through as UTF-8.
    EXPECT_EQ(FontFamilyFor("游明朝"), "\xE6\xB8\xB8\xE6\x98\x8E\xE6\x9C\x9D");
}
