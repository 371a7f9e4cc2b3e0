#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "platform/string_list.h"

class BuildingModel;
class TGridLabelOverride;
class TKakoData;
class TMachineIni;
struct TJointDimRec;
struct TKanaRec;

// NC kind 3 (シンクス): the binary processing-pattern file "<code>.WLC" and
// its listing "<code>.TXT" with the same values and Japanese labels.
// Members reach the write step as comma texts: a member line followed by
// its processing lines.

constexpr const char* cOU002NotNumberMessage = "%sの値が数値ではありません。";
constexpr const char* cOU002RangeMessage = "%sが%dを超えたためNCデータを書き出せません。";

// The five print codes of a print entry ("0," or "1," + full-width text):
// per character the code of the first table line naming it, field 1 for
// "1," (read backwards along a column) and field 2 otherwise; "0" for a
// character without a line and for the places past the text.
std::array<std::string, 5> Ou002PrintCodes(const TStringList& CodeTable, const std::string& Entry);

namespace ou002 {
// One processing pattern: a face, a position and up to 13 variables
// (lengths in hundredths of a millimetre).
struct TNCParam {
    int Face = 0, Face2 = 0;
    double PrintPos = 0, Pos = 0;
    uint8_t CutOff = 0, Nabu = 0;
    std::string Name, PrintText;
    int Count = 0;
    std::array<uint8_t, 13> Dir{};
    std::array<double, 13> Value{};
    // Appends one variable; past 13 nothing is kept.
    void Add(double V, int Direction = 0);
};
}  // namespace ou002

// The overlap (or gap) of two intervals: of the four values sorted, the
// distance between the second and the third.
double Ou002MiddleGap(double A, double B, double C, double D);
// A variable on side slot Side: direction 3 for slots 1 and 3, else 2; the
// value negated for slots 2 and up.
void Ou002SidedValue(ou002::TNCParam& P, int Side, double V);

class TOU002Writer : public INcWriter {
public:
    // Building: the model whose members the run writes.
    explicit TOU002Writer(const BuildingModel& Building);
    ~TOU002Writer() override;

    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    // Saves both files into Path and sets Path to the .WLC file. A face
    // symbol or print code that is no number, or a count past 16 bits,
    // stops the step before any file with a message (Exception).
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    // One collected member: its member line, then its processing lines.
    void AddCollectedMember(const std::string& MemberLine, const std::vector<std::string>& ProcessLines);
    void CountMemberClass(int Index) { ++fClassCounts.at(static_cast<size_t>(Index)); }
    void CountPattern(int Index) { ++fPatternCounts.at(static_cast<size_t>(Index)); }

    // The files' contents, built by the write step (for the tests).
    const std::string& PatternBytes() const { return fBytes; }
    const TStringList& Listing() const { return fListing; }

    // The current member's lines (member line first) after a collect step.
    const std::vector<std::string>& MemberLines() const { return fMemberLines; }
    int PatternCount(int Index) const { return fPatternCounts.at(static_cast<size_t>(Index)); }
    int ClassCount(int Index) const { return fClassCounts.at(static_cast<size_t>(Index)); }

private:
    const BuildingModel& fBuilding;
    struct TPrint {
        std::string Text;
        int Pos = 0;
    };
    void Build(const TNCSet& Set);
    // Collect step.
    std::string MemberLine() const;
    void AddPrintText(bool CheckDuplicates, int Side, int Position, const std::string& Text);
    void ClearPatternParam(const std::string& PrintText, double PrintPos);
    void EmitPatternParam(bool KeepPositions);
    void FinishMember();
    int FaceNumber(int KeyIndex) const;
    int SlotFace(int Slot) const;
    // The joint dimensions of a set; LetterOnly just puts the ABC values
    // of the table letter into D1 and D2.
    void Dims(TJointDimRec& D, int SetNo, bool Checked, double Wf, double Hf, double Wm, double Hm, int Letter,
              bool LetterOnly = false) const;
    void EndPatterns(int End);
    void EndFacePatterns(int End);
    void SidePatterns();
    void JointPointPatterns();
    void ListPatterns();
    void Count(int Index) { ++fPatternCounts.at(static_cast<size_t>(Index)); }

    void Header(const TNCSet& Set);
    size_t MemberBlock(const TStringList& Fields, size_t Next);
    void ProcessBlock(const std::string& Line);

    std::array<std::string, 8> fHeader;
    int fStoreys = 0;
    std::vector<std::string> fSpecies, fGrades;
    std::array<int, 12> fClassCounts{};
    std::array<int, 30> fPatternCounts{};
    std::vector<std::string> fCollected;
    TStringList fCodeTable;
    std::unique_ptr<TGridLabelOverride> fLabels;
    // The member being collected.
    const TNCSet* fSet = nullptr;
    const TKakoData* fKako = nullptr;
    bool fVertical = false;
    int fNumber = 0, fNextNumber = 0, fSpeciesIndex = 0, fGradeIndex = 0;
    std::string fName1, fName2;
    ou002::TNCParam fP;
    std::vector<std::string> fMemberLines;
    std::vector<TPrint> fPrints;
    std::string fBytes;
    TStringList fListing;
};

// Registers the writers of kinds 3, 6 and 12 with the NC dispatch.
void RegisterMarkingAndPatternWriters();
