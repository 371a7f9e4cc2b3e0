// Every load code a route reads, left open (-1) both on the element and in
// DataWork.ini, as a file another program or an older version wrote: the
// run would weigh that element as nothing, so it is refused on every route
// that weighs it, naming the storey and the kind of element, the key and
// the page that sets it, before anything is cleared. The wall-quantity
// route weighs nothing and reads none of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/driver/keisan_driver.h"
#include "core/keisan/keisan_labels.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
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
    f.FinishLoadCode = f.PurlinLoadCode = -1;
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
    TDataWorkFile Settings(uint8_t Route, const char* OpenKey) {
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
                if (ini[i].rfind(std::string(OpenKey) + "=", 0) == 0) ini.Put(i, std::string(OpenKey) + "=-1"), ++set;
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

}  // namespace
