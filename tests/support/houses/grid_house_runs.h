#pragma once

// The grid house with the program-wide settings its whole-house runs read,
// and the machined results of a building written as files (the NC output of
// a kind over every machined member, the tally CSV), so that two runs can
// be compared byte for byte: the house benchmarks compare two builds, the
// tests a building handed in against the same building open.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "calc/driver/calc_phases_testing.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_as_route.h"
#include "calc/members/section_phases.h"
#include "calc/performance/keisan_perf_route.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "joints/decisions/joint_environment.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/runs/reset_joints.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/machined_members.h"
#include "machining/model_machining.h"
#include "machining/nc_dispatch.h"
#include "model/access/member_access.h"
#include "model/tables/element_kinds.h"
#include "nc/nc_writers.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tally/member_takeoff.h"
#include "tally/tally_csv.h"
#include "tally/tally_data_file.h"
#include "tally/tally_records.h"
#include "tally/tally_result_view.h"
#include "tests/support/houses/grid_house.h"
#include "tests/support/houses/one_storey_house.h"
#include "tests/support/scratch_folder.h"

// The program-wide settings every run reads: shipped masters, a metal
// maker placing column hardware from the calculation (scheme 8), empty
// joint and machine settings, and the calculation phases and NC writers as
// the program installs them.
class TGridHouseProgram {
public:
    TGridHouseProgram() {
        if (fRoot.empty()) fRoot = std::filesystem::temp_directory_path().string();
        gMetalPath = fRoot;
        SetOpenProjectIniSFileForTest(fRoot + "/仕口設定.ini");
        gIniMFile = fRoot + "/machine.ini";
        {
            TMemIniFile ini(gMetalPath + "/MetalMaker.ini");
            ini.WriteInteger("会社", "配置", 8);
            ini.WriteBool("会社", "在来", true);
            ini.WriteBool("在来", "ホゾ", true);
            ini.UpdateFile();
        }
        TStringList empty;
        empty.Add(";");
        empty.SaveToFile(gIniSFile);
        empty.SaveToFile(gIniMFile);
        TExtractHouse::LoadShippedMasters();
        ClearCalcPhases();
        InstallPerformanceRoute();
        InstallAllowableStressRoute();
        InstallSectionModelPhases();
        InstallJointPhases();
        InstallFoundationPhases();
        RegisterNcWriters();
    }
    ~TGridHouseProgram() {
        ClearCalcPhases();
        FreeMasterLists();
    }
    TGridHouseProgram(const TGridHouseProgram&) = delete;
    TGridHouseProgram& operator=(const TGridHouseProgram&) = delete;

private:
    TScratchFolder fFolder;
    std::string fRoot = fFolder.Dir();
    TModelJointRulesScope fJointRules;
    TModelMachiningScope fMachining{Model()};
};

// One grid house with its project folder (house code "123"); the house is
// the open document unless Open is false.
struct TGridHouseProject {
    TGridHouseProject(int BaysX, int BaysY, bool Open = true, int RoofBlockX = 0, int RoofBlockY = 0,
                      bool LShapedRoofs = false)
        : House(BaysX, BaysY, Open, RoofBlockX, RoofBlockY, LShapedRoofs) {
        TBuilder b;
        b.SetItem(9, "123");
        b.Save(Folder.Path());
    }
    TProjectFolder Folder;
    TGridHouse House;
};

// The automatic joint re-set over the whole house.
inline void ResetGridHouseJoints(TGridHouseProject& H) {
    ResetJointsCommand(*H.House.M, false, 0, {0, 0}, false, nullptr, H.House.Root, H.House.Warnings);
}

inline TProcessKindSet EveryProcessKind() {
    TProcessKindSet kinds;
    for (int k = 0; k < 45; ++k) kinds.Include(k);
    return kinds;
}

// Stock masters for columns and beams, and the members' codes pointing at
// them, so every column and beam becomes a tally line.
inline void PrepareGridHouseTally(TGridHouse& H) {
    InitTallyLists();
    gMasterDataList->AddMaster(0, 1, 2, 3, -1, TStringList());
    gMasterDataList->AddMaster(1, 1, 2, 4, -1, TStringList());
    for (int32_t i = 1; i <= H.M->Columns.Count(); ++i) {
        TColmRec c = H.M->Columns[i];
        c.MatCode1 = 1, c.MatCode2 = 2, c.MatCode3 = 3;
        H.M->Columns[i] = c;
    }
    for (int32_t i = 1; i <= H.M->Beams.Count(); ++i) {
        TBeamRec b = H.M->Beams[i];
        b.MatCode1 = 1, b.MatCode2 = 2, b.MatCode3 = 4;
        H.M->Beams[i] = b;
    }
}

inline void WriteResultFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

// The NC output of a kind over every machined member of the building into
// Out/nc/ (kind 2) or Out/nc<kind>/.
inline void WriteNcResults(const BuildingModel& Building, const std::string& Out, uint8_t Kind = 2) {
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    set.NcKind = Kind;
    TErrorEnvSet env;
    TNcOutputRun run(Building);
    PrepareNcOutputByKind(run, set.NcKind, set);
    TMachinedMemberList list;
    ListMachinedMembers(Building, set, EveryProcessKind(), list);
    auto kako = std::make_unique<TKakoData>();
    const TSettingsFilesHeld held;
    for (const TMachinedMemberItem& it : list.Items) {
        MakeKakoData(Building, KakoMode({0}), set, it.OfsIndex, *kako);
        const Byte kind = GetMemberKindOfIndex(Building, it.OfsIndex);
        CollectNcMembersByKind(run, set.NcKind, set, kind == kKindColumn || kind == kKindTuka, env, *kako, nullptr);
    }
    std::string nc = Out + (Kind == 2 ? std::string("/nc/") : "/nc" + std::to_string(Kind) + "/");
    std::filesystem::create_directories(nc);
    WriteNcFilesByKind(run, set.NcKind, set, nc, 0);
}

// The tally take-off of the building with its hardware as Out/tally.csv.
inline void WriteTallyResult(const BuildingModel& Building, const std::string& Out) {
    MakeMemberTally(Building, 0, true);
    TStringList csv;
    BuildTallyCsvLines("集計", *gPreDataList, csv);
    std::string text;
    for (int i = 0; i < csv.Count(); ++i) text += csv[i] + "\r\n";
    WriteResultFile(Out + "/tally.csv", text);
}

// Every line as 集計 leaves it (sorted, cut into stocks, the stock and
// hardware take-offs added), as its data file holds them.
inline void WriteTallyCommandResult(const BuildingModel& Building, const std::string& Out) {
    gPreDataList->Clear();
    RunTallyTakeOff(Building, true, NullProgressWindow());
    WriteResultFile(Out + "/tally_command.dat", TallyDataBytes());
}
