#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/tables/building_model.h"
#include "report/tables/line_rows.h"
#include "report/tests/report_axes_fixture.h"

namespace {

// Storey 1 of the report grid (Y0 / Y1 at 0 / 910 mm) with an X wall of
// 120 mm flush with its columns' face, 7.5 mm off Y0, and one 200 mm off
// it; coordinates in hundredths of a millimetre.
struct TLineLabels {
    TReportAxes Axes;
    TLineLabels() {
        Wall(750);
        Wall(20000);
    }
    void Wall(double Y) {
        TWallRec w{};
        w.ID = Axes.Model->Walls.Count() + 1;
        w.FloorLo = 1, w.FloorHi = 2;
        w.Thickness = 12000;
        w.P1 = {0, Y}, w.P2 = {273000, Y};
        Axes.Model->Walls.Append(w);
    }
    // The label of a bearing-capacity row on the X line at Metres.
    std::string Label(uint8_t Floor, double Metres) {
        TList_Statement_Work_Tairyoku rows;
        rows.AddRow(*Axes.Model, Floor, "X", "", "", 0, Metres, {});
        return rows.GetItem(0)->AxisText;
    }
};

// By hand: Y0 lies 7.5 mm from the first wall's centre line, within its
// half thickness of 60 mm, so the line is named by the axis; the second
// wall is 200 mm off, beyond it; storey 2 has no wall on the line.
TEST(LineLabels, ALineOnAWallHoldingTheAxisIsNamedByTheAxis) {
    TLineLabels plan;
    const struct {
        uint8_t Floor;
        double Metres;
        const char* Want;
    } cases[] = {
        {1, 0.0075, "Y0"},
        {1, 0.2, "Y0+200"},
        {2, 0.0075, "Y0+7.5"},
        {1, 0.9025, "Y1-7.5"},
    };
    for (const bool held : {false, true}) {
        std::optional<TWallLinesHeld> hold;
        if (held) hold.emplace();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(held ? "held, " : "") + std::to_string(c.Metres));
            EXPECT_EQ(plan.Label(c.Floor, c.Metres), c.Want);
        }
    }
}

// The walls are read again at the next hold: a wall moved since is found
// where it stands now.
TEST(LineLabels, ANewHoldReadsTheWallsAgain) {
    TLineLabels plan;
    {
        const TWallLinesHeld hold;
        EXPECT_EQ(plan.Label(1, 0.9025), "Y1-7.5");
    }
    plan.Wall(90250);
    const TWallLinesHeld hold;
    EXPECT_EQ(plan.Label(1, 0.9025), "Y1");
}

}  // namespace
