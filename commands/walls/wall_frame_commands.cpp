/*
 * Runs two event-driven editing commands for walls: one cycles a wall's brace pattern, the other
 * offsets studs, places, changes and deletes underlay members and sets calculation values on
 * several walls. A handler is entered once per event, so progress lives in the shared TInpVar
 * fields. A mouse pick leads to ceIndexPicked, and ceConfirm then edits the model and answers
 * crModelChanged. Stud offset and underlay input add a positioning stage (step 1) with a guide
 * mark; the other operations stay at step 0. Marked flags on model records carry the selection
 * between events, so the paths that finish or cancel must clear them.
 */
#include "commands/support/wall_calc_fields.h"
#include "commands/walls/wall_frame_commands.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/support/command_support.h"
#include "commands/support/wall_column_support.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/generation/opening_framing.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"

#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "model/generation/wall_framing.h"
#include "model/picking/candidate_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"

namespace {

// Patterns 1..7 in cycle order.
constexpr std::array<Cardinal, 7> kPatterns{0x800 | 0x4000, 0x2000 | 0x1000, 0x800, 0x1000, 0x2000, 0x4000, 0};

}  // namespace

// Tests the two-bit patterns before the single bits, because a pair also satisfies the single
// tests: 0x4800 must answer 1, not 3. A mixture outside the table falls to its first matching
// single bit, so 0x800 with 0x1000 answers 3. No brace bit gives 7.
int BracePattern(Cardinal Flags) {
    auto has = [&](Cardinal Bits) { return (Flags & Bits) == Bits; };
    if (has(0x800 | 0x4000)) return 1;
    if (has(0x2000 | 0x1000)) return 2;
    if (has(0x800)) return 3;
    if (has(0x1000)) return 4;
    if (has(0x2000)) return 5;
    if (has(0x4000)) return 6;
    return 7;
}

// Pattern n sits at index n - 1, so using n itself as the index yields the following pattern.
// Flags 0x800 are pattern 3 and give kPatterns[3], which is 0x1000; pattern 7 wraps to index 0 and
// gives 0x4800. The order of kPatterns and the numbering in BracePattern must therefore change
// together.
Cardinal NextBraceBits(Cardinal Flags) { return kPatterns[static_cast<size_t>(BracePattern(Flags) % 7)]; }

// A click stores the wall in Pick1 and posts ceIndexPicked, which checks the index and posts
// ceConfirm, where the swap is made. No dialog or second click comes between. For another
// operation the handler just clears the title and prompt.
uint8_t Cmd_BraceSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t Floor,
                      TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Op != cOpSuji_Chg) {
        if (Event == ceTitleRequest) StepTitleText(InpVar).clear();
        if (Event == cePromptRequest) StepPromptText(InpVar).clear();
        return crNothing;
    }
    BuildingModel& m = Form.Building();
    switch (Event) {
        case ceTitleRequest: StepTitleText(InpVar) = "筋交い[入替]"; return crNothing;
        case cePromptRequest: StepPromptText(InpVar) = "変更する壁を指示"; return crNothing;
        case ceIndexPicked:
            if (s.PointCount == 0 && s.Pick1 >= 1 && s.Pick1 <= m.Walls.Count()) Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case ceConfirm: {
            // The index is checked again because the confirm event can arrive without a pick
            // before it.
            if (s.PointCount != 0 || s.Pick1 < 1 || s.Pick1 > m.Walls.Count()) return crNothing;
            TWallRec w = m.Walls[s.Pick1];
            // The old brace bits are cleared before the next pattern is merged in, otherwise
            // patterns would pile up. The wall's remaining flags pass through unchanged.
            w.Flags = (w.Flags & ~cBraceBits) | NextBraceBits(w.Flags);
            m.Walls[s.Pick1] = w;
            // Framing is rebuilt from the new flags first, so that the opening check after it sees
            // the new braces rather than the old ones.
            RegenerateWallFramingKind7(m, s.Pick1, w.Flags, w.MatCode1, w.MatCode2, w.MatCode3);
            // No brace stands through an opening of the wall.
            SayBracesCutByOpenings(RemoveBracesCutByOpenings(m, s.Pick1));
            return crModelChanged;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1 || s.PointCount != 0) return crNothing;
    TKindSet32 kinds;
    kinds.set(0);
    kinds.set(1);
    // Two walls equally near answer 0 with both listed: nothing is picked.
    TStringList tied;
    const Integer w = FindNearest_Walls(m, p, Floor, kinds, Form.PickDistance(), &tied, {}, {}, 0);
    if (w <= 0) return crNothing;
    s.Pick1 = w;
    Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}

// ---------------------------------------------------------------- wall underlays

namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr Cardinal kMarked = 2;
// The four flag bits that ConfirmOffset carries from the old stud to the new one, handed to
// AddHagara as separate booleans.
constexpr Cardinal kStudOptionBits = 0x800 | 0x1000 | 0x2000 | 0x4000;
constexpr Byte kKindStud = 0, kKindStudReceiverBelow = 4, kKindUnderlay = 12, kKindUnderlay14 = 14;
// Bases that pack a corner's owner into one integer: wall row 5 becomes 19000005 and framing row
// 12 becomes 12000012. ConfirmUnderlay accepts a span of 1000000 above the member base, so row
// numbers must stay below that.
constexpr Integer kWallCornerBase = 19000000, kMemberCornerBase = 12000000;

// Where the commands keep their state between events.
struct TUnderlayStep {
    // Each helper builds its own wrapper around the same TInpVar, and they rely on seeing one
    // another's changes through it.
    explicit TUnderlayStep(TInpVar& V) : S(V) {}
    TStepFields S;
    uint8_t& Step() { return S.PointCount; }
    // Holds a plain row number at step 0 and during a stud offset. During underlay input at step 1
    // it holds a corner code built on the bases above, so it must not be used as a row there.
    int32_t& Target() { return S.Pick1; }
    // Keeps the wall's row during underlay input, since Target is overwritten with the corner
    // code.
    int32_t& PickedWall() { return S.Pick2; }
    int32_t& Corner() { return S.Pick3; }
    int32_t& Side() { return S.Side; }
    TPoint2D& Snap() { return S.Pt1; }
};

// The angle is in radians, while framing records store tenths of a degree; callers convert first,
// as in 900 / 10 * pi / 180 = pi / 2.
TPoint2D Polar(const TPoint2D& P, double Angle, double Length) {
    return {P.X + std::cos(Angle) * Length, P.Y + std::sin(Angle) * Length};
}

// Rows count from 1, and an index outside the table is ignored, so callers may pass a stale or
// zero target. The record is copied, changed and stored back whole.
void MarkFraming(BuildingModel& Building, Integer I, bool On) {
    auto& t = Building.Hagara;
    if (I < 1 || I > t.Count()) return;
    THagaraRec r = t[I];
    r.Flags = On ? (r.Flags | kMarked) : (r.Flags & ~kMarked);
    t[I] = r;
}

void MarkWall(BuildingModel& Building, Integer I, bool On) {
    auto& t = Building.Walls;
    if (I < 1 || I > t.Count()) return;
    TWallRec r = t[I];
    r.Flags = On ? (r.Flags | kMarked) : (r.Flags & ~kMarked);
    t[I] = r;
}

// The outline helper fills five points and the first four are the corners. Their order matters:
// corner numbers 0 to 3 decide the shift directions in ConfirmUnderlay and RecenterUnderlay.
std::array<TPoint2D, 4> FootprintCorners(const THagaraRec& R) {
    std::array<TPoint2D, 5> o{};
    PointMemberOutline(R.P1, o, R.Width, R.Depth, R.Angle);
    return {o[0], o[1], o[2], o[3]};
}

std::array<TPoint2D, 4> WallCorners(const TWallRec& W) {
    std::array<TPoint2D, 5> o{};
    MemberOutline(W.P1, W.P2, W.Thickness, o, 0, 0);
    return {o[0], o[1], o[2], o[3]};
}

// Framing records name their wall by ID, not by row, so a search is needed before the wall table
// can be read. Answers 0 when no wall has the ID, which is never a valid row.
Integer WallIndexOfId(const BuildingModel& Building, Integer ID) {
    const auto& t = Building.Walls;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == ID) return i;
    return 0;
}

// The offset's side of the stud: +1 (also on the line) or -1.
int OffsetSide(const TSegment2D& Line, const TPoint2D& P) {
    // The sign of the cross product tells the side. For a line from (0,0) to (10,0), the point
    // (5,3) gives 30 and side 1, and (5,-3) gives -30 and side -1.
    const double c = (Line.P2.X - Line.P1.X) * (P.Y - Line.P1.Y) - (Line.P2.Y - Line.P1.Y) * (P.X - Line.P1.X);
    return c < 0 ? -1 : 1;
}

// Answers 255 when the current step has a guide and 0 otherwise, and callers store this in
// BandShown. It answers 255 even without a canvas or paint box, so the value tells that a guide is
// due, not that pixels were drawn.
uint8_t DrawWallFrameGuideMark(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, TOpeType Op) {
    TUnderlayStep u(InpVar);
    if (u.Step() != 1) return 0;
    TCanvas* c = Form.GetCanvas();
    if (Op == cOpWallWaku_Ofs) {
        if (c && Box) {
            const TPoint2D centre = u.S.GuidePoint(1), tip = u.S.GuidePoint(u.Side() < 0 ? 0 : 2);
            DrawWorldLine(*c, *Box, centre.X, centre.Y, tip.X, tip.Y);
            DrawArrowHead(*c, *Box, centre, tip, false);
        }
        return 255;
    }
    if (Op == cOpWallShitaji_Inp) {
        if (c && Box) DrawCrossMark(*c, *Box, u.Snap().X, u.Snap().Y);
        return 255;
    }
    return 0;
}

// Removes the mark by drawing it a second time in the same place. It must therefore run before
// Step, Side or Snap changes, or the second drawing would miss the first.
void EraseGuide(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, TOpeType Op) {
    TUnderlayStep u(InpVar);
    if (u.S.BandShown == 255) DrawWallFrameGuideMark(Form, Box, InpVar, Op);
    u.S.BandShown = 0;
}

TPanelCall UnderlayCall(TEditorServices& Form, const std::string& Caption) {
    TPanelCall call;
    call.Caption = Caption;
    // In continuous mode the panel call is flagged silent; ConfirmWallCalcSettings overrides this.
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

// Wall-based operations search the walls of the floor. The others search framing, limited to studs
// for the offset and to kind 12 for underlays.
uint8_t PickTarget(TEditorServices& Form, TOpeType Op, uint8_t Floor, const TPoint2D& P, TUnderlayStep& U) {
    TStringList list;
    Integer found = 0;
    if (Op == cOpWallShitaji_Inp || Op == cOpWallKeisan_Chg) {
        found = FindNearest_WallsListed(Form.Building(), P, Floor, list, Form.PickDistance(), 0);
    } else {
        TKindSet32 kinds;
        kinds.set(Op == cOpWallWaku_Ofs ? kKindStud : kKindUnderlay);
        found = FindNearest_Hagara(Form.Building(), P, kinds, 0, Form.PickDistance(), &list);
    }
    return PostPickOrOfferCandidates(Form, found, list, U.Target(), false);
}

void StartOffset(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, const TPoint2D& Mouse) {
    TUnderlayStep u(InpVar);
    const THagaraRec stud = Form.Building().Hagara[u.Target()];
    MarkFraming(Form.Building(), u.Target(), true);
    const double theta = stud.Angle / 10 * kPiD / 180;
    const TPoint2D c = stud.P1;
    // The dividing line runs through the stud's centre, square to its angle, and mouse moves are
    // compared with it. With angle 0 it points up the Y axis, so a mouse at greater X is on side
    // -1. That matches guide point 0, which lies along the angle, while point 2 lies opposite for
    // side 1.
    const TSegment2D line{Polar(c, theta - kPiD / 2, 10000), Polar(c, theta + kPiD / 2, 10000)};
    u.S.SetSideLine(-1, line);
    const double half = std::trunc(Form.GridModule() / 2);
    u.S.SetGuidePoint(0, Polar(c, theta, half));
    u.S.SetGuidePoint(1, c);
    u.S.SetGuidePoint(2, Polar(c, theta + kPiD, half));
    u.Side() = OffsetSide(line, Mouse);
    // The step must be set before the guide is drawn, because the drawing routine does nothing at
    // any other step.
    u.Step() = 1;
    u.S.BandShown = DrawWallFrameGuideMark(Form, Box, InpVar, cOpWallWaku_Ofs);
}

// Adds a second stud beside the picked one, which keeps its place. If the panel is abandoned, the
// step and the mark stay as they are, so the user can still choose a position.
uint8_t ConfirmOffset(TEditorServices& Form, TInpVar& InpVar) {
    TUnderlayStep u(InpVar);
    BuildingModel& m = Form.Building();
    if (u.Target() < 1 || u.Target() > m.Hagara.Count()) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    TPage99Values v;
    v.Usage = 18;
    v.Rows = {{"移動量", 2, 0, {}}, {"ﾓｼﾞｭｰﾙ間柱", 3, 0, {}}};
    if (!panel->ReadPage99(UnderlayCall(Form, "間柱のオフセット"), v)) return crNothing;
    const THagaraRec stud = m.Hagara[u.Target()];
    // The entered amount is scaled by 100, so 2.5 moves the stud 250 model units. An empty row
    // list counts as no movement.
    const double d = (v.Rows.empty() ? 0 : v.Rows[0].Value) * 100;
    // Side 1 lies against the stud's angle, so half a turn is added; side -1 follows the angle.
    // This must agree with the guide points set in StartOffset, or the stud would land opposite
    // the arrow.
    const double dir = stud.Angle / 10 * kPiD / 180 + (u.Side() == 1 ? kPiD : 0);
    THagaraRec r{};
    r.WallID = stud.WallID;
    r.OpeningID = stud.OpeningID;
    r.FrameKind = stud.FrameKind;
    r.SubKind = stud.SubKind;
    r.FloorLo = stud.FloorLo;
    r.FloorHi = stud.FloorHi;
    r.Angle = stud.Angle;
    r.Z1 = stud.Z1;
    r.Z2 = stud.Z2;
    r.MatCode1 = v.Material;
    r.MatCode2 = v.WidthCode;
    r.MatCode3 = v.HeightCode;
    r.Width = v.W;
    r.Depth = v.H;
    // Both ends share one plan point because the member is upright; its height is in Z1 and Z2.
    r.P1 = r.P2 = Polar(stud.P1, dir, d);
    const Cardinal bits = stud.Flags & kStudOptionBits;
    AddHagara(m, r, bits & 0x800, bits & 0x1000, bits & 0x2000, bits & 0x4000);
    MarkFraming(Form.Building(), u.Target(), false);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Snaps to the nearest corner among the picked wall and its studs. The wall's four corners are
// always offered, so a valid wall always yields a target.
void MoveUnderlaySnap(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, const TPoint2D& P) {
    TUnderlayStep u(InpVar);
    const BuildingModel& m = Form.Building();
    if (u.PickedWall() < 1 || u.PickedWall() > m.Walls.Count()) return;
    const TWallRec wall = m.Walls[u.PickedWall()];
    double best = 0;
    bool found = false;
    Integer target = 0, corner = 0;
    TPoint2D snap;
    auto offer = [&](const TPoint2D& C, Integer Target, Integer K) {
        const double d = Pt_Dist(C.X, C.Y, P.X, P.Y);
        // A later corner must be nearer by more than the tolerance, so equal distances keep the
        // earlier one. As wall corners are offered first, they win over a stud corner at the same
        // spot.
        if (found && !LessEps(d, best, 1e-4)) return;
        best = d;
        found = true;
        target = Target;
        corner = K;
        snap = C;
    };
    const auto wc = WallCorners(wall);
    for (int k = 0; k < 4; ++k) offer(wc[static_cast<size_t>(k)], kWallCornerBase + u.PickedWall(), k);
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec& h = m.Hagara[i];
        if (h.FrameKind != kKindStud || h.WallID != wall.ID) continue;
        const auto fc = FootprintCorners(h);
        for (int k = 0; k < 4; ++k) offer(fc[static_cast<size_t>(k)], kMemberCornerBase + i, k);
    }
    // The old mark has to go before Snap is overwritten below, since erasing redraws it at the
    // stored point.
    EraseGuide(Form, Box, InpVar, cOpWallShitaji_Inp);
    u.Target() = target;
    u.Corner() = corner;
    u.Snap() = snap;
    u.S.BandShown = DrawWallFrameGuideMark(Form, Box, InpVar, cOpWallShitaji_Inp);
}

// Turns the snapped corner into an underlay whose own corner touches it. The angle and wall ID
// come from the stud or wall that owns the corner, the sizes from the panel, and the heights from
// the wall's kind 4 members.
uint8_t ConfirmUnderlay(TEditorServices& Form, TInpVar& InpVar, uint8_t Floor) {
    TUnderlayStep u(InpVar);
    BuildingModel& m = Form.Building();
    if (u.Target() <= 0) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    TPage99Values v;
    v.Usage = 48;
    if (!panel->ReadSubValuesA(UnderlayCall(Form, "壁下地材の入力"), v)) return crNothing;
    const bool onMember = u.Target() >= kMemberCornerBase && u.Target() < kMemberCornerBase + 1000000;
    double a = 0;
    Integer wallId = 0;
    if (onMember) {
        const THagaraRec h = m.Hagara[u.Target() - kMemberCornerBase];
        a = h.Angle;
        wallId = h.WallID;
    } else {
        const TWallRec w = m.Walls[u.Target() - kWallCornerBase];
        // Converts radians to whole tenths of a degree, the unit of framing angles: a wall at pi /
        // 2 gives 900.
        a = static_cast<double>(RoundHalfUp(Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y) * 1800 / kPiD));
        wallId = w.ID;
    }
    const double theta = a / 10 * kPiD / 180;
    const int k = u.Corner();
    // Moves from the corner to the centre of the new member, first half its width across, then
    // half its depth along the angle. For a stud at angle 0 with corner 0 at (0,0), width 30 and
    // depth 40, the steps lead to (0,15) and then (-20,15).
    TPoint2D p = Polar(u.Snap(), (k == 2 || k == 3) ? theta - kPiD / 2 : theta + kPiD / 2, v.W / 2);
    // Studs and walls use opposite corner pairs here. On a stud the move leads away from its body,
    // so that the underlay sits beside it instead of inside it.
    const bool back = onMember ? (k == 0 || k == 3) : (k == 1 || k == 2);
    p = Polar(p, back ? theta - kPiD : theta, v.H / 2);
    double bottom = 0, top = 0;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec& r = m.Hagara[i];
        if (r.FrameKind != kKindStudReceiverBelow || r.WallID != wallId) continue;
        // The underlay stands on the upper face of the member that starts at this floor and ends
        // under the one that finishes at the next. An upper member with Z2 2800 and depth 105
        // gives a top of 2695. A missing member leaves that height at 0, and with several matches
        // the last one counts.
        if (r.FloorLo == Floor) bottom = r.Z2;
        else if (r.FloorHi == Floor + 1) top = r.Z2 - r.Depth;
    }
    THagaraRec r{};
    r.WallID = wallId;
    r.OpeningID = 0;
    r.FrameKind = kKindUnderlay;
    r.SubKind = 0;
    r.FloorLo = Floor;
    r.FloorHi = static_cast<Byte>(Floor + 1);
    // The underlay is turned a quarter against its owner, so that its width runs in the direction
    // of the half-width step above.
    r.Angle = a + 900;
    r.MatCode1 = v.Material;
    r.MatCode2 = v.WidthCode;
    r.MatCode3 = v.HeightCode;
    r.Width = v.W;
    r.Depth = v.H;
    r.Z1 = bottom;
    r.Z2 = top;
    r.P1 = r.P2 = p;
    AddHagara(m, r, false, false, false, false);
    MarkWall(Form.Building(), u.PickedWall(), false);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Works on a copy of the record and stores it once at the end, so abandoning the panel leaves the
// member untouched apart from its mark, which is cleared.
uint8_t ChangeUnderlay(TEditorServices& Form, TInpVar& InpVar) {
    TUnderlayStep u(InpVar);
    BuildingModel& m = Form.Building();
    if (u.Target() < 1 || u.Target() > m.Hagara.Count()) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    THagaraRec r = m.Hagara[u.Target()];
    TPage99Values v;
    v.Usage = 48;
    v.FillSizes = true;
    v.Material = r.MatCode1;
    v.WidthCode = r.MatCode2;
    v.HeightCode = r.MatCode3;
    if (!panel->ReadSubValuesA(UnderlayCall(Form, "壁下地材の変更"), v)) {
        MarkFraming(Form.Building(), u.Target(), false);
        return crRedraw;
    }
    // Recentring needs the old width and depth to find the touching corner, so it must come before
    // they are overwritten. A change of material alone keeps the position.
    if (!EqualEps(v.W, r.Width, 1e-4) || !EqualEps(v.H, r.Depth, 1e-4))
        r.P1 = r.P2 = RecenterUnderlay(Form.Building(), r, v.W, v.H);
    r.MatCode1 = v.Material;
    r.MatCode2 = v.WidthCode;
    r.MatCode3 = v.HeightCode;
    r.Width = v.W;
    r.Depth = v.H;
    r.Flags = r.Flags & ~kMarked;
    m.Hagara[u.Target()] = r;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

bool IsUnderlay(const THagaraRec& R) { return R.FrameKind == kKindUnderlay || R.FrameKind == kKindUnderlay14; }

// Only the underlays this command marked go; a member marked by anything
// else stays. Nothing marked: no change and no undo step.
uint8_t DeleteMarkedUnderlays(BuildingModel& Building) {
    auto& t = Building.Hagara;
    // Other marked members are remembered by ID, because deleting rows can shift the row numbers.
    // Their marks are lifted for the delete, which works on marks alone, and restored afterwards.
    std::vector<Integer> others;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if ((t[i].Flags & kMarked) && !IsUnderlay(t[i])) {
            others.push_back(t[i].ID);
            MarkFraming(Building, i, false);
        }
    const bool deleted = DeleteMarked_WallFraming(Building);
    for (int32_t i = 1; i <= t.Count(); ++i)
        for (Integer id : others)
            if (t[i].ID == id) MarkFraming(Building, i, true);
    return deleted ? crModelChanged : crNothing;
}

// Applies one set of panel values to all marked walls and clears their marks. Abandoning the panel
// keeps the marks, so the selection can be confirmed again.
uint8_t ConfirmWallCalcSettings(TEditorServices& Form) {
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    TWallInputValues v;
    v.Purpose = 2;
    TPanelCall call = UnderlayCall(Form, "壁[計算設定一括変更]");
    call.Silent = false;  // always asked
    if (!panel->ReadWallInp(call, v)) return crNothing;
    auto& walls = Form.Building().Walls;
    bool any = false;
    for (int32_t i = 1; i <= walls.Count(); ++i) {
        TWallRec w = walls[i];
        if (!(w.Flags & kMarked)) continue;
        WallCalcFieldsToRecord(v, w);
        w.Flags = w.Flags & ~kMarked;
        walls[i] = w;
        any = true;
    }
    return any ? crModelChanged : crNothing;
}

void SetTexts(TInpVar& InpVar, TOpeType Op) {
    TUnderlayStep u(InpVar);
    struct TTexts {
        TOpeType Op;
        const char* Title;
        const char* Guide0;
        const char* Guide1;
    };
    static const TTexts texts[] = {
        {cOpWallWaku_Ofs, "壁枠材[オフセット]", "オフセットする【間柱】を選択", "位置を指示"},
        {cOpWallShitaji_Inp, "壁下地材[入力]", "下地材を入力する【壁】を選択", "下地材を入力する位置を指示"},
        {cOpWallShitaji_Chg, "壁下地材[変更]", "変更する下地材を指示", "変更する下地材を指示"},
        {cOpWallShitaji_Del, "壁下地材[削除]", "削除する下地材を指示して、【入力確定】",
         "削除する下地材を指示して、【入力確定】"},
        {cOpWallKeisan_Chg, "壁[計算設定一括変更]", "変更する壁を指示して、【入力確定】",
         "変更する壁を指示して、【入力確定】"},
    };
    // Cleared first, so an operation missing from the table shows empty texts instead of those of
    // the previous command.
    StepTitleText(InpVar).clear();
    StepPromptText(InpVar).clear();
    for (const TTexts& t : texts)
        if (t.Op == Op) {
            StepTitleText(InpVar) = t.Title;
            StepPromptText(InpVar) = u.Step() == 1 ? t.Guide1 : t.Guide0;
        }
}

}  // namespace

// Finds the new centre for a resized underlay so that the corner touching the wall or a stud stays
// fixed. The passed record must still hold the old size. With no touching corner, the old centre
// is kept and the member grows evenly around it.
TPoint2D RecenterUnderlay(const BuildingModel& Building, const THagaraRec& Underlay, double W, double H) {
    const BuildingModel& m = Building;
    const auto corners = FootprintCorners(Underlay);
    // Corners closer than 100 model units count as touching; exactly 100 does not.
    auto near = [](const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y) < 100; };
    int anchor = -1;
    const Integer wi = WallIndexOfId(Building, Underlay.WallID);
    if (wi > 0) {
        const auto wc = WallCorners(m.Walls[wi]);
        for (int i = 0; i < 4 && anchor < 0; ++i)
            for (const TPoint2D& c : wc)
                if (near(corners[static_cast<size_t>(i)], c)) {
                    anchor = i;
                    break;
                }
    }
    // Studs are tried when the wall gave no anchor, including when the wall itself was not found.
    // The first match in table order decides.
    for (int32_t j = 1; j <= m.Hagara.Count() && anchor < 0; ++j) {
        const THagaraRec& h = m.Hagara[j];
        if (h.FrameKind != kKindStud || h.WallID != Underlay.WallID) continue;
        const auto fc = FootprintCorners(h);
        for (int i = 0; i < 4 && anchor < 0; ++i)
            for (const TPoint2D& c : fc)
                if (near(corners[static_cast<size_t>(i)], c)) {
                    anchor = i;
                    break;
                }
    }
    if (anchor < 0) return Underlay.P1;
    const double a = Underlay.Angle / 10 * kPiD / 180;
    // Steps from the fixed corner back to the centre, half the new width along the angle and half
    // the new depth across it. At angle 0 with the anchor at (0,0), width 40 and depth 30, corner
    // 0 leads to (20,15) and corner 2 to (-20,-15).
    const TPoint2D p = Polar(corners[static_cast<size_t>(anchor)], (anchor == 1 || anchor == 2) ? a - kPiD : a, W / 2);
    return Polar(p, (anchor == 2 || anchor == 3) ? a - kPiD / 2 : a + kPiD / 2, H / 2);
}

// Shared handler for five operations, told apart by Op. Step 0 picks or marks targets; step 1,
// reached by stud offset and underlay input, follows the mouse until a click posts ceConfirm or
// the user backs out.
uint8_t Cmd_WallFrameUnderlay(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TUnderlayStep u(InpVar);
    BuildingModel& m = Form.Building();
    switch (Event) {
        case ceTitleRequest:
        case cePromptRequest: SetTexts(InpVar, Op); return crNothing;
        case ceRestart: u.S.BandShown = DrawWallFrameGuideMark(Form, Box, InpVar, Op); return crNothing;
        case ceStart:
            // Marks left from an interrupted command would be deleted with the new ones.
            if (Op == cOpWallShitaji_Del)
                for (int32_t i = 1; i <= m.Hagara.Count(); ++i) MarkFraming(Form.Building(), i, false);
            return crNothing;
        case ceCandidatePicked:
            if (u.Step() == 0) {
                // A choice from the candidate list joins the same path as a direct pick.
                u.Target() = u.S.PickTag;
                Form.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        case ceIndexPicked: {
            if (u.Step() != 0 || u.Target() < 1) return crNothing;
            TPoint2D mouse;
            // Called for the mouse position alone; StartOffset needs it to point the arrow to the
            // right side at once.
            Form.PaintBoxBandRect(Box, Event, 0, mouse);
            switch (Op) {
                case cOpWallWaku_Ofs:
                    if (u.Target() > m.Hagara.Count()) return crNothing;
                    StartOffset(Form, Box, InpVar, mouse);
                    return crRedraw;
                case cOpWallShitaji_Inp: {
                    if (u.Target() > m.Walls.Count()) return crNothing;
                    u.PickedWall() = u.Target();
                    MarkWall(Form.Building(), u.PickedWall(), true);
                    // Starting on wall corner 0 gives a complete target, so confirming before the
                    // mouse has moved still works. PickedWall is saved before Target becomes a
                    // corner code.
                    u.Snap() = WallCorners(m.Walls[u.PickedWall()])[0];
                    u.Target() = kWallCornerBase + u.PickedWall();
                    u.Corner() = 0;
                    u.Step() = 1;
                    u.S.BandShown = DrawWallFrameGuideMark(Form, Box, InpVar, Op);
                    return crRedraw;
                }
                case cOpWallShitaji_Chg:
                    if (u.Target() > m.Hagara.Count()) return crNothing;
                    MarkFraming(Form.Building(), u.Target(), true);
                    // There is no position to choose, so the panel opens straight away while the
                    // step is still 0, which the confirm branch requires.
                    Form.PostCommandEvent(ceConfirm);
                    return crRedraw;
                case cOpWallShitaji_Del:
                    if (u.Target() > m.Hagara.Count()) return crNothing;
                    // Picking a marked member again takes it out of the selection.
                    MarkFraming(Form.Building(), u.Target(), !(m.Hagara[u.Target()].Flags & kMarked));
                    return crRedraw;
                case cOpWallKeisan_Chg:
                    if (u.Target() > m.Walls.Count()) return crNothing;
                    MarkWall(Form.Building(), u.Target(), !(m.Walls[u.Target()].Flags & kMarked));
                    return crRedraw;
                default: return crNothing;
            }
        }
        case ceConfirm:
            switch (Op) {
                case cOpWallWaku_Ofs: return u.Step() == 1 ? ConfirmOffset(Form, InpVar) : uint8_t{crNothing};
                case cOpWallShitaji_Inp:
                    return u.Step() == 1 ? ConfirmUnderlay(Form, InpVar, Floor) : uint8_t{crNothing};
                case cOpWallShitaji_Chg: return u.Step() == 0 ? ChangeUnderlay(Form, InpVar) : uint8_t{crNothing};
                case cOpWallShitaji_Del:
                    return u.Step() == 0 ? DeleteMarkedUnderlays(Form.Building()) : uint8_t{crNothing};
                case cOpWallKeisan_Chg: return u.Step() == 0 ? ConfirmWallCalcSettings(Form) : uint8_t{crNothing};
                default: return crNothing;
            }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const bool rects = Op == cOpWallShitaji_Del || Op == cOpWallKeisan_Chg;
    // Mode 1 is requested for the two operations that also select by dragging a box, which is
    // reported as code 5.
    const int32_t code = Form.PaintBoxBandRect(Box, Event, rects ? 1 : 0, p);
    if (code == 0) {
        if (u.Step() != 1) return crNothing;
        if (Op == cOpWallWaku_Ofs) {
            const int side = OffsetSide(u.S.SideLine(-1), p);
            // The arrow is redrawn when the mouse crosses the dividing line, not on each move.
            if (side == u.Side()) return crNothing;
            EraseGuide(Form, Box, InpVar, Op);
            u.Side() = side;
            u.S.BandShown = DrawWallFrameGuideMark(Form, Box, InpVar, Op);
        } else if (Op == cOpWallShitaji_Inp) {
            MoveUnderlaySnap(Form, Box, InpVar, p);
        }
        return crNothing;
    }
    if (code == 1) {
        if (u.Step() == 0) return PickTarget(Form, Op, Floor, p, u);
        if (Op == cOpWallWaku_Ofs || Op == cOpWallShitaji_Inp) Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    if (code == 3) {
        if (u.Step() != 1) return crNothing;
        // Backing out erases the guide while the step is still 1, then clears the mark on the stud
        // or wall and returns to picking.
        EraseGuide(Form, Box, InpVar, Op);
        if (Op == cOpWallWaku_Ofs) MarkFraming(Form.Building(), u.Target(), false);
        if (Op == cOpWallShitaji_Inp) {
            u.S.InputPoint.Hide();
            MarkWall(Form.Building(), u.PickedWall(), false);
        }
        u.Step() = 0;
        return crRedraw;
    }
    if (code == 5 && u.Step() == 0 && Box && rects) {
        const TDragBox r = RoundedDragBox(*Box);
        const TPoint2D c1{r.X1, r.Y1}, c2{r.X2, r.Y2};
        if (Op == cOpWallShitaji_Del) {
            // The box edges count as inside.
            auto inside = [&](const TPoint2D& P) { return P.X >= r.X1 && P.X <= r.X2 && P.Y >= r.Y1 && P.Y <= r.Y2; };
            for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
                const THagaraRec& h = m.Hagara[i];
                if (!(h.Flags & kFlagDisplayed) || (h.FrameKind != kKindUnderlay && h.FrameKind != kKindUnderlay14))
                    continue;
                // One end inside the box is enough. Boxing sets the mark and does not toggle it,
                // so members already selected stay selected.
                if (inside(h.P1) || inside(h.P2)) MarkFraming(Form.Building(), i, true);
            }
        } else {
            SelectInRect_Walls(m, 0, Floor, c1, c2, nullptr, nullptr, {});
        }
        return crRedraw;
    }
    return crNothing;
}
