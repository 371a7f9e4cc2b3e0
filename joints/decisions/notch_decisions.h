#pragma once

#include "core/paths/owner_info.h"
#include "geometry/vector_math.h"
#include "model/services/shiku_work_record.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// The notch or housing that receives one end of a joist or a horizontal
// brace, and the half-lap splice of two hip or valley pieces. The caller
// clears the work record first; the last receiving member in table order
// decides, every receiving member adds a candidate code.

// Angle in whole tenths of a degree; Top is the joist's top above the level
// height of Level. Width is not used.
void DecideJoistNotches(BuildingModel& Building, Integer JoistId, Byte Level, const TPoint2D& EndPoint, double Angle,
                        double Width,
                        double Depth, double Top, const TMetalMaker& Maker, TShikuWorkRec& Work);
// Drop: the brace's centre below the level height of Level.
void DecideHiuchiNotches(BuildingModel& Building, Integer BraceId, Byte Level, const TPoint2D& EndPoint, double Drop,
                         const TMetalMaker& Maker,
                         TShikuWorkRec& Work);
// Index is the member's 1-based position in the roof-framing table, Angle
// its rising direction in whole tenths. Width and Members are not used.
void DecideHipValleySplice(BuildingModel& Building, Byte Kind, Integer Index, Byte Level, double Angle, double Width,
                           double Depth,
                           double EndHeight, const TPoint2D& EndPoint, TShikuWorkRec& Work, const TStringList* Members);
