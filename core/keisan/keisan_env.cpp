/*
 * Creates, copies and compares one complete set of calculation and report settings, and fills the
 * choice lists that go with it. The plain values sit in two base structs that are copied and
 * compared as wholes, while the code tables are separately owned objects handled through their own
 * Assign and Compare. A field declared directly in TKeisanEnv is covered by neither route, so it
 * is copied or compared only where it is named here.
 */
#include "core/keisan/keisan_env.h"

#include "core/keisan/keisan_labels.h"
#include "platform/string_list.h"

// Every table is created here, because Assign and Compare dereference the pointers without a null
// check.
TKeisanEnv::TKeisanEnv()
    : IniFileName(cKeisanIniFileName),
      Tawami(std::make_unique<TKeisanTawami>()),
      SinHekiRyo(std::make_unique<TList_SinHekiRyo>()),
      ZishinZ(std::make_unique<TList_ZishinZ>()),
      FuuHekiRyo(std::make_unique<TList_FuuHekiRyo>()),
      TihyoMenSodo(std::make_unique<TList_TihyoMenSodo>()),
      ZibanSyu(std::make_unique<TList_ZibanSyu>()),
      SunpKeiIkei(std::make_unique<TList_SunpKei>(kSunpKeiMixedGrade)),
      SunpKeiDou(std::make_unique<TList_SunpKei>(kSunpKeiSameGrade)) {}

TKeisanEnv::~TKeisanEnv() = default;

void TKeisanEnv::Assign(const TKeisanEnv& Source) {
    if (&Source == this) return;
    static_cast<TKeisanCalcSettings&>(*this) = static_cast<const TKeisanCalcSettings&>(Source);
    static_cast<TKeisanReportSettings&>(*this) = static_cast<const TKeisanReportSettings&>(Source);
    IniFileName = Source.IniFileName;
    // Copies into the tables this object already owns; the pointers stay, so references to a table
    // remain valid.
    Tawami->Assign(*Source.Tawami);
    SinHekiRyo->Assign(*Source.SinHekiRyo);
    ZishinZ->Assign(*Source.ZishinZ);
    FuuHekiRyo->Assign(*Source.FuuHekiRyo);
    TihyoMenSodo->Assign(*Source.TihyoMenSodo);
    ZibanSyu->Assign(*Source.ZibanSyu);
    SunpKeiIkei->Assign(*Source.SunpKeiIkei);
    SunpKeiDou->Assign(*Source.SunpKeiDou);
    KyoSta_Sekkei = Source.KyoSta_Sekkei;
    KyoSta_OuryokuSiz = Source.KyoSta_OuryokuSiz;
    HekSta_OuryokuSiz = Source.HekSta_OuryokuSiz;
}

int32_t TKeisanEnv::Compare(const TKeisanEnv& Other) const {
    int32_t result = 0;
    // Exact compares throughout: a number is changed when it is not equal.
    if (KyoSta_OuryokuSiz != Other.KyoSta_OuryokuSiz || HekSta_OuryokuSiz != Other.HekSta_OuryokuSiz)
        result |= kdTextSize;
    // Only zero or non-zero matters in the combined value, so a table's own result code never
    // reaches the caller.
    int32_t tables = Tawami->Compare(*Other.Tawami) | SinHekiRyo->Compare(*Other.SinHekiRyo) |
                     ZishinZ->Compare(*Other.ZishinZ) | FuuHekiRyo->Compare(*Other.FuuHekiRyo) |
                     TihyoMenSodo->Compare(*Other.TihyoMenSodo) | ZibanSyu->Compare(*Other.ZibanSyu) |
                     SunpKeiIkei->Compare(*Other.SunpKeiIkei) | SunpKeiDou->Compare(*Other.SunpKeiDou);
    if (tables != 0 || !(static_cast<const TKeisanCalcSettings&>(*this) == static_cast<const TKeisanCalcSettings&>(Other))) result |= kdKeisan;
    if (!(static_cast<const TKeisanReportSettings&>(*this) == static_cast<const TKeisanReportSettings&>(Other)) || KyoSta_Sekkei != Other.KyoSta_Sekkei)
        result |= kdReport;
    // The bits add up: a changed text size together with a changed table row gives 1 | 2 = 3.
    return result;
}

void TKeisanEnv::FillRoofWeights(TStringList& Strings) const {
    Strings.Clear();
    Strings.AddObject(RoofWeightNames[0], 0);
    Strings.AddObject(RoofWeightNames[1], 1);
}

void TKeisanEnv::FillGrades(int32_t GradeKind, TStringList& Strings) const {
    Strings.AddObject(GradeNames[0], 0);
    Strings.AddObject(GradeNames[1], 1);
    // Kind 0 gets three entries with objects 0, 1 and 2; kind 1 stops after object 1.
    if (GradeKind != 1 && GradeKind != 2) Strings.AddObject(GradeNames[2], 2);
}

double TKeisanEnv::GetDrawTextSize(int32_t CalcKind) const {
    return CalcKind == cCalcKindWall || CalcKind == cCalcKindWallSection ? HekSta_OuryokuSiz : KyoSta_OuryokuSiz;
}
