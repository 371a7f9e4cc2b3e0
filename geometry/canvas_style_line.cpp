/*
 * Cuts lines and arcs into dashes by hand, so that the pattern follows the device's resolution and
 * works at any pen width. SetStyle picks a table, LoadPattern scales it for the bound canvas, and
 * LineTo or DrawArc walks through it. Lines remember where in the pattern they stopped; arcs begin
 * with the first dash each time. Canvas must be set before any drawing call.
 */
#include "geometry/canvas_style_line.h"

#include <cmath>

#include "platform/canvas.h"

namespace {

constexpr double cPiD = 3.14159265358979323846;

// Dash and gap lengths in turn, in screen pixels, ended by 0.
const int32_t cDot[] = {4, 4, 0};
const int32_t cDash[] = {24, 8, 0};
const int32_t cDashDot[] = {12, 8, 4, 8, 0};
const int32_t cDashDotDot[] = {12, 4, 4, 4, 4, 4, 0};

// Device calls take the nearest pixel, halves to even.
inline int32_t Px(double V) { return static_cast<int32_t>(std::nearbyint(V)); }

// Pattern scale of the bound device against the screen, as a single float.
float DeviceRatio(const TCanvas* Canvas) {
    if (!Canvas) return 1.0f;
    return static_cast<float>(Canvas->PixelsPerInchX()) / static_cast<float>(cScreenPixelsPerInch);
}

void LoadPattern(const TCanvas* Canvas, const int32_t* Values, int Count, int32_t (&Pattern)[100],
                 int32_t& PatternLength, int32_t& PatternCount) {
    float ratio = DeviceRatio(Canvas);
    int n = 0;
    int32_t length = 0;
    while (n < Count && n < 100 && Values[n] > 0) {
        Pattern[n] = static_cast<int32_t>(std::nearbyint(static_cast<float>(Values[n]) * ratio));
        length += Pattern[n];
        ++n;
    }
    PatternLength = length;
    // Kept even, since the drawing loops take a dash and its gap together.
    PatternCount = n - n % 2;
}

}  // namespace

uint8_t LineStyleOfPen(TPenStyle Style) {
    switch (Style) {
        case psDot:
            return 2;
        case psDash:
            return 3;
        case psDashDot:
            return 4;
        case psDashDotDot:
            return 5;
        default:
            return 1;
    }
}

uint8_t ArcStyleOfPen(TPenStyle Style) {
    switch (Style) {
        case psDash:
            return 2;
        case psDot:
            return 3;
        case psDashDot:
            return 4;
        case psDashDotDot:
            return 5;
        default:
            return 1;
    }
}

// --- TStyleLine ---

TStyleLine::TStyleLine() {
    Pattern[0] = 20;
    Pattern[1] = 20;
}

void TStyleLine::SetPattern(const int32_t* Values, int Count) {
    LoadPattern(Canvas, Values, Count, Pattern, PatternLength, PatternCount);
}

void TStyleLine::SetStyle(uint8_t AStyle) {
    Style = AStyle;
    switch (AStyle) {
        case 2:
            SetPattern(cDot, 3);
            break;
        case 3:
            SetPattern(cDash, 3);
            break;
        case 4:
            SetPattern(cDashDot, 5);
            break;
        case 5:
            SetPattern(cDashDotDot, 7);
            break;
        default:
            break;  // 1 is solid; other numbers keep the pattern
    }
}

void TStyleLine::SetWidth(int32_t AWidth) { Width = AWidth <= 0 ? 1 : AWidth; }

void TStyleLine::MoveTo(int32_t X, int32_t Y) {
    Canvas->MoveTo(X, Y);
    // The pen is solid because LineTo cuts the dashes itself. LineTo does not touch the pen, so a
    // new Width takes effect at the next MoveTo.
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetWidth(Width);
    PatternIndex = 1;
    DashPos = 1;
}

// Works in three stages: what the previous line left of the pattern, whole periods, then a partial
// period whose stopping point is stored. With the pattern 4, 4 a line of 10 pixels draws one
// period and 2 pixels of the next dash, leaving PatternIndex 1 and DashPos 3; the next line then
// starts with 4 - 3 + 1 = 2 pixels of dash.
void TStyleLine::LineTo(int32_t X, int32_t Y) {
    if (Style == 1) {
        Canvas->LineTo(X, Y);
        return;
    }
    TPoint start = Canvas->PenPos();
    double px = start.X, py = start.Y;
    double dx = double(X) - px, dy = double(Y) - py;
    double r = std::hypot(dx, dy);
    // Without a usable pattern the line is drawn solid; PatternLength is also a divisor below.
    if (r == 0 || PatternCount < 2 || PatternLength <= 0) {
        if (r != 0) Canvas->LineTo(X, Y);
        return;
    }
    const double ux = dx / r, uy = dy / r;
    // px and py stay unrounded and only the device call rounds, so errors do not add up over many
    // dashes.
    auto step = [&](double len, bool draw) {
        px += len * ux;
        py += len * uy;
        if (draw)
            Canvas->LineTo(Px(px), Px(py));
        else
            Canvas->MoveTo(Px(px), Px(py));
    };
    // Ends exactly on the given point. A gap moves there too, because the next LineTo starts from
    // PenPos.
    auto finish = [&](bool draw) {
        if (draw)
            Canvas->LineTo(X, Y);
        else
            Canvas->MoveTo(X, Y);
    };

    // The rest of a pattern left off by the previous line.
    if (PatternIndex > 1 || DashPos > 1) {
        for (int i = PatternIndex; i <= PatternCount; ++i) {
            double t = Pattern[i - 1] - DashPos + 1;
            if (t > r) {
                finish(i % 2 == 1);
                DashPos += static_cast<int32_t>(std::nearbyint(r));
                PatternIndex = i;
                return;
            }
            step(t, i % 2 == 1);
            r -= t;
            DashPos = 1;
        }
    }

    // Whole periods.
    int64_t n = static_cast<int64_t>(r / PatternLength);
    for (int64_t p = 0; p < n; ++p)
        for (int k = 0; k + 1 < PatternCount; k += 2) {
            step(Pattern[k], true);
            step(Pattern[k + 1], false);
        }
    r -= double(n) * PatternLength;

    // The last, partial period.
    for (int j = 1; j <= PatternCount; ++j) {
        if (Pattern[j - 1] > r) {
            finish(j % 2 == 1);
            DashPos = static_cast<int32_t>(std::nearbyint(r)) + 1;
            PatternIndex = j;
            return;
        }
        step(Pattern[j - 1], j % 2 == 1);
        r -= Pattern[j - 1];
    }
    // No entry outlasted the line, so the next one starts a fresh period.
    PatternIndex = 1;
    DashPos = 1;
}

// --- TStyleArcLine ---

TStyleArcLine::TStyleArcLine() {
    Pattern[0] = 20;
    Pattern[1] = 20;
}

void TStyleArcLine::SetPattern(const int32_t* Values, int Count) {
    LoadPattern(Canvas, Values, Count, Pattern, PatternLength, PatternCount);
}

void TStyleArcLine::SetStyle(uint8_t AStyle) {
    Style = AStyle;
    switch (AStyle) {
        case 0:
        case 1:
            PenStyle = psSolid;
            break;
        case 2:
            PenStyle = psDash;
            SetPattern(cDash, 3);
            break;
        case 3:
            PenStyle = psDot;
            SetPattern(cDot, 3);
            break;
        case 4:
            PenStyle = psDashDot;
            SetPattern(cDashDot, 5);
            break;
        case 5:
            PenStyle = psDashDotDot;
            SetPattern(cDashDotDot, 7);
            break;
        default:
            break;
    }
}

void TStyleArcLine::SetWidth(int32_t AWidth) { Width = AWidth <= 0 ? 1 : AWidth; }

void TStyleArcLine::DrawPiece(int32_t X, int32_t Y, int32_t R, double A1, double A2) {
    auto H = [](double v) { return static_cast<int32_t>(std::floor(v + 0.5)); };
    // The angle is negated because pixel Y grows downwards: 90 degrees with R 10 gives (X, Y -
    // 10). The box below is 2R + 1 pixels wide, which centres it on X, Y.
    int32_t x3 = X + H(R * std::cos(-A1)), y3 = Y + H(R * std::sin(-A1));
    int32_t x4 = X + H(R * std::cos(-A2)), y4 = Y + H(R * std::sin(-A2));
    Canvas->Arc(X - R, Y - R, X + R + 1, Y + R + 1, x3, y3, x4, y4);
}

void TStyleArcLine::DrawArc(int32_t X, int32_t Y, int32_t R, double StartAngle, double EndAngle) {
    Canvas->Pen()->SetWidth(Width);
    Canvas->Pen()->SetStyle(PenStyle);
    if (!Drawrough || Style == 1) {
        DrawPiece(X, Y, R, StartAngle, EndAngle);
        return;
    }
    const double toRad = cPiD / 180.0;
    double sweep = EndAngle / toRad - StartAngle / toRad;
    // From 350 to 10 degrees gives -340 + 360 = 20; equal angles give the full circle.
    if (sweep <= 0) sweep += 360;
    int64_t L = static_cast<int64_t>(std::nearbyint(2 * cPiD * R * sweep / 360));
    // R is a divisor in angle and PatternLength in n, so neither may be 0 from here on.
    if (PatternCount < 2 || PatternLength <= 0 || R <= 0) return;
    int64_t n = L / PatternLength;
    double a = StartAngle / toRad;
    auto angle = [R](double p) { return p * 360 / (2 * cPiD * R); };
    // The pieces themselves are solid, so that arcs show the same pattern as
    // lines; a dashed device pen would cut every dash once more.
    Canvas->Pen()->SetStyle(psSolid);
    for (int64_t p = 0; p < n; ++p)
        for (int k = 0; k + 1 < PatternCount; k += 2) {
            double b = a + angle(Pattern[k]);
            DrawPiece(X, Y, R, a * toRad, b * toRad);
            a = b + angle(Pattern[k + 1]);
        }
    // With R 100, a sweep of 90 degrees and the pattern 24, 8, L is 157: four periods of 32 leave
    // 29, room for one more dash of 24. An entry that does not fit whole ends the loop undrawn.
    int64_t m = L - n * PatternLength;
    for (int i = 1; i <= PatternCount; ++i) {
        if (Pattern[i - 1] > m) break;
        double b = a + angle(Pattern[i - 1]);
        if (i % 2 == 1) DrawPiece(X, Y, R, a * toRad, b * toRad);
        a = b;
        m -= Pattern[i - 1];
    }
}
