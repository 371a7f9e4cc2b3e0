/*
 * Builds the structural calculation page from small hand-made masters and a project's settings,
 * then checks what it lists, shows, refuses and saves. Data runs through FillFixedLists,
 * LoadFromProject, the designer's changes, CheckOk and finally SaveTo. The route, the storey
 * count, the RC tick and the grades decide which controls are visible, and CheckOk asks for the
 * visible ones. Assigning an ItemIndex or a Text does not run the page's handlers, so tests call
 * them by hand. Messages gather in the shared ScriptedDialogs, which is reset before they are
 * compared.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/scripted_dialogs_testing.h"
#include "project/calc_page_model.h"
#include "project/tests/dialog_test_folders.h"

namespace calc_page_model_test {

namespace {

// intIndex tells which integer field gets the value; the page's lists pick their rows by such a
// field. The rows below are all built with code 0, yet a second panel appended to a master is
// found under code 1, so do not take this argument for the code a project stores.
TMastGeneral Row(const std::string& name, Integer code, int intIndex, Integer value) {
    TMastGeneral r;
    r.SetName(name);
    r.SetInt(intIndex, value);
    r.SetCode(code);
    return r;
}

// Holds the masters as members and hands the page pointers to them. A test can therefore append or
// clear rows before calling Page, and the new page lists the changed rows.
class CalcPage : public ::testing::Test {
protected:
    void SetUp() override {
        fYouto.Append(Row("住宅", 0, 1, 0));
        // Two rows for each kind from 0 to 8, so that a load list which filters correctly ends up
        // with exactly two entries.
        for (Integer kind = 0; kind <= 8; ++kind) {
            fEtc.Append(Row("荷重" + std::to_string(kind), 0, 1, kind));
            fEtc.Append(Row("別荷重" + std::to_string(kind), 0, 1, kind));
        }
        // The two planes differ in field 2 alone: 0 for the floor, 1 for the roof.
        fKoumen.Append(Row("床構面", 0, 2, 0));
        fKoumen.Append(Row("屋根構面", 0, 2, 1));
        fWallMen.Append(Row("構造用合板", 0, 1, 0));
        fRosuFuki.Append(Row("瓦", 0, 1, 0));
        fMasters = {&fYouto, &fEtc, &fKoumen, &fWallMen, &fRosuFuki, ""};
        fEnv.LoadFromIni(gMastDir, "", gEstablishmentDir);
    }

    // A page loaded for a project with these settings.
    TCalcPageModel Page(const TDataWorkKouzou& k, int storeys, bool showing = false) {
        TCalcPageModel p;
        // The lists are filled before the project is loaded, because loading selects entries by
        // the stored codes and needs the entries to be there.
        p.FillFixedLists(fMasters);
        TDataWorkFile work;
        work.Kouzou = k;
        p.LoadFromProject(fEnv, work, gMetalDir + "汎用金物", storeys, showing);
        return p;
    }
    // Every list combo on its first entry, as a designer fills the page.
    static void ChooseAll(TCalcPageModel& p) {
        // An empty list is skipped and stays unselected, which the empty-master test relies on.
        // The route list is not touched, so the page keeps the route it was loaded with.
        for (TComboValues& v : p.CodeCombos)
            if (!v.Items.empty()) v.ItemIndex = 0;
        for (TComboValues* v : {&p.ZishinZ, &p.FuuVo, &p.TihyoSodo, &p.ZibanSyu, &p.RoofType, &p.TouKyuSin,
                                &p.TouKyuFuu, &p.TouKyuSnow})
            v->ItemIndex = 0;
    }
    // Gives the route together with the numbers its edits need, so that a page built from it
    // passes CheckOk once the lists are chosen. The shear coefficient of 0.2 is above 0 and so
    // raises no warning. The master codes are left at their defaults.
    static TDataWorkKouzou Route(Integer r) {
        TDataWorkKouzou k;
        k.KeisanRoute = r;
        k.SnowWeight = 20;
        k.StandardShear = 0.2;
        k.Roughness = 2;
        k.BearingFe = 50000;
        k.FoundationWeight = 20000;
        k.RoofSpec = 1;
        k.RCWeight = 200000;
        return k;
    }

    TDialogTestFolders fFolders;
    TList_MastGeneral fYouto, fEtc, fKoumen, fWallMen, fRosuFuki;
    TCalcMasters fMasters;
    TKeisanEnv fEnv;
};

TEST_F(CalcPage, ListsComeFromTheMastersAndTheSettings) {
    TCalcPageModel p = Page(Route(1), 2);
    // Field 1 = 8 of the general loads: roof purlins; field 2 = 1: roof planes.
    ASSERT_EQ(p.Code("cmbKeisan_RosuM").Items.size(), 2u);
    // Both rows of kind 8 are listed, in the order in which they were appended.
    EXPECT_EQ(p.Code("cmbKeisan_RosuM").Items[0].first, "荷重8");
    EXPECT_EQ(p.Code("cmbKeisan_RosuK").Items.size(), 1u);
    EXPECT_EQ(p.Code("cmbKeisan_RosuK").Items[0].first, "屋根構面");
    // These two entries are fixed texts and not master rows; their objects 0 and 1 are what the
    // project stores.
    EXPECT_EQ(p.Code("cmbKeisan_OutWall_H2").Items,
              (std::vector<std::pair<std::string, Integer>>{{"梁まで", 0}, {"天井まで", 1}}));
    // The beam hardware of the metal maker: first text, "｜", name.
    const TComboValues& hw = p.Code("cmbKeisan_OBEtc");
    // The entries come from the maker's folder that Page passes in, so the check is on the form of
    // the text and not on a particular product.
    ASSERT_FALSE(hw.Items.empty());
    EXPECT_NE(hw.Items[0].first.find("｜"), std::string::npos);
    EXPECT_EQ(p.JointLabels[0], "継手・仕口(A)");
    EXPECT_EQ(p.JointLabels[3], "継手・仕口(D)");
    std::vector<Integer> routes;
    for (const auto& [text, obj] : p.KeisanRute.Items) routes.push_back(obj);
    // A two-storey building is offered all four routes; taller ones get a shorter list.
    EXPECT_EQ(routes, (std::vector<Integer>{1, 2, 3, 4}));
    EXPECT_EQ(p.Route(), 1);
    EXPECT_EQ(p.TouKyuSin.Items.size(), 3u);
    EXPECT_EQ(p.TouKyuFuu.Items.size(), 2u);
}

// Each row gives the settings, then the visibility expected for one group of controls at a time.
// Route 0 hides the page as a whole, while the controls keep their own flags, so loads is true
// there although page is false. With the RC tick on two storeys the weight edit takes the place of
// the ground edits. On three storeys the tick is hidden, and a stored RC setting has no effect:
// the ground edits show again.
TEST_F(CalcPage, EachRouteShowsItsControls) {
    struct Case {
        Integer route;
        int storeys;
        bool rc;
        bool page, loads, planes, roughness, seismic, co, chkRC, rcWeight, ground, beams, statements;
    } cases[] = {
        {0, 2, false, false, true, true, true, true, true, false, false, true, false, false},
        {1, 2, false, true, true, true, true, true, true, true, false, true, false, true},
        {1, 2, true, true, true, true, true, true, true, true, true, false, false, true},
        {1, 3, true, true, true, true, true, true, true, false, false, true, false, true},
        {2, 2, false, true, false, true, false, true, false, false, false, false, true, false},
        {3, 2, false, true, true, true, true, true, false, false, false, true, false, false},
        {4, 5, false, true, true, true, true, false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "route " << c.route << ", " << c.storeys << " storeys, rc " << c.rc);
        TDataWorkKouzou k = Route(c.route);
        // The tick is set in the stored settings and not on the page, so the test covers
        // visibility right after loading.
        k.FirstStoreyRC = c.rc;
        TCalcPageModel p = Page(k, c.storeys);
        EXPECT_EQ(p.PageVisible, c.page);
        EXPECT_EQ(p.Code("cmbKeisan_Youto").Visible, c.loads);
        EXPECT_EQ(p.Code("cmbKeisan_RosuF").Visible, c.loads);
        EXPECT_EQ(p.LossVisible, c.loads);
        EXPECT_EQ(p.Code("cmbKeisan_RosuK").Visible, c.planes);
        EXPECT_EQ(p.Code("cmbKeisan_OutWall_H1").Visible, c.planes);
        EXPECT_EQ(p.TihyoSodo.Visible, c.roughness);
        EXPECT_EQ(p.ZishinZ.Visible, c.seismic);
        EXPECT_EQ(p.TouKyuSin.Visible, c.seismic);
        EXPECT_EQ(p.SenDanCo.Visible, c.co);
        EXPECT_EQ(p.ChkRC.Visible, c.chkRC);
        EXPECT_EQ(p.RC.Visible, c.rcWeight);
        EXPECT_EQ(p.KyoTaife.Visible, c.ground);
        EXPECT_EQ(p.HeiZizyu.Visible, c.ground);
        EXPECT_EQ(p.AveBeamH2.Visible, c.beams);
        EXPECT_EQ(p.Statements[0].Visible, c.statements);
        EXPECT_FALSE(p.Code("cmbKeisan_OBIn").Visible);  // grades on their first entry
    }
}

// On route 2 the joint hardware is hidden while both grades stand on their first entry. Either
// grade above that is enough to show it, so the test raises one, puts it back and raises the
// other.
TEST_F(CalcPage, HardwareShowsForWallQuantityWithAHigherGrade) {
    TCalcPageModel p = Page(Route(2), 2);
    EXPECT_FALSE(p.Code("cmbKeisan_OBUnderRosu").Visible);
    p.TouKyuFuu.ItemIndex = 1;
    // Changing the index does not refresh the page; GradeChanged does, and must follow each
    // change.
    p.GradeChanged(2);
    EXPECT_TRUE(p.Code("cmbKeisan_OBUnderRosu").Visible);
    // Back to the first entry, so that the next check rests on the other grade alone.
    p.TouKyuFuu.ItemIndex = 0;
    p.TouKyuSin.ItemIndex = 2;
    p.GradeChanged(2);
    EXPECT_TRUE(p.Code("cmbKeisan_OBEtc").Visible);
}

// The refilled list keeps the designer's route, or none: a change of the
// storey count never chooses one.
TEST_F(CalcPage, RouteListFollowsTheStoreyCountWhileShowing) {
    // The project stores route 2, which three storeys do not offer, so the page opens with no
    // route chosen.
    TCalcPageModel p = Page(Route(2), 3);
    EXPECT_FALSE(p.KeisanRute.Selected());  // route 2 is not listed for 3 storeys
    EXPECT_FALSE(p.PageVisible);
    p.UpdateCalcControls(3, true);
    EXPECT_EQ(p.Route(), 0);
    EXPECT_FALSE(p.PageVisible);
    // Route 2 is offered again for two storeys, but the earlier choice is gone and is not
    // restored. Route() gives 0 when nothing is selected.
    p.UpdateCalcControls(2, true);
    EXPECT_EQ(p.Route(), 0);
    ASSERT_TRUE(p.KeisanRute.SelectObject(1));
    p.UpdateCalcControls(2, false);
    // Ticked after the refresh for two storeys, where the tick is visible; the next refresh then
    // shows the RC weight edit.
    p.ChkRC.Checked = true;
    p.UpdateCalcControls(2, true);
    EXPECT_EQ(p.Route(), 1);
    EXPECT_TRUE(p.ChkRC.Visible);
    EXPECT_TRUE(p.RC.Visible);
    p.UpdateCalcControls(3, true);  // hidden while showing: unticked
    EXPECT_EQ(p.Route(), 1);
    EXPECT_FALSE(p.ChkRC.Checked);
    p.UpdateCalcControls(5, true);  // route 1 is not listed for 5 storeys
    // Five storeys leave a single route in the list, and even that one is not chosen for the
    // designer.
    ASSERT_EQ(p.KeisanRute.Items.size(), 1u);
    EXPECT_EQ(p.Route(), 0);
}

// Each case starts from a page that passes, spoils one thing and compares both the result and the
// exact messages. Both are needed, as a Co of 0 gives a message and still passes.
TEST_F(CalcPage, OkChecks) {
    struct Case {
        const char* what;
        Integer route;
        int storeys;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they work
        // on the page they are given.
        void (*change)(TCalcPageModel&);
        std::vector<std::string> messages;
        bool ok;
    } cases[] = {
        {"everything chosen", 1, 2, [](TCalcPageModel&) {}, {}, true},
        {"a load master missing", 1, 2, [](TCalcPageModel& p) { p.Code("cmbKeisan_OpenO").ItemIndex = -1; },
         {"構造計算用マスターが選択されていません\n仕上荷重：開口"}, false},
        {"a numeric edit empty", 1, 2, [](TCalcPageModel& p) { p.KyoTaife.Text.clear(); },
         {"構造計算用マスターが選択されていません\n許容地耐力 fe[N/㎡]"}, false},
        {"the route's hidden controls are not required", 2, 2,
         [](TCalcPageModel& p) {
             // Both controls are hidden on route 2, so neither the unselected list nor the empty
             // edit is refused.
             p.Code("cmbKeisan_Youto").ItemIndex = -1;
             p.KyoTaife.Text.clear();
         },
         {}, true},
        {"snow grade hidden without heavy snow", 1, 2, [](TCalcPageModel& p) { p.TouKyuSnow.ItemIndex = -1; }, {},
         true},
        {"four storeys are not checked", 4, 4, [](TCalcPageModel& p) { p.Code("cmbKeisan_Youto").ItemIndex = -1; },
         {}, true},
        {"Co of 0 warns and goes on", 1, 2, [](TCalcPageModel& p) { p.SenDanCo.Text = "0"; },
         {"[標準せん断力係数Co]は0以下の数値は入力できません"}, true},
        {"no page: nothing checked", 0, 2, [](TCalcPageModel& p) { p.Code("cmbKeisan_Youto").ItemIndex = -1; }, {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message log is shared, so without this a case would also see the messages of those
        // before it.
        ScriptedDialogs().Reset();
        TCalcPageModel p = Page(Route(c.route), c.storeys);
        ChooseAll(p);
        // Takes heavy snow off, which hides the snow grade. It has to run before the case's own
        // change, because it also sets the snow grade, which one case leaves unselected on
        // purpose.
        p.HeavySnowClick(false);
        c.change(p);
        EXPECT_EQ(p.CheckOk(c.storeys), c.ok);
        EXPECT_EQ(ScriptedDialogs().Texts(), c.messages);
    }
}

TEST_F(CalcPage, SaveMovesEveryValueBackAndFourStoreysOnlyClearTheRoute) {
    // The settings loaded here and those saved into below start from different routes, 1 and 3, so
    // the route found after saving must have come from the page.
    TDataWorkKouzou stored = Route(1);
    stored.Youto = 0;
    stored.OuterHeight2 = 1;
    stored.SnowDepth = 120;
    stored.HeavySnow = true;
    stored.SnowWeight = 30;
    stored.SnowGrade = 1;
    // The first value is the Uniform flag, the rest are the four cells; the last, 14, comes back
    // as Max.
    stored.Shear = {true, 11, 12, 13, 14};
    stored.ZoneFactorZ = 0.8;
    stored.WindSpeedVo = 34;
    stored.SoilType = 1;
    stored.SeismicGrade = 2;
    stored.ReportNoByHand = true;
    stored.ReportNo = "第12号";
    stored.BeamDepth2F = 180.5;
    TCalcPageModel p = Page(stored, 2);
    // Z and Vo are stored as numbers but chosen from a list by their text: 0.8 selects the entry
    // "0.8".
    EXPECT_EQ(p.ZishinZ.Text(), "0.8");
    EXPECT_EQ(p.FuuVo.Text(), "34");
    // The stored flag for a number typed by hand enables the edit, just as the tick does on the
    // page.
    EXPECT_TRUE(p.DocNo.Enabled);
    // Visible because the project has heavy snow stored.
    EXPECT_TRUE(p.TouKyuSnow.Visible);

    TDataWorkKouzou saved = Route(3);
    p.SaveTo(saved, 2);
    EXPECT_EQ(saved.Youto, 0);
    EXPECT_EQ(saved.OuterHeight2, 1);
    // The purlin list has entries but the project chose none, and saving keeps that as -1.
    EXPECT_EQ(saved.RoofPurlin, -1);  // nothing chosen
    EXPECT_EQ(saved.SnowDepth, 120);
    EXPECT_EQ(saved.SnowGrade, 1);
    EXPECT_TRUE(saved.Shear.Uniform);
    EXPECT_EQ(saved.Shear.Max, 14);
    EXPECT_DOUBLE_EQ(saved.ZoneFactorZ, 0.8);
    EXPECT_EQ(saved.WindSpeedVo, 34);
    EXPECT_EQ(saved.SoilType, 1);
    EXPECT_EQ(saved.SeismicGrade, 2);
    EXPECT_EQ(saved.ReportNo, "第12号");
    EXPECT_DOUBLE_EQ(saved.BeamDepth2F, 180.5);
    EXPECT_EQ(saved.KeisanRoute, 1);

    // With four storeys SaveTo writes the route as 0 and leaves the other settings alone. The
    // target starts at route 3 so that the 0 can be seen to be written.
    TCalcPageModel tall = Page(stored, 4);
    TDataWorkKouzou kept = stored;
    kept.KeisanRoute = 3;
    tall.SaveTo(kept, 4);
    TDataWorkKouzou expected = stored;
    expected.KeisanRoute = 0;
    EXPECT_EQ(kept.Youto, expected.Youto);
    EXPECT_EQ(kept.SnowDepth, expected.SnowDepth);
    EXPECT_EQ(kept.KeisanRoute, 0);

    // A cell that is not a whole number stops the save with nothing changed.
    p.Loss[1].Cells[2] = "1.5";
    // Route 3 and use 7 differ from the page's 1 and 0, so a save that stored some values before
    // failing would show. The cells must therefore be converted before the target is changed.
    TDataWorkKouzou untouched = Route(3);
    untouched.Youto = 7;
    EXPECT_THROW(p.SaveTo(untouched, 2), EConvertError);
    EXPECT_EQ(untouched.KeisanRoute, 3);
    EXPECT_EQ(untouched.Youto, 7);
}

TEST_F(CalcPage, SnowHandlers) {
    TCalcPageModel p = Page(Route(1), 2);
    // The steps run on one page and their order matters. A depth of 100 is the first that counts
    // as heavy, with a weight of 30, while 99 gives 20. The empty depth comes after 150 and leaves
    // the tick and the weight as they were.
    struct Step {
        std::string depth;
        bool heavy;
        std::string weight;
    } steps[] = {{"100", true, "30"}, {"99", false, "20"}, {"150", true, "30"}, {"", true, "30"}};
    for (const Step& s : steps) {
        p.SekiSetu.Text = s.depth;
        // Stands for leaving the depth edit; setting the text alone changes neither the tick nor
        // the weight.
        p.SnowDepthExit();
        EXPECT_EQ(p.TaSetu.Checked, s.heavy) << s.depth;
        EXPECT_EQ(p.SekiJyu.Text, s.weight) << s.depth;
        EXPECT_EQ(p.TouKyuSnow.Visible, s.heavy) << s.depth;
    }
    // Taking heavy snow off also puts the grade back to object 0, so that no higher grade stays
    // behind in a hidden list.
    p.TouKyuSnow.ItemIndex = 1;
    p.HeavySnowClick(false);
    EXPECT_EQ(p.TouKyuSnow.Object(), 0);
    p.DocNoClick(true);
    EXPECT_TRUE(p.DocNo.Enabled);
    p.DocNoClick(false);
    EXPECT_FALSE(p.DocNo.Enabled);
}

}  // namespace

namespace {

// Whether a CP932 text holds a single-byte letter or "_" (trail bytes of
// double-byte characters can look like letters).
bool HasAsciiLetter(std::string_view s) {
    // Steps by whole characters. "ア" is 0x83 0x41 in CP932, and looking at each byte would take
    // its second one for the letter A.
    for (size_t i = 0; i < s.size(); i += Cp932CharSize(s, i)) {
        const char ch = s[i];
        if (Cp932CharSize(s, i) == 1 && ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_'))
            return true;
    }
    return false;
}

}  // namespace

TEST(CalcPageCaptions, EveryCodeComboHasACaptionAndItsOwnPlaceInItsGroup) {
    // Holds group, row and slot of the combos seen so far. A combo without a row text is entered
    // under its own name, so it counts as a row of its own and cannot clash with another.
    std::set<std::tuple<std::string, std::string, int>> places;
    for (const TCalcCodeCombo& c : CalcCodeCombos()) {
        SCOPED_TRACE(c.Name);
        // What the page shows is Japanese, never the control's identifier.
        EXPECT_FALSE(std::string_view(c.Group).empty());
        EXPECT_FALSE(std::string_view(c.Caption).empty());
        EXPECT_FALSE(HasAsciiLetter(c.Group));
        // The row may be empty, unlike the group and the caption, so only its letters are checked.
        EXPECT_FALSE(HasAsciiLetter(c.Row));
        EXPECT_FALSE(HasAsciiLetter(c.Caption));
        // Two combos in one cell would lie on top of each other.
        EXPECT_TRUE(places.insert({c.Group, *c.Row ? c.Row : c.Name, c.Slot}).second);
    }
    // A full caption is the group, "：", the row, a space and the caption, as in 構面：屋根 構面倍率. Parts
    // that do not apply are left out: 荷重：用途 has no row, and Z and the ground edit have no group.
    struct Case {
        const char* name;
        const char* shown;  // as the refusal names it
    } cases[] = {
        {"cmbKeisan_RosuK", "構面：屋根 構面倍率"},        {"cmbKeisan_FlplK", "構面：床 構面倍率"},
        {"cmbKeisan_OutWall_M1", "構面：外壁 壁面材倍率①"}, {"cmbKeisan_ZatWall_M2", "構面：雑壁 壁面材倍率②"},
        {"cmbKeisan_InWall_H1", "貼高：内壁 貼高①"},        {"cmbKeisan_ZatWall_H2", "貼高：雑壁 貼高②"},
        {"cmbKeisan_TumaWall_W2", "仕上荷重：妻壁 壁仕上②"}, {"cmbKeisan_Youto", "荷重：用途"},
        {"cmbKeisan_ZishinZ", "地震地域係数Z"},             {"edtKeisan_KyoTaife", "許容地耐力 fe[N/㎡]"},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcControlCaption(c.name), c.shown) << c.name;
}

TEST_F(CalcPage, UnchosenMastersStayUnchosenAndOkNamesEveryShownOneAtOnce) {
    // A second sheathing panel: codes 0 and 1.
    fWallMen.Append(Row("構造用パネル", 0, 1, 0));
    // A project that never chose anything reads every key's default.
    TDataWorkFile fresh;
    // Reads a folder in which no project was saved, which leaves the settings at their defaults;
    // -1 stands for not chosen.
    fresh.Read(fFolders.Root());
    ASSERT_EQ(fresh.Kouzou.OuterSheathing1, -1);
    ASSERT_EQ(fresh.Kouzou.ZoneFactorZ, -1);
    ASSERT_EQ(fresh.Kouzou.WindSpeedVo, -1);
    // The first control of the OK order that each route shows: route 2
    // hides the load groups, so the roof diaphragm comes first.
    struct Case {
        Integer route;
        const char* first;
    } cases[] = {{1, "cmbKeisan_Youto"}, {2, "cmbKeisan_RosuK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        TDataWorkKouzou k = fresh.Kouzou;
        k.KeisanRoute = c.route;
        TCalcPageModel p = Page(k, 2);
        const auto& combos = CalcCodeCombos();
        // This holds for lists with a single entry as well, such as the roof planes: a sole entry
        // is not chosen on the designer's behalf.
        for (size_t i = 0; i < combos.size(); ++i) EXPECT_EQ(p.CodeCombos[i].ItemIndex, -1) << combos[i].Name;
        EXPECT_FALSE(p.ZishinZ.Selected());
        EXPECT_FALSE(p.FuuVo.Selected());
        ScriptedDialogs().Reset();
        std::string missing;
        EXPECT_FALSE(p.CheckOk(2, &missing));
        // The out parameter gives the control's name, not its caption, and names the first open
        // control in the order of checking.
        EXPECT_EQ(missing, c.first);
        // One message, the first open entry on its second line and the
        // other open ones after it (Z and Vo are unchosen on every route).
        ASSERT_EQ(ScriptedDialogs().Texts().size(), 1u);
        const std::string text = ScriptedDialogs().LastText();
        // rfind with position 0 returns 0 only when the text begins with the given string. The
        // line break at its end shows that further entries follow the first.
        EXPECT_EQ(text.rfind("構造計算用マスターが選択されていません\n" + CalcControlCaption(c.first) + "\n", 0), 0u)
            << text;
        EXPECT_NE(text.find("\n地震地域係数Z\n"), std::string::npos) << text;
        // Unlike Z, this entry is looked for without a line break after it, because it can be the
        // last in the message.
        EXPECT_NE(text.find("\n基準風速Vo[m/s]"), std::string::npos) << text;
    }
    // Z and Vo are refused by name once every master is chosen, and a
    // hidden unchosen master is saved as -1, not as a first entry.
    TDataWorkKouzou k = fresh.Kouzou;
    k.KeisanRoute = 2;
    TCalcPageModel p = Page(k, 2);
    // Chooses the masters only. Z and Vo are members of their own outside CodeCombos, so they stay
    // open and are the two entries left in the message.
    for (TComboValues& v : p.CodeCombos)
        if (!v.Items.empty()) v.ItemIndex = 0;
    ScriptedDialogs().Reset();
    std::string missing;
    EXPECT_FALSE(p.CheckOk(2, &missing));
    EXPECT_EQ(missing, "cmbKeisan_ZishinZ");
    EXPECT_EQ(ScriptedDialogs().Texts(),
              (std::vector<std::string>{"構造計算用マスターが選択されていません\n地震地域係数Z\n基準風速Vo[m/s]"}));
    p.ZishinZ.ItemIndex = 0;
    // With Z chosen the check moves on to Vo, which shows that the name returned follows what is
    // still open.
    EXPECT_FALSE(p.CheckOk(2, &missing));
    EXPECT_EQ(missing, "cmbKeisan_FuuVo");
    p.FuuVo.ItemIndex = 0;
    // Both lists are hidden here, the use by route 2 and the joint hardware by the grades, so
    // clearing them does not stop the OK.
    p.Code("cmbKeisan_Youto").ItemIndex = -1;
    p.Code("cmbKeisan_OBEtc").ItemIndex = -1;
    EXPECT_TRUE(p.CheckOk(2, &missing)) << ScriptedDialogs().LastText();
    TDataWorkKouzou saved = k;
    p.SaveTo(saved, 2);
    // The visible sheathing list was put on its first entry, whose code 0 is saved, in contrast to
    // the -1 of the two hidden lists.
    EXPECT_EQ(saved.OuterSheathing1, 0);
    EXPECT_EQ(saved.Youto, -1);
    EXPECT_EQ(saved.JointOther, -1);
}

TEST_F(CalcPage, AProjectsOwnChoiceWinsAndAStaleCodeIsNamed) {
    fWallMen.Append(Row("構造用パネル", 0, 1, 0));
    TDataWorkFile fresh;
    fresh.Read(fFolders.Root());
    // The project's own choice wins; a code the master no longer has is
    // left unchosen and named by the refusal.
    TDataWorkKouzou k = fresh.Kouzou;
    k.KeisanRoute = 2;
    // Code 1 is the panel appended above; code 9 matches no row of the master.
    k.OuterSheathing1 = 1;
    k.OuterSheathing2 = 9;
    k.ZoneFactorZ = 0.8;
    TCalcPageModel p = Page(k, 2);
    EXPECT_EQ(p.Code("cmbKeisan_OutWall_M1").Text(), "構造用パネル");
    EXPECT_FALSE(p.Code("cmbKeisan_OutWall_M2").Selected());
    EXPECT_EQ(p.ZishinZ.Text(), "0.8");
    // The designer picks every other master; the stale one is still named.
    const auto& combos = CalcCodeCombos();
    // Entries already selected are skipped so that the project's own panel is kept. The name is
    // compared as a string_view because comparing two char pointers would compare addresses and
    // not texts.
    for (size_t i = 0; i < combos.size(); ++i)
        if (!p.CodeCombos[i].Selected() && std::string_view(combos[i].Name) != "cmbKeisan_OutWall_M2" &&
            !p.CodeCombos[i].Items.empty())
            p.CodeCombos[i].ItemIndex = 0;
    p.FuuVo.ItemIndex = 0;
    ScriptedDialogs().Reset();
    std::string missing;
    EXPECT_FALSE(p.CheckOk(2, &missing));
    EXPECT_EQ(missing, "cmbKeisan_OutWall_M2");
    // A single line is left: the code that no longer exists is refused in the same way as a list
    // that was never chosen.
    EXPECT_EQ(ScriptedDialogs().Texts(),
              (std::vector<std::string>{"構造計算用マスターが選択されていません\n構面：外壁 壁面材倍率②"}));
}

namespace {

// The refusal of a list whose master ships without rows names the master;
// with the master editor installed it offers it, and the row saved there
// is offered here, while what was chosen elsewhere stays chosen.
TEST_F(CalcPage, AnEmptyMasterIsNamedAndOpenedInTheEditor) {
    // The page reads this list through the pointer in fMasters, so it has to be cleared before the
    // page is built.
    fRosuFuki.Clear();
    TCalcPageModel p = Page(Route(1), 2);
    // Leaves the roofing list as the one visible list without a choice, since it has no entries to
    // select.
    ChooseAll(p);
    // Kept to check at the end that refilling the lists does not lose a choice made elsewhere.
    const Integer youto = p.Code("cmbKeisan_Youto").Object();
    ASSERT_TRUE(p.Code("cmbKeisan_RosuF").Items.empty());
    const std::string named =
        "構造計算用マスターが選択されていません\n屋根葺材：屋根 屋根ふき材\n\n[屋根ふき材]のマスターに登録がありません。";

    // Without the editor: the master is named, nothing is offered.
    ScriptedDialogs().Reset();
    std::string missing;
    // Starts at a value other than -1, so that the -1 expected below must have been written by
    // CheckOk.
    int page = 5;
    EXPECT_FALSE(p.CheckOk(2, &missing, &page));
    EXPECT_EQ(missing, "cmbKeisan_RosuF");
    EXPECT_EQ(page, -1);
    EXPECT_EQ(ScriptedDialogs().Texts(), std::vector<std::string>{named});
    EXPECT_FALSE(p.EditEmptyMaster(39, fMasters));

    std::vector<int> opened;
    bool save = false;
    // The editor is set globally and this lambda refers to local variables, so it has to be taken
    // out again before the test ends. It notes the page asked for and returns whether something
    // was saved.
    SetCalcMasterEditor([&](int Page) {
        opened.push_back(Page);
        if (save) fRosuFuki.Append(Row("瓦葺き", 0, 1, 0));
        return save;
    });
    // Answering No gives page -1 and opens nothing. Yes without saving opens the editor but leaves
    // the list empty. Yes with saving adds one row, which the list then offers.
    struct Case {
        TModalResult answer;
        bool save;
        int page;
        size_t rows;
    } cases[] = {{mrNo, true, -1, 0}, {mrYes, false, 39, 0}, {mrYes, true, 39, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer * 10 + c.save);
        ScriptedDialogs().Reset();
        ScriptedDialogs().QueueAnswer(c.answer);
        save = c.save;
        // CheckOk refuses whatever the answer is. It only hands back the page to open, and the
        // caller passes that on to EditEmptyMaster.
        EXPECT_FALSE(p.CheckOk(2, &missing, &page));
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(ScriptedDialogs().LastText(), named + "\n計算用マスターの[屋根ふき材]を開いて登録しますか？");
        // The result is true only if the editor was opened and saved; with page -1 it is false and
        // the editor is not called.
        EXPECT_EQ(p.EditEmptyMaster(page, fMasters), c.page >= 0 && c.save);
        EXPECT_EQ(p.Code("cmbKeisan_RosuF").Items.size(), c.rows);
    }
    // Two entries for three cases, because the one answered No did not reach the editor.
    EXPECT_EQ(opened, (std::vector<int>{39, 39}));
    SetCalcMasterEditor(nullptr);
    EXPECT_EQ(p.Code("cmbKeisan_Youto").Object(), youto);
    EXPECT_EQ(p.Code("cmbKeisan_RosuF").Items[0].first, "瓦葺き");
    // The row saved in the editor still has to be selected; after that the same page passes the
    // check.
    p.Code("cmbKeisan_RosuF").ItemIndex = 0;
    ScriptedDialogs().Reset();
    EXPECT_TRUE(p.CheckOk(2, &missing, &page)) << ScriptedDialogs().LastText();
}

}  // namespace

}  // namespace calc_page_model_test
