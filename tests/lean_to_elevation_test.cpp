// The wind elevation (見付図) of a two-storey house whose ground-floor
// lean-to (下屋) is roofed as the roof commands roof it: 軒桁線, 妻桁線 and
// 壁際桁線 round the lean-to, then 屋根面[自動生成] at the page's defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scripted_dialogs_testing.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tests/wall_route_house_fixture.h"
#include "tests/support/houses/roof_body.h"

namespace {

// The 2F a box of 3,640 × 7,280 mm (x 0 .. 3,640, y 0 .. 7,280) on the 1F,
// which has a lean-to 1,820 mm deep on its east side (x 3,640 .. 5,460):
// columns on a 1,820 grid, beams on the outlines, 120 walls faced with
// 構造用合板 on the outline of each storey. The lean-to's roof body: its eave
// line 455 mm outside the lean-to's east wall, its gable lines 455 mm
// beyond the north and south walls, its wall-side line on the 2F's east
// wall; slope 4/10, roof thickness 89 over and 131 under its plane (the
// roof page's defaults).
class TLeanToHouse : public TExtractHouse {
public:
    TLeanToHouse() {
        OpenBuildInfo().FloorCount = 2;
        for (double y = 0; y <= 7280; y += 1820) {
            for (double x : {0.0, 1820.0, 3640.0}) Column(x, y, 1, 3);
            Column(5460, y, 1, 2);
        }
        for (Byte level : {Byte(2), Byte(3)}) Outline(0, 3640, level, [&](auto... p) { Beam(p..., level, 240); });
        Beam(3640, 0, 5460, 0, 2, 240), Beam(5460, 0, 5460, 7280, 2, 240), Beam(5460, 7280, 3640, 7280, 2, 240);
        Outline(0, 3640, 2, [&](auto... p) { FacedWall(p..., 2); });
        for (double y = 0; y < 7280; y += 1820) FacedWall(0, y, 0, y + 1820, 1), FacedWall(5460, y, 5460, y + 1820, 1);
        for (double x = 0; x < 5460; x += 1820) FacedWall(x, 0, x + 1820, 0, 1), FacedWall(x, 7280, x + 1820, 7280, 1);
        for (double x : {0.0, 1820.0, 3640.0, 5460.0}) Axis(M->AxisPosX, x);
        for (double y = 0; y <= 7280; y += 1820) Axis(M->AxisPosY, y);
        LeanToRoof();
    }

private:
    template <class F>
    static void Outline(double X0, double X1, Byte, F&& Side) {
        for (double y = 0; y < 7280; y += 1820) Side(X0, y, X0, y + 1820), Side(X1, y, X1, y + 1820);
        for (double x = X0; x < X1; x += 1820) Side(x, 0.0, x + 1820, 0.0), Side(x, 7280.0, x + 1820, 7280.0);
    }
    void FacedWall(double X1, double Y1, double X2, double Y2, Byte Storey) {
        const int32_t w = Wall(X1, Y1, X2, Y2, Storey);
        TWallRec r = M->Walls[w];
        r.Thickness = mm(120);
        r.FaceSpec1 = 3;  // 構造用合板（大壁 7.5mm以上 N50@150）
        r.FaceValue1 = 0;
        r.FaceValue2 = 0;
        M->Walls[w] = r;
    }
    static void Axis(TRecordTable<TAxisPosRec>& T, double At) {
        TAxisPosRec a{};
        a.Coord = mm(At);
        T.Append(a);
    }
    void LeanToRoof() {
        const TPoint2D c[] = {{mm(5915), mm(-455)}, {mm(5915), mm(7735)}, {mm(3640), mm(7735)}, {mm(3640), mm(-455)}};
        const Byte kinds[] = {kKetaEave, kKetaGable, kKetaWallSide, kKetaGable};
        SolvedRoofBody(*M, 2, 1, c, kinds, mm(89), mm(131));
    }
};

class LeanToElevation : public WallCheckChapterHouse {
protected:
    TLines Column(const TKeisanMain& Root, const std::string& Name) {
        TTagFixture f(2);
        return WallCheckChapterHouse::Column(f, Root, kTableElevationAreasY, 6, Name);
    }
};

// The Y elevation sees the lean-to's eaves. Levels: 1FL 0.45, 2FL 3.35,
// 2F top 6.25 m; the 1F band runs 1.80 .. 4.70 m, the 2F's from 4.70 up.
// By hand:
// - the walls, outer faces at y = -60 and 7,340: 7.400 m wide over the
//   whole 1F band (the 1F walls up to 3.35, the 2F's above), 7.400 ×
//   2.900 = 21.4600 m², and over the 2F band 7.400 × 1.550 = 11.4700 m²;
// - the lean-to roof, y -455 .. 7,735 (8.190 m), its plane through the
//   eave line at 3.35 m rising 0.4; with cos = 1 / √1.16 = 0.928477 its top
//   stands 0.089 × 0.928477 above the eave line at its eave end, 3.43263 m,
//   and rises 0.4 × (2,275 + 33.05) = 0.92322 m to 4.35585 m at the 2F
//   wall; the eave end, square to the slope, runs 0.220 × 0.928477 =
//   0.20426 m down to 3.22837 m;
// - beyond the walls the two verges, 0.395 m each: the top 0.395 × 0.92322
//   = 0.3647 m² and the eave end 0.395 × 0.20426 = 0.0807 m²;
// - the 1F band 21.4600 + 2 × 0.395 × (4.35585 - 3.22837) = 22.3507 m²,
//   its 累積 22.3507 + 11.4700 = 33.8207 m².
// The rows are those pieces, and each storey's 合計 is the sum of its rows.
TEST_F(LeanToElevation, TheYRowsAreTheSilhouetteTheTotalsAddUp) {
    TLeanToHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    const TLines w = Column(h.Root, "見付図_W");
    const TLines hh = Column(h.Root, "見付図_H");
    const TLines area = Column(h.Root, "見付図_面積");
    const TLines total = Column(h.Root, "見付図_合計");
    const TLines cumulative = Column(h.Root, "見付図_累積");
    // The 2F's row, then the 1F's: its first row carries the totals, the
    // others ditto them.
    ASSERT_EQ(area.size(), 6u);
    ASSERT_EQ(w.size(), 6u);
    ASSERT_EQ(hh.size(), 6u);
    EXPECT_EQ(w[0], "7.400");
    EXPECT_EQ(hh[0], "1.550");
    EXPECT_EQ(area[0], "11.4700");
    EXPECT_EQ(total, (TLines{"11.4700", "22.3507", "〃1〃", "〃1〃", "〃1〃", "〃1〃"}));
    EXPECT_EQ(cumulative, (TLines{"11.4700", "33.8207", "〃1〃", "〃1〃", "〃1〃", "〃1〃"}));
    std::vector<std::string> rows;
    double sum = 0;
    for (size_t r = 1; r < area.size(); ++r) {
        rows.push_back(w[r] + " × " + hh[r] + " = " + area[r]);
        sum += std::stod(area[r]);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"0.395 × 0.204 = 0.0807", "0.395 × 0.204 = 0.0807",
                                              "0.395 × 0.923 = 0.3647", "0.395 × 0.923 = 0.3647",
                                              "7.400 × 2.900 = 21.4600"}));
    // Each row kept to 0.0001 m².
    EXPECT_NEAR(sum, 22.3507, 5 * 0.0001);
}

}  // namespace
