/*
 * Builds the Qt dialogs that take a tally from the choice of stock lengths to printed sheets, and
 * makes two of them available to the tally code through ITallyForms. The launcher stores the
 * chosen kind in gTallyReportKind and then opens the viewer; the viewer, the preview and the
 * layout editor read that global while they are constructed, so it must be set first. The preview
 * composes its pages when it is first shown and then loads one page at a time. The stock dialog
 * keeps its tabs and grids in parallel lists and copies the ticks back on confirmation.
 */
#include "tally/ui/tally_forms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/ui/progress_hold.h"
#include "platform/ui/qt_progress_window.h"
#include "platform/ui/qt_text.h"
#include "tally/member_takeoff.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_records.h"
#include "tally/tally_result_view.h"
#include "tally/tally_services.h"
#include "tally/ui/tally_layout_forms.h"
#include "tally/ui/tally_print_dialog.h"

namespace {

int Margin() { return TallyViewMargin(); }
// A colour table shorter than the row asked for yields the default, so painting does not depend on
// the table being filled.
TColor EnvColour(size_t Row, TColor Def) { return Row < gEnvColors.size() ? gEnvColors[Row] : Def; }

void ShowError(const Exception& E) { MessageDlg(E.Message(), mtError, {mbOK}); }

}  // namespace

// --- TSF002 ---

TSF002::TSF002(QWidget* Parent) : QDialog(Parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fLayout = LoadTallyLayout(gTallyReportKind);
    setWindowTitle(ToQString(fLayout.Page.Title.str()));
    resize(900, 640);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(4, 2, 4, 2);
    btnPrn = new QToolButton(panel);
    btnPrn->setText(QStringLiteral("印刷"));
    btnPrn->setToolTip(QStringLiteral("現在の部材を印刷"));
    cmb2 = new QComboBox(panel);
    cmb2->setMinimumWidth(160);
    cmb2->setEnabled(false);
    h->addWidget(btnPrn);
    h->addWidget(cmb2);
    h->addStretch(1);
    v->addWidget(panel);
    pntBrd = new TQPaintBoxWidget(this);
    pntBrd->JWZoomOn = false;
    pntBrd->QPDragDraw = false;
    pntBrd->SetColor(EnvColour(0, clWhite));
    v->addWidget(pntBrd, 1);
    auto* bar = new QStatusBar(this);
    sbrMsg0 = new QLabel(bar);
    sbrMsg1 = new QLabel(bar);
    bar->addWidget(sbrMsg0, 1);
    bar->addWidget(sbrMsg1, 1);
    v->addWidget(bar);

    fGestures.OnHint = [this](const std::string& h) { SetHint(h); };
    // The box calls back into this dialog for painting and mouse input; the lambdas hold a bare
    // this, which works because the box is the dialog's child and dies with it.
    pntBrd->OnPaint = [this] { PaintPreview(); };
    pntBrd->OnMouseDown = [this](TMouseButton, TShiftState s, int32_t x, int32_t y) {
        HandleMouse(kTallyPress, s, x, y);
    };
    pntBrd->OnMouseMove = [this](TShiftState s, int32_t x, int32_t y) { HandleMouse(kTallyMove, s, x, y); };
    pntBrd->OnMouseUp = [this](TMouseButton, TShiftState s, int32_t x, int32_t y) {
        HandleMouse(kTallyRelease, s, x, y);
    };
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so code that
    // changes the index has to call SelectPage itself.
    connect(cmb2, &QComboBox::activated, this, [this](int i) { SelectPage(i); });
    connect(btnPrn, &QToolButton::clicked, this, [this] { PrintClicked(); });

    ResetTallyPageState();
    // This first fit uses whatever size the box has before the dialog is laid out; SelectPage fits
    // again once the pages exist.
    FitView();
    QApplication::restoreOverrideCursor();
}

TSF002::~TSF002() = default;

void TSF002::ComposePages() {
    if (fComposed) return;
    // Set before the work starts, so a build that throws is not tried again at the next showing,
    // nor while its error message is open.
    fComposed = true;
    try {
        BuildTallyPages(fLayout);
    } catch (const Exception& e) {
        ShowError(e);
    }
    cmb2->clear();
    // The list is filled even after a failed build, from whatever page names can be read.
    for (const std::string& n : ReadTallyPageNames()) cmb2->addItem(ToQString(n));
    cmb2->setEnabled(true);
    if (cmb2->count() > 0) {
        cmb2->setCurrentIndex(0);
        SelectPage(0);
    } else {
        // With no names to choose from, page 1 is still loaded so that the box has a page state to
        // paint.
        LoadTallyPage(1);
        FitView();
        pntBrd->Repaint();
    }
    cmb2->setFocus();
}

void TSF002::SelectPage(int Index) {
    if (Index < 0) return;
    // List indexes start at 0 and pages at 1: the first entry, index 0, loads page 1. A negative
    // index, Qt's sign for no selection, has already been turned away.
    LoadTallyPage(Index + 1);
    if (TallyPageDamaged())
        MessageDlg("集計ファイルが壊れています。ページを表示できません。", mtError, {mbOK});
    // Runs for a damaged page too, so choosing a page gives up any zoom made on the one before.
    FitView();
    pntBrd->Repaint();
}

void TSF002::FitView() {
    // At least one pixel each way, so that a box not yet laid out or squeezed flat does not give
    // the view a zero size.
    fView.Width = std::max(1, pntBrd->Width());
    fView.Height = std::max(1, pntBrd->Height());
    fView.Fit(fLayout.Page, Margin());
}

void TSF002::PaintPreview() {
    // The size is taken over without a new fit, which leaves the user's zoom as it was across
    // repaints.
    fView.Width = std::max(1, pntBrd->Width());
    fView.Height = std::max(1, pntBrd->Height());
    PaintTallyPage(*pntBrd->Canvas(), fView, fLayout.Page, EnvColour(0, clWhite), EnvColour(1, clGray));
    // Has to follow the page, since painting the sheet wipes the figure of a gesture still in
    // progress.
    fGestures.Repainted(*pntBrd);
}

QString TSF002::Hint() const { return sbrMsg1->text(); }
void TSF002::SetHint(const std::string& Text) { sbrMsg1->setText(ToQString(Text)); }

void TSF002::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Later showings keep the composed pages and the current view.
    if (fComposed) return;
    fPrinting = false;
    ComposePages();
}

void TSF002::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    // Covers a resize event that arrives while the constructor has not yet created the box.
    if (!pntBrd) return;
    fView.Resize(std::max(1, pntBrd->Width()), std::max(1, pntBrd->Height()));
}

void TSF002::HandleMouse(int Kind, TShiftState Shift, int X, int Y) {
    fGestures.Handle(Kind, Shift, X, Y, *pntBrd, fView, fLayout.Page);
}

void TSF002::PrintPages(int From, int To) {
    fPrinting = true;
    try {
        // Local to the try block, so the progress window is gone before the handler opens its
        // error message.
        TQtProgressWindow progress(this);
        // The page on screen is passed counted from 1; with nothing selected, -1 + 1 gives 0 and
        // is raised to 1.
        PrintTallyPages(Printer(), fLayout.Page, fLayout.Page.Title.str(), From, To,
                        std::max(1, cmb2->currentIndex() + 1), progress);
    } catch (const Exception& e) {
        fPrinting = false;
        ShowError(e);
    }
    fPrinting = false;
    // Reached after a failed print as well as after a good one.
    KeepTallyPdf();
    pntBrd->Repaint();
}

void TSF002::PrintClicked() {
    const int current = cmb2->currentIndex();
    // Without a selected page there is no current page to offer in the print dialog, so the click
    // just beeps.
    if (current < 0) {
        QApplication::beep();
        return;
    }
    int first = 0, last = 0;
    if (!AskTallyPrint(this, cmb2->count(), current + 1, first, last)) return;
    PrintPages(first, last);
}

// --- TSF000 ---

TSF000::TSF000(const BuildingModel& Building, bool NcMode, bool Refresh, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("定尺選択"));
    resize(560, 480);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both globals start from 0 for each dialog, which agrees with the price user list below,
    // whose first entry is index 0.
    gTallyPriceUser = 0;
    gTallyPriceUnit = 0;
    try {
        if (Refresh && HasTallyEditorServices()) TallyEditorServices().UpdateMemberInfo();
        CollectStockMasters(Building);
        SortStockMasters();
        // Assigned as the last step, after the masters are collected and sorted. If any step
        // throws, fTabs stays empty and the dialog opens without tabs.
        fTabs = BuildStockTabs();
    } catch (const Exception& e) {
        // Qt keeps override cursors on a stack: the wait cursor is taken off while the message is
        // open and pushed again so that the restore at the end of the constructor finds its
        // partner.
        QApplication::restoreOverrideCursor();
        ShowError(e);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1, 1);
    for (const TStockTab& tab : fTabs) {
        auto* g = new QTableWidget(static_cast<int>(tab.Rows.size()), 8, PageControl1);
        g->setHorizontalHeaderLabels({QStringLiteral("表示フラグ"), QStringLiteral("作業用"), QString(),
                                      QStringLiteral("材種"), QStringLiteral("等級"), QStringLiteral("Ｗ"),
                                      QStringLiteral("Ｈ"), ToQString(tab.LengthHeader)});
        g->setColumnHidden(0, true);
        g->setColumnHidden(1, true);
        const int widths[8] = {0, 0, 20, 100, 100, 70, 70, 70};
        // Starts at 2 because the first two columns are hidden; their zero widths just keep the
        // array aligned with the column numbers.
        for (int c = 2; c < 8; ++c) g->setColumnWidth(c, widths[c]);
        g->verticalHeader()->setDefaultSectionSize(18);
        g->verticalHeader()->hide();
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int r = 0; r < static_cast<int>(tab.Rows.size()); ++r) {
            const TStockRow& row = tab.Rows[static_cast<size_t>(r)];
            auto cell = [&](int c, const std::string& text) {
                auto* it = new QTableWidgetItem(ToQString(text));
                // Leaving out the editable flag makes the cells read-only; the tick column gets
                // its own flags further down.
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                g->setItem(r, c, it);
                return it;
            };
            cell(0, std::to_string(row.Preferred));
            // Keeps the row's origin as text in a hidden column: Master 2 and Entry 5 become
            // "2,5".
            cell(1, std::to_string(row.Master) + "," + std::to_string(row.Entry));
            auto* check = cell(2, "");
            check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            check->setCheckState(row.Usable ? Qt::Checked : Qt::Unchecked);
            cell(3, row.Material);
            cell(4, row.Grade);
            cell(5, row.Width);
            cell(6, row.Height);
            auto* len = cell(7, row.Length);
            // Preferred lengths bold in the text colour, the others blue.
            QFont f = len->font();
            f.setBold(row.Preferred != 0);
            len->setFont(f);
            if (row.Preferred == 0) len->setForeground(Qt::blue);
        }
        // Pushed in the order of fTabs, because Confirm uses one index for both lists. Rows
        // correspond in the same way, so sorting a grid would put ticks on the wrong lengths.
        fGrids.push_back(g);
        PageControl1->addTab(g, ToQString(tab.Caption));
    }
    auto* bottom = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("単価ユーザ"), this);
    cmbUser = new QComboBox(this);
    for (int i = 0; i < 10; ++i) cmbUser->addItem(QStringLiteral("ﾕｰｻﾞｰ%1").arg(i + 1));
    // Connected after the list is filled, so adding the entries does not run the handler. The
    // lower bound turns Qt's -1 for no selection into the first user.
    connect(cmbUser, &QComboBox::currentIndexChanged, this, [](int i) { gTallyPriceUser = std::max(0, i); });
    bottom->addWidget(label);
    bottom->addWidget(cmbUser);
    bottom->addStretch(1);
    auto* ok = new QPushButton(NcMode ? QStringLiteral("確定") : QStringLiteral("集計処理"), this);
    auto* cancel = new QPushButton(QStringLiteral("戻る"), this);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    v->addLayout(bottom);
    if (NcMode) {
        label->hide();
        cmbUser->hide();
        cancel->hide();
    }
    // The ticks are written back before accept() ends exec(), so the caller finds them in place
    // when the dialog returns.
    connect(ok, &QPushButton::clicked, this, [this] {
        Confirm();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QApplication::restoreOverrideCursor();
}

TSF000::~TSF000() = default;

QTableWidget* TSF000::Grid(int Index) const {
    return Index >= 0 && Index < static_cast<int>(fGrids.size()) ? fGrids[static_cast<size_t>(Index)] : nullptr;
}

bool TSF000::WithHardware() const { return fHardware; }

void TSF000::Confirm() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (size_t t = 0; t < fTabs.size(); ++t)
        for (size_t r = 0; r < fTabs[t].Rows.size(); ++r)
            fTabs[t].Rows[r].Usable = fGrids[t]->item(static_cast<int>(r), 2)->checkState() == Qt::Checked;
    // Runs once all ticks are in fTabs; with no tabs it is handed an empty list.
    ConfirmStockTabs(fTabs);
    QApplication::restoreOverrideCursor();
}

// --- TSF001 ---

TSF001::TSF001(QWidget* Parent, bool WithCsv) : QDialog(Parent) {
    setWindowTitle(ToQString(ReadTallyTitle(gTallyReportKind)));
    resize(900, 560);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QMenuBar(this);
    QAction* preview = menu->addAction(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
    QAction* settings = menu->addAction(QStringLiteral("設定"));
    QAction* csv = menu->addAction(QStringLiteral("CSV出力"));
    QAction* end = menu->addAction(QStringLiteral("戻る"));
    // The settings command appears when a file of this name exists in the debug folder. It is
    // looked up once, so creating the file later affects the next viewer, not this one.
    fSettingsShown = FileExists(gDebugDir + "Debug_SyukeiPre");
    settings->setVisible(fSettingsShown);
    csv->setVisible(WithCsv);
    v->setMenuBar(menu);
    connect(preview, &QAction::triggered, this, [this] {
        // The layout is loaded afresh at each click, so a change just saved in the settings editor
        // is what gets checked. The preview then loads it once more for itself.
        if (const std::string why = TallyLayoutPreviewRefusal(LoadTallyLayout(gTallyReportKind), TallyLayoutPath());
            !why.empty()) {
            MessageDlg(why, mtError, {mbOK});
            return;
        }
        TSF002 f(this);
        f.exec();
    });
    connect(settings, &QAction::triggered, this, [this] {
        TSF003 editor(this);
        editor.exec();
    });
    connect(end, &QAction::triggered, this, &QDialog::close);
    connect(csv, &QAction::triggered, this, [this] {
        try {
            // The export tells where it wrote, or why it could not.
            ExportReportKindCsv(gTallyReportKind, FromQString(windowTitle()));
        } catch (const Exception& e) {
            ShowError(e);
        }
    });

    ctrPage = new QTabWidget(this);
    v->addWidget(ctrPage, 1);
    // The tabs are read once here; the grids do not follow records that change while the viewer is
    // open.
    for (const TViewerTab& tab : BuildViewerTabs(gTallyReportKind)) {
        const int cols = static_cast<int>(tab.Columns.size());
        auto* g = new QTableWidget(static_cast<int>(tab.Rows.size()), cols, ctrPage);
        QStringList headers;
        for (const TViewerColumn& c : tab.Columns) headers << ToQString(c.Header);
        g->setHorizontalHeaderLabels(headers);
        for (int c = 0; c < cols; ++c) {
            const int w = tab.Columns[static_cast<size_t>(c)].Width;
            // Width 0 hides the column, a positive width is set as it is, and a negative one
            // leaves Qt's default.
            if (w == 0) g->setColumnHidden(c, true);
            else if (w > 0) g->setColumnWidth(c, w);
        }
        g->verticalHeader()->setDefaultSectionSize(16);
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Cells beyond the last column are dropped: a row of 9 texts under 7 columns shows the
        // first 7. Shorter rows leave empty cells.
        for (size_t r = 0; r < tab.Rows.size(); ++r)
            for (size_t c = 0; c < tab.Rows[r].size() && static_cast<int>(c) < cols; ++c) {
                auto* it = new QTableWidgetItem(ToQString(tab.Rows[r][c]));
                // Indexed by row, so RedRows needs an entry for each row of the tab.
                if (tab.RedRows[r]) it->setForeground(Qt::red);
                g->setItem(static_cast<int>(r), static_cast<int>(c), it);
            }
        int at = ctrPage->addTab(g, ToQString(tab.Caption));
        if (tab.Red) ctrPage->tabBar()->setTabTextColor(at, Qt::red);
    }
}

// --- TSF005 ---

TSF005::TSF005(const BuildingModel& Building, bool ForNc, QWidget* Parent)
    : QDialog(Parent), fBuilding(Building), fButtons(cTallyReportKinds, nullptr) {
    setWindowTitle(QStringLiteral("集計"));
    auto* v = new QVBoxLayout(this);
    QFont big = font();
    big.setPixelSize(24);
    auto* retally = new QPushButton(QStringLiteral("再集計"), this);
    retally->setFont(big);
    retally->hide();
    v->addWidget(retally);
    connect(retally, &QPushButton::clicked, this, [this] {
        try {
            RunTally(fBuilding, [this](bool& hardware) {
                TSF000 d(fBuilding, false, true, this);
                bool ok = d.exec() == QDialog::Accepted;
                hardware = d.WithHardware();
                return ok;
            });
            if (const std::string unpriced = TallyUnpricedMessage(); !unpriced.empty())
                MessageDlg(unpriced, mtWarning, {mbOK});
        } catch (const Exception& e) {
            ShowError(e);
        }
        UpdateReportButtons();
    });
    for (const TLauncherButton& b : LauncherButtons()) {
        auto* btn = new QPushButton(ToQString(b.Caption), this);
        // The name carries the report kind, so kind 3 gives "btnSyu3", and the button can be found
        // by it.
        btn->setObjectName(QStringLiteral("btnSyu%1").arg(b.ReportKind));
        btn->setFont(big);
        btn->setMinimumHeight(48);
        btn->setVisible(b.Visible && !(ForNc && b.ReportKind == kTallyHardwareList));
        // The kind is the index, so it must lie below cTallyReportKinds; kinds without a button
        // keep their null.
        fButtons[static_cast<size_t>(b.ReportKind)] = btn;
        // Copied because b refers to the loop's current element and the click comes long after the
        // loop has ended.
        const int kind = b.ReportKind;
        connect(btn, &QPushButton::clicked, this, [this, kind] { OpenReport(kind); });
        // The back button is placed directly under this report's button rather than at the end of
        // the column.
        if (b.ReportKind == kTallyCommonMembers) {
            auto* back = new QPushButton(QStringLiteral("戻る"), this);
            back->setFont(big);
            back->setMinimumHeight(48);
            back->setObjectName(QStringLiteral("btnCan"));
            connect(back, &QPushButton::clicked, this, &QDialog::reject);
            v->addWidget(btn);
            v->addWidget(back);
            continue;
        }
        v->addWidget(btn);
    }
    adjustSize();
}

QPushButton* TSF005::ReportButton(int ReportKind) const {
    return ReportKind >= 0 && ReportKind < cTallyReportKinds ? fButtons[static_cast<size_t>(ReportKind)] : nullptr;
}

void TSF005::UpdateReportButtons() {
    // Null slots are passed over, so the loop can run through all kinds whether they have a button
    // or not.
    for (int k = 0; k < cTallyReportKinds; ++k)
        if (QPushButton* b = fButtons[static_cast<size_t>(k)]) b->setEnabled(ReportKindHasRecords(k));
}

void TSF005::OpenReport(int ReportKind) {
    gTallyReportKind = ReportKind;
    // ViewerCsv is read at each opening, so a caller may set it any time before the button is
    // clicked.
    TSF001 viewer(this, ViewerCsv);
    viewer.exec();
}

// --- The seam ---

namespace {

// Adapts the seam to the dialogs. The tally code sees ITallyForms alone and so needs no Qt.
class TQtTallyForms : public ITallyForms {
public:
    bool ShowStockDialogForNc(const BuildingModel& Building) override {
        // Asks for the NC look and skips the member refresh that the other mode can request.
        TSF000 d(Building, true, false, DialogOwnerWindow());
        return d.exec() == QDialog::Accepted;
    }
    void ShowLauncherForNc(const BuildingModel& Building) override {
        TSF005 d(Building, true, DialogOwnerWindow());
        d.exec();
    }
};

// Has static lifetime because the seam is given its address, not a copy.
TQtTallyForms gQtTallyForms;

}  // namespace

void InstallTallyForms() { SetTallyForms(&gQtTallyForms); }
// Takes the pointer back out; a null means that no forms are installed.
void UninstallTallyForms() { SetTallyForms(nullptr); }
