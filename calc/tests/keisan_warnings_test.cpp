#include "calc/results/keisan_warnings.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/exceptions.h"

namespace {

TEST(KeisanWarnings, TableHoldsEveryCodeWithItsKind) {
    int kinds[3] = {0, 0, 0};
    for (int32_t c = 0; c < cKeisanWarningCount; ++c) {
        const TKeisanWarningEntry& e = KeisanWarningEntry(c);
        ASSERT_LE(e.Kind, 2);
        ++kinds[e.Kind];
        EXPECT_NE(std::string(e.Message), "");
    }
    EXPECT_EQ(kinds[0], 128);
    EXPECT_EQ(kinds[1], 103);
    EXPECT_EQ(kinds[2], 34);
    EXPECT_THROW(KeisanWarningEntry(265), ERangeError);
    EXPECT_THROW(KeisanWarningEntry(-1), ERangeError);

    // Kind 2 is exactly the missing-input codes.
    const std::set<int> kind2{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 15, 16, 17,  19, 27,
                              28, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 91, 93, 100, 102, 264};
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(KeisanWarningEntry(c.code).Message), c.text) << c.code;
        EXPECT_EQ(KeisanWarningEntry(c.code).Kind, c.kind) << c.code;
    }
    // The sill and hold-down checks share their texts (but for the last one,
    // "(-)側" against "(-)方向"); the code tells them apart.
    EXPECT_EQ(std::string(KeisanWarningEntry(174).Message), "コーン破壊判定(-)側");
    EXPECT_EQ(std::string(KeisanWarningEntry(194).Message), "コーン破壊判定(-)方向");
    for (int32_t c = 167; c <= 173; ++c)
        EXPECT_EQ(std::string(KeisanWarningEntry(c).Message), KeisanWarningEntry(c + 20).Message);
    EXPECT_EQ(KeisanWarningMark(0), "【ＮＧ】");
    EXPECT_EQ(KeisanWarningMark(1), "");
}

TEST(KeisanWarnings, AddAndFind) {
    TList_KeisanWarning list;
    EXPECT_EQ(list.IndexOfCode(36), -1);
    EXPECT_EQ(list.AddWarning(36, 19000005, 2, "X1", "1.2 > 1.0", 255, -1), 0);
    EXPECT_EQ(list.AddWarning(40, -1, 1, "", "", 0, 30000002), 1);
    EXPECT_EQ(list.AddWarning(36, -1, 1, "", "", 0, -1), 2);
    EXPECT_EQ(list.GetItem(0)->LocateId, 19000005);
    EXPECT_EQ(list.GetItem(1)->LocateId, 30000002);
    EXPECT_EQ(list.GetItem(0)->Prefix, "X1");
    EXPECT_EQ(list.IndexOfCode(36), 0);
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
    EXPECT_EQ(list.GetItem(0)->Code, cEmptyMasterWarning);
    EXPECT_EQ(list.GetItem(0)->ElementId, 30000001);
    EXPECT_EQ(list.GetItem(1)->Detail, "加工設定[蟻] ABCテーブル");
    EXPECT_EQ(KeisanWarningEntry(cEmptyMasterWarning).Kind, 2);
}

}  // namespace
