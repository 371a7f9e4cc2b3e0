#pragma once

// TMF100: the hardware maker's fittings and set masters. The rules live in
// TSetMastersModel; this form binds them to six lists and their panels.

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

#include "dialogs/set_masters_model.h"

class QAction;
class QComboBox;
class QFormLayout;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class TMF100 : public QDialog {
public:
    explicit TMF100(QWidget* Owner);
    ~TMF100() override;

    TSetMastersModel& Model() { return *fModel; }
    int curPage() const { return fPage; }
    void ChoosePage(int Page);
    // The row buttons: 1 追加, 0 変更, 2 削除; 99 shows the selected row.
    void RunAction(int Action);
    // 確定: true when all six files were written (the dialog is accepted).
    bool Confirm();
    QTreeWidget* List(int Page) { return fLists[static_cast<size_t>(Page)]; }

    QMenuBar* mnuMain;
    std::array<QAction*, cSetMasterPages> mnuPages{};  // mnuMetal .. mnuJSPinSelf
    QStackedWidget* nbkMast;
    QStackedWidget* nbkList;
    QPushButton* btnAdd;
    QPushButton* btnChg;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCan;

private:
    void FillList(int Page);
    void BuildPanel(int Page);
    void SetupPage();
    void ApplyMenuRule();
    // The page entries: each in its place, greyed when it is the page shown
    // or the masters do not use it (saying why).
    void RefreshPageEntries();
    void ShowRecord(const TMastGeneral& Rec);
    std::vector<TFieldValue> Values() const;
    int SelectedRow() const;

    std::unique_ptr<TSetMastersModel> fModel;
    int fPage = 0;
    std::array<bool, cSetMasterPages> fOffered{};
    std::array<QTreeWidget*, cSetMasterPages> fLists{};
    std::array<std::vector<QWidget*>, cSetMasterPages> fFields;
};

// Opens TMF100 modally; with no hardware maker set, one is chosen first and
// forgotten again afterwards. True after 確定.
bool ShowSetMasters(QWidget* Owner);
