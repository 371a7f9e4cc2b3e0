/*
 * Checks the OU010 writer, which sorts members by kind into files that differ in the last letter
 * of their extension, and the look-up of species and grade codes behind it. The fixture lays out a
 * project folder with a house code, a master folder with NaigaiNC.ini and an output folder; a run
 * prepares the writer, collects the members and writes the files. LookupSpeciesGrade takes the
 * material's name from the global master tables and its codes from the ini file, so a test can
 * change either and call it without a writer. The functions that format numbers and choose the end
 * work are tested on their own. Record lengths are in hundredths of a millimetre.
 */
#include "core/paths/open_project_testing.h"
#include "nc/OU010/ou010_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "nc/tests/kako_builder.h"
#include "machining/nc_field_values.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

using nc_ou010::TOU010Writer;

namespace {

// The paths of dataDir, mastDir and set are all made from folder, so it must stay the first
// member.
class OU010Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Out());
        ForceDirectories(folder.Path() + "Master");
        SetCode("12345678");
        gMastSet = std::make_unique<TMastSet>();
        // The part before "?" is looked up under [樹種] and the part after it under [等級]. With the
        // rows below, material 7 gives 12 and 04, written as "1204".
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?特一");
        TStringList ini;
        for (const char* l : {"[樹種]", "Count=2", "1=ヒノキ,3", "2=スギ,12", "[等級]", "Count=1", "1=特一,4"})
            ini.Add(l);
        ini.SaveToFile(folder.Path() + "Master/NaigaiNC.ini");
    }
    void TearDown() override { gMastSet.reset(); }
    // Item 9 is the house code. It is read in PrepareNcOutput, so a change must come before that
    // call.
    void SetCode(const std::string& Code) {
        TBuilder b;
        b.SetItem(9, Code);
        b.Save(Project());
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Out() const { return folder.Path() + "out/"; }
    // The name holds the last five characters of the code set in SetUp, so this helper fits only
    // tests that leave 12345678 in place.
    std::string File(char Letter) const { return LoadFileBytes(Out() + "H45678.A" + Letter); }
    // The writer comes from the test, which must hand in a new one for each run.
    void Run(TOU010Writer& W, std::initializer_list<TKakoData*> Members) {
        W.PrepareNcOutput(*set);
        for (TKakoData* k : Members) W.CollectNcMembers(*set, false, env, *k, nullptr);
        std::string path = Out();
        W.WriteNcFiles(*set, path, 1);
        EXPECT_EQ(path, Out());
    }
    // Five characters of house code, then the name 見本邸 filled up with blanks: 6 bytes and 34
    // blanks make a field of 40.
    static std::string Header() { return "45678見本邸" + std::string(34, ' ') + "\r\n"; }

    TPrivateFolder folder{"nuperaku-ou010-"};
    TScopedOpenProjectDir dataDir{Project()};
    TScopedGlobal<std::string> mastDir{gMastDir, folder.Path() + "Master"};
    std::unique_ptr<TNCSet> set = std::make_unique<TNCSet>(folder.Path() + "Master", folder.Path() + "j.ini",
                                                           folder.Path() + "m.ini");
    TErrorEnvSet env;
};

TEST_F(OU010Writer, OneShortRafterFillsTheRafterFileOnly) {
    // Put there beforehand to show that a run neither rewrites nor removes the file with letter H.
    SaveFileBytes(Out() + "H45678.AH", "kept");
    TKakoBuilder r;
    r.MemberKind(12).Name("1").Size(25000, 4500, 4550).MaterialCode(7);
    TOU010Writer w;
    Run(w, {&r.Get()});
    // The section is written as 46x 45, since 45.5 mm rounds up. The length of 250 mm is raised to
    // 00300, and 0001 is the member's name in four digits. The last line has the work codes 09 and
    // 09 of the two ends and three parameters for each.
    EXPECT_EQ(File('C'), Header() + "1204 46x 45\r\n*00300" + "0001" + std::string(11, ' ') + "\r\n" +
                             " 0909" + "     0     0     0" + "     0     0     0\r\n");
    // These files are written even without a member, with the header alone.
    for (char c : std::string("ABDEFGI")) EXPECT_EQ(File(c), Header()) << c;
    EXPECT_EQ(File('H'), "kept");
}

// Tables whose counts say billions over the rows they hold: the look-up
// reads those rows, at once; a name they lack is refused naming the rows
// held, not the count.
TEST_F(OU010Writer, AFarCountLooksUpTheRowsTheTableHolds) {
    TStringList ini;
    for (const char* l : {"[樹種]", "Count=999999999", "1=ヒノキ,3", "[等級]", "Count=2147483647", "2=特一,4"})
        ini.Add(l);
    ini.SaveToFile(folder.Path() + "Master/NaigaiNC.ini");
    // Neither -1 is a code the look-up can return, so a value it did not set would show.
    int species = -1, grade = -1;
    try {
        TOU010Writer::LookupSpeciesGrade(7, species, grade);
        ADD_FAILURE() << "taken as " << species;
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message().find("[樹種] 1～1 のどの行にも「スギ」がない"), std::string::npos) << e.Message();
    }
    // Index 2 is the row "1=ヒノキ,3", which now names スギ. The grade is found in row 2 although there
    // is no row 1, so a gap in the numbers does not end the search.
    ini.Put(2, "1=スギ,3");
    ini.SaveToFile(folder.Path() + "Master/NaigaiNC.ini");
    TOU010Writer::LookupSpeciesGrade(7, species, grade);
    EXPECT_EQ(species, 3);
    EXPECT_EQ(grade, 4);
}

// A hand-edited code that is no whole number, or past the two digits the
// section line writes it in (100 would push the line a column on, -1 writes
// "-1"), stops the look-up naming the file, the key and the row; a count
// that is no whole number too. 99 and 0, the ends of the field, are taken.
TEST_F(OU010Writer, ACodeNoTwoDigitsHoldStopsTheRunNamingItsKey) {
    const std::string path = folder.Path() + "Master/NaigaiNC.ini";
    struct Case {
        const char* Row;
        const char* Named;  // nullptr: taken
        int Species;
    } cases[] = {{"2=スギ,1e1", "[樹種] 2=スギ,1e1", 0},   {"2=スギ,100", "[樹種] 2=スギ,100", 0},
                 {"2=スギ,-1", "[樹種] 2=スギ,-1", 0},     {"2=スギ,1.5", "[樹種] 2=スギ,1.5", 0},
                 {"2=スギ,99", nullptr, 99},               {"2=スギ,0", nullptr, 0}};
    // Each case replaces row 2, the one the material needs; row 1 stays valid throughout. "1e1" is
    // refused for its form, although it could be read as ten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Row);
        TStringList ini;
        for (const char* l : {"[樹種]", "Count=2", "1=ヒノキ,3", c.Row, "[等級]", "Count=1", "1=特一,4"}) ini.Add(l);
        ini.SaveToFile(path);
        int species = -1, grade = -1;
        if (!c.Named) {
            TOU010Writer::LookupSpeciesGrade(7, species, grade);
            EXPECT_EQ(species, c.Species);
            EXPECT_EQ(grade, 4);
            continue;
        }
        try {
            TOU010Writer::LookupSpeciesGrade(7, species, grade);
            ADD_FAILURE() << "taken as " << species;
        } catch (const EConvertError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.Named), std::string::npos) << e.Message();
        }
    }
    TStringList ini;
    // The row itself would match, so it is the count alone that has to stop the look-up.
    for (const char* l : {"[樹種]", "Count=1e1", "1=スギ,12"}) ini.Add(l);
    ini.SaveToFile(path);
    int species = -1, grade = -1;
    try {
        TOU010Writer::LookupSpeciesGrade(7, species, grade);
        ADD_FAILURE() << "taken";
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message().find("[樹種] Count=1e1"), std::string::npos) << e.Message();
    }
}

TEST_F(OU010Writer, NumberFormats) {
    // Hundredths become whole millimetres, rounded and filled up to the width with the given
    // character: 45.5 gives " 46" and 2730.4 gives "02730".
    EXPECT_EQ(nc_ou010::FormatScaled(3, ' ', 0, 4550), " 46");
    EXPECT_EQ(nc_ou010::FormatScaled(5, '0', 0, 273040), "02730");
    // Six digits in a five-digit field: refused, not cut to its last five.
    EXPECT_THROW(nc_ou010::FormatScaled(5, '0', 0, 12345600), ENcFieldValue);
    // Parameters are in tenths of a millimetre, in six places: 1800 is 18.0 mm, so 180.
    EXPECT_EQ(nc_ou010::FormatParam(1800), "   180");
}

// A longer code keeps its last five characters, and a shorter one is filled with zeros from the
// left, so an empty code gives five zeros.
TEST_F(OU010Writer, HouseCodeToFiveCharacters) {
    struct Case {
        const char *Code, *Five;
    } cases[] = {{"12345678", "45678"}, {"123", "00123"}, {"", "00000"}};
    for (const auto& c : cases) {
        SetCode(c.Code);
        TOU010Writer w;
        w.PrepareNcOutput(*set);
        EXPECT_EQ(w.HouseCode5(), c.Five);
    }
    // Five characters long, so it is used unchanged. PrepareNcOutput takes it, and the slash is
    // refused when the file name is needed in WriteNcFiles.
    SetCode("ab/cd");
    TOU010Writer w;
    w.PrepareNcOutput(*set);
    std::string path = Out();
    EXPECT_THROW(w.WriteNcFiles(*set, path, 1), EInOutError);
}

TEST_F(OU010Writer, EqualSectionsShareOneLineLongestFirst) {
    // The shorter joist is collected first, so the expected order shows the sorting. Both are 45 x
    // 45 and share one section line; the kind 20 member goes to file B.
    TKakoBuilder a, b, j;
    a.MemberKind(7).Name("1").Size(182000, 4500, 4500);
    b.MemberKind(7).Name("2").Size(273000, 4500, 4500);
    j.MemberKind(20).Name("3").Size(273000, 10500, 3000);
    TOU010Writer w;
    Run(w, {&a.Get(), &b.Get(), &j.Get()});
    const std::string blank = "     0     0     0";
    // No material was given, so the section line starts with 0000. In "*027300002" the length is
    // 02730 and the name 0002.
    EXPECT_EQ(File('A'), Header() + "0000 45x 45\r\n" + "*027300002" + std::string(11, ' ') + "\r\n 2020" + blank +
                             blank + "\r\n*018200001" + std::string(11, ' ') + "\r\n 2020" + blank + blank + "\r\n");
    // A stud gets blank codes and zero parameters.
    EXPECT_EQ(File('B'), Header() + "0000 30x105\r\n*027300003" + std::string(11, ' ') + "\r\n     " + blank +
                             blank + "\r\n");
}

// A wall brace's two end cuts at each end, as the wall framing build leaves
// them (start first, start second, end first, end second), in tenths of a mm.
TEST_F(OU010Writer, BraceEndsCarryTheRecordsEndCuts) {
    TKakoBuilder b;
    b.MemberKind(15).Name("4").Size(300000, 9000, 4500);
    TKakoData& k = b.Get();
    // The first four values are the cuts, two for each end, and are written in tenths: 1230 is
    // 12.3 mm, so 123. The third parameter of each end stays 0, and the fifth value must not
    // appear in the line.
    const double cuts[5] = {1230, 4560, 7890, 1000, 9990};
    for (size_t i = 0; i < 5; ++i) k.EndValues.BraceCut[i] = cuts[i];
    TOU010Writer w;
    Run(w, {&k});
    EXPECT_NE(File('D').find("\r\n 0000   123   456     0   789   100     0\r\n"), std::string::npos) << File('D');
}

TEST(OU010Work, RafterAndFasciaEnds) {
    TKakoData k;
    k.KakoKind = 12;
    k.Height = 4500;
    k.Width = 4500;
    k.PitchRatio = 400;
    nc_ou010::TNCDataWork d;
    d.Length = 300000;
    nc_ou010::TNCWorkParam w;
    // The flags choose the end work: the first gives 005, the third 006, and with none set and no
    // outline it is 009. The 180 is 18.0 mm, which equals 45 mm times 0.4.
    nc_ou010::RafterWork(1, 0, 0, k, d, w);
    EXPECT_EQ(w.Code, "005");
    EXPECT_EQ(w.Params[0], "   180");
    nc_ou010::TNCWorkParam e;
    nc_ou010::RafterWork(0, 0, 1, k, d, e);
    EXPECT_EQ(e.Code, "006");
    EXPECT_EQ(e.Params[0], "   750");
    nc_ou010::TNCWorkParam s;
    nc_ou010::RafterWork(0, 0, 0, k, d, s);  // no outline
    EXPECT_EQ(s.Code, "009");

    k.KakoKind = 18;
    // The highest index, not the count: the outline has four corners, 0 to 3. Corner 0 is A and
    // corner 3 is B, the two whose x values are compared.
    k.SlopedBlock.PlanOutlineHigh = 3;
    k.SlopedBlock.PlanOutline[0] = {1000, 0};
    k.SlopedBlock.PlanOutline[1] = {1000, 500};
    k.SlopedBlock.PlanOutline[2] = {0, 500};
    k.SlopedBlock.PlanOutline[3] = {500, 0};
    nc_ou010::TNCWorkParam b;
    nc_ou010::FasciaWork(0, 0, k, d, b);  // B.x 500 below A.x 1000
    EXPECT_EQ(b.Code, "071");
    nc_ou010::TNCWorkParam b1;
    // The second argument picks the other end. The parameter is the difference in x, 1000 - 500 =
    // 500 hundredths, or 50 tenths.
    nc_ou010::FasciaWork(0, 1, k, d, b1);
    EXPECT_EQ(b1.Code, "084");
    EXPECT_EQ(b1.Params[0], "    50");
    // The same outline and arguments give another code for kind 19: 083 instead of 084.
    k.KakoKind = 19;
    nc_ou010::TNCWorkParam f1;
    nc_ou010::FasciaWork(0, 1, k, d, f1);
    EXPECT_EQ(f1.Code, "083");
    // With B moved onto A the x values are equal, and the plain end 070 replaces 071.
    k.SlopedBlock.PlanOutline[3] = {1000, 0};
    k.KakoKind = 18;
    nc_ou010::TNCWorkParam eq;
    nc_ou010::FasciaWork(0, 0, k, d, eq);
    EXPECT_EQ(eq.Code, "070");
}

// A species or grade name a section that lists names lacks would be
// written as "00", the format's none: it stops the run naming the file,
// the section, its rows and the name. No file, no section, an empty
// section or a material with no grade part is that none, as the format has it.
TEST_F(OU010Writer, ANameItsSectionLacksStopsTheRunNamingItsSection) {
    const std::string path = folder.Path() + "Master/NaigaiNC.ini";
    // The "?" is there but nothing follows it, so this material has a species and no grade.
    AddMasterRow(gMastSet->GetSheet(0), 8, "スギ?");
    // Names are compared as written: a table that lists 杉 does not serve スギ. In the first case the
    // species is found and the grade is what stops the run. The cases taken with 0 are those where
    // there is nothing to look in or nothing to look for.
    struct Case {
        std::vector<const char*> Lines;  // empty: no file
        Integer Material;
        const char* Named;  // nullptr: taken
        int Species, Grade;
    } cases[] = {
        {{"[樹種]", "Count=2", "1=ヒノキ,3", "2=スギ,12", "[等級]", "Count=2", "1=特二,5", "2=１等,6"}, 7,
         "[等級] 1～2 のどの行にも「特一」がない", 0, 0},
        {{"[樹種]", "Count=1", "1=杉,12", "[等級]", "Count=1", "1=特一,4"}, 7, "[樹種] 1～1 のどの行にも「スギ」がない", 0, 0},
        {{"[樹種]", "Count=1", "1=スギ,12"}, 7, nullptr, 12, 0},
        {{"[樹種]", "Count=0", "[等級]", "Count=0"}, 7, nullptr, 0, 0},
        {{"[樹種]", "Count=1", "1=スギ,12", "[等級]", "Count=1", "1=特一,4"}, 8, nullptr, 12, 0},
        {{"[樹種]", "Count=1", "1=スギ,12", "[等級]", "Count=1", "1=特一,4"}, -1, nullptr, 0, 0},
        {{}, 7, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Named ? c.Named : "taken");
        // Removes the file of SetUp or of the previous case; otherwise the case without lines
        // would still find a table.
        DeleteFile(path);
        if (!c.Lines.empty()) {
            TStringList ini;
            for (const char* l : c.Lines) ini.Add(l);
            ini.SaveToFile(path);
        }
        int species = -1, grade = -1;
        if (!c.Named) {
            TOU010Writer::LookupSpeciesGrade(c.Material, species, grade);
            EXPECT_EQ(species, c.Species);
            EXPECT_EQ(grade, c.Grade);
            continue;
        }
        try {
            TOU010Writer::LookupSpeciesGrade(c.Material, species, grade);
            ADD_FAILURE() << "taken as " << species << " " << grade;
        } catch (const EConvertError& e) {
            // The search covers the whole sentence, so the path, section, row range and name must
            // stand in this order.
            EXPECT_NE(e.Message().find("NaigaiNC.ini（" + path + "）の " + c.Named + "ため、NCデータを出力できません。"),
                      std::string::npos)
                << e.Message();
        }
    }
}

}  // namespace
