#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

class BuildingModel;
class TTF301Reader;
struct TPanelCall;

// The closed rings along the centre lines of a storey's beams (sills on
// storey 1 and below), points on straight runs left out; each ring keeps its
// closing point.
std::vector<std::vector<TPoint2D>> BuildEaveRings(uint8_t Storey);

// The automatic eave lines: one roof body per ring and one eave line per
// edge, from the eave page (caption "桁の入力"). The identifiers are bytes:
// when the rings need more than remain free, nothing is appended and the
// user is told. True when eave lines were appended.
bool AutoPlaceKeta(BuildingModel& Building, TTF301Reader& Panel, TPanelCall Call, uint8_t Storey);
