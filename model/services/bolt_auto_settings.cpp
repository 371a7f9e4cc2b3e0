#include "model/services/bolt_auto_settings.h"

#include <memory>
#include <string>

#include "core/paths/open_project.h"
#include "core/text/ini_fields.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

Integer FirstCode(const std::unique_ptr<TList_MastGeneral>& list) {
    if (!list || list->Count() == 0) return 0;
    return list->Get(0)->Code;
}

const char* const cSection = "仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ";

// A counterbore slot is kept as 255 (yes) or 0 and stored as a flag.
class TBoltKeyReader : public TIniFieldReader {
public:
    using TIniFieldReader::TIniFieldReader;
    template <class A>
    void Counterbore(std::string_view s, std::string_view k, A& a, size_t i) {
        a.set(i, Ini().ReadBool(s, k, false) ? 255 : 0);
    }
};

class TBoltKeyWriter : public TIniFieldWriter {
public:
    using TIniFieldWriter::TIniFieldWriter;
    template <class A>
    void Counterbore(std::string_view s, std::string_view k, const A& a, size_t i) {
        Ini().WriteBool(s, k, a.get(i) != 0);
    }
};

// What a project without the keys gets: the pull-bolt heights of the joint
// settings and the first bolt of each master.
struct TBoltDefaults {
    Double OneSidedHeight = 0, TwoSidedHeight = 0;
    Integer OneSided = 0, TwoSided = 0, Hanger = 0;
};

// The dialog's keys in DataWork.ini; Template slots 0, 1 and 2 are the
// one-sided pull, the two-sided pull and the hanger bolt.
template <class V, class S, class T>
void DataWorkKeys(V& v, S& s, T& t, const TBoltDefaults& d) {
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
    v.Key(cSection, "引き自動配置", s.AutoPull, s.AutoHanger);
    v.Key(cSection, "片・両引き材成以上", s.PullDepthCondition, false);
    v.Key(cSection, "片・両引き材長以上", s.PullLengthCondition, false);
}

}  // namespace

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
    s.TopBottomDepth2 = s.TopBottomDepth1;
    s.PullMinDepth = static_cast<Double>(StrToInner100(joint.ReadString(env, "片・両引き自動材成値", "210")));
    s.PullMinLength = static_cast<Double>(StrToFloatLoose(joint.ReadString(env, "片・両引き自動材長値", "2")));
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

void WriteBoltAutoSettings(const TBoltAutoSettings& Settings, const TShikuEndRec& Template) {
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
    TMemIniFile work(path);
    TBoltKeyWriter writer(work);
    DataWorkKeys(writer, s, Template, TBoltDefaults{});
    work.UpdateFile();
}
