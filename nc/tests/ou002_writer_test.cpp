/*
 * Checks, byte by byte, the binary pattern file and the text listing that TOU002Writer produces,
 * and the messages it stops with. The fixture gives a test its own project folder and settings;
 * the test then builds a writer, calls PrepareNcOutput, adds collected members if it needs any and
 * calls WriteNcFiles, in that order. The path passed in starts as the output folder and comes back
 * as the name of the pattern file. Ou002PrintCodes is tested apart, on a small table made in the
 * test.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU002/ou002_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/nc_machine_settings.h"
#include "core/settings/feature_switches.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

namespace {

// Two digits and a blank per byte, the last one included, so expected strings end in a blank. The
// loop takes unsigned char because a negative char would index outside the digits.
std::string Hex(const std::string& s) {
    static const char* d = "0123456789ABCDEF";
    std::string r;
    for (unsigned char c : s) r += std::string{d[c >> 4], d[c & 15], ' '};
    return r;
}

class OU002Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        OpenBuildInfo().FloorCount = 2;
        NumberFaceMarks(*set->MachineIni);
    }
    std::string Out() const { return folder.Path() + "out/"; }
    std::unique_ptr<TNCSet> Settings() const {
        return NcTestSettings(folder.Path(), 3, "シンクス");
    }

    // Members are built in the order they are declared. Settings() reads folder while set is being
    // initialised, so folder has to stay above it.
    TPrivateFolder folder{"nuperaku-ou002-"};
    TScopedOpenProjectDir dataDir{folder.Path()};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    std::unique_ptr<TNCSet> set = Settings();
    TErrorEnvSet env;
};

}  // namespace

TEST_F(OU002Writer, EmptyRunHeaderBytes) {
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 0);
    EXPECT_EQ(path, Out() + "00000000.WLC");
    ASSERT_TRUE(FileExists(Out() + "00000000.TXT"));
    const std::string b = LoadFileBytes(path);
    EXPECT_EQ(b, w.PatternBytes());
    ASSERT_GE(b.size(), 200u);
    // The length is passed because the text holds a NUL, where a plain literal would end. Eight
    // digits, the NUL and one blank fill the ten bytes.
    EXPECT_EQ(b.substr(0, 10), std::string("00000000\0 ", 10));
    EXPECT_EQ(b.substr(10, 4), std::string("01\0 ", 4));
    EXPECT_EQ(Hex(b.substr(170, 4)), "00 00 00 00 ");
    // FloorCount 2 from SetUp, as two bytes with the low byte first.
    EXPECT_EQ(Hex(b.substr(174, 2)), "02 00 ");
    EXPECT_EQ(Hex(b.substr(176, 2)), "01 00 ");
    EXPECT_EQ(b.substr(178, 20), std::string("\x95\x73\x96\xBE\0", 5) + std::string(15, ' '));
    // 等級 1 + 不明, 12 face symbols, 12 class counts, 8 reserved.
    EXPECT_EQ(b.size(), 178u + 20 + 2 + 20 + 12 * 4 + 12 * 2 + 8 * 2);
    EXPECT_EQ(b.substr(220, 4), std::string("1\0  ", 4));
    // Byte for byte against the layout assembled apart (Python struct); the
    // project name is the folder's, so 工事名称 is compared on its own.
    const std::string fixture = LoadFileBytes(std::string(NUPERAKU_FIXTURES) + "/ou002/empty_run.WLC");
    ASSERT_EQ(fixture.size(), b.size());
    EXPECT_EQ(Hex(b.substr(0, 14)), Hex(fixture.substr(0, 14)));
    // Bytes 14 to 55 are the project name field, left out of both comparisons with the fixture.
    EXPECT_EQ(Hex(b.substr(56)), Hex(fixture.substr(56)));
    const std::string project = GetProjectName();
    EXPECT_EQ(b.substr(14, project.size() + 1), project + std::string(1, '\0'));
    const TStringList& l = w.Listing();
    EXPECT_EQ(l[0], "物件管理番号[00000000]");
    EXPECT_EQ(l[9], "階数        [2]");
    EXPECT_EQ(l[l.Count() - 1], "");
    // Twelve bytes of double-byte text, ten of brackets and digits and two for the line end make
    // the 24.
    EXPECT_EQ(LoadFileBytes(Out() + "00000000.TXT").substr(0, 24), "物件管理番号[00000000]\r\n");
}

TEST_F(OU002Writer, MemberAndProcessingBlocks) {
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    // A column: overall 3640 mm, 105 square, one print entry, one pattern.
    w.AddCollectedMember("1,0,3640,105,105,2730,90,90,1,1,1,1,0,0,0,0,0,0,0,1,1,１い,,33,1,1,10,8140,0,0,0,0",
                         {"5,0,12.34,P0010,0,0,2,1,60,0,7.5"});
    std::string path = Out();
    w.WriteNcFiles(*set, path, 0);
    const std::string& b = w.PatternBytes();
    const size_t m = 178 + 20 + 2 + 20 + 12 * 4 + 12 * 2 + 8 * 2;
    EXPECT_EQ(Hex(b.substr(m, 4)), "01 00 00 00 ");
    EXPECT_EQ(Hex(b.substr(m + 4, 4)), "00 80 63 45 ");  // 3640.0
    // Through the tenon fields, the nine integers and the two names to the
    // print count and the font size.
    const size_t font = m + 4 + 6 * 4 + 4 * 2 + 9 * 2 + 20 + 2;
    EXPECT_EQ(Hex(b.substr(font - 2, 2)), "01 00 ");
    EXPECT_EQ(Hex(b.substr(font, 4)), "00 00 04 42 ");  // 33.0
    EXPECT_EQ(Hex(b.substr(font + 8, 4)), "40 81 00 00 ");  // print code 8140
    // Past the font size lie four bytes for the 10, five two-byte print codes and the pattern
    // count. With m = 308 and font = 384 the pattern starts at 404.
    const size_t p = font + 4 + 4 + 10 + 2;
    EXPECT_EQ(Hex(b.substr(p - 2, 2)), "01 00 ");
    EXPECT_EQ(Hex(b.substr(p, 4)), "05 00 00 00 ");
    EXPECT_EQ(b.substr(p + 8, 6), std::string("P0010\0", 6));
    // Behind the name come three two-byte numbers (0, 0 and the count 2) and two pairs of six
    // bytes, (1, 60) and (0, 7.5): 404 + 8 + 6 + 6 + 12 = 436.
    EXPECT_EQ(b.size(), p + 8 + 6 + 6 + 2 * 6);
    const TStringList& l = w.Listing();
    bool seen = false;
    for (int i = 0; i < l.Count(); ++i) seen |= l[i] == "  H02 ... 方向フラグ[0] 変数の値[7.50]";
    EXPECT_TRUE(seen);
}

TEST_F(OU002Writer, TextFieldsKeepWholeCharacters) {
    TBuilder owner;
    owner.SetItem(0, "あいうえおかきくけこ");  // 20 bytes into T(20): 18 fit
    owner.Save(folder.Path());
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 0);
    // A tenth character would leave no room for the closing NUL, so nine characters, the NUL and
    // one blank fill the field.
    EXPECT_EQ(w.PatternBytes().substr(56, 20), "あいうえおかきくけ" + std::string("\0 ", 2));
}

// A face symbol that is no integer stops before any file; the axis labels
// typed by hand are the model's before, during and after.
TEST_F(OU002Writer, BadFaceSymbolStopsWithoutFilesAndModelUntouched) {
    TScopedModel model;
    const char* hand[] = {"い", "ろ", "は"};
    for (const char* h : hand) {
        TAxisPosRec r{};
        r.Label.set(h);
        model->AxisPosX.Append(r);
    }
    {
        TMemIniFile ini(folder.Path() + "DataWork.ini");
        ini.WriteString("名称", "Xボタン下げ", "2");
        ini.UpdateFile();
    }
    for (const char* symbol : {"1.5", "F"}) {
        set->MachineIni->MarkEast = symbol;
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        ASSERT_NE(ActiveGridLabelOverride(), nullptr);
        EXPECT_EQ(*ActiveGridLabelOverride()->Label(0, 3), "三");
        std::string path = Out();
        try {
            w.WriteNcFiles(*set, path, 0);
            // Reached only when nothing was thrown. The catch is written out because the message
            // is checked as well as the type.
            ADD_FAILURE() << symbol;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "シンクス_記号の東の値が数値ではありません。");
        }
        EXPECT_FALSE(FileExists(Out() + "00000000.WLC"));
        EXPECT_FALSE(FileExists(Out() + "00000000.TXT"));
        // AxisPosX counts from 1, hand from 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(model->AxisPosX[i + 1].Label.str(), hand[i]);
    }
    // The writers of the loop are destroyed by now, and the label override has gone with them.
    EXPECT_EQ(ActiveGridLabelOverride(), nullptr);
}

TEST_F(OU002Writer, BadPrintCodeAndWideCount) {
    struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"2,0,100,105,105,0,0,0,0,0,0,0,0,0,0,0,0,,,33,0,1,10,ZZ,0,0,0,0", "番付コード「ZZ」の値が数値ではありません。"},
        {"2,40000,100,105,105,0,0,0,0,0,0,0,0,0,0,0,0,,,33,0,0", "材番号が32767を超えたためNCデータを書き出せません。"},
    };
    // ZZ is no hexadecimal code, and 40000 is more than a signed two-byte number holds. The member
    // is added outside the try: the refusal has to come from WriteNcFiles.
    for (const auto& c : cases) {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        w.AddCollectedMember(c.line, {});
        std::string path = Out();
        try {
            w.WriteNcFiles(*set, path, 0);
            ADD_FAILURE() << c.line;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_FALSE(FileExists(Out() + "00000000.WLC"));
    }
}

// Flag 0 takes the third column of the table in reading order, flag 1 the second column from the
// last character back. Ｘ is not in the table and gives "0" but keeps its place. There are five
// places, so the sixth character of the long entry is dropped.
TEST(Ou002PrintCodes, ColumnsReversalAndFill) {
    TStringList table;
    table.Add("１,0031,1031");
    table.Add("Ｆ,0046,1046");
    table.Add("い,82A2,92A2");
    struct {
        const char* entry;
        std::array<std::string, 5> codes;
    } cases[] = {
        {"0,１Ｆ", {"1031", "1046", "0", "0", "0"}},
        {"1,１Ｆ", {"0046", "0031", "0", "0", "0"}},  // along a column: reversed
        {"0,１いＸＦ１Ｆ", {"1031", "92A2", "0", "1046", "1031"}},
        {"0,", {"0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ou002PrintCodes(table, c.entry), c.codes) << c.entry;
}
