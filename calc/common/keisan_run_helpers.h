#pragma once

// Small routines the calculation phases share: progress of the run, guarded
// arithmetic, unit conversion, direction labels, member kind classes, master
// lookups by code and plan areas of outlines.

#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/point_lists.h"
#include "platform/types.h"

class TProgressWindow;

// The step of the run and its detail text, printed by the driver's
// exception report after "関数:" and " 関数内情報:".
extern std::string gCalcStepText;
extern std::string gCalcStepDetail;
// Steps shown so far; the driver sets it to 0 when a run starts.
extern int gCalcStepCount;

// Caption of the window, one step of its bar, the text as the current step
// and an empty detail. A null window only records the step.
void SetCalcProgress(std::string_view Text, TProgressWindow* Window);
// "<Head><i>/<n>取得中.." of a per-element phase.
std::string CalcElementStepText(std::string_view Head, int32_t I, int32_t N);

// 0 when the denominator is 0 within 1e-4.
double SafeDivide(double Numerator, double Denominator);
inline double RatioValue(double Numerator, double Denominator) { return SafeDivide(Numerator, Denominator); }
double SqrtRatio(double Numerator, double Denominator);
inline double AddValues(double A, double B) { return A + B; }
double AbsDiff(double A, double B);
// x × 1e-4 unless the source flag is 1 (mm² already), then × 1e-6 when the
// first flag asks for m².
double ScaleCalcUnit(uint8_t ToSquareMetres, uint8_t SourceMm2, double X);

// Direction 1 (Y): 0 for the positive sense, 2 for the negative; any other
// direction: 3 and 1.
int DirectionIndex(uint8_t Direction, uint8_t Negative);
// "Ｙ(+)", "Ｘ(-)", "Ｙ(-)", "Ｘ(+)" by DirectionIndex.
void DirectionLabel(uint8_t Direction, uint8_t Negative, std::string& Text);

// Row of the deflection-limit table "たわみ制限" of a member kind.
int MemberKindToLoadClass(uint8_t Kind, uint8_t SubKind);
// 0 point members, 1 members lying on supports, 2 the rest.
int MemberKindSupportClass(uint8_t Kind, uint8_t SubKind);

// Master lookups: the code, or the default code when it is -1. A code no
// row carries gives 0 and empty texts.
Integer GetMastGeneralEntry(Integer Code, Integer DefaultCode, int Field, std::string& Name);
Integer GetFinishLoadEntry(Integer Code, Integer DefaultCode, std::string& Name);
void GetDiaphragmEntry(Integer Code, Integer DefaultCode, int IntField, Integer& IntValue, int FloatField,
                       double& FloatValue, int TextField, std::string& Text, std::string& Name);
Integer LookupMastGeneralValue(Integer Code, Integer DefaultCode, int Field);
// Row index in the wall-panel master, -1 for none.
int GetWallPanelIndex(Integer Code, Integer DefaultCode);

// The largest applying value of the brace-diaphragm master (0 for none).
double BraceDiaphragmMultiplier(uint8_t Route, uint8_t Kind, double Q1, double Q2, double Q3, double Q4, double Q5,
                                double W);

// Signed area in mm² of an outline in internal units (counter-clockwise
// positive); 0 for fewer than 2 points.
double OutlineArea(const TList_Point3D& Outline);
// Shoelace area of plan points in squared internal units, always positive.
double PlanPointsArea(const TPoint2D* Points, int Count);
