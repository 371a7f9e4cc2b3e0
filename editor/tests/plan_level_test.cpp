#include "editor/plan_level.h"

#include <gtest/gtest.h>

#include "editor/command_handlers.h"
#include "editor/member_line_list.h"
#include "editor/plan_editor_core.h"
#include "editor/plan_view_state.h"
#include "geometry/paint_box.h"
#include "model/building_model.h"
#include "model/level_heights.h"

namespace {

struct PlanLevel : ::testing::Test {
    void SetUp() override {
        fInfo = gBuildInfo;
        fIndex = gCurLevelIndex;
        gBuildInfo.FloorCount = 2;
        for (auto [floor, z, name] : {std::tuple{2, 30000.0, "2階"}, std::tuple{1, 0.0, "1階"},
                                      std::tuple{0, -15000.0, "基礎"}}) {
            TGridRec g{};
            g.Floor = static_cast<Byte>(floor);
            g.Z = z;
            g.Name.set(name);
            m->Grids.Append(g);
        }
    }
    void TearDown() override {
        gBuildInfo = fInfo;
        gCurLevelIndex = fIndex;
        gLevelAxisLines.clear();
        ClearMemberLineList();
    }
    TLevelControls Pick(int32_t Index) {
        gCurLevelIndex = Index;
        return SetLevelAndCaption(core, *m, m->Grids[Index].Floor, true, 0, caption);
    }
    TScopedModel m;
    TQPaintBox box{400, 300};
    TCommandHandlerTable table;
    TPlanEditorCore core{nullptr, &box, table};
    TCaptionSource caption{"ぬぺらく壁量", "1.0", true, "山田邸", "H001"};
    TBuildInfoRec fInfo;
    int32_t fIndex = 0;
};

TEST_F(PlanLevel, FloorTextButtonsAndCaptionFollowTheList) {
    TLevelControls c = Pick(1);  // the top entry
    EXPECT_EQ(core.CurrentFloor(), 2);
    EXPECT_EQ(c.FloorText, " 2階 +300");
    EXPECT_FALSE(c.UpEnabled);
    EXPECT_TRUE(c.DownEnabled);
    EXPECT_EQ(c.Caption, "ぬぺらく壁量 [1.0] - 山田邸(H001) <2階>");
    c = Pick(2);
    EXPECT_EQ(core.CurrentFloor(), 1);
    EXPECT_TRUE(c.UpEnabled);
    EXPECT_TRUE(c.DownEnabled);
    // Storey 0 (GL): texts change, the current level does not.
    c = Pick(3);
    EXPECT_EQ(core.CurrentFloor(), 1);
    EXPECT_EQ(c.FloorText, " GL -150");
    EXPECT_FALSE(c.DownEnabled);
    EXPECT_EQ(c.Caption, "ぬぺらく壁量 [1.0] - 山田邸(H001) <基礎>");
}

}  // namespace
