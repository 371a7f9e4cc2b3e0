#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/busy_cursor.h"

namespace {

std::vector<bool> gShown;

// Nested scopes show the cursor once and put the default back once, also
// when the outer scope is left by an exception.
TEST(BusyCursor, NestedScopesShowItOnce) {
    gShown.clear();
    SetBusyCursorHook([](bool Busy) { gShown.push_back(Busy); });
    try {
        const TBusyCursor outer;
        {
            const TBusyCursor inner;
            EXPECT_EQ(gShown, std::vector<bool>{true});
        }
        EXPECT_EQ(gShown, std::vector<bool>{true});
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(gShown, (std::vector<bool>{true, false}));
    SetBusyCursorHook(nullptr);
    const TBusyCursor silent;  // without a hook nothing happens
    EXPECT_EQ(gShown.size(), 2u);
}

}  // namespace
