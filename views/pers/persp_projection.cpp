/*
 * Takes scene geometry through the camera to clipped screen rings, and sets up and moves that
 * camera. TransformToView turns scene points into eye space, with depth along positive z.
 * ClipAndProject then cuts a ring at the depth limits, divides by depth and cuts the result at the
 * clip window, using ClipSegment for all three cuts. ResizeCamera must have set the clip window
 * before rings are clipped, and the view must be transformed again after a camera move.
 * InitialView takes its framing from ComputeSceneBounds, and OrbitCamera turns about the same
 * centre.
 */
#include "views/pers/persp_projection.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"

void PerspPoint(const TPoint3S& P, TPoint3S& Q, float Scale) {
    Q.X = static_cast<float>(SafeDiv(Extended(Scale) * P.X, P.Z));
    Q.Y = static_cast<float>(SafeDiv(Extended(Scale) * P.Y, P.Z));
    // Z is written last because callers pass one point as both P and Q, and the two lines above
    // still need the old depth. At Scale 1000, (500, 200, 2000) becomes (250, 100, 5000).
    Q.Z = static_cast<float>(SafeDiv(Scale, P.Z) * 10000);
}

namespace {

Extended LinInterp(Extended Z1, Extended V1, Extended Z2, Extended V2, Extended Z) {
    // Ends at the same Z have no single crossing; 0 avoids a division by zero.
    if (std::fabs(Z2 - Z1) < 1e-9) return 0;
    return V1 + (V2 - V1) * (Z - Z1) / (Z2 - Z1);
}

}  // namespace

bool ClipSegment(float& X1, float& Y1, float& Z1, float Lo, float Hi, float AX, float AY, float AZ, float BX,
                 float BY, float BZ, float& X2, float& Y2, float& Z2) {
    // Each pass moves one end onto a limit, so four passes settle any segment.
    for (int guard = 0; guard < 8; ++guard) {
        // Bits 1 and 4 put A below Lo or above Hi, bits 2 and 8 do the same for B. With limits 100
        // to 1000, A at 50 and B at 2000 give code 9: A moves to 100, the next pass has code 8 and
        // moves B to 1000, and the third returns true.
        int code = 0;
        if (LessEps(AZ, Lo, 1e-4)) code |= 1;
        else if (LessEps(Hi, AZ, 1e-4)) code |= 4;
        if (LessEps(BZ, Lo, 1e-4)) code |= 2;
        else if (LessEps(Hi, BZ, 1e-4)) code |= 8;
        if (code == 0) {
            X1 = AX, Y1 = AY, Z1 = AZ, X2 = BX, Y2 = BY, Z2 = BZ;
            return true;
        }
        // Both ends beyond the same limit means no part lies inside. The outputs are left
        // unwritten.
        if ((code & 3) == 3 || (code & 12) == 12) return false;
        const float limit = (code & 3) ? Lo : Hi;
        const float x = static_cast<float>(LinInterp(AZ, AX, BZ, BX, limit));
        const float y = static_cast<float>(LinInterp(AZ, AY, BZ, BY, limit));
        if (code & 1 || (!(code & 2) && code & 4)) {
            AX = x, AY = y, AZ = limit;
        } else {
            BX = x, BY = y, BZ = limit;
        }
    }
    return false;
}

bool IsPolygonCCW(TRing3S Pts, int N) {
    Extended sum = 0;
    for (int i = 0; i < N; ++i) {
        // Pts holds N + 1 points with the last equal to the first. The corner at that closing
        // point takes Pts[1] as its successor, since Pts[0] would be the same point again.
        int j = i + 1, k = j < N ? j + 1 : 1;
        double h = AngleAt2D(Pts[j], Pts[k], Pts[i]);
        // Adds the turn made at each corner, signed by its direction. A square turns four times by
        // a right angle, a full circle in total, and the sign of that sum tells which way the ring
        // runs.
        sum += SignOf(h) * (cPi - std::fabs(h));
    }
    return sum > 0;
}

namespace {

// Appends P unless it repeats the last point.
void AddPoint(std::vector<TPoint3S>& Buf, const TPoint3S& P) {
    if (!Buf.empty() && Dist3S(Buf.back(), P) <= 0.01f) return;
    Buf.push_back(P);
}

}  // namespace

bool ClipAndProject(const TPerspCamera& Cam, TRing3S In, int N, std::vector<TPoint3S>& Out, bool CullBack) {
    // N counts edges, so the ring needs its closing point as well.
    if (N < 1 || In.size() < size_t(N) + 1) return false;
    std::vector<TPoint3S> cur(In.begin(), In.begin() + N + 1), next;
    next.reserve(size_t(N) + 8);
    int n = N;
    for (int pass = 1; pass <= 3; ++pass) {
        next.clear();
        for (int j = 0; j < n; ++j) {
            const TPoint3S& a = cur[j];
            const TPoint3S& b = cur[j + 1];
            TPoint3S p, q;
            bool kept = false;
            // The depth cut must come before the division, or points at or behind the eye would be
            // projected. Passes 2 and 3 swap the coordinates so that X, then Y, stands in the
            // place ClipSegment limits.
            if (pass == 1)
                kept = ClipSegment(p.X, p.Y, p.Z, Cam.Near, Cam.Far, a.X, a.Y, a.Z, b.X, b.Y, b.Z, q.X, q.Y, q.Z);
            else if (pass == 2)
                kept = ClipSegment(p.Z, p.Y, p.X, Cam.ClipLeft, Cam.ClipRight, a.Z, a.Y, a.X, b.Z, b.Y, b.X, q.Z, q.Y,
                                   q.X);
            else
                kept = ClipSegment(p.X, p.Z, p.Y, Cam.ClipBottom, Cam.ClipTop, a.X, a.Z, a.Y, b.X, b.Z, b.Y, q.X, q.Z,
                                   q.Y);
            if (kept) {
                // An edge leaving the range and the next one returning leave two successive
                // points, which joins the ring along the limit. A square with one corner outside
                // ends with five edges.
                AddPoint(next, p);
                AddPoint(next, q);
            }
        }
        // When the edge at the start was cut, the first and last points differ and the ring has to
        // be closed again.
        if (next.size() > 2 && Dist3S(next.front(), next.back()) > 1) next.push_back(next.front());
        int last = static_cast<int>(next.size()) - 1;
        if (last < 3) return false;
        if (pass == 1) {
            for (auto& p : next) PerspPoint(p, p, Cam.Scale);
            // Facing is judged on the projected ring, before the window cuts can change its shape.
            // Label plates pass CullBack false and stay visible from behind.
            if (CullBack && !IsPolygonCCW(next, last)) return false;
        }
        cur.swap(next);
        n = last;
    }
    Out.assign(cur.begin(), cur.begin() + n + 1);
    return true;
}

float ScreenToViewX(const TPerspCamera& Cam, int X) {
    return static_cast<float>(RoundHalfUpInt(X - Cam.ViewWidth / 2.0L));
}
float ScreenToViewY(const TPerspCamera& Cam, int Y) {
    // View Y runs upwards from the middle: in a view 600 high, row 0 gives 300 and row 600 gives
    // -300.
    return static_cast<float>(RoundHalfUpInt(Cam.ViewHeight / 2.0L - Y));
}

void ResizeCamera(TPerspCamera& Cam, int W, int H, int FormWidth) {
    Cam.ViewWidth = W;
    Cam.ViewHeight = H;
    // ScreenToViewX and ScreenToViewY read the size just stored, so it has to be set first. The
    // window reaches two pixels past each edge; at W = 800 it runs from -402 to 402.
    Cam.ClipLeft = ScreenToViewX(Cam, -2);
    Cam.ClipRight = ScreenToViewX(Cam, W + 2);
    Cam.ClipBottom = ScreenToViewY(Cam, H + 2);
    Cam.ClipTop = ScreenToViewY(Cam, -2);
    // Scale follows the form width: 1000 at width 1000 becomes 1500 at width 1500. ScaleWidth must
    // change along with it, or the next resize starts from the wrong ratio.
    Cam.Scale = static_cast<float>(SafeDiv(Cam.Scale, Cam.ScaleWidth) * FormWidth);
    Cam.ScaleWidth = FormWidth;
}

TSceneBounds ComputeSceneBounds(const TPerspScene& Scene) {
    TSceneBounds B;
    if (Scene.Faces.empty()) {
        B.Max = {10000, 10000, 10000};
    } else {
        // The box starts at a real point, so a scene far from the origin is not stretched to
        // include it. The first face must have a point.
        B.Min = B.Max = Scene.Faces[0].Points[0];
        auto take = [&](const std::vector<TPoint3S>& pts, int count) {
            for (int i = 0; i < count; ++i) {
                const TPoint3S& p = pts[i];
                if (LessEps(p.X, B.Min.X, 1e-4)) B.Min.X = p.X;
                if (LessEps(p.Y, B.Min.Y, 1e-4)) B.Min.Y = p.Y;
                if (LessEps(p.Z, B.Min.Z, 1e-4)) B.Min.Z = p.Z;
                if (LessEps(B.Max.X, p.X, 1e-4)) B.Max.X = p.X;
                if (LessEps(B.Max.Y, p.Y, 1e-4)) B.Max.Y = p.Y;
                if (LessEps(B.Max.Z, p.Z, 1e-4)) B.Max.Z = p.Z;
            }
        };
        for (const auto& f : Scene.Faces) take(f.Points, f.Count);
        for (const auto& l : Scene.Lines) take(l.Points, l.Count);
    }
    B.Center = {(B.Min.X + B.Max.X) / 2, (B.Min.Y + B.Max.Y) / 2, (B.Min.Z + B.Max.Z) / 2};
    return B;
}

void InitialView(TPerspCamera& Cam, const TSceneBounds& B, double XAxisDeg, double ZAxisDeg, int FormWidth) {
    double ex = B.Max.X - B.Min.X, ey = B.Max.Y - B.Min.Y, ez = B.Max.Z - B.Min.Z;
    double D = std::max(ex, ez);
    double aspect = Cam.ViewWidth > 0 ? double(Cam.ViewHeight) / Cam.ViewWidth : 1;
    // D is the width to fit. Extents of 8000 x 5000 x 6000 in a 1000 x 500 view have ey / D =
    // 0.625 against an aspect of 0.5, so height decides: D becomes 10000 and the eye stands 20000
    // away.
    if (D <= 0 || (aspect > 0 && ey / D >= aspect)) D = SafeDiv(ey, aspect);
    if (D <= 0) D = 10000;
    const TPoint3S& c = B.Center;
    Cam.Target = c;
    Cam.Eye = {c.X, c.Y, static_cast<float>(c.Z - 2 * D)};
    double xr = -XAxisDeg * M_PI / 180, zr = -ZAxisDeg * M_PI / 180;
    // The tilt comes first, while the eye is still straight in front of the centre; after the turn
    // about the vertical it would no longer lie in this Z-Y plane.
    for (TPoint3S* p : {&Cam.Eye, &Cam.Target}) RotatePoint2D(p->Z, p->Y, p->Z, p->Y, c.Z, c.Y, xr);
    for (TPoint3S* p : {&Cam.Eye, &Cam.Target}) RotatePoint2D(p->X, p->Z, p->X, p->Z, c.X, c.Z, zr);
    Cam.Scale = static_cast<float>(FormWidth);
    Cam.ScaleWidth = FormWidth;
}

void ViewAngles(const TPerspCamera& Cam, double& Yaw, double& Pitch) {
    float dx = Cam.Target.X - Cam.Eye.X, dy = Cam.Target.Y - Cam.Eye.Y, dz = Cam.Target.Z - Cam.Eye.Z;
    Yaw = DirAngle2D(0, 0, dz, dx);
    // The horizontal distance from eye to target: dx = 3000 and dz = 4000 give 5000. Pitch is
    // measured against it.
    float h = static_cast<float>(SinSnap(Yaw) * dx + CosSnap(Yaw) * dz);
    Pitch = -DirAngle2D(0, 0, h, dy);
}

TPoint3S ToView(const TPerspCamera& Cam, double Yaw, double Pitch, const TPoint3S& P) {
    Extended dx = P.X - Cam.Eye.X, dy = P.Y - Cam.Eye.Y, dz = P.Z - Cam.Eye.Z;
    Extended cy = CosSnap(Yaw), sy = SinSnap(Yaw), cp = CosSnap(Pitch), sp = SinSnap(Pitch);
    // Yaw is undone first, then pitch, which puts the target on the z axis: x and y become 0 and z
    // its distance from the eye.
    Extended x1 = cy * dx - sy * dz, z1 = sy * dx + cy * dz;
    return {static_cast<float>(x1), static_cast<float>(sp * z1 + cp * dy), static_cast<float>(cp * z1 - sp * dy)};
}

void TransformToView(TPerspCamera& Cam, const TPerspScene& Scene, TPerspView& View) {
    double yaw, pitch;
    ViewAngles(Cam, yaw, pitch);
    // Order and count match the scene, so an index into the view also finds the scene's own entry,
    // such as a label's text.
    View.Faces.resize(Scene.Faces.size());
    for (size_t i = 0; i < Scene.Faces.size(); ++i) {
        const TSceneFace& f = Scene.Faces[i];
        TSceneFace& v = View.Faces[i];
        v.Elem = f.Elem;
        v.Count = f.Count;
        v.Points.resize(f.Points.size());
        for (size_t k = 0; k < f.Points.size(); ++k) v.Points[k] = ToView(Cam, yaw, pitch, f.Points[k]);
    }
    View.Lines.resize(Scene.Lines.size());
    for (size_t i = 0; i < Scene.Lines.size(); ++i) {
        const TSceneLine& l = Scene.Lines[i];
        TSceneLine& v = View.Lines[i];
        v.Elem = l.Elem;
        v.Count = l.Count;
        v.Points.resize(l.Points.size());
        for (size_t k = 0; k < l.Points.size(); ++k) v.Points[k] = ToView(Cam, yaw, pitch, l.Points[k]);
    }
    // LightDir is only brought to unit length; it is not turned with the camera.
    double len = std::sqrt(double(Cam.LightDir.X) * Cam.LightDir.X + double(Cam.LightDir.Y) * Cam.LightDir.Y +
                           double(Cam.LightDir.Z) * Cam.LightDir.Z);
    Cam.LightVec = {float(SafeDiv(Cam.LightDir.X, len)), float(SafeDiv(Cam.LightDir.Y, len)),
                    float(SafeDiv(Cam.LightDir.Z, len))};
}

void OrbitCamera(TPerspCamera& Cam, const TSceneBounds& B, double Angle) {
    for (TPoint3S* p : {&Cam.Eye, &Cam.Target}) RotatePoint2D(p->X, p->Z, p->X, p->Z, B.Center.X, B.Center.Z, Angle);
}

void WalkCamera(TPerspCamera& Cam, double Step) {
    // The heading is taken once, before either point moves, so eye and target shift alike and the
    // view angles stay. Height is unchanged even when looking down.
    double h = DirAngle2D(Cam.Eye.X, Cam.Eye.Z, Cam.Target.X, Cam.Target.Z);
    for (TPoint3S* p : {&Cam.Eye, &Cam.Target}) PolarPointS(p->X, p->Z, p->X, p->Z, Step, h);
}

void LiftCamera(TPerspCamera& Cam, double Step) {
    Cam.Eye.Y = static_cast<float>(Cam.Eye.Y + Step);
    Cam.Target.Y = static_cast<float>(Cam.Target.Y + Step);
}
