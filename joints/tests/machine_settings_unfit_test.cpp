// A machine settings file (標準.ini) holding values its fields cannot hold,
// typed in by hand: the pages show the defaults in their place, so 確定
// must not store them over the file; the file stays byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "joints/settings/machine_settings_values.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/write_guard.h"
#include "tests/support/scratch_folder.h"

namespace machine_settings_unfit_test {

namespace {

struct TUnfitCase {
    const char* line;  // as in the file and as named
};

// 間柱横ｻｲｽﾞ and 幅ｸﾘｱ are lengths (Doubles): 1e400 and NAN are none;
// Count is an Integer: 1e300 and 4.9e-324 are no Integer. The cutter,
// print and drop-housing lengths are shown as typed and read by their
// digits: an exponent form, NAN, or hundredths past an Integer read as
// another length.
const TUnfitCase kCases[] = {
    {"[ホゾ設定] 間柱横ｻｲｽﾞ=1e400"},
    {"[ホゾ設定] 幅ｸﾘｱ=NAN"},
    {"[ホゾ設定] Count=1e300"},
    {"[ホゾ設定] Count=4.9e-324"},
    {"[工具径] 隅半径=1e400"},
    {"[印字墨付け] 柱材番=1e300"},
    {"[印字] 始点距離=NAN"},
    {"[柱落とし大入れ] 残し幅=21474837"},
    // Nor is a text that is no number as a whole, which its digits alone
    // would read as 0, 0, 15, 0 and 0.
    {"[工具径] 隅半径=abc"},
    {"[工具径] 兜茶臼径=１５"},
    {"[印字] 始点距離=15abc"},
    {"[柱落とし大入れ] 残し幅=-Infinity"},
    {"[間柱加工] ﾙｰﾀｰ加工部材長=-nan"},
    // A dimension set's other values and size bounds, and a tenon row's
    // sizes, are read by their digits too.
    {"[0_その他テーブル] 1=1e400"},
    {"[0_0テーブル] GirlSize=1.2e2"},
    {"[ホゾ設定] 1=90,79,INF,55,30"},
};

TEST(MachineSettingsUnfit, ValuesTheFieldsCannotHoldRefuseTheSaveOverTheFile) {
    for (const TUnfitCase& c : kCases) {
        SCOPED_TRACE(c.line);
        TScratchFolder folder;
        const std::string path = folder.Path() + "標準.ini";
        // A file as 確定 writes it from one tenon row (an emptied file is
        // refused), then the one value typed over.
        SaveFileBytes(path, "[ホゾ設定]\r\nCount=1\r\n1=90,79,30,55,30\r\n");
        {
            TMachineSettingsValues first;
            first.Load(path);
            first.Save(path);
        }
        const std::string line(c.line);
        const std::string key = "\r\n" + line.substr(line.find("] ") + 2, line.find('=') - line.find("] ") - 1);
        std::string bytes = LoadFileBytes(path);
        const size_t at = bytes.find(key, bytes.find(line.substr(0, line.find("] ") + 1)));
        ASSERT_NE(at, std::string::npos) << key;
        const size_t end = bytes.find("\r\n", at + 2);
        bytes.replace(at, end - at, key + line.substr(line.find('=') + 1));
        SaveFileBytes(path, bytes);
        TMachineSettingsValues v;
        v.Load(path);
        const std::string why = v.LoadRefusal();
        EXPECT_NE(why.find(c.line), std::string::npos) << why;
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_THROW(v.Save(path), EInOutError);
        EXPECT_EQ(LoadFileBytes(path), bytes);
        // Under another name the pages are stored as they are shown, but
        // for a length (or a tenon row's size, shown as typed) the file's
        // readers would not take: its key is named and nothing is written.
        bool length = line.starts_with("[ホゾ設定] 1=");
        for (const auto& k : TMachineSettingsValues::EtcKeys())
            length = length || line.starts_with("[" + std::string(k.Section) + "] " + k.Key + "=");
        if (length) {
            const std::string value = line.substr(line.find('=') + 1);
            const std::string named = line.substr(line.find("] ") + 2, line.find('=') - line.find("] ") - 2);
            try {
                v.Save(folder.Path() + "別名.ini");
                ADD_FAILURE() << "stored";
            } catch (const EWriteRefused& e) {
                EXPECT_EQ(e.Message(), "「" + named + "」の値「" + value + "」は、機械設定のファイルに扱える値ではありません。");
            }
            EXPECT_FALSE(FileExists(folder.Path() + "別名.ini"));
        } else {
            EXPECT_NO_THROW(v.Save(folder.Path() + "別名.ini"));
        }
    }
}

TEST(MachineSettingsUnfit, AFileOfValuesItsFieldsHoldIsSaved) {
    TScratchFolder folder;
    const std::string path = folder.Path() + "標準.ini";
    SaveFileBytes(path, "[ホゾ設定]\r\n間柱横ｻｲｽﾞ=2900\r\n幅ｸﾘｱ=0.5\r\n\r\n");
    TMachineSettingsValues v;
    v.Load(path);
    EXPECT_EQ(v.LoadRefusal(), "");
    EXPECT_NO_THROW(v.Save(path));
}

}  // namespace

}  // namespace machine_settings_unfit_test
