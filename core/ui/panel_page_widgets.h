#pragma once

// The widgets of one panel page, for the panel window: the page's controls
// laid out row by row, and the control model copied into them after every
// change. The window makes each widget and wires it to the panel.

#include <functional>

#include <QObject>

class QWidget;
struct TPanelControl;
class TPanelPage;

// Lays the page's controls out in rows, one per control row, in a widget
// named after the page. Every widget gets its control's name; unnamed ones
// are "_0", "_1"… in order, so that the sync finds them again.
QWidget* BuildPanelPageWidget(TPanelPage& Page, QWidget* Parent,
                              const std::function<QWidget*(TPanelControl&)>& MakeWidget);

// Copies shown, usable, hint, caption and value of every control into its
// widget without raising their change signals. A hidden or disabled box
// takes the controls inside it along.
void SyncPanelPageWidgets(TPanelPage& Page, QWidget* PageWidget);

class QPushButton;

// The panel's button row "Panel1", Height pixels high, with 確定 (btnOk) and
// 中止 (btnCan) centred in "pnlOkCan".
struct TPanelButtonBar {
    QWidget* Bar = nullptr;
    QWidget* OkCancel = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
TPanelButtonBar BuildPanelButtonBar(QWidget* Parent, int Height);

// The Delete key on a calculation combo returns it to the project default.
class TDeleteKeyFilter : public QObject {
public:
    TDeleteKeyFilter(QObject* Parent, std::function<void()> OnDelete);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::function<void()> fOnDelete;
};
