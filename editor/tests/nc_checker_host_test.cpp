/*
 * Switches the checker host's owner windows off and on again around an idle call, and checks that
 * each top-level widget ends in the enabled state it had before.
 */
#include "editor/ui/nc_checker_host.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "machining/nc_dispatch.h"

namespace {

TEST(NcCheckerHost, DisablesEveryWindowAndGivesBackOnlyWhatItTook) {
    QWidget main, tool, closed;
    tool.setWindowFlags(Qt::Tool);
    closed.setEnabled(false);
    const TNcCheckerHost* host = QtNcCheckerHost();
    ASSERT_NE(host, nullptr);
    host->EnableOwner(false);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(tool.isEnabled());
    host->Idle();
    host->EnableOwner(true);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(tool.isEnabled());
    EXPECT_FALSE(closed.isEnabled());  // was disabled before: stays so
}

}  // namespace
