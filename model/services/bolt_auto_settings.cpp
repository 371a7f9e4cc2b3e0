/*
 * Loads, stores and checks the settings for automatic bolt placement, which live in one section of
 * the project's settings file. One template function lists the section's keys, and three visitors
 * run over that list: one reads the values, one writes them and one only collects the key names.
 * Loading first takes limits and conditions from the joint settings, then lets the stored keys
 * override the conditions. The check returns an empty text when it finds nothing to refuse,
 * otherwise the message for the first problem met.
 */
#include "model/services/bolt_auto_settings.h"

#include <memory>
#include <string>
#include <vector>

#include "core/paths/open_project.h"
#include "core/text/ini_fields.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/masters/master_code_refusal.h"
#include "core/settings/project_settings.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

// A master that is not loaded or has no rows gives 0 instead of a code.
Integer FirstCode(const std::unique_ptr<TList_MastGeneral>& list) {
    if (!list || list->Count() == 0) return 0;
    return list->Get(0)->Code;
}

const char* const cSection = "仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ";

// A counterbore slot is kept as 255 (yes) or 0 and stored as a flag.
class TBoltKeyReader : public TIniFieldReader {
public:
    using TIniFieldReader::TIniFieldReader;
    // A missing key counts as false and gives 0. A slot never gets a value other than 0 or 255
    // from here.
    template <class A>
    void Counterbore(std::string_view s, std::string_view k, A& a, size_t i) {
        a.set(i, Ini().ReadBool(s, k, false) ? 255 : 0);
    }
};

class TBoltKeyWriter : public TIniFieldWriter {
public:
    using TIniFieldWriter::TIniFieldWriter;
    // Any value but 0 is stored as true, so a slot holding 1 comes back as 255 on the next read.
    template <class A>
    void Counterbore(std::string_view s, std::string_view k, const A& a, size_t i) {
        Ini().WriteBool(s, k, a.get(i) != 0);
    }
};

// What a project without the keys gets: the pull-bolt heights of the joint
// settings and the first bolt of each master.
struct TBoltDefaults {
    // Filled by position in ReadBoltAutoSettings, so the order of these members matters: swapping
    // two of the integer codes would still compile and mix up the bolts.
    Double OneSidedHeight = 0, TwoSidedHeight = 0;
    Integer OneSided = 0, TwoSided = 0, Hanger = 0;
};

// The dialog's keys in DataWork.ini; Template slots 0, 1 and 2 are the
// one-sided pull, the two-sided pull and the hanger bolt.
template <class V, class S, class T>
void DataWorkKeys(V& v, S& s, T& t, const TBoltDefaults& d) {
    // A key added to this function is at once read, written and expected by the cut-file check.
    // Slot 1 has no counterbore key and slot 2 no height key, so reading leaves the caller's
    // values there as they were.
    v.Counterbore(cSection, "片引き相手座堀", t.PartnerCounterbore, 0);
    v.Element(cSection, "片引き高さ", t.Height, 0, d.OneSidedHeight);
    v.Element(cSection, "片引きﾏｽﾀｰID", t.NameCode, 0, d.OneSided);
    v.Element(cSection, "両引き高さ", t.Height, 1, d.TwoSidedHeight);
    v.Element(cSection, "両引きﾏｽﾀｰID", t.NameCode, 1, d.TwoSided);
    v.Counterbore(cSection, "羽子板自材座堀", t.OwnCounterbore, 2);
    v.Counterbore(cSection, "羽子板相手座堀", t.PartnerCounterbore, 2);
    v.Element(cSection, "羽子板ﾏｽﾀｰID", t.NameCode, 2, d.Hanger);
    v.Key(cSection, "羽子板土台配置", s.HangerOnSills, false);
    v.Key(cSection, "羽子板大引配置", s.HangerOnSleepers, false);
    v.Key(cSection, "羽子板合わせ梁配置", s.HangerOnPairedBeams, false);
    // The joint settings' conditions unless the dialog has stored its own.
    v.Key(cSection, "羽子板材成以上", s.HangerDepthCondition, s.HangerDepthCondition);
    v.Key(cSection, "羽子板材長以上", s.HangerLengthCondition, s.HangerLengthCondition);
    v.Key(cSection, "羽子板自動配置", s.AutoHanger, true);
    // The fallback is the hanger value that the line above has just read, so the two must stay in
    // this order. A file with the hanger key off and no key for the pull bolts switches both off.
    v.Key(cSection, "引き自動配置", s.AutoPull, s.AutoHanger);
    v.Key(cSection, "片・両引き材成以上", s.PullDepthCondition, false);
    v.Key(cSection, "片・両引き材長以上", s.PullLengthCondition, false);
}

// The names of the dialog's keys, in the order the writer stores them.
class TBoltKeyNames {
public:
    // Filled in the order of DataWorkKeys, so the last entry is the last key of the section.
    std::vector<std::string> Keys;
    template <class A>
    void Counterbore(std::string_view, std::string_view k, A&, size_t) {
        Keys.emplace_back(k);
    }
    template <class A, class D>
    void Element(std::string_view, std::string_view k, A&, size_t, const D&) {
        Keys.emplace_back(k);
    }
    template <class F, class D>
    void Key(std::string_view, std::string_view k, F&, const D&) {
        Keys.emplace_back(k);
    }
};

}  // namespace

// The order of the steps matters: the hanger conditions and the master codes must be set before
// DataWorkKeys runs, since it uses them as the fallbacks for keys that are absent. The minimum
// depths and lengths come from the joint settings alone.
void ReadBoltAutoSettings(TBoltAutoSettings& Settings, TShikuEndRec& Template) {
    TBoltAutoSettings& s = Settings;
    s.HangerOnSills = s.HangerOnSleepers = s.HangerOnPairedBeams = false;

    // A project without a folder reads every default.
    TMemIniFile joint(ProjectJointSettingsFile());
    const char* env = "仕口環境";
    s.HangerDepthCondition = joint.ReadBool(env, "羽子板自動材成", false);
    s.HangerLengthCondition = joint.ReadBool(env, "羽子板自動材長", false);
    s.HangerMinDepth = static_cast<Double>(StrToInner100(joint.ReadString(env, "羽子板自動材成値", "210")));
    s.HangerMinLength = static_cast<Double>(StrToFloatLoose(joint.ReadString(env, "羽子板自動材長値", "2")));
    s.TopBottomDepth1 = static_cast<Double>(StrToInner100(joint.ReadString(env, "片・両引き自動上下配置材成", "300")));
    // Both depths come from the one key, so they are equal after every read.
    s.TopBottomDepth2 = s.TopBottomDepth1;
    s.PullMinDepth = static_cast<Double>(StrToInner100(joint.ReadString(env, "片・両引き自動材成値", "210")));
    s.PullMinLength = static_cast<Double>(StrToFloatLoose(joint.ReadString(env, "片・両引き自動材長値", "2")));
    // These two serve only as fallbacks: the first for the one-sided pull height, the second for
    // the two-sided one.
    const Double h1 = static_cast<Double>(StrToInner100(joint.ReadString(env, "片両ﾎﾞﾙﾄ南北", "50")));
    const Double h2 = static_cast<Double>(StrToInner100(joint.ReadString(env, "片両ﾎﾞﾙﾄ東西", "75")));
    s.AutoHanger = s.AutoPull = true;
    s.PullDepthCondition = s.PullLengthCondition = false;

    const Integer kata = FirstCode(gMastKataBolt);
    const Integer ryou = FirstCode(gMastRyouBolt);
    const Integer hago = FirstCode(gMastHagoBolt);

    TMemIniFile work(ProjectSettingsFile());
    TBoltKeyReader reader(work);
    DataWorkKeys(reader, s, Template, TBoltDefaults{h1, h2, kata, ryou, hago});
}

// Once saved, the hanger conditions in this section win over those of the joint settings on later
// reads. The minimum depths and lengths are not among the keys and are not written.
void WriteBoltAutoSettings(const TBoltAutoSettings& Settings, const TShikuEndRec& Template) {
    // Thrown before any file is touched, so a failed call leaves nothing half made.
    if (gDataDir.empty()) throw EInOutError("プロジェクトのフォルダが決まっていないため設定を保存できません。");
    const TBoltAutoSettings& s = Settings;
    const std::string path = TDataWorkFile::FileNameIn(gDataDir);
    // A project without its settings file gets a whole one: this section
    // alone would be a file that every later open calls cut.
    if (!FileExists(path)) {
        TDataWorkFile defaults;
        defaults.Read(gDataDir);
        defaults.Write(gDataDir);
    }
    // Opened only after the whole file exists: the ini is held in memory and UpdateFile writes all
    // of it back, so the other sections must already be in it.
    TMemIniFile work(path);
    TBoltKeyWriter writer(work);
    DataWorkKeys(writer, s, Template, TBoltDefaults{});
    work.UpdateFile();
}

// No folder, no settings file or no section means there is nothing to check, and the answer is
// empty. The cut-file test comes before the codes, because a lost key would otherwise pass as a
// missing one.
std::string BoltAutoCodeRefusal(const std::string& Cannot) {
    if (gDataDir.empty()) return "";
    const std::string path = TDataWorkFile::FileNameIn(gDataDir);
    if (!FileExists(path)) return "";
    const std::string where = "物件の設定（" + path + "）の[" + cSection + "] ";
    const std::string setter = "自動配置 → 羽子板ﾎﾞﾙﾄ[自動]のダイアログ";
    const TMemIniFile work(path);
    if (work.SectionExists(cSection)) {
        // The dialog stores every key: one missing, or a last line without
        // its line break, is a file cut in the section.
        TBoltAutoSettings s;
        // These two only satisfy the template's parameters; the name collector neither reads nor
        // changes them.
        TShikuEndRec t{};
        TBoltKeyNames names;
        DataWorkKeys(names, s, t, TBoltDefaults{});
        TStringList sections;
        work.ReadSections(sections);
        // An unfinished last line can belong to this section only when the section is the last in
        // the file.
        const bool last = sections.Count() > 0 && sections[sections.Count() - 1] == cSection;
        std::string lacked;
        // The first absent key in list order is reported. If the file stops after 羽子板土台配置, the
        // message names 羽子板大引配置.
        for (const std::string& k : names.Keys)
            if (!work.ValueExists(cSection, k)) {
                lacked = k;
                break;
            }
        // All keys are present but the text breaks off in its last line, so the last key's value
        // may be incomplete and that key is named.
        if (lacked.empty() && last && !IniTextEndsWhole(LoadFileBytes(path))) lacked = names.Keys.back();
        if (!lacked.empty())
            return where + "は途中で切れているため（" + lacked + " がないか途中まで）、" + Cannot +
                   "（なくなった値は既定値として読まれます）。\n" + setter + "で選び直して保存し直してください。";
    }
    struct TCodeKey {
        const char* Key;
        const std::unique_ptr<TList_MastGeneral>* List;
        const char* Name;
        const char* Master;
    };
    // The table is built once, on the first call, so it holds the addresses of the global pointers
    // and not the lists themselves; a master loaded later is still seen.
    static const TCodeKey keys[] = {
        {"片引きﾏｽﾀｰID", &gMastKataBolt, "片引きﾎﾞﾙﾄ", "片引きﾎﾞﾙﾄマスター（MastKataBolt.CSV）"},
        {"両引きﾏｽﾀｰID", &gMastRyouBolt, "両引きﾎﾞﾙﾄ", "両引きﾎﾞﾙﾄマスター（MastRyouBolt.CSV）"},
        {"羽子板ﾏｽﾀｰID", &gMastHagoBolt, "羽子板ﾎﾞﾙﾄ", "羽子板ﾎﾞﾙﾄマスター（MastHagoBolt.CSV）"},
    };
    for (const TCodeKey& k : keys) {
        // Missing: the master's first row, as the dialog shows it.
        if (!work.ValueExists(cSection, k.Key)) continue;
        // Read as text so that a value that is no integer is refused and quoted in the message,
        // not replaced by a default.
        const std::string value = work.ReadString(cSection, k.Key, "");
        Integer code = 0;
        if (!TryStrToInt(Trim(value), code))
            return where + k.Key + "=" + value + " は" + k.Name + "の番号（整数）ではないため、" + Cannot +
                   "。\n" + setter + "で選び直してください。";
        // A code cannot be judged without its master, so an unloaded list lets it pass. Index 0 is
        // a valid hit, hence the comparison with >= 0.
        if (!*k.List || (*k.List)->IndexOfCode(code) >= 0) continue;
        return NoMasterRowText({"物件の設定（" + path + "）", "", "[" + std::string(cSection) + "] " + k.Key, value,
                                k.Master, Cannot, "部材端部の" + std::string(k.Name) + "が寸法のないﾎﾞﾙﾄとして置かれます",
                                setter});
    }
    return "";
}
