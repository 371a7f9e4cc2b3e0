#include "report/tables/axis_labels.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "core/text/numeric_helpers.h"
#include "model/tables/building_model.h"

namespace {

// The nearest axis's index, 0 with none. The distance to an axis's guide
// segment is the plain coordinate difference: the segment spans the plan
// across the probe line.
Integer NearestAxisScanned(const TRecordTable<TAxisPosRec>& Axes, double C) {
    if (Axes.Count() == 0) return 0;
    Integer kept = 1;
    double keptDist = std::fabs(C - Axes[1].Coord);
    for (Integer i = 2; i <= Axes.Count(); ++i) {
        const double d = std::fabs(C - Axes[i].Coord);
        if (d < keptDist - 1e-4) {
            kept = i;
            keptDist = d;
        }
    }
    return kept;
}

// While held: the axis found for each position asked of an axis table. A
// report names thousands of rows by a few hundred positions, and each scan
// reads every axis (the tolerance of the scan's test leaves no shortcut
// that finds the same axis).
struct TNearestAxisMemo {
    int Holds = 0;
    struct TKeyHash {
        size_t operator()(const std::pair<const void*, uint64_t>& K) const {
            return std::hash<const void*>()(K.first) ^ (std::hash<uint64_t>()(K.second) * 31);
        }
    };
    std::unordered_map<std::pair<const void*, uint64_t>, Integer, TKeyHash> Found;
};

TNearestAxisMemo& NearestAxisMemo() {
    static TNearestAxisMemo memo;
    return memo;
}

Integer NearestAxis(const TRecordTable<TAxisPosRec>& Axes, double C) {
    TNearestAxisMemo& memo = NearestAxisMemo();
    if (memo.Holds == 0) return NearestAxisScanned(Axes, C);
    uint64_t bits = 0;
    std::memcpy(&bits, &C, sizeof bits);
    const auto [it, added] = memo.Found.try_emplace({&Axes, bits}, 0);
    if (added) it->second = NearestAxisScanned(Axes, C);
    return it->second;
}

std::string NearestAxisLabel(const TRecordTable<TAxisPosRec>& Axes, double C) {
    const Integer kept = NearestAxis(Axes, C);
    if (kept == 0) return {};
    const TAxisPosRec axis = Axes[kept];
    const double keptDist = std::fabs(C - axis.Coord);
    std::string label = axis.Label.str();
    // Half up to 0.1 mm: count tenths of a millimetre (10 internal units).
    const Extended tenths = std::floor(static_cast<Extended>(keptDist) / 10 + 0.5L);
    if (tenths == 0) return label;
    label += C < axis.Coord - 1e-4 ? "-" : "+";
    return label + FloatToStrTrim(tenths / 10);
}

}  // namespace

TAxisLabelsHeld::TAxisLabelsHeld() { ++NearestAxisMemo().Holds; }

TAxisLabelsHeld::~TAxisLabelsHeld() {
    TNearestAxisMemo& memo = NearestAxisMemo();
    if (--memo.Holds == 0) memo.Found.clear();
}

std::string FormatAxisPosition(const BuildingModel& Building, uint8_t Kind, double Pos) {
    const BuildingModel& m = Building;
    return NearestAxisLabel(Kind == kAxisLabelX ? m.AxisPosX : m.AxisPosY, Pos);
}

bool NearestAxisCoordinate(const BuildingModel& Building, uint8_t Kind, double Pos, double& Coord) {
    const auto& axes = Kind == kAxisLabelX ? Building.AxisPosX : Building.AxisPosY;
    const Integer kept = NearestAxis(axes, Pos);
    if (kept == 0) return false;
    Coord = axes[kept].Coord;
    return true;
}

std::string FormatAxisPoint(const BuildingModel& Building, const TPoint2D& P) {
    const BuildingModel& m = Building;
    return NearestAxisLabel(m.AxisPosX, P.X) + "/" + NearestAxisLabel(m.AxisPosY, P.Y);
}
