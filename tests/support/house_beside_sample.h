#pragma once

// A house other than the shipped sample, saved as a project beside it with
// the sample's settings, as another program hands it in: for the
// whole-house tests that open it from the project list.

#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "project/building_info_file.h"
#include "project/project_load_save.h"
#include "tests/support/folder_tree.h"
#include "tests/support/houses/two_storey_box_house.h"

constexpr const char* cShippedSampleProject = "サンプル住宅";

// M (the program's model, which the save writes) as the project Name: the
// sample's folder copied without its plan, roof, joint, result and soffit
// files; no joints yet (仕口[全自動] gives the ends theirs); with BoxOutline
// the two-storey box's perimeter on storeys 1 to 3; sill top 450, beam tops
// 3,350 and 6,250 on a 910 module. False when the folder or the save failed.
inline bool SaveHouseBesideSample(const std::string& Name, BuildingModel& M, bool BoxOutline) {
    const std::string folder = gDataPath + Name;
    if (!CopyFolderTree(gDataPath + cShippedSampleProject, folder)) return false;
    for (const char* f : {"PlanData.prs", "RoofData.prs", "KanaData.prs", "Keisan.dat", "Nktn.prs"})
        DeleteFile(folder + "/" + f);
    for (Integer i = 1; i <= M.Columns.Count(); ++i) {
        TColmRec c = M.Columns[i];
        c.JointNo1 = c.JointNo2 = -1;
        M.Columns[i] = c;
    }
    for (Integer i = 1; i <= M.Beams.Count(); ++i) {
        TBeamRec b = M.Beams[i];
        b.JointNo1 = b.JointNo2 = -1;
        M.Beams[i] = b;
    }
    if (BoxOutline)
        for (Byte floor : {Byte(1), Byte(2), Byte(3)}) {
            TPerimeterRec r{};
            r.Floor = floor;
            r.RegionKind = kRegionPerimeter;
            r.PointCount = 4;
            const double w = TTwoStoreyBoxHouse::cWidth * 100, d = TTwoStoreyBoxHouse::cDepth * 100;
            const TPoint2D corners[] = {{0, 0}, {w, 0}, {w, d}, {0, d}, {0, 0}};
            for (size_t k = 0; k < 5; ++k) r.Outline.set(k, corners[k]);
            M.Perimeters.Append(r);
        }
    M.Info.Module = 91000;
    M.Info.BL = {0, 45000, 290000, 290000, 0, 0, 0};
    M.Info.FL = {0, 45000, 290000, 290000, 0, 0};
    DeriveBuildingLevels(M);
    SetOpenProjectDirForTest(folder);
    WriteBuildingInfoFile(gDataDir, M.Info);
    ClearProjectLoadState();
    const bool saved = SaveProjectData(true, true, true);
    SetOpenProjectDirForTest("");
    return saved;
}
