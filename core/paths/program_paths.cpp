/*
 * Holds the program-wide paths and the two start-up objects, and fills them from the program's
 * folder. gAppPath is set first, as the other folders set here are built from it, directly or
 * through gKouzouDir. The same call leaves no project open.
 */
#include "core/paths/program_paths.h"

#include "core/paths/open_project.h"
#include "platform/files.h"
#include "platform/sysutils.h"

std::string gAppPath, gAppDir, gMastDir, gMastZaiDir, gMetalDir, gPanel_WallDir, gEnviDir, gDebugDir, gKouzouDir,
    gEstablishmentDir, gKyoyouStatementDir, gGaiyouStatementDir, gHekryoStatementDir, gHelpDir;
std::string gTmpPath, gDataPath, gDataTmp, gMetalPath, gIniSDir, gIniMDir, gIniMFile,
    gOpenMaker, gPanel_WallPath;

const char* const gFontMincho = "ＭＳ 明朝";
const char* const gFontPGothic = "ＭＳＰ ゴシック";

std::unique_ptr<TRunParam> gRunParam;
std::unique_ptr<TMetalMaker> gMetalMaker;

void TRunParam::ReadParams(const std::vector<std::string>& Args) {
    // Clearing first keeps a flag of an earlier call from surviving; arguments that match neither
    // name are ignored.
    Clear();
    for (const std::string& a : Args) {
        if (a == "XYPos") XYPos = true;
        else if (a == "PF900Page") PF900Page = true;
    }
}

void InitProgramGlobals(const std::string& ProgramFolder, const std::vector<std::string>& Args) {
    // The separator is added and then taken off again, so "/opt/app" and "/opt/app/" both give
    // gAppPath "/opt/app/" and gAppDir "/opt/app".
    gAppPath = IncludeTrailingPathDelimiter(ProgramFolder);
    gAppDir = ExcludeTrailingPathDelimiter(gAppPath);
    gMastDir = gAppPath + "Master";
    gMastZaiDir = gAppPath + "Master/QMT";
    gMetalDir = gAppPath + "MetalParts/";
    gPanel_WallDir = gAppPath + "Panel_Wall/";
    gEnviDir = gAppPath + "UserEnv";
    OpenProjectFolder("");  // no project open yet
    gDebugDir = gAppPath + "_Debug/";
    gKouzouDir = gAppPath + "KouzouKeisan";
    // gKouzouDir has no trailing separator, so the "/" is supplied here, and gKouzouDir must
    // already be set.
    gEstablishmentDir = gKouzouDir + "/Establishment";
    gKyoyouStatementDir = gKouzouDir + "/Kyoyou_Statement";
    gGaiyouStatementDir = gKouzouDir + "/Gaiyou_Statement";
    gHekryoStatementDir = gKouzouDir + "/Hekryo_Statement";
    gHelpDir = gAppPath + "Help";
    gRunParam = std::make_unique<TRunParam>();
    gRunParam->ReadParams(Args);
    gMetalMaker = std::make_unique<TMetalMaker>();
}

void InitProgramGlobals(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    InitProgramGlobals(ProgramFolder(), args);
}

// Both pointers are null from here until the next start-up call; the path strings and the open
// project stay.
void FreeProgramGlobals() {
    gRunParam.reset();
    gMetalMaker.reset();
}

// The values are copies taken at the call, so a list kept over a project change shows the old
// paths.
std::vector<std::pair<std::string, std::string>> ProgramPathList() {
    return {{"gAppPath", gAppPath},     {"gTmpPath", gTmpPath},       {"gIniFile", gIniFile},
            {"gIniSFile", gIniSFile},   {"gIniSDir", gIniSDir},       {"gIniMFile", gIniMFile},
            {"gIniMDir", gIniMDir},     {"gDataPath", gDataPath},     {"gDataDir", gDataDir},
            {"gDataTmp", gDataTmp},     {"gMastDir", gMastDir},       {"gMastZaiDir", gMastZaiDir},
            {"gMetalDir", gMetalDir},   {"gMetalPath", gMetalPath},   {"gEnviDir", gEnviDir},
            {"gDebugDir", gDebugDir},   {"gOpenMaker", gOpenMaker},   {"gPanel_WallDir", gPanel_WallDir},
            {"gPanel_WallPath", gPanel_WallPath}};
}
