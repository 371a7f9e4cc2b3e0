#include "nc/OU014/kako_set.h"

#include <cmath>
#include <limits>

#include "core/text/numeric_helpers.h"
#include "model/services/edit_services.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/service_seams.h"

namespace nc_ou014 {

namespace {

IKakoSetDialog* gDialog = nullptr;

// One entry per key, in the order a new file lists them.
struct TKey {
    const char* Key;
    double TKakoSet::*Length;
    bool TKakoSet::*Flag;
};
const TKey cKeys[] = {
    {"間柱欠き加工幅", &TKakoSet::MColmWide, nullptr},
    {"間柱欠き加工幅45以上", &TKakoSet::MColmWide45, nullptr},
    {"間柱欠き深さ", &TKakoSet::MColmFuka, nullptr},
    {"間柱深さ上クリアランス", &TKakoSet::MColmFukaUpClr, nullptr},
    {"間柱深さ下クリアランス", &TKakoSet::MColmFukaLowClr, nullptr},
    {"床合板欠き深さクリアランス", &TKakoSet::YukaFukaClr, nullptr},
    {"床合板欠き上クリアランス", &TKakoSet::YukaUpClr, nullptr},
    {"垂木欠き加工幅", &TKakoSet::TarukiWide, nullptr},
    {"間柱欠きクリアランスor幅固定", nullptr, &TKakoSet::MColmAdd},
    {"垂木欠きクリアランスor幅固定", nullptr, &TKakoSet::TarukiAdd},
    {"火打ち欠き量クリアランスor固定", nullptr, &TKakoSet::HiuchiAmountAdd},
    {"火打ち欠き幅クリアランスor固定", nullptr, &TKakoSet::HiuchiWidthAdd},
    {"垂木欠き欠き量", &TKakoSet::TarukiKaki, nullptr},
    {"座堀深さ", &TKakoSet::ZahoriFuka, nullptr},
    {"火打ちの座彫り深さ", &TKakoSet::ZahoriFukaHiuchi, nullptr},
    {"ホゾパイプクリア", &TKakoSet::HozoClr, nullptr},
    {"火打ち欠き欠き量", &TKakoSet::HiuchiKakiT, nullptr},
    {"火打ち欠き欠き幅", &TKakoSet::HiuchiKakiH, nullptr},
    {"火打ち欠き深さ", &TKakoSet::HiuchiKakiD, nullptr},
    {"垂木欠きON,OFF", nullptr, &TKakoSet::TarukiOn},
    {"根太欠き量クリアランスor固定", nullptr, &TKakoSet::NetaAmountAdd},
    {"根太欠き幅クリアランスor固定", nullptr, &TKakoSet::NetaWidthAdd},
    {"根太欠き欠き量", &TKakoSet::NetaKakiT, nullptr},
    {"根太欠き欠き幅", &TKakoSet::NetaKakiH, nullptr},
    {"根太欠き欠き幅45以上", &TKakoSet::NetaKakiH45, nullptr},
};

std::string FileOf(const std::string& Folder) { return IncludeTrailingPathDelimiter(Folder) + cKakoSetFileName; }

}  // namespace

void TKakoSet::LoadFromFile(const std::string& Folder) {
    *this = TKakoSet();
    TMemIniFile ini(FileOf(Folder));
    auto length = [&](const char* Key, const std::string& Default) {
        return static_cast<double>(StrToInner100(ini.ReadString(cKakoSetSection, Key, Default)));
    };
    for (const TKey& k : cKeys) {
        if (k.Flag) {
            this->*k.Flag = ini.ReadBool(cKakoSetSection, k.Key, true);
            continue;
        }
        // The widths for 45 mm and more default to the width just read.
        std::string def = Inner100ToStr(this->*k.Length);
        if (k.Length == &TKakoSet::MColmWide45) def = Inner100ToStr(MColmWide);
        if (k.Length == &TKakoSet::NetaKakiH45) def = Inner100ToStr(NetaKakiH);
        this->*k.Length = length(k.Key, def);
    }
}

void TKakoSet::SaveToFile(const std::string& Folder) const {
    TMemIniFile ini(FileOf(Folder));
    for (const TKey& k : cKeys) {
        if (k.Flag)
            ini.WriteBool(cKakoSetSection, k.Key, this->*k.Flag);
        else
            ini.WriteString(cKakoSetSection, k.Key, Inner100ToStr(this->*k.Length));
    }
    ini.UpdateFile();
}

int32_t JobNumberOfHouseCode(const std::string& HouseCode) {
    const double v = std::trunc(static_cast<double>(StrToFloatLoose(HouseCode)));
    // Out of range stays out of range for the job number test.
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int KanaguOfPlacement(int PlacementType) {
    switch (PlacementType) {
        case 0: return 3;
        case 2: return 2;
        case 5: return 1;
        default: return 0;
    }
}

bool IsValidJobNumber(int64_t Number) { return Number >= 0 && Number <= 99999; }

void SetKakoSetDialog(IKakoSetDialog* Dialog) { NoteSeam("KakoSetDialog", Dialog != nullptr); gDialog = Dialog; }
bool HasKakoSetDialog() { return gDialog != nullptr; }
IKakoSetDialog& KakoSetDialog() {
    if (!gDialog) throw EServiceNotAvailable("NC出力設定の画面はまだ使用できません。");
    return *gDialog;
}

}  // namespace nc_ou014
