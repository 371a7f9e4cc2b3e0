/*
 * Forwards the per-font text store's current peak and its limit to tests.
 */
#include "platform/canvas_testing.h"

#include "platform/canvas_text_store_test_slot.h"

size_t TextBytesOfTheFullestFontForTest() { return canvas_text_store::MostHeldByAFont(); }
size_t MostTextBytesOfAFontForTest() { return canvas_text_store::cMostFontBytes; }
