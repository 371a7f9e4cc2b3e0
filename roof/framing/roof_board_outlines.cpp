/*
 * Gives each roof board a four-cornered outline and shapes its ends where it meets other boards.
 * The board is first put in a fixed direction, then the other boards of its storey are searched
 * for one sharing an end. The join rule either moves that end at once or notes the neighbour for a
 * mitre, which is cut after the square outline exists. Neighbours are read from their records and
 * not from their outlines, so the boards can be updated in any order.
 */
#include "roof/framing/roof_board_outlines.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "roof/framing/framing_outline.h"
#include "roof/geometry/roof_element_search.h"

namespace {

constexpr Byte kFascia = 35, kBargeBase = 37;
constexpr double kEps = 1e-4;
constexpr double kShedRidgeReach = 10000;  // 100 mm

bool AlongShedRidge(const BuildingModel& building, const TRoofBoardRec& b) {
    return FindNearestRoofLine(building, b.P1, b.P2, b.Floor, RoofLineKind(4), kShedRidgeReach) > 0;
}

// 0 mitre, 1 run past the neighbour, 2 stop at it, 3 leave the end.
int JoinCode(const BuildingModel& building, Byte Style, const TRoofBoardRec& b, const TRoofBoardRec& j, int End,
             int LengthRule, const TPoint2D& A, const TPoint2D& B) {
    const bool fascia = b.Kind == kFascia, otherFascia = j.Kind == kFascia;
    if (Style == cSteppedCutStyle) {
        if (fascia && otherFascia) return 0;
        if (fascia) {
            // Whether the neighbour begins, rather than finishes, at this board. Together with the
            // shed ridge it decides which of the two runs past.
            const bool p1AtEnd = Pt_Near(j.P1, A) || Pt_Near(j.P1, B);
            if (AlongShedRidge(building, b)) return p1AtEnd ? 1 : 2;
            return p1AtEnd ? 2 : 1;
        }
        if (b.Kind == kBargeBase) {
            // End 0 is the lower end here, because barge base boards are turned to run upwards
            // before this is asked.
            if (otherFascia) return AlongShedRidge(building, j) ? (End == 0 ? 2 : 1) : (End == 0 ? 1 : 2);
            return LengthRule;
        }
        return 0;
    }
    // The two boards of a corner are outlined separately, so their answers must match. A fascia
    // stops at a barge base board, which runs past it; two fascias or two barge base boards go by
    // length.
    if (fascia) return otherFascia ? LengthRule : 2;
    if (b.Kind == kBargeBase) return otherFascia ? 1 : LengthRule;
    return 3;
}

}  // namespace

void RoofBoardOutline(const BuildingModel& building, int32_t Index, TRosuExtRec& Ext) {
    const auto& boards = building.RoofBoards;
    const TRoofBoardRec b = boards[Index];
    Ext.OwnerID = b.ID;
    TPoint2D A = b.P1, B = b.P2;
    if (b.Kind == kBargeBase) {
        if (GreaterEps(b.Z1, b.Z2, kEps)) std::swap(A, B);
    } else if (GreaterEps(Pt_Angle(A.X, A.Y, B.X, B.Y), Pt_Angle(B.X, B.Y, A.X, A.Y), kEps)) {
        std::swap(A, B);
    }
    TPoint2D E[2] = {A, B};
    // Each direction points outwards at its own end, so a positive move lengthens the board.
    const double dir[2] = {Pt_Angle(B.X, B.Y, A.X, A.Y), Pt_Angle(A.X, A.Y, B.X, B.Y)};
    // -1 is no neighbour, 0 one settled by moving the end, and a positive value the index of the
    // board to mitre with.
    int32_t partner[2] = {-1, -1};
    const Byte style = RoofCutStyle();
    const double lb = Pt_Dist(A.X, A.Y, B.X, B.Y);
    const int32_t dir10 = RadToDeg10(dir[0]);

    for (int32_t j = 1; j <= boards.Count(); ++j) {
        if (j == Index) continue;
        const TRoofBoardRec o = boards[j];
        if (o.Floor != b.Floor) continue;
        // Parallel boards have no corner to meet at.
        const int32_t oDir10 = RadToDeg10(Pt_Angle(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y));
        if (IntModTol(std::abs(oDir10 - dir10), 1800) == 0) continue;
        int end = -1;
        if (Pt_Near(o.P1, A) || Pt_Near(o.P2, A)) end = 0;
        if (Pt_Near(o.P1, B) || Pt_Near(o.P2, B)) end = 1;
        if (end == -1) continue;
        const double lj = Pt_Dist(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y);
        int rule;
        // The longer board runs past. At equal lengths the one lying along X does and the other
        // stops, so the two cannot both claim the corner.
        if (EqualEps(lb, lj, kEps)) rule = IntModTol(dir10, 1800) == 0 ? 1 : 2;
        else rule = GreaterEps(lb, lj, kEps) ? 1 : 2;
        partner[end] = 0;
        switch (JoinCode(building, style, b, o, end, rule, A, B)) {
            case 0: partner[end] = j; break;
            // Half the neighbour's width reaches its far side, 1500 for a board 3000 wide; the
            // next case stops at its near side. Several neighbours at one end each add their own
            // move.
            case 1: E[end] = Pt_Polar(E[end], dir[end], o.Width / 2); break;
            case 2: E[end] = Pt_Polar(E[end], dir[end] + M_PI, o.Width / 2); break;
            default: break;
        }
        if (partner[0] > 0 && partner[1] > 0) break;
    }

    std::vector<TPoint2D> v = SquareOutline(E[0], E[1], b.Width);
    // Mitres: the line through the board's end and the crossing of the long
    // edges of the two boards.
    TPoint2D cut[2][2] = {{A, A}, {B, B}};
    for (int end = 0; end < 2; ++end) {
        if (partner[end] <= 0) continue;
        const TRoofBoardRec o = boards[partner[end]];
        const std::vector<TPoint2D> t = SquareOutline(o.P1, o.P2, o.Width);
        auto cross = [&](const TPoint2D& p, const TPoint2D& q, TPoint2D& X) {
            TPoint2D c;
            if (Seg_Cross(p, q, t[0], t[1], c) == 3 || Seg_Cross(p, q, t[3], t[2], c) == 3) {
                X = c;
                return true;
            }
            return false;
        };
        // Stays at the board's end if no long edges cross. The two points of the cut then coincide
        // and the mitre is skipped.
        TPoint2D X = cut[end][1];
        cross(v[0], v[1], X);
        cross(v[3], v[2], X);
        cut[end][1] = X;
    }
    // Both mitres are worked out on the uncut sides, so cutting one end cannot shift the other.
    const std::vector<TPoint2D> sq = v;
    auto mitre = [&](const TPoint2D (&c)[2], int onSide01, int onSide32) {
        if (Pt_Near(c[0], c[1])) return;
        TPoint2D X;
        if (LineCrossing(c[0], c[1], sq[0], sq[1], X)) v[size_t(onSide01)] = X;
        if (LineCrossing(c[0], c[1], sq[3], sq[2], X)) v[size_t(onSide32)] = X;
    };
    mitre(cut[0], 0, 3);
    mitre(cut[1], 1, 2);
    WriteOutline(Ext, v, 4);
}

void UpdateRoofBoardOutlines(BuildingModel& building) {
    BuildingModel& m = building;
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        TRosuExtRec ext = m.RoofBoards.Par(i);
        RoofBoardOutline(building, i, ext);
        m.RoofBoards.Par(i) = ext;
    }
}
