/*
 * Carries out changes to members already entered: level, wall group name, combining, end
 * alignment, junction swap, grid stretch, dividing and joining, dummy members, sill and sleeper
 * conversion, and detail changes, single or in bulk. The Cmd_ functions are driven by events: a
 * mouse release picks, ceCandidatePicked takes over the menu choice, and ceIndexPicked or
 * ceConfirm does the work. What must last between events lives in TInpVar, with V.Step as the
 * stage. Guide graphics are erased by drawing them again, so they go before the state they show
 * changes. Records are read as copies and written back whole, and crModelChanged reports a changed
 * model.
 */
#include "commands/edits/member_change_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/draw_params.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/roof_height_probe.h"
#include "model/edits/column_heights.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/grid_stretch.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_divide.h"
#include "model/edits/member_edit_helpers.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/member_join.h"
#include "model/edits/roof_upkeep.h"
#include "model/generation/beam_placement.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/input_snap.h"
#include "model/picking/roof_face_at_point.h"
#include "model/picking/selection_marks.h"
#include "model/services/bolt_auto_settings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/text_field.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/placement/posts_after_member.h"

namespace {

constexpr double kEps = 1e-4;
// Chosen ends closer than 1 mm are the same end.
constexpr double kSameEnd = 100;

// The level change, the junction swap and the divide-and-join command pick from these kinds; the
// bulk change has its own shorter list, kBulkKinds.
const std::vector<Byte> kHorizontalKinds = {kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya};

// These accessors name shared slots of TInpVar, and several names further down reuse a slot: CurPt
// and DummyStart are both Pt1, ClickPt and DummyEnd both Pt2, StretchDir and CallMode both Flag5.
// That works only as long as one command does not use two names of the same slot.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
int32_t& PopupIdx(TInpVar& V) { return StepPickedCandidate(V); }
int32_t& FirstIdx(TInpVar& V) { return V.Pick2; }
TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
TPoint2D& ClickPt(TInpVar& V) { return V.Pt2; }
int32_t& InputPtCount(TInpVar& V) { return V.Count1; }
TPoint2D& InputPt(TInpVar& V, int I) { return V.PointArrays[0][static_cast<size_t>(I)]; }
int32_t& MemberAngle(TInpVar& V) { return V.IntA; }
int32_t& Side(TInpVar& V) { return V.Count2; }

double PtDist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// Wall searches give table indices, while marking takes element numbers. The number is the wall
// base plus the record's ID, not its index.
Integer WallOfsId(BuildingModel& Building, Integer Index) { return OfsBaseValue(kBaseWall) + Building.Walls[Index].ID; }

uint8_t PickOfKinds(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds, int32_t& Target) {
    TStringList list;
    Byte end = 0;
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), Kinds, end, &list, nullptr, false);
    return PostPickOrOfferCandidates(Form, found, list, Target, false);
}

// ---- height of the selection ----

bool InDragBox(const TDragBox& B, const TPoint2D& P) {
    return P.X >= B.X1 && P.X <= B.X2 && P.Y >= B.Y1 && P.Y <= B.Y2;
}

// Both ends must lie in the dragged box and the start storey must match. A drag only adds marks,
// so dragging over the same members again does not deselect them.
void SelectMembersInBox(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, const std::vector<Byte>& Kinds) {
    const TDragBox b = RoundedDragBox(*Box);
    TElementKindSet kinds;
    for (Byte k : Kinds) kinds.Include(k);
    for (Integer id : MembersOfKinds(Form.Building(), kinds)) {
        TBuzaiInfoRec info{};
        GetMemberInfo(Form.Building(), id, info);
        const Byte floor = info.FloorS;
        const TPoint2D p1 = info.P1, p2 = info.P2;
        if (floor != Floor || !InDragBox(b, p1) || !InDragBox(b, p2)) continue;
        MarkAndDraw(Form, Box, id, 1);
    }
}

// Height is absolute, while the record keeps offsets from its storey's base: with a base of
// 300000, a Height of 310000 is stored as 10000. Both ends get the same offset, so a sloping
// member becomes level.
void ApplyLevel(BuildingModel& Building, Integer Id, double Height) {
    BuildingModel& m = Building;
    TBuzaiInfoRec info{};
    GetMemberInfo(m, Id, info);
    const Byte floor = info.FloorS;
    const double base = m.LevelHeight(floor);
    const double h0 = info.ZTopS - base;
    const double h1 = Height - base;
    TStringList ends;
    // The joints at the ends are listed before the height changes, because the update below needs
    // them as they were.
    ListMemberEndJoints(m, Id, ends, false);
    SetMemberHeightOffsets(m, Id, h1, h1);
    const TPoint2D p1 = info.P1, p2 = info.P2;
    const double w = info.W, h = info.HV;
    const Cardinal options = info.Kind == kKindSill || info.Kind == kKindSleeper ? 0 : kMemberChangeRoofShape;
    // Sizes and plan lines are passed the same for before and after; only the top differs, from h0
    // to h1.
    UpdateAfterMemberChange(Building, options, floor, Id, info.JointNoS, info.JointNoE, w, h, h0, w, h, h1, p1, p2, p1,
                            p2, info.CutAngleA, info.CutAngleB, ends);
}

uint8_t BeamLevelConfirm(TEditorServices& Form) {
    std::vector<Integer> chosen;
    for (Integer id :
         MembersOfKinds(Form.Building(), TElementKindSet{kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya}))
        if (IsElementMarked(Form.Building(), id) == 1) chosen.push_back(id);
    TBeamLevelValues v;
    v.LevelRecord = Form.CurrentLevelRecord();
    // Leaving the page without OK changes nothing and keeps the marks, so the selection can be
    // used again.
    if (!CommandPanel(Form).ReadBeam_ChgZ(PanelCallAtCursor(Form, cBeamLevelCaption, false), v)) return crNothing;
    const Integer level = v.LevelRecord;
    // The typed height counts from the chosen level record: a record at 290000 and a height of
    // 5000 give an absolute top of 295000. A record number outside the table counts as height 0.
    const double top =
        (level >= 1 && level <= Form.Building().Grids.Count() ? GridRecZ(Form.Building(), level) : 0) + v.Height;
    for (Integer id : chosen) ApplyLevel(Form.Building(), id, top);
    for (Integer id : chosen) MarkElementNoRedraw(Form.Building(), id, 0);
    // Nothing chosen changes nothing: the plan needs no refresh.
    return chosen.empty() ? crNothing : crModelChanged;
}

// ---- packing group ----

uint8_t GroupNameConfirm(TEditorServices& Form) {
    // The page starts with the name of the first marked wall. Leaving it without OK clears the
    // whole wall selection, unlike the level change, which keeps it.
    BuildingModel& m = Form.Building();
    int32_t first = 0;
    for (int32_t i = 1; i <= m.Walls.Count() && first == 0; ++i)
        if (m.Walls[i].Flags & kFlagMarked) first = i;
    if (first == 0) return crNothing;
    TNameValues v;
    v.Label = "名称";
    v.Fill = true;
    v.Name = m.Walls[first].GroupName.str();
    if (!CommandPanel(Form).ReadGneNam2(PanelCallAtCursor(Form, cGroupNameCaption, false), v)) {
        ClearSelect_Walls(m);
        return crNothing;
    }
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        TWallRec w = m.Walls[i];
        if (!(w.Flags & kFlagMarked)) continue;
        // The name and the cleared mark go back in one write. The field has a limited length, so
        // the stored name can be shorter than the typed one; StoredGroupName gives a name as a
        // text field of 20 keeps it.
        w.GroupName.set(v.Name);
        w.Flags = w.Flags & ~kFlagMarked;
        m.Walls[i] = w;
    }
    return crModelChanged;
}

// ---- combine ----

struct TLine3 {
    TPoint3D A, B;
};

// Walls get Z 0 at both ends, so they are compared in plan only. Other members keep their top
// heights, so two beams above each other do not seem to meet.
TLine3 Line3Of(const BuildingModel& Building, bool Walls, Integer Id) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Id, info);
    if (Walls) return {{info.P1.X, info.P1.Y, 0}, {info.P2.X, info.P2.Y, 0}};
    return {{info.P1.X, info.P1.Y, info.ZTopS}, {info.P2.X, info.P2.Y, info.ZTopE}};
}

bool SamePoint3(const TPoint3D& A, const TPoint3D& B) {
    return std::fabs(A.X - B.X) <= kEps && std::fabs(A.Y - B.Y) <= kEps && std::fabs(A.Z - B.Z) <= kEps;
}

// The length of the cross product over both lengths is the sine of the angle between the lines. It
// is 0 for equal and for opposite directions, so the order in which the ends were entered does not
// matter. A line without length has no direction and counts as not parallel.
bool Parallel3(const TLine3& L, const TLine3& M) {
    const double ax = L.B.X - L.A.X, ay = L.B.Y - L.A.Y, az = L.B.Z - L.A.Z;
    const double bx = M.B.X - M.A.X, by = M.B.Y - M.A.Y, bz = M.B.Z - M.A.Z;
    const double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
    if (la <= kEps || lb <= kEps) return false;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    return std::sqrt(cx * cx + cy * cy + cz * cz) / (la * lb) < 1e-8;
}

// The first member was already marked when it was picked; the second is marked here, so both carry
// the mark when the join runs. After a success Step returns to 0. After a refusal the mark of
// PickIdx goes and Step stays 1, so another partner can be picked.
uint8_t CombineJoin(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, bool Walls) {
    MarkAndDraw(Form, Box, PickIdx(V), 1);
    bool joined;
    if (Walls) {
        // The wall of the lower table index is the one kept.
        if (ResolveMemberId(Form.Building(), PickIdx(V)) < ResolveMemberId(Form.Building(), FirstIdx(V)))
            std::swap(FirstIdx(V), PickIdx(V));
        joined = JoinWalls(Form.Building(), FirstIdx(V), PickIdx(V));
    } else {
        joined = JoinMembers(Form.Building(), FirstIdx(V), PickIdx(V), 0);
    }
    if (joined) {
        V.Step = 0;
        return crModelChanged;
    }
    MarkAndDraw(Form, Box, PickIdx(V), 0);
    return crNothing;
}

// ---- end alignment ----

TPoint2D DirectionOf(int32_t Angle10) {
    // The angle is in tenths of a degree: 900 gives the direction (0, 1).
    const double a = Deg10ToRadians(Angle10);
    return {std::cos(a), std::sin(a)};
}

// 0 when the start is a chosen end, 1 the end, -1 neither.
int EndAtChosenPoint(TInpVar& V, const TPoint2D& Start, const TPoint2D& End) {
    // All chosen points are tried against the start before the end is looked at, so a member with
    // both ends chosen counts as chosen at its start.
    for (int i = 0; i < InputPtCount(V); ++i)
        if (PtDist(Start, InputPt(V, i)) < kSameEnd) return 0;
    for (int i = 0; i < InputPtCount(V); ++i)
        if (PtDist(End, InputPt(V, i)) < kSameEnd) return 1;
    return -1;
}

void DropChosenEndsOf(TInpVar& V, const TPoint2D& Start, const TPoint2D& End) {
    int kept = 0;
    // The list is closed up in place. kept never runs ahead of i, so no point is overwritten
    // before it has been read.
    for (int i = 0; i < InputPtCount(V); ++i) {
        const TPoint2D p = InputPt(V, i);
        if (PtDist(p, Start) < kSameEnd || PtDist(p, End) < kSameEnd) continue;
        InputPt(V, kept++) = p;
    }
    InputPtCount(V) = kept;
}

// Shows the crosses at the chosen ends; from step 1 also a line through ClickPt square to the
// members, 40 grid modules to each side; at step 2 also a stub of half a module toward the chosen
// side.
void DrawEdgeBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    auto guide = CommandGuide(Form, Box);
    if (!guide) return;
    for (int i = 0; i < InputPtCount(V); ++i) guide->Cross(InputPt(V, i));
    if (V.Step >= 1) {
        const TPoint2D d = DirectionOf(MemberAngle(V));
        const double reach = std::max(Form.GridModule(), 1.0) * 40;
        const TPoint2D n{-d.Y, d.X};
        const TPoint2D c = ClickPt(V);
        guide->Line({c.X - n.X * reach, c.Y - n.Y * reach}, {c.X + n.X * reach, c.Y + n.Y * reach});
        if (V.Step == 2) {
            const double half = Form.GridModule() / 2;
            guide->Line(c, {c.X + d.X * half * Side(V), c.Y + d.Y * half * Side(V)});
        }
    }
    Shown = 255;
}

// Erasing means drawing the same picture again. Call it before changing Step, Side, ClickPt,
// MemberAngle or the chosen points; afterwards the second drawing would not cover the first.
void EraseEdgeBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawEdgeBand(Form, Box, V, Shown);
    Shown = 0;
}

// The kinds whose length is recorded along the slope. AlignChosenEnds records the plan length for
// the others.
bool IsRoofLength(Byte Kind) {
    switch (Kind) {
        case kKindMunagi: case kKindMoya: case kKindSumigi: case kKindTanigi: case kKindTaru: case kKindHanakakushi:
        case kKindHafuShita: case kKindNoboriBari: return true;
        default: return false;
    }
}

// Shifts the clicked line by Distance toward Side and brings the chosen end of each marked member
// to it, along the member's own line. With members along X, a click at X 30000, side 1 and a
// distance of 2000, the target is X 32000, and each chosen end goes there at its own Y.
void AlignChosenEnds(TEditorServices& Form, TInpVar& V, double Distance) {
    const TPoint2D d = DirectionOf(MemberAngle(V));
    const TPoint2D target{ClickPt(V).X + d.X * Side(V) * Distance, ClickPt(V).Y + d.Y * Side(V) * Distance};
    BuildingModel& m = Form.Building();
    const uint8_t kind = Form.OpElementKind();
    for (Integer id : MembersOfKinds(m, TElementKindSet{kind})) {
        if (IsElementMarked(m, id) != 1) continue;
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        TPoint2D s = info.P1, e = info.P2;
        double zs = info.ZTopS, ze = info.ZTopE;
        const int end = EndAtChosenPoint(V, s, e);
        if (end < 0) continue;
        const TPoint2D foot = Pt_ProjectOnLine(s, e, target);
        const double len = PtDist(s, e);
        // t is where the new end falls between start and end; it passes 1 or drops below 0 when
        // the member gets longer, and the height then continues the slope. Tops of 0 and 3000 over
        // a length of 30000 and a foot at 33000 give t 1.1 and a height of 3300.
        const double t = len > kEps ? ((foot.X - s.X) * (e.X - s.X) + (foot.Y - s.Y) * (e.Y - s.Y)) / (len * len) : 0;
        const double z = zs + (ze - zs) * t;
        if (end == 0) {
            s = foot;
            zs = z;
        } else {
            e = foot;
            ze = z;
        }
        // Each end's height is turned into an offset from the base of its own storey, since start
        // and end may belong to different ones.
        SetMemberHeightOffsets(m, id, zs - m.LevelHeight(info.FloorS), ze - m.LevelHeight(info.FloorE));
        SetMemberLineOfIndex(m, ResolveMemberId(m, id), TSegment2D{s, e});
        const double plan = PtDist(s, e);
        // Model units are hundredths of a millimetre and the length is recorded in millimetres. A
        // plan length of 3000 with a rise of 4000 gives 5000 along the slope, so 50 is stored.
        const double length = IsRoofLength(info.Kind) ? std::floor(std::hypot(plan, ze - zs) + 0.5) : plan;
        SetMemberLength(m, id, length / 100);
    }
}

// The sign of the distance from ClickPt along the members' direction. A point level with the click
// counts as the positive side, so the result is never 0 and AlignChosenEnds always has a direction
// to move in.
int SideAlong(TInpVar& V, const TPoint2D& P) {
    const TPoint2D d = DirectionOf(MemberAngle(V));
    const double along = (P.X - ClickPt(V).X) * d.X + (P.Y - ClickPt(V).Y) * d.Y;
    return along < -kEps ? -1 : 1;
}


// ---- junction swap ----

uint8_t& PickEnd(TInpVar& V) { return V.Flag4; }

// A snapshot of one member. It does not follow later changes to the model, so after a line has
// been changed the member must be read again with MemberOf.
struct TMember {
    Integer Id = 0;
    TBuzaiInfoRec Info{};
    TPoint2D P1, P2;  // the record's ends
    TPoint2D S, E;    // S is the end at the junction once oriented
    double W = 0, Top = 0, Bottom = 0;
    bool Reversed = false;
};

TMember MemberOf(const BuildingModel& Building, Integer Id, bool Reverse) {
    TMember m;
    m.Id = Id;
    GetMemberInfo(Building, Id, m.Info);
    m.P1 = m.Info.P1;
    m.P2 = m.Info.P2;
    m.S = Reverse ? m.P2 : m.P1;
    m.E = Reverse ? m.P1 : m.P2;
    m.W = m.Info.W;
    const double zs = m.Info.ZTopS, ze = m.Info.ZTopE, depth = m.Info.HV;
    // Top and Bottom enclose the whole member even when it slopes: tops of 30000 and 50000 with a
    // depth of 12000 give 50000 and 18000.
    m.Top = std::max(zs, ze);
    m.Bottom = std::min(zs, ze) - depth;
    m.Reversed = Reverse;
    return m;
}

// Members that only touch, one lying on the other, do not overlap; the tolerance on both sides
// keeps them apart.
bool HeightsOverlap(const TMember& A, const TMember& B) { return A.Bottom < B.Top - kEps && B.Bottom < A.Top - kEps; }

// Where P stands against the directed centre line of M: its distance across
// and along.
void RelPos(const TMember& M, const TPoint2D& P, double& Across, double& Along, double& Length) {
    // For M from (0, 0) to (100, 0) and P at (30, 20), Along is 30 and Across 20. Along may be
    // negative or greater than Length when P lies beyond an end. Across has no sign. A member
    // without length gives the plain distance to its start.
    const double dx = M.E.X - M.S.X, dy = M.E.Y - M.S.Y;
    Length = std::hypot(dx, dy);
    if (Length <= kEps) {
        Across = PtDist(P, M.S);
        Along = 0;
        return;
    }
    Along = ((P.X - M.S.X) * dx + (P.Y - M.S.Y) * dy) / Length;
    Across = std::fabs((P.X - M.S.X) * dy - (P.Y - M.S.Y) * dx) / Length;
}

// 1: P lies on a side face of M strictly between its ends; -1: P meets M's
// end (a corner); 0 otherwise.
int AgainstSide(const TMember& M, const TPoint2D& P, double HalfWidth) {
    // For a member 100000 long and 10500 wide the half width is 5250: a point 40000 along and 5250
    // across gives 1; a point at the very end and 3000 across gives -1; a point on the centre line
    // between the ends gives 0.
    double across, along, len;
    RelPos(M, P, across, along, len);
    if (EqualEps(across, HalfWidth, kEps) && along > kEps && along < len - kEps) return 1;
    if (across < HalfWidth && (std::fabs(along) <= kEps || std::fabs(along - len) <= kEps)) return -1;
    return 0;
}

// Both lines count as endless, so X may lie outside either segment; callers that need it between
// the ends must check that. A from (0, 0) to (10, 0) and B from (4, -5) to (4, 5) give d = 100, t
// = 0.4 and X = (4, 0). Parallel lines and lines without length are refused.
bool AxisCross(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    const double d = (A2.X - A1.X) * (B2.Y - B1.Y) - (A2.Y - A1.Y) * (B2.X - B1.X);
    if (std::fabs(d) < 1e-9) return false;
    const double t = ((B1.X - A1.X) * (B2.Y - B1.Y) - (B1.Y - A1.Y) * (B2.X - B1.X)) / d;
    X = {A1.X + (A2.X - A1.X) * t, A1.Y + (A2.Y - A1.Y) * t};
    return true;
}

// Moves one end of a member by D along it (positive lengthens) and gives it
// the end code; the joint of that end is dropped.
void ChangeMemberEnd(BuildingModel& Building, Integer Id, bool AtEnd, int32_t Code, double D) {
    TSegment2D l;
    GetMemberLine(Building, Id, l);
    const double len = PtDist(l.P1, l.P2);
    if (len <= kEps) return;
    const double ux = (l.P2.X - l.P1.X) / len, uy = (l.P2.Y - l.P1.Y) / len;
    const Byte end = AtEnd ? 1 : 0;
    Integer jno = -1;
    GetMemberEndJointNo(Building, Id, end, jno);
    // The joint record is only marked here. The caller removes it later with PurgeMarkedKanaRecs
    // and must have cleared older marks first, or joints that have nothing to do with the change
    // would go too.
    if (jno != -1) {
        const Integer k = FindKanaRec(Building, jno);
        if (k > 0) {
            TKanaRec r = Building.Kana[k];
            r.Mark = 1;
            Building.Kana[k] = r;
        }
    }
    // The direction always runs from P1 to P2, so the sign is turned for the start. On a line from
    // 0 to 10000, a D of 500 moves the end to 10500 or the start to -500; a negative D cuts the
    // member back.
    if (AtEnd) l.P2 = {l.P2.X + ux * D, l.P2.Y + uy * D};
    else l.P1 = {l.P1.X - ux * D, l.P1.Y - uy * D};
    SetMemberLine(Building, Id, l);
    SetMemberEndJointNo(Building, Id, end, -1);
    // The code is narrowed to eight signed bits, so the 255 passed by the junction swap arrives as
    // -1.
    SetMemberEndCode(Building, Id, end, static_cast<int8_t>(Code));
    // The flag is set only for an end that was cut back; an end that was lengthened or not moved
    // has it cleared, so nothing stays from an earlier change.
    if (D < -kEps)
        SetMemberEndFlagBit(Building, Id, end, 1, 8);
    else
        SetMemberEndFlagBit(Building, Id, end, 0, 8);
}

// The members come back in their recorded direction. SwapAtJunction reads them again with MemberOf
// when it has to try them from the other end.
std::vector<TMember> JunctionCandidates(const BuildingModel& Building, Integer Except) {
    std::vector<TMember> out;
    for (Integer id :
         MembersOfKinds(Building, TElementKindSet{kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya}))
        if (id != Except) out.push_back(MemberOf(Building, id, false));
    return out;
}

// The crossings of B's centre line with the long faces of a member, as
// distances from B's start.
void FaceCrossings(const TMember& B, const TMember& M, std::vector<double>& Along) {
    // For B along X and a member 10500 wide that crosses at X 50000, the distances are 44750 and
    // 55250. A parallel member adds none, so callers must check that there are two before using
    // them, and must sort them, since their order depends on M's direction.
    const double len = PtDist(M.S, M.E);
    if (len <= kEps) return;
    const double nx = -(M.E.Y - M.S.Y) / len * M.W / 2, ny = (M.E.X - M.S.X) / len * M.W / 2;
    for (int s : {-1, 1}) {
        TPoint2D x;
        if (AxisCross(B.P1, B.P2, {M.S.X + s * nx, M.S.Y + s * ny}, {M.E.X + s * nx, M.E.Y + s * ny}, x))
            Along.push_back(PtDist(B.P1, x));
    }
}

// The splice length of a kind from the project's 環境.ini; 0 without a project.
double DivisionDimension(Byte Kind) {
    // The text is in millimetres and is turned into model units. A missing key reads as "0",
    // which, like a missing project, turns off the moving of splices in ShiftSpliceOntoJunction.
    if (gIniFile.empty()) return 0;
    const TMemIniFile ini(gIniFile);
    const bool roof = Kind == kKindMunagi || Kind == kKindMoya;
    const char* key = roof ? "分割寸法" : Kind == kKindSill ? "分割寸法_土台" : Kind == kKindSleeper ? "分割寸法_大引き" : "分割寸法";
    return static_cast<double>(StrToInner100(ini.ReadString(roof ? "屋根環境" : "平面環境", key, "0")));
}

struct TSpliceShift {
    Integer Id = 0;
    bool AtEnd = false;  // which end of the continuing member moved
};

// When the junction lies one splice length from an end of B and a member of
// B's kind and height continues B there, the splice moves onto the junction.
std::optional<TSpliceShift> ShiftSpliceOntoJunction(BuildingModel& Building, const TMember& A, const TMember& B) {
    // Changes the model as well as looking: B and the member that continues it both get a new end.
    // The caller must therefore read B again. Returns nothing when no splice was moved.
    const double d = DivisionDimension(B.Info.Kind);
    if (d <= kEps) return std::nullopt;
    double across = 0, along = 0, length = 0;
    // Measured from B's recorded start, so B must have been read without reversal. The start is
    // tested first when the junction is one splice length from both ends.
    RelPos(B, A.S, across, along, length);
    bool atEnd;
    if (std::fabs(along - d) <= kEps) atEnd = false;
    else if (std::fabs(length - along - d) <= kEps) atEnd = true;
    else return std::nullopt;
    const TPoint2D end = atEnd ? B.P2 : B.P1;
    const double bTop = atEnd ? B.Info.ZTopE : B.Info.ZTopS;
    // The continuing member must touch B's end in plan and have the same top there. The first one
    // found is used.
    for (Integer id : MembersOfKinds(Building, TElementKindSet{B.Info.Kind})) {
        if (id == B.Id) continue;
        TBuzaiInfoRec n{};
        GetMemberInfo(Building, id, n);
        int nEnd = -1;
        if (PtDist(n.P1, end) <= kEps && std::fabs(n.ZTopS - bTop) <= kEps) nEnd = 0;
        else if (PtDist(n.P2, end) <= kEps && std::fabs(n.ZTopE - bTop) <= kEps) nEnd = 1;
        if (nEnd < 0) continue;
        const double len = PtDist(B.P1, B.P2);
        // Toward the junction: into B from the end that moves.
        const double sign = atEnd ? -1 : 1;
        // Toward the other end of B, by the splice length. With B from 0 to 100000, a splice
        // length of 15000 and the junction 15000 from the start, B then begins at 15000 and the
        // neighbour that ended at 0 reaches 15000. The two together stay as long as before.
        const TPoint2D u{(B.P2.X - B.P1.X) / len * sign * d, (B.P2.Y - B.P1.Y) / len * sign * d};
        const TPoint2D moved{end.X + u.X, end.Y + u.Y};
        TSegment2D lb{B.P1, B.P2};
        (atEnd ? lb.P2 : lb.P1) = moved;
        SetMemberLine(Building, B.Id, lb);
        TSegment2D ln{n.P1, n.P2};
        (nEnd == 1 ? ln.P2 : ln.P1) = moved;
        SetMemberLine(Building, id, ln);
        return TSpliceShift{id, nEnd == 1};
    }
    return std::nullopt;
}

// Turns a junction around: member a, which butts against the side of b, is made to run through,
// and b is cut at a's faces. A member c that butts from opposite is joined with a. First the
// members are found, then a, then c, then b are changed, and posts and joints are put right last.
uint8_t SwapAtJunction(BuildingModel& Building, TInpVar& V) {
    TMember a = MemberOf(Building, PickIdx(V), PickEnd(V) != 0);
    std::optional<TMember> b, c;
    for (const TMember& m : JunctionCandidates(Building, a.Id)) {
        if (!HeightsOverlap(a, m)) continue;
        const int r = AgainstSide(m, a.S, m.W / 2);
        if (r == -1) return crNothing;  // an L corner stays as it is
        if (r == 1) {
            b = m;
            break;
        }
    }
    if (!b) {
        // The picked member may be the through one: a member butting into it
        // becomes the one to lengthen.
        const TMember picked = MemberOf(Building, PickIdx(V), false);
        for (const TMember& m : JunctionCandidates(Building, picked.Id)) {
            if (!HeightsOverlap(picked, m)) continue;
            // Either end of the other member may be the one that butts, so both directions are
            // tried; cand.S is then the end at the junction.
            for (bool rev : {false, true}) {
                const TMember cand = MemberOf(Building, m.Id, rev);
                if (AgainstSide(picked, cand.S, picked.W / 2) != 1) continue;
                a = cand;
                b = picked;
                break;
            }
            if (b) break;
        }
        if (!b) return crNothing;
    }
    // The splice is settled before the crossing is worked out, since b may come out shorter; b is
    // read again for the same reason.
    const std::optional<TSpliceShift> shifted = ShiftSpliceOntoJunction(Building, a, *b);
    if (shifted) b = MemberOf(Building, b->Id, false);
    TPoint2D x;
    if (!AxisCross(a.S, a.E, b->P1, b->P2, x)) return crNothing;
    // Looks for c: another member that ends on a long face of b and whose centre line crosses b's
    // less than its own width from x. Without one, a is simply lengthened past b.
    for (const TMember& m : JunctionCandidates(Building, a.Id)) {
        if (m.Id == b->Id || !HeightsOverlap(a, m)) continue;
        for (bool rev : {false, true}) {
            const TMember cand = MemberOf(Building, m.Id, rev);
            if (AgainstSide(*b, cand.S, b->W / 2) != 1) continue;
            TPoint2D cx;
            if (!AxisCross(cand.S, cand.E, b->P1, b->P2, cx) || PtDist(cx, x) >= cand.W) continue;
            c = cand;
            break;
        }
        if (c) break;
    }
    if (c) {
        const TPoint2D mid{(c->S.X + c->E.X) / 2, (c->S.Y + c->E.Y) / 2};
        // The middle of c has to lie on a's centre line; otherwise joining the two would give a
        // member that is not straight.
        if (Pt_Side(a.S.X, a.S.Y, a.E.X, a.E.Y, mid.X, mid.Y) != 0) {
            ShowMessage(cSwapOffCentre);
            return crNothing;
        }
        if (!EqualEps(a.W, c->W, kEps)) {
            ShowMessage(cSwapWidthsDiffer);
            return crNothing;
        }
    }
    const TMember bm = *b;
    const double angA = MemberLineAngle(a.S, a.E), angB = MemberLineAngle(bm.P1, bm.P2);
    const double sine = std::fabs(std::sin(angA - angB));
    // Half of a's width measured along b, which grows as the crossing gets more slanted: for a
    // width of 10500 it is 5250 at 90 degrees and 10500 at 30 degrees. For nearly parallel lines
    // the plain half width avoids a division by almost zero.
    const double halfAlong = sine > 1e-9 ? a.W / 2 / sine : a.W / 2;
    BuildingModel& md = Building;
    // The purge at the end removes every joint that carries a mark, so marks from earlier work are
    // cleared before ChangeMemberEnd sets new ones.
    for (int32_t i = 1; i <= md.Kana.Count(); ++i)
        if (md.Kana[i].Mark) {
            TKanaRec r = md.Kana[i];
            r.Mark = 0;
            md.Kana[i] = r;
        }
    // Tells whether the junction is at b's start (1), at its end (2) or between them (0). For a
    // width of 10500 and a right angle the band is 10500: an end of b nearer to the crossing than
    // that counts as being at the junction.
    const double band = a.W / 2 + halfAlong;
    const double d1 = PtDist(bm.P1, x), d2 = PtDist(bm.P2, x);
    const int where = LessEps(d1, band, kEps) ? 1 : LessEps(d2, band, kEps) ? 2 : 0;
    // A's junction end is its start after orientation: the stored end is the
    // record's end point when reversed.
    ChangeMemberEnd(Building, a.Id, a.Reversed, 255, PtDist(a.S, x) + (c ? 0 : halfAlong));
    // Both members are first brought exactly to the crossing point, so that their ends coincide,
    // and are marked for the join. If the join is refused c is still there, and its mark has to be
    // taken off.
    if (c) {
        ChangeMemberEnd(Building, c->Id, c->Reversed, 255, PtDist(c->S, x));
        MarkElementNoRedraw(md, a.Id, 1);
        MarkElementNoRedraw(md, c->Id, 1);
        if (!JoinMembers(md, a.Id, c->Id, 0)) MarkElementNoRedraw(md, c->Id, 0);
        MarkElementNoRedraw(md, a.Id, 0);
    }
    // Read again, since a has been lengthened and perhaps joined with c; the faces below must be
    // those of the finished through member.
    const TMember through = MemberOf(md, a.Id, false);
    std::vector<double> along;
    FaceCrossings(bm, through, along);
    std::sort(along.begin(), along.end());
    if (along.size() >= 2) {
        // At a junction near its start b is cut back to begin at the far face, near its end to
        // stop at the near face, and otherwise it is divided at both faces. With b from 0 to
        // 100000 and faces at 44750 and 55250, the two cut points are 44750 and 55250, and the
        // space between is left to the through member.
        const double len = PtDist(bm.P1, bm.P2);
        const double ux = (bm.P2.X - bm.P1.X) / len, uy = (bm.P2.Y - bm.P1.Y) / len;
        const double nearT = along.front(), farT = along.back();
        int32_t code = 255;
        if (where == 1) ChangeMemberEnd(Building, bm.Id, false, code, -farT);
        else if (where == 2) ChangeMemberEnd(Building, bm.Id, true, code, -(len - nearT));
        else {
            const TPoint2D p1{bm.P1.X + ux * nearT, bm.P1.Y + uy * nearT};
            const TPoint2D p2{bm.P1.X + ux * farT, bm.P1.Y + uy * farT};
            DivideMemberAtById(md, bm.Id, p1, p2, p2, 0, false);
        }
    }
    if (shifted) {
        // The continuing member is cut back to the through member's face.
        const TMember n = MemberOf(md, shifted->Id, false);
        std::vector<double> at;
        FaceCrossings(n, through, at);
        std::sort(at.begin(), at.end());
        if (at.size() >= 2) {
            // This member only gives up the part that overlaps the through member, so it keeps its
            // own end code instead of getting 255.
            const double len = PtDist(n.P1, n.P2);
            const int32_t code = n.Info.EndCodeS;
            if (shifted->AtEnd) ChangeMemberEnd(Building, n.Id, true, n.Info.EndCodeE, -(len - at.front()));
            else ChangeMemberEnd(Building, n.Id, false, code, -at.back());
        }
    }
    // Posts are refitted only once the lines of a and b are final. The joints marked on the way
    // are then removed together, after the last step that could mark one.
    RefitPostsAtBeamJoint(Building, x, a.Id, bm.Id);
    PurgeMarkedKanaRecs(md);
    return crModelChanged;
}

// ---- grid stretch ----

TPoint2D& HoverPt(TInpVar& V) { return V.Pt3; }
uint8_t& StretchDir(TInpVar& V) { return V.Flag5; }
double& LineCoord(TInpVar& V) { return V.Len1; }

// Side +1 is the side of the larger coordinates.
int StretchSideOf(TInpVar& V, const TPoint2D& P) {
    // Direction 1 is a line parallel to X, so Y is what counts; for direction 0 it is X. A point
    // exactly on the line counts as the larger side.
    const double c = StretchDir(V) == 1 ? P.Y : P.X;
    return c < LineCoord(V) ? -1 : 1;
}

// Step 0 shows a cross under the pointer, step 1 the stretch line through the click, and step 2
// the fixed line with a stub of half a module toward the chosen side. The reach of 1e9 units is 10
// km each way, so that the line crosses the whole view.
void DrawStretchBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    auto guide = CommandGuide(Form, Box);
    if (!guide) return;
    const double reach = 1e9;
    if (V.Step == 0) guide->Cross(HoverPt(V));
    else if (V.Step == 1) {
        const TPoint2D c = ClickPt(V);
        if (StretchDir(V) == 1) guide->Line({c.X - reach, c.Y}, {c.X + reach, c.Y});
        else guide->Line({c.X, c.Y - reach}, {c.X, c.Y + reach});
    } else {
        const double v = LineCoord(V);
        if (StretchDir(V) == 1) guide->Line({-reach, v}, {reach, v});
        else guide->Line({v, -reach}, {v, reach});
        const TPoint2D foot = StretchDir(V) == 1 ? TPoint2D{ClickPt(V).X, v} : TPoint2D{v, ClickPt(V).Y};
        const double half = Form.GridModule() / 2 * Side(V);
        guide->Line(foot, StretchDir(V) == 1 ? TPoint2D{foot.X, foot.Y + half} : TPoint2D{foot.X + half, foot.Y});
    }
    Shown = 255;
}

// As with the other guides, this draws the picture again to remove it, so Step, StretchDir, Side
// and the points must still be those it was drawn with.
void EraseStretchBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawStretchBand(Form, Box, V, Shown);
    Shown = 0;
}

// The typed amount in model units; false when the text holds no number.
bool ParseAmount(const std::string& Text, double& Amount) {
    // A text without a digit is refused before it is converted, so an empty field is not taken for
    // an amount of 0, while a typed 0 is accepted. A failed conversion and a number that is not
    // finite are refused as well.
    bool digit = false;
    for (char ch : Text) digit |= ch >= '0' && ch <= '9';
    if (!digit) return false;
    try {
        Amount = static_cast<double>(StrToInner100(Text));
    } catch (const std::exception&) {
        return false;
    }
    return std::isfinite(Amount);
}

// Offers one grid module as the amount. Cancelling, or a text that holds no number, returns
// crNothing, and Cmd_GridStretch then shows its guide again so that the user can retry.
uint8_t AskAndStretch(TEditorServices& Form, TInpVar& V) {
    std::string text = Inner100ToStr(Form.GridModule());
    if (!InputQuery(cStretchCaption, cStretchPrompt, text)) return crNothing;
    double amount = 0;
    if (!ParseAmount(text, amount)) {
        ShowMessage(cStretchNotANumber);
        return crNothing;
    }
    StretchPlan(Form.Building(), StretchDir(V), static_cast<ShortInt>(Side(V)), LineCoord(V), amount);
    // The dispatcher keeps the results of this operation as they are: a
    // stretched plan must not show them as current.
    if (Form.Results().Calculated) Form.Results().SetNeedsRecalc(1);
    return crModelChanged;
}

// ---- divide and compose ----

TPoint2D& InputAt(TInpVar& V) { return V.Pt4; }

// One command serves two operations: for cOpClim_DandC only this one kind can be picked, for any
// other the horizontal members.
std::vector<Byte> DandCKinds(TOpeType Op) {
    if (Op == cOpClim_DandC) return {kKindNoboriBari};
    return kHorizontalKinds;
}

// 0 at the start, 1 at the end, 2 clearly between, 99 elsewhere on or off
// the centre line.
int PositionCode(const TMember& M, const TPoint2D& P) {
    // On a member 100000 long, a point on the centre line gives 0 at its start, 1 at 100000 and 2
    // at 40000. Callers join at 0 and 1, divide at 2 and leave 99 alone, so a point too near an
    // end to be called either does nothing.
    double across, along, len;
    RelPos(M, P, across, along, len);
    if (!IsZeroEps(across)) return 99;
    if (IsZeroEps(along)) return 0;
    if (IsZeroEps(along - len)) return 1;
    if (along > kEps && along < len - kEps) return 2;
    return 99;
}

double TopAt(const TMember& M, bool AtEnd) { return AtEnd ? M.Info.ZTopE : M.Info.ZTopS; }

// The first other member of the kinds with an end on P whose height band
// overlaps M's there.
std::optional<TMember> MemberMeetingAt(const BuildingModel& Building, const TMember& M, const TPoint2D& P,
                                       const std::vector<Integer>& Among) {
    // Takes M's end that is nearer to P, because on a sloping member the height band differs from
    // end to end.
    const bool mEnd = PtDist(M.P2, P) <= PtDist(M.P1, P);
    const double mTop = TopAt(M, mEnd), mDepth = M.Info.HV;
    for (Integer id : Among) {
        if (id == M.Id) continue;
        const TMember o = MemberOf(Building, id, false);
        // Among may hold several kinds, but a member is only ever paired with one of its own kind.
        if (GetMemberKind(Building, id) != GetMemberKind(Building, M.Id)) continue;
        for (bool atEnd : {false, true}) {
            const TPoint2D e = atEnd ? o.P2 : o.P1;
            if (!IsZeroEps(PtDist(e, P))) continue;
            const double oTop = TopAt(o, atEnd), oDepth = o.Info.HV;
            // Each band runs from the top down by the depth. Bands that only touch are not enough,
            // so a member lying on top of another is not taken as its continuation.
            if (oTop - oDepth < mTop - kEps && mTop - mDepth < oTop - kEps) return o;
        }
    }
    return std::nullopt;
}

TPoint2D SnappedInput(TEditorServices& Form, TOpeType Op, const TPoint2D& Raw) {
    TPoint2D snapped;
    // Starts from the general snap point; an end of a displayed member of the operation's kinds
    // wins only if it is strictly nearer to the raw point. Landing exactly on an end matters,
    // since PositionCode offers a join only there.
    SnapInputPoint(Form.Building(), Raw, false, snapped);
    TPoint2D best = snapped;
    double bestD = PtDist(Raw, snapped);
    TElementKindSet kinds;
    for (Byte k : DandCKinds(Op)) kinds.Include(k);
    for (Integer id : MembersOfKinds(Form.Building(), kinds)) {
        if (!(static_cast<Cardinal>(GetElementFlags(Form.Building(), id)) & kFlagDisplayed)) continue;
        TSegment2D l;
        GetMemberLine(Form.Building(), id, l);
        for (const TPoint2D e : {l.P1, l.P2}) {
            const double d = PtDist(Raw, e);
            if (LessEps(d, bestD, kEps)) best = e, bestD = d;
        }
    }
    (void)Form;
    return best;
}

// Lists what can be done at the point: a member that passes through it can be divided, and two
// whose ends meet there can be joined. One possibility goes straight to ceConfirm, several are put
// in the menu, and none does nothing.
uint8_t DandCPick(TEditorServices& Form, TOpeType Op, TInpVar& V) {
    TStringList list;
    Byte end = 0;
    PickElementAt(Form.Building(), true, false, InputAt(V), Form.PickDistance(), DandCKinds(Op), end, &list, nullptr,
                  false);
    std::vector<Integer> ids;
    for (int i = 0; i < list.Count(); ++i) ids.push_back(static_cast<Integer>(list.Objects(i)));
    // When the search for all members lists none, a single pick is tried before giving up.
    if (ids.empty()) {
        const Integer one = PickElementAt(Form.Building(), true, true, InputAt(V), Form.PickDistance(), DandCKinds(Op),
                                          end, nullptr, nullptr, false);
        if (one >= 1) ids.push_back(one);
    }
    std::vector<TCandidate> kept;
    std::vector<bool> removed(ids.size(), false);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (removed[i]) continue;
        const TMember m = MemberOf(Form.Building(), ids[i], false);
        std::string name;
        GetMemberName(Form.Building(), ids[i], name);
        const int code = PositionCode(m, InputAt(V));
        if (code == 2) {
            kept.push_back({name + "【分割】", ids[i]});
            continue;
        }
        if (code != 0 && code != 1) continue;
        // Only the members further on in the list are searched, and the partner found is struck
        // out. If 12 and 15 meet at the point, the menu offers the join once, under 12, and not
        // again under 15.
        const std::vector<Integer> later(ids.begin() + static_cast<long>(i) + 1, ids.end());
        const auto partner = MemberMeetingAt(Form.Building(), m, InputAt(V), later);
        if (!partner) continue;
        for (size_t j = i + 1; j < ids.size(); ++j)
            if (ids[j] == partner->Id) removed[j] = true;
        kept.push_back({name + "【結合】", ids[i]});
    }
    if (kept.size() == 1) {
        PickIdx(V) = kept[0].Number;
        Form.PostCommandEvent(ceConfirm);
    } else if (!kept.empty()) {
        Form.ShowCandidateMenu(kept, true);
    }
    return crNothing;
}

uint8_t DandCApply(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) {
    // What to do is worked out again from the picked member and the point, so the direct route and
    // the menu both need to hand over only PickIdx.
    const TMember m = MemberOf(Form.Building(), PickIdx(V), false);
    const int code = PositionCode(m, InputAt(V));
    if (code == 0 || code == 1) {
        TElementKindSet kinds;
        for (Byte k : DandCKinds(Op)) kinds.Include(k);
        MarkAndDraw(Form, Box, m.Id, 1);
        uint8_t result = crNothing;
        // The partner is looked for among all members of the kinds, not just those listed by the
        // pick. Both carry the mark while JoinMembers runs, and a refused join takes both marks
        // off again.
        if (const auto partner =
                MemberMeetingAt(Form.Building(), m, InputAt(V), MembersOfKinds(Form.Building(), kinds))) {
            MarkAndDraw(Form, Box, partner->Id, 1);
            if (JoinMembers(Form.Building(), m.Id, partner->Id, 0)) result = crModelChanged;
            else MarkAndDraw(Form, Box, partner->Id, 0);
        }
        // With nothing changed the plan keeps its picture, so the mark must be drawn off; after a
        // join clearing it in the record is enough.
        if (result == crNothing) MarkAndDraw(Form, Box, m.Id, 0);
        else MarkElementNoRedraw(Form.Building(), m.Id, 0);
        return result;
    }
    if (code != 2) return crNothing;
    // The point is brought onto the centre line first and from there onto the face line, so that
    // both are cut square to the member. A face line without length uses the same cut point.
    const TPoint2D cut = Pt_ProjectOnLine(m.P1, m.P2, InputAt(V));
    const TSegment2D face = m.Info.Line2;
    const TPoint2D onFace = PtDist(face.P1, face.P2) > kEps ? Pt_ProjectOnLine(face.P1, face.P2, cut) : cut;
    DivideMemberAtById(Form.Building(), m.Id, cut, cut, onFace, 0, false);
    return crModelChanged;
}

// ---- dummy members ----

TPoint2D& DummyStart(TInpVar& V) { return V.Pt1; }
TPoint2D& DummyEnd(TInpVar& V) { return V.Pt2; }
TPoint2D& DummyBase(TInpVar& V) { return V.Pt3; }

// Rounds halves upward for either sign: 12.5 becomes 13 and -12.5 becomes -12.
TPoint2D RoundedPoint(const TPoint2D& P) { return {std::floor(P.X + 0.5), std::floor(P.Y + 0.5)}; }

// The offset of the member's axis from the centre of the column its start
// stands in, measured toward the member's left; 0 without such a column.
double ColumnOffset(BuildingModel& Building, const TDummyMemberRec& D, const TPoint2D& Start, const TPoint2D& End) {
    // n points to the left of the direction from start to end. For a member along +X that starts
    // at (0, 0) in a column centred at (0, 500), s is 500 and the result -500: the axis runs 500
    // to the right of the centre. The first column that contains the start and reaches the level
    // is used.
    const double len = PtDist(Start, End);
    if (len <= kEps) return 0;
    const TPoint2D n{-(End.Y - Start.Y) / len, (End.X - Start.X) / len};
    const Byte level = D.Level;
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        if (level < std::min(c.FloorLo, c.FloorHi) || level > std::max(c.FloorLo, c.FloorHi)) continue;
        std::array<TPoint2D, 5> outline{};
        const TPoint2D centre = c.Pos;
        PointMemberOutline(centre, outline, c.Width, c.Depth, c.Angle);
        if (Poly_PointInside(Start, outline.data(), 4) == 0) continue;
        const double s = (centre.X - Start.X) * n.X + (centre.Y - Start.Y) * n.Y;
        return -s;
    }
    return 0;
}

// Changes one dummy member by its page. Its axis is first moved onto the column's centre and the
// offset is handed to the page as Move; after OK the offset typed there is added again. If Move is
// left as it was, the member returns to its rounded position.
uint8_t DummyApply(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    BuildingModel& m = Form.Building();
    const int32_t k = PickIdx(V);
    if (k < 1 || k > m.DummyMembers.Count()) return crNothing;
    TDummyMemberRec d = m.DummyMembers[k];
    double diff = 0;
    const Integer layer = NearestGridRecByHeight(m, d.Level, diff, -1, d.Top);
    DummyStart(V) = RoundedPoint(d.P1);
    DummyEnd(V) = RoundedPoint(d.P2);
    const double f = ColumnOffset(Form.Building(), d, DummyStart(V), DummyEnd(V));
    const double len = PtDist(DummyStart(V), DummyEnd(V));
    const TPoint2D n = len > kEps ? TPoint2D{-(DummyEnd(V).Y - DummyStart(V).Y) / len,
                                             (DummyEnd(V).X - DummyStart(V).X) / len}
                                  : TPoint2D{0, 0};
    // Onto the column's axis: F toward the member's right.
    DummyStart(V) = {DummyStart(V).X - n.X * f, DummyStart(V).Y - n.Y * f};
    DummyEnd(V) = {DummyEnd(V).X - n.X * f, DummyEnd(V).Y - n.Y * f};
    DummyBase(V) = DummyStart(V);
    // Step 1 lasts only while the page is open. It tells Cmd_DummyChange to draw the cross again
    // if the plan is repainted in the meantime.
    V.Step = 1;
    auto guide = CommandGuide(Form, Box);
    if (guide) {
        guide->Cross(DummyBase(V));
        Shown = 255;
    }
    TDummyValues v;
    v.Layer = layer >= 1 ? layer : 1;
    v.Level = d.Level;
    v.NameCode = d.NameCode;
    v.Width = d.Width;
    v.Height = d.Height;
    v.TopGroove = d.UpperGroove;
    v.BottomGroove = d.LowerGroove;
    v.SideGroove = d.SideGroove;
    v.StartExtension = d.StartExt;
    v.EndExtension = d.EndExt;
    v.Move = f;
    // The page shows the top above the nearest level record. Without such a record it gets the
    // stored top, which counts from the base of the member's storey.
    v.Z = layer >= 1 ? HeightAboveGridRec(m, layer, d.Level, d.Top) : d.Top;
    const bool ok = CommandPanel(Form).ReadDamyInp(PanelCallAtCursor(Form, cDummyChangeCaption), v);
    uint8_t result = crNothing;
    if (ok) {
        const double mv = v.Move;
        d.P1 = {DummyStart(V).X + n.X * mv, DummyStart(V).Y + n.Y * mv};
        d.P2 = {DummyEnd(V).X + n.X * mv, DummyEnd(V).Y + n.Y * mv};
        d.Width = v.Width;
        d.Height = v.Height;
        d.UpperGroove = v.TopGroove;
        d.LowerGroove = v.BottomGroove;
        d.SideGroove = v.SideGroove;
        d.StartExt = v.StartExtension;
        d.EndExt = v.StartExtension;
        // The record keeps its own Level, so a different level on the page goes into Top: if the
        // base of the page's level is 280000 higher, 280000 is added.
        d.Top = v.Z + m.LevelHeight(v.Level) - m.LevelHeight(d.Level);
        m.DummyMembers[k] = d;
        result = crModelChanged;
    }
    // Drawn a second time, the cross disappears. This is done after OK and after Cancel alike.
    if (guide && Shown) guide->Cross(DummyBase(V));
    Shown = 0;
    V.Step = 0;
    return result;
}

// ---- sill and sleeper conversion ----

template <class T>
void RepointMember(T& Table, Integer From, Integer To) {
    // Changes each reference to the member From into To. The branch is chosen at compile time by
    // the fields the record has: Member with a list of partners, a Host, or a single Partner. The
    // list is tested first, and a record without a match is not written back.
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        auto r = Table[i];
        bool changed = false;
        if constexpr (requires { r.Partner.size(); }) {
            if (r.Member == From) r.Member = To, changed = true;
            for (size_t k = 0; k < r.Partner.size(); ++k)
                if (r.Partner[k] == From) {
                    r.Partner.set(k, To);
                    changed = true;
                }
        } else if constexpr (requires { r.Host; }) {
            if (r.Host == From) r.Host = To, changed = true;
        } else {
            if (r.Partner == From) r.Partner = To, changed = true;
        }
        if (changed) Table[i] = r;
    }
}

// Removes the one record of the table with its references, keeping the
// marks of every other record.
template <class T>
void DeleteOnly(BuildingModel& Building, T& Table, int32_t Index, bool (*DeleteMarked)(BuildingModel&)) {
    // The deletion routine removes every marked record, so the others are unmarked for the moment.
    // Their marks are remembered by ID and not by index, because the deletion moves later records
    // up.
    std::vector<Integer> marked;
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        auto r = Table[i];
        if (r.Mark == 1 && i != Index) marked.push_back(r.ID);
        r.Mark = i == Index ? 1 : 0;
        Table[i] = r;
    }
    DeleteMarked(Building);
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        auto r = Table[i];
        if (std::find(marked.begin(), marked.end(), r.ID) == marked.end()) continue;
        r.Mark = 1;
        Table[i] = r;
    }
}

// Conversion means placing a new member in the other table with the page's section, moving
// attributes, joints and references over to it, and only then deleting the old one. Done in
// another order, references would go with the old record.
uint8_t ConvertSillSleeper(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    const Integer id = PickIdx(V);
    MarkAndDraw(Form, Box, id, 1);
    const Byte kind = GetMemberKind(Form.Building(), id);
    if (kind != kKindSill && kind != kKindSleeper) return crNothing;
    TSillSleeperValues page;
    TPanelCall call = PanelCallAtCursor(Form, cSillSleeperCaption, false);
    call.Mode = cPanelModeReadBack;
    if (!CommandPanel(Form).ReadBesePull(call, page)) return crNothing;
    BuildingModel& m = Form.Building();
    const bool toSleeper = kind == kKindSill;
    auto& from = toSleeper ? m.Sills : m.Sleepers;
    auto& to = toSleeper ? m.Sleepers : m.Sills;
    // Turns the member number into an index of the table it comes from. The bases of sills and
    // sleepers differ, so the one for the old kind must be used here and the other one for the new
    // number below.
    const int32_t index = ResolveMemberId(m, id) - OfsBaseValue(toSleeper ? kBaseSill : kBaseSleeper);
    if (index < 1 || index > from.Count()) return crNothing;
    const TSillRec old = from[index];
    const TPanelMember values = toSleeper ? page.Sleeper : page.Sill;
    // Whatever lies beyond this count after placing is new. It also shows whether anything was
    // placed at all.
    const int32_t before = to.Count();
    const TSegment2D line = old.Line, face = old.Line2;
    PlaceBeam(m, toSleeper ? kKindSleeper : kKindSill, TElementKindSet{toSleeper ? kKindSleeper : kKindSill}, line.P1,
              line.P2, face.P1, face.P2, values.Material, values.WidthCode, values.HeightCode, 0, 1, values.Width,
              values.Height, old.Z, 0, old.EndCode1, old.EndCode2);
    // Nothing placed: the member stays as it was.
    if (to.Count() == before) {
        MarkAndDraw(Form, Box, id, 0);
        return crNothing;
    }
    // Placing may add more than one record. All of them take over the old attributes and joint
    // numbers, but references are led to the first.
    Integer newId = 0;
    for (int32_t i = before + 1; i <= to.Count(); ++i) {
        TSillRec r = to[i];
        r.Flags = old.Flags;
        r.AttrA = old.AttrA;
        r.JointNo1 = old.JointNo1;
        r.JointNo2 = old.JointNo2;
        r.Attr109 = old.Attr109;
        r.Attr110 = old.Attr110;
        to[i] = r;
        if (newId == 0) newId = OfsBaseValue(toSleeper ? kBaseSleeper : kBaseSill) + r.ID;
    }
    RepointMember(m.ShikuEnds, id, newId);
    RepointMember(m.Kana, id, newId);
    RepointMember(m.Bolts, id, newId);
    TSillRec gone = from[index];
    // The joint numbers now belong to the new record, so the old one lets go of them before it is
    // deleted.
    gone.JointNo1 = gone.JointNo2 = -1;
    from[index] = gone;
    DeleteOnly(m, from, index, toSleeper ? DeleteMarked_Sills : DeleteMarked_Sleepers);
    return crModelChanged;
}


// ---- detail change of one beam, sill or sleeper ----

int32_t& PrevPick(TInpVar& V) { return V.Pick3; }
uint8_t& CallMode(TInpVar& V) { return V.Flag5; }

// The opening bracket in each text is closed by DetailCaption, after the two end points.
const char* DetailPrefix(Byte Kind) {
    switch (Kind) {
        case kKindSill: return "土台変更(";
        case kKindSleeper: return "大引き変更(";
        case kKindMunagi: return "棟木変更(";
        case kKindMoya: return "母屋変更(";
        default: return "梁変更(";
    }
}

std::string DetailCaption(const BuildingModel& Building, const TBuzaiInfoRec& Info) {
    std::string sx, sy, ex, ey;
    FormatPointTexts(Building, Info.P1, sx, sy);
    FormatPointTexts(Building, Info.P2, ex, ey);
    return std::string(DetailPrefix(Info.Kind)) + sx + sy + " ～ " + ex + ey + ")";
}

// What a detail page returns, whatever the member's kind.
struct TDetailValues {
    TPanelMember Member;
    Byte BeamType = 0, Finish = 0;
    // 0 means no level record: StoreyOfLevelRecord then falls back to the member's own storey, and
    // Top counts from that storey's base. The bulk change and ApplyHorizontalMemberValues rely on
    // this.
    int32_t LevelRecord = 0;
    double Top = 0;  // above the base of the level record's storey
    TPoint2D StartMove, EndMove;
    int32_t StartClearance = 0, EndClearance = 0;
    double Extra = 0;  // purlin: the top's plus value, included in Top
};

bool IsRidgeOrPurlin(Byte Kind) { return Kind == kKindMunagi || Kind == kKindMoya; }

Byte MemberStorey(const TBuzaiInfoRec& Info) {
    // Sills and sleepers belong to storey 1 whatever their record says; the others use the storey
    // of their start.
    return Info.Kind == kKindSill || Info.Kind == kKindSleeper ? Byte{1} : Info.FloorS;
}

Byte StoreyOfLevelRecord(BuildingModel& Building, int32_t Record, Byte Fallback) {
    const BuildingModel& m = Building;
    if (Record < 1 || Record > m.Grids.Count()) return Fallback;
    const TGridRec g = m.Grids[Record];
    return g.Floor;
}

// Fills the member's page (Mode 2 shows it, 3 reads it back, 1 waits for OK).
bool ExchangeDetailPage(TEditorServices& Form, uint8_t Mode, const TBuzaiInfoRec& Info, TDetailValues& Out) {
    // Moves one member's values onto its page and back into TDetailValues. Ridges and purlins,
    // sills and sleepers, and beams each have their own page, so all three branches have to fill
    // the same result. False means that the page gave nothing back, and Out must not be used.
    const Byte storey = MemberStorey(Info);
    // A purlin's stored top carries its plus value; the page shows them apart.
    const double plus = Info.Kind == kKindMoya ? Info.ZS2 : 0;
    // With a stored top of 312000, a storey base of 300000 and a plus value of 2000, the page
    // works with 10000. Only purlins have a plus value; for the others it is 0.
    const double top = Info.ZTopS - Form.Building().LevelHeight(storey) - plus;
    Double diff = 0;
    // The level record nearest to the top is preset, so that the height shown is small. Without
    // one the current level of the editor is used.
    Integer level = NearestGridRecByHeight(Form.Building(), storey, diff, 1, top);
    if (level < 1) level = Form.CurrentLevelRecord();
    TPanelCall call = PanelCallAtCursor(Form, DetailCaption(Form.Building(), Info), false);
    call.Mode = Mode;
    TStringList lengths;
    try {
        ListMemberLengthInfo(Form.Building(), Info.OfsID, lengths);
    } catch (const EServiceNotAvailable&) {
        // Without the machining data the page simply shows no lengths.
    }
    for (int i = 0; i < lengths.Count(); ++i) call.PropertyLines.push_back(lengths.Strings(i));
    const int32_t startClr = GetEndCodeFromFlags(Info.EndFlagsS), endClr = GetEndCodeFromFlags(Info.EndFlagsE);
    if (IsRidgeOrPurlin(Info.Kind)) {
        TRidgeInputValues v;
        v.Offsets = true;
        v.InputGridRec = level;
        v.ShownProbe.GridRec[0] = level;
        v.ShownProbe.Height[0] = top;
        // Over a roof face the probe refers to its eave line, so a width
        // changed on the page moves the shown top along the slope.
        Double faceHeight = 0;
        const TPoint2D mid{(Info.P1.X + Info.P2.X) / 2, (Info.P1.Y + Info.P2.Y) / 2};
        const Integer face =
            FindRoofFaceAtPoint(Form.Building(), storey, mid, RoofMemberCategory(Info.Kind), faceHeight, 0);
        if (face != 0) {
            const int32_t eave = FindKeta(Form.Building(), Form.Building().RoofFaces[face].KetaID);
            if (eave > 0) {
                v.ShownProbe.KetaRec[0] = eave;
                v.ShownProbe.Height[0] = faceHeight + Form.Building().LevelHeight(storey);
            }
        }
        // Corrected so that the page shows the member's own top above the level.
        const double adjusted = RoofAdjustedHeight(Form.Building(), v.ShownProbe, Info.W);
        const double wanted = HeightAboveGridRec(Form.Building(), level, storey, top);
        if (std::fabs(adjusted - wanted) >= kEps) v.ShownProbe.Height[0] += wanted - adjusted;
        // Copied only after the correction, so that the page starts with both references equal.
        v.PanelProbe = v.ShownProbe;
        v.Section.Material = Info.MatCode1;
        v.Section.WidthCode = Info.MatCode2;
        v.Section.HeightCode = Info.MatCode3;
        v.Section.Width = Info.W;
        v.Section.Height = Info.H;
        v.Finish = Info.Finish;
        v.Extra = v.ExtraCopy = plus;
        TTF301Reader& roof = RoofCommandPanel(Form);
        const bool ok = Info.Kind == kKindMunagi ? roof.ReadMuneInp(Form.Building(), call, v)
                                                 : roof.ReadMoyaInp(Form.Building(), call, v);
        if (!ok) return false;
        Out.Member = {v.Section.Material, v.Section.WidthCode, v.Section.HeightCode, v.Section.Width,
                      v.Section.Height};
        Out.Finish = v.Finish;
        Out.LevelRecord = v.InputGridRec;
        Out.Top = v.Top;
        Out.StartMove = {v.StartX, v.StartY};
        Out.EndMove = {v.EndX, v.EndY};
        Out.Extra = Info.Kind == kKindMoya ? v.Extra : 0;
        return true;
    }
    TPF301Reader& panel = CommandPanel(Form);
    if (Info.Kind == kKindSill || Info.Kind == kKindSleeper) {
        TSillInputValues v;
        v.KeepSelection = true;
        v.MemberLevelRecord = level;
        v.Member = {Info.MatCode1, Info.MatCode2, Info.MatCode3, Info.W, Info.HV};
        v.TopHeight = HeightAboveGridRec(Form.Building(), level, storey, top);
        v.StartClearance = startClr;
        v.EndClearance = endClr;
        const bool ok = Info.Kind == kKindSill ? panel.ReadBasInp(call, v) : panel.ReadPulInp(call, v);
        if (!ok) return false;
        Out.Member = v.Member;
        Out.LevelRecord = v.MemberLevelRecord;
        Out.Top = v.TopHeight;
        Out.StartMove = {v.StartMoveX, v.StartMoveY};
        Out.EndMove = {v.EndMoveX, v.EndMoveY};
        // Only sleepers hand back end clearances. A sill reports 0, and ApplyDetailValues does not
        // write it to a sill.
        Out.StartClearance = Info.Kind == kKindSleeper ? v.StartClearance : 0;
        Out.EndClearance = Info.Kind == kKindSleeper ? v.EndClearance : 0;
        return true;
    }
    TBeamInputValues v;
    v.KeepSelection = true;
    v.ClearanceEnabled = true;
    v.MovesEnabled = true;
    v.MemberLevelRecord = level;
    v.Level = storey;
    const double shown = HeightAboveGridRec(Form.Building(), level, storey, top);
    // Whatever it is asked for, this returns the height already shown, so the page keeps the
    // member's own top instead of one found from a roof.
    v.RoofHeight = [shown](double) { return shown; };
    v.Material = Info.MatCode1;
    v.WidthCode = Info.MatCode2;
    v.HeightCode = Info.MatCode3;
    v.Width = Info.W;
    v.Height = Info.HV;
    v.TopHeight = shown;
    v.Kind = Info.SubType;
    v.Finish = Info.Finish;
    v.StartClearance = startClr;
    v.EndClearance = endClr;
    if (!panel.ReadBeamInput(call, v)) return false;
    Out.Member = {v.Material, v.WidthCode, v.HeightCode, v.Width, v.Height};
    Out.BeamType = v.Kind;
    Out.Finish = v.Finish;
    Out.LevelRecord = v.MemberLevelRecord;
    Out.Top = v.TopHeight;
    Out.StartMove = {v.StartMoveX, v.StartMoveY};
    Out.EndMove = {v.EndMoveX, v.EndMoveY};
    Out.StartClearance = v.StartClearance;
    Out.EndClearance = v.EndClearance;
    return true;
}

// The splice joints at the member's ends, re-applied once its section changed.
void SpliceJointList(Integer Id, const TStringList& Ends, TStringList& Splices) {
    // Each line holds fields separated by commas. Only joints with 継 in the first field are taken,
    // and each adds two entries: the line itself with its object, then 継始 when the second field is
    // 1 or 継終 otherwise, with the member's number. The entries belong together in pairs and in
    // this order.
    for (int i = 0; i < Ends.Count(); ++i) {
        const std::string& line = Ends.Strings(i);
        const size_t comma = line.find(',');
        const std::string first = line.substr(0, comma);
        if (first.find("継") == std::string::npos) continue;
        Splices.AddObject(line, Ends.Objects(i));
        std::string second;
        if (comma != std::string::npos) {
            const size_t next = line.find(',', comma + 1);
            second = line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
        }
        Splices.AddObject(second == "1" ? "継始" : "継終", static_cast<TStringObject>(Id));
    }
}

template <class R>
void WriteSection(R& Rec, const TPanelMember& M) {
    Rec.MatCode1 = M.Material;
    Rec.MatCode2 = M.WidthCode;
    Rec.MatCode3 = M.HeightCode;
    Rec.Width = M.Width;
    Rec.Depth = M.Height;
}

// The face line follows the new centre line, or sits on it when the old face
// would lie outside the new width.
TSegment2D ReprojectedFace(const TSegment2D& OldFace, const TSegment2D& Centre, double Width) {
    // Both new ends are projected onto the old face line. With a width of 10500, a face 3000 from
    // the new centre is kept, while one 6000 away is beyond the half width of 5250 and gives way
    // to the centre line. The distance is measured at the start only.
    const TPoint2D a = Pt_ProjectOnLine(OldFace.P1, OldFace.P2, Centre.P1);
    const TPoint2D b = Pt_ProjectOnLine(OldFace.P1, OldFace.P2, Centre.P2);
    if (PtDist(a, Centre.P1) > Width / 2 + kEps) return Centre;
    return {a, b};
}

// The end flags are packed: changed through copies.
template <class R>
void SetClearanceCodes(const TDetailValues& Page, R& Rec) {
    Cardinal start = Rec.EndFlags1, end = Rec.EndFlags2;
    SetEndCodeFlags(Page.StartClearance, start);
    SetEndCodeFlags(Page.EndClearance, end);
    Rec.EndFlags1 = start;
    Rec.EndFlags2 = end;
}

// ---- flush face of a beam whose width changed over columns ----

TPoint2D& SideLinePt(TInpVar& V, int Side, int End) { return V.PointArrays[1][static_cast<size_t>((Side + 1) * 2 + End)]; }

// The lines are kept in PointArrays[1], two points to a side: side -1 in slots 0 and 1, side 0 in
// 2 and 3, side +1 in 4 and 5.
TSegment2D SideLine(TInpVar& V, int Side) { return {SideLinePt(V, Side, 0), SideLinePt(V, Side, 1)}; }

// The first column reaching the storey from below whose section the beam of
// the new width meets: its right face, middle and left face as lines along
// the beam (sides -1, 0, +1).
bool BeamFaceCandidates(BuildingModel& Building, Byte Storey, const TSegment2D& Line, double Width,
                        TSegment2D Lines[3]) {
    const double len = PtDist(Line.P1, Line.P2);
    if (len <= kEps) return false;
    const TPoint2D d{(Line.P2.X - Line.P1.X) / len, (Line.P2.Y - Line.P1.Y) / len};
    const TPoint2D left{-d.Y, d.X};
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        // A column that starts on the beam's own storey does not count; it has to come from a
        // lower one and reach this one.
        if (!(c.FloorLo < Storey && Storey <= c.FloorHi)) continue;
        const TPoint2D pos = c.Pos;
        const double along = (pos.X - Line.P1.X) * d.X + (pos.Y - Line.P1.Y) * d.Y;
        // The column's centre must lie beside the beam, between its ends or level with one of
        // them.
        if (along < -kEps || along > len + kEps) continue;
        const double across = (pos.X - Line.P1.X) * left.X + (pos.Y - Line.P1.Y) * left.Y;
        const double half = c.Width / 2;
        // The column must really overlap the beam's new width; touching at the edge is not enough.
        // With the centre 500 to the left and a column width of 12000, the three lines lie at
        // -5500, 500 and 6500.
        if (!(across - half < Width / 2 - kEps && across + half > -Width / 2 + kEps)) continue;
        const double offsets[3] = {across - half, across, across + half};
        for (int k = 0; k < 3; ++k)
            Lines[k] = {{Line.P1.X + left.X * offsets[k], Line.P1.Y + left.Y * offsets[k]},
                        {Line.P2.X + left.X * offsets[k], Line.P2.Y + left.Y * offsets[k]}};
        return true;
    }
    return false;
}

// The centre line that keeps the chosen face flush: the side's line moved
// Side x half the width toward its right.
TSegment2D FlushCentre(const TSegment2D& L, int Side, double Width) {
    // For a beam along +X whose left face is to stay at Y 6500 (side +1), a width of 10500 puts
    // the centre 5250 to the right, at Y 1250. Side -1 moves it to the left instead, and side 0
    // leaves it on the column's middle. The half width is cut to whole units.
    const double len = PtDist(L.P1, L.P2);
    if (len <= kEps) return L;
    const TPoint2D right{(L.P2.Y - L.P1.Y) / len, -(L.P2.X - L.P1.X) / len};
    const double move = Side * std::trunc(Width / 2);
    return {{L.P1.X + right.X * move, L.P1.Y + right.Y * move}, {L.P2.X + right.X * move, L.P2.Y + right.Y * move}};
}

void DrawSideLine(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (auto guide = CommandGuide(Form, Box)) {
        const TSegment2D l = SideLine(V, Side(V));
        guide->Line(l.P1, l.P2);
    }
    Shown = 255;
}

// The line is removed by drawing it again for the current Side, so this must come before Side or
// the stored lines change.
void EraseSideLine(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawSideLine(Form, Box, V, Shown);
    Shown = 0;
}

// Writes the page's values into the member's record and refits what hangs on
// it; Ends is the member's end-joint list taken before the change.
void ApplyDetailValues(BuildingModel& Building, Integer Id, const TBuzaiInfoRec& Old, const TStringList& Ends,
                       const TDetailValues& Page, const TSegment2D* Centre = nullptr) {
    // The order matters: the splice list and the columns at the ends are dealt with while the
    // record still has its old values, then the record is written, then the dependent parts are
    // updated with both old and new values, and the splices come last.
    const Byte kind = Old.Kind;
    TStringList splices;
    SpliceJointList(Id, Ends, splices);
    AdjustColumnsAtMemberEnds(Building, Id);
    BuildingModel& m = Building;
    const Byte storey = MemberStorey(Old);
    // Turns the page's height into an offset from the member's own storey. If the chosen record
    // belongs to a storey with its base at 300000, the page gives 1000 and the member's storey
    // starts at 50000, the offset is 251000.
    const double top =
        m.LevelHeight(StoreyOfLevelRecord(Building, Page.LevelRecord, storey)) + Page.Top - m.LevelHeight(storey);
    const double oldTop = Old.ZTopS - m.LevelHeight(storey);
    const TSegment2D oldLine{Old.P1, Old.P2};
    // Ridges and purlins keep their sections in the member's height (HV is
    // the sloped depth); compare and record the stored depth.
    const double oldDepth = IsRidgeOrPurlin(kind) ? Old.H : Old.HV;
    // A centre line handed in comes from the flush face choice and replaces the typed moves;
    // otherwise each end is shifted by its own move.
    const TSegment2D line = Centre ? *Centre
                                   : TSegment2D{{Old.P1.X + Page.StartMove.X, Old.P1.Y + Page.StartMove.Y},
                                                {Old.P2.X + Page.EndMove.X, Old.P2.Y + Page.EndMove.Y}};
    const Integer index = ResolveMemberId(m, Id);
    Cardinal options = 0;
    if (kind == kKindBeam) {
        const int32_t k = index - OfsBaseValue(kBaseBeam);
        TBeamRec r = m.Beams[k];
        WriteSection(r, Page.Member);
        r.BeamType = Page.BeamType;
        r.Finish = Page.Finish;
        r.Z = top;
        SetClearanceCodes(Page, r);
        const TSegment2D face = r.Line2;
        r.Line = line;
        r.Line2 = ReprojectedFace(face, line, Page.Member.Width);
        m.Beams[k] = r;
        options = kMemberChangeRoofShape;
    } else if (IsRidgeOrPurlin(kind)) {
        const int32_t k = index - OfsBaseValue(kBaseRosu);
        TRosuRec r = m.Rosu[k];
        r.MaterialCode = Page.Member.Material;
        r.WidthCode = Page.Member.WidthCode;
        r.DepthCode = Page.Member.HeightCode;
        r.Width = Page.Member.Width;
        r.Depth = Page.Member.Height;
        // Ridges and purlins store a top for each end, and the page has one value, so both become
        // equal.
        r.Z1 = r.Z2 = top;
        r.Method = Page.Finish;
        // The plus value is already contained in the top and is kept separately too, so that the
        // page can take it out again the next time it is shown.
        if (kind == kKindMoya) r.Reserved105 = r.Reserved113 = Page.Extra;
        r.P1 = line.P1;
        r.P2 = line.P2;
        r.Flags = r.Flags & ~Cardinal{0x2000};
        // A ridge has its second line on the centre line, while a purlin keeps a face line of its
        // own, projected as for a beam.
        if (kind == kKindMunagi) {
            r.Q1 = line.P1;
            r.Q2 = line.P2;
        } else {
            const TSegment2D face = ReprojectedFace({r.Q1, r.Q2}, line, Page.Member.Width);
            r.Q1 = face.P1;
            r.Q2 = face.P2;
        }
        m.Rosu[k] = r;
        options = kMemberChangeRoofShape;
    } else {
        auto& table = kind == kKindSill ? m.Sills : m.Sleepers;
        const int32_t k = index - OfsBaseValue(kind == kKindSill ? kBaseSill : kBaseSleeper);
        TSillRec r = table[k];
        WriteSection(r, Page.Member);
        r.Z = top;
        if (kind == kKindSleeper) SetClearanceCodes(Page, r);
        const TSegment2D face = r.Line2;
        r.Line = line;
        // A sill keeps its face beside the centre line as the move takes it.
        r.Line2 = {{face.P1.X + Page.StartMove.X, face.P1.Y + Page.StartMove.Y},
                   {face.P2.X + Page.EndMove.X, face.P2.Y + Page.EndMove.Y}};
        table[k] = r;
    }
    // The recorded length is set again, in millimetres, only when an end has moved; a change of
    // section or height alone leaves it.
    if (line.P1.X != oldLine.P1.X || line.P1.Y != oldLine.P1.Y || line.P2.X != oldLine.P2.X ||
        line.P2.Y != oldLine.P2.Y)
        SetMemberLength(m, Id, PtDist(line.P1, line.P2) / 100);
    // Old and new section, top and line are passed side by side, so that what rests on the member
    // can be moved by the difference. Ends must be the list from before the change.
    UpdateAfterMemberChange(Building, options, storey, Id, Old.JointNoS, Old.JointNoE, Old.W, oldDepth, oldTop,
                            Page.Member.Width, Page.Member.Height, top, oldLine.P1, oldLine.P2, line.P1, line.P2,
                            Old.CutAngleA, Old.CutAngleB, Ends);
    // Splices depend on the section, so they are applied again only when width or depth changed.
    if (Page.Member.Width != Old.W || Page.Member.Height != oldDepth) ApplyEndJointList(m, splices);
}

// A new depth places the default bolts at the member's ends from the
// stored bolt choices, without their dialog: a choice no master row
// carries is said and nothing is changed.
bool BoltChoicesRefuse(double OldDepth, double NewDepth, const std::string& Caption) {
    // Bolts are chosen by depth, so an unchanged depth needs no check. True means that the message
    // has been shown and the caller must leave the member alone.
    if (EqualEps(OldDepth, NewDepth, 1e-4)) return false;
    const std::string why = BoltAutoCodeRefusal(Caption + "を実行できません");
    if (why.empty()) return false;
    MessageDlg(why, mtError, {mbOK});
    return true;
}

double StoredDepthOf(const TBuzaiInfoRec& Info) { return IsRidgeOrPurlin(Info.Kind) ? Info.H : Info.HV; }

// May take two rounds. If only the width of a beam over a column changed, the first round stores
// the three possible face lines, sets Step to 1 and returns without a change. The next ceConfirm
// comes here again, reads the page once more and applies the chosen face.
uint8_t DetailApply(TEditorServices& Form, TQPaintBox* Box, uint8_t Storey, TInpVar& V, uint8_t& Shown) {
    const Integer id = PickIdx(V);
    // Whatever happens next, the face line must go, and Side still has the value it was drawn
    // with.
    if (V.Step == 1) EraseSideLine(Form, Box, V, Shown);
    if (id < 1) return crNothing;
    TBuzaiInfoRec old{};
    GetMemberInfo(Form.Building(), id, old);
    const Byte kind = GetMemberKind(Form.Building(), id);
    if (kind != kKindBeam && kind != kKindSill && kind != kKindSleeper && !IsRidgeOrPurlin(kind)) return crNothing;
    TStringList ends;
    ListMemberEndJoints(Form.Building(), id, ends, false);
    TDetailValues page;
    // When called from another command the page runs modally; otherwise it is already on screen
    // and its values are only read back.
    if (!ExchangeDetailPage(Form, CallMode(V) != 0 ? cPanelModeModal : cPanelModeReadBack, old, page)) {
        MarkAndDraw(Form, Box, id, 0);
        V.Step = 0;
        return crNothing;
    }
    std::optional<TSegment2D> centre;
    if (kind == kKindBeam && V.Step == 1) {
        centre = FlushCentre(SideLine(V, Side(V)), Side(V), page.Member.Width);
    } else if (kind == kKindBeam && IsZeroEps(page.StartMove.X) && IsZeroEps(page.StartMove.Y) &&
               IsZeroEps(page.EndMove.X) && IsZeroEps(page.EndMove.Y) && !EqualEps(page.Member.Width, old.W, kEps)) {
        TSegment2D lines[3];
        if (BeamFaceCandidates(Form.Building(), Storey, {old.P1, old.P2}, page.Member.Width, lines)) {
            for (int s = -1; s <= 1; ++s) {
                SideLinePt(V, s, 0) = lines[s + 1].P1;
                SideLinePt(V, s, 1) = lines[s + 1].P2;
            }
            Side(V) = -1;
            V.Step = 1;
            // The page stays up: the confirm reads it again with the chosen face.
            DrawSideLine(Form, Box, V, Shown);
            return crNothing;
        }
    }
    // Checked before the first write, so a refusal leaves the member as it was.
    if (BoltChoicesRefuse(StoredDepthOf(old), page.Member.Height, DetailCaption(Form.Building(), old))) {
        MarkAndDraw(Form, Box, id, 0);
        V.Step = 0;
        return crNothing;
    }
    ApplyDetailValues(Form.Building(), id, old, ends, page, centre ? &*centre : nullptr);
    // A page that stays on screen is filled again from the changed member, so that the next OK
    // starts from the present values.
    if (CallMode(V) == 0) {
        TBuzaiInfoRec now{};
        GetMemberInfo(Form.Building(), id, now);
        TDetailValues shown;
        ExchangeDetailPage(Form, cPanelModeShow, now, shown);
    }
    V.Step = 0;
    return crModelChanged;
}

// ---- bulk change of the selected beams, sills and sleepers ----

const std::vector<Byte> kBulkKinds = {kKindBeam, kKindSill, kKindSleeper};

// Collects one field over several members. Not Enabled means that no member has it yet; Known
// means that all agree so far. The codes 3, 3, 5 leave Known false and Code 3, and once false it
// never turns true again.
void MergeCode(TChgValueRec& R, int32_t Code) {
    if (!R.Enabled) {
        R.Enabled = R.Known = true;
        R.Code = Code;
    } else if (R.Code != Code) {
        R.Known = false;
    }
}

void MergeValue(TChgValueRec& R, double Value) {
    if (!R.Enabled) {
        R.Enabled = R.Known = true;
        R.Value = Value;
    } else if (std::fabs(R.Value - Value) > kEps) {
        R.Known = false;
    }
}

// Whether sizes agree is decided by the code alone; the measure is that of the first member and is
// used only when all codes are equal.
void MergeSize(TChgValueRec& R, int32_t Code, double Value) {
    const bool first = !R.Enabled;
    MergeCode(R, Code);
    if (first) R.Value = Value;
}

std::vector<Integer> SelectedBulkMembers(const BuildingModel& Building) {
    std::vector<Integer> ids;
    for (Integer id : MembersOfKinds(Building, TElementKindSet{kKindBeam, kKindSill, kKindSleeper}))
        if (IsElementMarked(Building, id) == 1) ids.push_back(id);
    return ids;
}

// Gathers the fields of all marked members, shows the page once and applies to each member the
// fields that were given. Fields left open keep each member's own value.
uint8_t BulkConfirm(TEditorServices& Form, TQPaintBox* Box) {
    const std::vector<Integer> chosen = SelectedBulkMembers(Form.Building());
    if (chosen.empty()) return crNothing;
    const BuildingModel& m = Form.Building();
    TBuzaiInfoRec first{};
    GetMemberInfo(m, chosen.front(), first);
    Double diff = 0;
    const Byte firstStorey = MemberStorey(first);
    Integer level = NearestGridRecByHeight(m, firstStorey, diff, 1, first.ZTopS - m.LevelHeight(firstStorey));
    if (level < 1) level = Form.CurrentLevelRecord();
    // All tops are shown against one record, the one nearest to the first member's top, so that
    // members of different storeys can be compared.
    const double levelZ = level >= 1 && level <= m.Grids.Count() ? GridRecZ(m, level) : 0;
    TYokoChgValues v;
    v.LevelRecord = level;
    for (Integer id : chosen) {
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        MergeCode(v.Material, info.MatCode1);
        MergeSize(v.Width, info.MatCode2, info.W);
        MergeSize(v.Height, info.MatCode3, info.HV);
        MergeValue(v.TopHeight, info.ZTopS - levelZ);
        // Every member adds a move of 0, which makes the two move fields available with 0 as their
        // start value.
        MergeValue(v.MoveX, 0);
        MergeValue(v.MoveY, 0);
        // Kind and finish become available only when at least one beam is among the members
        // chosen.
        if (info.Kind == kKindBeam) {
            MergeCode(v.Kind, info.SubType);
            MergeCode(v.Finish, info.Finish);
        }
    }
    TPanelCall call = PanelCallAtCursor(Form, cBulkMemberCaption, false);
    call.Mode = cPanelModeModal;
    bool ok = CommandPanel(Form).ReadYokoChg(call, v);
    // Every member is checked before the first one is changed, so a refusal on the last does not
    // leave half of them altered.
    if (ok && v.Height.Enabled && v.Height.Known)
        for (Integer id : chosen) {
            TBuzaiInfoRec info{};
            GetMemberInfo(m, id, info);
            if (BoltChoicesRefuse(StoredDepthOf(info), v.Height.Value, cBulkMemberCaption)) {
                ok = false;
                break;
            }
        }
    if (ok) {
        for (Integer id : chosen) {
            MarkElementNoRedraw(Form.Building(), id, 0);
            TBuzaiInfoRec old{};
            GetMemberInfo(m, id, old);
            TStringList ends;
            ListMemberEndJoints(m, id, ends, false);
            // A field counts as given only if it is available and has one definite value. One on
            // which the members differ and that was not filled in stays as it is in each member.
            auto given = [](const TChgValueRec& R) { return R.Enabled && R.Known; };
            TDetailValues page;
            page.Member.Material = given(v.Material) ? v.Material.Code : old.MatCode1;
            page.Member.WidthCode = given(v.Width) ? v.Width.Code : old.MatCode2;
            page.Member.Width = given(v.Width) ? v.Width.Value : old.W;
            page.Member.HeightCode = given(v.Height) ? v.Height.Code : old.MatCode3;
            page.Member.Height = given(v.Height) ? v.Height.Value : old.HV;
            page.BeamType = given(v.Kind) ? static_cast<Byte>(v.Kind.Code) : old.SubType;
            page.Finish = given(v.Finish) ? static_cast<Byte>(v.Finish.Code) : old.Finish;
            // The page's top is against the level record; an empty one keeps
            // the member's own top.
            const Byte storey = MemberStorey(old);
            page.LevelRecord = 0;
            // The level record is 0 here, so the top must count from the member's own storey: a
            // level at 300000, a typed 2000 and a storey base at 290000 give 12000.
            page.Top = given(v.TopHeight) ? levelZ + v.TopHeight.Value - m.LevelHeight(storey)
                                          : old.ZTopS - m.LevelHeight(storey);
            // Both ends get the same move, so the member shifts without turning or changing its
            // length.
            const TPoint2D move{given(v.MoveX) ? v.MoveX.Value : 0, given(v.MoveY) ? v.MoveY.Value : 0};
            page.StartMove = page.EndMove = move;
            page.StartClearance = GetEndCodeFromFlags(old.EndFlagsS);
            page.EndClearance = GetEndCodeFromFlags(old.EndFlagsE);
            ApplyDetailValues(Form.Building(), id, old, ends, page);
        }
    }
    // After OK the marks are already gone. This loop serves the cancelled and the refused page,
    // where the marks must also be drawn off the plan.
    for (Integer id : chosen)
        if (IsElementMarked(Form.Building(), id) == 1) MarkAndDraw(Form, Box, id, 0);
    return ok ? crModelChanged : crNothing;
}

std::vector<Byte> DetailKinds(TEditorServices& Form, TOpeType Op) {
    if (Op == cOpBeam_DtlA) return {kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya};
    return {Form.OpElementKind()};
}

void DetailPicked(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    // PrevPick is the member that is marked now. Its mark goes as soon as another member, or none,
    // is picked, and the page is hidden when a pick is taken back without a new one.
    if (PrevPick(V) != PickIdx(V) && PrevPick(V) >= 1) MarkAndDraw(Form, Box, PrevPick(V), 0);
    if (PrevPick(V) >= 1 && PickIdx(V) < 1) CommandPanel(Form).HidePanel();
    PrevPick(V) = PickIdx(V);
    if (PickIdx(V) < 1) return;
    MarkAndDraw(Form, Box, PickIdx(V), 1);
    TBuzaiInfoRec info{};
    GetMemberInfo(Form.Building(), PickIdx(V), info);
    TDetailValues shown;
    ExchangeDetailPage(Form, cPanelModeShow, info, shown);
}

}  // namespace

// ---- exported ----

void ApplyHorizontalMemberValues(BuildingModel& Building, Integer Id, const TPanelMember& Member, Byte Finish,
                                 double Top) {
    // Applies given values without a page. Top counts from the base of the member's own storey,
    // because no level record is passed. Kind and end clearances are carried over from the record,
    // since they would otherwise be overwritten. Other kinds of members are ignored.
    TBuzaiInfoRec old{};
    GetMemberInfo(Building, Id, old);
    const Byte kind = GetMemberKind(Building, Id);
    if (kind != kKindBeam && kind != kKindSill && kind != kKindSleeper && !IsRidgeOrPurlin(kind)) return;
    TStringList ends;
    ListMemberEndJoints(Building, Id, ends, false);
    TDetailValues page;
    page.Member = Member;
    page.BeamType = old.SubType;
    page.Finish = Finish;
    page.LevelRecord = 0;
    page.Top = Top;
    page.StartClearance = GetEndCodeFromFlags(old.EndFlagsS);
    page.EndClearance = GetEndCodeFromFlags(old.EndFlagsE);
    // Applying the values writes the purlin's plus value as well, so the present one is handed
    // through to keep it.
    if (kind == kKindMoya) {
        const TRosuRec r = Building.Rosu[ResolveMemberId(Building, Id) - OfsBaseValue(kBaseRosu)];
        page.Extra = r.Reserved105;
    }
    ApplyDetailValues(Building, Id, old, ends, page);
}

// Passing the name through a field of 20 gives it back as the record would hold it, so that a
// typed name can be compared with a stored one.
std::string StoredGroupName(const std::string& Name) {
    TText<20> t;
    t.set(Name);
    return t.str();
}

bool CombineAttrsDiffer(const BuildingModel& Building, bool Walls, Integer First, Integer Candidate) {
    if (!Walls) return !SameMemberAttributes(Building, First, Candidate);
    const Integer a = ResolveMemberId(Building, First), b = ResolveMemberId(Building, Candidate);
    // A number that does not belong to a wall counts as different, which also keeps the table
    // access below within the walls.
    if (OfsBaseOf(a) != kBaseWall || OfsBaseOf(b) != kBaseWall) return true;
    const BuildingModel& m = Building;
    return !SameWallAttributes(m.Walls[a - OfsBaseValue(kBaseWall)], m.Walls[b - OfsBaseValue(kBaseWall)]);
}

Integer FindCombinePartner(const BuildingModel& Building, uint8_t Kind, const TPoint2D& Click, Integer First) {
    const bool walls = Kind == kKindWall;
    const TLine3 a = Line3Of(Building, walls, First);
    const TPoint2D s{a.A.X, a.A.Y}, e{a.B.X, a.B.Y};
    // The end nearer to the click decides where the partner has to join on; at equal distance it
    // is the second end.
    const TPoint3D end = LessEps(PtDist(Click, s), PtDist(Click, e), kEps) ? a.A : a.B;
    // A partner must have the same attributes, be parallel and have either of its ends on that
    // point. The first match is returned, and -1 when there is none.
    for (Integer id : MembersOfKinds(Building, TElementKindSet{Kind})) {
        if (id == First || CombineAttrsDiffer(Building, walls, First, id)) continue;
        const TLine3 b = Line3Of(Building, walls, id);
        if (!Parallel3(a, b)) continue;
        if (SamePoint3(end, b.A) || SamePoint3(end, b.B)) return id;
    }
    return -1;
}

namespace {

// A click toggles the member under it, a drag selects the members of the
// storey lying wholly inside.
uint8_t ToggleSelectionOfKinds(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, uint8_t Floor, TInpVar& V,
                               const std::vector<Byte>& Kinds) {
    // Code 1 is a plain click and code 5 a finished drag. The band is followed through the earlier
    // mouse events, but only the release acts.
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
        if (Event != ceRelease) return crNothing;
        if (code == 1) {
            TStringList list;
            Byte end = 0;
            const Integer found =
                PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), Kinds, end, &list, nullptr, false);
            if (found >= 1) {
                // The direct hit is put into the slot of the menu choice too, because
                // ceCandidatePicked reads only that one. So both routes end in the same toggle
                // below.
                PickIdx(V) = PopupIdx(V) = found;
                Form.PostCommandEvent(ceCandidatePicked);
                return crNothing;
            }
            return PostPickOrOfferCandidates(Form, 0, list, PickIdx(V), false);
        }
        if (code == 5) SelectMembersInBox(Form, Box, Floor, Kinds);
        return crNothing;
    }
    if (Event == ceCandidatePicked) {
        const Integer id = PopupIdx(V);
        if (id >= 1) MarkAndDraw(Form, Box, id, IsElementMarked(Form.Building(), id) == 1 ? 0 : 1);
    }
    return crNothing;
}

}  // namespace

uint8_t Cmd_BeamLevelChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                            uint8_t Floor, TInpVar& V, uint8_t&) {
    if (Event == ceConfirm) return BeamLevelConfirm(Form);
    return ToggleSelectionOfKinds(Form, Box, Event, Floor, V, kHorizontalKinds);
}

uint8_t Cmd_BeamDetailB(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                        uint8_t Floor, TInpVar& V, uint8_t&) {
    switch (Event) {
        case ceConfirm: return BulkConfirm(Form, Box);
        // Changing the storey drops the selection, so that members no longer in view are not
        // changed by a later OK.
        case ceFloorChanged:
            for (Integer id : SelectedBulkMembers(Form.Building())) MarkAndDraw(Form, Box, id, 0);
            return crNothing;
        case ceEnd: CommandPanel(Form).HidePanel(); return crNothing;
        default: return ToggleSelectionOfKinds(Form, Box, Event, Floor, V, kBulkKinds);
    }
}


uint8_t Cmd_GroupNameInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                           uint8_t Floor, TInpVar& V, uint8_t&) {
    BuildingModel& m = Form.Building();
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
        if (Event != ceRelease) return crNothing;
        if (code == 1) {
            TStringList list;
            const Integer found = FindNearest_WallsListed(m, p, Floor, list, Form.PickDistance(), 1);
            return PostPickOrOfferCandidates(Form, found, list, PickIdx(V), false);
        }
        if (code == 5) {
            const TDragBox b = RoundedDragBox(*Box);
            // A wall belongs to the storey it starts from, and both its ends must be in the box.
            // The drag only adds marks; a click on a single wall toggles them.
            for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
                const TWallRec w = m.Walls[i];
                const Byte lo = w.FloorLo;
                if (lo == Floor && InDragBox(b, w.P1) && InDragBox(b, w.P2))
                    MarkAndDraw(Form, Box, WallOfsId(Form.Building(), i), 1);
            }
        }
        return crNothing;
    }
    switch (Event) {
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const int32_t i = PickIdx(V);
            // Walls are picked by table index in this command, so the index is checked against the
            // table and turned into an element number for marking.
            if (i < 1 || i > m.Walls.Count()) return crNothing;
            const bool marked = (m.Walls[i].Flags & kFlagMarked) != 0;
            MarkAndDraw(Form, Box, WallOfsId(Form.Building(), i), marked ? 0 : 1);
            return crNothing;
        }
        case ceConfirm: return GroupNameConfirm(Form);
        default: return crNothing;
    }
}

// One click is enough: it picks the first member, and the partner is found from the end nearer to
// the click. Step 1 means that the first member is marked and waiting.
uint8_t Cmd_MemberCombine(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                          TInpVar& V, uint8_t&) {
    const bool walls = Op == cOpWall_Comb;
    const uint8_t kind = walls ? kKindWall : Form.OpElementKind();
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease) return crNothing;
        if (code == 1) {
            CurPt(V) = p;
            PickIdx(V) = 0;
            return PickOfKinds(Form, p, {kind}, PickIdx(V));
        }
        if (code == 3 && V.Step == 1) {
            MarkAndDraw(Form, Box, FirstIdx(V), 0);
            V.Step = 0;
        }
        return crNothing;
    }
    switch (Event) {
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (PickIdx(V) < 1) return crNothing;
            // This event is handled twice. The first time it keeps the picked member as FirstIdx,
            // looks for the partner and posts itself again; the second time Step is 1 and PickIdx
            // is the partner, so the join runs. Without a partner the mark is taken off and the
            // command starts over.
            if (V.Step == 0) {
                MarkAndDraw(Form, Box, PickIdx(V), 1);
                FirstIdx(V) = PickIdx(V);
                V.Step = 1;
                PickIdx(V) = FindCombinePartner(Form.Building(), kind, CurPt(V), FirstIdx(V));
                if (PickIdx(V) < 1) {
                    MarkAndDraw(Form, Box, FirstIdx(V), 0);
                    V.Step = 0;
                    return crNothing;
                }
                Form.PostCommandEvent(ceIndexPicked);
                return crNothing;
            }
            // A member cannot be joined with itself; clicking the first one again leaves the state
            // as it is.
            if (PickIdx(V) == FirstIdx(V)) return crNothing;
            return CombineJoin(Form, Box, V, walls);
        default: return crNothing;
    }
}

// Works in three stages: step 0 gathers member ends, step 1 places the base line and step 2
// chooses the side. A click at step 2 asks for the distance and applies it.
uint8_t Cmd_MemberEdge1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                        TInpVar& V, uint8_t& Shown) {
    const uint8_t kind = Form.OpElementKind();
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (code == 0) {
            if (V.Step == 1) {
                TPoint2D snapped;
                SnapInputPoint(Form.Building(), p, false, snapped);
                snapped = SnapBySwitches(Form.Building(), p, snapped);
                // The guide follows only when the snapped point has moved by at least 1 mm, which
                // avoids redrawing for every small pointer movement.
                if (PtDist(snapped, ClickPt(V)) >= kSameEnd) {
                    EraseEdgeBand(Form, Box, V, Shown);
                    ClickPt(V) = snapped;
                    DrawEdgeBand(Form, Box, V, Shown);
                }
            } else if (V.Step == 2) {
                const int side = SideAlong(V, p);
                if (side != Side(V)) {
                    EraseEdgeBand(Form, Box, V, Shown);
                    Side(V) = side;
                    DrawEdgeBand(Form, Box, V, Shown);
                }
            }
            return crNothing;
        }
        if (Event != ceRelease) return crNothing;
        if (code == 1) {
            if (V.Step == 0) {
                CurPt(V) = p;
                PickIdx(V) = 0;
                return PickOfKinds(Form, p, {kind}, PickIdx(V));
            }
            if (V.Step == 1) {
                EraseEdgeBand(Form, Box, V, Shown);
                Side(V) = SideAlong(V, p);
                V.Step = 2;
                DrawEdgeBand(Form, Box, V, Shown);
                return crNothing;
            }
            TMoveAmountValues amount;
            // Cancelling the distance page leaves step 2 with its guide in place, so that another
            // click can ask again.
            if (!CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, cMoveDistanceCaption, false), amount))
                return crNothing;
            EraseEdgeBand(Form, Box, V, Shown);
            AlignChosenEnds(Form, V, amount.Amount);
            // Marks and chosen points must go together; a mark without its point would be skipped
            // by the next alignment but still shown as selected.
            for (Integer id : MembersOfKinds(Form.Building(), TElementKindSet{kind}))
                MarkElementNoRedraw(Form.Building(), id, 0);
            InputPtCount(V) = 0;
            return crModelChanged;
        }
        if (code == 3) {
            EraseEdgeBand(Form, Box, V, Shown);
            if (V.Step == 1) {
                for (Integer id : MembersOfKinds(Form.Building(), TElementKindSet{kind}))
                    if (IsElementMarked(Form.Building(), id) == 1) MarkAndDraw(Form, Box, id, 0);
                InputPtCount(V) = 0;
                V.Step = 0;
            } else if (V.Step == 2) {
                // Going back from step 2 returns to placing the base line with the selection kept;
                // going back from step 1 drops the selection as well.
                V.Step = 1;
                DrawEdgeBand(Form, Box, V, Shown);
            }
        }
        return crNothing;
    }
    switch (Event) {
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (V.Step != 0 || PickIdx(V) < 1) return crNothing;
            TBuzaiInfoRec info{};
            GetMemberInfo(Form.Building(), PickIdx(V), info);
            const int32_t angle = static_cast<int32_t>(info.Angle);
            // The first member chosen sets the direction. Angles are in tenths of a degree, so
            // later ones are accepted only if parallel or at a right angle to it: 0 and 900 go
            // together, 0 and 450 do not.
            if (InputPtCount(V) == 0) MemberAngle(V) = angle;
            else if (std::abs(angle - MemberAngle(V)) % 900 != 0) return crNothing;
            EraseEdgeBand(Form, Box, V, Shown);
            const TPoint2D p1 = info.P1, p2 = info.P2;
            // Picking a marked member again takes it out together with its chosen points. A new
            // one is added only while the point array has room; beyond that the pick is ignored
            // without a mark.
            if (IsElementMarked(Form.Building(), PickIdx(V)) == 1) {
                DropChosenEndsOf(V, p1, p2);
                MarkAndDraw(Form, Box, PickIdx(V), 0);
            } else if (InputPtCount(V) < TInpVar::cPointArraySize) {
                const bool start = LessEps(PtDist(CurPt(V), p1), PtDist(CurPt(V), p2), kEps);
                InputPt(V, InputPtCount(V)++) = start ? p1 : p2;
                MarkAndDraw(Form, Box, PickIdx(V), 1);
            }
            DrawEdgeBand(Form, Box, V, Shown);
            return crNothing;
        }
        case ceConfirm: {
            if (V.Step != 0 || InputPtCount(V) == 0) return crNothing;
            EraseEdgeBand(Form, Box, V, Shown);
            // The base line starts at the last click, snapped, until the pointer moves it.
            TPoint2D raw = CurPt(V), snapped;
            SnapInputPoint(Form.Building(), raw, false, snapped);
            ClickPt(V) = SnapBySwitches(Form.Building(), raw, snapped);
            V.Step = 1;
            DrawEdgeBand(Form, Box, V, Shown);
            return crNothing;
        }
        case ceRestart:
            // The canvas has been repainted and the old guide is gone, so Shown is reset first and
            // the guide is drawn, not erased.
            Shown = 0;
            DrawEdgeBand(Form, Box, V, Shown);
            return crNothing;
        case ceEnd: EraseEdgeBand(Form, Box, V, Shown); return crNothing;
        default: return crNothing;
    }
}

uint8_t Cmd_BeamEdgeSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                         TInpVar& V, uint8_t&) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1) return crNothing;
        CurPt(V) = p;
        TStringList list;
        Byte end = 0;
        const Integer found = PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), kHorizontalKinds, end,
                                            &list, nullptr, false);
        if (found >= 1) {
            PickIdx(V) = found;
            // The end found by the pick says which end is at the junction; SwapAtJunction takes 0
            // as the start and anything else as the end.
            PickEnd(V) = end == 1 ? 255 : 0;
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        // There was no direct hit, so 0 is passed and only the listed candidates can be offered.
        // The end is then decided when one is chosen, from the stored click.
        return PostPickOrOfferCandidates(Form, 0, list, PickIdx(V), false);
    }
    switch (Event) {
        case ceCandidatePicked: {
            PickIdx(V) = PopupIdx(V);
            // The end nearer the click of the chosen candidate.
            TBuzaiInfoRec info{};
            GetMemberInfo(Form.Building(), PickIdx(V), info);
            const TPoint2D p = CurPt(V), p1 = info.P1, p2 = info.P2;
            PickEnd(V) = LessEps(PtDist(p, p1), PtDist(p, p2), kEps) ? 0 : 255;
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        case ceConfirm:
            if (PickIdx(V) < 1) return crNothing;
            return SwapAtJunction(Form.Building(), V);
        default: return crNothing;
    }
}

uint8_t StretchDirectionOfAngle(int32_t Degrees) {
    // The double remainder brings negative angles into 0 to 179: -90 becomes 90 and gives 1. The
    // limits are 46 and 134, so 45 and 135 both give 0. Moving the pointer mainly along Y
    // therefore makes the stretch line run parallel to X.
    const int32_t a = ((Degrees % 180) + 180) % 180;
    return a >= 46 && a <= 134 ? 1 : 0;
}

uint8_t Cmd_GridStretch(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                        TInpVar& V, uint8_t& Shown) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (code == 0) {
            if (V.Step == 0) {
                // At step 0 the cross is drawn if none is shown yet, or after the pointer has
                // moved by more than 1 mm.
                if (!Shown || PtDist(p, HoverPt(V)) > 100) {
                    EraseStretchBand(Form, Box, V, Shown);
                    CurPt(V) = HoverPt(V) = p;
                    DrawStretchBand(Form, Box, V, Shown);
                }
            } else if (V.Step == 1) {
                const double deg = MemberLineAngle(ClickPt(V), p) * 180 / std::numbers::pi;
                const uint8_t dir = StretchDirectionOfAngle(static_cast<int32_t>(std::floor(deg + 0.5)));
                if (dir != StretchDir(V)) {
                    EraseStretchBand(Form, Box, V, Shown);
                    StretchDir(V) = dir;
                    DrawStretchBand(Form, Box, V, Shown);
                }
            } else if (V.Step == 2) {
                const int side = StretchSideOf(V, p);
                if (side != Side(V)) {
                    EraseStretchBand(Form, Box, V, Shown);
                    Side(V) = side;
                    DrawStretchBand(Form, Box, V, Shown);
                }
            }
            return crNothing;
        }
        if (Event != ceRelease) return crNothing;
        if (code == 1) {
            if (V.Step == 0) {
                EraseStretchBand(Form, Box, V, Shown);
                ClickPt(V) = p;
                StretchDir(V) = 0;
                V.Step = 1;
                DrawStretchBand(Form, Box, V, Shown);
                return crNothing;
            }
            if (V.Step == 1) {
                EraseStretchBand(Form, Box, V, Shown);
                // From here on only the coordinate across the line matters; the click point is
                // kept just to place the stub of the guide.
                LineCoord(V) = StretchDir(V) == 1 ? ClickPt(V).Y : ClickPt(V).X;
                Side(V) = StretchSideOf(V, p);
                V.Step = 2;
                DrawStretchBand(Form, Box, V, Shown);
                return crNothing;
            }
            // The guide is removed before the question appears. If nothing was stretched it is
            // drawn again and the command stays at step 2.
            EraseStretchBand(Form, Box, V, Shown);
            const uint8_t r = AskAndStretch(Form, V);
            if (r == crNothing) DrawStretchBand(Form, Box, V, Shown);
            return r;
        }
        if (code == 3 && V.Step >= 1) {
            // Going back one step changes what the guide shows, so it is erased under the old step
            // and drawn under the new one. Back at step 0 the cross starts at the pointer.
            EraseStretchBand(Form, Box, V, Shown);
            if (V.Step == 1) HoverPt(V) = p;
            --V.Step;
            DrawStretchBand(Form, Box, V, Shown);
        }
        return crNothing;
    }
    switch (Event) {
        case ceRestart:
            Shown = 0;
            DrawStretchBand(Form, Box, V, Shown);
            return crNothing;
        case ceEnd: EraseStretchBand(Form, Box, V, Shown); return crNothing;
        default: return crNothing;
    }
}

uint8_t Cmd_BeamDandC(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                      TInpVar& V, uint8_t& Shown) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (code == 0) {
            const TPoint2D at = SnappedInput(Form, Op, p);
            // The cross is moved only when the snapped point changes. Drawing it at the old point
            // first removes it there, so InputAt must not be overwritten earlier.
            if (PtDist(at, InputAt(V)) > kEps || !Shown) {
                auto guide = CommandGuide(Form, Box);
                if (guide && Shown) guide->Cross(InputAt(V));
                InputAt(V) = at;
                if (guide) guide->Cross(at);
                Shown = 255;
            }
            return crNothing;
        }
        if (Event != ceRelease || code != 1) return crNothing;
        // The point is snapped again on release, so that the click counts where it was made even
        // if no movement came before it.
        InputAt(V) = SnappedInput(Form, Op, p);
        return DandCPick(Form, Op, V);
    }
    switch (Event) {
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case ceConfirm:
            if (PickIdx(V) < 1) return crNothing;
            return DandCApply(Form, Box, Op, V);
        case ceRestart: {
            Shown = 0;
            if (auto guide = CommandGuide(Form, Box)) {
                guide->Cross(InputAt(V));
                Shown = 255;
            }
            return crNothing;
        }
        default: return crNothing;
    }
}

uint8_t Cmd_DummyChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                        TInpVar& V, uint8_t& Shown) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1) return crNothing;
        TStringList list;
        const Integer found = FindNearest_DummyMembers(Form.Building(), p, &list, Form.PickDistance());
        if (found >= 1) {
            PickIdx(V) = found;
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        return PostPickOrOfferCandidates(Form, 0, list, PickIdx(V), false);
    }
    switch (Event) {
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            // The choice from the menu is confirmed directly within this call, while a direct hit
            // posts the event.
            Form.DispatchNow(ceConfirm);
            return crNothing;
        case ceConfirm: return DummyApply(Form, Box, V, Shown);
        case ceRestart:
            Shown = 0;
            // Step 1 means that the page is open and its cross should be on the plan; otherwise
            // there is nothing to restore.
            if (V.Step == 1)
                if (auto guide = CommandGuide(Form, Box)) {
                    guide->Cross(DummyBase(V));
                    Shown = 255;
                }
            return crNothing;
        default: return crNothing;
    }
}

uint8_t Cmd_SillSleeperConvert(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t, TInpVar& V, uint8_t&) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1) return crNothing;
        PickIdx(V) = 0;
        return PickOfKinds(Form, p, {kKindSill, kKindSleeper}, PickIdx(V));
    }
    switch (Event) {
        // The page is shown as soon as the command starts and stays open while members are picked;
        // ConvertSillSleeper only reads it back.
        case ceStart: {
            TSillSleeperValues page;
            TPanelCall call = PanelCallAtCursor(Form, cSillSleeperCaption, false);
            call.Mode = cPanelModeShow;
            CommandPanel(Form).ReadBesePull(call, page);
            return crNothing;
        }
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (PickIdx(V) >= 1) MarkAndDraw(Form, Box, PickIdx(V), 1);
            return crNothing;
        case ceConfirm:
            if (PickIdx(V) < 1) return crNothing;
            return ConvertSillSleeper(Form, Box, V);
        default: return crNothing;
    }
}

uint8_t Cmd_HorizontalMemberDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                   uint8_t Storey, TInpVar& V, uint8_t& Shown) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        // While a face is being chosen the mouse serves only that: moving selects the face, a
        // click confirms it and code 3 gives the change up. Picking another member has to wait
        // until Step is 0 again.
        if (V.Step == 1) {
            if (code == 0) {
                // Within 20 pixels of the middle line the middle is chosen, further away the side
                // on which the pointer lies. The limit is in pixels, so it feels the same at any
                // zoom.
                const double limit = std::floor(Box->PixelToWorldLen(20) + 0.5);
                const TSegment2D mid = SideLine(V, 0);
                const double dist = Pt_LineDistRound(mid.P1.X, mid.P1.Y, mid.P2.X, mid.P2.Y, p.X, p.Y);
                const int side = LessEps(limit, dist, kEps) ? Pt_Side(mid.P1.X, mid.P1.Y, mid.P2.X, mid.P2.Y, p.X, p.Y) : 0;
                if (side != Side(V)) {
                    EraseSideLine(Form, Box, V, Shown);
                    Side(V) = side;
                    DrawSideLine(Form, Box, V, Shown);
                }
            } else if (code == 1 && Event == ceRelease) {
                // The confirm goes back to DetailApply with Step still 1, which makes it use the
                // line shown now.
                Form.PostCommandEvent(ceConfirm);
            } else if (code == 3) {
                EraseSideLine(Form, Box, V, Shown);
                MarkAndDraw(Form, Box, PickIdx(V), 0);
                V.Step = 0;
            }
            return crNothing;
        }
        if (Event != ceRelease || code != 1) return crNothing;
        return PickOfKinds(Form, p, DetailKinds(Form, Op), PickIdx(V));
    }
    switch (Event) {
        case ceConfirm: return DetailApply(Form, Box, Storey, V, Shown);
        case ceRestart:
            // The canvas was repainted: the face line is drawn afresh.
            if (V.Step == 1)
                DrawSideLine(Form, Box, V, Shown);
            else
                Shown = 0;
            return crNothing;
        case ceEnd: CommandPanel(Form).HidePanel(); return crNothing;
        case 10:  // take back
            // Taking back is treated as a pick of nothing: DetailPicked removes the old mark and
            // hides the page.
            PickIdx(V) = 0;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceCandidatePicked:
            PickIdx(V) = PopupIdx(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: DetailPicked(Form, Box, V); return crNothing;
        default: return crNothing;
    }
}

// The texts are the keys of the handlers in the table. They are written out by hand, so renaming a
// function does not change its key.
void InstallMemberChangeCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_HorizontalMemberDetail", Cmd_HorizontalMemberDetail);
    Table.Install("Cmd_BeamDetailB", Cmd_BeamDetailB);
    Table.Install("Cmd_SillSleeperConvert", Cmd_SillSleeperConvert);
    Table.Install("Cmd_DummyChange", Cmd_DummyChange);
    Table.Install("Cmd_BeamDandC", Cmd_BeamDandC);
    Table.Install("Cmd_GridStretch", Cmd_GridStretch);
    Table.Install("Cmd_BeamEdgeSwap", Cmd_BeamEdgeSwap);
    Table.Install("Cmd_BeamLevelChange", Cmd_BeamLevelChange);
    Table.Install("Cmd_GroupNameInput", Cmd_GroupNameInput);
    Table.Install("Cmd_MemberCombine", Cmd_MemberCombine);
    Table.Install("Cmd_MemberEdge1", Cmd_MemberEdge1);
}
