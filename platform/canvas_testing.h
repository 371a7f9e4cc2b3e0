#pragma once

// The written texts a canvas keeps per font, for the tests: the bytes the
// fullest font of this thread holds now, and the most it may hold.

#include <cstddef>

size_t TextBytesOfTheFullestFontForTest();
size_t MostTextBytesOfAFontForTest();
