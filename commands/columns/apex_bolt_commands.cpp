/*
 * Enters, changes and deletes the bolts at the ends of rising beams. A click stores the picked
 * member and its end in the step fields and leads, directly or through the candidate menu, to
 * ceIndexPicked, where the work is done. Input and change ask for a height and carry the result
 * over to the beam meeting the picked one across the ridge member. Deletion only marks bolts, by
 * click or drag box, and removes them on ceConfirm. Table rows are changed by copying the record,
 * editing the copy and writing it back.
 */
#include <array>
#include <cmath>
#include <vector>

#include "commands/columns/column_edit_commands.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Byte kApexBolt = 62;
constexpr Byte kRisingBeam = 21;
// Offset between Rosu rows and member numbers. A bolt's host is the record's ID plus this base, so
// ID 40 gives 3000040; a number returned by ResolveMemberId less this base is a table index. The
// two must not be mixed up.
constexpr Integer kRosuBase = 3000000;
constexpr Cardinal kMarked = 2;
constexpr double kEps = 1e-4;

// One end of a rising beam.
struct TBeamEnd {
    // 1-based row in the Rosu table, not the record's ID.
    int32_t Index = 0;
    // 0 for the P1 end, anything else for the P2 end.
    Byte End = 0;
    TPoint2D P;
    double Z = 0;       // absolute height
    double Depth = 0;   // vertical depth
};

// Takes a snapshot of one beam end; it does not follow later changes to the record. With a storey
// level of 300000 and Z2 of 25000, the P2 end gets Z = 325000.
TBeamEnd EndOf(BuildingModel& Building, int32_t Index, Byte End) {
    const BuildingModel& m = Building;
    const TRosuRec r = m.Rosu[Index];
    TBeamEnd e;
    e.Index = Index;
    e.End = End;
    e.P = End ? r.P2 : r.P1;
    // A storey number past the end of the level table falls back to entry 0, so the table must
    // hold at least one entry.
    const Byte floor = r.Floor < m.LevelHeights.size() ? r.Floor : 0;
    e.Z = m.LevelHeights[floor] + (End ? r.Z2 : r.Z1);
    // Worked out from the whole member, so both ends of a beam get the same depth.
    e.Depth = SlopeLength(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
    return e;
}

// Signed distance left of A->B and the position along it.
void LineOffsets(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& Side, double& Along, double& Len) {
    Len = Pt_Dist(A.X, A.Y, B.X, B.Y);
    // A line without length has no direction. The zeros avoid a division by zero, and callers tell
    // the case by Len.
    if (Len <= 0) {
        Side = Along = 0;
        return;
    }
    // For A (0,0) and B (10,0), the point (4,3) gives Along 4 and Side 3, while (4,-3) gives Side
    // -3.
    const double ux = (B.X - A.X) / Len, uy = (B.Y - A.Y) / Len;
    Along = (P.X - A.X) * ux + (P.Y - A.Y) * uy;
    Side = (P.Y - A.Y) * ux - (P.X - A.X) * uy;
}

// The point reflected across the ridge member on whose side face it lies.
TPoint2D MirrorAcrossRidgeMember(const BuildingModel& Building, const TBeamEnd& E) {
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{2, 17, 18}, &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec info{};
        GetMemberInfo(Building, static_cast<Integer>(list.Objects(i)), info);
        const TPoint2D a = info.P1, b = info.P2;
        double side = 0, along = 0, len = 0;
        LineOffsets(a, b, E.P, side, along, len);
        const double w = info.W, h = info.H, top = info.ZTopS;
        // The beam end must lie on a side face, which means exactly half the member's width from
        // its centre line, on either side.
        if (len <= 0 || !EqualEps(std::fabs(side), w / 2, kEps)) continue;
        // The end must also lie between the member's two ends, not at or beyond one of them.
        if (!LessEps(0, along, kEps) || !LessEps(along, len, kEps)) continue;
        // The plan tests alone would accept a member at another height, so the vertical ranges,
        // each given as a top and a depth, are compared too.
        if (!Range_Relation(8, top, h, E.Z, E.Depth, kEps)) continue;
        // For a member along +X from the origin and 105 wide, the point (500, 52.5) has side 52.5
        // and goes to (500, -52.5).
        const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
        // Left normal (-uy, ux); the reflection crosses the centre line.
        return {E.P.X + 2 * side * uy, E.P.Y - 2 * side * ux};
    }
    // Without a ridge member the point stays where it is, so the partner is sought where the beam
    // itself ends.
    return E.P;
}

// Looks for another rising beam with an end at At and a matching height range. The first one in
// table order is taken, and Partner is left untouched when the result is false.
bool FindPartnerRisingBeam(BuildingModel& Building, const TBeamEnd& Picked, const TPoint2D& At, TBeamEnd& Partner) {
    const auto& t = Building.Rosu;
    for (int32_t j = 1; j <= t.Count(); ++j) {
        if (j == Picked.Index) continue;
        const TRosuRec r = t[j];
        if (r.Kind != kRisingBeam) continue;
        double side = 0, along = 0, len = 0;
        LineOffsets(r.P1, r.P2, At, side, along, len);
        if (len <= 0 || !LessEps(std::fabs(side), r.Width / 2, kEps)) continue;
        Byte end;
        // The point must fall on one of the beam's ends along its axis; a beam that merely runs
        // through the point is no partner.
        if (std::fabs(along) < kEps) end = 0;
        else if (std::fabs(along - len) < kEps) end = 1;
        else continue;
        const TBeamEnd e = EndOf(Building, j, end);
        if (!Range_Relation(8, e.Z, e.Depth, Picked.Z, Picked.Depth, kEps)) continue;
        Partner = e;
        return true;
    }
    return false;
}

// Ignores an index outside the table. Only the one bit changes: flags 5 become 7 when marked and 5
// again when unmarked.
void MarkBolt(BuildingModel& Building, int32_t I, bool On) {
    auto& t = Building.Bolts;
    if (I < 1 || I > t.Count()) return;
    TBoltRec r = t[I];
    r.Flags = On ? (r.Flags | kMarked) : (r.Flags & ~kMarked);
    t[I] = r;
}

// Each end has its own bit, 4 for P1 and 8 for P2, so one end can be highlighted without the
// other. The index is not checked and must be valid.
void SetHighlight(BuildingModel& Building, int32_t Index, Byte End, bool On) {
    auto& t = Building.Rosu;
    TRosuRec r = t[Index];
    const Cardinal bit = End ? 8 : 4;
    r.Flags = On ? (r.Flags | bit) : (r.Flags & ~bit);
    t[Index] = r;
}

void SetBoltHeight(BuildingModel& Building, int32_t I, double Z) {
    auto& t = Building.Bolts;
    TBoltRec r = t[I];
    r.Params.set(0, Z);
    t[I] = r;
}

// The index returned is the table's last row, which relies on AddBolt appending the new bolt at
// the end.
int32_t AddApexBolt(BuildingModel& Building, Integer Number, int32_t RosuIndex, Byte End,
                    const std::array<Double, 6>& Values) {
    const Integer host = Building.Rosu[RosuIndex].ID + kRosuBase;
    AddBolt(Building, Number, host, End, kApexBolt, Values, TPoint2D{0, 0});
    return Building.Bolts.Count();
}

uint8_t EnterOrChange(TEditorServices& Form, TOpeType Op, const TBeamEnd& E) {
    auto& bolts = Form.Building().Bolts;
    const Integer host = Form.Building().Rosu[E.Index].ID + kRosuBase;
    int32_t bolt = FindBoltOfMemberType(Form.Building(), host, E.End);
    const bool input = Op == cOpGassyouBolt_Inp;
    // Input needs an end without a bolt and change needs one with a bolt; the other two cases do
    // nothing.
    if (input == (bolt != 0)) return crNothing;
    TGenericValue v;
    v.Label = "高さ";
    // What is being worked on is marked while the page is open: the beam end for input, the bolt
    // itself for change. A change also starts the page with the stored height.
    if (input) {
        SetHighlight(Form.Building(), E.Index, E.End, true);
    } else {
        MarkBolt(Form.Building(), bolt, true);
        v.Value = TBoltRec(bolts[bolt]).Params.get(0);
    }
    TPF301Reader* panel = Form.Panel();
    uint8_t result = crNothing;
    if (panel && panel->ReadGeneFpEdit(PanelCallAtCursor(Form, "合掌頂部ボルト"), v)) {
        // The bolt is added only after the page is confirmed, so cancelling leaves no half-made
        // row behind.
        if (input) bolt = AddApexBolt(Form.Building(), NextFreeBoltNo(Form.Building()), E.Index, E.End, {});
        SetBoltHeight(Form.Building(), bolt, v.Value);
        TBeamEnd partner;
        if (FindPartnerRisingBeam(Form.Building(), E, MirrorAcrossRidgeMember(Form.Building(), E), partner)) {
            // Copied by value, because adding the partner's bolt below changes the same table.
            const TBoltRec first = bolts[bolt];
            const Integer partnerHost = Form.Building().Rosu[partner.Index].ID + kRosuBase;
            int32_t other = FindBoltOfMemberType(Form.Building(), partnerHost, partner.End);
            // A partner end without a bolt gets a new one with the same number and all six
            // parameters. An existing one is only renumbered, so either way the pair shares one
            // BoltNo.
            if (other == 0) {
                std::array<Double, 6> values{};
                for (size_t k = 0; k < values.size(); ++k) values[k] = first.Params.get(k);
                other = AddApexBolt(Form.Building(), first.BoltNo, partner.Index, partner.End, values);
            } else {
                TBoltRec r = bolts[other];
                r.BoltNo = first.BoltNo;
                bolts[other] = r;
            }
            // The partner's height is corrected by the difference between the two ends: a value of
            // 3000 with ends at 325000 and 325500 gives 3500.
            SetBoltHeight(Form.Building(), other, v.Value + (partner.Z - E.Z));
        }
        result = crModelChanged;
    }
    // Reached after both a confirmed and a cancelled page, so the mark does not outlast the
    // dialogue.
    if (input) SetHighlight(Form.Building(), E.Index, E.End, false);
    else MarkBolt(Form.Building(), bolt, false);
    return result;
}

// Gives names to the step fields this command uses. They are returned by reference because the
// click writes them and a later event reads them.
struct TApexStep {
    explicit TApexStep(TInpVar& V) : S(V) {}
    TStepFields S;
    int32_t& Picked() { return S.Pick1; }
    uint8_t& AtEnd() { return S.PickFlag; }
};

}  // namespace

uint8_t Cmd_GassyouBolt(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                        TInpVar& InpVar, uint8_t&) {
    if (Op != cOpGassyouBolt_Inp && Op != cOpGassyouBolt_Chg && Op != cOpGassyouBolt_Del) return crNothing;
    TApexStep u(InpVar);
    BuildingModel& m = Form.Building();
    switch (Event) {
        case ceCandidatePicked:
            // The menu's choice is handled like a direct pick by posting the same event. The end
            // stored at the click still applies.
            u.Picked() = u.S.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const Integer index = ResolveMemberId(m, u.Picked()) - kRosuBase;
            // The number comes from an earlier event, so its range, and below it the member's
            // kind, are checked before the row is used.
            if (u.Picked() <= 0 || index < 1 || index > m.Rosu.Count()) return crNothing;
            if (TRosuRec(m.Rosu[index]).Kind != kRisingBeam) return crNothing;
            const TBeamEnd e = EndOf(Form.Building(), index, u.AtEnd() ? 1 : 0);
            if (Op != cOpGassyouBolt_Del) return EnterOrChange(Form, Op, e);
            const int32_t bolt = FindBoltOfMemberType(m, TRosuRec(m.Rosu[index]).ID + kRosuBase, e.End);
            if (bolt == 0) return crNothing;
            // A second click on a marked bolt takes the mark off again.
            MarkBolt(Form.Building(), bolt, !(TBoltRec(m.Bolts[bolt]).Flags & kMarked));
            return crRedraw;
        }
        case ceConfirm:
            if (Op != cOpGassyouBolt_Del) return crNothing;
            return PurgeMarkedBolts(Form.Building()) ? crModelChanged : crNothing;
        // Marks are cleared on entering and on leaving, so abandoning the command deletes nothing
        // and a new run does not inherit old marks.
        case ceStart:
            if (Op == cOpGassyouBolt_Del) ClearBoltMarks(Form.Building());
            return crNothing;
        case ceEnd:
            if (Op == cOpGassyouBolt_Del) ClearBoltMarks(Form.Building());
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int code = Form.PaintBoxBandRect(Box, Event, Op == cOpGassyouBolt_Del ? 1 : 0, p);
    if (code == 1) {
        Byte side = 0;
        TStringList list;
        const Integer id =
            PickElementAt(m, true, true, p, Form.PickDistance(), {kRisingBeam}, side, &list, nullptr, false);
        // Stored before the pick is handed on, because the following event needs the end as well
        // as the member.
        u.AtEnd() = side == 1 ? 255 : 0;
        return PostPickOrOfferCandidates(Form, id, list, u.Picked(), false);
    }
    // The box only adds marks; unlike a single click it does not unmark a bolt that is already
    // marked.
    if (code == 5 && Op == cOpGassyouBolt_Del && Box) {
        const TDragBox r = RoundedDragBox(*Box);
        bool any = false;
        for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
            const TBoltRec b = m.Bolts[i];
            if (b.Code != kApexBolt) continue;
            TBuzaiInfoRec info{};
            GetMemberInfo(m, b.Host, info);
            // A bolt is placed in plan by its host: the box has to contain the end of the member
            // that the bolt sits on.
            const TPoint2D at = b.Side == 1 ? info.P2 : info.P1;
            if (!Pt_InSegmentBox(at, {r.X1, r.Y1}, {r.X2, r.Y2})) continue;
            MarkBolt(Form.Building(), i, true);
            any = true;
        }
        return any ? crRedraw : crNothing;
    }
    return crNothing;
}
