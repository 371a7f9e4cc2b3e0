/*
 * Turns plane coefficients into heights, maps plan points to slope lengths and back, and tidies a
 * roof outline in place. Both mappings take their lines and slope ratio from EaveFrame and measure
 * square to the girder line; one stretches the distance, the other shrinks it. The outline
 * clean-up depends on its order: orientation, closing copy, repeated points, then straight runs,
 * whose angles need distinct neighbours.
 */
#include "model/outlines/roof_plane_height.h"

#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

// The girder line, its slope and the layer shift of a face; false when the
// face or the girder line's roof body is missing.
struct TEaveFrame {
    TPoint2D K1, K2;  // girder line
    TPoint2D S1, S2;  // shifted line
    // Hyp / Den turns a plan distance across the girder line into the length on the slope; Den /
    // Hyp turns it back.
    double Hyp = 0, Den = 0;
    double Shift = 0;  // e · sin θ, applied to S
};

// Forward: the layer shift applies when asked and e is not 0;
// back: whenever e is not zero within the global compare tolerance.
bool EaveFrame(const BuildingModel& m, Integer Face, Integer Keta, bool ApplyShift, bool Tolerant, TEaveFrame& F) {
    int32_t body = 0;
    if (Keta >= 1) body = FindRoofBody(m, m.Keta[Keta].RoofBodyID);
    // Callers set Out to P beforehand, so false leaves the point unchanged. The test must precede
    // the reads by Face and body below.
    if (Face < 1 || body == 0) return false;
    const TKetaRec k = m.Keta[Keta];
    const TRoofBodyRec b = m.RoofBodies[body];
    const Byte layer = m.RoofFaces[Face].Layer;
    F.K1 = k.P1;
    F.K2 = k.P2;
    const double alpha = Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y);
    // Layer 0 keeps e at 0, so S stays on the girder line; layer 1 and the other layers shift to
    // opposite sides.
    double e = 0, beta = alpha - cPi / 2;
    if (layer == 1) {
        e = b.TopThickness;
    } else if (layer != 0) {
        e = b.BottomThickness;
        beta = alpha + cPi / 2;
    }
    const double num = k.SlopeNum / 100, den = k.SlopeDen / 100;
    F.Hyp = std::sqrt(num * num + den * den);
    F.Den = den;
    F.S1 = k.P1;
    F.S2 = k.P2;
    if (ApplyShift && (Tolerant ? !IsZeroEps(e) : e != 0)) {
        // With a slope of 4 in 10 and e = 100, Hyp is 10.77 and the line moves by 37.1.
        const double v = e * static_cast<double>(SafeDiv(num, F.Hyp));
        F.S1 = Pt_Polar(k.P1, beta, v);
        F.S2 = Pt_Polar(k.P2, beta, v);
    }
    return true;
}

TPoint2D Foot(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    TPoint2D f;
    PerpendicularFoot2D(P.X, P.Y, A.X, A.Y, B.X, B.Y, f.X, f.Y);
    return f;
}

// Removes P[k] (1 <= k < Count) or, at k = 0, takes the point before the
// closing copy as the new start; the ring stays closed.
void RemoveAt(int32_t& Count, std::span<TPoint2D> P, int32_t k, int32_t pos) {
    if (k != 0) {
        // The run includes P[Count], so the closing copy moves down with the rest.
        for (int32_t i = k; i < Count; ++i) P[size_t(i)] = P[size_t(i + 1)];
        --Count;
    } else {
        P[0] = P[size_t(pos)];
        --Count;
        P[size_t(Count)] = P[0];
    }
}

}  // namespace

double PlaneHeightAt(double X, double Y, double A, double B, double C, double D) {
    return 100.0 * PlaneHeightAtRaw(X, Y, A, B, C, D);
}

double PlaneHeightAtRaw(double X, double Y, double A, double B, double C, double D) {
    // A = -0.4, B = 0, C = 1, D = -3000 at X = 1000 gives 3400 mm, which PlaneHeightAt returns as
    // 340000.
    return static_cast<double>(SafeDiv(-(A * X + B * Y + D), C));
}

void RoofFaceEaveOffset(const BuildingModel& Building, Integer Face, Integer Keta, const TPoint2D& P, Byte Flag,
                        TPoint2D& Out) {
    Out = P;
    TEaveFrame f;
    if (!EaveFrame(Building, Face, Keta, Flag != 1, false, f)) return;
    const TPoint2D q = Foot(P, f.S1, f.S2);
    const TPoint2D g = Foot(P, f.K1, f.K2);
    // On the shifted line there is no direction from q to P to follow, so the foot on the girder
    // line is the result.
    if (Pt_Near(q, P)) {
        Out = g;
        return;
    }
    const double d = Pt_Dist(P.X, P.Y, q.X, q.Y);
    // At a slope of 4 in 10, a plan distance of 1000 becomes 1077.
    const double d2 = static_cast<double>(SafeDiv(d * f.Hyp, f.Den));
    const double w = Pt_Angle(q.X, q.Y, P.X, P.Y);
    Out = Pt_Polar(g, w, d2);
}

void RoofFaceEaveOffsetBack(const BuildingModel& Building, Integer Face, Integer Keta, const TPoint2D& P,
                            TPoint2D& Out) {
    Out = P;
    TEaveFrame f;
    // The shift is always asked for here, so this undoes forward calls whose Flag is not 1.
    if (!EaveFrame(Building, Face, Keta, true, true, f)) return;
    const TPoint2D g = Foot(P, f.K1, f.K2);
    double d = Pt_Dist(P.X, P.Y, g.X, g.Y);
    const double w = Pt_Angle(g.X, g.Y, P.X, P.Y);
    if (!Pt_Near(g, P)) d = static_cast<double>(SafeDiv(d * f.Den, f.Hyp));
    // S runs parallel to K, so this foot keeps the place along the girder line.
    Out = Pt_Polar(Foot(P, f.S1, f.S2), w, d);
}

void NormalizeRoofPolygon(int32_t& Count, std::span<TPoint2D> P) {
    // The closing copy needs one entry beyond Count; without it the polygon stays as it came.
    if (Count < 1 || size_t(Count) >= P.size()) return;
    {
        std::vector<TPoint3D> ring(static_cast<size_t>(Count));
        for (int32_t i = 0; i < Count; ++i) ring[size_t(i)] = {P[size_t(i)].X, P[size_t(i)].Y, 0};
        if (PolygonTurnSign(ring.data(), Count) == -1)
            for (int32_t i = 0; i <= (Count - 1) / 2; ++i) std::swap(P[size_t(i)], P[size_t(Count - 1 - i)]);
    }
    P[size_t(Count)] = P[0];
    for (int32_t pos = 0; pos <= Count - 1 && Count > 1;) {
        const int32_t next = pos + 1 == Count ? 0 : pos + 1;
        if (Pt_Near(P[size_t(pos)], P[size_t(next)])) {
            // pos stays put, so the point meets its new successor and three equal points shrink to
            // one.
            RemoveAt(Count, P, next, pos);
            continue;
        }
        ++pos;
    }
    for (int32_t pos = 0; pos <= Count - 1 && Count > 2;) {
        const double a1 = Pt_Angle(P[size_t(pos)].X, P[size_t(pos)].Y, P[size_t(pos + 1)].X, P[size_t(pos + 1)].Y);
        const int32_t g = pos + 1 == Count ? 0 : pos + 1;
        const double a2 = Pt_Angle(P[size_t(g)].X, P[size_t(g)].Y, P[size_t(g + 1)].X, P[size_t(g + 1)].Y);
        double t = std::fmod(a1 - a2, 2 * static_cast<double>(cPi));
        if (t < 0) t += 2 * static_cast<double>(cPi);
        // A tiny left turn from rounding lands just under a full circle and would count as 3600
        // tenths; it is treated as straight.
        if (std::fabs(t - 2 * static_cast<double>(cPi)) < 0.00001) t = 0;
        // A left turn of 90° gives t = 270°, or 2700 tenths, and stays; a right turn of 0.5° gives
        // 5, and corner g goes.
        const double tenths = std::floor(t * 1800 / static_cast<double>(cPi) + 0.5);
        if (tenths > 10) {
            ++pos;
            continue;
        }
        RemoveAt(Count, P, g, pos);
    }
}

void DialogAnchorPoint(const TFormBounds& Window, TIntPoint& Out) {
    Out.X = (Window.Left + Window.Width) / 2;
    Out.Y = (Window.Top + Window.Height) / 2;
}
