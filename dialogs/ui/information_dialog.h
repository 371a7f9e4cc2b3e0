#pragma once

// TIF000: the information dialog (情報): the path globals and the build
// conditions; opening it writes the condition names to the debug folder.

#include <QDialog>

class QTreeWidget;

class TIF000 : public QDialog {
public:
    explicit TIF000(QWidget* Owner = nullptr);
    QTreeWidget *lstPath, *lstCompile;
};

// Shows the dialog modally; a failure to write the debug file is reported
// once the dialog is up.
void ShowInformationDialog(QWidget* Owner);
