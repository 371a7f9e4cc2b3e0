#pragma once

// The tally's keys of the project's 環境.ini, read afresh by every step, and
// the 21 type sets that choose which member types each sheet shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tally/tally_records.h"

class TMemIniFile;

class TSyukeiEnv {
public:
    TSyukeiEnv() { Load(); }
    explicit TSyukeiEnv(const TMemIniFile& Ini) { Load(Ini); }
    virtual ~TSyukeiEnv() = default;

    double ClearLength = 0;     // kerf before every piece after the first (鋸幅)
    double EndCutLength = 0;    // cut once from the start of a stock length (端切)
    std::string OfficeName;
    std::array<std::string, cTallyReportKinds> FormNumbers;
    double ShortPieceLength = 750;
    double SawWidth = 15;
    // "[section] key=value" of the lengths that read as their defaults.
    std::vector<std::string> Unfit;

private:
    void Load();
    void Load(const TMemIniFile& Ini);
};

// Why Caption may not run on the tally's keys of 環境.ini, "" when it may:
// a length, choice or switch no field holds would tally by its default.
// Names the file, each value and the way out.
std::string TallySettingsRefusal(const std::string& Caption);

// [集計] 有効桁数 as a rounding step: 1000, 500, 100, 50, 10, 5, else 0.
int TallyRoundingStep();
int TallyRoundingStepOf(int Digits);
// [集計] 木取り取回し範囲: 0 across storeys, 1 within one storey.
int TallyCuttingRange();

// Every type in every set, then the false [集計] "k_name" keys cleared.
void FillTallyTypeSets();
bool TallyTypeSetContains(int ReportKind, int MemberType);
