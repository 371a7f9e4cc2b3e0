/*
 * Shows a pattern grid as a table with two columns of button-like cells and a count. Clicks and
 * menu choices change the state in fGrid; RefreshCells then redraws every cell from it and
 * PatternChanged tells the listeners. Restoring the master values is only requested, through
 * ReloadRequested. When the rows themselves change, RebuildRows must run, since RefreshCells does
 * not set the row count.
 */
#include "editor/ui/pattern_grid_widget.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

#include "platform/ui/qt_text.h"

namespace {

// Red is the low byte: 0x0080FF gives red 255, green 128, blue 0.
QColor ToQColor(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

// A pressed button face reads darker than a raised one.
const QColor cPressed(0xC8, 0xC8, 0xC8);
const QColor cRaised(0xF0, 0xF0, 0xF0);

// Starting widths; FitNarrowColumns may widen the second and third, but goes no lower.
const int cColumnWidths[3] = {77, 24, 22};

}  // namespace

TPatternGridWidget::TPatternGridWidget(TPatternGrid& Grid, std::function<const BuildingModel&()> Model,
                                       QWidget* Parent)
    : QTableWidget(Parent), fGrid(Grid), fModel(std::move(Model)) {
    setObjectName(QStringLiteral("grdList"));
    setColumnCount(3);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The header's own least section width would override the narrow ones.
    horizontalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < 3; ++c) setColumnWidth(c, cColumnWidths[c]);
    verticalHeader()->setDefaultSectionSize(16);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, move events come only while a button is held and the name hints would not
    // appear.
    setMouseTracking(true);
    // A narrow column shows the start of its caption rather than dots.
    setTextElideMode(Qt::ElideNone);
    // 77 + 24 + 22 + 22 = 145, in use until FitNarrowColumns measures the real scroll bar and
    // frame.
    setFixedWidth(cColumnWidths[0] + cColumnWidths[1] + cColumnWidths[2] + 22);
    QFont f = font();
    f.setBold(true);
    setFont(f);

    fPopup = new QMenu(this);
    auto add = [&](const char16_t* Caption, int Tag) {
        QAction* a = fPopup->addAction(QString::fromUtf16(Caption));
        connect(a, &QAction::triggered, this, [this, Tag] {
            switch (Tag) {
                case 1: fGrid.ShowOnlyRow(fPopupRow); break;
                case 2: fGrid.ShowAllButRow(fPopupRow); break;
                case 3: fGrid.ShowGroupOfRow(fPopupRow); break;
                // Leaves without a refresh or PatternChanged, as nothing in the grid has changed
                // yet.
                default: emit ReloadRequested(); return;
            }
            RefreshCells();
            emit PatternChanged();
        });
    };
    add(u"選択要素のみ表示", 1);
    add(u"選択要素以外を表示", 2);
    add(u"選択要素のグループのみ表示", 3);
    add(u"マスター値に戻す", 4);
}

void TPatternGridWidget::RebuildRows() {
    const int rows = fGrid.RebuildRows();
    // Set before the refresh, because setItem needs the row to exist. With no rows the widget
    // hides itself.
    setRowCount(rows);
    setVisible(rows > 0);
    RefreshCells();
}

void TPatternGridWidget::RefreshCells() {
    const std::vector<int32_t> counts = fGrid.RowCounts(fModel());
    QFont small = font();
    small.setBold(false);
    // One point smaller, 9 becoming 8, with a floor of 1 to keep the size positive.
    small.setPointSizeF(std::max(1.0, small.pointSizeF() - 1));
    for (int r = 0; r < fGrid.RowCount(); ++r) {
        const int32_t head = fGrid.CellItem(r, 0);
        for (int c = 0; c < 2; ++c) {
            const int32_t item = fGrid.CellItem(r, c);
            // New items are made at each refresh; setItem takes ownership and deletes the one it
            // replaces.
            auto* cell = new QTableWidgetItem;
            // A negative item marks an empty cell, drawn blank.
            if (item < 0) {
                cell->setBackground(Qt::white);
            } else {
                cell->setText(ToQString(DrawItemCaption(item)));
                cell->setTextAlignment(Qt::AlignCenter);
                // The second column looks pressed only if its own item and the row's head are both
                // shown. With the head hidden it is drawn raised and grey, whatever its own state.
                const bool pressed = fGrid.Shown(item) && (c == 0 || fGrid.Shown(head));
                cell->setBackground(pressed ? cPressed : cRaised);
                if (c == 0) {
                    cell->setForeground(ToQColor(fGrid.CaptionColour(r)));
                } else {
                    cell->setFont(small);
                    cell->setForeground(fGrid.Shown(head) ? QColor(Qt::black) : QColor(Qt::gray));
                }
            }
            setItem(r, c, cell);
        }
        // A row without an entry in the counts shows 0.
        auto* count = new QTableWidgetItem(QString::number(r < static_cast<int>(counts.size()) ? counts[r] : 0));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont normal = font();
        normal.setBold(false);
        count->setFont(normal);
        count->setBackground(Qt::white);
        setItem(r, 2, count);
    }
    FitNarrowColumns();
    viewport()->update();
}

void TPatternGridWidget::FitNarrowColumns() {
    // The name and count columns keep their narrow widths unless a text
    // needs more in the font this platform draws with; the first column
    // stays as it is and shows its full name as a hint.
    const int pad = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
    // Starts from the fixed widths each time, so a column can shrink again. With a pad of 10, a
    // text 20 wide needs 30 and widens the 24 column, while one 10 wide leaves it at 24.
    int widths[3] = {cColumnWidths[0], cColumnWidths[1], cColumnWidths[2]};
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 1; c < 3; ++c)
            if (const QTableWidgetItem* cell = item(r, c); cell && !cell->text().isEmpty())
                widths[c] = std::max(widths[c], QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + pad);
    for (int c = 0; c < 3; ++c)
        if (columnWidth(c) != widths[c]) setColumnWidth(c, widths[c]);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The scroll bar is permanently on and the horizontal one off, so the width must hold all
    // columns, the bar and both frame edges.
    setFixedWidth(columnWidth(0) + columnWidth(1) + columnWidth(2) + scrollBar + 2 * frameWidth());
}

// The three main buttons are not passed to the base class, so they do not move the table's current
// cell. rowAt and columnAt give -1 outside the cells.
void TPatternGridWidget::mousePressEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    const int row = rowAt(p.y()), col = columnAt(p.x());
    switch (Event->button()) {
        case Qt::RightButton:
            if (row >= 0) {
                // popup() returns at once, so the row is kept for the action that fires later.
                fPopupRow = row;
                fPopup->popup(Event->globalPosition().toPoint());
            }
            return;
        case Qt::MiddleButton:
            emit ReloadRequested();
            return;
        case Qt::LeftButton: {
            if (row < 0 || col < 0) return;
            const Qt::KeyboardModifiers m = Event->modifiers();
            if (fGrid.Click(row, col, m & Qt::ShiftModifier, m & Qt::ControlModifier)) {
                RefreshCells();
                emit PatternChanged();
            }
            return;
        }
        default:
            QTableWidget::mousePressEvent(Event);
    }
}

void TPatternGridWidget::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    const int row = rowAt(p.y()), col = columnAt(p.x());
    if (col != 0 || row < 0) {
        // Forgetting the row lets the hint appear again when the mouse returns to it.
        fHintRow = -1;
        QToolTip::hideText();
        return;
    }
    // Moving within one row does not show the hint anew.
    if (row == fHintRow) return;
    fHintRow = row;
    const int32_t item = fGrid.CellItem(row, 0);
    if (item < 0) return;
    QToolTip::showText(Event->globalPosition().toPoint(), ToQString(DrawItemCaption(item)), this);
}
