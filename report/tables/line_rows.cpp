/*
 * Builds the rows of the report's work tables, turning line positions and points into axis labels
 * as each row is added. The AddRow methods copy their texts, flags and values into numbered slots
 * and get the label of a line from LineLabel, which looks for a wall that ties the line to a
 * nearby axis. Balance rows also search the calculation for the wall line that holds their wall.
 * Both searches scan directly, unless a TWallLinesHeld is alive; then they share one memo that is
 * filled on first use and emptied when the last holder goes.
 */
#include "report/tables/line_rows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "report/tables/axis_labels.h"

namespace {

// Axis kind of the line's own position and of positions along it.
uint8_t LineKind(const std::string& Direction) { return Direction == "X" ? kAxisLabelY : kAxisLabelX; }
// A line running in "X" has a fixed Y, so the Y axes name the line and the X axes name positions
// along it. Any direction other than "X" is handled as the reverse.
uint8_t AlongKind(const std::string& Direction) { return Direction == "X" ? kAxisLabelX : kAxisLabelY; }

// The line's metres carry the rounding of the conversion.
constexpr double kSameLine = 1;  // 0.01 mm

// Wall I of the storey lies on the line at Pos in its direction and holds
// the axis within its thickness.
bool WallHoldsAxis(const BuildingModel& Building, Integer I, uint8_t Floor, bool AlongX, double Pos, double Axis) {
    const TWallRec w = Building.Walls[I];
    if (w.FloorLo != Floor) return false;
    // These are the coordinates across the line; they must agree at both ends, which rejects walls
    // that run at an angle to it.
    const double a = AlongX ? w.P1.Y : w.P1.X, b = AlongX ? w.P2.Y : w.P2.X;
    if (std::fabs(a - b) > 1e-4 || std::fabs(a - Pos) > kSameLine) return false;
    // A wall at 750 with thickness 12000 reaches 6000 to each side, so it holds an axis at 0.
    return std::fabs(Axis - a) <= w.Thickness / 2 + 1e-4;
}

// While held: the walls of a storey along a direction by their position
// across it (a wall whose position is not a number never holds an axis),
// read once per building; and the calculation's walls by the position of
// the first of that storey's and direction's lines that holds them, read
// once per calculation.
struct TWallLinesMemo {
    // Number of live TWallLinesHeld objects; the maps are used only while it is above 0. They are
    // keyed by the address of the building or calculation, so neither may be altered or replaced
    // during that time.
    int Holds = 0;
    std::map<std::tuple<const BuildingModel*, uint8_t, bool>, std::vector<std::pair<double, Integer>>> Lines;
    std::map<std::tuple<const TKeisanMain*, uint8_t, bool>, std::unordered_map<int32_t, double>> LineOfWall;
};

TWallLinesMemo& WallLinesMemo() {
    static TWallLinesMemo memo;
    return memo;
}

// The reference stays valid as further keys are added, because a std::map does not move its
// elements; it ends when the last holder clears the memo.
const std::vector<std::pair<double, Integer>>& WallsAlong(const BuildingModel& Building, uint8_t Floor, bool AlongX) {
    auto [it, added] = WallLinesMemo().Lines.try_emplace({&Building, Floor, AlongX});
    if (added) {
        for (Integer i = 1; i <= Building.Walls.Count(); ++i) {
            const TWallRec w = Building.Walls[i];
            const double a = AlongX ? w.P1.Y : w.P1.X;
            // NaN has to stay out: it breaks the ordering that the sort and the later binary
            // search rely on.
            if (w.FloorLo == Floor && !std::isnan(a)) it->second.emplace_back(a, i);
        }
        std::sort(it->second.begin(), it->second.end());
    }
    return it->second;
}

// Some wall of the storey on the line at Pos holds the axis.
bool AxisInWall(const BuildingModel& Building, uint8_t Floor, bool AlongX, double Pos, double Axis) {
    // With nothing held, a plain scan over all walls gives the answer and stores nothing.
    if (WallLinesMemo().Holds == 0) {
        for (Integer i = 1; i <= Building.Walls.Count(); ++i)
            if (WallHoldsAxis(Building, i, Floor, AlongX, Pos, Axis)) return true;
        return false;
    }
    // The walls within the line's rounding, and a margin for that of the
    // subtraction; each is asked as above.
    const auto& walls = WallsAlong(Building, Floor, AlongX);
    // Wall indexes start at 1, so the pair with index 0 sorts before a wall lying exactly on the
    // lower bound. For Pos 1000 the walls from 998 to 1002 are tried, and WallHoldsAxis still
    // applies the narrower limit of 1.
    for (auto it = std::lower_bound(walls.begin(), walls.end(), std::pair<double, Integer>{Pos - 2 * kSameLine, 0});
         it != walls.end() && it->first <= Pos + 2 * kSameLine; ++it)
        if (WallHoldsAxis(Building, it->second, Floor, AlongX, Pos, Axis)) return true;
    return false;
}

// A wall line of the storey is named by the axis it was entered on when the
// axis runs inside a wall on the line: a wall set flush with its columns'
// face lies a few millimetres off the axis ("Y0", not "Y0-7.5").
std::string LineLabel(const BuildingModel& Building, uint8_t Floor, const std::string& Direction, double Metres) {
    const uint8_t kind = LineKind(Direction);
    const double pos = MetresToInner(Metres);
    double axis = 0;
    // A line already on its axis skips the wall search. Example: with axis Y0 at 0, a line at
    // -0.0075 m is -750 units. If a wall 12000 thick lies there, the axis's own coordinate is
    // formatted and gives "Y0"; without such a wall the result is "Y0-7.5".
    if (NearestAxisCoordinate(Building, kind, pos, axis) && std::fabs(axis - pos) > 1e-4 &&
        AxisInWall(Building, Floor, Direction == "X", pos, axis))
        return FormatAxisPosition(Building, kind, axis);
    return FormatAxisPosition(Building, kind, pos);
}
// Takes millimetres, whereas LineLabel takes metres: 3640 here and 3.64 there are the same 364000
// internal units.
std::string AlongLabel(const BuildingModel& Building, const std::string& Direction, double Millimetres) {
    return FormatAxisPosition(Building, AlongKind(Direction), MillimetresToInner(Millimetres));
}

// Stored flags are 1 for true and 2 for false, so a false flag differs from a slot left at 0.
uint8_t TrueFlag(bool B) { return B ? 1 : 2; }

bool Holds(const TList_Longint& Ids, int32_t Id) { return Ids.IndexOf(Id) >= 0; }

// Each line of the storey and direction that holds a wall, in the order
// the first one holding it is sought: the wall-line data first, then the
// axis-check lines (walls above, then below). Stops when Line says so.
template <class F>
void EachLineOfTheWalls(const TKeisanMain& Root, uint8_t Floor, bool AlongX, F&& Line) {
    // Floor must be one that the calculation has lists for, as the results are dereferenced
    // directly.
    const TList_KeisanWallLineData& lines = AlongX ? *Root.WallLine.GetListX(Floor) : *Root.WallLine.GetListY(Floor);
    // Wall-line data has a single list of walls, so the second argument is null and Line has to
    // allow for that.
    for (int32_t i = 0; i < lines.Count(); ++i)
        if (!Line(lines.GetItem(i)->WallIndexes, nullptr, lines.GetItem(i)->Pos)) return;
    const TList_KeisanStreetData& street =
        AlongX ? *Root.StreetCalc.GetLinesX(Floor) : *Root.StreetCalc.GetLinesY(Floor);
    for (int32_t i = 0; i < street.Count(); ++i) {
        const TKeisanStreetData& s = *street.GetItem(i);
        if (!Line(s.WallsAbove, &s.WallsBelow, s.Position)) return;
    }
}

// The first wall line of the storey and direction that holds WallId.
bool FindWallLine(const TKeisanMain& Root, uint8_t Floor, bool AlongX, int32_t WallId, double& Pos) {
    // Both ways through this method must give the same line: the direct search stops at the first
    // line holding the wall, and the memo keeps the first line entered for each wall. Pos is left
    // alone when no line holds it.
    if (WallLinesMemo().Holds == 0) {
        bool found = false;
        EachLineOfTheWalls(Root, Floor, AlongX, [&](const TList_Longint& Ids, const TList_Longint* More, double At) {
            found = Holds(Ids, WallId) || (More && Holds(*More, WallId));
            if (found) Pos = At;
            return !found;
        });
        return found;
    }
    // Every wall of the lines by the first line holding it, read once.
    auto [it, added] = WallLinesMemo().LineOfWall.try_emplace({&Root, Floor, AlongX});
    if (added)
        EachLineOfTheWalls(Root, Floor, AlongX, [&](const TList_Longint& Ids, const TList_Longint* More, double At) {
            // try_emplace ignores a wall that is already entered, so the earliest line wins. The
            // test on l skips the missing second list.
            for (const TList_Longint* l : {&Ids, More})
                for (int32_t i = 0; l && i < l->Count(); ++i) it->second.try_emplace((*l)[i], At);
            // Goes on through every line, because the memo has to answer for all walls and not
            // just the one asked about now.
            return true;
        });
    const auto at = it->second.find(WallId);
    if (at == it->second.end()) return false;
    Pos = at->second;
    return true;
}

}  // namespace

// Holders may nest, since they are only counted. Keep one alive only over work that leaves the
// building's walls and the calculation's lines unchanged.
TWallLinesHeld::TWallLinesHeld() { ++WallLinesMemo().Holds; }

TWallLinesHeld::~TWallLinesHeld() {
    TWallLinesMemo& memo = WallLinesMemo();
    // An inner holder going away leaves the memo filled for the outer one; only the last release
    // drops it, so the next holder reads fresh data.
    if (--memo.Holds == 0) {
        memo.Lines.clear();
        memo.LineOfWall.clear();
    }
}

// LinePos is in metres, StartPos and EndPos in millimetres.
int TList_Statement_Work_Hekiryou::AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<4>& Text1To4,
                                          const std::string& Direction, const std::string& Text5, double LinePos,
                                          double StartPos, double EndPos, const TRowFlags<2>& Flag1To2, uint8_t HasSpan,
                                          const TRowFlags<5>& Flag3To7, const TRowValues<30>& Values) {
    auto r = std::make_unique<TStatement_Work_Hekiryou>();
    r->Floor = Floor;
    r->Text.Put(1, Text1To4);
    r->Text(5) = Text5;
    r->Direction = Direction;
    // A row without a direction belongs to no line and keeps its axis, from and to texts unset.
    if (!Direction.empty()) {
        r->AxisText = LineLabel(Building, Floor, Direction, LinePos);
        // Only the value 1 means that the row has a span; with any other value StartPos and EndPos
        // are ignored.
        if (HasSpan == 1) {
            r->FromText = AlongLabel(Building, Direction, StartPos);
            r->ToText = AlongLabel(Building, Direction, EndPos);
        }
    }
    // The two flag blocks sit end to end: two flags fill slots 1 and 2, and five more fill 3 to 7.
    r->Flag.Put(1, Flag1To2);
    r->Flag.Put(3, Flag3To7);
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

// Returns -1 and adds nothing when a wall is given but has no quantity to show, so callers cannot
// take the result as an index unchecked. WallId -1 means a row without a wall, which is always
// added, with both quantities 0.
int TList_Statement_Work_Balance::AddRow(const BuildingModel& Building, const TKeisanMain& Root, uint8_t Floor,
                                         const std::string& Direction, int32_t WallId, bool Flag1, bool Flag2,
                                         bool Flag3, bool UsePerf, double LinePos, const TRowValues<19>& Values) {
    double qty = 0, qtyPerf = 0;
    if (WallId != -1) {
        const int32_t k = Root.Walls.IndexOfId(WallId);
        // A wall that the calculation does not know keeps quantity 0 and is therefore dropped by
        // the test below.
        if (k >= 0) {
            const TKeisanWall& w = *Root.Walls.GetItem(k);
            qty = w.GetWallQty46(0);
            if (UsePerf) qtyPerf = w.GetWallQtyPerf(0);
        }
        // With UsePerf both quantities must be zero for the row to be dropped; a wall with 0 in
        // the first and 1.5 in the second stays.
        if (UsePerf ? IsZeroEps(qty) && IsZeroEps(qtyPerf) : IsZeroEps(qty)) return -1;
    }
    auto r = std::make_unique<TStatement_Work_Balance>();
    r->Floor = Floor;
    r->Direction = Direction;
    r->AxisText = LineLabel(Building, Floor, Direction, LinePos);
    r->Value.Put(1, Values);
    r->WallQty = qty;
    r->WallQtyPerf = qtyPerf;
    if (WallId != -1) {
        const bool alongX = Direction == "X";
        double pos = 0;
        // AxisText comes from the caller's LinePos, LineText from the line that really lists the
        // wall, and the two can differ. If no line lists it, LineText and the row's LinePos keep
        // their initial values.
        if (FindWallLine(Root, Floor, alongX, WallId, pos)) {
            r->LineText = LineLabel(Building, Floor, Direction, pos);
            r->LinePos = pos;
        }
    }
    r->Flag1 = TrueFlag(Flag1);
    r->Flag2 = TrueFlag(Flag2);
    r->Flag3 = TrueFlag(Flag3);
    return Append(std::move(r));
}

int TList_Statement_Work_Seinou::AddRow(const BuildingModel& Building, uint8_t Floor, const std::string& Text1,
                                        const std::string& Direction, const TRowTexts<3>& Text2To4,
                                        const TRowFlags<8>& Flags, double LinePos, double StartPos, double EndPos,
                                        const TRowValues<28>& Values) {
    auto r = std::make_unique<TStatement_Work_Seinou>();
    r->Floor = Floor;
    r->Text(1) = Text1;
    r->Text.Put(2, Text2To4);
    r->Direction = Direction;
    // Unlike the Hekiryou rows, a direction alone is enough here for the from and to texts; there
    // is no span flag.
    if (!Direction.empty()) {
        r->AxisText = LineLabel(Building, Floor, Direction, LinePos);
        r->FromText = AlongLabel(Building, Direction, StartPos);
        r->ToText = AlongLabel(Building, Direction, EndPos);
    }
    r->Flag.Put(1, Flags);
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Tairyoku::AddRow(const BuildingModel& Building, uint8_t Floor, const std::string& Direction,
                                          const std::string& Text1, const std::string& Text2, uint8_t Flag1,
                                          double LinePos, const TRowValues<4>& Values) {
    auto r = std::make_unique<TStatement_Work_Tairyoku>();
    r->Floor = Floor;
    r->Direction = Direction;
    // Direction is not tested, so an empty one would be labelled by the X axes; pass the real
    // direction of the line.
    r->AxisText = LineLabel(Building, Floor, Direction, LinePos);
    r->Text1 = Text1;
    r->Text2 = Text2;
    r->Flag1 = Flag1;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Yuka::AddRow(const BuildingModel& Building, uint8_t Floor, const std::string& Direction,
                                      const std::string& Text1, const std::string& Text2, int32_t Int1,
                                      const TRowFlags<5>& Flag1To5, uint8_t HasAxis, uint8_t Flag6, double LinePos,
                                      const TRowValues<22>& Values) {
    auto r = std::make_unique<TStatement_Work_Yuka>();
    r->Floor = Floor;
    r->Direction = Direction;
    // HasAxis decides about the label, not Direction: a row can carry a direction and still have
    // no axis text.
    if (HasAxis == 1) r->AxisText = LineLabel(Building, Floor, Direction, LinePos);
    r->Text1 = Text1;
    r->Text2 = Text2;
    r->Int1 = Int1;
    r->Flag.Put(1, Flag1To5);
    r->Flag(6) = Flag6;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

// The row is placed either by a line with a span along it or, when Direction is empty, by its two
// end points. The points are in internal units, while LinePos is in metres and the span in
// millimetres.
int TList_Statement_Work_Chutou::AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<3>& Text1To3,
                                        const TRowFlags<6>& Flag1To6, const TPoint2D& P1, const TPoint2D& P2,
                                        const TRowValues<15>& Value1To15, const std::string& Direction,
                                        const TRowTexts<3>& Text4To6, const TRowFlags<6>& Flag7To12, double LinePos,
                                        double StartPos, double EndPos, const TRowValues<14>& Value16To29) {
    auto r = std::make_unique<TStatement_Work_Chutou>();
    r->Floor = Floor;
    r->Direction = Direction;
    if (!Direction.empty()) {
        r->AxisText = LineLabel(Building, Floor, Direction, LinePos);
        r->FromText = AlongLabel(Building, Direction, StartPos);
        r->ToText = AlongLabel(Building, Direction, EndPos);
    } else {
        // Points are named by both axes, as in "X1/Y2+455", and AxisText stays unset.
        r->FromText = FormatAxisPoint(Building, P1);
        r->ToText = FormatAxisPoint(Building, P2);
    }
    r->Text.Put(1, Text1To3);
    r->Text.Put(4, Text4To6);
    r->Flag.Put(1, Flag1To6);
    r->Flag.Put(7, Flag7To12);
    // Values 1 to 15 and 16 to 29 arrive separately but share one numbered array, so the second
    // start slot must follow the size of the first block.
    r->Value.Put(1, Value1To15);
    r->Value.Put(16, Value16To29);
    return Append(std::move(r));
}

int TList_Statement_Work_Dousashi::AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<3>& Texts,
                                          uint8_t Flag1, uint8_t Flag2, const TPoint2D& P1, const TPoint2D& P2,
                                          const TRowValues<3>& Values) {
    auto r = std::make_unique<TStatement_Work_Dousashi>();
    r->Floor = Floor;
    r->FromText = FormatAxisPoint(Building, P1);
    // The range mark belongs to the end text, so the two columns read on as "X1/Y1" and "～X3/Y1".
    r->ToText = "～" + FormatAxisPoint(Building, P2);
    r->Text.Put(1, Texts);
    r->Flag1 = Flag1;
    r->Flag2 = Flag2;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Gaisyuu::AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<3>& Texts,
                                         const std::string& Direction, const TRowFlags<3>& Flags, const TPoint2D& P,
                                         double LinePos1, double LinePos2, const TRowValues<5>& Values) {
    auto r = std::make_unique<TStatement_Work_Gaisyuu>();
    r->Floor = Floor;
    // The point is labelled whether or not there is a direction, and P is in internal units.
    r->PointText = FormatAxisPoint(Building, P);
    r->Text.Put(1, Texts);
    r->Direction = Direction;
    // The two line positions, in metres, are both taken as lines in the same direction; without a
    // direction neither is written.
    if (!Direction.empty()) {
        r->AxisText1 = LineLabel(Building, Floor, Direction, LinePos1);
        r->AxisText2 = LineLabel(Building, Floor, Direction, LinePos2);
    }
    r->Flag.Put(1, Flags);
    r->Value.Put(1, Values);
    return Append(std::move(r));
}
