// Every command that builds, places or writes output declares with its row
// of the operation table the project's files it reads: walked over the
// table, so a command added to the 自動配置 or 出力 menu without its marks
// fails here (on a damaged project it would refuse whatever the load lost).

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/operations/operation_codes.h"
#include "core/paths/open_project_testing.h"
#include "editor/commands/load_refusals.h"
#include "editor/operations/operation_table.h"
#include "model/tables/building_model.h"
#include "core/paths/program_paths.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace load_refusal_rows_test {

namespace {

TEST(LoadRefusalRows, EveryCommandThatBuildsPlacesOrWritesHasItsRow) {
    int builders = 0;
    for (int op = 0; op < cOpeTypeCount; ++op) {
        const TOpeType o = static_cast<TOpeType>(op);
        if (!BuildsPlacesOrWrites(o)) continue;
        ++builders;
        EXPECT_TRUE(HasLoadRefusalRow(o)) << GetOpeTypeName(op) << " "
                                          << (OperationDescriptor(o).Menu.Caption ? OperationDescriptor(o).Menu.Caption
                                                                                  : "");
    }
    // NC出力 .. 笠木[自動]: the walk found the menus' commands.
    EXPECT_GT(builders, 20);
}

// Whatever else a command reads, it works on the plan of the storeys: a
// load that lost the building file, the plan, the identifiers (where the
// load stops) or a step naming no file leaves nothing it may build on.
TEST(LoadRefusalRows, EveryCommandsMarksHoldThePlanAndItsStoreys) {
    int declared = 0;
    for (int op = 0; op < cOpeTypeCount; ++op) {
        const TProjectReads& reads = OperationDescriptor(static_cast<TOpeType>(op)).Reads;
        if (!reads.Declared) continue;
        ++declared;
        for (TProjectPart part : {TProjectPart::BuildingInfo, TProjectPart::Plan, TProjectPart::Identifiers,
                                  TProjectPart::OtherStep})
            EXPECT_TRUE(reads.Has(static_cast<int>(part))) << GetOpeTypeName(op) << " part " << static_cast<int>(part);
    }
    EXPECT_GT(declared, 20);
}

// A depth change decides the joints at the members' ends again from
// 仕口設定.ini and places their default bolts from DataWork.ini: edited
// since the open, the joint settings are checked again at its start, naming
// the command and the value; the same file without the edit lets it start.
TEST(LoadRefusalRows, EveryDepthChangeChecksTheJointSettingsAgainAtItsStart) {
    // The file under a plain name: the scratch folder writes names as bytes.
    TScratchFolder folder;
    TScopedOpenProjectDir dir(folder.Dir());
    TScopedOpenProjectIniSFile joints(folder.File("joints.ini"));
    const struct {
        TOpeType Op;
        const char* Title;
    } ops[] = {{cOpBase_ChgH, "土台[材成変更]"}, {cOpPull_ChgH, "大引き[材成変更]"}, {cOpBeam_ChgH, "梁[材成変更]"},
               {cOpMune_ChgH, "棟木[材成変更]"}, {cOpMoya_ChgH, "母屋[材成変更]"}, {cOpSumi_ChgH, "隅木[材成変更]"},
               {cOpTani_ChgH, "谷木[材成変更]"}, {cOpClim_ChgH, "登り梁[材成変更]"}, {cOpKoro_ChgH, "転止[材成変更]"},
               {cOpKeep_ChgH, "垂木繋ぎ[材成変更]"}};
    for (const auto& o : ops) {
        SCOPED_TRACE(o.Title);
        const TProjectReads& reads = OperationDescriptor(o.Op).Reads;
        EXPECT_TRUE(reads.Has(static_cast<int>(TProjectPart::JointSettings)));
        EXPECT_TRUE(reads.Has(static_cast<int>(TProjectPart::Settings)));
        folder.Write("joints.ini", "[仕口環境]\r\n管柱ホゾ柱頭=1e400\r\n\r\n");
        const std::string why = MachineSettingsRefusalOf(o.Op);
        EXPECT_NE(why.find(std::string(o.Title) + "を実行できません"), std::string::npos) << why;
        EXPECT_NE(why.find("[仕口環境] 管柱ホゾ柱頭=1e400"), std::string::npos) << why;
        folder.Write("joints.ini", "[仕口環境]\r\n管柱ホゾ柱頭=60\r\n\r\n");
        EXPECT_EQ(MachineSettingsRefusalOf(o.Op), "");
    }
}

// The edits that decide or revise the joints at the members' ends and the
// inputs that take 仕口設定.ini's lengths have no row: they check the file
// at their start all the same, and the edits the splice base in
// DataWork.ini too (as a depth change with its row does); a whole file of
// fit values lets each start, and an input that reads no splice base
// starts on a base of no choice.
TEST(LoadRefusalRows, TheEditsAndInputsWithoutARowCheckTheJointSettingsAtTheirStart) {
    TScratchFolder folder;
    TScopedOpenProjectDir dir(folder.Dir());
    TScopedOpenProjectIniSFile joints(folder.File("joints.ini"));
    const struct {
        TOpeType Op;
        const char* Title;
        bool SpliceBase;
    } ops[] = {{cOpBeam_Dtl, "梁[詳細変更]", true},           {cOpBase_Dtl, "土台[詳細変更]", true},
               {cOpPull_Dtl, "大引き[詳細変更]", true},       {cOpBeam_DtlA, "横材[詳細変更]", true},
               {cOpBeam_DtlB, "横材[一括詳細変更]", true},    {cOpBeam_ChgZ, "横材[一括高さ変更]", true},
               {cOpMune_Chg, "棟木[詳細変更]", true},         {cOpMoya_Chg, "母屋[詳細変更]", true},
               {cOpBase_ChgA, "土台一括変更", true},          {cOpPull_ChgA, "大引き一括変更", true},
               {cOpBeam_ChgA, "梁一括変更", true},            {cOpMoya_ChgA, "母屋一括変更", true},
               {cOpMune_ChgA, "棟木一括変更", true},          {cOpKako_ChgY, "仕口[横材変更]", true},
               {cOpSikuB_ChgA, "仕口(横材)一括変更", true},   {cOpRosu_HighBz, "屋根面[高さ(部材追従)]", true},
               {cOpRosu_Koubai, "屋根面[勾配変更]", true},    {cOpBeam_ChgH, "梁[材成変更]", true},
               {cOpHago_Inp, "羽子板ﾎﾞﾙﾄ[配置]", false},      {cOpHiuchi_Inp, "火打ち[入力]", false},
               {cOpHiuchi_Inp2, "火打ち[入力]", false},       {cOpMaba_InpG, "間柱[単独入力]", false},
               {cOpHiuchi_Dtl, "火打ち[詳細変更]", false},    {cOpHiuchi_ChgA, "火打ち一括変更", false},
               {cOpShikuAllDel, "仕口情報クリア", false}};
    const std::string whole = "[仕口環境]\r\n管柱ホゾ柱頭=60\r\n\r\n";
    for (const auto& o : ops) {
        SCOPED_TRACE(o.Title);
        folder.Write("joints.ini", "[仕口環境]\r\n管柱ホゾ柱頭=1e400\r\n\r\n");
        std::string why = MachineSettingsRefusalOf(o.Op);
        EXPECT_NE(why.find(std::string(o.Title) + "を実行できません"), std::string::npos) << why;
        EXPECT_NE(why.find("[仕口環境] 管柱ホゾ柱頭=1e400"), std::string::npos) << why;
        // Cut inside the value: 60 read as 6.
        folder.Write("joints.ini", "[仕口環境]\r\n管柱ホゾ柱頭=6");
        why = MachineSettingsRefusalOf(o.Op);
        EXPECT_NE(why.find("仕口設定のファイルが読み込めないため、" + std::string(o.Title) + "を実行できません"),
                  std::string::npos)
            << why;
        EXPECT_NE(why.find("ファイルが途中で切れています"), std::string::npos) << why;
        folder.Write("joints.ini", whole);
        EXPECT_EQ(MachineSettingsRefusalOf(o.Op), "");
        folder.Write("DataWork.ini", "[建物仕様]\r\n継手基準=4\r\n\r\n");
        why = MachineSettingsRefusalOf(o.Op);
        if (o.SpliceBase) {
            EXPECT_NE(why.find("[建物仕様] 継手基準=4"), std::string::npos) << why;
            EXPECT_NE(why.find(std::string(o.Title) + "を実行できません"), std::string::npos) << why;
        } else {
            EXPECT_EQ(why, "");
        }
        folder.Write("DataWork.ini", "[建物仕様]\r\n継手基準=3\r\n\r\n");
        EXPECT_EQ(MachineSettingsRefusalOf(o.Op), "");
        std::remove(folder.File("DataWork.ini").c_str());
    }
    // A command that reads neither file is not asked about them.
    folder.Write("joints.ini", "[仕口環境]\r\n管柱ホゾ柱頭=1e400\r\n\r\n");
    EXPECT_EQ(MachineSettingsRefusalOf(cOpOpen_Dtl), "");
}


// A row's marks give every column: the files (or a single '-'), then each
// run mark as its letter or '.'. Marks that leave one out, or give a run
// mark its row contradicts, are refused, so the table does not compile.
TEST(LoadRefusalRows, ARowsMarksWithoutEveryRunMarkAreRefused) {
    const struct {
        const char* Marks;
        bool Fit;
    } cases[] = {
        {"x  x  x  x  .  x  x  .  .  x  x  x   m c . j s r . . g z b . . t", true},
        {"-   . . . . . . . . . . . . . .", true},
        {"-   . . e j s r . . . . . . . .", true},
        {"-   . . . . . . . n . . . . . .", true},
        // The marks of before: the files, then m and c alone.
        {"x  x  x  x  .  x  x  .  .  x  x  x  m  c", false},
        {"x  .  x  .  .  .  x  .  .  .  .  x", false},
        {"-", false},
        // One run mark short, one too many, one out of its column.
        {"-   . . . . . . . . . . . . .", false},
        {"-   . . . . . . . . . . . . . . .", false},
        {"-   c . . . . . . . . . . . . .", false},
        // Eleven file columns.
        {"x  .  x  .  .  .  x  .  .  .  x   . . . j . . . . . . . . . .", false},
        // 仕口設定.ini read without j, the roof data without r, s without
        // j, e without s, a material code without c.
        {"x  .  x  .  .  .  x  .  .  .  x  x   . . . . . . . . . . . . . .", false},
        {"x  .  x  x  .  .  x  .  .  .  .  x   . . . . . . . . . . . . . .", false},
        {"-   . . . . s . . . . . . . . .", false},
        {"-   . . e j . . . . . . . . . .", false},
        {"-   . . . . . . . . g . . . . .", false},
        // The machine settings read 仕口設定.ini and the roof setting too.
        {"x  .  x  .  .  .  x  .  .  .  .  x   m . . j . r . . . . . . . .", true},
        {"x  .  x  .  .  .  x  .  .  .  .  x   m . . . . r . . . . . . . .", false},
    };
    for (const auto& c : cases) {
        const char* problem = ProjectReadsProblem(c.Marks);
        EXPECT_EQ(problem == nullptr, c.Fit) << c.Marks << ": " << (problem ? problem : "");
    }
}

// A command added to the table without its marks does not compile: the
// table holds every row to OperationStatesItsReads. A row with a handler
// family, a menu place or a button is a command; one of the 自動配置 or
// 出力 menus gives its file columns, not a '-'.
TEST(LoadRefusalRows, ACommandsRowWithoutItsMarksIsNoRowOfTheTable) {
    constexpr TProjectReads none("-   . . . . . . . . . . . . . .");
    constexpr TProjectReads files("x  .  x  .  .  .  x  .  .  .  .  x   . . . . . . . . . . . . . .");
    const TOperationDescriptor edit{cOpBeam_Dtl, "Cmd_HorizontalMemberDetail", {false, "梁[詳細変更]"}, 0, nullptr,
                                    cOpNone};
    EXPECT_FALSE(OperationStatesItsReads(edit));
    const TOperationDescriptor markedEdit{cOpBeam_Dtl, "Cmd_HorizontalMemberDetail", {false, "梁[詳細変更]"}, 0,
                                          nullptr, cOpNone, kKindGrid, {}, {}, {}, none};
    EXPECT_TRUE(OperationStatesItsReads(markedEdit));
    const TOperationDescriptor builder{cOpBeam_Auto, nullptr, {}, 0, nullptr, cOpNone, kKindGrid, {},
                                       {nullptr, "梁[自動]", "自動配置", 10}};
    EXPECT_FALSE(OperationStatesItsReads(builder));
    TOperationDescriptor dashBuilder = builder;
    dashBuilder.Reads = none;
    EXPECT_FALSE(OperationStatesItsReads(dashBuilder));
    dashBuilder.Reads = files;
    EXPECT_TRUE(OperationStatesItsReads(dashBuilder));
    const TOperationDescriptor button{cOpPrint, nullptr, {}, 0, nullptr, cOpNone, kKindGrid, {}, {}, {"印刷", "x.bmp"}};
    EXPECT_FALSE(OperationStatesItsReads(button));
    // An object's head row is no command.
    EXPECT_TRUE(OperationStatesItsReads(TOperationDescriptor{cOpRosu, nullptr, {}, 0, nullptr, cOpNone}));
    int commands = 0;
    for (int op = 0; op < cOpeTypeCount; ++op) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(op));
        EXPECT_TRUE(OperationStatesItsReads(d)) << GetOpeTypeName(op);
        if (d.Reads.Stated) ++commands;
    }
    EXPECT_GT(commands, 600);
}

// The Tostem kinds' panel records carry each floor panel's number in four
// digits: NC出力 on those kinds refuses a machined panel whose number was
// erased or is no number 0..9999, naming the panel; another kind, which
// writes no such record, is not asked about it.
TEST(LoadRefusalRows, TheTostemKindsRefuseAFloorPanelNumberTheirRecordsCannotCarry) {
    TScratchFolder folder;
    TScopedOpenProjectDir dir(folder.Dir());
    TScopedGlobal<std::string> mast{gMastDir, folder.Dir()};
    BuildingModel m;
    TFlplRec fit{};
    fit.Name.set("1");
    m.Floors.Append(fit);
    TFlplRec erased{};
    m.Floors.Append(erased);
    for (const auto& [maker, refused] : {std::pair{"トステム", true}, std::pair{"トステムＴＳ", true},
                                         std::pair{"城南製作所", false}}) {
        SCOPED_TRACE(maker);
        folder.Write("NCMaker.ini", std::string("[機械メーカー]\r\n会社名=") + maker + "\r\n\r\n");
        const std::string why = MasterCodeRefusalOf(cOpNCOut, m);
        if (refused) {
            EXPECT_NE(why.find("床合板[2]の割付番号「」は0～9999の番号ではないため、NC出力を実行できません"),
                      std::string::npos)
                << why;
        } else {
            EXPECT_EQ(why.find("床合板"), std::string::npos) << why;
        }
    }
}

}  // namespace

}  // namespace load_refusal_rows_test
