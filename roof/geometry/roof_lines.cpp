/*
 * Decides which kind of roof line a face edge is, keeps the roof-line table merged, and derives
 * junction codes and heights from the model. A kind starts from the edge's direction against the
 * eave line in ClassifyRoofLine, is raised to a wall-side kind in ClassifyRoofLineWithWalls, and
 * gives way to a matching stored line in FaceEdgeLineKind. Heights in stored roof lines are taken
 * without the storey level, while the lifted points compared with walls, beams and purlins include
 * it. AddRoofLine is the one function here that changes the model.
 */
#include "roof/geometry/roof_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/roof_face_at_point.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_element_search.h"

namespace {

constexpr double cEps = 1e-4;
constexpr Byte cKetaIrimoya = kKetaHipGable, cKetaFlat = kKetaFlat, cKetaWall = kKetaWallSide;
constexpr Byte cWallIgnored = 8;
constexpr Byte cGablePanel = 42;
constexpr Byte cKindMunagi = 17, cKindMoya = 18;

double Angle(const TPoint2D& a, const TPoint2D& b) { return Pt_Angle(a.X, a.Y, b.X, b.Y); }

// Folds the difference of two directions into 0..pi, so angles on both sides of the zero direction
// compare as close: 0.1 and 6.2 differ by 6.1, which becomes about 0.18.
double DirDiff(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 2 * M_PI);
    return d > M_PI ? 2 * M_PI - d : d;
}

// Distance of P from the infinite line A-B.
double LineDist(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    // The cross product over the length gives a signed distance whose sign tells the side of the
    // line, so a caller that wants the plain distance takes the absolute value. A line of no
    // length falls back to the distance from A.
    const double dx = B.X - A.X, dy = B.Y - A.Y, l = std::hypot(dx, dy);
    if (l <= 0) return Pt_Dist(A.X, A.Y, P.X, P.Y);
    return (dx * (P.Y - A.Y) - dy * (P.X - A.X)) / l;
}

// Storeys outside 0..6 count as level 0 instead of indexing past the table.
double Level(const BuildingModel& building, int storey) {
    const BuildingModel& m = building;
    return storey >= 0 && storey <= 6 ? m.LevelHeights[size_t(storey)] : 0;
}

// The height is relative to the face's storey; Lift adds the level where absolute heights are
// needed.
double FaceHeight(const TRoofFaceRec& f, const TPoint2D& p) {
    return PlaneHeightAt(p.X / 100, p.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
}

// Bounds the corner loops even when the stored count is out of range. Edge loops also read the
// point after the last corner, so the outline has to hold its closing point.
int32_t Corners(const TRoofFaceRec& f) { return std::clamp<int32_t>(+f.PointCount, 0, 50); }

TPoint3D Lift(const BuildingModel& building, const TRoofFaceRec& f, const TPoint2D& p, bool withLevel) {
    return {p.X, p.Y, FaceHeight(f, p) + (withLevel ? Level(building, f.Floor) : 0)};
}

// Another face of face set 1 has an edge on the lifted segment.
bool SharedSegment(const BuildingModel& building, const TPoint3D& A, const TPoint3D& B, Integer Own) {
    // Faces of all storeys are searched, each lifted by its own storey level, so edges match only
    // where they meet in absolute height as well as in plan. Own is skipped because its own edge
    // would match itself.
    const auto& faces = building.RoofFaces;
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        if (i == Own) continue;
        const TRoofFaceRec& f = faces[i];
        if (f.Layer != 1) continue;
        const int32_t n = Corners(f);
        for (int32_t j = 0; j < n; ++j) {
            const TPoint3D p = Lift(building, f, f.Outline[size_t(j)], true),
                           q = Lift(building, f, f.Outline[size_t(j + 1)], true);
            if (ParallelSegmentsMeet(A, B, p, q, 4, true, 0.01, 0.01)) return true;
        }
    }
    return false;
}

// Equal end heights within cEps give 9, the level wall-side line, and anything else 8, the sloped
// one.
Byte WallSideKind(const TPoint3D& A, const TPoint3D& B) { return EqualEps(A.Z, B.Z, cEps) ? 9 : 8; }

std::array<TPoint2D, 5> Band(const TPoint2D& p1, const TPoint2D& p2, double w) {
    std::array<TPoint2D, 5> r{};
    MemberOutline(p1, p2, w, r, 0, 0);
    return r;
}

// A wall or panel of centre line c1-c2 and outline ring stands under A-B.
bool StandsUnder(const TPoint2D& A, const TPoint2D& B, const TPoint2D& c1, const TPoint2D& c2, double thickness,
                 const std::array<TPoint2D, 5>& ring) {
    // The member must run parallel to A-B in either sense; a wall that only crosses the edge does
    // not count.
    const double d = DirDiff(Angle(A, B), Angle(c1, c2));
    if (!(d <= 0.00001 || std::fabs(d - M_PI) <= 0.00001)) return false;
    const TPoint2D mid = Pt_Mid(A, B);
    const double a = Angle(A, B);
    // The probes lie on the line of A-B itself, at its middle and one thickness before and after
    // it. A wall under just one end of a long edge is therefore not found, while one that stops
    // slightly short of the middle still can be.
    const TPoint2D probes[3] = {mid, Pt_Polar(mid, a, thickness), Pt_Polar(mid, a + M_PI, thickness)};
    for (const TPoint2D& p : probes)
        if (Poly_PointInside(p, ring.data(), 4) >= 2) return true;
    return false;
}

}  // namespace

const char* RoofLineKindName(Byte Kind) {
    // Indexed directly by the kind value, so the order of the names must follow the kind numbers.
    static const char* const names[] = {"軒",           "ケラバ",       "棟",         "稜",       "片流れ棟",
                                        "平行谷",       "登り谷",       "勾配境界線", "壁際線(勾配)",
                                        "壁際線(水平)", "軒裏水平",     "軒裏勾配",   "軒裏棟線",
                                        "軒裏棟線(入母屋)"};
    return Kind < 14 ? names[Kind] : "";
}

bool RoofLineAlongMember(const BuildingModel& building, const TPoint3D& A_, const TPoint3D& B_) {
    TPoint3D A = A_, B = B_;
    // The lower end goes into A, so that the segment's heights reach Val_Range as upper then
    // lower, in the same order as the member's top and bottom.
    if (GreaterEps(A.Z, B.Z, cEps)) std::swap(A, B);
    const TPoint2D a{A.X, A.Y}, b{B.X, B.Y};
    const int32_t dir = RadToDeg10(Angle(a, b));
    auto matches = [&](double top, double bottom, double half, const TPoint2D& c1, const TPoint2D& c2) {
        if (!Val_Range(8, B.Z, A.Z, top, bottom, cEps)) return false;
        const int32_t cd = RadToDeg10(Angle(c1, c2));
        // Directions are whole tenths of a degree, so a multiple of 1800 means parallel in either
        // sense, as with 450 and 2250. Any other direction passes only if both ends lie within
        // half a width of the member's centre line, which a short piece inside the member can do.
        if ((std::abs(cd - dir) % 1800) == 0) return Seg_Relation(c1, c2, a, b, half, 0, 4);
        return LessEps(DistancePointSegment(c1.X, c1.Y, c2.X, c2.Y, a.X, a.Y), half, cEps) &&
               LessEps(DistancePointSegment(c1.X, c1.Y, c2.X, c2.Y, b.X, b.Y), half, cEps);
    };
    const BuildingModel& m = building;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (w.WallType == cWallIgnored) continue;
        // Top and bottom take the levels of different storeys, so a wall running through several
        // storeys is covered over its full height.
        if (matches(Level(building, w.FloorHi) + w.Z2, Level(building, w.FloorLo) + w.Z1, w.Thickness / 2, w.P1, w.P2))
            return true;
    }
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec bm = m.Beams[i];
        // A beam's Z is its top; the depth is measured down from there.
        const double top = Level(building, bm.Floor) + bm.Z;
        if (matches(top, top - bm.Depth, bm.Width / 2, bm.Line.P1, bm.Line.P2)) return true;
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Kind != cKindMunagi && r.Kind != cKindMoya) continue;
        const double top = Level(building, r.Floor) + r.Z1;
        if (matches(top, top - r.Depth, r.Width / 2, r.P1, r.P2)) return true;
    }
    return false;
}

Byte ClassifyRoofLine(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Integer KetaIndex) {
    const BuildingModel& m = building;
    if (KetaIndex < 1 || KetaIndex > m.Keta.Count()) return 1;
    const TKetaRec E = m.Keta[KetaIndex];
    if (E.KetaKind == cKetaFlat) return 0;
    const double e = Angle(E.P1, E.P2), a = Angle(A, B);
    // Directions relative to the eave line, paired by index with kinds: same sense is an eave (0),
    // opposite a ridge (2), square a verge (1), 135 degrees a hip (3) and 45 degrees a valley (6).
    // For an eave line at angle 0, an edge at 3 pi / 4 falls in slot 4 and starts as a hip.
    static const double offsets[8] = {0, M_PI, M_PI / 2, -M_PI / 2, 3 * M_PI / 4, -3 * M_PI / 4, M_PI / 4, -M_PI / 4};
    static const Byte kinds[8] = {0, 2, 1, 1, 3, 3, 6, 6};

    const Integer face = FindRoofFaceOfKeta(building, 1, E.ID);
    // Without a face of the eave line both ends stay at the storey level and the edge counts as
    // not shared.
    TPoint3D A3{A.X, A.Y, Level(building, E.Floor)}, B3{B.X, B.Y, Level(building, E.Floor)};
    bool shared = false;
    if (face > 0) {
        const TRoofFaceRec& f = m.RoofFaces[face];
        A3 = Lift(building, f, A, true);
        B3 = Lift(building, f, B, true);
        shared = SharedSegment(building, A3, B3, face);
    }
    int slot = -1;
    // The tolerance is about one degree. An edge at any other angle returns 1 just below, before
    // sharing or members are considered.
    for (int s = 0; s < 8 && slot < 0; ++s)
        if (DirDiff(a, e + offsets[s]) <= 0.017) slot = s;
    if (slot < 0) return 1;
    Byte kind = kinds[slot];
    if (slot == 1 && E.KetaKind == cKetaIrimoya) kind = 13;
    // An edge no other face shares cannot be a ridge, hip or valley: the one opposite the eave
    // becomes 4 and a diagonal becomes a verge. This also replaces the 13 set just above, which
    // therefore survives only on a shared edge.
    if (!shared) {
        if (slot == 1) kind = 4;
        if (slot >= 4) kind = 1;
    }
    // Only the opposite and square edges can turn into wall-side lines here; eaves and diagonals
    // keep their kind. Where no member runs along the edge, a wall-side eave line of the same roof
    // body can still make it one.
    if (slot >= 1 && slot <= 3) {
        if (RoofLineAlongMember(building, A3, B3)) {
            kind = WallSideKind(A3, B3);
        } else {
            for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
                const TKetaRec k = m.Keta[i];
                if (k.RoofBodyID != E.RoofBodyID || k.SimpleInput != 0 || k.KetaKind != cKetaWall) continue;
                if (Seg_Relation(k.P1, k.P2, A, B, 0, 0, 4)) kind = WallSideKind(A3, B3);
            }
        }
    }
    return kind;
}

Byte ClassifyRoofLineWithWalls(const BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Integer KetaIndex,
                               std::vector<TPoint2D>& Outline, bool& WallFound, Double Widen) {
    WallFound = false;
    const Byte kind = ClassifyRoofLine(building, A, B, KetaIndex);
    // Hips, valleys and kinds already wall-side need no wall search; eaves, verges and both sorts
    // of ridge go on. Outline is left untouched on this path.
    if (kind >= 3 && kind != kRoofLineMonoRidge) return kind;
    const BuildingModel& m = building;
    if (KetaIndex < 1 || KetaIndex > m.Keta.Count()) return kind;
    const Byte storey = m.Keta[KetaIndex].Floor;
    bool found = false;
    TPoint2D c1{}, c2{};
    double thick = 0;
    // Eaves skip the walls and are tested only against the gable panels below.
    if (kind != kRoofLineEave)
        for (int32_t i = 1; i <= m.Walls.Count() && !found; ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo != storey) continue;
            std::array<TPoint2D, 5> ring{};
            for (size_t k = 0; k < 5; ++k) ring[k] = w.Outline[k];
            ring[4] = ring[0];
            if (StandsUnder(A, B, w.P1, w.P2, w.Thickness, ring)) found = true, c1 = w.P1, c2 = w.P2, thick = w.Thickness;
        }
    if (!found)
        for (int32_t i = 1; i <= m.RoofWalls.Count() && !found; ++i) {
            const TRoofWallRec w = m.RoofWalls[i];
            if (w.Kind != cGablePanel || w.Floor != storey) continue;
            const TSegment2D s = w.Seg1;
            if (StandsUnder(A, B, s.P1, s.P2, w.Thickness, Band(s.P1, s.P2, w.Thickness)))
                found = true, c1 = s.P1, c2 = s.P2, thick = w.Thickness;
        }
    if (!found) return kind;
    WallFound = true;
    // Widen applies to each side, hence twice: a thickness of 12000 with Widen 500 gives a band
    // 13000 wide.
    const auto band = Band(c1, c2, thick + 2 * Widen);
    Outline.assign(band.begin(), band.end());
    if (kind == kRoofLineVerge) return kRoofLineWallSloped;
    if (kind == kRoofLineRidge || kind == kRoofLineMonoRidge) return kRoofLineWallLevel;
    // An eave above a gable panel keeps its kind, although WallFound is set and Outline filled.
    return kind;
}

Byte FaceEdgeLineKind(const BuildingModel& building, Integer KetaIndex, Integer FaceIndex, int32_t PointIndex,
                      Integer& LineIndex, Double& Width) {
    LineIndex = 0;
    Width = 10500;
    const BuildingModel& m = building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return 0;
    const TRoofFaceRec& face = m.RoofFaces[FaceIndex];
    if (PointIndex < 1 || PointIndex > Corners(face)) return 0;
    // Heights are read from the face of set 1 with the same face number, whichever set the edge
    // belongs to. If there is none, both ends count as height 0.
    const Integer refIndex = face.Layer == 1 ? FaceIndex : FindRoofFace(building, 1, face.FaceNo);
    const TPoint2D a = face.Outline[size_t(PointIndex - 1)], b = face.Outline[size_t(PointIndex)];
    double za = 0, zb = 0;
    if (refIndex > 0) {
        const TRoofFaceRec& r = m.RoofFaces[refIndex];
        za = FaceHeight(r, a);
        zb = FaceHeight(r, b);
    }
    const int32_t dir = RadToDeg10(Angle(a, b));
    Byte kind = 0;
    bool matched = false;
    for (int32_t i = 1; i <= m.RoofLines.Count() && !matched; ++i) {
        const TRoofLineRec l = m.RoofLines[i];
        if (l.Floor != face.Floor) continue;
        const int32_t d = RadToDeg10(Angle(l.P1, l.P2));
        // A stored line may run against the edge, so its end heights are then compared crosswise:
        // for an edge at 900 and a line at 2700, the line's first end is checked against the
        // edge's second. Plan and height both allow 10000, that is 100 mm, and the first line that
        // fits is taken.
        const bool same = d == dir, opposite = std::abs(d - dir) == 1800;
        if (!same && !opposite) continue;
        if (!Seg_Relation(a, b, l.P1, l.P2, 10000, 0, 4)) continue;
        const double z1 = same ? za : zb, z2 = same ? zb : za;
        if (std::fabs(l.Z1 - z1) > 10000 || std::fabs(l.Z2 - z2) > 10000) continue;
        matched = true;
        kind = l.LineKind;
        LineIndex = i;
    }
    if (KetaIndex > 0) {
        std::vector<TPoint2D> outline;
        bool wall = false;
        const Byte k = ClassifyRoofLineWithWalls(building, a, b, KetaIndex, outline, wall);
        // The kind of a matching stored line wins over the computed one. The call is still needed
        // for the wall outline, from which the width is measured.
        if (!matched) kind = k;
        if ((kind == kRoofLineWallSloped || kind == kRoofLineWallLevel) && wall && outline.size() >= 4) {
            const double w = Pt_Dist(outline[0].X, outline[0].Y, outline[3].X, outline[3].Y);
            // A band of 1 mm or less leaves the default width in place.
            if (w > 100) Width = w;
        }
    }
    return kind;
}

Integer AddRoofLine(BuildingModel& building, const TPoint2D& A, const TPoint2D& B, Byte Storey, Integer FaceIndex,
                    Byte LineKind) {
    BuildingModel& m = building;
    // An invalid face throws before anything is changed, since the new line's heights depend on
    // its plane.
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) throw ERangeError("Range check error");
    const TRoofFaceRec face = m.RoofFaces[FaceIndex];
    const double z1 = FaceHeight(face, A), z2 = FaceHeight(face, B);
    auto& lines = m.RoofLines;
    Integer match = 0;
    for (int32_t i = 1; i <= lines.Count() && match == 0; ++i) {
        const TRoofLineRec l = lines[i];
        if (l.Floor != Storey) continue;
        const TPoint2D m1 = l.P1, m2 = l.P2;
        auto d3 = [](const TPoint2D& p, double z, const TPoint2D& q, double zq) {
            return Pt3_DistRound(p.X, p.Y, z, q.X, q.Y, zq);
        };
        // Ends that coincide in plan and height, in either order, mean the same line whatever its
        // kind. The kind is then overwritten after the loop, so the latest call decides it.
        const bool sameEnds = d3(A, z1, m1, l.Z1) < NearDist && d3(B, z2, m2, l.Z2) < NearDist;
        const bool crossEnds = d3(A, z1, m2, l.Z2) < NearDist && d3(B, z2, m1, l.Z1) < NearDist;
        if (sameEnds || crossEnds) {
            match = i;
            break;
        }
        if (l.LineKind != LineKind || !Seg_Relation(m1, m2, A, B, NearDist, 0, 4)) continue;
        // A line of the same kind merges only if the new ends also lie on it in height. On a line
        // rising from 0 to 50000 over 100000, an end 40000 along must be less than 10 away from
        // 20000.
        const double ha = InterpolateAlongSegment(m1.X, m1.Y, l.Z1, m2.X, m2.Y, l.Z2, A.X, A.Y);
        const double hb = InterpolateAlongSegment(m1.X, m1.Y, l.Z1, m2.X, m2.Y, l.Z2, B.X, B.Y);
        if (!(std::fabs(ha - z1) < 10 && std::fabs(hb - z2) < 10)) continue;
        match = i;
        // Ridges are reported as matched but never lengthened; the stored ends stay as they are.
        if (LineKind == kRoofLineRidge || LineKind == kRoofLineMonoRidge) break;
        TPoint2D n1 = m1, n2 = m2;
        if (!Seg_MergeCollinear(n1, n2, A, B, NearDist)) break;
        TRoofLineRec& w = lines[i];
        w.P1 = n1;
        w.P2 = n2;
        // The ends may have moved outwards, so both heights are taken again from the plane of the
        // given face.
        w.Z1 = FaceHeight(face, n1);
        w.Z2 = FaceHeight(face, n2);
    }
    if (match > 0) {
        lines[match].LineKind = LineKind;
        return match;
    }
    TRoofLineRec r{};
    r.ID = m.FixID.NewID(13);
    r.Floor = Storey;
    r.LineKind = LineKind;
    r.Z1 = z1;
    r.Z2 = z2;
    r.P1 = A;
    r.P2 = B;
    lines.ReserveNext();
    return lines.Append(r);
}

Integer ClassifyRoofVertex(const BuildingModel& building, Byte Storey, const TPoint2D& P, Byte Mode) {
    const auto& lines = building.RoofLines;
    std::array<std::vector<TSegment2D>, 4> groups;  // eave, ridge, hip, valley
    for (int32_t i = 1; i <= lines.Count(); ++i) {
        const TRoofLineRec l = lines[i];
        if (l.Floor != Storey) continue;
        int g = -1;
        switch (l.LineKind) {
            case kRoofLineEave: case kRoofLineVerge: case kRoofLineWallSloped: case kRoofLineWallLevel: g = 0; break;
            case kRoofLineRidge: g = 1; break;
            case kRoofLineHip: g = 2; break;
            case kRoofLineSlopedValley: g = 3; break;
            default: break;
        }
        if (g < 0) continue;
        const TPoint2D a = l.P1, b = l.P2;
        if (!Pt_Near(a, P) && !Pt_Near(b, P) && !Pt_OnSegment(P, a, b)) continue;
        auto& grp = groups[size_t(g)];
        // Each group holds at most ten lines, and further ones are ignored.
        if (grp.size() >= 10) continue;
        bool dup = false;
        // Overlapping lines count once; otherwise a hip stored twice would look like two hips and
        // change the code.
        for (const TSegment2D& s : grp) dup = dup || Seg_Relation(s.P1, s.P2, a, b, 100, 0.0001, 4);
        if (!dup) grp.push_back({a, b});
    }
    const size_t E = groups[0].size(), R = groups[1].size(), H = groups[2].size(), V = groups[3].size();
    // Must be tested first, because two hips without valley or edge would otherwise return 1 below
    // and the ridge would go unnoticed.
    if (Mode == 1 && H == 2 && R == 1 && V == 0 && E == 0) return 100;
    if (H + V == 0) return 0;
    if (H + V == 1) return H == 1 ? 6 : (E == 1 ? 8 : 7);
    if (H > 0 && V == 0 && E == 0) return 1;
    if (H == 2 && V == 2) return 3;
    if (H > 0 && V > 0) {
        if (H == 1 && V == 1) {
            const TSegment2D h = groups[2][0], v = groups[3][0];
            const double d = DirDiff(Angle(h.P1, h.P2), Angle(v.P1, v.P2));
            if (d <= 0.00001 || std::fabs(d - M_PI) <= 0.00001) return 5;
        }
        return 2;
    }
    if (H == 0 && V > 1 && E == 0) return 4;
    return -1;
}

Byte RoofLineKindOnStorey(const BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Byte Storey,
                          Integer Default, Double SearchMm) {
    const Integer i = FindNearestRoofLine(building, Start, End, Storey, 0, SearchMm * 100);
    if (i > 0) return building.RoofLines[i].LineKind;
    // Default -1 is handled apart because casting it to a Byte would not give 0.
    return Default == -1 ? Byte(0) : static_cast<Byte>(Default);
}

Byte RoofLineKindAt(const BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Integer KetaIndex,
                    Integer Default, Double SearchMm) {
    const auto& k = building.Keta;
    // An invalid eave line searches storey 0 rather than failing.
    const Byte storey = KetaIndex >= 1 && KetaIndex <= k.Count() ? k[KetaIndex].Floor : Byte(0);
    return RoofLineKindOnStorey(building, Start, End, storey, Default, SearchMm);
}

Double ProbeRoofHeightAt(const BuildingModel& building, Byte Storey, const TPoint2D& P, Integer& KetaIndex,
                         Double SlopeNum, Double& Height) {
    const Integer code = ClassifyRoofVertex(building, Storey, P, 0);
    // The SlopeNum passed in is compared with 8.5 as it stands, whereas slopes from eave records
    // are divided by 100 first.
    const bool steep = GreaterEqEps(SlopeNum, 8.5, cEps);
    switch (code) {
        case 1:
        case 5: {
            const BuildingModel& m = building;
            const Byte set = RoofMemberCategory(15);
            Integer keta = 0;
            for (int k = 0; k < 4; ++k) {
                // Looks for faces 26.25 mm away from the vertex in the four axis directions.
                // Height is only ever raised, to the highest face found, while the eave line used
                // for the slope is that of the last probe that hit one.
                const TPoint2D probe = Pt_Polar(P, k * M_PI / 2, 2625);
                Double h = 0;
                const Integer f = FindRoofFaceAtPoint(building, Storey, probe, set, h, 0);
                if (f == 0) continue;
                const Integer e = FindKeta(building, m.RoofFaces[f].KetaID);
                if (e == 0) continue;
                if (GreaterEps(h, Height, cEps)) Height = h;
                keta = e;
            }
            // Cleared even when an eave line was found; the other junction codes leave KetaIndex
            // and Height as the caller set them.
            KetaIndex = 0;
            if (keta == 0) return 0;
            const TKetaRec E = m.Keta[keta];
            const double n = E.SlopeNum / 100, d = E.SlopeDen / 100;
            // Along a hip at 45 degrees in plan the run is longer by the square root of 2, so the
            // rise per run shrinks by it. A slope of 4 in 10 gives t = 2.83, a sine of 0.272 and a
            // cosine of 0.962, and the result is (10500 - 1429) / 0.962, about 9427.
            const double t = n / std::sqrt(2.0);
            const double len = std::sqrt(t * t + d * d);
            if (len <= 0) return 0;
            const double sinPhi = t / len, cosPhi = d / len;
            if (cosPhi <= 0) return 0;
            return std::nearbyint((10500 - 5250 * sinPhi) / cosPhi);
        }
        case -1:
        case 2:
        case 6:
            return steep ? 3500 : 0;
        case 3:
            return steep ? 7000 : 3500;
        default:
            return 0;
    }
}

Double EaveLineBaseHeight(const BuildingModel& building, Integer KetaIndex) {
    const BuildingModel& m = building;
    if (KetaIndex < 1 || KetaIndex > m.Keta.Count()) return 0;
    const TKetaRec E = m.Keta[KetaIndex];
    double h = E.Height;
    if (E.PosType == 1) {
        Integer chosen = 0, last = 0;
        for (int32_t i = 1; i <= m.Beams.Count() && chosen == 0; ++i) {
            const TBeamRec b = m.Beams[i];
            if (!Seg_Relation(E.P1, E.P2, b.Line.P1, b.Line.P2, 100, 0, 4)) continue;
            // A beam whose top is at the eave line's absolute height ends the search. Failing
            // that, the last beam along the line on the same storey is used.
            if (EqualEps(Level(building, b.Floor) + b.Z, Level(building, E.Floor) + h, cEps)) chosen = i;
            else if (b.Floor == E.Floor) last = i;
        }
        if (chosen == 0) chosen = last;
        if (chosen > 0) {
            const TBeamRec b = m.Beams[chosen];
            const auto band = Band(b.Line.P1, b.Line.P2, b.Width);
            // Distance from the eave line to the nearer long side of the beam. With the line on
            // the centre of a beam 10500 wide, s is 5250, and a slope of 4 in 10 raises h by 52.5
            // / 10 * 4 * 100 = 2100.
            const double s = std::min(std::fabs(LineDist(E.P1, E.P2, band[0])),
                                      std::fabs(LineDist(E.P1, E.P2, band[3])));
            const double den = E.SlopeDen / 100;
            if (den > 0) h += s / 100 / den * (E.SlopeNum / 100) * 100;
        }
    }
    // Both offsets apply whatever the PosType. The second is added directly as a height, while the
    // first is a horizontal distance turned into a rise: 10000 at a slope of 400 / 1000 adds 4000.
    // A zero SlopeDen skips that step and so avoids the division.
    if (E.PosOffset[1] != 0) h += E.PosOffset[1];
    if (E.PosOffset[0] != 0 && E.SlopeDen != 0) h += E.PosOffset[0] / E.SlopeDen * E.SlopeNum;
    return h;
}
