/*
 * Turns an outline drawn point by point into one record of the processing-area table.
 * RoofCmdInputArea is called once per event and moves through Step: a barge area first needs a
 * roof face picked, while the joist areas go straight to drawing. The picked face is remembered by
 * its Mark in the model, so later events find it again through FirstMarkedFace. When the outline
 * closes, AreaPoints makes the points to be stored, and a refused outline goes back to drawing.
 */
#include "roof/commands/roof_area_input.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/operations/step_fields.h"
#include "drawing/params/shape_input.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/geometry/roof_element_search.h"

namespace {

constexpr Byte kKindBargeArea = 112, kKindJoistArea = 114, kKindCeilingJoistArea = 115;
constexpr Byte kUpperFace = 1;
// Counts the corners without the closing point, so a stored ring may hold 51 points.
constexpr size_t kMaxAreaPoints = 50;

// PolygonVertexInput takes the guide by reference, so without a canvas or paint box a null guide
// stands in and the input can still run.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// Any operation other than the two joist ones counts as a barge area, and so needs a face.
Byte AreaKind(TOpeType Op) {
    return Op == cOpGnJs_Inp ? kKindJoistArea : Op == cOpGnJsH_Inp ? kKindCeilingJoistArea : kKindBargeArea;
}

// Face indices start at 1, which leaves 0 free to mean that no face is marked; of several marked
// faces the lowest index wins.
Integer FirstMarkedFace(BuildingModel& Building) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark == 1) return i;
    return 0;
}

// Returns the outline closed: four corners give five points, the last equal to the first. A face
// without points gives an empty ring.
std::vector<TPoint2D> FaceRing(const TRoofFaceRec& F) {
    std::vector<TPoint2D> r;
    const int32_t count = F.PointCount;
    for (int32_t k = 0; k < std::clamp<int32_t>(count, 0, 50); ++k) r.push_back(F.Outline[size_t(k)]);
    if (!r.empty()) r.push_back(r.front());
    return r;
}

// The stored area: the drawn ring, or its part inside the face lifted onto
// the face's plane; false when that part is not one ring that fits.
bool AreaPoints(Byte Kind, const std::vector<TPoint2D>& Drawn, const TRoofFaceRec* Face, std::vector<TPoint3D>& Out) {
    Out.clear();
    if (Kind != kKindBargeArea) {
        // Drawn must hold at least one point, or front() has nothing to return; the caller lets
        // through three or more.
        for (const TPoint2D& p : Drawn) Out.push_back({p.X, p.Y, 0});
        Out.push_back(Out.front());
        return Drawn.size() <= kMaxAreaPoints;
    }
    std::vector<TPoint2D> ring = Drawn;
    ring.push_back(ring.front());
    const std::vector<TPoint2D> face = FaceRing(*Face);
    // The rings carry their closing point, but the counts passed leave it out: a square has five
    // points and is passed as 4.
    const int32_t rings = Poly_Boolean(ring.data(), int32_t(ring.size()) - 1, face.data(), int32_t(face.size()) - 1, 1);
    std::vector<TPoint2D> part;
    int32_t high = 0;
    if (rings == 1) Poly_GetP(1, part, high);
    // Runs before any return, so the work data of the clipping is released for a refused outline
    // too.
    Poly_FreeWork();
    // A closing point that comes back with the part is dropped, so that the limits below count
    // corners and the ring is not closed twice.
    if (part.size() >= 2 && Pt_IsNear(part.front(), part.back())) part.pop_back();
    if (rings != 1 || part.size() < 3 || part.size() > kMaxAreaPoints) return false;
    // The plane is evaluated at plan coordinates divided by 100, while the stored X and Y keep
    // their own scale.
    for (const TPoint2D& p : part)
        Out.push_back({p.X, p.Y, PlaneHeightAt(p.X / 100, p.Y / 100, Face->PlaneA, Face->PlaneB, Face->PlaneC, Face->PlaneD)});
    Out.push_back(Out.front());
    return true;
}

}  // namespace

// Returns crModelChanged just when an area was stored; picking, drawing, leaving and a refused
// outline all give crNothing.
uint8_t RoofCmdInputArea(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    const Byte kind = AreaKind(Op);
    BuildingModel& m = Form.Building();
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    const TPoint2D p = Form.SnapPoint(-1, raw);
    if (Step.Step == 0) {
        // This event is used up by the change of step; drawing starts with the next one.
        if (kind != kKindBargeArea) {
            Step.Step = 1;
            return crNothing;
        }
        if (Event > 3 || code != 1) return crNothing;
        const Integer face = FindRoofFaceContaining(Form.Building(), p, Floor, kUpperFace, Form.PickDistance());
        if (face == 0) return crNothing;
        m.RoofFaces[face].Mark = 1;
        RedrawRoofFace(Form, Box, face);
        Step.Step = 1;
        return crNothing;
    }
    auto guide = Guide(Form, Box);
    const uint8_t r = PolygonVertexInput(*guide, Event, code, true, GuideShown, Step, p);
    // Leaving the input takes the mark off the face, or FirstMarkedFace would still find it when
    // another face is picked later.
    if (r == 3) {
        if (kind == kKindBargeArea)
            if (const Integer face = FirstMarkedFace(Form.Building())) {
                m.RoofFaces[face].Mark = 0;
                RedrawRoofFace(Form, Box, face);
            }
        Step.Step = 0;
        return crNothing;
    }
    if (r != 1) return crNothing;
    TStepFields s(Step);
    const int32_t n = std::clamp(s.PolygonCount, 0, TInpVar::cPointArraySize - 2);
    const std::vector<TPoint2D> drawn(s.Vertices2.begin(), s.Vertices2.begin() + n);
    const Integer face = kind == kKindBargeArea ? FirstMarkedFace(Form.Building()) : 0;
    if (kind == kKindBargeArea && face == 0) return crNothing;
    TRoofFaceRec f{};
    if (face != 0) f = m.RoofFaces[face];
    std::vector<TPoint3D> points;
    // The corner count is tested first because AreaPoints relies on a drawn ring that is not
    // empty.
    if (drawn.size() < 3 || !AreaPoints(kind, drawn, face ? &f : nullptr, points)) {
        // The outline reopens by its last point for the user to go on.
        PolygonVertexInput(*guide, 10, 128, true, GuideShown, Step, p);
        return crNothing;
    }
    TKerabaAreaRec a{};
    // Refers to the face by its FaceNo, not by its index in the table; -1 stands for no face.
    a.Attr4 = face != 0 ? Integer(f.FaceNo) : -1;
    a.OwnKind = kind;
    a.Attr13 = face != 0 ? kKindRoofFace : 0;
    a.Floor = Floor;
    AddKerabaArea(m, a, points, "");
    if (face != 0) m.RoofFaces[face].Mark = 0;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

void InstallRoofAreaInput(TCommandHandlerTable& Table) { Table.Install("RoofCmdInputArea", RoofCmdInputArea); }
