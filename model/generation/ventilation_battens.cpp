/*
 * Lays battens on the outer walls storey by storey and returns them as tagged plan lines with
 * heights. BuildVentilationBattens drives the work: StoreyOuterWallLines merges member footprints
 * into an outline, WallLineElevationFaces draws the members seen on each outline edge, and
 * parallel strips are clipped to those faces and mapped back by ElevationToPlan. Between these
 * steps a point is (distance along the line, height, offset). Ring direction carries meaning
 * throughout: counter-clockwise rings are solid faces and clockwise ones are holes.
 * GenerateTsuukiSo stores the result in the model, and RegenerateTsuukiSo also reports whether
 * older items went.
 */
#include "model/generation/ventilation_battens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"

namespace {

constexpr Double kEps = 1e-4;
// Serves both as a top without limit for the highest storey and as the mark that no gable framing
// was found.
constexpr Double kOpen = 2147483647.0;
constexpr Double kGableRise = 4500;  // 45 mm

// A level index outside 0..6 yields height 0 instead of a table lookup.
Double Level(const BuildingModel& Building, int i) { return i >= 0 && i <= 6 ? Building.LevelHeight(i) : 0; }

TBuzaiInfoRec Info(const BuildingModel& Building, Integer ofsIndex) {
    TBuzaiInfoRec d{};
    FillMemberInfo(Building, ofsIndex, d);
    return d;
}

// Rings repeat their first point at the end, so the last point is left out of the count; -1 means
// clockwise.
int TurnSign(const TList_Point3D& f) { return PolygonTurnSign(f.Items(), f.Count() - 1); }

void AddRing(TList_Face3D& faces, const std::array<TPoint2D, 5>& r) {
    TList_Point3D f;
    for (const TPoint2D& p : r) f.AddPoint(p.X, p.Y, 0, 0);
    faces.AddPoints(f, 0);
}

// A face of (u, v) points at offset z, closed and counter-clockwise.
void AddElevationFace(TList_Face3D& faces, std::vector<TPoint2D> pts, Double z) {
    if (pts.size() < 3) return;
    if (pts.front().X != pts.back().X || pts.front().Y != pts.back().Y) pts.push_back(pts.front());
    TList_Point3D f;
    for (const TPoint2D& p : pts) f.AddPoint(p.X, p.Y, z, 0);
    // Later steps read a clockwise ring as a hole, so a face that arrives clockwise is rebuilt in
    // reverse order.
    if (TurnSign(f) == -1) {
        TList_Point3D r;
        for (int32_t i = f.Count() - 1; i >= 0; --i) r.AddPoint(f.Item(i).X, f.Item(i).Y, f.Item(i).Z, 0);
        f.Assign(r);
    }
    faces.AddPoints(f, 0);
}

// Either pair of bounds may come in descending order, as happens for a member running against the
// wall line, because AddElevationFace corrects the direction.
void Rect(TList_Face3D& faces, Double u1, Double u2, Double v1, Double v2, Double z) {
    AddElevationFace(faces, {{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}}, z);
}

// Along and signed offset of a plan point against the line.
void Measure(const TPoint3D& a, const TPoint3D& b, const TPoint2D& p, Double& along, Double& side) {
    double s = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, p.X, p.Y, s, before, after)) s = before = 0;
    // The measure before the start is negative for a point beyond it, hence the sign change: -1000
    // becomes 1000 along. If no relation can be computed, both results are 0.
    along = -before;
    side = s;
}

}  // namespace

// Local.X is the distance from P1 and Local.Y an absolute height that passes straight through to
// Z. The offset from the line is not part of the input, so each result lies on the line P1-P2 in
// plan.
void ElevationToPlan(const TPoint3D& P1, const TPoint3D& P2, const TPoint2D& Local, Double& X, Double& Y, Double& Z) {
    const Double a = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
    const TPoint2D r = Pt_Rotate({Local.X, 0}, a);
    X = P1.X + r.X;
    Y = P1.Y + r.Y;
    Z = Local.Y;
}

void StoreyOuterWallLines(const BuildingModel& Building, Byte Storey, const TStringList& Members, TList_Line3D& Lines) {
    Lines.Clear();
    Double w = 0;
    TList_Face3D faces;
    for (int i = 0; i < Members.Count(); ++i) {
        // The list's object slots carry the element's OfsIndex as a number, not a pointer to an
        // object.
        const TBuzaiInfoRec d = Info(Building, static_cast<Integer>(Members.Objects(i)));
        std::array<TPoint2D, 5> r{};
        // The end floor is exclusive: a column from floor 1 to floor 3 counts in storeys 1 and 2.
        if (d.Kind == kKindColumn && d.FloorS <= Storey && Storey < d.FloorE) {
            PointMemberOutline(d.P1, r, d.W, d.H, d.Angle);
        } else if (d.Kind == kKindWall && d.FloorS == Storey && (d.SubType == 0 || d.SubType == 8)) {
            MemberOutline(d.P1, d.P2, d.W, r, 0, 0);
        } else {
            continue;
        }
        AddRing(faces, r);
        // Keeps the greatest member width, which later separates real wall edges from short end
        // faces.
        if (LessEps(w, d.W, kEps)) w = d.W;
    }
    if (faces.Count() == 0) return;
    faces.Combine(false);
    // Removes the clockwise rings, which are the inner outlines left by the first merge. The loop
    // runs downwards so that a deletion does not shift an index still to be visited. The second
    // merge is needed because a separate ring inside a removed one now lies within the outer face.
    for (int32_t f = faces.Count() - 1; f >= 0; --f)
        if (TurnSign(faces.Face(f)) == -1) faces.Delete(f);
    faces.Combine(false);
    for (int32_t f = 0; f < faces.Count(); ++f) {
        const TList_Point3D& face = faces.Face(f);
        for (int32_t k = 0; k + 1 < face.Count(); ++k) {
            const TPoint3D a = face.Item(k), b = face.Item(k + 1);
            // Edges no longer than the widest member are dropped: at width 10500, a wall's end
            // face of 10500 goes and an edge of 91000 stays.
            if (LessEps(w, Distance2D(a.X, a.Y, b.X, b.Y), kEps)) Lines.AddSegment(a.X, a.Y, 0, b.X, b.Y, 0, 0);
        }
    }
}

// Appends to Faces without clearing it. Each member becomes a flat shape in the line's elevation,
// the shapes are merged, and the result is cut to the window between Bottom and Top.
void WallLineElevationFaces(const BuildingModel& Building, const TPoint3D& P1, const TPoint3D& P2,
                            const TStringList& Members, Double Bottom, Double Top, TList_Face3D& Faces) {
    const Double len = Distance2D(P1.X, P1.Y, P2.X, P2.Y);
    TList_Face3D window;
    Rect(window, 0, len, Bottom, Top, 0);
    TList_Face3D member;
    for (int i = 0; i < Members.Count(); ++i) {
        const Integer ofsIndex = static_cast<Integer>(Members.Objects(i));
        const TBuzaiInfoRec d = Info(Building, ofsIndex);
        const Double w = d.W;
        if (d.Kind == kKindColumn || d.Kind == kKindTuka) {
            Double a = 0, s = 0;
            Measure(P1, P2, d.P1, a, s);
            // A post counts when its centre is at most its own width away from the line, and shows
            // as its width whatever its angle.
            if (LessEqEps(std::fabs(s), w, kEps)) Rect(member, a - w / 2, a + w / 2, d.ZTopS, d.ZTopE, s);
            continue;
        }
        if (d.Kind != kKindBeam && d.Kind != kKindWall && d.Kind != kKindMunagi && d.Kind != kKindMoya &&
            d.Kind != kKindSill && d.Kind != kKindSleeper) continue;
        Double a1 = 0, s1 = 0, a2 = 0, s2 = 0;
        Measure(P1, P2, d.P1, a1, s1);
        Measure(P1, P2, d.P2, a2, s2);
        double cx = 0, cy = 0;
        const uint8_t cross = IntersectLines2D(cx, cy, d.P1.X, d.P1.Y, d.P2.X, d.P2.Y, P1.X, P1.Y, P2.X, P2.Y);
        const bool gable = d.Kind == kKindWall && d.SubType == 5;
        if (!gable) {
            // Walls, like the posts above, give their lower and upper heights in ZTopS and ZTopE.
            // The other kinds use the underside and top at their start point.
            const Double v1 = d.Kind == kKindWall ? d.ZTopS : d.ZBotS;
            const Double v2 = d.Kind == kKindWall ? d.ZTopE : d.ZTopS;
            if (EqualEps(v1, v2, kEps)) continue;
            // Result 3 is drawn as a member seen end-on, one width wide around its first point.
            // Result 255 is drawn at full length, provided the member lies within one width of the
            // line.
            if (cross == 3)
                Rect(member, a1 - w / 2, a1 + w / 2, v1, v2, std::min(s1, s2));
            else if (cross == 255 && LessEqEps(std::fabs(s1), w, kEps))
                Rect(member, a1, a2, v1, v2, s1);
            continue;
        }
        // Gable wall: its top follows the first gable framing member.
        const Integer wallIndex = ofsIndex - OfsBaseOf(ofsIndex) * kOfsBaseStep;
        const TWallRec wall = Building.Walls[wallIndex];
        Double hs = kOpen, he = kOpen;
        for (Integer k = 1; k <= Building.Hagara.Count(); ++k) {
            const THagaraRec h = Building.Hagara[k];
            if (h.WallID != wall.ID || (h.FrameKind != kFrameAtamaTsunagi && h.FrameKind != kFrameUnset)) continue;
            hs = kGableRise + Level(Building, h.FloorLo) + h.Z1;
            he = kGableRise + Level(Building, h.FloorLo) + h.Z2;
            // Makes hs the height at the wall's own P1. The framing member may run the other way,
            // since WallFramingHelper stores the lower end first.
            if (LessEps(Distance2D(h.P2.X, h.P2.Y, wall.P1.X, wall.P1.Y),
                        Distance2D(h.P1.X, h.P1.Y, wall.P1.X, wall.P1.Y), kEps))
                std::swap(hs, he);
            break;
        }
        const Double b = d.ZTopS;
        if (cross == 3) {
            Rect(member, a1 - w / 2, a1 + w / 2, b, std::max(hs, he), std::min(s1, s2));
        } else if (cross == 255 && LessEqEps(std::fabs(s1), w, kEps) && hs != kOpen) {
            // When one top corner falls on the wall's base, the four-point shape would repeat a
            // point there, so a triangle is added instead.
            if (EqualEps(b, hs, kEps) && !EqualEps(hs, he, kEps))
                AddElevationFace(member, {{a1, hs}, {a2, hs}, {a2, he}}, s1);
            else if (EqualEps(b, he, kEps) && !EqualEps(hs, he, kEps))
                AddElevationFace(member, {{a2, he}, {a1, he}, {a1, hs}}, s1);
            else
                AddElevationFace(member, {{a1, b}, {a2, b}, {a2, he}, {a1, hs}}, s1);
        }
    }
    if (member.Count() == 0) return;
    member.Combine(false);
    for (int32_t f = 0; f < member.Count(); ++f) {
        // Each solid face is cut to the window together with all the holes, so openings in the
        // merged shape stay open in the result.
        if (TurnSign(member.Face(f)) == -1) continue;
        TList_Face3D part;
        part.AddPoints(member.Face(f), member.Tag(f));
        part.AddPoints(window.Face(0), 0);
        for (int32_t h = 0; h < member.Count(); ++h)
            if (TurnSign(member.Face(h)) == -1) part.AddPoints(member.Face(h), member.Tag(h));
        part.Combine(true);
        for (int32_t k = 0; k < part.Count(); ++k) Faces.AddPoints(part.Face(k), part.Tag(k));
    }
}

bool BuildVentilationBattens(const BuildingModel& Building, bool Horizontal, Integer Interval, TList_Line3D* Lines,
                             Double Pitch) {
    if (Lines == nullptr) return false;
    // Cleared before the remaining checks, so a false result with a valid pointer leaves the list
    // empty.
    Lines->Clear();
    TStringList members;
    ListElementsOfKindsByMark(
        Building,
        TElementKindSet{kKindColumn, kKindBeam, kKindWall, kKindTuka, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
        &members, 0);
    // A pitch that would lay more battens across a face than this is no plan's.
    constexpr Double kMaxBattens = 10000;
    // Pitch divides the face extents below, so zero and negative values have to stop here.
    if (members.Count() == 0 || Pitch <= 0) return false;
    const int n = std::clamp<int>(Building.Info.FloorCount, 1, cMaxFloorCount);
    for (int s = 1; s <= n; ++s) {
        // The first storey starts at height 0 and the last has no upper limit, which takes in
        // members above the last storey's own level.
        const Double bottom = s == 1 ? 0 : Level(Building, s);
        const Double top = s == n ? kOpen : Level(Building, s + 1);
        TList_Line3D wallLines;
        StoreyOuterWallLines(Building, static_cast<Byte>(s), members, wallLines);
        for (int32_t li = 0; li < wallLines.Count(); ++li) {
            const TLine3D wl = wallLines.Item(li);
            TList_Face3D faces;
            WallLineElevationFaces(Building, wl.P1, wl.P2, members, bottom, top, faces);
            if (faces.Count() == 0) continue;
            auto toPlan = [&](const TPoint3D& e) {
                TPoint3D p;
                ElevationToPlan(wl.P1, wl.P2, {e.X, e.Y}, p.X, p.Y, p.Z);
                return p;
            };
            TBox3D box;
            Box3DInit(box);
            for (int32_t f = 0; f < faces.Count(); ++f) {
                const TList_Point3D& face = faces.Face(f);
                Box3DExtend(box, face.Items(), face.Count());
                if (TurnSign(face) == -1) continue;
                for (int32_t k = 0; k + 1 < face.Count(); ++k) {
                    const TPoint3D a = face.Item(k), b = face.Item(k + 1);
                    // An edge with the same distance along the line at both ends is vertical;
                    // these are added from solid faces only.
                    if (EqualEps(a.X, b.X, kEps)) Lines->AddSegment(toPlan(a), toPlan(b), 5);
                }
            }
            TList_Line3D work;
            TPoint3D a{}, b{};
            Integer count = 0;
            if (Horizontal) {
                // Rounding up covers the full height: 270000 at pitch 45500 gives 6, hence strips
                // 0 to 6, and clipping removes the surplus one.
                count = static_cast<Integer>(std::min(kMaxBattens, std::ceil((box.Max.Y - box.Min.Y) / Pitch)));
                a = {box.Min.X, box.Min.Y, 0};
                b = {box.Max.X, box.Min.Y, 0};
                // Above the first storey the strip at the lower edge is left out. Lowering the
                // count by one keeps the last strip at the same height.
                if (s > 1) {
                    a.Y += Pitch;
                    b.Y += Pitch;
                    --count;
                }
            } else {
                count = static_cast<Integer>(std::min(kMaxBattens, std::ceil((box.Max.X - box.Min.X) / Pitch)));
                a = {box.Min.X + Pitch, box.Min.Y, 0};
                b = {box.Min.X + Pitch, box.Max.Y, 0};
            }
            for (Integer k = 0; k <= count; ++k) {
                bool marked = false;
                // With Interval 6, vertical strips are marked at k = 5, 11 and so on, the first
                // one 6 pitches from the edge. Horizontal ones in the first storey are marked at k
                // = 0, 6, 12. Higher storeys start one pitch up, so k = 5 is already 6 pitches
                // above the edge, and Interval must exceed 1 to keep the divisor above zero.
                if (!Horizontal)
                    marked = Interval != 0 && (k + 1) % Interval == 0;
                else if (s == 1)
                    marked = k == 0 || (Interval != 0 && k % Interval == 0);
                else
                    marked = k != 0 && Interval > 1 && k % (Interval - 1) == 0;
                const Integer tag = Horizontal ? (marked ? 4 : 0) : (marked ? 3 : 1);
                work.AddSegment(a, b, tag);
                if (Horizontal) {
                    a.Y += Pitch;
                    b.Y += Pitch;
                } else {
                    a.X += Pitch;
                    b.X += Pitch;
                }
            }
            work.ClipByFaces(faces, false, true, false);
            for (int32_t k = 0; k < work.Count(); ++k)
                Lines->AddSegment(toPlan(work.Item(k).P1), toPlan(work.Item(k).P2), work.Tag(k));
        }
    }
    Lines->MergeParallel(true);
    return Lines->Count() > 0;
}

bool GenerateTsuukiSo(BuildingModel& Building, bool SidingVertical) {
    auto& list = Building.Lists.TsuukiSo;
    list.Clear();
    TList_Line3D lines;
    // The vertical-siding flag goes in as Horizontal because battens run across the siding.
    BuildVentilationBattens(Building, SidingVertical, cBattenMarkInterval, &lines, cBattenPitch);
    for (int32_t i = 0; i < lines.Count(); ++i) list.Add(static_cast<Byte>(lines.Tag(i)), lines.Item(i));
    return list.Count() > 0;
}

TTsuukiSoRegeneration RegenerateTsuukiSo(BuildingModel& Building, bool SidingVertical) {
    TTsuukiSoRegeneration r;
    // Has to be read before GenerateTsuukiSo, which clears the list first.
    r.Removed = Building.Lists.TsuukiSo.Count() > 0;
    r.Generated = GenerateTsuukiSo(Building, SidingVertical);
    return r;
}
