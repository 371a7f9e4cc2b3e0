// The plan window opens the elevation window on the building's first
// section mark and releases it with the project; the elevation's changes
// go through the plan window's undo ring.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/section_window_model.h"
#include "views/pers/persp_window.h"
#include "views/ui/persp_form.h"
#include "views/ui/section_window.h"
#include "tests/support/screenshots.h"
#include "tests/support/kept_program_globals.h"

namespace {

class SectionWindowLinkTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master/MainMenu.dat", "Master/DMainMenu.dat", "Master/作図環境.ini",
                                               "Master/作図環境_許容.ini", "Master/作図環境_壁量.ini", "Image"}));
    }
    void TearDown() override {
        ReleaseSectionWindow();
        ReleasePerspectiveWindow();
        QApplication::processEvents();
        PlanCoreLists().Danmen->Clear();
    }
    // The plan window starts on an empty model: the building comes after it.
    void FixtureBuilding() {
        // Two storeys on four X axes, one section mark along plan X.
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 2;
        OpenBuildInfo().BL = {0, 50000, 290000, 280000, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 290000, 0, 0, 0};
        OpenBuildInfo().CL = {0, 240000, 240000, 0, 0, 0};
        DeriveBuildingLevels(Model());
        BuildingModel& m = Model();
        for (Byte level : {1, 2, 3}) {
            TGridRec g{};
            g.Floor = level;
            m.Grids[m.Grids.Append()] = g;
        }
        const char* names[] = {"X0", "X1", "X2", "X3", "X4"};
        for (int i = 0; i < 5; ++i) {
            TAxisPosRec a{};
            a.Coord = 182000.0 * i;
            a.Label.set(names[i]);
            m.AxisPosX[m.AxisPosX.Append()] = a;
        }
        PlanCoreLists().Danmen->Clear();
        auto d = TDanmen::CreateWith(1, 0, "Y0通り", -50000, 0, 778000, 0, 0, 0);
        PlanCoreLists().Danmen->Add(d);
    }
    TTestProgramFolder fProgram;
    TScopedModel M;
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
};

TEST_F(SectionWindowLinkTest, TheButtonOpensTheElevationOfTheFirstMark) {
    TCommandHandlerTable handlers;
    auto* w = new TPF900(handlers);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    FixtureBuilding();
    auto* button = w->findChild<QToolButton*>(QStringLiteral("btnSectionWindow"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(FromQString(button->text()), "立面図");
    button->click();
    QApplication::processEvents();

    TPF30D* s = SectionWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    s->move(360, 140);
    s->resize(1400, 850);
    QApplication::processEvents();
    s->State().CentreDrawing();
    QApplication::processEvents();
    EXPECT_EQ(FromQString(s->cmbTori->currentText()), "Y0通り");
    EXPECT_TRUE(FromQString(s->windowTitle()).ends_with("<立面図 南面>"));
    EXPECT_GT(s->State().ElevDrawnLines.Count(), 10);

    // Swapping the mark's ends is a change of the plan's model.
    w->Core().SetModified(false);
    s->btnSwichi->click();
    EXPECT_TRUE(w->Core().Modified());
    s->btnSwichi->click();
    QApplication::processEvents();

    // Under a display, the screen as the user sees it.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && !ShotsFolder().isEmpty())
        SaveShot(screen->grabWindow(0), QStringLiteral("elevation_screen.png"));

    // Closing the plan window takes the elevation window with it.
    delete w;
    QApplication::processEvents();
    EXPECT_EQ(SectionWindow(), nullptr);
}

// The perspective of the same building from the plan window's button: the
// storey buttons hide storeys, the walk and turn keys move the camera, and
// the window goes with the plan window.
TEST_F(SectionWindowLinkTest, TheButtonOpensThePerspective) {
    TCommandHandlerTable handlers;
    auto* w = new TPF900(handlers);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
    FixtureBuilding();
    BuildingModel& m = Model();
    for (int i = 0; i < 5; ++i)
        for (Byte f : {1, 2}) {
            TColmRec c{};
            c.ColmType = 1, c.FloorLo = f, c.FloorHi = Byte(f + 1), c.Width = c.Depth = 10500;
            c.Pos = {182000.0 * i, 0};
            m.Columns.Append(c);
        }
    auto* button = w->findChild<QToolButton*>(QStringLiteral("btnPerspectiveWindow"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(FromQString(button->text()), "投影図");
    button->click();
    QApplication::processEvents();

    TPerspectiveForm* p = PerspectiveWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    p->move(360, 140);
    p->resize(1000, 700);
    QApplication::processEvents();
    TPF30P& s = p->State();
    // Ten posts and the five axes with their plates.
    size_t posts = 0, axes = 0;
    for (const TSceneElem& e : s.R.Scene.Elems) posts += e.Kind == 432, axes += e.Kind == 430;
    EXPECT_EQ(posts, 10u);
    EXPECT_EQ(axes, 10u);
    p->btnFlr[0]->click();
    posts = 0;
    for (const TSceneElem& e : s.R.Scene.Elems) posts += e.Kind == 432;
    EXPECT_EQ(posts, 5u);
    p->btnFlr[0]->click();

    // Keys of the paint box: up lifts, left turns around the building.
    const TPoint3S eye = s.R.Cam.Eye;
    auto press = [&](Qt::Key Key) {
        QKeyEvent down(QEvent::KeyPress, Key, Qt::NoModifier);
        QApplication::sendEvent(p->pntBrd, &down);
    };
    press(Qt::Key_Up);
    EXPECT_FLOAT_EQ(s.R.Cam.Eye.Y, eye.Y + 300);
    press(Qt::Key_Left);
    EXPECT_GT(std::fabs(s.R.Cam.Eye.X - eye.X), 1);
    press(Qt::Key_Right);
    EXPECT_NEAR(s.R.Cam.Eye.X, eye.X, 0.5);
    QApplication::processEvents();
    const QImage shot = p->grab().toImage();
    SaveShot(shot, QStringLiteral("perspective_screen.png"));

    delete w;
    QApplication::processEvents();
    EXPECT_EQ(PerspectiveWindow(), nullptr);
}

}  // namespace
