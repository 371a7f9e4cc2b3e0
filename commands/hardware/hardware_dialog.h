#pragma once

// The hardware-processing dialog (TPF399, 金具処理) of the joint and hardware
// commands: ten pages held as plain control models, the page switch and
// layout, and the kept values of continuous input. A view (commands/ui/)
// shows the current page and reports the user's changes back by name; the
// request routines fill a page, run the view and read the page back.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/form_bounds.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/globals_records.h"
#include "core/panels/panel_controls.h"

constexpr int cHardwarePageCount = 10;

class TPF399;

// What the form asks of its window.
class THardwareDialogView {
public:
    virtual ~THardwareDialogView() = default;
    // Runs the form modally; the view writes every widget's value into the
    // page and calls Form.Changed / Form.FieldLeft as the user works. True on 確定.
    virtual bool ShowModal(TPF399& Form) = 0;
    // The desktop work area (the screen when there is none).
    virtual TFormBounds WorkArea() const = 0;
};
using THardwareDialogViewFactory = std::function<std::unique_ptr<THardwareDialogView>()>;
// The window the request routines open (the Qt window in the program, a
// script in tests). Without one a request raises EServiceNotAvailable.
void SetHardwareDialogViewFactory(THardwareDialogViewFactory Factory);
std::unique_ptr<THardwareDialogView> NewHardwareDialogView();

class TPF399 {
public:
    TPF399();  // FormCreate

    std::string Caption = "金具処理";
    uint8_t CurrentPage = 0;
    int32_t PlacementKind = -1;
    // The calculation kind of the building the request is about: the
    // anchor page's calculation inputs follow it.
    uint8_t CalcKind = cCalcKindNone;
    TList_SokuWork SideWork;

    // The frame's layout after ShowPage.
    int ClientWidth = 0, ClientHeight = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;  // outer bounds
    bool PrpVisible = false;
    int PrpTop = 0, PrpHeight = 0;
    int OkBarLeft = 0, OkBarTop = 0;
    std::vector<std::pair<std::string, std::string>> PropItems;
    int PropRow = -1;
    static constexpr int cOkBarWidth = 180, cOkBarHeight = 41, cGridRowHeight = 18;

    // Page numbers 1..10; any other raises "PanelTypeが不正".
    TPanelPage& PagePanel(int Page);
    const TPanelPage& PagePanel(int Page) const;
    TPanelPage& Current() { return PagePanel(CurrentPage); }
    void ShowPage(uint8_t Page, const std::vector<std::string>* Lines);
    void FillPageMasters(int Page);
    void SetPropLines(const std::vector<std::string>* Lines);
    void PlaceNearPoint(int X, int Y, const TFormBounds& WorkArea);
    // FormShow.
    void Shown();

    // The user's actions, by control name: a combo's line or a box changed,
    // a field was left. The page's rules run and the page is refreshed.
    void Changed(std::string_view Name);
    void FieldLeft(std::string_view Name);
    // False while 確定 must not close the form (the view keeps it open).
    bool CanConfirm() const;
    std::string RefusalMessage() const;

    // Page 5 and page 3 state while open.
    struct TContext;
    std::shared_ptr<TContext> Ctx;

private:
    std::array<TPanelPage, cHardwarePageCount> fPages;
};

// Every control inside Container takes the state; panels and groups are
// descended into and keep their own.
void EnableChildControls(TPanelPage& Page, std::string_view Container, bool Enabled);

// Values kept for the run of the program.
struct TAnchorBoltStore {
    double Start = 0;
    int32_t Type = -1;
    double Washer = 4500;
    double Embed = 36000;
    bool Hook = true;
    double MoveAmount = 0;
};
TAnchorBoltStore& AnchorBoltStore();

// Dimension split of the エリワ and 短ホゾ joints: the fields D1..D7 (mm
// texts) of code from the total height in mm.
void SplitJointDimensions(uint8_t Code, double TotalHeight, std::array<std::string, 7>& Fields);
