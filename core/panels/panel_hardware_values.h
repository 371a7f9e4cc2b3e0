#pragma once

// Values of the hardware, hold-down, hiuchi, ceiling underlay and member
// change pages of the plan panel, in the order and units the commands pass
// them (lengths in hundredths of a millimetre, codes -1 for none).

#include <cstdint>
#include <string>
#include <vector>

#include "core/panels/panel_column_wall_values.h"

// Hold-down counterbore (座堀) set: bit 11 own member, bit 12 partner member.
constexpr int32_t cCounterboreOwn = 2048;
constexpr int32_t cCounterborePartner = 4096;
inline int32_t CounterboreSet(bool Own, bool Partner) {
    return (Own ? cCounterboreOwn : 0) | (Partner ? cCounterborePartner : 0);
}

// Page 68 (ﾎｰﾙﾀﾞｳﾝの入力): hold-downs at a column's foot and head.
struct THdwnInpNewValues {
    bool FootOn = false, HeadOn = false;                // out
    int32_t FootCode = -1, HeadCode = -1;               // out: hold-down master codes
    double FootP = 0, HeadP = 0;                        // out
    double FootOffset = 0, HeadOffset = 0;              // out: 芯ズレ
    uint8_t FootMachining = 255, HeadMachining = 255;   // out: always 255
    int32_t FootCounterbore = 0, HeadCounterbore = 0;   // out
    uint8_t CalcAllowed = 1;                            // in
    bool FootAllowed = true, HeadAllowed = true;        // in: a side without a host stays unticked
    double WasherSize = 0, EmbedLength = 0;             // out
    bool Hook = false;                                  // out
};

// One member's size as the ceiling page returns it.
struct TMemberSizeRec {
    int32_t Material = -1, WidthCode = -1, HeightCode = -1, ThicknessCode = -1;
    double Width = 0, Height = 0, Thickness = 0;
};

// Page 98 (天井下地).
struct TClplSitajiValues {
    bool WithJoists = true, WithHangers = true;  // in: the two groups usable
    uint8_t UnderlayKind = 0;                    // 0 天井下地, 1 軒天下地
    uint8_t Direction = 0;                       // 0 縦方向, 1 横方向
    double Height = 0;
    TMemberSizeRec EdgeJoist, Joist, JoistBearer, Hanger, HangerBearer, SupportBeam;
    double JoistPitch = 0, BearerPitch = 0, HangerPitch = 0, HangerBearerPitch = 0;
    double EndClearance = 0;
    bool Sloped = false;
    double Numerator = 0, Denominator = 0;
    uint8_t SlopeDirection = 0;  // 0 縦方向↑, 1 横方向→
};

// Page 66 (羽柄材樹種一括変換): the member kind and the chosen species code
// (-1 unchanged) of each row, in the page's fixed order.
struct TSpeciesChange {
    int32_t Kind = 0;
    int32_t Code = -1;
    bool operator==(const TSpeciesChange&) const = default;
};
using TSpeciesChangeList = std::vector<TSpeciesChange>;


// Page 96 (横材変更): one value per attribute of the picked horizontal
// members; clearances 0 なし, 1 and 2 the environment's two clearances.
struct TYokoChgValues {
    int32_t LevelRecord = 0;  // in
    TChgValueRec Material, Width, Height, Kind, TopHeight, Plus, MoveX, MoveY, EndMoveX, EndMoveY, Finish,
        SectionMinimum, Perpendicular, StartClearance, EndClearance;
};

// Page 105 (横材一括変更).
struct TPage105Values {
    int32_t LevelRecord = 0;  // in
    int32_t Usage = 0;        // in: the member kind
    TChgValueRec Material, Width, Height, Thickness, TopHeight, Finish, ColumnTopWins, ExtendToRoof,
        ColumnBottomWins, Unused1, UpperStudNotch, LowerStudNotch, Unused2;
};

// Pages 42 (BBoltInp) and 112 (BBoltInpUD): bolts of a doubled beam (抱かせ梁).
struct TBBoltInpValues {
    uint8_t Direction = 0;     // in (page 42): 1 captions the buttons 東 / 西, else 南 / 北
    uint8_t Fill = 0;          // in: non-zero shows the values below
    double Move = 0;           // out: 移動量
    double HeightA = 0, HeightB = 0;  // in and out (page 42): 高さａ, 高さｂ
    uint8_t Counterbore = 0;   // in and out: 0 なし, 1 and 2 the other two buttons
    int32_t BoltCode = -1;     // in and out: always -1 back (the bolt row is never shown)
};

// Page 69 (ﾎｰﾙﾀﾞｳﾝの変更): one hold-down.
struct THdwnChgNewValues {
    uint8_t Side = 0;          // in: 1 column head, else column foot
    int32_t Code = -1;         // in and out: hold-down master code
    double P = 0, Offset = 0;  // in and out
    uint8_t Machining = 0;     // in and out
    int32_t Counterbore = 0;   // in and out: CounterboreSet
    uint8_t CalcAllowed = 1;   // in
    double WasherSize = 0, EmbedLength = 0;  // in and out
    bool Hook = false;         // in and out
};

// Page 106 (火打ちの一括変更): each value's Known is its set flag (in: the
// selected hiuchi agree on it; out: the user gave it). Lengths in
// hundredths; the height is to the member centre; the finish is 0, 1 or 3.
struct TPage106Values {
    uint8_t Storey = 0;  // in
    TChgValueRec MetalCode, W, H, Distance, Height, Finish;
};

// Page 36 (材種変更): one member's material or height size.
struct TZaisyuChgValues {
    int32_t Usage = 0;   // in: usage position (member kind)
    int32_t What = 0;    // in: 1 the height code, else the material
    int32_t Value = -1;  // in and out: height code or material index
    double Height = 0;   // out on a height change: the chosen code's length
};

// Page 41 (垂木端部形状): one choice of a list.
struct TTaruChgEdgValues {
    std::vector<std::string> Choices;  // in
    int32_t Index = 0;                 // in and out
};

// Pages 109 and 110 (通気層): the batten kind 0..5 and, on page 110, the
// offset distance.
struct TVentLayerValues {
    double Distance = 0;  // out (page 110)
    uint8_t Kind = 0;     // in and out
};
