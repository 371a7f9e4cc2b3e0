/*
 * Places dummy members and grooves from picks in the plan. A cOpClmSya_Inp pick goes straight to a
 * panel for one column; the other operations collect two columns, let the cursor choose a side of
 * the line between them, and place on the next click. The progress lives in the TInpVar that
 * TStepFields wraps, so it survives from one event to the next. The preview band is removed by
 * drawing it a second time, so it must be erased before the side or the point count changes.
 * Lengths are in hundredths of a millimetre.
 */
#include "commands/columns/dummy_groove_input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/support/command_support.h"
#include "commands/support/wall_column_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/shapes/point_helpers.h"
#include "core/text/numeric_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/generation/groove_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/member_pair.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrooveThickness = 1500;  // 15 mm
constexpr double kGrooveEndExtension = 3000;

// The sign of the cross product of A-B and A-P: 1 to the left of the run, -1 to the right. With A
// (0,0), B (10,0) and P (5,3) it is 10 * 3 = 30, so 1. A point exactly on the line counts as 1, so
// the result is never 0.
int SideOf(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double c = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    return c < 0 ? -1 : 1;
}

// Returns the new value for Shown: 0 when there is no complete pair and nothing was drawn, 255
// when the band is on the screen.
uint8_t DrawBand(TEditorServices& Form, TQPaintBox* Box, TStepFields& S) {
    if (S.PointCount != 2) return 0;
    auto g = CommandGuide(Form, Box);
    const TSegment2D face = S.SideLine(S.Side);
    g->Line(face.P1, face.P2);
    g->Line(S.GuidePoint(1), S.GuidePoint(S.Side > 0 ? 0 : 2));
    return 255;
}

// Relies on S still holding the values the band was drawn with. With PointCount already lowered
// DrawBand would draw nothing, and the old lines would stay on the screen.
void Erase(TEditorServices& Form, TQPaintBox* Box, TStepFields& S, uint8_t& Shown) {
    if (Shown) DrawBand(Form, Box, S);
    Shown = 0;
}

TSegment2D Shifted(const TPoint2D& A, const TPoint2D& B, double Angle, double D) {
    return {Pt_Polar(A, Angle, D), Pt_Polar(B, Angle, D)};
}

// Each set bit 1 to 8 of Positions gives one groove, so a value of 6 places positions 1 and 2. A
// cancelled panel or no chosen position returns crNothing with the model untouched.
uint8_t ColumnGrooves(TEditorServices& Form, uint8_t Kind, uint8_t Floor, Integer Column) {
    TColumnGrooveValues v;
    if (!CommandPanel(Form).ReadClmSyaInp(PanelCallAtCursor(Form, "柱シャクリの入力", false), v)) return crNothing;
    TBuzaiInfoRec c{};
    GetMemberInfo(Form.Building(), Column, c);
    BuildingModel& m = Form.Building();
    const double level = m.LevelHeight(Floor), next = m.LevelHeight(static_cast<Byte>(std::min(6, Floor + 1)));
    const double foot = c.ZTopS, head = c.ZTopE;
    // Heights are relative to the floor level. With the level at 50000, a column starting on this
    // floor with its foot at 48000 gives -2000, while one coming up from a lower floor with its
    // foot at 1000 is cut at the level and gives 0.
    const double bottom = (c.FloorS == Floor ? foot : std::max(level, foot)) - level;
    const double top = std::min(next, head) - level;
    bool any = false;
    for (int h = 1; h <= 8; ++h) {
        if ((v.Positions & (1u << h)) == 0) continue;
        const TSegment2D a = ColumnGrooveAxis(c.P1, c.W, c.H, h, kGrooveThickness);
        PlaceGroove(m, a.P1, a.P2, Floor, Kind, kGrooveThickness, bottom, top, 0, kGrooveEndExtension, true);
        any = true;
    }
    if (!any) return crNothing;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Runs on the click after both columns and the side are known. The panel is read before the band
// is erased, so cancelling leaves the band and the step as they were and the user can click again.
uint8_t Place(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Kind, uint8_t Floor, TStepFields& S,
              uint8_t& Shown) {
    const TPoint2D p1 = S.Pt1, p2 = S.Pt2;
    const double alpha = Pt_Angle(p1.X, p1.Y, p2.X, p2.Y);
    const int s = S.Side;
    // The pages open on the level of the plan being drawn.
    const int32_t layer = std::max(1, CurrentPageLevel(Form, Floor).Record);
    if (Op == cOpDamy_Inp) {
        TDummyValues v;
        v.Layer = layer;
        if (!CommandPanel(Form).ReadDamyInp(PanelCallAtCursor(Form, "ダミー材の入力"), v)) return crNothing;
        Erase(Form, Box, S, Shown);
        // A member of no width or height is seen by nobody and stands for
        // nothing: say which values to give; the next try takes new clicks.
        if (!(v.Width > 0) || !(v.Height > 0)) {
            MessageDlg("ダミー材を配置できません。\n幅（W " + Inner100ToStr(v.Width) + "）と高さ（H " +
                           Inner100ToStr(v.Height) + "）を0より大きくしてください。",
                       mtInformation, {mbOK});
            return crStepReset;
        }
        // A positive Move goes towards the chosen side, a negative one to the other side. It is
        // rounded to whole hundredths of a millimetre first.
        const TSegment2D a = Shifted(p1, p2, alpha + s * kPi / 2, std::round(v.Move));
        PlaceDummyMember(Form.Building(), a.P1, a.P2, v.NameCode, v.Level, v.Z, v.Width, v.Height, v.TopGroove,
                         v.BottomGroove, v.SideGroove, v.StartExtension, v.StartExtension);
    } else {
        TGrooveValues v;
        v.Layer = layer;
        v.FillMode = Op == cOpKabSya_Inp ? 0 : 1;
        const char* caption = Op == cOpKabSya_Inp ? "壁シャクリの入力" : "ラスシャクリの入力";
        if (!CommandPanel(Form).ReadSyakuInp(PanelCallAtCursor(Form, caption), v)) return crNothing;
        Erase(Form, Box, S, Shown);
        TSegment2D a;
        if (Op == cOpKabSya_Inp) {
            // The wall groove is measured from the line through the first column's centre, the
            // other kind from the face line on the chosen side.
            a = Shifted(p1, p2, alpha + s * kPi / 2, v.Shift);
        } else {
            const TSegment2D face = S.SideLine(s);
            // Half the thickness puts the groove beside the face line instead of astride it: a
            // thickness of 1500 moves the axis by 750.
            a = Shifted(face.P1, face.P2, alpha - s * kPi / 2, v.Thickness / 2);
        }
        PlaceGroove(Form.Building(), a.P1, a.P2, v.Level, Kind, v.Thickness, v.Bottom, v.Top, v.StartExtension,
                    v.EndExtension, true);
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

TSegment2D ColumnGrooveAxis(const TPoint2D& Centre, double Width, double Depth, int H, double Thickness) {
    std::array<TPoint2D, 5> ring{};
    PointMemberOutline(Centre, ring, Width, Depth, 0);
    // Every corner serves two positions, one along each side that meets there. H = 3 gives corner
    // 1 towards corner 2; H = 8 gives f = 4, which wraps to corner 0, towards corner 3.
    const int f = H / 2, e = (H % 2 == 1) ? 1 : -1;
    const TPoint2D a = ring[static_cast<size_t>(f % 4)], b = ring[static_cast<size_t>((f + e + 4) % 4)];
    const double dir = Pt_Angle(a.X, a.Y, b.X, b.Y);
    const TPoint2D end = Pt_Polar(a, dir, 100);
    // Half the thickness to the left of the run for E = +1, to the right for -1.
    const double off = dir + e * kPi / 2;
    return {Pt_Polar(a, off, Thickness / 2), Pt_Polar(end, off, Thickness / 2)};
}

// PointCount is the step: 0 waits for the first column, 1 for the second, 2 for the side and the
// placing click. Code 1 picks and code 3 goes back one step.
uint8_t Cmd_DummyGrooveInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, uint8_t Kind,
                             TOpeType Op, uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    TStepFields S(V);
    if (Event == ceRestart) {
        Shown = DrawBand(Form, Box, S);
        return crNothing;
    }
    const TCommandPoint cp = CommandPointOf(Form, Box, Event);
    if (cp.Code == 128) return crNothing;
    if (Event == ceMove && S.PointCount == 2) {
        const TPoint2D a = S.Pt1, b = S.Pt2;
        const int side = SideOf(a, b, cp.Raw);
        // Redraws just when the cursor crosses the line. The erase has to come before the new side
        // is stored, because it repeats the old drawing.
        if (side != S.Side) {
            Erase(Form, Box, S, Shown);
            S.Side = side;
            Shown = DrawBand(Form, Box, S);
        }
        return crNothing;
    }
    if (Event != ceRelease) return crNothing;
    if (cp.Code == 3) {
        if (S.PointCount == 2) Erase(Form, Box, S, Shown);
        // Going back from 2 to 1 keeps Pick1, so another second column can be chosen at once.
        if (S.PointCount > 0) --S.PointCount;
        return crNothing;
    }
    if (cp.Code != 1) return crNothing;
    if (S.PointCount == 2) return Place(Form, Box, Op, Kind, Floor, S, Shown);
    const Integer column = FindNearest_Columns(Form.Building(), cp.Raw, Floor, 0, Form.PickDistance(), 1);
    // The same column twice gives no line between two columns, so the click is ignored and the
    // step stays.
    if (column < 1 || (S.PointCount == 1 && column == S.Pick1)) return crNothing;
    if (S.PointCount == 0) {
        if (Op == cOpClmSya_Inp) return ColumnGrooves(Form, Kind, Floor, column);
        S.Pick1 = column;
        S.PointCount = 1;
        return crNothing;
    }
    std::array<TSegment2D, 3> lines{};
    // Nothing is stored until the pair has an outline; on failure the first column stays picked.
    if (!MemberPairPolygon(Form.Building(), S.Pick1, column, lines, 0)) return crNothing;
    S.Pick2 = column;
    for (int k = -1; k <= 1; ++k) S.SetSideLine(k, lines[static_cast<size_t>(k + 1)]);
    // The line between the columns through the first column's centre.
    TBuzaiInfoRec c{};
    GetMemberInfo(Form.Building(), S.Pick1, c);
    const TSegment2D mid = lines[1];
    const double dir = Pt_Angle(mid.P1.X, mid.P1.Y, mid.P2.X, mid.P2.Y);
    const TPoint2D centre = c.P1;
    // Signed distance of the column centre to the left of the middle line. With the line along X
    // and the centre 250 above it, across is 250 and both ends move up by 250.
    const double across = (centre.Y - mid.P1.Y) * std::cos(dir) - (centre.X - mid.P1.X) * std::sin(dir);
    const double d = std::round(across);
    S.Pt1 = Pt_Polar(mid.P1, dir + kPi / 2, d);
    S.Pt2 = Pt_Polar(mid.P2, dir + kPi / 2, d);
    const TPoint2D a = S.Pt1, b = S.Pt2;
    S.Side = SideOf(a, b, cp.Raw);
    const TPoint2D m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const double h = std::trunc(Form.GridModule() / 2);
    // Guide point 1 is the middle, 2 lies to the left of the run and 0 to the right; DrawBand
    // chooses between 0 and 2 by the side.
    S.SetGuidePoint(1, m);
    S.SetGuidePoint(2, Pt_Polar(m, dir + kPi / 2, h));
    S.SetGuidePoint(0, Pt_Polar(m, dir - kPi / 2, h));
    // Must be set before DrawBand, which draws nothing for any other count.
    S.PointCount = 2;
    Shown = DrawBand(Form, Box, S);
    return crNothing;
}

void InstallDummyGrooveCommands(TCommandHandlerTable& Table) {
    // The table's handler signature has no element kind, so the lambda takes it from the form at
    // each call.
    Table.Install("Cmd_DummyGrooveInput", [](TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                             TOpeType Op, uint8_t Floor, TInpVar& V, uint8_t& Shown) {
        return Cmd_DummyGrooveInput(Form, Box, Event, Shift, Form.OpElementKind(), Op, Floor, V, Shown);
    });
}
