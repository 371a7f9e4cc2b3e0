#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "report/tables/ng_list.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

// NGリスト: the failed items of the shown report by heading, with their
// pages; a double click on an item turns the report window to its page.
class TFKOZ16 : public QWidget {
public:
    explicit TFKOZ16(QWidget* Owner);
    ~TFKOZ16() override;

    // Force 0 marks the tree stale; otherwise fills it when stale.
    void ShowNGList(int Force, const TStatement_NG& NG, int ReportKind);
    bool Filled() const { return fFilled; }
    // The jump of the report window, given the page as text.
    std::function<void(const std::string& PageText)> OnJump;

    void TrackBlendChange(int Position);
    void edtBlendExit();
    void TreeNG_DblClick(QTreeWidgetItem* Item);
    // Place, columns and transparency into the program ini.
    void SaveSettings();

    QFrame* Panel5 = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* TrackBlend = nullptr;
    QLineEdit* edtBlend = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button3 = nullptr;
    QTreeWidget* TreeNG = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void LoadSettings();
    bool fFilled = false;
    bool fSaved = false;
};
