/*
 * Checks how the program settings go between fields and the ini file: comma lists, defaults for a
 * missing file, and a read, change, write and read again in one scratch folder. The written file
 * is also opened as a raw ini, since some rules, such as a key stored empty against a key left
 * out, do not show in the fields. The last test places a form without any file.
 */
#include "core/settings/program_ini.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "model/tables/object_lists.h"
#include "platform/ini_file.h"

namespace {

// Copies the list into a vector so that gtest can compare it whole and print both sides on
// failure.
std::vector<std::string> Items(const TStringList& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    return v;
}

TEST(ProgramIni, CommaListsKeepInnerEmptiesAndDropTheLast) {
    struct Case {
        std::string value;
        std::vector<std::string> items;
    };
    const Case cases[] = {{"/a/,/b/", {"/a/", "/b/"}}, {"/a/,", {"/a/"}}, {",/a/", {"", "/a/"}}, {"", {}},
                          {"/表/,ソ", {"/表/", "ソ"}}};
    for (const auto& c : cases) {
        TStringList l;
        SplitIniList(c.value, l);
        EXPECT_EQ(Items(l), c.items) << c.value;
        // A closing comma is lost in the split: "/a/," gives the one item "/a/", which joins to
        // "/a/". Such values cannot come back as they were.
        if (c.value.empty() || c.value.back() != ',') {
            EXPECT_EQ(JoinIniList(l), c.value);
        }
    }
}

TEST(ProgramIni, MissingFileGivesDefaults) {
    TScratchFolder dir;
    TKolvantaIni ini;
    ini.Read(dir.Path());
    EXPECT_EQ(ini.SortIndex, 3);
    EXPECT_EQ(ini.DataConvIndex, -1);
    EXPECT_EQ(ini.DataCompDir, dir.Path());
    EXPECT_EQ(ini.DataPath, "");
    EXPECT_EQ(Items(ini.DataPathList), std::vector<std::string>{dir.Path() + "Data/"});
    EXPECT_EQ(Items(ini.MasterBackupPathList), std::vector<std::string>{dir.Path()});
    EXPECT_EQ(ini.DataConv_KV, dir.Path() + "Data/");
    EXPECT_EQ(ini.DateFormat, "yyyy\"/\"m\"/\"d");
    EXPECT_EQ(ini.TimeFormat, "hh\":\"nn");
    EXPECT_EQ(ini.StressForm.Lists.Count(), 0);
    EXPECT_EQ(TKolvantaIni::GetIniName(), "Nuperaku_Hekiryo.ini");
    EXPECT_EQ(GetProductName(), "ぬぺらく壁量");
}

TEST(ProgramIni, ReadsTheFileAndWriteKeepsForeignSections) {
    TScratchFolder dir;
    dir.CopyFixture("settings/Nuperaku_Hekiryo.ini");
    TKolvantaIni ini;
    // Set before Read, so that the check further down can tell a field left alone from one reset
    // to a default.
    ini.SetFilter(1, "前の値");
    ini.Read(dir.Path());
    EXPECT_EQ(ini.SortIndex, 5);
    EXPECT_TRUE(ini.SortMuki);
    EXPECT_EQ(ini.DataPath, "/srv/物件データ/");
    EXPECT_EQ(Items(ini.DataPathList), (std::vector<std::string>{"/a/表", "/b/"}));
    EXPECT_EQ(Items(ini.ODataPathList), (std::vector<std::string>{"", "/c/"}));
    EXPECT_EQ(ini.DateFormat, "yyyy\"年\"m\"月\"d\"日\"");
    // Count 2 with only key 1: two entries, the second empty.
    EXPECT_EQ(Items(ini.ErrorListPlaces), (std::vector<std::string>{"10,20,300,400,50", ""}));
    EXPECT_EQ(ini.BlendPosition(0), 30);
    EXPECT_EQ(ini.BlendPosition(1), 0);  // above 50
    EXPECT_EQ(ini.BlendPosition(2), 0);  // unreadable
    EXPECT_EQ(ini.GetFilter(0), "山田邸");
    EXPECT_EQ(ini.GetFilter(1), "前の値");  // a missing key keeps the field
    EXPECT_EQ(ini.StressForm.Top, 11);
    EXPECT_EQ(Items(ini.StressForm.Lists), (std::vector<std::string>{"100", "200"}));

    // An emptied list must still be written as a key with no value; were the key left out, the
    // next Read would put the default folder entry back.
    ini.DataPathList.Clear();
    ini.SetNCCheckJExe("/opt/check");
    ini.Write(dir.Path());

    TMemIniFile raw(dir.Path() + "Nuperaku_Hekiryo.ini");
    EXPECT_EQ(raw.ReadString("よその設定", "鍵", ""), "値");
    EXPECT_TRUE(raw.ValueExists("Path", "DataPathList"));
    TStringList keys;
    raw.ReadSection("NCCheckExe", keys);
    EXPECT_EQ(Items(keys), std::vector<std::string>{"NCCheckJExe"});
    // The fallback "none" would come back if the key were missing, so "" proves that the empty
    // second entry was stored.
    EXPECT_EQ(raw.ReadString("ｴﾗｰﾘｽﾄ", "2", "none"), "");

    TKolvantaIni back;
    back.Read(dir.Path());
    EXPECT_EQ(back.DataPathList.Count(), 0);  // stored empty, not the default entry
    EXPECT_EQ(back.NCCheckJExe, "/opt/check");
    EXPECT_EQ(Items(back.ODataPathList), Items(ini.ODataPathList));
    EXPECT_EQ(Items(back.ErrorListPlaces), Items(ini.ErrorListPlaces));
    EXPECT_EQ(back.GetFilter(1), "前の値");
    EXPECT_EQ(back.DateFormat, ini.DateFormat);
}

TEST(ProgramIni, FormPlacementKeepsTheDesignSizeWhenNoneStored) {
    TFormSaveRec rec;
    // The fresh record holds 0 for the position, which is applied, but no stored width, so the
    // form keeps its 640.
    TFormBounds form{5, 6, 640, 480};
    rec.ApplyTo(&form);
    EXPECT_EQ(form.Top, 0);
    EXPECT_EQ(form.Left, 0);
    EXPECT_EQ(form.Width, 640);
    rec.TakeFrom(&form);
    EXPECT_EQ(rec.Height, 480);
    rec.ApplyTo(nullptr);
}

}  // namespace
