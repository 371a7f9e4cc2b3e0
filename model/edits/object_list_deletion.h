#pragma once

class BuildingModel;

// Selection marks and deletion on the model's object lists. Items are marked
// by bit value 2 of their flags word; the figures (auxiliary data) are
// deleted by their delete byte. A deletion frees exactly the marked items,
// keeps the order of the others and answers true when any item went.

void ClearSelect_Kiso(BuildingModel& Building);
void ClearSelect_DXFData(BuildingModel& Building);
void ClearSelect_DanNet(BuildingModel& Building);
void ClearSelect_Gohan(BuildingModel& Building);
void ClearSelect_HojoData(BuildingModel& Building);  // selection bit and delete byte
void ClearSelect_TsuukiSo(BuildingModel& Building);
void ClearSelect_FlplBeamLoad(BuildingModel& Building);
void ClearSelect_KouzouBlockLine(BuildingModel& Building);
void ClearSelect_KouzouBlock(BuildingModel& Building);

bool DeleteMarked_Kiso(BuildingModel& Building);
bool DeleteMarked_DXFData(BuildingModel& Building);
bool DeleteMarked_DanNet(BuildingModel& Building);
bool DeleteMarked_Gohan(BuildingModel& Building);
bool DeleteMarked_HojoData(BuildingModel& Building);  // by the delete byte
bool DeleteMarked_KariLine(BuildingModel& Building);
bool DeleteMarked_FlplBeamLoad(BuildingModel& Building);
bool DeleteMarked_KouzouBlockLine(BuildingModel& Building);
bool DeleteMarked_TsuukiSo(BuildingModel& Building);

// The section marks whose flags carry bit value 2, with the section-window
// dimension lines, texts and figures that belong to them; true when any
// mark went.
bool DeleteMarked_TDanmen(BuildingModel& Building);
