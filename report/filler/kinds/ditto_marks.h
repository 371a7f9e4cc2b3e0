#pragma once

// Report tables print a key text once: a row that repeats the key of the
// row above it in its run carries the ditto text instead. Rows are never
// added or deleted here.

#include <cstdint>

class TStatement_Work;

inline constexpr const char* cDittoText = "〃1〃";

// The marks of the kind's row (none for a kind the report does not hold).
void MarkDittoTexts(TStatement_Work& Work, uint8_t ReportMode, int32_t TableKind);

// The runs a kind's row names, each on the list it reads.
void MaterialDittos(TStatement_Work& Work);         // materials by their first text
void BalanceDittos(TStatement_Work& Work);          // balance rows: storey and direction
void BalanceAxisDittos(TStatement_Work& Work);      // balance rows: the axis too
void WallQuantityDittos(TStatement_Work& Work);     // wall quantities: axis, then direction
void ColumnPositionDittos(TStatement_Work& Work);   // N values: a column's later rows
void ColumnFromDittos(TStatement_Work& Work);       // N-value verdicts: the from text
void ColumnToDittos(TStatement_Work& Work);         // N-value walls: the to text
void PerformanceDittos(TStatement_Work& Work);      // performance rows: text, then direction
void BearingLineDittos(TStatement_Work& Work);      // bearing wall lines: the direction
void FloorDivisionDittos(TStatement_Work& Work);    // floor multipliers: the direction
void GirthJointDittos(TStatement_Work& Work);       // girth joints: the from text
void PerimeterPointDittos(TStatement_Work& Work);   // perimeter joints: the point
void DeadLoadDittos(TStatement_Work& Work);         // dead loads: rows inside a group
void LoadAdjustmentDittos(TStatement_Work& Work);   // load adjustments: the text of the row before
void WindCoefficientDittos(TStatement_Work& Work);  // wind coefficients: both texts of the row before
void FoundationBarDittos(TStatement_Work& Work);    // foundation bars: rows inside a group
void DeflectionDittos(TStatement_Work& Work);       // deflection limits: rows inside a group
