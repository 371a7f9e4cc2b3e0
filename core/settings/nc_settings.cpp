/*
 * Gathers the settings one operation works with into a TNCSet: the maker and its lists from
 * NCMaker.ini, the joint settings, and the dimension sets and lengths of the machine environment
 * file. The maker name is looked up in a fixed table, and the kind found there goes on to the
 * joint settings. A value that cannot be read takes a default, while LoadProblems and the lists of
 * unfit values record what happened. MachineEnvRefusal later turns those lists, together with
 * damage checks made at the time of the call, into the text that stops an operation. The free
 * functions answer the maker and damage questions without building a set.
 */
#include "core/settings/nc_settings.h"

#include <algorithm>

#include "core/settings/nc_settings_text.h"
#include "core/text/settings_file_damage.h"
#include "core/text/numeric_helpers.h"
#include "core/text/whole_length_text.h"
#include "core/text/text_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_counts.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

// Names are compared character for character with the file's text, so full-width and half-width
// letters differ: "トステムＴＳ" is written wide, "丸仲TW" narrow. The searches start at row 1, which
// keeps the empty name from matching. A new row needs a nonzero kind, because UnknownNcMakerText
// takes kind 0 as unknown.
const std::array<TNcMakerRec, 21> cNcMakers = {{{"", kNcNone},
                                                {"城南製作所", kNcJonan},
                                                {"田辺鉄工所", kNcTanabe},
                                                {"シンクス", kNcShinx},
                                                {"トステム", kNcTostem},
                                                {"トステムＴＳ", kNcTostemTS},
                                                {"シンクス墨付け", kNcShinxSumitsuke},
                                                {"フンデガー", kNcHundegger},
                                                {"日高機械", kNcHidaka},
                                                {"内外羽柄", kNcNaigaiHagara},
                                                {"丸仲鐵工所", kNcMarunaka},
                                                {"宮川工機", kNcMiyakawa},
                                                {"丸仲TW", kNcMarunakaTW},
                                                {"丸仲Kuretec", kNcMarunakaKuretec},
                                                {"羽柄加工連携", kNcHagaraLink},
                                                {"内外羽柄加工連携", kNcNaigaiHagaraLink},
                                                {"フンデガー(ダイテック)", kNcHundeggerDaitec},
                                                {"宮川工機TW", kNcMiyakawaTW},
                                                {"平安", kNcHeian},
                                                {"平安羽柄", kNcHeianHagara},
                                                {"宮川工機(新)", kNcMiyakawaNew}}};

// Row i here belongs to MachineEnvLengths[i], so both arrays must keep the same size. The
// constructor also reads 隅半径, 兜茶臼径, ﾙｰﾀｰ加工部材長 and 残し幅 into fields of their own with the defaults
// repeated there; a default changed here has to be changed there too.
const std::array<TMachineEnvLengthKey, 20> cMachineEnvLengthKeys = {{
    {"工具径", "隅半径", "14"},           {"工具径", "兜茶臼径", "38.5"},
    {"印字", "始点距離", "250"},          {"印字", "中間距離", "100"},
    {"印字", "終点距離", "300"},          {"間柱加工", "ﾙｰﾀｰ加工部材長", "7000"},
    {"柱落とし大入れ", "残し幅", "30"},   {"印字墨付け", "柱材番", "150"},
    {"印字墨付け", "柱通り番", "200"},    {"印字墨付け", "柱階", "250"},
    {"印字墨付け", "柱端部", "45"},       {"印字墨付け", "柱中間", "30"},
    {"印字墨付け", "梁材番", "150"},      {"印字墨付け", "梁通り番(元)", "75"},
    {"印字墨付け", "梁通り番(末)", "120"}, {"印字墨付け", "梁階", "250"},
    {"印字墨付け", "梁端部", "45"},       {"印字墨付け", "梁中間", "45"},
    {"印字墨付け", "梁火打ち", "0"},      {"印字墨付け", "梁中間通り番", "75"},
}};

// Marks rows and changes no value. "1,15,30" passes, while "1,15" has too few fields and "2,15,30"
// has a flag that is neither 0 nor 1. A key that is absent is passed over, since there is no text
// to judge.
void NoteUnfitNaburi(const TMemIniFile& Ini) {
    for (const char* key : {"柱", "梁", "土台", "大引き", "小屋束", "棟木", "母屋"}) {
        if (!Ini.ValueExists("なぶり", key)) continue;
        // Cut at its commas alone, as the joint decision reads it.
        TStringList items;
        SplitText(Ini.ReadString("なぶり", key, ""), ",", items);
        // Its page writes three fields; fewer read as the default row. The
        // joints read a length by its digits, so a text that is not a number
        // as a whole ("abc", "１５", "0x0F", "15abc") would be placed as
        // another length.
        const bool fits = items.Count() == 3 && (items[0] == "0" || items[0] == "1") && LengthTextWhole(items[1]) &&
                          LengthTextWhole(items[2]);
        if (!fits) Ini.NoteUnfit("なぶり", key);
    }
}

namespace {

// Written gets the numbered rows of Section that its count key says the
// file holds (at most a thousand): a cut loses the last of them.
void WriteHeldRows(const TMemIniFile& File, TMemIniFile& Written, const std::string& Section, const char* CountKey,
                   const std::string& Prefix = "") {
    // A section without the count key makes no promise about its rows, so nothing is expected of
    // it.
    if (!File.ValueExists(Section, CountKey)) return;
    // The cap keeps a huge count from building a huge list; a zero or negative count adds no row.
    const Integer n = std::min<Integer>(File.ReadInteger(Section, CountKey, 0), 1000);
    for (Integer i = 1; i <= n; ++i) Written.WriteString(Section, Prefix + std::to_string(i), "");
}

}  // namespace

std::string MachineEnvFileDamage(const std::string& Path) {
    if (Path.empty() || !FileExists(Path)) return "";
    // Emptied, it would read as the built-in sets and be written from them.
    if (FileSizeOf(Path) == 0)
        return "ファイルが空です（0 バイト）。寸法セットの表がひとつもありません。";
    const TMemIniFile file(Path);
    // Built in memory with no path: it only lists the keys that the real file is compared with.
    TMemIniFile written("");
    // Each table holds the rows its count names; its readers take a
    // missing one as empty or built in. A missing table reads as built in.
    TStringList sections;
    file.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) WriteHeldRows(file, written, sections[s], "Count");
    return IniSettingsDamage(Path, written, true);
}

std::string NcMakerFileDamage(const std::string& MasterDir) {
    if (MasterDir.empty()) return "";
    const std::string path = MasterDir + "/NCMaker.ini";
    // An empty NCMaker.ini is treated like a missing one here, whereas MachineEnvFileDamage
    // reports an empty file.
    if (!FileExists(path) || FileSizeOf(path) == 0) return "";
    const TMemIniFile file(path);
    TMemIniFile written("");
    WriteHeldRows(file, written, "機械メーカー", "リスト数", "リスト");
    WriteHeldRows(file, written, "金物略称", "数");
    return IniSettingsDamage(path, written, true);
}

// Gives 0 for the empty name as well as for an unknown one, so a caller that must tell them apart
// tests the name itself, as UnknownNcMakerText does.
uint8_t NcKindOfMaker(const std::string& Name) {
    for (size_t row = 1; row < cNcMakers.size(); ++row)
        if (Name == cNcMakers[row].Name) return cNcMakers[row].Kind;
    return 0;
}

namespace {

// An empty folder gives an empty path; joined as it is, it would name "/NCMaker.ini" at the root.
// Each call parses the file anew, without the cache the TNCSet constructor uses.
TMemIniFile MakerIni(const std::string& MasterDir) {
    return TMemIniFile(MasterDir.empty() ? std::string() : MasterDir + "/NCMaker.ini");
}

std::string MakerNameOf(const TMemIniFile& Ini) { return Ini.ReadString("機械メーカー", "会社名", ""); }

}  // namespace

uint8_t NcKindOfMasterFolder(const std::string& MasterDir) { return NcKindOfMaker(MakerNameOf(MakerIni(MasterDir))); }

std::string NcMakerNameOfMasterFolder(const std::string& MasterDir) { return MakerNameOf(MakerIni(MasterDir)); }

std::string UnknownNcMakerText(const std::string& Name, const std::string& File, const std::string& Cannot) {
    if (Name.empty() || NcKindOfMaker(Name) != 0) return "";
    std::string names;
    // Lists the names from row 1 on, with the separator before each one but the first.
    for (size_t row = 1; row < cNcMakers.size(); ++row) names += std::string(row > 1 ? "、" : "") + cNcMakers[row].Name;
    return "NCMaker.ini" + (File.empty() ? std::string(" ") : "（" + File + "）") + "の [機械メーカー] 会社名「" + Name +
           "」は加工機メーカーの表のどの名前でもないため" + Cannot +
           "（加工機のない設定として仕口と加工が作られます）。\n"
           "NCMaker.ini の会社名を次のどれかに、文字どおりに直してください。\n  " +
           names;
}

// The order of the steps matters. The maker name and kind come first because TMachineIni and
// TNCEnvIni take them, the dimension sets must be loaded before parts of them are copied, and the
// unfit values are collected after the reads that can mark them.
TNCSet::TNCSet(const std::string& MasterDir, const std::string& JointSettingsPath, const std::string& MachineEnvPath) {
    // Each file read once, however many sets share it; parsed again only
    // when its bytes changed since the last machine settings.
    const TSettingsFilesHeld hold;
    {
        // The shared pointer keeps the parsed file alive for as long as the reference below is
        // used.
        const std::shared_ptr<const TMemIniFile> held =
            CachedIniFile(MasterDir.empty() ? std::string() : MasterDir + "/NCMaker.ini");
        const TMemIniFile& ini = *held;
        MakerName = MakerNameOf(ini);
        // With リスト数 at 5 and リスト3 the highest row present, only three rows are tried and
        // LoadProblems gets a line about the cut.
        int n = ReadHeldRowCount(ini, "機械メーカー", "リスト数", "リスト", 0, &LoadProblems);
        TStringList items;
        for (int i = 1; i <= n; ++i) {
            const std::string key = "リスト" + std::to_string(i);
            items.SetCommaText(ini.ReadString("機械メーカー", key, ""));
            // A gap in the numbering reads as empty text and is dropped here without a line, as is
            // a row that has a name but no kind.
            if (items.Count() < 2) continue;
            Integer kind = 0;
            if (!TryStrToInt(items[1], kind)) {
                AddProblem(&LoadProblems, "[機械メーカー] " + key + " の種類「" + items[1] + "」が整数ではないため読み飛ばしました。");
                continue;
            }
            MakerList.AddObject(items[0], kind);
        }
        // The kind comes from the built-in table, not from MakerList, whose numbers are whatever
        // the file says.
        NcKind = NcKindOfMaker(MakerName);
        // Empty entries are dropped, so a position in MetalAbbrevs is not the number in the file:
        // with 1 and 3 filled and 2 empty, entry 3 lands at index 1.
        for (Integer i : HeldNumbersUpTo(NumberedKeys(ini, "金物略称"), ini.ReadInteger("金物略称", "数", 0))) {
            std::string v = ini.ReadString("金物略称", std::to_string(i), "");
            if (!v.empty()) MetalAbbrevs.Add(v);
        }
    }
    MachineIni = std::make_unique<TMachineIni>(MasterDir, MakerName, &LoadProblems);
    if (!MasterDir.empty()) {
        MakerFile = MasterDir + "/NCMaker.ini";
        // Copied only after TMachineIni has loaded, so marks made on the shared parse up to this
        // point are included.
        MakerUnfit = CachedIniFile(MakerFile)->UnfitValues();
    }
    EnvIni = std::make_unique<TNCEnvIni>(JointSettingsPath, NcKind, &LoadProblems);
    for (int number = 0; number < TArikamaSet::cSetCount; ++number) {
        auto set = std::make_unique<TArikamaSet>(number);
        set->LoadFromFile(MachineEnvPath, 0, &LoadProblems);
        // The position equals the set's number, and every slot gets filled; GetArikamaSet relies
        // on both when it dereferences without a null test.
        ArikamaSets[static_cast<size_t>(number)] = std::move(set);
    }
    // The sliding-dovetail sets keep their own table 1 and switches only.
    for (auto [to, from] : {std::pair{6, 0}, std::pair{15, 14}}) {
        // Set 6 takes from set 0 and set 15 from set 14. This has to follow the loading loop,
        // because it replaces what the two targets read for themselves; table 1 is left out of the
        // list below so that it stays their own.
        TArikamaSet& target = *ArikamaSets[static_cast<size_t>(to)];
        const TArikamaSet& source = *ArikamaSets[static_cast<size_t>(from)];
        for (int t : {0, 2, 3, 4}) target.GetTable(t).Assign(source.GetTable(t));
        for (int i = 0; i < TArikamaSet::cOtherCount; ++i) target.SetOtherValue(i, source.GetOtherValue(i));
        target.AbcTable.Assign(source.AbcTable);
    }
    HozoSet = std::make_unique<THozoSet>();
    HozoSet->LoadFromFile(MachineEnvPath, &LoadProblems);

    const std::shared_ptr<const TMemIniFile> heldEnv = CachedIniFile(MachineEnvPath);
    const TMemIniFile& env = *heldEnv;
    CutterRadii[0] = ReadWholeInnerLength(env, "工具径", "隅半径", "14");
    CutterRadii[1] = ReadWholeInnerLength(env, "工具径", "兜茶臼径", "38.5");
    RouterMinLength = ReadWholeInnerLength(env, "間柱加工", "ﾙｰﾀｰ加工部材長", "7000");
    for (Integer i : HeldNumbersUpTo(NumberedKeys(env, "印字", "略称"), env.ReadInteger("印字", "略称数", 0))) {
        std::string v = env.ReadString("印字", "略称" + std::to_string(i), "");
        if (!v.empty()) PrintAbbrevs.Add(v);
    }
    DropHousingMinRest = ReadWholeInnerLength(env, "柱落とし大入れ", "残し幅", "30");
    // The print positions the writers read: one no field holds is noted too.
    for (size_t i = 0; i < cMachineEnvLengthKeys.size(); ++i) {
        const TMachineEnvLengthKey& k = cMachineEnvLengthKeys[i];
        MachineEnvLengths[i] = ReadWholeInnerLength(env, k.Section, k.Key, k.Default);
    }
    // The joint decision reads these rows through the same file.
    NoteUnfitNaburi(env);
    // Inside the hold the sets and the tenon page read this same parse, so
    // its list holds what they could not read too.
    MachineEnvFile = MachineEnvPath;
    // Must stay the last read of this file's marks: taken before the lengths or NoteUnfitNaburi,
    // the list would lack their rows and MachineEnvRefusal would let the operation run on
    // defaults.
    MachineEnvUnfit = env.UnfitValues();
}

// The first reason found is returned: a damaged file, then an unknown maker, then unfit values.
// Damage is looked up on disk at the time of the call, while the unfit values are those seen when
// the set was built.
std::string TNCSet::MachineEnvRefusal(const std::string& Caption) const {
    // A cut file reads the rows it lost as built-in values.
    for (const auto& [file, why] : {std::pair{MachineEnvFile, MachineEnvFileDamage(MachineEnvFile)},
                                    std::pair{MakerFile, MakerFile.empty() ? std::string() : NcMakerFileDamage(
                                                                                   ExtractFileDir(MakerFile))}}) {
        // The environment file is tried first, so when both files are damaged the text names that
        // one alone.
        if (why.empty()) continue;
        return Caption +
               "は、機械設定のファイルが読み込めないため、実行できません。\n"
               "読み込めなかった値の代わりの既定値から作ると、正しくない結果になります。\n\n  " +
               file + "\n  " + why + "\n\nファイルを元に戻してから、もう一度実行してください。";
    }
    // A maker the table does not know reads as no machine at all.
    if (std::string why = UnknownNcMakerText(MakerName, MakerFile, Caption + "を実行できません"); !why.empty())
        return why;
    if (MachineEnvUnfit.empty() && MakerUnfit.empty()) return "";
    std::string text = Caption +
                       "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。\n"
                       "読み込めなかった値の代わりの既定値から作ると、正しくない結果になります。\n";
    // Pairs of pointers avoid copying the lists. A file without unfit values is not named.
    for (const auto& [file, lines] : {std::pair{&MachineEnvFile, &MachineEnvUnfit}, std::pair{&MakerFile, &MakerUnfit}}) {
        if (lines->empty()) continue;
        text += "\n  " + *file;
        for (const std::string& l : *lines) text += "\n  " + l;
        text += "\n";
    }
    return text + "\nファイルの値を直してから、もう一度実行してください。";
}

// Section and Key must match the table's spelling exactly, half-width kana included.
double TNCSet::MachineEnvLength(std::string_view Section, std::string_view Key) const {
    for (size_t i = 0; i < cMachineEnvLengthKeys.size(); ++i)
        if (Section == cMachineEnvLengthKeys[i].Section && Key == cMachineEnvLengthKeys[i].Key)
            return MachineEnvLengths[i];
    // Throws instead of returning 0, because 0 is a proper length: 梁火打ち has it as its default.
    throw ERangeError("機械設定の値 [" + std::string(Section) + "] " + std::string(Key) + " は読み込まれていません。");
}

TArikamaSet& TNCSet::GetArikamaSet(int Number) {
    if (Number < 0 || Number >= TArikamaSet::cSetCount) throw ERangeError("範囲外の値です: " + std::to_string(Number));
    return *ArikamaSets[static_cast<size_t>(Number)];
}

const TArikamaSet& TNCSet::GetArikamaSet(int Number) const {
    // The cast is sound as long as the other overload only looks the set up and changes nothing.
    return const_cast<TNCSet*>(this)->GetArikamaSet(Number);
}

// Index 0 is the value of 隅半径, index 1 that of 兜茶臼径.
double TNCSet::GetCutterRadius(int Index) const {
    if (Index < 0 || Index > 1) throw ERangeError("範囲外の値です: " + std::to_string(Index));
    return CutterRadii[static_cast<size_t>(Index)];
}
