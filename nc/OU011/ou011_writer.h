#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "platform/types.h"
#include "platform/string_list.h"

class BuildingModel;
class TKakoData;
struct TKanaRec;

// NC kind 10 (丸仲鐵工所): one comma-record file "NCDAT.DAM" in the run's
// work folder and the four-byte "NCKID.DAT" in the project folder.
namespace nc_ou011 {

constexpr const char* cWorkFolderName = "~QMTHOUSE_NC";
constexpr const char* cDataFileName = "NCDAT.DAM";
// The count and the data file of a run not yet committed, beside the count
// file: written before the output folder is swapped in.
constexpr const char* cKidDueFileName = "NCKID.DAT~due";
constexpr const char* cKidFileName = "NCKID.DAT";
constexpr const char* cNoTempRootMessage = "一時フォルダが設定されていないため、NCデータを作成できません。";
constexpr const char* cNoProjectKidMessage = "物件が開かれていないため、NCKID.DAT は書き出しませんでした。";
constexpr size_t cOwnerLabelBytes = 28;

// One hole or hole group; positions in mm x 100.
struct THoleEntry {
    double Pos = 0;  // not compared by this kind
    int Count1 = 0;
    int Count2 = 0;
    int Code1 = 0;
    int Code2 = 0;
    double Pitch = 0;
    double RowGap = 0;
    double Across = 0;
    double SecondAcross = 0;
    std::string Code1Text;
    std::string Code2Text;
    double Key = 0;
};

// Groups the entries in place. Mode 1: rows grow towards larger positions
// and a second row is paired; -1: rows grow downwards; 2: no merging. A row
// never takes more than four holes (one digit each); further holes stay
// entries of their own.
void GroupHoles(int Mode, std::vector<THoleEntry>& Entries);

// The member's number as the file prints it: the whole part of its
// 割付番号. One beyond a 32-bit number raises ERangeError naming the
// member, rather than wrap.
int32_t MemberNumberOf(const TKakoData& K);

// The machine's label of a hardware master name ("" when none).
std::string HardwareLabel(const TNCSet& Set, const std::string& Name);
std::string BeamHardwareLabel(const TNCSet& Set, double Code);
std::string ColumnHardwareLabel(const TNCSet& Set, double Code);
bool HasFaceHardware(Byte Used, const TKanaRec& H);
// True when nothing is machined for the end hardware here.
bool IsUnmachinedEnd(const TKanaRec& H);

class TOU011Writer : public INcWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU011Writer(const BuildingModel& Building) : fBuilding(Building) {}
    // A run that ends uncommitted takes back its due count.
    ~TOU011Writer() override;
    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;
    // A member of a kind outside column to roof strut leaves no line.
    int WrittenMemberCount() const override { return fWrittenMembers; }
    // Writes "NCKID.DAT", once the run's output is saved.
    void CommitNcOutput() override;
    // The due count of a run stopped between its folder swap and its commit.
    void SettleNcOutput(const std::string& Folder) override;

    // The record kinds of AddRecord, by the line each makes.
    enum TRecordKind : int {
        kRecordEndCut = 0,          // end cut (codes 51, 53, 54, 59)
        kRecordHardwareDepths = 1,  // ",71,": hardware depths below and above a horizontal member
        kRecordHoleGroup = 2,       // hole group
        kRecordEndHardware = 3,     // ",81,": end hardware depth and offsets
        kRecordHoleColumn = 4,      // hole column (codes 74 to 77)
        kRecordRidgeEnd = 5,        // ",86,": ridge and purlin end fitting
        kRecordNumberPrint = 6,     // ",91,1,": member number print
        kRecordGridPrint = 7,       // ",91,2": grid address print
        kRecordLabelPrint = 8,      // ",91,3,": hardware label print
        kRecordOwnerPrint = 9,      // ",91,4,": owner print
    };
    // One record line of the current member; a value or text the kind
    // reads beyond the arrays raises ERangeError.
    void AddRecord(int Kind, const std::vector<double>& V, const std::vector<std::string>& T = {});
    // Writes the member line and clears the record buffer.
    void WriteMemberHeader(const TKakoData& Kako, bool HeaderFlag);
    // Repeated lines go (letter case ignored); the first stays in place.
    void FlushRecords();

    // The records of a member of kind 1 to 5 (梁, 土台, 大引, 棟木, 母屋).
    void CollectHorizontalMember(const TNCSet& Set, const TKakoData& Kako);
    void AddHorizontalEndRecords(const TNCSet& Set, const TKakoData& Kako, const TKanaRec& H, double X);

    // The records of a column (柱) or a roof strut (小屋束); positions
    // from the foot.
    void CollectVerticalMember(const TNCSet& Set, const TKakoData& Kako);
    void AddVerticalEndRecords(const TNCSet& Set, const TKakoData& Kako, bool UseOffsets, bool Foot,
                               const TKanaRec& H, double X);

    const std::string& WorkFolder() const { return fWorkFolder; }
    const std::string& OwnerLabel() const { return fOwnerLabel; }
    double SawKerf() const { return fSawKerf; }
    const TStringList& Records() const { return fRecords; }
    // What the run could not do, for the caller to show.
    const std::vector<std::string>& Notes() const { return fNotes; }

private:
    const BuildingModel& fBuilding;
    void SaveDataFile() const;
    void AddHoleRecords(const std::vector<THoleEntry>& Entries, double Pos);
    void WriteKidFile();
    void WriteKidDueFile() const;
    std::string KidBytes() const;

    bool fPrepared = false;
    int fWrittenMembers = 0;
    bool fKidDue = false;  // written, not yet committed
    std::string fWorkFolder;
    std::string fOwnerLabel;
    double fSawKerf = 1500;
    int32_t fCount = 0;
    std::vector<int32_t> fKindCounters = std::vector<int32_t>(45, 0);
    TStringList fLines;    // the data file so far
    TStringList fRecords;  // the current member's records
    std::vector<std::string> fNotes;
    int32_t fCounterOfMember = 0;
};

}  // namespace nc_ou011

// Registers the kind-10 writer with the NC dispatch.
void RegisterOU011Writer();
