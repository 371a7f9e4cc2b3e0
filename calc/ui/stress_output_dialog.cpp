/*
 * Lets the user tick members on one list page per group, with the picked member's stacked diagrams
 * painted beside the lists. State holds the rows, the active page and the selected row; ShowPage
 * and ShowPages rebuild the widgets from it, and ReadMarks carries the ticks back. A handler that
 * sorts, switches or refills rows therefore calls ReadMarks first, or ticks made since the last
 * fill would be lost. fFilling silences the list and tab signals during a rebuild. Execute builds
 * the state, fills the widgets, runs the modal loop and confirms into the building only after 確定.
 */
#include "calc/ui/stress_output_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/views/stress_diagram_view.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/ui/qt_text.h"

TKOF07::TKOF07(QWidget* Owner, BuildingModel& Building, TKeisanMain& Results)
    : QDialog(Owner), State(Building, Results), fBuilding(Building), fResults(Results) {
    setObjectName(QStringLiteral("KOF07"));
    setWindowTitle(QStringLiteral("応力図出力部材選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    resize(973, 646);
    auto* outer = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The lists start without a parent. A list gets one only when ShowPages adds it as a tab, and
    // the destructor relies on that to find the lists it must delete itself.
    for (int p = 0; p < cStressPageCount; ++p) {
        auto* list = new QTreeWidget;
        list->setRootIsDecorated(false);
        list->setColumnCount(cStressColumnCount);
        QStringList heads;
        for (const char* h : cStressColumnHeadings) heads << ToQString(h);
        list->setHeaderLabels(heads);
        const int widths[cStressColumnCount] = {40, 20, 90, 90, 30, 30, 110, 100, 100, 100};
        for (int c = 0; c < cStressColumnCount; ++c) list->setColumnWidth(c, widths[c]);
        list->header()->setSectionsClickable(true);
        Lists[size_t(p)] = list;
        connect(list->header(), &QHeaderView::sectionClicked, this, [this](int C) {
            ReadMarks();
            State.ListColumnClick(C);
            ShowPage(State.ActivePage);
        });
        // Clearing and refilling a list moves its current item, so fFilling keeps a rebuild from
        // overwriting SelectedRow. With no current item the index is -1, which means no selection.
        connect(list, &QTreeWidget::currentItemChanged, this, [this, p] {
            if (fFilling || p != State.ActivePage) return;
            State.SelectedRow = Lists[size_t(p)]->indexOfTopLevelItem(Lists[size_t(p)]->currentItem());
            ZoomAll();
            Paint();
        });
    }
    split->addWidget(PageControl1);
    pntBrd = new TQPaintBoxWidget;
    pntBrd->setObjectName(QStringLiteral("pntBrd"));
    pntBrd->SetColor(clWhite);
    pntBrd->ReverseY = true;
    pntBrd->SetMinW(100);
    pntBrd->SetMaxW(1000000000);
    split->addWidget(pntBrd);
    split->setSizes({701, 272});
    outer->addWidget(split, 1);

    auto* bottom = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("確定"));
    auto* all = new QPushButton(QStringLiteral("全選択"));
    auto* none = new QPushButton(QStringLiteral("全解除"));
    auto* invert = new QPushButton(QStringLiteral("反転"));
    // Enter pressed while a list has the focus triggers 全選択, not 確定.
    all->setDefault(true);
    btnTyp1 = new QPushButton(QStringLiteral("全部"));
    btnTyp2 = new QPushButton(QStringLiteral("個別"));
    btnCan = new QPushButton(QStringLiteral("キャンセル"));
    btnLong = new QPushButton(QStringLiteral("長期"));
    btnShortSnow = new QPushButton(QStringLiteral("短期積雪"));
    btnLongSnow = new QPushButton(QStringLiteral("長期積雪"));
    auto* typ = new QButtonGroup(this);
    auto* cases = new QButtonGroup(this);
    for (QPushButton* b : {btnTyp1, btnTyp2}) b->setCheckable(true), typ->addButton(b);
    int tag = 0;
    // Button groups are exclusive by default, so one button of each group stays down. The ids 0, 1
    // and 2 given here are what idClicked later passes to SwitchMaxCase.
    for (QPushButton* b : {btnLong, btnShortSnow, btnLongSnow}) b->setCheckable(true), cases->addButton(b, tag++);
    btnTyp2->setChecked(true);
    btnLong->setChecked(true);
    auto* typBox = new QGroupBox(QStringLiteral("適応部材種"));
    auto* typLay = new QHBoxLayout(typBox);
    typLay->addWidget(btnTyp1), typLay->addWidget(btnTyp2);
    auto* caseBox = new QGroupBox(QStringLiteral("最大値切り替え"));
    auto* caseLay = new QHBoxLayout(caseBox);
    for (QPushButton* b : {btnLong, btnShortSnow, btnLongSnow}) caseLay->addWidget(b);
    for (QWidget* w : std::initializer_list<QWidget*>{btnOk, all, none, invert, typBox, btnCan, caseBox})
        bottom->addWidget(w);
    outer->addLayout(bottom);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        ReadMarks();
        done(1);
    });
    // Escape and the close box end the dialog with 0 instead of 2; Execute turns both into its
    // cancelled result.
    connect(btnCan, &QPushButton::clicked, this, [this] { done(2); });
    int selTag = 0;
    for (QPushButton* b : {all, none, invert}) {
        // selTag is captured by value, so 全選択, 全解除 and 反転 keep their own 0, 1 and 2 after the loop
        // has moved on.
        connect(b, &QPushButton::clicked, this, [this, selTag] {
            ReadMarks();
            State.AllPages = btnTyp1->isChecked();
            State.CheckListItems(selTag);
            ShowPages();
        });
        ++selTag;
    }
    connect(cases, &QButtonGroup::idClicked, this, [this](int Id) {
        ReadMarks();
        State.SwitchMaxCase(Id);
        ShowPages();
        Paint();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (fFilling) return;
        ReadMarks();
        QWidget* w = PageControl1->currentWidget();
        // A tab index is not a page index, because pages that are not visible have no tab. With
        // page 0 hidden, tab 0 shows Lists[1], so the page is found by comparing widgets.
        for (int p = 0; p < cStressPageCount; ++p)
            if (Lists[size_t(p)] == w) State.ActivePage = p;
        // The row number belonged to the page just left and must not be applied to the rows of the
        // new one.
        State.SelectedRow = -1;
        Paint();
    });

    fCanvas = std::make_unique<TVCLCanvas>(pntBrd->Canvas(), pntBrd);
    if (TFont* f = fCanvas->GetFont()) f->SetName("ＭＳ 明朝"), f->SetColor(clBlack);
    pntBrd->OnPaint = [this] { Paint(); };
    pntBrd->OnZoomAll = [this] { ZoomAll(); };
    pntBrd->OnMouseWheel = [this](TShiftState, int32_t Delta, int32_t X, int32_t Y, bool& Handled) {
        Handled = WheelZoomPaintBox(*pntBrd, Delta, X, Y);
    };
}

// The paint hook and the canvas go while pntBrd still exists. Child widgets are destroyed only
// after this body and the members, and a paint in between would use a freed canvas.
TKOF07::~TKOF07() {
    pntBrd->OnPaint = nullptr;
    fCanvas.reset();
    // A page never shown as a tab has no parent to take its list with it.
    for (QTreeWidget* list : Lists)
        if (list && !list->parent()) delete list;
}

// Rebuilds one list from its rows and leaves fFilling false on return, which is why ShowPages
// raises the flag again after each call.
void TKOF07::ShowPage(int Page) {
    if (Page < 0 || Page >= cStressPageCount) return;
    fFilling = true;
    QTreeWidget* list = Lists[size_t(Page)];
    list->clear();
    for (const TStressChoiceRow& r : State.Pages[size_t(Page)].Rows) {
        auto* item = new QTreeWidgetItem(list);
        for (int c = 0; c < cStressColumnCount; ++c) {
            item->setText(c, ToQString(r.Cells[size_t(c)]));
            if (c >= 4 && c != 6) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.Checked ? Qt::Checked : Qt::Unchecked);
    }
    // clear() dropped the current item, so it is set again from SelectedRow when that row still
    // exists.
    if (Page == State.ActivePage && State.SelectedRow >= 0 && State.SelectedRow < list->topLevelItemCount())
        list->setCurrentItem(list->topLevelItem(State.SelectedRow));
    fFilling = false;
}

// removeTab does not delete the page widget, so the same lists are added again. Pages that are not
// visible are filled too, which keeps their ticks in step with State for ReadMarks.
void TKOF07::ShowPages() {
    fFilling = true;
    while (PageControl1->count() > 0) PageControl1->removeTab(0);
    for (int p = 0; p < cStressPageCount; ++p) {
        ShowPage(p);
        fFilling = true;
        if (State.Pages[size_t(p)].Visible()) PageControl1->addTab(Lists[size_t(p)], ToQString(cStressPageCaptions[p]));
    }
    const int at = PageControl1->indexOf(Lists[size_t(State.ActivePage)]);
    if (at >= 0) PageControl1->setCurrentIndex(at);
    fFilling = false;
}

// Relies on item i of a list being row i of its page, so State must not reorder its rows between a
// fill and this call. The double bound covers a list that has not been filled yet.
void TKOF07::ReadMarks() {
    for (int p = 0; p < cStressPageCount; ++p) {
        QTreeWidget* list = Lists[size_t(p)];
        auto& rows = State.Pages[size_t(p)].Rows;
        for (int i = 0; i < list->topLevelItemCount() && i < static_cast<int>(rows.size()); ++i)
            rows[size_t(i)].Checked = list->topLevelItem(i)->checkState(0) == Qt::Checked;
    }
}

void TKOF07::Paint() {
    const BuildingModel& building = State.Building();
    TStressDiagramModel view(building, fResults.SectionChecks);
    view.MemberIndex = State.SelectedMemberIndex();
    const uint8_t c = State.LoadCase();
    // Case codes and tab positions run in different orders: case 2 is tab 2, case 3 is tab 1, and
    // other codes fall to tab 0. The drawing call below takes the case code itself.
    view.LoadTab = c == 2 ? 2 : (c == 3 ? 1 : 0);
    // The background is filled even when no member is selected, which erases the previous member's
    // diagrams.
    if (TCanvas* canvas = pntBrd->Canvas()) {
        canvas->Brush()->SetColor(gEnvColors[0]);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect(TRect{0, 0, pntBrd->Width(), pntBrd->Height()});
    }
    if (view.MemberValid()) {
        TDiagramScale scale;
        InitDiagramScale(scale);
        DrawStackedDiagrams(building, *fCanvas, *fResults.SectionChecks.GetItem(view.MemberIndex), c, scale);
    }
    pntBrd->BufferChanged();
}

// Fits a box with a margin of 500 on each side. The right edge follows the longer of scale width
// and member length: 3000 and 4000 give 4500, and without a selection the scale width alone
// counts. Downwards it takes half of the four diagram heights plus five gaps of 500, so heights
// adding up to 7500 give a bottom of -5000.
void TKOF07::ZoomAll() {
    TDiagramScale s;
    InitDiagramScale(s);
    const int32_t i = State.SelectedMemberIndex();
    double l = i >= 0 ? fResults.SectionChecks.GetItem(i)->Length : 0;
    const double right = (LessEps(s.Width, l, 1e-4) ? l : s.Width) + 500;
    const double bottom = -(s.LoadHeight + s.QHeight + s.MHeight + s.DeltaHeight + 5 * 500) / 2;
    FitBoxIntoPaintBox(*pntBrd, -500, bottom, right, 500, gEnvSettings.ViewMarginPx);
}

// State.Build must come before ShowPages and ZoomAll, which read the rows and the selection from
// it. Without a project folder the work file keeps its initial values. Confirm is reached only
// when exec returns 1, so a cancelled dialog drops its ticks.
int TKOF07::Execute() {
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    TDataWorkFile work;
    if (!gDataDir.empty()) work.Read(gDataDir);
    State.Build(env, fBuilding.CalcKind, work.Kouzou.HeavySnow);
    btnLongSnow->setEnabled(State.LongSnowEnabled);
    ShowPages();
    ZoomAll();
    const int r = exec();
    if (r != 1) return 2;
    State.Confirm(fBuilding);
    return 1;
}

bool ExecuteStressOutputChoice(QWidget* Owner, BuildingModel& Building, TKeisanMain& Results) {
    TKOF07 d(Owner, Building, Results);
    return d.Execute() == 1;
}
