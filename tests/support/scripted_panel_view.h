#pragma once

// A panel's window as a script, for the plan and roof panel tests: each
// modal showing runs the next steps on the panel, each an edit of the page
// and then 確定 or 中止. A refused 確定 keeps a real window open; here the
// showing ends as cancelled unless RetryRefused lets the next step edit
// the page again, as a user correcting the value would.

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "core/panels/panel_view.h"

template <class P>
class TScriptedPanelView : public TPanelView {
public:
    struct TStep {
        std::function<void(P&)> Edit;
        bool Confirm = true;
    };

    explicit TScriptedPanelView(P& Panel) : fPanel(Panel) {}

    std::deque<TStep> Script;
    bool RetryRefused = false;
    // The outer size the window answers.
    int32_t Width = 400, Height = 300;

    int Modals = 0, NonModals = 0, Hides = 0, Refused = 0;
    bool Shown = false;
    std::string LastCaption;
    int32_t Left = -1, Top = -1, ClientW = 0, ClientH = 0;

    // An edit, then 確定 (Confirm) or 中止.
    void Then(std::function<void(P&)> Edit, bool Confirm = true) { Script.push_back({std::move(Edit), Confirm}); }

    void PageChanged() override {}
    void SetCaption(const std::string& Caption) override { LastCaption = Caption; }
    void SetClientSize(int32_t W, int32_t H) override { ClientW = W, ClientH = H; }
    void MoveTo(int32_t L, int32_t T) override { Left = L, Top = T; }
    int32_t WindowWidth() const override { return Width; }
    int32_t WindowHeight() const override { return Height; }
    TRect WorkArea() const override { return {0, 0, 1920, 1040}; }
    bool ShowModal() override {
        ++Modals;
        // On screen while its steps run, as a modal window is.
        const bool wasShown = Shown;
        Shown = true;
        bool confirmed = false;
        while (!Script.empty()) {
            TStep step = std::move(Script.front());
            Script.pop_front();
            if (step.Edit) step.Edit(fPanel);
            if (!step.Confirm) break;
            if (fPanel.btnOkClick()) {
                confirmed = true;
                break;
            }
            ++Refused;
            if (!RetryRefused) break;
        }
        Shown = wasShown;
        return confirmed;
    }
    void ShowNonModal() override { ++NonModals, Shown = true; }
    bool OnScreen() const override { return Shown; }
    void Hide() override { ++Hides, Shown = false; }

private:
    P& fPanel;
};
