#pragma once

#include <array>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"

class TKakoData;

// NC kind 9 (内外羽柄, secondary members): nine fixed-width work files
// "H<code5>.AA" to ".AI" in the output folder.
namespace nc_ou010 {

constexpr int cWorkListCount = 9;
extern const char* const cWorkListNames[cWorkListCount];
constexpr const char* cUnsafeHouseCodeMessage = "邸コードをファイル名に使えません。";

// One work entry (one end of a member).
struct TNCWorkParam {
    double Position = 0;
    std::string Code = "   ";
    std::array<std::string, 6> Params{"     0", "     0", "     0", "     0", "     0", "     0"};
};

// One member.
struct TNCDataWork {
    std::string Species = "  ";
    std::string Grade = "  ";
    double Width = 0, Height = 0, Length = 0;
    std::string Name = std::string(15, ' ');
    TNCWorkParam Start, End;
    std::vector<TNCWorkParam> Extra;
};

// W(n, p, d): Value / 100 x 10^d rounded half up, padded with Pad to N; a
// value with more digits, a minus sign where zeros pad, or no number raises
// ENcFieldValue.
std::string FormatScaled(int N, char Pad, int Decimals, double Value);
std::string FormatInt(int N, char Pad, long long Value);
// Tenths of a millimetre in six characters.
inline std::string FormatParam(double Value) { return FormatScaled(6, ' ', 1, Value); }

// The list a member kind is filed in.
int WorkListIndex(int MemberKind);
// Sort order of the work files: species and grade, width, height up;
// length down.
bool CompareDataWork(const TNCDataWork& A, const TNCDataWork& B);

void RafterWork(int End, int EndKind, int EaveKind, const TKakoData& K, TNCDataWork& D, TNCWorkParam& W);
void FasciaWork(int End, int EaveKind, const TKakoData& K, TNCDataWork& D, TNCWorkParam& W);

class TOU010Writer : public INcWriter {
public:
    void PrepareNcOutput(TNCSet& Set) override;
    bool CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv, TKakoData& Kako,
                          void* Extra) override;
    void WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t Flag) override;

    const std::string& HouseCode5() const { return fHouseCode5; }
    const std::vector<TNCDataWork>& List(int Index) const { return fLists.at(static_cast<size_t>(Index)); }
    // Species and grade codes of a material (0 when not found).
    static void LookupSpeciesGrade(int MaterialCode, int& Species, int& Grade);

private:
    void WriteWorkFile(std::vector<TNCDataWork>& List, const std::string& FileName, const std::string& Header) const;

    bool fPrepared = false;
    int fSequence = 0;
    std::string fHouseCode5;
    std::array<std::vector<TNCDataWork>, cWorkListCount> fLists;
};

}  // namespace nc_ou010

void RegisterOU010Writer();
