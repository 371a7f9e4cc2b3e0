// An eave outline entered on the upper storey of the main window offscreen,
// the way a user does: the outline is drawn with the shipped drawing
// patterns, and the roof face generation picks it by a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>

#include "commands/install/plan_input_commands.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "core/panels/roof_panel_readers.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/files.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "roof/commands/roof_input_commands.h"
#include "tests/support/scripted_roof_panel.h"
#include "tests/support/kept_program_globals.h"

namespace {

constexpr uint8_t kKindKeta = 10;
constexpr uint8_t kKindRoofFace = 12;

class RoofOutlineWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    void SetUp() override {
        fSavedMast = gMastDir;
        ASSERT_TRUE(fDir.isValid());
        const std::string src = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(src + "Master", app + "Master"));
        ASSERT_TRUE(CopyFolderTree(src + "Image", app + "Image"));
        ASSERT_TRUE(CopyFolderTree(src + "Help", app + "Help"));
        InitProgramGlobals(app, {});
        fKeptInfo = OpenBuildInfo();
        fKeptData = gDataPath;
        fKeptTmp = gTmpPath;
        gDataPath = gAppPath + "Data/";
        gTmpPath = gAppPath + "Tmp/";
        gDataDir = gDataPath + "箱";
        ASSERT_TRUE(ForceDirectories(gDataDir));
        ASSERT_TRUE(ForceDirectories(gTmpPath));
        OpenBuildInfo().FloorCount = 2;
    }
    void TearDown() override {
        OpenBuildInfo() = fKeptInfo;
        gDataPath = fKeptData;
        gTmpPath = fKeptTmp;
        gDataDir.clear();
        gDataTmp.clear();
        gMastDir = fSavedMast;
    }
    QTemporaryDir fDir;
    std::string fSavedMast, fKeptData, fKeptTmp;
    TBuildInfoRec fKeptInfo;
};

int DrawnCount(const BuildingModel& M) {
    int n = 0;
    for (int32_t i = 1; i <= M.Keta.Count(); ++i)
        if (M.Keta[i].Flags & kFlagDisplayed) ++n;
    return n;
}

TEST_F(RoofOutlineWindowTest, EaveOutlineOnTheUpperStoreyIsDrawnAndMakesARoof) {
    TScriptedRoofPanel roof;
    {
        TCommandHandlerTable handlers;
        InstallPlanInputCommands(handlers);
        InstallRoofInputCommands(handlers);
        TPF900 w(handlers);
        w.resize(1400, 900);
        w.show();
        QApplication::processEvents();
        w.Core().SetRoofPanel(&roof);

        BuildingModel& m = Model();
        m.LevelHeights = {0, 50000, 340000, 630000, 630000, 630000, 630000};
        const TPoint2D corners[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
        for (const TPoint2D& p : corners) {
            TColmRec c{};
            c.Pos = c.RefPoint = p;
            c.Width = c.Depth = 10500;
            c.ColmType = 1;
            c.FloorLo = 1;
            c.FloorHi = 2;
            AddColm(c, false);
        }
        TQPaintBox& box = *w.pntBrd;
        box.ZoomToWorldRect(false, -60000, -60000, 424000, 333000);
        w.Core().SetGridDivision(0);
        auto click = [&](const TPoint2D& P) {
            const int32_t x = box.WorldToPixelX(P.X), y = box.WorldToPixelY(P.Y);
            w.pntBrd->MouseMove(0, x, y);
            w.pntBrd->MouseDown(mbLeft, ssLeft, x, y);
            w.pntBrd->MouseUp(mbLeft, 0, x, y);
            QApplication::processEvents();
        };
        auto start = [&](TOpeType Op, uint8_t Kind) {
            (void)Kind;
            TMenuItem item;
            item.Tag = Op;
            w.Core().PostMenuCommand(&item);
            QApplication::processEvents();
        };
        w.btnFlrUp->click();
        QApplication::processEvents();
        ASSERT_EQ(w.Core().CurrentFloor(), 2);

        // Before any eave line, a click of the roof-face command says what
        // must be entered first.
        ScriptedDialogs().Reset();
        start(cOpRosu_Auto, kKindRoofFace);
        click({182000, 0});
        EXPECT_EQ(ScriptedDialogs().LastText(), cNoEaveLineOnStoreyMessage);

        TKetaInp1Values page;
        page.Name = "軒桁線";
        page.SlopeNum = 400;
        page.SlopeDen = 1000;
        page.Width = 45500;
        roof.Queue(page);
        start(cOpKeta_Inp, kKindKeta);
        for (int i = 0; i <= 4; ++i) click(corners[i % 4]);
        ASSERT_EQ(m.Keta.Count(), 4);
        EXPECT_EQ(m.Keta[1].Floor, 2);

        // The shipped patterns "標準", "全表示" and "小屋" show eave lines:
        // all four are drawn and flagged for picking, in the colour of "軒桁線".
        const int32_t row = box.WorldToPixelY(0), x1 = box.WorldToPixelX(0), x2 = box.WorldToPixelX(364000);
        const QColor eave = ToQColor(gEnvColors[135]);
        auto eavePixels = [&] {
            const QImage shot = w.pntBrd->grab().toImage();
            int n = 0;
            for (int x = x1 + 5; x < x2 - 5; ++x)
                for (int y = row - 1; y <= row + 1; ++y)
                    if (shot.pixelColor(x, y) == eave) {
                        ++n;
                        break;
                    }
            return n;
        };
        for (int32_t pattern : {0, 1, 4}) {
            gPatternNo = pattern;
            w.pntBrd->Repaint();
            QApplication::processEvents();
            EXPECT_EQ(DrawnCount(m), 4) << "pattern " << pattern;
            // A dashed line: at least a third of the front edge in its colour.
            EXPECT_GT(eavePixels(), (x2 - x1) / 3) << "pattern " << pattern;
        }

        // A project on a calculation route draws with that route's set
        // (許容応力度計算 1, 壁量計算 2): their "標準" shows the eave lines too.
        const int32_t keptSet = gPatternSetNo;
        for (int32_t set : {1, 2}) {
            w.Patterns.SwitchPatternSet(set);
            w.Patterns.ResetToSet();
            gPatternNo = 0;
            w.pntBrd->Repaint();
            QApplication::processEvents();
            EXPECT_EQ(DrawnCount(m), 4) << "set " << set;
            EXPECT_GT(eavePixels(), (x2 - x1) / 3) << "set " << set;
        }
        // 壁量計算's "柱壁伏図" leaves the eave lines out: they cannot be
        // picked, and the click says why.
        gPatternNo = 4;
        w.pntBrd->Repaint();
        QApplication::processEvents();
        ASSERT_EQ(DrawnCount(m), 0);
        ScriptedDialogs().Reset();
        start(cOpRosu_Auto, kKindRoofFace);
        click({182000, 0});
        EXPECT_EQ(ScriptedDialogs().LastText(), cEaveLinesHiddenMessage);
        w.Patterns.SwitchPatternSet(keptSet);
        w.Patterns.ResetToSet();
        gPatternNo = 1;
        w.pntBrd->Repaint();
        QApplication::processEvents();
        ASSERT_EQ(DrawnCount(m), 4);

        TRosuInp1Values faces;
        faces.SlopeNum = 400;
        faces.SlopeDen = 1000;
        roof.Queue(faces);
        start(cOpRosu_Auto, kKindRoofFace);
        // A click 300 mm beside the front eave line picks nothing and says
        // what to pick; the one on the line picks the outline.
        ScriptedDialogs().Reset();
        click({182000, -30000});
        EXPECT_EQ(ScriptedDialogs().LastText(), cEaveLineMissedMessage);
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 0) << i;
        ScriptedDialogs().Reset();
        click({182000, 0});
        EXPECT_TRUE(ScriptedDialogs().Records().empty()) << ScriptedDialogs().LastText();
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(m.Keta[i].Mark, 1) << i;
        w.Core().ConfirmClicked();
        QApplication::processEvents();
        // A hip roof on the rectangle: four faces, drawn on the next redraw.
        int faces1 = 0, drawn = 0;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if (f.Layer != 1) continue;
            ++faces1;
            EXPECT_EQ(f.Floor, 2);
        }
        EXPECT_EQ(faces1, 4);
        // The faces show in the standard pattern as well.
        gPatternNo = 0;
        w.pntBrd->Repaint();
        QApplication::processEvents();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            if (m.RoofFaces[i].Layer == 1 && (m.RoofFaces[i].Flags & kFlagDisplayed)) ++drawn;
        EXPECT_EQ(drawn, 4);
        EXPECT_EQ(DrawnCount(m), 4);
        gPatternNo = 1;

        // A hip from the south-west corner up to the ridge, drawn too.
        roof.QueueEdit<TRoofMemberInputValues>([](TRoofMemberInputValues& v) {
            v.Section.Width = v.Section.Height = 10500;
        });
        start(cOpSumi_Inp2, 19);
        click({0, 0});
        click({136500, 136500});
        ASSERT_EQ(m.Rosu.Count(), 1);
        w.pntBrd->Repaint();
        QApplication::processEvents();
        EXPECT_TRUE(m.Rosu[1].Flags & kFlagDisplayed);

        ScriptedDialogs().QueueAnswer(mrYes);
        TMenuItem close;
        close.Tag = cOpCancelEnd;
        w.Core().PostMenuCommand(&close);
        QApplication::processEvents();
    }
}

}  // namespace
