#include "editor/commands/sub_menu_click.h"

#include <algorithm>
#include <unordered_map>

#include "calc/check_list/check_list_model.h"
#include "calc/results/keisan_main.h"
#include "calc/views/keisan_warning_list.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "editor/operations/command_families.h"
#include "editor/plan/derived_members.h"
#include "editor/commands/editor_project.h"
#include "geometry/key_guard.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/service_seams.h"
#include "project/work_copy.h"

namespace {

struct TKindRow {
    TOpeType Op;
    uint8_t Kind;
};

constexpr TKindRow kKinds[] = {
    {cOpWallKumitate_One, 0},
    {cOpTmpl_Ofs, 0},
    {cOpTmpl_Del, 0},
    {cOpTmpl_Dst, 0},
    {cOpTmpl_FlrC, 0},
    {cOpTmpl_Edge, 0},
    {cOpTmpl_GtoG, 0},
    {cOpTmpl_Grid, 0},
    {cOpDtld_Inp, 0},
    {cOpDtld_Inp1, 0},
    {cOpDtld_Inp2, 0},
    {cOpDtldR_Inp, 0},
    {cOpDtld_Del, 0},
    {cOpDtld_Chg, 0},
    {cOpDtld_Move, 0},
    {cOpDtld_DistChg, 0},
    {cOpZhori_Del, 0},
    {cOpZumen_SingleT, 0},
    {cOpZumen_SingleY, 0},
    {cOpZumen_SingleH, 0},
    {cOpZumen_SingleG, 0},
    {cOpDtml_Elas, 0},
    {cOpTmpl_Inp, 0},
    {cOpDanmen_BeamCSV, 0},
    {cOpTmpl_OfsB, 0},
    {cOpKerabaCut_Inp, 0},
    {cOpKerabaCut_Dtl, 0},
    {cOpKerabaCut_Del, 0},
    {cOpDxf_Load, 0},
    {cOpDxf_Dtl, 0},
    {cOpDxf_Del, 0},
    {cOpDamy_Select, 0},
    {cOpNoProc_Select, 0},
    {cOpLoadSet_Chg, 0},
    {cOpLoadFlow_Chg, 0},
    {cOpZumenMove, 0},
    {cOpWallLine_Set, 0},
    {cOpFlplDivi_Set, 0},
    {cOpFlplDivi_Chg, 0},
    {cOpFlplDivi_Del, 0},
    {cOpWallLine_Del, 0},
    {cOpBuzaiSelect, 0},
    {cOpColm_Inp, 1},
    {cOpColm_Ptch, 1},
    {cOpColm_Ofs, 1},
    {cOpColm_Dtl, 1},
    {cOpColm_Move, 1},
    {cOpColm_MoveM, 1},
    {cOpColm_ChgZai, 1},
    {cOpColm_Del1, 1},
    {cOpColm_Del2, 1},
    {cOpOutline_Poly, 1},
    {cOpCBolt_Inp, 1},
    {cOpColm_WinLose, 1},
    {cOpColm_DivComp, 1},
    {cOpColm_Inp2, 1},
    {cOpColmSpriorChg, 1},
    {cOpColmEpriorChg, 1},
    {cOpColm_DtlA, 1},
    {cOpColm_DeFlg, 1},
    {cOpColm_InpS, 1},
    {cOpColm_ChgA, 1},
    {cOpBeam_Inp, 2},
    {cOpBeam_CtoC, 2},
    {cOpBeam_Ofs, 2},
    {cOpBeam_Divi, 2},
    {cOpBeam_Dtl, 2},
    {cOpBeam_ChgZai, 2},
    {cOpBeam_ChgH, 2},
    {cOpBeam_Swap, 2},
    {cOpBeam_Edge, 2},
    {cOpBeam_Del, 2},
    {cOpBmdp_Inp, 2},
    {cOpBBolt_Inp, 2},
    {cOpBBolt_Chg, 2},
    {cOpBBolt_Del, 2},
    {cOpBBolt_InpH, 2},
    {cOpBBolt_InpUD, 2},
    {cOpDanS_Stop, 2},
    {cOpDanS_Dan, 2},
    {cOpBeam_Comb, 2},
    {cOpDabo_Inp, 2},
    {cOpDabo_Del, 2},
    {cOpBeam_ChgZ, 2},
    {cOpBeam_EdgSwap, 2},
    {cOpBeam_DtlA, 2},
    {cOpBeam_EdgA, 2},
    {cOpBeam_DivA, 2},
    {cOpBeam_DandC, 2},
    {cOpBeam_Inp2, 2},
    {cOpBeam_DtlB, 2},
    {cOpBeam_ChgA, 2},
    {cOpWall_Inp, 3},
    {cOpWall_Inp1, 3},
    {cOpWall_Inp2, 3},
    {cOpWall_Inp3, 3},
    {cOpWall_CtoC, 3},
    {cOpWall_CtoC1, 3},
    {cOpWall_CtoC2, 3},
    {cOpWall_Edge, 3},
    {cOpWall_Swap, 3},
    {cOpWall_Divi, 3},
    {cOpWall_Comb, 3},
    {cOpWall_NamChg, 3},
    {cOpWall_Del, 3},
    {cOpWall_Storm, 3},
    {cOpWall_TmNam, 3},
    {cOpWall_Dtl, 3},
    {cOpWall_InpA, 3},
    {cOpWall_Inp1A, 3},
    {cOpWall_Inp2A, 3},
    {cOpWallHagara_One, 3},
    {cOpSuji_Chg, 3},
    {cOpWallKeisan_Chg, 3},
    {cOpWall_ChgA, 3},
    {cOpWall_ChgA1, 3},
    {cOpWall_ChgA2, 3},
    {cOpGrpNam_Inp, 3},
    {cOpWallPanel_Poly, 3},
    {cOpWallGoDan_Auto, 3},
    {cOpOpen_Inp, 9},
    {cOpOpen_Inp1, 9},
    {cOpOpen_Inp2, 9},
    {cOpOpen_Dtl, 9},
    {cOpOpen_Del, 9},
    {cOpKeta_Inp, 10},
    {cOpKeta_Deta1, 10},
    {cOpKeta_Move1, 10},
    {cOpKeta_Del1, 10},
    {cOpRosu_Num, 12},
    {cOpRosu_Auto, 12},
    {cOpRosu_Inp, 12},
    {cOpRosu_High, 12},
    {cOpRosu_Plus, 12},
    {cOpRosu_ACut, 12},
    {cOpRosu_SCut, 12},
    {cOpRoli_Chg, 12},
    {cOpRosu_Del, 12},
    {cOpRosu_InpKeta, 12},
    {cOpRosuB_Auto, 12},
    {cOpRosu_HighBz, 12},
    {cOpRosu_Koubai, 12},
    {cOpRosu_DtlK, 12},
    {cOpIncCeil_Inp, 12},
    {cOpIncCeil_Del, 12},
    {cOpRosuNokiChg, 12},
    {cOpRosuNokiChg_One, 12},
    {cOpRosu_Ofs, 12},
    {cOpRikuRosu_Inp, 12},
    {cOpTuka_Inp, 15},
    {cOpTuka_Move, 15},
    {cOpTuka_Chg, 15},
    {cOpTuka_ChgZai, 15},
    {cOpTuka_ChgH, 15},
    {cOpTuka_Del, 15},
    {cOpTuka_Inp2, 15},
    {cOpTuka_ChgA, 15},
    {cOpTuka_InpS, 15},
    {cOpMune_Inp, 17},
    {cOpMune_CtoC, 17},
    {cOpMune_Divi, 17},
    {cOpMune_Chg, 17},
    {cOpMune_edge, 17},
    {cOpMune_Del, 17},
    {cOpMune_ChgZai, 17},
    {cOpMune_ChgH, 17},
    {cOpMune_Comb, 17},
    {cOpMune_Inp2, 17},
    {cOpMune_ChgA, 17},
    {cOpMoya_Inp, 18},
    {cOpMoya_CtoC, 18},
    {cOpMoya_Divi, 18},
    {cOpMoya_Chg, 18},
    {cOpMoya_Edge, 18},
    {cOpMoya_Del, 18},
    {cOpMoya_ChgZai, 18},
    {cOpMoya_ChgH, 18},
    {cOpMoya_Comb, 18},
    {cOpMoya_Edge1, 18},
    {cOpMoya_Inp2, 18},
    {cOpMoya_ChgA, 18},
    {cOpSumi_Inp, 19},
    {cOpSumi_Divi, 19},
    {cOpSumi_Chg, 19},
    {cOpSumi_Edge, 19},
    {cOpSumi_Del, 19},
    {cOpSumi_ChgZai, 19},
    {cOpSumi_ChgH, 19},
    {cOpSumi_Comb, 19},
    {cOpSumi_Inp2, 19},
    {cOpSumi_ChgA, 19},
    {cOpTani_Inp, 20},
    {cOpTani_Divi, 20},
    {cOpTani_Chg, 20},
    {cOpTani_Edge, 20},
    {cOpTani_Del, 20},
    {cOpTani_ChgZai, 20},
    {cOpTani_ChgH, 20},
    {cOpTani_Comb, 20},
    {cOpTani_Inp2, 20},
    {cOpTani_ChgA, 20},
    {cOpClim_Poly, 21},
    {cOpClim_Inp, 21},
    {cOpClim_Chg, 21},
    {cOpClim_Edge, 21},
    {cOpClim_Del, 21},
    {cOpClim_ChgZai, 21},
    {cOpClim_ChgH, 21},
    {cOpClim_Inp2, 21},
    {cOpClim_DivA, 21},
    {cOpClim_DandC, 21},
    {cOpClim_ChgA, 21},
    {cOpGassyouBolt_Inp, 21},
    {cOpGassyouBolt_Chg, 21},
    {cOpGassyouBolt_Del, 21},
    {cOpKoro_Inp, 26},
    {cOpKoro_Chg, 26},
    {cOpKoro_Del, 26},
    {cOpKoro_ChgZai, 26},
    {cOpKoro_ChgH, 26},
    {cOpKeep_Poly, 27},
    {cOpKeep_Inp, 27},
    {cOpKeep_Ofs, 27},
    {cOpKeep_Chg, 27},
    {cOpKeep_Del, 27},
    {cOpKeep_ChgZai, 27},
    {cOpKeep_ChgH, 27},
    {cOpTaru_Poly, 33},
    {cOpTaru_Inp, 33},
    {cOpTaru_InpYoko, 33},
    {cOpTaru_Ofs, 33},
    {cOpTaru_Divi, 33},
    {cOpTaru_DiviJ, 33},
    {cOpTaru_Chg, 33},
    {cOpTaru_Edge, 33},
    {cOpTaru_EdgeTy, 33},
    {cOpTaru_Del, 33},
    {cOpTaru_ChgZai, 33},
    {cOpTaru_ChgH, 33},
    {cOpTaru_ChgEdg, 33},
    {cOpTaru_Comb, 33},
    {cOpTaru_Edge1, 33},
    {cOpTaru_InpPP, 33},
    {cOpTaru_YokoAuto, 33},
    {cOpTaru_EdgeKane, 33},
    {cOpNose_Swap, 35},
    {cOpNose_Divi, 35},
    {cOpNose_Del, 35},
    {cOpNose_Comb, 35},
    {cOpNose_Inp, 35},
    {cOpNose_Edge, 35},
    {cOpNose_Dtl, 35},
    {cOpGabl_Swap, 37},
    {cOpGabl_Divi, 37},
    {cOpGabl_Del, 37},
    {cOpGabl_Comb, 37},
    {cOpGabl_Inp, 37},
    {cOpGabl_Edge, 37},
    {cOpGabl_Dtl, 37},
    {cOpRopl_Sele, 48},
    {cOpRopl_Inp, 48},
    {cOpRopl_Plus, 48},
    {cOpRopl_Divi, 48},
    {cOpRopl_Del, 48},
    {cOpRopl_Del1, 48},
    {cOpRopl_Auto, 48},
    {cOpRopl_Auto_K, 48},
    {cOpRopl_Move, 48},
    {cOpRopl_Line, 48},
    {cOpRopl_NumChg, 48},
    {cOpRopl_DanChg, 48},
    {cOpRopl_Num, 48},
    {cOpRoplA_Auto, 61},
    {cOpRoplA_PlusI, 61},
    {cOpRoplA_CutI, 61},
    {cOpRoplA_Plus, 61},
    {cOpRoplA_Divi, 61},
    {cOpRoplA_Line, 61},
    {cOpRoplA_Del, 61},
    {cOpMoji_Inp, 81},
    {cOpMoji_Inp1, 81},
    {cOpMoji_Mov, 81},
    {cOpMoji_Chg, 81},
    {cOpMoji_Del, 81},
    {cOpNktn_CutAll, 82},
    {cOpNktn_CutOne, 82},
    {cOpNktn_Plus, 82},
    {cOpNktn_Del, 82},
    {cOpNktn_AdjChg, 82},
    {cOpGrid_Add, 83},
    {cOpGrid_Del, 83},
    {cOpBase_Inp, 88},
    {cOpBase_Ofs, 88},
    {cOpBase_Divi, 88},
    {cOpBase_Swap, 88},
    {cOpBase_Edge, 88},
    {cOpBase_Dtl, 88},
    {cOpBase_ChgZai, 88},
    {cOpBase_ChgH, 88},
    {cOpBase_Del, 88},
    {cOpBase_Comb, 88},
    {cOpBasePull, 88},
    {cOpBase_Inp2, 88},
    {cOpBase_ChgA, 88},
    {cOpPull_Inp, 89},
    {cOpPull_Ofs, 89},
    {cOpPull_Divi, 89},
    {cOpPull_Dtl, 89},
    {cOpPull_ChgZai, 89},
    {cOpPull_ChgH, 89},
    {cOpPull_Edge, 89},
    {cOpPull_Del, 89},
    {cOpPull_Comb, 89},
    {cOpPull_Inp2, 89},
    {cOpPull_ChgA, 89},
    {cOpFund_Inp, 90},
    {cOpFund_Edge, 90},
    {cOpFund_Del, 90},
    {cOpFunb_Rect, 91},
    {cOpFunb_Del, 91},
    {cOpFunb_Dtl, 91},
    {cOpBlck_Inp, 92},
    {cOpBlck_Del, 92},
    {cOpDamp_Fund, 93},
    {cOpDamp_Dtml, 93},
    {cOpDamp_DtoD, 93},
    {cOpDamp_Mov, 93},
    {cOpDamp_Del, 93},
    {cOpPost_Inp, 94},
    {cOpPost_Mov, 94},
    {cOpPost_Del, 94},
    {cOpPost_Dtl, 94},
    {cOpGbem_Inp, 95},
    {cOpGbem_Del, 95},
    {cOpJist_Rect, 96},
    {cOpJist_Room, 96},
    {cOpJist_Swap, 96},
    {cOpJist_Inp, 96},
    {cOpJist_Ofs, 96},
    {cOpJist_Add, 96},
    {cOpJist_Side, 96},
    {cOpJist_Chg, 96},
    {cOpJist_Ofmv, 96},
    {cOpJist_Dpl, 96},
    {cOpJist_Del, 96},
    {cOpJist_Dtl, 96},
    {cOpJist_Edge1, 96},
    {cOpJist_ChgA, 96},
    {cOpHang_Inp, 97},
    {cOpHang_Edge, 97},
    {cOpHang_Conn, 97},
    {cOpHang_Chg, 97},
    {cOpHang_Del, 97},
    {cOpHang_Dtl, 97},
    {cOpHang_ChgA, 97},
    {cOpFlpl_Rect3, 98},
    {cOpFlpl_Num, 98},
    {cOpFlpl_Del, 98},
    {cOpFlpl_NumChg, 98},
    {cOpFlpl_Sane, 98},
    {cOpFlpl_Rect2, 98},
    {cOpFlpl_NumChgRect, 98},
    {cOpFlpl_Edge, 98},
    {cOpFlpl_HighChg, 98},
    {cOpFlpl_Comp, 98},
    {cOpFlpl_Div, 98},
    {cOpFlpl_Div2, 98},
    {cOpFlpl_SaneSwap, 98},
    {cOpFlpl_ItaGrp, 98},
    {cOpFlpl_ChgA, 98},
    {cOpFlop_Grid1, 99},
    {cOpFlop_Grid2, 99},
    {cOpFlop_Poly, 99},
    {cOpFlop_Del, 99},
    {cOpFlplOpen_Del, 99},
    {cOpRoom_Poly, 102},
    {cOpRoom_Chg, 102},
    {cOpRoom_Del, 102},
    {cOpBolt_Inp, 103},
    {cOpBolt_InpC, 103},
    {cOpBolt_InpT, 103},
    {cOpBolt_Chg, 103},
    {cOpBolt_Del, 103},
    {cOpBolt_Dtl, 103},
    {cOpHiuchi_Inp, 104},
    {cOpHiuchi_Zh, 104},
    {cOpHiuchi_Del, 104},
    {cOpHiuchi_Dtl, 104},
    {cOpHiuchi_Inp2, 104},
    {cOpHiuchi_ChgA, 104},
    {cOpHago_Inp, 105},
    {cOpHago_Del, 105},
    {cOpKako_ChgT, 107},
    {cOpKako_ChgY, 107},
    {cOpKako_Swap, 107},
    {cOpKako_ChgTs, 107},
    {cOpKako_ChgC, 107},
    {cOpKako_Swap1, 107},
    {cOpTanzaku_Inp, 107},
    {cOpTanzaku_Del, 107},
    {cOpSikuC_ChgA, 107},
    {cOpSikuB_ChgA, 107},
    {cOpClplSitaji_Inp, 109},
    {cOpClplSitaji_Inp1, 109},
    {cOpClplSitaji_Inp2, 109},
    {cOpClplSitaji_OneDel, 109},
    {cOpClplSitaji_AreDel, 109},
    {cOpClplSitaji_AreDel_1, 109},
    {cOpClplSitaji_AreDel_2, 109},
    {cOpClplSitaji_Inp_Nbc, 109},
    {cOpClplSitaji_Inp_NbcUk, 109},
    {cOpClplSitaji_Inp_Trg, 109},
    {cOpClplSitaji_Inp_TrgUk, 109},
    {cOpClplSitaji_Ofs, 109},
    {cOpClplSitaji_Mov, 109},
    {cOpClplSitaji_Edge, 109},
    {cOpClplSitaji_Cut, 109},
    {cOpWallWaku_Ofs, 109},
    {cOpWallShitaji_Inp, 109},
    {cOpWallShitaji_Chg, 109},
    {cOpWallShitaji_Del, 109},
    {cOpOutl_Inp, 110},
    {cOpOutl_Del, 110},
    {cOpDanOutl_Inp, 110},
    {cOpDanOutl_Del, 110},
    {cOpHolOutl_Inp, 110},
    {cOpHolOutl_Del, 110},
    {cOpYukaOutl_Inp, 110},
    {cOpSuiHOutl_Inp, 110},
    {cOpSuiH_KOutl_Inp, 110},
    {cOpHiucOutl_Inp, 110},
    {cOpHiucOutl_Del, 110},
    {cOpKisoOutl_Inp, 110},
    {cOpNuki_Inp, 111},
    {cOpNuki_Chg, 111},
    {cOpNuki_Del, 111},
    {cOpGnVr_Inp, 112},
    {cOpGnVr_Del, 112},
    {cOpJstH_Rect, 113},
    {cOpJstH_Inp, 113},
    {cOpJstH_Ofs, 113},
    {cOpJstH_Add, 113},
    {cOpJstH_Chg, 113},
    {cOpJstH_Ofmv, 113},
    {cOpJstH_Del, 113},
    {cOpGnJs_Inp, 114},
    {cOpGnJs_Del, 114},
    {cOpGnJs_Num, 114},
    {cOpGnJsH_Inp, 115},
    {cOpGnJsH_Del, 115},
    {cOpGnJsH_Num, 115},
    {cOpDan_Inp, 116},
    {cOpDan_View, 116},
    {cOpDanM_Inp, 116},
    {cOpDanD_Inp, 116},
    {cOpHdwn_Inp, 117},
    {cOpHdwn_Chg, 117},
    {cOpHdwn_Del, 117},
    {cOpMabaUk_Inp, 118},
    {cOpMabaUk_Dtl, 118},
    {cOpMabaUk_Edge, 118},
    {cOpMabaUk_Del, 118},
    {cOpMabaUk_ChgA, 118},
    {cOpAtama_ChgA, 119},
    {cOpBord_Inp, 120},
    {cOpBord_Chg, 120},
    {cOpBord_Del, 120},
    {cOpDouB_Inp, 121},
    {cOpDouB_Chg, 121},
    {cOpDouB_Del, 121},
    {cOpDouB_InpC, 121},
    {cOpDamy_Inp, 122},
    {cOpDamy_Del, 122},
    {cOpDamy_Chg, 122},
    {cOpKabSya_Inp, 123},
    {cOpKabSya_Chg, 123},
    {cOpkabSya_Del, 123},
    {cOpRasSya_Inp, 124},
    {cOpRasSya_Chg, 124},
    {cOpRasSya_Del, 124},
    {cOpMaba_Inp, 125},
    {cOpMaba_InpG, 125},
    {cOpMaba_Ofs, 125},
    {cOpMaba_Dtl, 125},
    {cOpMaba_Move, 125},
    {cOpMaba_MoveM, 125},
    {cOpMaba_Del, 125},
    {cOpMaba_ChgA, 125},
    {cOpInTyo_Inp, 126},
    {cOpInTyo_Del, 126},
    {cOpSuji_ChgA, 130},
    {cOpFlplPanel_Poly, 133},
    {cOpFlplPanel_PolyO, 133},
    {cOpFlplPanel_PolyR, 133},
    {cOpFlplDanNet_Del, 133},
    {cOpFlplDanNet_Num, 133},
    {cOpFlplDanNet_Cut, 133},
    {cOpFlplDanNet_NumChg, 133},
    {cOpWallDanNet_Poly, 133},
    {cOpWallDanNet_SEWN, 133},
    {cOpWallDanNet_GtoG, 133},
    {cOpWallDanNet_Del, 133},
    {cOpFlplOpen_Inp, 133},
    {cOpFlplGohan_Del, 134},
    {cOpFlplGohan_Num, 134},
    {cOpFlplGohan_NumChg, 134},
    {cOpGohanSEWN, 134},
    {cOpWallGohan_Del, 134},
    {cOpWallGohan_GtoG, 134},
    {cOpHojoLine_Inp, 138},
    {cOpHojoLine_Ofs, 138},
    {cOpHojoLine_Chg, 138},
    {cOpHojoLine_Edge, 138},
    {cOpHojoLine_Men, 138},
    {cOpHojoLine_Mov, 138},
    {cOpHojoLine_Del, 138},
    {cOpHojoData_OfsL, 138},
    {cOpHojoPoly_Inp, 138},
    {cOpHojoPoly_Ofs, 138},
    {cOpHojoPoly_Chg, 138},
    {cOpHojoPoly_Mov, 138},
    {cOpHojoPoly_Del, 138},
    {cOpHojoRect_Inp, 139},
    {cOpHojoRect_Ofs, 139},
    {cOpHojoRect_Chg, 139},
    {cOpHojoRect_Mov, 139},
    {cOpHojoRect_Del, 139},
    {cOpHojoCircle_Inp, 140},
    {cOpHojoCircle_Ofs, 140},
    {cOpHojoCircle_Chg, 140},
    {cOpHojoCircle_Mov, 140},
    {cOpHojoCircle_Del, 140},
    {cOpKiso_Inp, 143},
    {cOpKiso_Dtl, 143},
    {cOpKiso_Del, 143},
    {cOpKiso_Edge, 143},
    {cOpAdjstPos_Inp, 144},
    {cOpAdjstPos_Del, 144},
    {cOpAdjstPos_Dtl, 144},
    {cOpAdjstLine_Inp, 145},
    {cOpAdjstLine_Del, 145},
    {cOpAdjstLine_Dtl, 145},
    {cOpAdjstFace_Inp, 146},
    {cOpAdjstFace_Del, 146},
    {cOpAdjstFace_Dtl, 146},
    {cOpFlplBeam_Inp, 148},
    {cOpFlplBeam_Dtl, 148},
    {cOpFlplBeam_Del, 148},
    {cOpClmSya_Inp, 151},
    {cOpClmSya_Del, 151},
    {cOpHisashi_Inp, 152},
    {cOpHisashi_Chg, 152},
    {cOpHisashi_Del, 152},
    {cOpHokyoColm_Inp, 153},
    {cOpHokyoColm_Dtl, 153},
    {cOpHokyoColm_Del, 153},
    {cOpKasagi_Inp, 155},
    {cOpKasagi_Chg, 155},
    {cOpKasagi_Divi, 155},
    {cOpKasagi_Edge, 155},
    {cOpKasagi_Del, 155},
    {cOpOpnFm_Inp, 159},
    {cOpOpnFm_Chg, 159},
    {cOpOpnFm_Del, 159},
};

const std::unordered_map<int, uint8_t>& KindTable() {
    static const std::unordered_map<int, uint8_t> table = [] {
        std::unordered_map<int, uint8_t> t;
        for (const TKindRow& r : kKinds) t.emplace(r.Op, r.Kind);
        return t;
    }();
    return table;
}

// The commands that may interrupt a section computation under way without
// asking: file, master, output and export commands.
bool InterruptsWithoutAsking(TOpeType Op) {
    if (Op >= 16 && Op <= 24) return true;
    if (Op >= 26 && Op <= 31) return true;
    if (Op >= 53 && Op <= 56) return true;
    switch (Op) {
        case cOpNCOut: case cOpZumen_AllErr: case cOpPanelSet: case cOpPDFOut: case cOpBuilder_Open:
        case cOpBuild_Open: case cOpMaster_Export: case cOpMaster_Import: case cOpOpenMaster_Change:
        case cOpJidou_ErrorList: case cOpPlanDXFDel: case cOpDanDXFDel:
            return true;
        default:
            return false;
    }
}

// The message of a command whose subsystem is not built yet.
constexpr const char* kNotAvailable = cCommandNotAvailableMessage;

bool KeyHeld(int Key) { return (GetKeyState(Key) & 0x8000) != 0; }

bool DefaultChordHeld() { return KeyHeld(VK_SHIFT) && KeyHeld('N') && KeyHeld('U') && KeyHeld('M'); }

}  // namespace

uint8_t ElementKindOfOperation(TOpeType Op) {
    const auto& t = KindTable();
    const auto it = t.find(Op);
    return it == t.end() ? 0 : it->second;
}

bool HasInvalidNameChar(const std::string& Name) {
    static constexpr char kChars[] = {'\\', '/', ':', ',', ';', '*', '?', '"', '<', '>', '|'};
    // Walk by characters: a CP932 trail byte may look like a backslash or a bar.
    for (size_t i = 0; i < Name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(Name[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            ++i;
            continue;
        }
        if (std::find(std::begin(kChars), std::end(kChars), static_cast<char>(c)) != std::end(kChars)) return true;
    }
    return false;
}

void NoteSettingsDialogSeams(const TEditorSettingsDialogs& D) {
    NoteSeam("Dialogs.OwnerInfo", static_cast<bool>(D.OwnerInfo));
    NoteSeam("Dialogs.BuildingInfo", static_cast<bool>(D.BuildingInfo));
    NoteSeam("Dialogs.OpeningMaker", static_cast<bool>(D.OpeningMaker));
    NoteSeam("Dialogs.CalcSettings", static_cast<bool>(D.CalcSettings));
    NoteSeam("Dialogs.Environment", static_cast<bool>(D.Environment));
    NoteSeam("Dialogs.MasterBackup", static_cast<bool>(D.MasterBackup));
    NoteSeam("Dialogs.GridArea", static_cast<bool>(D.GridArea));
    NoteSeam("Dialogs.GridAxes", static_cast<bool>(D.GridAxes));
    NoteSeam("Dialogs.JointSettings", static_cast<bool>(D.JointSettings));
    NoteSeam("Dialogs.MachineSettings", static_cast<bool>(D.MachineSettings));
    NoteSeam("Dialogs.MasterEditor", static_cast<bool>(D.MasterEditor));
    NoteSeam("Dialogs.SetMasters", static_cast<bool>(D.SetMasters));
    NoteSeam("Dialogs.ReloadPanelMasters", static_cast<bool>(D.ReloadPanelMasters));
    NoteSeam("Dialogs.ReloadPatterns", static_cast<bool>(D.ReloadPatterns));
    NoteSeam("Dialogs.ReportWindow", static_cast<bool>(D.ReportWindow));
    NoteSeam("Dialogs.StressChartSet", static_cast<bool>(D.StressChartSet));
    NoteSeam("Dialogs.ErrorList", static_cast<bool>(D.ErrorList));
    NoteSeam("Dialogs.DrawingSettings", static_cast<bool>(D.DrawingSettings));
    NoteSeam("Dialogs.DisplayLayers", static_cast<bool>(D.DisplayLayers));
    NoteSeam("Dialogs.RefreshLayerChoice", static_cast<bool>(D.RefreshLayerChoice));
    NoteSeam("Dialogs.Information", static_cast<bool>(D.Information));
}

TSubMenuClick::TSubMenuClick(TPlanEditorCore& Core, TSubMenuView& View) : fCore(Core), fView(View) {
    InstallImmediateCommands(fImmediate);
    fCore.SetElementKindOf(ElementKindOfOperation);
    fCore.SetMenuCommandFrame([this](int32_t Tag) { Click(Tag); });
}

TSubMenuClick::~TSubMenuClick() { fCore.SetMenuCommandFrame(nullptr); }

void TSubMenuClick::NotAvailable(const std::string& What) {
    MessageDlg(What.empty() ? std::string(kNotAvailable) : What, mtInformation, {mbOK});
}

void TSubMenuClick::ToNone() {
    fCore.SetOperationCode(cOpNone);
    fView.ShowOnButtonPanel(cOpNone);
}

TPF301Reader* TSubMenuClick::PanelOrNone() {
    TPF301Reader* panel = PanelOf ? PanelOf() : nullptr;
    if (panel) return panel;
    NotAvailable();
    ToNone();
    return nullptr;
}

TPanelCall TSubMenuClick::CallAtMouse(std::string Caption) const {
    TPanelCall call;
    call.Caption = std::move(Caption);
    const TPoint at = fCore.MouseScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

void TSubMenuClick::Click(int32_t Tag) {
    const bool known = Tag >= cOpNewData && Tag < cOpeTypeCount;
    const TOpeType op = known ? static_cast<TOpeType>(Tag) : cOpNone;
    // An interactive command whose family has not landed says so and leaves
    // the running one alone.
    if (known && HasInteractiveCommand(op) && !fCore.HasHandler(op)) {
        NotAvailable();
        return;
    }
    // Input and edits need the plan of an open project (a button of the
    // panel may still carry one when the menu is greyed).
    if (known && HasInteractiveCommand(op) && Project && !Project->ProjectOpen()) {
        MessageDlg("物件が開かれていません。ファイル → 開く または 新規作成 で物件を開いてください。", mtInformation,
                   {mbOK});
        return;
    }
    if (Project && Project->CopyWait && Project->ProjectOpen()) {
        WaitForCopyThreads(gDataDir);
        Project->CopyWait = false;
    }
    if (fCore.CurrentOperation() == cOpSectionCompute && StepInputUnderWay(fCore.CurrentStep()) != 0 &&
        !InterruptsWithoutAsking(op)) {
        if (MessageDlg("処理が途中ですが、中止していいですか？", mtWarning, {mbYes, mbNo}) != mrYes) return;
    }
    if (known) fView.ShowOnButtonPanel(op);
    fView.ReleaseZoomButtons();
    fCore.OperationEnd();

    bool ending = true;
    if (known) {
        if (HasInteractiveCommand(op)) {
            if ((op == cOpFlpl_Num || op == cOpFlplDanNet_Num || op == cOpFlplGohan_Num || op == cOpRopl_Num) &&
                (RenumberChordHeld ? RenumberChordHeld() : DefaultChordHeld()))
                HiddenRenumbering();
            // The single check shows the result windows before the member is picked.
            if (op == cOpKeisanCheckOne) ShowResultWindows(-2);
            fCore.SetOperation(op, ElementKindOfOperation(op));
            // The section computation starts here, once: the ending leaves it alone.
            if (op == cOpSectionCompute) fCore.OperationStart(true);
        } else {
            if (const TImmediateCommand* command = fImmediate.Find(op)) (*command)(*this, op);
            // Saved and closing, or closed: nothing to start again. A save
            // answered No leaves the project changed and the window open.
            if (op == cOpCancelEnd || (op == cOpSaveEnd && !(Project && Project->Modified()))) ending = false;
        }
    }
    if (ending && fCore.CurrentOperation() != cOpSectionCompute) fCore.OperationStart(true);
}

void TSubMenuClick::HiddenRenumbering() {
    BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        TFlplRec r = m.Floors[i];
        r.Name.set(std::to_string(i));
        m.Floors[i] = r;
    }
    int32_t n = 0;
    for (int32_t i = 0; i < m.Lists.DanNet.Count(); ++i) {
        TDanNet& d = m.Lists.DanNet.GetItem(i);
        if (d.PieceKind <= 2) d.Name.set(std::to_string(++n));
    }
    n = 0;
    for (int32_t i = 0; i < m.Lists.Gohan.Count(); ++i) {
        TGohan& g = m.Lists.Gohan.GetItem(i);
        if (g.PieceKind <= 2) g.Name.set(std::to_string(++n));
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec r = m.Ropl[i];
        if (r.Kind != kKindNojiGohan) continue;
        r.Name.set(std::to_string(i));
        m.Ropl[i] = r;
    }
}

void TSubMenuClick::ModelChangedTail(uint8_t RoofMode, uint8_t WallFramingMode, uint8_t OpeningMode) {
    const std::string missing =
        RefreshDerivedMembers(fCore.CurrentElementKind(), RoofMode, WallFramingMode, OpeningMode);
    fCore.SetModified(true);
    fCore.RunTask(TEditorTask::MarkModifiedAndPushUndo);
    fCore.RunTask(TEditorTask::RefreshCommandStates);
    // A missing service is told after the tail, which ran to its end.
    if (!missing.empty()) {
        if (Derived) {
            Derived->Defer(missing);
            Derived->ShowDeferred();
        } else {
            MessageDlg(missing, mtWarning, {mbOK});
        }
    }
}

void TSubMenuClick::SwitchToFollowUp(TOpeType Chosen, TOpeType FollowUp) {
    fCore.OperationEnd();
    fCore.SetOperationCode(FollowUp);
    fView.ShowFollowUpOnButtonPanel(Chosen, FollowUp);
}

void TSubMenuClick::MarkStale() {
    KeisanMain().SetNeedsRecalc(static_cast<uint8_t>(-1));
    UpdateCheckListMessage();
    DeleteCalcRegions();
}

void TSubMenuClick::ShowResultWindows(int32_t CheckListKey) {
    if (WarningListWindow() && !IsWarningListShowing()) RefreshWarningList(true, KeisanMain().Calculated != 0);
    if (CheckListWindow() && !IsCheckListShowing()) RefreshCheckList(0, 1, CheckListKey);
}
