#pragma once

// The roof option panel's window (TF301): a stay-on-top tool window that
// hides when closed, one QStackedWidget page per panel page built from its
// control model (object names = control names), every edit written back
// into the model.

#include <QDialog>
#include <vector>

#include "roof/panel/roof_option_panel.h"

class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

class TTF301Window : public QDialog, public TTF301View {
    Q_OBJECT

public:
    TTF301Window(TTF301& Panel, QWidget* Parent);
    ~TTF301Window() override;

    // TTF301View.
    void PageChanged() override;
    void SetCaption(const std::string& Caption) override;
    void SetClientSize(int32_t Width, int32_t Height) override;
    void MoveTo(int32_t Left, int32_t Top) override;
    int32_t WindowWidth() const override;
    int32_t WindowHeight() const override;
    TRoofPanelRect WorkArea() const override;
    bool ShowModal() override;
    void ShowNonModal() override;
    bool OnScreen() const override { return isVisible(); }
    void Hide() override { hide(); }

    QStackedWidget* Notebook() const { return nbkMain; }
    QWidget* PageWidget(int Index) const;

protected:
    void moveEvent(QMoveEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    QWidget* BuildPage(int Index);
    QWidget* MakeWidget(int Page, TPanelControl& C);
    void SyncFromModel();

    TTF301& fPanel;
    QVBoxLayout* fLayout = nullptr;
    QStackedWidget* nbkMain = nullptr;
    QWidget* pnlPrp = nullptr;
    QTableWidget* PrpGrid = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* pnlOkCan = nullptr;
    std::vector<QWidget*> fPages;  // built on first showing
    bool fSyncing = false;
};
