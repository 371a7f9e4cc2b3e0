#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "nc/hundegger/hundegger_env.h"
#include "nc/hundegger/hundegger_file.h"

class TBeamHiuchi;
class TKakoData;
struct TKanaRec;
struct THoleRec;
class TMetalData;

// NC kind 7 (フンデガー): one BVN file per run, one part per member: the
// part header with its end cuts, print marks, the hardware at both ends,
// holes and the notches along the member.
namespace nc_hundegger {

constexpr const char* cBadHouseCodeMessage =
    "邸コードの数字が大きすぎるため、BVNファイルを作成できません。邸情報の邸コードの数字は9桁以内にしてください。";

// The file number of a house code, read as typed numbers are: its digits,
// the first point and a leading minus, every other character skipped,
// rounded half up: "SAMPLE-001" reads -1 (file -00001.BVN), a code without
// digits 0. False when the number has more than nine digits.
bool HouseCodeNumber(const std::string& Code, int& Number);

// Lowest (0) or highest (1) vertices of a sloped beam's side outline.
struct TVertexRun {
    double Y = 0, LeftX = 0, RightX = 0;
    int LeftIndex = 0, RightIndex = 0;
    double LeftAngle = 0, RightAngle = 0;
};
using TVertexRuns = std::array<TVertexRun, 2>;

// Tenths of a degree, half up.
int Deg10(double Radians);

class TOU007Writer : public INcWriter {
public:
    explicit TOU007Writer(const BuildingModel& Building, THundeggerClock Clock = {});
    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    const THundegger* File() const { return fFile.get(); }
    TEnvData& Env() { return fEnv; }

    // The two part values of a member: Direction 1 or -1, Rotation 0 or 2.
    virtual void PartValues(const TKakoData& Kako, bool IsVertical, int& Direction, int& Rotation) const;

    // Holes; Reals in internal units (divided by 100 here).
    virtual void AddHoleWithCounterbore(const std::vector<int>& Ints, const std::vector<double>& Reals);
    virtual void AddHole(const std::vector<int>& Ints, const std::vector<double>& Reals);

protected:
    virtual bool ReadsCounterboreDepth() const { return true; }
    virtual void AddPartHeader(const TKakoData& Kako, int Rotation, int Direction, TVertexRuns& Runs);
    virtual void AddMemberProcessings(TNCSet& Set, const TKakoData& Kako, int Direction, int Rotation,
                                      const TVertexRuns& Runs);

    // Scans the side outline; false when it gives no end cuts.
    static bool ScanOutline(const TKakoData& Kako, TVertexRuns& Runs);
    void AddSquareCuts(const TKakoData& Kako);
    void AddColumnPrintMarks(const TKakoData& Kako, int Direction, int Rotation);
    void AddBeamPrintMarks(const TKakoData& Kako, int Direction, int Rotation);

    void AddEndHardware(const TKakoData& Kako, int End, const TKanaRec& J, int Direction, int Rotation);
    void AddSlopedEndHardware(const TKakoData& Kako, int End, const TKanaRec& J, const TVertexRuns& Runs,
                              double Angle, int Direction, int Rotation);
    // The counterbore depth passed with a column hardware's pin (internal units).
    virtual double PinCounterboreDepth(const THoleRec& Hole) const;
    void AddMidProcessings(const TKakoData& Kako, int Direction, int Rotation);
    bool IsJointAt(const TKakoData& Kako, double X) const;
    // Each brace end seated in a notch (square seat, code 19 or 50), with the
    // notch width and the seat's offset (internal units); none without a
    // notch depth set.
    using TBraceNotchFn = std::function<void(const TBeamHiuchi& Brace, int End, double Width, double Offset)>;
    void ForEachBraceNotch(const TKakoData& Kako, const TBraceNotchFn& Fn) const;
    // Rafter and stud notches; Zs: the shift of positions (internal units),
    // Length: the length field (mm).
    void AddRafterAndStudNotches(const TKakoData& Kako, int Direction, int Rotation, double Zs, double Length);

    void Put(int Selector, std::vector<int> Ints, std::vector<double> Reals, std::vector<std::string> Strs = {});

    const BuildingModel& fBuilding;
    THundeggerClock fClock;
    std::unique_ptr<THundegger> fFile;
    TEnvData fEnv;
    int fPartNumber = 0;
    bool fVertical = false;
};

}  // namespace nc_hundegger

// Registers the kind-7 and kind-16 writers with the NC dispatch.
void RegisterHundeggerWriters();
