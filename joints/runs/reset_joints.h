#pragma once

#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;

// The user's automatic joint re-set: every joint that is not locked
// (KeepExisting false), only ends without a joint (KeepExisting true), or
// after a calculation only the column hardware (ColumnsOnly). Asks when
// joints would be replaced or an option applies, clears what is placed
// again, runs the placement and its checks, gives temporarily kept ends
// back their state and has the joint results recomputed when there are
// results, with their warnings. Floor 0: all floors. ErrorLines may be
// null. False when the user cancelled. The bolt marks and end codes still
// go through the model's open-document helpers, so Building is the open
// document for now.
bool ResetJointsCommand(BuildingModel& Building, bool KeepExisting, Byte Floor, const TPoint2D& DialogPos,
                        bool ColumnsOnly, TStringList* ErrorLines, TKeisanMain& Results,
                        TList_KeisanWarning& Warnings);

// An end with a joint that the user did not lock, locked for this run only:
// "<end><keep-record bit>" with the member's OfsID as object.
void KeepEndForRun(BuildingModel& Building, Integer Member, Byte End, Integer JointNo, TStringList& Kept,
                   Cardinal Flags);
void RestoreKeptEnds(BuildingModel& Building, const TStringList& Kept);
