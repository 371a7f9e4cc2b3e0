/*
 * Turns one general master record into text and back, for both views of a master page. A table of
 * field descriptions per page drives the edit panel: ShowGeneralRecord fills the panel values from
 * a record, ReadGeneralRecord rebuilds a record from them, and both match values to descriptions
 * by position. GeneralColumns and FormatGeneralRow spell out the headings and cells of the list
 * view separately, so a page has to agree across all of them. Names of linked records come from
 * the lists in TMasterLookups, whose pointers may be null. Apart from constant tables no state is
 * kept.
 */
#include "dialogs/master_page_formats.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/masters/master_base.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {

using K = TFieldKind;
using S = TFieldSlot;
using WF = TWallFacingColumns;
using DP = TDiaphragmColumns;
using BR = TBraceColumns;
using HB = THorizontalBraceColumns;
using HI = THiuchiColumns;
using HD = THoldDownColumns;
using SB = TStrapBoltColumns;
using TB = TStraightBoltColumns;
using SP = TStrapPlateColumns;
using SF = TStripFoundationColumns;
using MF = TMatFoundationColumns;
using JC = TJointCapacityColumns;
using OP = TOpeningColumns;
using WC = TWallCodeColumns;
using LL = TLiveLoadColumns;
using DL = TDeadLoadColumns;
using CO = TConcreteColumns;
using RJ = TRafterJointColumns;
using RC = TRoofCoveringColumns;
using CL = TColourColumns;
using DW = TDummyMemberColumns;
using BT = TBoltColumns;
using SW = TSelfWidthBoltColumns;
using PW = TParentWidthBoltColumns;
using HT = THiuchiBoltColumns;
using HP = THoldDownPartnerBoltColumns;
using TK = TTakeOffKindColumns;
using AS = TAnchorShearColumns;
using MS = TMetalSizeColumns;

// Builds the description of a typed-in field. The kind says how the text converts, slot and index
// say where the value lives in the record, and the two must fit: ReadGeneralRecord fills a text,
// an integer or a real according to the kind and then stores the one the slot asks for, so a Real
// kind on an Int slot would store 0. The control name is a std::string because some names are
// assembled from a prefix.
TPanelField Edit(std::string control, const char* label, K kind, S slot, int index, bool required) {
    return {control, label, kind, slot, index, required, {}, TCodeSource::None, false};
}
// The line number is what the record stores, so lines may be added at the end but not reordered or
// removed without changing the meaning of existing records. With the lines なし and あり, a stored 1
// is あり.
TPanelField Choice(const char* control, const char* label, int index, std::vector<const char*> lines,
                   bool radio = false) {
    return {control, label, K::Choice, S::Int, index, false, std::move(lines), TCodeSource::None, radio};
}
// Describes a field that stores the code of a record in another list; the source tells FieldLines
// which list supplies the lines. When nothing is selected, reading stores -1, or throws if the
// field is required.
TPanelField Code(const char* control, const char* label, int index, TCodeSource source, bool required) {
    return {control, label, K::Code, S::Int, index, required, {}, source, false};
}
// A check box kept as 1 or 0 in an integer slot. Reading and showing both treat only 1 as set, so
// a stored 2 comes back unchecked.
TPanelField Flag(const char* control, const char* label, int index) {
    return {control, label, K::Flag, S::Int, index, false, {}, TCodeSource::None, false};
}

// PanelFields returns a reference, so pages without a panel need an empty vector that outlives the
// call.
const std::vector<TPanelField> kNone;

// Fixed name tables of the calculation pages (index = stored integer).
const std::vector<const char*> kWallKind{"土塗壁", "大壁用", "真壁用"};
const std::vector<const char*> kLineType{"なし", "実線", "点線", "破線", "１点鎖線", "２点鎖線"};
const std::vector<const char*> kRatingClass{"令46条", "建告1100号", "詳細計算", "試験"};
const std::vector<const char*> kJoistEnd{"なし", "落込み", "半欠き", "転ばし"};
const std::vector<const char*> kPlanePart{"床", "屋根"};
const std::vector<const char*> kBraceKind{"木製", "鋼製"};
// The page 32 panel offers only the first two lines, while the list row looks names up in the full
// table, so a stored 2 still reads 屋根 there.
const std::vector<const char*> kHorizontalBrace{"木製火打ち", "鋼製火打ち", "屋根"};
// The page 23 panel offers the first seven parts through First. FormatGeneralRow uses all nine, so
// a stored 7 or 8 shows as 床ばり or もや in the list.
const std::vector<const char*> kLoadPart{"屋根", "天井", "床", "壁軸組", "軒天", "壁仕上", "開口", "床ばり", "もや"};
// Shared by the anchor bolt panel, the rebar panel and BarRow, so a change here reaches both
// masters.
const std::vector<const char*> kBarKind{"丸鋼", "異形鉄筋"};
// Page 38 has no name field; the joint picked from this table stands first in its panel and its
// list row instead.
const std::vector<const char*> kJointKind{"なし",     "蟻",     "茶臼",       "兜蟻",       "鎌継手",    "蟻継手", "胴差し",
                                          "桁差し",   "大入れ", "ホゾ",       "相欠き継手", "追掛け継手", "台持ち継手"};

// Copies the leading Count entries so that a panel can offer fewer lines than the table names.
// Taking them from the front keeps the line numbers equal to the stored integers, and the min
// keeps a Count beyond the table within its end.
std::vector<const char*> First(const std::vector<const char*>& Table, size_t Count) {
    return {Table.begin(), Table.begin() + static_cast<std::ptrdiff_t>(std::min(Count, Table.size()))};
}

TPanelField Req(TPanelField f) {
    f.Required = true;
    return f;
}

// Anchor bolts and rebar share one panel over their own columns (C: their
// column list).
template <class C>
std::vector<TPanelField> BarPanel(const std::string& p, const char* Area) {
    // Prefix plus suffix gives the control name: "edtAnkHiki_" and "Long" make "edtAnkHiki_Long".
    // Area is a parameter because the two pages spell that suffix differently, DMseki and DMSeki.
    auto n = [&p](const char* s) { return p + s; };
    // The kind combo does not carry the edt prefix, so its name is left blank at position 1 and
    // Named fills it in. Moving that entry means changing the position that pages 34 and 36 pass
    // to Named.
    return {Edit(n("Name"), "名称", K::Text, S::Name, 0, true),
            Req(Choice("", "種類", C::Kind, kBarKind)),
            Edit(n(Area), "断面積[㎜2]", K::Int, S::Int, C::Area, true),
            Edit(n("Long"), "周長[㎜]", K::Int, S::Int, C::Perimeter, true),
            Edit(n("Kyoudo"), "基準強度[N/㎜2]", K::Real, S::Float, C::BaseStrength, true),
            Edit(n("LAsyu"), "長期許容圧縮[N/㎜2]", K::Real, S::Float, C::LongCompression, true),
            Edit(n("LHiki"), "長期許容引張[N/㎜2]", K::Real, S::Float, C::LongTension, true),
            Edit(n("LSen"), "長期許容せん断[N/㎜2]", K::Real, S::Float, C::LongShear, true),
            Edit(n("SAsyu"), "短期許容圧縮[N/㎜2]", K::Real, S::Float, C::ShortCompression, true),
            Edit(n("SHiki"), "短期許容引張[N/㎜2]", K::Real, S::Float, C::ShortTension, true),
            Edit(n("SSen"), "短期許容せん断[N/㎜2]", K::Real, S::Float, C::ShortShear, true)};
}

// The list row of a bar panel's record, in the order of the panel.
template <class C>
std::vector<std::string> BarRow(const TMastGeneral& r) {
    auto real = [&r](int n) { return FloatToStr(r.Floats[static_cast<size_t>(n)]); };
    // Checked against the table before it is used as an index, since the integer comes straight
    // from the record. An unknown kind gives an empty cell.
    const Integer kind = r.Ints[C::Kind];
    return {r.Name,
            kind >= 0 && kind < static_cast<Integer>(kBarKind.size()) ? kBarKind[static_cast<size_t>(kind)] : "",
            IntToStr(r.Ints[C::Area]),
            IntToStr(r.Ints[C::Perimeter]),
            real(C::BaseStrength),
            real(C::LongCompression),
            real(C::LongTension),
            real(C::LongShear),
            real(C::ShortCompression),
            real(C::ShortTension),
            real(C::ShortShear)};
}

// Changes and returns its own copy of the list. At is used unchecked, so it must be a valid
// position in the list passed in.
std::vector<TPanelField> Named(std::vector<TPanelField> f, int At, const char* Control) {
    f[static_cast<size_t>(At)].Control = Control;
    return f;
}

// The three straight bolts share one panel apart from the control names.
std::vector<TPanelField> BoltPanel(const char* prefix, const char* p1, const char* p2, bool calc) {
    // Pages 5, 6 and 12 all lay out their integers as TStraightBoltColumns, which lets one
    // function serve them. p1 and p2 are the suffixes of the two calculation fields: param1 and
    // param2 on page 5, Param1 and Param2 on page 6.
    auto n = [prefix](const char* s) { return std::string(prefix) + s; };
    std::vector<TPanelField> f{Edit(n("Name"), "符号", K::Text, S::Name, 0, true),
                               Edit(n("Long"), "長さ", K::Tenths, S::Int, TB::Length, true),
                               Edit(n("Bolt"), "ﾎﾞﾙﾄ径", K::Int, S::Int, TB::BoltDiameter, true),
                               Edit(n("Tan"), "単価", K::Int, S::Price, 0, true)};
    // Page 12 passes false and gets four fields, pages 5 and 6 get six. The extra two are
    // optional, so a blank in them does not count as a missing input.
    if (calc) {
        f.push_back(Edit(n(p1), "短期許容引張[N]", K::Int, S::Int, TB::ShortTermTension, false));
        f.push_back(Edit(n(p2), "倍率", K::Real, S::Float, TB::Multiplier, false));
    }
    return f;
}

// Field descriptions by page number. The value vector of a panel runs parallel to its list here,
// so inserting or moving an entry changes what each position means to whoever supplies the values.
// On page 3 species and grade both point at the material slot; neither is written directly, and
// the code is looked up from the two together.
const std::map<int, std::vector<TPanelField>>& Panels() {
    // Built on the first call and constant afterwards, so the references that PanelFields hands
    // out stay valid for the rest of the run.
    static const std::map<int, std::vector<TPanelField>> panels{
        {2, {Edit("edtRoomName_Nam", "名称", K::Text, S::Name, 0, true)}},
        {3,
         {Edit("edtHiuchi_Name", "符号", K::Text, S::Name, 0, true),
          {"cmbHiuchi_Z", "材種", K::Species, S::Int, HI::Material, true, {}, TCodeSource::None, false},
          {"cmbHiuchi_T", "等級", K::Grade, S::Int, HI::Material, true, {}, TCodeSource::None, false},
          Code("cmbHiuchi_W", "Ｗ", HI::Width, TCodeSource::Sheet1Type20, true),
          Code("cmbHiuchi_H", "Ｈ", HI::Height, TCodeSource::Sheet2Type20, true),
          Choice("cmbHiuchi_Syurui", "種類", HI::Kind, {"木製火打ち", "鋼製火打ち"}),
          Edit("edtHiuchi_Dist", "距離", K::Int, S::Int, HI::Distance, true),
          Choice("cmbHiuchi_Bolt", "ﾎﾞﾙﾄ加工", HI::Bolt, {"なし", "あり"}),
          Edit("edtHiuchi_Tan", "単価", K::Int, S::Price, 0, true)}},
        {4,
         {Edit("edtHagoBolt_Name", "符号", K::Text, S::Name, 0, true),
          Edit("edtHagoBolt_Param1", "１穴位置", K::Tenths, S::Int, SB::Hole1Position, true),
          Edit("edtHagoBolt_Param2", "２穴位置", K::Tenths, S::Int, SB::Hole2Position, true),
          Edit("edtHagoBolt_Param3", "１穴径", K::Int, S::Int, SB::Hole1Diameter, true),
          Edit("edtHagoBolt_Param4", "２穴径", K::Int, S::Int, SB::Hole2Diameter, true),
          Edit("edtHagoBolt_Param5", "厚み", K::Tenths, S::Int, SB::Thickness, true),
          Edit("edtHagoBolt_Param6", "ﾎﾞﾙﾄ径", K::Int, S::Int, SB::BoltDiameter, true),
          Edit("edtHagoBolt_Param7", "単価", K::Int, S::Price, 0, true),
          Edit("edtHagoBolt_Param8", "短期許容引張[N]", K::Int, S::Int, SB::ShortTermTension, false),
          Edit("edtHagoBolt_Param9", "倍率", K::Real, S::Float, SB::Multiplier, false)}},
        {5, BoltPanel("edtKatahikiBolt_", "param1", "param2", true)},
        {6, BoltPanel("edtRyouhikiBolt_", "Param1", "Param2", true)},
        {7, {Edit("edtColorMast_Name", "名称", K::Text, S::Name, 0, true),
             Edit("pnlColorMast_Color", "色", K::Int, S::Int, CL::Colour, false)}},
        {8,
         {Code("cmbOpen_Group1", "グループ", OP::Group, TCodeSource::OpenGroups, true),
          Edit("edtOpen_Name", "開口呼称", K::Text, S::Name, 0, true),
          Choice("rdoOpen_S", "ﾀｲﾌﾟ", OP::Style, {"S1", "S2", "S3"}, true),
          Edit("edtOpen_W", "W", K::Tenths, S::Int, OP::Width, false),
          Edit("edtOpen_H", "H", K::Tenths, S::Int, OP::Height, false),
          Edit("edtOpen_H1", "H1", K::Tenths, S::Int, OP::H1, false),
          Choice("rdoOpen_Bui", "部位", OP::Part, {"外部", "内部"}, true),
          Choice("rdoOpen_Taka", "取付基準", OP::MountFrom, {"開口上部", "開口下部"}, true),
          Edit("edtOpen_Taka", "取付高さ", K::Tenths, S::Int, OP::MountHeight, false),
          Edit("edtOpen_MaguC", "まぐさｸﾘｱ", K::Tenths, S::Int, OP::LintelClearance, false),
          Edit("edtOpen_MadoC", "窓台ｸﾘｱ", K::Tenths, S::Int, OP::SillClearance, false),
          Edit("edtOpen_TateC", "方立てｸﾘｱ", K::Tenths, S::Int, OP::MullionClearance, false)}},
        {9,
         {Edit("edtWall_Code", "ｺｰﾄﾞ", K::Text, S::Name, 0, true),
          Edit("edtWall_Name", "名称", K::Text, S::Text, WC::Name, true),
          Choice("rdoWall_Typ", "壁分類", WC::Class, {"外壁", "内壁"}, true),
          Edit("edtWall_Bai", "壁倍率", K::Tenths, S::Int, WC::Multiplier, false),
          Edit("edtWall_Atu", "壁厚", K::Tenths, S::Int, WC::Thickness, false),
          Flag("chkWall_Maba", "間柱配置", WC::Studs),
          Flag("chkWall_Suji", "筋違い配置", WC::Braces)}},
        {10, {Edit("edtMoji", "文字列", K::Text, S::Name, 0, true)}},
        {11,
         {Edit("edtHoleDown_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtHoleDown_Dist", "Ｄ", K::Tenths, S::Int, HD::Distance, false),
          Edit("edtHoleDown_Top", "Ｐ(柱頭)", K::TenthsEven, S::Int, HD::PitchHead, false),
          Edit("edtHoleDown_Btm", "Ｐ(柱脚)", K::TenthsEven, S::Int, HD::PitchFoot, false),
          Choice("cmbHoleDown_CT", "柱取付け", HD::ColumnFixing, {"ボルト", "ラグスクリュー", "ビス"}),
          Edit("edtHoleDown_P1", "Ｐ１", K::TenthsEven, S::Int, HD::Hole1, false),
          Edit("edtHoleDown_P2", "Ｐ２", K::TenthsEven, S::Int, HD::Hole1 + 1, false),
          Edit("edtHoleDown_P3", "Ｐ３", K::TenthsEven, S::Int, HD::Hole1 + 2, false),
          Edit("edtHoleDown_P4", "Ｐ４", K::TenthsEven, S::Int, HD::Hole1 + 3, false),
          Edit("edtHoleDown_P5", "Ｐ５", K::TenthsEven, S::Int, HD::Hole5, false),
          Edit("edtHoleDown_kN", "性能(kN)", K::HundredthsEven, S::Int, HD::CapacityKN, false),
          Flag("chkHoleDown_Dblt", "土台部ボルト不要", HD::NoSillBolt),
          Edit("edtHoleDown_Tanka", "単価", K::Int, S::Price, 0, false),
          Code("cmbHoleDown_Ank", "アンカーボルト", HD::Anchor, TCodeSource::Anchors, false),
          Edit("edtHoleDown_Param1", "短期許容引張[N]", K::Int, S::Int, HD::ShortTermTension, false),
          Edit("edtHoleDown_Param2", "倍率", K::Real, S::Float, HD::Multiplier, false)}},
        {12, BoltPanel("edtMeganeBolt_", "", "", false)},
        {13,
         {Edit("edtDamyWood_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtDamyWood_W", "W", K::Tenths, S::Int, DW::Width, false),
          Edit("edtDamyWood_H", "H", K::Tenths, S::Int, DW::Height, false),
          Edit("edtDamyWood_a", "上ｼｬｸﾘ", K::Tenths, S::Int, DW::TopGroove, false),
          Edit("edtDamyWood_b", "下ｼｬｸﾘ", K::Tenths, S::Int, DW::BottomGroove, false),
          Edit("edtDamyWood_c", "左右ｼｬｸﾘ", K::Tenths, S::Int, DW::SideGroove, false),
          Edit("edtDamyWood_d", "伸び", K::Tenths, S::Int, DW::Extension, false)}},
        {14,
         {Edit("edtTanMetal_Nam", "名称", K::Text, S::Name, 0, true),
          Edit("edtTanMetal_Dst", "穴位置", K::Tenths, S::Int, SP::HolePosition, true),
          Edit("edtTanMetal_Hol", "穴径", K::Int, S::Int, SP::HoleDiameter, true),
          Edit("edtTanMetal_Tan", "単価", K::Int, S::Price, 0, true),
          Edit("edtTanMetal_Param1", "短期許容引張[N]", K::Int, S::Int, SP::ShortTermTension, false),
          Edit("edtTanMetal_Param2", "倍率", K::Real, S::Float, SP::Multiplier, false)}},
        {15,
         {Edit("edtBoltMast_Nam", "名称", K::Text, S::Name, 0, true),
          Choice("cmbBoltMast_Tan", "単位", BT::Unit, {"本", "個"}),
          Edit("edtBoltMast_Tanka", "単価", K::Int, S::Price, 0, true)}},
        {16,
         {Edit("edtHagoSelf_W1", "自材幅(から)", K::Tenths, S::Int, SW::WidthFrom, true),
          Edit("edtHagoSelf_W2", "自材幅(まで)", K::Tenths, S::Int, SW::WidthTo, true),
          Choice("cmbHagoSelf_Zaf", "座堀", SW::Counterbore, {"無し", "有り"}),
          Code("cmbHagoSelf_Bolt", "ボルト", SW::Bolt, TCodeSource::Bolts, true)}},
        {17,
         {Edit("edtHagoPart_W1", "親材幅(から)", K::Tenths, S::Int, PW::WidthFrom, true),
          Edit("edtHagoPart_W2", "親材幅(まで)", K::Tenths, S::Int, PW::WidthTo, true),
          Code("cmbHagoPart_Bolt", "ボルト", PW::Bolt, TCodeSource::Bolts, true)}},
        {18,
         {Edit("edtHiuchiBolt_W10", "親材幅(から)", K::Tenths, S::Int, HT::ParentWidthFrom, true),
          Edit("edtHiuchiBolt_W11", "親材幅(まで)", K::Tenths, S::Int, HT::ParentWidthTo, true),
          Choice("cmbHiuchiBolt_1", "取付側", HT::Side, {"鋼製火打ち", "木製火打ち"}),
          Edit("edtHiuchiBolt_W20", "火打ち材幅(から)", K::Tenths, S::Int, HT::BraceWidthFrom, false),
          Edit("edtHiuchiBolt_W21", "火打ち材幅(まで)", K::Tenths, S::Int, HT::BraceWidthTo, false),
          Choice("cmbHiuchiBolt_2", "反対側", HT::OppositeSide, {"鋼製火打ち", "木製火打ち", "座堀無し", "座堀有り"}),
          Edit("edtHiuchiBolt_W30", "火打ち材幅(から)", K::Tenths, S::Int, HT::OppositeBraceWidthFrom, false),
          Edit("edtHiuchiBolt_W31", "火打ち材幅(まで)", K::Tenths, S::Int, HT::OppositeBraceWidthTo, false),
          Code("cmbHiuchiBolt_Bolt", "ボルト", HT::Bolt, TCodeSource::Bolts, true)}},
        {19,
         {Edit("edtHoleDownSelf_W1", "自材幅(から)", K::Tenths, S::Int, SW::WidthFrom, true),
          Edit("edtHoleDownSelf_W2", "自材幅(まで)", K::Tenths, S::Int, SW::WidthTo, true),
          Choice("cmbHoleDownSelf_Zaf", "座堀", SW::Counterbore, {"無し", "有り"}),
          Code("cmbHoleDownSelf_Bolt", "ボルト", SW::Bolt, TCodeSource::Bolts, true)}},
        {20,
         {Edit("edtHoleDownPart_W1", "相手材幅(から)", K::Tenths, S::Int, HP::WidthFrom, true),
          Edit("edtHoleDownPart_W2", "相手材幅(まで)", K::Tenths, S::Int, HP::WidthTo, true),
          Edit("edtHoleDownPart_P1", "Ｐ(柱脚・柱頭)(から)", K::Tenths, S::Int, HP::PitchFrom, true),
          Edit("edtHoleDownPart_P2", "Ｐ(柱脚・柱頭)(まで)", K::Tenths, S::Int, HP::PitchTo, true),
          Choice("cmbHoleDownPart_Tori", "取付け", HP::Mounting, {"片側(座堀無し)", "片側(座堀有り)", "両側"}),
          Code("cmbHoleDownPart_Bolt", "ボルト", HP::Bolt, TCodeSource::Bolts, true)}},
        {22,
         {Edit("edtYoutoKajyuName", "用途", K::Text, S::Name, 0, true),
          Edit("edtYoutoKajyuYuka", "床用(N/㎡)", K::Int, S::Int, LL::Floor, true),
          Edit("edtYoutoKajyuBeam", "梁用(N/㎡)", K::Int, S::Int, LL::Beam, true),
          Edit("edtYoutoKajyuZshin", "地震用(N/㎡)", K::Int, S::Int, LL::Seismic, true)}},
        {23,
         {Edit("edtEtcKajyuName", "名称", K::Text, S::Name, 0, true),
          Edit("edtEtcKajyuValue", "荷重(N/㎡)", K::Int, S::Int, DL::Load, true),
          Req(Choice("cmbEtcKajyuBui", "部位", DL::Part, First(kLoadPart, 7)))}},
        {29,
         {Edit("edtBaiWall_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtBaiWall_Symbol", "記号", K::Text, S::Text, WF::Symbol, false),
          Edit("edtBaiWall_Bai", "倍率", K::Real, S::Float, WF::Multiplier, true),
          Edit("edtBaiWall_Kei", "釘配列の低減係数", K::Real, S::Float, WF::NailFactor, true),
          Req(Choice("cmbBaiWall_Syu", "種類", WF::Kind, kWallKind)),
          Edit("edtBaiWall_MinW", "幅最小値", K::Int, S::Int, WF::MinWidth, false),
          Edit("edtBaiWall_WHRate", "高さ/幅比", K::Real, S::Float, WF::HeightWidthRatio, false),
          Edit("edtBaiWall_QAng", "せん断変形角", K::Int, S::Int, WF::ShearAngle, false),
          Req(Choice("cmbBaiWall_Grp", "分類", WF::RatingClass, kRatingClass)),
          Edit("edtBaiWall_BaiKan", "換算倍率", K::Real, S::Float, WF::ConvertedMultiplier, true),
          Req(Choice("cmbBaiWall_Line", "線種", WF::LineType, kLineType)),
          Edit("edtBaiWall_LinWCeil", "線幅(天井まで)", K::Int, S::Int, WF::LineWidthCeiling, true),
          Edit("edtBaiWall_LinWBeam", "線幅(梁まで)", K::Int, S::Int, WF::LineWidthBeam, true)}},
        {30,
         {Edit("edtBaiFlpl_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtBaiFlpl_Symbol", "記号", K::Text, S::Text, DP::Symbol, false),
          Req(Choice("cmbBaiFlpl_Edge", "根太・垂木端部", DP::JoistEnd, kJoistEnd)),
          Edit("edtBaiFlpl_Pichi", "根太・垂木ピッチ[㎜]", K::Int, S::Int, DP::JoistPitch, true),
          Edit("edtBaiFlpl_Bai", "倍率", K::Real, S::Float, DP::Multiplier, true),
          Edit("edtBaiFlpl_Q", "単位許容せん断耐力", K::Real, S::Float, DP::UnitShear, true),
          Edit("edtBaiFlpl_Fsys", "Fsys", K::Real, S::Float, DP::Fsys, true),
          Edit("edtBaiFlpl_QAng", "せん断変形角", K::Int, S::Int, DP::ShearAngle, false),
          Req(Choice("cmbBaiFlpl_Bui", "部位", DP::Part, kPlanePart))}},
        {31,
         {Edit("edtBaiSuji_Name", "名称", K::Text, S::Name, 0, true),
          Req(Choice("cmbBaiSuji_Syu", "種類", BR::Kind, kBraceKind)),
          Edit("edtBaiSuji_W", "Ｗ[㎜]", K::Int, S::Int, BR::Width, true),
          Edit("edtBaiSuji_H", "Ｈ[㎜]", K::Int, S::Int, BR::Height, true),
          Edit("edtBaiSuji_Bai46", "倍率(46条)", K::Real, S::Float, BR::Multiplier46, true),
          Edit("edtBaiSuji_BaiA", "倍率(圧縮時)", K::Real, S::Float, BR::MultiplierCompression, true),
          Edit("edtBaiSuji_BaiH", "倍率(引張時)", K::Real, S::Float, BR::MultiplierTension, true),
          Edit("edtBaiSuji_Edge", "接合部の仕様", K::Text, S::Text, BR::JointSpec, false)}},
        {32,
         {Req(Choice("cmbBaiHiu_Syu", "種類", HB::Kind, First(kHorizontalBrace, 2))),
          Edit("edtBaiHiu_W", "Ｗ[㎜]", K::Int, S::Int, HB::Width, true),
          Edit("edtBaiHiu_H", "Ｈ[㎜]", K::Int, S::Int, HB::Height, true),
          Edit("edtBaiHiu_SL", "隅長[㎜]", K::Int, S::Int, HB::CornerLength, true),
          Edit("edtBaiHiu_FuMen", "平均負担面積[㎡]", K::Real, S::Float, HB::TributaryArea, true),
          Edit("edtBaiHiu_FuMenKyo", "平均負担面積(許容)[㎡]", K::Real, S::Float, HB::TributaryAreaAllowable, true),
          Edit("edtBaiHiu_BeamW", "接続梁幅[㎜]", K::Int, S::Int, HB::BeamWidth, true),
          Edit("edtBaiHiu_BeamH", "接続梁背[㎜]", K::Int, S::Int, HB::BeamDepth, true),
          Edit("edtBaiHiu_Bai", "倍率", K::Real, S::Float, HB::Multiplier, true),
          Edit("edtBaiHiu_Q", "単位許容せん断耐力", K::Real, S::Float, HB::UnitShear, true)}},
        {33,
         {Edit("edtTaruSetu_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtTaruSetu_Symbol", "記号", K::Text, S::Text, RJ::Symbol, false),
          Edit("edtTaruSetu_Skyo", "短期許容耐力[N]", K::Real, S::Float, RJ::ShortTermCapacity, true)}},
        {34, Named(BarPanel<TAnchorBoltColumns>("edtAnkHiki_", "DMseki"), 1, "cmbAnkHiki_Type")},
        {35,
         {Code("cmbAnkSen_Zyu", "樹種", AS::Species, TCodeSource::Sheet0, true),
          Code("cmbAnkSen_Ank", "アンカーボルト", AS::AnchorBolt, TCodeSource::Anchors, true),
          Edit("edtAnkSen_Sen", "許容せん断耐力[N]", K::Int, S::Int, AS::ShearCapacity, true)}},
        {36, Named(BarPanel<TRebarColumns>("edtTekin_", "DMSeki"), 1, "cmbTekin_Type")},
        {37,
         {Edit("edtConk_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtConk_Kyou", "設計強度F[N/㎜2]", K::Real, S::Float, CO::DesignStrength, true),
          Edit("edtConk_HZyu", "比重", K::Real, S::Float, CO::UnitWeight, true)}},
        {38,
         {Req(Choice("cmbShikuSetu_Shiku", "仕口", JC::JointKind, kJointKind)),
          Edit("edtShikuSetu_param1", "補助金物数[羽子板ボルト]", K::Int, S::Int, JC::StrapBoltCount, true),
          Edit("edtShikuSetu_param2", "補助金物数[片引きボルト]", K::Int, S::Int, JC::SingleBoltCount, true),
          Edit("edtShikuSetu_param3", "補助金物数[両引きボルト]", K::Int, S::Int, JC::DoubleBoltCount, true),
          Edit("edtShikuSetu_param4", "補助金物数[短冊金物]", K::Int, S::Int, JC::StrapPlateCount, true),
          Edit("edtShikuSetu_SHiki", "短期許容引張[N]", K::Int, S::Int, JC::ShortTermTension, true),
          Edit("edtShikuSetu_Bai", "倍率", K::Real, S::Float, JC::Multiplier, true)}},
        {39,
         {Edit("edtRosuFuki_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtRosuFuki_Symbol", "記号", K::Text, S::Text, RC::Symbol, true),
          Edit("edtRosuFuki_param1", "短期許容引き上げ荷重[N/㎡]", K::Real, S::Float, RC::UpliftAllowance, true)}},
        // The hardware size classes of the metal maker: a member depth in
        // [から, まで) mm takes the class (above 0).
        {44,
         {Edit("edtMetalSize_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtMetalSize_Class", "区分", K::Int, S::Int, MS::Class, true),
          Edit("edtMetalSize_From", "梁せい(から)[mm]", K::Int, S::Int, MS::DepthFrom, true),
          Edit("edtMetalSize_To", "梁せい(まで)[mm]", K::Int, S::Int, MS::DepthTo, true)}},
        {42,
         {Edit("edtKiso_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtKiso_Fugo", "符号", K::Text, S::Text, SF::Symbol, false),
          Code("cmbKiso_Conk", "ｺﾝｸﾘｰﾄ", SF::Concrete, TCodeSource::Concrete, false),
          Edit("edtKiso_b", "b", K::Real, S::Float, SF::StemWidth, false),
          Edit("edtKiso_B2", "B", K::Real, S::Float, SF::FootingWidth, false),
          {"btnKiso_Zure", "芯ずれ", K::Sign, S::Int, SF::Offset, false, {"-", "0", "+"}, TCodeSource::None, true},
          Edit("edtKiso_Dg", "Dg", K::Real, S::Float, SF::Dg, false),
          Edit("edtKiso_Df", "Df", K::Real, S::Float, SF::Df, false),
          Edit("edtKiso_d", "d", K::Real, S::Float, SF::FootingThickness, false),
          Edit("edtKiso_UeKaburi", "上端筋かぶり厚", K::Real, S::Float, SF::TopCover, false),
          Edit("edtKiso_ShitaKaburi", "下端筋かぶり厚", K::Real, S::Float, SF::BottomCover, false),
          Edit("edtKiso_TanbuSu", "端部下端主筋本数", K::Int, S::Int, SF::EdgeBottomCount, false),
          Code("cmbKiso_Tanbu", "端部下端主筋", SF::EdgeBottomBar, TCodeSource::Rebar, false),
          Edit("edtKiso_CyuoSu", "中央上端主筋本数", K::Int, S::Int, SF::CentreTopCount, false),
          Code("cmbKiso_Cyuo", "中央上端主筋", SF::CentreTopBar, TCodeSource::Rebar, false),
          Flag("chkKiso_AbaraHook", "あばら筋フック有無", SF::StirrupHook),
          Code("cmbKiso_Abara", "あばら筋", SF::StirrupBar, TCodeSource::Rebar, false),
          Edit("edtKiso_AbaraPitch", "あばら筋ピッチ", K::Real, S::Float, SF::StirrupPitch, false),
          Code("cmbKiso_Hooting", "ﾌｰﾁﾝｸﾞ横筋", SF::FootingBar, TCodeSource::Rebar, false),
          Edit("edtKiso_HootingPitch", "ﾌｰﾁﾝｸﾞ横筋ピッチ", K::Real, S::Float, SF::FootingBarPitch, false)}},
        {43,
         {Edit("edtFunb_Name", "名称", K::Text, S::Name, 0, true),
          Edit("edtFunb_Fugo", "符号", K::Text, S::Text, MF::Symbol, false),
          Code("cmbFunb_Conk", "ｺﾝｸﾘｰﾄ", MF::Concrete, TCodeSource::Concrete, false),
          Edit("edtFunb_FukasaD", "GLからの深さD", K::Real, S::Float, MF::Depth, false),
          Edit("edtFunb_d", "厚d", K::Real, S::Float, MF::Thickness, false),
          Edit("edtFunb_UeKaburi", "上端筋かぶり厚", K::Real, S::Float, MF::TopCover, false),
          Edit("edtFunb_ShitaKaburi", "下端筋かぶり厚", K::Real, S::Float, MF::BottomCover, false),
          Code("cmbFunb_XTanbu", "X端部下端筋", MF::XEdgeBottomBar, TCodeSource::Rebar, false),
          Edit("edtFunb_XTanbuPitch", "X端部下端筋ピッチ", K::Real, S::Float, MF::XEdgeBottomPitch, false),
          Code("cmbFunb_XCyuo", "X中央上端筋", MF::XCentreTopBar, TCodeSource::Rebar, false),
          Edit("edtFunb_XCyuoPitch", "X中央上端筋ピッチ", K::Real, S::Float, MF::XCentreTopPitch, false),
          Code("cmbFunb_YTanbu", "Y端部下端筋", MF::YEdgeBottomBar, TCodeSource::Rebar, false),
          Edit("edtFunb_YTanbuPitch", "Y端部下端筋ピッチ", K::Real, S::Float, MF::YEdgeBottomPitch, false),
          Code("cmbFunb_YCyuo", "Y中央上端筋", MF::YCentreTopBar, TCodeSource::Rebar, false),
          Edit("edtFunb_YCyuoPitch", "Y中央上端筋ピッチ", K::Real, S::Float, MF::YCentreTopPitch, false)}},
        {25,
         {Edit("edtBuzaiSyukeiMaster_Name", "印刷名", K::Text, S::Name, 0, false),
          Edit("edtBuzaiSyukeiMaster_Sort", "ソート順", K::Int, S::Int, TK::SortOrder, false),
          Choice("cmbBuzaiSyukei_Tanka", "単価属性", TK::PriceBasis, {"定尺単価", "ﾒｰﾄﾙ単価", "立米単価"})}},
    };
    return panels;
}

// The record keeps whole tenths: 1055 shows as 105.5 and 1050 as 105. Dividing by a long double
// keeps the fraction that integer division would drop.
std::string Tenths(Integer v) { return FloatToStr(v / 10.0L); }
// For the capacity of page 11, where 1550 shows as 15.5.
std::string Hundredths(Integer v) { return FloatToStr(v / 100.0L); }
// Joins two stored tenths in the order given: 900 and 1050 make "90 ～ 105".
std::string Range(Integer a, Integer b) { return Tenths(a) + " ～ " + Tenths(b); }
// Material names separate their parts with a question mark, the character SplitMaterial cuts at.
// For display each one becomes a space.
std::string Blanked(std::string s) { return StringReplace(s, "?", " ", rfReplaceAll); }

// A lookup set may come without sheets, and the cell then stays empty. Unlike NameIn this does not
// test the code first, so what an unknown code shows is up to GetNameOfCode.
std::string SheetName(const TMasterLookups& L, int Sheet, Integer Code) {
    return L.Sheets ? Blanked(L.Sheets->GetSheet(Sheet).GetNameOfCode(Code)) : std::string();
}
// Asks for the name only after the code was found in the list. An unset link, which
// ReadGeneralRecord stores as -1, or a link whose record is gone therefore shows as an empty cell.
std::string NameIn(const TList_MastGeneral* List, Integer Code) {
    if (!List || List->IndexOfCode(Code) < 0) return {};
    return List->GetNameOfCode(Code);
}

// Usage holds one byte per type; 1, 2 and 3 count as usable, 0 and anything above 3 do not. Type
// is an unchecked index. The callers here pass 20, the type that stands for horizontal braces.
bool UsableFor(const TMastRec& r, int Type) {
    const Byte u = r.Usage[static_cast<size_t>(Type)];
    return u >= 1 && u <= 3;
}

// Cuts at the first question mark only: "A?B?C" gives "A" and "B?C". A name without one is all
// species with an empty grade.
std::pair<std::string, std::string> SplitMaterial(const std::string& Name) {
    const auto q = Name.find('?');
    if (q == std::string::npos) return {Name, std::string()};
    return {Name.substr(0, q), Name.substr(q + 1)};
}

// Returns a reference into the record, so that a loop over slot numbers can assign through it. The
// index is not checked.
Integer& IntSlot(TMastGeneral& Rec, int i) { return Rec.Ints[static_cast<size_t>(i)]; }

// Halves go to the even neighbour: 2.5 gives 2 and 7.5 gives 8. The range test has to stand before
// the cast, because converting a value that does not fit the integer is undefined in C++; a number
// that is too large throws instead.
Integer RoundEven(Extended v) {
    const Extended r = std::nearbyint(v);  // the default rounding mode takes halves to even
    if (r < INT32_MIN || r > INT32_MAX) throw ERangeError("値が範囲外です");
    return static_cast<Integer>(r);
}

}  // namespace

// Looks at the panel table only. That answers for the list view as well, because GeneralColumns
// and FormatGeneralRow have cases for the same pages; a new page needs an entry in all three.
bool HasPageFormat(int Page) { return Panels().count(Page) != 0; }

// Headings without the code column. FormatGeneralRow puts the code in front, so a row has one cell
// more than there are headings and heading k belongs to cell k + 1. Pages without a case return an
// empty list.
std::vector<std::string> GeneralColumns(int Page) {
    switch (Page) {
        case 2: return {"名称"};
        case 3: return {"符号", "材種", "Ｗ", "Ｈ", "種類", "距離", "ﾎﾞﾙﾄ加工", "単価"};
        case 4:
            return {"符号", "１穴位置", "２穴位置", "１穴径", "２穴径", "厚み", "ﾎﾞﾙﾄ径", "単価",
                    "短期許容引張[N]", "倍率"};
        case 5:
        case 6: return {"符号", "長さ", "ﾎﾞﾙﾄ径", "単価", "短期許容引張[N]", "倍率"};
        // Page 12 uses the same bolt slots as 5 and 6 but ends at the price, so it has its own
        // case here and in FormatGeneralRow.
        case 12: return {"符号", "長さ", "ﾎﾞﾙﾄ径", "単価"};
        case 7: return {"名称", "色"};
        case 8:
            return {"グループ", "開口呼称", "ﾀｲﾌﾟ", "W", "H", "H1", "部位", "取付基準", "取付高さ", "まぐさｸﾘｱ",
                    "窓台ｸﾘｱ", "方立てｸﾘｱ"};
        // The list puts the class before the name, while the panel of this page has the name
        // first. The cells in FormatGeneralRow follow this order, not that of the panel.
        case 9: return {"ｺｰﾄﾞ", "壁分類", "名称", "壁倍率", "壁厚", "間柱材", "筋違い"};
        case 10: return {"文字列"};
        case 11:
            return {"名称", "Ｄ", "Ｐ(柱頭)", "Ｐ(柱脚)", "柱取付け", "Ｐ１", "Ｐ２", "Ｐ３", "Ｐ４", "Ｐ５",
                    "性能(kN)", "土台ﾎﾞﾙﾄ", "単価", "アンカーボルト", "短期許容引張[N]", "倍率"};
        case 13: return {"名称", "W", "H", "上ｼｬｸﾘ", "下ｼｬｸﾘ", "左右ｼｬｸﾘ", "伸び"};
        case 14: return {"名称", "穴位置", "穴径", "単価", "短期許容引張[N]", "倍率"};
        case 15: return {"名称", "単位", "単価"};
        // The from and to widths share one range column, so three headings stand for four panel
        // fields.
        case 16:
        case 19: return {"自材幅", "座堀", "ボルト"};
        case 17: return {"親材幅", "ボルト"};
        case 18: return {"親材幅", "取付側", "火打ち材幅", "反対側", "火打ち材幅", "ボルト"};
        case 20: return {"相手材幅", "Ｐ(柱脚・柱頭)", "取付け", "ボルト"};
        // 種類 has no panel field: the row derives it from the record's code, so it is shown here
        // but cannot be edited in the panel.
        case 25: return {"種類", "印刷名", "ソート順", "単価属性"};
        case 22: return {"用途", "床用(N/㎡)", "梁用(N/㎡)", "地震用(N/㎡)"};
        case 23: return {"名称", "荷重(N/㎡)", "部位"};
        case 29:
            return {"名称",         "記号", "倍率",         "釘配列の低減係数", "種類",           "幅最小値",    "高さ/幅比",
                    "せん断変形角", "分類", "換算倍率",     "線種",             "線幅(天井まで)", "線幅(梁まで)"};
        case 30:
            return {"名称", "記号", "根太・垂木端部", "根太・垂木ピッチ[㎜]", "倍率", "単位許容せん断耐力", "Fsys",
                    "せん断変形角", "部位"};
        case 31:
            return {"名称", "種類", "Ｗ[㎜]", "Ｈ[㎜]", "倍率(46条)", "倍率(圧縮時)", "倍率(引張時)", "接合部の仕様"};
        case 32:
            return {"種類", "Ｗ[㎜]", "Ｈ[㎜]", "隅長[㎜]", "平均負担面積[㎡]", "平均負担面積(許容)[㎡]", "接続梁幅[㎜]",
                    "接続梁背[㎜]", "倍率", "単位許容せん断耐力"};
        case 33: return {"名称", "記号", "短期許容耐力[N]"};
        // Both bar masters use the order of BarPanel and BarRow; the three lists of eleven entries
        // have to change together.
        case 34:
        case 36:
            return {"名称", "種類", "断面積[㎜2]", "周長[㎜]", "基準強度[N/㎜2]", "長期許容圧縮[N/㎜2]",
                    "長期許容引張[N/㎜2]", "長期許容せん断[N/㎜2]", "短期許容圧縮[N/㎜2]", "短期許容引張[N/㎜2]",
                    "短期許容せん断[N/㎜2]"};
        case 35: return {"樹種", "アンカーボルト", "許容せん断耐力[N]"};
        case 37: return {"名称", "設計強度F[N/㎜2]", "比重"};
        case 38:
            return {"仕口", "補助金物数[羽子板ボルト]", "補助金物数[片引きボルト]", "補助金物数[両引きボルト]",
                    "補助金物数[短冊金物]", "短期許容引張[N]", "倍率"};
        case 39: return {"名称", "記号", "短期許容引き上げ荷重[N/㎡]"};
        case 44: return {"名称", "区分", "梁せい(から)[mm]", "梁せい(まで)[mm]"};
        case 42:
            return {"名称", "符号", "ｺﾝｸﾘｰﾄ", "b", "B", "芯ずれ", "Dg", "Df", "d", "上端筋かぶり厚", "下端筋かぶり厚",
                    "端部下端主筋本数", "端部下端主筋", "中央上端主筋本数", "中央上端主筋", "あばら筋フック", "あばら筋",
                    "あばら筋ピッチ", "ﾌｰﾁﾝｸﾞ横筋", "ﾌｰﾁﾝｸﾞ横筋ピッチ"};
        case 43:
            return {"名称", "符号", "ｺﾝｸﾘｰﾄ", "GLからの深さD", "厚d", "上端筋かぶり厚", "下端筋かぶり厚", "X端部下端筋",
                    "X端部下端筋ピッチ", "X中央上端筋", "X中央上端筋ピッチ", "Y端部下端筋", "Y端部下端筋ピッチ",
                    "Y中央上端筋", "Y中央上端筋ピッチ"};
        default: return {};
    }
}

// Builds the cells of one list row in the order of GeneralColumns and then puts the code in front.
// Stored tenths go through Tenths and links through the lookup lists. Where a choice is written as
// a comparison with 1 or 2, other values show the text of the first line, which matches how
// ShowGeneralRecord treats a choice outside its lines.
std::vector<std::string> FormatGeneralRow(int Page, const TMastGeneral& r, const TMasterLookups& L) {
    auto i = [&r](int n) { return r.Ints[static_cast<size_t>(n)]; };
    auto d = [](Integer v) { return IntToStr(v); };
    auto real = [&r](int n) { return FloatToStr(r.Floats[static_cast<size_t>(n)]); };
    // Only 1 gives the mark; 0 and any other value leave the cell empty.
    auto tick = [](Integer v) { return std::string(v == 1 ? "   レ" : ""); };
    auto bolt = [&](Integer code) { return NameIn(L.Bolts, code); };
    // Values outside a table show empty.
    auto from = [](const std::vector<const char*>& table, Integer v) {
        return std::string(v >= 0 && v < static_cast<Integer>(table.size()) ? table[static_cast<size_t>(v)] : "");
    };
    std::vector<std::string> c;
    switch (Page) {
        case 2: c = {r.Name}; break;
        case 3:
            // Material, width and height are codes into three different sheets, 0, 1 and 2. The
            // species and grade that the panel keeps apart appear here as one cell, the full name
            // with its separator blanked.
            c = {r.Name,
                 SheetName(L, 0, i(HI::Material)),
                 SheetName(L, 1, i(HI::Width)),
                 SheetName(L, 2, i(HI::Height)),
                 i(HI::Kind) == 1 ? "鋼製火打ち" : "木製火打ち",
                 d(i(HI::Distance)),
                 i(HI::Bolt) == 1 ? "あり" : "なし",
                 d(r.Price)};
            break;
        case 4:
            c = {r.Name,
                 Tenths(i(SB::Hole1Position)),
                 Tenths(i(SB::Hole2Position)),
                 d(i(SB::Hole1Diameter)),
                 d(i(SB::Hole2Diameter)),
                 Tenths(i(SB::Thickness)),
                 d(i(SB::BoltDiameter)),
                 d(r.Price),
                 d(i(SB::ShortTermTension)),
                 real(SB::Multiplier)};
            break;
        case 5:
        case 6:
            c = {r.Name, Tenths(i(TB::Length)), d(i(TB::BoltDiameter)), d(r.Price), d(i(TB::ShortTermTension)),
                 real(TB::Multiplier)};
            break;
        case 12: c = {r.Name, Tenths(i(TB::Length)), d(i(TB::BoltDiameter)), d(r.Price)}; break;
        case 7: c = {r.Name, d(r.Code)}; break;
        case 8: {
            // The record stores the Id of the group, not its position, so the name is looked up by
            // id. Without a group list this cell is empty and the rest of the row still shows.
            std::string group = L.OpenGroups ? L.OpenGroups->GetNameOfId(i(OP::Group)) : std::string();
            c = {group,
                 r.Name,
                 d(i(OP::Style)),
                 Tenths(i(OP::Width)),
                 Tenths(i(OP::Height)),
                 Tenths(i(OP::H1)),
                 i(OP::Part) == 1 ? "内部" : "外部",
                 i(OP::MountFrom) == 1 ? "開口下部" : "開口上部",
                 Tenths(i(OP::MountHeight)),
                 Tenths(i(OP::LintelClearance)),
                 Tenths(i(OP::SillClearance)),
                 Tenths(i(OP::MullionClearance))};
            break;
        }
        case 9:
            c = {r.Name,
                 i(WC::Class) == 1 ? "内壁" : "外壁",
                 r.Texts[WC::Name],
                 Tenths(i(WC::Multiplier)),
                 Tenths(i(WC::Thickness)),
                 tick(i(WC::Studs)),
                 tick(i(WC::Braces))};
            break;
        case 10: c = {r.Name}; break;
        case 11:
            // For the column fixing, 1 is the lag screw, 2 the screw and any other value the bolt.
            // The half-width names are shorter than the panel's lines, but the numbers are the
            // same. The capacity is the one cell kept in hundredths, the lengths around it are in
            // tenths.
            c = {r.Name,
                 Tenths(i(HD::Distance)),
                 Tenths(i(HD::PitchHead)),
                 Tenths(i(HD::PitchFoot)),
                 i(HD::ColumnFixing) == 1   ? "ﾗｸﾞｽｸﾘｭｰ"
                 : i(HD::ColumnFixing) == 2 ? "ﾋﾞｽ"
                                            : "ﾎﾞﾙﾄ",
                 Tenths(i(HD::Hole1)),
                 Tenths(i(HD::Hole1 + 1)),
                 Tenths(i(HD::Hole1 + 2)),
                 Tenths(i(HD::Hole1 + 3)),
                 Tenths(i(HD::Hole5)),
                 Hundredths(i(HD::CapacityKN)),
                 i(HD::NoSillBolt) == 1 ? "不要" : "必要",
                 d(r.Price),
                 NameIn(L.Anchors, i(HD::Anchor)),
                 d(i(HD::ShortTermTension)),
                 real(HD::Multiplier)};
            break;
        case 13:
            c = {r.Name,
                 Tenths(i(DW::Width)),
                 Tenths(i(DW::Height)),
                 Tenths(i(DW::TopGroove)),
                 Tenths(i(DW::BottomGroove)),
                 Tenths(i(DW::SideGroove)),
                 Tenths(i(DW::Extension))};
            break;
        case 14:
            c = {r.Name, Tenths(i(SP::HolePosition)), d(i(SP::HoleDiameter)), d(r.Price), d(i(SP::ShortTermTension)),
                 real(SP::Multiplier)};
            break;
        case 15: c = {r.Name, i(BT::Unit) == 1 ? "個" : "本", d(r.Price)}; break;
        case 16:
        case 19:
            c = {Range(i(SW::WidthFrom), i(SW::WidthTo)), i(SW::Counterbore) == 1 ? "有り" : "無し", bolt(i(SW::Bolt))};
            break;
        case 17: c = {Range(i(PW::WidthFrom), i(PW::WidthTo)), bolt(i(PW::Bolt))}; break;
        case 18: {
            // The numbers are the line numbers of the panel's 反対側 combo. 0 and unknown values both
            // end at 鋼製火打ち.
            const Integer o = i(HT::OppositeSide);
            const char* other = o == 1 ? "木製火打ち" : o == 2 ? "座堀無し" : o == 3 ? "座堀有り" : "鋼製火打ち";
            c = {Range(i(HT::ParentWidthFrom), i(HT::ParentWidthTo)),
                 i(HT::Side) == 1 ? "木製火打ち" : "鋼製火打ち",
                 Range(i(HT::BraceWidthFrom), i(HT::BraceWidthTo)),
                 other,
                 Range(i(HT::OppositeBraceWidthFrom), i(HT::OppositeBraceWidthTo)),
                 bolt(i(HT::Bolt))};
            break;
        }
        case 20: {
            // 1 is one side with counterbore and 2 both sides; 0 and unknown values show one side
            // without counterbore.
            const Integer m = i(HP::Mounting);
            const char* mount = m == 1 ? "片側(座堀有り)" : m == 2 ? "両側" : "片側(座堀無し)";
            c = {Range(i(HP::WidthFrom), i(HP::WidthTo)), Range(i(HP::PitchFrom), i(HP::PitchTo)), mount,
                 bolt(i(HP::Bolt))};
            break;
        }
        case 25: {
            // The code doubles as an index into MastBuzaiKindNames, so it is tested against both
            // ends first. Code 0 is the first kind, and a code past the table leaves the kind cell
            // empty.
            const bool known = r.Code >= 0 && r.Code < static_cast<Integer>(MastBuzaiKindNames.size());
            const Integer basis = i(TK::PriceBasis);
            c = {known ? MastBuzaiKindNames[static_cast<size_t>(r.Code)] : "", r.Name, d(i(TK::SortOrder)),
                 basis == 1 ? "ﾒｰﾄﾙ単価" : basis == 2 ? "立米単価" : "定尺単価"};
            break;
        }
        case 22: c = {r.Name, d(i(LL::Floor)), d(i(LL::Beam)), d(i(LL::Seismic))}; break;
        case 23: c = {r.Name, d(i(DL::Load)), from(kLoadPart, i(DL::Part))}; break;
        case 29:
            c = {r.Name,
                 r.Texts[WF::Symbol],
                 real(WF::Multiplier),
                 real(WF::NailFactor),
                 from(kWallKind, i(WF::Kind)),
                 d(i(WF::MinWidth)),
                 real(WF::HeightWidthRatio),
                 d(i(WF::ShearAngle)),
                 from(kRatingClass, i(WF::RatingClass)),
                 real(WF::ConvertedMultiplier),
                 from(kLineType, i(WF::LineType)),
                 d(i(WF::LineWidthCeiling)),
                 d(i(WF::LineWidthBeam))};
            break;
        case 30:
            c = {r.Name,
                 r.Texts[DP::Symbol],
                 from(kJoistEnd, i(DP::JoistEnd)),
                 d(i(DP::JoistPitch)),
                 real(DP::Multiplier),
                 real(DP::UnitShear),
                 real(DP::Fsys),
                 d(i(DP::ShearAngle)),
                 from(kPlanePart, i(DP::Part))};
            break;
        case 31:
            c = {r.Name,
                 from(kBraceKind, i(BR::Kind)),
                 d(i(BR::Width)),
                 d(i(BR::Height)),
                 real(BR::Multiplier46),
                 real(BR::MultiplierCompression),
                 real(BR::MultiplierTension),
                 r.Texts[BR::JointSpec]};
            break;
        case 32:
            c = {from(kHorizontalBrace, i(HB::Kind)),
                 d(i(HB::Width)),
                 d(i(HB::Height)),
                 d(i(HB::CornerLength)),
                 real(HB::TributaryArea),
                 real(HB::TributaryAreaAllowable),
                 d(i(HB::BeamWidth)),
                 d(i(HB::BeamDepth)),
                 real(HB::Multiplier),
                 real(HB::UnitShear)};
            break;
        case 33: c = {r.Name, r.Texts[RJ::Symbol], real(RJ::ShortTermCapacity)}; break;
        case 34: c = BarRow<TAnchorBoltColumns>(r); break;
        case 36: c = BarRow<TRebarColumns>(r); break;
        case 35:
            // This master has no name of its own: a row is recognised by its two links, a material
            // of sheet 0 and an anchor bolt.
            c = {SheetName(L, 0, i(AS::Species)), NameIn(L.Anchors, i(AS::AnchorBolt)), d(i(AS::ShearCapacity))};
            break;
        case 37: c = {r.Name, real(CO::DesignStrength), real(CO::UnitWeight)}; break;
        case 38:
            c = {from(kJointKind, i(JC::JointKind)),
                 d(i(JC::StrapBoltCount)),
                 d(i(JC::SingleBoltCount)),
                 d(i(JC::DoubleBoltCount)),
                 d(i(JC::StrapPlateCount)),
                 d(i(JC::ShortTermTension)),
                 real(JC::Multiplier)};
            break;
        case 39: c = {r.Name, r.Texts[RC::Symbol], real(RC::UpliftAllowance)}; break;
        case 44: c = {r.Name, d(i(MS::Class)), d(i(MS::DepthFrom)), d(i(MS::DepthTo))}; break;
        case 42:
            // The offset is stored as -1, 0 or 1 and shown as a sign, with any other value shown
            // as 0. The concrete and bar cells are codes into their lists and stay empty while the
            // link is unset.
            c = {r.Name,
                 r.Texts[SF::Symbol],
                 NameIn(L.Concretes, i(SF::Concrete)),
                 real(SF::StemWidth),
                 real(SF::FootingWidth),
                 i(SF::Offset) == -1 ? "-" : i(SF::Offset) == 1 ? "+" : "0",
                 real(SF::Dg),
                 real(SF::Df),
                 real(SF::FootingThickness),
                 real(SF::TopCover),
                 real(SF::BottomCover),
                 d(i(SF::EdgeBottomCount)),
                 NameIn(L.Rebars, i(SF::EdgeBottomBar)),
                 d(i(SF::CentreTopCount)),
                 NameIn(L.Rebars, i(SF::CentreTopBar)),
                 i(SF::StirrupHook) == 1 ? "有り" : "無し",
                 NameIn(L.Rebars, i(SF::StirrupBar)),
                 real(SF::StirrupPitch),
                 NameIn(L.Rebars, i(SF::FootingBar)),
                 real(SF::FootingBarPitch)};
            break;
        case 43:
            c = {r.Name,
                 r.Texts[MF::Symbol],
                 NameIn(L.Concretes, i(MF::Concrete)),
                 real(MF::Depth),
                 real(MF::Thickness),
                 real(MF::TopCover),
                 real(MF::BottomCover),
                 NameIn(L.Rebars, i(MF::XEdgeBottomBar)),
                 real(MF::XEdgeBottomPitch),
                 NameIn(L.Rebars, i(MF::XCentreTopBar)),
                 real(MF::XCentreTopPitch),
                 NameIn(L.Rebars, i(MF::YEdgeBottomBar)),
                 real(MF::YEdgeBottomPitch),
                 NameIn(L.Rebars, i(MF::YCentreTopBar)),
                 real(MF::YCentreTopPitch)};
            break;
        default: break;
    }
    // Added last, so the cases above can list their cells in heading order without counting the
    // code. Pages without a case pass here too and come out as a row holding nothing but the code.
    c.insert(c.begin(), IntToStr(r.Code));
    return c;
}

// The numbers count the code as column 0, as in a row from FormatGeneralRow, so they are one
// higher than the positions in GeneralColumns. On the hardware pages listed, mode 0 hides the
// calculation columns and the other branch hides the dimensions and the price. Pages not listed
// hide nothing.
std::vector<int> HiddenGeneralColumns(int Page, int Mode) {
    // Both ends are included: span(9, 10) gives 9 and 10.
    auto span = [](int a, int b) {
        std::vector<int> v;
        for (int k = a; k <= b; ++k) v.push_back(k);
        return v;
    };
    if (Mode == 0) {
        switch (Page) {
            // Page 4 has ten headings after the code, of which 9 and 10 are the short-term tension
            // and the multiplier. The other mode hides 2 to 8, so the two ranges together cover
            // every column except code and name.
            case 4: return span(9, 10);
            case 5:
            case 6:
            case 14: return span(5, 6);
            // Anchor bolt, tension and multiplier are columns 14 to 16. A heading added before
            // them in GeneralColumns shifts these numbers, and the spans of both modes have to
            // move with it.
            case 11: return span(14, 16);
            default: return {};
        }
    }
    // Every mode other than 0 ends up here. The spans start at 2, so the name in column 1 stays
    // visible and rows can still be told apart.
    switch (Page) {
        case 4: return span(2, 8);
        case 5:
        case 6:
        case 14: return span(2, 4);
        case 11: return span(2, 13);
        default: return {};
    }
}

// Looks up with find, so an unknown page gets the empty list and the table is not touched. Callers
// hold a reference to shared data, not a copy of their own.
const std::vector<TPanelField>& PanelFields(int Page) {
    auto it = Panels().find(Page);
    return it == Panels().end() ? kNone : it->second;
}

// Gives the lines a control offers, as pairs of value and text. The value is the stored integer
// for a choice or a sign, the code or id of the record for a link, and a plain 0 for species and
// grade, which are identified by their text alone. Typed fields and check boxes get no lines. The
// lines are built anew at each call, so they follow changes in the lookup lists.
std::vector<std::pair<Integer, std::string>> FieldLines(int /*Page*/, const TPanelField& Field,
                                                        const TMasterLookups& L, const std::string& Species) {
    std::vector<std::pair<Integer, std::string>> lines;
    // A missing list yields no lines instead of failing. Codes and names are copied, so the result
    // does not depend on the list afterwards.
    auto generalLines = [&](const TList_MastGeneral* list) {
        if (!list) return;
        for (int k = 0; k < list->Count(); ++k) lines.emplace_back(list->Get(k)->Code, list->Get(k)->Name);
    };
    // Offers only rows usable for type 20, so a width or height meant for other member types does
    // not appear in the combo.
    auto sheetLines = [&](int sheet) {
        if (!L.Sheets) return;
        const TMastSheet& s = L.Sheets->GetSheet(sheet);
        for (int k = 0; k < s.Rows.Count(); ++k)
            if (UsableFor(*s.Rows.Get(k), 20)) lines.emplace_back(s.Rows.Get(k)->Code, Blanked(s.Rows.Get(k)->Name));
    };
    switch (Field.Kind) {
        case K::Choice:
            for (size_t k = 0; k < Field.Lines.size(); ++k) lines.emplace_back(static_cast<Integer>(k), Field.Lines[k]);
            return lines;
        case K::Sign:
            // The lines "-", "0" and "+" carry -1, 0 and 1, the stored values. The Index of a sign
            // field in TFieldValue is the line position 0 to 2 instead, and ShowGeneralRecord and
            // ReadGeneralRecord convert between the two.
            for (size_t k = 0; k < Field.Lines.size(); ++k)
                lines.emplace_back(static_cast<Integer>(k) - 1, Field.Lines[k]);
            return lines;
        case K::Species:
        case K::Grade: {
            // Distinct parts of the sheet-0 rows a horizontal brace may use.
            if (!L.Sheets) return lines;
            const TMastSheet& s = L.Sheets->GetSheet(0);
            for (int k = 0; k < s.Rows.Count(); ++k) {
                if (!UsableFor(*s.Rows.Get(k), 20)) continue;
                auto [species, grade] = SplitMaterial(s.Rows.Get(k)->Name);
                // Grades belong to the chosen species, so rows of other species are skipped. Both
                // sides are trimmed so that stray blanks in the control text or around the
                // separator do not break the match.
                if (Field.Kind == K::Grade && Trim(species) != Trim(Species)) continue;
                const std::string& part = Field.Kind == K::Species ? species : grade;
                // A material name without a separator has no grade and would otherwise add a blank
                // line.
                if (part.empty()) continue;
                // Rows of one species differ in grade, so each text is added once, at the place
                // where it first occurs. From "A?1", "A?2" and "B?1" the species lines are A and
                // B, and the grade lines for A are 1 and 2.
                if (std::none_of(lines.begin(), lines.end(), [&](const auto& l) { return l.second == part; }))
                    lines.emplace_back(0, part);
            }
            return lines;
        }
        case K::Code:
            switch (Field.Source) {
                case TCodeSource::Sheet1Type20: sheetLines(1); break;
                case TCodeSource::Sheet2Type20: sheetLines(2); break;
                case TCodeSource::Bolts: generalLines(L.Bolts); break;
                case TCodeSource::Anchors: generalLines(L.Anchors); break;
                case TCodeSource::Concrete: generalLines(L.Concretes); break;
                case TCodeSource::Rebar: generalLines(L.Rebars); break;
                case TCodeSource::Sheet0:
                    // Every row of sheet 0 is offered here, without the usage test that limits the
                    // species and grade lines to type 20.
                    if (L.Sheets) {
                        const TMastSheet& s0 = L.Sheets->GetSheet(0);
                        for (int k = 0; k < s0.Rows.Count(); ++k)
                            lines.emplace_back(s0.Rows.Get(k)->Code, Blanked(s0.Rows.Get(k)->Name));
                    }
                    break;
                case TCodeSource::OpenGroups:
                    // The value of each line is the group's Id, which is what page 8 stores and
                    // FormatGeneralRow looks up.
                    if (L.OpenGroups)
                        for (int k = 0; k < L.OpenGroups->Count(); ++k)
                            lines.emplace_back(L.OpenGroups->Get(k)->Id, L.OpenGroups->Get(k)->Name);
                    break;
                case TCodeSource::None: break;
            }
            return lines;
        default: return lines;
    }
}

// Fills one value per panel field, in panel order. Each field first fetches the raw value from its
// slot and then formats it by kind, so the two switches have to be read together. A negative code
// stands for "no record" and gives the blank panel.
std::vector<TFieldValue> ShowGeneralRecord(int Page, const TMastGeneral& Rec, const TMasterLookups& L) {
    const auto& fields = PanelFields(Page);
    std::vector<TFieldValue> values(fields.size());
    const bool empty = Rec.Code < 0;
    std::string species, grade;
    // The record holds a single material code while the panel wants species and grade, so the name
    // is split once before the loop. If the code is not in sheet 0 both texts stay empty, and
    // ReadGeneralRecord refuses the panel until they are chosen.
    if (Page == 3 && !empty && L.Sheets) {
        const TMastSheet& s = L.Sheets->GetSheet(0);
        const Integer material = Rec.Ints[HI::Material];
        if (s.IndexOfCode(material) >= 0) std::tie(species, grade) = SplitMaterial(s.GetNameOfCode(material));
    }
    for (size_t k = 0; k < fields.size(); ++k) {
        const TPanelField& f = fields[k];
        TFieldValue& v = values[k];
        // In a blank panel a sign field starts at 1, its middle line "0", and a link at -1,
        // meaning no selection; the first line of a link would silently pick a record.
        if (empty) {
            // Empty panel: blank edits, the first line of fixed choices.
            v.Index = f.Kind == K::Choice || f.Kind == K::Flag ? 0 : f.Kind == K::Sign ? 1 : -1;
            continue;
        }
        Integer n = 0;
        double x = 0;
        std::string text;
        switch (f.Slot) {
            case S::Name: text = Rec.Name; break;
            case S::Price: n = Rec.Price; break;
            case S::Int: n = Rec.Ints[static_cast<size_t>(f.Index)]; break;
            case S::Float: x = Rec.Floats[static_cast<size_t>(f.Index)]; break;
            case S::Text: text = Rec.Texts[static_cast<size_t>(f.Index)]; break;
        }
        switch (f.Kind) {
            case K::Text: v.Text = text; break;
            case K::Int: v.Text = IntToStr(n); break;
            // Both kinds look the same on screen. They differ only in how ReadGeneralRecord rounds
            // what was typed.
            case K::Tenths:
            case K::TenthsEven: v.Text = Tenths(n); break;
            case K::HundredthsEven: v.Text = Hundredths(n); break;
            case K::Real: v.Text = FloatToStr(x); break;
            case K::Choice: {
                const int count = static_cast<int>(f.Lines.size());
                // Two-way choices read 1 as the second line and anything else as the first.
                v.Index = n >= 0 && n < count ? n : 0;
                v.Text = f.Lines[static_cast<size_t>(v.Index)];
                break;
            }
            case K::Code: {
                // The selection is found by code among the current lines, not by position. Index
                // then holds the code itself, which ReadGeneralRecord stores back as it is.
                const auto lines = FieldLines(Page, f, L);
                auto it = std::find_if(lines.begin(), lines.end(), [n](const auto& l) { return l.first == n; });
                // Sheet combos fall back to their first line; the others show no selection.
                if (it == lines.end() && (f.Source == TCodeSource::Sheet1Type20 || f.Source == TCodeSource::Sheet2Type20))
                    it = lines.begin();
                // The iterator can still be at the end here even after the fallback, namely when
                // the sheet has no usable row, so it is tested again before it is read.
                if (it != lines.end()) {
                    v.Index = it->first;
                    v.Text = it->second;
                }
                break;
            }
            case K::Flag: v.Index = n == 1 ? 1 : 0; break;
            // -1, 0 and 1 become the line positions 0, 1 and 2; any other stored value shows the
            // middle line.
            case K::Sign: v.Index = n == -1 ? 0 : n == 1 ? 2 : 1; break;
            case K::Species: v.Text = species; break;
            case K::Grade: v.Text = grade; break;
        }
    }
    return values;
}

// The reverse of ShowGeneralRecord. It returns false when an input is missing, but throws when a
// required link is not selected or a whole number cannot be converted, so callers have to handle
// both. Rec is cleared first and filled field by field, so after false or an exception its
// contents are incomplete. No panel field supplies the code; that is left to the caller.
bool ReadGeneralRecord(int Page, const std::vector<TFieldValue>& Values, const TMasterLookups& L, TMastGeneral& Rec) {
    Rec.Clear();
    const auto& fields = PanelFields(Page);
    // Values are matched by position, so a different count means they belong to another panel. The
    // test also keeps Values[k] in range below.
    if (Values.size() != fields.size()) return false;
    std::string species, grade;
    for (size_t k = 0; k < fields.size(); ++k) {
        const TPanelField& f = fields[k];
        const TFieldValue& v = Values[k];
        const std::string t = Trim(v.Text);
        // These four kinds carry their value in Index, and their Text is not consulted when
        // reading. The others are judged by their text.
        const bool textual = f.Kind != K::Choice && f.Kind != K::Code && f.Kind != K::Flag && f.Kind != K::Sign;
        // The trimmed copy is tested, so a text made only of blanks counts as missing.
        if (f.Required && textual && t.empty()) return false;
        Integer n = 0;
        double x = 0;
        std::string text;
        switch (f.Kind) {
            // Stored as typed: blanks around a name are kept, although the required test ignores
            // them.
            case K::Text: text = v.Text; break;
            // An optional number left blank becomes 0. StrToInt throws for text that is not a
            // whole number, such as "12.5".
            case K::Int: n = t.empty() ? 0 : StrToInt(t); break;
            // Typing 105.5 stores 1055, which Tenths turns back into 105.5. Only one decimal
            // survives, further digits are rounded away.
            case K::Tenths: n = RoundHalfUpInt(StrToFloatLoose(t) * 10); break;
            // Same scale as the line above, but a half goes to the even tenth: 12.25 is 122.5
            // tenths and stores 122, while 12.75 stores 128.
            case K::TenthsEven: n = RoundEven(StrToFloatLoose(t) * 10); break;
            // Keeps two decimals: 0.125 is 12.5 hundredths and stores 12.
            case K::HundredthsEven: n = RoundEven(StrToFloatLoose(t) * 100); break;
            case K::Real: x = static_cast<double>(StrToFloatLoose(t)); break;
            case K::Choice:
                n = v.Index >= 0 && v.Index < static_cast<int>(f.Lines.size()) ? v.Index : 0;
                break;
            case K::Code:
                // Unlike a blank text, which returns false without a reason, a missing selection
                // throws with the field's label in the message. A change to a label therefore also
                // changes this message.
                if (v.Index < 0 && f.Required) throw EConvertError(std::string("[") + f.Label + "]を選択してください。");
                // Index is already the code or id, so no lookup is needed. Any negative index is
                // stored as -1, the mark of an unset link that NameIn shows as empty.
                n = v.Index < 0 ? -1 : v.Index;
                break;
            case K::Flag: n = v.Index == 1 ? 1 : 0; break;
            case K::Sign: n = v.Index == 0 ? -1 : v.Index == 2 ? 1 : 0; break;
            // Species and grade bypass the slot switch below: the continue moves on to the next
            // field. Both name the material slot, and storing n there would write 0, which could
            // be taken for a real code.
            case K::Species:
                species = t;
                if (species.empty()) return false;
                continue;
            case K::Grade:
                grade = t;
                if (grade.empty()) return false;
                continue;
        }
        switch (f.Slot) {
            case S::Name: Rec.Name = text; break;
            case S::Price: Rec.Price = n; break;
            case S::Int: Rec.Ints[static_cast<size_t>(f.Index)] = n; break;
            case S::Float: Rec.Floats[static_cast<size_t>(f.Index)] = x; break;
            case S::Text: Rec.Texts[static_cast<size_t>(f.Index)] = text; break;
        }
    }
    // Rules that need more than one field run after the loop, when every slot has its value.
    switch (Page) {
        // Half-width commas become full-width ones, so the name leaves here without an ASCII
        // comma.
        case 2: Rec.Name = StringReplace(Rec.Name, ",", "，", rfReplaceAll); break;
        // Only now are both parts known, and together they select the material, whichever of the
        // two fields came first. Without sheets the link is left at -1.
        case 3: Rec.Ints[HI::Material] = L.Sheets ? FindMaterialCode(*L.Sheets, species, grade) : -1; break;
        // The loop runs over slot numbers and sets everything from Hole1 to Hole5 to 0, so it
        // relies on the holes being stored next to each other. It overrides whatever the edits
        // still held.
        case 11:
            // Screws need no hole positions.
            if (Rec.Ints[HD::ColumnFixing] == 2)
                for (int k = HD::Hole1; k <= HD::Hole5; ++k) IntSlot(Rec, k) = 0;
            break;
        case 13:
            // The two edits are not marked as required, so the loop does not refuse a blank. Here
            // both must be above 0; a width of 1050 with a height of 0 is rejected like a missing
            // input.
            if (Rec.Ints[DW::Width] <= 0 || Rec.Ints[DW::Height] <= 0) return false;
            break;
        default: break;
    }
    return true;
}

// Returns the text an edit should hold once it is left. Only the two main bar counts of page 42
// are limited: "7" becomes "5", "5" stays, and text that is not a number comes back unchanged,
// because TryStrToInt reports failure without throwing. The fields are recognised by control name,
// which has to match the spelling in Panels.
std::string FieldTextOnExit(int Page, const TPanelField& Field, const std::string& Text) {
    if (Page == 42 && (Field.Control == "edtKiso_TanbuSu" || Field.Control == "edtKiso_CyuoSu")) {
        Integer n = 0;
        if (TryStrToInt(Trim(Text), n) && n > 5) return "5";
    }
    return Text;
}

// A value of zero or less is replaced by "1": "0" and "-3" both become "1", while "2.5" is
// returned exactly as typed.
std::string TawamiFieldOnExit(const std::string& Text) {
    return StrToFloatLoose(Trim(Text)) > 0 ? Text : std::string("1");
}

// Returns one flag per panel field, in panel order. All start enabled, and pages 8, 11 and 18 then
// switch some off depending on the choices now in Values. ReadGeneralRecord does not look at these
// flags, so it also reads what a disabled edit holds.
std::vector<bool> FieldsEnabled(int Page, const std::vector<TFieldValue>& Values) {
    const auto& fields = PanelFields(Page);
    std::vector<bool> on(fields.size(), true);
    // Gives -1 when the page has no such control or Values is shorter than the panel. With -1,
    // page 11 keeps its hole edits on, while pages 8 and 18 switch their dependent edits off.
    auto index = [&](const char* control) {
        for (size_t k = 0; k < fields.size() && k < Values.size(); ++k)
            if (fields[k].Control == control) return Values[k].Index;
        return -1;
    };
    // A name that matches no field changes nothing and raises no error, so a control renamed in
    // Panels has to be renamed in the calls below as well.
    auto set = [&](const char* control, bool enabled) {
        for (size_t k = 0; k < fields.size(); ++k)
            if (fields[k].Control == control) on[k] = enabled;
    };
    if (Page == 11) {
        const bool holes = index("cmbHoleDown_CT") != 2;
        for (const char* c : {"edtHoleDown_P1", "edtHoleDown_P2", "edtHoleDown_P3", "edtHoleDown_P4", "edtHoleDown_P5"})
            set(c, holes);
    } else if (Page == 18) {
        const bool first = index("cmbHiuchiBolt_1") == 1, second = index("cmbHiuchiBolt_2") == 1;
        set("edtHiuchiBolt_W20", first);
        set("edtHiuchiBolt_W21", first);
        set("edtHiuchiBolt_W30", second);
        set("edtHiuchiBolt_W31", second);
    } else if (Page == 8) {
        // The lines count from 0, so H1 is open for S2 and S3 and closed for S1.
        const int type = index("rdoOpen_S");
        set("edtOpen_H1", type == 1 || type == 2);
    }
    return on;
}
