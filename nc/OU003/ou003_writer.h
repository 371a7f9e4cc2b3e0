#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_math.h"
#include "machining/nc_dispatch.h"
#include "platform/string_list.h"
#include "platform/types.h"

class TBeamHiuchi;
class BuildingModel;
class TKakoData;
class TMachineIni;
class TNCSet;
struct TPerimeterRec;

// NC kind 4 (トステム): comma text in three files named after the house
// code: ".KZA" (member records, each followed by its processing records in
// order of position), ".YGA" (floor panels and their cut-outs) and ".HGA"
// (the building summary of the open model).

namespace nc_ou003 {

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

// Pieces the kind-4 and kind-5 writers share.
// The floor field: the storey number, "R" for the roof above the top storey.
std::string FloorField(const BuildingModel& Building, int Floor);
// Species and grade of a material code, each cut to 2 bytes; empty without a master.
void SpeciesAndGrade(Integer Code, std::string& Species, std::string& Grade);
// The processing codes the machine takes (first line of its list); empty: none listed.
std::vector<std::string> KakoFilterCodes(const TMachineIni& Ini);
// A panel side's code: Index 0..3 turned by the panel's direction; Uncut: the
// side is the uncut board's edge.
std::string PanelSideCode(int Direction, int Index, bool Uncut);
// The machine's mark of a face: compass faces for posts, near/far/top/bottom otherwise.
std::string FaceSymbol(const TMachineIni& Ini, bool Vertical, int Face);
// The five seat measures of a brace end (parameters 0 .. 4).
void BraceSeatParams(const TBeamHiuchi& B, int End, TNCParam& P);
// The three measures of a horizontal angle brace's seat (parameters 0 .. 2).
void AngleBraceParams(const TKakoData& K, TNCParam& P);

// The summary lines (".HGA") of the open model, floors 1 .. storeys + 1.
// Set: the machining settings the rafters are built with.
void BuildBuildingSummary(const BuildingModel& Building, TNCSet& Set, const std::string& ProjectCode,
                          TStringList& Lines);
// An outline's distinct points (the closing repeat left out).
std::vector<TPoint2D> PerimeterRing(const TPerimeterRec& R);
// The length round a closed ring.
double RingLength(const std::vector<TPoint2D>& Ring);
// Each edge of the shown roof faces of storey Floor: its roof body (index),
// its line kind (TRoofLineKind) and its length.
using TRoofEdgeFn = std::function<void(int32_t Body, Integer Kind, double Length)>;
void ForEachShownRoofEdge(const BuildingModel& M, int Floor, const TRoofEdgeFn& Fn);
// Re-entrant corners (-90° turns) of a closed ring of distinct points,
// counted on the ring turned counter-clockwise.
int CountReentrantCorners(std::vector<TPoint2D> Ring);
// A rafter's volume in cubic metres from its machining length, width and
// height (hundredths of a millimetre).
double RafterVolumeM3(double Length, double Width, double Height);

class TOU003Writer : public INcWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU003Writer(const BuildingModel& Building) : fBuilding(Building) {}
    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    // Path: the output folder on entry; the three file paths joined by CR
    // on return.
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    const TStringList& KzaLines() const { return fKza; }
    const TStringList& YgaLines() const { return fYga; }

private:
    const BuildingModel& fBuilding;
    void CollectPanel(const TKakoData& K);
    void CollectMember(const TKakoData& K, int Number);
    // Turns the current parameters into a pending record; AtEnd: measured
    // at a member end (no start extension).
    void Emit(bool AtEnd);

    // The general route.
    void GeneralRoute();
    void EndHardware(int End);
    // The step of a member end cut under a roof face (A30, A31).
    void EndStep(int End);
    // The head of a post cut under the roof along its sides (A21).
    void ColumnHeads();
    void FaceJoints();
    void SideCuts();
    void BraceSeats();
    void RafterSeats();
    void StrutSeats();
    std::string HolePattern(int MidIndex, int Face, int Opposite, int BeamType) const;
    // Hips, valleys, rafters, sloping beams and horizontal angle braces.
    void AngleBraceRecord();
    void SlopingBeamRecords();
    void RafterEndRecords();
    void HipValleySeatEnds();

    std::string FaceSymbol(int Face) const;
    std::string EndSymbol(int End) const;
    std::string RoofEndSymbol(int End) const;
    std::string EndAddress(int End) const;

    bool fPrepared = false;
    std::string fProjectCode;
    int fSerial = 0;
    std::vector<std::string> fHead;
    TStringList fKza, fYga;
    std::vector<TPendingLine> fPending;
    std::vector<std::string> fFilter;

    // One collect call.
    const TKakoData* fKako = nullptr;
    const TMachineIni* fIni = nullptr;
    const TNCSet* fSet = nullptr;
    bool fVertical = false;
    std::string fLetter;
    TNCParam fParam;
};

}  // namespace nc_ou003

void RegisterOU003Writer();
