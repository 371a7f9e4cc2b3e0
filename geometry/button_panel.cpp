/*
 * Keeps a row or column of button states in step with one level of a menu. ClickButton follows the
 * handler that ShowLevel stored in the button; opening a level, going back and picking a radio
 * item all lead back to ShowLevel, which refills the buttons. Arrange places them separately, from
 * the size, gap and border fields. Nothing is drawn here: the window learns of changes through
 * OnButtonsChanged. Menu items are held as plain pointers, so they must outlive their display.
 */
#include "geometry/button_panel.h"

#include "platform/exceptions.h"
#include "platform/sysutils.h"

TQBtnPanel::TQBtnPanel() {
    fSpaces.Add("1");
    fSpaces.Add("5");
    fSpaces.Add("9");
    // Hooked up after the three Adds, so that filling the list does not arrange a panel without
    // buttons.
    fSpaces.OnChange = [this]() { Arrange(); };
    SetQBtnCount(13);
}

void TQBtnPanel::SetLoaded() {
    fLoaded = true;
    ShowLevel(CurrentLevel);
}

void TQBtnPanel::Changed() {
    if (OnButtonsChanged) OnButtonsChanged(this);
}

void TQBtnPanel::SetQBtnCount(int32_t N) {
    if (N < 0) N = 0;
    size_t old = fButtons.size();
    fButtons.resize(static_cast<size_t>(N));
    for (size_t i = old; i < fButtons.size(); ++i) {
        TQBtn& b = fButtons[i];
        b.SubColor = fSubColor;
        b.Margin = fMargin;
        b.Layout = fLayout;
        b.FontColor = FontColor;
    }
    // The count setter is a user action: a changed level is announced.
    UserAction = true;
    SelectLevel(CurrentLevel);
    UserAction = false;
    Arrange();
}

// Throws on a bad index, where ClickButton and the mouse methods just return. The reference points
// into fButtons, so do not keep it across SetQBtnCount.
TQBtn& TQBtnPanel::GetButton(int32_t Index) {
    if (Index < 0 || Index >= QBtnCount()) throw ERangeError("配列indexが範囲を超えています");
    return fButtons[static_cast<size_t>(Index)];
}

void TQBtnPanel::ClickButton(int32_t Index) {
    if (Index < 0 || Index >= QBtnCount()) return;
    TQBtn& b = fButtons[static_cast<size_t>(Index)];
    if (b.Handler == qhNone || !b.Enabled) return;
    switch (b.Handler) {
        case qhOpenItem: OpenItem(Index); break;
        case qhClickItem: ClickItem(Index); break;
        case qhGoPrev: GoPrev(); break;
        default: break;
    }
}

void TQBtnPanel::SetQBtnMenu(TMenu* Menu) {
    fMenu = Menu;
    // Cleared directly, because SetActiveItem would first refill the buttons from the old menu's
    // level.
    ActiveItem = nullptr;
    SelectLevel(Menu ? &Menu->Items : nullptr);
}

void TQBtnPanel::SelectLevel(TMenuItem* Level) {
    if (Level != CurrentLevel) ShowLevel(Level);
}

void TQBtnPanel::SetActiveItem(TMenuItem* Item) {
    if (Item == ActiveItem) return;
    ActiveItem = Item;
    ShowLevel(CurrentLevel);
}

void TQBtnPanel::ClearButton(TQBtn& B) {
    B.MenuItem = nullptr;
    B.Handler = qhNone;
    B.Caption.clear();
    B.Hint.clear();
    B.ImageIndex = -1;
    B.GroupIndex = 0;
    B.Down = false;
}

// Blanks all buttons for a null Level. Slot 0 is the way back on a sub-level and stays blank on
// the root unless UseRootTop is set, so 13 buttons show at most 12 items of a sub-level and the
// rest are left out. Calling it with the level already shown is a refresh.
void TQBtnPanel::ShowLevel(TMenuItem* Level) {
    TMenuItem* previous = CurrentLevel;
    CurrentLevel = Level;
    // DoBtnPaint returns early while these flags are set, so no half-filled button reaches
    // OnBtnPaint.
    Rebuilding = true;
    for (TQBtn& b : fButtons) b.Updating = true;
    size_t next = 0;
    if (Level) {
        if (Level->Count() > 0 && Level->Parent()) {
            if (!fButtons.empty()) {
                TQBtn& back = fButtons[0];
                ClearButton(back);
                back.Caption = Level->Caption + PrevCaption;
                back.Handler = qhGoPrev;
                back.Hint = PrevHint;
                back.ImageIndex = PrevImageIndex >= 0 ? PrevImageIndex : -1;
            }
            next = 1;
        } else if (!UseRootTop) {
            if (!fButtons.empty()) ClearButton(fButtons[0]);
            next = 1;
        }
        for (int i = 0; i < Level->Count() && next < fButtons.size(); ++i) {
            TMenuItem* child = Level->Items(i);
            if (!child->Visible) continue;
            TQBtn& b = fButtons[next++];
            ClearButton(b);
            b.MenuItem = child;
            b.Handler = child->Count() > 0 ? qhOpenItem : qhClickItem;
            b.GroupIndex = child->RadioItem ? 999 : 0;
            // The empty caption makes UpdateEnabled disable a separator, and ClickButton then
            // ignores it.
            b.Caption = child->IsSeparator() ? std::string() : child->Caption;
            b.Hint = child->Hint;
            b.ImageIndex = child->ImageIndex;
            b.Down = child == ActiveItem;
        }
    }
    for (size_t i = next; i < fButtons.size(); ++i) ClearButton(fButtons[i]);
    UpdateEnabled();
    for (TQBtn& b : fButtons) b.Updating = false;
    Rebuilding = false;
    Changed();
    // A refresh of the same level is not announced, nor is a change made before SetLoaded or
    // outside a user action.
    if (Level != previous && fLoaded && UserAction && OnMenuChanged) OnMenuChanged(this);
}

void TQBtnPanel::OpenItem(int32_t Index) {
    UserAction = true;
    // Taken before SelectLevel, which refills this button.
    TMenuItem* item = fButtons[static_cast<size_t>(Index)].MenuItem;
    SelectLevel(item);
    if (item) item->Click();
    UserAction = false;
}

void TQBtnPanel::ClickItem(int32_t Index) {
    TQBtn& b = fButtons[static_cast<size_t>(Index)];
    TMenuItem* item = b.MenuItem;
    b.Down = true;
    // SetActiveItem refills the level, so the radio button that was down comes up. The item's own
    // Click runs last, on a settled panel.
    if (item && item->RadioItem) SetActiveItem(item);
    else Changed();
    if (item) item->Click();
}

void TQBtnPanel::GoPrev() {
    if (!CurrentLevel || (fMenu && CurrentLevel == &fMenu->Items) || !CurrentLevel->Parent()) return;
    // Kept before SelectLevel changes CurrentLevel; OnPrevClick gets the level that was left, with
    // the parent already shown.
    TMenuItem* left = CurrentLevel;
    UserAction = true;
    SelectLevel(CurrentLevel->Parent());
    UserAction = false;
    if (OnPrevClick) OnPrevClick(this, left);
}

void TQBtnPanel::UpdateEnabled() {
    for (TQBtn& b : fButtons) {
        // An empty caption marks a blank button or a separator. The back button has no menu item
        // and follows the panel alone.
        if (b.Caption.empty()) b.Enabled = false;
        else if (b.MenuItem) b.Enabled = fEnabled && b.MenuItem->Enabled;
        else b.Enabled = fEnabled;
    }
}

// fSpaces holds button indexes as text, and fSpace is added before each one listed. With the
// defaults (height 25, gap 0, space 4) button 0 runs from 0 to 25 and button 1 from 29 to 54.
void TQBtnPanel::Arrange() {
    int32_t p = fBorder;
    for (size_t i = 0; i < fButtons.size(); ++i) {
        if (fSpaces.IndexOf(IntToStr(static_cast<Int64>(i))) >= 0) p += fSpace;
        TQBtn& b = fButtons[i];
        if (fOrientation == qoVertical) {
            b.Bounds = {fBorder, p, fBorder + fWidth, p + fHeight};
            p += fHeight + fGap;
        } else {
            b.Bounds = {p, fBorder, p + fWidth, fBorder + fHeight};
            p += fWidth + fGap;
        }
    }
    Changed();
}

void TQBtnPanel::SetQBtnWidth(int32_t V) {
    // In a column the argument is ignored and the panel decides: a panel width of 100 with a
    // border of 5 gives 90.
    if (fOrientation == qoVertical) V = PanelWidth - 2 * fBorder;
    if (V == fWidth) return;
    fWidth = V;
    Arrange();
}

void TQBtnPanel::SetQBtnHeight(int32_t V) {
    if (fOrientation == qoHorizontal) V = PanelHeight - 2 * fBorder;
    if (V == fHeight) return;
    fHeight = V;
    Arrange();
}

void TQBtnPanel::SetQBtnGap(int32_t V) {
    if (V == fGap) return;
    fGap = V;
    Arrange();
}

void TQBtnPanel::SetQBtnBorder(int32_t V) {
    if (V != fBorder) {
        fBorder = V;
        Arrange();
    }
    Resize(PanelWidth, PanelHeight);
}

void TQBtnPanel::SetQBtnSpace(int32_t V) {
    if (V == fSpace) return;
    fSpace = V;
    Arrange();
}

void TQBtnPanel::SetQBtnSpaces(const TStringList* List) {
    if (!List) return;
    fSpaces.Assign(*List);
}

void TQBtnPanel::SetOrientation(TQBtnOrientation V) {
    if (V == fOrientation) return;
    fOrientation = V;
    // One of the two numbers counts: a row takes the width 60 and derives its height from the
    // panel, a column takes the height 25 and derives its width. Both setters may return early,
    // hence the Arrange after them.
    SetQBtnWidth(60);
    SetQBtnHeight(25);
    Arrange();
}

void TQBtnPanel::SetQBtnMargin(int32_t V) {
    fMargin = V;
    for (TQBtn& b : fButtons) b.Margin = V;
    Changed();
}

void TQBtnPanel::SetQBtnLayout(TButtonLayout V) {
    fLayout = V;
    for (TQBtn& b : fButtons) b.Layout = V;
    Changed();
}

void TQBtnPanel::SetQBtnSubColor(TColor V) {
    fSubColor = V;
    for (TQBtn& b : fButtons) b.SubColor = V;
    Changed();
}

void TQBtnPanel::Resize(int32_t Width, int32_t Height) {
    PanelWidth = Width;
    PanelHeight = Height;
    Arrange();
    if (fOrientation == qoVertical) SetQBtnWidth(60);
    else SetQBtnHeight(25);
}

void TQBtnPanel::SetEnabled(bool V) {
    fEnabled = V;
    UpdateEnabled();
    Changed();
}

void TQBtnPanel::MouseEnter(int32_t Index) {
    if (Index < 0 || Index >= QBtnCount()) return;
    TQBtn& b = fButtons[static_cast<size_t>(Index)];
    if (!b.Enabled) return;
    b.FontColor = QBtnActvFontColor;
    Changed();
}

void TQBtnPanel::MouseLeave(int32_t Index) {
    if (Index < 0 || Index >= QBtnCount()) return;
    // Done for a disabled button too, or one disabled under the mouse would keep its highlight.
    fButtons[static_cast<size_t>(Index)].FontColor = FontColor;
    Changed();
}

void TQBtnPanel::DoBtnPaint(int32_t Index) {
    if (Index < 0 || Index >= QBtnCount()) return;
    const TQBtn& b = fButtons[static_cast<size_t>(Index)];
    if (b.Updating || Rebuilding) return;
    TQBtnState state = !b.Enabled ? bsDisabled : (b.Down ? bsDown : bsUp);
    if (OnBtnPaint) OnBtnPaint(this, Index, state, b.MenuItem);
}
