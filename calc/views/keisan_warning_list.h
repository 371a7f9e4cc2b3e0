#pragma once

// The calculation warning list window (TKOF04) as plain rules: its rows, the
// count label, the text export, the row keys and the kept layout, and the
// services the main window calls. The Qt window shows the rows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BuildingModel;
class TKeisanWarning;
class TList_KeisanWarning;
class TKolvantaIni;

extern const char* const cWarningListFileName;  // "構造計算警告リスト.txt"

// Columns: position, storey, NG mark, name, remark, colour flag ("1"/"0").
struct TWarningRow {
    std::array<std::string, 6> Columns;
    bool Red() const { return Columns[5] == "1"; }
};

// "柱[3] " for an element, "" for none; "?[n] " for an element the building
// no longer holds.
std::string WarningElementLabel(const BuildingModel& Building, const TKeisanWarning& Warning);
TWarningRow WarningListRow(const BuildingModel& Building, const TList_KeisanWarning& List, int32_t Position);
std::vector<TWarningRow> WarningListRows(const BuildingModel& Building, const TList_KeisanWarning& List);
// What the stopped run says: "計算を中止しました。", then the rows that
// stopped it (the missing inputs, else the last row) and what to do.
std::string StoppedCalculationText(const BuildingModel& Building, const TList_KeisanWarning& List);
// The row count in full-width digits and "件": "１２件".
std::string WarningCountText(int Count);
// Columns 1 to 4, each followed by a tab, CR LF after every row.
std::string WarningExportText(const std::vector<TWarningRow>& Rows);
// Writes the rows to the data root and offers to open the file. False (the
// message shown) when nothing was written.
bool ExportWarningList(const std::vector<TWarningRow>& Rows, std::string* WrittenPath = nullptr);
// The row Up or Down moves to from Current when it wraps round (the last
// from the first, the first from the last); -1 when the key keeps its usual
// effect.
int WarningWrapRow(int Current, int Count, bool Up);

// Top, left, width, height and the widths of columns 0, 1, 3, 4, 5 and 2;
// -1 for an item the ini does not hold as a number.
struct TWarningListLayout {
    std::array<int, 4> Bounds{-1, -1, -1, -1};
    std::array<int, 6> Columns{-1, -1, -1, -1, -1, -1};  // by column index
};
TWarningListLayout ReadWarningListLayout(const TKolvantaIni& Ini);
void StoreWarningListLayout(const TWarningListLayout& Layout, TKolvantaIni& Ini);

class IWarningListWindow {
public:
    virtual ~IWarningListWindow() = default;
    virtual void ShowForm() = 0;
    virtual void HideForm() = 0;
    virtual bool IsShowing() const = 0;
    // New rows; without keepSelection the last row is selected and shown.
    virtual void Fill(const std::vector<TWarningRow>& Rows, bool KeepSelection) = 0;
};

void InstallWarningListWindow(IWarningListWindow* Window);
IWarningListWindow* WarningListWindow();
void BindWarningList(TList_KeisanWarning* List);
TList_KeisanWarning* BoundWarningList();

void HideWarningListForm(uint8_t Clear);
void DetachWarningList();
void ShowWarningListForm();
bool IsWarningListShowing();
// The rows of the bound list, naming the elements of Building. EAssertionFailed
// without the window.
void RefreshWarningList(const BuildingModel& Building, bool Show, bool KeepSelection);
// The warning at Position of the bound list shown on the plan.
bool ShowWarningRowOnPlan(int32_t Position);
