/*
 * Looks for roof members whose lower end stops short of the roof face edge they run towards.
 * CheckEaveReach first gathers the readable members, each turned so that its start is the lower
 * end, along with their framing shape records. Judging comes in a second pass, because the last
 * test compares a member with the whole gathered list. For each one it finds the roof face, the
 * face edge crossed nearest the start, and the distance from that edge to the shape's reference
 * point. What remains of that distance is reported at the start point.
 */
#include <utility>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/string_list.h"
#include "roof/geometry/roof_element_search.h"

namespace {

// Start value of the nearest edge search, large enough that the first crossed edge replaces it.
constexpr double cFar = 2147483647;
constexpr Byte cEaveLine = 0;

struct TRoofMember {
    TBuzaiInfoRec M;
    Byte Kind = 0;
    int32_t Shape = 0;  // its framing shape record, 0 none
};

// The reference point of the member's framing shape record.
TPoint2D ShapePoint(const BuildingModel& Building, const TRoofMember& R) {
    // Shape indexes Taru or Rosu depending on Kind, and must be at least 1 here; the caller skips
    // members with 0 before asking.
    return R.Kind == kKindTaru ? Building.Taru.Par(R.Shape).Outline[0] : Building.Rosu.Par(R.Shape).Outline[0];
}

}  // namespace

void CheckEaveReach(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "隅谷垂木の軒先まで伸びてるか");
    const double reach = Mul100(100);
    TStringList list;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindSumigi, kKindTanigi, kKindTaru}, list);
    const BuildingModel& m = A.Building;
    std::vector<TRoofMember> members;
    for (int i = 0; i < list.Count(); ++i) {
        TRoofMember R;
        if (!ReadMember(m, static_cast<Integer>(list.Objects(i)), R.M)) continue;
        // The lower end first.
        if (LessEps(R.M.ZTopE, R.M.ZTopS, cCheckEps)) ReverseMemberInfo(R.M);
        Integer local = 0;
        R.Kind = GetMemberKind(m, R.M.OfsID, &local);
        // local is checked against the table of its own kind before it is used as an index. The
        // tables count from 1, and a member that fails the check keeps Shape 0.
        if (R.Kind == kKindTaru && local >= 1 && local <= m.Taru.Count())
            R.Shape = FindTaru(m, m.Taru[local].ID);
        else if (R.Kind != kKindTaru && local >= 1 && local <= m.Rosu.Count())
            R.Shape = FindRosu(m, m.Rosu[local].ID);
        members.push_back(R);
    }
    for (const TRoofMember& R : members) {
        const TBuzaiInfoRec& M = R.M;
        const TPoint2D p1 = M.P1, p2 = M.P2;
        // The midpoint picks the face, since the ends may lie on or beyond its outline.
        const Integer face = FindRoofFaceContainingAny(m, Pt_Mid(p1, p2), M.FloorS, RoofMemberCategory(R.Kind), reach);
        if (face < 1 || face > m.RoofFaces.Count()) continue;
        const std::vector<TPoint2D> ring = ClosedRoofFaceRing(m.RoofFaces[face]);
        double best = cFar;
        TPoint2D ea{}, eb{};
        bool found = false;
        // Written as j + 1 < size so that an empty ring gives no pass; size() - 1 would wrap round
        // to a huge number.
        for (size_t j = 0; j + 1 < ring.size(); ++j) {
            TPoint2D x{};
            if (Seg_Cross(p1, p2, ring[j], ring[j + 1], x) == -1) continue;
            const double e = DistancePointSegment(ring[j].X, ring[j].Y, ring[j + 1].X, ring[j + 1].Y, p1.X, p1.Y);
            // The comparison is strict, so of two edges equally near the start the first one in
            // the ring stays.
            if (!LessEps(e, best, cCheckEps)) continue;
            best = e;
            ea = ring[j];
            eb = ring[j + 1];
            found = true;
        }
        if (!found) continue;
        // Without its framing shape record the member is not judged: a
        // shortfall measured from missing data would be no finding.
        if (R.Shape < 1) continue;
        Integer line = FindNearestRoofLine(m, ea, eb, M.FloorS, 0, reach);
        if (R.Kind == kKindTaru) {
            // A jack rafter ends on a hip or valley line instead.
            const Integer onRidge =
                FindRoofLineNear(m, p1, M.FloorS, RoofLineKind(3) | RoofLineKind(5) | RoofLineKind(6), reach);
            if (onRidge != 0) line = onRidge;
        }
        // Stays 0, and so gives no finding, when no roof line was found or when a kKindTaru
        // member's line is not of kind cEaveLine.
        double d = 0;
        if (line != 0 && (R.Kind != kKindTaru || m.RoofLines[line].LineKind == cEaveLine)) {
            const TPoint2D ref = ShapePoint(m, R);
            d = DistancePointSegment(ea.X, ea.Y, eb.X, eb.Y, ref.X, ref.Y);
            if (R.Kind == kKindTaru)
                if (const Integer board = FindRoofBoardNear(m, kKindHanakakushi, p1, M.FloorS, reach); board != 0)
                    d -= m.RoofBoards[board].Thickness;
        }
        if (!LessEps(0, d, cCheckEps)) continue;
        // Continued downwards by a member of its kind ending at its start.
        bool continued = false;
        // This relies on the turning in the first pass: the upper end of a lower member is its P2.
        for (const TRoofMember& N : members)
            if (N.Kind == R.Kind && Pt_Near(N.M.P2, p1) && EqualEps(N.M.ZTopE, M.ZTopS, cCheckEps)) continued = true;
        if (continued) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        ReportError(A.Errors, cErrorKindEaveReach, M.FloorS, M.OfsID, M.ZTopS - level, p1);
    }
}

void DeclareEaveReachSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckEaveReach", CheckEaveReach, {cErrorKindEaveReach}));
}
