/*
 * Finds which of a set of boxes may meet a query box without reading them all. Boxes come in
 * through Add and Build lays them out in a uniform grid; Query then reads the cells it touches and
 * returns item numbers in ascending order, each once. Append and Move change the set cheaply by
 * leaving some items outside the cell lists, and queries read those as extras until they are filed
 * or the grid is rebuilt. Irregular boxes belong to no cell and are returned by every query. Sets
 * of 16 items or fewer are scanned without a grid.
 */
#include "geometry/box_grid.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(const TPoint2D& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }

bool Regular(const TPoint2D& Lo, const TPoint2D& Hi) { return RegularBox(Lo, Hi); }

// About this many cells along the longer side at most.
constexpr int cMaxCells = 512;
// Up to this many items, a query reads them all: cheaper than finding cells.
constexpr int32_t cScanItems = 16;
// Appended items read by every query before they are filed into cells.
constexpr int32_t cUnfiledMost = 64;

}  // namespace

// True for a finite box in the right order with coordinates below 1e15 in size. A point with Lo
// equal to Hi passes; NaN, infinity or swapped corners fail, and such a box is kept out of the
// cell arithmetic.
bool RegularBox(const TPoint2D& Lo, const TPoint2D& Hi) {
    constexpr double cFar = 1e15;
    return Finite(Lo) && Finite(Hi) && Lo.X <= Hi.X && Lo.Y <= Hi.Y && std::fabs(Lo.X) < cFar &&
           std::fabs(Lo.Y) < cFar && std::fabs(Hi.X) < cFar && std::fabs(Hi.Y) < cFar;
}

// The cell size is the largest of four: mean box side, longer extent over 512, 1, and the side
// that gives about two cells per box. For 100 boxes of side 10 over 1000 by 1000 these are 10,
// 1.95, 1 and 70.7, which makes 15 by 15 cells. With no regular box the result is a single cell of
// size 1.
TCellLayout LayOutCells(int32_t Count, const std::function<void(int32_t, TPoint2D&, TPoint2D&)>& Box) {
    bool any = false;
    TPoint2D lo{}, hi{};
    double meanSide = 0;
    int boxes = 0;
    for (int32_t i = 0; i < Count; ++i) {
        TPoint2D l, h;
        Box(i, l, h);
        if (!RegularBox(l, h)) continue;
        lo = any ? TPoint2D{std::min(lo.X, l.X), std::min(lo.Y, l.Y)} : l;
        hi = any ? TPoint2D{std::max(hi.X, h.X), std::max(hi.Y, h.Y)} : h;
        meanSide += std::max(h.X - l.X, h.Y - l.Y);
        ++boxes;
        any = true;
    }
    TCellLayout out;
    out.Origin = lo;
    const double w = any ? hi.X - lo.X : 0, h = any ? hi.Y - lo.Y : 0;
    out.Cell = std::max({boxes > 0 ? meanSide / boxes : 1.0, std::max(w, h) / cMaxCells, 1.0,
                         std::sqrt(w * h / (2.0 * std::max(boxes, 1)))});
    out.Nx = static_cast<int>(std::floor(w / out.Cell)) + 1;
    out.Ny = static_cast<int>(std::floor(h / out.Cell)) + 1;
    return out;
}

void TBoxGrid::Clear() {
    fLo.clear();
    fHi.clear();
    fEverywhere.clear();
    fMoved.clear();
    fIsMoved.clear();
    fBuilt = 0;
    fAppended = 0;
    fFiled = 0;
    fFiledHead.clear();
    fFiledEntries.clear();
    fBeyond = 0;
}

void TBoxGrid::Reserve(int32_t Items) {
    fLo.reserve(static_cast<size_t>(Items));
    fHi.reserve(static_cast<size_t>(Items));
}

// Only stores the box. Append refuses to work and Move rejects the new item until Build has taken
// it in.
void TBoxGrid::Add(const TPoint2D& Lo, const TPoint2D& Hi) {
    fLo.push_back(Lo);
    fHi.push_back(Hi);
}

// Clamped while still a double, as casting a value outside the int range is undefined. Coordinates
// beyond the grid land in the outer cells; items and queries are clamped alike, so they still find
// each other there.
int TBoxGrid::CellX(double X) const {
    return static_cast<int>(std::clamp(std::floor((X - fOrigin.X) / fCell), 0.0, static_cast<double>(fNx - 1)));
}

int TBoxGrid::CellY(double Y) const {
    return static_cast<int>(std::clamp(std::floor((Y - fOrigin.Y) / fCell), 0.0, static_cast<double>(fNy - 1)));
}

// Needs a regular box. One that spans 2 by 3 cells is visited six times, so a query over several
// cells must guard against duplicates.
template <class Visit>
void TBoxGrid::EachCell(int32_t I, Visit&& V) const {
    const size_t i = static_cast<size_t>(I);
    for (int y = CellY(fLo[i].Y); y <= CellY(fHi[i].Y); ++y)
        for (int x = CellX(fLo[i].X); x <= CellX(fHi[i].X); ++x)
            V(static_cast<size_t>(y) * static_cast<size_t>(fNx) + static_cast<size_t>(x));
}

// The outer cells take what lies beyond them too: many such items crowd them.
bool TBoxGrid::WithinCells(int32_t I) const {
    const size_t i = static_cast<size_t>(I);
    return fLo[i].X >= fOrigin.X && fLo[i].Y >= fOrigin.Y && fHi[i].X <= fOrigin.X + fNx * fCell &&
           fHi[i].Y <= fOrigin.Y + fNy * fCell;
}

void TBoxGrid::Build() {
    fEverywhere.clear();
    fMoved.clear();
    fIsMoved.assign(fLo.size(), false);
    fBuilt = Count();
    fAppended = 0;
    fFiled = fBuilt;
    fFiledHead.clear();
    fFiledEntries.clear();
    fBeyond = 0;
    fScan = fBuilt <= cScanItems;
    if (fScan) return;
    for (int32_t i = 0; i < Count(); ++i)
        if (!Regular(fLo[i], fHi[i])) fEverywhere.push_back(i);
    const TCellLayout cells0 = LayOutCells(Count(), [this](int32_t I, TPoint2D& Lo, TPoint2D& Hi) {
        Lo = fLo[static_cast<size_t>(I)];
        Hi = fHi[static_cast<size_t>(I)];
    });
    fOrigin = cells0.Origin;
    fCell = cells0.Cell;
    fNx = cells0.Nx;
    fNy = cells0.Ny;
    const size_t cells = static_cast<size_t>(fNx) * static_cast<size_t>(fNy);
    // Counts go one slot up so that the running sum turns them into start offsets: counts 2, 0, 3
    // become 0, 2, 2, 5, and cell c owns fItems from fStart[c] up to, not including, fStart[c +
    // 1].
    fStart.assign(cells + 1, 0);
    for (int32_t i = 0; i < Count(); ++i)
        if (Regular(fLo[i], fHi[i])) EachCell(i, [&](size_t c) { ++fStart[c + 1]; });
    for (size_t c = 0; c < cells; ++c) fStart[c + 1] += fStart[c];
    fItems.resize(static_cast<size_t>(fStart[cells]));
    // A copy serves as write cursors, since queries need fStart intact. Items go in by rising
    // number, so each cell's list is ascending.
    std::vector<int32_t> fill(fStart.begin(), fStart.end() - 1);
    for (int32_t i = 0; i < Count(); ++i)
        if (Regular(fLo[i], fHi[i])) EachCell(i, [&](size_t c) { fItems[static_cast<size_t>(fill[c]++)] = i; });
    fSeen.assign(fLo.size(), 0);
    fStamp = 0;
}

// Moved and unfiled items cost every query a read. The limit grows with the grid: 64 + 1600 / 16 =
// 164 for 1600 laid-out items.
bool TBoxGrid::TooManyRead() const {
    return fMoved.size() + static_cast<size_t>(Unfiled()) >= 64 + static_cast<size_t>(fBuilt) / 16;
}

bool TBoxGrid::Append(const TPoint2D& Lo, const TPoint2D& Hi) {
    if (Count() != Answered()) return false;
    fLo.push_back(Lo);
    fHi.push_back(Hi);
    fIsMoved.push_back(false);
    fSeen.push_back(0);
    ++fAppended;
    if (fScan) {
        if (Count() > cScanItems) Build();
    } else if (Unfiled() >= cUnfiledMost) {
        // Laid out again once the appended outnumber the laid out: every
        // item is laid out again only after as many more have come.
        if (fAppended > fBuilt) Build();
        else FileAppended();
    }
    return true;
}

void TBoxGrid::FileAppended() {
    int32_t beyond = fBeyond;
    for (int32_t i = fFiled; i < Answered(); ++i)
        if (Regular(fLo[static_cast<size_t>(i)], fHi[static_cast<size_t>(i)]) && !WithinCells(i)) ++beyond;
    if (beyond >= 64 + fBuilt / 16) {
        Build();
        return;
    }
    fBeyond = beyond;
    if (fFiledHead.empty()) fFiledHead.assign(fStart.size() - 1, -1);
    for (int32_t i = fFiled; i < Answered(); ++i) {
        if (!Regular(fLo[static_cast<size_t>(i)], fHi[static_cast<size_t>(i)])) {
            fEverywhere.push_back(i);  // after every laid-out one: still ascending
            continue;
        }
        EachCell(i, [&](size_t c) {
            // Each cell heads a chain through fFiledEntries, newest first, with -1 as its end; the
            // laid-out arrays stay untouched.
            fFiledEntries.push_back({i, fFiledHead[c]});
            fFiledHead[c] = static_cast<int32_t>(fFiledEntries.size()) - 1;
        });
    }
    fFiled = Answered();
}

// Returns false with nothing changed when the item is unknown, its old or new box is irregular, or
// too many items are already read by every query.
bool TBoxGrid::Move(int32_t Item, const TPoint2D& Lo, const TPoint2D& Hi) {
    const size_t k = static_cast<size_t>(Item);
    if (Item < 0 || k >= fIsMoved.size() || !Regular(fLo[k], fHi[k]) || !Regular(Lo, Hi)) return false;
    // An item not yet filed is read by every query wherever it lies.
    if (!fScan && Item < fFiled && !fIsMoved[k]) {
        if (TooManyRead()) return false;
        fIsMoved[k] = true;
        fMoved.push_back(Item);
    }
    // Its old cells still list it; the box test of a query uses the new box.
    fLo[k] = Lo;
    fHi[k] = Hi;
    return true;
}

// Although const, it writes fSeen, fStamp and fTested, so one grid can serve only one query at a
// time. fTested ends as the number of box tests made.
void TBoxGrid::Query(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const {
    Out.clear();
    if (!Finite(Lo) || !Finite(Hi) || Lo.X > Hi.X || Lo.Y > Hi.Y) {
        // Such a box may meet anything; the caller's own test decides.
        for (int32_t i = 0; i < Answered(); ++i) Out.push_back(i);
        fTested = 0;
        return;
    }
    int32_t tested = 0;
    if (fScan) {
        for (int32_t i = 0; i < Answered(); ++i) {
            if (!Regular(fLo[i], fHi[i])) {
                Out.push_back(i);
                continue;
            }
            ++tested;
            if (Meets(i, Lo, Hi)) Out.push_back(i);
        }
        fTested = tested;
        return;
    }
    Out = fEverywhere;
    const int x0 = CellX(Lo.X), x1 = CellX(Hi.X), y0 = CellY(Lo.Y), y1 = CellY(Hi.Y);
    const auto cell = [&](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(fNx) + static_cast<size_t>(x); };
    if (x0 == x1 && y0 == y1 && fMoved.empty() && Unfiled() == 0) {
        // One cell lists each item once, ascending, the filed ones after
        // the laid-out ones, the latest first.
        const size_t c = cell(x0, y0);
        for (int32_t k = fStart[c]; k < fStart[c + 1]; ++k, ++tested)
            if (Meets(fItems[static_cast<size_t>(k)], Lo, Hi)) Out.push_back(fItems[static_cast<size_t>(k)]);
        if (!fFiledHead.empty()) {
            const size_t from = Out.size();
            for (int32_t e = fFiledHead[c]; e >= 0; e = fFiledEntries[static_cast<size_t>(e)].Next, ++tested)
                if (Meets(fFiledEntries[static_cast<size_t>(e)].Item, Lo, Hi))
                    Out.push_back(fFiledEntries[static_cast<size_t>(e)].Item);
            std::reverse(Out.begin() + static_cast<std::ptrdiff_t>(from), Out.end());
        }
        // Both runs are ascending, so a merge is enough: 3, 40 and 5, 12 give 3, 5, 12, 40.
        if (!fEverywhere.empty()) std::inplace_merge(Out.begin(), Out.begin() + static_cast<std::ptrdiff_t>(fEverywhere.size()), Out.end());
        fTested = tested;
        return;
    }
    // A new stamp makes all old marks stale without clearing them. When the counter wraps to 0 the
    // marks are cleared, or old ones would match again.
    if (++fStamp == 0) {
        std::fill(fSeen.begin(), fSeen.end(), 0);
        fStamp = 1;
    }
    auto test = [&](int32_t i) {
        if (fSeen[static_cast<size_t>(i)] == fStamp) return;
        fSeen[static_cast<size_t>(i)] = fStamp;
        ++tested;
        if (Meets(i, Lo, Hi)) Out.push_back(i);
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t c = cell(x, y);
            for (int32_t k = fStart[c]; k < fStart[c + 1]; ++k) test(fItems[static_cast<size_t>(k)]);
            if (!fFiledHead.empty())
                for (int32_t e = fFiledHead[c]; e >= 0; e = fFiledEntries[static_cast<size_t>(e)].Next)
                    test(fFiledEntries[static_cast<size_t>(e)].Item);
        }
    // Moved items may not be listed in their new cells, so they are tested here; the stamp skips
    // those already met through an old cell.
    for (int32_t i : fMoved) test(i);
    // Unfiled items are in no cell list yet, and the irregular ones not yet in fEverywhere.
    for (int32_t i = fFiled; i < Answered(); ++i)
        if (!Regular(fLo[i], fHi[i])) Out.push_back(i);
        else test(i);
    std::sort(Out.begin(), Out.end());
    fTested = tested;
}
