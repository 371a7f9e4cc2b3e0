/*
 * Marks the shown, unmarked roof members that a plan rectangle touches and tells the caller
 * whether any mark was added. Struts are tested as points, while the three line tables share one
 * template that takes the table, its wildcard kind and its draw function. A record is written back
 * with its mark before it is redrawn, so the drawing already sees it as selected.
 */
#include "roof/commands/roof_member_box_selection.h"

#include <algorithm>

#include "core/shapes/polygon_measures.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "model/tables/building_model.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

bool Shown(Cardinal Flags) { return (Flags & kFlagDisplayed) != 0; }

// The wildcard counts when it stands in the list, not in the record: {18} matches kind 18, {16}
// with wildcard 16 matches any kind. An empty list matches nothing.
bool KindListed(Byte Kind, std::span<const Byte> Kinds, Byte Wildcard) {
    return std::any_of(Kinds.begin(), Kinds.end(), [&](Byte k) { return k == Kind || k == Wildcard; });
}

// The line members of one table: kind listed, plan line in or across the box.
template <class TTable, class TDraw>
bool PickLinesOfKinds(TEditorServices& F, TQPaintBox* Box, TTable& Table, Byte Selector, const TPoint2D& C1,
                      const TPoint2D& C2, std::span<const Byte> Kinds, Byte Wildcard, bool Draw, TDraw DrawFn) {
    if (Selector != 0) return false;
    bool any = false;
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        auto r = Table[i];
        if (r.Mark != 0 || !Shown(r.Flags) || !KindListed(r.Kind, Kinds, Wildcard)) continue;
        // The corners are passed on as given; they are not sorted here as PickTukaInBox does.
        if (!Seg_CrossRect(r.P1, r.P2, C1, C2)) continue;
        r.Mark = 1;
        Table[i] = r;
        any = true;
        if (Draw) RedrawOnPlan(F, Box, i, DrawFn);
    }
    // False also when the box holds members that were all marked before.
    return any;
}

}  // namespace

bool PickTukaInBox(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                   const TPoint2D& Corner2, bool Draw) {
    if (Selector != 0) return false;
    BuildingModel& m = Form.Building();
    const double x1 = std::min(Corner1.X, Corner2.X), x2 = std::max(Corner1.X, Corner2.X);
    const double y1 = std::min(Corner1.Y, Corner2.Y), y2 = std::max(Corner1.Y, Corner2.Y);
    bool any = false;
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        if (t.Mark != 0 || !Shown(t.Flags)) continue;
        const TPoint2D p = t.Pos;
        // The border belongs to the box: with corners (0, 0) and (1000, 500) a strut at (1000,
        // 500) is picked, one at X 1000.1 is not.
        if (p.X < x1 || p.X > x2 || p.Y < y1 || p.Y > y2) continue;
        t.Mark = 1;
        m.Tuka[i] = t;
        any = true;
        if (Draw) RedrawOnPlan(Form, Box, i, DrawPlan_RoofStrut);
    }
    return any;
}

bool PickRosuOfKinds(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                     const TPoint2D& Corner2, std::span<const Byte> Kinds, bool Draw) {
    // Each wrapper must pass the wildcard of its own table, as the three values differ.
    return PickLinesOfKinds(Form, Box, Form.Building().Rosu, Selector, Corner1, Corner2, Kinds, kAnyRosuKind, Draw,
                            DrawPlan_RoofMember);
}

bool PickTaruOfKinds(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                     const TPoint2D& Corner2, std::span<const Byte> Kinds, bool Draw) {
    return PickLinesOfKinds(Form, Box, Form.Building().Taru, Selector, Corner1, Corner2, Kinds, kAnyTaruKind, Draw,
                            DrawPlan_Rafter);
}

bool PickRoofBoardOfKinds(TEditorServices& Form, TQPaintBox* Box, Byte Selector, const TPoint2D& Corner1,
                          const TPoint2D& Corner2, std::span<const Byte> Kinds, bool Draw) {
    return PickLinesOfKinds(Form, Box, Form.Building().RoofBoards, Selector, Corner1, Corner2, Kinds, kAnyRoofBoardKind,
                            Draw, DrawPlan_RoofBoard);
}
