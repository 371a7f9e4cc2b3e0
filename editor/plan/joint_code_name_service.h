#pragma once

// The project's joint code names as the model's label service.

// Reads the names from the joint settings file (gIniSFile) and installs
// them as Model().JointNames. Called after a project is loaded, after the
// joint settings dialog and after an import of masters and settings.
void ReloadJointCodeNames();
