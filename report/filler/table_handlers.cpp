#include "report/filler/table_handlers.h"

#include "report/filler/adjustment_wind_tables.h"
#include "report/filler/assumed_load_tables.h"
#include "report/filler/beam_sill_joint_tables.h"
#include "report/filler/beam_wall_tables.h"
#include "report/filler/column_buckling_tables.h"
#include "report/filler/column_foot_tables.h"
#include "report/filler/column_joint_tables.h"
#include "report/filler/finish_material_tables.h"
#include "report/filler/floor_diaphragm_tables.h"
#include "report/filler/foundation_beam_tables.h"
#include "report/filler/foundation_material_tables.h"
#include "report/filler/girth_joint_tables.h"
#include "report/filler/hardware_material_tables.h"
#include "report/filler/joint_tension_tables.h"
#include "report/filler/line_span_force_tables.h"
#include "report/filler/line_wall_tables.h"
#include "report/filler/load_combination_table.h"
#include "report/filler/local_wind_tables.h"
#include "report/filler/mat_foundation_tables.h"
#include "report/filler/material_tables.h"
#include "report/filler/member_check_tables.h"
#include "report/filler/member_load_tables.h"
#include "report/filler/member_tables.h"
#include "report/filler/rafter_joist_tables.h"
#include "report/filler/storey_force_tables.h"
#include "report/filler/storey_wall_tables.h"
#include "report/filler/summary_facing_joint_tables.h"
#include "report/filler/summary_foundation_tables.h"
#include "report/filler/summary_shear_tables.h"
#include "report/filler/summary_storey_tables.h"
#include "report/filler/summary_timber_tables.h"
#include "report/filler/table_filler.h"
#include "report/filler/wall_line_shear_tables.h"
#include "report/filler/wall_quantity_tables.h"
#include "report/filler/weight_breakdown_tables.h"
#include "report/filler/wind_beam_tables.h"

void InstallReportTableHandlers() {
    for (const int k : {13, 14, 15, 192}) InstallReportTableHandler(1, k, FillBalanceRows);
    for (const int k : {83, 84, 85}) InstallReportTableHandler(2, k, FillBalanceRows);
    for (const uint8_t mode : {uint8_t{1}, uint8_t{2}}) {
        for (const int k : {16, 17, 18, 20, 43, 44}) InstallReportTableHandler(mode, k, FillWallQuantityRows);
        for (const int k : {2, 4}) InstallReportTableHandler(mode, k, FillMemberRows);
        InstallReportTableHandler(mode, 5, FillFoundationConcreteMaterials);
        InstallReportTableHandler(mode, 57, FillDeadLoadRows);
        InstallReportTableHandler(mode, 58, FillLiveLoadRows);
        InstallReportTableHandler(mode, 59, FillSnowLoadRows);
        InstallReportTableHandler(mode, 61, FillLoadCombinations);
        InstallReportTableHandler(mode, 62, FillLoadAdjustmentRows);
        InstallReportTableHandler(mode, 63, FillWindCoefficientRows);
        for (const int k : {141, 142, 143, 144}) InstallReportTableHandler(mode, k, FillColumnBucklingRows);
        InstallReportTableHandler(mode, 152, FillWindBeamRows);
        for (const int k : {153, 172}) InstallReportTableHandler(mode, k, FillBearingRows);
        InstallReportTableHandler(mode, 135, FillRafterJoistChecks);
        InstallReportTableHandler(mode, 139, FillBeamEndJointShear);
        InstallReportTableHandler(mode, 145, FillRafterUplift);
        InstallReportTableHandler(mode, 132, FillColumnLoads);
        for (const int k : {133, 146}) InstallReportTableHandler(mode, k, FillSectionLoads);
        InstallReportTableHandler(mode, 138, FillDiagramMemberLoads);
        InstallReportTableHandler(mode, 134, FillMemberCheckSummary);
        InstallReportTableHandler(mode, 136, FillMemberProperties);
        InstallReportTableHandler(mode, 137, FillMemberCaseResults);
        InstallReportTableHandler(mode, 147, FillLocalWindCheckSummary);
        InstallReportTableHandler(mode, 148, FillRafterJointUplift);
        InstallReportTableHandler(mode, 149, FillLocalWindLoads);
        InstallReportTableHandler(mode, 150, FillLocalWindStressChecks);
        InstallReportTableHandler(mode, 151, FillStrutJointUplift);
        InstallReportTableHandler(mode, 154, FillFoundationShapes);
        InstallReportTableHandler(mode, 156, FillFoundationBars);
        InstallReportTableHandler(mode, 158, FillFoundationGroundPressure);
        InstallReportTableHandler(mode, 164, FillEccentricFootings);
        InstallReportTableHandler(mode, 165, FillCrossingFoundationBeams);
        for (const int k : {159, 162, 163}) InstallReportTableHandler(mode, k, FillFoundationSpans);
        for (const int k : {155, 157, 166, 168}) InstallReportTableHandler(mode, k, FillMatFoundationRows);
        for (const int k : {160, 161}) InstallReportTableHandler(mode, k, FillColumnFootForces);
        InstallReportTableHandler(mode, 169, FillOverturningStoreyForces);
        InstallReportTableHandler(mode, 170, FillOverturningChecks);
    }
    for (const int k : {21, 22, 23, 24}) InstallReportTableHandler(1, k, FillNValueRows);
    InstallReportTableHandler(1, 25, FillNValueJointRows);
    InstallReportTableHandler(1, 6, FillColumnEndHardware);
    InstallReportTableHandler(1, 7, FillHorizontalJointHardware);
    InstallReportTableHandler(1, 8, FillWallFaceMaterials);
    InstallReportTableHandler(1, 9, FillWallBraceMaterials);
    InstallReportTableHandler(1, 10, FillRoomDiaphragmMaterials);
    InstallReportTableHandler(1, 11, FillBraceRegionMaterials);
    InstallReportTableHandler(1, 12, FillRoofDiaphragmMaterials);
    InstallReportTableHandler(2, 69, FillFoundationBarMaterials);
    InstallReportTableHandler(2, 70, FillColumnJointHardware);
    InstallReportTableHandler(2, 71, FillBeamJointHardware);
    InstallReportTableHandler(2, 72, FillRoofJointMaterials);
    InstallReportTableHandler(2, 73, FillWallFaceMaterials);
    InstallReportTableHandler(2, 74, FillWallBraceMaterials);
    InstallReportTableHandler(2, 75, FillRoomDiaphragmMaterials);
    InstallReportTableHandler(2, 76, FillBraceRegionMaterials);
    InstallReportTableHandler(2, 77, FillRoofDiaphragmMaterials);
    InstallReportTableHandler(2, 78, FillRoofingMaterials);
    for (const int k : {26, 27}) InstallReportTableHandler(1, k, FillPerformanceWallRows);
    InstallReportTableHandler(1, 32, FillStoreyWallSummary);
    InstallReportTableHandler(1, 33, FillBearingWallLines);
    for (const int k : {35, 36, 37, 38, 48}) InstallReportTableHandler(1, k, FillFloorDiaphragmRows);
    for (const int k : {40, 47}) InstallReportTableHandler(1, k, FillGirthJointRows);
    InstallReportTableHandler(1, 42, FillPerimeterJointRows);
    for (const int k : {19, 28, 29, 30, 31, 50, 51, 52, 53, 54, 55, 56}) InstallReportTableHandler(1, k, FillLineWallRows);
    InstallReportTableHandler(2, 86, FillLineWallRows);
    for (const int k : {79, 80}) InstallReportTableHandler(2, k, FillDeflectionLimitRows);
    InstallReportTableHandler(2, 81, FillSectionLossRows);
    for (const int k : {87, 88}) InstallReportTableHandler(2, k, FillBeamWallRows);
    InstallReportTableHandler(2, 90, FillLineForceWallRows);
    InstallReportTableHandler(2, 91, FillLineForceRows);
    InstallReportTableHandler(2, 92, FillRigidityCentreRows);
    InstallReportTableHandler(2, 93, FillSpanDiaphragmRows);
    InstallReportTableHandler(2, 94, FillWallLoadRows);
    InstallReportTableHandler(2, 95, FillLineWeightBreakdownRows);
    InstallReportTableHandler(2, 96, FillSpanWeightBreakdownRows);
    InstallReportTableHandler(2, 97, FillLineWeightRows);
    InstallReportTableHandler(2, 98, FillSeismicEccentricityRows);
    InstallReportTableHandler(2, 99, FillAiDistributionRows);
    InstallReportTableHandler(2, 100, FillLineWindRows);
    InstallReportTableHandler(2, 101, FillWindEccentricityRows);
    for (const int k : {102, 103}) InstallReportTableHandler(2, k, FillLineTorsionRows);
    for (const int k : {104, 105}) InstallReportTableHandler(2, k, FillLineShearRows);
    for (const int k : {106, 107}) InstallReportTableHandler(2, k, FillStoreyShearDistributionRows);
    for (const int k : {108, 109, 110, 111}) InstallReportTableHandler(2, k, FillSpanShearRows);
    InstallReportTableHandler(2, 112, FillCounterWeightRows);
    InstallReportTableHandler(2, 113, FillCounterWeightColumnRows);
    for (const int k : {114, 115}) InstallReportTableHandler(2, k, FillColumnTensionNValueRows);
    InstallReportTableHandler(2, 116, FillColumnTensionFrameRows);
    InstallReportTableHandler(2, 117, FillBorderBeamShearRows);
    InstallReportTableHandler(2, 119, FillColumnShearTransferRows);
    InstallReportTableHandler(2, 120, FillColumnJointTensionRows);
    InstallReportTableHandler(2, 121, FillColumnJointTensionShearRows);
    for (const int k : {122, 123}) InstallReportTableHandler(2, k, FillCorrectedSpanShearRows);
    for (const int k : {124, 125, 126}) InstallReportTableHandler(2, k, FillBeamEndJointRows);
    InstallReportTableHandler(2, 127, FillSillBendingRows);
    InstallReportTableHandler(2, 128, FillSillAnchorRows);
    InstallReportTableHandler(2, 129, FillAnchorShearRows);
    InstallReportTableHandler(2, 130, FillStoreyDriftRows);
    InstallReportTableHandler(2, 131, FillStiffnessRatioRows);
    InstallReportTableHandler(2, 171, FillRoofingWindRows);
    for (const int k : {190, 191}) InstallReportTableHandler(2, k, FillStoreyShearSummary);

    InstallReportTableHandler(3, 174, FillSummaryTimberUses);
    InstallReportTableHandler(3, 175, FillSummaryConcrete);
    InstallReportTableHandler(3, 176, FillSummaryBars);
    InstallReportTableHandler(3, 177, FillSummaryTimberStrengths);
    InstallReportTableHandler(3, 178, FillSummaryFacings);
    InstallReportTableHandler(3, 179, FillSummaryBraces);
    for (const int k : {180, 181}) InstallReportTableHandler(3, k, FillSummaryDiaphragms);
    InstallReportTableHandler(3, 182, FillSummaryJoints);
    InstallReportTableHandler(3, 183, FillSummarySeismicForces);
    InstallReportTableHandler(3, 184, FillSummaryStoreyShear);
    InstallReportTableHandler(3, 185, FillSummaryWallQuantities);
    InstallReportTableHandler(3, 186, FillSummaryBalance);
    for (const int k : {187, 189}) InstallReportTableHandler(3, k, FillSummaryEccentricity);
    InstallReportTableHandler(3, 188, FillSummaryDrift);
}
