#pragma once

// The real parameter panel's window as a script: each modal showing runs
// the next step of the script on the panel and presses 確定.

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "editor/parameter_panel.h"
#include "tests/support/harness/command_harness.h"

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

// The real parameter panel behind a harness's editor, shown through a
// script view; the harness gets its scripted panel back at the end.
class TRealPanel {
public:
    TRealPanel(TCommandHarness& H, int Storeys) : fH(H) {
        Panel->SetView(&View);
        Panel->SetStoreyCount(Storeys);
        H.Core.SetPanel(Panel.get());
        H.Core.PlanRepainted();
    }
    ~TRealPanel() { fH.Core.SetPanel(&fH.Panel); }

    // The command started as the menu does, the 連続 box unticked.
    void Begin(TOpeType Op, uint8_t Kind = 0) {
        fH.Start(Op, Kind);
        fH.SetContinuous(false);
    }
    static void Pick(TComboState& Combo, const std::string& Text) { Combo.Select(Combo.Items.IndexOf(Text)); }
    // Columns of one size: the first click through the column page, the
    // others continuous.
    void Columns(const std::string& Size, std::initializer_list<TPoint2D> Points) {
        Begin(cOpColm_Inp, 1);
        View.Script.push_back([Size](TPF301& P) {
            TPanelPage& p = P.Page(5);
            Pick(p["cmbClmInpW"].Combo, Size);
            Pick(p["cmbClmInpH"].Combo, Size);
        });
        bool first = true;
        for (const TPoint2D& q : Points) {
            fH.Click(q);
            if (first) fH.SetContinuous(true);
            first = false;
        }
    }

    std::unique_ptr<TPF301> Panel = std::make_unique<TPF301>();
    TScriptView View{*Panel};

private:
    TCommandHarness& fH;
};
