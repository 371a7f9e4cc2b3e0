// Readers and handlers of the column and post pages.

#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

using namespace panel_pages;

namespace {

// Bits each face button sets, and the bits that show it down.
struct TFaceButton {
    // Bits that ReadFaces ORs into the mask while the button is down. Neighbouring buttons
    // overlap: 1 and 2 both set face 1.
    uint32_t Sets;
    // Bits that must all be present for ShowFaces to show the button down. They lie within Sets,
    // so a button that was down when read is shown down again.
    uint32_t ShownBy;
};
// Indexed by button number minus one. Odd buttons set two faces and need both; even ones set three
// but are recognised by the middle face, which no other button sets. So buttons 1 and 3 together
// give faces 1, 3, 4 and 12, and button 2 stays up because face 2 is missing.
constexpr TFaceButton kFaceButtons[8] = {
    {FaceBit(1) | FaceBit(12), FaceBit(1) | FaceBit(12)},
    {FaceBit(1) | FaceBit(2) | FaceBit(3), FaceBit(2)},
    {FaceBit(3) | FaceBit(4), FaceBit(3) | FaceBit(4)},
    {FaceBit(4) | FaceBit(5) | FaceBit(6), FaceBit(5)},
    {FaceBit(6) | FaceBit(7), FaceBit(6) | FaceBit(7)},
    {FaceBit(7) | FaceBit(8) | FaceBit(9), FaceBit(8)},
    {FaceBit(9) | FaceBit(10), FaceBit(9) | FaceBit(10)},
    {FaceBit(10) | FaceBit(11) | FaceBit(12), FaceBit(11)},
};

std::string FaceButton(const std::string& Pre, int N) { return "btn" + Pre + "_Kesyo" + std::to_string(N); }

// Shared faces simply merge: buttons 1 and 2 give faces 1, 2, 3 and 12. With no button down the
// mask is 0.
uint32_t ReadFaces(const TPanelPage& P, const std::string& Pre) {
    uint32_t faces = 0;
    for (int n = 1; n <= 8; ++n)
        if (P[FaceButton(Pre, n)].Checked) faces |= kFaceButtons[n - 1].Sets;
    return faces;
}

// More buttons can be shown than were pressed: 2 and 8 set faces 1, 2, 3, 10, 11 and 12, which
// shows button 1 down as well. Reading the page again still gives the same mask, since button 1
// adds only faces already in it.
void ShowFaces(TPanelPage& P, const std::string& Pre, uint32_t Faces) {
    for (int n = 1; n <= 8; ++n) {
        const uint32_t need = kFaceButtons[n - 1].ShownBy;
        P[FaceButton(Pre, n)].Checked = (Faces & need) == need;
    }
}

// Finish, split and lamina radios of the change page: a stored code no
// button carries checks none and is kept.
void ShowAttributes(TPanelPage& P, uint8_t Finish, uint8_t Split, uint8_t Lamina) {
    ShowStoredTag(P, "Kesyo", Finish);
    ShowStoredTag(P, "Sewari", Split);
    ShowStoredTag(P, "Lamina", Lamina);
}

// With no button checked (a kept code) the value stays as it came in.
template <class V>
void ReadAttributes(const TPanelPage& P, const std::string& Pre, V& Values) {
    // The present value serves as the fallback for each of these three, so the caller has to fill
    // them before the page is read.
    Values.Finish = static_cast<uint8_t>(CheckedTag(P, "Kesyo", Values.Finish));
    Values.Split = static_cast<uint8_t>(CheckedTag(P, "Sewari", Values.Split));
    Values.Lamina = static_cast<uint8_t>(CheckedTag(P, "Lamina", Values.Lamina));
    // Faces has no fallback: it is rebuilt from the buttons, and a page with none down stores 0.
    Values.Faces = ReadFaces(P, Pre);
}

// The kind-1 level record nearest to the base of the current record's level.
int32_t FootReference(int32_t Layer) {
    if (!HasGrid(Layer)) return Layer;
    Double diff = 0;
    const Integer r = NearestGridRecByHeight(Model(), LevelByteOf(Layer), diff, 1, 0);
    // When the search finds no record, the level is its own reference. The callers then get a base
    // difference of 0 and RaiseRoofHeights does nothing.
    return HasGrid(r) ? r : Layer;
}

double RecordHeight(int32_t Record) { return HasGrid(Record) ? static_cast<double>(GridRecZ(Model(), Record)) : 0; }

// Recounts roof heights from the reference level instead of the layer. With the layer at 3000 and
// the reference at 2800, both including their offsets, each entry grows by 200. The array is
// changed in place, so a second call on the same array would add the rise twice.
void RaiseRoofHeights(TRoofHeights& Heights, int32_t Layer, int32_t Reference) {
    if (Reference == Layer) return;
    const double rise = (LevelOf(Layer) + OffsetOf(Layer)) - (LevelOf(Reference) + OffsetOf(Reference));
    for (double& h : Heights) h += rise;
}

int32_t ChosenRecord(const TComboState& C) { return ObjectOf(C); }

}  // namespace

// Turns the four combos of a member row into a material index, two size codes and the lengths
// belonging to them. Sheet 1 is the width and sheet 2 the height, here as in ShowMemberRow;
// swapping them would look the codes up in the wrong list.
TPanelMember TPF301::ReadMemberRow(const TPanelPage& P, std::string_view Zai, std::string_view Tou, std::string_view W,
                                std::string_view H) const {
    TPanelMember m;
    // Without a loaded master set the material is -1, while the sizes are still read.
    m.Material = gMastSet ? FindMaterialIndex(*gMastSet, P[Zai].Combo, P[Tou].Combo) : -1;
    m.WidthCode = CodeOf(P[W].Combo, 1);
    m.HeightCode = CodeOf(P[H].Combo, 2);
    m.Width = LengthOfCode(1, m.WidthCode);
    m.Height = LengthOfCode(2, m.HeightCode);
    return m;
}

// For pages whose four combos share one prefix: "cmbPstInp" leads to cmbPstInpZai, cmbPstInpTou,
// cmbPstInpW and cmbPstInpH. The lengths that ReadMemberRow also works out are dropped.
void TPF301::ReadMemberCodes(const TPanelPage& P, std::string_view Prefix, int32_t& Material, int32_t& WidthCode,
                             int32_t& HeightCode) const {
    const std::string s(Prefix);
    const TPanelMember r = ReadMemberRow(P, s + "Zai", s + "Tou", s + "W", s + "H");
    Material = r.Material;
    WidthCode = r.WidthCode;
    HeightCode = r.HeightCode;
}

// Counterpart of ReadMemberRow for a stored member. FallBack reaches only the two size combos; the
// material pair is always selected with false. Position is the number that SetupColumnWallPage
// uses for the same kind of row, such as 45 for the reinforcement column.
void TPF301::ShowMemberRow(TPanelPage& P, int Position, int32_t Material, int32_t WidthCode, int32_t HeightCode,
                        std::string_view Zai, std::string_view Tou, std::string_view W, std::string_view H,
                        bool FallBack) {
    SelectSizeCode(P[W].Combo, FallBack, 1, WidthCode);
    SelectSizeCode(P[H].Combo, FallBack, 2, HeightCode);
    SelectMaterialPair(Position, Material, P[Zai].Combo, false, P[Tou].Combo);
}

// The text is cleared only for a negative code that selected no line. A code of 0 or more that has
// no line keeps whatever PanelSelectCode left in the combo.
void TPF301::SelectSizeCode(TComboState& Combo, bool FallBack, int Sheet, int32_t Code) {
    PanelSelectCode(Combo, FallBack, Sheet, Code);
    // No size: the combo shows none, so that its size reads as 0.
    if (Combo.ItemIndex < 0 && Code < 0) Combo.Text.clear();
}

// Called only after RunReader has succeeded, so an abandoned page does not change the stored
// defaults. ReadClmChg and ReadPstInp read a member too but do not store it.
void TPF301::StoreMember(const TPanelMember& M) { StoreSizeDefaults(M.Material, M.WidthCode, -1, M.HeightCode); }

// ---------------------------------------------------------------- 柱の入力

bool TPF301::ReadClmInp(const TPanelCall& Call, TColumnInputValues& V) {
    TPanelPage& p = fPages[5];
    // Work on a copy: fill raises the heights before the outcome of the page is known, and V
    // receives them only after RunReader succeeds. Raising V directly would leave shifted heights
    // behind when the reader returns false.
    TRoofHeights roof = V.RoofHeights;
    auto fill = [&] {
        FillLevelCombo(5, V.Layer);
        // The foot is given from the reference level, not from the current one, so the caption,
        // the roof heights and the base edit below must all use this same record.
        const int32_t ref = FootReference(V.Layer);
        p["lblClmInpSFlr"].Caption = LevelName(ref);
        RaiseRoofHeights(roof, V.Layer, ref);
        cmbClmInpTypChange();
        FillSizeDefaults(ColumnSizeSlot(p["cmbClmInpTyp"].Combo), &p["cmbClmInpZai"].Combo, nullptr,
                         &p["cmbClmInpH"].Combo, &p["cmbClmInpW"].Combo, &p["cmbClmInpTou"].Combo);
        p["chkClmInpE"].Checked = false;
        p["chkClmInpERof"].Checked = V.ToRoof == 1;
        // The base edit starts at the height of the current level above the reference, and at 0
        // when both are the same record.
        p["edtClmInpBtm"].Text = Inner100ToStr(RecordHeight(V.Layer) - RecordHeight(ref));
        for (const char* n : {"edtClmInpX", "edtClmInpY", "lblClmInpX", "lblClmInpY"}) p[n].Enabled = V.ShowMove;
    };
    if (!RunReader(Call, 5, true, fill)) return false;
    V.RoofHeights = roof;
    V.Member = ReadMemberRow(p, "cmbClmInpZai", "cmbClmInpTou", "cmbClmInpW", "cmbClmInpH");
    StoreMember(V.Member);
    // A negative object, as when no type is chosen, becomes 0. Cast as it is, -1 would turn into
    // kind 255.
    V.Kind = static_cast<uint8_t>(std::max<int32_t>(0, ObjectOf(p["cmbClmInpTyp"].Combo)));
    const int32_t head = ChosenRecord(p["cmbClmInpFlr"].Combo);
    V.HeadLevel = LevelByteOf(head);
    V.FootWins = p["chkClmInpS"].Checked;
    V.HeadWins = p["chkClmInpE"].Checked;
    // With the move edits disabled, V keeps the moves it came in with, whatever text the edits
    // hold.
    if (V.ShowMove) {
        V.MoveX = Hundredths(p["edtClmInpX"]);
        V.MoveY = Hundredths(p["edtClmInpY"]);
    }
    V.FootHeight = Hundredths(p["edtClmInpBtm"]);
    // The edit counts from the chosen level record, so that record's own offset is added: 0 typed
    // on a record with offset 150 stores 150. HeadLevel comes from the same record, and the two
    // belong together.
    V.HeadHeight = Hundredths(p["edtClmInpTop"]) + OffsetOf(head);
    ReadAttributes(p, "ClmInp", V);
    V.ToRoof = p["chkClmInpERof"].Checked ? 1 : 0;
    const TPanelControl& angle = p["cmbClmInpAng"];
    // The second line gives 900. A disabled combo gives 0 even if its second line is still
    // selected.
    V.Angle = angle.Enabled && angle.Combo.ItemIndex == 1 ? 900 : 0;
    V.Zero = 0;
    V.Text.clear();
    return true;
}

void TPF301::btnClmInpArwClick() {
    TPanelPage& p = fPages[5];
    const TPanelControl& b = p["btnClmInpArw"];
    // The move edits are open only while the arrow button is enabled and up; pressing it or
    // disabling it closes them.
    for (const char* n : {"edtClmInpX", "edtClmInpY", "lblClmInpX", "lblClmInpY"})
        p[n].Enabled = b.Enabled && !b.Checked;
}

bool TPF301::ReadClmOfs(const TPanelCall& Call, TColumnOffsetValues& V) {
    TPanelPage& p = fPages[6];
    auto fill = [&] {
        p.Height = V.ShowBase ? 95 : 27;
        p["rgpClmOfsT"].Visible = V.ShowBase;
    };
    // The layout is set before RunReader, which gets an empty fill here. A silent call leaves the
    // page height and the radio group as they are.
    if (!Call.Silent) fill();
    if (!RunReader(Call, 6, false, [] {})) return false;
    V.Distance = Hundredths(p["edtClmOfsD"]);
    V.Base = static_cast<uint8_t>(CheckedTag(p, "T", 0));
    return true;
}

// ---------------------------------------------------------------- 柱の詳細変更

bool TPF301::ReadClmChg(const TPanelCall& Call, TColumnChangeValues& V) {
    TPanelPage& p = fPages[7];
    auto fill = [&] {
        ShowStoredCode(7, "cmbClmChgTyp", V.Kind);
        // Order matters from here: the type must be shown and the levels listed before
        // cmbClmChgTypChange, because that handler reads the type and picks a line of the level
        // combo.
        FillLevelCombo(7, Model().Grids.Count());
        cmbClmChgTypChange();
        ShowMemberRow(p, 0, V.Member.Material, V.Member.WidthCode, V.Member.HeightCode, "cmbClmChgZai", "cmbClmChgTou",
                   "cmbClmChgW", "cmbClmChgH", false);
        // Stored moves are not shown: every change starts at 0 with the edits closed.
        for (const char* n : {"edtClmChgX", "edtClmChgY"}) p[n].Text = "0";
        for (const char* n : {"edtClmChgX", "edtClmChgY", "lblClmChgX", "lblClmChgY"}) p[n].Enabled = false;
        // The stored head level goes in after cmbClmChgTypChange, which has just selected the
        // usual level of the type. Done earlier, this choice would be overwritten. The same holds
        // for chkClmChgE, which the handler unchecks.
        SelectObject(p["cmbClmChgFlr"].Combo, V.HeadLayer, true);
        p["chkClmChgERof"].Checked = V.ToRoof == 1;
        p["chkClmChgE"].Checked = V.HeadWins != 0;
        p["chkClmChgS"].Checked = V.FootWins != 0;
        p["lblClmChgFlrS"].Caption = LevelName(V.Layer);
        p["edtClmChgTop"].Text = HeightText(V.HeadHeight);
        p["edtClmChgBtm"].Text = HeightText(V.FootHeight);
        ShowFaces(p, "ClmChg", V.Faces);
        ShowAttributes(p, V.Finish, V.Split, V.Lamina);
        // The angle is compared with a tolerance because it is no exact integer; whatever is not
        // 900 within 1e-4 shows the first line.
        p["cmbClmChgAng"].Combo.Select(std::fabs(V.Angle - 900) < 1e-4 ? 1 : 0);
        // Gives chkClmChgEClick a defined text to put back: until the box has been checked on this
        // page, unchecking it writes "0".
        fHeadWinsText = "0";
    };
    if (!RunReader(Call, 7, true, fill)) return false;
    V.Kind = static_cast<uint8_t>(std::max<int32_t>(0, StoredCodeOf(7, "cmbClmChgTyp")));
    V.Member = ReadMemberRow(p, "cmbClmChgZai", "cmbClmChgTou", "cmbClmChgW", "cmbClmChgH");
    V.MoveX = Hundredths(p["edtClmChgX"]);
    V.MoveY = Hundredths(p["edtClmChgY"]);
    V.FootWins = p["chkClmChgS"].Checked;
    V.HeadWins = p["chkClmChgE"].Checked;
    const int32_t head = ChosenRecord(p["cmbClmChgFlr"].Combo);
    V.HeadHeight = Hundredths(p["edtClmChgTop"]) + OffsetOf(head);
    // The foot edit counts from the column's own level record, so the offset added is that of
    // V.Layer and not that of the head.
    V.FootHeight = Hundredths(p["edtClmChgBtm"]) + OffsetOf(V.Layer);
    V.HeadLevel = LevelByteOf(head);
    ReadAttributes(p, "ClmChg", V);
    V.ToRoof = p["chkClmChgERof"].Checked ? 1 : 0;
    const TPanelControl& angle = p["cmbClmChgAng"];
    // Unlike in ReadClmInp, a disabled combo leaves the angle of the column untouched instead of
    // setting it to 0.
    if (angle.Enabled) V.Angle = angle.Combo.ItemIndex == 1 ? 900 : 0;
    V.Zero = 0;
    V.Text.clear();
    return true;
}

// Presets the head level by type: 0 takes the first storey, 1 the last line but one, 2 the last
// line. Type 7 only opens the angle combo, and other types leave the level as it is.
void TPF301::cmbClmChgTypChange() {
    TPanelPage& p = fPages[7];
    p["cmbClmChgAng"].Enabled = false;
    TComboState& level = p["cmbClmChgFlr"].Combo;
    const int32_t k = ObjectOf(p["cmbClmChgTyp"].Combo);
    const int n = level.Items.Count();
    if (k == 0) {
        int line = -1;
        // Record numbers start at 1. The loop ends at the first storey record that has a line in
        // the combo; if there is none, the first line is taken, or no line when the combo is
        // empty.
        const auto& grids = Model().Grids;
        for (int32_t i = 1; i <= grids.Count() && line < 0; ++i)
            if (grids[i].Kind == kLevelKindStorey) line = level.Items.IndexOfObject(i);
        level.Select(line >= 0 ? line : (n > 0 ? 0 : -1));
    } else if (k == 1) {
        // With five levels this is index 3. A single level is taken itself, and an empty list
        // selects nothing.
        level.Select(n >= 2 ? n - 2 : (n > 0 ? 0 : -1));
    } else if (k == 2) {
        level.Select(n - 1);
    } else if (k == 7) {
        p["cmbClmChgAng"].Enabled = true;
    }
    p["chkClmChgE"].Checked = false;
}

void TPF301::chkClmChgEClick() {
    TPanelPage& p = fPages[7];
    const int32_t k = ObjectOf(p["cmbClmChgTyp"].Combo);
    // The head text is adjusted for types 0 and 1 only; with other types, or none chosen, the box
    // changes nothing else.
    if (k < 0 || k >= 2) return;
    TPanelControl& top = p["edtClmChgTop"];
    if (p["chkClmChgE"].Checked) {
        // The text is kept before it may be replaced: "-30" becomes "0" when the box is checked,
        // and "-30" returns when it is unchecked. A text of zero or more stays, but is still saved
        // for the way back.
        fHeadWinsText = top.Text;
        if (StrToFloatLoose(top.Text) < -1e-4) top.Text = "0";
    } else {
        top.Text = fHeadWinsText;
    }
}

// ---------------------------------------------------------------- 基礎束

bool TPF301::ReadPstInp(const TPanelCall& Call, TPostInputValues& V) {
    TPanelPage& p = fPages[25];
    auto fill = [&] {
        // Reset is passed as the fallback flag of the size and material combos and also zeroes the
        // moves. Without it the page shows the values V came in with.
        PanelSelectCode(p["cmbPstInpW"].Combo, V.Reset, 1, V.Member.WidthCode);
        PanelSelectCode(p["cmbPstInpH"].Combo, V.Reset, 2, V.Member.HeightCode);
        SelectMaterialPair(6, V.Member.Material, p["cmbPstInpZai"].Combo, V.Reset, p["cmbPstInpTou"].Combo);
        p["edtPstInpX"].Text = V.Reset ? "0" : Inner100ToStr(V.MoveX);
        p["edtPstInpY"].Text = V.Reset ? "0" : Inner100ToStr(V.MoveY);
    };
    if (!RunReader(Call, 25, false, fill)) return false;
    V.Kind = static_cast<uint8_t>(std::max(0, p["cmbPstInp"].Combo.ItemIndex));
    V.MoveX = Hundredths(p["edtPstInpX"]);
    V.MoveY = Hundredths(p["edtPstInpY"]);
    V.Member = ReadMemberRow(p, "cmbPstInpZai", "cmbPstInpTou", "cmbPstInpW", "cmbPstInpH");
    return true;
}

bool TPF301::ReadPstMov(const TPanelCall& Call, TPostMoveValues& V) {
    TPanelPage& p = fPages[26];
    if (!RunReader(Call, 26, false, [] {})) return false;
    V.MoveX = Hundredths(p["edtPstChgX"]);
    V.MoveY = Hundredths(p["edtPstChgY"]);
    return true;
}

bool TPF301::ReadColmMove(const TPanelCall& Call, TColumnMoveValues& V) {
    TPanelPage& p = fPages[53];
    if (!RunReader(Call, 53, false, [] {})) return false;
    V.Amount = Hundredths(p["edtClmMov"]);
    V.ShowEccentricity = p["chkClmMov"].Checked;
    return true;
}

// ---------------------------------------------------------------- ダミー材, シャクリ

namespace {

void FillAllLayers(TComboState& C, int32_t Layer) {
    C.Clear();
    const auto& grids = Model().Grids;
    for (int32_t i = 1; i <= grids.Count(); ++i) C.Items.AddObject(grids[i].Name.str(), i);
    C.Select(C.Items.IndexOfObject(Layer));
}

}  // namespace

bool TPF301::ReadDamyInp(const TPanelCall& Call, TDummyValues& V) {
    TPanelPage& p = fPages[59];
    if (Call.Silent && gPF301Exists) {
        PlacePanel(Call.X, Call.Y, 0);
        SetCaption(Call.Caption);
    }
    auto fill = [&] {
        TPanelControl& name = p["cmbDamyInp_Name"];
        p["lblDamyInp_NoName"].Visible = V.NameCode < 0 && (!gMastDamyWood || gMastDamyWood->Count() == 0);
        // A negative code means a new member: the name can be chosen and the edits keep what the
        // page already holds. For an existing one the edits are filled from V and the name is
        // locked.
        if (V.NameCode < 0) {
            name.Enabled = true;
        } else {
            p["edtDamyInp_Mov"].Text = Inner100ToStr(V.Move);
            p["edtDamyInp_W"].Text = Inner100ToStr(V.Width);
            p["edtDamyInp_H"].Text = Inner100ToStr(V.Height);
            p["edtDamyInp_Up"].Text = Inner100ToStr(V.TopGroove);
            p["edtDamyInp_Dwn"].Text = Inner100ToStr(V.BottomGroove);
            p["edtDamyInp_LR"].Text = Inner100ToStr(V.SideGroove);
            p["edtDamyInp_Nobi"].Text = Inner100ToStr(V.StartExtension);
            p["edtDamyInp_Z"].Text = Inner100ToStr(V.Z);
            ShowStoredCode(59, "cmbDamyInp_Name", V.NameCode);
            name.Enabled = false;
            p.CheckRadio("rdoDamyInp_Z1");
        }
        FillAllLayers(p["cmbDamyInp_Layer"].Combo, V.Layer);
    };
    if (!RunReader(Call, 59, false, fill)) return false;
    V.Move = Hundredths(p["edtDamyInp_Mov"]);
    // The name of a change is shown fixed: one no line carries stays.
    V.NameCode = StoredCodeOf(59, "cmbDamyInp_Name");
    V.Width = Hundredths(p["edtDamyInp_W"]);
    V.Height = Hundredths(p["edtDamyInp_H"]);
    V.TopGroove = Hundredths(p["edtDamyInp_Up"]);
    V.BottomGroove = Hundredths(p["edtDamyInp_Dwn"]);
    V.SideGroove = Hundredths(p["edtDamyInp_LR"]);
    // One edit serves both ends. When a member is changed the edit shows the start extension, and
    // OK gives the end the same value.
    V.StartExtension = V.EndExtension = Hundredths(p["edtDamyInp_Nobi"]);
    const int32_t layer = ObjectOf(p["cmbDamyInp_Layer"].Combo);
    V.Level = LevelByteOf(layer);
    const int32_t base = CheckedTag(p, "Z", 0);
    // Tag 1 adds half the member height and tag 2 all of it, so V.Height must be read first. With
    // 100 typed, a level offset of 20 and a height of 60, Z becomes 120, 150 or 180 for tags 0, 1
    // and 2.
    V.Z = Hundredths(p["edtDamyInp_Z"]) + OffsetOf(layer) + (base == 1 ? V.Height / 2 : base == 2 ? V.Height : 0);
    return true;
}

// Copies the sizes of the chosen master row into the edits, where they can still be altered before
// ReadDamyInp reads them. With no master or an unknown code the edits stay as they are. The
// division is not an integer one, so 1055 shows 105.5.
void TPF301::cmbDamyInp_NameChange() {
    TPanelPage& p = fPages[59];
    const int32_t code = ObjectOf(p["cmbDamyInp_Name"].Combo);
    if (!gMastDamyWood) return;
    const int row = gMastDamyWood->IndexOfCode(code);
    if (row < 0) return;
    const TMastGeneral& m = *gMastDamyWood->Get(row);
    using DW = TDummyMemberColumns;
    const std::pair<const char*, int> edits[6] = {{"edtDamyInp_W", DW::Width},          {"edtDamyInp_H", DW::Height},
                                                  {"edtDamyInp_Up", DW::TopGroove},     {"edtDamyInp_Dwn", DW::BottomGroove},
                                                  {"edtDamyInp_LR", DW::SideGroove},    {"edtDamyInp_Nobi", DW::Extension}};
    // The master holds tenths of a millimetre.
    for (const auto& [edit, column] : edits)
        p[edit].Text = FloatToStrTrim(static_cast<Extended>(m.GetInt(column)) / 10);
}

bool TPF301::ReadSyakuInp(const TPanelCall& Call, TGrooveValues& V) {
    TPanelPage& p = fPages[60];
    auto fill = [&] {
        // The shift can be typed only in fill mode 0, yet it is read in every mode.
        p["edtSyakuInp_zure"].Enabled = p["lblSyakuInp_zure"].Enabled = V.FillMode == 0;
        // Only mode 2 shows the values of V; in the other modes the edits keep what the page
        // already holds.
        if (V.FillMode == 2) {
            p["edtSyakuInp_Atsu"].Text = Inner100ToStr(V.Thickness);
            p["edtSyakuInp_SNobi"].Text = Inner100ToStr(V.StartExtension);
            p["edtSyakuInp_ENobi"].Text = Inner100ToStr(V.EndExtension);
            p["edtSyakuInp_Btm"].Text = Inner100ToStr(V.Bottom);
            p["edtSyakuInp_Top"].Text = Inner100ToStr(V.Top);
        }
        FillAllLayers(p["cmbSyakuInp_Layer"].Combo, V.Layer);
    };
    if (!RunReader(Call, 60, false, fill)) return false;
    const int32_t layer = ObjectOf(p["cmbSyakuInp_Layer"].Combo);
    V.Level = LevelByteOf(layer);
    V.Thickness = Hundredths(p["edtSyakuInp_Atsu"]);
    V.StartExtension = Hundredths(p["edtSyakuInp_SNobi"]);
    V.EndExtension = Hundredths(p["edtSyakuInp_ENobi"]);
    // Bottom and top count from the same level record, so both get its offset; adding it to one
    // alone would change the groove's length.
    V.Bottom = Hundredths(p["edtSyakuInp_Btm"]) + OffsetOf(layer);
    V.Top = Hundredths(p["edtSyakuInp_Top"]) + OffsetOf(layer);
    V.Shift = Hundredths(p["edtSyakuInp_zure"]);
    return true;
}

// ---------------------------------------------------------------- 入り隅調整材, ダボ穴, 出隅

bool TPF301::ReadInTyo(const TPanelCall& Call, TInsideCornerValues& V) {
    TPanelPage& p = fPages[62];
    auto fill = [&] {
        FillSizeDefaults(60, &p["cmbInTyoInpZai"].Combo, nullptr, &p["cmbInTyoInpH"].Combo, &p["cmbInTyoInpW"].Combo,
                         &p["cmbInTyoInpTou"].Combo);
    };
    if (!RunReader(Call, 62, false, fill)) return false;
    V.Member = ReadMemberRow(p, "cmbInTyoInpZai", "cmbInTyoInpTou", "cmbInTyoInpW", "cmbInTyoInpH");
    StoreMember(V.Member);
    return true;
}

bool TPF301::ReadDaboInp(const TPanelCall& Call, TDowelValues& V) {
    TPanelPage& p = fPages[63];
    // The call is const, so the silent flag is cleared in a copy.
    TPanelCall modal = Call;
    modal.Silent = false;  // always asked
    if (!RunReader(modal, 63, false, [] {})) return false;
    V.Move = Hundredths(p["edtDaboInp_Dst"]);
    V.Top = p["chkDaboInp_Up"].Checked;
    V.Bottom = p["chkDaboInp_Dwn"].Checked;
    V.TopDepth = Hundredths(p["edtDaboInp_Up"]);
    V.BottomDepth = Hundredths(p["edtDaboInp_Dwn"]);
    return true;
}

bool TPF301::ReadColmDeFlg(const TPanelCall& Call, TCornerFlagValues& V) {
    TPanelPage& p = fPages[81];
    auto fill = [&] {
        // Flags other than 1 and 2 show as automatic and are read back as 0.
        p.CheckRadio(V.Flag == 1 ? "RdoColmDeFlg_Yes" : V.Flag == 2 ? "RdoColmDeFlg_No" : "RdoColmDeFlg_Auto");
    };
    if (!RunReader(Call, 81, true, fill)) return false;
    V.Flag = p["RdoColmDeFlg_No"].Checked ? 2 : p["RdoColmDeFlg_Yes"].Checked ? 1 : 0;
    return true;
}

// ---------------------------------------------------------------- 柱シャクリ

void TPF301::ShowGrooveMarks() {
    TPanelPage& p = fPages[91];
    for (int n = 1; n <= 8; ++n) {
        TPanelControl& bar = p["shpClmSyak" + std::to_string(n)];
        bar.Visible = bar.Tag == 1;
    }
}

void TPF301::lblClmSyakClick(int32_t Tag) {
    // Only bars 1 to 8 exist; another tag would build the name of a control the page does not use.
    if (Tag < 1 || Tag > 8) return;
    TPanelControl& bar = fPages[91]["shpClmSyak" + std::to_string(Tag)];
    bar.Tag = bar.Tag == 1 ? 0 : 1;
    ShowGrooveMarks();
}

bool TPF301::ReadClmSyaInp(const TPanelCall& Call, TColumnGrooveValues& V) {
    TPanelPage& p = fPages[91];
    // Each run starts with no bar chosen; the positions V came in with are not shown.
    auto fill = [&] {
        for (int n = 1; n <= 8; ++n) {
            p["shpClmSyak" + std::to_string(n)].Tag = 0;
            p["lblClmSyak" + std::to_string(n)].Checked = false;
        }
        ShowGrooveMarks();
    };
    if (!RunReader(Call, 91, false, fill)) return false;
    V.Positions = 0;
    // Bar n sets bit n, so bit 0 stays clear: bars 1 and 3 give 2 + 8 = 10.
    for (int n = 1; n <= 8; ++n)
        if (p["shpClmSyak" + std::to_string(n)].Tag == 1) V.Positions |= 1u << n;
    return true;
}

// ---------------------------------------------------------------- 補強柱

bool TPF301::ReadHokyoColm(const TPanelCall& Call, TReinforcementColumnValues& V) {
    TPanelPage& p = fPages[97];
    // Raised in a copy for the same reason as in ReadClmInp. For an existing column nothing is
    // raised and V gets its own heights back.
    TRoofHeights roof = V.RoofHeights;
    auto fill = [&] {
        FillLevelCombo(97, Model().Grids.Count());
        TComboState& bolts = p["cmbHokyoColm_BS"].Combo;
        bolts.Clear();
        if (gMastMetal)
            for (int i = 0; i < gMastMetal->Count(); ++i) {
                // Only bolts meant for this column are listed. The master code is the object of
                // the line, which lets ShowStoredCode and StoredCodeOf work by code rather than by
                // name. The list must be filled before the stored bolt is shown below.
                const TMastGeneral& m = *gMastMetal->Get(i);
                if (m.GetInt(TFittingColumns::Kind) == kFittingHokyoColumnBolt) bolts.Items.AddObject(m.Name, m.Code);
            }
        // A new column takes default sizes and a foot counted from the reference level; an
        // existing one shows its own values. The bolt edits are filled only for an existing one,
        // so a new column starts with what the page holds.
        if (V.New) {
            const int32_t ref = FootReference(V.Layer);
            p["lblHokyoColmSFlr"].Caption = LevelName(ref);
            RaiseRoofHeights(roof, V.Layer, ref);
            FillSizeDefaults(63, &p["cmbHokyoColm_Zai"].Combo, nullptr, &p["cmbHokyoColm_H"].Combo,
                             &p["cmbHokyoColm_W"].Combo, &p["cmbHokyoColm_Tou"].Combo);
            p["chkHokyoColmE"].Checked = false;
            p["edtHokyoColmBtm"].Text = Inner100ToStr(RecordHeight(V.Layer) - RecordHeight(ref));
        } else {
            ShowMemberRow(p, 45, V.Member.Material, V.Member.WidthCode, V.Member.HeightCode, "cmbHokyoColm_Zai",
                       "cmbHokyoColm_Tou", "cmbHokyoColm_W", "cmbHokyoColm_H", false);
            SelectObject(p["cmbHokyoColmFlr"].Combo, V.HeadLayer, true);
            p["chkHokyoColmE"].Checked = V.HeadWins != 0;
            p["chkHokyoColmS"].Checked = V.FootWins != 0;
            p["lblHokyoColmSFlr"].Caption = LevelName(V.Layer);
            p["edtHokyoColmTop"].Text = HeightText(V.HeadHeight);
            p["edtHokyoColmBtm"].Text = HeightText(V.FootHeight);
            ShowStoredCode(97, "cmbHokyoColm_BS", V.BoltCode);
            p["edtHokyoColm_BSt"].Text = Inner100ToStr(V.BoltStart);
            p["edtHokyoColm_BPi"].Text = Inner100ToStr(V.BoltPitch);
            p["edtHokyoColm_BHon"].Text = IntToStr(V.BoltCount);
        }
    };
    if (!RunReader(Call, 97, true, fill)) return false;
    V.RoofHeights = roof;
    V.Member = ReadMemberRow(p, "cmbHokyoColm_Zai", "cmbHokyoColm_Tou", "cmbHokyoColm_W", "cmbHokyoColm_H");
    StoreMember(V.Member);
    const int32_t head = ChosenRecord(p["cmbHokyoColmFlr"].Combo);
    V.FootHeight = Hundredths(p["edtHokyoColmBtm"]);
    V.HeadHeight = Hundredths(p["edtHokyoColmTop"]) + OffsetOf(head);
    V.HeadLevel = LevelByteOf(head);
    V.FootWins = p["chkHokyoColmS"].Checked;
    V.HeadWins = p["chkHokyoColmE"].Checked;
    V.BoltCode = StoredCodeOf(97, "cmbHokyoColm_BS");
    V.BoltStart = Hundredths(p["edtHokyoColm_BSt"]);
    V.BoltPitch = Hundredths(p["edtHokyoColm_BPi"]);
    // The count is read as a number and cut to its whole part: 4.7 gives 4.
    V.BoltCount = static_cast<int32_t>(StrToFloatLoose(p["edtHokyoColm_BHon"].Text));
    return true;
}
