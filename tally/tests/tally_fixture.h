#pragma once

// A tally with its own project folder, 環境.ini, master folder and master
// lists; every list and global is put back when the test ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "tally/tally_records.h"
#include "tests/support/scoped_global.h"

class TallyTest : public ::testing::Test {
protected:
    TallyTest()
        : fRoot("tally_test"),
          fDataDir(fRoot.Path() + "物件A"),
          fIniFile(fRoot.Path() + "物件A/環境.ini"),
          fMastDir(gMastDir, fRoot.Path() + "Master"),
          fAppPath(gAppPath, fRoot.Path()),
          fReportKind(gTallyReportKind, 0) {
        ForceDirectories(gDataDir);
        ForceDirectories(gMastDir);
        fMastSet = std::exchange(gMastSet, std::make_unique<TMastSet>());
        fMastData = std::exchange(gMastData, std::make_unique<TList_MastData>());
        fBuzaiSyukei = std::exchange(gMastBuzaiSyukei, nullptr);
        InitTallyLists();
    }
    ~TallyTest() override {
        FreeTallyLists();
        gMastSet = std::move(fMastSet);
        gMastData = std::move(fMastData);
        gMastBuzaiSyukei = std::move(fBuzaiSyukei);
    }

    // [section] key=value lines into the project's 環境.ini.
    void SetEnv(const std::string& Section, const std::string& Key, const std::string& Value) {
        TMemIniFile ini(gIniFile);
        ini.WriteString(Section, Key, Value);
        ini.UpdateFile();
    }

    // A stock master of tally type 0 with the given stock-length texts.
    int AddMaster(std::initializer_list<const char*> Entries, Integer Material = 1, Integer W = 2, Integer H = 3) {
        TStringList e;
        for (const char* s : Entries) e.Add(s);
        return gMasterDataList->AddMaster(0, Material, W, H, -1, e);
    }

    // A member line of category 0 with its cutting length.
    static TPreData Line(int Master, Integer Rounded, Integer Count = 1, Byte Floor = 1) {
        TPreData r;
        r.Category = 0;
        r.MemberType = 0;
        r.Floor = Floor;
        r.MasterIndex = Master;
        r.RoundedLength = Rounded;
        r.Length = Rounded;
        r.Count = Count;
        r.Width = 105;
        r.Height = 105;
        return r;
    }

    TPreData& Rec(int i) { return *gPreDataList->GetItem(i); }

    TPrivateFolder fRoot;
    TScopedOpenProjectDir fDataDir;
    TScopedOpenProjectIniFile fIniFile;
    TScopedGlobal<std::string> fMastDir, fAppPath;
    TScopedGlobal<Integer> fReportKind;
    std::unique_ptr<TMastSet> fMastSet;
    std::unique_ptr<TList_MastData> fMastData;
    std::unique_ptr<TList_MastGeneral> fBuzaiSyukei;
};
