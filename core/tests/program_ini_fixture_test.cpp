/*
 * Fills a settings record with numbered texts and small integers, writes it to a new scratch
 * folder and compares the bytes with the kept file. It then goes the other way: the kept file is
 * read into a fresh record and written out again, and the bytes must match once more.
 */
#include <gtest/gtest.h>

#include "core/settings/program_ini.h"
#include "tests/support/scratch_folder.h"

// A Nuperaku_Hekiryo.ini kept from an earlier writer with every key away
// from its default: the writer must still give its bytes, and reading it
// back must give every field (a field left unread would write its default).

namespace {

const char* const kKept = "settings/Nuperaku_Hekiryo_every_field.ini";

TKolvantaIni EveryFieldSet() {
    TKolvantaIni ini;
    int n = 0;
    // Numbers run on across fields: DataCompDir gets 値1, MasterBackupPath 値19 and the first filter
    // 値20. Adding or moving an assignment shifts the texts after it away from the kept file.
    auto text = [&] { return "値" + std::to_string(++n); };
    auto list = [&](TStringList& l, int count) {
        l.Clear();
        for (int i = 0; i < count; ++i) l.Add(text());
    };
    ini.SortIndex = 7;
    ini.SortMuki = true;
    ini.DataConvIndex = 4;
    ini.DataConvMuki = true;
    for (std::string* s : {&ini.DataCompDir, &ini.DataPath, &ini.NCPath, &ini.ODataPath, &ini.IDataPath,
                           &ini.DataConv_IN, &ini.DataConv_IN1, &ini.DataConv_KV, &ini.DateFormat, &ini.TimeFormat,
                           &ini.NCCheckJPath, &ini.DeriziCheckPath, &ini.ShinxCheckPath, &ini.ShinxSumiCheckPath,
                           &ini.NCCheckJExe, &ini.DeriziCheckExe, &ini.ShinxCheckExe, &ini.ShinxSumiCheckExe,
                           &ini.MasterBackupPath})
        *s = text();
    for (auto& f : ini.Filter) f = text();
    list(ini.DataPathList, 2);
    list(ini.ODataPathList, 3);
    list(ini.IDataPathList, 2);
    list(ini.ErrorListPlaces, 2);
    list(ini.CalcListPlaces, 3);
    list(ini.CalcBlendList, 2);
    list(ini.MasterBackupPathList, 2);
    ini.DrawingSelTop = 11;
    ini.DrawingSelLeft = 12;
    ini.StressForm.Top = 13;
    ini.StressForm.Left = 14;
    ini.StressForm.Width = 15;
    ini.StressForm.Height = 16;
    list(ini.StressForm.Lists, 2);
    return ini;
}

TEST(ProgramIniKept, TheWriterGivesTheKeptBytesAndReadingGivesEveryField) {
    const std::string kept = TScratchFolder::ReadBytes(TScratchFolder::Fixture(kKept));
    ASSERT_FALSE(kept.empty());

    TScratchFolder fresh;
    EveryFieldSet().Write(fresh.Path());
    EXPECT_EQ(fresh.Read(TKolvantaIni::GetIniName()), kept);

    TScratchFolder over;
    over.CopyFixture(kKept, TKolvantaIni::GetIniName());
    TKolvantaIni ini;
    ini.Read(over.Path());
    // The file is emptied between Read and Write because Write keeps sections it does not own;
    // what is compared then comes from the fields alone.
    over.Write(TKolvantaIni::GetIniName(), "");
    ini.Write(over.Path());
    EXPECT_EQ(over.Read(TKolvantaIni::GetIniName()), kept);
}

}  // namespace
