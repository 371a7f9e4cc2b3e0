/*
 * Reads the joint settings of the project and the master lists into their globals. ReadJointEnvIni
 * fills gAnchorSettings from the ini file, with a default for each key. ReloadMasterLists creates
 * the lists if needed, loads them from the master folders and then completes the colours and the
 * member types.
 */
#include "editor/plan/editor_settings.h"

#include <cmath>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

TAnchorSettings gAnchorSettings;

namespace {

constexpr const char* cJointSection = "仕口環境";

// A length in millimetres as text, held in hundredths; an unreadable text
// gives the default.
Double Length(const TMemIniFile& Ini, const char* Section, const char* Key, const char* Default) {
    std::string text = Ini.ReadString(Section, Key, Default);
    try {
        // "120" becomes 12000; the defaults are texts too, so they go through the same conversion.
        return static_cast<Double>(StrToInner100(text));
    } catch (const EConvertError&) {
        return static_cast<Double>(StrToInner100(Default));
    }
}

}  // namespace

// Every field is set on each call, so nothing remains from a project read before.
void ReadJointEnvIni() {
    TMemIniFile ini(gIniSFile);
    TAnchorSettings& a = gAnchorSettings;
    const char* s = cJointSection;
    // The 判断 keys store 0 for "yes".
    auto check = [&](const char* Key, Integer Default) { return ini.ReadInteger(s, Key, Default) == 0; };
    a.ColumnDistance = Length(ini, s, "ｱﾝｶｰ柱芯距離", "120");
    a.SillEndDistance = Length(ini, s, "ｱﾝｶｰ土台端距離", "120");
    // A missing key gives the default 0 and so switches the check on; for the balcony and free
    // columns the default 1 leaves it off.
    a.ThroughColumnCheck = check("ｱﾝｶｰ通し柱判断", 0);
    a.StoreyColumnCheck = check("ｱﾝｶｰ管柱判断", 0);
    a.BalconyColumnCheck = check("ｱﾝｶｰﾍﾞﾗﾝﾀﾞ柱判断", 1);
    a.FreeColumnCheck = check("ｱﾝｶｰ独立柱判断", 1);
    a.AnchorSpan = Length(ini, s, "ｱﾝｶｰスパン", "1820");
    a.FoundationCheck = check("ｱﾝｶｰ基礎判断", 0);
    a.AnchorBoltSize = Length(ini, s, "ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ", "25");
    a.BraceNotchDepth = Length(ini, s, "火打ち切欠深さ", "15");
    // Kept as the plain number, without the reversal that the check keys go through.
    a.CounterboreSwitch = ini.ReadInteger(s, "座掘り表示切替", 0);
    a.CounterboreDisplay = Length(ini, s, "座掘り表示", "100");
    a.BoltHoleSize = Length(ini, s, "ﾎﾞﾙﾄ穴ｻｲｽﾞ", "25");
    a.UpperCounterbore = Length(ini, s, "ﾎﾞﾙﾄ穴上座掘ｻｲｽﾞ", "35");
    a.LowerCounterbore = Length(ini, s, "ﾎﾞﾙﾄ穴下座掘ｻｲｽﾞ", "15");
}


void ReloadMasterLists() {
    // The lists are used below without a test for null, so they have to be created first.
    if (!gMastSet) LoadMasterLists();
    const std::string& z = gMastZaiDir;
    gMastSet->LoadFromFolder(z);
    gMastData->LoadFromFolder(z);
    for (auto* l : {gMastRoom.get(), gMastHiuchi.get(), gMastHagoBolt.get(), gMastKataBolt.get(), gMastRyouBolt.get(),
                    gMastColor.get(), gMastWall.get(), gMastHoleDown.get(), gMastMeganeBolt.get(), gMastDamyWood.get()})
        l->LoadFromFolder(z);
    // The only list here that comes from the Open folder under gMastDir; the others are read from
    // gMastZaiDir.
    gMastGroup->LoadFromFolder(gMastDir + "/Open");
    // The bolt master is read before the hold-down holes that name its bolts;
    // the calculation master editor writes it.
    for (auto* l : {gMastTanzakuMetal.get(), gMastBoltMastFile.get(), gMastHoleDownSelfFile.get(),
                    gMastHoleDownPartFile.get(), gMastYoutoKajyu.get(), gMastEtcKajyu.get()})
        l->LoadFromFolder(z);
    gMastTawami->LoadFromFolder(z);
    for (auto* l : {gMastBaiWallMen.get(), gMastBaiFlplKoumen.get(), gMastBaiSuji.get(), gMastBaiHiuKoumen.get(),
                    gMastTaruKetaSetu.get(), gMastAnkBoltHiki.get(), gMastAnkBoltSen.get(), gMastTekin.get(),
                    gMastConku.get(), gMastShikuSetu.get(), gMastRosuFuki.get(), gMastKiso.get(), gMastFunb.get()})
        l->LoadFromFolder(z);
    // Tested after loading: an empty colour list gets a single entry with code 0, so there is
    // something to choose. A list with entries is left as read.
    if (gMastColor->Count() == 0) {
        TMastGeneral none;
        none.SetName("なし");
        none.SetCode(0);
        gMastColor->InsertAt(0, none);
    }
    // The built-in member types, once: a second reload does not add them again.
    gBuzaiTypeList->Clear();
    const std::pair<Integer, const char*> types[] = {{0, "柱"}, {1, "梁"}, {2, "土台"}, {3, "大引き"}, {20, "火打ち"}, {21, "筋違い"}};
    // The list takes ownership of each new type. The numbers are not consecutive, 3 being followed
    // by 20, so a type's id is not its position in the list.
    for (const auto& [id, name] : types) gBuzaiTypeList->Add(std::make_unique<TBuzaiType>(id, name));
}
