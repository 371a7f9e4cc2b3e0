/*
 * Places, changes, moves and deletes anchor bolts on sills in response to mouse events. Each
 * handler turns an event into a pick code, finds the sill, column or bolt near the point, and asks
 * the user for values through the hardware requests. Bolts refer to their sill by ID, while marks
 * and table access use 1-based indexes. The column and crossing variant works in two clicks and
 * keeps its progress in the TInpVar passed to it between events. Result codes tell the caller
 * whether the model changed or only a redraw is needed.
 */
#include "commands/joints/anchor_bolt_commands.h"

#include <cmath>

#include "commands/hardware/hardware_requests.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-4;
// A bolt placed from a column or crossing must land within this of a sill.
constexpr double kSillReach = 10500;

// Values the dialog confirms for a new or changed bolt.
struct TBoltValues {
    // Model coordinates are 100 times finer, so callers multiply by 100: a start of 150 becomes
    // 15000.
    double Start = 0;  // mm
    int32_t Type = 0;
    double Washer = 0, Embed = 0;
    bool Hook = false;
};

// V supplies the values the dialog starts with and receives the answers; use them only when the
// result is true.
bool AskPlacement(TEditorServices& Form, TBoltValues& V) {
    return HardwareRequests().AnchorBoltParams(Form.Building(), "アンカー[配置]", Form.IsContinuous(), false, true,
                                               V.Start, V.Type, V.Washer, V.Embed, V.Hook);
}

// Indexes start at 1. Anything outside the table is ignored, so an index of 0 from a failed search
// does nothing.
void MarkSill(BuildingModel& Building, Integer Index, bool On) {
    auto& t = Building.Sills;
    if (Index >= 1 && Index <= t.Count()) t[Index].Mark = On ? 1 : 0;
}

void MarkColumn(BuildingModel& Building, Integer Index, bool On) {
    auto& t = Building.Columns;
    if (Index >= 1 && Index <= t.Count()) t[Index].Mark = On ? 1 : 0;
}

void MarkBolt(BuildingModel& Building, Integer Index, uint8_t Value) {
    auto& t = Building.AnkBolts;
    if (Index >= 1 && Index <= t.Count()) t[Index].Mark = Value;
}

// The owner counts as well as the position: a bolt at the same point on another sill is not a
// duplicate.
bool IsDuplicateBolt(BuildingModel& Building, Integer Owner, const TPoint2D& P) {
    const auto& t = Building.AnkBolts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TAnkBoltRec& b = t[i];
        if (b.Owner == Owner && EqualEps(b.X, P.X, kEps) && EqualEps(b.Y, P.Y, kEps)) return true;
    }
    return false;
}

void AddBolt(BuildingModel& Building, Integer Owner, const TPoint2D& P, const TBoltValues& V) {
    AddAnkBolt(Building, Owner, P, V.Type, V.Washer, V.Embed, V.Hook ? 0xFF : 0);
}

// Angles are in tenths of a degree, counted from the X axis towards Y: from (0, 0), an angle of
// 900 and a length of 500 give (0, 500).
TPoint2D Towards(const TPoint2D& P, double AngleTenths, double Length) {
    const double r = AngleTenths / 10 * kPi / 180;
    return {P.X + std::cos(r) * Length, P.Y + std::sin(r) * Length};
}

// The CT variant's step fields: the base and its four direction points.
struct TAnchorStep {
    // Holds no state of its own: the accessors reach into the step fields built on the caller's
    // TInpVar, which is how the base, direction and column last from one event to the next.
    explicit TAnchorStep(TInpVar& V) : S(V) {}
    TStepFields S;
    uint8_t& Step() { return S.PointCount; }
    TPoint2D& Base() { return S.BasePoint; }
    double& BaseAngle() { return S.Angle; }
    int32_t& Direction() { return S.Side; }
    int32_t& Column() { return S.Pick1; }
    TPoint2D DirectionPoint(int K) const { return S.GuidePoint(K); }
    void SetDirectionPoint(int K, const TPoint2D& P) { S.SetGuidePoint(K, P); }
};

// Returns the value to keep as the shown flag: 255 while the step is 0 or 1, otherwise 0. At step
// 0 only the crossing operation has something to draw; at step 1 a line and arrow run from the
// base to the chosen direction point.
uint8_t DrawAnchorDirectionMark(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, TOpeType Op) {
    TAnchorStep a(InpVar);
    if (a.Step() > 1) return 0;
    TCanvas* c = Form.GetCanvas();
    if (c && Box) {
        if (a.Step() == 0) {
            if (Op == cOpBolt_InpT) DrawCrossMark(*c, *Box, a.Base().X, a.Base().Y);
        } else {
            const TPoint2D to = a.DirectionPoint(a.Direction() & 3);
            DrawWorldLine(*c, *Box, a.Base().X, a.Base().Y, to.X, to.Y);
            DrawArrowHead(*c, *Box, a.Base(), to, false);
        }
    }
    return 255;
}

// Erasing repeats the drawing with the current fields. It must therefore run before the base,
// direction or step changes, or the second drawing would not cover the first.
void EraseMark(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, TOpeType Op, uint8_t& Shown) {
    if (Shown == 255) DrawAnchorDirectionMark(Form, Box, InpVar, Op);
    Shown = 0;
}

// A positive amount moves the bolt along SillShiftDirection and a negative one moves it back,
// whichever way round the sill was entered.
void ShiftBolt(TAnkBoltRec& B, const TSillRec& Sill, double Amount) {
    const TPoint2D d = SillShiftDirection(Sill.Line.P1, Sill.Line.P2);
    B.X += d.X * Amount;
    B.Y += d.Y * Amount;
}

}  // namespace

// Returns 0 when no sill has the ID, which the callers use as a false condition.
Integer FindSillIndexById(const BuildingModel& Building, Integer ID) {
    const auto& t = Building.Sills;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == ID) return i;
    return 0;
}

// Measures from the sill end nearer the click. For a sill from (0, 0) to (10000, 0), a click at
// (8000, 0) and a distance of 3000, the start is P2 and the result is (7000, 0).
TPoint2D BoltPositionOnSill(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& Click, double Distance) {
    const bool fromP1 = LessEps(Pt_Dist(Click.X, Click.Y, P1.X, P1.Y), Pt_Dist(Click.X, Click.Y, P2.X, P2.Y), kEps);
    const TPoint2D a = fromP1 ? P1 : P2, b = fromP1 ? P2 : P1;
    const double len = Pt_Dist(a.X, a.Y, b.X, b.Y);
    // A sill without length has no direction; returning its end avoids a division by zero.
    if (len <= 0) return a;
    return {a.X + (b.X - a.X) / len * Distance, a.Y + (b.Y - a.Y) / len * Distance};
}

// Picks which of four directions, 900 tenths apart from BaseAngle, lies closest to the mouse.
// Adding 450 centres each quarter on its direction: with base angle 0, a mouse at 100 degrees
// gives 1450 / 900, so 1, while 350 degrees gives 3950 / 900, so 4, which wraps to 0.
uint8_t AnchorQuarterOfMouse(const TPoint2D& Base, double BaseAngle, const TPoint2D& Mouse) {
    double deg = std::atan2(Mouse.Y - Base.Y, Mouse.X - Base.X) * 180 / kPi;
    if (deg < 0) deg += 360;
    double a = static_cast<double>(RoundHalfUp(deg * 10)) - BaseAngle;
    if (LessEps(a, 0, kEps)) a += 3600;
    const double q = (a + 450) / 900;
    const double nearest = std::round(q);
    // A quotient that rounding error leaves just under a whole number would be floored one quarter
    // too low, so near-whole values are rounded instead.
    const double whole = std::fabs(q - nearest) <= 1e-11 ? nearest : std::floor(q);
    return static_cast<uint8_t>(static_cast<int64_t>(whole) % 4);
}

// Swapping P1 and P2 gives the same unit vector. A sill from (5000, 0) to (1000, 0) still yields
// (1, 0), so a shift goes towards larger X. A sill without length yields (0, 0), and the bolt
// stays put.
TPoint2D SillShiftDirection(const TPoint2D& P1, const TPoint2D& P2) {
    const TPoint2D a{GreaterEps(P1.X, P2.X, kEps) ? P2.X : P1.X, GreaterEps(P1.Y, P2.Y, kEps) ? P2.Y : P1.Y};
    const TPoint2D b{GreaterEps(P1.X, P2.X, kEps) ? P1.X : P2.X, GreaterEps(P1.Y, P2.Y, kEps) ? P1.Y : P2.Y};
    const double len = Pt_Dist(a.X, a.Y, b.X, b.Y);
    if (len <= 0) return {0, 0};
    return {(b.X - a.X) / len, (b.Y - a.Y) / len};
}

uint8_t Cmd_AnchorBoltInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                            TInpVar&, uint8_t&) {
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    const Integer k = FindNearest_Sills(Form.Building(), p, 1, Form.PickDistance());
    if (k <= 0) return crNothing;
    // The sill stays highlighted while the dialog is open. The catch block clears the mark before
    // rethrowing, so an exception cannot leave it behind.
    MarkSill(Form.Building(), k, true);
    TBoltValues v;
    bool added = false;
    try {
        const bool asked = AskPlacement(Form, v);
        // A bolt at the sill's very end is never placed; say so rather than leave the click without a word.
        if (asked && EqualEps(v.Start, 0, kEps)) MessageDlg(cAnchorStartZeroMessage, mtWarning, {mbOK});
        if (asked && !EqualEps(v.Start, 0, kEps)) {
            const TSillRec sill = Form.Building().Sills[k];
            const TPoint2D at = BoltPositionOnSill(sill.Line.P1, sill.Line.P2, p, v.Start * 100);
            if (!IsDuplicateBolt(Form.Building(), sill.ID, at)) {
                AddBolt(Form.Building(), sill.ID, at, v);
                Form.SetContinuousEnabled(true);
                added = true;
            }
        }
    } catch (...) {
        MarkSill(Form.Building(), k, false);
        throw;
    }
    MarkSill(Form.Building(), k, false);
    // Even a cancelled dialog asks for a redraw, because the highlight has just been removed.
    return added ? crModelChanged : crRedraw;
}

// At step 0 the user chooses the base, a column or a grid crossing; at step 1 the mouse chooses
// one of four directions and the next click opens the dialog. Pick code 0 follows the mouse, 1 is
// the click and 3 steps back.
uint8_t Cmd_AnchorBoltInputCT(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TAnchorStep a(InpVar);
    uint8_t& shown = a.S.BandShown;
    if (Event == ceRestart) {
        shown = DrawAnchorDirectionMark(Form, Box, InpVar, Op);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 0) {
        if (a.Step() == 0 && Op == cOpBolt_InpT) {
            TPoint2D cross;
            if (!NearestGridIntersection(Form.Building(), p, cross, {}, 1e300, -1, true)) return crNothing;
            // While the mark is up and the nearest crossing is practically the same, there is
            // nothing to redraw.
            if (Pt_Dist(cross.X, cross.Y, a.Base().X, a.Base().Y) < 100 && shown == 255) return crNothing;
            EraseMark(Form, Box, InpVar, Op, shown);
            a.Base() = cross;
            shown = DrawAnchorDirectionMark(Form, Box, InpVar, Op);
        } else if (a.Step() == 1) {
            const uint8_t q = AnchorQuarterOfMouse(a.Base(), a.BaseAngle(), p);
            if (q == a.Direction()) return crNothing;
            EraseMark(Form, Box, InpVar, Op, shown);
            a.Direction() = q;
            shown = DrawAnchorDirectionMark(Form, Box, InpVar, Op);
        }
        return crNothing;
    }
    if (code == 3) {
        if (a.Step() != 1) return crNothing;
        EraseMark(Form, Box, InpVar, Op, shown);
        a.Step() = 0;
        // A picked column is highlighted in the model, so stepping back must clear its mark and
        // redraw; a crossing has only the drawn mark.
        if (Op == cOpBolt_InpC) {
            MarkColumn(Form.Building(), a.Column(), false);
            return crRedraw;
        }
        return crNothing;
    }
    if (code != 1) return crNothing;
    if (a.Step() == 0) {
        if (Op == cOpBolt_InpC) {
            TByteSet kinds;
            for (int k = 0; k <= 12; ++k) kinds.set(static_cast<size_t>(k));
            const Integer c = FindNearest_ColumnsOfKinds(Form.Building(), kinds, p, Floor, Form.PickDistance(), 0, 0);
            if (c <= 0) return crNothing;
            MarkColumn(Form.Building(), c, true);
            const TColmRec& col = Form.Building().Columns[c];
            a.Base() = col.Pos;
            a.BaseAngle() = col.Angle;
            a.Column() = c;
        } else {
            // The crossing itself was stored as the base while the mouse moved. Its directions
            // follow the plan axes, and its cross mark has to go before the step becomes 1.
            a.BaseAngle() = 0;
            a.Column() = 0;
            EraseMark(Form, Box, InpVar, Op, shown);
        }
        const double r = std::trunc(Form.GridModule() / 2);
        // The four end points are worked out once, so following the mouse only has to change the
        // direction number.
        for (int k = 0; k < 4; ++k) a.SetDirectionPoint(k, Towards(a.Base(), a.BaseAngle() + k * 900, r));
        a.Direction() = AnchorQuarterOfMouse(a.Base(), a.BaseAngle(), p);
        a.Step() = 1;
        shown = DrawAnchorDirectionMark(Form, Box, InpVar, Op);
        return Op == cOpBolt_InpC ? crRedraw : crNothing;
    }
    if (a.Step() != 1) return crNothing;
    TBoltValues v;
    // Cancelling leaves the step, mark and column as they are, so the user can pick a direction
    // and click again.
    if (!AskPlacement(Form, v)) return crNothing;
    EraseMark(Form, Box, InpVar, Op, shown);
    // The sign of the distance is dropped, since the quarter already gives the direction. With
    // base angle 0, direction 1 and a start of 150, the bolt lies 15000 from the base along Y.
    const TPoint2D at = Towards(a.Base(), a.BaseAngle() + (a.Direction() & 3) * 900, std::fabs(v.Start) * 100);
    bool added = false, onSill = false;
    const Integer k = FindNearest_Sills(Form.Building(), at, 0, kSillReach);
    if (k > 0) {
        const TSillRec sill = Form.Building().Sills[k];
        std::array<TPoint2D, 5> outline{};
        MemberOutline(sill.Line.P1, sill.Line.P2, sill.Width, outline, 0, 0);
        // The nearest sill may still be some way off, so the point must also lie within the sill's
        // outline at its full width; only result 3 is accepted.
        if (Poly_PointInside(at, outline.data(), 4) == 3) {
            onSill = true;
            if (IsDuplicateBolt(Form.Building(), sill.ID, at)) {
                if (Op == cOpBolt_InpC) MarkColumn(Form.Building(), a.Column(), false);
                return crNothing;
            }
            AddBolt(Form.Building(), sill.ID, at, v);
            added = true;
        }
    }
    if (Op == cOpBolt_InpC) MarkColumn(Form.Building(), a.Column(), false);
    Form.SetContinuousEnabled(true);
    if (added) return crModelChanged;
    if (!onSill) MessageDlg(cAnchorNoSillMessage, mtWarning, {mbOK});
    // Nothing was added: the step ends without an undo step or stale results;
    // only a picked column has a highlight to take off the screen.
    a.Step() = 0;
    return Op == cOpBolt_InpC ? crRedraw : crNothing;
}

// With the detail operation the dialog can shift the bolt and change its type, washer, embedment
// and hook; otherwise it is only moved along its sill. The picked bolt stays marked until the
// dialog ends, also when an exception passes through.
uint8_t Cmd_AnchorBoltChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                             uint8_t, TInpVar&, uint8_t&) {
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    const Integer b = FindAnkBoltNear(Form.Building(), p, Form.PickDistance());
    if (b <= 0) return crNothing;
    MarkBolt(Form.Building(), b, 1);
    bool changed = false;
    try {
        auto& bolts = Form.Building().AnkBolts;
        if (Op == cOpBolt_Dtl) {
            // Edits go to a copy that is stored only after confirmation. The start value begins at
            // 0, so the bolt keeps its place unless a distance is entered.
            TAnkBoltRec r = bolts[b];
            double start = 0;
            int32_t type = r.TypeCode;
            double washer = r.Washer, embed = r.Embedment;
            bool hook = r.Hook != 0;
            if (HardwareRequests().AnchorBoltParams(Form.Building(), "アンカー[詳細変更]", false, false, false, start,
                                                    type, washer, embed, hook)) {
                // If the owner is not found, the shift is skipped but the other values are still
                // stored.
                if (const Integer s = FindSillIndexById(Form.Building(), r.Owner))
                    ShiftBolt(r, Form.Building().Sills[s], start * 100);
                r.TypeCode = type;
                r.Washer = washer;
                r.Embedment = embed;
                r.Hook = hook ? 0xFF : 0;
                bolts[b] = r;
                changed = true;
            }
        } else {
            double amount = 0;
            // A distance of zero is treated like a cancel, so the model does not count as changed.
            if (HardwareRequests().BoltMoveAmount("アンカー[移動]", Form.IsContinuous(), amount) &&
                !EqualEps(amount, 0, kEps)) {
                if (const Integer s = FindSillIndexById(Form.Building(), bolts[b].Owner)) {
                    TAnkBoltRec r = bolts[b];
                    ShiftBolt(r, Form.Building().Sills[s], amount * 100);
                    bolts[b] = r;
                    Form.SetContinuousEnabled(true);
                    changed = true;
                }
            }
        }
    } catch (...) {
        MarkBolt(Form.Building(), b, 0);
        throw;
    }
    MarkBolt(Form.Building(), b, 0);
    return changed ? crModelChanged : crRedraw;
}

// Works in two stages: clicks and drag boxes only mark bolts, and the confirm event removes the
// marked ones. Confirming with no bolt removed reports no change.
uint8_t Cmd_AnchorBoltDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                             TInpVar&, uint8_t&) {
    auto& bolts = Form.Building().AnkBolts;
    if (Event == ceConfirm) return PurgeMarkedAnkBolts(Form.Building()) ? crModelChanged : crNothing;
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1) {
        const Integer b = FindAnkBoltNear(Form.Building(), p, Form.PickDistance());
        if (b <= 0) return crNothing;
        // A second click on the same bolt takes it out of the selection again.
        MarkBolt(Form.Building(), b, bolts[b].Mark == 0 ? 1 : 0);
        return crRedraw;
    }
    // Code 5 is a finished drag box, and its corners are read from Box, so a null Box has to be
    // turned away first.
    if (code != 5 || !Box) return crNothing;
    const TDragBox r = RoundedDragBox(*Box);
    for (int32_t i = 1; i <= bolts.Count(); ++i) {
        const TAnkBoltRec& b = bolts[i];
        // The comparison is strict, so a bolt exactly on the edge is left out. Unlike a click, the
        // box only sets marks and does not clear those already there.
        if (b.X > r.X1 && b.X < r.X2 && b.Y > r.Y1 && b.Y < r.Y2) MarkBolt(Form.Building(), i, 1);
    }
    return crRedraw;
}
