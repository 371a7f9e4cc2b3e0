#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BuildingModel;
class TNCSet;
class TKakoData;
class TErrorEnvSet;

// Routing of NC output to the writer of the selected NC kind. Every writer
// works in three steps: prepare, collect (one member's machining record)
// and write (its files into the output folder). The writers register their
// classes at start-up; one run creates its own writer instances, so nothing
// of one run stays for the next.

// What a kind answers while its writer is not there.
constexpr const char* cNcKindNotAvailableMessage = "この機種のNC出力はまだ使用できません。";
constexpr const char* cNcMakerNotSetMessage = "NCメーカーが設定されていません。";

class INcWriter {
public:
    virtual ~INcWriter() = default;
    virtual void PrepareNcOutput(TNCSet& Set) = 0;
    // IsPost: the member is a column or a roof strut. Extra is nil from the
    // dispatch's callers.
    virtual bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                                  void* Extra) = 0;
    // Empty when the writer takes the member, else why not (the text its
    // collect step raises for it). Writers that take every member keep this.
    virtual std::string RefusedMemberReason(const TKakoData& /*Kako*/) const { return {}; }
    // The member ends of the latest collect steps whose hardware got no
    // record because the kind's table gives the fitting no machine code,
    // each "柱脚：<fitting>"; the list is emptied. Writers whose every
    // fitting has a code keep this.
    virtual std::vector<std::string> TakeUncodedHardware() { return {}; }
    // How many of the members collected so far the files will hold, where
    // the format writes nothing for some members it takes (a kind it has no
    // line for); -1 from writers that write every member they take.
    virtual int WrittenMemberCount() const { return -1; }
    // Path may be changed by the writer (the folder it really wrote into).
    virtual void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) = 0;
    // Called once the run's output is saved: a file a writer keeps beside
    // the output (in the project folder) is written only now, so a run that
    // fails leaves it as it was.
    virtual void CommitNcOutput() {}
    // Before a whole-building run, with its output folder as the last run
    // left it: a side file that run wrote ahead of its folder swap and was
    // stopped before committing is finished when the folder holds that run's
    // output, dropped when it does not.
    virtual void SettleNcOutput(const std::string& Folder) { (void)Folder; }
    // The number the next collect step gives its member where a format
    // numbers members: the member's own in a whole-building run, 0 in the
    // one-member check. The dispatch sets it before each collect step.
    void SetMemberNumber(int Number) { fMemberNumber = Number; }
    int MemberNumber() const { return fMemberNumber; }

private:
    int fMemberNumber = 0;
};

// Building: the model whose members the run writes.
using TNcWriterFactory = std::function<std::unique_ptr<INcWriter>(const BuildingModel& Building)>;

// Writer classes by their form name ("OU001" .. "OU020").
void RegisterNcWriter(const std::string& FormName, TNcWriterFactory Factory);
void UnregisterNcWriter(const std::string& FormName);
bool IsNcWriterRegistered(const std::string& FormName);

// The writer forms of an NC kind in calling order, from its row
// (machining/nc_kind_rows.h), the maker variant in place of the first form
// for its hardware-maker types. Empty outside 1..20.
std::vector<std::string> NcWriterFormsOfKind(uint8_t Kind, int MetalMakerType);

// One NC output run over the members of Building: the writer instances of
// its kind, created by the first prepare step.
class TNcOutputRun {
public:
    // MetalMakerType: the hardware maker's type (TMetalMaker::Kind).
    explicit TNcOutputRun(const BuildingModel& Building, int MetalMakerType = 0)
        : fBuilding(Building), fMetalMakerType(MetalMakerType) {}
    INcWriter* Writer(const std::string& FormName);  // nullptr before prepare
    int MetalMakerType() const { return fMetalMakerType; }

private:
    friend void PrepareNcOutputByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set);
    const BuildingModel& fBuilding;
    int fMetalMakerType;
    std::map<std::string, std::unique_ptr<INcWriter>> fWriters;
};

// Kind 0 raises EServiceNotAvailable saying no maker is set; a kind whose
// writer is not registered, or whose row says it has none yet, raises it
// with cNcKindNotAvailableMessage; kinds above 20 do nothing.
void PrepareNcOutputByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set);
// True for every kind except 20, where it is the writer's own answer; kinds
// outside 1..20 call nothing.
// MemberNumber: the member's own number in a whole-building run, 0 in the
// one-member check.
bool CollectNcMembersByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv,
                            TKakoData& Kako, void* Extra, int MemberNumber = 0);
// A member's own number from its name as the numbering writes it (a letter,
// the storey and a serial: "K1001" is 1001): the name's digits read as a
// decimal number; 0 for a name without digits or with more than nine.
int MemberNumberOfName(const std::string& Name);
// The first writer of the kind's answer to RefusedMemberReason; empty
// outside 1..20.
std::string NcMemberRefusedByKind(TNcOutputRun& Run, uint8_t Kind, const TKakoData& Kako);
// Every writer's TakeUncodedHardware, in calling order; empty outside 1..20.
std::vector<std::string> TakeUncodedHardwareByKind(TNcOutputRun& Run, uint8_t Kind);
// The first writer's WrittenMemberCount; -1 outside 1..20.
int WrittenMemberCountByKind(TNcOutputRun& Run, uint8_t Kind);
void WriteNcFilesByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set, std::string& Path, uint8_t Flag);
// After the output of the run is saved; kinds outside 1..20 call nothing.
void CommitNcOutputByKind(TNcOutputRun& Run, uint8_t Kind);
// After the prepare step, before anything is written; as above.
void SettleNcOutputByKind(TNcOutputRun& Run, uint8_t Kind, const std::string& Folder);

// The maker's checking program while it runs: the owner is disabled before
// the start and enabled after the wait; Idle runs about once a second.
struct TNcCheckerHost {
    std::function<void(bool Enabled)> EnableOwner;
    std::function<void()> Idle;
};

// Starts the checking program of the maker of NcKind with Parameters (the
// output folder, or file paths joined by CR, one argument each) and waits
// for it. True when the
// program is not set or not found, with its file name in Missing. The
// program's folder must be an absolute path; an empty folder is "not set".
// A program that exists but cannot start is reported here ("<name> を起動で
// きませんでした。") and answers false. Kinds without a checker answer false.
bool RunNcChecker(int NcKind, const std::string& Parameters, std::string& Missing,
                  const TNcCheckerHost* Host = nullptr);
