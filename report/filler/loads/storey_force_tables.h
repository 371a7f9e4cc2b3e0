#pragma once

// Storey tables of the horizontal-force check: the weight (kind 97) and
// wind force (100) of every wall line and span with the storey totals, the
// Ai distribution of the storeys (99), and the seismic (98) and wind (101)
// eccentricity of one storey and direction with their judgement codes.

#include <cstdint>

class TStatement_Work;
struct TReportFillContext;

void FillLineWeightRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillLineWindRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillAiDistributionRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSeismicEccentricityRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillWindEccentricityRows(TStatement_Work& Work, const TReportFillContext& Context);

// 1 within 0.3, 2 beyond it, 3 within 0.15, 4 beyond it: the stricter limit
// holds above 13 m or with eaves above 9 m.
uint8_t EccentricityJudgement(double Ratio, double MaxHeight, double EaveHeight);
