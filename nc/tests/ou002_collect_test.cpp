#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU002/ou002_writer.h"
#include "nc/nc_writers.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"

namespace {

std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> f;
    size_t a = 0;
    for (;;) {
        const size_t b = Line.find(',', a);
        f.push_back(Line.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) return f;
        a = b + 1;
    }
}

// Face symbols 1 to 6 per group: 南 1, 東 2, 北 3, 西 4, 柱脚 5, 柱頭 6,
// 上 1, 手前 2, 下 3, 奥 4, 始点 5, 終点 6.
class OU002Collect : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Out());
        OpenBuildInfo().FloorCount = 2;
        NumberFaceMarks(*set->MachineIni);
    }
    std::string Out() const { return folder.Path() + "out/"; }
    std::unique_ptr<TNCSet> Settings() const {
        return NcTestSettings(folder.Path(), 3, "シンクス");
    }
    static void Beam(TKakoData& K, double Length) {
        K.KakoKind = 3;
        K.Width = 10500, K.Height = 24000;
        K.Length = K.Length2 = Length;
        K.Floor = 1;
    }
    static void Column(TKakoData& K) { SquareColumn(K); }

    TPrivateFolder folder{"nuperaku-ou002c-"};
    TScopedOpenProjectDir dataDir{folder.Path()};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedModel model;
    std::unique_ptr<TNCSet> set = Settings();
    TErrorEnvSet env;
};

}  // namespace

// The dovetail end: P0010 with seven variables while J145 is 0 and D0 = D1,
// P0030 with twelve once J145 is set; both on the start face, at 0.
TEST_F(OU002Collect, DovetailEndPatterns) {
    struct {
        double j145;
        const char* name;
        int count;
    } cases[] = {{0, "P0010", 7}, {1000, "P0030", 12}};
    for (const auto& c : cases) {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto K = std::make_unique<TKakoData>();
        Beam(*K, 364000);
        K->StartJoint.Code = 2;
        K->StartJoint.Real145 = c.j145;
        w.CollectNcMembers(*set, false, env, *K, nullptr);
        ASSERT_EQ(w.MemberLines().size(), 2u) << c.name;
        const auto f = Fields(w.MemberLines()[1]);
        EXPECT_EQ(f[0], "5");
        EXPECT_EQ(f[2], "0");
        EXPECT_EQ(f[3], c.name);
        EXPECT_EQ(f[6], std::to_string(c.count));
        EXPECT_EQ(f.size(), 7u + 2u * static_cast<size_t>(c.count));
        EXPECT_EQ(f[7 + 2 * 3], "2") << "H4 D4 + D5 carries direction 2";
        EXPECT_EQ(w.PatternCount(0), 1) << "partner no column: 仕口♂(対梁・桁)";
        // The member line counts the pattern.
        const auto m = Fields(w.MemberLines()[0]);
        EXPECT_EQ(m[0], "2");
        EXPECT_EQ(m[2], "3640");
        EXPECT_EQ(m[3], "105");
        EXPECT_EQ(m[4], "240");
    }
}

// Through-brace holes of a column: through faces 0 and 2 gives P1330 with
// four variables (counter 26); a hole in face 1 only P1010 on 東 with five
// (counter 25). Position is the centre less half the hole's height.
TEST_F(OU002Collect, NukiHolesOfAColumn) {
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Column(*K);
    K->ColmNukiCount = 2;
    TNukiPassRec through{};
    through.Faces = 0b0101;
    through.Width = 1500, through.Depth = 10500, through.Height = 150000, through.EndDist = 3000;
    TNukiPassRec half = through;
    half.Faces = 0b0010;
    half.FaceOffset = 2000;
    K->ColmNuki[1] = through;
    K->ColmNuki[2] = half;
    w.CollectNcMembers(*set, true, env, *K, nullptr);
    ASSERT_EQ(w.MemberLines().size(), 3u);
    EXPECT_EQ(w.MemberLines()[1], "1,0,1447.5,P1330,0,0,4,1,0,3,0,0,105,0,15");
    EXPECT_EQ(w.MemberLines()[2], "2,0,1447.5,P1010,0,0,5,1,0,2,20,0,105,0,15,0,30");
    EXPECT_EQ(w.PatternCount(26), 1);
    EXPECT_EQ(w.PatternCount(25), 1);
    EXPECT_EQ(w.ClassCount(2), 1) << "管柱";
}

// The member line of a column and its print texts: storey + "F" at 0, the
// number at 5 mm, the start's grid name at 10 mm, all in column 1 ("1,").
TEST_F(OU002Collect, ColumnMemberLineAndPrints) {
    set->MachineIni->BantukeCodeList.Clear();
    set->MachineIni->BantukeCodeList.Add("１,8250,8251");
    set->MachineIni->BantukeCodeList.Add("Ｆ,8265,8266");
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Column(*K);
    K->StartGridName.XName = "1";
    K->StartGridName.YName = "い";
    K->StartJoint.Code = 22;  // 平ホゾ上寄: kind 2, direction 3
    K->StartJoint.Real161 = 9000;
    w.CollectNcMembers(*set, true, env, *K, nullptr);
    const std::string tenon = w.MemberLines()[1];
    EXPECT_EQ(Fields(tenon)[3], "P0310");
    EXPECT_EQ(w.PatternCount(20), 1);
    // Column codes read backwards: "１Ｆ" gives 8265, 8250.
    EXPECT_EQ(w.MemberLines()[0],
              "1,0,2730,105,105,2730,90,0,2,3,0,0,0,0,0,0,0,0,0,1,0,１い,,33,1,3,"
              "0,8265,8250,0,0,0,5,0,0,0,0,0,10,0,8250,0,0,0");
    // The whole run writes the member block after the header.
    std::string path = Out();
    w.WriteNcFiles(*set, path, 0);
    EXPECT_TRUE(FileExists(Out() + "00000000.WLC"));
    EXPECT_NE(w.Listing().IndexOf("材区分[1] 材番号[   0] 材長[2730.00] 材幅[105.00] 材成[105.00]"), -1);
}

// A text that would run past the member's end is left out: 3300 per
// character from its position.
TEST_F(OU002Collect, PrintTextsThatDoNotFitAreDropped) {
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Beam(*K, 9900);
    w.CollectNcMembers(*set, false, env, *K, nullptr);
    const auto m = Fields(w.MemberLines()[0]);
    // Only the storey "1" at 0 (3300 ≤ 9900); "0000" at 500 would need 13700.
    EXPECT_EQ(m[m.size() - 7], "1");
    EXPECT_EQ(m[m.size() - 6], "0");
}

// Ridges and purlins end on one P1370; strut seats give one line per side.
TEST_F(OU002Collect, StrutSeatsAndPurlinTail) {
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Beam(*K, 364000);
    K->KakoKind = 5;
    TBeamSoku* s = K->SokuList.Add();
    s->NotchType = 1, s->Pos = 91000, s->PartnerWidth = 9000, s->NotchDepth = 1500;
    w.CollectNcMembers(*set, false, env, *K, nullptr);
    ASSERT_EQ(w.MemberLines().size(), 4u);
    const auto a = Fields(w.MemberLines()[1]), b = Fields(w.MemberLines()[2]);
    EXPECT_EQ(a[3], "P1320");
    EXPECT_EQ(a[0], "2");
    EXPECT_EQ(b[0], "4");
    a.size() == b.size() ? void() : ADD_FAILURE();
    for (size_t i = 1; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(w.MemberLines()[3], "0,0,0,P1370,0,0,5,0,0,0,0,0,0,0,0,0,0");
}

// A run over hand-named X axes of style 2: names built during the run see
// kanji numerals, the axis records stay byte for byte as they were.
TEST_F(OU002Collect, RunLeavesTheAxisRecordsAlone) {
    const char* hand[] = {"い", "ろ", "は"};
    for (const char* h : hand) {
        TAxisPosRec r{};
        r.Label.set(h);
        model->AxisPosX.Append(r);
    }
    {
        TMemIniFile ini(folder.Path() + "DataWork.ini");
        ini.WriteString("名称", "Xボタン下げ", "2");
        ini.UpdateFile();
    }
    std::vector<TAxisPosRec> before;
    for (int i = 1; i <= 3; ++i) before.push_back(model->AxisPosX[i]);
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    ASSERT_NE(ActiveGridLabelOverride(), nullptr);
    EXPECT_EQ(*ActiveGridLabelOverride()->Label(0, 1), "一");
    auto K = std::make_unique<TKakoData>();
    Beam(*K, 364000);
    w.CollectNcMembers(*set, false, env, *K, nullptr);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 0);
    EXPECT_EQ(ActiveGridLabelOverride(), nullptr);
    for (int i = 1; i <= 3; ++i) {
        const TAxisPosRec now = model->AxisPosX[i];
        EXPECT_EQ(std::memcmp(&now, &before[static_cast<size_t>(i - 1)], sizeof now), 0) << i;
    }
}

// A face symbol that is no integer stops the collect step with the key's name.
TEST_F(OU002Collect, BadFaceSymbolStopsCollect) {
    set->MachineIni->MarkStart = "1.5";
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Beam(*K, 364000);
    try {
        w.CollectNcMembers(*set, false, env, *K, nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "シンクス_記号の始点の値が数値ではありません。");
    }
}

TEST(OU002Registration, KindThreeRunsThePatternWriter) {
    RegisterNcWriters();
    EXPECT_TRUE(IsNcWriterRegistered("OU002"));
    EXPECT_EQ(NcWriterFormsOfKind(3, 0), std::vector<std::string>{"OU002"});
}

// Joint points on the sides: the pattern and its variable count by joint
// code, face and member, with the position it takes.
TEST_F(OU002Collect, JointPointPatterns) {
    struct {
        bool vertical;
        int code, face;
        double top, bottom;
        const char* name;
        int count;
        const char* pos;
        int counter;
    } cases[] = {
        {false, 1, 0, 24000, 0, "P0710", 4, "1820", 6},     // hardware, depth reached, no master row
        {false, 1, 2, 24000, 0, "", 0, "", -1},             // top face without column hardware
        {true, 33, 1, 12000, 30000, "P0550", 10, "300", 21},  // column: at the level
        {false, 33, 0, 12000, 24000, "P0620", 8, "1820", 6},
        {false, 52, 0, 12000, 24000, "", 0, "", -1},         // sill dovetail only on columns
        {true, 52, 0, 12000, 24000, "P0550", 10, "0", 21},
        {false, 53, 0, 12000, 24000, "P0860", 11, "180", 6},  // at level - size / 2
        {false, 59, 0, 12000, 24000, "P0890", 8, "180", 6},
        {false, 60, 0, 12000, 24000, "P0900", 7, "180", 6},
        {false, 44, 0, 12000, 24000, "", 0, "", -1},        // dowel holes on the top and bottom only
        {false, 44, 2, 12000, 24000, "P1240", 5, "1820", -1},
        {false, 20, 0, 12000, 24000, "P1010", 5, "1820", 5},
        {false, 27, 2, 12000, 24000, "P1040", 2, "1820", 7},
    };
    for (const auto& c : cases) {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto K = std::make_unique<TKakoData>();
        if (c.vertical)
            Column(*K);
        else
            Beam(*K, 364000);
        K->MidJointCount = 1;
        TMidJointRec& r = K->MidJoints[1];
        r.Pos = 182000;
        const auto f = static_cast<size_t>(c.face);
        r.FaceUsed.set(f, 1);
        TKanaRec j{};
        j.Code = static_cast<Byte>(c.code);
        r.FaceJoint.set(f, j);
        r.PartnerWidth.set(f, 10500);
        r.PartnerDepth.set(f, c.top);
        r.PartnerLevel.set(f, c.bottom);
        r.AboveId.set(f, -1);
        r.BelowId.set(f, -1);
        w.CollectNcMembers(*set, c.vertical, env, *K, nullptr);
        const std::string what = std::to_string(c.code) + "/" + std::to_string(c.face);
        if (!*c.name) {
            EXPECT_EQ(w.MemberLines().size(), 1u) << what;
            continue;
        }
        ASSERT_EQ(w.MemberLines().size(), 2u) << what;
        const auto p = Fields(w.MemberLines()[1]);
        EXPECT_EQ(p[3], c.name) << what;
        EXPECT_EQ(p[6], std::to_string(c.count)) << what;
        EXPECT_EQ(p.size(), 7u + 2u * static_cast<size_t>(c.count)) << what;
        EXPECT_EQ(p[2], c.pos) << what;
        if (c.counter >= 0) {
            EXPECT_EQ(w.PatternCount(c.counter), 1) << what;
        }
    }
}

// The joint's letter replaces the dovetail values C and D (slots 0 and 1 of
// the joint dimensions) by its ABC row: equal values (30 mm each) give the
// plain form P0010, whose H1 is D and H2 the table's E (0 in empty tables).
TEST_F(OU002Collect, TheLettersAbcValuesAreTheDovetailsCAndD) {
    set->GetArikamaSet(0).AbcTable.Clear();
    set->GetArikamaSet(0).AbcTable.Add("0,16777215,10,10");
    set->GetArikamaSet(0).AbcTable.Add("0,16777215,30,30");
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Beam(*K, 364000);
    K->StartJoint.Code = 2;
    K->StartJoint.SizeIndex = 1;  // "B"
    w.CollectNcMembers(*set, false, env, *K, nullptr);
    ASSERT_EQ(w.MemberLines().size(), 2u);
    const auto f = Fields(w.MemberLines()[1]);
    EXPECT_EQ(f[3], "P0010");
    EXPECT_EQ(f[6], "7");
    EXPECT_EQ(f[8], "30");
    EXPECT_EQ(f[10], "0");
}

// A tenon hole whose face carries the bearing flag (MarkOnly, set by the
// joint build for kinds 3 and 6) is the bearing form P1030, without the
// tenon table's clearances; without it P1010 with them.
TEST_F(OU002Collect, TheFacesBearingFlagPicksTheBearingTenonHole) {
    set->HozoSet->Rows.Clear();
    set->HozoSet->Rows.Add("105,30,90,0,0");
    for (int bearing : {0, 1}) {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto K = std::make_unique<TKakoData>();
        Beam(*K, 364000);
        K->MidJointCount = 1;
        TMidJointRec& r = K->MidJoints[1];
        r.Pos = 182000;
        r.FaceUsed.set(2, 1);
        r.MarkOnly.set(2, static_cast<Byte>(bearing));
        TKanaRec j{};
        j.Code = 20;
        r.FaceJoint.set(2, j);
        r.PartnerWidth.set(2, 10500), r.PartnerDepth.set(2, 10500);
        w.CollectNcMembers(*set, false, env, *K, nullptr);
        ASSERT_EQ(w.MemberLines().size(), 2u) << bearing;
        EXPECT_EQ(Fields(w.MemberLines()[1])[3], bearing ? "P1030" : "P1010");
    }
}

// A tenon hole that reaches past the member's start is shortened by the
// overhang and moves inward by half of it.
TEST_F(OU002Collect, TenonHoleClippedAtTheStart) {
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    Beam(*K, 364000);
    K->MidJointCount = 1;
    TMidJointRec& r = K->MidJoints[1];
    r.Pos = 1000;
    r.FaceUsed.set(2, 1);
    TKanaRec j{};
    j.Code = 20;
    r.FaceJoint.set(2, j);
    r.PartnerWidth.set(2, 10500), r.PartnerDepth.set(2, 10500);
    set->HozoSet->Rows.Clear();
    set->HozoSet->Rows.Add("105,30,90,0,0");
    w.CollectNcMembers(*set, false, env, *K, nullptr);
    ASSERT_EQ(w.MemberLines().size(), 2u);
    const auto p = Fields(w.MemberLines()[1]);
    // H3 30 mm from 10 mm: 5 mm over the start, so 25 mm centred at 12.5 mm.
    EXPECT_EQ(p[3], "P1010");
    EXPECT_EQ(p[2], "12.5");
    EXPECT_EQ(p[7 + 2 * 2 + 1], "25");
}

// A joint on a grid crossing of a beam prints the joint's grid name once (the
// duplicate check); the same joint on a column prints nothing.
TEST_F(OU002Collect, GridCrossingPrintText) {
    model->ModuleLength = 91000;
    for (double x : {0.0, 182000.0}) {
        TAxisPosRec r{};
        r.Coord = x;
        model->AxisPosX.Append(r);
    }
    TAxisPosRec y{};
    model->AxisPosY.Append(y);
    for (bool vertical : {false, true}) {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto K = std::make_unique<TKakoData>();
        vertical ? Column(*K) : Beam(*K, 364000);
        K->StartPt = {0, 0};
        K->EndPt = {364000, 0};
        K->MidJointCount = 1;
        TMidJointRec& r = K->MidJoints[1];
        r.Pos = 182000;
        r.GridName.XName = "3";
        r.GridName.YName = "い";
        for (size_t f : {0u, 1u}) {
            r.FaceUsed.set(f, 1);
            TKanaRec j{};
            j.Code = 27;
            r.FaceJoint.set(f, j);
        }
        w.CollectNcMembers(*set, vertical, env, *K, nullptr);
        const auto m = Fields(w.MemberLines()[0]);
        int named = 0;
        for (size_t i = 0; i + 5 < m.size(); ++i) named += m[i] == "1820";
        EXPECT_EQ(named, vertical ? 0 : 1) << vertical;
    }
}

// Bolt holes of the hole table, worked by hand. A post's hole is drilled
// from the face opposite its own at its position less its height, a beam's
// from the other side face at its position plus its offset; the last value
// is 1 mm through, 2 mm counterbored. Hardware holes, holes without radius
// and a beam's holes from the top give no pattern.
TEST_F(OU002Collect, BoltHolesOfTheHoleTable) {
    auto hole = [](TKakoData& K, Byte Class, Byte Kind, Byte Face, double X, double Y, double Z, double Bore,
                   double Radius) {
        THoleRec h{};
        h.HoleClass = Class, h.HoleKind = Kind, h.Face = Face;
        h.X = X, h.Y = Y, h.Z = Z, h.Counterbore = Bore, h.Radius = Radius;
        K.Holes[++K.HoleCount] = h;
    };
    {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto K = std::make_unique<TKakoData>();
        Column(*K);
        hole(*K, 0, 0, 1, 150000, 2000, 3000, 0, 600);  // from 東: drilled from 西 (4)
        hole(*K, 1, 2, 0, 100000, 0, 0, 0, 600);        // hardware hole
        hole(*K, 0, 0, 0, 120000, 0, 0, 0, 0);          // no radius
        w.CollectNcMembers(*set, true, env, *K, nullptr);
        ASSERT_EQ(w.MemberLines().size(), 2u);
        EXPECT_EQ(w.MemberLines()[1], "4,0,1470,P0980,0,0,3,0,0,3,20,0,1");
        EXPECT_EQ(w.PatternCount(22), 1);
    }
    {
        TOU002Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto K = std::make_unique<TKakoData>();
        Beam(*K, 364000);
        hole(*K, 2, 0, 1, 150000, 0, 12000, 2000, 600);  // from 奥, counterbored: from 手前 (2)
        hole(*K, 0, 0, 2, 90000, 0, 0, 0, 1600);        // an anchor from the top
        w.CollectNcMembers(*set, false, env, *K, nullptr);
        ASSERT_EQ(w.MemberLines().size(), 2u);
        EXPECT_EQ(w.MemberLines()[1], "2,0,1500,P0960,0,0,4,0,120,0,0,0,20,0,2");
        EXPECT_EQ(w.PatternCount(15), 1);
    }
}
