#pragma once

// The one window of the parameter panels (the plan panel PF301 and the roof
// panel TF301): a stay-on-top tool window that shows the current page of a
// panel's control model (object names = control names), reports every edit
// to the panel's handlers, and copies the model back into the widgets.

#include <QColor>
#include <QDialog>
#include <functional>
#include <vector>

#include "core/panels/panel_view.h"

class QStackedWidget;
class TPageScroller;
class QTableWidget;
class QVBoxLayout;
class QWidget;
struct TPanelControl;

class TPanelWindow : public QDialog, public TPanelView {
    Q_OBJECT

public:
    // Becomes the panel's view; the panel outlives the window.
    TPanelWindow(TPanelPageSet& Panel, QWidget* Parent);
    ~TPanelWindow() override;

    // TPanelView.
    void PageChanged() override;
    void SetCaption(const std::string& Caption) override;
    void SetClientSize(int32_t Width, int32_t Height) override;
    void MoveTo(int32_t Left, int32_t Top) override;
    int32_t WindowWidth() const override;
    int32_t WindowHeight() const override;
    TRect WorkArea() const override;
    bool ShowModal() override;
    void ShowNonModal() override;
    bool OnScreen() const override { return isVisible(); }
    void Hide() override { hide(); }

    // The widgets of the current page, and of a page built earlier (kept
    // only where the panel keeps its pages).
    QWidget* PageWidget() const;
    QWidget* PageWidget(int Index) const;
    // One holder per page, the current one shown.
    QStackedWidget* Notebook() const { return fNotebook; }
    // The colour dialog of the swatches (ColDlg): true with a colour chosen.
    std::function<bool(QColor& Colour)> PickColour;

protected:
    void moveEvent(QMoveEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    // Closing hides: the panel lives until the program ends.
    void closeEvent(QCloseEvent* Event) override;

private:
    QWidget* BuildPage(int Index);
    void DropPage(int Index);
    void SyncFromModel();
    void FitSize();
    void FocusOnShow();
    QWidget* MakeWidget(int Page, TPanelControl& C);

    TPanelPageSet& fPanel;
    TPanelWindowStyle fStyle;
    QVBoxLayout* fLayout = nullptr;
    TPageScroller* fScroll = nullptr;
    QStackedWidget* fNotebook = nullptr;
    QWidget* pnlPrp = nullptr;
    QTableWidget* PrpGrid = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* pnlOkCan = nullptr;
    QWidget* pnlMemo = nullptr;
    std::vector<QWidget*> fPages;  // built on first showing
    int fShownPage = -1;
    bool fSyncing = false;
    int32_t fDesignW = 0, fDesignH = 0;
};
