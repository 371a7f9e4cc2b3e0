/*
 * Puts each grid-axis table in ascending order of coordinate without repeats, then stores its
 * first and last coordinate in gGridExtent. The extent is read from the table's ends, so it must
 * come after the sorting; an empty table gives 0.
 */
#include "editor/plan/grid_axis_order.h"

#include <cmath>

#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"

namespace {

constexpr double kTol = 1e-4;

}  // namespace

void NormaliseGridAxes(BuildingModel& M) {
    auto normalise = [](TRecordTable<TAxisPosRec>& T) {
        const int32_t n = T.Count();
        for (int32_t i = 1; i < n; ++i)
            for (int32_t j = i + 1; j <= n; ++j)
                if (T[j].Coord < T[i].Coord - kTol) std::swap(T[i], T[j]);
        // Drop the later of two equal entries, keeping the order.
        for (int32_t i = 1; i < T.Count();) {
            if (std::fabs(T[i + 1].Coord - T[i].Coord) > kTol) {
                ++i;
                continue;
            }
            // i stays where it is after a removal, so a run of equal entries shrinks to one.
            if (T[i].Status == 1) T[i] = T[i + 1];
            for (int32_t k = i + 1; k < T.Count(); ++k) T[k] = T[k + 1];
            T.SetCount(T.Count() - 1);
        }
    };
    normalise(M.AxisPosX);
    normalise(M.AxisPosY);
    const auto& x = M.AxisPosX;
    const auto& y = M.AxisPosY;
    gGridExtent.XFirst = x.Count() ? x[1].Coord : 0;
    gGridExtent.XLast = x.Count() ? x[x.Count()].Coord : 0;
    gGridExtent.YFirst = y.Count() ? y[1].Coord : 0;
    gGridExtent.YLast = y.Count() ? y[y.Count()].Coord : 0;
}
