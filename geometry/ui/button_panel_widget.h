#pragma once

#include <QToolButton>
#include <QWidget>
#include <vector>

#include "geometry/button_panel.h"

// One button of the panel: paints the sub-menu marker of an item that
// opens a level.
class TQBtnWidget : public QToolButton {
    Q_OBJECT
public:
    TQBtnWidget(QWidget* Parent, TQBtnPanel& Panel, int32_t Index);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TQBtnPanel& fPanel;
    int32_t fIndex;
};

// The window of a button panel: shows the panel's buttons and passes
// clicks, mouse moves and resizes back to it.
class TQBtnPanelWidget : public QWidget {
    Q_OBJECT
public:
    explicit TQBtnPanelWidget(QWidget* Parent = nullptr);

    TQBtnPanel Panel;
    // Shows the panel's state on the buttons.
    void Sync();
    QToolButton* ButtonWidget(int Index) const { return fButtons.at(static_cast<size_t>(Index)); }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    std::vector<TQBtnWidget*> fButtons;
    bool fSyncing = false;
};
