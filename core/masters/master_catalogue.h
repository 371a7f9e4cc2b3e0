#pragma once

// The program-wide master objects, each bound to its file name, created
// before the main window exists and freed at program exit.

#include <memory>

#include "core/masters/general_masters.h"
#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"

extern std::unique_ptr<TList_BuzaiType> gBuzaiTypeList;
extern std::unique_ptr<TMastSet> gMastSet;
extern std::unique_ptr<TList_MastData> gMastData;
extern std::unique_ptr<TList_MastGeneral> gMastRoom;
extern std::unique_ptr<TList_MastGeneral> gMastHiuchi;
extern std::unique_ptr<TList_MastGeneral> gMastHagoBolt;
extern std::unique_ptr<TList_MastGeneral> gMastKataBolt;
extern std::unique_ptr<TList_MastGeneral> gMastRyouBolt;
extern std::unique_ptr<TList_MastGeneral> gMastColor;
extern std::unique_ptr<TList_MastGeneral> gMastMetal;
extern std::unique_ptr<TList_MetalData> gMastBeamMetal;
extern std::unique_ptr<TList_MetalData> gMastColmMetal;
extern std::unique_ptr<TList_MetalData> gMastApplMetal;
extern std::unique_ptr<TList_MastGeneral> gMastColmMetalHdwn;
extern std::unique_ptr<TList_MastGeneral> gMastMetalSize;
extern std::unique_ptr<TList_MastGeneral> gMastOpen;
extern std::unique_ptr<TList_MastGeneral> gMastWall;
extern std::unique_ptr<TList_MastGeneral> gMastHoleDown;
extern std::unique_ptr<TList_MastGeneral> gMastMeganeBolt;
extern std::unique_ptr<TList_MastGeneral> gMastDamyWood;
extern std::unique_ptr<TList_MastGroup> gMastGroup;
extern std::unique_ptr<TList_MastGeneral> gMastTanzakuMetal;
extern std::unique_ptr<TList_MastGeneral> gMastBoltMastFile;
extern std::unique_ptr<TList_MastGeneral> gMastHagoSelfFile;
extern std::unique_ptr<TList_MastGeneral> gMastHagoPartnerFile;
extern std::unique_ptr<TList_MastGeneral> gMastHiuchiBoltFile;
extern std::unique_ptr<TList_MastGeneral> gMastHoleDownSelfFile;
extern std::unique_ptr<TList_MastGeneral> gMastHoleDownPartFile;
extern std::unique_ptr<TList_MastGeneral> gMastYoutoKajyu;
extern std::unique_ptr<TList_MastGeneral> gMastEtcKajyu;
extern std::unique_ptr<TList_MastTawami> gMastTawami;
extern std::unique_ptr<TList_MastGeneral> gMastBuzaiSyukei;
extern std::unique_ptr<TList_MastGeneral> gMastBaiWallMen;
extern std::unique_ptr<TList_MastGeneral> gMastBaiFlplKoumen;
extern std::unique_ptr<TList_MastGeneral> gMastBaiSuji;
extern std::unique_ptr<TList_MastGeneral> gMastBaiHiuKoumen;
extern std::unique_ptr<TList_MastGeneral> gMastTaruKetaSetu;
extern std::unique_ptr<TList_MastGeneral> gMastAnkBoltHiki;
extern std::unique_ptr<TList_MastGeneral> gMastAnkBoltSen;
extern std::unique_ptr<TList_MastGeneral> gMastTekin;
extern std::unique_ptr<TList_MastGeneral> gMastConku;
extern std::unique_ptr<TList_MastGeneral> gMastShikuSetu;
extern std::unique_ptr<TList_MastGeneral> gMastRosuFuki;
extern std::unique_ptr<TList_MastGeneral> gMastKiso;
extern std::unique_ptr<TList_MastGeneral> gMastFunb;

// Creates every object, in catalogue order; reads no file.
void LoadMasterLists();
// Frees them in the same order.
void FreeMasterLists();

// The five metal-master lists of the project's hardware maker (gMetalPath),
// emptied without one.
void ReloadMetalMasters();

// The kind (TMetalData::GetKind) of the column or beam hardware of Code in
// the open masters; -1 when the master is missing or lacks the code.
Integer ColumnHardwareKind(double Code);
Integer BeamHardwareKind(double Code);
