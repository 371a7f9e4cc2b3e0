/*
 * Puts DXF drawings under the plan and edits those already placed, as two event-driven handlers
 * sharing one step state. V.Step 0 means nothing is in hand; 1 means the preview figure in V is
 * loaded, scaled and hung on the pointer. A file or a picked underlay fills that figure, the
 * storey and scale page fills the mode, storeys and numbers, TakeScale moves to step 1, and a
 * click lets StorePlacing write the result into the model. The preview is XOR-drawn, so it has to
 * be erased with the same point and scale it was drawn with before either changes.
 */
#include "commands/drawings/dxf_underlay_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "commands/support/command_support.h"
#include "core/settings/environment_globals.h"
#include "core/settings/feature_switches.h"
#include "core/shapes/figures.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/other_element_drawing.h"
#include "geometry/vcl_canvas.h"
#include "model/generation/dxf_underlays.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/record_types.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// The step state's fields under these commands' names.
TPoint2D& CurPt(TInpVar& V) { return V.Pt1; }
// 0 follows the drawing scale, 1 uses the underlay's own numerator and denominator.
int32_t& FigMode(TInpVar& V) { return V.Mode; }
// A bit mask with storey i on bit i, so storeys 1 and 3 give 2 + 8 = 10; bit 0 stays unused.
int32_t& FigFloors(TInpVar& V) { return V.IntA; }
double& FigNum(TInpVar& V) { return V.Len1; }
double& FigDen(TInpVar& V) { return V.Len2; }
// A 0-based index into the underlay list, -1 while nothing is picked.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
TFigCadrec& FigPreview(TInpVar& V) { return *V.Figure; }

TList_DXFData& Underlays(BuildingModel& Building) { return Building.Lists.DXFData; }
// The index is kept between events, so it is checked against the present count before each use
// that reaches the list.
bool ValidPick(BuildingModel& Building, TInpVar& V) {
    return PickIdx(V) >= 0 && PickIdx(V) < Underlays(Building).Count();
}

// The drawing-scale value: the scale box's number × 100, never below 100.
double DrawingScale(TEditorServices& Form) { return std::max(100.0, Form.ScaleDenominator()); }

// The denominator counts in hundreds: 1 and 100 give 1, 1 and 50 give 0.5, 100 and 100 give 0.01.
// A numerator of 0 or less falls back to 1 instead of dividing.
double OwnScale(double Num, double Den) { return Num > 0 ? Den / 100 / Num : 1; }

// Gives the shift that brings the middle of the figure's box onto P. A box from (0, 0) to (10, 4)
// and P at (100, 50) give (95, 48). It depends on the bounds at the figure's present scale, so the
// scale has to be set first.
TPoint2D DxfCentreOffset(TInpVar& V, const TPoint2D& P) {
    TRect2D r;
    FigPreview(V).GetBounds(r);
    return {P.X - (r.X1 + r.X2) / 2, P.Y - (r.Y1 + r.Y2) / 2};
}

// Drawn twice, the preview is gone (NOT-XOR).
uint8_t DrawDxfPreview(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    // The return value goes straight into Shown: 255 when strokes were made, 0 when there was no
    // figure in hand or nothing to draw on.
    TCanvas* canvas = Form.GetCanvas();
    if (V.Step != 1 || !canvas || !Box) return 0;
    canvas->Pen()->SetColor(gEnvColors[6]);
    canvas->Pen()->SetWidth(2);
    const TPoint2D off = DxfCentreOffset(V, CurPt(V));
    FigPreview(V).DrawXor(*canvas, *Box, off.X, off.Y);
    // The two strokes of the cross need the inverting mode too, or a second call would leave them
    // on the canvas.
    canvas->Pen()->SetMode(pmNotXor);
    const TPoint2D c = CurPt(V);
    // Ten pixels turned into model length keep the cross the same size on screen at any zoom.
    const double d = Box->PixelToWorldLen(10);
    auto line = [&](double x1, double y1, double x2, double y2) {
        canvas->MoveTo(Box->WorldToPixelX(x1), Box->WorldToPixelY(y1));
        canvas->LineTo(Box->WorldToPixelX(x2), Box->WorldToPixelY(y2));
    };
    line(c.X - d, c.Y - d, c.X + d, c.Y + d);
    line(c.X - d, c.Y + d, c.X + d, c.Y - d);
    return 255;
}

// Call this while CurPt, the step and the figure's scale are still those of the last drawing; the
// second pass cancels the first only if it repeats the same strokes.
void ErasePreview(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawDxfPreview(Form, Box, V);
    Shown = 0;
}

// A pointer move while the figure is in hand: follow it, but not for less
// than 1 mm.
void FollowPointer(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown, const TCommandPoint& At) {
    const TPoint2D q = SnapBySwitches(Form.Building(), At.Raw, At.Snapped);
    if (Pt_Near(q, CurPt(V))) return;
    ErasePreview(Form, Box, V, Shown);
    CurPt(V) = q;
    // In follow mode the scale is read again on each real move, so a changed scale box shows in
    // the preview. It comes after the erase, which still needs the old scale.
    if (FigMode(V) == 0) FigPreview(V).SetScale(1 / DrawingScale(Form));
    Shown = DrawDxfPreview(Form, Box, V);
}

// Spreads the storey mask over FloorCount + 1 tick boxes, box 0 being storey 1. With two floors
// and a mask of 6 (bits 1 and 2) the boxes are on, on, off.
TDxfUnderlayValues DialogValues(BuildingModel& Building, int32_t Storeys, bool Own, double Num, double Den) {
    TDxfUnderlayValues v;
    const int n = Building.Info.FloorCount;
    v.Storeys.assign(static_cast<size_t>(n) + 1, false);
    for (int i = 1; i <= n + 1; ++i) v.Storeys[static_cast<size_t>(i) - 1] = (Storeys >> i) & 1;
    v.OwnScale = Own;
    v.Numerator = Num;
    v.Denominator = Den;
    return v;
}

// The inverse of DialogValues: boxes on, off, on become 2 + 8 = 10. The size test covers a page
// that hands back fewer boxes than the building has storeys.
int32_t StoreysOf(BuildingModel& Building, const TDxfUnderlayValues& v) {
    const int n = Building.Info.FloorCount;
    int32_t bits = 0;
    for (int i = 1; i <= n + 1 && static_cast<size_t>(i) <= v.Storeys.size(); ++i)
        if (v.Storeys[static_cast<size_t>(i) - 1]) bits |= 1 << i;
    return bits;
}

// The storey and scale page; false when cancelled or the own scale is
// refused (the figure stays out of hand).
bool AskStoreysAndScale(TEditorServices& Form, const std::string& Caption, TDxfUnderlayValues& Values) {
    if (!CommandPanel(Form).ReadDxfInp(PanelCallAtCursor(Form, Caption), Values)) return false;
    // The numbers matter only with an own scale, so in follow mode they pass unchecked.
    if (Values.OwnScale && (Values.Numerator <= 0 || Values.Denominator <= 0)) {
        MessageDlg(cDxfScaleMessage, mtWarning, {mbOK});
        return false;
    }
    return true;
}

// Copies the page's answer into the step state and scales the figure. Setting the step to 1 is
// what lets DrawDxfPreview draw, so the figure has to be filled by then.
void TakeScale(TEditorServices& Form, TInpVar& V, const TDxfUnderlayValues& Values) {
    FigNum(V) = Values.Numerator;
    FigDen(V) = Values.Denominator;
    FigMode(V) = Values.OwnScale ? 1 : 0;
    FigPreview(V).SetScale(FigMode(V) == 1 ? OwnScale(FigNum(V), FigDen(V)) : 1 / DrawingScale(Form));
    V.Step = 1;
}

// The placing values of the step state into an underlay, its box centre
// on the last preview point.
void StorePlacing(TEditorServices& Form, TInpVar& V, TDXFData& D) {
    // One bit per pattern, so pattern 3 gives 8; the mask with 31 keeps the shift inside 32 bits.
    D.PatternSet = static_cast<Integer>(1u << (Form.GetCurrentPattern() & 31));
    D.ShownStoreys = FigFloors(V);
    D.ScaleNum = FigNum(V);
    D.ScaleDen = FigDen(V);
    D.SetScale(OwnScale(FigNum(V), FigDen(V)));
    // Both follow flags come from the mode, while the numbers above are stored in either mode, so
    // ChangePicked can offer them again.
    D.FollowScale = D.FollowPosition = FigMode(V) == 0;
    // The offset is worked out from the preview figure's box, not from D, so the figure must still
    // be loaded at its preview scale here.
    const TPoint2D off = DxfCentreOffset(V, CurPt(V));
    D.SetX(off.X);
    D.SetY(off.Y);
}

// Changes only the mark bit, keeps the other flags and redraws just this underlay.
void SetSelected(TEditorServices& Form, TQPaintBox* Box, int32_t Index, bool On) {
    TDXFData& d = Underlays(Form.Building()).GetItem(Index);
    d.Flags = On ? (d.Flags | Integer(kFlagMarked)) : (d.Flags & ~Integer(kFlagMarked));
    RedrawOnPlan(Form, Box, Index, DrawPlan_DXFData);
}

// Asks for the file, reads it, then asks for storeys and scale. No file name or an unreadable file
// ends the command with crFinished; a cancelled page returns crNothing and leaves the step at 0,
// so no preview appears.
uint8_t StartLoad(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TInpVar& V) {
    const TMemIniFile ini(gIniFile);
    std::string folder = ExpandPathMacros(ini.ReadString("共通", "図形", "(\\SYSTEM)\\図形"));
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::string name;
    if (!PromptForFileName(name, "DXFファイル|*.dxf", "DXFファイルを開く", folder)) return crFinished;
    // The preview needs a position before the first pointer move, so the point is taken now.
    CurPt(V) = CommandPointOf(Form, Box, Event).Snapped;
    TFigCadrec& fig = FigPreview(V);
    fig.Unload();
    fig.SetScale(1 / DrawingScale(Form));
    bool read = false;
    std::string why;  // the reader's, naming the file
    // The reader can fail by returning false or by throwing; both end in the same refusal, and
    // only a throw adds a reason to the message.
    try {
        read = fig.LoadFromFile(name);
    } catch (const Exception& e) {
        read = false;
        why = e.Message();
    }
    if (!read) {
        // An empty figure could be neither seen nor picked again.
        fig.Unload();
        MessageDlg(cDxfUnreadableMessage + (why.empty() ? std::string() : "\n" + why), mtWarning, {mbOK});
        return crFinished;
    }
    // The page opens with just the current storey ticked (floor 2 gives the mask 4) and the own
    // scale off.
    TDxfUnderlayValues values = DialogValues(Form.Building(), 1 << Form.CurrentFloor(), false, 100, 100);
    if (!AskStoreysAndScale(Form, "図形処理", values)) return crNothing;
    FigFloors(V) = StoreysOf(Form.Building(), values);
    TakeScale(Form, V, values);
    return crNothing;
}

// Event 12: the picked underlay shown selected and its page asked.
void ChangePicked(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TInpVar& V) {
    // Marks the underlay, asks the page and loads the preview figure from the underlay's entities.
    // Each way out before TakeScale takes the mark off again and leaves the step at 0, ready for
    // another pick.
    const int32_t i = PickIdx(V);
    SetSelected(Form, Box, i, true);
    const TDXFData& d = Underlays(Form.Building()).GetItem(i);
    TDxfUnderlayValues values = DialogValues(Form.Building(), d.ShownStoreys, !d.FollowScale, d.ScaleNum, d.ScaleDen);
    if (!AskStoreysAndScale(Form, "図形変更", values)) {
        SetSelected(Form, Box, i, false);
        return;
    }
    CurPt(V) = CommandPointOf(Form, Box, Event).Snapped;
    TFigCadrec& fig = FigPreview(V);
    fig.Unload();
    fig.Records->Assign(*d.Entities);
    fig.FileName = d.FileName;
    // The records were put in directly and not through LoadFromFile, so the box is brought up to
    // date here, before DxfCentreOffset asks for the bounds.
    fig.UpdateBox();
    fig.SetScale(1 / DrawingScale(Form));
    fig.SetX(0);
    fig.SetY(0);
    FigFloors(V) = StoreysOf(Form.Building(), values);
    // With no storey ticked the underlay would show nowhere, so this counts as a cancel.
    if (FigFloors(V) == 0) {
        SetSelected(Form, Box, i, false);
        return;
    }
    TakeScale(Form, V, values);
}

}  // namespace

// Moves drag the figure, and clicks act on release, not on press. Code 1 adds a new underlay at
// the last preview point; code 3 posts ceStart, which asks for a file again.
uint8_t Cmd_DxfLoad(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                    TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case ceStart: V.Step = 0; return StartLoad(Form, Box, Event, V);
        case ceRestart: Shown = DrawDxfPreview(Form, Box, V); return crNothing;
        case cePress: case ceMove: case ceRelease: {
            const TCommandPoint at = CommandPointOf(Form, Box, Event);
            if (V.Step != 1) return crNothing;
            if (at.Code == 0) {
                FollowPointer(Form, Box, V, Shown, at);
                return crNothing;
            }
            if (Event != ceRelease) return crNothing;
            if (at.Code == 1) {
                ErasePreview(Form, Box, V, Shown);
                auto d = std::make_unique<TDXFData>();
                d->Entities->Assign(*FigPreview(V).Records);
                d->FileName = FigPreview(V).FileName;
                // The reference is taken before std::move hands the pointer over, as d can no
                // longer be used afterwards.
                TDXFData& placed = *d;
                Underlays(Form.Building()).Add(std::move(d));
                StorePlacing(Form, V, placed);
                return crModelChanged;
            }
            if (at.Code == 3) {
                ErasePreview(Form, Box, V, Shown);
                Form.PostCommandEvent(ceStart);
            }
            return crNothing;
        }
        default: return crNothing;
    }
}

// Step 0 picks an underlay, step 1 carries it. A direct hit and a choice from the candidate list
// both arrive at ceIndexPicked, so ChangePicked is entered from one place.
uint8_t Cmd_DxfDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                      TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case ceStart: V.Step = 0; PickIdx(V) = -1; return crNothing;
        case ceRestart: Shown = DrawDxfPreview(Form, Box, V); return crNothing;
        case ceCandidatePicked:
            PickIdx(V) = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            // The step test keeps a late index event from reloading the figure while one is
            // already in hand.
            if (ValidPick(Form.Building(), V) && V.Step == 0) ChangePicked(Form, Box, Event, V);
            return crNothing;
        case cePress: case ceMove: case ceRelease: {
            const TCommandPoint at = CommandPointOf(Form, Box, Event);
            if (V.Step == 1 && at.Code == 0) {
                FollowPointer(Form, Box, V, Shown, at);
                return crNothing;
            }
            if (Event != ceRelease) return crNothing;
            if (V.Step == 0 && at.Code == 1) {
                TStringList candidates;
                PickIdx(V) = 0;
                PickIdx(V) = FindDxfUnderlaysAt(Underlays(Form.Building()), at.Raw, Form.CurrentFloor(),
                                                DrawingScale(Form), candidates);
                // An index of 0 or more is a settled hit. A negative one with candidates leaves
                // the choice to the user; without candidates the click does nothing.
                if (PickIdx(V) >= 0)
                    Form.PostCommandEvent(ceIndexPicked);
                else if (candidates.Count() > 0)
                    return PostPickOrOfferCandidates(Form, 0, candidates, PickIdx(V));
                return crNothing;
            }
            if (V.Step != 1 || !ValidPick(Form.Building(), V)) return crNothing;
            if (at.Code == 1) {
                ErasePreview(Form, Box, V, Shown);
                TDXFData& d = Underlays(Form.Building()).GetItem(PickIdx(V));
                StorePlacing(Form, V, d);
                // The bit is cleared without the redraw that SetSelected would make;
                // crModelChanged reports the change.
                d.Flags &= ~Integer(kFlagMarked);
                return crModelChanged;
            }
            // Cancelling only drops the preview and the mark. StorePlacing has not run, so the
            // underlay keeps its old values.
            if (at.Code == 3) {
                ErasePreview(Form, Box, V, Shown);
                V.Step = 0;
                SetSelected(Form, Box, PickIdx(V), false);
            }
            return crNothing;
        }
        default: return crNothing;
    }
}

// The strings are the keys under which the table receives the handlers.
void InstallDxfUnderlayCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_DxfLoad", Cmd_DxfLoad);
    Table.Install("Cmd_DxfDetail", Cmd_DxfDetail);
}
