/*
 * Drives the check list behind its window: it fills the main tree and the extra pages from the
 * calculation results, finds members in the tree, exports a page as text and stores the layout.
 * The model holds the trees, the active page and a pointer to the results, while the window is
 * reached through one shared pointer and takes over model changes in SyncFromModel. Results have
 * to be bound before a fill can add anything. The key steers a fill: a negative key rebuilds the
 * main tree, and a key from -1 upwards rebuilds a page, so -1 does both.
 */
#include "calc/check_list/check_list_model.h"

#include <algorithm>

#include "calc/check_list/check_list_fill.h"
#include "calc/common/calc_inputs_edition.h"
#include "calc/results/main/keisan_main.h"
#include "calc/views/keisan_plan_jump.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/text/text_export.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/cp932.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/process.h"
#include "platform/service_seams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cCheckListMainCaption = "確認リスト";
const char* const cCheckListSectionCaption = "断面算定";

namespace {

ICheckListWindow* gWindow = nullptr;

// For the refresh functions, which cannot work without a window and raise here; the show, hide and
// bind functions return quietly instead.
ICheckListWindow& RequireWindow() {
    if (!gWindow) throw EAssertionFailed("KOF05がnilです (KOZ05)");
    return *gWindow;
}

// Keeps the hourglass whatever the fill raises.
class TBusy {
public:
    explicit TBusy(ICheckListWindow& W) : fW(W) { fW.SetBusy(true); }
    ~TBusy() { fW.SetBusy(false); }
    // A copy would switch the busy state off a second time, and too early.
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    ICheckListWindow& fW;
};

// The first item of a node read as comma text: up to a comma, a blank or a
// control character.
std::string FirstItem(const std::string& Text) {
    size_t end = 0;
    while (end < Text.size()) {
        const unsigned char c = static_cast<unsigned char>(Text[end]);
        // A CP932 trail byte can itself look like a lead byte, so a pair is stepped over whole to
        // keep the scan aligned with the characters.
        if (IsCp932LeadByte(c) && end + 1 < Text.size()) {
            end += 2;
            continue;
        }
        if (c == ',' || c <= ' ') break;
        ++end;
    }
    std::string item = Text.substr(0, end);
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
    return item;
}

// Out is left untouched when the entry is absent or not a number, so callers can keep their
// defaults. Only the upper end of Index is checked; it must not be negative.
bool ReadInt(const TStringList& Values, int Index, int& Out) {
    if (Index >= Values.Count()) return false;
    Integer v = 0;
    if (!TryStrToInt(Trim(Values[Index]), v)) return false;
    Out = v;
    return true;
}

}  // namespace

std::string TCheckListModel::Caption(int Page) const {
    if (Page == 0) return cCheckListMainCaption;
    // Page 0 is the main tree and page n is Pages[n - 1], so the last valid number equals the size
    // of Pages. Tree uses the same numbering and gives null where this gives an empty text.
    if (Page < 0 || Page > static_cast<int>(Pages.size())) return {};
    return Pages[static_cast<size_t>(Page - 1)].Caption;
}

TCheckTree* TCheckListModel::Tree(int Page) {
    if (Page == 0) return &MainTree;
    if (Page < 0 || Page > static_cast<int>(Pages.size())) return nullptr;
    return Pages[static_cast<size_t>(Page - 1)].Tree.get();
}

void TCheckListModel::RemoveAllPages() {
    ActivePage = 0;
    while (!Pages.empty()) Pages.pop_back();
}

// The main tree and the section page cannot be closed this way; the result tells whether a page
// was removed.
bool TCheckListModel::CloseOnTabClick(int Page) {
    if (Page < 1 || Page > static_cast<int>(Pages.size())) return false;
    if (Pages[static_cast<size_t>(Page - 1)].Caption == cCheckListSectionCaption) return false;
    Pages.erase(Pages.begin() + (Page - 1));
    // The page to the left becomes active: closing page 3 selects page 2, and closing page 1
    // selects the main tree.
    ActivePage = Page - 1;
    return true;
}

// Pages are identified by caption, not by key. A page found this way keeps the key it was created
// with, and that key is what RefreshCheckListPages uses later.
TCheckTree* SelectCheckListPage(TCheckListModel& W, int32_t Key, const std::string& Caption) {
    for (size_t i = 0; i < W.Pages.size(); ++i) {
        if (W.Pages[i].Caption == Caption) {
            W.ActivePage = static_cast<int>(i) + 1;
            return W.Pages[i].Tree.get();
        }
    }
    TCheckListPage page;
    page.Caption = Caption;
    page.Key = Key;
    page.Tree = std::make_unique<TCheckTree>();
    // Taken before the page is moved into the list. The tree lives on the heap, so the pointer
    // stays good when the list grows, until the page itself is removed.
    TCheckTree* tree = page.Tree.get();
    W.Pages.push_back(std::move(page));
    W.ActivePage = static_cast<int>(W.Pages.size());
    return tree;
}

void InstallCheckListWindow(ICheckListWindow* Window) {
    NoteSeam("CheckListWindow", Window != nullptr);
    gWindow = Window;
}
ICheckListWindow* CheckListWindow() { return gWindow; }

// Without a window there is no model to hold the pointer, so the results are not remembered for a
// window installed later.
void BindCheckListResults(TKeisanMain* Root) {
    if (!gWindow) return;
    gWindow->CheckList().Root = Root;
    UpdateCheckListMessage();
}

void HideCheckListForm(uint8_t Clear) {
    if (!gWindow) return;
    gWindow->HideForm();
    if (Clear == 1) {
        gWindow->CheckList().RemoveAllPages();
        gWindow->SyncFromModel();
    }
}

// Clears the pointer only. Text already in the trees stays, and later fills add nothing until
// results are bound again.
void DetachCheckListResults() {
    if (gWindow) gWindow->CheckList().Root = nullptr;
}

void ShowCheckListForm() {
    if (!gWindow) return;
    gWindow->ShowForm();
    UpdateCheckListMessage();
}

bool IsCheckListShowing() { return gWindow && gWindow->IsShowing(); }

void RefreshCheckList(const BuildingModel& Building, uint8_t Mode, uint8_t Show, int32_t Key) {
    ICheckListWindow& w = RequireWindow();
    {
        // The enclosing block ends the busy state before the form is shown.
        TBusy busy(w);
        if (Mode == 0) {
            // The view drops the rows of the old tree even when the fill fails.
            try {
                FillCheckListTree(Building, w.CheckList(), Key);
            } catch (...) {
                w.SyncFromModel();
                throw;
            }
            w.SyncFromModel();
        } else if (Mode == 1) {
            ShowMemberInCheckList(Building, w.CheckList(), Key);
        }
    }
    if (Show != 0) ShowCheckListForm();
}

void RefreshCheckListPages(const BuildingModel& Building) {
    ICheckListWindow& w = RequireWindow();
    TBusy busy(w);
    TCheckListModel& m = w.CheckList();
    // Refilling a page also selects it, so the active page is noted first and put back at the end.
    const int active = m.ActivePage;
    const size_t n = m.Pages.size();
    // The keys are copied out because a fill may append to the page list while it runs.
    std::vector<int32_t> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back(m.Pages[i].Key);
    try {
        for (int32_t key : keys) FillCheckListTree(Building, m, key);
    } catch (...) {
        w.SyncFromModel();
        throw;
    }
    m.ActivePage = std::min(active, m.PageCount() - 1);
    w.SyncFromModel();
}

void UpdateCheckListMessage() {
    if (!gWindow) return;
    TCheckListModel& m = gWindow->CheckList();
    m.MessageVisible = m.Root && ResultsStale(*m.Root);
    gWindow->SyncFromModel();
}

const TCheckNode* FindMemberNode(const BuildingModel& Building, const TCheckTree& Tree, int32_t OfsIndex) {
    TBuzaiInfoRec info;
    try {
        FillMemberInfo(Building, OfsIndex, info);
    } catch (const Exception&) {
        return nullptr;
    }
    if (info.Kind == kKindNoElement) return nullptr;
    const std::string kind = ElementKindShortName(info.Kind);
    const std::string no = IntToStr(OfsIndex % kOfsBaseStep);
    const std::string plain = kind + no, bracketed = kind + "[" + no + "]";
    for (const TCheckNode* n : Tree.Nodes()) {
        // The whole first item is compared, so looking for number 1 does not stop at 12. With the
        // short name W and number 12, both "W12" and "W[12]" match, and the first such node is
        // returned.
        const std::string item = FirstItem(n->Text);
        if (item == plain || item == bracketed) return n;
    }
    return nullptr;
}

void ShowMemberInCheckList(const BuildingModel& Building, TCheckListModel& Window, int32_t OfsIndex) {
    const TCheckNode* node = FindMemberNode(Building, Window.MainTree, OfsIndex);
    if (!node) return;
    Window.ActivePage = 0;
    // The node is revealed only when this model belongs to the installed window; for another model
    // just the active page changes.
    if (gWindow && &gWindow->CheckList() == &Window) gWindow->RevealNode(node);
}

bool ParseCheckListTarget(const TCheckNode* Node, uint8_t& Storey, double& X, double& Y) {
    if (!Node) return false;
    // The search starts at the parent and climbs, so the nearest ancestor with a readable key
    // wins. The top node is left out, because the loop stops at a node without a parent.
    for (const TCheckNode* p = Node->Parent; p && p->Parent; p = p->Parent)
        if (ParseJumpKey(p->Value(), Storey, X, Y)) return true;
    return false;
}

bool CheckListDoubleClick(const TCheckNode* Node) {
    // Only leaves below a top node can jump; a node with children is refused.
    if (!Node || !Node->Parent || !Node->Children.empty()) return false;
    uint8_t storey = 0;
    double x = 0, y = 0;
    if (!ParseCheckListTarget(Node, storey, x, y)) return false;
    IKeisanPlanJump* jump = KeisanPlanJump();
    if (!jump) return false;
    jump->ShowPlanPoint(storey, x, y);
    return true;
}

std::string CheckTreeText(const TCheckTree& Tree) {
    std::string out;
    for (const TCheckNode* n : Tree.Nodes()) {
        out.append(static_cast<size_t>(n->Level()), '\t');
        out += n->Text;
        out += "\r\n";
    }
    return out;
}

std::string SafeFileNamePart(const std::string& Caption) {
    std::string out;
    for (size_t i = 0; i < Caption.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Caption[i]);
        // The second byte of a CP932 character can equal a backslash, as in 表, so pairs are copied
        // whole. Replacing that byte would corrupt the character.
        if (IsCp932LeadByte(c) && i + 1 < Caption.size()) {
            out.append(Caption, i, 2);
            ++i;
            continue;
        }
        out += (c == '/' || c == '\\') ? '_' : static_cast<char>(c);
    }
    return out;
}

bool ExportCheckListPage(TCheckListModel& Window, std::string* WrittenPath) {
    if (gDataPath.empty()) {
        MessageDlg("データフォルダが設定されていないため、テキスト出力できません。", mtError, {mbOK});
        return false;
    }
    TCheckTree* tree = Window.ActiveTree();
    if (!tree) return false;
    std::string root = gDataPath;
    if (root.back() != '/') root += '/';
    const std::string path = root + SafeFileNamePart(Window.Caption(Window.ActivePage)) + ".txt";
    TStringList lines;
    for (const TCheckNode* n : tree->Nodes()) lines.Add(std::string(static_cast<size_t>(n->Level()), '\t') + n->Text);
    return SaveTextExport(lines, path, WrittenPath);
}

// (100 - position) × 2.55 in whole numbers: 2.55 has no exact double.
int BlendAlpha(int Position) { return (100 - Position) * 255 / 100; }

int BlendPositionOfText(const std::string& Text) {
    Integer v = 0;
    if (!TryStrToInt(Trim(Text), v)) return 0;
    // "70" gives 50 and "-5" gives 0. BlendAlpha therefore yields 255 at position 0 and 127 at
    // position 50.
    return std::clamp<Integer>(v, 0, 50);
}

// A layout line holds four bounds and then three column widths, so the widths start at index 4.
// Missing or unreadable entries keep the current values, and negative widths are ignored.
void LoadCheckListLayout(TCheckListModel& W, const TKolvantaIni& Ini) {
    const TStringList& lines = Ini.CalcListPlaces;
    if (lines.Count() >= 2) {
        TStringList v;
        SplitIniList(lines[1], v);
        for (int i = 0; i < 4; ++i) {
            int x = 0;
            if (ReadInt(v, i, x)) W.Bounds[static_cast<size_t>(i)] = x;
        }
        for (int i = 0; i < 3; ++i) {
            int x = 0;
            if (ReadInt(v, 4 + i, x) && x >= 0) {
                W.ColumnWidths[static_cast<size_t>(i)] = x;
                W.ColumnStored[static_cast<size_t>(i)] = true;
            }
        }
    }
    // The third line is read after the second, so its widths take precedence where both are
    // present.
    if (lines.Count() >= 3) {
        TStringList v;
        SplitIniList(lines[2], v);
        for (int i = 0; i < 3; ++i) {
            int x = 0;
            if (ReadInt(v, 4 + i, x) && x >= 0) {
                W.ColumnWidths[static_cast<size_t>(i)] = x;
                W.ColumnStored[static_cast<size_t>(i)] = true;
            }
        }
    }
    W.BlendPosition = Ini.BlendPosition(1);
}

// The order of the values must match the indices in LoadCheckListLayout. The lists are padded
// first so that the index passed to Put exists; existing lines at other indices are left alone.
void SaveCheckListLayout(const TCheckListModel& W, TKolvantaIni& Ini) {
    TStringList values;
    for (int b : W.Bounds) values.Add(IntToStr(b));
    for (int c : W.ColumnWidths) values.Add(IntToStr(c));
    TStringList& lines = Ini.CalcListPlaces;
    while (lines.Count() < 2) lines.Add("");
    lines.Put(1, JoinIniList(values));
    // The third line holds the same values twice in a row, and the loader reads the widths from
    // the first copy.
    TStringList twice;
    twice.AddStrings(values);
    twice.AddStrings(values);
    while (lines.Count() < 3) lines.Add("");
    lines.Put(2, JoinIniList(twice));
    TStringList& blend = Ini.CalcBlendList;
    while (blend.Count() < 2) blend.Add("");
    blend.Put(1, IntToStr(W.BlendPosition));
}

namespace {
// While this is null, a page is still created and cleared but gets no rows.
TCheckListSectionFill gSectionFill = nullptr;
}

void SetCheckListSectionFill(TCheckListSectionFill Fill) { gSectionFill = Fill; }

void FillCheckListTree(const BuildingModel& Building, TCheckListModel& Window, int32_t Key) {
    TCheckTree& main = Window.MainTree;
    TCheckTreeLock lock(main);
    // Clearing comes before the check of the results, so a negative key without calculated results
    // leaves an empty main tree rather than an outdated one.
    if (Key < 0) main.Clear();
    TKeisanMain* root = Window.Root;
    if (!root || root->Calculated == 0) return;
    // The settings of the open project, read afresh for every fill.
    TDataWorkFile work;
    work.Read(gDataDir);
    if (Key < 0) FillCheckListMainTree(main, Building, *root, work.Kouzou, Building.Info.FloorCount);
    // Key -2 fills the main tree only, -1 the main tree and the section page, 0 the section page
    // only, and 5 the page captioned for element 5.
    if (Key >= -1) {
        const std::string caption = Key < 1 ? std::string(cCheckListSectionCaption) : ElementCaptionText(Building, Key);
        TCheckTree* page = SelectCheckListPage(Window, Key, caption);
        TCheckTreeLock pageLock(*page);
        // The page may be an existing one found by caption, so its old rows have to go first.
        page->Clear();
        if (gSectionFill) gSectionFill(*page, Building, *root, work.Kouzou, Key);
    }
}
