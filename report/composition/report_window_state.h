#pragma once

// The state of one opening of the report window as a plain object: the page
// standard and the page in memory, the settings, the view of the page, the
// report values and page marks, the pattern names and the progress of the
// running operation. The window form owns one; the page routines, the tag
// routines, the builders and the painters take this object, never the form.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/generation/section_marks.h"
#include "platform/canvas.h"
#include "platform/progress.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "report/pages/page_standard.h"
#include "report/pages/report_page.h"
#include "report/tables/ng_list.h"
#include "report/tables/report_work.h"

class BuildingModel;
class TKeisanMain;
class TList_TDanmen;

constexpr int cPageMarkGroups = 20;  // groups 1..20
constexpr int cPageMarkItems = 41;   // items 0..40
constexpr size_t cCommonTagWidthCap = 60;
constexpr size_t cReferenceCount = 40;

// The values that the tags of every report of the window read.
struct TReportValues {
    std::string ReportNo;
    std::string YearMonth;
    std::string Date;
    std::string ProjectName;
    std::string Site;
    std::string Owner;
    std::string Designer;
    // [group - 1][item]; 0 until a "%PAGE" mark sets it.
    std::array<std::array<int32_t, cPageMarkItems>, cPageMarkGroups> PageMarks{};
    int32_t CommonWidth = 0;
    // The cross references of the templates: first and last page, 0 unset.
    std::array<std::array<int32_t, 2>, cReferenceCount> References{};

    void Clear() { *this = TReportValues(); }
    int32_t PageMark(int Group, int Item) const { return PageMarks[Group - 1][Item]; }
};

// The progress window of the running operation and its step count.
struct TReportProgress {
    TProgressWindow* Window = nullptr;
    int Position = 0;
};

class TReportWindowState {
public:
    TReportWindowState();
    TReportWindowState(const TReportWindowState&) = delete;
    TReportWindowState& operator=(const TReportWindowState&) = delete;
    ~TReportWindowState();

    // World window of the page view (page millimetres) and its pixel size.
    std::array<double, 4> PageView{};  // X min, Y min, X max, Y max
    int32_t PagePixelWidth = 0, PagePixelHeight = 0;
    int32_t Fitted = 0;
    std::string AcceptedPageText;
    std::array<int32_t, 3> CurrentPage{1, 1, 1};  // by tab index

    std::unique_ptr<TKeisanEnv> Settings;
    std::unique_ptr<TDataWorkFile> ProjectSettings;
    TStatement_Kijun Kijun;
    TStatement_Page Page;
    // The table work data, the difference data and the NG list of the
    // report being built or shown.
    TStatement_Work Work;
    TStatement_Sabun Sabun;
    TStatement_NG NG;
    TReportValues Values;
    // The pages saved since the last finish of the pages whose texts still
    // hold a total-page tag, and the folder they went to: only these are
    // written again once the page count is known.
    std::vector<int32_t> TotalTagPages;
    std::string TotalTagFolder;
    bool TotalTagFolders = false;  // saves went to more than one folder
    // Of those pages, the ones not yet in their page files: their bytes
    // (offset, size) in one work file of TotalTagFolder, so that each page
    // file is written once, when the count is known.
    std::unique_ptr<TFileStream> PendingPagesFile;
    std::map<int32_t, std::pair<Int64, size_t>> PendingPages;

    uint8_t Printing = 0;
    TStringList PatternNames;         // 30 drawing patterns, object = index
    TStringList SectionPatternNames;  // 10 section patterns, object = index
    int32_t SavedPatternSet = 0;
    TReportProgress Progress;
    uint8_t Regenerated = 0;
    uint8_t Mode = 1;  // 1 allowable stress with its summary, 2 wall quantity
    // The building and results the reports are of (not owned), set by the
    // window that opens them and by each build; the page figures draw these.
    const BuildingModel* Building = nullptr;
    TKeisanMain* Results = nullptr;

    // The canvases the window hands over: the page box and the off-screen
    // figure bitmap. Null until the window installs them.
    void SetPageCanvas(std::unique_ptr<TCanvas> Canvas) { fPageCanvas = std::move(Canvas); }
    void SetFigureCanvas(std::unique_ptr<TCanvas> Canvas) { fFigureCanvas = std::move(Canvas); }
    TCanvas* GetPageCanvas() const { return fPageCanvas.get(); }
    TCanvas* GetFigureCanvas() const { return fFigureCanvas.get(); }

private:
    std::unique_ptr<TCanvas> fPageCanvas;
    std::unique_ptr<TCanvas> fFigureCanvas;
};

// Sets the message of the progress window and moves its bar one step on.
void ShowProgressStep(std::string_view Message, TReportProgress& Progress);
