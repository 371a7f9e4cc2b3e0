#include "geometry/ui/button_panel_widget.h"

#include <QEnterEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/ui/qt_text.h"

namespace {
QColor ToQColor(TColor C) {
    TColor c = ColorToRGB(C);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
}  // namespace

TQBtnWidget::TQBtnWidget(QWidget* Parent, TQBtnPanel& Panel, int32_t Index)
    : QToolButton(Parent), fPanel(Panel), fIndex(Index) {
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this]() { fPanel.ClickButton(fIndex); });
}

void TQBtnWidget::paintEvent(QPaintEvent* Event) {
    if (fIndex >= fPanel.QBtnCount()) return;
    const TQBtn& b = fPanel.GetButton(fIndex);
    if (b.Updating) return;
    QToolButton::paintEvent(Event);
    if (b.HasSubMark()) {
        QPainter p(this);
        int shift = b.Down ? 1 : 0;
        QRect r(2 + shift, 2 + shift, 5, height() - 5);
        p.fillRect(r, b.Enabled ? ToQColor(b.SubColor) : palette().color(QPalette::Dark));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    fPanel.DoBtnPaint(fIndex);
}

void TQBtnWidget::enterEvent(QEnterEvent* Event) {
    fPanel.MouseEnter(fIndex);
    QToolButton::enterEvent(Event);
}

void TQBtnWidget::leaveEvent(QEvent* Event) {
    fPanel.MouseLeave(fIndex);
    QToolButton::leaveEvent(Event);
}

TQBtnPanelWidget::TQBtnPanelWidget(QWidget* Parent) : QWidget(Parent) {
    Panel.OnButtonsChanged = [this](TQBtnPanel*) { Sync(); };
    Sync();
}

void TQBtnPanelWidget::Sync() {
    if (fSyncing) return;
    fSyncing = true;
    while (static_cast<int32_t>(fButtons.size()) > Panel.QBtnCount()) {
        delete fButtons.back();
        fButtons.pop_back();
    }
    while (static_cast<int32_t>(fButtons.size()) < Panel.QBtnCount()) {
        auto* w = new TQBtnWidget(this, Panel, static_cast<int32_t>(fButtons.size()));
        w->show();
        fButtons.push_back(w);
    }
    for (int32_t i = 0; i < Panel.QBtnCount(); ++i) {
        const TQBtn& b = Panel.GetButton(i);
        TQBtnWidget* w = fButtons[static_cast<size_t>(i)];
        w->setGeometry(b.Bounds.Left, b.Bounds.Top, b.Bounds.Width(), b.Bounds.Height());
        w->setText(ToQString(b.Caption));
        w->setToolTip(ToQString(b.Hint));
        w->setEnabled(b.Enabled);
        w->setCheckable(b.GroupIndex != 0);
        w->setChecked(b.Down);
        // The panel's own colour for an enabled button only: a disabled one
        // keeps the style's greyed text, so it reads as disabled.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Active, QPalette::ButtonText, ToQColor(b.FontColor));
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, ToQColor(b.FontColor));
        w->setPalette(pal);
        w->update();
    }
    fSyncing = false;
}

void TQBtnPanelWidget::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    Panel.Resize(width(), height());
}

void TQBtnPanelWidget::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) Panel.SetEnabled(isEnabled());
}
