// Anchor bolts placed by rule along the sills, with scripted dialog values.

#include "editor/commands/auto_anchor_bolts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "editor/plan/editor_settings.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/declined_hardware_requests.h"
#include "tests/support/scoped_global.h"

namespace {

// Runs the automatic anchor bolt command against sills, strip foundations and columns built in the
// harness model, with the settings dialog replaced by a scripted answer. A test adds its elements,
// adjusts gAnchorSettings or the answer, calls AutoPlaceAnchorBolts and compares the resulting
// bolt table in millimetres. The expected lists are positional, so the order in which bolts are
// appended is tested along with their places.
class TScriptedAnchorRequests : public TDeclinedHardwareRequests {
public:
    bool Answer = true;
    std::vector<std::string> Captions;
    // Fills in the values before returning Answer, so a refusal hands back the same values as an
    // acceptance and only the return value tells them apart. The unnamed double is left as the
    // caller set it.
    bool AnchorBoltParams(const BuildingModel&, std::string_view Caption, bool, bool, bool, double&, int32_t& BoltType,
                          double& Washer, double& Embed, bool& Hook) override {
        Captions.emplace_back(Caption);
        BoltType = 4;
        Washer = 4500;
        Embed = 36000;
        Hook = true;
        return Answer;
    }
};

class AutoAnchorBolts : public ::testing::Test {
protected:
    // The settings go back to their defaults for each test, so a test changes them only after this
    // has run.
    AutoAnchorBolts() {
        InstallHardwareRequests(&Requests);
        gAnchorSettings = TAnchorSettings{};
    }
    // Requests is a member, so the pointer to it is withdrawn here, before the member is
    // destroyed.
    ~AutoAnchorBolts() override { InstallHardwareRequests(nullptr); }

    // Takes millimetres; the model counts hundredths, so 5000 becomes 500000 and the 12000 section
    // is 120 mm square.
    int32_t AddSillMm(double X1, double Y1, double X2, double Y2) {
        TSillRec s{};
        s.Width = s.Depth = 12000;
        s.Line = {{X1 * 100, Y1 * 100}, {X2 * 100, Y2 * 100}};
        s.Line2 = s.Line;
        return AddSill(Model(), s);
    }
    void AddFoundationMm(double X1, double Y1, double X2, double Y2) {
        TNunoKisoRec f{};
        f.Width = 15000;
        f.Line = {{X1 * 100, Y1 * 100}, {X2 * 100, Y2 * 100}};
        AddNunoKiso(Model(), f);
    }
    // Tables count from 1, so the loop includes Count(), while the returned vector starts at 0:
    // bolt 1 is b[0].
    std::vector<std::pair<double, double>> BoltsMm() {
        std::vector<std::pair<double, double>> out;
        for (int32_t i = 1; i <= H.Model->AnkBolts.Count(); ++i) {
            const TAnkBoltRec b = H.Model->AnkBolts[i];
            out.push_back({b.X / 100, b.Y / 100});
        }
        return out;
    }

    // Members are built before the constructor body runs, so this one sees gAnchorSettings before
    // the body resets it.
    TScopedGlobal<TAnchorSettings> Settings{gAnchorSettings};
    TScriptedAnchorRequests Requests;
    TCommandHarness H;
};

TEST_F(AutoAnchorBolts, EndBoltsThenSpacingBoltsOnAStripFoundation) {
    AddSillMm(0, 0, 5000, 0);
    AddFoundationMm(-100, 0, 5100, 0);
    AddSillMm(0, 3000, 4330.127, 5500);  // 30 degrees: none
    ASSERT_TRUE(AutoPlaceAnchorBolts(Model()));
    EXPECT_EQ(Requests.Captions, (std::vector<std::string>{"アンカーボルト自動"}));
    const auto b = BoltsMm();
    ASSERT_EQ(b.size(), 4u);
    // Both end bolts come first, 120 mm inside the ends (5000 - 120 = 4880). The spacing bolts
    // follow every 1820 mm from the first: 1940, 3760; the next, 5580, would pass 4880.
    const double xs[] = {120, 4880, 1940, 3760};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(b[i].first, xs[i], 1e-6) << i;
        EXPECT_NEAR(b[i].second, 0, 1e-6) << i;
    }
    const TAnkBoltRec r = H.Model->AnkBolts[1];
    EXPECT_EQ(+r.Owner, H.Model->Sills[1].ID);
    EXPECT_EQ(+r.TypeCode, 4);
    EXPECT_EQ(+r.Hook, 1);
}

// A sill of 20 m on a column every metre (105 mm square, on the sill): a
// bolt 120 mm inside each end column (120, 19,880), one 120 mm past each
// inner column (1,120 .. 19,120), then the spacing bolts every 1,820 mm
// from 120 (19,760 / 1,820: ten), less the one at 11,040, 40 mm from the
// column at 11,000 and so inside it.
TEST_F(AutoAnchorBolts, EveryColumnOfALongSillAndTheSpacingBoltsBetween) {
    AddSillMm(0, 0, 20000, 0);
    AddFoundationMm(-100, 0, 20100, 0);
    for (int k = 0; k <= 20; ++k) {
        TColmRec c{};
        c.ID = k + 1;
        // In model units 100000 is 1 m, so the columns stand at 0 to 20 m, the first and last
        // exactly on the sill's ends.
        c.Pos = {k * 100000.0, 0};
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        Model().Columns.Append(c);
    }
    ASSERT_TRUE(AutoPlaceAnchorBolts(Model()));
    // Built in the order of the table: end bolts, bolts beside the inner columns, then spacing
    // bolts. In the last list 9220 is followed by 12860 because 11040 is dropped.
    std::vector<double> xs = {120, 19880};
    for (int k = 1; k <= 19; ++k) xs.push_back(k * 1000 + 120);
    for (double x : {1940, 3760, 5580, 7400, 9220, 12860, 14680, 16500, 18320}) xs.push_back(x);
    const auto b = BoltsMm();
    ASSERT_EQ(b.size(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(b[i].first, xs[i], 1e-6) << i;
        EXPECT_NEAR(b[i].second, 0, 1e-6) << i;
    }
}

TEST_F(AutoAnchorBolts, WithoutFoundationTheCheckLeavesNothingToSpace) {
    AddSillMm(0, 0, 5000, 0);
    // The command reports success although no bolt remains: true means that it was carried out,
    // not that something was placed.
    ASSERT_TRUE(AutoPlaceAnchorBolts(Model()));
    EXPECT_TRUE(BoltsMm().empty());
    // The check off: the end and spacing bolts stay.
    gAnchorSettings.FoundationCheck = false;
    // The first run left the table empty, so the four bolts counted below all come from this run.
    ASSERT_TRUE(AutoPlaceAnchorBolts(Model()));
    EXPECT_EQ(BoltsMm().size(), 4u);
}

TEST_F(AutoAnchorBolts, AJointWithACollinearSillAndCancel) {
    AddSillMm(0, 0, 3000, 0);
    AddSillMm(3000, 0, 6000, 0);
    gAnchorSettings.FoundationCheck = false;
    // Applies only to the end that meets the other sill: 3000 - 200 = 2800, while the free end at
    // 0 keeps its 120 mm.
    gAnchorSettings.SillEndDistance = 20000;  // 200 mm from a joint
    ASSERT_TRUE(AutoPlaceAnchorBolts(Model()));
    const auto b = BoltsMm();
    ASSERT_GE(b.size(), 4u);
    EXPECT_NEAR(b[0].first, 120, 1e-6);
    EXPECT_NEAR(b[1].first, 2800, 1e-6);  // the joint at 3000
    EXPECT_NEAR(b[2].first, 1940, 1e-6);  // 2680 apart: one spacing bolt
    // Cancel: the bolts stay as they are.
    Requests.Answer = false;
    // The count is taken after a successful run, so a cancelled run that cleared or added bolts
    // would show as a difference.
    const size_t before = b.size();
    EXPECT_FALSE(AutoPlaceAnchorBolts(Model()));
    EXPECT_EQ(BoltsMm().size(), before);
}

}  // namespace
