/*
 * Typesets a line of markup on a canvas: Parse turns the text into a tree of nodes, Metrics
 * measures it from the leaves up, and Draw walks it to paint text and strokes. Things are placed
 * by an axis, a horizontal line that the items of a row share. Children copy canvas, sizes and
 * angle when they are made, so these must be set before Parse runs. Scripts and limits also depend
 * on the node beside them in the same list. Measurements are not stored but worked out anew on
 * each request.
 */
#include "geometry/formula_objects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/text_draw.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

constexpr double cPiD = 3.14159265358979323846;

struct TTokens {
    std::string Open, Sep, Close;
};

// Kinds 0..6; "√" is the double-byte character 0x81 0xE3.
const TTokens& Tokens(int Kind) {
    static const TTokens table[7] = {
        {"\\/{", "\\/\\", "\\/}"}, {"\\<{", "\\<\\", "\\<}"}, {"\\>{", "\\>\\", "\\>}"}, {"\\={", "\\=\\", "\\=}"},
        {"\\({", "\\(\\", "\\(}"}, {"\\\x81\xE3{", "\\\x81\xE3\\", "\\\x81\xE3}"}, {"\\|{", "\\|\\", "\\|}"},
    };
    return table[Kind];
}

// Relies on scripts and limits standing together in TFormulaKind. AddChild multiplies the factor
// into the parent's Scale, so a script within a script comes out at 0.25.
double SizeFactor(int Kind) { return (Kind >= kFormulaScriptsAfter && Kind <= kFormulaLimits) ? 0.5 : 1.0; }

bool At(const std::string& S, size_t I, const std::string& Token) { return S.compare(I, Token.size(), Token) == 0; }

// The first character start at or after From where Token begins; a
// backslash that is the trail byte of a double-byte character never counts.
size_t FindToken(const std::string& S, const std::string& Token, size_t From) {
    // The walk starts at 0 even when From is higher, because character boundaries are known only
    // by stepping from the start of the string.
    for (size_t i = 0; i < S.size(); i += Cp932CharSize(S, i))
        if (i >= From && At(S, i, Token)) return i;
    return std::string::npos;
}

// The matching end token (closing or separator) of a construct of Kind in
// S: nested constructs of the same kind are skipped whole.
size_t FindMatching(const std::string& S, int Kind, const std::string& End) {
    const TTokens& t = Tokens(Kind);
    int depth = 0;
    for (size_t i = 0; i < S.size(); i += Cp932CharSize(S, i)) {
        if (At(S, i, t.Open)) {
            ++depth;
            // Stops on the token's last byte, a single-byte brace, so that the loop's own step
            // lands just past the token. In "a\/{b\/\c\/}\/}" the first closing token ends the
            // nested fraction and the second is the one returned.
            i += t.Open.size() - 1;
        } else if (depth > 0 && At(S, i, t.Close)) {
            --depth;
            i += t.Close.size() - 1;
        } else if (depth == 0 && At(S, i, End)) {
            return i;
        }
    }
    return std::string::npos;
}

int32_t Pixel(double V) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The negated test also sends NaN to the exception, since comparisons with it are false.
    double r = std::nearbyint(V);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw ERangeError("Range check error");
    return static_cast<int32_t>(r);
}

}  // namespace

void TKeisanSiki::SetCanvas(TCanvas* ACanvas) {
    Canvas = ACanvas;
    if (Canvas) Canvas->Pen()->SetStyle(psSolid);
    YDir = 1;
}

void TKeisanSiki::ResetFormula() {
    Kind = kFormulaRun;
    Text.clear();
    FontHeight = 10;
    CharWidth = 10;
    CharSpacing = 0;
    Angle = 0;
    Scale = 1;
    Part1.clear();
    Part2.clear();
}

TKeisanSiki* TKeisanSiki::AddChild(TList_TKeisanSiki& List, int32_t AKind) {
    auto child = std::make_unique<TKeisanSiki>();
    child->Canvas = Canvas;
    child->Angle = Angle;
    child->FontHeight = FontHeight;
    child->CharWidth = CharWidth;
    child->CharSpacing = CharSpacing;
    child->YDir = YDir;
    child->Kind = AKind;
    child->Scale = Scale * (AKind == kFormulaRun ? 1.0 : SizeFactor(AKind));
    // Points at the parent's own Part1 or Part2, which is how the child finds its neighbours. The
    // list owns the child, so the returned pointer lives only as long as its entry.
    child->Siblings = &List;
    List.push_back(std::move(child));
    return List.back().get();
}

TKeisanSiki* TKeisanSiki::AddPart1Child(int32_t AKind) { return AddChild(Part1, AKind); }
TKeisanSiki* TKeisanSiki::AddPart2Child(int32_t AKind) { return AddChild(Part2, AKind); }

TKeisanSiki* TKeisanSiki::PrevSibling() const {
    if (!Siblings) return nullptr;
    for (size_t i = 0; i < Siblings->size(); ++i)
        if ((*Siblings)[i].get() == this) return i > 0 ? (*Siblings)[i - 1].get() : nullptr;
    return nullptr;
}

TKeisanSiki* TKeisanSiki::NextSibling() const {
    if (!Siblings) return nullptr;
    for (size_t i = 0; i < Siblings->size(); ++i)
        if ((*Siblings)[i].get() == this) return i + 1 < Siblings->size() ? (*Siblings)[i + 1].get() : nullptr;
    return nullptr;
}

// Cuts at the earliest opening token of any kind until none is left. "x+\/{1\/\2\/}y" becomes a
// run "x+", a fraction and a run "y". Nodes are appended to Part1, so parsing a node anew needs
// ResetFormula first.
void TKeisanSiki::Parse(const std::string& Source) {
    std::string s = Source;
    for (;;) {
        size_t best = std::string::npos;
        int kind = kFormulaRun;
        for (int k = kFormulaFraction; k <= kFormulaBars; ++k) {
            size_t at = FindToken(s, Tokens(k).Open, 0);
            if (at < best) {
                best = at;
                kind = k;
            }
        }
        if (kind < 0) break;
        std::string before = Trim(s.substr(0, best));
        const TTokens& t = Tokens(kind);
        std::string after = s.substr(best + t.Open.size());
        size_t close = FindMatching(after, kind, t.Close);
        if (close == std::string::npos) {
            // Unmatched: drawn as text from the opening token on.
            if (!before.empty()) AddPart1Child(kFormulaRun)->Text = before;
            s = s.substr(best);
            break;
        }
        if (!before.empty()) AddPart1Child(kFormulaRun)->Text = before;
        TKeisanSiki* node = AddPart1Child(kind);
        std::string content = Trim(after.substr(0, close));
        std::string part1 = content, part2;
        size_t sep = FindMatching(content, kind, t.Sep);
        if (sep != std::string::npos) {
            part1 = Trim(content.substr(0, sep));
            part2 = Trim(content.substr(sep + t.Sep.size()));
        }
        // Each part gets a row node of its own, which Parse fills with children. Without a
        // separator part2 is empty and its row measures zero.
        node->AddPart1Child(kFormulaRun)->Parse(part1);
        node->AddPart2Child(kFormulaRun)->Parse(part2);
        s = Trim(after.substr(close + t.Close.size()));
    }
    if (!s.empty()) AddPart1Child(kFormulaRun)->Text = s;
}

std::string TKeisanSiki::LastChar() const {
    if (Text.empty()) return {};
    size_t last = 0;
    // Where the last character begins cannot be told from the final byte, so the text is stepped
    // through from the front.
    for (size_t i = 0; i < Text.size(); i += Cp932CharSize(Text, i)) last = i;
    return Text.substr(last);
}

std::string TKeisanSiki::RunText() const {
    TKeisanSiki* next = NextSibling();
    if (next && next->Kind == kFormulaLimits) return Text.substr(0, Text.size() - LastChar().size());
    return Text;
}

// Sizes are rounded to pixels by the same expressions as in DrawText, so that text is measured at
// the size it is drawn; change them together. Without a canvas the width is 0.
double TKeisanSiki::TextWidth(const std::string& S) const {
    if (!Canvas || S.empty()) return 0;
    TFont& f = *Canvas->Font();
    TSize size;
    MeasureText(*Canvas, f.Name(), Pixel(FontHeight * Scale), Pixel(CharWidth * Scale), Angle, f.Color(), S,
                Pixel(CharSpacing * Scale), f.Style(), size);
    return size.cx;
}

double TKeisanSiki::TextHeight(const std::string& S) const {
    if (!Canvas || S.empty()) return 0;
    TFont& f = *Canvas->Font();
    TSize size;
    MeasureText(*Canvas, f.Name(), Pixel(FontHeight * Scale), Pixel(CharWidth * Scale), Angle, f.Color(), S,
                Pixel(CharSpacing * Scale), f.Style(), size);
    return size.cy;
}

TKeisanSiki::TMetrics TKeisanSiki::ListMetrics(const TList_TKeisanSiki& List) {
    TMetrics m;
    // The extents above and below the axis are maximised separately. Items with H 20, A 5 and H
    // 30, A 20 give A 20 and below 15, so the row is 35 high, more than either item.
    double below = 0;
    for (const auto& item : List) {
        TMetrics im = item->Metrics();
        m.W += im.W;
        m.A = std::max(m.A, im.A);
        below = std::max(below, im.H - im.A);
    }
    m.H = m.A + below;
    return m;
}

TKeisanSiki::TMetrics TKeisanSiki::Metrics() const {
    TMetrics m;
    if (Kind == kFormulaRun) {
        if (!Part1.empty()) return ListMetrics(Part1);
        if (Text.empty()) return m;
        // A character left to a following limits construct keeps its height.
        m.W = TextWidth(RunText());
        m.H = TextHeight(Text);
        m.A = m.H / 2;
        return m;
    }
    const double fs = FontHeight;
    TMetrics p1 = ListMetrics(Part1), p2 = ListMetrics(Part2);
    TKeisanSiki* prev = PrevSibling();
    TKeisanSiki* next = NextSibling();
    // Scripts measure against their neighbour; a neighbour that measures
    // against this node in turn (scripts after scripts before) counts as
    // absent, so the recursion ends.
    TMetrics mp, mn;
    fMeasuring = true;
    if ((Kind == kFormulaScriptsAfter || Kind == kFormulaLimits) && prev && !prev->fMeasuring) mp = prev->Metrics();
    if (Kind == kFormulaScriptsBefore && next && !next->fMeasuring) mn = next->Metrics();
    fMeasuring = false;
    switch (Kind) {
        case kFormulaFraction:
            // The bar lies on the axis with 0.1 of the font height free above and below. Parts 10
            // high, 6 and 12 wide, at font height 10 give W 16, H 22 and A 11.
            m.W = std::max(p1.W, p2.W) + 0.4 * fs;
            m.H = p1.H + p2.H + 0.2 * fs;
            m.A = p1.H + 0.1 * fs;
            break;
        case kFormulaScriptsAfter:
            m.W = std::max(p1.W, p2.W);
            // The axes of the two scripts lie on the neighbour's top and bottom edges. A neighbour
            // with H 20, A 10 and scripts with H 10, A 5 give H 30 and A 15. The width leaves the
            // neighbour out, as it adds its own to the row.
            m.H = mp.H + p1.A + (p2.H - p2.A);
            m.A = mp.A + p1.A;
            break;
        case kFormulaScriptsBefore:
            m.W = std::max(p1.W, p2.W);
            m.H = mn.H + p1.A + (p2.H - p2.A);
            m.A = mn.A + p1.A;
            break;
        case kFormulaLimits: {
            // The last character of a preceding text run is centred between the limits and so
            // belongs to this width. RunText takes it out of the run's own width, or it would
            // count twice.
            double wc = (prev && prev->IsTextRun()) ? prev->TextWidth(prev->LastChar()) : 0;
            m.W = std::max({p1.W, p2.W, wc});
            m.H = mp.H + p1.H + p2.H;
            m.A = mp.A + p1.H;
            break;
        }
        default:  // 4, 5, 6
            // Brackets and bars use half of the added font height on each side, the root all of it
            // on the left. Part2 of these kinds is neither measured nor drawn.
            m.W = p1.W + fs;
            m.H = p1.H;
            m.A = p1.A;
            break;
    }
    return m;
}

double TKeisanSiki::Width() const { return Metrics().W; }
double TKeisanSiki::Height() const { return Metrics().H; }
double TKeisanSiki::Axis() const { return Metrics().A; }

void TKeisanSiki::DrawText(const std::string& S, double X, double Y) const {
    if (!Canvas || S.empty()) return;
    TFont& f = *Canvas->Font();
    DrawStyledText(*Canvas, f.Name(), Pixel(FontHeight * Scale), Pixel(CharWidth * Scale), Angle, f.Color(), S, 2,
                   Pixel(X), Pixel(Y), Pixel(CharSpacing * Scale), f.Style());
}

void TKeisanSiki::StrokeLine(int32_t Width, double X1, double Y1, double X2, double Y2) const {
    Canvas->Pen()->SetWidth(Width);
    Canvas->MoveTo(Pixel(X1), Pixel(Y1));
    Canvas->LineTo(Pixel(X2), Pixel(Y2));
}

// A quarter arc, angles in degrees counter-clockwise as seen on the screen.
void TKeisanSiki::StrokeArc(double CX, double CY, double R, double FromDeg, double ToDeg) const {
    Canvas->Pen()->SetWidth(1);
    // Screen Y grows downwards, hence the minus before the sines below. From 90 to 180 the arc
    // runs from the top of the circle to its left, the upper curve of a left bracket.
    double a1 = FromDeg * cPiD / 180, a2 = ToDeg * cPiD / 180;
    Canvas->Arc(Pixel(CX - R), Pixel(CY - R), Pixel(CX + R), Pixel(CY + R), Pixel(CX + R * std::cos(a1)),
                Pixel(CY - R * std::sin(a1)), Pixel(CX + R * std::cos(a2)), Pixel(CY - R * std::sin(a2)));
}

void TKeisanSiki::DrawBracketOrBar(bool Left, bool Bar, double X, double T, double B) const {
    // Each side fills a strip half the font height wide. On the left, arcs of radius 0.3 centred
    // on the strip's inner edge reach back to the upright at 0.2; the right side mirrors this with
    // its upright at 0.3.
    const double fs = FontHeight, r = 0.3 * fs;
    if (Bar) {
        double x = Left ? X + 0.2 * fs : X + 0.3 * fs;
        StrokeLine(1, x, T, x, B);
        return;
    }
    if (Left) {
        StrokeLine(1, X + 0.2 * fs, T + r, X + 0.2 * fs, B - r);
        StrokeArc(X + 0.5 * fs, T + r, r, 90, 180);
        StrokeArc(X + 0.5 * fs, B - r, r, 180, 270);
    } else {
        StrokeLine(1, X + 0.3 * fs, T + r, X + 0.3 * fs, B - r);
        StrokeArc(X, T + r, r, 0, 90);
        StrokeArc(X, B - r, r, 270, 360);
    }
}

// The items get the same Y, which lines up their axes as ListMetrics assumes; only X moves on.
void TKeisanSiki::DrawList(const TList_TKeisanSiki& List, double Y, double X) {
    for (const auto& item : List) {
        item->Draw(Y, X);
        X += item->Width();
    }
}

void TKeisanSiki::Draw(double Y, double X) const {
    if (!Canvas) return;
    if (Kind == kFormulaRun) {
        if (!Part1.empty())
            DrawList(Part1, Y, X);
        else
            DrawText(RunText(), X, Y);
        return;
    }
    const double fs = FontHeight;
    TMetrics p1 = ListMetrics(Part1), p2 = ListMetrics(Part2);
    TKeisanSiki* prev = PrevSibling();
    TKeisanSiki* next = NextSibling();
    switch (Kind) {
        case kFormulaFraction: {
            double M = std::max(p1.W, p2.W);
            DrawList(Part1, Y - (p1.H - p1.A + 0.1 * fs), X + 0.2 * fs + (M - p1.W) / 2);
            StrokeLine(1, X + 0.2 * fs, Y, X + 0.2 * fs + M, Y);
            DrawList(Part2, Y + 0.1 * fs + p2.A, X + 0.2 * fs + (M - p2.W) / 2);
            break;
        }
        case kFormulaScriptsAfter:
        case kFormulaScriptsBefore: {
            TKeisanSiki* ref = Kind == kFormulaScriptsAfter ? prev : next;
            TMetrics mr = ref ? ref->Metrics() : TMetrics{};
            double M = std::max(p1.W, p2.W);
            // Scripts after a neighbour start at its right edge. Scripts before one are aligned
            // right, so the narrower part still ends next to it.
            double x1 = Kind == kFormulaScriptsAfter ? X : X + M - p1.W;
            double x2 = Kind == kFormulaScriptsAfter ? X : X + M - p2.W;
            DrawList(Part1, Y - mr.A, x1);
            DrawList(Part2, Y + mr.H - mr.A, x2);
            break;
        }
        case kFormulaLimits: {
            TMetrics mp = prev ? prev->Metrics() : TMetrics{};
            bool run = prev && prev->IsTextRun();
            double wc = run ? prev->TextWidth(prev->LastChar()) : 0;
            double M = std::max({p1.W, p2.W, wc});
            // Called on prev so that the character is drawn at the run's own Scale, not at the
            // halved one of this node.
            if (run) prev->DrawText(prev->LastChar(), X + M / 2 - wc / 2, Y);
            DrawList(Part1, Y - (p1.H - p1.A + mp.A), X + M / 2 - p1.W / 2);
            DrawList(Part2, Y + mp.H - mp.A + p2.A, X + M / 2 - p2.W / 2);
            break;
        }
        case kFormulaBrackets:
        case kFormulaBars: {
            // c is the middle of the content, which makes t equal to Y - p1.A and b equal to t +
            // p1.H, also when the axis is off centre.
            double c = Y + p1.H / 2 - p1.A;
            double t = c - p1.H / 2, b = c + p1.H / 2;
            DrawBracketOrBar(true, Kind == kFormulaBars, X, t, b);
            DrawList(Part1, Y, X + 0.5 * fs);
            DrawBracketOrBar(false, Kind == kFormulaBars, X + 0.5 * fs + p1.W, t, b);
            break;
        }
        case kFormulaRoot: {
            double h = p1.H;
            // The sign takes the strip of one font height that Metrics added on the left; the last
            // stroke runs on over the content.
            StrokeLine(1, X, Y + h / 6, X + fs / 6, Y + h / 8);
            StrokeLine(2, X + fs / 6, Y + h / 8, X + fs / 2, Y + h / 2);
            StrokeLine(1, X + fs / 2, Y + h / 2, X + fs, Y - h / 2);
            StrokeLine(1, X + fs, Y - h / 2, X + fs + p1.W, Y - h / 2);
            DrawList(Part1, Y, X + fs);
            break;
        }
        default:
            break;
    }
}

void TKeisanSiki::DrawFormula(const std::string& Face, TColor Color, double AFontHeight, double ACharWidth,
                              double AAngle, const std::string& AText, uint8_t Align, double X, double Y,
                              double ACharSpacing, uint8_t Style) {
    ResetFormula();
    if (!Canvas) return;
    Canvas->Pen()->SetColor(Color);
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->SetName(Face);
    Canvas->Font()->SetColor(Color);
    Canvas->Font()->SetStyle(Style);
    FontHeight = AFontHeight;
    CharWidth = ACharWidth;
    CharSpacing = ACharSpacing;
    Angle = AAngle;
    // Font and sizes must be set by now: AddChild copies the sizes, and measuring reads face and
    // style from the canvas font. The pen, brush and font settings are not put back afterwards.
    Parse(AText);
    TMetrics m = Metrics();
    if (Align < 1 || Align > 9) Align = 1;
    // Codes run down the columns: 1 to 3 left, 4 to 6 centre, 7 to 9 right, each from top to
    // bottom. For code 9 with W 40, H 20, A 10 at (100, 100), Draw gets axis 90 and left edge 60,
    // so the box ends at the point.
    int column = (Align - 1) / 3, row = (Align - 1) % 3;
    Draw(Y + (m.A - row * m.H / 2), X - column * m.W / 2);
}

void DrawFormulaText(TCanvas& Canvas, const std::string& Face, TColor Color, double FontHeight, double CharWidth,
                     double CharSpacing, double Angle, uint8_t Style, const std::string& Text, uint8_t Align,
                     double X, double Y) {
    TKeisanSiki node;
    node.SetCanvas(&Canvas);
    // The two parameter lists differ in order: CharSpacing, Angle and Style stand together above
    // but are spread out here, and swapped doubles would still compile.
    node.DrawFormula(Face, Color, FontHeight, CharWidth, Angle, Text, Align, X, Y, CharSpacing, Style);
}
