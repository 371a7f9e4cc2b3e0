#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "nc/common/tostem_records.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;
class TKakoData;
class TNCSet;
struct TPerimeterRec;

// NC kind 4 (トステム): comma text in three files named after the house
// code: ".KZA" (member records, each followed by its processing records in
// order of position), ".YGA" (floor panels and their cut-outs) and ".HGA"
// (the building summary of the open model).

namespace nc_ou003 {

// The record pieces kind 5 shares.
using namespace nc_tostem;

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

class TOU003Writer : public nc_tostem::TTostemWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU003Writer(const BuildingModel& Building) : TTostemWriter(Building) {}
    void PrepareNcOutput(TNCSet& Set) override;
    // Path: the output folder on entry; the three file paths joined by CR
    // on return.
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    const TStringList& KzaLines() const { return fKza; }
    const TStringList& YgaLines() const { return fYga; }

private:
    void CollectRecords(const TKakoData& K) override;
    void CollectPanel(const TKakoData& K);
    void CollectMember(const TKakoData& K, int Number);
    void Emit(bool AtEnd) override;

    // The general route.
    void GeneralRoute();
    void EndHardware(int End);
    void FaceJoints();
    void SideCuts();
    void BraceSeats();
    void StrutSeats();
    std::string HolePattern(int MidIndex, int Face, int Opposite, int BeamType) const;
    // Hips, valleys, rafters, sloping beams and horizontal angle braces.
    void AngleBraceRecord();
    void SlopingBeamRecords();
    void RafterEndRecords();
    void HipValleySeatEnds();

    std::string RoofEndSymbol(int End) const;

    TStringList fKza, fYga;
    std::string fLetter;
};

}  // namespace nc_ou003

void RegisterOU003Writer();
