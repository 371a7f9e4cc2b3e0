#pragma once

#include <QtGlobal>

// The benchmarks' windows need a platform: without a display they draw offscreen.
inline void DrawOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
