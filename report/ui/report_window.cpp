/*
 * Runs the modal report window: it prepares the pages for one building and its results, shows them
 * by tab, heading and page, and sends them to a printer or PDF. The constructor only sets up; the
 * first show calls Open, which unpacks the folders, builds the report and hands over to
 * ShowReportKind. Page state lives in fState, which the painting, zooming, printing and navigation
 * methods share. Page changes go through AcceptedPageText, the text of the page really shown.
 * Closing leads through Shut, and a close asked for during composition is held back until Open has
 * returned.
 */
#include "report/ui/report_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "calc/common/calc_inputs_edition.h"
#include "calc/results/main/keisan_main.h"
#include "core/settings/environment_globals.h"
#include "core/shapes/drawing_styles.h"
#include "core/settings/feature_switches.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/ui/window_placement.h"
#include "geometry/tolerance.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_progress_window.h"
#include "platform/ui/qt_text.h"
#include "project/work_copy.h"
#include "report/check_lists/check_lists.h"
#include "report/output/page_painting.h"
#include "report/output/report_archives.h"
#include "report/output/report_figures.h"
#include "report/output/report_printing.h"
#include "report/composition/report_tags.h"
#include "report/template/report_build.h"
#include "report/ui/check_list_dialogs.h"
#include "report/ui/ng_list_window.h"
#include "views/elevation/section_window_model.h"
#include "views/ui/section_window.h"

namespace {

// Holds the page number of a heading in the guide tree, in column 0.
constexpr int cPageRole = Qt::UserRole + 1;

// Wraps the work of event handlers so that these exceptions do not travel into Qt's event loop.
// EAbort is caught first and ends quietly, as a cancelled step needs no message; other Exception
// types are shown to the user.
template <class F>
void Guarded(F&& Fn) {
    try {
        Fn();
    } catch (const EAbort&) {
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

// The progress of one long step, freed whichever way the step ends.
struct TStepProgress {
    TStepProgress(QWidget* Owner, TReportWindowState& State, int Max) : Window(Owner), fState(State) {
        Window.BeginPhase("", Max);
        // The state borrows a pointer to this object's window, so the destructor clears it before
        // the window goes.
        fState.Progress = {&Window, 0};
    }
    ~TStepProgress() {
        Window.Finish();
        fState.Progress = {};
    }
    TQtProgressWindow Window;

private:
    TReportWindowState& fState;
};

// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundEven(double V) { return std::nearbyint(V); }

}  // namespace

// Keeps pointers to Building and Results, so both must outlive the window. No report is made here;
// that waits for the first show.
TFKOZ10::TFKOZ10(QWidget* Owner, const BuildingModel& Building, TKeisanMain& Results, uint8_t Mode)
    : QDialog(Owner) {
    TBusyCursor busy;
    setObjectName(QStringLiteral("FKOZ10"));
    setWindowTitle(QStringLiteral("計算書計算書計算書計算書"));
    fState.Regenerated = 0;
    fState.Printing = 0;
    // A value other than 1 is taken as 2, so the rest of the code can test for these two modes
    // alone.
    fState.Mode = Mode == 1 ? 1 : 2;
    // Everything below the window is handed this building and these results.
    fState.Building = &Building;
    fState.Results = &Results;
    BuildControls();
    // Needs pntBrd from BuildControls, since the page canvas draws onto the paint box's canvas.
    fPageCanvas = std::make_unique<TVCLCanvas>(pntBrd->Canvas(), pntBrd);
    if (TFont* f = fPageCanvas->GetFont()) {
        f->SetName(pntBrd->Font()->Name());
        f->SetColor(clBlack);
    }
    fState.AcceptedPageText.clear();
    fState.ProjectSettings = std::make_unique<TDataWorkFile>();
    if (!gDataDir.empty()) fState.ProjectSettings->Read(gDataDir);
    InitReportValues(fState, *fState.Results);
    fState.Settings = std::make_unique<TKeisanEnv>();
    fState.Settings->LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    ReleaseSectionWindow();
    SortSectionMarks(*fState.Building->CoreLists.Danmen, *fState.ProjectSettings);
    // Remembered so that the destructor can put it back after Open has selected the report's own
    // set. The host callbacks are optional and tested before each call.
    if (ReportPlanHost().GetDrawPatternSet) fState.SavedPatternSet = ReportPlanHost().GetDrawPatternSet();
    resize(980, 590);
    FitFormToWorkArea(this);
    // Created hidden and owned as a child; it is filled and shown when the user asks for the list.
    NGWindow = new TFKOZ16(this);
    NGWindow->OnJump = [this](const std::string& Page) { GoToPage(Page); };
}

TFKOZ10::~TFKOZ10() {
    // fState and fPageCanvas, which the paint handler reads, are destroyed before the base class
    // deletes the paint box, so painting is switched off first.
    pntBrd->OnPaint = nullptr;
    if (fOpened && ReportPlanHost().SelectDrawPatternSet) {
        try {
            ReportPlanHost().SelectDrawPatternSet(fState.SavedPatternSet);
        } catch (...) {
        }
    }
    // The check lists are globals made by LoadCheckList; this window frees the one belonging to
    // its mode.
    if (fState.Mode == 1)
        gKyoStaChkList.reset();
    else
        gHekStaChkList.reset();
    // The elevations drew through a model of their own; it must not outlive
    // the drawing data it holds on to.
    ReleaseSectionReportModel();
}

// Creates the widgets and connects their signals. The tab, paint and resize handlers test fOpened,
// so events that arrive before Open has finished do not touch a report that is not there yet.
void TFKOZ10::BuildControls() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    v->addWidget(TabControl1);
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(50);
    auto* h = new QHBoxLayout(panel1);
    h->setContentsMargins(2, 2, 2, 2);
    // Makes one tool bar button and adds it to the row, so the order of calls is the order on
    // screen. Tag is copied into the click handler and selects the case in btn_Click.
    auto tool = [this, h, panel1](QToolButton*& B, const char* Name, const QString& Text, int Tag,
                                  const QString& Hint = {}) {
        B = new QToolButton(panel1);
        B->setObjectName(QString::fromLatin1(Name));
        B->setText(Text);
        B->setToolTip(Hint);
        B->setProperty("tag", Tag);
        B->setAutoRaise(true);
        connect(B, &QToolButton::clicked, this, [this, Tag] { Guarded([&] { btn_Click(Tag); }); });
        h->addWidget(B);
    };
    tool(btnPrint, "btnPrint", QStringLiteral("印刷"), 1);
    tool(btnPDF, "btnPDF", QStringLiteral("PDF出力"), 2);
    h->addSpacing(12);
    tool(btnPre, "btnPre", QStringLiteral("◀"), 3);
    edtPageNow = new QLineEdit(QStringLiteral("0"), panel1);
    edtPageNow->setObjectName(QStringLiteral("edtPageNow"));
    edtPageNow->setMaxLength(4);
    // Limits typing to digits in this range; whether the page exists is settled in
    // edtPageNowReturn.
    edtPageNow->setValidator(new QIntValidator(0, 9999, edtPageNow));
    edtPageNow->setAlignment(Qt::AlignCenter);
    edtPageNow->setFixedWidth(56);
    edtPageNow->installEventFilter(this);
    h->addWidget(edtPageNow);
    Label1 = new QLabel(QStringLiteral("／"), panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    h->addWidget(Label1);
    lblPageMax = new QLabel(QStringLiteral("0"), panel1);
    lblPageMax->setObjectName(QStringLiteral("lblPageMax"));
    h->addWidget(lblPageMax);
    tool(btnNext, "btnNext", QStringLiteral("▶"), 4);
    h->addSpacing(12);
    tool(btnRemake, "btnRemake", QStringLiteral("計算書再生成"), 5, QStringLiteral("計算書を作り直します"));
    btnRemake->setVisible(false);
    tool(btnChkList_Set, "btnChkList_Set", QStringLiteral("ﾁｪｯｸﾘｽﾄ設定"), 6,
         QStringLiteral("チェックリストの設定を行い、計算書を作り直します"));
    tool(btnChkList_Init, "btnChkList_Init", QStringLiteral("ﾁｪｯｸﾘｽﾄ初期化"), 7,
         QStringLiteral("チェックリストを初期状態に戻し、計算書を作り直します"));
    tool(btnSbnView, "btnSbnView", QStringLiteral("差分表示"), 8, QStringLiteral("差分を表示します"));
    btnSbnView->setVisible(false);
    tool(btnNGView, "btnNGView", QStringLiteral("NG表示"), 9, QStringLiteral("NGを表示します"));
    h->addStretch();
    v->addWidget(panel1);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    treView = new QTreeWidget(Splitter1);
    treView->setObjectName(QStringLiteral("treView"));
    treView->setHeaderHidden(true);
    treView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pntBrd = new TQPaintBoxWidget(Splitter1);
    pntBrd->setObjectName(QStringLiteral("pntBrd"));
    pntBrd->SetColor(clWhite);
    // World Y grows upwards while pixel Y grows downwards, which is why WheelZoom adds in Y where
    // it subtracts in X.
    pntBrd->ReverseY = true;
    pntBrd->SetMinW(100);
    // These limits apply to the width of sheet visible in the box, as the tests in WheelZoom show.
    pntBrd->SetMaxW(1000);
    pntBrd->SetAutoLocalSize(true);
    Splitter1->addWidget(treView);
    Splitter1->addWidget(pntBrd);
    Splitter1->setSizes({297, 683});
    v->addWidget(Splitter1, 1);
    BmpPntBrd = new TQPaintBoxWidget(this);
    BmpPntBrd->setObjectName(QStringLiteral("BmpPntBrd"));
    BmpPntBrd->SetSize(100, 100);
    BmpPntBrd->ReverseY = true;
    BmpPntBrd->SetMinW(50);
    BmpPntBrd->SetMaxW(1e11);
    BmpPntBrd->setVisible(false);

    connect(TabControl1, &QTabBar::currentChanged, this, [this](int Index) {
        // The index is -1 when the bar has no tabs.
        if (!fOpened || Index < 0) return;
        Guarded([&] {
            ShowReportKind(Index);
            PaintPage();
        });
    });
    connect(treView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Node, QTreeWidgetItem*) { Guarded([&] { treViewChange(Node); }); });
    pntBrd->OnPaint = [this] {
        if (!fOpened) return;
        for (int i = 0; i < 4; ++i)
            fState.PageView[static_cast<size_t>(i)] = std::floor(pntBrd->GetWorldRect(i) + 0.5);
        fState.PagePixelWidth = pntBrd->GetPixelRect(2);
        fState.PagePixelHeight = pntBrd->GetPixelRect(3);
        PaintReportPage(fState, TPagePaintTarget{*fPageCanvas, *pntBrd->Canvas(), *pntBrd, false});
    };
    pntBrd->OnZoomAll = [this] { FitPageToView(); };
    pntBrd->OnResize = [this] {
        if (fOpened) FitPageToView();
    };
    pntBrd->OnMouseWheel = [this](TShiftState, int32_t Delta, int32_t X, int32_t Y, bool& Handled) {
        WheelZoom(Delta, X, Y, Handled);
    };
}

// A bar without tabs reports -1; 0 keeps the result usable as an index into CurrentPage.
int TFKOZ10::CurrentTab() const { return std::max(0, TabControl1->currentIndex()); }

// Reads the label written by ShowReportKind, so the count belongs to the kind now shown;
// unreadable text counts as 0.
int32_t TFKOZ10::PageCount() const { return StrToIntDef(FromQString(lblPageMax->text()), 0); }

void TFKOZ10::LoadPatternNames() {
    const std::string file =
        IncludeTrailingPathDelimiter(gMastDir) + (fState.Mode == 1 ? "作図環境_許容.ini" : "作図環境_壁量.ini");
    TDrawPtnList plan;
    TDrawPtnListD section;
    // Without the file, both name lists are still filled, from pattern lists that have loaded
    // nothing.
    if (FileExists(file)) {
        plan.LoadNames(file);
        section.LoadNames(file);
    }
    plan.FillNames(fState.PatternNames);
    section.FillNames(fState.SectionPatternNames);
}

// Creates the global list of this mode on first use and loads it from the folder of tab 0. Reset
// is handed on to the loader: Open passes 1 when the pages have to be made again, and the reset
// button passes 1 too.
void TFKOZ10::LoadCheckList(uint8_t Reset) {
    const std::string folder = ReportFolderOf(fState.Mode, 0);
    if (fState.Mode == 1) {
        if (!gKyoStaChkList) gKyoStaChkList = std::make_unique<TList_KyoSta_ChkList>();
        gKyoStaChkList->LoadFromFolder(folder, *fState.Building, *fState.Results, Reset);
    } else {
        if (!gHekStaChkList) gHekStaChkList = std::make_unique<TList_HekSta_ChkList>();
        gHekStaChkList->LoadFromFolder(folder, *fState.Building, *fState.Results, Reset);
    }
}

// Gets the window from empty to showing its first tab, once. An exception on the way leaves
// fOpened false, which showEvent takes as the sign to close.
void TFKOZ10::Open() {
    if (fOpened) return;
    TBusyCursor busy;
    // Pages made from these results with other report settings (an undo
    // gives the mark back, the settings stay) are made again.
    const bool marked = ReportMarkOfTheseSettings(*fState.Results, *fState.Settings);
    // Before the folders are unpacked or the check list stored.
    CheckReportPageStandards(fState, marked ? 1 : 0);
    uint8_t current = 0;
    {
        TStepProgress progress(this, fState, fState.Mode == 1 ? 3 : 2);
        TQtProgressWindow steps(this);
        PackReportFolders(fState, false, marked, &steps);
        steps.Finish();
        // Pages made after the results were saved (the project left unsaved,
        // the program stopped) carry a stamp the results do not: made again.
        current = ReportOfTheseSettings(*fState.Results, *fState.Settings, ReportPagesStamp(fState.Mode)) ? 1 : 0;
        // The settings mark matched, but the stamp of the unpacked pages did not. The stored
        // reports are removed and the page standards checked again as for a new report, before
        // BuildReport runs with current 0.
        if (marked && current == 0) {
            CheckReportPageStandards(fState, 0);
            RemoveStoredReports();
        }
        TBuilder owner;
        const std::string code = gDataDir.empty() ? std::string() : owner.ReadItem(gDataDir, 9);
        const std::string caption = std::string(fState.Mode == 1 ? "構造計算書" : "壁量計算書") + " - " +
                                    GetProjectName() + "(" + code + ")";
        setWindowTitle(ToQString(caption));
        // Emptying and refilling the bar changes its current tab; the first tab is shown by the
        // direct call at the end instead.
        const QSignalBlocker block(TabControl1);
        while (TabControl1->count() > 0) TabControl1->removeTab(0);
        if (fState.Mode == 1) {
            TabControl1->addTab(QStringLiteral("構造計算書"));
            TabControl1->addTab(QStringLiteral("構造計算概要書"));
        } else {
            TabControl1->addTab(QStringLiteral("壁量計算書"));
        }
        // The main window draws with the report's pattern set meanwhile.
        if (ReportPlanHost().SelectDrawPatternSet) ReportPlanHost().SelectDrawPatternSet(fState.Mode == 1 ? 1 : 2);
        LoadCheckList(current == 0 ? 1 : 0);
        LoadPatternNames();
        TabControl1->setCurrentIndex(0);
        BuildReport(*fState.Building, *fState.Results, fState, current, 1);
    }
    // Set after the inner block, so the progress windows are gone and fState.Progress is cleared
    // before the first page is shown.
    fOpened = true;
    ShowReportKind(0);
}

// Packs the folders and saves the list window's settings, once. closeEvent, done and
// OpenReportWindow all call it, and one close can pass through several of them; the later calls
// return at the first test. A window that never opened has nothing to pack.
void TFKOZ10::Shut() {
    if (fShut || !fOpened) return;
    // Set before the work, so a failed packing is reported once and not repeated by the next
    // caller.
    fShut = true;
    TBusyCursor busy;
    TStepProgress progress(this, fState, 1);
    TQtProgressWindow steps(this);
    // The second argument is true here and false in Open; the third tells whether pages were
    // regenerated in this window.
    PackReportFolders(fState, true, fState.Regenerated != 0, &steps);
    steps.Finish();
    if (NGWindow) NGWindow->SaveSettings();
}

void TFKOZ10::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (fOpened || fComposing) return;
    // While this is set, closeEvent and done just record the request. Closing at once would take
    // the window down while Open is still using it.
    fComposing = true;
    Guarded([this] { Open(); });
    fComposing = false;
    // Composition stopped (中止) or failed: there is no report to show.
    if (!fOpened && !fCloseAsked) fCloseAsked = Rejected;
    // exec() starts its loop only once this show has returned.
    if (fCloseAsked) QMetaObject::invokeMethod(this, [this, r = *fCloseAsked] { done(r); }, Qt::QueuedConnection);
}

void TFKOZ10::closeEvent(QCloseEvent* Event) {
    if (fComposing) {
        // Keeps a result already recorded by done.
        if (!fCloseAsked) fCloseAsked = Rejected;
        Event->ignore();
        return;
    }
    Guarded([this] { Shut(); });
    ReleaseSectionWindow();
    QDialog::closeEvent(Event);
}

// Accept, reject and Escape all end here, so the report is shut before the dialog's loop is left.
void TFKOZ10::done(int Result) {
    if (fComposing) {
        fCloseAsked = Result;
        return;
    }
    Guarded([this] { Shut(); });
    QDialog::done(Result);
}

// Switches all shown data to one tab: standard, failed items, page and heading tree. The standard
// is loaded first because the page count, headings and sheet size below are read from it.
void TFKOZ10::ShowReportKind(int Tab) {
    LoadReportKindStandard(fState, Tab);
    const TKeisanEnv& env = *fState.Settings;
    // In mode 1 the check list belongs to the first tab, so the buttons are off on the second even
    // when the setting is on.
    const bool checks = fState.Mode == 1 ? (Tab == 0 && env.KyoSta_ChkList) : env.HekSta_ChkList;
    btnChkList_Set->setEnabled(checks);
    btnChkList_Init->setEnabled(checks);
    const std::string folder = ReportFolderOf(fState.Mode, Tab);
    fState.NG.LoadFromFile(folder);
    lblPageMax->setText(QString::number(fState.Kijun.Paper.PageCount));
    // Each tab keeps its own current page, so returning to a tab loads the page it last showed.
    const size_t t = static_cast<size_t>(std::clamp(Tab, 0, 2));
    fState.Page.Clear();
    LoadPageFile(fState.Page, folder, fState.CurrentPage[t]);

    // Clearing and filling the tree can change its current item; while this is false,
    // treViewChange ignores that and does not jump to another page.
    fTreeReady = false;
    treView->clear();
    QTreeWidgetItem* top = nullptr;
    for (int i = 0; i < fState.Kijun.Guides.Count(); ++i) {
        const TStatement_Kijun_Guide& g = *fState.Kijun.Guides.GetItem(i);
        // An entry with Item 0 starts a heading and the following nonzero ones go below it. The
        // sequence 0, 1, 2, 0 gives two headings, the first with two children. A nonzero entry
        // before any heading stands at the top level and serves as the heading itself.
        QTreeWidgetItem* node = g.Item != 0 && top ? new QTreeWidgetItem(top) : new QTreeWidgetItem(treView);
        if (!(g.Item != 0 && top)) top = node;
        node->setText(0, ToQString(g.Heading));
        node->setData(0, cPageRole, g.Page);
    }
    treView->expandAll();
    fTreeReady = true;

    // An open list would show items of the previous kind. It is closed here and marked stale
    // below, so the next press of the button refills it.
    if (NGWindow->isVisible()) NGWindow->close();
    btnNGView->setEnabled(fState.NG.List.Count() > 0);
    if (btnNGView->isEnabled()) NGWindow->ShowNGList(0, fState.NG, fState.Kijun.Paper.ReportKind);
    edtPageNow->setText(QString::number(fState.CurrentPage[t]));
    // Updated together with the box, since leaving the box restores this text.
    fState.AcceptedPageText = FromQString(edtPageNow->text());
    FitPageToView();
}

// Loads and paints a page and remembers it for the current tab. The number is not checked against
// the page count here, so callers settle that beforehand.
void TFKOZ10::ShowPage(int32_t Page) {
    edtPageNow->setText(QString::number(Page));
    fState.CurrentPage[static_cast<size_t>(CurrentTab())] = Page;
    fState.Page.Clear();
    LoadPageFile(fState.Page, ReportFolderOf(fState.Mode, CurrentTab()), Page);
    fState.AcceptedPageText = FromQString(edtPageNow->text());
    PaintPage();
}

// Entry point for jumps from the list window. Unreadable text, zero, negative numbers and the page
// already shown are ignored, and a number past the end goes to the last page: 12 in a report of 9
// pages shows 9. The inner max keeps the target at 1 when the count is 0.
void TFKOZ10::GoToPage(const std::string& PageText) {
    const int32_t n = StrToIntDef(PageText, 0);
    if (n <= 0 || PageText == fState.AcceptedPageText) return;
    ShowPage(std::min(n, std::max(1, PageCount())));
}

void TFKOZ10::PaintPage() { pntBrd->Repaint(); }

// Fits the sheet, or the fixed rectangle, into the box and centres it by widening one axis. A 210
// by 297 sheet in a 600 by 400 box with margin 10 leaves 580 by 380. The half height 148.5 / 380 *
// 580 rounds to 227, so X runs from -122 to 332. The margin is 454 / 580 * 10, rounded to 8,
// giving X -130 to 340 and Y -8 to 305.
void TFKOZ10::FitPageToView() {
    const int32_t width = pntBrd->Width(), height = pntBrd->Height();
    if (width <= 0 || height <= 0) return;
    double x0, y0, x1, y1, m;
    // With a fixed area the rectangle now shown is kept and gets no margin, so repeated fits do
    // not enlarge it by one.
    if (pntBrd->FixedOn()) {
        x0 = std::floor(pntBrd->GetWorldRect(0) + 0.5), y0 = std::floor(pntBrd->GetWorldRect(1) + 0.5);
        x1 = std::floor(pntBrd->GetWorldRect(2) + 0.5), y1 = std::floor(pntBrd->GetWorldRect(3) + 0.5);
        m = 0;
    } else {
        x0 = 0, y0 = 0, x1 = fState.Kijun.Paper.SheetWidth(), y1 = fState.Kijun.Paper.SheetHeight();
        m = gEnvSettings.ViewMarginPx;
    }
    // At least one pixel, so a box smaller than its margins causes no division by zero or negative
    // size.
    const double aw = std::max(1.0, width - 2 * m), ah = std::max(1.0, height - 2 * m);
    const double cx = DivTol(x0 + x1, 2, 1e-11), cy = DivTol(y0 + y1, 2, 1e-11);
    const double hw = DivTol(x1 - x0, 2, 1e-11), hh = DivTol(y1 - y0, 2, 1e-11);
    // True when the box is flatter than the area, so X is widened; otherwise Y is. The small
    // tolerance sends nearly equal proportions to the second branch.
    if (hw > 0 && ah / aw < hh / hw - 1e-4) {
        const double r = RoundEven(hh / ah * aw);
        x0 = cx - r, x1 = cx + r;
    } else {
        const double r = RoundEven(hw / aw * ah);
        y0 = cy - r, y1 = cy + r;
    }
    // Turns the pixel margin into sheet units at the scale just found; the same amount is added on
    // all four sides.
    const double d = RoundEven((x1 - x0) / aw * m);
    fState.PageView = {x0 - d, y0 - d, x1 + d, y1 + d};
    pntBrd->SetPixelRect(0, 0, width, height);
    const double maxW = pntBrd->MaxW();
    pntBrd->SetMaxW(1e11);  // the whole sheet, even when wider than the zoom limit
    pntBrd->ZoomToWorldRect(true, x0 - d, y0 - d, x1 + d, y1 + d);
    pntBrd->SetMaxW(maxW);
    fState.Fitted = 1;
    PaintPage();
}

// Zooms around the point under the cursor. Handled is set only when a zoom takes place; outside
// the box, at a zoom limit or with a zero delta it is left as it came.
void TFKOZ10::WheelZoom(int32_t Delta, int32_t X, int32_t Y, bool& Handled) {
    const int32_t w = pntBrd->Width(), h = pntBrd->Height();
    if (!(X > 0 && X < w && Y > 0 && Y < h) || Delta == 0) return;
    const double visible = pntBrd->GetWorldRect(2) - pntBrd->GetWorldRect(0);
    // Rounds up to whole notches of 120, so a fine wheel still moves: 30 gives 1 step, 120 gives 1
    // and 150 gives 2.
    const int steps = (std::abs(Delta) + 119) / 120;
    double s = pntBrd->Scale();
    if (Delta < 0) {
        if (visible >= pntBrd->MaxW() - 1e-4) return;
        // The scale is sheet units per pixel, so a larger value shows more of the sheet; two steps
        // out multiply it by 1.21.
        s *= std::pow(1.1, steps);
    } else {
        if (visible <= pntBrd->MinW() + 1e-4) return;
        s /= std::pow(1.1, steps);
    }
    s = pntBrd->ClampScale(s);
    const double wx = pntBrd->PixelToWorldX(X), wy = pntBrd->PixelToWorldY(Y);
    // Chosen so that the point under the cursor keeps its pixel. With wx 100, X 200, a left edge
    // of 0 and a scale of 0.55, x0 is -10, and pixel 200 again lies at -10 + 110 = 100.
    const double x0 = wx - (X - pntBrd->GetPixelRect(0)) * s;
    const double y1 = wy + (Y - pntBrd->GetPixelRect(1)) * s;
    const double pw = pntBrd->GetPixelRect(2) - pntBrd->GetPixelRect(0);
    const double ph = pntBrd->GetPixelRect(3) - pntBrd->GetPixelRect(1);
    pntBrd->ZoomToWorldRect(false, x0, y1 - ph * s, x0 + pw * s, y1);
    PaintPage();
    Handled = true;
}

void TFKOZ10::edtPageNowEnter() { fState.AcceptedPageText = FromQString(edtPageNow->text()); }

// Leaving the box without Return drops what was typed and shows the current page again.
void TFKOZ10::edtPageNowExit() { edtPageNow->setText(ToQString(fState.AcceptedPageText)); }

// Return is what makes a typed number take effect.
void TFKOZ10::edtPageNowReturn() {
    int32_t v = 0;
    if (!TryStrToInt(FromQString(edtPageNow->text()), v)) {
        edtPageNowExit();  // nothing readable: the page shown stays
        return;
    }
    const int32_t count = PageCount();
    // The upper limit comes before the lower one, so with a count of 0 an entry of 5 becomes 0 and
    // then 1. With 12 pages, 99 becomes 12.
    if (v > 0 && v > count) v = count;
    if (v <= 0) v = 1;
    const std::string text = IntToStr(v);
    if (text != fState.AcceptedPageText) {
        ShowPage(v);
    }
    fState.AcceptedPageText = text;
    // Also rewrites an entry for the page already shown, so 007 turns into 7 without loading the
    // page again.
    edtPageNow->setText(ToQString(text));
}

void TFKOZ10::treViewChange(QTreeWidgetItem* Node) {
    if (!Node || !fTreeReady) return;
    const int32_t page = Node->data(0, cPageRole).toInt();
    // A heading without a page, or one for the page already shown, changes nothing.
    if (page == 0 || IntToStr(page) == fState.AcceptedPageText) return;
    ShowPage(page);
}

bool TFKOZ10::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == edtPageNow) {
        switch (Event->type()) {
            case QEvent::FocusIn: edtPageNowEnter(); break;
            case QEvent::FocusOut: edtPageNowExit(); break;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(Event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    Guarded([this] { edtPageNowReturn(); });
                    // Return is consumed here, so it does not reach the dialog and press a default
                    // button.
                    return true;
                }
                break;
            }
            default: break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// Makes all pages again and returns to the given tab, and to the given page if KeepPage is set.
// PageText must be taken before the call, because ShowReportKind overwrites AcceptedPageText.
void TFKOZ10::Rebuild(bool KeepPage, const std::string& PageText, int Tab) {
    {
        const QSignalBlocker block(TabControl1);
        TabControl1->setCurrentIndex(0);
        TStepProgress progress(this, fState, fState.Mode == 1 ? 2 : 1);
        try {
            BuildReport(*fState.Building, *fState.Results, fState, 0, 0);
        } catch (const EAbort&) {
            // Its pages are gone: the window closes.
            QMetaObject::invokeMethod(this, [this] { done(Rejected); }, Qt::QueuedConnection);
            // Passing the abort on skips the steps below, which would show the removed pages.
            // Guarded in the button handler then ends it quietly, and the queued done runs once
            // that handler has returned.
            throw;
        }
    }
    {
        // The tab is shown by the direct call below, which also works when Tab is 0 and the bar
        // would emit no change.
        const QSignalBlocker block(TabControl1);
        TabControl1->setCurrentIndex(Tab);
    }
    ShowReportKind(Tab);
    const int32_t n = StrToIntDef(PageText, 0);
    // The new report may be shorter: page 8 is not restored when only 6 pages came out, and the
    // page chosen by ShowReportKind stays.
    if (KeepPage && n > 0 && n <= PageCount()) {
        edtPageNow->setText(ToQString(PageText));
        fState.CurrentPage[static_cast<size_t>(Tab)] = n;
        fState.Page.Clear();
        LoadPageFile(fState.Page, ReportFolderOf(fState.Mode, Tab), n);
        fState.AcceptedPageText = PageText;
    }
    PaintPage();
}

void TFKOZ10::btn_Click(int Tag) {
    const int tab = CurrentTab();
    // The page really shown, not a half-typed number in the box; taken first because the cases
    // below may change it.
    const std::string page = fState.AcceptedPageText;
    switch (Tag) {
        case 1: PrintPages(); break;
        case 2: {
            const std::string name = DefaultReportPdfName(gDataDir, GetProjectName(), ReportNameOf(fState.Mode, tab));
            const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("PDF出力"), ToQString(name),
                                                                QStringLiteral("PDF (*.pdf)"));
            if (!chosen.isEmpty()) WritePdf(FromQString(chosen));
            break;
        }
        case 3: {
            const int32_t n = StrToIntDef(page, 0);
            // Does nothing on page 1, as the next-page case does on the last page.
            if (!page.empty() && n >= 2) ShowPage(n - 1);
            break;
        }
        case 4: {
            const int32_t n = StrToIntDef(page, 0);
            if (!page.empty() && n < PageCount()) ShowPage(n + 1);
            break;
        }
        case 5:
            if (MessageDlg("計算書の再生成を行います。\nよろしいですか？", mtConfirmation, {mbOK, mbCancel}) != mrOk)
                break;
            Rebuild(false, {}, 0);
            break;
        case 6: {
            TModalResult r = mrCancel;
            if (fState.Mode == 1 && gKyoStaChkList) {
                TFKOZ13 d(this, *gKyoStaChkList, fState.ProjectSettings->Kouzou.BearingFe);
                r = d.Execute();
                // Saving and rebuilding depend on mrOk, so confirming without a changed tick keeps
                // the present pages.
                if (r == mrOk) gKyoStaChkList->SaveToFolder(ReportFolderOf(1, 0));
            } else if (fState.Mode == 2 && gHekStaChkList) {
                TFKOZ11 d(this, *gHekStaChkList);
                r = d.Execute();
                if (r == mrOk) gHekStaChkList->SaveToFolder(ReportFolderOf(2, 0));
            }
            if (r == mrOk) Rebuild(true, page, tab);
            break;
        }
        case 7:
            if (MessageDlg("チェックリストを初期状態に戻し、計算書の再生成を行います。\nよろしいですか？", mtConfirmation,
                           {mbOK, mbCancel}) != mrOk)
                break;
            // The list has to be reset before the rebuild, since a report made first would still
            // carry the old ticks.
            LoadCheckList(1);
            Rebuild(true, page, tab);
            break;
        case 9:
            if (MessageDlg(IntToStr(fState.NG.List.Count()) + "のNG情報があります。\n\n一覧を開きますか？",
                           mtConfirmation, mbYesNo) != mrYes)
                break;
            NGWindow->ShowNGList(1, fState.NG, fState.Kijun.Paper.ReportKind);
            // Lines up the right edges, 80 pixels below the top of this window. This replaces the
            // stored position, while the stored size and column widths stay.
            NGWindow->move(frameGeometry().right() - NGWindow->width(), frameGeometry().top() + 80);
            NGWindow->show();
            NGWindow->raise();
            break;
        default: break;
    }
}

// Writes the pages of the current tab to a PDF through a printer object of its own, leaving the
// shared one alone. Returns false when nothing was written or an Exception was reported.
bool TFKOZ10::WritePdf(const std::string& FileName) {
    TPrinter printer;
    printer.SetFileName(FileName);
    printer.SetTitle(ReportNameOf(fState.Mode, CurrentTab()));
    TQtProgressWindow progress(this);
    TReportPrintJob job;
    job.Last = fState.Kijun.Paper.PageCount;
    const int32_t current = fState.CurrentPage[static_cast<size_t>(CurrentTab())];
    bool written = false;
    try {
        written = PrintReportPages(fState, printer, job, current, progress);
    } catch (const Exception& E) {
        // The progress window is ended before the message box opens, so the two are not on screen
        // together.
        progress.Finish();
        MessageDlg(FileName + " に書き込めませんでした。\n" + E.Message(), mtError, {mbOK});
        PaintPage();
        return false;
    }
    progress.Finish();
    // A PDF in the project folder outlives a close without saving.
    if (written && !KeepOutputInWorkCopy(FileName))
        MessageDlg(FileName + "\n作業用コピーに反映できなかったため、保存しないで閉じるとこの出力は消えます。", mtWarning,
                   {mbOK});
    PaintPage();
    return written;
}

void TFKOZ10::PrintPages() {
    const int32_t count = fState.Kijun.Paper.PageCount;
    if (count <= 0) return;
    // Serves the print dialog only; the user's choices are carried over to the shared printer and
    // the job below.
    QPrinter q;
    q.setFromTo(1, count);
    QPrintDialog dialog(&q, this);
    dialog.setMinMax(1, count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted) return;
    TPrinter& printer = Printer();
    printer.SetFileName("");
    const std::vector<std::string> names = printer.Printers();
    const std::string chosen = FromQString(q.printerName());
    const auto it = std::find(names.begin(), names.end(), chosen);
    // The shared printer is chosen by its position in the name list, so the third name gives 2; a
    // name not found gives -1.
    printer.SetPrinterIndex(it == names.end() ? -1 : static_cast<int32_t>(it - names.begin()));
    printer.SetTitle(ReportNameOf(fState.Mode, CurrentTab()));
    TReportPrintJob job;
    // A page range sets both ends and the current page sets both to one number; other choices run
    // to the last page and leave First at its default.
    if (q.printRange() == QPrinter::PageRange) {
        job.First = q.fromPage();
        job.Last = q.toPage();
    } else if (q.printRange() == QPrinter::CurrentPage) {
        job.First = job.Last = fState.CurrentPage[static_cast<size_t>(CurrentTab())];
    } else {
        job.Last = count;
    }
    job.Copies = q.copyCount();
    job.Collate = q.collateCopies();
    TQtProgressWindow progress(this);
    PrintReportPages(fState, printer, job, fState.CurrentPage[static_cast<size_t>(CurrentTab())], progress);
    progress.Finish();
    PaintPage();
}

// Blocks until the window is closed. The result tells the caller whether pages were regenerated
// meanwhile.
bool OpenReportWindow(const BuildingModel& Building, TKeisanMain& Results, uint8_t Mode, QWidget* Owner) {
    TFKOZ10 window(Owner, Building, Results, Mode);
    window.exec();
    // Does nothing if closing has already shut the report; otherwise the folders are packed here,
    // before the window is destroyed.
    Guarded([&window] { window.Shut(); });
    return window.Regenerated() != 0;
}
