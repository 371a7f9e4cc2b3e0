/*
 * Keeps an owning list of wall lines, each with its end points and two lists of wall record
 * numbers. AddLine creates lines, Assign copies them deeply, Sort reorders them in place, and
 * CopySearchLines refills a list from a storey's search result.
 */
#include "calc/common/search_wall_lines.h"

#include <utility>

#include "geometry/tolerance.h"
#include "platform/exceptions.h"

void TSearchWallLine::Assign(const TSearchWallLine* Source) {
    if (!Source || Source == this) return;
    X1 = Source->X1;
    Y1 = Source->Y1;
    X2 = Source->X2;
    Y2 = Source->Y2;
    UpperWalls.Assign(Source->UpperWalls);
    Walls.Assign(Source->Walls);
}

TSearchWallLine* TList_SearchWallLine::GetItem(int32_t Index) const {
    if (Index < 0 || Index >= Count()) throw ERangeError("Range check error");
    // The list keeps ownership: Clear and Assign destroy the line behind this pointer, while
    // AddLine and Sort move only the owning pointers.
    return fItems[static_cast<size_t>(Index)].get();
}

int32_t TList_SearchWallLine::AddLine(int32_t UpperWallIndex, int32_t WallIndex, double X1, double Y1, double X2,
                                      double Y2) {
    auto line = std::make_unique<TSearchWallLine>();
    line->X1 = X1;
    line->Y1 = Y1;
    line->X2 = X2;
    line->Y2 = Y2;
    if (UpperWallIndex != -1) line->UpperWalls.Add(UpperWallIndex);
    if (WallIndex != -1) line->Walls.Add(WallIndex);
    fItems.push_back(std::move(line));
    return Count() - 1;
}

void TList_SearchWallLine::Assign(const TList_SearchWallLine* Source) {
    if (!Source || Source == this) return;
    std::vector<std::unique_ptr<TSearchWallLine>> copy;
    for (const auto& line : Source->fItems) {
        auto l = std::make_unique<TSearchWallLine>();
        l->Assign(line.get());
        copy.push_back(std::move(l));
    }
    // Replaced only once the copy is complete, so an exception while copying leaves the old lines
    // in place.
    fItems = std::move(copy);
}

void TList_SearchWallLine::Sort(uint8_t Order) {
    if (Order > 1) return;
    // Keys 2a, 2b, 1 come out as 1, 2b, 2a, because the exchange carries 2a past 2b. Neither a
    // stable sort nor std::sort promises that order.
    auto key = [Order](const TSearchWallLine& l) { return Order == 0 ? l.X1 : l.Y1; };
    // The exchange sort with a strict compare the wall-line phases were
    // built on: the resulting order of equal keys is part of their results.
    for (size_t i = 0; i + 1 < fItems.size(); ++i)
        for (size_t j = i + 1; j < fItems.size(); ++j)
            if (LessEps(key(*fItems[j]), key(*fItems[i]), 0)) std::swap(fItems[i], fItems[j]);
}

void CopySearchLines(const TWallLineList& From, TList_SearchWallLine& To) {
    To.Clear();
    for (const TWallLine& l : From) {
        // -1 twice creates the line with both wall lists empty, ready for the loops below.
        const int32_t at = To.AddLine(-1, -1, l.X1, l.Y1, l.X2, l.Y2);
        TSearchWallLine* line = To.GetItem(at);
        for (int32_t w : l.OwnWalls) line->Walls.Add(w);
        for (int32_t w : l.UpperWalls) line->UpperWalls.Add(w);
    }
}
