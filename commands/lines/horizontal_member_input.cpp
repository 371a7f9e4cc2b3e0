/*
 * Completes the two-point input of beams, sills, sleepers, foundations, joists and similar members
 * once their points are in the step state. CompleteHorizontalMember makes a TCompletion for one
 * call, and Run picks the branch for the operation code. In most branches a value record is filled
 * with defaults, edited on a panel page and, once accepted, turned into a line and sizes for a
 * generator that changes the building model. The returned code tells the caller whether nothing
 * happened, the step starts again or the model changed. HorizontalMemberLifecycle shows and hides
 * the page of the operations that keep it beside the plan, and their completion later reads it
 * back. The finders at the end just read the model's tables.
 */
#include "commands/lines/horizontal_member_input.h"

#include <cmath>
#include <string>

#include "commands/lines/linear_member_input.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/generation/beam_placement.h"
#include "model/generation/foundation_bases.h"
#include "model/generation/foundation_placement.h"
#include "model/generation/foundations.h"
#include "model/generation/joist_placement.h"
#include "model/generation/through_braces.h"
#include "model/generation/wall_framing.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/roof_face_at_point.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "commands/support/wall_column_support.h"

const char* const cNotPlacedMessage = "配置できませんでした";

namespace {

// Lengths are in hundredths of a millimetre, so this tolerance is a millionth of a millimetre.
constexpr double kEps = 1e-4;
constexpr double kWallSearch = 999900;     // 9,999 mm
constexpr double kDefaultThickness = 12000;  // 120 mm without a wall

bool IsOneOf(TOpeType Op, std::initializer_list<TOpeType> Ops) {
    for (TOpeType o : Ops)
        if (o == Op) return true;
    return false;
}

bool IsBesideOp(TOpeType Op) { return IsOneOf(Op, {cOpBeam_Inp2, cOpBase_Inp2, cOpPull_Inp2}); }
bool IsBeamOp(TOpeType Op) { return IsOneOf(Op, {cOpBeam_Inp, cOpBeam_Inp2}); }
bool IsSleeperOp(TOpeType Op) { return IsOneOf(Op, {cOpPull_Inp, cOpPull_Inp2}); }

// The first level record of the storey's level; 1 when there is none.
int32_t LevelRecordOf(BuildingModel& Building, uint8_t Floor) {
    const auto& grids = Building.Grids;
    for (int32_t i = 1; i <= grids.Count(); ++i) {
        const TGridRec g = grids[i];
        if (g.Kind == kLevelKindStorey && g.Floor == Floor) return i;
    }
    return 1;
}

// Shifts the line parallel to itself along its left normal: (0,0)-(100,0) with D = 10 becomes
// (0,10)-(100,10), and a negative D goes to the right. A line without length has no normal and
// comes back unchanged, which also keeps the division from running on zero.
TSegment2D Offset(const TSegment2D& L, double D) {
    const double len = std::hypot(L.P2.X - L.P1.X, L.P2.Y - L.P1.Y);
    if (len <= 0) return L;
    const double nx = -(L.P2.Y - L.P1.Y) / len * D, ny = (L.P2.X - L.P1.X) / len * D;
    return {{L.P1.X + nx, L.P1.Y + ny}, {L.P2.X + nx, L.P2.Y + ny}};
}

// Two tests: the segments must relate within half the width, and the middle of the entered line
// must lie less than half the width off the centre line. At a width of 12000 a line whose middle
// is 6000 off, on the member's face, does not count.
bool RunsAlong(const TSegment2D& Centre, double Width, const TPoint2D& P1, const TPoint2D& P2) {
    const double half = Width / 2;
    if (!Seg_Relation(Centre.P1, Centre.P2, P1, P2, half, 0, 0)) return false;
    const TPoint2D mid = Pt_Mid(P1, P2);
    const double d = std::fabs(Pt_SignedLineDist(Centre.P1.X, Centre.P1.Y, Centre.P2.X, Centre.P2.Y, mid.X, mid.Y));
    return LessEps(d, half, kEps);
}

// Lives for one completion. What has to outlast it goes through S into the caller's input state;
// GroundBeam depends on this, because its second call reads what the first one stored.
class TCompletion {
public:
    TCompletion(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V)
        : F(Form), B(Box), Op(Op), Floor(Floor), S(V) {}

    uint8_t Run();

private:
    // Describes how a page is opened: at the cursor, and silently while continuous input is on.
    TPanelCall Call(const char* Caption) const {
        TPanelCall c;
        c.Silent = F.IsContinuous();
        c.Caption = Caption;
        const TPoint at = F.CursorScreenPoint();
        c.X = at.X;
        c.Y = at.Y;
        // These operations already have their page open beside the plan, put there by
        // HorizontalMemberLifecycle. Their values are read back from it, and the silent setting
        // from above is overruled.
        if (IsBesideOp(Op)) {
            c.Mode = cPanelModeReadBack;
            c.Silent = false;
        }
        return c;
    }
    // Turns a generator's outcome into the result code. When nothing was placed the user gets the
    // message, with the generator's reason on a second line if there is one, and the step starts
    // again.
    uint8_t Placed(bool Any, bool Continuous = true, const std::string& Why = {}) {
        if (!Any) {
            MessageDlg(Why.empty() ? std::string(cNotPlacedMessage) : std::string(cNotPlacedMessage) + "。\n" + Why,
                       mtInformation, {mbOK});
            return crStepReset;
        }
        if (Continuous) F.SetContinuousEnabled(true);
        return crModelChanged;
    }
    uint8_t Beam(TPF301Reader& P);
    uint8_t Sill(TPF301Reader& P);
    uint8_t StripFoundation(TPF301Reader& P);
    uint8_t Block(TPF301Reader& P);
    uint8_t GroundBeam(TPF301Reader& P);
    uint8_t Canopy(TPF301Reader& P);
    uint8_t Joists(TPF301Reader& P);
    uint8_t Coping(TPF301Reader& P);
    uint8_t BlockLine();
    uint8_t TempLine(TPF301Reader& P);
    uint8_t Nuki(TPF301Reader& P);
    uint8_t Strip(TPF301Reader& P);
    uint8_t Foundation(TPF301Reader& P);
    // The starting values for the pages of Nuki and Strip: just the current level record is
    // preset.
    TMemberSetValues MemberSet() const {
        TMemberSetValues v;
        v.Layer = F.CurrentLevelRecord();
        return v;
    }

    TEditorServices& F;
    // Needed by GroundBeam, which draws the band again itself.
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    TStepFields S;
};

uint8_t TCompletion::Beam(TPF301Reader& P) {
    TBeamInputValues v;
    v.Level = Floor;
    v.MemberLevelRecord = LevelRecordOf(F.Building(), Floor);
    v.MovesEnabled = true;
    // The roof is looked up under the first point alone; a roof face under the second point has no
    // influence.
    Double roof = 0;
    if (FindRoofFaceAtPoint(F.Building(), Floor, S.Pt1, 0, roof, 0) != 0) {
        // On a roof face the page offers the roof height there.
        v.WithRoofHeight = true;
        // The lambda holds its own copy of the height and ignores its argument, so it does not
        // depend on this function's local variable.
        v.RoofHeight = [roof](double) { return roof; };
    }
    if (!P.ReadBeamInput(Call("梁の入力"), v)) return crNothing;
    // Sizes are checked after the page was accepted and before anything is placed, so a refusal
    // leaves the model as it was.
    if (SectionSizesRefused(v.WidthCode, v.HeightCode, "梁", "梁の入力")) return crNothing;
    // The moves are plan offsets in X and Y, not distances along the beam: a first point (1000, 0)
    // with a start move of 500 in X gives (1500, 0). PlaceBeam receives the moved and the entered
    // points side by side, so the two pairs must not be exchanged.
    const TPoint2D a{S.Pt1.X + v.StartMoveX, S.Pt1.Y + v.StartMoveY};
    const TPoint2D b{S.Pt2.X + v.EndMoveX, S.Pt2.Y + v.EndMoveY};
    std::string why;
    const Integer n =
        PlaceBeam(F.Building(), kKindBeam, TElementKindSet{1, 2, 15, 88, 89}, a, b, S.Pt1, S.Pt2, v.Material,
                  v.WidthCode, v.HeightCode, v.Kind, Floor, v.Width, v.Height, v.TopHeight, 0, 0, 0, &why);
    // Continuous input is switched on for the plain operation only; the one with its page beside
    // the plan leaves the setting alone.
    return Placed(n > 0, !IsBesideOp(Op), why);
}

// Serves sills and sleepers alike; they differ in the page, the captions and the element kind
// handed to PlaceBeam.
uint8_t TCompletion::Sill(TPF301Reader& P) {
    const bool sleeper = IsSleeperOp(Op);
    TSillInputValues v;
    // The level record is that of storey 1 whatever Floor says, to match the storey passed to
    // PlaceBeam below.
    v.MemberLevelRecord = LevelRecordOf(F.Building(), 1);
    const bool ok = sleeper ? P.ReadPulInp(Call("大引きの入力"), v) : P.ReadBasInp(Call("土台の入力"), v);
    if (!ok) return crNothing;
    if (SectionSizesRefused(v.Member.WidthCode, v.Member.HeightCode, sleeper ? "大引き" : "土台",
                            sleeper ? "大引きの入力" : "土台の入力"))
        return crNothing;
    const TPoint2D a{S.Pt1.X + v.StartMoveX, S.Pt1.Y + v.StartMoveY};
    const TPoint2D b{S.Pt2.X + v.EndMoveX, S.Pt2.Y + v.EndMoveY};
    // Sills and sleepers always lie on the first storey.
    std::string why;
    const Integer n = PlaceBeam(F.Building(), sleeper ? kKindSleeper : kKindSill, TElementKindSet{1, 2, 88, 89}, a, b,
                                S.Pt1, S.Pt2, v.Member.Material, v.Member.WidthCode, v.Member.HeightCode, 0, 1,
                                v.Member.Width, v.Member.Height, v.TopHeight, 0, 0, 0, &why);
    return Placed(n > 0, !IsBesideOp(Op), why);
}

uint8_t TCompletion::StripFoundation(TPF301Reader& P) {
    TStripFoundationValues v;
    Double underSill = 0;
    // Has to run before the page opens, because the answer decides whether the page asks for the
    // width alone.
    const bool onSill = FindSillHeightUnderLine(F.Building(), S.Pt1, S.Pt2, underSill);
    // Along a sill the foundation's top is the sill's underside.
    v.WidthOnly = onSill;
    if (onSill) v.TopHeight = underSill;
    if (!P.ReadFndInp(Call("布基礎の入力"), v)) return crNothing;
    // On a sill the height found above is used again instead of the page's value, so nothing the
    // page leaves in TopHeight can part the foundation from the sill.
    const Double top = onSill ? underSill : v.TopHeight;
    const Integer n = PlaceStripFoundation(F.Building(), S.Pt1, S.Pt2, v.Thickness, top);
    // The post bases are brought up to date once the new foundation is in the model, and skipped
    // when nothing was placed.
    if (n > 0) UpdateFoundationPostBases(F.Building());
    return Placed(n > 0);
}

uint8_t TCompletion::Block(TPF301Reader& P) {
    TBlockValues v;
    if (!P.ReadBlkInp(Call("基礎ブロックの入力"), v)) return crNothing;
    return Placed(PlaceFoundationBlocks(F.Building(), S.Pt1, S.Pt2, v.Width, v.Height, v.Length) > 0);
}

// Can take two calls. When the points lie along a strip foundation the first call moves the line
// onto it, sets the point count to 2 and returns without opening the page. The side click then
// calls again, and with two points counted the search is passed over. Without a foundation the
// first call goes straight on to the page.
uint8_t TCompletion::GroundBeam(TPF301Reader& P) {
    if (S.PointCount < 2) {
        const Integer k = FindStripFoundationUnderLine(F.Building(), S.Pt1, S.Pt2);
        if (k > 0) {
            // Snap onto the foundation's centre line; the side click follows.
            const TNunoKisoRec f = F.Building().NunoKiso[k];
            // Both ends are projected onto the foundation's line, so the side lines built from
            // them are parallel to the foundation even if the points were entered slightly askew.
            const TSegment2D centre{Pt_ProjectOnLine(f.Line.P1, f.Line.P2, S.Pt1),
                                    Pt_ProjectOnLine(f.Line.P1, f.Line.P2, S.Pt2)};
            const double half = DivTol(f.Width, 2, 1e-11);
            S.Pick1 = k;
            S.SetSideLine(0, centre);
            S.SetSideLine(1, Offset(centre, half));
            S.SetSideLine(-1, Offset(centre, -half));
            S.Side = 0;
            S.PointCount = 2;
            // The caller took the band off before completing, so the new line is drawn here and
            // the flag stored. Later moves redraw the band just when the side changes, and the
            // flag tells them there is one to erase.
            S.BandShown = DrawLinearBand(F, B, Op, S.Var);
            return crNothing;
        }
    }
    TGroundBeamValues v;
    if (!P.ReadGbmInp(Call("地中梁の入力"), v)) return crNothing;
    TSegment2D line{S.Pt1, S.Pt2};
    // Without a chosen side the width handed on is twice the page's value and the line stays where
    // it is: 6000 on the page gives 12000.
    double width = 2 * v.Width;
    if (S.PointCount == 2) {
        // The side lines exist for -1, 0 and 1, so larger values are cut to these.
        const int side = S.Side < -1 ? -1 : (S.Side > 1 ? 1 : S.Side);
        line = S.SideLine(0);
        if (side != 0) {
            const TSegment2D face = S.SideLine(side);
            // Half the foundation's width is measured between the stored centre and face lines,
            // which saves looking the foundation up again.
            const double half = std::hypot(face.P1.X - line.P1.X, face.P1.Y - line.P1.Y);
            // Puts the beam's outer face flush with the chosen face of the foundation. With half =
            // 15000 and a page width of 12000 the line moves 15000 - 6000 = 9000, so the beam
            // covers 3000 to 15000 from the centre; side -1 mirrors this.
            line = Offset(line, side * (half - DivTol(v.Width, 2, 1e-11)));
            width = v.Width;
        }
    }
    const Integer n = PlaceGroundBeam(F.Building(), line.P1, line.P2, width, v.Height, v.TopHeight);
    // Runs after the beam is in the model, and not at all when none was placed.
    if (n > 0) StripFoundationGroundBeamPass(F.Building());
    return Placed(n > 0);
}

uint8_t TCompletion::Canopy(TPF301Reader& P) {
    TCanopyValues v;
    // The page is told beforehand whether an opening lies on the line. Placing can still fail on
    // the heights entered, which is reported below.
    v.OnOpening = OpeningOnLine(F.Building(), Floor, S.Pt1, S.Pt2);
    if (!P.ReadHisashiInp(Call("庇の入力"), v)) return crNothing;
    if (!AddCanopyOverOpening(F.Building(), Floor, S.Pt1, S.Pt2, v.MountingHeight, v.HSize)) {
        // The page says which value to change; the next try starts from its
        // own first click.
        MessageDlg("配置できません。\n" + CanopyHeightProblem(v.MountingHeight, v.HSize), mtInformation, {mbOK});
        return crStepReset;
    }
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

uint8_t TCompletion::Joists(TPF301Reader& P) {
    TJoistInputValues v;
    // Level takes the index of a level record, Storey the storey number; the two are not
    // interchangeable.
    v.Level = LevelRecordOf(F.Building(), Floor);
    v.Storey = Floor;
    if (!P.ReadJstInp(Call("根太の入力"), v)) return crNothing;
    // PlaceJoistLine's own result is not used: success is read from the growth of the joist table,
    // so the count has to be taken first.
    const Integer before = F.Building().Joists.Count();
    PlaceJoistLine(F.Building(), before, Floor, S.Pt1, S.Pt2, v.Member.Material, v.Member.WidthCode,
                   v.Member.HeightCode, v.Member.Width, v.Member.Height,
                   JoistTopAboveStorey(F.Building(), v.Level, Floor, v.Top), v.Clearance, 0);
    return Placed(F.Building().Joists.Count() > before);
}

uint8_t TCompletion::Coping(TPF301Reader& P) {
    TCopingValues v;
    // The balcony wall under the line offers its top as the height.
    TKindSet32 balcony;
    balcony.set(4);
    const Integer w =
        FindNearest_Walls(F.Building(), Pt_Mid(S.Pt1, S.Pt2), Floor, balcony, F.PickDistance(), nullptr, {}, {}, 1);
    // With no such wall within picking distance the page starts at height 0.
    v.Height = w > 0 ? F.Building().Walls[w].Z2 : 0;
    if (!P.ReadPage103(Call("笠木の入力"), v)) return crNothing;
    const double len = std::hypot(S.Pt2.X - S.Pt1.X, S.Pt2.Y - S.Pt1.Y);
    // A line without length gives no direction to stretch along, and the division below would not
    // yield usable numbers.
    if (len <= 0) return crNothing;
    const double ux = (S.Pt2.X - S.Pt1.X) / len, uy = (S.Pt2.Y - S.Pt1.Y) / len;
    // The stretches push the ends outward along the line: (0,0)-(10000,0) with 500 at the start
    // and 300 at the end becomes (-500,0)-(10300,0).
    const TPoint2D a{S.Pt1.X - ux * v.StartStretch, S.Pt1.Y - uy * v.StartStretch};
    const TPoint2D b{S.Pt2.X + ux * v.EndStretch, S.Pt2.Y + uy * v.EndStretch};
    if (!PlaceCopingRail(F.Building(), a, b, Floor, v.Member.Material, v.Member.WidthCode, v.Member.HeightCode,
                         v.Member.Width, v.Member.Height, v.Height))
        return crNothing;
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

// The one branch that needs no panel page: the two points are all it takes.
uint8_t TCompletion::BlockLine() {
    // The angle is rounded to tenths of a degree before the test. 90.04 degrees becomes 900 and
    // passes, 90.06 becomes 901 and is refused. A line that passes is stored with its entered
    // points, not straightened.
    const double deg10 = std::nearbyint(Pt_Angle(S.Pt1.X, S.Pt1.Y, S.Pt2.X, S.Pt2.Y) * 1800.0 / M_PI);
    if (std::fmod(deg10, 900.0) != 0) {
        MessageDlg("斜線の入力はできません", mtError, {mbOK});
        return crNothing;
    }
    if (F.Building().Lists.KouzouBlockLine.AddOrMerge(Floor, {S.Pt1, S.Pt2}) == -1) {
        MessageDlg(cKouzouBlockLineOverlap, mtError, {mbOK});
        return crNothing;
    }
    return crModelChanged;
}

uint8_t TCompletion::TempLine(TPF301Reader& P) {
    const int storeys = F.Building().StoreyCount();
    TTempAngleValues v;
    v.WithAngle = false;
    // Entry 0 stands for floor 1, and there is one entry more than there are storeys. The current
    // floor is ticked beforehand if it falls in that range.
    v.Storeys.assign(static_cast<size_t>(storeys + 1), false);
    if (Floor >= 1 && Floor <= storeys + 1) v.Storeys[Floor - 1u] = true;
    if (!P.ReadTmpGtoG(Call("仮芯の入力"), v)) return crNothing;
    S.Angle = RadToDeg10(Pt_Angle(S.Pt1.X, S.Pt1.Y, S.Pt2.X, S.Pt2.Y));
    TPoint2D a = S.Pt1, b = S.Pt2;
    // Direction 2 with coordinate 0 stands for a slanted line and remains unless the angle is a
    // multiple of 90 degrees.
    Byte direction = 2;
    double coord = 0;
    if (IsZeroEps(static_cast<double>(FloatModTol(S.Angle, 900, 1e-7L)))) {
        // The longer extent decides the direction, and the ends are ordered by rising coordinate.
        // (5000,200)-(1000,200) gives direction 1, coordinate 200 and a start at X = 1000.
        if (GreaterEps(std::fabs(b.X - a.X), std::fabs(b.Y - a.Y), kEps)) {
            direction = 1;  // along X, at its Y
            coord = a.Y;
            if (b.X < a.X) std::swap(a, b);
        } else {
            direction = 0;  // along Y, at its X
            coord = a.X;
            if (b.Y < a.Y) std::swap(a, b);
        }
    } else if (GreaterEps(S.Angle, 1800, kEps)) {
        // A slanted line pointing beyond 180 degrees is turned round, so 225 degrees is stored as
        // 45.
        std::swap(a, b);
    }
    // One bit for the current pattern, so pattern 3 gives 8. The mask keeps the shift below the 32
    // bits of the type, beyond which it would be undefined.
    const Cardinal patterns = 1u << (F.GetCurrentPattern() & 31u);
    bool added = false;
    // Each ticked storey is given its own axis line. One success is enough to report a change;
    // storeys that took none are passed over without a message.
    for (size_t s = 1; s <= v.Storeys.size(); ++s)
        if (v.Storeys[s - 1] &&
            AddAxisLine(F.Building(), "", static_cast<Byte>(s), direction, patterns, coord, a, b) > 0)
            added = true;
    if (!added) return crNothing;
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

uint8_t TCompletion::Nuki(TPF301Reader& P) {
    TMemberSetValues v = MemberSet();
    if (!P.ReadNukiInp(Call("貫の入力"), v)) return crNothing;
    // Side 0 counts as left here, so the shift has a direction in every case.
    const int side = S.Side < 0 ? -1 : 1;
    const TSegment2D line = Offset(S.SideLine(0), side * v.Shift);
    TStringList rows;
    for (const std::string& r : v.Rows) rows.Add(r);
    // The sizes are tested before PlaceNukiInfo, so a bad row stops the input with the model
    // unchanged.
    if (const std::string p = NukiRowsSizeProblem(rows, "貫", "貫の入力を実行できません"); !p.empty()) {
        MessageDlg(p, mtError, {mbOK});
        return crNothing;
    }
    PlaceNukiInfo(F.Building(), line.P1, line.P2, v.Level, 0, v.BaseHeight, v.StartExtension, v.EndExtension, v.Name,
                  rows);
    return crModelChanged;
}

// Serves the board receivers and the furring strips: same sequence, different page, wording and
// kind number.
uint8_t TCompletion::Strip(TPF301Reader& P) {
    TMemberSetValues v = MemberSet();
    const bool board = Op == cOpBord_Inp;
    if (!(board ? P.ReadBordInp(Call("ボード受材の入力"), v) : P.ReadDouB(Call("胴縁の入力"), v))) return crNothing;
    {
        TStringList rows;
        for (const std::string& r : v.Rows) rows.Add(r);
        const std::string what = board ? "ボード受材" : "胴縁";
        if (const std::string p = NukiRowsSizeProblem(rows, what, what + "の入力を実行できません"); !p.empty()) {
            MessageDlg(p, mtError, {mbOK});
            return crNothing;
        }
    }
    // The wall the strips are fixed to gives the band the columns are looked for in.
    const Integer w = FindNearest_Walls(F.Building(), Pt_Mid(S.Pt1, S.Pt2), Floor, {}, kWallSearch, nullptr, {}, {}, 1);
    // No wall and a wall of thickness 0 both give 0 here, and the next line turns either into the
    // default.
    const double wall = w > 0 ? static_cast<double>(F.Building().Walls[w].Thickness) : 0.0;
    const double thickness = wall > 0 ? wall : kDefaultThickness;
    // Side 2 or -2 means the line through an end member, which the pointer movement stored in
    // guide points 1 and 2; the other sides use the stored side lines.
    const int side = S.Side;
    TSegment2D line = side == 2 || side == -2 ? TSegment2D{S.GuidePoint(1), S.GuidePoint(2)}
                                              : S.SideLine(side < -1 ? -1 : (side > 1 ? 1 : side));
    if (side != 0 && !v.Rows.empty()) {
        // The strip's outer side on the face: its line half its size inside.
        TStringList fields;
        // The first row's third field is the section code, and this one section sets the shift for
        // all rows. Rows with fewer than three fields cause no shift, and a field that is not a
        // number is read as code 0.
        fields.SetCommaText(v.Rows.front());
        if (fields.Count() > 2) {
            const double half = DivTol(MastSectionValue(1, StrToIntDef(fields[2], 0)), 2, 1e-11);
            // Moves the line back toward the centre by half the section: a section of 4500 on the
            // left face shifts it 2250 to the right, and the right face is mirrored.
            line = Offset(line, side > 0 ? -half : half);
        }
    }
    TStringList rows;
    for (const std::string& r : v.Rows) rows.Add(r);
    // In this method cOpDouB_InpC differs from cOpDouB_Inp by the second argument alone.
    GenerateNuki(F.Building(), board || Op == cOpDouB_InpC, line.P1, line.P2, v.Level, board ? 1 : 2, v.BaseHeight,
                 v.StartExtension, v.EndExtension, v.Name, rows, thickness);
    return crModelChanged;
}

uint8_t TCompletion::Foundation(TPF301Reader& P) {
    TStripSpecValues v;
    if (!P.ReadKisoInp(Call("基礎の入力"), v)) return crNothing;
    // The page holds its bar lists as vectors while the table takes TList_Longint, so each list is
    // copied over in its order.
    auto list = [](const std::vector<int32_t>& From) {
        TList_Longint l;
        for (int32_t x : From) l.Add(x);
        return l;
    };
    F.Building().Lists.Kiso.Add(v.Fugo, v.Concrete, v.WidthB, v.FootingWidth, v.CoreShift, v.Dg, v.Df,
                                v.FootingThickness, v.TopCover, v.BottomCover, static_cast<Byte>(v.StirrupHook ? 1 : 0),
                                v.StirrupBar, v.StirrupPitch, v.FootingBar, v.FootingPitch, S.Pt1.X, S.Pt1.Y, S.Pt2.X,
                                S.Pt2.Y, list(v.EdgeTop), list(v.EdgeBottom), list(v.CentreTop), list(v.CentreBottom));
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

// The block line comes first because it works without a panel; the branches after it stop with a
// message when there is none. The codes tested do not overlap, so the order of the later tests
// does not matter.
uint8_t TCompletion::Run() {
    if (Op == cOpKouzouBlockLine_Inp) return BlockLine();
    TPF301Reader* panel = F.Panel();
    if (!panel) {
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    if (IsBeamOp(Op)) return Beam(*panel);
    if (IsOneOf(Op, {cOpBase_Inp, cOpBase_Inp2, cOpPull_Inp, cOpPull_Inp2})) return Sill(*panel);
    if (Op == cOpFund_Inp) return StripFoundation(*panel);
    if (Op == cOpBlck_Inp) return Block(*panel);
    if (Op == cOpGbem_Inp) return GroundBeam(*panel);
    if (Op == cOpHisashi_Inp) return Canopy(*panel);
    if (Op == cOpJist_Inp) return Joists(*panel);
    if (Op == cOpKasagi_Inp) return Coping(*panel);
    if (Op == cOpTmpl_GtoG) return TempLine(*panel);
    if (Op == cOpNuki_Inp) return Nuki(*panel);
    if (IsOneOf(Op, {cOpBord_Inp, cOpDouB_Inp, cOpDouB_InpC})) return Strip(*panel);
    if (Op == cOpKiso_Inp) return Foundation(*panel);
    return crNothing;
}

}  // namespace

// Must agree with the branches of Run. A code listed here without a branch there would end in
// crNothing, and TLinearInput::Complete does not pass on a code missing from this list.
bool IsHorizontalMemberOp(TOpeType Op) {
    return IsOneOf(Op, {cOpBeam_Inp, cOpBeam_Inp2, cOpBase_Inp, cOpBase_Inp2, cOpPull_Inp, cOpPull_Inp2,
                        cOpFund_Inp, cOpBlck_Inp, cOpGbem_Inp, cOpHisashi_Inp, cOpKouzouBlockLine_Inp,
                        cOpJist_Inp, cOpKasagi_Inp, cOpTmpl_GtoG, cOpNuki_Inp, cOpBord_Inp, cOpDouB_Inp,
                        cOpDouB_InpC, cOpKiso_Inp});
}

uint8_t CompleteHorizontalMember(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor,
                                 TInpVar& InpVar) {
    return TCompletion(Form, Box, Op, Floor, InpVar).Run();
}

void HorizontalMemberLifecycle(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor,
                               uint8_t Event) {
    if (!IsBesideOp(Op)) return;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return;
    if (Event == ceEnd) {
        panel->HidePanel();
        return;
    }
    // Events other than start and storey change leave the page as it stands; the end was dealt
    // with above.
    if (Event != ceStart && Event != ceFloorChanged) return;
    TPanelCall c;
    c.Mode = cPanelModeShow;
    c.Anchor = 2;  // the panel's top-right at the paint box's
    const TPoint at = Form.ScreenPointOf(Box ? Box->Width() : 0, 0);
    c.X = at.X;
    c.Y = at.Y;
    // The defaults follow those of Beam and Sill so that the shown page matches the later
    // completion. No point exists yet, so no roof height is offered. The readers' answers are
    // ignored because the page is merely shown; its values are fetched on completion.
    if (Op == cOpBeam_Inp2) {
        TBeamInputValues v;
        v.Level = Floor;
        v.MemberLevelRecord = LevelRecordOf(Form.Building(), Floor);
        v.MovesEnabled = true;
        c.Caption = "梁の入力";
        panel->ReadBeamInput(c, v);
    } else {
        TSillInputValues v;
        v.MemberLevelRecord = LevelRecordOf(Form.Building(), 1);
        if (Op == cOpPull_Inp2) {
            c.Caption = "大引きの入力";
            panel->ReadPulInp(c, v);
        } else {
            c.Caption = "土台の入力";
            panel->ReadBasInp(c, v);
        }
    }
}

bool FindSillHeightUnderLine(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double& Height) {
    const BuildingModel& m = Building;
    // Sills are searched completely before sleepers, so a sleeper counts just when no sill fits.
    for (const auto* table : {&m.Sills, &m.Sleepers}) {
        for (int32_t i = 1; i <= table->Count(); ++i) {
            const TSillRec s = (*table)[i];
            if (!RunsAlong(s.Line, s.Width, P1, P2)) continue;
            // Z is added to the height of level 1 and the depth taken off: 50000 + 0 - 12000 gives
            // 38000. When nothing fits, Height keeps what the caller put in.
            Height = m.LevelHeight(1) + s.Z - s.Depth;
            return true;
        }
    }
    return false;
}

bool OpeningOnLine(const BuildingModel& Building, uint8_t Floor, const TPoint2D& P1, const TPoint2D& P2) {
    const auto& os = Building.Openings;
    for (int32_t i = 1; i <= os.Count(); ++i) {
        const TOpeningRec o = os[i];
        if (o.Level != Floor) continue;
        // Each call asks for one kind of relation, and either is enough; 10500 is the 105 mm
        // reach.
        if (Seg_Relation(o.P1, o.P2, P1, P2, 10500, 0, 1) || Seg_Relation(o.P1, o.P2, P1, P2, 10500, 0, 4))
            return true;
    }
    return false;
}

// Table order decides between several matches, not distance. The width is halved because it spans
// both sides of the centre line: 30000 allows 15000 to either side.
Integer FindStripFoundationUnderLine(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2) {
    const auto& fs = Building.NunoKiso;
    for (int32_t i = 1; i <= fs.Count(); ++i) {
        const TNunoKisoRec f = fs[i];
        if (Seg_Relation(f.Line.P1, f.Line.P2, P1, P2, f.Width / 2, 0, 0)) return i;
    }
    return 0;
}
