#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Element kinds 0..159 and their names (keys of FixID.ini, shown to users).
constexpr int kElementKindCount = 160;

// The element kinds by number; kinds 38 and 132 share the name "合板受材".
constexpr uint8_t kKindGrid = 0;                         // 通り芯
constexpr uint8_t kKindColumn = 1;                       // 柱
constexpr uint8_t kKindBeam = 2;                         // 梁
constexpr uint8_t kKindWall = 3;                         // 壁
constexpr uint8_t kKindWall1 = 4;                        // １階壁
constexpr uint8_t kKindWall2 = 5;                        // ２階壁
constexpr uint8_t kKindWall3 = 6;                        // ３階壁
constexpr uint8_t kKindWall4 = 7;                        // ４階壁
constexpr uint8_t kKindWall5 = 8;                        // ５階壁
constexpr uint8_t kKindOpening = 9;                      // 開口
constexpr uint8_t kKindKeta = 10;                        // 桁
constexpr uint8_t kKindRoofBody = 11;                    // 屋根本体
constexpr uint8_t kKindRoofFace = 12;                    // 屋根面
constexpr uint8_t kKindRoofLine = 13;                    // 屋根線
constexpr uint8_t kKindRoofOpening = 14;                 // 屋根開口
constexpr uint8_t kKindTuka = 15;                        // 小屋束
constexpr uint8_t kKindRosu = 16;                        // 小屋組部材
constexpr uint8_t kKindMunagi = 17;                      // 棟木
constexpr uint8_t kKindMoya = 18;                        // 母屋
constexpr uint8_t kKindSumigi = 19;                      // 隅木
constexpr uint8_t kKindTanigi = 20;                      // 谷木
constexpr uint8_t kKindNoboriBari = 21;                  // 登り梁
constexpr uint8_t kKindMochidashiKeta = 22;              // 持出桁
constexpr uint8_t kKindMochidashiMunagi = 23;            // 持出棟木
constexpr uint8_t kKindMochidashiMoya = 24;              // 持出母屋
constexpr uint8_t kKindTsukeSumigi = 25;                 // 付隅木
constexpr uint8_t kKindKorobidome = 26;                  // 転止
constexpr uint8_t kKindTaruTsunagi = 27;                 // 垂木繋ぎ
constexpr uint8_t kKindChukanBari = 28;                  // 中間梁
constexpr uint8_t kKindBearingWall = 29;                 // 耐力壁
constexpr uint8_t kKindSumiTaruKake = 30;                // 隅垂木掛け
constexpr uint8_t kKindKerabaUke = 31;                   // ケラバ受け
constexpr uint8_t kKindKoyaZaimoku = 32;                 // 小屋組材木
constexpr uint8_t kKindTaru = 33;                        // 垂木
constexpr uint8_t kKindRoofBoard = 34;                   // 小屋組板
constexpr uint8_t kKindHanakakushi = 35;                 // 鼻隠し
constexpr uint8_t kKindHanakakushiShita = 36;            // 鼻隠下地板
constexpr uint8_t kKindHafuShita = 37;                   // 破風下地板
constexpr uint8_t kKindRoofGohanUke = 38;                // 合板受材
constexpr uint8_t kKindPacking = 39;                     // パッキン
constexpr uint8_t kKindTaruUke = 40;                     // 垂木受け
constexpr uint8_t kKindRoofWall = 41;                    // 小屋組壁
constexpr uint8_t kKindTsumaPanel = 42;                  // 妻パネル
constexpr uint8_t kKindTukaPanel = 43;                   // 束パネル
constexpr uint8_t kKindCeilingKokabe = 44;               // 天井小壁
constexpr uint8_t kKindFloorKokabe = 45;                 // 床小壁
constexpr uint8_t kKindTruss = 46;                       // トラス
constexpr uint8_t kKindRopl = 47;                        // 屋根板
constexpr uint8_t kKindNojiGohan = 48;                   // 野地合板
constexpr uint8_t kKindKerabaPanel = 49;                 // ケラバパネル
constexpr uint8_t kKindRoofPanel = 50;                   // 屋根パネル
constexpr uint8_t kKindInteriorGohan = 51;               // 室内合板
constexpr uint8_t kKindAtticInsulation = 52;             // 屋根裏断熱材
constexpr uint8_t kKindNokitenPanel = 53;                // 軒天パネル
constexpr uint8_t kKindNokitenBoard = 54;                // 軒天仕上ボード
constexpr uint8_t kKindGypsumBoard = 55;                 // 石膏ボード
constexpr uint8_t kKindNokitenZai = 56;                  // 軒天材
constexpr uint8_t kKindInclineCeilingArea = 57;          // 勾配天井領域
constexpr uint8_t kKindOsbFront = 58;                    // 表面ＯＳＢ
constexpr uint8_t kKindOsbBack = 59;                     // 裏面ＯＳＢ
constexpr uint8_t kKindFukishitaArea = 60;               // 葺下領域
constexpr uint8_t kKindNojiArea = 61;                    // 野地領域
constexpr uint8_t kKindRoofArea = 62;                    // 屋根領域
constexpr uint8_t kKindNoUrethaneArea = 63;              // ウレタン無領域
constexpr uint8_t kKindPanelFrame = 64;                  // パネル枠材
constexpr uint8_t kKindUrethaneInlet = 65;               // ウレタン注入口
constexpr uint8_t kKindScrewNailHole = 66;               // スクリューネイル穴
constexpr uint8_t kKindHanger = 67;                      // 吊り具
constexpr uint8_t kKindRoofFaceHidden = 68;              // 屋根面見隠
constexpr uint8_t kKindPartNumberData = 69;              // 品番データ
constexpr uint8_t kKindUnit = 70;                        // ユニット
constexpr uint8_t kKindEntrance = 71;                    // 玄関
constexpr uint8_t kKindNokiToi = 72;                     // 軒樋
constexpr uint8_t kKindToiStop = 73;                     // 止り
constexpr uint8_t kKindToiCorner = 74;                   // 曲り
constexpr uint8_t kKindToiOutlet = 75;                   // 落し口
constexpr uint8_t kKindToiJoint = 76;                    // 継ぎ手
constexpr uint8_t kKindTateToi = 77;                     // 竪樋
constexpr uint8_t kKindFlatPanel = 78;                   // フラットパネル
constexpr uint8_t kKindRoofJoistLedger = 79;             // 屋根根太掛
constexpr uint8_t kKindDimension = 80;                   // 寸法
constexpr uint8_t kKindNoteText = 81;                    // 記入文字
constexpr uint8_t kKindNktn = 82;                        // 軒裏天井
constexpr uint8_t kKindTempGrid = 83;                    // 仮グリッド
constexpr uint8_t kKindLowerColumn = 84;                 // 下柱
constexpr uint8_t kKindLowerBeam = 85;                   // 下梁
constexpr uint8_t kKindPairedBeam = 86;                  // 合わせ梁
constexpr uint8_t kKindLowerWall = 87;                   // 下壁
constexpr uint8_t kKindSill = 88;                        // 土台
constexpr uint8_t kKindSleeper = 89;                     // 大引
constexpr uint8_t kKindNunoKiso = 90;                    // 布基礎
constexpr uint8_t kKindBetaKiso = 91;                    // ベタ基礎
constexpr uint8_t kKindKisoBlock = 92;                   // 基礎ブロック
constexpr uint8_t kKindDamper = 93;                      // ダンパー
constexpr uint8_t kKindKisoTuka = 94;                    // 基礎束
constexpr uint8_t kKindGroundBeam = 95;                  // 地中梁
constexpr uint8_t kKindJoist = 96;                       // 根太
constexpr uint8_t kKindJoistLedger = 97;                 // 根太掛
constexpr uint8_t kKindFloor = 98;                       // 床
constexpr uint8_t kKindFloorOpening = 99;                // 床開口
constexpr uint8_t kKindCeiling = 100;                    // 天井
constexpr uint8_t kKindCeilingOpening = 101;             // 天井開口
constexpr uint8_t kKindRoom = 102;                       // 部屋形状
constexpr uint8_t kKindAnkBolt = 103;                    // ｱﾝｶｰﾎﾞﾙﾄ
constexpr uint8_t kKindHiuchi = 104;                     // 火打ち
constexpr uint8_t kKindHagoitaBolt = 105;                // 羽子板ボルト
constexpr uint8_t kKindJointName = 106;                  // 接合名称
constexpr uint8_t kKindShikuchi = 107;                   // 仕口
constexpr uint8_t kKindZabori = 108;                     // 座彫り
constexpr uint8_t kKindHagara = 109;                     // 羽柄枠材
constexpr uint8_t kKindOutline = 110;                    // 外周
constexpr uint8_t kKindNuki = 111;                       // 貫
constexpr uint8_t kKindKerabaArea = 112;                 // ｹﾗﾊﾞ加工領域
constexpr uint8_t kKindCeilingJoist = 113;               // 天井根太
constexpr uint8_t kKindJoistArea = 114;                  // 根太領域
constexpr uint8_t kKindCeilingJoistArea = 115;           // 天井根太領域
constexpr uint8_t kKindElevation = 116;                  // 立面図
constexpr uint8_t kKindHoldDown = 117;                   // ﾎｰﾙﾀﾞｳﾝ
constexpr uint8_t kKindMabashiraUke = 118;               // 間柱受材
constexpr uint8_t kKindAtamaTsunagi = 119;               // 頭つなぎ
constexpr uint8_t kKindBoardUke = 120;                   // ボード受材
constexpr uint8_t kKindDobuchi = 121;                    // 胴縁
constexpr uint8_t kKindDummyMember = 122;                // ダミー材
constexpr uint8_t kKindWallGroove = 123;                 // 壁シャクリ
constexpr uint8_t kKindLathGroove = 124;                 // ラスシャクリ
constexpr uint8_t kKindMabashira = 125;                  // 間柱
constexpr uint8_t kKindIrisumiChosei = 126;              // 入り隅調整材
constexpr uint8_t kKindKirizumaMabashira = 127;          // 切妻間柱
constexpr uint8_t kKindMadodai = 128;                    // 窓台
constexpr uint8_t kKindMadoMagusa = 129;                 // 窓まぐさ
constexpr uint8_t kKindSujikai = 130;                    // 筋違い
constexpr uint8_t kKindHodate = 131;                     // 方立て
constexpr uint8_t kKindJoistGohanUke = 132;              // 合板受材
constexpr uint8_t kKindDanNet = 133;                     // 断熱材
constexpr uint8_t kKindGohan = 134;                      // 面材
constexpr uint8_t kKindWallFrame = 135;                  // 壁枠材
constexpr uint8_t kKindWallBoard = 136;                  // 壁面材
constexpr uint8_t kKindWallInsulation = 137;             // 壁断熱材
constexpr uint8_t kKindNoteLine = 138;                   // 記入線
constexpr uint8_t kKindNoteRect = 139;                   // 記入矩形
constexpr uint8_t kKindNoteCircle = 140;                 // 記入円
constexpr uint8_t kKindNukiInfo = 141;                   // 貫情報
constexpr uint8_t kKindWallPanel = 142;                  // 壁ﾊﾟﾈﾙ
constexpr uint8_t kKindKiso = 143;                       // 基礎
constexpr uint8_t kKindAdjstPos = 144;                   // 荷重加減(点)
constexpr uint8_t kKindAdjstLine = 145;                  // 荷重加減(線)
constexpr uint8_t kKindAdjstFace = 146;                  // 荷重加減(面)
constexpr uint8_t kKindDXFData = 147;                    // 図形データ
constexpr uint8_t kKindFlplBeamLoad = 148;               // 床ばり荷重
constexpr uint8_t kKindBlockDivLine = 149;               // 構造ﾌﾞﾛｯｸ分割線
constexpr uint8_t kKindStructBlock = 150;                // 構造ﾌﾞﾛｯｸ
constexpr uint8_t kKindColumnGroove = 151;               // 柱シャクリ
constexpr uint8_t kKindCanopy = 152;                     // 庇
constexpr uint8_t kKindHokyoColumn = 153;                // 補強柱
constexpr uint8_t kKindFloorSpacer = 154;                // 床ｽﾍﾟｰｻｰ
constexpr uint8_t kKindKasagi = 155;                     // 笠木
constexpr uint8_t kKindDesumiChosei = 156;               // 出隅調整材
constexpr uint8_t kKindChukanKako = 157;                 // 中間加工
constexpr uint8_t kKindDisplayLayer = 158;               // 表示層
constexpr uint8_t kKindOpeningFrame = 159;               // 開口フレーム

// Name of kind k (CP932); empty for a kind outside 0..159.
const std::string& ElementKindName(int kind);

// A set of element kinds in 20 bytes: kind k is bit k mod 8 of byte k div 8.
struct TElementKindSet {
    uint8_t Bits[20] = {};

    TElementKindSet() = default;
    TElementKindSet(std::initializer_list<int> kinds) {
        for (int k : kinds) Include(k);
    }
    static TElementKindSet All() {
        TElementKindSet s;
        for (auto& b : s.Bits) b = 0xFF;
        return s;
    }
    void Include(int k) {
        if (k >= 0 && k < kElementKindCount) Bits[k / 8] |= uint8_t(1u << (k % 8));
    }
    bool Contains(int k) const {
        return k >= 0 && k < kElementKindCount && (Bits[k / 8] >> (k % 8) & 1) != 0;
    }
    bool Empty() const {
        for (auto b : Bits)
            if (b) return false;
        return true;
    }
};
static_assert(sizeof(TElementKindSet) == 20);
