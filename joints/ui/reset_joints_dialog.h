#pragma once

// TPF3K1: the 仕口再設定 dialog of the automatic joint re-set, with its
// option "Ｎ値引用配置" (or the tension option of the allowable-stress route).

#include <QDialog>

#include "joints/services/placement_services.h"

class QCheckBox;
class QPushButton;
class QWidget;

class TPF3K1 : public QDialog {
public:
    explicit TPF3K1(QWidget* Owner, const TResetDialogRequest& Request);
    QCheckBox* chkN = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCan = nullptr;
    QWidget* pnlEtc1 = nullptr;
};

// Centred on (X, Y), kept wholly on a screen of Width x Height.
void PlaceDialogAt(QWidget& Dialog, int X, int Y, int ScreenWidth, int ScreenHeight);
// The left and top of a dialog of W x H centred on (X, Y) on that screen.
void DialogPlacement(int X, int Y, int W, int H, int ScreenWidth, int ScreenHeight, int& Left, int& Top);

// The dialog as the re-set command's runner.
void InstallResetJointsDialog(QWidget* Owner);
