/*
 * Collects roof face edges by clicks and, on confirm, tries to put a fascia or barge board on each
 * of them. PickEdge stores an accepted edge twice in the step variables: as a face and edge key
 * for placing, and as two points for the picture. Confirm reads the section from the page, hands
 * each key to PlaceOnEdge, then erases the picture and empties the picks. Count1, the key list and
 * the point array must change together, and GuideShown must match the screen, because drawing the
 * lines a second time erases them.
 */
#include "roof/commands/roof_board_commands.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/panels/roof_panel_readers.h"
#include "drawing/params/shape_input.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/placement/roof_board_placement.h"

namespace {

constexpr Byte kKindFascia = 35;

bool IsFascia(Byte Kind) { return Kind == kKindFascia; }
// A fascia's edges are searched in the layer that RoofMemberCategory gives for its kind, those of
// any other kind in layer 1.
Byte FaceLayerOf(Byte Kind) { return IsFascia(Kind) ? RoofMemberCategory(Kind) : 1; }

// Without a canvas or a paint box a null guide comes back, so callers can draw without checking
// for either.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// The picked edges: "face:edge" in the names, the ends in point array 0
// (start at 2k, end at 2k + 1); drawing them twice erases them.
uint8_t DrawPicked(TShapeGuide& G, const TInpVar& V) {
    // The result becomes GuideShown: 0 when there was nothing to draw, 255 when the lines were
    // drawn.
    if (V.Count1 <= 0) return 0;
    for (int32_t k = 0; k < V.Count1 && k < cBoardEdgeLimit; ++k)
        G.Line(V.PointArrays[0][size_t(2 * k)], V.PointArrays[0][size_t(2 * k + 1)]);
    return 255;
}

std::string PickKey(Integer Face, int32_t Edge) { return std::to_string(Face) + ":" + std::to_string(Edge); }

TStringList& Picks(TInpVar& V) {
    if (!V.Names) V.Names = std::make_unique<TStringList>();
    return *V.Names;
}

void PickEdge(TEditorServices& F, TShapeGuide& G, Byte Kind, uint8_t Floor, TInpVar& V, const TPoint2D& P,
              uint8_t& GuideShown) {
    const BuildingModel& m = F.Building();
    int32_t edge = 0;  // 1-based: corner edge - 1 to corner edge
    const Integer face = FindRoofFaceEdgeNear(F.Building(), P, Floor, FaceLayerOf(Kind), edge, F.PickDistance());
    if (face == 0) return;
    const TRoofFaceRec f = m.RoofFaces[face];
    const int32_t n = f.PointCount;
    if (edge < 1 || edge > n) return;
    const TPoint2D a = f.Outline[size_t(edge - 1)], b = f.Outline[size_t(edge)];
    // The roof lines lie on the upper face's edges: a fascia's class may
    // stand apart from them in plan.
    const TPoint2D ua = UpperFaceCorner(m, f, edge - 1), ub = UpperFaceCorner(m, f, edge);
    // The search takes roof lines of every kind, and the kind is tested only on the nearest one. A
    // click whose nearest line is of the wrong kind therefore picks nothing, even if a suitable
    // line lies a little further away.
    const Integer line = FindNearestRoofLine(F.Building(), ua, ub, Floor, ~TRoofLineKinds(0), F.PickDistance());
    if (line == 0) return;
    const TRoofLineRec l = m.RoofLines[line];
    // The line must lie on the edge, of the kind the board asks.
    if (!Seg_Relation(ua, ub, l.P1, l.P2, 10, 100, 4)) return;
    if (l.LineKind != (IsFascia(Kind) ? 0 : 1)) return;
    TStringList& picks = Picks(V);
    const std::string key = PickKey(face, edge);
    // An edge already picked is ignored, so no edge gets two boards in one run and a second click
    // does not unpick it.
    if (picks.IndexOf(key) >= 0) return;
    if (V.Count1 >= cBoardEdgeLimit) {
        MessageDlg(cBoardEdgeLimitMessage, mtWarning, {mbOK});
        return;
    }
    // The old picture has to be erased while Count1 still has its old value. After the new edge is
    // added, the same call would also draw that edge, and the full redraw below would then wipe it
    // out.
    if (GuideShown) DrawPicked(G, V);
    picks.Add(key);
    V.PointArrays[0][size_t(2 * V.Count1)] = a;
    V.PointArrays[0][size_t(2 * V.Count1 + 1)] = b;
    ++V.Count1;
    GuideShown = DrawPicked(G, V);
}

bool LineCross(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    const double dx1 = A2.X - A1.X, dy1 = A2.Y - A1.Y, dx2 = B2.X - B1.X, dy2 = B2.Y - B1.Y;
    const double den = dx1 * dy2 - dy1 * dx2;
    const double len = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    // den / len is the sine of the angle between the lines, so the parallel test does not depend
    // on their lengths. Both lines count as endless: (0,0)-(10,0) and (4,-2)-(4,3) give den 50, t
    // 0.4 and the crossing (4,0).
    if (len <= 0 || std::fabs(den) / len < 1e-9) return false;
    const double t = ((B1.X - A1.X) * dy2 - (B1.Y - A1.Y) * dx2) / den;
    X = {A1.X + dx1 * t, A1.Y + dy1 * t};
    return true;
}

bool VergeEndNear(BuildingModel& Building, const TPoint2D& P, Byte Floor) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec l = m.RoofLines[i];
        if (l.LineKind == kRoofLineVerge && l.Floor == Floor && (Pt_Near(l.P1, P) || Pt_Near(l.P2, P))) return true;
    }
    return false;
}

// Places the board of one picked edge; true when a board was added.
bool PlaceOnEdge(BuildingModel& Building, Byte Kind, Integer FaceIndex, int32_t EdgeNo, const TRoofSection& S) {
    BuildingModel& m = Building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return false;
    const TRoofFaceRec f = m.RoofFaces[FaceIndex];
    const Integer body = FindRoofBody(m, f.RoofBodyID), keta = FindKeta(m, f.KetaID);
    if (body == 0 || keta == 0) return false;
    const int32_t n = f.PointCount;
    if (EdgeNo < 1 || EdgeNo > n) return false;
    // The index wraps both ways, so the neighbours of the first and last edge can be asked for
    // directly: with 4 corners, -1 gives corner 3 and 5 gives corner 1.
    const auto corner = [&](int32_t i) { return f.Outline[size_t(((i % n) + n) % n)]; };
    TPoint2D a = corner(EdgeNo - 1), b = corner(EdgeNo);
    const TKetaRec k = m.Keta[keta];
    double plan = S.Width;
    if (IsFascia(Kind)) {
        // Square to the slope the board shows less than its width in plan.
        const TRoofBodyRec rb = m.RoofBodies[body];
        if (GetKetaSideMode(m, rb.EaveEndShape, keta) == 0) {
            const double l = std::hypot(k.SlopeDen, k.SlopeNum);
            // With SlopeDen 4 and SlopeNum 3 the slope length is 5, so a board 30 wide takes 30 *
            // 4 / 5 = 24 in plan.
            if (l > 0) plan = S.Width * k.SlopeDen / l;
        }
    } else {
        const double e = Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y) + std::numbers::pi / 2;
        const double d = Pt_Angle(a.X, a.Y, b.X, b.Y) + std::numbers::pi;
        // The ends are swapped when the edge runs a quarter turn behind the keta line, so that it
        // then runs a quarter turn ahead of it. The swap also decides on which side of the edge
        // the board lies, since the offset below is taken from the direction a to b.
        if (std::fabs(NormAngle(e - d)) <= 0.00001) std::swap(a, b);
    }
    const double right = Pt_Angle(a.X, a.Y, b.X, b.Y) - std::numbers::pi / 2;
    // The board is placed by its centre line, half the plan width away from the edge: 12 for a
    // plan width of 24.
    TPoint2D p1 = Pt_Polar(a, right, plan / 2), p2 = Pt_Polar(b, right, plan / 2);
    if (IsFascia(Kind)) {
        TPoint2D x;
        const TPoint2D pa = corner(EdgeNo - 2), nb = corner(EdgeNo + 1);
        // The verge lines' ends are the upper face's corners.
        if (LineCross(p1, p2, pa, a, x)) {
            const int32_t c = Pt_Dist(pa.X, pa.Y, p1.X, p1.Y) < Pt_Dist(a.X, a.Y, p1.X, p1.Y) ? EdgeNo - 2 : EdgeNo - 1;
            if (!VergeEndNear(Building, UpperFaceCorner(m, f, c), f.Floor)) p1 = x;
        }
        if (LineCross(p1, p2, b, nb, x)) {
            const int32_t c = Pt_Dist(b.X, b.Y, p2.X, p2.Y) < Pt_Dist(nb.X, nb.Y, p2.X, p2.Y) ? EdgeNo : EdgeNo + 1;
            if (!VergeEndNear(Building, UpperFaceCorner(m, f, c), f.Floor)) p2 = x;
        }
    }
    const Integer before = m.RoofBoards.Count();
    PlaceRoofBoards(Building, Kind, before, 0, f.Floor, p1, p2, S.Material, S.WidthCode, S.HeightCode, S.Width,
                    S.Height, plan, f.FaceNo);
    // Placement is judged by the growth of the table, so the count has to be taken before the
    // call.
    return m.RoofBoards.Count() > before;
}

uint8_t Confirm(TEditorServices& F, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& GuideShown) {
    if (V.Count1 <= 0) {
        MessageDlg(Op == cOpNose_Inp ? cFasciaNoEdgeMessage : cBargeBaseNoEdgeMessage, mtWarning, {mbOK});
        return crNothing;
    }
    const Byte kind = F.OpElementKind();
    TPanelCall call;
    call.Caption = Op == cOpNose_Inp ? "鼻隠し入力" : "破風入力";
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TRoofBoardInputValues page;
    TTF301Reader& panel = RoofCommandPanel(F);
    // Leaving the page without accepting it keeps the picks and their picture, and the user can
    // confirm again.
    if (!(Op == cOpNose_Inp ? panel.ReadNoseInp(call, page) : panel.ReadGablInp(call, page))) return crNothing;
    bool placed = false;
    TStringList& picks = Picks(V);
    for (int i = 0; i < picks.Count(); ++i) {
        const std::string& key = picks[i];
        const size_t colon = key.find(':');
        if (colon == std::string::npos) continue;
        // A part that is not a number becomes 0, which PlaceOnEdge refuses as a face or an edge
        // number.
        const Integer face = StrToIntDef(key.substr(0, colon), 0);
        const int32_t edge = StrToIntDef(key.substr(colon + 1), 0);
        if (PlaceOnEdge(F.Building(), kind, face, edge, page.Section)) placed = true;
    }
    // The picture must be erased before the picks are emptied, because DrawPicked takes its lines
    // from them.
    if (GuideShown) {
        auto g = Guide(F, Box);
        DrawPicked(*g, V);
        GuideShown = 0;
    }
    picks.Clear();
    V.Count1 = 0;
    if (!placed) {
        // The picks are gone with the picture: the next try starts afresh.
        MessageDlg(Op == cOpNose_Inp ? cFasciaEmptyMessage : cBargeBaseEmptyMessage, mtWarning, {mbOK});
        return crStepReset;
    }
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t RoofCmdInputBoard(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    if (Event == ceConfirm) return Confirm(Form, Box, Op, Step, GuideShown);
    if (Event == ceRestart) {
        GuideShown = DrawPicked(*guide, Step);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    if (code == 1) PickEdge(Form, *guide, Form.OpElementKind(), Floor, Step, raw, GuideShown);
    return crNothing;
}

void InstallRoofBoardCommands(TCommandHandlerTable& Table) { Table.Install("RoofCmdInputBoard", RoofCmdInputBoard); }
