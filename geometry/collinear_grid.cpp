#include "geometry/collinear_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double cFar = 1e15;
// Directions over a half turn; a segment asks for at most cMostDirs of
// them, else (a piece too short to have a direction of its own) it is
// answered always.
constexpr int32_t cDirs = 8192;
constexpr int32_t cMostDirs = 64;
// Rounding room, in units, on every offset compared.
constexpr double cSlack = 2;

bool Plain(const TPoint2D& P) {
    return std::isfinite(P.X) && std::isfinite(P.Y) && std::fabs(P.X) < cFar && std::fabs(P.Y) < cFar;
}

// The direction of A to B in [0, pi).
double HalfTurnAngle(const TPoint2D& A, const TPoint2D& B) {
    double t = std::atan2(B.Y - A.Y, B.X - A.X);
    if (t < 0) t += std::numbers::pi;
    if (t >= std::numbers::pi) t -= std::numbers::pi;
    return t;
}

double Across(double Turn, const TPoint2D& P, const TPoint2D& Origin) {
    return -std::sin(Turn) * (P.X - Origin.X) + std::cos(Turn) * (P.Y - Origin.Y);
}

}  // namespace

void TCollinearGrid::Add(const TPoint2D& P1, const TPoint2D& P2) {
    TItem t;
    t.P1 = P1;
    t.P2 = P2;
    fItems.push_back(t);
}

int64_t TCollinearGrid::Key(int32_t Dir, int64_t Band) const { return Band * cDirs + Dir; }

int64_t TCollinearGrid::BandOf(double Offset) const { return static_cast<int64_t>(std::floor(Offset / fBandWidth)); }

double TCollinearGrid::Turn(int32_t Dir) const { return (Dir + 0.5) * fDirStep; }

void TCollinearGrid::Build() {
    fDirStep = std::numbers::pi / cDirs;
    TPoint2D lo{cFar, cFar}, hi{-cFar, -cFar};
    bool any = false;
    for (const TItem& t : fItems)
        for (const TPoint2D& p : {t.P1, t.P2})
            if (Plain(p)) {
                any = true;
                lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
                hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
            }
    fOrigin = any ? TPoint2D{(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2} : TPoint2D{0, 0};
    fRadius = 0;
    for (const TItem& t : fItems)
        for (const TPoint2D& p : {t.P1, t.P2})
            if (Plain(p)) fRadius = std::max(fRadius, std::hypot(p.X - fOrigin.X, p.Y - fOrigin.Y));
    // A query's band is its line's offset give or take the lean and what a
    // direction's own turn moves a point at the plan's edge.
    fBandWidth = std::max(64.0, 2 * (fLean + fDirStep / 2 * fRadius) + 2 * cSlack);
    fCells.clear();
    // Most segments lie on a line of their own or of a few others.
    fCells.reserve(fItems.size());
    fEverywhere.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(fItems.size()); ++i) {
        FilingOf(fItems[static_cast<size_t>(i)], fScratch);
        File(i, fScratch, true);
    }
}

// A segment with both ends within the lean of a line runs along it within
// asin(2 lean / length); it is filed under every direction that close, and
// under each band its ends' offsets across that direction reach.
void TCollinearGrid::FilingOf(const TItem& T, TFiling& Out) const {
    Out.Everywhere = false;
    Out.Keys.clear();
    const auto beyond = [this](const TPoint2D& P) {
        return !Plain(P) || std::hypot(P.X - fOrigin.X, P.Y - fOrigin.Y) > fRadius;
    };
    const double length = std::hypot(T.P2.X - T.P1.X, T.P2.Y - T.P1.Y);
    const double sine = (2 * fLean + 2 * cSlack) / length;
    if (beyond(T.P1) || beyond(T.P2) || !(sine < 1)) {
        Out.Everywhere = true;
        return;
    }
    const double turn = HalfTurnAngle(T.P1, T.P2), spread = std::asin(sine) + 1e-9;
    const int64_t d0 = static_cast<int64_t>(std::floor((turn - spread) / fDirStep));
    const int64_t d1 = static_cast<int64_t>(std::floor((turn + spread) / fDirStep));
    if (d1 - d0 + 1 > cMostDirs) {
        Out.Everywhere = true;
        return;
    }
    for (int64_t d = d0; d <= d1; ++d) {
        const int32_t dir = static_cast<int32_t>(((d % cDirs) + cDirs) % cDirs);
        const double o1 = Across(Turn(dir), T.P1, fOrigin), o2 = Across(Turn(dir), T.P2, fOrigin);
        for (int64_t b = BandOf(std::min(o1, o2) - cSlack), last = BandOf(std::max(o1, o2) + cSlack); b <= last; ++b)
            Out.Keys.push_back(Key(dir, b));
    }
}

void TCollinearGrid::File(int32_t Item, const TFiling& F, bool Sorted) {
    TItem& t = fItems[static_cast<size_t>(Item)];
    t.Everywhere = F.Everywhere;
    const TEntry e{Item, t.Filing};
    const auto put = [&](TCell& Cell) {
        if (Sorted) Cell.push_back(e);
        else
            Cell.insert(std::upper_bound(Cell.begin(), Cell.end(), Item,
                                         [](int32_t I, const TEntry& E) { return I < E.Item; }),
                        e);
    };
    if (F.Everywhere) {
        put(fEverywhere);
        return;
    }
    for (const int64_t k : F.Keys) put(fCells[k]);
}

bool TCollinearGrid::Valid(const TEntry& E) const {
    const TItem& t = fItems[static_cast<size_t>(E.Item)];
    return t.Alive && t.Filing == E.Filing;
}

void TCollinearGrid::Move(int32_t Item, const TPoint2D& P1, const TPoint2D& P2) {
    TItem& t = fItems[static_cast<size_t>(Item)];
    if (!t.Alive) return;
    TFiling was;
    FilingOf(t, was);
    t.P1 = P1;
    t.P2 = P2;
    FilingOf(t, fScratch);
    fCursors.clear();
    fScanAll = false;
    if (was.Everywhere == fScratch.Everywhere && was.Keys == fScratch.Keys) return;
    ++t.Filing;
    File(Item, fScratch, false);
}

void TCollinearGrid::Remove(int32_t Item) {
    fItems[static_cast<size_t>(Item)].Alive = false;
    fCursors.clear();
    fScanAll = false;
}

bool TCollinearGrid::Answers(int32_t Item) const {
    const TItem& t = fItems[static_cast<size_t>(Item)];
    if (!t.Alive) return false;
    // As std::min and std::max (a first value that is not a number is
    // kept), by value: the points are packed.
    const double x1 = t.P1.X, y1 = t.P1.Y, x2 = t.P2.X, y2 = t.P2.Y;
    const double lx = x2 < x1 ? x2 : x1, hx = x1 < x2 ? x2 : x1, ly = y2 < y1 ? y2 : y1, hy = y1 < y2 ? y2 : y1;
    if (!std::isfinite(lx) || !std::isfinite(hx) || !std::isfinite(ly) || !std::isfinite(hy)) return true;
    if (!fBoxed) return true;
    return lx <= fHi.X && fLo.X <= hx && ly <= fHi.Y && fLo.Y <= hy;
}

void TCollinearGrid::QueryAlong(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Lo, const TPoint2D& Hi) {
    fCursors.clear();
    fLo = Lo;
    fHi = Hi;
    fBoxed = std::isfinite(Lo.X) && std::isfinite(Lo.Y) && std::isfinite(Hi.X) && std::isfinite(Hi.Y) &&
             Lo.X <= Hi.X && Lo.Y <= Hi.Y;
    // Such a box or line may meet anything; the caller's own test decides.
    fScanAll = !fBoxed || !Plain(A) || !Plain(B) || std::hypot(B.X - A.X, B.Y - A.Y) < 1e-6;
    fScanNext = static_cast<int32_t>(fItems.size()) - 1;
    if (fScanAll) return;
    const double turn = HalfTurnAngle(A, B);
    const int32_t dir = std::clamp(static_cast<int32_t>(std::floor(turn / fDirStep)), 0, cDirs - 1);
    const double at = Across(turn, A, fOrigin);
    // An end within the lean of this line lies within the lean of its offset
    // across this direction, and the direction's own turn, half a step at
    // most, moves a point no farther than half a step times the radius.
    const double reach = fLean + 0.5001 * fDirStep * fRadius + cSlack;
    const auto open = [this](TCell& Cell) {
        while (!Cell.empty() && !Valid(Cell.back())) Cell.pop_back();
        if (!Cell.empty()) fCursors.push_back({&Cell, Cell.size()});
    };
    for (int64_t b = BandOf(at - reach), last = BandOf(at + reach); b <= last; ++b) {
        const auto cell = fCells.find(Key(dir, b));
        if (cell != fCells.end()) open(cell->second);
    }
    open(fEverywhere);
}

int32_t TCollinearGrid::Next() {
    if (fScanAll) {
        while (fScanNext >= 0) {
            const int32_t i = fScanNext--;
            if (Answers(i)) return i;
        }
        return -1;
    }
    for (;;) {
        int32_t best = -1;
        for (TCursor& c : fCursors) {
            while (c.At > 0 && !Valid((*c.Cell)[c.At - 1])) --c.At;
            if (c.At > 0) best = std::max(best, (*c.Cell)[c.At - 1].Item);
        }
        if (best < 0) return -1;
        for (TCursor& c : fCursors)
            if (c.At > 0 && (*c.Cell)[c.At - 1].Item == best) --c.At;
        if (Answers(best)) return best;
    }
}
