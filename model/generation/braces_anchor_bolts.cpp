/*
 * Turns stored Hiuchi brace records into plan outlines, and adds and finds anchor bolts.
 * BuildHiuchiShape first looks for the sill or beam under each brace end, shifts the ends to suit
 * the drawn member width, and then builds either a plain four-cornered outline or a notched steel
 * one, together with the outline of each end. The two search functions share one pattern: a linear
 * scan over displayed records that returns a 1-based index, or 0 when nothing is near enough.
 */
#include "model/generation/braces_anchor_bolts.h"

#include <cmath>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

constexpr Double kEps = 1e-4;
const Double kSqrt2 = std::sqrt(2.0);
constexpr Double kPi = 3.14159265358979323846;
constexpr Double k45 = kPi / 4;

// An end point lies on a member when it is within the near distance of one
// of its side faces and strictly between the face's ends.
bool OnMemberFace(const TPoint2D& e, const std::array<TPoint2D, 5>& ring) {
    // Sides 0-1 and 3-2 of the ring run along the member. Its two end faces are left out, so a
    // brace touching only the end of a member does not match it.
    const std::pair<int, int> faces[] = {{0, 1}, {3, 2}};
    for (auto [a, b] : faces) {
        double perp = 0, along = 0, beyond = 0;
        // The helper is given coordinates divided by 100, so its perpendicular distance is
        // multiplied back before it is compared with NearDist.
        if (!Pt_LineRelPos(ring[a].X / 100, ring[a].Y / 100, ring[b].X / 100, ring[b].Y / 100, e.X / 100, e.Y / 100,
                           perp, along, beyond))
            continue;
        if (LessEps(Mul100(std::fabs(perp)), NearDist, kEps) && LessEps(along, 0, kEps) && LessEps(beyond, 0, kEps))
            return true;
    }
    return false;
}

// Without a loaded catalogue, or for a code it does not hold, the answer is false and the brace
// gets the plain outline.
bool IsSteelBrace(Integer masterCode) {
    if (!gMastHiuchi) return false;
    Integer v = 0;
    return gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, v, masterCode) && v == 1;
}

Double EdgeLength(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

bool IsHousingCode(Byte code) { return code == 19 || code == 48 || code == 49 || code == 50; }

// The size is checked before count is touched, so a list that is too long throws and leaves the
// earlier outline intact.
void Put(std::array<TPoint2D, 10>& out, Byte& count, std::initializer_list<TPoint2D> pts) {
    if (pts.size() > out.size()) throw ERangeError("Range check error");
    count = 0;
    for (const TPoint2D& p : pts) out[count++] = p;
}

}  // namespace

// F scales the drawn width of the members and G is an extra gap at their faces. MemberA and
// MemberB may be null; otherwise they receive the OfsID of the member at each end, or -1 if none
// matched. Index must be a valid position in the Hiuchi table.
void BuildHiuchiShape(const BuildingModel& Building, Integer Index, Double F, Double G, Integer& Count,
                      std::span<TPoint2D> Points, std::span<TPoint2D> Line, THiuchiEndData& EndData, Integer* MemberA,
                      Integer* MemberB) {
    const BuildingModel& m = Building;
    EndData = THiuchiEndData{};
    if (MemberA) *MemberA = -1;
    if (MemberB) *MemberB = -1;
    const THiuchiRec r = m.Hiuchi[Index];
    const Double z = m.LevelHeight(r.Floor) - r.Drop;
    const TSegment2D centre = r.Line;
    const TPoint2D s0 = centre.P1, s1 = centre.P2;
    Double shift0 = 0, shift1 = 0;
    bool matched0 = false, matched1 = false;

    TStringList candidates;
    ListElementsOfKinds(m, TElementKindSet{kKindSill, kKindBeam}, &candidates, 0);
    // The first member that fits an end wins, and the scan stops once both ends are matched. An
    // unmatched end keeps a shift of 0 and stays at its stored point.
    for (int i = 0; i < candidates.Count() && !(matched0 && matched1); ++i) {
        TBuzaiInfoRec d{};
        GetMemberInfo(m, static_cast<Integer>(candidates.Objects(i)), d);
        if (!(LessEqEps(d.ZBotS, z, kEps) && LessEqEps(z, d.ZTopS, kEps))) continue;
        std::array<TPoint2D, 5> ring{};
        MemberOutline(d.P1, d.P2, d.W, ring, 0, 0);
        // This is how far the drawn face lies from the real one, plus the gap. A member 10500 wide
        // with F 0.5 and G 0 gives 2625 - 5250 = -2625, which lengthens the brace at that end;
        // with F 1 the shift is just G.
        const Double shift = d.W * F / 2 - d.W / 2 + G;
        if (!matched0 && OnMemberFace(s0, ring)) {
            matched0 = true;
            shift0 = shift;
            if (MemberA) *MemberA = d.OfsID;
        }
        if (!matched1 && OnMemberFace(s1, ring)) {
            matched1 = true;
            shift1 = shift;
            if (MemberB) *MemberB = d.OfsID;
        }
    }

    const Double a = Pt_Angle(s0.X, s0.Y, s1.X, s1.Y);
    // The shift is measured square to the member, but the brace meets it at 45 degrees, so moving
    // along the brace takes the square root of 2 times as much. A positive shift moves both ends
    // towards each other.
    const TPoint2D e0 = Pt_Polar(s0, a, kSqrt2 * shift0);
    const TPoint2D e1 = Pt_Polar(s1, a - kPi, kSqrt2 * shift1);
    std::array<TPoint2D, 5> ring{};
    MemberOutline(e0, e1, r.Width, ring, r.Angle1, r.Angle2);

    std::vector<TPoint2D> pts;
    if (!IsSteelBrace(r.MasterCode)) {
        pts.assign(ring.begin(), ring.begin() + 4);
        Put(EndData.EndOutlines[0], EndData.EndCounts[0], {ring[3], ring[0]});
        Put(EndData.EndOutlines[1], EndData.EndCounts[1], {ring[1], ring[2]});
        for (int e = 0; e < 2; ++e) {
            TKanaRec k{};
            CopyKanaRec(m, e == 0 ? r.JointNo1 : r.JointNo2, k);
            if (!IsHousingCode(k.Code)) continue;
            const Double phi = e == 0 ? r.Angle1 : r.Angle2;
            // The housing is 1500 deep square to the cut end, so along the brace it is divided by
            // the cosine of the end angle: a 45 degree cut gives 2121. Scaling by F follows
            // afterwards.
            const Double n = IsZeroEps(phi) ? 1500 : std::nearbyint(1500 / CosSnap(std::fabs(phi)));
            const Double depth = RoundHalfUpInt(n * F);
            const Double u = e == 0 ? a : a - kPi;
            const TPoint2D c0 = EndData.EndOutlines[e][0], c1 = EndData.EndOutlines[e][1];
            Put(EndData.HousingOutlines[e], EndData.HousingCounts[e],
                {c0, Pt_Polar(c0, u, depth), Pt_Polar(c1, u, depth), c1, c0});
        }
    } else {
        // Chooses the side that gets the notch. k is the last side longer than side 0-1 and stays
        // 0 if there is none, so equal long sides keep the first.
        int k = 0;
        const Double l0 = EdgeLength(ring[0], ring[1]);
        for (int i = 1; i <= 3; ++i)
            if (LessEps(l0, EdgeLength(ring[i], ring[i + 1]), kEps)) k = i;
        // Sinks the middle of side k by two thirds of the width less a small step, with all
        // slanted parts at 45 degrees. For Width 9000, q is 8485, which is 6000 along the side and
        // 6000 across it.
        const Double q = 2 * kSqrt2 * r.Width / 3;
        const Double b = Pt_Angle(ring[k].X, ring[k].Y, ring[k + 1].X, ring[k + 1].Y);
        const Double lk = EdgeLength(ring[k], ring[k + 1]);
        // What is left of the side after the four slanted parts, so that x5 lands on the side's
        // far corner. With Width 9000 and a side of 80000 they take 2 * (6000 + 707) = 13414,
        // leaving 66586.
        const Double mid = lk - 2 * ((q - 1000) / kSqrt2 + 1000 * kSqrt2);
        const TPoint2D x1 = Pt_Polar(ring[k], b - k45, 1000);
        const TPoint2D x2 = Pt_Polar(x1, b + k45, q);
        const TPoint2D x3 = Pt_Polar(x2, b, mid);
        const TPoint2D x4 = Pt_Polar(x3, b - k45, q);
        const TPoint2D x5 = Pt_Polar(x4, b + k45, 1000);
        for (int i = 0; i <= 3; ++i) {
            // The far corner of side k is skipped because x5 already stands there. The outline
            // therefore has eight points: three corners and the five inserted ones.
            if (i == (k + 1) % 4) continue;
            pts.push_back(ring[i]);
            if (i == k) pts.insert(pts.end(), {x1, x2, x3, x4, x5});
        }
        // Corners 0 and 3 belong to the end at s0, so a side starting at either of them has x1 and
        // x2 at end 0 and x4 and x5 at end 1.
        const int startEnd = (k == 0 || k == 3) ? 0 : 1;
        const TPoint2D before = ring[k == 0 ? 3 : k - 1];
        // For k = 2 this reads ring[4], the closing point of the ring, so the fifth entry has to
        // be filled.
        const TPoint2D beyond = ring[k == 3 ? 0 : k + 2];
        Put(EndData.EndOutlines[startEnd], EndData.EndCounts[startEnd], {before, ring[k], x1, x2});
        Put(EndData.EndOutlines[1 - startEnd], EndData.EndCounts[1 - startEnd], {beyond, x5, x4, x3});
    }

    // Points needs one place more than Count because the first point is repeated to close the
    // outline: 5 for a plain brace, 9 for a notched one. On a throw Count, Points and Line are
    // untouched, but EndData and the member numbers are already set.
    if (Points.size() < pts.size() + 1 || Line.size() < 2) throw ERangeError("Range check error");
    Count = static_cast<Integer>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) Points[i] = pts[i];
    Points[pts.size()] = pts[0];
    Line[0] = e0;
    Line[1] = e1;
}

void BuildHiuchiShapeSimple(const BuildingModel& Building, Integer Index, Double F, Double G, Integer& Count,
                            std::span<TPoint2D> Points, std::span<TPoint2D> Line) {
    THiuchiEndData discard;
    BuildHiuchiShape(Building, Index, F, G, Count, Points, Line, discard);
}

// The bolt starts with Flags at 0, so FindAnkBoltNear does not return it until its displayed flag
// has been set.
void AddAnkBolt(BuildingModel& Building, Integer Owner, const TPoint2D& Position, Integer TypeCode, Double Washer,
                Double Embedment, Byte Hook) {
    Building.AnkBolts.ReserveNext();  // a failure here leaves the table and the counter as they were
    TAnkBoltRec r{};
    r.Owner = Owner;
    r.ID = Building.FixID.NewID(103);
    r.Mark = 0;
    r.Flags = 0;
    r.TypeCode = TypeCode;
    r.Washer = Washer;
    r.Embedment = Embedment;
    r.Hook = Hook;
    r.X = Position.X;
    r.Y = Position.Y;
    Building.AnkBolts.Append(r);
}

// A bolt must be closer than MaxDist by more than the tolerance, and each later one closer than
// the best so far, so of two equally near bolts the earlier is returned.
Integer FindAnkBoltNear(const BuildingModel& Building, const TPoint2D& Point, Double MaxDist) {
    const auto& t = Building.AnkBolts;
    Double best = MaxDist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TAnkBoltRec& r = t[i];
        if ((r.Flags & kFlagDisplayed) == 0) continue;
        Double d = Pt_Dist(Point.X, Point.Y, r.X, r.Y);
        if (LessEps(d, best, kEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

Integer FindHiuchiNear(const BuildingModel& Building, const TPoint2D& Point, Double MaxDist) {
    const auto& t = Building.Hiuchi;
    Double best = MaxDist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const THiuchiRec& r = t[i];
        if ((r.Flags & kFlagDisplayed) == 0) continue;
        const TSegment2D line = r.Line;
        // The distance is taken to the stored centre line as a segment; neither the brace's width
        // nor the shifted ends from BuildHiuchiShape play a part.
        Double d = DistancePointSegment(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y, Point.X, Point.Y);
        if (LessEps(d, best, kEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}
