/*
 * Carries out the detail change of one opening: the opening record and its framing members are
 * turned into panel values, the edited values are checked against the wall, and then the record
 * and the members are written back. Openings joined in one frame group are handled together, so a
 * lintel, sill or mullion may belong to a neighbour of the picked opening, and the neighbours'
 * tops follow the new one. Nothing of the new geometry is stored until both the placement and the
 * framing sizes have passed. The wall is reframed last, from the finished record and members.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "commands/edits/detail_change_commands.h"
#include "commands/support/command_support.h"
#include "commands/walls/opening_input.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/edits/marked_deletes.h"
#include "model/generation/opening_framing.h"
#include "model/generation/wall_framing.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "platform/dialogs.h"
#include "commands/support/wall_column_support.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kPi = std::numbers::pi;
constexpr Cardinal kNoColumnNotch = 0x100000;

TPoint2D Along(const TPoint2D& P, double A, double D) { return {P.X + D * std::cos(A), P.Y + D * std::sin(A)}; }

// The framing member of one kind found in the frame group, and the opening
// that owns it (the picked one when none does).
struct TGroupMember {
    int32_t Index = 0;
    Integer Owner = 0;
    THagaraRec Rec{};
};

// The first opening in group order that has a member of this kind wins. With no match Index stays
// 0, which callers read as "not present", while Owner is still usable because it falls back to
// Self.
TGroupMember FindInGroup(BuildingModel& Building, const std::vector<Integer>& Group, Byte Kind, Integer Self) {
    TGroupMember g;
    g.Owner = Self;
    for (Integer k : Group) {
        const Integer id = Building.Openings[k].ID;
        const int32_t i = FindOpeningMember(Building, id, Kind);
        if (i < 1) continue;
        g.Index = i;
        g.Owner = id;
        g.Rec = Building.Hagara[i];
        return g;
    }
    return g;
}

int32_t WallIndexOf(BuildingModel& Building, Integer WallID) {
    const auto& w = Building.Walls;
    for (int32_t i = 1; i <= w.Count(); ++i)
        if (w[i].ID == WallID) return i;
    return 0;
}

// Marking and deleting belong together: the first call marks the members of this kind for the wall
// and opening, the second removes what is marked.
void DeleteOwned(BuildingModel& Building, Integer WallID, Integer OpeningID, Byte Kind) {
    MarkWallFramingByKind(Building, WallID, OpeningID, Kind, true);
    DeleteMarked_WallFraming(Building);
}

}  // namespace

// Rows count from 1, so 0 is free to mean that the opening has no member of this kind.
int32_t FindOpeningMember(const BuildingModel& Building, Integer OpeningID, Byte Kind) {
    const auto& h = Building.Hagara;
    for (int32_t i = 1; i <= h.Count(); ++i) {
        const THagaraRec r = h[i];
        if (r.FrameKind == Kind && r.OpeningID == OpeningID) return i;
    }
    return 0;
}

// Shifts Z by the difference between the wanted and the present top and leaves the height alone.
// With Z 2000, a present top of 2500 and Top 2600, the result is 2100.
double OpeningZForTop(const BuildingModel& Building, const TOpeningRec& Opening, double Top) {
    Double bottom = 0, top = 0;
    OpeningHeightRange(Building, Opening, bottom, top);
    // Z gives the top or the bottom: either moves with the top alike.
    return Opening.Z + (Top - top);
}

uint8_t OpeningDetailChange(TEditorServices& Form, TInpVar& V, int32_t K, uint8_t Mode) {
    BuildingModel& m = Form.Building();
    TOpeningRec o = m.Openings[K];
    // Works on a freshly read record, so an exit that refuses the change clears only the mark bit
    // and cannot write back edited values held in the local copies.
    auto unmark = [&] {
        TOpeningRec r = m.Openings[K];
        r.Flags = r.Flags & ~Cardinal{2};
        m.Openings[K] = r;
    };
    TPF301Reader* panel = Form.Panel();
    const int32_t wallIndex = WallIndexOf(Form.Building(), o.WallID);
    if (!panel || wallIndex < 1) {
        if (!panel) MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        unmark();
        return crRedraw;
    }
    (void)V;
    const TWallRec w = m.Walls[wallIndex];
    Double bottom = 0, top = 0;
    OpeningHeightRange(m, o, bottom, top);
    std::vector<Integer> group;
    ListOpeningFrameGroup(m, K, group);
    const TGroupMember lintel = FindInGroup(Form.Building(), group, 1, o.ID),
                       sill = FindInGroup(Form.Building(), group, 2, o.ID),
                       mullion = FindInGroup(Form.Building(), group, 3, o.ID);

    TOpeningValues v;
    v.Fill = true;
    v.Level = o.Level;
    v.NameCode = o.NameCode;
    v.Shape = o.Shape;
    v.W = o.Width;
    v.H = o.Height;
    v.H1 = o.Height1;
    v.HeightBase = o.HeightBase;
    v.HeightType = o.HeightRef;  // one no button carries is kept
    v.Z = o.Z;
    v.Lintel = lintel.Index > 0;
    v.Sill = sill.Index > 0;
    v.Mullion = mullion.Index > 0;
    if (lintel.Index > 0) {
        const THagaraRec& r = lintel.Rec;
        v.LintelMaterial = r.MatCode1, v.LintelWidthCode = r.MatCode2, v.LintelHeightCode = r.MatCode3;
        // The clearance is the gap from the opening's top up to the lintel's stored height. With
        // the floor at 500, Z1 at 2040 and the top at 2530 it is 10; placing the lintel later
        // reverses this, 2530 + 10 - 500 = 2040. The sill below is the mirror case, measured
        // downwards from the opening's bottom.
        v.LintelClearance = m.LevelHeight(r.FloorLo) + r.Z1 - top;
        // The stored bit means "no notch" while the panel value means "notch", hence the
        // inversion.
        v.LintelColumnNotch = (r.Flags & kNoColumnNotch) == 0;
    }
    if (sill.Index > 0) {
        const THagaraRec& r = sill.Rec;
        v.SillMaterial = r.MatCode1, v.SillWidthCode = r.MatCode2, v.SillHeightCode = r.MatCode3;
        v.SillClearance = bottom - (m.LevelHeight(r.FloorHi) + r.Z2);
        v.SillColumnNotch = (r.Flags & kNoColumnNotch) == 0;
    }
    if (mullion.Index > 0) {
        const THagaraRec& r = mullion.Rec;
        v.MullionMaterial = r.MatCode1, v.MullionWidthCode = r.MatCode2, v.MullionHeightCode = r.MatCode3;
        // The mullion is measured from the ends of the opening that owns it, which need not be the
        // picked one. Here t is its centre along that opening from P1; a centre 60 outside P1 with
        // a width of 105 gives a clearance of 60 - 52.5 = 7.5.
        TOpeningRec owner = o;
        for (Integer k : group)
            if (m.Openings[k].ID == mullion.Owner) owner = m.Openings[k];
        const double len = Pt_Dist(owner.P1.X, owner.P1.Y, owner.P2.X, owner.P2.Y);
        const double ang = Pt_Angle(owner.P1.X, owner.P1.Y, owner.P2.X, owner.P2.Y);
        const double t = (r.P1.X - owner.P1.X) * std::cos(ang) + (r.P1.Y - owner.P1.Y) * std::sin(ang);
        v.MullionClearance = std::min(std::fabs(t), std::fabs(t - len)) - r.Width / 2;
    }
    v.Rough = (o.Flags & kOpeningRough) != 0;
    v.MullionAtStud = (o.Flags & kOpeningMullionsAtStuds) != 0;
    // The panel holds the choice as the bit's index plus one. If several bits are set, the highest
    // index wins.
    for (int c = 0; c < 4; ++c)
        if (o.Flags & kOpeningDoorChoiceBits[c]) v.PullIn = static_cast<uint8_t>(c + 1);
    v.LoadOn = o.LoadOn;
    v.LoadCode = o.LoadCode;
    v.Shutter = o.ShutterCode;
    v.ShutterPosition = o.ShutterPos;
    v.OpeningKind = o.KindCode;
    v.Pocket = o.DoorBox;
    v.PocketInside = o.DoorBoxFace;
    v.PocketRight = o.DoorBoxSide;
    v.PocketWidth = o.DoorBoxWidth;
    v.PocketThickness = o.DoorBoxThickness;

    // The base point and its side of the opening along the wall.
    const double a = Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y);
    const TPoint2D b = Pt_ProjectOnLine(w.P1, w.P2, o.BasePoint);
    const double len = Pt_Dist(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y);
    const double oa = Pt_Angle(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y);
    const double t = (b.X - o.P1.X) * std::cos(oa) + (b.Y - o.P1.Y) * std::sin(oa);
    // Positive d1 means the base point lies before P1, positive d2 that it lies beyond P2. For an
    // opening from 1000 to 2600 and a base at 900, t is -100, so d1 is 100 and d2 is -1700; the
    // larger one names the side. Equal values mean the base is at the centre.
    const double d1 = -t, d2 = t - len;
    // From 157.5 degrees on, sides 1 and 2 and the two distances change places. The same flag has
    // to be used when the panel's answer is turned back into end points below.
    const bool low = a < 7 * kPi / 8;
    if (EqualEps(d1, d2, kEps)) {
        v.Base = 0;
        v.BaseDistance = 0;
    } else if (low) {
        v.Base = d1 >= d2 ? 1 : 2;
        v.FromStart = d1, v.FromEnd = d2;
        v.BaseDistance = v.Base == 1 ? d1 : d2;
    } else {
        v.Base = d1 >= d2 ? 2 : 1;
        v.FromStart = d2, v.FromEnd = d1;
        v.BaseDistance = v.Base == 1 ? d2 : d1;
    }
    const double deg = std::floor(a * 180 / kPi + 0.5);
    // Sorts the wall's angle into four 45-degree sectors, with opposite directions sharing one. 90
    // degrees gives 472 % 180 = 112, and 112 / 45 = 2; 180 degrees gives 22 and so 0, like a wall
    // at 0. Adding 360 keeps negative angles positive before the remainder is taken.
    v.BaseStyle = static_cast<uint8_t>((static_cast<int>(std::trunc(deg + 22.5 + 360)) % 180) / 45);

    TPanelCall call = PanelCallAtCursor(Form, "開口詳細変更", false);
    call.Mode = Mode;
    if (!panel->ReadOpenInp(call, v)) {
        unmark();
        return crRedraw;
    }
    o = m.Openings[K];
    o.Flags = o.Flags & ~Cardinal{2 | 0x8000};
    m.Openings[K] = o;

    TPoint2D e1, e2;
    // Reverses the base calculation above, with the new width. The middle case is a base before
    // P1: base 900, distance 100 and width 1600 give ends at 1000 and 2600. In the last case the
    // base lies beyond P2, so P2 is fixed first and the width grows back towards the wall's start.
    if (v.Base == 0) {
        e1 = Along(b, a, -v.W / 2);
        e2 = Along(b, a, v.W / 2);
    } else if (low != (v.Base == 2)) {
        e1 = Along(b, a, v.BaseDistance);
        e2 = Along(b, a, v.BaseDistance + v.W);
    } else {
        e2 = Along(b, a, -v.BaseDistance);
        e1 = Along(b, a, -(v.BaseDistance + v.W));
    }
    TOpeningRec n = o;
    n.NameCode = v.NameCode;
    n.Shape = v.Shape;
    n.Width = v.W;
    n.Height = v.H;
    n.Height1 = v.H1;
    n.HeightBase = v.HeightBase;
    n.HeightRef = v.HeightType;
    n.Z = v.Z;
    if (!CheckOpeningPlacement(m, e1, e2, wallIndex, n, K)) {
        MessageDlg(NotFittingMessage(OpeningPlacementProblem(m, e1, e2, wallIndex, n, K)), mtError, {mbOK});
        return crNothing;
    }
    n.P1 = e1;
    n.P2 = e2;
    const TFramingLimits limits = ReadOpeningFramingLimits();
    const double wallBottom = m.LevelHeight(w.FloorLo) + w.Z1, wallTop = m.LevelHeight(w.FloorHi) + w.Z2;
    Double nb = 0, nt = 0;
    OpeningHeightRange(m, n, nb, nt);
    // A lintel needs more than the limit between the opening's top and the wall's top, and shape
    // 0. A sill has its own limit at the bottom and does not depend on the shape.
    const bool lintelOn = v.Lintel != 0 && GreaterEps(wallTop - nt, limits.Lintel, kEps) && v.Shape == 0;
    const bool sillOn = v.Sill != 0 && GreaterEps(nb - wallBottom, limits.Sill, kEps);
    {
        // A frame size row whose name is no size would frame it at 0 mm; a
        // member the change does not stand reads none.
        TOpeningFramingSpec placed = OpeningFramingFromPanel(v);
        placed.LintelOn = lintelOn;
        placed.SillOn = sillOn;
        bool mullion = false;
        for (Integer k : group) {
            // The picked opening's new record is not in the table yet, so n stands in for it here.
            const TOpeningRec g = k == K ? n : m.Openings[k];
            mullion = mullion || MullionBesideOpening(w, g.P1, g.P2, limits);
        }
        placed.MullionOn = v.Mullion != 0 && v.Shape == 0 && mullion;
        if (const std::string p = OpeningFramingSizeProblem(placed, "開口[詳細変更]を実行できません"); !p.empty()) {
            MessageDlg(p, mtError, {mbOK});
            unmark();
            return crRedraw;
        }
    }
    // The old choice bits must go first, because the new ones are only OR-ed in and a choice taken
    // back in the panel would otherwise stay set.
    n.Flags = n.Flags & ~(kOpeningRough | kOpeningMullionsAtStuds);
    for (Cardinal bit : kOpeningDoorChoiceBits) n.Flags = n.Flags & ~bit;
    n.Flags = n.Flags | OpeningChoiceFlags(v.Rough != 0, v.MullionAtStud != 0, v.PullIn);
    n.LoadOn = v.LoadOn;
    n.LoadCode = v.LoadCode;
    n.BasePoint = b;
    n.ShutterCode = v.Shutter;
    n.ShutterPos = v.ShutterPosition;
    n.KindCode = v.OpeningKind;
    n.DoorBox = v.Pocket;
    n.DoorBoxFace = v.PocketInside;
    n.DoorBoxSide = v.PocketRight;
    n.DoorBoxWidth = v.PocketWidth;
    n.DoorBoxThickness = v.PocketThickness;
    // Stored before the members are placed, since the mullion loop reads the ends of every group
    // opening, this one included, from the table.
    m.Openings[K] = n;

    for (Integer k : group) {
        if (k == K) continue;
        TOpeningRec g = m.Openings[k];
        // Neighbours keep their own heights and move vertically until their tops are level with
        // the new top, as a shared lintel needs.
        g.Z = OpeningZForTop(m, g, nt);
        g.Flags = (n.Flags & kOpeningMullionsAtStuds) ? (g.Flags | kOpeningMullionsAtStuds)
                                                       : (g.Flags & ~kOpeningMullionsAtStuds);
        m.Openings[k] = g;
    }

    const double lowBase = m.LevelHeight(w.FloorLo);
    if (lintelOn) {
        PlaceOpeningMember(m, 1, 0, wallIndex, lintel.Owner, w.P1, w.P2, w.FloorLo, w.FloorLo,
                           nt + v.LintelClearance - lowBase, 0, 0, v.LintelMaterial, v.LintelWidthCode,
                           v.LintelHeightCode, 0, v.Rough, v.LintelColumnNotch);
    } else {
        DeleteOwned(m, w.ID, lintel.Owner, 1);
    }
    if (sillOn) {
        PlaceOpeningMember(m, 2, 0, wallIndex, sill.Owner, w.P1, w.P2, w.FloorLo, w.FloorLo,
                           nb - v.SillClearance - lowBase, 0, 0, v.SillMaterial, v.SillWidthCode, v.SillHeightCode, 0,
                           v.Rough, v.SillColumnNotch);
    } else {
        DeleteOwned(m, w.ID, sill.Owner, 2);
    }
    const double wm = MastSectionValue(1, v.MullionWidthCode);
    for (Integer k : group) {
        const TOpeningRec g = m.Openings[k];
        // Old mullions go before new ones are placed, so repeated edits do not pile them up, and
        // switching mullions off or choosing another shape leaves none.
        DeleteOwned(m, w.ID, g.ID, 3);
        if (v.Mullion == 0 || v.Shape != 0) continue;
        const double ga = Pt_Angle(g.P1.X, g.P1.Y, g.P2.X, g.P2.Y);
        // Adding half the section width turns the clearance back into a centre distance: 7.5 with
        // a section of 105 gives 60, laid off outwards from each end.
        const double r = wm / 2 + v.MullionClearance;
        const TPoint2D m1 = Along(g.P1, ga + kPi, r), m2 = Along(g.P2, ga, r);
        // The top offset counts from the upper floor level and the bottom offset from the lower
        // one. With the opening's top at 2500, a clearance of 10 and the upper level at 3000, a
        // mullion under a lintel gets -490; without a lintel it takes the wall's own top offset.
        const double topOfs = lintelOn ? nt + v.LintelClearance - m.LevelHeight(w.FloorHi) : w.Z2;
        double bottomOfs = sillOn ? nb - v.SillClearance - lowBase : w.Z1;
        if (nb < wallBottom) bottomOfs = wallBottom - lowBase;
        // Each end is tested on its own, so an opening close to one wall end can still get a
        // mullion at the other.
        if (GreaterEps(Pt_Dist(w.P1.X, w.P1.Y, g.P1.X, g.P1.Y), limits.Mullion, kEps))
            PlaceOpeningMember(m, 3, 0, wallIndex, g.ID, m1, m1, w.FloorLo, w.FloorHi, topOfs, bottomOfs, 0,
                               v.MullionMaterial, v.MullionWidthCode, v.MullionHeightCode, 0, 0, 255);
        if (GreaterEps(Pt_Dist(w.P2.X, w.P2.Y, g.P2.X, g.P2.Y), limits.Mullion, kEps))
            PlaceOpeningMember(m, 3, 0, wallIndex, g.ID, m2, m2, w.FloorLo, w.FloorHi, topOfs, bottomOfs, 0,
                               v.MullionMaterial, v.MullionWidthCode, v.MullionHeightCode, 0, 0, 255);
    }
    // The opening's new heights and ends: the studs follow its new lintel and sill.
    FrameWallAroundItsOpenings(m, wallIndex);
    return crModelChanged;
}
