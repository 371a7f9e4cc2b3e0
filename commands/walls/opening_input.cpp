// Openings entered into a wall: the opening page gives the base and sizes,
// the opening framing checks the fit and places lintel, sill and mullions.

#include "commands/walls/opening_input.h"

#include <cmath>

#include "commands/support/command_support.h"
#include "commands/support/wall_column_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/generation/opening_framing.h"
#include "model/outlines/wall_heights.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"

namespace {

// OpeningDirectionClass, WallAngle and OpeningEndsFromBase work in radians with this value, while
// their sector limits are thought of in degrees.
constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-4;
constexpr Byte kOpeningLabelKind = 9;

// Both commands ask this before they mark the wall, store a point or draw, so a click on a wall of
// another type ends as crNothing with no step state changed.
bool TakesOpenings(Byte Kind) {
    return Kind == kWallOuter || Kind == kWallInner || Kind == kWallPanel || Kind == kWallPartition;
}

// Cmd_OpeningInput calls this before and after the page with the same two points. The second
// drawing takes the first off the screen, so the points must not change in between.
void DrawWallBand(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& A, const TPoint2D& B) {
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) return;
    DrawCrossMark(*c, *Box, A.X, A.Y);
    DrawCrossMark(*c, *Box, B.X, B.Y);
    DrawWorldLine(*c, *Box, A.X, A.Y, B.X, B.Y);
    DrawArrowHead(*c, *Box, A, B, false);
}

}  // namespace

// E1 is the end nearer A for a positive W, whatever the base. With A at 0, B at 10000 and W 1600:
// base 1 with D 500 gives 500 to 2100, base 2 gives 7900 to 9500, and base 0 with D 300 gives 4500
// to 6100.
void OpeningEndsOnWall(const TPoint2D& A, const TPoint2D& B, uint8_t Base, double D, double W, TPoint2D& E1,
                       TPoint2D& E2, TPoint2D& BasePoint) {
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    // A wall of no length has no direction; the X axis stands in so that nothing is divided by
    // zero.
    const TPoint2D u = len > 0 ? TPoint2D{(B.X - A.X) / len, (B.Y - A.Y) / len} : TPoint2D{1, 0};
    auto along = [&](const TPoint2D& P, double T) { return TPoint2D{P.X + u.X * T, P.Y + u.Y * T}; };
    // From either end D is only a distance into the wall, so its sign is dropped. The centre case
    // reads D itself, where the sign picks the direction.
    const double d = std::fabs(D);
    switch (Base) {
        case 1:
            E1 = along(A, d);
            E2 = along(E1, W);
            BasePoint = E1;
            break;
        case 2:
            E2 = along(B, -d);
            E1 = along(E2, -W);
            BasePoint = E2;
            break;
        default: {
            const TPoint2D c = along({(A.X + B.X) / 2, (A.Y + B.Y) / 2}, D);
            // Half the width in whole hundredths, as the stored ends are.
            const double h = std::trunc(W / 2);
            E1 = along(c, -h);
            E2 = along(c, h);
            BasePoint = {(E1.X + E2.X) / 2, (E1.Y + E2.Y) / 2};
            break;
        }
    }
}

namespace {

// Places the opening of the page's values; false after the refusal message.
bool PlaceFromPage(TEditorServices& Form, uint8_t Floor, Integer WallIndex, const TOpeningValues& V,
                   const TPoint2D& E1, const TPoint2D& E2, const TPoint2D& Base) {
    // The size rows are checked first, then the opening is placed, and only a placed opening leads
    // on to framing and labels. Each refusal shows its own message and returns before the later
    // stages.
    TOpeningRec o = OpeningFromPanel(V, CurrentPageLevel(Form, Floor).Level);
    o.BasePoint = Base;
    // A frame size row whose name is no size would frame it at 0 mm; a
    // member the placement leaves out reads none.
    if (const std::string p = OpeningFramingSizeProblem(
            PlacedOpeningFraming(Form.Building(), E1, E2, WallIndex, o, OpeningFramingFromPanel(V)), "開口を入力できません");
        !p.empty()) {
        MessageDlg(p, mtError, {mbOK});
        return false;
    }
    // The placement can refuse as well; the same ends and record then go to
    // OpeningPlacementProblem to get the reason for the message.
    if (!PlaceOpeningFraming(Form.Building(), 0, E1, E2, WallIndex, 0, o, OpeningFramingFromPanel(V))) {
        MessageDlg(NotFittingMessage(OpeningPlacementProblem(Form.Building(), E1, E2, WallIndex, o, 0)), mtError,
                   {mbOK});
        return false;
    }
    FrameWallAroundItsOpenings(Form.Building(), WallIndex);
    // The pattern's label style is not read here: the labels take the plain layout.
    ArrangeOpeningLabels(Form.Building(), Form.Building().Walls[WallIndex].ID, kOpeningLabelKind, 0,
                         TOpeningLabelStyle{});
    Form.SetContinuousEnabled(true);
    return true;
}

// The model snap of the mouse, or the wall's midpoint when that lies nearer.
TPoint2D CtrlSnap(const BuildingModel& Building, const TPoint2D& Mouse, const TPoint2D& Snapped, const TWallRec& W) {
    // The search starts from the point already snapped. The midpoint wins only when it is nearer
    // to the mouse by more than the tolerance: at 30 against 50 it is taken, at equal distances q
    // stays.
    TPoint2D q = Snapped;
    SnapToModel(Building, ModelEditorServices().IsZoomUnchanged(),
                ModelEditorServices().GetSnapFlags(), Mouse, q, Snapped);
    const TPoint2D mid{(W.P1.X + W.P2.X) / 2, (W.P1.Y + W.P2.Y) / 2};
    const double dq = std::hypot(q.X - Mouse.X, q.Y - Mouse.Y), dm = std::hypot(mid.X - Mouse.X, mid.Y - Mouse.Y);
    return LessEps(dm, dq, kEps) ? mid : q;
}

// atan2 gives -pi to pi; negative angles get a full turn, so a wall running straight down gives
// 270 degrees and not -90.
double WallAngle(const TWallRec& W) {
    double n = std::atan2(W.P2.Y - W.P1.Y, W.P2.X - W.P1.X);
    if (n < 0) n += 2 * kPi;
    return n;
}

}  // namespace

// Directions half a turn apart share a class through the remainder by 180. 22 degrees gives 404 %
// 180 = 44, class 0; 23 gives 45, class 1; 170 gives 552 % 180 = 12, class 0 again. The added 360
// keeps slightly negative angles out of a negative remainder.
uint8_t OpeningDirectionClass(double N) {
    const double deg = std::floor(N * 180 / kPi + 0.5);
    return static_cast<uint8_t>((static_cast<long>(std::trunc(deg + 22.5 + 360)) % 180) / 45);
}

// The side does not depend on which way the wall was drawn. On a horizontal wall with choice 1, D
// 200 and W 800, the opening covers 200 to 1000 to the right of Base whether A is the left or the
// right end. E1 is the end nearer A in each branch. Choice 0 ignores D.
void OpeningEndsFromBase(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Base, uint8_t Choice, double D,
                         double W, TPoint2D& E1, TPoint2D& E2) {
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    const TPoint2D u = len > 0 ? TPoint2D{(B.X - A.X) / len, (B.Y - A.Y) / len} : TPoint2D{1, 0};
    auto along = [&](double T) { return TPoint2D{Base.X + u.X * T, Base.Y + u.Y * T}; };
    if (Choice == 0) {
        E1 = along(-W / 2);
        E2 = along(W / 2);
        return;
    }
    double n = std::atan2(u.Y, u.X);
    // N taken between -22.5 and 337.5 degrees.
    if (n >= 337.5 * kPi / 180) n -= 2 * kPi;
    // Adding the full turn can round an angle just under -22.5 up to 337.5 degrees; the next test
    // brings it back into the range.
    if (n < -kPi / 8) n += 2 * kPi;
    if (n >= 337.5 * kPi / 180) n -= 2 * kPi;
    const bool northEast = n >= -kPi / 8 && n < 7 * kPi / 8;
    // Choice 1 on a wall running north or east, or choice 2 on one running the other way, goes
    // forward along A-B; the two other pairings go backward.
    if (northEast == (Choice == 2)) {
        E2 = along(-D);
        E1 = along(-(D + W));
    } else {
        E1 = along(D);
        E2 = along(D + W);
    }
}

// S.PointCount drives the steps: 0 waits for a wall, 1 lets Pt1 follow the pointer, 2 does so for
// Pt2 with cOpOpen_Inp2. Code 0 moves the current point, code 1 goes on and code 3 goes back one
// step. The band state is kept in S.BandShown, not in the parameter.
uint8_t Cmd_OpeningInput12(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown) {
    (void)BandShown;
    TStepFields S(InpVar);
    BuildingModel& m = Form.Building();
    auto marks = [&]() -> uint8_t {
        TCanvas* c = Form.GetCanvas();
        if (!c || !Box || S.PointCount == 0) return 0;
        DrawCrossMark(*c, *Box, S.Pt1.X, S.Pt1.Y);
        if (S.PointCount == 2) DrawCrossMark(*c, *Box, S.Pt2.X, S.Pt2.Y);
        return 255;
    };
    // Erasing draws the same marks again, so it must run before Pt1, Pt2 or PointCount changes.
    auto erase = [&] {
        if (S.BandShown == 255) marks();
        S.BandShown = 0;
    };
    auto unmark = [&] {
        if (S.Pick1 >= 1 && S.Pick1 <= m.Walls.Count()) m.Walls[S.Pick1].Flags = m.Walls[S.Pick1].Flags & ~2u;
    };
    if (Event == ceRestart) {
        if (S.PointCount >= 1) S.BandShown = marks();
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D at;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, at);
    if (code == 0) {
        if (S.PointCount < 1) return crNothing;
        TPoint2D p;
        SnapInputPoint(m, at, false, p);
        if ((Shift & ssCtrl) && S.Pick1 >= 1 && S.Pick1 <= m.Walls.Count()) p = CtrlSnap(m, at, p, m.Walls[S.Pick1]);
        TPoint2D& target = S.PointCount == 1 ? S.Pt1 : S.Pt2;
        // A point that has not moved, with its marks on screen, needs no redraw.
        if (Pt_IsNear(p, target) && S.BandShown == 255) return crNothing;
        erase();
        target = p;
        S.BandShown = marks();
        return crNothing;
    }
    if (code == 3) {
        if (S.PointCount == 0) return crNothing;
        erase();
        --S.PointCount;
        if (S.PointCount == 0) {
            unmark();
            return crRedraw;
        }
        S.BandShown = marks();
        return crNothing;
    }
    if (code != 1) return crNothing;
    if (S.PointCount == 0) {
        const Integer wi = FindNearest_Walls(m, at, Floor, {}, Form.PickDistance(), nullptr, {}, {}, 1);
        if (wi <= 0 || wi > m.Walls.Count() || !TakesOpenings(m.Walls[wi].WallType)) return crNothing;
        m.Walls[wi].Flags = m.Walls[wi].Flags | 2u;
        S.Pick1 = wi;
        S.PointCount = 1;
        return crRedraw;
    }
    if (S.PointCount == 1 && Op == cOpOpen_Inp2) {
        // The second point starts on the first one, so a click made before the pointer moves is
        // turned away by the distance test below.
        erase();
        S.PointCount = 2;
        S.Pt2 = S.Pt1;
        S.BandShown = marks();
        return crNothing;
    }
    if (S.PointCount == 2 && Pt_Dist(S.Pt1.X, S.Pt1.Y, S.Pt2.X, S.Pt2.Y) < 1e-4) return crNothing;
    if (S.Pick1 < 1 || S.Pick1 > m.Walls.Count()) return crNothing;
    const TWallRec wall = m.Walls[S.Pick1];
    // The point or the midpoint may lie beside the wall; its foot on the wall line becomes the
    // base.
    const TPoint2D chosen = S.PointCount == 2 ? TPoint2D{(S.Pt1.X + S.Pt2.X) / 2, (S.Pt1.Y + S.Pt2.Y) / 2} : S.Pt1;
    TPoint2D base;
    Pt_LineFootDist(wall.P1, wall.P2, chosen, base);
    TPF301Reader* panel = PlanPanelOf(Form);
    TOpeningValues v;
    const TPageLevel level = CurrentPageLevel(Form, Floor);
    v.Layer = level.Record;
    v.Level = level.Level;
    v.BaseStyle = OpeningDirectionClass(WallAngle(wall));
    if (!panel || !panel->ReadOpenInp(CommandPanelCall(Form, "開口の入力"), v)) return crNothing;
    unmark();
    TPoint2D e1, e2;
    // The distance goes in without its sign, so the page's base choice alone decides the side.
    OpeningEndsFromBase(wall.P1, wall.P2, base, v.Base, std::fabs(v.BaseDistance), v.W, e1, e2);
    if (!PlaceFromPage(Form, Floor, S.Pick1, v, e1, e2, base)) return crRedraw;
    erase();
    return crModelChanged;
}

// This form keeps no steps: one release picks the wall, shows the page and places the opening.
uint8_t Cmd_OpeningInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown) {
    (void)Shift;
    (void)BandShown;
    (void)Op;
    if (Event != ceRelease) return crNothing;
    TPoint2D at;
    if (Form.PaintBoxBandRect(Box, Event, 0, at) != 1) return crNothing;
    const Integer wi = FindNearest_Walls(Form.Building(), at, Floor, {}, Form.PickDistance(), nullptr, {}, {}, 1);
    if (wi <= 0 || wi > Form.Building().Walls.Count()) return crNothing;
    const TWallRec wall = Form.Building().Walls[wi];
    if (!TakesOpenings(wall.WallType)) return crNothing;
    TStepFields S(InpVar);
    S.Pt1 = wall.P1;
    S.Pt2 = wall.P2;
    DrawWallBand(Form, Box, S.Pt1, S.Pt2);
    TPF301Reader* panel = PlanPanelOf(Form);
    TOpeningValues v;
    const TPageLevel level = CurrentPageLevel(Form, Floor);
    v.Layer = level.Record;
    // OpeningDirectionClass gives 0 to 3 for a wall angle, so 4 sets this form's page apart from
    // the one of the base point commands.
    v.BaseStyle = 4;
    v.Level = level.Level;
    const bool ok = panel && panel->ReadOpenInp(CommandPanelCall(Form, "開口の入力"), v);
    // The band comes off before the answer is tested, so cancelling leaves no marks behind.
    DrawWallBand(Form, Box, S.Pt1, S.Pt2);
    if (!ok) return crStepReset;
    TPoint2D e1, e2, base;
    OpeningEndsOnWall(wall.P1, wall.P2, v.Base, v.BaseDistance, v.W, e1, e2, base);
    return PlaceFromPage(Form, Floor, wi, v, e1, e2, base) ? crModelChanged : crNothing;
}
