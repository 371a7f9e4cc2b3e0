// Offsets of a picked line element: a parallel temporary line, beam, sill,
// sleeper or joist on the pointer's side, or the joist moved across.

#include <array>
#include <cmath>
#include <vector>

#include "commands/edits/member_edit_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "commands/support/wall_column_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_member_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/member_edit_helpers.h"
#include "model/generation/beam_placement.h"
#include "model/generation/foundation_bases.h"
#include "model/generation/joist_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"

namespace {

// Tolerance for lengths and coordinates, which are in units of 0.01 mm.
constexpr double kEps = 1e-4;
// A counterbore the doubled-beam bolt page has no button for.
constexpr uint8_t kKeptCounterbore = 255;

// 0 while waiting for a pick, 1 while the pointer chooses the side.
uint8_t& Count(TInpVar& V) { return V.Step; }
// For the temporary line operations this tells which table Pick1 indexes: 0 AxisPosX, 1 AxisPosY,
// otherwise AxisLines.
uint8_t& PickKind(TInpVar& V) { return V.Flag4; }
TPoint2D& PickPoint(TInpVar& V) { return V.Pt2; }
// The direction from RefA to RefB defines the sides, so whatever fills them must keep the order of
// the two ends.
TPoint2D& RefA(TInpVar& V) { return V.PointArrays[0][0]; }
TPoint2D& RefB(TInpVar& V) { return V.PointArrays[0][1]; }
// Entries 4 and 5 of the first point array hold the second line of a beam, sill or sleeper.
TPoint2D& Second(TInpVar& V, int I) { return V.PointArrays[0][static_cast<size_t>(4 + I)]; }
// Entry 1 is the foot on the reference line, entries 0 and 2 are the arrow tips on side -1 and
// side 1. The tip can therefore be addressed as 1 + Side.
TPoint2D& Guide(TInpVar& V, int I) { return V.PointArrays[1][static_cast<size_t>(I)]; }
int32_t& Side(TInpVar& V) { return V.IntB; }


// For these operations Pick1 stays an element id throughout. For the other member operations
// FollowUp turns it into a table row.
bool IsFloorBeamOp(TOpeType Op) { return Op == cOpJist_Side || Op == cOpHang_Inp; }

// The floor beams a side joist or ledger is laid along: the storey's beams,
// and on storey 1 its sills and sleepers.
std::vector<Byte> FloorBeamKinds(uint8_t Floor) {
    if (Floor == 1) return {kKindBeam, kKindSill, kKindSleeper};
    return {kKindBeam};
}

// Operations not named here fall back to the joist table, which covers both the joist offset and
// the joist move.
int TableBase(TOpeType Op) {
    switch (Op) {
        case cOpBeam_Ofs: return kBaseBeam;
        case cOpBase_Ofs: return kBaseSill;
        case cOpPull_Ofs: return kBaseSleeper;
        default: return kBaseJoist;
    }
}

// The sign of the cross product gives the side. For a line from (0, 0) to (100, 0) the point (50,
// 20) gives 2000 and side 1, and (50, -20) gives side -1. A point on the line counts as side 1.
// Side 1 is the one reached by adding 90 degrees to RefAngle.
int SideOf(TInpVar& V, const TPoint2D& P) {
    const double c = (RefB(V).X - RefA(V).X) * (P.Y - RefA(V).Y) - (RefB(V).Y - RefA(V).Y) * (P.X - RefA(V).X);
    return c < 0 ? -1 : 1;
}

double RefAngle(TInpVar& V) { return std::atan2(RefB(V).Y - RefA(V).Y, RefB(V).X - RefA(V).X); }

// Drawing the same arrow twice removes it. Guide and Side must therefore be unchanged between
// drawing and erasing.
uint8_t DrawOffsetBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (Count(V) != 1) return 0;
    GuideArrow(Form, Box, Guide(V, 1), Guide(V, 1 + Side(V)));
    return 255;
}

void EraseBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawOffsetBand(Form, Box, V);
    Shown = 0;
}

// The highlight byte of the picked element.
void Highlight(BuildingModel& Building, TOpeType Op, TInpVar& V, Byte Mark) {
    BuildingModel& m = Building;
    if (IsFloorBeamOp(Op)) {
        if (V.Pick1 >= 1) MarkElementNoRedraw(m, V.Pick1, Mark);
        return;
    }
    const Integer i = V.Pick1;
    // A row outside the table is ignored. Records with a Mark field use it, the others take the
    // value in Status.
    auto set = [&](auto& T) {
        if (i < 1 || i > T.Count()) return;
        auto r = T[i];
        if constexpr (requires { r.Mark; }) r.Mark = Mark;
        else r.Status = Mark;
        T[i] = r;
    };
    if (Op == cOpBBolt_Chg) {
        if (i < 1 || i > m.Bolts.Count()) return;
        TBoltRec b = m.Bolts[i];
        // A bolt keeps its mark as one bit of Flags, so the remaining bits have to be preserved.
        b.Flags = Mark ? (b.Flags | 2u) : (b.Flags & ~2u);
        m.Bolts[i] = b;
        return;
    }
    if (Op == cOpTmpl_Edge || Op == cOpTmpl_Ofs) {
        if (PickKind(V) == 0) set(m.AxisPosX);
        else if (PickKind(V) == 1) set(m.AxisPosY);
        else set(m.AxisLines);
        return;
    }
    switch (TableBase(Op)) {
        case kBaseBeam: set(m.Beams); break;
        case kBaseSill: set(m.Sills); break;
        case kBaseSleeper: set(m.Sleepers); break;
        default: set(m.Joists); break;
    }
}

// Prepares the side choice for the picked element: reference line, second line, highlight, arrow
// points and first side. It returns false before touching the step state when the pick does not
// resolve to a row, and the command then goes on waiting for a pick.
bool FollowUp(BuildingModel& Building, TOpeType Op, TInpVar& V) {
    BuildingModel& m = Building;
    TSegment2D ref{}, second{};
    if (IsFloorBeamOp(Op)) {
        if (V.Pick1 < 1) return false;
        TBuzaiInfoRec beam{};
        GetMemberInfo(m, V.Pick1, beam);
        ref = {beam.P1, beam.P2};
    } else if (Op == cOpBBolt_Chg) {
        const Integer i = V.Pick1;
        if (i < 1 || i > m.Bolts.Count()) return false;
        const TBoltRec b = m.Bolts[i];
        TBuzaiInfoRec host{};
        GetMemberInfo(m, b.Host, host);
        // A bolt has no line of its own, so the sides are those of the member that carries it.
        ref = {host.P1, host.P2};
    } else if (Op == cOpTmpl_Ofs) {
        const Integer i = V.Pick1;
        if (PickKind(V) == 0) {
            if (i < 1 || i > m.AxisPosX.Count()) return false;
            GridLineX(ref, m.AxisPosX[i].Coord);
        } else if (PickKind(V) == 1) {
            if (i < 1 || i > m.AxisPosY.Count()) return false;
            GridLineY(ref, m.AxisPosY[i].Coord);
        } else {
            if (i < 1 || i > m.AxisLines.Count()) return false;
            const TAxisLineRec a = m.AxisLines[i];
            ref = {a.P1, a.P2};
        }
    } else {
        // The table's base is taken off the resolved index to get a row counted from 1. A pick
        // that belongs to another table falls outside the range test below.
        const Integer i = ResolveMemberId(m, V.Pick1) - OfsBaseValue(TableBase(Op));
        auto line = [&](auto& T, bool WithSecond) {
            if (i < 1 || i > T.Count()) return false;
            const auto r = T[i];
            ref = r.Line;
            // Joist records may lack a second line. The second line then stays zero, which does no
            // harm because only the beam, sill and sleeper path reads it.
            if constexpr (requires { r.Line2; }) second = WithSecond ? r.Line2 : r.Line;
            return true;
        };
        bool ok = false;
        switch (TableBase(Op)) {
            case kBaseBeam: ok = line(m.Beams, true); break;
            case kBaseSill: ok = line(m.Sills, true); break;
            case kBaseSleeper: ok = line(m.Sleepers, true); break;
            default: ok = line(m.Joists, false); break;
        }
        if (!ok) return false;
        // From here on Pick1 is a row and no longer an id. Highlight below and the confirm
        // functions rely on that, and running this function a second time on the same pick would
        // resolve the wrong element.
        V.Pick1 = i;
    }
    RefA(V) = ref.P1, RefB(V) = ref.P2;
    Second(V, 0) = second.P1, Second(V, 1) = second.P2;
    Highlight(Building, Op, V, 1);
    const double theta = RefAngle(V);
    // The arrow is half a module long: with a module of 91000 it reaches 45500 to either side.
    const double h = DivTol(Building.ModuleLength, 2, 1e-11);
    // A line without length cannot take a projection, so its first point serves as the foot.
    Guide(V, 1) = PointDistance(ref.P1, ref.P2) > kEps ? Pt_ProjectOnLine(ref.P1, ref.P2, PickPoint(V)) : ref.P1;
    Guide(V, 0) = PointAt(Guide(V, 1), theta - M_PI / 2, h);
    Guide(V, 2) = PointAt(Guide(V, 1), theta + M_PI / 2, h);
    if (Op == cOpBBolt_Chg) {
        // The host line shortened to one module each way of the foot.
        const double module = Building.ModuleLength;
        // The new points keep the host's direction, so RefAngle and SideOf give the same answers
        // as with the full host line.
        RefA(V) = PointAt(Guide(V, 1), theta + M_PI, module);
        RefB(V) = PointAt(Guide(V, 1), theta, module);
    }
    // The first side is the one on which the element was picked, so the arrow shows before the
    // pointer moves.
    Side(V) = SideOf(V, PickPoint(V));
    Count(V) = 1;
    return true;
}

// Shifts both ends by the same vector, which keeps length and direction.
TSegment2D Moved(const TPoint2D& A, const TPoint2D& B, double Angle, double D) {
    return {PointAt(A, Angle, D), PointAt(B, Angle, D)};
}

// Whether the joist line L of width W and the vertical range Top - H .. Top
// clashes with joist J. Touching along the line counts with Touching.
bool JoistClashes(const TJoistRec& J, const TSegment2D& L, double W, double H, double Top, bool Touching) {
    const TSegment2D jl = J.Line;
    const double len = PointDistance(jl.P1, jl.P2);
    // A joist without length has no direction to measure against, and the divisions below would
    // fail.
    if (len <= kEps) return false;
    auto dist = [&](const TPoint2D& P) {
        return std::fabs((jl.P2.X - jl.P1.X) * (P.Y - jl.P1.Y) - (jl.P2.Y - jl.P1.Y) * (P.X - jl.P1.X)) / len;
    };
    const double d1 = dist(L.P1), d2 = dist(L.P2);
    // Different distances of the two ends mean that the lines are not parallel, and such joists
    // are not counted as clashing.
    if (!EqualEps(d1, d2, kEps)) return false;
    // Half the summed widths less 0.01 mm.
    if (d1 > std::trunc(DivTol(J.Width + W, 2, 1e-11)) - 1 + kEps) return false;
    const double ux = (jl.P2.X - jl.P1.X) / len, uy = (jl.P2.Y - jl.P1.Y) / len;
    auto along = [&](const TPoint2D& P) { return (P.X - jl.P1.X) * ux + (P.Y - jl.P1.Y) * uy; };
    const double mid = (along(L.P1) + along(L.P2)) / 2, midJ = len / 2;
    // Along the joist two stretches overlap when their midpoints are closer than half their summed
    // lengths. For 0 to 100000 and 100000 to 200000 both values are 100000: the pieces meet end to
    // end, which is a clash only with Touching.
    const double halfSum = (std::fabs(along(L.P2) - along(L.P1)) + len) / 2;
    const double gap = std::fabs(mid - midJ);
    if (Touching ? gap > halfSum + kEps : gap >= halfSum - kEps) return false;
    const double jTop = J.Z, jBot = J.Z - J.Depth;
    // Z is the top of a joist, and its underside is Z less Depth. The ranges must really overlap,
    // so a joist lying exactly on top of another does not clash.
    return jBot < Top - kEps && Top - H < jTop - kEps;
}

// Except is the row to leave out, so that a joist being moved is not tested against itself. Rows
// start at 1, so 0 leaves out none.
bool AnyJoistClashes(BuildingModel& Building, uint8_t Floor, Integer Except, const TSegment2D& L, double W, double H,
                     double Top, bool Touching) {
    const auto& t = Building.Joists;
    for (Integer i = 1; i <= t.Count(); ++i) {
        if (i == Except) continue;
        const TJoistRec j = t[i];
        if (j.Floor == Floor && JoistClashes(j, L, W, H, Top, Touching)) return true;
    }
    return false;
}

uint8_t ConfirmTempLine(TEditorServices& Form, TInpVar& V, uint8_t Floor) {
    const int storeys = Form.Building().StoreyCount();
    TTempOffsetValues page;
    // The page opens with 910 mm.
    page.Distance = 91000;
    page.Storeys.assign(static_cast<size_t>(storeys + 1), false);
    // The flags count from 0 and storeys from 1, with one entry more than the building has
    // storeys. The current storey is ticked beforehand when it lies in that range.
    if (Floor >= 1 && Floor <= storeys + 1) page.Storeys[Floor - 1u] = true;
    if (!CommandPanel(Form).ReadTmpOfs(PanelCallAtCursor(Form, "仮芯の入力"), page)) return crNothing;
    // Only the size of the typed distance counts. The side was chosen with the pointer, and a
    // minus sign does not turn it round.
    const TSegment2D l = Moved(RefA(V), RefB(V), RefAngle(V) + Side(V) * M_PI / 2, std::fabs(page.Distance));
    // Direction 0 is a line of constant X, 1 a line of constant Y, and both carry that value as
    // their coordinate. Any other line is 2 and is described by its end points alone, with the
    // coordinate left at 0.
    Byte dir = 2;
    double coord = 0;
    if (EqualEps(l.P1.X, l.P2.X, kEps)) dir = 0, coord = l.P1.X;
    else if (EqualEps(l.P1.Y, l.P2.Y, kEps)) dir = 1, coord = l.P1.Y;
    // One bit stands for one pattern: pattern 3 gives 8. The mask keeps the shift below 32, where
    // it would be undefined.
    const Cardinal patterns = 1u << (Form.GetCurrentPattern() & 31u);
    bool added = false;
    // Each ticked storey is tried for itself. One success is enough for the command to count as a
    // change, and a storey that takes no line does not undo the others.
    for (size_t s = 1; s <= page.Storeys.size(); ++s)
        if (page.Storeys[s - 1] &&
            AddAxisLine(Form.Building(), "", static_cast<Byte>(s), dir, patterns, coord, l.P1, l.P2) >= 1)
            added = true;
    if (!added) return crNothing;
    Highlight(Form.Building(), cOpTmpl_Ofs, V, 0);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

template <class Rec>
uint8_t ConfirmLineMember(TEditorServices& Form, TOpeType Op, TInpVar& V, uint8_t Floor, const Rec& R) {
    TMemberOffsetValues page;
    // The page starts with the material and section of the picked member, so accepting it
    // unchanged repeats them.
    page.Member = {R.MatCode1, R.MatCode2, R.MatCode3, R.Width, R.Depth};
    bool ok = false;
    TPF301Reader& panel = CommandPanel(Form);
    if (Op == cOpBeam_Ofs) ok = panel.ReadBemOfs(PanelCallAtCursor(Form, "梁の入力"), page);
    else if (Op == cOpBase_Ofs) ok = panel.ReadBasOfs(PanelCallAtCursor(Form, "土台の入力"), page);
    else ok = panel.ReadPulOfs(PanelCallAtCursor(Form, "大引きの入力"), page);
    if (!ok) return crNothing;
    const double d = std::fabs(page.Distance);
    V.Len1 = d;
    const double a = RefAngle(V) + Side(V) * M_PI / 2;
    // Both lines move by the same amount, so the new member has the same relation between its
    // centre line and second line as the picked one.
    const TSegment2D l = Moved(RefA(V), RefB(V), a, d), s = Moved(Second(V, 0), Second(V, 1), a, d);
    // These defaults suit the beam. For sills and sleepers the kind, the set of kinds and the type
    // are replaced, and the storey is fixed at 1 whatever floor is shown.
    Byte kind = kKindBeam, type = page.Kind, storey = Floor, attr = 0;
    TElementKindSet kinds{kKindColumn, kKindBeam, kKindTuka, kKindSill, kKindSleeper};
    if (Op == cOpBase_Ofs) kind = kKindSill, kinds = {kKindColumn, kKindBeam, kKindSill}, type = 0, storey = 1;
    if (Op == cOpPull_Ofs) kind = kKindSleeper, kinds = {kKindColumn, kKindBeam, kKindSill, kKindSleeper}, type = 0,
        storey = 1;
    // Only records that have a Finish field pass it on; for the others the attribute stays 0.
    if constexpr (requires { R.Finish; }) attr = R.Finish;
    // Height and end codes come from the picked record and not from the page, so the new member
    // lies at the same level with the same end treatment.
    const Integer placed =
        PlaceBeam(Form.Building(), kind, kinds, l.P1, l.P2, s.P1, s.P2, page.Member.Material, page.Member.WidthCode,
                  page.Member.HeightCode, type, storey, page.Member.Width, page.Member.Height, R.Z, attr,
                  GetEndCodeFromFlags(R.EndFlags1), GetEndCodeFromFlags(R.EndFlags2));
    // If nothing was placed, the highlight and the arrow stay, and the user can confirm again with
    // other values.
    if (placed < 1) return crNothing;
    Highlight(Form.Building(), Op, V, 0);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Serves two operations: cOpJist_Ofs adds a second joist beside the picked one, any other
// operation moves the picked joist itself.
uint8_t ConfirmJoist(TEditorServices& Form, TOpeType Op, TInpVar& V, uint8_t Floor) {
    auto& t = Form.Building().Joists;
    const TJoistRec j = t[V.Pick1];
    const double a = RefAngle(V) + Side(V) * M_PI / 2;
    if (Op == cOpJist_Ofs) {
        TJoistOffsetValues page;
        page.Member = {j.MatCode1, j.MatCode2, j.MatCode3, j.Width, j.Depth};
        page.JoistKind = j.JoistType;
        if (!CommandPanel(Form).ReadJstOfs(PanelCallAtCursor(Form, "根太の入力"), page)) return crNothing;
        const double d = std::fabs(page.Distance);
        V.Len1 = d;
        const TSegment2D l = Moved(RefA(V), RefB(V), a, d);
        // A new joist may continue an existing one end to end, since touching is not counted. On a
        // clash nothing is added and the picked joist stays highlighted.
        if (AnyJoistClashes(Form.Building(), Floor, 0, l, page.Member.Width, page.Member.Height, j.Z, false))
            return crNothing;
        TJoistRec n{};
        n.Line = l;
        n.MatCode1 = page.Member.Material, n.MatCode2 = page.Member.WidthCode, n.MatCode3 = page.Member.HeightCode;
        n.Z = j.Z;
        n.Depth = page.Member.Height;
        n.Width = page.Member.Width;
        n.Floor = Floor;
        n.JoistType = page.JoistKind;
        n.JointNo1 = n.JointNo2 = -1;
        AddJoist(Form.Building(), n);
        Highlight(Form.Building(), Op, V, 0);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    TMoveAmountValues page;
    if (!CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, "根太の移動"), page)) return crNothing;
    const double d = std::fabs(page.Amount);
    V.Len1 = d;
    const TSegment2D l = Moved(RefA(V), RefB(V), a, d);
    Highlight(Form.Building(), Op, V, 0);
    // The joist's own row is left out, as its old position would otherwise block a short move.
    // Here touching end to end along the line does count as a clash.
    if (AnyJoistClashes(Form.Building(), Floor, V.Pick1, l, j.Width, j.Depth, j.Z, true)) return crNothing;
    // The row is read again because Highlight has changed it since j was copied. Storing j would
    // bring the highlight back.
    TJoistRec r = t[V.Pick1];
    r.Line = l;
    t[V.Pick1] = r;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// The new piece along a floor beam: beside the beam on the chosen side,
// touching its face, set back by the clearance at both ends.
bool LayAlongFloorBeam(const BuildingModel& Building, Integer Beam, int Side, double Clearance, double Width,
                       TSegment2D& Out) {
    TBuzaiInfoRec b{};
    GetMemberInfo(Building, Beam, b);
    const double len = PointDistance(b.P1, b.P2);
    // Out is not written in this case, so the caller must look at the result first. A beam of
    // 91000 with a clearance of 500 leaves 90000, well above the limit of 1000.
    if (len - 2 * Clearance < 1000 - kEps) return false;  // nothing of 10 mm left
    const double a = std::atan2(b.P2.Y - b.P1.Y, b.P2.X - b.P1.X);
    // Half of each width puts face against face: a beam 12000 wide and a joist 4500 wide give 8250
    // between the centre lines.
    const double off = b.W / 2 + Width / 2;
    const TPoint2D p1 = PointAt(PointAt(b.P1, a, Clearance), a + Side * M_PI / 2, off);
    // The second end is set back against the beam's direction, so both clearances shorten the
    // piece.
    const TPoint2D p2 = PointAt(PointAt(b.P2, a + M_PI, Clearance), a + Side * M_PI / 2, off);
    Out = {p1, p2};
    return true;
}

uint8_t ConfirmAlongFloorBeam(TEditorServices& Form, TOpeType Op, TInpVar& V, uint8_t Floor) {
    const bool side = Op == cOpJist_Side;
    TJoistInputValues page;
    // The page is filled with the level of the current floor before it opens. Height and level are
    // read back from it below.
    page.Level = CurrentPageLevel(Form, Floor).Record;
    page.Storey = Floor;
    TPF301Reader& panel = CommandPanel(Form);
    const bool ok = side ? panel.ReadJstInp(PanelCallAtCursor(Form, "際根太の入力"), page)
                         : panel.ReadHngInp(PanelCallAtCursor(Form, "根太掛の入力"), page);
    if (!ok) return crNothing;
    TSegment2D l;
    if (LayAlongFloorBeam(Form.Building(), V.Pick1, Side(V), page.Clearance, page.Member.Width, l)) {
        const TPanelMember& mm = page.Member;
        // The height typed on the page is related to the chosen level; this converts it to the
        // height above the storey that both placing functions are given.
        const Double top = JoistTopAboveStorey(Form.Building(), page.Level, Floor, page.Top);
        if (side)
            PlaceJoistLine(Form.Building(), Form.Building().Joists.Count(), Floor, l.P1, l.P2, mm.Material,
                           mm.WidthCode, mm.HeightCode, mm.Width, mm.Height, top, page.Clearance, 0);
        else
            PlaceJoistLedgers(Form.Building(), l.P1, l.P2, mm.Material, top, mm.Height, mm.Width, Floor,
                              mm.WidthCode, mm.HeightCode);
    }
    // The beam is let go whether a piece resulted or not.
    Highlight(Form.Building(), Op, V, 0);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

uint8_t ConfirmBolt(TEditorServices& Form, TInpVar& V) {
    auto& t = Form.Building().Bolts;
    // Cleared before the record is copied below. A copy taken earlier would carry the highlight
    // bit and write it back at the end.
    Highlight(Form.Building(), cOpBBolt_Chg, V, 0);
    TBoltRec b = t[V.Pick1];
    // Sides 0 and 1 belong to single bolts, 2 and 3 to doubled ones. The choice of page and the
    // write back both depend on this, so it is settled before Side changes.
    const bool single = b.Side == 0 || b.Side == 1;
    TBuzaiInfoRec host{};
    GetMemberInfo(Form.Building(), b.Host, host);
    // Adding 360 makes the angle positive before it is reduced to 0 to 359. A host at -90 degrees
    // gives 270 and so Direction 1. At 45 degrees it is still 0, at 46 it becomes 1.
    const double deg = std::nearbyint(std::atan2(host.P2.Y - host.P1.Y, host.P2.X - host.P1.X) * 180 / M_PI + 360);
    const int d360 = static_cast<int>(deg) % 360;
    TBBoltInpValues page;
    page.Direction = ((d360 >= 46 && d360 <= 134) || (d360 >= 226 && d360 <= 314)) ? 1 : 0;
    page.Fill = 1;
    const bool bored = b.Params[2] == 1.0;
    // A side or flag the page offers no button for (another program's file)
    // goes as a counterbore no button carries, kept unless one is chosen.
    const bool offered = b.Side <= 3 && (bored || b.Params[2] == 0.0);
    // An even side with a counterbore shows as 1, an odd one as 2, and no counterbore as 0. The
    // write back below reverses this: 2 becomes side 1 on a single bolt and side 3 on a doubled
    // one.
    page.Counterbore = !offered ? kKeptCounterbore : bored ? ((b.Side % 2 == 0) ? 1 : 2) : 0;
    page.HeightA = b.Params[0];
    page.HeightB = b.Params[1];
    page.BoltCode = static_cast<int32_t>(b.Params[3]);
    TPF301Reader& panel = CommandPanel(Form);
    const bool ok = single ? panel.ReadPage112(PanelCallAtCursor(Form, "抱かせ梁変更"), page)
                           : panel.ReadBBoltInp(PanelCallAtCursor(Form, "抱かせ梁変更"), page);
    if (!ok) return crNothing;
    if (!IsZeroEps(page.Move)) {
        // Unlike the other offsets the sign is kept here, so a negative amount moves the bolt away
        // from the arrow.
        const TPoint2D q = PointAt({b.X, b.Y}, RefAngle(V) + Side(V) * M_PI / 2, page.Move);
        std::array<TPoint2D, 5> o{};
        // The bolt may only move within the plan outline of its host. The outline is built from
        // the full host line, as RefA and RefB were shortened to the neighbourhood of the bolt.
        MemberOutline(host.P1, host.P2, host.W, o, 0, 0);
        const std::array<Double, 6> none{};
        if (Poly_PointInside(q, o.data(), 4) < 2)
            MessageDlg("横架材内に指示した点がないので移動できません。", mtWarning, {mbOK});
        else if (single && !AddBoltUnlessPresent(Form.Building(), 0, b.Host, b.Side, b.Code, none, q, false))
            MessageDlg("重複するため移動できません。", mtWarning, {mbOK});
        else
            b.X = q.X, b.Y = q.Y;
    }
    // The other changes of the page hold whether the bolt moved or not.
    const bool side = page.Counterbore == 1 || page.Counterbore == 2;
    // The kept value 255 fails this test, so an unusual side and flag survive unless a button was
    // chosen.
    if (page.Counterbore <= 2) {
        if (single) b.Side = side ? static_cast<Byte>(page.Counterbore - 1) : 0;
        else b.Side = side ? static_cast<Byte>(page.Counterbore + 1) : 2;
        b.Params.set(2, side ? 1.0 : 0.0);
    }
    // The two heights are written for doubled bolts only; a single bolt keeps those it had.
    if (!single) {
        b.Params.set(0, page.HeightA);
        b.Params.set(1, page.HeightB);
    }
    b.Params.set(3, page.BoltCode);
    t[V.Pick1] = b;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

uint8_t Confirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t Floor, uint8_t& Shown) {
    // Erased only once the page is confirmed; a cancel keeps the tick.
    const auto erase = [&] { EraseBand(Form, Box, V, Shown); };
    BuildingModel& m = Form.Building();
    uint8_t result = crNothing;
    switch (Op) {
        case cOpTmpl_Ofs: result = ConfirmTempLine(Form, V, Floor); break;
        case cOpBBolt_Chg: result = ConfirmBolt(Form, V); break;
        case cOpJist_Side:
        case cOpHang_Inp: result = ConfirmAlongFloorBeam(Form, Op, V, Floor); break;
        // The picked row is handed over as a copy, so its values hold while new rows are being
        // placed in the tables.
        case cOpBeam_Ofs: result = ConfirmLineMember(Form, Op, V, Floor, TBeamRec(m.Beams[V.Pick1])); break;
        case cOpBase_Ofs: result = ConfirmLineMember(Form, Op, V, Floor, TSillRec(m.Sills[V.Pick1])); break;
        case cOpPull_Ofs: result = ConfirmLineMember(Form, Op, V, Floor, TSillRec(m.Sleepers[V.Pick1])); break;
        default: result = ConfirmJoist(Form, Op, V, Floor); break;
    }
    // Count, Guide and Side still have the values the arrow was drawn with, which the erase
    // depends on.
    if (result == crModelChanged) erase();
    return result;
}

}  // namespace

uint8_t Cmd_MemberOffsetInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            // A repeated event must not run FollowUp again, because Pick1 may already be a row
            // instead of an id.
            if (Count(V) != 0 || !FollowUp(Form.Building(), Op, V)) return crNothing;
            Shown = DrawOffsetBand(Form, Box, V);
            // FollowUp set the highlight in the record without drawing it, so a redraw is asked
            // for.
            return crRedraw;
        case ceRestart: Shown = DrawOffsetBand(Form, Box, V); return crNothing;
        default: break;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (Count(V) == 0) {
        if (p.Code != 1) return crNothing;
        // FollowUp later projects this point to place the arrow and takes the first side from it.
        PickPoint(V) = p.Raw;
        // Clears an earlier pick, so that a click on nothing does not leave an old row or id
        // behind.
        V.Pick1 = 0;
        if (IsFloorBeamOp(Op)) {
            return PickMemberOfKinds(Form, p.Raw, FloorBeamKinds(Floor), V.Pick1);
        }
        if (Op == cOpBBolt_Chg) {
            V.Pick1 = FindBoltNear(Form.Building(), 31, p.Raw, Form.PickDistance());
            if (V.Pick1 >= 1) Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        if (Op == cOpTmpl_Ofs) {
            int32_t index = 0;
            uint8_t kind = 0;
            // Index and kind are taken over together, since the index has a meaning only within
            // the table that the kind names.
            if (AxisElementAt(Form.Building(), p.Raw, Floor, Form.GetCurrentPattern(), Form.PickDistance(), index,
                              kind)) {
                V.Pick1 = index;
                PickKind(V) = kind;
                Form.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        }
        return PickMemberOfKinds(Form, p.Raw, {Form.OpElementKind()}, V.Pick1);
    }
    switch (p.Code) {
        case 0: {
            const int s = SideOf(V, p.Raw);
            // The arrow is redrawn only when the pointer crosses the reference line, not on each
            // move.
            if (s != Side(V)) {
                // The arrow's tip depends on Side, so the old arrow has to go before Side changes.
                EraseBand(Form, Box, V, Shown);
                Side(V) = s;
                Shown = DrawOffsetBand(Form, Box, V);
            }
            return crNothing;
        }
        case 1: return Confirm(Form, Box, Op, V, Floor, Shown);
        case 3:
            // Must come before Count is reset, because at step 0 the arrow is neither drawn nor
            // erased.
            EraseBand(Form, Box, V, Shown);
            Count(V) = 0;
            Highlight(Form.Building(), Op, V, 0);
            return crRedraw;
        default: return crNothing;
    }
}
