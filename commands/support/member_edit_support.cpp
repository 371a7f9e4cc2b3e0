/*
 * Supports the member edit commands with marking, picking, temporary guide shapes and a search for
 * the nearest axis. Marks go into the model whether or not a canvas exists; guides touch the
 * canvas alone and leave the model as it is. Picks end in an event or a candidate menu, so the
 * caller carries on in a later event and not from the return value. The geometry helpers at the
 * end use model units and radians.
 */
#include "commands/support/member_edit_support.h"

#include <cmath>

#include "commands/support/command_support.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/draw_params.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "platform/string_list.h"

void MarkAndDraw(TEditorServices& Form, TQPaintBox* Box, Integer OfsId, Byte Mark) {
    WithPlanCanvas(Form, Box, [&](const TDrawParam* P, TExCanvas* C) {
        // Without a canvas the mark is still stored, so the model does not depend on whether
        // drawing was possible.
        if (C) MarkElement(Form.Building(), true, OfsId, Mark, P, C);
        else MarkElementNoRedraw(Form.Building(), OfsId, Mark);
    });
}

uint8_t PickMemberOfKinds(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds,
                          int32_t& Target) {
    TStringList list;
    Byte end = 0;
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), Kinds, end, &list, nullptr, false);
    // The hit is passed on as found, so the helper sets Target and posts ceIndexPicked itself;
    // with several candidates Target stays unchanged until the menu answers.
    return PostPickOrOfferCandidates(Form, found, list, Target, false);
}

void GuideCross(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& P) {
    if (auto g = CommandGuide(Form, Box)) g->Cross(P);
}

void GuideArrow(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& From, const TPoint2D& To) {
    auto g = CommandGuide(Form, Box);
    if (!g) return;
    const double len = PointDistance(From, To);
    // Two equal points give no direction for the head, so nothing is drawn.
    if (len <= 0) return;
    const double a = std::atan2(To.Y - From.Y, To.X - From.X);
    // The head is 15 pixels long whatever the zoom.
    const double head = 15 * (Box ? Box->Scale() : 100.0);
    g->Line(From, To);
    // The head strokes leave the tip at 150 degrees either side of the arrow's direction, which is
    // 30 degrees off the shaft running back. For an arrow along +X they point back to the upper
    // and lower left.
    g->Line(To, PointAt(To, a + M_PI * 5 / 6, head));
    g->Line(To, PointAt(To, a - M_PI * 5 / 6, head));
}

void GuideOutline(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& A, const TPoint2D& B, double Width) {
    auto g = CommandGuide(Form, Box);
    if (!g) return;
    std::array<TPoint2D, 5> o{};
    MemberOutline(A, B, Width, o, 0, 0);
    // Five points give four sides, o[0]-o[1] up to o[3]-o[4].
    for (size_t i = 0; i + 1 < o.size(); ++i) g->Line(o[i], o[i + 1]);
}

// Takes the table's base off the resolved id. The result is not range checked, so an id from
// another table gives a number that is no valid index for Base.
Integer MemberRecordIndex(const BuildingModel& Building, Integer OfsId, int Base) {
    return ResolveMemberId(Building, OfsId) - OfsBaseValue(Base);
}

double PointDistance(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

TPoint2D PointAt(const TPoint2D& From, double Angle, double Length) {
    return {From.X + Length * std::cos(Angle), From.Y + Length * std::sin(Angle)};
}

// X positions, Y positions and then line records compete for one best distance, which starts at
// Dist and shrinks with each accepted offer. Index and Kind are written together, and keep the
// caller's values when the result is false.
bool AxisElementAt(const BuildingModel& Building, const TPoint2D& P, uint8_t Floor, uint8_t Pattern, double Dist,
                   int32_t& Index, uint8_t& Kind) {
    const BuildingModel& m = Building;
    double best = Dist;
    bool found = false;
    auto offer = [&](double d, int32_t i, uint8_t k) {
        if (LessEps(d, best, 1e-4)) best = d, Index = i, Kind = k, found = true;
    };
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) offer(std::fabs(P.X - m.AxisPosX[i].Coord), i, 0);
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) offer(std::fabs(P.Y - m.AxisPosY[i].Coord), i, 1);
    // The mask keeps the shift within 32 bits: pattern 3 tests the value 8, and pattern 35 wraps
    // to the same bit.
    const uint32_t pattern = 1u << (Pattern & 31);
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
        const TAxisLineRec a = m.AxisLines[i];
        if (a.Kind != Floor || !(a.LineFlags & pattern)) continue;
        // Measured to the segment and not to its endless line, so a point beyond an end is as far
        // away as that end.
        offer(DistancePointSegment(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, P.X, P.Y), i, 2);
    }
    return found;
}
