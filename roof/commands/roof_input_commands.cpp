/*
 * Runs the pointer-driven roof input: eave outlines, roof bodies and faces, struts, framing
 * members and members between two posts. A handler turns each event into a code and a point,
 * advances the steps in TInpVar, and once the input is complete reads a panel page and calls the
 * placement functions. Guides are removed by drawing them again, so points and steps change
 * between an erase and a show. Picked eave lines are held as marks in the model. Most framing
 * members finish through a posted ceConfirm that works from the stored points. Table indices start
 * at 1, and 0 means nothing found.
 */
#include "roof/commands/roof_input_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/services/editor_services.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_body_clearing.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_face_solver.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/flat_roof.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "roof/placement/rafter_placement.h"
#include "roof/placement/ridge_purlin_placement.h"
#include "roof/placement/roof_member_placement.h"
#include "roof/placement/strut_placement.h"
#include "core/settings/roof_settings.h"
#include "model/picking/roof_face_at_point.h"

namespace {

constexpr uint8_t kEventEraseOutline = 10;
constexpr double kEps = 1e-4;

double Pt_Distance(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// A null guide stands in when there is no canvas or box, so the handlers can draw without testing
// for either.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// Silent is left to the caller because it does not always follow continuous mode: the roof body
// page and the open pages pass false.
TPanelCall PanelCall(TEditorServices& F, const char* Caption, bool Silent) {
    TPanelCall call;
    call.Caption = Caption;
    call.Silent = Silent;
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

// Mark and plan change together here. Code that sets Mark directly, as ConfirmRoofBodies does,
// redraws nothing by itself.
void SetKetaMark(TEditorServices& F, TQPaintBox* Box, Integer Index, Byte Mark) {
    F.Building().Keta[Index].Mark = Mark;
    RedrawOnPlan(F, Box, Index, DrawPlan_RoofBody);
}

// Drops a finished outline whose values were not given: the ring is already
// off the canvas, so nothing is left of it.
void DropOutline(TInpVar& V, uint8_t& GuideShown) {
    TStepFields s(V);
    s.VertexCount = 0;
    s.PolygonCount = 0;
    GuideShown = 0;
}

// The eave lines of one outline: the line first, then the others of its
// roof body in table order.
std::vector<Integer> OutlineOf(BuildingModel& Building, Integer Line) {
    const BuildingModel& m = Building;
    std::vector<Integer> out{Line};
    const Byte body = m.Keta[Line].RoofBodyID;
    // Lines are matched by roof body ID alone; neither storey nor display state is checked.
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (i != Line && m.Keta[i].RoofBodyID == body) out.push_back(i);
    return out;
}

// A click that picked no eave line says what the command wants: the
// designer otherwise sees nothing happen.
void SayWhatToPick(BuildingModel& Building, int32_t Variant, uint8_t Floor) {
    const BuildingModel& m = Building;
    int32_t onStorey = 0, shown = 0;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec k = m.Keta[i];
        // A Variant of -1 accepts lines of either input type; any other value has to equal
        // SimpleInput. Generated lines are left out of both counts.
        if (k.Floor != Floor || k.Generated != 0 || (Variant != -1 && k.SimpleInput != Variant)) continue;
        ++onStorey;
        if (k.Flags & kFlagDisplayed) ++shown;
    }
    // With four lines on the storey and none displayed, the text says they are hidden; with one or
    // more displayed, it says the click missed.
    const char* text = onStorey == 0 ? cNoEaveLineOnStoreyMessage
                       : shown == 0  ? cEaveLinesHiddenMessage
                                     : cEaveLineMissedMessage;
    MessageDlg(text, mtInformation, {mbOK});
}

uint8_t PickOutline(TEditorServices& F, TQPaintBox* Box, TInpVar& V, uint8_t Floor, const TPoint2D& P) {
    const Integer line = FindKetaNear(F.Building(), StepRoofBody(V), P, Floor, F.PickDistance());
    if (line < 1) {
        SayWhatToPick(F.Building(), StepRoofBody(V), Floor);
        return crNothing;
    }
    const BuildingModel& m = F.Building();
    const std::vector<Integer> outline = OutlineOf(F.Building(), line);
    // Each line flips from its own mark, so a body that was marked whole is unmarked whole.
    for (Integer i : outline) SetKetaMark(F, Box, i, m.Keta[i].Mark == 0 ? 1 : 0);
    // One or two lines cannot enclose an area, so such a body loses its marks again at once.
    if (m.Keta[line].Mark == 1 && outline.size() < 3)
        for (Integer i : outline) SetKetaMark(F, Box, i, 0);
    return crNothing;
}

uint8_t BandOutlines(TEditorServices& F, TQPaintBox* Box, TInpVar& V, uint8_t Floor) {
    if (!Box) return crNothing;
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    // Ordering the corners with min and max makes the band the same rectangle whichever way it was
    // dragged.
    const TPoint2D c1{r(std::min(Box->DragStartX, Box->DragEndX)), r(std::min(Box->DragStartY, Box->DragEndY))};
    const TPoint2D c2{r(std::max(Box->DragStartX, Box->DragEndX)), r(std::max(Box->DragStartY, Box->DragEndY))};
    const int32_t filter = StepRoofBody(V);
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        // The record is read afresh in each pass, so lines marked along with an earlier line of
        // their body are seen as marked and skipped.
        const TKetaRec k = m.Keta[i];
        if (k.Mark == 1 || k.Floor != Floor || k.Generated != 0) continue;
        if (filter != -1 && k.SimpleInput != filter) continue;
        if (!Seg_CrossRect(k.P1, k.P2, c1, c2)) continue;
        const std::vector<Integer> outline = OutlineOf(F.Building(), i);
        for (Integer j : outline) SetKetaMark(F, Box, j, 1);
        // A body with fewer than three lines ends up unmarked, just as it does after a click.
        if (outline.size() < 3)
            for (Integer j : outline) SetKetaMark(F, Box, j, 0);
    }
    return crNothing;
}

void UnmarkAll(TEditorServices& F, TQPaintBox* Box) {
    const BuildingModel& m = F.Building();
    // Lines whose mark is already 0 are passed over, which saves redrawing them.
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (m.Keta[i].Mark != 0) SetKetaMark(F, Box, i, 0);
}

// Carries the body-wide values from the page. The ID is not set here; callers pass the eave line
// to AddRoofBody along with this record.
TRoofBodyRec BodyValues(const TRosuInp1Values& P, uint8_t Floor) {
    TRoofBodyRec b{};
    b.Floor = Floor;
    b.TopThickness = P.ThickTop;
    b.BottomThickness = P.ThickBottom;
    b.GableVergeOverhang = P.HipGableVerge;
    b.GableWallOffset = P.HipGableWall;
    b.HalfGableRidgeOverhang = P.HalfGableRidge;
    b.SlopeNum = P.SlopeNum;
    b.SlopeDen = P.SlopeDen;
    b.SoffitShape = P.SoffitShape;
    b.EaveEndShape = P.EaveEndShape;
    return b;
}

// Reads only P.Calc, so a caller may fill that part alone, as the flat roof command does.
TRoofFaceRec FaceValues(const TRosuInp1Values& P) {
    TRoofFaceRec f{};
    const TRoofCalcValues& c = P.Calc;
    f.FinishLoadCode = c.RoofFinish;
    f.PurlinLoadCode = c.PurlinLoad;
    f.Reserved76 = -1;
    f.DiaphragmCode = c.Diaphragm;
    f.RoofingCode = c.RoofingMaterial;
    f.UseRafterInfo = c.UseThisRafter;
    f.RafterMaterialCode = c.Rafter.Material;
    f.RafterWidthCode = c.Rafter.WidthCode;
    f.RafterDepthCode = c.Rafter.HeightCode;
    f.RafterWidth = c.Rafter.Width;
    f.RafterDepth = c.Rafter.Height;
    f.EaveJointCode = c.EaveJoint;
    f.PurlinJointCode = c.PurlinJoint;
    f.PurlinPitch = c.PurlinSpacing;
    return f;
}

// Rebuilds the roof body of every marked outline in two passes. The first removes the old bodies,
// faces and members, and the second adds each body anew and solves its faces. Between the passes
// each outline is represented by one marked eave line and its body ID, since table indices may
// change while records are removed and added.
uint8_t ConfirmRoofBodies(TEditorServices& F, TQPaintBox* Box, uint8_t Floor) {
    BuildingModel& m = F.Building();
    Integer first = 0;
    for (int32_t i = 1; i <= m.Keta.Count() && first == 0; ++i)
        if (m.Keta[i].Mark == 1) first = i;
    if (first == 0) {
        UnmarkAll(F, Box);
        return crNothing;
    }
    TRosuInp1Values page;
    page.NewBody = true;
    // The first marked line in table order supplies the slope the page opens with, even when
    // several outlines are marked.
    page.SlopeNum = m.Keta[first].SlopeNum;
    page.SlopeDen = m.Keta[first].SlopeDen;
    page.HipGableVerge = page.HipGableWall = page.HalfGableRidge = -1;
    page.Calc.UseThisRafter = 0;
    page.Calc.PurlinSpacing = F.GridModule();
    // Cancelling comes before any record is touched, so only the marks have to be taken back.
    if (!RoofCommandPanel(F).ReadRosuInp1(PanelCall(F, "屋根面の入力", false), page)) {
        UnmarkAll(F, Box);
        return crNothing;
    }

    // One marked line per outline; what stood on the old bodies goes with them.
    std::vector<Byte> bodies;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        if (m.Keta[i].Mark != 1) continue;
        const Byte id = m.Keta[i].RoofBodyID;
        bodies.push_back(id);
        for (int32_t j = 1; j <= m.Keta.Count(); ++j)
            if (j != i && m.Keta[j].RoofBodyID == id) m.Keta[j].Mark = 0;
        // Bodies and faces are only marked here and are purged after the loop, which keeps the
        // indices b and f valid while the tables are walked. ClearRoofBodyMembers takes such an
        // index, so it has to run before the purge.
        for (int32_t b = 1; b <= m.RoofBodies.Count(); ++b)
            if (m.RoofBodies[b].ID == id) {
                m.RoofBodies[b].Mark = 1;
                ClearRoofBodyMembers(F.Building(), b, true);
            }
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f)
            if (m.RoofFaces[f].RoofBodyID == id) m.RoofFaces[f].Mark = 1;
    }
    // Faces have to go before the roof lines are examined: a line counts as orphaned only once the
    // faces that carried its edge are gone. The refit comes last, when the tables no longer hold
    // the old roof.
    PurgeMarkedRoofBodies(m);
    PurgeMarkedRoofFaces(m);
    MarkRoofLinesWithoutFaceEdge(F.Building(), Floor);
    PurgeMarkedRoofLines(m);
    RefitRoofFramingMembers(F.Building(), 0);

    const TRoofBodyRec values = BodyValues(page, Floor);
    const TRoofFaceRec faces = FaceValues(page);
    bool solved = false;
    std::vector<Byte> failed;
    for (Byte id : bodies) {
        // The solver may add corner lines to the eave table: look the line up again.
        Integer line = 0;
        for (int32_t i = 1; i <= m.Keta.Count() && line == 0; ++i)
            if (m.Keta[i].Mark == 1 && m.Keta[i].RoofBodyID == id) line = i;
        if (line == 0) continue;
        AddRoofBody(F.Building(), line, values, std::string(cRoofBodyNamePrefix) + std::to_string(id));
        const Integer body = FindRoofBody(m, id);
        if (body == 0) continue;
        SolveRoofFaces(F.Building(), line, body, Floor, &faces);
        solved = true;
        // A body that has disappeared after the solve is taken as one whose faces could not be
        // made, and its ID goes into the warning.
        if (FindRoofBody(m, id) == 0) failed.push_back(id);
    }
    // The marks are needed up to this point, because the loop above finds each body's line by
    // them.
    ClearKetaMarks(m);
    // One refit after the last body serves them all, and it is skipped when no body was solved.
    if (solved) RefitOnFaces(F.Building());
    if (!failed.empty()) MessageDlg(RoofFacesNotMadeText(F.Building(), failed), mtWarning, {mbOK});
    // The model counts as changed even when no faces could be made, since the old bodies were
    // removed before the solve.
    return crModelChanged;
}

// "3本目の桁線（X=3640 Y=0 → X=3640 Y=2730）", in millimetres.
std::string NamedLine(const TKetaRec& K, int32_t Position) {
    // Model lengths are hundredths of a millimetre: an X of 364000 is shown as 3640.
    const auto mm = [](double V) { return std::to_string(std::lround(V / 100)); };
    return std::to_string(Position) + "本目の桁線（X=" + mm(K.P1.X) + " Y=" + mm(K.P1.Y) + " → X=" + mm(K.P2.X) +
           " Y=" + mm(K.P2.Y) + "）";
}

constexpr Byte kKindStrut = 15;

}  // namespace

std::string RoofFacesNotMadeText(const BuildingModel& Building, const std::vector<Byte>& BodyIds) {
    std::string text = cRoofFacesNotMadeMessage;
    for (Byte id : BodyIds) {
        const TRoofFaceFaultAt f = RoofFaceFault(Building, id);
        // A fault not tied to one line leaves this string empty, so the reason stands without a
        // line name. The eave table is read only for an index above 0.
        const std::string line = f.Line > 0 ? NamedLine(Building.Keta[f.Line], f.Position) : std::string();
        text += "\r\n\r\n" + std::string(cRoofBodyNamePrefix) + std::to_string(id) + "：";
        switch (f.Fault) {
            case TRoofFaceFault::FlatMixed: text += line + cRoofFlatMixedReason; break;
            case TRoofFaceFault::NoRisingLine: text += cRoofNoRisingLineReason; break;
            case TRoofFaceFault::NoSlope: text += line + cRoofNoSlopeReason; break;
            case TRoofFaceFault::NotClosed: text += line + cRoofNotClosedReason; break;
            default: text += cRoofOtherReason; break;
        }
    }
    return text;
}

namespace {

// Places one strut at P once the page is accepted. The page is given the roof height probed at P,
// and success is judged by whether the strut table has grown.
uint8_t PlaceStrutAt(TEditorServices& F, TOpeType Op, uint8_t Floor, const TPoint2D& P) {
    const bool open = Op == cOpTuka_Inp2;
    TStrutInputValues page;
    page.Change = false;
    page.ExtendAllowed = open;
    page.InputGridRec = page.TopGridRec = F.CurrentLevelRecord();
    page.Probe = StrutProbe(F, Floor, P);
    page.ColumnHead = page.ColumnFoot = 255;
    page.ExtendToRoof = 1;
    TPanelCall call = PanelCall(F, "小屋束の入力", F.IsContinuous());
    call.Mode = open ? 3 : 1;
    if (!RoofCommandPanel(F).ShowRoofPanelPage(F.Building(), call, page)) return crNothing;

    const BuildingModel& m = F.Building();
    const Integer before = m.Tuka.Count();
    const TRoofSection& sec = page.Section;
    // The page's offsets move only the strut's own position; the clicked point P is handed to
    // PlaceTuka beside it.
    const TPoint2D at{P.X + page.StartX, P.Y + page.StartY};
    // A top storey of 0 on the page stands for the storey being edited.
    const Byte top = page.TopStorey != 0 ? page.TopStorey : Floor;
    PlaceTuka(F.Building(), before, at, P, sec.Material, sec.WidthCode, sec.HeightCode, sec.Width, sec.Height, page.Top,
              page.Bottom, 0, Floor, top, page.ColumnFoot != 0, page.ColumnHead != 0, page.ExtendToRoof,
              page.FinishKind, page.SplitSide, page.LaminaDirection, 0, 0, page.Text);
    if (m.Tuka.Count() <= before) {
        // Placement may give a reason for refusing; the message box appears only when there is
        // such a text.
        if (!StrutHeightRefusal().empty()) MessageDlg(StrutHeightRefusal(), mtInformation, {mbOK});
        return crNothing;
    }
    // Continuous mode is for pages that are asked per click. The open-page code keeps its page on
    // screen, so it does not switch this on.
    if (!open) F.SetContinuousEnabled(true);
    return crModelChanged;
}

// The framing-member input: ends in point 1 and point 2, the clicked second
// end kept in point 3 for the posted confirm.
constexpr Byte kKindRidge = 17, kKindPurlin = 18, kKindHip = 19, kKindValley = 20, kKindClimb = 21,
               kKindStop = 26, kKindTie = 27, kKindRafter = 33;

// The codes whose page stays open beside the plan while they run.
bool IsOpenPageOp(TOpeType Op) {
    // cOpTuka_Inp2 also has an open page but is not listed, because RoofCmdInputTuka tests for
    // that code itself.
    return Op == cOpMune_Inp2 || Op == cOpMoya_Inp2 || Op == cOpSumi_Inp2 || Op == cOpTani_Inp2 ||
           Op == cOpClim_Inp2;
}
bool IsClimbOp(TOpeType Op) { return Op == cOpClim_Inp || Op == cOpClim_Inp2; }
// These codes finish through ceConfirm. The rafter codes are missing because they place their
// members directly on a click.
bool IsConfirmedOp(TOpeType Op) {
    return Op == cOpMune_Inp || Op == cOpMoya_Inp || Op == cOpSumi_Inp || Op == cOpTani_Inp || Op == cOpKoro_Inp ||
           Op == cOpKeep_Inp || Op == cOpClim_Inp || IsOpenPageOp(Op);
}

// What is drawn depends on Step: one cross in step 0, two crosses and a line after it. An erase
// made after Step has changed would leave marks on the canvas.
void MemberGuide(TShapeGuide& G, const TInpVar& V) {
    G.Cross(V.Pt1);
    if (V.Step == 0) return;
    G.Cross(V.Pt2);
    G.Line(V.Pt1, V.Pt2);
}
void EraseGuide(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) MemberGuide(G, V);
    GuideShown = 0;
}
void ShowGuide(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    MemberGuide(G, V);
    GuideShown = 255;
}

// Points less than 100 units apart count as one, which is 1 mm on the scale NamedLine uses; at
// exactly 100 they are separate.
bool Near(const TPoint2D& A, const TPoint2D& B) { return Pt_Distance(A, B) < 100; }

// Snapped improved by the object snap of the editor's snap buttons.
TPoint2D ObjectSnap(const BuildingModel& Building, const TPoint2D& Raw, const TPoint2D& Snapped) {
    // q starts as the point already snapped, so that point is the result whenever SnapToModel
    // leaves q as it is.
    TPoint2D q = Snapped;
    SnapToModel(Building, ModelEditorServices().IsZoomUnchanged(),
                ModelEditorServices().GetSnapFlags(), Raw, q, Snapped);
    return q;
}

// The roof snap, or with Ctrl held the editor's input and object snaps.
TPoint2D SnapRoofPoint(TEditorServices& F, TShiftState Shift, Byte Layer, uint8_t Floor, const TPoint2D& Raw) {
    TPoint2D s;
    if (Shift & 4) {
        SnapInputPoint(F.Building(), Raw, false, s);
        return ObjectSnap(F.Building(), Raw, s);
    }
    SnapToRoofFaces(F.Building(), Layer, Floor, Raw, F.PickDistance(), s);
    return s;
}

// The crossing of the line A-B with the line through C along direction D.
bool LineCrossing(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, TPoint2D& X) {
    // Solves A + t(B - A) for the point on the line through C. With A (0, 0), B (10, 0), C (4, 5)
    // and D (0, 1), den is 10, t is 0.4 and X is (4, 0). t is not limited, so the crossing may lie
    // beyond A or B. Parallel lines, or A equal to B, give false and leave X untouched.
    const double ux = B.X - A.X, uy = B.Y - A.Y;
    const double den = ux * D.Y - uy * D.X;
    if (std::fabs(den) < 1e-12) return false;
    const double t = ((C.X - A.X) * D.Y - (C.Y - A.Y) * D.X) / den;
    X = {A.X + t * ux, A.Y + t * uy};
    return true;
}

// The second end pulled onto the grid lines, the grid axes or the face edges it crosses.
TPoint2D SnapSecondEnd(TEditorServices& F, const TInpVar& V, Byte Layer, uint8_t Floor, const TPoint2D& Raw,
                       TPoint2D S) {
    // Two ends this close give no usable direction, so there is no line to look for crossings on.
    if (Near(V.Pt1, S)) return S;
    const auto better = [&](const TPoint2D& C) {
        // A candidate has to be nearer to the pointer by more than kEps; on a tie the earlier
        // choice stays, which keeps the end from flickering between equals.
        if (Pt_Distance(C, Raw) < Pt_Distance(S, Raw) - kEps) S = C;
    };
    const TPoint2D g = F.SnapPoint(-1, Raw);
    TPoint2D a, b;
    // The member's line is crossed with the vertical and the horizontal through the grid point.
    // When both cross, the crossing nearer the pointer is tried, and the vertical wins a tie.
    const bool hasA = LineCrossing(V.Pt1, S, g, {0, 1}, a), hasB = LineCrossing(V.Pt1, S, g, {1, 0}, b);
    if (hasA && hasB) better(Pt_Distance(a, Raw) <= Pt_Distance(b, Raw) ? a : b);
    else if (hasA) better(a);
    else if (hasB) better(b);
    // better() may move S during the two searches below, so the line's end is fixed first and both
    // searches work on the same line.
    const TPoint2D end = S;
    TPoint2D c;
    if (FindGuideLineCrossing(F.Building(), V.Pt1, end, Raw, c, F.PickDistance())) better(c);
    if (FindRoofFaceEdgeCrossing(F.Building(), Floor, Layer, V.Pt1, end, Raw, F.PickDistance(), c)) better(c);
    return S;
}

// Gives the foot of the perpendicular from P on the endless line A-B: P (3, 4) on (0, 0)-(10, 0)
// gives t 0.3 and (3, 0). When A and B coincide the result is A, which avoids dividing by zero.
TPoint2D Project(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    const double ux = B.X - A.X, uy = B.Y - A.Y, l2 = ux * ux + uy * uy;
    if (l2 <= 0) return A;
    const double t = ((P.X - A.X) * ux + (P.Y - A.Y) * uy) / l2;
    return {A.X + t * ux, A.Y + t * uy};
}

// Reads the page for the member kind and places the member from Pt1 to Pt3. Each branch fills the
// shared section, offsets and kind-specific values, and the common tail shifts the ends and calls
// the placement. A cancelled page or an empty placement returns crFinished; an unknown kind or an
// invalid climbing face returns crNothing.
uint8_t ConfirmMember(TEditorServices& F, TOpeType Op, uint8_t Floor, TInpVar& V, TShapeGuide& G,
                      uint8_t& GuideShown) {
    const Byte kind = F.OpElementKind();
    // Pt2 may have followed the pointer between the click and this posted event, so the end that
    // was clicked is restored from Pt3.
    V.Pt2 = V.Pt3;
    const bool open = IsOpenPageOp(Op);
    TPanelCall call = PanelCall(F, "", open ? false : F.IsContinuous());
    call.Mode = open ? 3 : 1;
    if (open) call.Anchor = 2;
    TTF301Reader& panel = RoofCommandPanel(F);
    TRoofSection sec;
    double dx = 0, dy = 0, top = 0;
    uint8_t finish = 0, attr1 = 0;
    double attr2 = 0, climbStart = 0, climbEnd = 0;
    if (kind == kKindRidge || kind == kKindPurlin) {
        TRidgeInputValues page;
        page.FallBack = Op == cOpMune_Inp2 || Op == cOpMoya_Inp2;
        page.InputGridRec = F.CurrentLevelRecord();
        Double h = 0;
        // The face under the first end supplies the roof height the page shows. With no face
        // there, the probe keeps its initial values and the page still opens.
        const Integer face = FindRoofFaceAtPoint(F.Building(), Floor, V.Pt1, RoofMemberCategory(kind), h, 0);
        if (face != 0) {
            const Integer keta = FindKeta(F.Building(), F.Building().RoofFaces[face].KetaID);
            page.ShownProbe.GridRec[0] = F.CurrentLevelRecord();
            page.ShownProbe.KetaRec[0] = keta;
            // h is measured from the storey level, so the level's height is added to it for the
            // probe.
            page.ShownProbe.Height[0] = h + F.Building().LevelHeight(Floor);
        }
        call.Caption = kind == kKindRidge ? "棟木の入力" : "母屋の入力";
        const bool ok = kind == kKindRidge ? panel.ReadMuneInp(F.Building(), call, page)
                                           : panel.ReadMoyaInp(F.Building(), call, page);
        if (!ok) return crFinished;
        sec = page.Section, dx = page.StartX, dy = page.StartY, top = page.Top, finish = page.Finish;
    } else if (kind == kKindClimb) {
        const BuildingModel& m = F.Building();
        // Pick1 is 0 when the line met no climbing face, and an index past the table is refused
        // too, so no page opens for either.
        if (V.Pick1 < 1 || V.Pick1 > m.RoofFaces.Count()) return crNothing;
        const TRoofFaceRec f = m.RoofFaces[V.Pick1];
        // Each end's top from the chosen face, shown above the level nearest it.
        const auto endTop = [&](const TPoint2D& P, int32_t& Rec, double& Top) {
            // The plane is evaluated on coordinates divided by 100 and its result is multiplied
            // back: an X of 364000 goes in as 3640, and a height of 2500 comes out as 250000.
            const double h = PlaneHeightAtRaw(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD) * 100;
            Double above = 0;
            Rec = NearestGridRecByHeight(m, Floor, above, -1, h);
            // With a level found, the page shows the distance above that level; without one it
            // shows the height from the plane itself.
            Top = Rec != 0 ? double(above) : h;
        };
        TClimInputValues page;
        endTop(V.Pt1, page.StartGridRec, page.StartTop);
        endTop(V.Pt2, page.EndGridRec, page.EndTop);
        call.Caption = "登り梁の入力";
        if (!panel.ReadClimInp(F.Building(), call, page)) return crFinished;
        sec = page.Section, dx = page.StartX, dy = page.StartY, finish = page.Finish;
        const auto aboveFloor = [&](int32_t Rec, double Top) {
            // Reverses endTop: a level at 600000 with 5000 above it, on a storey at 300000, gives
            // 305000. Without a level record the value is already in storey terms and passes
            // through.
            return Rec != 0 ? double(GridRecZ(m, Rec) + Top - m.LevelHeight(Floor)) : Top;
        };
        climbStart = aboveFloor(page.StartGridRec, page.StartTop);
        climbEnd = aboveFloor(page.EndGridRec, page.EndTop);
    } else if (kind == kKindHip || kind == kKindValley) {
        TRoofMemberInputValues page;
        call.Caption = kind == kKindHip ? "隅木の入力" : "谷木の入力";
        const bool ok = kind == kKindHip ? panel.ReadSumiInp(call, page) : panel.ReadTaniInp(call, page);
        if (!ok) return crFinished;
        sec = page.Section, dx = page.StartX, dy = page.StartY, finish = page.Finish;
    } else if (kind == kKindStop) {
        TKoroInpValues page;
        call.Caption = "転止の入力";
        if (!panel.ReadKoroInp(call, page)) return crFinished;
        sec = page.Section, dx = page.StartX, dy = page.StartY, attr1 = page.Gusset, attr2 = page.GussetSize;
    } else if (kind == kKindTie) {
        TKeepInpValues page;
        call.Caption = "垂木繋ぎの入力";
        if (!panel.ReadKeepInp(call, page)) return crFinished;
        sec = page.Section, dx = page.StartX, dy = page.StartY;
    } else {
        return crNothing;
    }
    // The guide goes only after a page was accepted, so cancelling leaves it as it was.
    EraseGuide(G, V, GuideShown);
    TPoint2D a{V.Pt1.X + dx, V.Pt1.Y + dy}, b{V.Pt2.X + dx, V.Pt2.Y + dy};
    if (kind == kKindPurlin) {
        // An offset within half the section width only slides the purlin along its line.
        const TPoint2D pa = Project(a, V.Pt1, V.Pt2), pb = Project(b, V.Pt1, V.Pt2);
        // Both ends carry the same offset, so testing the first is enough. For a section 12000
        // wide the limit is 6000: a sideways offset of 5000 is dropped and only its part along the
        // line remains, while 7000 moves the purlin off the line.
        if (!(Pt_Distance(a, pa) > std::trunc(sec.Width / 2) + kEps)) a = pa, b = pb;
    }
    Integer placed = 0;
    if (kind == kKindRidge || kind == kKindPurlin) {
        TRosuPassThrough pass;
        pass.Method = finish;
        placed = PlaceRidgeOrPurlin(F.Building(), kind, a, b, V.Pt1, V.Pt2, sec.Material, sec.WidthCode, sec.HeightCode,
                                    Floor, sec.Width, sec.Height, top, pass);
    } else {
        placed =
            PlaceRoofMembersOnFaces(F.Building(), kind, a, b, V.Pt1, V.Pt2, sec.Material, sec.WidthCode, sec.HeightCode,
                                    Floor, sec.Width, sec.Height, 0, 0, finish, climbStart, climbEnd, attr1, attr2);
    }
    if (placed <= 0) return crFinished;
    if (!open) F.SetContinuousEnabled(true);
    return crModelChanged;
}

// The faces of the rising beams' face set that the line A-B crosses or
// lies in, at most ten; one is taken at once, more go to the menu.
uint8_t ChooseClimbFace(TEditorServices& F, uint8_t Floor, TInpVar& V) {
    const BuildingModel& m = F.Building();
    const Byte layer = RoofMemberCategory(kKindClimb);
    std::vector<Integer> faces;
    for (int32_t i = 1; i <= m.RoofFaces.Count() && faces.size() < 10; ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != layer || f.Floor != Floor) continue;
        // Counts outside 0 to 50 are clamped before the outline is indexed; fewer than three
        // corners make no face.
        const int32_t n = std::clamp<Integer>(Integer(f.PointCount), 0, 50);
        if (n < 3) continue;
        TList_Point3D ring;
        // The loop runs to n inclusive, because the point after the last corner closes the
        // outline.
        for (int32_t j = 0; j <= n; ++j) {
            const TPoint2D q = f.Outline[size_t(j)];
            ring.AddPoint(q.X, q.Y, 0, 0);
        }
        TList_Line3D parts;
        if (!ClipLineToPolygon({V.Pt1.X, V.Pt1.Y, 0}, {V.Pt2.X, V.Pt2.Y, 0}, ring, true, true, parts)) continue;
        // A line that only touches the face at a corner gives a part of no length and does not
        // count; one part longer than kEps is enough.
        bool along = false;
        for (int32_t k = 0; k < parts.Count() && !along; ++k) {
            const TLine3D l = parts.Items()[k];
            along = std::hypot(l.P2.X - l.P1.X, l.P2.Y - l.P1.Y) > kEps;
        }
        if (along) faces.push_back(i);
    }
    // Pick1 stays 0 both for no face and for several. With none, the confirm is still posted and
    // ConfirmMember turns it down; with several, the menu choice sets Pick1 later.
    V.Pick1 = faces.size() == 1 ? faces.front() : 0;
    if (faces.size() < 2) {
        F.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    TStringList list;
    for (Integer i : faces) {
        const TRoofFaceRec f = m.RoofFaces[i];
        // The word names the way the face looks down its slope, whichever
        // way up the solver's normal points.
        const double up = double(f.PlaneC) > 0 ? -1 : 1;
        const double a = f.PlaneA * up, b = f.PlaneB * up;
        std::string word = b > kEps ? "南" : b < -kEps ? "北" : "";
        word += a > kEps ? "西" : a < -kEps ? "東" : "";
        // The face's table index is stored with its entry, since the handler takes the tag of the
        // picked entry as Pick1.
        AddMemberCsvLine(i, word + "[" + f.Name.str() + "]", false, i, list, false);
    }
    std::vector<TCandidate> entries;
    for (int k = 0; k < list.Count(); ++k)
        entries.push_back({list.Strings(k), static_cast<int32_t>(list.Objects(k))});
    F.ShowCandidateMenu(entries, true);
    return crNothing;
}

// Opens the page of an open-page code beside the plan, at the paint box's
// top right corner, without waiting.
void OpenMemberPage(TEditorServices& F, TQPaintBox* Box, TOpeType Op) {
    // The value records only fill the page as it opens, and what the readers return here is not
    // used. ConfirmMember, or PlaceStrutAt for struts, reads the page again when a member is
    // really placed.
    TPanelCall call;
    call.Mode = cPanelModeShow;
    call.Anchor = 2;
    const TPoint at = F.ScreenPointOf(Box ? Box->Width() : 0, 0);
    call.X = at.X;
    call.Y = at.Y;
    TTF301Reader& panel = RoofCommandPanel(F);
    switch (Op) {
        case cOpMune_Inp2:
        case cOpMoya_Inp2: {
            TRidgeInputValues v;
            v.FallBack = true;
            v.InputGridRec = F.CurrentLevelRecord();
            call.Caption = Op == cOpMune_Inp2 ? "棟木の入力" : "母屋の入力";
            Op == cOpMune_Inp2 ? panel.ReadMuneInp(F.Building(), call, v) : panel.ReadMoyaInp(F.Building(), call, v);
            break;
        }
        case cOpSumi_Inp2:
        case cOpTani_Inp2: {
            TRoofMemberInputValues v;
            call.Caption = Op == cOpSumi_Inp2 ? "隅木の入力" : "谷木の入力";
            Op == cOpSumi_Inp2 ? panel.ReadSumiInp(call, v) : panel.ReadTaniInp(call, v);
            break;
        }
        case cOpClim_Inp2: {
            TClimInputValues v;
            v.StartGridRec = v.EndGridRec = F.CurrentLevelRecord();
            call.Caption = "登り梁の入力";
            panel.ReadClimInp(F.Building(), call, v);
            break;
        }
        case cOpTuka_Inp2: {
            TStrutInputValues v;
            v.ExtendAllowed = true;
            v.InputGridRec = v.TopGridRec = F.CurrentLevelRecord();
            call.Caption = "小屋束の入力";
            panel.ShowRoofPanelPage(F.Building(), call, v);
            break;
        }
        default:
            break;
    }
}

// The open-page codes: the page opens at the start and goes at the end.
bool OpenPageLifecycle(TEditorServices& F, TQPaintBox* Box, TOpeType Op, uint8_t Event) {
    // True tells the caller that the event is used up. A storey change opens the page afresh,
    // because the current level record is among the values it is filled with.
    if (Event == ceStart || Event == ceFloorChanged) {
        OpenMemberPage(F, Box, Op);
        return true;
    }
    if (Event == ceEnd) {
        // The panel pointer is tested here instead of going through RoofCommandPanel, which throws
        // when there is no panel; ending a command must work without one.
        if (TTF301Reader* panel = F.RoofPanel()) panel->HidePanel();
        return true;
    }
    return false;
}

// Places a rafter directly from the second click, with no posted confirm. One face has to lie
// under both ends, because its face number goes to the placement.
uint8_t PlaceRafterByLine(TEditorServices& F, TOpeType Op, uint8_t Floor, TInpVar& V, TShapeGuide& G,
                          uint8_t& GuideShown) {
    const Byte kind = F.OpElementKind();
    if (Near(V.Pt1, V.Pt2)) return crNothing;
    const Byte layer = RoofMemberCategory(kind);
    const Integer face = FindRoofFaceUnderPoints(F.Building(), Floor, layer, true, V.Pt1, 0, V.Pt2, 0);
    if (face == 0) return crNothing;
    TTaruInpValues page;
    // Only the rafter kind asks for a page; another kind goes on with the page's default values.
    if (kind == kKindRafter &&
        !RoofCommandPanel(F).ReadTaruInp(PanelCall(F, "垂木の入力", F.IsContinuous()), page))
        return crNothing;
    EraseGuide(G, V, GuideShown);
    // The kEps allowance lets a rafter of exactly the shortest length pass. The guide is already
    // off the canvas when the message appears.
    if (Pt_Distance(V.Pt1, V.Pt2) < gRoofSettings.ShortestRafter - kEps) {
        MessageDlg("環境で設定した最短部材長より短いです。", mtWarning, {mbOK});
        return crNothing;
    }
    const TRoofSection& r = page.Rafter;
    const Integer placed = PlaceRafters(F.Building(), kind, Op == cOpTaru_InpYoko ? 5 : 2, F.Building().Taru.Count(),
                                        Floor, V.Pt1, V.Pt2, r.Material, r.WidthCode, r.HeightCode, r.Width, r.Height,
                                        F.Building().RoofFaces[face].FaceNo, 0, 0, layer);
    if (placed <= 0) return crNothing;
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

// The two crossings farthest apart of the line through P along D with a face outline.
bool ChordThrough(const TRoofFaceRec& Face, const TPoint2D& P, const TPoint2D& D, TPoint2D& A, TPoint2D& B) {
    std::vector<TPoint2D> xs;
    const int32_t n = std::clamp<Integer>(Integer(Face.PointCount), 0, 50);
    for (int32_t j = 0; j < n; ++j) {
        // Reading j + 1 for the last edge relies on the outline holding its first corner again
        // after the last one.
        const TPoint2D e1 = Face.Outline[size_t(j)], e2 = Face.Outline[size_t(j + 1)];
        TPoint2D x;
        if (!LineCrossing(e1, e2, P, D, x)) continue;
        // LineCrossing treats an edge as endless, so this test keeps only the crossings that lie
        // on the edge itself.
        if (!Pt_InBoxNear(x, e1, e2)) continue;
        xs.push_back(x);
    }
    if (xs.size() < 2) return false;
    // A line through a corner meets two edges at the same point, so xs can hold duplicates. Taking
    // the farthest pair copes with that: crossings at 0, 0 and 500 give a chord from 0 to 500. If
    // all coincide, best stays 0 and there is no chord.
    double best = -1;
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t k = i + 1; k < xs.size(); ++k)
            if (Pt_Distance(xs[i], xs[k]) > best) best = Pt_Distance(xs[i], xs[k]), A = xs[i], B = xs[k];
    return best > 0;
}

// Divides the stretch between the two picked points evenly and lays one rafter per division across
// the clicked face. The points are first projected onto an outline edge that runs along a roof
// line, and each rafter is the chord of the face square to that edge.
uint8_t RaftersByDivision(TEditorServices& F, TQPaintBox* Box, uint8_t Floor, TInpVar& V, const TPoint2D& Click,
                          TShapeGuide& G, uint8_t& GuideShown) {
    BuildingModel& m = F.Building();
    const Byte layer = RoofMemberCategory(kKindRafter);
    const Integer face = FindRoofFaceContaining(F.Building(), Click, Floor, layer, F.PickDistance());
    if (face == 0) return crNothing;
    m.RoofFaces[face].Mark = 1;
    uint8_t result = crNothing;
    const TRoofFaceRec f = m.RoofFaces[face];
    const int32_t n = std::clamp<Integer>(Integer(f.PointCount), 0, 50);
    TPoint2D p, q;
    bool base = false;
    for (int32_t j = 0; j < n && !base; ++j) {
        const TPoint2D e1 = f.Outline[size_t(j)], e2 = f.Outline[size_t(j + 1)];
        // The first edge with a roof line that also keeps the two projected points apart becomes
        // the base. An edge square to the picked stretch sends both to one spot, so the search
        // goes on.
        if (FindNearestRoofLine(F.Building(), e1, e2, Floor, 0, 100000) == 0) continue;
        p = Project(V.Pt1, e1, e2);
        q = Project(V.Pt2, e1, e2);
        base = !Near(p, q) || Pt_Distance(p, q) > 0;
    }
    if (base && Pt_Distance(p, q) > 0) {
        TTaruOfsValues page;
        page.Rafter = TRoofSection{};
        page.Value = 100;
        if (RoofCommandPanel(F).ReadTaruOfs(PanelCall(F, "垂木の均等割", F.IsContinuous()), page)) {
            EraseGuide(G, V, GuideShown);
            // The page value is a hundred times the number of rafters. A value of 300 over a
            // length of 4000 gives a step of 1000 and rafters at 1000, 2000 and 3000; the ends get
            // none, hence the count + 1.
            const int32_t count = static_cast<int32_t>(std::trunc(page.Value / 100));
            const double len = Pt_Distance(p, q), step = len / (count + 1);
            // d is u turned by a quarter, which makes the rafters run square to the base edge. len
            // is above 0 here because of the enclosing test.
            const TPoint2D u{(q.X - p.X) / len, (q.Y - p.Y) / len}, d{-u.Y, u.X};
            const TRoofSection& r = page.Rafter;
            for (int32_t i = 1; i <= count; ++i) {
                const TPoint2D at{p.X + u.X * step * i, p.Y + u.Y * step * i};
                TPoint2D a, b;
                // A line that does not cross the outline twice has no chord to lay a rafter on.
                if (!ChordThrough(f, at, d, a, b)) continue;
                if (PlaceRafters(F.Building(), kKindRafter, 2, m.Taru.Count(), Floor, a, b, r.Material, r.WidthCode,
                                 r.HeightCode, r.Width, r.Height, f.FaceNo, 0, 0, layer) > 0) {
                    F.SetContinuousEnabled(true);
                    // One placed rafter is enough to report a change; divisions that fail are
                    // passed over and do not stop the rest.
                    result = crModelChanged;
                }
            }
        }
    }
    (void)Box;
    // The face is looked up again by layer and face number before its mark is cleared, so the
    // index from before the placements is not relied on.
    const Integer again = FindRoofFace(m, f.Layer, f.FaceNo);
    if (again != 0) m.RoofFaces[again].Mark = 0;
    return result;
}

Integer FirstMarkedKeta(BuildingModel& Building) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (m.Keta[i].Mark == 1) return i;
    return 0;
}

// The page values of a new roof body, or false when the page was cancelled.
bool AskRoofBodyValues(TEditorServices& F, Integer Keta, TRosuInp1Values& Page) {
    // The eave line's own slope is the starting value on the page, which is asked for even in
    // continuous mode.
    const BuildingModel& m = F.Building();
    Page.NewBody = true;
    Page.SlopeNum = m.Keta[Keta].SlopeNum;
    Page.SlopeDen = m.Keta[Keta].SlopeDen;
    Page.HipGableVerge = Page.HipGableWall = Page.HalfGableRidge = -1;
    Page.Calc.PurlinSpacing = F.GridModule();
    return RoofCommandPanel(F).ReadRosuInp1(PanelCall(F, "屋根面の入力", false), Page);
}

// The centre-to-centre input: posts in Pick1 and Pick2, the side in IntA, the
// three candidate lines in the third point array.
void PostGuide(TShapeGuide& G, const TInpVar& V) {
    G.Cross(V.Pt1);
    G.Cross(V.Pt2);
    if (V.Step == 2) {
        // IntA picks one of three stored lines: -1 uses points 0 and 1, 0 uses 2 and 3, and 1 uses
        // 4 and 5. The clamp keeps the index within those six points.
        const size_t k = size_t(std::clamp(V.IntA, -1, 1) + 1);
        G.Line(V.PointArrays[2][2 * k], V.PointArrays[2][2 * k + 1]);
    } else {
        G.Line(V.Pt1, V.Pt2);
    }
}
void ErasePostGuide(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) PostGuide(G, V);
    GuideShown = 0;
}
void ShowPostGuide(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    PostGuide(G, V);
    GuideShown = 255;
}

// Entries count from 1, so entry 1 is element 0; at() throws for an entry outside the snapshot.
TPoint2D PostCentre(Integer Entry) { return PostSnapshot().at(size_t(Entry - 1)).Pos; }

// Reads the ridge or purlin page and places the member between the posts in Pick1 and Pick2, on
// the side IntA chose. Cancelling or an empty placement returns crNothing without changing the
// step, so the same pair of posts can be tried again.
uint8_t PlaceBetweenPosts(TEditorServices& F, uint8_t Floor, TInpVar& V, TShapeGuide& G, uint8_t& GuideShown) {
    const Byte kind = F.OpElementKind();
    if (kind != kKindRidge && kind != kKindPurlin) return crNothing;
    TRidgeInputValues page;
    page.InputGridRec = F.CurrentLevelRecord();
    Double h = 0;
    const Integer face = FindRoofFaceAtPoint(F.Building(), Floor, V.Pt1, RoofMemberCategory(kind), h, 0);
    if (face != 0) {
        page.ShownProbe.GridRec[0] = F.CurrentLevelRecord();
        page.ShownProbe.KetaRec[0] = FindKeta(F.Building(), F.Building().RoofFaces[face].KetaID);
        page.ShownProbe.Height[0] = h + F.Building().LevelHeight(Floor);
    }
    TPanelCall call = PanelCall(F, kind == kKindRidge ? "棟木の入力" : "母屋の入力", F.IsContinuous());
    TTF301Reader& panel = RoofCommandPanel(F);
    if (!(kind == kKindRidge ? panel.ReadMuneInp(F.Building(), call, page)
                             : panel.ReadMoyaInp(F.Building(), call, page)))
        return crNothing;
    ErasePostGuide(G, V, GuideShown);
    TRosuPassThrough pass;
    pass.Method = page.Finish;
    const TRoofSection& sec = page.Section;
    const Integer placed = PlaceRoofMemberBetweenPosts(
        F.Building(), kind, V.Pick1, V.Pick2, static_cast<int8_t>(std::clamp(V.IntA, -1, 1)), sec.Material,
        sec.WidthCode, sec.HeightCode, Floor, sec.Width, sec.Height, page.Top, pass);
    if (placed <= 0) return crNothing;
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Gives the page the roof height above a clicked point. When no face lies there, or its eave line
// cannot be found, the probe comes back with its initial values.
RoofHeightProbeRec StrutProbe(TEditorServices& F, uint8_t Floor, const TPoint2D& P) {
    RoofHeightProbeRec probe;
    Double height = 0;
    const Integer face = FindRoofFaceAtPoint(F.Building(), Floor, P, RoofMemberCategory(kKindStrut), height, 0);
    if (face == 0) return probe;
    const Integer keta = FindKeta(F.Building(), F.Building().RoofFaces[face].KetaID);
    if (keta == 0) return probe;
    probe.GridRec[0] = F.CurrentLevelRecord();
    probe.KetaRec[0] = keta;
    probe.Height[0] = height;
    if (gRoofClearance.RoofSpec == 1) {
        // k and h go in with the first result and are read back afterwards, so the eave line and
        // the height stored are those the second probe leaves, with its return value added to the
        // height.
        Integer k = keta;
        Double h = height;
        const Double extra = ProbeRoofHeightAt(F.Building(), Floor, P, k, F.Building().Keta[keta].SlopeNum / 100, h);
        probe.KetaRec[0] = k;
        probe.Height[0] = h + extra;
    }
    return probe;
}

// Chooses among three candidates: the ordinary input snap, a face corner, and a guide line
// crossing on a face edge. The one nearest to P wins, and on a tie the earlier of the three stays.
// With the input snap 300 away, a corner at 120 and a crossing at 80, the crossing is taken.
void SnapToRoofFaces(const BuildingModel& Building, Byte FaceSet, Byte Storey, const TPoint2D& P, double Distance,
                     TPoint2D& Out) {
    TPoint2D s;
    SnapInputPoint(Building, P, false, s);
    TPoint2D r = s;
    TPoint2D v;
    if (FindRoofFaceVertexNear(Building, Storey, FaceSet, P, Distance, v) &&
        Pt_Distance(s, P) > Pt_Distance(v, P) + kEps)
        r = v;
    const BuildingModel& m = Building;
    bool found = false;
    TPoint2D best;
    for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec& face = m.RoofFaces[f];
        if (face.Layer != FaceSet || face.Floor != Storey) continue;
        const int32_t n = std::clamp<Integer>(Integer(face.PointCount), 0, 50);
        for (int32_t j = 0; j < n; ++j) {
            const TPoint2D a = face.Outline[size_t(j)], b = face.Outline[size_t(j + 1)];
            TPoint2D e;
            if (!FindGuideLineCrossing(Building, a, b, P, e, Distance) || !Pt_InBoxNear(e, a, b)) continue;
            const double d = Pt_Distance(e, P);
            // The first crossing has to be closer than Distance; after that, each one has to beat
            // the best so far.
            if (!found ? d < Distance - kEps : d < Pt_Distance(best, P) - kEps) {
                best = e;
                found = true;
            }
        }
    }
    if (found && Pt_Distance(r, P) > Pt_Distance(best, P) + kEps) r = best;
    Out = r;
}

// Throws when the panel does not exist, so callers can use the reference without a test.
TTF301Reader& RoofCommandPanel(TEditorServices& Form) {
    TTF301Reader* p = Form.RoofPanel();
    if (!p) throw Exception("TTF301のｲﾝｽﾀﾝｽが無い");
    return *p;
}

// Collects a closed outline and turns it into one eave line per side, all under a new roof body
// ID. The table is written only after the page is accepted; cancelling drops the outline.
uint8_t RoofCmdInputKeta(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw, p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, raw);
    SnapInputPoint(Form.Building(), raw, false, p);
    auto guide = Guide(Form, Box);
    if (PolygonVertexInput(*guide, Event, code, true, GuideShown, Step, p) != 1) return crNothing;

    TStepFields s(Step);
    const int32_t n = std::clamp(s.PolygonCount, 0, TInpVar::cPointArraySize - 1);
    if (n < 3) return crNothing;
    std::vector<TPoint2D> ring(s.Vertices2.begin(), s.Vertices2.begin() + n);
    // An outline drawn with orientation -1 is reversed, so eave lines are stored in the same
    // winding however the user clicked.
    if (Poly_Orientation(ring.data(), n) == -1) std::reverse(ring.begin(), ring.end());

    TKetaInp1Values page;
    if (!RoofCommandPanel(Form).ReadKetaInp1(PanelCall(Form, "桁の入力", Form.IsContinuous()), page)) {
        DropOutline(Step, GuideShown);
        return crNothing;
    }
    // Every ID first: an outline is written whole or not at all.
    const Byte body = NewRoofBodyId(Form.Building());
    const std::vector<Byte> ids = FreeKetaIds(Form.Building(), n);
    for (int32_t i = 0; i < n; ++i) {
        TKetaRec k{};
        k.Floor = Floor;
        k.RoofBodyID = body;
        k.ID = ids[size_t(i)];
        k.SimpleInput = 0;
        k.KetaKind = page.NameIndex;
        k.PosType = page.PositionType;
        k.Height = page.Height;
        k.Overhang = page.Width;
        k.PosOffset[0] = page.OffsetX;
        k.PosOffset[1] = page.OffsetY;
        k.SlopeNum = page.SlopeNum;
        k.SlopeDen = page.SlopeDen;
        k.P1 = ring[size_t(i)];
        // Each line ends where the next begins, and the modulo closes the ring: of four lines, the
        // last runs from corner 3 to corner 0.
        k.P2 = ring[size_t((i + 1) % n)];
        AddKeta(Form.Building(), k, page.Name);
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// There are no steps here: the picks are the marks on the eave lines, so clicks and bands may be
// mixed in any order until ceConfirm builds the bodies.
uint8_t RoofCmdInputRoofFace(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                             uint8_t Floor, TInpVar& Step, uint8_t&) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (Event == ceConfirm) return ConfirmRoofBodies(Form, Box, Floor);
    if (code == 1) return PickOutline(Form, Box, Step, Floor, p);
    if (code == 5) return BandOutlines(Form, Box, Step, Floor);
    return crNothing;
}

uint8_t RoofCmdInputTuka(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    // The events that open or hide the page end here, so they cannot reach the placement below.
    if (Op == cOpTuka_Inp2 && OpenPageLifecycle(Form, Box, Op, Event)) return crNothing;
    const TPoint2D p = SnapRoofPoint(Form, Shift, gRoofClearance.GetFlag(1), Floor, raw);
    switch (code) {
        case 0:
            Step.Pt1 = p;
            // GuideShown is set only when MoveTo reports true, and a step without an input point
            // draws nothing.
            if (Step.InputPoint && Step.InputPoint->MoveTo(p)) GuideShown = 255;
            return crNothing;
        case 1:
            // The roof is probed where this click lands.
            Step.Pt1 = p;
            return PlaceStrutAt(Form, Op, Floor, p);
        case 128:
            if (Event == ceRestart && Step.InputPoint) {
                Step.InputPoint->DrawCursorMark();
                GuideShown = 255;
            }
            return crNothing;
        default:
            return crNothing;
    }
}

// Step 0 places the first end and step 1 the second; step 2 exists only for cOpTaru_InpPP, where
// the next click chooses the face. The second click then either posts ceConfirm, offers a menu of
// climbing faces, or places a rafter directly, depending on the operation.
uint8_t RoofCmdInputRosu(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    if (IsOpenPageOp(Op) && OpenPageLifecycle(Form, Box, Op, Event)) return crNothing;
    if (Event == ceCandidatePicked) {
        if (IsClimbOp(Op) && Step.Step == 1) {
            // The menu's tag is the face index that ChooseClimbFace stored. The confirm posted now
            // takes the same path as when a single face was found.
            Step.Pick1 = Step.PickTag;
            Form.PostCommandEvent(ceConfirm);
        }
        return crNothing;
    }
    const Byte kind = Form.OpElementKind();
    const Byte layer = RoofMemberCategory(kind);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceConfirm) {
        // A confirm counts only in step 1, when both ends exist; in other steps there is no
        // finished member to place.
        if (!IsConfirmedOp(Op) || Step.Step != 1) return crNothing;
        return ConfirmMember(Form, Op, Floor, Step, g, GuideShown);
    }
    if (Event == ceRestart) {
        ShowGuide(g, Step, GuideShown);
        return crNothing;
    }
    switch (code) {
        case 0: {
            TPoint2D s = SnapRoofPoint(Form, Shift, layer, Floor, raw);
            if (Step.Step == 0) {
                if (!Near(s, Step.Pt1) || !GuideShown) {
                    EraseGuide(g, Step, GuideShown);
                    Step.Pt1 = s;
                    ShowGuide(g, Step, GuideShown);
                }
            } else if (Step.Step == 1) {
                // The second end is refined further than the first, because with Pt1 fixed there
                // is a line whose crossings can be sought.
                s = SnapSecondEnd(Form, Step, layer, Floor, raw, s);
                if (!Near(s, Step.Pt2)) {
                    EraseGuide(g, Step, GuideShown);
                    Step.Pt2 = s;
                    ShowGuide(g, Step, GuideShown);
                }
            }
            return crNothing;
        }
        case 1:
            if (Step.Step == 0) {
                EraseGuide(g, Step, GuideShown);
                Step.Step = 1;
                // Pt1 keeps the snapped position from the last move, not the click's own point.
                // Pt2 starts at the raw pointer and is snapped on the next move.
                Step.Pt2 = raw;
                ShowGuide(g, Step, GuideShown);
                return crNothing;
            }
            if (Step.Step == 1) {
                if (Near(Step.Pt1, Step.Pt2)) return crNothing;
                if (IsClimbOp(Op)) {
                    Step.Pt3 = Step.Pt2;
                    return ChooseClimbFace(Form, Floor, Step);
                }
                if (IsConfirmedOp(Op)) {
                    // The clicked end is saved in Pt3, since Pt2 can still follow the pointer
                    // before the posted confirm arrives.
                    Step.Pt3 = Step.Pt2;
                    Form.PostCommandEvent(ceConfirm);
                    return crNothing;
                }
                if (Op == cOpTaru_Inp || Op == cOpTaru_InpYoko)
                    return PlaceRafterByLine(Form, Op, Floor, Step, g, GuideShown);
                if (Op == cOpTaru_InpPP) Step.Step = 2;
                return crNothing;
            }
            if (Step.Step == 2 && Op == cOpTaru_InpPP)
                return RaftersByDivision(Form, Box, Floor, Step, raw, g, GuideShown);
            return crNothing;
        case 3:
            if (Step.Step == 1 || Step.Step == 2) {
                EraseGuide(g, Step, GuideShown);
                // Step goes down between erase and show, because the guide is drawn differently
                // per step; the end that becomes movable again is put at the pointer.
                Step.Step = Step.Step - 1;
                if (Step.Step == 0) Step.Pt1 = raw;
                else Step.Pt2 = raw;
                ShowGuide(g, Step, GuideShown);
            }
            return crNothing;
        default:
            return crNothing;
    }
}

// Adds a single face to one eave line: step 0 picks the line, step 1 takes the outline. The eave
// line's mark carries the choice from one step to the next. If the line's roof body does not exist
// yet, its values are asked for and the body is made along with the face.
uint8_t RoofCmdInputRoofFace2(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    BuildingModel& m = Form.Building();
    if (Step.Step == 0) {
        if (code != 1) return crNothing;
        const Integer line = FindKetaNear(Form.Building(), 0, raw, Floor, Form.PickDistance());
        if (line < 1) {
            SayWhatToPick(Form.Building(), 0, Floor);
            return crNothing;
        }
        SetKetaMark(Form, Box, line, 1);
        Step.Step = 1;
        return crNothing;
    }
    // The grid and temporary lines first, then the editor's object snap.
    const TPoint2D p = ObjectSnap(m, raw, Form.SnapPoint(-1, raw));
    auto guide = Guide(Form, Box);
    const uint8_t r = PolygonVertexInput(*guide, Event, code, true, GuideShown, Step, p);
    // Result 3 means the outline input was backed out of, so the eave line is released and picking
    // starts over.
    if (r == 3) {
        if (const Integer k = FirstMarkedKeta(Form.Building())) SetKetaMark(Form, Box, k, 0);
        Step.Step = 0;
        return crNothing;
    }
    if (r != 1) return crNothing;
    const Integer keta = FirstMarkedKeta(Form.Building());
    if (keta == 0) return crNothing;
    // This is a copy, so ID and RoofBodyID stay readable while the calls below add to the tables.
    const TKetaRec k = m.Keta[keta];
    Integer body = FindRoofBody(m, k.RoofBodyID);
    TRoofFaceRec faceValues{};
    TRosuInp1Values page;
    if (body != 0) {
        // A face of an existing body takes over the values of that body's first face, and no page
        // is shown. A body without faces leaves the initialised values in place.
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f)
            if (m.RoofFaces[f].RoofBodyID == k.RoofBodyID) {
                faceValues = m.RoofFaces[f];
                break;
            }
    } else {
        if (!AskRoofBodyValues(Form, keta, page)) {
            DropOutline(Step, GuideShown);
            return crNothing;
        }
        faceValues = FaceValues(page);
    }
    TStepFields s(Step);
    int32_t n = std::clamp(s.PolygonCount, 0, TInpVar::cPointArraySize - 2);
    // n + 1 points are copied, the extra one following the last corner, which is why n was clamped
    // to two below the array size.
    std::vector<TPoint2D> ring(s.Vertices2.begin(), s.Vertices2.begin() + n + 1);
    StartOutlineAtEaveEdge(Form.Building(), keta, n, ring);
    n = std::min<int32_t>(n, 39);
    // The body is added only after the page was accepted and the outline prepared, so a cancelled
    // input leaves no empty body behind.
    if (body == 0) {
        AddRoofBody(Form.Building(), keta, BodyValues(page, Floor),
                    std::string(cRoofBodyNamePrefix) + std::to_string(k.RoofBodyID));
        body = FindRoofBody(m, k.RoofBodyID);
    }
    const Double base = EaveLineBaseHeight(Form.Building(), keta);
    const Double top = body != 0 ? Double(m.RoofBodies[body].TopThickness) : 0;
    const Double bottom = body != 0 ? Double(m.RoofBodies[body].BottomThickness) : 0;
    // The values may have been copied from an existing face, so this field is set back to what
    // FaceValues gives a new one.
    faceValues.Reserved76 = -1;
    // Faces past this count are the new ones, and the loop below starts there.
    const Integer before = m.RoofFaces.Count();
    MakeEaveLineFaces(Form.Building(), keta, std::span<const TPoint2D>(ring.data(), ring.size()), n,
                      RoofMemberCategory(Form.OpElementKind()), cAllFaceSets, top, bottom, base, Floor, k.RoofBodyID,
                      &faceValues);
    if (body != 0) UnionRoofBodyOutline(Form.Building(), body);
    for (int32_t f = before + 1; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = m.RoofFaces[f];
        // Only the first new face of this eave line on layer 1 gets roof lines; the break keeps
        // the same outline from adding its edges again for another layer.
        if (face.KetaID != k.ID || face.Layer != 1) continue;
        const int32_t corners = std::clamp<Integer>(Integer(face.PointCount), 0, 50);
        for (int32_t j = 0; j < corners; ++j) {
            const TPoint2D a = face.Outline[size_t(j)], b = face.Outline[size_t(j + 1)];
            AddRoofLine(Form.Building(), a, b, Floor, f, ClassifyRoofLine(Form.Building(), a, b, keta));
        }
        break;
    }
    RefitOnFaces(Form.Building());
    m.Keta[keta].Mark = 0;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Step 0 picks the first post, step 1 the second, and step 2 chooses by pointer position which of
// three candidate lines the member follows; another click places it.
uint8_t RoofCmdInputRosuBetweenPosts(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                     uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    // Pick1 and Pick2 are entries in this snapshot, so it is built for the storey at the start,
    // before a post can be picked.
    if (Event == ceStart) BuildPostSnapshot(Form.Building(), Floor);
    if (Event == ceRestart) {
        if (Step.Step == 1 || Step.Step == 2) ShowPostGuide(g, Step, GuideShown);
        else GuideShown = 0;
        return crNothing;
    }
    const double pick = Form.PickDistance();
    switch (code) {
        case 0:
            if (Step.Step == 1) {
                const Integer post = FindPostSnapshotNear(p, pick);
                // Near another post the pointer jumps to that post's centre. The first post is
                // left out, so the guide cannot shrink to a point on it.
                if (post != 0 && post != Step.Pick1) p = PostCentre(post);
                if (!Pt_IsNear(p, Step.Pt2)) {
                    ErasePostGuide(g, Step, GuideShown);
                    Step.Pt2 = p;
                    ShowPostGuide(g, Step, GuideShown);
                }
            } else if (Step.Step == 2 && Box) {
                // The middle zone is 20 pixels turned into model length, so it keeps its width on
                // screen at any zoom. Inside it the side is 0; outside, Pt_Side decides.
                const double band = Box->PixelToWorldLen(20);
                const double d = Pt_LineDistRound(Step.Pt1.X, Step.Pt1.Y, Step.Pt2.X, Step.Pt2.Y, p.X, p.Y);
                const int32_t side =
                    LessEqEps(d, band, kEps) ? 0 : Pt_Side(Step.Pt1.X, Step.Pt1.Y, Step.Pt2.X, Step.Pt2.Y, p.X, p.Y);
                if (side != Step.IntA) {
                    ErasePostGuide(g, Step, GuideShown);
                    Step.IntA = side;
                    ShowPostGuide(g, Step, GuideShown);
                }
            }
            return crNothing;
        case 1:
            if (Step.Step == 0) {
                const Integer post = FindPostSnapshotNear(p, pick);
                if (post == 0) {
                    Beep();
                    return crNothing;
                }
                Step.Pick1 = post;
                Step.Pt1 = PostCentre(post);
                Step.Step = 1;
                Step.Pt2 = p;
                ShowPostGuide(g, Step, GuideShown);
                return crNothing;
            }
            if (Step.Step == 1) {
                const Integer post = FindPostSnapshotNear(p, pick);
                if (post == 0 || post == Step.Pick1) return crNothing;
                std::array<TSegment2D, 3> lines{};
                // When the pair of posts yields no candidate lines, the step stays at 1 and
                // another second post can be clicked.
                if (!PostGapSegments(Step.Pick1, post, lines)) return crNothing;
                for (size_t k = 0; k < 3; ++k) {
                    Step.PointArrays[2][2 * k] = lines[k].P1;
                    Step.PointArrays[2][2 * k + 1] = lines[k].P2;
                }
                Step.Pick2 = post;
                // The guide on screen is still that of step 1, so it is erased before IntA and
                // Step change what PostGuide draws.
                ErasePostGuide(g, Step, GuideShown);
                // The first candidate line is shown until the pointer moves and picks a side.
                Step.IntA = -1;
                Step.Step = 2;
                ShowPostGuide(g, Step, GuideShown);
                return crNothing;
            }
            if (Step.Step == 2) return PlaceBetweenPosts(Form, Floor, Step, g, GuideShown);
            return crNothing;
        case 3:
            if (Step.Step == 1) {
                ErasePostGuide(g, Step, GuideShown);
                Step.Step = 0;
            } else if (Step.Step == 2) {
                ErasePostGuide(g, Step, GuideShown);
                Step.Step = 1;
                Step.Pt2 = p;
                ShowPostGuide(g, Step, GuideShown);
            }
            return crNothing;
        default:
            return crNothing;
    }
}

void InstallRoofInputCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdInputRosuBetweenPosts", RoofCmdInputRosuBetweenPosts);
    Table.Install("RoofCmdInputRoofFace2", RoofCmdInputRoofFace2);
    Table.Install("RoofCmdInputRosu", RoofCmdInputRosu);
    Table.Install("RoofCmdInputTuka", RoofCmdInputTuka);
    Table.Install("RoofCmdInputKeta", RoofCmdInputKeta);
    Table.Install("RoofCmdInputRoofFace", RoofCmdInputRoofFace);
}

// These wrappers give other roof commands the same mapping from page to record, so a field added
// to the helpers reaches them too.
TRoofBodyRec RoofBodyFromPage(const TRosuInp1Values& Page, uint8_t Floor) { return BodyValues(Page, Floor); }
TRoofFaceRec RoofFaceValuesFromPage(const TRosuInp1Values& Page) { return FaceValues(Page); }
bool AskNewRoofBodyValues(TEditorServices& Form, Integer Keta, TRosuInp1Values& Page) {
    return AskRoofBodyValues(Form, Keta, Page);
}
