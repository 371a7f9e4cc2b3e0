#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machining/nc_dispatch.h"
#include "platform/string_list.h"

class TGridLabelOverride;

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

class TOU002Writer : public INcWriter {
public:
    TOU002Writer();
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

private:
    void Build(const TNCSet& Set);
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
    std::string fBytes;
    TStringList fListing;
};
