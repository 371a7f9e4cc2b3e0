/*
 * Checks how the rows of a material sheet become combo box choices and how a selection turns back
 * into a row code. A name such as 杉?E70 is split at the question mark: the species combo gets each
 * species once, the grade combo the grades of the selected species. The item objects carry codes,
 * not row positions.
 */
#include "core/masters/material_combos.h"

#include <gtest/gtest.h>

namespace {

void AddRow(TMastSheet& s, Integer code, const std::string& name, Byte usage) {
    TMastRec r(code, name);
    r.Usage[0] = usage;
    s.InsertRow(s.Rows.Count(), r);
}

TEST(MaterialCombos, SpeciesGradesAndCodes) {
    TMastSet set;
    TMastSheet& s0 = set.GetSheet(0);
    AddRow(s0, 10, "杉?E70", 1);
    AddRow(s0, 11, "杉?E90", 2);
    AddRow(s0, 12, "桧", 1);
    AddRow(s0, 13, "桧", 3);
    AddRow(s0, 14, "米松?E110", 1);
    AddRow(set.GetSheet(1), 5, "105", 1);

    TComboState species, grade, width;
    FillMaterialCombos(set, 0, &species, &width, nullptr, nullptr, &grade, 1);
    ASSERT_EQ(species.Items.Count(), 3);
    EXPECT_EQ(species.Text, "杉");
    // Mode 0 inside the grade list: the usage-2 grade is offered too.
    ASSERT_EQ(grade.Items.Count(), 2);
    EXPECT_EQ(grade.Items[1], "E90");
    EXPECT_EQ(width.Items.Objects(0), 5);
    EXPECT_EQ(FindMaterialIndex(set, species, grade), 10);  // the code, not the index

    species.Select(1);
    FillMaterialCombo(s0, 0, -1, &species, &grade);
    ASSERT_EQ(grade.Items.Count(), 1);  // one empty line however many rows
    EXPECT_EQ(grade.Items[0], "");

    species.Select(0);
    FillMaterialCombo(s0, 0, 11, &species, &grade);
    EXPECT_EQ(grade.ItemIndex, 1);

    TComboState plain;
    // With no grade combo the whole names are listed, the question mark shown as a blank. Mode 1
    // leaves out the usage-2 row, so five rows give four lines.
    FillMaterialCombos(set, 0, &plain, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(plain.Items[0], "杉 E70");
    EXPECT_EQ(plain.Items.Count(), 4);

    TComboState c;
    s0.FillStrings(0, c.Items, 1);
    QCombo_SelectCode(c, false, &s0, 11);  // not offered: the sheet's name shows
    EXPECT_EQ(c.ItemIndex, -1);
    EXPECT_EQ(c.Text, "杉?E90");
    EXPECT_EQ(QCombo_GetCode(c, &s0), 11);
    QCombo_SelectCode(c, true, nullptr, -1);
    EXPECT_EQ(c.ItemIndex, 0);
    // The code is passed as a floating-point value, and 13.4 selects code 13.
    ComboBox_SelectCode(c, false, 13.4);
    EXPECT_EQ(QCombo_GetCode(c, nullptr), 13);
}

}  // namespace
