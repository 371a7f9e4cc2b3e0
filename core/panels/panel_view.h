#pragma once

// The two sides of a parameter panel (the plan panel and the roof panel):
// what a panel asks of its window, and what the one panel window asks of a
// panel. A panel is a set of pages of plain control models with handlers;
// the window only shows the current page and reports each edit, so the
// handlers run the same under a test script as behind the Qt window.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics.h"

class TPanelPage;

// What a panel asks of its window.
class TPanelView {
public:
    virtual ~TPanelView() = default;
    // The current page changed or its controls did: rebuild or refresh.
    virtual void PageChanged() = 0;
    virtual void SetCaption(const std::string& Caption) = 0;
    virtual void SetClientSize(int32_t Width, int32_t Height) = 0;
    virtual void MoveTo(int32_t Left, int32_t Top) = 0;
    // The window's outer size.
    virtual int32_t WindowWidth() const = 0;
    virtual int32_t WindowHeight() const = 0;
    // Screen rectangle (left, top, right, bottom) the window may use.
    virtual TRect WorkArea() const = 0;
    // Runs the modal loop; true when it closed with 確定.
    virtual bool ShowModal() = 0;
    virtual void ShowNonModal() = 0;
    virtual bool OnScreen() const = 0;
    virtual void Hide() = 0;
    // The window's values into the model before a read.
    virtual void CommitEdits() {}
};

// How one panel's window looks; the rest of the window is common.
struct TPanelWindowStyle {
    const char* ObjectName = "";
    const char* Caption = "";
    const char* FontFamily = "";
    int BarHeight = 41;
    // Height of a row of the property grid; 0 leaves the grid's own.
    int PropertyRowHeight = 0;
    // The property rows above the page (else between page and buttons).
    bool PropertiesAbovePage = true;
    // The hidden memo row under the page.
    bool MemoRow = false;
    // A page's widgets made anew at each showing of it, else kept.
    bool RebuildsPages = true;
    // On showing, focus goes to the first input of the page (the last with
    // Shift held); else to the input after 中止 when the buttons are shown.
    bool FocusFirstInput = true;
};

// What the panel window asks of its panel: the pages, and one handler per
// kind of edit, each called after the edit is in the control model.
class TPanelPageSet {
public:
    virtual ~TPanelPageSet() = default;

    virtual TPanelWindowStyle WindowStyle() const = 0;
    virtual void SetView(TPanelView* View) = 0;
    virtual int PageCount() const = 0;
    virtual int CurrentPage() const = 0;
    virtual TPanelPage& Page(int Index) = 0;
    // The page's controls; nullptr for a page without any.
    virtual TPanelPage* ControlsOfPage(int Index) = 0;
    virtual bool BarShown() const = 0;
    virtual const std::vector<std::string>& PropertyRows() const = 0;
    // The name and value cells of a property row.
    virtual std::pair<std::string, std::string> PropertyCells(const std::string& Row) const {
        const size_t comma = Row.find(',');
        if (comma == std::string::npos) return {Row, {}};
        return {Row.substr(0, comma), Row.substr(comma + 1)};
    }
    // 確定: false keeps the panel open.
    virtual bool btnOkClick() = 0;
    // The control a refused 確定 puts the focus in (empty: none).
    virtual std::string FocusRequest() const { return {}; }
    // The window moved (its outer left, top and width).
    virtual void PanelMoved(int32_t Left, int32_t Top, int32_t Width) = 0;
    // Every showing.
    virtual void FormShow() {}

    // A typed key in an edit (Return comes as '\r'): true when it is taken.
    virtual bool EditTakesKey(uint8_t Page, std::string_view Name, char Key, bool CtrlOrAlt) = 0;
    virtual void EditExited(uint8_t Page, std::string_view Name) = 0;
    virtual void ComboChanged(uint8_t Page, std::string_view Name) = 0;
    // The Delete key on a calculation combo.
    virtual void ComboDeleteKey(uint8_t Page, std::string_view Name) = 0;
    // A check box, toggle, radio or list change (Shift held on a radio).
    virtual void ControlChanged(uint8_t Page, std::string_view Name, bool ShiftHeld) = 0;
    // The mouse went down on a radio button, before its click.
    virtual void RadioPressed(uint8_t /*Page*/, std::string_view /*Name*/) {}
    // A radio button was clicked; it is checked in the model already.
    virtual void RadioClicked(uint8_t Page, std::string_view Name, bool ShiftHeld) {
        ControlChanged(Page, Name, ShiftHeld);
    }
    virtual void SpeedButtonClicked(uint8_t Page, std::string_view Name, bool Down) = 0;
    // The codes a code column of a page grid offers, and the text a code
    // cell shows, by the column's tag.
    virtual std::vector<std::string> GridEditorCodes(int /*Page*/, int /*Column*/, int /*Row*/) const { return {}; }
    virtual std::string GridCodeText(int /*Tag*/, std::string_view Code) const { return std::string(Code); }
};
