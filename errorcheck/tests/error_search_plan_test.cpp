/*
 * Checks how the declared steps and the two search orders are joined into one plan. The check
 * files append their steps to a shared list, and BuildErrorSearchPlan matches that list against
 * the step names of the full and the combination search. It either returns the plan or raises
 * EAssertionFailed with a message naming the offending step. The first and last tests use the real
 * declarations and orders; the middle one uses small made-up sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/member_checks.h"
#include "platform/exceptions.h"

namespace {

// Does no work; it only gives a made-up step a check that isn't null.
void Nothing(const TErrorCheckArgs&) {}

TErrorSearchSteps DeclaredByTheFolder() {
    TErrorSearchSteps steps;
    DeclareJointErrorSteps(steps);
    DeclareMemberErrorSteps(steps);
    DeclareMachiningErrorSteps(steps);
    return steps;
}

// The result borrows the steps' C strings, and comparing two such vectors compares pointers, not
// letters.
std::vector<const char*> NamesOf(const TErrorSearchSteps& Steps) {
    std::vector<const char*> names;
    for (const auto& s : Steps) names.push_back(s.Step);
    return names;
}

// The message of the failure building the plan raises; empty when it builds.
std::string Failure(const TErrorSearchSteps& Declared, const std::vector<const char*>& Full,
                    const std::vector<const char*>& Combination) {
    // Only EAssertionFailed is turned into text. An exception of another type escapes and fails
    // the test.
    try {
        BuildErrorSearchPlan(Declared, Full, Combination);
    } catch (const EAssertionFailed& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

TEST(ErrorSearchPlan, EveryStepOfTheSearchesIsDeclaredOnceAndRuns) {
    const TErrorSearchSteps declared = DeclaredByTheFolder();
    const auto plan = BuildErrorSearchPlan(declared, NamesOf(FullSearchSteps()), NamesOf(CombinationSearchSteps()));
    EXPECT_EQ(NamesOf(plan.Full), NamesOf(FullSearchSteps()));
    for (const auto& s : plan.Full) {
        SCOPED_TRACE(s.Step);
        EXPECT_NE(s.Run, nullptr);
        // An empty gate would tie the step to no error kind.
        EXPECT_FALSE(s.Gate.empty());
    }
}

// A slip in a check file or in the order stops the build of the plan (and
// so the program at start-up) instead of leaving a step out.
TEST(ErrorSearchPlan, ASlipInTheDeclarationsOrTheOrderStopsIt) {
    const TErrorSearchStep a = ErrorCheckStep("CheckA", Nothing, {0});
    const TErrorSearchStep b = ErrorCheckStep("CheckB", Nothing, {1});
    // Has the same name as b but a null check; the plan must refuse it with the same message as a
    // step that was never declared.
    const TErrorSearchStep noCheck = ErrorCheckStep("CheckB", nullptr, {1});
    struct Case {
        const char* What;
        TErrorSearchSteps Declared;
        std::vector<const char*> Full, Combination;
        std::string Message;
    } cases[] = {
        {"all there", {a, b}, {"CheckA", "CheckB"}, {"CheckB"}, ""},
        {"named, not declared",
         {a},
         {"CheckA", "CheckB"},
         {},
         "エラー検索の手順「CheckB」のチェックが登録されていません"},
        {"only the combination names it",
         {a},
         {"CheckA"},
         {"CheckB"},
         "エラー検索の手順「CheckB」のチェックが登録されていません"},
        {"declared without its check",
         {a, noCheck},
         {"CheckA", "CheckB"},
         {},
         "エラー検索の手順「CheckB」のチェックが登録されていません"},
        {"declared twice", {a, b, a}, {"CheckA", "CheckB"}, {}, "エラー検索の手順「CheckA」が二度宣言されています"},
        {"declared, run by no search",
         {a, b},
         {"CheckA"},
         {},
         "エラー検索の手順「CheckB」はどの検索の順番にもありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The order of the declarations doesn't decide the outcome; the names do. With a and b
        // declared and only CheckA in an order, CheckB is reported because no search would run it.
        EXPECT_EQ(Failure(c.Declared, c.Full, c.Combination), c.Message);
    }
}

// The real folder with one check file's declarations gone: the search's own
// order names the missing step.
TEST(ErrorSearchPlan, ACheckFileLeftOutOfItsFolderListStopsIt) {
    TErrorSearchSteps declared = DeclaredByTheFolder();
    // Step is a C string, so it is wrapped in std::string to compare letters instead of addresses.
    std::erase_if(declared, [](const TErrorSearchStep& s) { return std::string(s.Step) == "CheckEaveReach"; });
    EXPECT_EQ(Failure(declared, NamesOf(FullSearchSteps()), NamesOf(CombinationSearchSteps())),
              "エラー検索の手順「CheckEaveReach」のチェックが登録されていません");
}
