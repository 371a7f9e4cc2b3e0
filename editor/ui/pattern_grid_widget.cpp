#include "editor/ui/pattern_grid_widget.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/ui/qt_text.h"

namespace {

QColor ToQColor(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

// A pressed button face reads darker than a raised one.
const QColor cPressed(0xC8, 0xC8, 0xC8);
const QColor cRaised(0xF0, 0xF0, 0xF0);

}  // namespace

TPatternGridWidget::TPatternGridWidget(TPatternGrid& Grid, std::function<const BuildingModel&()> Model,
                                       QWidget* Parent)
    : QTableWidget(Parent), fGrid(Grid), fModel(std::move(Model)) {
    setObjectName(QStringLiteral("grdList"));
    setColumnCount(3);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnWidth(0, 77);
    setColumnWidth(1, 24);
    setColumnWidth(2, 22);
    verticalHeader()->setDefaultSectionSize(16);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMouseTracking(true);
    // A narrow column shows the start of its caption rather than dots.
    setTextElideMode(Qt::ElideNone);
    setFixedWidth(77 + 24 + 22 + 22);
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
    setRowCount(rows);
    setVisible(rows > 0);
    RefreshCells();
}

void TPatternGridWidget::RefreshCells() {
    const std::vector<int32_t> counts = fGrid.RowCounts(fModel());
    QFont small = font();
    small.setBold(false);
    small.setPointSizeF(std::max(1.0, small.pointSizeF() - 1));
    for (int r = 0; r < fGrid.RowCount(); ++r) {
        const int32_t head = fGrid.CellItem(r, 0);
        for (int c = 0; c < 2; ++c) {
            const int32_t item = fGrid.CellItem(r, c);
            auto* cell = new QTableWidgetItem;
            if (item < 0) {
                cell->setBackground(Qt::white);
            } else {
                cell->setText(ToQString(DrawItemCaption(item)));
                cell->setTextAlignment(Qt::AlignCenter);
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
        auto* count = new QTableWidgetItem(QString::number(r < static_cast<int>(counts.size()) ? counts[r] : 0));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont normal = font();
        normal.setBold(false);
        count->setFont(normal);
        count->setBackground(Qt::white);
        setItem(r, 2, count);
    }
    viewport()->update();
}

void TPatternGridWidget::mousePressEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    const int row = rowAt(p.y()), col = columnAt(p.x());
    switch (Event->button()) {
        case Qt::RightButton:
            if (row >= 0) {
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
        fHintRow = -1;
        QToolTip::hideText();
        return;
    }
    if (row == fHintRow) return;
    fHintRow = row;
    const int32_t item = fGrid.CellItem(row, 0);
    if (item < 0) return;
    QToolTip::showText(Event->globalPosition().toPoint(), ToQString(DrawItemCaption(item)), this);
}
