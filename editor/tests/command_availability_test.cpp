// Command availability by model content: a table of models (empty, one
// beam, calculated, calculation kind 2 ...) and the state each leaves on a
// few commands of every kind of condition.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "editor/operations/command_availability.h"
#include "editor/operations/operation_table.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

using TStates = std::map<TOpeType, bool>;

TStates Availability(const BuildingModel& M, const TAvailabilityContext& C, TStates Before = {}) {
    TStates s = std::move(Before);
    UpdateCommandAvailability(M, C, [&](int Mode, TOpeType Op, bool V) {
        if (Mode == 1) s[Op] = V;
    });
    return s;
}

TBeamRec BeamOn(uint8_t Floor) {
    TBeamRec b{};
    b.Floor = Floor;
    return b;
}

// The four eave lines of a rectangle entered with 桁[入力] on the floor.
void EaveOutline(BuildingModel& M, uint8_t Floor, Byte SimpleInput = 0) {
    const TPoint2D c[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};
    for (int i = 0; i < 4; ++i) {
        TKetaRec k{};
        k.Floor = Floor;
        k.RoofBodyID = 1;
        k.ID = static_cast<Byte>(i + 1);
        k.SimpleInput = SimpleInput;
        k.P1 = c[i];
        k.P2 = c[(i + 1) % 4];
        M.Keta.Append(k);
    }
}

struct TCase {
    const char* Name;
    void (*Fill)(BuildingModel&, TAvailabilityContext&);
    std::map<TOpeType, bool> Expected;
};

const TCase kCases[] = {
    {"empty model",
     [](BuildingModel&, TAvailabilityContext&) {},
     {{cOpDataEnabled, true}, {cOpBeam_Del, false}, {cOpBeam_Comb, false}, {cOpColm_Del1, false},
      {cOpKeta_Auto, false}, {cOpKeisanGo, false}, {cOpKeisanCheck, false}, {cOpAdjst, true},
      {cOpFlplBeam, true}, {cOpHekryo_StaOut, false}, {cOpWall_Del, false}}},
    {"one beam",
     [](BuildingModel& M, TAvailabilityContext&) { M.Beams.Append(BeamOn(1)); },
     {{cOpBeam_Del, true}, {cOpBeam_Ofs, true}, {cOpBeam_Comb, false}, {cOpBeam_Swap, false},
      {cOpJist_Side, true}, {cOpBeam_EdgSwap, false}, {cOpBeam_ChgZ, true}, {cOpKeta_Auto, false}}},
    {"three beams on the floor",
     [](BuildingModel& M, TAvailabilityContext&) {
         for (int i = 0; i < 3; ++i) M.Beams.Append(BeamOn(1));
     },
     {{cOpBeam_Comb, true}, {cOpBeam_Swap, true}, {cOpKeta_Auto, true}, {cOpBeam_EdgSwap, true}}},
    {"three beams on another floor",
     [](BuildingModel& M, TAvailabilityContext&) {
         for (int i = 0; i < 3; ++i) M.Beams.Append(BeamOn(2));
     },
     // The table count holds on any floor, the floor count only on its own.
     {{cOpBeam_Comb, true}, {cOpKeta_Auto, false}}},
    {"calculated, kind 1",
     [](BuildingModel&, TAvailabilityContext& C) {
         C.CalcKind = 1;
         C.Calculated = true;
         C.ResultsCurrent = true;
     },
     {{cOpKeisanGo, true}, {cOpKeisanCheck, true}, {cOpLoadFlow_Chg, true}, {cOpWallLine, false},
      {cOpHekryo_StaOut, true}, {cOpAdjst, true}}},
    {"calculated, out of date",
     [](BuildingModel&, TAvailabilityContext& C) {
         C.CalcKind = 3;
         C.Calculated = true;
         C.ResultsCurrent = false;
     },
     {{cOpKeisanCheck, true}, {cOpWallLine, true}, {cOpHekryo_StaOut, false}}},
    {"calculation kind 2",
     [](BuildingModel& M, TAvailabilityContext& C) {
         C.CalcKind = 2;
         C.Calculated = true;
         C.ResultsCurrent = true;
         M.Lists.LoadFlow.Add(TLoadFlow{});
     },
     {{cOpAdjst, false}, {cOpFlplBeam, false}, {cOpStressChartSet, false}, {cOpLoadFlow_Reset, false},
      {cOpLoadFlow_Chg, false}, {cOpWallLine, true}, {cOpFlplDivi, true}, {cOpHekryo_StaOut, true},
      {cOpKeisanGo, true}}},
    {"load flows, kind 1",
     [](BuildingModel& M, TAvailabilityContext& C) {
         C.CalcKind = 1;
         M.Lists.LoadFlow.Add(TLoadFlow{});
     },
     {{cOpLoadFlow_Reset, true}, {cOpLoadFlow_Chg, false}}},
    {"one reinforcement column",
     [](BuildingModel& M, TAvailabilityContext&) {
         TColmRec c{};
         c.ColmType = 12;
         M.Columns.Append(c);
     },
     {{cOpHokyoColm_Del, true}, {cOpColm_Del1, false}, {cOpColm_DivComp, true}, {cOpBeam_Auto, false}}},
    {"two columns",
     [](BuildingModel& M, TAvailabilityContext&) {
         M.Columns.Append(TColmRec{});
         M.Columns.Append(TColmRec{});
     },
     {{cOpColm_Ptch, true}, {cOpBeam_Auto, true}, {cOpBeam_CtoC, true}}},
    // The eave commands count the eave lines themselves, not the roofs made of them.
    {"an eave outline, no roof yet",
     [](BuildingModel& M, TAvailabilityContext&) { EaveOutline(M, 1); },
     {{cOpKeta_Deta1, true}, {cOpKeta_Move1, true}, {cOpKeta_Del1, true}, {cOpRosu, true}, {cOpRosu_Auto, true},
      {cOpRosu_Inp, true}, {cOpRosu_High, false}}},
    {"an eave outline on another floor",
     [](BuildingModel& M, TAvailabilityContext&) { EaveOutline(M, 2); },
     {{cOpKeta_Deta1, false}, {cOpKeta_Move1, false}, {cOpKeta_Del1, false}, {cOpRosu, false}}},
    // The eave commands pick only the lines of the full page.
    {"eave lines of the short page only",
     [](BuildingModel& M, TAvailabilityContext&) { EaveOutline(M, 1, 1); },
     {{cOpKeta_Deta1, false}, {cOpKeta_Del1, false}}},
    {"a roof body whose eave lines are gone",
     [](BuildingModel& M, TAvailabilityContext&) {
         TRoofBodyRec b{};
         b.Floor = 1;
         b.ID = 1;
         M.RoofBodies.Append(b);
     },
     {{cOpKeta_Deta1, false}, {cOpKeta_Move1, false}, {cOpKeta_Del1, false}, {cOpRosu, false}}},
};

TEST(CommandAvailability, TableOfModelContents) {
    for (const TCase& c : kCases) {
        TScopedModel model;
        TAvailabilityContext ctx;
        ctx.ProjectOpen = true;
        ctx.CurLevel = 1;
        c.Fill(*model, ctx);
        TStates s = Availability(*model, ctx);
        for (const auto& [op, expected] : c.Expected) {
            ASSERT_TRUE(s.count(op)) << c.Name << ": operation " << op << " was not set";
            EXPECT_EQ(s[op], expected) << c.Name << ": operation " << op;
        }
    }
}

TEST(CommandAvailability, NoProjectDisablesTheProjectAndInputCommands) {
    TScopedModel model;
    model->Beams.Append(BeamOn(1));
    TAvailabilityContext ctx;  // no project open
    TStates s = Availability(*model, ctx,
                             {{cOpBeam_Del, true}, {cOpKeisanGo, true}, {cOpBuzaiMast, true}, {cOpBeam_Auto, true},
                              {cOpDamp_Auto, true}, {cOpHekryo_StaOut, true}});
    EXPECT_FALSE(s[cOpDataEnabled]);
    EXPECT_FALSE(s[cOpNCOut]);
    EXPECT_FALSE(s[cOpKeisanGo]);  // the calculation of the last project
    // Entering and editing members needs a plan to work on.
    EXPECT_FALSE(s[cOpColm_Inp]);
    EXPECT_FALSE(s[cOpBeam_Del]);  // the last project's beams are gone
    EXPECT_FALSE(s[cOpKako_AutoAll]);
    // The automatic layouts and the report read the building too.
    EXPECT_FALSE(s[cOpBeam_Auto]);
    EXPECT_FALSE(s[cOpDamp_Auto]);
    EXPECT_FALSE(s[cOpHekryo_StaOut]);
    EXPECT_TRUE(s[cOpBuzaiMast]);  // a master works without a project: left as it was

    // With a project the input commands no rule sets come back.
    ctx.ProjectOpen = true;
    ctx.CurLevel = 1;
    s = Availability(*model, ctx, {{cOpColm_Inp, false}, {cOpKako_AutoAll, false}, {cOpDamp_Auto, false}});
    EXPECT_TRUE(s[cOpColm_Inp]);
    EXPECT_TRUE(s[cOpKako_AutoAll]);
    EXPECT_TRUE(s[cOpDamp_Auto]);  // an automatic layout without a rule of its own
}

TEST(CommandAvailability, RoofFamilyKeepsItsStateUnderADisabledHead) {
    TScopedModel model;
    TAvailabilityContext ctx;
    ctx.ProjectOpen = true;
    // No roof faces and no rafters: the head is off, its family untouched.
    TStates s = Availability(*model, ctx, {{cOpTaru_Del, true}});
    EXPECT_FALSE(s[cOpTaru]);
    EXPECT_TRUE(s[cOpTaru_Del]);
    // A roof face on the current floor: the head and the family follow the model.
    TRoofFaceRec f{};
    f.Floor = 1;
    model->RoofFaces.Append(f);
    s = Availability(*model, ctx, {{cOpTaru_Del, true}});
    EXPECT_TRUE(s[cOpTaru]);
    EXPECT_TRUE(s[cOpTaru_Inp]);
    EXPECT_FALSE(s[cOpTaru_Del]);  // no rafter yet
    // On another floor the face does not count.
    ctx.CurLevel = 2;
    s = Availability(*model, ctx);
    EXPECT_FALSE(s[cOpTaru]);
}

TEST(CommandAvailability, ColumnsCountOnTheFloorsTheyStandThrough) {
    TScopedModel model;
    TColmRec c{};
    c.FloorLo = 1;
    c.FloorHi = 3;
    model->Columns.Append(c);
    TAvailabilityContext ctx;
    for (uint8_t floor : {1, 2, 3}) {
        ctx.CurLevel = floor;
        CountLevelMembers(*model, {1}, floor, -1, ctx);
        EXPECT_EQ(gLevelCounts[1], floor < 3 ? 1 : 0) << int(floor);
    }
    TColmRec top = c;
    top.HeadFlag = 1;
    model->Columns[1] = top;
    ctx.CurLevel = 3;
    CountLevelMembers(*model, {1}, 3, -1, ctx);
    EXPECT_EQ(gLevelCounts[1], 1);
    // A kind that is not asked for keeps its counter.
    gLevelCounts[2] = 99;
    CountLevelMembers(*model, {1}, 3, -1, ctx);
    EXPECT_EQ(gLevelCounts[2], 99);
}

TEST(CommandAvailability, KasagiCountsOnEveryFloorStudReceiversOnTheirOwn) {
    TScopedModel model;
    THagaraRec kasagi{};
    kasagi.FrameKind = 19;
    kasagi.FloorLo = 2;
    THagaraRec receiver{};
    receiver.FrameKind = 4;
    receiver.FloorLo = 2;
    model->Hagara.Append(kasagi);
    model->Hagara.Append(receiver);
    TAvailabilityContext ctx;
    ctx.ProjectOpen = true;
    ctx.CurLevel = 1;
    TStates s = Availability(*model, ctx);
    EXPECT_TRUE(s[cOpKasagi_Chg]);
    EXPECT_FALSE(s[cOpMabaUk_Del]);
    ctx.CurLevel = 2;
    s = Availability(*model, ctx);
    EXPECT_TRUE(s[cOpKasagi_Chg]);
    EXPECT_TRUE(s[cOpMabaUk_Del]);
}

}  // namespace

// 機械設定 is enabled with any project and never hidden, whatever the
// maker's machine environment; NC出力 is enabled when the project's
// machining settings name a machine. No project greys both in place, and
// the status line says why.
TEST(CommandAvailability, MachineSettingsAndNcOutputFollowTheProject) {
    struct TMachineCase {
        bool Open, Switch, List;
        int32_t Machine;
        bool MachineEnabled, NcEnabled;
    };
    const TMachineCase cases[] = {
        {false, true, true, 3, false, false},
        {true, false, false, 0, true, false},
        {true, true, false, 0, true, false},
        {true, false, true, 1, true, true},
        {true, true, true, 3, true, true},
    };
    TScopedModel model;
    for (const TMachineCase& c : cases) {
        TAvailabilityContext ctx;
        ctx.ProjectOpen = c.Open;
        ctx.MachineEnvSwitch = c.Switch;
        ctx.ZairaiListExists = c.List;
        ctx.NCMachineKind = c.Machine;
        std::map<TOpeType, bool> enabled, shown;
        UpdateCommandAvailability(*model, ctx, [&](int Mode, TOpeType Op, bool V) { (Mode == 1 ? enabled : shown)[Op] = V; });
        SCOPED_TRACE(testing::Message() << c.Open << c.Switch << c.List << " machine " << c.Machine);
        ASSERT_TRUE(enabled.count(cOpMachineMast) && enabled.count(cOpNCOut));
        EXPECT_EQ(enabled[cOpMachineMast], c.MachineEnabled);
        EXPECT_EQ(enabled[cOpNCOut], c.NcEnabled);
        if (!c.NcEnabled) {
            EXPECT_NE(UnavailableReason(cOpNCOut, ctx), "");
        }
        // No command is hidden by the availability: greyed entries keep their place.
        EXPECT_TRUE(shown.empty());
    }
}

// Every greyed entry of 図面・計算 says what to run or choose first, in each
// state of the calculation a project can be in: no kind chosen, no results,
// results older than the model, a kind the entry does not serve. 壁量計算書出力
// and 構造計算[確認] without results name 構造計算[計算]; 壁量計算書出力 after
// a change of the model asks for the calculation again.
TEST(CommandAvailability, GreyedCalculationEntriesSayWhatToRunFirst) {
    struct TCalcState {
        const char* What;
        uint8_t Kind;
        bool Calculated, Current;
    };
    const TCalcState states[] = {
        {"no kind", cCalcKindNone, false, false},      {"壁量計算, not run", cCalcKindWall, false, false},
        {"壁量計算, stale", cCalcKindWall, true, false}, {"許容応力度, not run", cCalcKindAllowable, false, false},
        {"断面算定, run", cCalcKindSection, true, true},  {"壁量計算, run", cCalcKindWall, true, true},
    };
    TScopedModel model;
    const std::string generic = "今の物件の状態では使えません。";
    int greyed = 0;
    for (const TCalcState& st : states) {
        SCOPED_TRACE(st.What);
        TAvailabilityContext ctx;
        ctx.ProjectOpen = true;
        ctx.CurLevel = 1;
        ctx.CalcKind = st.Kind;
        ctx.Calculated = st.Calculated;
        ctx.ResultsCurrent = st.Current;
        const TStates s = Availability(*model, ctx);
        for (int i = 0; i < cOpeTypeCount; ++i) {
            const TOpeType op = static_cast<TOpeType>(i);
            const TOperationDescriptor& d = OperationDescriptor(op);
            if (!d.Menu.Top || std::string(d.Menu.Top) != "図面・計算" || !d.Available) continue;
            const auto it = s.find(op);
            if (it == s.end() || it->second) continue;
            ++greyed;
            EXPECT_NE(UnavailableReason(op, ctx), generic) << GetOpeTypeName(op);
        }
    }
    EXPECT_GT(greyed, 4);
    TAvailabilityContext ctx;
    ctx.ProjectOpen = true;
    ctx.CalcKind = cCalcKindWall;
    for (TOpeType op : {cOpHekryo_StaOut, cOpKeisanCheck})
        EXPECT_NE(UnavailableReason(op, ctx).find("構造計算[計算] を実行してください"), std::string::npos)
            << GetOpeTypeName(op);
    ctx.Calculated = true;
    EXPECT_NE(UnavailableReason(cOpHekryo_StaOut, ctx).find("構造計算[計算] をやり直してください"), std::string::npos);
}
