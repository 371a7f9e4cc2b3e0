#pragma once

#include <string>

class QWidget;

// Window helpers of the general routine unit.

// Moves the focus to the next control (the previous one while Shift is
// held), queued like the posted dialog message it stands for.
void FocusNextControl(QWidget* Form);
// Releases the checkable tool buttons of Container (panels searched too)
// whose "Tag" property is below 100000 and that have a click handler.
void ReleaseSpeedButtons(QWidget* Container);
void ReleasePanelSpeedButtons(QWidget* Container);
void ReleaseNotebookSpeedButtons(QWidget* Notebook);
// Keeps a window inside the desktop work area.
void KeepFormInWorkArea(QWidget* Form);
// Turns "断面" into "立面" in the captions and hints of Control and its children.
void ApplyElevationWording(QWidget* Control);
// The folder selection dialog preset to Folder; the current folder is kept.
bool SelectFolder(std::string& Folder);
