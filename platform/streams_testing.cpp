/*
 * Hands a test's callback to the write set's global rename hook.
 */
#include "platform/streams_testing.h"

extern void (*gWriteSetRenameHook)(size_t Renamed);

void SetWriteSetRenameHookForTest(void (*Hook)(size_t Renamed)) { gWriteSetRenameHook = Hook; }
