/*
 * Fills the global roof, anchor and clearance settings from the ini files and the project data,
 * and reloads the global master lists from their folders. The ini readers assign the fields one by
 * one with a default for a missing key, so a second call replaces earlier values. Lengths pass
 * through one helper and share its unit. The file and folder globals have to be set before these
 * functions run.
 */
#include "editor/editor_settings.h"

#include <cmath>
#include <string>

#include "core/master_catalogue.h"
#include "core/numeric_helpers.h"
#include "core/program_paths.h"
#include "core/project_settings.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

TRoofSettings gRoofSettings;
TAnchorSettings gAnchorSettings;
TClear gRoofClearance;

namespace {

constexpr const char* cRoofSection = "屋根環境";
constexpr const char* cDrawSection = "作図(全般)";
constexpr const char* cNumberSection = "割付番号";
constexpr const char* cJointSection = "仕口環境";

// A length in millimetres as text, held in hundredths; an unreadable text
// gives the default.
Double Length(const TMemIniFile& Ini, const char* Section, const char* Key, const char* Default) {
    std::string text = Ini.ReadString(Section, Key, Default);
    try {
        // "52.5" is held as 5250 and "1000" as 100000.
        return static_cast<Double>(StrToInner100(text));
    } catch (const EConvertError&) {
        // This conversion stands outside the try, so a default that cannot be read would throw to
        // the caller. Defaults must be plain numbers.
        return static_cast<Double>(StrToInner100(Default));
    }
}

// A value held in a byte: one outside 0..255 gives the default.
Byte ByteOf(Integer V, Byte Default) { return V < 0 || V > 255 ? Default : static_cast<Byte>(V); }

Byte ByteKey(const TMemIniFile& Ini, const char* Section, const char* Key, Byte Default) {
    // The range check comes before the narrowing: a stored 300 with default 1 gives 1, where a
    // bare cast would give 44.
    return ByteOf(Ini.ReadInteger(Section, Key, Default), Default);
}

// Read as text, then converted.
Byte ByteText(const TMemIniFile& Ini, const char* Section, const char* Key, const char* Default) {
    // The default is converted first because it serves twice: for text that is no number and for a
    // number outside the byte range. With default "0", both "abc" and "-1" give 0.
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
    // Set whether or not the key was in the file: it tells that this reader has run, not that a
    // value was stored.
    r.SheathingConditionRead = true;
    r.StrutBasePoint = ByteKey(ini, s, "小屋束基点", 0);
    r.MemberBearingPos = ini.ReadInteger(s, "部材架け位置", 0);
    r.MemberBearingValue = Length(ini, s, "部材架け値", "0");
    r.StrutColumnReference2 = ByteKey(ini, s, "小屋束・柱の押え方２", 1);
    r.AutoColumnHeight = ByteKey(ini, s, "柱自動高さ設定", 0);
    r.RoofPlaneOnEaveChange = ByteKey(ini, s, "桁変更時の屋根面設定", 0);
    r.RoofMemberHeight = ByteKey(ini, s, "小屋組部材高さ", 0);
    r.RoofMemberReference = ByteKey(ini, s, "小屋組部材の押え方", 1);
    // Taken from the numbering section, unlike its neighbours; the key would not be found under
    // the roof section.
    r.RoofSearchDirection = ByteKey(ini, cNumberSection, "屋根検索向き", 1);
    r.RoofMemberDeletion = ini.ReadBool(s, "小屋組部材削除", true);
    r.SignificantDecimals = ini.ReadInteger(cDrawSection, "小数点以下有効桁数", 2);
    r.Rounding = ByteText(ini, cDrawSection, "丸め", "0");
}

void ReadJointEnvIni() {
    // The joint settings are read from gIniSFile, while the roof settings come from gIniFile.
    TMemIniFile ini(gIniSFile);
    TAnchorSettings& a = gAnchorSettings;
    const char* s = cJointSection;
    // The 判断 keys store 0 for "yes".
    auto check = [&](const char* Key, Integer Default) { return ini.ReadInteger(s, Key, Default) == 0; };
    a.ColumnDistance = Length(ini, s, "ｱﾝｶｰ柱芯距離", "120");
    a.SillEndDistance = Length(ini, s, "ｱﾝｶｰ土台端距離", "120");
    a.ThroughColumnCheck = check("ｱﾝｶｰ通し柱判断", 0);
    a.StoreyColumnCheck = check("ｱﾝｶｰ管柱判断", 0);
    // Default 1 reads as false. With the keys missing, the balcony and free column checks are off,
    // while the through and storey column checks above, with default 0, are on.
    a.BalconyColumnCheck = check("ｱﾝｶｰﾍﾞﾗﾝﾀﾞ柱判断", 1);
    a.FreeColumnCheck = check("ｱﾝｶｰ独立柱判断", 1);
    a.AnchorSpan = Length(ini, s, "ｱﾝｶｰスパン", "1820");
    a.FoundationCheck = check("ｱﾝｶｰ基礎判断", 0);
    a.AnchorBoltSize = Length(ini, s, "ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ", "25");
    a.BraceNotchDepth = Length(ini, s, "火打ち切欠深さ", "15");
    a.CounterboreSwitch = ini.ReadInteger(s, "座掘り表示切替", 0);
    a.CounterboreDisplay = Length(ini, s, "座掘り表示", "100");
    a.BoltHoleSize = Length(ini, s, "ﾎﾞﾙﾄ穴ｻｲｽﾞ", "25");
    a.UpperCounterbore = Length(ini, s, "ﾎﾞﾙﾄ穴上座掘ｻｲｽﾞ", "35");
    a.LowerCounterbore = Length(ini, s, "ﾎﾞﾙﾄ穴下座掘ｻｲｽﾞ", "15");
}

void LoadRoofClearance() {
    TDataWorkFile settings;
    settings.Read(gDataDir);
    // An empty data folder means no project is open, and the loader is told so through this flag.
    bool open = !gDataDir.empty();
    if (!LoadProjectRoofSetting(gMastDir, settings.RoofSettingID, gRoofClearance, open)) {
        // On failure the clearance is emptied, so values of a project loaded before do not stay in
        // force. ID -1 marks that no setting was loaded.
        gRoofClearance.Clear();
        gRoofClearance.ID = -1;
    }
}

void ReloadMasterLists() {
    // gMastSet stands for the whole group: when it is null the lists are created first. The lines
    // below use the other list pointers without a test, so a list added here must also be created
    // by LoadMasterLists.
    if (!gMastSet) LoadMasterLists();
    const std::string& z = gMastZaiDir;
    gMastSet->LoadFromFolder(z);
    gMastData->LoadFromFolder(z);
    for (auto* l : {gMastRoom.get(), gMastHiuchi.get(), gMastHagoBolt.get(), gMastKataBolt.get(), gMastRyouBolt.get(),
                    gMastColor.get(), gMastWall.get(), gMastHoleDown.get(), gMastMeganeBolt.get(), gMastDamyWood.get()})
        l->LoadFromFolder(z);
    // The groups lie in the "Open" folder under the master folder, not in the folder the other
    // lists load from.
    gMastGroup->LoadFromFolder(gMastDir + "/Open");
    for (auto* l : {gMastTanzakuMetal.get(), gMastHoleDownSelfFile.get(), gMastHoleDownPartFile.get(),
                    gMastYoutoKajyu.get(), gMastEtcKajyu.get()})
        l->LoadFromFolder(z);
    gMastTawami->LoadFromFolder(z);
    for (auto* l : {gMastBaiWallMen.get(), gMastBaiFlplKoumen.get(), gMastBaiSuji.get(), gMastBaiHiuKoumen.get(),
                    gMastTaruKetaSetu.get(), gMastAnkBoltHiki.get(), gMastAnkBoltSen.get(), gMastTekin.get(),
                    gMastConku.get(), gMastShikuSetu.get(), gMastRosuFuki.get(), gMastKiso.get(), gMastFunb.get()})
        l->LoadFromFolder(z);
    // An empty colour list gets one entry, "なし" with code 0, so index 0 exists after a reload. A
    // list that loaded entries is left as it is.
    if (gMastColor->Count() == 0) {
        TMastGeneral none;
        none.SetName("なし");
        none.SetCode(0);
        gMastColor->InsertAt(0, none);
    }
    // The built-in member types, once: a second reload does not add them again.
    gBuzaiTypeList->Clear();
    // The ids are not positions: they jump from 3 to 20, so "火打ち" is the fifth entry but has id
    // 20. Look a type up by its id.
    const std::pair<Integer, const char*> types[] = {{0, "柱"}, {1, "梁"}, {2, "土台"}, {3, "大引き"}, {20, "火打ち"}, {21, "筋違い"}};
    for (const auto& [id, name] : types) gBuzaiTypeList->Add(std::make_unique<TBuzaiType>(id, name));
}
