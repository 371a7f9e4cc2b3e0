/*
 * Finds which drawn text lies nearest to a point, and builds the records that make the search
 * possible. The builders turn a label's drawing arguments into a TDrawnLabel whose Layout closure
 * can repeat the layout later, and DrawnLabels holds the shared list. MemberPickText walks that
 * list, gets each position key from KeyOf, runs Layout and measures. FindPlaneLabelAt does without
 * the list and has the load drawing collect its points again. MemberPickText finds nothing until a
 * drawing has filled the list.
 */
#include "drawing/pass/text_move_picks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/foundation_load_overlays.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/texts/member_texts.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"

namespace {

// Added to a foundation's index to form the element number of its load label, so index 3 gives
// 60000003.
constexpr Integer kLoadLabelBase = 60000000;

}  // namespace

std::vector<TDrawnLabel>& DrawnLabels() {
    static std::vector<TDrawnLabel> labels;
    return labels;
}

TDrawnLabel MemberTextLabel(Integer OfsID, int32_t Item) {
    TDrawnLabel l;
    l.OfsID = OfsID;
    l.Family = TLabelFamily::MemberText;
    // Captures the two numbers only; building, scale and paint box come from P at the call, so the
    // layout follows the view of the pick.
    l.Layout = [OfsID, Item](TExCanvas& Canvas, const TDrawParam& P, int32_t Slot, TPoint2D& Base, TPoint2D& E1,
                             TPoint2D& E2, bool& Leader) {
        return DrawMemberTextByOfsID(DrawnBuilding(P), Canvas, P.PaintBox, 0, P.Scale, Slot, Item, OfsID, Base, E1, E2,
                                     Leader, false);
    };
    return l;
}

TDrawnLabel ColumnJointLabel(Integer OfsID, const TPoint2D& Position, Integer FootJoint, Integer HeadJoint,
                             double Height, int32_t Place) {
    TDrawnLabel l;
    l.OfsID = OfsID;
    l.Family = TLabelFamily::JointLabel;
    // Captures by value, so Position is copied and the closure stays usable after the caller's
    // point is gone.
    l.Layout = [=](TExCanvas& C, const TDrawParam& P, int32_t, TPoint2D& B, TPoint2D& E1, TPoint2D& E2,
                   bool& Leader) {
        Leader = true;
        return DrawColumnJointLabels(C, OfsID, Position, P.Scale, FootJoint, HeadJoint, false, false, Height, Place,
                                     P, B, E1, E2, false);
    };
    return l;
}

TDrawnLabel EndJointLabel(Integer OfsID, Byte EndIndex, const TPoint2D& EndPoint, Integer JointNumber, double Angle,
                          bool Locked, double Height, double Distance, int32_t Place) {
    TDrawnLabel l;
    l.OfsID = OfsID;
    l.Family = TLabelFamily::JointLabel;
    l.EndFlag = EndIndex;
    l.Layout = [=](TExCanvas& C, const TDrawParam& P, int32_t, TPoint2D& B, TPoint2D& E1, TPoint2D& E2,
                   bool& Leader) {
        // Without a leader the pick measures to the base alone, so E1 and E2 have no say in which
        // label wins.
        Leader = false;
        return DrawEndJointLabel(C, true, OfsID, P.Scale, EndIndex, EndPoint, JointNumber, Angle, Locked, Height,
                                 Distance, Place, P, B, E1, E2, false);
    };
    return l;
}

TDrawnLabel BoltLabel(Integer OfsID, double Height) {
    TDrawnLabel l;
    l.OfsID = OfsID;
    l.Family = TLabelFamily::BoltLabel;
    l.Layout = [=](TExCanvas& C, const TDrawParam& P, int32_t, TPoint2D& B, TPoint2D& E1, TPoint2D& E2,
                   bool& Leader) {
        Leader = true;
        return DrawBoltLabel(C, OfsID, Height, P.Scale, P, B, E1, E2, false);
    };
    return l;
}

namespace {

// The key each family's drawing looks its moved place up by, and the flag
// bit that draws the element's label held.
bool KeyOf(const TDrawnLabel& L, const TDrawParam& P, int32_t Slot, TLabelPositionKey& Key, Byte& Kind,
           Byte& Bit) {
    Key = {};
    Key.Element = L.OfsID;
    switch (L.Family) {
        case TLabelFamily::MemberText:
            Key.Number = static_cast<Byte>(Slot);
            Kind = 0;
            Bit = 16;
            return MemberTextStorey(DrawnBuilding(P), L.OfsID, Key.Storey);
        case TLabelFamily::JointLabel:
            Key = {L.OfsID, P.Floor, static_cast<Byte>(P.PtnData.ID), 1, L.EndFlag};
            Kind = 1;
            // The two ends of a member have separate bits: EndFlag 0 gives 17 and EndFlag 1 gives
            // 18.
            Bit = static_cast<Byte>(17 + L.EndFlag);
            return true;
        case TLabelFamily::BoltLabel:
            Key = {L.OfsID, P.Floor, static_cast<Byte>(P.PtnData.ID), 2, 0};
            Kind = 2;
            Bit = 1;  // a bolt's selected value 2
            return true;
    }
    return false;
}

}  // namespace

bool MemberPickText(TExCanvas& Canvas, const TDrawParam& P, int32_t Slot, const TPoint2D& At, double Dist,
                    TPickedLabel& Picked) {
    double best = Dist;
    bool found = false;
    const std::vector<TDrawnLabel> labels = DrawnLabels();
    for (const TDrawnLabel& l : labels) {
        TLabelPositionKey key;
        Byte kind = 0, bit = 0;
        // KeyOf must run before LabelPositionFixed, which needs the key it fills. A member text
        // whose storey lookup fails is skipped here too.
        if (!l.Layout || !KeyOf(l, P, Slot, key, kind, bit) || LabelPositionFixed(DrawnBuilding(P), key)) continue;
        TPoint2D base, e1, e2;
        bool leader = false;
        if (!l.Layout(Canvas, P, Slot, base, e1, e2, leader)) continue;
        const double d1 = std::hypot(At.X - base.X, At.Y - base.Y);
        const double d2 = DistancePointSegment(At, e1, e2);
        // The base wins a tie. With a leader, 300 to the base and 120 to the text line, the text
        // is taken and d is 120; without a leader d stays 300.
        const bool byBase = !leader || LessEqEps(d1, d2, 1e-4);
        const double d = byBase ? d1 : d2;
        // best starts at Dist and shrinks with each hit, so this one test both limits the reach
        // and keeps the nearest label.
        if (!LessEps(d, best, 1e-4)) continue;
        best = d;
        found = true;
        Picked = {};
        Picked.Element = l.OfsID;
        Picked.TextKind = kind;
        Picked.EndFlag = l.EndFlag;
        Picked.PositionNo = byBase ? 0 : 1;
        Picked.HighlightBit = bit;
        // For the text, the middle of its line is stored and not the nearest spot on it: ends (0,
        // 0) and (400, 0) give (200, 0).
        Picked.At = byBase ? base : TPoint2D{(e1.X + e2.X) / 2, (e1.Y + e2.Y) / 2};
        Picked.Key = key;
    }
    return found;
}

bool FindPlaneLabelAt(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& At, double Dist,
                      TPickedLabel& Picked) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    if (!r) return false;
    const int32_t n = static_cast<int32_t>(r->Foundations().size());
    double best = Dist;
    bool found = false;
    for (int32_t i = 0; i < n; ++i) {
        // A new list for each foundation makes j count from 0 within it, so j can serve as the
        // section number in TextKind and Key.
        TList_Point3D points;
        DrawCalc_FoundationLoad(Canvas, i, 0, &points, false, P);
        for (int32_t j = 0; j < points.Count(); ++j) {
            const TPoint3D q = points.Item(j);
            const double d = std::hypot(At.X - q.X, At.Y - q.Y);
            if (!LessEps(d, best, 1e-4)) continue;
            best = d;
            found = true;
            Picked = {};
            Picked.Element = kLoadLabelBase + i;
            Picked.TextKind = static_cast<Byte>(j);
            Picked.At = {q.X, q.Y};
            // As the load labels look their moved place up.
            Picked.Key = {kLoadLabelBase + i, static_cast<Byte>(P.PtnData.ID), 0, static_cast<Byte>(j), 1};
        }
    }
    return found;
}
