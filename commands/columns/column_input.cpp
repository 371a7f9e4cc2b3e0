// Columns, foundation posts and temporary grid lines placed at one point:
// the cursor takes the nearer of the editor's snap and the nearest grid
// crossing, and each click hands the page's values to the generators.

#include "commands/columns/column_input.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "commands/support/wall_column_support.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/panels/panel_readers.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "core/text/numeric_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/generation/foundation_placement.h"
#include "model/generation/wall_framing.h"
#include "model/outlines/grid_crossings.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/object_snap.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "model/access/member_type_codes.h"
#include "model/access/master_code_check.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kPi = 3.14159265358979323846;
const char* const kFloorRefused = "この階には入力できません";

// Handles one event of the placement commands. An object is built for each call, so whatever has
// to last from one event to the next, such as the input point and the picked wall, goes through S
// into the shared input state.
class TColumnInput {
public:
    TColumnInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V)
        : F(Form), B(Box), Op(Op), Floor(Floor), S(V) {}

    uint8_t Mouse(uint8_t Event, TShiftState Shift) {
        TPoint2D mouse;
        const int32_t code = F.PaintBoxBandRect(B, Event, 0, mouse);
        // Clicks update the point as well as moves, so a click takes effect at its own position
        // even when no move came before it.
        if (code == 0 || code == 1 || code == 9) {
            TPoint2D p = ColumnCursorPoint(F, mouse, Floor);
            // A single stud may take a point of the drawn model instead.
            if (Op == cOpMaba_InpG && (Shift & ssCtrl)) {
                // q starts as the cursor point, so that point is kept if the model snap writes
                // nothing.
                TPoint2D q = p;
                SnapToModel(F.Building(), ModelEditorServices().IsZoomUnchanged(),
                            ModelEditorServices().GetSnapFlags(), mouse, q, p);
                p = q;
            }
            if (S.InputPoint.MoveTo(p)) S.BandShown = 255;
        }
        if (code != 1 && code != 9) return crNothing;
        // The stored point is used, not the raw mouse position, so the object lands where the
        // cursor mark stands.
        const TPoint2D at = S.InputPoint.Point;
        switch (Op) {
            case cOpColm_Inp:
            case cOpColm_Inp2:
                return Column(at);
            case cOpPost_Inp:
                return Post(at);
            case cOpTmpl_Grid:
                return TempGrid(at);
            case cOpMaba_InpG:
                return PickStudWall(at);
            default:
                return crNothing;
        }
    }

    uint8_t Other(uint8_t Event) {
        TPF301Reader* panel = PlanPanelOf(F);
        switch (Event) {
            case ceFloorChanged:
            case ceStart:
                // Only cOpColm_Inp2 keeps its page open between clicks. A floor change shows it
                // again, because the layer on it depends on the storey.
                if (Op == cOpColm_Inp2 && panel) {
                    TPanelCall c = CommandPanelCall(F, "柱の入力");
                    c.Mode = cPanelModeShow;
                    c.Silent = false;
                    c.Anchor = 2;  // its top-left at the given point
                    TColumnInputValues v = ColumnPage();
                    panel->ReadClmInp(c, v);
                }
                return crNothing;
            case ceEnd:
                if (Op == cOpColm_Inp2 && panel) panel->HidePanel();
                return crNothing;
            // The menu's choice takes the same path as a single hit: the wall goes to Pick1 and
            // ceIndexPicked does the rest.
            case ceCandidatePicked:
                S.Pick1 = S.PickTag;
                F.PostCommandEvent(ceIndexPicked);
                return crNothing;
            case ceIndexPicked:
                return Op == cOpMaba_InpG ? SingleStud() : uint8_t{crNothing};
            case ceRestart:
                // Flagging the mark as shown keeps the state in step with the plan after it has
                // been drawn again.
                S.InputPoint.DrawCursorMark();
                S.BandShown = 255;
                return crNothing;
            default:
                return crNothing;
        }
    }

private:
    TColumnInputValues ColumnPage() const {
        TColumnInputValues v;
        v.Layer = CurrentPageLevel(F, Floor).Record;
        return v;
    }

    uint8_t Column(const TPoint2D& I) {
        // Columns stop at the building's top storey: with two storeys, storey 3 is refused with a
        // message.
        if (Floor > F.Building().StoreyCount()) {
            ShowMessage(kFloorRefused);
            return crNothing;
        }
        TPF301Reader* panel = PlanPanelOf(F);
        if (!panel) return crNothing;
        TPanelCall c = CommandPanelCall(F, "柱の入力");
        // The page opened at the start is read back as it stands; cOpColm_Inp has no open page and
        // asks at each click.
        if (Op == cOpColm_Inp2) {
            c.Mode = cPanelModeReadBack;
            c.Silent = false;
        }
        TColumnInputValues v = ColumnPage();
        if (!panel->ReadClmInp(c, v)) return crNothing;
        // Checked before anything is placed, so unusable sizes leave the model unchanged.
        if (SectionSizesRefused(v.Member.WidthCode, v.Member.HeightCode, "柱", "柱の入力")) return crNothing;
        // The page's offset moves the column, while the clicked point is still needed to work out
        // its reference point.
        const TPoint2D p{I.X + v.MoveX, I.Y + v.MoveY};
        const TPoint2D ref = ColumnReference(v, I, p);
        if (PlaceColumnFromPanel(F.Building(), v, CurrentPageLevel(F, Floor).Level, p, ref) == 0) return crNothing;
        // Hidden only after a successful placement; a cancelled page or a refusal leaves the
        // cursor mark in place.
        S.InputPoint.Hide();
        if (Op == cOpColm_Inp) F.SetContinuousEnabled(true);
        return crModelChanged;
    }

    uint8_t Post(const TPoint2D& I) {
        TPF301Reader* panel = PlanPanelOf(F);
        if (!panel) return crNothing;
        TPostInputValues v;
        v.Reset = true;
        if (!panel->ReadPstInp(CommandPanelCall(F, "基礎束の入力"), v)) return crNothing;
        // The post is placed with both points, the one clicked and the one moved by the page's
        // offset.
        const TPoint2D p{I.X + v.MoveX, I.Y + v.MoveY};
        if (!PlaceFoundationPost(F.Building(), I, p, v.Kind, v.Member.Material, v.Member.WidthCode,
                                 v.Member.HeightCode, v.Member.Width, v.Member.Height))
            return crNothing;
        F.SetContinuousEnabled(true);
        return crModelChanged;
    }

    uint8_t TempGrid(const TPoint2D& I) {
        TPF301Reader* panel = PlanPanelOf(F);
        if (!panel) return crNothing;
        const int storeys = F.Building().StoreyCount();
        TTempAngleValues v;
        // Entry n - 1 stands for storey n, with one entry more than the building has storeys. In a
        // two-storey building on floor 2 there are three entries and the second is ticked
        // beforehand.
        v.Storeys.assign(static_cast<size_t>(storeys + 1), false);
        if (Floor >= 1 && Floor <= storeys + 1) v.Storeys[Floor - 1u] = true;
        if (!panel->ReadTmpGtoG(CommandPanelCall(F, "仮芯の入力"), v)) return crNothing;
        TPoint2D p1 = I;
        TPoint2D p2{I.X + v.Length * std::cos(v.Angle), I.Y + v.Length * std::sin(v.Angle)};
        // Radians become tenths of a degree, rounded to six decimals so that the conversion leaves
        // no noise: half of pi gives 900.
        const double a10 = std::nearbyint(v.Angle * 1800.0 / kPi * 1e6) / 1e6;
        Byte kind = 2;
        double coord = 0;
        // A line parallel to an axis is stored by its one fixed coordinate, Y for kind 1 and X for
        // kind 0. A slanting line keeps kind 2 with coordinate 0 and is described by its end
        // points.
        if (EqualEps(a10, 0, kEps) || EqualEps(a10, 1800, kEps) || EqualEps(a10, 3600, kEps)) {
            kind = 1;
            coord = p1.Y;
        } else if (EqualEps(a10, 900, kEps) || EqualEps(a10, 2700, kEps)) {
            kind = 0;
            coord = p1.X;
        }
        // Exchanging the ends makes a line drawn downwards at 2700 run the same way as one drawn
        // upwards at 900.
        if (GreaterEqEps(a10, 1800, kEps)) std::swap(p1, p2);
        // A mask with only the current pattern's bit set: pattern 3 gives 8. Masking with 31 keeps
        // the shift within a 32-bit value.
        const Cardinal patterns = 1u << (F.GetCurrentPattern() & 31u);
        bool added = false;
        // One line is added for each ticked storey, and a single success is enough to report a
        // changed model.
        for (size_t s = 1; s <= v.Storeys.size(); ++s)
            if (v.Storeys[s - 1] &&
                AddAxisLine(F.Building(), "", static_cast<Byte>(s), kind, patterns, coord, p2, p1) > 0)
                added = true;
        if (!added) return crNothing;
        F.SetContinuousEnabled(true);
        return crModelChanged;
    }

    // A single wall goes on at once, several are offered in a menu, and none brings a message.
    uint8_t PickStudWall(const TPoint2D& I) {
        TStringList list;
        const Integer wi = FindNearest_Walls(F.Building(), I, Floor, {}, F.PickDistance(), &list, {}, {}, 1);
        // Stored even when it names no wall; in the ambiguous case the menu's answer replaces it
        // later.
        S.Pick1 = wi;
        if (wi >= 1) {
            F.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        if (list.Count() == 0) {
            MessageDlg("壁がありません", mtError, {mbOK});
            return crNothing;
        }
        std::vector<TCandidate> entries;
        for (int i = 0; i < list.Count(); ++i)
            entries.push_back({list.Strings(i), static_cast<int32_t>(list.Objects(i))});
        F.ShowCandidateMenu(entries, true);
        return crNothing;
    }

    // One stud on the picked wall at the input point moved by the page's offset.
    uint8_t SingleStud() {
        BuildingModel& m = F.Building();
        const Integer wi = S.Pick1;
        // The index comes from a posted event, so it is checked again before the row is read.
        if (wi < 1 || wi > m.Walls.Count()) return crNothing;
        TWallRec wall = m.Walls[wi];
        // The wall carries this flag while the page is open, and it is taken off below before the
        // answer is looked at, so cancelling does not leave it set. The cancelled paths ask for a
        // redraw because the wall's look has changed.
        m.Walls[wi].Flags = wall.Flags | 2u;
        // A stud in a gable wall is a different kind of member, and the page offers the top notch
        // only for the ordinary one.
        const Byte kind = wall.WallType == kWallGable ? kFrameKirizumaMabashira : kFrameMabashira;
        // Decides the axis of the page's offset: X for a wall whose ends share the same Y,
        // otherwise Y.
        const bool horizontal = EqualEps(wall.P1.Y, wall.P2.Y, kEps);
        TStudDetailValues v;
        v.YMove = !horizontal;
        v.FootStorey = v.HeadStorey = Floor;
        // The page starts with the sizes from the plan environment, where -1 stands for no choice.
        v.Material = PlanEnvironmentInteger("間柱_材種", -1);
        v.WidthCode = PlanEnvironmentInteger("間柱_横幅", -1);
        v.HeightCode = PlanEnvironmentInteger("間柱_高幅", -1);
        v.ShowTopNotch = kind == kFrameMabashira;
        TPF301Reader* panel = PlanPanelOf(F);
        const bool ok = panel && panel->ReadWakuDtl(CommandPanelCall(F, "間柱単独入力"), v);
        m.Walls[wi].Flags = m.Walls[wi].Flags & ~2u;
        if (!ok) return crRedraw;
        // A size row whose name is no size would stand a stud of 0 mm.
        if (const std::string p = SectionSizeProblem(v.WidthCode, v.HeightCode, "間柱", "間柱単独入力を実行できません");
            !p.empty()) {
            MessageDlg(p, mtError, {mbOK});
            return crRedraw;
        }
        const TPoint2D at = S.InputPoint.Point;
        const TPoint2D p = horizontal ? TPoint2D{at.X + v.Move, at.Y} : TPoint2D{at.X, at.Y + v.Move};
        S.InputPoint.Hide();
        // The page answers with row codes, while the placement needs the lengths as well, so both
        // are passed on.
        const double w = MasterSize(1, v.WidthCode), d = MasterSize(2, v.HeightCode);
        // The joint settings' head and foot notch depths: a stud is notched where one is set.
        TMemIniFile joint(gIniSFile);
        // A depth by its value: "0.0" sets none (the command's start checked the file).
        auto set = [&](const char* Key) -> Byte {
            return StrToInner100(joint.ReadString("ｸﾘｱﾗﾝｽ", Key, "0")) != 0 ? 255 : 0;
        };
        // The run starts and ends at the same point, which makes it a single stud.
        PlaceStudRun(m, wi, kind, p, p, 0, v.Material, v.WidthCode, v.HeightCode, w, d, v.TopNotch ? 255 : 0,
                     v.BottomNotch ? 255 : 0, set("間柱ｸﾘｱ9"), set("間柱ｸﾘｱ2"), true);
        F.SetContinuousEnabled(true);
        return crModelChanged;
    }

    // A negative code means that no row is chosen; it gives 0 without looking into the master.
    static double MasterSize(int Sheet, int32_t Code) {
        return Code < 0 ? 0 : SizeRowInner100(Sheet, Code);
    }

    TEditorServices& F;
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    TStepFields S;
};

}  // namespace

// Without a grid crossing within pick distance the editor's snap is used. Otherwise the point
// nearer to the mouse wins: a snap 300 away loses to a crossing 200 away, and at equal distance
// the crossing is taken.
TPoint2D ColumnCursorPoint(TEditorServices& Form, const TPoint2D& Mouse, uint8_t Floor) {
    const TPoint2D s = Form.SnapPoint(-1, Mouse);
    TPoint2D g = Mouse;
    if (!NearestGridIntersection(Form.Building(), Mouse, g, {}, Form.PickDistance(), Floor, true)) return s;
    const double ds = std::hypot(s.X - Mouse.X, s.Y - Mouse.Y), dg = std::hypot(g.X - Mouse.X, g.Y - Mouse.Y);
    return LessEps(ds, dg, kEps) ? s : g;
}

// Turns Target back by Angle, in tenths of a degree, and names its direction from Base: 1 along
// +X, then counterclockwise to 8, and 0 when the points coincide. With Angle 900, a target
// straight above Base gives 1.
uint8_t PointOctantCode(const TPoint2D& Base, const TPoint2D& Target, double Angle) {
    const double r = -Angle * kPi / 1800.0;
    const double dx = Target.X - Base.X, dy = Target.Y - Base.Y;
    const double x = Base.X + dx * std::cos(r) - dy * std::sin(r);
    const double y = Base.Y + dx * std::sin(r) + dy * std::cos(r);
    // The tens digit tells left, level or right (0, 1, 2) and the units digit below, level or
    // above. Right and level is 21, and coinciding points give 11, which falls to the default.
    int sum = EqualEps(x, Base.X, kEps) ? 10 : (x >= Base.X ? 20 : 0);
    sum += EqualEps(y, Base.Y, kEps) ? 1 : (y >= Base.Y ? 2 : 0);
    switch (sum) {
        case 21: return 1;
        case 22: return 2;
        case 12: return 3;
        case 2: return 4;
        case 1: return 5;
        case 0: return 6;
        case 10: return 7;
        case 20: return 8;
        default: return 0;
    }
}

// Returns 0 to 7 for sectors 45 degrees wide, each centred on its direction and counted
// counterclockwise from Angle. Unlike PointOctantCode it always names a direction: coinciding
// points count as the direction +X.
uint8_t MoveSectorCode(const TPoint2D& Base, const TPoint2D& Current, double Angle) {
    double a = std::atan2(Current.Y - Base.Y, Current.X - Base.X) * 1800.0 / kPi;
    if (a < 0) a += 3600;
    double d = a - Angle;
    if (LessEps(d, 0, kEps)) d += 3600;
    // Adding half a sector, 225, puts the borders midway between the directions. With Angle 0,
    // direction 1000 gives 1225 / 450 = 2.7 and so sector 2, while 3500 gives 8.3, which wraps to
    // sector 0.
    const long k = static_cast<long>(DivTol(d + 450 - 225, 450, 1e-11));
    return static_cast<uint8_t>(((k % 8) + 8) % 8);
}

// D is applied to each axis, so a diagonal move is longer than D: code 1 with D = 1000 gives
// (1000, 1000). Turned by an Angle of 900, this becomes (-1000, 1000).
TPoint2D SectorMoveVector(uint8_t Code, double D, double Angle) {
    static const int sx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    static const int sy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    TPoint2D v{sx[Code % 8] * D, sy[Code % 8] * D};
    if (Angle != 0) {
        const double r = Angle * kPi / 1800.0;
        v = {v.X * std::cos(r) - v.Y * std::sin(r), v.X * std::sin(r) + v.Y * std::cos(r)};
    }
    return v;
}

namespace {

void DrawMoveArrow(TEditorServices& Form, TQPaintBox* Box, uint8_t Code, double Angle, const TPoint2D& Base) {
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) return;
    // The arrow is a quarter of the grid module long in all eight directions, so its length does
    // not show the distance that will be moved.
    const double len = std::trunc(Form.GridModule() / 4);
    const double a = (Angle + Code * 450) * kPi / 1800;
    const TPoint2D to{Base.X + len * std::cos(a), Base.Y + len * std::sin(a)};
    DrawWorldLine(*c, *Box, Base.X, Base.Y, to.X, to.Y);
    DrawArrowHead(*c, *Box, Base, to, false);
}

}  // namespace

// Works in three ways: plain tracking turns the arrow and returns 0, Finish takes it away and
// returns 1, and Ask opens the page and returns 2 with Vector and Result filled in. Finish wins if
// both are set. A Code of 255 means that no direction has been chosen yet.
uint8_t TrackMoveDirection(TEditorServices& Form, TQPaintBox* Box, uint8_t Mode, uint8_t& PageFlag,
                           TPoint2D& Vector, TPoint2D& Result, uint8_t& BandShown, uint8_t& Code, double Angle,
                           const TPoint2D& Current, const TPoint2D& Base, bool Finish, bool Ask) {
    (void)Mode;
    if (!Finish && !Ask) {
        const uint8_t k = MoveSectorCode(Base, Current, Angle);
        // The arrow is touched only when the sector changes. The old one is drawn over before Code
        // is replaced, because its place depends on the old value.
        if (k != Code) {
            if (BandShown == 255 && Code != 255) DrawMoveArrow(Form, Box, Code, Angle, Base);
            Code = k;
            DrawMoveArrow(Form, Box, Code, Angle, Base);
            BandShown = 255;
        }
        return 0;
    }
    if (Finish) {
        if (BandShown == 255 && Code != 255) DrawMoveArrow(Form, Box, Code, Angle, Base);
        BandShown = 0;
        return 1;
    }
    TPF301Reader* panel = PlanPanelOf(Form);
    // Without a direction there is nothing to move along, so the page is not opened.
    if (Code == 255 || !panel) return 0;
    TStudDetailValues v;
    TPanelCall call = CommandPanelCall(Form, ElementKindName(Form.OpElementKind()) + "の移動");
    call.Silent = false;
    // Cancelling returns before any output is written, and the arrow stays on screen for further
    // tracking.
    if (!panel->ReadWakuDtl(call, v)) return 0;
    PageFlag = v.Module ? 1 : 0;
    if (BandShown == 255) DrawMoveArrow(Form, Box, Code, Angle, Base);
    BandShown = 0;
    // The frame's axes: a diagonal sector moves the distance along both.
    Vector = SectorMoveVector(Code, v.Move, Angle);
    Result = {Base.X + Vector.X, Base.Y + Vector.Y};
    return 2;
}

// Splits the events between the two handlers: those from cePress to ceRelease place things, and
// the rest manage the page, the picks and the cursor mark.
uint8_t Cmd_ColumnInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown, bool Continuous) {
    (void)BandShown;
    (void)Continuous;
    TColumnInput input(Form, Box, Op, Floor, InpVar);
    if (Event >= cePress && Event <= ceRelease) return input.Mouse(Event, Shift);
    return input.Other(Event);
}
