// The window of the hardware-processing dialog, offscreen: every page gets
// its widgets by the form's names with the master lists filled, and the
// horizontal joint page shows its picture with the letters over it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "commands/hardware/hardware_dialog.h"
#include "commands/hardware/hardware_requests.h"
#include "commands/ui/hardware_dialog_window.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"

namespace hardware_dialog_window_test {

namespace {

// Builds a list with one row per name. The vectors are sized from the class constants so a row has
// its full number of slots; all numbers are zero and all texts empty, except that integer slot 1
// is set to 1.
std::unique_ptr<TList_MastGeneral> Master(std::initializer_list<const char*> Names) {
    auto m = std::make_unique<TList_MastGeneral>();
    for (const char* n : Names) {
        std::vector<Integer> ints(TMastGeneral::cInts, 0);
        ints[1] = 1;
        m->Append(TMastGeneral(n, std::vector<double>(TMastGeneral::cFloats, 0),
                               std::vector<std::string>(TMastGeneral::cTexts), ints, 0));
    }
    return m;
}

// Puts small, known master lists and a data path in the globals, so the combo counts checked in
// the tests follow from the rows given here and not from installed data.
class HardwareWindowTest : public ::testing::Test {
protected:
    // Two rows go into each list, which is where the expected count of 2 on pages 1 and 9 comes
    // from. The path points into the source tree and ends with a slash.
    HardwareWindowTest()
        : fBolts(gMastAnkBoltHiki, Master({"アンカーM12", "アンカーM16"})),
          fTanzaku(gMastTanzakuMetal, Master({"短冊金物S", "短冊金物N"})),
          fApp(gAppPath, std::string(NUPERAKU_SOURCE_DIR) + "/data/program/") {}

private:
    // The holders live as long as the fixture object, and gtest makes a new one for each test.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fBolts, fTanzaku;
    TScopedGlobal<std::string> fApp;
};

// Runs the same check over a table: page number, panel name and a sample of the widget names that
// must exist on that page. Lookup goes by Qt object name, so renaming a widget breaks it even if
// the layout is unchanged.
TEST_F(HardwareWindowTest, EveryPageShowsItsControlsByName) {
    struct TCase {
        int Page;
        const char* Panel;
        std::vector<const char*> Names;
    } cases[] = {
        {1, "KanaInp", {"KitenFEdit", "cmbKanaInp_BoltType", "edtKanaInp_ZaganeSize", "chkKanaInp_Fuck"}},
        {2, "Bolt_Chg", {"Bolt_Idou"}},
        {3, "Kako_ChgT", {"cmbKakoChgT_E", "cmbKakoChgT_SM", "edtKakoChgT_HukaS", "cmbKakoChgT_SBH"}},
        {4, "Kako_ChgTs", {"cmbKakoChgTs_EM", "cmbKakoChgTs_SM"}},
        {5, "Kako_ChgY", {"cmbKakoChgY_S", "edtKakoChgY_D7", "imgKakoChgY", "chkKakoChgY_NabuUse"}},
        {6, "pnlHagoAuto", {"cmbHagoAuto_Bnam", "edtHagoAuto_CTak1", "chkHagoAuto_HikiUse"}},
        {7, "pnlHagoInp", {"chkHago_Men7", "cmbHago_Bsyu0", "edtHago_Taka5", "chkHago_Zaho17"}},
        {8, "pnlSokuInp", {"lstSokuInp", "cmbSokuInp_S", "cmbSokuInp_Metal", "edtSokuInp_Watari_Z"}},
        {9, "pnlTanzakuInp", {"chkTanzaku_1", "cmbTanzaku_3", "cmbTanzaku_M2", "chkTanzaku_Z3"}},
        {10, "pnlKakoChgTA", {"cmbKakoChgTA_E", "edtKakoChgTA_HukaS"}},
    };
    for (const TCase& c : cases) {
        // A fresh form and window per page keep one page's state out of the next. The form is
        // declared before the window, so it is destroyed after it.
        TPF399 form;
        form.ShowPage(static_cast<uint8_t>(c.Page), nullptr);
        TPF399Window w;
        w.Build(form);
        w.show();
        // Handles the pending show and layout events first, so that the grab below sees a laid-out
        // window.
        QApplication::processEvents();
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(c.Panel)), nullptr) << c.Page;
        // A non-fatal check, so one missing widget does not hide the others; its name is printed.
        for (const char* n : c.Names) EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
        EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("btnOk")), nullptr);
        const QPixmap shot = w.grab();
        EXPECT_FALSE(shot.isNull());
        SaveShot(shot, QStringLiteral("hardware_page_%1.png").arg(c.Page));
        if (c.Page == 1) {
            auto* b = w.findChild<QComboBox*>(QStringLiteral("cmbKanaInp_BoltType"));
            // Fatal because the pointer is used next; a failure here also ends the test for the
            // pages that follow.
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->count(), 2);
        }
        if (c.Page == 9) {
            for (const char* n : {"cmbTanzaku_1", "cmbTanzaku_2", "cmbTanzaku_3"}) {
                auto* b = w.findChild<QComboBox*>(QString::fromLatin1(n));
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->count(), 2);
                EXPECT_EQ(b->currentIndex(), 0);
            }
        }
        w.hide();
    }
}

// Goes through the real request function with a substitute view, so the form arrives filled as the
// request fills it. The checks sit inside the view because the form is at hand there.
TEST_F(HardwareWindowTest, HorizontalPageShowsTheDovetailPictureWithItsLetter) {
    // The window the request opens, grabbed instead of run.
    class TGrabView : public THardwareDialogView {
    public:
        // The ASSERT macros return without a value and cannot be used in a function returning
        // bool, hence EXPECT followed by a null test before each use.
        bool ShowModal(TPF399& Form) override {
            TPF399Window w;
            w.Build(Form);
            w.show();
            QApplication::processEvents();
            auto* img = w.findChild<QLabel*>(QStringLiteral("imgKakoChgY"));
            EXPECT_NE(img, nullptr);
            if (img) {
                EXPECT_FALSE(img->pixmap().isNull());
            }
            auto* letter = w.findChild<QLabel*>(QStringLiteral("lblKakoChgY_1"));
            EXPECT_NE(letter, nullptr);
            if (letter) {
                // Qt reports a child as visible only when its parents are shown too, so this
                // relies on the show call above.
                EXPECT_TRUE(letter->isVisible());
                EXPECT_EQ(letter->pos(), QPoint(132, 178));
            }
            auto* d5 = w.findChild<QLineEdit*>(QStringLiteral("edtKakoChgY_D5"));
            EXPECT_NE(d5, nullptr);
            if (d5) {
                EXPECT_EQ(d5->text(), QStringLiteral("15"));
            }
            SaveShot(w, QStringLiteral("hardware_page_5_dovetail.png"));
            return false;
        }
        // A fixed area keeps the test independent of the screen it runs on.
        TFormBounds WorkArea() const override { return {0, 0, 1280, 1024}; }
    };
    SetHardwareDialogViewFactory([] { return std::make_unique<TGrabView>(); });
    TStringList names;
    names.AddObject("金物なし", -1);
    TShikuWorkRec work{};
    work.JointCode = 2;
    work.DimP = 1500;
    work.ExtFlag = 1;
    int8_t bore = -1;
    uint8_t lock = 0;
    int32_t pin = 0;
    const std::vector<std::string> props = {"部材,床梁 105x240", "端部,始点"};
    // The view returned false, as for a dialog that was not confirmed, and the request must pass
    // that on.
    EXPECT_FALSE(AskHorizontalJointParams(0, "仕口[横材]", names, {0, 2, 3, 55}, work, bore, lock, pin, props));
    // Drops the substitute so later tests in this process do not get it. Nothing above returns
    // early from the test body, so this line is reached even when a check fails.
    SetHardwareDialogViewFactory(nullptr);
}

TEST_F(HardwareWindowTest, EnterMovesOnAndDoesNotConfirm) {
    TPF399 form;
    form.ShowPage(1, nullptr);
    TPF399Window w;
    w.Build(form);
    w.show();
    QApplication::processEvents();
    auto* start = w.findChild<QLineEdit*>(QStringLiteral("KitenFEdit"));
    ASSERT_NE(start, nullptr);
    start->setFocus();
    // The key press is sent straight to the edit, so no real keyboard input is needed.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(start, &enter);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    // Zero is also what a rejected QDialog reports, so the visibility check above is needed to
    // show that the window stayed open.
    EXPECT_EQ(w.result(), 0);
}

}  // namespace

}  // namespace hardware_dialog_window_test
