// An eave outline entered on the upper storey of the main window offscreen,
// the way a user does: the outline is drawn with the shipped drawing
// patterns, and the roof face generation picks it by a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "commands/install/plan_input_commands.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "core/panels/roof_panel_readers.h"
#include "editor/tests/kept_open_document.h"
#include "editor/tests/test_program_folder.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/outlines/roof_plane_height.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "roof/commands/roof_delete_commands.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/commands/roof_keta_edit_commands.h"
#include "roof/placement/roof_engine.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/scripted_roof_panel.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_action.h"

namespace {

constexpr uint8_t kKindKeta = 10;
constexpr uint8_t kKindRoofFace = 12;

class RoofOutlineWindowTest : public ::testing::Test {
protected:
    // Put back after TearDown, the last member to go.
    TKeptProgramGlobals fKeptGlobals;
    // The project's calculation kind, building levels and house, put back too.
    TKeptOpenDocument fKeptDocument;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fProgram.Make({"Master", "Image", "Help"}));
        ASSERT_NO_FATAL_FAILURE(fProject.Make("箱"));
    }
    TTestProgramFolder fProgram;
    TTestProjectFolder fProject;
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
            AddColm(m, c, false);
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

// The roofs a designer makes by the menu bar of the main window: the eave
// commands are there as soon as the eave lines are, so the eave lines are
// made gable and wall-side lines before the roof is generated.
class RoofMenuWindowTest : public RoofOutlineWindowTest {
protected:
    static constexpr double kMm = 100;
    static TPoint2D At(double X, double Y) { return {X * kMm, Y * kMm}; }

    // The main window over the screen, its roof panel scripted, on a 455 mm grid.
    struct TWindow {
        explicit TWindow(TScriptedRoofPanel& Roof) : W(Handlers()) {
            InstallRoofPlacementEngine();
            ShowOnWholeScreen(W);
            W.Core().SetRoofPanel(&Roof);
            W.Core().SetBasicModule(91000);
            W.Core().SetGridDivision(2);
            Model().LevelHeights = {0, 50000, 340000, 630000, 630000, 630000, 630000};
            W.pntBrd->ZoomToWorldRect(false, -100000, -100000, 1060000, 700000);
            W.Core().PlanRepainted();
            W.Core().RunTask(TEditorTask::RefreshCommandStates);
            QApplication::processEvents();
        }
        ~TWindow() {
            W.Core().StartCommand(cOpNone, 0);
            W.Core().SetRoofPanel(nullptr);
            ScriptedDialogs().QueueAnswer(mrYes);  // discard the changes
            ScriptedDialogs().QueueAnswer(mrNo);   // the feedback question
            W.close();
            RemoveRoofPlacementEngine();
        }
        static TCommandHandlerTable& Handlers() {
            static TCommandHandlerTable t = [] {
                TCommandHandlerTable h;
                InstallPlanInputCommands(h);
                InstallRoofInputCommands(h);
                InstallRoofKetaEditCommands(h);
                InstallRoofDeleteCommands(h);
                return h;
            }();
            return t;
        }
        // The entry and every menu on the way to it can be clicked.
        bool Enabled(std::initializer_list<const char*> Path) {
            QList<QAction*> level = W.menuBar()->actions();
            for (const char* caption : Path) {
                QAction* found = nullptr;
                for (QAction* a : level)
                    if (a->text() == ToQString(std::string(caption))) found = a;
                if (!found || !found->isVisible() || !found->isEnabled()) return false;
                level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
            }
            return true;
        }
        // The entry's command, started as a click on it does; false when greyed.
        bool Menu(std::initializer_list<const char*> Path) {
            if (!TriggerMenuAction(W, Path)) return false;
            QApplication::processEvents();
            W.Core().DrainPosted();
            W.Core().SetContinuousChecked(false);
            return true;
        }
        void Click(const TPoint2D& P) {
            TQPaintBox& box = *W.pntBrd;
            const int32_t x = box.WorldToPixelX(P.X), y = box.WorldToPixelY(P.Y);
            box.MouseMove(0, x, y);
            box.MouseDown(mbLeft, ssLeft, x, y);
            box.MouseUp(mbLeft, 0, x, y);
            QApplication::processEvents();
        }
        void Confirm() {
            W.Core().ConfirmClicked();
            QApplication::processEvents();
            W.Core().DrainPosted();
            Repaint();
        }
        // What the user sees is what a click can pick.
        void Repaint() {
            W.pntBrd->Repaint();
            QApplication::processEvents();
        }
        void Floor(uint8_t F) {
            while (W.Core().CurrentFloor() < F) W.btnFlrUp->click();
            while (W.Core().CurrentFloor() > F) W.btnFlrDn->click();
            QApplication::processEvents();
        }
        TPF900 W;
    };

    // 桁 → 入力: the outline corner by corner, 4/10 with 455 mm eaves.
    void EaveOutline(TWindow& W, std::initializer_list<TPoint2D> Corners) {
        TKetaInp1Values page;
        page.Name = "軒桁線";
        page.SlopeNum = 400;
        page.SlopeDen = 1000;
        page.Width = 45500;
        fRoof.Queue(page);
        ASSERT_TRUE(W.Menu({"屋根・小屋", "桁", "入力"}));
        for (const TPoint2D& p : Corners) W.Click(p);
        W.Click(*Corners.begin());
        W.Repaint();
    }
    // 桁 → 詳細変更: the lines under the points become Name.
    void ChangeLines(TWindow& W, std::initializer_list<TPoint2D> On, const char* Name, uint8_t Index) {
        fRoof.QueueEdit<TKetaInp1Values>([Name, Index](TKetaInp1Values& v) {
            v.Name = Name;
            v.NameIndex = Index;
        });
        ASSERT_TRUE(W.Menu({"屋根・小屋", "桁", "詳細変更"}));
        for (const TPoint2D& p : On) W.Click(p);
        W.Confirm();
    }
    // 屋根面 → 自動生成 on the outline of the line under the point; no message.
    void GenerateRoof(TWindow& W, const TPoint2D& On) {
        TRosuInp1Values faces;
        faces.SlopeNum = 400;
        faces.SlopeDen = 1000;
        fRoof.Queue(faces);
        ASSERT_TRUE(W.Menu({"屋根・小屋", "屋根面", "自動生成"}));
        ScriptedDialogs().Reset();
        W.Click(On);
        W.Confirm();
        EXPECT_TRUE(ScriptedDialogs().Records().empty()) << ScriptedDialogs().LastText();
        EXPECT_EQ(fRoof.Pending(), 0);
    }
    // The faces of face set 1 on the floor.
    static std::vector<TRoofFaceRec> Faces(uint8_t Floor) {
        std::vector<TRoofFaceRec> out;
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            if (m.RoofFaces[i].Layer == 1 && m.RoofFaces[i].Floor == Floor) out.push_back(m.RoofFaces[i]);
        return out;
    }
    // Height of the face's plane at a plan point in millimetres (hundredths).
    static double HeightAt(const TRoofFaceRec& F, double X, double Y) {
        return PlaneHeightAt(X, Y, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
    }
    static int LinesOfKind(uint8_t Floor, std::initializer_list<Byte> Kinds) {
        const BuildingModel& m = Model();
        int n = 0;
        for (int32_t i = 1; i <= m.RoofLines.Count(); ++i)
            for (Byte k : Kinds)
                if (m.RoofLines[i].Floor == Floor && m.RoofLines[i].LineKind == k) ++n;
        return n;
    }

    TScriptedRoofPanel fRoof;
};

// A 5,460 square 2F over a 1F that runs on east to 9,100: a gable roof over
// the 2F, and a lean-to over the 1F part (the 下屋) entered on the 2F plan,
// against the 2F's east wall.
TEST_F(RoofMenuWindowTest, AGableAndALeanToOverTheLowerPartByTheMenu) {
    TWindow w(fRoof);
    const BuildingModel& m = Model();

    // The gable over the 2F, on the roof storey.
    w.Floor(3);
    EXPECT_FALSE(w.Enabled({"屋根・小屋", "桁", "詳細変更"}));
    EaveOutline(w, {At(-455, -455), At(5915, -455), At(5915, 5915), At(-455, 5915)});
    ASSERT_EQ(m.Keta.Count(), 4);
    // With the eave lines alone, before any roof: the eave commands are there.
    for (const char* c : {"詳細変更", "移動", "削除"}) EXPECT_TRUE(w.Enabled({"屋根・小屋", "桁", c})) << c;
    EXPECT_TRUE(w.Enabled({"屋根・小屋", "屋根面", "自動生成"}));
    EXPECT_FALSE(w.Enabled({"屋根・小屋", "屋根面", "高さ"}));
    ChangeLines(w, {At(5915, 2730), At(-455, 2730)}, "妻桁線", kKetaGable);
    EXPECT_EQ(m.Keta[2].KetaKind, kKetaGable);
    EXPECT_EQ(m.Keta[4].KetaKind, kKetaGable);
    EXPECT_EQ(m.RoofBodies.Count(), 0);
    GenerateRoof(w, At(2730, -455));
    // Two faces meeting in one ridge over the middle, 2,730 + 455 mm from
    // either eave: 3,185 x 4/10 = 1,274 mm above them.
    const std::vector<TRoofFaceRec> gable = Faces(3);
    ASSERT_EQ(gable.size(), 2u);
    for (const TRoofFaceRec& f : gable)
        EXPECT_NEAR(HeightAt(f, 2730, 2730) - std::min(HeightAt(f, 2730, -455), HeightAt(f, 2730, 5915)), 127400, 1);
    EXPECT_EQ(LinesOfKind(3, {2}), 1);  // 棟
    // The roof storey's eave lines are in 2F's menu no longer.
    w.Floor(2);
    EXPECT_FALSE(w.Enabled({"屋根・小屋", "桁", "詳細変更"}));

    // The lean-to on the 2F plan: its eave lines show there.
    EaveOutline(w, {At(5460, -455), At(9555, -455), At(9555, 5915), At(5460, 5915)});
    ASSERT_EQ(m.Keta.Count(), 8);
    EXPECT_EQ(m.Keta[5].Floor, 2);
    int shown = 0;
    for (int32_t i = 5; i <= 8; ++i) shown += (m.Keta[i].Flags & kFlagDisplayed) != 0;
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(w.Enabled({"屋根・小屋", "桁", "詳細変更"}));
    ChangeLines(w, {At(7500, -455), At(7500, 5915)}, "妻桁線", kKetaGable);
    ChangeLines(w, {At(5460, 2730)}, "壁際桁線", kKetaWallSide);
    GenerateRoof(w, At(9555, 2730));
    // One face falling east from the wall: 4,095 mm at 4/10 is 1,638 mm.
    const std::vector<TRoofFaceRec> leanTo = Faces(2);
    ASSERT_EQ(leanTo.size(), 1u);
    EXPECT_NEAR(HeightAt(leanTo[0], 5460, 2730) - HeightAt(leanTo[0], 9555, 2730), 163800, 1);
    EXPECT_NEAR(HeightAt(leanTo[0], 7500, 0) - HeightAt(leanTo[0], 7500, 5460), 0, 1);
    EXPECT_EQ(Faces(3).size(), 2u);  // the gable stays
}

// An L-shaped plan, its eave outline entered corner by corner round the main
// part and its wing: a hip roof of one face per eave line, the wing's inner
// corner drained by a valley.
TEST_F(RoofMenuWindowTest, AnLWingRoofByTheMenu) {
    TWindow w(fRoof);
    const BuildingModel& m = Model();
    w.Floor(3);
    EaveOutline(w, {At(0, 0), At(9100, 0), At(9100, 3640), At(5460, 3640), At(5460, 5460), At(0, 5460)});
    ASSERT_EQ(m.Keta.Count(), 6);
    EXPECT_TRUE(w.Enabled({"屋根・小屋", "桁", "削除"}));
    GenerateRoof(w, At(7280, 0));
    EXPECT_EQ(Faces(3).size(), 6u);
    EXPECT_EQ(LinesOfKind(3, {5, 6}), 1);  // 平行谷 or 登り谷
    EXPECT_TRUE(w.Enabled({"屋根・小屋", "屋根面", "高さ"}));
}

// 桁 → 詳細変更 from the menu, the 連続 box as the command starts it: each
// line's page opens with that line's own values, and a line the designer
// confirms as it stands keeps them; no change is applied unseen.
TEST_F(RoofMenuWindowTest, EaveKindsChangedOneAfterAnotherShowEachLinesPage) {
    TWindow w(fRoof);
    const BuildingModel& m = Model();
    w.Floor(3);
    EaveOutline(w, {At(0, 0), At(7280, 0), At(7280, 5460), At(0, 5460)});
    ASSERT_EQ(m.Keta.Count(), 4);
    ASSERT_TRUE(TriggerMenuAction(w.W, {"屋根・小屋", "桁", "詳細変更"}));
    QApplication::processEvents();
    w.W.Core().DrainPosted();

    std::vector<TKetaInp1Values> shown;
    fRoof.QueueEdit<TKetaInp1Values>([&](TKetaInp1Values& v) {
        shown.push_back(v);
        v.Name = "妻桁線";
        v.NameIndex = kKetaGable;
    });
    w.Click(At(7280, 2730));
    w.Confirm();
    fRoof.QueueEdit<TKetaInp1Values>([&](TKetaInp1Values& v) { shown.push_back(v); });
    w.Click(At(3640, 5460));
    w.Confirm();

    EXPECT_EQ(fRoof.Pending(), 0) << "a page was not shown";
    ASSERT_EQ(shown.size(), 2u);
    for (const TKetaInp1Values& v : shown) {
        EXPECT_EQ(v.Name, "軒桁線");
        EXPECT_EQ(+v.NameIndex, 0);
    }
    EXPECT_EQ(m.Keta[2].KetaKind, kKetaGable);
    EXPECT_EQ(m.Keta[3].KetaKind, 0) << "the north eave line took the east line's kind";
    EXPECT_FALSE(w.W.Core().IsContinuous());
}

}  // namespace
