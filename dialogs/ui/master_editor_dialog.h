#pragma once

// TMF000: the master editor window. The rules live in
// TMasterEditorModel; this form only binds them to lists and edits.

#include <QDialog>
#include <QTreeWidget>

#include <array>
#include <memory>

#include "dialogs/master_editor_model.h"
#include "dialogs/usage_list_model.h"

class QAbstractItemDelegate;
class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTimer;

class TMF000;

// A list view of the editor: whole rows, read-only, rows moved by dragging
// within the same list, scrolled while the drag is held at an edge.
class TMasterListView : public QTreeWidget {
public:
    TMasterListView(TMF000& Owner, QWidget* Parent);
    int scrollDir = 0;  // -1 up, 0 none, 1 down
    QTimer* Timer1;
    // Code of a row (its hidden first column); -1 for none.
    static Integer CodeOf(const QTreeWidgetItem* Item);

protected:
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void dragLeaveEvent(QDragLeaveEvent* Event) override;

private:
    void TimerTick();
    TMF000& fOwner;
};

class TMF000 : public QDialog {
public:
    TMF000(QWidget* Owner, int Mode);
    ~TMF000() override;

    TMasterEditorModel& Model() { return *fModel; }
    int curPage() const { return fPage; }
    int curSheet() const { return fSheet; }

    // Choosing a page from the menu (also for tests).
    void ChoosePage(int Page);
    void ChooseSheet(int Sheet);
    // One of the row buttons (action = its Tag).
    void RunPageAction(int Action);
    // 保存: true when every file was written (the window is then accepted).
    bool SaveAndClose();
    // The list of the current page.
    TMasterListView* CurrentList();
    // Drop of a dragged row on another one of the same list.
    void DropRow(TMasterListView* List, QTreeWidgetItem* Dragged, QTreeWidgetItem* Target);
    // Double click: the row goes into the edit panel.
    void ShowSelected();

    QMenuBar* mnuMain;
    QTabWidget* pgControl;
    std::array<TMasterListView*, 4> lstMaster{};
    TMasterListView* lstGeneral;
    QComboBox* cmbOpen_Maker;   // page 8
    QComboBox* cmbMoji_Class;   // page 10
    // New makers, groups and classes: 新規作成 → 確定 (typed name) or キャンセル.
    QPushButton* btnOpen_Add;
    QPushButton* btnOpen_Can;
    QComboBox* cmbOpen_Group;
    QPushButton* btnOpenGroup_Add;
    QPushButton* btnOpenGroup_Can;
    QLabel* lblOpen_Group;
    QPushButton* btnMoji_Add;
    QPushButton* btnMoji_Del;  // 削除, or ｷｬﾝｾﾙ while a class is typed
    void OpenMakerButton(int Tag);
    void OpenGroupButton(int Tag);
    void TextClassButton(int Tag);
    QStackedWidget* nbkMast;
    QStackedWidget* nbkList;
    QLabel* lblSheet1;
    QLabel* lblSheet2;
    QLineEdit* edtBuzaiMast_Zaisyu;
    QLineEdit* edtBuzaiMast_Toukyu;
    QComboBox* cmbBuzaiMast_Zaisyu;  // sheet 0: species
    QComboBox* cmbBuzaiMast_Toukyu;  // sheet 0: grade
    QListWidget* LstBuzaiMast_Dat1;  // [ 選択可能部材 ]
    QListWidget* chkBuzaiMast_Dat2;  // [ 使用部材 ]; check boxes on sheets 1..3
    void SheetUsageButton(int Tag);
    QLineEdit* edtName;
    QLineEdit* edtPrice;
    QTableWidget* grdValues;
    QWidget* pnlFields;  // the edit panel of a page with its own fields
    // Member list (page 1).
    TMasterListView* lstMastData;
    QComboBox* cmbBuzai;
    std::array<QComboBox*, 4> cmbFilter{};  // cmbZaisyu, cmbWidth, cmbHeight, cmbLong
    QComboBox* cmbBuzaiList_Use;
    QComboBox* cmbBuzaiList_Z;
    QComboBox* cmbBuzaiList_T;
    QComboBox* cmbBuzaiList_W;
    QComboBox* cmbBuzaiList_H;
    QComboBox* cmbBuzaiList_L;
    QComboBox* cmbBuzaiList_Color;
    QButtonGroup* grpSaneFlg;
    QComboBox* cmbBuzaiList_User;
    QStackedWidget* nbkBuzaiList_Tan;
    QPushButton* btnBuzaiList_User;  // TMF004
    QTableWidget* grdBuzaiKyoudo;    // member strengths (page 21)
    QWidget* pnlList;
    QPushButton* btnChg;
    QPushButton* btnAdd;
    QPushButton* btnIns;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCan;

private:
    void BuildMenu();
    void FillOwnerCombos();
    void FillOpenGroups();
    void SetupPage();
    void FillSheet(int Sheet);
    void FillGeneral();
    // A click on a sheet's heading: sort by number (W, H, length) or the
    // usage dialog of a member type.
    void SheetColumnClick(int Sheet, int Column);
    void SelectionChanged();
    void ShowResult(const TMasterActionResult& Result, TMasterListView* List);
    bool ReadGeneral(TMastGeneral& Rec);
    bool ReadSheet(TMastRec& Rec);
    void ShowGeneral(const TMastGeneral& Rec);
    void ShowSheet(const TMastRec& Rec);
    void ShowSheetUsage(const std::vector<TUsageLine>& Lines);
    std::vector<TUsageLine> SheetChosen() const;
    // Member list: fill (keeping or resetting the filters), panel show/read.
    void FillMemberList(bool ResetFilters);
    void FillMemberFilters();
    void ShowMember(const TMastData& Row);
    bool ReadMember(TMastData& Row);
    void FillUserNames();
    void FillStrengthGrid();
    void FillSheetCombos();
    Integer MemberKind() const;
    // The field panel of a formatted page, built anew on each page change.
    void BuildFieldPanel();
    void FillFieldLines(size_t Field, const std::string& Species = {});
    std::vector<TFieldValue> FieldValues() const;
    void SetFieldValues(const std::vector<TFieldValue>& Values);
    // Fields switched on and off by the choices of their panel.
    void ApplyFieldStates();

    std::unique_ptr<TMasterEditorModel> fModel;
    int fMode;
    int fPage = 0;
    int fSheet = 0;
    Integer shownCode = -1;
    int fPlacement = -1;
    bool fFillingGrid = false;
    int fMakerTag = 0, fGroupTag = 0, fClassTag = 0;  // 1 while a new name is typed  // 配置 of the metal maker, read when page 27 or 28 is set up
    std::array<int, 4> fSortDir{-1, -1, -1, -1};  // the first click sorts ascending
    std::array<QAction*, cMasterPageCount> fEntries{};
    // Entries kept in place but greyed: their master's folder is missing.
    std::array<bool, cMasterPageCount> fUnavailable{};
    QAbstractItemDelegate* fColourDelegate = nullptr;
    std::vector<QWidget*> fFields;  // one control per field of PanelFields(fPage)
};

// Opens the editor modally; the modal result (1 OK after 保存, 2 Cancel).
// Page: the page shown first when the mode offers it (-1: the mode's own).
int ShowMasterEditor(QWidget* Owner, int Mode, int Page = -1);
