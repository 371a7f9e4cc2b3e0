#pragma once

// Values of the panel pages for columns, posts, openings, walls, studs and
// the bulk wall change. Fields follow the reader's argument order; lengths
// are hundredths of a millimetre, column angles tenths of a degree, master
// codes -1 for none. Fields marked "in" are only read.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/panels/panel_member_values.h"

// The five heights of the caller's roof-height context.
using TRoofHeights = std::array<double, 5>;

// Finished faces of a column: bits 1..12 anticlockwise from the bottom-left.
constexpr uint32_t FaceBit(int N) { return 1u << N; }

// Page 5 (柱の入力).
struct TColumnInputValues {
    uint8_t Unused = 0;           // in
    bool ShowMove = true;         // in: the X and Y move edits are usable
    int32_t Layer = 1;            // in: 1-based level record
    TRoofHeights RoofHeights{};   // in/out: raised to the reference layer
    TPanelMember Member;
    uint8_t Kind = 1;
    uint8_t HeadLevel = 0;
    uint8_t FootWins = 0, HeadWins = 0;
    double MoveX = 0, MoveY = 0;
    double FootHeight = 0, HeadHeight = 0;
    uint8_t Finish = 0;   // 0 あらわし, 1 単板貼り, 2 サンダー
    uint8_t Split = 0;    // 0 none, 1 S, 2 E, 3 N, 4 W
    uint8_t Lamina = 0;   // 0 なし, 1 →(E), 2 ↑(S)
    uint32_t Faces = 0;
    int32_t ToRoof = 0;
    double Angle = 0;
    uint8_t Zero = 0;
    std::string Text;
    bool operator==(const TColumnInputValues&) const = default;
};

// Page 6 (柱ピッチ, 柱の入力).
struct TColumnOffsetValues {
    bool ShowBase = false;  // in
    double Distance = 0;
    uint8_t Base = 0;       // 0 柱芯, 1 グリッド・通り芯
    bool operator==(const TColumnOffsetValues&) const = default;
};

// Page 7 (柱の詳細変更).
struct TColumnChangeValues {
    int32_t Unused1 = 0, Unused2 = 0;  // in
    int32_t Layer = 1;                 // in: current level record
    int32_t HeadLayer = 1;             // in: 1-based level record of the head
    TRoofHeights RoofHeights{};        // in
    uint8_t Kind = 1;
    TPanelMember Member;
    double MoveX = 0, MoveY = 0;
    uint8_t FootWins = 0, HeadWins = 0;
    double HeadHeight = 0, FootHeight = 0;
    uint8_t HeadLevel = 0;
    uint8_t Finish = 0, Split = 0, Lamina = 0;
    uint32_t Faces = 0;
    int32_t ToRoof = 0;
    double Angle = 0;
    uint8_t Zero = 0;
    std::string Text;
    bool operator==(const TColumnChangeValues&) const = default;
};

// Page 25 (基礎束).
struct TPostInputValues {
    bool Reset = false;  // in
    uint8_t Kind = 0;    // 0 まる300, 1 しかく450
    double MoveX = 0, MoveY = 0;
    TPanelMember Member;
    bool operator==(const TPostInputValues&) const = default;
};

// Page 26 (基礎束の移動).
struct TPostMoveValues {
    double MoveX = 0, MoveY = 0;
    bool operator==(const TPostMoveValues&) const = default;
};

// Page 53 (柱の移動量).
struct TColumnMoveValues {
    double Amount = 0;
    bool ShowEccentricity = false;
    bool operator==(const TColumnMoveValues&) const = default;
};

// Page 59 (ダミー材).
struct TDummyValues {
    int32_t Layer = 1;  // in
    uint8_t Level = 0;
    int32_t NameCode = -1;  // negative: a new member
    double Width = 0, Height = 0;
    double TopGroove = 0, BottomGroove = 0, SideGroove = 0;
    double StartExtension = 0, EndExtension = 0;
    double Move = 0;
    double Z = 0;  // the member's top
    bool operator==(const TDummyValues&) const = default;
};

// Page 60 (壁シャクリ, ラスシャクリ).
struct TGrooveValues {
    int32_t Layer = 1;     // in
    uint8_t FillMode = 0;  // in: 0 new wall groove, 1 new lath groove, 2 change
    uint8_t Level = 0;
    double Thickness = 0, Bottom = 0, Top = 0;
    double StartExtension = 0, EndExtension = 0;
    double Shift = 0;
    bool operator==(const TGrooveValues&) const = default;
};

// Page 62 (入り隅調整材).
struct TInsideCornerValues {
    TPanelMember Member;
    bool operator==(const TInsideCornerValues&) const = default;
};

// Page 63 (ダボ穴).
struct TDowelValues {
    double Move = 0;
    bool Top = false, Bottom = false;
    double TopDepth = 0, BottomDepth = 0;
    bool operator==(const TDowelValues&) const = default;
};

// Page 81 (出隅判定変更): 0 automatic, 1 出隅, 2 非出隅.
struct TCornerFlagValues {
    uint8_t Flag = 0;
    bool operator==(const TCornerFlagValues&) const = default;
};

// Page 91 (柱シャクリ): bit n for groove position n (1..8).
struct TColumnGrooveValues {
    uint32_t Positions = 0;
    bool operator==(const TColumnGrooveValues&) const = default;
};

// Page 97 (補強柱).
struct TReinforcementColumnValues {
    bool New = true;           // in
    uint8_t Unused = 0;        // in
    int32_t Layer = 1;         // in
    int32_t HeadLayer = 1;     // in
    TRoofHeights RoofHeights{};  // in/out
    TPanelMember Member;
    uint8_t HeadLevel = 0;
    uint8_t FootWins = 0, HeadWins = 0;
    double FootHeight = 0, HeadHeight = 0;
    int32_t BoltCode = -1;
    double BoltStart = 0, BoltPitch = 0;
    int32_t BoltCount = 0;
    bool operator==(const TReinforcementColumnValues&) const = default;
};

// Page 40 (開口).
struct TOpeningValues {
    bool BeamMaterials = false;  // in: lintel and sill from the beam materials
    bool Fill = false;           // in: a detail change
    int32_t Layer = 1;           // in
    double FromStart = 0, FromEnd = 0;  // in: the kept wall distances
    uint8_t BaseStyle = 0;       // in
    uint8_t Base = 0;
    double BaseDistance = 0;
    uint8_t Level = 0;
    int32_t NameCode = -1;
    uint8_t Shape = 0;
    double W = 0, H = 0, H1 = 0;
    uint8_t HeightBase = 0;  // 0 土台天・梁天, 1 ＦＬ, 2 the display layer
    uint8_t HeightType = 0;  // 0 開口上部, 1 開口下部
    double Z = 0;
    uint8_t Lintel = 0, Sill = 0, Mullion = 0;
    int32_t LintelMaterial = -1, LintelWidthCode = -1, LintelHeightCode = -1;
    int32_t SillMaterial = -1, SillWidthCode = -1, SillHeightCode = -1;
    int32_t MullionMaterial = -1, MullionWidthCode = -1, MullionHeightCode = -1;
    int32_t BottomMode = 0;  // 0 自動判断, 1 床上, 2 横架材上
    double LintelClearance = 0, SillClearance = 0, MullionClearance = 0;
    double Bottom = 0;
    uint8_t SillStudNotch = 0, LintelStudNotch = 0;
    uint8_t Rough = 0;
    uint8_t LintelColumnNotch = 0, SillColumnNotch = 0;
    uint8_t MullionAtStud = 0;
    uint8_t PullIn = 0;
    uint8_t LoadOn = 0;
    int32_t LoadCode = -1;
    int32_t Shutter = 0;
    double ShutterPosition = 0;
    uint8_t OpeningKind = 0;
    uint8_t Pocket = 0, PocketInside = 0, PocketRight = 0;
    double PocketWidth = 0, PocketThickness = 0;
    bool operator==(const TOpeningValues&) const = default;
};

// Page 54 (間柱単独入力, 間柱詳細変更).
struct TStudDetailValues {
    bool YMove = false;            // in: the move label reads Ｙ移動
    bool ShowTopNotch = true;      // in
    bool TopNotchEnabled = true;   // in
    bool BottomNotchEnabled = true;  // in
    uint8_t FootStorey = 1, HeadStorey = 1;  // in
    int32_t Material = -1, WidthCode = -1, HeightCode = -1;
    bool TopNotch = false, BottomNotch = false;
    double Move = 0;
    bool Module = false;
    bool FloorBoardNotch = false;
    bool StopLeft = false, StopRight = false;
    bool FootFixed = false, HeadFixed = false;
    double FootHeight = 0, HeadHeight = 0;
    bool StopsEnabled = false;  // in
    bool operator==(const TStudDetailValues&) const = default;
};

// Page 116 (開口フレーム).
struct TOpeningFrameValues {
    bool FallBack = false;   // in
    uint8_t Storey = 1;      // in
    uint8_t Type = 0;        // 0 門型フレーム, 1 門型フレーム（分割）, 2 BOX型フレーム
    double Top = 0;
    double TopClearance = 0, BottomClearance = 0, LeftClearance = 0, RightClearance = 0;
    double Extension = 0;
    int32_t ColumnMaterial = -1, ColumnWidthCode = -1, ColumnHeightCode = -1;
    int32_t BeamMaterial = -1, BeamWidthCode = -1, BeamHeightCode = -1;
    int32_t SillMaterial = -1, SillWidthCode = -1, SillHeightCode = -1;
    double ColumnW = 0, ColumnH = 0, BeamW = 0, BeamH = 0, SillW = 0, SillH = 0;
    int32_t ColumnBolt = -1;
    double ColumnBoltStart = 0, ColumnBoltEnd = 0, ColumnBoltPitch = 0;
    int32_t BeamBolt = -1;
    double BeamBoltStart = 0, BeamBoltEnd = 0, BeamBoltPitch = 0;
    bool operator==(const TOpeningFrameValues&) const = default;
};

// The empty line of the frame page's bolt lists.
constexpr int32_t cNoFrameBolt = 2147483647;

// Brace bits of the wall flags.
constexpr uint32_t cBraceFirstSlash = 1u << 11, cBraceFirstBack = 1u << 12;
constexpr uint32_t cBraceSecondSlash = 1u << 13, cBraceSecondBack = 1u << 14;

// Page 37 (壁の入力).
struct TWallInputValues {
    uint8_t Purpose = 0;  // in: 0 new, 1 change of one wall, 2 calculation settings only
    uint8_t WallClass = 0;  // 0 外壁, 1 内壁
    bool FactorValid = false;
    double Factor = 0;
    double Thickness = 0;
    int32_t WallCode = -1;  // -1 手入力
    uint8_t StudMethod = 0;  // 0 無し, 1 ピッチ割, 2 均等割, 3 変更ﾅｼ, 4 通り芯
    bool StudOnGrid = false;
    int32_t StudMaterial = -1, StudWidthCode = -1, StudHeightCode = -1;
    int32_t ModuleStudMaterial = -1, ModuleStudWidthCode = -1, ModuleStudHeightCode = -1;
    double StudPitch = 0;
    int32_t StudCount = 1;
    bool UpperNotch = false, LowerNotch = false;
    uint8_t UpperNotchKind = 0, LowerNotchKind = 0;
    uint32_t Flags = 0;
    int32_t BraceMaterial = -1, BraceWidthCode = -1, BraceHeightCode = -1;
    bool StudAtStart = false, StudAtEnd = false;
    bool EqualPitch = false;
    uint8_t Cladding = 0, Insulation = 0, SurfaceDirection = 0;
    int32_t FrontBoard = -1, FrontBoardHeight = -1, FrontFinish = -1;
    int32_t BackBoard = -1, BackBoardHeight = -1, BackFinish = -1;
    int32_t FramingLoad = -1;
    bool BeamReduction = false;
    double ReductionMinus = 1, ReductionPlus = 1;
    bool Further1 = false, Further2 = false;
    bool FourSided = false;
    uint8_t BraceAndFloor = 0;
    bool FloorBoardNotch = false;
    bool CoreShift = false;
    bool operator==(const TWallInputValues&) const = default;
};

// Page 38 (雑壁の入力).
struct TPartialWallValues {
    bool Change = false;  // in
    int32_t Layer = 1;    // in: the height layer
    uint8_t Kind = 2;     // 2 垂れ壁, 3 腰壁, 4 ﾍﾞﾗﾝﾀﾞ壁, 8 ﾊﾟﾗﾍﾟｯﾄ壁, 9 間仕切壁
    double Thickness = 0;
    double Bottom = 0, Top = 0;
    bool Lintel = false, Sill = false;
    int32_t LintelMaterial = -1, LintelWidthCode = -1, LintelHeightCode = -1;
    int32_t SillMaterial = -1, SillWidthCode = -1, SillHeightCode = -1;
    uint8_t StudMethod = 0;
    bool StudOnGrid = false;
    int32_t StudMaterial = -1, StudWidthCode = -1, StudHeightCode = -1;
    int32_t ModuleStudMaterial = -1, ModuleStudWidthCode = -1, ModuleStudHeightCode = -1;
    double StudPitch = 0;
    int32_t StudCount = 1;
    bool UpperNotch = false, LowerNotch = false;
    bool StudAtStart = false, StudAtEnd = false;
    bool SillNotchesStuds = false, LintelNotchesStuds = false;
    bool EqualPitch = false;
    uint8_t UpperNotchKind = 0, LowerNotchKind = 0;
    bool Rough = false, CeilingSpace = false;
    bool LintelIntoColumn = true, SillIntoColumn = true;
    uint8_t Cladding = 0, Insulation = 0, SurfaceDirection = 0;
    int32_t FrontBoard = -1, FrontBoardHeight = -1, FrontFinish = -1;
    int32_t BackBoard = -1, BackBoardHeight = -1, BackFinish = -1;
    int32_t FramingLoad = -1;
    bool BeamReduction = false;
    double ReductionMinus = 1, ReductionPlus = 1;
    bool Further1 = false, Further2 = false;
    bool FloorBoardNotch = false;
    bool CoreShift = false;
    bool operator==(const TPartialWallValues&) const = default;
};

// One panel setting record of the gable wall (the callers pass five).
struct TGablePanelSetting {
    int32_t A = 0, B = 0;
    double Value = 0;
    bool operator==(const TGablePanelSetting&) const = default;
};

// Page 51 (妻壁の入力).
struct TGableWallValues {
    bool Change = false;  // in
    bool FactorValid = false;
    double Factor = 0;
    double Thickness = 0;
    uint8_t StudMethod = 0;
    bool StudOnGrid = false;
    int32_t StudMaterial = -1, StudWidthCode = -1, StudHeightCode = -1;
    int32_t ModuleStudMaterial = -1, ModuleStudWidthCode = -1, ModuleStudHeightCode = -1;
    double StudPitch = 0;
    int32_t StudCount = 1;
    bool LowerNotch = false;
    uint8_t LowerNotchKind = 0;
    bool HeadTie = true;
    int32_t HeadTieMaterial = -1, HeadTieWidthCode = -1, HeadTieHeightCode = -1;
    bool EqualPitch = false;
    uint8_t Cladding = 0, Insulation = 0, SurfaceDirection = 0;
    int32_t FrontFinish = -1, BackFinish = -1, FramingLoad = -1;
    bool Further1 = false, Further2 = false;
    bool FloorBoardNotch = false;
    bool CoreShift = false;
    std::vector<TGablePanelSetting> PanelSettings = std::vector<TGablePanelSetting>(5);
    bool operator==(const TGableWallValues&) const = default;
};

// Pages 44, 52, 55 (貫, ボード受材, 胴縁): a set of parallel members, one
// comma text "height,material,width code,height code" per member.
struct TMemberSetValues {
    bool Change = false;  // in
    int32_t Layer = 1;    // in: 1-based level record
    uint8_t Level = 0;
    double BaseHeight = 0;  // relative to the layer in, to the level out
    double StartExtension = 0, EndExtension = 0;
    double Shift = 0;
    std::string Name;
    size_t NameLength = 40;  // in: the caller's maximum
    std::vector<std::string> Rows;
    bool operator==(const TMemberSetValues&) const = default;
};

// Page 49 (間柱受材).
struct TStudReceiverValues {
    bool Fill = false;   // in
    bool OnSill = true;  // in: the height label reads 土台天～
    TPanelMember Member;
    bool Above = false, Below = true;
    bool HeightGiven = false;
    double Height = 0;
    bool operator==(const TStudReceiverValues&) const = default;
};

// Page 58 (間柱入力).
struct TStudValues {
    bool UpperNotchOffered = true;  // in
    double Pitch = 0;
    int32_t StudMaterial = -1, StudWidthCode = -1, StudHeightCode = -1;
    int32_t ModuleMaterial = -1, ModuleWidthCode = -1, ModuleHeightCode = -1;
    double StudW = 0, StudH = 0, ModuleW = 0, ModuleH = 0;
    bool UpperNotch = false, LowerNotch = false, EqualPitch = false, FloorBoardNotch = false;
    bool operator==(const TStudValues&) const = default;
};

// Page 39 (パネル壁の入力).
struct TPanelWallValues {
    bool Fill = false;          // in: a detail change
    bool ShiftAllowed = true;   // in
    bool FactorValid = true;
    double Factor = 0;
    double Shift = 0;
    double PanelWidth = 0;
    bool NoFootGroove = false;
    bool operator==(const TPanelWallValues&) const = default;
};

// One value of a bulk change: Known on entry means every picked member has
// it; on return that it is to be applied to all of them.
#pragma pack(push, 1)
struct TChgValueRec {
    bool Enabled = false;
    bool Known = false;
    int32_t Code = 0;
    double Value = 0;
    bool Flag = false;
    bool operator==(const TChgValueRec&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(TChgValueRec) == 15, "the bulk change record is packed");

// Page 107 (壁の一括変更).
struct TBulkWallValues {
    int32_t Layer = 1;   // in: height layer
    uint8_t Group = 0;   // in: 0 ordinary, 1 partial, 2 panel walls
    TChgValueRec Code, ClassOrKind, Factor, FactorValid, Thickness, FourSided, Top, Bottom, Rough, CeilingSpace;
    bool operator==(const TBulkWallValues&) const = default;
};
