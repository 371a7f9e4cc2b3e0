#pragma once

// What the command handlers ask of the plan's parameter panel: one reader
// per page, each taking its call arguments and one values struct (in the
// page's order and units: lengths in hundredths of a millimetre, master
// codes -1 for none). A reader returns true when the values were taken
// (confirmed, or silently re-read from the page); on false the in/out
// values are left exactly as passed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/panels/panel_column_wall_values.h"
#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_member_values.h"

// Display modes of a reader.
constexpr uint8_t cPanelModeModal = 1;     // shown with 確定 / 中止, waits
constexpr uint8_t cPanelModeShow = 2;      // shown without waiting
constexpr uint8_t cPanelModeReadBack = 3;  // reads a panel shown before

class TList_TDanmen;

// Page 56: the section marks offered for deletion. The reader sorts the list,
// clears every mark's deletion bit and offers the marks of the kind; the
// chosen ones get the bit back on OK.
struct TSectionDeleteValues {
    TList_TDanmen* Marks = nullptr;  // not owned
    uint8_t Kind = 0;
};

// The arguments every reader takes before its page's values.
struct TPanelCall {
    uint8_t Mode = cPanelModeModal;
    uint8_t Anchor = 0;
    bool Silent = false;   // TPF900.IsContinuous: read the page as it stands
    std::string Caption;   // the running command's name
    int32_t X = 0, Y = 0;  // screen point, normally the cursor
    std::vector<std::string> PropertyLines;  // "key,value" lines; empty: none
    // The events a page shown without waiting posts to the running command
    // when the user applies or drops it there (0: the page posts none).
    uint8_t ApplyEvent = 0, DropEvent = 0;
};

// The panel as the handlers see it (TPF301). Pages that land later add
// their readers here.
class TPF301Reader {
public:
    virtual ~TPF301Reader() = default;
    virtual bool ReadBeamInput(const TPanelCall& Call, TBeamInputValues& Values) = 0;
    virtual bool ReadWallInp(const TPanelCall& Call, TWallInputValues& Values) = 0;
    // Regions, temporary lines, moves and loads.
    virtual bool ReadRomInp(const TPanelCall& Call, TRegionValues& Values) = 0;
    virtual bool ReadTmpOfs(const TPanelCall& Call, TTempOffsetValues& Values) = 0;
    virtual bool ReadTmpGtoG(const TPanelCall& Call, TTempAngleValues& Values) = 0;
    virtual bool ReadGneMov(const TPanelCall& Call, TMoveAmountValues& Values) = 0;
    virtual bool ReadFlopPoly(const TPanelCall& Call, THeightValue& Values) = 0;
    virtual bool ReadAdjstInp(const TPanelCall& Call, TLoadAdjustValues& Values) = 0;
    virtual bool ReadLoadSetChg(const TPanelCall& Call, TLoadChangeValues& Values) = 0;
    virtual bool ReadLoadSetChgR(const TPanelCall& Call, TLoadChangeRegionValues& Values) = 0;
    virtual bool ReadFlplBeamInp(const TPanelCall& Call, TFloorBeamLoadValues& Values) = 0;
    virtual bool ReadKouzouBlock_Houkou(const TPanelCall& Call, TBlockDirectionValues& Values) = 0;
    // Foundations.
    virtual bool ReadFndInp(const TPanelCall& Call, TStripFoundationValues& Values) = 0;
    virtual bool ReadBlkInp(const TPanelCall& Call, TBlockValues& Values) = 0;
    virtual bool ReadGbmInp(const TPanelCall& Call, TGroundBeamValues& Values) = 0;
    virtual bool ReadFnbInp(const TPanelCall& Call, TMatFoundationValues& Values) = 0;
    virtual bool ReadDmpInp(const TPanelCall& Call, TDamperValues& Values) = 0;
    virtual bool ReadKisoInp(const TPanelCall& Call, TStripSpecValues& Values) = 0;
    // A member's material and size, and value rows.
    virtual bool ReadPage99(const TPanelCall& Call, TPage99Values& Values) = 0;
    // Page 99 with the size row only.
    bool ReadSubValuesA(const TPanelCall& Call, TPage99Values& Values) {
        Values.Rows.clear();
        Values.WithSize = true;
        return ReadPage99(Call, Values);
    }
    // Page 99 with the size row and the caller's member and rows.
    bool ReadSubValuesB(const TPanelCall& Call, TPage99Values& Values) {
        Values.WithSize = true;
        return ReadPage99(Call, Values);
    }
    // Page 99 with the rows only.
    bool ReadSubValuesC(const TPanelCall& Call, TPage99Values& Values) {
        Values.Usage = 0;
        Values.FillSizes = false;
        Values.WithSize = false;
        return ReadPage99(Call, Values);
    }
    // Corner braces; false when no hardware line is chosen.
    virtual bool ReadHiuchiInp(const TPanelCall& Call, THiuchiValues& Values) = 0;
    // Hold-downs at a column's foot and head.
    virtual bool ReadHdwnInpNew(const TPanelCall& Call, THdwnInpNewValues& Values) = 0;
    // The ceiling underlay layout.
    virtual bool ReadClplSitaji(const TPanelCall& Call, TClplSitajiValues& Values) = 0;
    // The species of the secondary members, kind by kind.
    virtual bool ReadZaisyu_Hg(const TPanelCall& Call, TSpeciesChangeList& Values) = 0;
    // Bulk changes: each value's Known says whether it is to be changed.
    virtual bool ReadPage105(const TPanelCall& Call, TPage105Values& Values) = 0;
    virtual bool ReadPage106(const TPanelCall& Call, TPage106Values& Values) = 0;
    // One member's material or height size; a rafter end shape.
    virtual bool ReadZaisyuChg(const TPanelCall& Call, TZaisyuChgValues& Values) = 0;
    virtual bool ReadTaruChgEdg(const TPanelCall& Call, TTaruChgEdgValues& Values) = 0;
    // Bolts of a doubled beam (always shown, whatever Silent says).
    virtual bool ReadBBoltInp(const TPanelCall& Call, TBBoltInpValues& Values) = 0;
    virtual bool ReadPage112(const TPanelCall& Call, TBBoltInpValues& Values) = 0;
    // The change of one hold-down.
    virtual bool ReadHdwnChgNew(const TPanelCall& Call, THdwnChgNewValues& Values) = 0;
    // Vent layer battens.
    virtual bool ReadPage109(const TPanelCall& Call, TVentLayerValues& Values) = 0;
    virtual bool ReadPage110(const TPanelCall& Call, TVentLayerValues& Values) = 0;
    // Joists and floor panels.
    virtual bool ReadJstAut(const TPanelCall& Call, TJoistAreaValues& Values) = 0;
    virtual bool ReadJstOfs(const TPanelCall& Call, TJoistOffsetValues& Values) = 0;
    virtual bool ReadJstInp(const TPanelCall& Call, TJoistInputValues& Values) = 0;
    virtual bool ReadHngInp(const TPanelCall& Call, TJoistInputValues& Values) = 0;
    virtual bool ReadHngEdg(const TPanelCall& Call, THangerEdgeValues& Values) = 0;
    virtual bool ReadHngChg(const TPanelCall& Call, THangerHeightValues& Values) = 0;
    virtual bool ReadStadHonsu(const TPanelCall& Call, TCountValue& Values) = 0;
    virtual bool ReadFlplRect3(const TPanelCall& Call, TFloorPanelValues& Values) = 0;
    virtual bool ReadFlopGrid1(const TPanelCall& Call, TFloorOpeningValues& Values) = 0;
    virtual bool ReadJstHAut(const TPanelCall& Call, TCeilingJoistAreaValues& Values) = 0;
    virtual bool ReadJstHInp(const TPanelCall& Call, TJoistInputValues& Values) = 0;
    virtual bool ReadJstHOfs(const TPanelCall& Call, TJoistOffsetValues& Values) = 0;
    virtual bool ReadGohanSEWN(const TPanelCall& Call, TFaceDirectionValues& Values) = 0;
    virtual bool ReadGeneFpEdit(const TPanelCall& Call, TGenericValue& Values) = 0;
    virtual bool ReadPage101(const TPanelCall& Call, TTongueValues& Values) = 0;
    // Horizontal members (the beam page above).
    virtual bool ReadBemOfs(const TPanelCall& Call, TMemberOffsetValues& Values) = 0;
    virtual bool ReadBmdInp(const TPanelCall& Call, TBelowBeamValues& Values) = 0;
    virtual bool ReadBasInp(const TPanelCall& Call, TSillInputValues& Values) = 0;
    virtual bool ReadBasOfs(const TPanelCall& Call, TMemberOffsetValues& Values) = 0;
    virtual bool ReadPulInp(const TPanelCall& Call, TSillInputValues& Values) = 0;
    virtual bool ReadPulOfs(const TPanelCall& Call, TMemberOffsetValues& Values) = 0;
    virtual bool ReadBeam_ChgZ(const TPanelCall& Call, TBeamLevelValues& Values) = 0;
    virtual bool ReadBesePull(const TPanelCall& Call, TSillSleeperValues& Values) = 0;
    virtual bool ReadYokoChg(const TPanelCall& Call, TYokoChgValues& Values) = 0;
    virtual bool ReadHisashiInp(const TPanelCall& Call, TCanopyValues& Values) = 0;
    virtual bool ReadPage103(const TPanelCall& Call, TCopingValues& Values) = 0;
    // Texts, annotations, DXF and names.
    virtual bool ReadMojiInp(const TPanelCall& Call, TTextValues& Values) = 0;
    virtual bool ReadDtldInp(const TPanelCall& Call, TDimTextValues& Values) = 0;
    virtual bool ReadDtldInp2(const TPanelCall& Call, TDimTextValues& Values) = 0;
    virtual bool SetupHojoDataInp(const TPanelCall& Call, TAnnotationStyleValues& Values) = 0;
    virtual bool ReadPage113(const TPanelCall& Call, TChamferValues& Values) = 0;
    virtual bool ReadDxfInp(const TPanelCall& Call, TDxfUnderlayValues& Values) = 0;
    virtual bool ReadGneNam(const TPanelCall& Call, TNumberValues& Values) = 0;
    virtual bool ReadGneNam2(const TPanelCall& Call, TNameValues& Values) = 0;
    virtual bool ReadWariName(const TPanelCall& Call, TNumberingChoices& Values) = 0;
    virtual bool ReadDanDel(const TPanelCall& Call, TSectionDeleteValues& Values) = 0;
    // Columns, posts, openings, walls and studs (ReadWallInp above).
    virtual bool ReadClmInp(const TPanelCall& Call, TColumnInputValues& Values) = 0;
    virtual bool ReadClmOfs(const TPanelCall& Call, TColumnOffsetValues& Values) = 0;
    virtual bool ReadClmChg(const TPanelCall& Call, TColumnChangeValues& Values) = 0;
    virtual bool ReadPstInp(const TPanelCall& Call, TPostInputValues& Values) = 0;
    virtual bool ReadPstMov(const TPanelCall& Call, TPostMoveValues& Values) = 0;
    virtual bool ReadColmMove(const TPanelCall& Call, TColumnMoveValues& Values) = 0;
    virtual bool ReadDamyInp(const TPanelCall& Call, TDummyValues& Values) = 0;
    virtual bool ReadSyakuInp(const TPanelCall& Call, TGrooveValues& Values) = 0;
    virtual bool ReadInTyo(const TPanelCall& Call, TInsideCornerValues& Values) = 0;
    virtual bool ReadDaboInp(const TPanelCall& Call, TDowelValues& Values) = 0;
    virtual bool ReadColmDeFlg(const TPanelCall& Call, TCornerFlagValues& Values) = 0;
    virtual bool ReadClmSyaInp(const TPanelCall& Call, TColumnGrooveValues& Values) = 0;
    virtual bool ReadHokyoColm(const TPanelCall& Call, TReinforcementColumnValues& Values) = 0;
    virtual bool ReadOpenInp(const TPanelCall& Call, TOpeningValues& Values) = 0;
    // The framing boxes and rows the opening page shows a new opening, read
    // without showing it; false where no page can tell.
    virtual bool OpeningFramingDefaults(TOpeningValues&) { return false; }
    virtual bool ReadWakuDtl(const TPanelCall& Call, TStudDetailValues& Values) = 0;
    virtual bool ReadPage116(const TPanelCall& Call, TOpeningFrameValues& Values) = 0;
    virtual bool ReadWallInp1(const TPanelCall& Call, TPartialWallValues& Values) = 0;
    virtual bool ReadWallInp2(const TPanelCall& Call, TGableWallValues& Values) = 0;
    virtual bool ReadNukiInp(const TPanelCall& Call, TMemberSetValues& Values) = 0;
    virtual bool ReadBordInp(const TPanelCall& Call, TMemberSetValues& Values) = 0;
    virtual bool ReadDouB(const TPanelCall& Call, TMemberSetValues& Values) = 0;
    virtual bool ReadMabaUk(const TPanelCall& Call, TStudReceiverValues& Values) = 0;
    virtual bool ReadMabaInp(const TPanelCall& Call, TStudValues& Values) = 0;
    virtual bool ReadWallInp3(const TPanelCall& Call, TPanelWallValues& Values) = 0;
    virtual bool ReadPage107(const TPanelCall& Call, TBulkWallValues& Values) = 0;
    // The command that showed the panel without waiting hides it when it ends.
    virtual void HidePanel() = 0;
    // Cleared whenever a command ends; set by the member detail command.
    virtual void SetPinned(bool Pinned) = 0;
    // The calculation kind of the building the panel serves: its
    // calculation inputs follow it.
    virtual void SetCalcKind(uint8_t Kind) = 0;
};

// Held up while a modal reader waits, so that the editor's posted events
// run only after the panel closed.
class TPanelModalGate {
public:
    virtual ~TPanelModalGate() = default;
    virtual void BeginModal() = 0;
    virtual void EndModal() = 0;
};

// Holds the editor's posted events back while a modal reader's loop runs,
// however it ends.
class TGateScope {
public:
    explicit TGateScope(TPanelModalGate* Gate) : fGate(Gate) {
        if (fGate) fGate->BeginModal();
    }
    ~TGateScope() {
        if (fGate) fGate->EndModal();
    }
    TGateScope(const TGateScope&) = delete;
    TGateScope& operator=(const TGateScope&) = delete;

private:
    TPanelModalGate* fGate;
};
