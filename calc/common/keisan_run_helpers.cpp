/*
 * Records the running step in three globals, shows it in a progress window when there is one, and
 * supplies stateless helpers for arithmetic, member classes, master lookups and areas. The lookups
 * that return row values by code share one row finder, so a missing list or unknown code reaches
 * the caller as zeros and empty texts. Ratios go through one guarded division, which the square
 * root and the brace multiplier also use. Both area routines fan the outline into triangles from
 * its first point.
 */
#include "calc/common/keisan_run_helpers.h"

#include <cmath>
#include <limits>

#include "core/masters/master_catalogue.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/tables/element_kinds.h"
#include "platform/progress.h"
#include "model/access/member_type_codes.h"
#include "core/masters/master_columns.h"

std::string gCalcStepText;
std::string gCalcStepDetail;
int gCalcStepCount = 0;

void SetCalcProgress(std::string_view Text, TProgressWindow* Window) {
    gCalcStepText = Text;
    gCalcStepDetail.clear();
    // The counter is also the bar's position, so a run that does not start it from 0 continues the
    // bar of the previous one.
    ++gCalcStepCount;
    if (!Window) return;
    Window->SetCaption(Text);
    Window->SetPosition(gCalcStepCount);
}

std::string CalcElementStepText(std::string_view Head, int32_t I, int32_t N) {
    return std::string(Head) + std::to_string(I) + "/" + std::to_string(N) + "取得中..";
}

double SafeDivide(double Numerator, double Denominator) {
    // The tolerance is absolute: 5 / 0.00005 gives 0, while 5 / 0.001 gives 5000.
    if (EqualEps(Denominator, 0, 1e-4)) return 0;
    return Numerator / Denominator;
}

double SqrtRatio(double Numerator, double Denominator) {
    // A negative quotient has no root; the phases read it as no ratio.
    double q = SafeDivide(Numerator, Denominator);
    return q > 0 ? std::sqrt(q) : 0;
}

double AbsDiff(double A, double B) { return std::fabs(A - B); }

double ScaleCalcUnit(uint8_t ToSquareMetres, uint8_t SourceMm2, double X) {
    // One squared internal unit is (0.01 mm)² = 1e-4 mm². X = 5,000,000 with both flags 0 gives
    // 500 mm²; with ToSquareMetres 1 it goes on to 0.0005 m².
    if (SourceMm2 != 1) X *= 1e-4;
    if (ToSquareMetres == 1) X *= 0.001 * 0.001;
    return X;
}

int DirectionIndex(uint8_t Direction, uint8_t Negative) {
    // The indexes go round by quarter turns, so opposite senses differ by 2. DirectionLabel's
    // table is laid out in this order and must change with it.
    if (Direction == 1) return Negative ? 2 : 0;
    return Negative ? 1 : 3;
}

void DirectionLabel(uint8_t Direction, uint8_t Negative, std::string& Text) {
    static const char* const cLabels[4] = {"Ｙ(+)", "Ｘ(-)", "Ｙ(-)", "Ｘ(+)"};
    Text = cLabels[DirectionIndex(Direction, Negative)];
}

// SubKind splits beams only. An unlisted beam type and an unlisted kind share class 2, so a new
// kind gets that class until it has its own case.
int MemberKindToLoadClass(uint8_t Kind, uint8_t SubKind) {
    switch (Kind) {
        case kKindBeam:
            switch (SubKind) {
                case kBeamTypeFloor: return 3;
                case kBeamTypeDousa: return 4;
                case kBeamTypeKoya: return 1;
                case kBeamTypeBalcony: return 5;
                default: return 2;
            }
        case kKindMunagi: case kKindMoya: case kKindSumigi: case kKindTanigi: case kKindNoboriBari: return 0;
        case kKindTaru: return 7;
        case kKindSill: return 9;
        case kKindSleeper: return 8;
        case kKindJoist: return 6;
        default: return 2;
    }
}

int MemberKindSupportClass(uint8_t Kind, uint8_t SubKind) {
    if (Kind == kKindColumn || Kind == kKindTuka || Kind == kKindKisoTuka) return 0;
    // Only these beam types join class 1; the other beams, kKindBeam with kBeamTypeKoya among
    // them, fall through to 2.
    if (Kind == kKindBeam && (SubKind == kBeamTypeFloor || SubKind == kBeamTypeDousa || SubKind == kBeamTypeBalcony)) return 1;
    if (Kind == kKindSill || Kind == kKindSleeper || Kind == kKindJoist) return 1;
    return 2;
}

namespace {

// The row stays owned by the list. Only -1 selects DefaultCode: a code that is merely unknown
// gives null and does not fall back to the default.
const TMastGeneral* RowOf(const std::unique_ptr<TList_MastGeneral>& List, Integer Code, Integer DefaultCode) {
    if (!List) return nullptr;
    Integer c = Code == -1 ? DefaultCode : Code;
    int i = List->IndexOfCode(c);
    return i < 0 ? nullptr : List->Get(i);
}

}  // namespace

Integer GetMastGeneralEntry(Integer Code, Integer DefaultCode, int Field, std::string& Name) {
    const TMastGeneral* r = RowOf(gMastYoutoKajyu, Code, DefaultCode);
    // Written on failure too, so the text of an earlier lookup cannot survive in the caller's
    // string.
    Name = r ? r->Name : std::string();
    return r ? r->GetInt(Field) : 0;
}

Integer GetFinishLoadEntry(Integer Code, Integer DefaultCode, std::string& Name) {
    const TMastGeneral* r = RowOf(gMastEtcKajyu, Code, DefaultCode);
    Name = r ? r->Name : std::string();
    return r ? r->GetInt(TDeadLoadColumns::Load) : 0;
}

void GetDiaphragmEntry(Integer Code, Integer DefaultCode, int IntField, Integer& IntValue, int FloatField,
                       double& FloatValue, int TextField, std::string& Text, std::string& Name) {
    const TMastGeneral* r = RowOf(gMastBaiFlplKoumen, Code, DefaultCode);
    IntValue = r ? r->GetInt(IntField) : 0;
    FloatValue = r ? r->GetFloat(FloatField) : 0;
    Text = r ? r->GetText(TextField) : std::string();
    Name = r ? r->Name : std::string();
}

Integer LookupMastGeneralValue(Integer Code, Integer DefaultCode, int Field) {
    const TMastGeneral* r = RowOf(gMastBaiFlplKoumen, Code, DefaultCode);
    return r ? r->GetInt(Field) : 0;
}

int GetWallPanelIndex(Integer Code, Integer DefaultCode) {
    if (!gMastBaiWallMen) return -1;
    // Makes the -1 substitution itself, because RowOf hands out the row and not its index.
    return gMastBaiWallMen->IndexOfCode(Code == -1 ? DefaultCode : Code);
}

double BraceDiaphragmMultiplier(uint8_t Route, uint8_t Kind, double Q1, double Q2, double Q3, double Q4, double Q5,
                                double W) {
    // A row takes part when its Kind matches and none of its five limits exceeds the matching Q.
    // The largest value among those rows wins, and 0 remains when none applies.
    double result = 0;
    if (!gMastBaiHiuKoumen) return result;
    using C = THorizontalBraceColumns;
    const double q[5] = {Q1, Q2, Q3, Q4, Q5};
    for (int i = 0; i < gMastBaiHiuKoumen->Count(); ++i) {
        const TMastGeneral& r = *gMastBaiHiuKoumen->Get(i);
        if (r.GetInt(C::Kind) != Kind) continue;
        bool applies = true;
        // The limits are read as five consecutive columns from C::Width, in the order Q1 to Q5;
        // reordering those column constants would compare the wrong pairs.
        for (int k = 0; k < 5 && applies; ++k) applies = LessEqEps(r.GetInt(C::Width + k), q[k], 1e-4);
        if (!applies) continue;
        double v = 0;
        // Each route has its own area limit for W, and a row over its limit keeps v = 0 and cannot
        // win. On route 1 a unit shear of 3920 gives 3920 / 1960 = 2.
        if (Route == 1) {
            if (LessEqEps(W, r.GetFloat(C::TributaryAreaAllowable), 1e-4)) v = SafeDivide(r.GetFloat(C::UnitShear), 1960);
        } else if (LessEqEps(W, r.GetFloat(C::TributaryArea), 1e-4)) {
            v = r.GetFloat(C::Multiplier);
        }
        if (GreaterEps(v, result, 1e-4)) result = v;
    }
    return result;
}

double OutlineArea(const TList_Point3D& Outline) {
    const int n = Outline.Count();
    if (n < 2) return 0;
    const TPoint3D* p = Outline.Items();
    // About the first point, as the plan areas are.
    const double ox = p[0].X, oy = p[0].Y;
    double s = 0;
    for (int i = 1; i + 1 < n; ++i) {
        // Dividing by 100 first turns internal units into millimetres. For (0,0), (100000,0),
        // (100000,50000) the one triangle gives 1000 × 500 - 1000 × 0 = 500000, so the area is
        // 250000 mm².
        const double ax = (p[i].X - ox) / 100, ay = (p[i].Y - oy) / 100;
        const double bx = (p[i + 1].X - ox) / 100, by = (p[i + 1].Y - oy) / 100;
        s += ax * by - bx * ay;
    }
    return s / 2;
}

double PlanPointsArea(const TPoint2D* Points, int Count) {
    // Taken about the first point: products of places a kilometre out
    // would lose the area's last digits.
    if (Count < 3) return 0;
    const TPoint2D o = Points[0];
    double s = 0;
    for (int i = 1; i + 1 < Count; ++i) {
        const double ax = Points[i].X - o.X, ay = Points[i].Y - o.Y;
        const double bx = Points[i + 1].X - o.X, by = Points[i + 1].Y - o.Y;
        s += ax * by - bx * ay;
    }
    // Unlike OutlineArea this drops the sign and keeps internal units. A repeated closing point
    // adds nothing, as its offset from the first point is zero.
    return std::fabs(s) / 2;
}
