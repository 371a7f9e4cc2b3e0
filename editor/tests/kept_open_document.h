#pragma once

#include <array>
#include <string>

#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/view/plan_view_state.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"

// What opening a project in the editor leaves behind (the calculation kind
// of its route on the open document, its building information and floor
// levels, the floor chosen, the project folder) and the house a test builds
// in the open document, put back when the test ends; the masters the
// window loaded for it go. A window test that opens a
// project or enters a house must not hand it to the tests after it: a
// wall-quantity route left behind greys the calculation inputs of the
// panels, level records left behind put a floor on the empty plan.
class TKeptOpenDocument {
public:
    TKeptOpenDocument()
        : fKind(Model().CalcKind),
          fInfo(OpenBuildInfo()),
          fLevels(OpenFloorLevels()),
          fLevel(gCurLevelIndex),
          fDataDir(gDataDir) {}
    ~TKeptOpenDocument() {
        // A plan opened after takes no master codes from them.
        FreeMasterLists();
        ClearBuildingModel();
        ClearRoofData();
        Model().CalcKind = fKind;
        OpenBuildInfo() = fInfo;
        OpenFloorLevels() = fLevels;
        gCurLevelIndex = fLevel;
        SetOpenProjectDirForTest(fDataDir);
    }
    TKeptOpenDocument(const TKeptOpenDocument&) = delete;
    TKeptOpenDocument& operator=(const TKeptOpenDocument&) = delete;

private:
    uint8_t fKind;
    TBuildInfoRec fInfo;
    std::array<Double, 7> fLevels;
    int32_t fLevel;
    std::string fDataDir;
};
