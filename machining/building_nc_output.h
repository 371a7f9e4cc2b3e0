#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/progress.h"
#include "platform/types.h"

class BuildingModel;
class TNCSet;
class TErrorEnvSet;
class TKakoData;

// NC output of the whole building into a folder of the project: every
// machined member (all process kinds) gets its machining record built and
// collected by the writer of the selected NC kind, the writer writes into a
// staging folder beside the target, and only a complete run replaces the
// target (verified copy). A member whose record cannot be built, or whose
// kind the maker's writer does not take, is left out with its reason and the
// others go on; any other failure ends the run with the target as it was.

// A run whose writer left no file fails with this.
constexpr const char* cNoFileWrittenMessage = "NCデータのファイルが1つも作成されませんでした。";

// The project's folder for the NC files.
constexpr const char* cNcOutputFolderName = "NC";

struct TNcMemberNote {
    std::string Name;    // the member's name (its number text)
    std::string Number;  // the machining label, code and four digits
    std::string Reason;
};

struct TBuildingNcResult {
    int Written = 0;                      // members the files hold
    std::vector<TNcMemberNote> Failed;    // no machining record
    std::vector<TNcMemberNote> Refused;   // a kind the maker's writer does not take
    std::vector<TNcMemberNote> LeftOut;   // written, but a full table left items out
    // Written, but an end's fitting has no machine code in the kind's table:
    // its hardware record is not in the files. Reason: "柱脚：<fitting>".
    std::vector<TNcMemberNote> Uncoded;
    std::string Folder;                   // where the files are now
    // Settings lists the maker's writer needs and the master lacks, so the
    // files hold no machining ("<maker>_加工"), and the file they are set in
    // (the master folder's NCMaker.ini: no dialog edits them).
    std::vector<std::string> MissingLists;
    std::string MissingListsFile;
    // Folders a stopped run's swap left beside the output, kept: they hold
    // what the output folder does not.
    std::vector<std::string> LeftoverFolders;
};

// Building: the model whose members are output. Target: the output folder (created or replaced). Raises EAbort when the
// user stopped it, EInOutError when nothing could be written or the
// replacement failed, and whatever a writer raised; Target is untouched then.
// Nothing to write (no machined member built) raises too, naming why.
// Build: the machining build of one member (OfsIndex), MakeKakoData when empty.
using TKakoBuilder = std::function<uint8_t(TNCSet& Set, Integer OfsIndex, TKakoData& Kako)>;
TBuildingNcResult WriteBuildingNcOutput(const BuildingModel& Building, TNCSet& Set, const TErrorEnvSet& ErrorEnv,
                                        const std::string& Target, TProgressWindow& Progress,
                                        const TKakoBuilder& Build = nullptr);

// The refusal of a run whose member Name (machining label Number) holds a
// value What that is no number.
std::string NonFiniteValueMessage(const std::string& Name, const std::string& Number, const std::string& What);

// The end message of a run: the count, the folder, every member left out
// or cut short, and every missing settings list, one line each.
std::string BuildingNcResultText(const TBuildingNcResult& Result);
