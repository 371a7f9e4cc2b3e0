#pragma once

// The scratch data of one report window: the table being laid out and the
// typed row lists the table filler fills from the calculation results. Rows
// outlive a table: the tag expansion, the row sorting and later tables of
// the same run read them. The window creates one with itself; the template
// run empties every list when it ends.

#include <cstdint>

#include "platform/string_grid.h"
#include "platform/string_list.h"
#include "report/tables/line_rows.h"
#include "report/tables/plain_rows.h"
#include "report/tables/point_rows.h"

// The table kinds (key "種類" of a table definition). A table both the
// wall-quantity report (mode 1) and the allowable-stress report (mode 2)
// hold has one number in both; the others belong to one report. Only the
// kinds the layout and the filler single out are named.
enum TReportTableKind : int32_t {
    kTableMembers = 2,                   // 部材: section properties of the checked members
    kTableMemberStrengths = 4,           // the members' standard strengths
    kTableFoundationConcrete = 5,        // concrete and bars of the foundations
    kTableNValueJointHardware = 6,       // N-value joint hardware, wall-quantity report
    kTableGirthJointHardware = 7,        // girth, perimeter or diaphragm hardware
    kTableBraceRegions = 11,             // 火打ち構面 regions, wall-quantity report
    kTableBalanceSides = 13,             // 四分割法 side ends, wall-quantity report
    kTableBalanceWalls = 14,             // 四分割法 walls of the side ends
    kTableBalanceVerdicts = 15,          // 四分割法 verdicts
    kTableFloorAreas = 16,               // 令46条 floor areas
    kTableSeismicWallQuantity = 17,      // required wall quantity against seismic force
    kTableWindWallQuantity = 18,         // required wall quantity against wind
    kTableWallsPerLineY1 = 19,           // 令46条 walls per line, storey 1, Y
    kTableWallQuantityVerdicts = 20,     // existing against required wall quantity
    kTableNValueVerdicts = 25,           // N-value joint verdicts
    kTablePerformanceFloorAreas = 26,    // 性能表示 floor areas
    kTablePerformanceWallsX2 = 28,       // 性能表示 walls per line, storey 2, X
    kTablePerformanceWallsY2 = 29,       // storey 2, Y
    kTablePerformanceWallsX1 = 30,       // storey 1, X
    kTablePerformanceWallsY1 = 31,       // storey 1, Y
    kTableBearingWallLines = 33,         // 耐力壁線 of every storey
    kTableRequiredFloorMultipliers = 35, // required floor multiplier between two wall lines
    kTableBraceFloorMultipliers = 36,    // existing floor multiplier with the 火打ち
    kTableFloorMultipliers = 37,         // existing floor multiplier without the 火打ち
    kTableFloorVerdicts = 38,            // floor divisions against seismic force and wind
    kTableGirthJoints = 40,              // 胴差・通し柱 joints
    kTablePerimeterJoints = 42,          // 外周横架材 joints
    kTableElevationAreasX = 43,          // 見付面積 regions, X
    kTableElevationAreasY = 44,          // 見付面積 regions, Y
    kTableWallCheckList = 45,            // the wall-quantity check list
    kTableGirthJointsAgain = 47,         // the rows of kind 40 once more
    kTablePerimeterJointChecks = 48,     // perimeter joints of each floor division
    kTableWallsPerLineX2 = 50,           // 令46条 walls per line, storey 2, X
    kTableWallsPerLineY2 = 51,           // storey 2, Y
    kTableWallsPerLineX1 = 52,           // storey 1, X
    kTableDeadLoads = 57,                // assumed dead loads
    kTableLiveLoads = 58,                // assumed live loads
    kTableSnowLoads = 59,                // assumed snow loads
    kTableLoadCombinations = 61,         // load combination
    kTableLoadAdjustments = 62,          // load adjustments
    kTableWindCoefficients = 63,         // wind pressure coefficients
    kTableStressCheckList1 = 64,         // allowable-stress check list, groups 0 to 7
    kTableStressCheckList2 = 65,         // groups 8 to 15
    kTableStressCheckList3 = 66,         // group 16
    kTableStressCheckList4 = 67,         // groups 17 to 24
    kTableStressCheckList5 = 68,         // groups 25 to 31
    kTableFoundationBars = 69,           // bars, anchor bolts and hold-downs
    kTableColumnJointHardware = 70,      // column joints, allowable-stress report
    kTableBeamJointHardware = 71,        // beam joints, allowable-stress report
    kTableStressBraceRegions = 76,       // 火打ち構面 regions, allowable-stress report
    kTableDeflectionLimits3 = 79,        // deflection limits, three rows a member kind
    kTableStressBalanceSides = 83,       // as kind 13 in the allowable-stress report
    kTableStressBalanceWalls = 84,       // as kind 14
    kTableStressBalanceVerdicts = 85,    // as kind 15
    kTableWallsPerLine = 86,             // walls per line of a given storey and direction
    kTableBearingWallBeams = 87,         // stiffness reduction of beams under bearing walls
    kTableBearingWallBeamBending = 88,   // bending of beams under bearing walls
    kTableSpanDiaphragms = 93,           // span diaphragms
    kTableWallLoads = 94,                // wall load table
    kTableLineWeights = 95,              // line weight breakdown
    kTableSpanWeights = 96,              // span weight breakdown
    kTableLineTorsionWind = 103,         // torsion correction per wall line, wind
    kTableLineShearWind = 105,           // shear check per wall line, wind
    kTableSpanShearDistributionWind = 107,  // storey shear distribution by spans, wind
    kTableSpanShearByWeight = 108,       // span shear check, weight method
    kTableSpanShearByArea = 109,         // area method
    kTableSpanShearByWind = 110,         // wind force with α
    kTableSpanShearByElevation = 111,    // projected area
    kTableCounterweightBeams = 112,      // counterweights of the beams over a storey
    kTableTensionAfterNValue = 114,      // column-joint tension, method after the N-value calculation
    kTableTensionByNValue = 115,         // column-joint tension, N-value calculation
    kTableTensionByFrame = 116,          // column-joint tension, frame substitution
    kTableBoundaryBeamShear = 117,       // boundary-beam shear per frame axis
    kTableFrameShearTransfer = 119,      // frame-substitution shear from the storeys above
    kTableJointTensionShear = 121,       // combined tension-shear check of hardware joints
    kTableCorrectedSpanShear = 122,      // corrected span shear and moment, seismic
    kTableCorrectedSpanShearWind = 123,  // the same, wind
    kTableSillBending = 127,             // sill bending between columns
    kTableSillAnchors = 128,             // anchor bolts and hold-downs along the sills
    kTableAnchorShear = 129,             // anchor-bolt shear per wall line
    kTableStoreyDrift = 130,             // storey drift per wall line
    kTableStiffnessRatio = 131,          // stiffness ratio per storey
    kTableColumnLoads = 132,             // loads on columns
    kTableVerticalLoads = 133,           // vertical loads on horizontal members by section
    kTableVerticalLoadSummary = 134,     // vertical-load summary, one row per member
    kTableRafterChecks = 135,            // rafters or joists
    kTableMemberProperties = 136,        // properties of one member
    kTableMemberResults = 137,           // results of one member for one case
    kTableMemberLoads = 138,             // loads of one member for its stress diagram
    kTableBeamEndJointShear = 139,       // shear of beam-end joints
    kTableMemberWindLoads = 146,         // local wind loads on horizontal members
    kTableRafterJointUplift = 148,       // rafter joint uplift
    kTableRoofMemberWindLoads = 149,     // local wind loads on roof members
    kTableBearing = 153,                 // bearing of members on their supports
    kTableFoundationBeamBars = 156,      // main bars, stirrups and footing bars of the foundations
    kTableSlabBars = 157,                // mat slab bars
    kTableFootingPressure = 158,         // ground pressure and footing bending
    kTableSpanCheck = 159,               // foundation beam vertical-load span check
    kTableColumnFeetFromAbove = 161,     // column feet with the forces of the storey above
    kTableFoundationReactions = 162,     // axial forces and reactions under horizontal force
    kTableFoundationShear = 163,         // shear and bending under horizontal force
    kTableFootingTorsion = 164,          // eccentric footing torsion
    kTableEccentricFootingBeams = 165,   // foundation beams crossing an eccentric footing
    kTableRoofing = 171,                 // roofing material under wind
    kTableSillBearing = 172,             // bearing of the sills
    kTableSummaryFloorDiaphragms = 180,  // floor diaphragms of the rooms, summary
    kTableSummaryEccentricityFe = 189,   // eccentricity with its increase factor, summary
    kTableSeismicShearSummary = 190,     // storey shear summary, seismic
    kTableWindShearSummary = 191,        // storey shear summary, wind
    kTableEccentricity = 192,            // 偏心率, wall-quantity report
};

#pragma pack(push, 1)
// A table line: style 0..4 (solid, dashed, dash-dot, dotted, dash-dot-dot),
// width, colour.
struct TStatement_LineSetting {
    uint8_t Style = 0;
    int32_t Width = 0;
    int32_t Colour = 0;
};
#pragma pack(pop)
static_assert(sizeof(TStatement_LineSetting) == 9);

// The table being built: never-shown text and format grids, column widths,
// row heights, added lines ("column,row,column,row,style,width,colour").
class TStatement_Work_Diagram {
public:
    TStatement_Work_Diagram() = default;
    TStatement_Work_Diagram(const TStatement_Work_Diagram&) = delete;
    TStatement_Work_Diagram& operator=(const TStatement_Work_Diagram&) = delete;

    TStringGrid TextGrid;
    TStringGrid FormatGrid;
    TStringList ColWidths;
    TStringList RowHeights;
    TStringList Additions;
    double OffsetY = 0;
    int32_t RowCount = 1;  // template rows of the definition
    double TextMargin = 0;
    int32_t NGFont = 1;
    TStatement_LineSetting OuterLine;
    TStatement_LineSetting FixedColLine;
    TStatement_LineSetting FixedRowLine;
    TStatement_LineSetting InnerLine;
};

class TStatement_Work {
public:
    TStatement_Work() = default;
    TStatement_Work(const TStatement_Work&) = delete;
    TStatement_Work& operator=(const TStatement_Work&) = delete;

    int32_t TableKind = 0;
    TStatement_Work_Diagram Diagram;
    TList_Statement_Work_Zairyou Zairyou;
    TList_Statement_Work_Buzai Buzai;
    TList_Statement_Work_Hekiryou Hekiryou;
    TList_Statement_Work_Balance Balance;
    TList_Statement_Work_Chutou Chutou;
    TList_Statement_Work_Seinou Seinou;
    TList_Statement_Work_Tairyoku Tairyoku;
    TList_Statement_Work_Yuka Yuka;
    TList_Statement_Work_Dousashi Dousashi;
    TList_Statement_Work_Gaisyuu Gaisyuu;
    TList_Statement_Work_Katei Katei;
    TList_Statement_Work_Katei Katei2;  // kept after table kind 57
    TList_Statement_Work_Katei Katei3;  // 58
    TList_Statement_Work_Katei Katei4;  // 59
    TList_Statement_Work_Katei Katei5;  // 61
    TList_Statement_Work_Keisan Keisan;
    TList_Statement_Work_Hari Hari;
    TList_Statement_Work_Suihei82 Suihei82;
    TList_Statement_Work_Kajyuu Kajyuu;
    TList_Statement_Work_Kiso Kiso;
    TList_Statement_Work_Fuki Fuki;
    TList_Statement_Work_HariZone HariZone;
    TList_Statement_Work_Gaiyou Gaiyou;

    // Every row list empty, the kept ones (Buzai, Katei2..Katei5, HariZone)
    // too: the end of a report run.
    void Clear();
    // The 17 lists a table fill starts from; Buzai, Katei2..Katei5 and
    // HariZone keep their rows for later tables of the run.
    void ClearTableRows();
};
