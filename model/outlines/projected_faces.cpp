/*
 * Works out what a building shows when seen from one of four plan directions, and cuts such views
 * into storey pieces. The work is done in a frame laid on a base line: X runs along the line, Y is
 * the height and Z the depth behind it, and World turns results back into building coordinates.
 * TElevationSide picks the line, lets TElevationBuilder gather member and roof faces, and then
 * either unites them or takes away what nearer faces hide. Its Faces method clips that stored
 * result by height, as often as wanted. WindAreaFaces takes finished faces and cuts them by storey
 * and wall line.
 */
#include "model/outlines/projected_faces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/polygon_cutting.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

// Tolerance for comparing positions, heights and depths in this file; angles use AngleEps instead.
constexpr Extended kEps = 1e-4;
constexpr double kBig = 2147483647.0;
// Clip boxes reach past any along-position of a base line without axes.
constexpr double kBoxReach = 4 * kBig;
// Lengths are held in hundredths of a millimetre, so 45 * kMm is 45 mm.
constexpr double kMm = 100.0;

// Along-position and depth are worked from Shift: a base line drawn from
// the stand-ins of a model without axes lies about 2147483647 away, and at
// that distance the face combining loses its tolerance, so there the working
// frame starts next to the plan origin instead. World points are the same.
struct TBase {
    TPoint2D A, B;
    double Angle = 0;
    // Both stay 0 unless the plan origin lies at least kBig / 2 from the line in that measure.
    // Along takes them off and World puts them back, so a position from one must go through the
    // other with the same base.
    double AlongShift = 0, DepthShift = 0;
};

// The sign of t is turned so that the along-position grows from A towards B. Depth grows to the
// left of that direction. A line for which Pt_LineRelPos fails gives 0 for both.
void RelPos(const TBase& b, double x, double y, double& along, double& depth) {
    double d = 0, t = 0, u = 0;
    if (!Pt_LineRelPos(b.A.X, b.A.Y, b.B.X, b.B.Y, x, y, d, t, u)) d = t = 0;
    along = -t;
    depth = d;
}

TBase MakeBase(const TPoint2D& A, const TPoint2D& B) {
    TBase b{A, B, Pt_Angle(A.X, A.Y, B.X, B.Y)};
    double along = 0, depth = 0;
    // Measured while both shifts are still 0. Without axes, the line of direction 0 starts at
    // (-2147483647, -2147483647); the origin then has 2147483647 for both values, and taking them
    // as shifts puts the origin at (0, 0). The shifts follow from the line alone, so every base
    // made from the same two points has the same frame.
    RelPos(b, 0, 0, along, depth);
    if (std::fabs(along) >= kBig / 2) b.AlongShift = along;
    if (std::fabs(depth) >= kBig / 2) b.DepthShift = depth;
    return b;
}

void Along(const TBase& b, double x, double y, double& along, double& depth) {
    RelPos(b, x, y, along, depth);
    along -= b.AlongShift;
    depth -= b.DepthShift;
}

// Height moves from the frame's Y to the world's Z. Without depth the point is put on the vertical
// plane through the base line, whatever its Z holds.
TPoint3D World(const TBase& b, const TPoint3D& e, bool withDepth) {
    TPoint2D p = Pt_Polar(b.A, b.Angle, e.X + b.AlongShift);
    const double depth = withDepth ? e.Z + b.DepthShift : 0;
    if (depth != 0) p = Pt_Polar(p, b.Angle + cPi / 2, depth);
    return {p.X, p.Y, e.Y};
}

// The last point repeats the first and is left out of the count. A result of -1 means clockwise,
// which in the combines here marks an area to take away; faces that are to be seen run
// counter-clockwise.
int TurnSign(const TList_Point3D& f) { return PolygonTurnSign(f.Items(), f.Count() - 1); }

void MakeCCW(TList_Point3D& f) {
    if (TurnSign(f) == -1) f.Reverse();
}

// Compares exactly: a last point that differs from the first by only a rounding still gets a
// closing point after it.
void CloseRing(TList_Point3D& f) {
    if (f.Count() < 2) return;
    const TPoint3D a = f.Item(0), z = f.Item(f.Count() - 1);
    if (a.X != z.X || a.Y != z.Y || a.Z != z.Z) f.AddPoint(a.X, a.Y, a.Z, 0);
}

// Pieces of a combine end together within this: a piece no longer than
// the on-line tolerance across a sliver between two faces (members of a
// turned house meet a rounding apart) is classified on both faces' edges
// and dropped, and the pieces on either side of it must still meet.
Extended JoinTolerance() { return 10 * ZeroEps; }

// Walks backwards because Delete moves the later faces down. Used after a combine, where clockwise
// rings are no outlines of anything visible.
void DropHoles(TList_Face3D& faces) {
    for (int32_t i = faces.Count() - 1; i >= 0; --i)
        if (TurnSign(faces.Face(i)) == -1) faces.Delete(i);
}

// A clockwise box covering everything below (or above) a height.
void AddClipBox(TList_Face3D& boxes, double height, bool below) {
    // The ring goes up the left side, over the top and down the right side. Combined with
    // counter-clockwise faces, it therefore removes the part of them that lies beyond the height.
    const double lo = below ? -kBoxReach : height, hi = below ? height : kBoxReach;
    TList_Point3D f;
    f.AddPoint(-kBoxReach, lo, 0, 0);
    f.AddPoint(-kBoxReach, hi, 0, 0);
    f.AddPoint(kBoxReach, hi, 0, 0);
    f.AddPoint(kBoxReach, lo, 0, 0);
    f.AddPoint(-kBoxReach, lo, 0, 0);
    boxes.AddPoints(f, 0);
}

// Runs counter-clockwise only for a1 < a2 and h1 < h2. A member drawn against the base line gives
// a1 > a2, so callers pass the ring through Keep, which turns it.
void Rect(TList_Point3D& f, double a1, double a2, double h1, double h2, double depth) {
    f.Clear();
    f.AddPoint(a1, h1, depth, 0);
    f.AddPoint(a2, h1, depth, 0);
    f.AddPoint(a2, h2, depth, 0);
    f.AddPoint(a1, h2, depth, 0);
    f.AddPoint(a1, h1, depth, 0);
}

// The members an elevation shows, in list order.
template <class Each>
void EachElevationMember(const BuildingModel& m, Each&& E) {
    auto each = [&](int base, int32_t count) {
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec d;
            // The element id is the base number times the step plus the one-based index, so each
            // number in the calls below belongs to the table beside it.
            FillMemberInfo(m, base * kOfsBaseStep + i, d);
            E(d);
        }
    };
    // The order decides between faces that cover each other equally: KeepUncoveredFace refuses the
    // later one.
    each(0, m.Sills.Count());
    each(1, m.Sleepers.Count());
    each(2, m.Beams.Count());
    each(3, m.Rosu.Count());
    each(6, m.Columns.Count());
    each(7, m.Tuka.Count());
    each(19, m.Walls.Count());
}

// Gathers the faces of one view: fMembers holds member faces and the thickness bands of roofs,
// fRoof0 the roof faces towards the viewer, fRoof1 those on the far side. AddMembers must run
// before AddRoofs, because roof bands enter fMembers untested and a member added after them could
// drop them as covered. Collect comes last and reads all three lists.
class TElevationBuilder {
public:
    TElevationBuilder(const BuildingModel& building, const TBase& base, int32_t widthRule, double finishExtra)
        : fBuilding(building), fBase(base), fRule(widthRule), fExtra(finishExtra) {}

    void AddMembers() {
        EachElevationMember(fBuilding, [&](const TBuzaiInfoRec& d) { AddMember(d); });
    }

    void AddRoofs() {
        const BuildingModel& m = fBuilding;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec r = m.RoofFaces[i];
            if (r.Layer != 1) continue;
            const int32_t keta = FindKeta(m, r.KetaID);
            if (keta <= 0) continue;
            // A roof is seen through two faces with the same FaceNo, one of layer 1 and one of
            // layer 2; the thickness shows between them. Without the partner or the keta record
            // the roof face is left out.
            const int32_t partner = FindRoofFace(m, 2, r.FaceNo);
            if (partner <= 0) continue;
            AddRoof(i, partner, m.Keta[keta]);
        }
    }

    // Depth groups merged into the member faces, then the roof lists.
    void Collect(TList_Face3D& out) {
        TList_Face3D members, merged;
        fMembers.Faces(members);
        while (members.Count() > 0) {
            // Takes the depth of the first face left and moves every face at that depth into one
            // group. The first face equals itself, so each round removes at least one and the loop
            // ends. Faces at depths 0, 500 and 0 give two groups. Merging across depths would give
            // both faces the nearer depth and spoil the later hiding.
            const double d0 = FaceListMinDepth(members.Face(0));
            TList_Face3D group;
            for (int32_t i = members.Count() - 1; i >= 0; --i)
                if (EqualEps(FaceListMinDepth(members.Face(i)), d0, kEps)) {
                    group.AddPoints(members.Face(i), 2);
                    members.Delete(i);
                }
            MergeAtCommonDepth(group, false);
            // Clockwise rings from the merge are passed over; the rest take the member tag.
            for (int32_t i = 0; i < group.Count(); ++i)
                if (TurnSign(group.Face(i)) != -1) merged.AddPoints(group.Face(i), cElevationTagMembers);
        }
        out.Clear();
        for (int32_t i = 0; i < merged.Count(); ++i) out.AddPoints(merged.Face(i), cElevationTagMembers);
        for (int32_t i = 0; i < fRoof0.Count(); ++i) out.AddPoints(fRoof0.Face(i), cElevationTagRoof);
        for (int32_t i = 0; i < fRoof1.Count(); ++i) out.AddPoints(fRoof1.Face(i), cElevationTagRoofFar);
    }

private:
    void Keep(TList_Point3D& f) {
        // Four points are the least for a closed ring with area: a triangle and its closing point.
        if (f.Count() < 4) return;
        MakeCCW(f);
        TBox3D box;
        f.Extent(box);
        // The test may drop earlier faces that this one covers, so it has to come before Add;
        // otherwise the face would find itself covering itself.
        if (KeepUncoveredFace(box, fMembers)) fMembers.Add(f, cElevationTagMembers, box);
    }

    // Whether a plan line runs across the base line (a band at its nearer end).
    bool Across(const TPoint2D& p1, const TPoint2D& p2) const {
        double x = 0, y = 0;
        const uint8_t r = IntersectLines2D(x, y, p1.X, p1.Y, p2.X, p2.Y, fBase.A.X, fBase.A.Y, fBase.B.X, fBase.B.Y);
        return r != 255 && r != 0;
    }

    void AddMember(const TBuzaiInfoRec& d) {
        const Byte k = d.Kind;
        const bool vertical = k == kKindColumn || k == kKindTuka;
        const bool horizontal = k == kKindBeam || k == kKindWall || k == kKindMunagi || k == kKindMoya ||
                                k == kKindSill || k == kKindSleeper;
        // Member kinds outside these two groups give no face, though EachElevationMember still
        // hands them over and ElevationBaseLine counts them in the extent.
        if (!vertical && !horizontal) return;
        const double w = MemberFaceWidth(fRule, fExtra, d.W);
        double a1 = 0, z1 = 0, a2 = 0, z2 = 0;
        Along(fBase, d.P1.X, d.P1.Y, a1, z1);
        Along(fBase, d.P2.X, d.P2.Y, a2, z2);
        TList_Point3D f;
        if (vertical) {
            // A post without height has no area to show. Otherwise it is a band w wide, centred on
            // its P1, between its two top values.
            if (EqualEps(d.ZTopS, d.ZTopE, kEps)) return;
            Rect(f, a1 - w / 2, a1 + w / 2, d.ZTopS, d.ZTopE, z1);
            Keep(f);
            return;
        }
        if (k == kKindWall && d.SubType == 5) {
            AddGableWall(d, w, a1, z1, a2, z2);
            return;
        }
        double lo = d.ZBotS, hi = d.ZTopS;
        // The record's fields mean different things by kind. A wall runs from ZTopS up to ZTopE, a
        // sill or sleeper from height 0 up to ZTopS, and the others from ZBotS to ZTopS.
        if (k == kKindWall) lo = d.ZTopS, hi = d.ZTopE;
        else if (k == kKindSill || k == kKindSleeper) lo = 0, hi = d.ZTopS;
        if (EqualEps(lo, hi, kEps)) return;
        if (!Across(d.P1, d.P2)) {
            // Seen from the side, the member shows its full length at the depth of its start.
            Rect(f, a1, a2, lo, hi, z1);
        } else {
            // Seen end-on, it shows its width only, centred on the nearer end: with ends at depths
            // 300 and 4000 the band stands at the along-position of the first, at depth 300.
            const double a = z2 < z1 ? a2 : a1, z = std::min(z1, z2);
            Rect(f, a - w / 2, a + w / 2, lo, hi, z);
        }
        Keep(f);
    }

    // A gable wall takes its top from its gable framing member.
    void AddGableWall(const TBuzaiInfoRec& d, double w, double a1, double z1, double a2, double z2) {
        const BuildingModel& m = fBuilding;
        const Integer wallId = d.OfsID - OfsBaseValue(kBaseWall);
        int32_t frame = 0;
        for (int32_t i = 1; i <= m.Hagara.Count() && frame == 0; ++i) {
            const THagaraRec h = m.Hagara[i];
            // The first matching framing member wins; a gable wall without one gives no face.
            if (h.WallID == wallId && (h.FrameKind == kFrameAtamaTsunagi || h.FrameKind == kFrameUnset)) frame = i;
        }
        if (frame == 0) return;
        const THagaraRec h = m.Hagara[frame];
        const double level = m.LevelHeight(h.FloorLo);
        double t1 = level + h.Z1 + 45 * kMm, t2 = level + h.Z2 + 45 * kMm;
        // t1 has to be the top at the wall's P1. When the framing member's P2 is the end nearer to
        // that point, the member runs against the wall and its two heights change places.
        if (LessEps(Pt_Dist(h.P2.X, h.P2.Y, d.P1.X, d.P1.Y), Pt_Dist(h.P1.X, h.P1.Y, d.P1.X, d.P1.Y), kEps))
            std::swap(t1, t2);
        const double bottom = d.ZTopS;
        TList_Point3D f;
        if (!Across(d.P1, d.P2)) {
            f.AddPoint(a1, bottom, z1, 0);
            f.AddPoint(a2, bottom, z1, 0);
            f.AddPoint(a2, t2, z1, 0);
            f.AddPoint(a1, t1, z1, 0);
            f.AddPoint(a1, bottom, z1, 0);
            // Where one top meets the bottom, two corners fall together and the face becomes a
            // triangle. With its closing point that is four points, just enough for Keep.
            f.RemoveDuplicates();
        } else {
            const double a = z2 < z1 ? a2 : a1, z = std::min(z1, z2);
            // End-on, both ends stand one behind the other, so the higher top is the one seen
            // above.
            Rect(f, a - w / 2, a + w / 2, bottom, std::max(t1, t2), z);
        }
        Keep(f);
    }

    void AddRoof(int32_t faceIndex, int32_t partnerIndex, const TKetaRec& keta) {
        TList_Point3D face, partner;
        ProjectRoofFace(fBuilding, faceIndex, fBase.A, fBase.B, face);
        ProjectRoofFace(fBuilding, partnerIndex, fBase.A, fBase.B, partner);
        // Three points are the low, high, low ring that ProjectRoofFace gives for a face seen
        // edge-on. The roof then shows only its thickness: the band between this slope line and
        // the partner's.
        if (face.Count() == 3) {
            if (partner.Count() < 2) return;
            auto ascending = [](TList_Point3D& l) {
                if (LessEps(l.Item(1).Y, l.Item(0).Y, kEps)) {
                    TPoint3D* P = l.Items();
                    std::swap(P[0], P[1]);
                }
            };
            // Both slope lines must run from low to high, since the ring goes up along the partner
            // and comes back down along the face; with one reversed the ring would cross itself.
            ascending(face);
            ascending(partner);
            const TPoint3D p0 = partner.Item(0), p1 = partner.Item(1), f0 = face.Item(0), f1 = face.Item(1);
            TList_Point3D g;
            g.AddPoint(p0.X, p0.Y, p0.Z, 0);
            if (keta.KetaKind == kKetaGable) {
                double a = 0, z = 0;
                // For a gable, the lower end of the band runs level from p0 to the vertical at the
                // keta line and follows that vertical to the partner's slope. Without a crossing,
                // only the level part is added.
                Along(fBase, keta.P1.X, keta.P1.Y, a, z);
                g.AddPoint(a, p0.Y, p0.Z, 0);
                TPoint2D x;
                if (Seg_Cross({a, -kBig}, {a, kBig}, {p0.X, p0.Y}, {p1.X, p1.Y}, x) >= 0) g.AddPoint(x.X, x.Y, p0.Z, 0);
            }
            g.AddPoint(p1.X, p1.Y, p1.Z, 0);
            g.AddPoint(f1.X, f1.Y, f1.Z, 0);
            g.AddPoint(f0.X, f0.Y, f0.Z, 0);
            g.AddPoint(p0.X, p0.Y, p0.Z, 0);
            g.RemoveDuplicates();
            if (!(PolygonArea(g.Count(), g.Items()) > 0)) return;  // no thickness: nothing to see
            MakeCCW(g);
            TBox3D box;
            g.Extent(box);
            fMembers.Add(g, cElevationTagMembers, box);
            return;
        }
        const double ketaDir = Pt_Angle(keta.P1.X, keta.P1.Y, keta.P2.X, keta.P2.Y);
        // A keta line running against the base line belongs to the far side of the house. Such a
        // roof goes to fRoof1 only and gives no band among the member faces.
        const bool far = AngleEqualEps(ketaDir, fBase.Angle + cPi, AngleEps);
        TList_Face3D work;
        if (face.Count() == partner.Count()) {
            TList_Point3D outline;
            const int32_t n = face.Count();
            // Walks the face edge by edge and steps out to the partner's matching edge wherever
            // that edge lies outside the face. The result is the outline of face and thickness
            // together. It relies on both rings listing their corners in the same order, hence the
            // test for equal counts.
            for (int32_t i = 0; i + 1 < n; ++i) {
                const TPoint3D a = face.Item(i), b = face.Item(i + 1);
                outline.AddPoint(a.X, a.Y, a.Z, 0);
                const TPoint3D p = partner.Item(i), q = partner.Item(i + 1);
                const bool outside = PointInPolygonXY(face.Items(), n - 1, p.X, p.Y) == 0 &&
                                     PointInPolygonXY(face.Items(), n - 1, q.X, q.Y) == 0;
                const double dp = SignedDistancePointLine(a.X, a.Y, b.X, b.Y, p.X, p.Y),
                             dq = SignedDistancePointLine(a.X, a.Y, b.X, b.Y, q.X, q.Y);
                const bool onEdge = IsZeroEps(dp) && IsZeroEps(dq);
                // A face seen nearly edge-on (a house turned a hair) has the
                // partner outside it beyond its far edge too: a step out on
                // that edge's inner side would run the outline back over the
                // thickness band and the band would be lost.
                const bool inner = dp > 0 && dq > 0 && !IsZeroEps(dp) && !IsZeroEps(dq);
                if (outside && !onEdge && !inner) {
                    outline.AddPoint(p.X, p.Y, p.Z, 0);
                    outline.AddPoint(q.X, q.Y, q.Z, 0);
                }
            }
            const TPoint3D last = face.Item(n - 1);
            outline.AddPoint(last.X, last.Y, last.Z, 0);
            work.AddPoints(outline, 0);
            if (far) {
                MergeAtCommonDepth(work, false);
                if (work.Count() > 0) fRoof1.AddPoints(work.Face(0), cElevationTagRoofFar);
                return;
            }
        } else {
            if (far) {
                fRoof1.AddPoints(face, cElevationTagRoofFar);
                fRoof1.AddPoints(partner, cElevationTagRoofFar);
                return;
            }
            // With different corner counts the edges cannot be paired, so the whole partner stands
            // in for the stepped outline.
            work.AddPoints(partner, 0);
        }
        // The face turned clockwise is taken out of the outline, which leaves just the thickness
        // band. The band joins the members, and the face itself is kept as roof below.
        TList_Point3D hole(face);
        hole.Reverse();
        work.AddPoints(hole, 0);
        MergeAtCommonDepth(work, false);
        for (int32_t i = 0; i < work.Count(); ++i) {
            TBox3D box;
            work.Face(i).Extent(box);
            fMembers.Add(work.Face(i), cElevationTagMembers, box);
        }
        fRoof0.AddPoints(face, cElevationTagRoof);
    }

    const BuildingModel& fBuilding;
    TBase fBase;
    int32_t fRule;
    double fExtra;
    TKeptFaces fMembers;
    TList_Face3D fRoof0, fRoof1;
};

// Visible parts only: each face loses what nearer faces hide.
void RemoveHidden(TList_Face3D& faces) {
    // Has to come first: it deletes roof faces and adds their pieces, and the count and index
    // lists below are taken from the result.
    ReclassifyHiddenParts(faces);
    const int32_t n = faces.Count();
    // The exchange sort by depth, played on the faces' depths and tags so
    // that no face is copied or measured again at every comparison.
    std::vector<double> depth(static_cast<size_t>(n));
    std::vector<int32_t> tag(static_cast<size_t>(n)), order(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        depth[static_cast<size_t>(i)] = FaceListMinDepth(faces.Face(i));
        tag[static_cast<size_t>(i)] = faces.Tag(i);
        order[static_cast<size_t>(i)] = i;
    }
    for (int32_t i = 0; i < n - 1; ++i)
        for (int32_t j = i + 1; j < n; ++j) {
            const size_t a = static_cast<size_t>(order[static_cast<size_t>(i)]),
                         b = static_cast<size_t>(order[static_cast<size_t>(j)]);
            const double di = depth[a], dj = depth[b];
            // Nearer faces go first and, at equal depth, the lower tag. Equality within a
            // tolerance does not carry over: 0 equals 0.00006 and that equals 0.00012, yet 0 comes
            // before 0.00012. A library sort requires an order without such gaps, so this loop
            // must not simply be replaced by one.
            const bool later = LessEps(dj, di, kEps) || (EqualEps(dj, di, kEps) && tag[b] < tag[a]);
            if (later) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
        }
    {
        // Copied before any is written back, since a face assigned early may still be needed at a
        // later position.
        std::vector<TList_Point3D> copies;
        copies.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) copies.emplace_back(faces.Face(i));
        for (int32_t i = 0; i < n; ++i) {
            const size_t from = static_cast<size_t>(order[static_cast<size_t>(i)]);
            faces.Face(i).Assign(copies[from]);
            faces.SetTag(i, tag[from]);
        }
    }
    // Each step below changes only its own face and adds at the end, so the
    // depths and plan boxes of the faces before it stay as sorted.
    struct TPlanBox {
        // Extent in the view plane: X along the base line, Y the height.
        double X0, Y0, X1, Y1;
    };
    std::vector<double> sortedDepth(static_cast<size_t>(n));
    std::vector<TPlanBox> boxes(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const TList_Point3D& f = faces.Face(i);
        sortedDepth[static_cast<size_t>(i)] = depth[static_cast<size_t>(order[static_cast<size_t>(i)])];
        // Every comparison with not-a-number is false, so a face without points, or with a later
        // point that is not finite, is never skipped as apart and goes to the full overlap test.
        const double none = std::numeric_limits<double>::quiet_NaN();
        TPlanBox b{none, none, none, none};
        if (f.Count() > 0) b = {f.Item(0).X, f.Item(0).Y, f.Item(0).X, f.Item(0).Y};
        for (int32_t k = 1; k < f.Count(); ++k) {
            const TPoint3D p = f.Item(k);
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
                b = {none, none, none, none};
                break;
            }
            b.X0 = std::min(b.X0, p.X), b.Y0 = std::min(b.Y0, p.Y);
            b.X1 = std::max(b.X1, p.X), b.Y1 = std::max(b.Y1, p.Y);
        }
        boxes[static_cast<size_t>(i)] = b;
    }
    // Faces whose plan boxes lie well apart cannot overlap; far more than
    // any tolerance of the overlap test. Not a number is never apart.
    constexpr double cApart = 1;
    const auto apart = [](const TPlanBox& a, const TPlanBox& b) {
        return a.X1 + cApart < b.X0 || b.X1 + cApart < a.X0 || a.Y1 + cApart < b.Y0 || b.Y1 + cApart < a.Y0;
    };
    // Goes from the farthest face to the nearest, so that each is cut by nearer faces still whole.
    // Pieces added at the end lie past i and are not visited again, and a deletion at i moves only
    // faces already done.
    for (int32_t i = faces.Count() - 1; i >= 1; --i) {
        const TList_Point3D me(faces.Face(i));
        const double dm = sortedDepth[static_cast<size_t>(i)];
        const TPlanBox& bm = boxes[static_cast<size_t>(i)];
        const int32_t tm = faces.Tag(i);
        TList_Face3D nearer;
        for (int32_t j = 0; j < i; ++j) {
            const double dj = sortedDepth[static_cast<size_t>(j)];
            // The sort alone does not settle this: two faces with equal depth and equal tag stand
            // side by side in the order, but neither hides the other.
            const bool closer = LessEps(dj, dm, kEps) || (EqualEps(dj, dm, kEps) && faces.Tag(j) < tm);
            if (closer && !apart(boxes[static_cast<size_t>(j)], bm) && PolygonsOverlap(faces.Face(j), me, false))
                nearer.AddPoints(faces.Face(j), 0);
        }
        if (nearer.Count() == 0) continue;
        // United first, so that overlapping nearer faces are not taken away from the same spot
        // twice.
        MergeAtCommonDepth(nearer, false);
        TList_Face3D work;
        work.AddPoints(me, 0);
        for (int32_t k = 0; k < nearer.Count(); ++k) {
            TList_Point3D h(nearer.Face(k));
            h.Reverse();
            work.AddPoints(h, 0);
        }
        MergeAtCommonDepth(work, false);
        DropHoles(work);
        if (work.Count() == 0) {
            faces.Delete(i);
            continue;
        }
        // The first visible piece takes the old place, and further pieces keep the tag of the face
        // they came from.
        faces.Face(i).Assign(work.Face(0));
        for (int32_t k = 1; k < work.Count(); ++k) faces.AddPoints(work.Face(k), tm);
    }
}

// Cuts the pieces at the elevation's vertical line x = A. Only the pieces
// whose extent the line crosses are cut, each by itself, and its parts take
// its place: a cut of all the pieces at once rebuilds every piece, so a
// facade cut by every wall line took time with the square of the lines.
void CutPiecesAt(TList_Face3D& Work, double A) {
    std::vector<bool> crossed(static_cast<size_t>(Work.Count()), false);
    bool any = false;
    for (int32_t i = 0; i < Work.Count(); ++i) {
        const TList_Point3D& f = Work.Face(i);
        // A piece without points keeps lo at infinity and counts as not crossed. So does one that
        // only touches the line: a piece from 0 to 500 is left whole by a cut at 500.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (int32_t k = 0; k < f.Count(); ++k) lo = std::min<double>(lo, f.Item(k).X), hi = std::max<double>(hi, f.Item(k).X);
        // Not finite: cut as before, with the rest.
        crossed[static_cast<size_t>(i)] = !(lo >= A || hi <= A);
        any = any || crossed[static_cast<size_t>(i)];
    }
    // Leaves the list untouched when the line misses every piece, which saves the rebuild.
    if (!any) return;
    TList_Face3D out, one;
    for (int32_t i = 0; i < Work.Count(); ++i) {
        if (!crossed[static_cast<size_t>(i)]) {
            out.AddPoints(Work.Face(i), Work.Tag(i));
            continue;
        }
        one.Clear();
        one.AddPoints(Work.Face(i), Work.Tag(i));
        CutFacesByLine(one, {A, -kBoxReach, 0}, {A, kBoxReach, 0}, 0, 0, one);
        for (int32_t j = 0; j < one.Count(); ++j) out.AddPoints(one.Face(j), one.Tag(j));
    }
    Work.Assign(out);
}

}  // namespace

// For a member 10500 wide and a finish of 1500, rule 1 gives 3000, rule 2 gives 13500 and other
// rules give 10500.
double MemberFaceWidth(int32_t WidthRule, double FinishExtra, double MemberWidth) {
    if (WidthRule == 1) return 2 * FinishExtra;
    if (WidthRule == 2) return MemberWidth + 2 * FinishExtra;
    return MemberWidth;
}

// A face's index is the same in fAll, fBoxes and fKept and never changes, as dropped faces are
// only marked. A face that fAll refuses must therefore leave the other lists alone. New faces wait
// in fRecent; when it reaches 32, they become a level with a grid of its own.
void TKeptFaces::Add(const TList_Point3D& Face, int32_t Tag, const TBox3D& Box) {
    if (fAll.AddPoints(Face, Tag) < 0) return;
    const int32_t face = static_cast<int32_t>(fBoxes.size());
    fBoxes.push_back(Box);
    fKept.push_back(true);
    ++fCount;
    fRecent.push_back(face);
    // A few faces are cheaper to read one by one than through a grid.
    constexpr size_t cRecent = 32;
    if (fRecent.size() < cRecent) return;
    TLevel& level = fLevels.emplace_back();
    // The lowest index in the level. It stays even after that face is dropped, because LevelOf
    // searches by it.
    level.First = fRecent.front();
    level.Items.swap(fRecent);
    Build(level);
    Settle();
}

void TKeptFaces::Faces(TList_Face3D& Faces) const {
    Faces.Clear();
    for (int32_t i = 0; i < fAll.Count(); ++i)
        if (fKept[static_cast<size_t>(i)]) Faces.AddPoints(fAll.Face(i), fAll.Tag(i));
}

// Throws out dropped faces and fills the grid anew. The grid answers with positions in Items, so
// boxes must be added in the order of Items, and Items must not change without another Build.
void TKeptFaces::Build(TLevel& Level) {
    std::erase_if(Level.Items, [&](int32_t i) { return !fKept[static_cast<size_t>(i)]; });
    Level.Live = static_cast<int32_t>(Level.Items.size());
    Level.Grid.Clear();
    Level.Grid.Reserve(Level.Live);
    for (const int32_t i : Level.Items) {
        const TBox3D& b = fBoxes[static_cast<size_t>(i)];
        Level.Grid.Add({b.Min.X, b.Min.Y}, {b.Max.X, b.Max.Y});
    }
    Level.Grid.Build();
}

// Joins neighbouring levels until each has more than twice the live faces of the next, which keeps
// their number small. With nothing dropped, levels of 32 and 32 become 64, and another 32 makes
// 96; the next 32 stays apart, since 96 is more than 64.
void TKeptFaces::Settle() {
    for (size_t k = fLevels.size(); k > 1;) {
        TLevel &earlier = fLevels[k - 2], &later = fLevels[k - 1];
        if (earlier.Live > 2 * later.Live) {
            --k;
            continue;
        }
        // Only neighbours are joined, later after earlier, so indices stay ascending and First of
        // the earlier level still holds.
        earlier.Items.insert(earlier.Items.end(), later.Items.begin(), later.Items.end());
        Build(earlier);
        fLevels.erase(fLevels.begin() + static_cast<std::ptrdiff_t>(k - 1));
        // Starts again from the end, as the grown level may now be out of proportion to its
        // neighbours on either side.
        k = fLevels.size();
    }
}

// Finds the last level whose First is not above Face. Valid only for a face already in a level:
// the first level starts at index 0, so the subtraction cannot go below zero.
size_t TKeptFaces::LevelOf(int32_t Face) const {
    const auto after = std::upper_bound(fLevels.begin(), fLevels.end(), Face,
                                        [](int32_t f, const TLevel& l) { return f < l.First; });
    return static_cast<size_t>(after - fLevels.begin()) - 1;
}

void TKeptFaces::Drop(int32_t Face) {
    fKept[static_cast<size_t>(Face)] = false;
    --fCount;
    // Faces still in fRecent need only the mark, as they are read one by one.
    if (!fRecent.empty() && Face >= fRecent.front()) return;
    TLevel& level = fLevels[LevelOf(Face)];
    --level.Live;
    // Rebuilds when less than half the items are live: a level of 32 waits until 15 are left. Each
    // face may be dropped once only, or Live would no longer match the marks.
    if (2 * level.Live < static_cast<int32_t>(level.Items.size())) {
        Build(level);
        Settle();
    }
}

// Gives candidates only, kept faces whose boxes may lie close by; the caller still has to make the
// exact test. Faces waiting in fRecent are all handed over without looking at their position.
void TKeptFaces::Near(const TBox3D& Box, std::vector<int32_t>& Out) {
    // Covering and lying within both hold within the tolerance only, so the
    // look-up reaches well past it; a box that is no number reads them all.
    constexpr double cReach = 1;
    const TPoint2D lo{Box.Min.X - cReach, Box.Min.Y - cReach}, hi{Box.Max.X + cReach, Box.Max.Y + cReach};
    Out.clear();
    for (const int32_t face : fRecent)
        if (fKept[static_cast<size_t>(face)]) Out.push_back(face);
    for (const TLevel& level : fLevels) {
        level.Grid.Query(lo, hi, fHits);
        for (const int32_t k : fHits) {
            const int32_t face = level.Items[static_cast<size_t>(k)];
            if (fKept[static_cast<size_t>(face)]) Out.push_back(face);
        }
    }
}

// Compares extents, not outlines. A face is refused when a kept one spans it in both directions
// and is no farther away. Otherwise the kept faces that it spans in the same way are dropped. It
// does not add the face; the caller does that on true.
bool KeepUncoveredFace(const TBox3D& Box, TKeptFaces& Faces) {
    const TBox3D n = Box;
    std::vector<int32_t>& near = Faces.fFound;
    Faces.Near(n, near);
    for (const int32_t i : near) {
        const TBox3D& b = Faces.fBoxes[static_cast<size_t>(i)];
        const bool covers = LessEqEps(b.Min.X, n.Min.X, kEps) && LessEqEps(n.Max.X, b.Max.X, kEps) &&
                            LessEqEps(b.Min.Y, n.Min.Y, kEps) && LessEqEps(n.Max.Y, b.Max.Y, kEps) &&
                            LessEqEps(b.Min.Z, n.Min.Z, kEps);
        if (covers) return false;
    }
    // A second pass, begun only once nothing covers the new face, so that a refused face drops
    // nothing. Drop may rebuild levels during the loop, but it leaves the list of found indices
    // alone.
    for (const int32_t i : near) {
        const TBox3D& b = Faces.fBoxes[static_cast<size_t>(i)];
        const bool inside = LessEqEps(n.Min.X, b.Min.X, kEps) && LessEqEps(b.Max.X, n.Max.X, kEps) &&
                            LessEqEps(n.Min.Y, b.Min.Y, kEps) && LessEqEps(b.Max.Y, n.Max.Y, kEps) &&
                            LessEqEps(n.Min.Z, b.Min.Z, kEps);
        if (inside) Faces.Drop(i);
    }
    return true;
}

double FaceListMinDepth(const TList_Point3D& Face) {
    // A face without points counts as farthest away.
    double d = kBig;
    for (int32_t i = 0; i < Face.Count(); ++i) {
        const double z = Face.Item(i).Z;
        if (z < d) d = z;
    }
    return d;
}

void MergeAtCommonDepth(TList_Face3D& Faces, bool Intersect) {
    double depth = kBig;
    for (int32_t i = 0; i < Faces.Count(); ++i)
        if (TurnSign(Faces.Face(i)) != -1) depth = std::min(depth, FaceListMinDepth(Faces.Face(i)));
    Faces.Combine(Intersect);
    for (int32_t i = 0; i < Faces.Count(); ++i) {
        TList_Point3D& f = Faces.Face(i);
        for (int32_t k = 0; k < f.Count(); ++k) {
            TPoint3D p = f.Item(k);
            p.Z = depth;
            f.SetItem(k, p);
        }
    }
}

// Cuts each near roof face into strips at the vertical edges of the united members and decides
// strip by strip. Strips with a member just above them take the member tag, the others stay roof.
// Member faces are only read, and other tags are left as they are.
void ReclassifyHiddenParts(TList_Face3D& Faces) {
    TList_Face3D roofs, members;
    for (int32_t i = Faces.Count() - 1; i >= 0; --i) {
        if (Faces.Tag(i) == cElevationTagRoof) {
            roofs.AddPoints(Faces.Face(i), cElevationTagRoof);
            Faces.Delete(i);
        } else if (Faces.Tag(i) == cElevationTagMembers) {
            members.AddPoints(Faces.Face(i), cElevationTagMembers);
        }
    }
    if (roofs.Count() == 0) return;
    members.Combine(false);
    for (int32_t r = 0; r < roofs.Count(); ++r) {
        TList_Face3D pieces;
        pieces.AddPoints(roofs.Face(r), 0);
        TBox3D rb;
        roofs.Face(r).Extent(rb);
        std::vector<double> cuts;
        for (int32_t m = 0; m < members.Count(); ++m) {
            const TList_Point3D& f = members.Face(m);
            for (int32_t k = 0; k + 1 < f.Count(); ++k) {
                const TPoint3D a = f.Item(k), b = f.Item(k + 1);
                if (!EqualEps(a.X, b.X, kEps)) continue;
                // Only edges within the roof's own extent matter, and each position is taken once,
                // since several members may share it.
                if (!LessEqEps(rb.Min.X, a.X, kEps) || !LessEqEps(a.X, rb.Max.X, kEps)) continue;
                bool seen = false;
                for (double c : cuts) seen |= EqualEps(c, a.X, kEps);
                if (!seen) cuts.push_back(a.X);
            }
        }
        for (double c : cuts) CutFacesByLine(pieces, {c, -kBoxReach, 0}, {c, kBoxReach, 0}, 0, 0, pieces);
        for (int32_t p = 0; p < pieces.Count(); ++p) {
            TBox3D pb;
            pieces.Face(p).Extent(pb);
            // The test point lies 10 mm above the middle of the strip's top. A roof from 0 to 9000
            // cut at 3000 and 6000 is tested at 1500, 4500 and 7500.
            const double tx = (pb.Min.X + pb.Max.X) / 2, ty = pb.Max.Y + 10 * kMm;
            bool hidden = false;
            for (int32_t m = 0; m < members.Count() && !hidden; ++m) {
                const TList_Point3D& f = members.Face(m);
                hidden = PointInPolygonXY(f.Items(), f.Count() - 1, tx, ty) != 0;
            }
            Faces.AddPoints(pieces.Face(p), hidden ? cElevationTagMembers : cElevationTagRoof);
        }
    }
}

void ProjectRoofFace(const BuildingModel& Building, int32_t Face, const TPoint2D& A, const TPoint2D& B,
                     TList_Point3D& Out) {
    Out.Clear();
    const BuildingModel& m = Building;
    const TRoofFaceRec r = m.RoofFaces[Face];
    const TBase base = MakeBase(A, B);
    const double level = m.LevelHeight(r.Floor);
    const int32_t count = r.PointCount;
    // The loop reads points 0 to n, so a count of 4 gives five points. The limit keeps index n
    // within the array, and a count of 0 gives an empty ring.
    const int32_t n = std::clamp<int32_t>(count, 0, static_cast<int32_t>(r.Outline.size()) - 1);
    for (int32_t i = 0; i <= n && n > 0; ++i) {
        const TPoint2D p = r.Outline[static_cast<size_t>(i)];
        double a = 0, d = 0;
        Along(base, p.X, p.Y, a, d);
        // The plane is evaluated at millimetre coordinates, hence the division; the level of the
        // roof's floor is added afterwards.
        const double h = PlaneHeightAt(p.X / kMm, p.Y / kMm, r.PlaneA, r.PlaneB, r.PlaneC, r.PlaneD) + level;
        Out.AddPoint(a, h, d, 0);
    }
    CloseRing(Out);
    // All at the nearest depth before simplifying: the face is judged in
    // the view plane, where points one behind the other are one point.
    const double nearest = FaceListMinDepth(Out);
    for (int32_t i = 0; i < Out.Count(); ++i) {
        TPoint3D p = Out.Item(i);
        p.Z = nearest;
        Out.SetItem(i, p);
    }
    MakeCCW(Out);
    // Kept from before the simplification, which may remove the very points that mark the low and
    // high ends of an edge-on face.
    const TList_Point3D raw(Out);
    Out.RemoveCollinear();
    // Seen edge-on: every edge runs along the first one. A ring that the
    // simplification collapsed altogether is edge-on too.
    bool edgeOn = Out.Count() < 4;
    if (!edgeOn) {
        const double dir = PointDirection(Out.Item(0), Out.Item(1));
        edgeOn = true;
        for (int32_t i = 1; i + 1 < Out.Count() && edgeOn; ++i) {
            // Edges running back along the first one count as parallel too, so both the same and
            // the opposite direction are accepted.
            const double di = PointDirection(Out.Item(i), Out.Item(i + 1));
            edgeOn = AngleEqualEps(di - dir, 0, AngleEps) || AngleEqualEps(di - dir, cPi, AngleEps);
        }
    }
    if (edgeOn && raw.Count() >= 2) {
        int32_t lo = 0, hi = 0;
        for (int32_t i = 1; i < raw.Count(); ++i) {
            if (raw.Item(i).Y < raw.Item(lo).Y) lo = i;
            if (raw.Item(i).Y > raw.Item(hi).Y) hi = i;
        }
        const TPoint3D l = raw.Item(lo), h = raw.Item(hi);
        // An edge-on face becomes low, high, low. AddRoof recognises it by these three points.
        Out.Clear();
        Out.AddPoint(l.X, l.Y, l.Z, 0);
        Out.AddPoint(h.X, h.Y, h.Z, 0);
        Out.AddPoint(l.X, l.Y, l.Z, 0);
    }
}

// Each line runs so that the house lies on its left, where depth is positive, and smaller depths
// are therefore nearer to the viewer. Direction 0 looks from the low Y side, 1 from the high X
// side, 2 from the high Y side and 3 from the low X side.
bool ElevationBaseLine(const BuildingModel& Building, Byte Direction, TSegment2D& Line) {
    if (Direction > 3) return false;
    const BuildingModel& m = Building;
    auto range = [&](const TRecordTable<TAxisPosRec>& t, double& lo, double& hi) {
        lo = kBig, hi = -kBig;
        bool any = false;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const TAxisPosRec a = t[i];
            if (a.Status == 1) continue;
            const double c = a.Coord;
            lo = std::min(lo, c), hi = std::max(hi, c);
            any = true;
        }
        if (any) {
            lo -= m.Info.Module;
            hi += m.Info.Module;
        } else {
            lo = -kBig, hi = kBig;
        }
    };
    double x0, x1, y0, y1;
    range(m.AxisPosX, x0, x1);
    range(m.AxisPosY, y0, y1);
    // A house standing off its grid keeps the line a module outside itself:
    // which members run across the view is judged on this line's extent, so
    // a line short of the house would show another house. A house within
    // its grid's line keeps that line.
    double px0 = kBig, px1 = -kBig, py0 = kBig, py1 = -kBig;
    EachElevationMember(m, [&](const TBuzaiInfoRec& d) {
        for (const TPoint2D& p : {d.P1, d.P2}) {
            px0 = std::min(px0, p.X), px1 = std::max(px1, p.X);
            py0 = std::min(py0, p.Y), py1 = std::max(py1, p.Y);
        }
    });
    // False when no member was visited. With a module of 91000 and the first axis at 0, x0 is
    // -91000: a house starting at -50000 keeps it, one starting at -100000 moves it to -191000.
    if (px0 <= px1) {
        if (px0 < x0) x0 = px0 - m.Info.Module;
        if (px1 > x1) x1 = px1 + m.Info.Module;
        if (py0 < y0) y0 = py0 - m.Info.Module;
        if (py1 > y1) y1 = py1 + m.Info.Module;
    }
    switch (Direction) {
        case 0: Line = {{x0, y0}, {x1, y0}}; break;
        case 1: Line = {{x1, y0}, {x1, y1}}; break;
        case 2: Line = {{x1, y1}, {x0, y1}}; break;
        default: Line = {{x0, y1}, {x0, y0}}; break;
    }
    return true;
}

// Does the costly work once and keeps the result in frame coordinates, so Faces can be called
// repeatedly with different height limits. Mode 1 unites everything collected without regard to
// depth; other modes leave the visible parts only. A direction above 3 leaves the object invalid.
TElevationSide::TElevationSide(const BuildingModel& Building, int32_t WidthRule, Byte Mode, Byte Direction,
                               double FinishExtra) {
    fValid = ElevationBaseLine(Building, Direction, fLine);
    if (!fValid) return;
    TElevationBuilder b(Building, MakeBase(fLine.P1, fLine.P2), WidthRule, FinishExtra);
    b.AddMembers();
    b.AddRoofs();
    b.Collect(fVisible);
    if (Mode == 1) fVisible.Combine(false);
    else RemoveHidden(fVisible);
}

TElevationSide::~TElevationSide() = default;

void TElevationSide::Faces(TList_Face3D* Faces, double Lowest, double Highest) const {
    // On an invalid side the caller's list is not even cleared.
    if (!Faces || !fValid) return;
    // Same line as in the constructor and so the same shifts, which World needs to lead the stored
    // positions back.
    const TBase base = MakeBase(fLine.P1, fLine.P2);
    Faces->Clear();
    TList_Face3D boxes;
    if (Lowest != cNoLowerLimit) AddClipBox(boxes, Lowest, true);
    if (Highest != cNoUpperLimit) AddClipBox(boxes, Highest, false);
    const TList_Face3D& all = fVisible;
    // Each tag is clipped by itself. Combined together, faces of different tags would unite and
    // lose the distinction. The output is thus ordered by tag.
    for (int32_t tag = 0; tag <= 2; ++tag) {
        TList_Face3D group;
        for (int32_t i = 0; i < all.Count(); ++i)
            if (all.Tag(i) == tag) group.AddPoints(all.Face(i), tag);
        if (group.Count() == 0) continue;
        for (int32_t i = 0; i < boxes.Count(); ++i) group.AddPoints(boxes.Face(i), tag);
        group.Combine(false, JoinTolerance());
        DropHoles(group);
        for (int32_t i = 0; i < group.Count(); ++i) {
            const TList_Point3D& f = group.Face(i);
            TList_Point3D w;
            for (int32_t k = 0; k < f.Count(); ++k) {
                const TPoint3D p = World(base, f.Item(k), true);
                w.AddPoint(p.X, p.Y, p.Z, f.Tag(k));
            }
            Faces->AddPoints(w, tag);
        }
    }
}

void ElevationFaces(const BuildingModel& Building, int32_t WidthRule, Byte Mode, Byte Direction, double FinishExtra,
                    TList_Face3D* Faces, double Lowest, double Highest) {
    if (!Faces) return;
    // Builds the whole view for a single call; for several height ranges of one view, keep a
    // TElevationSide instead.
    TElevationSide(Building, WidthRule, Mode, Direction, FinishExtra).Faces(Faces, Lowest, Highest);
}

// Lays every face on the vertical plane of the base line, cuts out each storey's band and splits
// it at that storey's wall lines. Each piece keeps its storey and the tag of its face. Faces are
// handled one at a time, so pieces of different faces are never united.
void WindAreaFaces(const BuildingModel& Building, const double BaseLine[4], const TList_Face3D& Faces,
                   const std::vector<TWallLineList>& Lines, TWindAreaPieceList* Pieces) {
    if (!Pieces) return;
    Pieces->clear();
    const TBase base = MakeBase({BaseLine[0], BaseLine[1]}, {BaseLine[2], BaseLine[3]});
    const bool constantX = EqualEps(BaseLine[0], BaseLine[2], kEps);
    for (int s = 1; s <= Building.Info.FloorCount; ++s) {
        TList_Face3D boxes;
        // The line 1,350 mm above the floor (FL), as the storey facades take it.
        AddClipBox(boxes, Building.FloorLevels[static_cast<size_t>(s)] + 1350 * kMm, true);
        if (s < Building.Info.FloorCount)
            AddClipBox(boxes, Building.FloorLevels[static_cast<size_t>(s + 1)] + 1350 * kMm, false);
        for (int32_t fi = 0; fi < Faces.Count(); ++fi) {
            const TList_Point3D& f = Faces.Face(fi);
            TList_Face3D work;
            TList_Point3D e;
            for (int32_t k = 0; k < f.Count(); ++k) {
                const TPoint3D p = f.Item(k);
                double a = 0, d = 0;
                Along(base, p.X, p.Y, a, d);
                // The height moves from the world's Z to the frame's Y. Depth is set to 0, as only
                // the area in the view plane counts.
                e.AddPoint(a, p.Z, 0, 0);
            }
            work.AddPoints(e, 0);
            for (int32_t i = 0; i < boxes.Count(); ++i) work.AddPoints(boxes.Face(i), 0);
            work.Combine(false, JoinTolerance());
            DropHoles(work);
            if (work.Count() == 0) continue;
            // Lines is indexed by storey number, so entry 0 is not read, and a storey past its end
            // stays uncut.
            if (static_cast<size_t>(s) < Lines.size()) {
                for (const TWallLine& l : Lines[static_cast<size_t>(s)]) {
                    double a = 0, d = 0;
                    // On a base line of constant X the along-position depends on Y alone, so 0
                    // serves for X; for a base line along X it is the other way round.
                    if (constantX) Along(base, 0, l.Y1, a, d);
                    else Along(base, l.X1, 0, a, d);
                    CutPiecesAt(work, a);
                }
            }
            for (int32_t i = 0; i < work.Count(); ++i) {
                TWindAreaPiece piece;
                piece.Storey = static_cast<Byte>(s);
                piece.FaceTag = Faces.Tag(fi);
                const TList_Point3D& w = work.Face(i);
                for (int32_t k = 0; k < w.Count(); ++k) {
                    // Without depth, so all pieces stand on the base line itself.
                    const TPoint3D p = World(base, w.Item(k), false);
                    piece.Points.AddPoint(p.X, p.Y, p.Z, 0);
                }
                Pieces->push_back(std::move(piece));
            }
        }
    }
}
