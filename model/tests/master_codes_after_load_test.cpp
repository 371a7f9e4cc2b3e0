#include <gtest/gtest.h>

#include <cstring>

#include "core/masters/master_catalogue.h"
#include "model/edits/master_codes_after_load.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// A timber master set made in the test: rows by name, usable (1) for the
// categories given.
class MasterCodes : public ::testing::Test {
protected:
    void SetUp() override {
        fOld = std::move(gMastSet);
        gMastSet = std::make_unique<TMastSet>();
    }
    void TearDown() override { gMastSet = std::move(fOld); }

    // Returns the new row's code.
    Integer Row(int sheet, const char* name, std::initializer_list<int> usable, Byte usage = 1) {
        TMastSheet& s = gMastSet->GetSheet(sheet);
        int i = s.AddRow(name);
        TMastRec* r = s.Rows.Get(i);
        for (int c : usable) r->Usage[size_t(c)] = usage;
        return r->Code;
    }

    TScopedModel m;
    std::unique_ptr<TMastSet> fOld;
};

}  // namespace

TEST_F(MasterCodes, SizesMatchTheirMillimetreTextAndGradesMustBeUsable) {
    Integer gradeOther = Row(0, "杉", {2});
    Integer gradeBeam1 = Row(0, "桧", {1});
    Integer gradeBeam2 = Row(0, "米松", {1, 18});
    Row(1, "105.0", {1});
    Integer w105 = Row(1, "105", {1});
    Integer w120 = Row(1, "120", {1, 18});
    Integer d240 = Row(2, "240", {1});

    int32_t b = m->Beams.Append();
    m->Beams[b].MatCode1 = gradeOther;  // not usable for beams
    m->Beams[b].MatCode2 = 99;
    m->Beams[b].MatCode3 = 98;
    m->Beams[b].Width = 10500;
    m->Beams[b].Depth = 24000;
    int32_t c = m->Beams.Append();
    m->Beams[c].MatCode1 = gradeBeam2;  // usable, although another row comes first
    m->Beams[c].MatCode2 = 77;
    m->Beams[c].Width = 11000;  // no row "110": the code stays
    RefreshAllMemberMasterCodes(Model());

    EXPECT_EQ(+m->Beams[b].MatCode1, gradeBeam1);
    EXPECT_EQ(+m->Beams[b].MatCode2, w105) << "105, not 105.0";
    EXPECT_EQ(+m->Beams[b].MatCode3, d240);
    EXPECT_EQ(+m->Beams[c].MatCode1, gradeBeam2);
    EXPECT_EQ(+m->Beams[c].MatCode2, 77);
    (void)w120;
}

TEST_F(MasterCodes, OneMemberWithoutUsableRowsKeepsItsCodes) {
    Row(0, "杉", {5});
    Integer g = 42, w = 1, d = 2, t = 3;
    ResolveMemberMasterCodes(1, g, w, d, t, 10500, 10500, -1);
    EXPECT_EQ(+g, 42);
    EXPECT_EQ(+w, 1);
    EXPECT_EQ(+t, 3);
}

TEST_F(MasterCodes, FramingKindsRoofPanelsAndWallsOfBraces) {
    Integer grade18 = Row(0, "杉", {18});
    Integer grade21 = Row(0, "桧", {21});
    Integer gradeSills = Row(0, "栗", {2});  // usable for neither kind
    Integer w45 = Row(1, "45", {18, 21, 17});
    Integer t12 = Row(3, "12", {17});

    // Framing kind 19 is resolved with category 18.
    int32_t f = m->Hagara.Append();
    m->Hagara[f].FrameKind = 19;
    m->Hagara[f].MatCode1 = gradeSills;
    m->Hagara[f].Width = 4500;
    // A brace (kind 7) of wall 8: its wall takes its codes.
    int32_t br = m->Hagara.Append();
    m->Hagara[br].FrameKind = 7;
    m->Hagara[br].WallID = 8;
    m->Hagara[br].MatCode1 = gradeSills;
    m->Hagara[br].MatCode3 = 66;
    m->Hagara[br].Width = 4500;
    int32_t w1 = m->Walls.Append();
    m->Walls[w1].ID = 7;
    m->Walls[w1].MatCode1 = 5;
    int32_t w2 = m->Walls.Append();
    m->Walls[w2].ID = 8;

    int32_t p = m->Ropl.Append();
    m->Ropl[p].Kind = 48;
    int32_t q = m->Ropl.Append();
    m->Ropl[q].Kind = 49;
    for (int32_t i : {p, q}) {
        TRoplRec& r = m->Ropl[i];
        double width = 4500, third = 1200;
        std::memcpy(reinterpret_cast<char*>(&r) + 54, &width, 8);
        std::memcpy(reinterpret_cast<char*>(&r) + 70, &third, 8);
        Integer none = -5;
        std::memcpy(reinterpret_cast<char*>(&r) + 34, &none, 4);
        std::memcpy(reinterpret_cast<char*>(&r) + 42, &none, 4);
    }
    RefreshAllMemberMasterCodes(Model());

    EXPECT_EQ(+m->Hagara[f].MatCode1, grade18);
    EXPECT_EQ(+m->Hagara[f].MatCode2, w45);
    EXPECT_EQ(+m->Hagara[br].MatCode1, grade21);
    EXPECT_EQ(+m->Walls[w2].MatCode1, grade21);
    EXPECT_EQ(+m->Walls[w2].MatCode2, w45);
    EXPECT_EQ(+m->Walls[w2].MatCode3, 66);
    EXPECT_EQ(+m->Walls[w1].MatCode1, 5) << "a wall without a brace keeps its codes";

    auto code = [&](int32_t i, size_t off) {
        Integer v;
        std::memcpy(&v, reinterpret_cast<const char*>(&m->Ropl[i]) + off, 4);
        return v;
    };
    EXPECT_EQ(code(p, 42), w45);
    EXPECT_EQ(code(p, 34), t12);
    EXPECT_EQ(code(q, 42), -5) << "other roof panels are skipped";
    EXPECT_EQ(code(q, 34), -5);
}

// A grade no row of the master carries at all (a master edited to fewer
// rows, another program's file) is not replaced by the first usable row:
// the commands that read it name the member instead. A size code the
// master lacks is still taken again from the size.
TEST_F(MasterCodes, AGradeNoRowCarriesIsKeptForItsReadersToName) {
    Integer pine = Row(0, "杉", {1});
    Row(0, "桧", {1});
    Integer w105 = Row(1, "105", {1});
    for (Integer grade : {Integer(-1), Integer(2), Integer(999), Integer(2147483647)}) {
        SCOPED_TRACE(grade);
        Integer g = grade, w = 999, d = -1, t = 0;
        ResolveMemberMasterCodes(1, g, w, d, t, 10500, 24000, -1);
        EXPECT_EQ(+g, grade);
        EXPECT_EQ(+w, w105);
        EXPECT_EQ(+d, -1) << "no depth row: the code stays";
    }
    Integer g = pine, w = w105, d = 0, t = 0;
    ResolveMemberMasterCodes(1, g, w, d, t, 10500, 24000, -1);
    EXPECT_EQ(+g, pine) << "a usable grade stays";
}
