/*
 * Puts the platform's message, text and file name questions on screen with Qt and hands the
 * answers back in the program's own types. Text goes in and out through ToQString and FromQString.
 * A message box is built from one table that ties each button to its caption, role and result, and
 * the clicked button is looked up again to find the result. InstallQtDialogs must run once the
 * QApplication exists, because the Japanese translation is tried a single time and fails without
 * an application.
 */
#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "platform/beep.h"
#include "platform/ui/progress_hold.h"
#include "platform/ui/qt_text.h"

namespace {

// Show walks the table in order, so the order of the rows also decides which button answers
// Escape.
struct ButtonInfo {
    TMsgDlgBtn button;
    const char16_t* caption;
    QMessageBox::ButtonRole role;
    TModalResult result;
};

// Button captions as Japanese Windows message boxes show them, which the
// users know.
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
    // Reached for mtCustom, which has no caption of its own.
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
    QMessageBox box(DialogOwnerWindow());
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
        // Cancel takes Escape whenever it is present; otherwise the first No or OK in table order
        // does. Yes/No/Cancel ends on Cancel, Yes/No on No, and a lone OK on OK. With none of
        // these the choice is left to Qt.
        if (b.button == mbCancel || (!escape && (b.button == mbNo || b.button == mbOK))) escape = pb;
    }
    if (escape) box.setEscapeButton(escape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, result] : map)
        if (button == clicked) return result;
    // No button of the table was clicked, so the box counts as cancelled.
    return mrCancel;
}

bool LoadQtJapanese() {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // The application owns the translator as its parent, and installTranslator needs it to stay
    // alive; only a failed load deletes it here.
    auto* qt = new QTranslator(app);
    if (!qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

void InstallQtDialogs() {
    // The service keeps a pointer to this object, so it is static and not local to the call.
    static TQtDialogs instance;
    SetDialogService(&instance);
    SetBeepHandler([] { QApplication::beep(); });
    // Qt's own file dialogs and standard buttons speak the program's language.
    static const bool japanese = LoadQtJapanese();
    (void)japanese;
}

QString QtFileFilter(std::string_view Filter) {
    const QStringList parts = ToQString(std::string(Filter)).split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs: "A|*.a;*.b|B|*.c" becomes "A (*.a *.b);;B (*.c)". A last part
    // without a partner is dropped, and an empty filter gives an empty string.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

bool TQtDialogs::QueryFileName(std::string_view Caption, std::string_view Filter, std::string_view InitialDir,
                               std::string& FileName) {
    // A name already held is where the dialog opens; InitialDir counts only when there is none.
    const QString start = ToQString(FileName.empty() ? InitialDir : std::string_view(FileName));
    const QString chosen = QFileDialog::getOpenFileName(DialogOwnerWindow(), ToQString(std::string(Caption)),
                                                        start, QtFileFilter(Filter));
    // Qt returns an empty string on cancel, and FileName then keeps its old value.
    if (chosen.isEmpty()) return false;
    FileName = FromQString(chosen);
    return true;
}

bool TQtDialogs::QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) {
    bool ok = false;
    const QString t = QInputDialog::getText(DialogOwnerWindow(), ToQString(std::string(Caption)),
                                            ToQString(std::string(Prompt)), QLineEdit::Normal,
                                            ToQString(Value), &ok);
    // The flag, not the text, tells a cancel, so an empty answer is accepted as a value.
    if (!ok) return false;
    Value = FromQString(t);
    return true;
}
