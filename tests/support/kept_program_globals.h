#pragma once

#include <memory>
#include <string>
#include <utility>

#include "calc/common/calc_inputs_edition_testing.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"

// Every global InitProgramGlobals sets, as the test found them, put back
// when the test ends. A window test that points the program folders at a
// folder of its own must not leave them at "./": ctest starts every suite
// in the one build folder, so later tests of the process would read and
// write the folders of the suites running beside them.
class TKeptProgramGlobals {
public:
    TKeptProgramGlobals()
        : fStrings{gAppPath,       gAppDir,    gMastDir,          gMastZaiDir,         gMetalDir,
                   gPanel_WallDir, gEnviDir,   gDebugDir,           gKouzouDir,
                   gEstablishmentDir, gKyoyouStatementDir, gGaiyouStatementDir, gHekryoStatementDir, gHelpDir},
          fRunParam(std::move(gRunParam)),
          fMetalMaker(std::move(gMetalMaker)) {}
    ~TKeptProgramGlobals() {
        std::string* globals[cCount] = {&gAppPath,          &gAppDir,    &gMastDir,         &gMastZaiDir,
                                        &gMetalDir,         &gPanel_WallDir, &gEnviDir,
                                        &gDebugDir,         &gKouzouDir, &gEstablishmentDir, &gKyoyouStatementDir,
                                        &gGaiyouStatementDir, &gHekryoStatementDir, &gHelpDir};
        for (int i = 0; i < cCount; ++i) *globals[i] = std::move(fStrings[i]);
        gRunParam = std::move(fRunParam);
        gMetalMaker = std::move(fMetalMaker);
    }
    TKeptProgramGlobals(const TKeptProgramGlobals&) = delete;
    TKeptProgramGlobals& operator=(const TKeptProgramGlobals&) = delete;

private:
    static constexpr int cCount = 14;
    // InitProgramGlobals closes the open project.
    TKeptOpenProjectNames fProject;
    // A project opened or calculated notes its inputs' edition.
    TKeptCalcInputsEdition fEdition;
    std::string fStrings[cCount];
    std::unique_ptr<TRunParam> fRunParam;
    std::unique_ptr<TMetalMaker> fMetalMaker;
};
