/*
 * Measures the distance between two parallel grid or axis lines, and changes the storeys on which
 * an axis line exists. Both handlers act on pointer release and pick through the same helper,
 * which gives a kind and an index into that kind's table. The distance command takes two clicks
 * and keeps the first line in the step fields between them; the storey command needs one click and
 * a panel. Status 1 is the mark for a picked line, and the storey command later uses it for the
 * lines to purge, so the pick marks are cleared in between.
 */
#include "commands/drawings/temp_line_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "commands/drawings/section_mark_commands.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/segment_overlap.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"

namespace {

constexpr uint8_t kGridX = 0, kGridY = 1, kAxisLine = 2;

// Directions are in tenths of a degree. An X grid line has a constant X and so runs at 900, a Y
// grid line runs at 0, and neither needs its index.
double AngleOf(BuildingModel& Building, uint8_t Kind, int32_t Index) {
    if (Kind == kGridX) return 900;
    if (Kind == kGridY) return 0;
    const TAxisLineRec a = Building.AxisLines[Index];
    const TPoint2D p1 = a.P1, p2 = a.P2;
    return RadToDeg10(Pt_Angle(p1.X, p1.Y, p2.X, p2.Y));
}

// A point of the line and the line as a segment.
TSegment2D LineOf(BuildingModel& Building, uint8_t Kind, int32_t Index) {
    BuildingModel& m = Building;
    TSegment2D s;
    if (Kind == kGridX || Kind == kGridY) {
        const double c = Kind == kGridX ? m.AxisPosX[Index].Coord : m.AxisPosY[Index].Coord;
        if (Kind == kGridX) GridLineX(s, c);
        else GridLineY(s, c);
        // Without a drawn extent the grid line still has its direction.
        if (Pt_Dist(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y) < 1) {
            s.P1 = Kind == kGridX ? TPoint2D{c, 0} : TPoint2D{0, c};
            s.P2 = Kind == kGridX ? TPoint2D{c, 100000} : TPoint2D{100000, c};
        }
        return s;
    }
    const TAxisLineRec a = m.AxisLines[Index];
    s.P1 = a.P1;
    s.P2 = a.P2;
    return s;
}

// The kind chooses the table, so an index must be passed on together with the kind it was picked
// with.
void MarkLine(BuildingModel& Building, uint8_t Kind, int32_t Index, Byte Mark) {
    BuildingModel& m = Building;
    if (Kind == kGridX) m.AxisPosX[Index].Status = Mark;
    else if (Kind == kGridY) m.AxisPosY[Index].Status = Mark;
    else m.AxisLines[Index].Status = Mark;
}

bool PickAxis(TEditorServices& Form, const TPoint2D& P, int32_t& Index, uint8_t& Kind) {
    return AxisLinesAt(Form.Building(), P, Form.CurrentFloor(), Form.GetCurrentPattern(), Form.PickDistance(), Index,
                       Kind, true);
}

}  // namespace

// Directions that differ by a multiple of 1800 leave no remainder: 900 and 2700 are parallel, 0
// and 900 are not.
bool AxisDirectionsParallel(double A1, double A2) { return IsZeroEps(FloatModTol(A2 - A1, 1800, 1e-7)); }

uint8_t Cmd_LineDistance(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                         TInpVar& V, uint8_t&) {
    TStepFields s(V);
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (Event != ceRelease) return crNothing;
    // Code 3 with one line held drops that line and its mark, and the command waits for a first
    // line again.
    if (s.PointCount == 1 && code == 3) {
        s.PointCount = 0;
        MarkLine(Form.Building(), s.PickKind, s.Pick1, 0);
        return crRedraw;
    }
    if (code != 1) return crNothing;
    int32_t index = 0;
    uint8_t kind = 0;
    if (!PickAxis(Form, p, index, kind)) return crNothing;
    if (s.PointCount == 0) {
        s.Pick1 = index;
        s.PickKind = kind;
        s.Angle = AngleOf(Form.Building(), kind, index);
        const TSegment2D line = LineOf(Form.Building(), kind, index);
        // Any point of the first line will do, because parallel lines are equally far apart
        // everywhere. A grid line therefore takes 0 for its free coordinate.
        s.Pt1 = kind == kGridX ? TPoint2D{line.P1.X, 0} : kind == kGridY ? TPoint2D{0, line.P1.Y} : line.P1;
        MarkLine(Form.Building(), kind, index, 1);
        s.PointCount = 1;
        return crRedraw;
    }
    if (s.PointCount != 1) return crNothing;
    // Only parallel lines have one distance; others wait for a second line.
    if (!AxisDirectionsParallel(s.Angle, AngleOf(Form.Building(), kind, index))) return crNothing;
    // The index alone cannot tell two lines apart, since a grid line and an axis line may both
    // have index 2.
    if (index == s.Pick1 && kind == s.PickKind) return crNothing;
    MarkLine(Form.Building(), kind, index, 1);
    const TSegment2D line = LineOf(Form.Building(), kind, index);
    s.SetSideLine(0, line);
    const TPoint2D pt1 = s.Pt1;
    // The distance is measured from the first line's point to its foot on the second line. For X
    // grid lines at 1000 and 7000, the point (1000, 0) has its foot at (7000, 0), which gives
    // 6000.
    const TPoint2D foot = Pt_ProjectOnLine(line.P1, line.P2, pt1);
    const double d = Pt_Dist(pt1.X, pt1.Y, foot.X, foot.Y);
    MessageDlg("２線の距離は " + Inner100ToStr(d) + "です。", mtCustom, {mbOK});
    ClearSelect_GridLines(Form.Building());
    return crStepReset;
}

// The picked record fills its own slot first, so an overlapping duplicate on that storey cannot
// replace it. On the other storeys the first overlapping record in table order wins. A picked Kind
// of 3 goes to slot 2; a Kind outside 1 to 6 leaves every slot empty.
void FindLineOnStoreys(const BuildingModel& Building, Integer Index, std::array<Byte, 6>& Present,
                       std::array<Integer, 6>& Records) {
    Present.fill(0);
    Records.fill(-1);
    const auto& t = Building.AxisLines;
    const TAxisLineRec picked = t[Index];
    if (picked.Kind < 1 || picked.Kind > 6) return;
    Present[picked.Kind - 1u] = 255;
    Records[picked.Kind - 1u] = Index;
    const TPoint2D a1 = picked.P1, a2 = picked.P2;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TAxisLineRec r = t[i];
        if (r.Kind < 1 || r.Kind > 6 || Present[r.Kind - 1u] != 0) continue;
        TPoint2D c1, c2;
        const TPoint2D b1 = r.P1, b2 = r.P2;
        if (!Seg_OverlapPart(a1, a2, b1, b2, 0, c1, c2)) continue;
        Present[r.Kind - 1u] = 255;
        Records[r.Kind - 1u] = i;
    }
}

uint8_t Cmd_TempLineFloorChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                uint8_t, TInpVar&, uint8_t&) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (Event != ceRelease || code != 1) return crNothing;
    int32_t index = 0;
    uint8_t kind = 0;
    if (!PickAxis(Form, p, index, kind) || kind != kAxisLine) return crNothing;
    BuildingModel& m = Form.Building();
    std::array<Byte, 6> present{};
    std::array<Integer, 6> records{};
    FindLineOnStoreys(Form.Building(), index, present, records);
    for (Integer r : records)
        if (r > 0) m.AxisLines[r].Status = 1;
    // New storeys are filled from this copy, so they do not depend on the table while lines are
    // being added to it.
    const TAxisLineRec tmpl = m.AxisLines[index];

    TTempAngleValues v;
    v.WithAngle = false;
    v.Storeys.assign(6, false);
    for (size_t k = 0; k < 6; ++k) v.Storeys[k] = present[k] != 0;
    const bool ok = CommandPanel(Form).ReadTmpGtoG(PanelCallAtCursor(Form, "仮芯の階数変更", false), v);
    ClearSelect_GridLines(m);
    if (!ok) return crStepReset;
    // Slots above the roof level are not part of the building.
    const size_t slots = std::min<size_t>(6, RoofLevelNumber(m));
    // Only slots whose tick changed are touched. With the line on storeys 1 and 2 and ticks on 2
    // and 3, slot 0 is marked for the purge, slot 1 is left alone and slot 2 gets a new record of
    // Kind 3.
    for (size_t k = 0; k < slots && k < v.Storeys.size(); ++k) {
        const bool was = present[k] != 0, now = v.Storeys[k];
        if (now && !was) {
            const TPoint2D p1 = tmpl.P1, p2 = tmpl.P2;
            const int32_t at = AddAxisLine(m, tmpl.Label.str(), static_cast<Byte>(k + 1), tmpl.Direction,
                                           Cardinal{tmpl.LineFlags}, Double{tmpl.Coord}, p1, p2);
            if (at > 0) m.AxisLines[at].Flags = tmpl.Flags;
        } else if (!now && was && records[k] > 0) {
            m.AxisLines[records[k]].Status = 1;
        }
    }
    // The purge waits until the loop is done, because the indexes in records must stay valid while
    // the slots are compared.
    PurgeDeletedAxes(m);
    return crModelChanged;
}

void InstallTempLineCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_LineDistance", Cmd_LineDistance);
    Table.Install("Cmd_TempLineFloorChange", Cmd_TempLineFloorChange);
}
