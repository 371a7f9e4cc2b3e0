/*
 * Handles the commands that copy, move, restyle or parallel-offset annotation figures on a section
 * mark. The command handler turns the operation code into a shape and an action, then reacts to
 * pointer and posted events, keeping its progress in the shared input state: the picked index, up
 * to four points, the side and the step. Step 0 picks a figure, and step 1 previews the target
 * until a click posts the confirm event, which edits the figure list. A restyle stays at step 0
 * and collects marked figures instead. Previews are erased by drawing them again, so the old one
 * must be hidden before any value it uses changes.
 */
#include "views/elevation/elevation_figure_edit.h"
#include "views/elevation/section_panel_calls.h"

#include <algorithm>
#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/vector_math.h"
#include "model/edits/object_list_deletion.h"
#include "model/picking/section_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// These accessors give working names to the general slots of the input state. They return
// references, so what one event stores is still there for the next event of the same command.
int32_t& PickIndex(TInpVar& Inp) { return Inp.Pick1; }
// Follows the pointer during step 0 only. It then stays as the place of the pick, against which
// the target is compared before confirming.
TPoint2D& PointA(TInpVar& Inp) { return Inp.Pt1; }
TPoint2D& PointB(TInpVar& Inp) { return Inp.Pt2; }
TPoint2D& LineStart(TInpVar& Inp) { return Inp.Pt3; }
TPoint2D& LineEnd(TInpVar& Inp) { return Inp.Pt4; }
// Multiplies a quarter turn to choose the side of the line for the offset. It is 0 after a pick,
// until the first pointer movement sets it.
int32_t& Side(TInpVar& Inp) { return Inp.IntA; }

enum class TAction { Copy, Move, Change, LineOffset, None };

// Shape limits picking and rectangle marking to one figure type. The caption is filled only for
// Change, because the offset passes its own caption and Copy and Move open no panel.
struct TEditKind {
    uint8_t Shape;
    TAction Action;
    const char* ChangeCaption;
};

// An operation outside this list becomes None, which makes the command return before it touches
// the marks or the input state.
TEditKind KindOf(TOpeType Op) {
    switch (Op) {
        case cOpHojoLine_Ofs: return {0, TAction::Copy, ""};
        case cOpHojoRect_Ofs: return {1, TAction::Copy, ""};
        case cOpHojoCircle_Ofs: return {2, TAction::Copy, ""};
        case cOpHojoLine_Mov: return {0, TAction::Move, ""};
        case cOpHojoRect_Mov: return {1, TAction::Move, ""};
        case cOpHojoCircle_Mov: return {2, TAction::Move, ""};
        case cOpHojoLine_Chg: return {0, TAction::Change, "記入線変更"};
        case cOpHojoRect_Chg: return {1, TAction::Change, "記入矩形変更"};
        case cOpHojoCircle_Chg: return {2, TAction::Change, "記入円変更"};
        case cOpHojoData_OfsL: return {0, TAction::LineOffset, ""};
        default: return {0, TAction::None, ""};
    }
}

TList_HojoData& Figures(BuildingModel& Building) { return Building.Lists.HojoData; }
// An unsuccessful pick leaves -1 in the index, and the list can change between events, so the
// index is tested before each use.
bool IsIndex(BuildingModel& Building, int32_t I) { return I >= 0 && I < Figures(Building).Count(); }

// Stored heights are relative to the figure's storey, so the storey goes along with Z to obtain
// the absolute elevation height.
TPoint2D ElevOf(const BuildingModel& Building, const TDanmen& Mark, const THojoData& H, int32_t K) {
    return ElevPointOf(Building, Mark, {H.GetX(K), H.GetY(K)}, H.Storey, H.GetZ(K));
}

// Drawing twice with the same input removes the preview. The return value goes into PreviewShown:
// 255 for shown, 0 when the step or index gives nothing to draw.
uint8_t DrawPreview(BuildingModel& Building, TQPaintBox& Box, TInpVar& Inp, const TEditKind& Kind,
                    const TDanmen& Mark) {
    TCanvas* c = Box.Canvas();
    if (Kind.Action == TAction::LineOffset) {
        if (Inp.Step != 1) return 0;
        if (!c) return 255;
        const TPoint2D A = LineStart(Inp), B = LineEnd(Inp);
        const TPoint2D M{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
        // The line's direction is turned by a quarter turn towards the chosen side. For a line
        // running along +X, side 1 gives 90 degrees and the arrow points up from the midpoint.
        const double a = Pt_Angle(A.X, A.Y, B.X, B.Y) + Side(Inp) * kPi / 2;
        ISectionWindowHost* host = SectionWindowHost();
        // The arrow is half a grid module long, or 45500 without a host. It shows the side only,
        // since the distance is typed later.
        const double len = (host ? host->GridModule() : 91000) / 2;
        DrawArrowHead(*c, Box, M, {M.X + len * std::cos(a), M.Y + len * std::sin(a)}, false);
        return 255;
    }
    if (!IsIndex(Building, PickIndex(Inp))) return 0;
    if (!c) return 255;
    const TPoint2D F = ElevOf(Building, Mark, Figures(Building).GetItem(PickIndex(Inp)), 0);
    DrawCrossMark(*c, Box, F.X, F.Y);
    DrawCrossMark(*c, Box, PointB(Inp).X, PointB(Inp).Y);
    return 255;
}

void ClearFigureMarks(BuildingModel& Building) { ClearSelect_HojoData(Building); }

}  // namespace

// The elevation point is first converted to a plan point and a height, and the search then runs in
// plan. A pattern id outside 0 to 255 is refused, because it would change value when narrowed to a
// Byte.
int32_t PickElevFigure(const TSectionWindowModel& Form, int32_t MarkIndex, const TPoint2D& P, uint8_t Floor,
                       uint8_t Shape) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Form.Building(), MarkIndex, P, x, y, z);
    const Integer pattern = Form.GetPatternId();
    if (pattern < 0 || pattern > 255) return -1;
    return FindNearest_AuxFigures(Form.Building(), {x, y}, Floor, static_cast<Byte>(pattern),
                                  gEnvSettings.SectionSearchDist, Shape, z, true);
}

// Marks are only added here, never removed, so several rectangles in a row build up one selection.
void MarkElevFiguresInRect(const TSectionWindowModel& Form, const TDanmen& Mark, TPoint2D C1, TPoint2D C2, uint8_t Shape) {
    BuildingModel& Building = Form.Building();
    // Sorting the corners makes the result independent of the direction in which the rectangle was
    // dragged.
    const TPoint2D lo{std::min(C1.X, C2.X), std::min(C1.Y, C2.Y)}, hi{std::max(C1.X, C2.X), std::max(C1.Y, C2.Y)};
    const Integer pattern = Form.GetPatternId();
    // PatternSet holds one bit per pattern, so pattern 5 tests the bit with value 32. Ids outside
    // 0 to 31 have no bit, and shifting by them would be undefined.
    const bool inSet = pattern >= 0 && pattern < 32;
    for (int32_t i = 0; i < Figures(Building).Count(); ++i) {
        THojoData& h = Figures(Building).GetItem(i);
        if ((h.Flags & cElevShownFlag) == 0 || h.Window != 1 || h.FigType != Shape || !inSet ||
            ((static_cast<uint32_t>(h.PatternSet) >> pattern) & 1u) == 0)
            continue;
        // Both defining points must lie in the mark's depth band. A figure with only one point
        // inside it is skipped.
        if (!InMarkDepthBand(Mark, {h.GetX(0), h.GetY(0)}) || !InMarkDepthBand(Mark, {h.GetX(1), h.GetY(1)})) continue;
        const TPoint2D E0 = ElevOf(Building, Mark, h, 0), E1 = ElevOf(Building, Mark, h, 1);
        bool met = false;
        if (Shape == 0) {
            auto inside = [&](const TPoint2D& Q) {
                return Q.X >= lo.X - 1e-4 && Q.X <= hi.X + 1e-4 && Q.Y >= lo.Y - 1e-4 && Q.Y <= hi.Y + 1e-4;
            };
            // The crossing test catches a line that passes right through the rectangle with both
            // ends outside.
            met = inside(E0) || inside(E1) || Seg_CrossRect(E0, E1, lo, hi);
        } else if (Shape == 1) {
            met = RectsOverlap(std::min(E0.X, E1.X) - 1e-4, std::min(E0.Y, E1.Y) - 1e-4, std::max(E0.X, E1.X) + 1e-4,
                               std::max(E0.Y, E1.Y) + 1e-4, lo.X, lo.Y, hi.X, hi.Y);
        } else {
            // A circle is stored as its centre and a point on its rim, so the radius is the
            // distance between the two in elevation.
            met = ArcMeetsRect(E0.X, E0.Y, Pt_Dist(E0.X, E0.Y, E1.X, E1.Y), 0, 2 * kPi, lo.X, lo.Y, hi.X, hi.Y);
        }
        if (met) h.Mark = 1;
    }
}

namespace {

// Fills the caption and places the panel at the cursor. Without a host or panel it returns nullptr
// and leaves Call as it was, and the callers then end with crNothing.
TPF301Reader* PanelCall(TPanelCall& Call, const char* Caption) {
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    if (!panel) return nullptr;
    Call.Caption = Caption;
    const TPoint at = host->CursorScreenPoint();
    Call.X = at.X;
    Call.Y = at.Y;
    return panel;
}

// The first marked figure supplies the panel's starting values, and the accepted values go to all
// marked figures. Cancelling the panel returns early, so the figures and their marks stay as they
// are.
uint8_t ChangeMarked(TSectionWindowModel& Form, const TEditKind& Kind) {
    BuildingModel& Building = Form.Building();
    int32_t first = -1;
    for (int32_t i = 0; i < Figures(Building).Count() && first < 0; ++i)
        if (Figures(Building).GetItem(i).Mark == 1) first = i;
    if (first < 0) return crNothing;
    // Taken as a copy, so these values do not depend on the list entry while the panel is open or
    // while the loop below writes to that same entry.
    const THojoData F = Figures(Building).GetItem(first);
    TPanelCall call;
    TPF301Reader* panel = PanelCall(call, Kind.ChangeCaption);
    if (!panel) return crNothing;
    TAnnotationStyleValues v;
    v.LineTypeEnabled = true;
    v.WithHatching = false;
    v.Colour = F.Colour, v.LineType = F.LineType, v.LineWidth = F.LineWidth;
    v.HatchType = F.HatchType, v.HatchLineType = F.HatchLineType, v.HatchPitch = F.HatchPitch;
    if (!RunModal(Form, [&] { return panel->SetupHojoDataInp(call, v); })) return crNothing;
    for (int32_t i = first; i < Figures(Building).Count(); ++i) {
        THojoData& h = Figures(Building).GetItem(i);
        if (h.Mark != 1) continue;
        // The pattern set and the hatching come from the first figure and not from the panel,
        // which is opened with hatching switched off.
        h.PatternSet = F.PatternSet;
        h.Colour = v.Colour, h.LineType = v.LineType, h.LineWidth = v.LineWidth;
        h.HatchType = F.HatchType, h.HatchLineType = F.HatchLineType, h.HatchPitch = F.HatchPitch;
    }
    ClearFigureMarks(Building);
    return crModelChanged;
}

// Shifts both points by the vector that brings point 0 to the target, so size and direction are
// kept. The converted target lies on the mark's line, so point 0 ends up on that line whatever its
// depth was before.
uint8_t CopyOrMove(BuildingModel& Building, int32_t MarkIndex, TInpVar& Inp, bool Move) {
    if (!IsIndex(Building, PickIndex(Inp))) return crNothing;
    double x2 = 0, y2 = 0, h2 = 0;
    SecElevToPlan(Building, MarkIndex, PointB(Inp), x2, y2, h2);
    // The check comes before any write, so a target that is not finite leaves the figure list
    // unchanged.
    if (!std::isfinite(x2) || !std::isfinite(y2) || !std::isfinite(h2)) return crNothing;
    THojoData& F = Figures(Building).GetItem(PickIndex(Inp));
    // The target height is absolute while Z counts from the storey. With a level of 3000, a Z of
    // 500 and a target of 4000, dH is 4000 - 3500 = 500, and Z becomes 1000.
    const double dX = x2 - F.GetX(0), dY = y2 - F.GetY(0), dH = h2 - (F.GetZ(0) + Building.LevelHeight(F.Storey));
    if (Move) {
        for (int32_t k = 0; k < 2; ++k) {
            F.SetX(k, F.GetX(k) + dX);
            F.SetY(k, F.GetY(k) + dY);
            F.SetZ(k, F.GetZ(k) + dH);
        }
    } else {
        // F refers into the list that Add is about to extend, so the new figure is built from a
        // separate copy.
        const THojoData f = F;
        Figures(Building).Add(f.PatternSet, f.FigType, f.Window, f.Storey, f.SectionDir, f.Section, f.Colour,
                              f.LineType,
                      f.LineWidth, {f.GetX(0) + dX, f.GetY(0) + dY}, {f.GetX(1) + dX, f.GetY(1) + dY},
                      f.GetZ(0) + dH, f.GetZ(1) + dH, 0, 0, 0);
    }
    ClearFigureMarks(Building);
    return crModelChanged;
}

// Works in elevation: both ends are shifted square to the line by the typed amount and then
// converted back to plan. The source line stays in place, and the new one lies on the mark's line
// with the source's storey, style and hatching.
uint8_t OffsetLine(TSectionWindowModel& Form, int32_t MarkIndex, TInpVar& Inp) {
    BuildingModel& Building = Form.Building();
    if (!IsIndex(Building, PickIndex(Inp))) return crNothing;
    TPanelCall call;
    TPF301Reader* panel = PanelCall(call, "線オフセット");
    if (!panel) return crNothing;
    TMoveAmountValues v;
    if (!RunModal(Form, [&] { return panel->ReadGneMov(call, v); })) return crNothing;
    const TPoint2D A = LineStart(Inp), B = LineEnd(Inp);
    const double a = Pt_Angle(A.X, A.Y, B.X, B.Y) + Side(Inp) * kPi / 2;
    const double d = v.Amount;
    // For a line from (0, 0) to (1000, 0) with side 1 and amount 500, the new ends are (0, 500)
    // and (1000, 500).
    const TPoint2D Q0{A.X + d * std::cos(a), A.Y + d * std::sin(a)}, Q1{B.X + d * std::cos(a), B.Y + d * std::sin(a)};
    const THojoData f = Figures(Building).GetItem(PickIndex(Inp));
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    SecElevToPlan(Building, MarkIndex, Q0, x0, y0, z0);
    SecElevToPlan(Building, MarkIndex, Q1, x1, y1, z1);
    // One test of the sum is enough, because an infinite or NaN term keeps the sum from being
    // finite.
    if (!std::isfinite(x0 + y0 + z0 + x1 + y1 + z1)) return crNothing;
    // The conversion returns absolute heights, so the storey level is taken off before they are
    // stored.
    const double lv = Building.LevelHeight(f.Storey);
    Figures(Building).Add(f.PatternSet, f.FigType, f.Window, f.Storey, f.SectionDir, f.Section, f.Colour, f.LineType,
                  f.LineWidth, {x0, y0}, {x1, y1}, z0 - lv, z1 - lv, f.HatchType, f.HatchLineType, f.HatchPitch);
    Figures(Building).GetItem(PickIndex(Inp)).Mark = 0;
    return crModelChanged;
}

}  // namespace

uint8_t SecCmd_AnnotationEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState) {
    BuildingModel& Building = Form.Building();
    if (!Box) return crNothing;
    // The conversions need a mark: nothing happens before one is chosen.
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Building, markIndex);
    if (!mark) return crNothing;
    const TEditKind kind = KindOf(OpCode);
    if (kind.Action == TAction::None) return crNothing;
    // Marks left by another command are not this one's to change.
    if (Event == ceStart) {
        ClearFigureMarks(Building);
        return crNothing;
    }
    auto draw = [&] { return DrawPreview(Building, *Box, Inp, kind, *mark); };
    // Draws with the current input state, so it has to run before the step, target or side is
    // changed. Otherwise the old preview would stay on screen.
    auto hide = [&] {
        if (PreviewShown) draw();
        PreviewShown = 0;
    };
    if (Event == ceRestart) {
        // A repaint took the preview away: put it back at step 1.
        if (Inp.Step == 1) PreviewShown = draw();
        return crNothing;
    }
    if (Event == ceConfirm) {
        switch (kind.Action) {
            case TAction::Change: return ChangeMarked(Form, kind);
            case TAction::Copy: return CopyOrMove(Building, markIndex, Inp, false);
            case TAction::Move: return CopyOrMove(Building, markIndex, Inp, true);
            case TAction::LineOffset: return OffsetLine(Form, markIndex, Inp);
            default: return crNothing;
        }
    }
    // The choice from a candidate list is stored first and then handled through a posted event,
    // which toggles the figure's mark.
    if (Event == ceCandidatePicked) {
        PickIndex(Inp) = StepPickedCandidate(Inp);
        Form.PostEvent(ceIndexPicked);
        return crNothing;
    }
    if (Event == ceIndexPicked) {
        if (!IsIndex(Building, PickIndex(Inp))) return crNothing;
        THojoData& h = Figures(Building).GetItem(PickIndex(Inp));
        h.Mark = h.Mark == 0 ? 1 : 0;
        return crRedraw;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    const int32_t code = Box->ClickState() & ~32;
    if (code == 0) {
        if (Inp.Step == 0) {
            if (!Pt_Near(P, PointA(Inp))) PointA(Inp) = P;
        } else if (Inp.Step == 1 && kind.Action == TAction::LineOffset) {
            int32_t s = Pt_Side(LineStart(Inp).X, LineStart(Inp).Y, LineEnd(Inp).X, LineEnd(Inp).Y, P.X, P.Y);
            // A pointer exactly on the line counts as side 1, so there is a direction to draw.
            if (s == 0) s = 1;
            // The arrow depends on the side alone, so it is redrawn only when the pointer crosses
            // the line. The 0 set at the pick matches neither side, which makes the first movement
            // draw it.
            if (s != Side(Inp)) {
                hide();
                Side(Inp) = s;
                PreviewShown = draw();
            }
        } else if (Inp.Step == 1) {
            if (PreviewShown && Pt_Near(P, PointB(Inp))) return crNothing;
            hide();
            PointB(Inp) = P;
            PreviewShown = draw();
        }
        return crNothing;
    }
    if (code == 1 && Inp.Step == 0) {
        PickIndex(Inp) = PickElevFigure(Form, markIndex, P, Floor, kind.Shape);
        if (!IsIndex(Building, PickIndex(Inp))) return crNothing;
        THojoData& h = Figures(Building).GetItem(PickIndex(Inp));
        // Picking a marked figure again takes its mark off, which lets a Change selection be
        // corrected one figure at a time.
        h.Mark = h.Mark == 0 ? 1 : 0;
        if (kind.Action == TAction::Copy || kind.Action == TAction::Move) {
            PreviewShown = 0;
            Inp.Step = 1;
            // Starting the target at the pick position means a second click without movement finds
            // both points equal and confirms nothing.
            PointB(Inp) = PointA(Inp);
        } else if (kind.Action == TAction::LineOffset) {
            PreviewShown = 0;
            Inp.Step = 1;
            // The ends are kept in elevation coordinates, where the side test, the arrow and the
            // offset are all worked out.
            LineStart(Inp) = ElevOf(Building, *mark, h, 0);
            LineEnd(Inp) = ElevOf(Building, *mark, h, 1);
            Side(Inp) = 0;
        }
        return crRedraw;
    }
    if (code == 1 && Inp.Step == 1) {
        // Confirming goes through a posted event, so the edit and its panel run in a later call.
        // An offset needs no target point and skips the distance test.
        if (kind.Action == TAction::LineOffset || !Pt_Near(PointA(Inp), PointB(Inp))) Form.PostEvent(ceConfirm);
        return crNothing;
    }
    if (code == 3 && Inp.Step == 1) {
        // The preview goes first, while the step is still 1. At step 0 the offset arrow would not
        // be drawn again and so not erased.
        hide();
        Inp.Step = 0;
        if (IsIndex(Building, PickIndex(Inp))) Figures(Building).GetItem(PickIndex(Inp)).Mark = 0;
        return crRedraw;
    }
    if (code == 5 && kind.Action == TAction::Change) {
        MarkElevFiguresInRect(Form, *mark, {Box->DragStartX, Box->DragStartY}, {Box->DragEndX, Box->DragEndY},
                          kind.Shape);
        return crRedraw;
    }
    return crNothing;
}
