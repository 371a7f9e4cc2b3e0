#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "model/tables/building_model.h"

// The beams of a model as x ranges along the plan's X axis, sorted: what the
// placement tests compare with hand-worked spans.
using TSpans = std::vector<std::pair<Double, Double>>;

inline TSpans BeamSpans(const BuildingModel& m) {
    TSpans v;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBeamRec r = m.Beams[i];
        const Double a = r.Line.P1.X, b = r.Line.P2.X;
        v.emplace_back(std::min(a, b), std::max(a, b));
    }
    std::sort(v.begin(), v.end());
    return v;
}
