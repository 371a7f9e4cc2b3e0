/*
 * Lays out joint and bolt labels in pixels on the paint box and returns their positions as world
 * points. Each function needs a paint box, takes the stored position when the label was moved,
 * rejects places outside the visible area, and lets the text routine report the two ends of the
 * text. Draw is passed on to that routine, so picking and painting share one layout. Column and
 * bolt labels then get an underline and a leader, drawn only when Draw is set.
 */
#include "drawing/pass/label_positions.h"

#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/params/joint_label_sources.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/texts/text_blocks.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/canvas.h"
#include "platform/sysutils.h"

namespace {


bool InsidePixels(const TPoint& P, const TDrawParam& D) {
    // Points on the border count as inside, including X equal to the width and Y equal to the
    // height.
    return GreaterEqEps(P.X, 0, 1e-4) && LessEqEps(P.X, D.PixelSize.Width, 1e-4) && GreaterEqEps(P.Y, 0, 1e-4) &&
           LessEqEps(P.Y, D.PixelSize.Height, 1e-4);
}

TPoint2D ToWorld(const TQPaintBox& Box, const TPoint& P) { return {Box.PixelToWorldX(P.X), Box.PixelToWorldY(P.Y)}; }
TPoint ToPixel(const TQPaintBox& Box, const TPoint2D& P) { return {Box.WorldToPixelX(P.X), Box.WorldToPixelY(P.Y)}; }

// The leader from L (pixels) to the nearer end of the underline, then the underline.
void LeaderAndUnderline(TCanvas& Canvas, const TQPaintBox& Box, const TPoint& L, const TPoint& BL, const TPoint& BR) {
    // The choice of end is made in world coordinates, so the pixel points are converted back
    // first.
    const bool far = LeaderGoesToFarEnd(ToWorld(Box, L), ToWorld(Box, BL), ToWorld(Box, BR));
    DrawStyledLinePixels(Canvas, L, far ? BR : BL, 0, 1);
    DrawStyledLinePixels(Canvas, BL, BR, 0, 1);
}

}  // namespace

bool LocateColumnJointLabels(TCanvas& Canvas, Integer OfsID, const TPoint2D& Position, Integer FootJoint,
                             Integer HeadJoint, bool FootLocked, bool HeadLocked, double TextSize,
                             const TDrawParam& DrawParam, TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2,
                             bool Draw) {
    // Without a paint box there is no pixel scale to lay out with; the output points are left
    // untouched.
    if (!DrawParam.PaintBox) return false;
    const TQPaintBox& box = *DrawParam.PaintBox;
    ShortInt sx, sy;
    const BuildingModel& building = DrawnBuilding(DrawParam);
    std::string lines[2] = {JointLabelOf(building, HeadJoint, false, 0, sx, sy),
                            JointLabelOf(building, FootJoint, false, 0, sx, sy)};
    for (std::string& l : lines)
        if (l.empty()) l = "無し";
    // The size is given in paper millimetres and turned into a pixel height, which also serves as
    // the line spacing.
    const int32_t s = PaperMmToPixels(TextSize, DrawParam.WorldRect, DrawParam.PixelSize);
    const TMovedLabel moved = FindMovedLabel(OfsID, DrawParam, 1, 0);
    const TPoint2D leader = moved.BaseMoved ? moved.Base : Position;
    const Integer attr = MemberAttrOf(building, OfsID);
    // Preset to the leader so that the ends are defined even if both lines are skipped below.
    TPoint BL = ToPixel(box, leader), BR = BL;
    for (int k = 1; k <= 2; ++k) {
        TPoint base;
        int32_t hAlign;
        if (moved.TextGiven) {
            // Pixel Y grows downward, so the head line subtracts one text height: with s = 12 it
            // stands 12 pixels above the moved point and the foot line stands on it.
            base = {box.WorldToPixelX(moved.Text.X),
                    box.WorldToPixelY(moved.Text.Y) - static_cast<int32_t>(RoundHalfUp(Extended(s) * (2 - k)))};
            hAlign = 1;
        } else {
            // Default place to the right of and below the column. With s = 12 the lines stand 12
            // and 24 pixels under the 50 mm offset, the head line first.
            base = {box.WorldToPixelX(Position.X) + box.WorldToPixelLen(50000),
                    box.WorldToPixelY(Position.Y) + box.WorldToPixelLen(5000) + s * k};
            hAlign = 0;
        }
        // Each line is tested by itself, so at the edge of the screen one line may be laid out
        // while the other is left out.
        if (!InsidePixels(base, DrawParam)) continue;
        int32_t entry = 177;
        if (attr & (0x20000 | 0x40000))
            entry = 7;
        else if (k == 1 ? HeadLocked : FootLocked)
            entry = 188;
        const TColor colour = PlanMemberColour(entry, DrawParam.Monochrome, 0, 0);
        // A hidden label skips the text but not the results below; the caller learns of it through
        // the return value.
        if (!moved.Shown) continue;
        DrawRotatedTextEx(Canvas, lines[k - 1], colour, s, base, 0, hAlign, 1, BL, BR, Draw);
        // The pen is changed even when Draw is false, so a call that only lays out still leaves
        // its colour and width on the canvas.
        Canvas.Pen()->SetColor(colour);
        Canvas.Pen()->SetWidth(1);
        if (!Draw) continue;
        // The head line gets only an underline; the leader is drawn together with the foot line.
        if (k == 1)
            DrawStyledLinePixels(Canvas, BL, BR, 0, 1);
        else
            LeaderAndUnderline(Canvas, box, ToPixel(box, leader), BL, BR);
    }
    LeaderStart = leader;
    // BL and BR hold the line laid out last, normally the foot line. They are whole pixels
    // converted back, whereas the leader keeps its exact world value.
    End1 = ToWorld(box, BL);
    End2 = ToWorld(box, BR);
    return moved.Shown;
}

// The returned Base is the label's anchor, after any move. When the function leaves early with
// false, Base and both ends keep the caller's values, so the return value has to be checked before
// they are used.
bool LocateEndJointLabel(TCanvas& Canvas, bool BeamList, Integer OfsID, Byte EndIndex, const TPoint2D& EndPoint,
                         Integer JointNumber, double Angle, bool Locked, double TextSize, double Distance,
                         const TDrawParam& DrawParam, TPoint2D& Base, TPoint2D& End1, TPoint2D& End2, bool Draw) {
    if (!DrawParam.PaintBox) return false;
    const BuildingModel& building = DrawnBuilding(DrawParam);
    const Integer rec = FindKanaRec(building, JointNumber);
    if (rec <= 0) return false;
    const TKanaRec r = building.Kana[rec];
    const TQPaintBox& box = *DrawParam.PaintBox;
    ShortInt sx = 0, sy = 0;
    std::string text;
    // Sets the two alignments along with the text, from the joint and the angle; they are passed
    // on to the text routine below.
    GetKanaLabel(building, JointNumber, sx, sy, text, Angle);
    int32_t entry = 10;
    if (MemberAttrOf(building, OfsID) & (EndIndex == 0 ? 0x20000 : 0x40000))
        entry = 7;
    else if (Locked)
        entry = 188;
    const TColor colour = PlanMemberColour(entry, DrawParam.Monochrome, 0, 0);

    // Distance is in millimetres; the factor 100 turns it into world units, so 250 becomes 25000.
    TPoint2D base = Pt_Polar(EndPoint, Angle, Distance * 100);
    const TMovedLabel moved = FindMovedLabel(OfsID, DrawParam, 1, EndIndex);
    if (moved.BaseMoved) base = moved.Base;
    const TRect2D& w = DrawParam.WorldRect;
    // Visibility is judged here in world coordinates on the anchor alone. A label anchored just
    // outside is dropped even if its text would reach into view.
    if (LessEps(base.X, w.X1, 1e-4) || GreaterEps(base.X, w.X2, 1e-4) || LessEps(base.Y, w.Y1, 1e-4) ||
        GreaterEps(base.Y, w.Y2, 1e-4))
        return false;
    TPoint BL = ToPixel(box, base), BR = BL;
    if (moved.Shown) {
        if (r.Code == 1) {
            // Leaves before the outputs are written: a beam metal whose second value is 1.0 has no
            // label to pick.
            if (BeamList && r.Values.get(1) == 1.0) return false;
            text = MetalNameOfCode(BeamList ? gMastBeamMetal : gMastColmMetal, r.Values.get(0));
        } else if (DrawParam.Pass.DebugNames) {
            // The joint number and a record byte are added only in debug mode and never to metal
            // names. They lengthen the text and with it the reported ends.
            text += " " + IntToStr(JointNumber) + " " + IntToStr(r.Byte1);
        }
        DrawRotatedTextEx(Canvas, text, colour, PaperMmToPixels(TextSize, DrawParam.WorldRect, DrawParam.PixelSize),
                          ToPixel(box, base), 0, sx, sy, BL, BR, Draw);
    }
    Base = base;
    End1 = ToWorld(box, BL);
    End2 = ToWorld(box, BR);
    return moved.Shown;
}

// The label text and the bolt record come from one lookup, and failure there ends the call before
// any output is set.
bool LocateBoltLabel(TCanvas& Canvas, Integer OfsID, double TextSize, const TDrawParam& DrawParam,
                     TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2, bool Draw) {
    if (!DrawParam.PaintBox) return false;
    TBoltRec bolt{};
    std::string text;
    if (!BoltLabelSource(DrawnBuilding(DrawParam), OfsID, bolt, text)) return false;
    const TQPaintBox& box = *DrawParam.PaintBox;
    const TPoint2D position{bolt.X, bolt.Y};
    const TMovedLabel moved = FindMovedLabel(OfsID, DrawParam, 2, 0);
    const TPoint2D leader = moved.BaseMoved ? moved.Base : position;
    // The default offset is 200 mm right and down, added in pixels because pixel Y grows downward.
    // A moved text point is converted directly.
    TPoint base = moved.TextGiven ? ToPixel(box, moved.Text)
                                  : TPoint{box.WorldToPixelX(position.X) + box.WorldToPixelLen(20000),
                                           box.WorldToPixelY(position.Y) + box.WorldToPixelLen(20000)};
    // The text point decides, not the leader: a bolt in view whose text was moved off screen
    // yields no label.
    if (!InsidePixels(base, DrawParam)) return false;
    int32_t entry = 184;
    if (bolt.Flags & 2)
        entry = 7;
    else if (bolt.Flags & 64)
        entry = 188;
    const TColor colour = PlanMemberColour(entry, DrawParam.Monochrome, 0, 0);
    // Presets both ends to the text point, which is what a hidden label returns.
    TPoint BL = base, BR = base;
    if (moved.Shown) {
        DrawRotatedTextEx(Canvas, text, colour, PaperMmToPixels(TextSize, DrawParam.WorldRect, DrawParam.PixelSize),
                          base, 0, 1, 1, BL, BR, Draw);
        Canvas.Pen()->SetColor(colour);
        Canvas.Pen()->SetWidth(1);
        if (Draw) LeaderAndUnderline(Canvas, box, ToPixel(box, leader), BL, BR);
    }
    LeaderStart = leader;
    End1 = ToWorld(box, BL);
    End2 = ToWorld(box, BR);
    return moved.Shown;
}
