/*
 * Fills the plan settings from an ini file: the pattern list and the three frame defaults. Each
 * reader has an overload that opens the file by name and hands it to the one working on a
 * TMemIniFile. The table kFrameBlocks serves twice, as the start value of the global frame
 * defaults and as the fallback for each missing frame length.
 */
#include "model/generation/plan_settings.h"

#include "core/text/numeric_helpers.h"
#include "model/tables/joint_records.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"

namespace {

constexpr const char* kSection = "平面環境";

// Stops a value that the cast would wrap silently: 256 would otherwise be stored as 0.
Byte ByteOf(Integer v) {
    if (v < 0 || v > 255) throw ERangeError("Range check error");
    return static_cast<Byte>(v);
}

// Millimetres: clearances top, bottom, left, right, return length; then the
// column and the beam bolt rows (start, pitch, end).
struct TFrameBlock {
    double Clearance[5];
    double Bolts[2][3];
};
constexpr TFrameBlock kFrameBlocks[3] = {
    {{2, 0, 2, 2, 30}, {{505, 621, 400}, {290, 618, 290}}},
    {{2, 0, 2, 2, 30}, {{505, 621, 400}, {300, 468, 290}}},
    {{2, 2, 2, 2, 0}, {{400, 518, 400}, {250, 583, 200}}},
};

// Only the lengths come from the table, scaled from millimetres, so 30 becomes 3000. Z, W, H and B
// keep their initial -1.
TOpeningFrameDefaults BuiltInFrames() {
    TOpeningFrameDefaults f{};
    for (int n = 0; n < 3; ++n) {
        for (int c = 0; c < 5; ++c) f[n].Clearance[c] = kFrameBlocks[n].Clearance[c] * 100;
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) f[n].BoltRows[r][k] = kFrameBlocks[n].Bolts[r][k] * 100;
    }
    return f;
}

}  // namespace

TAmadoPatterns gAmadoPatterns;
TOpeningFrameDefaults gOpeningFrameDefaults = BuiltInFrames();

void ReadAmadoPatterns(const std::string& FileName, TAmadoPatterns& Patterns) {
    ReadAmadoPatterns(TMemIniFile(FileName), Patterns);
}

void ReadAmadoPatterns(const TMemIniFile& ini, TAmadoPatterns& Patterns) {
    Patterns.Count = ByteOf(ini.ReadInteger(kSection, "雨戸補強ﾊﾟﾀｰﾝ設定数", 0));
    for (int i = 1; i <= 20; ++i) {
        TAmadoPattern& p = Patterns.Patterns[static_cast<size_t>(i - 1)];
        const std::string key = "雨戸補強ﾊﾟﾀｰﾝ" + std::to_string(i);
        p.Name.set(ini.ReadString(kSection, key + " 名称", "名称" + std::to_string(i)));
        p.Kind = ByteOf(ini.ReadInteger(kSection, key + " 種類", 0));
        for (int j = 1; j <= 5; ++j)
            p.Clearance[static_cast<size_t>(j - 1)] = ReadInnerLength(ini, kSection, key + " ｸﾘｱﾗﾝｽ" + std::to_string(j), "0");
    }
    // This has to follow the loop, which gives each entry at least a default name such as 名称1;
    // clearing first would leave those names in place.
    if (!ini.ValueExists(kSection, "雨戸補強ﾊﾟﾀｰﾝ設定数")) {
        Patterns.Count = 1;
        Patterns.Patterns = {};
    }
}

void ReadOpeningFrameDefaults(const std::string& FileName, TOpeningFrameDefaults& Frames) {
    ReadOpeningFrameDefaults(TMemIniFile(FileName), Frames);
}

void ReadOpeningFrameDefaults(const TMemIniFile& ini, TOpeningFrameDefaults& Frames) {
    for (int n = 0; n < 3; ++n) {
        TOpeningFrameDefault& f = Frames[static_cast<size_t>(n)];
        const std::string key = "開口ﾌﾚｰﾑ初期値" + std::to_string(n);
        // The fallback is in millimetres like the file's value, so both take the same factor.
        for (int c = 0; c < 5; ++c)
            f.Clearance[static_cast<size_t>(c)] =
                ini.ReadFloat(kSection, key + " ｸﾘｱﾗﾝｽ" + std::to_string(c), kFrameBlocks[n].Clearance[c]) * 100;
        for (int k = 0; k < 3; ++k) {
            const std::string d = std::to_string(k);
            f.Z[static_cast<size_t>(k)] = ini.ReadInteger(kSection, key + " z" + d, -1);
            f.W[static_cast<size_t>(k)] = ini.ReadInteger(kSection, key + " w" + d, -1);
            f.H[static_cast<size_t>(k)] = ini.ReadInteger(kSection, key + " h" + d, -1);
        }
        for (int r = 0; r < 2; ++r) {
            // The bolt keys grow by one digit: B1 holds the kind of row 1, and B10, B11 and B12
            // hold its start, pitch and end.
            const std::string b = key + " B" + std::to_string(r);
            f.B[static_cast<size_t>(r)] = ini.ReadInteger(kSection, b, -1);
            for (int k = 0; k < 3; ++k)
                f.BoltRows[static_cast<size_t>(r)][static_cast<size_t>(k)] =
                    ini.ReadFloat(kSection, b + std::to_string(k), kFrameBlocks[n].Bolts[r][k]) * 100;
        }
    }
}
