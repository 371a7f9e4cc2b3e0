#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Puts one column into the column table: refuses an overlap with a column or
// roof strut, snaps foot and head to the members that carry it and cuts the
// sills, sleepers, beams, ridge beams, purlins and walls it passes through.
// TestCount is the number of columns (from the first) tested for overlap;
// -1 tests none and only cuts. Returns the new column's 1-based index, 0
// when none was appended.
Integer PlaceColumnOrStrut(BuildingModel& Building, Integer TestCount, const TPoint2D& Centre, const TPoint2D& RefPoint,
                           Integer MatCode1, Integer MatCode2, Integer MatCode3, Double Width, Double Depth,
                           Double Angle, Byte ColmKind, Byte LowerLevel, Byte UpperLevel, Byte FootFixed,
                           Byte HeadFixed, Double FootHeight, Double HeadHeight, Byte Attr1, Byte Attr2, Byte Attr3,
                           Integer Attr4, Byte Attr5, Byte Attr6, bool ExtraFlag);

struct TColmRec;
// The same with every attribute taken from a column record, at Centre (a
// column placed again after a move or a change).
Integer PlaceColumnLike(BuildingModel& Building, const TColmRec& C, const TPoint2D& Centre, bool ExtraFlag);

// The column range [Foot, Head] extended through the horizontal members
// stacked directly under its foot and over its head.
void PlaceStudByHeights(const BuildingModel& Building, const TPoint2D& Centre, Double ColumnWidth, Double Foot,
                        Double Head, Double& Lo, Double& Hi);
