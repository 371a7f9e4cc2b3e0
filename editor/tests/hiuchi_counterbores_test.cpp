// The counterbore marks of the horizontal brace ends, through the menu frame.

#include "editor/commands/hiuchi_counterbores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "drawing/tests/plan_fixture.h"
#include "editor/commands/sub_menu_click.h"
#include "model/access/member_info.h"
#include "model/services/edit_services.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace hiuchi_counterbores_test {

namespace {

using namespace plan_fixture;

struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// The outer side is -Y (below the X beam) and -X (left of the Y beam).
struct TSideRules : IModelJointRules {
    std::vector<TPoint2D> Asked;
    void ClearShikuWorkRec(TShikuWorkRec&) override {}
    void DecideBeamEndJoints(const BuildingModel&, Byte, Integer, Byte, Double, Double, Double, Double,
                             const TPoint2D&, TShikuWorkRec&, TStringList&, Byte) override {}
    void PackKanaRec(const TShikuWorkRec&, TKanaRec&) override {}
    void PlaceHagoitaDefaults(BuildingModel&, Byte, Integer, Byte, Byte, TShikuEndRec&, const TBoltAutoSettings&,
                              const TShikuEndRec&) override {}
    bool PerimeterSideTest(const BuildingModel&, const TPoint2D& P, Byte, Double, Double) override {
        Asked.push_back(P);
        return P.Y < 1 || P.X < 1;
    }
};

class HiuchiCounterbores : public ::testing::Test {
protected:
    HiuchiCounterbores() {
        ScriptedDialogs().Reset();
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        SetModelJointRules(&Rules);
        auto list = std::make_unique<TList_MastGeneral>();
        for (Integer code : {1, 2}) {
            auto row = std::make_unique<TMastGeneral>();
            row->Code = code;
            row->SetInt(5, code == 1 ? 1 : 0);  // code 1 asks for counterbores
            list->Add(std::move(row));
        }
        Hiuchi.emplace(gMastHiuchi, std::move(list));
        H.Model->Beams.Append(Beam({0, 0}, {364000, 0}, 2, 0));
        H.Model->Beams.Append(Beam({0, 0}, {0, 364000}, 2, 0));
    }
    ~HiuchiCounterbores() override {
        SetModelJointRules(nullptr);
        ScriptedDialogs().Reset();
    }
    // A corner brace between the two beams, its ends on their centre lines,
    // its mid-height that of the beams.
    void Brace(double At, Integer Master) {
        THiuchiRec r{};
        r.Floor = 2;
        r.MasterCode = Master;
        r.Width = 9000;
        r.Depth2 = 9000;
        TBuzaiInfoRec b;
        FillMemberInfo(Model(), OfsAddress(kBaseBeam, 1), b);
        r.Drop = std::trunc(r.Depth2 / 2) + H.Model->LevelHeight(2) - (b.ZTopS - 5000);
        r.Line = {{At, 0}, {0, At}};
        r.Counterbore1 = r.Counterbore2 = 7;
        H.Model->Hiuchi.Append(r);
    }
    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    std::pair<int, int> Marks(int32_t I) {
        const THiuchiRec r = H.Model->Hiuchi[I];
        return {r.Counterbore1, r.Counterbore2};
    }
    TCommandHarness H;
    TSideRules Rules;
    std::optional<TScopedGlobal<std::unique_ptr<TList_MastGeneral>>> Hiuchi;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
};

TEST_F(HiuchiCounterbores, EndsOnTheOuterSideOfTheirBeamGetTheMark) {
    Brace(90000, 1);
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(Marks(1), std::make_pair(1, 1));
    // The feet asked lie on the beams' centre lines below the crossings.
    ASSERT_EQ(Rules.Asked.size(), 2u);
    EXPECT_NEAR(Rules.Asked[0].X, 84750, 1e-6);
    EXPECT_NEAR(Rules.Asked[0].Y, 0, 1e-6);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpHiuchi_Zh);
}

TEST_F(HiuchiCounterbores, AMasterWithoutCounterboresAndAFreeEndKeep255) {
    Brace(90000, 2);
    THiuchiRec free{};
    free.Floor = 2;
    free.MasterCode = 1;
    free.Width = free.Depth2 = 9000;
    free.Line = {{150000, 150000}, {200000, 200000}};
    H.Model->Hiuchi.Append(free);
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(Marks(1), std::make_pair(255, 255));
    EXPECT_EQ(Marks(2), std::make_pair(255, 255));
}

TEST_F(HiuchiCounterbores, WithoutTheSideTestNothingChanges) {
    Brace(90000, 1);
    SetModelJointRules(nullptr);
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(Marks(1), std::make_pair(7, 7));
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
}

// Every run rewrites the marks: counterbores entered by hand on a brace
// whose master asks for none are cleared, a change of the plan that is one
// undo step; run again, nothing changes and no step is left. The marks the
// rules set are a step the first time and none the second.
TEST_F(HiuchiCounterbores, EachRunThatChangesAMarkIsOneUndoStep) {
    const auto steps = [&] { return std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo); };
    Brace(90000, 2);
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(Marks(1), std::make_pair(255, 255));
    EXPECT_EQ(steps(), 1);
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(steps(), 1);
    H.Model->Hiuchi[1].MasterCode = 1;
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(Marks(1), std::make_pair(1, 1));
    EXPECT_EQ(steps(), 2);
    Choose(cOpHiuchi_ZAuto);
    EXPECT_EQ(Marks(1), std::make_pair(1, 1));
    EXPECT_EQ(steps(), 2);
}

}  // namespace

}  // namespace hiuchi_counterbores_test
