/*
 * Drags an annotation text or a member label in the elevation, keeping the state of the drag in
 * the step record between events. The first click looks for a text, then for a member label, and
 * stores its points, its target and a Step of 1 or 2 for the grabbed end. Cursor moves carry the
 * preview along, a second click stores the new position, and click state 3 drops the drag. The
 * preview is erased by drawing it again with the same Step and points, so the erasing has to come
 * before either of them changes.
 */
#include "views/elevation/elevation_text_move.h"

#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/rubber_bands.h"
#include "model/access/member_access.h"
#include "model/edits/label_position_moves.h"
#include "model/access/plan_direction.h"
#include "model/picking/annotation_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_member_labels.h"
#include "views/elevation/section_window_model.h"

namespace {

// The grabbed point as it stood at the pick. PointB minus PointA is the shift that a drop applies.
TPoint2D& PointA(TInpVar& Inp) { return Inp.Pt1; }
// The last followed cursor position in elevation coordinates, which is also where a drop lands.
TPoint2D& PointB(TInpVar& Inp) { return Inp.Pt2; }
// For an annotation this and TextPos are its two points seen in the elevation; a member label has
// one anchor, stored in both.
TPoint2D& LeaderStartPos(TInpVar& Inp) { return Inp.PointArrays[0][0]; }
TPoint2D& TextPos(TInpVar& Inp) { return Inp.PointArrays[0][1]; }
// A 1-based annotation record number while LabelMode is 0, a member index while it is 1.
int32_t& Target(TInpVar& Inp) { return Inp.IntA; }
// 0 an annotation text is dragged, 1 a member label.
int32_t& LabelMode(TInpVar& Inp) { return Inp.Mode; }
uint8_t& LabelKind(TInpVar& Inp) { return Inp.Flag6; }
uint8_t& LabelSubFlag(TInpVar& Inp) { return Inp.Flag7; }
uint8_t& LabelFloor(TInpVar& Inp) { return Inp.Flag8; }

constexpr Byte kElevLabelKind = 10;
constexpr Byte kHighlightBit = 16;
constexpr int32_t kColourHighlight = 7, kColourLabel = 14;

TElevPatternOf PatternOf(TSectionWindowModel& Form) {
    return [&Form](Word Kind, TDrawPtnParam& P) { Form.GetDrawPattern(Kind, P); };
}

// Builds the key of a stored label position from the step record, so Target, LabelKind,
// LabelSubFlag and LabelFloor have to be set first. The sub flag is turned round: 255 gives
// SubKind 0, and 0 gives SubKind 1.
TLabelPositionKey LabelKey(TSectionWindowModel& Form, TInpVar& Inp) {
    TLabelPositionKey k;
    k.Element = Target(Inp);
    k.Storey = LabelFloor(Inp);
    k.Number = static_cast<Byte>(Form.GetPatternId());
    k.Kind = LabelKind(Inp);
    k.SubKind = LabelSubFlag(Inp) ? 0 : 1;
    return k;
}

// The label of a member recorded at the last drawing, written again in a
// colour of the colour table (the highlight while it is dragged).
void DrawRecordedLabel(TSectionWindowModel& Form, TQPaintBox& Box, Integer Member, int32_t Entry) {
    for (const TElevLabelSegment& s : ElevLabelSegments()) {
        if (s.Member != Member) continue;
        TPoint2D a, b, c;
        Byte leader = 0;
        DrawElevMemberLabel(Form.Building(), Form.Canvas(), &Box, PlanMemberColour(Entry, 0, 0, 0), false, leader, a, b,
                            c, PatternOf(Form), 0, s.Angle, s.P1, s.P2, s.Member, s.Item, Form.GetPatternId(),
                            Form.GetScale());
        // A member with several recorded segments is written at the first of them.
        return;
    }
}

// A member label near P: picked unless its stored position fixes it.
bool PickMemberLabel(TSectionWindowModel& Form, TQPaintBox& Box, TInpVar& Inp, const TPoint2D& P) {
    TPoint2D anchor;
    Byte endFlag = 0;
    const Integer member =
        SecPickMemberLabel(Form.Building(), Form.Canvas(), &Box, PatternOf(Form), P, Form.GetPatternId(),
                           Form.GetScale(), gEnvSettings.SectionSearchDist, anchor, endFlag);
    if (member < 0) return false;
    Target(Inp) = member;
    LabelKind(Inp) = kElevLabelKind;
    LabelSubFlag(Inp) = 255;  // the pick always answers sub value 0
    LabelFloor(Inp) = ElevMemberLabelFloor(Form.Building(), member);
    // LabelKey reads the fields filled in just above, so this test cannot come earlier. A fixed
    // label leaves Step at 0 and no drag begins.
    if (LabelPositionFixed(Form.Building(), LabelKey(Form, Inp))) return false;
    PointA(Inp) = anchor;
    LeaderStartPos(Inp) = TextPos(Inp) = anchor;
    // End flag 0 gives Step 1 and end flag 1 gives Step 2; the drop passes this number on to
    // MoveLabelPosition.
    Inp.Step = static_cast<uint8_t>(endFlag + 1);
    LabelMode(Inp) = 1;
    // This bit stays set for the length of the drag; both the drop and the cancel clear it.
    SetMemberFlagBitOfIndex(Form.Building(), member, kHighlightBit);
    DrawRecordedLabel(Form, Box, member, kColourHighlight);
    return true;
}

// Ends the highlight of a cancelled drag, clearing the bit before the label is written over in its
// normal colour.
void ReleaseMemberLabel(TSectionWindowModel& Form, TQPaintBox& Box, TInpVar& Inp) {
    ClearMemberFlagBitOfIndex(Form.Building(), Target(Inp), kHighlightBit);
    DrawRecordedLabel(Form, Box, Target(Inp), kColourLabel);
}

// Crosses the grabbed point and the cursor during a drag. Callers keep the answer in PreviewShown:
// 0 outside Steps 1 and 2, otherwise 255.
uint8_t DrawPreview(TQPaintBox& Box, TInpVar& Inp) {
    if (Inp.Step != 1 && Inp.Step != 2) return 0;
    TCanvas* c = Box.Canvas();
    if (!c) return 255;
    DrawCrossMark(*c, Box, PointA(Inp).X, PointA(Inp).Y);
    DrawCrossMark(*c, Box, PointB(Inp).X, PointB(Inp).Y);
    return 255;
}

// Records are numbered from 1 to Count, and a number outside that is ignored. The change is made
// in a copy, which is then written back whole.
void SetMarkCounter(BuildingModel& Building, Integer Index, Byte Value) {
    if (Index < 1 || Index > Building.Annotations.Count()) return;
    TAnnotationRec r = Building.Annotations[Index];
    r.Mark = Value;
    Building.Annotations[Index] = r;
}

// The plan point and the height above level 1 of an elevation point.
void PlanOf(const BuildingModel& Building, int32_t Mark, const TPoint2D& E, TPoint2D& P, double& Z) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Building, Mark, E, x, y, z);
    P = {x, y};
    // With level 1 at 500, an elevation height of 3500 becomes 3000.
    Z = z - Building.LevelHeight(1);
}

}  // namespace

Integer PickElevText(TSectionWindowModel& Form, TQPaintBox& Box, const TDanmen& Mark, int32_t MarkIndex,
                     const TPoint2D& P, uint8_t Floor, Byte& Hit) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Form.Building(), MarkIndex, P, x, y, z);
    const double scale = Form.GetScale();
    TExCanvas& canvas = Form.Canvas();
    // Measures a character cell at the view's scale: size 3 at scale 50 is asked for as 150.
    const TAnnotationCharSize cell = [&](Integer Size, Double& W, Double& H) {
        ElevTextCell(canvas, &Box, std::round(static_cast<double>(Size) * scale), W, H);
    };
    const Byte pattern = static_cast<Byte>(Form.GetPatternId());
    Hit = 0;
    // The points are tried before the text block, so a click near a point inside the block still
    // grabs that point and keeps the Hit found here.
    Integer i = FindNearest_Annotations(Form.Building(), {x, y}, Floor, pattern, Mark.Upper, Mark.Lower,
                                        {Mark.X1, Mark.Y1}, {Mark.X2, Mark.Y2}, Form.GetMarkAngle(), true, z, Hit, cell,
                                        true, gEnvSettings.SectionSearchDist);
    if (i == 0) {
        i = FindNearest_Annotations(Form.Building(), {x, y}, Floor, pattern, Mark.Upper, Mark.Lower, {Mark.X1, Mark.Y1},
                                    {Mark.X2, Mark.Y2}, Form.GetMarkAngle(), true, z, Hit, cell, false,
                                    gEnvSettings.SectionSearchDist);
        Hit = 2;  // a hit on the text block counts as the text point
    }
    // Hit counts only together with a result other than 0, as it is 2 even after a second search
    // without success.
    return i >= 1 && i <= Form.Building().Annotations.Count() ? i : 0;
}

uint8_t SecCmd_TextMove(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                        TInpVar& Inp, uint8_t Floor, TOpeType, TShiftState) {
    if (!Box) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Form.Building(), markIndex);
    if (!mark) return crNothing;
    if (Event == ceRestart) {
        PreviewShown = DrawPreview(*Box, Inp);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D p{Box->MouseWorldX(), Box->MouseWorldY()};
    // Bit 32 is masked out so that the comparisons below work whether or not it is set.
    const int32_t s = Box->ClickState() & ~32;
    // Drawing the crosses a second time removes them, and PreviewShown keeps the two drawings
    // paired.
    auto hide = [&] {
        if (PreviewShown) DrawPreview(*Box, Inp);
        PreviewShown = 0;
    };
    auto& table = Form.Building().Annotations;
    if (s == 0) {
        if (Inp.Step != 1 && Inp.Step != 2) return crNothing;
        if (PreviewShown && Pt_Near(p, PointB(Inp))) return crNothing;
        // Erase while PointB still holds the old place, otherwise the old cross stays on the
        // screen.
        hide();
        PointB(Inp) = p;
        PreviewShown = DrawPreview(*Box, Inp);
        return crNothing;
    }
    if (s == 1 && Inp.Step == 0) {
        Byte hit = 0;
        // Annotation texts take precedence; a member label is looked for only where no text is
        // hit.
        const Integer i = PickElevText(Form, *Box, *mark, markIndex, p, Floor, hit);
        if (i == 0) {
            if (!PickMemberLabel(Form, *Box, Inp, p)) return crNothing;
            PointB(Inp) = p;
            PreviewShown = DrawPreview(*Box, Inp);
            return crNothing;
        }
        LabelMode(Inp) = 0;
        const TAnnotationRec r = table[i];
        const TElevTextFields f = ElevTextFields(r);
        Target(Inp) = i;
        LeaderStartPos(Inp) = ElevPointOf(Form.Building(), *mark, f.Leader, f.Floor, f.ZLeader);
        TextPos(Inp) = ElevPointOf(Form.Building(), *mark, f.Text, f.Floor, f.ZText);
        PointA(Inp) = hit == 1 ? LeaderStartPos(Inp) : TextPos(Inp);
        // Set before the redraw so that the redraw works with the marked record. Drop and cancel
        // both return it to 0.
        SetMarkCounter(Form.Building(), i, 1);
        Form.DrawNow();
        Inp.Step = hit == 1 ? 1 : 2;
        PointB(Inp) = p;
        PreviewShown = DrawPreview(*Box, Inp);
        return crNothing;
    }
    if (s == 1 && (Inp.Step == 1 || Inp.Step == 2) && LabelMode(Inp) == 1) {
        // The drop uses the last followed position, not the point of this click.
        const TPoint2D A = PointA(Inp), B = PointB(Inp);
        if (Pt_Near(A, B)) return crNothing;
        MoveLabelPosition(Form.Building(), LabelKey(Form, Inp), Inp.Step, B, {B.X - A.X, B.Y - A.Y});
        ClearMemberFlagBitOfIndex(Form.Building(), Target(Inp), kHighlightBit);
        hide();
        return crModelChanged;
    }
    if (s == 1 && (Inp.Step == 1 || Inp.Step == 2)) {
        const Integer i = Target(Inp);
        if (i < 1 || i > table.Count()) return crNothing;
        const TPoint2D A = PointA(Inp), B = PointB(Inp);
        // A drop onto the start, or a text point onto its own leader start, is ignored.
        if (Pt_Near(A, B)) return crNothing;
        TAnnotationRec r = table[i];
        const TElevTextFields f = ElevTextFields(r);
        if (Inp.Step == 2) {
            if (Pt_Near(B, LeaderStartPos(Inp))) return crNothing;
            const TPoint2D T = ElevPointOf(Form.Building(), *mark, f.Text, f.Floor, f.ZText);
            const TPoint2D D = ElevPointOf(Form.Building(), *mark, f.Direction, f.Floor, f.ZDirection);
            Byte c = DirectionCode(T, D);
            // With a leader, the code is made to suit the side on which the text lies. With the
            // leader start at X 5000, a drop at X 3000 turns code 1 into 7, and a drop at X 6000
            // turns 7 back into 1. Codes 3 to 5 stay as they are.
            if (f.Decoration & cTextLeader) {
                if (LeaderStartPos(Inp).X <= B.X) {
                    if (c >= 6) c = static_cast<Byte>(c - 6);
                } else if (c <= 2) {
                    c = static_cast<Byte>(c + 6);
                }
            }
            TPoint2D pt, pd, dElev;
            double zt = 0, zd = 0;
            PlanOf(Form.Building(), markIndex, B, pt, zt);
            // The direction point is set anew, 10000 from the dropped text point along the code,
            // so that P3 agrees with the code stored in Attr25.
            OffsetPointByCode(B, c, dElev, 10000);
            PlanOf(Form.Building(), markIndex, dElev, pd, zd);
            r.P2 = pt;
            r.Attr290 = zt;
            r.P3 = pd;
            r.Attr298 = zd;
            r.Attr25 = c;
            r.Attr306 = Form.GetDirClass();
        } else {
            if (Pt_Near(B, TextPos(Inp))) return crNothing;
            // Dragging the leader start moves the whole text. The shift is taken in the elevation,
            // so each point is converted there, shifted and converted back: from (1000, 2000) to
            // (1300, 1900) moves all three points by 300 across and 100 down.
            const TPoint2D delta{B.X - A.X, B.Y - A.Y};
            auto moved = [&](const TPoint2D& Plan, double Z, TPoint2D& Out, double& OutZ) {
                const TPoint2D e = ElevPointOf(Form.Building(), *mark, Plan, f.Floor, Z);
                PlanOf(Form.Building(), markIndex, {e.X + delta.X, e.Y + delta.Y}, Out, OutZ);
            };
            TPoint2D p1, p2, p3;
            double z1 = 0, z2 = 0, z3 = 0;
            moved(f.Leader, f.ZLeader, p1, z1);
            moved(f.Text, f.ZText, p2, z2);
            moved(f.Direction, f.ZDirection, p3, z3);
            r.P1 = p1, r.P2 = p2, r.P3 = p3;
            r.Attr282 = z1, r.Attr290 = z2, r.Attr298 = z3;
        }
        r.Mark = 0;
        // The record is written back once, with its points, heights and cleared mark together.
        table[i] = r;
        hide();
        return crModelChanged;
    }
    if (s == 3 && (Inp.Step == 1 || Inp.Step == 2)) {
        if (LabelMode(Inp) == 1)
            ReleaseMemberLabel(Form, *Box, Inp);
        else
            SetMarkCounter(Form.Building(), Target(Inp), 0);
        // Erase before Step becomes 0, since DrawPreview draws nothing at Step 0 and the crosses
        // would remain.
        hide();
        Inp.Step = 0;
        Form.DrawNow();
    }
    return crNothing;
}
