#include "core/settings/section_view_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "tests/support/scratch_folder.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tests/support/byte_builder.h"

namespace {

std::unique_ptr<TDanmen> View(Byte kind, double x1, double y1, double extra1 = 0, Byte side = 0) {
    return TDanmen::CreateWith(kind, side, "断面", x1, y1, x1 + 1000, y1, extra1, 0);
}

// One record assembled from the layout: 4+4+1+8*8+41+1 bytes.
std::string RecordBytes(int32_t id, uint8_t kind, double x1, const std::string& name, uint8_t side, size_t pad) {
    TByteBuilder b;
    b.i32(id).i32(0).u8(kind);  // identifier, number, kind
    b.f64s({x1, 0.0, 0.0, 100000.0, 0.0, 0.0, -1000.0, 1000.0});
    b.text(40, name).u8(side).fill(pad, 0x7F);
    return b.b;
}

TEST(SectionViews, StreamRecordMatchesTheLayout) {
    TList_TDanmen list;
    auto v = TDanmen::CreateWith(0, 1, "Ｘ通り", 0, 0, 100000, 0, 0, 0);
    list.Add(v);
    TMemoryStream s;
    list.Save(s);
    TByteBuilder expect;
    expect.i32(1).i32(115).raw(RecordBytes(1, 0, 0, "Ｘ通り", 1, 0));  // count, size, record
    EXPECT_EQ(s.Bytes(), expect.b);
}

TEST(SectionViews, NewerLongerRecordsAreSkippedByTheirSize) {
    TByteBuilder file;
    file.i32(2).i32(120).raw(RecordBytes(4, 1, 10, "A", 0, 5)).raw(RecordBytes(9, 0, 20, "B", 1, 5));
    const std::string& bytes = file.b;
    TMemoryStream s(bytes);
    TList_TDanmen list;
    list.Load(10105, true, s);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(1)->ID, 9);
    EXPECT_EQ(list.GetItem(1)->Name.str(), "B");
    EXPECT_EQ(list.GetItem(1)->Side, 1);
    EXPECT_EQ(s.Position(), static_cast<Int64>(bytes.size()));
}

TEST(SectionViews, DamagedCountIsRefusedAndTheListKept) {
    TList_TDanmen list;
    auto v = View(0, 5, 5);
    list.Add(v);
    TMemoryStream s(TByteBuilder().i32(1000000).i32(115).b);
    EXPECT_THROW(list.Load(10105, true, s), EReadError);
    EXPECT_EQ(list.Count(), 1);
}

TEST(SectionViews, AddFindsEqualViewsAndGivesFreeIds) {
    TList_TDanmen list;
    for (int id : {1, 2, 4}) {
        auto v = View(0, id * 100.0, 0);
        v->ID = id;
        EXPECT_EQ(list.Add(v), -1);
    }
    auto third = View(0, 700, 0);
    EXPECT_EQ(list.Add(third), -1);
    EXPECT_EQ(list.GetItem(3)->ID, 3);
    auto fifth = View(0, 800, 0);
    list.Add(fifth);
    EXPECT_EQ(list.GetItem(4)->ID, 5);
    auto same = View(0, 100, 0);
    EXPECT_EQ(list.Add(same), 0);
    ASSERT_NE(same, nullptr);  // stays with the caller
    EXPECT_EQ(list.Count(), 5);
    auto otherSide = View(0, 100, 0, 0, 1);
    EXPECT_EQ(list.Add(otherSide), -1);
}

// Add finds the first equal view and the smallest free identifier after
// the list changed in each way it can.
TEST(SectionViews, AddFollowsEveryChangeOfTheList) {
    TList_TDanmen list;
    for (double x : {100.0, 200.0, 300.0}) {
        auto v = View(0, x, 0);
        ASSERT_EQ(list.Add(v), -1);
    }
    // Identifiers 1, 2, 3. The third moved onto the first's line: the first
    // of the two is the one found.
    list.GetItem(2)->X1 = 100;
    list.GetItem(2)->X2 = 1100;
    auto first = View(0, 100, 0);
    EXPECT_EQ(list.Add(first), 0);
    auto third = View(0, 300, 0);
    EXPECT_EQ(list.Add(third), -1);
    EXPECT_EQ(list.GetItem(3)->ID, 4);
    // An identifier changed in place frees the old one.
    list.GetItem(0)->ID = 9;
    auto fourth = View(0, 400, 0);
    EXPECT_EQ(list.Add(fourth), -1);
    EXPECT_EQ(list.GetItem(4)->ID, 1);
    // A deleted view is found no more and frees its identifier: 9, 3, 4, 1 are left.
    list.Delete(1);
    auto second = View(0, 200, 0);
    EXPECT_EQ(list.Add(second), -1);
    // Sorted by X1: 100 (9), 100 (3), 200 (2), 300 (4), 400 (1).
    list.SortViews();
    auto again = View(0, 300, 0);
    EXPECT_EQ(list.Add(again), 3);
    EXPECT_EQ(list.GetItem(2)->ID, 2);
    auto twice = View(0, 100, 0);
    EXPECT_EQ(list.Add(twice), 0);
    // -0 is 0; a coordinate that is no number equals nothing, not even itself.
    auto zero = View(0, -0.0, 0);
    EXPECT_EQ(list.Add(zero), -1);
    EXPECT_EQ(list.GetItem(5)->ID, 5);
    auto plusZero = View(0, 0.0, 0);
    EXPECT_EQ(list.Add(plusZero), 5);
    for (int i = 0; i < 2; ++i) {
        auto none = View(0, std::numeric_limits<double>::quiet_NaN(), 0);
        EXPECT_EQ(list.Add(none), -1);
    }
    EXPECT_EQ(list.Count(), 8);
    EXPECT_EQ(list.GetItem(7)->ID, 7);
    // Emptied: the numbering starts again.
    list.Clear();
    auto after = View(0, 100, 0);
    EXPECT_EQ(list.Add(after), -1);
    EXPECT_EQ(list.GetItem(0)->ID, 1);
}

// Loading empties the list first: the views it held neither hide an equal
// view of the file nor keep their identifiers; an equal view of the file
// is not taken twice.
TEST(SectionViews, LoadFindsEqualViewsOfTheFileOnly) {
    TList_TDanmen list;
    auto held = TDanmen::CreateWith(0, 0, "H", 20, 0, 100000, 0, 0, 0);
    list.Add(held);
    ASSERT_EQ(list.GetItem(0)->ID, 1);
    TByteBuilder file;
    file.i32(3).i32(115);
    file.raw(RecordBytes(4, 0, 10, "A", 0, 0)).raw(RecordBytes(5, 0, 10, "B", 0, 0)).raw(RecordBytes(0, 0, 20, "C", 0, 0));
    TMemoryStream s(file.b);
    list.Load(10105, true, s);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->Name.str(), "A");
    EXPECT_EQ(list.GetItem(1)->Name.str(), "C");
    EXPECT_EQ(list.GetItem(1)->ID, 1);
}

TEST(SectionViews, SortWithKeysCloserThanOneKeepsOrderAndIsSafe) {
    TList_TDanmen list;
    // 0 ~ 0.6 ~ 1.2 but 0 < 1.2: no strict ordering; the sort must still
    // finish and order what is clearly ordered.
    const double xs[] = {5, 1.2, 0.6, 0, 3, 9};
    for (double x : xs) {
        auto v = View(0, x, 0);
        list.Add(v);
    }
    auto k2 = View(2, 0, 1, 50);
    list.Add(k2);
    auto k1a = View(1, 0, 30);
    list.Add(k1a);
    auto k1b = View(1, 0, 10);
    list.Add(k1b);
    list.DescY = true;
    list.SortViews();
    ASSERT_EQ(list.Count(), 9);
    EXPECT_EQ(list.GetItem(0)->Kind, 2);
    EXPECT_DOUBLE_EQ(list.GetItem(1)->Y1, 30);  // descending
    EXPECT_DOUBLE_EQ(list.GetItem(2)->Y1, 10);
    for (int i = 3; i + 1 < 9; ++i) {
        double a = list.GetItem(i)->X1, b = list.GetItem(i + 1)->X1;
        EXPECT_LT(a - b, 1) << i;  // never clearly out of order
    }
    EXPECT_DOUBLE_EQ(list.GetItem(8)->X1, 9);
}

// The sorted order for a list shown to the user, the list left in its own.
TEST(SectionViews, SortedOrderLeavesTheListAsItIs) {
    TList_TDanmen list;
    auto x8 = View(0, 8, 0);
    list.Add(x8);
    auto x0 = View(0, 0, 0);
    list.Add(x0);
    auto y3 = View(1, 0, 3);
    list.Add(y3);
    // Y views before X views, each by its position.
    EXPECT_EQ(list.SortedOrder(), (std::vector<int>{2, 1, 0}));
    EXPECT_DOUBLE_EQ(list.GetItem(0)->X1, 8);
    EXPECT_EQ(list.GetItem(2)->Kind, 1);
    list.SortViews();
    EXPECT_EQ(list.GetItem(0)->Kind, 1);
    EXPECT_DOUBLE_EQ(list.GetItem(1)->X1, 0);
    EXPECT_EQ(list.SortedOrder(), (std::vector<int>{0, 1, 2}));
}

TEST(RoofSettings, LoadsSettingsOffsetsAndTheDefaultTable) {
    TList_TClear list;
    list.Load(TScratchFolder::Fixture("settings/TClear.ini"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.LastID, 7);
    const TClear& a = *list.GetItem(0);
    EXPECT_EQ(a.ID, 3);
    EXPECT_EQ(a.Name, "標準屋根");
    EXPECT_EQ(a.GetFlag(3), 2);
    EXPECT_EQ(a.GetFlag(4), 0);
    EXPECT_EQ(a.GetExtFlag(1), 1);
    EXPECT_EQ(a.RoofSpec, 2);
    ASSERT_EQ(a.KetaOffSet.Count(), 1);  // the shared section
    const TClear& b = *list.GetItem(list.IndexOfID(7));
    EXPECT_EQ(b.GetFlag(11), 1);
    EXPECT_THROW(b.GetFlag(12), ERangeError);
    ASSERT_EQ(b.KetaOffSet.Count(), 2);  // its own section
    EXPECT_DOUBLE_EQ(KetaOffsetAt(b.KetaOffSet, 105, true, 4), 8.5);
    EXPECT_DOUBLE_EQ(KetaOffsetAt(b.KetaOffSet, 120, true, 5), 24);  // no deduction in that row
    EXPECT_DOUBLE_EQ(KetaOffsetAt(b.KetaOffSet, 120, false, 7), 0);   // no row
    EXPECT_DOUBLE_EQ(KetaOffsetAt(b.KetaOffSet, 150, false, 4), 0);

    TScratchFolder dir;
    dir.Write("TClear.ini", "[設定]\r\nCount=0\r\n");
    TList_TClear none;
    none.Load(dir.Path() + "TClear.ini");
    ASSERT_EQ(none.Count(), 1);
    EXPECT_EQ(none.GetItem(0)->Name, "標準");
    EXPECT_EQ(none.GetItem(0)->ID, 0);
    EXPECT_EQ(none.LastID, 1);

    TClear def;
    TMemIniFile ini(dir.Path() + "none.ini");
    ini.WriteString("0", "ID", "1");
    def.Load(&ini, 0);
    ASSERT_EQ(def.KetaOffSet.Count(), 18);
    EXPECT_EQ(def.KetaOffSet[1], "4.5,0,0,0");
    EXPECT_EQ(def.KetaOffSet[17], "12.5,0,0,0");
    def.KetaOffSet.Put(1, "4.5,7,8,1");
    EXPECT_DOUBLE_EQ(KetaOffsetAt(def.KetaOffSet, 105, false, 4.2), 7);
}

// A value no byte holds is noted with its section and key, read as 0: a
// word no longer stops the load with a conversion error naming nothing,
// and 300 no longer wraps to 44 (-1 to 255).
TEST(RoofSettings, AValueNoByteHoldsIsNotedByItsKey) {
    const struct {
        const char *Line, *Noted;
    } cases[] = {{"押え=1,x", "[0] 押え=1,x"},           {"押え=1,300", "[0] 押え=1,300"},
                 {"押え=-1", "[0] 押え=-1"},             {"押え=1e0,2", "[0] 押え=1e0,2"},
                 {"条件=0,0,256", "[0] 条件=0,0,256"},   {"条件=1.5", "[0] 条件=1.5"},
                 {"屋根仕様=1e0", "[0] 屋根仕様=1e0"},  {"屋根仕様=-1", "[0] 屋根仕様=-1"},
                 {"押え=255, 1", nullptr},               {"条件=0,0,5", nullptr},
                 {"屋根仕様=2", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        TScratchFolder dir;
        dir.Write("TClear.ini", std::string("[設定]\r\nCount=1\r\n[0]\r\nID=1\r\n") + c.Line + "\r\n");
        TList_TClear list;
        list.Load(dir.Path() + "TClear.ini");
        ASSERT_EQ(list.Count(), 1);
        const TClear& t = *list.GetItem(0);
        if (!c.Noted) {
            EXPECT_TRUE(t.Unfit.empty());
            continue;
        }
        EXPECT_EQ(t.Unfit, std::vector<std::string>{c.Noted});
        TClear copy;
        copy.Assign(t);
        EXPECT_EQ(copy.Unfit, t.Unfit);
    }
    // The list's count, and an offset table's, in another form.
    for (const auto& [text, noted] :
         {std::pair{"[設定]\r\nCount=1e0\r\n[0]\r\nID=1\r\n", "[設定] Count=1e0"},
          std::pair{"[設定]\r\nCount=1\r\nLastID=1.5\r\n[0]\r\nID=1\r\n", "[設定] LastID=1.5"},
          std::pair{"[設定]\r\nCount=1\r\n[0]\r\nID=1\r\n[ID1_オフセット]\r\nCount=1e0\r\n1=4,1,1,0\r\n",
                    "[ID1_オフセット] Count=1e0"}}) {
        SCOPED_TRACE(noted);
        TScratchFolder d;
        d.Write("TClear.ini", text);
        TList_TClear l;
        l.Load(d.Path() + "TClear.ini");
        ASSERT_EQ(l.Count(), 1);
        EXPECT_EQ(l.GetItem(0)->Unfit, std::vector<std::string>{noted});
    }
    // The fit items keep their values beside a noted one.
    TScratchFolder dir;
    dir.Write("TClear.ini", "[設定]\r\nCount=1\r\n[0]\r\nID=1\r\n押え=7,300,255\r\n");
    TList_TClear list;
    list.Load(dir.Path() + "TClear.ini");
    EXPECT_EQ(list.GetItem(0)->GetFlag(0), 7);
    EXPECT_EQ(list.GetItem(0)->GetFlag(1), 0);
    EXPECT_EQ(list.GetItem(0)->GetFlag(2), 255);
}

// An offset row is the pitch and the two widths' offsets, with or without
// the deduction, each plain decimal digits: a lenient read took "1e3" as 1
// and a word or an empty item as 0. Noted by table and row, kept as read.
TEST(RoofSettings, AnOffsetRowThatIsNotThreeOrFourPlainNumbersIsNotedByItsRow) {
    const struct {
        const char* Row;
        bool Fits;
    } cases[] = {{"4,10,12,1.5", true},  {"6,20,24", true},     {"-4,-10.25,0,0", true}, {"4,1e3,12,0", false},
                 {"4,abc,12,0", false},  {"4,,12,0", false},    {"", false},             {"4,10", false},
                 {"4,10,12,0,0", false}, {"4,10.,12,0", false}, {"4,.5,12,0", false},    {"4,21474837,0,0", false},
                 {"4,21474836,0,0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row);
        TScratchFolder dir;
        dir.Write("TClear.ini", std::string("[設定]\r\nCount=1\r\n[0]\r\nID=1\r\n[ID1_オフセット]\r\nCount=2\r\n"
                                            "1=-9,1,2,0\r\n2=") + c.Row + "\r\n");
        TList_TClear list;
        list.Load(dir.Path() + "TClear.ini");
        ASSERT_EQ(list.Count(), 1);
        const TClear& t = *list.GetItem(0);
        EXPECT_EQ(t.Unfit, c.Fits ? std::vector<std::string>{}
                                  : std::vector<std::string>{std::string("[ID1_オフセット] 2=") + c.Row});
        EXPECT_EQ(t.KetaOffSet.Count(), 2);
        EXPECT_TRUE(t.Damage.empty()) << t.Damage;
    }
}

// The lookup takes the first row at or above the pitch asked for, so the
// rows must rise: a row at or below the one before it would hand another
// pitch's offset to every pitch between them.
TEST(RoofSettings, AnOffsetRowNotAboveThePitchBeforeItIsNotedByItsRow) {
    const struct {
        const char* Rows[3];
        int Unfit;  // 1-based row noted, 0 none
        const char* Why;
    } cases[] = {
        {{"4,1,2,0", "4.5,3,4,0", "5,5,6,0"}, 0, ""},
        {{"4,1,2,0", "5,3,4,0", "4.5,5,6,0"}, 3, "（勾配 4.5 が前の行の 5 以下です。行は勾配の小さい順に並べてください）"},
        {{"4,1,2,0", "4,3,4,0", "5,5,6,0"}, 2, "（勾配 4 が前の行の 4 以下です。行は勾配の小さい順に並べてください）"},
        {{"4,1,2,0", "4.49,3,4,0", "4.5,5,6,0"}, 0, ""},
        // An unfit row does not count as the one before.
        {{"4,1,2,0", "9,1e3,4,0", "5,5,6,0"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rows[0]) + " " + c.Rows[1] + " " + c.Rows[2]);
        TScratchFolder dir;
        std::string text = "[設定]\r\nCount=1\r\n[0]\r\nID=1\r\n[ID1_オフセット]\r\nCount=3\r\n";
        for (int i = 0; i < 3; ++i) text += std::to_string(i + 1) + "=" + c.Rows[i] + "\r\n";
        dir.Write("TClear.ini", text);
        TList_TClear list;
        list.Load(dir.Path() + "TClear.ini");
        ASSERT_EQ(list.Count(), 1);
        const TClear& t = *list.GetItem(0);
        if (c.Unfit == 0) {
            EXPECT_TRUE(t.Unfit.empty()) << t.Unfit.front();
            continue;
        }
        ASSERT_EQ(t.Unfit.size(), 1u);
        EXPECT_EQ(t.Unfit[0], "[ID1_オフセット] " + std::to_string(c.Unfit) + "=" + c.Rows[c.Unfit - 1] + c.Why);
    }
}

// Every line of the file ends in a line break: one cut inside a line, or a
// setting or an offset row its count names that is missing, is damage
// every setting of the file carries; the whole file and an empty one not.
TEST(RoofSettings, AFileCutShortIsDamageOfEverySetting) {
    const std::string whole = "[設定]\r\nCount=2\r\nLastID=2\r\n\r\n[0]\r\nID=0\r\n押え=0,0,0\r\n[1]\r\nID=1\r\n"
                              "押え=12,0\r\n[オフセット]\r\nCount=2\r\n1=4,1,2,0\r\n2=5,3,4,0\r\n";
    const std::string row2 = "2=5,3,4,0\r\n";
    const std::string set1 = "[1]\r\n";
    const struct {
        const char* Name;
        std::string Text;
        bool Damaged;
    } cases[] = {
        {"whole", whole, false},
        {"no closing line break", whole.substr(0, whole.size() - 2), true},
        {"cut inside the last row", whole.substr(0, whole.size() - 4), true},
        {"cut after a whole row", whole.substr(0, whole.size() - row2.size()), true},
        {"cut inside 押え", whole.substr(0, whole.find("押え=12") + std::string("押え=1").size()), true},
        {"cut before a setting", whole.substr(0, whole.find(set1)), true},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScratchFolder dir;
        dir.Write("TClear.ini", c.Text);
        TList_TClear list;
        list.Load(dir.Path() + "TClear.ini");
        ASSERT_GE(list.Count(), 1);
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(!list.GetItem(i)->Damage.empty(), c.Damaged) << list.GetItem(i)->Damage;
            if (c.Damaged) {
                EXPECT_NE(list.GetItem(i)->Damage.find("ファイルが途中で切れています"), std::string::npos);
            }
        }
        TClear copy;
        copy.Assign(*list.GetItem(0));
        EXPECT_EQ(copy.Damage, list.GetItem(0)->Damage);
    }
    // The project's setting a cut took away is still said to be cut.
    TScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    TScratchFolder dir;
    dir.Write("TClear.ini", whole.substr(0, whole.find(set1)));
    TClear dest;
    EXPECT_FALSE(LoadProjectRoofSetting(dir.Dir(), 1, dest, true));
    EXPECT_NE(dialogs.LastText().find("ファイルが途中で切れています"), std::string::npos) << dialogs.LastText();
    EXPECT_FALSE(dest.Damage.empty());
    SetDialogService(nullptr);
}

TEST(RoofSettings, ProjectSettingMessages) {
    TScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    TScratchFolder dir;
    TClear dest;
    EXPECT_FALSE(LoadProjectRoofSetting(dir.Dir(), 7, dest, true));
    EXPECT_EQ(dialogs.LastText(), "屋根設定ファイルがありません。");
    dir.CopyFixture("settings/TClear.ini");
    EXPECT_FALSE(LoadProjectRoofSetting(dir.Dir(), 99, dest, true));
    EXPECT_EQ(dialogs.LastText(), "データ入力時の屋根設定がありません。");
    EXPECT_EQ(dest.ID, -1);
    EXPECT_TRUE(LoadProjectRoofSetting(dir.Dir(), 7, dest, true));
    EXPECT_EQ(dest.Name, "寄棟");
    EXPECT_EQ(dialogs.Count(), 2);
    EXPECT_EQ(dialogs.Records()[0].request.type, mtError);
    SetDialogService(nullptr);
}

TEST(GridAddress, BanzukeRulesWithDefaults) {
    TBanzukeFile b;
    b.Load(TScratchFolder::FixtureDir("settings"));
    EXPECT_DOUBLE_EQ(b.JudgeDistance, 75.5);
    EXPECT_EQ(b.TextMark, "※");
    EXPECT_EQ(b.JudgeRule, 0);
    TScratchFolder dir;
    TBanzukeFile d;
    d.Load(dir.Dir());
    EXPECT_EQ(d.TextMark, "＊");
    EXPECT_DOUBLE_EQ(d.JudgeDistance, 50);
}

}  // namespace
