/*
 * Files each strip foundation under the plan cells its line crosses, widened by a margin, and
 * answers which records may lie near a segment by gathering the cells that segment crosses. Lines
 * the grid does not take go to fEverywhere and join every answer. Near returns a reference to
 * fNear, so the next call overwrites the result.
 */
#include "model/edits/strip_foundation_cells.h"

#include <algorithm>
#include <cmath>

#include "geometry/segment_cells.h"
#include "model/tables/building_model.h"

namespace {

constexpr double cCell = 182000;       // 1,820 mm
constexpr int64_t cMaxCells = 1 << 14;  // a line over more is met everywhere
constexpr double cSlack = 100;         // 1 mm: the tests' tolerances and rounding
constexpr double cOffSquare = 0.002;   // over tan 0.1 degree

int64_t CellKey(int64_t X, int64_t Y) { return (X << 32) ^ (Y & 0xffffffff); }

}  // namespace

TStripFoundationCells::TStripFoundationCells(const BuildingModel& Building) : fBuilding(Building) {
    for (int32_t i = 1; i <= Building.NunoKiso.Count(); ++i) File(i);
}

void TStripFoundationCells::File(int32_t I) {
    const TNunoKisoRec r = fBuilding.NunoKiso[I];
    const TPoint2D a = r.Line.P1, b = r.Line.P2;
    const double margin = std::fabs(r.Width) / 2 + std::hypot(b.X - a.X, b.Y - a.Y) * cOffSquare + cSlack;
    const bool filed = ForEachCellCrossed(a, b, cCell, margin, cMaxCells, [&](int64_t X, int64_t Y) {
        std::vector<int32_t>& cell = fCells[CellKey(X, Y)];
        // Filing a record again straight away adds nothing here; repeats further back in the cell
        // are dropped in Near.
        if (cell.empty() || cell.back() != I) cell.push_back(I);
    });
    if (!filed) fEverywhere.push_back(I);
}

const std::vector<int32_t>& TStripFoundationCells::Near(const TPoint2D& A, const TPoint2D& B, double Reach) {
    fNear = fEverywhere;
    const int32_t count = fBuilding.NunoKiso.Count();
    const double margin = Reach * (1 + cOffSquare) + std::hypot(B.X - A.X, B.Y - A.Y) * cOffSquare + cSlack;
    const bool met = ForEachCellCrossed(A, B, cCell, margin, cMaxCells, [&](int64_t X, int64_t Y) {
        const auto it = fCells.find(CellKey(X, Y));
        if (it != fCells.end()) fNear.insert(fNear.end(), it->second.begin(), it->second.end());
    });
    // A segment the grid does not take gets every record, 1 to count.
    if (!met) {
        fNear.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) fNear[static_cast<size_t>(i)] = i + 1;
        return fNear;
    }
    std::sort(fNear.begin(), fNear.end());
    fNear.erase(std::unique(fNear.begin(), fNear.end()), fNear.end());
    // Filed numbers are not withdrawn when the list shrinks, so those past the present count are
    // dropped.
    std::erase_if(fNear, [count](int32_t I) { return I < 1 || I > count; });
    return fNear;
}
