// Joists over an area, the joist bundle and the direction swap of a room's
// joist area.

#include "commands/areas/joist_input.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "commands/support/command_support.h"
#include "core/settings/environment_globals.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "drawing/params/shape_input.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/generation/area_joists.h"
#include "model/outlines/member_line_helpers.h"
#include "model/picking/element_pick.h"
#include "model/picking/selection_marks.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kCrossArm = 15000;  // 150 mm
// Together with the room's ID in Attr4, this value in Attr13 marks a joist area as belonging to a
// room. Confirm writes both, and the swap's marks pass over areas with another value here.
constexpr uint8_t kOwnerRoom = 102;

// ------------------------------------------------------------ area input

class TJoistArea {
public:
    // The object lives for one event, so what has to last until the next event goes through S and
    // V.
    TJoistArea(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V)
        : F(Form), B(Box), Op(Op), Floor(Floor), V(V), S(V) {}
    uint8_t Run(uint8_t Event);

private:
    // Callers draw the cross a second time at the old point to take it away, so Pt3 may change
    // only after that call.
    void Cross(const TPoint2D& P) {
        if (TCanvas* c = F.GetCanvas(); c && B) DrawCrossMark(*c, *B, P.X, P.Y);
    }
    // The first joist line through the base point across the view.
    void DirectionLine() {
        // PickKind 0 gives a vertical line, anything else a horizontal one. The line is drawn by
        // XOR, so a second call with the same base point and PickKind removes it; change either of
        // them only once the old line is gone.
        TCanvas* c = F.GetCanvas();
        if (!c || !B) return;
        const double x0 = B->PixelToWorldX(0), x1 = B->PixelToWorldX(B->Width());
        const double y0 = B->PixelToWorldY(0), y1 = B->PixelToWorldY(B->Height());
        const TPoint2D p = S.BasePoint;
        if (S.PickKind == 0) DrawXorLine(*c, *B, TColor(0), p.X, y0, p.X, y1);
        else DrawXorLine(*c, *B, TColor(0), x0, p.Y, x1, p.Y);
    }
    // What the step shows; 255 when something was drawn.
    uint8_t Band() {
        switch (S.PointCount) {
            case 0: Cross(S.Pt3); return 255;
            case 1: DirectionLine(); return 255;
            default: return 0;
        }
    }
    uint8_t Confirm();

    TEditorServices& F;
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    TInpVar& V;
    TStepFields S;
};

// S.PointCount is the step: 0 places the base point, 1 chooses the direction, 2 collects
// rectangles or rooms. Code 0 follows the pointer, 1 accepts and 3 goes one step back.
uint8_t TJoistArea::Run(uint8_t Event) {
    const TCommandPoint pt = CommandPointOf(F, B, Event);
    const TPoint2D snapped = SnapBySwitches(F.Building(), pt.Raw, pt.Snapped);
    if (Event == ceConfirm) {
        if (Op == cOpJist_Room) return Confirm();
        // Rectangles can be confirmed in the last step only. MultiRectInput sees the confirm
        // first, and the page opens when it answers 128.
        if (S.PointCount != 2) return crNothing;
        auto guide = CommandGuide(F, B);
        return MultiRectInput(*guide, Event, 128, S.BandShown, V, snapped) == 128 ? Confirm() : uint8_t{crNothing};
    }
    if (Event == ceRestart) {
        // In the area step the direction line and the rectangles are separate drawings, so both
        // are put back here.
        if (S.PointCount == 2) {
            DirectionLine();
            if (Op == cOpJist_Rect) {
                auto guide = CommandGuide(F, B);
                MultiRectInput(*guide, Event, 128, S.BandShown, V, snapped);
            }
        } else {
            if (S.BandShown) Band();
            S.BandShown = Band();
        }
        return crNothing;
    }
    if (pt.Code == 128) return crNothing;
    switch (S.PointCount) {
        case 0:
            if (pt.Code == 0) {
                // A pointer resting on the same snapped point draws nothing. Otherwise the old
                // cross goes first, while Pt3 still holds its place.
                if (!Pt_IsNear(snapped, S.Pt3) || S.BandShown == 0) {
                    if (S.BandShown) Cross(S.Pt3);
                    S.Pt1 = S.Pt3 = snapped;
                    Cross(S.Pt3);
                    S.BandShown = 255;
                }
            } else if (pt.Code == 1) {
                // The cross gives way to the direction line, which starts out vertical until the
                // pointer asks for the other direction.
                if (S.BandShown) Cross(S.Pt3);
                S.BasePoint = snapped;
                S.PickKind = 0;
                S.PointCount = 1;
                DirectionLine();
                S.BandShown = 255;
            }
            return crNothing;
        case 1:
            if (pt.Code == 0) {
                // The angle is taken from the raw pointer, so snapping can't turn the line. It is
                // redrawn on a change alone: once with the old PickKind to erase it, once with the
                // new one to show it.
                const uint8_t dir = JoistDirectionOf(S.BasePoint, pt.Raw);
                if (dir != S.PickKind) {
                    DirectionLine();
                    S.PickKind = dir;
                    DirectionLine();
                    S.BandShown = 255;
                }
            } else if (pt.Code == 1) {
                // The coordinate that the line fixes: X while it stands vertical, otherwise Y.
                S.Dist2 = S.PickKind == 0 ? S.BasePoint.X : S.BasePoint.Y;
                S.VertexCount = 0;
                S.PickFlag = 0;
                S.PointCount = 2;
                S.BandShown = 0;  // the line stays on screen
            } else if (pt.Code == 3) {
                // Back to the base point: the line has to go while BasePoint and PickKind still
                // describe it, then the cross appears at the pointer.
                DirectionLine();
                S.PointCount = 0;
                S.Pt3 = snapped;
                Cross(S.Pt3);
                S.BandShown = 255;
            }
            return crNothing;
        default:
            break;
    }
    if (Op == cOpJist_Rect) {
        // Corners go onto the beams of the storey unless the plain snap is nearer.
        TPoint2D corner = SnapToMemberLinesRounded(snapped, F.PickDistance());
        if (LessEps(Pt_Dist(pt.Snapped.X, pt.Snapped.Y, pt.Raw.X, pt.Raw.Y),
                    Pt_Dist(corner.X, corner.Y, pt.Raw.X, pt.Raw.Y), kEps))
            corner = pt.Snapped;
        auto guide = CommandGuide(F, B);
        const uint8_t r = MultiRectInput(*guide, Event, pt.Code, S.BandShown, V, corner);
        // An answer of 3 hands control back to the direction step. The direction line is still on
        // screen from before, hence BandShown is set without drawing.
        if (r == 3) {
            S.PointCount = 1;
            S.BandShown = 255;
        }
        return crNothing;
    }
    if (pt.Code == 1) {
        // A click toggles the room's Mark between 1 and 0, and Confirm later works through the
        // rooms whose Mark is 1. The record is changed as a copy, so it has to be written back.
        const Integer room = FindRoomAt(F.Building(), pt.Raw, Floor, F.PickDistance());
        if (room == 0) return crNothing;
        TRoomRec r = F.Building().Rooms[room];
        r.Mark = static_cast<Byte>(r.Mark == 1 ? 0 : 1);
        F.Building().Rooms[room] = r;
        return crRedraw;
    }
    if (pt.Code == 3) {
        // Stepping back gives up the whole room selection, not just the last click.
        ClearSelect_Rooms(F.Building());
        S.BandShown = 255;
        S.PointCount = 1;
        return crRedraw;
    }
    return crNothing;
}

// The page keeps a member's clearance apart from its material and sizes, while the generator wants
// them in one record. Joists, side joists and ledgers all pass through here.
TAreaMember AreaMemberOf(const TPanelMember& M, double Clearance) {
    TAreaMember a;
    a.Material = M.Material;
    a.WCode = M.WidthCode;
    a.HCode = M.HeightCode;
    a.W = M.Width;
    a.H = M.Height;
    a.Clr = Clearance;
    return a;
}

// Reads the page, turns it into one set of settings and applies it to the rectangles or to each
// marked room. A cancelled page or a refused value returns before the model is touched, so the
// steps stay as they were and the user can confirm again.
uint8_t TJoistArea::Confirm() {
    TJoistAreaValues v;
    v.Level = F.CurrentLevelRecord();
    v.Storey = Floor;
    if (!CommandPanel(F).ReadJstAut(PanelCallAtCursor(F, "根太、根太掛の入力"), v)) return crNothing;
    // Span becomes the pitch between joists, so zero, a negative value or anything within the
    // tolerance of zero is refused.
    if (!GreaterEps(v.Span, 0, kEps)) return crNothing;
    TAreaJoistSettings s;
    s.AlongX = S.PickKind == 1;
    s.Origin = S.BasePoint;
    s.Pitch = v.Span;
    s.Joist = AreaMemberOf(v.Joist, v.JoistClearance);
    // The page gives the top from the level record's height; the joists keep it above their storey.
    s.JoistTop = v.JoistTop - F.Building().LevelHeight(Floor);
    s.JoistKind = v.JoistKind;
    s.SideJoists = v.WithSideJoists;
    s.SideJoist = AreaMemberOf(v.SideJoist, v.SideClearance);
    s.Ledgers = v.WithHangers;
    s.Ledger = AreaMemberOf(v.Hanger, v.HangerClearance);
    s.LedgerUnderJoist = v.HangerHeightMode == 1;
    s.LedgerOffset = v.HangerHeightOffset;
    // This check has to stay ahead of both branches, since they write to the model straight away.
    if (const std::string p = AreaJoistSizeProblem(s, "根太、根太掛の入力を実行できません"); !p.empty()) {
        MessageDlg(p, mtError, {mbOK});
        return crNothing;
    }
    if (Op == cOpJist_Rect) {
        const std::vector<TSegment2D> rects = InputRectangles(V);
        GenerateJoistsInArea(F.Building(), Floor, rects, s);
    } else {
        BuildingModel& m = F.Building();
        S.VertexCount = 1;
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec room = m.Rooms[i];
            if (room.Mark != 1) continue;
            int32_t area = 0;
            // A room that already has a joist area keeps it and gets new settings, so a second run
            // doesn't stack another area on the same room. The search stops at the first match.
            for (int32_t k = 1; k <= m.KerabaAreas.Count() && area == 0; ++k) {
                const TKerabaAreaRec a = m.KerabaAreas[k];
                if (a.Attr4 == room.ID && a.OwnKind == kKindJoist && a.Attr13 == kOwnerRoom) area = k;
            }
            if (area == 0) {
                TKerabaAreaRec a{};
                a.Attr4 = room.ID;
                a.OwnKind = kKindJoist;
                a.Attr13 = kOwnerRoom;
                a.Floor = Floor;
                std::vector<TPoint3D> pts;
                // The loop copies points 0 to n, one more than the corners: a room of 4 corners
                // gives 5 points. At most 41 points go into the area.
                const int32_t n = std::min<int32_t>(room.PointCount, 40);
                for (int32_t k = 0; k <= n; ++k) {
                    const TPoint2D p = room.Outline.get(static_cast<size_t>(k));
                    pts.push_back({p.X, p.Y, 0});
                }
                area = AddKerabaArea(m, a, pts, "");
            }
            // The settings must be back in the table before JoistsInArea runs, because it is
            // handed the area's index and not this copy.
            TKerabaAreaRec a = m.KerabaAreas[area];
            StoreAreaJoistSettings(a, s, 0, 0);
            m.KerabaAreas[area] = a;
            JoistsInArea(m, area, true);
            // The mark is cleared so that the next confirm leaves this room alone.
            m.Rooms[i].Mark = 0;
        }
    }
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

// ------------------------------------------------------------ bundle

bool PositionTaken(const BuildingModel& M, uint8_t Floor, const TPoint2D& A, const TPoint2D& B) {
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    if (len <= 0) return false;
    const double ux = (B.X - A.X) / len, uy = (B.Y - A.Y) / len;
    for (int32_t i = 1; i <= M.Joists.Count(); ++i) {
        const TJoistRec j = M.Joists[i];
        if (j.Floor != Floor) continue;
        const TPoint2D p = j.Line.P1, q = j.Line.P2;
        const double jl = std::hypot(q.X - p.X, q.Y - p.Y);
        if (jl <= 0) continue;
        // Parallel: the joist's direction has no part across A-B.
        if (std::fabs(((q.X - p.X) * uy - (q.Y - p.Y) * ux) / jl) > 1e-7) continue;
        const double across = std::fabs((p.X - A.X) * uy - (p.Y - A.Y) * ux);
        const double half = DivTol(j.Width, 2, 1e-11) - 1;
        if (across > half) continue;
        // Both joist ends are measured along A-B from A. Joists that merely touch end to end count
        // as overlapping.
        const double t1 = (p.X - A.X) * ux + (p.Y - A.Y) * uy, t2 = (q.X - A.X) * ux + (q.Y - A.Y) * uy;
        if (std::max(t1, t2) >= -kEps && std::min(t1, t2) <= len + kEps) return true;
    }
    return false;
}

// Pick1 arrives as a member ID and is turned into a 1-based index by taking off the joists' base
// in millions. An index outside the table ends the command. Pick1 holds the plain index
// afterwards.
uint8_t JoistAddFollowUp(TEditorServices& F, TStepFields& S) {
    BuildingModel& m = F.Building();
    const Integer index = ResolveMemberId(m, S.Pick1) - kBaseJoist * 1000000;
    if (index < 1 || index > m.Joists.Count()) return crNothing;
    m.Joists[index].Mark = 1;
    S.Pick1 = index;
    TCountValue n;
    n.Count = 1;
    if (!CommandPanel(F).ReadStadHonsu(PanelCallAtCursor(F, "根太の本数", false), n)) return crNothing;
    // The count is of joists added, so 1 already makes a bundle of two and anything lower has
    // nothing to do.
    if (n.Count < 1) return crNothing;
    BundleJoist(m, index, n.Count);
    m.Joists[index].Mark = 0;
    return crModelChanged;
}

// ------------------------------------------------------------ swap

void BuildJoistAreaMarks(BuildingModel& Building, TStepFields& S, uint8_t Floor) {
    // Fills two linked lists: PointList holds the distinct base points, TextList one entry per
    // area with its base point's position as text and its table index as object. Areas with bases
    // A, B, A give two points and the texts 0, 1, 0, so the first and third share a colour.
    S.TextList.Clear();
    S.PointList.Clear();
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
        const TKerabaAreaRec a = m.KerabaAreas[i];
        if (a.OwnKind != kKindJoist || a.Attr13 != kOwnerRoom || a.Floor != Floor) continue;
        const TPoint2D base{a.JoistValues.get(0), a.JoistValues.get(1)};
        int32_t at = -1;
        for (int32_t k = 0; k < S.PointList.Count() && at < 0; ++k) {
            const TPoint3D p = S.PointList.Item(k);
            if (EqualEps(p.X, base.X, kEps) && EqualEps(p.Y, base.Y, kEps)) at = k;
        }
        if (at < 0) {
            at = S.PointList.Count();
            // The point's Z carries the colour, which DrawJoistAreaMarks casts back.
            S.PointList.AddPoint(base.X, base.Y, static_cast<double>(JoistAreaBaseColour(at)), 0);
        }
        S.TextList.AddObject(std::to_string(at), i);
    }
}

// Draws a diagonal cross on each base point and the outlines of the areas in the matching colour.
// It draws by XOR, so a second call over the same picture would wipe it out; Cmd_JoistSwap guards
// against that with BandShown.
void DrawJoistAreaMarks(TEditorServices& F, TQPaintBox* B, TStepFields& S) {
    TCanvas* c = F.GetCanvas();
    if (!c || !B) return;
    for (int32_t k = 0; k < S.PointList.Count(); ++k) {
        const TPoint3D p = S.PointList.Item(k);
        const TColor col = static_cast<TColor>(p.Z);
        DrawXorLine(*c, *B, col, p.X - kCrossArm, p.Y - kCrossArm, p.X + kCrossArm, p.Y + kCrossArm);
        DrawXorLine(*c, *B, col, p.X - kCrossArm, p.Y + kCrossArm, p.X + kCrossArm, p.Y - kCrossArm);
    }
    const BuildingModel& m = F.Building();
    for (int k = 0; k < S.TextList.Count(); ++k) {
        const int32_t area = static_cast<int32_t>(S.TextList.Objects(k));
        // The list was filled at an earlier event, so an index that doesn't fit the table is
        // passed over.
        if (area < 1 || area > m.KerabaAreas.Count()) continue;
        const TKerabaAreaRec a = m.KerabaAreas[area];
        const int32_t base = std::atoi(S.TextList[k].c_str());
        const TColor col = (a.Flags & kFlagMarked) ? gEnvColors[7] : JoistAreaBaseColour(base);
        const int32_t n = std::clamp<int32_t>(+a.PointCount, 0, 50);
        for (int32_t i = 0; i < n; ++i) {
            const TPoint3D p = a.Points.get(static_cast<size_t>(i)), q = a.Points.get(static_cast<size_t>(i + 1));
            DrawXorLine(*c, *B, col, p.X, p.Y, q.X, q.Y);
        }
    }
}

}  // namespace

// The angle is rounded to whole degrees and folded to 0..179, so opposite pointers give the same
// answer: -100 becomes 80 and yields 0. 45.4 rounds to 45 and yields 1, 45.5 rounds to 46 and
// yields 0. A pointer on the base point has angle 0 and yields 1.
uint8_t JoistDirectionOf(const TPoint2D& Base, const TPoint2D& Pointer) {
    const double deg = std::atan2(Pointer.Y - Base.Y, Pointer.X - Base.X) * 180.0 / M_PI;
    long a = static_cast<long>(std::floor(deg + 0.5)) % 180;
    if (a < 0) a += 180;
    return a >= 46 && a < 135 ? 0 : 1;
}

TColor JoistAreaBaseColour(int32_t N) {
    static const TColor colours[4] = {TColor(0x00FF00), TColor(0x800080), TColor(0xFF0000), TColor(0x000080)};
    // The double remainder keeps negative numbers in range: 5 gives colour 1, -1 gives colour 3.
    return colours[((N % 4) + 4) % 4];
}

// Starts half the added width to the right of the picked joist, seen from P1 to P2, and steps one
// width to the left each time. For N = 1 and width 4500 the two lines lie 2250 to either side of
// the old one.
void BundleJoist(BuildingModel& Building, int32_t Index, int32_t N) {
    BuildingModel& m = Building;
    const TJoistRec picked = m.Joists[Index];
    const double theta = std::atan2(picked.Line.P2.Y - picked.Line.P1.Y, picked.Line.P2.X - picked.Line.P1.X);
    const double d = static_cast<double>(RoundHalfUp(static_cast<Extended>(N) * picked.Width / 2));
    const double w = picked.Width;
    const double rx = std::cos(theta - M_PI / 2), ry = std::sin(theta - M_PI / 2);
    TPoint2D a{picked.Line.P1.X + d * rx, picked.Line.P1.Y + d * ry};
    TPoint2D b{picked.Line.P2.X + d * rx, picked.Line.P2.Y + d * ry};
    for (int32_t k = 1; k <= N + 1; ++k) {
        if (!PositionTaken(m, picked.Floor, a, b)) {
            // The first position moves the picked joist itself, so it keeps its index and frees
            // its old place. For N = 2 the second position is that old centre line, which would
            // otherwise be found taken.
            if (k == 1) {
                TJoistRec j = m.Joists[Index];
                j.Line = {a, b};
                m.Joists[Index] = j;
            } else {
                TJoistRec j = picked;
                j.Line = {a, b};
                j.Mark = 0;
                AddJoist(Building, j);
            }
        }
        // The step is made for skipped positions too, so the others keep their places in the row.
        a = {a.X - w * rx, a.Y - w * ry};
        b = {b.X - w * rx, b.Y - w * ry};
    }
}

uint8_t Cmd_JoistAreaInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TJoistArea input(Form, Box, Op, Floor, InpVar);
    return input.Run(Event);
}

// A click finds one joist or offers a menu of candidates. Both ways store an ID in Pick1 and post
// ceIndexPicked, and the count is asked when that event arrives.
uint8_t Cmd_JoistAdd(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                     uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Event == ceCandidatePicked) {
        s.Pick1 = s.PickTag;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    if (Event == ceIndexPicked) return JoistAddFollowUp(Form, s);
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (pt.Code != 1) return crNothing;
    (void)Floor;
    TStringList candidates;
    Byte side = 0;
    const Integer found = PickElementAt(Form.Building(), true, false, pt.Raw, Form.PickDistance(),
                                        {Form.OpElementKind()}, side, &candidates, nullptr, false);
    if (found >= 1) {
        s.Pick1 = found;
        Form.PostCommandEvent(ceIndexPicked);
    } else if (candidates.Count() > 0) {
        std::vector<TCandidate> menu;
        for (int i = 0; i < candidates.Count(); ++i)
            menu.push_back({candidates[i], static_cast<int32_t>(candidates.Objects(i))});
        Form.ShowCandidateMenu(menu, false);
    }
    return crNothing;
}

uint8_t Cmd_JoistSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                      uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    // Marks belong to one storey, so they are rebuilt here, and the posted restart draws them.
    if (Event == ceFloorChanged || Event == ceStart) {
        BuildJoistAreaMarks(Form.Building(), s, Floor);
        Form.PostCommandEvent(ceRestart);
        return crNothing;
    }
    if (Event == ceRestart) {
        if (s.PointList.Count() == 0) BuildJoistAreaMarks(Form.Building(), s, Floor);
        // Drawn once after each repaint, however often the restart comes.
        if (s.BandShown == 0) DrawJoistAreaMarks(Form, Box, s);
        s.BandShown = 255;
        return crNothing;
    }
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (pt.Code != 1) return crNothing;
    const Integer area = FindKerabaAreaAt(Form.Building(), pt.Raw, Floor, kKindJoist, Form.PickDistance(), 0);
    if (area == 0) return crNothing;
    BuildingModel& m = Form.Building();
    TKerabaAreaRec a = m.KerabaAreas[area];
    // The area's stored sizes are checked before the direction is changed, so a refusal leaves the
    // area and its joists alone.
    if (const std::string p = AreaJoistSizeProblem(AreaJoistSettingsOf(a), "根太の方向変更を実行できません");
        !p.empty()) {
        MessageDlg(p, mtError, {mbOK});
        return crNothing;
    }
    // Any value other than 0 turns into 0, and 0 into 1. The record is stored first because
    // JoistsInArea works from the table.
    a.JoistInts.set(0, a.JoistInts.get(0) != 0 ? 0 : 1);
    m.KerabaAreas[area] = a;
    JoistsInArea(m, area, true);
    // The redraw that follows the result restarts the marks.
    return crChangedNoRefresh;
}
