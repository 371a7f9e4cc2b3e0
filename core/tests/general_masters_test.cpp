/*
 * Checks the master lists that are loaded from a folder, searched by code or name, and saved
 * again. The CSV masters start with a version line and a line holding the next free code, followed
 * by one row per entry, and the version decides which fields a row has. The group list is an ini
 * file with a count and numbered rows. Fixtures are only read; tests that save do so in a scratch
 * folder.
 */
#include "core/masters/general_masters.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "platform/exceptions.h"

namespace {

const std::string kMasters = TScratchFolder::FixtureDir("masters");

TEST(SplitCommaText, FieldsAndTheEmptyLast) {
    struct Case {
        std::string text;
        bool keepEmptyLast;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"1,名前,", true, {"1", "名前", ""}},
        {"1,名前,", false, {"1", "名前"}},
        {"a,,b", false, {"a", "", "b"}},
        {"", false, {}},
        {"", true, {""}},
        // 表 ends in 0x5C and ソ in 0x5C as well; neither is a separator.
        {"表,ソ", false, {"表", "ソ"}},
    };
    for (const auto& c : cases) {
        TStringList f;
        // The flag concerns only an empty field at the very end; empty fields in the middle are
        // kept either way.
        SplitCommaText(c.text, f, c.keepEmptyLast);
        std::vector<std::string> got(f.Count());
        for (int i = 0; i < f.Count(); ++i) got[i] = f[i];
        EXPECT_EQ(got, c.fields) << c.text;
    }
    TStringList none;
    // An empty list has no text form: joining nothing is an error, not an empty line.
    EXPECT_THROW(JoinCommaText(none), EListError);
}

TEST(GeneralMaster, LoadsLookupsFirstRowAndRoundTrips) {
    TList_MastGeneral list("\\MastHagoBolt.CSV");
    list.LoadFromFolder(kMasters);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.NextCode, 12);
    const TMastGeneral& first = *list.Get(0);
    EXPECT_EQ(first.Code, 5);
    EXPECT_EQ(first.Name, "ＨＢ－１");
    EXPECT_EQ(first.Price, 300);
    // 14 is the last of the 15 integers, as 9 below is the last of the 10 floats.
    EXPECT_EQ(first.GetInt(14), 15);
    EXPECT_EQ(first.GetText(0), "表");
    EXPECT_EQ(first.GetText(3), "ソ");
    EXPECT_DOUBLE_EQ(first.GetFloat(0), 1.5);
    EXPECT_DOUBLE_EQ(first.GetFloat(9), 2);
    // Two rows share code 5: every lookup by code takes the first.
    EXPECT_EQ(list.IndexOfCode(5), 0);
    EXPECT_EQ(list.GetNameOfCode(5), "ＨＢ－１");
    EXPECT_EQ(list.GetPriceOfCode(5), 300);
    EXPECT_EQ(list.GetPriceOfCode(99), 0);
    Integer v = -1;
    EXPECT_FALSE(list.GetValueOfCode(0, v, 4.5));  // halves to even: code 4, none
    EXPECT_FALSE(list.GetValueOfCode(0, v, 4.4));
    // The code is given as a floating-point number and rounded first: 5.4 finds code 5, and v
    // receives the first integer of that row.
    EXPECT_TRUE(list.GetValueOfCode(0, v, 5.4));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(list.GetValueOfCode(0, v, 6.5));  // code 6, none
    EXPECT_TRUE(list.GetValueOfCode(0, v, 6.6));  // code 7

    // Blanks around the searched name are ignored.
    EXPECT_EQ(list.IndexOfName("  羽子板ボルトＭ１２ "), 1);
    // Preset to show that a failed look-up leaves the caller's variable as it was.
    std::string text = "untouched";
    EXPECT_FALSE(list.GetTextOfCode(99, 0, text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(list.IndexOfInts(std::vector<Integer>(15, 9)), 2);
    // The search compares all 15 integers, so a shorter list is refused and not treated as a
    // prefix.
    EXPECT_THROW(list.IndexOfInts({1, 2}), ERangeError);
    EXPECT_THROW(first.GetInt(15), ERangeError);

    // A row appended after a load takes line 2's code.
    TMastGeneral extra;
    // This code is ignored: Append gives the row the next free code, 12, and moves that on to 13.
    extra.Code = 77;
    extra.Name = "追加";
    EXPECT_EQ(list.Append(extra), 3);
    EXPECT_EQ(list.Get(3)->Code, 12);
    EXPECT_EQ(list.NextCode, 13);

    TScratchFolder dir;
    list.SaveToFolder(dir.Path());
    const std::string ints15 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
    const std::string zeros15 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Expected bytes assembled from the row layout: 33 fields, floats trimmed.
    const std::string firstRow = "5," + std::string("ＨＢ－１") + ",300," + ints15 + "," + "表,裏,,ソ,x," +
                                 "1.5,0.25,0,0,0,0,0,0,0,2";
    const std::string saved = dir.Read("MastHagoBolt.CSV");
    // The header is the version followed by the next code. A row has 33 fields: code, name, price,
    // 15 integers, 5 texts and 10 floats.
    EXPECT_EQ(saved.find("10003\r\n13\r\n" + firstRow + "\r\n"), 0u);
    EXPECT_NE(saved.find("\r\n12," + std::string("追加") + ",0," + zeros15 + ",,,,,,0,0,0,0,0,0,0,0,0,0\r\n"),
              std::string::npos);

    TList_MastGeneral again("\\MastHagoBolt.CSV");
    again.LoadFromFolder(dir.Path());
    ASSERT_EQ(again.Count(), 4);
    EXPECT_EQ(again.NextCode, 13);
    // Compares every part of each row, including the two rows that share code 5, which saving must
    // not merge or renumber.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(again.Get(i)->Code, list.Get(i)->Code);
        EXPECT_EQ(again.Get(i)->Name, list.Get(i)->Name);
        EXPECT_EQ(again.Get(i)->Ints, list.Get(i)->Ints);
        EXPECT_EQ(again.Get(i)->Texts, list.Get(i)->Texts);
        EXPECT_EQ(again.Get(i)->Floats, list.Get(i)->Floats);
    }
}

TEST(GeneralMaster, OlderVersionReadsIntegersOnlyAndSavesTheNewLayout) {
    TList_MastGeneral list("\\MastRoom.CSV");
    list.LoadFromFolder(kMasters);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(1)->Name, "和室，続き間");
    EXPECT_EQ(list.Get(1)->Texts[0], "");
    TScratchFolder dir;
    list.SaveToFolder(dir.Path());
    TStringList lines;
    lines.SetText(dir.Read("MastRoom.CSV"));
    // Version, next code and two rows. Whatever version was loaded, saving writes the current one
    // with full rows.
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[0], "10003");
    TStringList f;
    // The empty last field has to be kept, or a row ending in a comma would count one field too
    // few.
    SplitCommaText(lines[3], f, true);
    EXPECT_EQ(f.Count(), 33);
}

TEST(GeneralMaster, HandShortenedRowStopsTheLoadNamingFileAndLine) {
    TList_MastGeneral list("\\MastKataBolt.CSV");
    // A recognisable start value: had the file's next code been taken, the check at the end could
    // not give 41.
    list.NextCode = 40;
    try {
        list.LoadFromFolder(kMasters);
        FAIL() << "a short row must be refused";
    } catch (const EListError& e) {
        EXPECT_NE(e.Message().find("MastKataBolt.CSV"), std::string::npos);
        EXPECT_NE(e.Message().find("4 行目"), std::string::npos) << e.Message();
    }
    // The rows before it stay; the next code was not read.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(0)->Code, 1);
    // The one row that was accepted moved the counter from 40 to 41.
    EXPECT_EQ(list.NextCode, 41);
}

TEST(GeneralMaster, NonNumericIntegerAndMissingFile) {
    TScratchFolder dir;
    dir.Write("MastColor.CSV", "10003\r\n2\r\n1,Red,abc\r\n");
    TList_MastGeneral list("\\MastColor.CSV");
    // Text in an integer field stops the load with an error and is not read as 0.
    EXPECT_THROW(list.LoadFromFolder(dir.Path()), EConvertError);
    EXPECT_EQ(list.Count(), 0);

    TList_MastGeneral missing("\\MastNone.CSV");
    missing.NextCode = 5;
    // A missing file is no error: the list stays empty and the next code keeps its value.
    missing.LoadFromFolder(dir.Path());
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(missing.NextCode, 5);

    dir.Write("MastWall.CSV", "10003\r\n17\r\n");
    TList_MastGeneral headerOnly("\\MastWall.CSV");
    headerOnly.LoadFromFolder(dir.Path());
    EXPECT_EQ(headerOnly.Count(), 0);
    // With no rows the next code still comes from the second line.
    EXPECT_EQ(headerOnly.NextCode, 17);
}

TEST(HardwareMaster, OlderVersionAndCodeDerivedIntegers) {
    TList_MetalData beam("\\MastBeamMetal.CSV");
    beam.LoadFromFolder(kMasters);
    ASSERT_EQ(beam.Count(), 1);
    const TMetalData& m = *beam.Get(0);
    EXPECT_EQ(m.Code, 7);
    // Worked out as 1000 + the code, here 7.
    EXPECT_EQ(m.Ints[12], 1007);  // whatever the file says
    EXPECT_EQ(m.Ints[11], 5);
    EXPECT_EQ(m.Ints2[6], 1);    // versions up to 10003
    EXPECT_EQ(m.Ints2[0], 100);
    EXPECT_DOUBLE_EQ(m.Floats[0], 3);
    EXPECT_EQ(beam.NextCode, 8);

    // The same file read as applied hardware keeps its integers.
    TScratchFolder dir;
    // The list chooses its treatment by file name, so the same bytes under another name keep the 5
    // that the file holds.
    dir.CopyFixture("masters/MastBeamMetal.CSV", "MastApplMetal.CSV");
    TList_MetalData appl("\\MastApplMetal.CSV");
    appl.LoadFromFolder(dir.Path());
    EXPECT_EQ(appl.Get(0)->Ints[12], 5);

    // The version is passed in here; from 10004 on Ints2 comes back from the file, where older
    // versions get set values.
    beam.SaveToFolder(dir.Path(), 10004);
    TList_MetalData back("\\MastBeamMetal.CSV");
    back.LoadFromFolder(dir.Path());
    ASSERT_EQ(back.Count(), 1);
    TStringList lines;
    lines.SetText(dir.Read("MastBeamMetal.CSV"));
    TStringList f;
    SplitCommaText(lines[2], f, true);
    EXPECT_EQ(f.Count(), 112);
    EXPECT_EQ(back.Get(0)->Ints2, m.Ints2);
    EXPECT_EQ(back.Get(0)->Name, "梁受け金物");
}

TEST(HardwareMaster, CapacityLabelsAndAccumulation) {
    TList_MetalData colm("\\MastColmMetal.CSV");
    TMetalData a, b;
    a.Name = "A";
    a.Floats[0] = 12.5;
    b.Name = "B";
    b.Floats[0] = 3;
    colm.AddCopy(a);
    colm.AddCopy(b);
    TStringList lines;
    colm.FillStrings(lines, false, 2);
    ASSERT_EQ(lines.Count(), 2);
    // The numbers are padded to a common width, so "3" gets three blanks to match "12.5" and the
    // names line up.
    EXPECT_EQ(lines[0], "[12.5] A");
    EXPECT_EQ(lines[1], "[3   ] B");
    colm.Get(0)->Floats[0] = 0;
    colm.Get(1)->Floats[0] = 0;
    // With every capacity at 0 the bracketed part is left out altogether.
    colm.FillStrings(lines, false, 2);
    EXPECT_EQ(lines[1], "B");

    TMetalData m;
    m.Ints[9] = 3;
    for (int i = 0; i < 3; ++i) m.PosA[i].Y = 10.0 * (i + 1);
    // Turns distances into running positions from the start value 5: 5 + 10 = 15, 15 + 20 = 35, 35
    // + 30 = 65. Ints[9] says how many points take part.
    m.AccumulateA(9, 5);
    EXPECT_DOUBLE_EQ(m.PosA[0].Y, 15);
    EXPECT_DOUBLE_EQ(m.PosA[1].Y, 35);
    EXPECT_DOUBLE_EQ(m.PosA[2].Y, 65);
    m.Ints[9] = 11;
    // A count of 11 is refused before it can index past the points.
    EXPECT_THROW(m.AccumulateA(9, 0), ERangeError);
}

TEST(MastGroup, LoadSkipsShortLinesAndAddNewTakesTheFreeId) {
    TList_MastGroup groups;
    groups.LoadFromFolder(kMasters);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Get(1)->Name, "掃き出し 窓");
    EXPECT_EQ(groups.GetNameOfId(4), "窓");
    // An unknown id gives the text for "not set" and no error.
    EXPECT_EQ(groups.GetNameOfId(2), "未設定");
    groups.Add(2, "戸");
    // With 2 just added and 4 in use, the new group gets 3: gaps are filled before the numbering
    // goes past the highest id.
    EXPECT_EQ(groups.Get(groups.AddNew("新"))->Id, 3);
    TList_MastGroup empty;
    EXPECT_EQ(empty.Get(empty.AddNew("x"))->Id, 1);

    TScratchFolder dir;
    groups.SaveToFolder(dir.Path());
    TList_MastGroup back;
    back.LoadFromFolder(dir.Path());
    // The two groups loaded plus the one from Add and the one from AddNew.
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.Get(1)->Name, "掃き出し 窓");
}

// A damaged count is bounded by the keys the file holds: a count of
// 2,147,483,647 reads the three rows present (not billions of look-ups),
// in row order whatever their order in the file; rows at or past the count,
// negative and non-canonical keys are not rows.
TEST(MastGroup, CountFromTheFileIsBoundedByTheKeysPresent) {
    struct Case {
        const char* count;
        const char* rows;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"2147483647", "100000=9,遠\r\n0=1,窓\r\n5=3,戸\r\n", {"窓", "戸", "遠"}},
        {"2", "0=1,窓\r\n1=2,戸\r\n2=3,遠\r\n", {"窓", "戸"}},
        {"3", "-1=1,窓\r\n01=2,戸\r\n2=3,遠\r\n 1 = 4,扉\r\n", {"扉", "遠"}},
        {"-5", "0=1,窓\r\n", {}},
        {"x", "0=1,窓\r\n", {}},
    };
    for (const Case& c : cases) {
        TScratchFolder dir;
        dir.Write("MastGroup.ini", std::string("[Group]\r\nCount=") + c.count + "\r\n" + c.rows);
        TList_MastGroup groups;
        groups.LoadFromFolder(dir.Path());
        std::vector<std::string> names;
        for (int i = 0; i < groups.Count(); ++i) names.push_back(groups.Get(i)->Name);
        // In the first case the file order 遠, 窓, 戸 has to come back as 窓, 戸, 遠. A negative or
        // unreadable count gives an empty list.
        EXPECT_EQ(names, c.names) << c.count << " / " << c.rows;
    }
}

}  // namespace

namespace {

TEST(MasterFiles, NamesThatLeaveTheFolderAreRefused) {
    // One leading backslash in the name is dropped, and a slash is added only if the folder does
    // not end in one.
    EXPECT_EQ(MasterFilePath("/m", "\\MastRoom.CSV"), "/m/MastRoom.CSV");
    EXPECT_EQ(MasterFilePath("/m/", "表.CSV"), "/m/表.CSV");  // 0x5C inside 表 is no separator
    // An empty folder or name gives an empty path, not a file name relative to the current folder.
    EXPECT_EQ(MasterFilePath("", "\\MastMetal.CSV"), "");
    EXPECT_EQ(MasterFilePath("/m", ""), "");
    for (const char* bad : {"../x.CSV", "\\..", "a/b.CSV", "a\\b.CSV"})
        EXPECT_THROW(MasterFilePath("/m", bad), EInOutError) << bad;

    // The constructor accepts any name; the check comes when a path is built, so loading is what
    // throws.
    TList_MastGeneral open("../../etc/passwd");
    EXPECT_THROW(open.LoadFromFolder("/m"), EInOutError);
    TList_MastGeneral metal("\\MastMetal.CSV");
    metal.LoadFromFolder("");  // no metal maker: nothing to read
    EXPECT_EQ(metal.Count(), 0);
    // Loading from an empty folder does nothing, but saving there is an error, since the rows
    // would not be stored anywhere.
    EXPECT_THROW(metal.SaveToFolder(""), EInOutError);
}

}  // namespace
