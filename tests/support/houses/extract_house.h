/*
 * Builds an otherwise empty two-storey building and the objects a calculation run is given, then
 * lets a test add members one by one. The constructor sets the levels and reads the environment;
 * Column, Beam, Wall and Brace take millimetres, append a record to the building's tables and,
 * except for Brace, return its index. Column and Beam also enter their address in the member list
 * that Run was built with. Brace needs an index from Wall, so the wall comes first.
 */
#pragma once

// A small two-storey house for the input phases, in internal units (1/100
// mm): sill top 450, beam tops 3350 and 6250 (storeys of 2,900 mm). The
// masters are the shipped ones; settings are the shipped calculation
// settings with the project's defaults.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

inline double mm(double v) { return v * 100.0; }

// The house's building: the open document for the life of the house, or,
// not open, a building of its own, as a layer is handed one.
class THouseModel {
public:
    explicit THouseModel(bool Open) {
        if (Open) fOpen.emplace();
    }
    BuildingModel& operator*() { return fOpen ? **fOpen : fOwn; }
    BuildingModel* operator->() { return &**this; }

private:
    // Constructed in both cases, but the operators reach it only while fOpen is empty.
    BuildingModel fOwn;
    std::optional<TScopedModel> fOpen;
};

class TExtractHouse {
public:
    THouseModel M;
    TKeisanMain Root;
    TList_KeisanWarning Warnings;
    TDataWorkFile Work;
    TKeisanEnv Env;
    std::vector<Integer> Members;
    // Built from the members above, so it must stay declared after them; it exists before the
    // constructor body loads Env and Work.
    TCalcRun Run{*M, Root, Warnings, Work, Env, Members};

    static void LoadShippedMasters() {
        LoadMasterLists();
        const std::string folder = NUPERAKU_SOURCE_DIR "/data/program/Master/QMT";
        for (TList_MastGeneral* l : {gMastBaiWallMen.get(), gMastBaiSuji.get(), gMastEtcKajyu.get(),
                                     gMastYoutoKajyu.get(), gMastBaiFlplKoumen.get(), gMastHiuchi.get(),
                                     gMastBaiHiuKoumen.get(), gMastTaruKetaSetu.get(), gMastRosuFuki.get()})
            l->LoadFromFolder(folder);
        gMastSet->LoadFromFolder(folder);
    }

    // The initialisers copy Info and FloorLevels before the body overwrites them, so the
    // destructor can put them back.
    explicit TExtractHouse(bool Open = true) : M(Open), fInfo(M->Info), fFloorLevel(M->FloorLevels) {
        // Indexed by level: 1 is the sill, 2 and 3 the beam tops, and the unused upper levels
        // repeat the top height.
        M->LevelHeights = {0, mm(450), mm(3350), mm(6250), mm(6250), mm(6250), mm(6250)};
        M->Info = TBuildInfoRec{};
        M->Info.FloorCount = 2;
        M->FloorLevels = M->LevelHeights;
        Env.LoadFromIni("", "", NUPERAKU_SOURCE_DIR "/data/program/Master");
        Work.Read("");
    }
    ~TExtractHouse() {
        // M is still alive here, since members are destroyed only after this body.
        M->Info = fInfo;
        M->FloorLevels = fFloorLevel;
    }

    // lo and hi are levels, not storeys: 1 to 3 runs through both storeys.
    int32_t Column(double x, double y, Byte lo, Byte hi, Byte type = 1) {
        TColmRec c{};
        c.ID = M->Columns.Count() + 1;
        c.Pos = {mm(x), mm(y)};
        c.Width = c.Depth = mm(105);
        c.ColmType = type;
        c.FloorLo = lo, c.FloorHi = hi;
        int32_t i = M->Columns.Append(c);
        Members.push_back(OfsAddress(kBaseColumn, i));
        return i;
    }
    int32_t Beam(double x1, double y1, double x2, double y2, Byte level, double depth, double width = 105) {
        TBeamRec b{};
        b.ID = M->Beams.Count() + 1;
        b.Floor = level;
        b.Width = mm(width), b.Depth = mm(depth);
        b.Line = {{mm(x1), mm(y1)}, {mm(x2), mm(y2)}};
        b.Line2 = b.Line;
        int32_t i = M->Beams.Append(b);
        Members.push_back(OfsAddress(kBaseBeam, i));
        return i;
    }
    // A wall with every calculation code at the project default.
    int32_t Wall(double x1, double y1, double x2, double y2, Byte storey, Byte kind = 0) {
        TWallRec w{};
        w.ID = M->Walls.Count() + 1;
        w.WallType = kind;
        // A wall spans one storey, so storey 2 gives levels 2 to 3.
        w.FloorLo = storey, w.FloorHi = static_cast<Byte>(storey + 1);
        w.Thickness = mm(105);
        w.MatCode1 = -1;
        w.FaceSpec1 = w.FaceValue1 = w.Attr99 = w.FaceSpec2 = w.FaceValue2 = w.Attr111 = w.Attr115 = -1;
        w.Attr120 = w.Attr128 = 1.0;
        w.P1 = {mm(x1), mm(y1)}, w.P2 = {mm(x2), mm(y2)};
        return M->Walls.Append(w);
    }
    // wall is the table index, while the brace record stores the wall's ID.
    void Brace(int32_t wall, bool backslash, double thickness = 45, double width = 90) {
        TWallRec w = M->Walls[wall];
        THagaraRec h{};
        h.ID = M->Hagara.Count() + 1;
        h.WallID = w.ID;
        h.FrameKind = 7;
        h.FloorLo = w.FloorLo, h.FloorHi = w.FloorHi;
        h.Width = mm(thickness), h.Depth = mm(width);
        h.P1 = w.P1, h.P2 = w.P2;
        M->Hagara.Append(h);
        // OR keeps earlier bits: one brace each way leaves 2048 + 4096 = 6144.
        w.Flags |= backslash ? 4096u : 2048u;
        // w is a copy, so the flag reaches the table only through this write.
        M->Walls[wall] = w;
    }

private:
    TBuildInfoRec fInfo;
    std::array<Double, 7> fFloorLevel;
};
