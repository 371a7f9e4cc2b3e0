/*
 * Lays out the framing of a ceiling over a polygon and appends each member to the Hagara table.
 * GeneratePlaneFraming checks the pitches, records the region, fits its ring to the walls and
 * sends each kind of member to LayoutMembersAtPitch, which spaces out lines or points and passes
 * them to HagaraFromLines. That function works in fractions of the line: it finds the parts inside
 * the clip ring, takes away what obstacles cover and adds one record per part left. Order matters,
 * because framing already in the table can act as an obstacle for members laid later. Splitting
 * into stock lengths comes last.
 */
#include "model/generation/ceiling_framing.h"

#include <algorithm>
#include <cmath>

#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"

namespace {

// Tolerance for coordinates and heights. Fractions along a segment use the much finer 1e-9 and
// 1e-12 instead.
constexpr Double kEps = 1e-4;

// Part of a segment as fractions of its length from the first point, not as distances.
struct TRange {
    Double From, To;
};

// The ring is closed, so its last point is a repeat and is not counted. Fewer than three distinct
// points contain nothing.
bool PointStrictlyInside(const std::vector<TPoint2D>& Ring, const TPoint2D& P) {
    const int n = static_cast<int>(Ring.size()) - 1;
    return n >= 3 && PointInPolygon2D(Ring.data(), n, P.X, P.Y) == 3;
}

// The parameter ranges of the segment A-B (0..1) inside the closed ring.
std::vector<TRange> InsideRanges(const std::vector<TPoint2D>& Ring, const TPoint2D& A, const TPoint2D& B) {
    // The segment's own ends are cuts too, so the pieces between neighbouring cuts cover it fully
    // and one midpoint test decides each. A segment from x = 0 to 10 through a ring spanning 2 to
    // 8 has cuts 0, 0.2, 0.8 and 1; only midpoint 0.5 is inside, giving 0.2 to 0.8.
    std::vector<Double> cuts{0, 1};
    const Double dx = B.X - A.X, dy = B.Y - A.Y;
    for (size_t i = 0; i + 1 < Ring.size(); ++i) {
        const TPoint2D p = Ring[i], q = Ring[i + 1];
        const Double ex = q.X - p.X, ey = q.Y - p.Y;
        const Double den = dx * ey - dy * ex;
        // An edge parallel to the segment gives no cut and would divide by nearly zero. Where the
        // segment runs along such an edge, the neighbouring edges supply the cuts.
        if (std::fabs(den) < 1e-12) continue;
        const Double t = ((p.X - A.X) * ey - (p.Y - A.Y) * ex) / den;
        const Double u = ((p.X - A.X) * dy - (p.Y - A.Y) * dx) / den;
        // Both ends of an edge count, so passing through a vertex can give the same cut twice; the
        // empty piece between the two is dropped below.
        if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<TRange> out;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Double m = (cuts[i] + cuts[i + 1]) / 2;
        if (cuts[i + 1] - cuts[i] <= 1e-12) continue;
        if (!CrossingTest2D(Ring.data(), static_cast<int>(Ring.size()) - 1, A.X + dx * m, A.Y + dy * m)) continue;
        // Adjoining inside pieces are joined again, so a cut that merely touches the ring does not
        // break a member in two.
        if (!out.empty() && std::fabs(out.back().To - cuts[i]) < 1e-12) out.back().To = cuts[i + 1];
        else out.push_back({cuts[i], cuts[i + 1]});
    }
    return out;
}

// The parameter range of A-B inside the rectangle of the line C-D of width W
// (a point footprint when C = D: W across, Depth along the angle).
bool RectRange(const TPoint2D& C, Double ux, Double uy, Double HalfLen, Double HalfWid, const TPoint2D& A,
               const TPoint2D& B, TRange& R) {
    // Clip in the rectangle's frame (Liang-Barsky).
    auto local = [&](const TPoint2D& p) {
        // Local x runs along the rectangle's axis and y to its left, so the rectangle becomes
        // -HalfLen..HalfLen by -HalfWid..HalfWid.
        const Double x = p.X - C.X, y = p.Y - C.Y;
        return TPoint2D{x * ux + y * uy, -x * uy + y * ux};
    };
    const TPoint2D a = local(A), b = local(B);
    Double t0 = 0, t1 = 1;
    const Double d[2] = {b.X - a.X, b.Y - a.Y}, s[2] = {a.X, a.Y}, h[2] = {HalfLen, HalfWid};
    for (int k = 0; k < 2; ++k) {
        // A segment parallel to this pair of sides is either between them or misses the rectangle.
        // Lying on a side, or within kEps of it, counts as a miss, so a member running along an
        // obstacle's face is not cut.
        if (std::fabs(d[k]) < 1e-12) {
            if (!(s[k] > -h[k] + kEps && s[k] < h[k] - kEps)) return false;
            continue;
        }
        // Entry and exit for this pair of sides. With HalfLen 5 and a segment from x = -10 to 10,
        // ta = 5 / 20 = 0.25 and tb = 15 / 20 = 0.75. Starting from 0 and 1 keeps the result
        // within the segment.
        Double ta = (-h[k] - s[k]) / d[k], tb = (h[k] - s[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    // Mere contact at a corner or an end is no overlap; R is then left unset.
    if (t1 - t0 <= 1e-9) return false;
    R = {t0, t1};
    return true;
}

// Each range keeps what lies before and after the cut: 0..1 less 0.25..0.75 leaves 0..0.25 and
// 0.75..1. Ranges that only touch the cut stay whole, a covered one disappears, and the order is
// kept.
void Subtract(std::vector<TRange>& Keep, const TRange& Cut) {
    std::vector<TRange> out;
    for (const TRange& k : Keep) {
        if (Cut.To <= k.From || Cut.From >= k.To) {
            out.push_back(k);
            continue;
        }
        if (Cut.From > k.From) out.push_back({k.From, Cut.From});
        if (Cut.To < k.To) out.push_back({Cut.To, k.To});
    }
    Keep = out;
}

// Bottom and Top are measured from the level of M.Storey. Both floor fields are set to that
// storey, so adding the level height to Z1 and Z2 gives the absolute heights again.
void AddOne(BuildingModel& Building, const TFramingMember& M, const TPoint2D& P1, const TPoint2D& P2, Double Bottom,
            Double Top) {
    THagaraRec r{};
    r.FrameKind = M.Kind;
    r.SubKind = M.SubKind;
    r.FloorLo = r.FloorHi = M.Storey;
    r.WallID = M.Host;
    r.MatCode1 = M.Section.Material;
    r.MatCode2 = M.Section.WidthCode;
    r.MatCode3 = M.Section.DepthCode;
    r.Width = M.Section.Width;
    r.Depth = M.Section.Depth;
    r.Z1 = Bottom;
    r.Z2 = Top;
    r.Angle = M.Angle;
    r.P1 = P2;  // the second end first
    r.P2 = P1;
    AddHagara(Building, r, false, false, false, false);
}

}  // namespace

// Gives at least one piece; a line without length or a Length of 0 or less comes back whole. All
// pieces but the last have the full Length: 10000 split by 3640 gives 3640, 3640 and 2720.
void SplitLineByLength(const TPoint2D& P1, const TPoint2D& P2, std::vector<TSegment2D>& Lines, Double Length) {
    Lines.clear();
    const Double total = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    if (total <= 0 || Length <= 0) {
        Lines.push_back({P1, P2});
        return;
    }
    const Double ux = (P2.X - P1.X) / total, uy = (P2.Y - P1.Y) / total;
    Double at = 0;
    TPoint2D from = P1;
    while (true) {
        const Double next = at + Length;
        // The tolerance keeps rounding from leaving a sliver as the last piece, and that piece
        // ends exactly on P2.
        if (GreaterEqEps(next, total, kEps)) {
            Lines.push_back({from, P2});
            return;
        }
        const TPoint2D to{P1.X + ux * next, P1.Y + uy * next};
        Lines.push_back({from, to});
        from = to;
        at = next;
    }
}

// Heights are made absolute here, because obstacles may belong to other storeys, and turned back
// to storey-relative ones when the records are added.
void HagaraFromLines(BuildingModel& Building, const TFramingMember& M, const TPoint2D& P1, const TPoint2D& P2) {
    const Double base = Building.LevelHeight(M.Storey);
    Double top = base + M.Top, bottom = base + M.Bottom;
    // A member with no length in plan, such as a hanger, is kept or dropped as a whole by the clip
    // ring. Obstacles are not tested for it.
    if (EqualEps(P1.X, P2.X, kEps) && EqualEps(P1.Y, P2.Y, kEps)) {
        if (M.Clip && !PointStrictlyInside(*M.Clip, P1)) return;
        AddOne(Building, M, P1, P2, M.Bottom, M.Top);
        return;
    }
    std::vector<TRange> keep = M.Clip ? InsideRanges(*M.Clip, P1, P2) : std::vector<TRange>{{0, 1}};
    // Top and bottom are captured by reference, so once a beam has lowered the member, the beams
    // and framing that follow are tested at the new height. Members that only touch in height do
    // not overlap.
    auto overlaps = [&](Double lo, Double hi) { return lo < top - kEps && bottom < hi - kEps; };
    auto cutLine = [&](const TPoint2D& a, const TPoint2D& b, Double w) {
        const Double len = std::hypot(b.X - a.X, b.Y - a.Y);
        if (len <= 0) return;
        TRange r;
        if (RectRange({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, (b.X - a.X) / len, (b.Y - a.Y) / len, len / 2, w / 2, P1,
                      P2, r))
            Subtract(keep, r);
    };
    if (M.ObstacleKinds.Contains(1))
        for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
            const TColmRec c = Building.Columns[i];
            if (!overlaps(Building.LevelHeight(c.FloorLo) + c.Z1, Building.LevelHeight(c.FloorHi) + c.Z2)) continue;
            // Column angles are in tenths of a degree: 900 gives a quarter turn.
            const Double a = c.Angle * 3.14159265358979323846 / 1800;
            TRange r;
            if (RectRange(c.Pos, std::cos(a), std::sin(a), c.Width / 2, c.Depth / 2, P1, P2, r)) Subtract(keep, r);
        }
    if (M.ObstacleKinds.Contains(3))
        for (int32_t i = 1; i <= Building.Walls.Count(); ++i) {
            const TWallRec w = Building.Walls[i];
            if (w.FloorLo > 6 || w.FloorHi > 6) continue;
            if (!overlaps(Building.LevelHeight(w.FloorLo) + w.Z1, Building.LevelHeight(w.FloorHi) + w.Z2)) continue;
            cutLine(w.P1, w.P2, w.Thickness);
        }
    if (M.ObstacleKinds.Contains(2))
        for (int32_t i = 1; i <= Building.Beams.Count(); ++i) {
            const TBeamRec b = Building.Beams[i];
            // A beam's Z is its top, and the depth hangs below it.
            const Double bt = Building.LevelHeight(b.Floor) + b.Z, bb = bt - b.Depth;
            if (!overlaps(bb, bt)) continue;
            TRange r;
            const TPoint2D a = b.Line.P1, e = b.Line.P2;
            const Double len = std::hypot(e.X - a.X, e.Y - a.Y);
            if (len <= 0 ||
                !RectRange({(a.X + e.X) / 2, (a.Y + e.Y) / 2}, (e.X - a.X) / len, (e.Y - a.Y) / len, len / 2,
                           b.Width / 2, P1, P2, r))
                continue;
            double x = 0, y = 0;
            const bool crosses =
                IntersectLines2D(x, y, a.X, a.Y, e.X, e.Y, P1.X, P1.Y, P2.X, P2.Y) != 0;
            // A crossing beam lowers the whole member, not just the part beneath it, since one
            // pair of heights serves all its ranges. A parallel beam, or any beam for the excepted
            // kind, cuts out the covered range instead.
            if (M.Kind != kFrameTsurigiUkeShiji && crosses) {
                // The member passes under the beam.
                top = bb;
                bottom = bb - M.Section.Depth;
            } else {
                Subtract(keep, r);
            }
        }
    for (int32_t i = 1; i <= Building.Hagara.Count(); ++i) {
        const THagaraRec h = Building.Hagara[i];
        // ObstacleFraming has one bit per FrameKind. The bound comes first because shifting a
        // 32-bit value by 32 or more is undefined.
        if (h.FrameKind >= 32 || (M.ObstacleFraming & (1u << h.FrameKind)) == 0) continue;
        if (!overlaps(Building.LevelHeight(h.FloorLo) + h.Z1, Building.LevelHeight(h.FloorHi) + h.Z2)) continue;
        cutLine(h.P1, h.P2, h.Width);
    }
    const Double dx = P2.X - P1.X, dy = P2.Y - P1.Y;
    // Records are added only after the obstacle scan, so the pieces of one member never cut each
    // other.
    for (const TRange& r : keep) {
        if (r.To - r.From <= 1e-9) continue;
        AddOne(Building, M, {P1.X + dx * r.From, P1.Y + dy * r.From}, {P1.X + dx * r.To, P1.Y + dy * r.To},
               bottom - base, top - base);
    }
}

// Mode 0 lays lines of constant X, stepped by Pitch2; mode 1 lines of constant Y, stepped by
// Pitch1; other modes lay points on the grid of both. A needed pitch of 0 or less returns false
// before anything is added, while true does not promise that any member fitted.
bool LayoutMembersAtPitch(BuildingModel& Building, const TFramingMember& M, const TPoint2D& Origin, const TPoint2D& Min,
                          const TPoint2D& Max, Double Pitch1, Double Pitch2, int Mode) {
    const Double w = M.Section.Width;
    // Steps both ways from the origin and keeps positions where the full width fits. With limits 0
    // and 1000, width 40, origin 100 and pitch 303 the positions are 100, 403 and 706. An origin
    // outside the limits still sets the phase, but the steps needed to reach them count towards
    // kMaxLines.
    auto positions = [&](Double o, Double lo, Double hi, Double pitch) {
        std::vector<Double> v;
        auto inside = [&](Double x) { return LessEps(lo + w / 2, x, kEps) && LessEps(x, hi - w / 2, kEps); };
        if (inside(o)) v.push_back(o);
        // More lines than this each way is no ceiling's pitch (a pitch too
        // fine for the coordinates' own step would never move at all).
        constexpr int kMaxLines = 10000;
        int n = 0;
        for (Double x = o + pitch; x < hi - w / 2 && n < kMaxLines; x += pitch, ++n)
            if (inside(x)) v.push_back(x);
        n = 0;
        for (Double x = o - pitch; x > lo + w / 2 && n < kMaxLines; x -= pitch, ++n)
            if (inside(x)) v.push_back(x);
        std::sort(v.begin(), v.end());
        return v;
    };
    const bool needs1 = Mode != 0, needs2 = Mode != 1;
    if ((needs1 && Pitch1 <= 0) || (needs2 && Pitch2 <= 0)) return false;
    if (Mode == 0) {
        // Lines are given from Max to Min; as AddOne swaps the ends, the stored records run from
        // the low coordinate to the high one.
        for (Double x : positions(Origin.X, Min.X, Max.X, Pitch2)) HagaraFromLines(Building, M, {x, Max.Y}, {x, Min.Y});
    } else if (Mode == 1) {
        for (Double y : positions(Origin.Y, Min.Y, Max.Y, Pitch1)) HagaraFromLines(Building, M, {Max.X, y}, {Min.X, y});
    } else {
        for (Double x : positions(Origin.X, Min.X, Max.X, Pitch2))
            for (Double y : positions(Origin.Y, Min.Y, Max.Y, Pitch1)) HagaraFromLines(Building, M, {x, y}, {x, y});
    }
    return true;
}

// Expects closed rings, so four points is the least for a triangle. The first of equal faces wins,
// and Points is left as it was when no face qualifies, which LargestFace relies on.
void KeepLargestFace(const std::vector<std::vector<TPoint2D>>& Faces, std::vector<TPoint2D>& Points) {
    Double best = -1;
    for (const std::vector<TPoint2D>& f : Faces) {
        if (f.size() < 4) continue;
        const Double a = std::fabs(PolygonArea(static_cast<int>(f.size()) - 1, f.data()));
        if (a > best) {
            best = a;
            Points = f;
        }
    }
}

void SplitFramingByLength(BuildingModel& Building, int32_t From, Double Length) {
    // The count is fixed before pieces are appended, so new pieces are not visited again.
    const int32_t last = Building.Hagara.Count();
    for (int32_t i = std::max<int32_t>(From, 1); i <= last; ++i) {
        THagaraRec r = Building.Hagara[i];
        if (r.FrameKind != kFrameNobuchi && r.FrameKind != kFrameNobuchiUke && r.FrameKind != kFrameTsurigiUke &&
            r.FrameKind != kFrameTsurigiUkeShiji)
            continue;
        std::vector<TSegment2D> pieces;
        SplitLineByLength(r.P1, r.P2, pieces, Length);
        if (pieces.size() < 2) continue;
        // The first piece takes over the original record and its index; the others are appended at
        // the end of the table.
        r.P1 = pieces[0].P1;
        r.P2 = pieces[0].P2;
        Building.Hagara[i] = r;
        for (size_t k = 1; k < pieces.size(); ++k) {
            THagaraRec c = r;
            c.P1 = pieces[k].P1;
            c.P2 = pieces[k].P2;
            const int32_t at = AddHagara(Building, c, false, false, false, false);
            THagaraRec added = Building.Hagara[at];
            // All appended pieces have bit 20 opposite to the first piece's, so with three pieces
            // the second and third share the same state.
            added.Flags = r.Flags ^ (1u << 20);
            Building.Hagara[at] = added;
        }
    }
}

namespace {

// Scales the pitch by D1 over the length of (D1, D2): with D1 = 300, D2 = 400 and a pitch of 500,
// r is 5 and the result 300. If both are 0 the pitch is unchanged; if only D1 is 0 the result is
// 0, which LayoutMembersAtPitch refuses.
Double ScaledPitch(const TPlaneFramingInput& In, Double Pitch) {
    const Double r = std::hypot(In.D1 / 100, In.D2 / 100);
    return r > 0 ? Pitch / r * In.D1 / 100 : Pitch;
}

// Positive for a counter-clockwise ring. The ring must be closed, or the last edge is left out.
Double SignedArea(const std::vector<TPoint2D>& Ring) {
    Double a = 0;
    for (size_t i = 0; i + 1 < Ring.size(); ++i) a += Ring[i].X * Ring[i + 1].Y - Ring[i + 1].X * Ring[i].Y;
    return a / 2;
}

// The ring with every edge moved outwards by its distance (negative: inwards);
// the ring is counter-clockwise and closed.
std::vector<TPoint2D> Offset(const std::vector<TPoint2D>& Ring, const std::vector<Double>& D) {
    // Needs one distance per edge. Each corner becomes the meeting point of its two moved edges: a
    // square from 0 to 10 with every distance -1 has its corner (0, 0) moved to (1, 1).
    std::vector<TPoint2D> out = Ring;
    const size_t n = Ring.size() - 1;
    std::vector<TSegment2D> moved(n);
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D a = Ring[i], b = Ring[i + 1];
        const Double len = std::hypot(b.X - a.X, b.Y - a.Y);
        const Double nx = len > 0 ? (b.Y - a.Y) / len : 0, ny = len > 0 ? -(b.X - a.X) / len : 0;  // right: outside
        moved[i] = {{a.X + nx * D[i], a.Y + ny * D[i]}, {b.X + nx * D[i], b.Y + ny * D[i]}};
    }
    for (size_t i = 0; i < n; ++i) {
        const TSegment2D& p = moved[(i + n - 1) % n];
        const TSegment2D& q = moved[i];
        double x = 0, y = 0;
        if (IntersectLines2D(x, y, p.P1.X, p.P1.Y, p.P2.X, p.P2.Y, q.P1.X, q.P1.Y, q.P2.X, q.P2.Y) != 0)
            out[i] = {x, y};
        else
            out[i] = q.P1;  // edges in line: the moved start
    }
    // The first corner may have moved, so the closing point is copied afresh.
    out[n] = out[0];
    return out;
}

std::vector<TPoint2D> Offset(const std::vector<TPoint2D>& Ring, Double D) {
    return Offset(Ring, std::vector<Double>(Ring.size() - 1, D));
}

// The ring cleaned of the loops an offset can make: its largest face.
std::vector<TPoint2D> LargestFace(const std::vector<TPoint2D>& Ring) {
    // A ring that cannot be split into faces, or that is not counter-clockwise, is returned
    // unchanged.
    if (Ring.size() < 4 || SignedArea(Ring) <= 0) return Ring;
    TList_Point3D poly;
    for (const TPoint2D& p : Ring) poly.AddPoint(p.X, p.Y, 0, 0);
    TList_Face3D faces;
    if (!PolygonToFaceList(1, poly, faces) || faces.Count() == 0) return Ring;
    std::vector<std::vector<TPoint2D>> rings;
    for (int32_t f = 0; f < faces.Count(); ++f) {
        const TList_Point3D& face = faces.Face(f);
        std::vector<TPoint2D> r;
        for (int32_t k = 0; k < face.Count(); ++k) r.push_back({face.Item(k).X, face.Item(k).Y});
        // KeepLargestFace ignores the last point as a repeat, so each face must be closed first.
        if (!r.empty() && !Point2DEqualEps(r.front(), r.back(), 1e-6)) r.push_back(r.front());
        rings.push_back(r);
    }
    std::vector<TPoint2D> out = Ring;
    KeepLargestFace(rings, out);
    // Callers offset the result again and read its turns, and both depend on counter-clockwise
    // order.
    if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

// The signed turn at B from A-B to B-C: positive to the left.
Double Turn(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C) {
    // On a counter-clockwise ring a positive turn is a convex corner and a negative one a
    // re-entrant corner. Going east and then north gives a quarter turn, positive.
    const Double ux = B.X - A.X, uy = B.Y - A.Y, vx = C.X - B.X, vy = C.Y - B.Y;
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// Each edge moved onto the inner face of a wall that runs along it.
std::vector<Double> WallFaceOffsets(const BuildingModel& Building, const std::vector<TPoint2D>& Ring, Byte Storey,
                                    Double Low, Double High) {
    // One distance per edge, in the form Offset takes: 0 leaves the edge alone, negative moves it
    // inwards.
    std::vector<Double> off(Ring.size() - 1, 0);
    for (size_t i = 0; i + 1 < Ring.size(); ++i) {
        const TPoint2D a = Ring[i], b = Ring[i + 1];
        const Double len = std::hypot(b.X - a.X, b.Y - a.Y);
        if (len <= 0) continue;
        const Double lx = -(b.Y - a.Y) / len, ly = (b.X - a.X) / len;  // left: inside
        for (int32_t k = 1; k <= Building.Walls.Count(); ++k) {
            const TWallRec w = Building.Walls[k];
            if (w.FloorLo > 6 || w.FloorHi > 6) continue;
            const Double wb = Building.LevelHeight(w.FloorLo) + w.Z1, wt = Building.LevelHeight(w.FloorHi) + w.Z2;
            if (!(wb < High && Low < wt)) continue;
            const Double wl = std::hypot(w.P2.X - w.P1.X, w.P2.Y - w.P1.Y);
            if (wl <= 0) continue;
            // The wall's outline: its centre line with square ends and its thickness.
            TRange r;
            // The extra kEps makes up for the margin RectRange takes off on parallel lines, so an
            // edge is matched right up to the wall's own face.
            if (!RectRange({(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2}, (w.P2.X - w.P1.X) / wl,
                           (w.P2.Y - w.P1.Y) / wl, wl / 2, w.Thickness / 2 + kEps, a, b, r))
                continue;
            const Double s1 = (w.P1.X - a.X) * lx + (w.P1.Y - a.Y) * ly;
            const Double s2 = (w.P2.X - a.X) * lx + (w.P2.Y - a.Y) * ly;
            // Equal distances of both wall ends from the edge mean the wall is parallel to it;
            // walls that merely cross the edge are passed over.
            if (!EqualEps(s1, s2, kEps)) continue;
            // s1 is how far the wall's centre line lies inside the edge. A wall 120 thick centred
            // on the edge gives -60; with its centre 10 further in, -70. Of several walls the one
            // reaching furthest in decides.
            const Double candidate = -(w.Thickness / 2 + s1);
            if (LessEps(candidate, off[i], kEps)) off[i] = candidate;
        }
    }
    (void)Storey;
    return off;
}

// An empty list gives both corners as a default point.
void Bounds(const std::vector<TPoint2D>& P, TPoint2D& Min, TPoint2D& Max) {
    Min = Max = P.empty() ? TPoint2D{} : P.front();
    for (const TPoint2D& q : P) {
        Min = {std::min(Min.X, q.X), std::min(Min.Y, q.Y)};
        Max = {std::max(Max.X, q.X), std::max(Max.Y, q.Y)};
    }
}

}  // namespace

// Returns false only before anything has been added. After that the results of the layout calls
// are not checked, so a kind whose scaled pitch is refused is simply absent and the result is
// still true.
bool GeneratePlaneFraming(BuildingModel& Building, const TPlaneFramingInput& In) {
    // A pitch of 0 would lay members for ever: refuse before anything is added.
    std::string refused;
    // Only pitches of the requested parts are checked, and all complaints are gathered into one
    // message.
    auto need = [&](bool Used, Double Pitch, const char* Message) {
        if (Used && Pitch <= 0) refused += (refused.empty() ? "" : "\r\n") + std::string(Message);
    };
    need(In.Joists, In.JoistPitch, "野縁の割付ピッチが０です");
    need(In.Joists, In.BearerPitch, "野縁受の割付ピッチが０です");
    need(In.Hangers, In.HangerPitch, "吊木の割付ピッチが０です");
    need(In.Hangers, In.HangerBearerPitch, "吊木受の割付ピッチが０です");
    if (!refused.empty()) {
        MessageDlg(refused, mtError, {mbOK});
        return false;
    }
    // Four points are required even though an open ring is closed below, so a triangle must arrive
    // with its first point repeated.
    if (In.Polygon.size() < 4) return false;
    // Marks where this run's records begin, so that the final splitting leaves earlier framing
    // alone.
    const int32_t first = Building.Hagara.Count() + 1;

    TPerimeterRec region{};
    region.RegionKind = In.Joists ? 10 : In.Hangers ? 11 : 9;
    region.Floor = In.Storey;
    region.Attr13 = In.D1;
    region.Attr21 = In.D2;
    region.Attr9 = In.Byte1;
    region.Attr12 = In.Byte2;
    const int32_t at = AddPerimeter(Building, region, In.Polygon, {});
    // Stored in WallID of each member to tie it to its region: region ID 12 gives 45000012.
    const Integer host = 45000000 + Building.Perimeters[at].ID;

    const Double v = In.Height;
    const Double storeyHeight =
        Building.LevelHeight(static_cast<Byte>(In.Storey + 1)) - Building.LevelHeight(In.Storey);

    // Edges along walls are moved onto the walls' inner faces; the region is
    // then shrunk by the inset.
    std::vector<TPoint2D> ring = In.Polygon;
    // Offset and the corner tests below need a closed, counter-clockwise ring.
    if (!Point2DEqualEps(ring.front(), ring.back(), 1e-6)) ring.push_back(ring.front());
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    // Only walls reaching into the space between the ceiling height and the next storey's level
    // move an edge.
    ring = Offset(ring, WallFaceOffsets(Building, ring, In.Storey, Building.LevelHeight(In.Storey) + v,
                                        Building.LevelHeight(static_cast<Byte>(In.Storey + 1))));
    // The ring before the inset is kept for the joists and bearers. Edge joists, hangers and the
    // layout bounds use the shrunk one.
    const std::vector<TPoint2D> layout = ring;
    std::vector<TPoint2D> shrunk = ring;
    if (In.Inset != 0) {
        const std::vector<TPoint2D> in = Offset(ring, -In.Inset);
        // If the inset ring no longer has a positive area, the ring without inset is used.
        if (SignedArea(in) > 0) shrunk = LargestFace(in);
    }
    TPoint2D lo, hi;
    Bounds(shrunk, lo, hi);
    // Heights here are relative to the storey's level. Clip points to a local ring, so the member
    // must not outlive this call.
    auto member = [&](Byte Kind, const TFramingSection& S, Double Bottom, Double Top) {
        TFramingMember f;
        f.Kind = Kind;
        f.Storey = In.Storey;
        f.Section = S;
        f.Bottom = Bottom;
        f.Top = Top;
        f.Clip = &shrunk;
        f.Host = host;
        return f;
    };
    // Also serves as the layout mode: with dir 0 the joists are lines of constant X, and the
    // members across them lines of constant Y.
    const int dir = In.Dir == 1 ? 1 : 0, across = 1 - dir;
    // The pair is Pitch1 and Pitch2 in the order LayoutMembersAtPitch takes them. The one the mode
    // does not use may be 0.
    auto pitchFor = [&](int Mode, Double Pitch, bool Unchanged) {
        const Double p = Unchanged ? Pitch : ScaledPitch(In, Pitch);
        return Mode == 0 ? std::pair<Double, Double>{0, p} : std::pair<Double, Double>{p, 0};
    };
    if (In.Joists) {
        // Edge joists: inside each edge; those across the joists sit between
        // the others at convex corners.
        const Double ew = In.EdgeJoist.Width;
        const size_t n = shrunk.size() - 1;
        for (size_t i = 0; n >= 3 && i < n; ++i) {
            const TPoint2D prev = shrunk[(i + n - 1) % n], a = shrunk[i], b = shrunk[i + 1],
                           next2 = shrunk[(i + 2) % n];
            const Double len = std::hypot(b.X - a.X, b.Y - a.Y);
            if (len <= 0) continue;
            const Double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
            const Double startTurn = Turn(prev, a, b), endTurn = Turn(a, b, next2);
            // A bool that hides the outer across within this loop: true when the edge runs at
            // right angles to the joists.
            const bool across = dir == 0 ? EqualEps(a.Y, b.Y, kEps) : EqualEps(a.X, b.X, kEps);
            // At convex corners the pieces across give way to those along the joists: an edge of
            // 3000 with a width of 40 runs from 40 to 2960. At re-entrant corners the pieces along
            // the joists are lengthened by the width instead, filling the square that both would
            // leave open.
            Double from = 0, to = len;
            if (across) {
                if (!LessEps(startTurn, 0, kEps)) from += ew;
                if (!LessEps(endTurn, 0, kEps)) to -= ew;
            } else {
                if (LessEps(startTurn, 0, kEps)) from -= ew;
                if (LessEps(endTurn, 0, kEps)) to += ew;
            }
            // Shifts the centre line to the left, which is inside, so the outer face lies on the
            // ring's edge.
            const Double ix = -uy * ew / 2, iy = ux * ew / 2;  // half the width inwards
            TFramingMember e = member(15, In.EdgeJoist, v, v + In.EdgeJoist.Depth);
            e.SubKind = across ? 2 : 1;
            HagaraFromLines(Building, e, {a.X + ux * from + ix, a.Y + uy * from + iy},
                            {a.X + ux * to + ix, a.Y + uy * to + iy});
        }
        const std::vector<TPoint2D> joistRing = ew > 0 ? LargestFace(Offset(layout, -ew)) : layout;
        TFramingMember j = member(15, In.Joist, v, v + In.Joist.Depth);
        j.Clip = &joistRing;
        j.ObstacleKinds = TElementKindSet{3};
        // Kind 15 includes the edge joists just added, so they must be laid before the ordinary
        // joists for these to stop against them.
        j.ObstacleFraming = 1u << 15;
        const auto pj = pitchFor(dir, In.JoistPitch, In.Oblique == 0 || In.DirB == In.Dir);
        LayoutMembersAtPitch(Building, j, In.BasePoint, lo, hi, pj.first, pj.second, dir);
        // Growing the joist ring back by the same width lets the bearers reach over the edge
        // joists, except in parts LargestFace dropped on the way in.
        const std::vector<TPoint2D> bearerRing = ew > 0 ? LargestFace(Offset(joistRing, ew)) : layout;
        // Bearers sit on top of the joists: with v = 2400 and both depths 40 they occupy 2440 to
        // 2480.
        TFramingMember b = member(16, In.Bearer, v + In.Joist.Depth, v + In.Joist.Depth + In.Bearer.Depth);
        b.Clip = &bearerRing;
        const auto pb = pitchFor(across, In.BearerPitch, In.Oblique == 0 || In.DirB == across);
        LayoutMembersAtPitch(Building, b, In.BasePoint, lo, hi, pb.first, pb.second, across);
    }
    if (In.Hangers) {
        TFramingMember h = member(17, In.Hanger, v + In.Joist.Depth, storeyHeight);
        h.Angle = 900;
        TPoint2D o = In.BasePoint;
        // Moves the hanger grid off the base point so that hangers stand beside the members rather
        // than on their centre lines. With a bearer 40 wide and a hanger 30 wide the shift on that
        // axis is 20 + 15 = 35.
        if (In.Dir == 0) o = {o.X + In.HangerBearer.Width / 2 + In.Hanger.Depth / 2, o.Y + In.Bearer.Width / 2 + In.Hanger.Width / 2};
        else if (In.Dir == 1) o = {o.X + In.Bearer.Width / 2 + In.Hanger.Width / 2, o.Y + In.HangerBearer.Width / 2 + In.Hanger.Depth / 2};
        Double px = In.HangerPitch, py = In.HangerPitch;
        if (In.Oblique != 0) {
            if (In.DirB == In.Dir) py = ScaledPitch(In, In.HangerPitch);
            else px = ScaledPitch(In, In.HangerPitch);
        }
        // py steps along Y and px along X, hence py goes first, as Pitch1.
        LayoutMembersAtPitch(Building, h, o, lo, hi, py, px, 2);
        TFramingMember s = member(20, In.SupportBeam, storeyHeight - In.SupportBeam.Depth, storeyHeight);
        s.ObstacleKinds = TElementKindSet{1, 2, 3};
        // These beams are spaced at twice the pitch of the kind 18 members laid next.
        const auto ps = pitchFor(dir, 2 * In.HangerBearerPitch, In.Oblique == 0 || In.DirB == across);
        LayoutMembersAtPitch(Building, s, In.BasePoint, lo, hi, ps.first, ps.second, dir);
        TFramingMember hb = member(18, In.HangerBearer, storeyHeight - In.HangerBearer.Depth, storeyHeight);
        hb.ObstacleKinds = TElementKindSet{1, 2, 3};
        // Kind 18 is cut where kind 20 lies, so the beams above must already be in the table.
        hb.ObstacleFraming = 1u << 20;
        const auto ph = pitchFor(across, In.HangerBearerPitch, In.Oblique == 0 || In.DirB == across);
        LayoutMembersAtPitch(Building, hb, In.BasePoint, lo, hi, ph.first, ph.second, across);
    }
    // Runs last so that layout works with whole members. A Module of 910 limits pieces to 3640; 0
    // leaves the members unsplit.
    if (In.Module > 0) SplitFramingByLength(Building, first, 4 * In.Module);
    return true;
}
