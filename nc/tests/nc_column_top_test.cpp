// The member meeting a column top, from the model to the NC files. A 105 mm
// column of storey 1 (50,000 up to 330,000, so 2800 mm long) stands under a
// bearer running east-west whose underside is the column top. A 105 x 300
// beam comes from the south and ends on the bearer's centre line above the
// column, its top level with the bearer's (354,000): it reaches 240 mm above
// the column top and 60 mm below it, and 52.5 mm into the column past its
// south side, on the column's centre line. The column stands square in the
// plan, so its footprint is the plan's: it starts at the south-west corner,
// its first side faces the plan's south, and the beam enters face 0 (南, S
// in the face letters).

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU002/ou002_writer.h"
#include "nc/OU006/ou006_writer.h"
#include "nc/common/kako_fields.h"
#include "nc/hundegger/ou016_writer.h"
#include "nc/tests/code_record_fixture.h"

namespace nc_column_top_test {

using namespace nc_coderec;

namespace {

class NcColumnTop : public CodeRecordFixture {
protected:
    void SetUp() override {
        CodeRecordFixture::SetUp();
        Model().LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        TColmRec c{};
        c.ColmType = 1;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        c.Pos = c.RefPoint = {182000, 182000};
        column = AddColm(Model(), c, false);
        bearer = AddBeam(Model(), Beam({0, 182000}, {364000, 182000}, 24000), 0, 0);
    }
    static TBeamRec Beam(const TPoint2D& A, const TPoint2D& B, double Depth) {
        TBeamRec b{};
        b.Floor = 2;
        b.Z = 24000;
        b.Width = 10500;
        b.Depth = Depth;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {A, B};
        b.Line2 = b.Line;
        return b;
    }
    Integer BearerId() const { return MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, bearer)); }
    // The meeting beam with joint code Code at its end on the bearer.
    Integer AddMeetingBeam(Byte Code, const std::array<Double, 7>& Values, double DX) {
        const int32_t i = AddBeam(Model(), Beam({182000, 0}, {182000, 182000}, 30000), 0, 0);
        TBeamRec b = Model().Beams[i];
        b.JointNo2 = AddKanaRec(Model(), BearerId(), Code, 0, Values, DX, 0, 0, 0, 0, 0, 0, 0);
        Model().Beams[i] = b;
        return MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, i));
    }
    std::unique_ptr<TKakoData> Build() {
        auto k = std::make_unique<TKakoData>();
        EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, column), *k), 0);
        return k;
    }
    std::vector<std::string> ColumnRecords(TCodeRecordWriter& W, TKakoData& K) {
        Run(W, {{&K, true}});
        TStringList l;
        l.SetText(Bytes("00123.KDV"));
        std::vector<std::string> r;
        for (int i = 0; i < l.Count(); ++i)
            if (l[i].size() == 58) r.push_back(l[i]);
        return r;
    }

    TScopedModel model;
    int32_t column = 0, bearer = 0;
};

// The dovetail (蟻) end, no plan offset in its joint record.
TEST_F(NcColumnTop, TheBuildRecordsTheMeetingBeamOnItsFace) {
    const Integer id = AddMeetingBeam(2, {}, 0);
    auto k = Build();
    ASSERT_NEAR(k->Length, 280000, 1e-6);
    const nc_fields::TColumnTop t = nc_fields::ColumnTop(*k, 0);
    ASSERT_TRUE(t.On);
    for (int f = 1; f < 4; ++f) EXPECT_FALSE(nc_fields::ColumnTop(*k, f).On) << f;
    EXPECT_EQ(t.MemberId, id);
    EXPECT_EQ(t.MemberEnd, 1);
    EXPECT_NEAR(t.Width, 10500, 1e-6);
    EXPECT_NEAR(t.Depth, 30000, 1e-6);
    EXPECT_NEAR(t.Over, 354000 - 330000, 1e-6);
    EXPECT_NEAR(t.CutDepth, 330000 - 324000, 1e-6);
    EXPECT_NEAR(t.EndDist, 5250, 1e-6);
    EXPECT_NEAR(t.Offset, 0, 1e-6);
    EXPECT_NEAR(t.Value, 0, 1e-6);
    EXPECT_NEAR(t.Seat, 0, 1e-6);  // the bearer's centre line is the beam's end
    EXPECT_NEAR(t.Rise, 0, 1e-6);
    EXPECT_EQ(k->ColmTop.Joint.Code, 2);
}

// "7E" at the head (2800.0 mm) on face S: width, depth, the joint length,
// the level above the top, the seat; kind 8 adds the cross offset, which
// on an even face with no offset takes face letter 1 (E).
TEST_F(NcColumnTop, CodeRecordsOfTheDovetail) {
    AddMeetingBeam(2, {}, 0);
    auto k = Build();
    const std::string label = "柱頭" + std::string(13, ' ');
    TOU001Writer w1{Model()};
    auto records = ColumnRecords(w1, *k);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], "7E" "028000" "S" "0105" "0300" "0000" "+240" "0000" "0000" "0000" "0000" + label);
    SetMetalMakerType(4);
    TOU004Writer w4{Model()};
    EXPECT_EQ(ColumnRecords(w4, *k), records) << "the metal-maker form writes the same";
    SetExposedFinish(false);
    TOU009Writer w9{Model()};
    records = ColumnRecords(w9, *k);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], "7E" "028000" "S" "0105" "0300" "0000" "+240" "0000" "0000" "0000" "E000" + label);
}

// A 大入れ end (上まくり 15 mm, 下まくり 10 mm, depth 25 mm in DX): kind 8
// writes "7D" with the two allowances and "U" and the depth; the housing
// depth along the column loses the lower allowance, and the seat and the
// joint length are the housing's depth. Kind 2 keeps "7E".
TEST_F(NcColumnTop, HousedBeamIsA7DInKind8) {
    std::array<Double, 7> v{};
    v[0] = 1500;
    v[1] = 1000;
    AddMeetingBeam(19, v, 2500);
    auto k = Build();
    const nc_fields::TColumnTop t = nc_fields::ColumnTop(*k, 0);
    ASSERT_TRUE(t.On);
    EXPECT_NEAR(t.CutDepth, 6000 - 1000, 1e-6);
    EXPECT_NEAR(t.Seat, 2500, 1e-6);
    EXPECT_NEAR(t.Value, 2500, 1e-6);
    SetExposedFinish(false);
    TOU009Writer w9{Model()};
    auto records = ColumnRecords(w9, *k);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 41), "7D" "028000" "S" "0105" "0300" "0025" "+240" "0015" "0010" "U250" "E000");
    TOU001Writer w1{Model()};
    records = ColumnRecords(w1, *k);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 41), "7E" "028000" "S" "0105" "0300" "0025" "+240" "0025" "0000" "0000" "0000");
}

// Hundegger "0303" at the head: the reach into the column and the housing
// depth less the dovetail's own depth (set 8, value 40: 15 mm); working from
// the stock, the far end's allowance (20 mm) deepens it.
TEST_F(NcColumnTop, HundeggerColumnTopCut) {
    AddMeetingBeam(2, {}, 0);
    auto k = Build();
    auto hs = NcTestSettings(folder.Path(), 16);
    hs->GetArikamaSet(8).SetOtherValue(23, 1500);
    const auto cut = [&] {
        nc_hundegger::TOU016Writer w(Model(), [] { return nc_hundegger::TCivilDate{2000, 1, 1}; });
        w.PrepareNcOutput(*hs);
        w.CollectNcMembers(*hs, true, env, *k, nullptr);
        std::vector<std::string> cuts;
        const TStringList& all = w.File()->Lines();
        for (int i = 3; i < all.Count(); ++i)
            if (all[i].substr(7, 4) == "0303") cuts.push_back(all[i]);
        EXPECT_EQ(cuts.size(), 1u);
        return cuts.empty() ? std::string() : cuts[0];
    };
    const auto param = [](const std::string& L, int K) { return std::stol(L.substr(15 + 8 * (K - 1), 8)); };
    const std::string plain = cut();
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(param(plain, 4), 525);
    EXPECT_EQ(param(plain, 5), 600 - 150);
    hs->MachineIni->ZaiLong = 1;
    k->EndExtension = 2000;
    const std::string stock = cut();
    ASSERT_FALSE(stock.empty());
    EXPECT_EQ(param(stock, 5), 600 - 150 + 200);
}

// Kind 3: P0680 on 南 (1) with set 8's values (D13 5 mm, D21 1 mm, D22 2 mm,
// D40 15 mm): H1 D13, H2 D2 + D22, H3 depth - D40, H4 0 without a seat,
// H5 the offset (direction 2 on slot 0), H6 D40, H7 the depth; the position is L - H3 / 2.
TEST_F(NcColumnTop, PatternOfTheColumnTopHousing) {
    AddMeetingBeam(2, {}, 0);
    auto k = Build();
    auto ps = NcTestSettings(folder.Path(), 3, "シンクス");
    NumberFaceMarks(*ps->MachineIni);
    TArikamaSet& a = ps->GetArikamaSet(8);
    a.SetOtherValue(3, 500), a.SetOtherValue(4, 100), a.SetOtherValue(5, 200), a.SetOtherValue(23, 1500);
    TOU002Writer w{Model()};
    w.PrepareNcOutput(*ps);
    w.CollectNcMembers(*ps, true, env, *k, nullptr);
    std::vector<std::string> tops;
    for (const std::string& l : w.MemberLines())
        if (l.find(",P0680,") != std::string::npos) tops.push_back(l);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0], "1,0,2777.5,P0680,0,1,7,0,5,0,2,0,45,0,0,2,0,0,15,4,300");
    EXPECT_EQ(w.PatternCount(21), 1);
}

// Kind 6 marks face 0 at the length less half the housing depth (2770 mm)
// and puts the column-top symbol one column step (30 mm) before it.
TEST_F(NcColumnTop, MarkingOfTheColumnTop) {
    AddMeetingBeam(2, {}, 0);
    auto k = Build();
    auto ms = NcTestSettings(folder.Path(), 6, "シンクス墨付け");
    TScopedGlobal<std::string> tmp{gTmpPath, folder.Path() + "tmp/"};
    ForceDirectories(folder.Path() + "tmp/");
    TOU006Writer w{Model()};
    w.PrepareNcOutput(*ms);
    w.CollectNcMembers(*ms, true, env, *k, nullptr);
    const TStringList& l = w.LastMemberLines();
    EXPECT_NE(l.IndexOf("D2770.0,C,\x02WWD001:01200:\x03"), -1);
    EXPECT_NE(l.IndexOf("D2740.0,B,\x02WWD001:01200:9AA6\x03"), -1);
}

}  // namespace

}  // namespace nc_column_top_test
