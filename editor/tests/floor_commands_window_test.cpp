// The floor commands in the main window offscreen: on a box of beams of the
// second storey, two rooms, joists over one of them and floor panels over
// the storey are entered through the paint box, with the real handlers and
// the real plan drawing; the panel pages are scripted. With
// NUPERAKU_SHOTS set the plan is saved there as floor_commands.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "commands/install/plan_input_commands.h"
#include "core/paths/program_paths.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scripted_panel.h"
#include "tests/support/screenshots.h"
#include "tests/support/kept_program_globals.h"

namespace {

class FloorCommandsWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    // The box of beams and what the commands make of it go with the test:
    // a later test of the process must not find them in its model.
    TScopedModel fModel;
    void SetUp() override {
        // The whole program folder: masters and drawing environments included.
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "UserEnv", "Image", "Help"}));
        ASSERT_NO_FATAL_FAILURE(fProject.Make("箱"));
    }
    TTestProgramFolder fProgram;
    TTestProjectFolder fProject;
};

void AddBoxBeam(const TPoint2D& A, const TPoint2D& B) {
    TBeamRec b{};
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.Line = {A, B};
    AddBeam(Model(), b, 0, 0);
}

TEST_F(FloorCommandsWindowTest, RoomsJoistsAndFloorPanelsOnABoxOfBeams) {
    TCommandHandlerTable handlers;
    InstallPlanInputCommands(handlers);
    TPF900 w(handlers);
    w.resize(1400, 900);
    w.show();
    QApplication::processEvents();
    TScriptedPanel panel;
    w.Core().SetPanel(&panel);

    // The box: 3640 x 2730 with a beam across at 1820.
    const TPoint2D c[] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    for (int i = 0; i < 4; ++i) AddBoxBeam(c[i], c[(i + 1) % 4]);
    AddBoxBeam({182000, 0}, {182000, 273000});
    w.btnFlrUp->click();
    QApplication::processEvents();
    ASSERT_EQ(w.Core().CurrentFloor(), 2);
    w.pntBrd->ZoomToWorldRect(false, -60000, -40000, 424000, 313000);
    ASSERT_TRUE(w.SelectStorey(2));  // drawn again at this zoom
    QApplication::processEvents();

    TQPaintBoxWidget& box = *w.pntBrd;
    auto click = [&](const TPoint2D& P, TMouseButton Button = mbLeft) {
        const int32_t x = box.WorldToPixelX(P.X), y = box.WorldToPixelY(P.Y);
        box.MouseMove(0, x, y);
        QApplication::processEvents();
        box.MouseDown(Button, Button == mbLeft ? ssLeft : ssRight, x, y);
        box.MouseUp(Button, 0, x, y);
        QApplication::processEvents();
    };

    // Two rooms side by side.
    w.Core().StartCommand(cOpRoom_Poly, kKindRoom);
    QApplication::processEvents();
    TRegionValues room;
    room.CeilingHeight = 240000;
    room.DisplayName = "洋室";
    panel.Queue(room);
    room.DisplayName = "居間";
    panel.Queue(room);
    click({0, 0});
    click({182000, 273000});
    click({182000, 0});
    click({364000, 273000});
    ASSERT_EQ(Model().Rooms.Count(), 2);

    // Joists along y over the left room from a base point at its corner.
    w.Core().StartCommand(cOpJist_Room, kKindJoist);
    QApplication::processEvents();
    click({0, 0});
    click({0, 100000});
    click({91000, 136500});
    TJoistAreaValues joists;
    joists.Span = 45500;
    joists.Joist = {1, 2, 3, 4500, 4500};
    joists.WithSideJoists = false;
    joists.WithHangers = false;
    panel.Queue(joists);
    w.Core().ConfirmClicked();
    QApplication::processEvents();
    EXPECT_GE(Model().Joists.Count(), 3);
    EXPECT_EQ(Model().KerabaAreas.Count(), 1);

    // Floor panels of 910 x 1820 over the whole storey from its corner.
    w.Core().StartCommand(cOpFlpl_Rect3, 0);
    QApplication::processEvents();
    click({0, 0});
    click({0, 0});
    click({364000, 273000});
    TFloorPanelValues boards;
    boards.Panel = {4, 5, 6, 91000, 182000};
    boards.Thickness = 2400;
    boards.Pattern = 1;
    boards.Tongue = false;
    panel.Queue(boards);
    w.Core().ConfirmClicked();
    QApplication::processEvents();
    EXPECT_GE(Model().Floors.Count(), 8);  // 4 columns of boards, two rows

    w.Core().StartCommand(cOpNone, 0);
    w.cmbName->setCurrentIndex(1);  // 全表示: joists and floor panels shown
    QApplication::processEvents();
    w.SelectStorey(2);
    QApplication::processEvents();
    const QImage shot = box.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    SaveShot(shot, QStringLiteral("floor_commands.png"));
    w.Core().SetPanel(nullptr);
}

}  // namespace
