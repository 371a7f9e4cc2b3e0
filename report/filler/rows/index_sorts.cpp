/*
 * Sorts index arrays over result lists, leaving the lists themselves untouched. Each sort first
 * collects the coordinates it may compare and asks ExactUnderTolerance whether they order cleanly,
 * then passes that answer with a "comes before" test to ExchangeIndexSort. Records whose column or
 * wall cannot be found tie with all others. Index must have room for the whole list, otherwise
 * ERangeError is thrown before anything is sorted.
 */
#include "report/filler/rows/index_sorts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/results/records/keisan_border_beam.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/records/keisan_spans.h"
#include "calc/results/records/keisan_street.h"
#include "calc/results/parts/keisan_walls.h"
#include "geometry/number_lists.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "platform/exceptions.h"

// Record numbers start at 1, so 0 and numbers beyond the column count yield no position.
std::optional<TPoint2D> ColumnPosition(const BuildingModel& Building, int32_t Record) {
    const BuildingModel& m = Building;
    if (Record < 1 || Record > m.Columns.Count()) return std::nullopt;
    return m.Columns[Record].Pos;
}

// Tells whether comparing within Eps orders these values just as plain comparison would. That
// fails when two different values count as equal: 1.0 and 1.00005 under 1e-4 give false, while
// exact duplicates do no harm. Values is sorted in place, so its original order is lost.
bool ExactUnderTolerance(std::vector<double>& Values, double Eps) {
    // NaN has no place in an ordering and would break the precondition of std::sort, so it must be
    // caught before the sort.
    if (std::any_of(Values.begin(), Values.end(), [](double V) { return std::isnan(V); })) return false;
    std::sort(Values.begin(), Values.end());
    // After sorting, checking neighbours is enough: if two distinct values lie within Eps, some
    // distinct neighbours between them do as well.
    for (size_t i = 1; i < Values.size(); ++i)
        if (Values[i] != Values[i - 1] && EqualEps(Values[i - 1], Values[i], Eps)) return false;
    return true;
}

namespace {

constexpr double cEps = 1e-4;

template <class TList, class TPos>
void SortByPosition(const TList& List, bool Ascending, std::span<int> Index, TPos Pos) {
    const int n = List.Count();
    if (static_cast<int>(Index.size()) < n) throw ERangeError("並べ替えの配列が短すぎます");
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(Pos(*List.GetItem(i)));
    // Tolerant equality is not transitive: a may tie with b and b with c while a is clearly before
    // c. The result can then depend on the order of comparisons, which is why the sort is told
    // about it.
    const bool exact = ExactUnderTolerance(values, cEps);
    ExchangeIndexSort(
        Index, n,
        [&](int A, int B) {
            const double a = Pos(*List.GetItem(A)), b = Pos(*List.GetItem(B));
            return Ascending ? LessEps(a, b, cEps) : GreaterEps(a, b, cEps);
        },
        exact);
}

// The plan positions of columns by record number, or none when one is
// missing from the model (it is never moved, so ties with every other).
template <class TList, class TRecord>
bool EveryColumnPosition(const BuildingModel& Building, const TList& List, TRecord Record,
                         std::vector<double>& Values) {
    // X and Y go into one pool. An X close to some Y therefore also makes the later check answer
    // false, although the two are never compared; the error is on the cautious side.
    for (int i = 0; i < List.Count(); ++i) {
        const auto p = ColumnPosition(Building, Record(*List.GetItem(i)));
        if (!p) return false;
        Values.push_back(p->X), Values.push_back(p->Y);
    }
    return true;
}

template <class TList>
void SortColumnsM8(const BuildingModel& Building, const TList& List, int Mode, std::span<int> Index) {
    const int n = List.Count();
    if (static_cast<int>(Index.size()) < n) throw ERangeError("並べ替えの配列が短すぎます");
    std::vector<double> values;
    // The && matters: when a column is missing, values is incomplete and is not examined at all.
    const bool exact = EveryColumnPosition(Building, List, [](const auto& I) { return I.ColumnIndex; }, values) &&
                       ExactUnderTolerance(values, 0);
    ExchangeIndexSort(
        Index, n,
        [&](int A, int B) {
            const auto a = ColumnPosition(Building, List.GetItem(A)->ColumnIndex);
            const auto b = ColumnPosition(Building, List.GetItem(B)->ColumnIndex);
            // A missing column makes this false in both directions, which the sort sees as a tie.
            return a && b && PointBeforeM8(Mode, a->X, a->Y, b->X, b->Y);
        },
        exact);
}

// Ids holds wall ids, not list positions, so the wall is looked up by id; an id absent from Walls
// gives nullptr.
const TKeisanWall* WallOf(const TList_Longint& Ids, const TList_KeisanWall& Walls, int I) {
    const int32_t w = Walls.IndexOfId(Ids.Items()[I]);
    return w >= 0 ? Walls.GetItem(w) : nullptr;
}

// Before compares the walls' end coordinates within Eps (0: exactly).
template <class TBefore>
void SortWallIds(const TList_Longint& Ids, const TList_KeisanWall& Walls, std::span<int> Index, double Eps,
                 TBefore Before) {
    const int n = Ids.Count();
    if (static_cast<int>(Index.size()) < n) throw ERangeError("並べ替えの配列が短すぎます");
    std::vector<double> values;
    bool exact = true;
    // Stops at the first id without a wall, since one such tie already rules out an exact order.
    // All four end coordinates are collected because Before may use any of them.
    for (int i = 0; i < n && exact; ++i) {
        const TKeisanWall* w = WallOf(Ids, Walls, i);
        exact = w != nullptr;
        if (exact) values.insert(values.end(), {w->StartX, w->StartY, w->EndX, w->EndY});
    }
    exact = exact && ExactUnderTolerance(values, Eps);
    ExchangeIndexSort(
        Index, n,
        [&](int A, int B) {
            const TKeisanWall* a = WallOf(Ids, Walls, A);
            const TKeisanWall* b = WallOf(Ids, Walls, B);
            return a && b && Before(*a, *b);
        },
        exact);
}

}  // namespace

void SortWallIdsByCoordinate(const TList_Longint& Ids, const TList_KeisanWall& Walls, int Mode,
                             std::span<int> Index) {
    // Modes 1 to 4 sort upwards by StartX, StartY, EndX and EndY; 5 to 8 use the same keys
    // downwards. Mode 7 gives (7 - 1) % 4 = 2, so EndX from the largest down. Any other mode
    // leaves every pair tied.
    SortWallIds(Ids, Walls, Index, 0, [Mode](const TKeisanWall& A, const TKeisanWall& B) {
        const auto key = [Mode](const TKeisanWall& W) {
            switch ((Mode - 1) % 4) {
                case 0: return W.StartX;
                case 1: return W.StartY;
                case 2: return W.EndX;
                default: return W.EndY;
            }
        };
        if (Mode < 1 || Mode > 8) return false;
        return Mode <= 4 ? key(A) < key(B) : key(A) > key(B);
    });
}

void SortLineWalls(const TList_Longint& Ids, const TList_KeisanWall& Walls, int Selector, std::span<int> Index) {
    // Selector 0 orders by the smaller X end, upwards; any other value orders by the larger Y end,
    // downwards. Which end is stored as the start has no effect: a wall from Y 1000 to 3000 counts
    // as 3000 and precedes one reaching 2000.
    SortWallIds(Ids, Walls, Index, cEps, [Selector](const TKeisanWall& A, const TKeisanWall& B) {
        if (Selector == 0) return LessEps(std::min(A.StartX, A.EndX), std::min(B.StartX, B.EndX), cEps);
        return GreaterEps(std::max(A.StartY, A.EndY), std::max(B.StartY, B.EndY), cEps);
    });
}

// Strict order of two points: X decides first in modes 1 to 4, Y in modes 5 to 8, and the other
// coordinate breaks ties. Equal points give false both ways, as a sort needs.
bool PointBeforeM8(int Mode, double AX, double AY, double BX, double BY) {
    if (Mode < 1 || Mode > 8) return false;
    const bool yFirst = Mode >= 5;
    const int m = (Mode - 1) % 4;  // 0 ++, 1 +-, 2 -+, 3 --
    double a1 = yFirst ? AY : AX, b1 = yFirst ? BY : BX;
    double a2 = yFirst ? AX : AY, b2 = yFirst ? BX : BY;
    // Swapping the two operands reverses the direction of that key. In mode 6, m is 1, so Y rises
    // and X falls: (3, 5) comes before (0, 5).
    if (m >= 2) std::swap(a1, b1);
    if (m % 2 == 1) std::swap(a2, b2);
    if (a1 != b1) return a1 < b1;
    return a2 < b2;
}

void SortNValueColumns(const BuildingModel& Building, const TList_KeisanNValue& List, int Mode, std::span<int> Index) {
    SortColumnsM8(Building, List, Mode, Index);
}

void SortColumnSideJoints(const BuildingModel& Building, const TList_KeisanColmSide& List, int Mode,
                          std::span<int> Index) {
    SortColumnsM8(Building, List, Mode, Index);
}

void SortWallLineIndex(const TList_KeisanStreetData& List, bool Ascending, std::span<int> Index) {
    // The tolerance is the shared 1e-4, so lines closer than that count as being at the same
    // position.
    SortByPosition(List, Ascending, Index, [](const auto& L) { return L.Position; });
}

void SortSpanIndex(const TList_KeisanSectionData& List, bool Ascending, std::span<int> Index) {
    SortByPosition(List, Ascending, Index, [](const auto& S) { return S.CentrePosition; });
}

void SortBorderBeamAxes(const TList_BorderBeamQJiku& List, bool Ascending, std::span<int> Index) {
    SortByPosition(List, Ascending, Index, [](const auto& A) { return A.Position; });
}

void SortFoundationLegs(const BuildingModel& Building, const TList_KisoColmLeg& List, std::span<int> Index) {
    const int n = List.Count();
    if (static_cast<int>(Index.size()) < n) throw ERangeError("並べ替えの配列が短すぎます");
    std::vector<double> values;
    const bool exact = EveryColumnPosition(Building, List, [](const auto& L) { return L.ColumnNo; }, values) &&
                       ExactUnderTolerance(values, cEps);
    ExchangeIndexSort(
        Index, n,
        [&](int A, int B) {
            const auto a = ColumnPosition(Building, List.GetItem(A)->ColumnNo);
            const auto b = ColumnPosition(Building, List.GetItem(B)->ColumnNo);
            if (!a || !b) return false;
            // X rises and, for columns on the same X within the tolerance, Y falls. Testing
            // tolerant equality first keeps a tiny X difference from overruling the Y order.
            if (!EqualEps(a->X, b->X, cEps)) return a->X < b->X;
            return GreaterEps(a->Y, b->Y, cEps);
        },
        exact);
}
