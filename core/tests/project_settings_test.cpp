#include "core/settings/project_settings.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"

namespace {

TEST(DataWork, EmptyFolderGivesEveryDefault) {
    TScratchFolder dir;
    TDataWorkFile dw;
    dw.Read(dir.Dir());
    EXPECT_EQ(dw.CreateDate, -1);  // no BUILD.DAT either
    EXPECT_EQ(dw.PaperSize, 6);
    EXPECT_EQ(dw.ScaleSize, 50);
    EXPECT_EQ(dw.OffsetXDan, 50);
    EXPECT_EQ(dw.ShikuchiEnvName, "初期設定");
    EXPECT_EQ(dw.SumikiHSpec, 105);
    EXPECT_EQ(dw.Naming.XStartKana, "0");
    EXPECT_EQ(dw.Naming.YSpanDown, -1);
    EXPECT_EQ(dw.Kouzou.SnowWeight, 20);
    EXPECT_EQ(dw.Danmen.SnowWeight, 0);
    EXPECT_EQ(dw.Kouzou.Shear.Max, 50);
    EXPECT_EQ(dw.Danmen.Stress.Top, 10);
    EXPECT_DOUBLE_EQ(dw.Kouzou.StandardShear, 0.2);
    EXPECT_EQ(dw.Kouzou.BearingFe, 50000);
    EXPECT_DOUBLE_EQ(dw.Danmen.Spans[0].FloorInner, -1);
    EXPECT_THROW(dw.Write(""), EInOutError);
}

TEST(DataWork, OlderKeysAndCreationDateFromBuildDat) {
    TScratchFolder dir;
    dir.CopyFixture("settings/DataWork.ini");
    dir.Write("BUILD.DAT", "x");
    TDataWorkFile dw;
    dw.Read(dir.Dir());
    EXPECT_EQ(dw.CreateDate, FileAge(dir.Path() + "BUILD.DAT"));
    EXPECT_NE(dw.CreateDate, -1);
    EXPECT_EQ(dw.ScaleSize, 30);  // 縮尺 3 of the older list
    EXPECT_EQ(dw.PaperSize, 4);
    EXPECT_DOUBLE_EQ(dw.Danmen.Spans[0].FloorInner, 3.6);  // 床スパン_105 = 360
    EXPECT_DOUBLE_EQ(dw.Danmen.Spans[1].FloorInner, -1);   // an older 0
    EXPECT_DOUBLE_EQ(dw.Danmen.Spans[2].FloorInner, 2.5);  // the newer key wins
    EXPECT_DOUBLE_EQ(dw.Danmen.Spans[2].RoofInner, 4.55);
    EXPECT_EQ(dw.Danmen.SnowWeight, 30);
    EXPECT_EQ(dw.Kouzou.KeisanRoute, 2);
    EXPECT_EQ(dw.Kouzou.SnowDepth, 50);
    EXPECT_EQ(dw.MetalMakerName, "表金物");
}

TEST(DataWork, ScaleIndexOutOfRangeReads50) {
    for (const char* index : {"16", "-1"}) {
        TScratchFolder dir;
        dir.Write("DataWork.ini", std::string("[表示環境]\r\n縮尺=") + index + "\r\n");
        TDataWorkFile dw;
        dw.Read(dir.Dir());
        EXPECT_EQ(dw.ScaleSize, 50) << index;
    }
}

// The sections a command stores with a model change, kept and put back:
// the file byte for byte as it was, every other section as it is now; a
// section the file lacked goes again, unless every save stores it (a file
// without it reads as cut).
TEST(DataWork, SectionsPutBackLeaveTheOtherSectionsAsTheyAre) {
    TScratchFolder dir;
    dir.CopyFixture("settings/DataWork.ini");
    const std::string file = dir.Path() + "DataWork.ini";
    TMemIniFile(file).UpdateFile();  // the file as the program writes it
    const std::string before = LoadFileBytes(file);
    const std::vector<std::string> sections = {"仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ", "名称"};
    const std::string image = TDataWorkFile::SectionsImage(dir.Dir(), sections);
    {
        TMemIniFile ini(file);
        ASSERT_FALSE(ini.SectionExists("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ"));
        ASSERT_FALSE(ini.SectionExists("名称"));
        ini.WriteString("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ", "羽子板ﾏｽﾀｰID", "7");
        ini.UpdateFile();
    }
    ASSERT_NE(LoadFileBytes(file), before);
    TDataWorkFile::RestoreSections(dir.Dir(), sections, image);
    EXPECT_EQ(LoadFileBytes(file), before);
    {
        TMemIniFile ini(file);
        ini.WriteString("名称", "X通り名", "い");
        ini.UpdateFile();
    }
    TDataWorkFile::RestoreSections(dir.Dir(), sections, image);
    EXPECT_EQ(TMemIniFile(file).ReadString("名称", "X通り名", ""), "い");

    // A section the file held comes back with its lines, byte for byte;
    // another section changed since stays as it is now.
    const std::string named = LoadFileBytes(file);
    const std::string image2 = TDataWorkFile::SectionsImage(dir.Dir(), sections);
    {
        TMemIniFile ini(file);
        ini.WriteString("名称", "X通り名", "あ");
        ini.WriteString("名称", "Y通り名", "ア");
        ini.UpdateFile();
    }
    TDataWorkFile::RestoreSections(dir.Dir(), sections, image2);
    EXPECT_EQ(LoadFileBytes(file), named);
    {
        TMemIniFile ini(file);
        ini.WriteString("名称", "X通り名", "あ");
        ini.WriteString("利用者の節", "メモ", "変えた");
        ini.UpdateFile();
    }
    TDataWorkFile::RestoreSections(dir.Dir(), sections, image2);
    TMemIniFile after(file);
    EXPECT_EQ(after.ReadString("利用者の節", "メモ", ""), "変えた");
    EXPECT_EQ(after.ReadString("名称", "X通り名", ""), "い");
    EXPECT_EQ(TDataWorkFile::SectionsImage(dir.Dir(), sections), image2);

    // A damaged image changes nothing.
    const std::string now = LoadFileBytes(file);
    EXPECT_THROW(TDataWorkFile::RestoreSections(dir.Dir(), sections, "5:1"), EReadError);
    EXPECT_EQ(LoadFileBytes(file), now);
}

TEST(DataWork, WriteRewritesOwnSectionsOnly) {
    TScratchFolder dir;
    dir.CopyFixture("settings/DataWork.ini");
    TDataWorkFile dw;
    dw.Read(dir.Dir());
    dw.Kouzou.ZoneFactorZ = 0.9;
    dw.Naming.XName = "い";
    dw.Write(dir.Dir());

    TMemIniFile raw(dir.Path() + "DataWork.ini");
    EXPECT_EQ(raw.ReadInteger("表示環境", "縮尺サイズ", 0), 30);
    EXPECT_FALSE(raw.ValueExists("表示環境", "縮尺"));
    EXPECT_FALSE(raw.ValueExists("表示環境", "余分なキー"));
    EXPECT_EQ(raw.ReadString("構造計算", "独自キー", ""), "残る");
    EXPECT_EQ(raw.ReadString("利用者の節", "メモ", ""), "そのまま");
    EXPECT_EQ(raw.ReadInteger("断面算定", "床スパン_105", 0), 360);  // never written
    EXPECT_FALSE(raw.ValueExists("断面算定", "床（内部）スパン_105"));
    TStringList keys;
    raw.ReadSection("表示環境", keys);
    ASSERT_EQ(keys.Count(), 9);
    EXPECT_EQ(keys[1], "縮尺サイズ");
    EXPECT_EQ(keys[5], "用紙サイズ断面");

    TDataWorkFile back;
    back.Read(dir.Dir());
    EXPECT_DOUBLE_EQ(back.Kouzou.ZoneFactorZ, 0.9);
    EXPECT_EQ(back.Naming.XName, "い");
    EXPECT_EQ(back.Kouzou.KeisanRoute, 2);
    EXPECT_EQ(back.ScaleSize, 30);
    EXPECT_EQ(back.PanelLayout, "");
}

}  // namespace

namespace {

std::string LfOnly(std::string s) {
    for (size_t i; (i = s.find("\r\n")) != std::string::npos;) s.erase(i, 1);
    return s;
}

std::string ShippedSample() {
    return LoadFileBytes(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/サンプル住宅/DataWork.ini");
}

}  // namespace

// A file cut short reads defaults for what it lost: the cut is told apart
// from a whole file by the empty line every save puts after its last section.
TEST(DataWork, AFileCutShortIsTold) {
    TScratchFolder saved;
    TDataWorkFile dw;
    dw.Kouzou.KeisanRoute = 2;
    dw.MetalMakerName = "表金物";
    dw.Write(saved.Dir());
    const std::string whole = saved.Read("DataWork.ini");
    const size_t route = whole.find("計算ルート=2\r\n");
    ASSERT_NE(route, std::string::npos);
    const size_t routeLineEnd = route + std::string("計算ルート=2\r\n").size();

    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    } const cases[] = {
        {"as saved", whole, ""},
        {"no bytes", "", "ファイルが空です"},
        {"line breaks only", "\r\n\r\n", "ファイルが空です"},
        {"cut inside a key", whole.substr(0, route + 3), "ファイルが途中で切れています"},
        {"cut inside a value", whole.substr(0, route + std::string("計算ルート=").size()), "ファイルが途中で切れています"},
        {"cut after a whole line", whole.substr(0, routeLineEnd),
         "ファイルが途中で切れています（[構造計算] に １階ＲＣ混構造 がありません）"},
        {"cut inside a line break", whole.substr(0, routeLineEnd - 1), "ファイルが途中で切れています"},
        {"LF line breaks", LfOnly(whole), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TScratchFolder dir;
        dir.Write("DataWork.ini", c.bytes);
        EXPECT_EQ(TDataWorkFile::DamageIn(dir.Dir()), c.why);
    }
    TScratchFolder none;
    EXPECT_EQ(TDataWorkFile::DamageIn(none.Dir()), "") << "a missing file gives the defaults";
    EXPECT_EQ(TDataWorkFile::DamageIn(""), "") << "no project";
}

// A cut that lands on the empty line after a section leaves a file that ends
// whole: what it lost is a section every save stores. The shipped sample
// holds 計算ルート 2, Z 1 and Vo 34, which its defaults (0, -1, -1) would
// replace; every shorter prefix of it is damaged, the whole file is not, nor
// the file without its closing empty line, as a text editor may save it.
TEST(DataWork, EveryCutOfTheShippedSampleIsTold) {
    const std::string whole = ShippedSample();
    ASSERT_EQ(whole.size(), 2434u);
    TScratchFolder dir;
    dir.Write("DataWork.ini", whole);
    EXPECT_EQ(TDataWorkFile::DamageIn(dir.Dir()), "");
    int silent = 0;
    ASSERT_TRUE(whole.ends_with("\r\n\r\n"));
    const size_t edited = whole.size() - 2;
    dir.Write("DataWork.ini", whole.substr(0, edited));
    EXPECT_EQ(TDataWorkFile::DamageIn(dir.Dir()), "") << "as a text editor saves it";
    for (size_t n = 0; n < whole.size(); ++n) {
        if (n == edited) continue;
        dir.Write("DataWork.ini", whole.substr(0, n));
        if (TDataWorkFile::DamageIn(dir.Dir()).empty()) {
            ++silent;
            ADD_FAILURE() << "a cut at byte " << n << " reads as whole";
        }
    }
    EXPECT_EQ(silent, 0);

    // Its last section is [DXF読込]: cut just before it, the file ends in the
    // empty line after [名称].
    const size_t last = whole.find("[DXF読込]");
    ASSERT_NE(last, std::string::npos);
    dir.Write("DataWork.ini", whole.substr(0, last));
    EXPECT_EQ(TDataWorkFile::DamageIn(dir.Dir()), "ファイルが途中で切れています（[DXF読込] がありません）");
}

// What an older file lacks and the reader takes from elsewhere does not make
// it damaged: the creation date (BUILD.DAT's age), 縮尺サイズ beside the older
// 縮尺, the panel layout (the method's name). A key that no older form
// stands for does.
TEST(DataWork, AnOlderFileIsNotTakenForACutOne) {
    TScratchFolder saved;
    TDataWorkFile dw;
    dw.Read(saved.Dir());
    dw.Write(saved.Dir());
    const std::string whole = saved.Read("DataWork.ini");
    auto without = [](std::string text, const std::string& line) {
        const size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos) text.erase(at, line.size());
        return text;
    };
    std::string older = without(without(whole, "[Date]\r\nCreateDate=-1\r\n\r\n"), "割付=\r\n");
    older.replace(older.find("縮尺サイズ=50"), std::string("縮尺サイズ=50").size(), "縮尺=5");
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    } const cases[] = {
        {"older file", older, ""},
        {"no scale at all", without(whole, "縮尺サイズ=50\r\n"),
         "ファイルが途中で切れています（[表示環境] に 縮尺サイズ がありません）"},
        {"a calculation key gone", without(whole, "計算ルート=0\r\n"),
         "ファイルが途中で切れています（[構造計算] に 計算ルート がありません）"},
        {"only the bolt dialog's section", "[仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ]\r\n羽子板自動配置=1\r\n\r\n",
         "ファイルが途中で切れています（[Version] がありません）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TScratchFolder dir;
        dir.Write("DataWork.ini", c.bytes);
        EXPECT_EQ(TDataWorkFile::DamageIn(dir.Dir()), c.why);
    }
}

// What a cut file lost, as the way out lists it: every key a save stores and
// the file lacks, and the key of a line cut inside its value, whose value
// reads short (２階平均梁背 150 cut to 15).
TEST(DataWork, WhatACutFileLostIsListedBySection) {
    TScratchFolder saved;
    TDataWorkFile dw;
    dw.Read(saved.Dir());
    dw.Write(saved.Dir());
    const std::string whole = saved.Read("DataWork.ini");
    const size_t depth = whole.find("２階平均梁背=150");
    ASSERT_NE(depth, std::string::npos);
    TScratchFolder dir;
    dir.Write("DataWork.ini", whole.substr(0, depth + std::string("２階平均梁背=15").size()));
    const std::vector<std::string> lost = TDataWorkFile::LostIn(dir.Dir());
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0],
              "[構造計算] ２階平均梁背（行が途中で切れています）, Ｒ階平均梁背, ２階平均梁幅, Ｒ階平均梁幅, "
              "外周横架材接合部下屋の付け根, 外周横架材接合部入隅部, 外周横架材接合部中間部, 外周横架材接合部その他, "
              "構造計算書No.手入力, 構造計算書No., 構造計算用構造上の特徴, 構造計算用構造計算方針, "
              "構造計算用基礎・地盤説明書, 特定行政庁で定める規則");
    // Edited by hand and saved without its last empty line: its last line
    // may be whole, but cannot be told from one cut short.
    dir.Write("DataWork.ini", whole.substr(0, whole.size() - 4));
    ASSERT_NE(TDataWorkFile::DamageIn(dir.Dir()), "");
    EXPECT_EQ(TDataWorkFile::LostIn(dir.Dir()),
              std::vector<std::string>{"[構造計算] 特定行政庁で定める規則（行が途中で切れています）"});
    dir.Write("DataWork.ini", whole);
    EXPECT_TRUE(TDataWorkFile::LostIn(dir.Dir()).empty());
}
