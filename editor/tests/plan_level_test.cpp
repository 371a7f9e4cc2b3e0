/*
 * Checks what choosing a level does to the editor core's current floor, the status text, the
 * caption and the up and down buttons. A choice sets the global level index and then calls
 * SetLevelAndCaption with the storey of the same row. One test uses three hand-made levels, the
 * other the records generated for a two-storey building, walked with FloorEntryAfterStep. The
 * build info and level index are globals, so the fixture saves and restores them.
 */
#include "editor/plan/plan_level.h"

#include <gtest/gtest.h>

#include <string>

#include "core/operations/command_handlers.h"
#include "editor/plan/member_line_list.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/view/plan_view_state.h"
#include "geometry/paint_box.h"
#include "model/generation/derived_refresh.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"

namespace {

struct PlanLevel : ::testing::Test {
    void SetUp() override {
        fInfo = OpenBuildInfo();
        fIndex = gCurLevelIndex;
        OpenBuildInfo().FloorCount = 2;
        // Rows go in from the top down and the table counts from 1: index 1 is storey 2, index 2
        // storey 1, index 3 the foundation.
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
        OpenBuildInfo() = fInfo;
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
    // Members are built in declaration order, so box and table must stay above core, which is
    // handed both.
    TPlanEditorCore core{nullptr, &box, table};
    TCaptionSource caption{"ぬぺらく壁量", "1.0", true, "山田邸", "H001"};
    TBuildInfoRec fInfo;
    int32_t fIndex = 0;
};

TEST_F(PlanLevel, FloorTextButtonsAndCaptionFollowTheList) {
    TLevelControls c = Pick(1);  // the top entry
    EXPECT_EQ(core.CurrentFloor(), 2);
    // The status text shows Z divided by 100: 30000 gives +300, and -15000 further down gives
    // -150.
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
    // The caption takes the level's own name, while the status text for the same row says GL.
    EXPECT_EQ(c.Caption, "ぬぺらく壁量 [1.0] - 山田邸(H001) <基礎>");
}

// A two-storey building's own level records: the floor list runs Ｒ階,
// ２階, １階 from the top; the last entry is current, ▲ (上の階) climbs the
// list to ２階 and then Ｒ階, ▼ (下の階) comes back; neither leaves it.
TEST_F(PlanLevel, TheFloorsOfATwoStoreyBuildingAndTheFloorButtons) {
    TScopedModel fresh;
    EnsureStoreyLevelRecords(Model(), 2);
    // Two storeys give three records, the extra one being the roof level, storey 3.
    ASSERT_EQ(fresh->Grids.Count(), 3);
    // List entries count from 0 and table rows from 1, so entry 2 is Grids[3].
    auto pick = [&](int Entry) {
        gCurLevelIndex = Entry + 1;
        return SetLevelAndCaption(core, *fresh, fresh->Grids[Entry + 1].Floor, true, 0, caption);
    };
    int entry = 2;  // the floor list starts on its last line
    TLevelControls c = pick(entry);
    EXPECT_EQ(core.CurrentFloor(), 1);
    EXPECT_EQ(c.FloorText, " 1階 ±0");
    EXPECT_EQ(c.Caption, "ぬぺらく壁量 [1.0] - 山田邸(H001) <１階>");
    EXPECT_TRUE(c.UpEnabled);
    EXPECT_FALSE(c.DownEnabled);
    // A step of +1 goes down the list and -1 goes up; -1 as the result means the step would leave
    // it.
    EXPECT_EQ(FloorEntryAfterStep(entry, 3, +1), -1);

    struct Step {
        int Tag;
        uint8_t Floor;
        const char* Status;
        const char* Name;
        bool Up, Down;
    };
    // Starting from entry 2, the steps reach entries 1, 0 and 1 again.
    const Step steps[] = {{-1, 2, " 2階 ±0", "２階", true, true},
                          {-1, 3, " R階 ±0", "Ｒ階", false, true},
                          {+1, 2, " 2階 ±0", "２階", true, true}};
    for (const Step& s : steps) {
        entry = FloorEntryAfterStep(entry, 3, s.Tag);
        // Stop before pick turns a refused step, -1, into table row 0.
        ASSERT_GE(entry, 0);
        c = pick(entry);
        EXPECT_EQ(core.CurrentFloor(), s.Floor) << s.Name;
        EXPECT_EQ(c.FloorText, s.Status);
        EXPECT_EQ(c.Caption, std::string("ぬぺらく壁量 [1.0] - 山田邸(H001) <") + s.Name + ">");
        EXPECT_EQ(c.UpEnabled, s.Up) << s.Name;
        EXPECT_EQ(c.DownEnabled, s.Down) << s.Name;
    }
    EXPECT_EQ(FloorEntryAfterStep(0, 3, -1), -1);
}

}  // namespace
