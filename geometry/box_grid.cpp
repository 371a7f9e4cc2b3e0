#include "geometry/box_grid.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(const TPoint2D& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }

// Boxes the grid lays out; the others (not finite, far beyond any plan,
// inverted) are answered by every query.
bool Regular(const TPoint2D& Lo, const TPoint2D& Hi) {
    constexpr double cFar = 1e15;
    return Finite(Lo) && Finite(Hi) && Lo.X <= Hi.X && Lo.Y <= Hi.Y && std::fabs(Lo.X) < cFar &&
           std::fabs(Lo.Y) < cFar && std::fabs(Hi.X) < cFar && std::fabs(Hi.Y) < cFar;
}

// About this many cells along the longer side at most.
constexpr int cMaxCells = 512;

}  // namespace

void TBoxGrid::Add(const TPoint2D& Lo, const TPoint2D& Hi) {
    fLo.push_back(Lo);
    fHi.push_back(Hi);
}

int TBoxGrid::CellX(double X) const {
    return static_cast<int>(std::clamp(std::floor((X - fOrigin.X) / fCell), 0.0, static_cast<double>(fNx - 1)));
}

int TBoxGrid::CellY(double Y) const {
    return static_cast<int>(std::clamp(std::floor((Y - fOrigin.Y) / fCell), 0.0, static_cast<double>(fNy - 1)));
}

void TBoxGrid::Build() {
    fEverywhere.clear();
    fCells.clear();
    bool any = false;
    TPoint2D lo{}, hi{};
    double meanSide = 0;
    int boxes = 0;
    for (int32_t i = 0; i < Count(); ++i) {
        if (!Regular(fLo[i], fHi[i])) continue;
        lo = any ? TPoint2D{std::min(lo.X, fLo[i].X), std::min(lo.Y, fLo[i].Y)} : fLo[i];
        hi = any ? TPoint2D{std::max(hi.X, fHi[i].X), std::max(hi.Y, fHi[i].Y)} : fHi[i];
        meanSide += std::max(fHi[i].X - fLo[i].X, fHi[i].Y - fLo[i].Y);
        ++boxes;
        any = true;
    }
    fOrigin = lo;
    const double extent = any ? std::max(hi.X - lo.X, hi.Y - lo.Y) : 0;
    // Cells about the size of a box, never so many that the grid outgrows the items.
    fCell = std::max({boxes > 0 ? meanSide / boxes : 1.0, extent / cMaxCells, 1.0});
    fNx = any ? static_cast<int>(std::floor((hi.X - lo.X) / fCell)) + 1 : 1;
    fNy = any ? static_cast<int>(std::floor((hi.Y - lo.Y) / fCell)) + 1 : 1;
    fCells.assign(static_cast<size_t>(fNx) * static_cast<size_t>(fNy), {});
    for (int32_t i = 0; i < Count(); ++i) {
        if (!Regular(fLo[i], fHi[i])) {
            fEverywhere.push_back(i);
            continue;
        }
        for (int y = CellY(fLo[i].Y); y <= CellY(fHi[i].Y); ++y)
            for (int x = CellX(fLo[i].X); x <= CellX(fHi[i].X); ++x)
                fCells[static_cast<size_t>(y) * static_cast<size_t>(fNx) + static_cast<size_t>(x)].push_back(i);
    }
    fSeen.assign(fLo.size(), 0);
    fStamp = 0;
    fMoved.clear();
    fIsMoved.assign(fLo.size(), false);
}

bool TBoxGrid::Move(int32_t Item, const TPoint2D& Lo, const TPoint2D& Hi) {
    const size_t k = static_cast<size_t>(Item);
    if (Item < 0 || k >= fIsMoved.size() || !Regular(fLo[k], fHi[k]) || !Regular(Lo, Hi)) return false;
    if (!fIsMoved[k]) {
        if (fMoved.size() >= 64 + fIsMoved.size() / 16) return false;
        fIsMoved[k] = true;
        fMoved.push_back(Item);
    }
    // Its old cells still list it; the box test of a query uses the new box.
    fLo[k] = Lo;
    fHi[k] = Hi;
    return true;
}

void TBoxGrid::Query(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const {
    Out = fEverywhere;
    if (fCells.empty()) return;
    if (++fStamp == 0) {
        std::fill(fSeen.begin(), fSeen.end(), 0);
        fStamp = 1;
    }
    if (!Finite(Lo) || !Finite(Hi) || Lo.X > Hi.X || Lo.Y > Hi.Y) {
        // Such a box may meet anything; the caller's own test decides.
        Out.clear();
        for (int32_t i = 0; i < Count(); ++i) Out.push_back(i);
        return;
    }
    auto test = [&](int32_t i) {
        if (fSeen[static_cast<size_t>(i)] == fStamp) return;
        fSeen[static_cast<size_t>(i)] = fStamp;
        if (fLo[i].X <= Hi.X && Lo.X <= fHi[i].X && fLo[i].Y <= Hi.Y && Lo.Y <= fHi[i].Y) Out.push_back(i);
    };
    for (int y = CellY(Lo.Y); y <= CellY(Hi.Y); ++y)
        for (int x = CellX(Lo.X); x <= CellX(Hi.X); ++x)
            for (int32_t i : fCells[static_cast<size_t>(y) * static_cast<size_t>(fNx) + static_cast<size_t>(x)])
                test(i);
    for (int32_t i : fMoved) test(i);
    std::sort(Out.begin(), Out.end());
}
