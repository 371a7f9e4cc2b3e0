// Corner brace counterbores, brace deletion and counterbore deletion played
// through the command harness.

#include <gtest/gtest.h>

#include <memory>

#include "commands/beams/brace_commands.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Plays the counterbore toggle, the brace deletion and the counterbore deletion against records
// the tests append themselves, then reads the records back. The fixture swaps the brace master for
// a list of two rows, so the bolt lookup depends on nothing outside the test. The toggle writes
// its result at the click, while both deletions work in two steps: a click or box sets a mark, and
// the confirm acts on what is marked. The last test needs no fixture and calls the box and
// clearing helpers directly.
constexpr uint8_t kNone = 0xFF;

class BraceCommandTest : public ::testing::Test {
protected:
    BraceCommandTest() {
        H.Core.SetGridDivision(0);
        // Code 4 has a bolt (value 5 = 1), code 6 has none.
        auto add = [&](Integer Code, Integer Bolt) {
            // The list takes ownership of the row; the pointer that Get returns is only borrowed
            // to fill it in.
            auto* row = gMastHiuchi->Get(gMastHiuchi->Add(std::make_unique<TMastGeneral>()));
            row->Code = Code;
            row->SetInt(5, Bolt);
        };
        add(4, 1);
        add(6, 0);
    }

    // The defaults give a brace on storey 1 whose hardware has a bolt, with no joints (-1) and no
    // counterbores (0xFF). The returned number serves directly as the index into Hiuchi.
    int32_t AddBrace(const TPoint2D& A, const TPoint2D& B, Integer Code = 4, uint8_t Floor = 1) {
        THiuchiRec r{};
        r.ID = H.Model->FixID.NewID(kKindHiuchi);
        r.MasterCode = Code;
        r.Floor = Floor;
        r.Width = 9000;
        r.Depth2 = 9000;
        r.JointNo1 = r.JointNo2 = -1;
        r.Counterbore1 = r.Counterbore2 = kNone;
        r.Line = {A, B};
        r.Flags = kFlagDisplayed;
        return H.Model->Hiuchi.Append(r);
    }
    // An end code of -1 means no counterbore at that end; 0 already counts as one. The codes and
    // the displayed flag are written into the stored record after AddBeam has run.
    int32_t AddShownBeam(const TPoint2D& A, const TPoint2D& B, ShortInt Start = -1, ShortInt End = -1) {
        TBeamRec b{};
        b.Width = 12000;
        b.Depth = 24000;
        b.Floor = 2;
        b.Line = {A, B};
        const int32_t k = AddBeam(*H.Model, b, 0, 0);
        TBeamRec r = H.Model->Beams[k];
        r.Flags = r.Flags | kFlagDisplayed;
        r.EndCode1 = Start;
        r.EndCode2 = End;
        H.Model->Beams[k] = r;
        return k;
    }
    int32_t AddShownSill(const TPoint2D& A, const TPoint2D& B, ShortInt Start, ShortInt End) {
        TSillRec s{};
        s.Width = s.Depth = 12000;
        s.Line = {A, B};
        const int32_t k = AddSill(*H.Model, s);
        TSillRec r = H.Model->Sills[k];
        r.Flags = r.Flags | kFlagDisplayed;
        r.EndCode1 = Start;
        r.EndCode2 = End;
        H.Model->Sills[k] = r;
        return k;
    }

    // The plan drawing flags what it draws, and the harness has no level
    // lines to draw braces on: the tests flag them before each pick.
    void ShowBraces() {
        // Records are numbered from 1, so the loop includes Count() itself.
        for (int32_t i = 1; i <= H.Model->Hiuchi.Count(); ++i) {
            THiuchiRec r = H.Model->Hiuchi[i];
            r.Flags = r.Flags | kFlagDisplayed;
            H.Model->Hiuchi[i] = r;
        }
    }
    void Click(const TPoint2D& P) {
        ShowBraces();
        H.Click(P);
    }
    void Drag(const TPoint2D& A, const TPoint2D& B) {
        ShowBraces();
        H.Drag(A, B);
    }

    // Declared before H, so the master is swapped before the harness is built and restored only
    // after the harness is gone.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> Masters{gMastHiuchi, std::make_unique<TList_MastGeneral>()};
    TCommandHarness H;
};

TEST_F(BraceCommandTest, CounterboreTogglesAtTheEndNearerTheClick) {
    // Centred on a pixel's world point, so that the midway click is exact.
    const TPoint2D mid = H.OnPixel({50000, 0});
    const int32_t b = AddBrace({mid.X - 50000, mid.Y}, {mid.X + 50000, mid.Y});
    H.Start(cOpHiuchi_Zh, kKindHiuchi);
    Click({10000, 0});
    EXPECT_EQ(H.Model->Hiuchi[b].Counterbore1, 1);
    EXPECT_EQ(H.Model->Hiuchi[b].Counterbore2, kNone);
    // The toggle acts at the click: no mark is left waiting for a confirm.
    EXPECT_EQ(H.Model->Hiuchi[b].Mark, 0);
    Click({10000, 0});
    EXPECT_EQ(H.Model->Hiuchi[b].Counterbore1, kNone);
    // Exactly midway the second end switches.
    Click(mid);
    EXPECT_EQ(H.Model->Hiuchi[b].Counterbore1, kNone);
    EXPECT_EQ(H.Model->Hiuchi[b].Counterbore2, 1);
}

TEST_F(BraceCommandTest, ABraceWithoutABoltGetsNoCounterbore) {
    for (const Integer code : {6, 99}) {  // no bolt; not in the master
        // The code also spaces the braces out, at Y 600000 and 9900000, so the second click cannot
        // meet the first brace.
        const int32_t b = AddBrace({0, 100000.0 * code}, {100000, 100000.0 * code}, code);
        H.Start(cOpHiuchi_Zh, kKindHiuchi);
        const size_t before = H.Messages().size();
        Click({10000, 100000.0 * code});
        ASSERT_EQ(H.Messages().size(), before + 1) << code;
        EXPECT_EQ(H.Messages().back(), "ﾎﾞﾙﾄなしなので座彫り配置できません。");
        EXPECT_EQ(H.Model->Hiuchi[b].Counterbore1, kNone);
    }
}

TEST_F(BraceCommandTest, BracesAreMarkedByClickOrBoxAndDeletedOnConfirm) {
    AddBrace({0, 0}, {50000, 50000});
    AddBrace({200000, 0}, {250000, 50000});
    AddBrace({400000, 0}, {450000, 50000});
    AddBrace({200000, 0}, {250000, 50000}, 4, 2);  // another storey
    H.Start(cOpHiuchi_Del, kKindHiuchi);
    Click({25000, 25000});
    EXPECT_EQ(H.Model->Hiuchi[1].Mark, 1);
    // The box spans Y 10000 to 40000 while the brace runs from Y 0 to 50000: crossing the box is
    // enough, no end has to lie inside.
    Drag({190000, 10000}, {260000, 40000});
    EXPECT_EQ(H.Model->Hiuchi[2].Mark, 1);
    EXPECT_EQ(H.Model->Hiuchi[3].Mark, 0);
    EXPECT_EQ(H.Model->Hiuchi[4].Mark, 0);
    H.Confirm();
    ASSERT_EQ(H.Model->Hiuchi.Count(), 2);
    // Braces 1 and 2 are gone and the rest move up, so the former third brace is now number 1.
    EXPECT_DOUBLE_EQ(H.Model->Hiuchi[1].Line.P1.X, 400000);
    // A brace left of the box with an end on its left border is not marked.
    Drag({450000, -10000}, {500000, 60000});
    EXPECT_EQ(H.Model->Hiuchi[1].Mark, 0);
    H.Confirm();
    EXPECT_EQ(H.Model->Hiuchi.Count(), 2);
}

TEST_F(BraceCommandTest, MarkedCounterboresAreRemovedOnConfirmAndTheMembersStay) {
    // Both ends start with code 0, a counterbore present, so a change at either end shows.
    const int32_t beam = AddShownBeam({0, 0}, {364000, 0}, 0, 0);
    const int32_t sill = AddShownSill({0, 100000}, {364000, 100000}, 0, 0);
    H.ChangeFloor(2);
    H.Start(cOpZhori_Del);
    // A box on the second storey takes the beam's start end, not the sill's.
    Drag({-5000, -5000}, {5000, 105000});
    H.Confirm();
    EXPECT_EQ(H.Model->Beams[beam].EndCode1, -1);
    EXPECT_EQ(H.Model->Beams[beam].EndCode2, 0);
    EXPECT_EQ(H.Model->Sills[sill].EndCode1, 0);
    EXPECT_EQ(H.Model->Beams[beam].Flags & (cCounterboreMarkStart | cCounterboreMarkEnd), 0u);
    EXPECT_EQ(H.Model->Beams.Count(), 1);

    // Clicking the same end twice unmarks it: the confirm changes nothing.
    Click({350000, 0});
    Click({350000, 0});
    // Remembers where the call list stands, so that only the confirm's own results are compared.
    const size_t calls = H.Calls.size();
    H.Confirm();
    EXPECT_EQ(H.ResultsSince(calls), std::vector<uint8_t>{crNothing});
    EXPECT_EQ(H.Model->Beams[beam].EndCode2, 0);
}

TEST_F(BraceCommandTest, AClickMarksTheNearerEndOfASill) {
    const int32_t sill = AddShownSill({0, 100000}, {364000, 100000}, 0, 0);
    H.Start(cOpZhori_Del);
    // X 350000 is 14000 from the far end and 350000 from the start, so the end bit is set. The
    // next click adds the start bit without clearing this one.
    Click({350000, 100000});
    EXPECT_EQ(H.Model->Sills[sill].Flags & (cCounterboreMarkStart | cCounterboreMarkEnd), cCounterboreMarkEnd);
    Click({10000, 100000});
    EXPECT_EQ(H.Model->Sills[sill].Flags & (cCounterboreMarkStart | cCounterboreMarkEnd),
              cCounterboreMarkStart | cCounterboreMarkEnd);
}

TEST_F(BraceCommandTest, ABraceEndIsMarkedOnlyWhenItHasACounterbore) {
    const int32_t b = AddBrace({0, 0}, {100000, 0});
    THiuchiRec r = H.Model->Hiuchi[b];
    r.Counterbore2 = 1;
    H.Model->Hiuchi[b] = r;
    H.Start(cOpZhori_Del);
    Click({500, 0});  // end 1 has none: nothing, end 2 not looked at
    EXPECT_EQ(H.Model->Hiuchi[b].Flags & (cCounterboreMarkStart | cCounterboreMarkEnd), 0u);
    Click({99500, 0});
    H.Confirm();
    EXPECT_EQ(H.Model->Hiuchi[b].Counterbore2, kNone);
    EXPECT_EQ(H.Model->Hiuchi.Count(), 1);
}

TEST(Counterbores, BoxMarksBordersAndClearWritesNone) {
    Cardinal flags = 0;
    // A point on the border counts as inside, and code 0 counts as a counterbore. The bit number
    // is 2, so the flag gains 1 << 2 = 4.
    EXPECT_TRUE(MarkCounterboreInBox({0, 0}, {100, 100}, {100, 50}, flags, 2, 0));
    EXPECT_EQ(flags, 4u);
    // Inside the box, but code 0xFF means there is nothing to mark.
    EXPECT_FALSE(MarkCounterboreInBox({0, 0}, {100, 100}, {50, 50}, flags, 3, 0xFF));
    EXPECT_FALSE(MarkCounterboreInBox({0, 0}, {100, 100}, {101, 50}, flags, 3, 1));
    // The box corners may come in either order. Bit 3 adds 8 to the 4 already set, giving 12.
    EXPECT_TRUE(MarkCounterboreInBox({100, 100}, {0, 0}, {0, 0}, flags, 3, 1));
    EXPECT_EQ(flags, 12u);
    bool changed = false;
    uint8_t s = 1, e = 5;
    // An unrelated bit, set to show that clearing removes the two mark bits and nothing else.
    flags |= 1024;
    ClearMarkedCounterbores(changed, s, e, flags);
    EXPECT_TRUE(changed);
    EXPECT_EQ(s, 0xFF);
    EXPECT_EQ(e, 0xFF);
    EXPECT_EQ(flags, 1024u);
}

}  // namespace
