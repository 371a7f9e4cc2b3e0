#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "joints/hardware/placement_driver.h"
#include "joints/services/placement_services.h"
#include "joints/schemes/scheme10.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "platform/ini_file.h"
#include "platform/progress.h"

namespace {

// ApplePinSet.ini of the fixture: "ピッチ" 240 → 50, 50, 50 mm; 270 →
// seven of 30 mm; "ピッチ_柱" 120 → 40, 40; "梁背本数" 210 → 2, 120 → 2,
// 270 → 7; "ピッチ_継手" 240 → 60, 60, 60 with "梁背本数_継手" 3.
class TScheme10 : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TApplePinSet Pins;
    TMetalPlaceSettings S;
    TStringList Errors;

    TScheme10() {
        std::filesystem::copy_file(std::string(NUPERAKU_FIXTURES) + "/ApplePinSet.ini",
                                   gMetalPath + "/ApplePinSet.ini");
        Pins.Load(gMetalPath);
        for (Integer kind : {1, 2, 7, 8}) {
            TMetalData r;
            r.SetCode(700 + kind);
            r.SetInt(10, kind);
            gMastColmMetal->AddCopy(r);
        }
    }
    Integer Beam(TPoint2D A, TPoint2D B, double W, double D, double Z = 0) {
        TBeamRec r{};
        r.Line = {A, B};
        r.Width = W;
        r.Depth = D;
        r.Z = Z;
        r.Floor = 2;
        return OfsBaseValue(kBaseBeam) + P.M->Beams[AddBeam(Model(), r, 0, 0)].ID;
    }
    Integer Joint(Integer Member, Byte End, Byte Code = 1) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, Code, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    static TKanaRec Rec(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k;
    }
    // (kind, height in hundredths of a mm) of the record's pins.
    static std::vector<std::pair<int, double>> PinsOf(Integer No) {
        const TKanaRec k = Rec(No);
        std::vector<std::pair<int, double>> out;
        for (Integer i = 0; i < k.SubCount; ++i) {
            const TKanaSubEntry e = k.Subs.get(static_cast<size_t>(i));
            out.emplace_back(int(e.Kind), double(e.Value));
        }
        return out;
    }
    int ErrorsWith(const std::string& Text) const {
        int n = 0;
        for (int i = 0; i < Errors.Count(); ++i)
            if (Errors[i].find(",144,") != std::string::npos && Errors[i].find(Text) != std::string::npos) ++n;
        return n;
    }
};

using TPins = std::vector<std::pair<int, double>>;

TEST(ApplePinKind, KindsByThroughAndWidth) {
    EXPECT_EQ(ApplePinKind(0, 1), 0);
    EXPECT_EQ(ApplePinKind(0, 2), 1);
    EXPECT_EQ(ApplePinKind(1, 1), 2);
    EXPECT_EQ(ApplePinKind(1, 2), 3);
    EXPECT_EQ(ApplePinKind(1, 0), 0);
}

// A 120 x 240 host (class 7) with 105 x 210 beams from both sides.
TEST_F(TScheme10, HostThroughPinsAtOneLevelNoneAtTwo) {
    const Integer host = Beam({0, 600000}, {364000, 600000}, 12000, 24000);
    const Integer south = Beam({182000, 400000}, {182000, 594000}, 10500, 21000);
    const Integer north = Beam({182000, 606000}, {182000, 800000}, 10500, 21000);
    const Integer a = Joint(south, 1), b = Joint(north, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Pos = 182000;
    it.MemberId = {south, north, 0, 0};
    it.MemberEnd = {1, 0, 0, 0};
    PlaceHostMetals10(Model(), Pins, host, 0, list, &Errors);
    // Two pins (count for 210), 50 mm apart from the host's top; shared.
    EXPECT_EQ(PinsOf(a), (TPins{{3, -5000}, {3, -10000}}));
    EXPECT_EQ(PinsOf(b), (TPins{{3, -5000}, {3, -10000}}));
    EXPECT_EQ(int(Rec(a).Byte79), 0);
    // At different levels: the pins are not renewed.
    list.Item(1).Level = {0, -3000, 0, 0};
    const Integer c = Joint(south, 1), d = Joint(north, 0);
    PlaceHostMetals10(Model(), Pins, host, 0, list, &Errors);
    EXPECT_TRUE(PinsOf(c).empty());
    EXPECT_TRUE(PinsOf(d).empty());
    EXPECT_EQ(Errors.Count(), 0);
}

TEST_F(TScheme10, OneSidedPinsAndTheHousingOpposite) {
    const Integer host = Beam({0, 600000}, {364000, 600000}, 12000, 24000);
    const Integer south = Beam({182000, 400000}, {182000, 594000}, 10500, 21000);
    const Integer small = Beam({182000, 604500}, {182000, 800000}, 9000, 9000);
    const Integer a = Joint(south, 1), h = Joint(small, 0, 7);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Pos = 182000;
    it.MemberId = {south, small, 0, 0};
    it.MemberEnd = {1, 0, 0, 0};
    PlaceHostMetals10(Model(), Pins, host, 0, list, &Errors);
    EXPECT_EQ(PinsOf(a), (TPins{{1, -5000}, {1, -10000}}));  // one-sided, 120 host
    EXPECT_EQ(int(Rec(h).Code), 19);
    EXPECT_DOUBLE_EQ(double(Rec(h).Real145), 1500);
}

TEST_F(TScheme10, SideOffsetReportsAndPlacesNothing) {
    const Integer host = Beam({0, 600000}, {364000, 600000}, 12000, 24000);
    // The south beam's axis at x = 1820 mm; a north beam 90 mm off it at a
    // second junction.
    const Integer south = Beam({182000, 400000}, {182000, 594000}, 10500, 21000);
    const Integer north = Beam({191000, 606000}, {191000, 800000}, 10500, 21000);
    const Integer a = Joint(south, 1);
    TJunctionList list;
    TJunctionItem& one = list.AddItem();
    one.Pos = 182000;
    one.MemberId = {south, 0, 0, 0};
    one.MemberEnd = {1, 0, 0, 0};
    TJunctionItem& two = list.AddItem();
    two.Pos = 191000;
    two.MemberId = {0, north, 0, 0};
    EXPECT_FALSE(HasNoSideOffset(Model(), south, 1, list));
    PlaceHostMetals10(Model(), Pins, host, 0, list, &Errors);
    EXPECT_TRUE(PinsOf(a).empty());
    EXPECT_GE(ErrorsWith("片引き芯ズレ"), 1);
    // 100 mm off, or on the axis: no offset.
    const Integer far = Beam({192000, 606000}, {192000, 800000}, 10500, 21000);
    list.Item(2).MemberId = {0, far, 0, 0};
    EXPECT_TRUE(HasNoSideOffset(Model(), south, 1, list));
    const Integer on = Beam({182000, 606000}, {182000, 800000}, 10500, 21000);
    list.Item(2).MemberId = {0, on, 0, 0};
    EXPECT_TRUE(HasNoSideOffset(Model(), south, 1, list));
}

// Faces 0 and 2 of the 105 mm west column: 105 x 120 beams at one level.
TEST_F(TScheme10, ColumnThroughPins) {
    const Integer w = Beam({-200000, 0}, {-5250, 0}, 10500, 12000);
    const Integer e = Beam({5250, 0}, {200000, 0}, 10500, 12000);
    const Integer a = Joint(w, 1), b = Joint(e, 0);
    TJunctionList list;
    TJunctionItem& it = list.AddItem();
    it.Pos = 300000;
    it.MemberId = {w, 0, e, 0};
    it.MemberEnd = {1, 0, 0, 0};
    PlaceColumnMetals10(Model(), Pins, S, P.Col[0], list, &Errors);
    EXPECT_EQ(PinsOf(a), (TPins{{2, -4000}, {2, -8000}}));
    EXPECT_EQ(PinsOf(b), (TPins{{2, -4000}, {2, -8000}}));
}

// The same junction at a column of 105 x 120 or 120 x 105 mm turned 0 to
// 270 degrees: its pins are those of the width the plan lays across the
// column's west and east faces. A quarter turn once or three times lays the
// record's depth there: 105 x 120 at 90 degrees is 120 wide, through pins
// of the 120 class (kind 3); 120 x 105 at 90 degrees is 105 wide (kind 2).
TEST_F(TScheme10, ColumnPinClassByThePlanSection) {
    struct Case {
        double Width, Depth, Angle;  // mm, tenths of a degree
        int Kind;
    };
    const Case cases[] = {{105, 120, 0, 2},    {105, 120, 900, 3}, {105, 120, 1800, 2}, {105, 120, 2700, 3},
                          {120, 105, 0, 3},    {120, 105, 900, 2}, {120, 105, 1800, 3}, {120, 105, 2700, 2},
                          {105, 120, 450, 3},  {105, 120, 449, 2}};
    const Integer w = Beam({-200000, 0}, {-6000, 0}, 10500, 12000);
    const Integer e = Beam({6000, 0}, {200000, 0}, 10500, 12000);
    for (const Case& c : cases) {
        TColmRec col = P.M->Columns[1];
        col.Width = c.Width * 100;
        col.Depth = c.Depth * 100;
        col.Angle = c.Angle;
        P.M->Columns[1] = col;
        const Integer a = Joint(w, 1), b = Joint(e, 0);
        TJunctionList list;
        TJunctionItem& it = list.AddItem();
        it.Pos = 300000;
        it.MemberId = {w, 0, e, 0};
        it.MemberEnd = {1, 0, 0, 0};
        PlaceColumnMetals10(Model(), Pins, S, P.Col[0], list, &Errors);
        const TPins worked{{c.Kind, -4000}, {c.Kind, -8000}};
        EXPECT_EQ(PinsOf(a), worked) << c.Width << " x " << c.Depth << " at " << c.Angle;
        EXPECT_EQ(PinsOf(b), worked) << c.Width << " x " << c.Depth << " at " << c.Angle;
    }
}

TEST_F(TScheme10, SplicePinsBelowTheTop) {
    // 105 x 240 beams in line: the male half (鎌継手オス, code 5) takes kind 4.
    const Integer w = Beam({0, 900000}, {182000, 900000}, 10500, 24000);
    const Integer e = Beam({182000, 900000}, {364000, 900000}, 10500, 24000);
    const Integer m = Joint(w, 1, 5), f = Joint(e, 0, 6);
    PlaceEndMetals10(Model(), Pins, 1, w, e, &Errors);
    PlaceEndMetals10(Model(), Pins, 0, e, w, &Errors);
    EXPECT_EQ(PinsOf(m), (TPins{{4, -6000}, {4, -12000}, {4, -18000}}));
    EXPECT_EQ(PinsOf(f), (TPins{{5, -6000}, {5, -12000}, {5, -18000}}));
    // A 150 mm wide beam gets none.
    const Integer wide = Beam({0, 950000}, {182000, 950000}, 15000, 24000);
    const Integer x = Joint(wide, 1, 5);
    PlaceEndMetals10(Model(), Pins, 1, wide, e, &Errors);
    EXPECT_TRUE(PinsOf(x).empty());
}

// Through the driver: the portal's 105 x 210 beam butts into the girder
// alone. A count line giving seven pins for 210 against seven 30 mm
// pitches for the 240 mm girder: five are kept, one error, the run ends.
TEST_F(TScheme10, SevenPinsKeepFiveAndTheRunCompletes) {
    {
        TMemIniFile ini(gMetalPath + "/ApplePinSet.ini");
        ini.WriteString("梁背本数", "0", "200,220,7");
        ini.WriteString("ピッチ", "0", "240,7,30,30,30,30,30,30,30");
        ini.UpdateFile();
    }
    Settings.Maker(10, {});
    const Integer b = Joint(P.Beam, 0);
    TBeamRec g = P.M->Beams[1];
    g.Mark = 1;
    P.M->Beams[1] = g;
    InstallScheme10Family();
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), 10, S, 0, &Errors, progress);
    SetHardwareSchemeFamily(10, nullptr);
    EXPECT_EQ(PinsOf(b), (TPins{{0, -3000}, {0, -6000}, {0, -9000}, {0, -12000}, {0, -15000}}));
    EXPECT_EQ(ErrorsWith("ピン数超過"), 1);
}

}  // namespace

namespace {

TEST_F(TScheme10, DamagedPinTableIsToldAndPlacesNothing) {
    {
        TMemIniFile ini(gMetalPath + "/ApplePinSet.ini");
        ini.WriteString("梁背本数", "0", "200,abc,2");
        ini.UpdateFile();
    }
    Settings.Maker(10, {});
    const Integer b = Joint(P.Beam, 0);
    TBeamRec g = P.M->Beams[1];
    g.Mark = 1;
    P.M->Beams[1] = g;
    std::vector<std::string> notices;
    SetJointNoticeSink([&](const std::string&, const std::string& Text) { notices.push_back(Text); });
    InstallScheme10Family();
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), 10, S, 0, &Errors, progress);
    SetHardwareSchemeFamily(10, nullptr);
    SetJointNoticeSink(nullptr);
    EXPECT_TRUE(PinsOf(b).empty());
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices[0].find("梁背本数"), std::string::npos);
}

}  // namespace
