#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "geometry/vector_math.h"
#include "machining/nc_dispatch.h"
#include "model/tables/joint_records.h"
#include "nc/common/tostem_records.h"
#include "platform/string_list.h"

class BuildingModel;
class TKakoData;

class TMachineIni;
class TNCSet;

// NC kind 5 (トステムＴＳ): comma text in four files named after the house
// code: ".KZD" (member records with their processing records), ".YGD"
// (floor panels with GF31 and GF41 records), ".NGD" (roof boards) and
// ".HGD" (hardware and the tally's stock take-off per floor).

namespace nc_ou005 {

// The record pieces kind 4 shares.
using namespace nc_tostem;

constexpr const char* cStockSelectCancelledNote = "定尺選択が取り消されたため、木拾いは出力していません。";
constexpr const char* cHolePatternCutNote = "穴パターンに使える金物は6件までのため、残りは出力していません。";
constexpr const char* cCornerCutAlongSideNote =
    "隅木・谷木が柱の辺と平行で辺と交わらないため、柱頭の隅の欠き（G21）を出力していません: ";

enum TKanaDataKind { kKanaHardwarePart = 0, kKanaPin = 1, kKanaBolt = 2 };
// One hardware item of the run.
struct TKanaData {
    int Kind = kKanaHardwarePart;  // TKanaDataKind
    int Floor = 0;
    std::string Name;
    int Count = 0;
};

// An aggregated line of ".HGD".
struct THardwareEntry {
    bool LengthFlag = false;
    std::string Code, Floor, Name;
    double Quantity = 0;
    std::string Species, Grade;
    double Size1 = 0, Size2 = 0, Size3 = 0;
};
// Adds the quantity to an equal entry or appends a new one.
void AddHardwareEntry(std::vector<THardwareEntry>& Entries, const THardwareEntry& Entry);
std::string HardwareEntryLine(const std::string& ProjectCode, const THardwareEntry& E);

// Why a roof sheathing board's nominal width, height and thickness (the
// rows of MastSet1 to MastSet3 its own codes name, which the board record
// reads as millimetres) cannot be read: a missing row or a name that is no
// size, naming the board, with what cannot be done (Cannot); "" when they
// can (a negative code, none chosen, is written as 0).
std::string BoardNominalSizeProblem(const BuildingModel& Building, const std::string& Cannot);

// A roof board is standard ("NB"): four corners, the edges from the second
// corner on square, and its extents within 0.10 mm of the nominal height
// (X) and width (Y). Sizes in hundredths of a millimetre.
bool IsStandardBoard(const std::vector<TPoint2D>& Outline, double NominalWidth, double NominalHeight);

class TOU005Writer : public nc_tostem::TTostemWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU005Writer(const BuildingModel& Building) : TTostemWriter(Building) {}
    void PrepareNcOutput(TNCSet& Set) override;
    // Flag: the no-hardware-list flag; true writes no ".HGD".
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    const std::vector<TKanaData>& HardwareItems() const { return fItems; }
    // What the run could not write in full, for its closing message.
    const std::vector<std::string>& Notes() const { return fNotes; }

private:
    void CollectRecords(const TKakoData& K) override;
    void CollectPanel(const TKakoData& K);
    void CollectBoard(const TKakoData& K, int Number);
    void CollectMember(const TKakoData& K, int Number);
    void AddTallyRecord(const TKakoData& K);
    void Emit(bool NoShift) override;

    void EndRoutine(int End);
    // Hold-down holes away from the member's ends (G81).
    void HoldDownRecords();
    void JointList();
    void HardwareFaceRecords(int Point, int Face);
    std::string HolePattern(int Face, int OrderMode, int Bearing,
                            const std::vector<std::pair<TKanaRec, double>>& Records);
    void BraceAndSeatRecords();
    // A post's head cuts under the roof along its sides, its window sill
    // and lintel notches and its head cuts at the corners.
    void PostHeadAndNotchRecords();
    void SlopingBeamEnds(int End);
    void SlopingBeamHardware();
    void SecondaryNotch();
    void SecondaryEnds();
    // Kinds 20 and 21: the brace, plywood and rail notches of a stud.
    void StudRecords();
    void BraceRecords();
    void DefaultRafterRecord();
    void RoofEnds(int End);
    void RoofCutRecord();
    void BargeAndFasciaEnd(int End);
    void CollectHardwareItems();
    // The bolts and pins of the member's hardware holes.
    void HoleFastenerItems();
    // A set master of the hardware maker's folder, read once a run.
    static const TList_MastGeneral& MakerSet(std::unique_ptr<TList_MastGeneral>& Set, const char* File);

    void BuildHardwareList(TNCSet& Set, TStringList& Lines);

    void Note(const std::string& Text);
    // Side flag (0, 1, 2) of a face on a storey level of the current member.
    int SideFlag(int Level, int Flag) const;

    TStringList fKzd, fYgd, fNgd;
    std::vector<TKanaData> fItems;
    std::vector<std::string> fNotes;
    char fLetter = 0;
    std::array<std::array<int, 4>, 6> fMarks{};
    std::unique_ptr<TList_MastGeneral> fPinSet, fBoltSet;  // the hardware maker's pin and bolt sets
};

}  // namespace nc_ou005

void RegisterOU005Writer();
