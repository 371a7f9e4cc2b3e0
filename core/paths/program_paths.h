#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/paths/owner_info.h"

// Program folders and start-up globals. Paths use "/" in memory; the
// trailing separator is part of a value exactly where the name says so.
extern std::string gAppPath;   // program folder, with "/"
extern std::string gAppDir;    // the same without it
extern std::string gMastDir;   // gAppPath + "Master"
extern std::string gMastZaiDir;  // gAppPath + "Master/QMT"
extern std::string gMetalDir;  // gAppPath + "MetalParts/"
extern std::string gPanel_WallDir;  // gAppPath + "Panel_Wall/"
extern std::string gEnviDir;   // gAppPath + "UserEnv"
extern std::string gDebugDir;  // gAppPath + "_Debug/"
extern std::string gKouzouDir;  // gAppPath + "KouzouKeisan"
extern std::string gEstablishmentDir;
extern std::string gKyoyouStatementDir;
extern std::string gGaiyouStatementDir;
extern std::string gHekryoStatementDir;
extern std::string gHelpDir;
// Set by project management and the main window.
extern std::string gTmpPath;
extern std::string gDataPath;
extern std::string gDataTmp;
// The open project's folder and its environment and joint settings files:
// views of what core/paths/open_project.h sets, empty while none is open.
extern const std::string& gDataDir;
extern const std::string& gIniFile;
extern const std::string& gIniSFile;
extern std::string gMetalPath;
extern std::string gIniSDir;
extern std::string gIniMDir;
extern std::string gIniMFile;
extern std::string gOpenMaker;
extern std::string gPanel_WallPath;  // never assigned

extern const char* const gFontMincho;   // "ＭＳ 明朝"
extern const char* const gFontPGothic;  // "ＭＳＰ ゴシック"

// Command-line flags.
class TRunParam {
public:
    bool XYPos = false;
    bool PF900Page = false;
    void Clear() { XYPos = PF900Page = false; }
    // Args without the program name; exact, case-sensitive matches.
    void ReadParams(const std::vector<std::string>& Args);
};

extern std::unique_ptr<TRunParam> gRunParam;
extern std::unique_ptr<TMetalMaker> gMetalMaker;

// The unit's start-up: paths from the program folder (with or without its
// trailing "/"), the command line, an empty metal maker. Creates no folder.
void InitProgramGlobals(const std::string& ProgramFolder, const std::vector<std::string>& Args);
// The same for the running executable.
void InitProgramGlobals(int argc, char** argv);
void FreeProgramGlobals();
// Names and values in the order the information dialog lists them.
std::vector<std::pair<std::string, std::string>> ProgramPathList();
