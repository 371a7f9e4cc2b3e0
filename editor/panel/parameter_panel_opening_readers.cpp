// Readers and handlers of the opening, stud detail, storm shutter and
// opening frame pages.

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "geometry/tolerance.h"
#include "model/generation/plan_settings.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"

using namespace panel_pages;

namespace {

// Moves opening, stud detail, opening frame and storm shutter data between value structs and the
// controls of the parameter panel pages. A reader builds a fill lambda that puts the struct on its
// page, hands it to RunReader and, once that succeeds, reads the controls back into the struct.
// The click and change handlers keep dependent controls enabled and filled, and the fill code
// calls several of them directly after setting a box or radio button. Stored codes and tags that
// no control can show are kept through the ShowStored and StoredCodeOf helpers, so accepting a
// page does not replace them. The opening page also shares state through the fOpening fields,
// which must be set before its base point handler runs.
struct TBaseCaptions {
    const char* Centre;
    const char* One;
    const char* Two;
};

// Picks the captions for the three base point buttons. Style 4 speaks of the wall centre and its
// start and end, styles 1 and 3 name diagonal directions, and every other value, 0 and 2 included,
// gets the north(east) and south(west) wording. The pointers refer to string literals, so the
// result may be kept freely.
TBaseCaptions BaseCaptions(uint8_t Style) {
    switch (Style) {
        case 1: return {"基準点が開口の中心", "基準点から北東に", "基準点から南西に"};
        case 3: return {"基準点が開口の中心", "基準点から北西に", "基準点から南東に"};
        case 4: return {"壁の中心", "壁の端部(始点側)", "壁の端部(終点側)"};
        default: return {"基準点が開口の中心", "基準点から北(東)に", "基準点から南(西)に"};
    }
}

bool AnyOf(int32_t V, std::initializer_list<int32_t> Set) {
    for (int32_t s : Set)
        if (s == V) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- 開口

void TPF301::ReadOpeningFramingRows(TOpeningValues& V) const {
    // Reads the page as it stands, without running it, which lets both ReadOpenInp and
    // OpeningFramingDefaults use it. The material and size codes are read even for a member whose
    // box is unchecked, so a caller must look at Lintel, Sill and Mullion before using them.
    const TPanelPage& p = fPages[40];
    // The framing boxes the page shows: an opening gets the members they ask for.
    V.Lintel = p["chkOpenInp_Magu"].Checked;
    V.Sill = p["chkOpenInp_MDai"].Checked;
    V.Mullion = p["chkOpenInp_HTate"].Checked;
    ReadMemberCodes(p, "cmbOpenInp_Magu", V.LintelMaterial, V.LintelWidthCode, V.LintelHeightCode);
    ReadMemberCodes(p, "cmbOpenInp_MDai", V.SillMaterial, V.SillWidthCode, V.SillHeightCode);
    ReadMemberCodes(p, "cmbOpenInp_HTate", V.MullionMaterial, V.MullionWidthCode, V.MullionHeightCode);
}

// Gets the framing defaults without asking the user: the defaults are loaded into the controls of
// page 40 and read back from there, so the call changes what that page holds. Only the lintel,
// sill and mullion fields of V are set. Without a panel it returns false and leaves V as it was.
bool TPF301::OpeningFramingDefaults(TOpeningValues& V) {
    if (!gPF301Exists) return false;
    LoadOpeningFramingDefaults(V.BeamMaterials);
    ReadOpeningFramingRows(V);
    return true;
}

bool TPF301::ReadOpenInp(const TPanelCall& Call, TOpeningValues& V) {
    TPanelPage& p = fPages[40];
    // The prefix yields the four combo names of one member, for example cmbOpenInp_Magu gives
    // cmbOpenInp_MaguZai, cmbOpenInp_MaguTou, cmbOpenInp_MaguW and cmbOpenInp_MaguH.
    auto row = [&](const char* pre, int pos, int32_t m, int32_t w, int32_t h) {
        const std::string s(pre);
        ShowMemberRow(p, pos, m, w, h, s + "Zai", s + "Tou", s + "W", s + "H", false);
    };
    auto fill = [&] {
        p["rdoOpenInp_Zroot3"].Caption = LevelName(V.Layer);
        // These three fields must be set before rdoOpenInp_Kijun1Click is called below, since that
        // handler takes the distance text from them. They also serve later clicks on the base
        // buttons, when V is out of the handler's reach.
        fOpeningFromStart = V.FromStart;
        fOpeningFromEnd = V.FromEnd;
        fOpeningFilled = V.Fill;
        const TBaseCaptions c = BaseCaptions(V.BaseStyle);
        p["rdoOpenInp_Kijun1"].Caption = c.Centre;
        p["rdoOpenInp_Kijun2"].Caption = c.One;
        p["rdoOpenInp_Kijun3"].Caption = c.Two;
        if (V.Fill) {
            // Base 1 and 2 pick the second and third buttons and any other value falls to the
            // first. The handler is then called with that button's own tag, so the distance box is
            // enabled and filled to match.
            const char* base = V.Base == 1 ? "rdoOpenInp_Kijun2" : V.Base == 2 ? "rdoOpenInp_Kijun3" : "rdoOpenInp_Kijun1";
            p.CheckRadio(base);
            rdoOpenInp_Kijun1Click(p[base].Tag);
            ShowStoredOpeningName(V.NameCode);
            // A stored shape no button carries checks none and is kept; its
            // height H1 stays open as for the other shapes but the first.
            ShowStoredTag(p, "S", V.Shape);
            rdoOpenInp_S1Click(V.Shape);
            p["edtOpenInp_W"].Text = Inner100ToStr(V.W);
            p["edtOpenInp_H"].Text = Inner100ToStr(V.H);
            p["edtOpenInp_H1"].Text = Inner100ToStr(V.H1);
            // A stored height base or type no button carries checks none
            // and is kept.
            ShowStoredTag(p, "Zroot", V.HeightBase);
            ShowStoredTag(p, "Z", V.HeightType);
            p["edtOpenInp_Z"].Text = Inner100ToStr(V.Z);
            p["chkOpenInp_Magu"].Checked = V.Lintel != 0;
            p["chkOpenInp_MDai"].Checked = V.Sill != 0;
            p["chkOpenInp_HTate"].Checked = V.Mullion != 0;
            // With BeamMaterials set, lintel and sill both take their member row from position 1;
            // otherwise they use 22 and 23. The mullion uses 24 either way.
            const int lintelPos = V.BeamMaterials ? 1 : 22, sillPos = V.BeamMaterials ? 1 : 23;
            row("cmbOpenInp_Magu", lintelPos, V.LintelMaterial, V.LintelWidthCode, V.LintelHeightCode);
            row("cmbOpenInp_MDai", sillPos, V.SillMaterial, V.SillWidthCode, V.SillHeightCode);
            row("cmbOpenInp_HTate", 24, V.MullionMaterial, V.MullionWidthCode, V.MullionHeightCode);
            // Runs after the boxes and rows are filled, because each call enables or disables a
            // member's group by the state its box has now.
            for (const char* b : {"chkOpenInp_Magu", "chkOpenInp_MDai", "chkOpenInp_HTate"}) chkOpenInp_MaguClick(b);
            p.CheckRadio(V.BottomMode == 1 ? "rdoOpenInp_BtmF" : V.BottomMode == 2 ? "rdoOpenInp_BtmY"
                                                                                  : "rdoOpenInp_BtmA");
            p["edtOpenInp_MaguClr"].Text = Inner100ToStr(V.LintelClearance);
            p["edtOpenInp_MDaiClr"].Text = Inner100ToStr(V.SillClearance);
            p["edtOpenInp_HTateClr"].Text = Inner100ToStr(V.MullionClearance);
            p["edtOpenInp_BtmB"].Text = Inner100ToStr(V.Bottom);
            p["chkMDaiCut"].Checked = V.SillStudNotch != 0;
            p["chkMaguCut"].Checked = V.LintelStudNotch != 0;
            p["chkOpenInp_Rafu"].Checked = V.Rough != 0;
            p["chkMaguColm"].Checked = V.LintelColumnNotch != 0;
            p["chkMDaiColm"].Checked = V.SillColumnNotch != 0;
            p["chkOpenInp_HTateM"].Checked = V.MullionAtStud != 0;
            // PullIn holds a single choice, so at most one of the four boxes ends up checked: 2
            // checks chkOpenInp_Hikikomi2, 4 checks chkOpenInp_Door, and 0 clears them all.
            for (int t = 1; t <= 4; ++t)
                p[t == 4 ? std::string("chkOpenInp_Door") : "chkOpenInp_Hikikomi" + std::to_string(t)].Checked =
                    V.PullIn == t;
            p["chkOpenInp_Kazyu"].Checked = V.LoadOn != 0;
            chkOpenInp_KazyuClick();
            ShowStoredCode(40, "cmbOpenInp_Kazyu", V.LoadCode);
            // One number carries three independent choices. Ones digit 1 selects Shutter1, tens
            // digit 1 or 3 selects Curtain1, and tens digit 2 or 3 selects Lower0. For example 21
            // gives Shutter1, Curtain0 and Lower0, while 10 gives Shutter0, Curtain1 and Lower1.
            const int32_t s = V.Shutter;
            p.CheckRadio(AnyOf(s, {1, 11, 21, 31}) ? "rdoOpenInp_Shutter1" : "rdoOpenInp_Shutter0");
            p.CheckRadio(AnyOf(s, {10, 11, 30, 31}) ? "rdoOpenInp_Curtain1" : "rdoOpenInp_Curtain0");
            p.CheckRadio(AnyOf(s, {20, 21, 30, 31}) ? "rdoOpenInp_Lower0" : "rdoOpenInp_Lower1");
            p["edtOpenInp_Sposi"].Text = Inner100ToStr(V.ShutterPosition);
            p["edtOpenInp_SposiD"].Text = Inner100ToStr(V.ShutterPosition);
            // The kind also packs two flags: values above 99 check the door box, and 90 to 99 or
            // above 189 check the Vera box. What remains picks the radio button. For example 192
            // checks both boxes, reduces to 92 and then to 2, so Kind2 is chosen; 102 checks only
            // the door box and also gives Kind2. A remainder outside 1 to 3 shows Kind0.
            const int k = V.OpeningKind;
            p["cbOpenInp_Door"].Checked = k > 99;
            p["cbOpenInp_Vera"].Checked = (k >= 90 && k <= 99) || k > 189;
            int reduced = k % 100;
            if (reduced > 89) reduced %= 90;
            p.CheckRadio(reduced >= 1 && reduced <= 3 ? "rdoOpenInp_Kind" + std::to_string(reduced)
                                                      : std::string("rdoOpenInp_Kind0"));
            p["cbOpenInp_Box"].Checked = V.Pocket == 1;
            p.CheckRadio(V.PocketInside ? "rdoOpenInp_BoxFace1" : "rdoOpenInp_BoxFace0");
            p.CheckRadio(V.PocketRight ? "rdoOpenInp_BoxSide1" : "rdoOpenInp_BoxSide0");
            p["edtOpenInp_BoxW"].Text = Inner100ToStr(V.PocketWidth);
            p["edtOpenInp_BoxT"].Text = Inner100ToStr(V.PocketThickness);
        } else {
            // The new opening branch leaves the size, height and clearance boxes alone, so they
            // keep what the page last held; only the framing defaults, the pocket box and the
            // radio groups are set here.
            LoadOpeningFramingDefaults(V.BeamMaterials);
            p["cbOpenInp_Box"].Checked = false;
            // A new opening keeps the choices last made (the first button
            // where a change page left none checked).
            ShowStoredTag(p, "Zroot", CheckedTag(p, "Zroot", 0));
            ShowStoredTag(p, "Z", CheckedTag(p, "Z", 0));
            const int32_t shape = CheckedTag(p, "S", 0);
            ShowStoredTag(p, "S", shape);
            rdoOpenInp_S1Click(shape);
        }
        // Needed on both paths: it brings the pocket controls in line with the box, which was
        // either filled from the stored opening or cleared for a new one.
        cbOpenInp_BoxClick();
        ShowProjectDefaultHints(40);
    };
    // Nothing has been written to V up to here, so a false return leaves the caller's values as
    // they were.
    if (!RunReader(Call, 40, false, fill)) return false;
    V.Base = static_cast<uint8_t>(CheckedTag(p, "Kijun", 0));
    V.BaseDistance = Hundredths(p["edtOpenInp_Kijun"]);
    // A detail change keeps a stored name no line shows until one is chosen.
    V.NameCode = StoredCodeOf(40, "cmbOpenInp_Name");
    // When no shape button is checked, CheckedTag returns its last argument. A stored shape 7
    // without a button would therefore come back as 7 on a detail change, while a new opening gets
    // 0. The height base and height type below follow the same rule.
    V.Shape = static_cast<uint8_t>(CheckedTag(p, "S", V.Fill ? V.Shape : 0));
    V.W = Hundredths(p["edtOpenInp_W"]);
    V.H = Hundredths(p["edtOpenInp_H"]);
    V.H1 = Hundredths(p["edtOpenInp_H1"]);
    const int32_t zbase = CheckedTag(p, "Zroot", V.Fill ? V.HeightBase : 0);
    V.HeightType = static_cast<uint8_t>(CheckedTag(p, "Z", V.Fill ? V.HeightType : 0));
    V.Z = Hundredths(p["edtOpenInp_Z"]);
    // Height base 2 measures from the layer's level and is not stored as such: the level's offset
    // is added to Z and the base becomes 0. With an offset of 300 and 100 in the box, Z is stored
    // as 400 with base 0. Level is set only on this path; otherwise it keeps the value it came in
    // with.
    if (zbase == 2) {
        V.HeightBase = 0;
        V.Z += OffsetOf(V.Layer);
        V.Level = LevelByteOf(V.Layer);
    } else {
        V.HeightBase = static_cast<uint8_t>(zbase);
    }
    ReadOpeningFramingRows(V);
    V.BottomMode = CheckedTag(p, "Btm", 0);
    V.LintelClearance = Hundredths(p["edtOpenInp_MaguClr"]);
    V.SillClearance = Hundredths(p["edtOpenInp_MDaiClr"]);
    V.MullionClearance = Hundredths(p["edtOpenInp_HTateClr"]);
    V.Bottom = Hundredths(p["edtOpenInp_BtmB"]);
    V.SillStudNotch = p["chkMDaiCut"].Checked;
    V.LintelStudNotch = p["chkMaguCut"].Checked;
    V.LoadOn = p["chkOpenInp_Kazyu"].Checked;
    // The code is read whether or not the load box is checked, so LoadOn alone tells if the load
    // applies.
    V.LoadCode = StoredCodeOf(40, "cmbOpenInp_Kazyu");
    // The page offers no control for the rough opening, the pull-in, the
    // shutter, the kind or the door pocket: a new opening takes none, and a
    // detail change keeps what the opening holds.
    if (!V.Fill) {
        V.Rough = 0;
        // Any nonzero value shows as checked when the opening is next filled in, so a new
        // opening's two column notch boxes will then appear checked.
        V.LintelColumnNotch = V.SillColumnNotch = 255;
        V.MullionAtStud = 0;
        V.PullIn = 0;
        V.Shutter = 0;
        V.ShutterPosition = 0;
        V.OpeningKind = 0;
        V.Pocket = V.PocketInside = V.PocketRight = 0;
        V.PocketWidth = V.PocketThickness = 0;
    }
    return true;
}

// Looks the code up in the opening master and switches the group list first if the name belongs to
// another group, since the names list would otherwise not contain it. The code is handed to
// ShowStoredCode in every case, found or not. Without a loaded master no row can be found, so any
// code but -1 leads to the warning.
void TPF301::ShowStoredOpeningName(int32_t Code) {
    TPanelPage& p = fPages[40];
    const int row = gMastOpen ? gMastOpen->IndexOfCode(static_cast<Integer>(Code)) : -1;
    if (row >= 0) {
        // The names list holds one group: the stored name's group first.
        TComboState& groups = p["cmbOpenInp_Group"].Combo;
        const int line = groups.Items.IndexOfObject(gMastOpen->Get(row)->GetInt(TOpeningColumns::Group));
        if (line >= 0 && line != groups.ItemIndex) {
            // Selecting the line is followed by an explicit call of the change handler, so that
            // the names list belongs to the new group before the stored name is looked for in it.
            groups.Select(line);
            cmbOpenInp_GroupChange();
        }
    }
    ShowStoredCode(40, "cmbOpenInp_Name", Code);
    if (row >= 0 || Code == -1) return;
    // -1 is "no name"; any other code no row carries is kept, and said.
    const std::string code = std::to_string(Code);
    MessageDlg(NoMasterRowText({"この開口", "", "名前", code, OpeningMasterText(), "名前を空で表示します",
                                "名前を選ばずにOKすると番号" + code + "のまま残します", "名前の一覧"}) +
                   "\n開口マスターは 設定 → 開口メーカー変更 で選んだ開口メーカーのものです"
                   "（開口メーカーを変更すると既存の開口は削除されます）。",
               mtWarning, {mbOK});
}

// Tag 1 measures from the start and tag 2 from the end; any other tag means the centre, where the
// distance is disabled and set to 0. Changing between 1 and 2 replaces typed text with the stored
// distance of that side, or with 0 for a new opening, which has no stored distances.
void TPF301::rdoOpenInp_Kijun1Click(int32_t Tag) {
    TPanelPage& p = fPages[40];
    const bool on = Tag == 1 || Tag == 2;
    p["edtOpenInp_Kijun"].Enabled = p["lblOpenInp_Kijun"].Enabled = on;
    if (!on || !fOpeningFilled)
        p["edtOpenInp_Kijun"].Text = "0";
    else
        p["edtOpenInp_Kijun"].Text = Inner100ToStr(Tag == 2 ? fOpeningFromEnd : fOpeningFromStart);
}

// Shape 0 is the only one that does not use H1. The box is merely disabled, so its text stays and
// ReadOpenInp still returns it in H1.
void TPF301::rdoOpenInp_S1Click(int32_t Tag) {
    TPanelPage& p = fPages[40];
    for (const char* n : {"edtOpenInp_H1", "bvlOpenInp_H1", "lblOpenInp_H1"}) p[n].Enabled = Tag != 0;
}

// Any name other than the lintel and sill boxes is taken as the mullion box, so a further box
// would need its own case here.
void TPF301::chkOpenInp_MaguClick(std::string_view Box) {
    const char* group = Box == "chkOpenInp_Magu" ? "grpOpenInp_Magu"
                        : Box == "chkOpenInp_MDai" ? "grpOpenInp_MDai"
                                                   : "grpOpenInp_HTate";
    EnableByCheckBox(40, group, Box);
}

void TPF301::chkOpenInp_KazyuClick() {
    TPanelPage& p = fPages[40];
    p["cmbOpenInp_Kazyu"].Enabled = p["chkOpenInp_Kazyu"].Checked;
}

// Makes the four boxes exclusive while still allowing none. Checking box 3 clears 1, 2 and 4;
// clearing a box returns early and leaves the others alone.
void TPF301::chkOpenInp_Hikikomi1Click(int32_t Tag) {
    TPanelPage& p = fPages[40];
    auto box = [&](int t) -> TPanelControl& {
        return p[t == 4 ? std::string("chkOpenInp_Door") : "chkOpenInp_Hikikomi" + std::to_string(t)];
    };
    if (Tag < 1 || Tag > 4 || !box(Tag).Checked) return;
    for (int t = 1; t <= 4; ++t) box(t).Checked = t == Tag;
}

// The values stay in the disabled controls, so clearing the box and checking it again brings them
// back.
void TPF301::cbOpenInp_BoxClick() {
    TPanelPage& p = fPages[40];
    const bool on = p["cbOpenInp_Box"].Checked;
    for (const char* n : {"edtOpenInp_BoxW", "edtOpenInp_BoxT", "rdoOpenInp_BoxFace0", "rdoOpenInp_BoxFace1",
                          "rdoOpenInp_BoxSide0", "rdoOpenInp_BoxSide1"})
        p[n].Enabled = on;
}

// ---------------------------------------------------------------- 間柱単独

bool TPF301::ReadWakuDtl(const TPanelCall& Call, TStudDetailValues& V) {
    TPanelPage& p = fPages[54];
    auto fill = [&] {
        ShowMemberRow(p, 18, V.Material, V.WidthCode, V.HeightCode, "cmbWakuDtl_MZai", "cmbWakuDtl_MTou",
                   "cmbWakuDtl_MW", "cmbWakuDtl_MH", false);
        // The box is checked only when it is also visible. A page that hides it therefore returns
        // TopNotch as false on acceptance.
        p["chkWakuDtl_MC1"].Checked = V.TopNotch && V.ShowTopNotch;
        p["chkWakuDtl_MC1"].Visible = V.ShowTopNotch;
        p["chkWakuDtl_MC2"].Checked = V.BottomNotch;
        p["chkWakuDtl_MC1"].Enabled = V.TopNotchEnabled;
        p["chkWakuDtl_MC2"].Enabled = V.BottomNotchEnabled;
        p["lblWakuDtl_Mv"].Caption = V.YMove ? "Ｙ移動" : "Ｘ移動";
        p["edtWakuDtl_Mv"].Text = Inner100ToStr(V.Move);
        p["chkWakuDtl_Modu"].Checked = V.Module;
        p["chkWakuDtl_FlplCut"].Checked = V.FloorBoardNotch;
        p["chkWakuDtl_Ez"].Checked = V.HeadFixed;
        // Called once the box is set, so that the head height row is enabled only for a fixed
        // head. The foot row below is handled the same way.
        chkWakuDtl_EzClick();
        p["lblWakuDtl_Ez"].Caption = IntToStr(V.HeadStorey) + "階";
        p["edtWakuDtl_Ez"].Text = Inner100ToStr(V.HeadHeight);
        p["chkWakuDtl_Sz"].Checked = V.FootFixed;
        chkWakuDtl_SzClick();
        p["lblWakuDtl_Sz"].Caption = IntToStr(V.FootStorey) + "階";
        p["edtWakuDtl_Sz"].Text = Inner100ToStr(V.FootHeight);
        p["chkWakuDtl_StopL"].Enabled = p["chkWakuDtl_StopR"].Enabled = V.StopsEnabled;
        p["chkWakuDtl_StopL"].Checked = V.StopLeft;
        p["chkWakuDtl_StopR"].Checked = V.StopRight;
    };
    if (!RunReader(Call, 54, false, fill)) return false;
    // The row gives lengths as well as codes, but a stud detail takes only the three codes from
    // it.
    const TPanelMember m = ReadMemberRow(p, "cmbWakuDtl_MZai", "cmbWakuDtl_MTou", "cmbWakuDtl_MW", "cmbWakuDtl_MH");
    V.Material = m.Material;
    V.WidthCode = m.WidthCode;
    V.HeightCode = m.HeightCode;
    V.TopNotch = p["chkWakuDtl_MC1"].Checked;
    V.BottomNotch = p["chkWakuDtl_MC2"].Checked;
    V.Move = Hundredths(p["edtWakuDtl_Mv"]);
    V.Module = false;
    V.FloorBoardNotch = p["chkWakuDtl_FlplCut"].Checked;
    // The heights are read even when the matching box is clear, so HeadHeight and FootHeight count
    // only together with HeadFixed and FootFixed.
    V.HeadFixed = p["chkWakuDtl_Ez"].Checked;
    V.HeadHeight = Hundredths(p["edtWakuDtl_Ez"]);
    V.FootFixed = p["chkWakuDtl_Sz"].Checked;
    V.FootHeight = Hundredths(p["edtWakuDtl_Sz"]);
    V.StopLeft = V.StopRight = false;
    return true;
}

void TPF301::chkWakuDtl_EzClick() {
    TPanelPage& p = fPages[54];
    for (const char* n : {"BvLabel388", "lblWakuDtl_Ez", "BvLabel389", "edtWakuDtl_Ez"})
        p[n].Enabled = p["chkWakuDtl_Ez"].Checked;
}

void TPF301::chkWakuDtl_SzClick() {
    TPanelPage& p = fPages[54];
    for (const char* n : {"BvLabel390", "lblWakuDtl_Sz", "BvLabel391", "edtWakuDtl_Sz"})
        p[n].Enabled = p["chkWakuDtl_Sz"].Checked;
}

// ---------------------------------------------------------------- 開口フレーム

void TPF301::FillSizeCodes(TPanelPage& P, int Position, int32_t Material, int32_t WidthCode, int32_t HeightCode,
                           const std::string& Prefix, bool FallBack) {
    // Control names are built from Prefix, so the page must have combos ending in W, H, Zai and
    // Tou for it. FallBack reaches only the two size selections; the material pair is selected
    // with false in every case.
    SelectSizeCode(P[Prefix + "W"].Combo, FallBack, 1, WidthCode);
    SelectSizeCode(P[Prefix + "H"].Combo, FallBack, 2, HeightCode);
    SelectMaterialPair(Position, Material, P[Prefix + "Zai"].Combo, false, P[Prefix + "Tou"].Combo);
}

void TPF301::rbOpnFm0Click(int32_t Tag) {
    // The tag indexes gOpeningFrameDefaults, so a value outside 0 to 2 must be turned away before
    // the lookup. An accepted tag overwrites the clearances, member sizes and bolts on the page
    // with that type's defaults, typed entries included, but leaves the top height edtOpnFmZ
    // alone.
    if (Tag < 0 || Tag > 2) return;
    TPanelPage& p = fPages[116];
    const TOpeningFrameDefault& d = gOpeningFrameDefaults[static_cast<size_t>(Tag)];
    const char* clear[5] = {"edtOpnFmTop", "edtOpnFmBtm", "edtOpnFmLeft", "edtOpnFmRight", "edtOpnFmNobi"};
    for (size_t i = 0; i < 5; ++i) p[clear[i]].Text = Inner100ToStr(d.Clearance[i]);
    // The order column, beam, sill must match the order of the Z, W and H arrays in the defaults,
    // because the loop index serves both as array index and as member position.
    const char* rows[3] = {"cmbOpnFmClmInp", "cmbOpnFmBemInp", "cmbOpnFmBasInp"};
    for (size_t i = 0; i < 3; ++i)
        FillSizeCodes(p, static_cast<int>(i), d.Z[i], d.W[i], d.H[i], rows[i], true);
    const char* bolts[2] = {"C", "B"};
    for (size_t i = 0; i < 2; ++i) {
        const std::string b(bolts[i]);
        SelectObject(p["cmbOpnFm" + b + "Bolt"].Combo, d.B[i], true);
        // The stored order is start, pitch, end, which differs from the start, end, pitch order
        // used when the page is read back.
        p["edtOpnFm" + b + "BoltS"].Text = Inner100ToStr(d.BoltRows[i][0]);
        p["edtOpnFm" + b + "BoltP"].Text = Inner100ToStr(d.BoltRows[i][1]);
        p["edtOpnFm" + b + "BoltE"].Text = Inner100ToStr(d.BoltRows[i][2]);
    }
}

bool TPF301::ReadPage116(const TPanelCall& Call, TOpeningFrameValues& V) {
    TPanelPage& p = fPages[116];
    auto fill = [&] {
        // Both bolt lists are rebuilt on each fill, with a blank first line carrying cNoFrameBolt.
        // Without a bolt master that line is the only one.
        for (const char* b : {"cmbOpnFmCBolt", "cmbOpnFmBBolt"}) {
            TComboState& c = p[b].Combo;
            c.Clear();
            c.Items.AddObject("", cNoFrameBolt);
            if (gMastBoltMastFile)
                for (int i = 0; i < gMastBoltMastFile->Count(); ++i)
                    c.Items.AddObject(gMastBoltMastFile->Get(i)->Name, gMastBoltMastFile->Get(i)->Code);
        }
        p["edtOpnFmZ"].Text = Inner100ToStr(V.Top);
        // The caption decides the mode: one containing this word means a new frame filled from
        // defaults, any other means an existing frame filled from V. Rewording a caption can
        // therefore switch the branch.
        if (Contains(Call.Caption, "入力")) {
            FillSizeDefaults(1, &p["cmbOpnFmClmInpZai"].Combo, nullptr, &p["cmbOpnFmClmInpH"].Combo,
                             &p["cmbOpnFmClmInpW"].Combo, &p["cmbOpnFmClmInpTou"].Combo);
            FillSizeDefaults(MemberSizeSlot(0, V.Storey, fStoreyCount), &p["cmbOpnFmBemInpZai"].Combo, nullptr,
                             &p["cmbOpnFmBemInpH"].Combo, &p["cmbOpnFmBemInpW"].Combo, &p["cmbOpnFmBemInpTou"].Combo);
            FillSizeDefaults(24, &p["cmbOpnFmBasInpZai"].Combo, nullptr, &p["cmbOpnFmBasInpH"].Combo,
                             &p["cmbOpnFmBasInpW"].Combo, &p["cmbOpnFmBasInpTou"].Combo);
            // A new frame after a kept type: the first type again.
            if (CheckedTag(p, "Fm", -1) < 0) ShowStoredTag(p, "Fm", 0);
            // Comes after the FillSizeDefaults calls so that the chosen frame type's own values
            // have the last word in the size combos.
            rbOpnFm0Click(CheckedTag(p, "Fm", 0));
        } else {
            p["edtOpnFmTop"].Text = Inner100ToStr(V.TopClearance);
            p["edtOpnFmBtm"].Text = Inner100ToStr(V.BottomClearance);
            p["edtOpnFmLeft"].Text = Inner100ToStr(V.LeftClearance);
            p["edtOpnFmRight"].Text = Inner100ToStr(V.RightClearance);
            p["edtOpnFmNobi"].Text = Inner100ToStr(V.Extension);
            // A stored type no button carries checks none and is kept.
            ShowStoredTag(p, "Fm", V.Type);
            // The column row never falls back, whereas the beam and sill rows follow V.FallBack.
            // The loop further down then puts back any stored size that has no line in its combo.
            FillSizeCodes(p, 0, V.ColumnMaterial, V.ColumnWidthCode, V.ColumnHeightCode, "cmbOpnFmClmInp", false);
            FillSizeCodes(p, 1, V.BeamMaterial, V.BeamWidthCode, V.BeamHeightCode, "cmbOpnFmBemInp", V.FallBack);
            FillSizeCodes(p, 2, V.SillMaterial, V.SillWidthCode, V.SillHeightCode, "cmbOpnFmBasInp", V.FallBack);
            // A stored size no line carries is kept with its length, not
            // taken for the first line's.
            const std::pair<const char*, int32_t> sizes[6] = {
                {"cmbOpnFmClmInpW", V.ColumnWidthCode}, {"cmbOpnFmClmInpH", V.ColumnHeightCode},
                {"cmbOpnFmBemInpW", V.BeamWidthCode},   {"cmbOpnFmBemInpH", V.BeamHeightCode},
                {"cmbOpnFmBasInpW", V.SillWidthCode},   {"cmbOpnFmBasInpH", V.SillHeightCode}};
            for (const auto& [name, code] : sizes)
                if (code >= 0 && p[name].Combo.Items.IndexOfObject(code) < 0) ShowStoredCode(116, name, code);
            // Likewise a material and grade pair no species and grade lines
            // carry: both show blank, the code kept by the species combo
            // (searching none of its lines, whose objects are no codes).
            const std::pair<const char*, int32_t> materials[3] = {{"cmbOpnFmClmInp", V.ColumnMaterial},
                                                                  {"cmbOpnFmBemInp", V.BeamMaterial},
                                                                  {"cmbOpnFmBasInp", V.SillMaterial}};
            const TMastSet* set = gMastSet.get();
            for (const auto& [row, code] : materials) {
                const std::string s(row);
                TComboState& species = p[s + "Zai"].Combo;
                TComboState& grade = p[s + "Tou"].Combo;
                // Compares the code that the shown species and grade resolve to with the stored
                // one. If they agree the selection stands; a negative code means there is nothing
                // to keep, and without a master set no comparison is possible.
                if (code < 0 || !set || FindMaterialIndex(*set, species, grade) == code) continue;
                ShowStoredCode(116, s + "Zai", code, species.Items.Count());
                grade.Select(-1);
                grade.Text.clear();
            }
            // Line 0 is "no bolt"; a stored bolt no line carries is kept.
            ShowStoredCode(116, "cmbOpnFmCBolt", V.ColumnBolt);
            ShowStoredCode(116, "cmbOpnFmBBolt", V.BeamBolt);
            p["edtOpnFmCBoltS"].Text = Inner100ToStr(V.ColumnBoltStart);
            p["edtOpnFmCBoltE"].Text = Inner100ToStr(V.ColumnBoltEnd);
            p["edtOpnFmCBoltP"].Text = Inner100ToStr(V.ColumnBoltPitch);
            p["edtOpnFmBBoltS"].Text = Inner100ToStr(V.BeamBoltStart);
            p["edtOpnFmBBoltE"].Text = Inner100ToStr(V.BeamBoltEnd);
            p["edtOpnFmBBoltP"].Text = Inner100ToStr(V.BeamBoltPitch);
        }
    };
    if (!RunReader(Call, 116, false, fill)) return false;
    // All results go into a copy, so V changes only after the size check at the end has passed.
    // Fields the page does not read also carry over through this copy.
    TOpeningFrameValues r = V;
    r.Top = Hundredths(p["edtOpnFmZ"]);
    r.TopClearance = Hundredths(p["edtOpnFmTop"]);
    r.BottomClearance = Hundredths(p["edtOpnFmBtm"]);
    r.LeftClearance = Hundredths(p["edtOpnFmLeft"]);
    r.RightClearance = Hundredths(p["edtOpnFmRight"]);
    r.Type = static_cast<uint8_t>(CheckedTag(p, "Fm", V.Type));
    r.Extension = Hundredths(p["edtOpnFmNobi"]);
    auto member = [&](const char* pre, int32_t& m, int32_t& w, int32_t& h, double& wv, double& hv) {
        const std::string s(pre);
        const TPanelMember x = ReadMemberRow(p, s + "Zai", s + "Tou", s + "W", s + "H");
        // No species chosen over a kept pair: the stored code.
        const int32_t kept = p[s + "Zai"].Combo.ItemIndex < 0 ? StoredCodeOf(116, s + "Zai") : -1;
        m = kept >= 0 ? kept : x.Material;
        w = x.WidthCode;
        h = x.HeightCode;
        wv = x.Width;
        hv = x.Height;
    };
    member("cmbOpnFmClmInp", r.ColumnMaterial, r.ColumnWidthCode, r.ColumnHeightCode, r.ColumnW, r.ColumnH);
    member("cmbOpnFmBemInp", r.BeamMaterial, r.BeamWidthCode, r.BeamHeightCode, r.BeamW, r.BeamH);
    member("cmbOpnFmBasInp", r.SillMaterial, r.SillWidthCode, r.SillHeightCode, r.SillW, r.SillH);
    // A kept size comes back with the length stored with it.
    auto kept = [&](const char* Combo, int32_t& Code, double& Length, double Stored) {
        // Must run after the member calls, whose code and length it overrides. A selected line
        // means the user's choice stands. Otherwise a stored code 7 with length 105 comes back as
        // that same pair, since the list has no line to take a length from.
        if (p[Combo].Combo.ItemIndex >= 0) return;
        const int32_t code = StoredCodeOf(116, Combo);
        if (code < 0) return;
        Code = code;
        Length = Stored;
    };
    kept("cmbOpnFmClmInpW", r.ColumnWidthCode, r.ColumnW, V.ColumnW);
    kept("cmbOpnFmClmInpH", r.ColumnHeightCode, r.ColumnH, V.ColumnH);
    kept("cmbOpnFmBemInpW", r.BeamWidthCode, r.BeamW, V.BeamW);
    kept("cmbOpnFmBemInpH", r.BeamHeightCode, r.BeamH, V.BeamH);
    kept("cmbOpnFmBasInpW", r.SillWidthCode, r.SillW, V.SillW);
    kept("cmbOpnFmBasInpH", r.SillHeightCode, r.SillH, V.SillH);
    r.ColumnBolt = StoredCodeOf(116, "cmbOpnFmCBolt");
    r.ColumnBoltStart = Hundredths(p["edtOpnFmCBoltS"]);
    r.ColumnBoltEnd = Hundredths(p["edtOpnFmCBoltE"]);
    r.ColumnBoltPitch = Hundredths(p["edtOpnFmCBoltP"]);
    r.BeamBolt = StoredCodeOf(116, "cmbOpnFmBBolt");
    r.BeamBoltStart = Hundredths(p["edtOpnFmBBoltS"]);
    r.BeamBoltEnd = Hundredths(p["edtOpnFmBBoltE"]);
    r.BeamBoltPitch = Hundredths(p["edtOpnFmBBoltP"]);
    // Column and beam need a nonzero width and height, but the sill is checked only for type 2. A
    // type 0 frame with a sill width of 0 is thus accepted, while the same sizes under type 2 show
    // the message and return false with V unchanged.
    auto zero = [](double v) { return IsZeroEps(v); };
    if (zero(r.ColumnW) || zero(r.ColumnH) || zero(r.BeamW) || zero(r.BeamH) ||
        (r.Type == 2 && (zero(r.SillW) || zero(r.SillH)))) {
        MessageDlg("材サイズ未選択のため\r入力できません。", mtError, {mbAbort});
        return false;
    }
    V = r;
    return true;
}

// ---------------------------------------------------------------- 雨戸補強

void TPF301::rbStormClick(int32_t Tag) {
    TPanelPage& p = fPages[108];
    // The group's presence is tested first because the handler can be called while page 108 lacks
    // these controls; cmbStormPtnChange tests for its combo likewise.
    if (!p.Has("grpStorm1")) return;
    p["grpStorm1"].Enabled = Tag == 1;
    p["grpStorm2"].Enabled = Tag == 2;
}

void TPF301::cmbStormPtnChange() {
    TPanelPage& p = fPages[108];
    if (!p.Has("cmbStormPtn")) return;
    const int line = p["cmbStormPtn"].Combo.ItemIndex;
    if (line <= 0 || line > static_cast<int>(gAmadoPatterns.Patterns.size())) return;
    const TAmadoPattern& pat = gAmadoPatterns.Patterns[static_cast<size_t>(line - 1)];
    p.CheckRadio(pat.Kind == kStormShutter ? "rbStorm1" : "rbStorm2");
    rbStormClick(pat.Kind == kStormShutter ? 1 : 2);
    // Read only after CheckRadio has set the pattern's kind, since these flags decide which set of
    // boxes receives values.
    const bool storm = p["rbStorm1"].Checked, back = p["rbStorm2"].Checked;
    const char* stormEdits[5] = {"edtStormT", "edtStormH", "edtStormU", "edtStormD", "edtStormD2"};
    // The clearance array is shared by both kinds: a shutter uses all five entries, the other kind
    // only the first two, as DT and DM. The boxes of the kind not chosen are set to 0, so values
    // from an earlier pattern do not linger.
    for (size_t i = 0; i < 5; ++i) p[stormEdits[i]].Text = storm ? Inner100ToStr(pat.Clearance[i]) : "0";
    p["edtStormDT"].Text = back ? Inner100ToStr(pat.Clearance[0]) : "0";
    p["edtStormDM"].Text = back ? Inner100ToStr(pat.Clearance[1]) : "0";
}
