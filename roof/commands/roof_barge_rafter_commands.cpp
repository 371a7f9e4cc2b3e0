/*
 * Places cross rafters at a barge on one roof face, from three guide lines the user sets in turn.
 * A click picks the face and its eave line, two more steps fix the edges that bound the run, and
 * the last sets the start line; confirming then reads the section page and places the rafters. All
 * of this lives in the step state, and each guide is drawn from it. Guides vanish by being drawn a
 * second time, so they are erased before the step or its points change and drawn again after.
 */
#include "roof/commands/roof_barge_rafter_commands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "drawing/params/shape_input.h"
#include "geometry/vector_math.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/placement/roof_barge_rafters.h"
#include "roof/geometry/roof_element_search.h"

namespace {

// Used for snapping the start point; the face itself is picked with the category of the element in
// hand.
constexpr Byte kKindRafter = 33;
// Sets how closely two coordinates must agree for an eave or edge to count as parallel to an axis.
constexpr double kEps = 1e-4;

// Step state: the face in Pick1, its eave line in Pick2, the direction
// (0: eave along x) in Mode; the bounding points in Pt1 and Pt2, the start
// in Pt3.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

void Extent(const TQPaintBox* Box, const TPoint2D& P, double& X1, double& Y1, double& X2, double& Y2) {
    // Without a box the line still gets a finite length, reaching 1e9 to each side of P.
    X1 = P.X - 1e9, Y1 = P.Y - 1e9, X2 = P.X + 1e9, Y2 = P.Y + 1e9;
    if (!Box) return;
    // The smaller and larger value are sorted out here, so the corners of the view may come in
    // either order.
    X1 = std::min(Box->GetWorldRect(0), Box->GetWorldRect(2));
    X2 = std::max(Box->GetWorldRect(0), Box->GetWorldRect(2));
    Y1 = std::min(Box->GetWorldRect(1), Box->GetWorldRect(3));
    Y2 = std::max(Box->GetWorldRect(1), Box->GetWorldRect(3));
}

// A line through P across the eave (Across) or along it.
void GuideLine(TShapeGuide& G, const TQPaintBox* Box, int32_t Direction, const TPoint2D& P, bool Across) {
    double x1, y1, x2, y2;
    Extent(Box, P, x1, y1, x2, y2);
    // Direction 0 across and direction 1 along both give a vertical line; the other two cases give
    // a horizontal one.
    const bool vertical = (Direction == 0) == Across;
    if (vertical) G.Line({P.X, y1}, {P.X, y2});
    else G.Line({x1, P.Y}, {x2, P.Y});
}

// Each step adds one line to those before it: Pt1 at step 1, Pt2 at 2 and Pt3 at 3. The result is
// the new value for GuideShown, 0 when nothing was drawn.
uint8_t DrawGuides(TShapeGuide& G, const TQPaintBox* Box, const TInpVar& V) {
    if (V.Step < 1) return 0;
    GuideLine(G, Box, V.Mode, V.Pt1, true);
    if (V.Step >= 2) GuideLine(G, Box, V.Mode, V.Pt2, true);
    if (V.Step >= 3) GuideLine(G, Box, V.Mode, V.Pt3, false);
    return 255;
}
// Must run while Step, Mode and the points still hold what was drawn; after a change it would draw
// new lines and leave the old ones standing.
void Erase(TShapeGuide& G, const TQPaintBox* Box, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawGuides(G, Box, V);
    GuideShown = 0;
}

// The face edge or rafter running across the eave nearest to P, however
// far; its start point.
bool NearestCrossEdge(BuildingModel& Building, Integer Face, int32_t Direction, const TPoint2D& P, TPoint2D& Out) {
    const BuildingModel& m = Building;
    double best = std::numeric_limits<double>::max();
    bool found = false;
    const auto offer = [&](const TPoint2D& A, const TPoint2D& B) {
        const bool across = Direction == 0 ? std::fabs(A.X - B.X) < kEps : std::fabs(A.Y - B.Y) < kEps;
        // An edge without length would pass the test for running across, as both its coordinates
        // agree, so it is dropped here.
        if (!across || Pt_IsNear(A, B)) return;
        const double d = DistancePointSegment(P, A, B);
        // The start point is enough, since both ends share the coordinate that places the guide.
        // With direction 0, an edge from (3000,0) to (3000,4000) and P at (3200,1000), the
        // distance is 200 and the guide stands at x = 3000.
        if (d < best) best = d, Out = A, found = true;
    };
    if (Face >= 1 && Face <= m.RoofFaces.Count()) {
        const TRoofFaceRec f = m.RoofFaces[Face];
        for (int32_t k = 0; k < f.PointCount && k < 50; ++k) offer(f.Outline[size_t(k)], f.Outline[size_t(k + 1)]);
    }
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        offer(t.P1, t.P2);
    }
    return found;
}

void SetFaceMark(TEditorServices& F, TQPaintBox* Box, Integer Face, Byte Mark) {
    BuildingModel& m = F.Building();
    if (Face < 1 || Face > m.RoofFaces.Count()) return;
    m.RoofFaces[Face].Mark = Mark;
    RedrawRoofFace(F, Box, Face);
}

// Needs all three guides and a picked face. If the page is not accepted or nothing is placed, the
// face keeps its mark and step 3 stays open for another confirmation.
uint8_t Confirm(TEditorServices& F, TQPaintBox* Box, TInpVar& V) {
    if (V.Step != 3 || V.Pick1 == 0) return crNothing;
    TPanelCall call;
    call.Caption = "ケラバ横垂木自動配置";
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TTaruOfsValues page;
    if (!RoofCommandPanel(F).ReadTaruOfs(call, page)) return crNothing;
    TRoofGridSection s;
    s.Material = page.Rafter.Material, s.WidthCode = page.Rafter.WidthCode, s.HeightCode = page.Rafter.HeightCode;
    s.Width = page.Rafter.Width, s.Height = page.Rafter.Height;
    // Pt3 is the start, and Pt1 and Pt2 are the bounds; the value from the page goes in beside the
    // section.
    if (!PlaceBargeCrossRafters(F.Building(), V.Mode == 1, V.Pt3, V.Pt1, V.Pt2, V.Pick1, V.Pick2, page.Value, s))
        return crNothing;
    SetFaceMark(F, Box, V.Pick1, 0);
    return crModelChanged;
}

}  // namespace

uint8_t RoofCmdAutoKerabaTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceConfirm) return Confirm(Form, Box, Step);
    if (Event == ceRestart) {
        GuideShown = DrawGuides(g, Box, Step);
        return crNothing;
    }
    // Pointer handling below takes events 0 to 3 only; confirming and restarting have been dealt
    // with above.
    if (Event > 3) return crNothing;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, Step.Step, raw);
    // Draws from the present state and erases nothing, so a caller with guides on the screen runs
    // Erase first.
    const auto redraw = [&] { GuideShown = DrawGuides(g, Box, Step); };
    switch (Step.Step) {
        case 0: {
            if (code != 1) return crNothing;
            const Byte layer = RoofMemberCategory(Form.OpElementKind());
            const Integer face = FindRoofFaceContaining(Form.Building(), raw, Floor, layer, Form.PickDistance());
            if (face == 0) return crNothing;
            SetFaceMark(Form, Box, face, 1);
            const TRoofFaceRec f = Form.Building().RoofFaces[face];
            const Integer keta = FindKeta(Form.Building(), f.KetaID);
            if (keta == 0) return crNothing;
            const TKetaRec k = Form.Building().Keta[keta];
            Step.Pick1 = face;
            Step.Pick2 = keta;
            // An eave from (0,500) to (8000,500) gives 0, and edges of constant x then count as
            // running across it.
            Step.Mode = std::fabs(k.P1.Y - k.P2.Y) < kEps ? 0 : 1;
            // Pt1 is set at once from the clicked point, so the first guide shows before the
            // pointer moves.
            NearestCrossEdge(Form.Building(), face, Step.Mode, raw, Step.Pt1);
            Step.Step = 1;
            redraw();
            return crNothing;
        }
        case 1:
        case 2: {
            // Steps 1 and 2 share this code and differ in the bound they move, Pt1 or Pt2.
            TPoint2D& target = Step.Step == 1 ? Step.Pt1 : Step.Pt2;
            if (code == 0) {
                // Starts from the present point, so the guide stays put when no edge runs across
                // the eave.
                TPoint2D q = target;
                NearestCrossEdge(Form.Building(), Step.Pick1, Step.Mode, raw, q);
                // An unmoved guide is left alone, unless it is hidden and has to be drawn again.
                if (Pt_Near(q, target) && GuideShown) return crNothing;
                Erase(g, Box, Step, GuideShown);
                target = q;
                redraw();
            } else if (code == 1) {
                Erase(g, Box, Step, GuideShown);
                if (Step.Step == 1) {
                    // The point of the next step is filled before Step goes up, because the redraw
                    // that follows already includes it.
                    NearestCrossEdge(Form.Building(), Step.Pick1, Step.Mode, raw, Step.Pt2);
                } else {
                    SnapToRoofFaces(Form.Building(), RoofMemberCategory(kKindRafter), Floor, raw, Form.PickDistance(),
                                    Step.Pt3);
                }
                ++Step.Step;
                redraw();
            } else if (code == 3) {
                Erase(g, Box, Step, GuideShown);
                if (Step.Step == 1) {
                    // Going back from step 1 gives up the face: its mark is removed while Pick1
                    // still names it, and only then is Pick1 cleared.
                    SetFaceMark(Form, Box, Step.Pick1, 0);
                    Step.Pick1 = Step.Pick2 = 0;
                    Step.Step = 0;
                } else {
                    // Going back from step 2 drops the second guide and moves the first to the
                    // edge nearest the pointer, not to where it was.
                    Step.Step = 1;
                    NearestCrossEdge(Form.Building(), Step.Pick1, Step.Mode, raw, Step.Pt1);
                    redraw();
                }
            }
            return crNothing;
        }
        case 3:
            if (code == 0) {
                TPoint2D q;
                SnapToRoofFaces(Form.Building(), RoofMemberCategory(kKindRafter), Floor, raw, Form.PickDistance(), q);
                if (Pt_Near(q, Step.Pt3) && GuideShown) return crNothing;
                Erase(g, Box, Step, GuideShown);
                Step.Pt3 = q;
                redraw();
            } else if (code == 1) {
                // Goes through the same ceConfirm path as a confirmation from outside, which
                // Confirm accepts because Step is 3 here.
                Form.DispatchNow(ceConfirm);
            } else if (code == 3) {
                Erase(g, Box, Step, GuideShown);
                Step.Step = 2;
                // Pt2 is chosen anew from the pointer, so the second bound follows it again at
                // once.
                NearestCrossEdge(Form.Building(), Step.Pick1, Step.Mode, raw, Step.Pt2);
                redraw();
            }
            return crNothing;
        default:
            return crNothing;
    }
}

void InstallRoofBargeRafterCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdAutoKerabaTaru", RoofCmdAutoKerabaTaru);
}
