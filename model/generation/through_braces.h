#pragma once

#include <string>

#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Through-brace lines (貫情報) with their members: through-braces, board
// receivers or furring strips at listed heights.

// Members: one list line each, "step mm,material,width code,depth code",
// top row first; every member stands its own step above the one below it,
// the lowest its step above the base height. The caller's list is read,
// never changed.
void PlaceNukiInfo(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Byte Kind,
                   Double BaseHeight, Double StartExt, Double EndExt, const std::string& Name, const TStringList& List);

// One line per gap of at least 10 mm between the columns standing square
// across the band of the line Start-End (the whole line without columns).
void GenerateNuki(BuildingModel& Building, bool UseColumns, const TPoint2D& Start, const TPoint2D& End, Byte Level,
                  Byte Kind, Double BaseHeight, Double StartExt, Double EndExt, const std::string& Name,
                  const TStringList& List, Double BandWidth);

// The refusal of the first of Rows (as PlaceNukiInfo takes them) whose width
// or depth row is no size in millimetres, the member named Whose; "" when none.
std::string NukiRowsSizeProblem(const TStringList& Rows, const std::string& Whose, const std::string& Cannot);
