#pragma once

// A stand-in for the plan's parameter panel in command tests: every reader
// call is recorded, and each answer comes from a queue (confirm with given
// values, or cancel). With the queue empty a reader cancels.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/panel_readers.h"

class TScriptedPanelReader : public TPF301Reader {
public:
    struct TCall {
        std::string Reader;
        TPanelCall Call;
    };

    // The next reader confirms after Edit changed the values it was given.
    void QueueBeamInput(std::function<void(TBeamInputValues&)> Edit) { fBeam.push_back(std::move(Edit)); }
    void QueueWallInp(std::function<void(TWallInputValues&)> Edit) { fWall.push_back(std::move(Edit)); }
    // A null edit: the reader cancels and leaves the values as passed.
    void QueueCancelBeam() { fBeam.push_back(nullptr); }
    void QueueCancelWall() { fWall.push_back(nullptr); }

    const std::vector<TCall>& Calls() const { return fCalls; }
    bool Pinned() const { return fPinned; }
    int HideCount() const { return fHides; }

    bool ReadBeamInput(const TPanelCall& Call, TBeamInputValues& Values) override {
        return Answer("ReadBeamInput", Call, fBeam, Values);
    }
    bool ReadWallInp(const TPanelCall& Call, TWallInputValues& Values) override {
        return Answer("ReadWallInp", Call, fWall, Values);
    }
    void HidePanel() override { ++fHides; }
    void SetPinned(bool Pinned) override { fPinned = Pinned; }

private:
    template <class V>
    bool Answer(const char* Name, const TPanelCall& Call, std::deque<std::function<void(V&)>>& Queue, V& Values) {
        fCalls.push_back({Name, Call});
        if (Queue.empty()) return false;
        auto edit = std::move(Queue.front());
        Queue.pop_front();
        if (!edit) return false;
        V copy = Values;
        edit(copy);
        Values = copy;
        return true;
    }

    std::vector<TCall> fCalls;
    std::deque<std::function<void(TBeamInputValues&)>> fBeam;
    std::deque<std::function<void(TWallInputValues&)>> fWall;
    bool fPinned = false;
    int fHides = 0;
};
