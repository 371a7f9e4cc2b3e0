#pragma once

// The error entries and the machining-combination search as the automatic
// joint placement reports into them; installed at start-up.
void InstallJointPlacementErrors();
void RemoveJointPlacementErrors();
