#include "report/filler/kinds/work_rows_sort.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "geometry/exchange_sort.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/natural_compare.h"
#include "report/filler/kinds/report_table_kinds.h"
#include "report/tables/report_work.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr double cEps = 1e-4;
constexpr int32_t cNoCategory = std::numeric_limits<int32_t>::max();

bool Same(double A, double B) { return EqualEps(A, B, cEps); }

template <class TFields>
bool SameValues(const TFields& A, const TFields& B, int Skip = 0) {
    for (int k = 1; k <= TFields::cCount; ++k)
        if (k != Skip && !Same(A(k), B(k))) return false;
    return true;
}

// Plain exchange sort: row i is exchanged with every later
// row that must come before it.
template <class TList, class TAfter>
void ExchangeSort(TList& List, TAfter After) {
    for (int i = 0; i + 1 < List.Count(); ++i)
        for (int j = i + 1; j < List.Count(); ++j)
            if (After(*List.GetItem(i), *List.GetItem(j))) List.Exchange(i, j);
}

// Rows that repeat an earlier one are found through a key of their exact
// fields; the values, compared within a tolerance, join the key only for a
// field whose values no tolerance could join unless they are equal.
using TKeptByKey = std::unordered_map<std::string, std::vector<int>>;

void AppendKey(std::string& Key, const std::string& S) {
    Key += std::to_string(S.size());
    Key += ':';
    Key += S;
}

void AppendKey(std::string& Key, double V) {
    if (V == 0) V = 0;  // -0 as 0
    char bytes[sizeof V];
    std::memcpy(bytes, &V, sizeof V);
    Key.append(bytes, sizeof V);
}

void AppendKey(std::string& Key, int32_t V) { AppendKey(Key, static_cast<double>(V)); }

// For each value field (1-based) of the rows: whether its values compare
// within cEps exactly as they do plainly.
template <class TList, class TValuesOf>
std::vector<bool> ExactValueFields(const TList& L, TValuesOf ValuesOf) {
    using TFields = std::remove_cvref_t<decltype(ValuesOf(*L.GetItem(0)))>;
    std::vector<bool> exact(TFields::cCount + 1, false);
    std::vector<double> column;
    for (int k = 1; k <= TFields::cCount; ++k) {
        column.clear();
        for (int i = 0; i < L.Count(); ++i) column.push_back(ValuesOf(*L.GetItem(i))(k));
        exact[static_cast<size_t>(k)] = ExactUnderTolerance(column, cEps);
    }
    return exact;
}

template <class TFields>
void AppendExactValues(std::string& Key, const TFields& Values, const std::vector<bool>& Exact) {
    for (int k = 1; k <= TFields::cCount; ++k)
        if (Exact[static_cast<size_t>(k)]) AppendKey(Key, Values(k));
}

// The first entry kept under Key that Same holds for; none when no such
// entry is kept, and then Entry is.
template <class TSame>
int FirstSameKept(TKeptByKey& Kept, std::string&& Key, int Entry, TSame Same) {
    std::vector<int>& same = Kept[std::move(Key)];
    for (int k : same)
        if (Same(k)) return k;
    same.push_back(Entry);
    return -1;
}

// The rows that stay move up in their order, the others go from the end.
template <class TList>
void KeepRows(TList& L, const std::vector<bool>& Stays) {
    int to = 0;
    for (int from = 0; from < L.Count(); ++from)
        if (Stays[static_cast<size_t>(from)]) L.Exchange(to++, from);
    while (L.Count() > to) L.Delete(L.Count() - 1);
}

// Each row that repeats an earlier row that stays (Same, within the
// tolerance; its exact fields are those KeyOf appends) is handed to Join
// with that row and goes.
template <class TList, class TKeyOf, class TSame, class TJoin>
void DropRepeatedRows(TList& L, TKeyOf KeyOf, TSame Same, TJoin Join) {
    const std::vector<bool> exact = ExactValueFields(L, [](const auto& R) -> const auto& { return R.Value; });
    TKeptByKey kept;
    std::vector<bool> stays(static_cast<size_t>(L.Count()), true);
    for (int j = 0; j < L.Count(); ++j) {
        const auto& row = *L.GetItem(j);
        std::string key;
        KeyOf(key, row);
        AppendExactValues(key, row.Value, exact);
        const int i = FirstSameKept(kept, std::move(key), j, [&](int I) { return Same(*L.GetItem(I), row); });
        if (i < 0) continue;
        Join(*L.GetItem(i), row);
        stays[static_cast<size_t>(j)] = false;
    }
    KeepRows(L, stays);
}

// Order holds the rows' first places in the order they take.
template <class TList>
void PlaceInOrder(TList& L, const std::vector<int32_t>& Order) {
    // Where each first place's row is now, and which first place is where.
    std::vector<int32_t> at(Order.size()), from(Order.size());
    std::iota(at.begin(), at.end(), 0);
    std::iota(from.begin(), from.end(), 0);
    for (size_t p = 0; p < Order.size(); ++p) {
        const int32_t q = at[static_cast<size_t>(Order[p])];
        if (q == static_cast<int32_t>(p)) continue;
        L.Exchange(static_cast<int>(p), q);
        const int32_t moved = from[p];
        from[static_cast<size_t>(q)] = moved;
        at[static_cast<size_t>(moved)] = q;
        from[p] = Order[p];
        at[static_cast<size_t>(Order[p])] = static_cast<int32_t>(p);
    }
}

// ---- material rows

bool SameMaterial(const TStatement_Work_Zairyou& A, const TStatement_Work_Zairyou& B) {
    for (int k = 1; k <= 4; ++k)
        if (A.Text(k) != B.Text(k)) return false;
    return A.Kind == B.Kind && SameValues(A.Value, B.Value);
}

int CompareMaterialTexts(const TStatement_Work_Zairyou& A, const TStatement_Work_Zairyou& B) {
    for (int k = 1; k <= 4; ++k)
        if (int c = NaturalCompare(A.Text(k), B.Text(k)); c != 0) return c;
    return 0;
}

void AppendMaterialKey(std::string& Key, const TStatement_Work_Zairyou& R) {
    for (int t = 1; t <= 4; ++t) AppendKey(Key, R.Text(t));
    Key += static_cast<char>(R.Kind);
}

// Each row joins the first earlier row that stays and is the same material.
void MergeMaterials(TList_Statement_Work_Zairyou& L) {
    DropRepeatedRows(L, AppendMaterialKey, SameMaterial, [](auto& Kept, const auto& Row) { Kept.Number += Row.Number; });
}

std::optional<std::unordered_map<std::string, int32_t>> NaturalRanks(std::vector<std::string> Texts);

// Per row, the ranks of its texts 1..4 by NaturalCompare, when it orders
// each text field's texts as a strict weak order does; the rows' order by
// CompareMaterialTexts is then that of the rank tuples.
std::optional<std::vector<std::array<int32_t, 4>>> MaterialTextRanks(const TList_Statement_Work_Zairyou& L,
                                                                     int First, int Step, int Count) {
    std::vector<std::array<int32_t, 4>> ranks(static_cast<size_t>(Count));
    for (int k = 1; k <= 4; ++k) {
        std::vector<std::string> texts;
        for (int i = 0; i < Count; ++i) texts.push_back(L.GetItem(First + i * Step)->Text(k));
        const auto of = NaturalRanks(std::move(texts));
        if (!of) return std::nullopt;
        for (int i = 0; i < Count; ++i) ranks[size_t(i)][size_t(k - 1)] = of->at(L.GetItem(First + i * Step)->Text(k));
    }
    return ranks;
}

// The exchange sort's order by the texts, in n log n where they rank.
void SortMaterials(TList_Statement_Work_Zairyou& L) {
    if (const auto ranks = MaterialTextRanks(L, 0, 1, L.Count())) {
        PlaceInOrder(L, ExchangeSortStrictWeak(L.Count(), [&](int32_t A, int32_t B) {
                         return (*ranks)[size_t(A)] < (*ranks)[size_t(B)];
                     }));
        return;
    }
    ExchangeSort(L, [](const auto& A, const auto& B) { return CompareMaterialTexts(A, B) > 0; });
}

// The texts and kinds of a group's rows, which rows of the same material
// share exactly (their values agree only within a tolerance).
std::string MaterialGroupKey(const TList_Statement_Work_Zairyou& L, int First, int Size) {
    std::string key;
    for (int k = 0; k < Size; ++k) AppendMaterialKey(key, *L.GetItem(First + k));
    return key;
}

// Groups of Size rows; a last partial group is left as it is. A group the
// same as an earlier one that stays joins the first such: its counts are
// added there and its rows go.
void FoldMaterialGroups(TList_Statement_Work_Zairyou& L, int Size, bool Sort) {
    const int groups = L.Count() / Size;
    // The groups that stay, by key, each in the order it came.
    std::unordered_map<std::string, std::vector<int>> kept;
    std::vector<bool> stays(static_cast<size_t>(L.Count()), true);
    for (int g = 0; g < groups; ++g) {
        const int j = g * Size;
        std::vector<int>& same = kept[MaterialGroupKey(L, j, Size)];
        const auto first = std::find_if(same.begin(), same.end(), [&](int i) {
            for (int k = 0; k < Size; ++k)
                if (!SameValues(L.GetItem(i + k)->Value, L.GetItem(j + k)->Value)) return false;
            return true;
        });
        if (first == same.end()) {
            same.push_back(j);
            continue;
        }
        for (int k = 0; k < Size; ++k) {
            L.GetItem(*first + k)->Number += L.GetItem(j + k)->Number;
            stays[size_t(j + k)] = false;
        }
    }
    KeepRows(L, stays);
    const auto whole = [&] { return L.Count() - L.Count() % Size; };
    if (!Sort) return;
    // Whole groups by their first rows' texts, as the exchange sort orders them.
    if (const auto ranks = MaterialTextRanks(L, 0, Size, whole() / Size)) {
        const std::vector<int32_t> groupOrder = ExchangeSortStrictWeak(whole() / Size, [&](int32_t A, int32_t B) {
            return (*ranks)[size_t(A)] < (*ranks)[size_t(B)];
        });
        std::vector<int32_t> order(static_cast<size_t>(L.Count()));
        std::iota(order.begin(), order.end(), 0);
        for (size_t g = 0; g < groupOrder.size(); ++g)
            for (int k = 0; k < Size; ++k) order[g * size_t(Size) + size_t(k)] = groupOrder[g] * Size + k;
        PlaceInOrder(L, order);
        return;
    }
    for (int i = 0; i + Size <= whole(); i += Size)
        for (int j = i + Size; j + Size <= whole(); j += Size)
            if (CompareMaterialTexts(*L.GetItem(i), *L.GetItem(j)) > 0)
                for (int k = 0; k < Size; ++k) L.Exchange(i + k, j + k);
}

// Head-delimited groups: a row of Kind 1 opens a group up to the next one.
int GroupEnd(const TList_Statement_Work_Zairyou& L, int Head) {
    int e = Head + 1;
    while (e < L.Count() && L.GetItem(e)->Kind != kMaterialFirstRow) ++e;
    return e;
}

int NextHead(const TList_Statement_Work_Zairyou& L, int From) {
    while (From < L.Count() && L.GetItem(From)->Kind != kMaterialFirstRow) ++From;
    return From;
}

bool SameButFirstText(const TStatement_Work_Zairyou& A, const TStatement_Work_Zairyou& B) {
    for (int k = 2; k <= 4; ++k)
        if (A.Text(k) != B.Text(k)) return false;
    return A.Kind == B.Kind && SameValues(A.Value, B.Value, 15);
}

bool IsBlankGroupHead(const TStatement_Work_Zairyou& R) { return R.Text(1).empty() && Same(R.Value(15), 0); }

// The first rows of the head-delimited groups (a row of Kind 1 opens one up
// to the next), and the list's end.
std::vector<int> GroupHeads(const TList_Statement_Work_Zairyou& L) {
    std::vector<int> heads;
    for (int i = NextHead(L, 0); i < L.Count(); i = GroupEnd(L, i)) heads.push_back(i);
    heads.push_back(L.Count());
    return heads;
}

// A group the same as an earlier one that stays joins the first such (its
// counts are added there and its rows go). Then a two-row group that
// repeats the first two rows of an earlier group that stays, whose head is
// not blank, in all but Text1 (and value 15), joins the first such: its
// Text1 and value 15 go into that group's last row when that row is blank,
// else into a new last row. The groups alike are found through a key of
// their exact fields, as with the other rows.
void FoldHeadGroups(TList_Statement_Work_Zairyou& L) {
    const std::vector<bool> exact = ExactValueFields(L, [](const auto& R) -> const auto& { return R.Value; });
    {
        const std::vector<int> heads = GroupHeads(L);
        TKeptByKey kept;
        std::vector<bool> stays(static_cast<size_t>(L.Count()), true);
        for (size_t g = 0; g + 1 < heads.size(); ++g) {
            const int j = heads[g], n = heads[g + 1] - j;
            std::string key;
            AppendKey(key, n);
            for (int k = 0; k < n; ++k) {
                AppendMaterialKey(key, *L.GetItem(j + k));
                AppendExactValues(key, L.GetItem(j + k)->Value, exact);
            }
            const int i = FirstSameKept(kept, std::move(key), j, [&](int I) {
                for (int k = 0; k < n; ++k)
                    if (!SameMaterial(*L.GetItem(I + k), *L.GetItem(j + k))) return false;
                return true;
            });
            if (i < 0) continue;
            for (int k = 0; k < n; ++k) {
                L.GetItem(i + k)->Number += L.GetItem(j + k)->Number;
                stays[size_t(j + k)] = false;
            }
        }
        KeepRows(L, stays);
    }
    const std::vector<int> heads = GroupHeads(L);
    const auto pairKey = [&](int Head) {
        std::string key;
        for (int k = 0; k < 2; ++k) {
            const TStatement_Work_Zairyou& r = *L.GetItem(Head + k);
            for (int t = 2; t <= 4; ++t) AppendKey(key, r.Text(t));
            key += static_cast<char>(r.Kind);
            for (int f = 1; f <= 24; ++f)
                if (f != 15 && exact[size_t(f)]) AppendKey(key, r.Value(f));
        }
        return key;
    };
    TKeptByKey kept;
    std::vector<bool> stays(static_cast<size_t>(L.Count()), true);
    // Per group that takes others in, the rows put in after its last row.
    std::unordered_map<int, std::vector<std::unique_ptr<TStatement_Work_Zairyou>>> added;
    for (size_t g = 0; g + 1 < heads.size(); ++g) {
        const int j = heads[g], m = heads[g + 1] - j;
        if (m == 2) {
            std::vector<int>& alike = kept[pairKey(j)];
            const auto first = std::find_if(alike.begin(), alike.end(), [&](int I) {
                return SameButFirstText(*L.GetItem(I), *L.GetItem(j)) &&
                       SameButFirstText(*L.GetItem(I + 1), *L.GetItem(j + 1));
            });
            if (first != alike.end()) {
                const int i = *first;
                const std::string text = L.GetItem(j)->Text(1);
                const double value = L.GetItem(j)->Value(15);
                stays[size_t(j)] = stays[size_t(j + 1)] = false;
                auto& more = added[i];
                const int n = *std::upper_bound(heads.begin(), heads.end(), i) - i;
                TStatement_Work_Zairyou* last = more.empty() ? L.GetItem(i + n - 1) : more.back().get();
                if (IsBlankGroupHead(*last)) {
                    last->Text(1) = text;
                    last->Value(15) = value;
                } else {
                    auto row = std::make_unique<TStatement_Work_Zairyou>(*last);
                    row->Text(1) = text;
                    row->Value(15) = value;
                    row->Kind = 0;
                    more.push_back(std::move(row));
                }
                continue;
            }
        }
        if (m >= 2 && !IsBlankGroupHead(*L.GetItem(j))) kept[pairKey(j)].push_back(j);
    }
    if (added.empty()) {
        KeepRows(L, stays);
        return;
    }
    std::vector<std::unique_ptr<TStatement_Work_Zairyou>> rows;
    for (int r = 0, g = 0; r < L.Count(); ++r) {
        if (stays[size_t(r)]) rows.push_back(std::make_unique<TStatement_Work_Zairyou>(*L.GetItem(r)));
        // After a group's last row, the rows it took in.
        while (size_t(g + 1) < heads.size() && heads[size_t(g + 1)] <= r + 1) {
            if (heads[size_t(g + 1)] == r + 1)
                if (const auto it = added.find(heads[size_t(g)]); it != added.end())
                    for (auto& row : it->second) rows.push_back(std::move(row));
            ++g;
        }
    }
    L.Clear();
    for (auto& row : rows) L.Add(std::move(row));
}

// ---- member rows

// The texts' ranks by NaturalCompare (equal ones one rank), when it orders
// them as a strict weak order does; none otherwise or for too many texts.
std::optional<std::unordered_map<std::string, int32_t>> NaturalRanks(std::vector<std::string> Texts) {
    constexpr size_t cMostTexts = 1000;
    std::sort(Texts.begin(), Texts.end());
    Texts.erase(std::unique(Texts.begin(), Texts.end()), Texts.end());
    if (Texts.size() > cMostTexts) return std::nullopt;
    const size_t n = Texts.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (NaturalCompare(Texts[i], Texts[j]) > 0) std::swap(Texts[i], Texts[j]);
    std::vector<int32_t> rank(n, 0);
    for (size_t i = 1; i < n; ++i) rank[i] = rank[i - 1] + (NaturalCompare(Texts[i - 1], Texts[i]) != 0 ? 1 : 0);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const int c = NaturalCompare(Texts[i], Texts[j]);
            if ((c < 0) != (rank[i] < rank[j]) || (c > 0) != (rank[i] > rank[j])) return std::nullopt;
        }
    std::unordered_map<std::string, int32_t> ranks;
    for (size_t i = 0; i < n; ++i) ranks.emplace(Texts[i], rank[i]);
    return ranks;
}

// Drops each row that repeats an earlier one that stays, then orders by
// category, grade text and values. Where the order is a strict weak one
// (the grade texts rank and no two unequal values lie within the
// tolerance) the exchange sort's order comes in n log n.
void TidyMembers(const BuildingModel& Building, TList_Statement_Work_Buzai& L) {
    DropRepeatedRows(
        L,
        [](std::string& Key, const TStatement_Work_Buzai& R) {
            AppendKey(Key, R.Text1);
            AppendKey(Key, R.Text2);
        },
        [](const TStatement_Work_Buzai& A, const TStatement_Work_Buzai& B) {
            return A.Text1 == B.Text1 && A.Text2 == B.Text2 && SameValues(A.Value, B.Value);
        },
        [](auto&, const auto&) {});
    std::vector<int32_t> category;
    for (int i = 0; i < L.Count(); ++i) category.push_back(ElementSortCategory(Building, L.GetItem(i)->Number));
    const std::vector<bool> exact = ExactValueFields(L, [](const auto& R) -> const auto& { return R.Value; });
    std::vector<std::string> grades;
    for (int i = 0; i < L.Count(); ++i) grades.push_back(L.GetItem(i)->Text2);
    const auto ranks = NaturalRanks(std::move(grades));
    if (ranks && std::all_of(exact.begin() + 1, exact.end(), [](bool E) { return E; })) {
        std::vector<int32_t> rank;
        for (int i = 0; i < L.Count(); ++i) rank.push_back(ranks->at(L.GetItem(i)->Text2));
        const std::vector<int32_t> order = ExchangeSortStrictWeak(L.Count(), [&](int32_t A, int32_t B) {
            if (category[size_t(A)] != category[size_t(B)]) return category[size_t(A)] < category[size_t(B)];
            if (rank[size_t(A)] != rank[size_t(B)]) return rank[size_t(A)] < rank[size_t(B)];
            const auto& a = L.GetItem(A)->Value;
            const auto& b = L.GetItem(B)->Value;
            for (int k = 1; k <= 5; ++k)
                if (a(k) != b(k)) return a(k) < b(k);
            return false;
        });
        PlaceInOrder(L, order);
        return;
    }
    for (int i = 0; i + 1 < L.Count(); ++i)
        for (int j = i + 1; j < L.Count(); ++j) {
            const auto& a = *L.GetItem(i);
            const auto& b = *L.GetItem(j);
            int c = category[i] < category[j] ? -1 : category[i] > category[j] ? 1 : 0;
            if (c == 0) c = NaturalCompare(a.Text2, b.Text2);
            for (int k = 1; k <= 5 && c == 0; ++k)
                c = LessEps(a.Value(k), b.Value(k), cEps) ? -1 : GreaterEps(a.Value(k), b.Value(k), cEps) ? 1 : 0;
            if (c > 0) {
                L.Exchange(i, j);
                std::swap(category[i], category[j]);
            }
        }
}

// ---- balance rows

// A row repeating an earlier one's storey, direction, axis and line joins
// it; then the rows of each storey, direction and axis take their places
// among themselves by line position, descending, as the exchange sort
// leaves them (rows of others never trade places with them). Where no two
// unequal positions of a set lie within the tolerance, in n log n.
void TidyBalance(TList_Statement_Work_Balance& L) {
    const auto key = [](const TStatement_Work_Balance& R, bool Line) {
        std::string k(1, static_cast<char>(R.Floor));
        AppendKey(k, R.Direction);
        AppendKey(k, R.AxisText);
        if (Line) AppendKey(k, R.LineText);
        return k;
    };
    std::unordered_map<std::string, int> first;
    std::vector<bool> stays(static_cast<size_t>(L.Count()), true);
    for (int j = 0; j < L.Count(); ++j) {
        const auto [it, added] = first.try_emplace(key(*L.GetItem(j), true), j);
        if (added) continue;
        auto& a = *L.GetItem(it->second);
        const auto& b = *L.GetItem(j);
        a.WallQty += b.WallQty;
        a.WallQtyPerf += b.WallQtyPerf;
        stays[static_cast<size_t>(j)] = false;
    }
    KeepRows(L, stays);
    std::unordered_map<std::string, std::vector<int32_t>> sets;
    std::vector<std::vector<int32_t>*> inOrder;
    for (int i = 0; i < L.Count(); ++i) {
        auto [it, added] = sets.try_emplace(key(*L.GetItem(i), false));
        if (added) inOrder.push_back(&it->second);
        it->second.push_back(i);
    }
    std::vector<int32_t> order(static_cast<size_t>(L.Count()));
    std::iota(order.begin(), order.end(), 0);
    for (const std::vector<int32_t>* places : inOrder) {
        const auto pos = [&](int32_t K) { return L.GetItem((*places)[size_t(K)])->LinePos; };
        std::vector<double> values;
        for (size_t k = 0; k < places->size(); ++k) values.push_back(pos(static_cast<int32_t>(k)));
        const int32_t n = static_cast<int32_t>(places->size());
        std::vector<int32_t> within(static_cast<size_t>(n));
        if (ExactUnderTolerance(values, cEps)) {
            within = ExchangeSortStrictWeak(n, [&](int32_t A, int32_t B) { return pos(A) > pos(B); });
        } else {
            std::iota(within.begin(), within.end(), 0);
            for (int32_t p = 0; p + 1 < n; ++p)
                for (int32_t q = p + 1; q < n; ++q)
                    if (LessEps(pos(within[size_t(p)]), pos(within[size_t(q)]), cEps))
                        std::swap(within[size_t(p)], within[size_t(q)]);
        }
        for (int32_t k = 0; k < n; ++k) order[size_t((*places)[size_t(k)])] = (*places)[size_t(within[size_t(k)])];
    }
    PlaceInOrder(L, order);
}

// ---- assumed-load rows: Flag(2) opens a group of Int(5) rows, Flag(3) is
// the row style, Int(1) the group number.

bool IsKateiHead(const TStatement_Work_Katei& R) { return R.Flag(2) == 1; }

// Rows of the group at Head, cut at the end of the list.
int KateiGroupRows(const TList_Statement_Work_Katei& L, int Head) {
    return std::clamp(L.GetItem(Head)->Int(5), 1, L.Count() - Head);
}

bool SameKatei(const TStatement_Work_Katei& A, const TStatement_Work_Katei& B) {
    if (A.Kind != B.Kind || A.Flag != B.Flag || A.Int(5) != B.Int(5)) return false;
    for (int k = 2; k <= 4; ++k)
        if (A.Int(k) != B.Int(k)) return false;
    for (int k = 1; k <= 3; ++k)
        if (A.Text(k) != B.Text(k)) return false;
    return SameValues(A.Value, B.Value);
}

void RestyleKatei(TList_Statement_Work_Katei& L) {
    for (int i = 0; i < L.Count(); ++i) {
        if (!IsKateiHead(*L.GetItem(i))) continue;
        const int n = L.GetItem(i)->Int(5);
        if (n == 1) {
            auto& r = *L.GetItem(i);
            r.Flag(3) = 2;
            r.Value(2) = r.Value(1);
            r.Value(1) = 0;
        } else if (n >= 4 && i + n <= L.Count()) {
            auto& beforeLast = *L.GetItem(i + n - 2);
            if (beforeLast.Flag(3) == 2 && L.GetItem(i + n - 1)->Flag(3) == 3) beforeLast.Flag(3) = 1;
        }
    }
}

// A group that repeats an earlier one that stays goes. The groups are
// those a walk from the top finds; taking whole groups out leaves the
// others as they were.
void FoldAndNumberKatei(TList_Statement_Work_Katei& L) {
    const std::vector<bool> exact = ExactValueFields(L, [](const auto& R) -> const auto& { return R.Value; });
    TKeptByKey kept;
    std::vector<bool> stays(static_cast<size_t>(L.Count()), true);
    for (int j = 0; j < L.Count();) {
        if (!IsKateiHead(*L.GetItem(j))) {
            ++j;
            continue;
        }
        const int m = KateiGroupRows(L, j);
        std::string key;
        AppendKey(key, m);
        for (int k = 0; k < m; ++k) {
            const TStatement_Work_Katei& r = *L.GetItem(j + k);
            key += static_cast<char>(r.Kind);
            for (int f = 1; f <= 3; ++f) key += static_cast<char>(r.Flag(f));
            for (int t = 2; t <= 5; ++t) AppendKey(key, r.Int(t));
            for (int t = 1; t <= 3; ++t) AppendKey(key, r.Text(t));
            AppendExactValues(key, r.Value, exact);
        }
        const int i = FirstSameKept(kept, std::move(key), j, [&](int I) {
            if (KateiGroupRows(L, I) != m || L.GetItem(I)->Int(5) != L.GetItem(j)->Int(5)) return false;
            for (int k = 0; k < m; ++k)
                if (!SameKatei(*L.GetItem(I + k), *L.GetItem(j + k))) return false;
            return true;
        });
        if (i >= 0)
            for (int k = 0; k < m; ++k) stays[static_cast<size_t>(j + k)] = false;
        j += m;
    }
    KeepRows(L, stays);
    int32_t number = 0;
    for (int i = 0; i < L.Count();) {
        if (!IsKateiHead(*L.GetItem(i))) {
            ++i;
            continue;
        }
        const int n = KateiGroupRows(L, i);
        ++number;
        for (int k = 0; k < n; ++k) L.GetItem(i + k)->Int(1) = number;
        i += n;
    }
}

// ---- beam and roofing rows

int BeamClass(const TStatement_Work_Hari& R) {
    if (Same(R.StartPoint.X, R.EndPoint.X)) return 1;
    if (Same(R.StartPoint.Y, R.EndPoint.Y)) return 2;
    return 3;
}

// <0 when A comes first by the keys in turn; Sign -1 makes a key descending.
int CompareKeys(std::initializer_list<std::pair<double, double>> Keys, std::initializer_list<int> Signs) {
    auto s = Signs.begin();
    for (const auto& [a, b] : Keys) {
        const int sign = *s++;
        if (LessEps(a, b, cEps)) return -sign;
        if (GreaterEps(a, b, cEps)) return sign;
    }
    return 0;
}

// By class, then by the class's coordinates in turn, as the exchange sort
// leaves them; in n log n where no two unequal coordinates of a kind lie
// within the tolerance.
void SortBeams(TList_Statement_Work_Hari& L) {
    std::vector<int> cls;
    for (int i = 0; i < L.Count(); ++i) cls.push_back(BeamClass(*L.GetItem(i)));
    bool exact = true;
    for (int k = 0; k < 4 && exact; ++k) {
        std::vector<double> values;
        for (int i = 0; i < L.Count(); ++i) {
            const TPoint2D a = L.GetItem(i)->StartPoint, b = L.GetItem(i)->EndPoint;  // packed: copied
            values.push_back(k == 0 ? a.X : k == 1 ? a.Y : k == 2 ? b.X : b.Y);
        }
        exact = ExactUnderTolerance(values, cEps);
    }
    if (exact) {
        // A before B: the sort's comparison of B with A above 0.
        PlaceInOrder(L, ExchangeSortStrictWeak(L.Count(), [&](int32_t A, int32_t B) {
                         if (cls[size_t(A)] != cls[size_t(B)]) return cls[size_t(A)] < cls[size_t(B)];
                         const TPoint2D a1 = L.GetItem(A)->StartPoint, a2 = L.GetItem(A)->EndPoint;
                         const TPoint2D b1 = L.GetItem(B)->StartPoint, b2 = L.GetItem(B)->EndPoint;
                         switch (cls[size_t(A)]) {
                             case 1:
                                 if (a1.X != b1.X) return a1.X < b1.X;
                                 return a2.Y > b2.Y;
                             case 2:
                                 if (a1.Y != b1.Y) return a1.Y > b1.Y;
                                 return a1.X < b1.X;
                             default:
                                 if (a1.X != b1.X) return a1.X < b1.X;
                                 if (a1.Y != b1.Y) return a1.Y > b1.Y;
                                 if (a2.X != b2.X) return a2.X < b2.X;
                                 return a2.Y > b2.Y;
                         }
                     }));
        return;
    }
    for (int i = 0; i + 1 < L.Count(); ++i)
        for (int j = i + 1; j < L.Count(); ++j) {
            const TPoint2D a1 = L.GetItem(i)->StartPoint, a2 = L.GetItem(i)->EndPoint;
            const TPoint2D b1 = L.GetItem(j)->StartPoint, b2 = L.GetItem(j)->EndPoint;
            int c = cls[i] < cls[j] ? -1 : cls[i] > cls[j] ? 1 : 0;
            if (c == 0 && cls[i] == 1) c = CompareKeys({{a1.X, b1.X}, {a2.Y, b2.Y}}, {1, -1});
            if (c == 0 && cls[i] == 2) c = CompareKeys({{a1.Y, b1.Y}, {a1.X, b1.X}}, {-1, 1});
            if (c == 0 && cls[i] == 3)
                c = CompareKeys({{a1.X, b1.X}, {a1.Y, b1.Y}, {a2.X, b2.X}, {a2.Y, b2.Y}}, {1, -1, 1, -1});
            if (c > 0) {
                L.Exchange(i, j);
                std::swap(cls[i], cls[j]);
            }
        }
}

void DropRepeatedRoofing(TList_Statement_Work_Fuki& L) {
    DropRepeatedRows(
        L,
        [](std::string& Key, const TStatement_Work_Fuki& R) {
            Key += static_cast<char>(R.Floor);
            Key += static_cast<char>(R.Flag1);
            AppendKey(Key, R.Text1);
            AppendKey(Key, R.MissingRow);
        },
        [](const TStatement_Work_Fuki& A, const TStatement_Work_Fuki& B) {
            return A.Floor == B.Floor && A.Text1 == B.Text1 && A.Flag1 == B.Flag1 && SameValues(A.Value, B.Value) &&
                   A.MissingRow == B.MissingRow;
        },
        [](auto&, const auto&) {});
}

}  // namespace

int32_t ElementSortCategory(const BuildingModel& Building, int32_t Address) {
    if (Address < 1) return cNoCategory;
    const int base = (Address - 1) / kOfsBaseStep;
    const int32_t rec = Address - base * kOfsBaseStep;
    const BuildingModel& m = Building;
    // The row order listed in the header groups kinds its own way.
    switch (base) {
        case kBaseSill: return 0;
        case kBaseSleeper: return 100;
        case kBaseBeam: return 300;
        case kBaseRosu:
            if (rec > m.Rosu.Count()) return cNoCategory;
            switch (m.Rosu[rec].Kind) {
                case kKindMunagi: return 400;
                case kKindMoya: return 500;
                case kKindSumigi: return 600;
                case kKindTanigi: return 700;
                case kKindNoboriBari: return 800;
                default: return cNoCategory;
            }
        case kBaseJoist: return 1000;
        case kBaseColumn:
            if (rec > m.Columns.Count()) return cNoCategory;
            return 200 + m.Columns[rec].FloorLo;
        case kBaseTuka: return 1200;
        case kBaseTaru:
            if (rec > m.Taru.Count()) return cNoCategory;
            return m.Taru[rec].Kind == kKindTaru ? 900 : cNoCategory;
        case kBaseHagara:
            if (rec > m.Hagara.Count()) return cNoCategory;
            return m.Hagara[rec].FrameKind == kFrameSujikai ? 1100 : cNoCategory;
        case kBaseRoofFace: return 900;
        case kBaseKisoTuka: return 1300;
        case kBaseRoom: return 1000;
        default: return cNoCategory;
    }
}

void MergeAndSortMaterialRows(const BuildingModel&, TStatement_Work& Work) {
    MergeMaterials(Work.Zairyou);
    SortMaterials(Work.Zairyou);
}

void MergeMaterialRows(const BuildingModel&, TStatement_Work& Work) { MergeMaterials(Work.Zairyou); }
void FoldMaterialFives(const BuildingModel&, TStatement_Work& Work) { FoldMaterialGroups(Work.Zairyou, 5, true); }
void FoldMaterialPairs(const BuildingModel&, TStatement_Work& Work) { FoldMaterialGroups(Work.Zairyou, 2, false); }
void FoldMaterialHeadGroups(const BuildingModel&, TStatement_Work& Work) { FoldHeadGroups(Work.Zairyou); }
void TidyMemberRows(const BuildingModel& Building, TStatement_Work& Work) { TidyMembers(Building, Work.Buzai); }
void TidyBalanceRows(const BuildingModel&, TStatement_Work& Work) { TidyBalance(Work.Balance); }

void RestyleAndFoldLoadRows(const BuildingModel&, TStatement_Work& Work) {
    RestyleKatei(Work.Katei);
    FoldAndNumberKatei(Work.Katei);
}

void FoldLoadRows(const BuildingModel&, TStatement_Work& Work) { FoldAndNumberKatei(Work.Katei); }
void SortBeamRows(const BuildingModel&, TStatement_Work& Work) { SortBeams(Work.Hari); }
void DropRepeatedRoofingRows(const BuildingModel&, TStatement_Work& Work) { DropRepeatedRoofing(Work.Fuki); }

void MergeAndSortWorkRows(const BuildingModel& Building, TStatement_Work& Work, uint8_t ReportMode, int32_t TableKind) {
    if (const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind); row && row->Tidy)
        row->Tidy(Building, Work);
}
