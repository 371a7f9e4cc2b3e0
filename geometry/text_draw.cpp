/*
 * Draws rotated, aligned text on a canvas as single lines, as several lines, with superscripts and
 * subscripts, or as a block combined with the picture by XOR. The drawing functions, apart from
 * the XOR block, go through SelectRotatedFont, which sets up the canvas font and records it in a
 * one-entry global cache. DrawAlignedText and DrawMultilineText take their rotation from what that
 * call left behind, so a font must be selected before they are called directly. The XOR block
 * keeps its own cached bitmap and works apart from the font cache. These globals carry no locking.
 */
#include "geometry/text_draw.h"

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/text_stream_helpers.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"

namespace {

constexpr double cPiD = 3.14159265358979323846;

// One font cache entry for the whole run: fonts are rebuilt only when the
// description or the surface changes.
struct TFontCache {
    bool Valid = false;
    uintptr_t Surface = 0;
    // Compared with the canvas font's present handle, so a font whose handle has changed since the
    // last selection is set up again.
    uint64_t FontHandle = 0;
    std::string Face;
    uint8_t Flags = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    double Angle = 0;
};
TFontCache gFontCache;
// Counts the full font setups, that is the cache misses; a change of colour alone does not add to
// it.
uint64_t gFontsCreated = 0;

TMatrix4 MakeIdentity() {
    TMatrix4 m;
    Mat4Identity(m);
    return m;
}
// Rotation that goes with the cached font. It is rebuilt on a cache miss only, which suffices
// because a hit implies the same angle.
TMatrix4 gTextMatrix = MakeIdentity();

// The fields down to Color are the key that the block was rendered for. Bitmap, W and H are the
// result, with W and H staying 0 for text without lines.
struct TXorBlockCache {
    bool Valid = false;
    std::string Face;
    std::string Text;
    uint8_t Align = 0;
    uint8_t LineAlign = 0;
    int32_t Height = 0;
    TColor BackColor = 0;
    TColor Color = 0;
    std::unique_ptr<TBitmap> Bitmap;
    int32_t W = 0;
    int32_t H = 0;
};
TXorBlockCache gXorCache;

// Align counts down the columns: 1 to 3 are left, 4 to 6 centre, 7 to 9 right, each from top to
// bottom. Align 6 gives column 1 and row 2, so centre bottom.
inline int Column(uint8_t Align) { return (Align - 1) / 3; }
inline int Row(uint8_t Align) { return (Align - 1) % 3; }
// Anything outside 1..9 becomes left top. Without this, Align 0 would give row -1, as % keeps the
// sign of the dividend.
inline uint8_t ValidAlign(uint8_t Align) { return (Align >= 1 && Align <= 9) ? Align : 1; }

// Lines between CR characters; an empty last line is dropped.
std::vector<std::string> SplitAtCR(const std::string& Text) {
    TStringList list;
    SplitByChars(Text, "\r", list);
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

// Height 0, or more than 20 inches at the font's resolution: not drawn.
bool TooHigh(TCanvas& Canvas, int32_t Height) {
    if (Height == 0) return true;
    // The resolution is that of the font now on the canvas, since callers test the height before
    // selecting theirs. At 96 pixels per inch, 1920 is exactly 20 inches and is still drawn; 1921
    // is not. A negative height is judged by its size.
    int32_t ppi = Canvas.Font()->PixelsPerInch();
    if (ppi <= 0) ppi = cScreenPixelsPerInch;
    return std::fabs(double(Height)) / ppi > 20;
}

// The text's extent with the spacing after the last character; italics get
// the overhang of their last character added.
TSize ExtentWithSlant(TCanvas& Canvas, const std::string& Text) {
    TSize size = Canvas.TextExtent(Text);
    if ((Canvas.Font()->Style() & fsItalic) && !Text.empty()) {
        size_t last = 0;
        // Walks character by character, because in code page 932 a character may take two bytes
        // and the last byte alone may be just its second half.
        for (size_t i = 0; i < Text.size(); i += Cp932CharSize(Text, i)) last = i;
        TABC abc = Canvas.CharABCWidths(std::string_view(Text).substr(last));
        // C is the space to the right of the glyph and is negative when the glyph leans out of its
        // cell, so C = -3 widens the extent by 3.
        size.cx -= abc.C;
    }
    return size;
}

// Drops the fraction towards zero, so -2.7 becomes -2.
inline int32_t TruncInt(double V) { return static_cast<int32_t>(std::trunc(V)); }

}  // namespace

// This is a reference to the global itself, so its contents change when a font with another angle
// is selected.
const TMatrix4& TextMatrix() { return gTextMatrix; }
uint64_t RotatedFontsCreated() { return gFontsCreated; }

// XOR undoes itself: drawing the result over Color2 by XOR shows Color1. Red 0x0000FF on white
// 0xFFFFFF gives 0xFFFF00, and XOR with white turns that back into 0x0000FF. The mask keeps the
// three colour bytes.
TColor XorBlendColor(TColor Color1, TColor Color2) {
    return (ColorToRGB(Color1) ^ ColorToRGB(Color2)) & 0x00FFFFFF;
}

void SelectRotatedFont(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                       TColor Color, uint8_t Flags) {
    TFont& font = *Canvas.Font();
    if (gFontCache.Valid && gFontCache.Surface == Canvas.Handle() && gFontCache.FontHandle == font.Handle() &&
        gFontCache.Face == Face && gFontCache.Flags == Flags && gFontCache.Height == Height &&
        gFontCache.Width == Width && gFontCache.Angle == Angle) {
        // Colour is not part of the key, so it has to be set on a hit as well.
        font.SetColor(Color);
        return;
    }
    font.SetName(Face);
    font.SetHeight(Height);
    font.SetWidth(Width);
    // Orientation is in tenths of a degree: pi / 2 becomes 900.
    font.SetOrientation(TruncInt(Angle * 180.0 / cPiD * 10));
    // Other bits in Flags do not reach the style, yet the key compares Flags whole, so a
    // difference in them still counts as a miss.
    font.SetStyle(Flags & (fsBold | fsItalic | fsUnderline | fsStrikeOut));
    font.SetCharset(SHIFTJIS_CHARSET);
    font.SetPitch(fpDefault);
    font.SetColor(Color);
    ++gFontsCreated;
    gFontCache.Valid = true;
    gFontCache.Surface = Canvas.Handle();
    // Read after all the setters, so that the stored handle belongs to the finished font.
    gFontCache.FontHandle = font.Handle();
    gFontCache.Face = Face;
    gFontCache.Flags = Flags;
    gFontCache.Height = Height;
    gFontCache.Width = Width;
    gFontCache.Angle = Angle;
    // Canvas Y grows downward, so a counterclockwise text angle is a negative rotation in canvas
    // coordinates.
    Mat4RotationZ(gTextMatrix, -Angle);
}

void MeasureText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                 TColor Color, const std::string& Text, int32_t CharSpacing, uint8_t Flags, TSize& Size) {
    // Height 0 is measured as 1, whereas the drawing functions skip it. The chosen font and
    // spacing stay on the canvas afterwards.
    SelectRotatedFont(Canvas, Face, Height == 0 ? 1 : Height, Width, Angle, Color, Flags);
    Canvas.SetTextCharacterExtra(CharSpacing);
    Size = ExtentWithSlant(Canvas, Text);
}

void DrawAlignedText(TCanvas& Canvas, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                     int32_t CharSpacing) {
    Align = ValidAlign(Align);
    Canvas.SetTextCharacterExtra(CharSpacing);
    TSize size = Canvas.TextExtent(Text);
    int32_t dx = 0, dy = 0;
    switch (Column(Align)) {
        case 1:
            // The extent includes the spacing after the last character, which is not visible and
            // is taken off before centring. With cx = 104 and spacing 4 the shift is -50.
            dx = -(size.cx - CharSpacing) / 2;
            break;
        case 2:
            dx = -(size.cx - CharSpacing);
            break;
        default:
            break;
    }
    switch (Row(Align)) {
        case 1:
            dy = -size.cy / 2;
            break;
        case 2:
            dy = -size.cy;
            break;
        default:
            break;
    }
    double rx, ry;
    // The alignment shift is worked out for level text and then turned about (X, Y). The angle is
    // that of the last selected font, not a parameter.
    RotateVector2D(dx, dy, -gFontCache.Angle, rx, ry);
    Canvas.TextOut(X + TruncInt(rx), Y + TruncInt(ry), Text);
}

void DrawStyledText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                    TColor Color, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                    int32_t CharSpacing, uint8_t Flags) {
    // Tested first, so a rejected height leaves the font and the cache untouched.
    if (TooHigh(Canvas, Height)) return;
    SelectRotatedFont(Canvas, Face, Height, Width, Angle, Color, Flags);
    DrawAlignedText(Canvas, Text, Align, X, Y, CharSpacing);
}

void DrawPlainText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                   TColor Color, const std::string& Text, uint8_t Align, int32_t X, int32_t Y, int32_t CharSpacing,
                   uint8_t LineMode) {
    if (TooHigh(Canvas, Height)) return;
    SelectRotatedFont(Canvas, Face, Height, Width, Angle, Color, 0);
    // A non-zero LineMode splits the text and also sets how the lines sit within the block: 1
    // left, 2 centre, 3 right.
    if (LineMode == 0)
        DrawAlignedText(Canvas, Text, Align, X, Y, CharSpacing);
    else
        DrawMultilineText(Canvas, Text, Align, X, Y, CharSpacing, LineMode);
}

void DrawMultilineText(TCanvas& Canvas, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                       int32_t CharSpacing, uint8_t LineMode) {
    if (Text.empty()) return;
    Align = ValidAlign(Align);
    std::vector<std::string> lines;
    if (LineMode != 0) {
        std::string noLF;
        noLF.reserve(Text.size());
        // With line feeds removed, a CR LF pair leaves one CR to split at. A line feed on its own
        // does not break the line; the text around it is joined.
        for (char ch : Text)
            if (ch != '\n') noLF += ch;
        lines = SplitAtCR(noLF);
    } else {
        lines.push_back(Text);
    }
    Canvas.SetTextCharacterExtra(CharSpacing);
    std::vector<int32_t> widths, heights;
    int64_t W = 0, H = 0;
    for (const std::string& line : lines) {
        TSize size = Canvas.TextExtent(line);
        widths.push_back(size.cx - CharSpacing);
        heights.push_back(size.cy);
        if (widths.back() > W) W = widths.back();
        H += size.cy;
    }
    const int col = Column(Align), row = Row(Align);
    // Row 0 starts at the anchor, row 1 half the block height above it and row 2 the full height
    // above it.
    double y = double(-H * row) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        double x = double(-W * col) / 2 + double((W - widths[i]) * (int64_t(LineMode) - 1)) / 2;
        TPoint3D p{x, y, 0}, q;
        // Line positions are turned by the matrix of the last selected font, so that the lines
        // stay stacked square to the slanted text.
        Mat4TransformPoint(p, gTextMatrix, q);
        Canvas.TextOut(X + TruncInt(q.X), Y + TruncInt(q.Y), lines[i]);
        y += heights[i];
    }
}

void DrawMarkupText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                    TColor Color, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                    int32_t CharSpacing, uint8_t Flags) {
    if (TooHigh(Canvas, Height)) return;
    Align = ValidAlign(Align);
    // Integer halving turns heights 1 and -1 into 0; these become 1 and -1, keeping the sign and a
    // usable height.
    const int32_t halfHeight = (Height / 2 != 0) ? Height / 2 : (Height < 0 ? -1 : 1);
    const int32_t halfWidth = Width / 2;

    enum TRunKind { kRunNormal, kRunSuperscript, kRunSubscript };
    struct TRun {
        TRunKind Kind;
        std::string Text;
    };
    std::vector<TRun> runs;
    std::string rest = Text;
    // Cuts the text into runs: "x$^2$y" becomes normal "x", superscript "2" and normal "y". A
    // script ends at the next '$', so scripts cannot be nested.
    for (;;) {
        size_t sup = rest.find("$^"), sub = rest.find("$_");
        // npos is the largest size_t, so the smaller value is the earlier marker, and it is npos
        // only when neither is found.
        size_t at = sup < sub ? sup : sub;
        if (at == std::string::npos) {
            if (!rest.empty()) runs.push_back({kRunNormal, rest});
            break;
        }
        const TRunKind kind = at == sup ? kRunSuperscript : kRunSubscript;
        if (at > 0) runs.push_back({kRunNormal, rest.substr(0, at)});
        rest.erase(0, at + 2);
        size_t end = rest.find('$');
        if (end == std::string::npos) {
            // No end marker: the marker is dropped, the rest is normal text.
            if (!rest.empty()) runs.push_back({kRunNormal, rest});
            break;
        }
        runs.push_back({kind, rest.substr(0, end)});
        rest.erase(0, end + 1);
    }

    // Measure: the box is the normal text with the scripts' width added.
    std::string normal, scripts;
    for (const TRun& run : runs) (run.Kind == kRunNormal ? normal : scripts) += run.Text;
    SelectRotatedFont(Canvas, Face, Height, Width, Angle, Color, Flags);
    Canvas.SetTextCharacterExtra(CharSpacing);
    TSize full = Canvas.TextExtent(normal);
    int32_t w = full.cx - CharSpacing;
    TSize fullCell = Canvas.TextExtent("X");
    TSize halfCell{};
    // The half-size font is selected only when there are scripts. If none are present halfCell
    // stays zero, and the drop computed from it goes unused.
    if (!scripts.empty()) {
        SelectRotatedFont(Canvas, Face, halfHeight, halfWidth, Angle, Color, Flags);
        Canvas.SetTextCharacterExtra(CharSpacing);
        w += Canvas.TextExtent(scripts).cx - CharSpacing;
        halfCell = Canvas.TextExtent("X");
    }
    int32_t dx = 0, dy = 0;
    if (Column(Align) == 1) dx = -w / 2;
    if (Column(Align) == 2) dx = -w;
    if (Row(Align) == 1) dy = -full.cy / 2;
    if (Row(Align) == 2) dy = -full.cy;
    double ox, oy;
    RotateVector2D(dx, dy, -Angle, ox, oy);
    // The pen stays in double so that fractions of slanted advances add up over the runs;
    // truncation happens when a run is drawn.
    double penX = X + std::trunc(ox), penY = Y + std::trunc(oy);

    // Draw the runs left-top aligned from the pen position.
    const double c = std::cos(-Angle), s = std::sin(-Angle);
    const int32_t drop = fullCell.cy - halfCell.cy;
    for (const TRun& run : runs) {
        // The cache holds one font, so going from a normal run to a script and back sets the font
        // up anew both times.
        if (run.Kind == kRunNormal)
            SelectRotatedFont(Canvas, Face, Height, Width, Angle, Color, Flags);
        else
            SelectRotatedFont(Canvas, Face, halfHeight, halfWidth, Angle, Color, Flags);
        Canvas.SetTextCharacterExtra(CharSpacing);
        double ddx = 0, ddy = 0;
        // Runs are drawn from their top, so a superscript needs no shift. A subscript moves down
        // by the difference in cell height, 10 for cells of 20 and 10, which lines up the cell
        // bottoms. The shift is turned with the text: at pi / 2 it points to the right.
        if (run.Kind == kRunSubscript) {
            ddx = -drop * s;
            ddy = drop * c;
        }
        Canvas.TextOut(TruncInt(penX + ddx), TruncInt(penY + ddy), run.Text);
        double adv = Canvas.TextExtent(run.Text).cx - CharSpacing;
        penX += adv * c;
        penY += adv * s;
    }
}

void DrawXorTextBlock(TCanvas& Canvas, const std::string& Face, const std::string& Text, TColor Color,
                      TColor BackColor, int32_t Height, int32_t X, int32_t Y, uint8_t LineAlign, uint8_t Align) {
    Align = ValidAlign(Align);
    if (LineAlign < 1 || LineAlign > 3) LineAlign = 1;
    TXorBlockCache& k = gXorCache;
    // On a match the rendered bitmap is used again and only the copy at the end runs, so moving
    // the block by X and Y costs no new rendering.
    if (!(k.Valid && k.Face == Face && k.Text == Text && k.Align == Align && k.LineAlign == LineAlign &&
          k.Height == Height && k.BackColor == BackColor && k.Color == Color)) {
        k.Valid = true;
        k.Face = Face;
        k.Text = Text;
        k.Align = Align;
        k.LineAlign = LineAlign;
        k.Height = Height;
        k.BackColor = BackColor;
        k.Color = Color;
        // H is summed up line by line below and W is a running maximum, so both must start from 0.
        k.W = k.H = 0;
        std::vector<std::string> lines = SplitAtCR(Text);
        if (!lines.empty()) {
            if (!k.Bitmap) k.Bitmap = std::make_unique<TBitmap>();
            TCanvas& bc = *k.Bitmap->Canvas();
            bc.Font()->Assign(*Canvas.Font());
            bc.Font()->SetName(Face);
            bc.Font()->SetHeight(Height);
            bc.Font()->SetOrientation(0);
            // Glyphs carry the XOR of text and background colour, so that copying them over
            // BackColor with XOR shows Color.
            bc.Font()->SetColor(XorBlendColor(Color, BackColor));
            bc.SetTextCharacterExtra(0);
            std::vector<int32_t> widths, tops;
            for (const std::string& line : lines) {
                TSize size = bc.TextExtent(line);
                widths.push_back(size.cx);
                tops.push_back(k.H);
                if (size.cx > k.W) k.W = size.cx;
                k.H += size.cy;
            }
            // The lines are measured before the bitmap is sized, since its size is the widest line
            // by the sum of the heights.
            k.Bitmap->SetSize(k.W, k.H);
            bc.Brush()->SetStyle(bsSolid);
            bc.Brush()->SetColor(clBlack);
            // Black is zero, and XOR with zero leaves the target as it is, so the area around the
            // glyphs stays unseen in the copy.
            bc.FillRect(TRect{0, 0, k.W, k.H});
            bc.Brush()->SetStyle(bsClear);
            for (size_t i = 0; i < lines.size(); ++i) {
                // LineAlign 1, 2 and 3 put none, half or all of the spare width to the left: with
                // W = 100 and a line of 60, x is 0, 20 or 40.
                int32_t x = static_cast<int32_t>(RoundHalfUp(Extended(k.W - widths[i]) * (LineAlign - 1) / 2));
                bc.TextOut(x, tops[i], lines[i]);
            }
        }
    }
    // Text without lines ends here, including on later calls that hit the cache, because its W and
    // H remain 0.
    if (!k.Bitmap || k.W <= 0 || k.H <= 0) return;
    int32_t left = X + static_cast<int32_t>(RoundHalfUp(Extended(k.W) * -Column(Align) / 2));
    int32_t top = Y + static_cast<int32_t>(RoundHalfUp(Extended(k.H) * -Row(Align) / 2));
    TCopyMode saved = Canvas.CopyMode();
    // Copying the same block to the same place a second time restores the picture. The caller's
    // copy mode is put back afterwards.
    Canvas.SetCopyMode(cmSrcInvert);
    Canvas.CopyRect(TRect{left, top, left + k.W, top + k.H}, *k.Bitmap->Canvas(), TRect{0, 0, k.W, k.H});
    Canvas.SetCopyMode(saved);
}
