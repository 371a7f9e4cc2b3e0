/*
 * Replaces the process-wide drawer pointer that DrawCursorMark looks up at each draw.
 */
#include "core/operations/input_mark_drawer_testing.h"

#include "core/operations/input_mark_drawer_test_slot.h"

void SetInputMarkDrawer(TInputMarkDrawer Drawer) { input_mark_drawer::sDrawer = Drawer; }
