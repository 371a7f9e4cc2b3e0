/*
 * Numbers the user commands from cOpNone = 0 to cOpKiso_Edge = 768 and declares the lookups
 * between number and name. No enumerator has an explicit value, so a command's number is purely
 * its place in the list: one name inserted in the middle raises every number behind it by one.
 * GetOpeTypeName reports failure with "" and GetOpeTypeValue with -1, which differs from cOpNone,
 * a real entry with value 0. Test that int before converting it to TOpeType, because the enum is
 * 16 bits unsigned and -1 would become 65535.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The operation codes of every user command. The ordinal is the key of the
// menu files (by name), the menu item tags, the immediate-command and
// dispatcher tables and the parameter panel pages: keep the order.
enum TOpeType : uint16_t {
    // 0
    cOpNone, cOpDataEnabled, cOpTmpl, cOpDtld, cOpGrid, cOpRosu, cOpSumi, cOpTani, cOpClim, cOpTaru,
    // 10
    cOpNose, cOpGabl, cOpKoro, cOpKeep, cOpRopl, cOpRoplA, cOpSuperImport, cOpSuperExport, cOpNewData, cOpOpenData,
    // 20
    cOpOverWrite, cOpSaveAs, cOpSaveEnd, cOpCancelEnd, cOpPrint, cOpBuzaiMast, cOpKanaMast, cOpZumenMast, cOpEnviMast, cOpShikuMast,
    // 30
    cOpMachineMast, cOpPWWallMast, cOpGridInp, cOpToriInp, cOpLayerInp, cOpHago_Auto, cOpHago_AutoN, cOpShikuAllDel, cOpRockAllNone, cOpZumen_All,
    // 40
    cOpZumen_Jiku, cOpZumen_Hagara, cOpZumen_Gohan, cOpWallKumitate_All, cOpWallKumitate_One, cOpWallBuhin_All, cOpWariNameAll, cOpSyukei, cOpSyukei_Jiku, cOpSyukei_Hagara,
    // 50
    cOpSyukei_Gohan, cOpSyukeiPanel, cOpSyukeiHagara, cOpPlanDXFLoad, cOpDanDXFLoad, cOpDXFOut, cOpErrorCheck, cOpKako_AutoN, cOpColmBolt, cOpRoom_Poly,
    // 60
    cOpRoom_Chg, cOpRoom_Del, cOpTmpl_Ofs, cOpTmpl_Del, cOpTmpl_Dst, cOpTmpl_FlrC, cOpTmpl_Edge, cOpTmpl_GtoG, cOpTmpl_Grid, cOpColm_Inp,
    // 70
    cOpColm_Ptch, cOpColm_Ofs, cOpColm_Dtl, cOpColm_Move, cOpColm_MoveM, cOpColm_ChgZai, cOpColm_Del1, cOpColm_Del2, cOpBeam_Auto, cOpBeam_Inp,
    // 80
    cOpBeam_CtoC, cOpBeam_Ofs, cOpBeam_Divi, cOpBeam_Dtl, cOpBeam_ChgZai, cOpBeam_ChgH, cOpBeam_Swap, cOpBeam_Edge, cOpBeam_Del, cOpBmdp_Inp,
    // 90
    cOpOutline_Poly, cOpBase_Inp, cOpBase_Ofs, cOpBase_Divi, cOpBase_Swap, cOpBase_Edge, cOpBase_Dtl, cOpBase_ChgZai, cOpBase_ChgH, cOpBase_Del,
    // 100
    cOpPull_Inp, cOpPull_Ofs, cOpPull_Divi, cOpPull_Dtl, cOpPull_ChgZai, cOpPull_ChgH, cOpPull_Edge, cOpPull_Del, cOpFund_Auto, cOpFund_Inp,
    // 110
    cOpFund_Edge, cOpFund_Del, cOpBlck_Inp, cOpBlck_Del, cOpFunb_Rect, cOpFunb_Del, cOpDamp_Auto, cOpDamp_Fund, cOpDamp_Dtml, cOpDamp_DtoD,
    // 120
    cOpDamp_Mov, cOpDamp_Del, cOpPost_Inp, cOpPost_Mov, cOpPost_Del, cOpGbem_Inp, cOpGbem_Del, cOpJist_Rect, cOpJist_Room, cOpJist_Swap,
    // 130
    cOpJist_Inp, cOpJist_Ofs, cOpJist_Add, cOpJist_Side, cOpJist_Chg, cOpJist_Ofmv, cOpJist_Dpl, cOpJist_Del, cOpHang_Inp, cOpHang_Edge,
    // 140
    cOpHang_Conn, cOpHang_Chg, cOpHang_Del, cOpJstH_Rect, cOpJstH_Inp, cOpJstH_Ofs, cOpJstH_Add, cOpJstH_Chg, cOpJstH_Ofmv, cOpJstH_Del,
    // 150
    cOpFlpl_Rect3, cOpFlpl_Num, cOpRosu_Num, cOpFlpl_NumDel, cOpRosu_NumDel, cOpFlpl_Del, cOpFlop_Grid1, cOpFlop_Grid2, cOpFlop_Poly, cOpFlop_Del,
    // 160
    cOpDtld_Inp, cOpDtld_Inp1, cOpDtld_Inp2, cOpDtldR_Inp, cOpDtld_Del, cOpDtld_Chg, cOpDtld_Move, cOpDtld_MoveM, cOpDtld_Lou, cOpDtld_DistChg,
    // 170
    cOpKeta_Auto, cOpKeta_Inp, cOpRosu_Auto, cOpRosu_Inp, cOpTuka_Auto, cOpTuka_Inp, cOpTuka_Move, cOpMune_Auto, cOpMune_Inp, cOpMune_CtoC,
    // 180
    cOpMune_Divi, cOpMune_Chg, cOpMune_edge, cOpMune_Del, cOpMoya_Inp, cOpMoya_CtoC, cOpMoya_Divi, cOpMoya_Chg, cOpMoya_Edge, cOpMoya_Del,
    // 190
    cOpSumi_Auto, cOpSumi_Inp, cOpSumi_Divi, cOpSumi_Chg, cOpSumi_Edge, cOpSumi_Del, cOpTani_Auto, cOpTani_Inp, cOpTani_Divi, cOpTani_Chg,
    // 200
    cOpTani_Edge, cOpTani_Del, cOpClim_Poly, cOpClim_Inp, cOpClim_Chg, cOpClim_Edge, cOpClim_Del, cOpTaru_Poly, cOpTaru_Inp, cOpTaru_InpYoko,
    // 210
    cOpTaru_Ofs, cOpTaru_Divi, cOpTaru_DiviJ, cOpTaru_Chg, cOpTaru_Edge, cOpTaru_EdgeTy, cOpTaru_Del, cOpNose_Swap, cOpNose_Divi, cOpNose_Del,
    // 220
    cOpGabl_Swap, cOpGabl_Divi, cOpGabl_Del, cOpKoro_Auto, cOpKoro_Inp, cOpKoro_Chg, cOpKoro_Del, cOpKeep_Poly, cOpKeep_Inp, cOpKeep_Ofs,
    // 230
    cOpKeep_Chg, cOpKeep_Del, cOpRopl_Sele, cOpRopl_Inp, cOpRopl_Plus, cOpRopl_Divi, cOpRopl_Del, cOpKeta_Deta1, cOpKeta_Move1, cOpRosu_High,
    // 240
    cOpRosu_Plus, cOpRosu_ACut, cOpRosu_SCut, cOpRoli_Chg, cOpTuka_Chg, cOpTuka_ChgZai, cOpMune_ChgZai, cOpMoya_ChgZai, cOpSumi_ChgZai, cOpTani_ChgZai,
    // 250
    cOpClim_ChgZai, cOpTaru_ChgZai, cOpKoro_ChgZai, cOpKeep_ChgZai, cOpTuka_ChgH, cOpMune_ChgH, cOpMoya_ChgH, cOpSumi_ChgH, cOpTani_ChgH, cOpClim_ChgH,
    // 260
    cOpTaru_ChgH, cOpKoro_ChgH, cOpKeep_ChgH, cOpTaru_ChgEdg, cOpKeta_Del1, cOpRosu_Del, cOpTuka_Del, cOpRopl_Num, cOpWall_Inp, cOpWall_Inp1,
    // 270
    cOpWall_Inp2, cOpWall_Inp3, cOpWall_CtoC, cOpWall_CtoC1, cOpWall_CtoC2, cOpWall_Edge, cOpWall_Swap, cOpWall_Divi, cOpWall_Comb, cOpWall_NamChg,
    // 280
    cOpWall_Del, cOpWall_Storm, cOpOpen_Inp, cOpOpen_Inp1, cOpOpen_Inp2, cOpOutl_Inp, cOpOutl_Del, cOpNuki_Inp, cOpNuki_Chg, cOpNuki_Del,
    // 290
    cOpBord_Inp, cOpBord_Chg, cOpBord_Del, cOpGnVr_Inp, cOpGnVr_Del, cOpBolt_Auto, cOpBolt_Inp, cOpBolt_InpC, cOpBolt_InpT, cOpBolt_Chg,
    // 300
    cOpBolt_Del, cOpHiuchi_Auto, cOpHiuchi_ZAuto, cOpHiuchi_Inp, cOpHiuchi_Zh, cOpHiuchi_Del, cOpZhori_Del, cOpKako_AutoAll, cOpKako_Auto, cOpKako_ChgT,
    // 310
    cOpKako_ChgY, cOpKako_Swap, cOpKako_ChgTs, cOpZumen_SingleT, cOpZumen_SingleY, cOpZumen_SingleH, cOpZumen_SingleG, cOpHago_Inp, cOpHago_Del, cOpBBolt_Inp,
    // 320
    cOpBBolt_Chg, cOpBBolt_Del, cOpBBolt_InpH, cOpBBolt_InpUD, cOpMoji_Inp, cOpMoji_Inp1, cOpMoji_Mov, cOpMoji_Chg, cOpMoji_Del, cOpRnVr_Inp,
    // 330
    cOpDanS_AutoDan, cOpDanS_Stop, cOpDanS_Dan, cOpGnJs_Inp, cOpGnJs_Del, cOpGnJs_Num, cOpGnJs_NumDel, cOpGnJsH_Inp, cOpGnJsH_Del, cOpGnJsH_Num,
    // 340
    cOpGnJsH_NumDel, cOpDan_Auto, cOpDan_Inp, cOpDan_View, cOpDan_Del, cOpHdwn_Inp, cOpHdwn_Chg, cOpHdwn_Del, cOpMabaUk_Inp, cOpMabaUk_Dtl,
    // 350
    cOpMabaUk_Edge, cOpMabaUk_Del, cOpNCCheckOne, cOpDouB_Inp, cOpDouB_Chg, cOpDouB_Del, cOpKako_ChgC, cOpWall_TmNam, cOpMaba_Inp, cOpMaba_InpG,
    // 360
    cOpMaba_Ofs, cOpMaba_Dtl, cOpMaba_Move, cOpMaba_MoveM, cOpMaba_Edge, cOpMaba_EdgeClr, cOpMaba_Del, cOpMagu_Edge, cOpMdai_Edge, cOpDamy_Inp,
    // 370
    cOpDamy_Del, cOpDamy_Chg, cOpKabSya_Inp, cOpKabSya_Chg, cOpkabSya_Del, cOpRasSya_Inp, cOpRasSya_Chg, cOpRasSya_Del, cOpClmSya_Auto, cOpClmSya_Inp,
    // 380
    cOpClmSya_Del, cOpHisashi_Inp, cOpHisashi_Chg, cOpHisashi_Del, cOpInTyo_Inp, cOpInTyo_Del, cOpWall_Dtl, cOpOpen_Dtl, cOpRopl_Del1, cOpOpen_Del,
    // 390
    cOpBeam_Comb, cOpBase_Comb, cOpPull_Comb, cOpMune_Comb, cOpMoya_Comb, cOpSumi_Comb, cOpTani_Comb, cOpTaru_Comb, cOpNose_Comb, cOpGabl_Comb,
    // 400
    cOpDtml_Elas, cOpDabo_Inp, cOpDabo_Del, cOpCBolt_Inp, cOpJist_Dtl, cOpHang_Dtl, cOpJist_Edge1, cOpTaru_Edge1, cOpTaru_InpPP, cOpGrid_Add,
    // 410
    cOpGrid_Del, cOpRosu_InpKeta, cOpNose_Inp, cOpGabl_Inp, cOpNose_Edge, cOpGabl_Edge, cOpFlpl_NumChg, cOpRopl_Auto, cOpRopl_Auto_K, cOpHiuchi_Dtl,
    // 420
    cOpOutl_Auto, cOpNCOut, cOpZumen_AllErr, cOpDxf_Load, cOpDxf_Dtl, cOpDxf_Move, cOpDxf_Copy, cOpDxf_Del, cOpKako_Swap1, cOpHagara_ZaiChg,
    // 430
    cOpBeam_ChgZ, cOpTanzaku_Inp, cOpTanzaku_Del, cOpBeam_EdgSwap, cOpDamy_Select, cOpNoProc_Select, cOpDanOutl_Inp, cOpDanOutl_Del, cOpHolOutl_Inp, cOpHolOutl_Del,
    // 440
    cOpNose_Dtl, cOpGabl_Dtl, cOpTaru_EdgeKane, cOpPanel, cOpPanelSet, cOpFlplPanel_Poly, cOpFlplPanel_PolyO, cOpFlplPanel_PolyR, cOpFlplDanNet_Del, cOpFlplGohan_Del,
    // 450
    cOpWallPanel_Poly, cOpFlplDanNet_Num, cOpFlplGohan_Num, cOpFlplDanNet_NumDel, cOpFlplGohan_NumDel, cOpFlplDanNet_Cut, cOpFlplDanNet_NumChg, cOpFlplGohan_NumChg, cOpDanNameChg, cOpBeam_DtlA,
    // 460
    cOpBeam_EdgA, cOpBeam_DivA, cOpGohanSEWN, cOpBeam_DandC, cOpWallDanNet_Poly, cOpWallDanNet_SEWN, cOpWallDanNet_GtoG, cOpWallDanNet_Del, cOpWallGohan_Del, cOpWallGoDan_Auto,
    // 470
    cOpWallGohan_GtoG, cOpOutTyo_Chg, cOpWallGohan_Plus, cOpWallGohan_Div, cOpWallGohan_Edge, cOpDouB_InpC, cOpFlplOpen_Inp, cOpFlplOpen_Del, cOpFlpl_Sane, cOpMoya_Edge1,
    // 480
    cOpDanM_Auto, cOpDanM_Inp, cOpDanM_Del, cOpDanD_Auto, cOpDanD_Inp, cOpDanD_Del, cOpAdjstPos_Inp, cOpAdjstPos_Del, cOpAdjstLine_Inp, cOpAdjstLine_Del,
    // 490
    cOpAdjstFace_Inp, cOpAdjstFace_Del, cOpSectionCompute, cOpLoadSet_Chg, cOpLoadFlow_Reset, cOpTmpl_Inp, cOpBasePull, cOpRosuB_Auto, cOpColm_WinLose, cOpColm_DivComp,
    // 500
    cOpColm_Inp2, cOpBeam_Inp2, cOpBase_Inp2, cOpPull_Inp2, cOpTuka_Inp2, cOpMune_Inp2, cOpMoya_Inp2, cOpSumi_Inp2, cOpTani_Inp2, cOpClim_Inp2,
    // 510
    cOpHiuchi_Inp2, cOpRosu_HighBz, cOpRosu_Koubai, cOpPDFOut, cOpPWWall_Auto1, cOpPWWall_Auto2, cOpPWWall_Del, cOpPWWall_DFlagCng, cOpPWWall_ND, cOpPWWall_LabelOut,
    // 520
    cOpPWWaku_Inp, cOpPWWaku_Edge, cOpPWWaku_Cut, cOpPWWaku_Mov, cOpPWWaku_Att, cOpPWWaku_CntCng, cOpPWWaku_SizCng, cOpPWWaku_PitCng, cOpPWWaku_Posi, cOpPWWaku_PureCut,
    // 530
    cOpPWWaku_ZokCng, cOpPWWaku_WHCng, cOpPWWaku_Del, cOpPWMen_Edge, cOpPWMen_Div, cOpPWMen_Comp, cOpPWMen_CutRect, cOpPWMen_CutPoly, cOpPWMen_Del, cOpPWDan_Edge,
    // 540
    cOpPWDan_Div, cOpPWDan_Comp, cOpPWDan_Del, cOpBuilder_Open, cOpBuild_Open, cOpMaster_Export, cOpMaster_Import, cOpColmSpriorChg, cOpColmEpriorChg, cOpOpenMaster_Change,
    // 550
    cOpHojoLine_Inp, cOpHojoLine_Ofs, cOpHojoLine_Chg, cOpHojoLine_Edge, cOpHojoLine_Men, cOpHojoLine_Mov, cOpHojoLine_Del, cOpHojoRect_Inp, cOpHojoRect_Ofs, cOpHojoRect_Chg,
    // 560
    cOpHojoRect_Mov, cOpHojoRect_Del, cOpHojoCircle_Inp, cOpHojoCircle_Ofs, cOpHojoCircle_Chg, cOpHojoCircle_Mov, cOpHojoCircle_Del, cOpHojoPoly_Inp, cOpHojoPoly_Ofs, cOpHojoPoly_Chg,
    // 570
    cOpHojoPoly_Mov, cOpHojoPoly_Del, cOpHojoData_Ofs, cOpHojoData_OfsL, cOpHojoData_Chg, cOpHojoData_Mov, cOpHojoData_Del, cOpHojoGroup_Set, cOpHojoGroup_Del, cOpHojoOval_Inp,
    // 580
    cOpColm_DtlA, cOpNktn_Auto, cOpNktn_CutAll, cOpNktn_CutOne, cOpNktn_Plus, cOpNktn_Del, cOpDanSet_CSVOut, cOpDanmen_BeamCSV, cOpKeisanMast, cOpKeisanEnv,
    // 590
    cOpColm_DeFlg, cOpRosu_DtlK, cOpYukaOutl_Inp, cOpSuiHOutl_Inp, cOpSuiH_KOutl_Inp, cOpHiucOutl_Inp, cOpHiucOutl_Del, cOpKiso_Inp, cOpKiso_Dtl, cOpKiso_Del,
    // 600
    cOpFunb_Dtl, cOpNktn_AdjChg, cOpBolt_Dtl, cOpPost_Dtl, cOpDXFOut_Page, cOpDXFOut_One, cOpPDFOut_Page, cOpPDFOut_One, cOpKeisanGo, cOpAdjstPos_Dtl,
    // 610
    cOpAdjstLine_Dtl, cOpAdjstFace_Dtl, cOpIncCeil_Inp, cOpIncCeil_Del, cOpKeisanCheck, cOpKeisanCheckOne, cOpYukaOutl_Del, cOpSuiHOutl_Del, cOpSuiH_KOutl_Del, cOpLoadFlow_Chg,
    // 620
    cOpZumenMove, cOpRopl_Move, cOpRopl_Line, cOpFlpl_Edge, cOpRopl_NumDel, cOpJidou_Hasira, cOpJidou_Kouzou, cOpFlplBeam_Inp, cOpFlplBeam_Dtl, cOpFlplBeam_Del,
    // 630
    cOpAdjst, cOpFlplBeam, cOpWallLine_Set, cOpHekryo_StaOut, cOpFlplDivi, cOpFlplDivi_Set, cOpFlplDivi_Chg, cOpFlplDivi_Del, cOpWallLine, cOpWallLine_Del,
    // 640
    cOpWall_InpA, cOpWall_Inp1A, cOpWall_Inp2A, cOpGassyouBolt_Inp, cOpGassyouBolt_Chg, cOpGassyouBolt_Del, cOpClim_DivA, cOpClim_DandC, cOpWebPage1, cOpMail_Transmission,
    // 650
    cOpHelp, cOpHelp_H, cOpHelp_K, cOpJidou_ErrorList, cOpKouzouBlockLine_Inp, cOpKouzouBlockLine_Del, cOpKouzouBlock_Houkou, cOpKisoOutl_Inp, cOpKisoOutl_Del, cOpStressChartSet,
    // 660
    cOpBuzaiSelect, cOpDraw_Sun, cOpDraw_Bal, cOpColm_InpS, cOpMoji_Restore, cOpBeam_DtlB, cOpHokyoColm, cOpHokyoColm_Inp, cOpHokyoColm_Dtl, cOpHokyoColm_Del,
    // 670
    cOpRikuRosu_Inp, cOpTmpl_OfsB, cOpWallHagara_Auto, cOpWallHagara_One, cOpClplSitaji_Inp, cOpClplSitaji_Inp1, cOpClplSitaji_Inp2, cOpClplSitaji_OneDel, cOpClplSitaji_AreDel, cOpClplSitaji_AreDel_1,
    // 680
    cOpClplSitaji_AreDel_2, cOpClplSitaji_Inp_Nbc, cOpClplSitaji_Inp_NbcUk, cOpClplSitaji_Inp_Trg, cOpClplSitaji_Inp_TrgUk, cOpClplSitaji_Ofs, cOpClplSitaji_Mov, cOpClplSitaji_Edge, cOpClplSitaji_Cut, cOpWallWaku_Ofs,
    // 690
    cOpWallShitaji_Inp, cOpWallShitaji_Chg, cOpWallShitaji_Del, cOpPlanDXFDel, cOpDanDXFDel, cOpSuji_Chg, cOpWallKeisan_Chg, cOpFlpl_HighChg, cOpFlpl_Comp, cOpFlpl_Div,
    // 700
    cOpFlpl_Div2, cOPFlpl_CutRyo, cOpFlpl_SaneSwap, cOpFlpl_ItaGrp, cOpRosuNokiChg, cOpRosuNokiChg_One, cOpFlsp_Auto, cOpFlsp_Inp, cOpFlsp_Chg, cOpFlsp_Edge,
    // 710
    cOpFlsp_Del, cOpRopl_NumChg, cOpRopl_DanChg, cOpKasagi_Auto, cOpKasagi_Inp, cOpKasagi_Chg, cOpKasagi_Divi, cOpKasagi_Edge, cOpKasagi_Del, cOpRoplA_Auto,
    // 720
    cOpRoplA_PlusI, cOpRoplA_CutI, cOpRoplA_Plus, cOpRoplA_Divi, cOpRoplA_Line, cOpRoplA_Del, cOpBase_ChgA, cOpPull_ChgA, cOpBeam_ChgA, cOpMoya_ChgA,
    // 730
    cOpMune_ChgA, cOpSumi_ChgA, cOpTani_ChgA, cOpClim_ChgA, cOpHiuchi_ChgA, cOpColm_ChgA, cOpTuka_ChgA, cOpWall_ChgA, cOpWall_ChgA1, cOpWall_ChgA2,
    // 740
    cOpMaba_ChgA, cOpMabaUk_ChgA, cOpAtama_ChgA, cOpFlpl_ChgA, cOpJist_ChgA, cOpHang_ChgA, cOpSuji_ChgA, cOpSikuC_ChgA, cOpSikuB_ChgA, cOpGrpNam_Inp,
    // 750
    cOpTaru_YokoAuto, cOpTsuukiSo_Auto, cOpTsuukiSo_Ofs, cOpTsuukiSo_Dtl, cOpTsuukiSo_Edge, cOpTsuukiSo_Del, cOpFlpl_Rect2, cOpFlpl_NumChgRect, cOpKerabaCut_Inp, cOpKerabaCut_Dtl,
    // 760
    cOpKerabaCut_Del, cOpTessaply_Conv, cOpRosu_Ofs, cOpTuckSealPrint, cOpOpnFm_Inp, cOpOpnFm_Chg, cOpOpnFm_Del, cOpTuka_InpS, cOpKiso_Edge,
};

// One more than the highest value, since counting starts at 0: the last row begins at 760 and
// holds nine names, 760 to 768, which gives 769. Valid values satisfy 0 <= value < cOpeTypeCount,
// and an array of this size has a slot for each command. It is a separate constant and not a last
// enumerator, so the count itself is never a command value. Appending one command gives that
// command the value 769 and requires 770 here.
constexpr int cOpeTypeCount = 769;
// Ties the hand-written count to the enum at compile time. Inserting a name before cOpKiso_Edge
// moves that one to 769 while the right side stays 768, and the build stops; removing a name stops
// it in the same way. The comparison concerns the last position and not the order, so two swapped
// names still compile and keeping the order remains up to whoever edits the list. When a command
// is appended, raise the count and put the new last name in this line together.
static_assert(cOpKiso_Edge == cOpeTypeCount - 1);

// The name of a value as the menu files write it; "" outside the range.
std::string GetOpeTypeName(int Value);
// The value of a name (letter case ignored, surrounding blanks trimmed);
// -1 when no operation has that name.
int GetOpeTypeValue(std::string_view Name);
