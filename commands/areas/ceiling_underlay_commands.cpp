/*
 * Lays ceiling underlay framing inside an outline drawn by the user, and adds, moves, offsets,
 * stretches or cuts single members. Cmd_CeilingUnderlayInput gathers outline, base point and a
 * page of sizes into a TPlaneFramingInput for GeneratePlaneFraming. Cmd_CeilingUnderlayEdit hands
 * single-member input to RunInput and cutting to RunCut, and runs the other edits through
 * CompletePick and ConfirmEdit. Progress lives in the TInpVar slots between events, and one slot
 * serves different ends in different operations. Guide pictures are removed by drawing them again,
 * so the slots and the member record must still hold the old values at that moment.
 */
#include "commands/areas/ceiling_underlay_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/text/numeric_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "model/access/member_type_codes.h"

namespace {

// The layout stage beside the polygon input's own counters: 0 outline,
// 1 base point.
uint8_t& Stage(TInpVar& V) { return V.Flag7; }
TPoint2D& BasePoint(TInpVar& V) { return V.Pt4; }

// Copies indices 0 to PolygonCount inclusive, so a count of 4 gives five points. The clamp keeps
// the last index at cPointArraySize - 1 at most and a negative count at 0.
std::vector<TPoint2D> Ring(TStepFields& S) {
    const int32_t n = std::clamp(S.PolygonCount, 0, TInpVar::cPointArraySize - 1);
    return std::vector<TPoint2D>(S.Vertices2.begin(), S.Vertices2.begin() + n + 1);
}

// A member whose page gave it no width or height, where the master offers
// no size at its position: said, so that no member of no section is laid.
bool RefusedForNoSize(const std::string& Name, double W, double H) {
    // Both sizes must be above zero; one alone is refused as well.
    if (W > 0 && H > 0) return false;
    MessageDlg(Name + "を配置できません。\n幅（W " + Inner100ToStr(W) + "）と高さ（H " + Inner100ToStr(H) +
                   "）が決まっていません。\n入力画面で幅と高さを選んでください"
                   "（マスタにこの部材のサイズがないときは入力してください）。",
               mtInformation, {mbOK});
    return true;
}

// Draws one grid line in each direction through P. Calling it again with the same point takes them
// away, so each call that shows the guides needs its partner.
void DrawBaseGuides(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& P) {
    auto guide = CommandGuide(Form, Box);
    TSegment2D s{};
    GridLineX(s, P.X);
    guide->Line(s.P1, s.P2);
    GridLineY(s, P.Y);
    guide->Line(s.P1, s.P2);
}

}  // namespace

// Returns the table index, which starts at 1, of the first room in table order that overlaps the
// ring, not the one that overlaps most. 0 means none.
int32_t FindRoomOverlapping(const BuildingModel& Building, uint8_t Storey, const std::vector<TPoint2D>& Ring) {
    const auto& rooms = Building.Rooms;
    for (int32_t i = 1; i <= rooms.Count(); ++i) {
        const TRoomRec r = rooms[i];
        if (r.Floor != Storey || r.PointCount < 3) continue;
        std::vector<TPoint2D> pts;
        // At most 39 corners are read. The first is then repeated to close the ring, so a room of
        // 4 corners is tested with 5 points.
        for (int32_t k = 0; k < r.PointCount && k < 39; ++k) pts.push_back(r.Outline[k]);
        pts.push_back(pts.front());
        if (Poly_Overlap(pts.data(), static_cast<int32_t>(pts.size()), Ring.data(),
                         static_cast<int32_t>(Ring.size())) != 0)
            return i;
    }
    return 0;
}

TPlaneFramingInput PlaneFramingInputOf(TOpeType Op, uint8_t Storey, const std::vector<TPoint2D>& Ring,
                                       const TPoint2D& Base, const TClplSitajiValues& V, double Module) {
    TPlaneFramingInput in;
    // Inp1 lays joists only, Inp2 hangers only, and the plain operation both.
    in.Joists = Op != cOpClplSitaji_Inp2;
    in.Hangers = Op != cOpClplSitaji_Inp1;
    in.Storey = Storey;
    in.Polygon = Ring;
    in.Dir = V.Direction;
    // A slope of 0 over 0 is taken as level, and the oblique fields keep their defaults.
    if (V.Sloped && (V.Numerator != 0 || V.Denominator != 0)) {
        in.Oblique = 1;
        // The denominator goes to D1 and the numerator to D2: a slope of 3 over 10 gives D1 = 1000
        // and D2 = 300.
        in.D1 = V.Denominator * 100;
        in.D2 = V.Numerator * 100;
        in.DirB = V.SlopeDirection;
    }
    auto section = [](const TMemberSizeRec& M) {
        return TFramingSection{M.Material, M.WidthCode, M.HeightCode, M.Width, M.Height};
    };
    in.EdgeJoist = section(V.EdgeJoist);
    in.Joist = section(V.Joist);
    in.Bearer = section(V.JoistBearer);
    in.Hanger = section(V.Hanger);
    in.SupportBeam = section(V.SupportBeam);
    in.HangerBearer = section(V.HangerBearer);
    in.JoistPitch = V.JoistPitch, in.BearerPitch = V.BearerPitch;
    in.HangerPitch = V.HangerPitch, in.HangerBearerPitch = V.HangerBearerPitch;
    in.Height = V.Height;
    in.BasePoint = Base;
    in.Inset = V.EndClearance;
    // The hanger-only layout takes the ceiling-or-soffit switch the other way.
    in.Byte1 = Op == cOpClplSitaji_Inp2 ? static_cast<Byte>(V.UnderlayKind == 0 ? 1 : 0) : V.UnderlayKind;
    in.Module = Module;
    return in;
}

uint8_t Cmd_CeilingUnderlayInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                 uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (Op != cOpClplSitaji_Inp && Op != cOpClplSitaji_Inp1 && Op != cOpClplSitaji_Inp2) return crNothing;
    TStepFields S(V);
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = SnapBySwitches(Form.Building(), pt.Raw, pt.Snapped);
    // Set on the start event, before that same event goes on into the polygon input below.
    if (Event == ceStart) S.VertexMax = 40;
    if (Stage(V) == 0) {
        auto guide = CommandGuide(Form, Box);
        const uint8_t r = PolygonVertexInput(*guide, Event, pt.Code, true, Shown, V, p);
        // Only a result of 1 ends the outline. The point of that event then serves as the first
        // base point, so the guides have a place at once.
        if (r != 1) return crNothing;
        BasePoint(V) = p;
        Stage(V) = 1;
        DrawBaseGuides(Form, Box, p);
        return crNothing;
    }
    // These events draw the guides once, without removing a former picture as a pointer move does.
    if (Event == ceRestart || Event == ceRepainted) {
        DrawBaseGuides(Form, Box, BasePoint(V));
        return crNothing;
    }
    switch (pt.Code) {
        case 0:
            // The guides are left alone while the pointer stays at the same point. Otherwise the
            // old pair is drawn over before BasePoint changes.
            if (!Pt_Near(p, BasePoint(V))) {
                DrawBaseGuides(Form, Box, BasePoint(V));
                BasePoint(V) = p;
                DrawBaseGuides(Form, Box, p);
            }
            return crNothing;
        case 1:
        case 9: {
            const std::vector<TPoint2D> ring = Ring(S);
            const int32_t room = FindRoomOverlapping(Form.Building(), Floor, ring);
            TClplSitajiValues page;
            page.WithJoists = Op != cOpClplSitaji_Inp2;
            page.WithHangers = Op != cOpClplSitaji_Inp1;
            // The page opens with the ceiling height of the overlapping room, else with the
            // storey's own for storeys 1 to 5, else with 0.
            page.Height = room > 0 ? RoomCeilingHeight(Form.Building().Rooms[room])
                                   : (Floor >= 1 && Floor <= 5 ? Form.Building().Info.CL[Floor] : 0);
            const char* title = Op == cOpClplSitaji_Inp    ? "天井下地割付"
                                : Op == cOpClplSitaji_Inp1 ? "天井下地野縁割付"
                                                           : "天井下地吊木割付";
            // Cancelling leaves the stage and the guides as they are, so another base point can be
            // clicked for the same outline.
            if (!CommandPanel(Form).ReadClplSitaji(PanelCallAtCursor(Form, title, false), page)) return crNothing;
            // Members this operation does not lay are null here, so their missing sizes do not
            // stop the layout.
            const std::pair<const char*, const TMemberSizeRec*> laid[] = {
                {"周囲野縁", page.WithJoists ? &page.EdgeJoist : nullptr},
                {"野縁", page.WithJoists ? &page.Joist : nullptr},
                {"野縁受材", page.WithJoists ? &page.JoistBearer : nullptr},
                {"吊木", page.WithHangers ? &page.Hanger : nullptr},
                {"吊木受材", page.WithHangers ? &page.HangerBearer : nullptr},
                {"吊木受支持梁", page.WithHangers ? &page.SupportBeam : nullptr}};
            for (const auto& [name, m] : laid)
                if (m && RefusedForNoSize(name, m->Width, m->Height)) {
                    // The refusal gives up outline and base point together, so the guides are
                    // removed while BasePoint is still known.
                    DrawBaseGuides(Form, Box, BasePoint(V));
                    Stage(V) = 0;
                    return crStepReset;
                }
            const TPlaneFramingInput in = PlaneFramingInputOf(Op, Floor, ring, BasePoint(V), page, Form.GridModule());
            // When nothing could be generated, the stage stays at the base point and the user can
            // try another place or other values.
            if (!GeneratePlaneFraming(Form.Building(), in)) return crNothing;
            Stage(V) = 0;
            return crModelChanged;
        }
        case 3: {
            // The guides must go before the outline is opened again, because Stage 0 no longer
            // draws or removes them.
            DrawBaseGuides(Form, Box, BasePoint(V));
            Shown = 0;
            Stage(V) = 0;
            // The outline opens again without its last point.
            auto guide = CommandGuide(Form, Box);
            PolygonVertexInput(*guide, 10, 128, true, Shown, V, p);
            return crNothing;
        }
        default: return crNothing;
    }
}

// Gives the name shown in titles and messages, and returns the number the input pages take as
// Usage. An unlisted kind gives an empty name and -1.
int32_t CeilingMemberKindName(Byte Kind, std::string& Name) {
    switch (Kind) {
        case kFrameNobuchi: Name = "野縁"; return 48;
        case kFrameNobuchiUke: Name = "野縁受材"; return 49;
        case kFrameTsurigi: Name = "吊木"; return 50;
        case kFrameTsurigiUke: Name = "吊木受材"; return 51;
        case kFrameTsurigiUkeShiji: Name = "吊木受支持梁"; return 60;
        default: Name.clear(); return -1;
    }
}

int32_t CeilingMoveDirection(bool Point, const TPoint2D& A, const TPoint2D& B, double Rotation, const TPoint2D& P) {
    if (Point) {
        // Works in tenths of a degree, measured from the member's own rotation. The remainder may
        // be negative, which the loop after it lifts into 0 to 3600.
        double a = static_cast<double>(ReduceTurns(Pt_Angle(A.X, A.Y, P.X, P.Y) * 1800 / cPi - Rotation, 3600));
        while (a < 0) a += 3600;
        // Adding 450 centres each quarter on its axis. An angle of 800 gives 1250 / 900 = 1; 3200
        // gives 3650 / 900 = 4, which the remainder brings back to 0.
        return static_cast<int32_t>(std::trunc((a + 450) / 900)) % 4;
    }
    // For a member with length the result is a side, -1 or 1, and a pointer exactly on the line
    // counts as 1.
    return Pt_Side(A.X, A.Y, B.X, B.Y, P.X, P.Y) < 0 ? -1 : 1;
}

namespace {

// Added to a perimeter's ID to form the WallID of the members in that area: ID 12 becomes
// 45000012. ConfirmInputMember adds it and ConfirmEdit takes it off again.
constexpr Integer kAreaOwnerBase = 45000000;

// Searches by ID and returns a table index starting at 1, or -1; callers test for less than 1.
int32_t FindPlaneById(BuildingModel& Building, Integer Id) {
    const auto& planes = Building.Perimeters;
    for (int32_t i = 1; i <= planes.Count(); ++i)
        if (planes[i].ID == Id) return i;
    return -1;
}

TKindSet32 EditKinds(TOpeType Op) {
    TKindSet32 k;
    for (int i : {15, 16, 18, 20}) k.set(static_cast<size_t>(i));
    // Kind 17 is what InputKind gives for the Trg operation, which is placed by a single point, so
    // there is no plan length to stretch.
    if (Op != cOpClplSitaji_Edge) k.set(17);
    return k;
}

int32_t& Member(TInpVar& V) { return V.Pick1; }
int32_t& Direction(TInpVar& V) { return V.Pick2; }
uint8_t& Nearer1(TInpVar& V) { return V.Flag5; }  // the picked end is the member's first
TPoint2D& FixedEnd(TInpVar& V) { return V.Pt1; }
// For a stretch this is the moving end. For a move or offset CompletePick puts the foot of the
// pointer here instead, as the start of the arrow.
TPoint2D& NewEnd(TInpVar& V) { return V.Pt2; }

bool ValidMember(BuildingModel& Building, int32_t I) { return I >= 1 && I <= Building.Hagara.Count(); }

// The record is copied, changed and stored back whole. An index outside the table is ignored, so
// callers may pass one that no longer exists.
void SetMemberSelected(BuildingModel& Building, int32_t I, bool On) {
    if (!ValidMember(Building, I)) return;
    THagaraRec h = Building.Hagara[I];
    h.Flags = On ? (h.Flags | kFlagMarked) : (h.Flags & ~kFlagMarked);
    Building.Hagara[I] = h;
}

// Used for the length of the arrows; 91000 stands in when the building has no positive module.
double ModuleLength(BuildingModel& Building) { return Building.Info.Module > 0 ? Building.Info.Module : 91000; }

// The direction a move goes, in radians.
double MoveAngle(const THagaraRec& H, int32_t Code) {
    const TPoint2D a = H.P1, b = H.P2;
    // Code is a number of quarter turns here: with Angle 0, code 1 gives 900 tenths of a degree, a
    // right angle. For the other kinds it is -1 or 1, a quarter turn to either side of the
    // member's line.
    if (H.FrameKind == kFrameTsurigi) return (H.Angle + Code * 900) * cPi / 1800;
    return Pt_Angle(a.X, a.Y, b.X, b.Y) + Code * cPi / 2;
}

// The XOR picture: the move's arrow, or the stretched member's centre line.
uint8_t DrawEditPicture(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) {
    // The result goes into the caller's Shown, so 0 has to mean that nothing was drawn and nothing
    // needs removing.
    if (V.Step != 1 || !ValidMember(Form.Building(), Member(V))) return 0;
    auto guide = CommandGuide(Form, Box);
    const THagaraRec h = Form.Building().Hagara[Member(V)];
    if (Op != cOpClplSitaji_Edge) {
        // The single-point kind starts its arrow at its own position, the others at the foot of
        // the pointer kept in NewEnd.
        const TPoint2D from = h.FrameKind == kFrameTsurigi ? TPoint2D(h.P1) : TPoint2D(NewEnd(V));
        const double a = MoveAngle(h, Direction(V)), r = ModuleLength(Form.Building()) / 2;
        guide->Line(from, {from.X + r * std::cos(a), from.Y + r * std::sin(a)});
    } else {
        guide->Line(FixedEnd(V), NewEnd(V));
        guide->Cross(NewEnd(V));
    }
    return 255;
}

TPoint2D FootOn(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    TPoint2D foot{};
    Pt_LineFootDist(A, B, P, foot);
    return foot;
}

uint8_t CompletePick(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown,
                     const TPoint2D& Pointer) {
    if (!ValidMember(Form.Building(), Member(V))) return crNothing;
    SetMemberSelected(Form.Building(), Member(V), true);
    const THagaraRec h = Form.Building().Hagara[Member(V)];
    const TPoint2D a = h.P1, b = h.P2;
    // The end nearer the pointer becomes the moving one; at equal distance it is the second end.
    const bool nearFirst = std::hypot(Pointer.X - a.X, Pointer.Y - a.Y) < std::hypot(Pointer.X - b.X, Pointer.Y - b.Y);
    Nearer1(V) = nearFirst ? 1 : 0;
    FixedEnd(V) = nearFirst ? b : a;
    NewEnd(V) = nearFirst ? a : b;
    if (Op != cOpClplSitaji_Edge) {
        if (h.FrameKind != kFrameTsurigi) NewEnd(V) = FootOn(a, b, Pointer);
        // Set before the picture is drawn, since the arrow takes its angle from this value.
        Direction(V) = CeilingMoveDirection(h.FrameKind == kFrameTsurigi, a, b, h.Angle, Pointer);
    }
    // DrawEditPicture draws at step 1 only, so the step comes first.
    V.Step = 1;
    Shown = DrawEditPicture(Form, Box, Op, V);
    return crRedraw;
}

uint8_t ConfirmEdit(TEditorServices& Form, TOpeType Op, TInpVar& V, uint8_t& Shown, TQPaintBox* Box) {
    if (!ValidMember(Form.Building(), Member(V))) return crNothing;
    THagaraRec h = Form.Building().Hagara[Member(V)];
    std::string name;
    const int32_t number = CeilingMemberKindName(h.FrameKind, name);
    if (Op == cOpClplSitaji_Ofs) {
        TPage99Values rows;
        // An unlisted kind gives -1, which would become 255 in the unsigned Usage; it is raised to
        // 0.
        rows.Usage = static_cast<uint8_t>(std::max(0, number));
        rows.Rows = {{"移動量", 0, 0, ""}};
        // Cancelling returns before the picture is removed, so pick, direction and arrow stay
        // ready for another click.
        if (!CommandPanel(Form).ReadSubValuesB(PanelCallAtCursor(Form, name + "[オフセット入力]"), rows)) return crNothing;
        if (Shown) DrawEditPicture(Form, Box, Op, V);
        Shown = 0;
        // The row's value is multiplied by 100 to reach model units: 50 moves the copy by 5000.
        const double d = (rows.Rows.empty() ? 0 : rows.Rows[0].Value) * 100;
        const double a = MoveAngle(h, Direction(V));
        const TPoint2D p1 = h.P1, p2 = h.P2;
        const TPoint2D q1{p1.X + d * std::cos(a), p1.Y + d * std::sin(a)}, q2{p2.X + d * std::cos(a), p2.Y + d * std::sin(a)};
        // The copy belongs to the member's area; without it nothing is made.
        if (FindPlaneById(Form.Building(), h.WallID - kAreaOwnerBase) < 1) return crNothing;
        const Byte level = h.FloorLo;
        TFramingMember m;
        // The copy takes kind, section, heights, angle and owner from the picked member; only its
        // two plan points are new.
        m.Kind = h.FrameKind;
        m.SubKind = h.SubKind;
        m.Storey = level;
        m.Host = h.WallID;
        m.Angle = h.Angle;
        m.Section = {h.MatCode1, h.MatCode2, h.MatCode3, h.Width, h.Depth};
        m.Bottom = h.Z1;
        m.Top = h.Z2;
        HagaraFromLines(Form.Building(), m, q1, q2);
        // The original keeps its place and loses only its mark.
        SetMemberSelected(Form.Building(), Member(V), false);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    TMoveAmountValues page;
    page.Kind = Op == cOpClplSitaji_Edge ? 100 : 0;
    const std::string title = name + (Op == cOpClplSitaji_Mov ? "[移動]" : "[端部伸縮]");
    if (!CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, title), page)) return crNothing;
    // Removed before the member is stored again, because the picture is drawn from the record in
    // the table.
    if (Shown) DrawEditPicture(Form, Box, Op, V);
    Shown = 0;
    // Amount is used as it comes, without the factor of 100 the value rows get.
    const double d = page.Amount;
    if (Op == cOpClplSitaji_Mov) {
        const double a = MoveAngle(h, Direction(V));
        const double dx = d * std::cos(a), dy = d * std::sin(a);
        const TPoint2D p1 = h.P1, p2 = h.P2;
        // Both ends move by the same vector, so Length stays right without being worked out again.
        h.P1 = TPoint2D{p1.X + dx, p1.Y + dy};
        h.P2 = TPoint2D{p2.X + dx, p2.Y + dy};
    } else {
        const TPoint2D f = FixedEnd(V), e = NewEnd(V);
        const double len = std::hypot(e.X - f.X, e.Y - f.Y);
        TPoint2D end = e;
        // The amount is added to wherever the pointer has already dragged the end, along the line
        // away from the fixed end. Fixed end (0, 0), end (3000, 4000) and d = 500 give a length of
        // 5000 and a new end (3300, 4400). A negative amount shortens; zero length leaves the end
        // alone.
        if (len > 0) end = {e.X + d * (e.X - f.X) / len, e.Y + d * (e.Y - f.Y) / len};
        // Only the end picked at the start is written, so the member keeps its direction from P1
        // to P2.
        if (Nearer1(V)) h.P1 = end;
        else h.P2 = end;
        const TPoint2D p1 = h.P1, p2 = h.P2;
        // One end has moved, so the stored length must follow it.
        h.Length = std::hypot(p2.X - p1.X, p2.Y - p1.Y);
    }
    h.Flags &= ~kFlagMarked;
    // Up to here only a copy was changed; this line puts the move or stretch into the model.
    Form.Building().Hagara[Member(V)] = h;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}


bool IsInputOp(TOpeType Op) {
    return Op == cOpClplSitaji_Inp_Nbc || Op == cOpClplSitaji_Inp_NbcUk || Op == cOpClplSitaji_Inp_Trg ||
           Op == cOpClplSitaji_Inp_TrgUk;
}

// The ceiling underlay area of the storey under P among the op's kinds. The
// areas are not drawn on the plan, so a test of the shown flag would never
// find one.
int32_t AreaAt(BuildingModel& Building, TOpeType Op, uint8_t Storey, const TPoint2D& P) {
    const bool joists = Op == cOpClplSitaji_Inp_Nbc || Op == cOpClplSitaji_Inp_NbcUk;
    TSmallSet kinds;
    // Kind 9 is accepted for all four operations, and 10 or 11 is added by the pair the operation
    // belongs to.
    kinds.set(9);
    kinds.set(joists ? 10 : 11);
    return FindPlaneAt(Building, P, Storey, kinds, 0, 0);
}

// Does for an area what SetMemberSelected does for a member, again by copying the record and
// storing it back.
void SetAreaSelected(BuildingModel& Building, int32_t I, bool On) {
    auto& planes = Building.Perimeters;
    if (I < 1 || I > planes.Count()) return;
    TPerimeterRec r = planes[I];
    r.Flags = On ? (r.Flags | kFlagMarked) : (r.Flags & ~kFlagMarked);
    planes[I] = r;
}

Byte InputKind(TOpeType Op) {
    switch (Op) {
        case cOpClplSitaji_Inp_Nbc: return 15;
        case cOpClplSitaji_Inp_NbcUk: return 16;
        case cOpClplSitaji_Inp_Trg: return 17;
        // Reached by TrgUk, the one operation left of the four that IsInputOp lets through.
        default: return 18;
    }
}

// Heights above the storey's level: its ceiling, and the beam top of the
// storey above.
double CeilingHeightOf(BuildingModel& Building, uint8_t Storey) {
    // CL is read for storeys 1 to 5 only; any other storey gives 0.
    return Storey >= 1 && Storey <= 5 ? Building.Info.CL[Storey] : 0;
}
double UpperBeamTopOf(BuildingModel& Building, uint8_t Storey) {
    return Building.LevelHeight(Storey + 1) - Building.LevelHeight(Storey);
}

uint8_t DrawInputPicture(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (V.Step < 1) return 0;
    auto guide = CommandGuide(Form, Box);
    guide->Cross(V.Pt1);
    // Step 1 shows one cross that follows the pointer, step 2 both points and the line between
    // them.
    if (V.Step == 2) {
        guide->Cross(V.Pt2);
        guide->Line(V.Pt1, V.Pt2);
    }
    return 255;
}

uint8_t ConfirmInputMember(TEditorServices& Form, TOpeType Op, uint8_t Floor, TInpVar& V) {
    auto& planes = Form.Building().Perimeters;
    // The area was picked in an earlier event, so its index is tested again before the record is
    // used.
    if (V.Pick1 < 1 || V.Pick1 > planes.Count()) return crNothing;
    const Byte kind = InputKind(Op);
    std::string name;
    TPage99Values page;
    page.Usage = static_cast<uint8_t>(CeilingMemberKindName(kind, name));
    if (kind == kFrameTsurigi) {
        // Heights are divided by 100 for the page and multiplied by 100 when read back. This kind
        // asks for both a lower and an upper height.
        page.Rows = {{"下端", 0, CeilingHeightOf(Form.Building(), Floor) / 100, ""},
                     {"上端", 0, UpperBeamTopOf(Form.Building(), Floor) / 100, ""}};
    } else {
        // The bearer of the hangers starts from the beam top of the storey above, the remaining
        // kinds from the ceiling height.
        const double h = kind == kFrameTsurigiUke ? UpperBeamTopOf(Form.Building(), Floor) : CeilingHeightOf(Form.Building(), Floor);
        page.Rows = {{"高さ", 0, h / 100, ""}};
    }
    const char* title = kind == kFrameNobuchi ? "野縁入力" : kind == kFrameNobuchiUke ? "野縁受け入力" : "吊木受け入力";
    if (!CommandPanel(Form).ReadSubValuesB(PanelCallAtCursor(Form, title), page)) return crNothing;
    if (RefusedForNoSize(name, page.W, page.H)) {
        // The area was marked when it was picked, so the refusal must take the mark off before the
        // steps start over.
        SetAreaSelected(Form.Building(), V.Pick1, false);
        return crStepReset;
    }
    TFramingMember m;
    m.Kind = kind;
    m.Storey = Floor;
    m.Host = kAreaOwnerBase + planes[V.Pick1].ID;
    m.Section = {page.Material, page.WidthCode, page.HeightCode, page.W, page.H};
    if (kind == kFrameTsurigi) {
        // The rows are counted before they are read, so a page that returns fewer of them gives 0.
        m.Bottom = (page.Rows.size() > 0 ? page.Rows[0].Value : 0) * 100;
        m.Top = (page.Rows.size() > 1 ? page.Rows[1].Value : 0) * 100;
        // The same point twice: this member stands upright, and its extent lies in Bottom and Top.
        HagaraFromLines(Form.Building(), m, V.Pt1, V.Pt1);
    } else {
        m.Bottom = (page.Rows.empty() ? 0 : page.Rows[0].Value) * 100;
        // The one height asked for is the underside. A row of 2400 gives 240000, and a section
        // height of 4000 puts the top at 244000.
        m.Top = m.Bottom + page.H;
        HagaraFromLines(Form.Building(), m, V.Pt1, V.Pt2);
    }
    SetAreaSelected(Form.Building(), V.Pick1, false);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// The first click only stores the area in Pick1 and posts ceIndexPicked. That event marks the area
// and moves on to step 1, where Pt1 follows the pointer; step 2 does the same with Pt2.
uint8_t RunInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TOpeType Op, uint8_t Floor, TInpVar& V,
                 uint8_t& Shown) {
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = SnapBySwitches(Form.Building(), pt.Raw, pt.Snapped);
    if (Event == ceIndexPicked) {
        if (V.Pick1 < 1 || V.Pick1 > Form.Building().Perimeters.Count()) return crNothing;
        SetAreaSelected(Form.Building(), V.Pick1, true);
        V.Pt1 = p;
        V.Step = 1;
        Shown = DrawInputPicture(Form, Box, V);
        return crRedraw;
    }
    if (Event == ceRestart) {
        Shown = DrawInputPicture(Form, Box, V);
        return crNothing;
    }
    auto redraw = [&](TPoint2D& Follow) {
        // Nothing is redrawn while the point stays put, but a picture that is not on the screen is
        // drawn in any case.
        if (Shown && Pt_Near(Follow, p)) return;
        if (Shown) DrawInputPicture(Form, Box, V);
        Follow = p;
        Shown = DrawInputPicture(Form, Box, V);
    };
    switch (pt.Code) {
        case 0:
            if (V.Step == 1) redraw(V.Pt1);
            else if (V.Step == 2) redraw(V.Pt2);
            return crNothing;
        case 1:
        case 9:
            if (V.Step == 0) {
                // The area is looked up under the raw pointer, so a snap to a point nearby cannot
                // pull the pick into another area.
                const int32_t a = AreaAt(Form.Building(), Op, Floor, pt.Raw);
                if (a < 1) return crNothing;
                V.Pick1 = a;
                Form.PostCommandEvent(ceIndexPicked);
                return crNothing;
            }
            // Trg needs one point only and goes straight on to the page; the others take a second
            // point first.
            if (V.Step == 1 && Op != cOpClplSitaji_Inp_Trg) {
                if (Shown) DrawInputPicture(Form, Box, V);
                // The second point starts at the click, so step 2 has a defined line to draw
                // before the pointer moves.
                V.Pt2 = p;
                V.Step = 2;
                Shown = DrawInputPicture(Form, Box, V);
                return crNothing;
            }
            return ConfirmInputMember(Form, Op, Floor, V);
        case 3:
            if (V.Step == 0) return crNothing;
            if (Shown) DrawInputPicture(Form, Box, V);
            Shown = 0;
            // Stepping back from the first point gives up the area and its mark; from the second
            // point the area stays and only that point is taken back.
            if (V.Step == 1) {
                SetAreaSelected(Form.Building(), V.Pick1, false);
                V.Step = 0;
                return crRedraw;
            }
            V.Step = 1;
            Shown = DrawInputPicture(Form, Box, V);
            return crNothing;
        default: return crNothing;
    }
}

// The point on the member's line nearest P, kept between its ends.
TPoint2D ClampedFoot(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double len2 = (B.X - A.X) * (B.X - A.X) + (B.Y - A.Y) * (B.Y - A.Y);
    // A member of no length has no direction to project on, and the division below would fail.
    if (len2 <= 0) return A;
    // t is the share of the way from A to B. For A (0, 0), B (100, 0) and P (130, 20) it would be
    // 1.3 and is held at 1, which gives B.
    const double t = std::clamp(((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / len2, 0.0, 1.0);
    return {A.X + t * (B.X - A.X), A.Y + t * (B.Y - A.Y)};
}

// -1 ahead along the member from the cut point, +1 behind.
int32_t CutDirection(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Cut, const TPoint2D& P) {
    // The sign of the dot product decides. A pointer exactly square to the cut point gives 0 and
    // counts as behind.
    return (P.X - Cut.X) * (B.X - A.X) + (P.Y - Cut.Y) * (B.Y - A.Y) > 0 ? -1 : 1;
}

uint8_t DrawCutPicture(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (V.Step < 1 || !ValidMember(Form.Building(), V.Pick1)) return 0;
    auto guide = CommandGuide(Form, Box);
    guide->Cross(V.Pt3);
    if (V.Step == 2) {
        const THagaraRec h = Form.Building().Hagara[V.Pick1];
        const TPoint2D a = h.P1, b = h.P2;
        const double len = std::hypot(b.X - a.X, b.Y - a.Y), r = ModuleLength(Form.Building()) / 2;
        if (len > 0) {
            // Pick2 below 0 points from P1 towards P2. The factor scales the member's own vector,
            // so the line is half a module long whatever the member's length.
            const double k = V.Pick2 < 0 ? r / len : -r / len;
            guide->Line(V.Pt3, {V.Pt3.X + k * (b.X - a.X), V.Pt3.Y + k * (b.Y - a.Y)});
        }
    }
    return 255;
}

uint8_t RunCut(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TInpVar& V, uint8_t& Shown) {
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = SnapBySwitches(Form.Building(), pt.Raw, pt.Snapped);
    // A choice from the candidate list arrives in PickTag. Copied to Pick1, it goes on exactly
    // like a direct pick.
    if (Event == ceCandidatePicked) V.Pick1 = V.PickTag;
    if (Event == ceCandidatePicked || Event == ceIndexPicked) {
        if (!ValidMember(Form.Building(), V.Pick1)) return crNothing;
        SetMemberSelected(Form.Building(), V.Pick1, true);
        const THagaraRec h = Form.Building().Hagara[V.Pick1];
        // Kept between the ends, so the cut can never start beyond the member.
        V.Pt3 = ClampedFoot(h.P1, h.P2, p);
        V.Step = 1;
        Shown = DrawCutPicture(Form, Box, V);
        return crRedraw;
    }
    if (Event == ceRestart) {
        Shown = DrawCutPicture(Form, Box, V);
        return crNothing;
    }
    if (V.Step == 0) {
        if (pt.Code != 1) return crNothing;
        TStringList list;
        const Integer found =
            FindNearest_Hagara(Form.Building(), pt.Raw, EditKinds(cOpClplSitaji_Cut), 0, Form.PickDistance(), &list);
        return PostPickOrOfferCandidates(Form, found, list, V.Pick1);
    }
    // Tested at each event, as the index was stored by an earlier one.
    if (!ValidMember(Form.Building(), V.Pick1)) return crNothing;
    THagaraRec h = Form.Building().Hagara[V.Pick1];
    const TPoint2D a = h.P1, b = h.P2;
    // Change runs between removing and drawing, so the old picture is drawn over with the values
    // it was made from.
    auto redraw = [&](auto Change) {
        if (Shown) DrawCutPicture(Form, Box, V);
        Change();
        Shown = DrawCutPicture(Form, Box, V);
    };
    switch (pt.Code) {
        case 0:
            if (V.Step == 1) {
                const TPoint2D c = ClampedFoot(a, b, p);
                if (!Pt_Near(c, V.Pt3)) redraw([&] { V.Pt3 = c; });
            } else {
                const int32_t d = CutDirection(a, b, V.Pt3, pt.Raw);
                if (d != V.Pick2) redraw([&] { V.Pick2 = d; });
            }
            return crNothing;
        case 1:
        case 9: {
            if (V.Step == 1) {
                // The first click fixes the cut point and takes a direction at once; after that
                // the pointer only chooses the side.
                redraw([&] {
                    V.Pick2 = CutDirection(a, b, V.Pt3, pt.Raw);
                    V.Step = 2;
                });
                return crNothing;
            }
            std::string name;
            CeilingMemberKindName(h.FrameKind, name);
            TPage99Values rows;
            rows.Rows = {{"移動量", 0, 0, ""}, {"カット幅", 0, 0, ""}};
            if (!CommandPanel(Form).ReadSubValuesC(PanelCallAtCursor(Form, name + "[部分カット]"), rows)) return crNothing;
            // Removed before the shortened member is stored, because the direction line is drawn
            // from the record in the table.
            if (Shown) DrawCutPicture(Form, Box, V);
            Shown = 0;
            const double len = std::hypot(b.X - a.X, b.Y - a.Y);
            if (len <= 0) return crNothing;
            const double k = V.Pick2 < 0 ? 1 : -1;
            const double ux = k * (b.X - a.X) / len, uy = k * (b.Y - a.Y) / len;
            // The first row shifts the start of the gap from the cut point and the second is its
            // width. On a member from 0 to 400000 cut at 100000 and going ahead, 500 and 1000 give
            // a gap from 150000 to 250000.
            const double move = rows.Rows.at(0).Value * 100, width = rows.Rows.at(1).Value * 100;
            TPoint2D s{V.Pt3.X + ux * move, V.Pt3.Y + uy * move};
            TPoint2D e{s.X + ux * width, s.Y + uy * width};
            // The start comes first along the member.
            if ((e.X - s.X) * (b.X - a.X) + (e.Y - s.Y) * (b.Y - a.Y) < 0) std::swap(s, e);
            // Copied while h still has its old second end. The original keeps the part from P1 to
            // the gap, and this copy becomes the part from the gap to P2.
            THagaraRec rest = h;
            rest.P1 = e;
            rest.P2 = b;
            h.P2 = s;
            h.Length = std::hypot(s.X - a.X, s.Y - a.Y);
            h.Flags &= ~kFlagMarked;
            Form.Building().Hagara[V.Pick1] = h;
            // Four bits of the original's flags are handed to AddHagara one by one as separate
            // switches.
            const Cardinal f = rest.Flags;
            AddHagara(Form.Building(), rest, (f & 2048u) != 0, (f & 4096u) != 0, (f & 8192u) != 0, (f & 16384u) != 0);
            Form.SetContinuousEnabled(true);
            return crModelChanged;
        }
        case 3:
            if (V.Step == 1) {
                if (Shown) DrawCutPicture(Form, Box, V);
                Shown = 0;
                SetMemberSelected(Form.Building(), V.Pick1, false);
                V.Step = 0;
                return crRedraw;
            }
            // From step 2 only the direction is taken back; the member and its cut point remain.
            redraw([&] { V.Step = 1; });
            return crNothing;
        default: return crNothing;
    }
}

}  // namespace

uint8_t Cmd_CeilingUnderlayEdit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (IsInputOp(Op)) return RunInput(Form, Box, Event, Op, Floor, V, Shown);
    if (Op == cOpClplSitaji_Cut) return RunCut(Form, Box, Event, V, Shown);
    if (Op != cOpClplSitaji_Mov && Op != cOpClplSitaji_Edge && Op != cOpClplSitaji_Ofs) return crNothing;
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (Event == ceCandidatePicked) {
        Member(V) = V.PickTag;
        return CompletePick(Form, Box, Op, V, Shown, pt.Raw);
    }
    // The direct pick already left its index in Member, so nothing is copied first.
    if (Event == ceIndexPicked) return CompletePick(Form, Box, Op, V, Shown, pt.Raw);
    if (Event == ceRestart) {
        Shown = DrawEditPicture(Form, Box, Op, V);
        return crNothing;
    }
    // Stands after the pick and restart events, which must be handled whatever code the pointer
    // carries.
    if (pt.Code == 128) return crNothing;
    if (V.Step == 0) {
        if (pt.Code != 1) return crNothing;
        TStringList list;
        const Integer found = FindNearest_Hagara(Form.Building(), pt.Raw, EditKinds(Op), 0, Form.PickDistance(), &list);
        return PostPickOrOfferCandidates(Form, found, list, Member(V));
    }
    if (!ValidMember(Form.Building(), Member(V))) return crNothing;
    const THagaraRec h = Form.Building().Hagara[Member(V)];
    const TPoint2D a = h.P1, b = h.P2;
    switch (pt.Code) {
        case 0:
            if (Op != cOpClplSitaji_Edge) {
                const int32_t d = CeilingMoveDirection(h.FrameKind == kFrameTsurigi, a, b, h.Angle, pt.Raw);
                if (d != Direction(V)) {
                    if (Shown) DrawEditPicture(Form, Box, Op, V);
                    Direction(V) = d;
                    Shown = DrawEditPicture(Form, Box, Op, V);
                }
            } else {
                const TPoint2D p = SnapBySwitches(Form.Building(), pt.Raw, pt.Snapped);
                const TPoint2D foot = FootOn(a, b, p);
                const TPoint2D cur = NewEnd(V);
                // The end stays where it is while the raw pointer is nearer to it than to the new
                // foot, so a snap to some distant point does not pull it away.
                const bool keep = std::hypot(pt.Raw.X - cur.X, pt.Raw.Y - cur.Y) <
                                  std::hypot(pt.Raw.X - foot.X, pt.Raw.Y - foot.Y);
                if (!keep && !Pt_Near(foot, cur)) {
                    if (Shown) DrawEditPicture(Form, Box, Op, V);
                    NewEnd(V) = foot;
                    Shown = DrawEditPicture(Form, Box, Op, V);
                }
            }
            return crNothing;
        case 1:
        case 9: return ConfirmEdit(Form, Op, V, Shown, Box);
        case 3:
            // Removed before the step goes back to 0, since DrawEditPicture draws nothing at any
            // step but 1.
            if (Shown) DrawEditPicture(Form, Box, Op, V);
            Shown = 0;
            SetMemberSelected(Form.Building(), Member(V), false);
            V.Step = 0;
            return crRedraw;
        default: return crNothing;
    }
}

void InstallCeilingUnderlayCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_CeilingUnderlayInput", Cmd_CeilingUnderlayInput);
    Table.Install("Cmd_CeilingUnderlayEdit", Cmd_CeilingUnderlayEdit);
}
