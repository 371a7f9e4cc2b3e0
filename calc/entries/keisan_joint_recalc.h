#pragma once

// The joint results recomputed on top of the last calculation after the
// automatic hardware placement, without a full run or a progress window.
// Both leave every other result as it was and clear the report-current
// flag; without valid results they change nothing. Without a warning list
// the old warnings are not removed. Exceptions reach the caller. Regions
// missing from Building are derived and stored into it, as in a run. The
// open project's calculation settings are loaded first, as a run loads
// them; a project copy that cannot be read raises EServiceNotAvailable
// naming it, before anything changes.

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;

// The N values of the column heads and feet, warnings 243..246
// (calculation kinds 2 and 3).
void RecalcNValueJoints(BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning* Warnings);
// The column-head and -foot joints, the beam-end joints and the sills,
// warnings 131..133 and 142..194 (calculation kind 1), through the
// driver's phase table.
void RecalcColumnJoints(BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning* Warnings);
