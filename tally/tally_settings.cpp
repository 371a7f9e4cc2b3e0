/*
 * Reads the tally's settings from the INI file and keeps the bit sets that say which member types
 * each report shows. Lengths and choices that do not fit are noted on the TMemIniFile object and
 * replaced by a default. TallySettingsRefusal reads the keys beforehand and turns those notes into
 * a message for the user. FillTallyTypeSets has to run before TallyTypeSetContains can reflect the
 * settings.
 */
#include "tally/tally_settings.h"

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"

namespace {

constexpr const char* cSec = "集計";

// A length in mm, read loosely; one its loose reading would change ("1e400"
// as 1400) is noted on the file and reads as the default.
double LengthKey(const TMemIniFile& ini, const char* section, const char* key, const char* def) {
    std::string text = ini.ReadString(section, key, def);
    if (!InnerLengthTextFits(text)) {
        ini.NoteUnfit(section, key);
        text = def;
    }
    return static_cast<double>(StrToFloatLoose(text));
}

// A choice of 0..Max; another number is noted and reads as 0.
int ChoiceKey(const TMemIniFile& ini, const char* key, int Max) {
    const Integer v = ini.ReadInteger(cSec, key, 0);
    if (v >= 0 && v <= Max) return v;
    ini.NoteUnfit(cSec, key);
    return 0;
}

}  // namespace

void TSyukeiEnv::Load() {
    TMemIniFile ini(gIniFile);
    Load(ini);
}

void TSyukeiEnv::Load(const TMemIniFile& ini) {
    ClearLength = LengthKey(ini, cSec, "クリア寸法", "0");
    EndCutLength = LengthKey(ini, cSec, "端切り寸法", "0");
    OfficeName = ini.ReadString(cSec, "事業所名", "");
    for (int k = 0; k < cTallyReportKinds; ++k)
        FormNumbers[static_cast<size_t>(k)] = ini.ReadString(cSec, "記録様式番号" + IntToStr(k), "");
    ShortPieceLength = LengthKey(ini, cSec, "木取り短材寸法", "750");
    SawWidth = LengthKey(ini, "加工", "鋸アサリ巾", "15");
    // Copied last, after every length above has had its chance to add a note.
    Unfit = ini.UnfitValues();
}

std::string TallySettingsRefusal(const std::string& Caption) {
    // Without a settings file name there is nothing to refuse.
    if (gIniFile.empty()) return "";
    TMemIniFile ini(gIniFile);
    TSyukeiEnv env(ini);
    // The results of these reads are dropped: they are made only so that ini notes values that do
    // not fit.
    ChoiceKey(ini, "有効桁数", 6);
    ChoiceKey(ini, "木取り取回し範囲", 1);
    for (int k = 0; k < cTallyReportKinds; ++k)
        for (int t = 0; t < cTallyMemberTypes; ++t) ini.ReadBool(cSec, IntToStr(k) + "_" + TallyMemberTypeName(t), true);
    if (ini.UnfitValues().empty()) return "";
    std::string text = Caption +
                       "は、環境設定のファイルに扱える範囲を超えた値があるため、実行できません。\n"
                       "読み込めなかった値の代わりの既定値で集計すると、正しくない結果になります。\n\n  " +
                       gIniFile;
    for (const std::string& l : ini.UnfitValues()) text += "\n  " + l;
    return text + "\n\nファイルの値を直してから、もう一度実行してください。";
}

int TallyRoundingStepOf(int Digits) {
    // 6 passes ChoiceKey as a valid choice but has no entry here, so it gives 0, the same as a
    // digit out of range.
    static constexpr int steps[] = {1000, 500, 100, 50, 10, 5};
    return Digits >= 0 && Digits < 6 ? steps[Digits] : 0;
}

int TallyRoundingStep() {
    TMemIniFile ini(gIniFile);
    return TallyRoundingStepOf(ChoiceKey(ini, "有効桁数", 6));
}

int TallyCuttingRange() {
    TMemIniFile ini(gIniFile);
    return ChoiceKey(ini, "木取り取回し範囲", 1);
}

void FillTallyTypeSets() {
    TMemIniFile ini(gIniFile);
    for (int k = 0; k < cTallyReportKinds; ++k) {
        auto& set = gTallyTypeSets[static_cast<size_t>(k)];
        // All bits start set and only a false key clears one, so a type without a key is shown.
        // Type 10 of a kind is bit 2 of byte 1.
        set.fill(0xFF);
        for (int t = 0; t < cTallyMemberTypes; ++t) {
            if (!ini.ReadBool(cSec, IntToStr(k) + "_" + TallyMemberTypeName(t), true))
                set[static_cast<size_t>(t / 8)] &= static_cast<uint8_t>(~(1u << (t % 8)));
        }
    }
}

bool TallyTypeSetContains(int ReportKind, int MemberType) {
    if (ReportKind < 0 || ReportKind >= cTallyReportKinds || MemberType < 0 || MemberType >= cTallyMemberTypes) return false;
    return (gTallyTypeSets[static_cast<size_t>(ReportKind)][static_cast<size_t>(MemberType / 8)] >>
            (MemberType % 8)) & 1u;
}
