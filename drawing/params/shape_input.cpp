#include "drawing/params/shape_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

#include "core/operations/input_state.h"
#include "drawing/params/rubber_bands.h"
#include "core/operations/command_handlers.h"

namespace {

constexpr double kTol = 1e-4;
constexpr double kNear = 100;  // 1 mm

bool Same(const TPoint2D& A, const TPoint2D& B) { return std::fabs(A.X - B.X) <= kTol && std::fabs(A.Y - B.Y) <= kTol; }

std::string Trimmed(double V, int Decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", Decimals, V);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

double RoundTo(double V, double Step) { return std::round(V / Step) * Step; }

// Strictly inside the segment's length (its ends excluded) and within the
// near distance of it.
bool OnSegmentInterior(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, len = std::hypot(dx, dy);
    if (len <= kTol) return false;
    const double along = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / len;
    const double across = std::fabs((P.X - A.X) * dy - (P.Y - A.Y) * dx) / len;
    return across <= kNear && std::fabs(along - len / 2) < len / 2 - kTol;
}

double Cross(const TPoint2D& O, const TPoint2D& A, const TPoint2D& B) {
    return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
}

// Whether two collinear segments share more than a point.
bool CollinearOverlap(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, len = std::hypot(dx, dy);
    if (len <= kTol) return false;
    if (std::fabs(Cross(A, B, C)) / len > kTol || std::fabs(Cross(A, B, D)) / len > kTol) return false;
    auto t = [&](const TPoint2D& P) { return ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / len; };
    const double c = t(C), d = t(D);
    const double lo = std::max(0.0, std::min(c, d)), hi = std::min(len, std::max(c, d));
    return hi - lo > kTol;
}

bool ValidAt(const TInpVar& Step, const TPoint2D& C) {
    const int32_t n = Step.Count1;
    if (n < 2) return true;
    const auto& pts = Step.PointArrays[0];
    const TPoint2D& last = pts[static_cast<size_t>(n - 1)];
    for (int32_t i = 0; i + 1 < n; ++i) {
        const TPoint2D& a = pts[static_cast<size_t>(i)];
        const TPoint2D& b = pts[static_cast<size_t>(i + 1)];
        if (OnSegmentInterior(C, a, b)) return false;
        if (i >= 1 && Same(C, a)) return false;
        const double denom = (b.X - a.X) * (C.Y - last.Y) - (b.Y - a.Y) * (C.X - last.X);
        const double lenS = std::hypot(b.X - a.X, b.Y - a.Y), lenN = std::hypot(C.X - last.X, C.Y - last.Y);
        if (lenS <= kTol || lenN <= kTol) continue;
        if (std::fabs(denom) / (lenS * lenN) <= 1e-9) {
            if (CollinearOverlap(a, b, last, C)) return false;
            continue;
        }
        const double t = ((last.X - a.X) * (C.Y - last.Y) - (last.Y - a.Y) * (C.X - last.X)) / denom;
        const double u = ((last.X - a.X) * (b.Y - a.Y) - (last.Y - a.Y) * (b.X - a.X)) / denom;
        const double et = kTol / lenS, eu = kTol / lenN;
        if (t < -et || t > 1 + et || u < -eu || u > 1 + eu) continue;
        const TPoint2D x{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
        if (Same(x, b)) continue;
        if (!Same(x, pts[0])) return false;
    }
    return true;
}

double SignedArea(std::span<const TPoint2D> P) {
    double s = 0;
    for (size_t i = 0; i < P.size(); ++i) {
        const TPoint2D& a = P[i];
        const TPoint2D& b = P[(i + 1) % P.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s / 2;
}

TPoint2D Centroid(std::span<const TPoint2D> P) {
    const double a = SignedArea(P);
    if (std::fabs(a) <= kTol) {
        TPoint2D c{0, 0};
        for (const TPoint2D& p : P) c.X += p.X / double(P.size()), c.Y += p.Y / double(P.size());
        return c;
    }
    double cx = 0, cy = 0;
    for (size_t i = 0; i < P.size(); ++i) {
        const TPoint2D& p = P[i];
        const TPoint2D& q = P[(i + 1) % P.size()];
        const double f = p.X * q.Y - q.X * p.Y;
        cx += (p.X + q.X) * f;
        cy += (p.Y + q.Y) * f;
    }
    return {cx / (6 * a), cy / (6 * a)};
}

void LabelSide(TShapeGuide& G, const TPoint2D& A, const TPoint2D& B) {
    const std::string t = SideLengthText(std::hypot(B.X - A.X, B.Y - A.Y));
    if (t.empty()) return;
    double ang = std::atan2(B.Y - A.Y, B.X - A.X) * 1800 / M_PI;
    if (ang < 0) ang += 3600;
    G.Text({(A.X + B.X) / 2, (A.Y + B.Y) / 2}, t, 15, SideLabelAlignment(ang));
}

void LabelArea(TShapeGuide& G, std::span<const TPoint2D> P) {
    if (P.size() < 3) return;
    std::vector<TPoint2D> m(P.begin(), P.end());
    for (TPoint2D& p : m) p.X /= 100000, p.Y /= 100000;
    const std::string t = AreaGuideText(std::fabs(SignedArea(m)));
    if (!t.empty()) G.Text(Centroid(P), t, 20, 5);
}

// Every figure of the polygon input in its current state; drawn once it
// shows, drawn again it is gone.
void PolygonFigures(TShapeGuide& G, const TInpVar& S) {
    const int32_t n = S.Count1;
    const auto& pts = S.PointArrays[0];
    if (n > 0) {
        for (int32_t i = 0; i + 1 < n; ++i) G.Line(pts[static_cast<size_t>(i)], pts[static_cast<size_t>(i + 1)]);
        if (!S.FlagOn && n == 1) G.Rect(pts[0], S.Pt3);
        else G.Line(pts[static_cast<size_t>(n - 1)], S.Pt3);
        DrawAreaAndSideLengths(G, true, S);
    }
    G.Cross(S.Pt3);
}

int32_t Capacity(const TInpVar& S) {
    return S.Limit > 0 ? std::min(S.Limit, cMaxPolygonPoints) : cMaxPolygonPoints;
}

}  // namespace

void TCanvasShapeGuide::Rect(const TPoint2D& A, const TPoint2D& B) { DrawXorRect(fCanvas, fBox, A.X, A.Y, B.X, B.Y); }
void TCanvasShapeGuide::Line(const TPoint2D& A, const TPoint2D& B) {
    DrawXorLine(fCanvas, fBox, TColor(0), A.X, A.Y, B.X, B.Y);
}
void TCanvasShapeGuide::Cross(const TPoint2D& P) { DrawCrossMark(fCanvas, fBox, P.X, P.Y); }
void TCanvasShapeGuide::Text(const TPoint2D& At, const std::string& T, int32_t Size, uint8_t Align) {
    DrawTextAtWorld(fCanvas, fBox, Size, Align, At.X, At.Y, T);
}

int32_t RectangleListInput(TShapeGuide& G, uint8_t EventKind, int32_t StepCode, bool& Drawn, TInpVar& S,
                           const TPoint2D& P) {
    auto& corners = S.PointArrays[2];
    auto first = [&](int32_t k) -> TPoint2D& { return corners[static_cast<size_t>(2 * k)]; };
    auto second = [&](int32_t k) -> TPoint2D& { return corners[static_cast<size_t>(2 * k + 1)]; };
    const bool pending = S.Flag3 != 0;
    if (StepCode == 0 || StepCode == 1) {
        if (pending) {
            if (std::hypot(P.X - S.Pt3.X, P.Y - S.Pt3.Y) >= kNear - kTol) {
                if (Drawn) G.Rect(S.Pt1, S.Pt3), G.Cross(S.Pt3);
                S.Pt3 = P;
                G.Rect(S.Pt1, S.Pt3);
                G.Cross(S.Pt3);
                Drawn = true;
            }
            const bool spans = std::fabs(P.X - S.Pt1.X) > kTol && std::fabs(P.Y - S.Pt1.Y) > kTol;
            if (StepCode == 1 && spans && S.Count1 < cMaxInputRects) {
                // The rubber rectangle stays as the stored one's figure.
                if (Drawn) G.Cross(S.Pt3), G.Rect(S.Pt1, S.Pt3);
                G.Rect(S.Pt1, P);
                first(S.Count1) = S.Pt1;
                second(S.Count1) = P;
                ++S.Count1;
                S.Flag3 = 0;
                Drawn = false;
                return 1;
            }
            return 0;
        }
        if (Drawn) G.Cross(S.Pt3);
        if (StepCode == 1) {
            S.Pt1 = S.Pt3 = P;
            S.Flag3 = 1;
            Drawn = false;
        } else {
            S.Pt3 = P;
            G.Cross(P);
            Drawn = true;
        }
        return 0;
    }
    if (StepCode == 3) {
        if (pending) {
            if (Drawn) G.Rect(S.Pt1, S.Pt3), G.Cross(S.Pt3);
            S.Flag3 = 0;
            Drawn = false;
            return 0;
        }
        if (S.Count1 == 0) return 3;
        if (Drawn) G.Cross(S.Pt3);
        const int32_t k = S.Count1 - 1;
        G.Rect(first(k), second(k));
        S.Pt1 = first(k);
        S.Pt3 = P;
        G.Rect(S.Pt1, S.Pt3);
        G.Cross(S.Pt3);
        S.Flag3 = 1;
        Drawn = true;
        --S.Count1;
        return 0;
    }
    if (StepCode == 128) {
        if (EventKind == ceRestart) {
            for (int32_t k = 0; k < S.Count1; ++k) G.Rect(first(k), second(k));
            if (Drawn) {
                if (pending) G.Rect(S.Pt1, S.Pt3), G.Cross(S.Pt3);
                else G.Cross(S.Pt3);
            }
        } else if (EventKind == ceConfirm && S.Count1 > 0) {
            return 128;
        }
    }
    return 0;
}

bool PolygonInputValid(const TInpVar& Step) { return ValidAt(Step, Step.Pt3); }

int32_t DrawCommandGuide(TShapeGuide& G, uint8_t EventKind, int32_t StepCode, bool AxisOption, bool& Drawn,
                         TInpVar& S, const TPoint2D& P) {
    auto& pts = S.PointArrays[0];
    if (EventKind == ceRemoveLastPoint) {
        if (S.Count1 > 0) {
            if (Drawn) PolygonFigures(G, S);
            --S.Count1;
            PolygonFigures(G, S);
            Drawn = true;
        }
        return 0;
    }
    if (StepCode == 0 || StepCode == 1 || StepCode == 9) {
        const int32_t n = S.Count1;
        const bool valid = ValidAt(S, P);
        const bool fresh = n == 0 || (valid && !Same(P, pts[static_cast<size_t>(n - 1)]));
        if (fresh) {
            if (Drawn) PolygonFigures(G, S);
            S.Pt3 = P;
            PolygonFigures(G, S);
            Drawn = true;
        }
        if (StepCode == 0 || !fresh) return 0;
        PolygonFigures(G, S);  // off while the state changes
        if (n == 1 && AxisOption &&
            (std::fabs(P.X - pts[0].X) <= kTol || std::fabs(P.Y - pts[0].Y) <= kTol))
            S.FlagOn = true;
        if (n < Capacity(S)) pts[static_cast<size_t>(S.Count1++)] = P;
        auto& ring = S.PointArrays[1];
        int32_t sides = 0;
        if (S.FlagOn) {
            if (S.Count1 > 1 && n > 0 && Same(P, pts[0])) {
                std::copy(pts.begin(), pts.begin() + S.Count1, ring.begin());
                sides = S.Count1 - 1;
            }
        } else if (S.Count1 == 2) {
            const TPoint2D a = pts[0], b = pts[1];
            ring[0] = a, ring[1] = {b.X, a.Y}, ring[2] = b, ring[3] = {a.X, b.Y}, ring[4] = a;
            sides = 4;
        }
        if (sides > 0) {
            if (SignedArea({ring.data(), static_cast<size_t>(sides)}) < 0)
                std::reverse(ring.begin(), ring.begin() + sides + 1);
            S.Count2 = sides;
            Drawn = false;
            return 1;
        }
        PolygonFigures(G, S);
        return 0;
    }
    if (StepCode == 3) {
        if (S.Count1 == 0) {
            if (Drawn) G.Cross(S.Pt3);
            Drawn = false;
            return 3;
        }
        if (Drawn) PolygonFigures(G, S);
        --S.Count1;
        if (S.Count1 == 1) S.FlagOn = !AxisOption;
        S.Pt3 = P;
        PolygonFigures(G, S);
        Drawn = true;
        return 0;
    }
    if (StepCode == 128 && EventKind == ceRestart && Drawn) PolygonFigures(G, S);
    return 0;
}

uint8_t SideLabelAlignment(double Angle) {
    const double a = std::round(Angle);
    if (a > kTol && a < 900 - kTol) return 4;
    if (a > 900 + kTol && a < 1800 - kTol) return 2;
    if (a > 1800 + kTol && a < 2700 - kTol) return 6;
    return 8;
}

std::string AreaGuideText(double SquareMetres) {
    if (!(SquareMetres > 0)) return {};
    return Trimmed(RoundTo(SquareMetres, 0.01), 2) + "㎡" + "\r\n" + "(" +
           Trimmed(RoundTo(SquareMetres / 3.3124, 0.01), 2) + "坪)";
}

std::string SideLengthText(double Length) {
    if (!(Length > 0)) return {};
    return Trimmed(RoundTo(Length, 0.01) / 100, 4) + "mm";
}

void DrawAreaAndSideLengths(TShapeGuide& G, bool WithCursor, const TInpVar& S) {
    const int32_t n = S.Count1;
    if (n == 0) return;
    const auto& pts = S.PointArrays[0];
    if (!S.FlagOn) {
        const TPoint2D a = pts[0], b = S.Pt3;
        const TPoint2D ring[4] = {a, {b.X, a.Y}, b, {a.X, b.Y}};
        LabelArea(G, ring);
        LabelSide(G, ring[0], ring[1]);
        LabelSide(G, ring[1], ring[2]);
        return;
    }
    std::vector<TPoint2D> poly(pts.begin(), pts.begin() + n);
    if (WithCursor) poly.push_back(S.Pt3);
    for (size_t i = 0; i + 1 < poly.size(); ++i) LabelSide(G, poly[i], poly[i + 1]);
    if (poly.size() >= 4 && Same(poly.back(), poly.front())) {
        poly.pop_back();
        LabelArea(G, poly);
    }
}

uint8_t PolygonVertexInput(TShapeGuide& Guide, uint8_t EventKind, int32_t ClickCode, bool RectangleAllowed,
                           uint8_t& BandShown, TInpVar& Step, const TPoint2D& P) {
    // A new input starts as a rectangle when one is allowed; without it the
    // input is a polygon from its first vertex.
    if (Step.Count1 == 0) Step.FlagOn = !RectangleAllowed;
    else if (!RectangleAllowed && Step.Count1 == 1) Step.FlagOn = true;
    bool drawn = BandShown != 0;
    int32_t code = ClickCode;
    if (EventKind == ceRemoveLastPoint) code = 0;
    else if (code != 0 && code != 1 && code != 3 && code != 9 && code != 128) return 0;  // drags and the like
    const int32_t r = DrawCommandGuide(Guide, EventKind, code, RectangleAllowed, drawn, Step, P);
    BandShown = drawn ? 255 : 0;
    return static_cast<uint8_t>(r);
}

uint8_t MultiRectInput(TShapeGuide& Guide, uint8_t EventKind, int32_t ClickCode, uint8_t& BandShown, TInpVar& Step,
                       const TPoint2D& P) {
    if (ClickCode != 0 && ClickCode != 1 && ClickCode != 3 && ClickCode != 128) return 0;
    bool drawn = BandShown != 0;
    const int32_t r = RectangleListInput(Guide, EventKind, ClickCode, drawn, Step, P);
    BandShown = drawn ? 255 : 0;
    return static_cast<uint8_t>(r);
}

std::vector<TSegment2D> InputRectangles(const TInpVar& Step) {
    std::vector<TSegment2D> out;
    const int32_t n = std::clamp(Step.Count1, 0, cMaxInputRects);
    for (int32_t k = 0; k < n; ++k)
        out.push_back({Step.PointArrays[2][static_cast<size_t>(2 * k)], Step.PointArrays[2][static_cast<size_t>(2 * k + 1)]});
    return out;
}
