/*
 * Moves a picked column or roof strut to a new place in plan, or adds temporary grid points at a
 * distance from a clicked point. The step object is rebuilt for each event over the caller's input
 * variables, so the pick, the direction and the band state last between events only there. Step 0
 * waits for a pick, step 1 follows the cursor with a band, and the next click carries out the
 * change. A target inside the member's own outline shifts its record in place; a farther one is
 * checked for overlap, then the member is deleted and placed again.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/columns/column_edit_commands.h"
#include "commands/columns/column_input.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_type_codes.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/edits/member_deletion.h"
#include "model/edits/roof_upkeep.h"
#include "model/generation/column_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_pick.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "roof/placement/strut_placement.h"

namespace {

// Tolerance for the height and multiplier comparisons, so that rounding does not turn touching
// faces into an overlap.
constexpr double kEps = 1e-4;

// Gives the shared step fields the meaning they have here: Step is 0 before a pick and 1 after it,
// Side is -1 until the cursor has given a direction, and Base is the point the move starts from.
// The accessors return references, so assigning through them changes the step state.
struct TMoveStep {
    TMoveStep(const BuildingModel& Building, TInpVar& V) : B(Building), S(V) {}
    const BuildingModel& B;  // the building whose columns or struts move
    TStepFields S;
    uint8_t& Step() { return S.PointCount; }
    int32_t& Column() { return S.Pick1; }
    int32_t& Side() { return S.Side; }
    TPoint2D& Base() { return S.BasePoint; }
    TPoint2D& Current() { return S.Pt1; }
    bool Grid = false;   // temporary grid points: directions unrotated
    bool Strut = false;  // roof struts (小屋束) instead of columns
    // The pick is a 1-based index into the strut table or the column table, as Strut tells, so 0
    // counts as no pick.
    bool Valid() const {
        const BuildingModel& m = B;
        const int32_t i = S.Pick1;
        return i >= 1 && i <= (Strut ? m.Tuka.Count() : m.Columns.Count());
    }
    // The member's rotation in tenths of a degree, which makes the direction sectors turn with it.
    // Grid is tested first because that operation stores a pick of 1 without any member behind it.
    double Angle() {
        if (Grid || !Valid()) return 0.0;
        const BuildingModel& m = B;
        return Strut ? static_cast<double>(m.Tuka[Column()].Angle) : static_cast<double>(m.Columns[Column()].Angle);
    }
};

using TRing = std::array<TPoint2D, 5>;

// A closed ring: the fifth point repeats the first, so that the edge loops can take points e and e
// + 1 for e = 0 to 3 without wrapping.
TRing Footprint(const TPoint2D& At, const TColmRec& C) {
    TRing o{};
    PointMemberOutline(At, o, C.Width, C.Depth, C.Angle);
    o[4] = o[0];
    return o;
}

// Heights are absolute: the height of the storey the end refers to plus the record's own offset.
// This lets members entered on different storeys be compared directly.
double Bottom(BuildingModel& Building, const TColmRec& C) { return Building.LevelHeight(C.FloorLo) + C.Z1; }
double Top(BuildingModel& Building, const TColmRec& C) { return Building.LevelHeight(C.FloorHi) + C.Z2; }

// Sets or clears the mark of one record in either table. An index outside the table is ignored, so
// it may be called with a pick that no longer names a record.
template <class TTable>
void SelectIn(TTable& T, int32_t I, bool On) {
    if (I < 1 || I > T.Count()) return;
    auto r = T[I];
    r.Mark = On ? 1 : 0;
    T[I] = r;
}

void Select(BuildingModel& Building, int32_t I, bool On) { SelectIn(Building.Columns, I, On); }
void Select(BuildingModel& Building, const TMoveStep& U, bool On) {
    if (U.Strut) SelectIn(Building.Tuka, U.S.Pick1, On);
    else Select(Building, U.S.Pick1, On);
}

// The plan outline and height band of the member being moved.
struct TMovedBody {
    TRing Outline{};
    double Bottom = 0, Top = 0;
    bool HeadFlag = false;
};

// Both overloads reduce a record to the same outline and height band, so StretchMembers and
// TargetRefused need not know whether a column or a strut moves.
TMovedBody BodyOf(BuildingModel& Building, const TColmRec& C) {
    return {Footprint(C.Pos, C), Bottom(Building, C), Top(Building, C), C.HeadFlag != 0};
}

TMovedBody BodyOf(BuildingModel& Building, const TTukaRec& T) {
    TMovedBody b;
    PointMemberOutline(T.Pos, b.Outline, T.Width, T.Depth, T.Angle);
    b.Outline[4] = b.Outline[0];
    b.Bottom = Building.LevelHeight(T.Floor1) + T.Z1;
    b.Top = Building.LevelHeight(T.Floor2) + T.Z2;
    b.HeadFlag = T.HeadWins != 0;
    return b;
}

// Bands that only touch do not overlap: 0 to 280000 and 280000 to 560000 fail the second test, so
// a post standing on top of another is no obstacle.
bool HeightsOverlap(double F1, double H1, double F2, double H2) { return LessEps(F1, H2, kEps) && LessEps(F2, H1, kEps); }

// The placement's own overlap refusal, asked before anything is removed so
// that a refused move leaves the column where it was.
bool TargetRefused(BuildingModel& Building, const TMovedBody& Self, const TPoint2D& From, const TPoint2D& Target,
                   int32_t ColumnIndex, int32_t StrutIndex) {
    const BuildingModel& m = Building;
    TRing foot = Self.Outline;
    // The outline is shifted by the move and keeps its size and rotation, so the old record can
    // stay in the table during the test.
    for (TPoint2D& q : foot) q = {q.X + Target.X - From.X, q.Y + Target.Y - From.Y};
    const double f = Self.Bottom, h = Self.Top;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        // The member itself is still in its table and would block any short move. The caller
        // passes 0 for the table the member is not in; indices start at 1, so 0 skips nothing
        // there.
        if (i == ColumnIndex) continue;
        const TColmRec c = m.Columns[i];
        // Members in another height band cannot collide, however their outlines lie in plan.
        if (!HeightsOverlap(Bottom(Building, c), Top(Building, c), f, h)) continue;
        const TRing other = Footprint(c.Pos, c);
        if (Poly_Overlap(other.data(), 5, foot.data(), 5) != 0) {
            // The message is shown here, so on true the caller only has to clear the mark and
            // reset the step.
            MessageDlg("柱と重なりがあり配置できません。", mtInformation, {mbOK});
            return true;
        }
    }
    // Struts are tested as well when a column moves, and columns when a strut moves, because both
    // take up plan area in the same way.
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        if (i == StrutIndex) continue;
        const TTukaRec t = m.Tuka[i];
        const double tf = m.LevelHeight(t.Floor1) + t.Z1, th = m.LevelHeight(t.Floor2) + t.Z2;
        if (!HeightsOverlap(tf, th, f, h)) continue;
        TRing other{};
        PointMemberOutline(t.Pos, other, t.Width, t.Depth, t.Angle);
        other[4] = other[0];
        if (Poly_Overlap(other.data(), 5, foot.data(), 5) != 0) {
            MessageDlg("小屋束と重なりがあり配置できません。", mtInformation, {mbOK});
            return true;
        }
    }
    return false;
}

// The members that run into the column follow a move within its outline.
void StretchMembers(BuildingModel& Building, const TMovedBody& C, const TPoint2D& Move) {
    const TRing& Outline = C.Outline;
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{2, 17, 18, 88, 89}, &list, 0);
    const double cBot = C.Bottom, cTop = C.Top;
    for (int i = 0; i < list.Count(); ++i) {
        const Integer id = static_cast<Integer>(list.Objects(i));
        TSegment2D line;
        GetMemberLine(Building, id, line);
        // The first outline edge that the member's line crosses decides which end is adjusted; the
        // break below keeps a line that passes through two edges from being moved twice.
        for (size_t e = 0; e < 4; ++e) {
            TPoint2D x;
            if (Seg_Cross(line.P1, line.P2, Outline[e], Outline[e + 1], x) != 3) continue;
            // The end nearer to the crossing is the one that runs into the post. With the crossing
            // 50 from P2 and 3000 from P1, P2 moves; on a tie P1 does.
            const bool endSide = GreaterEps(Pt_Dist(line.P1.X, line.P1.Y, x.X, x.Y),
                                            Pt_Dist(line.P2.X, line.P2.Y, x.X, x.Y), kEps);
            double top = 0, bottom = 0;
            GetMemberHeightsAtPoint(Building, id, endSide ? line.P2 : line.P1, top, bottom);
            // The member follows if its top lies above the post's bottom and not above the post's
            // top. With HeadFlag set it also follows when it reaches or passes the post's top but
            // starts below it. For a post from 0 to 280000, a beam from 270000 to 290000 follows
            // only with HeadFlag.
            const bool meets = (GreaterEps(top, cBot, kEps) && !GreaterEps(top, cTop, kEps)) ||
                               (LessEps(bottom, cTop, kEps) && !GreaterEps(cTop, top, kEps) && C.HeadFlag);
            if (meets) {
                TPoint2D& p = endSide ? line.P2 : line.P1;
                // Only one coordinate of the end follows the move, Y for the first and third edge
                // and X for the other two; the other coordinate stays as it was.
                if (e == 0 || e == 2) p.Y += Move.Y;
                else p.X += Move.X;
                SetMemberLine(Building, id, line);
            }
            break;
        }
    }
}

// Draws the cross mark of the free move or the direction arrow of the measured moves. The result
// goes into BandShown, where 255 tells EraseBand that there is something to take away.
uint8_t DrawMoveBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TMoveStep& U) {
    TCanvas* c = Form.GetCanvas();
    if (U.Step() != 1) return 0;
    if (!c || !Box) return 255;
    if (Op == cOpColm_MoveM) {
        DrawCrossMark(*c, *Box, U.Current().X, U.Current().Y);
    } else if (U.Side() >= 0) {
        // Side counts steps of 45 degrees from the member's own angle. Angle 900 with Side 2 gives
        // 1800 tenths, which is pi, so the arrow points to negative X.
        const double a = (U.Angle() + U.Side() * 450) / 1800 * 3.14159265358979323846;
        // The arrow is a quarter of the grid module long, cut to a whole number: 22750 for a
        // module of 91000.
        const TPoint2D tip = Pt_Polar(U.Base(), a, std::trunc(Form.GridModule() / 4));
        DrawWorldLine(*c, *Box, U.Base().X, U.Base().Y, tip.X, tip.Y);
        DrawArrowHead(*c, *Box, U.Base(), tip, false);
    }
    return 255;
}

// The band is removed by drawing it a second time in the same place. Base, Current, Side and the
// member's angle must therefore be unchanged since it was drawn, which is why callers erase first
// and update afterwards. A second call finds BandShown at 0 and draws nothing.
void EraseBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TMoveStep& U) {
    if (U.S.BandShown == 255) DrawMoveBand(Form, Box, Op, U);
    U.S.BandShown = 0;
}

// Temporary grid points at the distance from the base point, on every storey
// ticked on the page, except where one of that storey already stands.
uint8_t AddTempGridPoints(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, TMoveStep& U) {
    // A click before the cursor has chosen a direction has nothing to measure along.
    if (U.Side() < 0) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    const int storeys = Form.Building().StoreyCount();
    TTempOffsetValues v;
    // One tick for each storey and one more for the level above them. Entry 0 is storey 1: with
    // two storeys there are three entries, and Floor 2 ticks entry 1 in advance.
    v.Storeys.assign(static_cast<size_t>(storeys + 1), false);
    if (Floor >= 1 && Floor <= storeys + 1) v.Storeys[Floor - 1u] = true;
    // When the page is cancelled the band and the step stay as they are, so the user can click
    // again.
    if (!panel->ReadTmpOfs(PanelCallAtCursor(Form, "仮グリッド追加"), v)) return crNothing;
    EraseBand(Form, Box, cOpGrid_Add, U);
    // The angle is 0 because grid points have no rotation, in line with what Angle returns for
    // this operation.
    const TPoint2D move = SectorMoveVector(static_cast<uint8_t>(U.Side()), v.Distance, 0);
    const TPoint2D target{U.Base().X + move.X, U.Base().Y + move.Y};
    BuildingModel& m = Form.Building();
    // At most the first six entries are used, whatever the storey count is.
    for (size_t k = 0; k < v.Storeys.size() && k < 6; ++k) {
        if (!v.Storeys[k]) continue;
        const Byte storey = static_cast<Byte>(k + 1);
        bool taken = false;
        for (int32_t i = 1; i <= m.TempGrids.Count() && !taken; ++i) {
            const TTempGridRec t = m.TempGrids[i];
            // A point less than 100 units, one millimetre, from the target counts as already
            // standing there. The storey has to match too, so the same place on another storey is
            // still filled.
            taken = t.Attr9 == storey && Pt_Dist(t.Pos.X, t.Pos.Y, target.X, target.Y) < 100;
        }
        if (taken) continue;
        TTempGridRec r{};
        r.Attr9 = storey;
        r.Pos = target;
        AddTempGrid(m, r);
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// The struts' small move and re-placement: the same rules as the columns',
// the strut placement cutting the members around its new place.
uint8_t MoveStrut(TEditorServices& Form, const TPoint2D& Target, const TPoint2D& Move, int32_t Index) {
    BuildingModel& m = Form.Building();
    TTukaRec t = m.Tuka[Index];
    const TMovedBody body = BodyOf(Form.Building(), t);
    // Any result but 0 is accepted. A target inside the strut's own outline needs no new
    // placement, only an adjustment of what surrounds it.
    if (Poly_PointInside(Target, body.Outline.data(), 4) != 0) {
        StretchMembers(m, body, Move);
        // The pass is given only the index, so it works with the position the table holds. It runs
        // here for the old place and again after the new position is stored; moving the write
        // above this call would leave the old place untreated.
        FloorCutoutsPass(m, kKindTuka, Index);
        t.Pos = Target;
        t.Mark = 0;
        m.Tuka[Index] = t;
        FloorCutoutsPass(m, kKindTuka, Index);
        DeleteMarked_Floors(m, 0);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    // Nothing in the model has changed yet apart from the mark, so a refusal needs no restoring.
    if (TargetRefused(Form.Building(), body, t.Pos, Target, 0, Index)) {
        SelectIn(m.Tuka, Index, false);
        return crStepReset;
    }
    const TTukaRec copy = t;
    const Integer address = OfsBaseValue(kBaseTuka) + copy.ID;
    // Put back as it was should the placement refuse the new place.
    const TRecordTable<TTukaRec> struts = m.Tuka;
    const auto floors = m.Floors;
    constexpr Integer kParkedMemo = -1;
    // The memo is keyed by the strut's address, so it has to be moved aside before the record is
    // deleted.
    m.Lists.BuzaiMemo.MoveMemo(address, kParkedMemo);
    DeleteTukaAt(m, m.Tuka.Count(), Index, true, true, false);
    // Counted after the deletion, so growth beyond this number shows that the placement succeeded.
    // With five struts it is 4; a count of 5 afterwards means placed, and 4 means refused.
    const Integer before = m.Tuka.Count();
    // The second point travels by the same vector, so its position relative to the strut is kept.
    const TPoint2D q{copy.Pos2.X + Move.X, copy.Pos2.Y + Move.Y};
    PlaceTukaLike(m, copy, Target, q);
    if (m.Tuka.Count() <= before) {
        m.Tuka = struts;
        m.Floors = floors;
        m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, address);
        // The table copy was taken while the strut was marked as picked, so the mark comes back
        // with it and has to be cleared again.
        SelectIn(m.Tuka, Index, false);
        return crStepReset;
    }
    // The new record keeps its place, heights and joints; it takes the old
    // strut's identifier, name and memo.
    TTukaRec r = m.Tuka[m.Tuka.Count()];
    // The memo's address is the base value plus the identifier, so this line is what makes the old
    // address valid for the new record.
    r.ID = copy.ID;
    r.Name = copy.Name;
    r.Mark = 0;
    m.Tuka[m.Tuka.Count()] = r;
    m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, address);
    // The joints of the old place go with it.
    if (copy.JointNo1 != -1) DeleteKanaRec(Form.Building(), copy.JointNo1);
    // The joints are deleted only once the placement has succeeded, since a strut put back after a
    // refusal still refers to them. A number of -1 means that end has no joint.
    if (copy.JointNo2 != -1) DeleteKanaRec(Form.Building(), copy.JointNo2);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// True when the column shares some height with the given band; a column that merely starts where
// the band ends does not count.
bool ColumnSpansHeight(const BuildingModel& Building, const TColmRec& C, double Bottom, double Top) {
    const double b = Building.LevelHeight(C.FloorLo) + C.Z1, t = Building.LevelHeight(C.FloorHi) + C.Z2;
    return LessEps(b, Top, kEps) && LessEps(Bottom, t, kEps);
}

// A post stands at the end of a wall when the end lies in its footprint
// grown by a millimetre (walls stop at the post's face).
bool PostAtWallEnd(const BuildingModel& Building, const TWallRec& W, const TPoint2D& End) {
    const double bottom = Building.LevelHeight(W.FloorLo) + W.Z1, top = Building.LevelHeight(W.FloorHi) + W.Z2;
    for (Integer i = 1; i <= Building.Columns.Count(); ++i) {
        const TColmRec c = Building.Columns[i];
        if (!ColumnSpansHeight(Building, c, bottom, top)) continue;
        TRing o{};
        // Adding 200 to each dimension grows the outline by 100 on every side. A post 10500 wide
        // then reaches 5350 from its centre instead of 5250, so a wall that stops exactly at its
        // face lies clearly inside.
        PointMemberOutline(c.Pos, o, c.Width + 200, c.Depth + 200, c.Angle);
        o[4] = o[0];
        if (Poly_PointInside(End, o.data(), 4) != 0) return true;
    }
    return false;
}

// A bearing wall: a multiplier, a bearing face chosen on it or a brace.
bool BracedWall(const BuildingModel& Building, const TWallRec& W) {
    // A face value below 0 means that none was chosen, so 0 already counts as a choice.
    if (GreaterEps(W.Multiplier, 0, kEps) || W.FaceSpec1 >= 0 || W.FaceSpec2 >= 0) return true;
    for (Integer i = 1; i <= Building.Hagara.Count(); ++i)
        if (Building.Hagara[i].WallID == W.ID && Building.Hagara[i].FrameKind == kFrameSujikai) return true;
    return false;
}

// The openings whose span a post moved to Target stands in (inside by more
// than a millimetre, on the opening's line): taken before the move, which
// splits such an opening around the post.
std::vector<std::string> OpeningsAt(const BuildingModel& Building, const TColmRec& C, const TPoint2D& Target) {
    std::vector<std::string> out;
    const double width = C.Width, depth = C.Depth;  // packed fields: copied out
    // The larger half dimension is used whatever the rotation, so a slim post turned across the
    // opening is still found.
    const double half = std::max(width, depth) / 2;
    for (Integer i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        // The upper level is excluded, but at least one level is tested. A post from 1 to 3 meets
        // openings on levels 1 and 2, and one with both floors at 1 still meets level 1.
        if (!(C.FloorLo <= o.Level && o.Level < std::max<Byte>(C.FloorHi, static_cast<Byte>(C.FloorLo + 1)))) continue;
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y, Target.X, Target.Y, side, before, after)) continue;
        // Distances along the line are negative while the point lies between the ends, so both
        // must be below -100 to be inside by more than a millimetre. With a half width of 5250, an
        // opening 4000 to the side is found and one 6000 away is not. The span's name is kept
        // rather than an index, because the move may replace the record.
        if (std::fabs(side) < std::max(half, 100.0) && before < -100 && after < -100)
            out.push_back(GridSpanName(Building, o.P1, o.P2));
    }
    return out;
}

// What a moved post entered or left that the designer should look at: the
// openings it now stands in (found before the move), and a bearing wall
// that lost the post at its end (walls it stood at before the move).
std::string MovedPostWarnings(const BuildingModel& Building, const std::vector<std::string>& Openings,
                              const std::vector<Integer>& WallsAtFrom) {
    std::string text;
    for (const std::string& o : Openings) text += "\n・開口（" + o + "）の幅の中に柱が入りました。開口は柱で分かれます。";
    // Walls are looked up by identifier, since deleting and placing a post can shift table
    // positions. A wall that no longer exists is passed over.
    for (Integer id : WallsAtFrom) {
        Integer w = 0;
        for (Integer k = 1; k <= Building.Walls.Count() && w == 0; ++k)
            if (Building.Walls[k].ID == id) w = k;
        if (w == 0) continue;
        const TWallRec wall = Building.Walls[w];
        // Losing an end post is reported only for walls that take bearing; other walls produce no
        // message.
        if (!BracedWall(Building, wall)) continue;
        for (const TPoint2D& end : {wall.P1, wall.P2})
            if (!PostAtWallEnd(Building, wall, end)) {
                text += "\n・耐力壁（" + GridSpanName(Building, wall.P1, wall.P2) + "）の端に柱がなくなりました。";
                // One line per wall is enough, even when both ends have lost their post.
                break;
            }
    }
    // An empty result tells the caller to show no dialog.
    if (text.empty()) return "";
    return "柱を移動しました。" + text + "\n柱の位置を確かめてください。元に戻すで移動前に戻せます。";
}

// The walls with an end at the post before it moves.
std::vector<Integer> WallsEndingAt(const BuildingModel& Building, const TColmRec& C) {
    std::vector<Integer> out;
    TRing o{};
    // Grown by the same margin as in PostAtWallEnd. If the two differed, a wall could be listed
    // here and then be judged by another rule after the move.
    PointMemberOutline(C.Pos, o, C.Width + 200, C.Depth + 200, C.Angle);
    o[4] = o[0];
    for (Integer k = 1; k <= Building.Walls.Count(); ++k) {
        const TWallRec w = Building.Walls[k];
        const double bottom = Building.LevelHeight(w.FloorLo) + w.Z1, top = Building.LevelHeight(w.FloorHi) + w.Z2;
        if (!ColumnSpansHeight(Building, C, bottom, top)) continue;
        if (Poly_PointInside(w.P1, o.data(), 4) != 0 || Poly_PointInside(w.P2, o.data(), 4) != 0) out.push_back(w.ID);
    }
    return out;
}

// Carries out the click at step 1. The measured moves ask the panel for an amount and go from the
// base point in the chosen sector, while the free column move takes the cursor's snapped position
// as the target.
uint8_t Move(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TMoveStep& U) {
    BuildingModel& m = Form.Building();
    if (!U.Valid()) return crNothing;
    TPoint2D target = U.Current(), move{0, 0};
    if (Op == cOpColm_Move || Op == cOpTuka_Move) {
        if (U.Side() < 0) return crNothing;
        TPF301Reader* panel = Form.Panel();
        if (!panel) return crNothing;
        TColumnMoveValues v;
        if (!panel->ReadColmMove(PanelCallAtCursor(Form, U.Strut ? "小屋束の移動" : "柱の移動"), v))
            return crNothing;
        move = SectorMoveVector(static_cast<uint8_t>(U.Side()), v.Amount, U.Angle());
        target = {U.Base().X + move.X, U.Base().Y + move.Y};
    }
    // The arrow's direction is read from the member's record, so the band has to be erased before
    // that record is moved or deleted.
    EraseBand(Form, Box, Op, U);
    const int32_t index = U.Column();
    if (U.Strut) return MoveStrut(Form, target, move, index);
    TColmRec c = m.Columns[index];
    // Both lists describe the state before the move. Afterwards the walls and openings around the
    // post may have been split, and the comparison in MovedPostWarnings would lose its starting
    // point.
    const std::vector<Integer> wallsAtFrom = WallsEndingAt(m, c);
    const std::vector<std::string> openingsAt = OpeningsAt(m, c, target);
    const TMovedBody body = BodyOf(Form.Building(), c);
    if (Poly_PointInside(target, body.Outline.data(), 4) != 0) {
        // Beams are stretched while the body still describes the old outline, because the
        // crossings are searched on that outline.
        StretchMembers(m, body, move);
        FloorCutoutsPass(m, 1, index);
        c.Pos = target;
        c.Mark = 0;
        m.Columns[index] = c;
        FloorCutoutsPass(m, 1, index);
        DeleteMarked_Floors(m, 0);
        Form.SetContinuousEnabled(true);
        if (const std::string w = MovedPostWarnings(m, openingsAt, wallsAtFrom); !w.empty())
            MessageDlg(w, mtWarning, {mbOK});
        return crModelChanged;
    }
    if (TargetRefused(Form.Building(), body, c.Pos, target, index, 0)) {
        Select(Form.Building(), index, false);
        return crStepReset;
    }
    const TColmRec copy = c;
    // The memo would go with the removed record: it waits under a key no
    // element has and comes back under the column's identifier.
    const Integer address = OfsBaseValue(kBaseColumn) + copy.ID;
    constexpr Integer kParkedMemo = -1;
    m.Lists.BuzaiMemo.MoveMemo(address, kParkedMemo);
    // The old column goes first because the two footprints can still overlap: a post 10500 wide
    // moved by 8000 has its centre outside the old outline but covers part of it, and the
    // placement would refuse it.
    DeleteColumnWithRefs(m, m.Columns.Count(), index, true, true, true);
    const Integer placed = PlaceColumnLike(m, copy, target, false);
    if (placed > 0) {
        // The placed record keeps its new position, heights and joints; the
        // rest, with the identifier and name, is the old column's.
        const TColmRec fresh = m.Columns[placed];
        // Starting from the old record keeps every field not named below, so a new field in the
        // record is carried over unless it is added to this list.
        TColmRec r = copy;
        r.Pos = fresh.Pos;
        r.Z1 = fresh.Z1;
        r.Z2 = fresh.Z2;
        r.JointNo1 = fresh.JointNo1;
        r.JointNo2 = fresh.JointNo2;
        r.EndFlags1 = fresh.EndFlags1;
        r.EndFlags2 = fresh.EndFlags2;
        r.Flags = fresh.Flags;
        r.Mark = 0;
        m.Columns[placed] = r;
    }
    m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, address);
    // Clears the marked bit on all hold-downs and leaves their other flag bits alone.
    for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
        THoldDownRec h = m.HoldDowns[i];
        h.Flags = h.Flags & ~kFlagMarked;
        m.HoldDowns[i] = h;
    }
    Form.SetContinuousEnabled(true);
    if (placed > 0) {
        // The post placed anew splits the wall it lands in: the piece left
        // between the old place and the new ends where the post stood too.
        std::vector<Integer> walls = wallsAtFrom;
        // The copy still holds the old position while the walls are those after the move, so this
        // finds newly cut pieces that end there. Identifiers already listed are skipped, so no
        // wall is reported twice.
        for (Integer id : WallsEndingAt(m, copy))
            if (std::find(walls.begin(), walls.end(), id) == walls.end()) walls.push_back(id);
        if (const std::string w = MovedPostWarnings(m, openingsAt, walls); !w.empty())
            MessageDlg(w, mtWarning, {mbOK});
    }
    return crModelChanged;
}

}  // namespace

// Routes the events of the four operations. Picks made by mouse, menu or candidate list all end in
// ceIndexPicked, which alone marks the member and opens step 1.
uint8_t Cmd_ColumnMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t Floor,
                       TInpVar& InpVar, uint8_t&) {
    if (Op != cOpColm_Move && Op != cOpColm_MoveM && Op != cOpGrid_Add && Op != cOpTuka_Move) return crNothing;
    TMoveStep u(Form.Building(), InpVar);
    u.Grid = Op == cOpGrid_Add;
    u.Strut = Op == cOpTuka_Move;
    BuildingModel& m = Form.Building();
    switch (Event) {
        case ceRestart: u.S.BandShown = DrawMoveBand(Form, Box, Op, u); return crNothing;
        case ceCandidatePicked:
            u.Column() = u.S.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            // A strut comes as its element address from the pick or the menu.
            if (u.Strut && u.Step() == 0 && u.Column() > m.Tuka.Count()) {
                Integer local = 0;
                u.Column() = GetMemberKind(m, u.Column(), &local) == kKindTuka ? local : 0;
            }
            if (Op == cOpGrid_Add) {
                if (u.Step() != 0) return crNothing;
                u.Base() = u.Current();
                // No member is involved, so the pick is only a placeholder; the snapped cursor
                // position becomes the base point.
                u.Column() = 1;
                u.Step() = 1;
                u.Side() = -1;
                return crRedraw;
            }
            // Ignored while a move is already running, so a late event cannot replace the picked
            // member and leave the first one marked.
            if (u.Step() != 0 || !u.Valid()) return crNothing;
            const TPoint2D at = u.Strut ? m.Tuka[u.Column()].Pos : m.Columns[u.Column()].Pos;
            u.Base() = at;
            u.Current() = at;
            Select(Form.Building(), u, true);
            u.Step() = 1;
            // No direction is known until the cursor moves, so a click before that does nothing in
            // the measured operations.
            u.Side() = -1;
            return crRedraw;
        }
        case ceEnd:
            EraseBand(Form, Box, Op, u);
            // Leaving the command in the middle of a move must not leave the member marked. Grid
            // points mark nothing, and their placeholder pick of 1 would address the first column.
            if (u.Step() == 1 && Op != cOpGrid_Add) Select(Form.Building(), u, false);
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const TPoint2D p = pt.Raw;
    const int code = pt.Code;
    if (code == 0 && u.Step() == 1) {
        if (Op == cOpColm_MoveM) {
            // Side is -1 until the first mark has been drawn, which forces that drawing even if
            // the cursor still lies on the start point. After that, movements of less than one
            // unit are ignored.
            if (u.Side() >= 0 && Pt_Dist(pt.Snapped.X, pt.Snapped.Y, u.Current().X, u.Current().Y) < 1) return crNothing;
            EraseBand(Form, Box, Op, u);
            u.Current() = pt.Snapped;
            u.Side() = 0;
        } else {
            // The direction is taken from the raw cursor position, and the band is redrawn only
            // when the sector changes.
            const int side = MoveSectorCode(u.Base(), p, u.Angle());
            if (side == u.Side()) return crNothing;
            EraseBand(Form, Box, Op, u);
            u.Side() = side;
        }
        u.S.BandShown = DrawMoveBand(Form, Box, Op, u);
        return crNothing;
    }
    if (Op == cOpGrid_Add && u.Step() == 0) {
        if (code == 0 || code == 1) u.Current() = pt.Snapped;
        if (code == 1) Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    if (Op == cOpGrid_Add && code == 1 && u.Step() == 1) return AddTempGridPoints(Form, Box, Floor, u);
    if (code == 1 && u.Step() == 0 && u.Strut) {
        Byte side = 0;
        TStringList list;
        const Integer found =
            PickElementAt(m, false, false, p, Form.PickDistance(), {kKindTuka}, side, &list, nullptr, false);
        // Several struts may lie under the cursor; the helper then offers them, and the choice
        // returns as ceCandidatePicked.
        return PostPickOrOfferCandidates(Form, found, list, u.Column());
    }
    if (code == 1 && u.Step() == 0) {
        const Integer i = FindNearest_Columns(m, p, Floor, 0, Form.PickDistance(), 0);
        if (i <= 0) return crNothing;
        u.Column() = i;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    if (code == 1 && u.Step() == 1) return Move(Form, Box, Op, u);
    // Cancelling goes back to step 0, where another member can be picked without starting the
    // command again.
    if (code == 3 && u.Step() == 1) {
        EraseBand(Form, Box, Op, u);
        if (Op != cOpGrid_Add) Select(Form.Building(), u, false);
        u.Step() = 0;
        return crRedraw;
    }
    return crNothing;
}
