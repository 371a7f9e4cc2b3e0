#pragma once

// A uniform grid over axis-parallel plan boxes, for "which of these items
// can meet this box" without reading every item. Items are numbered in the
// order they were added; a query answers them in that order, so a caller
// that took the first or the last match of a full scan still does. The
// answer is exact (edges included), whatever the cells: the cells only
// decide which items a query reads.

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/vector_math.h"

// Boxes a grid lays out in cells: finite, not inverted and not far beyond
// any plan. The others are answered by every query.
bool RegularBox(const TPoint2D& Lo, const TPoint2D& Hi);

// The cells a grid lays over the regular ones of Count boxes (Box gives
// each): about the size of a box, at most about 512 along the longer side,
// never so many that the grid outgrows the boxes (points and short boxes
// would ask for far more).
struct TCellLayout {
    TPoint2D Origin{};
    double Cell = 1;
    int Nx = 1, Ny = 1;
};
TCellLayout LayOutCells(int32_t Count, const std::function<void(int32_t, TPoint2D&, TPoint2D&)>& Box);

class TBoxGrid {
public:
    // Forgets every item; the buffers are kept for the next set.
    void Clear();
    void Reserve(int32_t Items);
    // Boxes by their lowest and highest corners; an item whose box is not
    // finite, lies far beyond any plan or is inverted is answered by every
    // query.
    void Add(const TPoint2D& Lo, const TPoint2D& Hi);
    // Lays the items out in cells; call once after the last Add.
    void Build();
    // Adds an item to a built grid, answered from then on. The last few
    // appended are read by every query; 64 of them are filed into the cells
    // together, and once more are appended than were laid out, or many lie
    // beyond the cells, the grid lays every item out again: items appended
    // one by one, a query after each, cost about what one Build of them
    // would. False (nothing added) when items wait that were added and not
    // laid out: then Add it and Build again.
    bool Append(const TPoint2D& Lo, const TPoint2D& Hi);
    // Gives a built item a new box. False (nothing changed) when the new or
    // the old box is not one the grid lays out, or so many have moved that
    // queries would slow: then Build again.
    bool Move(int32_t Item, const TPoint2D& Lo, const TPoint2D& Hi);
    int32_t Count() const { return static_cast<int32_t>(fLo.size()); }
    void Box(int32_t Item, TPoint2D& Lo, TPoint2D& Hi) const {
        Lo = fLo[static_cast<size_t>(Item)];
        Hi = fHi[static_cast<size_t>(Item)];
    }
    // The items whose box meets the query box (edges included), ascending;
    // every item for a query box that is not finite or is inverted.
    void Query(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) const;
    // Query for the box of a point widened by Reach on every side.
    void QueryNear(const TPoint2D& P, double Reach, std::vector<int32_t>& Out) const {
        Query({P.X - Reach, P.Y - Reach}, {P.X + Reach, P.Y + Reach}, Out);
    }

private:
    int CellX(double X) const;
    int CellY(double Y) const;
    bool Meets(int32_t I, const TPoint2D& Lo, const TPoint2D& Hi) const {
        const size_t i = static_cast<size_t>(I);
        return fLo[i].X <= Hi.X && Lo.X <= fHi[i].X && fLo[i].Y <= Hi.Y && Lo.Y <= fHi[i].Y;
    }

    std::vector<TPoint2D> fLo, fHi;
    std::vector<int32_t> fEverywhere;
    // Items whose box has changed since Build: tested by every query.
    std::vector<int32_t> fMoved;
    std::vector<bool> fIsMoved;
    // A few items are read one by one instead of through cells.
    bool fScan = true;
    // The items laid out by the last Build, and those appended since; later
    // ones are not answered. The items before fFiled are in cells (or read
    // by every query as fEverywhere), those after it are read by every query.
    int32_t fBuilt = 0;
    int32_t fAppended = 0;
    int32_t fFiled = 0;
    int32_t Answered() const { return fBuilt + fAppended; }
    int32_t Unfiled() const { return Answered() - fFiled; }
    bool TooManyRead() const;
    template <class Visit>
    void EachCell(int32_t I, Visit&& V) const;
    bool WithinCells(int32_t I) const;
    void FileAppended();
    // The items of cell c are fItems[fStart[c] .. fStart[c + 1]), ascending.
    std::vector<int32_t> fStart, fItems;
    // The appended items filed since: the entries of cell c run from
    // fFiledHead[c] (-1 for none) along Next, the latest first.
    struct TFiledEntry {
        int32_t Item, Next;
    };
    std::vector<int32_t> fFiledHead;
    std::vector<TFiledEntry> fFiledEntries;
    int32_t fBeyond = 0;  // filed appended items reaching past the cells
    TPoint2D fOrigin{};
    double fCell = 1;
    int fNx = 0, fNy = 0;
    mutable std::vector<uint32_t> fSeen;
    mutable uint32_t fStamp = 0;
    // The boxes the last query tested, for the tests (box_grid_testing.h).
    mutable int32_t fTested = 0;
    friend int32_t BoxesTestedByLastQuery(const TBoxGrid& Grid);
};
