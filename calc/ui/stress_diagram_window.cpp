/*
 * Shows the stress diagram of one member beside three tables about it, in a single window that is
 * reused from member to member. ShowMember selects the member in State and asks for a repaint;
 * Paint then copies the chosen tabs into State, draws, and refills the tables, so a repaint
 * updates everything. Switching the diagram tab refreshes only the stress table. Position and
 * splitter sizes are read from the ini at the first show and written back on destruction.
 */
#include "calc/ui/stress_diagram_window.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calc/results/main/keisan_main.h"
#include "core/settings/environment_globals.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/ui/window_placement.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"

namespace {

// Becomes null by itself when the window is deleted, which closing it does, so the next request
// creates a new one.
QPointer<TFKOZ06> gStressWindow;

// TColor has red in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor QtColour(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

Qt::Alignment AlignOf(int H) {
    const Qt::Alignment h = H < 0 ? Qt::AlignLeft : (H == 0 ? Qt::AlignHCenter : Qt::AlignRight);
    return h | Qt::AlignVCenter;
}

// Shows a grid model in a table; Align gives each cell's alignment.
template <class F>
void ShowModel(QTableWidget* T, const TStressGridModel& G, F Align) {
    // The old items are deleted and all cells are built anew on each call.
    T->clear();
    T->setColumnCount(G.Cells.ColCount());
    T->setRowCount(G.Cells.RowCount());
    for (int r = 0; r < G.Cells.RowCount(); ++r)
        for (int c = 0; c < G.Cells.ColCount(); ++c) {
            auto* item = new QTableWidgetItem(ToQString(G.Cells.Cells(c, r)));
            item->setTextAlignment(AlignOf(Align(c, r)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const bool fixed = c < G.Cells.FixedCols || r < G.Cells.FixedRows;
            // Colours is keyed by column, then row, and a colour given there wins over the grey of
            // the fixed cells.
            if (auto it = G.Colours.find({c, r}); it != G.Colours.end()) item->setBackground(QtColour(it->second));
            else if (fixed) item->setBackground(QColor(0xF0, 0xF0, 0xF0));
            T->setItem(r, c, item);
        }
    // A negative width means as wide as column 0 is at that moment; entries for columns the table
    // lacks are skipped.
    for (const auto& [col, width] : G.ColWidths)
        if (col < T->columnCount()) T->setColumnWidth(col, width < 0 ? T->columnWidth(0) : width);
}

QTableWidget* MakeGrid(const char* Name) {
    auto* t = new QTableWidget;
    t->setObjectName(QString::fromLatin1(Name));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(18);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

}  // namespace

TFKOZ06::TFKOZ06(QWidget* Owner, const BuildingModel& Building, const TKeisanMain& Results)
    : QWidget(Owner, Qt::Window), State(Building, Results.SectionChecks) {
    setObjectName(QStringLiteral("FKOZ06"));
    setWindowTitle(QStringLiteral("応力図"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(690, 590);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    TabControl1 = new QTabBar;
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    for (const char* t : {"長期", "短期積雪", "長期積雪", "局部風圧"}) TabControl1->addTab(ToQString(t));
    outer->addWidget(TabControl1);

    SplitterH = new QSplitter(Qt::Horizontal);
    pntBrd = new TQPaintBoxWidget;
    pntBrd->setObjectName(QStringLiteral("pntBrd"));
    pntBrd->SetColor(clWhite);
    pntBrd->ReverseY = true;
    pntBrd->SetMinW(100);
    pntBrd->SetMaxW(1000000000);
    pntBrd->resize(413, 560);
    SplitterH->addWidget(pntBrd);
    SplitterV = new QSplitter(Qt::Vertical);
    AdvBuzaiInfo = MakeGrid("AdvBuzaiInfo");
    AdvLoadInfo = MakeGrid("AdvLoadInfo");
    auto* stressPage = new QWidget;
    auto* stressLayout = new QVBoxLayout(stressPage);
    stressLayout->setContentsMargins(0, 0, 0, 0);
    stressLayout->setSpacing(0);
    TabControl2 = new QTabBar;
    TabControl2->setObjectName(QStringLiteral("TabControl2"));
    AdvStressInfo = MakeGrid("AdvStressInfo");
    stressLayout->addWidget(TabControl2);
    stressLayout->addWidget(AdvStressInfo);
    SplitterV->addWidget(AdvBuzaiInfo);
    SplitterV->addWidget(AdvLoadInfo);
    SplitterV->addWidget(stressPage);
    SplitterV->setSizes({129, 121, 300});
    SplitterH->addWidget(SplitterV);
    SplitterH->setSizes({413, 277});
    outer->addWidget(SplitterH, 1);

    fCanvas = std::make_unique<TVCLCanvas>(pntBrd->Canvas(), pntBrd);
    if (TFont* f = fCanvas->GetFont()) f->SetName("ＭＳ 明朝"), f->SetColor(clBlack);
    // The paint box calls back into this window for drawing and fitting. Paint needs fCanvas, so
    // the canvas is created first and the destructor clears OnPaint before releasing it.
    pntBrd->OnPaint = [this] { Paint(); };
    pntBrd->OnZoomAll = [this] { ZoomAll(); };
    pntBrd->OnResize = [this] { ZoomAll(); };
    pntBrd->OnMouseWheel = [this](TShiftState, int32_t Delta, int32_t X, int32_t Y, bool& Handled) {
        Handled = WheelZoomPaintBox(*pntBrd, Delta, X, Y);
    };
    // Connected after the load tabs were added, because adding the first tab to an empty bar
    // already sends currentChanged.
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    connect(TabControl2, &QTabBar::currentChanged, this, [this] { TabControl2Change(); });
    ZoomAll();
}

TFKOZ06::~TFKOZ06() {
    // The sizes must be read here, while the splitters still exist; Qt deletes the child widgets
    // after this body.
    SaveLayout();
    pntBrd->OnPaint = nullptr;
    fCanvas.reset();
}

TExCanvas* TFKOZ06::GetCanvas() { return fCanvas.get(); }

void TFKOZ06::ShowMember(int32_t OfsIndex) {
    const uint8_t before = State.Layout;
    // The diagram tabs are rebuilt only if the layout changed, so the chosen diagram stays
    // selected between members of one layout. The blocker keeps each removal and insertion from
    // running TabControl2Change.
    if (State.ShowMember(OfsIndex) && State.Layout != before) {
        const QSignalBlocker block(TabControl2);
        while (TabControl2->count() > 0) TabControl2->removeTab(0);
        for (const std::string& t : State.DiagramTabs) TabControl2->addTab(ToQString(t));
        TabControl2->setCurrentIndex(0);
    }
    ZoomAll();
    pntBrd->Repaint();
}

void TFKOZ06::Paint() {
    const TColor back = gEnvColors[0];
    if (TPen* p = fCanvas->GetPen()) p->SetColor(gEnvColors[1]);
    State.LoadTab = TabControl1->currentIndex();
    // An empty tab bar reports -1, which is taken as the first diagram.
    State.DiagramTab = std::max(0, TabControl2->currentIndex());
    State.Paint(*fCanvas, *pntBrd, back);
    if (State.MemberValid()) ShowGrids();
}

void TFKOZ06::ZoomAll() {
    // The drawing area is matched to the widget's present size before the scale is worked out from
    // it.
    pntBrd->SetPixelRect(0, 0, pntBrd->Width(), pntBrd->Height());
    State.ZoomAll(*pntBrd, gEnvSettings.ViewMarginPx);
}

// The repaint is enough, since Paint reads the load tab and refills the tables.
void TFKOZ06::TabControl1Change() { pntBrd->Repaint(); }

void TFKOZ06::TabControl2Change() {
    if (!State.MemberValid()) return;
    State.LoadTab = TabControl1->currentIndex();
    State.DiagramTab = std::max(0, TabControl2->currentIndex());
    State.FillStressGrid();
    ShowStressGrid();
}

void TFKOZ06::ShowGrids() {
    ShowModel(AdvBuzaiInfo, State.BuzaiInfo, [](int C, int R) { return MemberGridAlignment(C, R); });
    ShowModel(AdvLoadInfo, State.LoadInfo, [this](int C, int R) { return LoadGridAlignment(State.LoadInfo, C, R); });
    ShowStressGrid();
}

void TFKOZ06::ShowStressGrid() {
    ShowModel(AdvStressInfo, State.StressInfo, [](int C, int R) { return StressGridAlignment(C, R); });
}

void TFKOZ06::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // The stored layout is applied once; a later show keeps where the user has put the window. The
    // drawing is fitted again because the splitters may have moved.
    if (fShown) return;
    fShown = true;
    LoadLayout();
    ZoomAll();
    pntBrd->Repaint();
}

void TFKOZ06::LoadLayout() {
    if (gAppPath.empty()) return;
    TKolvantaIni ini;
    try {
        ini.Read(gAppPath);
    } catch (const Exception&) {
        return;  // an unreadable ini keeps the design layout
    }
    const TFormSaveRec& r = ini.StressForm;
    RestoreFormBounds(this, {r.Top, r.Left, r.Width, r.Height});
    // A missing or unreadable entry gives 0, which below means keep the present size.
    auto size = [&r](int I) { return I < r.Lists.Count() ? StrToIntDef(r.Lists[I], 0) : 0; };
    const int brd = size(0), buzai = size(1), load = size(2), tab = size(3);
    if (brd > 0) {
        QList<int> s = SplitterH->sizes();
        const int total = s[0] + s[1];
        // The tables get what the drawing leaves: 500 of 690 leaves 190. A stored width above the
        // total leaves 1 instead of a negative size.
        SplitterH->setSizes({brd, std::max(1, total - brd)});
    }
    QList<int> v = SplitterV->sizes();
    if (buzai > 0) v[0] = buzai;
    if (load > 0) v[1] = load;
    if (tab > 0) v[2] = tab;
    SplitterV->setSizes(v);
}

void TFKOZ06::SaveLayout() {
    if (gAppPath.empty()) return;
    try {
        TKolvantaIni ini;
        // The ini is read before it is changed, so writing it back keeps the other settings.
        ini.Read(gAppPath);
        TFormSaveRec& r = ini.StressForm;
        const QRect g = geometry();
        r.Top = g.top(), r.Left = g.left(), r.Width = g.width(), r.Height = g.height();
        r.Lists.Clear();
        const QList<int> h = SplitterH->sizes(), v = SplitterV->sizes();
        // The order is the one LoadLayout reads: drawing width, then the three table heights from
        // top to bottom.
        for (int s : {h[0], v[0], v[1], v[2]}) r.Lists.Add(IntToStr(s));
        ini.Write(gAppPath);
    } catch (const Exception&) {
        // The layout is a convenience: a failed write loses only it.
    }
}

TFKOZ06* ShowStressDiagramMember(QWidget* Owner, const BuildingModel& Building, const TKeisanMain& Results,
                                 int32_t OfsIndex) {
    // Owner, Building and Results are used only when the window is created; with one already open,
    // just OfsIndex has an effect.
    if (!gStressWindow) gStressWindow = new TFKOZ06(Owner, Building, Results);
    gStressWindow->ShowMember(OfsIndex);
    gStressWindow->show();
    gStressWindow->raise();
    return gStressWindow;
}

// Null until a member has been shown, and again after the window is closed.
TFKOZ06* StressDiagramWindow() { return gStressWindow; }
