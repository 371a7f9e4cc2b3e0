/*
 * Computes everything in a turned frame where the lines run along +X away from the first block,
 * then has WriteLines turn them back about that block's centre. With two members the frame follows
 * the first member plus the quarter turn that leads to the second. With one member it follows the
 * picked line, and the picked end acts as a block of no size.
 */
#include "model/edits/connecting_lines.h"

#include <algorithm>
#include <utility>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "platform/exceptions.h"

namespace {

struct TBlock {
    TPoint2D c;
    Double hx = 0, hy = 0;
};

// Rotations in tenths of a degree: value a multiple of step within 1e-7.
bool MultipleOf(Double value, Double step) {
    Extended v = value < 0 ? -static_cast<Extended>(value) : value;
    return EqualEps(FloatModTol(v, step, 1e-7L), 0, 1e-7L);
}

// Lines from the face of a towards b at heights y0, (y0 + y2) / 2, y2 in the
// frame turned by angle about a's centre.
void WriteLines(const TBlock& a, const TPoint2D& q, Double qhx, Double y0, Double y2, Double angle,
                std::span<TSegment2D> lines) {
    Double x0 = a.c.X + a.hx, x1 = q.X - qhx;
    Double ys[3] = {y0, (y0 + y2) / 2, y2};
    for (int i = 0; i < 3; ++i) {
        lines[static_cast<size_t>(i)].P1 = Pt_RotateAbout({x0, ys[i]}, a.c, angle);
        lines[static_cast<size_t>(i)].P2 = Pt_RotateAbout({x1, ys[i]}, a.c, angle);
    }
}

}  // namespace

bool ConnectingMemberLines(const BuildingModel& Building, Integer A, Integer B, std::span<TSegment2D> Lines) {
    if (Lines.size() < 3) throw Exception(cOutlineArrayTooSmall);
    TBuzaiInfoRec ia{}, ib{};
    bool hasA = A >= 1, hasB = B >= 1;
    if (hasA) GetMemberInfo(Building, A, ia);
    if (hasB) GetMemberInfo(Building, B, ib);
    if (!hasA && !hasB) return false;

    if (hasA && hasB) {
        Double ra = ia.Angle, rb = ib.Angle;
        if (!MultipleOf(ra - rb, 900)) return false;
        TBlock a{ia.P1, ia.W / 2, ia.H / 2};
        TBlock b{Pt_RotateAbout(ib.P1, a.c, -Deg10ToRad(ra)), ib.W / 2, ib.H / 2};
        // At a quarter turn the second block's width lies along the other axis of this frame, so
        // its half sizes change places; at a half turn they stay.
        if (!MultipleOf(ra - rb, 1800)) std::swap(b.hx, b.hy);

        const TPoint2D c = a.c, q = b.c;
        bool left = LessEqEps(q.X + b.hx, c.X - a.hx, 1e-4L);
        bool right = LessEqEps(c.X + a.hx, q.X - b.hx, 1e-4L);
        bool below = LessEqEps(q.Y + b.hy, c.Y - a.hy, 1e-4L);
        bool above = LessEqEps(c.Y + a.hy, q.Y - b.hy, 1e-4L);
        bool horizontal = left || right, vertical = below || above;
        // Both true is a diagonal position, both false an overlap. With exactly one true the
        // blocks share a stretch on the other axis, so y0 stays below y2 further down.
        if (horizontal == vertical) return false;
        if (vertical) {
            std::swap(a.hx, a.hy);
            std::swap(b.hx, b.hy);
        }
        // Turns the frame until the second block lies towards +X: one straight above at (0, 500)
        // comes to (500, 0) with t = 900. The half sizes were swapped beforehand to match.
        Double t = right ? 0 : above ? 900 : left ? 1800 : 2700;
        if (t != 0) b.c = Pt_RotateAbout(b.c, c, -Deg10ToRad(t));
        Double y0 = std::max(c.Y - a.hy, b.c.Y - b.hy);
        Double y2 = std::min(c.Y + a.hy, b.c.Y + b.hy);
        WriteLines(a, b.c, b.hx, y0, y2, Deg10ToRad(ra + t), Lines);
        return true;
    }

    const TSegment2D picked = Lines[1];
    Double g = Pt_Angle(picked.P1.X, picked.P1.Y, picked.P2.X, picked.P2.Y);
    TBlock c, q;
    if (hasB) {
        c = {picked.P1, 0, 0};
        q = {ib.P1, ib.W / 2, ib.H / 2};
    } else {
        c = {ia.P1, ia.W / 2, ia.H / 2};
        q = {picked.P2, 0, 0};
    }
    q.c = Pt_RotateAbout(q.c, c.c, -g);
    // The picked end has no height, so the shared stretch used for two members would shrink to
    // nothing. The outer limits give the block's full extent, widened if the picked point lies
    // beyond it.
    Double y0 = std::min(c.c.Y - c.hy, q.c.Y - q.hy);
    Double y2 = std::max(c.c.Y + c.hy, q.c.Y + q.hy);
    WriteLines(c, q.c, q.hx, y0, y2, g, Lines);
    return true;
}
