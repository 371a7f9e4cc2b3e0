// The polygon regions of a storey. The vertices belong to the shared
// polygon input; these handlers say what a finished ring becomes.

#include "commands/areas/region_input.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/region_cutting.h"
#include "model/generation/floor_openings.h"
#include "model/outlines/load_flows.h"
#include "model/picking/roof_face_snaps.h"
#include "model/picking/selection_marks.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"

namespace {

// Turns polygons drawn on the plan into building records: rooms, floor openings, face loads, drawn
// polylines, inclined ceilings, floor beam loads and storey outlines. Each event reaches one of
// two handlers, which snap the point and pass it to PolygonVertexInput; a result of 1 means the
// polygon is finished and its record can be written. The vertices stay in TInpVar between events
// and are read through TStepFields. FinishedRing copies them out with the first vertex repeated at
// the end, so code needing the plain vertex count takes size minus one. A refused page writes
// nothing and redraws the vertices for further input.
constexpr uint8_t kEventRedrawVertices = 10;
constexpr uint32_t kFlagJustAdded = 4;

// The finished ring: PolygonCount points and the closing copy.
std::vector<TPoint2D> FinishedRing(TStepFields& S) {
    // The clamp keeps the closing copy at index n inside the point array. The result holds n + 1
    // points and so is never empty: four vertices give five points, and a count of 0 still gives
    // one.
    const int32_t n = std::clamp(S.PolygonCount, 0, TInpVar::cPointArraySize - 1);
    std::vector<TPoint2D> ring(S.Vertices2.begin(), S.Vertices2.begin() + n + 1);
    return ring;
}

// The ring counter-clockwise again (the service orients it; the writers
// check once more).
void OrientCounterClockwise(TStepFields& S) {
    // Fewer than three points have no orientation, so they stay as they are. Otherwise a result of
    // -1 is the one case that reverses the ring.
    const int32_t n = S.PolygonCount;
    if (n < 3) return;
    if (Poly_Orientation(S.Vertices2.data(), n) != -1) return;
    // Swaps from both ends inward: with n = 4 the pairs are 0-3 and 1-2, and an odd count leaves
    // the middle vertex in place. The old last vertex becomes the first, so the closing copy must
    // be rewritten afterwards or the ring would end on the wrong point.
    for (int32_t v = 0; v < n / 2; ++v) std::swap(S.Vertices2[static_cast<size_t>(v)], S.Vertices2[static_cast<size_t>(n - 1 - v)]);
    S.Vertices2[static_cast<size_t>(n)] = S.Vertices2[0];
}

// Needs at least one point, since both corners start from the first. The closing copy in a ring
// does not alter the result.
void BoundingBox(const std::vector<TPoint2D>& Ring, TPoint2D& Min, TPoint2D& Max) {
    Min = Max = Ring.front();
    for (const TPoint2D& p : Ring) {
        Min.X = std::min(Min.X, p.X), Min.Y = std::min(Min.Y, p.Y);
        Max.X = std::max(Max.X, p.X), Max.Y = std::max(Max.Y, p.Y);
    }
}

// Plan distance between two points.
double Dist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// An inclined ceiling's corner jumps to a vertex of the storey's roof faces
// (type 2), or to a crossing of their edges with a grid axis, when that is
// nearer the cursor than the ordinary snap.
TPoint2D SnapToRoofFaces(BuildingModel& Building, uint8_t Floor, const TPoint2D& Raw, const TPoint2D& Snapped,
                         double Distance) {
    // Three candidates compete by their distance to Raw, the unsnapped cursor: the ordinary snap,
    // a face vertex, then the best edge and axis crossing. Each later one must beat the current
    // choice under the 1e-4 tolerance, so near ties keep the earlier candidate.
    constexpr Byte kFaceType = 2;
    TPoint2D p = Snapped;
    TPoint2D q;
    if (FindRoofFaceVertexNear(Building, Floor, kFaceType, Raw, q, Distance) &&
        LessEps(Dist(q, Raw), Dist(p, Raw), 1e-4))
        p = q;
    const BuildingModel& m = Building;
    bool taken = false;
    TPoint2D best;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        // Only displayed faces of this storey and layer offer crossings.
        if (f.Floor != Floor || f.Layer != kFaceType || (f.Flags & kFlagDisplayed) == 0) continue;
        // Edge k runs to vertex k + 1, so the last pass reads index n, where the outline must hold
        // its closing point. The cap of 50 bounds that read.
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        for (int32_t k = 0; k < n; ++k) {
            const TPoint2D a = f.Outline.get(static_cast<size_t>(k)), b = f.Outline.get(static_cast<size_t>(k + 1));
            TPoint2D x;
            if (!NearestEdgeAxisCrossing(m, a, b, Raw, x, Distance)) continue;
            // A crossing counts only within the edge's bounding box widened by 100 on every side.
            // For an edge running from X 0 to 1000, a crossing at X 1080 passes this test and one
            // at 1150 is dropped.
            const bool inBox = x.X >= std::min(a.X, b.X) - 100 && x.X <= std::max(a.X, b.X) + 100 &&
                               x.Y >= std::min(a.Y, b.Y) - 100 && x.Y <= std::max(a.Y, b.Y) + 100;
            if (!inBox) continue;
            // The first crossing is measured against the pick distance, later ones against the
            // best so far; best holds no usable point until taken is set.
            if (!taken ? LessEps(Dist(x, Raw), Distance, 1e-4) : LessEps(Dist(x, Raw), Dist(best, Raw), 1e-4)) {
                best = x;
                taken = true;
            }
        }
    }
    if (taken && LessEps(Dist(best, Raw), Dist(p, Raw), 1e-4)) p = best;
    return p;
}

// Starting values for the room page, flagged as new input. Finish clears that flag before reading
// the page back.
TRegionValues RoomPageFor(uint8_t Floor) {
    TRegionValues v;
    v.NewInput = true;
    v.Storey = Floor;
    return v;
}

// The room page stays open beside the plan while rooms are drawn.
void ShowRoomPage(TEditorServices& Form, uint8_t Floor) {
    TPanelCall c = PanelCallAtCursor(Form, "部屋名称入力", false);
    c.Mode = cPanelModeShow;
    TRegionValues v = RoomPageFor(Floor);
    CommandPanel(Form).ReadRomInp(c, v);
}

void AddRoomFromPage(BuildingModel& Building, uint8_t Floor, const TRegionValues& V,
                     const std::vector<TPoint2D>& Ring) {
    BuildingModel& m = Building;
    // The ring's closing copy is left out of the stored vertices and the interior point search,
    // whereas the cut below receives the closed ring.
    const int32_t n = static_cast<int32_t>(Ring.size()) - 1;
    TRoomRec r{};
    r.Floor = Floor;
    r.RoomCode = V.NameCode;
    r.AttrPoint = RingInteriorPoint(Ring.data(), n);
    r.Attr671 = V.CeilingHeight;
    r.Attr679 = V.Use;
    r.RoomKind = V.Kind;
    r.Attr692 = V.CeilingFinish;
    r.Attr696 = -1;
    r.Attr700 = V.FloorFinish;
    r.FloorSpec = V.FloorDiaphragm;
    // Switches from the page are stored in the record as 255 for on and 0 for off.
    r.JoistDirMark = V.UseThisJoist ? 255 : 0;
    r.MatCode = V.JoistMaterial;
    r.Attr713 = V.JoistWidthCode;
    r.Attr717 = V.JoistHeightCode;
    r.Length1 = V.JoistWidth;
    r.Length2 = V.JoistHeight;
    r.JoistDir = V.JoistDirection;
    r.LabelLength = V.FLHeight;
    r.LabelLengthOn = V.FloorWins ? 255 : 0;
    const int32_t at =
        AddRoom(Building, r, std::span<const TPoint2D>(Ring.data(), static_cast<size_t>(n)), V.DisplayName);
    // The new room takes its area out of the older rooms under the same ceiling.
    m.Rooms[at].Mark = 2;
    // The cut works at the absolute ceiling level: a storey level of 3000 with a ceiling height of
    // 2400 gives 5400. Mark is set on the new room before this call and the selection is cleared
    // after it, so keep the three steps in this order.
    CutRoomsByPolygon(m, Ring, m.LevelHeight(Floor) + V.CeilingHeight);
    ClearSelect_Rooms(m);
}

// Lives for a single event: Cmd_PolygonInput builds it, runs it and drops it. Whatever must last
// until the next click therefore belongs in the TInpVar behind V, not in a new member here.
class TPolygonInput {
public:
    TPolygonInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V)
        : F(Form), B(Box), Op(Op), Floor(Floor), V(V), S(V) {}

    uint8_t Run(uint8_t Event);

private:
    uint8_t Finish();
    // Used when a page is refused: it replays the redraw event with code 128 at Pt3, so the
    // vertices entered so far show again.
    void RedrawOpen() {
        auto guide = CommandGuide(F, B);
        PolygonVertexInput(*guide, kEventRedrawVertices, 128, true, S.BandShown, V, S.Pt3);
    }

    TEditorServices& F;
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    TInpVar& V;
    TStepFields S;
};

// Picks the snap for the operation, handles start, floor change and end, then feeds the vertex
// input. Finish runs only on result 1; result 3 posts a new ceStart, so the command begins again.
uint8_t TPolygonInput::Run(uint8_t Event) {
    const TCommandPoint pt = CommandPointOf(F, B, Event);
    TPoint2D p = pt.Snapped;
    if (Op == cOpHojoPoly_Inp) p = SnapBySwitches(F.Building(), pt.Raw, pt.Snapped);
    if (Op == cOpIncCeil_Inp && pt.Code != 128) p = SnapToRoofFaces(F.Building(), Floor, pt.Raw, p, F.PickDistance());
    if (pt.Code == 128) {
        if (Event == ceStart) {
            // Openings take up to 10 vertices and the other operations 40, while rooms and
            // outlines keep the limit already set. The 40 matches the face load record, which is
            // filled with at most 41 points including the closing copy.
            if (Op == cOpFlop_Poly) S.VertexMax = 10;
            else if (Op != cOpRoom_Poly && Op != cOpOutline_Poly) S.VertexMax = 40;
            if (Op == cOpRoom_Poly) ShowRoomPage(F, Floor);
        } else if (Event == ceFloorChanged && Op == cOpRoom_Poly) {
            ShowRoomPage(F, Floor);
        } else if (Event == ceEnd && Op == cOpRoom_Poly) {
            CommandPanel(F).HidePanel();
        }
    }
    // This test stands after the page handling, so the room page is still shown or hidden while
    // PointCount is not zero.
    if (S.PointCount != 0) return crNothing;
    auto guide = CommandGuide(F, B);
    const uint8_t r = PolygonVertexInput(*guide, Event, pt.Code, true, S.BandShown, V, p);
    if (r == 3) {
        F.PostCommandEvent(ceStart);
        return crNothing;
    }
    return r == 1 ? Finish() : uint8_t{crNothing};
}

// Writes the record for the finished polygon and reports crModelChanged, or crNothing when the
// page is refused. Operations without a page leave panel null, so a new case that needs one must
// not be added to the exclusion below.
uint8_t TPolygonInput::Finish() {
    BuildingModel& m = F.Building();
    TPF301Reader* panel = nullptr;
    if (Op != cOpOutline_Poly && Op != cOpIncCeil_Inp) panel = &CommandPanel(F);
    switch (Op) {
        case cOpRoom_Poly: {
            TPanelCall c = PanelCallAtCursor(F, "部屋名称入力", false);
            c.Mode = cPanelModeReadBack;
            TRegionValues v = RoomPageFor(Floor);
            // The page is already open beside the plan, so it is read back rather than started as
            // new input.
            v.NewInput = false;
            panel->ReadRomInp(c, v);  // the page as it stands, shown or not
            AddRoomFromPage(F.Building(), Floor, v, FinishedRing(S));
            return crModelChanged;
        }
        case cOpFlop_Poly: {
            THeightValue v;
            if (!panel->ReadFlopPoly(PanelCallAtCursor(F, "開口の入力"), v)) {
                RedrawOpen();
                return crNothing;
            }
            OrientCounterClockwise(S);
            const std::vector<TPoint2D> ring = FinishedRing(S);
            TPoint2D lo, hi;
            BoundingBox(ring, lo, hi);
            // The Y extent goes before the X extent. A ring from (1000, 2000) to (1900, 3600)
            // passes 1600, then 900, with its lower left corner as the position.
            PlaceFloorOpening(m, lo, Floor, 0, ring, static_cast<Integer>(ring.size()) - 1, "", v.Height, hi.Y - lo.Y,
                              hi.X - lo.X);
            return crModelChanged;
        }
        case cOpAdjstFace_Inp: {
            OrientCounterClockwise(S);
            const std::vector<TPoint2D> ring = FinishedRing(S);
            TLoadAdjustValues v;
            // The value spreads over the outline: the page shows its area.
            v.Area = std::fabs(Poly_AreaM2(static_cast<int32_t>(ring.size()), ring.data()));
            if (!panel->ReadAdjstInp(PanelCallAtCursor(F, "荷重加減(面)"), v)) {
                RedrawOpen();
                return crNothing;
            }
            TAdjstFace face;
            face.Storey = Floor;
            face.Value = v.Value;
            // VertexCount leaves out the closing copy, but the copy below includes it: a
            // four-cornered face stores a count of 4 and five points.
            face.VertexCount = static_cast<Byte>(ring.size() - 1);
            std::copy(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(ring.size(), 41)),
                      face.Vertices.begin());
            m.Lists.AdjstFace.Add(face);
            F.SetContinuousEnabled(true);
            return crModelChanged;
        }
        case cOpHojoPoly_Inp: {
            TList_Point2D points;
            // A closed polygon supplies its ring with the closing copy, so first and last points
            // coincide and hatching is offered. An open polyline has PolygonCount 0 and is taken
            // from Vertices instead.
            if (S.PolygonCount > 0) {
                for (const TPoint2D& q : FinishedRing(S)) points.AddPoint(q.X, q.Y, 0);
            } else {
                for (int32_t i = 0; i < S.VertexCount; ++i) points.AddPoint(S.Vertices[static_cast<size_t>(i)].X, S.Vertices[static_cast<size_t>(i)].Y, 0);
            }
            TAnnotationStyleValues v;
            // A closed polyline may be hatched.
            v.WithHatching =
                points.Count() > 1 && Point2DEqualEps(points.Item(0), points.Item(points.Count() - 1), 1e-4);
            if (!panel->SetupHojoDataInp(PanelCallAtCursor(F, "記入連続線入力"), v)) {
                // The polyline stays open: input goes on from its last vertex.
                S.PolygonCount = 0;
                RedrawOpen();
                return crNothing;
            }
            // The current pattern becomes a single bit: pattern 3 gives 8. Capping the shift at 30
            // keeps the bit below the sign of a 32-bit integer.
            const Integer patterns = Integer{1} << std::min<int>(F.GetCurrentPattern(), 30);
            m.Lists.HojoData.AddPolyline2D(patterns, 0, Floor, 0, -1, v.Colour, v.LineType, v.LineWidth, v.HatchType,
                                           v.HatchLineType, v.HatchPitch, points);
            F.SetContinuousEnabled(true);
            // Reset so that the next polyline is not taken for a closed one.
            S.PolygonCount = 0;
            return crModelChanged;
        }
        case cOpIncCeil_Inp: {
            OrientCounterClockwise(S);
            const std::vector<TPoint2D> ring = FinishedRing(S);
            // The count passed here includes the closing copy, unlike the vertex counts stored for
            // rooms and face loads.
            m.Lists.InclineCeilling.AddFromPlanPoints(Floor, static_cast<int32_t>(ring.size()), ring);
            return crModelChanged;
        }
        case cOpFlplBeam_Inp: {
            TFloorBeamLoadValues v;
            if (!panel->ReadFlplBeamInp(PanelCallAtCursor(F, "床ばり荷重"), v)) {
                RedrawOpen();
                return crNothing;
            }
            OrientCounterClockwise(S);
            const std::vector<TPoint2D> ring = FinishedRing(S);
            TFlplBeamLoad load;
            // The ID is taken before the record joins the list; the corners are then set without
            // the closing copy.
            load.ID = m.Lists.FlplBeamLoad.NextId();
            load.Storey = Floor;
            load.Load = v.LoadCode;
            SetFloorBeamLoadCorners(load, std::span(ring).first(ring.size() - 1));
            m.Lists.FlplBeamLoad.Add(load);
            F.SetContinuousEnabled(true);
            return crModelChanged;
        }
        default:
            // The outline polygon is taken and dropped.
            return crNothing;
    }
}

}  // namespace

uint8_t Cmd_PolygonInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TPolygonInput input(Form, Box, Op, Floor, InpVar);
    return input.Run(Event);
}

// Gives the region kind stored in the perimeter record, or -1 for an operation that is not an
// outline, which Cmd_OutlineInput ignores.
int OutlineKindOf(TOpeType Op) {
    switch (Op) {
        case cOpOutl_Inp: return 0;
        case cOpDanOutl_Inp: return 1;
        case cOpHolOutl_Inp: return 2;
        case cOpYukaOutl_Inp: return 3;
        case cOpSuiHOutl_Inp: return 4;
        case cOpHiucOutl_Inp: return 5;
        case cOpKisoOutl_Inp: return 7;
        case cOpSuiH_KOutl_Inp: return 8;
        default: return -1;
    }
}

// Returns the warning to show, or an empty text when the storey is allowed. For example,
// cOpKisoOutl_Inp is refused on storey 2 and cOpSuiHOutl_Inp on storey 1. RoofLevel matters only
// to cOpYukaOutl_Inp.
const char* OutlineFloorRefusal(TOpeType Op, uint8_t Floor, uint8_t RoofLevel) {
    switch (Op) {
        case cOpYukaOutl_Inp:
            return Floor == RoofLevel ? "Ｒ階での入力は不要です。" : "";
        case cOpSuiHOutl_Inp:
        case cOpSuiH_KOutl_Inp:
        case cOpHiucOutl_Inp:
            return Floor == 1 ? "１階での入力は不要です。" : "";
        case cOpKisoOutl_Inp:
            return Floor != 1 ? "１階以外の入力は不要です。" : "";
        default:
            return "";
    }
}

uint8_t Cmd_OutlineInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = SnapBySwitches(Form.Building(), pt.Raw, pt.Snapped);
    const int kind = OutlineKindOf(Op);
    if (kind < 0) return crNothing;
    // The storey is checked on code 1 alone and before the vertex input, so a refused click adds
    // no vertex and other events pass without a message.
    if (pt.Code == 1) {
        const std::string refusal = OutlineFloorRefusal(Op, Floor, RoofLevelNumber(Form.Building()));
        if (!refusal.empty()) {
            MessageDlg(refusal, mtWarning, {mbOK});
            return crNothing;
        }
    }
    auto guide = CommandGuide(Form, Box);
    if (PolygonVertexInput(*guide, Event, pt.Code, true, s.BandShown, InpVar, p) != 1) return crNothing;

    BuildingModel& m = Form.Building();
    // These kinds replace the storey's earlier outline. The first match is only marked here and
    // deleted after the new one is added, so the index returned by AddPerimeter is used before any
    // deletion.
    const bool replaces = kind == kRegionFloorArea || kind == kRegionWallQtyDiaphragm || kind == kRegionDiaphragm || kind == kRegionFoundationSlab;
    if (replaces) {
        for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
            const TPerimeterRec r = m.Perimeters[i];
            if (r.Floor != Floor || r.RegionKind != kind) continue;
            m.Perimeters[i].Flags = r.Flags | kFlagMarked;
            break;
        }
    }
    const std::vector<TPoint2D> ring = FinishedRing(s);
    TPerimeterRec v{};
    v.Floor = Floor;
    v.RegionKind = static_cast<Byte>(kind);
    const int32_t at =
        AddPerimeter(m, v, std::span<const TPoint2D>(ring.data(), ring.size() - 1), std::span<const Byte>{});
    if (kind == kRegionBracePlane) {
        // The new brace plane cuts the older ones of the storey, never itself.
        m.Perimeters[at].Flags = m.Perimeters[at].Flags | kFlagJustAdded;
        CutRegionsByPolygon(m, 5, Floor, ring);
        for (int32_t i = 1; i <= m.Perimeters.Count(); ++i)
            m.Perimeters[i].Flags = m.Perimeters[i].Flags & ~kFlagJustAdded;
    }
    if (replaces) DeleteMarked_Planes(m);
    return crModelChanged;
}
