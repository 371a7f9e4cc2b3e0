/*
 * Draws the ventilation layers of an elevation and runs the four commands that offset, change,
 * stretch or delete them. Drawing sets a shown bit on each layer it draws, and picking and the
 * overlap test pass over layers without that bit. A click or a chosen candidate puts a layer index
 * in the step record and posts ceIndexPicked, StartPicked then marks the layer and prepares the
 * step, and ceConfirm brings the values from a panel and changes the model. Deleting differs, as
 * picks collect marks until the confirm. Geometry is worked out in elevation coordinates and
 * converted back to plan points before it is stored.
 */
#include "views/elevation/elevation_vent_layers.h"

#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/ex_canvas.h"
#include "geometry/geometry_routines.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/picking/element_marks.h"
#include "model/edits/object_list_deletion.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "platform/dialogs.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_wall_underlays.h"
#include "views/elevation/section_panel_calls.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

// The selection bit in Flags. It is separate from the shown bit, so marking does not affect what
// can be picked.
constexpr Integer kMarked = 2;
constexpr int kVentColourEntry = 8;
constexpr double kPiD = 3.14159265358979323846;

// Step fields: the picked layer, its nearer end, the cursor's side, the
// layer as seen and the arrow's foot and tips.
int32_t& PickIndex(TInpVar& Inp) { return Inp.Pick1; }
// Used as a truth value: 255 when the first end is nearer the cursor, 0 when the second is.
uint8_t& FirstEndNearer(TInpVar& Inp) { return Inp.Flag5; }
TPoint2D& NearEnd(TInpVar& Inp) { return Inp.Pt1; }
// 1 is the side a quarter turn counterclockwise from the direction of the layer, -1 the opposite
// side.
int32_t& SideOf(TInpVar& Inp) { return Inp.Mode; }
TPoint2D& SegStart(TInpVar& Inp) { return Inp.PointArrays[0][0]; }
TPoint2D& SegEnd(TInpVar& Inp) { return Inp.PointArrays[0][1]; }
// Side -1, 0 or 1 selects slot 0, 1 or 2: one tip, the foot, the other tip.
TPoint2D& Arrow(TInpVar& Inp, int Side) { return Inp.PointArrays[1][static_cast<size_t>(Side + 1)]; }

TList_TsuukiSo& Layers(BuildingModel& Building) { return Building.Lists.TsuukiSo; }
bool Valid(BuildingModel& Building, int32_t I) { return I >= 0 && I < Layers(Building).Count(); }

// An index outside the list is ignored, so callers can pass a stale or empty pick.
void SetMark(BuildingModel& Building, int32_t I, bool On) {
    if (!Valid(Building, I)) return;
    TTsuukiSo& t = Layers(Building).GetItem(I);
    t.Flags = On ? (t.Flags | kMarked) : (t.Flags & ~kMarked);
}

void ClearMarks(BuildingModel& Building) {
    for (int32_t i = 0; i < Layers(Building).Count(); ++i) SetMark(Building, i, false);
}

// Turns both ends into elevation points; the third coordinate of each end supplies its height.
void ElevEnds(const BuildingModel& Building, int32_t MarkIndex, const TTsuukiSo& T, TPoint2D& A, TPoint2D& B) {
    SecPlanToElev(Building, MarkIndex, {T.Line.P1.X, T.Line.P1.Y}, 0, T.Line.P1.Z, A.X, A.Y);
    SecPlanToElev(Building, MarkIndex, {T.Line.P2.X, T.Line.P2.Y}, 0, T.Line.P2.Z, B.X, B.Y);
}

// The way back from ElevEnds for one point, with the height in Z.
TPoint3D PlanOf(const BuildingModel& Building, int32_t MarkIndex, const TPoint2D& E) {
    TPoint3D p;
    SecElevToPlan(Building, MarkIndex, E, p.X, p.Y, p.Z);
    return p;
}

// Answers the index of the nearest shown layer, or -1. Dist is the starting value of the best
// distance, so layers farther away are passed over. Near is written only when a layer is found,
// while FirstNearer starts at 255.
int32_t FindNearestVentLayer(BuildingModel& Building, int32_t MarkIndex, const TPoint2D& P, uint8_t& FirstNearer,
                             TPoint2D& Near, double Dist) {
    int32_t result = -1;
    FirstNearer = 255;
    double best = Dist;
    for (int32_t i = 0; i < Layers(Building).Count(); ++i) {
        const TTsuukiSo& t = Layers(Building).GetItem(i);
        // A layer that was not drawn in an elevation has no shown bit and cannot be picked.
        if ((static_cast<uint32_t>(t.Flags) & cElevWallItemShown) == 0) continue;
        TPoint2D a, b;
        ElevEnds(Building, MarkIndex, t, a, b);
        const double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, P.X, P.Y);
        if (!LessEps(d, best, 1e-4)) continue;
        result = i;
        // The nearer end is settled here, at the pick, because the stretch command later moves
        // just that end.
        const bool first = LessEps(Pt_Dist(P.X, P.Y, a.X, a.Y), Pt_Dist(P.X, P.Y, b.X, b.Y), 1e-4);
        FirstNearer = first ? 255 : 0;
        Near = first ? a : b;
        best = d;
    }
    return result;
}

// Draws the offset arrow or the cross on the end to be stretched. Drawing it a second time erases
// it, which works only while Step is still 1. The other two commands have no preview and answer
// 255 without drawing.
uint8_t DrawPreview(TQPaintBox& Box, TInpVar& Inp, TOpeType Op) {
    if (Op != cOpTsuukiSo_Ofs && Op != cOpTsuukiSo_Edge) return 255;
    if (Inp.Step != 1) return 0;
    TCanvas* c = Box.Canvas();
    if (!c) return 255;
    if (Op == cOpTsuukiSo_Edge) {
        DrawCrossMark(*c, Box, NearEnd(Inp).X, NearEnd(Inp).Y);
        return 255;
    }
    // The side is reduced to -1, 0 or 1 because it selects a slot of the arrow's points.
    const int side = SideOf(Inp) < 0 ? -1 : SideOf(Inp) > 0 ? 1 : 0;
    const TPoint2D foot = Arrow(Inp, 0), tip = Arrow(Inp, side);
    DrawWorldLine(*c, Box, foot.X, foot.Y, tip.X, tip.Y);
    DrawArrowHead(*c, Box, foot, tip, false);
    return 255;
}

// Acts on the layer in PickIndex, which the caller has checked. Offset and stretch go on to Step
// 1; change and delete stay at Step 0, which is the step Confirm expects of them.
void StartPicked(TSectionWindowModel& Form, TQPaintBox& Box, TInpVar& Inp, TOpeType Op, uint8_t& Shown,
                 int32_t MarkIndex) {
    BuildingModel& Building = Form.Building();
    const int32_t i = PickIndex(Inp);
    switch (Op) {
        case cOpTsuukiSo_Ofs: {
            SetMark(Building, i, true);
            Form.DrawNow();
            TPoint2D a, b;
            ElevEnds(Building, MarkIndex, Layers(Building).GetItem(i), a, b);
            SegStart(Inp) = a;
            SegEnd(Inp) = b;
            const TPoint2D p{Box.MouseWorldX(), Box.MouseWorldY()};
            TPoint2D foot = a;
            // A layer of zero length has no direction to drop a foot on, so its start serves as
            // the foot.
            if (Pt_Dist(a.X, a.Y, b.X, b.Y) > 0) Pt_LineFootDist(a, b, p, foot);
            Arrow(Inp, 0) = foot;
            const double h = SectionHalfModule();
            // Both tips are computed once and the cursor then merely chooses between them. For a
            // layer from (0, 0) to (1000, 0) the angle is -90 degrees, so tip -1 lies h below the
            // foot and tip 1 lies h above it.
            const double t = Pt_Angle(a.X, a.Y, b.X, b.Y) - kPiD / 2;
            Arrow(Inp, -1) = {foot.X + h * std::cos(t), foot.Y + h * std::sin(t)};
            Arrow(Inp, 1) = {foot.X + h * std::cos(t + kPiD), foot.Y + h * std::sin(t + kPiD)};
            SideOf(Inp) = Pt_Side(a.X, a.Y, b.X, b.Y, p.X, p.Y);
            ++Inp.Step;
            // The arrow is drawn after the redraw above, so it lies on top of the finished
            // drawing.
            Shown = DrawPreview(Box, Inp, Op);
            break;
        }
        case cOpTsuukiSo_Dtl:
            SetMark(Building, i, true);
            Form.DrawNow();
            // No further input is needed in the drawing, so the command goes straight on to its
            // panel.
            Form.PostEvent(ceConfirm);
            break;
        case cOpTsuukiSo_Del:
            // Picking a marked layer again takes its mark off, so a selection can be corrected
            // before it is confirmed.
            SetMark(Building, i, (Layers(Building).GetItem(i).Flags & kMarked) == 0);
            Form.DrawNow();
            break;
        case cOpTsuukiSo_Edge:
            SetMark(Building, i, true);
            Form.DrawNow();
            ++Inp.Step;
            Shown = DrawPreview(Box, Inp, Op);
            Form.PostEvent(ceConfirm);
            break;
        default: break;
    }
}

// Carries out the command. Deleting works on the marks and needs neither a valid pick nor a panel,
// so it is dealt with first; the other commands end with crNothing if either is absent.
uint8_t Confirm(TSectionWindowModel& Form, TQPaintBox& Box, TInpVar& Inp, TOpeType Op, uint8_t& Shown,
                int32_t MarkIndex) {
    BuildingModel& Building = Form.Building();
    if (Op == cOpTsuukiSo_Del) {
        if (Inp.Step != 0) return crNothing;
        // Nothing marked: nothing to take back.
        return DeleteMarked_TsuukiSo(Building) ? crModelChanged : crNothing;
    }
    const int32_t i = PickIndex(Inp);
    if (!Valid(Building, i)) return crNothing;
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    if (!panel) return crNothing;
    TTsuukiSo& layer = Layers(Building).GetItem(i);
    switch (Op) {
        case cOpTsuukiSo_Ofs: {
            if (Inp.Step != 1) return crNothing;
            TVentLayerValues v;
            v.Kind = layer.Kind;
            // Cancelling the panel leaves Step at 1 and the layer marked, so another side can be
            // chosen and confirmed.
            if (!RunModal(Form,
                          [&] { return panel->ReadPage110(SectionPanelCall(Form, "通気層のオフセット", true), v); }))
                return crNothing;
            const TPoint2D a = SegStart(Inp), b = SegEnd(Inp);
            const double t = Pt_Angle(a.X, a.Y, b.X, b.Y) + kPiD / 2;
            // The sign of the distance typed in is dropped and the side chosen with the cursor
            // decides. For a layer from (0, 0) to (1000, 0), distance -30 on side 1 gives a copy
            // at height 30, on side -1 at -30.
            const double d = std::fabs(v.Distance) * SideOf(Inp);
            const TPoint2D q1{a.X + d * std::cos(t), a.Y + d * std::sin(t)};
            const TPoint2D q2{b.X + d * std::cos(t), b.Y + d * std::sin(t)};
            const TPoint3D n1 = PlanOf(Building, MarkIndex, q1), n2 = PlanOf(Building, MarkIndex, q2);
            // The new line is compared with the shown layers, the picked one included, before
            // anything is added. A refusal therefore leaves the list as it was.
            for (int32_t k = 0; k < Layers(Building).Count(); ++k) {
                const TTsuukiSo& o = Layers(Building).GetItem(k);
                if ((static_cast<uint32_t>(o.Flags) & cElevWallItemShown) == 0) continue;
                if (ParallelSegmentsMeet(o.Line.P1, o.Line.P2, n1, n2, 4, true, 1e-4, 1e-4)) {
                    MessageDlg("重複する為配置できません", mtError, {mbOK});
                    return crNothing;
                }
            }
            const Byte kind = v.Kind;
            Layers(Building).Add(kind, TLine3D{n1, n2});
            // The source layer loses its mark; its index is still right after the new layer has
            // been added.
            SetMark(Building, i, false);
            Form.SetContinuousEnabled(true);
            return crModelChanged;
        }
        case cOpTsuukiSo_Dtl: {
            if (Inp.Step != 0) return crNothing;
            TVentLayerValues v;
            // The panel receives a kind from 1 to 5, or 0 for any other value; a stored kind of 7
            // is passed as 0.
            v.Kind = layer.Kind >= 1 && layer.Kind <= 5 ? layer.Kind : 0;
            const bool ok =
                RunModal(Form, [&] { return panel->ReadPage109(SectionPanelCall(Form, "通気層の変更", false), v); });
            // The mark goes whether the panel was accepted or cancelled; a cancel also needs a
            // redraw to show that.
            SetMark(Building, i, false);
            if (!ok) {
                Form.DrawNow();
                return crNothing;
            }
            Layers(Building).GetItem(i).Kind = v.Kind;
            return crModelChanged;
        }
        case cOpTsuukiSo_Edge: {
            if (Inp.Step != 1) return crNothing;
            TMoveAmountValues v;
            v.Kind = 0;
            if (!RunModal(Form,
                          [&] { return panel->ReadGneMov(SectionPanelCall(Form, "通気層の端部伸縮", false), v); })) {
                // Cancelling returns to picking. The cross is erased before Step goes down, since
                // DrawPreview draws nothing at Step 0.
                if (Shown) DrawPreview(Box, Inp, Op);
                Shown = 0;
                --Inp.Step;
                SetMark(Building, i, false);
                Form.DrawNow();
                return crNothing;
            }
            TPoint2D a, b;
            ElevEnds(Building, MarkIndex, Layers(Building).GetItem(i), a, b);
            const double t = Pt_Angle(a.X, a.Y, b.X, b.Y);
            // The nearer end moves outward along the layer and the other end stays. With ends at 0
            // and 1000, amount 50 at the first end gives -50 to 1000; amount -50 shortens the
            // layer to 50 to 1000.
            if (FirstEndNearer(Inp) != 0)
                a = {a.X + v.Amount * std::cos(t + kPiD), a.Y + v.Amount * std::sin(t + kPiD)};
            else
                b = {b.X + v.Amount * std::cos(t), b.Y + v.Amount * std::sin(t)};
            TTsuukiSo& l = Layers(Building).GetItem(i);
            l.Line.P1 = PlanOf(Building, MarkIndex, a);
            l.Line.P2 = PlanOf(Building, MarkIndex, b);
            SetMark(Building, i, false);
            return crModelChanged;
        }
        default: return crNothing;
    }
}

}  // namespace

// Both ends have to lie in the mark's depth band for a layer to appear. Each drawn line also goes
// into PickLines, in the same elevation coordinates.
void DrawElevVentLayers(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines) {
    const TDanmen* mark = SectionMarkAt(ElevBuilding(Param), Param.MarkIndex);
    if (!mark) return;
    BuildingModel& Building = ElevBuilding(Param);
    for (int32_t i = 0; i < Layers(Building).Count(); ++i) {
        TTsuukiSo& t = Layers(Building).GetItem(i);
        const TPoint2D p1{t.Line.P1.X, t.Line.P1.Y}, p2{t.Line.P2.X, t.Line.P2.Y};
        if (!InMarkDepthBand(*mark, p1) || !InMarkDepthBand(*mark, p2)) continue;
        TPoint2D a, b;
        ElevEnds(Building, Param.MarkIndex, t, a, b);
        // Coordinates that are not finite are kept away from the canvas and the pick lines.
        if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y)) continue;
        if (TPen* pen = Canvas.GetPen()) {
            pen->SetStyle(psSolid);
            pen->SetColor(MemberColorDefault(kVentColourEntry, Param.ReportMode, 0, static_cast<Cardinal>(t.Flags)));
        }
        Canvas.Line(a.X, a.Y, b.X, b.Y);
        PickLines.AddSegment(a.X, a.Y, 0, b.X, b.Y, 0, 0);
        // Set only after the line is drawn, so the bit stands for what this drawing really shows.
        // It is added here and not cleared for the layers passed over.
        t.Flags = static_cast<Integer>(static_cast<uint32_t>(t.Flags) | cElevWallItemShown);
    }
}

// Dispatches the events of the four commands. Start, end, title and prompt are answered before the
// box and the mark are looked at, because they need neither.
uint8_t SecCmd_VentLayerEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                             TInpVar& Inp, uint8_t, TOpeType OpCode, TShiftState) {
    const bool known = OpCode == cOpTsuukiSo_Ofs || OpCode == cOpTsuukiSo_Dtl || OpCode == cOpTsuukiSo_Edge ||
                       OpCode == cOpTsuukiSo_Del;
    if (!known) return crNothing;
    BuildingModel& Building = Form.Building();
    switch (Event) {
        case ceStart:
            ClearMarks(Building);
            PickIndex(Inp) = -1;
            return crNothing;
        case ceEnd: ClearMarks(Building); return crNothing;
        case ceTitleRequest:
            StepTitleText(Inp) = OpCode == cOpTsuukiSo_Ofs   ? "通気層[オフセット]"
                                 : OpCode == cOpTsuukiSo_Dtl ? "通気層[詳細変更]"
                                 : OpCode == cOpTsuukiSo_Edge ? "通気層[端部伸縮]"
                                                              : "通気層[削除]";
            return crNothing;
        case cePromptRequest:
            StepPromptText(Inp) = OpCode == cOpTsuukiSo_Ofs   ? "オフセットする通気層を指示"
                                  : OpCode == cOpTsuukiSo_Dtl ? "詳細変更する通気層を指示"
                                  : OpCode == cOpTsuukiSo_Edge ? "端部伸縮する通気層を指示"
                                                               : "削除する通気層を指示して、【選択確定】";
            return crNothing;
        default: break;
    }
    const int32_t markIndex = Form.GetMarkIndex();
    if (!Box || !SectionMarkAt(Building, markIndex)) return crNothing;
    switch (Event) {
        case ceRestart: PreviewShown = DrawPreview(*Box, Inp, OpCode); return crNothing;
        case ceCandidatePicked:
            if (Inp.Step != 0) return crNothing;
            // A candidate takes the same path as a click: its index is stored and ceIndexPicked
            // does the rest.
            PickIndex(Inp) = StepPickedCandidate(Inp);
            Form.PostEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (Inp.Step != 0 || !Valid(Building, PickIndex(Inp))) return crNothing;
            StartPicked(Form, *Box, Inp, OpCode, PreviewShown, markIndex);
            return crNothing;
        case ceConfirm: return Confirm(Form, *Box, Inp, OpCode, PreviewShown, markIndex);
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    const int32_t code = Box->ClickState() & ~32;
    if (code == 1) {
        if (Inp.Step == 0) {
            PickIndex(Inp) = FindNearestVentLayer(Form.Building(), markIndex, P, FirstEndNearer(Inp), NearEnd(Inp),
                                                  ModelEditorServices().SearchDistance());
            if (PickIndex(Inp) >= 0) Form.PostEvent(ceIndexPicked);
        } else if (Inp.Step == 1 && OpCode == cOpTsuukiSo_Ofs) {
            // The second click of the offset accepts the side last shown and opens the panel
            // through ceConfirm.
            Form.PostEvent(ceConfirm);
        }
        return crNothing;
    }
    if (Inp.Step != 1 || OpCode != cOpTsuukiSo_Ofs) return crNothing;
    if (code == 0) {
        int s = Pt_Side(SegStart(Inp).X, SegStart(Inp).Y, SegEnd(Inp).X, SegEnd(Inp).Y, P.X, P.Y);
        // A cursor exactly on the line counts as side 1, so the arrow always points somewhere
        // after a move.
        if (s == 0) s = 1;
        if (s != SideOf(Inp)) {
            // The old arrow is erased before SideOf changes, as the side selects the tip to draw.
            // A cursor staying on one side causes no drawing.
            if (PreviewShown) DrawPreview(*Box, Inp, OpCode);
            else PreviewShown = 255;
            SideOf(Inp) = s;
            DrawPreview(*Box, Inp, OpCode);
        }
        return crNothing;
    }
    if (code == 3) {
        // The order matters: erase at Step 1, then step back, unmark and redraw.
        if (PreviewShown) DrawPreview(*Box, Inp, OpCode);
        PreviewShown = 0;
        --Inp.Step;
        SetMark(Building, PickIndex(Inp), false);
        Form.DrawNow();
    }
    return crNothing;
}

void InstallElevationVentLayerCommands() { InstallSectionCommand("SecCmd_VentLayerEdit", SecCmd_VentLayerEdit); }
