// The plan window opens the elevation window on the building's first
// section mark and releases it with the project; the elevation's changes
// go through the plan window's undo ring.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdlib>
#include <string>

#include "core/program_paths.h"
#include "core/section_view_settings.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/plan_core_lists.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "views/elevation/section_window_model.h"
#include "views/ui/section_window.h"

namespace {

class SectionWindowLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        fSavedApp = gAppPath;
        fSavedMast = gMastDir;
        ASSERT_TRUE(fDir.isValid());
        const std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(ForceDirectories(app + "Master"));
        for (const char* f : {"MainMenu.dat", "DMainMenu.dat", "作図環境.ini", "作図環境_許容.ini", "作図環境_壁量.ini"})
            ASSERT_TRUE(CopyFile(src + "Master/" + f, app + "Master/" + f, false)) << f;
        ASSERT_TRUE(CopyFolderTree(src + "Image", app + "Image"));
        InitProgramGlobals(app, {});
    }
    void TearDown() override {
        ReleaseSectionWindow();
        QApplication::processEvents();
        PlanCoreLists().Danmen->Clear();
        InitProgramGlobals(fSavedApp.empty() ? std::string("./") : fSavedApp, {});
        gMastDir = fSavedMast;
    }
    // The plan window starts on an empty model: the building comes after it.
    void FixtureBuilding() {
        // Two storeys on four X axes, one section mark along plan X.
        gBuildInfo = {};
        gBuildInfo.FloorCount = 2;
        gBuildInfo.BL = {0, 50000, 290000, 280000, 0, 0, 0};
        gBuildInfo.FL = {0, 55000, 290000, 0, 0, 0};
        gBuildInfo.CL = {0, 240000, 240000, 0, 0, 0};
        DeriveBuildingLevels();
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
    QTemporaryDir fDir;
    std::string fSavedApp, fSavedMast;
    TScopedModel M;
    TScopedGlobal<TBuildInfoRec> Info{gBuildInfo};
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
    s->Model().CentreDrawing();
    QApplication::processEvents();
    EXPECT_EQ(FromQString(s->cmbTori->currentText()), "Y0通り");
    EXPECT_TRUE(FromQString(s->windowTitle()).ends_with("<立面図 南面>"));
    EXPECT_GT(s->Model().ElevDrawnLines.Count(), 10);

    // Swapping the mark's ends is a change of the plan's model.
    w->Core().SetModified(false);
    s->btnSwichi->click();
    EXPECT_TRUE(w->Core().Modified());
    s->btnSwichi->click();
    QApplication::processEvents();

    // Under a display, the screen as the user sees it.
    if (const char* path = std::getenv("NUPERAKU_ELEVATION_SCREEN"))
        if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(QString::fromLocal8Bit(path));

    // Closing the plan window takes the elevation window with it.
    delete w;
    QApplication::processEvents();
    EXPECT_EQ(SectionWindow(), nullptr);
}

}  // namespace
