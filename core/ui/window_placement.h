#pragma once

#include "platform/graphics.h"

class QWidget;

// The desktop work area (the screen without task bars); the whole screen
// when the system cannot tell.
TRect GetWorkArea();
// Gives the form the work area shrunk by 10 pixels on every side.
void FitFormToWorkArea(QWidget* Form);
