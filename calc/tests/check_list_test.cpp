/*
 * Checks that calculation results turn into the right tree of name, value and unit nodes, and that
 * the pages, window calls, text export and stored layout around that tree behave. The fill tests
 * put records into a TKeisanMain, let FillCheckListMainTree or FillCheckListTree build the tree,
 * then flatten it with Rows or RowMap and compare paths and texts. Tests that touch the building
 * model, OpenBuildInfo or gDataPath run on the CheckListModelTest fixture, because that state is
 * global. The fake window and the fake plan are locals registered by pointer, so their tests
 * unregister them before returning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "calc/check_list/check_list_fill.h"
#include "calc/check_list/check_list_model.h"
#include "calc/check_list/check_list_tree.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "core/masters/joint_code_names.h"
#include "calc/views/keisan_plan_jump.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/tables/element_bases.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/sysutils.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// A folder of its own, removed at the end.
class TTempFolder {
public:
    const std::string& Path() const { return fPath; }

private:
    // Has to stay declared above fPath: members are initialized in declaration order, and the
    // initializer of fPath calls fFolder.Dir().
    TScratchFolder fFolder;
    std::string fPath = fFolder.Dir();
};

// Binary mode keeps "\r\n" as two bytes on every platform, which the export test compares. A file
// that cannot be opened yields an empty string, so the comparison fails there rather than here.
std::string ReadBytes(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using TRow = std::tuple<std::string, std::string, std::string>;

// Every node below the top-level node Top as (path from Top, value, unit).
std::vector<TRow> Rows(const TCheckTree& Tree, const std::string& Top) {
    // Rows come out in the order of Tree.Nodes(), and repeated paths are kept. A node without a
    // name leaves an empty part, which is where the double slash in paths such as "1階/Ｘ方向通り//位置"
    // comes from.
    std::vector<TRow> rows;
    for (const TCheckNode* n : Tree.Nodes()) {
        std::string path = n->Name();
        const TCheckNode* p = n->Parent;
        // Climbs until p has no parent, so the top-level name never enters the path: a node 条件
        // under 2階 under 柱[1] under the top gives "柱[1]/2階/条件".
        for (; p && p->Parent; p = p->Parent) path = p->Name() + "/" + path;
        // p is null here only when n is itself top-level; root then equals n and the next line
        // drops the row.
        const TCheckNode* root = p ? p : n;
        if (root->Name() != Top || root == n) continue;
        rows.emplace_back(path, n->Value(), n->Unit());
    }
    return rows;
}

// emplace keeps the first row of a repeated path and drops later ones silently. Use this for paths
// that occur once; where siblings share a name, as with several beams or wall lines, the tests go
// through Rows.
std::map<std::string, std::pair<std::string, std::string>> RowMap(const TCheckTree& Tree, const std::string& Top) {
    std::map<std::string, std::pair<std::string, std::string>> m;
    for (const auto& [path, value, unit] : Rows(Tree, Top)) m.emplace(path, std::make_pair(value, unit));
    return m;
}

// Keeps the order of Roots, so comparing the result checks the sequence of sections as well as
// their presence.
std::vector<std::string> TopNames(const TCheckTree& Tree) {
    std::vector<std::string> names;
    for (const auto& n : Tree.Roots) names.push_back(n->Name());
    return names;
}

// A fake plan for the jumps.
class TRecordingJump : public IKeisanPlanJump {
public:
    // The storey is widened from uint8_t to int when stored, so a failed comparison prints a
    // number and not a character.
    void ShowPlanPoint(uint8_t Storey, double X, double Y) override { Points.push_back({Storey, X, Y}); }
    void ShowWarningOnPlan(const TKeisanWarning&) override { ++Warnings; }
    std::vector<std::tuple<int, double, double>> Points;
    int Warnings = 0;
};

// A plain window for the services.
class TFakeWindow : public ICheckListWindow {
public:
    // The window owns the model, and the services reach it through CheckList(). A test can
    // therefore look at w.Model directly after a service call.
    TCheckListModel Model;
    bool Showing = false;
    int Syncs = 0;
    const TCheckNode* Revealed = nullptr;
    TCheckListModel& CheckList() override { return Model; }
    void ShowForm() override { Showing = true; }
    void HideForm() override { Showing = false; }
    bool IsShowing() const override { return Showing; }
    void SyncFromModel() override { ++Syncs; }
    void RevealNode(const TCheckNode* Node) override { Revealed = Node; }
    void SetBusy(bool) override {}
};

TEST(CheckListFormat, FormattersGiveTheTextsOfTheTree) {
    struct TCase {
        std::string Got, Want;
    };
    // With two storeys, index 3 is one above the top and reads "R階", while 0 and 4 fall back to
    // the plain number. Arrows appear for moves along one axis; the slanted move (3, 4) gives an
    // empty text. FloatText hides binary noise, so 0.1 + 0.2 reads "0.3", and negative zero loses
    // its sign. BoolText takes any non-zero value, here 2, as true.
    const TCase cases[] = {
        {StoreyText(3, 2), "R階"},
        {StoreyText(0, 2), "0階"},
        {StoreyText(4, 2), "4階"},
        {StoreyText(2, 2), "2階"},
        {JumpKeyText(2, 91000, 182000.5), "DRD_2_91000_182000.5"},
        {DirectionArrowText(0, 0, 0, 5), "↑"},
        {DirectionArrowText(0, 0, 3, 4), ""},
        {DirectionArrowText(0, 0, 5, 0), "→"},
        {DirectionArrowText(0, 0, -2, 0), "←"},
        {DirectionArrowText(0, 0, 0, -1), "↓"},
        {FloatText(0.1 + 0.2), "0.3"},
        {FloatText(1.5), "1.5"},
        {FloatText(3), "3"},
        {FloatText(0), "0"},
        {FloatText(-0.0), "0"},
        {FloatText(123456.789), "123456.789"},
        {BoolText(2), "True"},
        {BoolText(0), "False"},
        {ElementKindShortName(12), "屋根"},
        {ElementKindShortName(102), "部屋"},
        {ElementKindShortName(2), "梁"},
    };
    for (const TCase& c : cases) EXPECT_EQ(c.Got, c.Want);
}

TEST(CheckListFormat, NodeTextsJoinThreeColumnsAndSiblingsGoBesideTheirParent) {
    TCheckTree t;
    // The second argument picks the place: 1 adds a child of the given node, 0 a sibling. A null
    // node makes the new one top-level in both cases.
    TCheckNode* top = AddCheckNode(&t, 1, nullptr, "建物情報");
    TCheckNode* a = AddCheckNode(&t, 1, top, "延床面積", "115.9375", "㎡");
    // Added beside a, so its parent is top and not a.
    TCheckNode* b = AddCheckNode(&t, 0, a, "最高高さ", "7.59", "ｍ");
    TCheckNode* c = AddCheckNode(&t, 0, nullptr, "計算日時");
    // Both commas are present even when value and unit are empty, so a node text splits into three
    // fields.
    EXPECT_EQ(top->Text, "建物情報,,");
    EXPECT_EQ(a->Text, "延床面積,115.9375,㎡");
    EXPECT_EQ(b->Parent, top);
    EXPECT_EQ(c->Parent, nullptr);
    EXPECT_EQ(TopNames(t), (std::vector<std::string>{"建物情報", "計算日時"}));
    // Without a tree nothing is created and the result is null, so a caller has to allow for a
    // null node.
    EXPECT_EQ(AddCheckNode(nullptr, 1, nullptr, "x"), nullptr);
    // One tab per level below the top and "\r\n" after each node, the last one included.
    EXPECT_EQ(CheckTreeText(t), "建物情報,,\r\n\t延床面積,115.9375,㎡\r\n\t最高高さ,7.59,ｍ\r\n計算日時,,\r\n");
}

TEST(CheckListEvents, DoubleClickBelowAJumpKeyShowsItsPointOnThePlan) {
    TCheckTree t;
    // The top-level node holds a well-formed key as well. If the search read it, the double click
    // on direct would return true and add the point (5, 5).
    TCheckNode* top = AddCheckNode(&t, 1, nullptr, "胴差・通し柱接合部", JumpKeyText(1, 5, 5));
    TCheckNode* col = AddCheckNode(&t, 1, top, "柱[3]", JumpKeyText(2, 91000, 182000.5));
    // The value "1" is no jump key, so the search from leaf has to pass this node and go on up to
    // col.
    TCheckNode* storey = AddCheckNode(&t, 1, col, "2階", "1");
    TCheckNode* leaf = AddCheckNode(&t, 1, storey, "条件", "x");
    TCheckNode* direct = AddCheckNode(&t, 1, top, "判定", "True");
    TRecordingJump jump;
    SetKeisanPlanJump(&jump);
    EXPECT_TRUE(CheckListDoubleClick(leaf));
    // The top-level node's key is never read, and only leaves jump.
    EXPECT_FALSE(CheckListDoubleClick(direct));
    EXPECT_FALSE(CheckListDoubleClick(storey));
    // The registered pointer refers to a local, so it is cleared before the first ASSERT that
    // could leave the test early.
    SetKeisanPlanJump(nullptr);
    ASSERT_EQ(jump.Points.size(), 1u);
    EXPECT_EQ(jump.Points[0], std::make_tuple(2, 91000.0, 182000.5));

    uint8_t s = 0;
    double x = 0, y = 0;
    // These fail for a missing coordinate, a wrong prefix, a storey beyond uint8_t and a storey
    // that is no number. Without the range check 256 would wrap to storey 0.
    for (const char* bad : {"DRD_2_91000", "DRX_2_1_1", "DRD_256_1_1", "DRD_a_1_1"}) EXPECT_FALSE(ParseJumpKey(bad, s, x, y)) << bad;
}

class CheckListModelTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and calls SetUp after the members below are
    // constructed, so the floor count is changed within the lifetime of fBuild. Two floors make
    // level 3 the roof, "R階", in these tests.
    void SetUp() override {
        ClearBuildingModel();
        OpenBuildInfo().FloorCount = 2;
    }
    void TearDown() override { ClearBuildingModel(); }
    TScopedOpenProjectDir fDataDir{std::string()};
    TScopedGlobal<std::string> fDataPath{gDataPath, std::string()};
    TScopedGlobal<TBuildInfoRec> fBuild{OpenBuildInfo()};
};

TEST_F(CheckListModelTest, PagesAreFoundByCaptionAndClosedByTheirTab) {
    TCheckListModel m;
    // Page 0 is the main tree, so the first page made gets index 1.
    TCheckTree* a = SelectCheckListPage(m, 1000001, "柱[1]");
    EXPECT_EQ(m.ActivePage, 1);
    TCheckTree* s = SelectCheckListPage(m, -1, "断面算定");
    // Same caption, same tree: the existing page becomes active again and no second one is added.
    EXPECT_EQ(SelectCheckListPage(m, 1000001, "柱[1]"), a);
    EXPECT_EQ(m.ActivePage, 1);
    // Page 0 is never compared: its caption makes a page of its own.
    EXPECT_NE(SelectCheckListPage(m, 5, "確認リスト"), &m.MainTree);
    // The main tree, 柱[1], 断面算定 and the extra page that has the main page's caption.
    EXPECT_EQ(m.PageCount(), 4);
    EXPECT_FALSE(m.CloseOnTabClick(0));
    EXPECT_FALSE(m.CloseOnTabClick(2));  // "断面算定" stays
    EXPECT_TRUE(m.CloseOnTabClick(1));
    // Closing a page makes the main tree active, and the pages behind it move down by one.
    EXPECT_EQ(m.ActivePage, 0);
    EXPECT_EQ(m.Caption(1), "断面算定");
    // The tree of 断面算定 keeps its address although its page moved from index 2 to 1. Code that
    // holds a TCheckTree pointer depends on this when another page is closed.
    EXPECT_EQ(m.Tree(1), s);
    m.RemoveAllPages();
    EXPECT_EQ(m.PageCount(), 1);
}

TEST_F(CheckListModelTest, MemberSearchMatchesTheWholeNameField) {
    // Twelve columns make both 1 and 12 valid indices, so the two names share a leading digit, and
    // 13 is the first index past the end.
    for (int i = 0; i < 12; ++i) Model().Columns.Append();
    TCheckTree t;
    TCheckNode* top = AddCheckNode(&t, 1, nullptr, "胴差・通し柱接合部");
    AddCheckNode(&t, 1, top, "柱12", "a");
    TCheckNode* one = AddCheckNode(&t, 1, top, "柱[1]", "b");
    TCheckNode* twelve = AddCheckNode(&t, 1, top, "柱[12]", "c");
    // 柱12 stands earlier in the tree and 柱[12] also begins with "柱[1"; neither may match column 1,
    // so a prefix comparison would not do.
    EXPECT_EQ(FindMemberNode(Model(), t, OfsAddress(kBaseColumn, 1)), one);
    // Both spellings, 柱12 and 柱[12], name this column; the one that comes first in the tree is
    // returned.
    EXPECT_EQ(FindMemberNode(Model(), t, OfsAddress(kBaseColumn, 12))->Name(), "柱12");
    EXPECT_EQ(FindMemberNode(Model(), t, OfsAddress(kBaseColumn, 13)), nullptr);
    (void)twelve;
}

TEST_F(CheckListModelTest, RefreshesNeedTheWindowAndFillTheMainTreeAndTheSectionPage) {
    // No window is installed yet. A refresh in that state raises an assertion error and does not
    // return quietly.
    EXPECT_THROW(RefreshCheckList(Model(), 0, 1, -2), EAssertionFailed);
    EXPECT_THROW(RefreshCheckListPages(Model()), EAssertionFailed);
    TFakeWindow w;
    InstallCheckListWindow(&w);
    TKeisanMain root;
    BindCheckListResults(&root);
    EXPECT_FALSE(w.Model.MessageVisible);
    // Not calculated: the main tree stays empty and no page is made.
    RefreshCheckList(Model(), 0, 1, -1);
    // The window is shown even though there is nothing to list, so being visible does not mean
    // that results exist.
    EXPECT_TRUE(w.Model.MainTree.Roots.empty());
    EXPECT_EQ(w.Model.PageCount(), 1);
    EXPECT_TRUE(w.Showing);

    root.SetCalculated(255);
    RefreshCheckList(Model(), 0, 0, -1);
    EXPECT_FALSE(w.Model.MainTree.Roots.empty());
    // An ASSERT, because the next line reads Caption(1), which exists only if the section page was
    // made.
    ASSERT_EQ(w.Model.PageCount(), 2);
    EXPECT_EQ(w.Model.Caption(1), "断面算定");
    // A refill of the pages keeps the one page.
    RefreshCheckListPages(Model());
    EXPECT_EQ(w.Model.PageCount(), 2);

    root.SetNeedsRecalc(255);
    // Setting the recalculation flag on the results is followed by this explicit call; the message
    // state is read from the window's model afterwards.
    UpdateCheckListMessage();
    EXPECT_TRUE(w.Model.MessageVisible);
    // Called with 1, hiding also removes the extra pages: the count goes from 2 back to 1.
    HideCheckListForm(1);
    EXPECT_FALSE(w.Showing);
    EXPECT_EQ(w.Model.PageCount(), 1);
    // The services hold pointers to root and w, both locals of this test, so results and window
    // are unregistered before they go out of scope.
    DetachCheckListResults();
    EXPECT_EQ(w.Model.Root, nullptr);
    InstallCheckListWindow(nullptr);
}

TEST_F(CheckListModelTest, CalculationKindsChooseTheSections) {
    struct TCase {
        int Kind, Method;
        std::vector<std::string> Sections;
    };
    // The lists are compared in order. Kinds 4, 1 and 0 start with the same eleven sections. Kinds
    // 2 and 0 share the block from 性能表示による壁量計算 to 外周横架材接合部. 境界梁せん断力 is expected in the last case
    // alone, which is also the one with Method 3.
    const TCase cases[] = {
        {2, 0, {"計算日時", "建物情報", "火打構面領域", "壁量計算46条", "バランス", "性能表示による壁量計算", "壁線",
                "床倍率", "胴差・通し柱接合部", "外周横架材接合部"}},
        {4, 0, {"計算日時", "建物情報", "軒裏天井", "火打構面領域", "開口", "荷重加減(線)", "荷重加減(面)", "床ばり荷重",
                "壁量計算46条", "バランス", "風圧力算定"}},
        {1, 1, {"計算日時", "建物情報", "軒裏天井", "火打構面領域", "開口", "荷重加減(線)", "荷重加減(面)", "床ばり荷重",
                "壁量計算46条", "バランス", "風圧力算定", "通り算定", "区間算定", "偏心率等",
                "Ai分布と各階地震力の算定", "転倒モーメント"}},
        {0, 3, {"計算日時", "建物情報", "軒裏天井", "火打構面領域", "開口", "荷重加減(線)", "荷重加減(面)", "床ばり荷重",
                "壁量計算46条", "バランス", "風圧力算定", "通り算定", "区間算定", "偏心率等",
                "Ai分布と各階地震力の算定", "性能表示による壁量計算", "壁線", "床倍率", "胴差・通し柱接合部",
                "外周横架材接合部", "転倒モーメント", "境界梁せん断力"}},
    };
    for (const TCase& c : cases) {
        // A new root for each case, so the joint method of one case cannot carry over into the
        // next.
        TKeisanMain root;
        root.Build.SetColmJointMethod(c.Method);
        TDataWorkKouzou s;
        s.KeisanRoute = c.Kind;
        TCheckTree t;
        FillCheckListMainTree(t, Model(), root, s, 2);
        EXPECT_EQ(TopNames(t), c.Sections) << c.Kind;
        const auto info = RowMap(t, "建物情報");
        // Of the four kinds run here, kind 2 is the one without the ground and use rows. The kind
        // is streamed into the message because all cases share these lines.
        EXPECT_EQ(info.count("地盤種別Tc"), c.Kind == 0 || c.Kind == 1 || c.Kind == 4 ? 1u : 0u) << c.Kind;
        EXPECT_EQ(info.count("用途名称"), c.Kind != 2 ? 1u : 0u) << c.Kind;
    }
}

TEST_F(CheckListModelTest, IndicesThatPointNowhereShowAQuestionMark) {
    Model().Columns.Append();
    Model().Beams.Append();
    TKeisanMain root;
    auto side = std::make_unique<TKeisanColmSide>();
    // The model has one column and one beam, so 9999 lies past the end. The fill must still list
    // the record and must not read the table with that index.
    side->ColumnIndex = 9999;
    auto data = std::make_unique<TKeisanColmSideData>();
    data->Storey = 2;
    auto beam = std::make_unique<TKeisanColmSideBeam>();
    beam->BeamOfsIndex = OfsAddress(kBaseBeam, 9999);
    beam->Condition = "片側";
    data->Beams.Add(std::move(beam));
    // data is null after this move, so its beams had to be added first; the same inside-out order
    // holds for side and root.
    side->Storeys.Add(std::move(data));
    root.ColmSides.Add(std::move(side));
    auto edge = std::make_unique<TKeisanOutBeamEdge>();
    edge->BeamIndex = 9999;
    root.OutBeamEdges.Add(std::move(edge));
    auto open = std::make_unique<TKeisanOpen>();
    open->OpeningIndex = 9999;
    root.Openings.Add(std::move(open));
    TDataWorkKouzou s;
    s.KeisanRoute = 0;
    TCheckTree t;
    // The 5 is the storey count. An exception would leave the tree partly filled and make the at()
    // calls below meaningless, hence the ASSERT.
    ASSERT_NO_THROW(FillCheckListMainTree(t, Model(), root, s, 5));
    const auto sides = RowMap(t, "胴差・通し柱接合部");
    // The name keeps the raw index so that the record can still be traced; the value becomes "?".
    EXPECT_EQ(sides.at("柱[9999]").first, "?");
    EXPECT_EQ(sides.at("柱[9999]/2階").first, "1");
    // Here the beam's own name is replaced by "?", so the question mark is part of the path.
    EXPECT_EQ(sides.count("柱[9999]/2階/?/条件"), 1u);
    EXPECT_EQ(RowMap(t, "外周横架材接合部").at("梁[9999]").first, "?");
    EXPECT_EQ(RowMap(t, "開口").at("開口9999 [?]").first, "?");
    // Five storeys: the diaphragm area of level 6 is outside its record.
    EXPECT_EQ(RowMap(t, "建物情報").at("水平構面領域面積/R階").first, "?");
    // Level 5 is still inside the record and shows its unset value 0, which marks the limit
    // exactly: 5 is read, 6 is not.
    EXPECT_EQ(RowMap(t, "建物情報").at("水平構面領域面積/5階").first, "0");
}

TEST_F(CheckListModelTest, MainTreeOfAResultFileReadBack) {
    TTempFolder project;
    TScopedOpenProjectDir dir(project.Path());
    TDataWorkFile work;
    // FillCheckListTree gets no work record as an argument, so the route is written to the project
    // folder before the fill. Route 1 lists both 壁量計算46条 and 転倒モーメント, which are checked below.
    work.Kouzou.KeisanRoute = 1;
    work.Write(project.Path());

    TKeisanMain saved;
    saved.SetCalculated(255);
    // A date-time is a day number plus a fraction of a day, so the two parts are simply added; the
    // tree shows the sum as "2026/12/19 10:30:05".
    saved.SetCalcDate(EncodeDate(2026, 12, 19) + EncodeTime(10, 30, 5, 0));
    TKeisanBuild& b = saved.Build;
    b.SetUseName("住宅");
    b.SetLiveLoadFloor(1800);
    b.SetLiveLoadBeam(1300);
    b.SetLiveLoadSeismic(600);
    b.SetGroundTc(0.6);
    b.SetFloorFactorIncrease(1);
    b.SetSeismicGradeFactor(1.25);
    b.SetWindGradeFactor(1);
    b.SetSnowGradeFactor(1);
    b.SetColmRatioTop(0.0333);
    b.SetColmRatioOther(0.0303);
    b.SetColmJointMethod(1);
    // Diaphragm areas are indexed by level and floor areas by storey. With two storeys, level 3
    // appears as R階 and level 2 as 2階, whereas floor area 2 is 2階 and 1 is 1階.
    b.SetDiaphragmRegionArea(3, 49.6875);
    b.SetDiaphragmRegionArea(2, 66.25);
    b.SetFloorArea(2, 49.6875);
    b.SetFloorArea(1, 66.25);
    // Equals the two floor areas, 49.6875 + 66.25, but it is stored as a value of its own and not
    // added up by the tree.
    b.SetTotalFloorArea(115.9375);
    // Heights keep five decimals, rounded half up.
    b.SetMaxHeight(7.5912345);
    b.SetEaveHeight(6.2);
    b.SetCentroidX(1, 4.095);
    b.SetCentroidY(1, 2.73);

    TKeisanWallComp& w = saved.WallComp;
    w.WindUnitReqWall = 0.5;
    w.SetSeismicUnitReqWall(1, 0.29);
    w.SetSeismicReqWall(1, 19.2125);
    w.SetExistWallX(1, 21.84);
    w.SetSeismicRatioX(1, 1.1368);
    w.SetSeismicOkX(1, 1);
    // Adds the line at 0 with walls 1 and 3, then the line at 5.46 with walls 2 and 4. Their 10.92
    // m each make up the 21.84 set above. The differing wall pairs let the expected rows show
    // which line was listed first.
    for (double pos : {0.0, 5.46}) {
        auto line = std::make_unique<TKeisanWallCompTori>();
        line->Position = pos;
        line->WallIndices.Add(pos == 0 ? 1 : 2);
        line->WallIndices.Add(pos == 0 ? 3 : 4);
        line->ExistWall = 10.92;
        w.GetWallLinesX(1)->Add(std::move(line));
    }

    TKeisanFallMoment& f = saved.FallMoment;
    f.SumW1 = 250000;
    f.Floor1W = 30000;
    f.FoundationW = 120000;
    f.MatFoundationW = 0;
    // The sum of the four weights above: 250000 + 30000 + 120000 + 0.
    f.TotalWeightW = 400000;
    f.BaseArea = 49.6875;
    f.SetStoreyHeight(1, 2.9);
    f.SetStoreyHeight(2, 2.8);
    f.DirX->FrameWidthLw = 8.19;
    f.DirX->TowerRatio = 0.71;
    // Decides how much of a direction is listed: X gets all its rows, while Y, left at its
    // default, ends after the 計算 row.
    f.DirX->Calculated = 1;
    f.DirX->MomentM = 950000;
    f.DirX->CheckRatio = 0.42;
    f.DirX->JudgeOk = 1;
    f.DirY->FrameWidthLw = 5.46;
    f.DirY->FrameWidthLh = 8.19;
    f.DirY->TowerRatio = 1.07;
    saved.SaveToProject(project.Path());

    TKeisanMain root;
    // Read into a second object, so the tree shows what the file holds, including the rounding
    // done on the way; 1.1368, for example, comes back as 1.137.
    root.LoadFromProject(project.Path());
    ASSERT_EQ(root.Calculated, 255);
    TCheckListModel m;
    m.Root = &root;
    FillCheckListTree(Model(), m, -2);
    const TCheckTree& t = m.MainTree;
    EXPECT_EQ(t.Roots[0]->Text, "計算日時,2026/12/19 10:30:05,");

    const auto info = RowMap(t, "建物情報");
    const std::vector<TRow> wantInfo = {
        {"用途名称", "住宅", ""},
        {"積載荷重(床用)Ｐ", "1800", "N/㎡"},
        {"地盤種別Tc", "0.6", "秒"},
        {"耐震倍率", "1.25", "倍"},
        {"柱の小径割合(最上階)", "0.0333", ""},
        {"柱頭柱脚接合部の必要引張耐力の算定方法", "Ｎ値計算法", ""},
        {"水平構面領域面積/R階", "49.6875", "㎡"},
        {"水平構面領域面積/2階", "66.25", "㎡"},
        {"床面積/2階", "49.6875", "㎡"},
        {"床面積/1階", "66.25", "㎡"},
        {"延床面積", "115.9375", "㎡"},
        {"最高高さ", "7.59123", "ｍ"},
        {"軒高さ", "6.2", "ｍ"},
        {"図心/1階[Ｘ]", "4.095", "ｍ"},
        {"図心/1階[Ｙ]", "2.73", "ｍ"},
        {"見付面積Ｘ方向/2階/見付面積求積領域", "0", ""},
    };
    for (const auto& [path, value, unit] : wantInfo) {
        // at() throws on a missing key, so the ASSERT turns a missing row into a failure that
        // names its path.
        ASSERT_EQ(info.count(path), 1u) << path;
        EXPECT_EQ(info.at(path), std::make_pair(value, unit)) << path;
    }
    // Storey groups from the top storey down, level groups from the roof.
    const std::vector<TRow> infoRows = Rows(t, "建物情報");
    std::vector<std::string> levels;
    for (const auto& [path, value, unit] : infoRows)
        if (path.rfind("小屋裏面積/", 0) == 0 || path.rfind("吹抜け面積/", 0) == 0) levels.push_back(path);
    EXPECT_EQ(levels, (std::vector<std::string>{"吹抜け面積/2階", "吹抜け面積/1階", "小屋裏面積/R階", "小屋裏面積/2階"}));

    const std::vector<TRow> wall = Rows(t, "壁量計算46条");
    const std::vector<TRow> wantWallStart = {
        {"耐風単位必要壁量", "0.5", "ｍ/㎡"},
        {"2階", "", ""},
    };
    ASSERT_GE(wall.size(), 2u);
    EXPECT_EQ(std::vector<TRow>(wall.begin(), wall.begin() + 2), wantWallStart);
    std::vector<TRow> storey1;
    bool in = false;
    // Collects from the row "1階" to the end of the section. This works because storeys run from
    // the top down, which puts storey 1 last.
    for (const TRow& r : wall) {
        if (std::get<0>(r) == "1階") in = true;
        if (in) storey1.push_back(r);
    }
    // The X lines in reverse list order: the line at 5.46 m first.
    const std::vector<TRow> wantStorey1 = {
        {"1階", "", ""},
        {"1階/耐震単位必要壁量", "0.29", "ｍ/㎡"},
        // Stored with three decimals, half up.
        {"1階/地震力に対する必要壁量", "19.213", "ｍ"},
        {"1階/風圧力に対するＸ方向の必要壁量", "0", "ｍ"},
        {"1階/風圧力に対するＹ方向の必要壁量", "0", "ｍ"},
        {"1階/Ｘ方向通り", "2", ""},
        {"1階/Ｘ方向通り/", "", ""},
        {"1階/Ｘ方向通り//位置", "5.46", "ｍ"},
        {"1階/Ｘ方向通り//壁インデックス", "2", ""},
        {"1階/Ｘ方向通り//壁インデックス/壁[2]", "", ""},
        {"1階/Ｘ方向通り//壁インデックス/壁[4]", "", ""},
        {"1階/Ｘ方向通り//存在壁量", "10.92", "ｍ"},
        {"1階/Ｘ方向通り/", "", ""},
        {"1階/Ｘ方向通り//位置", "0", "ｍ"},
        {"1階/Ｘ方向通り//壁インデックス", "2", ""},
        {"1階/Ｘ方向通り//壁インデックス/壁[1]", "", ""},
        {"1階/Ｘ方向通り//壁インデックス/壁[3]", "", ""},
        {"1階/Ｘ方向通り//存在壁量", "10.92", "ｍ"},
        {"1階/Ｙ方向通り", "0", ""},
        {"1階/Ｘ方向", "", ""},
        {"1階/Ｘ方向/存在壁量", "21.84", "ｍ"},
        {"1階/Ｘ方向/地震力に対する比", "1.137", ""},
        {"1階/Ｘ方向/地震力に対する検定", "True", "True/False"},
        {"1階/Ｘ方向/風圧力に対する比", "0", ""},
        {"1階/Ｘ方向/風圧力に対する検定", "False", "True/False"},
    };
    ASSERT_GE(storey1.size(), wantStorey1.size());
    // Compares the leading rows only; the ASSERT before it keeps the end iterator inside the
    // vector. Rows further down may change without failing here.
    EXPECT_EQ(std::vector<TRow>(storey1.begin(), storey1.begin() + static_cast<long>(wantStorey1.size())), wantStorey1);

    const std::vector<TRow> wantFall = {
        {"ΣＷ１", "250000", "Ｎ"},
        {"１階下Ｗ", "30000", "Ｎ"},
        {"基礎Ｗ", "120000", "Ｎ"},
        {"ベタ基礎Ｗ", "0", "Ｎ"},
        {"１次モーメントΣＷ１[Ｘ]", "0", "N･ｍ"},
        {"１次モーメントΣＷ１[Ｙ]", "0", "N･ｍ"},
        {"１次モーメント１階下Ｗ[Ｘ]", "0", "N･ｍ"},
        {"１次モーメント１階下Ｗ[Ｙ]", "0", "N･ｍ"},
        {"１次モーメント基礎Ｗ[Ｘ]", "0", "N･ｍ"},
        {"１次モーメント基礎Ｗ[Ｙ]", "0", "N･ｍ"},
        {"１次モーメントベタ基礎Ｗ[Ｘ]", "0", "N･ｍ"},
        {"１次モーメントベタ基礎Ｗ[Ｙ]", "0", "N･ｍ"},
        {"建物総重量Ｗ", "400000", "Ｎ"},
        {"基礎底盤領域面積", "49.6875", "㎡"},
        {"図心[Ｘ]", "0", "ｍ"},
        {"図心[Ｙ]", "0", "ｍ"},
        {"重心[Ｘ]", "0", "ｍ"},
        {"重心[Ｙ]", "0", "ｍ"},
        {"Ｈ", "", ""},
        {"Ｈ/2階", "2.8", "ｍ"},
        {"Ｈ/1階", "2.9", "ｍ"},
        {"Ｘ方向", "", ""},
        {"Ｘ方向/架構幅Lw", "8.19", "ｍ"},
        {"Ｘ方向/架構幅Lh", "0", "ｍ"},
        {"Ｘ方向/塔状比", "0.71", ""},
        {"Ｘ方向/計算", "True", "True/False"},
        {"Ｘ方向/地震時転倒モーメント", "0", "N･ｍ"},
        {"Ｘ方向/風圧時転倒モーメント", "0", "N･ｍ"},
        {"Ｘ方向/転倒モーメントＭ", "950000", "N･ｍ"},
        {"Ｘ方向/偏心距離L0", "0", "ｍ"},
        {"Ｘ方向/偏心距離ｅ", "0", "ｍ"},
        {"Ｘ方向/転倒判定", "False", "True/False"},
        {"Ｘ方向/ＺＢ", "0", "ｍ3"},
        {"Ｘ方向/核半径ｒ", "0", "ｍ"},
        {"Ｘ方向/αｅ", "0", "N/㎡"},
        {"Ｘ方向/短期接地圧σe", "0", "N/㎡"},
        {"Ｘ方向/検定比", "0.42", ""},
        {"Ｘ方向/判定", "True", "True/False"},
        // Not calculated: the four rows only.
        {"Ｙ方向", "", ""},
        {"Ｙ方向/架構幅Lw", "5.46", "ｍ"},
        {"Ｙ方向/架構幅Lh", "8.19", "ｍ"},
        {"Ｙ方向/塔状比", "1.07", ""},
        {"Ｙ方向/計算", "False", "True/False"},
    };
    // Compares the whole section, so an extra row, a missing one or a changed order fails, unlike
    // the prefix check above.
    EXPECT_EQ(Rows(t, "転倒モーメント"), wantFall);
}

TEST_F(CheckListModelTest, ExportWritesTheActivePageToTheDataRoot) {
    TTempFolder root;
    TCheckListModel m;
    TCheckNode* top = AddCheckNode(&m.MainTree, 1, nullptr, "計算日時", "2026/12/19 10:30:05");
    AddCheckNode(&m.MainTree, 1, top, "a", "1", "ｍ");
    // No data root: refused, nothing written.
    EXPECT_FALSE(ExportCheckListPage(m));
    EXPECT_EQ(ScriptedDialogs().Count(), 1);

    // The trailing slash matters: the file name is expected directly behind the data root.
    TScopedGlobal<std::string> path(gDataPath, root.Path() + "/");
    ScriptedDialogs().Reset();
    std::string written;
    ASSERT_TRUE(ExportCheckListPage(m, &written));
    EXPECT_EQ(written, root.Path() + "/確認リスト.txt");
    EXPECT_EQ(ReadBytes(root.Path() + "/" + std::string("\xe7\xa2\xba\xe8\xaa\x8d\xe3\x83\xaa\xe3\x82\xb9\xe3\x83\x88.txt")),
              "計算日時,2026/12/19 10:30:05,\r\n\ta,1,ｍ\r\n");
    // Success is reported as a question that offers to open the file, with its full path in
    // brackets.
    EXPECT_EQ(ScriptedDialogs().LastText(), "出力完了。\r\n[" + written + "]\r\n開きますか？");

    // A caption with separators stays one file name in the data root.
    SelectCheckListPage(m, 1, "柱/1\\2");
    // The new page is active after SelectCheckListPage, so it is the one exported. Both separators
    // turn into "_": "柱/1\2" becomes "柱_1_2". Left as they were, they would point into subfolders.
    ASSERT_TRUE(ExportCheckListPage(m, &written));
    EXPECT_EQ(written, root.Path() + "/柱_1_2.txt");

    // A data root that cannot take the file: the error names it, no
    // completion box.
    TScopedGlobal<std::string> bad(gDataPath, root.Path() + "/missing/");
    ScriptedDialogs().Reset();
    EXPECT_FALSE(ExportCheckListPage(m));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find(root.Path() + "/missing/柱_1_2.txt"), std::string::npos);
    EXPECT_EQ(ScriptedDialogs().LastText().find("出力完了"), std::string::npos);
}

TEST_F(CheckListModelTest, LoadEntriesOfOneSourceAndKeyAreSummedIntoOneGroup) {
    for (int i = 0; i < 3; ++i) Model().Beams.Append();
    const int32_t beam = OfsAddress(kBaseBeam, 3);
    TList_DSanteiLoadInfo list;
    const auto add = [&](int32_t Key, double Minus, double Plus, double G, double Long) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SetSourceId(beam);
        e->SetNumber(Key);
        e->SetLoadType(2);
        e->SetTribArea(1.5);
        e->SetPosMinus(Minus);
        e->SetPosPlus(Plus);
        e->SetDeadLoadG(G);
        e->SetCaseLoad(0, Long);
        list.Add(std::move(e));
    };
    // The two entries with key 3 merge. Area and loads add up: 1.5 + 1.5 = 3, 1000 + 250.5 =
    // 1250.5 and 1200 + 300 = 1500. The positions widen instead, to the smaller minus side, 200,
    // and the larger plus side, 1400.
    add(3, 500, 1400, 1000, 1200);
    add(3, 200, 900, 250.5, 300);
    // Key -1 means no merging: these two stay separate despite the same source, so four entries
    // give three groups.
    add(-1, 0, 10, 1, 1);
    add(-1, 0, 10, 2, 2);
    TCheckTree t;
    TCheckNode* top = AddCheckNode(&t, 1, nullptr, "荷重情報");
    AddLoadInfoNodes(Model(), &t, top, list);
    ASSERT_EQ(top->Children.size(), 3u);
    // The number in front is the position of the group, counted from 0; the bracket names the
    // source beam.
    EXPECT_EQ(top->Children[0]->Name(), "0[梁3]");
    EXPECT_EQ(top->Children[2]->Name(), "2[梁3]");
    const auto rows = RowMap(t, "荷重情報");
    EXPECT_EQ(rows.at("0[梁3]/荷重元オフセットIndex").first, IntToStr(beam));
    EXPECT_EQ(rows.at("0[梁3]/荷重タイプ").first, "等分布荷重");
    EXPECT_EQ(rows.at("0[梁3]/負担面積/負担面積"), std::make_pair(std::string("3"), std::string("㎡")));
    EXPECT_EQ(rows.at("0[梁3]/荷重位置(－側)").first, "200");
    EXPECT_EQ(rows.at("0[梁3]/荷重位置(＋側)").first, "1400");
    EXPECT_EQ(rows.at("0[梁3]/固定荷重Ｇ"), std::make_pair(std::string("1250.5"), std::string("Ｎ")));
    EXPECT_EQ(rows.at("0[梁3]/荷重/長期").first, "1500");
    EXPECT_EQ(rows.at("1[梁3]/固定荷重Ｇ").first, "1");
    EXPECT_EQ(rows.at("2[梁3]/固定荷重Ｇ").first, "2");
}

// The orders and conditions the sections state, on a two-storey house.
TEST_F(CheckListModelTest, SectionsKeepTheirOrdersAndConditions) {
    Model().Columns.Append();
    TKeisanMain root;
    // A through column with a beam joint and with a post joint.
    Model().Beams.Append();
    auto side = std::make_unique<TKeisanColmSide>();
    side->ColumnIndex = 1;
    auto data = std::make_unique<TKeisanColmSideData>();
    data->Storey = 2;
    // Three kinds of code on the same beam: -1 reads 通し, 256 gives an empty text, and 130 gives
    // entry 2 of JointCodeDefaultNames.
    for (int32_t code : {-1, 256, 130}) {
        auto beam = std::make_unique<TKeisanColmSideBeam>();
        beam->BeamOfsIndex = OfsAddress(kBaseBeam, 1);
        beam->JointKind = code;
        if (code == 130) {
            beam->AuxHardware.GetItems(0).AddArray({4, 5});
            beam->AuxHardware.GetNames(0).Add("SB-E");
            beam->AuxHardware.GetNames(0).Add("SB-F");
        }
        data->Beams.Add(std::move(beam));
    }
    auto post = std::make_unique<TKeisanColmSideBeam>();
    // A column address in the beam field marks a post joint. Such a joint lists five rows, without
    // the 仕口 row that the beams have.
    post->BeamOfsIndex = OfsAddress(kBaseColumn, 1);
    data->Beams.Add(std::move(post));
    side->Storeys.Add(std::move(data));
    root.ColmSides.Add(std::move(side));
    // A boundary-beam axis with columns 12 and 15 on storey 1.
    auto axis = std::make_unique<TBorderBeamQJiku>();
    axis->GetStoreyData(1)->Columns.AddArray({12, 15});
    root.BorderBeamQ.DirX.Frames.Add(std::move(axis));
    root.Build.SetColmJointMethod(3);
    // Three X bearing wall lines and two intervals on floor 2.
    auto area = std::make_unique<TKeisanFlplPowerXYArea>();
    // Classes 0, 1 and 2 go in by position. The tree lists the lines from the last, so the marks
    // ◎, ○, × below belong to classes 2, 1 and 0.
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<TKeisanFlplPowerWallLine>();
        line->Pos = i;
        line->LineClass = static_cast<uint8_t>(i);
        area->WallLines.Add(std::move(line));
    }
    for (int i = 0; i < 2; ++i) {
        auto inter = std::make_unique<TKeisanFlplPowerWallInter>();
        inter->Distance = 10 + i;
        inter->Divisions.Add(std::make_unique<TKeisanFlplPowerDivi>());
        area->Intervals.Add(std::move(inter));
    }
    // Stored under storey 1 but shown as 2階, since these results belong to the floor above the
    // storey.
    root.FlplPower.GetStoreyData(1)->DirX.Areas.Add(std::move(area));

    TDataWorkKouzou s;
    s.KeisanRoute = 0;
    TCheckTree t;
    FillCheckListMainTree(t, Model(), root, s, 2);

    // Rows is needed here: the three beams share the path "柱[1]/2階/梁[1]", and a map would keep the
    // first alone.
    const std::vector<TRow> joints = Rows(t, "胴差・通し柱接合部");
    std::vector<std::string> codes, postRows;
    for (const auto& [path, value, unit] : joints) {
        if (path == "柱[1]/2階/梁[1]/仕口") codes.push_back(value);
        if (path.rfind("柱[1]/2階/柱[1]/", 0) == 0) postRows.push_back(path.substr(path.rfind('/') + 1));
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"通し", "", JointCodeDefaultNames[2]}));
    EXPECT_EQ(postRows, (std::vector<std::string>{"条件", "必要接合部倍率", "存在接合部倍率", "判定値", "判定"}));
    std::vector<TRow> aux;
    for (const TRow& r : joints)
        if (std::get<0>(r).find("[羽子板ボルト]") != std::string::npos && !std::get<1>(r).empty()) aux.push_back(r);
    ASSERT_EQ(aux.size(), 5u);  // the count of each of the three beams, then the two names
    // The first two entries are the counts of the beams with codes -1 and 256, so index 2 is the
    // beam that was given hardware.
    EXPECT_EQ(aux[2], TRow("柱[1]/2階/梁[1]/補助金物数[羽子板ボルト]数", "2", ""));
    EXPECT_EQ(aux[3], TRow("柱[1]/2階/梁[1]/補助金物数[羽子板ボルト]数/補助金物名称[羽子板ボルト]", "SB-E", ""));
    EXPECT_EQ(aux[4], TRow("柱[1]/2階/梁[1]/補助金物数[羽子板ボルト]数/補助金物名称[羽子板ボルト]", "SB-F", ""));

    const auto border = RowMap(t, "境界梁せん断力");
    EXPECT_EQ(border.at("Ｘ方向/軸組").first, "1");
    std::vector<TRow> cols;
    for (const TRow& r : Rows(t, "境界梁せん断力"))
        if (std::get<0>(r).find("/1階/柱/") != std::string::npos) cols.push_back(r);
    ASSERT_EQ(cols.size(), 2u);
    EXPECT_EQ(std::get<1>(cols[0]), "12");
    EXPECT_EQ(std::get<1>(cols[1]), "15");
    EXPECT_NE(std::get<0>(cols[0]).find("柱[12]"), std::string::npos);

    // Floor ratios: the floor above storey 1 is "2階", storey 2's is "R階";
    // X lines from the last, intervals from the last, and with a beam in the
    // model no perimeter joint rows.
    std::vector<std::string> floors, intervals, marks;
    bool perimeter = false;
    for (const auto& [path, value, unit] : Rows(t, "床倍率")) {
        // Floor groups are the rows without a slash; 筋かい有無 sits on the same level but is a plain
        // value, so it is left out.
        if (path.find('/') == std::string::npos && path != "筋かい有無") floors.push_back(path);
        if (path.ends_with("/距離")) intervals.push_back(value);
        if (path.find("耐力壁線/") != std::string::npos && path.ends_with("/区分")) marks.push_back(value);
        if (path.find("外周接合部必要倍率") != std::string::npos) perimeter = true;
    }
    EXPECT_EQ(floors, (std::vector<std::string>{"R階", "2階"}));
    EXPECT_EQ(intervals, (std::vector<std::string>{"11", "10"}));
    EXPECT_EQ(marks, (std::vector<std::string>{"◎", "○", "×"}));
    EXPECT_FALSE(perimeter);

    // Balance: storey 1's sides hold the attic rows of levels 3 and 2, storey
    // 2's of level 3; X shows ＋ before －, Y － before ＋.
    std::vector<std::string> attic, sides;
    for (const auto& [path, value, unit] : Rows(t, "バランス")) {
        if (path.rfind("1階/Ｘ方向/＋側/各階小屋裏面積", 0) == 0 || path.rfind("2階/Ｘ方向/＋側/各階小屋裏面積", 0) == 0)
            attic.push_back(path);
        if (path.rfind("2階/", 0) == 0 && (path.ends_with("＋側") || path.ends_with("－側")))
            sides.push_back(path);
    }
    EXPECT_EQ(attic, (std::vector<std::string>{"2階/Ｘ方向/＋側/各階小屋裏面積[3]階", "1階/Ｘ方向/＋側/各階小屋裏面積[3]階",
                                               "1階/Ｘ方向/＋側/各階小屋裏面積[2]階"}));
    EXPECT_EQ(sides, (std::vector<std::string>{"2階/Ｘ方向/＋側", "2階/Ｘ方向/－側", "2階/Ｙ方向/－側", "2階/Ｙ方向/＋側"}));

    // Wind faces in the order X(+), X(-), Y(+), Y(-); the eccentricity of
    // storey 1 has the reduction rows of storey 2.
    std::vector<std::string> faces;
    for (const auto& n : t.Roots)
        if (n->Name() == "風圧力算定")
            for (const auto& c : n->Children)
                if (c->Children.size() == 2) faces.push_back(c->Name());
    EXPECT_EQ(faces, (std::vector<std::string>{"Ｘ(+)", "Ｘ(-)", "Ｙ(+)", "Ｙ(-)"}));
    const auto eccent = RowMap(t, "偏心率等");
    // Storey 1 lists the storey above it and storey 2 has none to list. The X path runs through
    // 地震時, while the Y path checked below does not.
    EXPECT_EQ(eccent.count("偏心率等Ｘ方向/1階/Ｘ(+)/地震時/負担せん断力低減率/2階"), 1u);
    EXPECT_EQ(eccent.count("偏心率等Ｘ方向/2階/Ｘ(+)/地震時/負担せん断力低減率/2階"), 0u);
    EXPECT_EQ(eccent.count("偏心率等Ｙ方向/1階/Ｙ(-)/負担せん断力低減率/2階"), 1u);
    EXPECT_EQ(eccent.at("偏心率等Ｘ方向/1階/Ｘ(+)/地震時/α1").second, "Ｎ");
}

TEST(CheckListLayout, ItemsThatAreNoNumbersKeepTheDefaults) {
    TKolvantaIni ini;
    ini.CalcListPlaces.Add("1,2,3");
    // The layout is read from entry 1; entry 0 is ignored. Its seven fields are four bounds and
    // three column widths. "abc" and "x" are no numbers, so the third bound stays -1 and the
    // second width stays 100.
    ini.CalcListPlaces.Add("10,20,abc,300,260,x,90");
    ini.CalcBlendList.Add("");
    ini.CalcBlendList.Add("popo");
    TCheckListModel m;
    LoadCheckListLayout(m, ini);
    EXPECT_EQ(m.Bounds, (std::array<int, 4>{10, 20, -1, 300}));
    EXPECT_EQ(m.ColumnWidths, (std::array<int, 3>{260, 100, 90}));
    EXPECT_EQ(m.BlendPosition, 0);

    m.BlendPosition = 30;
    m.Bounds = {5, 6, 500, 400};
    TKolvantaIni out;
    SaveCheckListLayout(m, out);
    // Saving into an empty ini creates all three entries. Entry 1 holds the seven numbers once,
    // entry 2 holds them twice in a row.
    ASSERT_EQ(out.CalcListPlaces.Count(), 3);
    EXPECT_EQ(out.CalcListPlaces[1], "5,6,500,400,260,100,90");
    EXPECT_EQ(out.CalcListPlaces[2], "5,6,500,400,260,100,90,5,6,500,400,260,100,90");
    EXPECT_EQ(out.CalcBlendList[1], "30");
    TCheckListModel back;
    LoadCheckListLayout(back, out);
    EXPECT_EQ(back.BlendPosition, 30);
    EXPECT_EQ(back.Bounds, m.Bounds);

    // The results fit 255 × (100 - position) / 100 with the fraction cut off: position 30 gives
    // 178.5, so 178, and position 50 gives 127.5, so 127.
    EXPECT_EQ(BlendAlpha(30), 178);
    EXPECT_EQ(BlendAlpha(50), 127);
    EXPECT_EQ(BlendAlpha(0), 255);
    // Typed positions are held between 0 and 50: 80 becomes 50 and -5 becomes 0. Text that is no
    // number also counts as 0.
    EXPECT_EQ(BlendPositionOfText("80"), 50);
    EXPECT_EQ(BlendPositionOfText("-5"), 0);
    EXPECT_EQ(BlendPositionOfText("x"), 0);
    EXPECT_EQ(BlendPositionOfText("25"), 25);
}

}  // namespace
