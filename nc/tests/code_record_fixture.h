/*
 * Test base that builds a small project on disk, points the program's global paths at it and runs
 * a code record writer over given members. SetUp creates the folders, the master rows and the
 * machine settings; the setters then write single option files into those folders. Run takes the
 * writer through its three stages, after which Bytes and Exists inspect the output folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "model/tables/level_heights.h"
#include "nc/coderecord/code_record_writer.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

// A project "テスト邸" of house code 123 on 2 storeys, the machine settings
// of the fixture NCMaker.ini and an output folder.
class CodeRecordFixture : public ::testing::Test {
protected:
    // The folders come first because SetHouseCode already saves into the project folder.
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Out());
        ForceDirectories(Debug());
        ForceDirectories(Metal());
        SetHouseCode("123");
        OpenBuildInfo().FloorCount = 2;
        gMastSet = std::make_unique<TMastSet>();
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?特一");
        AddMasterRow(gMastSet->GetSheet(0), 8, "ヒノキ?特一");
        AddMasterRow(gMastSet->GetSheet(0), 9, "ベイマツ集成材?E95");
        set = Settings();
    }
    // gMastSet has no scoped guard among the members, so it is released by hand to keep the rows
    // out of later tests.
    void TearDown() override { gMastSet.reset(); }

    void SetHouseCode(const std::string& Code) {
        TBuilder b;
        b.SetItem(9, Code);
        b.Save(Project());
    }
    void SetMetalMakerType(int Type) {
        TStringList l;
        // The list starts empty and replaces the whole file, so a second call leaves only the
        // newer value.
        l.Add("[会社]");
        l.Add("配置=" + std::to_string(Type));
        l.SaveToFile(Metal() + "/MetalMaker.ini");
    }
    void SetExposedFinish(bool On) {
        TStringList l;
        l.Add("[建物仕様]");
        l.Add(std::string("化粧仕様=") + (On ? "1" : "0"));
        l.SaveToFile(Project() + "/DataWork.ini");
    }
    void SetDebugMarker() {
        TStringList l;
        l.Add("1");
        l.SaveToFile(Debug() + "DebugNC");
    }

    // Project() and Metal() have no trailing slash, so callers add one; Out() and Debug() end in
    // one and take a file name directly.
    std::string Project() const { return folder.Path() + "テスト邸"; }
    std::string Out() const { return folder.Path() + "out/"; }
    std::string Debug() const { return folder.Path() + "debug/"; }
    std::string Metal() const { return folder.Path() + "metal"; }
    std::string Bytes(const std::string& Rel) const { return LoadFileBytes(Out() + Rel); }
    bool Exists(const std::string& Rel) const { return FileExists(Out() + Rel); }

    std::unique_ptr<TNCSet> Settings() const {
        auto s = NcTestSettings(folder.Path(), 2, "田辺鉄工所");
        s->MachineIni = std::make_unique<TMachineIni>(NUPERAKU_FIXTURES "/coderecord", "田辺鉄工所");
        return s;
    }
    TMachineIni& Ini() { return *set->MachineIni; }

    // One run of a writer over the members.
    void Run(nc_coderec::TCodeRecordWriter& W, std::initializer_list<std::pair<TKakoData*, bool>> Members) {
        // Prepare once, collect each member in list order with its flag, then write once for all
        // of them.
        W.PrepareNcOutput(*set);
        for (const auto& m : Members) W.CollectNcMembers(*set, m.second, env, *m.first, nullptr);
        std::string path = Out();
        W.WriteNcFiles(*set, path, 1);
    }

    // Must stay the first member: the guards below build their paths from it, and as members are
    // destroyed in reverse order it outlives them.
    TPrivateFolder folder{"nuperaku-coderec-"};
    TScopedOpenProjectDir dataDir{folder.Path() + "テスト邸"};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "debug/"};
    TScopedGlobal<std::string> metalPath{gMetalPath, folder.Path() + "metal"};
    TScopedGlobal<TBuildInfoRec> buildInfo{OpenBuildInfo()};
    std::unique_ptr<TNCSet> set;
    TErrorEnvSet env;
};

// A horizontal beam of 3640 mm, 105 x 240, on storey 2.
inline std::unique_ptr<TKakoData> BeamKako() {
    // Lengths are in hundredths of a millimetre: 364000 is 3640 mm, 10500 is 105 mm. Master code 7
    // matches the first row added in SetUp.
    auto k = std::make_unique<TKakoData>();
    k->KakoKind = 1;
    k->Floor = 2;
    k->Name = "B3";
    k->Length = 364000;
    k->Length2 = 364000;
    k->Width = 10500;
    k->Height = 24000;
    k->MasterCode = 7;
    k->StartGridName.XName = "ろ";
    k->StartGridName.YName = "二";
    k->EndGridName.XName = "ろ";
    k->EndGridName.YName = "六";
    return k;
}
