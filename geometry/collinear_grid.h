#pragma once

// Plan segments filed by the line they lie on, for "which of these can lie
// on the line of this one and meet its box" while segments are folded into
// their collinear neighbours: a segment may grow or go, and its filing
// follows it. A segment is filed under the directions a line can have when
// both its ends lie within the lean of that line, and under the bands of
// offset across those directions that its ends reach; a query reads its own
// direction and the bands its line's neighbourhood reaches, so it meets the
// segments of its line and of lines very near it, not every segment that
// crosses its box. The answers come the highest item first, so a caller
// that wants the last earlier partner stops at the first that fits.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/vector_math.h"

class TCollinearGrid {
public:
    // Lean: how far a segment's ends may lie off a line for a query along
    // that line to have to answer it.
    explicit TCollinearGrid(double Lean) : fLean(Lean) {}
    void Reserve(int32_t Items) { fItems.reserve(static_cast<size_t>(Items)); }
    void Add(const TPoint2D& P1, const TPoint2D& P2);
    // Files the items; call once after the last Add.
    void Build();
    // Gives an item new ends.
    void Move(int32_t Item, const TPoint2D& P1, const TPoint2D& P2);
    // An item no query answers again.
    void Remove(int32_t Item);
    // Starts a walk over the live items whose box meets [Lo, Hi] (edges
    // included) and whose two ends may lie within Lean of the line through
    // A and B: each such one, and some others whose box meets it, the
    // highest first, each once. An item whose ends are not finite or lie
    // far beyond any plan is answered always, every item for a query whose
    // box or line is not finite, or whose box is inverted (removed ones
    // never). A Move or Remove ends the walk.
    void QueryAlong(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Lo, const TPoint2D& Hi);
    // The walk's next item; -1 after its last.
    int32_t Next();

private:
    struct TItem {
        TPoint2D P1, P2;
        bool Alive = true, Everywhere = false;
        // Raised at each new filing: an entry of an older one is stale.
        uint32_t Filing = 0;
    };
    struct TEntry {
        int32_t Item;
        uint32_t Filing;
    };
    // A cell's entries ascending by item; stale ones are dropped when they
    // come to its end.
    using TCell = std::vector<TEntry>;
    struct TCursor {
        TCell* Cell;
        size_t At;  // one past the entry to read next
    };

    struct TFiling {
        bool Everywhere = false;
        // The cells, by key.
        std::vector<int64_t> Keys;
    };
    void FilingOf(const TItem& T, TFiling& Out) const;
    void File(int32_t Item, const TFiling& F, bool Sorted);
    bool Valid(const TEntry& E) const;
    bool Answers(int32_t Item) const;
    int64_t Key(int32_t Dir, int64_t Band) const;
    int64_t BandOf(double Offset) const;
    double Turn(int32_t Dir) const;

    double fLean;
    std::vector<TItem> fItems;
    std::unordered_map<int64_t, TCell> fCells;
    TCell fEverywhere;
    // Offsets are measured from the middle of the plan; no end filed under
    // a direction lies farther than fRadius from it.
    TPoint2D fOrigin{};
    double fRadius = 0, fDirStep = 1, fBandWidth = 1;
    // The walk under way: its box, its cells' cursors, or every item down
    // from fScanNext when it reads them all.
    TPoint2D fLo{}, fHi{};
    std::vector<TCursor> fCursors;
    bool fBoxed = false, fScanAll = false;
    int32_t fScanNext = -1;
    TFiling fScratch;
};
