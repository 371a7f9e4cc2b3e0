// A project whose environment leaves the framing sections open (a new
// project's, the shipped sample's): every wall framing page shows the rows
// its walls take their studs and head tie from, and the opening page the
// rows of its lintel, sill and mullions, each holding the shipped master's
// first section for the member, so a wall or an opening that places them
// has a section the designer sees and can change.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "editor/panel/parameter_panel.h"
#include "platform/files.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace framing_rows_shown_test {

namespace {

std::unique_ptr<TMastSet> ShippedMaterials() {
    auto set = std::make_unique<TMastSet>("\\MastSet0.CSV", "\\MastSet1.CSV", "\\MastSet2.CSV", "\\MastSet3.CSV");
    set->LoadFromFolder(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/QMT");
    return set;
}

}  // namespace

// The shipped master: studs 27, 30, 36, 45 wide and 105 or 120 deep, head
// ties 45, 60, 90, 105 wide and 105 or 120 deep, lintels and sills 30, 45,
// 105 wide, mullions 30, 45, all three 105 deep, スギ 無等級 the first
// species of each; so 27 × 105 studs, a 45 × 105 head tie and 30 × 105
// lintel, sill and mullions.
TEST(FramingRowsShown, EveryWallPageShowsTheSectionsItsWallsTake) {
    TScopedGlobal<std::unique_ptr<TMastSet>> set(gMastSet, ShippedMaterials());
    TScratchFolder folder;
    TPF301 panel;
    panel.SetEnvironmentPath(folder.Dir() + "/環境.ini");  // no file: every section open
    panel.LoadWallFramingDefaults();
    panel.LoadOpeningFramingDefaults(false);
    const struct {
        int Page;
        const char* Species;
        const char* Width;
        const char* Height;
        const char* Group;  // the box the row stands in
        const char* Want;
    } rows[] = {
        {37, "cmbWallInp_MZai", "cmbWallInp_MW", "cmbWallInp_MH", "grpWallInp_M", "スギ 27×105"},
        {38, "cmbWallInp1_MabaZai", "cmbWallInp1_MabaW", "cmbWallInp1_MabaH", "grpWallInp1_Maba", "スギ 27×105"},
        {51, "cmbWallInp2_MZai", "cmbWallInp2_MW", "cmbWallInp2_MH", "grpWallInp2_M", "スギ 27×105"},
        {51, "cmbWallInp2_AZai", "cmbWallInp2_AW", "cmbWallInp2_AH", "grpWallInp2_A", "スギ 45×105"},
        {58, "cmbMabaInp_MZai", "cmbMabaInp_MW", "cmbMabaInp_MH", nullptr, "スギ 27×105"},
        {40, "cmbOpenInp_MaguZai", "cmbOpenInp_MaguW", "cmbOpenInp_MaguH", "grpOpenInp_Magu", "スギ 30×105"},
        {40, "cmbOpenInp_MDaiZai", "cmbOpenInp_MDaiW", "cmbOpenInp_MDaiH", "grpOpenInp_MDai", "スギ 30×105"},
        {40, "cmbOpenInp_HTateZai", "cmbOpenInp_HTateW", "cmbOpenInp_HTateH", "grpOpenInp_HTate", "スギ 30×105"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Width);
        TPanelPage& p = panel.Page(static_cast<uint8_t>(r.Page));
        for (const char* c : {r.Species, r.Width, r.Height}) {
            EXPECT_FALSE(p[c].HiddenForGood) << c;
            EXPECT_TRUE(p[c].Visible) << c;
        }
        if (r.Group) {
            EXPECT_FALSE(p[r.Group].HiddenForGood);
            EXPECT_TRUE(p[r.Group].Visible);
        }
        EXPECT_EQ(p[r.Species].Combo.Text + " " + p[r.Width].Combo.Text + "×" + p[r.Height].Combo.Text, r.Want);
    }
    // A size the designer chose stays from wall to wall while the project
    // leaves it open.
    TPanelPage& w = panel.Page(37);
    w["cmbWallInp_MW"].Combo.Select(w["cmbWallInp_MW"].Combo.Items.IndexOf("30"));
    panel.LoadWallFramingDefaults();
    EXPECT_EQ(w["cmbWallInp_MW"].Combo.Text, "30");
    TPanelPage& o = panel.Page(40);
    o["cmbOpenInp_MaguW"].Combo.Select(o["cmbOpenInp_MaguW"].Combo.Items.IndexOf("45"));
    panel.LoadOpeningFramingDefaults(false);
    EXPECT_EQ(o["cmbOpenInp_MaguW"].Combo.Text, "45");
}

}  // namespace framing_rows_shown_test
