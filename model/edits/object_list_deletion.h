#pragma once

// Selection marks and deletion on the model's object lists. Items are marked
// by bit value 2 of their flags word; the figures (auxiliary data) are
// deleted by their delete byte. A deletion frees exactly the marked items,
// keeps the order of the others and answers true when any item went.

void ClearSelect_Kiso();
void ClearSelect_DXFData();
void ClearSelect_DanNet();
void ClearSelect_Gohan();
void ClearSelect_HojoData();  // selection bit and delete byte
void ClearSelect_TsuukiSo();
void ClearSelect_FlplBeamLoad();
void ClearSelect_KouzouBlockLine();
void ClearSelect_KouzouBlock();

bool DeleteMarked_Kiso();
bool DeleteMarked_DXFData();
bool DeleteMarked_DanNet();
bool DeleteMarked_Gohan();
bool DeleteMarked_HojoData();  // by the delete byte
bool DeleteMarked_KariLine();
bool DeleteMarked_FlplBeamLoad();
bool DeleteMarked_KouzouBlockLine();
bool DeleteMarked_TsuukiSo();

// The section marks whose flags carry bit value 2, with the section-window
// dimension lines, texts and figures that belong to them; true when any
// mark went.
bool DeleteMarked_TDanmen();
