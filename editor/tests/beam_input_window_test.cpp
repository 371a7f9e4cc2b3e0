// Beams, sills and strip foundations entered in the main window offscreen on
// a two-storey box project, with the real handlers and parameter panel; the
// plan is saved as a picture to look at (into the folder NUPERAKU_SHOTS names).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <string>

#include "commands/install/plan_input_commands.h"
#include "core/paths/program_paths.h"
#include "editor/tests/test_program_folder.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/screenshots.h"
#include "tests/support/kept_program_globals.h"

namespace {

// Enters sills, strip foundations and beams around a rectangular box by sending mouse events to
// the real plan window. A temporary program folder and project come first, then the command
// handlers, the window and four corner columns. Each command is posted as a menu item and followed
// by clicks from corner to corner, after which the model tables and the attribute grid are
// counted. The sills and foundations are entered before the window moves up a floor for the beams.
class BeamInputWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "Image", "Help"})); }
    TTestProgramFolder fProgram;
};

TEST_F(BeamInputWindowTest, BeamsSillsAndStripFoundationsOnTheBox) {
    TTestProjectFolder project;
    ASSERT_NO_FATAL_FAILURE(project.Make("箱"));
    {
        // Declared before the window that is built from it, so the table also outlives the window.
        TCommandHandlerTable handlers;
        InstallPlanInputCommands(handlers);
        TPF900 w(handlers);
        w.resize(1400, 900);
        w.show();
        QApplication::processEvents();

        BuildingModel& m = Model();
        // Heights are in hundredths of a millimetre: 500, 3400 and 6300 mm after the zero entry,
        // with the last height repeated to fill the table.
        m.LevelHeights = {0, 50000, 340000, 630000, 630000, 630000, 630000};
        const TPoint2D corners[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
        for (const TPoint2D& p : corners) {
            TColmRec c{};
            c.Pos = c.RefPoint = p;
            c.Width = c.Depth = 10500;
            c.ColmType = 1;
            c.FloorLo = 1;
            c.FloorHi = 2;
            const int32_t k = AddColm(m, c, false);
            // The flag is added to the stored row through the index AddColm returned; the OR keeps
            // the flags already there.
            m.Columns[k].Flags = m.Columns[k].Flags | kFlagDisplayed;
        }
        TQPaintBox& box = *w.pntBrd;
        // Leaves a margin of 60000 units around the 364000 by 273000 box, so every corner lies
        // inside the view and can be clicked.
        box.ZoomToWorldRect(false, -60000, -60000, 424000, 333000);
        w.Core().SetGridDivision(0);
        // Turns a plan point into whole pixels and plays move, press and release there. The pixel
        // position can differ slightly from the exact point.
        auto click = [&](const TPoint2D& P) {
            const int32_t x = box.WorldToPixelX(P.X), y = box.WorldToPixelY(P.Y);
            w.pntBrd->MouseMove(0, x, y);
            w.pntBrd->MouseDown(mbLeft, ssLeft, x, y);
            w.pntBrd->MouseUp(mbLeft, 0, x, y);
            QApplication::processEvents();
        };
        auto run = [&](TOpeType Op) {
            TMenuItem item;
            item.Tag = Op;
            w.Core().PostMenuCommand(&item);
            QApplication::processEvents();
            // The page's values as they stand, without the dialog.
            w.Core().SetContinuousEnabled(true);
            w.Core().SetContinuousChecked(true);
            // Each edge takes two clicks, its start and its end, so eight clicks give four
            // members. The modulo brings the last edge back to corner 0.
            for (int i = 0; i < 4; ++i) {
                click(corners[i]);
                click(corners[(i + 1) % 4]);
            }
        };
        // The attribute grid's count of an item, -1 without its row.
        auto gridCount = [&](const QString& Item) {
            // The grid is looked up by its object name; column 0 holds the item's text and column
            // 2 its count.
            const auto* grid = w.findChild<QTableWidget*>(QStringLiteral("grdList"));
            if (!grid) return -1;
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0) && grid->item(r, 0)->text() == Item && grid->item(r, 2))
                    return grid->item(r, 2)->text().toInt();
            return -1;
        };
        run(cOpBase_Inp);
        EXPECT_EQ(gridCount(QStringLiteral("土台")), 4);
        run(cOpFund_Inp);
        SaveShot(w, QStringLiteral("beam_input_foundations.png"));
        w.btnFlrUp->click();
        QApplication::processEvents();
        run(cOpBeam_Inp);
        EXPECT_EQ(m.Sills.Count(), 4);
        EXPECT_EQ(m.NunoKiso.Count(), 4);
        EXPECT_EQ(m.Beams.Count(), 4);
        EXPECT_TRUE(w.Core().Modified());
        SaveShot(w, QStringLiteral("beam_input_beams.png"));
        // The project is modified by now, so the answer is queued before the close command is
        // posted.
        ScriptedDialogs().QueueAnswer(mrYes);
        TMenuItem close;
        close.Tag = cOpCancelEnd;
        w.Core().PostMenuCommand(&close);
        QApplication::processEvents();
    }
}

}  // namespace
