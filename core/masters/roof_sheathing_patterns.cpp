/*
 * Reads and writes the ten sheathing patterns, and reads the verge-cut table, through keys of one
 * ini section whose names are assembled from a prefix, numbers and a suffix. Lengths are held in
 * memory as hundredths of the unit in the file, so Length100 scales on reading and
 * WriteRoplPatterns divides by 100. The pattern reader and writer share the key helpers, which
 * keeps the names alike on both sides.
 */
#include "core/masters/roof_sheathing_patterns.h"

#include <string>

#include "core/text/numeric_helpers.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

TRoplPatternSet gRoplPatterns;
TKerabaCutPatterns gKerabaCutPatterns{};

namespace {

constexpr const char* cSection = "屋根環境";
constexpr const char* cCountKey = "野地合板ﾊﾟﾀｰﾝ設定数";

std::string PatternKey(int n, const char* suffix) { return "野地合板ﾊﾟﾀｰﾝ" + IntToStr(n) + suffix; }
std::string IndexedKey(int n, const char* suffix, int k) { return PatternKey(n, suffix) + IntToStr(k); }

// A byte value from the file; anything outside 0..255 keeps the default.
uint8_t ByteValue(const TMemIniFile& Ini, const std::string& Key, uint8_t Default) {
    const Integer v = Ini.ReadInteger(cSection, Key, Default);
    return v < 0 || v > 255 ? Default : static_cast<uint8_t>(v);
}

double Length100(const TMemIniFile& Ini, const std::string& Key) {
    return static_cast<double>(StrToInner100(Ini.ReadString(cSection, Key, "0")));
}

// In TRoplEdge order: the verge and both wall edges start with form B, the others with form A.
constexpr std::array<uint8_t, reEdgeCount> cDefaultSwitches{0, 1, 0, 0, 0, 0, 1, 1};

}  // namespace

void ReadRoplPatterns(std::string_view IniFile, TRoplPatternSet& Set) {
    const TMemIniFile ini(IniFile);
    Set.Count = ByteValue(ini, cCountKey, 0);
    for (int n = 1; n <= 10; ++n) {
        TRoplPattern& p = Set.Patterns[size_t(n - 1)];
        p.Name.set(ini.ReadString(cSection, PatternKey(n, " 名称"), "名称" + IntToStr(n)));
        for (int k = 1; k <= reEdgeCount; ++k) {
            p.Switches[size_t(k - 1)] = ByteValue(ini, IndexedKey(n, " SW", k), cDefaultSwitches[size_t(k - 1)]);
            p.Clearances[size_t(k - 1)] = Length100(ini, IndexedKey(n, " ｸﾘｱﾗﾝｽ", k));
        }
    }
    // Has to follow the loop, because it replaces some of the defaults the loop has just put into
    // pattern 1; the other edges keep theirs.
    if (!ini.ValueExists(cSection, cCountKey)) {
        // A file from before pattern sets: pattern 1 from the single-pattern keys.
        TRoplPattern& p = Set.Patterns[0];
        Set.Count = 1;
        // The old flag has the opposite sense: true means form A, stored as 0.
        p.Switches[0] = ini.ReadBool(cSection, "野地合板条件", true) ? 0 : 1;
        p.Switches[1] = 1;
        p.Clearances[0] = Length100(ini, "野地合板軒の出");
        p.Clearances[1] = Length100(ini, "野地合板ケラバの出");
    }
}

void WriteRoplPatterns(std::string_view IniFile, const TRoplPatternSet& Set) {
    if (IniFile.empty()) return;
    TMemIniFile ini(IniFile);
    ini.WriteInteger(cSection, cCountKey, Set.Count);
    for (int n = 1; n <= 10; ++n) {
        const TRoplPattern& p = Set.Patterns[size_t(n - 1)];
        ini.WriteString(cSection, PatternKey(n, " 名称"), p.Name.str());
        for (int k = 1; k <= reEdgeCount; ++k) {
            ini.WriteInteger(cSection, IndexedKey(n, " SW", k), p.Switches[size_t(k - 1)]);
            ini.WriteString(cSection, IndexedKey(n, " ｸﾘｱﾗﾝｽ", k),
                            FormatFloat2(false, p.Clearances[size_t(k - 1)] / 100));
        }
    }
    // TMemIniFile holds the changes in memory until this call. The count key is then in the file,
    // so the next read no longer turns to the single-pattern keys.
    ini.UpdateFile();
}

void ReadKerabaCutPatterns(std::string_view IniFile, TKerabaCutPatterns& Table) {
    const TMemIniFile ini(IniFile);
    // Zeroed first, as the loops below fill only three of the four k slots when i is 1.
    Table = TKerabaCutPatterns{};
    constexpr double cBase[4] = {6.0, 5.0, 4.5, 3.5};
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 1; ++j)
            for (int k = 0; k <= (i == 0 ? 3 : 2); ++k) {
                auto& e = Table[size_t(i)][size_t(j)][size_t(k)];
                e[0] = 100 * cBase[k];
                e[1] = 10.0;
                // The file values follow the two fixed ones: i 0, j 1, k 2, l 1 reads the key
                // ending in 0121 into e[2].
                for (int l = 1; l <= 5; ++l) {
                    const std::string key = "ｹﾗﾊﾞｶｯﾄﾊﾟﾀｰﾝ" + IntToStr(i) + IntToStr(j) + IntToStr(k) + IntToStr(l);
                    e[size_t(l + 1)] = Length100(ini, key);
                }
            }
}
