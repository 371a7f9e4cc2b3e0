/*
 * Builds a roof on a newly drawn eave line. Step.Step leads through the input: 0 places the first
 * eave point, 1 the second, 2 chooses the side and 3 collects the outline through
 * PolygonVertexInput, whose completion calls Create. Create reads the panel pages, then adds the
 * eave line, the roof body, the faces and the roof lines in that order, as each refers to the one
 * before. The guide is erased by drawing it again, so the step state must not change between
 * drawing and erasing.
 */
#include "roof/commands/roof_eave_roof_input.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/shape_input.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"

namespace {

// Step state: the eave points in Pt1 and Pt2, the side (-1 / +1) in Mode.
constexpr double kArrowLength = 50000;

std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    // Without a canvas or box a guide that draws nothing is returned, so the callers need no test.
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

bool Near(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y) < 100; }

// +1 on the line or to its right, -1 to its left.
int32_t SideOf(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    // For A (0, 0), B (1000, 0) and P (500, 200) cross is 200000, which gives -1, the left side.
    const double cross = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    return cross > 0 ? -1 : 1;
}

uint8_t Picture(TShapeGuide& G, const TInpVar& V) {
    G.Cross(V.Pt1);
    if (V.Step >= 1) {
        G.Line(V.Pt1, V.Pt2);
        G.Cross(V.Pt2);
    }
    if (V.Step >= 2) {
        const TPoint2D mid = Pt_Mid(V.Pt1, V.Pt2);
        // For an eave running along +X, Mode -1 turns the arrow to +Y, the side SideOf calls -1.
        const double a = Pt_Angle(V.Pt1.X, V.Pt1.Y, V.Pt2.X, V.Pt2.Y) + (V.Mode < 0 ? M_PI / 2 : -M_PI / 2);
        G.Line(mid, {mid.X + kArrowLength / 2 * std::cos(a), mid.Y + kArrowLength / 2 * std::sin(a)});
    }
    // The callers store this non-zero value in GuideShown as "drawn".
    return 255;
}

void Erase(TShapeGuide& G, const TInpVar& V, uint8_t& Shown) {
    if (Shown) Picture(G, V);
    Shown = 0;
}

TPanelCall PanelCall(TEditorServices& F, const char* Caption) {
    TPanelCall call;
    call.Caption = Caption;
    call.Silent = F.IsContinuous();
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

uint8_t Cancelled(TShapeGuide& G, TInpVar& V, uint8_t& Shown, const TPoint2D& P) {
    PolygonVertexInput(G, 10, 128, true, Shown, V, P);
    return crNothing;
}

uint8_t Create(TEditorServices& F, TShapeGuide& G, uint8_t Floor, TInpVar& V, uint8_t& Shown, const TPoint2D& P) {
    BuildingModel& m = F.Building();
    TStepFields s(V);
    // The upper limit leaves room for the n + 1 points copied next.
    int32_t n = std::clamp(s.PolygonCount, 0, TInpVar::cPointArraySize - 2);
    std::vector<TPoint2D> ring(s.Vertices2.begin(), s.Vertices2.begin() + n + 1);

    TKetaInp1Values eave;
    eave.Name = cEaveLineNames[0];
    if (!RoofCommandPanel(F).ReadKetaInp1(PanelCall(F, "桁の入力"), eave)) return Cancelled(G, V, Shown, P);
    // Both identifiers before anything is written.
    const Byte bodyId = NewRoofBodyId(m);
    const Byte ketaId = NewKetaId(m);
    TPoint2D a = V.Pt1, b = V.Pt2;
    // The ends are swapped for the right side, so the roof lies to the left of P1 to P2. An eave
    // from (0, 0) to (1000, 0) with the roof below it is stored from (1000, 0) to (0, 0).
    if (V.Mode == 1) std::swap(a, b);
    TKetaRec k{};
    k.Floor = Floor;
    k.RoofBodyID = bodyId;
    k.ID = ketaId;
    k.KetaKind = eave.NameIndex;
    k.PosType = eave.PositionType;
    k.Height = eave.Height;
    k.Overhang = eave.Width;
    k.PosOffset[0] = eave.OffsetX;
    k.PosOffset[1] = eave.OffsetY;
    k.SlopeNum = eave.SlopeNum;
    k.SlopeDen = eave.SlopeDen;
    k.P1 = a;
    k.P2 = b;
    const int32_t keta = AddKeta(m, k, eave.Name);
    // Takes the new line out again when a later step stops, so a cancelled input leaves no eave
    // line without a roof.
    const auto dropEave = [&] {
        m.Keta[keta].Mark = 1;
        PurgeMarkedKeta(m);
    };

    TRosuInp1Values page;
    Integer body = FindRoofBody(m, bodyId);
    if (body == 0 && !AskNewRoofBodyValues(F, keta, page)) {
        dropEave();
        return Cancelled(G, V, Shown, P);
    }
    // The corner limit is tested after this call, which is handed both n and ring.
    StartOutlineAtEaveEdge(F.Building(), keta, n, ring);
    if (n > cMaxDrawnCorners) {
        dropEave();
        MessageDlg(cTooManyVerticesMessage, mtError, {mbOK});
        return Cancelled(G, V, Shown, P);
    }
    TRoofFaceRec faceValues = RoofFaceValuesFromPage(page);
    faceValues.Reserved76 = -1;
    if (body == 0) {
        AddRoofBody(F.Building(), keta, RoofBodyFromPage(page, Floor),
                    std::string(cRoofBodyNamePrefix) + std::to_string(bodyId));
        body = FindRoofBody(m, bodyId);
    }
    const Double top = body != 0 ? Double(m.RoofBodies[body].TopThickness) : 0;
    const Double bottom = body != 0 ? Double(m.RoofBodies[body].BottomThickness) : 0;
    // Faces beyond this count are the ones made by the next call.
    const Integer before = m.RoofFaces.Count();
    MakeEaveLineFaces(F.Building(), keta, std::span<const TPoint2D>(ring.data(), ring.size()), n,
                      RoofMemberCategory(kKindRoofFace), cAllFaceSets, top, bottom,
                      EaveLineBaseHeight(F.Building(), keta), Floor, bodyId, &faceValues);
    if (body != 0) UnionRoofBodyOutline(F.Building(), body);
    for (int32_t f = before + 1; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = m.RoofFaces[f];
        // One layer 1 face of this eave line supplies the roof lines; the break below keeps
        // further faces from adding theirs.
        if (face.KetaID != ketaId || face.Layer != 1) continue;
        const int32_t corners = std::clamp<Integer>(Integer(face.PointCount), 0, 50);
        for (int32_t j = 0; j < corners; ++j) {
            // The last edge ends at Outline[corners]: with 4 corners it runs from entry 3 to entry
            // 4.
            const TPoint2D p = face.Outline[size_t(j)], q = face.Outline[size_t(j + 1)];
            AddRoofLine(F.Building(), p, q, Floor, f, ClassifyRoofLine(F.Building(), p, q, keta));
        }
        break;
    }
    // Reached only after a completed roof, not on the cancelled ways out.
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t RoofCmdInputRoofOnKeta(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    if (Event == ceRestart && Step.Step < 3) {
        GuideShown = Picture(g, Step);
        return crNothing;
    }
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    const TPoint2D p = Form.SnapPoint(-1, raw);
    if (Step.Step == 3) {
        const uint8_t r = PolygonVertexInput(g, Event, code, true, GuideShown, Step, p);
        // Result 3 goes back to choosing the side, 1 means the outline is complete, and anything
        // else waits for more input.
        if (r == 3) {
            Step.Step = 2;
            GuideShown = Picture(g, Step);
            return crNothing;
        }
        if (r != 1) return crNothing;
        return Create(Form, g, Floor, Step, GuideShown, p);
    }
    if (Event > 3) return crNothing;
    const auto redraw = [&] { GuideShown = Picture(g, Step); };
    switch (Step.Step) {
        case 0:
            if (code == 0) {
                if (Near(p, Step.Pt1) && GuideShown) return crNothing;
                Erase(g, Step, GuideShown);
                Step.Pt1 = p;
                redraw();
            } else if (code == 1) {
                Erase(g, Step, GuideShown);
                Step.Pt1 = p;
                Step.Pt2 = p;
                Step.Step = 1;
                redraw();
            }
            return crNothing;
        case 1:
            if (code == 0) {
                if (Near(p, Step.Pt1)) return crNothing;
                Erase(g, Step, GuideShown);
                Step.Pt2 = p;
                redraw();
            } else if (code == 1) {
                // A second point within 100 of the first is refused, so the eave line has a length
                // and a direction.
                if (Near(p, Step.Pt1)) return crNothing;
                Erase(g, Step, GuideShown);
                Step.Pt2 = p;
                // The raw point is used because the snapped one has just become Pt2: it lies on
                // the line and would give +1 whatever side the cursor is on.
                Step.Mode = SideOf(Step.Pt1, Step.Pt2, raw);
                Step.Step = 2;
                redraw();
            } else if (code == 3) {
                Erase(g, Step, GuideShown);
                Step.Step = 0;
                redraw();
            }
            return crNothing;
        case 2:
            if (code == 0) {
                const int32_t side = SideOf(Step.Pt1, Step.Pt2, raw);
                if (side == Step.Mode && GuideShown) return crNothing;
                Erase(g, Step, GuideShown);
                Step.Mode = side;
                redraw();
            } else if (code == 1) {
                Step.Step = 3;
                // PolygonVertexInput uses the same flag from the next event on and starts with
                // nothing drawn of its own.
                GuideShown = 0;
            } else if (code == 3) {
                Erase(g, Step, GuideShown);
                Step.Step = 1;
                redraw();
            }
            return crNothing;
        default:
            return crNothing;
    }
}

void InstallRoofEaveRoofInput(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdInputRoofOnKeta", RoofCmdInputRoofOnKeta);
}
