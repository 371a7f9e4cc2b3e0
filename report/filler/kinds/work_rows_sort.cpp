#include "report/filler/kinds/work_rows_sort.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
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

void MergeMaterials(TList_Statement_Work_Zairyou& L) {
    for (int i = 0; i < L.Count(); ++i)
        for (int j = i + 1; j < L.Count();) {
            if (SameMaterial(*L.GetItem(i), *L.GetItem(j))) {
                L.GetItem(i)->Number += L.GetItem(j)->Number;
                L.Delete(j);
            } else {
                ++j;
            }
        }
}

void SortMaterials(TList_Statement_Work_Zairyou& L) {
    ExchangeSort(L, [](const auto& A, const auto& B) { return CompareMaterialTexts(A, B) > 0; });
}

// The texts and kinds of a group's rows, which rows of the same material
// share exactly (their values agree only within a tolerance).
std::string MaterialGroupKey(const TList_Statement_Work_Zairyou& L, int First, int Size) {
    std::string key;
    for (int k = 0; k < Size; ++k) {
        const TStatement_Work_Zairyou& r = *L.GetItem(First + k);
        for (int t = 1; t <= 4; ++t) {
            const std::string& s = r.Text(t);
            key += std::to_string(s.size());
            key += ':';
            key += s;
        }
        key += static_cast<char>(r.Kind);
    }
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
    // The rows that stay move up in their order, the others go from the end.
    int to = 0;
    for (int from = 0; from < L.Count(); ++from)
        if (stays[size_t(from)]) L.Exchange(to++, from);
    while (L.Count() > to) L.Delete(L.Count() - 1);
    const auto whole = [&] { return L.Count() - L.Count() % Size; };
    if (!Sort) return;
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

void FoldHeadGroups(TList_Statement_Work_Zairyou& L) {
    for (int i = NextHead(L, 0); i < L.Count(); i = NextHead(L, GroupEnd(L, i))) {
        const int n = GroupEnd(L, i) - i;
        for (int j = NextHead(L, i + n); j < L.Count();) {
            const int m = GroupEnd(L, j) - j;
            bool same = m == n;
            for (int k = 0; k < n && same; ++k) same = SameMaterial(*L.GetItem(i + k), *L.GetItem(j + k));
            if (!same) {
                j += m;
                continue;
            }
            for (int k = n - 1; k >= 0; --k) {
                L.GetItem(i + k)->Number += L.GetItem(j + k)->Number;
                L.Delete(j + k);
            }
        }
    }
    // Two-row groups that repeat the first two rows of an earlier group in
    // all but Text1 (and value 14) join that group.
    for (int i = NextHead(L, 0); i < L.Count(); i = NextHead(L, GroupEnd(L, i))) {
        if (IsBlankGroupHead(*L.GetItem(i))) continue;
        for (int j = NextHead(L, GroupEnd(L, i)); j < L.Count();) {
            const int n = GroupEnd(L, i) - i;
            const int m = GroupEnd(L, j) - j;
            const bool agree = m == 2 && n >= 2 && SameButFirstText(*L.GetItem(i), *L.GetItem(j)) &&
                               SameButFirstText(*L.GetItem(i + 1), *L.GetItem(j + 1));
            if (!agree) {
                j += m;
                continue;
            }
            const std::string text = L.GetItem(j)->Text(1);
            const double value = L.GetItem(j)->Value(15);
            L.Delete(j + 1);
            L.Delete(j);
            TStatement_Work_Zairyou* last = L.GetItem(i + n - 1);
            if (IsBlankGroupHead(*last)) {
                last->Text(1) = text;
                last->Value(15) = value;
            } else {
                auto row = std::make_unique<TStatement_Work_Zairyou>(*last);
                row->Text(1) = text;
                row->Value(15) = value;
                row->Kind = 0;
                L.Insert(i + n, std::move(row));
                if (j >= i + n) ++j;
            }
        }
    }
}

// ---- member rows

void TidyMembers(const BuildingModel& Building, TList_Statement_Work_Buzai& L) {
    for (int i = 0; i < L.Count(); ++i)
        for (int j = i + 1; j < L.Count();) {
            const auto& a = *L.GetItem(i);
            const auto& b = *L.GetItem(j);
            if (a.Text1 == b.Text1 && a.Text2 == b.Text2 && SameValues(a.Value, b.Value))
                L.Delete(j);
            else
                ++j;
        }
    std::vector<int32_t> category;
    for (int i = 0; i < L.Count(); ++i) category.push_back(ElementSortCategory(Building, L.GetItem(i)->Number));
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

void TidyBalance(TList_Statement_Work_Balance& L) {
    for (int i = 0; i < L.Count(); ++i)
        for (int j = i + 1; j < L.Count();) {
            auto& a = *L.GetItem(i);
            const auto& b = *L.GetItem(j);
            if (a.Floor == b.Floor && a.Direction == b.Direction && a.AxisText == b.AxisText &&
                a.LineText == b.LineText) {
                a.WallQty += b.WallQty;
                a.WallQtyPerf += b.WallQtyPerf;
                L.Delete(j);
            } else {
                ++j;
            }
        }
    ExchangeSort(L, [](const auto& A, const auto& B) {
        return A.Floor == B.Floor && A.Direction == B.Direction && A.AxisText == B.AxisText &&
               LessEps(A.LinePos, B.LinePos, cEps);
    });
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

void FoldAndNumberKatei(TList_Statement_Work_Katei& L) {
    for (int i = 0; i < L.Count();) {
        if (!IsKateiHead(*L.GetItem(i))) {
            ++i;
            continue;
        }
        const int n = KateiGroupRows(L, i);
        for (int j = i + n; j < L.Count();) {
            if (!IsKateiHead(*L.GetItem(j))) {
                ++j;
                continue;
            }
            const int m = KateiGroupRows(L, j);
            bool same = m == n && L.GetItem(j)->Int(5) == L.GetItem(i)->Int(5);
            for (int k = 0; k < n && same; ++k) same = SameKatei(*L.GetItem(i + k), *L.GetItem(j + k));
            if (same)
                for (int k = m - 1; k >= 0; --k) L.Delete(j + k);
            else
                j += m;
        }
        i += n;
    }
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

void SortBeams(TList_Statement_Work_Hari& L) {
    std::vector<int> cls;
    for (int i = 0; i < L.Count(); ++i) cls.push_back(BeamClass(*L.GetItem(i)));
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
    for (int i = 0; i < L.Count(); ++i)
        for (int j = i + 1; j < L.Count();) {
            const auto& a = *L.GetItem(i);
            const auto& b = *L.GetItem(j);
            if (a.Floor == b.Floor && a.Text1 == b.Text1 && a.Flag1 == b.Flag1 && SameValues(a.Value, b.Value) &&
                a.MissingRow == b.MissingRow)
                L.Delete(j);
            else
                ++j;
        }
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
