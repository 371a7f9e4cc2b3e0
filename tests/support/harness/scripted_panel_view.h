#pragma once

// The real parameter panel behind the command harness, its window a script.

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "editor/panel/parameter_panel.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scripted_panel_view.h"

using TScriptView = TScriptedPanelView<TPF301>;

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
    // others continuous. Before sets other values of the page first.
    void Columns(const std::string& Size, std::initializer_list<TPoint2D> Points,
                 std::function<void(TPF301&)> Before = {}) {
        Begin(cOpColm_Inp, 1);
        View.Then([Size, Before](TPF301& P) {
            if (Before) Before(P);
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
