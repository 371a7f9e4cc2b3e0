// The operation table against the lists the editor has always used: whole
// flag sets and handler families written out here, and a table of
// representative rows with every column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "editor/operations/command_availability.h"
#include "editor/operations/command_families.h"
#include "editor/operations/command_states.h"
#include "editor/operations/operation_table.h"
#include "editor/operations/operation_texts.h"

namespace {

// Walks every code from 0 to cOpeTypeCount - 1 and keeps those whose row carries F. The result is
// a set, so neither the order of the table nor the order in which a list is written out matters to
// the comparison.
std::set<TOpeType> OpsWith(TOperationFlag F) {
    std::set<TOpeType> s;
    for (int i = 0; i < cOpeTypeCount; ++i)
        if (OperationHas(static_cast<TOpeType>(i), F)) s.insert(static_cast<TOpeType>(i));
    return s;
}

// Families are matched by their whole text, so "Cmd_ElementDelete" does not also collect the
// operations of "Cmd_ElementDelete2". A name that no row uses gives an empty set rather than an
// error.
std::set<TOpeType> OpsOfFamily(const char* Name) {
    std::set<TOpeType> s;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        // Rows without a handler hold a null Family, and strcmp must not be given a null pointer,
        // so the pointer is tested first.
        const char* f = OperationDescriptor(static_cast<TOpeType>(i)).Family;
        if (f && std::strcmp(f, Name) == 0) s.insert(static_cast<TOpeType>(i));
    }
    return s;
}

// One flag together with the complete list of operations that carry it. Name serves only to say
// which list failed.
struct TFlagSet {
    const char* Name;
    TOperationFlag Flag;
    std::set<TOpeType> Ops;
};

// Each list is complete: an operation missing from it fails the test just as one too many does. An
// operation may stand in several lists, as cOpTmpl_Del does under three of the flags that concern
// temporary lines and axes, so a new operation has to be entered under each flag its row is given.
const TFlagSet kFlagSets[] = {
    {"delete",
     ofDelete,
     {cOpRoom_Del,      cOpColm_Del1,     cOpColm_Del2,     cOpBeam_Del,       cOpBase_Del,     cOpPull_Del,
      cOpFunb_Del,      cOpPost_Del,      cOpJist_Del,      cOpHang_Del,       cOpJstH_Del,     cOpMune_Del,
      cOpMoya_Del,      cOpSumi_Del,      cOpTani_Del,      cOpClim_Del,       cOpTaru_Del,     cOpKoro_Del,
      cOpKeta_Deta1,    cOpKeta_Del1,     cOpRosu_Del,      cOpTuka_Del,       cOpWall_Del,     cOpBolt_Del,
      cOpHiuchi_Del,    cOpHago_Del,      cOpBBolt_Del,     cOpHdwn_Del,       cOpOpen_Del,     cOpTanzaku_Del,
      cOpAdjstPos_Del,  cOpAdjstLine_Del, cOpAdjstFace_Del, cOpNktn_Del,       cOpHiucOutl_Del, cOpKiso_Del,
      cOpIncCeil_Del,   cOpYukaOutl_Del,  cOpSuiHOutl_Del,  cOpSuiH_KOutl_Del, cOpFlplBeam_Del, cOpKisoOutl_Del}},
    {"member line list",
     ofMemberLines,
     {cOpBeam_Edge,  cOpBase_Edge,  cOpPull_Edge,  cOpJist_Rect,  cOpJist_Room,   cOpJist_Swap,  cOpJist_Inp,
      cOpJist_Side,  cOpHang_Inp,   cOpJstH_Rect,  cOpJstH_Inp,   cOpFlpl_Rect3,  cOpFlop_Grid1, cOpFlop_Grid2,
      cOpFlop_Poly,  cOpMune_edge,  cOpMoya_Edge,  cOpSumi_Edge,  cOpTani_Edge,   cOpClim_Edge,  cOpTaru_Edge,
      cOpTaru_EdgeTy, cOpBeam_EdgA, cOpFlsp_Inp,   cOpFlpl_Rect2}},
    {"roof body",
     ofRoofBody,
     {cOpKeta_Auto, cOpKeta_Inp, cOpRosu_Auto, cOpRosu_Inp, cOpKeta_Deta1, cOpKeta_Move1, cOpKeta_Del1}},
    {"floor change stops continuous input",
     ofFloorStopsContinuous,
     {cOpColm_Inp, cOpColm_Ptch, cOpTuka_Inp, cOpHiuchi_Inp, cOpColm_InpS, cOpTuka_InpS}},
    {"starts unchecked", ofStartsUnchecked, {cOpAdjstPos_Inp, cOpAdjstLine_Inp, cOpAdjstFace_Inp}},
    {"escape ends", ofEscapeEnds, {cOpRoom_Poly, cOpZumenMove}},
    {"hand cursor", ofHandCursor, {cOpDxf_Load, cOpDxf_Dtl, cOpDxf_Del}},
    {"roof sheathing", ofRoofSheathing, {cOpRopl_Move, cOpRopl_Line}},
    {"keeps results",
     ofKeepsResults,
     {cOpKeisanGo, cOpKeisanCheck, cOpKeisanCheckOne, cOpFlpl_Num, cOpRosu_Num, cOpRopl_Num, cOpGnJs_Num, cOpGnJsH_Num}},
    {"clears temporary line marks",
     ofClearsTempLineMarks,
     {cOpTmpl_Ofs, cOpTmpl_Del, cOpTmpl_FlrC, cOpTmpl_Edge, cOpTmpl_Grid}},
    {"purges marked joints",
     ofPurgesMarkedJoints,
     {cOpColm_Dtl, cOpColm_Move, cOpTuka_Move, cOpColm_DtlA, cOpHokyoColm_Dtl}},
    {"normalises axes first", ofNormalisesAxesFirst, {cOpDtml_Elas}},
    {"normalises axes after a change",
     ofNormalisesAxesAfter,
     {cOpTmpl_Ofs, cOpTmpl_Del, cOpTmpl_FlrC, cOpTmpl_Edge, cOpTmpl_GtoG, cOpTmpl_Grid, cOpTmpl_Inp, cOpTmpl_OfsB}},
    {"normalises axes at the end", ofNormalisesAxesAtEnd, {cOpTmpl_Ofs, cOpTmpl_Del, cOpTmpl_Dst}},
    {"rebuilds roof input", ofRebuildsRoofInput, {cOpTuka_Inp, cOpTuka_Chg, cOpTuka_Del, cOpTuka_Inp2}},
    {"a change returns to no operation", ofChangeReturnsToNone, {cOpDxf_Load, cOpSectionCompute, cOpRosuB_Auto}},
    {"finishing returns to no operation", ofFinishReturnsToNone, {cOpDxf_Load}},
    {"opens the section window", ofOpensSectionWindow, {cOpDan_View}},
    // Everything else reads or changes the building and is off with no project.
    {"works without a project",
     ofWithoutProject,
     {cOpSuperImport, cOpNewData, cOpOpenData, cOpOverWrite, cOpSaveAs, cOpSaveEnd, cOpCancelEnd, cOpBuzaiMast,
      cOpKanaMast, cOpZumenMast, cOpKeisanMast, cOpKeisanEnv, cOpMaster_Export, cOpMaster_Import, cOpWebPage1,
      cOpMail_Transmission, cOpHelp, cOpHelp_H, cOpHelp_K}},
    {"interrupts without asking",
     ofInterruptsWithoutAsking,
     {cOpSuperImport, cOpSuperExport, cOpNewData, cOpOpenData, cOpOverWrite, cOpSaveAs, cOpSaveEnd,
      cOpCancelEnd, cOpPrint, cOpKanaMast, cOpZumenMast, cOpEnviMast, cOpShikuMast, cOpMachineMast,
      cOpPWWallMast, cOpPlanDXFLoad, cOpDanDXFLoad, cOpDXFOut, cOpErrorCheck, cOpNCOut, cOpZumen_AllErr,
      cOpPanelSet, cOpPDFOut, cOpBuilder_Open, cOpBuild_Open, cOpMaster_Export, cOpMaster_Import,
      cOpOpenMaster_Change, cOpJidou_ErrorList, cOpPlanDXFDel, cOpDanDXFDel}},
    {"key hints of a line input",
     ofHintsLineInput,
     {cOpTmpl_GtoG, cOpBeam_Inp, cOpBase_Inp, cOpPull_Inp, cOpFund_Inp, cOpBlck_Inp, cOpGbem_Inp, cOpJist_Inp,
      cOpJstH_Inp, cOpWall_Inp, cOpWall_Inp1, cOpWall_Inp2, cOpWall_Inp3, cOpNuki_Inp, cOpBord_Inp, cOpDouB_Inp,
      cOpDouB_InpC, cOpBeam_Inp2, cOpBase_Inp2, cOpPull_Inp2, cOpWall_InpA, cOpWall_Inp1A, cOpWall_Inp2A,
      cOpKouzouBlockLine_Inp}},
    {"key hint at the first two steps",
     ofHintsFirstTwoSteps,
     {cOpMune_Inp, cOpMoya_Inp, cOpSumi_Inp, cOpTani_Inp, cOpClim_Inp, cOpTaru_Inp, cOpTaru_InpYoko, cOpKoro_Inp,
      cOpKeep_Inp, cOpTaru_InpPP, cOpMune_Inp2, cOpMoya_Inp2, cOpSumi_Inp2, cOpTani_Inp2, cOpClim_Inp2}},
    {"key hint at steps 1 and 2", ofHintsSteps12, {cOpOpen_Inp1, cOpOpen_Inp2}},
    {"key hint at step 1", ofHintsStep1, {cOpBBolt_Inp, cOpBBolt_InpUD}},
    {"key hint at every step", ofHintsEveryStep, {cOpMaba_InpG}},
};

// Compares in both directions. The loop checks each listed flag against the table, and the mask
// afterwards checks that the table uses no flag without a list.
TEST(OperationTable, EveryFlagMarksExactlyItsList) {
    uint32_t seen = 0;
    for (const TFlagSet& s : kFlagSets) {
        EXPECT_EQ(OpsWith(s.Flag), s.Ops) << s.Name;
        // Collects the bits of the flags that have a list, for the check after the loop.
        seen |= s.Flag;
    }
    // A flag added to the table needs its list here.
    uint32_t used = 0;
    // The union of the flags of all rows. A flag that is declared but carried by no row does not
    // show up here, so it asks for a list only once a row uses it.
    for (int i = 0; i < cOpeTypeCount; ++i) used |= OperationDescriptor(static_cast<TOpeType>(i)).Flags;
    // A bit left over is a flag that some row carries and kFlagSets does not name. With used =
    // 0b111 and seen = 0b011, for example, 0b100 remains and the test fails.
    EXPECT_EQ(used & ~seen, 0u);
}

// The menu click once decided this by code ranges; the flag of each row must
// give, for every code, what those ranges gave.
TEST(OperationTable, InterruptingWithoutAskingKeepsTheCodeRangesItReplaced) {
    // The commands that interrupt although their codes lie outside the three numeric ranges below.
    // They are given by name, so only the ranges depend on the numbering of the codes.
    const std::set<TOpeType> named = {cOpNCOut,      cOpZumen_AllErr,  cOpPanelSet,        cOpPDFOut,
                                      cOpBuilder_Open, cOpBuild_Open,  cOpMaster_Export,   cOpMaster_Import,
                                      cOpOpenMaster_Change, cOpJidou_ErrorList, cOpPlanDXFDel, cOpDanDXFDel};
    int interrupting = 0;
    // Runs one step past the last code on purpose: for cOpeTypeCount itself, which has no row,
    // OperationHas must answer false.
    for (int i = 0; i <= cOpeTypeCount; ++i) {
        const TOpeType op = static_cast<TOpeType>(i);
        // These are literal codes, so inserting an operation among the low codes shifts the ranges
        // onto other commands and this test fails.
        const bool ranges = (i >= 16 && i <= 24) || (i >= 26 && i <= 31) || (i >= 53 && i <= 56) || named.count(op);
        EXPECT_EQ(OperationHas(op, ofInterruptsWithoutAsking), ranges) << i;
        // Adds 1 for true and 0 for false.
        interrupting += ranges;
    }
    // The ranges hold 9, 6 and 4 codes and the named set 12, together 31. The sum comes out only
    // if no named command also lies within a range, so it guards the expectation itself as well as
    // the table.
    EXPECT_EQ(interrupting, 31);
    EXPECT_FALSE(OperationHas(cOpBuzaiMast, ofInterruptsWithoutAsking));  // code 25, between the ranges
}

// A family name, spelt as in the table, with all the operations it handles.
struct TFamilyCase {
    const char* Name;
    std::set<TOpeType> Ops;
};

// Only some of the families are written out here; the next test covers the rest in a general way.
// Moving an operation to another of these families means changing two lists.
const TFamilyCase kFamilyCases[] = {
    {"Cmd_ElementDelete",
     {cOpRoom_Del, cOpTmpl_Del, cOpColm_Del1, cOpColm_Del2, cOpBeam_Del,      cOpBase_Del,     cOpPull_Del,
      cOpFund_Del, cOpBlck_Del, cOpFunb_Del,  cOpDamp_Del,  cOpPost_Del,      cOpGbem_Del,     cOpJist_Del,
      cOpHang_Del, cOpFlpl_Del, cOpFlop_Del,  cOpDtld_Del,  cOpWall_Del,      cOpNuki_Del,     cOpBord_Del,
      cOpMoji_Del, cOpHdwn_Del, cOpDouB_Del,  cOpDamy_Del,  cOpOpen_Del,      cOpGrid_Del,     cOpDxf_Del,
      cOpFlplOpen_Del, cOpKiso_Del, cOpHokyoColm_Del, cOpFlsp_Del}},
    {"Cmd_MemberCombine",
     {cOpWall_Comb, cOpBeam_Comb, cOpBase_Comb, cOpPull_Comb, cOpMune_Comb, cOpMoya_Comb, cOpSumi_Comb,
      cOpTani_Comb, cOpTaru_Comb, cOpNose_Comb, cOpGabl_Comb}},
    {"RoofCmdEditRoofMembers",
     {cOpMune_Del, cOpMoya_Del, cOpSumi_Del, cOpTani_Del, cOpClim_Del,  cOpTaru_Del, cOpNose_Del,
      cOpGabl_Del, cOpKoro_Del, cOpKeep_Del, cOpRopl_Del, cOpKeta_Del1, cOpRosu_Del, cOpTuka_Del,
      cOpGnVr_Del, cOpGnJs_Del, cOpGnJsH_Del, cOpRopl_Del1, cOpNktn_Del, cOpRoplA_Del}},
    {"Cmd_ColumnInput", {cOpTmpl_Grid, cOpColm_Inp, cOpPost_Inp, cOpMaba_InpG, cOpColm_Inp2}},
    {"Cmd_ColumnJoinRule", {cOpColm_WinLose, cOpColm_DivComp, cOpColmSpriorChg, cOpColmEpriorChg}},
    {"RoofCmdAutoKerabaTaru", {cOpTaru_YokoAuto}},
};

// A misspelt name here shows up as an empty set against a full list.
TEST(OperationTable, FamiliesHoldTheirOperations) {
    for (const TFamilyCase& c : kFamilyCases) EXPECT_EQ(OpsOfFamily(c.Name), c.Ops) << c.Name;
}

// Ties the operation table to the list of command families in both directions: each family named
// by a row must be known, and each known family must be named by at least one row.
TEST(OperationTable, EveryCommandHasOneKnownFamily) {
    // One counter for each family, indexed by the number FindCommandFamily returns.
    std::vector<int> perFamily(static_cast<size_t>(CommandFamilyCount()), 0);
    for (int i = 0; i < cOpeTypeCount; ++i) {
        TOpeType op = static_cast<TOpeType>(i);
        const TOperationDescriptor& d = OperationDescriptor(op);
        // The row found for a code must carry that same code. If rows were shifted, a command
        // would take the family, flags and rule of its neighbour.
        EXPECT_EQ(d.Op, op);
        if (!d.Family) {
            // A row without a family must also report that it has no interactive command, so the
            // two answers cannot drift apart.
            EXPECT_FALSE(HasInteractiveCommand(op)) << i;
            continue;
        }
        // A misspelt family would leave the command silently unavailable.
        int f = FindCommandFamily(d.Family);
        // This has to be an ASSERT: f is used as an index further down, and a negative value
        // turned into size_t would reach far outside perFamily.
        ASSERT_GE(f, 0) << d.Family;
        EXPECT_GE(i, 44) << "codes below 44 have no interactive command";
        // The lookup by operation must give the same index as the lookup by the name in its row.
        EXPECT_EQ(CommandFamilyOf(op), f);
        // The main menu lists it by its title or its row's caption.
        EXPECT_TRUE(d.Title.Text || d.Menu.Caption) << i;
        ++perFamily[static_cast<size_t>(f)];
    }
    for (int f = 0; f < CommandFamilyCount(); ++f)
        EXPECT_GT(perFamily[static_cast<size_t>(f)], 0) << CommandFamily(f).Name << " runs nothing";
    // A code just past the table yields a descriptor whose Op is cOpNone, so callers get a neutral
    // row for it.
    EXPECT_EQ(OperationDescriptor(static_cast<TOpeType>(cOpeTypeCount)).Op, cOpNone);
}

// A row may name another command as its Head, as cOpRosu_Auto names cOpRosu. The test keeps this
// to one level: a head has a rule of its own and no head above it.
TEST(OperationTable, HeadsAreRuledCommandsOutsideAnyFamilyOfHeads) {
    std::set<TOpeType> heads;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        // cOpNone in Head means that the row has no head.
        if (d.Head == cOpNone) continue;
        heads.insert(d.Head);
        EXPECT_NE(d.Available, nullptr) << i << ": a guarded command has a rule of its own";
    }
    // The exact set of heads, so a row that names a new head fails until the head is added here.
    EXPECT_EQ(heads, (std::set<TOpeType>{cOpRosu, cOpSumi, cOpTani, cOpClim, cOpTaru, cOpNose, cOpGabl, cOpKoro,
                                          cOpKeep, cOpRopl}));
    for (TOpeType h : heads) {
        EXPECT_NE(OperationDescriptor(h).Available, nullptr) << h;
        EXPECT_EQ(OperationDescriptor(h).Head, cOpNone) << h;
    }
}

TEST(OperationTable, EveryAvailabilityRuleSetsSomething) {
    // 471 commands share 154 rules (the automatic layouts without a rule of
    // their own are always available once a project is open).
    std::set<TAvailabilityRule> rules;
    // Counts rows, while the set above counts distinct rules. A new command that shares an
    // existing rule changes only this number; one that brings a new rule changes both.
    int ruled = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        TAvailabilityRule r = OperationDescriptor(static_cast<TOpeType>(i)).Available;
        // A row without a rule, such as cOpDxf_Load, counts towards neither number.
        if (!r) continue;
        rules.insert(r);
        ++ruled;
    }
    EXPECT_EQ(rules.size(), 154u);
    EXPECT_EQ(ruled, 471);
}

// The expected columns of one row. KindFirst is compared only where Title is given.
struct TRowCase {
    TOpeType Op;
    const char* Family;  // nullptr: none
    bool KindFirst;
    const char* Title;   // nullptr: none
    uint32_t Flags;
    TAvailabilityRule Rule;
    TOpeType Head;
    uint8_t Kind;
};

// The rows cover the combinations that differ: no family, no title, no rule, several flags at
// once, a head, and a title that follows the name of the kind. cOpBeam_ChgA has a family but no
// title, so by the earlier test its menu row must have a caption.
const TRowCase kRows[] = {
    {cOpNone, nullptr, false, nullptr, 0, nullptr, cOpNone, kKindGrid},
    {cOpPrint, nullptr, false, nullptr, ofInterruptsWithoutAsking, avail::Always, cOpNone, kKindGrid},
    {cOpNCOut, nullptr, false, nullptr, ofInterruptsWithoutAsking, avail::NamesNcMachine, cOpNone,
     kKindGrid},
    {cOpRoom_Del, "Cmd_ElementDelete", false, "部屋[削除]", ofDelete, avail::HasRooms, cOpNone, kKindRoom},
    {cOpTmpl_Ofs, "Cmd_MemberOffsetInput", false, "仮芯[オフセット]",
     ofClearsTempLineMarks | ofNormalisesAxesAfter | ofNormalisesAxesAtEnd, avail::HasGridAxes, cOpNone, kKindGrid},
    {cOpRosu_Auto, "RoofCmdInputRoofFace", false, "屋根面[自動生成]", ofRoofBody, avail::FloorHasEaveLines, cOpRosu,
     kKindRoofFace},
    {cOpKeta_Del1, "RoofCmdEditRoofMembers", false, "桁[削除]", ofDelete | ofRoofBody, avail::FloorHasEaveLines, cOpNone,
     kKindKeta},
    {cOpTuka_Del, "RoofCmdEditRoofMembers", false, "小屋束[削除]", ofDelete | ofRebuildsRoofInput, avail::FloorHasStruts,
     cOpNone, kKindTuka},
    {cOpDxf_Load, "Cmd_DxfLoad", false, "図形処理[読込]",
     ofHandCursor | ofChangeReturnsToNone | ofFinishReturnsToNone, nullptr, cOpNone, kKindGrid},
    {cOpGrid_Add, "Cmd_ColumnMove", true, "[追加]", 0, nullptr, cOpNone, kKindTempGrid},
    {cOpKeisanGo, nullptr, false, "構造計算[計算]", ofKeepsResults, avail::CalculationKindSet, cOpNone,
     kKindGrid},
    {cOpRopl_Line, "RoofCmdChangeRopl", false, "野地合板[線移動]", ofRoofSheathing, avail::FloorHasRoofSheathing, cOpRopl,
     kKindNojiGohan},
    {cOpBeam_ChgA, "Cmd_BulkAttributeChange", false, nullptr, 0, avail::HasBeams, cOpNone, kKindBeam},
    {cOpBeam_EdgA, "Cmd_MemberEdge", false, "横材[端部伸縮]", ofMemberLines, avail::HasLineMembers, cOpNone, kKindBeam},
    {cOpSikuB_ChgA, "Cmd_BulkAttributeChange", false, nullptr, 0, nullptr, cOpNone, kKindShikuchi},
    {cOpOpnFm_Del, "Cmd_ElementDelete2", false, "開口フレーム[削除]", 0, avail::HasOpeningFrames, cOpNone,
     kKindOpeningFrame},
};

TEST(OperationTable, RepresentativeRows) {
    for (const TRowCase& c : kRows) {
        const TOperationDescriptor& d = OperationDescriptor(c.Op);
        // The same checks run for each row, so the trace puts the operation's name into the
        // failure message.
        SCOPED_TRACE(GetOpeTypeName(c.Op));
        // Compares text, not pointers, and turns null into an empty string first because
        // std::string cannot be built from a null pointer.
        EXPECT_EQ(d.Family ? std::string(d.Family) : "", c.Family ? std::string(c.Family) : "");
        EXPECT_EQ(d.Title.Text ? std::string(d.Title.Text) : "", c.Title ? std::string(c.Title) : "");
        if (c.Title) {
            EXPECT_EQ(d.Title.KindFirst, c.KindFirst);
        }
        // The whole value is compared, so a flag too many fails as well as a missing one.
        EXPECT_EQ(d.Flags, c.Flags);
        EXPECT_EQ(d.Available, c.Rule);
        EXPECT_EQ(d.Head, c.Head);
        EXPECT_EQ(d.Kind, c.Kind);
        // Here a missing title is told from an empty one, which the text comparison above treats
        // as equal.
        EXPECT_EQ(HasOperationTitle(c.Op), c.Title != nullptr);
    }
}

// The order counts too: the commands are compared place by place with the list below.
TEST(OperationTable, DirectButtonsAreTheToolBarTable) {
    struct TButtonCase {
        TOpeType Op;
        std::string Hint, Bitmap;
    };
    const std::vector<TButtonCase> expected = {
        {cOpNewData, "新規作成", "btnファイル新規作成.bmp"},
        {cOpOpenData, "開く", "btnファイル開く.bmp"},
        {cOpOverWrite, "上書保存", "btnファイル上書保存.bmp"},
        {cOpKeisanGo, "構造計算", "btnぬぺらく.bmp"},
        {cOpHekryo_StaOut, "壁量計算書出力", "btn壁量計算書.bmp"},
    };
    const std::vector<TDirectCommand> made = DirectCommands();
    // Stops the test when the sizes differ, since the loop indexes both vectors by the length of
    // the first.
    ASSERT_EQ(made.size(), expected.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].Op, expected[i].Op) << i;
        EXPECT_EQ(made[i].Hint, expected[i].Hint) << i;
        EXPECT_EQ(made[i].Bitmap, expected[i].Bitmap) << i;
    }
}

}  // namespace
