/*
 * Puts joint and bolt names on the drawing and hands the caller the geometry of each label. The
 * column, member-end and bolt routines follow one path: find the text, look up a moved label for
 * the element, pick a colour entry from the member's flags, then draw. LeaderStart, End1 and End2
 * are written just before the final return, so after an early false they hold whatever the caller
 * put there. That final return passes on whether the label is shown.
 */
#include "drawing/joint_labels.h"

#include "core/master_catalogue.h"
#include "core/point_helpers.h"
#include "drawing/element_drawing_common.h"
#include "drawing/joint_label_sources.h"
#include "drawing/member_texts.h"
#include "drawing/styled_lines.h"
#include "drawing/text_blocks.h"
#include "geometry/ex_canvas.h"
#include "model/building_model.h"
#include "model/joint_store.h"
#include "platform/sysutils.h"

namespace {


void Underline(TExCanvas& Canvas, const TPoint2D& Leader, const TPoint2D& E1, const TPoint2D& E2, bool WithLeader) {
    if (WithLeader) DrawStyledSegment(Canvas, Leader, LeaderGoesToFarEnd(Leader, E1, E2) ? E2 : E1, 0, 1);
    DrawStyledSegment(Canvas, E1, E2, 0, 1);
}

void SetLabelPen(TExCanvas& Canvas, TColor Colour) {
    SetPenColour(Canvas, Colour);
    // The width is set back to 1 because the pen is shared and may still carry the width of an
    // earlier line; a canvas without a pen is left alone.
    if (TPen* pen = Canvas.GetPen()) pen->SetWidth(1);
}

}  // namespace

// Single codes are matched first and the ranges afterwards, so 19 gets its own name although it
// lies between the ranges 14 to 18 and 20 to 26. A code in neither, such as 27, ends at "なし".
std::string JointClassName(int32_t Code) {
    auto in = [&](int32_t a, int32_t b) { return Code >= a && Code <= b; };
    switch (Code) {
        case 2: case 33: case 41: case 42: case 51: case 52: return "蟻";
        case 3: return "茶臼";
        case 4: return "兜蟻";
        case 5: case 6: case 36: case 37: return "鎌継手";
        case 7: case 8: case 34: case 35: return "蟻継手";
        case 19: return "大入れ";
        case 43: return "ホゾ";
        case 46: case 59: case 60: return "桁差し";
        case 29: case 30: return "相欠き継手";
        case 38: case 39: return "追掛け継手";
        case 57: case 58: return "台持ち継手";
        default: break;
    }
    if (in(9, 13) || in(53, 56)) return "胴差し";
    if (in(14, 18)) return "桁差し";
    if (in(20, 26)) return "ホゾ";
    return "なし";
}

bool DrawColumnJointLabels(TExCanvas& Canvas, Integer OfsID, const TPoint2D& Base, double Scale, Integer FootJoint,
                           Integer HeadJoint, bool FootLocked, bool HeadLocked, double Height, int32_t,
                           const TDrawParam& P, TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2,
                           bool Draw) {
    ShortInt sx, sy;
    // The head comes first, so k = 1 below is the head and k = 2 the foot.
    std::string lines[2] = {JointLabelOf(HeadJoint, false, 0, sx, sy), JointLabelOf(FootJoint, false, 0, sx, sy)};
    for (std::string& l : lines)
        if (l.empty()) l = "無し";
    const double H = Height * Scale;
    const TMovedLabel moved = FindMovedLabel(OfsID, P, 1, 0);
    const TPoint2D leader = moved.BaseMoved ? moved.Base : Base;
    const Integer attr = MemberAttrOf(OfsID);
    TPoint2D e1 = leader, e2 = leader;
    for (int k = 1; k <= 2 && moved.Shown; ++k) {
        int32_t entry = 177;
        if (attr & (0x20000 | 0x40000)) entry = 7;
        else if (k == 1 ? HeadLocked : FootLocked) entry = 188;
        const TColor colour = ElementColour(P, entry, 0, 0);
        // A moved text position belongs to the foot line and the head goes one line height above
        // it: with Height 3 and Scale 100, H is 300 and the head is at Text.Y + 300.
        if (moved.TextGiven)
            DrawMarkedText(Canvas, lines[k - 1], colour, Scale, Height, {moved.Text.X, moved.Text.Y + (2 - k) * H}, 0,
                           1, -1, e1, e2, Draw, "");
        else
            DrawMarkedText(Canvas, lines[k - 1], colour, Scale, Height, {Base.X + 50000, Base.Y - 5000 - k * H}, 0, 0,
                           -1, e1, e2, Draw, "");
        SetLabelPen(Canvas, colour);
        // Both lines are underlined but the leader is drawn once, with the foot. The ends returned
        // are therefore those of the foot line, the one the leader touches.
        if (Draw) Underline(Canvas, leader, e1, e2, k == 2);
    }
    LeaderStart = leader;
    End1 = e1;
    End2 = e2;
    return moved.Shown;
}

bool DrawEndJointLabel(TExCanvas& Canvas, bool BeamList, Integer OfsID, double Scale, Byte EndIndex,
                       const TPoint2D& EndPoint, Integer JointNumber, double Angle, bool Locked, double Height,
                       double Distance, int32_t, const TDrawParam& P, TPoint2D& LeaderStart, TPoint2D& End1,
                       TPoint2D& End2, bool Draw) {
    const Integer rec = FindKanaRec(JointNumber);
    if (rec <= 0) return false;
    const TKanaRec r = Model().Kana[rec];
    ShortInt sx = 0, sy = 0;
    std::string text;
    GetKanaLabel(JointNumber, sx, sy, text, Angle);
    // With this setting the class name replaces the label text, while the alignment sx, sy from
    // GetKanaLabel stays in use.
    if (DrawItem(P, 179).Values[2] == 1) text = r.Code == 0 ? std::string() : JointClassName(r.Code);
    int32_t entry = 10;
    // Each end has its own attribute bit, 0x20000 for end 0 and 0x40000 for end 1, and that bit
    // takes precedence over the locked colour.
    if (MemberAttrOf(OfsID) & (EndIndex == 0 ? 0x20000 : 0x40000)) entry = 7;
    else if (Locked) entry = 188;
    const TColor colour = ElementColour(P, entry, 0, 0);
    TPoint2D base = Pt_Polar(EndPoint, Angle, Distance * 100);
    const TMovedLabel moved = FindMovedLabel(OfsID, P, 1, EndIndex);
    if (moved.BaseMoved) base = moved.Base;
    if (r.Code == 1) {
        if (BeamList && r.Values.get(1) == 1.0) return false;
        // Code 1 takes its name from a metal master table, which overwrites the class name chosen
        // above.
        text = MetalNameOfCode(BeamList ? gMastBeamMetal : gMastColmMetal, r.Values.get(0));
    } else {
        switch (r.Code) {
            // Each of these codes shares its class name with the code one below it, for example 5
            // and 6 or 57 and 58. Only the lower one of such a pair gets a label.
            case 6: case 8: case 30: case 35: case 37: case 39: case 58: return false;
            default: break;
        }
        if (P.Pass.DebugNames) text += " " + IntToStr(JointNumber) + " " + IntToStr(r.Byte1);
    }
    TPoint2D e1 = base, e2 = base;
    if (moved.Shown) DrawMarkedText(Canvas, text, colour, Scale, Height, base, 0, sx, sy, e1, e2, Draw, "");
    LeaderStart = base;
    End1 = e1;
    End2 = e2;
    return moved.Shown;
}

bool DrawBoltLabel(TExCanvas& Canvas, Integer OfsID, double Height, double Scale, const TDrawParam& P,
                   TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2, bool Draw) {
    TBoltRec bolt{};
    std::string text;
    if (!BoltLabelSource(OfsID, bolt, text)) return false;
    if (text.empty()) return false;
    const TPoint2D position{bolt.X, bolt.Y};
    const TMovedLabel moved = FindMovedLabel(OfsID, P, 2, 0);
    const TPoint2D leader = moved.BaseMoved ? moved.Base : position;
    // Without a moved text the label goes 20000 right of and 20000 below the bolt, while the
    // leader still starts at the bolt itself or at its moved base.
    const TPoint2D at = moved.TextGiven ? moved.Text : TPoint2D{position.X + 20000, position.Y - 20000};
    int32_t entry = 184;
    if (bolt.Flags & 2) entry = 7;
    else if (bolt.Flags & 64) entry = 188;
    const TColor colour = ElementColour(P, entry, 0, 0);
    TPoint2D e1 = at, e2 = at;
    // Unlike the joint labels, nothing is measured when Draw is false, so End1 and End2 then both
    // equal the text position.
    if (moved.Shown && Draw) {
        DrawMarkedText(Canvas, text, colour, Scale, Height, at, 0, 1, 1, e1, e2, true, "");
        SetLabelPen(Canvas, colour);
        Underline(Canvas, leader, e1, e2, true);
    }
    LeaderStart = leader;
    End1 = e1;
    End2 = e2;
    return moved.Shown;
}
