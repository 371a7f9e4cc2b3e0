#pragma once

// Plan segments in a uniform grid, for "which of these can lie on the line
// of this one and meet its box" while segments are folded into their
// collinear neighbours: a segment may grow or go, and the cells follow it,
// so the grid is laid out once. A segment along an axis is answered from
// the segments filed along its own line and the cells at its two ends, so a
// long one does not read every segment that crosses it.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "geometry/vector_math.h"

class TCollinearGrid {
public:
    // Lean: how far a segment's ends may lie off a line for a query along
    // that line to have to answer it.
    explicit TCollinearGrid(double Lean) : fLean(Lean) {}
    void Reserve(int32_t Items) { fItems.reserve(static_cast<size_t>(Items)); }
    void Add(const TPoint2D& P1, const TPoint2D& P2);
    // Lays the items out in cells; call once after the last Add.
    void Build();
    // Gives an item new ends.
    void Move(int32_t Item, const TPoint2D& P1, const TPoint2D& P2);
    // An item no query answers again.
    void Remove(int32_t Item);
    // The items whose box meets [Lo, Hi] (edges included) and whose two
    // ends may lie within Lean of the line through A and B, ascending: each
    // such one, and some others whose box meets it. An item whose box is not
    // finite or lies far beyond any plan is answered always, every item for
    // a query box that is not finite or is inverted (removed ones never).
    void QueryAlong(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Lo, const TPoint2D& Hi,
                    std::vector<int32_t>& Out);

private:
    struct TItem {
        TPoint2D P1, P2, Lo, Hi;
        // The cells it was last filed in; none (X0 > X1) when its box is not
        // one the grid lays out.
        int X0 = 0, X1 = -1, Y0 = 0, Y1 = -1;
        bool Alive = true, Everywhere = false;
        // Filed along a line of X (its Y about one value) or of Y.
        bool AlongX = false, AlongY = false;
        int64_t BandX = 0, BandY = 0;
        double KeyX = 0, KeyY = 0;
    };
    using TLine = std::set<std::pair<double, int32_t>>;

    void File(int32_t Item);
    void Unfile(int32_t Item);
    int CellX(double X) const;
    int CellY(double Y) const;
    int64_t Band(double V) const;
    void Offer(int32_t Item, const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out);
    void OfferCells(int X0, int X1, int Y0, int Y1, const TPoint2D& Lo, const TPoint2D& Hi,
                    std::vector<int32_t>& Out);

    double fLean;
    std::vector<TItem> fItems;
    std::set<int32_t> fEverywhere;
    std::vector<std::vector<int32_t>> fCells;
    // The segments along X by the band of their Y, each keyed by the middle
    // of its run; the same along Y.
    std::map<int64_t, TLine> fLinesX, fLinesY;
    TPoint2D fOrigin{};
    double fCell = 1;
    int fNx = 1, fNy = 1;
    std::vector<uint32_t> fSeen;
    uint32_t fStamp = 0;
};
