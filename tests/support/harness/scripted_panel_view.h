#pragma once

// The real parameter panel's window as a script: each modal showing runs
// the next step of the script on the panel and presses 確定.

#include <deque>
#include <functional>
#include <string>

#include "editor/parameter_panel.h"

class TScriptView : public TPF301View {
public:
    explicit TScriptView(TPF301& Panel) : fPanel(Panel) {}
    std::deque<std::function<void(TPF301&)>> Script;
    int Modals = 0;
    bool Shown = false;

    void PageChanged() override {}
    void SetCaption(const std::string&) override {}
    void SetClientSize(int32_t, int32_t) override {}
    void MoveTo(int32_t, int32_t) override {}
    int32_t WindowWidth() const override { return 400; }
    int32_t WindowHeight() const override { return 300; }
    TPanelRect WorkArea() const override { return {0, 0, 1920, 1040}; }
    bool ShowModal() override {
        ++Modals;
        if (Script.empty()) return false;
        auto step = std::move(Script.front());
        Script.pop_front();
        if (step) step(fPanel);
        return fPanel.btnOkClick();
    }
    void ShowNonModal() override { Shown = true; }
    bool OnScreen() const override { return Shown; }
    void Hide() override { Shown = false; }
    void CommitEdits() override {}

private:
    TPF301& fPanel;
};
