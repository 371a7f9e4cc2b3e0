#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "model/services/bolt_auto_settings.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// Horizontal braces (火打ち): plan outline from the members they join;
// anchor bolts.

// End and housing outlines of a brace, per end (0 at the first point of the
// centre line, 1 at the second).
struct THiuchiEndData {
    std::array<Byte, 2> EndCounts{};
    std::array<std::array<TPoint2D, 10>, 2> EndOutlines{};
    std::array<Byte, 2> Unused{};
    std::array<Byte, 2> HousingCounts{};
    std::array<std::array<TPoint2D, 10>, 2> HousingOutlines{};
};

// Index is 1-based. F and G say where an end stops on its member (F = 1,
// G = 0: on the face; F = 0: on the centre line). Count is the highest used
// index of Points (4 timber, 8 steel); Points[Count] repeats Points[0].
// Line gets the adjusted centre line (two points). Arrays too short, an
// index outside the table or a level above 6 raise ERangeError.
void BuildHiuchiShape(const BuildingModel& Building, Integer Index, Double F, Double G, Integer& Count,
                      std::span<TPoint2D> Points, std::span<TPoint2D> Line, THiuchiEndData& EndData,
                      Integer* MemberA = nullptr, Integer* MemberB = nullptr);
void BuildHiuchiShapeSimple(const BuildingModel& Building, Integer Index, Double F, Double G, Integer& Count,
                            std::span<TPoint2D> Points, std::span<TPoint2D> Line);

void AddAnkBolt(BuildingModel& Building, Integer Owner, const TPoint2D& Position, Integer TypeCode, Double Washer,
                Double Embedment, Byte Hook);

// 1-based index of the nearest displayed record clearly nearer than MaxDist;
// 0 when none. Ties keep the earlier record.
Integer FindAnkBoltNear(const BuildingModel& Building, const TPoint2D& Point, Double MaxDist);
Integer FindHiuchiNear(const BuildingModel& Building, const TPoint2D& Point, Double MaxDist);
