/*
 * Builds the small option dialog from a request and installs it as the runner that the joint
 * re-set calls. Each run creates the dialog, moves it near the requested point, shows it modally
 * and returns whether it was accepted. The option's state goes back into the request only after an
 * accepted run that showed the option.
 */
#include "joints/ui/reset_joints_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt_text.h"

TPF3K1::TPF3K1(QWidget* Owner, const TResetDialogRequest& Request) : QDialog(Owner) {
    setWindowTitle(ToQString(Request.Caption));
    auto* root = new QVBoxLayout(this);
    pnlEtc1 = new QWidget(this);
    auto* opt = new QHBoxLayout(pnlEtc1);
    chkN = new QCheckBox(ToQString(Request.OptionCaption), pnlEtc1);
    chkN->setChecked(Request.OptionChecked);
    chkN->setMinimumWidth(Request.OptionWidth);
    opt->addWidget(chkN);
    root->addWidget(pnlEtc1);
    pnlEtc1->setVisible(Request.ShowOption);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(ToQString("確定"), this);
    btnCan = new QPushButton(ToQString("中止"), this);
    btnOk->setDefault(true);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCan);
    root->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    resize(Request.ShowOption ? Request.DialogWidth : 181, sizeHint().height());
}

// The far edge is limited first and 0 wins last: X 1900, W 200 on a 1920 screen gives min(1800,
// 1720) = 1720. A dialog larger than the screen starts at 0.
void DialogPlacement(int X, int Y, int W, int H, int ScreenWidth, int ScreenHeight, int& Left, int& Top) {
    Left = std::max(0, std::min(X - W / 2, ScreenWidth - W));
    Top = std::max(0, std::min(Y - H / 2, ScreenHeight - H));
}

void PlaceDialogAt(QWidget& Dialog, int X, int Y, int ScreenWidth, int ScreenHeight) {
    int left = 0, top = 0;
    DialogPlacement(X, Y, Dialog.width(), Dialog.height(), ScreenWidth, ScreenHeight, left, top);
    Dialog.move(left, top);
}

// The runner keeps the Owner pointer, so Owner must outlive it.
void InstallResetJointsDialog(QWidget* Owner) {
    SetResetDialogRunner([Owner](TResetDialogRequest& Request) {
        TPF3K1 dlg(Owner, Request);
        int w = 1920, h = 1080;
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            w = s->geometry().width();
            h = s->geometry().height();
        }
        // Relies on the size the constructor set with resize.
        PlaceDialogAt(dlg, static_cast<int>(Request.At.X), static_cast<int>(Request.At.Y), w, h);
        const bool ok = dlg.exec() == QDialog::Accepted;
        if (ok && Request.ShowOption) Request.OptionChecked = dlg.chkN->isChecked();
        return ok;
    });
}
