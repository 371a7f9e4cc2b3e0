/*
 * Runs one redraw of the plan as a fixed sequence of registered sub-passes and holds the rules
 * they share about layers and colours. A redraw first clears the drawn flags and the list of drawn
 * labels, then runs each sub-pass whose gate finds a shown item. Flags found set afterwards
 * therefore belong to this redraw, which the debug crosses rely on. Sub-passes, extra flag
 * clearers and the source of debug outlines are registered from outside and kept in function-level
 * statics.
 */
#include "drawing/pass/plan_draw_pass.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "core/shapes/dimension_lines.h"
#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/pass/text_move_picks.h"
#include "geometry/key_guard.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"

namespace {

// Both ends are inclusive, so a single item is written as {11, 11}.
struct TGateRange {
    int16_t First, Last;
};
struct TGate {
    std::initializer_list<TGateRange> Items;
};

// Drawing items whose "表示" opens each sub-pass, in pass order.
const std::array<std::vector<TGateRange>, cPlanSubPassCount> cGates = {{
    {{144, 144}},  // 図形データ
    {{11, 11}},
    {{97, 105}, {125, 125}},  // foundations and anchor bolts
    {{13, 25}, {27, 27}},
    {{29, 35}},
    {{36, 36}},
    {{37, 37}},
    {{74, 78}, {86, 88}, {140, 140}},  // joists, ledgers, floors, floor openings, spacers, joist regions
    {{7, 7}},
    {{167, 167}},
    {{168, 168}},
    {{169, 169}},
    {{73, 73}},
    {{39, 48}},
    {{67, 67}},
    {{38, 38}, {55, 55}, {64, 64}, {68, 72}, {89, 93}},  // wall framing, opening frames
    {{82, 85}, {143, 143}},                              // grooves, canopies, dummy members
    {{94, 95}},                                          // insulation and board pieces
    {{141, 142}},                                        // structure-block lines and blocks
    {{145, 148}},                                        // floor-beam loads and load adjustments
    {{131, 131}},
    {{132, 132}},
    {{133, 133}},
    {{134, 134}},
    {{135, 135}},
    {{137, 137}},
    {{138, 138}},
    {{139, 139}},
    {{6, 6}},
    {{170, 170}},
    {{171, 171}},
    {{172, 172}},
    {{150, 150}},
    {{151, 151}},
    {{152, 152}},
    {{153, 153}},
    {{154, 154}},
    {{155, 155}},
    {{156, 156}},
    {{157, 157}},
    {{158, 158}},
    {{159, 159}},
    {{160, 160}},
    {{161, 162}},
    {{163, 163}},
    {{164, 164}},
    {{165, 165}},
    {{166, 166}},
    {},  // grid axes: the sub-pass tests its own items
}};

std::array<TPlanSubPassProc, cPlanSubPassCount>& SubPasses() {
    // A static inside the function is built on first use, so registration works even from another
    // file's static initialisers. Slots not yet filled hold an empty function, which the redraw
    // skips.
    static std::array<TPlanSubPassProc, cPlanSubPassCount> passes;
    return passes;
}

std::vector<std::function<void()>>& ExtraClearers() {
    static std::vector<std::function<void()>> clearers;
    return clearers;
}

TPlanDebugOutlines& DebugOutlines() {
    // Starts empty, which means no debug outlines until a source is set.
    static TPlanDebugOutlines source;
    return source;
}

template <class Table>
void ClearTable(Table& T, uint32_t Bits) {
    // Tables count from 1, while the lists in the next function count from 0.
    for (int32_t i = 1; i <= T.Count(); ++i) {
        auto& r = T[i];
        // The mask is applied in 32 bits and cast back because Flags can differ in type from table
        // to table. Flags 7 with Bits 4 becomes 3; other bits survive.
        r.Flags = static_cast<decltype(r.Flags)>(static_cast<uint32_t>(r.Flags) & ~Bits);
    }
}

template <class List, class Keep>
void ClearList(List& L, Keep KeepFlag) {
    for (int32_t i = 0; i < L.Count(); ++i) {
        auto& item = L.GetItem(i);
        // Items the predicate accepts keep their flag from the previous redraw.
        if (KeepFlag(item)) continue;
        item.Flags = static_cast<decltype(item.Flags)>(static_cast<uint32_t>(item.Flags) & ~cFlagDrawn);
    }
}

template <class List>
void ClearList(List& L) {
    ClearList(L, [](const auto&) { return false; });
}

// The high bit says the key is down now; the low bits are ignored, so a toggle state does not
// count.
bool KeyHeld(uint16_t Key) { return (GetKeyState(Key) & 0x8000) != 0; }

// The storey record nearest to an absolute height: its level, and the
// height taken relative to that level.
bool NearestStoreyRecord(const BuildingModel& m, double AbsHeight, Byte& Level, double& Relative) {
    // Zero can stand for "none found" because grid records are numbered from 1.
    int32_t best = 0;
    double bestDist = 0;
    for (int32_t i = 1; i <= m.Grids.Count(); ++i) {
        const TGridRec& g = m.Grids[i];
        // Levels above 6 are passed over, so a level returned from here satisfies CheckLevel.
        if (g.Kind != kLevelKindStorey || g.Floor > 6) continue;
        const double d = std::fabs(AbsHeight - (m.LevelHeight(g.Floor) + g.Z));
        // The strict comparison keeps the earlier record on a tie: between storeys at 3000 and
        // 6000, a height of 4500 goes to the one listed first.
        if (best == 0 || d < bestDist) best = i, bestDist = d;
    }
    if (best == 0) return false;
    Level = m.Grids[best].Floor;
    // Measured from the level, not from the record's own Z. With the level at 3000 and Z = 50, a
    // height of 3100 gives 100.
    Relative = AbsHeight - m.LevelHeight(Level);
    return true;
}

void CheckLevel(Byte Level) {
    // Level is an unsigned byte, so the upper bound is the only one to test.
    if (Level > 6) throw ERangeError("Range check error");
}

// The plan's members for the debug crosses: column centres, sill, sleeper
// and beam lines drawn in this redraw.
void DrawPlanDebugCrosses(const TDrawParam& P) {
    // Reads the drawn flags and so has to run after the sub-passes and before the next clearing.
    std::vector<TPoint2D> points;
    std::vector<TSegment2D> lines;
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Columns.Count(); ++i)
        if (m.Columns[i].Flags & cFlagDrawn) points.push_back(m.Columns[i].Pos);
    for (auto* t : {&m.Sills, &m.Sleepers})
        for (int32_t i = 1; i <= t->Count(); ++i)
            if ((*t)[i].Flags & cFlagDrawn) lines.push_back((*t)[i].Line);
    for (int32_t i = 1; i <= m.Beams.Count(); ++i)
        if (m.Beams[i].Flags & cFlagDrawn) lines.push_back(m.Beams[i].Line);
    DrawDebugCrosses(P, points, lines);
}

void DrawDebugOutlines(const TDrawParam& P, bool Ctrl) {
    // Needs both a source and a paint box; otherwise the keys have no effect.
    if (!DebugOutlines() || !P.PaintBox) return;
    static constexpr char cLetters[] = {'A', 'S', 'Q', 'W', 'D', 'F'};
    std::vector<char> letters;
    // Of these letters only the first held in array order counts, so with A and S down A wins.
    for (char l : cLetters)
        if (KeyHeld(static_cast<uint16_t>(l))) {
            letters.push_back(l);
            break;
        }
    // Z and X are looked at only when none of the letters above is held, and unlike those they can
    // act together.
    if (letters.empty()) {
        if (KeyHeld('Z')) letters.push_back('Z');
        if (KeyHeld('X')) letters.push_back('X');
    }
    TCanvas& c = *P.PaintBox->Canvas();
    for (char l : letters) {
        std::vector<std::vector<TPoint2D>> chains;
        // The source fills chains for one letter and the current floor; Ctrl is passed through for
        // it to interpret.
        DebugOutlines()(l, P.Floor, Ctrl, chains);
        for (const auto& chain : chains)
            if (chain.size() >= 2)
                DrawSegmentChain(c, *P.PaintBox, chain, static_cast<int32_t>(chain.size()) - 1, 5, 0);
    }
}

}  // namespace

void DrawDebugCrosses(const TDrawParam& P, const std::vector<TPoint2D>& Points, const std::vector<TSegment2D>& Lines) {
    if (!P.PaintBox) return;
    TQPaintBox& box = *P.PaintBox;
    TCanvas& c = *box.Canvas();
    c.Pen()->SetColor(clRed);
    // The crosses are five paper millimetres high whatever the zoom, as the size is derived from
    // the visible world and pixel areas.
    const int32_t size = PaperMmToPixels(5, P.WorldRect, P.PixelSize);
    auto cross = [&](const TPoint2D& at) {
        // The mark is a text character that takes the pen's colour at that moment, hence the pen
        // is set to red beforehand.
        DrawRotatedText(c, "×", c.Pen()->Color(), size, TPoint{box.WorldToPixelX(at.X), box.WorldToPixelY(at.Y)}, 0,
                        0, 0);
    };
    for (const TPoint2D& p : Points) cross(p);
    for (const TSegment2D& s : Lines) {
        // Ends are rounded to whole world units once and used for both the line and its crosses,
        // so the marks sit on the drawn ends.
        const TPoint2D a{std::round(s.P1.X), std::round(s.P1.Y)}, b{std::round(s.P2.X), std::round(s.P2.Y)};
        DrawClippedSegment(c, box, a, b, 1, 0);
        cross(a);
        cross(b);
    }
}

// A second registration for the same slot replaces the first. An index past the end throws before
// the array is touched.
void SetPlanSubPass(TPlanSubPass Pass, TPlanSubPassProc Proc) {
    if (Pass >= cPlanSubPassCount) throw ERangeError("Range check error");
    SubPasses()[Pass] = std::move(Proc);
}

// One shown item in one of the ranges is enough to open the pass: the pair 97 to 105 and 125 opens
// when only 125 is shown.
bool PlanSubPassGate(TPlanSubPass Pass, const TDrawParam& DrawParam) {
    if (Pass >= cPlanSubPassCount) throw ERangeError("Range check error");
    const auto& gate = cGates[Pass];
    // An empty gate means always open; the pass then has to test its own items.
    if (gate.empty()) return true;
    for (const TGateRange& r : gate)
        for (int32_t i = r.First; i <= r.Last; ++i)
            if (DrawItemShown(DrawParam, i)) return true;
    return false;
}

// Clearers add up and run in the order they were added, at the end of each clearing. Nothing
// removes one, so adding the same clearer twice runs it twice.
void AddDrawnFlagClearer(std::function<void()> Clear) { ExtraClearers().push_back(std::move(Clear)); }

// Replaces the earlier source; an empty function switches the outlines off.
void SetPlanDebugOutlines(TPlanDebugOutlines Source) { DebugOutlines() = std::move(Source); }

// Has to run before the sub-passes, or elements left out of this redraw would still count as
// drawn. A new table or list that carries the drawn flag needs a line here or a clearer added
// through AddDrawnFlagClearer.
void ClearPlanDrawnFlags(BuildingModel& m) {
    // Used for columns, rooms and walls, which also carry a mark for being drawn as part of the
    // storey below.
    const uint32_t both = cFlagDrawn | cFlagDrawnBelow;
    // A dimension line of another storey or a hidden one is no longer pickable.
    TList_Dimensions& dims = *m.CoreLists.Dimensions;
    for (int i = 0; i < dims.Count(); ++i) dims.GetItem(i)->Flags &= ~cDimDrawnFlag;
    ClearTable(m.AxisPosX, cFlagDrawn);
    ClearTable(m.AxisPosY, cFlagDrawn);
    ClearTable(m.AxisLines, cFlagDrawn);
    ClearTable(m.Columns, both);
    ClearTable(m.Beams, cFlagDrawn);
    ClearTable(m.Sills, cFlagDrawn);
    ClearTable(m.Sleepers, cFlagDrawn);
    ClearTable(m.NunoKiso, cFlagDrawn);
    ClearTable(m.BetaKiso, cFlagDrawn);
    ClearTable(m.KisoBlocks, cFlagDrawn);
    ClearTable(m.Dampers, cFlagDrawn);
    ClearTable(m.KisoTuka, cFlagDrawn);
    ClearTable(m.GroundBeams, cFlagDrawn);
    ClearList(m.Lists.Kiso);
    ClearTable(m.Joists, cFlagDrawn);
    ClearTable(m.JoistLedgers, cFlagDrawn);
    ClearTable(m.Floors, cFlagDrawn);
    ClearTable(m.FloorOpenings, cFlagDrawn);
    ClearTable(m.FloorSpacers, cFlagDrawn);
    ClearTable(m.Rooms, both);
    ClearTable(m.Walls, both);
    ClearTable(m.Openings, cFlagDrawn);
    ClearTable(m.Hagara, cFlagDrawn);
    ClearTable(m.Perimeters, cFlagDrawn);
    ClearTable(m.Bolts, cFlagDrawn);
    ClearTable(m.AnkBolts, cFlagDrawn);  // the foundations pass shows them
    // Leaders (leader byte 1) keep their flag.
    for (int32_t i = 1; i <= m.Annotations.Count(); ++i)
        if (m.Annotations[i].Attr9 != 1) m.Annotations[i].Flags &= ~cFlagDrawn;
    ClearTable(m.KerabaAreas, cFlagDrawn);
    ClearTable(m.HoldDowns, cFlagDrawn);
    ClearTable(m.DummyMembers, cFlagDrawn);
    ClearTable(m.WallGrooves, cFlagDrawn);
    ClearTable(m.Canopies, cFlagDrawn);
    ClearTable(m.TempGrids, cFlagDrawn);
    ClearList(m.Lists.DXFData);
    for (int i = 0; i < m.Tanzaku.Count(); ++i) m.Tanzaku.GetItem(i).Flags &= ~cFlagDrawn;
    ClearList(m.Lists.DanNet);
    ClearList(m.Lists.Gohan);
    ClearList(m.Lists.AdjstPos);
    ClearList(m.Lists.AdjstLine);
    ClearList(m.Lists.AdjstFace);
    ClearList(m.Lists.LoadFlow);
    // Entries with a nonzero Window keep their flag; those with zero are cleared like the rest.
    ClearList(m.Lists.HojoData, [](const THojoData& h) { return h.Window != 0; });
    ClearList(m.Lists.FlplBeamLoad);
    ClearList(m.Lists.KouzouBlockLine);
    ClearList(m.Lists.KouzouBlock);
    ClearTable(m.OpeningFrames, cFlagDrawn);
    for (const auto& clear : ExtraClearers())
        if (clear) clear();
}

void DrawPlanAll(TVCLCanvas& Canvas, const TDrawParam& DrawParam) {
    // Works on a copy, so the pass settings read next reach the sub-passes without changing the
    // caller's parameters.
    TDrawParam p = DrawParam;
    ReadDrawPassSettings(p.Pass);
    ClearPlanDrawnFlags(DrawnBuilding(p));
    // Emptied together with the flags so that labels of the previous redraw do not linger beside
    // the new ones.
    DrawnLabels().clear();
    for (int i = 0; i < cPlanSubPassCount; ++i) {
        const auto pass = static_cast<TPlanSubPass>(i);
        // Slot order is drawing order, so later passes paint over earlier ones. A closed gate
        // skips the pass entirely, and what it would have flagged stays cleared.
        if (!PlanSubPassGate(pass, p)) continue;
        if (const TPlanSubPassProc& proc = SubPasses()[i]) proc(Canvas, p);
    }
    // The keys are read after the passes have run. Shift alone gives the outlines; Shift with Ctrl
    // gives the crosses as well, drawn first.
    const bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
    if (shift && ctrl) DrawPlanDebugCrosses(p);
    if (shift) DrawDebugOutlines(p, ctrl);
}

// Tells whether a vertical member belongs on the plan of Grid, and sets Lower when the plan looks
// at its upper end, as for a column of the storey below. A storey grid is decided by level
// numbers, another grid by overlap of absolute heights. Lower is 0 whenever the result is false.
bool VerticalMemberInLayer(const BuildingModel& m, const TGridRec& Grid, Byte BottomLevel, Byte TopLevel, Byte& Lower,
                           double TopHeight, double BottomHeight) {
    CheckLevel(BottomLevel);
    CheckLevel(TopLevel);
    CheckLevel(Grid.Floor);
    Lower = 0;
    Byte TL = TopLevel;
    double top = TopHeight;
    // Restates the top relative to the nearest storey record, so a top given as an offset from a
    // distant level still counts for the storey it reaches. Without such a record the given level
    // and height stay.
    NearestStoreyRecord(m, m.LevelHeight(TopLevel) + TopHeight, TL, top);
    if (Grid.Kind == kLevelKindStorey) {
        // The storey where the member starts is tested first, so there it is never marked as
        // lower.
        if (BottomLevel == Grid.Floor) return true;
        // For a member from level 1 to level 3 with top and Z both 0, floor 3 gives Lower = 1,
        // floor 2 falls to the test below and is shown without it, and floor 4 is not shown.
        if (TL == Grid.Floor && LessEqEps(top, Grid.Z, 1e-4)) {
            Lower = 1;
            return true;
        }
        return BottomLevel <= Grid.Floor && (Grid.Floor < TL || (Grid.Floor == TL && GreaterEps(top, Grid.Z, 1e-4)));
    }
    const double bottomAbs = m.LevelHeight(BottomLevel) + BottomHeight;
    const double topAbs = m.LevelHeight(TL) + top;
    // The band runs from bandTop down by depth. With a level of 3000, Z = 0, Attr73 = 500 and
    // Attr65 = -200 it spans 2800 to 3500, while bandBase is 3000.
    const double bandTop = m.LevelHeight(Grid.Floor) + Grid.Z + Grid.Attr73;
    const double bandBase = m.LevelHeight(Grid.Floor) + Grid.Z;
    const double depth = std::fabs(Grid.Attr73 - Grid.Attr65);
    const double len = std::fabs(topAbs - bottomAbs);
    // Overlap with positive length, or the band's bottom on the member's top.
    const bool shown = Range_Relation(8, topAbs, len, bandTop, depth, 0) || topAbs == bandTop - depth;
    // In that band, a member rising from 0 to 2800 only touches the bottom yet is shown, and Lower
    // becomes 1 because its top is not above 3000. A top of 3200 leaves Lower at 0.
    if (shown && GreaterEqEps(bandBase, topAbs, 1e-4)) Lower = 1;
    return shown;
}

bool HeightInLayer(const BuildingModel& m, const TGridRec& Grid, Byte Level, double Height) {
    CheckLevel(Level);
    CheckLevel(Grid.Floor);
    // On a storey grid only the level counts; Height is not looked at.
    if (Grid.Kind == kLevelKindStorey) return Level == Grid.Floor;
    const double bandTop = m.LevelHeight(Grid.Floor) + Grid.Z + Grid.Attr73;
    const double depth = std::fabs(Grid.Attr73 - Grid.Attr65);
    const double h = m.LevelHeight(Level) + Height;
    // Both borders of the band belong to it, within the tolerance. A band from 2800 to 3500
    // accepts heights of exactly 2800 and 3500.
    return LessEqEps(bandTop - depth, h, 1e-4) && LessEqEps(h, bandTop, 1e-4);
}

TColor PlanMemberColour(int32_t Entry, Byte Monochrome, Byte State, uint32_t Flags, bool Common, bool Unmachined) {
    // Tested before the cast to Byte, which would turn -1 into 255 and pick an unrelated entry.
    if (Entry < 0 || Entry >= static_cast<int32_t>(gEnvColors.size())) throw ERangeError("Range check error");
    const int e = MemberColorEntry(static_cast<Byte>(Entry), Monochrome, State, Flags, Common, Unmachined);
    // A negative answer means no palette entry applies, and black is used.
    if (e < 0) return clBlack;
    // The entry may have been replaced by another one, so the index is checked again before the
    // palette is read.
    if (e >= static_cast<int>(gEnvColors.size())) throw ERangeError("Range check error");
    return gEnvColors[static_cast<size_t>(e)];
}
