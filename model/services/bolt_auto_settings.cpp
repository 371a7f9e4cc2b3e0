#include "model/services/bolt_auto_settings.h"

#include <memory>
#include <string>

#include "core/master_catalogue.h"
#include "core/numeric_helpers.h"
#include "core/program_paths.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

std::string ProjectFile(const char* name) {
    if (gDataDir.empty()) return {};
    return IncludeTrailingPathDelimiter(gDataDir) + name;
}

Integer FirstCode(const std::unique_ptr<TList_MastGeneral>& list) {
    if (!list || list->Count() == 0) return 0;
    return list->Get(0)->Code;
}

const char* const cSection = "仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ";

}  // namespace

void ReadBoltAutoSettings(TBoltAutoSettings& Settings, TShikuEndRec& Template) {
    TBoltAutoSettings& s = Settings;
    s.HangerOnSills = s.HangerOnSleepers = s.HangerOnPairedBeams = false;

    // A project without a folder reads every default.
    TMemIniFile joint(ProjectFile("仕口設定.ini"));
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

    TMemIniFile work(ProjectFile("DataWork.ini"));
    auto yes = [](bool b) -> Byte { return b ? 255 : 0; };
    Template.PartnerCounterbore.set(0, yes(work.ReadBool(cSection, "片引き相手座堀", false)));
    Template.Height.set(0, work.ReadFloat(cSection, "片引き高さ", h1));
    Template.NameCode.set(0, work.ReadInteger(cSection, "片引きﾏｽﾀｰID", kata));
    Template.Height.set(1, work.ReadFloat(cSection, "両引き高さ", h2));
    Template.NameCode.set(1, work.ReadInteger(cSection, "両引きﾏｽﾀｰID", ryou));
    Template.OwnCounterbore.set(2, yes(work.ReadBool(cSection, "羽子板自材座堀", false)));
    Template.PartnerCounterbore.set(2, yes(work.ReadBool(cSection, "羽子板相手座堀", false)));
    Template.NameCode.set(2, work.ReadInteger(cSection, "羽子板ﾏｽﾀｰID", hago));
    s.HangerOnSills = work.ReadBool(cSection, "羽子板土台配置", false);
    s.HangerOnSleepers = work.ReadBool(cSection, "羽子板大引配置", false);
    s.HangerOnPairedBeams = work.ReadBool(cSection, "羽子板合わせ梁配置", false);
    s.HangerDepthCondition = work.ReadBool(cSection, "羽子板材成以上", s.HangerDepthCondition);
    s.HangerLengthCondition = work.ReadBool(cSection, "羽子板材長以上", s.HangerLengthCondition);
    s.AutoHanger = work.ReadBool(cSection, "羽子板自動配置", true);
    s.AutoPull = work.ReadBool(cSection, "引き自動配置", s.AutoHanger);
    s.PullDepthCondition = work.ReadBool(cSection, "片・両引き材成以上", false);
    s.PullLengthCondition = work.ReadBool(cSection, "片・両引き材長以上", false);
}

void WriteBoltAutoSettings(const TBoltAutoSettings& Settings, const TShikuEndRec& Template) {
    if (gDataDir.empty()) throw EInOutError("プロジェクトのフォルダが決まっていないため設定を保存できません。");
    const TBoltAutoSettings& s = Settings;
    TMemIniFile work(ProjectFile("DataWork.ini"));
    work.WriteBool(cSection, "片引き相手座堀", Template.PartnerCounterbore.get(0) != 0);
    work.WriteFloat(cSection, "片引き高さ", Template.Height.get(0));
    work.WriteInteger(cSection, "片引きﾏｽﾀｰID", Template.NameCode.get(0));
    work.WriteFloat(cSection, "両引き高さ", Template.Height.get(1));
    work.WriteInteger(cSection, "両引きﾏｽﾀｰID", Template.NameCode.get(1));
    work.WriteBool(cSection, "羽子板自材座堀", Template.OwnCounterbore.get(2) != 0);
    work.WriteBool(cSection, "羽子板相手座堀", Template.PartnerCounterbore.get(2) != 0);
    work.WriteInteger(cSection, "羽子板ﾏｽﾀｰID", Template.NameCode.get(2));
    work.WriteBool(cSection, "羽子板土台配置", s.HangerOnSills);
    work.WriteBool(cSection, "羽子板大引配置", s.HangerOnSleepers);
    work.WriteBool(cSection, "羽子板合わせ梁配置", s.HangerOnPairedBeams);
    work.WriteBool(cSection, "羽子板材成以上", s.HangerDepthCondition);
    work.WriteBool(cSection, "羽子板材長以上", s.HangerLengthCondition);
    work.WriteBool(cSection, "羽子板自動配置", s.AutoHanger);
    work.WriteBool(cSection, "引き自動配置", s.AutoPull);
    work.WriteBool(cSection, "片・両引き材成以上", s.PullDepthCondition);
    work.WriteBool(cSection, "片・両引き材長以上", s.PullLengthCondition);
    work.UpdateFile();
}
