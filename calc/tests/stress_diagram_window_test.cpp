// The stress-diagram window offscreen: the tabs of the shown member, the
// load cases of the first tab set, the wheel zoom and the saved layout.

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QPixmap>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>

#include "calc/results/main/keisan_main.h"
#include "calc/tests/diagram_fixture.h"
#include "calc/ui/stress_diagram_window.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "geometry/ui/paint_box_widget.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "tests/support/screenshots.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_results.h"

namespace {

// Every test starts from an emptied model that holds one beam and one column with section-check
// results, and gAppPath points into a scratch folder so that saved layouts land there. The scoped
// globals are fixture members, so they still hold during TearDown and are destroyed after it.
class TStressWindowTest : public ::testing::Test {
protected:
    TScopedGlobal<double> TextSize{gDrawTextSize, 4.5};
    TScopedGlobal<std::array<int32_t, 3>> Decimals{gOuryokuDecimals, {0, 0, 2}};
    TScopedGlobal<std::string> AppPath{gAppPath};
    TScratchFolder Scratch;
    std::string Folder;

    void SetUp() override {
        ClearBuildingModel();
        TestResults().SectionChecks.Clear();
        // A failed ASSERT here ends SetUp and skips the test body. Going on with an empty folder
        // would make gAppPath just "/".
        ASSERT_FALSE(Scratch.Dir().empty());
        Folder = Scratch.Dir();
        gAppPath = Folder + "/";
        // The beam and, as the second member, a column 2,730 high.
        TDiagramBeam beam;
        TestResults().SectionChecks.Add(std::move(beam.Owned));
        Model().Columns.Append();
        TDiagramBeam column(2730, 0, 0, false);
        // The index is set before Owned is moved into the list, because the later lookup by
        // OfsAddress(kBaseColumn, 1) depends on it.
        column.M.SetOfsIndex(OfsAddress(kBaseColumn, 1));
        TestResults().SectionChecks.Add(std::move(column.Owned));
    }
    void TearDown() override {
        // The window may already be gone, as after the close test. If it still exists it is
        // deleted first, before the results and the model it was opened on are emptied.
        if (TFKOZ06* w = StressDiagramWindow()) delete w;
        TestResults().SectionChecks.Clear();
        ClearBuildingModel();
    }
    // Returns the captions in tab order, so one comparison checks count, order and text together.
    static std::vector<std::string> Tabs(QTabBar* Bar) {
        std::vector<std::string> t;
        for (int i = 0; i < Bar->count(); ++i) t.push_back(FromQString(Bar->tabText(i)));
        return t;
    }
};

TEST_F(TStressWindowTest, TabsFollowTheMemberAndTheLoadCases) {
    TFKOZ06* w = ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("応力図"));
    EXPECT_EQ(Tabs(w->TabControl2), (std::vector<std::string>{"Ｑ図", "Ｍ図", "δ図"}));
    EXPECT_EQ(w->AdvBuzaiInfo->rowCount(), 11);
    EXPECT_EQ(FromQString(w->AdvStressInfo->item(4, 0)->text()), "最大値(Ｎ)");
    // Row 4 is read on two tabs to show that the grid follows the current one. The shear is 500.
    // On the moment tab the same cell reads 910, which is 910,000 N·mm divided by 1,000 and
    // printed with the 0 decimals set in the fixture.
    EXPECT_EQ(FromQString(w->AdvStressInfo->item(4, 1)->text()), "500");
    w->TabControl2->setCurrentIndex(1);
    EXPECT_EQ(FromQString(w->AdvStressInfo->item(4, 1)->text()), "910");
    // A second Shift-pick reuses the window; a column switches to its one tab.
    EXPECT_EQ(ShowStressDiagramMember(nullptr, Model(), TestResults(), OfsAddress(kBaseColumn, 1)), w);
    EXPECT_EQ(Tabs(w->TabControl2), (std::vector<std::string>{"セクション"}));
    EXPECT_EQ(w->AdvBuzaiInfo->rowCount(), 9);
    ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    // The repeated call for the same member must leave the three tabs as they are and not add them
    // a second time.
    ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    EXPECT_EQ(Tabs(w->TabControl2), (std::vector<std::string>{"Ｑ図", "Ｍ図", "δ図"}));
    // The first tab set picks the load case of diagrams and grids.
    const uint8_t cases[] = {0, 3, 2, 6};
    // Tab position and load case are different numbers: tab 1 gives case 3, tab 2 gives case 2 and
    // tab 3 gives case 6.
    for (int t = 0; t < 4; ++t) {
        w->TabControl1->setCurrentIndex(t);
        EXPECT_EQ(w->State.LoadCase(), cases[t]);
    }
    // A member outside the section check clears the view and keeps the tabs.
    w->ShowMember(123456);
    EXPECT_EQ(w->State.MemberIndex, -1);
    EXPECT_EQ(Tabs(w->TabControl2).size(), 3u);
}

TEST_F(TStressWindowTest, WheelZoomsAboutTheMouseWithinTheLimits) {
    TFKOZ06* w = ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    TQPaintBoxWidget& box = *w->pntBrd;
    const double fitted = box.Scale();
    bool handled = false;
    const int32_t cx = box.Width() / 2, cy = box.Height() / 2;
    // The world point under the mouse is noted before zooming, since the zoom has to leave it in
    // place.
    const double wx = box.PixelToWorldX(cx), wy = box.PixelToWorldY(cy);
    box.OnMouseWheel(0, -240, cx, cy, handled);
    EXPECT_TRUE(handled);
    // A delta of -240 is two notches of 120, and each multiplies the scale by 1.1: 1.1 × 1.1 =
    // 1.21.
    EXPECT_NEAR(box.Scale(), fitted * 1.21, fitted * 1e-9);
    EXPECT_NEAR(box.PixelToWorldX(cx), wx, box.Scale());
    EXPECT_NEAR(box.PixelToWorldY(cy), wy, box.Scale());
    box.OnMouseWheel(0, -100, cx, cy, handled);
    // A delta of -100 is less than a notch but still counts as one whole step, so the factor
    // becomes 1.21 × 1.1 = 1.331.
    EXPECT_NEAR(box.Scale(), fitted * 1.331, fitted * 1e-9);
    // Reset because the earlier calls left it true, which would hide whether the next call takes
    // the event.
    handled = false;
    box.OnMouseWheel(0, 120, 0, cy, handled);  // on the edge: not taken
    EXPECT_FALSE(handled);
}

TEST_F(TStressWindowTest, ClosingAndReopeningRestoresTheLayout) {
    TFKOZ06* w = ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    w->resize(800, 640);
    w->SplitterH->setSizes({500, 300});
    // The sizes are read back because QSplitter fits the requested ones to its real width, so 500
    // and 300 need not come out exactly.
    const QList<int> before = w->SplitterH->sizes();
    w->close();
    QApplication::processEvents();
    // processEvents alone does not run deferred deletions outside an event loop, so they are sent
    // explicitly. Only then can the window be expected to be gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(StressDiagramWindow(), nullptr);
    TKolvantaIni ini;
    ini.Read(gAppPath);
    EXPECT_EQ(ini.StressForm.Width, 800);
    // This is an ASSERT because the next line reads element 0.
    ASSERT_EQ(ini.StressForm.Lists.Count(), 4);
    EXPECT_EQ(ini.StressForm.Lists[0], std::to_string(before[0]));
    TFKOZ06* again = ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->width(), 800);
    EXPECT_EQ(again->SplitterH->sizes()[0], before[0]);
}

TEST_F(TStressWindowTest, ScreenshotOfTheSimpleBeam) {
    TFKOZ06* w = ShowStressDiagramMember(nullptr, Model(), TestResults(), 7);
    w->resize(690, 590);
    QApplication::processEvents();
    w->pntBrd->Repaint();
    const QPixmap shot = w->grab();
    EXPECT_TRUE(shot.save(QString::fromStdString(Folder + "/stress_diagram_window.png")));
    SaveShot(shot, QStringLiteral("stress_diagram_window.png"));
    // Something other than the background was drawn on the paint box.
    const QImage img = w->pntBrd->grab().toImage();
    // Every second pixel is sampled in both directions, about a quarter of the image, and each
    // sample that is not white counts.
    int inked = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixelColor(x, y) != QColor(Qt::white)) ++inked;
    EXPECT_GT(inked, 50);
}

}  // namespace
