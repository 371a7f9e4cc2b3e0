// The wall detail change as the user runs it: pick, side, page, new line and
// studs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/walls/wall_detail_change.h"
#include "core/masters/material_masters.h"
#include "core/operations/editor_services.h"
#include "core/panels/panel_column_wall_values.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Runs the wall detail command through a scripted harness and compares the wall and its studs
// before and after. The first click picks and marks the wall, the pointer's place then chooses
// which face or centre line stays, and the second click opens the page whose queued answer is
// applied. Page answers have to be queued before the click that opens the page. Later tests add
// braces, columns at the wall's ends and size masters with an unfit row to the same fixture wall.
constexpr double kStuds[] = {45500, 91000, 136500};

class WallDetailCommand : public ::testing::Test {
protected:
    WallDetailCommand() {
        H.Core.SetGridDivision(0);
        // A 120 mm wall along X, so a kept side shows up purely as a change of Y. Rows are read as
        // copies, changed and stored back.
        TWallRec w{};
        w.WallType = 0;
        w.Thickness = 12000;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = {0, 0};
        w.P2 = {182000, 0};
        std::array<TPoint2D, 0> none{};
        Wall = AddWall(Model(), w, 0, true, none);
        TWallRec shown = H.Model->Walls[Wall];
        shown.Flags = shown.Flags | kFlagDisplayed;
        H.Model->Walls[Wall] = shown;
        for (double x : kStuds) {
            const int32_t i = H.Model->Hagara.Append();
            THagaraRec r = H.Model->Hagara[i];
            r.ID = i;
            // Studs belong to the wall by its ID, not by its row number in Wall.
            r.WallID = shown.ID;
            r.FrameKind = 0;
            r.Width = 3000;
            // The page is expected to open with this code as its stud material, read from the
            // first stud.
            r.MatCode1 = 4;
            r.P1 = {x, 0};
            r.P2 = {x, 0};
            H.Model->Hagara[i] = r;
        }
    }

    // Returns a copy, so it has to be called again after each command to see the new state.
    TWallRec WallNow() { return H.Model->Walls[Wall]; }
    // Collects every row of the table whatever its FrameKind, so braces are included along with
    // studs.
    std::vector<THagaraRec> Studs() {
        std::vector<THagaraRec> out;
        for (int32_t i = 1; i <= H.Model->Hagara.Count(); ++i) out.push_back(H.Model->Hagara[i]);
        return out;
    }

    // Picks the wall, moves the pointer to Pointer and clicks there with the page answering Edit.
    void Change(const TPoint2D& Pointer, double Thickness, uint8_t StudMethod, TWallInputValues* Seen = nullptr) {
        // The order matters: the pick leads to step 1, the move sets the side, and the answer must
        // be waiting when the second click opens the page. Seen receives the values the page
        // opened with, before the edit. StudMethod 3 leaves the studs unchanged apart from
        // following the line, and 0 removes them. A failed ASSERT leaves this helper but not the
        // calling test.
        H.Start(cOpWall_Dtl);
        H.Click({91000, 500});
        ASSERT_EQ(H.Step().Step, 1);
        H.Move(Pointer);
        H.Panel.QueueEdit<TWallInputValues>([=](TWallInputValues& v) {
            if (Seen) *Seen = v;
            v.Thickness = Thickness;
            v.StudMethod = StudMethod;
        });
        H.Click(Pointer);
    }

    TCommandHarness H;
    int32_t Wall = 0;
};

// The wall master code is kept at +65; +69 .. +77 hold the brace codes,
// which the change leaves alone.
TEST_F(WallDetailCommand, TheWallMasterCodeIsReadAndWrittenAtSixtyFive) {
    TWallRec w = H.Model->Walls[Wall];
    w.Attr65 = 12;
    // Three different codes, so a master code written into the wrong field would show.
    w.MatCode1 = 5, w.MatCode2 = 6, w.MatCode3 = 7;
    H.Model->Walls[Wall] = w;
    TWallInputValues seen;
    H.Start(cOpWall_Dtl);
    H.Click({91000, 500});
    H.Move({91000, 0});
    H.Panel.QueueEdit<TWallInputValues>([&](TWallInputValues& v) {
        seen = v;
        v.WallCode = 15;
    });
    H.Click({91000, 0});
    EXPECT_EQ(seen.WallCode, 12);
    const TWallRec after = WallNow();
    EXPECT_EQ(+after.Attr65, 15);
    EXPECT_EQ(+after.MatCode1, 5);
    EXPECT_EQ(+after.MatCode2, 6);
    EXPECT_EQ(+after.MatCode3, 7);
}

// A change shows the picked wall's page even with the 連続 box ticked and
// enabled: it never applies the last values to a wall unseen.
TEST_F(WallDetailCommand, ThePageShowsWithTheContinuousBoxTicked) {
    TWallInputValues seen;
    H.Start(cOpWall_Dtl);
    // Box enabled and ticked together, the state in which a command could otherwise go on
    // silently.
    H.Core.SetContinuousEnabled(true);
    H.SetContinuous(true);
    H.Click({91000, 500});
    H.Move({91000, 0});
    H.Panel.QueueEdit<TWallInputValues>([&](TWallInputValues& v) { seen = v; });
    H.Click({91000, 0});
    // Nothing pending means the queued answer was used, so the page did open; the call record then
    // confirms that it was not a silent one.
    EXPECT_EQ(H.Panel.Pending(), 0);
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_FALSE(H.Panel.Calls.back().Call.Silent);
    EXPECT_DOUBLE_EQ(+seen.Thickness, 12000);
}

TEST_F(WallDetailCommand, ThickerWallKeepsTheFaceOnTheChosenSide) {
    const struct {
        const char* Name;
        TPoint2D Pointer;
        // The kept face less half the new thickness: 6000 - 7500 = -1500 for side +1, and the
        // mirror image for side -1.
        double CentreY;  // 120 mm to 150 mm
    } cases[] = {
        {"+1 face kept", {91000, 60000}, 6000 - 7500},
        {"-1 face kept", {91000, -60000}, -6000 + 7500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Puts the wall back on Y 0 at 120 mm, since the case before has moved and thickened it.
        TWallRec w = H.Model->Walls[Wall];
        w.P1 = {0, 0};
        w.P2 = {182000, 0};
        w.Thickness = 12000;
        H.Model->Walls[Wall] = w;
        Change(c.Pointer, 15000, 3);
        const TWallRec after = WallNow();
        EXPECT_DOUBLE_EQ(after.P1.Y, c.CentreY);
        EXPECT_DOUBLE_EQ(after.P2.Y, c.CentreY);
        EXPECT_DOUBLE_EQ(std::fabs(after.P1.Y), 1500);  // the centre line moved 15 mm
        EXPECT_DOUBLE_EQ(+after.Thickness, 15000);
        // The mark set by the pick must be gone once the change is done.
        EXPECT_EQ(after.Flags & Cardinal(kFlagMarked), 0u);
    }
}

TEST_F(WallDetailCommand, SideZeroMovesBothFacesAndUnchangedStudsFollowTheLine) {
    TWallInputValues seen;
    // Within 20 pixels of the centre line: the centre is kept.
    Change({91000, 10 * H.Scale()}, 15000, 3, &seen);
    // Seen was copied before the edit, so it still holds the old 120 mm and not the 150 mm typed
    // in.
    EXPECT_DOUBLE_EQ(+seen.Thickness, 12000);
    EXPECT_EQ(seen.Purpose, 1);
    EXPECT_EQ(seen.StudMaterial, 4);  // from the wall's first stud
    const TWallRec after = WallNow();
    EXPECT_DOUBLE_EQ(after.P1.Y, 0);
    EXPECT_DOUBLE_EQ(after.P1.X, 0);
    EXPECT_DOUBLE_EQ(after.P2.X, 182000);
    // Both faces 15 mm out: 6000 -> 7500 on each side.
    EXPECT_DOUBLE_EQ(WallSideLine({after.P1, after.P2}, after.Thickness, 1).P1.Y, 7500);
    EXPECT_DOUBLE_EQ(WallSideLine({after.P1, after.P2}, after.Thickness, -1).P1.Y, -7500);

    // 変更ﾅｼ after a +1 change: three studs, same places along the wall, on the new line.
    Change({91000, 60000}, 18000, 3);
    const double y = WallNow().P1.Y;
    // The wall is now 150 mm on Y 0, so its +1 face is at 7500; at 180 mm the half thickness is
    // 9000 and the centre goes to -1500.
    EXPECT_DOUBLE_EQ(y, 7500 - 9000);
    const std::vector<THagaraRec> studs = Studs();
    ASSERT_EQ(studs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(studs[i].P1.X, kStuds[i]);
        EXPECT_DOUBLE_EQ(studs[i].P1.Y, y);
        EXPECT_DOUBLE_EQ(studs[i].P2.Y, y);
    }
}

TEST_F(WallDetailCommand, NoStudsDeletesThemAndCancelChangesNothing) {
    H.Start(cOpWall_Dtl);
    H.Click({91000, 500});
    // The queued cancel answers the page opened by the next click. Thickness and studs must stay,
    // and the pick's mark must still be cleared.
    H.Panel.QueueCancel();
    H.Click({91000, 500});
    EXPECT_DOUBLE_EQ(+WallNow().Thickness, 12000);
    EXPECT_EQ(WallNow().Flags & Cardinal(kFlagMarked), 0u);
    EXPECT_EQ(Studs().size(), 3u);

    // Same thickness and stud method 0: the studs go although the wall itself keeps its size.
    Change({91000, 500}, 12000, 0);
    EXPECT_TRUE(Studs().empty());
}

// Giving up after the pick returns to step 0, takes the mark off and never opens a page.
TEST_F(WallDetailCommand, RightClickGivesTheWallUp) {
    H.Start(cOpWall_Dtl);
    H.Click({91000, 500});
    EXPECT_NE(WallNow().Flags & Cardinal(kFlagMarked), 0u);
    H.RightClick({91000, 500});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(WallNow().Flags & Cardinal(kFlagMarked), 0u);
    EXPECT_TRUE(H.Panel.Calls.empty());
}

TEST_F(WallDetailCommand, OtherCodesPickAndSayTheyAreNotAvailable) {
    for (TOpeType op : {cOpWall_NamChg, cOpWall_Storm, cOpWallHagara_One}) {
        // Empties the message record so that the count of one below belongs to this command alone.
        H.ClearRecords();
        H.Start(op);
        H.Click({91000, 500});
        const auto msgs = H.Messages();
        EXPECT_EQ(std::count(msgs.begin(), msgs.end(), std::string(cCommandNotAvailableMessage)), 1)
            << static_cast<int>(op);
        // The command does not stay waiting at step 1 for a side, as the detail change does after
        // its pick.
        EXPECT_EQ(H.Step().Step, 0);
        EXPECT_TRUE(H.Panel.Calls.empty());
        EXPECT_DOUBLE_EQ(WallNow().P1.Y, 0);
    }
}

TEST_F(WallDetailCommand, PresetWallConfirmsAtOnce) {
    // As the object selection runs it: the wall and its line preset, event 4.
    TInpVar v(nullptr, nullptr);
    // The wall's row and both ends stand in for the pick click, so the confirm event can be run
    // directly. No pointer is given, and the centre line is expected to stay at Y 0 while the wall
    // grows to 150 mm.
    v.Pick1 = Wall;
    v.Pt1 = {0, 0};
    v.Pt2 = {182000, 0};
    uint8_t shown = 0;
    H.Panel.QueueEdit<TWallInputValues>([](TWallInputValues& w) { w.Thickness = 15000; });
    const uint8_t r = H.Core.RunOperation(cOpWall_Dtl, kKindWall, ceConfirm, 0, v, shown);
    EXPECT_EQ(r, crModelChanged);
    EXPECT_DOUBLE_EQ(+WallNow().Thickness, 15000);
    EXPECT_DOUBLE_EQ(WallNow().P1.Y, 0);
}

}  // namespace

namespace {

TEST_F(WallDetailCommand, BracesSurviveAnUntouchedPageAndFollowTheNewLine) {
    TWallRec w = H.Model->Walls[Wall];
    // The mask 0x7800 below covers four brace bits, of which 0x800 is the lowest. Change edits
    // only the thickness and stud method, so this bit must pass from the wall to the page and back
    // untouched.
    w.Flags = w.Flags | Cardinal(0x800);
    H.Model->Walls[Wall] = w;
    TWallInputValues seen;
    Change({91000, 60000}, 15000, 3, &seen);
    EXPECT_EQ(seen.Flags & 0x7800u, 0x800u);
    EXPECT_EQ(Cardinal(WallNow().Flags) & 0x7800u, 0x800u);
    int braces = 0;
    // The fixture stands studs of kind 0 only, so the single row of kind 7 was stood by the change
    // itself from the brace bit.
    for (const THagaraRec& r : Studs())
        if (r.FrameKind == 7) ++braces;
    EXPECT_EQ(braces, 1);
}

}  // namespace

namespace {

TEST_F(WallDetailCommand, BetweenTwoColumnsTheColumnFacesAreTheSides) {
    for (double x : {0.0, 182000.0}) {
        TColmRec c{};
        c.Pos = c.RefPoint = {x, 0};
        // Narrower than the 120 mm wall, so the column face at 5250 and the wall face at 6000 can
        // be told apart.
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        const int32_t k = AddColm(Model(), c, false);
        TColmRec r = H.Model->Columns[k];
        r.Z2 = 0;
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->Columns[k] = r;
    }
    // 120 mm to 150 mm keeping the +1 side: the column face (52.5 mm) stays.
    Change({91000, 60000}, 15000, 3);
    // 5250 - 7500 = -2250. Keeping the wall's own face instead would give 6000 - 7500 = -1500.
    EXPECT_DOUBLE_EQ(WallNow().P1.Y, 5250 - 7500);
    EXPECT_DOUBLE_EQ(WallNow().P2.Y, 5250 - 7500);
}

}  // namespace

namespace {

// The detail changes read the size rows only of the members they stand, as
// the wall detail stands them: studs by pitch or by count, or an end stud
// (any other method stands the end studs alone, and a gable wall has none);
// braces for the brace bits; a hanging wall's lintel, a waist wall's sill;
// a gable wall's head tie only under a roof or a sloped beam (here none).
class WallDetailSizeRows : public WallDetailCommand {
protected:
    // fMasters is initialised before this body runs, so the set made here goes into the global the
    // guard already holds. W30 and D105 name sizes in millimetres, while the row behind Bad cannot
    // be read as one.
    WallDetailSizeRows() {
        gMastSet = std::make_unique<TMastSet>();
        W30 = Row(1, "30");
        D105 = Row(2, "105");
        Bad = Row(1, "10.5cm");
    }
    Integer Row(int Sheet, const char* Name) {
        TMastSheet& s = gMastSet->GetSheet(Sheet);
        // AddRow gives the row's place; the pages and records work with its code, so that is what
        // is returned.
        return s.Rows.Get(s.AddRow(Name))->Code;
    }
    // Changes the type in place, so the same wall and its present studs serve each case.
    void SetType(Byte Type) {
        TWallRec w = H.Model->Walls[Wall];
        w.WallType = Type;
        H.Model->Walls[Wall] = w;
    }
    // Byte copies of the wall and then of each stud or brace row, so a comparison notices a change
    // in any field as well as an added or removed row.
    std::vector<std::string> Records() {
        std::vector<std::string> t;
        const TWallRec w = H.Model->Walls[Wall];
        t.push_back(std::string(reinterpret_cast<const char*>(&w), sizeof w));
        for (int32_t i = 1; i <= H.Model->Hagara.Count(); ++i) {
            const THagaraRec h = H.Model->Hagara[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&h), sizeof h));
        }
        return t;
    }
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, nullptr};
    Integer W30 = 0, D105 = 0, Bad = 0;
};

TEST_F(WallDetailSizeRows, OnlyTheMembersTheChangeStandsHaveTheirSizeRowsRead) {
    // Local copies, so the queued edits capture the codes by value.
    const Integer bad = Bad, w30 = W30, d105 = D105;
    using TEdit = std::function<void()>;
    // The height codes are always good here, so only the stud or brace width can cause a refusal.
    // With the end stud off, AtStart alone decides whether method 4 stands anything.
    const auto plain = [&](uint8_t Method, double Pitch, bool AtStart, Cardinal Braces, Integer StudW, Integer BraceW) {
        H.Panel.QueueEdit<TWallInputValues>([=](TWallInputValues& v) {
            v.StudMethod = Method;
            v.StudPitch = Pitch;
            v.StudAtStart = AtStart;
            v.StudAtEnd = false;
            v.StudWidthCode = StudW, v.StudHeightCode = d105;
            v.Flags = Braces;
            v.BraceWidthCode = BraceW, v.BraceHeightCode = d105;
        });
    };
    // Lintel and sill can both be ticked; the wall's kind decides which of them is stood and has
    // its size read. Method 3 keeps the studs out of the question.
    const auto partial = [&](uint8_t Kind, bool Lintel, bool Sill, Integer LintelW, Integer SillW) {
        H.Panel.QueueEdit<TPartialWallValues>([=](TPartialWallValues& v) {
            v.Kind = Kind;
            v.StudMethod = 3;
            v.Lintel = Lintel, v.Sill = Sill;
            v.LintelWidthCode = LintelW, v.LintelHeightCode = d105;
            v.SillWidthCode = SillW, v.SillHeightCode = d105;
        });
    };
    // The head tie is always asked for, yet with no roof or sloped beam over the wall its width
    // code must not be read.
    const auto gable = [&](uint8_t Method, Integer StudW, Integer TieW) {
        H.Panel.QueueEdit<TGableWallValues>([=](TGableWallValues& v) {
            v.StudMethod = Method;
            v.StudPitch = 45500;
            v.StudWidthCode = StudW, v.StudHeightCode = d105;
            v.HeadTie = true;
            v.HeadTieWidthCode = TieW, v.HeadTieHeightCode = d105;
        });
    };
    // Each case puts the unfit row in one place and a good one in the other. A refusal is expected
    // just where the member with the unfit size would be stood, and its text names the command by
    // wall type. Page is called for its effect: it queues the answer matching the wall's type.
    const struct {
        const char* What;
        Byte Type;
        TEdit Page;
        const char* Refusal;  // nullptr: it runs
    } cases[] = {
        {"通り芯 without end studs stands none", kWallOuter, [&] { plain(4, 45500, false, 0, bad, w30); }, nullptr},
        {"通り芯 with the start stud", kWallOuter, [&] { plain(4, 45500, true, 0, bad, w30); }, "壁の詳細変更"},
        {"ピッチ割 at 455", kWallOuter, [&] { plain(1, 45500, false, 0, bad, w30); }, "壁の詳細変更"},
        {"ピッチ割 without a pitch stands none", kWallOuter, [&] { plain(1, 0, false, 0, bad, w30); }, nullptr},
        {"no brace bit", kWallOuter, [&] { plain(3, 0, false, 0, w30, bad); }, nullptr},
        {"a brace", kWallOuter, [&] { plain(3, 0, false, 0x800, w30, bad); }, "壁の詳細変更"},
        {"a hanging wall's lintel", kWallHanging, [&] { partial(kWallHanging, true, true, bad, w30); }, "雑壁の詳細変更"},
        {"a hanging wall's sill", kWallHanging, [&] { partial(kWallHanging, true, true, w30, bad); }, nullptr},
        {"a waist wall's sill", kWallWaist, [&] { partial(kWallWaist, true, true, w30, bad); }, "雑壁の詳細変更"},
        {"a waist wall's lintel", kWallWaist, [&] { partial(kWallWaist, true, true, bad, w30); }, nullptr},
        {"a gable wall's head tie with no roof over it", kWallGable, [&] { gable(3, w30, bad); }, nullptr},
        {"a gable wall's studs by pitch", kWallGable, [&] { gable(1, bad, w30); }, "妻壁の詳細変更"},
        {"a gable wall's 通り芯 stands none", kWallGable, [&] { gable(4, bad, w30); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetType(c.Type);
        // Taken after the type is set and before the pick marks the wall, so a refused change must
        // also have removed the mark to compare equal. The cases run on one wall, hence a new
        // snapshot for each.
        const std::vector<std::string> before = Records();
        H.ClearRecords();
        H.Start(cOpWall_Dtl);
        H.Click({91000, 500});
        ASSERT_EQ(H.Step().Step, 1);
        H.Move({91000, 500});
        c.Page();
        H.Click({91000, 500});
        // The answer is used up in refused cases too: the sizes are judged after the page closes,
        // not before it opens.
        EXPECT_EQ(H.Panel.Pending(), 0);
        EXPECT_EQ(WallNow().Flags & Cardinal(kFlagMarked), 0u);
        const std::vector<std::string> m = H.Messages();
        if (c.Refusal) {
            ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
            // The message must quote the row's text as well as the command's name, so the user can
            // find the size to correct.
            EXPECT_NE(m.front().find(std::string("「10.5cm」はmmの寸法の数値ではないため") + c.Refusal + "を実行できません"),
                      std::string::npos)
                << m.front();
            EXPECT_EQ(Records(), before);
        } else {
            EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
            // Running without a message is not enough; no stud or brace row may carry the unfit
            // width code either.
            for (int32_t i = 1; i <= H.Model->Hagara.Count(); ++i)
                EXPECT_NE(+H.Model->Hagara[i].MatCode2, bad) << "a member stood on the unfit row";
        }
    }
}

}  // namespace
