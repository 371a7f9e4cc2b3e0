/*
 * Fills the two global records that the roof commands work from and words the reason why a command
 * may not run on them. ReadRoofSettingsIni takes the general keys from gIniFile into
 * gRoofSettings, turning lengths into hundredths and forcing small codes into a byte.
 * LoadRoofClearance looks up the project's setting ID in its data work file and has
 * LoadProjectRoofSetting fill gRoofClearance. RoofClearanceRefusal reads no file: it judges by the
 * Damage and Unfit that the last LoadRoofClearance left, so that load has to come first.
 */
#include "core/settings/roof_settings.h"

#include <string>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

TRoofSettings gRoofSettings;
TClear gRoofClearance;

namespace {

constexpr const char* cRoofSection = "屋根環境";
constexpr const char* cDrawSection = "作図(全般)";
constexpr const char* cNumberSection = "割付番号";

// A length in millimetres as text, held in hundredths; an unreadable text
// gives the default.
Double Length(const TMemIniFile& Ini, const char* Section, const char* Key, const char* Default) {
    std::string text = Ini.ReadString(Section, Key, Default);
    try {
        return static_cast<Double>(StrToInner100(text));
    } catch (const EConvertError&) {
        // "52.5" is held as 5250. This second conversion is outside the try, so a Default that
        // cannot be read throws out of Length; the literals passed in must convert.
        return static_cast<Double>(StrToInner100(Default));
    }
}

// A value held in a byte: one outside 0..255 gives the default.
Byte ByteOf(Integer V, Byte Default) { return V < 0 || V > 255 ? Default : static_cast<Byte>(V); }

// The default serves both a missing key and a value outside the byte: with a default of 1, a
// stored 300 gives 1 and not the wrapped 44.
Byte ByteKey(const TMemIniFile& Ini, const char* Section, const char* Key, Byte Default) {
    return ByteOf(Ini.ReadInteger(Section, Key, Default), Default);
}

// Read as text, then converted.
Byte ByteText(const TMemIniFile& Ini, const char* Section, const char* Key, const char* Default) {
    // Default is converted first because its number is the fallback twice: for a text that is no
    // integer and for an integer outside 0..255.
    Integer d = StrToIntDef(Default, 0);
    return ByteOf(StrToIntDef(Ini.ReadString(Section, Key, Default), d), static_cast<Byte>(d));
}

}  // namespace

void ReadRoofSettingsIni() {
    TMemIniFile ini(gIniFile);
    TRoofSettings& r = gRoofSettings;
    const char* s = cRoofSection;
    r.RafterBearingPos = ini.ReadInteger(s, "垂木架け位置", 0);
    r.RafterBearingValue = Length(ini, s, "垂木架け値", "0");
    r.StrutSetting = ini.ReadBool(s, "小屋束設定", true);
    r.EaveReference = ByteText(ini, s, "軒出寸法の押え方", "0");
    r.SoffitPanelWidth = Length(ini, s, "軒天パネル横幅", "1000");
    r.SoffitPanelLength = Length(ini, s, "軒天パネル縦幅", "2000");
    r.SoffitPanelThickness = Length(ini, s, "軒天パネル厚み", "36");
    r.HangerDisplay = Length(ini, s, "吊り具表示", "50");
    r.RoofPanelClearance = Length(ini, s, "屋根パネル逃げ寸法", "52.5");
    r.ShortestRafter = Length(ini, s, "垂木最短部材長", "300");
    r.SheathingEave = Length(ini, s, "野地合板軒の出", "0");
    r.SheathingVerge = Length(ini, s, "野地合板ケラバの出", "0");
    r.SheathingCondition = ini.ReadBool(s, "野地合板条件", true);
    r.SheathingConditionRead = true;
    r.StrutBasePoint = ByteKey(ini, s, "小屋束基点", 0);
    r.MemberBearingPos = ini.ReadInteger(s, "部材架け位置", 0);
    r.MemberBearingValue = Length(ini, s, "部材架け値", "0");
    r.StrutColumnReference2 = ByteKey(ini, s, "小屋束・柱の押え方２", 1);
    r.AutoColumnHeight = ByteKey(ini, s, "柱自動高さ設定", 0);
    r.RoofPlaneOnEaveChange = ByteKey(ini, s, "桁変更時の屋根面設定", 0);
    r.RoofMemberHeight = ByteKey(ini, s, "小屋組部材高さ", 0);
    r.RoofMemberReference = ByteKey(ini, s, "小屋組部材の押え方", 1);
    r.RoofSearchDirection = ByteKey(ini, cNumberSection, "屋根検索向き", 1);
    r.RoofMemberDeletion = ini.ReadBool(s, "小屋組部材削除", true);
    r.SignificantDecimals = ini.ReadInteger(cDrawSection, "小数点以下有効桁数", 2);
    r.Rounding = ByteText(ini, cDrawSection, "丸め", "0");
}

void LoadRoofClearance() {
    TDataWorkFile settings;
    settings.Read(gDataDir);
    bool open = !gDataDir.empty();
    if (!LoadProjectRoofSetting(gMastDir, settings.RoofSettingID, gRoofClearance, open)) {
        // A cut that took the setting away still refuses its readers.
        const std::string damage = gRoofClearance.Damage;
        // Clear empties Damage too, so the text is copied before and put back after. Without it
        // RoofClearanceRefusal would return "" for a setting lost to a cut.
        gRoofClearance.Clear();
        gRoofClearance.ID = -1;
        gRoofClearance.Damage = damage;
    }
}

std::string RoofClearanceRefusal(const std::string& Caption) {
    // Damage goes before Unfit: when both are set, only the damage is told.
    if (!gRoofClearance.Damage.empty())
        return Caption +
               "は、屋根設定のファイルが読み込めないため、実行できません。\n"
               "読み込めなかった値の代わりの 0 から作ると、正しくない結果になります。\n\n  " +
               IncludeTrailingPathDelimiter(gMastDir) + "TClear.ini\n  " + gRoofClearance.Damage +
               "\n\nファイルを元に戻してから、物件を開き直してください。";
    if (gRoofClearance.Unfit.empty()) return "";
    std::string text = Caption +
                       "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。\n"
                       "読み込めなかった値の代わりの 0 から作ると、正しくない結果になります。\n\n  " +
                       IncludeTrailingPathDelimiter(gMastDir) + "TClear.ini";
    // The lines already carry section, key and value, as in "[0] 押え=1,300", so they are shown as
    // they are.
    for (const std::string& l : gRoofClearance.Unfit) text += "\n  " + l;
    return text + "\n\nファイルの値を直してから、物件を開き直してください。";
}
