/*
 * Sorts an index of wall lines, spans or border beam axes by position, rising or falling, and
 * leaves the list itself as it is. The three entry points differ only in the field they hand to
 * SortByPosition.
 */
#include "report/filler/index_sorts.h"

#include "calc/keisan_border_beam.h"
#include "calc/keisan_spans.h"
#include "calc/keisan_street.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace {

constexpr double cEps = 1e-4;

// Positions within 1e-4 of each other count as equal in both directions. Index may be longer than
// the list, but a shorter one throws before any sorting.
template <class TList, class TPos>
void SortByPosition(const TList& List, bool Ascending, std::span<int> Index, TPos Pos) {
    const int n = List.Count();
    if (static_cast<int>(Index.size()) < n) throw ERangeError("並べ替えの配列が短すぎます");
    ExchangeIndexSort(Index, n, [&](int A, int B) {
        const double a = Pos(*List.GetItem(A)), b = Pos(*List.GetItem(B));
        return Ascending ? LessEps(a, b, cEps) : GreaterEps(a, b, cEps);
    });
}

}  // namespace

void SortWallLineIndex(const TList_KeisanStreetData& List, bool Ascending, std::span<int> Index) {
    SortByPosition(List, Ascending, Index, [](const auto& L) { return L.Position; });
}

void SortSpanIndex(const TList_KeisanSectionData& List, bool Ascending, std::span<int> Index) {
    SortByPosition(List, Ascending, Index, [](const auto& S) { return S.CentrePosition; });
}

void SortBorderBeamAxes(const TList_BorderBeamQJiku& List, bool Ascending, std::span<int> Index) {
    SortByPosition(List, Ascending, Index, [](const auto& A) { return A.Position; });
}
