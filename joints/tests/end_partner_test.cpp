/*
 * Checks the searches that name the member meeting a sill end, a beam end or a column top. Lengths
 * are in hundredths of a millimetre, so 10500 is 105 mm. The cases build members in a scoped
 * model, take the height from the host and pass it with a plan point to the search, which answers
 * the partner, or 0 when none fits.
 */
#include <gtest/gtest.h>

#include <array>

#include "joints/hardware/junction_collectors.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

double TopOf(Integer Id) {
    TBuzaiInfoRec m;
    GetMemberInfo(Model(), Id, m);
    return m.ZTopS;
}

TEST(EndPartners, SillsMeetOnlyAtTheirEndFaces) {
    TPortal p;
    TSillRec s{};
    // Starts where the portal's sill ends, so both end faces share the point (364000, 0).
    s.Line = {{364000, 0}, {500000, 0}};
    s.Width = s.Depth = 10500;
    const int32_t second = AddSill(Model(), s);
    const double top = TopOf(p.Sill);
    EXPECT_EQ(FindSillEndPartner(Model(), 1, {364000, 0}, top), second);
    EXPECT_EQ(FindSillEndPartner(Model(), second, {364000, 0}, top), 1);
    // Only the other sill counts, and only at an end face.
    EXPECT_EQ(FindSillEndPartner(Model(), second, {200000, 5250}, top), 0);
    // Heights match within a tolerance: 20 units (0.2 mm) miss, 5 units (0.05 mm) still match.
    EXPECT_EQ(FindSillEndPartner(Model(), 1, {364000, 0}, top + 20), 0);
    EXPECT_EQ(FindSillEndPartner(Model(), 1, {364000, 0}, top + 5), second);
    EXPECT_EQ(FindSleeperEndPartner(Model(), 1, {364000, 0}, top), 0);
}

TEST(EndPartners, BeamsInLineWhicheverWayTheyRun) {
    struct TCase {
        const char* Name;
        TPoint2D A, B;
        double Z;
        bool Partner;
    } cases[] = {
        {"same direction", {100000, 0}, {200000, 0}, 0, true},
        {"opposite direction", {200000, 0}, {100000, 0}, 0, true},
        {"square to the host", {100000, 0}, {100000, 100000}, 0, false},
        {"top 0.05 mm higher", {100000, 0}, {200000, 0}, 5, true},
        {"top 0.2 mm higher", {100000, 0}, {200000, 0}, 20, false},
        {"5 mm gap", {100500, 0}, {200000, 0}, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh model per case keeps an earlier case's beams from turning up as partners.
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        auto beam = [&](TPoint2D a, TPoint2D b, double z) {
            TBeamRec r{};
            r.Line = {a, b};
            r.Width = 10500;
            r.Depth = 24000;
            r.Floor = 2;
            r.Z = z;
            return OfsBaseValue(kBaseBeam) + m->Beams[AddBeam(Model(), r, 0, 0)].ID;
        };
        const Integer host = beam({0, 0}, {100000, 0}, 0);
        const Integer other = beam(c.A, c.B, c.Z);
        // The host ends at x = 100000. A beam starting at 100500 leaves 500 units, the 5 mm gap,
        // and is refused.
        EXPECT_EQ(FindBeamEndPartner(Model(), host, {100000, 0}, TopOf(host)), c.Partner ? other : 0);
    }
}

TEST(EndPartners, UpperColumnBeforeStrut) {
    TPortal p;
    TColmRec lower = p.M->Columns[1];
    std::array<TPoint2D, 5> foot{};
    PointMemberOutline(lower.Pos, foot, lower.Width, lower.Depth, 0);
    foot[4] = foot[0];
    double top = 0, bottom = 0;
    GetMemberHeightsOfIndex(Model(), OfsAddress(kBaseColumn, 1), 0, top, bottom);

    TTukaRec t{};
    t.ID = 1;
    t.Width = t.Depth = 9000;
    t.Floor1 = t.Floor2 = 2;
    // Both ends refer to level 2, so Z2 gives the strut its height.
    t.Z2 = 30000;
    t.JointNo1 = t.JointNo2 = -1;
    t.Pos = lower.Pos;
    const int32_t strut = p.M->Tuka.Append(t);
    // Only the strut stands on the column top; the column itself is skipped.
    EXPECT_EQ(FindUpperColumn(Model(), OfsAddress(kBaseColumn, 1), lower.Pos, foot, top), OfsAddress(kBaseTuka, strut));

    TColmRec up{};
    // Shifted by 2000, the centre still lies inside the lower column's footprint, which reaches
    // 5250 from its own centre. The strut stays in the model, so the answer shows that the column
    // wins.
    up.Pos = {lower.Pos.X + 2000, lower.Pos.Y};
    up.Width = up.Depth = 10500;
    up.ColmType = 1;
    up.FloorLo = 2;
    up.FloorHi = 3;
    const int32_t upper = AddColm(Model(), up, false);
    EXPECT_EQ(FindUpperColumn(Model(), OfsAddress(kBaseColumn, 1), lower.Pos, foot, top),
              OfsAddress(kBaseColumn, upper));

    // A top 1 mm off finds neither.
    EXPECT_EQ(FindUpperColumn(Model(), OfsAddress(kBaseColumn, 1), lower.Pos, foot, top + 100), 0);
    // The other portal column's footprint holds nothing.
    TColmRec east = p.M->Columns[2];
    // The array is reused, so its closing point must be set again for the new corners.
    PointMemberOutline(east.Pos, foot, east.Width, east.Depth, 0);
    foot[4] = foot[0];
    EXPECT_EQ(FindUpperColumn(Model(), OfsAddress(kBaseColumn, 2), east.Pos, foot, top), 0);
}

}  // namespace
