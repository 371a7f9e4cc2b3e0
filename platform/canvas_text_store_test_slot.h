#pragma once

// What a font's written texts may hold, and what the thread's fonts hold,
// read only by canvas.cpp and the tests' door (canvas_testing.cpp); the
// layer check refuses this header outside its folder and the *_testing
// files.

#include <cstddef>

namespace canvas_text_store {
// A font's texts start over past this many bytes (or 32,768 texts).
inline constexpr size_t cMostFontBytes = size_t(16) << 20;
// The most bytes any one font of this thread's canvases holds now.
size_t MostHeldByAFont();
}  // namespace canvas_text_store
