// Each pinned house calculated on one route, its result file kept, the
// route switched to the other in 建物情報 (which drops the results), and
// the kept result file put back as a designer copies back an older save:
// the results hold none of the new route's forces. Current ones are said
// at the open to be another plan's; stale ones stay, read as none. Either
// way 仕口[全自動] places and says what a run without results on that
// route does, joint for joint and word for word.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "platform/files.h"
#include "project/ui/building_info_dialog.h"
#include "tests/support/calculation_kind_choice.h"
#include "tests/support/pinned_houses.h"
#include "tests/support/project_menu.h"

namespace route_switch_joints_test {

using namespace designer_day;

namespace {

class RouteSwitchJoints : public PinnedOutputs {
protected:
    // What 仕口[全自動] placed and said.
    struct TRun {
        std::vector<std::string> Joints;
        std::string Said;  // as the program holds it (CP932)
    };

    void Expect(TMakeHouse Make) {
        std::string name;
        TWallCheck check;
        ASSERT_NO_FATAL_FAILURE((this->*Make)(name, check));
        const std::string resultFile = gDataPath + name + "/Keisan.dat";
        // Without a result file, as a project never calculated.
        DeleteFile(resultFile);
        RoofingProduct();
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        TStartedWindow started;
        TPF900& window = started.Window;
        std::vector<std::string> unexpected;
        const std::vector<QString> okForms{QStringLiteral("PF399"), QStringLiteral("PF301")};
        auto answers = std::make_unique<TChainAnswers>(name, okForms);
        ASSERT_NO_FATAL_FAILURE(OpenWithMakerLists(window, *answers));
        const auto run = [&](const char* Menu, const char* Entry, TModalResult Answer = mrYes) {
            return RunEntry(window, Menu, Entry, Answer);
        };
        // 建物情報 with the route chosen on its calculation page, then OK.
        const auto route = [&](uint8_t Route) {
            // The chain's answerer would take the page for an unexpected one.
            unexpected.insert(unexpected.end(), answers->Unexpected.begin(), answers->Unexpected.end());
            answers.reset();
            TWhenShown page([Route](QWidget* W) {
                auto* d = dynamic_cast<TPF105*>(W);
                if (!d) return false;
                ChooseRoute(*d, ToQString(std::string(CalcKindNames[Route])), Qt::MatchExactly);
                d->btnOk->click();
                return true;
            });
            run("設定", "建物情報");
            EXPECT_EQ(page.Answered(), 1);
            EXPECT_EQ(window.Core().Building().CalcKind, Route);
            answers = std::make_unique<TChainAnswers>(name, okForms);
        };
        const auto joints = [&] {
            TRun r;
            r.Said = run("自動配置", "仕口[全自動]");
            house_figures::THouseFigures f;
            house_figures::CollectJoints(Model(), {}, f);
            r.Joints = f.Joints;
            return r;
        };
        run("自動配置", "柱段[自動]");
        run("自動配置", "羽子板ﾎﾞﾙﾄ[自動]", mrOk);
        // Without results, on each route.
        ASSERT_EQ(window.Core().Results().Calculated, 0);
        route(cCalcKindAllowable);
        const TRun noneAllowable = joints();
        route(cCalcKindWall);
        const TRun noneWall = joints();
        for (const TRun* r : {&noneAllowable, &noneWall})
            EXPECT_EQ(r->Said.find("ＮＧのまま"), std::string::npos) << PathToUtf8(r->Said);

        struct TSwitch {
            uint8_t From, To;
            const TRun& None;
        };
        for (const TSwitch& s : {TSwitch{cCalcKindWall, cCalcKindAllowable, noneAllowable},
                                 TSwitch{cCalcKindAllowable, cCalcKindWall, noneWall}})
            for (const bool stale : {false, true}) {
                SCOPED_TRACE(PathToUtf8(CalcKindNames[s.From]) + (stale ? " stale" : ""));
                if (window.Core().Building().CalcKind != s.From) route(s.From);
                run("図面・計算", "構造計算[計算]", mrNo);
                ASSERT_NE(window.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
                // 柱段[自動] again changes nothing the joints read, yet marks
                // the results stale.
                if (stale) run("自動配置", "柱段[自動]");
                EXPECT_EQ(window.Core().Results().NeedsRecalc != 0, stale);
                SaveFromMenu(window);
                const std::string kept = LoadFileBytes(resultFile);
                route(s.To);
                SaveFileBytes(resultFile, kept);
                ScriptedDialogs().Reset();
                ScriptedDialogs().SetDefaultAnswer(mrYes);
                ASSERT_TRUE(OpenFromMenu(window, *answers, name));
                bool said = false;
                for (const std::string& t : ScriptedDialogs().Texts())
                    said = said || t.find(cResultsOfAnotherPlanText) != std::string::npos;
                EXPECT_EQ(said, !stale);
                EXPECT_EQ(ResultsStanding(window.Core().Results(), Model()),
                          stale ? TResultsStanding::OtherRoute : TResultsStanding::None);
                const TRun seen = joints();
                EXPECT_EQ(PathToUtf8(seen.Said), PathToUtf8(s.None.Said));
                EXPECT_EQ(seen.Joints, s.None.Joints);
            }
        unexpected.insert(unexpected.end(), answers->Unexpected.begin(), answers->Unexpected.end());
        EXPECT_EQ(unexpected, std::vector<std::string>{});
        window.Core().SetModified(false);
    }
};

// A suite a house, so that ctest runs them side by side.
class RouteSwitchJointsLHouse : public RouteSwitchJoints {};
class RouteSwitchJointsLeanToVoid : public RouteSwitchJoints {};
class RouteSwitchJointsBay : public RouteSwitchJoints {};

TEST_F(RouteSwitchJoints, TheSampleJointsAsWithoutResultsOnTheOtherRoute) { Expect(&PinnedOutputs::Sample); }
TEST_F(RouteSwitchJointsLHouse, TheLShapedHouseJointsAsWithoutResultsOnTheOtherRoute) {
    Expect(&PinnedOutputs::LHouse);
}
TEST_F(RouteSwitchJointsLeanToVoid, TheHouseWithALeanToJointsAsWithoutResultsOnTheOtherRoute) {
    Expect(&PinnedOutputs::LeanToVoid);
}
TEST_F(RouteSwitchJointsBay, TheBayHouseJointsAsWithoutResultsOnTheOtherRoute) { Expect(&PinnedOutputs::Bay); }

}  // namespace
}  // namespace route_switch_joints_test
