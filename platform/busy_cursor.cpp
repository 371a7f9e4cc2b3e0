#include "platform/busy_cursor.h"

namespace {

TBusyCursorHook gHook = nullptr;
int gDepth = 0;

}  // namespace

void SetBusyCursorHook(TBusyCursorHook Hook) { gHook = Hook; }

TBusyCursor::TBusyCursor() {
    if (gDepth++ == 0 && gHook) gHook(true);
}

TBusyCursor::~TBusyCursor() {
    if (--gDepth == 0 && gHook) gHook(false);
}
