#pragma once

// The parameter panel's window (PF301): a stay-on-top tool window that
// builds the widgets of the current page from its control model (object
// names = control names) and writes every edit back into the model.

#include <QColor>
#include <QDialog>
#include <functional>

#include "editor/parameter_panel.h"

class QVBoxLayout;
class QWidget;
class QTableWidget;

class TPF301Window : public QDialog, public TPF301View {
    Q_OBJECT

public:
    TPF301Window(TPF301& Panel, QWidget* Parent);
    ~TPF301Window() override;

    // TPF301View.
    void PageChanged() override;
    void SetCaption(const std::string& Caption) override;
    void SetClientSize(int32_t Width, int32_t Height) override;
    void MoveTo(int32_t Left, int32_t Top) override;
    int32_t WindowWidth() const override;
    int32_t WindowHeight() const override;
    TPanelRect WorkArea() const override;
    bool ShowModal() override;
    void ShowNonModal() override;
    bool OnScreen() const override { return isVisible(); }
    void Hide() override { hide(); }
    void CommitEdits() override {}

    QWidget* PageWidget() const { return fPageWidget; }
    // The colour dialog of the swatches (ColDlg): true with a colour chosen.
    std::function<bool(QColor& Colour)> PickColour;

protected:
    void moveEvent(QMoveEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void BuildPage();
    void SyncFromModel();
    void FitSize();
    QWidget* MakeWidget(TPanelControl& C);

    TPF301& fPanel;
    QVBoxLayout* fLayout = nullptr;
    QTableWidget* PrpGrid = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* pnlMemo = nullptr;
    QWidget* fPageWidget = nullptr;
    int fBuiltPage = -1;
    bool fSyncing = false;
    int32_t fDesignW = 0, fDesignH = 0;
};
