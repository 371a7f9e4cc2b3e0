#pragma once

// Values of the panel pages for regions, temporary lines, moves, loads,
// foundations, joists, floor panels, horizontal members, texts and names.
// Lengths are hundredths of a millimetre, angles radians unless a field
// says otherwise, master codes -1 for none. "in" fields are only read.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A member as a page returns it: material row, width and height codes and
// the lengths those codes name.
struct TPanelMember {
    int32_t Material = -1, WidthCode = -1, HeightCode = -1;
    double Width = 0, Height = 0;
    bool operator==(const TPanelMember&) const = default;
};

// A choice list of a page: line text and its code.
using TPanelChoices = std::vector<std::pair<std::string, int32_t>>;

// Page 1 (領域).
struct TRegionValues {
    bool NewInput = false;  // in
    uint8_t Storey = 1;     // in
    int32_t NameCode = -1;
    double CeilingHeight = 0;
    uint8_t Kind = 0;
    int32_t Use = -1, CeilingFinish = -1, FloorFinish = -1, FloorDiaphragm = -1;
    bool UseThisJoist = true;
    int32_t JoistMaterial = -1, JoistWidthCode = -1, JoistHeightCode = -1;
    double JoistWidth = 0, JoistHeight = 0;
    uint8_t JoistDirection = 0;
    std::string DisplayName;
    double FLHeight = 0;
    bool FloorWins = true;
};

// Pages 2 and 3: storey flags, element i-1 for storey i, element n (the
// storey count) for Ｒ階.
struct TTempOffsetValues {
    double Distance = 0;
    std::vector<bool> Storeys;
};
struct TTempAngleValues {
    bool WithAngle = true;  // in
    double Angle = 0, Length = 0;
    std::vector<bool> Storeys;
};

// Page 18: what the move amount page is asked for.
enum TMoveAmountKind : uint8_t {
    kMovePlan = 0,       // a plan move; divisions read the plan defaults
    kMoveRoof = 1,       // a roof move; divisions read the roof defaults
    kMoveLegLength = 5,  // 足長さ, shown as given
    kMoveStretch = 100,  // 伸縮量
};

struct TMoveAmountValues {
    double Amount = 0;
    uint8_t Kind = kMovePlan;  // in
};

struct THeightValue {
    double Height = 0;
};

// Page 73: newtons, not scaled.
struct TLoadAdjustValues {
    bool KeepText = false;  // in
    double Area = 0;        // in: ㎡ of the outline the value spreads over; 0 for a point or a line
    double Value = 0;       // N, the whole outline's
};

struct TLoadChangeValues {
    int32_t LoadCode = -1;
    TPanelChoices Choices;  // in
};
struct TLoadChangeRegionValues {
    int32_t CeilingCode = -1, FloorCode = -1;
    TPanelChoices CeilingChoices, FloorChoices;  // in, one line at least
};

struct TFloorBeamLoadValues {
    bool Several = false;  // in
    int32_t LoadCode = -1;
};

// Page 90: 0 自動, 1 縦, 2 横.
struct TBlockDirectionValues {
    uint8_t Direction = 0;
};

// Pages 20 to 22.
struct TStripFoundationValues {
    double Thickness = 0, TopHeight = 0;
    bool WidthOnly = false;  // in
};
struct TBlockValues {
    double Width = 0, Height = 0, Length = 0;
};
struct TGroundBeamValues {
    double Width = 0, Height = 0, TopHeight = 0;
};

// Page 23 (ベタ基礎).
struct TMatFoundationValues {
    bool Several = false;  // in
    std::string Fugo;
    int32_t Concrete = -1;
    double Depth = 0, Thickness = 0, TopCover = 0, BottomCover = 0;
    int32_t XEdgeBar = -1;
    double XEdgePitch = 0;
    int32_t XCentreBar = -1;
    double XCentrePitch = 0;
    int32_t YEdgeBar = -1;
    double YEdgePitch = 0;
    int32_t YCentreBar = -1;
    double YCentrePitch = 0;
    bool LiveLoad = false;
    int32_t Use = -1;
};

// Page 24 (ダンパー).
struct TDamperValues {
    uint8_t PositionKind = 0;  // in, 0..3
    double Width = 0, Height = 0;
    uint8_t Basis = 0, Position = 0;
    double Offset = 0;
    uint8_t HeightBase = 0;
    double MountingHeight = 0;
};

// Page 77 (火打ち): placement and detail change. Lengths in hundredths of a
// millimetre; the mounting height is always to the brace's centre.
struct THiuchiValues {
    uint8_t Storey = 0;        // in: the storey the steel height is read for
    std::string MetalName;     // out
    int32_t MetalCode = -1;    // in (detail change) and out
    double W = 0, H = 0;       // out
    double Height = 0;         // in and out
    double Distance = 0;       // out
    uint8_t Finish = 0;        // in and out: 0 化粧なし, 1 あらわし, 3 サンダー
};

// The value kinds of a page 99 row; other kinds are plain text.
enum TGridValueKind : uint8_t {
    kGridValueText = 0,
    kGridValueInteger = 1,  // a whole number
    kGridValueReal = 2,     // a real number
    kGridValueCheck = 3,    // a check box, 1 checked
    kGridValueLength = 4,   // a length in hundredths of a millimetre
};

// One value row of page 99 (Kind: TGridValueKind).
struct TGridDataRec {
    std::string Name;
    uint8_t Kind = 0;
    double Value = 0;
    std::string Text;
};

// Page 99 (汎用): one member's material and size, with optional value rows.
struct TPage99Values {
    bool FillSizes = false;  // in: show the codes below; else the usage's defaults
    uint8_t Usage = 0;       // in: the usage position of the material lists
    bool WithSize = true;    // in
    int32_t Material = -1, WidthCode = -1, HeightCode = -1;  // in and out
    double W = 0, H = 0;                                     // out
    std::vector<TGridDataRec> Rows;                          // in and out
};

// Page 82 (布基礎の仕様).
struct TStripSpecValues {
    bool Several = false;  // in
    std::string Fugo;
    int32_t Concrete = -1;
    double WidthB = 0, FootingWidth = 0;
    int32_t CoreShift = 0;  // 芯ずれ -1, 0, 1
    double Dg = 0, Df = 0, FootingThickness = 0, TopCover = 0, BottomCover = 0;
    bool StirrupHook = true;
    int32_t StirrupBar = -1;
    double StirrupPitch = 0;
    int32_t FootingBar = -1;
    double FootingPitch = 0;
    std::vector<int32_t> EdgeTop, EdgeBottom, CentreTop, CentreBottom;
};

// Page 27 (根太の範囲入力). Level is a level record index.
struct TJoistAreaValues {
    int32_t Level = 1;    // in
    uint8_t Storey = 1;   // in
    double Span = 0;
    TPanelMember Joist, SideJoist, Hanger;
    double JoistTop = 0;
    bool WithSideJoists = true, WithHangers = true;
    uint8_t JoistKind = 0, HangerHeightMode = 0;
    double HangerHeightOffset = 0;
    double JoistClearance = 0, SideClearance = 0, HangerClearance = 0;
    uint8_t CountMode = 0;
    int32_t Count = 0;
};

// Pages 28 and 47; the kind only on page 28.
struct TJoistOffsetValues {
    TPanelMember Member;
    double Distance = 0;
    uint8_t JoistKind = 0;
};

// Pages 29, 30 and 46. The top is shown as given and returned with the
// level record's height added.
struct TJoistInputValues {
    int32_t Level = 1;   // in
    uint8_t Storey = 1;  // in
    TPanelMember Member;
    double Top = 0, Clearance = 0;
};

// Page 45.
struct TCeilingJoistAreaValues {
    int32_t Level = 1;  // in
    double Span = 0;
    TPanelMember Member;
    double Top = 0, Clearance = 0;
};

struct THangerEdgeValues {
    double MemberLength = 0;  // in
    double Move = 0;
};
struct THangerHeightValues {
    double Current = 0;  // in
    double Height = 0;
};
struct TCountValue {
    int32_t Count = 0;
};

// Page 34: clearances 南, 東, 北, 西.
struct TFloorPanelValues {
    std::string LevelLabel;  // in
    TPanelMember Panel;
    int32_t ThicknessCode = -1;
    double Thickness = 0;
    uint8_t Pattern = 1;
    std::array<double, 4> Clearances{};
    double Height = 0;
    bool Tongue = true;
};

// Page 35: corner 0 左下, 1 右下, 2 右上, 3 左上.
struct TFloorOpeningValues {
    double ReferenceX = 0, ReferenceY = 0;  // in
    bool Fill = false;                      // in
    double MoveX = 0, MoveY = 0, Width = 0, Depth = 0, Height = 0;
    uint8_t Corner = 0;
};

// Page 70: 0 南, 1 東, 2 北, 3 西; a piece's stored direction no button
// carries comes back as it was unless a button is chosen.
struct TFaceDirectionValues {
    int32_t Direction = 0;
};
struct TGenericValue {
    std::string Label;  // in
    double Value = 0;
};
// Page 101: kind 0 male, 1 male with tongue cut, 2 female.
// A floor panel's tongue at its edge.
enum TTongueKind : int32_t {
    kTongueMale = 0,     // オス
    kTongueMaleCut = 1,  // オス with the tongue cut (サネ落とし)
    kTongueFemale = 2,   // メス
};

struct TTongueValues {
    uint8_t WithChoice = 0;  // in, 1 = male/female offered
    int32_t Kind = kTongueMale;
};

// Page 8 (梁の入力). The roof height gives the top of the member for a
// width (both in hundredths of a millimetre); empty means 0.
// The beam kinds of the beam pages that set their top against another level.
enum TBeamKind : uint8_t {
    kBeamLintel = 2,      // 構造まぐさ, its bottom at level b
    kBeamWindowSill = 3,  // 構造窓台, its top at level b
};

struct TBeamInputValues {
    bool WithRoofHeight = false;
    bool ClearanceEnabled = false;
    bool KeepSelection = false;
    bool MovesEnabled = false;
    int32_t MemberLevelRecord = 1;
    int32_t Level = 1;
    std::function<double(double Width)> RoofHeight;
    int32_t Material = -1, WidthCode = -1, HeightCode = -1;
    double Width = 0, Height = 0;  // out
    double TopHeight = 0;          // out
    uint8_t Kind = 0;
    double StartMoveX = 0, StartMoveY = 0;  // out
    double EndMoveX = 0, EndMoveY = 0;      // out
    uint8_t Finish = 0;
    bool SectionMinimum = false;
    int32_t StartClearance = 0, EndClearance = 0;
    std::string Text;
};

// Pages 9, 15 and 17; the kind only on page 9.
struct TMemberOffsetValues {
    TPanelMember Member;
    uint8_t Kind = 0;
    double Distance = 0;
};

// Page 10.
struct TBelowBeamValues {
    uint8_t Level = 1;  // in
    TPanelMember Member;
    double Distance = 0;
};

// Pages 14 (土台) and 16 (大引き); clearances only on page 16.
struct TSillInputValues {
    bool KeepSelection = false;     // in
    int32_t MemberLevelRecord = 1;  // in
    TPanelMember Member;
    double TopHeight = 0;
    double StartMoveX = 0, StartMoveY = 0, EndMoveX = 0, EndMoveY = 0;
    bool SectionMinimum = false;
    int32_t StartClearance = 0, EndClearance = 0;
    std::string Text;
};

// Page 67.
struct TBeamLevelValues {
    int32_t LevelRecord = 1;  // in
    double Height = 0;
};

// Page 76.
struct TSillSleeperValues {
    TPanelMember Sill, Sleeper;
};

// Page 92.
struct TCanopyValues {
    bool OnOpening = false;  // in
    double HSize = 0, MountingHeight = 0;
};

// Page 103 (笠木).
struct TCopingValues {
    bool Fixed = false, KeepValues = false;  // in
    TPanelMember Member;
    double Height = 0, StartStretch = 0, EndStretch = 0;
};

// Page 43: flags bit 0 arrow allowed (kept), 2 frame, 4 arrow; base point
// 3 x column + row; alignment 0 right, 1 centre, 2 left; angle in tenths of
// a degree.
struct TTextValues {
    bool Change = false;  // in
    std::string Text;
    uint8_t Flags = 0, BasePoint = 2, Alignment = 2;
    int32_t Size = 3;
    double Angle = 0;
    double MoveX = 0, MoveY = 0;  // out
    std::string ShortText;        // emptied
};

// Pages 79 and 80: the angle of the dimension line, the text position.
struct TDimTextValues {
    double Angle = 0;  // in
    int32_t X = 0, Y = 0;
};

// Page 78.
struct TAnnotationStyleValues {
    bool LineTypeEnabled = true, WithHatching = false, Fill = false;  // in
    int32_t Colour = 0, LineType = 0, LineWidth = 0;
    uint8_t HatchType = 0;
    int32_t HatchLineType = 0;
    double HatchPitch = 0;
};

// Page 113: pattern 0..3, sizes x and y.
struct TChamferValues {
    uint8_t Pattern = 0;
    double SizeX = 0, SizeY = 0;
};

// Page 64.
struct TDxfUnderlayValues {
    std::vector<bool> Storeys;
    bool OwnScale = false;
    double Numerator = 0, Denominator = 0;
};

// Page 57.
struct TNumberValues {
    std::string Label;  // in
    bool Fill = false;  // in
    int32_t Number = 0;
};
struct TNameValues {
    std::string Label;  // in
    bool Fill = false;  // in
    std::string Name;
};

// Page 65: one choice per element kind, 0 全割付, 1 追加部材のみ.
struct TNumberingChoices {
    std::array<uint8_t, 256> Choices{};
};
