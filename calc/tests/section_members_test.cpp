// The member model of the section checks: records, connections, supports,
// sections, load entries, tributary areas and load paths on a one-bay frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/results/keisan_beam_reduction.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/keisan_eave_ceilings.h"
#include "calc/results/keisan_load_infos.h"
#include "calc/results/keisan_roof_faces.h"
#include "calc/results/keisan_rooms.h"
#include "calc/results/keisan_section_checks.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/results/keisan_walls.h"
#include "calc/common/section_loads.h"
#include "calc/members/section_members.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_phases.h"
#include "calc/common/section_roofs.h"
#include "tests/support/houses/extract_house.h"
#include "core/nc_settings.h"
#include "model/access/element_address.h"
#include "model/outlines/load_flows.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "core/tests/scratch_folder.h"
#include "calc/results/keisan_warnings.h"
#include "platform/files.h"

namespace {

constexpr int32_t cTimber = 901;

// Sawn timber 105 × 240 of the strength table: E 7000, Fc 17.7, Ft 13.5,
// Fb = Fb(width) 22.2, Fs 1.8, Fcv 6.0, h0 150, k 1/9.
void AddTimber(TMastSet& Set) {
    TMastRec r(cTimber, "試験材");
    r.Strength = TBuzaiKyoudo{7000, 17.7, 13.5, 22.2, 22.2, 1.8, 6.0, 0.5, 150, 1.0 / 9, "製材", "甲種", 0};
    TMastSheet& s = Set.GetSheet(0);
    s.InsertRow(s.Rows.Count(), r);
}

class SectionModel : public ::testing::Test, public TExtractHouse {
protected:
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, std::make_unique<TMastSet>()};
    TNCSet NC{"", "", ""};
    std::vector<int32_t> List;
    TSectionRunContext Ctx{*M, Root, Warnings, Work, Env, List, 1, nullptr, nullptr};

    SectionModel() { AddTimber(*gMastSet); }

    int32_t AddSill(double x1, double y1, double x2, double y2, double depth = 105) {
        TSillRec s{};
        s.ID = M->Sills.Count() + 1;
        s.Width = mm(105), s.Depth = mm(depth);
        s.MatCode1 = cTimber;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = {{mm(x1), mm(y1)}, {mm(x2), mm(y2)}};
        s.Line2 = s.Line;
        const int32_t i = M->Sills.Append(s);
        List.push_back(OfsAddress(kBaseSill, i));
        return i;
    }
    int32_t AddColumn(double x, double y, double width = 105) {
        const int32_t i = Column(x, y, 1, 2);
        TColmRec c = M->Columns[i];
        c.MatCode1 = cTimber;
        c.Width = mm(width);
        c.JointNo1 = c.JointNo2 = -1;
        M->Columns[i] = c;
        List.push_back(OfsAddress(kBaseColumn, i));
        return i;
    }
    int32_t AddBeam(double x1, double y1, double x2, double y2) {
        const int32_t i = Beam(x1, y1, x2, y2, 2, 240);
        TBeamRec b = M->Beams[i];
        b.MatCode1 = cTimber;
        b.JointNo1 = b.JointNo2 = -1;
        M->Beams[i] = b;
        List.push_back(OfsAddress(kBaseBeam, i));
        return i;
    }
    int32_t AddRoom(Byte storey, double w, double d) {
        TRoomRec r{};
        r.ID = M->Rooms.Count() + 1;
        r.Floor = storey;
        r.PointCount = 5;
        const TPoint2D pts[5] = {{0, 0}, {mm(w), 0}, {mm(w), mm(d)}, {0, mm(d)}, {0, 0}};
        for (size_t p = 0; p < 5; ++p) r.Outline.set(p, pts[p]);
        const int32_t i = M->Rooms.Append(r);
        auto k = std::make_unique<TKeisanRoom>();
        k->SetRoomIndex(i);
        k->SetFloorLoad(600), k->SetLiveLoadFloor(1800), k->SetLiveLoadBeam(1300), k->SetLiveLoadSeismic(600);
        Root.Rooms.Add(std::move(k));
        return i;
    }

    // Four columns on four sills, four beams on the column heads and one
    // room of the second storey on the beams: 3,640 × 2,730.
    void OneBay() {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}) AddColumn(x, y);
        AddSill(0, 0, 3640, 0), AddSill(3640, 0, 3640, 2730), AddSill(3640, 2730, 0, 2730), AddSill(0, 2730, 0, 0);
        AddBeam(0, 0, 3640, 0), AddBeam(3640, 0, 3640, 2730), AddBeam(3640, 2730, 0, 2730), AddBeam(0, 2730, 0, 0);
        AddRoom(2, 3640, 2730);
    }
    bool ExtractAll() {
        bool ok = true;
        for (int32_t ofs : List)
            if (OfsBaseOf(ofs) != kBaseWall) ok = ExtractSectionMembers(NC, ofs, Ctx) && ok;  // as the driver does
        return ok;
    }
    void BuildModel() {
        ASSERT_TRUE(ExtractAll());
        UpdateSectionLoadDirections(Ctx);
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionSupports(Ctx, *Root.SectionChecks.GetItem(i));
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionInfo(Ctx, *Root.SectionChecks.GetItem(i));
    }
    // A roof face of storey 2 over 0..3,640 × 0..2,730 rising from a girder
    // line along X: its top and its flat underside at Underside mm above the
    // storey level, and its calculation record (slope 5/10, finish 600,
    // purlin 100, snow 500 N/m²; wind 100, 200, 300, 400, 500 N/m²).
    int32_t RoofOverTheBay(bool Direct, double Underside, double FrontEave = 0) {
        TKetaRec g{};
        g.ID = 1, g.Floor = 2, g.P1 = {0, 0}, g.P2 = {mm(3640), 0};
        AddKeta(g, "");
        TRoofFaceRec f{};
        f.Floor = 2, f.KetaID = 1, f.FaceNo = 1, f.UseRafterInfo = Direct ? 255 : 0;
        f.PlaneC = 1, f.PlaneD = -Underside;
        const TPoint2D ring[4] = {{0, mm(-FrontEave)}, {mm(3640), mm(-FrontEave)}, {mm(3640), mm(2730)}, {0, mm(2730)}};
        f.Layer = 2;
        AddRoofFace(f, ring);
        f.Layer = 1;
        const int32_t i = AddRoofFace(f, ring);
        auto k = std::make_unique<TKeisanRosu>();
        k->SetFaceIndex(i);
        k->SetSlopeAngle(std::atan(0.5));
        k->SetFinishLoad(600), k->SetPurlinLoad(100), k->SetSnowLoad(500);
        for (int w = 0; w < 5; ++w) k->SetUnitWindPressure(w, 100.0 * (w + 1));
        k->SetSystemFactor(1.25);
        Root.RoofFaces.Add(std::move(k));
        return i;
    }
    // Columns at the four corners under two beams along X.
    void TwoBeamBay() {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}) AddColumn(x, y);
        AddBeam(0, 0, 3640, 0), AddBeam(0, 2730, 3640, 2730);
    }
    double BeamTopMm() { return (OrientMember(*M, List[4]).Info.ZTopS - M->LevelHeight(2)) / 100; }
    // The totals of the member's load entries from one source.
    TLoadComponents LoadsFrom(int32_t I, int32_t Source) {
        TLoadComponents t;
        const TDSantei& d = Member(I);
        for (int32_t s = 0; s < d.Sections.Count(); ++s) {
            const TDSanteiSection& sec = *d.Sections.GetItem(s);
            for (int32_t e = 0; e < sec.Loads.Count(); ++e) {
                const TDSanteiLoadInfo& l = *sec.Loads.GetItem(e);
                if (l.SourceId != Source) continue;
                t.G += l.DeadLoadG, t.S += l.SnowLoadS, t.W += l.LocalWindLoadW;
            }
        }
        return t;
    }
    const TDSanteiConnect* ConnectionTo(int32_t I, int32_t Partner) {
        const TDSantei& d = Member(I);
        const int32_t at = d.Connects.IndexOfId(Partner);
        return at < 0 ? nullptr : d.Connects.GetItem(at);
    }
    TDSantei& Member(int32_t I) { return *Root.SectionChecks.GetItem(I); }
    bool HasWarning(int16_t Code) const { return Warnings.IndexOfCode(Code) >= 0; }
};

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
    b.JointNo1 = AddKanaRec(0, 3, 0, {}, 0, 0, 0, 2, 0, 0, 0, 0);
    b.JointNo2 = AddKanaRec(0, 3, 0, {}, 0, 0, 0, 1, 0, 0, 0, 0);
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
    f.Member = MemberIdFromIndex(List[4]);
    f.Receiver = MemberIdFromIndex(List[5]);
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
    a.Element = MemberIdFromIndex(List[4]);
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

TEST(SectionLoads, SplitToSupportsByHand) {
    struct {
        uint8_t Form;
        int32_t SupMinus, SupPlus;
        double X, RMinus, RPlus;
    } rows[] = {
        {1, 0, 1, 910, 750, 250},     {1, 0, 1, -455, 1125, -125}, {1, 0, 1, 4095, -125, 1125},
        {3, 0, 0, 910, 500, 500},     {2, -1, 1, 910, 0, 1000},    {2, 0, -1, 910, 1000, 0},
        {2, -1, -1, 910, 500, 500},   {4, 0, 1, 3700, 0, 1000},    {4, 0, -1, 3700, 1000, 0},
        {0, 0, 1, 910, 0, 0},
    };
    for (const auto& r : rows) {
        double rm = 0, rp = 0;
        SplitToSupports(r.Form, r.SupMinus, r.SupPlus, 1000, 0, 3640, r.X, rm, rp);
        EXPECT_NEAR(rm, r.RMinus, 1e-9) << int(r.Form) << " at " << r.X;
        EXPECT_NEAR(rp, r.RPlus, 1e-9) << int(r.Form) << " at " << r.X;
    }
}

TEST(SectionLoads, LineLoadIsDecomposedAtTheInterval) {
    TDSantei d;
    d.SetLength(3640);
    d.SetStressPartType(1);
    auto s = std::make_unique<TDSanteiSection>();
    s->SetSupportMinus(0), s->SetSupportPlus(1), s->SetSupportForm(1);
    s->SetPosMinus(0), s->SetPosPlus(3640), s->SetSupportPosMinus(0), s->SetSupportPosPlus(3640);
    d.Sections.Add(std::move(s));
    for (int i = 0; i < 2; ++i) {
        auto sp = std::make_unique<TDSanteiSPos>();
        sp->SetSectionMinus(i == 0 ? -1 : 0), sp->SetSectionPlus(i == 0 ? 0 : -1), sp->SetSectionOn(-1);
        d.Supports.Add(std::move(sp));
    }
    AddLineLoad(d, 0, TLoadComponents{2}, 0, 125, 50, 77);
    const TDSanteiSection& sec = *d.Sections.GetItem(0);
    ASSERT_EQ(sec.Loads.Count(), 3);
    const double at[3] = {20.83, 62.5, 104.17};
    for (int i = 0; i < 3; ++i) {
        const TDSanteiLoadInfo& e = *sec.Loads.GetItem(i);
        EXPECT_NEAR(e.DeadLoadG, 83.33, 1e-9) << i;
        EXPECT_NEAR(e.PosMinus, at[i], 1e-9) << i;
        EXPECT_EQ(e.LoadType, 3);
        EXPECT_EQ(e.Number, 0);
        EXPECT_EQ(e.SourceId, 77);
    }
    // The supports took the three stored pieces.
    EXPECT_NEAR(d.Supports.GetItem(0)->DeadLoadG + d.Supports.GetItem(1)->DeadLoadG, 3 * 83.33, 1e-6);
    // Case loads: G + P + 0.7 S and G + P + S, P the floor live load for a floor member.
    AddPointLoad(d, 0, TLoadComponents{1000, 500, 400, 300, 2000, 0}, 910, 5);
    const TDSanteiLoadInfo& p = *sec.Loads.GetItem(3);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad(2), 2900);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad(3), 3500);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad(0), 1500);
    EXPECT_DOUBLE_EQ(p.GetCaseLoad2(0), 1300);
    EXPECT_EQ(p.Number, -1);
}

TEST(SectionLoads, MergedPiecesBecomeOneCentralLoadBetweenTheSupports) {
    TList_DSanteiLoadInfo loads;
    for (double at : {-50.0, 100.0, 200.0, 300.0}) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SetLoadType(3), e->SetNumber(0), e->SetSourceId(9), e->SetPosMinus(at), e->SetPosPlus(at);
        e->SetDeadLoadG(10);
        loads.Add(std::move(e));
    }
    MergeDecomposedLoads(loads, 3640, 0);
    ASSERT_EQ(loads.Count(), 2);
    EXPECT_EQ(loads.GetItem(0)->LoadType, 3);  // beyond the support, left alone
    EXPECT_EQ(loads.GetItem(1)->LoadType, 4);
    EXPECT_EQ(loads.GetItem(1)->Number, -1);
    EXPECT_DOUBLE_EQ(loads.GetItem(1)->PosMinus, 200);
    EXPECT_DOUBLE_EQ(loads.GetItem(1)->DeadLoadG, 30);
}

// The four beam totals of a 3,640 × 2,730 room with cells of the interval.
std::vector<double> RoomOnFourBeams(double IntervalMm) {
    const double W = 364000, D = 273000;
    const TPlanRing room{{0, 0}, {W, 0}, {W, D}, {0, D}};
    const TPoint2D c[4] = {{0, 0}, {W, 0}, {W, D}, {0, D}};
    std::vector<TBearingLine> bearing;
    TList_LoadLineInfo lines;
    for (int i = 0; i < 4; ++i) {
        const TPoint2D a = c[i], b = c[(i + 1) % 4];
        bearing.push_back({a, b, a, b});
        lines.Add(std::make_unique<TLoadLineInfo>());
    }
    DistributeTributaryArea(-1, nullptr, room, lines, bearing, 0, 100 * IntervalMm);
    std::vector<double> sums;
    for (int i = 0; i < 4; ++i) {
        double sum = 0;
        const TLoadLineInfo& l = *lines.GetItem(i);
        for (int32_t s = 0; s < l.Spaces.Count(); ++s) sum += l.Spaces.GetItem(s)->WidthAll;
        for (int32_t s = 1; s < l.Spaces.Count(); ++s) EXPECT_LT(l.Spaces.GetItem(s - 1)->Pos, l.Spaces.GetItem(s)->Pos);
        sums.push_back(sum);
    }
    return sums;
}

TEST(SectionTributary, RoomOnFourBeamsSplitsAtFortyFiveDegrees) {
    // Trapezoids (3,640 + 910) / 2 × 1,365 and triangles 2,730 × 1,365 / 2.
    const double want[4] = {3.1054, 1.8632, 3.1054, 1.8632};
    // Square cells (45.5 mm) put the diagonal cells on exact ties.
    std::vector<double> square = RoomOnFourBeams(45.5);
    // The default 50 mm gives cells of 49.86 × 49.64 mm: every diagonal cell
    // falls to the long beam, a bias of half a cell per diagonal cell.
    std::vector<double> coarse = RoomOnFourBeams(50);
    double totalSquare = 0, totalCoarse = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(square[static_cast<size_t>(i)], want[i], 0.02) << i;
        EXPECT_NEAR(coarse[static_cast<size_t>(i)], want[i], 0.06) << i;
        totalSquare += square[static_cast<size_t>(i)];
        totalCoarse += coarse[static_cast<size_t>(i)];
    }
    EXPECT_NEAR(totalSquare, 9.9372, 1e-4);
    EXPECT_NEAR(totalCoarse, 9.9372, 1e-4);
}

// A cell goes to every bearing line within the tolerance (1e-4 units) of
// the nearest, whichever comes first; the far line's offset sits on both
// sides of the tolerance, just off it and well off it.
TEST(SectionTributary, LinesWithinTheToleranceOfTheNearestShareTheCell) {
    const TPlanRing room{{0, 0}, {100, 0}, {100, 100}, {0, 100}};  // one cell, centre (50, 50)
    const TBearingLine nearLine{{0, 0}, {100, 0}, {0, 0}, {100, 0}};
    struct {
        double Offset;  // of the far line beyond the near one's distance
        bool Shared;
    } rows[] = {{0, true}, {0.5e-4, true}, {1e-4 - 1e-9, true}, {1e-4 + 1e-9, false}, {2e-4, false}, {3, false}};
    for (const auto& row : rows)
        for (bool nearFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "offset " << row.Offset << (nearFirst ? " near first" : " far first"));
            const double y = 100 + row.Offset;
            const TBearingLine farLine{{0, y}, {100, y}, {0, y}, {100, y}};
            std::vector<TBearingLine> bearing{nearFirst ? nearLine : farLine, nearFirst ? farLine : nearLine};
            TList_LoadLineInfo lines;
            lines.Add(std::make_unique<TLoadLineInfo>()), lines.Add(std::make_unique<TLoadLineInfo>());
            DistributeTributaryArea(-1, nullptr, room, lines, bearing, 0, 1000);
            const TLoadLineInfo& near = *lines.GetItem(nearFirst ? 0 : 1);
            const TLoadLineInfo& far = *lines.GetItem(nearFirst ? 1 : 0);
            ASSERT_EQ(near.Spaces.Count(), 1);
            EXPECT_DOUBLE_EQ(near.Spaces.GetItem(0)->WidthAll, row.Shared ? 0.5e-6 : 1e-6);
            EXPECT_EQ(far.Spaces.Count(), row.Shared ? 1 : 0);
        }
}

// A floor of many joists, each cell to the nearest joist along the span or
// by distance: the lines are looked up near each cell, so a wide floor must
// still give every joist its own bay. 80 joists at 910 mm over 72.345 m by
// 2.73 m, cells of 45.5 mm (20 a bay, no centre on a midpoint): an inner
// joist carries 0.91 × 2.73 = 2.4843 m², an end one half of it; a cell
// outside the joists' reach (the strip beyond the last one) still finds it.
TEST(SectionTributary, ManyJoistsEachCarryTheirOwnBay) {
    const double s = 91000, H = 273000;
    const int n = 80;
    for (int direction : {0, -1}) {
        SCOPED_TRACE(direction);
        const TPlanRing floor{{0, 0}, {(n - 1) * s + s / 2, 0}, {(n - 1) * s + s / 2, H}, {0, H}};
        std::vector<TBearingLine> bearing;
        TList_LoadLineInfo lines;
        for (int i = 0; i < n; ++i) {
            const TPoint2D a{i * s, 0}, b{i * s, H};
            bearing.push_back({a, b, a, b});
            lines.Add(std::make_unique<TLoadLineInfo>());
        }
        DistributeTributaryArea(direction, nullptr, floor, lines, bearing, 0, 4550);
        for (int i = 0; i < n; ++i) {
            double sum = 0;
            const TLoadLineInfo& l = *lines.GetItem(i);
            for (int32_t k = 0; k < l.Spaces.Count(); ++k) sum += l.Spaces.GetItem(k)->WidthAll;
            // The last joist takes its half bay and the half bay beyond it.
            const double want = i == 0 ? 1.24215 : 2.4843;
            EXPECT_NEAR(sum, want, 1e-9) << i;
        }
    }
}

TEST(SectionTributary, ConcavePolygonKeepsItsAreaAndAZeroWidthOneGivesNothing) {
    // An L of 2 m × 2 m less a 1 m × 1 m corner: 3 m².
    const double m = 100000;
    const TPlanRing ell{{0, 0}, {2 * m, 0}, {2 * m, m}, {m, m}, {m, 2 * m}, {0, 2 * m}};
    std::vector<TBearingLine> bearing{{{0, 0}, {2 * m, 0}, {0, 0}, {2 * m, 0}}, {{0, 0}, {0, 2 * m}, {0, 0}, {0, 2 * m}}};
    TList_LoadLineInfo lines;
    lines.Add(std::make_unique<TLoadLineInfo>()), lines.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, ell, lines, bearing, 0, 3300);
    double total = 0;
    for (int i = 0; i < 2; ++i)
        for (int32_t s = 0; s < lines.GetItem(i)->Spaces.Count(); ++s) total += lines.GetItem(i)->Spaces.GetItem(s)->WidthAll;
    EXPECT_NEAR(total, 3.0, 1e-6);
    // A rectangle turned 30° is no grid of whole cells: 2 m × 1 m stays 2 m².
    const double c = std::cos(M_PI / 6), d = std::sin(M_PI / 6);
    const TPlanRing turned{{0, 0}, {2 * m * c, 2 * m * d}, {2 * m * c - m * d, 2 * m * d + m * c}, {-m * d, m * c}};
    TList_LoadLineInfo one;
    one.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, turned, one, {{turned[0], turned[1], turned[0], turned[1]}}, 0, 3300);
    double sum = 0;
    for (int32_t s = 0; s < one.GetItem(0)->Spaces.Count(); ++s) sum += one.GetItem(0)->Spaces.GetItem(s)->WidthAll;
    EXPECT_NEAR(sum, 2.0, 1e-6);
    TList_LoadLineInfo none;
    none.Add(std::make_unique<TLoadLineInfo>());
    DistributeTributaryArea(-1, nullptr, TPlanRing{{0, 0}, {m, 0}, {m, 0}, {0, 0}}, none, {bearing[0]}, 0, 5000);
    EXPECT_EQ(none.GetItem(0)->Spaces.Count(), 0);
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
    AddKeta(g, "");
    g.ID = 2, g.KetaKind = 0, g.P1 = {0, 0}, g.P2 = {mm(3640), 0};
    AddKeta(g, "");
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
        AddRoofFace(r, ring);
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

// Loads of the column heads and the buckling and bearing checks of the one
// bay (columns 0..3, sills 4..7, beams 8..11).
class MemberChecks : public SectionModel {
protected:
    void Loaded() {
        Env.KazyuToutoSyu = 45.5;
        OneBay();
        BuildModel();
        BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
        Root.Build.SetColmRatioTop(33), Root.Build.SetColmRatioOther(30);
    }
    void Buckling() {
        for (int32_t s = 3; s >= 1; --s)
            for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) CalcBuckling(Ctx, s, Member(i));
    }
};

}  // namespace

TEST_F(MemberChecks, ColumnWithNothingAtItsSidesBucklesOverItsWholeLength) {
    Loaded();
    Buckling();
    const TDSantei& c = Member(0);
    const TDSanteiSection& s = *c.Sections.GetItem(0);
    ASSERT_EQ(s.Bucklings.Count(), 1);
    const TDSanteiZakutu& z = *s.Bucklings.GetItem(0);
    EXPECT_DOUBLE_EQ(z.BucklingLength, 2900);
    EXPECT_NEAR(z.SlenderRatio, 2900.0 / 105, 1e-3);
    EXPECT_EQ(z.SlenderRatioOk, 255);  // 27.6 ≤ 30 of the lower storey
    EXPECT_NEAR(z.LambdaX, 2900 / c.RadiusIx, 1e-3);
    EXPECT_NEAR(z.BaseFkx, BucklingStrengthFk(c.BaseFc, z.LambdaX), 1e-3);
    EXPECT_NEAR(z.GetAllowableBucklingFkx(0), 1.1 * z.BaseFkx / 3, 1e-3);
    // The two beam ends on the head are the loads of the segment.
    double g = 0, p = 0;
    for (int32_t e = 0; e < s.Loads.Count(); ++e) g += s.Loads.GetItem(e)->DeadLoadG, p += s.Loads.GetItem(e)->BeamLiveLoadP;
    EXPECT_GT(g, 0);
    EXPECT_NEAR(z.DeadLoadG, g, 1e-3);
    EXPECT_NEAR(z.DataY->GetAxialForce(0), g + p, 1e-3);
    EXPECT_NEAR(z.DataY->GetBucklingStress(0), (g + p) / c.Area, 1e-3);
    EXPECT_NEAR(z.DataY->WindY->GetBucklingStressRatio(0), z.DataY->GetBucklingStress(0) / z.GetAllowableBucklingFkx(0),
                1e-3);
    // No walls and no perimeter: the post stands free in the wind, with no wind here.
    EXPECT_EQ(z.DataY->WallMinus, -1);
    EXPECT_EQ(z.DataX->HasWindPressure, 255);
    EXPECT_EQ(z.DataY->WindY->GetJudgeOk(0), 255);
    EXPECT_FALSE(HasWarning(90));
    EXPECT_FALSE(HasWarning(120));
}

TEST_F(MemberChecks, SlenderPostWarnsAboveOneHundredFifty) {
    const int32_t i = Column(5000, 5000, 1, 2);
    TColmRec c = M->Columns[i];
    c.MatCode1 = cTimber, c.Width = c.Depth = mm(15), c.JointNo1 = c.JointNo2 = -1;
    M->Columns[i] = c;
    List.push_back(OfsAddress(kBaseColumn, i));
    ExtractAll();
    Root.Build.SetColmRatioTop(33), Root.Build.SetColmRatioOther(30);
    BuildModel();
    Buckling();
    EXPECT_TRUE(HasWarning(90));
    EXPECT_TRUE(HasWarning(120));
    EXPECT_TRUE(HasWarning(121));
}

TEST_F(MemberChecks, ColumnOnASillBearsOnItsContactArea) {
    Loaded();
    // A 105 column standing in the middle of a 105 sill, 15 % off the top face.
    const int32_t mid = AddColumn(1820, 0);
    EXPECT_NEAR(BearingContactArea(Ctx, List[4], OfsAddress(kBaseColumn, mid), 1), 105 * 105 * 0.85, 1e-6);
    EXPECT_NEAR(BearingContactArea(Ctx, List[4], OfsAddress(kBaseColumn, mid), 3), 105 * 105, 1e-6);
    // The corner columns meet the sill over half their footprint; each of
    // the two sills under a column takes its share of the column's support.
    TDSantei& sill = Member(4);
    ASSERT_TRUE(CalcBearing(Ctx, sill));
    ASSERT_EQ(sill.Bearings.Count(), 2);
    const TDSanteiInto& b = *sill.Bearings.GetItem(0);
    EXPECT_EQ(b.TargetOfsIndex, List[0]);
    EXPECT_DOUBLE_EQ(b.ContactArea, 4686);  // 52.5 × 105 × 0.85, kept whole
    const TDSanteiSPos& under = *Member(0).Supports.GetItem(0);
    EXPECT_NEAR(b.DeadLoadG, under.DeadLoadG / 2, 2e-3);
    ASSERT_EQ(sill.StressPartType, 1);  // a sill takes the floor live load
    const double load = b.DeadLoadG + b.FloorLiveLoadP;
    EXPECT_NEAR(b.GetLoad(0), load, 1e-3);
    EXPECT_NEAR(b.GetBearingStress(0), load / 4686, 6e-3);
    EXPECT_NEAR(b.GetJudgeValue(0), b.GetBearingStress(0) / sill.GetAllowableBearingFm(0), 1e-3);
    // Posts and columns carry no bearing records.
    EXPECT_TRUE(CalcBearing(Ctx, Member(0)));
    EXPECT_EQ(Member(0).Bearings.Count(), 0);
    EXPECT_FALSE(HasWarning(127));
    // A contact with a column that stands elsewhere has no area: warning
    // 127 for the sill, the record still made, and the phase answers false.
    auto far = std::make_unique<TDSanteiConnect>();
    far->SetTargetOfsIndex(List[2]), far->SetOwnFace(1), far->SetLoadDirection(1), far->SetSupportIndex(-1);
    sill.Connects.Add(std::move(far));
    sill.Bearings.Clear();
    EXPECT_FALSE(CalcBearing(Ctx, sill));
    ASSERT_EQ(sill.Bearings.Count(), 3);
    EXPECT_DOUBLE_EQ(sill.Bearings.GetItem(2)->ContactArea, 0);
    EXPECT_DOUBLE_EQ(sill.Bearings.GetItem(2)->GetBearingStress(0), 0);
    const int32_t w = Warnings.IndexOfCode(127);
    ASSERT_GE(w, 0);
    EXPECT_EQ(Warnings.GetItem(w)->ElementId, List[4]);
}

// A beam of the second floor from a column at (0, 0) to a cross beam at
// x = 3,640 whose own columns stand 1,820 either side; two upper columns
// at 910 and 2,730 on it with one bearing wall between them.
TEST_F(MemberChecks, OnBeamSectionOverASecondaryBeam) {
    AddColumn(0, 0);
    AddColumn(3640, -1820), AddColumn(3640, 1820);
    // The cross beam first: the beam resting on it then finds it under its end.
    const int32_t cross = AddBeam(3640, -1820, 3640, 1820);
    const int32_t primary = AddBeam(0, 0, 3640, 0);
    TBeamRec g = M->Beams[cross];
    g.Depth = mm(360);
    M->Beams[cross] = g;
    for (double x : {910.0, 2730.0}) {
        const int32_t i = Column(x, 0, 2, 3);
        TColmRec c = M->Columns[i];
        c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
        M->Columns[i] = c;
        List.push_back(OfsAddress(kBaseColumn, i));
    }
    const int32_t wall = Wall(910, 0, 2730, 0, 2);
    List.push_back(OfsAddress(kBaseWall, wall));
    auto k = std::make_unique<TKeisanWall>();
    k->SetWallIndex(wall);
    k->SetLength(1820), k->SetTopToTopHeight(2730), k->WallMultPerf = 2.5;
    k->SetAllowCapPlus(0, 10000), k->SetAllowCapMinus(0, 8000);
    k->ShearAnglePlus = k->ShearAngleMinus = 150;
    Root.Walls.Add(std::move(k));
    BuildModel();
    const int32_t at = Root.SectionChecks.IndexOfId(OfsAddress(kBaseBeam, primary));
    ASSERT_GE(at, 0);
    // The model gives the cross beam the beam on its top; the beam's own
    // end on the cross beam is written in here.
    {
        TDSantei& d = Member(at);
        auto c = std::make_unique<TDSanteiConnect>();
        c->SetTargetOfsIndex(OfsAddress(kBaseBeam, cross));
        c->SetOwnFace(2), c->SetTargetFace(1), c->SetLoadDirection(2);
        c->SetConnectPosMinus(3640), c->SetConnectPosPlus(3640);
        c->SetSupportIndex(d.Supports.Add(std::make_unique<TDSanteiSPos>()));
        d.Connects.Add(std::move(c));
    }
    CalcOnBeamStiffReduction(Ctx, Member(at));
    ASSERT_EQ(Root.BeamDecs.Count(), 1);
    const TBeamDec& dec = *Root.BeamDecs.GetItem(0);
    ASSERT_EQ(dec.Sections.Count(), 1);
    const TBeamDecSection& s = *dec.Sections.GetItem(0);
    EXPECT_EQ(s.SupportKind, 1);
    EXPECT_EQ(s.SpanType, 3);
    EXPECT_DOUBLE_EQ(s.MinusPos, 0);
    EXPECT_DOUBLE_EQ(s.PlusPos, 3640);
    EXPECT_EQ(s.Walls[0], -1);
    EXPECT_EQ(s.Walls[1], OfsAddress(kBaseWall, wall));
    EXPECT_EQ(s.Walls[2], -1);
    EXPECT_DOUBLE_EQ(s.WallLengths[0], 910);
    EXPECT_DOUBLE_EQ(s.WallLengths[1], 1820);
    EXPECT_DOUBLE_EQ(s.WallLengths[2], 910);
    EXPECT_DOUBLE_EQ(s.L, 3640);
    // Column-backed at 0, the cross beam deflects at the ＋ end: simply
    // supported with the crossing at mid-span.
    EXPECT_EQ(s.SecondaryBeam1.OfsIndex, -1);
    EXPECT_EQ(s.SecondaryBeam2.OfsIndex, OfsAddress(kBaseBeam, cross));
    EXPECT_EQ(s.SecondaryBeam2.SupportKind, 1);
    EXPECT_DOUBLE_EQ(s.SecondaryBeam2.A, 1820);
    EXPECT_DOUBLE_EQ(s.SecondaryBeam2.B, 1820);
    // By hand, (+) sense: Kb = 10000 × 150 / 2730 = 549.45, kb = Kb / 1820;
    // walls a and c absent (ka = kc = 0), Ha = the storey height 2,900.
    using D = TBeamDecSectionData;
    const TBeamDecSectionData& d = s.PlusData;
    EXPECT_DOUBLE_EQ(d.GetValue(D::vKb), 549.45);
    const double Ha = 2900, La = 910, Lb = 1820, Lc = 910, L = 3640;
    // The deflection loss of 15 % (the project default) lowers both beams' EI.
    ASSERT_DOUBLE_EQ(s.LossRatioDefl, 15);
    ASSERT_DOUBLE_EQ(s.SecondaryBeam2.LossRatioDefl, 15);
    ASSERT_DOUBLE_EQ(s.SecondaryBeam2.I, 105 * 360.0 * 360 * 360 / 12);
    const double EI = 7000 * 120960000.0 * 0.85, kb = 549.45 / 1820, H2 = Ha * Ha;
    EXPECT_DOUBLE_EQ(d.GetValue(D::vHa), Ha);
    const double cra = (Lb + Lc) * (Lb + Lc) * H2 * La / (3 * EI * L) * (0 - kb) +
                       (L * L - La * La - Lc * Lc) * H2 * Lc / (6 * EI * L) * (kb - 0);
    const double crb = (2 * Lc * Lc + Lb * Lc - 2 * La * Lc - 2 * La * Lb) * H2 * La / (6 * EI * L) * (0 - kb) -
                       (2 * La * La + La * Lb - 2 * La * Lc - 2 * Lb * Lc) * H2 * Lc / (6 * EI * L) * (kb - 0);
    const double cr2 = 549.45 * H2 * 1820.0 * 1820 * 1820 * 1820 / (3 * 7000 * 408240000.0 * 0.85 * 3640 * L * L);
    EXPECT_NEAR(d.GetValue(D::vCRa), cra, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCRb), crb, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCR2), cr2, 1e-4);
    EXPECT_NEAR(d.GetValue(D::vCb), 1 / std::max(1.0, 1 + crb + cr2), 2e-4);
    EXPECT_NEAR(d.GetValue(D::vCa), 1 / std::max(1.0, 1 + cra + cr2), 2e-4);
    EXPECT_LT(d.GetValue(D::vCb), 1);
}

TEST_F(MemberChecks, FailingBucklingWarnsOncePerWindRecord) {
    Loaded();
    Member(0).SetBaseFc(0.01);  // a strength no load can pass
    Buckling();
    std::vector<std::string> details;
    for (int32_t i = 0; i < Warnings.Count(); ++i) {
        const TKeisanWarning& w = *Warnings.GetItem(i);
        if (w.Code == 122 && w.ElementId == List[0]) details.push_back(w.Detail);
    }
    // Literals here share the program's execution charset with the checks.
    const std::vector<std::string> want = {"Ｙ方向 座屈Ｙ方向", "Ｙ方向 座屈Ｘ方向", "Ｘ方向 座屈Ｙ方向", "Ｘ方向 座屈Ｘ方向"};
    EXPECT_EQ(details, want);
    // Case 2 fails too, but only a heavy-snow project reports it; case 4
    // only with the axial-force buckling check on.
    const TDSanteiZakutu& z = *Member(0).Sections.GetItem(0)->Bucklings.GetItem(0);
    EXPECT_EQ(z.DataY->WindY->GetJudgeOk(2), 0);
    EXPECT_FALSE(HasWarning(123));
    EXPECT_FALSE(HasWarning(125));
}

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
    b.JointNo1 = AddKanaRec(OfsAddress(kBaseBeam, girder), 2, 0, values, 0, 0, 0, 1, 0, 0, 0, 0);
    b.JointNo2 = AddKanaRec(OfsAddress(kBaseBeam, girder), 2, 0, values, 0, 0, 0, 1, 0, 0, 0, 0);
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
