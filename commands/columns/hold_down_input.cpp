/*
 * Places hold-downs at the foot and head of a column, or replaces a picked one. The first click
 * takes a column, directly or through an existing hold-down, and shows an arrow that follows the
 * cursor in quarter turns. The second click searches for a host member at both ends of the column,
 * opens a panel and writes the records. TInpVar carries the column, its outline, the direction and
 * the step between events. Model lengths are in hundredths of a millimetre, while the host search
 * compares in millimetres.
 */
#include "commands/columns/hold_down_input.h"

#include <array>
#include <cmath>

#include "commands/support/command_support.h"
#include "core/masters/general_masters.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_hardware_values.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/generation/groove_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "platform/string_list.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kTol = 1;  // 1 mm, in millimetres
constexpr double kPi = 3.14159265358979323846;
// Column IDs in the table are stored without this offset, and member lookups take them with it:
// table ID 12 is member 6000012.
constexpr Integer kColumnOfs = 6000000;
// Flag bit set on the hold-down picked for a change. It stays on the record until the replacement
// is written or the user steps back.
constexpr Cardinal kHoldDownMark = 2;

using TRing = std::array<TPoint2D, 5>;

// The corners turned by the column's angle. The fifth point lets side 3 be read as points 3 and 4
// without wrapping the index.
TRing ColumnRing(const TBuzaiInfoRec& C) {
    TRing r{};
    const TPoint2D centre = C.P1;
    PointMemberOutline(centre, r, C.W, C.H, C.Angle);
    return r;
}

TPoint2D Mm(const TPoint2D& P) { return {P.X / 100, P.Y / 100}; }

// The upper face of a member at the plan point, interpolated along its axis.
double TopAt(const TBuzaiInfoRec& M, const TPoint2D& P) {
    const TPoint2D a = M.P1, b = M.P2;
    const double len = Pt_Dist(a.X, a.Y, b.X, b.Y);
    // A member with no length in plan would divide by zero below, so its start height stands for
    // the whole.
    if (len < kEps) return M.ZTopS;
    // Share of the length at the foot of the perpendicular: tops of 1000 and 2000 with P a quarter
    // along give 1250. It isn't clamped, so a point beyond an end continues the slope.
    const double t = ((P.X - a.X) * (b.X - a.X) + (P.Y - a.Y) * (b.Y - a.Y)) / (len * len);
    return M.ZTopS + (M.ZTopE - M.ZTopS) * t;
}

// Signed perpendicular distance of P from the axis A-B and the foot's
// place along it (0 at A, the length at B), both in millimetres.
void AxisOffsets(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& Across, double& Along,
                 double& Length) {
    const TPoint2D a = Mm(A), b = Mm(B), p = Mm(P);
    Length = Pt_Dist(a.X, a.Y, b.X, b.Y);
    // Without a direction there is no left or right; Across is then the plain distance to the
    // point.
    if (Length < 1e-9) {
        Across = Pt_Dist(a.X, a.Y, p.X, p.Y);
        Along = 0;
        return;
    }
    const double ux = (b.X - a.X) / Length, uy = (b.Y - a.Y) / Length;
    Along = (p.X - a.X) * ux + (p.Y - a.Y) * uy;
    // Positive to the left of the run from A to B. Callers that just need the distance take the
    // absolute value.
    Across = (p.Y - a.Y) * ux - (p.X - a.X) * uy;
}

// The order of this list matters, because FindHoldDownHost takes the first member that fits.
std::vector<TBuzaiInfoRec> Candidates(const BuildingModel& Building) {
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{2, 88}, &list, 0);
    std::vector<TBuzaiInfoRec> out;
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec d{};
        GetMemberInfo(Building, static_cast<Integer>(list.Objects(i)), d);
        out.push_back(d);
    }
    return out;
}

// Without a loaded master or an entry for the code the distance is 0, which puts the hold-down
// right at the column face. A stored 505 becomes 5050.
double MasterDistance(Integer Code) {
    Integer v = 0;
    if (!gMastHoleDown || !gMastHoleDown->GetValueOfCode(THoldDownColumns::Distance, v, Code)) return 0;
    return v * 10.0;  // tenths of a millimetre to hundredths
}

// ---- step state ----

TPoint2D& Centre(TInpVar& V) { return V.Pt3; }
// Quarter turns counter-clockwise from the X axis, 0 to 3.
int32_t& Direction(TInpVar& V) { return V.IntB; }

// Draws nothing and returns 0 unless a column has been taken, so the result can be stored in Shown
// as it is.
uint8_t DrawArrow(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (V.Step != 1) return 0;
    TStepFields s(V);
    auto g = CommandGuide(Form, Box);
    const TPoint2D c = Centre(V);
    const double a = Direction(V) * kPi / 2;
    const double len = std::trunc(Form.GridModule() / 4);
    const TPoint2D tip = Pt_Polar(c, a, len);
    g->Line(c, tip);
    g->Line(tip, Pt_Polar(tip, a + kPi * 5 / 6, len / 5));
    g->Line(tip, Pt_Polar(tip, a - kPi * 5 / 6, len / 5));
    // Direction d points at outline side d + 1: direction 0 marks corners 1 to 2, direction 3
    // wraps to corners 0 to 1. FindHoldDownHost gets the same number as its Face.
    const size_t face = static_cast<size_t>((Direction(V) + 1) % 4);
    g->Line(s.Vertices[face], s.Vertices[face + 1]);
    return 255;
}

// Drawing the same arrow again removes it, so this must run before Direction or Step changes.
void Erase(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawArrow(Form, Box, V);
    Shown = 0;
}

// Stores everything the second step needs. Step is set last, and from then on DrawArrow has a
// centre, an outline and a direction to work with.
bool TakeColumn(const BuildingModel& Building, TInpVar& V, Integer ColumnID, const TPoint2D& Mouse) {
    TBuzaiInfoRec c{};
    GetMemberInfo(Building, ColumnID, c);
    TStepFields s(V);
    s.Pick1 = ColumnID;
    Centre(V) = c.P1;
    const TRing r = ColumnRing(c);
    for (size_t k = 0; k < 5; ++k) s.Vertices[k] = r[k];
    s.VertexCount = 4;
    Direction(V) = HoldDownDirection(Centre(V), Mouse);
    V.Step = 1;
    return true;
}

// Clears the mark on every record and keeps the other flag bits, so a change given up halfway
// leaves no record marked for deletion.
void ClearHoldDownMarks(BuildingModel& Building) {
    auto& t = Building.HoldDowns;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~kHoldDownMark;
}

// One panel serves both ends, and up to two records are placed. Cancelling returns crNothing and
// keeps the step; confirming with neither end placed returns crStepReset.
uint8_t PlaceNew(TEditorServices& Form, TInpVar& V, const THoldDownHost& Foot, const THoldDownHost& Head) {
    const Integer column = V.Pick1;
    Byte floor = 0;
    GetMemberFloor(Form.Building(), column, 0, floor);
    THdwnInpNewValues v;
    v.CalcAllowed = floor == 1 ? 1 : 0;
    v.FootAllowed = Foot.Found;
    v.HeadAllowed = Head.Found;
    if (!CommandPanel(Form).ReadHdwnInpNew(PanelCallAtCursor(Form, "ﾎｰﾙﾀﾞｳﾝの入力"), v)) return crNothing;
    TBuzaiInfoRec c{};
    GetMemberInfo(Form.Building(), column, c);
    const TPoint2D centre = Centre(V);
    bool placed = false;
    // A side without a host is never placed, whatever a silent panel returns.
    if (v.FootOn && Foot.Found) {
        PlaceHoldDown(Form.Building(), HoldDownPosition(centre, Direction(V), c.W, c.H, v.FootCode, v.FootOffset),
                      v.FootCode, Foot.HostID, Foot.UpperColumnID, Foot.LowerColumnID, true, v.FootP, v.FootCounterbore,
                      v.WasherSize, v.EmbedLength, v.Hook);
        placed = true;
    }
    if (v.HeadOn && Head.Found) {
        // The head gets zeros for washer and embedment and no hook, as the panel's values for
        // these go to the foot alone.
        PlaceHoldDown(Form.Building(), HoldDownPosition(centre, Direction(V), c.W, c.H, v.HeadCode, v.HeadOffset),
                      v.HeadCode, Head.HostID, Head.UpperColumnID, Head.LowerColumnID, true, v.HeadP, v.HeadCounterbore,
                      0, 0, false);
        placed = true;
    }
    if (!placed) return crStepReset;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// The offset along the face of an existing hold-down from its column.
double CurrentOffset(const THoldDownRec& H, TInpVar& V) {
    // Offsets run along Y for directions 0 and 2 and along X for 1 and 3, positive with the axis.
    // HoldDownPosition uses the same signs, so an unchanged offset gives back the same place along
    // the face.
    const TPoint2D pos = H.Position, c = Centre(V);
    const int dir = Direction(V);
    return (dir == 0 || dir == 2) ? pos.Y - c.Y : pos.X - c.X;
}

// Builds a new record from the old values and the panel, adds it, then has the marked one deleted.
// Until the panel is confirmed the model is not touched, so cancelling keeps the old hold-down.
uint8_t Replace(TEditorServices& Form, TInpVar& V, const THoldDownHost& Foot, const THoldDownHost& Head) {
    BuildingModel& m = Form.Building();
    const Integer index = V.Pick2;
    if (index < 1 || index > m.HoldDowns.Count()) return crNothing;
    // A copy, because AddHoldDown changes the table while the old values are still the source of
    // the new ones.
    const THoldDownRec old = m.HoldDowns[index];
    TBuzaiInfoRec c{};
    GetMemberInfo(m, V.Pick1, c);
    // The head when the column stands below the host's storey.
    Byte columnFloor = 0, hostFloor = 0;
    GetMemberFloor(m, V.Pick1, 0, columnFloor);
    const THoldDownHost& any = Foot.Found ? Foot : Head;
    GetMemberFloor(m, any.HostID, 0, hostFloor);
    // With both hosts found, hostFloor is the floor of the foot's host. A column on floor 1 with
    // that host on floor 2 is treated as a head, with the host on floor 1 as a foot. With one host
    // found, that end is taken.
    const bool head = Head.Found && (!Foot.Found || columnFloor < hostFloor);
    const THoldDownHost& side = head ? Head : Foot;
    THdwnChgNewValues v;
    v.Side = head ? 1 : 0;
    v.Code = old.HardwareCode;
    v.P = old.P;
    v.Offset = CurrentOffset(old, V);
    v.Machining = old.Machining;
    // The record's flags keep the counterbores beside the shown and mark bits.
    v.Counterbore = static_cast<int32_t>(old.Flags & ~(kHoldDownMark | kFlagDisplayed));
    v.CalcAllowed = !head && columnFloor == 1 ? 1 : 0;
    v.WasherSize = old.WasherSize;
    v.EmbedLength = old.EmbedLength;
    v.Hook = old.Hook != 0;
    if (!CommandPanel(Form).ReadHdwnChgNew(PanelCallAtCursor(Form, "ﾎｰﾙﾀﾞｳﾝの変更", false), v)) return crNothing;
    THoldDownRec r{};
    // Counterbore bits come from the panel and the display bit from the old record. The mark must
    // stay off, or the new record would count as marked too.
    r.Flags = (static_cast<Cardinal>(v.Counterbore) & ~(kHoldDownMark | kFlagDisplayed)) | (old.Flags & kFlagDisplayed);
    r.HardwareCode = v.Code;
    r.HostID = side.HostID;
    r.UpperColumnID = side.UpperColumnID;
    r.LowerColumnID = side.LowerColumnID;
    r.Machining = v.Machining;
    r.P = v.P;
    r.WasherSize = v.WasherSize;
    r.EmbedLength = v.EmbedLength;
    r.Hook = v.Hook ? 1 : 0;
    r.Position = HoldDownPosition(Centre(V), Direction(V), c.W, c.H, v.Code, v.Offset);
    AddHoldDown(m, r);
    DeleteMarked_HoldDowns(m);
    return crModelChanged;
}

}  // namespace

// Rounds to tenths of a degree and shifts by 45 degrees, so each direction covers a quarter
// centred on its axis. 449 gives 899 / 900 = 0, 450 gives 1, and 3150 gives 4, which wraps to 0.
int HoldDownDirection(const TPoint2D& C, const TPoint2D& P) {
    double a = static_cast<double>(RoundHalfUp(RadToDeg10(Pt_Angle(C.X, C.Y, P.X, P.Y))));
    if (LessEps(a, 0, kEps)) a += 3600;
    return DivTol(a + 450, 900, 1e-11) % 4;
}

// Side 0 looks at the column's foot, 1 at its head; Face is the outline side the arrow points at.
// It first finds a member lying flush with that face, whose width and depth then widen the search
// for the host and for the column beyond the joint. Without a host the result comes back with
// Found unset and no columns filled in.
THoldDownHost FindHoldDownHost(const BuildingModel& Building, uint8_t Side, uint8_t Face, Integer ColumnID) {
    THoldDownHost out;
    TBuzaiInfoRec col{};
    GetMemberInfo(Building, ColumnID, col);
    const TRing ring = ColumnRing(col);
    const double level = (Side == 0 ? col.ZTopS : col.ZTopE) / 100;  // mm
    const TPoint2D m{(ring[Face].X + ring[Face + 1u].X) / 2, (ring[Face].Y + ring[Face + 1u].Y) / 2};
    // Faces 0 and 2 belong to arrows along Y. Adding 900 makes a parallel member's angle a
    // multiple of 1800 whichever way it was drawn: 900 + 900 and 2700 + 900 both pass.
    const double arrowA = (Face == 0 || Face == 2) ? 900 : 0;
    const std::vector<TBuzaiInfoRec> members = Candidates(Building);

    // The member flush with the face, at the level.
    double w1 = 0, d1 = 0;
    for (const TBuzaiInfoRec& c : members) {
        double across = 0, along = 0, len = 0;
        AxisOffsets(c.P1, c.P2, m, across, along, len);
        if (!(GreaterEps(along, 0, kEps) && LessEps(along, len, kEps))) continue;
        // Flush means that the axis lies half the member's width from the middle of the face: a
        // width of 10500 needs 52.5 mm, give or take 1 mm.
        if (!EqualEps(std::fabs(across), c.W / 200, kTol)) continue;
        // A foot stands on the member's top, while a head meets its underside, which is the top
        // less the depth.
        const double z = (Side == 0 ? TopAt(c, m) : TopAt(c, m) - c.HV) / 100;
        if (!EqualEps(z, level, kTol)) continue;
        // Both stay 0 when no flush member exists, and the tests below then allow no extra reach.
        w1 = c.W / 100;
        d1 = c.HV / 100;
        break;
    }
    // The host: along the arrow, under the column, at the level.
    const double halfAcross = (Face == 0 || Face == 2 ? col.H : col.W) / 200;
    for (const TBuzaiInfoRec& c : members) {
        const TPoint2D p1 = c.P1, p2 = c.P2;
        const double angle = RadToDeg10(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y));
        if (!IsZeroEps(FloatModTol(angle + arrowA, 1800, 1e-7))) continue;
        double across = 0, along = 0, len = 0;
        AxisOffsets(p1, p2, m, across, along, len);
        if (!LessEqEps(std::fabs(across), halfAcross, kEps)) continue;
        // A host may end at the flush member's axis, short of the face. With a width of 105 mm it
        // may miss the face's middle by up to 52.5 mm at either end.
        if (!(GreaterEqEps(along, -w1 / 2, kEps) && LessEqEps(along, len + w1 / 2, kEps))) continue;
        const double top = TopAt(c, m) / 100, bottom = top - c.HV / 100;
        bool ok = GreaterEqEps(level, bottom, kTol) && LessEqEps(level, top, kTol);
        if (!ok && d1 > 0) {
            // Second chance for a host that misses the level but shares height with the flush
            // member. For a foot at 3000 and a depth of 240 the range is 2760 to 3000, so a host
            // from 2600 to 2900 is accepted.
            const double lo = Side == 1 ? level : level - d1, hi = Side == 1 ? level + d1 : level;
            ok = LessEps(bottom, hi, kTol) && GreaterEps(top, lo, kTol);
        }
        if (!ok) continue;
        out.Found = true;
        out.HostID = c.OfsID;
        break;
    }
    if (!out.Found) return out;
    (Side == 0 ? out.UpperColumnID : out.LowerColumnID) = ColumnID;
    // The column on the other side of the joint.
    const auto& columns = Building.Columns;
    for (int32_t i = 1; i <= columns.Count(); ++i) {
        const Integer id = kColumnOfs + columns[i].ID;
        if (id == ColumnID) continue;
        TBuzaiInfoRec o{};
        GetMemberInfo(Building, id, o);
        const TPoint2D base = o.P1;
        if (Poly_PointInside(base, ring.data(), 4) < 2) continue;
        const double z = (Side == 0 ? o.ZTopE : o.ZTopS) / 100;
        // The other column may meet this one at the level or leave the flush member's depth
        // between them: with a foot at 3000 and a depth of 240, a column ending at 2760 also
        // counts.
        if (!EqualEps(z, level, kTol) && !EqualEps(std::fabs(z - level), d1, kTol)) continue;
        (Side == 0 ? out.LowerColumnID : out.UpperColumnID) = id;
        break;
    }
    return out;
}

// Goes from the centre to the face, on by the master's distance, then sideways. A depth of 10500
// in direction 0 and a distance of 5050 give 5250 + 5050 = 10300 along X.
TPoint2D HoldDownPosition(const TPoint2D& Centre, int Dir, double Width, double Depth, Integer Code, double Offset) {
    const double h = std::trunc((Dir == 0 || Dir == 2 ? Depth : Width) / 2);
    const double a = Dir * kPi / 2;
    const TPoint2D q = Pt_Polar(Centre, a, h + MasterDistance(Code));
    // Turns left for directions 0 and 3 and right for 1 and 2, so that a positive offset points
    // along +Y or +X on opposite faces alike.
    const double side = (Dir == 0 || Dir == 3) ? kPi / 2 : -kPi / 2;
    return Pt_Polar(q, a + side, Offset);
}

// Step 0 takes a column or an existing hold-down; step 1 turns the arrow on moves, places on code
// 1 and goes back on code 3. Clicks that find nothing leave the step as it is.
uint8_t Cmd_HoldDownInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                          uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (Event == ceRestart) {
        Shown = DrawArrow(Form, Box, V);
        return crNothing;
    }
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 128) return crNothing;
    if (V.Step == 1 && code == 0 && Event == ceMove) {
        const int d = HoldDownDirection(Centre(V), p);
        if (d != Direction(V)) {
            Erase(Form, Box, V, Shown);
            Direction(V) = d;
            Shown = DrawArrow(Form, Box, V);
        }
        return crNothing;
    }
    if (Event != ceRelease) return crNothing;
    if (V.Step == 0 && code == 1) {
        if (Op == cOpHdwn_Chg) {
            const Integer h = FindNearest_HoldDowns(Form.Building(), p, Form.PickDistance());
            if (h < 1) return crNothing;
            const THoldDownRec r = Form.Building().HoldDowns[h];
            // The lower column is preferred when the hold-down joins two; 0 means that side has
            // none.
            const Integer column = r.LowerColumnID != 0 ? r.LowerColumnID : r.UpperColumnID;
            if (column == 0) return crNothing;
            V.Pick2 = h;
            // Marked at the pick, so Replace has no need to mark it; stepping back with code 3
            // must take the mark off again.
            Form.Building().HoldDowns[h].Flags = r.Flags | kHoldDownMark;
            TakeColumn(Form.Building(), V, column, p);
        } else {
            const Integer column = FindNearest_Columns(Form.Building(), p, Floor, 0, Form.PickDistance(), 1);
            if (column < 1) return crNothing;
            TakeColumn(Form.Building(), V, column, p);
        }
        Shown = DrawArrow(Form, Box, V);
        return crNothing;
    }
    if (V.Step == 1 && code == 3) {
        Erase(Form, Box, V, Shown);
        if (Op == cOpHdwn_Chg) ClearHoldDownMarks(Form.Building());
        V.Step = 0;
        return crNothing;
    }
    if (V.Step == 1 && code == 1) {
        const uint8_t face = static_cast<uint8_t>((Direction(V) + 1) % 4);
        const THoldDownHost foot = FindHoldDownHost(Form.Building(), 0, face, V.Pick1);
        const THoldDownHost head = FindHoldDownHost(Form.Building(), 1, face, V.Pick1);
        // Without a host at either end there is nothing to fasten to, so the click is ignored and
        // the arrow stays for another direction.
        if (!foot.Found && !head.Found) return crNothing;
        Erase(Form, Box, V, Shown);
        const uint8_t r = Op == cOpHdwn_Chg ? Replace(Form, V, foot, head) : PlaceNew(Form, V, foot, head);
        // The arrow was erased before the panel opened. On crNothing the step is still 1, so it is
        // drawn again and the user can go on.
        if (r == crNothing) Shown = DrawArrow(Form, Box, V);
        return r;
    }
    return crNothing;
}

uint8_t Cmd_ColumnBoltInput(TEditorServices&, TQPaintBox*, uint8_t, TShiftState, TOpeType, uint8_t, TInpVar&,
                            uint8_t&) {
    return crNothing;
}

void InstallHoldDownCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_HoldDownInput", Cmd_HoldDownInput);
    Table.Install("Cmd_ColumnBoltInput", Cmd_ColumnBoltInput);
}
