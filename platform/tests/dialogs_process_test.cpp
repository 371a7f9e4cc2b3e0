#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/qt_text.h"

namespace {

TEST(Dialogs, TestsGetTheScriptedDialogsWhichRecordAndAnswer) {
    EXPECT_EQ(&DialogService(), &ScriptedDialogs());
    EXPECT_EQ(ScriptedDialogs().Count(), 0);  // reset before every test
    ScriptedDialogs().QueueAnswer(mrYes);
    EXPECT_EQ(MessageDlg("上書きしますか？", mtConfirmation, {mbYes, mbNo}), mrYes);
    // With the queue empty the answer declines.
    EXPECT_EQ(MessageDlg("削除しますか？", mtConfirmation, mbYesNoCancel), mrCancel);
    EXPECT_EQ(MessageDlg("続けますか？", mtConfirmation, mbYesNo), mrNo);
    ShowMessage("計算を中止しました。");
    ASSERT_EQ(ScriptedDialogs().Count(), 4);
    const TMessageRequest& first = ScriptedDialogs().Records()[0].request;
    EXPECT_EQ(first.type, mtConfirmation);
    EXPECT_EQ(first.buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(first.defaultButton, mbYes);
    EXPECT_EQ(ScriptedDialogs().Records()[3].request.kind, TMessageRequest::kShowMessage);
    EXPECT_EQ(ScriptedDialogs().LastText(), "計算を中止しました。");
}

TEST(Dialogs, MessageBoxFlagsGiveButtonsIconAndDefault) {
    TMessageRequest r = MessageBoxRequest("t", "c", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(r.buttons, mbYesNoCancel);
    EXPECT_EQ(r.type, mtConfirmation);
    EXPECT_EQ(r.defaultButton, mbNo);
    r = MessageBoxRequest("t", "c", MB_OK | MB_ICONWARNING);
    EXPECT_EQ(r.buttons, (TMsgDlgButtons{mbOK}));
    EXPECT_EQ(r.type, mtWarning);
    ScriptedDialogs().QueueAnswer(IDNO);
    EXPECT_EQ(MessageBox("保存しますか？", "確認", MB_YESNO), IDNO);
    EXPECT_EQ(ScriptedDialogs().Records()[0].request.caption, "確認");
}

TEST(Dialogs, QtDialogsShowJapaneseButtonsAndMapTheAnswer) {
    TQtDialogs qt;
    QString seenText, seenTitle;
    QStringList seenButtons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) seenButtons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral(u"いいえ(&N)")) b->click();
    });
    TMessageRequest r;
    r.text = "上書きしますか？";
    r.type = mtConfirmation;
    r.buttons = mbYesNo;
    r.defaultButton = mbYes;
    EXPECT_EQ(qt.Show(r), mrNo);
    EXPECT_EQ(seenText, QStringLiteral(u"上書きしますか？"));
    EXPECT_EQ(seenTitle, QStringLiteral(u"確認"));
    EXPECT_TRUE(seenButtons.contains(QStringLiteral(u"はい(&Y)")));
}

TEST(Dialogs, FileFiltersTakeQtsFormAndFileQueriesAnswerFromTheirQueue) {
    EXPECT_EQ(QtFileFilter("DXFファイル|*.dxf"), ToQString("DXFファイル (*.dxf)"));
    EXPECT_EQ(QtFileFilter("図形|*.dxf;*.jww|すべて|*.*"), ToQString("図形 (*.dxf *.jww);;すべて (*.*)"));
    std::string name = "a.dxf";
    ScriptedDialogs().QueueFileName("/data/b.dxf");
    EXPECT_TRUE(PromptForFileName(name, "DXFファイル|*.dxf", "開く", "/data"));
    EXPECT_EQ(name, "/data/b.dxf");
    EXPECT_FALSE(PromptForFileName(name, "DXFファイル|*.dxf", "開く", "/data")) << "nothing queued: cancelled";
    EXPECT_EQ(name, "/data/b.dxf");
    ASSERT_EQ(ScriptedDialogs().FileQueries().size(), 2u);
    EXPECT_EQ(ScriptedDialogs().FileQueries()[0].initialDir, "/data");
}

TEST(Process, ArgumentsGoAsAListWithoutAShell) {
    std::string dir = CreatePrivateTempFolder("process-test-");
    // A shell would split this name and run the part after ';'.
    const std::string odd = "名前 with; echo bad > x";
    int code = -1;
    ASSERT_EQ(RunProgram("touch", {odd}, dir, true, {}, &code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(FileExists(dir + odd));
    EXPECT_FALSE(FileExists(dir + "x"));
    int polls = 0;
    ASSERT_EQ(RunProgram("sh", {"-c", "sleep 0.2; exit 3"}, "", true, [&] { ++polls; }, &code), 0);
    EXPECT_EQ(code, 3);
    EXPECT_GT(polls, 0);
    EXPECT_NE(RunProgram(dir + "no-such-program", {}, "", true), 0);
    DeletePermanently(dir, SystemTempFolder());
}

TEST(Process, DesktopOpenAndTickCountAreReplaceable) {
    EXPECT_FALSE(OpenDocument("/tmp/x.pdf"));  // the test main refuses to open anything
    std::vector<std::pair<std::string, bool>> opened;
    SetDesktopOpenHandler([&](const std::string& t, bool isUrl) {
        opened.emplace_back(t, isUrl);
        return true;
    });
    EXPECT_TRUE(OpenDocument("/data/報告書.pdf"));
    EXPECT_TRUE(OpenUrl("https://example.com/"));
    EXPECT_FALSE(OpenDocument(""));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::make_pair(std::string("/data/報告書.pdf"), false));
    EXPECT_TRUE(opened[1].second);

    uint64_t now = 0xFFFFFFFFull + 5;
    SetTickCountSource([&] { return now; });
    EXPECT_EQ(GetTickCount(), 4u);  // wraps at 2^32 like the Windows GetTickCount
    EXPECT_EQ(GetTickCount64(), now);
    SetTickCountSource({});
    uint32_t a = GetTickCount();
    EXPECT_GE(GetTickCount() - a, 0u);
}

TEST(Progress, RecordsPhasesAndCancels) {
    TRecordingProgressWindow p;
    p.BeginPhase("計算", 10);
    p.SetPosition(1);
    p.SetPosition(2);
    p.CancelAfter(3);
    p.CheckCancel();
    p.SetPosition(3);
    EXPECT_THROW(p.CheckCancel(), EAbort);
    ASSERT_EQ(p.Phases().size(), 1u);
    EXPECT_EQ(p.Phases()[0].lastPosition, 3);
    EXPECT_EQ(p.Phases()[0].max, 10);
    NullProgressWindow().CheckCancel();
}

}  // namespace

#include <QDialog>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>

#include <chrono>
#include <thread>

#include "platform/ui/qt_progress_window.h"

namespace {

TEST(Progress, QtWindowTakesTheCancelClick) {
    TQtProgressWindow w;
    w.BeginPhase("計算中", 5);
    w.SetPosition(2);
    EXPECT_FALSE(w.CancelRequested());
    QProgressDialog* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(top)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(), QStringLiteral(u"計算中"));
    EXPECT_EQ(dialog->value(), 2);
    dialog->cancel();
    EXPECT_TRUE(w.CancelRequested());
    EXPECT_THROW(w.CheckCancel(), EAbort);
    w.Finish();
}

// A run reports far more steps than anyone can read: the window takes them
// at most about thirty times a second, the latest at the next turn after a
// pause, and the last one at the end.
TEST(Progress, QtWindowShowsStepsAtAReadableRateAndTheLastOne) {
    TQtProgressWindow w;
    w.BeginPhase("計算中", 5000);
    QProgressDialog* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(top)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    int shown = 0, last = dialog->value();
    for (int i = 1; i <= 2000; ++i) {
        w.SetPosition(i);
        w.SetCaption("計算中 " + std::to_string(i));
        if (dialog->value() != last) ++shown, last = dialog->value();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // One turn at the phase's first step, then one per 33 ms at most.
    EXPECT_LE(shown, 2 + static_cast<int>(ms / 33));
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_FALSE(w.CancelRequested());
    EXPECT_EQ(dialog->value(), 2000) << "the latest step shows at the next turn";
    EXPECT_EQ(dialog->labelText(), QStringLiteral(u"計算中 2000"));
    w.SetPosition(2001);
    w.Finish();
    EXPECT_EQ(dialog->value(), 2001) << "the last step shows at the end";
}

QProgressDialog* ShownProgressDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(top); d && d->isVisible()) return d;
    return nullptr;
}

// Reports for Ms milliseconds, as long work does, and then gives the event
// loop its turn: however few steps a starved machine let through meanwhile,
// a window whose delay has run out by then is shown.
void ReportFor(TProgressWindow& W, int Ms) {
    QElapsedTimer t;
    t.start();
    for (int i = 1; t.elapsed() < Ms; ++i) {
        W.SetPosition(1 + i % 4);
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
}

// A prompt the work opens, or a message box, is the window the user answers:
// the progress window stays away while it is up, even when its delay runs
// out meanwhile, and comes back after. A progress window that a dialog's own
// button starts shows over that dialog.
TEST(Progress, QtWindowStepsAsideForALaterModalWindow) {
    QWidget owner;
    owner.show();
    struct Case {
        const char* name;
        int reportBeforeMs;  // the prompt opens once the window showed, or before its delay
    } cases[] = {{"prompt after the window showed", 400}, {"prompt within the window's delay", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer sinceBegin;
        sinceBegin.start();
        TQtProgressWindow w(&owner);
        w.BeginPhase("計算中", 5);
        ReportFor(w, c.reportBeforeMs);
        const bool shownBefore = ShownProgressDialog() != nullptr;
        if (c.reportBeforeMs > 0) {
            EXPECT_TRUE(shownBefore);
        } else if (sinceBegin.elapsed() < 300) {
            // Within its delay it stays away; a machine that held the test up
            // past the delay has rightly shown it, and the case goes on as the
            // other.
            EXPECT_FALSE(shownBefore);
        }
        QWidget* activeInPrompt = nullptr;
        bool progressInPrompt = true;
        QDialog prompt(&owner);
        QTimer::singleShot(0, &prompt, [&] {
            ReportFor(w, 400);  // past the window's delay
            activeInPrompt = QApplication::activeModalWidget();
            progressInPrompt = ShownProgressDialog() != nullptr;
            // Work the prompt itself starts is shown over it.
            TQtProgressWindow inner(&prompt);
            inner.BeginPhase("保存中", 3);
            ReportFor(inner, 400);
            EXPECT_NE(ShownProgressDialog(), nullptr);
            inner.Finish();
            prompt.accept();
        });
        prompt.exec();
        EXPECT_EQ(activeInPrompt, &prompt);
        EXPECT_FALSE(progressInPrompt);
        ReportFor(w, 400);
        EXPECT_NE(ShownProgressDialog(), nullptr);
        // A message box through the dialog service takes the same way.
        InstallQtDialogs();
        bool progressInBox = true;
        QTimer::singleShot(300, [&] {
            progressInBox = ShownProgressDialog() != nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        MessageDlg("確認", mtInformation, {mbOK});
        SetDialogService(&ScriptedDialogs());
        EXPECT_FALSE(progressInBox);
        QApplication::processEvents();
        EXPECT_NE(ShownProgressDialog(), nullptr);
        w.Finish();
        EXPECT_EQ(ShownProgressDialog(), nullptr);
    }
}

}  // namespace

// Qt's own dialogs and buttons read Qt's Japanese catalogue once it is loaded
// (the install step brings Debian's qt6-translations-l10n).
TEST(QtJapanese, StandardButtonsAndFileDialogsSpeakJapanese) {
    ASSERT_TRUE(LoadQtJapanese());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}
