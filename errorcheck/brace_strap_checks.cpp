/*
 * Looks for clashes in plan and height between braces, strap bolts and the members around them.
 * Braces, table members and joists are reduced to a common TObstacle, so one pair of tests,
 * TopDepthRangesOverlap for height and Overlaps for the plan outlines, serves both checks. Each
 * check builds its candidate list once, then runs the braces or the bolts against it. A brace
 * clash is reported on the brace, a bolt clash on the obstacle that is hit.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/access/joint_store.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"

namespace {

constexpr double cStrapReach = 3000;  // 30 mm beyond the hardware
constexpr double cStrapBand = 3000;   // a 30 mm band around the bolt
constexpr double cHalfBand = 1500;

// A member a brace or a strap may run into: its plan outline, its height
// range and its two ends.
struct TObstacle {
    Integer Id = 0;
    Byte Floor = 0;
    double Top = 0, Depth = 0;
    TPoint2D P1, P2;
    std::vector<TPoint2D> Ring;  // closed
};

// Index is the position in the brace table, while the reported Id is made from the record's own
// ID; the two must not be swapped. O is left untouched when the floor level has no height.
bool BraceObstacle(const BuildingModel& Building, int32_t Index, TObstacle& O) {
    const THiuchiRec r = Building.Hiuchi[Index];
    double level = 0;
    if (!LevelHeightOf(Building, r.Floor, level)) return false;
    std::array<TPoint2D, 10> pts{};
    std::array<TPoint2D, 2> line{};
    Integer n = 0;
    BuildHiuchiShapeSimple(Building, Index, 1, 0, n, std::span<TPoint2D>(pts), std::span<TPoint2D>(line));
    O.Id = OfsAddress(kBaseHiuchi, r.ID);
    O.Floor = r.Floor;
    O.Top = level - r.Drop + r.Depth2 / 2;
    O.Depth = r.Depth2;
    O.P1 = r.Line.P1;
    O.P2 = r.Line.P2;
    // Takes n + 1 points so that the closing point at index n comes along; pts has ten slots, so n
    // may be at most 9.
    O.Ring.assign(pts.begin(), pts.begin() + n + 1);
    return true;
}

bool MemberObstacle(const BuildingModel& Building, Integer OfsId, TObstacle& O) {
    TBuzaiInfoRec M{};
    // O is written only after the member has been read, which lets AddTable reuse one TObstacle
    // for the whole table.
    if (!ReadMember(Building, OfsId, M)) return false;
    std::array<TPoint2D, 5> ring{};
    MemberOutline(M.P1, M.P2, M.W, std::span<TPoint2D>(ring), M.CutAngleA, M.CutAngleB);
    O.Id = M.OfsID;
    O.Floor = M.FloorS;
    O.Top = M.ZTopS;
    O.Depth = M.H;
    O.P1 = M.P1;
    O.P2 = M.P2;
    O.Ring.assign(ring.begin(), ring.end());
    return true;
}

// Tables count from 1, and i is a position, so it goes through MemberIdFromIndex before the member
// is read.
void AddTable(const BuildingModel& Building, std::vector<TObstacle>& Out, int Base, int32_t Count) {
    TObstacle o;
    for (int32_t i = 1; i <= Count; ++i)
        if (MemberObstacle(Building, MemberIdFromIndex(Building, OfsAddress(Base, i)), o)) Out.push_back(o);
}

// Joists of type 0 in table order.
void AddJoists(const BuildingModel& Building, std::vector<TObstacle>& Out) {
    const auto& joists = Building.Joists;
    for (int32_t i = 1; i <= joists.Count(); ++i) {
        if (joists[i].JoistType != 0) continue;
        TObstacle o;
        if (MemberObstacle(Building, MemberIdFromIndex(Building, OfsAddress(kBaseJoist, i)), o)) Out.push_back(o);
    }
}

bool Overlaps(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B) {
    return Poly_Overlap(A.data(), int32_t(A.size()), B.data(), int32_t(B.size())) != 0;
}

}  // namespace

void CheckHiuchiInterference(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "火打ちと部材の干渉");
    const BuildingModel& m = A.Building;
    std::vector<TObstacle> candidates;
    AddJoists(m, candidates);
    AddTable(m, candidates, kBaseSleeper, m.Sleepers.Count());
    AddTable(m, candidates, kBaseSill, m.Sills.Count());
    AddTable(m, candidates, kBaseBeam, m.Beams.Count());
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        TObstacle brace;
        if (!BraceObstacle(m, i, brace)) continue;
        for (const TObstacle& c : candidates) {
            if (!TopDepthRangesOverlap(c.Top, c.Depth, brace.Top, brace.Depth) || !Overlaps(c.Ring, brace.Ring)) continue;
            // The finding carries nothing of the candidate, so a second hit would only repeat the
            // same kind, floor, value and point. One hit is enough.
            ReportError(A.Errors, cErrorKindHiuchiClash, brace.Floor, brace.Id, 0, Pt_Mid(brace.P1, brace.P2));
            break;
        }
    }
}

void CheckStrapBoltInterference(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "羽子板ボルトと部材の干渉");
    const BuildingModel& m = A.Building;
    std::vector<TObstacle> candidates;
    AddJoists(m, candidates);
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        TObstacle o;
        if (BraceObstacle(m, i, o)) candidates.push_back(o);
    }
    TBuzaiInfoRec M{};
    for (int32_t e = 1; e <= m.ShikuEnds.Count(); ++e) {
        const TShikuEndRec E = m.ShikuEnds[e];
        if (!ReadMember(m, E.Member, M)) continue;
        TSegment2D line{};
        GetMemberLine(m, E.Member, line);
        const TPoint2D base = E.End == 0 ? line.P1 : line.P2;
        const TPoint2D other = E.End == 0 ? line.P2 : line.P1;
        // The angle points from the far end to the bolted end, so moving along it from base leads
        // out of the member.
        const double a = Pt_Angle(other.X, other.Y, base.X, base.Y);
        // True when a is larger than its opposite direction: 3π/2 against π/2 gives true, π/2
        // against 3π/2 gives false.
        const bool lowerHalf = AngleGreaterEps(a, NormAngle(a + cPi), AngleEps);
        for (size_t j = 2; j <= 7; ++j) {
            const Byte kind = E.BoltKind.get(j);
            if (E.InUse.get(j) == 0 || !(kind == kEndBoltHagoita || kind == kEndBoltHagoitaThrough)) continue;
            std::array<Double, 6> S{};
            GetBoltMasterDims(kind, EndBoltMasterCode(E, j), S);
            Double pw = 0, pd = 0;
            GetMemberSection(m, E.Partner.get(j), pw, pd);
            // The longer of the first two dimensions less the partner's width: 36000 and 10500
            // leave 25500, and the strap line then ends 28500 from base.
            const double d = std::max(S[0], S[1]) - pw;
            const TPoint2D far = Pt_Polar(base, a, d + cStrapReach);
            // Keeps a slot on the same side in plan whichever way the member points. Slot 2 at a =
            // 3π/2 gets side 1 and direction 2π; at a = π/2 it gets side -1 and direction 0, which
            // is the same.
            const int side = (j <= 3) == lowerHalf ? 1 : -1;
            // Shifts the line until the strap's inner edge lies on the member's face: M.W 10500
            // and S[2] 4000 shift it by 7250, so the strap covers 5250 to 9250 from the centre
            // line.
            const TSegment2D moved =
                Seg_OffsetByAngle({base, far}, a + side * cPi / 2, M.W / 2 + S[2] / 2);
            std::array<TPoint2D, 5> ring{};
            MemberOutline(moved.P1, moved.P2, S[2], std::span<TPoint2D>(ring), 0, 0);
            const std::vector<TPoint2D> strap(ring.begin(), ring.end());
            // This is the top of the band, as the overlap test expects, with the bolt in the
            // middle: ZTopS 50000 and Height 10000 give 41500, and the band reaches down to 38500.
            const double hb = M.ZTopS - E.Height.get(j) + cHalfBand;
            for (const TObstacle& c : candidates) {
                if (!TopDepthRangesOverlap(c.Top, c.Depth, hb, cStrapBand) || !Overlaps(c.Ring, strap)) continue;
                const double d1 = Pt_Dist(c.P1.X, c.P1.Y, moved.P1.X, moved.P1.Y);
                const double d2 = Pt_Dist(c.P2.X, c.P2.Y, moved.P1.X, moved.P1.Y);
                // The finding belongs to the obstacle, so the loop goes on and each further
                // obstacle gets its own. It is placed at the obstacle's end nearer to the strap's
                // start; equal distances choose P2.
                ReportError(A.Errors, cErrorKindStrapBoltClash, c.Floor, c.Id, 0,
                            LessEps(d1, d2, cCheckEps) ? c.P1 : c.P2);
            }
        }
    }
}

void DeclareBraceStrapSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckHiuchiInterference", CheckHiuchiInterference, {cErrorKindHiuchiClash}));
    Steps.push_back(
        ErrorCheckStep("CheckStrapBoltInterference", CheckStrapBoltInterference, {cErrorKindStrapBoltClash}));
}
