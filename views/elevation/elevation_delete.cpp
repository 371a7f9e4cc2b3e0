/*
 * Turns clicks and dragged rectangles in the elevation into marks on model objects, then deletes
 * the marked ones on confirmation. The command is entered once per event and keeps no state of its
 * own: the marks live in the model records, as a Mark field or a flag bit, between one call and
 * the next. A click goes to a nearest-object picker, while the rectangle helpers walk a whole list
 * and compare in elevation coordinates, X along the mark and Y as height. The start event clears
 * old marks for the kinds it handles, so it must come before the first click. Confirmation passes
 * control to the delete routine of the kind chosen by the operation code.
 */
#include "views/elevation/elevation_delete.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/dimension_lines.h"
#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/picking/selection_marks.h"
#include "model/edits/object_list_deletion.h"
#include "model/picking/section_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_figure_edit.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_text_move.h"
#include "model/edits/marked_deletion.h"
#include "views/elevation/section_window_model.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// Bit in the Flags of a temporary line; the other bits there, such as the shown flag, must survive
// when it is set or cleared.
constexpr Integer cTempLineMarked = 2;

// The corners may come in any order, since a drag can run in any direction. The box is widened by
// 1e-4, so a point on the edge counts: corners (5,0) and (2,3) accept X from 1.9999 to 5.0001.
bool InRect(const TPoint2D& P, const TPoint2D& C1, const TPoint2D& C2) {
    const double x1 = std::min(C1.X, C2.X) - 1e-4, x2 = std::max(C1.X, C2.X) + 1e-4;
    const double y1 = std::min(C1.Y, C2.Y) - 1e-4, y2 = std::max(C1.Y, C2.Y) + 1e-4;
    return P.X >= x1 && P.X <= x2 && P.Y >= y1 && P.Y <= y2;
}

// Wall panels (plywood, insulation) of the wall-panel kinds.
const TPieceKindSet& WallPanelKinds() {
    // Built on the first call and shared afterwards by the click search and the rectangle search,
    // so both accept the same kinds.
    static const TPieceKindSet kinds = [] {
        TPieceKindSet k;
        for (int i : {3, 4, 5, 6}) k.set(static_cast<size_t>(i));
        return k;
    }();
    return kinds;
}

bool IsPanelDelete(TOpeType Op) { return Op == cOpFlplGohan_Del || Op == cOpWallDanNet_Del; }

template <class List>
void ClearPanelMarks(List& L) {
    // Clears bit 2 alone and leaves the other flags as they are. MarkPanelsInRect and the click
    // branch use the same bit.
    for (int32_t i = 0; i < L.Count(); ++i) L.GetItem(i).Flags &= ~Integer{2};
}

// Position of a plan point along the mark's line, taken from the distance Pt_LineRelPos reports
// and negated. The result is 0 when that call fails.
double AlongMark(const TDanmen& Mark, double X, double Y) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2, X, Y, side, before, after)) return 0;
    return -before;
}

// Panels met by the dragged box, by the box of their outline as the
// elevation shows it. Boards face along the mark; insulation pieces the
// other way. Panels use a depth band ten times the mark's.
template <class List>
void MarkPanelsInRect(List& L, const TDanmen& Mark, bool Boards, const TPoint2D& C1, const TPoint2D& C2) {
    const double markAngle = Pt_Angle(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2);
    const TPoint2D lo{std::min(C1.X, C2.X), std::min(C1.Y, C2.Y)}, hi{std::max(C1.X, C2.X), std::max(C1.Y, C2.Y)};
    for (int32_t i = 0; i < L.Count(); ++i) {
        auto& p = L.GetItem(i);
        // The order matters: the kind is checked against 31 before it is used as an index into the
        // set, and the empty check guards the front() call below.
        if (p.PieceKind > 31 || !WallPanelKinds().test(p.PieceKind) || p.Outline.empty()) continue;
        // Facing means the same direction within 1e-4 radians. A base line drawn the opposite way
        // differs by pi and so counts as not facing, which leaves it to the pass with Boards
        // false.
        const bool facing = std::fabs(Pt_Angle(p.BaseLine.P1.X, p.BaseLine.P1.Y, p.BaseLine.P2.X, p.BaseLine.P2.Y) -
                                      markAngle) < 1e-4;
        if (facing != Boards) continue;
        TPoint3D mn = p.Outline.front(), mx = mn;
        for (const TPoint3D& q : p.Outline) {
            mn = {std::min(mn.X, q.X), std::min(mn.Y, q.Y), std::min(mn.Z, q.Z)};
            mx = {std::max(mx.X, q.X), std::max(mx.Y, q.Y), std::max(mx.Z, q.Z)};
        }
        // Both extreme plan corners must lie in the widened band. With Lower -100 and Upper 200
        // the accepted depths run from -1000 to 2000, and one corner at 2500 rejects the panel.
        bool inBand = true;
        for (const TPoint2D& q : {TPoint2D{mn.X, mn.Y}, TPoint2D{mx.X, mx.Y}}) {
            const double d = MarkDepth(Mark, q);
            if (!LessEqEps(10 * Mark.Lower, d, 1e-4) || !LessEqEps(d, 10 * Mark.Upper, 1e-4)) inBand = false;
        }
        if (!inBand) continue;
        // Opposite corners of the box in elevation coordinates. X may run backwards from e1 to e2,
        // which does no harm because the ring below only needs opposite corners.
        const TPoint2D e1{AlongMark(Mark, mn.X, mn.Y), mn.Z}, e2{AlongMark(Mark, mx.X, mx.Y), mx.Z};
        // The first corner is repeated at the end so that edge k to k + 1 also closes the ring for
        // k = 3.
        const TPoint2D ring[5] = {e1, {e2.X, e1.Y}, e2, {e1.X, e2.Y}, e1};
        for (int k = 0; k < 4; ++k)
            if (InRect(ring[k], lo, hi) || InRect(ring[k + 1], lo, hi) || Seg_CrossRect(ring[k], ring[k + 1], lo, hi)) {
                // Sets the bit instead of flipping it, so a second drag over the same panel leaves
                // it marked. A click is what takes the mark off again. The break stops at the
                // first edge that meets the rectangle.
                p.Flags |= 2;
                break;
            }
    }
}

// The bit that stands for the form's pattern in a layer mask. Masking with 31 keeps the shift
// within the width of the type: pattern 3 gives 8, and pattern 33 wraps to 2.
Integer PatternBit(const TSectionWindowModel& Form) {
    return static_cast<Integer>(1u << (static_cast<uint32_t>(Form.GetPatternId()) & 31u));
}

void ToggleDimensionsInRect(const TSectionWindowModel& Form, const TDanmen& Mark, const TPoint2D& C1,
                            const TPoint2D& C2) {
    TList_Dimensions& dims = *Form.Building().CoreLists.Dimensions;
    const Integer bit = PatternBit(Form);
    for (int i = 0; i < dims.Count(); ++i) {
        TDimensions& d = *dims.GetItem(i);
        if (d.Kind != cElevDimensionKind || (d.Layers & bit) == 0) continue;
        // Both measured ends have to be in the depth band; one end outside is enough to pass the
        // dimension over.
        if (!InMarkDepthBand(Mark, d.P1) || !InMarkDepthBand(Mark, d.P2)) continue;
        TPoint2D A = ElevPointOf(Form.Building(), Mark, d.P1, d.Floor, d.Z1);
        TPoint2D B = ElevPointOf(Form.Building(), Mark, d.P2, d.Floor, d.Z2);
        // Skips a dimension whose ends coincide in height, position and depth, as it has no
        // direction to offset from. One that runs straight into the depth keeps its differing
        // depths and goes on.
        if (std::fabs(d.Z1 - d.Z2) < 1e-4 && std::fabs(A.X - B.X) < 1e-4 &&
            std::fabs(MarkDepth(Mark, d.P1) - MarkDepth(Mark, d.P2)) < 1e-4)
            continue;
        // The dimension line is drawn beside the measured points, so the test has to use the
        // shifted ends. For A (0,0) and B (1000,0) the angle is 0 and t is a quarter turn; a leg
        // length of 10 at scale 50 moves both ends up to Y 500.
        const double t = Pt_Angle(A.X, A.Y, B.X, B.Y) + kHalfPi;
        const double o = d.LegLength * Form.GetScale();
        A = {A.X + o * std::cos(t), A.Y + o * std::sin(t)};
        B = {B.X + o * std::cos(t), B.Y + o * std::sin(t)};
        // Only the two ends count, so a rectangle over the middle of the line alone toggles
        // nothing.
        if (InRect(A, C1, C2) || InRect(B, C1, C2)) d.Mark = d.Mark == 0 ? 1 : 0;
    }
}

void ToggleTempLinesInRect(BuildingModel& Building, const TDanmen& Mark, int32_t MarkIndex, const TPoint2D& C1,
                           const TPoint2D& C2) {
    TList_KariLine& lines = Building.Lists.KariLine;
    const double e1 = std::min(C1.X, C2.X), e2 = std::max(C1.X, C2.X);
    const double h1 = std::min(C1.Y, C2.Y), h2 = std::max(C1.Y, C2.Y);
    for (int32_t i = 0; i < lines.Count(); ++i) {
        TKariLine& k = lines.GetItem(i);
        // Takes only lines shown in the elevation that belong to this mark by its ID.
        if ((k.Flags & cElevShownFlag) == 0 || k.Section != Mark.ID) continue;
        double e = 0, h = 0;
        SecPlanToElev(Building, MarkIndex, {k.Point.X, k.Point.Y}, 0, k.Point.Z, e, h);
        // A temporary line is treated as endless, so one coordinate decides. With Direction 1 at
        // height 2400, a rectangle from 2000 to 3000 meets it wherever it lies sideways. The
        // margin points inwards here, so a line exactly on the edge is not met, unlike in InRect.
        const bool met = k.Direction == 1 ? (h1 + 1e-4 < h && h < h2 - 1e-4) : (e1 + 1e-4 < e && e < e2 - 1e-4);
        if (!met) continue;
        k.Flags ^= cTempLineMarked;
    }
}

// Texts whose leader start or text point lies in the rectangle.
void ToggleTextsInRect(const TSectionWindowModel& Form, const TDanmen& Mark, const TPoint2D& C1, const TPoint2D& C2) {
    auto& texts = Form.Building().Annotations;
    const Integer bit = PatternBit(Form);
    // The annotation store counts from 1, unlike the lists above, so the last index is Count()
    // itself.
    for (Integer i = 1; i <= texts.Count(); ++i) {
        TAnnotationRec r = texts[i];
        const Integer set = r.Attr5;
        if (r.Attr9 != 1 || (set & bit) == 0) continue;
        const TPoint2D p1 = r.P1, p2 = r.P2;
        if (!InMarkDepthBand(Mark, p1) || !InMarkDepthBand(Mark, p2)) continue;
        const Byte floor = r.Attr10;
        const double z1 = r.Attr282, z2 = r.Attr290;
        if (!InRect(ElevPointOf(Form.Building(), Mark, p1, floor, z1), C1, C2) &&
            !InRect(ElevPointOf(Form.Building(), Mark, p2, floor, z2), C1, C2))
            continue;
        r.Mark = r.Mark == 1 ? 0 : 1;
        // r is a copy of the record, so the toggled mark takes effect only once it is written
        // back.
        texts[i] = r;
    }
}

// Shape of the figures a figure delete works on, -1 for other commands.
int FigureShapeOf(TOpeType Op) {
    // The values double as the shape argument of the figure picker and the figure rectangle
    // search, so they must stay in step with those.
    if (Op == cOpHojoLine_Del) return 0;
    if (Op == cOpHojoRect_Del) return 1;
    if (Op == cOpHojoCircle_Del) return 2;
    return -1;
}

}  // namespace

// Returns crModelChanged only when something was deleted, crRedraw when marks may have changed,
// and crNothing otherwise. Floor is passed on to the text and figure pickers.
uint8_t SecCmd_Delete(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar&, uint8_t Floor,
                      TOpeType OpCode, TShiftState) {
    if (!Box) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Form.Building(), markIndex);
    if (!mark) return crNothing;
    // Marks left by an earlier run are not this run's to delete.
    if (Event == ceStart && OpCode == cOpTmpl_Del) {
        TList_KariLine& lines = Form.Building().Lists.KariLine;
        for (int32_t i = 0; i < lines.Count(); ++i) lines.GetItem(i).Flags &= ~cTempLineMarked;
        return crNothing;
    }
    const int shape = FigureShapeOf(OpCode);
    if (Event == ceStart && shape >= 0) {
        ClearSelect_HojoData(Form.Building());
        return crNothing;
    }
    if (Event == ceStart && OpCode == cOpMoji_Del) {
        ClearSelect_Annotations(Form.Building());
        return crNothing;
    }
    if (Event == ceStart && OpCode == cOpFlplGohan_Del) {
        ClearPanelMarks(Form.Building().Lists.Gohan);
        return crNothing;
    }
    if (Event == ceStart && OpCode == cOpWallDanNet_Del) {
        ClearPanelMarks(Form.Building().Lists.DanNet);
        return crNothing;
    }
    // Works on the marks stored in the model, wherever they were set. With nothing marked the
    // delete routine reports false and the model does not count as changed.
    if (Event == ceConfirm) {
        bool deleted = false;
        if (OpCode == cOpDtld_Del) deleted = Form.Building().CoreLists.Dimensions->DeleteMarked();
        else if (OpCode == cOpTmpl_Del) deleted = DeleteMarked_KariLine(Form.Building());
        else if (shape >= 0) deleted = DeleteMarked_HojoData(Form.Building());
        else if (OpCode == cOpMoji_Del) deleted = DeleteMarked_Annotations(Form.Building());
        else if (OpCode == cOpFlplGohan_Del) deleted = DeleteMarked_Gohan(Form.Building());
        else if (OpCode == cOpWallDanNet_Del) deleted = DeleteMarked_DanNet(Form.Building());
        return deleted ? crModelChanged : crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    // Bit 32 is dropped first, so states 1 and 33 both act as a click, and 5 and 37 both as a
    // finished rectangle.
    const int32_t code = Box->ClickState() & ~32;
    if (code == 1) {
        if (OpCode == cOpDtld_Del) {
            double x = 0, y = 0, z = 0, dist = 0;
            // The dimension search works in plan coordinates plus a height, so the clicked
            // elevation point is converted first.
            SecElevToPlan(Form.Building(), markIndex, P, x, y, z);
            TList_Dimensions& dims = *Form.Building().CoreLists.Dimensions;
            const int32_t i = dims.FindNearest(Form.Building().LevelHeights, {x, y}, mark->Lower, mark->Upper,
                                               {mark->X1, mark->Y1}, {mark->X2, mark->Y2}, z, dist, Form.GetScale(),
                                               gEnvSettings.SectionSearchDist, Form.GetPatternId());
            (void)Floor;
            if (i < 0 || i >= dims.Count()) return crNothing;
            TDimensions& d = *dims.GetItem(i);
            // A dimension made on another mark can be the nearest one found, but a click does not
            // toggle it.
            if (d.CmdInt != mark->ID) return crNothing;
            d.Mark = d.Mark == 0 ? 1 : 0;
            return crRedraw;
        }
        if (OpCode == cOpTmpl_Del) {
            const Integer i = FindNearest_SectionTempLines(Form.Building(), *mark, P, gEnvSettings.SectionSearchDist);
            if (i < 0 || i >= Form.Building().Lists.KariLine.Count()) return crNothing;
            Form.Building().Lists.KariLine.GetItem(i).Flags ^= cTempLineMarked;
            return crRedraw;
        }
        if (OpCode == cOpMoji_Del) {
            Byte hit = 0;
            const Integer i = PickElevText(Form, *Box, *mark, markIndex, P, Floor, hit);
            // Text indices start at 1, so anything lower means that no text was hit.
            if (i < 1) return crNothing;
            TAnnotationRec r = Form.Building().Annotations[i];
            r.Mark = r.Mark == 1 ? 0 : 1;
            Form.Building().Annotations[i] = r;
            return crRedraw;
        }
        if (IsPanelDelete(OpCode)) {
            double x = 0, y = 0, z = 0;
            SecElevToPlan(Form.Building(), markIndex, P, x, y, z);
            const TPoint2D a{mark->X1, mark->Y1}, b{mark->X2, mark->Y2};
            const double dist = gEnvSettings.SectionSearchDist;
            if (OpCode == cOpFlplGohan_Del) {
                // The index is checked against the list before use, because a search that finds
                // nothing gives no valid position. The insulation branch does the same on its own
                // list.
                const Integer i =
                    FindNearest_SheathingInSection(Form.Building(), a, b, {x, y}, z, WallPanelKinds(), dist);
                if (i < 0 || i >= Form.Building().Lists.Gohan.Count()) return crNothing;
                Form.Building().Lists.Gohan.GetItem(i).Flags ^= 2;
            } else {
                const Integer i =
                    FindNearest_InsulationInSection(Form.Building(), a, b, {x, y}, z, WallPanelKinds(), dist);
                if (i < 0 || i >= Form.Building().Lists.DanNet.Count()) return crNothing;
                Form.Building().Lists.DanNet.GetItem(i).Flags ^= 2;
            }
            return crRedraw;
        }
        if (shape >= 0) {
            const int32_t i = PickElevFigure(Form, markIndex, P, Floor, static_cast<uint8_t>(shape));
            if (i < 0 || i >= Form.Building().Lists.HojoData.Count()) return crNothing;
            THojoData& h = Form.Building().Lists.HojoData.GetItem(i);
            h.Mark = h.Mark == 0 ? 1 : 0;
            return crRedraw;
        }
        return crNothing;
    }
    if (code == 5) {
        // The drag corners are passed on unsorted; the searches in this code sort them themselves.
        const TPoint2D C1{Box->DragStartX, Box->DragStartY}, C2{Box->DragEndX, Box->DragEndY};
        if (OpCode == cOpDtld_Del) ToggleDimensionsInRect(Form, *mark, C1, C2);
        else if (OpCode == cOpTmpl_Del)
            ToggleTempLinesInRect(Form.Building(), *mark, markIndex, C1, C2);
        else if (OpCode == cOpMoji_Del) ToggleTextsInRect(Form, *mark, C1, C2);
        else if (shape >= 0) MarkElevFiguresInRect(Form, *mark, C1, C2, static_cast<uint8_t>(shape));
        else if (OpCode == cOpFlplGohan_Del)
            MarkPanelsInRect(Form.Building().Lists.Gohan, *mark, true, C1, C2);
        else if (OpCode == cOpWallDanNet_Del)
            MarkPanelsInRect(Form.Building().Lists.DanNet, *mark, false, C1, C2);
        else return crNothing;
        // Asks for a redraw even when the rectangle met nothing, since the helpers do not report a
        // count.
        return crRedraw;
    }
    return crNothing;
}
