#pragma once

// What the roof commands, the ridge and purlin input and the main window's
// immediate commands ask of the roof option panel (TTF301): one reader per
// page with one values struct each. Lengths, heights, slopes and spans are
// hundredths of a millimetre (x100), master codes -1 for none, yes/no bytes
// 0 or 0xFF. A reader returns true when the values were taken (confirmed,
// or re-read silently with TPanelCall::Silent); on false the in/out values
// are left as passed. Without a panel every reader raises
// "TTF301のｲﾝｽﾀﾝｽが無い".

#include <cstdint>
#include <string>

#include "core/panels/panel_readers.h"
#include "core/panels/roof_height_probe.h"

class BuildingModel;

constexpr uint8_t cRoofYes = 0xFF;

// A member section as a page returns it: codes of master sheets 0..3 and
// the lengths the width, height and thickness codes name.
struct TRoofSection {
    int32_t Material = -1, WidthCode = -1, HeightCode = -1, ThickCode = -1;
    double Width = 0, Height = 0, Thick = 0;
};

// Eave-line name list of the eave pages, index 0..6.
inline constexpr const char* cEaveLineNames[7] = {"軒桁線",     "妻桁線",     "入母屋桁線", "片流れ棟桁線",
                                                  "陸屋根桁線", "半切妻桁線", "壁際桁線"};

// KetaInp.
struct TKetaInpValues {
    size_t MaxNameLength = 20;  // in
    std::string Name;
    uint8_t NameIndex = 0;
    double SlopeNum = 0, SlopeDen = 0;
};

// KetaInp1 and the position group of RikuRosu: 0 on the axis, 1 outer face
// raised; raises and shifts from the axis travel as 0 with the offset.
struct TKetaInp1Values {
    bool Change = false;  // in: show the values below first
    size_t MaxNameLength = 20;
    std::string Name;
    uint8_t NameIndex = 0;
    double SlopeNum = 0, SlopeDen = 0;
    uint8_t PositionType = 0;
    double OffsetX = 0, OffsetY = 0;
    double Height = 0, Width = 0;
};

// KetaChg.
struct TKetaChgValues {
    size_t MaxNameLength = 20;
    std::string Name;  // in: selects the line of that name
    uint8_t NameIndex = 0;
    double SlopeNum = 0, SlopeDen = 0;
};

// KetaMov: 0 内側, 1 外側.
struct TKetaMovValues {
    uint8_t Side = 0;
    double Distance = 0;
};

// The structural-calculation group of RosuInp1 and RikuRosu.
struct TRoofCalcValues {
    int32_t RoofFinish = -1, PurlinLoad = -1, Diaphragm = -1, RoofingMaterial = -1;
    uint8_t UseThisRafter = 0;  // yes: この情報を使用
    TRoofSection Rafter;
    int32_t EaveJoint = -1, PurlinJoint = -1;
    double PurlinSpacing = 0;
};

// RosuInp1.
struct TRosuInp1Values {
    bool NewBody = true;  // in
    double SlopeNum = 0, SlopeDen = 0;
    double ThickTop = 0, ThickBottom = 0;
    double HipGableVerge = 0, HipGableWall = 0, HalfGableRidge = 0;
    uint8_t SoffitShape = 0;   // 0 勾配, 1 水平
    uint8_t EaveEndShape = 0;  // 0 勾配, 1 垂直
    TRoofCalcValues Calc;
    double Spare[4] = {0, 0, 0, 0};  // always 0
};

// RoliChg (no re-read): the kind 0..13.
struct TRoliChgValues {
    double Length = 0;  // in, shown only
    uint8_t Kind = 0;
};

struct TRosuInp2Values {
    double Height = 0;
};

// KoubaiChg (no re-read).
struct TKoubaiChgValues {
    double SlopeNum = 0, SlopeDen = 0;
};

// MoveLine: 0 right or up, 1 left or down.
struct TMoveLineValues {
    bool Horizontal = false;  // in
    uint8_t Direction = 0;
    double Distance = 0;
};

// RpnlMov1: 0 Ａ, else 1.
struct TRpnlMov1Values {
    uint8_t Side = 0;
    double Distance = 0;
};

// SumiAut and TaniAut. EndFlag yes: 桁まで伸ばす / 桁で止める.
struct TRoofAutoMemberValues {
    TRoofSection Section;
    uint8_t Finish = 0;  // 0 化粧無し, 1 あらわし, 3 サンダー
    uint8_t EndFlag = 0;
};

// SumiInp and TaniInp (member-input pages with the mode of TPanelCall).
struct TRoofMemberInputValues {
    bool Offsets = false;  // in: the start moves are used
    TRoofSection Section;
    double StartX = 0, StartY = 0;
    uint8_t Finish = 0;
};

// MuneInp and MoyaInp (member-input pages with the mode of TPanelCall). A
// title with "入力" recalls the remembered section; any other shows the one
// passed. Top is the level record's own offset plus the height (plus the
// extra height on the purlin page).
struct TRidgeInputValues {
    bool Offsets = false, FallBack = false;  // in
    int32_t InputGridRec = 0;                // in: the level record of the input
    RoofHeightProbeRec ShownProbe;           // in: gives the top shown
    RoofHeightProbeRec PanelProbe;           // in: kept for the width handler
    bool RoofHeightSwitch = false;           // in: shows 屋根高
    TRoofSection Section;
    uint8_t Finish = 0;
    uint8_t MinDepthFlag = 0;     // shown, returned 0
    uint8_t Perpendicular = 0;    // purlin: shown, returned 0
    double Extra = 0, ExtraCopy = 0;  // purlin
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double Top = 0;
    std::string Text;  // emptied on a true result
};

// ClimInp (member-input page with the mode) and its change ClimChg. The
// top heights are shown before the mode is looked at, so a re-read returns
// them rounded to 4 decimals of a millimetre.
struct TClimInputValues {
    bool Offsets = false;                     // in
    int32_t StartGridRec = 0, EndGridRec = 0;  // in: name the top labels
    TRoofSection Section;                     // in on a change
    uint8_t Finish = 0;
    double StartTop = 0, EndTop = 0;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    std::string Text;  // emptied on a true result
};

// TukaInp (ShowRoofPanelPage): struts and the plan's columns and struts.
// Finish kind, split side and lamina direction come back as 0.
struct TStrutInputValues {
    bool Change = false, ExtendAllowed = false, FallBack = false, Offsets = false;  // in
    int32_t InputGridRec = 0, TopGridRec = 0;  // in
    RoofHeightProbeRec Probe;                  // in
    TRoofSection Section;                      // in on a change
    double Top = 0, Bottom = 0;
    uint8_t ColumnHead = 0, ColumnFoot = 0;  // 柱頭束勝, 柱脚束勝
    uint8_t ExtendToRoof = 0;                // 1: 屋根まで伸ばす
    uint8_t FinishKind = 0, SplitSide = 0, LaminaDirection = 0;
    double StartX = 0, StartY = 0;
    uint8_t TopStorey = 0;
    std::string Text;  // emptied on a true result
};

// NoseInp and GablInp: a title with "入力" recalls the remembered section,
// any other shows the one passed.
struct TRoofBoardInputValues {
    bool FallBack = false;  // in
    TRoofSection Section;
};

// KeepOfs.
struct TKeepOfsValues {
    TRoofSection Section;  // in: codes shown first
    double Distance = 0;
};

// TaruAut.
struct TTaruAutValues {
    double Pitch = 0;
    double Spare8 = 0;
    uint8_t Spare1 = 0;
    uint8_t WithFascia = 0, WithBargeBoard = 0;
    TRoofSection Rafter, BargeRafter, Fascia, BargeBoard;
};

// TaruInp and TaruChg (the change shows the codes passed).
struct TTaruInpValues {
    TRoofSection Rafter;
    double Spare8 = 0;
};

// TaruOfs: the count x100 when the title says 均等割, else the distance.
struct TTaruOfsValues {
    TRoofSection Rafter;  // in: shown first
    double Value = 0;
    uint8_t Spare1 = 0, Spare2 = 0;
    double Spare8 = 0;
};

// TaruEdge: shape 0 垂直, 1 勾配; direction 0 or 1.
struct TTaruEdgeValues {
    uint8_t Shape = 0, Direction = 0;
    double Distance = 0;
};

// RoplAut1 and RoplAut2 (no basis on the second; HorizontalOnly only there).
struct TRoplAutValues {
    bool HorizontalOnly = false;  // in
    TRoofSection Sheathing;
    uint8_t Basis = 0;      // 中心割り, 時計周割り, 反時計周割り
    uint8_t Kind = 0;       // 縦割付, 横割付
    uint8_t Type = 0;       // 通常, 千鳥
    uint8_t Direction = 0;  // 軒側～, 棟側～
};

// KerabaCut: base member 5 when its buttons are disabled.
// The cut widths of the keraba cut page.
enum TKerabaCutKind : uint8_t { kKerabaCutWidth450 = 0, kKerabaCutWidth300 = 1 };

struct TKerabaCutValues {
    bool WithBase = false;  // in
    uint8_t Roofing = 0;    // 0 化粧スレート, 1 瓦
    uint8_t Kind = kKerabaCutWidth450;
    uint8_t BaseMember = 0;
};

// MneAut (no grade combo: the material is the species line's code).
struct TMneAutValues {
    TRoofSection Section;  // in: codes shown first
};

// ClimAut: finish 0 化粧なし, 1 あらわし, 3 サンダー.
struct TClimAutValues {
    TRoofSection Section;
    double Span = 0;
    uint8_t Finish = 0;
};

// KeepAut.
struct TKeepAutValues {
    TRoofSection Section;
    double Span = 0, MoveX = 0, MoveY = 0;
};

// KoroAut: placements 0 垂木間に配置, 1 and 2 against a rafter; a
// direction's placement and length only when its box is ticked.
struct TKoroAutValues {
    TRoofSection Section;
    uint8_t Vertical = 0, VerticalPlace = 0;
    double VerticalLength = 0;
    uint8_t Horizontal = 0, HorizontalPlace = 0;
    double HorizontalLength = 0;
    uint8_t Gusset = 0;
    double GussetSize = 0;
};

// KoroInp and its change (the change shows the section and gusset passed).
struct TKoroInpValues {
    bool Offsets = false;  // in
    TRoofSection Section;
    double StartX = 0, StartY = 0;
    uint8_t Gusset = 0;
    double GussetSize = 0;
};

// KeepInp and its change.
struct TKeepInpValues {
    bool Offsets = false;  // in
    TRoofSection Section;
    double StartX = 0, StartY = 0;
};

// BuzaiAuto (no re-read): five sections.
struct TBuzaiAutoValues {
    // in: the blocks the command places (strut, ridge, purlin, hip, valley);
    // the page's OK checks only these.
    bool Places[5] = {true, true, true, true, true};
    TRoofSection Strut, Ridge, Purlin, Hip, Valley;
};

// RikuRosu, the flat roof.
struct TRikuRosuValues {
    uint8_t Vertical = 0;  // yes: 縦方向
    uint8_t DuctUpper = 0;  // yes: 上 (左)
    double DuctWidth = 0, DuctHeight = 0;
    double SlopeNum = 0, SlopeDen = 0;
    double ThickTop = 0, ThickBottom = 0;
    double Eave = 0, Verge = 0, MonoRidge = 0;
    uint8_t SoffitShape = 0, EaveEndShape = 0;
    uint8_t PositionType = 0;
    double OffsetX = 0, OffsetY = 0;
    uint8_t Parapet = 0;
    double ParapetThick = 0, ParapetTop = 0, ParapetBottom = 0;
    TRoofCalcValues Calc;
};

class TTF301Reader {
public:
    virtual ~TTF301Reader() = default;
    virtual bool ReadKetaInp(const TPanelCall& Call, TKetaInpValues& Values) = 0;
    virtual bool ReadKetaInp1(const TPanelCall& Call, TKetaInp1Values& Values) = 0;
    virtual bool ReadKetaChg(const TPanelCall& Call, TKetaChgValues& Values) = 0;
    virtual bool ReadKetaMov(const TPanelCall& Call, TKetaMovValues& Values) = 0;
    virtual bool ReadRosuInp1(const TPanelCall& Call, TRosuInp1Values& Values) = 0;
    virtual bool ReadRoliChg(const TPanelCall& Call, TRoliChgValues& Values) = 0;
    virtual bool ReadRosuInp2(const TPanelCall& Call, TRosuInp2Values& Values) = 0;
    virtual bool ReadKoubaiChg(const TPanelCall& Call, TKoubaiChgValues& Values) = 0;
    virtual bool ReadMoveLine(const TPanelCall& Call, TMoveLineValues& Values) = 0;
    virtual bool ReadRpnlMov1(const TPanelCall& Call, TRpnlMov1Values& Values) = 0;
    virtual bool ReadSumiAut(const TPanelCall& Call, TRoofAutoMemberValues& Values) = 0;
    virtual bool ReadTaniAut(const TPanelCall& Call, TRoofAutoMemberValues& Values) = 0;
    virtual bool ReadSumiInp(const TPanelCall& Call, TRoofMemberInputValues& Values) = 0;
    virtual bool ReadTaniInp(const TPanelCall& Call, TRoofMemberInputValues& Values) = 0;
    // These name the levels and take the roof heights of the building the
    // command works on.
    virtual bool ReadMuneInp(const BuildingModel& Building, const TPanelCall& Call, TRidgeInputValues& Values) = 0;
    virtual bool ReadMoyaInp(const BuildingModel& Building, const TPanelCall& Call, TRidgeInputValues& Values) = 0;
    virtual bool ReadClimInp(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& Values) = 0;
    virtual bool ReadClimChg(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& Values) = 0;
    virtual bool ShowRoofPanelPage(const BuildingModel& Building, const TPanelCall& Call,
                                   TStrutInputValues& Values) = 0;
    virtual bool ReadSumiChg(const TPanelCall& Call, TRoofMemberInputValues& Values) = 0;
    virtual bool ReadTaniChg(const TPanelCall& Call, TRoofMemberInputValues& Values) = 0;
    virtual bool ReadMneAut(const TPanelCall& Call, TMneAutValues& Values) = 0;
    virtual bool ReadClimAut(const TPanelCall& Call, TClimAutValues& Values) = 0;
    virtual bool ReadKeepAut(const TPanelCall& Call, TKeepAutValues& Values) = 0;
    virtual bool ReadKoroAut(const TPanelCall& Call, TKoroAutValues& Values) = 0;
    virtual bool ReadKoroInp(const TPanelCall& Call, TKoroInpValues& Values) = 0;
    virtual bool ReadKoroChg(const TPanelCall& Call, TKoroInpValues& Values) = 0;
    virtual bool ReadKeepInp(const TPanelCall& Call, TKeepInpValues& Values) = 0;
    virtual bool ReadKeepChg(const TPanelCall& Call, TKeepInpValues& Values) = 0;
    virtual bool ReadBuzaiAuto(const TPanelCall& Call, TBuzaiAutoValues& Values) = 0;
    virtual bool ReadRikuRosu(const TPanelCall& Call, TRikuRosuValues& Values) = 0;
    virtual bool ReadKeepOfs(const TPanelCall& Call, TKeepOfsValues& Values) = 0;
    virtual bool ReadNoseInp(const TPanelCall& Call, TRoofBoardInputValues& Values) = 0;
    virtual bool ReadGablInp(const TPanelCall& Call, TRoofBoardInputValues& Values) = 0;
    virtual bool ReadTaruAut(const TPanelCall& Call, TTaruAutValues& Values) = 0;
    virtual bool ReadTaruInp(const TPanelCall& Call, TTaruInpValues& Values) = 0;
    virtual bool ReadTaruChg(const TPanelCall& Call, TTaruInpValues& Values) = 0;
    virtual bool ReadTaruOfs(const TPanelCall& Call, TTaruOfsValues& Values) = 0;
    virtual bool ReadTaruEdge(const TPanelCall& Call, TTaruEdgeValues& Values) = 0;
    virtual bool ReadRoplAut1(const TPanelCall& Call, TRoplAutValues& Values) = 0;
    virtual bool ReadRoplAut2(const TPanelCall& Call, TRoplAutValues& Values) = 0;
    virtual bool ReadKerabaCut(const TPanelCall& Call, TKerabaCutValues& Values) = 0;
    // The command that showed a page without waiting hides the panel when
    // it ends; nothing when the panel is not showing.
    virtual void HidePanel() = 0;
    // Cleared whenever a command ends; set by the member detail command.
    virtual void SetPinned(bool Pinned) = 0;
    // The calculation kind of the building the panel serves: its
    // calculation inputs follow it.
    virtual void SetCalcKind(uint8_t Kind) = 0;
};
