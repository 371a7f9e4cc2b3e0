// The member model of the section checks: records, connections, supports,
// sections, load entries, tributary areas and load paths on a one-bay frame.

#include "calc/tests/section_model_fixture.h"

#include <map>
#include <optional>

#include "calc/members/section_members.h"
#include "model/access/member_type_codes.h"

namespace {

// The records keep their fields at the digits of the result model, where
// RoundByMode's digit -n keeps n - 1 places: ix and iy two decimals, Kz and
// Fb three, the allowable stresses three.
TEST_F(SectionModel, SawnBeamRecordByHand) {
    AddBeam(0, 0, 3640, 0);
    AddSill(0, 1000, 3640, 1000, 240);
    ASSERT_TRUE(ExtractAll());
    const TDSantei& b = Member(0);
    struct {
        const char* Name;
        double Got, Want, Tol;
    } rows[] = {
        {"A", b.Area, 25200.0, 1e-9},         {"Zx", b.Zx, 441000.0, 1e-9},     {"Zy", b.Zy, 1008000.0, 1e-9},
        {"Ix", b.Ix, 23152500.0, 1e-9},       {"Iy", b.Iy, 120960000.0, 1e-9}, {"ix", b.RadiusIx, 30.31, 1e-9},
        {"iy", b.RadiusIy, 69.28, 1e-9},     {"Kzx", b.SizeFactorKzx, 1, 1e-9}, {"Kzy", b.SizeFactorKzy, 0.949, 1e-9},
        {"Fbx", b.BaseFbx, 22.2, 1e-9},       {"Fby", b.BaseFby, 21.07, 1e-9}, {"L", b.Length, 3640, 1e-9},
        {"alpha", b.ShapeFactorAlpha, 1.5, 1e-9},
    };
    for (const auto& r : rows) EXPECT_NEAR(r.Got, r.Want, r.Tol) << r.Name;
    // By hand: 22.2 × (150/240)^(1/9) = 21.0704, × 1.1/3, 2/3, 1.43/3, 1.6/3.
    const double fby[4] = {7.726, 14.047, 10.044, 11.238}, fs[4] = {0.66, 1.2, 0.858, 0.96};
    const double beamFm[4] = {2.2, 4.0, 2.86, 3.2};
    const double sillFm[4] = {2.992, 4.0, 3.003, 4.0};
    const TDSantei& sill = Member(1);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(b.GetAllowableBendingFby(c), fby[c], 1e-9) << c;
        EXPECT_NEAR(b.GetAllowableShearFs(c), fs[c], 1e-9) << c;
        EXPECT_NEAR(b.GetAllowableBearingFm(c), beamFm[c], 1e-9) << c;
        EXPECT_NEAR(sill.GetAllowableBearingFm(c), sillFm[c], 1e-9) << c;
    }
    EXPECT_EQ(b.StressPartType, 1);  // a floor beam
    EXPECT_EQ(Warnings.Count(), 0);
}

// A dovetail end (code 3, set 5) takes its depth from the ABC row the joint
// record names. Rows A 20, B 21, C 33 mm; width row 30 mm for a 105 beam.
// By hand, row C at the start: Hj = 33, height 33 + 30 / 2 = 48, Ao = 15² ×
// π / 2 + 30 × 33 = 1,343.43 mm² (kept whole: 1,343); row B at the end:
// 21 + 15 = 36.
TEST_F(SectionModel, DovetailEndReadsTheAbcRowOfItsJointRecord) {
    TArikamaSet& set = NC.GetArikamaSet(5);
    set.GetTable(1).Add("120,30");
    for (const char* row : {"0,16777215,10,20", "0,16777215,11,21", "0,16777215,12,33"}) set.AbcTable.Add(row);
    const int32_t i = AddBeam(0, 0, 3640, 0);
    TBeamRec b = M->Beams[i];
    b.JointNo1 = AddKanaRec(Model(), 0, 3, 0, {}, 0, 0, 0, 2, 0, 0, 0, 0);
    b.JointNo2 = AddKanaRec(Model(), 0, 3, 0, {}, 0, 0, 0, 1, 0, 0, 0, 0);
    M->Beams[i] = b;
    ASSERT_TRUE(ExtractAll());
    const TDSantei& d = Member(0);
    EXPECT_EQ(d.EdgeMinus->JointShape, 2);
    EXPECT_NEAR(d.EdgeMinus->JointWidth, 30, 1e-9);
    EXPECT_NEAR(d.EdgeMinus->JointHeight, 48, 1e-9);
    EXPECT_DOUBLE_EQ(d.EdgeMinus->JointAreaAo, 1343);
    EXPECT_NEAR(d.EdgePlus->JointHeight, 36, 1e-9);
}

TEST_F(SectionModel, WidthZeroWarnsAndStopsOnlyAfterEveryMember) {
    AddColumn(0, 0, 0);
    AddColumn(910, 0);
    TCalcRun run{Model(), Root, Warnings, Work, Env, Members};
    Members.assign(List.begin(), List.end());
    Work.Kouzou.KeisanRoute = 1;
    TCalcStoreyRegions regions;
    TCalcPhaseContext context{run, regions, nullptr, NC};
    EXPECT_FALSE(RunSectionMemberPhase(context));
    ASSERT_EQ(Root.SectionChecks.Count(), 2);  // the second member was read too
    for (int16_t code : {71, 82, 83, 84, 85, 86, 87}) EXPECT_TRUE(HasWarning(code)) << code;
    EXPECT_FALSE(HasWarning(72));
    EXPECT_EQ(Warnings.Count(), 7);
}

TEST_F(SectionModel, HorizontalMemberDrawnBackwardsRunsInTheAxisSense) {
    AddBeam(3640, 0, 0, 0);
    const TOrientedMember m = OrientMember(*M, List[0]);
    EXPECT_DOUBLE_EQ(m.S.X, 0);
    EXPECT_DOUBLE_EQ(m.E.X, mm(3640));
}

// A beam of storey 2 along Y = 1,820 between two rooms of its storey and
// over a room of the storey below: the three meet it over its whole length,
// at one position. Whichever order the file holds the rooms in (another
// program may write them the other way round), the beam lists them alike,
// so its load entries and their numbers in the report follow the house.
struct TRoomAt {
    Byte Storey;
    double Y0, Y1;
};
class TRoomsOnABeam : public SectionModel {
public:
    void TestBody() override {}
    // The rooms the beam meets, in its connection order, each named by its
    // storey and south edge [mm].
    std::vector<std::pair<int, double>> Met(const std::vector<TRoomAt>& Order) {
        AddBeam(0, 1820, 3640, 1820);
        for (const TRoomAt& r : Order) {
            TRoomRec rec{};
            rec.ID = M->Rooms.Count() + 1;
            rec.Floor = r.Storey;
            rec.PointCount = 5;
            const TPoint2D pts[5] = {{0, mm(r.Y0)}, {mm(3640), mm(r.Y0)}, {mm(3640), mm(r.Y1)}, {0, mm(r.Y1)},
                                     {0, mm(r.Y0)}};
            for (size_t k = 0; k < 5; ++k) rec.Outline.set(k, pts[k]);
            M->Rooms.Append(rec);
        }
        std::vector<std::pair<int, double>> met;
        if (!ExtractAll()) return met;
        const TDSantei& d = Member(0);
        for (int32_t c = 0; c < d.Connects.Count(); ++c) {
            const TDSanteiConnect& k = *d.Connects.GetItem(c);
            if (OfsBaseOf(k.TargetOfsIndex) != kBaseRoom) continue;
            EXPECT_DOUBLE_EQ(k.PosMinus, 0);
            const TRoomRec r = M->Rooms[k.TargetOfsIndex - OfsBaseValue(kBaseRoom)];
            met.emplace_back(int{r.Floor}, r.Outline.get(0).Y / 100);
        }
        return met;
    }
};

// The kinds the section checks take, by class: posts, struts and
// foundation posts stand (length head − foot); hips, valleys, rising beams
// and rafters slope; beams, ridges, purlins, sills, sleepers and joists
// lie. Every other kind byte is no checked member, and of the thirteen
// column types only the 補強柱 (type 12) reads as another kind.
TEST(SectionMemberKinds, EveryKindByteAndColumnTypeHasTheClassOfTheCheckTable) {
    using C = TMemberClass;
    const std::map<int, C> table = {{1, C::Vertical},    {15, C::Vertical},   {94, C::Vertical},
                                    {19, C::Inclined},   {20, C::Inclined},   {21, C::Inclined},
                                    {33, C::Inclined},   {2, C::Horizontal},  {17, C::Horizontal},
                                    {18, C::Horizontal}, {88, C::Horizontal}, {89, C::Horizontal},
                                    {96, C::Horizontal}};
    for (int k = 0; k < 256; ++k) {
        const auto at = table.find(k);
        const std::optional<C> got = CheckedMemberClass(static_cast<uint8_t>(k));
        EXPECT_EQ(got.has_value(), at != table.end()) << k;
        if (got && at != table.end()) {
            EXPECT_EQ(*got, at->second) << k;
        }
    }
    for (uint8_t type = 0; type <= 12; ++type)
        EXPECT_EQ(CheckedMemberClass(ColumnKind(type)).has_value(), type != 12) << int(type);
}

TEST(SectionModelOrder, RoomsMetAtOnePositionComeInTheHousesOrderNotTheFiles) {
    const TRoomAt south{2, 0, 1820}, north{2, 1820, 3640}, below{1, 0, 3640};
    // The ceiling below first (its storey), then the floors south to north.
    const std::vector<std::pair<int, double>> want = {{1, 0}, {2, 0}, {2, 1820}};
    for (const std::vector<TRoomAt>& order :
         {std::vector<TRoomAt>{south, north, below}, std::vector<TRoomAt>{below, north, south},
          std::vector<TRoomAt>{north, below, south}}) {
        TRoomsOnABeam house;
        EXPECT_EQ(house.Met(order), want) << "first room on storey " << int{order[0].Storey};
    }
}

struct TConnRow {
    int32_t Partner;  // index into the fixture list, -1 virtual, -2 the room
    uint8_t PartnerFace, OwnFace, Direction, Kind;
    double Minus, Plus;
};

TEST_F(SectionModel, OneBayConnectionsAndSupports) {
    OneBay();
    BuildModel();
    const int32_t room = OfsAddress(kBaseRoom, 1);
    auto partner = [&](int32_t p) { return p == -1 ? cVirtualConnection : p == -2 ? room : List[static_cast<size_t>(p)]; };
    // Columns 0..3, sills 4..7, beams 8..11 (the list order of the run).
    const std::vector<std::vector<TConnRow>> want = {
        {{4, 1, 2, 2, 0, 0, 0}, {7, 1, 2, 2, 0, 0, 0}, {8, 2, 1, 1, 0, 2900, 2900}, {11, 2, 1, 1, 0, 2900, 2900}},
        {{4, 1, 2, 2, 0, 0, 0}, {5, 1, 2, 2, 0, 0, 0}, {8, 2, 1, 1, 0, 2900, 2900}, {9, 2, 1, 1, 0, 2900, 2900}},
        {{5, 1, 2, 2, 0, 0, 0}, {6, 1, 2, 2, 0, 0, 0}, {9, 2, 1, 1, 0, 2900, 2900}, {10, 2, 1, 1, 0, 2900, 2900}},
        {{6, 1, 2, 2, 0, 0, 0}, {7, 1, 2, 2, 0, 0, 0}, {10, 2, 1, 1, 0, 2900, 2900}, {11, 2, 1, 1, 0, 2900, 2900}},
        {{0, 2, 1, 1, 0, 0, 0}, {-1, 1, 2, 2, 1, 0, 3640}, {1, 2, 1, 1, 0, 3640, 3640}},
        {{1, 2, 1, 1, 0, 0, 0}, {-1, 1, 2, 2, 1, 0, 2730}, {2, 2, 1, 1, 0, 2730, 2730}},
        {{3, 2, 1, 1, 0, 0, 0}, {-1, 1, 2, 2, 1, 0, 3640}, {2, 2, 1, 1, 0, 3640, 3640}},
        {{0, 2, 1, 1, 0, 0, 0}, {-1, 1, 2, 2, 1, 0, 2730}, {3, 2, 1, 1, 0, 2730, 2730}},
        {{0, 1, 2, 2, 0, 0, 0}, {-2, 2, 1, 1, 1, 0, 3640}, {1, 1, 2, 2, 0, 3640, 3640}},
        {{1, 1, 2, 2, 0, 0, 0}, {-2, 2, 1, 1, 1, 0, 2730}, {2, 1, 2, 2, 0, 2730, 2730}},
        {{3, 1, 2, 2, 0, 0, 0}, {-2, 2, 1, 1, 1, 0, 3640}, {2, 1, 2, 2, 0, 3640, 3640}},
        {{0, 1, 2, 2, 0, 0, 0}, {-2, 2, 1, 1, 1, 0, 2730}, {3, 1, 2, 2, 0, 2730, 2730}},
    };
    ASSERT_EQ(Root.SectionChecks.Count(), 12);
    for (int32_t m = 0; m < 12; ++m) {
        const TDSantei& d = Member(m);
        ASSERT_EQ(d.Connects.Count(), static_cast<int32_t>(want[static_cast<size_t>(m)].size())) << "member " << m;
        for (int32_t c = 0; c < d.Connects.Count(); ++c) {
            const TDSanteiConnect& k = *d.Connects.GetItem(c);
            const TConnRow& w = want[static_cast<size_t>(m)][static_cast<size_t>(c)];
            // Connections at one position keep no defined order: find it.
            bool found = false;
            for (const TConnRow& r : want[static_cast<size_t>(m)])
                found = found || (partner(r.Partner) == k.TargetOfsIndex && r.PartnerFace == k.TargetFace &&
                                  r.OwnFace == k.OwnFace && r.Direction == k.LoadDirection && r.Kind == k.ConnectKind &&
                                  r.Minus == k.PosMinus && r.Plus == k.PosPlus);
            EXPECT_TRUE(found) << "member " << m << " connection " << c << " to " << k.TargetOfsIndex;
            EXPECT_DOUBLE_EQ(k.PosMinus, d.Connects.GetItem(c)->PosMinus);
            (void)w;
        }
    }
    // Supports: a column stands on one position (both sills), a beam on two
    // column heads, a sill on its virtual range; one section each.
    const int wantSupports[3] = {1, 1, 2};
    const uint8_t wantForm[3] = {4, 3, 1};
    for (int32_t m = 0; m < 12; ++m) {
        const TDSantei& d = Member(m);
        const int group = m < 4 ? 0 : m < 8 ? 1 : 2;
        EXPECT_EQ(d.Supports.Count(), wantSupports[group]) << m;
        ASSERT_EQ(d.Sections.Count(), 1) << m;
        const TDSanteiSection& s = *d.Sections.GetItem(0);
        EXPECT_EQ(s.SupportForm, wantForm[group]) << m;
        EXPECT_DOUBLE_EQ(s.PosMinus, 0);
        EXPECT_DOUBLE_EQ(s.PosPlus, d.Length);
        if (group == 0) {
            EXPECT_EQ(d.Supports.GetItem(0)->ConnectIndexes.Count(), 2);
        }
    }
    EXPECT_EQ(Warnings.Count(), 0);
}

TEST_F(SectionModel, OneBayLoadPathEndsOnTheSills) {
    Env.KazyuToutoSyu = 45.5;  // square cells for the room
    OneBay();
    BuildModel();
    BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
    // Long beams take the trapezoids, short beams the triangles (45° split).
    const double wantArea[4] = {3.1054, 1.8632, 3.1054, 1.8632};
    double total = 0;
    for (int b = 0; b < 4; ++b) {
        const TDSanteiSection& s = *Member(8 + b).Sections.GetItem(0);
        EXPECT_NEAR(s.TribArea, wantArea[b], 0.02) << b;
        total += s.TribArea;
    }
    EXPECT_NEAR(total, 9.9372, 1e-4);
    // Every newton of the floor reaches the ground once (less what the
    // entries lose to their two stored decimals).
    double g = 0, p = 0;
    for (int s = 4; s < 8; ++s) {
        const TDSanteiSPos& sp = *Member(s).Supports.GetItem(0);
        g += sp.DeadLoadG;
        p += sp.FloorLiveLoadP;
    }
    EXPECT_NEAR(g, 9.9372 * 600, 0.2);
    EXPECT_NEAR(p, 9.9372 * 1800, 0.3);
    // A column carries the two beam ends on its head.
    const TDSanteiSection& col = *Member(0).Sections.GetItem(0);
    ASSERT_EQ(col.Loads.Count(), 2);
    EXPECT_DOUBLE_EQ(col.Loads.GetItem(0)->PosMinus, 2900);
    EXPECT_EQ(col.Loads.GetItem(0)->LoadType, 1);
    EXPECT_FALSE(HasWarning(254));
}

TEST_F(SectionModel, SpliceIsCarriedByTheBeamWhoseSupportIsNearer) {
    // Two beams butt at 1,820; columns at 0 and 1,200 under the first, at
    // 2,500 and 3,640 under the second: 620 against 680 from the joint.
    for (double x : {0.0, 1200.0, 2500.0, 3640.0}) AddColumn(x, 0);
    AddBeam(0, 0, 1820, 0);
    AddBeam(1820, 0, 3640, 0);
    BuildModel();
    const TDSantei& first = Member(4);
    const TDSantei& second = Member(5);
    const TDSanteiConnect& a = *first.Connects.GetItem(first.Connects.IndexOfId(List[5]));
    const TDSanteiConnect& b = *second.Connects.GetItem(second.Connects.IndexOfId(List[4]));
    EXPECT_EQ(a.OwnFace, 6);
    EXPECT_EQ(b.OwnFace, 5);
    EXPECT_EQ(a.LoadDirection, 1);  // the first carries
    EXPECT_EQ(b.LoadDirection, 2);
    // The first: one section with its overhang; the second: three point
    // supports, two sections cut at the second support.
    ASSERT_EQ(first.Sections.Count(), 1);
    const TDSanteiSection& f = *first.Sections.GetItem(0);
    EXPECT_EQ(f.SupportForm, 1);
    EXPECT_DOUBLE_EQ(f.SupportPosMinus, 0);
    EXPECT_DOUBLE_EQ(f.SupportPosPlus, 1200);
    EXPECT_DOUBLE_EQ(f.PosPlus, 1820);
    ASSERT_EQ(second.Sections.Count(), 2);
    EXPECT_DOUBLE_EQ(second.Sections.GetItem(0)->PosPlus, 680);
    EXPECT_DOUBLE_EQ(second.Sections.GetItem(1)->PosMinus, 680);
    EXPECT_DOUBLE_EQ(second.Sections.GetItem(1)->PosPlus, 1820);
    // Posts on nothing stand on the virtual support.
    EXPECT_TRUE(Member(0).Connects.GetItem(0)->IsVirtual());
}

TEST_F(SectionModel, FixedLoadFlowDecidesThePair) {
    for (double x : {0.0, 1200.0, 2500.0, 3640.0}) AddColumn(x, 0);
    AddBeam(0, 0, 1820, 0);
    AddBeam(1820, 0, 3640, 0);
    TLoadFlow f;
    f.Flags = 2048;
    f.Member = MemberIdFromIndex(Model(), List[4]);
    f.Receiver = MemberIdFromIndex(Model(), List[5]);
    f.Dir1 = 0;  // the first passes its load to the second
    M->Lists.LoadFlow.Add(f);
    TLoadFlow ignored = f;
    ignored.Flags = 0, ignored.Dir1 = 2;
    M->Lists.LoadFlow.Add(ignored);
    BuildModel();
    const TDSantei& first = Member(4);
    const TDSantei& second = Member(5);
    EXPECT_EQ(first.Connects.GetItem(first.Connects.IndexOfId(List[5]))->LoadDirection, 2);
    EXPECT_EQ(second.Connects.GetItem(second.Connects.IndexOfId(List[4]))->LoadDirection, 1);
    // The flows the model rebuilds after the run come from these connections.
    const std::vector<TLoadFlowMember> flows = LoadFlowMembersOf(Root);
    ASSERT_EQ(flows.size(), 6u);
    EXPECT_EQ(flows[4].Member, List[4]);
    EXPECT_EQ(flows[4].Connects.size(), static_cast<size_t>(first.Connects.Count()));
}

TEST_F(SectionModel, SillOnAFoundationAndALoadAdjustmentOnABeam) {
    for (double x : {0.0, 3640.0}) AddColumn(x, 0);
    AddSill(0, 0, 3640, 0);
    AddSill(0, 910, 3640, 910);  // on nothing
    AddBeam(0, 0, 3640, 0);
    TKiso k;
    k.ID = 1, k.StemWidth = mm(150), k.StartX = 0, k.StartY = 0, k.EndX = mm(3640), k.EndY = 0;
    M->Lists.Kiso.Add(k);
    TAdjstPos a;
    a.Element = MemberIdFromIndex(Model(), List[4]);
    a.Pos = {mm(910), 0};
    a.Value = 1000;
    M->Lists.AdjstPos.Add(a);
    BuildModel();
    const TDSantei& sill = Member(2);
    ASSERT_EQ(sill.Supports.Count(), 1);
    const TDSanteiConnect& f = *sill.Connects.GetItem(sill.Supports.GetItem(0)->ConnectIndexes.Items()[0]);
    EXPECT_EQ(f.TargetOfsIndex, OfsAddress(kBaseKiso, 1));
    EXPECT_EQ(f.ConnectKind, 1);
    EXPECT_DOUBLE_EQ(f.PosMinus, 0);
    EXPECT_DOUBLE_EQ(f.PosPlus, 3640);
    EXPECT_TRUE(Member(3).Connects.GetItem(0)->IsVirtual());  // the other sill
    BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
    // 1,000 N at 910 of a 3,640 span: 750 to the column at 0, 250 at 3,640.
    const TDSantei& beam = Member(4);
    EXPECT_DOUBLE_EQ(beam.Supports.GetItem(0)->DeadLoadG, 750);
    EXPECT_DOUBLE_EQ(beam.Supports.GetItem(1)->DeadLoadG, 250);
    EXPECT_DOUBLE_EQ(Member(0).Supports.GetItem(0)->DeadLoadG, 750);
    EXPECT_DOUBLE_EQ(sill.Supports.GetItem(0)->DeadLoadG, 1000);
}

TEST_F(SectionModel, DamagedPointCountsNeverReadPastTheRing) {
    OneBay();
    TRoomRec r = M->Rooms[1];
    r.PointCount = 250;  // beyond the 40 the record holds
    M->Rooms[1] = r;
    TFlplBeamLoad f;
    f.Storey = 2, f.PointCount = 1000;
    M->Lists.FlplBeamLoad.Add(f);
    TAdjstFace a;
    a.Storey = 2, a.VertexCount = 200;
    M->Lists.AdjstFace.Add(a);
    // Roof faces over the beams, their top and underside claiming 5,000 corners.
    RoofOverTheBay(true, (OrientMember(*M, List[8]).Info.ZTopS - M->LevelHeight(2)) / 100);
    for (int32_t i = 1; i <= M->RoofFaces.Count(); ++i) {
        TRoofFaceRec face = M->RoofFaces[i];
        face.PointCount = 5000;
        M->RoofFaces[i] = face;
    }
    EXPECT_LE(RoofFaceRing(M->RoofFaces[1]).size(), 50u);
    EXPECT_NO_THROW(BuildModel());
    EXPECT_NO_THROW(BuildLoadPaths(Ctx, std::vector<TPlanRing>(5)));
}

TEST_F(SectionModel, WallLoadFollowsTheDistributionSetting) {
    // A wall of 2 m² above mid-height (300 N) and 4 m² below (600 N) on a sill.
    struct {
        int32_t Distribution;
        double G, Area;
    } rows[] = {{0, 900, 6}, {1, 600, 4}, {2, 0, 0}};
    AddSill(0, 0, 3640, 0);
    const int32_t wall = Wall(0, 0, 3640, 0, 1);
    List.push_back(OfsAddress(kBaseWall, wall));
    auto k = std::make_unique<TKeisanWall>();
    k->SetWallIndex(wall);
    k->SetLength(3640), k->SetUpperArea(2), k->SetLowerArea(4), k->SetUpperLoad(300), k->SetLowerLoad(600);
    Root.Walls.Add(std::move(k));
    for (const auto& r : rows) {
        Root.SectionChecks.Clear();
        Ctx.Partners.reset();
        Env.KabeKazyuHaibun = r.Distribution;
        ASSERT_TRUE(ExtractSectionMembers(NC, List[0], Ctx));
        BuildSectionSupports(Ctx, Member(0));
        BuildSectionInfo(Ctx, Member(0));
        BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
        const TDSanteiSection& s = *Member(0).Sections.GetItem(0);
        double g = 0;
        for (int32_t i = 0; i < s.Loads.Count(); ++i) g += s.Loads.GetItem(i)->DeadLoadG;
        EXPECT_NEAR(g, r.G, 73 * 0.005) << r.Distribution;  // each piece keeps two decimals
        EXPECT_NEAR(s.TribArea, r.Area, 1e-4) << r.Distribution;
        EXPECT_EQ(s.Loads.Count(), r.G > 0 ? 73 : 0) << r.Distribution;  // ⌈3,640 / 50⌉ pieces
    }
}

// A material row without a weak-axis bending strength (as a row copied from
// Fb-only data) stops the member with a warning that names the row to mend:
// the second row of the material sheet is the file's fourth line.
TEST_F(SectionModel, StrengthOfZeroNamesTheMaterialMasterRow) {
    // The fixture's すぎ 無等級材 with its weak-axis Fb left out.
    TMastRec r(902, "試験材?幅曲げなし");
    r.Strength = TBuzaiKyoudo{7000, 17.7, 13.5, 22.2, 0, 1.8, 6.0, 0.5, 150, 1.0 / 9, "製材", "甲種", 0};
    gMastSet->GetSheet(0).InsertRow(gMastSet->GetSheet(0).Rows.Count(), r);
    const int32_t i = AddBeam(0, 0, 3640, 0);
    TBeamRec b = M->Beams[i];
    b.MatCode1 = 902;
    M->Beams[i] = b;
    EXPECT_FALSE(ExtractSectionMembers(NC, List[0], Ctx));
    const int at = Warnings.IndexOfCode(TCalcWarning::SectionFbWidthZero);
    ASSERT_GE(at, 0);
    EXPECT_EQ(Warnings.GetItem(at)->Detail, "材種マスター（MastSet0.CSV） 4行目（試験材 幅曲げなし）の値を直してください");
    EXPECT_EQ(Warnings.IndexOfCode(TCalcWarning::SectionFbZero), -1);
}

TEST_F(SectionModel, FoundationPostStandsOnTheMatAndIsARoot) {
    TKisoTukaRec t{};
    t.ID = 1, t.MatCode1 = cTimber, t.Width = t.Depth = mm(90);
    t.Z1 = mm(100), t.Z2 = mm(345);
    t.Pos = {mm(910), mm(910)};
    List.push_back(OfsAddress(kBaseKisoTuka, M->KisoTuka.Append(t)));
    TBetaKisoRec b{};
    b.ID = 1, b.P1 = {0, 0}, b.P2 = {mm(3640), mm(3640)};
    M->BetaKiso.Append(b);
    BuildModel();
    const TDSantei& post = Member(0);
    ASSERT_EQ(post.Connects.Count(), 1);
    const TDSanteiConnect& c = *post.Connects.GetItem(0);
    EXPECT_EQ(c.TargetOfsIndex, OfsAddress(kBaseBetaKiso, 1));
    EXPECT_EQ(c.LoadDirection, 2);
    EXPECT_EQ(post.Supports.Count(), 1);
    EXPECT_EQ(post.Sections.GetItem(0)->SupportForm, 4);
}

TEST_F(SectionModel, SlopingBeamRisesFromItsStartAndRestsOnThePost) {
    // A 登り梁 drawn downhill: 3,640 long, rising 1,000 mm, over a post at
    // its lower end.
    AddColumn(0, 0);
    TRosuRec r{};
    r.ID = 1, r.Kind = 21, r.Floor = 2, r.MaterialCode = cTimber;
    r.Width = mm(105), r.Depth = mm(240), r.Length = mm(3774.5);
    r.JointNo1 = r.JointNo2 = -1;
    r.Z1 = mm(1000), r.Z2 = mm(240);
    r.P1 = {mm(3640), 0}, r.P2 = {0, 0};
    List.push_back(OfsAddress(kBaseRosu, M->Rosu.Append(r)));
    ASSERT_TRUE(ExtractAll());
    const TOrientedMember m = OrientMember(*M, List[1]);
    EXPECT_DOUBLE_EQ(m.S.X, 0);  // reversed: it rises from start to end
    const TDSantei& d = Member(1);
    EXPECT_NEAR(d.SlopeAngle, std::atan2(760.0, 3640.0), 1e-12);
    EXPECT_DOUBLE_EQ(d.Length, 3640);
    EXPECT_EQ(d.StressPartType, 2);
    // Its underside meets the post head: it passes its load there.
    ASSERT_GE(d.Connects.Count(), 1);
    const TDSanteiConnect& c = *d.Connects.GetItem(0);
    EXPECT_EQ(c.TargetOfsIndex, List[0]);
    EXPECT_EQ(c.OwnFace, 2);
    EXPECT_EQ(c.LoadDirection, 2);
    EXPECT_DOUBLE_EQ(c.PosMinus, 0);
}

TEST_F(SectionModel, ColumnStandsOnTheStripFoundationUnderIt) {
    // A first-storey column, foot at 450 mm, over a strip of 150 mm.
    struct {
        double Dg, Df;
        bool OnIt;
    } rows[] = {
        {450, -300, true},   // the top at the foot
        {600, -300, true},   // the foot within the strip's height
        {300, -300, false},  // below the foot: the column stands on nothing
        {450, 450, true},    // a strip of no height still carries at its top
    };
    AddColumn(0, 0);
    TKiso k;
    k.ID = 1, k.StemWidth = mm(150), k.StartX = mm(-910), k.EndX = mm(910);
    M->Lists.Kiso.Add(k);
    for (const auto& r : rows) {
        Root.SectionChecks.Clear();
        Ctx.Partners.reset();
        TKiso& f = M->Lists.Kiso.GetItem(0);
        f.Dg = mm(r.Dg), f.Df = mm(r.Df);
        ASSERT_TRUE(ExtractAll());
        const TDSantei& c = Member(0);
        ASSERT_EQ(c.Connects.Count(), 1) << r.Dg;
        const TDSanteiConnect& k0 = *c.Connects.GetItem(0);
        EXPECT_EQ(k0.TargetOfsIndex, r.OnIt ? OfsAddress(kBaseKiso, 1) : cVirtualConnection) << r.Dg;
        EXPECT_EQ(k0.TargetFace, 1);
        EXPECT_EQ(k0.OwnFace, 2);
        EXPECT_EQ(k0.LoadDirection, 2);
        EXPECT_DOUBLE_EQ(k0.PosMinus, 0);
    }
    // Beside the column, it carries nothing.
    Root.SectionChecks.Clear();
    Ctx.Partners.reset();
    TKiso& f = M->Lists.Kiso.GetItem(0);
    f.Dg = mm(450), f.StartY = f.EndY = mm(200);
    ASSERT_TRUE(ExtractAll());
    EXPECT_TRUE(Member(0).Connects.GetItem(0)->IsVirtual());
}

TEST_F(SectionModel, FoundationCrossingAtTheJointOfTwoAlongIsAlreadyUnderTheSill) {
    // Two strips along a sill meet at 1,820, where a third one comes in
    // from the side; a fourth crosses the sill at 2,730 in the middle of the
    // second.
    AddSill(0, 0, 3640, 0);
    auto strip = [&](double x1, double y1, double x2, double y2) {
        TKiso k;
        k.ID = M->Lists.Kiso.Count() + 1, k.StemWidth = mm(150);
        k.StartX = mm(x1), k.StartY = mm(y1), k.EndX = mm(x2), k.EndY = mm(y2);
        M->Lists.Kiso.Add(k);
    };
    strip(0, 0, 1820, 0), strip(1820, 0, 3640, 0), strip(1820, 0, 1820, 2730), strip(2730, -910, 2730, 910);
    ASSERT_TRUE(ExtractAll());
    const TDSantei& sill = Member(0);
    // Without the exception the side strip would widen the first range to
    // 1,895 (its half width of 75 beyond the joint).
    struct {
        int32_t Strip;
        double Minus, Plus;
    } want[] = {{1, 0, 1820}, {2, 1820, 3640}};
    ASSERT_EQ(sill.Connects.Count(), 2);
    for (const auto& w : want) {
        const int32_t at = sill.Connects.IndexOfId(OfsAddress(kBaseKiso, w.Strip));
        ASSERT_GE(at, 0) << w.Strip;
        const TDSanteiConnect& c = *sill.Connects.GetItem(at);
        EXPECT_EQ(c.ConnectKind, 1);
        EXPECT_EQ(c.LoadDirection, 2);
        EXPECT_DOUBLE_EQ(c.PosMinus, w.Minus) << w.Strip;
        EXPECT_DOUBLE_EQ(c.PosPlus, w.Plus) << w.Strip;
    }
}

TEST_F(SectionModel, BeamEndOverAWallRestsOnItAtTheGirderBottom) {
    // A girder 360 deep ends at (1,820, 0), where a beam 240 deep starts at
    // right angles; the wall under both reaches the girder's bottom, 130 mm
    // below the beam's.
    AddBeam(0, 0, 1820, 0);
    TBeamRec g = M->Beams[1];
    g.Depth = mm(360);
    M->Beams[1] = g;
    AddBeam(1820, 0, 1820, 2730);
    TWallRec w = M->Walls[Wall(0, 0, 3640, 0, 1)];
    w.Z2 = mm(-360);
    M->Walls[1] = w;
    List.push_back(OfsAddress(kBaseWall, 1));
    ASSERT_TRUE(ExtractAll());
    ASSERT_DOUBLE_EQ(OrientMember(*M, List[2]).Info.ZTopE, mm(2990));
    const TDSantei& girder = Member(0);
    const TDSantei& beam = Member(1);
    // The girder sits on the wall top along its length.
    const int32_t onGirder = girder.Connects.IndexOfId(List[2]);
    ASSERT_GE(onGirder, 0);
    EXPECT_EQ(girder.Connects.GetItem(onGirder)->ConnectKind, 1);
    EXPECT_DOUBLE_EQ(girder.Connects.GetItem(onGirder)->PosPlus, 1820);
    // The beam rests on it at its start, a point where the lines cross.
    const int32_t onBeam = beam.Connects.IndexOfId(List[2]);
    ASSERT_GE(onBeam, 0);
    const TDSanteiConnect& c = *beam.Connects.GetItem(onBeam);
    EXPECT_EQ(c.TargetFace, 1);
    EXPECT_EQ(c.OwnFace, 2);
    EXPECT_EQ(c.LoadDirection, 1);
    EXPECT_EQ(c.ConnectKind, 0);
    EXPECT_DOUBLE_EQ(c.PosMinus, 0);
    // Listed before the girder, the beam meets its own bottom first: no
    // contact.
    Root.SectionChecks.Clear();
    Ctx.Partners.reset();
    std::swap(List[0], List[1]);
    ASSERT_TRUE(ExtractAll());
    EXPECT_LT(Member(0).Connects.IndexOfId(List[2]), 0);
}

TEST_F(SectionModel, BeamRunningIntoAPostSideMeetsItWithTheEndInside) {
    // A column through two storeys (450 to 6,250) and a beam of the second
    // level (3,110 to 3,350) drawn from the column's centre.
    const int32_t col = Column(0, 0, 1, 3);
    TColmRec c = M->Columns[col];
    c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
    M->Columns[col] = c;
    List.push_back(OfsAddress(kBaseColumn, col));
    AddBeam(0, 0, 1820, 0);
    ASSERT_TRUE(ExtractAll());
    const TDSantei& post = Member(0);
    const TDSantei& beam = Member(1);
    const int32_t a = post.Connects.IndexOfId(List[1]);
    const int32_t b = beam.Connects.IndexOfId(List[0]);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    const TDSanteiConnect& onPost = *post.Connects.GetItem(a);
    const TDSanteiConnect& onBeam = *beam.Connects.GetItem(b);
    // The beam's start face on a side of the post, at the beam top: 2,900
    // above the foot.
    EXPECT_EQ(onPost.TargetFace, 5);
    EXPECT_GE(onPost.OwnFace, 7);
    EXPECT_LE(onPost.OwnFace, 10);
    EXPECT_EQ(onPost.LoadDirection, 1);
    EXPECT_DOUBLE_EQ(onPost.PosMinus, 2900);
    EXPECT_EQ(onBeam.TargetFace, onPost.OwnFace);
    EXPECT_EQ(onBeam.OwnFace, 5);
    EXPECT_EQ(onBeam.LoadDirection, 2);
    EXPECT_DOUBLE_EQ(onBeam.PosMinus, 0);
}

TEST_F(SectionModel, RafterEndingOnAHipRestsOnItsSide) {
    // A hip from (0, 0) to (1,820, 1,820) rising 1,000 mm; a rafter from
    // (910, −500) rising 500 mm to the hip at (910, 910), where the hip's
    // top is 500 mm as well.
    TRosuRec h{};
    h.ID = 1, h.Kind = 19, h.Floor = 2, h.MaterialCode = cTimber;
    h.Width = mm(105), h.Depth = mm(180), h.JointNo1 = h.JointNo2 = -1;
    h.Z1 = 0, h.Z2 = mm(1000);
    h.P1 = {0, 0}, h.P2 = {mm(1820), mm(1820)};
    List.push_back(OfsAddress(kBaseRosu, M->Rosu.Append(h)));
    TTaruRec r{};
    r.ID = 1, r.Kind = 33, r.Floor = 2, r.MaterialCode = cTimber;
    r.Width = mm(45), r.Depth = mm(60), r.JointNo1 = r.JointNo2 = -1;
    r.Z1 = 0, r.Z2 = mm(500);
    r.P1 = {mm(910), mm(-500)}, r.P2 = {mm(910), mm(910)};
    List.push_back(OfsAddress(kBaseTaru, M->Taru.Append(r)));
    ASSERT_TRUE(ExtractAll());
    const TDSantei& rafter = Member(1);
    const int32_t at = rafter.Connects.IndexOfId(List[0]);
    ASSERT_GE(at, 0);
    const TDSanteiConnect& c = *rafter.Connects.GetItem(at);
    EXPECT_EQ(c.TargetFace, 3);  // its start lies to the right of the hip
    EXPECT_EQ(c.OwnFace, 6);
    EXPECT_EQ(c.LoadDirection, 2);
    EXPECT_DOUBLE_EQ(c.PosMinus, 1410);
    // Lifted clear of the hip by more than its depth, it meets nothing.
    Root.SectionChecks.Clear();
    Ctx.Partners.reset();
    r.Z1 = mm(100), r.Z2 = mm(600);
    M->Taru[1] = r;
    ASSERT_TRUE(ExtractAll());
    EXPECT_LT(Member(1).Connects.IndexOfId(List[0]), 0);
}

// A roof carried directly by two beams along X, spanning along Y: each beam
// takes half the face, 4.9686 m² (the middle row of cells is split), with
// (purlin 100 + finish 600) / cos θ = 782.624 N/m², the snow undivided and
// the flat-roof wind −400 / cos θ; a soffit board 600 deep under the front
// beam gives it 2.184 m² × 200 N/m².
// 73 columns of cells, one entry each, each entry keeping two decimals.
constexpr double kPieces = 73 * 0.005;

TEST_F(SectionModel, RoofFaceCarriedDirectlyLoadsTheBeamsUnderIt) {
    TwoBeamBay();
    const int32_t face = OfsAddress(kBaseRoofFace, RoofOverTheBay(true, BeamTopMm()));
    TList_Face3D boards;
    TList_Point3D board;
    for (TPoint2D p : {TPoint2D{0, mm(-600)}, {mm(3640), mm(-600)}, {mm(3640), 0}, {0, 0}}) board.AddPoint(p.X, p.Y, 0, 0);
    boards.AddPoints(board, 0);
    M->Lists.Nktn.Add(1, 2, boards);
    auto soffit = std::make_unique<TKeisanNktn>();
    soffit->SetEaveCeilingIndex(0), soffit->SetFinishLoad(200);
    Root.EaveCeilings.Add(std::move(soffit));
    const int32_t eaves = OfsAddress(kBaseNktn, 1);
    BuildModel();
    BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));

    for (int32_t b : {4, 5}) {
        const TDSanteiConnect* c = ConnectionTo(b, face);
        ASSERT_NE(c, nullptr) << b;
        EXPECT_EQ(c->TargetFace, 2);
        EXPECT_EQ(c->OwnFace, 1);
        EXPECT_EQ(c->LoadDirection, 1);
        EXPECT_EQ(c->ConnectKind, 1);
        EXPECT_DOUBLE_EQ(c->PosMinus, 0);
        EXPECT_DOUBLE_EQ(c->PosPlus, 3640);
        EXPECT_NEAR(Member(b).Sections.GetItem(0)->TribArea, b == 4 ? 4.9686 + 2.184 : 4.9686, 1e-4) << b;
        const double cosT = 2 / std::sqrt(5.0);
        const TLoadComponents roof = LoadsFrom(b, face);
        EXPECT_NEAR(roof.G, 4.9686 * 700 / cosT, kPieces) << b;
        EXPECT_NEAR(roof.S, 4.9686 * 500, kPieces) << b;
        EXPECT_NEAR(roof.W, -4.9686 * 400 / cosT, kPieces) << b;
    }
    ASSERT_NE(ConnectionTo(4, eaves), nullptr);
    EXPECT_EQ(ConnectionTo(5, eaves), nullptr);
    EXPECT_NEAR(LoadsFrom(4, eaves).G, 2.184 * 200, kPieces);
    // The columns receive all of it.
    double g = 0;
    for (int32_t c = 0; c < 4; ++c) g += LoadsFrom(c, List[c < 2 ? 4 : 5]).G;
    EXPECT_NEAR(g, 2 * 4.9686 * 700 / (2 / std::sqrt(5.0)) + 2.184 * 200, 3 * kPieces);
}

// The face reaching 455 mm beyond the storey outline in front of its eave
// line: those cells are projecting and on the eaves side, and the beam in
// front takes the verge wind on them and the flat-roof wind on the rest.
TEST_F(SectionModel, RoofCellsBeyondTheStoreyOutlineAreEaves) {
    Env.KazyuToutoSyu = 45.5;  // square cells on the outline's edge
    TwoBeamBay();
    const int32_t face = OfsAddress(kBaseRoofFace, RoofOverTheBay(true, BeamTopMm(), 455));
    BuildModel();
    std::vector<TPlanRing> outlines(5);
    outlines[1] = {{0, 0}, {mm(3640), 0}, {mm(3640), mm(2730)}, {0, mm(2730)}};
    BuildLoadPaths(Ctx, outlines);
    const TDSanteiSection& front = *Member(4).Sections.GetItem(0);
    const TDSanteiSection& back = *Member(5).Sections.GetItem(0);
    EXPECT_NEAR(front.TribArea, 3.64 * 1.82, 1e-4);
    EXPECT_NEAR(front.TribAreaProjecting, 3.64 * 0.455, 1e-4);
    EXPECT_NEAR(front.TribAreaEaves, 3.64 * 0.455, 1e-4);
    EXPECT_NEAR(front.TribAreaMonoTop, 0, 1e-9);
    EXPECT_NEAR(back.TribArea, 4.9686, 1e-4);
    EXPECT_NEAR(back.TribAreaProjecting, 0, 1e-9);
    const double cosT = 2 / std::sqrt(5.0);
    EXPECT_NEAR(LoadsFrom(4, face).W, -(1.6562 * 500 + 4.9686 * 400) / cosT, 2 * kPieces);
}

// With its rafters carrying it, the face spans along the rafters: the one
// rafter takes all 9.9372 m² at finish 600 / cos θ with the snow and the
// roof-face wind, and hands it to the beams through its two supports.
TEST_F(SectionModel, RaftersCarryAFaceThatIsNotCarriedDirectly) {
    TwoBeamBay();
    const double top = BeamTopMm();
    TTaruRec r{};
    r.ID = 1, r.Kind = 33, r.Floor = 2, r.FaceNo = 1, r.MaterialCode = cTimber;
    r.Width = mm(45), r.Depth = mm(45), r.Length = mm(3330), r.JointNo1 = r.JointNo2 = -1;
    r.Z1 = r.Z2 = mm(top + 45);
    r.P1 = {mm(1820), mm(-300)}, r.P2 = {mm(1820), mm(3030)};
    List.push_back(OfsAddress(kBaseTaru, M->Taru.Append(r)));
    const int32_t face = OfsAddress(kBaseRoofFace, RoofOverTheBay(false, top + 45));
    BuildModel();
    BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));

    const TDSanteiConnect* c = ConnectionTo(6, face);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->OwnFace, 1);
    EXPECT_EQ(c->LoadDirection, 1);
    EXPECT_DOUBLE_EQ(c->PosMinus, 300);
    EXPECT_DOUBLE_EQ(c->PosPlus, 3030);
    const double cosT = 2 / std::sqrt(5.0);
    const TLoadComponents roof = LoadsFrom(6, face);
    EXPECT_NEAR(roof.G, 9.9372 * 600 / cosT, kPieces);
    EXPECT_NEAR(roof.S, 9.9372 * 500, kPieces);
    EXPECT_NEAR(roof.W, -9.9372 * 300 / cosT, kPieces);
    // The beams touch the face's underside but span across it.
    for (int32_t b : {4, 5}) {
        ASSERT_NE(ConnectionTo(b, face), nullptr) << b;
        EXPECT_DOUBLE_EQ(LoadsFrom(b, face).G, 0) << b;
    }
    const double passed = LoadsFrom(4, List[6]).G + LoadsFrom(5, List[6]).G;
    EXPECT_NEAR(passed, 9.9372 * 600 / cosT, 2 * kPieces);
    // The rafter's section takes the face's system factor, the beams none.
    EXPECT_DOUBLE_EQ(Member(6).Sections.GetItem(0)->SystemFactorFsys, 1.25);
    EXPECT_DOUBLE_EQ(Member(4).Sections.GetItem(0)->SystemFactorFsys, 1.0);
}

// A gable girder line widens its storey's outline 10 m beyond it; other
// girder lines and other storeys leave the outline as it is.
TEST_F(SectionModel, GableGirderLineWidensTheStoreyOutline) {
    TKetaRec g{};
    g.ID = 1, g.Floor = 2, g.KetaKind = 1, g.P1 = {mm(3640), 0}, g.P2 = {mm(3640), mm(2730)};
    AddKeta(Model(), g, "");
    g.ID = 2, g.KetaKind = 0, g.P1 = {0, 0}, g.P2 = {mm(3640), 0};
    AddKeta(Model(), g, "");
    const TPlanRing square{{0, 0}, {mm(3640), 0}, {mm(3640), mm(2730)}, {0, mm(2730)}};
    const std::vector<TPlanRing> out = ExtendStoreyOutlines(Model(), {square, square});
    ASSERT_EQ(out.size(), 5u);
    EXPECT_NEAR(RingArea(out[0]), mm(3640) * mm(2730), 1);
    EXPECT_NEAR(RingArea(out[1]), mm(3640) * mm(2730) + mm(2730) * 1e6, 100);
    EXPECT_TRUE(PointInRing(out[1], {mm(3640) + 500000, mm(1000)}));
    EXPECT_FALSE(PointInRing(out[1], {-500000, mm(1000)}));
}

// A floor whose joists are let into the beams (end kind 1 落込み) cuts
// their top: the loss ratios take the top's 15 %; joists laid over them
// (3 転ばし) cut nothing.
TEST_F(SectionModel, JoistsLetIntoTheBeamsCutTheirTop) {
    OneBay();
    BuildModel();
    for (int32_t kind : {1, 3}) {
        SCOPED_TRACE(kind);
        Root.Rooms.GetItem(0)->SetJoistEndKind(kind);
        BuildSectionInfo(Ctx, Member(8));
        const TDSanteiSection& s = *Member(8).Sections.GetItem(0);
        const double want = kind == 1 ? 15 : 0;
        EXPECT_DOUBLE_EQ(s.LossRatioShear, want);
        EXPECT_DOUBLE_EQ(s.LossRatioBending, want);
        EXPECT_DOUBLE_EQ(s.LossRatioDeflection, want);
    }
}

// A gable wall on a beam under two roof undersides rising 1:2 from the
// beam's top to a ridge over its middle: the triangle 3.64 × 0.91 / 2 =
// 1.6562 m² at (500 + 500) / (1 + 1) N/m² reaches the beam as 828.1 N in
// one piece per 50 mm.
TEST_F(SectionModel, GableWallLoadFollowsItsElevationOutline) {
    AddColumn(0, 0), AddColumn(3640, 0);
    AddBeam(0, 0, 3640, 0);
    const double top = (OrientMember(*M, List[2]).Info.ZTopS - M->LevelHeight(2)) / 100;
    const int32_t wall = Wall(0, 0, 3640, 0, 2, 5);
    List.push_back(OfsAddress(kBaseWall, wall));
    auto k = std::make_unique<TKeisanWall>();
    k->SetWallIndex(wall);
    k->SetLength(3640), k->SetUpperArea(1), k->SetLowerArea(1), k->SetUpperLoad(500), k->SetLowerLoad(500);
    Root.Walls.Add(std::move(k));
    struct {
        double X0, X1, A, D;
    } faces[] = {{-500, 1820, -0.5, -top}, {1820, 4140, 0.5, -(1820 + top)}};
    Word no = 1;
    for (const auto& f : faces) {
        TRoofFaceRec r{};
        r.Floor = 2, r.Layer = 2, r.FaceNo = no++;
        r.PlaneA = f.A, r.PlaneC = 1, r.PlaneD = f.D;
        const TPoint2D ring[4] = {{mm(f.X0), mm(-500)}, {mm(f.X1), mm(-500)}, {mm(f.X1), mm(500)}, {mm(f.X0), mm(500)}};
        AddRoofFace(Model(), r, ring);
    }
    BuildModel();
    BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
    const int32_t source = OfsAddress(kBaseWall, wall);
    const TDSanteiConnect* c = ConnectionTo(2, source);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->OwnFace, 1);
    const TDSanteiSection& s = *Member(2).Sections.GetItem(0);
    EXPECT_NEAR(s.TribArea, 1.6562, 1e-4);
    EXPECT_NEAR(LoadsFrom(2, source).G, 1.6562 * 500, 73 * 0.0005);
    EXPECT_EQ(s.Loads.Count(), 73);
    // The strips of the outline lie in order along the beam and hold it all.
    const TPlanRing triangle{{0, 0}, {mm(3640), 0}, {mm(1820), mm(910)}};
    const std::vector<TGableStrip> strips = GableWallStrips(triangle, mm(50));
    ASSERT_EQ(strips.size(), 73u);
    double area = 0;
    for (size_t i = 0; i < strips.size(); ++i) area += strips[i].Area;
    for (size_t i = 1; i < strips.size(); ++i) EXPECT_LT(strips[i - 1].Pos, strips[i].Pos) << i;
    EXPECT_NEAR(area, 1.6562, 1e-9);
}

}  // namespace

namespace {

// The shipped machine environment has no dovetail width or ABC rows: a
// beam with two dovetail ends says so once, naming the tables, instead of
// a silent zero joint section.
TEST_F(SectionModel, DovetailEndsOnTheShippedMachineTablesNameThem) {
    TScratchFolder folder;
    const std::string env = "標準.ini";
    std::filesystem::copy_file(std::filesystem::path(NUPERAKU_SOURCE_DIR "/data/program/Master/Zairai") / PathToUtf8(env),
                               std::filesystem::path(folder.Dir()) / PathToUtf8(env));
    TNCSet shipped{"", "", folder.Path() + env};
    ASSERT_EQ(shipped.GetArikamaSet(0).AbcTable.Count(), 0);
    const int32_t girder = AddBeam(0, 0, 0, 3640);
    const int32_t beam = AddBeam(0, 1820, 3640, 1820);
    const double values[1] = {0};
    TBeamRec b = M->Beams[beam];
    b.JointNo1 = AddKanaRec(Model(), OfsAddress(kBaseBeam, girder), 2, 0, values, 0, 0, 0, 1, 0, 0, 0, 0);
    b.JointNo2 = AddKanaRec(Model(), OfsAddress(kBaseBeam, girder), 2, 0, values, 0, 0, 0, 1, 0, 0, 0, 0);
    M->Beams[beam] = b;
    for (int32_t ofs : List) ExtractSectionMembers(shipped, ofs, Ctx);
    std::vector<std::string> named;
    for (int32_t i = 0; i < Warnings.Count(); ++i)
        if (Warnings.GetItem(i)->Is(TCalcWarning::EmptyMaster)) named.push_back(Warnings.GetItem(i)->Detail);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0], "加工設定[蟻] 1テーブル・ABCテーブル");
    EXPECT_EQ(Warnings.GetItem(Warnings.IndexOfCode(TCalcWarning::EmptyMaster))->ElementId,
              OfsAddress(kBaseBeam, beam));
}

}  // namespace

namespace section_members_room_joists {

// The floor live load a checked member hands its supports, N.
double FloorLiveLoadCarried(const TDSantei& D) {
    double p = 0;
    for (int32_t s = 0; s < D.Supports.Count(); ++s) p += D.Supports.GetItem(s)->FloorLiveLoadP;
    return p;
}

}  // namespace section_members_room_joists

// With the room's own joist check (the page's joists) or without (the model's).
class SectionModelRoomJoists : public SectionModel, public ::testing::WithParamInterface<bool> {
protected:
    // A 100 × 240 beam of storey 2.
    int32_t Beam100(double X1, double Y1, double X2, double Y2) { return AddBeam(X1, Y1, X2, Y2, 100); }
    // A room of storey 2 over X0..X1 × 0..1,800 with the floor live load of
    // 住宅の居室, 1,800 N/m², on a diaphragm with joists (落込み); its page's
    // joists run along X.
    void Room(double X0, double X1, bool PageJoists) {
        TRoomRec r{};
        r.ID = M->Rooms.Count() + 1;
        r.Floor = 2;
        r.PointCount = 4;
        const TPoint2D pts[5] = {{mm(X0), 0}, {mm(X1), 0}, {mm(X1), mm(1800)}, {mm(X0), mm(1800)}, {mm(X0), 0}};
        for (size_t p = 0; p < 5; ++p) r.Outline.set(p, pts[p]);
        r.JoistDirMark = PageJoists ? 255 : 0;
        r.JoistDir = 0;
        const int32_t i = M->Rooms.Append(r);
        auto k = std::make_unique<TKeisanRoom>();
        k->SetRoomIndex(i);
        k->SetLiveLoadFloor(1800);
        k->SetJoistEndKind(1);
        k->SetJoistCheck(PageJoists ? 255 : 0);
        Root.Rooms.Add(std::move(k));
    }
    // A 45 × 45 joist along Y at X from beam face to beam face, its top
    // flush with the beams', as the joist command lays it.
    int32_t Joist(double X) {
        TJoistRec j{};
        j.ID = M->Joists.Count() + 1;
        j.Floor = 2;
        j.Width = mm(45), j.Depth = mm(45);
        j.MatCode1 = cTimber;
        j.JointNo1 = j.JointNo2 = -1;
        j.Line = {{mm(X), mm(50)}, {mm(X), mm(1750)}};
        const int32_t i = M->Joists.Append(j);
        List.push_back(OfsAddress(kBaseJoist, i));
        return i;
    }
    const TDSantei* Checked(int32_t OfsIndex) {
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i)
            if (Root.SectionChecks.GetItem(i)->OfsIndex == OfsIndex) return Root.SectionChecks.GetItem(i);
        return nullptr;
    }
};

// Two rooms of 1,800 × 1,800 side by side on beams of one bay each, two
// joists at 900 under the west room A only (x = 450 and 1,350, 1,700 long
// between the beam faces). Worked by hand with P = 1,800 N/m² on the 50 mm
// cells of the split, whose edges fall on the strips' edges here:
// - room A, the boards across the joists: each joist a 675 wide strip over
//   its length, 0.675 × 1.70 × 1800 = 2,065.5 N; room A's south and north
//   beams half of each, 2,065.5 N; the west and middle beams the 225 strip
//   beside them and, past the joist ends (50 each end), the cells nearer
//   them: (0.225 × 1.80 + 0.675 × 0.10) × 1800 = 850.5 N.
// - room B with its page's joists (along X, onto the beams across them):
//   the middle and east beams half the room each, 0.9 × 1.8 × 1800 =
//   2,916 N; its south and north beams nothing.
// - room B with the model's joists (none there): each of its four beams
//   the triangle on it, 1.8 × 1.8 / 4 × 1800 = 1,458 N.
TEST_P(SectionModelRoomJoists, JoistsUnderOneRoomTakeItsFloorAndTheOtherRoomsBeamsKeepTheirs) {
    using namespace section_members_room_joists;
    const bool pageJoists = GetParam();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1800.0, 0.0}, {3600.0, 0.0}, {0.0, 1800.0}, {1800.0, 1800.0},
                        {3600.0, 1800.0}})
        AddColumn(x, y);
    const int32_t southA = Beam100(0, 0, 1800, 0), southB = Beam100(1800, 0, 3600, 0);
    const int32_t northA = Beam100(0, 1800, 1800, 1800), northB = Beam100(1800, 1800, 3600, 1800);
    const int32_t west = Beam100(0, 0, 0, 1800), middle = Beam100(1800, 0, 1800, 1800);
    const int32_t east = Beam100(3600, 0, 3600, 1800);
    Room(0, 1800, pageJoists);
    Room(1800, 3600, pageJoists);
    const int32_t j1 = Joist(450), j2 = Joist(1350);
    BuildModel();
    BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
    const double joist = 0.675 * 1.70 * 1800, side = (0.225 * 1.80 + 0.675 * 0.10) * 1800;
    const double half = 0.9 * 1.8 * 1800, quarter = 1.8 * 1.8 / 4 * 1800;
    struct TCase {
        const char* Name;
        int32_t OfsIndex;
        double P;
    };
    const TCase cases[] = {
        {"joist x = 450", OfsAddress(kBaseJoist, j1), joist},
        {"joist x = 1350", OfsAddress(kBaseJoist, j2), joist},
        {"room A south beam", OfsAddress(kBaseBeam, southA), joist},
        {"room A north beam", OfsAddress(kBaseBeam, northA), joist},
        {"west beam", OfsAddress(kBaseBeam, west), side},
        {"middle beam", OfsAddress(kBaseBeam, middle), side + (pageJoists ? half : quarter)},
        {"east beam", OfsAddress(kBaseBeam, east), pageJoists ? half : quarter},
        {"room B south beam", OfsAddress(kBaseBeam, southB), pageJoists ? 0 : quarter},
        {"room B north beam", OfsAddress(kBaseBeam, northB), pageJoists ? 0 : quarter},
    };
    double total = 0;
    for (const TCase& c : cases) {
        const TDSantei* d = Checked(c.OfsIndex);
        ASSERT_NE(d, nullptr) << c.Name;
        // Each load entry is kept to 0.01 N and a beam sums dozens of them.
        EXPECT_NEAR(FloorLiveLoadCarried(*d), c.P, 0.5) << c.Name;
        if (OfsBaseOf(c.OfsIndex) == kBaseBeam) total += FloorLiveLoadCarried(*d);
    }
    // Both floors reach the beams whole: 2 × 1.8 × 1.8 × 1800 = 11,664 N.
    EXPECT_NEAR(total, 11664, 1);
}

INSTANTIATE_TEST_SUITE_P(RoomJoists, SectionModelRoomJoists, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) { return I.param ? "PageJoists" : "ModelJoists"; });

// A designer's millimetre off the axis is the same frame: a post through
// two storeys (105, 52.5 from its centre to a face) moved along X, with a
// beam of the second level and a 1F wall both cut at its east face as it
// stood on X 0. While the post stands over the beam line's end (a move of
// less than 52.5 either way), the beam's start rests on the post's side,
// and the post, which a wall end inside its foot loads but does not hold
// up, keeps its virtual support; moved 80 west the beam ends 80 - 52.5 =
// 27.5 short of the post's centre, outside it, and meets nothing.
class SectionModelPostOffTheAxis : public SectionModel, public ::testing::WithParamInterface<double> {};

TEST_P(SectionModelPostOffTheAxis, StillCarriesTheBeamCutAtItsFace) {
    const double dx = GetParam();
    {
        const int32_t col = Column(dx, 0, 1, 3);
        TColmRec c = M->Columns[col];
        c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
        M->Columns[col] = c;
        List.push_back(OfsAddress(kBaseColumn, col));
        AddBeam(52.5, 0, 1820, 0);
        List.push_back(OfsAddress(kBaseWall, Wall(52.5, 0, 1820, 0, 1)));
        ASSERT_TRUE(ExtractAll());
        const TDSantei& post = Member(0);
        const TDSantei& beam = Member(1);
        const int32_t b = beam.Connects.IndexOfId(List[0]);
        if (dx == -80.0) {
            EXPECT_LT(b, 0);
        } else {
            ASSERT_GE(b, 0);
            const TDSanteiConnect& onBeam = *beam.Connects.GetItem(b);
            EXPECT_EQ(onBeam.OwnFace, 5);
            EXPECT_EQ(onBeam.TargetFace, 8);  // the post's east side
            EXPECT_EQ(onBeam.LoadDirection, 2);
        }
        const int32_t v = post.Connects.IndexOfId(cVirtualConnection);
        ASSERT_GE(v, 0);
        EXPECT_EQ(post.Connects.GetItem(v)->OwnFace, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, SectionModelPostOffTheAxis, ::testing::Values(0.0, 0.1, -0.1, 1.0, -1.0, 20.0, -20.0, -80.0));

// A beam cut short of a post's face rests on the post's side while the gap
// is less than the face's distance from the post's centre (half the post's
// width: 60 for a 120 post, 52.5 for a 105), the same reach the diaphragm
// outline takes the beam on to the post by: a post through two storeys at
// the origin, the second level's 105 beam along X from Cut mm east of its
// east face to 1,820.
struct TCutShort {
    double Post, Cut;
    bool Rests;
};

class SectionModelBeamCutShortOfAPost : public SectionModel, public ::testing::WithParamInterface<TCutShort> {};

TEST_P(SectionModelBeamCutShortOfAPost, RestsOnItsSideWithinTheFacesDistanceFromItsCentre) {
    const TCutShort c = GetParam();
    AddThroughPost(c.Post);
    AddBeam(c.Post / 2 + c.Cut, 0, 1820, 0);
    ASSERT_TRUE(ExtractAll());
    const TDSantei& beam = Member(1);
    const int32_t b = beam.Connects.IndexOfId(List[0]);
    if (!c.Rests) {
        EXPECT_LT(b, 0);
        return;
    }
    ASSERT_GE(b, 0);
    const TDSanteiConnect& onBeam = *beam.Connects.GetItem(b);
    EXPECT_EQ(onBeam.OwnFace, 5);
    EXPECT_EQ(onBeam.TargetFace, 8);  // the post's east side
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SectionModelBeamCutShortOfAPost,
    ::testing::Values(TCutShort{120, 0, true}, TCutShort{120, 52, true}, TCutShort{120, 52.5, true},
                      TCutShort{120, 53, true}, TCutShort{120, 59, true}, TCutShort{120, 59.9, true},
                      TCutShort{120, 60, false}, TCutShort{120, 60.1, false}, TCutShort{120, 61, false},
                      TCutShort{105, 0, true}, TCutShort{105, 52, true}, TCutShort{105, 52.4, true},
                      TCutShort{105, 52.5, false}, TCutShort{105, 53, false}, TCutShort{105, 59, false},
                      TCutShort{105, 60, false}, TCutShort{105, 61, false}));

// A wall ends at a post as the wall quantity and the storey outline take
// it there: within half its thickness (105 / 2 = 52.5 mm) of the post's
// side along the wall, whatever the post's width. A post through two
// storeys at the origin, the 1F wall along X from Cut mm east of its east
// face to 1,820: to 52 mm the post holds the wall's start on its east side
// (wall face 5, post face 8); from 53 mm, on a 120 post as on a 105, it
// holds none (a beam's reach, the side's distance from the centre, would
// take a wall on the 120 post to 59.9 mm).
struct TWallShort {
    double Post, Cut;
    bool Held;
};

class SectionModelWallShortOfAPost : public SectionModel, public ::testing::WithParamInterface<TWallShort> {};

TEST_P(SectionModelWallShortOfAPost, HoldsItWithinHalfTheWallsThickness) {
    const TWallShort c = GetParam();
    AddThroughPost(c.Post);
    const int32_t wall = Wall(c.Post / 2 + c.Cut, 0, 1820, 0, 1);
    List.push_back(OfsAddress(kBaseWall, wall));
    ASSERT_TRUE(ExtractAll());
    const TDSantei& post = Member(0);
    const int32_t w = post.Connects.IndexOfId(List[1]);
    if (!c.Held) {
        EXPECT_LT(w, 0);
        return;
    }
    ASSERT_GE(w, 0);
    EXPECT_EQ(post.Connects.GetItem(w)->TargetFace, 5);
    EXPECT_EQ(post.Connects.GetItem(w)->OwnFace, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SectionModelWallShortOfAPost,
    ::testing::Values(TWallShort{120, 0, true}, TWallShort{120, 10, true}, TWallShort{120, 26, true},
                      TWallShort{120, 27, true}, TWallShort{120, 52, true}, TWallShort{120, 53, false},
                      TWallShort{120, 59, false}, TWallShort{120, 60, false}, TWallShort{105, 0, true},
                      TWallShort{105, 52, true}, TWallShort{105, 53, false}, TWallShort{105, 60, false}));

namespace {

// A designer's millimetre off a girder's side is the same frame: a beam
// along Y framing into the north side (Y 52.5) of a 105 girder along X at
// X 1,820, its start drawn Off mm beyond that side (a gap for Off > 0, an
// overlap below 0). While the gap is less than a quarter of the narrower
// width (105 / 4 = 26.25), both members read the contact as the beam drawn
// on the side: at 1,820 along the girder and at 0 along the beam; 30 mm
// short it meets nothing.
class SectionModelBeamOffTheSide : public SectionModel, public ::testing::WithParamInterface<double> {};

TEST_P(SectionModelBeamOffTheSide, StillFramesIntoTheGirder) {
    const double off = GetParam();
    AddBeam(0, 0, 3640, 0);
    AddBeam(1820, 52.5 + off, 1820, 2730);
    ASSERT_TRUE(ExtractAll());
    const TDSantei& girder = Member(0);
    const TDSantei& beam = Member(1);
    const int32_t g = girder.Connects.IndexOfId(List[1]);
    const int32_t b = beam.Connects.IndexOfId(List[0]);
    if (off > 26.25) {
        EXPECT_LT(g, 0);
        EXPECT_LT(b, 0);
        return;
    }
    ASSERT_GE(g, 0);
    ASSERT_GE(b, 0);
    const TDSanteiConnect& onGirder = *girder.Connects.GetItem(g);
    const TDSanteiConnect& onBeam = *beam.Connects.GetItem(b);
    EXPECT_EQ(onGirder.TargetFace, 5);  // the beam's start
    EXPECT_EQ(onGirder.OwnFace, 4);     // the girder's left (north) side
    EXPECT_NEAR(onGirder.PosMinus, 1820, 1e-6);
    EXPECT_EQ(onBeam.OwnFace, 5);
    EXPECT_EQ(onBeam.TargetFace, 4);
    EXPECT_NEAR(onBeam.PosMinus, 0, 1e-6);
    EXPECT_EQ(onBeam.LoadDirection, 2);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SectionModelBeamOffTheSide, ::testing::Values(0.0, 0.1, 1.0, -1.0, 5.0, 30.0));

}  // namespace
