#pragma once

// A seam for tests only (nuperaku_platform_testing, which the program does
// not link).

// Called at each step of ReplaceTreeByVerifiedCopy once its copy is whole:
// 1 before anything is renamed, 2 after the copy is swapped in, 3 after the
// old tree is put in its holder for the trash. A test stops the replacement
// there as a kill would. nullptr: none.
void SetTreeSwapStepHookForTest(void (*Hook)(int Step));
