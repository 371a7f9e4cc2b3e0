/*
 * Moves a position around a ring of snapshot slots and counts the steps available in each
 * direction, while callbacks do the saving and loading.
 */
#include "geometry/undo_ring.h"

TQUndo::TQUndo() { Reset(); }

TQUndo::~TQUndo() {
    if (OnFinalize) OnFinalize(this);
}

void TQUndo::Loaded() {
    if (OnInitialize) OnInitialize(this);
}

void TQUndo::SetCount(int32_t Value) {
    if (Value < 0) Value = 0;
    if (Value == fCount) return;
    fCount = Value;
    Reset();
}

// The first Push only stores the starting state: it fills slot 0 and raises UndoCount from -1 to
// 0. With Count 2 the next two fill slots 1 and 2, and the fourth wraps to slot 0 with UndoCount
// still 2.
void TQUndo::Push() {
    fPosition = Next(fPosition);
    DoSave();
    // A full ring overwrites its oldest slot; an empty one starts at 0 steps.
    if (UndoCount < fCount) ++UndoCount;
    RedoCount = 0;
    DoChange();
}

void TQUndo::Undo() {
    if (UndoCount <= 0) return;
    fPosition = Prev(fPosition);
    DoLoad();
    --UndoCount;
    ++RedoCount;
    DoChange();
}

void TQUndo::Redo() {
    if (RedoCount <= 0) return;
    fPosition = Next(fPosition);
    DoLoad();
    ++UndoCount;
    --RedoCount;
    DoChange();
}

void TQUndo::Reset() {
    fPosition = -1;
    UndoCount = -1;
    RedoCount = -1;
}

void TQUndo::DoChange() {
    if (OnChange) OnChange(this);
}

void TQUndo::DoLoad() {
    if (OnLoad) OnLoad(this, fPosition);
}

void TQUndo::DoSave() {
    if (OnSave) OnSave(this, fPosition);
}
