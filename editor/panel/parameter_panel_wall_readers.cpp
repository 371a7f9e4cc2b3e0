// Readers and handlers of the wall, partial wall, gable wall, panel wall
// and bulk wall change pages.

#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

using namespace panel_pages;

namespace {

// The names of one page's stud rows and the controls the stud method
// handler switches.
struct TStudNames {
    int Page;
    const char* Radio;       // "rdoWallInp_M" + 1..5
    std::string Stud, Module;  // member combo prefixes
    // Its Tag works as a switch: 1 lets StudMethodClick enable the two snap radios, 0 keeps them
    // greyed. Existing walls set 1 and new walls 0.
    const char* SnapLabel;
    const char* Snap1;
    const char* Snap2;
    const char* Pitch;
    const char* Equal;
    const char* Count;
    const char* Upper;  // notch boxes (nullptr: none)
    // Combo for the kind of notch, usable while its box is both enabled and ticked.
    const char* UpperKind;
    const char* Lower;
    const char* LowerKind;
    // Null on the gable page, as is EdgeE, so both need a test before use.
    const char* EdgeS;
    const char* EdgeE;
    const char* FloorCut;
    const char* CoreShift;
};

// Returns the row of names for a page; any number other than 38 and 51 gets those of the wall
// page. The gable row has null for the upper notch and the two edge boxes.
const TStudNames& StudNames(int Page) {
    static const TStudNames wall{37, "rdoWallInp_M", "cmbWallInp_M", "cmbWallInp_MM", "lblWallInp_MGridSnap",
                                 "rdoWallInp_MGridSnap1", "rdoWallInp_MGridSnap2", "edtWallInp_MPic",
                                 "chkWallInp_MPicf", "edtWallInp_MHon", "chkWallInp_MC1", "cmbWallInp_MT1",
                                 "chkWallInp_MC2", "cmbWallInp_MT2", "chkWallInp_EdgeS", "chkWallInp_EdgeE",
                                 "chkWallInp_FlplCut", "chkWallInp_zure"};
    static const TStudNames partial{38, "rdoWallInp1_Maba", "cmbWallInp1_Maba", "cmbWallInp1_MMaba",
                                    "lblWallInp1_MGridSnap", "rdoWallInp1_MGridSnap1", "rdoWallInp1_MGridSnap2",
                                    "edtWallInp1_MabaPic", "chkWallInp1_MabaPicf", "edtWallInp1_MabaHon",
                                    "chkWallInp1_MabaC1", "cmbWallInp1_MT1", "chkWallInp1_MabaC2",
                                    "cmbWallInp1_MT2", "chkWallInp1_MabaEdgeS", "chkWallInp1_MabaEdgeE",
                                    "chkWallInp1_FlplCut", "chkWallInp1_zure"};
    static const TStudNames gable{51, "rdoWallInp2_M", "cmbWallInp2_M", "cmbWallInp2_MM", "lblWallInp2_MGridSnap",
                                  "rdoWallInp2_MGridSnap1", "rdoWallInp2_MGridSnap2", "edtWallInp2_MPic",
                                  "chkWallInp2_MPicf", "edtWallInp2_MHon", nullptr, nullptr, "chkWallInp2_MC2",
                                  "cmbWallInp2_MT2", nullptr, nullptr, "chkWallInp2_FlplCut", "chkWallInp2_zure"};
    return Page == 38 ? partial : Page == 51 ? gable : wall;
}

std::string Suffix(const char* Base, int N) { return std::string(Base) + std::to_string(N); }

// Factor and count edits are read strictly; a silent read of a text that
// is no number keeps what the caller had (the OK check refuses it).
double StrictFloat(const std::string& Text, double Keep) {
    Extended v = 0;
    return TryStrToFloat(Text, v) ? static_cast<double>(v) : Keep;
}

int32_t StrictInt(const std::string& Text, int32_t Keep) {
    Integer v = 0;
    return TryStrToInt(Text, v) ? v : Keep;
}


// The order is shared with kBulkKinds, kKindCodes and KindButton: position 0 is hanging, 1 waist,
// 2 balcony, 3 parapet and 4 partition. A change in one must be made in all four.
const char* const kKinds[5] = {"RdoWallInp1_Tare", "RdoWallInp1_Kosi", "RdoWallInp1_Vera", "RdoWallInp1_Para",
                               "RdoWallInp1_Mazi"};
const char* const kBulkKinds[5] = {"RdoWallChgA2_Tare", "RdoWallChgA2_Kosi", "RdoWallChgA2_Vera",
                                   "RdoWallChgA2_Para", "RdoWallChgA2_Mazi"};

// Inverse of kKindCodes. A code it does not know gives 0, the same button as a hanging wall.
int KindButton(uint8_t Kind) {
    return Kind == kWallWaist       ? 1
           : Kind == kWallBalcony   ? 2
           : Kind == kWallParapet   ? 3
           : Kind == kWallPartition ? 4
                                    : 0;
}
// Turns a button position back into the stored kind, for the partial wall page and for the bulk
// page.
constexpr uint8_t kKindCodes[5] = {kWallHanging, kWallWaist, kWallBalcony, kWallParapet, kWallPartition};

// A brace row's button: 0 無し, 1 ／, 2 ＼; both bits (two braces crossing
// on that face, which the brace generator places) are 3, which no button
// carries.
constexpr int32_t kBraceCross = 3;
// Tells the user that the record holds both braces of the face and that they stay unless a button
// is chosen.
constexpr const char* kCrossSaid = "記録の筋違いは／と＼の２本（たすき掛け）のため、選ばなければそのまま残します";

int32_t BraceRowTag(uint32_t Flags, uint32_t Slash, uint32_t Back) {
    // Each face has its own pair of bits. With only the Back bit set the result is 2, with neither
    // 0.
    const bool s = (Flags & Slash) != 0, b = (Flags & Back) != 0;
    return s && b ? kBraceCross : s ? 1 : b ? 2 : 0;
}

// With no button checked the row's stored bits stay as they came in.
void ReadBraceRow(const TPanelPage& P, std::string_view Group, uint32_t Slash, uint32_t Back, uint32_t& Flags) {
    const int32_t tag = CheckedTag(P, Group, -1);
    if (tag < 0) return;
    // Both bits are cleared before one is set, so choosing button 1 on a crossed face leaves the
    // slash alone, and button 0 removes both.
    Flags &= ~(Slash | Back);
    if (tag == 1) Flags |= Slash;
    if (tag == 2) Flags |= Back;
}

}  // namespace

// ---------------------------------------------------------------- shared stud rows

template <class V>
void TPF301::ShowStudRows(int PageIndex, const V& Values) {
    // Shows the stud part common to the wall, partial wall and gable pages. Notches and edge studs
    // are left to each caller, because not every page has them.
    const TStudNames& n = StudNames(PageIndex);
    TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    // Existing walls may change the grid snap; the new-wall branches set this Tag to 0 instead.
    p[n.SnapLabel].Tag = 1;
    // A method above 4 is shown as 0.
    CheckTag(p, "M", Values.StudMethod <= 4 ? Values.StudMethod : 0);
    ShowMemberRow(p, 18, Values.StudMaterial, Values.StudWidthCode, Values.StudHeightCode, n.Stud + "Zai",
               n.Stud + "Tou", n.Stud + "W", n.Stud + "H", false);
    ShowMemberRow(p, 18, Values.ModuleStudMaterial, Values.ModuleStudWidthCode, Values.ModuleStudHeightCode,
               n.Module + "Zai", n.Module + "Tou", n.Module + "W", n.Module + "H", false);
    p[n.Pitch].Text = Inner100ToStr(Values.StudPitch);
    p[n.Equal].Checked = Values.EqualPitch;
    p[n.Count].Text = IntToStr(Values.StudCount);
    p.CheckRadio(Values.StudOnGrid ? n.Snap2 : n.Snap1);
    p[n.FloorCut].Checked = Values.FloorBoardNotch;
    // The stored value is not shown: the box starts off at each showing, so the read reports just
    // what was ticked this time.
    p[n.CoreShift].Checked = false;
}

template <class V>
void TPF301::ReadStudRows(int PageIndex, V& Values) const {
    // Mirror of ShowStudRows with the same name table. V may be any type with these member names,
    // and the fields not assigned here keep the caller's values.
    const TStudNames& n = StudNames(PageIndex);
    const TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    Values.StudMethod = static_cast<uint8_t>(CheckedTag(p, "M", 0));
    Values.StudOnGrid = p[n.Snap2].Checked;
    const TPanelMember s = ReadMemberRow(p, n.Stud + "Zai", n.Stud + "Tou", n.Stud + "W", n.Stud + "H");
    Values.StudMaterial = s.Material;
    Values.StudWidthCode = s.WidthCode;
    Values.StudHeightCode = s.HeightCode;
    const TPanelMember m = ReadMemberRow(p, n.Module + "Zai", n.Module + "Tou", n.Module + "W", n.Module + "H");
    Values.ModuleStudMaterial = m.Material;
    Values.ModuleStudWidthCode = m.WidthCode;
    Values.ModuleStudHeightCode = m.HeightCode;
    Values.StudPitch = Hundredths(p[n.Pitch]);
    Values.EqualPitch = p[n.Equal].Checked;
    // A count that is no number keeps the one the caller passed in.
    Values.StudCount = StrictInt(p[n.Count].Text, Values.StudCount);
    Values.FloorBoardNotch = p[n.FloorCut].Checked;
    Values.CoreShift = p[n.CoreShift].Checked;
}

// Enables the stud controls for a method. Tags 1, 2 and 4 place studs and open the material, edge
// and floor notch controls; 1 also opens the pitch and 2 the count. Any other tag greys them all.
// The values themselves are left alone.
void TPF301::StudMethodClick(int PageIndex, int32_t Tag) {
    const TStudNames& n = StudNames(PageIndex);
    TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    const bool placing = Tag == 1 || Tag == 2 || Tag == 4;
    for (const std::string& pre : {n.Stud, n.Module})
        for (const char* s : {"Zai", "Tou", "W", "H"})
            if (p.Has(pre + s)) p[pre + s].Enabled = placing;
    // The edge names are null on the gable page and are skipped.
    for (const char* c : {n.EdgeS, n.EdgeE, n.FloorCut, n.SnapLabel})
        if (c) p[c].Enabled = placing;
    if (PageIndex == 38) {
        // Waist and balcony walls use the lower notch box and the other kinds the upper one. The
        // box not chosen here keeps the state it had.
        const int kind = PartialWallKindIndex();
        p[kind == 1 || kind == 2 ? n.Lower : n.Upper].Enabled = placing;
    } else {
        if (n.Upper) p[n.Upper].Enabled = placing;
        p[n.Lower].Enabled = placing;
    }
    // Has to follow the box updates above, since the kind combos depend on the new enabled state
    // of their boxes.
    if (n.Upper) p[n.UpperKind].Enabled = placing && p[n.Upper].Enabled && p[n.Upper].Checked;
    p[n.LowerKind].Enabled = placing && p[n.Lower].Enabled && p[n.Lower].Checked;
    const std::string pitch(n.Pitch), count(n.Count);
    // The labels are named after the edit: edtWallInp_MPic has lbledtWallInp_MPic in front and
    // lbledtWallInp_MPicmm behind. Names a page lacks are skipped.
    for (const std::string& c : {"lbl" + pitch, pitch, "lbl" + pitch + "mm", std::string(n.Equal)})
        if (p.Has(c)) p[c].Enabled = Tag == 1;
    for (const std::string& c : {"lbl" + count, count, "lbl" + count + "Hon"})
        if (p.Has(c)) p[c].Enabled = Tag == 2;
    // The snap radios need a placing method and also the Tag set when the page was filled.
    const bool snap = placing && p[n.SnapLabel].Tag == 1;
    p[n.Snap1].Enabled = p[n.Snap2].Enabled = snap;
}

void TPF301::chkWallInp_MC1Click(int32_t Tag) {
    // Indexed by the Tag of the clicked box: 0 and 1 are the wall's upper and lower notch, 2 and 3
    // the partial wall's, 4 the gable's lower one. Each entry pairs the box with its kind combo.
    static const std::pair<int, const char*> boxes[5][2] = {
        {{37, "chkWallInp_MC1"}, {37, "cmbWallInp_MT1"}}, {{37, "chkWallInp_MC2"}, {37, "cmbWallInp_MT2"}},
        {{38, "chkWallInp1_MabaC1"}, {38, "cmbWallInp1_MT1"}}, {{38, "chkWallInp1_MabaC2"}, {38, "cmbWallInp1_MT2"}},
        {{51, "chkWallInp2_MC2"}, {51, "cmbWallInp2_MT2"}}};
    if (Tag < 0 || Tag > 4) return;
    TPanelPage& p = fPages[static_cast<size_t>(boxes[Tag][0].first)];
    const TPanelControl& box = p[boxes[Tag][0].second];
    // Same rule as in StudMethodClick, so a ticked but greyed box does not open its combo.
    p[boxes[Tag][1].second].Enabled = box.Enabled && box.Checked;
}

void TPF301::chkWallInp_BeamTeiClick(int32_t Tag) {
    // Tag 1 means the partial wall page and any other tag the wall page; both name their controls
    // alike after the prefix.
    const int page = Tag == 1 ? 38 : 37;
    const std::string pre = Tag == 1 ? "WallInp1" : "WallInp";
    TPanelPage& p = fPages[static_cast<size_t>(page)];
    const bool on = p["chk" + pre + "_BeamTei"].Checked;
    for (const char* s : {"_BeamSTei", "_BeamETei"}) {
        p["lbl" + pre + s].Enabled = on;
        p["edt" + pre + s].Enabled = on;
    }
}

template <class V>
void TPF301::ShowWallFaces(int PageIndex, const std::string& Pre, const V& Values) {
    TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    // For these three groups a stored 1 checks button 1, and any other value checks button 0.
    CheckTag(p, "Dir", Values.SurfaceDirection == 1 ? 1 : 0);
    CheckTag(p, "Gai", Values.Cladding == 1 ? 1 : 0);
    CheckTag(p, "Dan", Values.Insulation == 1 ? 1 : 0);
    // The stored codes, kept when no line carries them.
    const auto page = static_cast<uint8_t>(PageIndex);
    // Builds the full name from the page's prefix: WallInp1 and FrMen give cmbWallInp1_FrMen.
    const auto show = [&](const char* Name, int32_t Code) { ShowStoredCode(page, "cmb" + Pre + "_" + Name, Code); };
    // The gable page has no face boards, only the finishes.
    constexpr bool boards = requires { Values.FrontBoard; };
    // Decided at compile time, so the gable type, which has no board members, can use the same
    // template.
    if constexpr (boards) {
        show("FrMen", Values.FrontBoard);
        show("FrZ", Values.FrontBoardHeight);
    }
    show("FrSiage", Values.FrontFinish);
    if constexpr (boards) {
        show("BkMen", Values.BackBoard);
        show("BkZ", Values.BackBoardHeight);
    }
    show("BkSiage", Values.BackFinish);
    show("ZikuGumi", Values.FramingLoad);
}

template <class V>
void TPF301::ReadWallFaces(int PageIndex, V& Values) const {
    // Reads the three radio groups alone. The board and finish codes are read by each page's
    // reader, since the pages differ in which combos they have and when those count.
    const TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    Values.SurfaceDirection = static_cast<uint8_t>(CheckedTag(p, "Dir", 0));
    Values.Cladding = static_cast<uint8_t>(CheckedTag(p, "Gai", 0));
    Values.Insulation = static_cast<uint8_t>(CheckedTag(p, "Dan", 0));
}

// ---------------------------------------------------------------- 壁

void TPF301::SaveWallPageVisibility() {
    // Used for Purpose 2. It must be paired with RestoreWallPageVisibility: a second save before
    // the restore would record the hidden state and the reduced size as the normal ones.
    TPanelPage& p = fPages[37];
    fWallPanelSize = {p.Width, p.Height};
    for (size_t i = 0; i < cWallPageControls.size(); ++i) {
        TPanelControl& c = p[cWallPageControls[i]];
        fWallPageVisibility[i] = c.Visible;
        c.Visible = false;
    }
    // Only the calculation group, at the page's top left.
    p.Width = 520 + 4;
    p.Height = 150 + 4;
}

void TPF301::RestoreWallPageVisibility() {
    TPanelPage& p = fPages[37];
    // Relies on the same order of cWallPageControls as the save, because the states are kept by
    // position.
    for (size_t i = 0; i < cWallPageControls.size(); ++i) p[cWallPageControls[i]].Visible = fWallPageVisibility[i];
    p.Width = fWallPanelSize.first;
    p.Height = fWallPanelSize.second;
}

bool TPF301::ReadWallInp(const TPanelCall& Call, TWallInputValues& V) {
    // Checked here as well as in RunReader, because the page is already altered before RunReader
    // when Purpose is 2.
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[37];
    // Purpose 1 shows the values of V; the other purposes start from the project defaults. The
    // step runs when the page is shown, not on a silent read.
    auto fill = [&] {
        p["rdoWallInp_M4"].Enabled = V.Purpose == 1;
        if (V.Purpose == 1) {
            // -1 is 手入力 (line 0, object 0, as the master's code 0 of
            // line 1); a stored code no line carries is kept.
            if (V.WallCode == -1) p["cmbWallInp_Code"].Combo.Select(0);
            else ShowStoredCode(37, "cmbWallInp_Code", V.WallCode, 1);
            p.CheckRadio(V.WallClass == 1 ? "rdoWallInp_S2" : "rdoWallInp_S1");
            p["chkWallInp_Bai"].Checked = V.FactorValid;
            p["edtWallInp_Bai"].Text = FloatToStrTrim(V.Factor);
            p["edtWallInp_Atu"].Text = Inner100ToStr(V.Thickness);
            ShowStudRows(37, V);
            // Comes after ShowStudRows so that it overrides the method just checked there: a wall
            // without a master code shows M4.
            if (p["cmbWallInp_Code"].Combo.ItemIndex <= 0) p.CheckRadio("rdoWallInp_M4");
            p["chkWallInp_MC1"].Checked = V.UpperNotch;
            p["chkWallInp_MC2"].Checked = V.LowerNotch;
            ShowStoredCode(37, "cmbWallInp_MT1", V.UpperNotchKind);
            ShowStoredCode(37, "cmbWallInp_MT2", V.LowerNotchKind);
            // Both braces of a face (a cross) check no button and are kept.
            ShowStoredTag(p, "F", BraceRowTag(V.Flags, cBraceFirstSlash, cBraceFirstBack), kCrossSaid);
            ShowStoredTag(p, "R", BraceRowTag(V.Flags, cBraceSecondSlash, cBraceSecondBack), kCrossSaid);
            ShowMemberRow(p, 21, V.BraceMaterial, V.BraceWidthCode, V.BraceHeightCode, "cmbWallInp_SZai",
                       "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH", false);
            p["chkWallInp_EdgeS"].Checked = V.StudAtStart;
            p["chkWallInp_EdgeE"].Checked = V.StudAtEnd;
            ShowWallFaces(37, "WallInp", V);
            p["chkWallInp_BeamTei"].Checked = V.BeamReduction;
            p["edtWallInp_BeamSTei"].Text = FloatToStrTrim(V.ReductionMinus);
            p["edtWallInp_BeamETei"].Text = FloatToStrTrim(V.ReductionPlus);
            // Run after the box is set, so that the two reduction edits are enabled to match it.
            chkWallInp_BeamTeiClick(0);
            p["chkWallInp_Shihou"].Checked = V.FourSided;
            // Values above 2 are shown as 0.
            CheckTag(p, "Yuka", V.BraceAndFloor <= 2 ? V.BraceAndFloor : 0);
        } else {
            // Keeps the snap radios greyed for a new wall; the choice in V.StudOnGrid is still
            // checked on the next line.
            p["lblWallInp_MGridSnap"].Tag = 0;
            p.CheckRadio(V.StudOnGrid ? "rdoWallInp_MGridSnap2" : "rdoWallInp_MGridSnap1");
            LoadWallFramingDefaults();
            // The defaults check the project's stud method: a wall picked from
            // the master keeps the master's on every showing.
            ShowMasterStudMethod();
            CheckTag(p, "Yuka", 0);
            // A new wall keeps the braces last chosen; a row a change page
            // left with none checked shows 無し.
            ShowStoredTag(p, "F", CheckedTag(p, "F", 0));
            ShowStoredTag(p, "R", CheckedTag(p, "R", 0));
        }
        ShowProjectDefaultHints(37);
    };
    // The page is reduced before RunReader shows it, so the restores below must cover every way
    // out: exception, cancel and OK.
    if (V.Purpose == 2) SaveWallPageVisibility();
    bool ok = false;
    try {
        ok = RunReader(Call, 37, false, fill);
    } catch (...) {
        // Without this, an exception would leave the wall page with its controls hidden for the
        // next showing.
        if (V.Purpose == 2) RestoreWallPageVisibility();
        throw;
    }
    if (V.Purpose == 2) RestoreWallPageVisibility();
    if (!ok) return false;
    V.WallCode = p["cmbWallInp_Code"].Combo.ItemIndex == 0 ? -1 : StoredCodeOf(37, "cmbWallInp_Code");
    V.WallClass = p["rdoWallInp_S2"].Checked ? 1 : 0;
    V.FactorValid = p["chkWallInp_Bai"].Checked;
    // Text that is no number keeps the caller's factor.
    V.Factor = StrictFloat(p["edtWallInp_Bai"].Text, V.Factor);
    V.Thickness = Hundredths(p["edtWallInp_Atu"]);
    ReadStudRows(37, V);
    V.UpperNotch = p["chkWallInp_MC1"].Checked;
    V.LowerNotch = p["chkWallInp_MC2"].Checked;
    // An absent code is negative and would wrap in the cast, -1 becoming 255, so it is raised to 0
    // first.
    V.UpperNotchKind = static_cast<uint8_t>(std::max(0, StoredCodeOf(37, "cmbWallInp_MT1")));
    V.LowerNotchKind = static_cast<uint8_t>(std::max(0, StoredCodeOf(37, "cmbWallInp_MT2")));
    // V.Flags is changed in place: bits outside the two brace pairs survive, and so does a row
    // with no button checked.
    ReadBraceRow(p, "F", cBraceFirstSlash, cBraceFirstBack, V.Flags);
    ReadBraceRow(p, "R", cBraceSecondSlash, cBraceSecondBack, V.Flags);
    const TPanelMember b = ReadMemberRow(p, "cmbWallInp_SZai", "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH");
    V.BraceMaterial = b.Material;
    V.BraceWidthCode = b.WidthCode;
    V.BraceHeightCode = b.HeightCode;
    V.StudAtStart = p["chkWallInp_EdgeS"].Checked;
    V.StudAtEnd = p["chkWallInp_EdgeE"].Checked;
    ReadWallFaces(37, V);
    V.Further1 = V.Further2 = false;
    V.FrontBoard = StoredCodeOf(37, "cmbWallInp_FrMen");
    V.FrontBoardHeight = StoredCodeOf(37, "cmbWallInp_FrZ");
    V.FrontFinish = StoredCodeOf(37, "cmbWallInp_FrSiage");
    V.BackBoard = StoredCodeOf(37, "cmbWallInp_BkMen");
    V.BackBoardHeight = StoredCodeOf(37, "cmbWallInp_BkZ");
    V.BackFinish = StoredCodeOf(37, "cmbWallInp_BkSiage");
    V.FramingLoad = StoredCodeOf(37, "cmbWallInp_ZikuGumi");
    V.BeamReduction = p["chkWallInp_BeamTei"].Checked;
    V.ReductionMinus = static_cast<double>(StrToFloatLoose(p["edtWallInp_BeamSTei"].Text));
    V.ReductionPlus = static_cast<double>(StrToFloatLoose(p["edtWallInp_BeamETei"].Text));
    V.FourSided = false;
    V.BraceAndFloor = static_cast<uint8_t>(CheckedTag(p, "Yuka", 0));
    return true;
}

void TPF301::rdoWallInp_FSClick(std::string_view Name) {
    // Keeps the braces of the two faces from standing in the same S or E position. The button just
    // clicked wins and the other face moves: clicking FS while RS is checked turns RS into RE.
    TPanelPage& p = fPages[37];
    auto on = [&](const char* n) { return p[n].Checked; };
    if (Name == "rdoWallInp_FS" && on("rdoWallInp_RS")) p.CheckRadio("rdoWallInp_RE");
    if (Name == "rdoWallInp_FE" && on("rdoWallInp_RE")) p.CheckRadio("rdoWallInp_RS");
    if (Name == "rdoWallInp_RS" && on("rdoWallInp_FS")) p.CheckRadio("rdoWallInp_FE");
    if (Name == "rdoWallInp_RE" && on("rdoWallInp_FE")) p.CheckRadio("rdoWallInp_FS");
    // The brace material and size count only when at least one face has a brace.
    const bool brace = on("rdoWallInp_FS") || on("rdoWallInp_FE") || on("rdoWallInp_RS") || on("rdoWallInp_RE");
    for (const char* n : {"cmbWallInp_SZai", "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH", "btnWallInp_SMast"})
        p[n].Enabled = brace;
}

// Applies a picked wall code. Everything an earlier code may have locked is enabled first; then
// the fields the new code prescribes are filled and locked again.
void TPF301::cmbWallInp_Codelick() {
    TPanelPage& p = fPages[37];
    for (const char* n : {"rdoWallInp_S1", "rdoWallInp_S2", "edtWallInp_Bai", "edtWallInp_Atu", "rdoWallInp_M1",
                          "rdoWallInp_M2", "rdoWallInp_M3"})
        p[n].Enabled = true;
    const TComboState& code = p["cmbWallInp_Code"].Combo;
    const int row = code.ItemIndex > 0 && gMastWall ? gMastWall->IndexOfCode(ObjectOf(code)) : -1;
    if (row < 0) {
        // With manual entry or a code missing from the master, the stud method goes back to the
        // base one: fStudBase 2 checks rdoWallInp_M2. The other fields keep their text.
        const std::string def = Suffix("rdoWallInp_M", fStudBase);
        if (p.Has(def)) p.CheckRadio(def);
        return;
    }
    const TMastGeneral& m = *gMastWall->Get(row);
    using WC = TWallCodeColumns;
    p.CheckRadio("rdoWallInp_M1");
    // Class 1 checks S2 and locks S1; any other class does the reverse.
    const bool inner = m.GetInt(WC::Class) == 1;
    p.CheckRadio(inner ? "rdoWallInp_S2" : "rdoWallInp_S1");
    p[inner ? "rdoWallInp_S1" : "rdoWallInp_S2"].Enabled = false;
    // The faces left to the project defaults show those of the class the
    // code gives, not of the class shown before.
    ShowProjectDefaultHints(37);
    // The master stores tenths, so 25 is shown as 2.5.
    p["edtWallInp_Bai"].Text = FloatToStrTrim(static_cast<Extended>(m.GetInt(WC::Multiplier)) / 10);
    // Called by hand so that the work done on leaving the edit also happens when its text is set
    // from code.
    edtWallInp_BaiExit();
    p["edtWallInp_Bai"].Enabled = false;
    // Also kept in tenths: 125 is shown as 12.5.
    p["edtWallInp_Atu"].Text = FloatToStrTrim(static_cast<Extended>(m.GetInt(WC::Thickness)) / 10);
    p["edtWallInp_Atu"].Enabled = false;
    ShowMasterStudMethod();
    if (m.GetInt(WC::Braces) == 1) {
        // Sets the first face alone; the other row keeps its button. A code without braces checks
        // the N button on both faces.
        p.CheckRadio("rdoWallInp_FS");
    } else {
        p.CheckRadio("rdoWallInp_FN");
        p.CheckRadio("rdoWallInp_RN");
    }
}

// Returns the master row behind the chosen line, or null for manual entry, no selection, no wall
// master or an unknown code. The row belongs to gMastWall and must not be deleted by the caller.
const TMastGeneral* TPF301::PickedWallMaster() const {
    const TComboState& code = fPages[37]["cmbWallInp_Code"].Combo;
    const int row = code.ItemIndex > 0 && gMastWall ? gMastWall->IndexOfCode(ObjectOf(code)) : -1;
    return row < 0 ? nullptr : gMastWall->Get(row);
}

// Limits the stud method to what the picked code allows and does nothing without one. It is also
// run after the project defaults are loaded, which would otherwise leave the project's method
// checked.
void TPF301::ShowMasterStudMethod() {
    const TMastGeneral* m = PickedWallMaster();
    if (!m) return;
    TPanelPage& p = fPages[37];
    for (const char* n : {"rdoWallInp_M1", "rdoWallInp_M2", "rdoWallInp_M3"}) p[n].Enabled = true;
    if (m->GetInt(TWallCodeColumns::Studs) == 1) {
        // A code with studs starts at M2, leaves M3 open and locks M1; a code without studs leaves
        // just M1 of the three.
        p.CheckRadio("rdoWallInp_M2");
        // The handler is called with the method's tag, one less than the number in the radio's
        // name, to update the dependent controls.
        StudMethodClick(37, 1);
        p["rdoWallInp_M1"].Enabled = false;
    } else {
        p.CheckRadio("rdoWallInp_M1");
        StudMethodClick(37, 0);
        p["rdoWallInp_M2"].Enabled = p["rdoWallInp_M3"].Enabled = false;
    }
}

// ---------------------------------------------------------------- 雑壁

int TPF301::PartialWallKindIndex() const {
    // With no button checked the result is 0, the hanging wall, so callers can use it as an index
    // without a test.
    const TPanelPage& p = fPages[38];
    for (int i = 0; i < 5; ++i)
        if (p[kKinds[i]].Checked) return i;
    return 0;
}

int TPF301::BulkPartialWallKindIndex() const {
    const TPanelPage& p = fPages[107];
    for (int i = 0; i < 5; ++i)
        if (p[kBulkKinds[i]].Checked) return i;
    // Unlike the single-wall page, no checked button is a real state here, meaning the walls
    // differ, so it must stay apart from 0. Test it before indexing kKindCodes.
    return -1;
}

// Height of the ceiling measured from the given layer. With floor level 50000, ceiling height
// 240000 and a layer at 50000 with offset 1000 it is 290000 - 51000 = 239000, or 2390 mm. Levels
// outside 1 to 5 give 0.
double TPF301::CeilingAboveLayer(int32_t Layer) const {
    const uint8_t level = LevelByteOf(Layer);
    if (level < 1 || level > 5) return 0;
    return static_cast<double>(OpenFloorLevels()[level] + OpenBuildInfo().CL[level]) - LevelOf(Layer) - OffsetOf(Layer);
}

// Enables what the chosen kind needs. It changes one value too, the top height of a partition
// wall.
void TPF301::rdoWallInp1_syuClick() {
    TPanelPage& p = fPages[38];
    const int kind = PartialWallKindIndex();
    auto set = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names) p[n].Enabled = on;
    };
    // A hanging wall has no top to enter and a waist wall no bottom, matching the values the
    // reader sets for them. The lintel belongs to hanging walls, the sill to waist and balcony
    // walls.
    const bool top = kind != 0, bottom = kind != 1, lintel = kind == 0, sill = kind == 1 || kind == 2;
    set({"lblWallInp1_Z1", "edtWallInp1_Z1", "lblWallInp1_Z1mm"}, top);
    set({"lblWallInp1_Z2", "edtWallInp1_Z2", "lblWallInp1_Z2mm"}, bottom);
    set({"grpWallInp1_MaguG", "cmbWallInp1_FrZ", "cmbWallInp1_BkZ"}, lintel);
    // The group's own controls are switched as well as the group itself.
    SetChildrenEnabled(38, "grpWallInp1_MaguG", lintel);
    p["grpWallInp1_MDaiG"].Enabled = sill;
    SetChildrenEnabled(38, "grpWallInp1_MDaiG", sill);
    p["chkWallInp1_Tenjyo"].Enabled = kind == 4;
    // With method M4 checked, both notch boxes keep their present state.
    if (!p["rdoWallInp1_Maba4"].Checked) {
        p["chkWallInp1_MabaC1"].Enabled = kind == 0;
        p["chkWallInp1_MabaC2"].Enabled = kind == 1 || kind == 2;
    }
    // Proposes the ceiling height as top and overwrites what was typed, so a stored top has to be
    // set after this handler has run.
    if (kind == 4) p["edtWallInp1_Z1"].Text = Inner100ToStr(CeilingAboveLayer(fHeightLayer));
}

bool TPF301::ReadWallInp1(const TPanelCall& Call, TPartialWallValues& V) {
    // Shows and reads a partial wall. On the page heights are relative to the level record, while
    // V holds them with the record's offset included.
    TPanelPage& p = fPages[38];
    auto fill = [&] {
        p["lblWallInp1_Kijun"].Caption = LevelName(V.Layer);
        p["rdoWallInp1_Maba4"].Enabled = V.Change;
        // Set before the kind handler runs, because that handler works out the ceiling height from
        // it.
        fHeightLayer = V.Layer;
        const double offset = OffsetOf(V.Layer);
        if (V.Change) {
            // The parapet button is open just for existing walls; the new-wall branch disables it
            // again.
            p["RdoWallInp1_Para"].Enabled = true;
            p.CheckRadio(kKinds[KindButton(V.Kind)]);
            // Placed before the stored heights are written, so the top proposed for a partition
            // wall does not replace the stored one.
            rdoWallInp1_syuClick();
            p["edtWallInp1_Atu"].Text = Inner100ToStr(V.Thickness);
            // Takes off the offset that the read adds back: a stored top of 95000 with an offset
            // of 5000 shows as 900 mm.
            p["edtWallInp1_Z1"].Text = Inner100ToStr(V.Top - offset);
            p["edtWallInp1_Z2"].Text = Inner100ToStr(V.Bottom - offset);
            p["chkWallInp1_Magu"].Checked = V.Lintel;
            ShowMemberRow(p, 22, V.LintelMaterial, V.LintelWidthCode, V.LintelHeightCode, "cmbWallInp1_MaguZai",
                       "cmbWallInp1_MaguTou", "cmbWallInp1_MaguW", "cmbWallInp1_MaguH", false);
            p["chkWallInp1_MaguCut"].Checked = V.LintelNotchesStuds;
            p["chkWallInp1_MDai"].Checked = V.Sill;
            ShowMemberRow(p, 23, V.SillMaterial, V.SillWidthCode, V.SillHeightCode, "cmbWallInp1_MDaiZai",
                       "cmbWallInp1_MDaiTou", "cmbWallInp1_MDaiW", "cmbWallInp1_MDaiH", false);
            p["chkWallInp1_MDaiCut"].Checked = V.SillNotchesStuds;
            ShowStudRows(38, V);
            p["chkWallInp1_MabaC1"].Checked = V.UpperNotch;
            p["chkWallInp1_MabaC2"].Checked = V.LowerNotch;
            p["chkWallInp1_MabaEdgeS"].Checked = V.StudAtStart;
            p["chkWallInp1_MabaEdgeE"].Checked = V.StudAtEnd;
            ShowStoredCode(38, "cmbWallInp1_MT1", V.UpperNotchKind);
            ShowStoredCode(38, "cmbWallInp1_MT2", V.LowerNotchKind);
            p["chkWallInp1_Rafu"].Checked = V.Rough;
            p["chkWallInp1_Tenjyo"].Checked = V.CeilingSpace;
            p["chkWallInp1_MaguColm"].Checked = V.LintelIntoColumn;
            p["chkWallInp1_MDaiColm"].Checked = V.SillIntoColumn;
            ShowWallFaces(38, "WallInp1", V);
            p["chkWallInp1_BeamTei"].Checked = V.BeamReduction;
            p["edtWallInp1_BeamSTei"].Text = FloatToStrTrim(V.ReductionMinus);
            p["edtWallInp1_BeamETei"].Text = FloatToStrTrim(V.ReductionPlus);
            chkWallInp_BeamTeiClick(1);
        } else {
            p["lblWallInp1_MGridSnap"].Tag = 0;
            p.CheckRadio(V.StudOnGrid ? "rdoWallInp1_MGridSnap2" : "rdoWallInp1_MGridSnap1");
            rdoWallInp1_syuClick();
            p["RdoWallInp1_Para"].Enabled = false;
            LoadWallFramingDefaults();
            LoadOpeningFramingDefaults(false);
        }
        ShowProjectDefaultHints(38);
    };
    if (!RunReader(Call, 38, false, fill)) return false;
    const int kind = PartialWallKindIndex();
    V.Kind = kKindCodes[kind];
    // Looks from the last button down. The hanging wall needs no test, as it is what the line
    // above gives when no button is checked.
    for (int i = 4; i >= 1; --i)
        if (p[kKinds[i]].Checked) {
            V.Kind = kKindCodes[i];
            break;
        }
    V.Thickness = Hundredths(p["edtWallInp1_Atu"]);
    // Uses the layer of the last showing and not V.Layer, because the texts on the page were
    // written relative to that one.
    const double offset = OffsetOf(fHeightLayer);
    V.Top = Hundredths(p["edtWallInp1_Z1"]) + offset;
    V.Bottom = Hundredths(p["edtWallInp1_Z2"]) + offset;
    // A hanging wall reaches the beam; a waist wall stands on the height layer.
    if (V.Kind == kWallHanging) V.Top = 0;
    // The typed bottom is dropped for a waist wall, whose edit is greyed; only the record's offset
    // remains.
    if (V.Kind == kWallWaist) V.Bottom = offset;
    V.Lintel = p["chkWallInp1_Magu"].Checked;
    V.Sill = p["chkWallInp1_MDai"].Checked;
    ReadMemberCodes(p, "cmbWallInp1_Magu", V.LintelMaterial, V.LintelWidthCode, V.LintelHeightCode);
    ReadMemberCodes(p, "cmbWallInp1_MDai", V.SillMaterial, V.SillWidthCode, V.SillHeightCode);
    V.LintelNotchesStuds = p["chkWallInp1_MaguCut"].Checked;
    V.SillNotchesStuds = p["chkWallInp1_MDaiCut"].Checked;
    ReadStudRows(38, V);
    // A tick can remain in a box that the kind handler has greyed, so a notch counts only if its
    // box is also enabled.
    auto usable = [&](const char* n) { return p[n].Enabled && p[n].Checked; };
    V.UpperNotch = usable("chkWallInp1_MabaC1");
    V.LowerNotch = usable("chkWallInp1_MabaC2");
    V.StudAtStart = p["chkWallInp1_MabaEdgeS"].Checked;
    V.StudAtEnd = p["chkWallInp1_MabaEdgeE"].Checked;
    V.UpperNotchKind = static_cast<uint8_t>(std::max(0, StoredCodeOf(38, "cmbWallInp1_MT1")));
    V.LowerNotchKind = static_cast<uint8_t>(std::max(0, StoredCodeOf(38, "cmbWallInp1_MT2")));
    V.Rough = false;
    V.LintelIntoColumn = V.SillIntoColumn = true;
    V.CeilingSpace = false;
    ReadWallFaces(38, V);
    V.Further1 = V.Further2 = false;
    V.FrontBoard = StoredCodeOf(38, "cmbWallInp1_FrMen");
    // The board height combos are open for hanging walls alone; for the other kinds the code is
    // -1, whatever line is still selected. The back side works the same way.
    V.FrontBoardHeight = (p["cmbWallInp1_FrZ"].Enabled ? StoredCodeOf(38, "cmbWallInp1_FrZ") : -1);
    V.FrontFinish = StoredCodeOf(38, "cmbWallInp1_FrSiage");
    V.BackBoard = StoredCodeOf(38, "cmbWallInp1_BkMen");
    V.BackBoardHeight = (p["cmbWallInp1_BkZ"].Enabled ? StoredCodeOf(38, "cmbWallInp1_BkZ") : -1);
    V.BackFinish = StoredCodeOf(38, "cmbWallInp1_BkSiage");
    V.FramingLoad = StoredCodeOf(38, "cmbWallInp1_ZikuGumi");
    V.BeamReduction = p["chkWallInp1_BeamTei"].Checked;
    V.ReductionMinus = static_cast<double>(StrToFloatLoose(p["edtWallInp1_BeamSTei"].Text));
    V.ReductionPlus = static_cast<double>(StrToFloatLoose(p["edtWallInp1_BeamETei"].Text));
    return true;
}

// ---------------------------------------------------------------- 妻壁

bool TPF301::ReadWallInp2(const TPanelCall& Call, TGableWallValues& V) {
    // Shows and reads a gable wall with the shared stud and face routines. The page has no upper
    // notch, edge studs or boards, so those values have no counterpart here.
    TPanelPage& p = fPages[51];
    auto fill = [&] {
        p["rdoWallInp2_M4"].Enabled = V.Change;
        if (V.Change) {
            p["chkWallInp2_Bai"].Checked = V.FactorValid;
            p["edtWallInp2_Bai"].Text = FloatToStrTrim(V.Factor);
            p["edtWallInp2_Atu"].Text = Inner100ToStr(V.Thickness);
            ShowStudRows(51, V);
            // Set after ShowStudRows, which leaves the notches to its caller.
            p["chkWallInp2_MC2"].Checked = V.LowerNotch;
            ShowStoredCode(51, "cmbWallInp2_MT2", V.LowerNotchKind);
            ShowMemberRow(p, 30, V.HeadTieMaterial, V.HeadTieWidthCode, V.HeadTieHeightCode, "cmbWallInp2_AZai",
                       "cmbWallInp2_ATou", "cmbWallInp2_AW", "cmbWallInp2_AH", false);
            p["chkWallInp2_Atm"].Checked = V.HeadTie;
            ShowWallFaces(51, "WallInp2", V);
        } else {
            // As on the other wall pages, 0 keeps the snap radios greyed for a new wall.
            p["lblWallInp2_MGridSnap"].Tag = 0;
            p.CheckRadio(V.StudOnGrid ? "rdoWallInp2_MGridSnap2" : "rdoWallInp2_MGridSnap1");
            LoadWallFramingDefaults();
        }
        ShowProjectDefaultHints(51);
    };
    if (!RunReader(Call, 51, false, fill)) return false;
    V.FactorValid = p["chkWallInp2_Bai"].Checked;
    V.Factor = StrictFloat(p["edtWallInp2_Bai"].Text, V.Factor);
    V.Thickness = Hundredths(p["edtWallInp2_Atu"]);
    ReadStudRows(51, V);
    V.LowerNotch = p["chkWallInp2_MC2"].Checked;
    // A missing kind would be -1, so it is raised to 0 before the cast to a byte.
    V.LowerNotchKind = static_cast<uint8_t>(std::max(0, StoredCodeOf(51, "cmbWallInp2_MT2")));
    const TPanelMember t = ReadMemberRow(p, "cmbWallInp2_AZai", "cmbWallInp2_ATou", "cmbWallInp2_AW", "cmbWallInp2_AH");
    V.HeadTieMaterial = t.Material;
    V.HeadTieWidthCode = t.WidthCode;
    V.HeadTieHeightCode = t.HeightCode;
    V.HeadTie = true;
    ReadWallFaces(51, V);
    V.Further1 = V.Further2 = false;
    for (TGablePanelSetting& s : V.PanelSettings) s = TGablePanelSetting{};
    V.FrontFinish = StoredCodeOf(51, "cmbWallInp2_FrSiage");
    V.BackFinish = StoredCodeOf(51, "cmbWallInp2_BkSiage");
    V.FramingLoad = StoredCodeOf(51, "cmbWallInp2_ZikuGumi");
    return true;
}

void TPF301::rdoWallInp2_PP1Click(int32_t Tag) {
    // The four boxes and their edits can be used with tag 1 and are greyed with any other; ticks
    // and texts stay.
    TPanelPage& p = fPages[51];
    for (int i = 1; i <= 4; ++i) {
        p[Suffix("chkWallInp2_PP", i)].Enabled = Tag == 1;
        p[Suffix("edtWallInp2_PP", i)].Enabled = Tag == 1;
    }
}

// ---------------------------------------------------------------- パネル壁

bool TPF301::ReadWallInp3(const TPanelCall& Call, TPanelWallValues& V) {
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[39];
    auto fill = [&] {
        // The factor box starts ticked at each showing, for new and existing walls alike;
        // V.FactorValid carries the user's answer back but is not shown.
        p["chkWallInp3_Bai"].Checked = true;
        if (V.Fill) {
            p["edtWallInp3_Bai"].Text = FloatToStrTrim(V.Factor);
            p["edtWallInp3_Zure"].Text = Inner100ToStr(V.Shift);
            p["edtWallInp3_Atsu"].Text = Inner100ToStr(V.PanelWidth);
            p["chbWallInp3_Dsyaku"].Checked = V.NoFootGroove;
        } else {
            for (const char* n : {"edtWallInp3_Zure", "lblWallInp3_Zure", "lblWallInp3_ZureU"})
                p[n].Enabled = V.ShiftAllowed;
            // A shift left from an earlier showing would still be read from the greyed edit, so
            // the text is reset to zero.
            if (!V.ShiftAllowed) p["edtWallInp3_Zure"].Text = "0";
        }
    };
    if (!RunReader(Call, 39, false, fill)) return false;
    V.FactorValid = p["chkWallInp3_Bai"].Checked;
    // As on the wall page, text that is no number leaves the caller's factor in place.
    V.Factor = StrictFloat(p["edtWallInp3_Bai"].Text, V.Factor);
    V.Shift = Hundredths(p["edtWallInp3_Zure"]);
    V.PanelWidth = Hundredths(p["edtWallInp3_Atsu"]);
    V.NoFootGroove = p["chbWallInp3_Dsyaku"].Checked;
    return true;
}

// ---------------------------------------------------------------- 一括変更

void TPF301::cmbWallChgA1_CodeClick() {
    // Bulk page counterpart of cmbWallInp_Codelick: it unlocks, then fills and locks class, factor
    // and thickness, but has no stud method or braces to set.
    TPanelPage& p = fPages[107];
    for (const char* n : {"rdoWallChgA1_S1", "rdoWallChgA1_S2", "edtWallChgA1_Bai", "edtWallChgA1_Atu"})
        p[n].Enabled = true;
    const TComboState& code = p["cmbWallChgA1_Code"].Combo;
    // The two lines in front of the master rows are skipped, so for them the fields just stay
    // unlocked.
    if (code.ItemIndex <= 1 || !gMastWall) return;
    const int row = gMastWall->IndexOfCode(ObjectOf(code));
    if (row < 0) return;
    const TMastGeneral& m = *gMastWall->Get(row);
    using WC = TWallCodeColumns;
    const bool inner = m.GetInt(WC::Class) == 1;
    p.CheckRadio(inner ? "rdoWallChgA1_S2" : "rdoWallChgA1_S1");
    // Locks the class the code does not have, so that the choice cannot contradict the master.
    p[inner ? "rdoWallChgA1_S1" : "rdoWallChgA1_S2"].Enabled = false;
    // Both master values are in tenths: 30 is shown as 3 and 125 as 12.5.
    p["edtWallChgA1_Bai"].Text = FloatToStrTrim(static_cast<Extended>(m.GetInt(WC::Multiplier)) / 10);
    p["edtWallChgA1_Atu"].Text = FloatToStrTrim(static_cast<Extended>(m.GetInt(WC::Thickness)) / 10);
    p["edtWallChgA1_Bai"].Enabled = p["edtWallChgA1_Atu"].Enabled = false;
}

void TPF301::RdoWallChgA2_SyuClick() {
    TPanelPage& p = fPages[107];
    const int kind = BulkPartialWallKindIndex();
    // The kind may be -1 here, when the marked walls differ: the top is then open and the bottom
    // greyed.
    const bool top = kind != 0, bottom = kind == 0 || kind == 2 || kind == 3;
    for (const char* n : {"lblWallChgA2_Z1", "edtWallChgA2_Z1"}) p[n].Enabled = top;
    for (const char* n : {"lblWallChgA2_Z2", "edtWallChgA2_Z2"}) p[n].Enabled = bottom;
    p["chkWallChgA2_Tenjyo"].Enabled = kind == 4;
    // Overwrites the top text, so ReadPage107 calls this handler before it writes the walls'
    // common top.
    if (kind == 4) p["edtWallChgA2_Z1"].Text = Inner100ToStr(CeilingAboveLayer(fHeightLayer));
}

namespace {

void ShowFlag(TPanelControl& Box, const TChgValueRec& R) {
    // A value the walls do not share is shown greyed and unticked; ReadFlag takes the grey state
    // as no change.
    Box.Grayed = !R.Known;
    Box.Checked = R.Known && R.Flag;
}

// A greyed box that was left greyed keeps each wall's value.
void ReadFlag(const TPanelControl& Box, TChgValueRec& R) {
    // Enabled is tested too, because it is cleared for a box the page does not offer; its state
    // must not count as an answer.
    R.Known = R.Enabled && !Box.Grayed;
    if (R.Known) R.Flag = Box.Checked;
}

void ReadText(const TPanelControl& Edit, TChgValueRec& R, bool Length) {
    // An empty edit means no common value, and each wall keeps its own. As a length, 120 becomes
    // 12000 hundredths; otherwise the number is taken as it is.
    R.Known = !Edit.Text.empty();
    if (R.Known) R.Value = static_cast<double>(Length ? StrToInner100(Edit.Text) : StrToFloatLoose(Edit.Text));
}

}  // namespace

bool TPF301::ReadPage107(const TPanelCall& Call, TBulkWallValues& V) {
    // Runs its own sequence instead of RunReader: prepare the page, fill the part for the wall
    // group, show it modally, then read it.
    TPanelPage& p = fPages[107];
    // Reading back takes the values from a page that is still on screen and fills nothing; without
    // one it fails and leaves V alone.
    if (Call.Mode == cPanelModeReadBack) {
        if (!fView || !fView->OnScreen()) return false;
        ReadBulkWall(V);
        return true;
    }
    fCurrentLevel = LevelByteOf(V.Layer);
    const char* panels[3] = {"pnlWallChgA1", "pnlWallChgA2", "pnlWallChgA3"};
    // A group above 2 is handled as 0, here and again in ReadBulkWall, so both work on the same
    // panel.
    const uint8_t group = V.Group <= 2 ? V.Group : 0;
    const int heights[3] = {120, 130, 40};
    // Set before ShowPage, because each group's panel needs a different page height.
    p.Height = heights[group];
    ShowPage(107, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, Call.Mode);
    // A panel already on screen stays where it is.
    if (!fView || !fView->OnScreen()) PlacePanel(Call.X, Call.Y, Call.Anchor);
    SetCaption(Call.Caption);
    for (int i = 0; i < 3; ++i) p[panels[i]].Visible = i == group;
    auto text = [&](const char* n, const TChgValueRec& r, bool length) {
        p[n].Text = !r.Known ? std::string() : length ? Inner100ToStr(r.Value) : FloatToStrTrim(r.Value);
    };
    auto valid = [&](const char* n) {
        TPanelControl& box = p[n];
        if (box.Visible && !box.HiddenForGood)
            ShowFlag(box, V.FactorValid);
        else
            V.FactorValid.Enabled = false;
    };
    if (group == 0) {
        TComboState& code = p["cmbWallChgA1_Code"].Combo;
        code.Clear();
        // Two fixed lines precede the master rows, both with object 0, so the master row at
        // position i lands on line i + 2.
        code.Items.AddObject("", 0);
        code.Items.AddObject("手入力", 0);
        if (gMastWall)
            for (int i = 0; i < gMastWall->Count(); ++i)
                code.Items.AddObject(gMastWall->Get(i)->Name, gMastWall->Get(i)->Code);
        if (V.Code.Known) {
            int line = -1;
            for (int i = 1; i < code.Items.Count() && line < 0; ++i)
                if (code.Items.Objects(i) == V.Code.Code) line = i;
            code.Select(line >= 0 ? line : 0);
            cmbWallChgA1_CodeClick();
        } else {
            // The walls have different codes: with no line and no text, ReadBulkWall reports the
            // code as unknown.
            code.Select(-1);
            code.Text.clear();
        }
        // Both buttons stay off when the class is not shared, which the read takes as unknown.
        p["rdoWallChgA1_S1"].Checked = V.ClassOrKind.Known && V.ClassOrKind.Code != 1;
        p["rdoWallChgA1_S2"].Checked = V.ClassOrKind.Known && V.ClassOrKind.Code == 1;
        text("edtWallChgA1_Bai", V.Factor, false);
        valid("chkWallChgA1_Bai");
        text("edtWallChgA1_Atu", V.Thickness, true);
        ShowFlag(p["chkWallChgA1_Shihou"], V.FourSided);
    } else if (group == 1) {
        p["lblWallChgA2_Kijun"].Caption = LevelName(V.Layer);
        // Needed by the kind handler below and, after OK, by ReadBulkWall to add the offset.
        fHeightLayer = V.Layer;
        // Buttons keep their state between showings, so a kind checked last time has to be cleared
        // first.
        for (const char* n : kBulkKinds) p[n].Checked = false;
        // The walls' common kind; one no button carries (a kind this group
        // picks but offers no button for) checks none and each wall keeps it.
        if (V.ClassOrKind.Known) ShowStoredTag(p, "Syu", V.ClassOrKind.Code);
        else ForgetStoredTag(p, kBulkKinds[0]);
        // Follows the kind selection and precedes the height texts: it depends on the first and
        // may overwrite the second.
        RdoWallChgA2_SyuClick();
        text("edtWallChgA2_Atu", V.Thickness, true);
        const double offset = OffsetOf(V.Layer);
        // Heights are shown relative to the layer, and stay blank when the walls do not share one.
        p["edtWallChgA2_Z1"].Text = V.Top.Known ? Inner100ToStr(V.Top.Value - offset) : std::string();
        p["edtWallChgA2_Z2"].Text = V.Bottom.Known ? Inner100ToStr(V.Bottom.Value - offset) : std::string();
        ShowFlag(p["chkWallChgA2_Rafu"], V.Rough);
        ShowFlag(p["chkWallChgA2_Tenjyo"], V.CeilingSpace);
    } else {
        text("edtWallChgA3_Bai", V.Factor, false);
        valid("chkWallChgA3_Bai");
        text("edtWallChgA3_Atu", V.Thickness, true);
    }
    EnableCalcInputs();
    if (fView) fView->PageChanged();
    if (!fView) return false;
    // After a cancel the page is not read, so the values the caller passed in stand.
    if (!ShowModalGated()) return false;
    ReadBulkWall(V);
    return true;
}

// Used after OK and for reading back. Known tells the caller which values to apply; one that is
// not Known leaves each wall as it is.
void TPF301::ReadBulkWall(TBulkWallValues& V) const {
    const TPanelPage& p = fPages[107];
    const uint8_t group = V.Group <= 2 ? V.Group : 0;
    if (group == 0) {
        const TComboState& code = p["cmbWallChgA1_Code"].Combo;
        // Without a selected line the combo's own text decides, so a cleared combo counts as
        // unknown.
        V.Code.Known = !(code.ItemIndex < 0 ? code.Text : code.Items[code.ItemIndex]).empty();
        if (V.Code.Known) V.Code.Code = code.ItemIndex > 0 ? ObjectOf(code) : -1;
        const bool outer = p["rdoWallChgA1_S1"].Checked, inner = p["rdoWallChgA1_S2"].Checked;
        V.ClassOrKind.Known = outer || inner;
        // Outer is stored as 0 and inner as 1, matching how the class was shown.
        if (V.ClassOrKind.Known) V.ClassOrKind.Code = outer ? 0 : 1;
        ReadText(p["edtWallChgA1_Bai"], V.Factor, false);
        ReadFlag(p["chkWallChgA1_Bai"], V.FactorValid);
        ReadText(p["edtWallChgA1_Atu"], V.Thickness, true);
        V.FourSided.Known = false;
    } else if (group == 1) {
        int first = -1;
        // Searches from the last button down and stops at the first one checked; with none the
        // kind stays unknown.
        for (int i = 4; i >= 0 && first < 0; --i)
            if (p[kBulkKinds[i]].Checked) first = i;
        V.ClassOrKind.Known = first >= 0;
        if (first >= 0) V.ClassOrKind.Code = kKindCodes[first];
        ReadText(p["edtWallChgA2_Atu"], V.Thickness, true);
        const double offset = OffsetOf(fHeightLayer);
        auto height = [&](const char* n, TChgValueRec& r) {
            // A height is taken only together with a known kind; with mixed kinds the walls keep
            // their heights even if text was entered.
            r.Known = V.ClassOrKind.Known && !p[n].Text.empty();
            // Adds back the offset taken off for display: 900 mm typed with an offset of 5000
            // gives 95000.
            if (r.Known) r.Value = Hundredths(p[n]) + offset;
        };
        height("edtWallChgA2_Z1", V.Top);
        height("edtWallChgA2_Z2", V.Bottom);
    } else {
        ReadText(p["edtWallChgA3_Bai"], V.Factor, false);
        ReadFlag(p["chkWallChgA3_Bai"], V.FactorValid);
        ReadText(p["edtWallChgA3_Atu"], V.Thickness, true);
    }
}
