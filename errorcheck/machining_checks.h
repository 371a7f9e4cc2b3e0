#pragma once

// The checks of the error search that read hardware, bolts and the
// machining data of members: brace and sleeper contacts, rafter housings,
// column tenons, two-level bolts, tenon and centre line offsets, joint bolt
// positions, rafter notches of lowered beams and pipes meeting in a member.
// No maker offers their kinds; the search reaches them only through
// settings that enable them by hand.

#include <memory>
#include <string>
#include <vector>

#include "errorcheck/error_search.h"
#include "geometry/vector_math.h"
#include "machining/kako_record.h"
#include "platform/types.h"

struct TErrorCheckArgs;
class TNCSet;
class TStringList;

// The machining build the checks run; tests put a stand-in in its place
// (nullptr: MakeKakoData again).
using TCheckKakoBuilder = TKakoResultSet (*)(TKakoMode Mode, TNCSet& Set, Integer Index, TKakoData& Kako);
void SetCheckKakoBuilder(TCheckKakoBuilder Builder);
// Builds the machining data of the member with that OfsID; false, with a
// note, when the member is gone or its build failed, so that the check
// skips it rather than read half-built data.
bool BuildCheckKakoData(const BuildingModel& Building, TKakoMode Mode, TNCSet& Set, Integer OfsId, TKakoData& Kako);

// What the checks could not examine during the current search, one
// Japanese line each; emptied when a search starts.
std::vector<std::string>& ErrorSearchNotes();

// The joint settings of the open project for one check.
std::unique_ptr<TNCSet> NewCheckNCSet();

// Bolt and pipe holes within ① of a member end cut with a slit.
void CheckSlitEndBoltPipe(const TErrorCheckArgs& Args);
void AddSlitEndError(Byte Floor, Integer Member, const TPoint2D& Point, double Value, TStringList& Errors);

void CheckHiuchiPartner(const TErrorCheckArgs& Args);
void CheckSpliceHiuchi(const TErrorCheckArgs& Args);
void CheckFloorHeight(const TErrorCheckArgs& Args);

void CheckRafterHousingDepth(const TErrorCheckArgs& Args);
void CheckColumnTenonGap(const TErrorCheckArgs& Args);
void CheckTwoLevelBolts(const TErrorCheckArgs& Args);

void CheckColumnTenonOffset(const TErrorCheckArgs& Args);
void CheckSpliceCentreOffset(const TErrorCheckArgs& Args);
void CheckColumnSideCentreOffset(const TErrorCheckArgs& Args);

void CheckJointBoltPosition(const TErrorCheckArgs& Args);
void CheckLoweredBeamRafterNotch(const TErrorCheckArgs& Args);

// Pipe lengths of a hardware of the column hardware master: field 1 and
// field 2 (tenths of a millimetre in the master) in hundredths; a code
// missing from the master gives none.
struct TPipeHardware {
    bool NoPipe = false;  // field 3 or the maker's rule leaves no pipe
    double Pipe1 = 0, Pipe2 = 0;
};
// PlacementType: the maker's 配置; Depth: the examined member's depth.
// MakerRule false: only field 3 decides whether there is a pipe.
TPipeHardware ColumnPipeHardware(Integer Code, int PlacementType, double Depth, bool MakerRule = true);
void CheckPipePipeInterference(const TErrorCheckArgs& Args);
// Joint bolts and brace bolts in or too near the pipes of column hardware.
void CheckPipeBoltInterference(const TErrorCheckArgs& Args);

// Bolts of hardware joints too close to each other in columns (crossing
// and opposite faces) and in horizontal members (opposite faces, braces).
void CheckBoltInterference(const TErrorCheckArgs& Args);

// Joist housings on a bolt of the member carrying them, and housings that
// leave too little wood above or below them.
void CheckJoistBolt(const TErrorCheckArgs& Args);
void CheckJoistHousingRemainder(const TErrorCheckArgs& Args);

// The steps these checks declare, file by file.
void DeclareMachiningErrorSteps(TErrorSearchSteps& Steps);
// Registers every check above with the error search.
void InstallMachiningErrorChecks();
