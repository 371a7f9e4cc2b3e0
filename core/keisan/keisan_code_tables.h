#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/keisan/keisan_ini_text.h"
#include "core/keisan/keisan_row_list.h"

class TMemIniFile;
class TStringList;

// Code tables of the structural calculation: small tables of engineering
// constants that the settings dialog edits and the settings file stores row
// by row (key "Count", then one key per row "0", "1", ...).

// A row count read from a file is never trusted beyond this.
constexpr int32_t cKeisanMaxRows = 1000;

// ---------------------------------------------------------------- rows

// Performance-indication seismic wall quantity: a formula per grade, snow
// depth band, storey count, storey and roof weight.
class TSinHekiRyo {
public:
    int32_t Grade = 2;
    int32_t SnowDepth = 0;  // lower bound of the band [cm]
    int32_t Storeys = 1;
    int32_t Storey = 1;
    uint8_t RoofWeight = 0;  // 0 light, 1 heavy
    std::string Formula;     // cm per m², placeholders %Z% %H% %K1% %K2%

    void Assign(const TSinHekiRyo& Source);
    void Clear();
    bool SameAs(const TSinHekiRyo& Other) const;
    void LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N);
    void LoadText(const std::string& RowText);  // Clear, then the fields of one row text
    void SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const;
};

// One seismic zone factor offered for choice.
class TZishinZ {
public:
    double Z = 0;

    void Assign(const TZishinZ& Source);
    void Clear();
    bool SameAs(const TZishinZ& Other) const;
    void LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N);
    void LoadText(const std::string& RowText);  // Clear, then the fields of one row text
    void SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const;
};

// Base wind speed and the wind factors of the performance-indication route.
class TFuuHekiRyo {
public:
    double Vo = 1.0;  // m/s, the key of the row
    double WallFactor = 1.0;
    double FloorFactorTop = 1.0;
    double FloorFactorLower = 1.0;

    void Assign(const TFuuHekiRyo& Source);
    void Clear();
    bool SameAs(const TFuuHekiRyo& Other) const;
    void LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N);
    void LoadText(const std::string& RowText);  // Clear, then the fields of one row text
    void SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const;
};

// Terrain roughness category.
class TTihyoMenSodo {
public:
    std::string Name;
    double Zb = 1.0;      // m
    double ZG = 1.0;      // m
    double Alpha = 1.0;
    double GfLow = 1.0;   // gust factor at 10 m or less
    double GfHigh = 1.0;  // gust factor at 40 m or more

    void Assign(const TTihyoMenSodo& Source);
    void Clear();
    bool SameAs(const TTihyoMenSodo& Other) const;
    void LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N);
    void LoadText(const std::string& RowText);  // Clear, then the fields of one row text
    void SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const;
};

// Ground type.
class TZibanSyu {
public:
    std::string Name;
    double Tc = 1.0;  // s
    double GroundFactor = 1.0;

    void Assign(const TZibanSyu& Source);
    void Clear();
    bool SameAs(const TZibanSyu& Other) const;
    void LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N);
    void LoadText(const std::string& RowText);  // Clear, then the fields of one row text
    void SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const;
};

// The two glulam factor lists.
enum TSunpKeiKind : uint8_t {
    kSunpKeiMixedGrade = 0,  // 異等級集成材
    kSunpKeiSameGrade = 1,   // 同一等級集成材
};

// Size adjustment factor of glulam by member depth.
class TSunpKei {
public:
    explicit TSunpKei(uint8_t AKind) : Kind(AKind) {}
    const uint8_t Kind;  // the list's kind
    double Size = 0;  // depth bound [mm]
    double Factor = 0;

    void Assign(const TSunpKei& Source);  // not Kind
    void Clear();
    bool SameAs(const TSunpKei& Other) const;  // Size and Factor
    void LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N);
    void LoadText(const std::string& RowText);  // Clear, then the fields of one row text
    void SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const;
};

// ---------------------------------------------------------------- lists

// LoadFromIni clears, reads "Count" (default: the built-in row count) and
// loads each row. A row that cannot be read takes its built-in default row
// and is noted in Log; the rest of the table still loads.

class TList_SinHekiRyo : public TKeisanRowList<TSinHekiRyo> {
public:
    void Assign(const TList_SinHekiRyo& Source);
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;
    // The formula of the row whose snow band holds SnowDepth; empty when no
    // row has that grade, storey count, storey and roof weight.
    void LookupFactorText(int32_t Grade, int32_t SnowDepth, std::string& Text, uint8_t RoofWeight,
                          int32_t Storey, int32_t Storeys) const;
};

class TList_ZishinZ : public TKeisanRowList<TZishinZ> {
public:
    void Assign(const TList_ZishinZ& Source);
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;
    void FillStrings(TStringList& Strings) const;
};

class TList_FuuHekiRyo : public TKeisanRowList<TFuuHekiRyo> {
public:
    void Assign(const TList_FuuHekiRyo& Source);
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;
    void FillStrings(TStringList& Strings) const;
    // First row whose Vo equals Vo exactly; -1 when none.
    int32_t IndexOfValue(double Vo) const;
};

class TList_TihyoMenSodo : public TKeisanRowList<TTihyoMenSodo> {
public:
    void Assign(const TList_TihyoMenSodo& Source);
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;
    void FillStrings(TStringList& Strings) const;
};

class TList_ZibanSyu : public TKeisanRowList<TZibanSyu> {
public:
    void Assign(const TList_ZibanSyu& Source);
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;
    void FillStrings(TStringList& Strings) const;
};

// Kind 0 mixed-grade glulam (異等級), 1 same-grade glulam (同一等級).
class TList_SunpKei : public TKeisanRowList<TSunpKei> {
public:
    explicit TList_SunpKei(uint8_t AKind) : Kind(AKind) {}
    const uint8_t Kind;
    void Assign(const TList_SunpKei& Source);
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;
    // The factor of the first row whose Size exceeds Depth by more than
    // 1e-4; 0 when none does.
    double FindFactor(double Depth) const;
};

// ---------------------------------------------------------------- deflection limits

// Load combinations G+P, G+P+S, G+P+0.7S; factors for 長期, 短期（積雪）, 長期（積雪）.
// Fields in the order of the row text. It is never stored as bytes, so it is
// not packed: callers may bind references to its fields.
struct TTawamiRow {
    bool MmLimitOn[3];       // the absolute limit applies besides the span ratio
    int32_t SpanRatio[3];    // n of L/n
    int32_t MmLimit[3];      // mm
    int32_t CreepFactor[3];  // 変形増大係数
    double BearingFactor[3]; // めり込み応力度割増係数
};

bool operator==(const TTawamiRow& A, const TTawamiRow& B);

constexpr int32_t cTawamiKinds = 10;  // member kinds, TawamiMemberNames

class TKeisanTawami {
public:
    TKeisanTawami();
    void Assign(const TKeisanTawami& Source);
    // 0 when all ten rows are equal field by field, else 2.
    int32_t Compare(const TKeisanTawami& Other) const;
    // Member kinds 0..9; any other raises ERangeError.
    void GetRow(int32_t Kind, TTawamiRow& Row) const;
    TTawamiRow ReadRow(int32_t Kind) const;
    void SetRow(int32_t Kind, const TTawamiRow& Row);
    // A row that cannot be read takes its default and is noted in Log.
    void LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log = nullptr);
    void SaveToIni(TMemIniFile& Ini, const std::string& Section) const;

private:
    TTawamiRow fRows[cTawamiKinds];
};

// The calculation kinds a building of that many storeys may use (1..4, the
// kind number as the item's object).
void FillCalcKinds(int32_t Storeys, TStringList& Strings);

// Built-in default row texts: the default of key N is entry N (none beyond).
const std::vector<std::string>& SinHekiRyoDefaultRows();
const std::vector<std::string>& ZishinZDefaultRows();
const std::vector<std::string>& FuuHekiRyoDefaultRows();
const std::vector<std::string>& TihyoMenSodoDefaultRows();
const std::vector<std::string>& ZibanSyuDefaultRows();
const std::vector<std::string>& SunpKeiDefaultRows(uint8_t Kind);
std::string TawamiDefaultRow(int32_t Kind);
