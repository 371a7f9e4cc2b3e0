// Where members meet as designers draw them: a joist or a beam butting the
// side of a post whose head is flush with the beam tops, a joist ledger
// along two beams end to end, and ledgers above or below the beam they run
// along. Each frame is small, its members 105 × 240 beams and 45 × 105
// joists (sawn timber) flush at the level of storey 2 unless told, its
// loads point loads of 1,000 N; every figure below is worked by hand.

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/common/keisan_member_meeting.h"
#include "calc/tests/section_model_fixture.h"

namespace {

// What one member should show: the dead loads it hands its supports in
// their order along it (N), its largest bending moment (N·mm, the extreme
// over its spans, sagging positive) and whether it is named as resting on nothing (warning 267).
struct TMemberExpect {
    std::string What;
    int32_t OfsIndex;
    std::vector<double> Supports;
    double M;
    bool RestsOnNothing = false;
    bool CheckMoment = true;
};

class SectionMemberButts : public SectionModel {
public:
    using SectionModel::PointLoad;
    int32_t Post(double X, double Y, double HeadRaise) {
        const int32_t i = AddColumn(X, Y);
        TColmRec c = M->Columns[i];
        c.Z2 = mm(HeadRaise);
        M->Columns[i] = c;
        return OfsAddress(kBaseColumn, i);
    }
    int32_t Beam(double X1, double Y1, double X2, double Y2, double Width = 105) {
        return OfsAddress(kBaseBeam, AddBeam(X1, Y1, X2, Y2, Width));
    }
    // A beam whose top is Rise mm above the beam tops.
    int32_t RaisedBeam(double X1, double Y1, double X2, double Y2, double Rise) {
        const int32_t i = AddBeam(X1, Y1, X2, Y2);
        TBeamRec b = M->Beams[i];
        b.Z = mm(Rise);
        M->Beams[i] = b;
        return OfsAddress(kBaseBeam, i);
    }
    // A 45 × 105 joist of storey 2 along Y at X from Y1 to Y2, its top Rise
    // mm above the beam tops.
    int32_t Joist(double X, double Y1, double Y2, double Rise = 0) { return AddJoist(X, Y1, Y2, -Rise); }
    // A 45 × 45 joist ledger of storey 2 along X at Y from X1 to X2, its
    // top Rise mm above the beam tops.
    void Ledger(double Y, double X1, double X2, double Rise = 0) {
        TJoistLedgerRec g{};
        g.ID = M->JoistLedgers.Count() + 1;
        g.Floor = 2;
        g.Width = mm(45), g.Depth = mm(45);
        g.Z = mm(Rise);
        g.MatCode1 = cTimber;
        g.JointNo1 = g.JointNo2 = -1;
        g.Line = {{mm(X1), mm(Y)}, {mm(X2), mm(Y)}};
        M->JoistLedgers.Append(g);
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
    // The section check of A lists B among its contacts and the joint
    // relations give A the code CodeA and B a code (CodeB, when not 0)
    // while Meets; otherwise neither meets.
    void ExpectReadAlike(int32_t A, int32_t B, bool Meets, uint8_t CodeA, uint8_t CodeB = 0) {
        ASSERT_TRUE(ExtractAll());
        const int32_t at = Root.SectionChecks.IndexOfId(A);
        ASSERT_GE(at, 0);
        EXPECT_EQ(Root.SectionChecks.GetItem(at)->Connects.IndexOfId(B) >= 0, Meets) << "the section check's contacts";
        uint8_t codeA = 9, codeB = 9;
        MemberJointRelation(Model(), A, B, codeA, codeB);
        EXPECT_EQ(codeA, Meets ? CodeA : 0) << "the joint relations";
        if (Meets && CodeB == 0) {
            EXPECT_NE(codeB, 0) << "the joint relations";
        } else {
            EXPECT_EQ(codeB, Meets ? CodeB : 0) << "the joint relations";
        }
    }
    void Expect(const std::string& Frame, const TMemberExpect& E) {
        const std::string name = Frame + ", " + E.What;
        const int32_t at = Root.SectionChecks.IndexOfId(E.OfsIndex);
        ASSERT_GE(at, 0) << name;
        TDSantei& d = *Root.SectionChecks.GetItem(at);
        // A member resting on nothing hands its load nowhere: only the
        // warning tells.
        if (!E.RestsOnNothing) {
            ASSERT_EQ(d.Supports.Count(), static_cast<int32_t>(E.Supports.size())) << name;
        }
        for (int32_t s = 0; s < d.Supports.Count() && !E.RestsOnNothing; ++s)
            EXPECT_NEAR(d.Supports.GetItem(s)->DeadLoadG, E.Supports[static_cast<size_t>(s)], 1e-6)
                << name << ", support " << s;
        int named = 0;
        for (int32_t i = 0; i < Warnings.Count(); ++i)
            named += Warnings.GetItem(i)->Is(TCalcWarning::MemberRestsOnNothing) &&
                     Warnings.GetItem(i)->ElementId == E.OfsIndex;
        EXPECT_EQ(named, E.RestsOnNothing ? 1 : 0) << name << ": warning 267";
        if (!E.CheckMoment || OfsBaseOf(E.OfsIndex) == kBaseColumn) return;
        EXPECT_NEAR(ExtremeMoment(d), E.M, 0.5) << name << ": moment";
    }
    // The member's largest bending moment once checked (N·mm, the extreme
    // over its spans, sagging positive).
    static double ExtremeMoment(TDSantei& D) {
        TList_KeisanWarning scratch;
        CheckMemberStresses(D, 2, TStressSettings{}, scratch);
        double extreme = 0;
        for (int32_t s = 0; s < D.Sections.Count(); ++s) {
            const double m = D.Sections.GetItem(s)->GetStressInfoM(0)->MaxValue;
            if (std::fabs(m) > std::fabs(extreme)) extreme = m;
        }
        return extreme;
    }
};

struct TFrame {
    const char* Name;
    std::function<std::vector<TMemberExpect>(SectionMemberButts&)> Build;
};
void PrintTo(const TFrame& F, std::ostream* Os) { *Os << F.Name; }

// A joist along Y at x = 1,820 from the centre line of a beam of 3,640 mm
// on its end columns (y = 0) to the face of a post at (1,820, 1,820),
// y = 1,767.5, the load at its middle. Whether the post's head is flush
// with the joist's top or 100 mm above it, the joist's end butts the
// post's side within the post's height, so it rests on the post:
// - the joist, a simple span: 500 N to the beam, 500 N to the post;
// - the beam, the 500 N at its middle: 250 N to each column and
//   M = 500 × 3,640 / 4 = 455,000 N·mm;
// - the post, standing on the ground: 500 N at its foot.
std::vector<TMemberExpect> JoistButtingAPost(SectionMemberButts& F, double HeadRaise) {
    F.Post(0, 0, 0), F.Post(3640, 0, 0);
    const int32_t post = F.Post(1820, 1820, HeadRaise);
    const int32_t beam = F.Beam(0, 0, 3640, 0);
    const int32_t joist = F.Joist(1820, 0, 1767.5);
    F.PointLoad(joist, 1820, 1767.5 / 2, 1000);
    return {{"joist", joist, {500, 500}, 1000 * 1767.5 / 4},
            {"beam", beam, {250, 250}, 455000},
            {"post", post, {500}, 0}};
}

// A beam drawn from face to face of two posts 3,640 mm apart (x = 52.5 to
// 3,587.5 along y = 0), the load at its middle. Its ends butt the posts'
// sides, head flush or 100 mm above its top, so:
// - the beam, a simple span of 3,535 mm: 500 N to each post and
//   M = 1,000 × 3,535 / 4 = 883,750 N·mm;
// - each post 500 N at its foot.
std::vector<TMemberExpect> BeamFaceToFace(SectionMemberButts& F, double HeadRaise) {
    const int32_t west = F.Post(0, 0, HeadRaise), east = F.Post(3640, 0, HeadRaise);
    const int32_t beam = F.Beam(52.5, 0, 3587.5, 0);
    F.PointLoad(beam, 1820, 0, 1000);
    return {{"beam", beam, {500, 500}, 883750}, {"west post", west, {500}, 0}, {"east post", east, {500}, 0}};
}

// A beam spliced over a column: beams A (x = 0 .. 1,820) and B (1,820 ..
// 3,640) along y = 0 on columns at 0, 1,820 and 3,640, a beam of 3,640 mm
// along y = 1,820 on its end columns, and one 45 × 45 ledger along the
// inner face of A and B (y = 75, x = 60 .. 3,580). Joists at x = 910 and
// 2,730 from the ledger's outer face (y = 97.5) to the north beam's centre
// line, each loaded at its middle. Each joist rests, through the ledger,
// on the beam the ledger runs along at the joist:
// - each joist 500 N to its south beam, 500 N to the north beam;
// - A and B, the 500 N at their middles: 250 N to each column and
//   M = 500 × 1,820 / 4 = 227,500 N·mm;
// - the north beam, 500 N at 910 and 2,730: 500 N to each column and
//   M = 500 × 910 = 455,000 N·mm between the loads.
std::vector<TMemberExpect> LedgerAlongTwoBeams(SectionMemberButts& F) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1820.0, 0.0}, {3640.0, 0.0}, {0.0, 1820.0}, {3640.0, 1820.0}})
        F.Post(x, y, 0);
    const int32_t a = F.Beam(0, 0, 1820, 0), b = F.Beam(1820, 0, 3640, 0), north = F.Beam(0, 1820, 3640, 1820);
    F.Ledger(75, 60, 3580);
    std::vector<TMemberExpect> e;
    for (const double x : {910.0, 2730.0}) {
        const int32_t j = F.Joist(x, 97.5, 1820);
        F.PointLoad(j, x, (97.5 + 1820) / 2, 1000);
        e.push_back({"joist x = " + std::to_string(static_cast<int>(x)), j, {500, 500}, 1000 * (1820 - 97.5) / 4});
    }
    e.push_back({"beam A", a, {250, 250}, 227500});
    e.push_back({"beam B", b, {250, 250}, 227500});
    e.push_back({"north beam", north, {500, 500}, 455000});
    return e;
}

// Two 100 × 240 beams of 1,800 mm along X on their end columns (y = 0 and
// 1,800), 45 × 45 ledgers along their inner faces (y = 72.5 and 1,727.5,
// x = 50 .. 1,750) and a joist at x = 900 between the ledgers' outer faces,
// at the ledgers' height, loaded at its middle. The beams stand from 240 mm
// below the level to the level (3,110 .. 3,350 mm).
// - Ledgers and joist 255 mm up (the ledgers 3,560 .. 3,605), or 300 mm
//   down (the ledgers' tops 60 mm below the beams' soffits): the ledgers
//   touch no beam, the joist rests on nothing and is named; the beams
//   carry nothing (M 0, 0 N to their columns).
// - Ledgers and joist 195 mm down, the ledgers' bottoms flush with the
//   beams' soffits: fixed to the beams' faces, so the joist rests on them: 500 N to each beam;
//   each beam 250 N to each column, M = 500 × 1,800 / 4 = 225,000 N·mm.
std::vector<TMemberExpect> LedgersAtAHeight(SectionMemberButts& F, double Rise, bool Held) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1800.0, 0.0}, {1800.0, 1800.0}, {0.0, 1800.0}}) F.Post(x, y, 0);
    const int32_t south = F.Beam(0, 0, 1800, 0, 100), north = F.Beam(0, 1800, 1800, 1800, 100);
    F.Ledger(72.5, 50, 1750, Rise), F.Ledger(1727.5, 50, 1750, Rise);
    const int32_t joist = F.Joist(900, 95, 1705, Rise);
    F.PointLoad(joist, 900, 900, 1000);
    if (!Held)
        return {{"joist", joist, {}, 0, true, false}, {"south beam", south, {0, 0}, 0}, {"north beam", north, {0, 0}, 0}};
    return {{"joist", joist, {500, 500}, 1000 * 1610.0 / 4},
            {"south beam", south, {250, 250}, 225000},
            {"north beam", north, {250, 250}, 225000}};
}

class ButtingAndLedgerFrames : public SectionMemberButts, public ::testing::WithParamInterface<TFrame> {};

TEST_P(ButtingAndLedgerFrames, CarryAsWorkedByHand) {
    const TFrame& f = GetParam();
    const std::vector<TMemberExpect> expected = f.Build(*this);
    Run();
    for (const TMemberExpect& e : expected) Expect(f.Name, e);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ButtingAndLedgerFrames,
    ::testing::Values(TFrame{"JoistButtingAFlushPost", [](SectionMemberButts& F) { return JoistButtingAPost(F, 0); }},
                      TFrame{"JoistButtingAPostAbove", [](SectionMemberButts& F) { return JoistButtingAPost(F, 100); }},
                      TFrame{"BeamFaceToFaceOfFlushPosts", [](SectionMemberButts& F) { return BeamFaceToFace(F, 0); }},
                      TFrame{"BeamFaceToFaceOfPostsAbove", [](SectionMemberButts& F) { return BeamFaceToFace(F, 100); }},
                      TFrame{"LedgerAlongTwoBeamsEndToEnd", LedgerAlongTwoBeams},
                      TFrame{"LedgersAboveTheBeams", [](SectionMemberButts& F) { return LedgersAtAHeight(F, 255, false); }},
                      TFrame{"LedgersBelowTheBeams", [](SectionMemberButts& F) { return LedgersAtAHeight(F, -300, false); }},
                      TFrame{"LedgersAtTheSoffits", [](SectionMemberButts& F) { return LedgersAtAHeight(F, -195, true); }}),
    [](const ::testing::TestParamInfo<TFrame>& I) { return std::string(I.param.Name); });

// A beam along Y whose start lies on the line of a 105 × 105 post's north
// face (y = 52.5), its centre line Off mm east of the post's centre. It
// butts the face while its centre line lies less than half its width
// (52.5 mm) beyond the face's corner: Off < 105. At Off = 105 its side is
// flush with the corner and touches the post along no face. The section
// check's contacts and the joint relations of the members read it alike.
class ButtingAtAPostsCorner : public SectionMemberButts, public ::testing::WithParamInterface<double> {};

TEST_P(ButtingAtAPostsCorner, TheContactsAndTheJointRelationsAgree) {
    const double off = GetParam();
    const int32_t post = Post(0, 0, 0);
    const int32_t beam = Beam(off, 52.5, off, 1820);
    ASSERT_TRUE(ExtractAll());
    const bool butts = off < 105;
    const int32_t at = Root.SectionChecks.IndexOfId(beam);
    ASSERT_GE(at, 0);
    EXPECT_EQ(Root.SectionChecks.GetItem(at)->Connects.IndexOfId(post) >= 0, butts) << off;
    uint8_t beamCode = 0, postCode = 0;
    MemberJointRelation(Model(), beam, post, beamCode, postCode);
    EXPECT_EQ(beamCode, butts ? 5 : 0) << off;  // its start face against the post's side
}

INSTANTIATE_TEST_SUITE_P(Offsets, ButtingAtAPostsCorner, ::testing::Values(0.0, 104.0, 105.0, 106.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             return "Off" + std::to_string(static_cast<int>(I.param));
                         });


// A 105 beam along Y whose start faces the north side (y = 52.5) of a 105
// girder along X from x = 0 to 1,820: Short mm short of that side, its
// centre line Past mm west of the girder's west end (the side's corner).
// By hand: the end meets the side while the gap is less than a quarter of
// the narrower width, 105 / 4 = 26.25, and its centre line lies past the
// corner by less than half its width less that quarter, 52.5 − 26.25 =
// 26.25 (its end face then laps the side by more than 26.25 of its 105);
// lapping less, it only touches the corner. Half the width (52.5) ± 1 lies
// beyond both. The section check's contacts and the joint relations of
// the members read it alike.
struct TSideButt {
    const char* Name;
    double Short, Past;
    bool Meets;
};

class ButtingABeamsSide : public SectionMemberButts, public ::testing::WithParamInterface<TSideButt> {};

TEST_P(ButtingABeamsSide, TheContactsAndTheJointRelationsAgree) {
    const TSideButt& c = GetParam();
    const int32_t girder = Beam(0, 0, 1820, 0);
    const int32_t beam = Beam(-c.Past, 52.5 + c.Short, -c.Past, 1820);
    ExpectReadAlike(beam, girder, c.Meets, 5);  // its start face against the girder's side
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ButtingABeamsSide,
    ::testing::Values(TSideButt{"OnTheSide", 0, 0, true}, TSideButt{"Short25p25mm", 25.25, 0, true},
                      TSideButt{"ShortAQuarter", 26.25, 0, false}, TSideButt{"Short27p25mm", 27.25, 0, false},
                      TSideButt{"Short51p5mm", 51.5, 0, false}, TSideButt{"Short53p5mm", 53.5, 0, false},
                      TSideButt{"Past25p25mm", 0, 25.25, true}, TSideButt{"PastAQuarter", 0, 26.25, false},
                      TSideButt{"Past27p25mm", 0, 27.25, false}, TSideButt{"Past51p5mm", 0, 51.5, false},
                      TSideButt{"Past53p5mm", 0, 53.5, false}, TSideButt{"Short1mmPast25p25mm", 1, 25.25, true},
                      TSideButt{"Short1mmPast27p25mm", 1, 27.25, false}),
    [](const ::testing::TestParamInfo<TSideButt>& I) { return std::string(I.param.Name); });


// A 105 beam along Y from the north, x = 0 to y = 1,820, its start In mm
// into a 105 girder along X from x = −1,820 to 1,820 whose north face is
// y = 52.5 and south face y = −52.5 (the girder's left and right sides as
// it runs west to east: codes 4 and 3). By hand:
// - on the north face (In 0), 1 mm inside (1), 1 mm off and on the centre
//   line (51.5, 52.5) and 1 mm short of the south face (104): the end lies
//   on the face or inside the girder's outline, where the two occupy one
//   place, so it frames into the girder from the north, its start (5)
//   against the north face (4);
// - 1 mm past the south face (106): outside the outline, 1 mm off the south
//   face, within a quarter of the width (26.25): it meets that face (3), as
//   an end drawn a hair past a face does;
// - 27 mm past the south face (132): beyond the quarter, nothing meets.
// The section check's contacts (the girder's face and the beam's own) and
// the joint relations read it alike.
struct TIntoAGirder {
    const char* Name;
    double In;
    uint8_t GirderFace;  // 0: they do not meet
};

class EndIntoAGirder : public SectionMemberButts, public ::testing::WithParamInterface<TIntoAGirder> {};

TEST_P(EndIntoAGirder, FramesInFromTheSideItComesFrom) {
    const TIntoAGirder& c = GetParam();
    const int32_t girder = Beam(-1820, 0, 1820, 0);
    const int32_t beam = Beam(0, 52.5 - c.In, 0, 1820);
    const bool meets = c.GirderFace != 0;
    ExpectReadAlike(beam, girder, meets, 5, c.GirderFace);
    const TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(beam));
    const int32_t at = d.Connects.IndexOfId(girder);
    if (!meets) return;
    ASSERT_GE(at, 0);
    EXPECT_EQ(d.Connects.GetItem(at)->TargetFace, c.GirderFace);
    EXPECT_EQ(d.Connects.GetItem(at)->OwnFace, 5);  // 始点小口
}

INSTANTIATE_TEST_SUITE_P(
    Depths, EndIntoAGirder,
    ::testing::Values(TIntoAGirder{"OnTheNearFace", 0, 4}, TIntoAGirder{"In1mm", 1, 4},
                      TIntoAGirder{"1mmShortOfTheCentreLine", 51.5, 4}, TIntoAGirder{"OnTheCentreLine", 52.5, 4},
                      TIntoAGirder{"1mmShortOfTheFarFace", 104, 4}, TIntoAGirder{"1mmPastTheFarFace", 106, 3},
                      TIntoAGirder{"27mmPastTheFarFace", 132, 0}),
    [](const ::testing::TestParamInfo<TIntoAGirder>& I) { return std::string(I.param.Name); });

// The same with a post under the girder at the beam's line, (0, 0), its
// head at the beam tops: whatever stands below, an end strictly between
// the girder's ends frames into it as without the post, asked either way
// round; only at a girder's end point does a post under the end decide.
TEST_P(EndIntoAGirder, FramesInOverAPostAsWithout) {
    const TIntoAGirder& c = GetParam();
    AddColumn(0, 0);
    const int32_t girder = Beam(-1820, 0, 1820, 0);
    const int32_t beam = Beam(0, 52.5 - c.In, 0, 1820);
    const bool meets = c.GirderFace != 0;
    ExpectReadAlike(beam, girder, meets, 5, c.GirderFace);
    ExpectReadAlike(girder, beam, meets, c.GirderFace, 5);
}


// Two 105 beams at an L corner, drawn centre line to centre line: the west
// one along Y from (0, 0), the south one along X to (1,820, 0) from Long mm
// west of the corner. Each end lies inside the other's outline (the west
// one's start strictly, the south one's at the west one's end): a corner,
// not one framing into the other, as when drawn exactly (Long 0). The
// joint relations read no relation there; with no post under the corner
// the section check has the two ends meet, each listing the other end face
// to end face for the load directions to decide which carries.
class LCornerAHairLong : public SectionMemberButts, public ::testing::WithParamInterface<double> {};

TEST_P(LCornerAHairLong, IsACornerAsDrawnExactly) {
    const double longer = GetParam();
    const int32_t west = Beam(0, 0, 0, 1820);
    const int32_t south = Beam(-longer, 0, 1820, 0);
    ASSERT_TRUE(ExtractAll());
    for (const auto& [a, b] : {std::pair{south, west}, std::pair{west, south}}) {
        const TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(a));
        const int32_t at = d.Connects.IndexOfId(b);
        ASSERT_GE(at, 0) << "the section check's contacts";
        EXPECT_EQ(d.Connects.GetItem(at)->OwnFace, 5);  // both starts meet
        EXPECT_EQ(d.Connects.GetItem(at)->TargetFace, 5);
        uint8_t codeA = 9, codeB = 9;
        MemberJointRelation(Model(), a, b, codeA, codeB);
        EXPECT_EQ(codeA, 0) << "the joint relations";
        EXPECT_EQ(codeB, 0) << "the joint relations";
    }
}

INSTANTIATE_TEST_SUITE_P(Longer, LCornerAHairLong, ::testing::Values(0.0, 0.1, 1.0, 5.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             const long tenths = std::lround(I.param * 10);
                             return "Long" + std::to_string(tenths / 10) + "p" + std::to_string(tenths % 10) + "mm";
                         });


// A point load at the middle of a 105 beam along Y from the centre line of
// a girder (0, 0) to a post at (0, 1,820), the girder along X from a post
// at (−1,820, 0) to one at (1,820, 0). The beam's south end frames into the
// girder, so by the lever rule the load goes half to the north post
// (910 / 1,820) and half to the girder at (0, 0), which hands its half on
// equally to its two posts (1,820 / 3,640): 0.25 west, 0.25 east, 0.5
// north. Read as meeting nothing, the north post would take it all.
TEST_F(SectionMemberButts, ALoadOnABeamFramedIntoAGirdersCentreGoesHalfToTheGirder) {
    const int32_t west = AddColumn(-1820, 0), east = AddColumn(1820, 0), north = AddColumn(0, 1820);
    Beam(-1820, 0, 1820, 0);
    const int32_t beam = Beam(0, 0, 0, 1820);
    TList_Longint ids;
    TList_Double shares;
    DistributeOverBeam(Model(), TPoint2D{0, mm(910)}, beam, ids, shares);
    ASSERT_EQ(ids.Count(), 3);
    ASSERT_EQ(shares.Count(), 3);
    EXPECT_EQ(ids.Items()[0], west);
    EXPECT_EQ(ids.Items()[1], east);
    EXPECT_EQ(ids.Items()[2], north);
    EXPECT_NEAR(shares.Items()[0], 0.25, 1e-9);
    EXPECT_NEAR(shares.Items()[1], 0.25, 1e-9);
    EXPECT_NEAR(shares.Items()[2], 0.5, 1e-9);
}


// A 105 × 240 cantilever along X from a post at (0, 0) over one at (910, 0)
// to its tip at (1,820, 0), and a 105 beam along Y from Short mm north of
// the tip (its start at the cantilever's end point, Short off its centre
// line; −1 draws it a millimetre long) to a post at (1,820, 1,820), 1,000 N
// at the beam's middle. Under the tip stands a post, or none, or that post
// moved south by half its width (52.5) less or more 1 mm. By hand:
// - 1 or 5 mm short with nothing under the tip, the beam frames into the
//   tip: a simple span, 500 N to each end; the cantilever bends by
//   −500 × 910 = −455,000 N·mm over its post. By the lever rule (the load
//   (1,820 + Short) / 2 from the cantilever's centre line and (1,820 −
//   Short) / 2 from the north post) the north post takes (1,820 + Short) /
//   3,640 and the tip the rest, which the post at 910 takes whole (nothing
//   carries the cantilever beyond its tip).
// - With the post under the tip the beam's start sits on that post beside
//   the cantilever, as drawn exactly: 500 N to each post, the same lever
//   shares, and the cantilever takes nothing.
// - Moved 51.5 mm south the post's north face is y = 1: the end drawn 1 mm
//   short stops on that face, butts it and is carried by the post, not by
//   the tip. The end 5 mm short lies outside the post (4 mm off its face)
//   and frames into the tip, which rests on the post; moved 53.5 mm the
//   post's face is y = −1, 2 mm off the end 1 mm short, which frames in
//   too. In each the support search takes the post for the beam's start,
//   its face within a quarter of the width (26.25) of the end, the load
//   (1,820 + Short) / 2 + the move from the post's centre: levers 910.5 +
//   51.5 = 962 and 909.5 (shares 909.5 / 1,871.5, 962 / 1,871.5), 912.5 +
//   51.5 = 964 and 907.5, 910.5 + 53.5 = 964 and 909.5. The cantilever's tip
//   stands over the post: M 0.
// - Drawn exactly (0) or 1 mm long each end lies inside the other's
//   outline: a corner. The joint relations and the lever rule read no
//   relation there, the north post taking the load whole; the section
//   check's load directions have the beam, whose only post is at its far
//   end, rest on the tip as 1 mm short: 500 N to each end, M −455,000
//   N·mm drawn exactly; 1 mm long the beam rests 1 mm along it, at the
//   girder's centre line, so the tip takes 1,000 × 910.5 / 1,820 = 500.27
//   N (stored to 2 decimals) and M = −500.27 × 910 = −455,245.7 N·mm.
// Elsewhere both models read it alike: the section check's contacts and
// supports, the joint relations and the lever rule that follows them.
enum class TTipPost { None, Under, South51p5, South53p5 };
struct TPostAtTheTip {
    const char* Name;
    double Short;
    TTipPost Post;
    bool Frames;
    double TipShare, NorthShare;  // 0 tip share: the north post alone
    double M;                     // the cantilever's moment over its post, N·mm
    int SectionFrames = -1;       // the section check's reading when not Frames (0 or 1)
};
void PrintTo(const TPostAtTheTip& C, std::ostream* Os) { *Os << C.Name; }

class PostAtACantileverTip : public SectionMemberButts, public ::testing::WithParamInterface<TPostAtTheTip> {};

TEST_P(PostAtACantileverTip, TheBeamFramesInOnlyWhereNoPostCarriesItsEnd) {
    const TPostAtTheTip& c = GetParam();
    AddColumn(0, 0);
    const int32_t over = AddColumn(910, 0), north = AddColumn(1820, 1820);
    const double south = c.Post == TTipPost::South51p5 ? 51.5 : c.Post == TTipPost::South53p5 ? 53.5 : 0;
    const int32_t tip = c.Post == TTipPost::None ? -1 : AddColumn(1820, -south);
    const int32_t cantilever = Beam(0, 0, 1820, 0);
    const int32_t beam = Beam(1820, c.Short, 1820, 1820);
    PointLoad(beam, 1820, (c.Short + 1820) / 2, 1000);
    Run();
    const TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(beam));
    const int32_t on = d.Connects.IndexOfId(cantilever);
    constexpr uint8_t cOut = 2;
    const bool sectionFrames = c.SectionFrames < 0 ? c.Frames : c.SectionFrames == 1;
    EXPECT_EQ(on >= 0 && d.Connects.GetItem(on)->LoadDirection == cOut, sectionFrames) << "the section check's contacts";
    // Drawn long, the beam's start lies 1 mm before the post or the tip it
    // rests on.
    if ((sectionFrames || tip >= 0) && c.Short >= 0) {
        ASSERT_EQ(d.Supports.Count(), 2);
        EXPECT_NEAR(d.Supports.GetItem(0)->DeadLoadG, 500, 1e-6);
        EXPECT_NEAR(d.Supports.GetItem(1)->DeadLoadG, 500, 1e-6);
    }
    TDSantei& a = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(cantilever));
    CheckMemberStresses(a, 2, TStressSettings{}, Warnings);
    double least = 0;
    for (int32_t s = 0; s < a.Sections.Count(); ++s)
        least = std::min(least, a.Sections.GetItem(s)->GetStressInfoM(0)->MaxValue);
    EXPECT_NEAR(least, c.M, 0.5);
    uint8_t beamCode = 9, tipCode = 9;
    MemberJointRelation(Model(), beam, cantilever, beamCode, tipCode);
    EXPECT_EQ(beamCode, c.Frames ? 5 : 0) << "the joint relations";  // its start
    EXPECT_EQ(tipCode, c.Frames ? 4 : 0) << "the joint relations";   // the tip's north face
    TList_Longint ids;
    TList_Double shares;
    DistributeOverBeam(Model(), TPoint2D{mm(1820), mm((c.Short + 1820) / 2)}, beam, ids, shares);
    std::vector<int32_t> wantIds{north};
    std::vector<double> want{1.0};
    if (c.TipShare > 0) {
        wantIds = {tip >= 0 ? tip : over, north};
        want = {c.TipShare, c.NorthShare};
    }
    ASSERT_EQ(ids.Count(), static_cast<int32_t>(wantIds.size()));
    for (size_t i = 0; i < wantIds.size(); ++i) {
        EXPECT_EQ(ids.Items()[i], wantIds[i]) << i;
        EXPECT_NEAR(shares.Items()[i], want[i], 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Posts, PostAtACantileverTip,
    ::testing::Values(
        TPostAtTheTip{"NoPostShort1mm", 1, TTipPost::None, true, 1819 / 3640.0, 1821 / 3640.0, -455000},
        TPostAtTheTip{"NoPostShort5mm", 5, TTipPost::None, true, 1815 / 3640.0, 1825 / 3640.0, -455000},
        TPostAtTheTip{"NoPostExact", 0, TTipPost::None, false, 0, 1, -455000, 1},
        TPostAtTheTip{"NoPostLong1mm", -1, TTipPost::None, false, 0, 1, -455245.7, 1},
        TPostAtTheTip{"PostShort1mm", 1, TTipPost::Under, false, 1819 / 3640.0, 1821 / 3640.0, 0},
        TPostAtTheTip{"PostShort5mm", 5, TTipPost::Under, false, 1815 / 3640.0, 1825 / 3640.0, 0},
        TPostAtTheTip{"PostExact", 0, TTipPost::Under, false, 0.5, 0.5, 0},
        TPostAtTheTip{"PostLong1mm", -1, TTipPost::Under, false, 1821 / 3640.0, 1819 / 3640.0, 0},
        TPostAtTheTip{"PostSouth51p5Short1mm", 1, TTipPost::South51p5, false, 909.5 / 1871.5, 962 / 1871.5, 0},
        TPostAtTheTip{"PostSouth51p5Short5mm", 5, TTipPost::South51p5, true, 907.5 / 1871.5, 964 / 1871.5, 0},
        TPostAtTheTip{"PostSouth53p5Short1mm", 1, TTipPost::South53p5, true, 909.5 / 1873.5, 964 / 1873.5, 0}),
    [](const ::testing::TestParamInfo<TPostAtTheTip>& I) { return std::string(I.param.Name); });

// A beam framing into a girder of another depth, 105 wide, 240 into 300
// deep and 300 into 240, their tops flush: the girder from (0, 0) east to
// its tip at 1,820 on posts at 0 and 910; the beam north from the girder to
// a post at its far end, y = 1,820, 1,000 N at its middle. Its start lies
// at x = 455, mid-span, Y0 mm north of the girder's centre line: on the
// girder's north face (52.5), 1 mm inside it (51.5), 1 mm short of it
// (53.5, within a quarter of the width, 26.25, of the face), or on the face
// with its far end 1 mm east (turned atan(1 / 1,767.5) = 0.032°, its end's
// corner a hair into the girder); or at x = 1,820, 1 mm north of the tip
// (its start at the girder's end point), with or without a post under the
// tip; or at the girder's start over its post at (0, 0), the girder drawn
// from 1 mm west of the beam's line (an L corner a hair long). Where the
// girder is the deeper, its heights take the beam's bottom
// within its depth; where the beam is, the girder's bottom lies within the
// beam's: the heights step decides the deeper one's contacts, the face
// steps the shallower one's, and the joint relations read the two alike.
// By hand:
// - framing in, the beam is a simple span: 500 N to each end. Mid-span the
//   girder takes 500 N at x = 455 of its span 0-910: M = 500 × 910 / 4 =
//   113,750 N·mm, sagging, nothing on the cantilever; at the tip, M = −500
//   × 910 = −455,000 N·mm over its post.
// - over the post at the tip, the beam's start sits on that post beside
//   the girder as drawn exactly: 500 N to each post, the girder takes
//   nothing (M 0), and neither frames into the other: the heights decide
//   between the two as they do drawn exactly.
// - at the corner a hair long, the beam's start lies inside the girder and
//   the girder's start at the beam's start: a corner, where neither frames
//   into the other; the beam's start sits on the corner post, 500 N to each
//   post, and the girder takes nothing (M 0).
struct TFramingDepths {
    const char* Name;
    double BeamDepth, GirderDepth;
};
struct TFramingEnd {
    const char* Name;
    double X, Y0, FarX;
    bool PostUnderTip, Frames;
    double M;
    double GirderFrom;  // x of the girder's start
};
void PrintTo(const TFramingEnd& E, std::ostream* Os) { *Os << E.Name; }
void PrintTo(const TFramingDepths& D, std::ostream* Os) { *Os << D.Name; }

class FramingBetweenDepths : public SectionMemberButts,
                             public ::testing::WithParamInterface<std::tuple<TFramingDepths, TFramingEnd>> {};

TEST_P(FramingBetweenDepths, TheHeightsStepTheFaceStepsAndTheJointRelationsAgree) {
    const auto& [depths, c] = GetParam();
    AddColumn(0, 0), AddColumn(910, 0), AddColumn(c.FarX, 1820);
    if (c.PostUnderTip) AddColumn(1820, 0);
    const int32_t girder = OfsAddress(kBaseBeam, AddBeam(c.GirderFrom, 0, 1820, 0, 105, depths.GirderDepth));
    const int32_t beam = OfsAddress(kBaseBeam, AddBeam(c.X, c.Y0, c.FarX, 1820, 105, depths.BeamDepth));
    PointLoad(beam, (c.X + c.FarX) / 2, (c.Y0 + 1820) / 2, 1000);
    // The contacts as read, before the load paths settle their directions.
    ASSERT_TRUE(ExtractAll());
    constexpr uint8_t cIn = 1, cOut = 2;
    auto direction = [&](int32_t Of, int32_t To) -> int {
        const TDSantei& d = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(Of));
        const int32_t at = d.Connects.IndexOfId(To);
        return at < 0 ? -1 : d.Connects.GetItem(at)->LoadDirection;
    };
    EXPECT_EQ(direction(beam, girder) == cOut, c.Frames) << "the beam's contacts";
    if (c.Frames) {
        EXPECT_EQ(direction(girder, beam), cIn) << "the girder's contacts";
    }
    uint8_t beamCode = 9, girderCode = 9;
    MemberJointRelation(Model(), beam, girder, beamCode, girderCode);
    EXPECT_EQ(beamCode, c.Frames ? 5 : 0) << "the joint relations";    // its start
    EXPECT_EQ(girderCode, c.Frames ? 4 : 0) << "the joint relations";  // the girder's north face
    MemberJointRelation(Model(), girder, beam, girderCode, beamCode);
    EXPECT_EQ(beamCode, c.Frames ? 5 : 0) << "the joint relations, the girder asked first";
    EXPECT_EQ(girderCode, c.Frames ? 4 : 0) << "the joint relations, the girder asked first";
    SettleLoadPaths();
    const TDSantei& b = *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(beam));
    ASSERT_EQ(b.Supports.Count(), 2);
    EXPECT_NEAR(b.Supports.GetItem(0)->DeadLoadG, 500, 1e-6);
    EXPECT_NEAR(b.Supports.GetItem(1)->DeadLoadG, 500, 1e-6);
    EXPECT_NEAR(ExtremeMoment(*Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(girder))), c.M, 0.5)
        << "the girder's moment";
}

INSTANTIATE_TEST_SUITE_P(
    Depths, FramingBetweenDepths,
    ::testing::Combine(::testing::Values(TFramingDepths{"Beam240IntoGirder300", 240, 300},
                                         TFramingDepths{"Beam300IntoGirder240", 300, 240}),
                       ::testing::Values(TFramingEnd{"OnTheFace", 455, 52.5, 455, false, true, 113750, 0},
                                         TFramingEnd{"AMillimetreIn", 455, 51.5, 455, false, true, 113750, 0},
                                         TFramingEnd{"AMillimetreShort", 455, 53.5, 455, false, true, 113750, 0},
                                         TFramingEnd{"OnTheFaceTurned", 455, 52.5, 456, false, true, 113750, 0},
                                         TFramingEnd{"AtTheTip", 1820, 1, 1820, false, true, -455000, 0},
                                         TFramingEnd{"AtTheTipOverAPost", 1820, 1, 1820, true, false, 0, 0},
                                         TFramingEnd{"ACornerAHairLong", 0, 0, 0, false, false, 0, -1})),
    [](const ::testing::TestParamInfo<std::tuple<TFramingDepths, TFramingEnd>>& I) {
        return std::string(std::get<0>(I.param).Name) + "_" + std::get<1>(I.param).Name;
    });


// Two 105 beams end to end along X, the first from 0 to 1,820, the second
// to 3,640 turned Deg degrees about its far end: its start lies 1,820 ×
// sin Deg across the first's line (0.032, 0.318, 3.18 and 31.76 mm for
// 0.001°, 0.01°, 0.1° and 1°) and 1,820 × (1 − cos Deg) short of its end
// (at most 0.277 mm), on the first's end face: it lies along the first
// (both its ends within half the narrower width, 52.5, of its line) and
// meets it end to end, the first's end (6) at the second's start (5), as
// drawn square. At 5° its start lies 158.6 mm across: it crosses the
// first's line far from either end, and nothing meets. The section
// check's contacts and the joint relations read it alike.
class BeamsEndToEndTurned : public SectionMemberButts, public ::testing::WithParamInterface<double> {};

TEST_P(BeamsEndToEndTurned, MeetAsDrawnSquareWhileTheyLieAlong) {
    const double deg = GetParam(), rad = deg * 3.14159265358979323846 / 180;
    const bool meets = deg < 2;
    const int32_t first = Beam(0, 0, 1820, 0);
    const int32_t second = Beam(3640 - 1820 * std::cos(rad), 1820 * std::sin(rad), 3640, 0);
    ExpectReadAlike(first, second, meets, 6, 5);
}

INSTANTIATE_TEST_SUITE_P(Angles, BeamsEndToEndTurned, ::testing::Values(0.0, 0.001, 0.01, 0.1, 1.0, 5.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             const long thousandths = std::lround(I.param * 1000);
                             return "Turned" + std::to_string(thousandths / 1000) + "p" +
                                    std::to_string(1000 + thousandths % 1000).substr(1) + "deg";
                         });


// Two 105 beams end to end along X, the second's start Gap mm beyond the
// first's end at x = 1,820 (lapping it when negative): they meet end to end
// while the gap or the lap is less than a quarter of the narrower width,
// 105 / 4 = 26.25 mm, in the section check's contacts as in the joint
// relations.
class BeamsEndToEndApart : public SectionMemberButts, public ::testing::WithParamInterface<double> {};

TEST_P(BeamsEndToEndApart, MeetWithinAQuarterOfTheNarrowerWidth) {
    const double gap = GetParam();
    const bool meets = std::fabs(gap) < 26.25;
    const int32_t first = Beam(0, 0, 1820, 0);
    const int32_t second = Beam(1820 + gap, 0, 3640, 0);
    ExpectReadAlike(first, second, meets, 6, 5);
}

INSTANTIATE_TEST_SUITE_P(Gaps, BeamsEndToEndApart, ::testing::Values(0.0, 1.0, 25.25, 26.25, 27.25, -1.0, -27.25),
                         [](const ::testing::TestParamInfo<double>& I) {
                             const long hundredths = std::lround(std::fabs(I.param) * 100);
                             return std::string(I.param < 0 ? "Lapping" : "Apart") + std::to_string(hundredths / 100) +
                                    "p" + std::to_string(100 + hundredths % 100).substr(1) + "mm";
                         });


// Members drawn a hair short of where they meet, or a hair past it (Off mm,
// short positive): each meets as it does when drawn exactly. 105 × 105
// posts, 105 × 240 beams; the exact frame is built beside the offset one,
// 10 m east, so both read the same model.
struct TNearMeeting {
    const char* Name;
    // Builds the frame at X0 with the gap Off; returns the two members
    // asked, the line member first.
    std::function<std::pair<int32_t, int32_t>(SectionMemberButts&, double X0, double Off)> Build;
    uint8_t FirstCode;  // by hand: the line member's end, top or bottom
};

class MembersAHairApart : public SectionMemberButts,
                          public ::testing::WithParamInterface<std::tuple<TNearMeeting, double>> {};

TEST_P(MembersAHairApart, MeetAsWhenDrawnExactly) {
    const auto& [frame, off] = GetParam();
    const auto [a0, b0] = frame.Build(*this, 0, 0);
    const auto [a, b] = frame.Build(*this, 10000, off);
    uint8_t exactA = 0, exactB = 0, codeA = 0, codeB = 0;
    MemberJointRelation(Model(), a0, b0, exactA, exactB);
    MemberJointRelation(Model(), a, b, codeA, codeB);
    EXPECT_EQ(exactA, frame.FirstCode);
    EXPECT_NE(exactB, 0);
    EXPECT_EQ(codeA, exactA) << off;
    EXPECT_EQ(codeB, exactB) << off;
}

const TNearMeeting kNearMeetings[] = {
    // A beam along Y starting at the post's north face (y = 52.5): its
    // start (5) against the post's north face.
    {"BeamEndAtAPostsFace",
     [](SectionMemberButts& F, double X0, double Off) {
         const int32_t post = F.Post(X0, 0, 0);
         return std::pair{F.Beam(X0, 52.5 + Off, X0, 1820), post};
     },
     5},
    // A beam along Y starting at the north face (y = 52.5) of a beam along
    // X: its start (5) against the other's long face.
    {"BeamEndAtABeamsFace",
     [](SectionMemberButts& F, double X0, double Off) {
         const int32_t girder = F.Beam(X0 - 1820, 0, X0 + 1820, 0);
         return std::pair{F.Beam(X0, 52.5 + Off, X0, 1820), girder};
     },
     5},
    // Two beams end to end along X: the first's end (6) against the
    // second's start.
    {"BeamsEndToEnd",
     [](SectionMemberButts& F, double X0, double Off) {
         const int32_t first = F.Beam(X0, 0, X0 + 1820, 0);
         const int32_t second = F.Beam(X0 + 1820 + Off, 0, X0 + 3640, 0);
         return std::pair{first, second};
     },
     6},
    // A post whose head is Off below a beam's soffit (240 under the beam
    // tops): the beam's bottom (2) rests on the post's top.
    {"PostHeadUnderABeam",
     [](SectionMemberButts& F, double X0, double Off) {
         const int32_t post = F.Post(X0, 0, -240 - Off);
         return std::pair{F.Beam(X0 - 910, 0, X0 + 910, 0), post};
     },
     2},
    // A beam along Y crossing over a beam along X, its soffit Off above
    // the lower one's top: the upper beam's bottom (2).
    {"BeamOnABeam",
     [](SectionMemberButts& F, double X0, double Off) {
         const int32_t lower = F.Beam(X0 - 910, 0, X0 + 910, 0);
         return std::pair{F.RaisedBeam(X0, -910, X0, 910, 240 + Off), lower};
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(Frames, MembersAHairApart,
                         ::testing::Combine(::testing::ValuesIn(kNearMeetings),
                                            ::testing::Values(0.1, 1.0, -1.0, 5.0, -5.0)),
                         [](const ::testing::TestParamInfo<std::tuple<TNearMeeting, double>>& I) {
                             const double off = std::get<1>(I.param);
                             const long tenths = std::lround(std::fabs(off) * 10);
                             return std::string(std::get<0>(I.param).Name) + (off < 0 ? "Past" : "Short") +
                                    std::to_string(tenths / 10) + "p" + std::to_string(tenths % 10) + "mm";
                         });


// What lies beyond the reach keeps its reading: an end 30 mm short of a
// beam's face (nearer the other member's centre line than its face, a
// quarter of 105 being 26.25) meets nothing, and so does an end 53 mm short
// of a 105 post's face (a member cut at a post meets it while the gap is
// less than the face's 52.5 mm from the post's centre, as the section
// model reads it); a beam drawn to the centre of a post
// flush with its top rests on the post (the post's head lies within the
// beam's depth).
struct TFarMeeting {
    const char* Name;
    std::function<std::pair<int32_t, int32_t>(SectionMemberButts&)> Build;
    uint8_t CodeA, CodeB;
};

class MembersFarerApart : public SectionMemberButts, public ::testing::WithParamInterface<TFarMeeting> {};

TEST_P(MembersFarerApart, KeepTheirReading) {
    const TFarMeeting& f = GetParam();
    const auto [a, b] = f.Build(*this);
    uint8_t codeA = 9, codeB = 9;
    MemberJointRelation(Model(), a, b, codeA, codeB);
    EXPECT_EQ(codeA, f.CodeA);
    EXPECT_EQ(codeB, f.CodeB);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MembersFarerApart,
    ::testing::Values(TFarMeeting{"BeamEnd53mmShortOfAPost",
                                  [](SectionMemberButts& F) {
                                      const int32_t post = F.Post(0, 0, 0);
                                      return std::pair{F.Beam(0, 105.5, 0, 1820), post};
                                  },
                                  0, 0},
                      TFarMeeting{"BeamEnd30mmShortOfABeam",
                                  [](SectionMemberButts& F) {
                                      const int32_t girder = F.Beam(-1820, 0, 1820, 0);
                                      return std::pair{F.Beam(0, 82.5, 0, 1820), girder};
                                  },
                                  0, 0},
                      TFarMeeting{"BeamsEndToEnd30mmApart",
                                  [](SectionMemberButts& F) {
                                      const int32_t first = F.Beam(0, 0, 1820, 0);
                                      return std::pair{first, F.Beam(1850, 0, 3640, 0)};
                                  },
                                  0, 0},
                      TFarMeeting{"BeamToAFlushPostsCentre",
                                  [](SectionMemberButts& F) {
                                      const int32_t post = F.Post(0, 0, 0);
                                      return std::pair{F.Beam(0, 0, 0, 1820), post};
                                  },
                                  2, 1}),
    [](const ::testing::TestParamInfo<TFarMeeting>& I) { return std::string(I.param.Name); });


// A storey-2 post standing at the middle of a 3,640 beam whose ends rest on
// two flush posts, its foot Off mm above the beam top (below when
// negative): within a quarter of the 105 width it is carried as when it
// stands on the top, half to each post by the lever rule (1,820 / 3,640);
// 30 mm above, nothing carries it.
class PostFootAHairOffABeam : public SectionMemberButts, public ::testing::WithParamInterface<double> {};

TEST_P(PostFootAHairOffABeam, IsCarriedAsWhenOnIt) {
    const double off = GetParam();
    const int32_t west = AddColumn(0, 0), east = AddColumn(3640, 0);
    Beam(0, 0, 3640, 0);
    const int32_t upper = Column(1820, 0, 2, 3);
    TColmRec c = M->Columns[upper];
    c.Z1 = mm(off);
    M->Columns[upper] = c;
    TBuzaiInfoRec info{};
    FillMemberInfo(Model(), OfsAddress(kBaseColumn, upper), info);
    TList_Longint ids;
    TList_Double shares;
    FindLoadSupports(Model(), info, false, ids, shares);
    if (std::fabs(off) > 26.25) {
        EXPECT_EQ(ids.Count(), 0) << off;
        return;
    }
    ASSERT_EQ(ids.Count(), 2) << off;
    ASSERT_EQ(shares.Count(), 2);
    EXPECT_EQ(ids.Items()[0], west);
    EXPECT_EQ(ids.Items()[1], east);
    EXPECT_NEAR(shares.Items()[0], 0.5, 1e-9);
    EXPECT_NEAR(shares.Items()[1], 0.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PostFootAHairOffABeam, ::testing::Values(0.0, 0.1, 1.0, -1.0, 5.0, -5.0, 30.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             const long tenths = std::lround(std::fabs(I.param) * 10);
                             return std::string(I.param < 0 ? "Below" : "Above") + std::to_string(tenths / 10) + "p" +
                                    std::to_string(tenths % 10) + "mm";
                         });


// A point load at the middle of a 3,640 beam along X resting on posts at
// x = 0, 2,730 and 3,640, the beam drawn Rise mm off square (its east end
// Rise mm north, the east post with it, the middle post on the square
// line). The nearest post on each side carries it by the lever rule: the
// west post 910 / 2,730 = 1/3, the middle one 1,820 / 2,730 = 2/3; read by
// Y, the middle post would fall on the west side too.
class BeamAHairOffSquare : public SectionMemberButts, public ::testing::WithParamInterface<double> {};

TEST_P(BeamAHairOffSquare, SharesALoadAsSquare) {
    const double rise = GetParam();
    const int32_t west = AddColumn(0, 0), middle = AddColumn(2730, 0);
    AddColumn(3640, rise);
    const int32_t beam = Beam(0, 0, 3640, rise);
    TList_Longint ids;
    TList_Double shares;
    DistributeOverBeam(Model(), TPoint2D{mm(1820), mm(rise / 2)}, beam, ids, shares);
    ASSERT_EQ(ids.Count(), 2) << rise;
    ASSERT_EQ(shares.Count(), 2);
    EXPECT_EQ(ids.Items()[0], west) << rise;
    EXPECT_EQ(ids.Items()[1], middle) << rise;
    // Off square the levers are the slant distances to the post centres:
    // 5 mm off moves them by under 0.004 mm, the shares by under 1e-5.
    EXPECT_NEAR(shares.Items()[0], 1.0 / 3, 1e-5) << rise;
    EXPECT_NEAR(shares.Items()[1], 2.0 / 3, 1e-5) << rise;
}

INSTANTIATE_TEST_SUITE_P(Rises, BeamAHairOffSquare, ::testing::Values(0.0, 0.1, 1.0, -1.0, 5.0, -5.0),
                         [](const ::testing::TestParamInfo<double>& I) {
                             const long tenths = std::lround(std::fabs(I.param) * 10);
                             return std::string(I.param < 0 ? "South" : "North") + std::to_string(tenths / 10) + "p" +
                                    std::to_string(tenths % 10) + "mm";
                         });

}  // namespace
