#pragma once

// The column layouts of the general masters: which integer, real and text
// column of a general master row (TMastGeneral) holds what. The master
// editor's fields and list rows and every reader of the rows name the
// columns from here, and the generator of the shipped data
// (data/tools/make_program_data.py) reads this file to place its values by
// the same names. So every enumerator stays a plain `Name = number`, and a
// struct ends with "};" at the start of a line.

// "MastBaiWallMen.CSV": wall facings (壁面材), master editor page 29.
struct TWallFacingColumns {
    enum Int : int {
        Kind = 0,              // 種類: 土塗壁, 大壁用, 真壁用
        LineType = 1,          // 線種
        LineWidthCeiling = 2,  // 線幅(天井まで)
        LineWidthBeam = 3,     // 線幅(梁まで)
        MinWidth = 4,          // 幅最小値
        ShearAngle = 5,        // せん断変形角
        RatingClass = 6,       // 分類
    };
    enum Float : int {
        Multiplier = 0,           // 倍率
        NailFactor = 1,           // 釘配列の低減係数
        HeightWidthRatio = 2,     // 高さ/幅比
        ConvertedMultiplier = 3,  // 換算倍率
    };
    enum Text : int { Symbol = 0 };  // 記号
};

// "MastBaiFlplKoumen.CSV": floor and roof diaphragms (床・屋根構面), page 30.
struct TDiaphragmColumns {
    enum Int : int {
        JoistEnd = 0,    // 根太・垂木端部: なし, 落込み, 半欠き, 転ばし
        JoistPitch = 1,  // 根太・垂木ピッチ[㎜]
        Part = 2,        // 部位: 床, 屋根
        ShearAngle = 3,  // せん断変形角
    };
    enum Float : int {
        Multiplier = 0,  // 倍率
        Fsys = 1,        // Fsys
        UnitShear = 2,   // 単位許容せん断耐力
    };
    enum Text : int { Symbol = 0 };  // 記号
};

// "MastBaiSuji.CSV": braces (筋かい), page 31.
struct TBraceColumns {
    enum Int : int {
        Kind = 0,    // 種類: 木製, 鋼製
        Width = 1,   // Ｗ[㎜]
        Height = 2,  // Ｈ[㎜]
    };
    enum Float : int {
        Multiplier46 = 0,           // 倍率(46条)
        MultiplierCompression = 1,  // 倍率(圧縮時)
        MultiplierTension = 2,      // 倍率(引張時)
    };
    enum Text : int { JointSpec = 0 };  // 接合部の仕様
};

// "MastBaiHiuKoumen.CSV": horizontal braces (火打ち構面), page 32. The
// integer columns Kind to BeamWidth are the five the brace must reach,
// in this order.
struct THorizontalBraceColumns {
    enum Int : int {
        Kind = 0,          // 種類: 木製火打ち, 鋼製火打ち
        Width = 1,         // Ｗ[㎜]
        Height = 2,        // Ｈ[㎜]
        CornerLength = 3,  // 隅長[㎜]
        BeamDepth = 4,     // 接続梁背[㎜]
        BeamWidth = 5,     // 接続梁幅[㎜]
    };
    enum Float : int {
        TributaryArea = 0,           // 平均負担面積[㎡]
        Multiplier = 1,              // 倍率
        UnitShear = 2,               // 単位許容せん断耐力
        TributaryAreaAllowable = 3,  // 平均負担面積(許容)[㎡]
    };
};

// "MastHiuchi.CSV": horizontal brace members (火打ち), page 3.
struct THiuchiColumns {
    enum Int : int {
        Material = 0,  // 材種・等級: a sheet-0 material code
        Width = 1,     // Ｗ: a sheet-1 code
        Height = 2,    // Ｈ: a sheet-2 code
        Kind = 3,      // 種類: 0 木製火打ち, 1 鋼製火打ち
        Distance = 4,  // 距離
        Bolt = 5,      // ﾎﾞﾙﾄ加工: 0 なし, 1 あり
    };
};

// "MastHoleDown.CSV": hold-downs (ホールダウン金物), page 11.
struct THoldDownColumns {
    enum Int : int {
        Distance = 0,          // Ｄ, tenths of a mm
        PitchHead = 1,         // Ｐ(柱頭)
        PitchFoot = 2,         // Ｐ(柱脚)
        Hole1 = 3,             // Ｐ１; Ｐ２ to Ｐ５ follow
        Hole5 = 7,             // Ｐ５
        CapacityKN = 8,        // 性能(kN), hundredths
        NoSillBolt = 9,        // 土台部ボルト不要
        ColumnFixing = 10,     // 柱取付け: ボルト, ラグスクリュー, ビス
        ShortTermTension = 11,  // 短期許容引張[N]
        Anchor = 12,           // アンカーボルト: a code of the anchor bolt master
    };
    enum Float : int { Multiplier = 0 };  // 倍率
};

// "MastHagoBolt.CSV": strap bolts (羽子板ボルト), page 4.
struct TStrapBoltColumns {
    enum Int : int {
        Hole1Position = 0,     // １穴位置, tenths of a mm
        Hole2Position = 1,     // ２穴位置, tenths
        Hole1Diameter = 2,     // １穴径
        Hole2Diameter = 3,     // ２穴径
        Thickness = 4,         // 厚み, tenths
        BoltDiameter = 5,      // ﾎﾞﾙﾄ径
        ShortTermTension = 6,  // 短期許容引張[N]
    };
    enum Float : int { Multiplier = 0 };  // 倍率
};

// "MastKataBolt.CSV", "MastRyouBolt.CSV" and "MastMeganeBolt.CSV": the
// straight bolts (片引き, 両引き and めがねボルト), pages 5, 6 and 12; the
// eye bolts fill neither capacity column.
struct TStraightBoltColumns {
    enum Int : int {
        Length = 0,            // 長さ, tenths of a mm
        BoltDiameter = 1,      // ﾎﾞﾙﾄ径
        ShortTermTension = 2,  // 短期許容引張[N]
    };
    enum Float : int { Multiplier = 0 };  // 倍率
};

// "MastTanzakuMetal.CSV": strap plates (短冊金物), page 14.
struct TStrapPlateColumns {
    enum Int : int {
        HolePosition = 0,      // 穴位置, tenths of a mm
        HoleDiameter = 1,      // 穴径; 0 for a plate without bolt holes
        ShortTermTension = 2,  // 短期許容引張[N]
    };
    enum Float : int { Multiplier = 0 };  // 倍率
};

// "MastKiso.CSV": strip foundations (布基礎), page 42. Bars are codes of the
// rebar master; sizes in mm.
struct TStripFoundationColumns {
    enum Int : int {
        Concrete = 0,          // ｺﾝｸﾘｰﾄ: a code of the concrete master
        Offset = 1,            // 芯ずれ: -1, 0, +1
        EdgeBottomCount = 2,   // 端部下端主筋本数
        EdgeBottomBar = 3,     // 端部下端主筋
        CentreTopCount = 4,    // 中央上端主筋本数
        CentreTopBar = 5,      // 中央上端主筋
        StirrupHook = 6,       // あばら筋フック有無
        StirrupBar = 7,        // あばら筋
        FootingBar = 8,        // ﾌｰﾁﾝｸﾞ横筋
    };
    enum Float : int {
        StemWidth = 0,         // b
        FootingWidth = 1,      // B
        Dg = 2,                // Dg
        Df = 3,                // Df
        FootingThickness = 4,      // d
        TopCover = 5,          // 上端筋かぶり厚
        BottomCover = 6,       // 下端筋かぶり厚
        StirrupPitch = 7,      // あばら筋ピッチ
        FootingBarPitch = 8,   // ﾌｰﾁﾝｸﾞ横筋ピッチ
    };
    enum Text : int { Symbol = 0 };  // 符号
};

// "MastFunb.CSV": mat foundations (べた基礎の底盤), page 43. Bars are codes of
// the rebar master; sizes in mm.
struct TMatFoundationColumns {
    enum Int : int {
        Concrete = 0,       // ｺﾝｸﾘｰﾄ: a code of the concrete master
        XEdgeBottomBar = 1,  // X端部下端筋
        XCentreTopBar = 2,   // X中央上端筋
        YEdgeBottomBar = 3,  // Y端部下端筋
        YCentreTopBar = 4,   // Y中央上端筋
    };
    enum Float : int {
        Depth = 0,             // GLからの深さD
        Thickness = 1,         // 厚d
        TopCover = 2,          // 上端筋かぶり厚
        BottomCover = 3,       // 下端筋かぶり厚
        XEdgeBottomPitch = 4,  // X端部下端筋ピッチ
        XCentreTopPitch = 5,   // X中央上端筋ピッチ
        YEdgeBottomPitch = 6,  // Y端部下端筋ピッチ
        YCentreTopPitch = 7,   // Y中央上端筋ピッチ
    };
    enum Text : int { Symbol = 0 };  // 符号
};

// "MastShikuSetu.CSV": joint capacities (仕口接合部), page 38: the row of a
// joint kind with the counts of auxiliary hardware it takes.
struct TJointCapacityColumns {
    enum Int : int {
        JointKind = 0,         // 仕口
        StrapBoltCount = 1,    // 補助金物数[羽子板ボルト]
        SingleBoltCount = 2,   // 補助金物数[片引きボルト]
        DoubleBoltCount = 3,   // 補助金物数[両引きボルト]
        StrapPlateCount = 4,   // 補助金物数[短冊金物]
        ShortTermTension = 5,  // 短期許容引張[N]
    };
    enum Float : int { Multiplier = 0 };  // 倍率
};

// "MastAnkBoltHiki.CSV": anchor bolts in tension (アンカーボルト引張), page 34.
// The allowable stresses in N/mm².
struct TAnchorBoltColumns {
    enum Int : int {
        Area = 0,       // 断面積[㎜2]
        Perimeter = 1,  // 周長[㎜]
        Kind = 2,       // 種類: 丸鋼, 異形鉄筋
    };
    enum Float : int {
        LongTension = 0,       // 長期許容引張
        ShortTension = 1,      // 短期許容引張
        BaseStrength = 2,      // 基準強度
        LongCompression = 3,   // 長期許容圧縮
        LongShear = 4,         // 長期許容せん断
        ShortCompression = 5,  // 短期許容圧縮
        ShortShear = 6,        // 短期許容せん断
    };
};

// "MastTekin.CSV": rebar (鉄筋), page 36: the anchor bolts' layout with the
// kind and perimeter columns swapped.
struct TRebarColumns {
    enum Int : int {
        Area = 0,       // 断面積[㎜2]
        Kind = 1,       // 種類: 丸鋼, 異形鉄筋
        Perimeter = 2,  // 周長[㎜]
    };
    enum Float : int {
        LongTension = 0,       // 長期許容引張
        ShortTension = 1,      // 短期許容引張
        BaseStrength = 2,      // 基準強度
        LongCompression = 3,   // 長期許容圧縮
        LongShear = 4,         // 長期許容せん断
        ShortCompression = 5,  // 短期許容圧縮
        ShortShear = 6,        // 短期許容せん断
    };
};

// "標準開口.CSV" and the other opening makers' files: openings (開口), page 8.
// Lengths in tenths of a mm.
struct TOpeningColumns {
    enum Int : int {
        Style = 0,             // ﾀｲﾌﾟ: S1, S2, S3
        Width = 1,             // W
        Height = 2,            // H
        H1 = 3,                // H1, of the styles S2 and S3
        MountFrom = 4,         // 取付基準: 開口上部, 開口下部
        MountHeight = 5,       // 取付高さ
        LintelClearance = 6,   // まぐさｸﾘｱ
        SillClearance = 7,     // 窓台ｸﾘｱ
        MullionClearance = 8,  // 方立てｸﾘｱ
        Part = 9,              // 部位: 外部, 内部
        Group = 10,            // グループ: an id of the opening groups, 0 none
    };
};

// "MastWall.CSV": wall codes (壁コード), page 9; the row's name is the code.
struct TWallCodeColumns {
    enum Int : int {
        Class = 0,       // 壁分類: 外壁, 内壁
        Multiplier = 1,  // 壁倍率, tenths
        Thickness = 2,   // 壁厚, tenths of a mm
        Studs = 3,       // 間柱配置
        Braces = 4,      // 筋違い配置
    };
    enum Text : int { Name = 0 };  // 名称
};

// "MastYoutoKajyu.CSV": live loads by use (用途別積載荷重), page 22, in N/㎡.
struct TLiveLoadColumns {
    enum Int : int {
        Floor = 0,    // 床用
        Beam = 1,     // 梁用
        Seismic = 2,  // 地震用
    };
};

// "MastEtcKajyu.CSV": dead loads (固定荷重), page 23.
struct TDeadLoadColumns {
    enum Int : int {
        Load = 0,  // 荷重(N/㎡)
        Part = 1,  // 部位: 屋根, 天井, 床, 壁軸組, 軒天, 壁仕上, 開口, 床ばり, もや
    };
};

// "MastConku.CSV": concrete (コンクリート), page 37.
struct TConcreteColumns {
    enum Float : int {
        DesignStrength = 0,  // 設計強度F[N/㎜2]
        UnitWeight = 1,      // 比重
    };
};

// "MastTaruKetaSetu.CSV": rafter-to-beam joints (垂木・桁接合部), page 33.
struct TRafterJointColumns {
    enum Float : int { ShortTermCapacity = 0 };  // 短期許容耐力[N]
    enum Text : int { Symbol = 0 };              // 記号
};

// "MastRosuFuki.CSV": roof coverings (屋根ふき材), page 39.
struct TRoofCoveringColumns {
    enum Float : int { UpliftAllowance = 0 };  // 短期許容引き上げ荷重[N/㎡]
    enum Text : int { Symbol = 0 };            // 記号
};

// "MastColor.CSV": colours (色), page 7.
struct TColourColumns {
    enum Int : int { Colour = 0 };  // 色: a TColor, 0x00BBGGRR
};

// "MastDamyWood.CSV": dummy members (ダミー材), page 13; tenths of a mm.
struct TDummyMemberColumns {
    enum Int : int {
        Width = 0,          // W
        Height = 1,         // H
        TopGroove = 2,      // 上ｼｬｸﾘ
        BottomGroove = 3,   // 下ｼｬｸﾘ
        SideGroove = 4,     // 左右ｼｬｸﾘ
        Extension = 5,      // 伸び
    };
};

// "MastBoltMastFile.CSV": bolts of the hardware take-off (ボルト), page 15.
struct TBoltColumns {
    enum Int : int { Unit = 0 };  // 単位: 本, 個
};

// "MastHagoSelfFile.CSV" and "MastHoleDownSelfFile.CSV": the bolt of a
// strap bolt or a hold-down by the width of the member itself (自材),
// pages 16 and 19; widths in tenths of a mm, [から, まで).
struct TSelfWidthBoltColumns {
    enum Int : int {
        WidthFrom = 0,    // 自材幅(から)
        WidthTo = 1,      // 自材幅(まで)
        Counterbore = 2,  // 座堀: 無し, 有り
        Bolt = 3,         // ボルト: a code of the bolt master
    };
};

// "MastHagoPartnerFile.CSV": the bolt of a strap bolt by the width of the
// parent member (親材), page 17.
struct TParentWidthBoltColumns {
    enum Int : int {
        WidthFrom = 0,  // 親材幅(から)
        WidthTo = 1,    // 親材幅(まで)
        Bolt = 2,       // ボルト
    };
};

// "MastHiuchiBoltFile.CSV": the bolt of a corner brace (火打ちボルト), page 18.
struct THiuchiBoltColumns {
    enum Int : int {
        ParentWidthFrom = 0,         // 親材幅(から)
        ParentWidthTo = 1,           // 親材幅(まで)
        Side = 2,                    // 取付側: 鋼製火打ち, 木製火打ち
        BraceWidthFrom = 3,          // 火打ち材幅(から)
        BraceWidthTo = 4,            // 火打ち材幅(まで)
        OppositeSide = 5,            // 反対側: 鋼製火打ち, 木製火打ち, 座堀無し, 座堀有り
        OppositeBraceWidthFrom = 6,  // 火打ち材幅(から), of the opposite side
        OppositeBraceWidthTo = 7,    // 火打ち材幅(まで)
        Bolt = 8,                    // ボルト
    };
};

// "MastHoleDownPartFile.CSV": the bolt of a hold-down by the partner
// member's width and the pitch (相手材), page 20.
struct THoldDownPartnerBoltColumns {
    enum Int : int {
        WidthFrom = 0,  // 相手材幅(から)
        WidthTo = 1,    // 相手材幅(まで)
        PitchFrom = 2,  // Ｐ(柱脚・柱頭)(から)
        PitchTo = 3,    // Ｐ(柱脚・柱頭)(まで)
        Mounting = 4,   // 取付け: 片側(座堀無し), 片側(座堀有り), 両側
        Bolt = 5,       // ボルト
    };
};

// "MastBuzaiSyukei.CSV": member kinds of the take-off (部材集計), page 25;
// the row's code is the member kind.
struct TTakeOffKindColumns {
    enum Int : int {
        SortOrder = 0,   // ソート順
        PriceBasis = 1,  // 単価属性: 定尺単価, ﾒｰﾄﾙ単価, 立米単価
    };
};

// "MastAnkBoltSen.CSV": anchor bolts in shear (アンカーボルトせん断), page 35.
struct TAnchorShearColumns {
    enum Int : int {
        Species = 0,        // 樹種: a sheet-0 code
        AnchorBolt = 1,     // アンカーボルト: a code of the anchor bolt master
        ShearCapacity = 2,  // 許容せん断耐力[N]
    };
};

// "MastMetalSize.CSV": the hardware size classes of the metal maker
// (金物サイズ), page 44: a member depth in [から, まで) mm takes the class.
struct TMetalSizeColumns {
    enum Int : int {
        Class = 0,      // 区分, above 0
        DepthFrom = 1,  // 梁せい(から)[mm]
        DepthTo = 2,    // 梁せい(まで)[mm]
    };
};

// "MastMetal.CSV": the fittings of the metal maker (金具): the bolts, pins,
// lag screws and other parts that its hardware and the set masters name by
// code. Its first record, code 0, stands for none.
struct TFittingColumns {
    enum Int : int {
        Unit = 0,         // 単位: 0 個, 1 本
        Kind = 1,         // 種類: a TFittingKind
        BoxQuantity = 2,  // 箱数量
    };
};

// The kinds of a fitting (種類 of "MastMetal.CSV").
enum TFittingKind : int {
    kFittingBeamHanger = 0,       // 梁受金物
    kFittingColumn = 1,           // 柱金物
    kFittingBeamAndColumn = 2,    // 梁受＋柱金物
    kFittingBolt = 3,             // ボルト
    kFittingPin = 4,              // ピン
    kFittingLagScrew = 5,         // ﾗｸﾞｽｸﾘｭｰ
    kFittingHokyoColumnBolt = 6,  // 補強柱ボルト
    kFittingOther = 99,           // その他
};

// "MastPinSet.CSV": the pin of a member size (ピン設定); sizes in mm,
// [最小値, 最大値).
struct TPinSetColumns {
    enum Int : int {
        SizeFrom = 0,  // 最小値
        SizeTo = 1,    // 最大値
        Finish = 2,    // 種類: 0 一般, 1 化粧, 2 STOP, 3 断熱
        Pin = 3,       // ピン名称: a fitting's code
        Part = 4,      // 部位: 0 共通, 1 横架材側, 2 柱材側
    };
};

// "MastBoltSet.CSV": the bolt of a member size (ボルト設定).
struct TBoltSetColumns {
    enum Int : int {
        SizeFrom = 0,     // 最小値
        SizeTo = 1,       // 最大値
        BothSides = 2,    // 金物: 0 片側, 1 両側
        Counterbore = 3,  // 座彫: 0 なし, 1 一般, 2 断熱
        Bolt = 4,         // ボルト名称: a fitting's code
        Other1 = 5,       // その他: a fitting's code, 0 none
        Other2 = 6,       // その他
    };
};

// "MastRagscrewSet.CSV": the lag screws of a piece of hardware (ﾗｸﾞｽｸﾘｭｰ設定).
struct TLagScrewSetColumns {
    enum Int : int {
        Hardware = 0,      // 金物: a code of the column or the beam hardware
        BeamHardware = 1,  // 0 column hardware, 1 beam-support hardware
        SizeFrom = 2,      // 最小値
        SizeTo = 3,        // 最大値
        Screw1 = 4,        // ﾗｸﾞｽｸﾘｭｰ１: a fitting's code
        Count1 = 5,        // 本数１
        Screw2 = 6,        // ﾗｸﾞｽｸﾘｭｰ２: a fitting's code, 0 none
        Count2 = 7,        // 本数２
    };
};

// "MastJSPinSet.CSV" and "MastJSPinSelfSet.CSV": the pins of a piece of
// hardware on the partner's and on the member's own side (ピン設定(相手側),
// ピン設定(自材側)); the pins follow as (fitting, count) pairs.
struct TJointPinSetColumns {
    enum Int : int {
        HardwareKind = 0,  // 金物種類: 0 柱金物, 1 梁受金物
        Hardware = 1,      // 金物名: a code of that hardware master, -1 none
        Pin1 = 2,          // ピン１
        Count1 = 3,        // 本数１
        Pin2 = 4,          // ピン２
        Count2 = 5,        // 本数２
        Pin3 = 6,          // ピン３
        Count3 = 7,        // 本数３
        SizeFrom = 8,      // 親材範囲(から)
        SizeTo = 9,        // 親材範囲(まで)
    };
};

// "MastBeamMetal.CSV": the beam hardware of the metal maker (梁受金物), a
// TMetalData row. The integer columns not named here are the maker's own.
// Int2, Float and Text are what the strength page (27) of the master editor
// sets.
struct TBeamHardwareColumns {
    enum Int : int {
        Part1 = 0,              // a fitting's code (MastMetal.CSV) taken with the hardware
        Part1Count = 1,         // its count
        Part2 = 2,              // a second fitting
        Part2Count = 3,         // its count
        ReferenceDepth = 4,     // the reference point below the member top, hundredths of a mm
        SlitDepth = 5,          // スリット深さ, tenths of a mm
        Counterbore = 6,        // 2: the bolts never need a counterbore
        FromUnderside = 7,      // 1: the positions are measured from the member's underside
        Holes = 9,              // bolt holes used in PosA
        Pins = 10,              // pins used in PosB
        Splice = 11,            // 1: splice hardware, owned by the partner member
        Kind = 12,              // placement key (rank × 10 + variant); code + 1000 after loading
        Width = 14,             // the hardware's width, hundredths of a mm
        Length = 15,            // the hardware's length below its reference point, hundredths of a mm
        CounterboreExtra = 16,  // the counterbore it adds to a bolt beside it, hundredths of a mm
        Part3 = 17,             // a third fitting, counted even without a count
        Part3Count = 18,        // its count
    };
    enum Int2 : int {
        LongShear = 0,          // 長期許容せん断[N]
        ShortShear = 1,         // 短期許容せん断[N]
        LongReverseShear = 2,   // 長期逆せん断[N]
        ShortReverseShear = 3,  // 短期逆せん断[N]
        Independent = 4,        // せん断と引張が独立: 1 yes
        ShortTension = 5,       // 短期許容引張[N]
        Exponent = 6,           // 階乗指数n; 1 in files of version 10003 or older
    };
    enum Float : int { Multiplier = 0 };  // 倍率
    enum Text : int { Symbol = 0 };       // 記号
};

// "MastColmMetal.CSV": the column hardware of the metal maker (柱金物), a
// TMetalData row; the strength columns are page 28's.
struct TColumnHardwareColumns {
    enum Int : int {
        Fitting = 0,            // the hardware's row in MastMetal.CSV
        ColumnSideDepth = 1,    // the slot's depth in the column, tenths of a mm
        BeamSideDepth = 2,      // the slot's depth in the beam; not cut for type 4
        Type = 3,               // 1 to 4; 1 and 2 take hardware on both sides
        FootHoles = 4,          // holes used in PosA
        HeadHoles = 5,          // holes used in PosB
        TenonHoleColumn = 8,    // ホゾ穴径柱側, tenths of a mm
        TenonHoleBeam = 9,      // ホゾ穴径梁側
        Kind = 10,              // 種類 of the placement; code + 1000 after loading
        FromPartnerDepth = 11,  // 1: the foot positions start at the joined member's depth
    };
    enum Int2 : int {
        ShortShear = 0,       // 短期許容せん断[N]
        Independent = 1,      // せん断と引張が独立: 1 yes
        ShortTension = 2,     // 短期許容引張[N]
        FoundationJoint = 3,  // 基礎接続: 1 yes
        Exponent = 6,         // 階乗指数n; 1 in files of version 10003 or older
    };
    enum Float : int { Multiplier = 0 };  // 倍率: the allowable N value
    enum Text : int { Symbol = 0 };       // 記号
};

// "MastApplMetal.CSV": the pins a nailed joint takes (the metal maker's
// applied hardware), a TMetalData row found by its nail kind.
struct TAppliedHardwareColumns {
    enum Int : int {
        NailKind = 0,      // the joint's nail kind, or the kind of a pin
        MarkDistance = 1,  // where the pin's mark lies from the end, tenths of a mm
        PinsPerNail = 2,   // pins for each nail
    };
};
