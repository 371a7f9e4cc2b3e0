#include "geometry/collinear_grid.h"

#include "geometry/box_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double cFar = 1e15;

bool Finite(const TPoint2D& P) { return std::isfinite(P.X) && std::isfinite(P.Y); }

// As std::min and std::max (a first value that is not a number is kept),
// by value: the points are packed, their fields not aligned for a reference.
double Least(double A, double B) { return B < A ? B : A; }
double Most(double A, double B) { return A < B ? B : A; }

void BoxOf(const TPoint2D& P1, const TPoint2D& P2, TPoint2D& Lo, TPoint2D& Hi) {
    Lo = {Least(P1.X, P2.X), Least(P1.Y, P2.Y)};
    Hi = {Most(P1.X, P2.X), Most(P1.Y, P2.Y)};
}

}  // namespace

void TCollinearGrid::Add(const TPoint2D& P1, const TPoint2D& P2) {
    TItem t;
    t.P1 = P1;
    t.P2 = P2;
    BoxOf(P1, P2, t.Lo, t.Hi);
    fItems.push_back(t);
}

int TCollinearGrid::CellX(double X) const {
    return static_cast<int>(std::clamp(std::floor((X - fOrigin.X) / fCell), 0.0, static_cast<double>(fNx - 1)));
}

int TCollinearGrid::CellY(double Y) const {
    return static_cast<int>(std::clamp(std::floor((Y - fOrigin.Y) / fCell), 0.0, static_cast<double>(fNy - 1)));
}

int64_t TCollinearGrid::Band(double V) const {
    return static_cast<int64_t>(std::floor(V / std::max(2 * fLean, 1.0)));
}

void TCollinearGrid::Build() {
    const TCellLayout cells = LayOutCells(static_cast<int32_t>(fItems.size()), [this](int32_t I, TPoint2D& Lo, TPoint2D& Hi) {
        Lo = fItems[static_cast<size_t>(I)].Lo;
        Hi = fItems[static_cast<size_t>(I)].Hi;
    });
    fOrigin = cells.Origin;
    fCell = cells.Cell;
    fNx = cells.Nx;
    fNy = cells.Ny;
    fCells.assign(static_cast<size_t>(fNx) * static_cast<size_t>(fNy), {});
    for (int32_t i = 0; i < static_cast<int32_t>(fItems.size()); ++i) File(i);
    fSeen.assign(fItems.size(), 0);
    fStamp = 0;
}

void TCollinearGrid::File(int32_t Item) {
    TItem& t = fItems[static_cast<size_t>(Item)];
    if (!RegularBox(t.Lo, t.Hi)) {
        t.Everywhere = true;
        fEverywhere.insert(Item);
        return;
    }
    if (t.Everywhere) fEverywhere.erase(Item);
    t.Everywhere = false;
    // Only the cells it is not listed in yet: a segment that grows is filed
    // once in each cell it reaches. Cells it has left still list it; a query
    // tests its box as it is now.
    const int x0 = CellX(t.Lo.X), x1 = CellX(t.Hi.X), y0 = CellY(t.Lo.Y), y1 = CellY(t.Hi.Y);
    const auto file = [&](int Xa, int Xb, int Ya, int Yb) {
        for (int y = Ya; y <= Yb; ++y)
            for (int x = Xa; x <= Xb; ++x)
                fCells[static_cast<size_t>(y) * static_cast<size_t>(fNx) + static_cast<size_t>(x)].push_back(Item);
    };
    if (t.X0 > t.X1) {
        file(x0, x1, y0, y1);
    } else {
        // The rows beyond the old ones whole, the old rows beyond the old
        // columns: a run that grows by one cell files one.
        file(x0, x1, y0, std::min(y1, t.Y0 - 1));
        file(x0, x1, std::max(y0, t.Y1 + 1), y1);
        const int ya = std::max(y0, t.Y0), yb = std::min(y1, t.Y1);
        file(x0, std::min(x1, t.X0 - 1), ya, yb);
        file(std::max(x0, t.X1 + 1), x1, ya, yb);
    }
    t.X0 = x0, t.X1 = x1, t.Y0 = y0, t.Y1 = y1;
    // An end that is not a number lies on no line (its box may still be
    // finite, std::min keeping the first value).
    const double lean = 2 * fLean;
    const bool ends = Finite(t.P1) && Finite(t.P2);
    t.AlongX = ends && std::fabs(t.P1.Y - t.P2.Y) <= lean;
    t.AlongY = ends && std::fabs(t.P1.X - t.P2.X) <= lean;
    if (t.AlongX) {
        t.BandX = Band((t.P1.Y + t.P2.Y) / 2);
        t.KeyX = (t.P1.X + t.P2.X) / 2;
        fLinesX[t.BandX].insert({t.KeyX, Item});
    }
    if (t.AlongY) {
        t.BandY = Band((t.P1.X + t.P2.X) / 2);
        t.KeyY = (t.P1.Y + t.P2.Y) / 2;
        fLinesY[t.BandY].insert({t.KeyY, Item});
    }
}

void TCollinearGrid::Unfile(int32_t Item) {
    TItem& t = fItems[static_cast<size_t>(Item)];
    if (t.AlongX) fLinesX[t.BandX].erase({t.KeyX, Item});
    if (t.AlongY) fLinesY[t.BandY].erase({t.KeyY, Item});
    t.AlongX = t.AlongY = false;
}

void TCollinearGrid::Move(int32_t Item, const TPoint2D& P1, const TPoint2D& P2) {
    TItem& t = fItems[static_cast<size_t>(Item)];
    if (!t.Alive) return;
    Unfile(Item);
    t.P1 = P1;
    t.P2 = P2;
    BoxOf(P1, P2, t.Lo, t.Hi);
    File(Item);
}

void TCollinearGrid::Remove(int32_t Item) {
    TItem& t = fItems[static_cast<size_t>(Item)];
    if (!t.Alive) return;
    Unfile(Item);
    if (t.Everywhere) fEverywhere.erase(Item);
    t.Alive = false;
}

void TCollinearGrid::Offer(int32_t Item, const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) {
    uint32_t& seen = fSeen[static_cast<size_t>(Item)];
    if (seen == fStamp) return;
    seen = fStamp;
    const TItem& t = fItems[static_cast<size_t>(Item)];
    if (!t.Alive) return;
    if (t.Everywhere || (t.Lo.X <= Hi.X && Lo.X <= t.Hi.X && t.Lo.Y <= Hi.Y && Lo.Y <= t.Hi.Y)) Out.push_back(Item);
}

void TCollinearGrid::OfferCells(int X0, int X1, int Y0, int Y1, const TPoint2D& Lo, const TPoint2D& Hi,
                                std::vector<int32_t>& Out) {
    for (int y = Y0; y <= Y1; ++y)
        for (int x = X0; x <= X1; ++x)
            for (const int32_t i : fCells[static_cast<size_t>(y) * static_cast<size_t>(fNx) + static_cast<size_t>(x)])
                Offer(i, Lo, Hi, Out);
}

void TCollinearGrid::QueryAlong(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Lo, const TPoint2D& Hi,
                                std::vector<int32_t>& Out) {
    Out.clear();
    if (!Finite(Lo) || !Finite(Hi) || Lo.X > Hi.X || Lo.Y > Hi.Y) {
        // Such a box may meet anything; the caller's own test decides.
        for (int32_t i = 0; i < static_cast<int32_t>(fItems.size()); ++i)
            if (fItems[static_cast<size_t>(i)].Alive) Out.push_back(i);
        return;
    }
    if (++fStamp == 0) {
        std::fill(fSeen.begin(), fSeen.end(), 0);
        fStamp = 1;
    }
    for (const int32_t i : fEverywhere) Offer(i, Lo, Hi, Out);
    const auto plain = [](double V) { return std::isfinite(V) && std::fabs(V) < cFar; };
    const bool alongX = A.Y == B.Y && plain(A.Y) && plain(A.X) && plain(B.X) && std::fabs(B.X - A.X) >= 1e-6;
    const bool alongY = !alongX && A.X == B.X && plain(A.X) && plain(A.Y) && plain(B.Y) && std::fabs(B.Y - A.Y) >= 1e-6;
    if (alongX || alongY) {
        // An item with both ends within the lean of this line is filed along
        // it: either its middle lies within the run [L, H] of the box, or it
        // reaches over L or H, and then the cells at that end list it.
        const double at = alongX ? A.Y : A.X, l = alongX ? Lo.X : Lo.Y, h = alongX ? Hi.X : Hi.Y;
        auto& lines = alongX ? fLinesX : fLinesY;
        for (int64_t band = Band(at - fLean), last = Band(at + fLean); band <= last; ++band) {
            const auto line = lines.find(band);
            if (line == lines.end()) continue;
            for (auto it = line->second.lower_bound({l, std::numeric_limits<int32_t>::min()});
                 it != line->second.end() && it->first <= h; ++it)
                Offer(it->second, Lo, Hi, Out);
        }
        if (alongX) {
            OfferCells(CellX(l), CellX(l), CellY(Lo.Y), CellY(Hi.Y), Lo, Hi, Out);
            OfferCells(CellX(h), CellX(h), CellY(Lo.Y), CellY(Hi.Y), Lo, Hi, Out);
        } else {
            OfferCells(CellX(Lo.X), CellX(Hi.X), CellY(l), CellY(l), Lo, Hi, Out);
            OfferCells(CellX(Lo.X), CellX(Hi.X), CellY(h), CellY(h), Lo, Hi, Out);
        }
    } else {
        OfferCells(CellX(Lo.X), CellX(Hi.X), CellY(Lo.Y), CellY(Hi.Y), Lo, Hi, Out);
    }
    std::sort(Out.begin(), Out.end());
}
