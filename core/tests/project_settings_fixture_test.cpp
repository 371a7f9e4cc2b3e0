/*
 * Gives the project settings distinct values through one filler object, writes them and compares
 * the bytes with the kept file, then reads that file into a fresh object and expects the same
 * bytes from a second write.
 */
#include <gtest/gtest.h>

#include "core/settings/project_settings.h"
#include "tests/support/scratch_folder.h"

namespace project_settings_fixture_test {

// A DataWork.ini kept from an earlier writer with every written key away
// from its default: the writer must still give its bytes, and reading it
// back must give every field (a field left unread would write its default).

namespace {

const char* const kKept = "settings/DataWork_every_field.ini";

// The overload is picked by the field's type, while N is shared by all of them. The 14 texts come
// first, so CreateDate is the 15th value and gets 115; a change in fill order alters the values
// that follow.
struct TFiller {
    int N = 0;
    void operator()(Integer& v) { v = 100 + ++N; }
    // The remainder keeps the value within 1 to 200, so it fits a byte and is never 0: N = 199
    // gives 200, N = 200 gives 1.
    void operator()(Byte& v) { v = static_cast<Byte>(1 + ++N % 200); }
    void operator()(bool& v) {
        ++N;
        v = true;
    }
    void operator()(double& v) { v = 0.25 + ++N; }
    void operator()(std::string& v) { v = "値" + std::to_string(++N); }
    void operator()(TDataWorkMargin& m) {
        (*this)(m.Uniform);
        (*this)(m.Top);
        (*this)(m.Bottom);
        (*this)(m.Side);
        (*this)(m.Max);
    }
};

TDataWorkFile EveryFieldSet() {
    TDataWorkFile dw;
    TFiller f;
    for (std::string* s : {&dw.Kolvanta, &dw.Product, &dw.ShikuchiEnvName, &dw.MachineEnvName, &dw.MetalMakerName,
                           &dw.OpenMaker, &dw.PanelWallName, &dw.PanelWallID, &dw.PanelWallSetting, &dw.PanelLayout,
                           &dw.FilePath, &dw.FilePath_Dan, &dw.PanelMethod, &dw.EnergyStandard})
        f(*s);
    for (Integer* i : {&dw.CreateDate, &dw.PaperSize, &dw.PaperSizeDan, &dw.ScaleSize, &dw.ScaleSizeDan,
                       &dw.GridSetting, &dw.OffsetX, &dw.OffsetY, &dw.OffsetXDan, &dw.OffsetYDan, &dw.BuzaiListID,
                       &dw.RoofSettingID, &dw.SumikiHSpec})
        f(*i);
    for (bool* b : {&dw.VerticalSiding, &dw.FloorBaseLaid, &dw.CeilingBaseLaid, &dw.PETOption, &dw.DeleteAllPanels,
                    &dw.InsulationSpec, &dw.SidingVerticalDivision, &dw.FinishSpec})
        f(*b);
    f(dw.JointReference);
// The field list expands this macro once per entry and only the name is used here, so a field
// added to the list is filled too and moves the numbers after it.
#define NUPERAKU_FILL(type, name, key, def) f(dw.Naming.name);
    NUPERAKU_DW_NAMING(NUPERAKU_FILL)
#undef NUPERAKU_FILL
#define NUPERAKU_FILL(type, name, key, def) f(dw.Kouzou.name);
    NUPERAKU_DW_KOUZOU_A(NUPERAKU_FILL)
    NUPERAKU_DW_KOUZOU_B(NUPERAKU_FILL)
#undef NUPERAKU_FILL
    f(dw.Kouzou.Shear);
    f(dw.Kouzou.Bending);
    f(dw.Kouzou.Deflection);
    return dw;
}

TEST(DataWorkKept, TheWriterGivesTheKeptBytesAndReadingGivesEveryField) {
    const std::string kept = TScratchFolder::ReadBytes(TScratchFolder::Fixture(kKept));
    ASSERT_FALSE(kept.empty());

    TScratchFolder fresh;
    EveryFieldSet().Write(fresh.Dir());
    EXPECT_EQ(fresh.Read("DataWork.ini"), kept);

    TScratchFolder over;
    over.CopyFixture(kKept, "DataWork.ini");
    TDataWorkFile dw;
    dw.Read(over.Dir());
    // Emptied so that no line of the fixture can survive into the compared output without passing
    // through dw.
    over.Write("DataWork.ini", "");
    dw.Write(over.Dir());
    EXPECT_EQ(over.Read("DataWork.ini"), kept);
}

}  // namespace

}  // namespace project_settings_fixture_test
