// The automatic layouts of the menu: beams, strip foundations, outlines,
// wall plates, ridges, hips and valleys, rafter stops, anchor bolts,
// counterbores, column side codes, joints and strap bolts, copings, soffit
// ceilings, the layout numbers and the section marks. Each runs at once and
// most take their input command after.

#include <string>
#include <utility>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "calc/views/keisan_warning_list.h"
#include "core/paths/program_paths.h"
#include "core/shapes/point_helpers.h"
#include "editor/commands/auto_anchor_bolts.h"
#include "editor/commands/auto_beams_foundations.h"
#include "editor/commands/auto_joint_bolts.h"
#include "editor/commands/auto_keta.h"
#include "editor/commands/auto_outline.h"
#include "editor/plan/derived_members.h"
#include "editor/plan/editor_settings.h"
#include "editor/plan/joint_code_name_service.h"
#include "editor/commands/hiuchi_counterbores.h"
#include "editor/commands/immediate_commands.h"
#include "editor/commands/save_numbering.h"
#include "editor/commands/sub_menu_click.h"
#include "joints/runs/placement_report.h"
#include "model/edits/object_list_deletion.h"
#include "model/generation/handrail_caps.h"
#include "model/generation/section_marks.h"
#include "model/numbering/member_numbers.h"
#include "model/numbering/plan_numbering.h"
#include "model/numbering/roof_numbering.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/service_seams.h"
#include "project/nktn_data_file.h"
#include "roof/commands/roof_auto_member_commands.h"
#include "roof/geometry/soffit_ceilings.h"

namespace {

// An automatic placement: the element kind it runs under and the input
// command that follows it.
struct TAutoRow {
    TOpeType Op;
    uint8_t Kind;
    TOpeType FollowUp;
};

constexpr TAutoRow kAutoRows[] = {
    {cOpOutl_Auto, 110, cOpOutl_Inp},  {cOpBeam_Auto, 2, cOpBeam_Inp},     {cOpFund_Auto, 90, cOpFund_Inp},
    {cOpDamp_Auto, 93, cOpDamp_Fund},  {cOpKeta_Auto, 10, cOpKeta_Inp},    {cOpMune_Auto, 17, cOpMune_Inp},
    {cOpSumi_Auto, 19, cOpSumi_Inp},   {cOpTani_Auto, 20, cOpTani_Inp},    {cOpKoro_Auto, 26, cOpKoro_Inp},
    {cOpBolt_Auto, 103, cOpBolt_Inp},  {cOpHiuchi_ZAuto, 104, cOpHiuchi_Zh}, {cOpDanS_AutoDan, 2, cOpDanS_Dan},
};

void RunAutomatic(TSubMenuClick& M, TOpeType Op, const TAutoRow& Row) {
    TPlanEditorCore& core = M.Core();
    TPanelCall call;
    const TPoint at = core.MouseScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    // The roof placements need the roof panel; without it nothing starts.
    const auto startOnRoof = [&]() -> TTF301Reader* {
        TTF301Reader* roof = core.RoofPanel();
        if (!roof) {
            M.NotAvailable();
            M.ToNone();
            return nullptr;
        }
        core.SetOperation(Op, Row.Kind);
        core.OperationStart(true);
        return roof;
    };
    switch (Op) {
        case cOpBeam_Auto:
        case cOpFund_Auto: {
            TPF301Reader* panel = M.PanelOf ? M.PanelOf() : nullptr;
            if (!panel) {
                M.NotAvailable();
                return;
            }
            core.SetOperation(Op, Row.Kind);
            core.OperationStart(true);
            Integer placed = 0;
            TAutoBeamTally beams;
            const bool confirmed = Op == cOpBeam_Auto
                                       ? AutoPlaceBeams(*panel, call, core.CurrentFloor(), placed, &beams)
                                       : AutoPlaceStripFoundations(*panel, call, placed);
            if (!confirmed) {
                // Cancel: no change, no refresh; the input follows as usual.
                M.SwitchToFollowUp(Op, Row.FollowUp);
                return;
            }
            std::string postsMissing;
            if (Op == cOpFund_Auto) {
                if (M.GenerateFoundationPosts) M.GenerateFoundationPosts();
                else postsMissing = "基礎束の自動生成はまだ使用できません。布基礎だけを配置しました。";
            }
            if (!postsMissing.empty() && M.Derived) M.Derived->Defer(postsMissing);
            M.ModelChangedTail();
            if (!postsMissing.empty() && !M.Derived) MessageDlg(postsMissing, mtInformation, {mbOK});
            // Then what was placed, or why nothing was.
            if (Op == cOpBeam_Auto)
                MessageDlg(AutoBeamReport(beams, placed, core.CurrentFloor(), core.Building().Info.FloorCount),
                           mtInformation, {mbOK});
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        }
        case cOpMune_Auto:
        case cOpSumi_Auto:
        case cOpTani_Auto: {
            TTF301Reader* roof = startOnRoof();
            if (!roof) return;
            bool confirmed = false;
            const bool placed =
                AutoPlaceRidgeHipValley(core.Building(), *roof, call, Row.Kind, core.CurrentFloor(), confirmed);

            if (confirmed) core.SetContinuousEnabled(true);
            if (placed) M.ModelChangedTail();
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        }
        case cOpKoro_Auto: {
            TTF301Reader* roof = startOnRoof();
            if (!roof) return;
            bool confirmed = false;
            const bool placed = AutoPlaceKoro(core.Building(), *roof, call, core.CurrentFloor(), confirmed);
            if (placed) {
                M.ModelChangedTail();
                core.SetContinuousEnabled(true);
            }
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        }
        case cOpKeta_Auto: {
            TTF301Reader* roof = startOnRoof();
            if (!roof) return;
            call.Silent = core.IsContinuous();
            if (AutoPlaceKeta(core.Building(), *roof, call, core.CurrentFloor())) M.ModelChangedTail();
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        }
        case cOpOutl_Auto:
            core.SetOperation(Op, Row.Kind);
            core.OperationStart(true);
            if (AutoPlaceOutline(core.CurrentFloor())) M.ModelChangedTail();
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        case cOpBolt_Auto: {
            core.SetOperation(Op, Row.Kind);
            core.OperationStart(true);
            bool confirmed = false;
            try {
                confirmed = AutoPlaceAnchorBolts(core.Building());
            } catch (const EServiceNotAvailable& E) {
                MessageDlg(E.Message(), mtInformation, {mbOK});
            }
            if (confirmed) M.ModelChangedTail();
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        }
        case cOpHiuchi_ZAuto:
            core.SetOperation(Op, Row.Kind);
            core.OperationStart(true);
            try {
                if (AutoPlaceHiuchiCounterbores(core.Building())) M.ModelChangedTail();
            } catch (const EServiceNotAvailable& E) {
                MessageDlg(E.Message(), mtInformation, {mbOK});
            }
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        case cOpDamp_Auto:
            // The automatic damper placement is an empty routine.
            core.SetOperation(Op, Row.Kind);
            core.OperationStart(true);
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        case cOpDanS_AutoDan: {
            core.SetOperation(Op, Row.Kind);
            core.OperationStart(true);
            TSideCodeTally done;
            try {
                done = ModelJointRules().SetColumnSideCodes(core.Building(), 1);
            } catch (const EServiceNotAvailable& E) {
                MessageDlg(E.Message(), mtInformation, {mbOK});
                M.SwitchToFollowUp(Op, Row.FollowUp);
                return;
            }
            M.ModelChangedTail();
            // What was decided, and the command the designer is left in to
            // change a member's side by hand.
            std::string said = done.Posts + done.Members == 0
                                   ? std::string("断熱面の向きが決まっていない部材はありませんでした（決まっている向きは変えません）。")
                                   : "断熱面の向きを外周（断熱外周）から決めました：柱・小屋束 " + std::to_string(done.Posts) +
                                         " 本、横架材 " + std::to_string(done.Members) +
                                         " 本。既に決まっていた向きは変えていません。";
            MessageDlg(said + "\n続けて「断熱・ＳＴＯＰ面[断熱]」で、部材を選んで断熱面を指示すると向きを直せます。",
                       mtInformation, {mbOK});
            M.SwitchToFollowUp(Op, Row.FollowUp);
            return;
        }
        default:
            // Placements of other parts of the editor that have not landed.
            M.NotAvailable();
            M.ToNone();
            return;
    }
}

// Runs without the start and end steps; the tail is that of kind 105.
void AutoStrapBolts(TSubMenuClick& M, TOpeType Op) {
    bool placed = false;
    try {
        placed = AutoPlaceJointBolts(Op == cOpHago_AutoN);
    } catch (const EServiceNotAvailable& E) {
        MessageDlg(E.Message(), mtInformation, {mbOK});
    }
    M.Core().SetOperation(cOpHago_Inp, 105);
    if (placed) M.ModelChangedTail();
    M.View().ShowFollowUpOnButtonPanel(Op, cOpHago_Inp);
}

// The automatic copings: true when the model changed. The old copings go
// only once the panel is confirmed, so a cancelled panel loses nothing.
bool PlaceCopings(BuildingModel& building, TPF301Reader& Panel, const TPanelCall& Call) {
    if (HandrailCapsExist(building) &&
        MessageDlg("入力中の笠木が破棄されますが\r実行しますか？", mtInformation, {mbOK, mbCancel}) != mrOk)
        return false;
    TCopingValues v;
    v.Fixed = true;
    v.KeepValues = true;
    if (!Panel.ReadPage103(Call, v)) return false;
    try {
        return RegenerateHandrailCaps(building, v.Member.Material, v.Member.WidthCode, v.Member.HeightCode,
                                      v.Member.Width, v.Member.Height)
            .Changed();
    } catch (const EServiceNotAvailable& E) {
        MessageDlg(E.Message(), mtInformation, {mbOK});
        return false;
    }
}

void AutoCopings(TSubMenuClick& M, TOpeType Op) {
    TPF301Reader* panel = M.PanelOrNone();
    if (!panel) return;
    TPlanEditorCore& core = M.Core();
    core.SetOperation(Op, 155);
    core.OperationStart(true);
    if (PlaceCopings(core.Building(), *panel, M.CallAtMouse("笠木自動配置"))) M.ModelChangedTail();
    core.OperationEnd();
    M.ToNone();
}

// Soffits laid out again where they already stood as the faces give them:
// the same boards under new identifiers. They keep their own, and the run
// is no change.
bool SameSoffitsAgain(TList_Nktn& List, const std::string& Before) {
    TList_Nktn old;
    if (ReadSoffitFileBytes(Before, old) != 1 || old.Count() != List.Count()) return false;
    std::vector<Integer> fresh;
    for (int32_t i = 0; i < List.Count(); ++i) {
        fresh.push_back(List.GetItem(i).ID);
        List.GetItem(i).ID = old.GetItem(i).ID;
    }
    const Integer freshLast = std::exchange(List.LastId, old.LastId);
    if (SoffitFileImage(List) == Before) return true;
    for (int32_t i = 0; i < List.Count(); ++i) List.GetItem(i).ID = fresh[static_cast<size_t>(i)];
    List.LastId = freshLast;
    return false;
}

void AutoSoffitCeilings(TSubMenuClick& M, TOpeType) {
    TList_Nktn& soffits = M.Core().Building().Lists.Nktn;
    const std::string before = SoffitFileImage(soffits);
    if (LayoutSoffitCeilings(M.Core().Building()) && !SameSoffitsAgain(soffits, before)) M.ModelChangedTail();
    M.ToNone();
}

// Without a joint master the rules give no joints: the designer is asked
// for one first, as the machine settings are before their first use. False
// when he declined.
bool JointMasterChosen(TSubMenuClick& M) {
    if (NoJointMasterNote(gIniSFile).empty() || !M.Dialogs.JointMasterPrompt) return true;
    if (!M.Dialogs.JointMasterPrompt()) return false;
    // The rules and names just written are the ones the placement reads.
    ReloadJointCodeNames();
    ReadJointEnvIni();
    return true;
}

void AutoJoints(TSubMenuClick& M, TOpeType Op) {
    TPlanEditorCore& core = M.Core();
    if (!JointMasterChosen(M)) {
        M.ToNone();
        return;
    }
    core.SetOperation(cOpKako_AutoAll, 107);
    core.OperationStart(true);
    // The run checks the joints of current results again: never another
    // plan's.
    ResultsOfThisPlan(core.Results(), core.Building());
    bool placed = false;
    try {
        const TPoint at = core.MouseScreenPoint();
        placed = ModelJointRules().ResetJointsCommand(core.Building(), Op == cOpKako_AutoN, 0,
                                                      TPoint2D{double(at.X), double(at.Y)}, nullptr, 0,
                                                      core.Results(), core.Warnings());
        // The run checked the joints of current results again itself.
        if (placed) M.ModelChangedTailKeepingResults();
    } catch (const EServiceNotAvailable& E) {
        MessageDlg(E.Message(), mtInformation, {mbOK});
    }
    if (placed) {
        // Calculated joint results were run again; an open list shows them.
        if (WarningListWindow() && IsWarningListShowing())
            RefreshWarningList(core.Building(), true, core.Results().Calculated != 0);
        // Like the calculation's hardware run, the closing message names
        // every end the run could not fit: with results, the columns still
        // failing and the force they ask; always, the ends that meet no
        // member to fasten a fitting to.
        // Results of another route placed nothing: the message is a run's
        // without results.
        const BuildingModel& b = core.Building();
        const TResultsStanding standing = ResultsStanding(core.Results(), b);
        const bool withResults = standing == TResultsStanding::Current || standing == TResultsStanding::Stale;
        TColumnShortfall shortfall;
        if (withResults && b.CalcKind >= 1 && b.CalcKind <= 3)
            shortfall = ColumnHardwareShortfall(b, core.Results(), core.Warnings(), b.CalcKind);
        shortfall.NoMember = ColumnEndsWithoutMember(b);
        shortfall.FeetOnNothing = FirstStoreyFeetOnNothing(b);
        std::string said = PlacementReportText(TallyPlacedJoints(b), nullptr, &shortfall);
        if (standing == TResultsStanding::Stale && b.CalcKind >= 1 && b.CalcKind <= 3)
            said += std::string("\n\n") + cStaleResultsUsedNote;
        if (const std::string note = NoJointMasterNote(gIniSFile); !note.empty()) said += "\n\n" + note;
        MessageDlg(said, mtInformation, {mbOK});
    }
    core.OperationEnd();
    M.ToNone();
}

void AutoLayoutNumbers(TSubMenuClick& M, TOpeType) {
    TPlanEditorCore& core = M.Core();
    core.SetOperation(cOpNone, 0);
    core.OperationStart(true);
    BuildingModel& building = core.Building();
    TNumberingChoices choices;  // 0: every kind renumbered
    if (AnyMemberNumbered(building)) {
        TPF301Reader* panel = M.PanelOf ? M.PanelOf() : nullptr;
        if (!panel) {
            M.NotAvailable();
            return;
        }
        if (!panel->ReadWariName(M.CallAtMouse("割付番号自動"), choices)) {
            core.OperationEnd();
            M.ToNone();
            return;
        }
    }
    TNumberingModes modes{};
    for (size_t k = 0; k < modes.size(); ++k) modes[k] = choices.Choices[k];
    const TSaveNumbering kinds = SaveNumbering();
    NumberPlanMembers(building, kinds.PlanKinds, modes);
    NumberRoofMembers(building, kinds.RoofKinds, modes);
    // Names only: the calculation does not read them.
    M.ModelChangedTailKeepingResults();
    core.OperationEnd();
    M.ToNone();
}

void AutoSections(TSubMenuClick& M, TOpeType Op) {
    const Byte kind = Op == cOpDan_Auto ? cSectionFraming : Op == cOpDanM_Auto ? cSectionBoards : cSectionInsulation;
    const TOpeType follow = kind == cSectionFraming ? cOpDan_Inp : kind == cSectionBoards ? cOpDanM_Inp : cOpDanD_Inp;
    BuildingModel& building = M.Core().Building();
    TList_TDanmen& marks = *building.CoreLists.Danmen;
    bool any = false;
    for (int i = 0; i < marks.Count(); ++i) any = any || SectionMarkOfKind(*marks.GetItem(i), kind);
    if (any && MessageDlg("既存データがあります。\r\n既存データを削除して、再生成しますか？", mtConfirmation,
                          {mbYes, mbNo}) == mrYes) {
        // Their dimension lines, texts and figures go with them.
        for (int i = 0; i < marks.Count(); ++i) {
            TDanmen& d = *marks.GetItem(i);
            if (SectionMarkOfKind(d, kind)) d.Flags |= cSectionMarkDeleteBit;
            else d.Flags &= ~cSectionMarkDeleteBit;
        }
        DeleteMarked_TDanmen(building);
    }
    if (AutoSectionMarks(building, kind)) {
        // Section marks, as an edit of them on the plan, leave the results.
        M.SectionMarksChangedTail();
        M.Core().SetOperation(follow, ElementKindOfOperation(follow));
        M.View().ShowOnButtonPanel(follow);
    }
}

}  // namespace

void InstallAutoLayoutCommands(TImmediateCommandTable& Table) {
    for (const TAutoRow& row : kAutoRows)
        Table.Install({row.Op}, [&row](TSubMenuClick& M, TOpeType Op) { RunAutomatic(M, Op, row); });
    Table.Install({cOpHago_Auto, cOpHago_AutoN}, AutoStrapBolts);
    Table.Install({cOpKasagi_Auto}, AutoCopings);
    Table.Install({cOpNktn_Auto}, AutoSoffitCeilings);
    Table.Install({cOpKako_AutoN, cOpKako_AutoAll}, AutoJoints);
    Table.Install({cOpWariNameAll}, AutoLayoutNumbers);
    Table.Install({cOpDan_Auto, cOpDanM_Auto, cOpDanD_Auto}, AutoSections);
}
