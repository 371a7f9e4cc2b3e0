#pragma once

// Menu items as the windows' command menus hold them: a tree of captions
// with hints, images, enabled, visible and radio states and a click
// handler. Plain data; the window layer shows them (menu bars, button
// panels, popup menus).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMenuItem {
public:
    TMenuItem() = default;
    explicit TMenuItem(std::string caption) : Caption(std::move(caption)) {}
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    std::string Caption;  // CP932; "-" is a separator
    std::string Hint;
    int32_t ImageIndex = -1;
    int32_t Tag = 0;
    bool Enabled = true;
    bool Visible = true;
    bool RadioItem = false;
    bool Checked = false;
    std::function<void(TMenuItem&)> OnClick;

    TMenuItem* Parent() const { return fParent; }
    int Count() const { return static_cast<int>(fItems.size()); }
    TMenuItem* Items(int Index) const { return fItems.at(static_cast<size_t>(Index)).get(); }
    // Appends a new child and returns it (owned by this item).
    TMenuItem* Add(std::string caption) {
        fItems.push_back(std::make_unique<TMenuItem>(std::move(caption)));
        fItems.back()->fParent = this;
        return fItems.back().get();
    }
    bool IsSeparator() const { return Caption == "-"; }
    void Click() {
        if (OnClick) OnClick(*this);
    }

private:
    TMenuItem* fParent = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> fItems;
};

// A menu: its root item holds the top-level items.
class TMenu {
public:
    TMenuItem Items;
};
