/*
 * Runs a tally from the stock dialog to the saved data file, and turns the resulting records into
 * grid tabs or CSV. The functions meet in gPreDataList: AskTallyStock empties it, the stages of
 * RunTallyTakeOff fill it in a fixed order, and the viewer functions afterwards select records
 * from it by ReportKind without changing it. One record list thus carries the member list, cutting
 * list, stock take-off and hardware list side by side. Progress is reported along the way through
 * the window the caller hands in.
 */
#include "tally/tally_result_view.h"

#include <cmath>

#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "platform/sysutils.h"
#include "tally/member_takeoff.h"
#include "tally/stock_selection.h"
#include "tally/tally_cutting.h"
#include "tally/tally_csv.h"
#include "tally/tally_data_file.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_layout.h"
#include "tally/tally_records.h"
#include "tally/tally_settings.h"
#include "tally/tally_summary.h"

namespace {

std::string Shortest(double V) { return FloatToStr(V); }

// Rounded half away from zero to 2 decimals; empty for zero when asked.
std::string TwoDec(double V, bool BlankZero) {
    double r = std::round(V * 100) / 100;
    // The test is made on the rounded value, so 0.004 gives an empty cell here but not from
    // BlankZero, which tests the value as it is.
    if (BlankZero && r == 0) return "";
    return FloatToStr(r);
}

std::string BlankZero(double V) { return V == 0 ? "" : FloatToStr(V); }

}  // namespace

std::vector<TLauncherButton> LauncherButtons() {
    std::vector<TLauncherButton> out;
    for (int k : {0, 1, 2, 3, 4, 15, 18, 19, 20}) out.push_back({k, ReadTallyTitle(k), k <= 3});
    return out;
}

bool ReportKindHasRecords(int ReportKind) {
    if (!gPreDataList) return false;
    for (int i = 0; i < gPreDataList->Count(); ++i)
        if (gPreDataList->GetItem(i)->ReportKind == ReportKind) return true;
    return false;
}

bool AskTallyStock(const std::function<bool(bool& WithHardware)>& ShowStockDialog, bool& WithHardware) {
    // The lists are emptied before the dialog opens, so after a cancel the records of the previous
    // tally are gone from memory although its file is untouched. Both lists must already exist.
    gMasterDataList->Clear();
    gPreDataList->Clear();
    gTallyDialogMode = 0;
    WithHardware = true;
    return ShowStockDialog(WithHardware);
}

void RunTally(const BuildingModel& Building, const std::function<bool(bool& WithHardware)>& ShowStockDialog,
              TProgressWindow& Progress) {
    bool hardware = true;
    // Nothing is saved after a cancel: the data file of the last tally
    // stays as it was.
    if (!AskTallyStock(ShowStockDialog, hardware)) return;
    RunTallyTakeOff(Building, hardware, Progress);
}

void RunTallyTakeOff(const BuildingModel& Building, bool WithHardware, TProgressWindow& Progress) {
    const bool hardware = WithHardware;
    const int range = TallyCuttingRange();
    Progress.BeginPhase("部材情報作成中", 5);
    MakeMemberTally(Building, 0, hardware, Progress);
    Progress.SetCaption("ソート中");
    Progress.SetPosition(1);
    SortPreData();
    Progress.SetCaption("木取り中");
    Progress.SetPosition(2);
    MakeKidori(1, gTallyPriceUser, range, Progress);
    Progress.SetCaption("木拾い中");
    Progress.SetPosition(3);
    // Counts only records of kinds 1 and 18 that are already in the list and appends its lines as
    // kind 2, so it has to follow the cutting.
    MakeKibiroi(ReportKinds({1, 18}), 2, 0, Progress);
    Progress.SetCaption("金物拾い中");
    Progress.SetPosition(4);
    MakeHardwareTally(3, Progress);
    Progress.SetPosition(5);
    const std::string name = TallyDataFileName(gTallyFileSelector);
    if (!name.empty()) SaveTallyData(gDataDir + "/" + name);
}

int ExportReportKindCsv(int ReportKind, const std::string& Title, TProgressWindow& Progress) {
    // The records are copied to a list of their own so that the export sees one report kind only.
    // With no record list the export still runs, on an empty list.
    TList_PreData records;
    if (gPreDataList)
        for (int i = 0; i < gPreDataList->Count(); ++i)
            if (gPreDataList->GetItem(i)->ReportKind == ReportKind) records.AddCopy(*gPreDataList->GetItem(i));
    return ExportTallyCsv(Title, records, Progress);
}

std::vector<TViewerTab> BuildViewerTabs(int ReportKind) {
    std::vector<TViewerTab> tabs;
    if (!gPreDataList) return tabs;
    for (int type = 0; type < cTallyMemberTypes; ++type) {
        // FillTallyTypeSets decides which types a kind shows: records of a type switched off there
        // stay in gPreDataList but get no tab. A kind outside the sets gives no tabs at all.
        if (!TallyTypeSetContains(ReportKind, type)) continue;
        TViewerTab tab;
        tab.MemberType = type;
        tab.Caption = TallyMemberTypeName(type);
        // Holds each row's position in gPreDataList, hidden by the zero width, so a row can be led
        // back to its record.
        tab.Columns.push_back({"index", 0});
        // Headers and the cells added further down are matched by position only, so a column
        // changed here needs the same change in the row of that kind.
        switch (ReportKind) {
            case kTallyMemberList:
                for (auto c : std::initializer_list<TViewerColumn>{{"名称"},
                                                                   {"材種"},
                                                                   {"等級", 60},
                                                                   {"W", 45},
                                                                   {"H", 45},
                                                                   {"実長"},
                                                                   {"切上長さ"},
                                                                   {"階", 30},
                                                                   {"割付番号"},
                                                                   {"数", 30},
                                                                   {"通り名称", 100}})
                    tab.Columns.push_back(c);
                break;
            case kTallyCuttingList:
                for (const char* h :
                     {"種類", "樹種", "等級", "材幅", "材成", "定尺", "階", "材番号", "実長", "使用長さ", "残材長さ"})
                    tab.Columns.push_back({h});
                break;
            case kTallyStockTakeOff:
                for (const char* h : {"樹種", "等級", "長さ", "材幅", "材成", "本数"}) tab.Columns.push_back({h});
                break;
            case kTallyHardwareList:
                for (const char* h : {"名称", "本数", "", "", "", "", ""}) tab.Columns.push_back({h});
                break;
            default:
                break;
        }
        for (int i = 0; i < gPreDataList->Count(); ++i) {
            const TPreData& r = *gPreDataList->GetItem(i);
            if (r.ReportKind != ReportKind || r.MemberType != type) continue;
            std::string mat, grade;
            GetMaterialGrade(r.MasterIndex, mat, grade);
            const bool red = IsZeroEps(r.StockLength);
            const std::string index = IntToStr(i);
            // Puts the index first and keeps Rows and RedRows the same length. Only cutting and
            // stock rows are marked red, while tab.Red below is set for any kind.
            auto add = [&](std::vector<std::string> row) {
                row.insert(row.begin(), index);
                tab.Rows.push_back(std::move(row));
                tab.RedRows.push_back(red && (ReportKind == kTallyCuttingList || ReportKind == kTallyStockTakeOff));
            };
            switch (ReportKind) {
                case kTallyMemberList:
                    add({r.Name.str(), mat, grade, TwoDec(r.Width, true), TwoDec(r.Height, true),
                         TwoDec(r.Length, true), BlankZero(r.RoundedLength), BlankZero(r.Floor), r.LayoutName.str(),
                         BlankZero(r.Count), r.GridText.str()});
                    break;
                case kTallyCuttingList:
                    // The first piece shares the row with the stock length's own data. A record
                    // with three pieces gives three rows: this one, then two with only storey,
                    // piece name and length, all with the same index.
                    add({TallyMemberTypeName(r.MemberType), mat, grade, TwoDec(r.Width, false), TwoDec(r.Height, false),
                         Shortest(r.StockLength), IntToStr(r.PieceFloor[0]), r.PieceName[0].str(),
                         TwoDec(r.PieceLength[0], false), Shortest(r.TotalLength), Shortest(r.RemnantLength)});
                    // The bound keeps p below cTallyPieces whatever PieceCount says.
                    for (int p = 1; p < std::min<int>(r.PieceCount, cTallyPieces); ++p) {
                        const size_t q = static_cast<size_t>(p);
                        add({"", "", "", "", "", "", IntToStr(r.PieceFloor[q]), r.PieceName[q].str(),
                             TwoDec(r.PieceLength[q], false), "", ""});
                    }
                    break;
                case kTallyStockTakeOff:
                    add({mat, grade, Shortest(r.StockLength), TwoDec(r.Width, true), TwoDec(r.Height, true),
                         BlankZero(r.Count)});
                    break;
                case kTallyHardwareList:
                    add({r.Name.str(), BlankZero(r.Count), "", "", "", "", ""});
                    break;
                default:
                    // Other kinds have no cells here, but the row with only its index still makes
                    // the tab appear.
                    add({});
                    break;
            }
            if (red) tab.Red = true;
        }
        if (!tab.Rows.empty()) tabs.push_back(std::move(tab));
    }
    return tabs;
}
