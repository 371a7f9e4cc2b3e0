/*
 * Runs the commands that act at a point measured along a picked member: dividing it, placing bolts
 * or dowel holes, and recording a load adjustment. Cmd_MemberDivide is the entry point and moves
 * through the steps held in Count: pick a member, fix a base point on it, then choose a direction.
 * The last click reads a panel page and changes the model through Complete or CompleteBolt, while
 * a load adjustment already ends at the base point. Everything kept between events lives in the
 * TInpVar slots, and the band on screen is drawn from those same slots. The band therefore has to
 * be erased before they change.
 */
#include <array>
#include <cmath>
#include <vector>

#include "commands/edits/member_edit_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_member_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/member_divide.h"
#include "model/generation/foundation_bases.h"
#include "model/outlines/load_flows.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "platform/dialogs.h"

namespace {

// Lengths are in hundredths of a millimetre, as the 10 mm limit of 1000 below shows, so this
// tolerance is far under any real distance.
constexpr double kEps = 1e-4;
// Pieces below 10 mm left by a division are deleted.
constexpr double kMinPiece = 1000;

// These accessors give the general slots of TInpVar a meaning for this command. They return
// references, so assigning through them changes the state that the next event sees.
int32_t& PickedId(TInpVar& V) { return V.Pick1; }
// 0 while no member is accepted, 1 while the base point follows the cursor, 2 while the direction
// is being chosen.
uint8_t& Count(TInpVar& V) { return V.Step; }
TPoint2D& BasePt(TInpVar& V) { return V.Pt1; }
TPoint2D& LineP1(TInpVar& V) { return V.PointArrays[0][0]; }
TPoint2D& LineP2(TInpVar& V) { return V.PointArrays[0][1]; }
TPoint2D& CrossA(TInpVar& V) { return V.PointArrays[0][2]; }
TPoint2D& CrossB(TInpVar& V) { return V.PointArrays[0][3]; }
// Index 1 is the base point, 0 lies from it towards P2 and 2 towards P1. With Side at 1 or -1,
// index 1 + Side is therefore the arrow's tip.
TPoint2D& Guide(TInpVar& V, int I) { return V.PointArrays[1][static_cast<size_t>(I)]; }
int32_t& Side(TInpVar& V) { return V.IntB; }

bool IsBoltOp(TOpeType Op) { return Op == cOpBBolt_Inp || Op == cOpBBolt_InpUD || Op == cOpDabo_Inp; }

// Kinds that the first click may pick. Operations without a list of their own fall back to the
// element kind the form gives for the current operation.
std::vector<Byte> PickKinds(TEditorServices& Form, TOpeType Op) {
    if (Op == cOpBeam_DivA || IsBoltOp(Op)) return {kKindBeam, kKindSill, kKindSleeper, kKindMunagi, kKindMoya};
    if (Op == cOpAdjstPos_Inp)
        return {kKindColumn, kKindTuka, kKindKisoTuka, kKindBeam,  kKindSill,      kKindSleeper,
                kKindMunagi, kKindMoya, kKindSumigi,   kKindTanigi, kKindNoboriBari};
    if (Op == cOpClim_DivA) return {kKindNoboriBari};
    return {Form.OpElementKind()};
}

double ModuleLength(BuildingModel& Building) { return Building.ModuleLength; }
double HalfModule(BuildingModel& Building) { return DivTol(ModuleLength(Building), 2, 1e-11); }

// The cross at the base point and, with count 2, the arrow to the side.
uint8_t DrawDivideBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    // Returning 0 when there is nothing to draw keeps the caller's Shown flag true to the screen.
    if (Count(V) != 1 && Count(V) != 2) return 0;
    GuideCross(Form, Box, BasePt(V));
    if (Count(V) == 2) GuideArrow(Form, Box, Guide(V, 1), Guide(V, 1 + Side(V)));
    return 255;
}

// Erases by drawing the same band a second time, so call it while Count, BasePt, Guide and Side
// still hold the values it was drawn with. Shown guards against drawing a band that is not there.
void EraseBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawDivideBand(Form, Box, V);
    Shown = 0;
}

// The base point for the cursor: the foot on the centre line, or the member
// end that lies nearer the raw cursor than the foot.
TPoint2D TrackedBase(const TBuzaiInfoRec& M, const TPoint2D& Raw, const TPoint2D& Snapped) {
    const TPoint2D f = Pt_ProjectOnLine(M.P1, M.P2, Snapped);
    std::array<TPoint2D, 5> o{};
    MemberOutline(M.P1, M.P2, M.W, o, 0, 0);
    const double d1 = PointDistance(Raw, M.P1), d2 = PointDistance(Raw, M.P2);
    // A foot outside the member's outline is replaced by the end nearer the raw cursor, so the
    // base point cannot leave the member.
    if (Poly_PointInside(f, o.data(), 4) < 2) return LessEps(d1, d2, kEps) ? M.P1 : M.P2;
    const double df = PointDistance(Raw, f);
    // An end wins only when snapping has moved the foot away from the cursor. With P1 at 0, the
    // cursor on the axis at 300 and the snapped point at 1000, P1 is 300 away and the foot 700, so
    // P1 is taken.
    if (LessEps(d1, df, kEps)) return M.P1;
    if (LessEps(d2, df, kEps)) return M.P2;
    return f;
}

int SideOf(TInpVar& V, const TPoint2D& R) {
    const int s = Pt_Side(CrossA(V).X, CrossA(V).Y, CrossB(V).X, CrossB(V).Y, R.X, R.Y);
    // A cursor exactly on the cross line counts as side 1. Side must not be 0, since the arrow
    // would then run from the base point to itself and give no direction.
    return s == 0 ? 1 : (s > 0 ? 1 : -1);
}

// Common ending of the bolt and load operations: it removes the band and the member's mark, then
// reports the change. Complete does the same work itself because it has to clean up around the
// division.
uint8_t Changed(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    EraseBand(Form, Box, V, Shown);
    MarkAndDraw(Form, Box, PickedId(V), 0);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// A bolt or dowel point: the foot on the centre line of the point at L from
// the base point; false (with the message) beyond the member's outline.
bool BoltPoint(const TBuzaiInfoRec& M, const TPoint2D& Base, double Phi, double L, TPoint2D& Q) {
    // Q is written even when the result is false, so callers use it only after true. The outline
    // test catches a distance that runs past either end of the member.
    Q = Pt_ProjectOnLine(M.P1, M.P2, PointAt(Base, Phi, L));
    std::array<TPoint2D, 5> o{};
    MemberOutline(M.P1, M.P2, M.W, o, 0, 0);
    if (Poly_PointInside(Q, o.data(), 4) >= 2) return true;
    MessageDlg("横架材内に指示した点がないので入力できません。", mtWarning, {mbOK});
    return false;
}

// Reads the page for the operation and adds the bolts or holes at the typed distance from the base
// point. A cancelled page or a point off the member returns before anything is added, leaving band
// and step as they were, so the user can try again.
uint8_t CompleteBolt(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown,
                     const TBuzaiInfoRec& M, double Phi) {
    TPF301Reader& panel = CommandPanel(Form);
    TPoint2D q;
    if (Op == cOpDabo_Inp) {
        TDowelValues page;
        if (!panel.ReadDaboInp(PanelCallAtCursor(Form, "ダボ穴入力"), page)) return crNothing;
        if (!BoltPoint(M, BasePt(V), Phi, page.Move, q)) return crNothing;
        // The two holes share one bolt number.
        const Integer n = NextFreeBoltNo(Form.Building());
        if (page.Top) {
            const std::array<Double, 6> v{page.TopDepth, 0, 0, 0, 0, 0};
            AddBolt(Form.Building(), n, PickedId(V), 0, 44, v, q);
        }
        if (page.Bottom) {
            const std::array<Double, 6> v{page.BottomDepth, 0, 0, 0, 0, 0};
            AddBolt(Form.Building(), n, PickedId(V), 1, 44, v, q);
        }
        return Changed(Form, Box, V, Shown);
    }
    // Adding 360 keeps the angle positive before the remainder is taken. A member running straight
    // down has -90, which becomes 270 and presets direction 1; one running right to left has 180
    // and presets 0.
    const double deg = std::nearbyint(std::atan2(M.P2.Y - M.P1.Y, M.P2.X - M.P1.X) * 180 / M_PI + 360);
    const int d = static_cast<int>(deg) % 360;
    TBBoltInpValues page;
    page.Direction = ((d >= 46 && d <= 134) || (d >= 226 && d <= 314)) ? 1 : 0;
    const bool two = Op == cOpBBolt_Inp;
    const bool ok = two ? panel.ReadBBoltInp(PanelCallAtCursor(Form, "抱かせ梁入力"), page)
                        : panel.ReadPage112(PanelCallAtCursor(Form, "抱かせ梁入力"), page);
    if (!ok || !BoltPoint(M, BasePt(V), Phi, page.Move, q)) return crNothing;
    // Choices 1 and 2 both set the counterbore flag. Which of them was chosen survives only in the
    // code passed to the add call: 3 or 2 for the two-height bolt, 1 or 0 for the other.
    const Double counterbore = page.Counterbore == 1 || page.Counterbore == 2 ? 1.0 : 0.0;
    if (two) {
        const std::array<Double, 6> v{page.HeightA, page.HeightB, counterbore, -1, 0, 0};
        AddBolt(Form.Building(), NextFreeBoltNo(Form.Building()), PickedId(V), page.Counterbore == 2 ? 3 : 2, 31, v, q);
        return Changed(Form, Box, V, Shown);
    }
    const std::array<Double, 6> v{0, 0, counterbore, -1, 0, 0};
    // Here a refused duplicate leaves the model unchanged, so crNothing is returned and the band
    // stays for another choice.
    if (!AddBoltUnlessPresent(Form.Building(), NextFreeBoltNo(Form.Building()), PickedId(V), page.Counterbore == 2 ? 1 : 0, 31, v, q,
                              true)) {
        MessageDlg("重複するため入力できません。", mtWarning, {mbOK});
        return crNothing;
    }
    return Changed(Form, Box, V, Shown);
}

// Needs no direction: the value is stored for the member at the base point itself. Cancelling the
// page keeps the command at the base point step.
uint8_t LoadAdjustment(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    TLoadAdjustValues page;
    if (!CommandPanel(Form).ReadAdjstInp(PanelCallAtCursor(Form, "荷重加減(点)"), page)) return crNothing;
    AdjstPosSet(Form.Building().Lists.AdjstPos, PickedId(V), BasePt(V), page.Value);
    return Changed(Form, Box, V, Shown);
}

// Final click of the direction step. Bolt operations branch off early; the others read a distance,
// turn it into a point along the arrow and divide the member there.
uint8_t Complete(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    TBuzaiInfoRec m{};
    GetMemberInfo(Form.Building(), PickedId(V), m);
    const Byte k = GetMemberKind(Form.Building(), PickedId(V));
    const double phi = std::atan2(Guide(V, 1 + Side(V)).Y - Guide(V, 1).Y, Guide(V, 1 + Side(V)).X - Guide(V, 1).X);
    if (IsBoltOp(Op)) return CompleteBolt(Form, Box, Op, V, Shown, m, phi);
    TMoveAmountValues page;
    page.Kind = (Op == cOpClim_DivA || k == kKindMunagi || k == kKindMoya) ? 1 : 0;
    const std::string title = ElementKindName(Op == cOpClim_DivA ? kKindNoboriBari : k) + "分割";
    if (!CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, title), page)) return crNothing;
    double length = page.Amount;
    if (Op == cOpClim_DivA) {
        // The typed length runs along the slope; the plan length is its projection.
        const double plan = PointDistance(m.P1, m.P2);
        // A rise of 3000 over a plan length of 4000 has a cosine of 0.8, so a typed 5000 becomes
        // 4000 in plan. The test avoids dividing by a plan length of zero.
        if (plan > kEps) {
            const Extended slope = std::atan(std::fabs(m.ZTopS - m.ZTopE) / plan);
            length *= static_cast<double>(CosSnap(slope));
        }
    }
    const TPoint2D d = PointAt(BasePt(V), phi, length);
    // A division at an end would leave a piece without length. Returning before the band is erased
    // lets the user enter another amount.
    if (Pt_IsNear(d, m.P1) || Pt_IsNear(d, m.P2)) {
        MessageDlg(cDivideAtEndMessage, mtWarning, {mbOK});
        return crNothing;
    }
    EraseBand(Form, Box, V, Shown);
    const TSegment2D face = m.Line2;
    // The division also needs its point on the member's Line2. When that line has no length there
    // is nothing to project on, and the centre line point is used instead.
    const TPoint2D onFace =
        PointDistance(face.P1, face.P2) > kEps ? Pt_ProjectOnLine(face.P1, face.P2, d) : d;
    DivideMemberAtById(Form.Building(), PickedId(V), d, d, onFace, kMinPiece, false);
    MarkElementNoRedraw(Form.Building(), PickedId(V), 0);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Handles one event per call and keeps nothing locally, so the member is read again each time.
// Picking events come first; cursor events are then handled according to Count, and code 3 goes
// back one step.
uint8_t Cmd_MemberDivide(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op, uint8_t,
                         TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case ceCandidatePicked:
            PickedId(V) = V.PickTag;
            // Posting ceIndexPicked sends a candidate choice through the same checks and marking
            // as a direct pick.
            if (Count(V) == 0) Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            // Ignores a pick that arrives after a member was accepted, and ids below 1, which
            // stand for no member.
            if (Count(V) != 0 || PickedId(V) < 1) return crNothing;
            // A wall has no division of its own; dividing it would only
            // pretend a change.
            if (GetMemberKind(Form.Building(), PickedId(V)) == kKindWall) {
                MessageDlg(cWallNotDividedMessage, mtWarning, {mbOK});
                return crNothing;
            }
            MarkAndDraw(Form, Box, PickedId(V), 1);
            Count(V) = 1;
            return crNothing;
        // Draws without erasing first and takes Shown from the result, so the flag is right
        // whatever it held before.
        case ceRestart: Shown = DrawDivideBand(Form, Box, V); return crNothing;
        default: break;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (Count(V) == 0) {
        if (p.Code != 1) return crNothing;
        return PickMemberOfKinds(Form, p.Raw, PickKinds(Form, Op), PickedId(V));
    }
    TBuzaiInfoRec m{};
    GetMemberInfo(Form.Building(), PickedId(V), m);
    if (Count(V) == 1) {
        if (p.Code == 0) {
            TPoint2D s = TrackedBase(m, p.Raw, p.Snapped);
            // Bolts and dowels take the snapped point, the bolts with Ctrl the model's.
            if (IsBoltOp(Op))
                s = (Op != cOpDabo_Inp && (Shift & ssCtrl)) ? SnapBySwitches(Form.Building(), p.Raw, p.Snapped)
                                                            : p.Snapped;
            // Redraws only when the point has really moved or no band is visible, which avoids
            // needless flicker.
            if (!Pt_IsNear(s, BasePt(V)) || !Shown) {
                EraseBand(Form, Box, V, Shown);
                BasePt(V) = s;
                Shown = DrawDivideBand(Form, Box, V);
                LineP1(V) = m.P1;
                LineP2(V) = m.P2;
            }
            return crNothing;
        }
        if (p.Code == 3) {
            // The band must go before Count becomes 0, because DrawDivideBand draws nothing at 0
            // and the old cross would stay on screen.
            EraseBand(Form, Box, V, Shown);
            Count(V) = 0;
            MarkAndDraw(Form, Box, PickedId(V), 0);
            return crNothing;
        }
        if (p.Code != 1) return crNothing;
        // A click may come with no cursor movement before it, and then no base point has been
        // tracked yet. When a band is visible, the point it shows is kept.
        if (!Shown) BasePt(V) = IsBoltOp(Op) ? p.Snapped : TrackedBase(m, p.Raw, p.Snapped);
        if (Op == cOpAdjstPos_Inp) return LoadAdjustment(Form, Box, V, Shown);
        if (IsBoltOp(Op)) {
            // While tracking, a bolt's base point may lie beside the member. The click moves it
            // onto the centre line, with the band erased at the old place and redrawn at the new
            // one.
            EraseBand(Form, Box, V, Shown);
            BasePt(V) = Pt_ProjectOnLine(m.P1, m.P2, BasePt(V));
            Shown = DrawDivideBand(Form, Box, V);
        }
        const double theta = std::atan2(m.P2.Y - m.P1.Y, m.P2.X - m.P1.X);
        const double h = HalfModule(Form.Building()), module = ModuleLength(Form.Building());
        Guide(V, 1) = BasePt(V);
        Guide(V, 0) = PointAt(BasePt(V), theta, h);
        Guide(V, 2) = PointAt(BasePt(V), theta + M_PI, h);
        // The cross line runs through the base point at right angles to the member. The order of
        // its two ends fixes the sign SideOf returns, so it has to agree with the places of Guide
        // 0 and 2.
        CrossA(V) = PointAt(BasePt(V), theta - M_PI / 2, module);
        CrossB(V) = PointAt(BasePt(V), theta + M_PI / 2, module);
        // Erased while Count is still 1, since at 2 the same call would also draw the arrow, which
        // is not on screen yet.
        EraseBand(Form, Box, V, Shown);
        Side(V) = SideOf(V, p.Raw);
        Count(V) = 2;
        Shown = DrawDivideBand(Form, Box, V);
        return crNothing;
    }
    // Count 2: the direction from the base point.
    switch (p.Code) {
        case 0: {
            const int s = SideOf(V, p.Raw);
            if (s != Side(V)) {
                EraseBand(Form, Box, V, Shown);
                Side(V) = s;
                Shown = DrawDivideBand(Form, Box, V);
            }
            return crNothing;
        }
        case 1: return Complete(Form, Box, Op, V, Shown);
        case 3:
            EraseBand(Form, Box, V, Shown);
            // Back to tracking the base point. The member stays marked, and the next cursor
            // movement draws the cross again because Shown is now 0.
            Count(V) = 1;
            return crNothing;
        default: return crNothing;
    }
}
