/*
 * Decides whether a member's text or marks may be placed in the plan and hands the placing to the
 * installed drawing service. MemberMarkPlacement turns the identifier into a table base and index,
 * tests visibility by that base, then branches on the label kind and the member's kind. Roof faces
 * take another path: their label point comes from RoofFaceLabelPoint, which reads stored positions
 * and outlines itself. SetMemberMarkDrawing has to run before either query, since both return
 * False while the shared pointer is null.
 */
#include "model/outlines/member_mark_placement.h"

#include <algorithm>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"

namespace {

IMemberMarkDrawing* gMarkDrawing = nullptr;

// Index of the first face of the roof body marked as its main face; 0 none.
Integer MainFaceOf(Byte roofBody) {
    const auto& t = Model().RoofFaces;
    for (Integer i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec f = t[i];
        if (f.RoofBodyID == roofBody && f.Layer == 1) return i;
    }
    return 0;
}

}  // namespace

// The pointer is kept without ownership, so the drawing object must stay alive while it is
// installed; passing null turns both queries off again.
void SetMemberMarkDrawing(IMemberMarkDrawing* drawing) { gMarkDrawing = drawing; }

bool RoofFaceLabelPoint(Integer OfsID, const TDrawParam& Params, TPoint2D& Out) {
    if (gMarkDrawing == nullptr) return false;
    const auto& posi = Model().Lists.DrawPosi;
    const int32_t k = posi.IndexOf(OfsID, gMarkDrawing->DrawKey(Params), 0, 0, 1);
    // A stored position ends the search even when it is hidden: Out is filled, the answer is
    // False, and the outline mean is not tried.
    if (k >= 0) {
        const TDrawPosi& d = posi.GetItem(k);
        Out = {d.Pos.X, d.Pos.Y};
        return d.Shown != 0;
    }
    if (OfsBaseOf(OfsID) != kBaseRoofFace) return false;
    const Integer index = ResolveMemberId(OfsID) - kBaseRoofFace * kOfsBaseStep;
    const auto& t = Model().RoofFaces;
    if (index < 1 || index > t.Count()) return false;
    const TRoofFaceRec f = t[index];
    const Integer count = f.PointCount;
    // The clamp bounds the outline reads whatever count the record holds, and the zero test below
    // keeps the mean from dividing by zero. Corners (0,0), (400,0), (400,300) and (0,300) give
    // (200,150).
    const int n = std::clamp<Integer>(count, 0, 51);
    if (n == 0) return false;
    Double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        const TPoint2D p = f.Outline.get(static_cast<size_t>(i));
        sx += p.X;
        sy += p.Y;
    }
    Out = {sx / n, sy / n};
    return true;
}

bool MemberMarkPlacement(Integer OfsID, Integer CallerValue, Byte Reverse, Byte& PointMark, TPoint2D& P1,
                         TPoint2D& P2, TPoint2D& P3, const TDrawParam& Params, Byte LabelKind) {
    if (gMarkDrawing == nullptr) return false;
    const BuildingModel& m = Model();
    const int base = OfsBaseOf(OfsID);
    const Integer ofsIndex = ResolveMemberId(OfsID);
    if (ofsIndex <= 0) return false;
    // The tables below are read by their own index, so the base offset comes off; FillMemberInfo
    // still takes the identifier with the offset in it.
    const Integer index = ofsIndex - base * kOfsBaseStep;
    Integer mainFace = 0;
    bool shown = false;
    if (base == kBaseTuka) {
        const Cardinal f = m.Tuka[index].Flags;
        shown = (f & (1024u | 512u)) != 0;
    } else if (base == kBaseRoofFace) {
        // A face follows the display flag of its body's main face, not its own; a body without a
        // main face counts as shown.
        mainFace = MainFaceOf(m.RoofFaces[index].RoofBodyID);
        shown = mainFace == 0 || (m.RoofFaces[mainFace].Flags & kFlagDisplayed) != 0;
    } else if (base == kBaseRoofLine) {
        shown = (m.RoofLines[index].Flags & 0xFFu) == 0;
    } else {
        TBuzaiInfoRec d{};
        FillMemberInfo(ofsIndex, d);
        shown = (d.Flags & kFlagDisplayed) != 0;
    }
    if (!shown) return false;
    TBuzaiInfoRec d{};
    if (base == kBaseRoofFace)
        d.Kind = 12;  // a roof face needs no description here
    else
        FillMemberInfo(ofsIndex, d);
    const Integer mark = gMarkDrawing->MemberMarkByOfsID(OfsID);
    if (LabelKind == kLabelMemberText) return gMarkDrawing->PlaceMemberText(OfsID, mark, CallerValue, P1, P2, P3, Params);
    if (LabelKind == kLabelEndMarks) {
        switch (d.Kind) {
            case kKindColumn:
            case kKindTuka:
                if (!gMarkDrawing->SwitchOn(Params, d.Kind, TMarkSwitch::JointMarks) || Reverse != 0) return false;
                PointMark = 1;
                return gMarkDrawing->PlacePointMarks(OfsID, mark, P1, P2, P3, Params);
            case kKindRoofFace: {
                if (!gMarkDrawing->SwitchOn(Params, d.Kind, TMarkSwitch::RoofFaceLabels)) return false;
                const Integer face = mainFace != 0 ? mainFace : index;
                return RoofFaceLabelPoint(MemberIdFromIndex(kBaseRoofFace * kOfsBaseStep + face), Params, P3);
            }
            case kKindChukanKako: return false;
            default: {
                if (!gMarkDrawing->SwitchOn(Params, d.Kind, TMarkSwitch::EndMarks)) return false;
                const Double angle = Pt_Angle(d.P1.X, d.P1.Y, d.P2.X, d.P2.Y);
                // Cleared before the joint tests, so it becomes 0 even when this end has no joint
                // and the answer is False.
                PointMark = 0;
                if (Reverse == 0 && d.JointNoS >= 0)
                    return gMarkDrawing->PlaceEndMarks(OfsID, mark, 0, angle, P1, P2, P3, Params);
                // Adding pi turns the direction round, so at either end the angle points from that
                // end into the member: a member running at 0 gets 0 at P1 and pi at P2.
                if (Reverse == 1 && d.JointNoE >= 0)
                    return gMarkDrawing->PlaceEndMarks(OfsID, mark, 1, static_cast<Double>(angle + cPi), P1, P2, P3,
                                                       Params);
                return false;
            }
        }
    }
    if (LabelKind == kLabelMachiningMarks && d.Kind == kKindChukanKako &&
        gMarkDrawing->SwitchOn(Params, d.Kind, TMarkSwitch::MachiningMarks)) {
        PointMark = 1;
        return gMarkDrawing->PlaceMachiningMarks(OfsID, mark, P1, P2, P3, Params);
    }
    return false;
}
