/*
 * Lets the user mark eave lines by click or drag band and, on confirm, gives the marked lines new
 * values or shifts them parallel to themselves. The Mark field of the eave line records is the
 * state carried from one event to the next: picking sets it and confirming consumes it. Both
 * confirm paths walk the table in runs of neighbouring records with the same RoofBodyID and treat
 * a run as one outline, so the lines of a body must lie together in the table. A change rebuilds
 * the faces of a run, a move removes its roof body and faces.
 */
#include "roof/commands/roof_keta_edit_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/panels/roof_panel_readers.h"
#include "core/settings/roof_settings.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_body_clearing.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_face_solver.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_orphan_marks.h"

namespace {

// Tolerance for deciding whether a page value differs from the stored one; a smaller difference
// does not trigger a rebuild of the roof.
constexpr double kEps = 1e-4;

// A change shows its page always: silent, it would apply the values last
// entered to lines the designer has not seen them on.
TPanelCall PanelCall(TEditorServices& F, const char* Caption, bool MayBeSilent) {
    TPanelCall call;
    call.Caption = Caption;
    // ConfirmChange passes false here and so opens its page even in continuous mode; ConfirmMove
    // passes true.
    call.Silent = MayBeSilent && F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

// Clears any nonzero mark, not just 1. The mark is reset before the redraw so that the line is
// drawn in its unmarked state.
void UnmarkKeta(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (m.Keta[i].Mark != 0) {
            m.Keta[i].Mark = 0;
            RedrawOnPlan(F, Box, i, DrawPlan_RoofBody);
        }
}

// Returns the marked line with the lowest table index, not the one clicked first. Tables count
// from 1, so 0 is free to mean none.
Integer FirstMarkedKeta(BuildingModel& Building) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (m.Keta[i].Mark == 1) return i;
    return 0;
}

// Fallback for a run that has no face to copy values from: the listed codes become -1 and the
// other fields stay value-initialised.
TRoofFaceRec DefaultFaceValues() {
    TRoofFaceRec f{};
    f.LoadCode = f.FinishLoadCode = f.PurlinLoadCode = f.Reserved76 = f.DiaphragmCode = f.RoofingCode = -1;
    f.RafterMaterialCode = f.RafterWidthCode = f.RafterDepthCode = f.EaveJointCode = f.PurlinJointCode = -1;
    return f;
}

// A one-line roof body: its face rebuilt from the old upper outline.
void RebuildSingleLineFace(BuildingModel& Building, Integer Keta, Integer Body, uint8_t Floor) {
    BuildingModel& m = Building;
    const TKetaRec k = m.Keta[Keta];
    const TRoofBodyRec b = m.RoofBodies[Body];
    const double h = EaveLineBaseHeight(Building, Keta);
    // The count is fixed before the loop because MakeEaveLineFaces appends to the same table; new
    // faces must not be taken for old ones.
    const int32_t count = m.RoofFaces.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        // A face already marked was replaced in an earlier turn, since marking goes by FaceNo, so
        // it is not rebuilt twice.
        if (f.Layer != 1 || f.KetaID != k.ID || f.Mark != 0) continue;
        std::vector<TPoint2D> outline;
        const int32_t n = std::clamp<int32_t>(int32_t(f.PointCount), 0, 50);
        for (int32_t p = 0; p < n; ++p) outline.push_back(f.Outline[size_t(p)]);
        const int32_t before = m.RoofFaces.Count();
        // The old face is handed over as the source of the new face's values. f is a copy, so it
        // stays valid while the table grows.
        MakeEaveLineFaces(Building, Keta, outline, n, 1, cAllFaceSets, b.TopThickness, b.BottomThickness, h, Floor,
                          k.RoofBodyID, &f);
        // With 6 old faces and 2 added, rows 7 and 8 get mark 0 and stay, while rows 1 to 6 that
        // share the old FaceNo get mark 1 and go.
        for (int32_t j = before + 1; j <= m.RoofFaces.Count(); ++j) m.RoofFaces[j].Mark = 0;
        for (int32_t j = 1; j <= count; ++j)
            if (m.RoofFaces[j].FaceNo == f.FaceNo) m.RoofFaces[j].Mark = 1;
    }
    // Purging waits until the loop is over, because removing rows earlier would shift the indexes
    // it runs on.
    PurgeMarkedRoofFaces(m);
}

uint8_t ConfirmChange(TEditorServices& F, TQPaintBox* Box, uint8_t Floor) {
    BuildingModel& m = F.Building();
    const Integer tpl = FirstMarkedKeta(F.Building());
    TKetaInp1Values page;
    page.Change = true;
    if (tpl != 0) {
        const TKetaRec t = m.Keta[tpl];
        page.Name = t.Name.str();
        page.NameIndex = t.KetaKind;
        page.SlopeNum = t.SlopeNum;
        page.SlopeDen = t.SlopeDen;
        page.Height = t.Height;
        page.Width = t.Overhang;
        page.OffsetX = t.PosOffset[0];
        page.OffsetY = t.PosOffset[1];
        // A stored type 1 is kept; otherwise the type follows from the offsets, with Y tested
        // first. Offsets (150, 0) give 3, (150, 200) give 2 and (0, 0) give 0.
        page.PositionType = t.PosType == 1 ? 1 : !IsZeroEps(page.OffsetY) ? 2 : !IsZeroEps(page.OffsetX) ? 3 : 0;
    }
    // Cancelling drops the selection, unlike ConfirmMove, which leaves the marks for another try.
    if (tpl == 0 || !RoofCommandPanel(F).ReadKetaInp1(PanelCall(F, "桁の変更", false), page)) {
        UnmarkKeta(F, Box);
        return crNothing;
    }
    const bool keepFaces = gRoofSettings.RoofPlaneOnEaveChange == 1;
    const TPoint2D newOffset{page.OffsetX, page.OffsetY};
    std::vector<Byte> failed;
    int32_t i = 1;
    while (i <= m.Keta.Count()) {
        const Byte id = m.Keta[i].RoofBodyID;
        int32_t last = i;
        while (last + 1 <= m.Keta.Count() && m.Keta[last + 1].RoofBodyID == id) ++last;
        bool changed = false;
        for (int32_t j = i; j <= last; ++j) {
            TKetaRec k = m.Keta[j];
            if (k.Mark != 1) continue;
            // The comparison has to come before the new values are written below. One differing
            // line is enough for the run, lines with SimpleInput set do not count, and the name is
            // not compared, so a mere renaming leaves the roof as it is.
            if (!changed && k.SimpleInput == 0) {
                const TPoint2D offset{k.PosOffset[0], k.PosOffset[1]};
                changed = k.KetaKind != page.NameIndex || !EqualEps(k.SlopeNum, page.SlopeNum, kEps) ||
                          !EqualEps(k.SlopeDen, page.SlopeDen, kEps) || !EqualEps(k.Height, page.Height, kEps) ||
                          !EqualEps(k.Overhang, page.Width, kEps) || k.PosType != page.PositionType ||
                          !Pt_Near(offset, newOffset);
            }
            k.Name.set(page.Name);
            k.KetaKind = page.NameIndex;
            k.SlopeNum = page.SlopeNum;
            k.SlopeDen = page.SlopeDen;
            k.PosType = page.PositionType;
            k.Height = page.Height;
            k.Overhang = page.Width;
            k.PosOffset[0] = page.OffsetX;
            k.PosOffset[1] = page.OffsetY;
            k.Mark = 0;
            m.Keta[j] = k;
            RedrawOnPlan(F, Box, j, DrawPlan_RoofBody);
        }
        const Integer body = FindRoofBody(m, id);
        // Without a roof body, or with the setting that keeps the faces, the new line values are
        // stored and the roof stays untouched.
        if (changed && !keepFaces && body != 0) {
            if (i == last) {
                RebuildSingleLineFace(F.Building(), i, body, Floor);
            } else {
                TRoofFaceRec values = DefaultFaceValues();
                // The values of the existing face are copied before the body is cleared and solved
                // again, so that the new faces can take them over.
                if (const int32_t f = FindRoofFaceOfKeta(m, 1, m.Keta[last].ID)) values = m.RoofFaces[f];
                ClearRoofBodyMembers(F.Building(), body, true);
                RebuildBodyOutline(F.Building(), i, body);
                SolveRoofFaces(F.Building(), i, body, Floor, &values);
                // A body that can no longer be found after solving is counted as not made and
                // reported after the loop.
                if (FindRoofBody(m, id) == 0) failed.push_back(id);
            }
            RefitOnFaces(F.Building());
        }
        // The solver may have added or dropped corner lines: find the run again.
        int32_t next = i;
        while (next <= m.Keta.Count() && m.Keta[next].RoofBodyID == id) ++next;
        // Moves on by at least one row, so the loop ends even if the run is no longer found at i.
        i = std::max(next, i + 1);
    }
    // The changed lines stay; the roof they no longer make is said with its reason.
    if (!failed.empty()) MessageDlg(RoofFacesNotMadeText(F.Building(), failed), mtWarning, {mbOK});
    return crModelChanged;
}

uint8_t ConfirmMove(TEditorServices& F, uint8_t Floor) {
    BuildingModel& m = F.Building();
    if (FirstMarkedKeta(F.Building()) == 0) return crNothing;
    TKetaMovValues page;
    if (!RoofCommandPanel(F).ReadKetaMov(PanelCall(F, "桁の移動", true), page)) return crNothing;
    // Set only after the page was accepted, so a cancelled move does not enable continuous input.
    F.SetContinuousEnabled(true);
    if (IsZeroEps(page.Distance)) {
        ClearKetaMarks(m);
        return crModelChanged;
    }
    // A quarter turn added to the line's own angle. For an angle of 0 and a Distance of 100, side
    // 0 moves the line by +100 in Y and any other side by -100.
    const double turn = page.Side == 0 ? M_PI / 2 : -M_PI / 2;
    int32_t i = 1;
    while (i <= m.Keta.Count()) {
        const Byte id = m.Keta[i].RoofBodyID;
        int32_t last = i;
        while (last + 1 <= m.Keta.Count() && m.Keta[last + 1].RoofBodyID == id) ++last;
        bool changed = false;
        for (int32_t j = i; j <= last; ++j) {
            // Read from the table in each turn, because moving the line before may already have
            // changed this line's P1.
            TKetaRec k = m.Keta[j];
            if (k.Mark != 1) continue;
            const double a = Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y) + turn;
            const double dx = page.Distance * std::cos(a), dy = page.Distance * std::sin(a);
            k.P1 = {k.P1.X + dx, k.P1.Y + dy};
            k.P2 = {k.P2.X + dx, k.P2.Y + dy};
            k.Mark = 0;
            m.Keta[j] = k;
            // Neighbours wrap around within the run: in a run of rows 5 to 8, row 5 has 8 before
            // it and 6 after it. Their touching ends follow the moved line so the outline stays
            // joined; a run of one line has no neighbour to adjust.
            const int32_t prev = j == i ? last : j - 1, next = j == last ? i : j + 1;
            if (prev != j) m.Keta[prev].P2 = k.P1;
            if (next != j) m.Keta[next].P1 = k.P2;
            if (k.SimpleInput == 0) changed = true;
        }
        if (changed) {
            for (int32_t b = 1; b <= m.RoofBodies.Count(); ++b)
                if (m.RoofBodies[b].ID == id) {
                    // The body is marked before its members are cleared, and is purged only after
                    // the loops, so the indexes stay valid.
                    m.RoofBodies[b].Mark = 1;
                    ClearRoofBodyMembers(F.Building(), b, true);
                }
            for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f)
                if (m.RoofFaces[f].RoofBodyID == id) m.RoofFaces[f].Mark = 1;
            PurgeMarkedRoofBodies(m);
            PurgeMarkedRoofFaces(m);
            // Comes after the faces are purged, so that edges of the removed faces no longer hold
            // a roof line in place.
            MarkRoofLinesWithoutFaceEdge(F.Building(), Floor);
            PurgeMarkedRoofLines(m);
            RefitRoofFramingMembers(F.Building(), 0);
        }
        i = last + 1;
    }
    return crModelChanged;
}

void MarkInBand(TEditorServices& F, TQPaintBox* Box, uint8_t Floor, int32_t ClassFilter) {
    if (!Box) return;
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    // Sorting the corners makes the drag direction irrelevant, and rounding brings them to whole
    // units: a drag from (500.4, 80) to (120.6, 300) gives (121, 80) and (500, 300).
    const TPoint2D c1{r(std::min(Box->DragStartX, Box->DragEndX)), r(std::min(Box->DragStartY, Box->DragEndY))};
    const TPoint2D c2{r(std::max(Box->DragStartX, Box->DragEndX)), r(std::max(Box->DragStartY, Box->DragEndY))};
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec k = m.Keta[i];
        // A band only adds to the selection: lines already marked are passed over, not toggled.
        // Generated lines and those of other storeys cannot be chosen this way.
        if (k.Mark != 0 || k.Floor != Floor || k.Generated != 0) continue;
        // A filter of -1 would let any class through.
        if (ClassFilter != -1 && k.SimpleInput != ClassFilter) continue;
        if (!Seg_CrossRect(k.P1, k.P2, c1, c2)) continue;
        m.Keta[i].Mark = 1;
        RedrawOnPlan(F, Box, i, DrawPlan_RoofBody);
    }
}

}  // namespace

uint8_t RoofCmdChangeKeta(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                          uint8_t Floor, TInpVar&, uint8_t&) {
    // Only ordinary eave lines are chosen by these commands.
    constexpr int32_t kClassFilter = 0;
    // Any operation other than cOpKeta_Move1 is handled as a change of values.
    if (Event == ceConfirm) return Op == cOpKeta_Move1 ? ConfirmMove(Form, Floor) : ConfirmChange(Form, Box, Floor);
    if (Event > 3) return crNothing;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, raw);
    // Code 1 is a single pick, which toggles the mark; code 5 is a finished band. Marking alone
    // returns crNothing, so it is not reported as a model change.
    if (code == 1) {
        const Integer k = FindKetaNear(Form.Building(), kClassFilter, raw, Floor, Form.PickDistance());
        if (k == 0) return crNothing;
        Form.Building().Keta[k].Mark = Form.Building().Keta[k].Mark == 1 ? 0 : 1;
        RedrawOnPlan(Form, Box, k, DrawPlan_RoofBody);
    } else if (code == 5) {
        MarkInBand(Form, Box, Floor, kClassFilter);
    }
    return crNothing;
}

// The string is the key under which the handler is registered, so it must stay as it is when the
// function is renamed.
void InstallRoofKetaEditCommands(TCommandHandlerTable& Table) { Table.Install("RoofCmdChangeKeta", RoofCmdChangeKeta); }
