/*
 * Checks what becomes of a wall's openings, framing and braces when two walls are joined and when
 * one is cut or trimmed. The join and cut tests start from one fixture that fills a scoped model
 * with two collinear walls and installs fake editing services, whose generation part records stud
 * requests. A test then edits copies of wall records, stores them back, calls the edit and reads
 * the tables again. Framing is compared as short text lines built from the table in row order, so
 * several expectations depend on the order in which the fixture adds its pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/edits/member_join.h"
#include "model/edits/wall_contents.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/edit_fakes.h"
#include "platform/scripted_dialogs_testing.h"

namespace wall_contents_test {

namespace {

// Returns a copy, so the gtest macros, which take their arguments by reference, bind to a plain
// value and not to the record's own field.
template <class T>
T V(T v) {
    return v;
}
TPoint2D P(double x, double y) { return {x, y}; }

// Two walls along い, 1820 mm each; the second has a window from 2200 to
// 3000 mm with its lintel, window sill and a mullion; one stud per wall.
struct TWallFixture {
    TScopedModel M;
    // Declared after M and therefore destroyed before it, so the model outlives the services.
    TEditServicesScope Services;
    Integer WallA = 0, WallB = 0, Window = 0;

    TWallFixture() {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        WallA = AddWallAt(P(0, 0), P(182000, 0));
        WallB = AddWallAt(P(182000, 0), P(364000, 0));
        TOpeningRec o{};
        o.WallID = WallB;
        o.P1 = P(220000, 0);
        o.P2 = P(300000, 0);
        o.Width = 80000;
        Window = M->Openings[AddOpening(Model(), o)].ID;
        // The order of these six calls shows in the join test: the pieces without an opening (-1)
        // keep it there, while the window's three come out behind them. Only the last piece rises
        // along the wall, from 0 at x = 182000 to 270000 at x = 364000.
        AddFraming(WallB, Window, 1, P(220000, 0), P(300000, 0), 200000, 200000);
        AddFraming(WallB, Window, 2, P(220000, 0), P(300000, 0), 100000, 100000);
        AddFraming(WallB, Window, 3, P(260000, 0), P(260000, 0), 100000, 200000);
        AddFraming(WallB, -1, 0, P(200000, 0), P(200000, 0), 0, 270000);
        AddFraming(WallA, -1, 0, P(100000, 0), P(100000, 0), 0, 270000);
        AddFraming(WallB, -1, 7, P(182000, 0), P(364000, 0), 0, 270000);  // a sloping brace
    }
    Integer AddWallAt(TPoint2D a, TPoint2D b) {
        TWallRec w{};
        w.P1 = a;
        w.P2 = b;
        w.Thickness = 10500;
        w.FloorLo = 1;
        w.FloorHi = 2;
        // AddWall gives the row, but openings and framing refer to a wall by its ID, so the ID is
        // read back from the row.
        return M->Walls[AddWall(Model(), w, 0, false, {})].ID;
    }
    void AddFraming(Integer wall, Integer opening, Byte kind, TPoint2D a, TPoint2D b, double z1, double z2) {
        THagaraRec h{};
        h.WallID = wall;
        h.OpeningID = opening;
        h.FrameKind = kind;
        h.P1 = a;
        h.P2 = b;
        h.Width = 3000;
        h.Depth = 10500;
        h.Z1 = z1;
        h.Z2 = z2;
        AddHagara(Model(), h, false, false, false, false);
    }
};

// One "kind:wall:x1-x2" entry for each row, from row 1 on. Heights are left out and need their own
// checks; the cast to long drops fractions, so coordinates should be whole units.
std::vector<std::string> FramingOf(BuildingModel& m) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec h = m.Hagara[i];
        out.push_back(std::to_string(h.FrameKind) + ":" + std::to_string(h.WallID) + ":" +
                      std::to_string(static_cast<long>(h.P1.X)) + "-" + std::to_string(static_cast<long>(h.P2.X)));
    }
    return out;
}

TEST(JoinWalls, TableOfRefusals) {
    struct Case {
        const char* name;
        std::function<void(TWallRec&)> change;
        const char* message;
    };
    // Each change breaks one condition and leaves the others intact: the turned wall still starts
    // at A's end, and the one set apart stays on A's line but starts at 190000, 80 mm past A's end
    // at 182000.
    const std::vector<Case> cases = {
        {"group names differ", [](TWallRec& w) { w.GroupName.set("A"); }, "壁情報が違います。"},
        {"thickness differs", [](TWallRec& w) { w.Thickness = 12000; }, "壁情報が違います。"},
        {"turned", [](TWallRec& w) { w.P2 = P(364000, 90000); }, "壁が平行でありません。"},
        {"apart", [](TWallRec& w) { w.P1 = P(190000, 0); }, "連結されていません。"},
    };
    for (const Case& c : cases) {
        TWallFixture f;
        // Cleared for each case, so the message compared below comes from this join and not from
        // the case before.
        ScriptedDialogs().Reset();
        TWallRec b = f.M->Walls[2];
        c.change(b);
        f.M->Walls[2] = b;
        EXPECT_FALSE(JoinWalls(Model(), OfsBaseValue(kBaseWall) + f.WallA, OfsBaseValue(kBaseWall) + f.WallB))
            << c.name;
        EXPECT_EQ(ScriptedDialogs().LastText(), c.message) << c.name;
        EXPECT_EQ(f.M->Walls.Count(), 2) << c.name;
    }
}

TEST(JoinWalls, TheWindowAndStudsOfBMoveToA) {
    TWallFixture f;
    for (int32_t i = 1; i <= 2; ++i) {
        TWallRec w = f.M->Walls[i];
        // Both walls are marked beforehand; otherwise the check for a cleared mark on A would pass
        // without the join doing anything.
        w.Flags |= kFlagMarked;
        f.M->Walls[i] = w;
    }
    // JoinWalls takes the wall base value plus the ID, whereas MoveWallContents below takes the
    // bare ID. The first wall named is the one that stays.
    ASSERT_TRUE(JoinWalls(Model(), OfsBaseValue(kBaseWall) + f.WallA, OfsBaseValue(kBaseWall) + f.WallB));
    ASSERT_EQ(f.M->Walls.Count(), 1);
    TWallRec a = f.M->Walls[1];
    EXPECT_EQ(V(a.P2.X), 364000);
    EXPECT_EQ((a.Flags & kFlagMarked), 0u);
    ASSERT_EQ(f.M->Openings.Count(), 1);
    EXPECT_EQ(V(f.M->Openings[1].WallID), f.WallA);
    EXPECT_EQ(V(f.M->Openings[1].ID), f.Window);
    std::string A = std::to_string(f.WallA);
    // The opening's framing is re-created (after the rest); everything on A.
    EXPECT_EQ(FramingOf(*f.M), (std::vector<std::string>{"0:" + A + ":200000-200000", "0:" + A + ":100000-100000",
                                                         "7:" + A + ":182000-364000", "1:" + A + ":220000-300000",
                                                         "2:" + A + ":220000-300000", "3:" + A + ":260000-260000"}));
    // B's stud changed its wall but not its place, so no stud had to be requested, unlike in the
    // trimming test.
    EXPECT_TRUE(f.Services.Generation.Calls.empty());
}

TEST(MoveWallContents, CuttingAWallSplitsTheWindowAndTheBrace) {
    TWallFixture f;
    // Wall B is cut at 2600 mm: B keeps 1820..2600, a new wall C takes 2600..3640.
    TWallRec b = f.M->Walls[2];
    b.P2 = P(260000, 0);
    f.M->Walls[2] = b;
    Integer c = f.AddWallAt(P(260000, 0), P(364000, 0));
    // Copied after B's new end and wall C are stored, so the array holds the pieces that now cover
    // B's former run.
    TWallRec walls[2] = {f.M->Walls[2], f.M->Walls[3]};
    Cardinal r = MoveWallContents(Model(), f.WallB, walls);
    EXPECT_EQ(r, kWallContentsOpeningSplit | kWallContentsBraceSplit);
    ASSERT_EQ(f.M->Openings.Count(), 2);
    TOpeningRec o1 = f.M->Openings[1], o2 = f.M->Openings[2];
    EXPECT_EQ(V(o1.ID), f.Window);
    EXPECT_EQ(V(o1.WallID), f.WallB);
    // From the window's start at 220000 to the cut at 260000. This piece keeps the old ID and the
    // one on C gets a new one.
    EXPECT_EQ(V(o1.Width), 40000);
    EXPECT_NE(V(o2.ID), f.Window);
    EXPECT_EQ(V(o2.WallID), c);
    EXPECT_EQ(V(o2.P1.X), 260000);
    // The brace is cut at 2600 mm: each piece has its uncut height there.
    double zCut = 270000.0 * (260000 - 182000) / (364000 - 182000);
    bool found = false;
    for (int32_t i = 1; i <= f.M->Hagara.Count(); ++i) {
        THagaraRec h = f.M->Hagara[i];
        if (h.FrameKind != 7) continue;
        // The cut lies 78000 along the brace's 182000, so both pieces meet at 270000 × 78000 /
        // 182000, about 115714: the end height on B and the start height on C.
        if (h.WallID == f.WallB) {
            EXPECT_NEAR(V(h.Z2), zCut, 1e-6);
        }
        if (h.WallID == c) {
            EXPECT_NEAR(V(h.Z1), zCut, 1e-6);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // Each wall gets its part of the lintel, window sill and the mullion.
    std::string B = std::to_string(f.WallB), C = std::to_string(c);
    std::vector<std::string> framing = FramingOf(*f.M);
    for (const std::string& want : {"1:" + B + ":220000-260000", "1:" + C + ":260000-300000",
                                    "2:" + B + ":220000-260000", "2:" + C + ":260000-300000"})
        EXPECT_NE(std::find(framing.begin(), framing.end(), want), framing.end()) << want;
    // Lintels keep their heights on both walls.
    for (int32_t i = 1; i <= f.M->Hagara.Count(); ++i) {
        THagaraRec h = f.M->Hagara[i];
        if (h.FrameKind == 1) {
            EXPECT_EQ(V(h.Z1), 200000);
        }
    }
}

TEST(MoveWallContents, TrimmingAwayTheWindowRebuildsTheStuds) {
    TWallFixture f;
    TWallRec b = f.M->Walls[2];
    // The wall now ends at 210000, short of the window's start at 220000 but beyond the stud at
    // 200000.
    b.P2 = P(210000, 0);
    f.M->Walls[2] = b;
    TWallRec walls[1] = {f.M->Walls[2]};
    MoveWallContents(Model(), f.WallB, walls);
    EXPECT_EQ(f.M->Openings.Count(), 0);
    // The stud at 2000 mm is placed again by the generation; nothing of the window is left.
    ASSERT_EQ(f.Services.Generation.Calls.size(), 1u);
    EXPECT_EQ(V(f.Services.Generation.Calls[0].P.X), 200000);
    std::string A = std::to_string(f.WallA), B = std::to_string(f.WallB);
    // The fake noted the request without adding a stud, so B is left with its brace alone,
    // shortened to the new end.
    EXPECT_EQ(FramingOf(*f.M), (std::vector<std::string>{"0:" + A + ":100000-100000", "7:" + B + ":182000-210000"}));
}

TEST(MoveWallContents, WithoutTheGenerationTheRebuildRefuses) {
    // A bare model without the fixture's services: the rebuild must throw rather than return as if
    // the studs had been placed.
    TScopedModel m;
    TWallRec w{};
    w.P1 = P(0, 0);
    w.P2 = P(100000, 0);
    w.Thickness = 10500;
    AddWall(Model(), w, 0, false, {});
    EXPECT_THROW(RebuildWallStuds(Model(), 1), EServiceNotAvailable);
}

}  // namespace

}  // namespace wall_contents_test
