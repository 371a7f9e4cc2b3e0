#pragma once

#include <cstdint>
#include <functional>

// The bookkeeping of an undo and redo history kept as numbered snapshots
// in a ring of Count + 1 slots. It holds no snapshot itself: the owner
// stores the model into slot i on OnSave and restores slot i on OnLoad.
class TQUndo {
public:
    using TNotifyEvent = std::function<void(TQUndo* Sender)>;
    using TQUndoEvent = std::function<void(TQUndo* Sender, int32_t Index)>;

    TQUndo();
    virtual ~TQUndo();
    TQUndo(const TQUndo&) = delete;
    TQUndo& operator=(const TQUndo&) = delete;

    // The owner has finished setting the component up (fires OnInitialize).
    void Loaded();

    void Push();
    void Undo();
    void Redo();
    void Reset();
    bool CanUndo() const { return UndoCount > 0; }
    bool CanRedo() const { return RedoCount > 0; }

    int32_t Count() const { return fCount; }
    // A different value empties the history; values below 0 count as 0.
    virtual void SetCount(int32_t Value);
    int32_t Position() const { return fPosition; }

    TNotifyEvent OnInitialize;
    TNotifyEvent OnFinalize;
    TNotifyEvent OnChange;
    TQUndoEvent OnLoad;
    TQUndoEvent OnSave;

    int32_t UndoCount = -1;
    int32_t RedoCount = -1;

protected:
    virtual void DoChange();
    virtual void DoLoad();
    virtual void DoSave();

private:
    int32_t Next(int32_t P) const { return P < fCount ? P + 1 : 0; }
    int32_t Prev(int32_t P) const { return P <= 0 ? fCount : P - 1; }

    int32_t fCount = 5;
    int32_t fPosition = -1;
};
