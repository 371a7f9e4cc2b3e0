// Titles and step prompts for the cases the status line must get right.

#include <gtest/gtest.h>

#include <string>

#include "editor/operations/operation_texts.h"

namespace {

// One call of the prompt lookup and the line the user finally sees. Lookup is kept apart from Text
// because an entry may exist and hold an empty prompt.
struct TPromptCase {
    TOpeType Op;
    uint8_t Step;
    uint8_t Event;
    bool Joist;
    TPromptLookup Lookup;
    std::string Text;  // with the key hints
};

class StepPromptTest : public ::testing::TestWithParam<TPromptCase> {};

// Puts the line together in two stages: the prompt from the table or the general one, then the key
// hints for that operation and step.
TEST_P(StepPromptTest, TableAndKeyHints) {
    const TPromptCase& c = GetParam();
    std::string text = cGeneralPrompt;
    std::string found;
    // The fixed 2 is the kind passed to each case; it is what makes cOpColm_MoveM ask for a 梁.
    TPromptLookup lookup = LookupStepPrompt(c.Op, c.Step, c.Event, 2, c.Joist, found);
    EXPECT_EQ(lookup, c.Lookup);
    // Only the result Text replaces the general prompt. An empty text found this way replaces it
    // too, so cOpHojoPoly_Inp at step 1 shows nothing, while NoText and NoEntry leave the general
    // prompt standing.
    if (lookup == TPromptLookup::Text) text = found;
    EXPECT_EQ(WithKeyHints(c.Op, c.Step, text), c.Text);
}

// Held as std::string so that a literal can be joined to them with + in the cases below.
const std::string kShort = cShortKeyHint;
const std::string kLong = cLongKeyHint;
using L = TPromptLookup;

// Several cases come in pairs that differ in one input: cOpJist_Side in Joist, cOpRoom_Poly in the
// event, cOpBeam_Inp in the step, where step 0 adds the short hint, step 1 the long one and step 2
// none.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepPromptTest,
    ::testing::Values(
        TPromptCase{cOpBeam_Inp, 0, 2, false, L::Text, "梁の始点を指示" + kShort},
        TPromptCase{cOpBeam_Inp, 1, 2, false, L::Text, "梁の終点を指示" + kLong},
        TPromptCase{cOpBeam_Inp, 2, 2, false, L::NoText, "処理を選択してください"},
        TPromptCase{cOpMaba_InpG, 3, 2, false, L::Text, "間柱を入力する位置を指示" + kShort},
        TPromptCase{cOpOpen_Inp2, 2, 2, false, L::Text, "基準座標の2点目を指示(2点の中心を基準とします) " + kShort},
        TPromptCase{cOpJist_Side, 0, 2, true, L::Text, "梁か土台を選択"},
        TPromptCase{cOpJist_Side, 0, 2, false, L::Text, "梁か土台か大引を選択"},
        TPromptCase{cOpRoom_Poly, 1, 6, false, L::Text, "部屋名称を指示"},
        TPromptCase{cOpRoom_Poly, 1, 2, false, L::Text, "部屋形状を入力"},
        TPromptCase{cOpHojoPoly_Inp, 1, 2, false, L::Text, ""},
        TPromptCase{cOpDan_Auto, 4, 2, false, L::Text, ""},
        TPromptCase{cOpRosuB_Auto, 0, 2, false, L::NoText, "処理を選択してください"},
        TPromptCase{cOpRosuB_Auto, 2, 2, false, L::Text, "追加する小屋束を指示"},
        TPromptCase{cOpColm_Ptch, 1, 2, false, L::Text, "柱２を選択"},
        TPromptCase{cOpColm_MoveM, 0, 2, false, L::Text, "移動する梁を指示"},  // kind 2 is 梁
        TPromptCase{cOpKeisanGo, 0, 2, false, L::NoEntry, "処理を選択してください"},
        TPromptCase{cOpKiso_Edge, 0, 2, false, L::Text, "伸縮する基礎の端部を選択"},
        TPromptCase{cOpKiso_Edge, 2, 2, false, L::NoText, "処理を選択してください"},
        TPromptCase{cOpTuka_InpS, 1, 2, false, L::Text, "小屋束を配置する位置を指示"},
        TPromptCase{cOpMune_Inp, 1, 2, false, L::Text, "グリッド２を指示" + kShort},
        TPromptCase{cOpMune_Inp, 2, 2, false, L::NoText, "処理を選択してください"},
        TPromptCase{cOpBBolt_Inp, 1, 2, false, L::Text, "基点を指示" + kShort},
        TPromptCase{cOpBBolt_Inp, 2, 2, false, L::Text, "基準からの方向を指示"},
        TPromptCase{cOpOpen_Inp1, 0, 2, false, L::Text, "開口を配置する壁を選択"},
        TPromptCase{cOpOpen_Inp1, 1, 2, false, L::Text, "基準座標を指示" + kShort}));

TEST(OperationTitle, FixedKindAndMissing) {
    std::string t;
    // ASSERT, because t is reused and a failed lookup could leave the text of an earlier one to be
    // compared.
    ASSERT_TRUE(LookupOperationTitle(cOpColm_Ptch, 0, t));
    EXPECT_EQ(t, "柱[ピッチ]");
    // This row's title is only "[追加]"; the second argument selects the kind whose name goes in
    // front. Fixed titles are looked up with 0.
    ASSERT_TRUE(LookupOperationTitle(cOpGrid_Add, 83, t));
    EXPECT_EQ(t, "仮グリッド[追加]");
    ASSERT_TRUE(LookupOperationTitle(cOpKeisanGo, 0, t));
    EXPECT_EQ(t, "構造計算[計算]");
    EXPECT_FALSE(LookupOperationTitle(cOpBeam_ChgA, 0, t));
    EXPECT_FALSE(LookupOperationTitle(cOpNone, 0, t));
    int titles = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) titles += HasOperationTitle(static_cast<TOpeType>(i));
    // Changes whenever an operation gains or loses its title.
    EXPECT_EQ(titles, 571);
}

// Each 柱 takes two bytes here, so after the leading "a" a character ends at every odd length. 1 +
// 127 × 2 = 255 ends on a whole character, while 256 would keep half of the next one.
TEST(OperationTitle, CutsOnCharacterBoundary) {
    std::string s = "a";
    for (int i = 0; i < 200; ++i) s += "柱";  // 401 bytes
    std::string cut = CutStatusText(s);
    EXPECT_EQ(cut.size(), 255u);  // "a" + 127 characters
}

// The third click of every wall input that offers a side (by points or
// between two posts, 壁 雑壁 妻壁, and パネル壁) says what each
// side does; no other step, and no other command, says anything.
TEST(WallSideNoteTest, EveryWallWithASideSaysWhatTheSideDoes) {
    const std::string centre = "：壁の芯を入力した線に置く";
    const std::string face = "：ポインタ側の壁の面を柱の面にそろえる（壁の芯は線からずれる）";
    const std::string post = "：壁の芯を端の柱の芯を通る線に置く";
    // Steps count from 0, so step 2 is the third click. The sign of the last argument does not
    // change the text: 1 and -1 give the face note, 2 and -2 the post note, and 0 the centre note.
    for (TOpeType op : {cOpWall_Inp, cOpWall_Inp1, cOpWall_Inp2, cOpWall_CtoC, cOpWall_CtoC1, cOpWall_CtoC2}) {
        SCOPED_TRACE(static_cast<int>(op));
        EXPECT_EQ(WallSideNote(op, 2, 0), centre);
        EXPECT_EQ(WallSideNote(op, 2, 1), face);
        EXPECT_EQ(WallSideNote(op, 2, -1), face);
        EXPECT_EQ(WallSideNote(op, 2, 2), post);
        EXPECT_EQ(WallSideNote(op, 2, -2), post);
        for (uint8_t step : {0, 1, 3}) EXPECT_EQ(WallSideNote(op, step, 1), "");
    }
    // A panel wall is always off its line, by its page's offset.
    EXPECT_EQ(WallSideNote(cOpWall_Inp3, 2, 1), "：壁の芯を、ページのずらし量だけポインタ側へずらす");
    // As with the other walls, the panel wall has no note before the third click.
    EXPECT_EQ(WallSideNote(cOpWall_Inp3, 1, 1), "");
    // Made at once on their line, or no wall: nothing to choose.
    for (TOpeType op : {cOpWall_InpA, cOpWall_Inp1A, cOpWall_Inp2A, cOpBeam_Inp, cOpBord_Inp, cOpNuki_Inp})
        EXPECT_EQ(WallSideNote(op, 2, 1), "");
}

}  // namespace
