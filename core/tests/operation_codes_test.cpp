/*
 * Pins the operation codes to their numbers and names. Sample codes are checked in both
 * directions, then every ordinal below cOpeTypeCount goes to its name and back, and finally
 * lookups with odd spelling or unknown input are tried. Inserting or reordering a code shifts
 * later ordinals and fails here.
 */
#include "core/operations/operation_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(OperationCodes, OrdinalsKeyTheMenuFilesAndTables) {
    struct Case {
        TOpeType Value;
        int Ordinal;
        const char* Name;
    } cases[] = {
        {cOpNone, 0, "cOpNone"},           {cOpOpenData, 19, "cOpOpenData"},
        {cOpWallBuhin_All, 45, "cOpWallBuhin_All"}, {cOpColm_Inp, 69, "cOpColm_Inp"},
        {cOpColm_Ptch, 70, "cOpColm_Ptch"}, {cOpKeta_Auto, 170, "cOpKeta_Auto"},
        {cOpMune_edge, 182, "cOpMune_edge"}, {cOpWall_Inp, 268, "cOpWall_Inp"},
        {cOpDxf_Load, 423, "cOpDxf_Load"},  {cOpKeisanGo, 608, "cOpKeisanGo"},
        {cOpMail_Transmission, 649, "cOpMail_Transmission"}, {cOPFlpl_CutRyo, 701, "cOPFlpl_CutRyo"},
        {cOpTuka_InpS, 767, "cOpTuka_InpS"}, {cOpKiso_Edge, 768, "cOpKiso_Edge"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.Value), c.Ordinal) << c.Name;
        EXPECT_EQ(GetOpeTypeName(c.Ordinal), c.Name);
        EXPECT_EQ(GetOpeTypeValue(c.Name), c.Ordinal);
    }
    // Ordinals start at 0, so the count is one more than the 768 of cOpKiso_Edge.
    EXPECT_EQ(cOpeTypeCount, 769);
    EXPECT_EQ(sizeof(TOpeType), 2u);
}

TEST(OperationCodes, NamesAreUniqueAndRoundTrip) {
    std::set<std::string> seen;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        std::string n = GetOpeTypeName(i);
        // Searching backwards from position 0 makes this a prefix test. It stops at "cO" because
        // cOPFlpl_CutRyo has a capital P.
        ASSERT_EQ(n.rfind("cO", 0), 0u) << i;
        EXPECT_TRUE(seen.insert(n).second) << n;
        EXPECT_EQ(GetOpeTypeValue(n), i);
    }
}

TEST(OperationCodes, LookupIgnoresCaseAndBlanksAndRefusesUnknownNames) {
    EXPECT_EQ(GetOpeTypeValue("  COPCOLM_INP "), cOpColm_Inp);
    EXPECT_EQ(GetOpeTypeValue("cOpMune_Edge"), cOpMune_edge);
    EXPECT_EQ(GetOpeTypeValue("cOpNoSuchThing"), -1);
    EXPECT_EQ(GetOpeTypeValue(""), -1);
    // Both ends just outside the valid range give an empty name rather than an error.
    EXPECT_EQ(GetOpeTypeName(-1), "");
    EXPECT_EQ(GetOpeTypeName(cOpeTypeCount), "");
}

}  // namespace
