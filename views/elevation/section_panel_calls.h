#pragma once

// How the elevation's commands ask a page: the call placed at the cursor,
// and the read run with the window's modal depth raised.

#include "core/panels/panel_readers.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

// Silent asks to skip the page while the command runs continuously.
inline TPanelCall SectionPanelCall(const TSectionWindowModel& Form, const char* Caption, bool Silent) {
    TPanelCall call;
    call.Silent = Silent && Form.IsContinuous();
    call.Caption = Caption;
    if (const ISectionWindowHost* host = SectionWindowHost()) {
        const TPoint at = host->CursorScreenPoint();
        call.X = at.X;
        call.Y = at.Y;
    }
    return call;
}

// The depth is lowered again when Read throws.
template <class F>
bool RunModal(TSectionWindowModel& Form, F Read) {
    ++Form.ModalDepth;
    bool ok = false;
    try {
        ok = Read();
    } catch (...) {
        --Form.ModalDepth;
        throw;
    }
    --Form.ModalDepth;
    return ok;
}
