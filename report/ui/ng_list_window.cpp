/*
 * Shows failed report items in a small frameless tool window with adjustable opacity. ShowNGList
 * fills the tree and stores page numbers in its items; a double click reads the number back and
 * passes it to OnJump. The slider and the percent box show one value, kept in step by
 * TrackBlendChange and edtBlendExit. Placement, column widths and opacity are loaded at the end of
 * the constructor and saved once per window, either by an outside call to SaveSettings or by the
 * destructor.
 */
#include "report/ui/ng_list_window.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSizeGrip>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "platform/busy_cursor.h"
#include "platform/ui/qt_text.h"
#include "report/tables/ng_list_view.h"

namespace {
// Page numbers sit in column 0 under this role for headings and items alike, apart from the
// displayed text.
constexpr int cPageRole = Qt::UserRole + 1;
}

TFKOZ16::TFKOZ16(QWidget* Owner)
    : QWidget(Owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FKOZ16"));
    setWindowTitle(QStringLiteral("NGリスト"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(3, 3, 3, 3);
    v->setSpacing(2);
    Panel5 = new QFrame(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(Panel5);
    h->setContentsMargins(4, 2, 4, 2);
    Label1 = new QLabel(QStringLiteral("透過率"), Panel5);
    Label1->setObjectName(QStringLiteral("Label1"));
    TrackBlend = new QSlider(Qt::Horizontal, Panel5);
    TrackBlend->setObjectName(QStringLiteral("TrackBlend"));
    TrackBlend->setRange(50, 100);
    TrackBlend->setTickInterval(5);
    TrackBlend->setTickPosition(QSlider::TicksBelow);
    TrackBlend->setValue(100);
    edtBlend = new QLineEdit(QStringLiteral("100"), Panel5);
    edtBlend->setObjectName(QStringLiteral("edtBlend"));
    edtBlend->setMaximumWidth(48);
    // Keeps the input method out of the box, so that digits arrive directly without a conversion
    // step.
    edtBlend->setAttribute(Qt::WA_InputMethodEnabled, false);
    edtBlend->installEventFilter(this);
    Label2 = new QLabel(QStringLiteral("％"), Panel5);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button3 = new QPushButton(QStringLiteral("閉じる"), Panel5);
    Button3->setObjectName(QStringLiteral("Button3"));
    h->addWidget(Label1);
    h->addWidget(TrackBlend, 1);
    h->addWidget(edtBlend);
    h->addWidget(Label2);
    h->addStretch();
    h->addWidget(Button3);
    v->addWidget(Panel5);
    TreeNG = new QTreeWidget(this);
    TreeNG->setObjectName(QStringLiteral("TreeNG"));
    TreeNG->setColumnCount(2);
    TreeNG->setHeaderLabels({QStringLiteral("セクション"), QStringLiteral("ページ")});
    TreeNG->setColumnWidth(0, 400);
    TreeNG->setColumnWidth(1, 50);
    TreeNG->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    TreeNG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeNG->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(TreeNG, 1);
    auto* grip = new QSizeGrip(this);
    v->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    // Lets a press on the bare panel start a window move; the slider, box and button on it still
    // get their own presses.
    Panel5->installEventFilter(this);

    // Connected after the initial setValue, so the handler first runs from LoadSettings.
    connect(TrackBlend, &QSlider::valueChanged, this, [this](int p) { TrackBlendChange(p); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });
    connect(TreeNG, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i, int) { TreeNG_DblClick(i); });
    resize(500, 400);
    // Comes after resize and after the controls exist: a stored size replaces 500 by 400, and the
    // tree, slider and box are all written to.
    LoadSettings();
}

// The child widgets are still alive here, because QWidget deletes them in its own destructor
// later, so their widths and values can be read. No exception may leave a destructor.
TFKOZ16::~TFKOZ16() {
    try {
        SaveSettings();
    } catch (...) {
        // A settings file that cannot be written costs only the placement.
    }
}

void TFKOZ16::LoadSettings() {
    fFilled = false;
    int position = 100;
    if (!gAppPath.empty()) {
        TKolvantaIni ini;
        try {
            ini.Read(gAppPath);
        } catch (const Exception&) {
        }
        const TNGWindowPlace p = ReadNGWindowPlace(ini.CalcListPlaces);
        if (p.Stored) {
            move(p.Left, p.Top);
            if (p.Width > 0 && p.Height > 0) resize(p.Width, p.Height);
            // Bounded by both counts, so a stored list that is shorter or longer than the tree's
            // columns does no harm.
            for (int c = 0; c < static_cast<int>(p.Columns.size()) && c < TreeNG->columnCount(); ++c)
                TreeNG->setColumnWidth(c, p.Columns[static_cast<size_t>(c)]);
        }
        position = ReadNGBlend(ini.CalcBlendList);
    }
    // The slider limits the value to its range: a stored 30 becomes 50. It emits nothing when the
    // value is unchanged, as with 100 at start, hence the direct call with the value it settled
    // on.
    TrackBlend->setValue(position);
    TrackBlendChange(TrackBlend->value());
}

void TFKOZ16::SaveSettings() {
    if (fSaved || gAppPath.empty()) return;
    // Set before writing, so a failed save is not tried again by the destructor.
    fSaved = true;
    TNGWindowPlace p;
    p.Top = y(), p.Left = x(), p.Width = width(), p.Height = height();
    for (int c = 0; c < TreeNG->columnCount(); ++c) p.Columns.push_back(TreeNG->columnWidth(c));
    // The layout is a convenience: a failed write loses only it, and never
    // leaves the window's close for the event loop.
    try {
        TKolvantaIni ini;
        // The file is read first so that Write puts back the settings loaded with it, with just
        // the placement and opacity replaced.
        ini.Read(gAppPath);
        WriteNGWindowPlace(ini.CalcListPlaces, p);
        WriteNGBlend(ini.CalcBlendList, TrackBlend->value());
        ini.Write(gAppPath);
    } catch (const Exception&) {
    }
}

// Force 0 leaves the old items in the tree and just clears fFilled; the next call with another
// value rebuilds it. While fFilled is set, further calls return early and the user's expanded and
// collapsed headings stay as they are.
void TFKOZ16::ShowNGList(int Force, const TStatement_NG& NG, int ReportKind) {
    TBusyCursor busy;
    TreeNG->setProperty("reportKind", ReportKind);
    if (Force == 0) {
        fFilled = false;
        return;
    }
    if (fFilled) return;
    // Holds back painting while the items are added one by one.
    TreeNG->setUpdatesEnabled(false);
    TreeNG->clear();
    for (const TNGTreeSection& s : BuildNGTree(NG)) {
        auto* section = new QTreeWidgetItem(TreeNG, QStringList{ToQString(s.Text), QString()});
        section->setData(0, cPageRole, s.Page);
        for (const TNGTreeItem& i : s.Items) {
            auto* item = new QTreeWidgetItem(section, QStringList{QString(), QString::number(i.Page)});
            item->setTextAlignment(1, Qt::AlignCenter);
            item->setData(0, cPageRole, i.Page);
        }
    }
    TreeNG->setUpdatesEnabled(true);
    TreeNG->expandAll();
    fFilled = true;
}

// At 100 the window is fully opaque without asking NGBlendAlpha; otherwise the alpha is scaled to
// Qt's range, so an alpha of 204 gives 204 / 255 = 0.8.
void TFKOZ16::TrackBlendChange(int Position) {
    edtBlend->setText(QString::number(Position));
    setWindowOpacity(Position == 100 ? 1.0 : NGBlendAlpha(Position) / 255.0);
}

void TFKOZ16::edtBlendExit() {
    const int v = ClampBlendText(FromQString(edtBlend->text()));
    TrackBlend->setValue(v);
    // If the clamped value equals the slider's, setValue emits nothing, and this call is what
    // replaces the typed text.
    TrackBlendChange(v);
}

void TFKOZ16::TreeNG_DblClick(QTreeWidgetItem* Item) {
    // Headings have no parent item and do not jump, although they carry a page too.
    if (!Item || !Item->parent()) return;
    const int page = Item->data(0, cPageRole).toInt();
    if (page != 0 && OnJump) OnJump(IntToStr(page));
}

bool TFKOZ16::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == edtBlend) {
        if (Event->type() == QEvent::FocusOut) edtBlendExit();
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus on raises FocusOut, and that applies the typed value through
                // edtBlendExit; Return itself applies nothing.
                focusNextChild();
                return true;
            }
        }
    } else if (Watched == Panel5 && Event->type() == QEvent::MouseButtonPress) {
        mousePressEvent(static_cast<QMouseEvent*>(Event));
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TFKOZ16::mousePressEvent(QMouseEvent* Event) {
    // The window has no title bar: the panel and the form move it.
    if (Event->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
}
