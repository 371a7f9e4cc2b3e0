#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/beep.h"
#include "platform/ui/qt_text.h"

namespace {

struct ButtonInfo {
    TMsgDlgBtn button;
    const char16_t* caption;
    QMessageBox::ButtonRole role;
    TModalResult result;
};

// Captions as the original's Japanese run time shows them.
const ButtonInfo kButtons[] = {
    {mbYes, u"はい(&Y)", QMessageBox::YesRole, mrYes},
    {mbNo, u"いいえ(&N)", QMessageBox::NoRole, mrNo},
    {mbOK, u"OK", QMessageBox::AcceptRole, mrOk},
    {mbCancel, u"キャンセル", QMessageBox::RejectRole, mrCancel},
    {mbAbort, u"中止(&A)", QMessageBox::RejectRole, mrAbort},
    {mbRetry, u"再試行(&R)", QMessageBox::AcceptRole, mrRetry},
    {mbIgnore, u"無視(&I)", QMessageBox::AcceptRole, mrIgnore},
    {mbAll, u"すべて(&A)", QMessageBox::YesRole, mrAll},
    {mbNoToAll, u"すべていいえ(&O)", QMessageBox::NoRole, mrNoToAll},
    {mbYesToAll, u"すべてはい(&A)", QMessageBox::YesRole, mrYesToAll},
    {mbHelp, u"ヘルプ(&H)", QMessageBox::HelpRole, mrNone},
};

QString TypeCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QStringLiteral(u"警告");
    case mtError:
        return QStringLiteral(u"エラー");
    case mtInformation:
        return QStringLiteral(u"情報");
    case mtConfirmation:
        return QStringLiteral(u"確認");
    case mtCustom:
        break;
    }
    return QApplication::applicationDisplayName();
}

QMessageBox::Icon TypeIcon(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

TModalResult TQtDialogs::Show(const TMessageRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(TypeIcon(request.type));
    box.setWindowTitle(request.caption.empty() ? TypeCaption(request.type) : ToQString(request.caption));
    box.setText(ToQString(request.text));
    QAbstractButton* escape = nullptr;
    std::vector<std::pair<QAbstractButton*, TModalResult>> map;
    for (const ButtonInfo& b : kButtons) {
        if (!request.buttons.Contains(b.button)) continue;
        QPushButton* pb = box.addButton(QString::fromUtf16(b.caption), b.role);
        map.emplace_back(pb, b.result);
        if (b.button == request.defaultButton) box.setDefaultButton(pb);
        if (b.button == mbCancel || (!escape && (b.button == mbNo || b.button == mbOK))) escape = pb;
    }
    if (escape) box.setEscapeButton(escape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, result] : map)
        if (button == clicked) return result;
    return mrCancel;
}

bool TQtDialogs::Query(std::string_view caption, std::string_view prompt, std::string& value) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), ToQString(caption), ToQString(prompt),
                                               QLineEdit::Normal, ToQString(value), &ok);
    if (ok) value = FromQString(text);
    return ok;
}

void InstallQtDialogs() {
    static TQtDialogs instance;
    SetDialogService(&instance);
    SetBeepHandler([] { QApplication::beep(); });
}
