#pragma once

#include "platform/types.h"

class BuildingModel;

// Deleting structural members together with what refers to them. The
// single-record deletions take the caller's kept count and a 1-based index;
// with Shrink the table is resized at once. The mark-driven ones walk from
// the end and resize once.

// Sill: hold-downs hosted by it, joints, joint ends, anchor bolts, list refs.
void DeleteSillAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink);
// Sleeper: joints, joint ends and list refs; no hold-downs, no anchor bolts.
void DeleteSleeperAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink);
// Beam: hosted hold-downs and bolts, joints, joint ends, list refs.
void DeleteBeamAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink);

// Column. The floor panels it cuts are always marked for regeneration; with
// FloorFlag they are regenerated at once (their other marks cleared first).
// With References: its hold-downs are marked (not deleted; the caller runs
// DeleteMarked_HoldDowns), its joints, load flows, point load adjustments
// and hosted bolts go. Its memo always goes.
void DeleteColumnWithRefs(BuildingModel& Building, Integer Count, Integer Index, bool Shrink, bool FloorFlag,
                          bool References);
// The marked columns, then one regeneration of the panels they cut.
bool DeleteMarked_Columns(BuildingModel& Building, bool References);

// DeleteMarked_Sills, DeleteMarked_Sleepers and DeleteMarked_Beams
// (marked_deletes.h) remove each marked record with the references above.

// Joists lose their joints and joint ends, ledgers their joints.
bool DeleteMarked_Joists(BuildingModel& Building);
bool DeleteMarked_JoistLedgers(BuildingModel& Building);

// Opening frames with the sills, beams and columns listed in their member
// groups (columns with references).
bool DeleteMarked_OpeningFrames(BuildingModel& Building);
