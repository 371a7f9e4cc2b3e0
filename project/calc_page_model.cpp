/*
 * Holds the logic of the calculation page: which master feeds a list, what the project's values
 * select in it, what is visible, what OK asks for and what is stored. CalcCodeCombos is the
 * central table, and CodeCombos runs parallel to it by index, so filling, loading and saving loop
 * over the same rows. The lists have to be filled first, by FillFixedLists and LoadFromProject,
 * because LoadValues can only select entries that exist. UpdateCalcControls then derives the
 * visibility from the chosen route, and CheckOk and SaveTo rely on that visibility.
 */
#include "project/calc_page_model.h"

#include <utility>

#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"
#include "core/masters/master_columns.h"

namespace {

using K = TDataWorkKouzou;
using S = TCalcListSource;

}  // namespace

// Subfolders of the statement folder, in the order of Statements and of the four texts in
// LoadValues and SaveTo.
const std::array<const char*, 4> cCalcStatementFolders = {"構造上の特徴", "構造計算方針", "基礎・地盤説明書",
                                                          "特定行政庁で定める規則"};

// A row ties a control to its list source, a filter value (-1 takes the whole list), the record
// field that keeps the code, the preset key, and the words used in messages. For example
// cmbKeisan_RosuM lists the EtcKajyu rows whose Part is 8 and stores the chosen code in
// RoofPurlin. The preset key is a name on disk: once it is changed, the value in presets already
// saved is no longer found and reads as -1.
const std::vector<TCalcCodeCombo>& CalcCodeCombos() {
    static const std::vector<TCalcCodeCombo> combos = {
        {"cmbKeisan_Youto", S::YoutoKajyu, -1, &K::Youto, "構造計算_用途", "荷重", "用途", 0, "用途"},
        {"cmbKeisan_RosuM", S::EtcKajyu, 8, &K::RoofPurlin, "構造計算_屋根もや", "荷重", "屋根", 0, "屋根 もや"},
        {"cmbKeisan_FlplB", S::EtcKajyu, 7, &K::FloorBeam, "構造計算_床床ばり", "荷重", "床", 0, "床 床ばり"},
        {"cmbKeisan_OutWall_Jiku", S::EtcKajyu, 3, &K::OuterFrame, "構造計算_外壁壁軸組", "荷重", "外壁", 0, "外壁 壁軸組"},
        {"cmbKeisan_InWall_Jiku", S::EtcKajyu, 3, &K::InnerFrame, "構造計算_内壁壁軸組", "荷重", "内壁", 0, "内壁 壁軸組"},
        {"cmbKeisan_ZatWall_Jiku", S::EtcKajyu, 3, &K::MinorFrame, "構造計算_雑壁壁軸組", "荷重", "雑壁", 0, "雑壁 壁軸組"},
        {"cmbKeisan_TumaWall_Jiku", S::EtcKajyu, 3, &K::GableFrame, "構造計算_妻壁壁軸組", "荷重", "妻壁", 0, "妻壁 壁軸組"},
        {"cmbKeisan_RosuR", S::EtcKajyu, 0, &K::RoofRoof, "構造計算_屋根屋根", "仕上荷重", "屋根", 0, "屋根"},
        {"cmbKeisan_NktnN", S::EtcKajyu, 4, &K::Soffit, "構造計算_軒天", "仕上荷重", "軒天", 0, "軒天"},
        {"cmbKeisan_CeilC", S::EtcKajyu, 1, &K::Ceiling, "構造計算_天井", "仕上荷重", "天井", 0, "天井"},
        {"cmbKeisan_FlplF", S::EtcKajyu, 2, &K::FloorFloor, "構造計算_床床", "仕上荷重", "床", 0, "床"},
        {"cmbKeisan_OutWall_W1", S::EtcKajyu, 5, &K::OuterFinish1, "構造計算_外壁仕上①", "仕上荷重", "外壁", 0, "外壁 壁仕上①"},
        {"cmbKeisan_OutWall_W2", S::EtcKajyu, 5, &K::OuterFinish2, "構造計算_外壁仕上②", "仕上荷重", "外壁", 1, "外壁 壁仕上②"},
        {"cmbKeisan_InWall_W1", S::EtcKajyu, 5, &K::InnerFinish1, "構造計算_内壁仕上①", "仕上荷重", "内壁", 0, "内壁 壁仕上①"},
        {"cmbKeisan_InWall_W2", S::EtcKajyu, 5, &K::InnerFinish2, "構造計算_内壁仕上②", "仕上荷重", "内壁", 1, "内壁 壁仕上②"},
        {"cmbKeisan_ZatWall_W1", S::EtcKajyu, 5, &K::MinorFinish1, "構造計算_雑壁仕上①", "仕上荷重", "雑壁", 0, "雑壁 壁仕上①"},
        {"cmbKeisan_ZatWall_W2", S::EtcKajyu, 5, &K::MinorFinish2, "構造計算_雑壁仕上②", "仕上荷重", "雑壁", 1, "雑壁 壁仕上②"},
        {"cmbKeisan_TumaWall_W1", S::EtcKajyu, 5, &K::GableFinish1, "構造計算_妻壁仕上①", "仕上荷重", "妻壁", 0, "妻壁 壁仕上①"},
        {"cmbKeisan_TumaWall_W2", S::EtcKajyu, 5, &K::GableFinish2, "構造計算_妻壁仕上②", "仕上荷重", "妻壁", 1, "妻壁 壁仕上②"},
        {"cmbKeisan_OpenO", S::EtcKajyu, 6, &K::Opening, "構造計算_開口", "仕上荷重", "開口", 0, "開口"},
        {"cmbKeisan_RosuK", S::BaiFlplKoumen, 1, &K::RoofDiaphragm, "構造計算_屋根構面", "構面", "屋根", 0, "屋根 構面倍率"},
        {"cmbKeisan_FlplK", S::BaiFlplKoumen, 0, &K::FloorDiaphragm, "構造計算_床こう面", "構面", "床", 0, "床 構面倍率"},
        {"cmbKeisan_OutWall_M1", S::BaiWallMen, -1, &K::OuterSheathing1, "構造計算_外壁面材①", "構面", "外壁", 0, "外壁 壁面材倍率①"},
        {"cmbKeisan_OutWall_M2", S::BaiWallMen, -1, &K::OuterSheathing2, "構造計算_外壁面材②", "構面", "外壁", 1, "外壁 壁面材倍率②"},
        {"cmbKeisan_InWall_M1", S::BaiWallMen, -1, &K::InnerSheathing1, "構造計算_内壁面材①", "構面", "内壁", 0, "内壁 壁面材倍率①"},
        {"cmbKeisan_InWall_M2", S::BaiWallMen, -1, &K::InnerSheathing2, "構造計算_内壁面材②", "構面", "内壁", 1, "内壁 壁面材倍率②"},
        {"cmbKeisan_ZatWall_M1", S::BaiWallMen, -1, &K::MinorSheathing1, "構造計算_雑壁面材①", "構面", "雑壁", 0, "雑壁 壁面材倍率①"},
        {"cmbKeisan_ZatWall_M2", S::BaiWallMen, -1, &K::MinorSheathing2, "構造計算_雑壁面材②", "構面", "雑壁", 1, "雑壁 壁面材倍率②"},
        {"cmbKeisan_OutWall_H1", S::PasteHeight, -1, &K::OuterHeight1, "構造計算_外壁張高①", "貼高", "外壁", 0, "外壁 貼高①"},
        {"cmbKeisan_OutWall_H2", S::PasteHeight, -1, &K::OuterHeight2, "構造計算_外壁張高②", "貼高", "外壁", 1, "外壁 貼高②"},
        {"cmbKeisan_InWall_H1", S::PasteHeight, -1, &K::InnerHeight1, "構造計算_内壁張高①", "貼高", "内壁", 0, "内壁 貼高①"},
        {"cmbKeisan_InWall_H2", S::PasteHeight, -1, &K::InnerHeight2, "構造計算_内壁張高②", "貼高", "内壁", 1, "内壁 貼高②"},
        {"cmbKeisan_ZatWall_H1", S::PasteHeight, -1, &K::MinorHeight1, "構造計算_雑壁張高①", "貼高", "雑壁", 0, "雑壁 貼高①"},
        {"cmbKeisan_ZatWall_H2", S::PasteHeight, -1, &K::MinorHeight2, "構造計算_雑壁張高②", "貼高", "雑壁", 1, "雑壁 貼高②"},
        {"cmbKeisan_RosuF", S::RosuFuki, -1, &K::RoofingMaterial, "構造計算_屋根ふき材", "屋根葺材", "屋根", 0, "屋根 屋根ふき材"},
        {"cmbKeisan_OBUnderRosu", S::BeamMetal, -1, &K::JointLeanTo, "構造計算_外周横架材接合部下屋の付け根", "継手・仕口", "", 0, "外周横架材接合部下屋の付け根"},
        {"cmbKeisan_OBIn", S::BeamMetal, -1, &K::JointInnerCorner, "構造計算_外周横架材接合部入隅部", "継手・仕口", "", 1, "外周横架材接合部入隅部"},
        {"cmbKeisan_OBCenter", S::BeamMetal, -1, &K::JointMiddle, "構造計算_外周横架材接合部中間部", "継手・仕口", "", 2, "外周横架材接合部中間部"},
        {"cmbKeisan_OBEtc", S::BeamMetal, -1, &K::JointOther, "構造計算_外周横架材接合部その他", "継手・仕口", "", 3, "外周横架材接合部その他"},
    };
    return combos;
}

TCalcMasters TCalcMasters::ProgramWide() {
    // The pointers are borrowed from the program's masters, so the result must not be kept beyond
    // a reload that replaces them. A master not loaded gives null, which FillFixedLists turns into
    // an empty list.
    TCalcMasters m;
    m.YoutoKajyu = gMastYoutoKajyu.get();
    m.EtcKajyu = gMastEtcKajyu.get();
    m.BaiFlplKoumen = gMastBaiFlplKoumen.get();
    m.BaiWallMen = gMastBaiWallMen.get();
    m.RosuFuki = gMastRosuFuki.get();
    m.StatementFolder = gGaiyouStatementDir;
    return m;
}

// Sized from the table once, which keeps CodeCombos[i] and CalcCodeCombos()[i] paired. The body
// sets what the page shows before a project is loaded.
TCalcPageModel::TCalcPageModel() : CodeCombos(CalcCodeCombos().size()) {
    for (auto& row : Loss) row.Cells = {"15", "15", "20", "50"};
    SekiSetu.Text = "0";
    SekiJyu.Text = "20";
    SenDanCo.Text = "0.2";
}

TComboValues& TCalcPageModel::Code(std::string_view Name) {
    // Shares the search of the const version. Casting const away is allowed since the object
    // itself is not const here.
    return const_cast<TComboValues&>(static_cast<const TCalcPageModel&>(*this).Code(Name));
}

const TComboValues& TCalcPageModel::Code(std::string_view Name) const {
    const auto& combos = CalcCodeCombos();
    for (size_t i = 0; i < combos.size(); ++i)
        if (Name == combos[i].Name) return CodeCombos[i];
    // Throws so that a misspelt control name shows up at once instead of leaving a list out of a
    // check or a preset.
    throw EListError("unknown combo " + std::string(Name));
}

// Fills the lists that do not depend on the project. Selections are not carried over here:
// LoadValues sets them afterwards, and EditEmptyMaster puts them back itself.
void TCalcPageModel::FillFixedLists(const TCalcMasters& Masters) {
    const auto& combos = CalcCodeCombos();
    TStringList lines;
    for (size_t i = 0; i < combos.size(); ++i) {
        const TCalcCodeCombo& c = combos[i];
        TComboValues& v = CodeCombos[i];
        const TList_MastGeneral* list = nullptr;
        int intIndex = -1;  // the column a filtered list is filtered on
        switch (c.Source) {
            case S::YoutoKajyu: list = Masters.YoutoKajyu; break;
            case S::EtcKajyu: list = Masters.EtcKajyu; intIndex = TDeadLoadColumns::Part; break;
            case S::BaiFlplKoumen: list = Masters.BaiFlplKoumen; intIndex = TDiaphragmColumns::Part; break;
            case S::BaiWallMen: list = Masters.BaiWallMen; break;
            case S::RosuFuki: list = Masters.RosuFuki; break;
            case S::PasteHeight:
                // No master stands behind this list. Code 0 is a real choice here, unlike -1,
                // which means nothing chosen.
                v.Clear();
                v.Add("梁まで", 0);
                v.Add("天井まで", 1);
                continue;
            case S::BeamMetal: continue;  // per project, from the metal maker
        }
        // A null master leaves the list empty, the state RefuseEmptyMaster looks for later.
        lines.Clear();
        if (list) {
            // The sources that leave intIndex at -1 have no filter in any of their table rows. A
            // row that gives one of them a filter also needs its column set in the switch above.
            if (c.Filter < 0)
                list->FillStrings(lines);
            else
                list->FillNamesWhere(intIndex, c.Filter, lines);
        }
        v.Assign(lines);
    }
    for (size_t k = 0; k < Statements.size(); ++k) {
        Statements[k].Clear();
        if (Masters.StatementFolder.empty()) continue;
        std::string folder = IncludeTrailingPathDelimiter(Masters.StatementFolder) + cCalcStatementFolders[k];
        for (const TSearchRec& r : ListFolder(folder, "*", faAnyFile & ~faDirectory)) {
            if (r.Attr & faDirectory) continue;
            // The length test keeps size() - 4 from wrapping around for short names. The file name
            // with its extension becomes the entry, and that text is what the project stores.
            if (r.Name.size() >= 4 && r.Name.compare(r.Name.size() - 4, 4, ".txt") == 0) Statements[k].Add(r.Name, 0);
        }
    }
}

// Fills the lists that depend on the project, the metal maker or the storey count, then selects
// the stored values, then sets the visibility. The order matters: a value selected before its list
// is filled would find no entry.
void TCalcPageModel::LoadFromProject(const TKeisanEnv& Env, const TDataWorkFile& Work, std::string_view MetalFolder,
                                     int Storeys, bool Showing) {
    TStringList lines;
    auto fill = [&lines](const auto& List, TComboValues& Combo) {
        lines.Clear();
        if (List) List->FillStrings(lines);
        Combo.Assign(lines);
    };
    fill(Env.ZishinZ, ZishinZ);
    fill(Env.FuuHekiRyo, FuuVo);
    fill(Env.TihyoMenSodo, TihyoSodo);
    fill(Env.ZibanSyu, ZibanSyu);
    Env.FillRoofWeights(lines);
    RoofType.Assign(lines);
    // The position is the grade number given to FillGrades: 0 seismic, 1 wind, 2 snow.
    TComboValues* grades[3] = {&TouKyuSin, &TouKyuFuu, &TouKyuSnow};
    for (int g = 0; g < 3; ++g) {
        lines.Clear();
        Env.FillGrades(g, lines);
        grades[g]->Assign(lines);
    }
    FillCalcKinds(Storeys, lines);
    KeisanRute.Assign(lines);

    // Local on purpose: the maker can differ between projects, and the combos take over text and
    // code, so nothing refers to this list once the function returns. A failed load is reported
    // and the page still opens.
    TList_MetalData beamMetal("\\MastBeamMetal.CSV");
    if (!MetalFolder.empty()) {
        try {
            beamMetal.LoadFromFolder(MetalFolder);
        } catch (const Exception& e) {
            MessageDlg(e.Message(), mtError, {mbOK});
        }
    }
    const auto& combos = CalcCodeCombos();
    for (size_t i = 0; i < combos.size(); ++i) {
        if (combos[i].Source != S::BeamMetal) continue;
        CodeCombos[i].Clear();
        for (int r = 0; r < beamMetal.Count(); ++r) {
            const TMetalData* m = beamMetal.Get(r);
            // The designer sees symbol and name, while the code kept beside them is what
            // LoadValues matches and SaveTo stores.
            CodeCombos[i].Add(m->GetText(TBeamHardwareColumns::Symbol) + "｜" + m->Name, m->Code);
        }
    }
    for (size_t j = 0; j < JointLabels.size(); ++j)
        JointLabels[j] = "継手・仕口(" + Env.OutBeamEdge[j].Symbol + ")";

    // Visibility depends on the route, the heavy snow tick, the RC tick and the grades, which are
    // all set by LoadValues, so it is worked out last.
    LoadValues(Work.Kouzou);
    UpdateCalcControls(Storeys, Showing);
}

void TCalcPageModel::LoadValues(const TDataWorkKouzou& k) {
    const auto& combos = CalcCodeCombos();
    for (size_t i = 0; i < combos.size(); ++i) {
        // -1 (never chosen) matches no entry: the combo starts unchosen and
        // OK asks for it rather than storing a master nobody picked.
        CodeCombos[i].SelectObject(k.*(combos[i].Field));
    }
    SekiSetu.Text = IntToStr(k.SnowDepth);
    TaSetu.Checked = k.HeavySnow;
    SekiJyu.Text = IntToStr(k.SnowWeight);
    YukiStop.Checked = k.SnowStop;
    // Shear, bending, deflection: the same order as in SaveTo and in the presets' loss keys.
    // Changing it in one place would swap the rows.
    const TDataWorkMargin* rows[3] = {&k.Shear, &k.Bending, &k.Deflection};
    for (size_t r = 0; r < 3; ++r) {
        Loss[r].Uniform = rows[r]->Uniform;
        Loss[r].Cells = {IntToStr(rows[r]->Top), IntToStr(rows[r]->Bottom), IntToStr(rows[r]->Side),
                         IntToStr(rows[r]->Max)};
    }
    // -1 in the record means not chosen. Other factors are looked up by their text, so 0.9 is
    // searched as "0.9".
    if (k.ZoneFactorZ == -1)
        ZishinZ.ItemIndex = -1;
    else
        ZishinZ.SelectText(FloatToStr(k.ZoneFactorZ));
    SenDanCo.Text = FloatToStr(k.StandardShear);
    if (k.WindSpeedVo == -1)
        FuuVo.ItemIndex = -1;
    else
        FuuVo.SelectText(IntToStr(k.WindSpeedVo));
    TihyoSodo.SelectObject(k.Roughness);
    ZibanSyu.SelectObject(k.SoilType);
    KyoTaife.Text = IntToStr(k.BearingFe);
    HeiZizyu.Text = IntToStr(k.FoundationWeight);
    RoofType.SelectObject(k.RoofSpec);
    TouKyuSin.SelectObject(k.SeismicGrade);
    TouKyuFuu.SelectObject(k.WindGrade);
    TouKyuSnow.SelectObject(k.SnowGrade);
    KeisanRute.SelectObject(k.KeisanRoute);
    ChkRC.Checked = k.FirstStoreyRC;
    RC.Text = IntToStr(k.RCWeight);
    IntoLossTop.Text = IntToStr(k.BearingLossUpper);
    IntoLossBtm.Text = IntToStr(k.BearingLossLower);
    AveBeamH2.Text = FloatToStr(k.BeamDepth2F);
    AveBeamHR.Text = FloatToStr(k.BeamDepthRF);
    AveBeamW2.Text = FloatToStr(k.BeamWidth2F);
    AveBeamWR.Text = FloatToStr(k.BeamWidthRF);
    ChkDocNo.Checked = k.ReportNoByHand;
    DocNo.Text = k.ReportNo;
    // Set here as well, because the tick above is assigned without passing through DocNoClick.
    DocNo.Enabled = ChkDocNo.Checked;
    const std::string* texts[4] = {&k.StructuralFeatures, &k.CalcPolicy, &k.FoundationText, &k.AuthorityRules};
    for (size_t j = 0; j < 4; ++j) Statements[j].SelectText(*texts[j]);
}

// Works out from route, storey count and ticks what the page shows; n is the number of storeys. It
// matters beyond the display, since CheckOk passes whatever is hidden. While Showing is set it
// also rebuilds the list of calculation kinds, which depends on n.
void TCalcPageModel::UpdateCalcControls(int n, bool Showing) {
    if (Showing) {
        // Read before the list is replaced, so that the same route can be looked up in the new
        // entries.
        Integer r = Route();
        TStringList lines;
        FillCalcKinds(n, lines);
        KeisanRute.Assign(lines);
        // The designer's route stays chosen; one the new list lacks leaves
        // none instead of another route.
        KeisanRute.SelectObject(r);
    }
    // Read again because the route may have dropped out of the rebuilt list.
    const Integer r = Route();
    PageVisible = r != 0;

    // Route 2 is the wall quantity calculation. It hides the load lists, roughness, snow weight,
    // snow stop and loss tables, and shows the average beam sizes instead.
    const bool notWallQuantity = r != 2;
    const auto& combos = CalcCodeCombos();
    for (size_t i = 0; i < combos.size(); ++i) {
        // The sheathing, diaphragm and paste height lists keep their visibility here. The joint
        // lists are handled by GradeChanged.
        switch (combos[i].Source) {
            case S::YoutoKajyu:
            case S::EtcKajyu:
            case S::RosuFuki: CodeCombos[i].Visible = notWallQuantity; break;
            default: break;
        }
    }
    TihyoSodo.Visible = SekiJyu.Visible = YukiStop.Visible = LossVisible = notWallQuantity;
    IntoLossTop.Visible = IntoLossBtm.Visible = notWallQuantity;

    RoofType.Visible = ZishinZ.Visible = ZibanSyu.Visible = TouKyuSin.Visible = r != 4;
    SenDanCo.Visible = r != 2 && r != 3 && r != 4;

    ChkRC.Visible = r == 1 && n <= 2;
    // A tick the designer can no longer see is removed, but only while the dialog is showing, so
    // that loading a project does not alter its stored value. This comes before RC.Visible, which
    // reads the tick. With route 1 and three storeys, for instance, the box disappears, the tick
    // is cleared and the RC weight is hidden too.
    if (Showing && !ChkRC.Visible) ChkRC.Checked = false;
    RC.Visible = r != 4 && n <= 2 && ChkRC.Checked;
    // Needs both conditions, because before the dialog shows a hidden box may still carry its
    // tick. Such a tick must not hide the bearing capacity and foundation weight.
    const bool rc = ChkRC.Visible && ChkRC.Checked;
    KyoTaife.Visible = HeiZizyu.Visible = r != 2 && !rc;

    TouKyuSnow.Visible = TaSetu.Checked;
    // The snow grade applies with heavy snow alone, so it falls back to code 0 here, just as in
    // HeavySnowClick.
    if (!TaSetu.Checked) TouKyuSnow.SelectObject(0);

    AveBeamH2.Visible = AveBeamHR.Visible = AveBeamW2.Visible = AveBeamWR.Visible = r == 2;
    // Runs after the route and the grades are settled, since the joint lists depend on both.
    GradeChanged(n);
    for (auto& s : Statements) s.Visible = r == 1;
}

// Shows the joint lists for route 2 as soon as the seismic or wind grade is not the first entry.
// The test uses the position in the list, not the code.
void TCalcPageModel::GradeChanged(int) {
    const Integer r = Route();
    const bool show = r == 2 && (TouKyuSin.ItemIndex != 0 || TouKyuFuu.ItemIndex != 0);
    const auto& combos = CalcCodeCombos();
    for (size_t i = 0; i < combos.size(); ++i)
        if (combos[i].Source == S::BeamMetal) CodeCombos[i].Visible = show;
}

void TCalcPageModel::SnowDepthExit() {
    Integer depth = 0;
    if (!TryStrToInt(SekiSetu.Text, depth)) return;  // not a number: the tick stays
    // 99 is not heavy snow, 100 is.
    const bool heavy = depth >= 100;
    // Calls the handler just when the state flips, because it overwrites the snow weight. Going
    // from 120 to 150 therefore keeps a weight typed by hand, while going from 80 to 120 sets it
    // to 30.
    if (heavy != TaSetu.Checked) HeavySnowClick(heavy);
}

void TCalcPageModel::HeavySnowClick(bool Checked) {
    TaSetu.Checked = Checked;
    // Replaces whatever weight was entered; 20 is also the value a new page starts with.
    SekiJyu.Text = Checked ? "30" : "20";
    TouKyuSnow.Visible = Checked;
    if (!Checked) TouKyuSnow.SelectObject(0);
}

void TCalcPageModel::DocNoClick(bool Checked) {
    ChkDocNo.Checked = Checked;
    DocNo.Enabled = Checked;
}

// Decides whether OK may go on, without changing the page. On a refusal Missing receives the
// control to focus, and OpenPage the master editor page the designer agreed to open, or -1. Both
// pointers may be null.
bool TCalcPageModel::CheckOk(int Storeys, std::string* Missing, int* OpenPage) const {
    if (Missing) Missing->clear();
    if (OpenPage) *OpenPage = -1;
    // The same condition under which SaveTo stores route 0, so values that will not be stored are
    // not asked for.
    if (!PageVisible || Storeys >= 4) return true;
    // A hidden control counts as filled. Otherwise the designer would be sent to something that is
    // not on the screen.
    auto combo = [](const TComboValues& c) { return !c.Visible || c.Selected(); };
    auto edit = [](const TEditValues& e) { return !e.Visible || !e.Text.empty(); };
    std::vector<std::pair<std::string, bool>> checks;
    // The order of the checks decides which control is named first and gets the focus. A name
    // missing from the table makes Code throw.
    for (const char* name : {"cmbKeisan_Youto", "cmbKeisan_RosuM", "cmbKeisan_RosuR", "cmbKeisan_RosuK",
                             "cmbKeisan_RosuF", "cmbKeisan_NktnN", "cmbKeisan_CeilC", "cmbKeisan_FlplB",
                             "cmbKeisan_FlplF", "cmbKeisan_FlplK"})
        checks.emplace_back(name, combo(Code(name)));
    for (const char* wall : {"OutWall", "InWall", "ZatWall"})
        for (const char* part : {"_Jiku", "_W1", "_W2", "_M1", "_M2", "_H1", "_H2"}) {
            const std::string name = std::string("cmbKeisan_") + wall + part;
            checks.emplace_back(name, combo(Code(name)));
        }
    for (const char* name : {"cmbKeisan_TumaWall_Jiku", "cmbKeisan_TumaWall_W1", "cmbKeisan_TumaWall_W2",
                             "cmbKeisan_OpenO"})
        checks.emplace_back(name, combo(Code(name)));
    // These controls are members of their own and not in the combo table. A name added here needs
    // its caption in CalcControlCaption, or the message shows the control's name.
    const std::pair<const char*, bool> rest[] = {
        {"cmbKeisan_ZishinZ", combo(ZishinZ)},     {"edtKeisan_HeiZizyu", edit(HeiZizyu)},
        {"edtKeisan_SenDanCo", edit(SenDanCo)},    {"cmbKeisan_RoofType", combo(RoofType)},
        {"cmbKeisan_FuuVo", combo(FuuVo)},         {"cmbKeisan_TouKyuSin", combo(TouKyuSin)},
        {"cmbKeisan_TihyoSodo", combo(TihyoSodo)}, {"cmbKeisan_TouKyuFuu", combo(TouKyuFuu)},
        {"cmbKeisan_ZibanSyu", combo(ZibanSyu)},   {"cmbKeisan_TouKyuSnow", combo(TouKyuSnow)},
        {"edtKeisan_KyoTaife", edit(KyoTaife)},    {"cmbKeisan_KeisanRute", combo(KeisanRute)},
        {"edtKeisan_RC", edit(RC)},
    };
    for (const auto& [name, ok] : rest) checks.emplace_back(name, ok);
    // Every entry left open is named in one message, so the designer fills
    // them in one go; a master with no rows at all is offered on its own.
    std::vector<std::string> open;
    for (const auto& [name, ok] : checks)
        if (!ok) open.push_back(name);
    if (!open.empty()) {
        if (Missing) *Missing = open.front();
        // Asked for the first open entry alone. When it returns true it has shown its own message,
        // so the collected one is skipped, and OK is refused in both cases.
        if (!RefuseEmptyMaster(open.front(), OpenPage)) {
            std::string text = "構造計算用マスターが選択されていません";
            for (const std::string& name : open) text += "\n" + CalcControlCaption(name);
            MessageDlg(text, mtError, {mbOK});
        }
        return false;
    }
    if (StrToFloatLoose(SenDanCo.Text) <= 0)
        MessageDlg("[標準せん断力係数Co]は0以下の数値は入力できません", mtWarning, {mbOK});
    return true;
}

// Passes with four or more storeys, where SaveTo stores no route anyway, and with an empty list,
// where nothing could be picked and OK would stay out of reach.
bool TCalcPageModel::KindChosen(int Storeys, std::string* Missing) const {
    // Without a kind the calculation and its report have nothing to run.
    if (Storeys >= 4 || KeisanRute.Selected() || KeisanRute.Items.empty()) return true;
    if (Missing) *Missing = "cmbKeisan_KeisanRute";
    MessageDlg(cNoCalcKindMessage, mtError, {mbOK});
    return false;
}

// Gives the words a message uses for a control. A code combo yields group and caption, so
// cmbKeisan_RosuM becomes "荷重：屋根 もや". An unknown name comes back unchanged.
std::string CalcControlCaption(std::string_view Name) {
    for (const TCalcCodeCombo& c : CalcCodeCombos())
        if (Name == c.Name) return std::string(c.Group) + "：" + c.Caption;
    static const std::pair<const char*, const char*> others[] = {
        {"cmbKeisan_ZishinZ", "地震地域係数Z"},        {"edtKeisan_HeiZizyu", "基礎平均自重[N/m3]"},
        {"edtKeisan_SenDanCo", "標準せん断力係数Co"},  {"cmbKeisan_RoofType", "屋根仕様"},
        {"cmbKeisan_FuuVo", "基準風速Vo[m/s]"},        {"cmbKeisan_TouKyuSin", "耐震等級"},
        {"cmbKeisan_TihyoSodo", "地表面粗度区分"},      {"cmbKeisan_TouKyuFuu", "耐風等級"},
        {"cmbKeisan_ZibanSyu", "地盤種別"},            {"cmbKeisan_TouKyuSnow", "積雪等級"},
        {"edtKeisan_KyoTaife", "許容地耐力 fe[N/㎡]"}, {"cmbKeisan_KeisanRute", "構造計算"},
        {"edtKeisan_RC", "ＲＣ部の重量[N]"},
    };
    for (const auto& [name, caption] : others)
        if (Name == name) return caption;
    return std::string(Name);
}

LossRec TCalcPageModel::ReadLossRow(int Row) const {
    // Row is 0 to 2; at() throws beyond that.
    const TLossRowValues& v = Loss.at(static_cast<size_t>(Row));
    LossRec r;
    r.Uniform = v.Uniform ? 1 : 0;
    // StrToInt raises on text that is not a whole number, unlike the StrToIntOrZero used for the
    // other edits. A bad loss cell thus stops the save instead of turning into 0.
    r.Top = StrToInt(v.Cells[0]);
    r.Bottom = StrToInt(v.Cells[1]);
    r.Side = StrToInt(v.Cells[2]);
    r.Max = StrToInt(v.Cells[3]);
    return r;
}

void TCalcPageModel::SaveTo(TDataWorkKouzou& Dest, int Storeys) const {
    if (!PageVisible || Storeys >= 4) {
        // Just the route is cleared. The other values in Dest stay as they were and are there
        // again when a later load shows the page.
        Dest.KeisanRoute = 0;
        return;
    }
    // Works on a copy because ReadLossRow can raise midway. Dest is then still complete and
    // unchanged.
    TDataWorkKouzou k = Dest;
    const auto& combos = CalcCodeCombos();
    // The reverse of LoadValues. A field added to one of the two has to be added to the other, or
    // it is lost between opening and saving.
    for (size_t i = 0; i < combos.size(); ++i) k.*(combos[i].Field) = CodeCombos[i].Object();
    k.SnowDepth = StrToIntOrZero(SekiSetu.Text);
    k.HeavySnow = TaSetu.Checked;
    k.SnowWeight = StrToIntOrZero(SekiJyu.Text);
    k.SnowStop = YukiStop.Checked;
    TDataWorkMargin* rows[3] = {&k.Shear, &k.Bending, &k.Deflection};
    for (int r = 0; r < 3; ++r) {
        LossRec l = ReadLossRow(r);
        *rows[r] = TDataWorkMargin{l.Uniform != 0, l.Top, l.Bottom, l.Side, l.Max};
    }
    k.ZoneFactorZ = static_cast<double>(StrToFloatLoose(ZishinZ.Text()));
    k.StandardShear = static_cast<double>(StrToFloatLoose(SenDanCo.Text));
    k.WindSpeedVo = StrToIntOrZero(FuuVo.Text());
    k.Roughness = TihyoSodo.Object();
    k.SoilType = ZibanSyu.Object();
    k.BearingFe = StrToIntOrZero(KyoTaife.Text);
    k.FoundationWeight = StrToIntOrZero(HeiZizyu.Text);
    k.RoofSpec = RoofType.Object();
    k.SeismicGrade = TouKyuSin.Object();
    k.WindGrade = TouKyuFuu.Object();
    k.SnowGrade = TouKyuSnow.Object();
    k.KeisanRoute = KeisanRute.Object();
    k.FirstStoreyRC = ChkRC.Checked;
    k.RCWeight = StrToIntOrZero(RC.Text);
    k.BearingLossUpper = StrToIntOrZero(IntoLossTop.Text);
    k.BearingLossLower = StrToIntOrZero(IntoLossBtm.Text);
    k.BeamDepth2F = static_cast<double>(StrToFloatLoose(AveBeamH2.Text));
    k.BeamDepthRF = static_cast<double>(StrToFloatLoose(AveBeamHR.Text));
    k.BeamWidth2F = static_cast<double>(StrToFloatLoose(AveBeamW2.Text));
    k.BeamWidthRF = static_cast<double>(StrToFloatLoose(AveBeamWR.Text));
    k.ReportNoByHand = ChkDocNo.Checked;
    k.ReportNo = DocNo.Text;
    std::string* texts[4] = {&k.StructuralFeatures, &k.CalcPolicy, &k.FoundationText, &k.AuthorityRules};
    for (size_t j = 0; j < 4; ++j) *texts[j] = Statements[j].Text();
    Dest = k;
}

namespace {

// A local static exists from the first call on, so an editor can be installed at any point of the
// program's start. It is empty until then, and callers test it before use.
TCalcMasterEditor& CalcMasterEditorSlot() {
    static TCalcMasterEditor editor;
    return editor;
}

// The master behind a list source: its caption in the master editor and
// the editor page that enters its rows (-1: the calculation masters do not
// offer that page).
struct TCalcMasterPage {
    TCalcListSource Source;
    const char* Caption;
    int Page;
};
// PasteHeight has no row: FillFixedLists always gives that list its two entries, so it is never
// reported as empty.
constexpr TCalcMasterPage kMasterPages[] = {
    {TCalcListSource::YoutoKajyu, "積載荷重", -1},      {TCalcListSource::EtcKajyu, "固定荷重", -1},
    {TCalcListSource::BaiFlplKoumen, "床・屋根構面倍率", 30}, {TCalcListSource::BaiWallMen, "壁面材倍率", 29},
    {TCalcListSource::RosuFuki, "屋根ふき材", 39},      {TCalcListSource::BeamMetal, "梁金物耐力", -1},
};

}  // namespace

void SetCalcMasterEditor(TCalcMasterEditor Editor) {
    // Noted before the move, which may leave Editor empty. Passing an empty function takes the
    // editor away again, and empty masters are then reported without the offer to open a page.
    NoteSeam("CalcMasterEditor", static_cast<bool>(Editor));
    CalcMasterEditorSlot() = std::move(Editor);
}

// Handles an open control whose list has no rows, where asking for a choice would lead nowhere.
// True means the message has been shown. False means that the control has entries or is not in the
// combo table, and CheckOk then shows its own message.
bool TCalcPageModel::RefuseEmptyMaster(std::string_view Name, int* OpenPage) const {
    const auto& combos = CalcCodeCombos();
    for (size_t i = 0; i < combos.size(); ++i) {
        if (Name != combos[i].Name || !CodeCombos[i].Items.empty()) continue;
        for (const TCalcMasterPage& m : kMasterPages) {
            if (m.Source != combos[i].Source) continue;
            std::string text = "構造計算用マスターが選択されていません\n" + CalcControlCaption(Name) + "\n\n[" +
                               m.Caption + "]のマスターに登録がありません。";
            // The question makes sense only if the master has an editor page, an editor is
            // installed and the caller can receive the page number.
            if (m.Page < 0 || !CalcMasterEditorSlot() || !OpenPage) {
                MessageDlg(text, mtError, {mbOK});
                return true;
            }
            text += "\n計算用マスターの[" + std::string(m.Caption) + "]を開いて登録しますか？";
            // An empty cmbKeisan_RosuK, for example, belongs to the diaphragm master, so a Yes
            // puts 30 into OpenPage. After a No it keeps the -1 from CheckOk, and OK is refused
            // all the same.
            if (MessageDlg(text, mtError, mbYesNo) == mrYes) *OpenPage = m.Page;
            return true;
        }
    }
    return false;
}

// Opens the master editor on the page RefuseEmptyMaster handed out and refreshes the lists
// afterwards. When the editor answers false, the lists and choices are left untouched.
bool TCalcPageModel::EditEmptyMaster(int Page, const TCalcMasters& Masters) {
    if (Page < 0 || !CalcMasterEditorSlot() || !CalcMasterEditorSlot()(Page)) return false;
    // The lists take the new rows; what was chosen stays chosen.
    std::vector<Integer> chosen;
    // Kept apart from the codes because an unchosen list may also have had entries. That one stays
    // unchosen, while a list that was empty gets its new last row selected.
    std::vector<bool> empty;
    for (const TComboValues& c : CodeCombos) {
        chosen.push_back(c.Object());
        empty.push_back(c.Items.empty());
    }
    // Statements are remembered by text, since their entries all carry the code 0.
    std::array<std::string, 4> texts;
    for (size_t k = 0; k < Statements.size(); ++k) texts[k] = Statements[k].Text();
    // The joint lists are skipped by this call and keep their entries. A chosen code that is gone
    // from the refilled master leaves its list unchosen.
    FillFixedLists(Masters);
    // A list that was empty shows the row the designer just registered.
    for (size_t i = 0; i < CodeCombos.size(); ++i)
        if (chosen[i] >= 0) CodeCombos[i].SelectObject(chosen[i]);
        else if (empty[i] && !CodeCombos[i].Items.empty())
            CodeCombos[i].ItemIndex = static_cast<int>(CodeCombos[i].Items.size()) - 1;
    for (size_t k = 0; k < Statements.size(); ++k)
        if (!texts[k].empty()) Statements[k].SelectText(texts[k]);
    return true;
}
