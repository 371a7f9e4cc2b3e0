// Row formats and edit panels of the general master pages: conversions of
// the panel fields, page-specific read rules, list cells and the columns a
// mode hides; shipped rows survive a show and read unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/master_editor_model.h"
#include "dialogs/master_page_formats.h"
#include "platform/exceptions.h"
#include "tests/support/scoped_global.h"

namespace master_page_formats_test {

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master/QMT";

// Index of a panel field by its control name.
size_t Field(int Page, const std::string& Control) {
    // Fields are found by control name, so the tests do not depend on their order on the panel.
    const auto& f = PanelFields(Page);
    for (size_t k = 0; k < f.size(); ++k)
        if (f[k].Control == Control) return k;
    // An unknown name fails the test but does not stop it; 0 is returned so that the caller still
    // has an index to go on with.
    ADD_FAILURE() << Control;
    return 0;
}

// The panel of an empty record with some texts typed in.
std::vector<TFieldValue> Typed(int Page, const std::vector<std::pair<std::string, std::string>>& Texts,
                               const TMasterLookups& L = {}) {
    // Starting from the panel of an empty record gives one value for each field, in the order of
    // PanelFields. Combo boxes and radio groups that count by Index are set by the tests
    // afterwards.
    std::vector<TFieldValue> v = ShowGeneralRecord(Page, TMastGeneral(), L);
    for (const auto& [control, text] : Texts) v[Field(Page, control)].Text = text;
    return v;
}

TEST(MasterPageFormats, HoldDownConversionsAndScrewMount) {
    auto v = Typed(11, {{"edtHoleDown_Name", "HD-15"},
                        {"edtHoleDown_Dist", "12.25"},   // ×10 half up
                        {"edtHoleDown_Top", "12.25"},    // ×10 halves to even
                        {"edtHoleDown_Btm", "12.35"},
                        {"edtHoleDown_P1", "50"},
                        {"edtHoleDown_kN", "0.125"},     // ×100 halves to even
                        {"edtHoleDown_Tanka", "1200"},
                        {"edtHoleDown_Param2", "1.5"}});
    TMastGeneral rec;
    ASSERT_TRUE(ReadGeneralRecord(11, v, {}, rec));
    EXPECT_EQ(rec.Ints[0], 123);
    EXPECT_EQ(rec.Ints[1], 122);
    EXPECT_EQ(rec.Ints[2], 124);
    EXPECT_EQ(rec.Ints[3], 500);
    EXPECT_EQ(rec.Ints[8], 12);
    EXPECT_EQ(rec.Price, 1200);
    EXPECT_DOUBLE_EQ(rec.Floats[0], 1.5);
    EXPECT_EQ(rec.Ints[12], -1);  // no anchor chosen
    EXPECT_EQ(FormatGeneralRow(11, rec, {})[14], "");

    // The same panel is read again with another mount. P1 still says 50, but with screws it is
    // stored as 0, so the read rule depends on a second field.
    v[Field(11, "cmbHoleDown_CT")].Index = 2;  // ビス
    ASSERT_TRUE(ReadGeneralRecord(11, v, {}, rec));
    EXPECT_EQ(rec.Ints[10], 2);
    EXPECT_EQ(rec.Ints[3], 0);
    const auto cells = FormatGeneralRow(11, rec, {});
    EXPECT_EQ(cells[5], "ﾋﾞｽ");
    // The list shows the stored integers and not the typed texts: 123 and 122 appear as 12.3 and
    // 12.2, although both were typed as 12.25, and 12 hundredths appear as 0.12.
    EXPECT_EQ(cells[2], "12.3");
    EXPECT_EQ(cells[3], "12.2");
    EXPECT_EQ(cells[11], "0.12");
}

TEST(MasterPageFormats, RequiredInputsAndBadNumbers) {
    struct Case {
        int page;
        std::vector<std::pair<std::string, std::string>> texts;
        bool ok;
    };
    // False means that a required input is missing or out of range. Zero is judged field by field:
    // page 4 takes "0" for Param3, while page 13 refuses a height of 0 and a width of -1. Blanks
    // alone count as empty on page 10.
    const Case cases[] = {
        {4, {{"edtHagoBolt_Name", "SB-E"}}, false},  // sizes missing
        {4,
         {{"edtHagoBolt_Name", "SB-E"}, {"edtHagoBolt_Param1", "40"}, {"edtHagoBolt_Param2", "100"},
          {"edtHagoBolt_Param3", "0"}, {"edtHagoBolt_Param4", "13"}, {"edtHagoBolt_Param5", "3.2"},
          {"edtHagoBolt_Param6", "12"}, {"edtHagoBolt_Param7", "350"}},
         true},
        {13, {{"edtDamyWood_Name", "D1"}, {"edtDamyWood_W", "105"}, {"edtDamyWood_H", "0"}}, false},
        {13, {{"edtDamyWood_Name", "D1"}, {"edtDamyWood_W", "-1"}, {"edtDamyWood_H", "90"}}, false},
        {13, {{"edtDamyWood_Name", "D1"}, {"edtDamyWood_W", "105"}, {"edtDamyWood_H", "90"}}, true},
        {9, {{"edtWall_Code", "W1"}}, false},  // 名称 is required too
        {10, {{"edtMoji", "  "}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        TMastGeneral rec;
        EXPECT_EQ(ReadGeneralRecord(c.page, Typed(c.page, c.texts), {}, rec), c.ok);
    }
    TMastGeneral rec;
    // A text that does not fit the number type throws instead of returning false. Param3 takes
    // whole numbers, so "1.5" fails, whereas Param5 was read as "3.2" in the accepted case above.
    // Callers have to handle both outcomes.
    EXPECT_THROW(ReadGeneralRecord(4, Typed(4, {{"edtHagoBolt_Name", "SB"}, {"edtHagoBolt_Param1", "40"},
                                                {"edtHagoBolt_Param2", "100"}, {"edtHagoBolt_Param3", "1.5"},
                                                {"edtHagoBolt_Param4", "13"}, {"edtHagoBolt_Param5", "3"},
                                                {"edtHagoBolt_Param6", "12"}, {"edtHagoBolt_Param7", "350"}}),
                                   {}, rec),
                 EConvertError);
    // A bolt page without a chosen bolt stops the read.
    EXPECT_THROW(ReadGeneralRecord(17, Typed(17, {{"edtHagoPart_W1", "90"}, {"edtHagoPart_W2", "120"}}), {}, rec),
                 EConvertError);
}

TEST(MasterPageFormats, OpeningAndWallChoices) {
    auto v = Typed(8, {{"edtOpen_Name", "AW1"}, {"edtOpen_W", "1690"}});
    v[Field(8, "cmbOpen_Group1")].Index = 3;
    // With no radio button checked the index is -1, and the read turns it into 0, so the record
    // does not hold a negative type.
    v[Field(8, "rdoOpen_S")].Index = -1;  // no type checked
    TMastGeneral rec;
    ASSERT_TRUE(ReadGeneralRecord(8, v, {}, rec));
    EXPECT_EQ(rec.Ints[0], 0);
    // Lengths are kept in tenths: 1690 becomes 16900. The group index is stored as it is, and no
    // lookup is needed for it.
    EXPECT_EQ(rec.Ints[1], 16900);
    EXPECT_EQ(rec.Ints[10], 3);

    TMastGeneral wall;
    wall.Code = 4;
    wall.Name = "K1";
    wall.Texts[0] = "構造用合板";
    // In column order: 1 gives 内壁, 25 and 125 are tenths and give 2.5 and 12.5, the fourth value
    // sets the mark and the last one leaves its cell empty.
    wall.Ints = {1, 25, 125, 1, 0};
    EXPECT_EQ(FormatGeneralRow(9, wall, {}),
              (std::vector<std::string>{"4", "K1", "内壁", "構造用合板", "2.5", "12.5", "   レ", ""}));
    // The panel is filled from the same integers: the first becomes the radio index, the fourth
    // the check box, and 25 the text 2.5, as in the list.
    const auto shown = ShowGeneralRecord(9, wall, {});
    EXPECT_EQ(shown[Field(9, "rdoWall_Typ")].Index, 1);
    EXPECT_EQ(shown[Field(9, "chkWall_Maba")].Index, 1);
    EXPECT_EQ(shown[Field(9, "edtWall_Bai")].Text, "2.5");
}

TEST(MasterPageFormats, BoltRangesAndMountTexts) {
    TList_MastGeneral bolts;
    TMastGeneral m12;
    m12.Name = "M12";
    // Code 0 is a real code, so a reference of 0 must find this bolt and must not be taken for
    // "none".
    bolts.Append(m12);  // code 0
    TMasterLookups L;
    // The lookups only point at the list, so it has to outlive them.
    L.Bolts = &bolts;
    TMastGeneral r;
    r.Code = 7;
    // Two ranges in tenths, then the mount, then the bolt code: 450 and 600 give "45 ～ 60", the 1
    // picks the mount text and the 0 finds M12.
    r.Ints = {450, 600, 1050, 1200, 1, 0};
    EXPECT_EQ(FormatGeneralRow(20, r, L), (std::vector<std::string>{"7", "45 ～ 60", "105 ～ 120", "片側(座堀有り)", "M12"}));
    // Page 18 has three ranges with a choice after each of the first two, so the bolt code sits in
    // the ninth place, not the sixth as on page 20. Slots mean different things from page to page.
    r.Ints = {900, 1200, 1, 1050, 1200, 3, 750, 900, 0};
    EXPECT_EQ(FormatGeneralRow(18, r, L), (std::vector<std::string>{"7", "90 ～ 120", "木製火打ち", "105 ～ 120",
                                                                    "座堀有り", "75 ～ 90", "M12"}));
    auto shown = ShowGeneralRecord(18, r, L);
    // The panel gives the bolt both as index and as text, while the mount combo gets the stored 3
    // as its index.
    EXPECT_EQ(shown[Field(18, "cmbHiuchiBolt_Bolt")].Index, 0);
    EXPECT_EQ(shown[Field(18, "cmbHiuchiBolt_Bolt")].Text, "M12");
    EXPECT_EQ(shown[Field(18, "cmbHiuchiBolt_2")].Index, 3);
}

// Mode 0 hides the calculation columns, mode 1 the sizes and prices.
TEST(MasterPageFormats, ColumnsAModeShows) {
    // Hidden columns are numbered from 1 and the headings from 0, hence the c + 1. Without it the
    // neighbouring column would be dropped.
    auto visible = [](int page, int mode) {
        std::vector<std::string> heads = GeneralColumns(page);
        std::vector<std::string> shown;
        const auto hidden = HiddenGeneralColumns(page, mode);
        for (size_t c = 0; c < heads.size(); ++c)
            if (std::find(hidden.begin(), hidden.end(), static_cast<int>(c + 1)) == hidden.end())
                shown.push_back(heads[c]);
        return shown;
    };
    // The expected headings are written out in full, so a column that moves, appears or vanishes
    // in this mode fails the test.
    EXPECT_EQ(visible(4, 1), (std::vector<std::string>{"符号", "短期許容引張[N]", "倍率"}));
    EXPECT_EQ(visible(5, 0), (std::vector<std::string>{"符号", "長さ", "ﾎﾞﾙﾄ径", "単価"}));
    EXPECT_EQ(visible(11, 1), (std::vector<std::string>{"名称", "アンカーボルト", "短期許容引張[N]", "倍率"}));
    EXPECT_EQ(visible(14, 1), (std::vector<std::string>{"名称", "短期許容引張[N]", "倍率"}));
    EXPECT_EQ(visible(2, 1), (std::vector<std::string>{"名称"}));
}

class MasterPageFormatsShipped : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& e : fs::directory_iterator(kShipped))
            fs::copy_file(e.path(), fs::path(fScratch.Dir()) / e.path().filename());
        // The override must come before the loads, which read from gMastZaiDir, and the model is
        // built last because it starts from the loaded lists.
        fFolder.emplace(gMastZaiDir, fScratch.Dir());
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        for (TList_MastGeneral* l : {gMastRoom.get(), gMastHiuchi.get(), gMastHagoBolt.get(), gMastKataBolt.get(),
                                     gMastRyouBolt.get(), gMastColor.get(), gMastWall.get(), gMastHoleDown.get(),
                                     gMastMeganeBolt.get(), gMastDamyWood.get(), gMastTanzakuMetal.get(),
                                     gMastHoleDownSelfFile.get(), gMastHoleDownPartFile.get(),
                                     gMastAnkBoltHiki.get()})
            l->LoadFromFolder(gMastZaiDir);
        fModel = std::make_unique<TMasterEditorModel>(0);
    }
    // The model is released while the shared lists still exist, and only then are the lists freed.
    void TearDown() override {
        fModel.reset();
        FreeMasterLists();
    }
    TScratchFolder fScratch;
    std::optional<TScopedGlobal<std::string>> fFolder;
    std::unique_ptr<TMasterEditorModel> fModel;
};

// Every shipped row read back from its own panel gives the fields the panel
// holds unchanged (the page's fields only; the others are not the panel's).
TEST_F(MasterPageFormatsShipped, ShippedRowsSurviveShowAndRead) {
    const TMasterLookups L = fModel->Lookups();
    int checked = 0;
    for (int page : {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 19, 20}) {
        const TList_MastGeneral& list = *fModel->GeneralList(page);
        // Page 7 starts at record 1, because the editor does not show its first record.
        for (int i = page == 7 ? 1 : 0; i < list.Count(); ++i) {
            const TMastGeneral& rec = *list.Get(i);
            SCOPED_TRACE(std::to_string(page) + " " + std::to_string(i));
            // A fresh record, so a field the read forgets to fill keeps its default and differs
            // from the shipped row.
            TMastGeneral back;
            ASSERT_TRUE(ReadGeneralRecord(page, ShowGeneralRecord(page, rec, L), L, back));
            // The code is not read from the panel. It is copied over so that the two formatted
            // rows can be equal.
            back.Code = rec.Code;
            EXPECT_EQ(FormatGeneralRow(page, back, L), FormatGeneralRow(page, rec, L));
            // Whole numbers, price and name are compared directly by the slot they are stored in.
            // Other slots are covered only through the cells compared above.
            for (const TPanelField& f : PanelFields(page)) {
                if (f.Slot == TFieldSlot::Int) {
                    EXPECT_EQ(back.Ints[f.Index], rec.Ints[f.Index]) << f.Control;
                } else if (f.Slot == TFieldSlot::Price) {
                    EXPECT_EQ(back.Price, rec.Price);
                } else if (f.Slot == TFieldSlot::Name) {
                    EXPECT_EQ(back.Name, rec.Name);
                }
            }
            ++checked;
        }
    }
    // Guards against passing with nothing checked: if the lists had loaded empty, the loops would
    // run without a single comparison.
    EXPECT_GT(checked, 20);
}

// A room typed with an ASCII comma is stored with a full-width one; typing
// it again is then a duplicate.
TEST_F(MasterPageFormatsShipped, RoomCommaBecomesFullWidth) {
    const TMasterLookups L = fModel->Lookups();
    TMastGeneral rec;
    // The comma is replaced during the read, before the duplicate check sees the name. Both
    // attempts therefore arrive as the same full-width text, and the second is refused.
    ASSERT_TRUE(ReadGeneralRecord(2, Typed(2, {{"edtRoomName_Nam", "和室,仏間"}}), L, rec));
    EXPECT_EQ(rec.Name, "和室，仏間");
    EXPECT_TRUE(fModel->RunGeneralAction(2, maAdd, -1, &rec).Changed);
    ASSERT_TRUE(ReadGeneralRecord(2, Typed(2, {{"edtRoomName_Nam", "和室,仏間"}}), L, rec));
    EXPECT_EQ(fModel->RunGeneralAction(2, maAdd, -1, &rec).Message, "同じマスターが登録されています。");
    const TList_MastGeneral& rooms = *fModel->GeneralList(2);
    // The new room is the last row, shown as code and name.
    EXPECT_EQ(fModel->GeneralRows(2).back(),
              (std::vector<std::string>{std::to_string(rooms.Get(rooms.Count() - 1)->Code), "和室，仏間"}));
}

// The brace material is the sheet-0 row of species and grade; a row the
// editor has just added is found too.
TEST_F(MasterPageFormatsShipped, BraceMaterialFromSpeciesAndGrade) {
    TMastSheet& sheet0 = fModel->Sheets().GetSheet(0);
    TMastRec added;
    // Sheet 0 keeps species and grade in one name, split at the "?". The panel offers them as two
    // combo boxes, the second depending on the first.
    added.Name = "試験材?特一等";
    added.Usage.fill(0);
    added.Usage[20] = 1;
    ASSERT_TRUE(fModel->RunSheetAction(0, maAdd, -1, &added).Changed);
    const Integer code = sheet0.IndexOfName("試験材?特一等");
    // The first rows of sheets 1 and 2 are opened for the same usage byte, so that the W and H
    // boxes have a line to offer. A 2 is enough, as it counts as listed though unchecked.
    for (int s : {1, 2}) fModel->Sheets().GetSheet(s).Rows.Get(0)->Usage[20] = 2;
    // Taken after the edits above, so the lookups are built from sheets that already hold the new
    // row.
    const TMasterLookups L = fModel->Lookups();
    const TPanelField& species = PanelFields(3)[Field(3, "cmbHiuchi_Z")];
    const auto lines = FieldLines(3, species, L);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.second == "試験材"; }));
    // The species text narrows the grades. Only the added row has this species, so exactly one
    // grade is left.
    const auto grades = FieldLines(3, PanelFields(3)[Field(3, "cmbHiuchi_T")], L, "試験材");
    ASSERT_EQ(grades.size(), 1u);
    EXPECT_EQ(grades[0].second, "特一等");

    // Species and grade are given as texts, while W and H are still without a choice.
    auto v = Typed(3, {{"edtHiuchi_Name", "H1"}, {"cmbHiuchi_Z", "試験材"}, {"cmbHiuchi_T", "特一等"},
                       {"edtHiuchi_Dist", "300"}, {"edtHiuchi_Tan", "800"}},
                   L);
    const auto w = FieldLines(3, PanelFields(3)[Field(3, "cmbHiuchi_W")], L);
    const auto h = FieldLines(3, PanelFields(3)[Field(3, "cmbHiuchi_H")], L);
    ASSERT_FALSE(w.empty());
    ASSERT_FALSE(h.empty());
    v[Field(3, "cmbHiuchi_Syurui")].Index = 1;
    TMastGeneral rec;
    // A missing choice of W throws, unlike the missing grade at the end, which returns false.
    EXPECT_THROW(ReadGeneralRecord(3, v, L, rec), EConvertError);  // no W chosen
    // In a line the first part is the value that goes into Index, and the second is the text
    // shown. The check below expects the first W line to lead to row 0 of sheet 1.
    v[Field(3, "cmbHiuchi_W")].Index = w[0].first;
    v[Field(3, "cmbHiuchi_H")].Index = h[0].first;
    ASSERT_TRUE(ReadGeneralRecord(3, v, L, rec));
    EXPECT_EQ(rec.Ints[1], fModel->Sheets().GetSheet(1).Rows.Get(0)->Code);
    EXPECT_EQ(rec.Ints[0], code);
    const auto cells = FormatGeneralRow(3, rec, L);
    // The list shows the material with a blank in place of the "?" that joins the parts in the
    // sheet.
    EXPECT_EQ(cells[2], "試験材 特一等");
    EXPECT_EQ(cells[5], "鋼製火打ち");
    EXPECT_EQ(cells[6], "300");
    // With the grade emptied the species alone names no material, and the read reports a missing
    // input.
    v[Field(3, "cmbHiuchi_T")].Text = "";
    EXPECT_FALSE(ReadGeneralRecord(3, v, L, rec));
}

}  // namespace

}  // namespace master_page_formats_test
