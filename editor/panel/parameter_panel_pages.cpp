/*
 * Builds the panel's set of input pages from a table of captions and main panel names. Each table
 * position becomes one page object with the same index, and the readers use that index to find
 * their page. The page objects are made first; then some are marked as not shown and the declare
 * routines fill them with controls group by group. A closing pass adds a few images and marks
 * certain combos as master lists, which works by control name and so needs those controls to be
 * declared already. Nothing here reads or shows a page.
 */
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_builder.h"

namespace {

using K = TPanelControlKind;

// One row of the page table. The row's position is the page index, so inserting or moving a row
// renumbers the pages behind it and breaks the fixed numbers used by the readers, such as 37 for
// WallInp or 49 for MabaUk.
struct TPageName {
    const char* Caption;
    const char* Panel;  // nullptr: "pnl" + caption
};

// Pages by index: caption and main panel.
const std::array<TPageName, TPF301::cPageCount> kPages = {{
    {"None", ""},          {"RomInp", nullptr},     {"TmpOfs", nullptr},      {"TmpGtoG", nullptr},
    {"TmplFlrC", nullptr}, {"ClmInp", nullptr},     {"ClmOfs", nullptr},      {"ClmChg", nullptr},
    {"BemInp", nullptr},   {"BemOfs", nullptr},     {"BmdInp", nullptr},      {"OutInp", nullptr},
    {"OubInp", nullptr},   {"BasCut", nullptr},     {"BasInp", nullptr},      {"BasOfs", nullptr},
    {"PulInp", nullptr},   {"PulOfs", nullptr},     {"GneMov", nullptr},      {"DxfMov", nullptr},
    {"FndInp", nullptr},   {"BlkInp", nullptr},     {"GbmInp", nullptr},      {"FnbInp", nullptr},
    {"DmpInp", nullptr},   {"PstInp", nullptr},     {"PstMov", nullptr},      {"JstAut", "pnljstAut"},
    {"JstOfs", nullptr},   {"JstInp", nullptr},     {"HngInp", nullptr},      {"HngEdg", nullptr},
    {"HngChg", nullptr},   {"StadHonsu", nullptr},  {"FlplRect3", "pnlFlplInp"}, {"FlopGrid1", "pnlFlopInp"},
    {"ZaisyuChg", nullptr}, {"WallInp", nullptr},   {"WallInp1", nullptr},    {"WallInp3", nullptr},
    {"OpenInp", nullptr},  {"TaruChgEdg", nullptr}, {"BBoltInp", nullptr},    {"MojiInp", nullptr},
    {"NukiInp", nullptr},  {"JstHAut", "pnljstHAut"}, {"JstHInp", nullptr},   {"JstHOfs", nullptr},
    {"HdwnInp", nullptr},  {"MabaUk", "pnlMabaUkInp"}, {"FlopPoly", nullptr}, {"WallInp2", nullptr},
    {"BordInp", nullptr},  {"ColmMove", "pnlClmMov"}, {"WakuDtl", nullptr},   {"DouB", "pnlDouBInp"},
    {"DanDel", nullptr},   {"GneNam", nullptr},     {"MabaInp", nullptr},     {"DamyInp", nullptr},
    {"SyakuInp", nullptr}, {"HdwnChg", nullptr},    {"InTyo", "pnlInTyoInp"}, {"DaboInp", nullptr},
    {"DxfInp", nullptr},   {"WariName", nullptr},   {"Zaisyu_Hg", "pnlZaisyuChg_All"}, {"Beam_ChgZ", "pnlBeamChgZ"},
    {"HdwnInpNew", nullptr}, {"HdwnChgNew", nullptr}, {"GohanSEWN", nullptr}, {"GeneFpEdit", nullptr},
    {"FlplSane", nullptr}, {"AdjstInp", nullptr},   {"LoadSetChg", nullptr},  {"LoadSetChgR", nullptr},
    {"BesePull", "pnlBasePull"}, {"HiuchiInp", nullptr}, {"HojoDataInp", nullptr}, {"DtldInp", nullptr},
    {"DtldInp2", nullptr}, {"ColmDeFlg", nullptr},  {"KisoInp", nullptr},     {"PwWakuCnt", "pnlPWWakuCnt"},
    {"PWWakuSiz", nullptr}, {"PWWakuPit", nullptr}, {"PwWakuInp", "pnlPWWakuInp"}, {"FlplBeamInp", nullptr},
    {"Jidou_HasiraInp", nullptr}, {"Jidou_KouzouInp", nullptr}, {"KouzouBlock_Houkou", nullptr}, {"ClmSyaInp", nullptr},
    {"HisashiInp", nullptr}, {"PWWallND", nullptr}, {"PWWakuPC", nullptr},    {"PWMenCut", "pnlPWMenCutInp"},
    {"YokoChg", nullptr},  {"HokyoColm", nullptr},  {"ClplSitaji", nullptr},  {"DairinInp", "pnlGeneInp"},
    {"PWWakuPosi", nullptr}, {"FlplSane1", nullptr}, {"FlspInp", "pnlSpacerInp"}, {"KasagiInp", nullptr},
    {"GeneHeight", nullptr}, {"YokoChgA", nullptr}, {"HiuchiChgA", nullptr},  {"WallChgA", nullptr},
    {"StormInp", "pnlWallStorm"}, {"TsuukiSoChg", nullptr}, {"TsuukiSoOfs", nullptr}, {"PwWakuZok", "pnlPWWakuZok"},
    {"BBoltInpUD", nullptr}, {"HojoLineMen", nullptr}, {"DanNetInp", nullptr}, {"GneMovXY", nullptr},
    {"BigFrame", "pnlOpnFmInp"},
}};

// Pages with no reader, never shown.
const std::array<int, 24> kNeverShown = {4,  11, 12, 13, 19,  48,  61,  72,  83,  84,  85,  86,
                                         88, 89, 93, 94, 95, 100, 102, 104, 108, 111, 114, 115};

// Declares the few controls that belong to none of the larger declare routines: one combo on page
// 4 and one field on page 110.
void DeclareOthers(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        // Page 4 is listed in kNeverShown, yet it still gets its combo; declaring controls here
        // leaves the Shown flag as it was set.
        TBuilder b{Pages[4]};
        b.Row();
        b.Combo("cmbTmplFlrC", 100);
    }
    // Each pair is a page index and the name of its edit, so a further page with the same single
    // field needs one more pair.
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {110, "EdtTsuukiSoOfs"}})
        TBuilder{Pages[static_cast<size_t>(page)]}.Field("距離", name, "455");
}

}  // namespace

// The order of the steps matters: assigning a fresh TPanelPage replaces the whole entry, so flags
// and controls set before the first loop would be lost.
void DeclarePanelPages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    for (int i = 0; i < TPF301::cPageCount; ++i) {
        const TPageName& n = kPages[static_cast<size_t>(i)];
        // A null panel name is derived from the caption: row 37 gives pnlWallInp, while row 49
        // keeps its own pnlMabaUkInp, which the caption MabaUk would not produce.
        Pages[static_cast<size_t>(i)] =
            TPanelPage(i, n.Caption, n.Panel ? std::string(n.Panel) : std::string("pnl") + n.Caption);
    }
    for (int i : kNeverShown) Pages[static_cast<size_t>(i)].Shown = false;
    DeclareOthers(Pages);
    DeclareMemberPages(Pages);
    DeclareColumnWallPages(Pages);
    DeclareHardwarePages(Pages);
    DeclareChangePages(Pages);
    // Images go in after the declared controls. Page 40 appears three times and gets three images.
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {77, "imgHiuchi"}, {42, "imgBBoltInp"}, {40, "Image2"}, {40, "Image3"}, {40, "Image4"}}) {
        TPanelPage& p = Pages[static_cast<size_t>(page)];
        // Leaves the group that was being filled and starts a new row, so each image stands below
        // what is there, outside any group.
        p.CurrentParent.clear();
        ++p.CurrentRow;
        p.Add(K::Image, name).Width = 120;
    }
    for (TPanelPage& p : Pages) p.CurrentParent.clear();
    // Looks the combos up by page and name, so a control renamed in a declare routine must be
    // renamed here too. The gable page 51 lists finishes and framing but no board combos.
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {37, "cmbWallInp_Code"}, {37, "cmbWallInp_FrMen"}, {37, "cmbWallInp_BkMen"}, {37, "cmbWallInp_FrSiage"},
             {37, "cmbWallInp_BkSiage"}, {37, "cmbWallInp_ZikuGumi"}, {38, "cmbWallInp1_FrMen"},
             {38, "cmbWallInp1_BkMen"}, {38, "cmbWallInp1_FrSiage"}, {38, "cmbWallInp1_BkSiage"},
             {38, "cmbWallInp1_ZikuGumi"}, {40, "cmbOpenInp_Name"}, {40, "cmbOpenInp_Group"},
             {40, "cmbOpenInp_Kazyu"}, {51, "cmbWallInp2_FrSiage"}, {51, "cmbWallInp2_BkSiage"},
             {51, "cmbWallInp2_ZikuGumi"}})
        Pages[static_cast<size_t>(page)][name].MasterList = true;
}
