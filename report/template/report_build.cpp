/*
 * Builds the reports of a mode as page files in folders below the project folder, and answers
 * which folder, kind and name belong to a tab. BuildReport loads each report's page standard,
 * keeps a folder whose page files are all there, and otherwise runs the template to compose the
 * pages anew. The user's check list lies inside a folder that may be deleted, so it is copied to
 * the project folder first and put back afterwards. After a making, one common stamp is written to
 * the folders of the mode, and ReportPagesStamp later reads it back to tell whether they belong
 * together. The window state is shared by all these steps, and its view and pixel size are changed
 * only while pages are composed.
 */
#include "report/template/report_build.h"

#include <cstring>

#include "calc/common/calc_inputs_edition.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/row_helpers.h"
#include "report/tables/axis_labels.h"
#include "report/tables/line_rows.h"
#include "report/composition/report_tags.h"
#include "report/composition/tag_expansion.h"
#include "report/template/template_run.h"

namespace {

constexpr const char* cCheckListFile = "StaChkList.dat";
// The stamp of the making of a folder's pages, written once they are all
// there: 8 bytes, the results' ReportStamp.
constexpr const char* cPagesStampFile = "StaStamp.dat";

std::string PagesStampFileOf(const std::string& Folder) {
    return IncludeTrailingPathDelimiter(Folder) + cPagesStampFile;
}

// One report of a mode; its index in the table is the tab number. Folder serves both as the
// directory name below the project folder and as the name ReportNameOf returns, so changing it
// also changes where existing pages are looked for.
struct TReportOfMode {
    const char* Folder;
    uint8_t Kind;
    const char* Progress;
};

// Mode 2 has a single report and every other value gets the two of the first table. The tables are
// static, so the returned pointer stays valid after the call; Count is the limit callers must keep
// to.
const TReportOfMode* ReportsOf(uint8_t Mode, int& Count) {
    static const TReportOfMode mode1[2] = {{"構造計算書", 2, "構造計算書　作成中.."},
                                           {"構造計算概要書", 3, "構造計算概要書　作成中.."}};
    static const TReportOfMode mode2[1] = {{"壁量計算書", 1, "壁量計算書　作成中.."}};
    Count = Mode == 2 ? 1 : 2;
    return Mode == 2 ? mode2 : mode1;
}

std::string SetFolderOf(uint8_t Kind) {
    return Kind == kReportWallQuantity      ? gHekryoStatementDir
           : Kind == kReportAllowableStress ? gKyoyouStatementDir
                                            : gGaiyouStatementDir;
}

std::string IniNameOf(const TKeisanEnv& E, uint8_t Kind) {
    return Kind == kReportWallQuantity      ? E.HekSta_KijunFile
           : Kind == kReportAllowableStress ? E.KyoSta_KijunFile
                                            : E.GaiSta_KijunFile;
}

// Missing and unreadable files both give false, so a caller need not tell them apart. Bytes is set
// only after the whole load succeeded.
bool ReadAll(const std::string& File, std::string& Bytes) {
    if (!FileExists(File)) return false;
    try {
        TMemoryStream m;
        m.LoadFromFile(File);
        Bytes = m.Bytes();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// Puts the check list of a report folder into the project folder and makes
// sure the copy is whole; false when it is not (the folder must then stay).
bool SetCheckListAside(const std::string& ReportFolder, bool& SetAside) {
    const std::string source = IncludeTrailingPathDelimiter(ReportFolder) + cCheckListFile;
    // No check list is a success, and SetAside is deliberately left as it was: if an earlier call
    // already put the list aside, the flag stays true and the list is still restored.
    if (!FileExists(source)) return true;
    const std::string target = IncludeTrailingPathDelimiter(gDataDir) + cCheckListFile;
    std::string a, b;
    // Both files are read back and compared byte for byte, because the caller deletes the source
    // folder on the strength of this result.
    if (!CopyFile(source, target, false) || !ReadAll(source, a) || !ReadAll(target, b) || a != b) return false;
    SetAside = true;
    return true;
}

void DeleteReportFolder(const std::string& Folder) {
    if (DirectoryExists(Folder)) DeletePermanently(Folder, gDataDir);
}

// Counterpart of SetCheckListAside. The folder may have just been deleted, so it is created first,
// and the kept copy is removed only once copying back succeeded; otherwise it stays in the project
// folder.
void RestoreCheckList(const std::string& ReportFolder) {
    const std::string kept = IncludeTrailingPathDelimiter(gDataDir) + cCheckListFile;
    if (!FileExists(kept)) return;
    ForceDirectories(ReportFolder);
    if (CopyFile(kept, IncludeTrailingPathDelimiter(ReportFolder) + cCheckListFile, false)) DeleteFile(kept);
}

const char* const cCheckListLost = "チェックリストを退避できなかったため、計算書を作成しませんでした。";

}  // namespace

// Gives an empty string for a tab outside the mode's table or when no project folder is set.
std::string ReportFolderOf(uint8_t Mode, int Tab) {
    int n = 0;
    const TReportOfMode* r = ReportsOf(Mode, n);
    if (Tab < 0 || Tab >= n || gDataDir.empty()) return {};
    return IncludeTrailingPathDelimiter(gDataDir) + r[Tab].Folder;
}

// Returns the stamp shared by all report folders of the mode, or 0 when there is no such stamp: a
// file is missing, is not exactly 8 bytes, holds 0, or differs from the one before. With stamps 7
// and 7 the result is 7; with 7 and 8 it is 0.
uint64_t ReportPagesStamp(uint8_t Mode) {
    int count = 0;
    ReportsOf(Mode, count);
    uint64_t stamp = 0;
    for (int t = 0; t < count; ++t) {
        const std::string folder = ReportFolderOf(Mode, t);
        std::string bytes;
        uint64_t v = 0;
        if (folder.empty() || !ReadAll(PagesStampFileOf(folder), bytes) || bytes.size() != sizeof v) return 0;
        std::memcpy(&v, bytes.data(), sizeof v);
        if (v == 0 || (t > 0 && v != stamp)) return 0;
        stamp = v;
    }
    return stamp;
}

// Tells whether pages 1 to PageCount are all on disk; a single gap means the report is composed
// again. It also creates the folder as a side effect, even when the answer is false.
bool AllPageFilesExist(const TStatement_Kijun& Kijun) {
    const std::string& folder = Kijun.Paper.ReportFolder;
    if (folder.empty()) return false;
    ForceDirectories(folder);
    if (Kijun.Paper.PageCount <= 0) return false;
    for (int32_t i = 1; i <= Kijun.Paper.PageCount; ++i)
        if (!FileExists(IncludeTrailingPathDelimiter(folder) + PageFileName(i))) return false;
    return true;
}

// Replaces the text of each NG row with the title of the guide heading its numbers point to. A row
// without a matching heading keeps its text. It needs the guides of the finished report, so it
// runs after the template.
void LinkNGHeadings(TReportWindowState& Window, bool Summary) {
    const TList_Statement_Kijun_Guide& guides = Window.Kijun.Guides;
    for (int i = 0; i < Window.NG.List.Count(); ++i) {
        TStatement_NG_Data* row = Window.NG.List.GetItem(i);
        const int32_t h[5] = {row->Heading1, row->Heading2, row->Heading3, row->Heading4, row->Heading5};
        if (!Summary) {
            std::string number;
            // Levels that are 0 or less are skipped: 2, 3, 0, 0, 0 becomes "2.3".
            for (int32_t v : h)
                if (v > 0) number += (number.empty() ? "" : ".") + IntToStr(v);
            if (number.empty()) continue;
            // The trailing space ends the number, so "2.3 " does not match a heading that begins
            // with "2.31 " or "2.3.1 ".
            number += " ";
            for (int g = 0; g < guides.Count(); ++g) {
                const std::string& s = guides.GetItem(g)->Heading;
                if (s.rfind(number, 0) == 0) row->Text = s.substr(number.size());
            }
            continue;
        }
        // Summary headings are found in two steps: first the chapter, then the item below it. With
        // Heading1 = 3 and Heading2 = 2, the search finds the heading starting with "§3", then the
        // next one containing "【2．", and takes what stands between that marker and "】".
        const std::string chapter = "§" + IntToStr(h[0]);
        int g = 0;
        while (g < guides.Count() && guides.GetItem(g)->Heading.rfind(chapter, 0) != 0) ++g;
        if (g >= guides.Count()) continue;
        const std::string marker = "【" + IntToStr(h[1]) + "．";
        for (int j = g + 1; j < guides.Count(); ++j) {
            const std::string& s = guides.GetItem(j)->Heading;
            const size_t p = s.find(marker);
            if (p == std::string::npos) continue;
            row->Text = s.substr(p + marker.size());
            const size_t close = row->Text.find("】");
            if (close != std::string::npos) row->Text.resize(close);
            break;
        }
    }
}

// Checks the settings file of each report before its standard is loaded. A report that is up to
// date and has its own kept standard in its folder is skipped.
void CheckReportPageStandards(const TReportWindowState& Window, uint8_t UpToDate) {
    int count = 0;
    const TReportOfMode* reports = ReportsOf(Window.Mode, count);
    const TKeisanEnv& env = ReportEnv(Window);
    for (int t = 0; t < count; ++t) {
        const std::string kept = IncludeTrailingPathDelimiter(ReportFolderOf(Window.Mode, t)) + cPageStandardFile;
        if (UpToDate == 0 || !FileExists(kept))
            CheckPageStandardIni(SetFolderOf(reports[t].Kind), reports[t].Kind, IniNameOf(env, reports[t].Kind));
    }
}

// Returns false when there is no project folder or the check list could not be put aside, and
// throws when composing fails. UpToDate 0 discards all folders of the mode first; any other value
// lets complete ones be reused.
bool BuildReport(const BuildingModel& Building, TKeisanMain& Results, TReportWindowState& Window, uint8_t UpToDate,
                 uint8_t TemplateFlag) {
    if (gDataDir.empty()) return false;
    // Neither the plan nor the results change while the pages are composed.
    const TJoistRoomsHeld joists;
    const TWallLinesHeld wallLines;
    const TAxisLabelsHeld axisLabels;
    const TAssumedLoadsHeld assumedLoads;
    // Reports kept from an earlier build show this building's figures too.
    Window.Building = &Building;
    // The window holds on to the addresses of both objects, so they must live as long as it uses
    // them.
    Window.Results = &Results;
    int count = 0;
    const TReportOfMode* reports = ReportsOf(Window.Mode, count);
    bool setAside = false;
    const TKeisanEnv& env = ReportEnv(Window);
    CheckReportPageStandards(Window, UpToDate);
    if (UpToDate == 0) {
        // Only the first tab's folder is searched for the check list here, and this must come
        // before the deletion loop below.
        if (!SetCheckListAside(ReportFolderOf(Window.Mode, 0), setAside)) {
            MessageDlg(cCheckListLost, mtError, {mbOK});
            return false;
        }
        for (int t = 0; t < count; ++t) DeleteReportFolder(ReportFolderOf(Window.Mode, t));
    }
    bool made = false;
    const std::array<double, 4> savedView = Window.PageView;
    const int32_t savedW = Window.PagePixelWidth, savedH = Window.PagePixelHeight;
    for (int t = 0; t < count; ++t) {
        const TReportOfMode& r = reports[t];
        const std::string folder = ReportFolderOf(Window.Mode, t);
        ShowProgressStep(r.Progress, Window.Progress);
        Window.Sabun.Clear();
        Window.NG.Clear();
        int result = LoadPageStandard(Window.Kijun, folder, SetFolderOf(r.Kind), r.Kind, IniNameOf(env, r.Kind));
        // A result of 2 means the pages on disk can't be kept: the folder is emptied out here, and
        // the same value later marks the report as made.
        if (result == 2) {
            if (!SetCheckListAside(folder, setAside)) {
                MessageDlg(cCheckListLost, mtError, {mbOK});
                return false;
            }
            DeleteReportFolder(folder);
        }
        const bool complete = AllPageFilesExist(Window.Kijun);
        // This comes after AllPageFilesExist and before composing, so the list is back in its
        // folder whether or not pages have to be made.
        if (setAside) {
            RestoreCheckList(folder);
            setAside = false;
        }
        if (!complete) {
            const double w = Window.Kijun.Paper.SheetWidth(), h = Window.Kijun.Paper.SheetHeight();
            // Pixels and view keep a fixed ratio of 1000 to 1: a sheet width of 210 gives 21000
            // pixels and a view width of 21.
            Window.PagePixelWidth = static_cast<int32_t>(100 * w);
            Window.PagePixelHeight = static_cast<int32_t>(100 * h);
            Window.PageView = {0, 0, w / 10, h / 10};
            DropPendingPages(Window);
            // Pages being made are no pages of any stamp until all are.
            if (FileExists(PagesStampFileOf(folder))) DeleteFile(PagesStampFileOf(folder));
            try {
                Window.Kijun.Paper.PageCount = RunReportTemplate(Building, Results, Window, TemplateFlag);
                if (Window.Kijun.Paper.PageCount > 0) FinishPages(Window);
                // Only the second report of mode 1 uses the "§" and "【" headings. The rows are
                // linked before saving, so the file holds the final texts.
                LinkNGHeadings(Window, Window.Mode == 1 && t == 1);
                Window.NG.SaveToFile(folder);
                result = 2;
                SavePageStandard(Window.Kijun, folder);
            } catch (const Exception& e) {
                DropPendingPages(Window);
                // A report stopped half way is not kept as if whole: its
                // pages go (the check list stays), the next opening composes it.
                Window.PageView = savedView;
                Window.PagePixelWidth = savedW, Window.PagePixelHeight = savedH;
                Window.Kijun.Paper.PageCount = 0;
                bool aside = false;
                // The folder is deleted only if its check list was secured; otherwise it is left
                // in place.
                if (SetCheckListAside(folder, aside)) {
                    DeleteReportFolder(folder);
                    if (aside) RestoreCheckList(folder);
                }
                // An abort passes on unchanged, while other exceptions are rethrown with a note
                // that the earlier report is gone.
                if (dynamic_cast<const EAbort*>(&e)) throw;
                // A write that failed (a full disk): the pages of the report
                // before this one were removed for the new ones.
                throw EInOutError(e.Message() +
                                  "\n計算書を作成できませんでした。前に作成した計算書は、作り直すために削除したため残っていません。"
                                  "\n空き容量を確保してから、もう一度作成してください。");
            }
        } else if (result == 2) {
            SavePageStandard(Window.Kijun, folder);
        }
        if (result == 2) {
            made = true;
            Window.Regenerated = 1;
        }
        Window.CurrentPage[static_cast<size_t>(t)] = 1;
    }
    // One stamp for the making, in every folder of the mode after its pages:
    // the report window reuses the folders only while they hold the stamp
    // of the results it reads.
    if (made) {
        // The stamp is read after this call, so a change made to it here reaches the files. It
        // goes to reused folders too, since ReportPagesStamp accepts only equal stamps.
        NoteReportMade(Results, env);
        const uint64_t stamp = Results.ReportStamp;
        for (int t = 0; t < count; ++t)
            SaveFileBytes(PagesStampFileOf(ReportFolderOf(Window.Mode, t)),
                          std::string_view(reinterpret_cast<const char*>(&stamp), sizeof stamp));
    }
    Window.PageView = savedView;
    Window.PagePixelWidth = savedW, Window.PagePixelHeight = savedH;
    return true;
}

// Returns 0 for a tab the mode does not have, which LoadReportKindStandard takes as its sign to
// stop.
uint8_t ReportKindOf(uint8_t Mode, int Tab) {
    int n = 0;
    const TReportOfMode* r = ReportsOf(Mode, n);
    return Tab >= 0 && Tab < n ? r[Tab].Kind : 0;
}

std::string ReportNameOf(uint8_t Mode, int Tab) {
    int n = 0;
    const TReportOfMode* r = ReportsOf(Mode, n);
    return Tab >= 0 && Tab < n ? r[Tab].Folder : "";
}

// Loads the standard of one tab with the same folder, kind and settings file that BuildReport
// uses, without composing anything. For a tab that does not exist it returns 0 and leaves the
// window's standard untouched.
int LoadReportKindStandard(TReportWindowState& Window, int Tab) {
    const uint8_t kind = ReportKindOf(Window.Mode, Tab);
    if (kind == 0) return 0;
    return LoadPageStandard(Window.Kijun, ReportFolderOf(Window.Mode, Tab), SetFolderOf(kind), kind,
                            IniNameOf(ReportEnv(Window), kind));
}
