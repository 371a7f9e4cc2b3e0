/*
 * Re-cuts the plan width of marked fascia boards, shifts them and rejoins the boards that touch
 * them, with Mark carrying the state between steps. A caller marks boards through MarkFasciaOfFace
 * and then runs UpdateBargeFasciaBoards, which plans the new widths, pairs up touching ends, moves
 * boards and last recomputes heights. Pairs have to come from the old positions, because a moved
 * end no longer matches its neighbour. Mark 2 stands for a board to update, mark 3 for a neighbour
 * altered on the way, and both are cleared at the end.
 */
#include "roof/framing/fascia_update.h"

#include <cmath>
#include <vector>

#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "roof/geometry/roof_element_search.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kKindFascia = 35;

double LevelOf(const BuildingModel& building, Byte Storey) {
    const BuildingModel& m = building;
    return Storey <= 6 ? double(m.LevelHeights[Storey]) : 0.0;
}

bool SamePoint(const TPoint2D& A, const TPoint2D& B) {
    return EqualEps(A.X, B.X, kEps) && EqualEps(A.Y, B.Y, kEps);
}

// Ends meet in plan and the vertical ranges overlap (strictly).
bool EndsTouch(const BuildingModel& building, const TRoofBoardRec& Q, int QEnd, const TRoofBoardRec& R, int REnd) {
    if (!SamePoint(QEnd == 1 ? Q.P1 : Q.P2, REnd == 1 ? R.P1 : R.P2)) return false;
    const double qTop = LevelOf(building, Q.Floor) + (QEnd == 1 ? Q.Z1 : Q.Z2);
    const double rTop = LevelOf(building, R.Floor) + (REnd == 1 ? R.Z1 : R.Z2);
    const double qBottom = qTop - Q.Depth, rBottom = rTop - R.Depth;
    // Z1 and Z2 are top heights above the storey level, so boards of different storeys can be
    // compared. Tops at 3000 and 2800 with depths of 200 give the ranges 2800-3000 and 2600-2800,
    // which merely meet and do not count.
    return LessEps(qBottom, rTop, kEps) && LessEps(rBottom, qTop, kEps);
}

struct TPlannedBoard {
    Integer Index = 0;
    TPoint2D Dir;
    double Width = 0;
};

}  // namespace

void MarkFasciaOfFace(BuildingModel& building, int32_t FaceNo) {
    if (FaceNo == -1) {
        ClearRoofBoardMarks(building);
        return;
    }
    BuildingModel& m = building;
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        const TRoofBoardRec b = m.RoofBoards[i];
        if (b.Kind == kKindFascia && int32_t(b.FaceNo) == FaceNo) m.RoofBoards[i].Mark = 2;
    }
}

void UpdateBargeFasciaBoards(BuildingModel& building) {
    BuildingModel& m = building;
    const int32_t n = m.RoofBoards.Count();

    // Every lookup first: a board that cannot be placed stops the update
    // before anything moved.
    std::vector<TPlannedBoard> plan;
    for (int32_t i = 1; i <= n; ++i) {
        const TRoofBoardRec b = m.RoofBoards[i];
        if (b.Mark != 2) continue;
        // The marks are dropped before the throw, so a failed run leaves no board marked for the
        // next one.
        const auto fail = [&building](const char* Text) {
            MarkFasciaOfFace(building, -1);
            throw EAssertionFailed(Text);
        };
        if (FindNearestRoofLine(building, b.P1, b.P2, b.Floor, RoofLineKind(0) | RoofLineKind(4),
                                100.0 * b.Thickness) == 0)
            fail(cFasciaNoRoofLineMessage);
        const int32_t face = FindRoofFace(building, RoofMemberCategory(b.Kind), b.FaceNo);
        if (face == 0) fail(cFasciaNoFaceMessage);
        const TRoofFaceRec f = m.RoofFaces[face];
        const int32_t body = FindRoofBody(building, f.RoofBodyID);
        if (body == 0) fail(cFasciaNoRoofBodyMessage);
        const Byte defaultSide = m.RoofBodies[body].EaveEndShape;
        const Byte side = GetKetaSideMode(building, defaultSide, FindKeta(building, f.KetaID));
        TPlannedBoard p;
        p.Index = i;
        const double a = f.PlaneA, bb = f.PlaneB, len = std::hypot(a, bb);
        // A level face has no fall direction; the zero vector then lets the width change without
        // moving the board.
        p.Dir = len > 0 ? TPoint2D{a / len, bb / len} : TPoint2D{0, 0};
        // With thickness 30 and PlaneC 0.8, side mode 0 gives a width of 24; the other modes give
        // 30.
        p.Width = side == 0 ? b.Thickness * f.PlaneC : double(b.Thickness);
        plan.push_back(p);
    }

    // Partners at each end, found before anything moves.
    std::vector<Integer> partner1(size_t(n) + 1, 0), partner2(size_t(n) + 1, 0);
    // Boards count from 1, so 0 can mean no partner. Where several boards touch the same end,
    // later matches overwrite earlier ones and the highest number stays.
    for (int32_t q = 1; q <= n; ++q) {
        const TRoofBoardRec bq = m.RoofBoards[q];
        for (int32_t r = q + 1; r <= n; ++r) {
            const TRoofBoardRec br = m.RoofBoards[r];
            static constexpr int kPairs[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
            for (const auto& pr : kPairs) {
                if (!EndsTouch(building, bq, pr[0], br, pr[1])) continue;
                (pr[0] == 1 ? partner1 : partner2)[size_t(q)] = r;
                (pr[1] == 1 ? partner1 : partner2)[size_t(r)] = q;
                break;
            }
        }
    }

    for (const TPlannedBoard& p : plan) {
        // Read again here because an earlier board in this loop may have reset one of its ends.
        TRoofBoardRec b = m.RoofBoards[p.Index];
        if (EqualEps(p.Width, b.Width, kEps)) continue;
        // From width 30 to 24 the shift is -3, so both ends move 3 against Dir.
        const double shift = (p.Width - b.Width) / 2;
        b.P1 = {b.P1.X + shift * p.Dir.X, b.P1.Y + shift * p.Dir.Y};
        b.P2 = {b.P2.X + shift * p.Dir.X, b.P2.Y + shift * p.Dir.Y};
        b.Width = p.Width;
        m.RoofBoards[p.Index] = b;
        for (const Integer other : {partner1[size_t(p.Index)], partner2[size_t(p.Index)]}) {
            if (other == 0) continue;
            TRoofBoardRec nb = m.RoofBoards[other];
            TPoint2D x;
            // The crossing may lie beyond either segment, so a neighbour is lengthened or
            // shortened as needed; a parallel one keeps its end.
            if (Seg_Cross(b.P1, b.P2, nb.P1, nb.P2, x) == -1) continue;
            bool moved = false;
            if (partner1[size_t(other)] == p.Index) nb.P1 = x, moved = true;
            else if (partner2[size_t(other)] == p.Index) nb.P2 = x, moved = true;
            if (moved && nb.Mark != 2) nb.Mark = 3;
            m.RoofBoards[other] = nb;
        }
    }

    for (int32_t i = 1; i <= n; ++i) {
        TRoofBoardRec b = m.RoofBoards[i];
        if (b.Mark != 2 && b.Mark != 3) continue;
        const int32_t face = FindRoofFace(building, RoofMemberCategory(b.Kind), b.FaceNo);
        // Neighbours with mark 3 did not pass the face lookup of the planning loop, so a missing
        // face is skipped here and not raised.
        if (face == 0) continue;
        const TRoofFaceRec f = m.RoofFaces[face];
        const TPoint2D p1 = b.P1, p2 = b.P2;
        b.Z1 = PlaneHeightAt(p1.X / 100, p1.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        b.Z2 = PlaneHeightAt(p2.X / 100, p2.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
        m.RoofBoards[i] = b;
    }
    MarkFasciaOfFace(building, -1);
}
