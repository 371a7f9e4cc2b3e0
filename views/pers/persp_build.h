#pragma once

// The perspective scene from the building model: which records are shown
// (kind switches of the chosen pattern, storey buttons) and the builder
// each table's records go to.

#include <array>
#include <cstdint>
#include <functional>

#include "core/drawing_styles.h"

class BuildingModel;
class TPerspPatterns;
class TPerspScene;

struct TPerspKindColor {
    uint16_t Kind = 0;  // 0: not drawn
    uint8_t ColorNo = 0;
};

TPerspKindColor PerspColumnKind(int ColmType);
TPerspKindColor PerspBeamKind(int BeamType);
TPerspKindColor PerspWallKind(int WallType);

using TPerspKindVisible = std::array<bool, cDrawItemCount>;
// Only the kinds of the window's list can be on.
TPerspKindVisible PerspKindVisible(const TPerspPatterns& Patterns);

// Appends columns, sills, sleepers, beams, roof faces, walls and horizontal
// braces; the scene's levels must already be set.
void BuildPerspMembers(TPerspScene& Scene, const BuildingModel& Model, const TPerspKindVisible& Visible,
                       const std::function<bool(int)>& FloorShown);
