#pragma once

// The perspective scene from the building model: which records are shown
// (kind switches of the chosen pattern, storey buttons), the reservation of
// the scene arrays and the builder each table's records go to.

#include <array>
#include <cstdint>
#include <functional>

#include "core/shapes/drawing_styles.h"

class BuildingModel;
class TList_Line3D;
class TPerspPatterns;
class TPerspScene;

struct TPerspKindColor {
    uint16_t Kind = 0;  // 0: not drawn
    uint8_t ColorNo = 0;
};

TPerspKindColor PerspColumnKind(int ColmType);
TPerspKindColor PerspBeamKind(int BeamType);
TPerspKindColor PerspWallKind(int WallType);
// Wall framing by its type byte; Beam tells which box it is.
struct TPerspFramingKind {
    uint16_t Kind = 0;  // 0: not drawn
    uint8_t ColorNo = 0;
    bool Beam = false;
    bool Brace = false;
};
TPerspFramingKind PerspFramingKind(int FrameKind, int Orientation);

using TPerspKindVisible = std::array<bool, cDrawItemCount>;
// Only the kinds of the window's list can be on.
TPerspKindVisible PerspKindVisible(const TPerspPatterns& Patterns);

struct TPerspBuildOptions {
    TPerspKindVisible Visible{};
    std::function<bool(int)> FloorShown;   // none: every storey
    const TList_Line3D* PanelLines = nullptr;
    // [名称] X方向表記 / Y方向表記: 0 a label at the start, 1 at the end,
    // 2 both, 3 none. BuildPerspScene reads them when axes are shown.
    uint8_t XNotation = 0, YNotation = 0;
    bool ReadNotation = true;
    // The debug folder's markers "Debug_Nktn_Parth" and "DebugGnplParth".
    bool SoffitParts = false, KerabaAreas = false;
};
// The markers of the debug folder.
void ReadPerspDebugMarkers(TPerspBuildOptions& Options);

// Upper bounds of elements, faces and label lines of a build.
struct TPerspReservation {
    int64_t Elems = 0, Faces = 0, Lines = 0;
};
// ERangeError when a bound passes what the arrays can hold.
TPerspReservation PerspReservation(const BuildingModel& Model, const TPerspBuildOptions& Options);

// Appends columns, panel lines, sleepers, sills, beams, roof faces, walls,
// wall framing, openings, horizontal braces and the debug extras; the
// scene's levels must already be set.
void BuildPerspMembers(TPerspScene& Scene, const BuildingModel& Model, const TPerspBuildOptions& Options);
void BuildPerspMembers(TPerspScene& Scene, const BuildingModel& Model, const TPerspKindVisible& Visible,
                       const std::function<bool(int)>& FloorShown);

// The whole build: the scene cleared, levels from the building information,
// arrays reserved, grid axes, then the members. Range errors (a record
// index above 32767, more than 255 corners, a level above 6) propagate.
void BuildPerspScene(TPerspScene& Scene, const BuildingModel& Model, const TPerspBuildOptions& Options);
