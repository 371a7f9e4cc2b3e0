/*
 * Loads, saves and checks the processing options in their settings file, and holds the link to the
 * dialog that edits them. One table pairs each file key with a member of TKakoSet; loading, saving
 * and the damage check all walk it, so a key added there takes part in all three. Loading puts a
 * default in place of a length it cannot read, which is why KakoSetFileRefusal tests the file
 * separately and returns the reason as text. Small helpers turn a house code into a job number and
 * a placement type into a hardware entry.
 */
#include "nc/OU014/kako_set.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/text/settings_file_damage.h"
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
    // Exactly one of the two pointers is set in each row. Flag is tested first, and Length is used
    // without a test when Flag is null.
    double TKakoSet::*Length;
    bool TKakoSet::*Flag;
};
// The two widths for 45 mm and more must stay below their plain widths, because LoadFromFile takes
// the plain width just read as their default.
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
    // Read by its digits "1e3" would be 13 mm: such a value reads as the
    // default and is noted (KakoSetFileRefusal says it).
    auto length = [&](const char* Key, const std::string& Default) {
        return ReadInnerLength(ini, cKakoSetSection, Key, Default);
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

std::string KakoSetFileRefusal(const std::string& Folder) {
    const std::string path = FileOf(Folder);
    if (Folder.empty() || !FileExists(path)) return "";
    TMemIniFile written("");
    for (const TKey& k : cKeys) written.WriteString(cKakoSetSection, k.Key, "");
    // The widths for 45 mm and more came later; a file without them reads
    // them as the width.
    const auto mayLack = [](const TMemIniFile&, std::string_view, std::string_view Key) {
        return Key == "間柱欠き加工幅45以上" || Key == "根太欠き欠き幅45以上";
    };
    std::vector<std::string> unfit;
    // Reads the values much as loading does, but for the notes on unfit ones; the lengths
    // themselves are thrown away.
    const auto read = [&unfit](const TMemIniFile& File) {
        for (const TKey& k : cKeys) {
            if (k.Flag) {
                // A switch is stored as 1 or 0; 2 or -1 would read as on.
                const Integer n = File.ReadInteger(cKakoSetSection, k.Key, 1);
                // A missing switch was read as 1, the same default that loading uses, so it is not
                // noted.
                if (n != 0 && n != 1) File.NoteUnfit(cKakoSetSection, k.Key);
            } else (void)ReadInnerLength(File, cKakoSetSection, k.Key, "0");
        }
        unfit = File.UnfitValues();
    };
    const std::string why = IniSettingsDamage(path, written, false, mayLack, read);
    if (why.empty()) return "";
    // The callback above fills unfit. An empty list here means the file itself is damaged and the
    // text gives that reason; otherwise the text lists the values.
    const std::string head = unfit.empty() ? "NC出力設定のファイルが読み込めないため、NCデータを出力できません。\n"
                                           : "NC出力設定のファイルに扱える範囲を超えた値があるため、NCデータを出力できません。\n";
    std::string text = head + path;
    if (unfit.empty()) text += "\n" + why;
    for (const std::string& l : unfit) text += "\n" + l;
    return text +
           "\nこのファイルは NC出力設定 の「初期値に設定」が書きます。ファイルを元に戻すか値を直してから、もう一度実行してください。";
}

int32_t JobNumberOfHouseCode(const std::string& HouseCode) {
    // The fraction is cut toward zero, so 12.9 gives 12 and -3.7 gives -3. A code of 3000000000 is
    // held at 2147483647, which IsValidJobNumber refuses; converting it straight to int32_t would
    // be undefined.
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

// The pointer is kept as it is and never deleted here, so the caller must pass nullptr before it
// destroys the dialog.
void SetKakoSetDialog(IKakoSetDialog* Dialog) { NoteSeam("KakoSetDialog", Dialog != nullptr); gDialog = Dialog; }
bool HasKakoSetDialog() { return gDialog != nullptr; }
IKakoSetDialog& KakoSetDialog() {
    if (!gDialog) throw EServiceNotAvailable("NC出力設定の画面はまだ使用できません。");
    return *gDialog;
}

}  // namespace nc_ou014
