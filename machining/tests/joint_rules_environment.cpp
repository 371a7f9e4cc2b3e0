// A full machining build asks the joint rules which member an end meets
// (for its end names); the program installs them at start-up, so the
// machining tests do too.
#include <gtest/gtest.h>

#include <memory>

#include "joints/runs/model_joint_rules.h"

namespace {

class TJointRulesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { fRules = std::make_unique<TModelJointRulesScope>(); }
    void TearDown() override { fRules.reset(); }

private:
    std::unique_ptr<TModelJointRulesScope> fRules;
};

const auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new TJointRulesEnvironment);

}  // namespace
