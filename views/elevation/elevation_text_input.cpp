/*
 * Two commands that place text on an elevation, one at a single point and one at the end of a
 * leader. In both, a preview follows the mouse, a click opens the text panel through ReadText, and
 * Store turns the elevation points into plan points with heights and appends the annotation. As
 * the preview is removed by drawing it again, the points and the step may change only once it has
 * been hidden.
 */
#include "views/elevation/elevation_text_input.h"

#include <cmath>

#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "model/access/plan_direction.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

TPoint2D& PointA(TInpVar& Inp) { return Inp.Pt1; }
TPoint2D& PointB(TInpVar& Inp) { return Inp.Pt2; }

// With Leader false only the cross at point A is drawn, whatever the step; the line and the second
// cross need step 1.
uint8_t DrawPreview(TQPaintBox& Box, TInpVar& Inp, bool Leader) {
    TCanvas* c = Box.Canvas();
    if (!c) return 255;
    const TPoint2D A = PointA(Inp), B = PointB(Inp);
    DrawCrossMark(*c, Box, A.X, A.Y);
    if (Leader && Inp.Step == 1) {
        DrawWorldLine(*c, Box, A.X, A.Y, B.X, B.Y);
        DrawCrossMark(*c, Box, B.X, B.Y);
    }
    return 255;
}

// The direction point: 10000 from T towards the base-point code.
TPoint2D DirectionPoint(const TPoint2D& T, uint8_t Code) {
    // As a point, the direction can go through the same plan conversion in Store as the text's own
    // position.
    TPoint2D D;
    OffsetPointByCode(T, Code, D, 10000);
    return D;
}

bool ReadText(TSectionWindowModel& Form, const char* Caption, TTextValues& V) {
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    if (!panel) return false;
    TPanelCall call;
    call.Silent = Form.IsContinuous();
    call.Caption = Caption;
    const TPoint at = host->CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    // Raised while the panel is open and lowered on both ways out; without the catch, an exception
    // would leave the count one too high.
    ++Form.ModalDepth;
    bool ok = false;
    try {
        ok = panel->ReadMojiInp(call, V);
    } catch (...) {
        --Form.ModalDepth;
        throw;
    }
    --Form.ModalDepth;
    return ok;
}

bool PlanOf(const BuildingModel& Building, int32_t Mark, const TPoint2D& E, TPoint2D& P, double& Z) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Building, Mark, E, x, y, z);
    P = {x, y};
    // Heights are kept relative to level 1: z = 350000 with that level at 50000 gives 300000. The
    // outputs are written even when the result is false, so it must be tested before they are
    // used.
    Z = z - Building.LevelHeight(1);
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// Stores the text at T (elevation) with its leader from L.
uint8_t Store(TSectionWindowModel& Form, const TPoint2D& L, const TPoint2D& T, const TTextValues& V, uint8_t Floor) {
    const int32_t mark = Form.GetMarkIndex();
    const TDanmen* m = SectionMarkAt(Form.Building(), mark);
    if (!m) return crNothing;
    TPoint2D pl, pt, pd;
    double zl = 0, zt = 0, zd = 0;
    BuildingModel& building = Form.Building();
    // All three points are converted before the record is built, so a failure in one of them
    // stores nothing.
    if (!PlanOf(building, mark, L, pl, zl) || !PlanOf(building, mark, T, pt, zt) ||
        !PlanOf(building, mark, DirectionPoint(T, V.BasePoint), pd, zd))
        return crNothing;
    const Integer set = static_cast<Integer>(1u << (static_cast<uint32_t>(Form.GetPatternId()) & 31u));
    TAnnotationRec r{};
    r.Attr5 = set;
    r.Attr9 = 1;
    r.Attr10 = Floor;
    r.Attr11 = V.Flags;
    r.Attr12 = V.Angle;
    r.Attr20 = V.Size;
    r.Attr24 = V.Alignment;
    r.Attr25 = V.BasePoint;
    // The heights of P1, P2 and P3 in that order: leader start, text, direction point.
    r.Attr282 = zl;
    r.Attr290 = zt;
    r.Attr298 = zd;
    r.Attr306 = Form.GetDirClass();
    r.Attr307 = m->ID;
    // Every entry gets the same pattern bit as Attr5.
    for (size_t i = 0; i < 30; ++i) r.Attrs567.set(i, set);
    r.P1 = pl;
    r.P2 = pt;
    r.P3 = pd;
    AddAnnotation(building, r, V.Text, "");
    return crModelChanged;
}

}  // namespace

uint8_t SecCmd_TextInput(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                         TInpVar& Inp, uint8_t Floor, TOpeType, TShiftState) {
    if (!Box || Form.GetMarkIndex() < 0) return crNothing;
    if (Event == ceRestart) {
        if (PreviewShown) PreviewShown = DrawPreview(*Box, Inp, false);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D p{Box->MouseWorldX(), Box->MouseWorldY()};
    const int32_t s = Box->ClickState() & ~32;
    if (s == 0) {
        // A move that stays near the drawn cross is ignored, which saves a needless redraw.
        if (PreviewShown && Pt_Near(p, PointA(Inp))) return crNothing;
        // The old cross is removed while PointA still holds its place.
        if (PreviewShown) DrawPreview(*Box, Inp, false);
        PointA(Inp) = p;
        PreviewShown = DrawPreview(*Box, Inp, false);
    } else if (s == 1) {
        TTextValues v;
        // Starting values, set before the panel is given v.
        v.BasePoint = 2;
        v.Flags = 0;
        if (!ReadText(Form, "記入文字入力", v)) return crNothing;
        const TPoint2D T{PointA(Inp).X + v.MoveX, PointA(Inp).Y + v.MoveY};
        // The text point is passed as the leader's start too, so the leader has no length. With A
        // at (1000, 2000) and a move of (50, -20), both lie at (1050, 1980).
        const uint8_t r = Store(Form, T, T, v, Floor);
        if (r == crModelChanged) Form.SetContinuousEnabled(true);
        return r;
    }
    return crNothing;
}

uint8_t SecCmd_TextInput1(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                          TInpVar& Inp, uint8_t Floor, TOpeType, TShiftState) {
    if (!Box || Form.GetMarkIndex() < 0) return crNothing;
    if (Event == ceRestart) {
        if (PreviewShown) PreviewShown = DrawPreview(*Box, Inp, true);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D p{Box->MouseWorldX(), Box->MouseWorldY()};
    const int32_t s = Box->ClickState() & ~32;
    auto hide = [&] {
        if (PreviewShown) DrawPreview(*Box, Inp, true);
        PreviewShown = 0;
    };
    if (s == 0) {
        // Step 0 moves the leader's start and step 1 its end, so the start stays fixed after the
        // first click.
        TPoint2D& q = Inp.Step == 0 ? PointA(Inp) : PointB(Inp);
        if (PreviewShown && Pt_Near(p, q)) return crNothing;
        hide();
        q = p;
        PreviewShown = DrawPreview(*Box, Inp, true);
    } else if (s == 1 && Inp.Step == 0) {
        // Hidden under step 0, where only the cross was drawn; at step 1 the second drawing would
        // add a leader instead of just clearing the cross.
        hide();
        Inp.Step = 1;
    } else if (s == 1 && Inp.Step == 1) {
        // A leader of no length is not asked for.
        if (Pt_Near(PointA(Inp), PointB(Inp))) return crNothing;
        TTextValues v;
        v.Flags = 1;
        // The base point follows the leader's direction: 2 when it runs to the right or straight
        // up or down, 8 when it runs to the left.
        v.BasePoint = PointA(Inp).X <= PointB(Inp).X ? 2 : 8;
        if (!ReadText(Form, "記入引出線文字入力", v)) return crNothing;
        const TPoint2D T{PointB(Inp).X + v.MoveX, PointB(Inp).Y + v.MoveY};
        // The leader keeps its start at A; the panel's move shifts only the text end.
        const uint8_t r = Store(Form, PointA(Inp), T, v, Floor);
        if (r == crModelChanged) Form.SetContinuousEnabled(true);
        return r;
    } else if (s == 3 && Inp.Step == 1) {
        // The leader has to be cleared while the step is still 1, or its line would stay on
        // screen.
        hide();
        Inp.Step = 0;
    }
    return crNothing;
}
