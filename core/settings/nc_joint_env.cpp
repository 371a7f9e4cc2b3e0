/*
 * Reads the joint settings ini in one pass into plain fields: lengths pass through one helper that
 * turns millimetre text into hundredths, switches and angles are read directly, and three comma
 * lists become text-and-bound pairs. Load has one branch on the maker kind, which picks the source
 * of the stud and frame values. For all kinds but one that branch copies the notch state from
 * gEnvSettings, so those settings must be filled before Load runs. Afterwards the getters work on
 * the stored arrays alone.
 */
#include "core/settings/nc_joint_env.h"

#include "core/settings/environment_globals.h"
#include "core/settings/nc_settings_text.h"
#include "core/text/numeric_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "core/settings/nc_kinds.h"

namespace {

// Section and key names are matched as text, so character width matters: half-width ｸﾘｱ and
// full-width クリア, or 1 and １, are different keys. Both forms occur below and must stay as the
// settings file spells them.
const char* const cEnv = "仕口環境";
const char* const cClear = "ｸﾘｱﾗﾝｽ";
const char* const cMetal = "金物配置";
const char* const cPairDefault = "0,39.5,115,36,120,36,135,36,999,0,0";

// The default is millimetre text, just like the value in the file, so "39" stands for 3900 in the
// result. Passing a default already in hundredths would make it a hundred times too large.
double Len(const TMemIniFile& ini, const char* sec, const std::string& key, const char* def) {
    return ReadInnerLength(ini, sec, key, def);
}

// Turns one comma list into entries of length text plus size bound. A valid list has an odd number
// of items: one leading item that belongs to no pair, then length and bound alternating.
void PairList(const TMemIniFile& ini, const char* key, TStringList& list, std::vector<std::string>* problems) {
    std::string text = ini.ReadString(cEnv, key, cPairDefault);
    TStringList items;
    items.SetCommaText(text);
    if (items.Count() % 2 == 0) {
        // A broken list would lose its last pair: the built-in list stands in.
        AddProblem(problems, std::string("[仕口環境] ") + key + " の「" + text + "」は組になっていないため既定値を使いました。");
        // An empty value has no items and so counts as even, which brings it here as well. The
        // built-in list has 11 items, so it passes the odd-count rule itself.
        items.SetCommaText(cPairDefault);
    }
    list.Clear();
    // Starting at 1 skips the leading item. The built-in list gives five entries: "39.5" with
    // bound 115, "36" with 120, 135 and 999, and "0" with 0. The length stays as text; the bound
    // alone is converted.
    for (int i = 1; i + 1 < items.Count(); i += 2)
        list.AddObject(items[i], RoundInner(static_cast<double>(StrToInner100(items[i + 1]))));
}

}  // namespace

TNCEnvIni::TNCEnvIni(const std::string& Path, int NcKind, std::vector<std::string>* Problems) {
    Load(Path, NcKind, Problems);
}

// An absent file returns before any field is touched, so a new object keeps its zero initialisers
// and a reused one keeps its earlier values. Problems collects replaced pair lists and nothing
// else; the other reads do not report to it.
void TNCEnvIni::Load(const std::string& Path, int NcKind, std::vector<std::string>* Problems) {
    if (Path.empty() || !FileExists(Path)) return;
    // The shared pointer has to live until the end of Load, because ini is just a reference into
    // the object it holds.
    const std::shared_ptr<const TMemIniFile> held = CachedIniFile(Path);
    const TMemIniFile& ini = *held;
    PairList(ini, "仕口長さ蟻", AriLengths, Problems);
    PairList(ini, "仕口長さ化粧蟻", KeshouAriLengths, Problems);
    PairList(ini, "仕口長さ桁差し持たせ", KetasashiMotaseLengths, Problems);
    AriTugiLength = Len(ini, cEnv, "仕口長さ蟻継", "39");
    AriTugiLength1 = Len(ini, cEnv, "仕口長さ蟻継１", "15");
    KamaTugiLength = Len(ini, cEnv, "仕口長さ鎌継", "135");
    KamaTugiLength1 = Len(ini, cEnv, "仕口長さ鎌継１", "15");
    HiuchiNotchDepth = Len(ini, cEnv, "火打ち切欠深さ", "15");
    HiuchiBoltDistance = Len(ini, cEnv, "火打ちﾎﾞﾙﾄ距離", "112");
    HiuchiZahoriDepth = Len(ini, cEnv, "火打ち座彫深さ", "21");
    HiuchiBoltPosition = ini.ReadInteger(cEnv, "火打ちボルト位置", 0);
    AnchorNcOutput = ini.ReadInteger(cEnv, "ｱﾝｶｰＮＣ出力", 1);
    ZahoriHagoita = Len(ini, cEnv, "座彫深さ羽子板", "21");
    ZahoriKatabiki = Len(ini, cEnv, "座彫深さ片引き", "21");
    ZahoriTanzaku = Len(ini, cEnv, "座彫深さ短冊", "21");
    // This depth comes from the hardware section, unlike the counterbore depths above it.
    ZahoriDepth = Len(ini, cMetal, "座堀深さ", "15");
    // Angles are read with ReadFloat and not with Len, since scaling to hundredths would turn 45
    // degrees into 4500.
    TaruJointAngle = ini.ReadFloat(cEnv, "垂木継手角度", 45);
    HafuJointAngle = ini.ReadFloat(cEnv, "破風継手角度", 45);
    HanakakushiJointAngle = ini.ReadFloat(cEnv, "鼻隠継手角度", 45);
    KoyaPanel = ini.ReadBool(cEnv, "小屋パネル使用", false);
    KoyaPanelClearHip = Len(ini, cEnv, "小屋パネルクリア隅", "0");
    KoyaPanelClearValley = Len(ini, cEnv, "小屋パネルクリア谷", "0");
    KoyaPanelThickness = Len(ini, cEnv, "小屋パネル厚み", "0");
    HipValleyUnderNotch = ini.ReadInteger(cEnv, "隅谷下欠き", 1);
    TaruUnderNotch = ini.ReadInteger(cEnv, "垂木下欠き", 0);
    KerabaCut = Len(ini, cEnv, "ケラバカット", "90");
    TaruEaveCut = Len(ini, cEnv, "垂木軒先加工", "0");
    NotchClearTop = Len(ini, cEnv, "欠きクリア上", "5");
    NotchClearSide = Len(ini, cEnv, "欠きクリア横", "5");
    FloorColmNotchClear = Len(ini, cEnv, "床-柱欠きクリア", "5");
    NedaNotch = Len(ini, cEnv, "根太欠き", "15");
    NedaNotchOwnClear = Len(ini, cEnv, "根太欠き自材クリア", "0");

    // This kind takes its stud and frame clearances from the clearance section, with 0 as every
    // default. Other kinds read stud depths and tenons from the joint section instead. Fields
    // belonging to the branch not taken are left as they were.
    if (NcKind == kNcTostemTS) {
        StudClear1 = Len(ini, cClear, "間柱ｸﾘｱ1", "0");
        StudA = Len(ini, cClear, "間柱ｸﾘｱ9", "0");
        StudB = Len(ini, cClear, "間柱ｸﾘｱ2", "0");
        StudACopy = StudA;
        StudBCopy = StudB;
        StudClear3 = Len(ini, cClear, "間柱ｸﾘｱ3", "0");
        StudClear5 = Len(ini, cClear, "間柱ｸﾘｱ5", "0");
        StudClear4 = Len(ini, cClear, "間柱ｸﾘｱ4", "0");
        StudClear6 = Len(ini, cClear, "間柱ｸﾘｱ6", "0");
        // Numbers 1 to 6 and 9 have fields of their own, so the array index does not follow the
        // key number: index 0 holds key 7, index 2 holds key 10 and index 12 holds key 20.
        const int more[13] = {7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        for (size_t i = 0; i < 13; ++i) StudClearMore[i] = Len(ini, cClear, "間柱ｸﾘｱ" + std::to_string(more[i]), "0");
        FrameClear2 = Len(ini, cClear, "窓台マグサｸﾘｱ2", "0");
        // The switch has no key here; any clearance other than 0 turns the notch on.
        FrameNotch = FrameClear2 != 0;
        FrameClear3 = Len(ini, cClear, "窓台マグサｸﾘｱ3", "0");
        FrameClear1 = Len(ini, cClear, "窓台マグサｸﾘｱ1", "0");
        FrameStudClear2 = Len(ini, cClear, "窓台マグサｸﾘｱ間柱2", "0");
        FrameStudNotch = FrameStudClear2 != 0;
        FrameStudClear3 = Len(ini, cClear, "窓台マグサｸﾘｱ間柱3", "0");
        FrameStudClear1 = Len(ini, cClear, "窓台マグサｸﾘｱ間柱1", "0");
        for (size_t i = 0; i < 4; ++i) BraceClear[i] = Len(ini, cClear, "筋かいｸﾘｱ" + std::to_string(i + 1), "0");
    } else {
        StudA = Len(ini, cEnv, "間柱深さ柱頭", "9");
        StudB = Len(ini, cEnv, "間柱深さ柱脚", "9");
        // The copies must be taken before the adjustment at the end of this branch, which may
        // overwrite StudB.
        StudACopy = StudA;
        StudBCopy = StudB;
        StudTenonHead = Len(ini, cEnv, "間柱ホゾ柱頭", "30");
        StudTenonFoot = Len(ini, cEnv, "間柱ホゾ柱脚", "30");
        // Both frame switches and both depths follow the global notch setting as it is at this
        // moment; a later change there is not seen until the next Load. With the notch off the
        // depths are 0.
        FrameNotch = FrameStudNotch = gEnvSettings.ColmNotch;
        FrameClear2 = FrameStudClear2 = gEnvSettings.ColmNotch ? gEnvSettings.ColmNotchDepth : 0;
        // One stud depth serves both ends for this kind. With 9 at the head and 12 at the foot,
        // StudB becomes 900 while StudBCopy keeps 1200.
        if (NcKind == kNcHundegger) StudB = StudA;
    }

    WatariNotchDepth = Len(ini, cEnv, "渡欠き深さ", "15");
    ColmMotaseReturn = Len(ini, cEnv, "柱もたせ返り寸法", "39");
    EndNumberingDistance = Len(ini, cEnv, "端部番付け距離", "60");
    OikakeA = Len(ini, cEnv, "追掛け継手Ａ", "167.5");
    OikakeB = Len(ini, cEnv, "追掛け継手Ｂ", "30");
    OikakeC = Len(ini, cEnv, "追掛け継手Ｃ", "20");
    // The default equals defaults Ａ plus Ｂ (167.5 + 30), but the length is a key of its own and
    // does not follow when the file changes either of them.
    OikakeLength = Len(ini, cEnv, "追掛け継手長さ", "197.5");
    DaimochiLength = Len(ini, cEnv, "台持ち継手長さ", "197.5");
    KoshikakeMetalExtension = Len(ini, cEnv, "腰掛継(金物工法)伸び", "12");
    KoshikakeMetalTanzaku = ini.ReadBool(cEnv, "腰掛継(金物工法)短冊", true);
    HozoShift = Len(ini, cEnv, "ホゾ寄せ量", "12.5");
    TaruNotchWidthClear = Len(ini, cClear, "垂木欠幅ｸﾘｱ", "0");
    FoundationNotchDepth = Len(ini, cClear, "基礎欠き深さ", "5");
    FoundationNotchWidth = Len(ini, cClear, "基礎欠き高巾", "0");
    const char* boltKeys[7] = {"仕口ボルトＡ", "仕口ボルトＢ", "仕口ボルトＣ", "仕口ボルトＤ",
                               "仕口ボルトＥ", "仕口ボルトＦ", "仕口ボルトＧ"};
    const char* boltDefaults[7] = {"57", "57", "30", "15", "23", "45", "24"};
    // Keys and defaults are paired by position, so both tables must keep the same order; index 0
    // is Ａ and index 6 is Ｇ.
    for (size_t i = 0; i < 7; ++i) JointBolts[i] = Len(ini, cEnv, boltKeys[i], boltDefaults[i]);
    TaruMarking = ini.ReadInteger(cEnv, "垂木墨付け", 1);
    InsideCornerClear1 = Len(ini, cClear, "入り隅調整材クリア1", "0");
    InsideCornerClear2 = Len(ini, cClear, "入り隅調整材クリア2", "0");
    StudBraceNotch = ini.ReadInteger(cEnv, "間柱筋違い欠き", 1);
    NedaNotchClear2 = Len(ini, cClear, "根太欠きクリア２", "0");
    NedaNotchClear3 = Len(ini, cClear, "根太欠きクリア３", "0");
    NedaNotchClear1 = Len(ini, cClear, "根太欠きクリア１", "0");
    HiuchiNotchClear2 = Len(ini, cClear, "火打ち欠きクリア２", "0");
    HiuchiNotchClear3 = Len(ini, cClear, "火打ち欠きクリア３", "0");
    HiuchiNotchClear1 = Len(ini, cClear, "火打ち欠きクリア１", "0");
    ColmTopMarking = ini.ReadInteger(cEnv, "柱に天端墨出し", 1);
    StudFloorPlyNotch = ini.ReadInteger(cEnv, "間柱床合板欠き", 1);
    WatariNotchClear1 = Len(ini, cClear, "渡欠きクリア１", "0");
    WatariNotchClear2 = Len(ini, cClear, "渡欠きクリア２", "0");
    HozoBoltTolerance = Len(ini, cEnv, "ホゾボルト許容値", "0");
    JointBoltDepth = Len(ini, cEnv, "仕口ボルト深さ", "0");
    OobikiNotchClear2 = Len(ini, cClear, "大引き欠きクリア２", "0");
    OobikiNotchClear3 = Len(ini, cClear, "大引き欠きクリア３", "0");
    OobikiNotchClear1 = Len(ini, cClear, "大引き欠きクリア１", "0");
    StudReceiverEndClear = Len(ini, cClear, "間柱受端部クリア", "0");
    TaruNotchClear1 = Len(ini, cClear, "垂木欠きクリア１", "0");
    TaruNotchClear2 = Len(ini, cClear, "垂木欠きクリア２", "0");
    const char* hdKeys[3] = {"ﾎｰﾙﾀﾞｳﾝ座堀１", "ﾎｰﾙﾀﾞｳﾝ座堀２", "ﾎｰﾙﾀﾞｳﾝ座堀３"};
    for (size_t i = 0; i < 3; ++i) HoldDownCounterbores[i] = Len(ini, cEnv, hdKeys[i], "21");
    const char* out = "出力設定";
    for (int i = 0; i < cOutputKindCount; ++i) {
        std::string key = GetOutputKindKey(i);
        // Kinds 15 and 16 are also accepted under a second key, tried when the usual one is
        // absent. If both exist, the usual one wins.
        if (i == 15 && !ini.ValueExists(out, key)) key = "筋交い";
        if (i == 16 && !ini.ValueExists(out, key)) key = "筋交い確認用";
        // A missing key means on, and 1 is the one value that counts as on: 0 or 2 gives off.
        Outputs[static_cast<size_t>(i)] = ini.ReadInteger(out, key, 1) == 1;
    }
    Thp1Side70 = Len(ini, cMetal, "THP-1_70側", "0");
    Thp1Side50 = Len(ini, cMetal, "THP-1_50側", "0");
    ApsEndSlitLength = Len(ini, cMetal, "APS端部スリット長さ", "0");
    ApsEndSlitUpDown = Len(ini, cMetal, "APS端部スリット上下", "0");
    HousingOwnClear = Len(ini, cEnv, "大入れ自材クリア", "0");
    BayWindowZahoriInner = Len(ini, cEnv, "出窓意匠座堀深さ内", "5");
    BayWindowZahoriOuter = Len(ini, cEnv, "出窓意匠座堀深さ外", "25");
}

// The check comes before the cast because -1 would become a huge size_t, and operator[] does not
// check its index.
double TNCEnvIni::GetJointBolt(int Index) const {
    if (Index < 0 || Index > 6) throw ERangeError("範囲外の値です: " + std::to_string(Index));
    return JointBolts[static_cast<size_t>(Index)];
}

// The index counts from 0 while the keys count from １, so index 2 returns ﾎｰﾙﾀﾞｳﾝ座堀３.
double TNCEnvIni::GetHoldDownCounterbore(int Index) const {
    if (Index < 0 || Index > 2) throw ERangeError("範囲外の値です: " + std::to_string(Index));
    return HoldDownCounterbores[static_cast<size_t>(Index)];
}
