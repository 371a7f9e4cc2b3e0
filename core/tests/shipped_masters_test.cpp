// The master and settings files shipped in data/program/, read through the
// program's own readers: every file parses, holds the rows the program
// needs, and carries the public building-code figures it claims to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "core/settings/environment_colour_kinds.h"
#include "core/settings/environment_globals.h"
#include "core/settings/environment_masters.h"
#include "core/settings/environment_settings.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/sheet_sizes.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "tests/support/scratch_folder.h"
#include "platform/bitmap.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"

namespace {

const std::string kProgram = NUPERAKU_SOURCE_DIR "/data/program/";
const std::string kMast = kProgram + "Master";
const std::string kMastZai = kProgram + "Master/QMT";
const std::string kMetal = kProgram + "MetalParts/汎用金物";
const std::string kEnvi = kProgram + "UserEnv";
const std::string kEstablishment = kProgram + "KouzouKeisan/Establishment";

// Usage positions of the member types (entry p + 1 of MastBuzaiKindNames).
constexpr int cPosColumn = 0, cPosBeam = 1, cPosSill = 2, cPosSleeper = 3, cPosBrace = 21;

class ShippedMasters : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadMasterLists();
        // What the main window reads from the maker master folder.
        gMastSet->LoadFromFolder(kMastZai);
        gMastData->LoadFromFolder(kMastZai);
        for (TList_MastGeneral* list : MainWindowLists()) list->LoadFromFolder(kMastZai);
        gMastTawami->LoadFromFolder(kMastZai);
        gMastGroup->LoadFromFolder(kMast + "/Open");
        // What project opening reads from the metal maker's folder.
        for (TList_MastGeneral* list : {gMastMetal.get(), gMastMetalSize.get()}) list->LoadFromFolder(kMetal);
        for (TList_MetalData* list : {gMastBeamMetal.get(), gMastColmMetal.get(), gMastApplMetal.get()})
            list->LoadFromFolder(kMetal);
    }
    static void TearDownTestSuite() { FreeMasterLists(); }

    static std::vector<TList_MastGeneral*> MainWindowLists() {
        return {gMastRoom.get(),          gMastHiuchi.get(),        gMastHagoBolt.get(),
                gMastKataBolt.get(),      gMastRyouBolt.get(),      gMastColor.get(),
                gMastWall.get(),          gMastHoleDown.get(),      gMastMeganeBolt.get(),
                gMastDamyWood.get(),      gMastTanzakuMetal.get(),  gMastHoleDownSelfFile.get(),
                gMastHoleDownPartFile.get(), gMastYoutoKajyu.get(), gMastEtcKajyu.get(),
                gMastBaiWallMen.get(),    gMastBaiFlplKoumen.get(), gMastBaiSuji.get(),
                gMastBaiHiuKoumen.get(),  gMastTaruKetaSetu.get(),  gMastAnkBoltHiki.get(),
                gMastAnkBoltSen.get(),    gMastTekin.get(),         gMastConku.get(),
                gMastShikuSetu.get(),     gMastRosuFuki.get(),      gMastKiso.get(),
                gMastFunb.get()};
    }

    static const TMastGeneral& RowNamed(const TList_MastGeneral& list, const std::string& name) {
        int i = list.IndexOfName(name);
        if (i < 0) throw std::runtime_error("no row " + Cp932ToUtf8(name) + " in " + Cp932ToUtf8(list.FileName));
        return *list.Get(i);
    }

    static std::vector<double> Names(const TMastSheet& sheet, int position) {
        TStringList lines;
        sheet.FillStrings(position, lines, 1);
        std::vector<double> out;
        for (int i = 0; i < lines.Count(); ++i) out.push_back(std::stod(lines[i]));
        return out;
    }
};

// Reading an existing file and no exception: a silent empty list would hide
// a misnamed file, so existence is checked first.
TEST_F(ShippedMasters, EveryMasterFileExistsAndParses) {
    for (const char* f : {"MastSet0.CSV", "MastSet1.CSV", "MastSet2.CSV", "MastSet3.CSV", "MastData.CSV",
                          "MastDataList.CSV", "MastTawami.CSV"})
        EXPECT_TRUE(FileExists(kMastZai + "/" + f)) << f;
    for (TList_MastGeneral* list : MainWindowLists()) {
        SCOPED_TRACE(Cp932ToUtf8(list->FileName));
        EXPECT_TRUE(FileExists(list->Path(kMastZai)));
        TList_MastGeneral again(list->FileName);
        EXPECT_NO_THROW(again.LoadFromFolder(kMastZai));
        // Codes are unique and the next code lies past them, so rows the
        // master editors add never take a shipped code.
        std::set<Integer> codes;
        for (int i = 0; i < again.Count(); ++i) {
            EXPECT_TRUE(codes.insert(again.Get(i)->Code).second);
            EXPECT_LT(again.Get(i)->Code, again.NextCode);
        }
    }
    for (TList_MetalData* list : {gMastBeamMetal.get(), gMastColmMetal.get(), gMastApplMetal.get()}) {
        SCOPED_TRACE(Cp932ToUtf8(list->FileName));
        EXPECT_TRUE(FileExists(list->Path(kMetal)));
        TList_MetalData again(list->FileName);
        EXPECT_NO_THROW(again.LoadFromFolder(kMetal));
        EXPECT_GT(again.Count(), 0);
    }
    EXPECT_TRUE(FileExists(kMast + "/Open/MastGroup.ini"));

    // The catalogues the input commands and the calculation choose from.
    struct NeedsRows {
        const TList_MastGeneral* list;
        int atLeast;
    };
    for (const NeedsRows& n : std::vector<NeedsRows>{
             {gMastRoom.get(), 20}, {gMastHiuchi.get(), 1}, {gMastHagoBolt.get(), 1}, {gMastKataBolt.get(), 1},
             {gMastRyouBolt.get(), 1}, {gMastColor.get(), 1}, {gMastWall.get(), 2}, {gMastHoleDown.get(), 5},
             {gMastTanzakuMetal.get(), 1}, {gMastYoutoKajyu.get(), 9}, {gMastEtcKajyu.get(), 20},
             {gMastBaiWallMen.get(), 10}, {gMastBaiFlplKoumen.get(), 10}, {gMastBaiSuji.get(), 8},
             {gMastBaiHiuKoumen.get(), 9}, {gMastAnkBoltHiki.get(), 2},
             {gMastTekin.get(), 4}, {gMastConku.get(), 3}, {gMastShikuSetu.get(), 10},
             {gMastKiso.get(), 1}, {gMastFunb.get(), 1}, {gMastMetal.get(), 10}}) {
        EXPECT_GE(n.list->Count(), n.atLeast) << Cp932ToUtf8(n.list->FileName);
    }
    EXPECT_GE(gMastTawami->Count(), 1);
    EXPECT_GE(gMastTawami->IndexOfCode(gMastTawami->Current), 0);
    EXPECT_GE(gMastGroup->Count(), 1);
}

// Every shipped text file is CP932 with CR LF line ends, as the program
// writes them.
TEST(ShippedFiles, AreCp932WithCrLf) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kProgram)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".CSV" && ext != ".ini" && ext != ".Dat" && ext != ".dat") continue;
        // The sample project's results file is a binary record file.
        const std::string relative = std::filesystem::relative(entry.path(), kProgram).generic_string();
        if (relative.rfind("Data/", 0) == 0 && ext != ".ini") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        ++files;
        EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes) << "not CP932";
        for (size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            }
        EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
    }
    EXPECT_GT(files, 40);
}

// Base strengths, N/mm², typed from the notices' texts (never from the
// CSV): 告示1452 (平成12年建設省告示第1452号) as the public copy gives it,
// the `kenchiku-kokuji` collection's data/texts/kensetsu-2000-1452.txt,
// and 告示1024 (平成13年国土交通省告示第1024号). Every timber row shipped
// must be one of these.
namespace timber_notices {

struct TStrength {
    double Fc, Ft, Fb, FbW;
};
// 告示1452 第五号 (無等級材), Fc / Ft / Fb by species row of its table;
// sawn timber has one Fb for both axes.
constexpr TStrength kPineGroup{22.2, 17.7, 28.2, 28.2};      // row あかまつ、くろまつ及びべいまつ
constexpr TStrength kHinokiGroup{20.7, 16.2, 26.7, 26.7};    // row からまつ、ひば、ひのき、べいひ及びべいひば
constexpr TStrength kTsugaGroup{19.2, 14.7, 25.2, 25.2};     // row つが及びべいつが
constexpr TStrength kSugiGroup{17.7, 13.5, 22.2, 22.2};      // row もみ、えぞまつ、とどまつ、べにまつ、すぎ、べいすぎ及びスプルース
// 告示1452 第二号 (機械による曲げ応力等級区分), by species row and grade
// column. べいまつ stands in the first row with あかまつ, not with ひのき.
constexpr TStrength kMachineSugiE70{23.4, 17.4, 29.4, 29.4};     // row すぎ, E70
constexpr TStrength kMachineSugiE90{28.2, 21.0, 34.8, 34.8};     // row すぎ, E90
constexpr TStrength kMachineHinokiE90{24.6, 18.6, 30.6, 30.6};   // row からまつ、ひのき及びひば, E90
constexpr TStrength kMachineHinokiE110{31.2, 23.4, 38.4, 38.4};  // row からまつ、ひのき及びひば, E110
constexpr TStrength kMachinePineE110{24.6, 18.6, 30.6, 30.6};    // row あかまつ、べいまつ、ダフリカからまつ、べいつが、えぞまつ及びとどまつ, E110
// 告示1024 対称異等級構成集成材: Fc, Ft, Fb (積層方向) and Fb (幅方向).
constexpr TStrength kGlulamE120F330{25.9, 22.4, 33.0, 24.0};
constexpr TStrength kGlulamE105F300{23.2, 20.2, 30.0, 21.6};
constexpr TStrength kGlulamE95F270{21.7, 18.9, 27.0, 20.4};
constexpr TStrength kGlulamE65F225{16.7, 14.6, 22.5, 15.0};

// Shear Fs of sawn timber by species (告示1452): 2.4 あかまつ group, 2.1
// ひのき and つが groups, 1.8 すぎ group. Glulam shear by species group
// (告示1024): 3.6 べいまつ, 3.0 おうしゅうあかまつ, 2.7 すぎ.
// Embedment Fcv (告示1024): 9.0 あかまつ group, 7.8 ひのき group, 6.0 the
// つが and すぎ groups and おうしゅうあかまつ glulam.
struct TRow {
    const char* Source;  // the notice's table and row
    const char* Species;
    const char* Grade;
    TStrength S;
    double Fs, Fcv;
    int Kind;  // 0 sawn, 1 glulam
};
const TRow kRows[] = {
    {"告示1452 第五号 すぎ", "スギ", "無等級", kSugiGroup, 1.8, 6.0, 0},
    {"告示1452 第五号 ひのき", "ヒノキ", "無等級", kHinokiGroup, 2.1, 7.8, 0},
    {"告示1452 第五号 べいまつ", "ベイマツ", "無等級", kPineGroup, 2.4, 9.0, 0},
    {"告示1452 第五号 あかまつ", "アカマツ", "無等級", kPineGroup, 2.4, 9.0, 0},
    {"告示1452 第五号 からまつ", "カラマツ", "無等級", kHinokiGroup, 2.1, 7.8, 0},
    {"告示1452 第五号 ひば", "ヒバ", "無等級", kHinokiGroup, 2.1, 7.8, 0},
    {"告示1452 第五号 べいひ", "ベイヒ", "無等級", kHinokiGroup, 2.1, 7.8, 0},
    {"告示1452 第五号 つが", "ツガ", "無等級", kTsugaGroup, 2.1, 6.0, 0},
    {"告示1452 第五号 べいつが", "ベイツガ", "無等級", kTsugaGroup, 2.1, 6.0, 0},
    {"告示1452 第五号 えぞまつ", "エゾマツ", "無等級", kSugiGroup, 1.8, 6.0, 0},
    {"告示1452 第五号 とどまつ", "トドマツ", "無等級", kSugiGroup, 1.8, 6.0, 0},
    {"告示1452 第五号 べいすぎ", "ベイスギ", "無等級", kSugiGroup, 1.8, 6.0, 0},
    {"告示1452 第五号 スプルース", "スプルース", "無等級", kSugiGroup, 1.8, 6.0, 0},
    {"告示1452 第二号 すぎ E70", "スギ", "E70", kMachineSugiE70, 1.8, 6.0, 0},
    {"告示1452 第二号 すぎ E90", "スギ", "E90", kMachineSugiE90, 1.8, 6.0, 0},
    {"告示1452 第二号 ひのき E90", "ヒノキ", "E90", kMachineHinokiE90, 2.1, 7.8, 0},
    {"告示1452 第二号 ひのき E110", "ヒノキ", "E110", kMachineHinokiE110, 2.1, 7.8, 0},
    {"告示1452 第二号 あかまつ・べいまつの行 E110", "ベイマツ", "E110", kMachinePineE110, 2.4, 9.0, 0},
    {"告示1024 集成材 E120-F330 べいまつ", "ベイマツ集成材", "E120-F330", kGlulamE120F330, 3.6, 9.0, 1},
    {"告示1024 集成材 E105-F300 おうしゅうあかまつ", "オウシュウアカマツ集成材", "E105-F300", kGlulamE105F300, 3.0, 6.0, 1},
    {"告示1024 集成材 E95-F270 べいまつ", "ベイマツ集成材", "E95-F270", kGlulamE95F270, 3.6, 9.0, 1},
    {"告示1024 集成材 E65-F225 すぎ", "スギ集成材", "E65-F225", kGlulamE65F225, 2.7, 6.0, 1},
};

}  // namespace timber_notices

TEST_F(ShippedMasters, TimberStrengthsAreThoseOfTheNotices) {
    using namespace timber_notices;
    const TMastSheet& sheet0 = gMastSet->GetSheet(0);
    std::set<std::string> covered;
    for (const TRow& r : kRows) {
        SCOPED_TRACE(Cp932ToUtf8(r.Source));
        Integer code = FindMaterialCode(*gMastSet, r.Species, r.Grade);
        ASSERT_GE(code, 0);
        covered.insert(MaterialDisplayName(*gMastSet, code));
        TBuzaiKyoudo k;
        sheet0.GetStrengthByCode(code, k);
        EXPECT_DOUBLE_EQ(k.Fc, r.S.Fc);
        EXPECT_DOUBLE_EQ(k.Ft, r.S.Ft);
        EXPECT_DOUBLE_EQ(k.Fb, r.S.Fb);
        EXPECT_DOUBLE_EQ(k.FbW, r.S.FbW);
        EXPECT_DOUBLE_EQ(k.Fs, r.Fs);
        EXPECT_DOUBLE_EQ(k.Fcv, r.Fcv);
        EXPECT_EQ(k.Kind, r.Kind);
        // E and the specific gravity have no table in the notices: usual
        // design values, only checked to be usable.
        EXPECT_GT(k.E, 5000);
        EXPECT_GT(k.Gravity, 0.3);
        EXPECT_LT(k.Gravity, 0.7);
        EXPECT_DOUBLE_EQ(k.H0, 300);
        EXPECT_DOUBLE_EQ(k.K, 0.11111);
        EXPECT_EQ(MaterialDisplayName(*gMastSet, code), std::string(r.Species) + " " + r.Grade);
    }
    // No row with a strength escapes the list above.
    for (int i = 0; i < sheet0.Rows.Count(); ++i) {
        const TMastRec& row = *sheet0.Rows.Get(i);
        if (row.Strength.Fc == 0 && row.Strength.Fb == 0) continue;  // boards
        EXPECT_TRUE(covered.count(MaterialDisplayName(*gMastSet, row.Code))) << Cp932ToUtf8(row.Name);
    }
    // The six member types the main window registers each have species to choose.
    for (int pos : {cPosColumn, cPosBeam, cPosSill, cPosSleeper, 20, cPosBrace}) {
        TStringList lines;
        sheet0.FillStrings(pos, lines, 1);
        EXPECT_GE(lines.Count(), 10) << pos;
    }
}

TEST_F(ShippedMasters, SectionSizesAndStockLengths) {
    using V = std::vector<double>;
    auto contains = [](const V& have, const V& want) {
        for (double w : want)
            if (std::find(have.begin(), have.end(), w) == have.end()) return false;
        return true;
    };
    // Beams come 105 and 120 wide (no 90 wide beam is stocked).
    EXPECT_EQ(Names(gMastSet->GetSheet(1), cPosBeam), (V{105, 120}));
    EXPECT_TRUE(contains(Names(gMastSet->GetSheet(1), cPosBrace), (V{15, 30, 45, 90})));
    V depths{105, 120};
    for (double d = 150; d <= 450; d += 30) depths.push_back(d);
    EXPECT_TRUE(contains(Names(gMastSet->GetSheet(2), cPosBeam), depths));
    // A column is never offered a beam depth.
    for (double d : Names(gMastSet->GetSheet(2), cPosColumn)) EXPECT_LE(d, 150);
    EXPECT_TRUE(contains(Names(gMastSet->GetSheet(3), cPosBeam), (V{3000, 3650, 4000, 6000})));
    EXPECT_TRUE(contains(Names(gMastSet->GetSheet(3), 25), (V{24, 28})));  // floor plywood thicknesses
}

// Every timber member the stock carries, except those whose lists follow
// the wall (studs, lintels, window sills, mullions, head ties), the brace
// list or their own old rule (sleepers, corner braces), is offered exactly
// the widths and depths its stock rows carry, in the sheets' order, so a
// page's first line is one of them. From the stock as the shipped list
// gives it, by hand: posts, sills and reinforcing posts 105 and 120 square
// (no 90 x 90 post); beams 105 and 120 wide, 105 to 450 deep by 15 then 30;
// joists 45 x 45, 60 and 105; ledgers 27 and 30 wide, 90 and 105 deep (the
// stock's 27 x 90 and 30 x 105); floor struts
// 90 square; roof struts 90 and 105 square; ridges and purlins 105 x 105,
// 120, 150 and 120 x 120; hips and valleys 105 x 150 and 180; climbing
// beams 105 x 180 to 300 by 30; paired beams 105 x 180, 240 and 300; rafters
// 45 x 60, 90 and 105; fascias and barge boards 27 x 150 and 30 x 180; stops
// and ties 45 x 60 and 90; through ties 15 x 105; ceiling joists 45 x 45 and
// 60; stud receivers 30 and 45 x 105.
TEST_F(ShippedMasters, StockedMembersAreOfferedOnlyTheirStockedSections) {
    using V = std::vector<double>;
    const struct {
        int Position;
        V Widths, Heights;
    } cases[] = {{cPosColumn, {105, 120}, {105, 120}},
                 {cPosBeam, {105, 120}, {105, 120, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450}},
                 {2, {105, 120}, {105, 120}},     {4, {45}, {45, 60, 105}},     {5, {27, 30}, {90, 105}},
                 {6, {90}, {90}},                 {7, {90, 105}, {90, 105}},     {8, {105, 120}, {105, 120, 150}},
                 {9, {105, 120}, {105, 120, 150}}, {10, {105}, {150, 180}},      {11, {105}, {150, 180}},
                 {12, {105}, {180, 210, 240, 270, 300}},                          {13, {45}, {60, 90, 105}},
                 {14, {27, 30}, {150, 180}},      {15, {45}, {60, 90}},          {16, {45}, {60, 90}},
                 {19, {105}, {180, 240, 300}},    {26, {15}, {105}},             {27, {27, 30}, {150, 180}},
                 {28, {45}, {45, 60}},            {29, {30, 45}, {105}},         {45, {105, 120}, {105, 120}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Position);
        EXPECT_EQ(Names(gMastSet->GetSheet(1), c.Position), c.Widths);
        EXPECT_EQ(Names(gMastSet->GetSheet(2), c.Position), c.Heights);
        // Every stock row of the position is among them.
        for (int i = 0; i < gMastData->Count(); ++i) {
            const TMastData& r = *gMastData->Get(i);
            if (r.Position != c.Position) continue;
            const double w = std::stod(gMastSet->GetSheet(1).GetNameOfCode(r.Width));
            const double h = std::stod(gMastSet->GetSheet(2).GetNameOfCode(r.Height));
            EXPECT_NE(std::find(c.Widths.begin(), c.Widths.end(), w), c.Widths.end()) << w;
            EXPECT_NE(std::find(c.Heights.begin(), c.Heights.end(), h), c.Heights.end()) << h;
        }
    }
}

// Every position the stock carries a member in: its lists' first width and
// first depth (what a page offers a project that sets no size) make a
// section some stock row of the position has, so no page opens at a
// stand-in such as 15 x 15 or a 90 wide beam. A position whose lists
// opened at a section no stock row has would be named here with it, from
// the stock list of data/tools/make_program_data.py; none is left (the
// ledgers, 15 x 15 before, open at the stocked 27 x 90), so a new one fails
// by name.
TEST_F(ShippedMasters, EveryStockedMembersFirstOfferedSectionIsStockedOrNamed) {
    const std::map<int, std::string> left = {};
    std::map<int, std::set<std::pair<double, double>>> stock;
    for (int i = 0; i < gMastData->Count(); ++i) {
        const TMastData& r = *gMastData->Get(i);
        stock[r.Position].insert({std::stod(gMastSet->GetSheet(1).GetNameOfCode(r.Width)),
                                  std::stod(gMastSet->GetSheet(2).GetNameOfCode(r.Height))});
    }
    ASSERT_GT(stock.size(), 30u);
    for (const auto& [position, sections] : stock) {
        SCOPED_TRACE(position);
        const std::vector<double> w = Names(gMastSet->GetSheet(1), position), h = Names(gMastSet->GetSheet(2), position);
        ASSERT_FALSE(w.empty() || h.empty());
        const bool stocked = sections.count({w.front(), h.front()}) > 0;
        EXPECT_EQ(stocked, left.count(position) == 0)
            << "first offered " << w.front() << " x " << h.front() << (stocked ? ", stocked, yet named" : ", no stock row has it");
    }
}

// Every stock row names rows that exist in the four sheets and the colour
// list and that are usable at the row's position; the usual members have
// their stock lengths.
TEST_F(ShippedMasters, TimberStockRowsReferToUsableMaterials) {
    ASSERT_GT(gMastData->Count(), 300);
    EXPECT_EQ(gMastData->CurrentSpec, 0);
    for (int i = 0; i < gMastData->Count(); ++i) {
        const TMastData& r = *gMastData->Get(i);
        SCOPED_TRACE(i);
        const Integer codes[4] = {r.Material, r.Width, r.Height, r.Length};
        for (int s = 0; s < 4; ++s) {
            const TMastSheet& sheet = gMastSet->GetSheet(s);
            int at = sheet.IndexOfCode(codes[s]);
            ASSERT_GE(at, 0) << "sheet " << s;
            EXPECT_NE(sheet.Rows.Get(at)->GetUsage(r.Position), 0) << "sheet " << s;
        }
        EXPECT_GE(gMastColor->IndexOfCode(r.Color), 0);
        EXPECT_EQ(r.Standard, 1);
        EXPECT_EQ(r.SubKind, 0);
    }
    auto lengths = [](int pos, const char* sp, const char* grade, int w, int h) {
        const TMastSet& set = *gMastSet;
        Integer m = FindMaterialCode(set, sp, grade);
        Integer wc = set.GetSheet(1).IndexOfName(std::to_string(w));
        Integer hc = set.GetSheet(2).IndexOfName(std::to_string(h));
        TStringList lines;
        gMastData->FindLengths(pos, m, wc, hc, lines, false);
        std::vector<std::string> out;
        for (int i = 0; i < lines.Count(); ++i)
            out.push_back(set.GetSheet(3).GetNameOfCode(std::stoi(lines[i])));
        return out;
    };
    using S = std::vector<std::string>;
    EXPECT_EQ(lengths(cPosColumn, "スギ", "無等級", 105, 105), (S{"3000", "4000", "6000"}));
    EXPECT_EQ(lengths(cPosBeam, "ベイマツ", "無等級", 105, 240), (S{"3000", "4000", "6000"}));
    EXPECT_EQ(lengths(cPosBeam, "ベイマツ集成材", "E120-F330", 120, 450), (S{"3000", "4000", "6000"}));
    EXPECT_EQ(lengths(cPosSill, "ヒノキ", "無等級", 120, 120), (S{"3000", "4000"}));
    EXPECT_EQ(lengths(cPosSleeper, "ヒノキ", "無等級", 90, 90), (S{"3000", "4000"}));
    EXPECT_EQ(lengths(cPosBrace, "スギ", "無等級", 45, 90), (S{"3000", "4000"}));
}

// Wall multipliers of Enforcement Order article 46 table 1 and notice 1100.
TEST_F(ShippedMasters, WallMultipliers) {
    struct Brace {
        const char* name;
        int kind, w, h;
        double bai;
    };
    for (const Brace& b : {Brace{"筋かい 15×90", 0, 15, 90, 1.0}, Brace{"筋かい 30×90", 0, 30, 90, 1.5},
                           Brace{"筋かい 45×90", 0, 45, 90, 2.0}, Brace{"筋かい 90×90", 0, 90, 90, 3.0},
                           Brace{"鉄筋筋かい φ9", 1, 9, 9, 1.0},
                           // Crossed: twice the single brace, 5.0 for 90×90.
                           Brace{"筋かい 15×90 たすき掛け", 0, 15, 90, 2.0},
                           Brace{"筋かい 30×90 たすき掛け", 0, 30, 90, 3.0},
                           Brace{"筋かい 45×90 たすき掛け", 0, 45, 90, 4.0},
                           Brace{"筋かい 90×90 たすき掛け", 0, 90, 90, 5.0}}) {
        SCOPED_TRACE(Cp932ToUtf8(b.name));
        const TMastGeneral& r = RowNamed(*gMastBaiSuji, b.name);
        EXPECT_EQ(r.GetInt(0), b.kind);
        EXPECT_EQ(r.GetInt(1), b.w);
        EXPECT_EQ(r.GetInt(2), b.h);
        EXPECT_DOUBLE_EQ(r.GetFloat(0), b.bai);
        EXPECT_FALSE(r.GetText(0).empty());
    }
    struct Board {
        const char* name;
        int kind, cls;  // 0 土塗壁 1 大壁 2 真壁; 0 令46条 1 建告1100号
        double bai;
    };
    for (const Board& b : {Board{"土塗壁", 0, 0, 0.5}, Board{"木ずり（片面）", 1, 0, 0.5}, Board{"木ずり（両面）", 1, 0, 1.0},
                           Board{"構造用合板（大壁 7.5mm以上 N50@150）", 1, 1, 2.5},
                           Board{"構造用パネル（大壁 N50@150）", 1, 1, 2.5},
                           Board{"パーティクルボード（大壁 12mm以上 N50@150）", 1, 1, 2.5},
                           Board{"ハードボード（大壁 5mm以上 N50@150）", 1, 1, 2.0},
                           Board{"構造用せっこうボードＡ種（大壁 12mm以上 GNF40@150）", 1, 1, 1.7},
                           Board{"構造用せっこうボードＢ種（大壁 12mm以上 GNF40@150）", 1, 1, 1.2},
                           Board{"せっこうボード（大壁 12mm以上 GNF40@150）", 1, 1, 0.9},
                           Board{"シージングボード（大壁 12mm以上 SN40@100）", 1, 1, 1.0},
                           Board{"構造用合板（真壁 受材）", 2, 1, 2.5}, Board{"構造用合板（真壁 貫）", 2, 1, 1.5}}) {
        SCOPED_TRACE(Cp932ToUtf8(b.name));
        const TMastGeneral& r = RowNamed(*gMastBaiWallMen, b.name);
        EXPECT_EQ(r.GetInt(0), b.kind);
        EXPECT_EQ(r.GetInt(6), b.cls);
        EXPECT_GE(r.GetInt(1), 1);  // drawn with a visible line
        EXPECT_DOUBLE_EQ(r.GetFloat(0), b.bai);
        EXPECT_DOUBLE_EQ(r.GetFloat(3), b.bai);
    }
}

// Floor, roof and corner-brace diaphragm multipliers of the housing
// performance evaluation standard; 1.96 kN/m per unit multiplier.
TEST_F(ShippedMasters, DiaphragmMultipliers) {
    struct Floor {
        const char* name;
        int end, pitch, part;
        double bai;
    };
    for (const Floor& f : {Floor{"構造用合板24mm以上 根太なし直張り 四周釘打ち", 0, 0, 0, 4.0},
                           Floor{"構造用合板24mm以上 根太なし直張り 川の字釘打ち", 0, 0, 0, 1.2},
                           Floor{"構造用合板12mm以上 根太@340以下 落とし込み", 1, 340, 0, 2.0},
                           Floor{"構造用合板12mm以上 根太@340以下 半欠き", 2, 340, 0, 1.6},
                           Floor{"構造用合板12mm以上 根太@340以下 転ばし", 3, 340, 0, 1.0},
                           Floor{"構造用合板12mm以上 根太@500以下 転ばし", 3, 500, 0, 0.7},
                           Floor{"構造用合板9mm以上 垂木@500以下 転ばし 勾配30°以下", 3, 500, 1, 0.7},
                           Floor{"構造用合板9mm以上 垂木@500以下 転ばし 勾配45°以下", 3, 500, 1, 0.5}}) {
        SCOPED_TRACE(Cp932ToUtf8(f.name));
        const TMastGeneral& r = RowNamed(*gMastBaiFlplKoumen, f.name);
        EXPECT_EQ(r.GetInt(0), f.end);
        EXPECT_EQ(r.GetInt(1), f.pitch);
        EXPECT_EQ(r.GetInt(2), f.part);
        EXPECT_DOUBLE_EQ(r.GetFloat(0), f.bai);
        EXPECT_NEAR(r.GetFloat(2), f.bai * 1.96, 1e-9);
    }
    // Corner braces: [area 2.5, 3.3, 5.0 ㎡] × [beam depth 240, 150, 105].
    const double bai[3][3] = {{0.8, 0.6, 0.5}, {0.48, 0.36, 0.3}, {0.24, 0.18, 0.15}};
    const char* area[3] = {"2.5", "3.3", "5"};
    const int depth[3] = {240, 150, 105};
    for (int a = 0; a < 3; ++a)
        for (int d = 0; d < 3; ++d) {
            std::string name = std::string("火打ち 平均負担面積") + area[a] + "㎡以下 梁せい" + std::to_string(depth[d]) +
                               "mm以上";
            SCOPED_TRACE(Cp932ToUtf8(name));
            const TMastGeneral& r = RowNamed(*gMastBaiHiuKoumen, name);
            EXPECT_EQ(r.GetInt(4), depth[d]);
            EXPECT_DOUBLE_EQ(r.GetFloat(0), std::stod(area[a]));
            EXPECT_DOUBLE_EQ(r.GetFloat(1), bai[a][d]);
        }
}

// Joint classes い to ぬ of notice 1460: the N value each class may carry
// and its short-term allowable tension; the same classes as generic
// column-end, beam-end and hold-down hardware.
TEST_F(ShippedMasters, JointClassesOfNotice1460) {
    struct Cls {
        const char* mark;
        double n;
        Integer tension;
    };
    const Cls classes[] = {{"い", 0.0, 0},       {"ろ", 0.65, 3400},  {"は", 1.0, 5100},  {"に", 1.4, 7500},
                           {"ほ", 1.6, 8500},    {"へ", 1.8, 10000},  {"と", 2.8, 15000}, {"ち", 3.7, 20000},
                           {"り", 4.7, 25000},   {"ぬ", 5.6, 30000}};
    ASSERT_EQ(gMastShikuSetu->Count(), 10);
    ASSERT_EQ(gMastColmMetal->Count(), 10);
    for (int i = 0; i < 10; ++i) {
        const Cls& c = classes[i];
        SCOPED_TRACE(Cp932ToUtf8(c.mark));
        const TMastGeneral& j = *gMastShikuSetu->Get(i);
        EXPECT_EQ(j.Name.substr(0, 6), std::string("（") + c.mark + "）");
        EXPECT_DOUBLE_EQ(j.GetFloat(0), c.n);
        EXPECT_EQ(j.GetInt(5), c.tension);

        const TMetalData& m = *gMastColmMetal->Get(i);
        EXPECT_EQ(m.GetText(0), c.mark);
        EXPECT_DOUBLE_EQ(m.GetFloat(0), c.n);
        EXPECT_EQ(m.GetInt2(2), c.tension);
        EXPECT_EQ(m.GetInt2(6), 1);
        EXPECT_EQ(m.GetInt(10), m.Code + 1000);  // set at load
        EXPECT_EQ(m.GetKind(TColumnHardwareColumns::Kind), m.Code);  // the mark taken off
        EXPECT_GE(gMastMetal->IndexOfCode(m.GetInt(0)), 0);  // its hardware name row
    }
    // The choice list shows N values, or the tensions in the allowable-stress route.
    TStringList lines;
    gMastColmMetal->FillStrings(lines, false, 0);
    EXPECT_EQ(lines[9].substr(0, 6), "[5.6] ");
    gMastColmMetal->FillStrings(lines, false, 1);
    EXPECT_EQ(lines[9].substr(0, 8), "[30000] ");
    gMastBeamMetal->FillStrings(lines, false, 1);
    EXPECT_EQ(lines.Count(), gMastBeamMetal->Count());
    for (int i = 0; i < gMastBeamMetal->Count(); ++i) {
        EXPECT_GT(gMastBeamMetal->Get(i)->GetInt2(5), 0);
        EXPECT_EQ(gMastBeamMetal->Get(i)->GetInt(12), gMastBeamMetal->Get(i)->Code + 1000);
        EXPECT_EQ(gMastBeamMetal->Get(i)->GetKind(TBeamHardwareColumns::Kind), gMastBeamMetal->Get(i)->Code);
    }
    // The kinds the NC writers read, by code, from the loaded files.
    EXPECT_EQ(ColumnHardwareKind(8), 8);
    EXPECT_EQ(BeamHardwareKind(1), 1);
    EXPECT_EQ(ColumnHardwareKind(99), -1);
    // Hold-downs: capacity in kN × 100, tension in N, N value.
    struct Hd {
        const char* name;
        Integer kn100, tension;
        double n;
    };
    for (const Hd& h : {Hd{"引き寄せ金物 10kN", 1000, 10000, 1.8}, Hd{"引き寄せ金物 15kN", 1500, 15000, 2.8},
                        Hd{"引き寄せ金物 20kN", 2000, 20000, 3.7}, Hd{"引き寄せ金物 25kN", 2500, 25000, 4.7},
                        Hd{"引き寄せ金物 15kN×2", 3000, 30000, 5.6}}) {
        const TMastGeneral& r = RowNamed(*gMastHoleDown, h.name);
        EXPECT_EQ(r.GetInt(8), h.kn100);
        EXPECT_EQ(r.GetInt(11), h.tension);
        EXPECT_EQ(r.GetInt(12), -1);
        EXPECT_DOUBLE_EQ(r.GetFloat(0), h.n);
    }
    TMetalMaker maker;
    maker.Load(kMetal + "/MetalMaker.ini");
    EXPECT_EQ(maker.Name, "汎用金物");
    EXPECT_TRUE(maker.Zairai);
}

// Live loads of article 85 (floors, frames, seismic) and dead loads of
// article 84, N/m².
TEST_F(ShippedMasters, LoadsOfArticles84And85) {
    struct Live {
        const char* name;
        Integer floor, frame, seismic;
    };
    for (const Live& l : {Live{"住宅の居室・寝室・病室", 1800, 1300, 600}, Live{"事務室", 2900, 1800, 800},
                          Live{"教室", 2300, 2100, 1100}, Live{"百貨店・店舗の売場", 2900, 2400, 1300},
                          Live{"劇場・集会場等の客席（固定席）", 2900, 2600, 1600},
                          Live{"劇場・集会場等の客席（その他）", 3500, 3200, 2100},
                          Live{"自動車車庫・自動車通路", 5400, 3900, 2000},
                          Live{"屋上広場・バルコニー", 1800, 1300, 600}}) {
        SCOPED_TRACE(Cp932ToUtf8(l.name));
        const TMastGeneral& r = RowNamed(*gMastYoutoKajyu, l.name);
        EXPECT_EQ(r.GetInt(0), l.floor);
        EXPECT_EQ(r.GetInt(1), l.frame);
        EXPECT_EQ(r.GetInt(2), l.seismic);
    }
    struct Dead {
        const char* name;
        Integer load, area;  // area: index into LoadAreaNames
    };
    for (const Dead& d : {Dead{"瓦ぶき（ふき土なし）", 640, 0}, Dead{"瓦ぶき（ふき土あり）", 980, 0},
                          Dead{"厚形スレートぶき", 440, 0}, Dead{"薄鉄板ぶき", 200, 0},
                          Dead{"繊維板・合板・金属板張天井", 150, 1}, Dead{"しっくい塗天井", 390, 1},
                          Dead{"板張床（根太を含む）", 150, 2}, Dead{"畳敷床（床板・根太を含む）", 340, 2},
                          Dead{"木造のもや（支点間4m以下）", 100, 8},
                          Dead{"床ばり（張り間4m以下）", 100, 7}, Dead{"木造の壁の軸組", 150, 3},
                          Dead{"木ずりしっくい塗", 340, 5}, Dead{"鉄網モルタル塗", 640, 5}}) {
        SCOPED_TRACE(Cp932ToUtf8(d.name));
        const TMastGeneral& r = RowNamed(*gMastEtcKajyu, d.name);
        EXPECT_EQ(r.GetInt(0), d.load);
        EXPECT_EQ(r.GetInt(1), d.area);
    }
    for (int i = 0; i < gMastEtcKajyu->Count(); ++i) {
        Integer area = gMastEtcKajyu->Get(i)->GetInt(1);
        EXPECT_TRUE(area >= 0 && area <= 8);  // the nine load areas
    }
}

// Deflection limits of notice 1459: span / 250 with the creep factor 2.
TEST_F(ShippedMasters, DeflectionLimits) {
    int at = gMastTawami->IndexOfCode(gMastTawami->Current);
    ASSERT_GE(at, 0);
    const TMastTawami& set = *gMastTawami->Get(at);
    EXPECT_EQ(set.Name, "建告1459号");
    for (int p = 0; p < TMastTawami::cParts; ++p) {
        TawamiPart part;
        set.GetPart(p, part);
        EXPECT_EQ(part.SpanRatio[0], 250);
        EXPECT_EQ(part.Factor[0], 2);
        EXPECT_FALSE(part.UseMm[0]);
        EXPECT_EQ(part.SpanRatio[2], 250);
        EXPECT_EQ(part.Factor[2], 2);
        EXPECT_DOUBLE_EQ(part.Embed[0], 1.0);
    }
}

// Steel of article 90 (bolts F/1.5 and F/(1.5√3) long term, F short term;
// deformed bars capped at 215 and 195), bar areas, concrete strengths.
TEST_F(ShippedMasters, SteelAndConcrete) {
    const TMastGeneral& m12 = RowNamed(*gMastAnkBoltHiki, "アンカーボルト M12（SS400）");
    EXPECT_EQ(m12.GetInt(0), 84);  // effective area of the thread, mm²
    EXPECT_DOUBLE_EQ(m12.GetFloat(2), 235);
    EXPECT_NEAR(m12.GetFloat(0), 235 / 1.5, 0.05);
    EXPECT_DOUBLE_EQ(m12.GetFloat(1), 235);
    EXPECT_NEAR(m12.GetFloat(4), 235 / (1.5 * std::sqrt(3.0)), 0.05);
    EXPECT_EQ(RowNamed(*gMastAnkBoltHiki, "アンカーボルト M16（SS400）").GetInt(0), 157);

    struct Bar {
        const char* name;
        Integer area, kind, perimeter;
        double F, longTension;
    };
    for (const Bar& b : {Bar{"D10（SD295）", 71, 1, 30, 295, 196.7}, Bar{"D13（SD295）", 127, 1, 40, 295, 196.7},
                         Bar{"D16（SD295）", 199, 1, 50, 295, 196.7}, Bar{"D13（SD345）", 127, 1, 40, 345, 215},
                         Bar{"D19（SD345）", 287, 1, 60, 345, 215}, Bar{"φ9（SR235）", 64, 0, 28, 235, 155}}) {
        SCOPED_TRACE(Cp932ToUtf8(b.name));
        const TMastGeneral& r = RowNamed(*gMastTekin, b.name);
        EXPECT_EQ(r.GetInt(0), b.area);
        EXPECT_EQ(r.GetInt(1), b.kind);
        EXPECT_EQ(r.GetInt(2), b.perimeter);
        EXPECT_DOUBLE_EQ(r.GetFloat(2), b.F);
        EXPECT_DOUBLE_EQ(r.GetFloat(0), b.longTension);
        EXPECT_DOUBLE_EQ(r.GetFloat(1), b.F);
    }
    for (auto [name, f] : {std::pair{"Fc18", 18.0}, std::pair{"Fc21", 21.0}, std::pair{"Fc24", 24.0}}) {
        EXPECT_DOUBLE_EQ(RowNamed(*gMastConku, name).GetFloat(0), f);
        EXPECT_DOUBLE_EQ(RowNamed(*gMastConku, name).GetFloat(1), 2.3);
    }
    // Foundations name concrete and bars that exist.
    for (const TList_MastGeneral* list : {gMastKiso.get(), gMastFunb.get()})
        for (int i = 0; i < list->Count(); ++i) {
            const TMastGeneral& r = *list->Get(i);
            EXPECT_GE(gMastConku->IndexOfCode(r.GetInt(0)), 0);
            const std::vector<int> bars = list == gMastKiso.get() ? std::vector<int>{3, 5, 7, 8} : std::vector<int>{1, 2, 3, 4};
            for (int k : bars)
                if (r.GetInt(k) != -1) {
                    EXPECT_GE(gMastTekin->IndexOfCode(r.GetInt(k)), 0);
                }
        }
}

// The foundations meet the minima of notice 1347 and the covers of article
// 79, and every strip gives the calculation a positive lever arm
// j = 7/8 (Dg − Df − cover). Df and a mat's depth are levels: negative below
// ground.
TEST_F(ShippedMasters, FoundationsMeetNotice1347) {
    using SF = TStripFoundationColumns;
    using MF = TMatFoundationColumns;
    ASSERT_GE(gMastKiso->Count(), 1);
    for (int i = 0; i < gMastKiso->Count(); ++i) {
        const TMastGeneral& r = *gMastKiso->Get(i);
        SCOPED_TRACE(Cp932ToUtf8(r.Name));
        const double b = r.GetFloat(SF::StemWidth), B = r.GetFloat(SF::FootingWidth), dg = r.GetFloat(SF::Dg),
                     df = r.GetFloat(SF::Df), d = r.GetFloat(SF::FootingThickness);
        EXPECT_GE(b, 120);   // 告示1347: 立上り部分の厚さ 12cm以上
        EXPECT_GE(dg, 300);  // 告示1347: 立上り部分の高さ 地上部分で30cm以上
        EXPECT_GE(r.GetFloat(SF::TopCover), 40);     // 令79条: 布基礎の立上り部分 4cm以上
        EXPECT_GE(r.GetFloat(SF::BottomCover), 60);  // 令79条: 基礎 6cm以上
        if (B > b) {
            EXPECT_LE(df, -240);  // 告示1347 布基礎: 根入れ深さ 24cm以上
            EXPECT_GE(d, 150);    // 告示1347 布基礎: 底盤の厚さ 15cm以上
        } else {
            EXPECT_LE(df, -120);  // 告示1347 べた基礎: 根入れ深さ 12cm以上
        }
        EXPECT_GT(dg - df - r.GetFloat(SF::TopCover), 0);
        EXPECT_GT(dg - df - r.GetFloat(SF::BottomCover), 0);
    }
    ASSERT_GE(gMastFunb->Count(), 1);
    for (int i = 0; i < gMastFunb->Count(); ++i) {
        const TMastGeneral& r = *gMastFunb->Get(i);
        SCOPED_TRACE(Cp932ToUtf8(r.Name));
        EXPECT_LE(r.GetFloat(MF::Depth), -120);     // 告示1347 べた基礎: 根入れ深さ 12cm以上
        EXPECT_GE(r.GetFloat(MF::Thickness), 120);  // 告示1347 べた基礎: 底盤の厚さ 12cm以上
        EXPECT_GE(r.GetFloat(MF::BottomCover), 60);
        EXPECT_GT(r.GetFloat(MF::Thickness) - r.GetFloat(MF::BottomCover), 0);
    }
}

// The member defaults of the reference environment name material rows
// that the input pages offer at the member's position.
TEST_F(ShippedMasters, EnvironmentMaterialsAreOffered) {
    TMemIniFile ini(kEnvi + "/_未選択環境.ini");
    auto usable = [](int sheet, Integer code, int pos) {
        const TMastSheet& s = gMastSet->GetSheet(sheet);
        int at = s.IndexOfCode(code);
        return at >= 0 && s.Rows.Get(at)->GetUsage(pos) != 0;
    };
    struct Member {
        const char* prefix;
        int pos;
    };
    for (const Member& m : {Member{"窓まぐさ", 22}, Member{"窓台", 23}, Member{"方立て", 24}, Member{"貫", 26},
                            Member{"間柱", 18}, Member{"モジュール間柱", 18}, Member{"頭つなぎ", 30},
                            Member{"筋違", cPosBrace}}) {
        SCOPED_TRACE(Cp932ToUtf8(m.prefix));
        std::string p = m.prefix;
        EXPECT_TRUE(usable(0, ini.ReadInteger("平面環境", p + "_材種", -1), m.pos));
        EXPECT_TRUE(usable(1, ini.ReadInteger("平面環境", p + "_横幅", -1), m.pos));
        EXPECT_TRUE(usable(2, ini.ReadInteger("平面環境", p + "_高幅", -1), m.pos));
    }
    struct Size {
        const char* row;
        int pos;
        const char* material;
        const char* width;
        const char* height;
    };
    for (const Size& z : {Size{"管柱", cPosColumn, "スギ 無等級", "105", "105"},
                          Size{"通し柱", cPosColumn, "スギ 無等級", "120", "120"},
                          Size{"2F梁", cPosBeam, "ベイマツ 無等級", "105", "240"},
                          Size{"土台", cPosSill, "ヒノキ 無等級", "120", "120"},
                          Size{"大引き", cPosSleeper, "ヒノキ 無等級", "90", "90"}}) {
        SCOPED_TRACE(Cp932ToUtf8(z.row));
        std::array<Integer, 4> c = ParseInputSizeCodes(ini.ReadString("入力初期ｻｲｽﾞ", z.row, ""));
        EXPECT_EQ(MaterialDisplayName(*gMastSet, c[0]), z.material);
        EXPECT_EQ(gMastSet->GetSheet(1).GetNameOfCode(c[1]), z.width);
        EXPECT_EQ(gMastSet->GetSheet(2).GetNameOfCode(c[2]), z.height);
        EXPECT_EQ(c[3], -1);
        EXPECT_TRUE(usable(0, c[0], z.pos) && usable(1, c[1], z.pos) && usable(2, c[2], z.pos));
    }
}

TEST_F(ShippedMasters, OpeningMakerAndGroups) {
    TList_MastGeneral open("標準開口.CSV");
    EXPECT_TRUE(FileExists(open.Path(kMast + "/Open")));
    open.LoadFromFolder(kMast + "/Open");
    ASSERT_GT(open.Count(), 10);
    for (int i = 0; i < open.Count(); ++i) {
        const TMastGeneral& r = *open.Get(i);
        EXPECT_TRUE(r.GetInt(0) >= 0 && r.GetInt(0) <= 2);
        EXPECT_GT(r.GetInt(1), 0);
        EXPECT_GT(r.GetInt(2), 0);
        EXPECT_GE(gMastGroup->IndexOfId(r.GetInt(10)), 0);
    }
}

// The drawing environments: every file reads with the program's pattern
// reader, the first plan pattern (the one shown at start-up) shows grid,
// columns, beams, walls, eave lines and roof faces, and every plan, section
// and projection item is
// visible with a line in some pattern.
TEST(ShippedDrawingEnvironments, PatternsLoadAndShowEveryItem) {
    std::set<int> shown;
    for (const char* file : {"作図環境.ini", "作図環境_許容.ini", "作図環境_壁量.ini"}) {
        SCOPED_TRACE(Cp932ToUtf8(file));
        std::string path = kMast + "/" + file;
        ASSERT_TRUE(FileExists(path));
        TDrawPtnList plan;
        TDrawPtnListD section;
        TDrawPtnListT projection;
        ASSERT_NO_THROW(plan.Load(1, path));
        ASSERT_NO_THROW(section.Load(1, path));
        ASSERT_NO_THROW(projection.Load(1, path));
        EXPECT_EQ(plan.Pattern(0).Name, "標準");
        EXPECT_EQ(section.Pattern(0).Name, "標準");
        EXPECT_EQ(projection.Pattern(0).Name, "標準");
        for (int item : {4, 13, 14, 29, 30, 36, 39, 40, 67, 73, 175, 106, 107}) {
            TDrawPtnParam p;
            plan.GetParam(0, static_cast<Word>(item), p);
            EXPECT_TRUE(p.Visible && p.Enabled) << item;
            EXPECT_GE(p.Values[1], 1) << item;  // line width
        }
        auto collect = [&](const TDrawPtnListBase& list, int lo, int hi) {
            for (int n = 0; n < list.Count(); ++n)
                for (int k = lo; k <= hi; ++k)
                    if (list.Pattern(n).Params[static_cast<size_t>(k)].Visible) shown.insert(k);
        };
        collect(plan, 0, 289);
        collect(section, 290, 429);
        collect(projection, 430, 506);
    }
    // Items 0..3 are switches (member master colour, unmachined colour,
    // unchecked sections), not things drawn.
    for (int k = 4; k < cDrawItemCount; ++k) EXPECT_TRUE(shown.count(k)) << Cp932ToUtf8(DrawItems[k].Name);
}

// The calculation settings load without a problem, carry the article-46
// factors, and every report drawing names a pattern of the environments.
TEST(ShippedCalculationSettings, LoadCleanlyWithPublicValues) {
    TKeisanEnv env;
    env.LoadFromIni(kMast, kEstablishment, kEstablishment);
    EXPECT_TRUE(env.LoadProblems.empty()) << (env.LoadProblems.empty() ? "" : Cp932ToUtf8(env.LoadProblems[0]));
    const double light[6] = {0.11, 0.29, 0.15, 0.46, 0.34, 0.18};
    const double heavy[6] = {0.15, 0.33, 0.21, 0.50, 0.39, 0.24};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(env.HekiRyo46Yuka[0][i], light[i]);
        EXPECT_DOUBLE_EQ(env.HekiRyo46Yuka[1][i], heavy[i]);
    }
    EXPECT_DOUBLE_EQ(env.HekiRyoMi, 0.5);
    EXPECT_DOUBLE_EQ(env.TouBai[1][0], 1.25);
    EXPECT_DOUBLE_EQ(env.TouBai[2][0], 1.5);
    for (const auto& z : env.KyoSta_Zumen) EXPECT_NE(z, "未設定") << Cp932ToUtf8(z);
    for (const auto& z : env.GaiSta_Zumen) EXPECT_NE(z, "未設定") << Cp932ToUtf8(z);
    for (const auto& z : env.HekSta_Zumen) EXPECT_NE(z, "未設定") << Cp932ToUtf8(z);

    // The master folder's copy is the one installed into the calculation folder.
    auto bytes = [](const std::string& p) {
        std::ifstream in(std::filesystem::path(Cp932ToUtf8(p)), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::string a = bytes(kMast + "/構造計算用設定.ini");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, bytes(kEstablishment + "/構造計算用設定.ini"));
}

// A new project's roof setting (ID 0) is found without a message.
TEST(ShippedRoofSettings, TheDefaultSettingLoads) {
    TClear c;
    ASSERT_TRUE(LoadProjectRoofSetting(kMast, 0, c, true));
    EXPECT_EQ(c.Name, "標準");
    EXPECT_EQ(c.KetaOffSet.Count(), 18);
}

// The start-up check finds its three files and does nothing; every colour
// kind has a colour that shows on the white background.
TEST(ShippedUserEnvironment, StartUpCheckIsSatisfiedAndColoursShow) {
    TMemIniFile envs(kEnvi + "/_環境設定.ini");
    TMemIniFile colours(kEnvi + "/_色設定.ini");
    ASSERT_GT(envs.ReadInteger("環境マスタ", "設定数", 0), 0);
    ASSERT_GT(colours.ReadInteger("_全般設定_", "配色数", 0), 0);
    EXPECT_TRUE(FileExists(kEnvi + "/_未選択環境.ini"));
    EXPECT_TRUE(FileExists(kEnvi + "/" + envs.ReadString("環境マスタ", "名称0", "") + ".ini"));

    std::string set = colours.ReadString("_全般設定_", "名称0", "");
    TMemIniFile unselected(kEnvi + "/_未選択環境.ini");
    for (auto [ini, section] : {std::pair<const TMemIniFile*, std::string>{&colours, set},
                                std::pair<const TMemIniFile*, std::string>{&unselected, "色種"}}) {
        TStringList keys;
        ini->ReadSection(section, keys);
        int colourKeys = 0;
        for (int i = 0; i < keys.Count(); ++i) {
            if (keys[i].rfind("色", 0) != 0) continue;
            ++colourKeys;
            Integer c = ini->ReadInteger(section, keys[i], -1);
            EXPECT_TRUE(c >= 0 && c <= 0xFFFFFF) << Cp932ToUtf8(keys[i]);
            if (keys[i] == "色1") {
                EXPECT_EQ(c, 0xFFFFFF);  // 背景
            } else {
                EXPECT_NE(c, 0xFFFFFF) << Cp932ToUtf8(keys[i]);
            }
        }
        EXPECT_EQ(colourKeys, 191);
    }
    // The environment master holds no colours.
    TMemIniFile master(kEnvi + "/参考値.ini");
    EXPECT_FALSE(master.ValueExists("色種", "色1"));
    EXPECT_EQ(master.ReadString("色種", "PDF時線太さ", ""), "6");
    // Input sizes name rows of the material set.
    std::string column = unselected.ReadString("入力初期ｻｲｽﾞ", "管柱", "");
    EXPECT_FALSE(column.empty());
}

}  // namespace

namespace {

// The shipped colours use exactly the built-in colour kinds' keys, and the
// environment files read back through the environment reader unchanged:
// no value of ours falls outside what the reader accepts.
TEST(ShippedUserEnvironment, EnvironmentFilesReadBackThroughTheProgram) {
    TMemIniFile unselected(kEnvi + "/_未選択環境.ini");
    for (const TColTypeRec& kind : cColTypes)
        EXPECT_TRUE(unselected.ValueExists("色種", ColourKeyName(kind.KeyNo))) << kind.KeyNo;

    for (const char* file : {"_未選択環境.ini", "参考値.ini"}) {
        SCOPED_TRACE(Cp932ToUtf8(file));
        TMemIniFile ini(kEnvi + "/" + file);
        TEnvironmentSettings settings;
        settings.LoadFromIni(ini, false);
        TStringList sections;
        ini.ReadSections(sections);
        int checked = 0;
        for (int s = 0; s < sections.Count(); ++s) {
            TStringList keys;
            ini.ReadSection(sections[s], keys);
            for (int k = 0; k < keys.Count(); ++k) {
                if (!settings.Has(sections[s], keys[k])) continue;
                ++checked;
                EXPECT_EQ(settings.Text(sections[s], keys[k]), ini.ReadString(sections[s], keys[k], ""))
                    << Cp932ToUtf8(sections[s] + " " + keys[k]);
            }
        }
        EXPECT_GT(checked, 150);
    }

    // What the loader makes of the colours: 191 kinds, none white but the background.
    TEnvSettings env;
    std::array<TColor, cColTypeCount> colours{};
    ReadEnvGlobals(unselected, env, colours);
    for (int r = 0; r < cColTypeCount; ++r) {
        if (r == cColRowBackground) {
            EXPECT_EQ(colours[r], 0xFFFFFFu);
        } else {
            EXPECT_NE(colours[r], 0xFFFFFFu) << cColTypes[r].KeyNo;
        }
    }
}

// The start-up check finds the shipped files complete and writes nothing.
TEST(ShippedUserEnvironment, StartUpCheckLeavesTheShippedFilesAlone) {
    TScratchFolder dir;
    std::filesystem::copy(kEnvi, dir.Dir() + "/UserEnv", std::filesystem::copy_options::recursive);
    auto snapshot = [&] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& e : std::filesystem::directory_iterator(dir.Dir() + "/UserEnv")) {
            std::ifstream in(e.path(), std::ios::binary);
            files.emplace_back(e.path().filename().string(),
                               std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    auto before = snapshot();
    TScopedGlobal<std::string> envi(gEnviDir, dir.Dir() + "/UserEnv");
    EnsureUserEnvFiles();
    EXPECT_EQ(snapshot(), before);
}

// The snap buttons' glyphs load through the platform's bitmap.
TEST(ShippedImages, SnapGlyphsLoad) {
    for (const char* name : {"btnスナップALL.bmp", "btnスナップグリッド１.bmp", "btnスナップグリッド２.bmp", "btnスナップ仮芯.bmp",
                             "btnスナップクロス.bmp", "btnスナップエンドポイント.bmp", "btnスナップセンター.bmp",
                             "btnスナップ延長.bmp"}) {
        SCOPED_TRACE(Cp932ToUtf8(name));
        TBitmap bmp;
        ASSERT_NO_THROW(bmp.LoadFromFile(kProgram + "Image/" + name));
        EXPECT_EQ(bmp.Width(), 16);
        EXPECT_EQ(bmp.Height(), 16);
    }
}

// The widths, depths, stock lengths and thicknesses the tally and the NC
// data read as millimetres are sizes, in the form the program looks a
// size's row up by.
TEST_F(ShippedMasters, EverySizeRowNameIsASize) {
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const TMastSheet& s = gMastSet->GetSheet(sheet);
        ASSERT_GT(s.Rows.Count(), 0) << sheet;
        for (int i = 0; i < s.Rows.Count(); ++i) {
            double mm = 0;
            EXPECT_TRUE(SheetSizeOfName(s.Rows.Get(i)->Name, mm)) << sheet << ": " << s.Rows.Get(i)->Name;
        }
    }
}

}  // namespace
