/*
 * Checks how a tally record becomes text, CSV lines and finally a CSV file. GetItemText gives the
 * shown text of one numbered item, ExpandTallyCsvLine puts such texts in place of the $name$
 * tokens of a template line, and ExportTallyCsv runs the template's lines over a list of records.
 * The section of SYUKEI_CSV.ini is chosen by gTallyReportKind, not by the title, so tests set that
 * global before they export. The export returns 0 when it wrote the file and a negative code for
 * each kind of refusal. Dialogs pile up in ScriptedDialogs, which is why it is reset before a
 * count is checked again.
 */
#include <gtest/gtest.h>

#include "core/settings/feature_switches.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/sysutils.h"
#include "tally/tally_csv.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_result_view.h"
#include "tally/tests/tally_fixture.h"

namespace {

// Fixture for the text and export tests. Text() fixes the arguments that few tests vary: "固定"
// comes back as item 1 and "題" as item 26. WriteTemplates replaces the whole template file, so a
// test can call it again for another case. Fields splits a CSV line the way a reader would, to
// show that quoting keeps the columns.
class TallyTextsTest : public TallyTest {
protected:
    std::string Text(int kind, const TPreData& r, int subRow = 1) { return GetItemText(kind, "固定", subRow, -1, "題", r); }
    void WriteTemplates(const std::string& body) { SaveFileBytes(gMastDir + "/SYUKEI_CSV.ini", body); }
    // Fields of a CSV line, quotes honoured.
    static std::vector<std::string> Fields(const std::string& line) {
        // It starts with one empty field, so an empty line gives one field and a comma at the end
        // gives an empty last one.
        std::vector<std::string> out(1);
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            // A doubled quote inside quotes is one literal quote. This must be tested before the
            // toggle below, which would otherwise close the field: "6""角" reads as 6"角.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                out.emplace_back();
            } else {
                out.back() += c;
            }
        }
        return out;
    }
};

TEST_F(TallyTextsTest, AmountPerMetreAndUnitPriceWithDigitGrouping) {
    TPreData r;
    r.PriceUnit = 1;
    r.StockLength = 4000;
    r.UnitPrice = 1500;
    r.Count = 2;
    // PriceUnit 1 prices by the metre: 4000 mm is 4 m, and 4 x 1500 x 2 = 12000.
    EXPECT_EQ(Text(32, r), "12,000");
    EXPECT_EQ(Text(16, r), "1,500");
    // The CSV leaves out the digit grouping, whose comma would otherwise split the number into two
    // columns.
    EXPECT_EQ(ExpandTallyCsvLine("$金額$,$単価$", "", 1, r), "12000,1500");
    r.UnitPrice = 12345;
    EXPECT_EQ(Text(16, r), "12,345");
    EXPECT_EQ(ExpandTallyCsvLine("$単価$", "", 1, r), "12345");
    // Per cubic metre: 0.105 x 0.105 x 4 m3 x 80000 x 2 = 7056.
    r.PriceUnit = 2;
    r.Width = 105;
    r.Height = 105;
    r.UnitPrice = 80000;
    EXPECT_EQ(Text(32, r), "7,056");
    // Without a unit price both the amount and the price are blank, not "0".
    r.UnitPrice = 0;
    EXPECT_EQ(Text(32, r), "");
    EXPECT_EQ(Text(16, r), "");
}

TEST_F(TallyTextsTest, LengthsCountsAndBoxItems) {
    TPreData r;
    // Lengths are rounded to hundredths and lose their trailing zeros: 3000.004 becomes 3000. A
    // value that rounds to zero, as the height below, shows as blank.
    r.Length = 3000.004;
    r.Width = 105.125;
    r.Height = 0.00001;
    r.Count = 7;
    // With no box quantity there is nothing to divide by, so both box items are blank.
    r.BoxQuantity = 0;
    EXPECT_EQ(Text(13, r), "3000");
    EXPECT_EQ(Text(11, r), "105.13");  // half away from zero
    EXPECT_EQ(Text(12, r), "");
    EXPECT_EQ(Text(6, r), "");  // storey 0
    EXPECT_EQ(Text(53, r), "");
    EXPECT_EQ(Text(54, r), "");
    r.BoxQuantity = 3;
    // Count 7 in boxes of 3 gives 2 full boxes (item 53) and 1 piece left over (item 54).
    EXPECT_EQ(Text(53, r), "2");
    EXPECT_EQ(Text(54, r), "1");
    EXPECT_EQ(Text(52, r), "3");
    EXPECT_EQ(Text(43, r), "0000");
    EXPECT_EQ(Text(1, r), "固定");
    EXPECT_EQ(Text(26, r), "題");
    EXPECT_EQ(Text(3, r), "物件A");
    EXPECT_EQ(GetItemText(23, "", 1, 3, "", r), "3/?0");
    // An item number past the last one throws; it does not come back as a blank text.
    EXPECT_THROW(Text(55, r), ERangeError);
}

TEST_F(TallyTextsTest, LaterSubRowsShowOnlyThePieceColumns) {
    TPreData r;
    r.Name = "梁";
    r.StockLength = 4000;
    r.PieceCount = 2;
    // Sub-rows count from 1 and the piece arrays from 0, so sub-row 2 reads index 1.
    r.PieceLength[1] = 1990;
    r.PieceGrid[1] = "ろ2";
    r.PieceName[1] = "B2";
    // The record's own columns are filled on sub-row 1 only, so a record with several pieces shows
    // its name and stock length once.
    EXPECT_EQ(Text(7, r, 2), "");
    EXPECT_EQ(Text(20, r, 2), "");
    EXPECT_EQ(Text(18, r, 2), "1990");
    EXPECT_EQ(Text(17, r, 2), "ろ2");
    EXPECT_EQ(Text(39, r, 2), "B2");
    EXPECT_EQ(Text(20, r, 1), "4000");
}

TEST_F(TallyTextsTest, SettingsAndMaterialItems) {
    SetEnv("集計", "クリア寸法", "3");
    SetEnv("集計", "記録様式番号3", "F-3");
    SetEnv("集計", "事業所名", "本社");
    TPreData r;
    // The clear length comes from the setting made above. Items 28 and 44 have no setting here and
    // show their defaults.
    EXPECT_EQ(Text(27, r), "3");
    EXPECT_EQ(Text(28, r), "0");
    EXPECT_EQ(Text(44, r), "15");
    EXPECT_EQ(Text(29, r), "本社");
    EXPECT_EQ(Text(30, r), "");  // report kind 0 has no number
    // The report kind is part of the key: kind 3 reads 記録様式番号3.
    gTallyReportKind = 3;
    EXPECT_EQ(Text(30, r), "記録様式番号:F-3");
    // The "?" parts the text in two: item 9 shows what stands before it and item 10 what follows.
    // A row without "?" leaves item 10 blank.
    gMastSet->GetSheet(0).AddRow("杉?特一");  // code 0
    gMastSet->GetSheet(0).AddRow("桧");       // code 1
    r.MasterIndex = AddMaster({}, 0);
    EXPECT_EQ(Text(9, r), "杉");
    EXPECT_EQ(Text(10, r), "特一");
    r.MasterIndex = AddMaster({}, 1);
    EXPECT_EQ(Text(9, r), "桧");
    EXPECT_EQ(Text(10, r), "");
    // A record that points at no master gives a blank text and must not index the list with -1.
    r.MasterIndex = -1;
    EXPECT_EQ(Text(9, r), "");
}

TEST_F(TallyTextsTest, GridTextIsQuotedAndATextWithACommaKeepsTheColumns) {
    TPreData r;
    r.PieceGrid[0] = "い1";
    r.Length = 3000.00;
    // Grid texts are quoted even when they hold no comma. Other texts, such as C1 below, are
    // quoted only when their content calls for it.
    EXPECT_EQ(ExpandTallyCsvLine("$通り芯$,$Ｌ$", "", 1, r), "\"い1\",3000");
    r.Name = "A,B";
    r.LayoutName = "C1";
    std::string line = ExpandTallyCsvLine("$名称$,$割付名称$,$Ｌ$", "", 1, r);
    EXPECT_EQ(line, "\"A,B\",C1,3000");
    EXPECT_EQ(Fields(line), (std::vector<std::string>{"A,B", "C1", "3000"}));
    r.Name = "6\"角";
    // The quote in the name is doubled and the field quoted; Fields undoes both and finds the same
    // two columns.
    EXPECT_EQ(Fields(ExpandTallyCsvLine("$名称$,$Ｌ$", "", 1, r)), (std::vector<std::string>{"6\"角", "3000"}));
    // A text that holds a token is never expanded again; unknown tokens stay.
    r.Name = "$Ｌ$";
    EXPECT_EQ(ExpandTallyCsvLine("$名称$,$無い$,$Ｌ$", "", 1, r), "$Ｌ$,$無い$,3000");
}

TEST_F(TallyTextsTest, ExportWritesTheTemplateLinesOfTheReportKind) {
    WriteTemplates(
        "[木取り表]\r\ncount=5\r\n1=$帳票タイトル$,$工事名称$\r\n2=定尺,木取単品長さ,通り芯\r\n3=$BEGIN$\r\n"
        "4=$定尺$,$木取単品長さ$,$通り芯$\r\n5=$END$\r\n");
    // Kind 1 selects the section [木取り表]. The title passed to the export only names the file and
    // fills $帳票タイトル$.
    gTallyReportKind = 1;
    TList_PreData list;
    TPreData s;
    s.StockLength = 4000;
    s.PieceCount = 3;
    // One record with three pieces: the line between $BEGIN$ and $END$ is written once per piece,
    // and 4000 stands only on the first. Lines outside the pair are written once, and the two
    // markers not at all.
    for (int i = 0; i < 3; ++i) {
        s.PieceLength[static_cast<size_t>(i)] = 1000 + i;
        s.PieceGrid[static_cast<size_t>(i)] = "い" + IntToStr(i + 1);
    }
    list.AddCopy(s);
    TRecordingProgressWindow progress;
    EXPECT_EQ(ExportTallyCsv("木取り表", list, progress), 0);
    std::string path = gDataDir + "/物件A_木取り表.csv";
    EXPECT_EQ(LoadFileBytes(path),
              "木取り表,物件A\r\n定尺,木取単品長さ,通り芯\r\n4000,1000,\"い1\"\r\n,1001,\"い2\"\r\n,1002,\"い3\"\r\n");
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), path + "出力");
    ASSERT_FALSE(progress.Phases().empty());
    EXPECT_EQ(progress.Phases()[0].caption, "ＣＳＶ出力中");
    EXPECT_EQ(progress.Phases()[0].max, 2);
}

// The viewer's CSV output lists the records of its own report kind only.
TEST_F(TallyTextsTest, TheViewersCsvTakesTheRecordsOfItsReportKind) {
    WriteTemplates("[木取り表]\r\ncount=3\r\n1=$BEGIN$\r\n2=$定尺$\r\n3=$END$\r\n");
    gTallyReportKind = 1;
    TPreData r;
    for (int kind : {1, 2, 1}) {
        r.ReportKind = static_cast<Byte>(kind);
        // The lengths tell the records apart: 1000 + 0, 2000 + 1 and 1000 + 2. The file must hold
        // 1000 and 1002, while 2001 belongs to kind 2.
        r.StockLength = 1000 * kind + gPreDataList->Count();
        gPreDataList->AddCopy(r);
    }
    EXPECT_EQ(ExportReportKindCsv(1, "木取り表"), 0);
    EXPECT_EQ(LoadFileBytes(gDataDir + "/物件A_木取り表.csv"), "1000\r\n1002\r\n");
}

TEST_F(TallyTextsTest, ExportResultsWithoutFileTemplateOrPlace) {
    TList_PreData list;
    // No template file has been written yet, which gives -1 and a message.
    EXPECT_EQ(ExportTallyCsv("集計リスト", list), -1);
    EXPECT_EQ(ScriptedDialogs().LastText(), "CSV設定ファイルが見つかりません");
    WriteTemplates("[集計リスト]\r\ncount=1\r\n1=$名称$\r\n");
    gTallyReportKind = 2;
    ScriptedDialogs().Reset();
    // The file exists but has no section for kind 2. This gives -2 without a dialog.
    EXPECT_EQ(ExportTallyCsv("木拾い集計表", list), -2);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    // Back to the kind whose section exists, so that the -3 below can only come from the title.
    gTallyReportKind = 0;
    for (const char* bad : {"../x", "a/b", "a\\b", "..", "改\n行"}) {
        ScriptedDialogs().Reset();
        EXPECT_EQ(ExportTallyCsv(bad, list), -3) << bad;
        EXPECT_EQ(ScriptedDialogs().Count(), 1);
    }
    // 表 ends in 0x5C: a trail byte, not a separator.
    EXPECT_EQ(ExportTallyCsv("一覧表", list), 0);
    EXPECT_TRUE(FileExists(gDataDir + "/物件A_一覧表.csv"));
}

// A damaged count reads the template lines the file holds.
TEST_F(TallyTextsTest, AHugeTemplateCountReadsTheLinesTheFileHolds) {
    WriteTemplates("[集計リスト]\r\ncount=2147483647\r\n1=x\r\n2=y\r\n");
    TList_PreData list;
    EXPECT_EQ(ExportTallyCsv("t", list), 0);
    EXPECT_EQ(LoadFileBytes(gDataDir + "/物件A_t.csv"), "x\r\ny\r\n");
}

TEST_F(TallyTextsTest, AnEmptyOutputPathMeansTheProjectFolder) {
    WriteTemplates("[集計リスト]\r\ncount=1\r\n1=x\r\n");
    SetEnv("集計", "CSV出力先", "1");
    SetEnv("集計", "CSV出力先パス", "");
    TList_PreData list;
    EXPECT_EQ(ExportTallyCsv("t", list), 0);
    EXPECT_EQ(LoadFileBytes(gDataDir + "/物件A_t.csv"), "x\r\n");
    std::string other = fRoot.Path() + "出力先";
    ForceDirectories(other);
    SetEnv("集計", "CSV出力先パス", other);
    // The first export left a file of the same name in gDataDir, so this one is proved by reading
    // the other folder.
    EXPECT_EQ(ExportTallyCsv("t", list), 0);
    EXPECT_EQ(LoadFileBytes(other + "/物件A_t.csv"), "x\r\n");
}

TEST_F(TallyTextsTest, ShippedTemplatesCoverTheFirstFourReportKinds) {
    std::string shipped = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/SYUKEI_CSV.ini";
    ASSERT_TRUE(FileExists(shipped));
    TMemIniFile ini(shipped);
    for (int k = 0; k < 4; ++k) {
        std::string sec = TallyReportKindName(k);
        // A missing section reads as 0 and fails the check below instead of passing with no lines
        // looked at.
        int n = ini.ReadInteger(sec, "count", 0);
        ASSERT_GT(n, 0) << k;
        bool begin = false;
        for (int i = 1; i <= n; ++i) {
            std::string line = ini.ReadString(sec, IntToStr(i), "");
            begin |= line == "$BEGIN$";
            // Every token names an item.
            for (size_t pos = 0, a; (a = line.find('$', pos)) != std::string::npos;) {
                size_t b = line.find('$', a + 1);
                ASSERT_NE(b, std::string::npos) << line;
                std::string token = line.substr(a + 1, b - a - 1);
                // BEGIN and END steer the repetition and are not items, so they are let through
                // before the item names are searched.
                bool known = token == "BEGIN" || token == "END";
                for (int item = 0; item < cTallyItemKinds && !known; ++item) known = TallyItemName(item) == token;
                EXPECT_TRUE(known) << k << ": " << token;
                pos = b + 1;
            }
        }
        EXPECT_TRUE(begin) << k;
    }
}

// The template's count, hand-edited to what is no whole number of 0 or
// more, read as no line: CSV出力 wrote nothing and said nothing. It is
// refused naming the file, the section, the key and the value, and writes
// no file; 0 lines and the count the file holds are as before.
TEST_F(TallyTextsTest, ACountThatIsNoWholeNumberRefusesTheCsvNamingIt) {
    TList_PreData list;
    gTallyReportKind = 0;
    // "1e0" and "1.0" equal 1 but are not written as whole numbers. 2147483648 is one more than a
    // 32-bit int holds, while 2147483647 is accepted in the test above.
    for (const char* count : {"1e0", "1.0", "-1", "abc", "2147483648"}) {
        SCOPED_TRACE(count);
        WriteTemplates(std::string("[集計リスト]\r\ncount=") + count + "\r\n1=x\r\n");
        ScriptedDialogs().Reset();
        EXPECT_EQ(ExportTallyCsv("集計リスト", list), -4);
        ASSERT_EQ(ScriptedDialogs().Count(), 1);
        const std::string said = ScriptedDialogs().LastText();
        // rfind from position 0 matches only at the start, so the message must begin with this
        // sentence.
        EXPECT_EQ(said.rfind("CSV出力は、CSV設定のファイルの行数が0以上の整数ではないため、実行できません。", 0), 0u) << said;
        EXPECT_NE(said.find(gMastDir + "/SYUKEI_CSV.ini"), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("[集計リスト] count=") + count), std::string::npos) << said;
        EXPECT_FALSE(FileExists(gDataDir + "/物件A_集計リスト.csv"));
    }
    // Another kind's section is not this list's business.
    WriteTemplates("[集計リスト]\r\ncount=1\r\n1=x\r\n\r\n[木取り表]\r\ncount=1e0\r\n");
    ScriptedDialogs().Reset();
    EXPECT_EQ(ExportTallyCsv("集計リスト", list), 0);
    EXPECT_EQ(LoadFileBytes(gDataDir + "/物件A_集計リスト.csv"), "x\r\n");
    WriteTemplates("[集計リスト]\r\ncount=0\r\n1=x\r\n");
    ScriptedDialogs().Reset();
    EXPECT_EQ(ExportTallyCsv("集計リスト", list), -2);
}

}  // namespace
