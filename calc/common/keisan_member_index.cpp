#include "calc/common/keisan_member_index.h"

#include <algorithm>
#include <cmath>

#include "model/access/member_info.h"

namespace {

// Far more than any rounding of the plan tests the boxes stand in for.
constexpr double cSlack = 1000;

}  // namespace

TCalcMemberPlace CalcMemberPlace(const TMemberView& View) {
    const TMemberView& v = View;
    return {v.Kind, v.SubType, v.FloorS, v.P1, v.P2, v.W, v.H, v.Angle, v.ZTopS, v.ZBotS, v.ZTopE};
}

TCalcMemberIndex::TCalcMemberIndex(const BuildingModel& Building, const std::vector<Integer>& Members) {
    fPlaces.reserve(Members.size());
    for (Integer id : Members) {
        TBuzaiInfoRec view;
        FillMemberInfo(Building, id, view);
        fPlaces.push_back(CalcMemberPlace(view));
        const TCalcMemberPlace& m = fPlaces.back();
        // The line and, round its start, the footprint of a point member.
        const double r = (std::fabs(m.W) + std::fabs(m.H)) / 2 + cSlack;
        const double x1 = m.P1.X, y1 = m.P1.Y, x2 = m.P2.X, y2 = m.P2.Y;
        if (!std::isfinite(r) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
            !std::isfinite(y2)) {
            fGrid.Add({NAN, NAN}, {NAN, NAN});  // met by every query
            continue;
        }
        fGrid.Add({std::min(x1, x2) - r, std::min(y1, y2) - r}, {std::max(x1, x2) + r, std::max(y1, y2) + r});
    }
    fGrid.Build();
}
