#pragma once

// 棟木・隅木・谷木[自動]: one member on each face edge that carries a roof
// line of the kind (pieces of one line joined), with the section the page
// gives; hips carried to the eave line or valleys stopped at it when the
// page says so.

#include <cstdint>

#include "core/panels/roof_panel_readers.h"

class BuildingModel;

// Kind 17 ridge, 19 hip, 20 valley. Confirmed tells whether the page was
// confirmed (false too when no edge matched and no page was shown). True
// when a member was placed.
bool AutoPlaceRidgeHipValley(BuildingModel& Building, TTF301Reader& Panel, const TPanelCall& Call, uint8_t Kind,
                             uint8_t Floor, bool& Confirmed);

// 転止[自動]: 転止 along every ridge of the storey, with the vertical or the
// horizontal settings of the page by the ridge's run. Nothing is shown when
// the storey has no ridge. Confirmed as above; true when one was placed.
bool AutoPlaceKoro(BuildingModel& Building, TTF301Reader& Panel, const TPanelCall& Call, uint8_t Floor,
                   bool& Confirmed);
