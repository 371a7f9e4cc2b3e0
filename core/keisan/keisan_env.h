#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_ini_text.h"
#include "core/keisan/keisan_report_units.h"

class TStringList;

// Conditions of a through column with girths (胴差), one row per case.
struct TColmDusa {
    std::string Code;  // mark such as "T1"
    double Required = 0;
    std::string Joint;
    double Rate = 0;
    bool operator==(const TColmDusa&) const = default;
};

// Mark of a perimeter horizontal-member joint.
struct TOutBeamEdge {
    std::string Symbol;
    bool operator==(const TOutBeamEdge&) const = default;
};

template <class T, size_t A, size_t B>
using TArray2 = std::array<std::array<T, B>, A>;
template <class T, size_t A, size_t B, size_t C>
using TArray3 = std::array<std::array<std::array<T, C>, B>, A>;

// Settings the calculation reads (Compare bit kdKeisan). Lengths in mm.
struct TKeisanCalcSettings {
    // Wall quantity of article 46 and the wind and seismic coefficients.
    TArray2<double, 2, 6> HekiRyo46Yuka{};     // [roof weight][storey case], m/㎡
    TArray2<double, 2, 6> HekiRyo46Tasetsu{};  // [snow 1 m / 2 m][storey case]
    double HekiRyoMi = 0;                      // on the projected area, m/㎡
    TArray2<double, 3, 3> TouBai{};            // [grade 1..3][seismic, wind, snow]; -1 none
    double Cpi = 0;
    std::array<double, 3> WallCpe{};           // [0] windward, [2] leeward, [1] spare
    TArray2<double, 5, 3> RoofCpe{};           // [slope class][windward +, windward -, leeward]
    TArray2<double, 3, 2> RoofPeak{};          // [slope class][external, internal]
    double Syuki = 0;                          // design primary natural period, s

    // N-value brace correction: [this side's size][position][other side's size × position].
    TArray3<double, 5, 3, 12> NValueSuji{};

    // Floor, member, load and wall options.
    double FlplBeam = 0;
    bool FlplBeamCheck = false;
    TArray2<double, 2, 2> ColmSWari{};  // n of 1/n: [roof weight][top storey, others]
    bool HoleSpace = false;
    bool KoyaUraFlr = false;
    int32_t ColmSetuWay = 0;
    double BeamEdgeForce = 0;  // N
    double NValueDist = 0;
    int32_t LeveQWay = 0;
    bool TouToOneSyu = false;
    double KazyuToutoSyu = 0;
    int32_t HiuchiKuga = 0;
    bool HizyuCabi = false;
    bool HizyuBeam = false;
    bool HizyuColm = false;
    int32_t KabeKazyuHaibun = 0;
    int32_t WallBunpPosi = 0;
    int32_t WallPostWay = 0;
    int32_t ZishinCeWay = 0;
    double TWallHeight = 0;
    double ZyuTWallLongMin = 0;
    double ZyuTWallLongMax = 0;
    double SujiWHRate = 0;
    double SujiWLimit = 0;
    double WallLineDist = 0;
    bool OpenKazyu = false;
    int32_t Frac = 0;  // 0 round half up, 1 up, 2 down
    bool KoyaUra1_8 = false;
    bool WallSlant = false;
    bool HiucKMenAve = false;
    bool HiucKMenMin = false;
    std::string HKouMHeader;
    bool ColmJointCrossWall = false;
    bool BalanceFlpl = false;
    bool BalanceNGEccent = false;
    bool EccentWallCompEffic = false;
    int32_t NValueUnderColmWay = 0;
    bool NValueZatuWall = false;
    double ZyuTWallHeight = 0;

    // Joint conditions.
    std::array<TColmDusa, 3> ColmDusa{};
    std::array<TOutBeamEdge, 4> OutBeamEdge{};

    // Member checks and loads.
    bool SujiMetalBeam = false;
    bool BeamIntoCheck = false;
    bool HaneBeamDivi = false;
    bool DriftRRig = false;
    int32_t DriftRLim = 0;  // n of 1/n
    bool KisoCrossDivi = false;
    int32_t KisoSection = 0;
    bool LevePowerDec = false;
    bool WindUseCf = false;
    bool WindUseCe = false;
    bool KisoQSpanRate1 = false;
    double ConkQLongBai = 0;
    double ConkFLongBai = 0;
    bool UseCeOne = false;
    bool KosiWallNoForce = false;
    bool TWallJoken = false;
    int32_t WallPreWay = 0;
    int32_t Mitsu = 0;
    double MitsuDist = 0;
    bool ForceKyoZakutu = false;

    bool operator==(const TKeisanCalcSettings&) const = default;
};

constexpr size_t cKyoStaFigures = 24;
constexpr size_t cGaiStaFigures = 4;
constexpr size_t cHekStaFigures = 16;
constexpr size_t cOuryokuMembers = 9;  // 梁 棟木 母屋 隅木 谷木 登り梁 大引き 根太 垂木

// Settings of the three report documents (Compare bit kdReport), apart from
// the diagram text sizes and the design-policy lines.
struct TKeisanReportSettings {
    // Allowable-stress report.
    std::string KyoSta_KijunFile;
    bool KyoSta_ChkList = false;
    bool KyoSta_Enchoku = false;
    std::array<bool, cOuryokuMembers> KyoSta_Ouryoku{};
    std::array<std::string, cKyoStaFigures> KyoSta_Zumen{};
    std::array<TStaUnit, cKyoSta_IppanCount> KyoSta_Ippan{};
    std::array<TStaUnit, cKyoSta_ZairyouCount> KyoSta_Zairyou{};
    std::array<TStaUnit, cKyoSta_KateiCount> KyoSta_Katei{};
    std::array<TStaUnit, cKyoSta_KeisanCount> KyoSta_Keisan{};
    std::array<TStaUnit, cKyoSta_Suihei46Count> KyoSta_Suihei46{};
    std::array<TStaUnit, cKyoSta_HariCount> KyoSta_Hari{};
    std::array<TStaUnit, cKyoSta_Suihei82Count> KyoSta_Suihei82{};
    std::array<TStaUnit, cKyoSta_KajyuuCount> KyoSta_Kajyuu{};
    std::array<TStaUnit, cKyoSta_KisoCount> KyoSta_Kiso{};
    std::array<TStaUnit, cKyoSta_FukiCount> KyoSta_Fuki{};

    // Summary.
    std::string GaiSta_KijunFile;
    std::string GaiSta_SikKyu;
    std::string GaiSta_SikSyou;
    std::string GaiSta_SikSyouGo;
    std::string GaiSta_SikSya;
    std::string GaiSta_SikJimu;
    std::string GaiSta_SikKen;
    std::string GaiSta_SikKenGo;
    std::string GaiSta_SikYubin;
    std::string GaiSta_SikSyozai;
    std::string GaiSta_SikTel;
    std::array<std::string, cGaiStaFigures> GaiSta_Zumen{};

    // Wall-quantity report.
    std::string HekSta_KijunFile;
    bool HekSta_ChkList = false;
    bool HekSta_Enchoku = false;
    std::array<bool, cOuryokuMembers> HekSta_Ouryoku{};
    std::array<std::string, cHekStaFigures> HekSta_Zumen{};
    std::array<TStaUnit, cHekSta_IppanCount> HekSta_Ippan{};
    std::array<TStaUnit, cHekSta_ZairyouCount> HekSta_Zairyou{};
    std::array<TStaUnit, cHekSta_HekiryouCount> HekSta_Hekiryou{};
    std::array<TStaUnit, cHekSta_BalanceCount> HekSta_Balance{};
    std::array<TStaUnit, cHekSta_ChutouCount> HekSta_Chutou{};
    std::array<TStaUnit, cHekSta_SeinouCount> HekSta_Seinou{};
    std::array<TStaUnit, cHekSta_TairyokuCount> HekSta_Tairyoku{};
    std::array<TStaUnit, cHekSta_YukaCount> HekSta_Yuka{};
    std::array<TStaUnit, cHekSta_DousashiCount> HekSta_Dousashi{};
    std::array<TStaUnit, cHekSta_GaisyuuCount> HekSta_Gaisyuu{};
    std::array<TStaUnit, cHekSta_KateiCount> HekSta_Katei{};
    std::array<TStaUnit, cHekSta_KajyuuCount> HekSta_Kajyuu{};
    std::array<TStaUnit, cHekSta_KisoCount> HekSta_Kiso{};

    bool operator==(const TKeisanReportSettings&) const = default;
};

// Kinds of change between two settings records (TKeisanEnv::Compare).
enum : int32_t {
    kdTextSize = 1,  // a diagram text size
    kdKeisan = 2,    // a calculation setting or code table
    kdReport = 4,    // a report setting
};

// Every setting of the structural calculation and of its three reports:
// 構造計算書 (KyoSta), 構造計算概要書 (GaiSta) and 壁量計算書 (HekSta).
// A new instance is all zero, false and empty: the defaults are what
// loading applies to keys the file lacks, so every user loads it first.
class TKeisanEnv : public TKeisanCalcSettings, public TKeisanReportSettings {
public:
    TKeisanEnv();
    TKeisanEnv(const TKeisanEnv&) = delete;
    TKeisanEnv& operator=(const TKeisanEnv&) = delete;
    ~TKeisanEnv();

    std::string IniFileName;  // always "構造計算用設定.ini"
    std::unique_ptr<TKeisanTawami> Tawami;
    std::unique_ptr<TList_SinHekiRyo> SinHekiRyo;
    std::unique_ptr<TList_ZishinZ> ZishinZ;
    std::unique_ptr<TList_FuuHekiRyo> FuuHekiRyo;
    std::unique_ptr<TList_TihyoMenSodo> TihyoMenSodo;
    std::unique_ptr<TList_ZibanSyu> ZibanSyu;
    std::unique_ptr<TList_SunpKei> SunpKeiIkei;  // kind 0
    std::unique_ptr<TList_SunpKei> SunpKeiDou;   // kind 1
    std::vector<std::string> KyoSta_Sekkei;      // design-policy lines

    double KyoSta_OuryokuSiz = 0;  // text size of the stress diagrams
    double HekSta_OuryokuSiz = 0;

    // What the last LoadFromIni could not read and replaced by defaults,
    // one Japanese line each; empty after a clean load.
    std::vector<std::string> LoadProblems;

    // An exact copy of Source (not LoadProblems).
    void Assign(const TKeisanEnv& Source);
    // The kinds of change (kdTextSize | kdKeisan | kdReport) between the two.
    int32_t Compare(const TKeisanEnv& Other) const;

    // Reads the project folder's settings file when it exists, else the
    // master folder's; the pattern folder holds the drawing-environment
    // files the drawing choices are checked against. An empty folder is no
    // folder. Values that cannot be read take their defaults and are listed
    // in LoadProblems; the load never stops half-way.
    void LoadFromIni(const std::string& PatternFolder, const std::string& ProjectFolder,
                     const std::string& MasterFolder);
    // Writes the settings file of the folder, keeping what else it holds.
    void SaveToIni(const std::string& Folder) const;
    // Every setting as the file would hold it, the file's text.
    std::string SettingsText() const;
    // The same of the settings the calculation reads (Compare's kdKeisan)
    // alone: a report setting or a text size changed leaves it as it was.
    std::string CalcSettingsText() const;
    // Why the project folder's settings file cannot be read whole, empty
    // when it can or is missing: a section that every save stores is gone.
    // Rows of a table may be fewer than the shipped ones, so only whole
    // sections are asked for.
    static std::string DamageIn(const std::string& ProjectFolder);

    void FillRoofWeights(TStringList& Strings) const;
    // Adds (without clearing) 等級１..３; kinds 1 (wind) and 2 (snow) lack 等級３.
    void FillGrades(int32_t GradeKind, TStringList& Strings) const;
    // The wall-quantity report's size for kinds 2 and 3, else the
    // allowable-stress report's.
    double GetDrawTextSize(int32_t CalcKind) const;
};

// The file name of the settings, in the project and the master folder.
inline constexpr const char* cKeisanIniFileName = "構造計算用設定.ini";
