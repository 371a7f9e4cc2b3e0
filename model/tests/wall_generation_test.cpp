#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "model/access/member_info.h"
#include "model/generation/floor_boards.h"
#include "model/generation/foundation_bases.h"
#include "model/generation/opening_framing.h"
#include "model/generation/through_braces.h"
#include "model/generation/wall_framing.h"
#include "model/generation/wall_generation_services.h"
#include "model/generation/wall_placement.h"
#include "model/outlines/wall_heights.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Level 1 at 0, level 2 at 2730 mm.
class WallGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        fOld = std::move(gMastSet);
        gMastSet = std::make_unique<TMastSet>();
        m->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        W30 = Row(1, "30");
        W45 = Row(1, "45");
        D105 = Row(2, "105");
        D90 = Row(2, "90");
    }
    void TearDown() override { gMastSet = std::move(fOld); }

    Integer Row(int sheet, const char* name) {
        TMastSheet& s = gMastSet->GetSheet(sheet);
        return s.Rows.Get(s.AddRow(name))->Code;
    }

    void Column(TPoint2D at) {
        TColmRec c{};
        c.Pos = at;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        Model().Columns.Append(c);
    }

    // A plain wall from level 1 to level 2.
    Integer Wall(TPoint2D a, TPoint2D b, Double thickness = 10500) {
        TWallRec w{};
        w.Thickness = thickness;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.P1 = a;
        w.P2 = b;
        return AddWall(Model(), w, 0, false, {});
    }

    std::vector<THagaraRec> Framing(Byte kind) {
        std::vector<THagaraRec> out;
        const BuildingModel& b = Model();
        for (Integer i = 1; i <= b.Hagara.Count(); ++i)
            if (b.Hagara[i].FrameKind == kind) out.push_back(b.Hagara[i]);
        return out;
    }

    TScopedModel m;
    std::unique_ptr<TMastSet> fOld;
    Integer W30 = 0, W45 = 0, D105 = 0, D90 = 0;
};

Double Length(const TWallRec& w) { return std::hypot(w.P2.X - w.P1.X, w.P2.Y - w.P1.Y); }

}  // namespace

TEST_F(WallGeneration, FourWallsRunFaceToFaceBetweenCornerColumns) {
    const TPoint2D c[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    for (const TPoint2D& p : c) Column(p);
    TWallPlacementSpec s;
    s.Kind = 0;
    s.Thickness = 10500;
    s.SpacingMode = 1;
    s.Pitch = 45500;
    s.StudWidthCode = W30;
    s.StudDepthCode = D105;
    for (int i = 0; i < 4; ++i) {
        const TPoint2D a = c[i], b = c[(i + 1) % 4];
        EXPECT_EQ(PlaceWallsAlongLine(Model(), 1, 2, a, b, a, b, s), 1) << i;
    }
    ASSERT_EQ(m->Walls.Count(), 4);
    const Double want[4] = {353500, 262500, 353500, 262500};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Length(m->Walls[i + 1]), want[i], 1e-6) << i;
    const TWallRec first = m->Walls[1];
    EXPECT_NEAR(first.P1.X, 5250, 1e-6);
    EXPECT_NEAR(first.P2.X, 358750, 1e-6);

    // 3640 / 455 is whole: seven studs, one fewer than the quotient.
    std::vector<Double> xs;
    for (const THagaraRec& h : Framing(0))
        if (h.WallID == first.ID) xs.push_back(+h.P1.X);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 7u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 45500.0 * (i + 1), 1e-6) << i;
    const THagaraRec stud = Framing(0).front();
    EXPECT_EQ(+stud.Z1, 0);
    EXPECT_EQ(+stud.Z2, 0);
    EXPECT_EQ(+stud.Width, 3000);
}

// The wall page's exterior side and its direct-multiplier switch are two
// values: a wall placed with the exterior on side 1 and the switch off is
// calculated by its braces (the switch stays 0), its side kept in the
// wall's exterior-side byte (the first reserved byte, 244); the switch on
// stays on whatever the side.
TEST_F(WallGeneration, TheExteriorSideIsKeptApartFromTheDirectMultiplierSwitch) {
    const struct {
        Byte side, directSwitch;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : cases) {
        TScopedModel fresh;
        Model().LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        TWallPlacementSpec s;
        s.SpacingMode = 0;
        s.ExteriorSide = c.side;
        s.Attributes.Attr11 = c.directSwitch;
        s.Attributes.Multiplier = 2.5;
        // An oblique wall, 3,640 mm along each axis.
        ASSERT_EQ(PlaceWallsAlongLine(Model(), 1, 2, {0, 0}, {364000, 364000}, {0, 0}, {364000, 364000}, s), 1);
        const TWallRec w = Model().Walls[1];
        EXPECT_EQ(WallDirectMultOn(w), c.directSwitch != 0) << +c.side << " " << +c.directSwitch;
        EXPECT_EQ(w.Attr244[0], c.side) << +c.side << " " << +c.directSwitch;
    }
}

// 120 mm walls around 105 mm corner columns, entered one after the other:
// every wall, the later ones too, ends at the column's face (52.5 mm from
// the axis), not at the face of the thicker wall already crossing there
// (60 mm); so does an inner wall ending at a column inside an outer wall.
TEST_F(WallGeneration, ThickWallsEndAtTheColumnNotAtTheCrossingWall) {
    const TPoint2D c[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    for (const TPoint2D& p : c) Column(p);
    Column({182000, 0});
    Column({182000, 273000});
    TWallPlacementSpec s;
    s.Thickness = 12000;
    s.SpacingMode = 0;
    for (int i = 0; i < 4; ++i) {
        const TPoint2D a = c[i], b = c[(i + 1) % 4];
        PlaceWallsAlongLine(Model(), 1, 2, a, b, a, b, s);
    }
    s.Kind = 1;
    EXPECT_EQ(PlaceWallsAlongLine(Model(), 1, 2, {182000, 0}, {182000, 273000}, {182000, 0}, {182000, 273000}, s), 1);
    // South and north cut at their middle columns: 2 + 1 + 2 + 1 + inner 1.
    ASSERT_EQ(m->Walls.Count(), 7);
    const Double along[7] = {182000 - 10500, 182000 - 10500, 273000 - 10500, 182000 - 10500,
                             182000 - 10500, 273000 - 10500, 273000 - 10500};
    for (Integer i = 1; i <= 7; ++i) EXPECT_NEAR(Length(m->Walls[i]), along[i - 1], 1e-6) << i;
    const TWallRec east = m->Walls[3], inner = m->Walls[7];
    EXPECT_NEAR(east.P1.Y, 5250, 1e-6);
    EXPECT_NEAR(east.P2.Y, 273000 - 5250, 1e-6);
    EXPECT_NEAR(inner.P1.Y, 5250, 1e-6);
    EXPECT_NEAR(inner.P2.Y, 273000 - 5250, 1e-6);
}

TEST_F(WallGeneration, GapsOfTenMillimetresAndColumnsThatDoNotCut) {
    const struct {
        const char* what;
        Double gap;     // face to face between two columns in the middle
        Integer walls;  // pieces placed
    } cases[] = {{"a 10 mm gap still holds a wall", 1000, 3}, {"9.99 mm does not", 999, 2}};
    for (const auto& k : cases) {
        TScopedModel fresh;
        fresh->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        Column({100000, 0});
        Column({100000 + 10500 + k.gap, 0});
        TWallPlacementSpec s;
        s.SpacingMode = 0;
        EXPECT_EQ(PlaceWallsAlongLine(Model(), 1, 2, {0, 0}, {364000, 0}, {0, 0}, {364000, 0}, s), k.walls) << k.what;
    }
    // A column turned 45 degrees does not cut the line.
    TScopedModel fresh;
    fresh->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
    TColmRec c{};
    c.Pos = {182000, 0};
    c.Width = c.Depth = 10500;
    c.Angle = 450;
    c.FloorLo = 1;
    c.FloorHi = 2;
    fresh->Columns.Append(c);
    TWallPlacementSpec s;
    s.SpacingMode = 0;
    EXPECT_EQ(PlaceWallsAlongLine(Model(), 1, 2, {0, 0}, {364000, 0}, {0, 0}, {364000, 0}, s), 1);
}

TEST_F(WallGeneration, BracesLieThirtyMillimetresOffTheCentreOnTheirFaces) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    RegenerateWallFramingKind7(Model(), wi, 0x800 | 0x4000, 0, W45, D90);
    const std::vector<THagaraRec> b = Framing(7);
    ASSERT_EQ(b.size(), 2u);
    // 0x800: right face, P1 to P2; 0x4000: left face, P2 to P1.
    EXPECT_NEAR(b[0].P1.X, 0, 1e-6);
    EXPECT_NEAR(b[0].P1.Y, -3000, 1e-6);
    EXPECT_NEAR(b[0].P2.X, 364000, 1e-6);
    EXPECT_NEAR(b[0].P2.Y, -3000, 1e-6);
    EXPECT_NEAR(b[1].P1.X, 364000, 1e-6);
    EXPECT_NEAR(b[1].P1.Y, 3000, 1e-6);
    EXPECT_NEAR(b[1].P2.X, 0, 1e-6);
    EXPECT_NEAR(b[1].P2.Y, 3000, 1e-6);
    EXPECT_EQ(+b[0].Width, 4500);
    // Again: replaced, not added.
    RegenerateWallFramingKind7(Model(), wi, 0x2000, 0, W45, D90);
    ASSERT_EQ(Framing(7).size(), 1u);
    EXPECT_NEAR(Framing(7)[0].P1.Y, 3000, 1e-6);
}

// A wall 3,640 long and 2,730 high (level 1 to level 2) and its brace
// 0x800, 45 × 90, from its foot at the wall's start to its head at the
// end: in elevation the line z = 2,730 / 3,640 s = 0.75 s, and a point
// (s, z) lies |z - 0.75 s| × 0.8 from it (cos of the slope, 3,640 /
// 4,550). The band reaches 45 either side. An opening's box meets the band
// or stays clear of it:
// - 300 to 900 along, 1,500 to 2,000 high: its nearest corner (900, 1,500)
//   lies (1,500 - 675) × 0.8 = 660 off: clear;
// - 1,000 to 2,000 along, 1,000 to 1,500 high: the line passes through it
//   (at s 1,500, z 1,125);
// - 200 to 1,000 along from 807.5 high: the corner (1,000, 807.5) lies
//   57.5 × 0.8 = 46 off, a millimetre clear; from 805 high 55 × 0.8 = 44
//   off, a millimetre into the band;
// - the crossing box of another wall's opening is no matter.
TEST_F(WallGeneration, ABraceMeetsTheOpeningsItsBandReaches) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    const Integer other = Wall({0, 100000}, {364000, 100000});
    RegenerateWallFramingKind7(Model(), wi, 0x800, 0, W45, D90);
    ASSERT_EQ(Framing(7).size(), 1u);
    const THagaraRec brace = Framing(7)[0];
    const struct {
        double S1, S2, Bottom, Top;
        bool OtherWall, Meets;
    } cases[] = {{300, 900, 1500, 2000, false, false},  {1000, 2000, 1000, 1500, false, true},
                 {200, 1000, 807.5, 1500, false, false}, {200, 1000, 805, 1500, false, true},
                 {1000, 2000, 1000, 1500, true, false}};
    for (const auto& c : cases) {
        TOpeningRec o{};
        o.WallID = m->Walls[c.OtherWall ? other : wi].ID;
        o.Level = 1;
        o.HeightRef = 1;  // Z is the bottom
        o.Z = c.Bottom * 100;
        o.Height = (c.Top - c.Bottom) * 100;
        o.P1 = {c.S1 * 100, 0};
        o.P2 = {c.S2 * 100, 0};
        EXPECT_EQ(BraceCrossesOpening(Model(), brace, o), c.Meets) << c.S1 << " " << c.Bottom << " " << c.OtherWall;
    }
}

// The same wall with two braces crossing, 0x800 rising from the start and
// 0x4000 from the end (z = 0.75 (3,640 - s)), and a window 2,800 to 3,400
// along, 100 to 500 high: 0x4000 passes through it (at s 3,400, z 180),
// 0x800 lies far above it (z 2,100 at s 2,800). The opening takes 0x4000
// alone, brace and pattern bit; the wall keeps 0x800. Again: nothing more.
TEST_F(WallGeneration, AnOpeningTakesTheBracesItCutsAndTheirPatternBits) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    m->Walls[wi].Flags = m->Walls[wi].Flags | 0x800 | 0x4000;
    RegenerateWallFramingKind7(Model(), wi, 0x800 | 0x4000, 0, W45, D90);
    TOpeningRec o{};
    o.WallID = m->Walls[wi].ID;
    o.Level = 1;
    o.HeightRef = 1;
    o.Z = 10000;
    o.Height = 40000;
    o.P1 = {280000, 0};
    o.P2 = {340000, 0};
    m->Openings.Append(o);
    EXPECT_EQ(RemoveBracesCutByOpenings(Model(), wi), 1);
    ASSERT_EQ(Framing(7).size(), 1u);
    EXPECT_NEAR(Framing(7)[0].P1.X, 0, 1e-6) << "0x800 rises from the start";
    EXPECT_EQ(m->Walls[wi].Flags & 0x7800u, 0x800u);
    EXPECT_EQ(RemoveBracesCutByOpenings(Model(), wi), 0);
    EXPECT_EQ(Framing(7).size(), 1u);
}

TEST_F(WallGeneration, OpeningFramingIsPlacedOnceAndAgainInPlace) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    TOpeningRec o{};
    o.Level = 1;
    o.HeightRef = 1;  // Z is the bottom
    o.Z = 100000;
    o.Height = 100000;
    o.Width = 169000;
    TOpeningFramingSpec f;
    f.LintelOn = f.SillOn = f.MullionOn = true;
    f.LintelWidthCode = f.SillWidthCode = W45;
    f.LintelDepthCode = f.SillDepthCode = D105;
    f.MullionWidthCode = W45;
    f.MullionDepthCode = D105;
    f.RoughOpening = true;
    f.DoorChoice = 4;
    ASSERT_TRUE(PlaceOpeningFraming(Model(), 0, {100000, 0}, {269000, 0}, wi, 0, o, f));
    ASSERT_EQ(m->Openings.Count(), 1);
    const TOpeningRec added = m->Openings[1];
    EXPECT_EQ(+added.Flags, kOpeningRough | 0x2000000u);
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<THagaraRec> lintel = Framing(1), sill = Framing(2), mullions = Framing(3);
        ASSERT_EQ(lintel.size(), 1u) << pass;
        ASSERT_EQ(sill.size(), 1u) << pass;
        ASSERT_EQ(mullions.size(), 2u) << pass;
        EXPECT_EQ(+lintel[0].Z1, 200000) << pass;
        EXPECT_NEAR(lintel[0].P1.X, 0, 1e-6);
        EXPECT_NEAR(lintel[0].P2.X, 364000, 1e-6);
        EXPECT_EQ(+sill[0].Z2, 100000) << pass;
        EXPECT_EQ(+lintel[0].OpeningID, +added.ID);
        std::vector<Double> xs{mullions[0].P1.X, mullions[1].P1.X};
        std::sort(xs.begin(), xs.end());
        EXPECT_NEAR(xs[0], 97750, 1e-6);
        EXPECT_NEAR(xs[1], 271250, 1e-6);
        for (const THagaraRec& h : mullions) {
            EXPECT_EQ(+h.Z1, 100000);
            EXPECT_EQ(+h.Z2, 200000 - 273000);  // above level 2
        }
        // Mode 1: the framing of the same opening again.
        ASSERT_TRUE(PlaceOpeningFraming(Model(), 1, {100000, 0}, {269000, 0}, wi, added.ID, o, f));
    }
    // An overlapping opening at the same heights does not fit.
    EXPECT_FALSE(PlaceOpeningFraming(Model(), 0, {200000, 0}, {300000, 0}, wi, 0, o, f));
    EXPECT_EQ(m->Openings.Count(), 1);
}

TEST_F(WallGeneration, StudRunWithoutPitchPlacesOneStudOnce) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    for (Double pitch : {0.0, -45500.0}) {
        PlaceStudRun(Model(), wi, 0, {100000, 0}, {300000, 0}, pitch, 0, W30, D105, 3000, 10500, 0, 0, 0, 0, false);
        EXPECT_EQ(Framing(0).size(), 1u) << pitch;
    }
    PlaceStudRun(Model(), wi, 0, {100000, 0}, {200000, 0}, 45500, 0, W30, D105, 3000, 10500, 0, 0, 255, 0, false);
    EXPECT_EQ(Framing(0).size(), 3u);  // 1000 (already there), 1455, 1910
}

TEST_F(WallGeneration, StudsStandOnTheLintelAndUnderTheSill) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    TOpeningRec o{};
    o.Level = 1;
    o.HeightRef = 1;  // Z is the bottom
    o.Z = 100000;
    o.Height = 100000;
    TOpeningFramingSpec f;
    f.LintelOn = f.SillOn = true;
    f.LintelWidthCode = f.SillWidthCode = W45;
    f.LintelDepthCode = f.SillDepthCode = D105;
    ASSERT_TRUE(PlaceOpeningFraming(Model(), 0, {100000, 0}, {269000, 0}, wi, 0, o, f));
    PlaceStudRun(Model(), wi, 0, {182000, 0}, {182000, 0}, 45500, 0, W30, D105, 3000, 10500, 0, 0, 0, 0, false);
    std::vector<THagaraRec> s = Framing(0);
    ASSERT_EQ(s.size(), 2u);
    std::sort(s.begin(), s.end(), [](const THagaraRec& a, const THagaraRec& b) { return a.Z1 < b.Z1; });
    EXPECT_EQ(+s[0].SubKind, 2);  // below the opening, up to the sill's underside
    EXPECT_EQ(+s[0].Z1, 0);
    EXPECT_EQ(+s[0].Z2, 100000 - 10500 - 273000);
    EXPECT_EQ(+s[1].SubKind, 1);  // above, from the lintel's top
    EXPECT_EQ(+s[1].Z1, 200000 + 10500);
    EXPECT_EQ(+s[0].OpeningID, +m->Openings[1].ID);
}

TEST_F(WallGeneration, ThroughBraceRowsCountUpFromTheBaseAndLeaveTheListAlone) {
    TStringList rows;
    rows.Add("300,1," + std::to_string(W30) + "," + std::to_string(D90));
    rows.Add("450,1," + std::to_string(W30) + "," + std::to_string(D90));
    rows.Add("600,1," + std::to_string(W30) + "," + std::to_string(D90));
    const std::string before = rows.CommaText();
    PlaceNukiInfo(Model(), {0, 0}, {182000, 0}, 1, 0, 10000, 0, 0, "N1", rows);
    EXPECT_EQ(rows.CommaText(), before);
    PlaceNukiInfo(Model(), {0, 91000}, {182000, 91000}, 1, 0, 10000, 0, 0, "N2", rows);
    ASSERT_EQ(m->NukiInfo.Count(), 2);
    ASSERT_EQ(m->Nuki.Count(), 6);
    const Double want[3] = {70000, 115000, 145000};
    for (int line = 0; line < 2; ++line)
        for (int k = 0; k < 3; ++k) {
            const TNukiRec n = m->Nuki[line * 3 + k + 1];
            EXPECT_EQ(+n.Z, want[k]) << line << k;
            EXPECT_EQ(+n.InfoID, +m->NukiInfo[line + 1].ID);
            EXPECT_EQ(+n.Width, 3000);
            EXPECT_EQ(+n.Depth, 9000);
        }
    // Split at a column standing across the line; none without columns.
    Column({91000, 182000});
    GenerateNuki(Model(), true, {0, 182000}, {182000, 182000}, 1, 1, 0, 0, 0, "B", rows, 10500);
    EXPECT_EQ(m->NukiInfo.Count(), 4);
    GenerateNuki(Model(), false, {0, 182000}, {182000, 182000}, 1, 1, 0, 0, 0, "B", rows, 10500);
    EXPECT_EQ(m->NukiInfo.Count(), 5);
}

// A board keeps its material at +18, width and length codes at +22 and +26
// and its thickness code at +14, where the floor panel's readers look.
TEST_F(WallGeneration, BoardsKeepTheirCodesInTheFloorPanelSlots) {
    TFloorBoardSpec s;
    s.Width = 91000;
    s.Length = 182000;
    s.Base = {0, 0};
    s.Direction = 1;
    s.Material = 11, s.WidthCode = 22, s.LengthCode = 33, s.ThicknessCode = 44;
    LayFloorPanelsByRows(Model(), {{{0, 0}, {91000, 182000}}}, s, 1);
    ASSERT_EQ(m->Floors.Count(), 1);
    const TFlplRec p = m->Floors[1];
    const auto at = [&](size_t Offset) {
        Integer v = 0;
        std::memcpy(&v, reinterpret_cast<const char*>(&p) + Offset, sizeof v);
        return v;
    };
    EXPECT_EQ(at(14), 44);
    EXPECT_EQ(at(18), 11);
    EXPECT_EQ(at(22), 22);
    EXPECT_EQ(at(26), 33);
    TBuzaiInfoRec info;
    FillMemberInfo(Model(), OfsAddress(kBaseFloor, 1), info);
    EXPECT_EQ(info.MatCode1, 11);
}

TEST_F(WallGeneration, BoardsOverARectangleWithAWestClearance) {
    TFloorBoardSpec s;
    s.Width = 91000;
    s.Length = 182000;
    s.Base = {0, 0};
    s.Direction = 1;
    auto boards = [&] {
        std::vector<TFlplRec> out;
        for (Integer i = 1; i <= m->Floors.Count(); ++i) out.push_back(m->Floors[i]);
        return out;
    };
    LayFloorPanelsByRows(Model(), {{{0, 0}, {182000, 273000}}}, s, 1);
    std::vector<TFlplRec> b = boards();
    ASSERT_EQ(b.size(), 4u);
    int upper = 0;
    for (const TFlplRec& p : b) {
        if (p.Layout1.Y > 1) {
            ++upper;
            EXPECT_NEAR(p.Layout2.Y - p.Layout1.Y, 91000, 1e-6);
        } else {
            EXPECT_NEAR(p.Layout2.Y - p.Layout1.Y, 182000, 1e-6);
        }
    }
    EXPECT_EQ(upper, 2);

    TScopedModel fresh;
    s.West = 10000;
    // A rectangle without depth is skipped and the one after it still laid.
    LayFloorPanelsByRows(Model(), {{{0, 500000}, {182000, 500000}}, {{0, 0}, {182000, 273000}}}, s, 1);
    int west = 0;
    for (Integer i = 1; i <= fresh->Floors.Count(); ++i) {
        const TFlplRec p = fresh->Floors[i];
        if (p.Layout1.X < 91000 - 1) {
            ++west;
            EXPECT_NEAR(p.Layout1.X, 10000, 1e-6);
        }
    }
    EXPECT_EQ(fresh->Floors.Count(), 4);
    EXPECT_EQ(west, 2);
    // No board size: nothing is laid.
    s.Width = 0;
    LayFloorPanelsByRows(Model(), {{{0, 0}, {182000, 273000}}}, s, 1);
    EXPECT_EQ(fresh->Floors.Count(), 4);
}

TEST_F(WallGeneration, SeamsPlaceStudColumnsAndCopingRails) {
    InstallWallGeneration();
    const Integer wi = Wall({0, 0}, {364000, 0});
    ModelGeneration().PlaceStudColumn(Model(), wi, 0, {100000, 0}, {122750, 0}, 45500, {0, W30, D105}, 3000, 10500,
                                      0x800);
    ASSERT_EQ(Framing(0).size(), 1u);
    EXPECT_NE(Framing(0)[0].Flags & 0x800, 0u);
    // Two rails meeting at an L-corner both reach the outer corner.
    EXPECT_TRUE(PlaceCopingRail(Model(), {0, 0}, {100000, 0}, 2, 0, W45, D90, 12000, 3000, 90000));
    EXPECT_TRUE(PlaceCopingRail(Model(), {100000, 0}, {100000, 100000}, 2, 0, W45, D90, 12000, 3000, 90000));
    const std::vector<THagaraRec> r = Framing(19);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0].P2.X, 106000, 1e-6);
    EXPECT_NEAR(r[1].P1.Y, -6000, 1e-6);
    RemoveWallGeneration();
}

TEST_F(WallGeneration, FoundationPostsTakeTheHighestFoundationBelowThem) {
    TNunoKisoRec s{};
    s.Width = 15000;
    s.Attr25 = 40000;
    s.Line = {{0, 0}, {364000, 0}};
    m->NunoKiso.Append(s);
    s.Attr25 = 50000;
    m->NunoKiso.Append(s);
    TKisoTukaRec p{};
    p.Pos = {100000, 0};
    p.Z2 = 60000;
    m->KisoTuka.Append(p);
    p.Pos = {100000, 0};
    p.Z2 = 45000;  // only the lower strip lies below its top
    m->KisoTuka.Append(p);
    p.Pos = {374000, 0};  // 100 mm beyond the end
    p.Z2 = 60000;
    m->KisoTuka.Append(p);
    UpdateFoundationPostBases(Model());
    EXPECT_EQ(+m->KisoTuka[1].Z1, 50000);
    EXPECT_EQ(+m->KisoTuka[2].Z1, 40000);
    EXPECT_EQ(+m->KisoTuka[3].Z1, 0);
}

TEST_F(WallGeneration, CanopyTiesToTheHigherOpeningAndBoltsAreNotDoubled) {
    const Integer wi = Wall({0, 0}, {364000, 0});
    (void)wi;
    TOpeningRec o{};
    o.Level = 1;
    o.HeightRef = 1;  // Z is the bottom
    o.Z = 100000;
    o.Height = 100000;
    o.P1 = {50000, 0};
    o.P2 = {150000, 0};
    AddOpening(Model(), o);
    o.Z = 120000;
    AddOpening(Model(), o);
    EXPECT_FALSE(AddCanopyOverOpening(Model(), 1, {40000, 10000}, {160000, 10000}, 10000, 20000));
    EXPECT_TRUE(AddCanopyOverOpening(Model(), 1, {60000, 10000}, {140000, 10000}, 30000, 20000));
    EXPECT_EQ(+m->Canopies[1].Attr8, +m->Openings[2].ID);
    EXPECT_TRUE(AddCanopyOverOpening(Model(), 1, {60000, 11000}, {140000, 11000}, 30000, 20000));
    EXPECT_EQ(+m->Canopies[2].Attr8, -1);

    const Double v[6] = {0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(AddBoltUnlessPresent(Model(), 1, 5, 0, 0, v, {1000, 0}, true));
    EXPECT_FALSE(AddBoltUnlessPresent(Model(), 2, 5, 0, 0, v, {1000, 0}, true));
    EXPECT_EQ(m->Bolts.Count(), 1);
}

TEST_F(WallGeneration, LintelsAreSharedByOpeningsOfOneFrameGroup) {
    const Integer wi = Wall({0, 0}, {728000, 0});
    auto opening = [&](Double x, Double bottom, Double height) {
        TOpeningRec o{};
        o.Level = 1;
        o.HeightRef = 1;  // Z is the bottom
        o.Z = bottom;
        o.Height = height;
        o.WallID = m->Walls[wi].ID;
        o.P1 = {x, 0};
        o.P2 = {x + 91000, 0};
        AddOpening(Model(), o);
        return m->Openings[m->Openings.Count()].ID;
    };
    const Integer a = opening(100000, 100000, 100000), b = opening(300000, 100000, 100000);
    const Integer c = opening(500000, 100100, 100000);  // 1 mm higher: a group of its own
    auto lintel = [&](Integer owner, Double bottom) {
        return PlaceOpeningMember(Model(), 1, 0, wi, owner, {0, 0}, {728000, 0}, 1, 1, bottom, 0, 0, 0, W45, D105, 0, 0,
                                  0);
    };
    EXPECT_EQ(lintel(a, 200000), 255);
    EXPECT_EQ(lintel(c, 200100), 255);
    EXPECT_EQ(Framing(1).size(), 2u);
    // b's lintel takes a's away (same bottom and top), c keeps its own.
    EXPECT_EQ(lintel(b, 200000), 255);
    std::vector<THagaraRec> l = Framing(1);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE((l[0].OpeningID == c && l[1].OpeningID == b) || (l[0].OpeningID == b && l[1].OpeningID == c));
    // The same opening again replaces its own lintel.
    EXPECT_EQ(lintel(b, 200000), 255);
    EXPECT_EQ(Framing(1).size(), 2u);
    // A mullion at the same point with the same bottom and top is refused.
    EXPECT_EQ(PlaceOpeningMember(Model(), 3, 0, wi, a, {97750, 0}, {97750, 0}, 1, 1, 200000, 100000, 0, 0, W45, D105, 0,
                                 0, 0),
              255);
    EXPECT_EQ(PlaceOpeningMember(Model(), 3, 0, wi, a, {97750, 0}, {97750, 0}, 1, 1, 200000, 100000, 0, 0, W45, D105, 0,
                                 0, 0),
              0);
    EXPECT_EQ(PlaceOpeningMember(Model(), 3, 0, wi, a, {97750, 0}, {97750, 0}, 1, 1, 210000, 100000, 0, 0, W45, D105, 0,
                                 0, 0),
              255);
    EXPECT_EQ(Framing(3).size(), 2u);
}

TEST_F(WallGeneration, StudsByCountAndByPitchBetweenTheAxisPoints) {
    const Integer wi = Wall({5250, 0}, {358750, 0});
    const struct {
        const char* what;
        Byte mode;
        Double pitch;
        Integer count;
        std::vector<Double> want;
    } cases[] = {
        {"count 3 over 3640: a quarter, 910 mm", 2, 0, 3, {91000, 182000, 273000}},
        {"pitch 1000 over 3640: three", 1, 100000, 0, {100000, 200000, 300000}},
        {"pitch 0: end studs only", 1, 0, 0, {6750, 357250}},
        {"no spacing: end studs only", 0, 45500, 3, {6750, 357250}},
    };
    for (const auto& k : cases) {
        const bool ends = k.want.size() == 2;
        WallFramingStep(Model(), 0, wi, false, {0, 0}, {364000, 0}, k.mode, 0, W30, D105, k.pitch, k.count, 0, 0, 0,
                        ends, ends);
        std::vector<Double> xs;
        for (const THagaraRec& h : Framing(0)) xs.push_back(+h.P1.X);
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), k.want.size()) << k.what;
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], k.want[i], 1e-6) << k.what;
    }
    // A stud over a full-height column is left out.
    Column({182000, 0});
    WallFramingStep(Model(), 0, wi, false, {0, 0}, {364000, 0}, 2, 0, W30, D105, 0, 3, 0, 0, 0, false, false);
    EXPECT_EQ(Framing(0).size(), 2u);
}

TEST_F(WallGeneration, PanelWallsGetNoStudsOrBracesAndHangingWallsTheirLintel) {
    TWallPlacementSpec s;
    s.SpacingMode = 1;
    s.Pitch = 45500;
    s.StudWidthCode = W30;
    s.StudDepthCode = D105;
    s.BracePatterns = 0x800;
    s.BraceWidthCode = W45;
    s.BraceDepthCode = D90;
    s.LintelOn = true;
    s.LintelWidthCode = W45;
    s.LintelDepthCode = D105;
    s.Kind = 6;
    ASSERT_EQ(PlaceWallsAlongLine(Model(), 1, 2, {0, 0}, {364000, 0}, {0, 0}, {364000, 0}, s), 1);
    EXPECT_TRUE(Framing(0).empty());
    EXPECT_TRUE(Framing(7).empty());
    s.Kind = 2;
    s.BottomOffset = 200000;  // a hanging wall from 2000 mm up
    ASSERT_EQ(PlaceWallsAlongLine(Model(), 1, 2, {0, 182000}, {364000, 182000}, {0, 182000}, {364000, 182000}, s), 1);
    const TWallRec w = m->Walls[2];
    ASSERT_EQ(Framing(1).size(), 1u);
    EXPECT_EQ(+Framing(1)[0].Z1, +w.Z1);
    EXPECT_EQ(+Framing(1)[0].OpeningID, -1);
    EXPECT_EQ(Framing(7).size(), 1u);
    // Its studs stand on the lintel, as upper studs of a hanging wall.
    const std::vector<THagaraRec> studs = Framing(0);
    ASSERT_FALSE(studs.empty());
    EXPECT_EQ(+studs[0].SubKind, 3);
    EXPECT_EQ(+studs[0].Z1, +w.Z1 + 10500);
}

TEST_F(WallGeneration, BoardsAcrossTwoRectanglesKeepNoClearanceOnTheSharedEdge) {
    TFloorBoardSpec s;
    s.Width = 91000;
    s.Length = 182000;
    s.West = s.East = s.South = s.North = 1000;
    LayFloorPanelsByRows(Model(), {{{0, 0}, {91000, 182000}}, {{91000, 0}, {182000, 182000}}}, s, 1);
    ASSERT_EQ(m->Floors.Count(), 2);
    const TFlplRec a = m->Floors[1], b = m->Floors[2];
    EXPECT_NEAR(a.Layout1.X, 1000, 1e-6);
    EXPECT_NEAR(a.Layout2.X, 91000, 1e-6);  // shared edge
    EXPECT_NEAR(b.Layout1.X, 91000, 1e-6);
    EXPECT_NEAR(b.Layout2.X, 181000, 1e-6);
    EXPECT_NEAR(a.Layout1.Y, 1000, 1e-6);
    EXPECT_NEAR(a.Layout2.Y, 181000, 1e-6);
    // A rectangle half a board off the grid gets half boards along that edge.
    TScopedModel fresh;
    s.West = s.East = s.South = s.North = 0;
    LayFloorPanelsByRows(Model(), {{{45500, 0}, {182000, 182000}}}, s, 1);
    ASSERT_EQ(fresh->Floors.Count(), 2);
    const TFlplRec h = fresh->Floors[1];
    EXPECT_NEAR(h.Layout2.X - h.Layout1.X, 45500, 1e-6);
}

TEST_F(WallGeneration, StaggeredRowsAndColumnsShiftEveryOtherBandByHalfABoard) {
    TFloorBoardSpec s;
    s.Width = 91000;
    s.Length = 182000;
    auto widths = [] {
        std::vector<std::pair<Double, Double>> out;  // (x extent, y extent)
        const BuildingModel& b = Model();
        for (Integer i = 1; i <= b.Floors.Count(); ++i) {
            const TFlplRec p = b.Floors[i];
            out.push_back({p.Layout2.X - p.Layout1.X, p.Layout2.Y - p.Layout1.Y});
        }
        return out;
    };
    LayFloorPanelsByRows(Model(), {{{0, 0}, {182000, 364000}}}, s, 2);
    // The first row straight, the second starting with half a board.
    EXPECT_EQ(widths(), (std::vector<std::pair<Double, Double>>{
                            {91000, 182000}, {91000, 182000}, {45500, 182000}, {91000, 182000}, {45500, 182000}}));
    TScopedModel fresh;
    LayFloorPanelsByColumns(Model(), {{{0, 0}, {182000, 364000}}}, s);
    EXPECT_EQ(widths(), (std::vector<std::pair<Double, Double>>{
                            {91000, 182000}, {91000, 182000}, {91000, 91000}, {91000, 182000}, {91000, 91000}}));
}

TEST_F(WallGeneration, StripFoundationsStandOnTheHighestGroundBeamAlongThem) {
    TNunoKisoRec s{};
    s.Width = 15000;
    s.Attr17 = 1234;
    s.Line = {{0, 0}, {364000, 0}};
    m->NunoKiso.Append(s);
    s.Line = {{0, 300000}, {364000, 300000}};  // no ground beam: keeps its base
    m->NunoKiso.Append(s);
    TGroundBeamRec g{};
    g.Width = 30000;
    g.Line = {{100000, 5000}, {200000, 5000}};
    g.Attr25 = -20000;
    m->GroundBeams.Append(g);
    g.Attr25 = -10000;
    m->GroundBeams.Append(g);
    g.Line = {{100000, 50000}, {200000, 50000}};  // too far off the line
    g.Attr25 = 0;
    m->GroundBeams.Append(g);
    StripFoundationGroundBeamPass(Model());
    EXPECT_EQ(+m->NunoKiso[1].Attr17, -10000);
    EXPECT_EQ(+m->NunoKiso[2].Attr17, 1234);
}

// Every code the wall-height finder gives, for a gable wall and another:
// what the wall's top takes, entered or changed. A gable wall capped by the
// roof (3) takes a head tie, as one whose top the faces give (5); under a
// sloped beam (2, 4) a top line; code 4 runs on the faces' pair of heights.
// Other walls take a top line wherever a top of the roof kinds was found.
TEST(WallHeadMember, EachFinderCodeGivesOneTopMember) {
    struct TCase {
        Byte Code, Gable, Other;
    };
    const TCase cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 255, 255}, {3, 6, 255}, {4, 255, 255}, {5, 6, 255}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Code));
        EXPECT_EQ(WallHeadMember(true, c.Code).Mode, c.Gable);
        EXPECT_EQ(WallHeadMember(false, c.Code).Mode, c.Other);
        EXPECT_EQ(WallHeadMember(true, c.Code).Alternate, c.Code == 4);
    }
}

// A 120 mm post at the origin that stops 500 mm below the wall's top does
// not cut the line, and a wall already stands along the line from x0 on.
// Entered from the post's centre: the piece left from the centre to x0
// lies inside the post (its face at 60 mm) for x0 at 59 and 60 mm, and no
// wall is made: its ends would meet one post, a wall of no length; the
// entry lies in the standing wall, which is named. At 61 mm the piece
// reaches 1 mm past the face and is a wall of 61 mm. The same entry
// again gives the same.
TEST_F(WallGeneration, APieceInsideOnePostIsNoWall) {
    for (const Double x0 : {5900.0, 6000.0, 6100.0}) {
        SCOPED_TRACE(x0);
        TScopedModel fresh;
        Model().LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        TColmRec c{};
        c.Width = c.Depth = 12000;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Z2 = -50000;
        Model().Columns.Append(c);
        Wall({x0, 0}, {182000, 0});
        TWallPlacementSpec s;
        s.Thickness = 10500;
        s.SpacingMode = 0;
        const bool inside = x0 <= 6000;
        for (int k = 0; k < 2; ++k) {
            const Integer before = Model().Walls.Count();
            Integer overlapped = 0;
            const Integer added =
                PlaceWallsAlongLine(Model(), 1, 2, {0, 0}, {182000, 0}, {0, 0}, {182000, 0}, s, &overlapped);
            if (inside) {
                EXPECT_EQ(added, 0) << k;
                EXPECT_EQ(Model().Walls.Count(), before) << k;
                EXPECT_EQ(overlapped, 1) << k;
                continue;
            }
            if (k == 1) {
                // The 61 mm wall now stands there too: the entry lies in walls only.
                EXPECT_EQ(added, 0);
                continue;
            }
            ASSERT_EQ(added, 1);
            const TWallRec w = Model().Walls[before + 1];
            EXPECT_NEAR(std::min(+w.P1.X, +w.P2.X), 0, 1e-6);
            EXPECT_NEAR(std::max(+w.P1.X, +w.P2.X), 6100, 1e-6);
        }
    }
}
