#pragma once

#include <cstdint>
#include <string>

// The processing options of a 丸仲Kuretec (NC kind 13) run, with their
// defaults in "KakoSet.ini" of the master folder, and the seam to the
// "NC出力設定" dialog that edits them. Lengths are mm x 100; in the file
// they are millimetre texts.
namespace nc_ou014 {

constexpr const char* cKakoSetFileName = "KakoSet.ini";
constexpr const char* cKakoSetSection = "出力設定";

class TKakoSet {
public:
    // Not stored in the file.
    std::string KojiMei;     // project name of the header line
    int32_t KojiBango = 1;   // job number
    int32_t Kanagu = 0;      // hardware kind 0..3

    double MColmWide = 1000;       // 間柱欠き加工幅
    double MColmWide45 = 1000;     // 間柱欠き加工幅45以上
    double MColmFuka = 3000;       // 間柱欠き深さ
    double MColmFukaUpClr = 0;     // 間柱深さ上クリアランス
    double MColmFukaLowClr = 0;    // 間柱深さ下クリアランス
    double YukaFukaClr = 0;        // 床合板欠き深さクリアランス
    double YukaUpClr = 0;          // 床合板欠き上クリアランス
    double TarukiWide = 1000;      // 垂木欠き加工幅
    bool MColmAdd = true;          // 間柱欠きクリアランスor幅固定
    bool TarukiAdd = true;         // 垂木欠きクリアランスor幅固定
    bool HiuchiAmountAdd = true;   // 火打ち欠き量クリアランスor固定
    bool HiuchiWidthAdd = true;    // 火打ち欠き幅クリアランスor固定
    double TarukiKaki = 0;         // 垂木欠き欠き量
    double ZahoriFuka = 500;       // 座堀深さ
    double ZahoriFukaHiuchi = 500; // 火打ちの座彫り深さ
    double HozoClr = 0;            // ホゾパイプクリア
    double HiuchiKakiT = 0;        // 火打ち欠き欠き量
    double HiuchiKakiH = 0;        // 火打ち欠き欠き幅
    double HiuchiKakiD = 0;        // 火打ち欠き深さ
    bool TarukiOn = true;          // 垂木欠きON,OFF
    bool NetaAmountAdd = true;     // 根太欠き量クリアランスor固定
    bool NetaWidthAdd = true;      // 根太欠き幅クリアランスor固定
    double NetaKakiT = 0;          // 根太欠き欠き量
    double NetaKakiH = 0;          // 根太欠き欠き幅
    double NetaKakiH45 = 0;        // 根太欠き欠き幅45以上

    // Folder + "KakoSet.ini"; a missing file or key gives the default, and
    // KojiMei, KojiBango and Kanagu start afresh.
    void LoadFromFile(const std::string& Folder);
    // The 25 option keys, replacing the file safely; other sections and keys
    // of the file stay.
    void SaveToFile(const std::string& Folder) const;
    void Assign(const TKakoSet& Source) { *this = Source; }
};

// Why the run cannot take the file in Folder as its defaults, empty when
// it can or there is none: cut, or a value its key cannot hold (a length
// in an exponent form or past its hundredths, a switch that is no integer),
// which the dialog would show and the run machine as another value.
std::string KakoSetFileRefusal(const std::string& Folder);

// The job number the dialog proposes for a 邸コード: the whole part of its
// number (digits, the first point and a leading minus); 0 without digits.
int32_t JobNumberOfHouseCode(const std::string& HouseCode);
// The hardware list entry for the hardware maker's placement type:
// 0 → 3 "木建ＮＴ", 2 → 2 "ＨＳメタル", 5 → 1 "クレテック６０mm", else 0.
int KanaguOfPlacement(int PlacementType);
// True when the number can name the job file: 0 to 99999.
bool IsValidJobNumber(int64_t Number);
constexpr const char* cJobNumberMessage = "工事番号（半角数字5桁まで）を入力してください。";

// The "NC出力設定" dialog as the prepare step sees it: shown modally with
// the run's settings, which hold the dialog's values afterwards however it
// was closed.
class IKakoSetDialog {
public:
    virtual ~IKakoSetDialog() = default;
    virtual void Execute(TKakoSet& Settings, const std::string& ProjectName, const std::string& HouseCode) = 0;
};

// Not owned; nullptr empties the seam.
void SetKakoSetDialog(IKakoSetDialog* Dialog);
bool HasKakoSetDialog();
// EServiceNotAvailable while none is installed.
IKakoSetDialog& KakoSetDialog();

}  // namespace nc_ou014
