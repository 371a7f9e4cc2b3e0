#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_kinds.h"
#include "core/settings/nc_machine_settings.h"
#include "platform/string_list.h"

// The joint and machining settings of one operation, read once from the
// master folder's "NCMaker.ini", the project's joint settings file and the
// selected machine environment file. Built per operation and never kept.

struct TNcMakerRec {
    const char* Name;
    uint8_t Kind;
};
// Rows 0..20; row 0 (empty name, kind 0) is never matched.
extern const std::array<TNcMakerRec, 21> cNcMakers;

// The NC kind of a maker name: exact, case-sensitive; 0 when unknown.
uint8_t NcKindOfMaker(const std::string& Name);
// The NC kind of the maker that the master folder's "NCMaker.ini" names;
// 0 without the file or with an unknown maker.
uint8_t NcKindOfMasterFolder(const std::string& MasterDir);
// The maker name the master folder's "NCMaker.ini" gives ([機械メーカー]
// 会社名), "" without the file.
std::string NcMakerNameOfMasterFolder(const std::string& MasterDir);
// Why Cannot ("NC出力を実行できません") may not be done when the installation
// names the maker Name and no row of the maker table carries it: every
// reader would take kind 0, no machine, without a word. "" for a known name
// and for the empty one (no machine served). File is the NCMaker.ini path.
std::string UnknownNcMakerText(const std::string& Name, const std::string& File, const std::string& Cannot);

// The lengths of the machine environment file its page edits as text and
// the machining reads loosely (StrToInner100): the cutter radii, the print
// distances and positions, the router and drop-housing lengths.
struct TMachineEnvLengthKey {
    const char* Section;
    const char* Key;
    const char* Default;
};
extern const std::array<TMachineEnvLengthKey, 20> cMachineEnvLengthKeys;

// The なぶり rows of the machine environment file: the flag "0" or "1",
// then the width and depth in mm, which the joint decision reads by their
// digits. A row that is none of these is noted on Ini as unfit.
void NoteUnfitNaburi(const TMemIniFile& Ini);

// Why the machine environment file (標準.ini and the like) or the master
// folder's NCMaker.ini cannot be read whole, "" when it can or is missing:
// empty of text but not of bytes, cut inside a line, or without a row
// that a table's count names. A cut between whole tables is not seen.
std::string MachineEnvFileDamage(const std::string& Path);
std::string NcMakerFileDamage(const std::string& MasterDir);

class TNCSet {
public:
    TNCSet(const std::string& MasterDir, const std::string& JointSettingsPath, const std::string& MachineEnvPath);

    TArikamaSet& GetArikamaSet(int Number);
    const TArikamaSet& GetArikamaSet(int Number) const;
    double GetCutterRadius(int Index) const;

    uint8_t NcKind = 0;
    std::string MakerName;
    TStringList MakerList;  // maker name, NC kind as object
    std::unique_ptr<TMachineIni> MachineIni;
    std::unique_ptr<TNCEnvIni> EnvIni;
    std::array<std::unique_ptr<TArikamaSet>, TArikamaSet::cSetCount> ArikamaSets;
    std::unique_ptr<THozoSet> HozoSet;
    std::array<double, 2> CutterRadii{};
    double RouterMinLength = 0;
    TStringList PrintAbbrevs;
    TStringList MetalAbbrevs;
    double DropHousingMinRest = 0;
    // The values of cMachineEnvLengthKeys, in its order, internal units.
    std::array<double, 20> MachineEnvLengths{};
    // The value of Section/Key among cMachineEnvLengthKeys; ERangeError for
    // a key not among them (a programming error).
    double MachineEnvLength(std::string_view Section, std::string_view Key) const;

    // What could not be read and took its default, one Japanese line each.
    std::vector<std::string> LoadProblems;

    // The machine environment file (標準.ini and the like) and its values
    // no field could hold, "[section] key=value", read as their defaults.
    std::string MachineEnvFile;
    std::vector<std::string> MachineEnvUnfit;
    // The same of the maker's machine settings ("NCMaker.ini").
    std::string MakerFile;
    std::vector<std::string> MakerUnfit;
    // Why Caption may not run on these settings, "" when it may: data
    // made from the defaults standing in for the file's values would be
    // wrong. Names the file, each value and the way out.
    std::string MachineEnvRefusal(const std::string& Caption) const;
};
