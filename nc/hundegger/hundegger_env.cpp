/*
 * Loads hole, clearance, notch and print settings from an ini file and answers lookups by hardware
 * code. Load first resets the whole object, then reads each key with a fallback, either the
 * member's default or, for a fitting, the value from its master. The fittings' lists therefore
 * hold just the codes of the masters passed in. Print depends on CurrentLength, which has to be
 * set after Load, since the reset clears it too.
 */
#include "nc/hundegger/hundegger_env.h"

#include "core/masters/general_masters.h"
#include "core/masters/master_columns.h"
#include "core/text/settings_file_damage.h"
#include "geometry/tolerance.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

namespace nc_hundegger {

// The first entry with the code wins. Selector 1 asks for the beam-side hole, any other value for
// the main value. An unknown code gives 0, which looks the same as a stored 0.
double TList_MetalEnv::ValueOf(Integer Code, int Selector) const {
    for (const TMetalEnv& e : fItems)
        if (e.Code == Code) return Selector == 1 ? e.BeamSideHole : e.MainValue;
    return 0;
}

double TList_MetalEnv::PinClearanceOf(Integer Code) const {
    for (const TMetalEnv& e : fItems)
        if (e.Code == Code) return e.PinClearance;
    return 0;
}

const TPrintSettings& TEnvData::Print() const {
    // A member exactly at the base length counts as regular: with base 3000, length 3000 takes
    // Regular and 2999 takes Short.
    return LessEqEps(PrintBaseLength, CurrentLength, 1e-4) ? Regular : Short;
}

namespace {

constexpr const char* cMetal = "金物配置";
constexpr const char* cEnv = "仕口環境";
constexpr const char* cOther = "その他";

// The value already in P is the default for a missing key, so P must be initialised beforehand.
// Suffix is added to each key name, which lets one routine read both sets.
void ReadPrint(const TMemIniFile& Ini, const std::string& Suffix, TPrintSettings& P) {
    const auto flag = [&](const char* Key, bool& V) { V = Ini.ReadInteger(cOther, Key + Suffix, V ? 1 : 0) != 0; };
    const auto len = [&](const char* Key, double& V) { V = Ini.ReadFloat(cOther, Key + Suffix, V); };
    flag("印字_材番柱材ﾁｪｯｸ", P.ColumnNo);
    flag("印字_材番横材ﾁｪｯｸ", P.BeamNo);
    flag("印字_地番柱頭ﾁｪｯｸ", P.HeadGrid);
    flag("印字_地番柱脚ﾁｪｯｸ", P.FootGrid);
    flag("印字_地番開始ﾁｪｯｸ", P.StartGrid);
    flag("印字_地番終了ﾁｪｯｸ", P.EndGrid);
    len("印字_材番柱材", P.ColumnNoPos);
    len("印字_材番横材", P.BeamNoPos);
    len("印字_材番柱頭距離", P.HeadGridPos);
    len("印字_材番柱脚距離", P.FootGridPos);
    len("印字_材番開始距離", P.StartGridPos);
    len("印字_材番終了距離", P.EndGridPos);
}

}  // namespace

void TEnvData::Load(const std::string& FileName, const TList_MetalData* ColumnMaster,
                    const TList_MetalData* BeamMaster, bool WithCounterboreDepth) {
    *this = TEnvData();
    // A missing file reads as an empty one: every key its default.
    TMemIniFile ini(!FileName.empty() && FileExists(FileName) ? FileName : std::string());
    // Without the flag the key is not read and the default depth stays, whatever the file says.
    if (WithCounterboreDepth) CounterboreDepth = ini.ReadFloat(cMetal, "座堀深さ", CounterboreDepth);
    BoltHoleDia = ini.ReadFloat(cMetal, "ボルト穴径", BoltHoleDia);
    PinHoleDia = ini.ReadFloat(cMetal, "ピン穴径", PinHoleDia);
    CounterboreDia = ini.ReadFloat(cMetal, "座堀穴径", CounterboreDia);
    if (ColumnMaster)
        for (int i = 0; i < ColumnMaster->Count(); ++i) {
            const TMetalData* m = ColumnMaster->Get(i);
            TMetalEnv e;
            e.Code = m->Code;
            e.PinClearance = ini.ReadFloat(cMetal, m->Name + "_ピンクリア", 0);
            // The master keeps tenths as whole numbers: 125 becomes a default of 12.5. Keys start
            // with the fitting's name, so fittings sharing a name share their settings.
            e.BeamSideHole = ini.ReadFloat(cMetal, m->Name + "_ホゾ穴径梁側", m->GetInt(ColumnHw::TenonHoleBeam) / 10.0);
            e.MainValue = ini.ReadFloat(cMetal, m->Name + "_ホゾ穴径柱側", m->GetInt(ColumnHw::TenonHoleColumn) / 10.0);
            ColumnMetals.Add(e);
        }
    if (BeamMaster)
        for (int i = 0; i < BeamMaster->Count(); ++i) {
            const TMetalData* m = BeamMaster->Get(i);
            TMetalEnv e;
            e.Code = m->Code;
            e.PinClearance = ini.ReadFloat(cMetal, m->Name + "_ピンクリア", 0);
            // For beam fittings MainValue holds the slit depth, for column fittings the
            // column-side hole; BeamSideHole is not read here.
            e.MainValue = ini.ReadFloat(cMetal, m->Name + "_スリット深さ", m->GetInt(BeamHw::SlitDepth) / 10.0);
            BeamMetals.Add(e);
        }
    CounterboreMode = ini.ReadInteger(cMetal, "座掘りつき加工", CounterboreMode);
    BraceNotchDepth = ini.ReadFloat(cEnv, "火打ち切欠深さ", BraceNotchDepth);
    StudClearance = ini.ReadFloat(cOther, "間柱クリア", StudClearance);
    RafterNotchClearance = ini.ReadFloat(cOther, "垂木欠きクリア", RafterNotchClearance);
    RafterNotchDepth = ini.ReadFloat(cOther, "垂木欠き深さ", RafterNotchDepth);
    PrintBaseLength = ini.ReadFloat(cOther, "印字_基準長さ", PrintBaseLength);
    ReadPrint(ini, "", Regular);
    // The short-member set defaults to the same values as the regular keys.
    Short = TPrintSettings();
    ReadPrint(ini, "_未満", Short);
    // A default in place of such a value would be machined as the setting.
    RefuseUnfitValues(ini, "NCデータを出力");
}

}  // namespace nc_hundegger
