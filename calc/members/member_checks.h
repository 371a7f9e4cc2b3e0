#pragma once

// The checks of the section-check members once their loads are known: the
// stress and deflection of beams and roof members, the buckling of posts
// and the bearing perpendicular to the grain.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TDSantei;
class TDSanteiSection;
class TDSanteiStress;
class TList_Double;
class TList_KeisanWarning;
struct TSectionRunContext;
struct TCalcPhaseContext;
struct TStressValueCache;

enum class TStressMode { Q, M, Delta };

// The settings of the stress check as one value, so that the check can run
// on a hand-built member.
struct TStressSettings {
    double Interval = 50;        // 変換間隔 [mm]
    bool MergeCentral = false;   // 分布荷重を中央集中荷重として応力計算する
    bool SplitOverhang = false;  // はね出し単純梁を支持位置で分割する
    bool HeavySnow = false;      // 多雪地域
};

// One point load Load at LoadPos on a section: the shear, moment or
// deflection at X. Positions are section coordinates (divided by cos θ
// inside); Stiffness is 6·E·I. RightSide picks the region of the larger
// positions at a boundary.
double BeamPointLoadValue(bool RightSide, TStressMode Mode, uint8_t SupportForm, double X, double SectionEnd,
                          double SectionStart, double LoadPos, double SupportPlus, double SupportMinus, double Load,
                          double Inclination, double Stiffness);

// The evaluation positions of a section (lengths along the member).
void EvaluationPositions(bool AllEntries, const TDSanteiSection& Section, TList_Double& Positions,
                         double Inclination, const TStressSettings& Settings);

TStressSettings StressSettingsOf(const TSectionRunContext& Run);

// Steps over the sections of a member already selected for the check:
// the stress records of cases 0, 2, 3 and 6, warnings 109 to 119 and the
// required depths. Values, when given, holds the sums of earlier members
// for the members after it to reuse; without it the member keeps its own.
void CheckMemberStresses(TDSantei& Member, uint8_t Storey, const TStressSettings& Settings,
                         TList_KeisanWarning& Warnings, TStressValueCache* Values = nullptr);
std::shared_ptr<TStressValueCache> NewStressValueCache();
// The whole check of one member of the run (selection included).
void CalcStressDeflection(TSectionRunContext& Run, TDSantei& Member);

// On-beam stiffness reduction of a beam carrying bearing walls: its
// sections with their walls and secondary beams, factors, moments and
// judgements, appended to the root's TList_BeamDec.
void CalcOnBeamStiffReduction(TSectionRunContext& Run, TDSantei& Member);
// The values of one wall of a section as the factors take them.
struct TOnBeamWall {
    double P = 0, Gamma = 0, H = 0, Length = 0;
};
class TBeamDecInfo;
class TBeamDecSection;
// The stiffnesses, reduction terms and factors Ca, Cb, Cc of a section for
// one sense, from its stored geometry and secondary beams.
void OnBeamSectionFactors(const TBeamDecInfo& Primary, TBeamDecSection& Section, bool Plus,
                          const std::array<TOnBeamWall, 3>& Walls);

// Buckling: Fk of the slenderness and the allowable buckling stress of a
// case 0..3.
double BucklingStrengthFk(double Fc, double Lambda);
double AllowableBucklingStress(int Case, double Fk);
// The buckling records of a post standing on the storey.
void CalcBuckling(TSectionRunContext& Run, int32_t Storey, TDSantei& Member);

// The contact area [mm²] of two members' plan outlines, less the face's
// loss ratio (face 1 上, 2 下).
double BearingContactArea(const TSectionRunContext& Run, int32_t Member, int32_t Partner, uint8_t OwnFace);
// False when a contact of the member has no area (warning 127).
bool CalcBearing(TSectionRunContext& Run, TDSantei& Member);

// The driver's entries: stresses after the load paths, then buckling and
// bearing.
void RunMemberStressPhase(TCalcPhaseContext& Context, TSectionRunContext& Run);
bool RunMemberChecksPhase(TCalcPhaseContext& Context);
