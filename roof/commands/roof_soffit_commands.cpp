/*
 * Turns mouse and menu events into a two-step edit of soffit ceilings. In step 0 a roof face is
 * picked, its mark is toggled and the soffits carrying its face number are flagged to match. In
 * step 1 the polygon vertices are collected and the finished outline goes to EditSoffitByPolygon.
 * The marks and flags live in the building model, not in the step record, so the ways out through
 * ceEnd, the step back and a refused edit all pass through ClearSelection.
 */
#include "roof/commands/roof_soffit_commands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_face_relations.h"
#include "roof/geometry/soffit_ceilings.h"

namespace {

constexpr Byte kKindSoffit = 82;

// Without a canvas or paint box the caller gets a guide object of the null kind, so the result can
// be dereferenced without a test.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// Matches on the stored face number, not on the face's table index, and one face may own several
// soffits. This list counts from 0, while RoofFaces counts from 1.
void FlagSoffitsOf(TEditorServices& F, TQPaintBox* Box, Integer FaceNo, bool On) {
    TList_Nktn& list = F.Building().Lists.Nktn;
    for (int32_t i = 0; i < list.Count(); ++i) {
        TNktn& n = list.GetItem(i);
        if (n.RoofFaceNo != FaceNo) continue;
        n.Flags = On ? (n.Flags | cSoffitEditFlag) : (n.Flags & ~cSoffitEditFlag);
        RedrawOnPlan(F, Box, i, DrawPlan_Soffit);
    }
}

void ClearSelection(TEditorServices& F, TQPaintBox* Box) {
    UnmarkRoofFaces(F, Box);
    TList_Nktn& list = F.Building().Lists.Nktn;
    for (int32_t i = 0; i < list.Count(); ++i) {
        TNktn& n = list.GetItem(i);
        if ((n.Flags & cSoffitEditFlag) == 0) continue;
        n.Flags = n.Flags & ~cSoffitEditFlag;
        RedrawOnPlan(F, Box, i, DrawPlan_Soffit);
    }
}

// Toggles face by face from the present mark: in a connected group where one face is already
// marked, that one is unmarked while the others become marked.
void PickFaces(TEditorServices& F, TQPaintBox* Box, TOpeType Op, Integer Face) {
    BuildingModel& m = F.Building();
    std::vector<Integer> faces;
    if (Op == cOpNktn_CutAll) {
        TStringList list;
        ConnectedFaces(F.Building(), Face, &list);
        for (int k = 0; k < list.Count(); ++k) faces.push_back(Integer(list.Objects(k)));
    }
    // Covers the operations other than the whole cut, and also a connection search that returns
    // nothing, so the picked face itself is still handled.
    if (faces.empty()) faces.push_back(Face);
    for (Integer i : faces) {
        if (i < 1 || i > m.RoofFaces.Count()) continue;
        const Byte mark = m.RoofFaces[i].Mark == 0 ? 1 : 0;
        m.RoofFaces[i].Mark = mark;
        RedrawRoofFace(F, Box, i);
        FlagSoffitsOf(F, Box, m.RoofFaces[i].FaceNo, mark == 1);
    }
}

}  // namespace

uint8_t RoofCmdEditSoffit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    if (Event == ceEnd) {
        ClearSelection(Form, Box);
        return crNothing;
    }
    if (Step.Step == 0) {
        if (Event == ceCandidatePicked) {
            Step.Pick1 = Step.PickTag;
            // Re-enters this command with ceIndexPicked, so menu picks and direct picks share the
            // range check and marking below.
            Form.DispatchNow(ceIndexPicked);
            return crNothing;
        }
        if (Event == ceIndexPicked) {
            if (Step.Pick1 < 1 || Step.Pick1 > Form.Building().RoofFaces.Count()) return crNothing;
            PickFaces(Form, Box, Op, Step.Pick1);
            Step.Step = 1;
            return crNothing;
        }
        if (Event > 3) return crNothing;
        TPoint2D raw;
        if (Form.PaintBoxBandRect(Box, Event, 0, raw) != 1) return crNothing;
        const Integer face =
            FindRoofFaceContaining(Form.Building(), raw, Floor, RoofMemberCategory(kKindSoffit), Form.PickDistance());
        if (face == 0) return crNothing;
        Step.Pick1 = face;
        Form.DispatchNow(ceIndexPicked);
        return crNothing;
    }
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    const TPoint2D p = Form.SnapPoint(-1, raw);
    auto guide = Guide(Form, Box);
    const uint8_t r = PolygonVertexInput(*guide, Event, code, true, GuideShown, Step, p);
    if (r == 3) {
        Step.Step = 0;
        ClearSelection(Form, Box);
        return crNothing;
    }
    if (r != 1) return crNothing;
    TStepFields s(Step);
    // Keeps the copy within the vertex array and to 40 points at most; a negative count becomes 0
    // and gives an empty outline.
    const int32_t n = std::clamp(s.PolygonCount, 0, std::min(40, TInpVar::cPointArraySize - 2));
    const std::vector<TPoint2D> outline(s.Vertices2.begin(), s.Vertices2.begin() + n);
    if (EditSoffitByPolygon(Form.Building(), Op == cOpNktn_Plus ? 1 : 0, outline)) {
        // The whole plan is drawn again after the change.
        ClearRoofFaceMarks(Form.Building());
        ClearSoffitFlags(Form.Building());
        return crModelChanged;
    }
    // The edit was refused, so no full redraw follows; the marks have to be taken off with a
    // redraw of each item here.
    ClearSelection(Form, Box);
    return crStepReset;
}

void InstallRoofSoffitCommands(TCommandHandlerTable& Table) { Table.Install("RoofCmdEditSoffit", RoofCmdEditSoffit); }
