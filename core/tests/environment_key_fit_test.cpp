// A hand-edited 環境.ini value its key cannot hold is named on the file (so
// the project's open calls the file damaged) and read as the key's default;
// a value the key holds is read as written and not named.

#include <gtest/gtest.h>

#include "core/settings/environment_settings.h"
#include "platform/ini_file.h"

namespace {

struct TFitCase {
    const char *section, *key, *text;
    bool named;
};

// Lengths are read by their digits and kept as hundredths in 32-bit
// fields: 21474836.47 mm is the largest, 21474837 is past it.
const TFitCase kCases[] = {
    // A length (鋸アサリ巾, 通り脚左, 屋根厚 上端).
    {"加工", "鋸アサリ巾", "1e400", true},
    {"加工", "鋸アサリ巾", "1e300", true},
    {"加工", "鋸アサリ巾", "NAN", true},
    {"加工", "鋸アサリ巾", "4.9e-324", true},
    {"加工", "鋸アサリ巾", "1.5e1", true},
    {"加工", "鋸アサリ巾", "21474837", true},
    {"加工", "鋸アサリ巾", "21474836", false},
    {"加工", "鋸アサリ巾", "4.5", false},
    {"共通", "通り脚左", "1,500", false},
    {"屋根環境", "屋根厚 上端", "-INF", true},
    {"屋根環境", "屋根厚 上端", "", false},
    // An integer, bounded and unbounded.
    {"共通", "ﾄﾞﾗｯｸﾞ距離", "1e400", true},
    {"共通", "ﾄﾞﾗｯｸﾞ距離", "1e300", true},
    {"共通", "ﾄﾞﾗｯｸﾞ距離", "NAN", true},
    {"共通", "ﾄﾞﾗｯｸﾞ距離", "4.9e-324", true},
    {"共通", "ﾄﾞﾗｯｸﾞ距離", "2147483648", true},
    {"共通", "ﾄﾞﾗｯｸﾞ距離", "2147483647", false},
    {"共通", "X方向本数", "32768", true},
    {"共通", "X方向本数", "32767", false},
    {"割付番号", "番号桁数", "10", true},
    {"割付番号", "番号桁数", "9", false},
    // A choice among its options, a flag and a master code.
    {"集計", "有効桁数", "7", true},
    {"集計", "有効桁数", "6", false},
    {"共通", "横架材優先", "1e400", true},
    {"共通", "横架材優先", "0", false},
    {"平面環境", "貫_材種", "NAN", true},
    {"平面環境", "貫_材種", "12", false},
    // Names are text.
    {"断面", "前文字", "1e400", false},
};

TEST(EnvironmentKeyFit, ValuesTheirKeyCannotHoldAreNamedAndReadAsTheDefault) {
    const TEnvironmentSettings defaults;
    for (const TFitCase& c : kCases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.text);
        TMemIniFile ini("");
        ini.WriteString(c.section, c.key, c.text);
        TEnvironmentSettings s;
        s.LoadFromIni(ini, false);
        const std::string line = std::string("[") + c.section + "] " + c.key + "=" + c.text;
        EXPECT_EQ(ini.UnfitValues(), c.named ? std::vector<std::string>{line} : std::vector<std::string>{});
        const std::string read = c.named ? defaults.Text(c.section, c.key) : std::string(c.text);
        EXPECT_EQ(s.Text(c.section, c.key), read);
    }
}

}  // namespace
