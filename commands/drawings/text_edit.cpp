/*
 * Moves plan texts and labels with the pointer, and changes a text, a dimension's text position or
 * its leg length through a panel. A move takes two clicks: the first tries annotations, room
 * names, plane labels and member labels in that order and keeps what it finds in the step state,
 * and the second writes the new position. TextTarget tells later events how to read that state,
 * and Step, 1 or 2, tells which point is held. Ending a move early has to erase the crosses,
 * release the mark and set Step back to 0.
 */
#include "commands/drawings/text_edit.h"

#include <cmath>
#include <numbers>

#include "commands/support/command_support.h"
#include "core/shapes/dimension_lines.h"
#include "core/operations/input_state.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/pass/text_move_picks.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/plan_direction.h"
#include "model/edits/label_position_moves.h"
#include "model/picking/annotation_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/plan_core_lists.h"

namespace {

constexpr double kNearDistance = 100;  // 1 mm
// An annotation's P3 serves to give the direction from P2, from which DirectionCode reads the base
// point back. This is the distance at which P3 is placed when it is rebuilt.
constexpr double kDirectionLength = 10000;
// A room name can be picked for a move only while this draw item is shown.
constexpr int32_t kRoomNameItem = 176;

// Plane labels are tried when at least one of these draw items is shown.
constexpr int32_t kLoadItems[] = {161, 162};

// The target decides whether Pick1 is an annotation index, a room index or the element of a label
// key, so it must be set whenever something is picked up.
constexpr int32_t kTargetText = 0;
constexpr int32_t kTargetMember = 1;
constexpr int32_t kTargetRoom = 2;
constexpr int32_t kTargetPlaneLabel = 3;

// The step state's fields under this command's names.
TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
// CurPt keeps the place where the held point was, and CurPt2 follows the pointer. Their difference
// is the shift that gets applied.
TPoint2D& CurPt2(TInpVar& V) { return V.Pt2; }
TPoint2D& TextPt1(TInpVar& V) { return V.Pt3; }
TPoint2D& TextPt2(TInpVar& V) { return V.Pt4; }
// Pick1 also holds the element of a label key, so read it as a table index only when the target is
// a text or a room.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
int32_t& TextTarget(TInpVar& V) { return V.IntA; }
// The drawing-position key of a held member text or plane label.
TLabelPositionKey HeldKey(TInpVar& V) { return {V.Pick1, V.Flag6, V.Flag7, V.Flag8, V.Flag9}; }
// The flag bit that draws the held member's label highlighted.
uint8_t& HeldBit(TInpVar& V) { return V.Flag10; }
// Marks or unmarks the held member; an address that no longer resolves is left alone.
void SetHeld(BuildingModel& Building, Integer OfsID, Byte Bit, bool On) {
    Integer pos = 0;
    if (OfsBaseOf(OfsID) == kBaseBolt) {
        // A bolt's label is addressed by the bolt's number.
        const auto& bolts = Building.Bolts;
        // The flag calls need the bolt's place in the table, not its number: if bolt number 12 is
        // found at index 3, pos becomes the bolt base plus 3. Without a match pos stays 0 and no
        // flag is changed.
        for (Integer i = 1; i <= bolts.Count() && pos == 0; ++i)
            if (bolts[i].BoltNo == OfsID - OfsBaseValue(kBaseBolt)) pos = OfsBaseValue(kBaseBolt) + i;
    } else {
        pos = ResolveMemberId(Building, OfsID);
    }
    if (pos <= 0) return;
    if (On)
        SetMemberFlagBitOfIndex(Building, pos, Bit);
    else
        ClearMemberFlagBitOfIndex(Building, pos, Bit);
}
// Writes the five fields that HeldKey reads back, in the same order, so the two must be changed
// together.
void HoldKey(TInpVar& V, const TLabelPositionKey& K) {
    V.Pick1 = K.Element;
    V.Flag6 = K.Storey, V.Flag7 = K.Number, V.Flag8 = K.Kind, V.Flag9 = K.SubKind;
}

double Dist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

TDrawParam DrawParams(TEditorServices& Form) {
    TDrawParam p{};
    Form.GetDrawParams(p);
    return p;
}

// The character cell of a text size as the plan draws it: one paper mm of
// size is P.Scale model units tall, a byte half as wide.
TAnnotationCharSize PlanCharSize(const TDrawParam& P) {
    // The scale is copied into the callback, which therefore does not depend on P later. With a
    // scale of 100, size 3 gives a height of 300 and a width of 150.
    const double scale = P.Scale;
    return [scale](Integer Size, Double& W, Double& H) {
        H = Size * scale;
        W = H / 2;
    };
}

// Indexes start at 1, and one outside the table is ignored, so a pick result of 0 does no harm
// here.
void SetTextMark(BuildingModel& Building, Integer I, Byte Mark) {
    auto& t = Building.Annotations;
    if (I < 1 || I > t.Count()) return;
    TAnnotationRec r = t[I];
    r.Mark = Mark;
    t[I] = r;
}

void SetRoomMark(BuildingModel& Building, Integer I, Byte Mark) {
    auto& t = Building.Rooms;
    if (I < 1 || I > t.Count()) return;
    TRoomRec r = t[I];
    r.Mark = Mark;
    t[I] = r;
}

// Draws one text at once (a page is about to be shown over the plan).
void RedrawText(TEditorServices& Form, TQPaintBox* Box, Integer I) {
    TCanvas* canvas = Form.GetCanvas();
    if (!canvas || !Box) return;
    TVCLCanvas ex(canvas, Box);
    DrawPlan_Annotation(ex, I, DrawParams(Form));
}

void RedrawDimension(TEditorServices& Form, TQPaintBox* Box, TDimensions& D) {
    TCanvas* canvas = Form.GetCanvas();
    if (!canvas || !Box) return;
    TVCLCanvas ex(canvas, Box);
    D.Draw(ex, DrawParams(Form), true, nullptr);
}

Integer PickText(TEditorServices& Form, const TPoint2D& P, uint8_t Floor, bool PointsMode, Byte& PointNo) {
    return FindNearest_Annotations(Form.Building(), P, Floor, Form.GetCurrentPattern(), 0, 0, {}, {}, 0, false, 0,
                                   PointNo, PlanCharSize(DrawParams(Form)), PointsMode, Form.PickDistance());
}

// Puts one cross on the picked point and one on the pointer position. At any Step other than 1 or
// 2 it draws nothing.
void DrawMoveBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    auto guide = CommandGuide(Form, Box);
    if (!guide || (V.Step != 1 && V.Step != 2)) return;
    guide->Cross(CurPt(V));
    guide->Cross(CurPt2(V));
}

// Takes the crosses away by drawing them a second time in the same places. It must therefore run
// before CurPt, CurPt2 or Step changes, or the old crosses would stay on the plan.
void EraseMoveBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawMoveBand(Form, Box, V);
    Shown = 0;
}

// On success the target, Step, CurPt and both text points are set together, and the caller only
// adds CurPt2. When nothing is hit, the step state is left as it was.
bool PickForMove(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t Floor, const TPoint2D& P) {
    Byte pointNo = 0;
    Integer i = PickText(Form, P, Floor, true, pointNo);
    if (i == 0) {
        // The end points are tried before the text as a whole. A hit on the text itself counts as
        // point 2, so dragging it leaves the start of a leader in place.
        i = PickText(Form, P, Floor, false, pointNo);
        pointNo = 2;
    }
    if (i > 0) {
        const TAnnotationRec r = Form.Building().Annotations[i];
        PickIdx(V) = i;
        TextPt1(V) = r.P1;
        TextPt2(V) = r.P2;
        CurPt(V) = pointNo == 1 ? TextPt1(V) : TextPt2(V);
        SetTextMark(Form.Building(), i, 1);
        RedrawText(Form, Box, i);
        V.Step = pointNo == 1 ? 1 : 2;
        TextTarget(V) = kTargetText;
        return true;
    }
    const TDrawParam params = DrawParams(Form);
    if (DrawItemShown(params, kRoomNameItem)) {
        double best = 0;
        const Integer room = FindNearest_RoomLabels(Form.Building(), P, Floor, best, Form.PickDistance());
        if (room > 0) {
            PickIdx(V) = room;
            CurPt(V) = Form.Building().Rooms[room].AttrPoint;
            // A room name has a single point, so all the points are the same and Step is always 1.
            TextPt1(V) = TextPt2(V) = CurPt(V);
            SetRoomMark(Form.Building(), room, 1);
            V.Step = 1;
            TextTarget(V) = kTargetRoom;
            return true;
        }
    }
    // The label searches work on the drawing canvas, so without one only annotations and room
    // names can be picked up.
    TCanvas* canvas = Form.GetCanvas();
    if (!canvas || !Box) return false;
    TVCLCanvas ex(canvas, Box);
    TPickedLabel picked;
    const bool loadsShown = DrawItemShown(params, kLoadItems[0]) || DrawItemShown(params, kLoadItems[1]);
    if (loadsShown && FindPlaneLabelAt(ex, params, P, Form.PickDistance(), picked)) {
        TextTarget(V) = kTargetPlaneLabel;
    } else if (MemberPickText(ex, params, Form.GetCurrentPattern(), P, Form.PickDistance(), picked)) {
        TextTarget(V) = kTargetMember;
        // The bit is kept because the release has to clear the same one that is set here.
        HeldBit(V) = picked.HighlightBit;
        SetHeld(Form.Building(), picked.Element, HeldBit(V), true);
    } else {
        return false;
    }
    HoldKey(V, picked.Key);
    CurPt(V) = TextPt1(V) = TextPt2(V) = picked.At;
    // Step 0 means that nothing is held, so position 0 becomes Step 1 and position 1 becomes Step
    // 2.
    V.Step = static_cast<uint8_t>(picked.PositionNo + 1);
    return true;
}

// A leader text's base follows the text to the other side of its leader:
// the same row of the other column.
Byte BaseAcrossLeader(Byte Code, const TPoint2D& LeaderStart, const TPoint2D& At) {
    // Codes 0 to 2 are one column and 6 to 8 the other. With the text at or right of the leader
    // start, 7 becomes 1; to the left of it, 1 becomes 7. Codes 3 to 5 are kept.
    if (LessEqEps(LeaderStart.X, At.X, 1e-4)) return Code >= 6 ? static_cast<Byte>(Code - 6) : Code;
    return Code <= 2 ? static_cast<Byte>(Code + 6) : Code;
}

void MoveText(BuildingModel& Building, TInpVar& V) {
    auto& t = Building.Annotations;
    const Integer i = PickIdx(V);
    if (i < 1 || i > t.Count()) return;
    TAnnotationRec r = t[i];
    r.Mark = 0;
    const TPoint2D d{CurPt2(V).X - CurPt(V).X, CurPt2(V).Y - CurPt(V).Y};
    auto moved = [&](const TPoint2D& p) { return TPoint2D{p.X + d.X, p.Y + d.Y}; };
    const bool leader = (r.Attr11 & 1) != 0;
    // Step 1 shifts the whole annotation, so its base point stays the same. Step 2 moves the text
    // point, and a leader then keeps its start P1.
    if (V.Step == 1) {
        r.P1 = moved(r.P1);
        r.P2 = moved(r.P2);
        r.P3 = moved(r.P3);
    } else {
        // The base is read from the old P2 and P3, so this has to come before P2 is overwritten.
        Byte base = DirectionCode(r.P2, r.P3);
        const TPoint2D at = moved(r.P2);
        // A text without a leader keeps its start on the text point.
        if (!leader) r.P1 = moved(r.P1);
        if (leader) base = BaseAcrossLeader(base, r.P1, at);
        r.P2 = at;
        TPoint2D direction;
        // P3 is rebuilt and not just shifted, because the base may have changed column; P3 and
        // Attr25 must describe the same base.
        OffsetPointByCode(at, base, direction, kDirectionLength);
        r.P3 = direction;
        r.Attr25 = base;
    }
    t[i] = r;
}

// Undoes the mark made at the pick without moving anything. It reads the target and the held key
// or index, so these must still be intact when it runs.
void ReleasePick(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (TextTarget(V) == kTargetPlaneLabel) return;  // a load label carries no mark
    if (TextTarget(V) == kTargetMember) {
        SetHeld(Form.Building(), HeldKey(V).Element, HeldBit(V), false);
    } else if (TextTarget(V) == kTargetRoom) {
        SetRoomMark(Form.Building(), PickIdx(V), 0);
    } else {
        SetTextMark(Form.Building(), PickIdx(V), 0);
        RedrawText(Form, Box, PickIdx(V));
    }
}

TPanelCall PageCall(TEditorServices& Form, const char* Caption) { return PanelCallAtCursor(Form, Caption); }

uint8_t ChangeText(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, const TPoint2D& P) {
    Byte pointNo = 0;
    const Integer i = PickText(Form, P, Floor, false, pointNo);
    if (i == 0) return crNothing;
    TAnnotationRec r = Form.Building().Annotations[i];
    const bool leader = (r.Attr11 & 1) != 0;
    SetTextMark(Form.Building(), i, 1);
    RedrawText(Form, Box, i);
    TTextValues v;
    v.Change = true;
    v.Text = r.Text.str();
    v.Flags = r.Attr11;
    v.BasePoint = DirectionCode(r.P2, r.P3);
    v.Alignment = r.Attr24;
    v.Size = r.Attr20;
    v.Angle = r.Attr12;
    bool ok = false;
    // The text stays marked while the panel is open. If the panel throws, the mark is removed
    // before the exception goes on, so it does not remain in the model.
    try {
        ok = CommandPanel(Form).ReadMojiInp(PageCall(Form, leader ? "記入引出線文字変更" : "記入文字変更"), v);
    } catch (...) {
        SetTextMark(Form.Building(), i, 0);
        throw;
    }
    SetTextMark(Form.Building(), i, 0);
    if (!ok) {
        RedrawText(Form, Box, i);
        return crNothing;
    }
    // The record is read again after the panel, so the new values go onto its current state and
    // not onto the copy taken before.
    r = Form.Building().Annotations[i];
    r.Mark = 0;
    r.Attr25 = v.BasePoint;
    r.Attr24 = v.Alignment;
    r.Attr11 = v.Flags;
    r.Attr20 = v.Size;
    r.Attr12 = v.Angle;
    r.Text.set(v.Text);
    const Integer patterns = r.Attr5;
    // All 30 entries get the value of Attr5, whatever they held before.
    for (size_t k = 0; k < 30; ++k) r.Attrs567.set(k, patterns);
    TPoint2D direction;
    OffsetPointByCode(r.P2, v.BasePoint, direction, kDirectionLength);
    r.P3 = direction;
    r.Text2.set(v.ShortText);
    Form.Building().Annotations[i] = r;
    return crModelChanged;
}

uint8_t ChangeDimension(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, const TPoint2D& P) {
    TList_Dimensions& dims = *Form.Building().CoreLists.Dimensions;
    double distance = 0;
    const TPoint2D none{0, 0};
    const int32_t i = dims.FindNearest(Form.Building().LevelHeights, P, 0, 0, none, none, 0, distance,
                                       Form.ScaleDenominator(), Form.PickDistance(), Form.GetCurrentPattern());
    // This list counts from 0, so a miss is a negative index; for annotations a miss is 0.
    if (i < 0 || i >= dims.Count()) return crNothing;
    TDimensions& d = *dims.GetItem(i);
    d.Mark = 1;
    RedrawDimension(Form, Box, d);
    bool ok = false;
    try {
        if (Op == cOpDtld_Chg) {
            TDimTextValues v;
            v.X = d.TextPosH;
            v.Y = d.TextPosV;
            // The page's panel follows the side the feet stand on.
            v.Angle = GreaterEqEps(d.LegLength, 0, 1e-4) ? d.Angle + std::numbers::pi : d.Angle;
            const TPanelCall call = PageCall(Form, "寸法文字位置変更");
            // TextPosKind only chooses the panel. Both fill the same values, so the write-back
            // below is shared.
            ok = d.TextPosKind == 0 ? CommandPanel(Form).ReadDtldInp(call, v)
                                    : CommandPanel(Form).ReadDtldInp2(call, v);
            if (ok) {
                d.TextPosH = v.X;
                d.TextPosV = v.Y;
            }
        } else {
            const double scale = Form.DrawingScale();
            TMoveAmountValues v;
            v.Kind = 5;
            // The panel works with the leg length times the drawing scale, and the result is
            // divided back. At scale 50 a leg of 5 is shown as 250, and an entry of 300 is stored
            // as 6. A scale of 0 leaves the length unchanged.
            v.Amount = d.LegLength * scale;
            ok = CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, "足長さ変更", false), v);
            if (ok && scale != 0) d.LegLength = v.Amount / scale;
        }
    } catch (...) {
        d.Mark = 0;
        throw;
    }
    d.Mark = 0;
    if (ok) return crModelChanged;
    RedrawDimension(Form, Box, d);
    return crNothing;
}

}  // namespace

uint8_t Cmd_TextMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                     TInpVar& V, uint8_t& RubberShown) {
    // A restart with something in hand draws the crosses again and sets the flag, so that the next
    // erase finds them there.
    if (Event == ceRestart) {
        if (V.Step == 1 || V.Step == 2) {
            DrawMoveBand(Form, Box, V);
            RubberShown = 255;
        }
        return crNothing;
    }
    if (Event == ceEnd) {
        // Ended with a text in hand: it stays where it was, unmarked.
        if (V.Step == 1 || V.Step == 2) {
            // The crosses must go before Step becomes 0, because at Step 0 the second drawing that
            // removes them would do nothing.
            EraseMoveBand(Form, Box, V, RubberShown);
            ReleasePick(Form, Box, V);
            V.Step = 0;
        }
        return crNothing;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    switch (p.Code) {
        case 0:
            if (V.Step != 1 && V.Step != 2) return crNothing;
            // Once the crosses are shown, a pointer within 1 mm of the picked point changes
            // neither them nor CurPt2.
            if (RubberShown && !(Dist(p.Raw, CurPt(V)) > kNearDistance)) return crNothing;
            EraseMoveBand(Form, Box, V, RubberShown);
            CurPt2(V) = p.Raw;
            DrawMoveBand(Form, Box, V);
            RubberShown = 255;
            return crNothing;
        case 1: {
            if (V.Step == 0) {
                if (PickForMove(Form, Box, V, Floor, p.Raw)) {
                    // Both points start out equal, so a second click without any pointer movement
                    // has a distance of 0 and is ignored.
                    CurPt2(V) = CurPt(V);
                    return crRedraw;
                }
                return crNothing;
            }
            if (V.Step != 1 && V.Step != 2) return crNothing;
            const TPoint2D& other = V.Step == 1 ? TextPt2(V) : TextPt1(V);
            // The drop uses the last tracked pointer position, not the point of this click. Below
            // 1 mm nothing is written and the text stays in hand.
            if (Dist(CurPt2(V), CurPt(V)) < kNearDistance) return crNothing;
            // A text with a leader cannot be laid onto its own other end.
            if (TextTarget(V) == kTargetText && (Form.Building().Annotations[PickIdx(V)].Attr11 & 1) != 0 &&
                Dist(CurPt2(V), other) < kNearDistance)
                return crNothing;
            EraseMoveBand(Form, Box, V, RubberShown);
            if (TextTarget(V) == kTargetMember || TextTarget(V) == kTargetPlaneLabel) {
                const TLabelPositionKey key = HeldKey(V);
                // The call gets both the new point and the shift from the old one, and Step says
                // which of the label's positions is meant.
                MoveLabelPosition(Form.Building(), key, V.Step, CurPt2(V),
                                  {CurPt2(V).X - CurPt(V).X, CurPt2(V).Y - CurPt(V).Y});
                if (TextTarget(V) == kTargetMember) SetHeld(Form.Building(), key.Element, HeldBit(V), false);
            } else if (TextTarget(V) == kTargetRoom) {
                TRoomRec r = Form.Building().Rooms[PickIdx(V)];
                r.AttrPoint = CurPt2(V);
                r.Mark = 0;
                Form.Building().Rooms[PickIdx(V)] = r;
            } else {
                // MoveText clears the annotation's mark in the same write as the new points, so no
                // separate release is needed.
                MoveText(Form.Building(), V);
            }
            return crModelChanged;
        }
        case 3:
            if (V.Step != 1 && V.Step != 2) return crNothing;
            EraseMoveBand(Form, Box, V, RubberShown);
            ReleasePick(Form, Box, V);
            V.Step = 0;
            return crRedraw;
        default: return crNothing;
    }
}

uint8_t Cmd_TextChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t Floor,
                       TInpVar&, uint8_t&) {
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code != 1) return crNothing;
    // Both dimension operations share one function, which looks at Op again to choose between the
    // text position and the leg length.
    switch (Op) {
        case cOpMoji_Chg: return ChangeText(Form, Box, Floor, p.Raw);
        case cOpDtld_Chg:
        case cOpDtld_DistChg: return ChangeDimension(Form, Box, Op, p.Raw);
        default: return crNothing;
    }
}

void InstallTextEditCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_TextMove", Cmd_TextMove);
    Table.Install("Cmd_TextChange", Cmd_TextChange);
}
