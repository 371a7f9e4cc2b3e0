#pragma once

// The command parameter panel as a script, for command and panel tests: one
// queued answer per reader call (a page of values, an edit of the values the
// reader was given, or a cancel). A reader called silently (the continuous
// box ticked) answers the values last confirmed on that page without taking
// an answer. Every call is recorded.

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/panel_readers.h"
#include "platform/graphics.h"

class TScriptedPanel : public TPF301Reader {
public:
    struct TCall {
        std::string Reader;
        TPanelCall Call;
    };

    // The next reader confirms with these values.
    template <class T>
    void Queue(const T& Page) {
        fAnswers.emplace_back(Page);
    }
    // The next reader confirms after Edit changed the values it was given.
    template <class T>
    void QueueEdit(std::function<void(T&)> Edit) {
        fAnswers.emplace_back(std::move(Edit));
    }
    // The next reader call is cancelled by the user.
    void QueueCancel() { fAnswers.emplace_back(); }

    // What a page reader does: false when cancelled or nothing is queued,
    // and then the values stay as passed.
    template <class T>
    bool Read(bool Continuous, const std::string& Title, const TPoint& At, T& Values) {
        TPanelCall c;
        c.Silent = Continuous;
        c.Caption = Title;
        c.X = At.X;
        c.Y = At.Y;
        return Answer("Read", c, Values);
    }
    int Pending() const { return static_cast<int>(fAnswers.size()); }

    bool ReadBeamInput(const TPanelCall& Call, TBeamInputValues& Values) override {
        return Answer("ReadBeamInput", Call, Values);
    }
    bool ReadWallInp(const TPanelCall& Call, TWallInputValues& Values) override {
        return Answer("ReadWallInp", Call, Values);
    }
    void HidePanel() override { ++Hides; }
    void SetPinned(bool On) override { Pinned = On; }

    std::vector<TCall> Calls;
    std::vector<std::string> Titles;
    std::vector<TPoint> Places;
    bool Pinned = false;
    int Hides = 0;

private:
    template <class T>
    bool Answer(const char* Reader, const TPanelCall& Call, T& Values) {
        Calls.push_back({Reader, Call});
        Titles.push_back(Call.Caption);
        Places.push_back(TPoint{Call.X, Call.Y});
        if (Call.Silent && fLast.has_value()) {
            if (const T* last = std::any_cast<T>(&fLast)) {
                Values = *last;
                return true;
            }
        }
        if (fAnswers.empty()) return false;
        std::any answer = std::move(fAnswers.front());
        fAnswers.pop_front();
        T v = Values;
        if (const T* page = std::any_cast<T>(&answer)) {
            v = *page;
        } else if (auto* edit = std::any_cast<std::function<void(T&)>>(&answer); edit && *edit) {
            (*edit)(v);
        } else {
            return false;
        }
        Values = v;
        fLast = v;
        return true;
    }

    std::deque<std::any> fAnswers;
    std::any fLast;
};
