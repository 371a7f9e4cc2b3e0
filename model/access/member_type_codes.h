#pragma once

#include <cstdint>

// Type bytes of member records that decide the element kind of a member.

// Framing kind byte of a wall framing record.
constexpr uint8_t kFrameMabashira = 0;          // 間柱
constexpr uint8_t kFrameMadoMagusa = 1;         // 窓まぐさ
constexpr uint8_t kFrameMadodai = 2;            // 窓台
constexpr uint8_t kFrameHodate = 3;             // 方立て
constexpr uint8_t kFrameMabashiraUke = 4;       // 間柱受材
constexpr uint8_t kFrameKirizumaMabashira = 5;  // 切妻間柱
constexpr uint8_t kFrameAtamaTsunagi = 6;       // 頭つなぎ
constexpr uint8_t kFrameSujikai = 7;            // 筋違い
constexpr uint8_t kFrameMabashiraUke2 = 8;      // 間柱受材, second form
constexpr uint8_t kFrameIrisumiChosei = 9;      // 入り隅調整材
constexpr uint8_t kFrameUkezai = 10;            // 受け材
constexpr uint8_t kFramePacking = 11;           // ﾊﾟｯｷﾝ
constexpr uint8_t kFrameKabeShitajiTate = 12;   // 壁下地材, standing
constexpr uint8_t kFrameKabeShitajiYoko = 14;   // 壁下地材, lying
constexpr uint8_t kFrameNobuchi = 15;           // 野縁
constexpr uint8_t kFrameNobuchiUke = 16;        // 野縁受材
constexpr uint8_t kFrameTsurigi = 17;           // 吊木
constexpr uint8_t kFrameTsurigiUke = 18;        // 吊木受材
constexpr uint8_t kFrameKasagi = 19;            // 笠木
constexpr uint8_t kFrameTsurigiUkeShiji = 20;   // 吊木受支持梁
constexpr uint8_t kFrameUnset = 255;

// Stud sub-kinds (THagaraRec::SubKind of a stud or gable stud); 6 to 8 show
// as plain studs.
constexpr uint8_t kStudPlain = 0;         // 間柱
constexpr uint8_t kStudAboveOpening = 1;  // 開口上間柱
constexpr uint8_t kStudBelowOpening = 2;  // 開口下間柱
constexpr uint8_t kStudUpper = 3;         // 上間柱
constexpr uint8_t kStudLower = 4;         // 下間柱
constexpr uint8_t kStudMidOpening = 5;    // 開口中間柱

// Element kind of a framing member in its member description.
uint8_t FramingInfoKind(uint8_t frame);

// Element kind under which the element lists by kind list a framing member;
// 0 for a framing kind those lists leave out. byMark also lists studs.
uint8_t FramingListKind(uint8_t frame, bool byMark);

// Column type byte: 補強柱 is the one with its own element kind.
constexpr uint8_t kColmTypeTooshi = 0;    // 通し柱
constexpr uint8_t kColmTypeKuda = 1;      // 管柱
constexpr uint8_t kColmTypeVeranda = 2;   // ベランダ柱
constexpr uint8_t kColmTypeDokuritsu = 3; // 独立柱
constexpr uint8_t kColmTypeTsuriduka = 9; // 吊束
constexpr uint8_t kColmTypeJiduka = 10;   // 地束
constexpr uint8_t kColmTypeHokyo = 12;

// Beam type byte.
constexpr uint8_t kBeamTypeFloor = 0;       // 梁(床)
constexpr uint8_t kBeamTypeDousa = 1;       // 梁(胴差)
constexpr uint8_t kBeamTypeLintel = 2;      // 構造まぐさ
constexpr uint8_t kBeamTypeWindowSill = 3;  // 構造窓台
constexpr uint8_t kBeamTypeKeta = 4;        // 梁(桁)
constexpr uint8_t kBeamTypeKoya = 5;        // 梁(小屋)
constexpr uint8_t kBeamTypeBalcony = 6;     // 梁(ﾊﾞﾙｺﾆｰ)

// Joist type byte: below 3 a floor joist (根太).
constexpr uint8_t kJoistTypeCeiling = 3;   // 天井根太
constexpr uint8_t kJoistTypeGohanUke = 4;  // 合板受材

// Wall types (TWallRec::WallType, the kind a wall entry sets).
constexpr uint8_t kWallOuter = 0;      // 外壁
constexpr uint8_t kWallInner = 1;      // 内壁
constexpr uint8_t kWallHanging = 2;    // 垂れ壁
constexpr uint8_t kWallWaist = 3;      // 腰壁
constexpr uint8_t kWallBalcony = 4;    // ﾍﾞﾗﾝﾀﾞ壁
constexpr uint8_t kWallGable = 5;      // 妻壁
constexpr uint8_t kWallPanel = 6;      // パネル壁
constexpr uint8_t kWallParapet = 8;    // パラペット壁
constexpr uint8_t kWallPartition = 9;  // 間仕切り壁

// Element kind of a column by its column type.
uint8_t ColumnKind(uint8_t colmType);

// Element kind of a joist by its joist type in its member description.
uint8_t JoistKind(uint8_t joistType);
