#pragma once

#include <memory>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "platform/string_list.h"

class BuildingModel;
class TKakoData;
class TMachineIni;

// NC kind 1 (城南製作所): one text line of key=value fields per member,
// into "<owner>.CSV" in the output folder or in six group folders.

// One member's output record.
class TNCData {
public:
    bool Used = false;
    int Group = 5;  // index into cOU008Folders
    std::string Head;  // without "NAM="
    TStringList Positions;
    TStringList Processes;

    void Reset();
    // Later copies of an equal position entry go; the first stays.
    void RemoveDuplicatePositions();
    void Assign(const TNCData& Source);
    std::string ToLine() const;
};

extern const char* const cOU008Folders[6];

// Processing parameters of one entry.
struct TNCParam {
    std::string Face;
    double ClassNo = 0;
    double Pos = 0;
    std::string Label1, Label2;
    std::string Code;
    std::string PosText = "0.0";
    std::string Values[9];
    int HwKind = 0;
    std::string HwPrefix;
    double HwOffset = 0;
};

struct TMotaInfo {
    std::string Name;
    double Value = 0;
    int Flag = 0;
};

class TOU008Writer : public INcWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU008Writer(const BuildingModel& Building) : fBuilding(Building) {}
    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;
    // A member without a type name leaves no line: the lines the last
    // write put in the files.
    int WrittenMemberCount() const override { return fWrittenLines; }

    // The records collected so far (for the tests and the dispatch).
    const std::vector<std::unique_ptr<TNCData>>& Records() const { return fRecords; }

private:
    const BuildingModel& fBuilding;
    // Member head and position entries.
    void BuildHead(const TMachineIni& Ini, const TKakoData& K);
    void AddPosition(int Code, double Pos, const std::string& Label, int LabelKind);
    // Processing machinery.
    void InitParam(TNCParam& P, double ClassNo, const std::string& Label1, const std::string& Label2) const;
    bool LookupProcessing(bool UseEndCode, const std::string& Name, const std::string& SuffixSource, TNCParam& P,
                          const std::string& Face) const;
    void EmitProcessing(bool IsEnd, TNCParam& P);
    bool LoadMotaInfo(const std::string& Name, std::vector<TMotaInfo>& List) const;
    void AddEndHardware(int End);
    void AddJointPoints();
    bool AddressAllowed(int Point) const;
    // Holes and bolt holes of the hole table: "TP8" on a post, "G0" from
    // the sides and "TP8" from the top or bottom of any other member.
    void AddCutItems();
    void AddBraces();
    void AddRafterSeats();
    std::string FaceSymbol(int Face) const;

    std::unique_ptr<TNCData> fWork;
    std::vector<std::unique_ptr<TNCData>> fRecords;
    int fWrittenLines = 0;
    // The member being collected.
    const TMachineIni* fIni = nullptr;
    const TKakoData* fKako = nullptr;
    bool fVertical = false;
    std::string fAddr1, fAddr2;
};

// Registers the kind-1 writer with the NC dispatch.
void RegisterOU008Writer();
