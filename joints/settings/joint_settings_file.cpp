/*
 * Keeps the joint settings in memory as text, reads and writes them as an ini file, and checks
 * such files before they are used. BuildJointSettingsKeys lists the keys with form, default and
 * gate; that list drives loading, saving and the checks. TJointSettingsValues holds the texts, the
 * placement rules, the joint names and the list of named environments. Load records values that do
 * not fit and codes without a master row, and Save refuses while such findings stand. The free
 * functions at the end run the same checks on a file without the dialog.
 */
#include "joints/settings/joint_settings_file.h"

#include <cmath>
#include <cstring>
#include <set>

#include "core/settings/environment_globals.h"
#include "core/settings/environment_masters.h"
#include "core/text/settings_file_damage.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/write_guard.h"
#include "core/masters/general_masters.h"
#include "core/masters/joint_code_names.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "core/settings/nc_kinds.h"

// Depths in millimetres as text, since they also form part of the key names. The index into this
// table is the DepthIndex of HagoitaDefault and DousashiDefault.
const std::array<const char*, 14> cBoltTableDepths = {"90",  "105", "120", "150", "180", "210", "240",
                                                      "270", "300", "330", "360", "390", "420", "450"};

namespace {

const char* const cEnv = "仕口環境";
const char* const cMetal = "金物配置";
const char* const cClear = "ｸﾘｱﾗﾝｽ";
const char* const cNames = "仕口名称";
const char* const cOther = "その他";
// Eleven items, one for each box of PairBoxes; a changed item count would no longer match the
// boxes.
const char* const cPairAri = "0,39.5,115,36,120,36,135,36,999,0,0";
const char* const cListFile = "_List.dat";

// The control character keeps section and key apart: without it "a" with "bc" and "ab" with "c"
// would share one slot.
std::string SlotKey(std::string_view Section, std::string_view Key) {
    std::string k(Section);
    k += '\x01';
    k += Key;
    return k;
}

bool MakerFlag(const TMetalMaker& Maker, const char* Key) {
    for (size_t i = 0; i < cMetalMakerJointKeys.size(); ++i)
        if (std::strcmp(cMetalMakerJointKeys[i], Key) == 0) return Maker.Joints[i];
    return false;
}

// Masters keep these sizes in tenths: 125 becomes "12.5".
std::string TenthsText(Integer Tenths) { return FloatToStrTrim(static_cast<Extended>(Tenths) / 10); }

// Collects key definitions while the section and the gate act as current settings: Add copies both
// into each new key. A gate therefore holds until it is set back to Always. The order of the Add
// calls is the order in which keys are loaded and written.
class TKeyTable {
public:
    std::vector<TJointKeyDef> Keys;
    std::string Section = cEnv;
    TJointKeyGate Gate = TJointKeyGate::Always;

    // The reference points into the vector and ends with the next Add, so callers set their extra
    // field at once.
    TJointKeyDef& Add(const std::string& Key, TJointKeyForm Form, const std::string& Default, int Items = 0) {
        TJointKeyDef d;
        d.Section = Section;
        d.Key = Key;
        d.Form = Form;
        d.Default = Default;
        d.Gate = Gate;
        d.Items = Items;
        Keys.push_back(d);
        return Keys.back();
    }
    void Len(const std::string& Key, const std::string& Default) { Add(Key, TJointKeyForm::Length, Default); }
    void Lens(std::initializer_list<const char*> Names, const std::string& Default) {
        for (const char* n : Names) Len(n, Default);
    }
    void Int(const std::string& Key, int Default) { Add(Key, TJointKeyForm::Integer, IntToStr(Default)); }
    void Flag(const std::string& Key, int Default) { Add(Key, TJointKeyForm::Flag, IntToStr(Default)); }
    void Inv(const std::string& Key, int Default) { Add(Key, TJointKeyForm::Inverted, IntToStr(Default)); }
    void Choice(const std::string& Key, int Default, int Items = 2) {
        Add(Key, TJointKeyForm::Choice, IntToStr(Default), Items);
    }
    void OneOrZero(const std::string& Key, int Default) { Add(Key, TJointKeyForm::OneOrZero, IntToStr(Default)); }
    // Marks the spot where the rules or the names are handled during loading and saving. It has no
    // key of its own and does not take the current gate.
    void Place(TJointKeyPlace P) {
        TJointKeyDef d;
        d.Section = Section;
        d.Place = P;
        Keys.push_back(d);
    }
};

void AddJointEnvKeys(TKeyTable& t) {
    t.Section = cEnv;
    t.Len("ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ", "25");
    t.Len("ｱﾝｶｰ柱芯距離", "120");
    t.Len("ｱﾝｶｰスパン", "1820");
    t.Len("ｱﾝｶｰ土台端距離", "120");
    t.Inv("ｱﾝｶｰ通し柱判断", 0);
    t.Inv("ｱﾝｶｰ管柱判断", 0);
    t.Inv("ｱﾝｶｰﾍﾞﾗﾝﾀﾞ柱判断", 1);
    t.Inv("ｱﾝｶｰ独立柱判断", 1);
    t.Inv("ｱﾝｶｰ基礎判断", 0);
    t.Inv("ｱﾝｶｰＮＣ出力", 1);

    t.Len("火打ち切欠深さ", "15");
    t.Len("火打ちﾎﾞﾙﾄ距離", "112");
    t.Len("火打ち座彫深さ", "21");
    t.OneOrZero("火打ちボルト位置", 0);
    t.OneOrZero("座掘り表示切替", 0);
    t.Len("座掘り表示", "100");

    t.Len("寄せアリ距離", "120");
    t.Len("寄せアリ90", "0");
    t.Len("寄せアリ105", "7.5");
    t.Len("寄せアリ115", "12.5");
    t.Len("寄せアリ120", "15");
    t.Len("寄せアリ135", "22.5");
    t.Len("寄せアリ150", "30");
    t.Len("片両ﾎﾞﾙﾄ南北", "50");
    t.Len("片両ﾎﾞﾙﾄ東西", "75");
    for (const char* m : {"通し柱", "管柱", "小屋束"}) {
        t.Len(std::string(m) + "ホゾ柱脚", "45");
        t.Len(std::string(m) + "ホゾ柱頭", "60");
    }
    t.Len("間柱ホゾ柱脚", "30");
    t.Len("間柱ホゾ柱頭", "30");
    t.Len("ホゾ寄せ距離", "120");
    t.Len("ホゾ寄せ量", "12.5");
    t.Choice("ホゾ芯位置", 0);
    t.Len("間柱深さ柱脚", "9");
    t.Len("間柱深さ柱頭", "9");
    t.Lens({"座彫深さ羽子板", "座彫深さ片引き", "座彫深さ短冊"}, "21");
    t.Len("端部番付け距離", "60");
    t.Len("追掛け継手Ａ", "167.5");
    t.Len("追掛け継手Ｂ", "30");
    t.Len("追掛け継手Ｃ", "20");
    const std::array<std::pair<const char*, const char*>, 7> bolts = {{{"Ａ", "57"},
                                                                       {"Ｂ", "57"},
                                                                       {"Ｃ", "30"},
                                                                       {"Ｄ", "15"},
                                                                       {"Ｅ", "23"},
                                                                       {"Ｆ", "45"},
                                                                       {"Ｇ", "24"}}};
    for (const auto& [letter, def] : bolts) t.Len(std::string("仕口ボルト") + letter, def);
    t.Len("追掛け継手長さ", "197.5");
    t.Len("台持ち継手長さ", "197.5");
    t.Len("土台貫通ホゾ", "0");
    t.Len("仕口自動伸縮値", "75");
    t.Len("ホゾボルト許容値", "0");
    t.Len("仕口ボルト深さ", "0");

    t.Flag("羽子板自動材成", 0);
    t.Len("羽子板自動材成値", "210");
    t.Flag("羽子板自動材長", 0);
    t.Len("羽子板自動材長値", "2");
    t.Choice("羽子板自動ﾃﾞﾌｫﾙﾄ", 0);
    // The steel brace table runs from RF down to storey 1.
    for (int r = 1; r <= 6; ++r) t.Len("鋼製火打ち高さ" + IntToStr(7 - r), "0");
    t.Lens({"ﾎｰﾙﾀﾞｳﾝ座堀１", "ﾎｰﾙﾀﾞｳﾝ座堀２", "ﾎｰﾙﾀﾞｳﾝ座堀３"}, "21");
    t.Len("兜蟻条件量", "30");
    t.Len("茶臼条件量", "30");
    t.Len("兜蟻条件庇", "75");
    t.Len("茶臼条件庇", "75");
    // Two keys for each depth, such as "羽子板上側90" and "羽子板下側90". BoltTable makes an empty or "0"
    // value count as the default when read and when written.
    for (int d = 0; d < 14; ++d) {
        t.Add(std::string("羽子板上側") + cBoltTableDepths[d], TJointKeyForm::Length, HagoitaDefault(d, true)).BoltTable =
            true;
        t.Add(std::string("羽子板下側") + cBoltTableDepths[d], TJointKeyForm::Length, HagoitaDefault(d, false))
            .BoltTable = true;
    }
    // Fourteen depths with ten columns give 140 keys, from "同横差し90_1" to "同横差し450_10".
    for (int d = 0; d < 14; ++d)
        for (int c = 1; c <= 10; ++c)
            t.Add(std::string("同横差し") + cBoltTableDepths[d] + "_" + IntToStr(c), TJointKeyForm::Length,
                  DousashiDefault(d, c))
                .BoltTable = true;
    t.Place(TJointKeyPlace::Rules);

    t.Len("仕口長さ蟻継", "39");
    t.Len("仕口長さ蟻継１", "15");
    t.Len("仕口長さ鎌継", "135");
    t.Len("仕口長さ鎌継１", "15");
    t.Len("仕口長さ胴差①", "27");
    t.Len("仕口長さ胴差②", "15");
    t.Len("仕口長さ桁差", "30");
    // Declared as a length, but the text is a list of items; IsPairList recognises these keys by
    // name and ReadKey treats them apart.
    t.Len("仕口長さ蟻", cPairAri);
    t.Len("仕口長さ大入", "0,12,90,13.5,105,18.5,115,15,999,0,0");
    t.Len("仕口長さ化粧蟻", cPairAri);
    t.Len("仕口長さ桁差し持たせ", cPairAri);
    t.Len("渡欠き深さ", "15");
    t.Len("柱もたせ返り寸法", "39");
    t.Len("大引き彫り深さ", "15");
    t.Len("出窓意匠座堀深さ内", "5");
    t.Len("出窓意匠座堀深さ外", "25");
    t.Lens({"垂木継手角度", "破風継手角度", "鼻隠継手角度"}, "45");
    t.Flag("小屋パネル使用", 0);
    t.Lens({"小屋パネルクリア隅", "小屋パネルクリア谷", "小屋パネル厚み"}, "0");
    t.OneOrZero("隅谷下欠き", 1);
    t.OneOrZero("垂木下欠き", 0);
    t.Len("ケラバカット", "90");
    t.Len("垂木軒先加工", "0");
    t.Lens({"欠きクリア上", "欠きクリア横"}, "5");
    t.Lens({"床-柱欠きクリア", "床-筋違いクリア", "床-間柱欠きクリア"}, "5");
    t.Len("根太欠き", "15");
    t.Len("根太欠き自材クリア", "0");
    const char* const aikaki[] = {"土台", "大引", "母屋", "棟木", "隅木", "谷木"};
    for (const char* m : aikaki) t.Len(std::string("相欠き") + m + "_L", "135");
    for (const char* m : aikaki) t.Len(std::string("相欠き") + m + "_H", "45");

    // Adds the clearances of all places first and then the hold-down choices, for example
    // "垂木クリア棟部" and later "垂木押さえ棟部".
    const auto boards = [&t](const char* Member, std::initializer_list<const char*> Places) {
        for (const char* p : Places) t.Len(std::string(Member) + "クリア" + p, "0");
        for (const char* p : Places) t.Choice(std::string(Member) + "押さえ" + p, 0);
    };
    boards("垂木", {"棟部", "隅部", "谷部", "壁際", "継手"});
    boards("破風", {"棟部", "継手", "鼻隠し"});
    boards("鼻隠し", {"継手", "破風"});
    boards("野地", {"棟部", "隅部", "谷部", "壁際(水平)", "壁際(勾配)"});

    t.Flag("垂木墨付け", 1);
    t.Flag("間柱筋違い欠き", 1);
    t.Flag("柱に天端墨出し", 1);
    t.Flag("間柱床合板欠き", 1);
    t.Lens({"蟻継手", "鎌継手", "相欠き継手", "追掛け継手", "台持ち継手"}, "0");
    t.Flag("継手♂♀土台", 1);
    t.Len("梁ﾎﾞﾙﾄ高さ", "50");
    // The gate covers only the next line and is set back right after; otherwise the keys that
    // follow in other sections would be tied to it too.
    t.Gate = TJointKeyGate::Housing;
    t.Lens({"大入れ下まくり", "大入れ上まくり", "大入れ自材クリア"}, "0");
    t.Gate = TJointKeyGate::Always;
}

// Part of this list depends on the masters in the context: one set of keys for each hardware row.
// With null masters those keys are missing, so a key list built from an empty context does not
// cover them.
void AddMetalKeys(TKeyTable& t, const TJointSettingsContext& c) {
    t.Section = cMetal;
    t.Choice("柱勝ち負け", 0);
    t.Choice("木建MPB", 0);
    t.Choice("ＴＳ工法BP1C", 0);
    t.Len("座堀深さ", "15");
    t.Gate = TJointKeyGate::InitColmMetal;
    // The default -1 is only the file's default. The constructor and Load put the first offered
    // item of the position in its place.
    for (int p = 1; p <= 6; ++p) t.Int("柱金物初期" + IntToStr(p), -1);
    t.Gate = TJointKeyGate::Always;
    t.Flag("ボルト変更チェック", 0);
    // The bolt rows of the change grid are filled by nothing: every row
    // stands for the key without a bolt code.
    const Integer firstBolt = c.Bolts && c.Bolts->Count() > 0 ? c.Bolts->Get(0)->Code : -1;
    // The default is the code of the first bolt row, or -1 when there is no bolt master or it is
    // empty.
    t.Int("ボルト変更", firstBolt);
    t.Gate = TJointKeyGate::Nc7;
    if (c.ColmMetal)
        for (int i = 0; i < c.ColmMetal->Count(); ++i) {
            const TMetalData* m = c.ColmMetal->Get(i);
            // The key is built from the hardware name, so renaming a master row leaves its stored
            // value under the old name. CurrentAsDefault makes an absent key keep the value held
            // in memory.
            t.Add(m->Name + "_ピンクリア", TJointKeyForm::Length, "0").CurrentAsDefault = true;
            using C = TColumnHardwareColumns;
            // The default is the master's own size, taken from tenths to text.
            t.Add(m->Name + "_ホゾ穴径柱側", TJointKeyForm::Length, TenthsText(m->GetInt(C::TenonHoleColumn)))
                .CurrentAsDefault = true;
            t.Add(m->Name + "_ホゾ穴径梁側", TJointKeyForm::Length, TenthsText(m->GetInt(C::TenonHoleBeam)))
                .CurrentAsDefault = true;
        }
    if (c.BeamMetal)
        for (int i = 0; i < c.BeamMetal->Count(); ++i) {
            const TMetalData* m = c.BeamMetal->Get(i);
            t.Add(m->Name + "_ピンクリア", TJointKeyForm::Length, "0").CurrentAsDefault = true;
            const Integer slit = m->GetInt(TBeamHardwareColumns::SlitDepth);
            t.Add(m->Name + "_スリット深さ", TJointKeyForm::Length, TenthsText(slit)).CurrentAsDefault = true;
        }
    // From here two NC kinds share the keys; the gate goes back to the single kind for the flag
    // further down.
    t.Gate = TJointKeyGate::Nc7Or16;
    t.Len("ボルト穴径", "12");
    t.Len("ピン穴径", "12");
    t.Len("座堀穴径", "60");
    t.Gate = TJointKeyGate::Nc7;
    t.Inv("座掘りつき加工", 1);
    t.Gate = TJointKeyGate::Thp;
    t.Lens({"THP-1_70側", "THP-1_50側"}, "0");
    t.Gate = TJointKeyGate::Aps;
    t.Lens({"APS端部スリット上下", "APS端部スリット長さ"}, "0");
    t.Gate = TJointKeyGate::Always;
}

void AddClearanceKeys(TKeyTable& t) {
    t.Section = cClear;
    t.Len("垂木欠幅ｸﾘｱ", "0");
    for (int i = 1; i <= 4; ++i) t.Len("筋かいｸﾘｱ" + IntToStr(i), "0");
    for (int i = 1; i <= 3; ++i) t.Len("窓台マグサｸﾘｱ" + IntToStr(i), "0");
    // Numbers 2 and 9 hold the same values as "間柱深さ柱脚" and "間柱深さ柱頭"; ApplyStudMirror brings them
    // into line before a save.
    for (int i = 1; i <= 20; ++i) t.Len("間柱ｸﾘｱ" + IntToStr(i), "0");
    t.Len("基礎欠き深さ", "5");
    t.Len("基礎欠き高巾", "0");
    t.Lens({"入り隅調整材クリア1", "入り隅調整材クリア2", "垂木欠きクリア１", "垂木欠きクリア２", "根太欠きクリア１",
            "根太欠きクリア２", "根太欠きクリア３", "火打ち欠きクリア１", "火打ち欠きクリア２", "火打ち欠きクリア３",
            "渡欠きクリア１", "渡欠きクリア２", "大引き欠きクリア１", "大引き欠きクリア２", "大引き欠きクリア３",
            "間柱受端部クリア"},
           "0");
}

void AddOtherKeys(TKeyTable& t) {
    t.Section = cOther;
    t.Gate = TJointKeyGate::Nc7Or16;
    t.Lens({"間柱クリア", "垂木欠きクリア", "垂木欠き深さ", "印字_基準長さ"}, "0");
    // The second pass adds the same set again with "_未満" at the end of each key.
    for (const char* suffix : {"", "_未満"}) {
        const std::string s = suffix;
        t.Flag("印字_材番柱材ﾁｪｯｸ" + s, 1);
        t.Len("印字_材番柱材" + s, "500");
        t.Flag("印字_材番横材ﾁｪｯｸ" + s, 1);
        t.Len("印字_材番横材" + s, "500");
        t.Flag("印字_地番柱脚ﾁｪｯｸ" + s, 1);
        t.Len("印字_材番柱脚距離" + s, "200");
        t.Flag("印字_地番柱頭ﾁｪｯｸ" + s, 1);
        t.Len("印字_材番柱頭距離" + s, "200");
        t.Flag("印字_地番開始ﾁｪｯｸ" + s, 1);
        t.Len("印字_材番開始距離" + s, "200");
        t.Flag("印字_地番終了ﾁｪｯｸ" + s, 1);
        t.Len("印字_材番終了距離" + s, "200");
    }
    t.Gate = TJointKeyGate::Always;
}

// Pair lists are comma text both ways (quotes and blanks kept by the
// platform's comma-text rules), so load, save, load gives the same boxes.
std::vector<std::string> SplitComma(const std::string& Text) {
    TStringList items;
    items.SetCommaText(Text);
    std::vector<std::string> out;
    for (int i = 0; i < items.Count(); ++i) out.push_back(items[i]);
    return out;
}

// Writes eleven items even when boxes are empty, so the position of an item keeps its box.
std::string JoinComma(const std::array<std::string, 11>& Boxes) {
    TStringList items;
    for (const std::string& b : Boxes) items.Add(b);
    return items.CommaText();
}

bool IsPairList(const TJointKeyDef& d) {
    return d.Section == cEnv &&
           (d.Key == "仕口長さ蟻" || d.Key == "仕口長さ大入" || d.Key == "仕口長さ化粧蟻" || d.Key == "仕口長さ桁差し持たせ");
}

}  // namespace

// Depth index 1 is 105 mm and gives "52.5" for the upper side and "0" for the lower. From index
// 10, 360 mm, both sides give "60".
std::string HagoitaDefault(int DepthIndex, bool Upper) {
    // "The first nine depths (90 .. 330)" names ten depths; the range 90 .. 330 holds.
    if (DepthIndex >= 10) return "60";
    if (!Upper) return "0";
    return FloatToStrTrim(static_cast<Extended>(StrToInt(cBoltTableDepths[static_cast<size_t>(DepthIndex)])) / 2);
}

// For a depth of 120, columns 3 and 4 give 60, columns 7, 9 and 10 give 40, column 8 gives 80 and
// the others the full 120.
std::string DousashiDefault(int DepthIndex, int Column) {
    const int d = StrToInt(cBoltTableDepths[static_cast<size_t>(DepthIndex)]);
    switch (Column) {
        case 3:
        case 4: return IntToStr(DivTol(d, 2, 1e-11));
        case 7:
        case 9:
        case 10: return IntToStr(DivTol(d, 3, 1e-11));
        case 8: return IntToStr(2 * DivTol(d, 3, 1e-11));
        default: return IntToStr(d);
    }
}

// The order of these calls decides the order in which a save writes the sections. The key list
// holds the gated keys too; whether one counts is asked later through JointKeyInUse.
std::vector<TJointKeyDef> BuildJointSettingsKeys(const TJointSettingsContext& Context) {
    TKeyTable t;
    AddJointEnvKeys(t);
    AddMetalKeys(t, Context);
    AddClearanceKeys(t);
    t.Section = cNames;
    t.Place(TJointKeyPlace::Names);
    AddOtherKeys(t);
    return std::move(t.Keys);
}

// Tells whether a key counts for this maker and NC kind. A key not in use is not read by Load, and
// Save carries its stored text over unchanged instead of deciding it.
bool JointKeyInUse(const TJointKeyDef& Def, const TJointSettingsContext& Context) {
    const int kind = Context.Maker.Kind, nc = Context.NcKind;
    switch (Def.Gate) {
        case TJointKeyGate::Always: return true;
        case TJointKeyGate::Housing: return Context.Maker.Zairai && MakerFlag(Context.Maker, "大入れ");
        // BuildInitColmLists tests the same maker kinds; the two lists have to change together, or
        // positions would have items without keys or keys without items.
        case TJointKeyGate::InitColmMetal: return kind == 0 || kind == 4 || kind == 5 || kind == 7 || kind == 8;
        case TJointKeyGate::Nc7: return nc == 7;
        case TJointKeyGate::Nc7Or16: return nc == 7 || nc == 16;
        case TJointKeyGate::Thp: return nc == 10 || nc == 11 || nc == 20;
        case TJointKeyGate::Aps: return kind == 10;
    }
    return false;
}

std::string JointEnvNameProblem(std::string_view Name) { return CheckEnvMasterName(Name); }

// fKeys is built from fContext, so fContext has to be declared before fKeys in the class: members
// are initialised in the order of their declaration.
TJointSettingsValues::TJointSettingsValues(TJointSettingsContext Context)
    : fContext(std::move(Context)), fKeys(BuildJointSettingsKeys(fContext)) {
    // Gates are not asked here, so keys that are out of use also have their default in a slot.
    for (const TJointKeyDef& d : fKeys)
        if (d.Place == TJointKeyPlace::Key) Slot(d.Section, d.Key) = d.Default;
    BuildShikuRules(fRules);
    std::array<TStringList, cChoiceListCount> lists;
    BuildChoiceLists(fContext.Maker, lists);
    // The choices have to be in place before the texts are loaded, since loading skips rules
    // without them.
    PlaceShikuRules(fRules, lists);
    // Before any file is read the rules show what an absent key reads as.
    LoadShikuRuleTexts(fRules, TMemIniFile(""), fContext.Maker.Kind);
    // The codes entered here are the only ones whose names Load reads and a save writes; codes
    // without a grid row stay out.
    for (int code = 0; code < cJointCodeCount; ++code)
        if (JointNameRow(code, fContext.Maker) >= 0) fNames[code] = JointCodeDefaultNames[static_cast<size_t>(code)];
    BuildInitColmLists();
    // Replaces the default -1 by the first item offered for the position. It needs the lists built
    // just before; a position without items stays at -1.
    for (int p = 1; p <= 6; ++p) {
        const auto& items = fInitColm[static_cast<size_t>(p - 1)];
        SetValue(cMetal, "柱金物初期" + IntToStr(p), IntToStr(items.empty() ? -1 : items.front().second));
    }
}

// Sorts the column hardware rows into the six positions by maker kind and hardware kind. For maker
// kind 0, a row of hardware kind 5 goes to positions 1 and 3, one of kind 10 to all six. Rows that
// match no case are offered nowhere.
void TJointSettingsValues::BuildInitColmLists() {
    for (auto& l : fInitColm) l.clear();
    const int kind = fContext.Maker.Kind;
    if (!fContext.ColmMetal || !(kind == 0 || kind == 4 || kind == 5 || kind == 7 || kind == 8)) return;
    for (int i = 0; i < fContext.ColmMetal->Count(); ++i) {
        const TMetalData* m = fContext.ColmMetal->Get(i);
        const int t = static_cast<int>(m->GetKind(TColumnHardwareColumns::Kind));
        std::vector<int> positions;
        const auto in = [t](int a, int b) { return t >= a && t <= b; };
        if (kind == 0) {
            if (in(1, 4) || in(9, 13) || in(31, 33)) positions = {1, 2, 3, 4, 5, 6};
            else if (t == 5 || t == 6 || t == 50) positions = {1, 3};
        } else if (kind == 4 || kind == 5) {
            if (in(1, 4) || in(8, 11)) positions = {1, 2, 3, 4, 5, 6};
            else if (in(12, 14)) positions = {1};
        } else if (kind == 7) {
            if (in(1, 2)) positions = {1, 2, 3, 4, 5, 6};
            else if (t == 3) positions = {1};
        } else {
            // Only maker kind 8 reaches this branch; its rows go to positions 5 and 6 whatever
            // their hardware kind.
            positions = {5, 6};
        }
        // Items keep the order of the master, so the first item of a position is the first fitting
        // master row.
        for (int p : positions)
            fInitColm[static_cast<size_t>(p - 1)].emplace_back(m->Name, static_cast<int>(m->Code));
    }
}

// Position counts from 1 to 6; a number outside that range makes at() throw std::out_of_range.
const std::vector<std::pair<std::string, int>>& TJointSettingsValues::InitColmItems(int Position) const {
    return fInitColm.at(static_cast<size_t>(Position - 1));
}

// Creates an empty entry when the key is not there yet, so reading goes through Value instead,
// which leaves the map as it is.
std::string& TJointSettingsValues::Slot(std::string_view Section, std::string_view Key) {
    return fValues[SlotKey(Section, Key)];
}

std::string TJointSettingsValues::Value(std::string_view Section, std::string_view Key) const {
    auto it = fValues.find(SlotKey(Section, Key));
    return it == fValues.end() ? std::string() : it->second;
}

// Text that is no integer, an empty text and an unknown key give 0, so a caller that must tell
// them apart needs HasKey or Value.
int TJointSettingsValues::IntValue(std::string_view Section, std::string_view Key) const {
    return StrToIntDef(Value(Section, Key), 0);
}

// Takes the text as it is, without the checks of ReadKey. A key that is not in fKeys is kept in
// memory but not written by a save.
void TJointSettingsValues::SetValue(std::string_view Section, std::string_view Key, std::string_view Text) {
    Slot(Section, Key) = std::string(Text);
}

bool TJointSettingsValues::HasKey(std::string_view Section, std::string_view Key) const {
    return fValues.count(SlotKey(Section, Key)) > 0;
}

// Lists values with gates ignored, so keys out of use appear too. The names are section, "/" and
// key for settings, the rule key for rules, and "名称" with the code for names.
std::vector<std::pair<std::string, std::string>> TJointSettingsValues::AllValues() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const TJointKeyDef& d : fKeys)
        if (d.Place == TJointKeyPlace::Key) out.emplace_back(d.Section + "/" + d.Key, Value(d.Section, d.Key));
    for (int b = 0; b < fRules.Count(); ++b) {
        // GetSet has no const form; the cast is used for reading only.
        TShikuSet& set = const_cast<TShikuList&>(fRules).GetSet(b);
        for (int j = 0; j < set.Count(); ++j) out.emplace_back(set.GetRule(j).Key(), set.GetRule(j).Text);
    }
    for (const auto& [code, name] : fNames) out.emplace_back("名称" + IntToStr(code), name);
    out.emplace_back("環境", SelectedEnv());
    return out;
}

// A list with fewer than eleven items leaves the remaining boxes empty, and items beyond the
// eleventh are dropped.
std::array<std::string, 11> TJointSettingsValues::PairBoxes(std::string_view Key) const {
    std::array<std::string, 11> boxes;
    std::vector<std::string> items = SplitComma(Value(cEnv, Key));
    for (size_t i = 0; i < boxes.size() && i < items.size(); ++i) boxes[i] = items[i];
    return boxes;
}

// Rewrites the whole list around the one changed box. Box counts from 0 to 10; another index makes
// at() throw before the value is stored.
void TJointSettingsValues::SetPairBox(std::string_view Key, int Box, std::string_view Text) {
    std::array<std::string, 11> boxes = PairBoxes(Key);
    boxes.at(static_cast<size_t>(Box)) = std::string(Text);
    SetValue(cEnv, Key, JoinComma(boxes));
}

// Empty text stands for no selection and is also what a save then writes as the environment name.
std::string TJointSettingsValues::SelectedEnv() const {
    return EnvIndex >= 0 && EnvIndex < static_cast<int>(EnvNames.size()) ? EnvNames[static_cast<size_t>(EnvIndex)]
                                                                         : std::string();
}

void TJointSettingsValues::ReadKey(const TMemIniFile& Ini, const TJointKeyDef& d) {
    // v refers to the stored slot, so it still holds the previous value until it is assigned
    // below.
    std::string& v = Slot(d.Section, d.Key);
    if (IsPairList(d)) {
        // Items go to the boxes in turn; boxes without an item keep their text.
        std::array<std::string, 11> boxes = PairBoxes(d.Key);
        // An absent key gives the eleven default items. A stored "0,40" replaces the first two
        // boxes and leaves the other nine as they were before the load.
        const std::vector<std::string> items = SplitComma(Ini.ReadString(d.Section, d.Key, d.Default));
        for (size_t i = 0; i < items.size() && i < boxes.size(); ++i) boxes[i] = items[i];
        v = JoinComma(boxes);
        return;
    }
    if (d.Form == TJointKeyForm::Length) {
        // With CurrentAsDefault an absent key leaves the held value, so after several loads it can
        // come from an earlier file.
        v = Ini.ReadString(d.Section, d.Key, d.CurrentAsDefault ? v : d.Default);
        if (d.BoltTable && (v == "0" || v.empty())) v = d.Default;
        return;
    }
    const Integer def = StrToIntDef(d.Default, 0);
    Integer n = Ini.ReadInteger(d.Section, d.Key, def);
    // Brings loose numbers into the range of the form. A stored 2 becomes 1 as a Flag but 0 as
    // OneOrZero. Inverted is only reduced to 0 or 1 here and keeps the file's sense.
    switch (d.Form) {
        case TJointKeyForm::Flag: n = n != 0 ? 1 : 0; break;
        case TJointKeyForm::Inverted: n = n == 0 ? 0 : 1; break;
        case TJointKeyForm::OneOrZero: n = n == 1 ? 1 : 0; break;
        case TJointKeyForm::Choice:
            // With two items a stored 5 becomes 1 and a stored -7 becomes -1, the value for no
            // choice.
            if (n >= d.Items) n = d.Items - 1;
            if (n < 0) n = -1;
            break;
        default: break;
    }
    v = IntToStr(n);
}

// Reads in a fixed order: the environment name, then the keys in use, then the findings about
// unfit values and unknown codes, and last the positions the file leaves open. The findings
// replace those of the previous load and decide whether Save will write.
void TJointSettingsValues::Load(const std::string& Path) {
    TMemIniFile ini(Path);
    // A file without the name section leaves the selection alone; one that names an unlisted
    // environment clears it.
    if (ini.SectionExists(cNameSection)) {
        const std::string name = ini.ReadString(cNameSection, "名称", "");
        EnvIndex = -1;
        for (size_t i = 0; i < EnvNames.size(); ++i)
            if (EnvNames[i] == name) EnvIndex = static_cast<int>(i);
    }
    for (const TJointKeyDef& d : fKeys) {
        if (!JointKeyInUse(d, fContext)) continue;
        if (d.Place == TJointKeyPlace::Rules) LoadShikuRuleTexts(fRules, ini, fContext.Maker.Kind);
        else if (d.Place == TJointKeyPlace::Names) {
            for (auto& [code, name] : fNames) {
                const char* builtIn = JointCodeDefaultNames[static_cast<size_t>(code)];
                // Names are stored under the built-in label, not under the code, and an absent
                // name falls back to that label.
                name = ini.ReadString(cNames, builtIn, builtIn);
            }
        } else
            ReadKey(ini, d);
    }
    // Has to run before UnfitValues is taken, because what it notes on ini becomes part of fUnfit.
    NoteUnfitJointSettings(ini, fKeys);
    fLoadedPath = Path;
    fUnfit = ini.UnfitValues();
    fNoRow = JointSettingsCodeProblems(ini, fContext, "確定できません");
    // A position the file leaves open shows its first item. A code the file
    // holds stays, also one the position does not offer (-1 leaves the choice
    // to the placement): OK without a change keeps the file as it is.
    for (int p = 1; p <= 6; ++p) {
        const auto& items = fInitColm[static_cast<size_t>(p - 1)];
        const std::string key = "柱金物初期" + IntToStr(p);
        if (ini.ValueExists(cMetal, key)) continue;
        // For an absent key in use, ReadKey has just put the default -1 over the constructor's
        // choice, so the first item has to be set again here.
        const int code = IntValue(cMetal, key);
        bool found = false;
        for (const auto& it : items) found = found || it.second == code;
        if (!found) SetValue(cMetal, key, IntToStr(items.empty() ? -1 : items.front().second));
    }
}

// The same two depths live in two sections, and the NC kind decides which one leads. For kNcShinx
// the clearance values overwrite the environment values; for the others it is the other way round,
// so an edit on the following side is lost at a save.
void TJointSettingsValues::ApplyStudMirror() {
    if (fContext.NcKind == kNcShinx) {
        SetValue(cEnv, "間柱深さ柱脚", Value(cClear, "間柱ｸﾘｱ2"));
        SetValue(cEnv, "間柱深さ柱頭", Value(cClear, "間柱ｸﾘｱ9"));
    } else {
        SetValue(cClear, "間柱ｸﾘｱ2", Value(cEnv, "間柱深さ柱脚"));
        SetValue(cClear, "間柱ｸﾘｱ9", Value(cEnv, "間柱深さ柱頭"));
    }
}

// Fills Out with the current values, after clearing what it held. Unlike Save it neither refuses
// unfit values nor carries over foreign keys, and it does not call UpdateFile.
void TJointSettingsValues::SaveToIni(TMemIniFile& Out) {
    std::set<std::string> owned;
    WriteOwnedKeys(Out, owned);
}

// Gives the reason why Save will not write, or empty text when the last Load found nothing wrong.
// Unfit values and unknown codes get a paragraph each, both naming the loaded file.
std::string TJointSettingsValues::LoadRefusal() const {
    if (fUnfit.empty() && fNoRow.empty()) return "";
    std::string text;
    if (!fUnfit.empty()) {
        text = "仕口設定のファイルに、読み込めない値があります。\n" + fLoadedPath;
        for (const std::string& l : fUnfit) text += "\n" + l;
        text += "\n画面には読み込めなかった値の代わりに既定値を表示しています。";
    }
    if (!fNoRow.empty()) {
        text += std::string(text.empty() ? "" : "\n\n") + "仕口設定のファイルに、マスターのどの行にもない番号があります。\n" +
                fLoadedPath;
        for (const std::string& l : fNoRow) text += "\n" + l;
        text += "\n";
    }
    return text + "確定しても保存しません。ファイルの値を直してから、もう一度開いてください。";
}

// Writes the keys in use, then adds what else the target file held, and only at the end calls
// UpdateFile. It throws EWriteRefused while findings of the last Load stand, even when Path is
// another file than the one loaded.
void TJointSettingsValues::Save(const std::string& Path) {
    // Also over another file: the values shown in their place are defaults.
    // A file the open refused says the open's reason at its write.
    // A code no master row carries is not put right by a default either.
    if ((!fUnfit.empty() || !fNoRow.empty()) && WriteRefusalOf(Path).empty()) throw EWriteRefused(LoadRefusal());
    // The same file is opened twice on purpose: out is cleared and refilled, while old keeps the
    // earlier content for the copy below.
    TMemIniFile old(Path);
    TMemIniFile out(Path);
    std::set<std::string> owned;  // keys in use that this save decides, written or not
    WriteOwnedKeys(out, owned);
    // Whatever else the file held stays: the output switches, keys of other
    // NC kinds or makers, keys of newer versions.
    TStringList sections, idents;
    old.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        old.ReadSection(sections[s], idents);
        for (int k = 0; k < idents.Count(); ++k) {
            // A rule without a valid choice is owned but not written. Testing only for its
            // presence in out would bring the old code back from the file.
            if (owned.count(SlotKey(sections[s], idents[k])) || out.ValueExists(sections[s], idents[k])) continue;
            out.WriteString(sections[s], idents[k], old.ReadString(sections[s], idents[k], ""));
        }
    }
    out.UpdateFile();
}

// Shared by Save and SaveToIni. It fills owned with each key it has decided about, including those
// it leaves out, so that Save can tell a dropped key from a foreign one.
void TJointSettingsValues::WriteOwnedKeys(TMemIniFile& out, std::set<std::string>& owned) {
    // The mirror is the last word of a save; applied first, it gives the
    // same file and the controls show what was stored.
    ApplyStudMirror();
    // Empties the file object first; what should survive has to be copied back by the caller.
    out.Clear();
    out.WriteString(cNameSection, "名称", SelectedEnv());
    owned.insert(SlotKey(cNameSection, "名称"));
    for (const TJointKeyDef& d : fKeys) {
        if (!JointKeyInUse(d, fContext)) continue;
        if (d.Place == TJointKeyPlace::Rules) {
            SaveShikuRuleTexts(fRules, out);
            // Registers the keys of all rules, also those for which SaveShikuRuleTexts wrote
            // nothing.
            for (int b = 0; b < fRules.Count(); ++b)
                for (int j = 0; j < fRules.GetSet(b).Count(); ++j)
                    owned.insert(SlotKey(cEnv, fRules.GetSet(b).GetRule(j).Key()));
        } else if (d.Place == TJointKeyPlace::Names) {
            for (const auto& [code, name] : fNames) {
                out.WriteString(cNames, JointCodeDefaultNames[static_cast<size_t>(code)], name);
                owned.insert(SlotKey(cNames, JointCodeDefaultNames[static_cast<size_t>(code)]));
            }
        } else {
            std::string v = Value(d.Section, d.Key);
            // The same replacement as in ReadKey: an empty or "0" cell of the bolt tables goes out
            // as its default.
            if (d.BoltTable && (v == "0" || v.empty())) v = d.Default;
            out.WriteString(d.Section, d.Key, v);
            owned.insert(SlotKey(d.Section, d.Key));
        }
    }
}

// Only joins the parts. Name has to have passed JointEnvNameProblem, as RegisterEnv and
// LoadEnvList see to, since it becomes a file name.
std::string TJointSettingsValues::EnvFileName(const std::string& Folder, std::string_view Name) {
    return IncludeTrailingPathDelimiter(Folder) + std::string(Name) + ".ini";
}

// Starts from an empty list without a selection. A missing folder, a missing list file or a failed
// read leaves it that way without a message.
void TJointSettingsValues::LoadEnvList(const std::string& Folder) {
    EnvNames.clear();
    EnvIndex = -1;
    const std::string path = IncludeTrailingPathDelimiter(Folder) + cListFile;
    if (Folder.empty() || !FileExists(path)) return;
    TStringList lines;
    try {
        lines.LoadFromFile(path);
    } catch (const Exception&) {
        return;
    }
    for (int i = 0; i < lines.Count(); ++i) {
        TStringList fields;
        // The first field of a line is the name; further fields are ignored, and so are lines
        // without one.
        fields.SetCommaText(lines[i]);
        if (fields.Count() == 0) continue;
        const std::string name = fields[0];
        // The name becomes a file name in the folder: never one outside it.
        if (!JointEnvNameProblem(name).empty()) continue;
        bool listed = false;
        for (const std::string& n : EnvNames) listed = listed || n == name;
        // A name listed twice is kept once, at its first place, so that a name stands for one
        // index.
        if (!listed) EnvNames.push_back(name);
    }
}

void TJointSettingsValues::WriteEnvList(const std::string& Folder) const {
    TStringList lines;
    for (const std::string& n : EnvNames) lines.Add(n);
    lines.SaveToFile(IncludeTrailingPathDelimiter(Folder) + cListFile);
}

// Saves the current values under a name, new or already listed, and returns the problem text when
// the name is not allowed. An existing name is overwritten without asking. Failures while writing
// come as exceptions.
std::string TJointSettingsValues::RegisterEnv(const std::string& Folder, std::string_view Name) {
    const std::string problem = JointEnvNameProblem(Name);
    if (!problem.empty()) return problem;
    int index = -1;
    for (size_t i = 0; i < EnvNames.size(); ++i)
        if (EnvNames[i] == Name) index = static_cast<int>(i);
    // Kept so that a failed save leaves the list and the selection as they were.
    const std::vector<std::string> keptNames = EnvNames;
    const int keptIndex = EnvIndex;
    if (index < 0) {
        EnvNames.emplace_back(Name);
        index = static_cast<int>(EnvNames.size()) - 1;
    }
    // Selected before the save, because the save writes SelectedEnv() into the file as its name.
    EnvIndex = index;
    try {
        Save(EnvFileName(Folder, Name));
    } catch (const Exception&) {
        EnvNames = keptNames;
        EnvIndex = keptIndex;
        throw;
    }
    // The list file follows only after the environment's own file was written, so it does not name
    // an environment whose save failed.
    WriteEnvList(Folder);
    return "";
}

// Removes the selected environment together with its file and answers false when nothing is
// selected. If others remain, the first of them is loaded, which replaces the values held in this
// object.
bool TJointSettingsValues::DeleteSelectedEnv(const std::string& Folder) {
    if (EnvIndex < 0 || EnvIndex >= static_cast<int>(EnvNames.size())) return false;
    // A copy, because the entry is erased below while the name is still needed for the file.
    const std::string name = EnvNames[static_cast<size_t>(EnvIndex)];
    // Listed names passed the name check when the list was read.
    if (JointEnvNameProblem(name).empty()) {
        const std::string file = EnvFileName(Folder, name);
        if (FileExists(file)) DeleteFile(file);
    }
    EnvNames.erase(EnvNames.begin() + EnvIndex);
    // The old index would now point at the next entry or past the end, so it is cleared before
    // PickEnv sets a new one.
    EnvIndex = -1;
    if (!EnvNames.empty()) PickEnv(Folder, 0);
    WriteEnvList(Folder);
    return true;
}

// Selects and loads a listed environment; an index outside the list does nothing and keeps the
// values.
void TJointSettingsValues::PickEnv(const std::string& Folder, int Index) {
    if (Index < 0 || Index >= static_cast<int>(EnvNames.size())) return;
    EnvIndex = Index;
    // The file's own "名称" then decides the selection.
    Load(EnvFileName(Folder, EnvNames[static_cast<size_t>(Index)]));
}

// Collects the maker, the NC kind and the masters for the dialog. The masters are plain pointers
// into the globals, not copies, so the context has to be dropped before those are replaced.
TJointSettingsContext JointSettingsContextFromGlobals() {
    TJointSettingsContext c;
    if (!gMetalPath.empty()) c.Maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    TNCSet nc(gMastDir, gIniSFile, gIniMFile);
    c.NcKind = nc.NcKind;
    c.ColmMetal = gMastColmMetal.get();
    c.BeamMetal = gMastBeamMetal.get();
    c.Bolts = gMastBoltMastFile.get();
    return c;
}

// Saves for the OK button and turns exceptions into messages; false tells the caller that nothing
// was confirmed. A refusal already explains itself and is shown as it is, while other failures get
// a heading and the path.
bool TJointSettingsValues::Confirm(const std::string& Path) {
    try {
        Save(Path);
        return true;
    } catch (const EWriteRefused& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return false;
    } catch (const Exception& e) {
        MessageDlg("仕口設定を保存できませんでした。\n" + Path + "\n" + e.Message(), mtError, {mbOK});
        return false;
    }
}

bool TJointSettingsValues::RegisterEnvClick(const std::string& Folder, std::string_view Name) {
    try {
        const std::string why = RegisterEnv(Folder, Name);
        // Empty text means registered. A name problem is shown and, like an exception, leads to
        // false at the end.
        if (why.empty()) return true;
        MessageDlg(why, mtError, {mbOK});
    } catch (const Exception& e) {
        MessageDlg("仕口環境を保存できませんでした。\n" + EnvFileName(Folder, Name) + "\n" + e.Message(), mtError,
                   {mbOK});
    }
    return false;
}

// Asks before deleting and stops without a change when nothing is selected or the question is not
// answered with OK.
void TJointSettingsValues::DeleteEnvClick(const std::string& Folder) {
    const std::string name = SelectedEnv();
    if (name.empty()) {
        MessageDlg("削除する環境を選んでください", mtInformation, {mbOK});
        return;
    }
    if (MessageDlg("環境 " + name + " を削除しますか", mtConfirmation, mbOKCancel) != mrOk) return;
    try {
        DeleteSelectedEnv(Folder);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
}

// Notes on File each value that its form cannot hold, without changing the value. Callers read the
// notes afterwards through UnfitValues or RefuseUnfitValues. Gates are not asked, so keys of other
// makers and NC kinds are checked as well.
void NoteUnfitJointSettings(const TMemIniFile& File, const std::vector<TJointKeyDef>& Keys) {
    // Lengths are kept in Doubles, the other forms in Integers: a value
    // neither holds is taken as its default by every reader of the file.
    for (const TJointKeyDef& d : Keys) {
        if (d.Place != TJointKeyPlace::Key) continue;
        if (IsPairList(d)) {
            // Its items are read loosely, as lengths.
            for (const std::string& item : SplitComma(File.ReadString(d.Section, d.Key, "")))
                if (!InnerLengthTextFits(item)) File.NoteUnfit(d.Section, d.Key);
        } else if (d.Form == TJointKeyForm::Length) {
            // Machining keeps lengths as hundredths in Integers, read
            // loosely: an exponent form reads as other digits.
            constexpr double cLimit = 2147483647.0 / 100;
            // The limit is 21474836.47, the largest length whose hundredths still fit a 32-bit
            // Integer; the sign does not matter.
            if (!InnerLengthTextFits(File.ReadString(d.Section, d.Key, "")) ||
                std::fabs(File.ReadFloat(d.Section, d.Key, 0)) > cLimit)
                File.NoteUnfit(d.Section, d.Key);
        } else {
            // For a choice with two items, -1, 0 and 1 pass and 2 is noted. An absent key reads as
            // 0 and is not noted as out of range.
            const Integer n = File.ReadInteger(d.Section, d.Key, 0);
            // A choice beyond its items (or below none, -1) is read as it
            // stands by the placement while the dialog shows and stores
            // another: neither is the file's.
            if (d.Form == TJointKeyForm::Choice && File.ValueExists(d.Section, d.Key) && (n < -1 || n >= d.Items))
                File.NoteUnfit(d.Section, d.Key);
        }
    }
    // The bolt replacements, "ボルト変更" and a bolt's code, hold a code.
    TStringList idents;
    File.ReadSection(cMetal, idents);
    for (int i = 0; i < idents.Count(); ++i) {
        Integer bolt = 0;
        const std::string key = idents[i], prefix = "ボルト変更";
        if (key.rfind(prefix, 0) == 0 && TryStrToInt(key.substr(prefix.size()), bolt)) (void)File.ReadInteger(cMetal, key, -1);
    }
    // The placement rules hold a joint code, -1 for none: another number
    // would place as none or as the code of its low byte.
    TShikuList rules;
    // A fresh set of rules, needed only for the keys; no choice lists are attached, so whether a
    // rule offers the code is not tested here.
    BuildShikuRules(rules);
    for (int b = 0; b < rules.Count(); ++b)
        for (int j = 0; j < rules.GetSet(b).Count(); ++j) {
            const std::string key = rules.GetSet(b).GetRule(j).Key();
            if (!File.ValueExists(cEnv, key)) continue;
            const Integer code = File.ReadInteger(cEnv, key, -1);
            // Accepts -1 up to cJointCodeCount - 1.
            if (code < -1 || code >= cJointCodeCount) File.NoteUnfit(cEnv, key);
        }
}

namespace {

// Puts the separator only between lines, so an empty list gives empty text, which the callers
// return as no problem.
std::string JoinedLines(const std::vector<std::string>& Lines, const char* Between) {
    std::string text;
    for (const std::string& l : Lines) text += (text.empty() ? "" : Between) + l;
    return text;
}

}  // namespace

// Unlike JointSettingsContextFromGlobals it leaves out the hardware masters when no maker is set
// and does not fill the NC kind. A null master makes JointSettingsCodeProblems skip the check that
// needs it.
TJointSettingsContext JointSettingsMastersFromGlobals() {
    TJointSettingsContext c;
    if (!gMetalPath.empty()) c.Maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    // Without a maker its hardware masters are not the project's.
    c.ColmMetal = gMetalPath.empty() ? nullptr : gMastColmMetal.get();
    c.BeamMetal = gMetalPath.empty() ? nullptr : gMastBeamMetal.get();
    c.Bolts = gMastBoltMastFile.get();
    return c;
}

// Returns one message for each code in the metal section that its master does not hold: first the
// six initial column positions, then the bolt replacements. Cannot ends up in the message as what
// is not possible meanwhile. An empty result means no such code was found.
std::vector<std::string> JointSettingsCodeProblems(const TMemIniFile& File, const TJointSettingsContext& Context,
                                                   const std::string& Cannot) {
    std::vector<std::string> out;
    const std::string where = "仕口設定（" + File.FileName() + "）の[" + cMetal + "] ";
    // Both lists are on page 金物設定①, which the dialog never shows: only
    // the file sets them.
    const std::string wayOut = "\nこの値は仕口設定の「金物設定①」ページの値で、そのページは画面に表示されません。"
                               "ファイルの値をマスターにある番号か -1 に直してください。";
    const auto said = [&](TNoMasterRow Row) {
        // The last line of the text is cut off and replaced. The text has to hold a line break:
        // without one rfind gives npos and erase throws.
        std::string text = NoMasterRowText(Row);
        // The row's way out names a command; this one names the page.
        text.erase(text.rfind('\n'));
        out.push_back(text + wayOut);
    };
    // A definition made only to ask JointKeyInUse whether the maker's kind uses the initial column
    // positions.
    TJointKeyDef initColm;
    initColm.Gate = TJointKeyGate::InitColmMetal;
    if (Context.ColmMetal && JointKeyInUse(initColm, Context)) {
        static const char* const kPositions[6] = {"通し柱の柱脚", "通し柱の柱頭", "管柱の柱脚",
                                                  "管柱の柱頭",   "小屋束の柱脚", "小屋束の柱頭"};
        for (int p = 1; p <= 6; ++p) {
            // The position number in the key is one higher than the index of its name: "柱金物初期3"
            // belongs to "管柱の柱脚".
            const std::string key = "柱金物初期" + IntToStr(p);
            Integer code = -1;
            // A value that is no integer is said as one no field holds.
            if (!File.ValueExists(cMetal, key) || !TryStrToInt(Trim(File.ReadString(cMetal, key, "")), code)) continue;
            // -1 leaves the choice to the placement, from the master.
            if (code == -1 || Context.ColmMetal->IndexOfCode(static_cast<double>(code)) >= 0) continue;
            said({where + key, kPositions[p - 1], "金物", IntToStr(code), "柱金物マスター（MastColmMetal.CSV）", Cannot,
                  "その位置の柱の金物の寸法、穴と数が抜けます", ""});
        }
    }
    if (Context.Bolts) {
        TStringList idents;
        File.ReadSection(cMetal, idents);
        const std::string prefix = "ボルト変更";
        for (int i = 0; i < idents.Count(); ++i) {
            const std::string key = idents[i];
            Integer bolt = 0, code = -1;
            // "ボルト変更" and a bolt's code: the code of the bolt put in its place.
            if (key.rfind(prefix, 0) != 0 || !TryStrToInt(key.substr(prefix.size()), bolt)) continue;
            // Text that is no integer is passed over here, since there is no code to look up; -1
            // stands for no replacement.
            if (!TryStrToInt(Trim(File.ReadString(cMetal, key, "")), code)) continue;
            if (code == -1 || Context.Bolts->IndexOfCode(code) >= 0) continue;
            said({where + key, "ﾎﾞﾙﾄ" + IntToStr(bolt) + "の替え", "ﾎﾞﾙﾄ", IntToStr(code),
                  "ﾎﾞﾙﾄマスター（MastBoltMastFile.CSV）", Cannot, "集計でそのﾎﾞﾙﾄの名前、単位と単価が抜けます", ""});
        }
    }
    return out;
}

// Answers why What cannot be done with the open project's joint settings, or empty text when it
// can. It tests for unfit values first, then for a cut file, then for unknown codes, and the first
// finding ends the test. No settings file at all is no obstacle.
std::string JointSettingsRefusal(const std::string& What) {
    if (gIniSFile.empty() || !FileExists(gIniSFile)) return "";
    const TMemIniFile ini(gIniSFile);
    // The empty context has no masters, so the keys made from hardware names are not part of this
    // check.
    NoteUnfitJointSettings(ini, BuildJointSettingsKeys(TJointSettingsContext{}));
    try {
        // Throws when values were noted; the message of the exception becomes the answer.
        RefuseUnfitValues(ini, What);
    } catch (const Exception& e) {
        return e.Message();
    }
    // Cut since the open: a value cut inside its line is read as far as it
    // goes, and the keys after the cut as their defaults. A file that ends
    // with its closing empty line was not cut.
    std::string text;
    // A failed read is not reported here; text then stays empty and goes into the test below.
    try {
        text = LoadFileBytes(gIniSFile);
    } catch (const Exception&) {
    }
    if (!IniTextEndsWhole(text))
        if (const std::string why = JointSettingsCut(gIniSFile); !why.empty())
            return "仕口設定のファイルが読み込めないため、" + What +
                   "できません。\n読み込めなかった値の代わりの既定値から作ると、正しくない結果になります。\n\n  " +
                   gIniSFile + "\n  " + why + "\n\nファイルを元に戻してから、もう一度実行してください。";
    // Edited since the open: a code no row carries would be placed or
    // tallied as it stands.
    return JoinedLines(JointSettingsCodeProblems(ini, JointSettingsMastersFromGlobals(), What + "できません"), "\n\n");
}

namespace {

// What a save of the joint settings always writes: the name, the keys every
// file holds and the names of the codes the makers show.
void WriteJointSettingsAsWritten(TMemIniFile& Written) {
    // The values hardly matter here: this makes a sample of the keys that a saved file should
    // contain, for JointSettingsCut to compare with.
    Written.WriteString(TJointSettingsValues::cNameSection, "名称", "");
    const std::vector<TJointKeyDef> keys = BuildJointSettingsKeys(TJointSettingsContext{});
    // Gated keys are left out because a sound file may lack them, depending on the maker and the
    // NC kind.
    for (const TJointKeyDef& d : keys)
        if (d.Gate == TJointKeyGate::Always && d.Place == TJointKeyPlace::Key) Written.WriteString(d.Section, d.Key, d.Default);
    // The names of the codes that every maker shows, and those the open
    // project's maker shows: its saves store them all, so a file that ends
    // in [仕口名称] without one of them was cut there.
    TMetalMaker maker{};
    // Without a metal path the maker stays as constructed and adds no names beyond those of
    // anyMaker.
    if (!gMetalPath.empty()) maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    const TMetalMaker anyMaker{};
    for (int code = 0; code < cJointCodeCount; ++code)
        if (JointNameRow(code, anyMaker) >= 0 || JointNameRow(code, maker) >= 0)
            Written.WriteString(cNames, JointCodeDefaultNames[static_cast<size_t>(code)], "");
}

}  // namespace

// Compares the file with a sample of what a save writes and returns the reason when it looks cut
// short, else empty text. The sample lives only in memory.
std::string JointSettingsCut(const std::string& Path) {
    const std::vector<TJointKeyDef> keys = BuildJointSettingsKeys(TJointSettingsContext{});
    // Handed to IniSettingsDamage so that it can apply the same value checks to a file object;
    // keys is captured by reference and outlives the call.
    const auto read = [&keys](const TMemIniFile& File) { NoteUnfitJointSettings(File, keys); };
    TMemIniFile written("");
    WriteJointSettingsAsWritten(written);
    return IniSettingsDamage(Path, written, false, {}, read);
}

// Tests for a cut file first and looks up codes only when there is none. A missing file ends with
// empty text at the second test, before an ini is opened for the codes.
std::string JointSettingsFileDamage(const std::string& Path) {
    if (std::string why = JointSettingsCut(Path); !why.empty()) return why;
    if (!FileExists(Path)) return "";
    return JoinedLines(JointSettingsCodeProblems(TMemIniFile(Path), JointSettingsMastersFromGlobals(),
                                                 "仕口の自動配置と集計に使えません"),
                       "\n");
}
