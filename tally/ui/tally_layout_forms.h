#pragma once

// The print layout editor (TSF003), its item dialog (TSF004, one of four
// panels) and the detail grid (TSF006).

#include <QDialog>

#include <array>
#include <vector>

#include "tally/tally_layout.h"
#include "tally/tally_layout_editor.h"
#include "tally/tally_pages.h"
#include "tally/ui/tally_gestures.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTableWidget;
class QWidget;
class TQPaintBoxWidget;

class TSF004 : public QDialog {
    Q_OBJECT
public:
    explicit TSF004(QWidget* Parent = nullptr);
    // 0 area, 1 text, 2 frame, 3 columns; another number raises
    // "PanelTypeが不正".
    void ShowPanel(int Panel);

    void SetArea(const TallyArea& Area);
    void TakeArea(TallyArea& Area) const;
    void SetText(const TallyText& Text);
    void TakeText(TallyText& Text) const;
    void SetFrame(const TallyFrame& Frame);
    void TakeFrame(TallyFrame& Frame) const;
    void SetColumns(const std::vector<double>& Columns);
    void TakeColumns(std::vector<double>& Columns) const;

    // The controls, for the caller and the tests.
    QComboBox* AreaKind = nullptr;
    std::array<QLineEdit*, 4> AreaEdits{};  // start X, start Y, end X, end Y
    QComboBox* TextKind = nullptr;
    QComboBox* TextBase = nullptr;
    QComboBox* TextLine = nullptr;
    std::array<QLineEdit*, 7> TextEdits{};  // Sx, Sy, Ex, Ey, W, H, size
    QLineEdit* TextString = nullptr;
    QComboBox* FrameOuter = nullptr;
    QComboBox* FrameInner = nullptr;
    std::array<QLineEdit*, 7> FrameEdits{};  // Sx, Sy, Ex, Ey, row height, rows, column lines
    QTableWidget* FrameGrid = nullptr;
    QSpinBox* ColumnCount = nullptr;
    QTableWidget* ColumnGrid = nullptr;

private:
    std::array<QWidget*, 4> fPanels{};
};

// Modal edits; true on 確定. The area and text dialog keeps its place for
// the program run.
bool EditAreaDialog(QWidget* Parent, TallyArea& Area);
bool EditTextDialog(QWidget* Parent, TallyText& Text);
bool EditFrameDialog(QWidget* Parent, TallyFrame& Frame);
bool EditColumnsDialog(QWidget* Parent, std::vector<double>& Columns);

class TSF006 : public QDialog {
    Q_OBJECT
public:
    TSF006(const std::array<TallyDetail, cTallyDetails>& Details, const std::array<bool, 3>& PageFlags,
           QWidget* Parent = nullptr);
    // "保存終了": the grid into the working copies, then OK; a bad number
    // shows its message and keeps the dialog open.
    void SaveAndClose();
    const std::array<TallyDetail, cTallyDetails>& Details() const { return fDetails; }
    const std::array<bool, 3>& PageFlags() const { return fFlags; }
    QTableWidget* Grid() const { return asg; }
    std::array<QCheckBox*, 3> FlagBoxes{};

private:
    std::array<TallyDetail, cTallyDetails> fDetails;
    std::array<bool, 3> fFlags;
    QTableWidget* asg = nullptr;
};

// Working copies of the details and page flags; the layout changes only on
// OK.
bool EditDetailsDialog(QWidget* Parent, TallyLayout& Layout);

class TSF003 : public QDialog {
    Q_OBJECT
public:
    explicit TSF003(QWidget* Parent = nullptr);
    ~TSF003() override;

    TallyLayout& Layout() { return fLayout; }
    void SetMode(int Mode);
    int Mode() const { return fMode; }
    void ComposeSample();
    void ChoosePaperName(const std::string& Name);
    // A click of the current mode at a paper point (hundredths).
    void ClickAt(double X, double Y);
    void HandleMouse(int Kind, TShiftState Shift, int X, int Y);
    void PrintSample();
    void SaveAndClose();
    void FitView();
    const TTallyView& View() const { return fView; }
    QString Status() const;
    TQPaintBoxWidget* PaintBox() const { return pntBrd; }

    // Editing dialogs; tests replace them.
    std::function<bool(TallyArea&)> OnEditArea;
    std::function<bool(TallyText&)> OnEditText;
    std::function<bool(TallyFrame&)> OnEditFrame;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Paint();
    void Recompose();
    void SetBandRect(double X1, double Y1, double X2, double Y2);
    void SetBandText(const TallyText& Text);
    bool AskDelete();

    TallyLayout fLayout;
    TTallyView fView;
    TTallyGestures fGestures;
    TLayoutClick fClick;
    int fMode = 0;
    int fBand = 0;  // 0 off, 1 line, 2 rectangle
    double fBandPts[4] = {0, 0, 0, 0};
    bool fShownOnce = false;
    TQPaintBoxWidget* pntBrd = nullptr;
    QLabel* sbrMsg0 = nullptr;
    QLabel* sbrMsg1 = nullptr;
    QMenu* fPaperMenu = nullptr;
};
