/*
 * Turns result lists into reading orders for the report tables: the lists stay untouched and Index
 * receives positions in them. A Select function looks up the member behind each entry, drops what
 * its table does not want and hands the rest to SortKeys, which puts them in order and returns how
 * many were chosen. The plan orders group lines as vertical, horizontal and oblique before they
 * compare coordinates within cEps. MemberCategory, with the joist and rafter tests behind it,
 * decides which checked members count, and TJoistRoomsHeld lets joist answers be kept while the
 * model stands still.
 */
#include "report/filler/rows/member_sorts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <unordered_map>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calc/results/records/keisan_counterweights.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/records/keisan_sill_results.h"
#include "core/shapes/point_helpers.h"
#include "geometry/box_grid.h"
#include "geometry/tolerance.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "report/filler/rows/index_sorts.h"

namespace {

// The coordinate orders compare within this tolerance, and SortKeys asks ExactUnderTolerance about
// the same one. The two must stay equal, or the faster sort could be chosen for an order that is
// not strict.
constexpr double cEps = 1e-4;

// One key of an order: A's and B's values and the sense.
struct TKey {
    double A, B;
    bool Ascending;
};

// The first key that tells the two apart decides; all equal: not before.
bool KeysBefore(std::initializer_list<TKey> Keys) {
    for (const TKey& k : Keys) {
        // With X ascending and Y descending, (0, 200) comes before (0, 100): X ties, and the
        // larger Y wins because the second key's sense is reversed.
        if (LessEps(k.A, k.B, cEps)) return k.Ascending;
        if (GreaterEps(k.A, k.B, cEps)) return !k.Ascending;
    }
    return false;
}

struct TLine {
    TPoint2D S, E;
};

// 1 vertical, 2 horizontal, 3 oblique.
int OrientationClass(const TLine& L) {
    // X is tested first, so a line without length counts as vertical.
    if (EqualEps(L.S.X, L.E.X, cEps)) return 1;
    if (EqualEps(L.S.Y, L.E.Y, cEps)) return 2;
    return 3;
}

TLine LineOf(const TBuzaiInfoRec& M) { return {M.P1, M.P2}; }

TLine PositiveSense(TLine L) {
    if (IsBackwardDirection(L.S.X, L.S.Y, L.E.X, L.E.Y)) std::swap(L.S, L.E);
    return L;
}

// Lines of different classes are ordered by class alone, so coordinates are compared only within
// one class. VerticalEndY makes the end's Y the second key of vertical lines instead of the
// start's, and ObliqueMixed turns the two Y keys of oblique lines from ascending to descending.
bool ClassOrderBefore(const TLine& A, const TLine& B, bool VerticalEndY, bool ObliqueMixed) {
    const int ca = OrientationClass(A), cb = OrientationClass(B);
    if (ca != cb) return ca < cb;
    switch (ca) {
        case 1:
            return KeysBefore({{A.S.X, B.S.X, true},
                               VerticalEndY ? TKey{A.E.Y, B.E.Y, false} : TKey{A.S.Y, B.S.Y, false}});
        case 2: return KeysBefore({{A.S.Y, B.S.Y, false}, {A.S.X, B.S.X, true}});
        default:
            return KeysBefore(
                {{A.S.X, B.S.X, true}, {A.S.Y, B.S.Y, !ObliqueMixed}, {A.E.X, B.E.X, true}, {A.E.Y, B.E.Y, !ObliqueMixed}});
    }
}

TLine PlanA(const TBuzaiInfoRec& M, bool UpperStart) {
    TLine l = PositiveSense(LineOf(M));
    // Both ends of a vertical line have the same X within cEps, so trading the Y values is enough
    // to turn it round. This has to follow PositiveSense, which would otherwise set the sense
    // again.
    if (UpperStart && OrientationClass(l) == 1) {
        // By value: the points are packed, so their coordinates take no references.
        const double y = l.S.Y;
        l.S.Y = l.E.Y;
        l.E.Y = y;
    }
    return l;
}

// Vertical lines start at their larger Y and horizontal ones at their smaller X, whichever way
// they were drawn. Oblique lines keep the direction of the record, so the same line drawn the
// other way can sort elsewhere.
TLine PlanB(const TBuzaiInfoRec& M) {
    TLine l = LineOf(M);
    const int c = OrientationClass(l);
    if (c == 1 && l.S.Y < l.E.Y) std::swap(l.S, l.E);
    if (c == 2 && l.S.X > l.E.X) std::swap(l.S, l.E);
    return l;
}

// Smaller X at the start, larger Y at the start.
TLine Box(const TBuzaiInfoRec& M) {
    const TLine l = LineOf(M);
    return {{std::min(l.S.X, l.E.X), std::max(l.S.Y, l.E.Y)}, {std::max(l.S.X, l.E.X), std::min(l.S.Y, l.E.Y)}};
}

// Last key of the storey order: at one point and storey kKindTuka comes first, kKindKisoTuka last
// and other kinds between them.
int PointRank(uint8_t Kind) {
    if (Kind == kKindTuka) return 0;
    if (Kind == kKindKisoTuka) return 2;
    return 1;
}

TBuzaiInfoRec MemberAt(const BuildingModel& Building, int32_t Address) {
    // The record starts zeroed, so a field that FillMemberInfo does not set reads as 0.
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, Address, m);
    return m;
}

// Runs before Index is written, so a short array raises the error with its contents unchanged. The
// member selections ask for room for the whole list, even when few entries end up chosen.
void CheckRoom(std::span<int> Index, int Count) {
    if (static_cast<int>(Index.size()) < Count) throw ERangeError("並べ替えの配列が短すぎます");
}

// The plan coordinates the orders compare, key by key within cEps; their
// other keys (storeys, kinds, categories) are whole numbers.
// By value: the points may be packed.
void AddKeyValues(const TPoint2D& P, std::vector<double>& Out) { Out.insert(Out.end(), {P.X, P.Y}); }
void AddKeyValues(const TLine& L, std::vector<double>& Out) { Out.insert(Out.end(), {L.S.X, L.S.Y, L.E.X, L.E.Y}); }
// The recorded ends are enough for the plan, box and point orders, which only exchange these four
// coordinates or take the smaller and larger of them and never compute new ones.
void AddKeyValues(const TBuzaiInfoRec& M, std::vector<double>& Out) { Out.insert(Out.end(), {M.P1.X, M.P1.Y, M.P2.X, M.P2.Y}); }
// Keys that carry a storey or category beside their line give only the line's coordinates, since
// the other field is compared as a whole number.
template <class TKeyed>
    requires requires(const TKeyed& K) { K.Line; }
void AddKeyValues(const TKeyed& K, std::vector<double>& Out) {
    AddKeyValues(K.Line, Out);
}

// The common selection sort over keys computed once per item: the chosen
// items in list order, then exchanged into order. An order on values made
// from the coordinates (Derived) is sorted by the exchanges themselves.
template <class TKeyRec, class TBefore>
int SortKeys(std::vector<std::pair<int, TKeyRec>>& Items, std::span<int> Index, TBefore Before, bool Derived = false) {
    const int n = static_cast<int>(Items.size());
    CheckRoom(Index, n);
    std::vector<double> values;
    if (!Derived)
        for (const auto& item : Items) AddKeyValues(item.second, values);
    // Within a tolerance, equality need not carry over: 0 ties with 0.00008 and that with 0.00016,
    // yet 0 comes before 0.00016. When such neighbours occur the result depends on the sequence of
    // exchanges, so the pairwise sort has to run. The values are scratch and may be reordered by
    // the test.
    const bool exact = !Derived && ExactUnderTolerance(values, cEps);
    std::vector<int> pos(static_cast<size_t>(n));
    ExchangeIndexSort(
        pos, n,
        [&](int A, int B) {
            return Before(Items[static_cast<size_t>(A)].second, Items[static_cast<size_t>(B)].second);
        },
        exact);
    // The sort orders places in Items, which are translated back to list positions here. Items
    // standing for entries 2, 5 and 7 with pos 1, 2, 0 write 5, 7, 2; Index beyond n is left as it
    // was.
    for (int i = 0; i < n; ++i) Index[static_cast<size_t>(i)] = Items[static_cast<size_t>(pos[static_cast<size_t>(i)])].first;
    return n;
}

template <class TList, class TAddress, class TChoose, class TBefore>
int SelectMembers(const BuildingModel& Building, const TList& List, std::span<int> Index, TAddress Address,
                  TChoose Choose, TBefore Before) {
    CheckRoom(Index, List.Count());
    std::vector<std::pair<int, TBuzaiInfoRec>> items;
    for (int i = 0; i < List.Count(); ++i) {
        const auto& item = *List.GetItem(i);
        // The member is looked up once per entry and serves both the choice and the order, so
        // Choose can test the result record and the model side together.
        TBuzaiInfoRec m = MemberAt(Building, Address(item));
        if (Choose(item, m)) items.emplace_back(i, m);
    }
    return SortKeys(items, Index, Before);
}

// The same with each chosen item's order key made once from its member: the
// exchange sort compares every pair, and a plan order's sense is an arc
// tangent.
template <class TList, class TAddress, class TChoose, class TMakeKey, class TBefore>
int SelectMembersByKey(const BuildingModel& Building, const TList& List, std::span<int> Index, TAddress Address,
                       TChoose Choose, TMakeKey MakeKey, TBefore Before) {
    CheckRoom(Index, List.Count());
    std::vector<std::pair<int, decltype(MakeKey(TBuzaiInfoRec{}))>> items;
    for (int i = 0; i < List.Count(); ++i) {
        const auto& item = *List.GetItem(i);
        const TBuzaiInfoRec m = MemberAt(Building, Address(item));
        if (Choose(item, m)) items.emplace_back(i, MakeKey(m));
    }
    return SortKeys(items, Index, Before);
}

// Plan order A (A2 without the upper start) on lines made once per member.
TLine PlanAKey(const TBuzaiInfoRec& M) { return PlanA(M, true); }
TLine PlanA2Key(const TBuzaiInfoRec& M) { return PlanA(M, false); }
bool PlanALineBefore(const TLine& A, const TLine& B) { return ClassOrderBefore(A, B, false, false); }

template <class TList, class TAddress, class TBefore>
void SortMembers(const BuildingModel& Building, const TList& List, std::span<int> Index, TAddress Address,
                 TBefore Before) {
    SelectMembers(Building, List, Index, Address, [](const auto&, const TBuzaiInfoRec&) { return true; }, Before);
}

int BaseOf(int32_t Address) { return Address / kOfsBaseStep; }

}  // namespace

// Gives the same order as PlanAKey with PlanALineBefore, but makes both lines anew for each
// comparison. Long lists are better sorted through the key form; a change to one has to be made in
// the other.
bool PlanOrderABefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    return ClassOrderBefore(PlanA(A, true), PlanA(B, true), false, false);
}

bool PlanOrderA2Before(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    return ClassOrderBefore(PlanA(A, false), PlanA(B, false), false, false);
}

bool PlanOrderBBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    return ClassOrderBefore(PlanB(A), PlanB(B), true, true);
}

bool BoxOrderBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    // Only the corner with the smaller X and larger Y is compared, so two boxes that share it tie
    // whatever their sizes.
    const TLine a = Box(A), b = Box(B);
    return KeysBefore({{a.S.X, b.S.X, true}, {a.S.Y, b.S.Y, false}});
}

bool PointOrderBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    return KeysBefore({{A.P1.X, B.P1.X, true}, {A.P1.Y, B.P1.Y, false}});
}

// Members at one point are listed from the higher storey down, and PointRank settles those that
// share the storey too.
bool PointOrderWithStoreysBefore(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) {
    return KeysBefore({{A.P1.X, B.P1.X, true},
                       {A.P1.Y, B.P1.Y, false},
                       {static_cast<double>(A.FloorS), static_cast<double>(B.FloorS), false},
                       {static_cast<double>(PointRank(A.Kind)), static_cast<double>(PointRank(B.Kind)), true}});
}

void SortPerimeterJoints(const BuildingModel& Building, const TList_KeisanOutBeamEdge& List, int Mode,
                         std::span<int> Index) {
    CheckRoom(Index, List.Count());
    std::vector<std::pair<int, TLine>> items;
    const BuildingModel& m = Building;
    for (int i = 0; i < List.Count(); ++i) {
        // BeamIndex goes straight into the beam table, so it must name an existing beam.
        const TSegment2D& c = m.Beams[List.GetItem(i)->BeamIndex].Line;
        items.emplace_back(i, PositiveSense({c.P1, c.P2}));
    }
    SortKeys(items, Index, [Mode](const TLine& A, const TLine& B) {
        // Asking in both directions separates after from equal: when neither start comes before
        // the other they tie, and the ends decide by the same mode. These comparisons are exact
        // and do not use cEps.
        if (PointBeforeM8(Mode, A.S.X, A.S.Y, B.S.X, B.S.Y)) return true;
        if (PointBeforeM8(Mode, B.S.X, B.S.Y, A.S.X, A.S.Y)) return false;
        return PointBeforeM8(Mode, A.E.X, A.E.Y, B.E.X, B.E.Y);
    });
}

void SortFoundations(const BuildingModel& Building, const TList_KisoInfo& List, std::span<int> Index) {
    SortMembers(Building, List, Index, [](const TKisoInfo& K) { return K.FoundationOfsIndex; }, PlanOrderBBefore);
}

void SortFootings(const BuildingModel& Building, const TList_FunbInfo& List, std::span<int> Index) {
    SortMembers(Building, List, Index, [](const TFunbInfo& F) { return F.MatOfsIndex; }, BoxOrderBefore);
}

int SelectCounterWeights(const BuildingModel& Building, const TList_CounterWeight& List, int Class, int Storey,
                         std::span<int> Index) {
    CheckRoom(Index, List.Count());
    std::vector<std::pair<int, TLine>> items;
    for (int i = 0; i < List.Count(); ++i) {
        const TBuzaiInfoRec b = MemberAt(Building, List.GetItem(i)->OfsIndex);
        const TLine l = LineOf(b);
        // Class counts from 0 and OrientationClass from 1, so Class 0 asks for vertical, 1 for
        // horizontal and 2 for oblique weights.
        if (b.FloorS != Storey || OrientationClass(l) != Class + 1) continue;
        // Larger X and larger Y at the start.
        items.emplace_back(i, TLine{{std::max(l.S.X, l.E.X), std::max(l.S.Y, l.E.Y)},
                                    {std::min(l.S.X, l.E.X), std::min(l.S.Y, l.E.Y)}});
    }
    // After the exchange above E holds the smaller X and Y. Vertical weights therefore go by X and
    // then by their lower end from the top down, while oblique ones compare the lower corner of
    // their box before the upper one. For an oblique weight these corners need not be its real
    // ends.
    return SortKeys(items, Index, [Class](const TLine& A, const TLine& B) {
        switch (Class) {
            case 0: return KeysBefore({{A.S.X, B.S.X, true}, {A.E.Y, B.E.Y, false}});
            case 1: return KeysBefore({{A.S.Y, B.S.Y, false}, {A.S.X, B.S.X, true}});
            default:
                return KeysBefore({{A.E.X, B.E.X, true}, {A.E.Y, B.E.Y, true}, {A.S.X, B.S.X, true}, {A.S.Y, B.S.Y, true}});
        }
    });
}

int SelectColumnJoints(const BuildingModel& Building, const TList_ColmJoint& List, int Storey, std::span<int> Index) {
    return SelectMembers(
        Building, List, Index, [](const TColmJoint& J) { return J.OfsIndex; },
        [Storey](const TColmJoint& J, const TBuzaiInfoRec&) { return J.Storey == Storey; }, PointOrderBefore);
}

int SelectBeamJoints(const BuildingModel& Building, const TList_BeamJoint& List, bool SkipBothEndGrain, int Storey,
                     std::span<int> Index) {
    return SelectMembersByKey(
        Building, List, Index, [](const TBeamJoint& J) { return J.OfsIndex; },
        [=](const TBeamJoint& J, const TBuzaiInfoRec& M) {
            if (M.FloorS != Storey) return false;
            // A joint is left out only when both ends have a connection; one connected end keeps
            // it in the list. The end records are read only when SkipBothEndGrain is set.
            return !(SkipBothEndGrain && J.EndMinus->EndConnect != 0 && J.EndPlus->EndConnect != 0);
        },
        PlanAKey, PlanALineBefore);
}

int SelectSills(const BuildingModel& Building, const TList_BaseInfo& List, int Selector, std::span<int> Index) {
    const int32_t count = Building.Sills.Count();
    return SelectMembersByKey(
        Building, List, Index,
        // A result whose sill has left the model since the run names no member.
        [count](const TBaseInfo& S) { return S.SillIndex >= 1 && S.SillIndex <= count ? S.SillIndex : 0; },
        [Selector](const TBaseInfo& S, const TBuzaiInfoRec& M) {
            // This test comes before the Selector, so an entry without a member is dropped even
            // when all sills are asked for. Selector 1 keeps sills with columns, 2 those with
            // anchor bolts or hold-downs.
            if (M.Kind == kKindNoElement) return false;
            if (Selector == 1) return S.Columns.Count() > 0;
            if (Selector == 2) return S.AnchorBolts.Count() > 0 || S.HoldDowns.Count() > 0;
            return true;
        },
        PlanAKey, PlanALineBefore);
}

// Lists the bolts and hold-downs of one sill together in their order on the line from S to E.
// Index needs room for both lists at once, and the result is their number together.
int SelectAnchorsAlongLine(const BuildingModel& Building, const TBaseInfo& Sill, const TPoint2D& S, const TPoint2D& E,
                           std::span<int> Index) {
    std::vector<std::pair<int, TPoint2D>> items;
    for (int i = 0; i < Sill.AnchorBolts.Count(); ++i)
        items.emplace_back(i, MemberAt(Building, Sill.AnchorBolts.GetItem(i)->BoltIndex).P1);
    // The base added to hold-down positions tells a reader of Index which list an entry belongs
    // to; subtracting it gives the position in HoldDowns.
    for (int i = 0; i < Sill.HoldDowns.Count(); ++i)
        items.emplace_back(cHoldDownIndexBase + i, MemberAt(Building, Sill.HoldDowns.GetItem(i)->HoldDownIndex).P1);
    const int c = OrientationClass({S, E});
    return SortKeys(
        items, Index,
        [&](const TPoint2D& A, const TPoint2D& B) {
            if (c == 1) return KeysBefore({{A.X, B.X, true}, {A.Y, B.Y, false}});
            if (c == 2) return KeysBefore({{A.Y, B.Y, false}, {A.X, B.X, true}});
            // On an oblique line the distance from S decides: with S at (0, 0), a bolt at (300,
            // 400) counts as 500 and comes after one at 450. On vertical and horizontal lines the
            // direction from S to E has no influence.
            return KeysBefore({{std::hypot(A.X - S.X, A.Y - S.Y), std::hypot(B.X - S.X, B.Y - S.Y), true}});
        },
        c == 3);
}

int SelectStrutJoints(const BuildingModel& Building, const TList_TukaJoint& List, int Storey, std::span<int> Index) {
    return SelectMembers(
        Building, List, Index, [](const TTukaJoint& J) { return J.OfsIndex; },
        [Storey](const TTukaJoint&, const TBuzaiInfoRec& M) { return M.FloorS == Storey; },
        PointOrderWithStoreysBefore);
}

int SelectCheckedMembers(const BuildingModel& Building, const TList_DSantei& List, int Selector, int Flag,
                         std::span<int> Index) {
    const auto windBuckling = [Flag](const TDSantei& D) {
        for (int s = 0; s < D.Sections.Count(); ++s) {
            const TList_DSanteiZakutu& b = D.Sections.GetItem(s)->Bucklings;
            for (int k = 0; k < b.Count(); ++k) {
                const TDSanteiZakutu& z = *b.GetItem(k);
                // Flag 0 reads the X data and any other value the Y data. Either may be absent,
                // and one record with wind pressure is enough to choose the column.
                const TDSanteiZakutuData* data = Flag == 0 ? z.DataX.get() : z.DataY.get();
                if (data && data->HasWindPressure) return true;
            }
        }
        return false;
    };
    return SelectMembers(
        Building, List, Index, [](const TDSantei& D) { return D.OfsIndex; },
        [&](const TDSantei& D, const TBuzaiInfoRec&) {
            const int base = BaseOf(D.OfsIndex);
            switch (Selector) {
                case 1: return base == kBaseColumn || base == kBaseTuka || base == kBaseKisoTuka;
                case 2: return base == kBaseColumn;
                // The kind is tested first, so the sections are searched for columns only.
                case 3: return base == kBaseColumn && windBuckling(D);
                default: return false;
            }
        },
        PointOrderWithStoreysBefore);
}

namespace {

// Flag bit that takes a room or a roof face out of the calculation; both tables keep it in the
// same position of their Flags.
constexpr uint32_t cOutOfCalc = 1u << 27;

bool RoomInCalc(const BuildingModel& Building, int32_t Record, const TList_KeisanRoom& Rooms) {
    const BuildingModel& m = Building;
    // A room counts when the results hold it and its flag is clear. Record must be a valid room
    // number, as the flag is read from the model by it.
    return Rooms.IndexOfId(Record) >= 0 && (m.Rooms[Record].Flags & cOutOfCalc) == 0;
}

}  // namespace

namespace {

// What JoistOverRoom reads of its arguments.
struct TJoistRoomsKey {
    // The building and the room list are compared by address and not by content, so a kept answer
    // holds only while neither is changed. Should the overlap test come to read another field of
    // the joist, that field has to be added here as well.
    const BuildingModel* Building;
    const TList_KeisanRoom* Rooms;
    TCalcRecordNeed Need;
    double X1, Y1, X2, Y2, W;
    Byte Storey;
    bool operator==(const TJoistRoomsKey&) const = default;
};

struct TJoistRoomsHash {
    size_t operator()(const TJoistRoomsKey& K) const {
        size_t h = std::hash<const void*>()(K.Building) ^ (std::hash<const void*>()(K.Rooms) << 1);
        for (double v : {K.X1, K.Y1, K.X2, K.Y2, K.W}) h = h * 1000003u ^ std::hash<double>()(v);
        return h * 31u + static_cast<size_t>(K.Need) * 7u + K.Storey;
    }
};

// The rooms of a building by their outlines' boxes grown by cNear, so that
// a joist asks only the rooms near it. Not usable when a room's outline is
// not finite: then every room is asked.
class TRoomCells {
public:
    explicit TRoomCells(const BuildingModel& m) {
        for (int32_t r = 1; r <= m.Rooms.Count(); ++r) {
            const TRoomRec& room = m.Rooms[r];
            // The same limits as in the overlap test: at most 40 corners are read and rooms with
            // fewer than three are passed over, so the grid leaves out no room that the test could
            // accept.
            const int n = std::min<int>(room.PointCount, 40);
            if (n < 3) continue;
            TPoint2D lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
            for (int k = 0; k < n; ++k) {
                const TPoint2D p = room.Outline.get(static_cast<size_t>(k));
                // Returning here leaves fUsable false, and the caller then goes through all rooms
                // instead of asking the grid.
                if (!std::isfinite(p.X) || !std::isfinite(p.Y) || std::fabs(p.X) > cFar || std::fabs(p.Y) > cFar)
                    return;
                lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
                hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
            }
            // A room and its box are added together, so the number the grid gives for a box is
            // also the room's place in fRooms. Skipped rooms make these numbers differ from the
            // record numbers.
            fRooms.push_back(r);
            fGrid.Add({lo.X - cNear, lo.Y - cNear}, {hi.X + cNear, hi.Y + cNear});
        }
        fUsable = true;
        fGrid.Build();
    }
    bool Usable() const { return fUsable; }
    // The rooms whose boxes come within cNear of the box, in record order.
    void Near(double X0, double Y0, double X1, double Y1, std::vector<int32_t>& Out) const {
        fGrid.Query({X0, Y0}, {X1, Y1}, fNear);
        Out.clear();
        for (const int32_t k : fNear) Out.push_back(fRooms[static_cast<size_t>(k)]);
    }
    // Far more than any tolerance of the overlap test.
    static constexpr double cNear = 100;

private:
    static constexpr double cFar = 1e12;
    bool fUsable = false;
    std::vector<int32_t> fRooms;
    TBoxGrid fGrid;
    // Scratch for Near, kept to reuse its memory. Near changes it although it is const, so two
    // calls on one object must not run at the same time.
    mutable std::vector<int32_t> fNear;
};

struct TJoistRoomsMemo {
    int Holds = 0;
    std::unordered_map<TJoistRoomsKey, bool, TJoistRoomsHash> Found;
    // While held the rooms stand still, so their cells are kept.
    std::unordered_map<const BuildingModel*, std::unique_ptr<TRoomCells>> Cells;
};

// The whole program shares this one memo, which is why its entries carry the building and the room
// list in their key.
TJoistRoomsMemo& JoistRoomsMemo() {
    static TJoistRoomsMemo memo;
    return memo;
}

bool JoistOverRoomUnheld(const BuildingModel& Building, const TBuzaiInfoRec& J, const TList_KeisanRoom& Rooms,
                         TCalcRecordNeed Need);

}  // namespace

// While at least one of these objects lives, JoistOverRoom keeps its answers. The building, its
// rooms and the room results must stay unchanged and in place for that time.
TJoistRoomsHeld::TJoistRoomsHeld() { ++JoistRoomsMemo().Holds; }

TJoistRoomsHeld::~TJoistRoomsHeld() {
    TJoistRoomsMemo& memo = JoistRoomsMemo();
    // Holds may be nested: with two alive, the end of the inner one leaves the count at 1 and the
    // answers in place. The last one clears both maps, so that nothing outlives the period in
    // which the model stood still.
    if (--memo.Holds == 0) {
        memo.Found.clear();
        memo.Cells.clear();
    }
}

bool JoistOverRoom(const BuildingModel& Building, const TBuzaiInfoRec& J, const TList_KeisanRoom& Rooms,
                   TCalcRecordNeed Need) {
    TJoistRoomsMemo& memo = JoistRoomsMemo();
    // Without a hold the model may have changed since the last call, so the answer is worked out
    // anew and not stored.
    if (memo.Holds == 0) return JoistOverRoomUnheld(Building, J, Rooms, Need);
    const TJoistRoomsKey key{&Building, &Rooms, Need, J.P1.X, J.P1.Y, J.P2.X, J.P2.Y, J.W, J.FloorS};
    if (const auto it = memo.Found.find(key); it != memo.Found.end()) return it->second;
    const bool over = JoistOverRoomUnheld(Building, J, Rooms, Need);
    memo.Found.emplace(key, over);
    return over;
}

namespace {

bool JoistOverRoomUnheld(const BuildingModel& Building, const TBuzaiInfoRec& J, const TList_KeisanRoom& Rooms,
                         TCalcRecordNeed Need) {
    const double dx = J.P2.X - J.P1.X, dy = J.P2.Y - J.P1.Y, len = std::hypot(dx, dy);
    // A joist without length has no direction to set its width off from, and the divisions below
    // would be by zero.
    if (len <= 0) return false;
    // Half the width, set off at right angles to the axis. A joist from (0, 0) to (1000, 0) with W
    // 45 gives the offset (0, 22.5) and thus a rectangle from Y -22.5 to 22.5; its fifth point
    // repeats the first.
    const double ox = -dy / len * J.W / 2, oy = dx / len * J.W / 2;
    const TPoint2D rect[5] = {{J.P1.X + ox, J.P1.Y + oy}, {J.P2.X + ox, J.P2.Y + oy}, {J.P2.X - ox, J.P2.Y - oy},
                              {J.P1.X - ox, J.P1.Y - oy}, {J.P1.X + ox, J.P1.Y + oy}};
    const BuildingModel& m = Building;
    const auto over = [&](int32_t r) {
        const TRoomRec& room = m.Rooms[r];
        // The comparisons that cost little come first; the outline is copied only for a room on
        // the joist's storey that the calculation needs.
        if (room.Floor != J.FloorS || room.PointCount < 3) return false;
        if (Need == TCalcRecordNeed::Any) {
            if (!RoomInCalc(Building, r, Rooms)) return false;
        } else {
            // This branch looks at the result record alone: the room must be there with JoistCheck
            // 0, and the model's out-of-calculation flag is not asked.
            const int32_t k = Rooms.IndexOfId(r);
            // The room's mark byte is a pick's: no part of what the room holds.
            if (k < 0 || Rooms.GetItem(k)->JoistCheck != 0) return false;
        }
        // One place more than the 40 corners read, for the closing point.
        TPoint2D outline[41];
        const int n = std::min<int>(room.PointCount, 40);
        for (int k = 0; k < n; ++k) outline[k] = room.Outline.get(static_cast<size_t>(k));
        // Closed by its first point unless the ring already ends there.
        int count = n;
        if (!EqualEps(outline[n - 1].X, outline[0].X, cEps) || !EqualEps(outline[n - 1].Y, outline[0].Y, cEps))
            outline[count++] = outline[0];
        // The counts passed leave out the repeated first point. Four open corners become five
        // points and pass 4; a ring of five points that already ends at its start also passes 4.
        return RectOrPolygonOverlap(rect, 4, outline, count - 1);
    };
    TJoistRoomsMemo& memo = JoistRoomsMemo();
    const TRoomCells* cells = nullptr;
    // The cells are built only under a hold, on the first joist asked for the building. Building
    // them reads all rooms, which would not pay for a single question.
    if (memo.Holds > 0) {
        auto& c = memo.Cells[&Building];
        if (!c) c = std::make_unique<TRoomCells>(Building);
        cells = c.get();
    }
    double x0 = rect[0].X, y0 = rect[0].Y, x1 = rect[0].X, y1 = rect[0].Y;
    for (const TPoint2D& p : rect) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    const bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    if (cells && cells->Usable() && finite) {
        std::vector<int32_t> near;
        // Both boxes are grown by cNear. A room from X 0 to 3640 is kept as -100 to 3740; a joist
        // that starts at X 3800 asks from 3700 and still reaches it, while one at 3900 asks from
        // 3800 and does not. The grid only narrows the choice, and the overlap test still decides.
        cells->Near(x0 - TRoomCells::cNear, y0 - TRoomCells::cNear, x1 + TRoomCells::cNear, y1 + TRoomCells::cNear, near);
        for (int32_t r : near)
            if (over(r)) return true;
        return false;
    }
    // Reached without a hold, with an outline the cells cannot take, or with a joist whose
    // coordinates are not finite. The rooms are then asked one by one until the first that is
    // overlapped.
    for (int32_t r = 1; r <= m.Rooms.Count(); ++r)
        if (over(r)) return true;
    return false;
}

}  // namespace

bool RafterOnCalculatedFace(const BuildingModel& Building, int32_t Record, const TList_KeisanRosu& RoofFaces,
                            TCalcRecordNeed Need) {
    const BuildingModel& m = Building;
    // Record is a number within the roof table and not an element address; one outside the table
    // gives False.
    if (Record < 1 || Record > m.Taru.Count()) return false;
    const TTaruRec& t = m.Taru[Record];
    if (t.Kind != kKindTaru) return false;
    for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
        if (m.RoofFaces[f].FaceNo != t.FaceNo) continue;
        const int32_t k = RoofFaces.IndexOfId(f);
        // The first face with the rafter's FaceNo decides, and later faces of the same number are
        // not looked at. Any asks for a result and a clear flag, the other need for a result whose
        // RafterCheck is 0.
        if (Need == TCalcRecordNeed::Any) return k >= 0 && (m.RoofFaces[f].Flags & cOutOfCalc) == 0;
        return k >= 0 && RoofFaces.GetItem(k)->RafterCheck == 0;
    }
    return false;
}

namespace {

bool InCategory(int Category, int Asked) {
    // The asked numbers 11 and 12 stand for the categories 9 and 10, so asking for 12 finds
    // joists. Category 0 matches nothing, not even a question for 0.
    if (Asked == 11) Asked = 9;
    if (Asked == 12) Asked = 10;
    return Category != 0 && Category == Asked;
}

template <class TItem>
int32_t AddressOf(const TItem& I) {
    return I.OfsIndex;
}

}  // namespace

// Gives 0 for a member that belongs in no category. For most kinds the address and the record's
// Kind settle the number, but rafters and joists count only when a calculated roof face or room
// carries them, so their answer depends on the result lists passed in.
int MemberCategory(const BuildingModel& Building, int32_t MemberAddress, const TList_KeisanRoom& Rooms,
                   const TList_KeisanRosu& RoofFaces) {
    if (MemberAddress < 1) return 0;
    const int base = BaseOf(MemberAddress);
    // Only these kinds fall in a category.
    switch (base) {
        case kBaseSill:
        case kBaseSleeper:
        case kBaseBeam:
        case kBaseRosu:
        case kBaseJoist:
        case kBaseTaru: break;
        default: return 0;
    }
    // The end-pick bits of the flags word are a command's passing marks, not
    // part of what the member is.
    const TBuzaiInfoRec m = MemberAt(Building, MemberAddress);
    // The categories listed in the header, by kind.
    switch (base) {
        case kBaseSill: return 1;
        case kBaseSleeper: return 2;
        case kBaseBeam: return 3;
        case kBaseRosu:
            switch (m.Kind) {
                case kKindMunagi: return 4;
                case kKindMoya: return 5;
                case kKindSumigi: return 6;
                case kKindTanigi: return 7;
                case kKindNoboriBari: return 8;
                default: return 0;
            }
        // The remainder of the address is the record number that RafterOnCalculatedFace expects.
        case kBaseTaru: return RafterOnCalculatedFace(Building, MemberAddress % kOfsBaseStep, RoofFaces) ? 9 : 0;
        // The first switch has let through only the listed ranges, so what arrives here is a
        // joist. A kind added there needs its own case here, or it would be tested as one.
        default: return JoistOverRoom(Building, m, Rooms) ? 10 : 0;
    }
}

int SelectCheckedMembersByCategory(const BuildingModel& Building, const TList_DSantei& List, int Storey, int Category, const TList_KeisanRoom& Rooms,
                                   const TList_KeisanRosu& RoofFaces, std::span<int> Index) {
    return SelectMembersByKey(
        Building, List, Index, AddressOf<TDSantei>,
        [&](const TDSantei& D, const TBuzaiInfoRec& M) {
            // The storey is compared first, so the room and face searches behind MemberCategory
            // run only for members of the storey asked for.
            return M.FloorS == Storey && InCategory(MemberCategory(Building, D.OfsIndex, Rooms, RoofFaces), Category);
        },
        PlanA2Key, PlanALineBefore);
}

int SelectBeamJointsByCategory(const BuildingModel& Building, const TList_BeamJoint& List, int Storey, int Category,
                               const TList_KeisanRoom& Rooms, const TList_KeisanRosu& RoofFaces, std::span<int> Index) {
    return SelectMembersByKey(
        Building, List, Index, AddressOf<TBeamJoint>,
        [&](const TBeamJoint& J, const TBuzaiInfoRec& M) {
            return M.FloorS == Storey && InCategory(MemberCategory(Building, J.OfsIndex, Rooms, RoofFaces), Category);
        },
        PlanAKey, PlanALineBefore);
}

int SelectRafterJoints(const BuildingModel& Building, const TList_TaruJoint& List, int Storey, int Category,
                       const TList_KeisanRosu& RoofFaces, std::span<int> Index) {
    // Only the joist branch of MemberCategory reads the room list, so an empty one serves for
    // rafters.
    static const TList_KeisanRoom cNoRooms;
    return SelectMembersByKey(
        Building, List, Index, AddressOf<TTaruJoint>,
        [&](const TTaruJoint& J, const TBuzaiInfoRec& M) {
            return M.FloorS == Storey &&
                   InCategory(MemberCategory(Building, J.OfsIndex, cNoRooms, RoofFaces), Category);
        },
        PlanAKey, PlanALineBefore);
}

int SelectCheckedMembersByKind(const BuildingModel& Building, const TList_DSantei& List, const TList_KeisanRoom& Rooms,
                               const TList_KeisanRosu& RoofFaces, std::span<int> Index) {
    struct TKeyed {
        Byte Storey;
        TLine Line;
    };
    return SelectMembersByKey(
        Building, List, Index, AddressOf<TDSantei>,
        [&](const TDSantei& D, const TBuzaiInfoRec&) {
            // Takes members that have wind sections and fall in any category at all; which
            // category it is has no influence on the order.
            return D.WindSections.Count() > 0 && MemberCategory(Building, D.OfsIndex, Rooms, RoofFaces) != 0;
        },
        [](const TBuzaiInfoRec& M) { return TKeyed{M.FloorS, PlanA(M, true)}; },
        [](const TKeyed& A, const TKeyed& B) {
            // Higher storeys come first, and the plan order applies within a storey.
            if (A.Storey != B.Storey) return A.Storey > B.Storey;
            return PlanALineBefore(A.Line, B.Line);
        });
}

int SelectCheckedMembersByStorey(const BuildingModel& Building, const TList_DSantei& List, int Selector, int Storey,
                                 const TList_KeisanRoom& Rooms, const TList_KeisanRosu& RoofFaces,
                                 std::span<int> Index) {
    CheckRoom(Index, List.Count());
    struct TKeyed {
        int Category;
        TLine Line;
    };
    std::vector<std::pair<int, TKeyed>> items;
    for (int i = 0; i < List.Count(); ++i) {
        const TDSantei& d = *List.GetItem(i);
        if (d.Bearings.Count() == 0) continue;
        const int c = MemberCategory(Building, d.OfsIndex, Rooms, RoofFaces);
        // Selector 2 narrows the list to category 1, the sills; other values keep each member that
        // has bearings and a category.
        if (c == 0 || (Selector == 2 && c != 1)) continue;
        TBuzaiInfoRec m = MemberAt(Building, d.OfsIndex);
        if (m.FloorS != Storey) continue;
        items.emplace_back(i, TKeyed{c, PlanA(m, true)});
    }
    return SortKeys(items, Index, [](const TKeyed& A, const TKeyed& B) {
        // Members are grouped by category number, so sills (1) come before sleepers (2) and beams
        // (3), and each group is in plan order.
        if (A.Category != B.Category) return A.Category < B.Category;
        return PlanALineBefore(A.Line, B.Line);
    });
}

// The address must have an entry in List: a member that was not checked gives False even when its
// category is flagged.
bool MemberInCategories(const BuildingModel& Building, const TList_DSantei& List, int32_t MemberAddress,
                        const bool (&Flags)[ccCount], const TList_KeisanRoom& Rooms,
                        const TList_KeisanRosu& RoofFaces) {
    for (int i = 0; i < List.Count(); ++i) {
        const TDSantei& d = *List.GetItem(i);
        if (d.OfsIndex == MemberAddress && CheckedMemberInCategories(Building, d, Flags, Rooms, RoofFaces)) return true;
    }
    return false;
}

bool CheckedMemberInCategories(const BuildingModel& Building, const TDSantei& Entry, const bool (&Flags)[ccCount],
                               const TList_KeisanRoom& Rooms, const TList_KeisanRosu& RoofFaces) {
    // Category of each flag.
    static constexpr int cCategory[ccCount] = {3, 4, 5, 6, 7, 8, 2, 10, 9};
    // The table above follows the order of the flags: Flags[0] accepts beams (3), Flags[6]
    // sleepers (2) and Flags[7] joists (10). Sills (1) have no flag, and a member without a
    // category gives 0, so neither is ever accepted.
    const int c = MemberCategory(Building, Entry.OfsIndex, Rooms, RoofFaces);
    for (int f = 0; f < ccCount; ++f)
        if (Flags[f] && c == cCategory[f]) return true;
    return false;
}
