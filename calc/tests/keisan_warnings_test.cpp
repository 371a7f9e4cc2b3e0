/*
 * Checks the table of warning messages, the names given to its codes, and the list that collects
 * warnings during a run. A code is an index into the table, which yields a kind and a message;
 * TCalcWarning names lead to the same codes through WarningCode, and the stepping helpers reach
 * other codes of a group from its first. Renumbering or reordering therefore changes which message
 * a caller gets, and the numbers and texts written out here hold that fixed. The list part covers
 * positions, lookup by code and the merging of warnings about empty masters.
 */
#include "calc/results/parts/keisan_warnings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/exceptions.h"

namespace {

// Walks all codes and tallies their kinds. The three totals, 128 + 105 + 37, make 270, so codes
// run from 0 to 269 and both 270 and -1 are range errors. A new code, or a changed kind, means
// changing these totals as well.
TEST(KeisanWarnings, TableHoldsEveryCodeWithItsKind) {
    int kinds[3] = {0, 0, 0};
    for (int32_t c = 0; c < cKeisanWarningCount; ++c) {
        const TKeisanWarningEntry& e = KeisanWarningEntry(c);
        // ASSERT, not EXPECT: the kind indexes a three-element array on the next line, so a larger
        // value has to end the test here.
        ASSERT_LE(e.Kind, 2);
        ++kinds[e.Kind];
        EXPECT_NE(std::string(e.Message), "");
    }
    EXPECT_EQ(kinds[0], 128);
    EXPECT_EQ(kinds[1], 105);
    EXPECT_EQ(kinds[2], 37);
    EXPECT_THROW(KeisanWarningEntry(270), ERangeError);
    EXPECT_THROW(KeisanWarningEntry(-1), ERangeError);

    // Kind 2 is exactly the missing-input codes.
    const std::set<int> kind2{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 15, 16, 17,  19, 27,
                              28, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 91, 93, 100, 102, 264, 265,
                              266, 267};
    // Compares in both directions: a listed code of another kind fails, and so does a kind 2 code
    // that isn't listed. The set has 37 entries, the same as the total above.
    for (int32_t c = 0; c < cKeisanWarningCount; ++c)
        EXPECT_EQ(KeisanWarningEntry(c).Kind == 2, kind2.count(c) == 1) << c;
}

TEST(KeisanWarnings, MessagesAreTheProgramsOwn) {
    struct {
        int32_t code;
        uint8_t kind;
        const char* text;
    } cases[] = {
        {0, 2, "階数が制限値以上"},
        {36, 0, "壁量計算検定耐震Ｘ方向"},
        {49, 1, "偏心率等 層間変形角γが1/120を超える"},
        {42, 1, "偏心率   剛性が0"},
        {219, 1, "厚さ＜短辺Ｌ×1/30"},
        {248, 0, "外周横架材接合部－側"},
        {258, 1, "ホールダウンが不足"},
        {262, 0, "偏心率[壁量計算性能表示]Y方向"},
        {263, 1, "柱頭柱脚接合部：せん断パネル置換の必要引張耐力は計算されません"},
        // The run counts the wall without the post and goes on: a notice.
        {268, 1, "壁の端がこの柱に届いていない（壁端の柱として数えない）"},
        // The check is made at the size entered, and said to be a stand-in.
        {269, 1, "在庫にない断面（仮の寸法）で検定している"},
    };
    // The std::string on the left makes this a comparison of characters; two plain char pointers
    // would be compared by address.
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(KeisanWarningEntry(c.code).Message), c.text) << c.code;
        EXPECT_EQ(KeisanWarningEntry(c.code).Kind, c.kind) << c.code;
    }
    // The sill and hold-down checks share their texts (but for the last one,
    // "(-)側" against "(-)方向"); the code tells them apart.
    EXPECT_EQ(std::string(KeisanWarningEntry(174).Message), "コーン破壊判定(-)側");
    EXPECT_EQ(std::string(KeisanWarningEntry(194).Message), "コーン破壊判定(-)方向");
    // Codes 167 to 173 pair with 187 to 193, twenty further on. The pair 174 and 194 is left out
    // because its texts differ, as checked just above.
    for (int32_t c = 167; c <= 173; ++c)
        EXPECT_EQ(std::string(KeisanWarningEntry(c).Message), KeisanWarningEntry(c + 20).Message);
    // Only a failed check, kind 0, carries the mark; a kind 1 row has an empty one.
    EXPECT_EQ(KeisanWarningMark(0), "【ＮＧ】");
    EXPECT_EQ(KeisanWarningMark(1), "");
}

// Each name keeps its code, message and kind, and no two names share a code.
TEST(KeisanWarnings, NamesKeepTheirCodesAndTexts) {
    struct TNamed {
        TCalcWarning W;
        int Code;
        uint8_t Kind;
        const char* Text;
    };
    // KEISAN_WARNINGS calls the macro it is given once for each warning, so this array gets a row
    // for each name without being kept up by hand. The macro is undefined again right after use.
    static const TNamed named[] = {
#define KEISAN_WARNING_NAMED(Name, Code, Kind, Text) {TCalcWarning::Name, Code, Kind, Text},
        KEISAN_WARNINGS(KEISAN_WARNING_NAMED)
#undef KEISAN_WARNING_NAMED
    };
    // Together with the uniqueness check below, this shows that no code lacks a name: 270
    // different codes, each accepted by the table's range check, must fill 0 to 269.
    ASSERT_EQ(std::size(named), static_cast<size_t>(cKeisanWarningCount));
    std::set<int> codes;
    for (const TNamed& n : named) {
        EXPECT_EQ(WarningCode(n.W), n.Code);
        // insert reports false in second when the code is already in the set, which is how two
        // names sharing a code show up.
        EXPECT_TRUE(codes.insert(n.Code).second) << n.Code;
        EXPECT_EQ(std::string(KeisanWarningEntry(n.Code).Message), n.Text) << n.Code;
        EXPECT_EQ(KeisanWarningEntry(n.Code).Kind, n.Kind) << n.Code;
    }

    // Codes as the calculation's descriptions cite them.
    const struct {
        TCalcWarning W;
        int Code;
    } cited[] = {
        {TCalcWarning::BraceStartNoPartner, 24},
        {TCalcWarning::SillNoFixing, 149},
        {TCalcWarning::SillShear, 150},
        {TCalcWarning::SillBend, 152},
        {TCalcWarning::AnchorAreaZero, 154},
        {TCalcWarning::AnchorWasherAreaZero, 163},
        {TCalcWarning::MatSlabLong, 223},
        {TCalcWarning::MatSlabSnowShort, 225},
        {TCalcWarning::OverturnStability, 252},
        {TCalcWarning::OverturnPressure, 253},
        {TCalcWarning::Pinwheel, 254},
        {TCalcWarning::NoFootHardwareMaster, 255},
        {TCalcWarning::NoHeadHardwareMaster, 256},
        {TCalcWarning::HoldDownShortFoot, 257},
        {TCalcWarning::HoldDownShortHead, 258},
    };
    // These numbers are written by hand, whereas those above come from KEISAN_WARNINGS itself. A
    // renumbering in that list would still agree with itself there, but fails here.
    for (const auto& c : cited) EXPECT_EQ(WarningCode(c.W), c.Code);
}

// The phases step through a group from its first code: the step lands on
// the message meant.
TEST(KeisanWarnings, GroupStepsLandOnTheirMessages) {
    // Goes from name to code to message, so a case fails if the step lands on a neighbouring code,
    // even a valid one.
    auto text = [](TCalcWarning W) { return std::string(KeisanWarningEntry(WarningCode(W)).Message); };
    const struct {
        TCalcWarning W;
        const char* Text;
    } cases[] = {
        {WarningAfter(TCalcWarning::LineSeismicYPlus, 1), "Ｘ(+)方向 地震時通り判定"},
        {WarningAfter(TCalcWarning::LineSeismicYPlus, 3), "Ｘ(-)方向 地震時通り判定"},
        {WarningAfter(TCalcWarning::AnchorShearYPlus, 2), "Ｙ(-)方向 アンカーボルトせん断判定"},
        {WarningAfter(TCalcWarning::SpanSeismicYPlus, 1), "Ｙ(-)方向 地震時区間判定"},
        {WarningAfter(TCalcWarning::SpanWindYPlus, 2), "Ｘ(+)方向 風圧時区間判定"},
        {WarningAfter(TCalcWarning::SectionEZero, 6), "断面算定部材めり込み基準強度Fcvが0以下"},
        {WarningAfter(TCalcWarning::SectionZxZero, 5), "断面２次半径iyが0以下"},
        {WarningAfter(TCalcWarning::AnchorAreaZero, 8), "土台情報アンカーボルト情報短期許容応力度せん断が0以下"},
        {WarningAfter(TCalcWarning::HoldDownAreaZero, 8), "土台情報ホールダウン情報短期許容応力度せん断が0以下"},
        {WarningAfter(TCalcWarning::FoundationBeamMinusLong, 2), "(-)方向 せん断・曲げ判定[短期]"},
        {LoadCaseWarning(TCalcWarning::FoundationPressureLong, 0), "基礎情報接地圧判定[長期]"},
        {LoadCaseWarning(TCalcWarning::FootingBarLong, 2), "基礎情報フーチング横筋判定[積雪時長期]"},
        {LoadCaseWarning(TCalcWarning::MatSlabLong, 3), "判定[積雪時短期]"},
    };
    // WarningAfter counts codes from the group's first: AnchorAreaZero is 154, so a step of 8
    // gives 162, the last before AnchorWasherAreaZero at 163. LoadCaseWarning takes a load case
    // instead, where 0 reads 長期, 2 積雪時長期 and 3 積雪時短期.
    for (const auto& c : cases) EXPECT_EQ(text(c.W), c.Text) << WarningCode(c.W);

    using W = TCalcWarning;
    // Both ends belong to the range: 131 and 133 are inside, 130 and 134 outside.
    EXPECT_TRUE(WarningBetween(131, W::ColumnJointTension, W::ColumnJointTensionShear));
    EXPECT_TRUE(WarningBetween(133, W::ColumnJointTension, W::ColumnJointTensionShear));
    EXPECT_FALSE(WarningBetween(130, W::ColumnJointTension, W::ColumnJointTensionShear));
    EXPECT_FALSE(WarningBetween(134, W::ColumnJointTension, W::ColumnJointTensionShear));
}

TEST(KeisanWarnings, AddAndFind) {
    TList_KeisanWarning list;
    EXPECT_EQ(list.IndexOfCode(36), -1);
    // AddWarning returns the position of the new entry. The last argument is the element to
    // locate, and -1 means none was given.
    EXPECT_EQ(list.AddWarning(36, 19000005, 2, "X1", "1.2 > 1.0", 255, -1), 0);
    EXPECT_EQ(list.AddWarning(40, -1, 1, "", "", 0, 30000002), 1);
    EXPECT_EQ(list.AddWarning(36, -1, 1, "", "", 0, -1), 2);
    // With no element to locate, the warning's own element is taken, 19000005. The next entry has
    // no element of its own but was given 30000002, which is kept.
    EXPECT_EQ(list.GetItem(0)->LocateId, 19000005);
    EXPECT_EQ(list.GetItem(1)->LocateId, 30000002);
    EXPECT_EQ(list.GetItem(0)->Prefix, "X1");
    // Code 36 stands at positions 0 and 2, and the search gives the first.
    EXPECT_EQ(list.IndexOfCode(36), 0);
    // Three entries have positions 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(list.GetItem(3), ERangeError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// An empty master is named once a run, whatever reads it how often.
TEST(KeisanWarnings, EmptyMasterIsNamedOncePerName) {
    TList_KeisanWarning list;
    WarnEmptyMaster(list, "屋根ふき材(MastRosuFuki.CSV)", 30000001, 2);
    WarnEmptyMaster(list, "屋根ふき材(MastRosuFuki.CSV)", 30000002, 2);
    WarnEmptyMaster(list, "加工設定[蟻] ABCテーブル", 19000001, 1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->Code, WarningCode(TCalcWarning::EmptyMaster));
    // Both calls for this master are on storey 2. At an equal storey the first element stays, so
    // 30000002 leaves no trace.
    EXPECT_EQ(list.GetItem(0)->ElementId, 30000001);
    EXPECT_EQ(list.GetItem(1)->Detail, "加工設定[蟻] ABCテーブル");
    EXPECT_EQ(KeisanWarningEntry(WarningCode(TCalcWarning::EmptyMaster)).Kind, 2);
}

// The members reading an empty table come in their records' order, which
// another program may write the other way round: the one warning names the
// lowest storey either way, in the list's place of the first.
TEST(KeisanWarnings, EmptyMasterNamesTheLowestStoreyInAnyOrder) {
    struct TReader {
        int32_t Element;
        uint8_t Storey;
    };
    // The same readers in different orders, with the storey 2 member in the middle, first or last.
    // In the first order the warning starts at storey 3, moves down to 2 at the second reader and
    // ignores the third.
    const std::vector<std::vector<TReader>> orders = {
        {{19000001, 3}, {19000002, 2}, {19000003, 3}},
        {{19000003, 3}, {19000002, 2}, {19000001, 3}},
        {{19000002, 2}, {19000003, 3}, {19000001, 3}},
        {{19000003, 3}, {19000001, 3}, {19000002, 2}},
    };
    for (const std::vector<TReader>& order : orders) {
        TList_KeisanWarning list;
        // An entry for another master comes first, on storey 1. It is lower than all the readers'
        // storeys, so matching by code alone would merge them into it and leave a count of 1.
        list.AddWarning(TCalcWarning::EmptyMaster, 5, 1, {}, "屋根ふき材(MastRosuFuki.CSV)", 0, -1);
        for (const TReader& r : order) WarnEmptyMaster(list, "加工設定[鎌継ぎ] 1テーブル", r.Element, r.Storey);
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.GetItem(1)->Storey, 2);
        EXPECT_EQ(list.GetItem(1)->ElementId, 19000002);
        // Storey, element and the element to locate have to change together; otherwise the warning
        // would name one member and lead to another.
        EXPECT_EQ(list.GetItem(1)->LocateId, 19000002);
        // Another name keeps its own.
        EXPECT_EQ(list.GetItem(0)->Storey, 1);
        EXPECT_EQ(list.GetItem(0)->ElementId, 5);
    }
}

}  // namespace
