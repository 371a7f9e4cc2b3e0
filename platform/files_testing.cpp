/*
 * Stores the hook in the global gTreeSwapStepHook; the last one set wins.
 */
#include "platform/files_testing.h"

extern void (*gTreeSwapStepHook)(int Step);

void SetTreeSwapStepHookForTest(void (*Hook)(int Step)) { gTreeSwapStepHook = Hook; }
