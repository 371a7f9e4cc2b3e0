/*
 * Places member labels along elevation segments, draws them, and finds the label nearest to a
 * point. Drawing can record each segment in a shared list; picking runs the same layout over that
 * list with drawing switched off, so hits follow the label's actual position, including a stored
 * one.
 */
#include "views/elevation/elevation_member_labels.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "drawing/texts/member_texts.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "model/access/member_access.h"
#include "model/access/member_labels.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// One list shared by drawing and picking. Each visible label drawn with Record adds an entry, so
// repeated recording without emptying it leaves duplicates.
std::vector<TElevLabelSegment>& ElevLabelSegments() {
    static std::vector<TElevLabelSegment> s;
    return s;
}

void ElevLabelAnchor(TPoint2D& P1, TPoint2D& P2, double& Angle, Byte Alignment, TPoint2D& Anchor) {
    // A direction beyond 180 degrees is turned round and the ends swapped. At 270 degrees the
    // angle becomes 90, and alignment 1 then anchors at what was P2.
    if (RadToDeg10(Angle) > 1800) {
        Angle -= kPi;
        std::swap(P1, P2);
    }
    if (Alignment == 1) Anchor = P1;
    else if (Alignment == 2) Anchor = P2;
    else Anchor = {(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
}

// Each output is written only if a stored position exists, so the caller must set defaults first.
// Without an entry the label counts as shown.
Byte FindMemberLabelPosi(const BuildingModel& Building, Integer Member, Integer PatternId, Byte Floor,
                         TPoint2D& SecondPt, Byte& HasSecond, TPoint2D& FirstPt) {
    const TList_DrawPosi& list = Building.Lists.DrawPosi;
    const int32_t i = list.IndexOf(Member, Floor, static_cast<Byte>(PatternId), 10, 0);
    if (i < 0) return 1;
    const TDrawPosi& d = list.GetItem(i);
    if (d.PosSet) FirstPt = {d.Pos.X, d.Pos.Y};
    if (d.Pos2Set) {
        HasSecond = 255;
        SecondPt = {d.Pos2.X, d.Pos2.Y};
    }
    return d.Shown;
}

bool DrawElevMemberLabel(const BuildingModel& Building, TExCanvas& Canvas, TQPaintBox* Box, TColor Colour, bool Record,
                         Byte& HasLeader, TPoint2D& A, TPoint2D& B, TPoint2D& C, const TElevPatternOf& PatternOf,
                         Byte Alignment, double Angle, TPoint2D P1, TPoint2D P2, Integer Member, Word Item,
                         Integer PatternId, double Scale, bool Draw) {
    TDrawPtnParam item;
    if (PatternOf) PatternOf(Item, item);
    if (!item.Visible) return false;
    // Recorded before the anchor step, which may swap the ends and change the angle. Picking
    // repeats that step itself and needs the original values.
    if (Record) ElevLabelSegments().push_back({Member, P1, P2, Angle, Item});
    TPoint2D anchor;
    ElevLabelAnchor(P1, P2, Angle, Alignment, anchor);
    const Byte floor = ElevMemberLabelFloor(Building, Member);
    TPoint2D second{}, first = anchor;
    Byte hasSecond = 0;
    FindMemberLabelPosi(Building, Member, PatternId, floor, second, hasSecond, first);
    TMemberLabelTexts texts;
    MemberLabelText(Building, Member, texts);
    bool leader = false;
    const bool drawn = DrawMemberLabel(Canvas, Box, Colour, Scale, item, first, Angle, ToDrawSize(texts), C, A, B,
                                       leader, Draw, hasSecond == 255, second, 0, false);
    HasLeader = leader ? 255 : 0;
    return drawn;
}

// A member whose floor cannot be read is treated as being on floor 1, so its label can still be
// laid out.
Byte ElevMemberLabelFloor(const BuildingModel& Building, Integer Member) {
    Byte floor = 1;
    try {
        GetMemberFloor(Building, Member, 0, floor);
    } catch (const Exception&) {
        floor = 1;
    }
    return floor;
}

Integer SecPickMemberLabel(const BuildingModel& Building, TExCanvas& Canvas, TQPaintBox* Box,
                           const TElevPatternOf& PatternOf, const TPoint2D& P, Integer PatternId, double Scale,
                           double MaxDist, TPoint2D& Anchor, Byte& EndFlag) {
    Integer best = -1;
    // Starting from MaxDist means a label must be nearer than that to count. If none is, the
    // result is -1 and Anchor and EndFlag keep their values.
    double bestDist = MaxDist;
    const std::vector<TElevLabelSegment> segments = ElevLabelSegments();
    for (const TElevLabelSegment& s : segments) {
        TPoint2D a, b, c;
        Byte leader = 0;
        if (!DrawElevMemberLabel(Building, Canvas, Box, 1, false, leader, a, b, c, PatternOf, 0, s.Angle, s.P1, s.P2,
                                 s.Member, s.Item, PatternId, Scale, false))
            continue;
        const double d1 = std::hypot(P.X - c.X, P.Y - c.Y);
        const double d2 = DistancePointSegment(P, a, b);
        const bool atAnchor = LessEqEps(d1, d2, 1e-4);
        const double d = atAnchor ? d1 : d2;
        // A later label must be nearer by more than the tolerance, so of two equally near labels
        // the first recorded one is kept.
        if (!LessEps(d, bestDist, 1e-4)) continue;
        best = s.Member;
        bestDist = d;
        // The far end b is reported only when the label has a leader and the segment a-b is nearer
        // than c: distances of 5 to c and 3 to the segment give EndFlag 1.
        if (leader == 0 || atAnchor) {
            Anchor = c;
            EndFlag = 0;
        } else {
            Anchor = b;
            EndFlag = 1;
        }
    }
    return best;
}
