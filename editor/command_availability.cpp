// The command availability of the plan editor: counts per floor, then one
// condition per group of commands.

#include "editor/command_availability.h"

#include <initializer_list>
#include <vector>

#include "core/dimension_lines.h"
#include "core/section_view_settings.h"
#include "model/annotation_figures.h"
#include "model/building_model.h"
#include "model/element_kinds.h"
#include "model/member_type_codes.h"
#include "model/plan_core_lists.h"
#include "model/strip_plates.h"

std::array<int32_t, 160> gLevelCounts{};

namespace {

struct TRow {
    int Condition;
    std::vector<TOpeType> Ops;
};

// The groups in evaluation order.
const std::vector<TRow>& Rows() {
    static const std::vector<TRow> rows = {
    {0, {cOpDataEnabled, cOpEnviMast, cOpMachineMast, cOpPWWallMast, cOpPlanDXFLoad, cOpZumen_All, cOpZumen_Jiku, cOpZumen_Hagara, cOpZumen_Gohan, cOpSyukei, cOpSyukei_Jiku, cOpSyukei_Hagara, cOpSyukei_Gohan, cOpSyukeiPanel, cOpSyukeiHagara, cOpPrint, cOpZumen_AllErr, cOpSuperExport, cOpBuilder_Open, cOpBuild_Open, cOpOpenMaster_Change, cOpTuckSealPrint}},  // always (a project is open)
    {1, {cOpShikuMast}},  // the metal-maker settings file "\MetalMaker.ini" exists in the metal-maker folder `gMetalPath`
    {2, {cOpTmpl_Ofs}},  // grid axes exist (X and Y axis positions and axis lines together > 0)
    {3, {cOpTmpl_FlrC, cOpTmpl_Edge, cOpTmpl_Del}},  // `TAxisLineRec` > 0
    {4, {cOpColm_Ptch}},  // more than 1 column that is not a reinforcement column
    {5, {cOpColm_Ofs, cOpColm_Dtl, cOpColm_Move, cOpColm_MoveM, cOpColm_ChgZai, cOpColm_DeFlg, cOpColm_Del1, cOpColm_Del2, cOpHokyoColm_Inp}},  // non-reinforcement columns > 0
    {6, {cOpColm_DtlA, cOpColmSpriorChg, cOpColmEpriorChg}},  // struts (`TTukaRec`) + non-reinforcement columns > 0
    {7, {cOpHokyoColm_Dtl, cOpHokyoColm_Del}},  // reinforcement columns > 0
    {8, {cOpBeam_Auto, cOpBeam_CtoC}},  // `TColmRec` > 1
    {9, {cOpBeam_Ofs, cOpBeam_Divi, cOpBeam_Dtl, cOpBeam_Edge, cOpBeam_ChgZai, cOpBeam_ChgH, cOpBeam_Del, cOpBmdp_Inp, cOpBeam_ChgA}},  // `TBeamRec` > 0
    {10, {cOpBeam_Swap, cOpBeam_Comb}},  // `TBeamRec` > 1
    {11, {cOpBase_Ofs, cOpBase_Edge, cOpBase_ChgZai, cOpBase_ChgH, cOpBase_Divi, cOpBase_Dtl, cOpBase_Del, cOpFund_Auto, cOpBase_ChgA}},  // `TSillRec` sills > 0
    {12, {cOpBase_Swap, cOpBase_Comb}},  // `TSillRec` sills > 1
    {13, {cOpRoom_Del, cOpRoom_Chg, cOpJist_Room}},  // `TRoomRec` > 0
    {14, {cOpPull_Ofs, cOpPull_Edge, cOpPull_ChgZai, cOpPull_ChgH, cOpPull_Divi, cOpPull_Dtl, cOpPull_Del, cOpPull_ChgA}},  // `TSillRec` sleepers > 0
    {15, {cOpPull_Comb}},  // `TSillRec` sleepers > 1
    {16, {cOpFund_Edge, cOpFund_Del, cOpDamp_Fund}},  // `TNunoKisoRec` > 0
    {17, {cOpBlck_Del}},  // `TKisoBlockRec` > 0
    {18, {cOpFunb_Dtl, cOpFunb_Del}},  // `TBetaKisoRec` > 0
    {19, {cOpDamp_Dtml, cOpDamp_DtoD}},  // `TNunoKisoRec` > 0 and grid axes exist
    {20, {cOpDamp_Mov, cOpDamp_Del}},  // `TDamperRec` > 0
    {21, {cOpPost_Mov, cOpPost_Dtl, cOpPost_Del}},  // `TKisoTukaRec` > 0
    {22, {cOpGbem_Del}},  // `TGroundBeamRec` > 0
    {23, {cOpKiso_Dtl, cOpKiso_Edge, cOpKiso_Del}},  // `TList_Kiso` > 0
    {24, {cOpOpnFm_Chg, cOpOpnFm_Del}},  // `TOpeningFrameRec` > 0
    {25, {cOpJist_Swap}},  // a `TKerabaAreaRec` region whose level equals the current floor level, whose first kind code is 96 (根太) and whose second kind code is 102 (部屋形状) exists
    {26, {cOpJist_Ofs, cOpJist_Add, cOpJist_Chg, cOpJist_Ofmv, cOpJist_Dpl, cOpJist_Dtl, cOpJist_Del, cOpJist_ChgA}},  // `TJoistRec` > 0
    {27, {cOpJist_Side, cOpHang_Inp}},  // beams + sills + sleepers > 0
    {28, {cOpHang_Edge, cOpHang_Dtl, cOpHang_Chg, cOpHang_Del, cOpHang_ChgA}},  // `TJoistLedgerRec` > 0
    {29, {cOpHang_Conn}},  // `TJoistLedgerRec` > 1
    {30, {cOpFlpl_Sane, cOpFlpl_Num, cOpFlpl_NumChg, cOpFlpl_NumChgRect, cOpFlpl_NumDel, cOpFlpl_Edge, cOpFlpl_HighChg, cOpFlpl_Comp, cOpFlpl_Div, cOpFlpl_Div2, cOpFlpl_SaneSwap, cOpFlpl_ItaGrp, cOpFlpl_Del, cOpFlpl_ChgA}},  // `TFlplRec` > 0
    {31, {cOpFlop_Del}},  // `TFloorOpeningRec` > 0
    {32, {cOpDtld_Del, cOpDtld_Chg, cOpDtld_Move, cOpDtld_DistChg}},  // `TList_Dimensions` > 0
    {33, {cOpMoji_Chg, cOpMoji_Del}},  // `TAnnotationRec` > 0
    {34, {cOpHojoLine_Ofs, cOpHojoData_OfsL, cOpHojoLine_Chg, cOpHojoLine_Edge, cOpHojoLine_Men, cOpHojoLine_Mov, cOpHojoLine_Del}},  // auxiliary data lines > 0
    {35, {cOpHojoRect_Chg, cOpHojoRect_Mov, cOpHojoRect_Ofs, cOpHojoRect_Del}},  // auxiliary data rectangles > 0
    {36, {cOpHojoCircle_Chg, cOpHojoCircle_Mov, cOpHojoCircle_Ofs, cOpHojoCircle_Del}},  // auxiliary data circles > 0
    {37, {cOpHojoPoly_Ofs, cOpHojoPoly_Chg, cOpHojoPoly_Mov, cOpHojoPoly_Del}},  // auxiliary data polygons > 0
    {38, {cOpDamy_Chg, cOpDamy_Del}},  // `TDummyMemberRec` > 0
    {39, {cOpNuki_Chg, cOpNuki_Del}},  // floor count of 貫 > 0
    {40, {cOpBord_Chg, cOpBord_Del}},  // floor count of ボード受材 > 0
    {41, {cOpDouB_Chg, cOpDouB_Del}},  // floor count of 胴縁 > 0
    {42, {cOpGnVr_Inp, cOpKerabaCut_Inp, cOpWall_Inp2, cOpWall_Inp2A, cOpWall_CtoC2, cOpRosuB_Auto, cOpNktn_Auto, cOpNktn_Plus}},  // `TRoofFaceRec` > 0
    {43, {cOpGnVr_Del}},  // floor count of ｹﾗﾊﾞ加工領域 > 0
    {44, {cOpGnJs_Del, cOpGnJs_Num, cOpGnJs_NumDel}},  // floor count of 根太領域 > 0
    {45, {cOpGnJsH_Del, cOpGnJsH_Num, cOpGnJsH_NumDel}},  // floor count of 天井根太領域 > 0
    {46, {cOpMabaUk_Dtl, cOpMabaUk_Edge, cOpMabaUk_Del}},  // floor count of 間柱受材 > 0
    {47, {cOpKasagi_Chg, cOpKasagi_Divi, cOpKasagi_Edge, cOpKasagi_Del}},  // floor count of 笠木 > 0
    {48, {cOpKerabaCut_Dtl, cOpKerabaCut_Del}},  // a beam or roof framing member carries the barge-cut mark (value 1) at either end
    {49, {cOpBBolt_Chg, cOpBBolt_Del}},  // a bolt record of kind 31 exists
    {50, {cOpWall_Dtl, cOpWall_Edge, cOpWall_Swap, cOpWall_Divi, cOpWall_NamChg, cOpWallKeisan_Chg, cOpSuji_Chg, cOpGrpNam_Inp, cOpWall_Del, cOpWall_Storm, cOpOpen_Inp, cOpOpen_Inp1, cOpOpen_Inp2}},  // `TWallRec` > 0
    {51, {cOpWall_Comb}},  // `TWallRec` > 1
    {52, {cOpOpen_Dtl, cOpOpen_Del}},  // `TOpeningRec` > 0
    {53, {cOpMaba_Dtl, cOpMaba_Ofs, cOpMaba_Move, cOpMaba_MoveM, cOpMaba_Del}},  // a wall-framing member of kind 0 or 5 (studs) exists
    {54, {cOpOutl_Del}},  // an outline (`TPerimeterRec`) of outline kind 0 exists
    {55, {cOpDanOutl_Del}},  // an outline of kind 1 exists
    {56, {cOpHolOutl_Del}},  // an outline of kind 2 exists
    {57, {cOpYukaOutl_Del}},  // an outline of kind 3 on the current floor level exists
    {58, {cOpSuiHOutl_Del}},  // an outline of kind 4 on the current floor level exists
    {59, {cOpSuiH_KOutl_Del}},  // an outline of kind 8 on the current floor level exists
    {60, {cOpHiucOutl_Del}},  // an outline of kind 5 exists
    {61, {cOpFlplDivi_Chg, cOpFlplDivi_Del}},  // an outline of kind 6 exists
    {62, {cOpKisoOutl_Del}},  // an outline of kind 7 on the current floor level exists
    {63, {cOpKabSya_Chg, cOpkabSya_Del}},  // floor count of 壁シャクリ > 0
    {64, {cOpRasSya_Chg, cOpRasSya_Del}},  // floor count of ラスシャクリ > 0
    {65, {cOpClmSya_Del}},  // floor count of 柱シャクリ > 0
    {66, {cOpHisashi_Chg, cOpHisashi_Del}},  // floor count of 庇 > 0
    {67, {cOpInTyo_Del}},  // floor count of 入り隅調整材 > 0
    {68, {cOpClplSitaji_Inp_Nbc, cOpClplSitaji_Inp_NbcUk, cOpClplSitaji_AreDel_1}},  // an outline of kind 9 or 10 exists
    {69, {cOpClplSitaji_Inp_Trg, cOpClplSitaji_Inp_TrgUk, cOpClplSitaji_AreDel_2}},  // an outline of kind 9 or 11 exists
    {70, {cOpClplSitaji_Ofs, cOpClplSitaji_Mov, cOpClplSitaji_Edge, cOpClplSitaji_Cut, cOpClplSitaji_OneDel}},  // a wall-framing member of kind 15 to 18 exists
    {71, {cOpClplSitaji_AreDel}},  // an outline of kind 9 exists
    {72, {cOpKeta_Auto}},  // floor count of 梁 > 2
    {73, {cOpKeta_Deta1, cOpKeta_Move1, cOpKeta_Del1, cOpRosu_Auto, cOpRosu_Inp}},  // floor count of 桁 > 0
    {74, {cOpRosu}},  // floor count of 桁 > 0 or floor count of 屋根面 > 0
    {75, {cOpRosu_High, cOpRosu_Plus, cOpRosu_ACut, cOpRosu_SCut, cOpRoli_Chg, cOpRosuNokiChg, cOpRosuNokiChg_One, cOpRosu_Ofs, cOpRosu_DtlK, cOpRosu_Del, cOpMune_Auto, cOpSumi_Auto, cOpSumi_Inp, cOpSumi_Inp2, cOpTani_Auto, cOpTani_Inp2, cOpTani_Inp, cOpClim_Inp2, cOpClim_Inp, cOpTaru_Poly, cOpTaru_Inp, cOpTaru_InpYoko, cOpTaru_InpPP, cOpKoro_Inp, cOpKeep_Poly, cOpKeep_Inp, cOpRopl_Auto, cOpRopl_Auto_K, cOpRopl_Sele, cOpRopl_Inp}},  // floor count of 屋根面 > 0
    {76, {cOpTuka_Chg, cOpTuka_ChgZai, cOpTuka_ChgH, cOpTuka_Move, cOpTuka_Del}},  // floor count of 小屋束 > 0
    {77, {cOpMune_CtoC, cOpMoya_CtoC}},  // floor count of 柱 + floor count of 小屋束 > 1
    {78, {cOpMune_Divi, cOpMune_Chg, cOpMune_ChgZai, cOpMune_ChgH, cOpMune_edge, cOpMune_Del}},  // floor count of 棟木 > 0
    {79, {cOpMune_Comb}},  // floor count of 棟木 > 1
    {80, {cOpMoya_Divi, cOpMoya_Chg, cOpMoya_ChgZai, cOpMoya_ChgH, cOpMoya_Edge, cOpMoya_Edge1, cOpMoya_Del}},  // floor count of 母屋 > 0
    {81, {cOpMoya_Comb}},  // floor count of 母屋 > 1
    {82, {cOpSumi}},  // floor count of 屋根面 > 0 or floor count of 隅木 > 0
    {83, {cOpSumi_Divi, cOpSumi_Chg, cOpSumi_ChgZai, cOpSumi_ChgH, cOpSumi_Edge, cOpSumi_Del}},  // floor count of 隅木 > 0
    {84, {cOpSumi_Comb}},  // floor count of 隅木 > 1
    {85, {cOpTani}},  // floor count of 屋根面 > 0 or floor count of 谷木 > 0
    {86, {cOpTani_Divi, cOpTani_Chg, cOpTani_ChgZai, cOpTani_ChgH, cOpTani_Edge, cOpTani_Del}},  // floor count of 谷木 > 0
    {87, {cOpTani_Comb}},  // floor count of 谷木 > 1
    {88, {cOpClim}},  // floor count of 屋根面 > 0 or floor count of 登り梁 > 0
    {89, {cOpClim_Chg, cOpClim_ChgZai, cOpClim_ChgH, cOpClim_Edge, cOpClim_Del, cOpClim_DivA, cOpClim_DandC, cOpGassyouBolt_Inp}},  // floor count of 登り梁 > 0
    {90, {cOpTaru}},  // floor count of 屋根面 > 0 or floor count of 垂木 > 0
    {91, {cOpTaru_Ofs, cOpTaru_Divi, cOpTaru_DiviJ, cOpTaru_Chg, cOpTaru_ChgZai, cOpTaru_ChgH, cOpTaru_Edge, cOpTaru_EdgeTy, cOpTaru_Edge1, cOpTaru_ChgEdg, cOpTaru_EdgeKane, cOpTaru_Del}},  // floor count of 垂木 > 0
    {92, {cOpTaru_Comb}},  // floor count of 垂木 > 1
    {93, {cOpNose, cOpNose_Dtl, cOpNose_Edge, cOpNose_Divi, cOpNose_Del}},  // floor count of 鼻隠し > 0
    {94, {cOpNose_Swap, cOpNose_Comb}},  // floor count of 鼻隠し > 1
    {95, {cOpGabl, cOpGabl_Dtl, cOpGabl_Edge, cOpGabl_Divi, cOpGabl_Del}},  // floor count of 破風下地板 > 0
    {96, {cOpGabl_Swap, cOpGabl_Comb}},  // floor count of 破風下地板 > 1
    {97, {cOpKoro}},  // floor count of 屋根面 > 0 or floor count of 転止 > 0
    {98, {cOpKoro_Auto}},  // floor count of 屋根面 > 0 and floor count of 棟木 > 0
    {99, {cOpKoro_ChgZai, cOpKoro_ChgH, cOpKoro_Chg, cOpKoro_Del}},  // floor count of 転止 > 0
    {100, {cOpKeep}},  // floor count of 屋根面 > 0 or floor count of 垂木繋ぎ > 0
    {101, {cOpKeep_Ofs, cOpKeep_ChgZai, cOpKeep_ChgH, cOpKeep_Chg, cOpKeep_Del}},  // floor count of 垂木繋ぎ > 0
    {102, {cOpRopl}},  // floor count of 屋根面 > 0 or floor count of 野地合板 > 0
    {103, {cOpRopl_Plus}},  // floor count of 野地合板 > 1
    {104, {cOpRopl_Divi, cOpRopl_Move, cOpRopl_Line, cOpRopl_Num, cOpRopl_NumChg, cOpRopl_NumDel, cOpRopl_Del, cOpRopl_Del1, cOpRopl_DanChg}},  // floor count of 野地合板 > 0
    {105, {cOpDxf_Dtl, cOpDxf_Del}},  // `TList_DXFData` > 0
    {106, {cOpBeam_ChgZ, cOpBeam_DtlA, cOpBeam_DtlB, cOpBeam_EdgA, cOpBeam_DivA, cOpBeam_DandC}},  // beams + sills + sleepers + floor count of 棟木 + floor count of 母屋 > 0
    {107, {cOpBolt_Chg, cOpBolt_Dtl, cOpBolt_Del}},  // `TAnkBoltRec` > 0
    {108, {cOpHiuchi_Dtl, cOpHiuchi_Zh, cOpHiuchi_Del, cOpHiuchi_ChgA}},  // `THiuchiRec` > 0
    {109, {cOpHdwn_Chg, cOpHdwn_Del}},  // `THoldDownRec` > 0
    {110, {cOpTanzaku_Del}},  // `TList_Tanzaku` > 0
    {111, {cOpBeam_EdgSwap}},  // beams + sills + sleepers + floor count of 棟木 + floor count of 母屋 > 1
    {112, {cOpWallGoDan_Auto}},  // `TPerimeterRec` > 0
    {113, {cOpFlplDanNet_Cut, cOpFlplDanNet_Num, cOpFlplDanNet_NumDel, cOpFlplDanNet_NumChg, cOpFlplDanNet_Del}},  // an insulation item (`TList_DanNet`) whose kind byte is 0, 1 or 2 (floor insulation) exists
    {114, {cOpWallDanNet_SEWN, cOpWallDanNet_Del}},  // an insulation item whose kind byte is 3, 4, 5 or 6 (wall insulation) exists
    {115, {cOpFlplGohan_Num, cOpFlplGohan_NumDel, cOpFlplGohan_NumChg, cOpFlplGohan_Del}},  // a board item (`TList_Gohan`) whose kind byte is 0, 1 or 2 (floor boards) exists
    {116, {cOpGohanSEWN, cOpWallGohan_Del}},  // a board item whose kind byte is 3, 4, 5 or 6 (wall boards) exists
    {117, {cOpFlplOpen_Del}},  // a floor opening with flag value 8192 exists
    {118, {cOpDan_Auto}},  // one of the environment settings `自動展開検索_縦材`, `自動展開検索_横材`, `自動展開検索_壁` (section [共通]) is on
    {119, {cOpDan_View, cOpDan_Del}},  // an item of the section list `TList_TDanmen` of a kind other than 1 and 2 exists
    {120, {cOpDanM_Del}},  // an item of `TList_TDanmen` of kind 1 exists
    {121, {cOpDanD_Del}},  // an item of `TList_TDanmen` of kind 2 exists
    {122, {cOpKeisanGo}},  // a calculation kind is set (kind not 0)
    {123, {cOpKeisanCheck, cOpKeisanCheckOne}},  // calculation results exist
    {124, {cOpFlplBeam, cOpAdjst, cOpStressChartSet}},  // calculation kind is not 2
    {125, {cOpLoadFlow_Chg}},  // calculation results exist and calculation kind is not 2
    {126, {cOpLoadFlow_Reset}},  // load flows exist (`TList_LoadFlow` > 0) and calculation kind is not 2
    {127, {cOpWallLine, cOpFlplDivi}},  // calculation results exist and calculation kind is 2 or 3
    {128, {cOpHekryo_StaOut}},  // calculation results exist and are current and calculation kind is 1, 2 or 3
    {129, {cOpAdjstPos_Dtl, cOpAdjstPos_Del}},  // `TList_AdjstPos` > 0
    {130, {cOpAdjstLine_Dtl, cOpAdjstLine_Del}},  // `TList_AdjstLine` > 0
    {131, {cOpAdjstFace_Dtl, cOpAdjstFace_Del}},  // `TList_AdjstFace` > 0
    {132, {cOpBasePull}},  // sills + sleepers > 0
    {133, {cOpColm_WinLose}},  // columns + struts (`TTukaRec`) > 0
    {134, {cOpColm_DivComp, cOpColm_ChgA}},  // `TColmRec` > 0
    {135, {cOpNktn_CutAll, cOpNktn_CutOne, cOpNktn_AdjChg, cOpNktn_Del}},  // `TList_Nktn` > 0
    {136, {cOpDanmen_BeamCSV}},  // sills + sleepers + floor counts of 梁, 棟木, 母屋, 隅木, 谷木 and 登り梁 > 0
    {137, {cOpIncCeil_Del}},  // `TList_InclineCeilling` > 0
    {138, {cOpFlplBeam_Dtl, cOpFlplBeam_Del}},  // `TList_FlplBeamLoad` > 0
    {139, {cOpGassyouBolt_Chg, cOpGassyouBolt_Del}},  // a bolt record of kind 62 exists
    {140, {cOpPlanDXFDel}},  // a plan DXF (drawing frame) is loaded
    {141, {cOpDanDXFDel}},  // the project settings name a section DXF file
    {142, {cOpMoya_ChgA}},  // a roof framing member of kind code 18 (母屋) exists
    {143, {cOpMune_ChgA}},  // a roof framing member of kind code 17 (棟木) exists
    {144, {cOpSumi_ChgA}},  // a roof framing member of kind code 19 (隅木) exists
    {145, {cOpTani_ChgA}},  // a roof framing member of kind code 20 (谷木) exists
    {146, {cOpClim_ChgA}},  // a roof framing member of kind code 21 (登り梁) exists
    {147, {cOpTuka_ChgA}},  // `TTukaRec` > 0
    {148, {cOpWall_ChgA, cOpSuji_ChgA}},  // a wall of wall type 0 or 1 exists
    {149, {cOpWall_ChgA1}},  // a wall of wall type 2 to 4 or 6 to 9 exists
    {150, {cOpWall_ChgA2}},  // a wall of wall type 5 exists
    {151, {cOpMaba_ChgA}},  // a wall-framing member of kind 0 or 5 exists
    {152, {cOpMabaUk_ChgA}},  // a wall-framing member of kind 4 or 8 exists
    {153, {cOpAtama_ChgA}},  // a wall-framing member of kind 6 exists
    };
    return rows;
}

// The roof families: a head command guards the commands after it.
struct TFamily {
    TOpeType Head;
    std::vector<TOpeType> Members;
};

const std::vector<TFamily>& Families() {
    static const std::vector<TFamily> f = {
        {cOpRosu, {cOpRosu_Auto, cOpRosu_Inp, cOpRosu_High, cOpRosu_Plus, cOpRosu_ACut, cOpRosu_SCut, cOpRoli_Chg,
                   cOpRosuNokiChg, cOpRosuNokiChg_One, cOpRosu_Ofs, cOpRosu_DtlK, cOpRosu_Del}},
        {cOpSumi, {cOpSumi_Auto, cOpSumi_Inp, cOpSumi_Inp2, cOpSumi_Divi, cOpSumi_Comb, cOpSumi_Chg, cOpSumi_ChgZai,
                   cOpSumi_ChgH, cOpSumi_Edge, cOpSumi_Del}},
        {cOpTani, {cOpTani_Auto, cOpTani_Inp2, cOpTani_Inp, cOpTani_Divi, cOpTani_Comb, cOpTani_Chg, cOpTani_ChgZai,
                   cOpTani_ChgH, cOpTani_Edge, cOpTani_Del}},
        {cOpClim, {cOpClim_Inp2, cOpClim_Inp, cOpClim_Chg, cOpClim_ChgZai, cOpClim_ChgH, cOpClim_Edge, cOpClim_Del,
                   cOpClim_DivA, cOpClim_DandC}},
        {cOpTaru, {cOpTaru_Poly, cOpTaru_Inp, cOpTaru_InpYoko, cOpTaru_InpPP, cOpTaru_Ofs, cOpTaru_Divi, cOpTaru_DiviJ,
                   cOpTaru_Comb, cOpTaru_Chg, cOpTaru_ChgZai, cOpTaru_ChgH, cOpTaru_Edge, cOpTaru_EdgeTy, cOpTaru_Edge1,
                   cOpTaru_ChgEdg, cOpTaru_EdgeKane, cOpTaru_Del}},
        {cOpNose, {cOpNose_Dtl, cOpNose_Swap, cOpNose_Edge, cOpNose_Divi, cOpNose_Comb, cOpNose_Del}},
        {cOpGabl, {cOpGabl_Dtl, cOpGabl_Swap, cOpGabl_Edge, cOpGabl_Divi, cOpGabl_Comb, cOpGabl_Del}},
        {cOpKoro, {cOpKoro_Auto, cOpKoro_Inp, cOpKoro_ChgZai, cOpKoro_ChgH, cOpKoro_Chg, cOpKoro_Del}},
        {cOpKeep, {cOpKeep_Poly, cOpKeep_Inp, cOpKeep_Ofs, cOpKeep_ChgZai, cOpKeep_ChgH, cOpKeep_Chg, cOpKeep_Del}},
        {cOpRopl, {cOpRopl_Auto, cOpRopl_Auto_K, cOpRopl_Sele, cOpRopl_Inp, cOpRopl_Plus, cOpRopl_Divi, cOpRopl_Move,
                   cOpRopl_Line, cOpRopl_Num, cOpRopl_NumChg, cOpRopl_NumDel, cOpRopl_Del, cOpRopl_Del1,
                   cOpRopl_DanChg}},
    };
    return f;
}

const TFamily* HeadOf(TOpeType Op) {
    for (const TFamily& f : Families())
        for (TOpeType m : f.Members)
            if (m == Op) return &f;
    return nullptr;
}

bool IsHead(TOpeType Op) {
    for (const TFamily& f : Families())
        if (f.Head == Op) return true;
    return false;
}

template <class Tab, class F>
bool Any(const Tab& T, F Test) {
    for (int32_t i = 1; i <= T.Count(); ++i)
        if (Test(T[i])) return true;
    return false;
}

template <class List, class F>
bool AnyItem(const List& L, F Test) {
    for (int32_t i = 0; i < L.Count(); ++i)
        if (Test(L.GetItem(i))) return true;
    return false;
}

int32_t NonReinforcementColumns(const BuildingModel& M) {
    int32_t n = 0;
    for (int32_t i = 1; i <= M.Columns.Count(); ++i)
        if (M.Columns[i].ColmType != 12) ++n;
    return n;
}

bool Condition(int Row, const BuildingModel& M, const TAvailabilityContext& C) {
    const auto& n = gLevelCounts;
    const uint8_t cur = C.CurLevel;
    auto outline = [&](std::initializer_list<int> Kinds, bool OnFloor) {
        return Any(M.Perimeters, [&](const TPerimeterRec& r) {
            bool kind = false;
            for (int k : Kinds) kind = kind || r.RegionKind == k;
            return kind && (!OnFloor || (r.Floor == cur && r.Attr11 == 0));
        });
    };
    auto frame = [&](std::initializer_list<int> Kinds) {
        return Any(M.Hagara, [&](const THagaraRec& r) {
            for (int k : Kinds)
                if (r.FrameKind == k) return true;
            return false;
        });
    };
    auto wallType = [&](std::initializer_list<int> Types) {
        return Any(M.Walls, [&](const TWallRec& r) {
            for (int t : Types)
                if (r.WallType == t) return true;
            return false;
        });
    };
    auto boltKind = [&](int K) { return Any(M.Bolts, [&](const TBoltRec& r) { return r.Code == K; }); };
    auto rosuKind = [&](int K) { return Any(M.Rosu, [&](const TRosuRec& r) { return r.Kind == K; }); };
    auto hojo = [&](Byte Fig) { return AnyItem(M.Lists.HojoData, [&](const THojoData& d) { return d.FigType == Fig; }); };
    auto piece = [&](const auto& L, int Lo, int Hi) {
        return AnyItem(L, [&](const auto& d) { return d.PieceKind >= Lo && d.PieceKind <= Hi; });
    };
    const TList_TDanmen& danmen = *PlanCoreLists().Danmen;
    auto section = [&](auto Test) {
        for (int i = 0; i < danmen.Count(); ++i)
            if (Test(danmen.GetItem(i)->Kind)) return true;
        return false;
    };
    const int32_t axes = M.AxisPosX.Count() + M.AxisPosY.Count() + M.AxisLines.Count();
    const int32_t plain = NonReinforcementColumns(M);
    const int32_t lines = M.Beams.Count() + M.Sills.Count() + M.Sleepers.Count();
    switch (Row) {
        case 0: return true;
        case 1: return C.MetalMakerIniExists;
        case 2: return axes > 0;
        case 3: return M.AxisLines.Count() > 0;
        case 4: return plain > 1;
        case 5: return plain > 0;
        case 6: return M.Tuka.Count() + plain > 0;
        case 7: return M.Columns.Count() - plain > 0;
        case 8: return M.Columns.Count() > 1;
        case 9: return M.Beams.Count() > 0;
        case 10: return M.Beams.Count() > 1;
        case 11: return M.Sills.Count() > 0;
        case 12: return M.Sills.Count() > 1;
        case 13: return M.Rooms.Count() > 0;
        case 14: return M.Sleepers.Count() > 0;
        case 15: return M.Sleepers.Count() > 1;
        case 16: return M.NunoKiso.Count() > 0;
        case 17: return M.KisoBlocks.Count() > 0;
        case 18: return M.BetaKiso.Count() > 0;
        case 19: return M.NunoKiso.Count() > 0 && axes > 0;
        case 20: return M.Dampers.Count() > 0;
        case 21: return M.KisoTuka.Count() > 0;
        case 22: return M.GroundBeams.Count() > 0;
        case 23: return M.Lists.Kiso.Count() > 0;
        case 24: return M.OpeningFrames.Count() > 0;
        case 25:
            return Any(M.KerabaAreas, [&](const TKerabaAreaRec& r) {
                return r.Floor == cur && r.OwnKind == kKindJoist && r.Attr13 == 102;
            });
        case 26: return M.Joists.Count() > 0;
        case 27: return lines > 0;
        case 28: return M.JoistLedgers.Count() > 0;
        case 29: return M.JoistLedgers.Count() > 1;
        case 30: return M.Floors.Count() > 0;
        case 31: return M.FloorOpenings.Count() > 0;
        case 32: return PlanCoreLists().Dimensions->Count() > 0;
        case 33: return M.Annotations.Count() > 0;
        case 34: return hojo(cHojoLine);
        case 35: return hojo(cHojoRect);
        case 36: return hojo(cHojoCircle);
        case 37: return hojo(cHojoPolyline);
        case 38: return M.DummyMembers.Count() > 0;
        case 39: return n[111] > 0;
        case 40: return n[120] > 0;
        case 41: return n[121] > 0;
        case 42: return M.RoofFaces.Count() > 0;
        case 43: return n[112] > 0;
        case 44: return n[114] > 0;
        case 45: return n[115] > 0;
        case 46: return n[118] > 0;
        case 47: return n[155] > 0;
        case 48: return Any(M.Rosu, [](const TRosuRec& r) { return r.KerabaCut1 == 1 || r.KerabaCut2 == 1; });
        case 49: return boltKind(31);
        case 50: return M.Walls.Count() > 0;
        case 51: return M.Walls.Count() > 1;
        case 52: return M.Openings.Count() > 0;
        case 53: return frame({0, 5});
        case 54: return outline({0}, false);
        case 55: return outline({1}, false);
        case 56: return outline({2}, false);
        case 57: return outline({3}, true);
        case 58: return outline({4}, true);
        case 59: return outline({8}, true);
        case 60: return outline({5}, false);
        case 61: return outline({6}, false);
        case 62: return outline({7}, true);
        case 63: return n[123] > 0;
        case 64: return n[124] > 0;
        case 65: return n[151] > 0;
        case 66: return n[152] > 0;
        case 67: return n[126] > 0;
        case 68: return outline({9, 10}, false);
        case 69: return outline({9, 11}, false);
        case 70: return frame({15, 16, 17, 18});
        case 71: return outline({9}, false);
        case 72: return n[2] > 2;
        case 73: return n[10] > 0;
        case 74: return n[10] > 0 || n[12] > 0;
        case 75: return n[12] > 0;
        case 76: return n[15] > 0;
        case 77: return n[1] + n[15] > 1;
        case 78: return n[17] > 0;
        case 79: return n[17] > 1;
        case 80: return n[18] > 0;
        case 81: return n[18] > 1;
        case 82: return n[12] > 0 || n[19] > 0;
        case 83: return n[19] > 0;
        case 84: return n[19] > 1;
        case 85: return n[12] > 0 || n[20] > 0;
        case 86: return n[20] > 0;
        case 87: return n[20] > 1;
        case 88: return n[12] > 0 || n[21] > 0;
        case 89: return n[21] > 0;
        case 90: return n[12] > 0 || n[33] > 0;
        case 91: return n[33] > 0;
        case 92: return n[33] > 1;
        case 93: return n[35] > 0;
        case 94: return n[35] > 1;
        case 95: return n[37] > 0;
        case 96: return n[37] > 1;
        case 97: return n[12] > 0 || n[26] > 0;
        case 98: return n[12] > 0 && n[17] > 0;
        case 99: return n[26] > 0;
        case 100: return n[12] > 0 || n[27] > 0;
        case 101: return n[27] > 0;
        case 102: return n[12] > 0 || n[48] > 0;
        case 103: return n[48] > 1;
        case 104: return n[48] > 0;
        case 105: return M.Lists.DXFData.Count() > 0;
        case 106: return lines + n[17] + n[18] > 0;
        case 107: return M.AnkBolts.Count() > 0;
        case 108: return M.Hiuchi.Count() > 0;
        case 109: return M.HoldDowns.Count() > 0;
        case 110: return gTanzakuList.Count() > 0;
        case 111: return lines + n[17] + n[18] > 1;
        case 112: return M.Perimeters.Count() > 0;
        case 113: return piece(M.Lists.DanNet, 0, 2);
        case 114: return piece(M.Lists.DanNet, 3, 6);
        case 115: return piece(M.Lists.Gohan, 0, 2);
        case 116: return piece(M.Lists.Gohan, 3, 6);
        case 117: return Any(M.FloorOpenings, [](const TFloorOpeningRec& r) { return r.Flags == 8192; });
        case 118: return C.AutoUnfoldSearch;
        case 119: return section([](Byte k) { return k != 1 && k != 2; });
        case 120: return section([](Byte k) { return k == 1; });
        case 121: return section([](Byte k) { return k == 2; });
        case 122: return C.CalcKind != 0;
        case 123: return C.Calculated;
        case 124: return C.CalcKind != 2;
        case 125: return C.Calculated && C.CalcKind != 2;
        case 126: return M.Lists.LoadFlow.Count() > 0 && C.CalcKind != 2;
        case 127: return C.Calculated && (C.CalcKind == 2 || C.CalcKind == 3);
        case 128: return C.Calculated && C.ResultsCurrent && C.CalcKind >= 1 && C.CalcKind <= 3;
        case 129: return M.Lists.AdjstPos.Count() > 0;
        case 130: return M.Lists.AdjstLine.Count() > 0;
        case 131: return M.Lists.AdjstFace.Count() > 0;
        case 132: return M.Sills.Count() + M.Sleepers.Count() > 0;
        case 133: return M.Columns.Count() + M.Tuka.Count() > 0;
        case 134: return M.Columns.Count() > 0;
        case 135: return M.Lists.Nktn.Count() > 0;
        case 136: return M.Sills.Count() + M.Sleepers.Count() + n[2] + n[17] + n[18] + n[19] + n[20] + n[21] > 0;
        case 137: return M.Lists.InclineCeilling.Count() > 0;
        case 138: return M.Lists.FlplBeamLoad.Count() > 0;
        case 139: return boltKind(62);
        case 140: return C.PlanDXFLoaded;
        case 141: return C.SectionDXFNamed;
        case 142: return rosuKind(18);
        case 143: return rosuKind(17);
        case 144: return rosuKind(19);
        case 145: return rosuKind(20);
        case 146: return rosuKind(21);
        case 147: return M.Tuka.Count() > 0;
        case 148: return wallType({0, 1});
        case 149: return wallType({2, 3, 4, 6, 7, 8, 9});
        case 150: return wallType({5});
        case 151: return frame({0, 5});
        case 152: return frame({4, 8});
        case 153: return frame({6});
        default: return false;
    }
}

constexpr TOpeType kNoProjectOps[] = {
    cOpDataEnabled, cOpEnviMast,  cOpShikuMast,   cOpMachineMast,  cOpPWWallMast,       cOpPlanDXFLoad,
    cOpZumen_All,   cOpZumen_Jiku, cOpZumen_Hagara, cOpZumen_Gohan, cOpSyukei,           cOpSyukei_Jiku,
    cOpSyukei_Hagara, cOpSyukei_Gohan, cOpSyukeiPanel, cOpSyukeiHagara, cOpPrint,        cOpNCOut,
    cOpZumen_AllErr, cOpPanel,    cOpSuperExport, cOpBuilder_Open, cOpBuild_Open,       cOpOpenMaster_Change,
    cOpTuckSealPrint};

// The floor counts the table reads.
void CountFloor(const BuildingModel& M, const TAvailabilityContext& C) {
    CountLevelMembers(M, {111, 112, 114, 115, 118, 120, 121, 123, 124, 126, 151, 152, 155}, C.CurLevel, -1, C);
    CountLevelMembers(M, {10}, C.CurLevel, 0, C);
    CountLevelMembers(M, {2, 12, 14}, C.CurLevel, 1, C);
    CountLevelMembers(M, {1, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 35, 36, 37, 38, 39, 40,
                          60, 79},
                      C.CurLevel, 1, C);
    CountLevelMembers(M, {12, 48}, C.CurLevel, 0, C);
}

}  // namespace

void CountLevelMembers(const BuildingModel& M, const TElementKindSet& K, uint8_t L, int32_t Selector,
                       const TAvailabilityContext& Ctx) {
    auto& n = gLevelCounts;
    const uint8_t C = Ctx.CurLevel;
    auto ask = [&](int k) {
        if (!K.Contains(k)) return false;
        n[static_cast<size_t>(k)] = 0;
        return true;
    };
    auto add = [&](int k) {
        if (K.Contains(k)) ++n[static_cast<size_t>(k)];
    };
    if (ask(kKindGrid)) {
        for (int32_t i = 1; i <= M.AxisPosX.Count(); ++i)
            if (M.AxisPosX[i].Status == 1) add(kKindGrid);
        for (int32_t i = 1; i <= M.AxisPosY.Count(); ++i)
            if (M.AxisPosY[i].Status == 1) add(kKindGrid);
        // The axis lines hold no level of their own.
        for (int32_t i = 1; i <= M.AxisLines.Count(); ++i) add(kKindGrid);
    }
    if (ask(kKindColumn)) {
        for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
            const TColmRec& c = M.Columns[i];
            bool through = c.FloorLo <= C && c.FloorHi > C;
            bool top = c.FloorHi == C && ((c.FloorLo == c.FloorHi && c.Z2 >= 0) || (c.FloorLo != c.FloorHi && c.HeadFlag != 0));
            if (through || top) add(kKindColumn);
        }
    }
    if (ask(kKindBeam))
        for (int32_t i = 1; i <= M.Beams.Count(); ++i)
            if (M.Beams[i].Floor == L) add(kKindBeam);
    if (ask(kKindKeta)) {
        (void)Selector;  // the eave records hold no selector of their own
        for (int32_t i = 1; i <= M.RoofBodies.Count(); ++i)
            if (M.RoofBodies[i].Floor == L && M.RoofBodies[i].Mark == 0) add(kKindKeta);
    }
    if (ask(kKindRoofBody))
        for (int32_t i = 1; i <= M.Keta.Count(); ++i)
            if (M.Keta[i].Floor == L) add(kKindRoofBody);
    if (ask(kKindRoofFace))
        for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i)
            if (M.RoofFaces[i].Floor == L) add(kKindRoofFace);
    if (ask(kKindRoofLine))
        for (int32_t i = 1; i <= M.RoofLines.Count(); ++i)
            if (M.RoofLines[i].Floor == L) add(kKindRoofLine);
    if (ask(kKindRoofOpening))
        for (int32_t i = 1; i <= M.RoofOpenings.Count(); ++i)
            if (M.RoofOpenings[i].Floor == L) add(kKindRoofOpening);
    if (ask(kKindTuka)) {
        for (int32_t i = 1; i <= M.Tuka.Count(); ++i) {
            const TTukaRec& t = M.Tuka[i];
            bool through = t.Floor1 <= C && t.Floor2 > C;
            bool top = t.Floor2 == C && (t.Floor1 == t.Floor2 || t.HeadWins != 0);
            if (through || top) add(kKindTuka);
        }
    }
    // Group tables: the group's first kind and the record's own kind.
    auto group = [&](const auto& T, int First, int Last) {
        bool any = false;
        for (int k = First; k <= Last; ++k) any = ask(k) || any;
        if (!any) return;
        for (int32_t i = 1; i <= T.Count(); ++i) {
            if (T[i].Floor != L) continue;
            add(First);
            int own = T[i].Kind;
            if (own > First && own <= Last) add(own);
        }
    };
    group(M.Rosu, kKindRosu, kKindKerabaUke);
    group(M.Taru, kKindKoyaZaimoku, kKindTaru);
    group(M.RoofBoards, kKindRoofBoard, kKindTaruUke);
    group(M.RoofWalls, kKindRoofWall, kKindFloorKokabe);
    group(M.Ropl, kKindRopl, kKindNojiArea);
    group(M.RoofRegions, kKindRoofArea, kKindNoUrethaneArea);
    const bool roofLevel = C == Ctx.StoreyCount + 1;
    if (ask(kKindFlatPanel) && roofLevel)
        for (int32_t i = 1; i <= M.Floors.Count(); ++i)
            if (M.Floors[i].Floor == C + 1) add(kKindFlatPanel);
    if (ask(kKindRoofJoistLedger) && roofLevel)
        for (int32_t i = 1; i <= M.JoistLedgers.Count(); ++i)
            if (M.JoistLedgers[i].Floor == C + 1) add(kKindRoofJoistLedger);
    // The temporary grid points, the 貫 family and the grooves carry no floor
    // field the model names: they count on every floor.
    if (ask(kKindTempGrid)) n[kKindTempGrid] = M.TempGrids.Count();
    if (ask(kKindNuki) | ask(kKindBoardUke) | ask(kKindDobuchi)) {
        for (int32_t i = 1; i <= M.NukiInfo.Count(); ++i) {
            Byte type = M.NukiInfo[i].Attr9;
            add(type == 0 ? kKindNuki : type == 1 ? kKindBoardUke : type == 2 ? kKindDobuchi : -1);
        }
    }
    if (ask(kKindKerabaArea) | ask(kKindJoistArea) | ask(kKindCeilingJoistArea)) {
        for (int32_t i = 1; i <= M.KerabaAreas.Count(); ++i) {
            const TKerabaAreaRec& r = M.KerabaAreas[i];
            if (r.Floor == L && (r.OwnKind == kKindKerabaArea || r.OwnKind == kKindJoistArea ||
                r.OwnKind == kKindCeilingJoistArea)) add(r.OwnKind);
        }
    }
    if (ask(kKindMabashiraUke))
        for (int32_t i = 1; i <= M.Hagara.Count(); ++i)
            if ((M.Hagara[i].FrameKind == kFrameMabashiraUke || M.Hagara[i].FrameKind == kFrameMabashiraUke2) &&
                M.Hagara[i].FloorLo == L) add(kKindMabashiraUke);
    if (ask(kKindIrisumiChosei) | ask(kKindKasagi)) {
        for (int32_t i = 1; i <= M.Hagara.Count(); ++i) {
            if (M.Hagara[i].FrameKind == kFrameIrisumiChosei) add(kKindIrisumiChosei);
            if (M.Hagara[i].FrameKind == kFrameKasagi) add(kKindKasagi);
        }
    }
    if (ask(kKindWallGroove) | ask(kKindLathGroove) | ask(kKindColumnGroove)) {
        for (int32_t i = 1; i <= M.WallGrooves.Count(); ++i) {
            Byte k = M.WallGrooves[i].OwnKind;
            if (k == kKindWallGroove || k == kKindLathGroove || k == kKindColumnGroove) add(k);
        }
    }
    if (ask(kKindCanopy))
        for (int32_t i = 1; i <= M.Canopies.Count(); ++i)
            if (M.Canopies[i].Attr12 == L) add(kKindCanopy);
    if (ask(kKindOpeningFrame))
        for (int32_t i = 1; i <= M.OpeningFrames.Count(); ++i)
            if (M.OpeningFrames[i].Floor == L) add(kKindOpeningFrame);
}

void UpdateCommandAvailability(const BuildingModel& M, const TAvailabilityContext& C, const TCommandStateSetter& Set) {
    if (!C.ProjectOpen) {
        for (TOpeType op : kNoProjectOps) Set(1, op, false);
        Set(0, cOpMachineMast, false);
        return;
    }
    CountFloor(M, C);
    // Heads first: a family is recomputed only under an enabled head.
    std::array<bool, cOpeTypeCount> head{};
    for (const TRow& r : Rows())
        for (TOpeType op : r.Ops)
            if (IsHead(op)) head[op] = Condition(r.Condition, M, C);
    for (const TRow& r : Rows()) {
        bool value = Condition(r.Condition, M, C);
        for (TOpeType op : r.Ops) {
            const TFamily* f = HeadOf(op);
            if (f && !head[f->Head]) continue;
            Set(1, op, value);
        }
    }
    Set(1, cOpMachineMast, true);
    Set(0, cOpMachineMast, C.MachineEnvSwitch && C.ZairaiListExists);
    Set(1, cOpNCOut, C.NCMachineKind != 0);
}
