#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/menus.h"
#include "platform/string_list.h"

enum TQBtnOrientation : uint8_t { qoHorizontal, qoVertical };
enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TQBtnHandler : uint8_t { qhNone, qhOpenItem, qhClickItem, qhGoPrev };
enum TQBtnState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

// One speed button of the panel.
struct TQBtn {
    bool Updating = false;
    TColor SubColor = 0xFF8080;
    TMenuItem* MenuItem = nullptr;
    std::string Caption;
    std::string Hint;
    int32_t ImageIndex = -1;  // the glyph from the menu's images; -1 none
    TQBtnHandler Handler = qhNone;
    int32_t GroupIndex = 0;
    bool Down = false;
    bool Enabled = false;
    bool Visible = true;
    TRect Bounds;
    TColor FontColor = clWindowText;
    int32_t Margin = 8;
    TButtonLayout Layout = blGlyphLeft;
    // The sub-menu marker is shown: the item opens a level.
    bool HasSubMark() const { return MenuItem && MenuItem->Count() > 0; }
};

// A menu shown as a column (or row) of buttons, one level at a time: a
// button with sub-items opens that level, a leaf runs its item, and the
// first button of a sub-level goes back to the parent level. The window
// (geometry/ui/button_panel_widget.h) shows this state.
class TQBtnPanel {
public:
    using TNotifyEvent = std::function<void(TQBtnPanel* Sender)>;
    using TQBtnGoPrevEvent = std::function<void(TQBtnPanel* Sender, TMenuItem* Level)>;
    using TQBtnPaintEvent = std::function<void(TQBtnPanel* Sender, int32_t Index, TQBtnState State, TMenuItem* Item)>;

    static constexpr const char* cVersion = "1.2.4";

    TQBtnPanel();
    virtual ~TQBtnPanel() = default;
    TQBtnPanel(const TQBtnPanel&) = delete;
    TQBtnPanel& operator=(const TQBtnPanel&) = delete;

    // The owner has finished setting the panel up.
    void SetLoaded();

    int32_t QBtnCount() const { return static_cast<int32_t>(fButtons.size()); }
    void SetQBtnCount(int32_t N);
    // ERangeError "配列indexが範囲を超えています" at or beyond the count.
    TQBtn& GetButton(int32_t Index);
    void ClickButton(int32_t Index);

    TMenu* QBtnMenu() const { return fMenu; }
    void SetQBtnMenu(TMenu* Menu);
    void SelectLevel(TMenuItem* Level);
    void ShowLevel(TMenuItem* Level);
    void SetActiveItem(TMenuItem* Item);
    void GoPrev();
    void Arrange();
    void UpdateEnabled();

    // Geometry.
    int32_t QBtnWidth() const { return fWidth; }
    int32_t QBtnHeight() const { return fHeight; }
    void SetQBtnWidth(int32_t V);
    void SetQBtnHeight(int32_t V);
    void SetQBtnGap(int32_t V);
    void SetQBtnBorder(int32_t V);
    void SetQBtnSpace(int32_t V);
    void SetQBtnSpaces(const TStringList* List);
    const TStringList& QBtnSpaces() const { return fSpaces; }
    void SetOrientation(TQBtnOrientation V);
    TQBtnOrientation Orientation() const { return fOrientation; }
    void SetQBtnMargin(int32_t V);
    void SetQBtnLayout(TButtonLayout V);
    void SetQBtnSubColor(TColor V);
    // The panel was resized.
    void Resize(int32_t Width, int32_t Height);
    void SetEnabled(bool V);
    bool Enabled() const { return fEnabled; }
    // The mouse entered or left a button.
    void MouseEnter(int32_t Index);
    void MouseLeave(int32_t Index);
    // A button has painted: fires OnBtnPaint.
    void DoBtnPaint(int32_t Index);

    std::string PrevCaption = "(戻る)";
    int32_t PrevImageIndex = -1;
    std::string PrevHint;
    TColor QBtnActvFontColor = clYellow;
    TColor FontColor = clWindowText;
    bool UseRootTop = false;
    bool Rebuilding = false;
    bool UserAction = false;
    TMenuItem* CurrentLevel = nullptr;
    TMenuItem* ActiveItem = nullptr;
    int32_t PanelWidth = 100, PanelHeight = 41;
    TNotifyEvent OnMenuChanged;
    TQBtnGoPrevEvent OnPrevClick;
    TQBtnPaintEvent OnBtnPaint;
    // Called after every change of the buttons, so the window can show them.
    TNotifyEvent OnButtonsChanged;

private:
    void OpenItem(int32_t Index);
    void ClickItem(int32_t Index);
    void ClearButton(TQBtn& B);
    void Changed();

    std::vector<TQBtn> fButtons;
    TMenu* fMenu = nullptr;
    TStringList fSpaces;
    int32_t fWidth = 100, fHeight = 25, fGap = 0, fBorder = 0, fSpace = 4;
    int32_t fMargin = 8;
    TButtonLayout fLayout = blGlyphLeft;
    TColor fSubColor = 0xFF8080;
    TQBtnOrientation fOrientation = qoVertical;
    bool fLoaded = false;
    bool fEnabled = true;
};
