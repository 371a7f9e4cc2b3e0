/*
 * Cuts one member record into two at a point found by moving a base point along an angle by a
 * distance read from a panel page. Both panel entries read that distance first and then hand over
 * to SplitAt, which chooses by kind: rafters go through SplitRafters, roof boards straight to
 * SplitLinear, and records of Rosu to DivideMemberAt. SplitLinear appends the far piece and then
 * shortens the old record, so the old index stays with the near piece. Marks steer the rafter
 * path, where a record is cut only while its mark is 1.
 */
#include "roof/geometry/roof_member_split.h"

#include <cmath>

#include "core/shapes/point_helpers.h"
#include "model/edits/roof_upkeep.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/edits/member_divide.h"
#include "model/tables/building_model.h"
#include "model/access/joint_store.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"

namespace {

constexpr Byte kKindRafter = 33, kKindFascia = 35, kKindBargeBase = 37;

void RefuseAtEnd() { MessageDlg(cSplitAtEndMessage, mtWarning, {mbOK}); }

// Where Foot lies along A-B as a fraction; outside [0, 1] off the member.
double ParamOn(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Foot) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    // A member without length gives 0, which SplitsWithin refuses, and the division below is never
    // reached with a zero divisor.
    if (l2 <= 0) return 0;
    // Foot need not be exactly on the line. From A (0, 0) to B (1000, 0), a foot at (250, 0) gives
    // 250 * 1000 / 1000000 = 0.25.
    return ((Foot.X - A.X) * dx + (Foot.Y - A.Y) * dy) / l2;
}

// A split point the member can take: on it and clear of both ends.
bool SplitsWithin(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    // The ends are tested by distance first, because a point just inside an end still has a
    // fraction above 0 or below 1.
    if (Pt_IsNear(P, A) || Pt_IsNear(P, B)) return false;
    const double t = ParamOn(A, B, P);
    return t > 0 && t < 1;
}

// The joint-end record of the old end follows the piece that now holds it.
void PassEndJoint(BuildingModel& Building, int Base, int32_t OldIndex, Integer NewId) {
    const Integer k = FindShikuEndOfIndex(Building, OfsAddress(Base, OldIndex), 1);
    if (k > 0) SetShikuEndMember(Building, k, OfsAddress(Base, NewId));
}

template <class TTable, class TAdd>
int32_t SplitLinear(BuildingModel& Building, TTable& Table, int Base, int32_t I, const TPoint2D& Foot, TAdd Add) {
    // Taken as a copy before Add runs, so both halves are built from the same untouched state.
    const auto old = Table[I];
    const double t = ParamOn(old.P1, old.P2, Foot);
    // Both pieces share this height at the cut. With Z1 2000, Z2 3000 and t 0.25 it is 2250.
    const double z = old.Z1 + t * (old.Z2 - old.Z1);
    auto piece = old;
    piece.P1 = Foot;
    piece.Z1 = z;
    const int32_t k = Add(piece);
    // The new piece keeps everything the old one carried but its start joint.
    piece.ID = Table[k].ID;
    piece.Mark = 0;
    piece.JointNo1 = -1;
    piece.JointNo2 = old.JointNo2;
    piece.Length = RoofMemberLength(piece.P1, piece.Z1, piece.P2, piece.Z2);
    Table[k] = piece;
    PassEndJoint(Building, Base, I, piece.ID);
    auto cut = old;
    cut.P2 = Foot;
    cut.Z2 = z;
    cut.JointNo2 = -1;
    cut.Mark = 0;
    cut.Length = RoofMemberLength(cut.P1, cut.Z1, cut.P2, cut.Z2);
    Table[I] = cut;
    return k;
}

// The pitch is rise SlopeNum over run SlopeDen, so 4 over 10 gives 10 / 10.77 = 0.928. A missing
// face or eave line, or a zero pitch vector, gives 1 and leaves a length unchanged.
double SlopeCosineOfRafter(const BuildingModel& building, int32_t Rafter) {
    const BuildingModel& m = building;
    const TTaruRec t = m.Taru[Rafter];
    const int32_t face = FindRoofFace(building, RoofMemberCategory(kKindRafter), t.FaceNo);
    if (face < 1) return 1;
    const int32_t keta = FindKeta(building, m.RoofFaces[face].KetaID);
    if (keta < 1) return 1;
    const double num = m.Keta[keta].SlopeNum, den = m.Keta[keta].SlopeDen;
    const double h = std::hypot(num, den);
    return h > 0 ? den / h : 1;
}

bool AskDistance(TPF301Reader& Panel, const TPanelCall& Call, double& Distance) {
    TMoveAmountValues page;
    if (!Panel.ReadGneMov(Call, page)) return false;
    Distance = page.Amount;
    return true;
}

int32_t SplitRafters(BuildingModel& building, int32_t Index, const TPoint2D& S) {
    BuildingModel& m = building;
    int32_t done = 0;
    // The upper bound is fixed before the loop, so records added by the cuts are not visited. A
    // given Index narrows the loop to one rafter, which still needs mark 1.
    const int32_t first = Index >= 1 ? Index : 1, last = Index >= 1 ? Index : m.Taru.Count();
    for (int32_t i = first; i <= last && i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        if (t.Mark != 1) continue;
        const TPoint2D foot = Pt_ProjectOnLine(t.P1, t.P2, S);
        if (SplitsWithin(t.P1, t.P2, foot)) {
            SplitRafterAt(building, i, foot);
            ++done;
        } else {
            RefuseAtEnd();
        }
        // A refused rafter loses its mark as well, so a second run does not warn about it again.
        m.Taru[i].Mark = 0;
    }
    return done;
}

int32_t SplitAt(BuildingModel& building, Byte Kind, Integer Index, const TPoint2D& S) {
    BuildingModel& m = building;
    if (Kind == kKindRafter) return SplitRafters(building, Index, S);
    if (Kind == kKindFascia || Kind == kKindBargeBase) {
        if (Index < 1 || Index > m.RoofBoards.Count()) return 0;
        const TRoofBoardRec b = m.RoofBoards[Index];
        int32_t done = 0;
        // A board is cut at the point itself, not at its foot.
        if (SplitsWithin(b.P1, b.P2, S)) {
            SplitLinear(m, m.RoofBoards, kBaseRoofBoard, Index, S,
                        [&](const TRoofBoardRec& r) { return AddRoofBoard(building, r, true); });
            done = 1;
        } else {
            RefuseAtEnd();
        }
        m.RoofBoards[Index].Mark = 0;
        return done;
    }
    if (Index < 1 || Index > m.Rosu.Count()) return 0;
    const TRosuRec r = m.Rosu[Index];
    // Cleared before the test, so a refused member is unmarked too.
    m.Rosu[Index].Mark = 0;
    if (!SplitsWithin(r.P1, r.P2, Pt_ProjectOnLine(r.P1, r.P2, S))) {
        RefuseAtEnd();
        return 0;
    }
    DivideMemberAt(m, OfsAddress(kBaseRosu, Index), S, S, S, 1000, false);
    return 1;
}

}  // namespace

int32_t SplitRafterAt(BuildingModel& building, int32_t Rafter, const TPoint2D& Foot) {
    return SplitLinear(building, building.Taru, kBaseTaru, Rafter, Foot,
                       [&](const TTaruRec& r) { return AddTaru(building, r, true, true); });
}

bool SplitMarkedMembers(BuildingModel& building, TPF301Reader& Panel, const TPanelCall& Call, Byte Kind, double Angle,
                        const TPoint2D& Base, Integer Index, bool SlopeLength) {
    double d = 0;
    if (!AskDistance(Panel, Call, d)) return false;
    const BuildingModel& m = building;
    if (SlopeLength && Kind == kKindRafter) {
        // The scale must be applied before SplitAt, which clears the marks this search relies on.
        // A typed 1077 on a 4 in 10 pitch becomes about 1000 in plan.
        for (int32_t i = 1; i <= m.Taru.Count(); ++i)
            if (m.Taru[i].Mark == 1) {
                d *= SlopeCosineOfRafter(building, i);
                break;
            }
    }
    SplitAt(building, Kind, Index, Pt_Polar(Base, Angle, d));
    // True says that a distance was entered, even when no member was cut.
    return true;
}

Byte SplitRoofMember(BuildingModel& building, TPF301Reader& Panel, const TPanelCall& Call, Byte Kind, double Angle,
                     const TPoint2D& Base, Integer Index, int32_t* Splits) {
    double d = 0;
    if (!AskDistance(Panel, Call, d)) return 0;
    const int32_t done = SplitAt(building, Kind, Index, Pt_Polar(Base, Angle, d));
    if (Splits) *Splits = done;
    return 255;
}
