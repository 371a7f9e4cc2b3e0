#pragma once

// The one-storey house of the calculation tests, 8,190 × 5,460 mm, and a
// project folder of its own for the run's settings files.

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/paths/open_project_testing.h"
#include "tests/support/houses/extract_house.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"

// A project folder of its own for the run's settings files.
class TProjectFolder {
public:
    TProjectFolder() : fDir(gDataDir), fMast(gMastDir), fIniM(gIniMDir), fIniMFile(gIniMFile) {
        SetOpenProjectDirForTest(fPath);
        gMastDir = NUPERAKU_SOURCE_DIR "/data/program/Master";
        gIniMDir.clear(), gIniMFile.clear();
    }
    ~TProjectFolder() {
        SetOpenProjectDirForTest(fDir);
        gMastDir = fMast, gIniMDir = fIniM, gIniMFile = fIniMFile;
    }
    const std::string& Path() const { return fPath; }

private:
    TScratchFolder fFolder;
    std::string fPath = fFolder.Dir(), fDir, fMast, fIniM, fIniMFile;
};

// One storey, 8,190 × 5,460 mm on the column centres and grid axes, sill
// top 450 and beam top 3,350: columns at the corners, beams on the outline
// at both levels and four walls on it faced with 構造用合板 (2.5).
class TOneStoreyHouse : public TExtractHouse {
public:
    TOneStoreyHouse() {
        OpenBuildInfo().FloorCount = 1;
        M->LevelHeights = {0, mm(450), mm(3350), mm(3350), mm(3350), mm(3350), mm(3350)};
        OpenFloorLevels() = M->LevelHeights;
        const double xs[2] = {0, 8190}, ys[2] = {0, 5460};
        for (double x : xs)
            for (double y : ys) Column(x, y, 1, 2);
        for (Byte level : {Byte(1), Byte(2)}) {
            Beam(0, 0, 8190, 0, level, 240);
            Beam(0, 5460, 8190, 5460, level, 240);
            Beam(0, 0, 0, 5460, level, 240);
            Beam(8190, 0, 8190, 5460, level, 240);
        }
        for (double x : xs) {
            TAxisPosRec a{};
            a.Coord = mm(x);
            M->AxisPosX.Append(a);
        }
        for (double y : ys) {
            TAxisPosRec a{};
            a.Coord = mm(y);
            M->AxisPosY.Append(a);
        }
        for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 8190, 0}, {0, 5460, 8190, 5460},
                                      {0, 0, 0, 5460}, {8190, 0, 8190, 5460}}) {
            const int32_t w = Wall(x1, y1, x2, y2, 1);
            TWallRec r = M->Walls[w];
            r.FaceSpec1 = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）
            r.FaceValue1 = 0;
            r.FaceValue2 = 0;
            M->Walls[w] = r;
        }
    }
};

