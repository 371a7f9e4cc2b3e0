#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "platform/types.h"

class BuildingModel;

// The framing members of a wall (THagaraRec): studs cut at the wall's
// openings, the lintel, window sill and mullions of an opening, braces, the
// member along the wall's top and coping rails. Lengths are model units.

// The section value of a master code: the number in the name of the code's
// row of sheet 1 (widths) or 2 (depths), times 100; 0 without masters.
Double MastSectionValue(int Sheet, Integer Code);

// The 1-based indices, in table order, of the openings of the same wall
// whose bottom and top equal those of the opening at Index (1e-4), that
// opening included; the count.
int32_t ListOpeningFrameGroup(const BuildingModel& Building, Integer Index, std::vector<Integer>& List);

// Replaces the studs of one kind (0 studs, 5 gable studs) of the wall at
// WallIndex. SpacingMode 1 by pitch, 2 by count, else end studs only. The
// axis points are the centres of the members bounding the wall; with grid
// start the spacing starts on the plan grid instead. The flags set the end
// bits of the segments standing on the wall's bottom (BottomFlagA 0x1000,
// BottomFlagB 0x4000) or reaching its top (TopFlag 0x800).
void WallFramingStep(BuildingModel& Building, Byte Kind, Integer WallIndex, bool GridStart, const TPoint2D& AxisStart,
                     const TPoint2D& AxisEnd, Byte SpacingMode, Integer Material, Integer WidthCode, Integer DepthCode,
                     Double Pitch, Integer Count, Byte TopFlag, Byte BottomFlagA, Byte BottomFlagB, bool StudAtStart,
                     bool StudAtEnd);

// Adds studs of one kind from From towards To at the pitch, leaving the
// wall's other studs; a position already holding such a stud is skipped. A
// pitch of 0 or below places the first stud only.
void PlaceStudRun(BuildingModel& Building, Integer WallIndex, Byte Kind, const TPoint2D& From, const TPoint2D& To,
                  Double Pitch, Integer Material, Integer WidthCode, Integer DepthCode, Double Width, Double Depth,
                  Byte TopFlag, Byte BottomFlagA, Byte Flag2000, Byte BottomFlagB, bool IncludeEnds);

// Replaces the lintel (kind 1) or window sill (2) of an opening (Owner its
// identifier, -1 the wall as a whole), or adds a mullion (3). Lintel:
// bottom Height; sill: top Height; mullion: top Height, bottom Height2.
// 255 when a member was added, 0 when an equal one already stands there.
Byte PlaceOpeningMember(BuildingModel& Building, Byte Kind, Byte SubKind, Integer WallIndex, Integer Owner,
                        const TPoint2D& P1, const TPoint2D& P2, Byte LowLevel, Byte UpLevel, Double Height,
                        Double Height2, Integer Spare, Integer Material, Integer WidthCode, Integer DepthCode,
                        Byte NotchFlag, Byte FlagB, Byte FlagC);

// Replaces the braces (kind 7) of a wall by the pattern bits 0x800, 0x1000
// (right face), 0x2000, 0x4000 (left face).
void RegenerateWallFramingKind7(BuildingModel& Building, Integer WallIndex, Cardinal Patterns, Integer Material,
                                Integer WidthCode, Integer DepthCode);

// The member along a wall's top, from the code the wall-height finder gave
// its line: a gable wall that the roof caps takes a head tie (6), one under
// a sloped beam a top line without section (255), as every other wall with
// a top found; 0 none. Alternate: it runs between the finder's first pair
// of heights (the faces') instead of its second (the roof's).
struct TWallHeadMember {
    Byte Mode = 0;
    bool Alternate = false;
};
TWallHeadMember WallHeadMember(bool Gable, Byte Code);

// Replaces the member along the wall's top: a head tie (kind 6) or a
// member without section (255); heights above LevelHeight[Level].
void WallFramingHelper(BuildingModel& Building, Byte Kind, Integer WallIndex, const TPoint2D& P1, const TPoint2D& P2,
                       Byte Level, Double HeightAtP1, Double HeightAtP2, Integer Material, Integer WidthCode,
                       Integer DepthCode);

// Fits a wall-top member to the roof faces above it. The heights handed in
// come from the wall-height finder, which has already followed the faces,
// so ends and heights stay as they are.
void PanelFaceJoin(TPoint2D& P1, TPoint2D& P2, Double& Height1, Double& Height2, Double Depth, Double Width);

// Adds a coping rail (kind 19) along P1-P2 at Height above LevelHeight[Level]
// and joins it to the rails it meets at a shared corner. Always True.
bool PlaceCopingRail(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Integer Material,
                     Integer WidthCode, Integer DepthCode, Double Width, Double Depth, Double Height);

// Moves the first or second end of a segment along it: a first end
// backwards, a second end forwards.
void ExtendSegmentEnd(TPoint2D& P1, TPoint2D& P2, bool SecondEnd, Double Amount);
