#pragma once

// The members an elevation draws after its frame: the walls on the mark
// with their braces, openings and labels, the openings outside walls, the
// cut columns, and beams, sills and sleepers in side view or cut.

#include <cstdint>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "platform/types.h"
#include "views/elevation/elevation_drawing.h"

class TExCanvas;
class TList_Line3D;
struct TWallRec;

// Element address bases of what the elevation tags its segments with.
constexpr int32_t cElevSillBase = 0, cElevSleeperBase = 1000000, cElevBeamBase = 2000000,
                  cElevColumnBase = 6000000, cElevBraceBase = 12000000, cElevWallLabelBase = 19000000,
                  cElevOpeningBase = 27000000;

// Drawing kinds of this stretch.
enum : Word {
    cElevSill = 318, cElevSleeper = 319, cElevWall = 320, cElevBrace = 332, cElevOpening = 342,
    cElevHoldDownText = 370, cElevRequiredTensionText = 371, cElevWallLabel = 409, cElevBraceLabel = 422,
};

// Brace-pattern flags of one drawing.
constexpr Byte cElevBracedX = 2, cElevBracedSingle = 4;

// One segment, or the four edges of a rectangle, with the element's tag.
void AddElevPickLine(TList_Line3D& Segs, double E1, double H1, double E2, double H2, int32_t Tag);
void AddElevPickRect(TList_Line3D& Segs, double E1, double H1, double E2, double H2, int32_t Tag);

// The wall's attribute set (members 0..31); 11..14 say where its braces sit.
Cardinal WallAttributeSet(const TWallRec& Wall);
// X-braced: the set holds 11 and 14, or 12 and 13.
bool WallIsXBraced(Cardinal Attributes);

// Walls with braces, openings and labels, the free openings and the opening
// outlines; returns the brace-pattern flags and records the example figures
// "筋かい" and "開口".
Byte DrawElevWallsAndOpenings(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs);

// Adds the "筋かい" example figure for the flags with the pen of the brace
// item; nothing for flags 0.
void AddBraceExampleFigure(Byte Flags, int32_t Style, int32_t Width);
void AddOpeningExampleFigure(int32_t Style, int32_t Width);

// Columns cut by the mark, their joint tensions while calculated, then
// beams, sills and sleepers.
void DrawElevMembers(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs);

// Report figures: the projected-area regions (見付図) of the mark's
// direction numbered per storey while calculated, and the 1.35 m line of
// every storey with its height dimension.
enum : Word { cElevAreaFigure = 368, cElevAreaPitch = 372, cElevAreaLabel = 428 };
void DrawElevReportFigures(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs);

// Exchange sort (Order -1 ascending, 1 descending), then the entries equal
// to their predecessor in millimetres with two decimals removed.
void SortUniquePositions(int Order, std::vector<double>& Positions);

// Roof faces cut by the mark's line, with their pitch marks.
enum : Word { cElevRoofFace = 347, cElevRoofPitch = 348 };
constexpr int32_t cElevRoofFaceBase = 18000000;
void DrawElevRoofFaces(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& Segs);

// The pitch triangle 200 mm above a sloped line with "10" on its run and the
// rise per 10 on its rise; nothing for a level or upright line.
void DrawRoofPitchMark(TExCanvas& Canvas, const TDrawPtnParam& Item, double Scale, double E1, double H1, double E2,
                       double H2);
