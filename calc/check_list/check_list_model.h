#pragma once

// The check-list window (TKOF05) as plain state and rules: the bound result
// root, the main tree "確認リスト", the extra pages with their keys, the stale
// message, the transparency and the kept layout. The Qt window shows this
// state; the services below drive it from the main window and the commands.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/check_list/check_list_tree.h"

class BuildingModel;
class TKeisanMain;
class TKolvantaIni;
struct TDataWorkKouzou;

extern const char* const cCheckListMainCaption;     // "確認リスト"
extern const char* const cCheckListSectionCaption;  // "断面算定"

struct TCheckListPage {
    std::string Caption;
    int32_t Key = 0;
    std::unique_ptr<TCheckTree> Tree;
};

class TCheckListModel {
public:
    TKeisanMain* Root = nullptr;  // read, never owned
    TCheckTree MainTree;
    std::vector<TCheckListPage> Pages;  // page i + 1 of the window
    int ActivePage = 0;
    bool MessageVisible = false;
    int BlendPosition = 0;  // transparency 0..50 %
    // Top, left, width, height (-1: not stored) and the three column widths.
    std::array<int, 4> Bounds{-1, -1, -1, -1};
    std::array<int, 3> ColumnWidths{250, 100, 100};
    // A layout item the ini did not hold: new pages take the control's width.
    std::array<bool, 3> ColumnStored{false, false, false};

    int PageCount() const { return static_cast<int>(Pages.size()) + 1; }
    std::string Caption(int Page) const;
    TCheckTree* Tree(int Page);
    TCheckTree* ActiveTree() { return Tree(ActivePage); }
    // Every extra page goes, from the last to the first.
    void RemoveAllPages();
    // A click on a tab: an extra page other than "断面算定" closes and the
    // page before it becomes active. True when a page closed.
    bool CloseOnTabClick(int Page);
};

// The page with Caption (pages 1.. compared; page 0 never), else a new one.
// It becomes the active page; its tree is returned.
TCheckTree* SelectCheckListPage(TCheckListModel& Window, int32_t Key, const std::string& Caption);

// The window behind the services; the Qt window installs itself.
class ICheckListWindow {
public:
    virtual ~ICheckListWindow() = default;
    virtual TCheckListModel& CheckList() = 0;
    virtual void ShowForm() = 0;
    virtual void HideForm() = 0;
    virtual bool IsShowing() const = 0;
    // Pages, trees, active page and message panel again from the state.
    virtual void SyncFromModel() = 0;
    // Page 0 active, the tree focused, Node expanded with its descendants and
    // scrolled to the top.
    virtual void RevealNode(const TCheckNode* Node) = 0;
    virtual void SetBusy(bool Busy) = 0;
};

void InstallCheckListWindow(ICheckListWindow* Window);
ICheckListWindow* CheckListWindow();

// The services of the main window and the commands. Without a window they
// do nothing, except the two refreshes, which raise EAssertionFailed.
void BindCheckListResults(TKeisanMain* Root);
void HideCheckListForm(uint8_t Clear);
void DetachCheckListResults();
void ShowCheckListForm();
bool IsCheckListShowing();
// The two refreshes fill the pages from the building handed in.
void RefreshCheckList(const BuildingModel& Building, uint8_t Mode, uint8_t Show, int32_t Key);
void RefreshCheckListPages(const BuildingModel& Building);
void UpdateCheckListMessage();

// The first main-tree node whose first item names the element: its short
// kind name and record number, as "柱12" or "柱[12]" (the whole item, so
// "柱1" never finds "柱12"). Null when none.
const TCheckNode* FindMemberNode(const BuildingModel& Building, const TCheckTree& Tree, int32_t OfsIndex);
void ShowMemberInCheckList(const BuildingModel& Building, TCheckListModel& Window, int32_t OfsIndex);

// The jump key of the nearest ancestor below the top level of a leaf.
bool ParseCheckListTarget(const TCheckNode* Node, uint8_t& Storey, double& X, double& Y);
// The double-click: a leaf below a jump key shows that point on the plan.
// True when the plan was asked.
bool CheckListDoubleClick(const TCheckNode* Node);

// One line per node in tree order: a tab per level, the node text, CR LF.
std::string CheckTreeText(const TCheckTree& Tree);
// Writes the active page to the data root as caption + ".txt" and offers to
// open it. False (with the message shown) when nothing was written.
bool ExportCheckListPage(TCheckListModel& Window, std::string* WrittenPath = nullptr);

// Transparency: the alpha value of a position, and the position a typed
// text gives (0 when not a number, clamped to 0..50).
int BlendAlpha(int Position);
int BlendPositionOfText(const std::string& Text);

void LoadCheckListLayout(TCheckListModel& Window, const TKolvantaIni& Ini);
void SaveCheckListLayout(const TCheckListModel& Window, TKolvantaIni& Ini);

// File names built from a caption: "/" and "\" become "_".
std::string SafeFileNamePart(const std::string& Caption);

// FillCheckListTree: the check-list window's trees from the result root.
// The main tree holds the results of the run (negative keys); the page
// "断面算定" or an element's own page the section checks (key -1 or more).
void FillCheckListTree(const BuildingModel& Building, TCheckListModel& Window, int32_t Key);

// The section-check page of a key (-1 or 0 for "断面算定", else one
// element's page), filled into its emptied tree. Until one is installed the
// page stays empty.
using TCheckListSectionFill = void (*)(TCheckTree& Page, const BuildingModel& Building, TKeisanMain& Root,
                                       const TDataWorkKouzou& Settings, int32_t Key);
void SetCheckListSectionFill(TCheckListSectionFill Fill);
