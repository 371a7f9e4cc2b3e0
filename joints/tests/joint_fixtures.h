#pragma once

// The settings files of a scratch project and a small portal frame that the
// joint decision tests share.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/paths/program_paths.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"

// A hardware size class of the master: beam depths [From, To) mm take Class.
inline void AddMetalSizeClass(Integer Class, Integer From, Integer To) {
    auto g = std::make_unique<TMastGeneral>();
    g->SetInt(0, Class);
    g->SetInt(1, From);
    g->SetInt(2, To);
    gMastMetalSize->Add(std::move(g));
}

// The settings files of one project in a scratch folder.
class TJointSettings {
public:
    TScratchFolder Dir;
    TScopedOpenProjectIniSFile S{Dir.Dir() + "/仕口設定.ini"};
    TScopedGlobal<std::string> M{gIniMFile, Dir.Dir() + "/env.ini"};
    TScopedGlobal<std::string> Metal{gMetalPath, Dir.Dir()};
    TScopedOpenProjectDir Data{Dir.Dir()};

    void Rules(std::initializer_list<std::pair<const char*, const char*>> Keys) {
        TMemIniFile ini(gIniSFile);
        for (const auto& [k, v] : Keys) ini.WriteString("仕口環境", k, v);
        ini.UpdateFile();
    }
    void Maker(int Kind, std::initializer_list<const char*> Flags) {
        TMemIniFile ini(gMetalPath + "/MetalMaker.ini");
        ini.WriteString("会社", "名称", "test");
        ini.WriteBool("会社", "在来", true);
        ini.WriteInteger("会社", "配置", Kind);
        for (const char* f : Flags) ini.WriteBool("在来", f, true);
        ini.UpdateFile();
    }
    // A size table for a joint-dimension set: receiving depth 240 / 300
    // across, member depth 210 / 240 down.
    void SizeTable(int Set) {
        TArikamaSet s(Set);
        s.GetTable(0).Add("A,B");
        s.GetTable(0).Add("B,C");
        s.GirlSize.Add("240");
        s.GirlSize.Add("300");
        s.ManSize.Add("210");
        s.ManSize.Add("240");
        s.SaveToFile(gIniMFile);
    }
    // The maker of the menu's joint tests: dovetails, gooseneck splices and
    // housings, girders housed (54) and beams on dovetails (2, 5), with the
    // size tables of sets 0 and 2.
    void MenuJointRules() {
        Maker(-1, {"蟻", "鎌継手", "大入れ", "エリワ１", "エリワ２", "エリワ３"});
        Rules({{"仕口配置0_1_4", "54"}, {"仕口配置1_1_0", "2"}, {"仕口配置1_1_2", "5"}});
        SizeTable(0);
        SizeTable(2);
    }
    // A table that lists only 90 mm members: nothing larger has a class.
    void SmallTable(int Set) {
        TArikamaSet s(Set);
        s.GetTable(0).Add("A");
        s.GirlSize.Add("90");
        s.ManSize.Add("90");
        s.SaveToFile(gIniMFile);
    }
    void Nabura(const char* Key, const char* Value) {
        TMemIniFile ini(gIniMFile);
        ini.WriteString("なぶり", Key, Value);
        ini.UpdateFile();
    }
};

// Level 2 at 3000 mm. A sill on い (y = 0) at level 1; 105 columns at both
// ends of the sill; a 105 x 240 girder between the column faces; a 105 x 210
// beam butting into the girder's north face at mid-span; and further north
// two beams of 105 x 240 in line, meeting at x = 1820 mm.
class TPortal {
public:
    TScopedModel M;
    Integer Sill = 0, Girder = 0, Beam = 0, West = 0, East = 0;
    Integer Col[2] = {};

    TPortal() {
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            TColmRec c{};
            c.Pos = {364000.0 * i, 0};
            c.Width = c.Depth = 10500;
            c.ColmType = 1;
            c.FloorLo = 1;
            c.FloorHi = 2;
            int32_t k = AddColm(Model(), c, false);
            Col[i] = OfsBaseValue(kBaseColumn) + M->Columns[k].ID;
        }
        TSillRec s{};
        s.Line = {{0, 0}, {364000, 0}};
        s.Width = s.Depth = 10500;
        Sill = OfsBaseValue(kBaseSill) + M->Sills[AddSill(Model(), s)].ID;
        Girder = AddBeamAt({5250, 0}, {358750, 0}, 24000);
        Beam = AddBeamAt({182000, 5250}, {182000, 150000}, 21000);
        West = AddBeamAt({0, 300000}, {182000, 300000}, 24000);
        East = AddBeamAt({182000, 300000}, {364000, 300000}, 24000);
    }
    Integer AddBeamAt(TPoint2D a, TPoint2D b, double depth) {
        TBeamRec r{};
        r.Line = {a, b};
        r.Width = 10500;
        r.Depth = depth;
        r.Floor = 2;
        int32_t k = AddBeam(Model(), r, 0, 0);
        return OfsBaseValue(kBaseBeam) + M->Beams[k].ID;
    }
};

