#pragma once

#include <cstdint>

// A window's position and size, as the settings and placement helpers see it
// without a widget.
struct TFormBounds {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
