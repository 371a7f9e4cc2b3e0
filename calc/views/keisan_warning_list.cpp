/*
 * Turns the calculation's warnings into display rows, texts and an export file, and steers the
 * window that lists them. The window and the list are registered from outside and kept as plain
 * pointers that this code does not delete. RefreshWarningList builds rows from the bound list and
 * hands them to the window, so both must be set before rows can appear. A row's position is also
 * its index in the list, which is how ShowWarningRowOnPlan finds the warning again.
 */
#include "calc/views/keisan_warning_list.h"

#include <algorithm>

#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_plan_jump.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/text/text_export.h"
#include "geometry/text_stream_helpers.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/process.h"
#include "platform/service_seams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cWarningListFileName = "構造計算警告リスト.txt";

namespace {

IWarningListWindow* gWindow = nullptr;
// May be null: the functions that use it test it first, and DetachWarningList resets it without
// clearing the list.
TList_KeisanWarning* gList = nullptr;

// Ini order of the column widths after the four bounds.
constexpr std::array<int, 6> cColumnOrder = {0, 1, 3, 4, 5, 2};

}  // namespace

// The trailing space separates the label from the text WarningListRow appends; without a label
// nothing is added.
std::string WarningElementLabel(const BuildingModel& Building, const TKeisanWarning& W) {
    const std::string label = ElementLabel(Building, W.ElementId);
    return label.empty() ? label : label + " ";
}

namespace {

// The 階 of a warning: empty for none; the level above the top storey is
// the roof's, named as its plan is.
std::string WarningStoreyText(const BuildingModel& Building, uint8_t Storey) {
    // With 2 storeys, storey 2 gives 2 and storey 3 gives Ｒ.
    if (Storey == 0) return {};
    return Storey > Building.StoreyCount() ? std::string("Ｒ") : IntToStr(Storey);
}

}  // namespace

TWarningRow WarningListRow(const BuildingModel& Building, const TList_KeisanWarning& List, int32_t Position) {
    const TKeisanWarning& w = *List.GetItem(Position);
    TWarningRow r;
    r.Columns[0] = IntToStr(Position);
    r.Columns[1] = WarningStoreyText(Building, w.Storey);
    // Stays when the code has no entry and the lookup throws, so such a warning still gets a row,
    // with an empty mark.
    std::string message = "?";
    try {
        const TKeisanWarningEntry& e = KeisanWarningEntry(w.Code);
        r.Columns[2] = KeisanWarningMark(e.Kind);
        message = e.Message;
    } catch (const Exception&) {
    }
    r.Columns[3] = WarningElementLabel(Building, w) + w.Prefix + " " + message;
    r.Columns[4] = w.Detail;
    // A flag for the window rather than text to read; the exports stop at column 4.
    r.Columns[5] = w.Highlight != 0 ? "1" : "0";
    return r;
}

std::vector<TWarningRow> WarningListRows(const BuildingModel& Building, const TList_KeisanWarning& List) {
    std::vector<TWarningRow> rows;
    rows.reserve(static_cast<size_t>(List.Count()));
    for (int32_t i = 0; i < List.Count(); ++i) rows.push_back(WarningListRow(Building, List, i));
    return rows;
}

std::string StoppedCalculationText(const BuildingModel& Building, const TList_KeisanWarning& List) {
    std::string text = "計算を中止しました。";
    // The missing inputs stop a run; without one the last row that is no
    // notice is the stop (a notice never stops a run).
    std::vector<int32_t> why;
    int32_t last = -1;
    for (int32_t i = 0; i < List.Count(); ++i) {
        // An unknown code keeps this kind, so it can still be named as the stop instead of passing
        // for a notice.
        uint8_t kind = kWarningFailed;
        try {
            kind = KeisanWarningEntry(List.GetItem(i)->Code).Kind;
        } catch (const Exception&) {
        }
        if (kind == kWarningMissingInput) why.push_back(i);
        if (kind != kWarningNotice) last = i;
    }
    // With a failure in row 0 and a notice in row 1, last is 0 and the failure is shown. If there
    // are only notices, the bare first sentence is returned.
    if (why.empty() && last >= 0) why.push_back(last);
    if (why.empty()) return text;
    constexpr size_t cShown = 8;
    text += "\n次の入力が足りないため、計算を続けられません。";
    for (size_t k = 0; k < why.size() && k < cShown; ++k) {
        const TWarningRow r = WarningListRow(Building, List, why[k]);
        // The column begins with a space when label and prefix are both empty, so leading blanks
        // are cut below. The min turns npos into the text's length, giving an empty text instead
        // of an exception.
        const std::string& row = r.Columns[3];
        const std::string place = r.Columns[1].empty() ? std::string() : r.Columns[1] + "階  ";
        text += "\n  " + place +
                row.substr(std::min(row.find_first_not_of(' '), row.size()));
        if (!r.Columns[4].empty()) text += "（" + r.Columns[4] + "）";
    }
    // With 10 reasons, 8 are listed and this line reports the other 2.
    if (why.size() > cShown) text += "\n  ほか" + IntToStr(static_cast<int>(why.size() - cShown)) + "件";
    return text +
           "\n警告一覧の行をダブルクリックすると図面のその場所を示します。入力を直してから計算し直してください"
           "（ヘルプ «計算が止まる警告»）。";
}

std::string WarningCountText(int Count) { return ToFullWidth(IntToStr(Count)) + "件"; }

// Takes columns 1 to 4, leaving out the position and the highlight flag. Each value is followed by
// a tab, the last one too, as in ExportWarningList.
std::string WarningExportText(const std::vector<TWarningRow>& Rows) {
    std::string out;
    for (const TWarningRow& r : Rows) {
        for (int c = 1; c <= 4; ++c) out += r.Columns[static_cast<size_t>(c)] + "\t";
        out += "\r\n";
    }
    return out;
}

bool ExportWarningList(const std::vector<TWarningRow>& Rows, std::string* WrittenPath) {
    if (gDataPath.empty()) {
        MessageDlg("データフォルダが設定されていないため、テキスト出力できません。", mtError, {mbOK});
        return false;
    }
    std::string root = gDataPath;
    // Reading back() relies on the empty path having been turned away above.
    if (root.back() != '/') root += '/';
    const std::string path = root + cWarningListFileName;
    TStringList lines;
    for (const TWarningRow& r : Rows) {
        std::string line;
        for (int c = 1; c <= 4; ++c) line += r.Columns[static_cast<size_t>(c)] + "\t";
        lines.Add(line);
    }
    return SaveTextExport(lines, path, WrittenPath);
}

// Gives a row only when the cursor steps over an end: with 5 rows, up from 0 gives 4 and down from
// 4 gives 0. -1 means no wrap, also for an empty list.
int WarningWrapRow(int Current, int Count, bool Up) {
    if (Count <= 0) return -1;
    if (Up && Current == 0) return Count - 1;
    if (!Up && Current == Count - 1) return 0;
    return -1;
}

TWarningListLayout ReadWarningListLayout(const TKolvantaIni& Ini) {
    TWarningListLayout l;
    if (Ini.CalcListPlaces.Count() == 0) return l;
    TStringList v;
    SplitIniList(Ini.CalcListPlaces[0], v);
    for (int i = 0; i < v.Count() && i < 10; ++i) {
        Integer x = 0;
        // A negative or unreadable item keeps the window's own value.
        if (!TryStrToInt(Trim(v[i]), x) || x < 0) continue;
        // Items 0 to 3 are the bounds; the rest go through cColumnOrder, so item 6 sets column 3
        // and item 9 sets column 2. A short line leaves the remaining defaults.
        if (i < 4) l.Bounds[static_cast<size_t>(i)] = x;
        else l.Columns[static_cast<size_t>(cColumnOrder[static_cast<size_t>(i - 4)])] = x;
    }
    return l;
}

void StoreWarningListLayout(const TWarningListLayout& L, TKolvantaIni& Ini) {
    TStringList v;
    for (int b : L.Bounds) v.Add(IntToStr(b));
    for (int c : cColumnOrder) v.Add(IntToStr(L.Columns[static_cast<size_t>(c)]));
    TStringList& lines = Ini.CalcListPlaces;
    if (lines.Count() == 0) lines.Add("");
    lines.Put(0, JoinIniList(v));
}

void InstallWarningListWindow(IWarningListWindow* Window) {
    NoteSeam("WarningListWindow", Window != nullptr);
    gWindow = Window;
}
IWarningListWindow* WarningListWindow() { return gWindow; }
void BindWarningList(TList_KeisanWarning* List) { gList = List; }
TList_KeisanWarning* BoundWarningList() { return gList; }

// Hides the window in either case, but only Clear 1 also empties the bound list and the rows
// shown. Without a window the list is left alone too.
void HideWarningListForm(uint8_t Clear) {
    if (!gWindow) return;
    gWindow->HideForm();
    if (Clear == 1) {
        if (gList) gList->Clear();
        gWindow->Fill({}, true);
    }
}

void DetachWarningList() {
    if (gWindow) gList = nullptr;
}

void ShowWarningListForm() {
    if (gWindow) gWindow->ShowForm();
}

bool IsWarningListShowing() { return gWindow && gWindow->IsShowing(); }

void RefreshWarningList(const BuildingModel& Building, bool Show, bool KeepSelection) {
    // Unlike the other window calls, which do nothing without a window, this one throws.
    if (!gWindow) throw EAssertionFailed("KOF04がnilです (KOZ04)");
    if (gList && gList->Count() > 0) {
        gWindow->Fill(WarningListRows(Building, *gList), KeepSelection);
        if (Show) gWindow->ShowForm();
    } else if (gWindow->IsShowing()) {
        gWindow->HideForm();
    }
}

bool ShowWarningRowOnPlan(int32_t Position) {
    // The range is tested before GetItem because the row may come from a window filled earlier.
    // False tells the caller that nothing was shown.
    if (!gList || Position < 0 || Position >= gList->Count()) return false;
    IKeisanPlanJump* jump = KeisanPlanJump();
    if (!jump) return false;
    jump->ShowWarningOnPlan(*gList->GetItem(Position));
    return true;
}
