/*
 * Marks the plan elements that a rectangle catches, compares attribute values across a selection,
 * and deletes planes of a given kind. The rectangle functions share one pattern: skip hidden,
 * already marked or excluded records, test the geometry, set the mark, then redraw that record if
 * a canvas was supplied. Their result tells whether anything was newly marked. The selection state
 * is filled by one UpdateSelectionState call per element and read afterwards with
 * CopySelectionState.
 */
#include "model/edits/rect_selection_attrs.h"

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/edits/marked_deletion.h"
#include "model/picking/selection_marks.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

namespace {

// Either of the two bits is enough to keep a record out of the selection.
constexpr Cardinal kExcluded = 2048 | 4096;

bool Shown(Cardinal f) { return (f & kFlagDisplayed) != 0; }

void Redraw(int base, Integer i, const TDrawParam* params, TExCanvas* canvas) {
    IModelPlanDrawing* drawing = ModelPlanDrawing();
    // Drawing is optional: without the service, the parameters or the canvas, the records are
    // still marked.
    if (drawing != nullptr && params != nullptr && canvas != nullptr)
        drawing->DrawPlanRecord(base, i, *canvas, *params);
}

bool SelectColumns(BuildingModel& Building, bool reinforcement, Byte mode, Byte storey, const TPoint2D& c1,
                   const TPoint2D& c2, const TDrawParam* params, TExCanvas* canvas) {
    // Mode 1 exists for ordinary columns only; other combinations select nothing.
    if (mode > 1 || (reinforcement && mode != 0)) return false;
    auto& t = Building.Columns;
    bool any = false;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        // A reference into the table, so setting Mark below changes the stored record.
        TColmRec& r = t[i];
        if (!Shown(r.Flags) || r.Mark == 1 || (r.Flags & kExcluded) != 0) continue;
        if ((r.ColmType == kColmTypeHokyo) != reinforcement) continue;
        // Mode 1 limits columns of type 0 to those whose lower floor is Storey. With Storey 2, a
        // type 0 column starting on floor 1 is skipped, while other types pass on any floor. Mode
        // 0 ignores Storey.
        if (mode == 1 && r.ColmType == 0 && r.FloorLo != storey) continue;
        if (!Pt_InSegmentBox(r.Pos, c1, c2)) continue;
        r.Mark = 1;
        any = true;
        Redraw(kBaseColumn, i, params, canvas);
    }
    return any;
}

// Serves the record types that have Flags, Mark and Line. A member is caught as soon as its line
// crosses the rectangle, whereas a column is tested by its position point.
template <class T>
bool SelectLines(TRecordTable<T>& t, int base, bool excludedTest, Byte mode, const TPoint2D& c1,
                 const TPoint2D& c2, const TDrawParam* params, TExCanvas* canvas) {
    if (mode != 0) return false;
    bool any = false;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        T& r = t[i];
        if (!Shown(r.Flags) || r.Mark == 1 || (excludedTest && (r.Flags & kExcluded) != 0)) continue;
        const TSegment2D l = r.Line;
        if (!Seg_CrossRect(l.P1, l.P2, c1, c2)) continue;
        r.Mark = 1;
        any = true;
        Redraw(base, i, params, canvas);
    }
    return any;
}

}  // namespace

bool SelectInRect_Columns(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                          const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas) {
    return SelectColumns(Building, false, Mode, Storey, Corner1, Corner2, Params, Canvas);
}
bool SelectInRect_ReinforcementColumns(BuildingModel& Building, Byte Mode, Byte Storey, const TPoint2D& Corner1,
                                       const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas) {
    return SelectColumns(Building, true, Mode, Storey, Corner1, Corner2, Params, Canvas);
}
bool SelectInRect_Beams(BuildingModel& Building, Byte Mode, Byte, const TPoint2D& Corner1, const TPoint2D& Corner2,
                        const TDrawParam* Params, TExCanvas* Canvas) {
    return SelectLines(Building.Beams, 2, true, Mode, Corner1, Corner2, Params, Canvas);
}
bool SelectInRect_Sills(BuildingModel& Building, Byte Mode, Byte, const TPoint2D& Corner1, const TPoint2D& Corner2,
                        const TDrawParam* Params, TExCanvas* Canvas) {
    return SelectLines(Building.Sills, 0, true, Mode, Corner1, Corner2, Params, Canvas);
}
bool SelectInRect_Sleepers(BuildingModel& Building, Byte Mode, Byte, const TPoint2D& Corner1, const TPoint2D& Corner2,
                           const TDrawParam* Params, TExCanvas* Canvas) {
    // Sleepers are selected without the test on the two exclusion bits.
    return SelectLines(Building.Sleepers, 1, false, Mode, Corner1, Corner2, Params, Canvas);
}

bool SelectInRect_Walls(BuildingModel& Building, Byte Mode, Byte, const TPoint2D& Corner1, const TPoint2D& Corner2,
                        const TDrawParam* Params, TExCanvas* Canvas, const std::bitset<32>& WallKinds) {
    if (Mode != 0) return false;
    auto& t = Building.Walls;
    bool any = false;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TWallRec& r = t[i];
        // Walls carry their selection in a Flags bit and not in a Mark field.
        if (!Shown(r.Flags) || (r.Flags & kFlagMarked) != 0) continue;
        // An empty set lets every wall type through. With only bit 3 set, type 3 passes and type
        // 40 is rejected; the range check has to come first because bitset::test throws for
        // positions past 31.
        if (WallKinds.any() && (r.WallType > 31 || !WallKinds.test(r.WallType))) continue;
        if (!Seg_CrossRect(r.P1, r.P2, Corner1, Corner2)) continue;
        r.Flags = r.Flags | kFlagMarked;
        any = true;
        Redraw(kBaseWall, i, Params, Canvas);
    }
    return any;
}

void UpdateSelectionState(Byte Mode, Integer IntValue, Byte ByteValue, Double RealValue, TSelectionState& State) {
    // The first element only supplies the reference values. All three are stored, although Mode
    // later picks just one to compare.
    if (State.IsSet == 0) {
        State.IsSet = 1;
        State.Uniform = 1;
        State.IntValue = IntValue;
        State.RealValue = RealValue;
        State.ByteValue = ByteValue;
        return;
    }
    // Once values differ, the state stays mixed. In mode 0, the values 120, 120, 105 clear Uniform
    // at the third call, and another 120 does not set it again.
    if (State.Uniform == 0) return;
    bool same = true;
    if (Mode == 0)
        same = State.IntValue == IntValue;
    else if (Mode == 1)
        same = EqualEps(State.RealValue, RealValue, 1e-4);
    else if (Mode == 2)
        same = State.ByteValue == ByteValue;
    if (!same) State.Uniform = 0;
}

void CopySelectionState(const TSelectionState& State, Integer& IntValue, Double& RealValue, Byte& ByteValue) {
    // With nothing recorded or with mixed values the outputs keep what the caller put in them, so
    // they need a meaningful value beforehand.
    if (State.IsSet == 0 || State.Uniform == 0) return;
    IntValue = State.IntValue;
    RealValue = State.RealValue;
    ByteValue = State.ByteValue;
}

bool DeletePlanesByKind(BuildingModel& m, Byte Storey, Byte Kind, Byte SubKind) {
    // The deletion takes every marked plane, so an existing selection must be cleared or it would
    // be deleted too.
    ClearSelect_Planes(m);
    auto& t = m.Perimeters;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TPerimeterRec& r = t[i];
        // Floor, region kind and Attr9 must all match.
        if (r.Floor == Storey && r.RegionKind == Kind && r.Attr9 == SubKind) r.Flags = r.Flags | kFlagMarked;
    }
    return DeleteMarked_Planes(m);
}
