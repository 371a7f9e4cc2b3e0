#pragma once

// TDataWorkFile: the per-project settings kept in the project's
// "DataWork.ini": drawing settings, environment and maker names, grid
// naming, building 仕様 and structural-calculation settings.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class TMemIniFile;

// A margin group of the calculation settings (一律, 上面, 下面, 側面, Max).
struct TDataWorkMargin {
    bool Uniform = false;
    Integer Top = 0, Bottom = 0, Side = 0, Max = 0;
};

// The allowed spans of one beam width of the older section check.
struct TDataWorkSpanRow {
    double FloorInner = -1, RoofInner = -1, FloorDosashi = -1, RoofKeta = -1, Koyagumi = -1, Balcony = -1;
};

// field, key, default of the [名称] grid-naming section.
#define NUPERAKU_DW_NAMING(X)                          \
    X(Byte, XAllocation, "X方向割付", 0)               \
    X(Byte, YAllocation, "Y方向割付", 0)               \
    X(std::string, XName, "X方向名称", "")             \
    X(std::string, YName, "Y方向名称", "")             \
    X(Byte, XNotation, "X方向表記", 0)                 \
    X(Byte, YNotation, "Y方向表記", 0)                 \
    X(std::string, XStartNumber, "X方向開始数字", "0") \
    X(std::string, YStartNumber, "Y方向開始数字", "0") \
    X(std::string, XStartLetter, "X方向開始英字", "0") \
    X(std::string, YStartLetter, "Y方向開始英字", "0") \
    X(std::string, XStartKana, "X方向開始和字", "0")   \
    X(std::string, YStartKana, "Y方向開始和字", "0")   \
    X(Integer, XButtonDown, "Xボタン下げ", -1)         \
    X(Integer, YButtonDown, "Yボタン下げ", -1)         \
    X(Integer, XSpanDown, "Xスパン下げ", -1)           \
    X(Integer, YSpanDown, "Yスパン下げ", -1)

// [構造計算] keys before the margin groups.
#define NUPERAKU_DW_KOUZOU_A(X)                        \
    X(Integer, Youto, "用途", -1)                      \
    X(Integer, RoofPurlin, "屋根_もや", -1)            \
    X(Integer, RoofRoof, "屋根_屋根", -1)              \
    X(Integer, Soffit, "軒天_軒天", -1)                \
    X(Integer, Ceiling, "天井_天井", -1)               \
    X(Integer, FloorBeam, "床_床ばり", -1)             \
    X(Integer, FloorFloor, "床_床", -1)                \
    X(Integer, OuterFrame, "外壁_壁軸組", -1)          \
    X(Integer, OuterFinish1, "外壁_壁仕上①", -1)      \
    X(Integer, OuterFinish2, "外壁_壁仕上②", -1)      \
    X(Integer, InnerFrame, "内壁_壁軸組", -1)          \
    X(Integer, InnerFinish1, "内壁_壁仕上①", -1)      \
    X(Integer, InnerFinish2, "内壁_壁仕上②", -1)      \
    X(Integer, MinorFrame, "雑壁_壁軸組", -1)          \
    X(Integer, MinorFinish1, "雑壁_壁仕上①", -1)      \
    X(Integer, MinorFinish2, "雑壁_壁仕上②", -1)      \
    X(Integer, GableFrame, "妻壁_壁軸組", -1)          \
    X(Integer, GableFinish1, "妻壁_壁仕上①", -1)      \
    X(Integer, GableFinish2, "妻壁_壁仕上②", -1)      \
    X(Integer, Opening, "開口_開口", -1)               \
    X(Integer, RoofDiaphragm, "屋根_構面倍率", -1)     \
    X(Integer, RoofingMaterial, "屋根_屋根ふき材", -1) \
    X(Integer, FloorDiaphragm, "床_構面倍率", -1)      \
    X(Integer, OuterSheathing1, "外壁_壁面材倍率①", -1) \
    X(Integer, OuterSheathing2, "外壁_壁面材倍率②", -1) \
    X(Integer, InnerSheathing1, "内壁_壁面材倍率①", -1) \
    X(Integer, InnerSheathing2, "内壁_壁面材倍率②", -1) \
    X(Integer, MinorSheathing1, "雑壁_壁面材倍率①", -1) \
    X(Integer, MinorSheathing2, "雑壁_壁面材倍率②", -1) \
    X(Integer, OuterHeight1, "外壁_貼高①", -1)        \
    X(Integer, OuterHeight2, "外壁_貼高②", -1)        \
    X(Integer, InnerHeight1, "内壁_貼高①", -1)        \
    X(Integer, InnerHeight2, "内壁_貼高②", -1)        \
    X(Integer, MinorHeight1, "雑壁_貼高①", -1)        \
    X(Integer, MinorHeight2, "雑壁_貼高②", -1)        \
    X(Integer, SnowDepth, "積雪量", 0)                 \
    X(bool, HeavySnow, "多雪地域", false)              \
    X(Integer, SnowWeight, "積雪重量", 20)             \
    X(bool, SnowStop, "雪止め", false)

// [構造計算] keys after the margin groups.
#define NUPERAKU_DW_KOUZOU_B(X)                                    \
    X(double, ZoneFactorZ, "地震地域係数Z", -1)                    \
    X(double, StandardShear, "標準せん断力", 0.2)                  \
    X(Integer, WindSpeedVo, "基準風速Vo[m/s]", -1)                 \
    X(Integer, Roughness, "地表面粗度区分", 2)                     \
    X(Integer, SoilType, "地盤種別", 0)                            \
    X(Integer, BearingFe, "許容地耐力fe[N/㎡]", 50000)             \
    X(Integer, FoundationWeight, "基礎平均自重[N/㎡]", 20000)      \
    X(Integer, RoofSpec, "屋根仕様", 1)                            \
    X(Integer, SeismicGrade, "耐震等級", 0)                        \
    X(Integer, WindGrade, "耐風等級", 0)                           \
    X(Integer, SnowGrade, "積雪等級", 0)                           \
    X(Integer, KeisanRoute, "計算ルート", 0)                       \
    X(bool, FirstStoreyRC, "１階ＲＣ混構造", false)                \
    X(Integer, RCWeight, "ＲＣ部の地震力算定用重量", 200000)       \
    X(Integer, BearingLossUpper, "めり込み欠損率上側", 15)         \
    X(Integer, BearingLossLower, "めり込み欠損率下側", 15)         \
    X(double, BeamDepth2F, "２階平均梁背", 150)                    \
    X(double, BeamDepthRF, "Ｒ階平均梁背", 105)                    \
    X(double, BeamWidth2F, "２階平均梁幅", 105)                    \
    X(double, BeamWidthRF, "Ｒ階平均梁幅", 105)                    \
    X(Integer, JointLeanTo, "外周横架材接合部下屋の付け根", -1)    \
    X(Integer, JointInnerCorner, "外周横架材接合部入隅部", -1)     \
    X(Integer, JointMiddle, "外周横架材接合部中間部", -1)          \
    X(Integer, JointOther, "外周横架材接合部その他", -1)           \
    X(bool, ReportNoByHand, "構造計算書No.手入力", false)          \
    X(std::string, ReportNo, "構造計算書No.", "")                  \
    X(std::string, StructuralFeatures, "構造計算用構造上の特徴", "") \
    X(std::string, CalcPolicy, "構造計算用構造計算方針", "")       \
    X(std::string, FoundationText, "構造計算用基礎・地盤説明書", "") \
    X(std::string, AuthorityRules, "特定行政庁で定める規則", "")

// [断面算定] scalar keys (read only).
#define NUPERAKU_DW_DANMEN(X)                  \
    X(Integer, Youto, "用途", -1)              \
    X(Integer, Roof, "屋根", -1)               \
    X(Integer, Ceiling, "天井", -1)            \
    X(Integer, Floor, "床", -1)                \
    X(Integer, OuterWall, "外壁", -1)          \
    X(Integer, InnerWall, "内壁", -1)          \
    X(Integer, MinorWall, "雑壁", -1)          \
    X(Integer, GableWall, "妻壁", -1)          \
    X(Integer, Soffit, "軒天", -1)             \
    X(Integer, SnowDepth, "積雪量", 0)         \
    X(bool, HeavySnow, "多雪地域", false)      \
    X(Integer, SnowWeight, "積雪重量", 0)      \
    X(bool, SnowStop, "雪止め", false)         \
    X(bool, RankUp, "ランクアップ", false)     \
    X(bool, SleeperCheck, "大引き算定", false)

#define NUPERAKU_DW_FIELD(type, name, key, def) type name{};

struct TDataWorkNaming {
    NUPERAKU_DW_NAMING(NUPERAKU_DW_FIELD)
};

struct TDataWorkKouzou {
    NUPERAKU_DW_KOUZOU_A(NUPERAKU_DW_FIELD)
    TDataWorkMargin Shear;       // せん断_
    TDataWorkMargin Bending;     // 曲げ_
    TDataWorkMargin Deflection;  // たわみ_
    NUPERAKU_DW_KOUZOU_B(NUPERAKU_DW_FIELD)
};

struct TDataWorkDanmen {
    NUPERAKU_DW_DANMEN(NUPERAKU_DW_FIELD)
    std::array<TDataWorkSpanRow, 12> Spans;  // by cDataWorkBeamWidths
    TDataWorkMargin Deflection;              // たわみ_
    TDataWorkMargin Stress;                  // 応力度_
};

#undef NUPERAKU_DW_FIELD

// The beam widths of the span table.
inline constexpr std::array<int, 12> cDataWorkBeamWidths = {105, 120, 150, 180, 210, 240,
                                                            270, 300, 330, 360, 390, 420};
// The older plan scale key 縮尺 indexes this list.
inline constexpr std::array<int, 16> cDataWorkOldScales = {1,  10, 20, 30,  40,  50,  60,  70,
                                                           80, 90, 100, 150, 200, 300, 400, 500};

class TDataWorkFile {
public:
    // [Version]
    std::string Kolvanta;
    std::string Product;
    // [Date]
    Integer CreateDate = 0;
    // [表示環境]
    Integer PaperSize = 0;         // 用紙サイズ
    Integer PaperSizeDan = 0;      // 用紙サイズ断面
    Integer ScaleSize = 0;         // 縮尺サイズ
    Integer ScaleSizeDan = 0;      // 縮尺サイズ断面
    Integer GridSetting = 0;       // グリッド設定
    Integer OffsetX = 0, OffsetY = 0;
    Integer OffsetXDan = 0, OffsetYDan = 0;
    // [部材リスト仕様] ID
    Integer BuzaiListID = 0;
    // [仕口環境] 名称, [機械環境] 名称
    std::string ShikuchiEnvName;
    std::string MachineEnvName;
    // [屋根環境] 設定
    Integer RoofSettingID = 0;
    // [金物会社] 名称, [開口] メーカー
    std::string MetalMakerName;
    std::string OpenMaker;
    // [壁パネル工法]
    std::string PanelWallName, PanelWallID, PanelWallSetting;
    bool VerticalSiding = false, FloorBaseLaid = false, CeilingBaseLaid = false, PETOption = false;
    std::string PanelLayout;  // 割付
    bool DeleteAllPanels = false;
    // [名称]
    TDataWorkNaming Naming;
    // [DXF読込]
    std::string FilePath, FilePath_Dan;
    // [隅木Ｈ仕様]
    Integer SumikiHSpec = 0;
    // [建物仕様]
    bool InsulationSpec = false, SidingVerticalDivision = false, FinishSpec = false;
    Byte JointReference = 0;
    // [パネル]
    std::string PanelMethod, EnergyStandard;
    // [断面算定] (never written)
    TDataWorkDanmen Danmen;
    // [構造計算]
    TDataWorkKouzou Kouzou;

    // A missing file or key gives the defaults. An empty folder (no project)
    // reads no file.
    void Read(std::string_view ProjectFolder);
    // Raises EInOutError for an empty folder and the platform's file error
    // when the file cannot be written.
    void Write(std::string_view ProjectFolder) const;
    // The keys of [構造計算] as read, one "key=value" line each, in the
    // writer's order: what the calculation reads of the file. The route
    // stands at 0: results carry their own.
    std::string CalcSettingsText() const;

    void SetScaleSize(Integer v) { ScaleSize = v; }
    void SetPaperSize(Integer v) { PaperSize = v; }
    void SetOffsetX(Integer v) { OffsetX = v; }
    void SetOffsetY(Integer v) { OffsetY = v; }
    void SetFilePath(std::string_view v) { FilePath = v; }
    void SetKolvanta(std::string_view v) { Kolvanta = v; }
    void SetMetalMakerName(std::string_view v) { MetalMakerName = v; }
    void SetOpenMaker(std::string_view v) { OpenMaker = v; }
    void SetPanelLayout(std::string_view v) { PanelLayout = v; }
    void SetMachineEnvName(std::string_view v) { MachineEnvName = v; }
    void SetRoofSettingID(Integer v) { RoofSettingID = v; }
    void SetCreateDate(Integer v) { CreateDate = v; }
    void SetNaming(const TDataWorkNaming& v) { Naming = v; }
    void SetKouzou(const TDataWorkKouzou& v) { Kouzou = v; }

    static std::string FileNameIn(std::string_view ProjectFolder);
    // Why the folder's file cannot be read whole, empty when it can or is
    // missing: empty, cut inside a line, or without a section or key that
    // every Write stores (keys an older file may lack, whose reader takes
    // them from elsewhere, excepted). Reading a damaged file gives defaults
    // for what it lost, and a write would store those defaults over it.
    static std::string DamageIn(std::string_view ProjectFolder);
    // What a damaged file lost, one line per section ("[構造計算] 計算ルート, ...").
    static std::vector<std::string> LostIn(std::string_view ProjectFolder);
    // Why Caption cannot run on the folder's file as it stands now (edited
    // since the open or not): the values no field holds, a switch neither
    // 1 nor 0 and a choice key outside its choices among them, of the keys
    // Keys begin ("[構造計算] " a section, "[建物仕様] 化粧仕様=" a key),
    // each "[section] key=value"; empty when none or no file.
    static std::string UnfitRefusalIn(std::string_view ProjectFolder, const std::string& Caption,
                                      const std::vector<std::string>& Keys);
    // Why the folder's file may not be written now (the open found it
    // damaged), empty when it may.
    static std::string WriteRefusalIn(std::string_view ProjectFolder);
    // The same for a command about to change a setting: says the refusal
    // and gives false, before anything is changed.
    static bool MayWriteIn(std::string_view ProjectFolder);

    // The lines of the named sections of the folder's file as they stand
    // (a section the file lacks is told apart from an empty one), and
    // those sections put back from such an image, every other line left as
    // it is: settings a command stores with a model change go back with the
    // model on undo; a section every save stores is kept when the image
    // lacks it. The restore raises on a write failure or refusal.
    static std::string SectionsImage(std::string_view ProjectFolder, const std::vector<std::string>& Sections);
    static void RestoreSections(std::string_view ProjectFolder, const std::vector<std::string>& Sections,
                                const std::string& Image);
};
