// The ceiling underlay area layout through the harness: outline, base point,
// page, and the area the generation stores.

#include "commands/areas/ceiling_underlay_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/tables/record_types.h"
#include "core/panels/panel_member_values.h"

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

// Coordinates and heights are in hundredths of a millimetre: 240000 is 2,400 mm. Two further
// fixtures derive from this one, so the view and the storey's ceiling height set here hold for
// their tests too.
class CeilingUnderlayArea : public ::testing::Test {
protected:
    CeilingUnderlayArea() {
        H.Core.SetGridDivision(0);
        H.Box.ZoomToWorldRect(false, -50000, -50000, 550000, 450000);
        H.Core.PlanRepainted();
        TBuildInfoRec b = OpenBuildInfo();
        b.FloorCount = 2;
        b.CL[1] = 240000;
        OpenBuildInfo() = b;
    }
    // Two opposite corners give a square of 1,820 mm and the third click a base point inside it.
    // The page comes up during these clicks, so its answer has to be queued before this is called.
    void DrawArea() {
        H.Click({0, 0});
        H.Click({182000, 182000});
        H.Click({50000, 50000});  // the base point
    }
    // Collects the record numbers, counted from 1, of the perimeters of kind 9, 10 or 11. They are
    // positions in the table and not IDs, so the tests ask again after a change; with no such area
    // the result is empty.
    std::vector<int32_t> Areas() {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= H.Model->Perimeters.Count(); ++i) {
            const int kind = H.Model->Perimeters[i].RegionKind;
            if (kind >= 9 && kind <= 11) out.push_back(i);
        }
        return out;
    }
    // Fills in the pitches (455 and 910 mm) and one common size for the six members, leaving the
    // height and the switches as the page offered them. It is static so that page edits without a
    // capture can call it.
    static void Pitches(TClplSitajiValues& v) {
        v.JoistPitch = v.BearerPitch = 45500;
        v.HangerPitch = v.HangerBearerPitch = 91000;
        v.Joist = v.EdgeJoist = v.JoistBearer = v.Hanger = v.HangerBearer = v.SupportBeam = {1, 1, 1, -1, 4500, 3000, 0};
    }
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TCommandHarness H;
};

TEST_F(CeilingUnderlayArea, WithoutARoomTheStoreysCeilingHeightIsProposed) {
    H.Start(cOpClplSitaji_Inp);
    double proposed = 0;
    bool joists = false, hangers = false;
    // The edit runs later, inside DrawArea, and holds the locals by reference, so they are checked
    // only after the clicks. Their start values differ from the expected ones: the test fails if
    // the page never comes up.
    H.Panel.QueueEdit<TClplSitajiValues>([&](TClplSitajiValues& v) {
        proposed = v.Height;
        joists = v.WithJoists, hangers = v.WithHangers;
        Pitches(v);
    });
    DrawArea();
    EXPECT_DOUBLE_EQ(proposed, 240000);
    EXPECT_TRUE(joists);
    EXPECT_TRUE(hangers);
    ASSERT_EQ(Areas().size(), 1u);
    EXPECT_EQ(H.Model->Perimeters[Areas()[0]].RegionKind, 10);
    EXPECT_GT(H.Model->Hagara.Count(), 0);
}

TEST_F(CeilingUnderlayArea, TheHangerLayoutTakesTheSoffitSwitchReversed) {
    TRoomRec r{};
    r.Floor = 1;
    r.Attr671 = 250000;
    // The room covers 100000 to 300000 both ways and the area 0 to 182000, so they share the
    // square from 100000 to 182000. The base point at 50000 lies outside the room: overlapping the
    // outline is enough for its 2,500 mm to come before the storey's 2,400 mm.
    const std::vector<TPoint2D> ring = {{100000, 100000}, {300000, 100000}, {300000, 300000}, {100000, 300000}};
    AddRoom(Model(), r, ring, "");
    H.Start(cOpClplSitaji_Inp2);
    double proposed = 0;
    H.Panel.QueueEdit<TClplSitajiValues>([&](TClplSitajiValues& v) {
        proposed = v.Height;
        EXPECT_FALSE(v.WithJoists);
        // Set to 0 on the page and expected as 1 in the stored Attr9.
        v.UnderlayKind = 0;
        Pitches(v);
    });
    DrawArea();
    EXPECT_DOUBLE_EQ(proposed, 250000);  // the overlapping room's ceiling
    ASSERT_EQ(Areas().size(), 1u);
    const TPerimeterRec a = H.Model->Perimeters[Areas()[0]];
    const int kind = a.RegionKind, soffit = a.Attr9;
    EXPECT_EQ(kind, 11);
    EXPECT_EQ(soffit, 1);
}

// A cancelled page stores no area but leaves the command at the base point, with Flag7 still 1. A
// refused size, by contrast, sets Flag7 to 0 and the outline has to be drawn again.
TEST_F(CeilingUnderlayArea, ACancelledPageKeepsTheBasePointStep) {
    H.Start(cOpClplSitaji_Inp1);
    H.Panel.QueueCancel();
    DrawArea();
    EXPECT_TRUE(Areas().empty());
    EXPECT_EQ(H.Step().Flag7, 1);
}

// A member the layout lays left with no width (a master holding no size for
// it) is refused by name and nothing is laid, the outline asked again; a
// member of the group the layout does not lay is not asked for.
TEST_F(CeilingUnderlayArea, ALaidMemberOfNoWidthIsRefusedByName) {
    struct TCase {
        TOpeType Op;
        TMemberSizeRec TClplSitajiValues::*Member;
        const char* Named;
        bool Laid;
    };
    // The first three cases take the width from a member their layout lays and expect a refusal.
    // The last two take it from a hanger in the joist layout and from a joist in the hanger
    // layout, where it makes no difference.
    const TCase cases[] = {
        {cOpClplSitaji_Inp, &TClplSitajiValues::EdgeJoist, "周囲野縁を配置できません", false},
        {cOpClplSitaji_Inp1, &TClplSitajiValues::JoistBearer, "野縁受材を配置できません", false},
        {cOpClplSitaji_Inp2, &TClplSitajiValues::SupportBeam, "吊木受支持梁を配置できません", false},
        {cOpClplSitaji_Inp1, &TClplSitajiValues::Hanger, nullptr, true},
        {cOpClplSitaji_Inp2, &TClplSitajiValues::Joist, nullptr, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.Op << (c.Named ? c.Named : ""));
        // The cases share one model and harness, so what the last one left is cleared first.
        // Otherwise the area laid in the fourth case would be counted again in the fifth, where
        // exactly one is expected.
        H.Model->Hagara.Clear();
        H.Model->Perimeters.Clear();
        H.ClearRecords();
        H.Start(c.Op);
        H.Panel.QueueEdit<TClplSitajiValues>([&](TClplSitajiValues& v) {
            // Comes before the zero width, since it writes each size record whole and would undo
            // it.
            Pitches(v);
            (v.*c.Member).Width = 0;
        });
        DrawArea();
        const std::vector<std::string> said = H.Messages();
        if (c.Laid) {
            EXPECT_EQ(Areas().size(), 1u);
            EXPECT_GT(H.Model->Hagara.Count(), 0);
            EXPECT_TRUE(said.empty());
            continue;
        }
        EXPECT_TRUE(Areas().empty());
        EXPECT_EQ(H.Model->Hagara.Count(), 0);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(c.Named), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("W 0"), std::string::npos) << said[0];
        EXPECT_EQ(H.Step().Flag7, 0);  // the outline is asked again
    }
}

}  // namespace

namespace {

// Adds one joist, from the origin 1,820 mm along the X axis, for the commands that change a member
// already there. Its direction from P1 to P2 is +X, which fixes what is left, ahead and behind in
// the tests.
class CeilingUnderlayMember : public CeilingUnderlayArea {
protected:
    CeilingUnderlayMember() {
        THagaraRec h{};
        h.FrameKind = 15;
        h.FloorLo = h.FloorHi = 1;
        h.Width = 4500;
        h.P1 = TPoint2D{0, 0};
        h.P2 = TPoint2D{182000, 0};
        h.Length = 182000;
        h.Flags = kFlagDisplayed;
        Joist = H.Model->Hagara.Append(h);
    }
    TPoint2D End(int E) {
        const THagaraRec h = H.Model->Hagara[Joist];
        return E == 1 ? TPoint2D(h.P1) : TPoint2D(h.P2);
    }
    int32_t Joist = 0;
};

TEST_F(CeilingUnderlayMember, TheNearerEndStretchesFromThePointOnTheLine) {
    H.Start(cOpClplSitaji_Edge);
    // 12000 units from P2 and 170000 from P1, so the P2 end is the one to move.
    H.Click({170000, 1000});
    EXPECT_EQ(H.Step().Step, 1);
    H.Move({150000, 20000});
    H.Panel.QueueEdit<TMoveAmountValues>([&](TMoveAmountValues& v) { v.Amount = 10000; });
    // The pointer is dropped square onto the member: (150000, 20000) falls at X 150000, and the
    // typed 10000 is added from there away from P1. The pointer's own Y must not reach the member.
    H.Click({150000, 20000});
    const TPoint2D a = End(1), b = End(2);
    EXPECT_DOUBLE_EQ(a.X, 0);
    EXPECT_NEAR(b.X, 160000, 1);  // the point on the line (150 cm) plus 10 cm outwards
    EXPECT_NEAR(b.Y, 0, 1e-6);
}

TEST_F(CeilingUnderlayMember, AMoveGoesToTheSideOfThePointer) {
    H.Start(cOpClplSitaji_Mov);
    H.Click({90000, 1000});
    H.Move({90000, 30000});  // left of the member's direction: +90°
    // The pointer gives only the side and the page the distance: 30000 above the member, it still
    // moves it by the typed 5000. Both ends shift alike and the length stays.
    H.Panel.QueueEdit<TMoveAmountValues>([&](TMoveAmountValues& v) { v.Amount = 5000; });
    H.Click({90000, 30000});
    const TPoint2D a = End(1), b = End(2);
    EXPECT_NEAR(a.Y, 5000, 1e-6);
    EXPECT_NEAR(b.Y, 5000, 1e-6);
    EXPECT_NEAR(b.X, 182000, 1e-6);
}

TEST(CeilingMoveDirection, TheHangerQuadrantSwitchesAt45Degrees) {
    const TPoint2D c{0, 0};
    // Puts the pointer 100000 units from the hanger, Deg anticlockwise past the direction of 300
    // degrees. Quadrant 0 is centred on that direction: 44.9 and -44.9 (344.9 and 255.1 degrees)
    // are in it, 45.1 goes on to 1 and -45.1 back to 3.
    auto at = [&](double Deg) {
        const double r = (300 + Deg) * 3.14159265358979 / 180;
        return CeilingMoveDirection(true, c, c, 3000, {100000 * std::cos(r), 100000 * std::sin(r)});
    };
    EXPECT_EQ(at(44.9), 0);
    EXPECT_EQ(at(45.1), 1);
    EXPECT_EQ(at(135.1), 2);
    EXPECT_EQ(at(-44.9), 0);
    EXPECT_EQ(at(-45.1), 3);
    // For a member the answer is the side of its line: seen from (0, 0) towards (100, 0), the
    // point 10 below lies right and gives -1, the point 10 above lies left and gives 1.
    EXPECT_EQ(CeilingMoveDirection(false, {0, 0}, {100, 0}, 0, {50, -10}), -1);
    EXPECT_EQ(CeilingMoveDirection(false, {0, 0}, {100, 0}, 0, {50, 10}), 1);
}

}  // namespace

namespace {

class CeilingUnderlayInputs : public CeilingUnderlayArea {
protected:
    CeilingUnderlayInputs() {
        TPerimeterRec r{};
        r.RegionKind = 9;
        r.Floor = 1;
        const std::vector<TPoint2D> ring = {{0, 0}, {300000, 0}, {300000, 300000}, {0, 300000}};
        Area = AddPerimeter(Model(), r, ring, {});
        TPerimeterRec shown = H.Model->Perimeters[Area];
        shown.Flags |= kFlagDisplayed;
        H.Model->Perimeters[Area] = shown;
        // Read from the stored record, as r was handed over without an ID. Members refer to their
        // area by this ID, while Area is only its position in the table.
        AreaId = shown.ID;
    }
    int32_t Area = 0;
    Integer AreaId = 0;
};

TEST_F(CeilingUnderlayInputs, AJoistBetweenTwoPointsAtTheTypedHeight) {
    H.Start(cOpClplSitaji_Inp_Nbc);
    double proposed = 0;
    H.Panel.QueueEdit<TPage99Values>([&](TPage99Values& v) {
        // The page works in millimetres and the model in hundredths, so the storey's 240000 is
        // offered here as 2400.
        proposed = v.Rows.at(0).Value;
        v.Rows[0].Value = 2300;  // mm
        v.Material = 1, v.W = 4500, v.H = 3000;
    });
    H.Click({50000, 50000});  // the area
    H.Click({50000, 50000});
    H.Click({250000, 50000});
    EXPECT_DOUBLE_EQ(proposed, 2400);  // the storey's ceiling height in mm
    ASSERT_EQ(H.Model->Hagara.Count(), 1);
    const THagaraRec h = H.Model->Hagara[1];
    const int kind = h.FrameKind;
    const Integer owner = h.WallID;
    EXPECT_EQ(kind, 15);
    EXPECT_EQ(owner, 45000000 + AreaId);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "野縁入力");
}

TEST_F(CeilingUnderlayInputs, TheHangerPageIsTitledLikeTheHangerBearers) {
    H.Start(cOpClplSitaji_Inp_Trg);
    H.Panel.QueueCancel();
    H.Click({50000, 50000});
    H.Click({60000, 60000});
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "吊木受け入力");
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadPage99");
    EXPECT_EQ(H.Model->Hagara.Count(), 0);
}

TEST_F(CeilingUnderlayInputs, AnOffsetCopyWithoutItsAreaIsNotMade) {
    THagaraRec h{};
    h.FrameKind = 15;
    h.FloorLo = h.FloorHi = 1;
    h.WallID = 45000000 + AreaId + 99;  // an area that is gone
    h.P1 = TPoint2D{0, 100000};
    h.P2 = TPoint2D{182000, 100000};
    h.Flags = kFlagDisplayed;
    H.Model->Hagara.Append(h);
    H.Start(cOpClplSitaji_Ofs);
    H.Panel.QueueEdit<TPage99Values>([](TPage99Values& v) { v.Rows.at(0).Value = 455; });
    H.Click({90000, 101000});
    H.Click({90000, 130000});
    // The queued answer has been used, so the command got as far as the page before it made no
    // copy. Without this check the test would also pass if the joist had never been picked.
    EXPECT_EQ(H.Panel.Pending(), 0);
    EXPECT_EQ(H.Model->Hagara.Count(), 1);
}

}  // namespace

namespace {

TEST_F(CeilingUnderlayMember, APartialCutAheadLeavesTwoMembers) {
    H.Start(cOpClplSitaji_Cut);
    H.Click({90000, 1000});
    H.Move({100000, 5000});
    H.Click({100000, 5000});  // the cut point (1 m, 0)
    H.Move({150000, 3000});   // ahead along the member
    // The pointer's side of the cut point decides which way the cut runs. From 100000 ahead, the
    // first row leaves 50 mm standing, to 105000, and the second takes out 100 mm, to 115000.
    H.Panel.QueueEdit<TPage99Values>([](TPage99Values& v) {
        v.Rows.at(0).Value = 50;   // mm
        v.Rows.at(1).Value = 100;  // mm
    });
    H.Click({150000, 3000});
    ASSERT_EQ(H.Model->Hagara.Count(), 2);
    // The picked record keeps the part up to the gap; the part beyond it becomes record 2.
    const TPoint2D a = End(2);
    const THagaraRec rest = H.Model->Hagara[2];
    const TPoint2D r1 = rest.P1, r2 = rest.P2;
    EXPECT_NEAR(a.X, 105000, 1);
    EXPECT_NEAR(r1.X, 115000, 1);
    EXPECT_NEAR(r2.X, 182000, 1e-6);
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "野縁[部分カット]");
}

TEST_F(CeilingUnderlayMember, ACutPointBeyondTheEndIsPutOnTheEnd) {
    H.Start(cOpClplSitaji_Cut);
    H.Click({170000, 1000});
    H.Move({250000, 5000});
    // The point falls on the member's line at X 250000, past its end at 182000, and is drawn back
    // to that end.
    H.Click({250000, 5000});
    H.Move({100000, 3000});  // behind
    H.Panel.QueueEdit<TPage99Values>([](TPage99Values&) {});
    H.Click({100000, 3000});
    ASSERT_EQ(H.Model->Hagara.Count(), 2);
    EXPECT_NEAR(End(2).X, 182000, 1);  // both pieces meet at the end
}

}  // namespace

namespace {

// A member entered in an area the layout laid: the area is not drawn on the
// plan (it holds no shown flag), yet a click inside it picks it when it is of
// the input's kinds (joists and their bearers: the joist layout's; hangers and
// theirs: the hanger layout's).
struct TEnteredMember {
    TOpeType Layout, Input;
    std::vector<TPoint2D> Clicks;  // the pick inside, then the member's points
    bool Placed;
    int Kind = 0;
    TPoint2D A = {}, B = {};  // its ends (B = A for a hanger)
};

TEST_F(CeilingUnderlayArea, AMemberIsEnteredInALaidAreaOfItsKindThatIsNotDrawn) {
    // The area (0, 0)-(1,820, 1,820) mm; the pick at (455, 455) mm inside it.
    const TPoint2D pick{45500, 45500};
    const TEnteredMember cases[] = {
        {cOpClplSitaji_Inp1, cOpClplSitaji_Inp_Nbc, {pick, {45500, 0}, {45500, 182000}}, true, 15, {45500, 0}, {45500, 182000}},
        {cOpClplSitaji_Inp1, cOpClplSitaji_Inp_NbcUk, {pick, {0, 45500}, {182000, 45500}}, true, 16, {0, 45500}, {182000, 45500}},
        {cOpClplSitaji_Inp2, cOpClplSitaji_Inp_Trg, {pick, pick}, true, 17, pick, pick},
        {cOpClplSitaji_Inp2, cOpClplSitaji_Inp_TrgUk, {pick, {0, 45500}, {182000, 45500}}, true, 18, {0, 45500}, {182000, 45500}},
        // The other layout's area is not the input's.
        {cOpClplSitaji_Inp1, cOpClplSitaji_Inp_Trg, {pick, pick}, false},
        {cOpClplSitaji_Inp2, cOpClplSitaji_Inp_Nbc, {pick, {45500, 0}, {45500, 182000}}, false},
    };
    for (const TEnteredMember& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.Layout << ", input " << c.Input);
        H.Model->Hagara.Clear();
        H.Model->Perimeters.Clear();
        H.Start(c.Layout);
        H.Panel.QueueEdit<TClplSitajiValues>([](TClplSitajiValues& v) { Pitches(v); });
        DrawArea();
        ASSERT_EQ(Areas().size(), 1u);
        const TPerimeterRec area = H.Model->Perimeters[Areas()[0]];
        EXPECT_EQ(area.Flags & kFlagDisplayed, 0u);
        // The layout itself has filled the table, so the count is taken here and the entered
        // members are expected right after it, at laid + 1 and laid + 2. The second equals the
        // first and is still added.
        const int32_t laid = H.Model->Hagara.Count();
        // Twice: the second in the area as the first left it.
        for (int k = 1; k <= 2; ++k) {
            H.Start(c.Input);
            if (c.Placed) H.Panel.QueueEdit<TPage99Values>([](TPage99Values& v) { v.W = v.H = 4500; });
            for (const TPoint2D& p : c.Clicks) H.Click(p);
            if (!c.Placed) {
                EXPECT_EQ(H.Model->Hagara.Count(), laid);
                EXPECT_EQ(H.Step().Step, 0);  // still asks for the area
                continue;
            }
            ASSERT_EQ(H.Model->Hagara.Count(), laid + k);
            const THagaraRec h = H.Model->Hagara[laid + k];
            const int kind = h.FrameKind;
            const Integer owner = h.WallID;
            EXPECT_EQ(kind, c.Kind);
            EXPECT_EQ(owner, 45000000 + area.ID);
            const TPoint2D p1 = h.P1, p2 = h.P2;
            // Clicks land on the harness's pixels, 167 units (1.7 mm) apart.
            auto near = [](const TPoint2D& P, const TPoint2D& Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y) < 170; };
            // Either order of the ends is accepted. The limit of 170 lets an end be one pixel off
            // along an axis, but not two (334).
            const bool asGiven = near(p1, c.A) && near(p2, c.B), reversed = near(p1, c.B) && near(p2, c.A);
            EXPECT_TRUE(asGiven || reversed) << p1.X << ", " << p1.Y << " - " << p2.X << ", " << p2.Y;
            // The page's offered height: the fixture's ceiling height, 2,400 mm,
            // for all but the hanger bearers (under the storey above).
            if (c.Kind != 18) {
                EXPECT_DOUBLE_EQ(+h.Z1, 240000);
            }
        }
    }
}

}  // namespace
