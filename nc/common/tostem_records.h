#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "machining/nc_dispatch.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;
class TBeamHiuchi;
class TBeamTaru;
class TKakoData;
class TMachineIni;
class TNCSet;
class TStringList;
struct TGridNameRec;

// What the two トステム writers, kinds 4 (OU003) and 5 (OU005), share: the
// comma text of their records, the run of one member's processing records
// (current parameters, serial numbers, the sort by position) and the
// records both formats write alike under their own codes.
namespace nc_tostem {

constexpr const char* cUnsafeProjectCodeMessage = "邸コードをファイル名に使えません。";

// The house code as the files' base name: ASCII letters upper-cased, cut to
// its first 8 characters (a double-byte character is one), "00000000" when
// empty. Empty when the result cannot stand as one file name.
std::string ProjectCodeOf(std::string_view HouseCode);

// Fields joined as a string list's comma text: a field is quoted (inner
// quotes doubled) only for a blank, a control character, a comma or a quote.
std::string JoinCommaFields(const std::vector<std::string>& Fields);

// A record waiting for the sort, with its position key (hundredths).
struct TPendingLine {
    std::string Line;
    int64_t Key = 0;
};
// The exchange sort of the format: for each i, each later j, swap when the
// key at i is greater. Equal keys may change places; that order is the
// format's.
void ExchangeSortByKey(std::vector<TPendingLine>& Lines);

// The position key: hundredths rounded to the nearest integer, halves to even.
int64_t PositionKey(double Pos);

// The current processing parameters of one record.
struct TNCParam {
    std::string Code;  // empty: nothing is written
    std::string Name;
    double Pos = 0;
    std::string Text;
    std::array<std::string, 8> Params;
    void Clear() { *this = TNCParam{}; }
};

// A length in hundredths of a millimetre as millimetres with two decimals.
std::string Mm2(double Inner);
// A record's serial or member number, at least four digits.
std::string Serial(int N);
// The floor panels' numbers, which the panel records carry in their
// four-digit field: why the NC data of those records cannot be written
// (the first machined panel whose name is no number 0..9999, naming it and
// 床合板[割付番号]), "" when every one is.
std::string FloorPanelNumberProblem(const BuildingModel& Building, const std::string& Cannot);
// The grid address of a member end: X-axis name and Y-axis name.
std::string GridAddress(const TGridNameRec& G);
// The floor field: the storey number, "R" for the roof above the top storey.
std::string FloorField(const BuildingModel& Building, int Floor);
// Species and grade of a material code, each cut to 2 bytes; empty without a master.
void SpeciesAndGrade(Integer Code, std::string& Species, std::string& Grade);
// The processing codes the machine takes (first line of its list); empty: none listed.
std::vector<std::string> KakoFilterCodes(const TMachineIni& Ini);
// A panel side's code: Index 0..3 turned by the panel's direction; Uncut: the
// side is the uncut board's edge.
std::string PanelSideCode(int Direction, int Index, bool Uncut);
// The machine's mark of a face: for posts the face of the footprint's edge
// Face (TPostFace), near/far/top/bottom otherwise.
std::string FaceSymbol(const TMachineIni& Ini, bool Vertical, int Face);
// The five seat measures of a brace end (parameters 0 .. 4).
void BraceSeatParams(const TBeamHiuchi& B, int End, TNCParam& P);
// The three measures of a horizontal angle brace's seat (parameters 0 .. 2).
void AngleBraceParams(const TKakoData& K, TNCParam& P);

// The frame of both writers: the run's house code, one collect call's
// member and settings, and the records of one member on their way to its
// file. A writer supplies its record kinds and its emit step.
class TTostemWriter : public INcWriter {
public:
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) final;
    std::vector<std::string> TakeUncodedHardware() override;

protected:
    explicit TTostemWriter(const BuildingModel& Building) : fBuilding(Building) {}

    // The run's start: the house code read, no member begun.
    void StartRun();
    // The records of the member of the current collect call.
    virtual void CollectRecords(const TKakoData& Kako) = 0;
    // Turns the current parameters into a pending record; AtEnd: measured at
    // a member end (no start extension).
    virtual void Emit(bool AtEnd) = 0;

    // Fields 1 to 13 of a member record: house code, type code, floor,
    // number, "0", "0000", species, grade, length, width, height and the two
    // end addresses (from the upper end first on roof members).
    std::vector<std::string> MemberRecordHead(const TKakoData& K, int Number) const;
    // Adds a member or panel record to File and begins its processing
    // records: their head is the record's first four fields and "1".
    void StartRecords(const std::vector<std::string>& Fields, TStringList& File);
    // Moves the pending records to File, sorted by position when Sorted.
    void MovePending(TStringList& File, bool Sorted);

    // The parameters cleared for a record at member end End: its symbol,
    // position and grid address; answers the end's joint record.
    TKanaRec StartEndRecord(int End);
    // The cut of a member end under a roof face: TwoFaces for a cut across
    // both faces, OneFace for one; WithPitch adds the roof pitch.
    void RoofEndCutRecord(int End, const char* TwoFaces, const char* OneFace, bool WithPitch);
    // The head of a post cut under the roof along its sides: depth and
    // offset from the middle; WithCrossings adds the rafter crossings and
    // the pitch.
    void PostHeadRecords(const char* Code, bool WithCrossings);
    // One record for each flagged end of each horizontal brace on the
    // member: Fill gives its code and parameters.
    void BraceEndRecords(const std::function<void(const TBeamHiuchi& B, int End)>& Fill);
    // One record Code for each rafter seat with a slope, side 0 then 1: Fill
    // gives its parameters.
    void RafterSeatRecords(const char* Code, const std::function<void(const TBeamTaru& Seat)>& Fill);

    // Member end End (0 foot or start, 1 head or end) has the fitting of J,
    // for which the kind's table has no machine code: its record is not
    // written, and the run's closing message names the end and the fitting.
    void NoteUncodedHardware(int End, const TKanaRec& J);

    std::string FaceSymbol(int Face) const;
    std::string EndSymbol(int End) const;
    std::string EndAddress(int End) const;

    const BuildingModel& fBuilding;
    bool fPrepared = false;
    std::string fProjectCode;
    int fSerial = 0;
    std::vector<std::string> fHead;
    std::vector<TPendingLine> fPending;
    std::vector<std::string> fFilter;

    // One collect call.
    const TKakoData* fKako = nullptr;
    const TMachineIni* fIni = nullptr;
    const TNCSet* fSet = nullptr;
    bool fVertical = false;
    TNCParam fParam;

private:
    std::vector<std::string> fUncoded;
};

}  // namespace nc_tostem
