// What the members of a floor rest on and what reaches them: a floor-beam
// load area over a bay, joists whose ends lie within the beams' width,
// joists let in below the beam tops, a joist that rests on nothing, a beam
// framing into a cantilever's tip and a joist on joist ledgers.

#include <initializer_list>
#include <string>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/results/parts/keisan_load_adjustments.h"
#include "calc/tests/section_model_fixture.h"

namespace {

class SectionMemberRests : public SectionModel {
protected:
    // Columns of storeys 1 and 2 at the corners of 0..X × 0..Y.
    void Corners(double X, double Y) {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {X, 0.0}, {X, Y}, {0.0, Y}}) AddColumn(x, y);
    }
    const TDSantei& Checked(int32_t OfsIndex) {
        const int32_t at = Root.SectionChecks.IndexOfId(OfsIndex);
        EXPECT_GE(at, 0) << OfsIndex;
        return *Root.SectionChecks.GetItem(std::max(at, 0));
    }
    // The dead loads the member hands each of its supports, N.
    std::vector<double> SupportLoads(int32_t OfsIndex) {
        std::vector<double> g;
        const TDSantei& d = Checked(OfsIndex);
        for (int32_t s = 0; s < d.Supports.Count(); ++s) g.push_back(d.Supports.GetItem(s)->DeadLoadG);
        return g;
    }
    // The fixture's room of storey 2 over 0..1,800 × 0..1,800 mm, its floor
    // (G 600 N/m²) on joists (落込み).
    void JoistedRoom() {
        AddRoom(2, 1800, 1800);
        Root.Rooms.GetItem(Root.Rooms.Count() - 1)->SetJoistEndKind(1);
    }
    void Run() {
        ASSERT_TRUE(ExtractAll());
        SettleLoadPaths();
    }
    // After the members and their contacts are read: the load directions,
    // supports and load paths, as the model phase goes on.
    void SettleLoadPaths() {
        UpdateSectionLoadDirections(Ctx);
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionSupports(Ctx, *Root.SectionChecks.GetItem(i));
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionInfo(Ctx, *Root.SectionChecks.GetItem(i));
        BuildLoadPaths(Ctx, std::vector<TPlanRing>(5));
    }
    // The member, a simple span with its load P at its middle, hands P / 2
    // to each end; each beam, a simple span on its two columns with that at
    // its middle, hands P / 4 to each column and bends by Moment there.
    void ExpectSpansOnTheBeams(int32_t Member, std::initializer_list<int32_t> Beams, double P, double Moment,
                               const std::string& Name) {
        const std::vector<double> f = SupportLoads(Member);
        ASSERT_EQ(f.size(), 2u) << Name;
        EXPECT_NEAR(f[0], P / 2, 1e-6) << Name;
        EXPECT_NEAR(f[1], P / 2, 1e-6) << Name;
        for (int32_t beam : Beams) {
            const std::vector<double> g = SupportLoads(beam);
            ASSERT_EQ(g.size(), 2u) << Name << ", beam " << beam;
            EXPECT_NEAR(g[0], P / 4, 1e-6) << Name << ", beam " << beam;
            EXPECT_NEAR(g[1], P / 4, 1e-6) << Name << ", beam " << beam;
            TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(beam));
            CheckMemberStresses(d, 2, TStressSettings{}, Warnings);
            ASSERT_EQ(d.Sections.Count(), 1) << Name << ", beam " << beam;
            EXPECT_NEAR(d.Sections.GetItem(0)->GetStressInfoM(0)->MaxValue, Moment, 0.5) << Name << ", beam " << beam;
        }
    }
    int WarningsOf(TCalcWarning W, int32_t Element) const {
        int n = 0;
        for (int32_t i = 0; i < Warnings.Count(); ++i)
            n += Warnings.GetItem(i)->Is(W) && Warnings.GetItem(i)->ElementId == Element;
        return n;
    }
};

// A bay of 1,820 × 1,820 mm with a beam on each side under a floor-beam
// load area of 1,000 N/m² over the whole bay. Split to the nearest beam,
// each beam takes the triangle between it and the two diagonals:
// 1.82 × 0.91 / 2 = 0.8281 m², 828.1 N; the four 1.82² × 1,000 = 3,312.4 N.
// The same whether the calculation generated the area (over a ground-floor
// room with no upper room on it) or the designer drew it.
class FloorBeamLoadArea : public SectionMemberRests, public ::testing::WithParamInterface<bool> {};

TEST_P(FloorBeamLoadArea, ReachesTheFourBeamsOfItsBayWhole) {
    const bool generated = GetParam();
    Corners(1820, 1820);
    const int32_t beams[4] = {AddBeam(0, 0, 1820, 0), AddBeam(1820, 0, 1820, 1820), AddBeam(1820, 1820, 0, 1820),
                              AddBeam(0, 1820, 0, 0)};
    const TPoint2D bay[5] = {{0, 0}, {mm(1820), 0}, {mm(1820), mm(1820)}, {0, mm(1820)}, {0, 0}};
    if (generated) {
        // The ground-floor room as the room command stores it: its corners,
        // then the closing point, which the count leaves out.
        TRoomRec r{};
        r.ID = 1, r.Floor = 1, r.RoomKind = kRoomRoom;
        for (size_t p = 0; p < 5; ++p) r.Outline.set(p, bay[p]);
        r.PointCount = 4;
        M->Rooms.Append(r);
        ASSERT_TRUE(AcquireFloorBeamLoadRegions(Model(), 2));
        ASSERT_EQ(M->Lists.FlplBeamLoad.Count(), 1);
        ASSERT_EQ(M->Lists.FlplBeamLoad.GetItem(0).Generated, 1);
    } else {
        // As the floor-beam load command stores a drawn area: the ring
        // counter-clockwise with its closing point, counted.
        TFlplBeamLoad f;
        f.ID = M->Lists.FlplBeamLoad.NextId();
        f.Storey = 2, f.Load = 4, f.PointCount = 5;
        for (size_t p = 0; p < 5; ++p) f.Points[p] = bay[p];
        M->Lists.FlplBeamLoad.Add(f);
    }
    auto load = std::make_unique<TKeisanFlplBeam>();
    load->SetRegionIndex(0);
    load->SetLoad(1000);
    Root.FloorBeamLoads.Add(std::move(load));
    Run();
    double total = 0;
    for (int32_t b : beams) {
        const double g = LoadsFrom(Root.SectionChecks.IndexOfId(OfsAddress(kBaseBeam, b)),
                                   OfsAddress(kBaseFlplBeamLoad, 1)).G;
        // Each load entry is kept to 0.001 N and a beam sums dozens of them.
        EXPECT_NEAR(g, 828.1, 0.1) << "beam " << b;
        total += g;
    }
    EXPECT_NEAR(total, 3312.4, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Stored, FloorBeamLoadArea, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) { return I.param ? "Generated" : "Drawn"; });

// A floor of 1,800 × 1,800 mm, its dead load 600 N/m², on four 100 × 240
// beams with two joists flush with the beam tops at x = 450 and 1,350
// whose ends lie within the beams' width (as the joist command or another
// program may store them): on the beams' centre lines, or Inset mm inside
// them. Each joist rests on the two beams across its ends. The boards span
// across the joists (along x): the west beam takes 0 .. 225, the joists
// 225 .. 900 and 900 .. 1,575, the east beam 1,575 .. 1,800, each strip
// over the room's whole depth. By hand:
// - each joist 0.675 × 1.80 × 600 = 729 N, 364.5 N to each end;
// - the south and north beams each joist's end: 2 × 364.5 = 729 N, 364.5 N
//   to each column;
// - the west and east beams 0.225 × 1.80 × 600 = 243 N, 121.5 N to each;
// and the floor reaches the beams whole: 1.8 × 1.8 × 600 = 1,944 N.
class JoistEndsWithinTheBeams : public SectionMemberRests, public ::testing::WithParamInterface<double> {};

TEST_P(JoistEndsWithinTheBeams, RestOnThem) {
    const double inset = GetParam();
    Corners(1800, 1800);
    const int32_t south = AddBeam(0, 0, 1800, 0, 100), north = AddBeam(0, 1800, 1800, 1800, 100);
    const int32_t west = AddBeam(0, 0, 0, 1800, 100), east = AddBeam(1800, 0, 1800, 1800, 100);
    JoistedRoom();
    const int32_t j1 = AddJoist(450, inset, 1800 - inset), j2 = AddJoist(1350, inset, 1800 - inset);
    Run();
    const struct {
        const char* Name;
        int32_t OfsIndex;
        double G;
    } cases[] = {
        {"joist x = 450", j1, 364.5},
        {"joist x = 1350", j2, 364.5},
        {"south beam", OfsAddress(kBaseBeam, south), 364.5},
        {"north beam", OfsAddress(kBaseBeam, north), 364.5},
        {"west beam", OfsAddress(kBaseBeam, west), 121.5},
        {"east beam", OfsAddress(kBaseBeam, east), 121.5},
    };
    double total = 0;
    for (const auto& c : cases) {
        const std::vector<double> g = SupportLoads(c.OfsIndex);
        ASSERT_EQ(g.size(), 2u) << c.Name;
        // Each load entry is kept to 0.001 N and a member sums dozens of them.
        for (size_t s = 0; s < g.size(); ++s) EXPECT_NEAR(g[s], c.G, 0.1) << c.Name << ", support " << s;
        if (OfsBaseOf(c.OfsIndex) == kBaseBeam) total += g[0] + g[1];
    }
    EXPECT_NEAR(total, 1944, 0.5);
    EXPECT_EQ(Warnings.IndexOfCode(TCalcWarning::MemberRestsOnNothing), -1);
}

INSTANTIATE_TEST_SUITE_P(Inset, JoistEndsWithinTheBeams, ::testing::Values(0.0, 25.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             return I.param == 0 ? std::string("OnTheCentreLines") : std::string("InsideTheFaces");
                         });

// A joist that stops short of both beams takes its strip of the floor and
// rests on nothing: the calculation names it instead of dropping its load
// without a word.
TEST_F(SectionMemberRests, JoistOnNothingIsNamed) {
    Corners(1800, 1800);
    AddBeam(0, 0, 1800, 0, 100), AddBeam(0, 1800, 1800, 1800, 100);
    AddBeam(0, 0, 0, 1800, 100), AddBeam(1800, 0, 1800, 1800, 100);
    JoistedRoom();
    const int32_t floating = AddJoist(900, 200, 1600);
    Run();
    EXPECT_EQ(WarningsOf(TCalcWarning::MemberRestsOnNothing, floating), 1);
    const int at = Warnings.IndexOfCode(TCalcWarning::MemberRestsOnNothing);
    ASSERT_GE(at, 0);
    EXPECT_EQ(Warnings.GetItem(at)->Storey, 2);
    EXPECT_EQ(std::string(KeisanWarningEntry(WarningCode(TCalcWarning::MemberRestsOnNothing)).Message),
              "荷重を受けるが、支える部材・基礎がない（荷重が下へ伝わらない）");
    // The beams, on their columns, are not named.
    for (int32_t b = 1; b <= 4; ++b)
        EXPECT_EQ(WarningsOf(TCalcWarning::MemberRestsOnNothing, OfsAddress(kBaseBeam, b)), 0) << b;
}

// A 45 × 105 joist let in between two 105 × 240 beams of 3,640 mm on their
// columns (落とし込み): its top Drop mm below the beam tops, its ends on the
// beams' centre lines, a point load of 1,000 N at its middle. By hand the
// joist hands 500 N to each beam at the beam's middle; each beam, a simple
// span of 3,640 mm, hands 250 N to each column and bends by M = 500 × 3,640
// / 4 = 455,000 N·mm at its middle, sagging (positive), whatever the drop
// while the joist stays within the beam's depth.
class JoistLetIn : public SectionMemberRests, public ::testing::WithParamInterface<double> {};

TEST_P(JoistLetIn, LoadsTheBeamsDownward) {
    const double drop = GetParam();
    Corners(3640, 1820);
    const int32_t south = OfsAddress(kBaseBeam, AddBeam(0, 0, 3640, 0));
    const int32_t north = OfsAddress(kBaseBeam, AddBeam(0, 1820, 3640, 1820));
    const int32_t joist = AddJoist(1820, 0, 1820, drop);
    PointLoad(joist, 1820, 910, 1000);
    Run();
    const std::vector<double> j = SupportLoads(joist);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_NEAR(j[0], 500, 1e-6);
    EXPECT_NEAR(j[1], 500, 1e-6);
    for (int32_t beam : {south, north}) {
        const std::vector<double> g = SupportLoads(beam);
        ASSERT_EQ(g.size(), 2u) << beam;
        EXPECT_NEAR(g[0], 250, 1e-6) << beam;
        EXPECT_NEAR(g[1], 250, 1e-6) << beam;
        TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(beam));
        CheckMemberStresses(d, 2, TStressSettings{}, Warnings);
        ASSERT_EQ(d.Sections.Count(), 1) << beam;
        EXPECT_NEAR(d.Sections.GetItem(0)->GetStressInfoM(0)->MaxValue, 455000, 0.5) << beam;
    }
}

INSTANTIATE_TEST_SUITE_P(Drop, JoistLetIn, ::testing::Values(0.0, 0.5, 30.0, 60.0, 110.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             return "Drop" + std::to_string(static_cast<int>(I.param * 10)) + "Tenths";
                         });

// A member framing into two 105 × 240 beams of 3,640 mm on their columns,
// along Y at x = 1,820 from one beam's centre line to the other's, a point
// load of 1,000 N at its middle. Its depth reaches below the beams'
// soffits, or its top lies below theirs, or both: a 45 × 240 joist 0.5 or
// 15 mm below the beam tops, a 45 × 105 joist hung 136 mm (its bottom 1 mm
// below the soffits), a 105 × 240 小梁 15 mm below the beams or 15 above
// them (the beams a step lower in the floor). Its ends lie on the beams,
// so it rests on them whatever the depths: each connection between them
// passes the load from it to the beam as the contacts are read, before the
// load paths are settled (a house whose members reach no foundation, as
// the grid house of the benchmarks, keeps them as read). By hand:
// - the member, a simple span of 1,820 mm: 1,000 / 2 = 500 N to each beam;
// - each beam, a simple span of 3,640 mm on its two columns, the 500 N at
//   its middle: 250 N to each column and M = 500 × 3,640 / 4 = 455,000 N·mm
//   at its middle, sagging;
// and no third support under a beam, nothing named as resting on nothing.
struct TFramedMember {
    const char* Name;
    bool Joist;  // a joist, else a 小梁 (a beam of the floor)
    double Width, Depth, Drop;
};
void PrintTo(const TFramedMember& M, std::ostream* Os) { *Os << M.Name; }

class FramedIntoTheBeams : public SectionMemberRests, public ::testing::WithParamInterface<TFramedMember> {};

TEST_P(FramedIntoTheBeams, RestsOnThemWhateverTheDepths) {
    const TFramedMember& c = GetParam();
    Corners(3640, 1820);
    const int32_t south = OfsAddress(kBaseBeam, AddBeam(0, 0, 3640, 0));
    const int32_t north = OfsAddress(kBaseBeam, AddBeam(0, 1820, 3640, 1820));
    int32_t framed = 0;
    if (c.Joist) {
        framed = AddJoist(1820, 0, 1820, c.Drop, c.Width, c.Depth);
    } else {
        const int32_t i = AddBeam(1820, 0, 1820, 1820, c.Width);
        TBeamRec b = M->Beams[i];
        b.Z = -mm(c.Drop);
        M->Beams[i] = b;
        framed = OfsAddress(kBaseBeam, i);
    }
    PointLoad(framed, 1820, 910, 1000);

    ASSERT_TRUE(ExtractAll());
    constexpr uint8_t cIn = 1, cOut = 2;
    for (int32_t beam : {south, north}) {
        const TDSantei& f = Checked(framed);
        const int32_t on = f.Connects.IndexOfId(beam);
        ASSERT_GE(on, 0) << c.Name << ", beam " << beam;
        EXPECT_EQ(f.Connects.GetItem(on)->LoadDirection, cOut) << c.Name << ", beam " << beam;
        const TDSantei& b = Checked(beam);
        const int32_t back = b.Connects.IndexOfId(framed);
        ASSERT_GE(back, 0) << c.Name << ", beam " << beam;
        EXPECT_EQ(b.Connects.GetItem(back)->LoadDirection, cIn) << c.Name << ", beam " << beam;
    }
    SettleLoadPaths();
    ExpectSpansOnTheBeams(framed, {south, north}, 1000, 455000, c.Name);
    EXPECT_EQ(Warnings.IndexOfCode(TCalcWarning::MemberRestsOnNothing), -1) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Heights, FramedIntoTheBeams,
    ::testing::Values(TFramedMember{"DeepJoistHalfAMillimetreDown", true, 45, 240, 0.5},
                      TFramedMember{"DeepJoist15Down", true, 45, 240, 15},
                      TFramedMember{"JoistHung136", true, 45, 105, 136},
                      TFramedMember{"SmallBeam15Down", false, 105, 240, 15},
                      TFramedMember{"SmallBeam15Up", false, 105, 240, -15}),
    [](const ::testing::TestParamInfo<TFramedMember>& I) { return std::string(I.param.Name); });

// A beam framing into the tip of a cantilever: the cantilever 105 × 240
// along X from 0 to 1,820 mm on columns at 0 and 910, flush at the level;
// the beam 105 × 300 (deeper, its top flush with the cantilever's unless
// told) along Y from the tip to a 3,640 mm beam at y = 1,820 on its end
// columns, a point load of 1,000 N at its middle. Its south end:
// - inside: its centre line at x = 1,767.5 (its outer face flush with the
//   tip), from the cantilever's centre line;
// - at the end point: on x = 1,820, 20 mm off the cantilever's centre line
//   (the cantilever's end lies 20 mm short of the beam's);
// - just past it: on x = 1,821, likewise (the cantilever's end 1 mm short
//   of the beam's centre line);
// - at the end point, 15 mm lower (its bottom below the cantilever's, so
//   the heights alone would have the cantilever rest on it);
// - above the depth: at the end point, its bottom on the cantilever's top.
// Where its end lies on the cantilever within the depth (inside or at the
// end point, at either height), or it lies on the cantilever's top, it rests on it: a simple
// span handing 1,000 / 2 = 500 N to each end; the cantilever bends by
// M = −500 × (a − 910) over its column, a the end's position along it:
// −500 × 857.5 = −428,750 N·mm inside, −500 × 910 = −455,000 N·mm at the
// end point. Just past the end point the two ends meet as at it: the beam,
// with only its far end on a beam, rests on the tip, M −455,000 N·mm.
struct TTipFraming {
    const char* Name;
    double X, Y, Drop;
    bool FramesIn;
    double M;  // the cantilever's moment over its column, N·mm
};
void PrintTo(const TTipFraming& T, std::ostream* Os) { *Os << T.Name; }

class FramingAtACantileverTip : public SectionMemberRests, public ::testing::WithParamInterface<TTipFraming> {};

TEST_P(FramingAtACantileverTip, RestsOnItWhereItsEndLiesOnTheCantilever) {
    const TTipFraming& c = GetParam();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {910.0, 0.0}, {0.0, 1820.0}, {3640.0, 1820.0}}) AddColumn(x, y);
    const int32_t cantilever = OfsAddress(kBaseBeam, AddBeam(0, 0, 1820, 0));
    AddBeam(0, 1820, 3640, 1820);
    const int32_t i = AddBeam(c.X, c.Y, c.X, 1820);
    TBeamRec b = M->Beams[i];
    b.Depth = mm(300);
    b.Z = -mm(c.Drop);
    M->Beams[i] = b;
    const int32_t framed = OfsAddress(kBaseBeam, i);
    PointLoad(framed, c.X, (c.Y + 1820) / 2, 1000);
    Run();
    constexpr uint8_t cOut = 2;
    const TDSantei& f = Checked(framed);
    const int32_t on = f.Connects.IndexOfId(cantilever);
    EXPECT_EQ(on >= 0 && f.Connects.GetItem(on)->LoadDirection == cOut, c.FramesIn) << c.Name;
    if (c.FramesIn) {
        const std::vector<double> g = SupportLoads(framed);
        ASSERT_EQ(g.size(), 2u) << c.Name;
        EXPECT_NEAR(g[0], 500, 1e-6) << c.Name;
        EXPECT_NEAR(g[1], 500, 1e-6) << c.Name;
    }
    TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(cantilever));
    CheckMemberStresses(d, 2, TStressSettings{}, Warnings);
    double least = 0;
    for (int32_t s = 0; s < d.Sections.Count(); ++s)
        least = std::min(least, d.Sections.GetItem(s)->GetStressInfoM(0)->MaxValue);
    EXPECT_NEAR(least, c.M, 0.5) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FramingAtACantileverTip,
    ::testing::Values(TTipFraming{"Inside", 1767.5, 0, 0, true, -428750},
                      TTipFraming{"AtTheEndPoint", 1820, 20, 0, true, -455000},
                      TTipFraming{"AtTheEndPointLower", 1820, 20, 15, true, -455000},
                      TTipFraming{"JustPastIt", 1821, 20, 0, true, -455000},
                      TTipFraming{"AboveTheDepth", 1820, 20, -300, true, -455000}),
    [](const ::testing::TestParamInfo<TTipFraming>& I) { return std::string(I.param.Name); });

// A 45 × 105 joist flush with the tops of two 100 × 240 beams of 1,800 mm
// on their columns, along Y at x = 900, its ends on 45 × 45 joist ledgers
// (flush too) laid along the beams' inner faces from x = 50 to 1,750: the
// joist from y = 95 to 1,705, the ledgers' outer faces, a point load of
// 1,000 N at its middle. On every route that checks members the joist
// rests on the beams the ledgers are fixed to: a simple span handing 500 N
// to each; each beam takes it at its middle, 250 N to each column and
// M = 500 × 1,800 / 4 = 225,000 N·mm. Ledgers laid 300 mm off the beams
// lie along nothing: the joist between them rests on nothing and is named.
struct TLedgerCase {
    const char* Name;
    uint8_t Kind;
    double Off;  // how far the ledgers lie off the beams' faces
};
void PrintTo(const TLedgerCase& C, std::ostream* Os) { *Os << C.Name; }

class JoistOnALedger : public SectionMemberRests, public ::testing::WithParamInterface<TLedgerCase> {};

TEST_P(JoistOnALedger, RestsOnTheMemberTheLedgerIsFixedTo) {
    const TLedgerCase& c = GetParam();
    Ctx.CalcKind = c.Kind;
    Corners(1800, 1800);
    const int32_t south = OfsAddress(kBaseBeam, AddBeam(0, 0, 1800, 0, 100));
    const int32_t north = OfsAddress(kBaseBeam, AddBeam(0, 1800, 1800, 1800, 100));
    const double southY = 72.5 + c.Off, northY = 1727.5 - c.Off;
    for (const double y : {southY, northY}) {
        TJoistLedgerRec g{};
        g.ID = M->JoistLedgers.Count() + 1;
        g.Floor = 2;
        g.Width = mm(45), g.Depth = mm(45);
        g.MatCode1 = cTimber;
        g.JointNo1 = g.JointNo2 = -1;
        g.Line = {{mm(50), mm(y)}, {mm(1750), mm(y)}};
        M->JoistLedgers.Append(g);
    }
    const int32_t joist = AddJoist(900, southY + 22.5, northY - 22.5);
    PointLoad(joist, 900, 900, 1000);
    Run();
    const bool along = c.Off == 0;
    EXPECT_EQ(WarningsOf(TCalcWarning::MemberRestsOnNothing, joist), along ? 0 : 1) << c.Name;
    if (along) ExpectSpansOnTheBeams(joist, {south, north}, 1000, 225000, c.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, JoistOnALedger,
    ::testing::Values(TLedgerCase{"Allowable", cCalcKindAllowable, 0},
                      TLedgerCase{"WallAndSections", cCalcKindWallSection, 0},
                      TLedgerCase{"Sections", cCalcKindSection, 0},
                      TLedgerCase{"LedgersAlongNothing", cCalcKindAllowable, 300}),
    [](const ::testing::TestParamInfo<TLedgerCase>& I) { return std::string(I.param.Name); });

}  // namespace
