/*
 * Counts nested scopes in gDepth, so the hook is called only when the count leaves 0 or returns to
 * it.
 */
#include "platform/busy_cursor.h"
#include "platform/service_seams.h"

namespace {

TBusyCursorHook gHook = nullptr;
int gDepth = 0;

}  // namespace

void SetBusyCursorHook(TBusyCursorHook Hook) { NoteSeam("BusyCursorHook", Hook != nullptr); gHook = Hook; }

TBusyCursor::TBusyCursor() {
    if (gDepth++ == 0 && gHook) gHook(true);
}

TBusyCursor::~TBusyCursor() {
    if (--gDepth == 0 && gHook) gHook(false);
}
