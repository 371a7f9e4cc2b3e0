#pragma once

// The sill, anchor-bolt and hold-down checks and the foundation checks of a
// calculation run: strips, column-leg forces, mat slabs and the overturning
// of the building on its foundation base.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/results/parts/keisan_rebar.h"
#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TDSantei;
class TBaseInfo;
class TKeisanMain;
class TKeisanFallMomentXY;
class TTekinData;
class TList_KeisanWarning;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;
struct TCalcRun;
struct TCalcPhaseContext;

// ---- sills ----

// One row of the anchor-bolt master; an unknown code gives an empty name and
// zeros.
struct TAnchorBoltMaster {
    std::string Name;
    int32_t Area = 0, Perimeter = 0;
    uint8_t Kind = kBarRound;  // TBarKind
    double LongTension = 0, ShortTension = 0, BaseStrength = 0, LongCompression = 0, LongShear = 0,
           ShortCompression = 0, ShortShear = 0;
};
TAnchorBoltMaster LookupAnchorBoltMaster(Integer Code);

// The allowable bond stress of an anchor bolt in concrete of strength F
// with the short-term multiple M.
double AnchorBondStress(uint8_t Kind, double F, double M);
// The cone-failure capacity [N] of a cone area Ac [mm²] in concrete F.
double ConeBreakCapacity(double F, double Ac);
// Acting over capacity: 0 when both are 0, 9999 without a capacity.
double CapacityRatio(double Acting, double Capacity);

// 1-based number of the first hold-down on that column OfsID, -1 for none.
int32_t FindHoldDownOfColumn(const BuildingModel& Building, Integer ColumnOfsID);
// 0-based strip of the foundation list whose outline holds the point
// (boundary included), -1 for none.
int32_t FindStripAtPoint(const BuildingModel& Building, const TPoint2D& P);
// The part [mm²] of the strip inside the rectangle along its axis centred on
// P, of half-length Embedment (internal units) and the strip's width.
double ConeArea(const BuildingModel& Building, int32_t Strip, const TPoint2D& P, double Embedment);

// Positions [mm] along the sill and their identifiers (-1 for the sill's
// ends, a column's OfsIndex, 38,000,000 + bolt number), sorted.
void BuildSillFixPoints(const BuildingModel& Building, const TBuzaiInfoRec& Sill, const TDSantei& Member,
                        int32_t ExcludedColumn, TList_Double& Positions, TList_Longint& Ids);
void CalcSillColumns(TCalcRun& Run, const TBuzaiInfoRec& Sill, const TDSantei& Member, TBaseInfo& Base);
void CalcSillAnchorBolts(TCalcRun& Run, const TBuzaiInfoRec& Sill, TBaseInfo& Base);
void CalcSillHoldDowns(TCalcRun& Run, const TBuzaiInfoRec& Sill, TBaseInfo& Base);
// Does nothing for a member that is not a sill (kind 88).
void CalcSills(TCalcRun& Run, const TDSantei& Member);

// ---- strip foundations ----

// The bar of the rebar master; an unknown code gives an empty name and zeros.
void LookupBarMaster(Integer Code, TTekinData& Bar);
// The share of a column load at P that one arm of strip Strip (0-based)
// takes: 1 / the number of line ends meeting there, 1 along a free strip.
double ColumnShareFactor(const BuildingModel& Building, int32_t Strip, const TPoint2D& P);
// False, with a warning naming the master row the strip was made from (or
// the strip), when its sizes give nothing to check: no stem, a bottom above
// the ground, no depth over the bars, a footing no thicker than its cover.
bool StripValuesUsable(TCalcRun& Run, int32_t Strip);
// Material, bars, sections with their loads, ground pressure, columns and
// spans of one strip (0-based).
void CalcFoundations1(TCalcRun& Run, int32_t Strip);
// The beam shear and bending checks under the column-leg forces.
void CalcFoundations2(TCalcRun& Run, int32_t Strip);

// The torsion of an eccentric strip (centre offset ≠ 0) piece by piece.
void CalcFoundations3(TCalcRun& Run, int32_t Strip);
// The torsion of crossing eccentric strips acting on the sections' ends.
void CalcFoundations4(TCalcRun& Run, int32_t Strip);
// Every strip, mat and column-leg phase in the driver's order.
bool RunFoundationPhase(TCalcPhaseContext& Context);

// ---- mat foundations ----

class TList_KisoInfo;
class TList_KisoInfoFunbData;
// Short end, short centre, long end, long centre [N·m/m] of a slab with
// that many fixed edges.
void MatSlabMoments(int32_t FixedEdges, double Ls, double SigmaEx, double SigmaDash, double (&Out)[4]);
// Slab number Slab (1-based): area, weights, concrete, bars, usage, posts.
void CalcMatFoundation1(TCalcRun& Run, int32_t Slab);
// The pieces of the strips' centre lines that border the slabs.
void CalcMatFoundationInfo(const BuildingModel& Building, const TList_KisoInfo& Infos, TList_KisoInfoFunbData& Pieces);
// The loads, ground pressure and plate moments of the slab.
void CalcMatFoundation2(TCalcRun& Run, int32_t Slab, const TList_KisoInfoFunbData& Pieces);

// ---- column-leg axial forces ----

// The columns whose legs of one storey pass their force to each column
// below, in the legs' order: made once a storey, so that a column does not
// read every leg of the storey above.
class TUpperLegIndex {
public:
    TUpperLegIndex(const TKeisanMain& Root, int32_t Storey);
    const std::vector<int32_t>& Of(int32_t Column) const;

private:
    std::unordered_map<int32_t, std::vector<int32_t>> fBy;
};

// The record of column number Column for the storey, after the storey above;
// Upper (optional), the index of the storey above's legs.
void CalcFoundationColumnLoads(TCalcRun& Run, int32_t Storey, int32_t Column, const TUpperLegIndex* Upper = nullptr);

// ---- overturning ----

// The checked part of one direction, with its Lw and Lh stored: from the
// moment M, the total weight W [N], the base area A [m²], the eccentricity
// L0 [m] and the soil's fa [N/m²]; warnings 252 and 253. A resultant at or
// beyond the base's edge (e >= Lw / 2) has no pressure formula: it fails
// both checks with the ratio 9999.
void CheckOverturningDirection(TKeisanFallMomentXY& D, double Moment, double W, double A, double L0, double Fa,
                               TList_KeisanWarning& Warnings);
void CalcOverturningMoment(TCalcRun& Run, const TList_Point3D& BaseRegion);

// ---- phases ----

// Every sill of the member list (kinds 0 and 1; the joint recalculation).
bool RunSillPhase(TCalcPhaseContext& Context);
bool RunOverturningPhase(TCalcPhaseContext& Context);
void InstallFoundationPhases();
