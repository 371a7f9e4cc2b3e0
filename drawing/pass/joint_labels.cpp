/*
 * Writes joint, hardware and bolt labels in world coordinates, where one unit is a hundredth of a
 * millimetre. The label functions fetch a text, let a moved position replace the computed one,
 * choose the colour by member or bolt flags and then by lock state, and hand back the leader start
 * and the text's two ends. The column and bolt labels also get an underline and a leader. The
 * hardware marks work differently: they search for the point where the beam axis crosses each end
 * outline and draw a strip there.
 */
#include "drawing/pass/joint_labels.h"

#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/joint_label_sources.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "drawing/texts/text_blocks.h"
#include "geometry/ex_canvas.h"
#include "geometry/key_guard.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/outlines/member_end_shape.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/sysutils.h"

namespace {


void Underline(TExCanvas& Canvas, const TPoint2D& Leader, const TPoint2D& E1, const TPoint2D& E2, bool WithLeader) {
    // The leader joins the underline at E1 unless the helper picks the far end E2, so the order of
    // E1 and E2 matters.
    if (WithLeader) DrawStyledSegment(Canvas, Leader, LeaderGoesToFarEnd(Leader, E1, E2) ? E2 : E1, 0, 1);
    DrawStyledSegment(Canvas, E1, E2, 0, 1);
}

void SetLabelPen(TExCanvas& Canvas, TColor Colour) {
    SetPenColour(Canvas, Colour);
    if (TPen* pen = Canvas.GetPen()) pen->SetWidth(1);
}

}  // namespace

// Codes named in the switch are settled first and the ranges take the rest. Code 15 falls to the
// range 14 to 18 and gives "桁差し", while 19 is caught by the switch as "大入れ". Code 1 matches
// nothing and gives "なし".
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
    const BuildingModel& building = DrawnBuilding(P);
    // Index 0 is the head joint and index 1 the foot joint, matching k = 1 and k = 2 in the loop
    // below.
    std::string lines[2] = {JointLabelOf(building, HeadJoint, false, 0, sx, sy),
                            JointLabelOf(building, FootJoint, false, 0, sx, sy)};
    for (std::string& l : lines)
        if (l.empty()) l = "無し";
    const double H = Height * Scale;
    const TMovedLabel moved = FindMovedLabel(OfsID, P, 1, 0);
    const TPoint2D leader = moved.BaseMoved ? moved.Base : Base;
    const Integer attr = MemberAttrOf(building, OfsID);
    // Both ends start at the leader point, so a hidden label still returns defined positions.
    TPoint2D e1 = leader, e2 = leader;
    for (int k = 1; k <= 2 && moved.Shown; ++k) {
        int32_t entry = 177;
        // Either flag bit colours both lines with entry 7 and outranks the lock, which is looked
        // at per line.
        if (attr & (0x20000 | 0x40000)) entry = 7;
        else if (k == 1 ? HeadLocked : FootLocked) entry = 188;
        const TColor colour = ElementColour(P, entry, 0, 0);
        // A moved text point is the place of the foot line, with the head line one text height
        // above it. Unmoved, the lines hang below the base: with H = 20000 they stand 25000 and
        // 45000 under Base.Y.
        if (moved.TextGiven)
            DrawMarkedText(Canvas, lines[k - 1], colour, Scale, Height, {moved.Text.X, moved.Text.Y + (2 - k) * H}, 0,
                           1, -1, e1, e2, Draw, "");
        else
            DrawMarkedText(Canvas, lines[k - 1], colour, Scale, Height, {Base.X + 50000, Base.Y - 5000 - k * H}, 0, 0,
                           -1, e1, e2, Draw, "");
        SetLabelPen(Canvas, colour);
        // Only the lower line carries the leader; the upper one gets just its underline.
        if (Draw) Underline(Canvas, leader, e1, e2, k == 2);
    }
    LeaderStart = leader;
    End1 = e1;
    End2 = e2;
    return moved.Shown;
}

// Returns false before touching the three output points when the joint has no record or its code
// carries no label here. A label that is merely hidden also returns false, but its points are
// filled in.
bool DrawEndJointLabel(TExCanvas& Canvas, bool BeamList, Integer OfsID, double Scale, Byte EndIndex,
                       const TPoint2D& EndPoint, Integer JointNumber, double Angle, bool Locked, double Height,
                       double Distance, int32_t, const TDrawParam& P, TPoint2D& LeaderStart, TPoint2D& End1,
                       TPoint2D& End2, bool Draw) {
    const BuildingModel& building = DrawnBuilding(P);
    const Integer rec = FindKanaRec(building, JointNumber);
    if (rec <= 0) return false;
    const TKanaRec r = building.Kana[rec];
    ShortInt sx = 0, sy = 0;
    std::string text;
    GetKanaLabel(building, JointNumber, sx, sy, text, Angle);
    // A setting of 1 replaces the label by its class name. Code 0 is handled apart because
    // JointClassName would answer "なし" for it, where an empty text is wanted.
    if (DrawItem(P, 179).Values[2] == 1) text = r.Code == 0 ? std::string() : JointClassName(r.Code);
    int32_t entry = 10;
    // Tests only the bit of the end being labelled, unlike the column label, which accepts either
    // bit.
    if (MemberAttrOf(building, OfsID) & (EndIndex == 0 ? 0x20000 : 0x40000)) entry = 7;
    else if (Locked) entry = 188;
    const TColor colour = ElementColour(P, entry, 0, 0);
    // Distance is in millimetres and world units are hundredths, so 300 becomes 30000.
    TPoint2D base = Pt_Polar(EndPoint, Angle, Distance * 100);
    const TMovedLabel moved = FindMovedLabel(OfsID, P, 1, EndIndex);
    if (moved.BaseMoved) base = moved.Base;
    // Code 1 takes its text from a metal master, beam or column by BeamList, which overrides a
    // class name set above. In the beam list a second value of 1.0 suppresses the label.
    if (r.Code == 1) {
        if (BeamList && r.Values.get(1) == 1.0) return false;
        text = MetalNameOfCode(BeamList ? gMastBeamMetal : gMastColmMetal, r.Values.get(0));
    } else {
        switch (r.Code) {
            // These are the higher numbers of code pairs that share a class name, such as 5 and 6
            // or 57 and 58. Only the lower code of such a pair is labelled.
            case 6: case 8: case 30: case 35: case 37: case 39: case 58: return false;
            default: break;
        }
        if (P.Pass.DebugNames) text += " " + IntToStr(JointNumber) + " " + IntToStr(r.Byte1);
    }
    TPoint2D e1 = base, e2 = base;
    // Only the base can be moved for this label; a moved text point is not consulted.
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
    if (!BoltLabelSource(DrawnBuilding(P), OfsID, bolt, text)) return false;
    // A bolt without text gets neither underline nor leader, and the output points stay as the
    // caller left them.
    if (text.empty()) return false;
    const TPoint2D position{bolt.X, bolt.Y};
    const TMovedLabel moved = FindMovedLabel(OfsID, P, 2, 0);
    const TPoint2D leader = moved.BaseMoved ? moved.Base : position;
    // By default the text stands 200 mm to the right of the bolt and 200 mm below it.
    const TPoint2D at = moved.TextGiven ? moved.Text : TPoint2D{position.X + 20000, position.Y - 20000};
    int32_t entry = 184;
    // Bit value 2 outranks 64, so a bolt with both set takes entry 7.
    if (bolt.Flags & 2) entry = 7;
    else if (bolt.Flags & 64) entry = 188;
    const TColor colour = ElementColour(P, entry, 0, 0);
    TPoint2D e1 = at, e2 = at;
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

// Each end is handled on its own: read the joint record, find where the axis meets the end
// outline, draw the strip, then add the counts if Shift is down. An end that fails a step is
// skipped without affecting the other.
void DrawEndHardwareMarks(TExCanvas& Canvas, Integer StartJoint, Integer EndJoint, Cardinal StartFlags,
                          Cardinal EndFlags, const TPoint2D& Start, const TPoint2D& End,
                          const TMemberEndShapeRec& EndShapes, const TDrawParam& P) {
    constexpr double kPi = 3.14159265358979323846;
    const Integer joints[2] = {StartJoint, EndJoint};
    const Cardinal flags[2] = {StartFlags, EndFlags};
    const double theta = Pt_Angle(Start.X, Start.Y, End.X, End.Y);
    for (size_t e = 0; e < 2; ++e) {
        if (joints[e] < 1) continue;  // no record has such a number
        TKanaRec k;
        CopyKanaRec(DrawnBuilding(P), joints[e], k);
        // Caps the count at five, which bounds the reads of Subs in the counting loop below.
        const int plates = k.SubCount > 5 ? 5 : k.SubCount;
        if (plates <= 0) continue;
        const TColor colour = (flags[e] & 1u) ? ElementColour(P, 188, 0, 0) : clBlack;
        SetPenColour(Canvas, colour);
        // The plate kind of the record's first item; kinds 4 and 5 sit
        // beside the axis by the record's side offset (Real80).
        const Byte first = k.Subs.get(0).Kind;
        // The axis is lengthened by 100 mm at both ends so that it can still cross an outline
        // lying beyond the nominal end points.
        TPoint2D t1 = Pt_Polar(Start, theta + kPi, 10000), t2 = Pt_Polar(End, theta, 10000);
        if (first == 4 || first == 5) {
            // Both points move by the same amount at right angles, so the search line stays
            // parallel to the axis.
            t1 = Pt_Polar(t1, theta + kPi / 2, k.Real80);
            t2 = Pt_Polar(t2, theta + kPi / 2, k.Real80);
        }
        const int n = EndShapes.OutlineCount[e] > 10 ? 10 : EndShapes.OutlineCount[e];
        bool found = false;
        TPoint2D c;
        // The outline is walked as an open chain and the first crossing wins, so the order of its
        // points decides when the axis meets it twice.
        for (int i = 0; i + 1 < n && !found; ++i)
            found = Seg_Cross(t1, t2, EndShapes.Outline[e][static_cast<size_t>(i)],
                              EndShapes.Outline[e][static_cast<size_t>(i) + 1], c) == 3;
        if (!found) continue;
        const double inward = e == 0 ? theta : theta + kPi;
        // d must be taken before c is pushed outward. The strip then reaches 100 mm inward from
        // the crossing and out millimetres beyond it; for kinds 4 and 5 out stays 0 and the strip
        // is 100 mm long.
        const TPoint2D d = Pt_Polar(c, inward, 10000);
        double out = 0;
        if (first == 0 || first == 2) out = cMemberEndPullBack + 105;
        else if (first == 1 || first == 3) out = cMemberEndPullBack + 120;
        c = Pt_Polar(c, inward + kPi, out * 100);
        alignas(8) TPoint2D q[5];
        MemberOutline(c, d, 2000, q, 0, 0);
        for (int i = 0; i < 4; ++i) DrawStyledLine(Canvas, q[i], q[i + 1], nullptr, 0, 2);
        // The key is tested per end with continue, so the strip at the second end is still drawn
        // when Shift is up.
        if ((GetKeyState(VK_SHIFT) & 0x8000) == 0) continue;
        int count[6] = {};
        for (int i = 0; i < plates; ++i) {
            const Byte kind = k.Subs.get(static_cast<size_t>(i)).Kind;
            // Kinds above 5 are left out of the counts, which keeps the index inside the array.
            if (kind <= 5) ++count[kind];
        }
        TPoint2D l, r;
        // Kind 5 hides the other counts, and kind 4 hides those of 0 to 3. Otherwise kinds 0 and 1
        // are summed into one text and 2 and 3 into another: plates of kinds 0, 1 and 2 give
        // "2(ｶ)" and "1(ﾘ)".
        if (count[5] > 0) {
            DrawMarkedText(Canvas, IntToStr(count[5]) + "(♀)", colour, P.Scale, 2, d, 0, 0, 0, l, r, true, "");
        } else if (count[4] > 0) {
            DrawMarkedText(Canvas, IntToStr(count[4]) + "(♂)", colour, P.Scale, 2, d, 0, 0, 0, l, r, true, "");
        } else {
            if (const int below = count[0] + count[1]; below > 0)
                DrawMarkedText(Canvas, IntToStr(below) + "(ｶ)", colour, P.Scale, 2, d, 0, 0, -1, l, r, true, "");
            if (const int above = count[2] + count[3]; above > 0)
                DrawMarkedText(Canvas, IntToStr(above) + "(ﾘ)", colour, P.Scale, 2, d, 0, 0, 1, l, r, true, "");
        }
    }
}
