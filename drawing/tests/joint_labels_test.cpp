// Joint, hardware and bolt labels in world coordinates: texts, places and
// colours on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/environment_globals.h"
#include "drawing/params/joint_label_sources.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/plan/plan_sub_passes.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_services.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"

namespace joint_labels_test {

namespace {

// Turns a joint code into "J" plus its number, so a test can tell from the text alone that a label
// came through this lookup and for which code, rather than from a fixed word such as 無し.
struct TNames : IModelJointNames {
    std::string JointCodeName(int code) const override { return "J" + std::to_string(code); }
};

// Shared ground for label tests at 1:100 with 100 world units to the millimetre: a text height of
// 2 paper mm becomes 2 x 10000 = 20000 units. Lead, E1 and E2 only take the points the label
// routines hand back.
struct TJointLabels : ::testing::Test {
    TScopedModel M;
    TRecordingCanvas C;
    TDrawParam P;
    TNames Names;
    TPoint2D Lead, E1, E2;

    void SetUp() override {
        P.Building = &*M;
        P.Floor = 1;
        P.Scale = 10000;
        // Every pattern item starts visible and with the same values, so a test sets only the
        // items it is about.
        for (auto& item : P.PtnData.Params) {
            item.Visible = true;
            item.Values = {0, 1, 0, 0, 0, 0};
        }
        M->JointNames = &Names;
        TColmRec c{};
        // This is the column the tests address as 6000001 and change through Columns[1].
        c.ID = 1;
        M->Columns.Append(c);
    }
    // Files a joint record under the number that members refer to. Size matters for a code
    // labelled by a pair letter, where 0 gives A and 2 gives C; the other codes here leave it at
    // -1.
    void Joint(Integer No, Byte Code, Integer Size = -1) {
        TKanaRec k{};
        k.JointNo = No;
        k.Code = Code;
        k.SizeIndex = Size;
        M->Kana.Append(k);
    }
    std::vector<TRecordedCall> Texts() const { return C.CallsOf("TextOut"); }
};

// The flags the labels colour by are those of the member's view, for the
// columns and beams read from their records and for other kinds through
// the view; an address with no member has none.
TEST_F(TJointLabels, MemberFlagsAreThoseOfTheMembersView) {
    M->Columns[1].Flags = 0x20000 | 0x8;
    TColmRec c{};
    // The second column has ID 7, so the cases can tell a lookup by ID from one by position: base
    // + 7 finds these flags and base + 2 finds nothing. The single beam with ID 3 does the same
    // through base + 1.
    c.ID = 7;
    c.Flags = 0x40000;
    M->Columns.Append(c);
    TBeamRec b{};
    b.ID = 3;
    b.Flags = 0x40000 | 0x1;
    M->Beams.Append(b);
    TJoistRec j{};
    j.ID = 5;
    j.Flags = 0x20000;
    M->Joists.Append(j);
    struct TCase {
        Integer OfsID;
        Cardinal Flags;
    };
    const TCase cases[] = {
        {OfsBaseValue(kBaseColumn) + 1, 0x20008}, {OfsBaseValue(kBaseColumn) + 7, 0x40000},
        {OfsBaseValue(kBaseBeam) + 3, 0x40001},   {OfsBaseValue(kBaseJoist) + 5, 0x20000},
        {OfsBaseValue(kBaseColumn) + 2, 0},       {OfsBaseValue(kBaseBeam) + 1, 0},
    };
    for (const TCase& k : cases) {
        TBuzaiInfoRec info{};
        GetMemberInfo(Model(), k.OfsID, info);
        // EXPECT_EQ takes its arguments by reference, and a reference cannot bind to a packed
        // field.
        const Cardinal viewFlags = info.Flags;  // a packed field, copied
        EXPECT_EQ(Cardinal(MemberAttrOf(*M, k.OfsID)), k.Flags) << k.OfsID;
        EXPECT_EQ(Cardinal(MemberAttrOf(*M, k.OfsID)), viewFlags) << k.OfsID;
    }
}

TEST_F(TJointLabels, ColumnLabelHeadOverFootWithLeader) {
    Joint(10, 20);  // ホゾ
    // Joint numbers go in foot first (99), then head (10), although the head is written on the
    // upper line. The two flags after them are the locks in the same order.
    ASSERT_TRUE(DrawColumnJointLabels(C, 6000001, {0, 0}, P.Scale, 99, 10, false, true, 2, 0, P, Lead, E1, E2, true));
    const auto t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Text, "J20");
    EXPECT_EQ(t[1].Text, "無し");  // no record for the foot joint
    // Centred 500 mm right, hanging below 50 mm + k text heights down (align 4).
    EXPECT_DOUBLE_EQ(t[0].Args[0], 50000);
    EXPECT_DOUBLE_EQ(t[0].Args[1], -5000 - 20000);
    EXPECT_DOUBLE_EQ(t[1].Args[1], -5000 - 40000);
    EXPECT_EQ(t[0].Align, 4);
    EXPECT_EQ(t[0].FontColor, gEnvColors[188]);  // the head is locked
    EXPECT_EQ(t[1].FontColor, gEnvColors[177]);
    // Underline of line 1; leader and underline of line 2.
    const auto lines = C.CallsOf("Line");
    ASSERT_EQ(lines.size(), 3u);
    // The leader starts at the column's own point, which was passed as (0, 0).
    EXPECT_DOUBLE_EQ(lines[1].Args[0], 0);
    EXPECT_DOUBLE_EQ(lines[1].Args[1], 0);
    EXPECT_EQ(lines[2].PenColor, gEnvColors[177]);
    // A selected column: both lines in entry 7.
    M->Columns[1].Flags = 0x20000;
    C.Clear();
    DrawColumnJointLabels(C, 6000001, {0, 0}, P.Scale, 99, 10, false, true, 2, 0, P, Lead, E1, E2, true);
    // Selection outranks the lock: the head is still passed as locked, yet it takes entry 7 and
    // not 188.
    for (const auto& x : Texts()) EXPECT_EQ(x.FontColor, gEnvColors[7]);
    // Draw false lays out only.
    C.Clear();
    // The result tells whether there is a label to place, not whether anything was drawn, so it
    // stays true here.
    EXPECT_TRUE(DrawColumnJointLabels(C, 6000001, {0, 0}, P.Scale, 99, 10, false, false, 2, 0, P, Lead, E1, E2, false));
    EXPECT_EQ(C.Count("TextOut"), 0);
    EXPECT_EQ(C.Count("Line"), 0);
}

TEST_F(TJointLabels, EndJointTextsByCode) {
    struct {
        Byte Code;
        Integer Size;
        // Goes into Values[2] of item 179. With 0, code 14 reads J14 from the name lookup; with 1
        // it reads as its class, 桁差し. Code 0 then counts as shown although its text is empty.
        int32_t ClassSwitch;
        bool Shown;
        std::string Text;
    } const cases[] = {
        {2, 0, 0, true, "A"},        // pair letter
        {2, 2, 0, true, "C"},
        {14, -1, 0, true, "J14"},
        {14, -1, 1, true, "桁差し"},  // class display
        {0, -1, 1, true, ""},
        {6, -1, 0, false, ""},        // codes without a label
        {58, -1, 0, false, ""},
    };
    Integer no = 100;
    for (const auto& c : cases) {
        // Each case gets its own number, from 101 up, so the lookup by number cannot hit the
        // record of an earlier case.
        Joint(++no, c.Code, c.Size);
        P.PtnData.Params[179].Values[2] = c.ClassSwitch;
        C.Clear();
        const bool shown = DrawEndJointLabel(C, true, 2000001, P.Scale, 0, {0, 0}, no, 0, false, 2, 300, 0, P, Lead,
                                             E1, E2, true);
        EXPECT_EQ(shown, c.Shown) << int(c.Code);
        // Without a label there is no recorded text, and Texts()[0] below would index an empty
        // vector.
        if (!c.Shown) continue;
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0].Text, c.Text) << int(c.Code);
        EXPECT_DOUBLE_EQ(Texts()[0].Args[0], 30000);  // 300 mm out along the angle
        EXPECT_EQ(Texts()[0].FontColor, gEnvColors[10]);
    }
    // No record: nothing.
    EXPECT_FALSE(DrawEndJointLabel(C, true, 2000001, P.Scale, 0, {0, 0}, 999, 0, false, 2, 300, 0, P, Lead, E1, E2,
                                   true));
    EXPECT_EQ(JointClassName(53), "胴差し");
    EXPECT_EQ(JointClassName(26), "ホゾ");
    // The class word is the kana なし, a different string from the 無し written for a column joint
    // without a record.
    EXPECT_EQ(JointClassName(64), "なし");
}

TEST_F(TJointLabels, BoltLabelRightOfAndAboveItsTextPoint) {
    TBoltRec b{};
    b.BoltNo = 3;
    b.Code = 12;
    b.X = 100000;
    b.Y = 50000;
    M->Bolts.Append(b);
    // The address is 50000000 plus BoltNo, here 3.
    ASSERT_TRUE(DrawBoltLabel(C, 50000003, 2, P.Scale, P, Lead, E1, E2, true));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Text, "J12");
    // The text point lies 20000 units, 200 mm, to the right of the bolt at (100000, 50000) and as
    // far below it, giving (120000, 30000).
    EXPECT_DOUBLE_EQ(Texts()[0].Args[0], 120000);
    EXPECT_DOUBLE_EQ(Texts()[0].Args[1], 30000);
    EXPECT_EQ(Texts()[0].Align, 3);
    EXPECT_EQ(Texts()[0].FontColor, gEnvColors[184]);
    EXPECT_EQ(C.Count("Line"), 2);  // leader and underline
    struct {
        Cardinal Flags;
        int32_t Entry;
    } const colours[] = {{2, 7}, {64, 188}, {66, 7}};
    // Flag 2 gives entry 7 and flag 64 entry 188. With both set (66) entry 7 wins, as selection
    // does over the lock for columns.
    for (const auto& c : colours) {
        M->Bolts[1].Flags = c.Flags;
        C.Clear();
        DrawBoltLabel(C, 50000003, 2, P.Scale, P, Lead, E1, E2, true);
        EXPECT_EQ(Texts()[0].FontColor, gEnvColors[static_cast<size_t>(c.Entry)]);
    }
    // Codes that carry no label: the routine must return false before it touches the canvas, so
    // not even a leader is recorded.
    for (Byte code : {0, 31, 44, 45, 62}) {
        M->Bolts[1].Code = code;
        C.Clear();
        EXPECT_FALSE(DrawBoltLabel(C, 50000003, 2, P.Scale, P, Lead, E1, E2, true)) << int(code);
        EXPECT_TRUE(C.Calls.empty());
    }
    // No bolt has number 4, so the address leads to no record.
    EXPECT_FALSE(DrawBoltLabel(C, 50000004, 2, P.Scale, P, Lead, E1, E2, true));
}

TEST_F(TJointLabels, ColumnAndBeamPassesWriteTheLabelsOfTheirItems) {
    TGridRec g{};
    g.Kind = 1;
    g.Floor = 1;
    M->Grids.Append(g);
    P.Layer = 1;
    M->Columns[1].FloorLo = 1;
    M->Columns[1].FloorHi = 2;
    M->Columns[1].Width = M->Columns[1].Depth = 10500;
    // Neither end has a joint, so the column pass should write 無し twice, once for the head and
    // once for the foot.
    M->Columns[1].JointNo1 = M->Columns[1].JointNo2 = -1;
    P.WorldRect = {-100000, -100000, 100000, 100000};
    P.PtnData.Params[178].Values = {2, 0, 0, 0, 0, 0};
    // Counts exact matches only, each comparison adding 0 or 1, so other texts written by the same
    // pass do not disturb the result.
    auto count = [&](const std::string& Text) {
        int n = 0;
        for (const auto& t : C.CallsOf("TextOut")) n += t.Text == Text;
        return n;
    };
    DrawColumnsPass(C, P);
    EXPECT_EQ(count("無し"), 2);
    // Item 178 governs the column labels: hiding it must remove both texts while the pass still
    // runs.
    P.PtnData.Params[178].Visible = false;
    C.Clear();
    DrawColumnsPass(C, P);
    EXPECT_EQ(count("無し"), 0);

    // A beam whose start joint is a hardware-free joint of code 14.
    Joint(7, 14);
    TBeamRec b{};
    b.ID = 1;
    b.Floor = 1;
    b.Width = 10500;
    // Only the start has a joint. The end with -1 adds no text, unlike a column, which writes 無し
    // for a missing joint.
    b.JointNo1 = 7;
    b.JointNo2 = -1;
    b.Line = {{0, 0}, {50000, 0}};
    M->Beams.Append(b);
    C.Clear();
    DrawBeamsPass(C, P);
    // Item 178 is still hidden at this point, so the beam's label does not depend on it.
    EXPECT_EQ(count("J14"), 1);
}

}  // namespace

}  // namespace joint_labels_test
