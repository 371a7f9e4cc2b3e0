#include "calc/keisan_member_index.h"

#include <algorithm>
#include <cmath>

#include "model/access/member_info.h"

namespace {

// Far more than any rounding of the plan tests the boxes stand in for.
constexpr double cSlack = 1000;

}  // namespace

TCalcMemberIndex::TCalcMemberIndex(const std::vector<Integer>& Members) {
    for (Integer id : Members) {
        TBuzaiInfoRec m;
        FillMemberInfo(id, m);
        // The line and, round its start, the footprint of a point member.
        const double r = (std::fabs(m.W) + std::fabs(m.H)) / 2 + cSlack;
        if (!std::isfinite(r) || !std::isfinite(m.P1.X) || !std::isfinite(m.P1.Y) || !std::isfinite(m.P2.X) ||
            !std::isfinite(m.P2.Y)) {
            fGrid.Add({NAN, NAN}, {NAN, NAN});  // met by every query
            continue;
        }
        fGrid.Add({std::min(m.P1.X, m.P2.X) - r, std::min(m.P1.Y, m.P2.Y) - r},
                  {std::max(m.P1.X, m.P2.X) + r, std::max(m.P1.Y, m.P2.Y) + r});
    }
    fGrid.Build();
}
