#pragma once

// A window test on a copy of the shipped program folder, the program's
// globals kept round it.

#include <gtest/gtest.h>

#include "tests/support/kept_program_globals.h"
#include "tests/support/shipped_program_copy.h"

class TShippedCopyTest : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
};
