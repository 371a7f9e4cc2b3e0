// The hardware maker's fitting and set masters: menu rule, duplicate rule,
// list rows and the all-or-nothing write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/set_masters_model.h"
#include "platform/files.h"
#include "tests/support/scoped_global.h"

namespace fs = std::filesystem;

namespace {

// Every test starts with gMetalPath on a scratch folder and three shared fittings: the blank at
// index 0, M12 at 1 and 柱金物A at 2. Codes and counts in the tests rest on that order, so a fitting
// added here shifts them.
class SetMasters : public ::testing::Test {
protected:
    void SetUp() override {
        fMetal.emplace(gMetalPath, fScratch.Dir());
        LoadMasterLists();
        TMastGeneral blank;  // the fittings keep a code-0 record first
        blank.Name = "なし";
        blank.Ints[1] = 99;
        gMastMetal->Append(blank);
        Fitting("M12", 3);
        Fitting("柱金物A", 1);
    }
    void TearDown() override { FreeMasterLists(); }
    // Appends straight to the shared list, past the model's own rules. Ints[1] holds the fitting
    // kind; M12 gets 3, which the list later shows as ボルト.
    static void Fitting(const char* Name, Integer Kind) {
        TMastGeneral f;
        f.Name = Name;
        f.Ints[1] = Kind;
        gMastMetal->Append(f);
    }
    // Each call replaces the whole ini, since ofstream truncates, and the tests make it before
    // they build the model that is to see the value. Binary mode keeps the CR LF as written.
    void Placement(int Value) {
        std::ofstream(fs::path(fScratch.Dir()) / "MetalMaker.ini", std::ios::binary)
            << "[\x89\xef\x8e\xd0]\r\n\x94\x7a\x92\x75=" << Value << "\r\n";  // [会社] 配置=
    }
    // Ints[0] and Ints[1] bound the range and Ints[3] is a fitting's index in the metal list, so a
    // PinCode of 1 means M12. Ints[2] keeps its default.
    static TMastGeneral Pin(Integer Min, Integer Max, Integer PinCode) {
        TMastGeneral r;
        r.Ints[0] = Min;
        r.Ints[1] = Max;
        r.Ints[3] = PinCode;
        return r;
    }

    // The temporary lives to the end of the call it is passed to.
    static const TMastGeneral* P(const TMastGeneral& Rec) { return &Rec; }

    TScratchFolder fScratch;
    std::optional<TScopedGlobal<std::string>> fMetal;
};

}  // namespace

// Placement 7 alone still offers the plain pin page. Adding a fitting of kind 4 through list 0
// swaps it for the two JS pages in the same model, without a save.
TEST_F(SetMasters, PinAddedWithPlacementSevenSwapsThePinPagesAtOnce) {
    Placement(7);
    TSetMastersModel m;
    ASSERT_EQ(m.Placement(), 7);
    TSetMasterMenu menu = m.Menu();
    EXPECT_TRUE(menu.Bolt);
    EXPECT_FALSE(menu.Rag);
    EXPECT_TRUE(menu.Pin);
    EXPECT_FALSE(menu.JSPin || menu.JSPinSelf);
    TMastGeneral pin;
    pin.Name = "DP12";
    pin.Ints[1] = 4;
    ASSERT_TRUE(m.RunAction(0, maAdd, -1, &pin).Changed);
    menu = m.Menu();
    EXPECT_FALSE(menu.Pin);
    EXPECT_TRUE(menu.JSPin && menu.JSPinSelf);
}

// The kind 4 fitting leaves the plain pin page in place when the placement is 3. With 7, the HDP
// column hardware brings the plain page back beside the JS one and adds HDP to its caption.
TEST_F(SetMasters, PinPagesOfOtherMakersAndTheHdpCaption) {
    Placement(3);
    Fitting("DP12", 4);
    {
        TSetMastersModel m;
        EXPECT_TRUE(m.Menu().Pin);
        EXPECT_FALSE(m.Menu().JSPin);
    }
    Placement(7);
    TMetalData hdp;
    hdp.Name = "HDP";
    gMastColmMetal->AddCopy(hdp);
    gMastColmMetal->Get(0)->Ints[10] = 31;
    TSetMastersModel m;
    EXPECT_TRUE(m.Menu().Pin && m.Menu().JSPin);
    EXPECT_EQ(m.Menu().PinCaption, "ピン設定(HDP)");
}

// The range 90 to 120 with code 1 is refused the second time and the list stays at one record; 121
// in place of 120 is enough to make it a new one. A null record is answered as missing input.
TEST_F(SetMasters, PinSetEqualInAllIntegersIsADuplicate) {
    Placement(8);
    TSetMastersModel m;
    ASSERT_TRUE(m.RunAction(1, maAdd, -1, P(Pin(90, 120, 1))).Changed);
    TMasterActionResult r = m.RunAction(1, maAdd, -1, P(Pin(90, 120, 1)));
    EXPECT_EQ(r.Message, "同じマスターが登録されています。");
    EXPECT_EQ(r.MessageCaption, "重複確認");
    EXPECT_EQ(m.List(1).Count(), 1);
    EXPECT_TRUE(m.RunAction(1, maAdd, -1, P(Pin(90, 121, 1))).Changed);
    EXPECT_EQ(m.RunAction(1, maAdd, -1, nullptr).Message, "未入力項目があります。");
    // Code 1 is printed as the fitting's name M12, looked up past the blank at index 0.
    EXPECT_EQ(m.Rows(1)[0], (std::vector<std::string>{"0", "90", "120", "一般", "M12", "共通"}));
}

// Row numbers run one behind list indexes: row 1 shows index 2, 柱金物A. Deleting row 0 removes M12
// at index 1, and 柱金物A moves up into that place.
TEST_F(SetMasters, FittingsHideTheirFirstRecord) {
    TSetMastersModel m;
    const auto rows = m.Rows(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "M12", "個", "0", "ボルト"}));
    EXPECT_EQ(m.RunAction(0, maShow, 1, nullptr).ShownGeneral.Name, "柱金物A");
    EXPECT_TRUE(TSetMastersModel::FittingKindLocked(m.RunAction(0, maShow, 1, nullptr).ShownGeneral));
    EXPECT_TRUE(m.RunAction(0, maDelete, 0, nullptr).Changed);
    EXPECT_EQ(m.List(0).Get(1)->Name, "柱金物A");
}

TEST_F(SetMasters, ConfirmWritesAllSixFilesAndTheSharedFittings) {
    TSetMastersModel m;
    ASSERT_TRUE(m.RunAction(1, maAdd, -1, P(Pin(1, 2, 1))).Changed);
    TMastGeneral screw;
    screw.Name = "LS";
    screw.Ints[1] = 5;
    ASSERT_TRUE(m.RunAction(0, maAdd, -1, &screw).Changed);
    EXPECT_EQ(gMastMetal->Count(), 3);  // nothing shared before 確定
    std::string error;
    ASSERT_TRUE(m.Save(error)) << error;
    for (const char* f : {"MastMetal.CSV", "MastPinSet.CSV", "MastBoltSet.CSV", "MastRagscrewSet.CSV",
                          "MastJSPinSet.CSV", "MastJSPinSelfSet.CSV"})
        EXPECT_TRUE(fs::exists(fs::path(fScratch.Dir()) / f)) << f;
    // The staging folder must be gone once its files have been moved into place.
    EXPECT_FALSE(fs::exists(fs::path(fScratch.Dir()) / ".nuperaku-save"));
    EXPECT_EQ(gMastMetal->Count(), 4);
    // A fresh list read from disk proves the content and not just that the file exists; Ints[1] is
    // the upper bound 2 given to Pin.
    TList_MastGeneral back("\\MastPinSet.CSV");
    back.LoadFromFolder(gMetalPath);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get(0)->Ints[1], 2);
}

// Puts an old pin file in place, then makes one of the six writes fail. The old bytes must
// survive, no fitting file may appear and the shared list must keep its three records.
TEST_F(SetMasters, FailedConfirmReplacesNothing) {
    std::ofstream(fs::path(fScratch.Dir()) / "MastPinSet.CSV", std::ios::binary) << "10003\r\n0\r\n";
    TSetMastersModel m;
    ASSERT_TRUE(m.RunAction(1, maAdd, -1, P(Pin(1, 2, 1))).Changed);
    // A folder where a staged file must go makes that write fail.
    fs::create_directories(fs::path(fScratch.Dir()) / ".nuperaku-save" / "MastBoltSet.CSV");
    std::string error;
    EXPECT_FALSE(m.Save(error));
    EXPECT_NE(error.find("MastBoltSet.CSV"), std::string::npos) << error;
    EXPECT_EQ(TScratchFolder::ReadBytes((fs::path(fScratch.Dir()) / "MastPinSet.CSV").string()), "10003\r\n0\r\n");
    EXPECT_FALSE(fs::exists(fs::path(fScratch.Dir()) / "MastMetal.CSV"));
    EXPECT_EQ(gMastMetal->Count(), 3);
}
