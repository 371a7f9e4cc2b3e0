#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "nc/OU014/kako_set.h"
#include "nc/common/kako_fields.h"
#include "platform/string_list.h"

class TKakoData;
struct TKanaRec;

// NC kind 13 (丸仲Kuretec): one job file "<job number>.DAT" in the run's
// work folder, copied to the output folder when it holds a member.
namespace nc_ou014 {

constexpr const char* cWorkFolderName = "~QMTHOUSE_NC";
constexpr const char* cNotKuretecMemberMessage = "この部材は丸仲Kuretecの出力対象ではありません。";
constexpr const char* cNoTempRootMessage = "一時フォルダが設定されていないため、NCデータを作成できません。";
constexpr const char* cCopyFailedMessage = "NCデータを出力先フォルダーへコピーできませんでした。";

// One hole or hole group; positions in mm x 100.
struct THoleEntry {
    double Pos = 0;
    int Count1 = 0;
    int Count2 = 0;
    int Code1 = 0;
    int Code2 = 0;
    double Pitch = 0;
    double RowGap = 0;
    double Across = 0;
    double SecondAcross = 0;
    double Key = 0;
};

// Sorts the entries by position, largest first, and groups them in place.
// Mode 1: rows of one position growing upwards, with a second row; -1: rows
// growing downwards whatever the position; 2: no merging.
void GroupHoles(int Mode, std::vector<THoleEntry>& Entries);
// The first entry from Start on (0-based), not merged and at the head's
// position, whose across distance from P is the head's pitch; -1 for none.
int FindRowHole(size_t Start, size_t Head, double P, const std::vector<THoleEntry>& Entries);
// Digits 1 and 2 exchanged in a number of at most five digits.
int SwapSideDigits(int N);

// Field N of the machine hardware list entry of a hardware master name
// ("" when none).
std::string HardwareField(const TNCSet& Set, const std::string& Name, int N);
std::string BeamHardwareField(const TNCSet& Set, int N, double Code);
std::string ColumnHardwareField(const TNCSet& Set, int N, double Code);
std::string AnchorBoltField(const TNCSet& Set, int Code, int N);

// Number texts of the job file (values in mm x 100 unless plain).
std::string Tenths(double V);
std::string ShortTenths(double V);
std::string Fine(double V);
std::string Plain(double V);
std::string Code5(double V);
// The first N characters of a CP932 text; a broken lead byte is left out.
std::string FirstChars(const std::string& S, size_t N);

// A cut item of the writer: the record's own, with the values of hole
// points and the hardware reference.
struct TKuretecCut : nc_fields::TCutItem {};

class TOU014Writer : public INcWriter {
public:
    explicit TOU014Writer(const BuildingModel& Building) : fBuilding(Building) {}

    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    // Columns, roof struts, horizontal members and rising beams only.
    std::string RefusedMemberReason(const TKakoData& Kako) const override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    // The collect step with the member's cut items given.
    void CollectMember(const TNCSet& Set, TKakoData& Kako, const std::vector<TKuretecCut>& Items);

    // One record line of the current member; a value or text beyond the
    // arrays raises ERangeError.
    void AddRecord(int Layout, const std::vector<double>& V, const std::vector<std::string>& T = {});
    void WriteMemberHeader(const TKakoData& Kako);
    // Repeated lines go (letter case ignored); the first stays in place.
    void FlushRecords();
    bool HasRecords() const { return fLines.Count() > 1; }

    void CollectVerticalMember(const TNCSet& Set, const TKakoData& Kako, const std::vector<TKuretecCut>& Items);
    void AddVerticalEndRecords(const TNCSet& Set, int End, const TKanaRec& H, double Base, double Length,
                               const std::vector<TKuretecCut>& Items);
    void CollectHorizontalMember(const TNCSet& Set, const TKakoData& Kako, const std::vector<TKuretecCut>& Items);
    void AddHorizontalEndRecord(const TNCSet& Set, int End, const TKanaRec& H, double Base);
    void CollectRisingBeam(const TNCSet& Set, const TKakoData& Kako, const std::vector<TKuretecCut>& Items);
    // The notch steps of horizontal members.
    void AddBraceRecords(const TKakoData& Kako, const std::vector<TKuretecCut>& Items);
    void AddStudRecords(const TKakoData& Kako);
    void AddRafterRecords(const TKakoData& Kako);
    void AddJoistRecords(const TKakoData& Kako);

    const TKakoSet& Settings() const { return fSettings; }
    TKakoSet& Settings() { return fSettings; }
    // The hardware maker's placement type (配置) that picks the joist code.
    void SetPlacementType(int Type) { fPlacement = Type; }
    const std::string& WorkFolder() const { return fWorkFolder; }
    const std::string& JobFileName() const { return fJobFile; }
    const TStringList& Records() const { return fRecords; }

private:
    void SaveJobFile() const;
    void AddGroupRecords(const std::vector<THoleEntry>& Entries, const double* Pos, double SeatDepth);

    const BuildingModel& fBuilding;
    bool fPrepared = false;
    TKakoSet fSettings;
    int fPlacement = -1;
    std::string fWorkFolder;
    std::string fJobFile;
    TStringList fLines;    // the job file so far
    TStringList fRecords;  // the current member's records
};

}  // namespace nc_ou014

// Registers the kind-13 writer with the NC dispatch.
void RegisterOU014Writer();
