#pragma once

#include "geometry/vector_math.h"
#include "joints/settings/metal_place_settings.h"
#include "model/services/shiku_work_record.h"
#include "platform/types.h"

class BuildingModel;

// The joint at the foot (End 0) or head (End 1) of a column or roof strut:
// the sill, sleeper, beam, ridge or purlin it meets, else a hip or valley
// over a head, else a column or strut in line (a splice). Height is the
// end's height above its level. With PartnerOnly only Work.MemberID is set.
void DecideColumnTenons(const BuildingModel& building, Integer MemberId, Byte End, Byte Level, double Height,
                        const TPoint2D& Centre, const TMetalPlaceSettings& Settings, TShikuWorkRec& Work,
                        bool PartnerOnly);

// Whether the foot (End 0) or head (End 1) of a column or strut meets a
// member its joint can fasten to, as the decision above finds it.
bool ColumnEndMeetsMember(const BuildingModel& building, Integer MemberId, Byte End);
// Whether the foot of a column stands on a horizontal member: its centre
// inside or on the member's outline at the member's top. A post where a
// single sill ends stands half on it, though its centre on the sill's end
// edge gives its joint no host.
bool ColumnFootOnHorizontal(const BuildingModel& building, Integer MemberId);

// The flat tenon (平ホゾ) of an end that meets Host although its rules give
// it no joint: an end no force pulls asks for a short tenon, never none.
// Into a horizontal member it takes the code of the member's direction,
// shifted towards the member's end it stands near as the rules' flat
// tenons are when the maker cuts the shifted ones; 20 into anything else.
Byte FlatTenonInto(const BuildingModel& building, Integer MemberId, Byte End, const TPoint2D& Centre, Integer Host);

// The tenon length of the member's kind at that end and the distance from a
// receiving member's end within which a flat tenon is shifted.
void ReadTenonSettings(const BuildingModel& building, Integer MemberId, Byte End, double& TenonLength,
                       double& ShiftDistance);
// A column (Kind 0) or else a strut (Kind 7) whose top (Mode 0) or bottom
// (Mode 1) is at the height at Point, or that runs past it; Kind -1 for none.
bool FindColumnOrStrutAt(const BuildingModel& building, const TPoint2D& Point, Byte Mode, Byte Level, double Height,
                         Integer& MemberId, TPoint2D& Centre, int& Kind);
// Where a splice tenon sits on the beams that end on the lower column's
// faces at its top: their crossing, or the foot of RefPoint on the one beam.
// Two parallel beams have no crossing: not found.
bool FindSplicePoint(const BuildingModel& building, Integer LowerColumnId, const TPoint2D& RefPoint, TPoint2D& Point);
