// Every load code a route reads, left open (-1) both on the element and in
// DataWork.ini, as a file another program or an older version wrote: the
// run would weigh that element as nothing, so it is refused on every route
// that weighs it, naming the storey and the kind of element, the key and
// the page that sets it, before anything is cleared. The wall-quantity
// route weighs nothing and reads none of them. A code no row of its master
// carries (one past the last row, as a master edited to fewer rows leaves
// it, 999, the largest integer) reads as no row the same way: it is
// refused too, and the wall boards and diaphragms on every route, the
// wall-quantity one first.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/keisan_run_helpers.h"
#include "calc/driver/keisan_driver.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "project/building_info_file.h"
#include "tests/support/calc_page_codes.h"
#include "tests/support/houses/extract_house.h"
#include "tests/support/houses/one_storey_house.h"

namespace {

// One element of storey 2 that takes the code of Key when it has none of
// its own, and what the refusal names.
struct TCode {
    const char* Key;      // in DataWork.ini [構造計算]
    const char* Element;  // "2階の" + this
    const char* Caption;  // the 構造計算 page's name of the list
    void (*Add)(BuildingModel&);
};

void AddWall(BuildingModel& M, Byte Kind) {
    TWallRec w{};
    w.ID = M.Walls.Count() + 1;
    w.WallType = Kind;
    w.FloorLo = 2, w.FloorHi = 3;
    w.Thickness = 10500;
    w.MatCode1 = -1;
    w.FaceSpec1 = w.FaceValue1 = w.Attr99 = w.FaceSpec2 = w.FaceValue2 = w.Attr111 = w.Attr115 = -1;
    w.P1 = {0, 0}, w.P2 = {364000, 0};
    M.Walls.Append(w);
}
void AddRoofFace(BuildingModel& M) {
    TRoofFaceRec f{};
    f.Floor = 2, f.Layer = 1, f.FaceNo = 1;
    f.FinishLoadCode = f.PurlinLoadCode = f.DiaphragmCode = f.RoofingCode = -1;
    M.RoofFaces.Append(f);
}
void AddSoffit(BuildingModel& M) {
    TNktn s;
    s.Storey = 2;
    s.LoadSettingId = -1;
    M.Lists.Nktn.Add(s);
}
void AddFloorBeamLoad(BuildingModel& M) {
    TFlplBeamLoad f;
    f.ID = M.Lists.FlplBeamLoad.NextId();
    f.Storey = 2, f.Load = -1;
    M.Lists.FlplBeamLoad.Add(f);
}
void AddOpening(BuildingModel& M) {
    TOpeningRec o{};
    o.ID = M.Openings.Count() + 1;
    o.Level = 2;
    o.LoadCode = -1;
    M.Openings.Append(o);
}

const TCode cCodes[] = {
    {"外壁_壁軸組", "外壁", "外壁 壁軸組", [](BuildingModel& M) { AddWall(M, 0); }},
    {"外壁_壁仕上①", "外壁", "外壁 壁仕上①", [](BuildingModel& M) { AddWall(M, 0); }},
    {"外壁_壁仕上②", "外壁", "外壁 壁仕上②", [](BuildingModel& M) { AddWall(M, 0); }},
    {"内壁_壁軸組", "内壁", "内壁 壁軸組", [](BuildingModel& M) { AddWall(M, 1); }},
    {"内壁_壁仕上①", "内壁", "内壁 壁仕上①", [](BuildingModel& M) { AddWall(M, 1); }},
    {"内壁_壁仕上②", "内壁", "内壁 壁仕上②", [](BuildingModel& M) { AddWall(M, 1); }},
    {"雑壁_壁軸組", "雑壁", "雑壁 壁軸組", [](BuildingModel& M) { AddWall(M, 2); }},      // 垂れ壁
    {"雑壁_壁仕上①", "雑壁", "雑壁 壁仕上①", [](BuildingModel& M) { AddWall(M, 3); }},  // 腰壁
    {"雑壁_壁仕上②", "雑壁", "雑壁 壁仕上②", [](BuildingModel& M) { AddWall(M, 9); }},  // 間仕切り壁
    {"妻壁_壁軸組", "妻壁", "妻壁 壁軸組", [](BuildingModel& M) { AddWall(M, 5); }},
    {"妻壁_壁仕上①", "妻壁", "妻壁 壁仕上①", [](BuildingModel& M) { AddWall(M, 5); }},
    {"妻壁_壁仕上②", "妻壁", "妻壁 壁仕上②", [](BuildingModel& M) { AddWall(M, 5); }},
    {"屋根_屋根", "屋根", "屋根", AddRoofFace},
    {"屋根_もや", "屋根", "屋根 もや", AddRoofFace},
    {"軒天_軒天", "軒天", "軒天", AddSoffit},
    {"床_床ばり", "床ばり荷重", "床 床ばり", AddFloorBeamLoad},
    {"開口_開口", "開口", "開口", AddOpening},
};

struct TRoute {
    const char* Name;
    uint8_t Kind;
    bool Weighs;
};
const TRoute cRoutes[] = {{"なし", cCalcKindNone, true},
                          {"許容応力度計算", cCalcKindAllowable, true},
                          {"壁量計算", cCalcKindWall, false},
                          {"壁量計算＋断面算定", cCalcKindWallSection, true},
                          {"断面算定", cCalcKindSection, true}};

// The sample's BUILD.DAT lines and a DataWork.ini with every code of the
// page chosen, then Key set to -1 in the file as a text editor would.
class LoadCodes : public ::testing::Test {
protected:
    TProjectFolder fFolder;
    TExtractHouse fHouse;
    void SetUp() override {
        TExtractHouse::LoadShippedMasters();
        TStringList build;
        for (const char* line : {"QMT Kolvanta 建物情報ver010001", "91000", "2", "45000,290000,290000,0,0",
                                 "45000,290000,290000,0,0,0", "0,0,0,0,0", "0"})
            build.Add(line);
        build.SaveToFile(fFolder.Path() + "/BUILD.DAT");
        ASSERT_EQ(ReadBuildingInfoFile(fFolder.Path(), fHouse.M->Info, "開けません"), TBuildInfoRead::Read);
        DeriveBuildingLevels(*fHouse.M);
    }
    TDataWorkFile Settings(uint8_t Route, const char* OpenKey, const std::string& Value = "-1") {
        // From the defaults each time: no key typed in before stays.
        DeleteFile(TDataWorkFile::FileNameIn(fFolder.Path()));
        TDataWorkFile w;
        w.Read(fFolder.Path());
        w.Kouzou.KeisanRoute = Route;
        ChooseFirstLoadCodes(w.Kouzou);
        w.Write(fFolder.Path());
        if (OpenKey) {
            TStringList ini;
            ini.LoadFromFile(TDataWorkFile::FileNameIn(fFolder.Path()));
            int set = 0;
            for (int i = 0; i < ini.Count(); ++i)
                if (ini[i].rfind(std::string(OpenKey) + "=", 0) == 0) ini.Put(i, std::string(OpenKey) + "=" + Value), ++set;
            EXPECT_EQ(set, 1) << OpenKey;
            ini.SaveToFile(TDataWorkFile::FileNameIn(fFolder.Path()));
        }
        TDataWorkFile read;
        read.Read(fFolder.Path());
        return read;
    }
};

TEST_F(LoadCodes, EveryCodeLeftOpenIsRefusedOnEveryRouteThatWeighsIt) {
    for (const TCode& c : cCodes) {
        BuildingModel& m = *fHouse.M;
        m.Walls.Clear(), m.RoofFaces.Clear(), m.Openings.Clear();
        m.Lists.Nktn.Clear(), m.Lists.FlplBeamLoad.Clear();
        c.Add(m);
        for (const TRoute& r : cRoutes) {
            const std::string name = std::string(c.Key) + " on " + r.Name;
            // Chosen on the page: nothing to refuse.
            EXPECT_EQ(CalcModelProblem(m, r.Kind, Settings(r.Kind, nullptr)), "") << name;
            const std::string p = CalcModelProblem(m, r.Kind, Settings(r.Kind, c.Key));
            if (!r.Weighs) {
                EXPECT_EQ(p, "") << name;
                continue;
            }
            const std::string expected = std::string("2階の") + c.Element + "の荷重「" + c.Caption +
                                         "」（DataWork.ini [構造計算] " + c.Key +
                                         "）が決まっていないため計算できません（荷重が0になります）。\n"
                                         "建物情報の構造計算ページで「" +
                                         c.Caption + "」を選んでください。";
            EXPECT_EQ(p, expected) << name;
        }
    }
}

// The floor-beam loads the run derives over the floors without a room take
// the page's code: with none, the run is refused even before they exist.
TEST_F(LoadCodes, TheFloorBeamLoadsTheRunDerivesNeedTheirCode) {
    for (const TRoute& r : cRoutes) {
        const std::string p = CalcModelProblem(*fHouse.M, r.Kind, Settings(r.Kind, "床_床ばり"));
        EXPECT_EQ(p, r.Weighs ? "計算が求める床ばり荷重の荷重「床 床ばり」（DataWork.ini [構造計算] 床_床ばり）が決まって"
                                "いないため計算できません（荷重が0になります）。\n建物情報の構造計算ページで「床 床ばり」を"
                                "選んでください。"
                              : "")
            << r.Name;
    }
}

// An element with a code of its own needs none from the page.
TEST_F(LoadCodes, AnElementsOwnCodeStands) {
    BuildingModel& m = *fHouse.M;
    AddWall(m, 0);
    TWallRec w = m.Walls[1];
    w.Attr115 = 19, w.Attr99 = w.Attr111 = 21;  // its frame and finishes
    m.Walls[1] = w;
    AddOpening(m);
    TOpeningRec o = m.Openings[1];
    o.LoadCode = 24;
    m.Openings[1] = o;
    for (const char* key : {"外壁_壁軸組", "外壁_壁仕上①", "外壁_壁仕上②", "開口_開口"})
        EXPECT_EQ(CalcModelProblem(m, cCalcKindAllowable, Settings(cCalcKindAllowable, key)), "") << key;
}

void AddRoom(BuildingModel& M) {
    TRoomRec r{};
    r.ID = M.Rooms.Count() + 1;
    r.Floor = 2;
    r.RoomKind = kRoomRoom;
    r.Attr679 = r.Attr683 = r.Attr687 = r.Attr692 = r.Attr696 = r.Attr700 = r.FloorSpec = -1;
    M.Rooms.Append(r);
}

// A master the codes index, as the refusals name it.
struct TMasterOf {
    const std::unique_ptr<TList_MastGeneral>* List;
    const char* Name;
    const char* Word;
    const char* Loss;
};
const TMasterOf cDead{&gMastEtcKajyu, "固定荷重マスター（MastEtcKajyu.CSV）", "荷重", "荷重が0になります"};
const TMasterOf cLive{&gMastYoutoKajyu, "積載荷重マスター（MastYoutoKajyu.CSV）", "荷重", "荷重が0になります"};
const TMasterOf cBoards{&gMastBaiWallMen, "壁面材倍率マスター（MastBaiWallMen.CSV）", "面材", "壁倍率が0になります"};
const TMasterOf cDiaphragms{&gMastBaiFlplKoumen, "床・屋根構面倍率マスター（MastBaiFlplKoumen.CSV）", "構面",
                            "構面倍率が0になります"};
const TMasterOf cHoldDowns{&gMastHoleDown, "ﾎｰﾙﾀﾞｳﾝマスター（MastHoleDown.CSV）", "金物", "耐力が0になります"};
const TMasterOf cCornerBraces{&gMastHiuchi, "火打ちマスター（MastHiuchi.CSV）", "火打ち",
                              "重さが0になり、鋼製の火打ちとして数えます"};

// The codes no row carries: one past the master's last row, 999 and the
// largest integer a key holds.
std::vector<Integer> CodesWithoutRow(const TMasterOf& M) {
    Integer last = -1;
    const TList_MastGeneral& l = **M.List;
    EXPECT_GT(l.Count(), 0);
    for (int i = 0; i < l.Count(); ++i) last = std::max(last, l.Get(i)->Code);
    return {last + 1, 999, 2147483647};
}

// One key of the 構造計算 page and the element of storey 2 that takes it.
struct TPageCode {
    const char* Key;
    const char* Where;    // + "の"
    const char* Caption;  // the page's name of the list
    const TMasterOf* Master;
    bool EveryRoute;      // else the routes that weigh
    void (*Add)(BuildingModel&);
};
const TPageCode cPageCodes[] = {
    {"外壁_壁軸組", "2階の外壁", "外壁 壁軸組", &cDead, false, [](BuildingModel& M) { AddWall(M, 0); }},
    {"外壁_壁仕上①", "2階の外壁", "外壁 壁仕上①", &cDead, false, [](BuildingModel& M) { AddWall(M, 0); }},
    {"外壁_壁仕上②", "2階の外壁", "外壁 壁仕上②", &cDead, false, [](BuildingModel& M) { AddWall(M, 0); }},
    {"内壁_壁軸組", "2階の内壁", "内壁 壁軸組", &cDead, false, [](BuildingModel& M) { AddWall(M, 1); }},
    {"内壁_壁仕上①", "2階の内壁", "内壁 壁仕上①", &cDead, false, [](BuildingModel& M) { AddWall(M, 1); }},
    {"内壁_壁仕上②", "2階の内壁", "内壁 壁仕上②", &cDead, false, [](BuildingModel& M) { AddWall(M, 1); }},
    {"雑壁_壁軸組", "2階の雑壁", "雑壁 壁軸組", &cDead, false, [](BuildingModel& M) { AddWall(M, 2); }},
    {"雑壁_壁仕上①", "2階の雑壁", "雑壁 壁仕上①", &cDead, false, [](BuildingModel& M) { AddWall(M, 3); }},
    {"雑壁_壁仕上②", "2階の雑壁", "雑壁 壁仕上②", &cDead, false, [](BuildingModel& M) { AddWall(M, 9); }},
    {"妻壁_壁軸組", "2階の妻壁", "妻壁 壁軸組", &cDead, false, [](BuildingModel& M) { AddWall(M, 5); }},
    {"妻壁_壁仕上①", "2階の妻壁", "妻壁 壁仕上①", &cDead, false, [](BuildingModel& M) { AddWall(M, 5); }},
    {"妻壁_壁仕上②", "2階の妻壁", "妻壁 壁仕上②", &cDead, false, [](BuildingModel& M) { AddWall(M, 5); }},
    {"屋根_屋根", "2階の屋根", "屋根", &cDead, false, AddRoofFace},
    {"屋根_もや", "2階の屋根", "屋根 もや", &cDead, false, AddRoofFace},
    {"軒天_軒天", "2階の軒天", "軒天", &cDead, false, AddSoffit},
    {"床_床ばり", "計算が求める床ばり荷重", "床 床ばり", &cDead, false, AddFloorBeamLoad},
    {"開口_開口", "2階の開口", "開口", &cDead, false, AddOpening},
    {"床_床", "2階の部屋", "床", &cDead, false, AddRoom},
    {"天井_天井", "2階の部屋", "天井", &cDead, false, AddRoom},
    // The building's use is read whether a room takes it or not.
    {"用途", "建物", "用途", &cLive, false, AddRoom},
    {"外壁_壁面材倍率①", "2階の外壁", "外壁 壁面材倍率①", &cBoards, true, [](BuildingModel& M) { AddWall(M, 0); }},
    {"外壁_壁面材倍率②", "2階の外壁", "外壁 壁面材倍率②", &cBoards, true, [](BuildingModel& M) { AddWall(M, 0); }},
    {"内壁_壁面材倍率①", "2階の内壁", "内壁 壁面材倍率①", &cBoards, true, [](BuildingModel& M) { AddWall(M, 1); }},
    {"内壁_壁面材倍率②", "2階の内壁", "内壁 壁面材倍率②", &cBoards, true, [](BuildingModel& M) { AddWall(M, 1); }},
    {"雑壁_壁面材倍率①", "2階の雑壁", "雑壁 壁面材倍率①", &cBoards, true, [](BuildingModel& M) { AddWall(M, 3); }},
    {"雑壁_壁面材倍率②", "2階の雑壁", "雑壁 壁面材倍率②", &cBoards, true, [](BuildingModel& M) { AddWall(M, 8); }},
    {"床_構面倍率", "2階の部屋", "床 構面倍率", &cDiaphragms, true, AddRoom},
    {"屋根_構面倍率", "2階の屋根", "屋根 構面倍率", &cDiaphragms, true, AddRoofFace},
};

void ClearElements(BuildingModel& M) {
    M.Walls.Clear(), M.RoofFaces.Clear(), M.Openings.Clear(), M.Rooms.Clear(), M.HoldDowns.Clear(), M.Hiuchi.Clear(), M.BetaKiso.Clear();
    M.Lists.Nktn.Clear(), M.Lists.FlplBeamLoad.Clear();
}

TEST_F(LoadCodes, APageCodeNoRowCarriesIsRefusedOnEveryRouteThatReadsIt) {
    for (const TPageCode& c : cPageCodes) {
        BuildingModel& m = *fHouse.M;
        ClearElements(m);
        c.Add(m);
        for (const Integer code : CodesWithoutRow(*c.Master)) {
            for (const TRoute& r : cRoutes) {
                const std::string value = std::to_string(code);
                const std::string name = std::string(c.Key) + "=" + value + " on " + r.Name;
                EXPECT_EQ(CalcModelProblem(m, r.Kind, Settings(r.Kind, nullptr)), "") << name;
                const std::string p = CalcModelProblem(m, r.Kind, Settings(r.Kind, c.Key, value));
                if (!c.EveryRoute && !r.Weighs) {
                    EXPECT_EQ(p, "") << name;
                    continue;
                }
                const std::string expected = std::string(c.Where) + "の" + c.Master->Word + "「" + c.Caption +
                                             "」（DataWork.ini [構造計算] " + c.Key + "=" + value + "）は" +
                                             c.Master->Name + "のどの行にもないため計算できません（" +
                                             c.Master->Loss + "）。\n建物情報の構造計算ページで「" + c.Caption +
                                             "」を選び直してください。";
                EXPECT_EQ(p, expected) << name;
            }
        }
    }
}

// An element's own code, as another program or a hand edit leaves it.
enum TReadBy { cWeighing, cEveryRoute, cAllButSections, cFoundations };
struct TOwnCode {
    const char* Name;
    const char* Where;  // the element, + "（" + its name + "）の"
    const char* Element;
    const char* What;
    const char* Setter;
    const TMasterOf* Master;
    TReadBy Routes;
    void (*Set)(BuildingModel&, Integer);
};
const TOwnCode cOwnCodes[] = {
    {"wall frame", "2階の外壁", "壁[1]", "壁軸組の荷重", "壁[詳細変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddWall(M, 0); TWallRec w = M.Walls[1]; w.Attr115 = C; M.Walls[1] = w; }},
    {"wall finish 1", "2階の内壁", "壁[1]", "壁仕上①の荷重", "壁[詳細変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddWall(M, 1); TWallRec w = M.Walls[1]; w.Attr99 = C; M.Walls[1] = w; }},
    {"wall finish 2", "2階の妻壁", "壁[1]", "壁仕上②の荷重", "壁[詳細変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddWall(M, 5); TWallRec w = M.Walls[1]; w.Attr111 = C; M.Walls[1] = w; }},
    {"wall board 1", "2階の外壁", "壁[1]", "壁面材①", "壁[詳細変更]", &cBoards, cEveryRoute,
     [](BuildingModel& M, Integer C) { AddWall(M, 0); TWallRec w = M.Walls[1]; w.FaceSpec1 = C; M.Walls[1] = w; }},
    {"wall board 2", "2階の雑壁", "壁[1]", "壁面材②", "壁[詳細変更]", &cBoards, cEveryRoute,
     [](BuildingModel& M, Integer C) { AddWall(M, 2); TWallRec w = M.Walls[1]; w.FaceSpec2 = C; M.Walls[1] = w; }},
    {"room use", "2階の部屋", "部屋[1]", "用途", "部屋[変更]", &cLive, cWeighing,
     [](BuildingModel& M, Integer C) { AddRoom(M); TRoomRec r = M.Rooms[1]; r.Attr679 = C; M.Rooms[1] = r; }},
    {"room floor", "2階の部屋", "部屋[1]", "床の仕上荷重", "部屋[変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddRoom(M); TRoomRec r = M.Rooms[1]; r.Attr700 = C; M.Rooms[1] = r; }},
    {"room ceiling", "2階の部屋", "部屋[1]", "天井の仕上荷重", "部屋[変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddRoom(M); TRoomRec r = M.Rooms[1]; r.Attr692 = C; M.Rooms[1] = r; }},
    {"room diaphragm", "2階の部屋", "部屋[1]", "床の構面", "部屋[変更]", &cDiaphragms, cEveryRoute,
     [](BuildingModel& M, Integer C) { AddRoom(M); TRoomRec r = M.Rooms[1]; r.FloorSpec = C; M.Rooms[1] = r; }},
    {"roof finish", "2階の屋根", "屋根面[1]", "屋根の荷重", "屋根[変更構造計算値]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddRoofFace(M); TRoofFaceRec f = M.RoofFaces[1]; f.FinishLoadCode = C; M.RoofFaces[1] = f; }},
    {"roof purlin", "2階の屋根", "屋根面[1]", "もやの荷重", "屋根[変更構造計算値]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddRoofFace(M); TRoofFaceRec f = M.RoofFaces[1]; f.PurlinLoadCode = C; M.RoofFaces[1] = f; }},
    {"roof diaphragm", "2階の屋根", "屋根面[1]", "屋根の構面", "屋根[変更構造計算値]", &cDiaphragms, cEveryRoute,
     [](BuildingModel& M, Integer C) { AddRoofFace(M); TRoofFaceRec f = M.RoofFaces[1]; f.DiaphragmCode = C; M.RoofFaces[1] = f; }},
    {"soffit", "2階の軒天", "軒天[1]", "荷重", "軒裏天井[荷重変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddSoffit(M); M.Lists.Nktn.GetItem(0).LoadSettingId = C; }},
    {"floor beam", "2階の床ばり荷重", "床ばり荷重[1]", "荷重", "床ばり荷重[詳細変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddFloorBeamLoad(M); M.Lists.FlplBeamLoad.GetItem(0).Load = C; }},
    {"opening", "2階の開口", "開口[1]", "荷重", "開口[詳細変更]", &cDead, cWeighing,
     [](BuildingModel& M, Integer C) { AddOpening(M); TOpeningRec o = M.Openings[1]; o.LoadCode = C; M.Openings[1] = o; }},
    {"mat foundation", "ベタ基礎", "ベタ基礎[1]", "用途", "ベタ基礎[詳細変更]", &cLive, cFoundations,
     [](BuildingModel& M, Integer C) { TBetaKisoRec r{}; r.ID = 1; r.Attr114 = 1; r.Attr115 = C; M.BetaKiso.Append(r); }},
    {"hold-down", "ﾎｰﾙﾀﾞｳﾝ[1]", "", "金物", "ﾎｰﾙﾀﾞｳﾝ[変更]", &cHoldDowns, cAllButSections,
     [](BuildingModel& M, Integer C) { THoldDownRec h{}; h.ID = 1; h.HardwareCode = C; M.HoldDowns.Append(h); }},
    {"corner brace", "2階の火打ち", "火打ち[1]", "種類", "火打ち[入力]", &cCornerBraces, cAllButSections,
     [](BuildingModel& M, Integer C) { THiuchiRec h{}; h.ID = 1; h.Floor = 2; h.MasterCode = C; M.Hiuchi.Append(h); }},
};

TEST_F(LoadCodes, AnElementsOwnCodeNoRowCarriesIsRefusedNamingTheElement) {
    gMastHoleDown->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
    for (const TOwnCode& c : cOwnCodes) {
        for (const Integer code : CodesWithoutRow(*c.Master)) {
            BuildingModel& m = *fHouse.M;
            ClearElements(m);
            c.Set(m, code);
            for (const TRoute& r : cRoutes) {
                const std::string name = std::string(c.Name) + "=" + std::to_string(code) + " on " + r.Name;
                const std::string p = CalcModelProblem(m, r.Kind, Settings(r.Kind, nullptr));
                const bool reads = c.Routes == cEveryRoute || (c.Routes == cWeighing && r.Weighs) ||
                                   (c.Routes == cAllButSections && r.Kind != cCalcKindSection) ||
                                   // Foundations: routes 0, 1 (no RC first storey) and 3.
                                   (c.Routes == cFoundations && (r.Kind == cCalcKindNone || r.Kind == cCalcKindAllowable ||
                                                                 r.Kind == cCalcKindWallSection));
                if (!reads) {
                    EXPECT_EQ(p, "") << name;
                    continue;
                }
                EXPECT_EQ(p, std::string(c.Where) + (*c.Element ? std::string("（") + c.Element + "）" : "") + "の" + c.What + "（番号" +
                                 std::to_string(code) + "）は" + c.Master->Name + "のどの行にもないため計算できません（" +
                                 c.Master->Loss + "）。\n" + c.Setter + "で選び直してください。")
                    << name;
            }
        }
    }
}

}  // namespace

namespace {

// The allowable-stress route adds up the hanger and pull bolts of a member
// end where no joint-capacity row matches: a one-sided pull bolt whose code
// no row of the shipped MastKataBolt.CSV (3 rows, codes 0 to 2) carries
// would add nothing. It is refused on that route (and with no route
// chosen, which runs it), naming the file, the beam's end and face, the
// code and 羽子板ﾎﾞﾙﾄ[配置]; −1 is "none" to the slot, and the last row runs.
TEST_F(LoadCodes, AnEndBoltNoRowCarriesIsRefusedOnTheRouteThatAddsItUp) {
    gMastKataBolt->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
    ASSERT_EQ(gMastKataBolt->Count(), 3);
    BuildingModel& m = *fHouse.M;
    TBeamRec b{};
    b.ID = 1;
    b.Line = {{0, 0}, {364000, 0}};
    m.Beams.Append(b);
    for (const Integer v : {-1, 2, 3, 999, 2147483647}) {
        m.ShikuEnds.Clear();
        TShikuEndRec r{};
        r.Member = OfsBaseValue(kBaseBeam) + 1;
        r.End = 1;
        for (size_t s = 0; s < 8; ++s) r.BoltCode.set(s, -1);
        r.InUse.set(2, 1);
        r.BoltKind.set(2, kEndBoltKatabiki);
        r.NameCode.set(2, v);  // where the placement keeps the master code
        m.ShikuEnds.Append(r);
        for (const TRoute& route : cRoutes) {
            const std::string name = std::to_string(v) + " on " + route.Name;
            const std::string p = CalcModelProblem(m, route.Kind, Settings(route.Kind, nullptr));
            const bool refused = v != -1 && v != 2 && (route.Kind == cCalcKindNone || route.Kind == cCalcKindAllowable);
            if (!refused) {
                EXPECT_EQ(p, "") << name;
                continue;
            }
            EXPECT_EQ(p, "金物データ（KanaData.prs）の梁[1]の終端 左面上の片引きﾎﾞﾙﾄ（番号" + std::to_string(v) +
                             "）は片引きﾎﾞﾙﾄマスター（MastKataBolt.CSV）のどの行にもないため計算できません（ﾎﾞﾙﾄの穴、"
                             "耐力と数が抜けます）。\n羽子板ﾎﾞﾙﾄ[配置]で選び直してください。")
                << name;
        }
    }
}

}  // namespace

namespace {

// The grades of the shipped material set (MastSet0.CSV, 25 rows, codes 0
// to 24) the routes read for strengths: a beam's, the joists a room names
// and the rafters a roof face names where its diaphragm has them checked.
// One past the last row, 999 and the largest integer are refused on every
// route but the wall-quantity one, naming the file, the element, the code
// and its page; −1 ("no grade", which the run warns of) and the last row
// run.
TEST_F(LoadCodes, AGradeNoRowOfTheMaterialSetCarriesIsRefusedOnTheRoutesThatReadStrengths) {
    ASSERT_EQ(gMastSet->GetSheet(0).Rows.Count(), 25);
    // A diaphragm whose joist and rafter ends are checked.
    Integer checked = -1;
    for (int i = 0; i < gMastBaiFlplKoumen->Count() && checked < 0; ++i) {
        const Integer code = gMastBaiFlplKoumen->Get(i)->Code;
        if (LookupMastGeneralValue(code, -1, TDiaphragmColumns::JoistEnd) != 0) checked = code;
    }
    ASSERT_GE(checked, 0);
    struct TElement {
        const char* Name;
        std::function<void(BuildingModel&, Integer)> Set;
        std::string Where;
    };
    const std::vector<TElement> elements = {
        {"beam",
         [](BuildingModel& M, Integer V) {
             TBeamRec b{};
             b.ID = 1;
             b.MatCode1 = V;
             b.Line = {{0, 0}, {364000, 0}};
             M.Beams.Append(b);
         },
         "平面データ（PlanData.prs）の梁[1]の材種（番号"},
        {"room joists",
         [checked](BuildingModel& M, Integer V) {
             AddRoom(M);
             TRoomRec r = M.Rooms[1];
             r.FloorSpec = checked;
             r.JoistDirMark = 255;
             r.MatCode = V;
             M.Rooms[1] = r;
         },
         "平面データ（PlanData.prs）の部屋[1]の根太の材種（番号"},
        {"rafters",
         [checked](BuildingModel& M, Integer V) {
             AddRoofFace(M);
             TRoofFaceRec f = M.RoofFaces[1];
             f.DiaphragmCode = checked;
             f.UseRafterInfo = 1;
             f.RafterMaterialCode = V;
             M.RoofFaces[1] = f;
         },
         "屋根データ（RoofData.prs）の屋根面[1]の垂木の材種（番号"},
    };
    const std::string setters[3] = {"梁[材種変更]", "部屋[変更]", "屋根[変更構造計算値]"};
    for (size_t e = 0; e < elements.size(); ++e)
        for (const Integer v : {Integer(-1), Integer(24), Integer(25), Integer(999), Integer(2147483647)}) {
            BuildingModel& m = *fHouse.M;
            ClearElements(m);
            m.Beams.Clear();
            elements[e].Set(m, v);
            for (const TRoute& r : cRoutes) {
                const std::string name = std::string(elements[e].Name) + " " + std::to_string(v) + " on " + r.Name;
                const std::string p = CalcModelProblem(m, r.Kind, Settings(r.Kind, nullptr));
                if (v == -1 || v == 24 || r.Kind == cCalcKindWall) {
                    EXPECT_EQ(p, "") << name;
                    continue;
                }
                EXPECT_EQ(p, elements[e].Where + std::to_string(v) + "）は材種マスター（MastSet0.CSV）のどの行にもないため計算できません（" +
                                 (e == 0 ? "材種の名前と強度が空になります" : "その強度が0になります") + "）。\n" + setters[e] +
                                 "で選び直してください。")
                    << name;
            }
        }
    fHouse.M->Beams.Clear();
}

}  // namespace
