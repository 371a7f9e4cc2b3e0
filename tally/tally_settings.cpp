#include "tally/tally_settings.h"

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"

namespace {

constexpr const char* cSec = "集計";

double LengthKey(const TMemIniFile& ini, const char* section, const char* key, const char* def) {
    return static_cast<double>(StrToFloatLoose(ini.ReadString(section, key, def)));
}

}  // namespace

void TSyukeiEnv::Load() {
    TMemIniFile ini(gIniFile);
    ClearLength = LengthKey(ini, cSec, "クリア寸法", "0");
    EndCutLength = LengthKey(ini, cSec, "端切り寸法", "0");
    OfficeName = ini.ReadString(cSec, "事業所名", "");
    for (int k = 0; k < cTallyReportKinds; ++k)
        FormNumbers[static_cast<size_t>(k)] = ini.ReadString(cSec, "記録様式番号" + IntToStr(k), "");
    ShortPieceLength = LengthKey(ini, cSec, "木取り短材寸法", "750");
    SawWidth = LengthKey(ini, "加工", "鋸アサリ巾", "15");
}

int TallyRoundingStepOf(int Digits) {
    static constexpr int steps[] = {1000, 500, 100, 50, 10, 5};
    return Digits >= 0 && Digits < 6 ? steps[Digits] : 0;
}

int TallyRoundingStep() {
    TMemIniFile ini(gIniFile);
    return TallyRoundingStepOf(ini.ReadInteger(cSec, "有効桁数", 0));
}

int TallyCuttingRange() {
    TMemIniFile ini(gIniFile);
    return ini.ReadInteger(cSec, "木取り取回し範囲", 0);
}

void FillTallyTypeSets() {
    TMemIniFile ini(gIniFile);
    for (int k = 0; k < cTallyReportKinds; ++k) {
        auto& set = gTallyTypeSets[static_cast<size_t>(k)];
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
