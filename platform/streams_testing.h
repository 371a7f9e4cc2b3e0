#pragma once

// A seam for tests only (nuperaku_platform_testing, which the program does
// not link).

#include <cstddef>

// Called after each rename of a write set's commit with the count renamed
// so far: a test stops a save there as a kill would. nullptr: none.
void SetWriteSetRenameHookForTest(void (*Hook)(size_t Renamed));
