/*
 * Keeps the code tables of the calculation with their built-in rows and moves them between memory
 * and an INI file. Loading a list goes from LoadFromIni through LoadRows to the row's LoadRow and
 * LoadText; a missing entry takes the built-in row of the same index, and an unreadable one is
 * logged, noted on the file and replaced. Saving goes through SaveRows and SaveRow, with the
 * fields in the order LoadText reads them. The deflection limits follow the same pattern, but with
 * a fixed set of rows stored under member names. Lookups and list fillers read the rows held in
 * memory, so they need a load first.
 */
#include "core/keisan/keisan_code_tables.h"

#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"

namespace {

// Fields in the order of LoadText: Grade, SnowDepth, Storeys, Storey, RoofWeight, Formula. Row 20
// reads as grade 2, snow bound 100, two storeys, storey 1, roof weight 0. SnowDepth is the lower
// bound of a range that ends at the next bound of the same group. Within a group the bounds 100,
// 150 and 200 carry the same formula, so in these rows the text changes between 0 and 100 alone.
// The marks between percent signs stay in the text; nothing in this code fills them in.
const std::vector<std::string> kSinHekiRyoRows = {
        "2,0,1,1,0,18*%Z%",  // 0
        "2,0,1,1,1,25*%Z%",  // 1
        "2,100,1,1,0,(18+0.16*%H%)*%Z%",  // 2
        "2,100,1,1,1,(25+0.16*%H%)*%Z%",  // 3
        "2,150,1,1,0,(18+0.16*%H%)*%Z%",  // 4
        "2,150,1,1,1,(25+0.16*%H%)*%Z%",  // 5
        "2,200,1,1,0,(18+0.16*%H%)*%Z%",  // 6
        "2,200,1,1,1,(25+0.16*%H%)*%Z%",  // 7
        "3,0,1,1,0,22*%Z%",  // 8
        "3,0,1,1,1,30*%Z%",  // 9
        "3,100,1,1,0,(22+0.19*%H%)*%Z%",  // 10
        "3,100,1,1,1,(31+0.19*%H%)*%Z%",  // 11
        "3,150,1,1,0,(22+0.19*%H%)*%Z%",  // 12
        "3,150,1,1,1,(31+0.19*%H%)*%Z%",  // 13
        "3,200,1,1,0,(22+0.19*%H%)*%Z%",  // 14
        "3,200,1,1,1,(31+0.19*%H%)*%Z%",  // 15
        "2,0,2,1,0,45*%K1%*%Z%",  // 16
        "2,0,2,1,1,58*%K1%*%Z%",  // 17
        "2,0,2,2,0,18*%K2%*%Z%",  // 18
        "2,0,2,2,1,25*%K2%*%Z%",  // 19
        "2,100,2,1,0,(45*%K1%+0.16*%H%)*%Z%",  // 20
        "2,100,2,1,1,(58*%K1%+0.16*%H%)*%Z%",  // 21
        "2,100,2,2,0,(18+0.16*%H%)*%K2%*%Z%",  // 22
        "2,100,2,2,1,(25+0.16*%H%)*%K2%*%Z%",  // 23
        "2,150,2,1,0,(45*%K1%+0.16*%H%)*%Z%",  // 24
        "2,150,2,1,1,(58*%K1%+0.16*%H%)*%Z%",  // 25
        "2,150,2,2,0,(18+0.16*%H%)*%K2%*%Z%",  // 26
        "2,150,2,2,1,(25+0.16*%H%)*%K2%*%Z%",  // 27
        "2,200,2,1,0,(45*%K1%+0.16*%H%)*%Z%",  // 28
        "2,200,2,1,1,(58*%K1%+0.16*%H%)*%Z%",  // 29
        "2,200,2,2,0,(18+0.16*%H%)*%K2%*%Z%",  // 30
        "2,200,2,2,1,(25+0.16*%H%)*%K2%*%Z%",  // 31
        "3,0,2,1,0,54*%K1%*%Z%",  // 32
        "3,0,2,1,1,69*%K1%*%Z%",  // 33
        "3,0,2,2,0,22*%K2%*%Z%",  // 34
        "3,0,2,2,1,30*%K2%*%Z%",  // 35
        "3,100,2,1,0,(54*%K1%+0.19*%H%+1)*%Z%",  // 36
        "3,100,2,1,1,(69*%K1%+0.19*%H%+1)*%Z%",  // 37
        "3,100,2,2,0,(22+0.19*%H%)*%K2%*%Z%",  // 38
        "3,100,2,2,1,(31+0.19*%H%)*%K2%*%Z%",  // 39
        "3,150,2,1,0,(54*%K1%+0.19*%H%+1)*%Z%",  // 40
        "3,150,2,1,1,(69*%K1%+0.19*%H%+1)*%Z%",  // 41
        "3,150,2,2,0,(22+0.19*%H%)*%K2%*%Z%",  // 42
        "3,150,2,2,1,(31+0.19*%H%)*%K2%*%Z%",  // 43
        "3,200,2,1,0,(54*%K1%+0.19*%H%+1)*%Z%",  // 44
        "3,200,2,1,1,(69*%K1%+0.19*%H%+1)*%Z%",  // 45
        "3,200,2,2,0,(22+0.19*%H%)*%K2%*%Z%",  // 46
        "3,200,2,2,1,(31+0.19*%H%)*%K2%*%Z%",  // 47
};

// The position of a row is also its INI key, so inserting a value in the middle changes which
// built-in row stands in for a missing key.
const std::vector<std::string> kZishinZRows = {"0.7", "0.8", "0.9", "1.0", "1.2", "1.32"};

// Vo, WallFactor, FloorFactorTop, FloorFactorLower. Vo rises in steps of 2, and IndexOfValue does
// not interpolate, so 35 has no row.
const std::vector<std::string> kFuuHekiRyoRows = {
    "30,0.53,0.75,1.49", "32,0.60,0.84,1.68", "34,0.67,0.94,1.88",
    "36,0.76,1.07,2.13", "38,0.84,1.18,2.36", "40,0.93,1.31,2.61",
    "42,1.03,1.45,2.89", "44,1.13,1.59,3.17", "46,1.23,1.73,3.45",
};

// Name, Zb, ZG, Alpha, GfLow, GfHigh. The name is taken as text, the other five must parse as
// numbers.
const std::vector<std::string> kTihyoMenSodoRows = {
    "Ⅰ,5,250,0.10,2.0,1.8",
    "Ⅱ,5,350,0.15,2.2,2.0",
    "Ⅲ,5,450,0.20,2.5,2.1",
    "Ⅳ,10,550,0.27,3.1,2.3",
};

const std::vector<std::string> kZibanSyuRows = {"第１種地盤,0.4,1.0", "第２種地盤,0.6,1.0", "第３種地盤,0.8,1.5"};

// Size is an upper bound, and the rows must stay in rising order because FindFactor takes the
// first one that exceeds the depth. The 9999 row catches the depths above the last real step.
const std::vector<std::string> kSunpKeiMixedRows = {
    "100,1.13",  "150,1.08",  "200,1.05",  "250,1.02",  "300,1.00",  "450,0.96",
    "600,0.93",  "750,0.91",  "900,0.89",  "1050,0.87", "1200,0.86", "1350,0.85",
    "1500,0.84", "1650,0.83", "1800,0.82", "9999,0.80",
};
const std::vector<std::string> kSunpKeiSameRows = {"100,1.00", "150,0.96", "200,0.93", "250,0.90", "300,0.89", "9999,0.85"};
// Gives SunpKeiDefaultRows a lasting object to refer to for an unknown kind; a reference to a
// temporary vector would dangle.
const std::vector<std::string> kNoRows;

// Roof members and their supports take L/200; floors and sills L/300.
const char* const kTawamiRoofRow = "1,1,1,200,150,200,20,20,20,2,1,2,1,1,1";
// Fifteen items in five groups of three: limit switches, span ratios, millimetre limits, creep
// factors, bearing factors. Here 300, 225, 300 are the span ratios, the 16s the millimetre limits
// and 2, 1, 2 the creep factors.
const char* const kTawamiFloorRow = "1,1,1,300,225,300,16,16,16,2,1,2,1,1,1";
// Differs from the floor row in the three bearing factors alone.
const char* const kTawamiSillRow = "1,1,1,300,225,300,16,16,16,2,1,2,1.36,1.25,1.05";

// An index outside the table gives an empty text instead of reading past the vector. That happens
// when the Count of a file is larger than the built-in table, for example at row 6 of the ZishinZ
// table, whose last row is 5.
std::string DefaultRow(const std::vector<std::string>& Rows, int32_t N) {
    return N >= 0 && N < static_cast<int32_t>(Rows.size()) ? Rows[static_cast<size_t>(N)] : std::string();
}

// The range is tested before the cast, which would otherwise wrap silently: 256 would become 0 and
// -1 would become 255. During a load the exception ends up in LoadRows, which replaces the row.
uint8_t StrictByte(const std::string& Text) {
    int32_t value = KeisanStrictInt(Text);
    if (value < 0 || value > 255) throw ERangeError(Format("'%s' は範囲外の値です", Text));
    return static_cast<uint8_t>(value);
}

// The row count of a table section; what cannot be read or is out of
// reason is noted and bounded.
int32_t ReadRowCount(TMemIniFile& Ini, const std::string& Section, int32_t Default, TKeisanLoadLog* Log) {
    // The default goes in as text, so a missing Count passes through the same parsing as a stored
    // one.
    std::string text = Ini.ReadString(Section, "Count", IntToStr(Default));
    int32_t count = Default;
    // A value the count cannot be is noted on the file as well, so that
    // its load calls the file damaged.
    if (!TryStrToInt(text, count)) {
        if (Log) Log->push_back(KeisanBadValueText(Section, "Count", text));
        Ini.NoteUnfit(Section, "Count");
        // Returns Default itself, so the result does not depend on what a failed TryStrToInt left
        // in count.
        return Default;
    }
    if (count > cKeisanMaxRows) {
        if (Log) Log->push_back(KeisanTooManyText(Section, "Count", text, cKeisanMaxRows));
        Ini.NoteUnfit(Section, "Count");
        // The rows up to the limit are still loaded; the ones beyond it are dropped.
        return cKeisanMaxRows;
    }
    return count;
}

// Loads rows 0..Count-1; a row that cannot be read takes its built-in row
// (or the cleared row beyond them) instead of ending the whole load.
template <class TList, class MakeRow>
void LoadRows(TList& List, TMemIniFile& Ini, const std::string& Section, const std::vector<std::string>& Rows,
              TKeisanLoadLog* Log, MakeRow makeRow) {
    // A load replaces the old content. Without a section in the file, Count falls back to the
    // number of built-in rows and each row to its built-in text, so the list ends up as the full
    // built-in table.
    List.Clear();
    int32_t count = ReadRowCount(Ini, Section, static_cast<int32_t>(Rows.size()), Log);
    for (int32_t n = 0; n < count; ++n) {
        // The row comes from a factory because the types are built differently: TSunpKei needs its
        // kind, the others take no argument.
        auto row = makeRow();
        // The try block covers a single row, so one bad entry does not cost the rows after it.
        try {
            row->LoadRow(Ini, Section, n);
        } catch (const Exception&) {
            // The text is read again because LoadRow keeps it to itself; the log entry shows what
            // the file really held.
            if (Log) Log->push_back(KeisanBadValueText(Section, IntToStr(n), Ini.ReadString(Section, IntToStr(n), "")));
            Ini.NoteUnfit(Section, IntToStr(n));
            // LoadRow may have failed halfway, with some fields already set. LoadText clears the
            // row first, so nothing of the bad entry survives. This runs inside the handler, so an
            // exception from a built-in row would leave LoadRows; the built-in rows must stay
            // parseable.
            row->LoadText(DefaultRow(Rows, n));
        }
        // The list takes over ownership, and row must not be used after this.
        List.Add(std::move(row));
    }
}

// Writes Count and the rows 0 to Count-1 but erases nothing. Keys left by a longer table do no
// harm on the next load, which stops at Count.
template <class TList>
void SaveRows(const TList& List, TMemIniFile& Ini, const std::string& Section) {
    Ini.WriteString(Section, "Count", IntToStr(List.Count()));
    for (int32_t n = 0; n < List.Count(); ++n) List.GetItem(n)->SaveRow(Ini, Section, n);
}

// The number format for most row fields and for the list texts; TSunpKei and the bearing factors
// use FloatToStrTrimTwin instead.
std::string Num(double Value) { return KeisanListFloat(Value); }

}  // namespace

// These accessors return references to vectors set up during static initialisation, so
// initialisers of globals in other source files must not rely on them.
const std::vector<std::string>& SinHekiRyoDefaultRows() { return kSinHekiRyoRows; }
const std::vector<std::string>& ZishinZDefaultRows() { return kZishinZRows; }
const std::vector<std::string>& FuuHekiRyoDefaultRows() { return kFuuHekiRyoRows; }
const std::vector<std::string>& TihyoMenSodoDefaultRows() { return kTihyoMenSodoRows; }
const std::vector<std::string>& ZibanSyuDefaultRows() { return kZibanSyuRows; }
// A kind other than the two known ones gets the empty table and not an error.
const std::vector<std::string>& SunpKeiDefaultRows(uint8_t Kind) {
    return Kind == kSunpKeiMixedGrade ? kSunpKeiMixedRows : Kind == kSunpKeiSameGrade ? kSunpKeiSameRows : kNoRows;
}
// The numbers are row indexes of TKeisanTawami. A kind outside its range also lands in the default
// branch and gets the floor row; nothing is thrown here.
std::string TawamiDefaultRow(int32_t Kind) {
    switch (Kind) {
    case 0: case 1: case 2: case 7: return kTawamiRoofRow;  // 小屋組 小屋梁 軒桁 垂木
    case 9: return kTawamiSillRow;                          // 土台
    default: return kTawamiFloorRow;                        // 床梁 胴差 バルコニー 根太 大引き
    }
}

// ---------------------------------------------------------------- TSinHekiRyo

void TSinHekiRyo::Assign(const TSinHekiRyo& Source) {
    // Copies field by field, so a new field has to be added here and in Clear, SameAs, LoadText
    // and SaveRow, or it is lost on copying or saving without any error.
    Grade = Source.Grade;
    SnowDepth = Source.SnowDepth;
    Storeys = Source.Storeys;
    Storey = Source.Storey;
    RoofWeight = Source.RoofWeight;
    Formula = Source.Formula;
}

void TSinHekiRyo::Clear() {
    // These are the values a short row keeps for its missing fields. They form the same key as the
    // first built-in row, but with no formula.
    Grade = 2;
    SnowDepth = 0;
    Storeys = 1;
    Storey = 1;
    RoofWeight = 0;
    Formula.clear();
}

bool TSinHekiRyo::SameAs(const TSinHekiRyo& Other) const {
    return Grade == Other.Grade && SnowDepth == Other.SnowDepth && Storeys == Other.Storeys &&
           Storey == Other.Storey && RoofWeight == Other.RoofWeight && Formula == Other.Formula;
}

// The row index is the INI key. The built-in row of that index is used when the key is missing; a
// key that is present but unreadable throws from LoadText.
void TSinHekiRyo::LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N) {
    LoadText(Ini.ReadString(Section, IntToStr(N), DefaultRow(kSinHekiRyoRows, N)));
}

// Clears first and then sets the fields that are there, so "3,100" gives grade 3 and snow bound
// 100 with one storey and roof weight 0. Fields after the sixth are ignored. A bad number throws
// and leaves the earlier fields set, so a caller that catches it has to load the row again.
void TSinHekiRyo::LoadText(const std::string& RowText) {
    Clear();
    auto f = SplitKeisanList(RowText);
    if (f.size() > 0) Grade = KeisanStrictInt(f[0]);
    if (f.size() > 1) SnowDepth = KeisanStrictInt(f[1]);
    if (f.size() > 2) Storeys = KeisanStrictInt(f[2]);
    if (f.size() > 3) Storey = KeisanStrictInt(f[3]);
    if (f.size() > 4) RoofWeight = StrictByte(f[4]);
    // Taken over unparsed, so a mistake in a formula does not show up during the load.
    if (f.size() > 5) Formula = f[5];
}

// The order must match the indexes in LoadText, because the file holds no field names.
void TSinHekiRyo::SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const {
    Ini.WriteString(Section, IntToStr(N),
                    JoinKeisanList({IntToStr(Grade), IntToStr(SnowDepth), IntToStr(Storeys), IntToStr(Storey),
                                    IntToStr(RoofWeight), Formula}));
}

// ---------------------------------------------------------------- TZishinZ

void TZishinZ::Assign(const TZishinZ& Source) { Z = Source.Z; }
// Zero and not 1.0 as in the wind and ground tables, so a row left without a value stands out from
// a neutral factor.
void TZishinZ::Clear() { Z = 0; }
bool TZishinZ::SameAs(const TZishinZ& Other) const { return Z == Other.Z; }

void TZishinZ::LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N) {
    LoadText(Ini.ReadString(Section, IntToStr(N), DefaultRow(kZishinZRows, N)));
}

void TZishinZ::LoadText(const std::string& RowText) {
    Clear();
    auto f = SplitKeisanList(RowText);
    // Fields after the first are ignored.
    if (f.size() > 0) Z = KeisanStrictFloat(f[0]);
}

void TZishinZ::SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const {
    Ini.WriteString(Section, IntToStr(N), JoinKeisanList({Num(Z)}));
}

// ---------------------------------------------------------------- TFuuHekiRyo

void TFuuHekiRyo::Assign(const TFuuHekiRyo& Source) {
    Vo = Source.Vo;
    WallFactor = Source.WallFactor;
    FloorFactorTop = Source.FloorFactorTop;
    FloorFactorLower = Source.FloorFactorLower;
}

void TFuuHekiRyo::Clear() {
    // A short row keeps 1.0 for what is missing: "34,0.67" sets Vo and WallFactor and leaves both
    // floor factors at 1.0.
    Vo = 1.0;
    WallFactor = 1.0;
    FloorFactorTop = 1.0;
    FloorFactorLower = 1.0;
}

// Compares the numbers exactly, without a tolerance, so a difference in the last digit already
// counts as a change.
bool TFuuHekiRyo::SameAs(const TFuuHekiRyo& Other) const {
    return Vo == Other.Vo && WallFactor == Other.WallFactor && FloorFactorTop == Other.FloorFactorTop &&
           FloorFactorLower == Other.FloorFactorLower;
}

void TFuuHekiRyo::LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N) {
    LoadText(Ini.ReadString(Section, IntToStr(N), DefaultRow(kFuuHekiRyoRows, N)));
}

void TFuuHekiRyo::LoadText(const std::string& RowText) {
    Clear();
    auto f = SplitKeisanList(RowText);
    if (f.size() > 0) Vo = KeisanStrictFloat(f[0]);
    if (f.size() > 1) WallFactor = KeisanStrictFloat(f[1]);
    if (f.size() > 2) FloorFactorTop = KeisanStrictFloat(f[2]);
    if (f.size() > 3) FloorFactorLower = KeisanStrictFloat(f[3]);
}

void TFuuHekiRyo::SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const {
    Ini.WriteString(Section, IntToStr(N),
                    JoinKeisanList({Num(Vo), Num(WallFactor), Num(FloorFactorTop), Num(FloorFactorLower)}));
}

// ---------------------------------------------------------------- TTihyoMenSodo

void TTihyoMenSodo::Assign(const TTihyoMenSodo& Source) {
    Name = Source.Name;
    Zb = Source.Zb;
    ZG = Source.ZG;
    Alpha = Source.Alpha;
    GfLow = Source.GfLow;
    GfHigh = Source.GfHigh;
}

void TTihyoMenSodo::Clear() {
    Name.clear();
    Zb = 1.0;
    ZG = 1.0;
    Alpha = 1.0;
    GfLow = 1.0;
    GfHigh = 1.0;
}

bool TTihyoMenSodo::SameAs(const TTihyoMenSodo& Other) const {
    return Name == Other.Name && Zb == Other.Zb && ZG == Other.ZG && Alpha == Other.Alpha &&
           GfLow == Other.GfLow && GfHigh == Other.GfHigh;
}

void TTihyoMenSodo::LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N) {
    LoadText(Ini.ReadString(Section, IntToStr(N), DefaultRow(kTihyoMenSodoRows, N)));
}

void TTihyoMenSodo::LoadText(const std::string& RowText) {
    Clear();
    auto f = SplitKeisanList(RowText);
    // The name needs no parsing; the fields after it throw if they are not numbers.
    if (f.size() > 0) Name = f[0];
    if (f.size() > 1) Zb = KeisanStrictFloat(f[1]);
    if (f.size() > 2) ZG = KeisanStrictFloat(f[2]);
    if (f.size() > 3) Alpha = KeisanStrictFloat(f[3]);
    if (f.size() > 4) GfLow = KeisanStrictFloat(f[4]);
    if (f.size() > 5) GfHigh = KeisanStrictFloat(f[5]);
}

void TTihyoMenSodo::SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const {
    Ini.WriteString(Section, IntToStr(N),
                    JoinKeisanList({Name, Num(Zb), Num(ZG), Num(Alpha), Num(GfLow), Num(GfHigh)}));
}

// ---------------------------------------------------------------- TZibanSyu

void TZibanSyu::Assign(const TZibanSyu& Source) {
    Name = Source.Name;
    Tc = Source.Tc;
    GroundFactor = Source.GroundFactor;
}

// The neutral 1.0 applies to rows cut short; the built-in rows set all three fields.
void TZibanSyu::Clear() {
    Name.clear();
    Tc = 1.0;
    GroundFactor = 1.0;
}

bool TZibanSyu::SameAs(const TZibanSyu& Other) const {
    return Name == Other.Name && Tc == Other.Tc && GroundFactor == Other.GroundFactor;
}

void TZibanSyu::LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N) {
    LoadText(Ini.ReadString(Section, IntToStr(N), DefaultRow(kZibanSyuRows, N)));
}

void TZibanSyu::LoadText(const std::string& RowText) {
    Clear();
    auto f = SplitKeisanList(RowText);
    if (f.size() > 0) Name = f[0];
    if (f.size() > 1) Tc = KeisanStrictFloat(f[1]);
    if (f.size() > 2) GroundFactor = KeisanStrictFloat(f[2]);
}

void TZibanSyu::SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const {
    Ini.WriteString(Section, IntToStr(N), JoinKeisanList({Name, Num(Tc), Num(GroundFactor)}));
}

// ---------------------------------------------------------------- TSunpKei

void TSunpKei::Assign(const TSunpKei& Source) {
    // Kind is not copied. It was fixed when the row was built and decides which built-in table
    // LoadRow falls back to.
    Size = Source.Size;
    Factor = Source.Factor;
}

void TSunpKei::Clear() {
    Size = 0;
    Factor = 0;
}

bool TSunpKei::SameAs(const TSunpKei& Other) const { return Size == Other.Size && Factor == Other.Factor; }

void TSunpKei::LoadRow(TMemIniFile& Ini, const std::string& Section, int32_t N) {
    LoadText(Ini.ReadString(Section, IntToStr(N), DefaultRow(SunpKeiDefaultRows(Kind), N)));
}

void TSunpKei::LoadText(const std::string& RowText) {
    Clear();
    auto f = SplitKeisanList(RowText);
    // Both fields go through the loose reader, unlike the other tables, which use the strict ones.
    if (f.size() > 0) Size = KeisanLooseFloat(f[0]);
    if (f.size() > 1) Factor = KeisanLooseFloat(f[1]);
}

void TSunpKei::SaveRow(TMemIniFile& Ini, const std::string& Section, int32_t N) const {
    Ini.WriteString(Section, IntToStr(N), JoinKeisanList({FloatToStrTrimTwin(Size), FloatToStrTrimTwin(Factor)}));
}

// ---------------------------------------------------------------- lists

void TList_SinHekiRyo::Assign(const TList_SinHekiRyo& Source) {
    // Source has to be another list: the clearing comes first, so a list assigned to itself would
    // end up empty. The rows are copied one by one, and the two lists share none afterwards.
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        auto row = std::make_unique<TSinHekiRyo>();
        row->Assign(*Source.GetItem(i));
        Add(std::move(row));
    }
}

void TList_SinHekiRyo::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    LoadRows(*this, Ini, Section, kSinHekiRyoRows, Log, [] { return std::make_unique<TSinHekiRyo>(); });
}

void TList_SinHekiRyo::SaveToIni(TMemIniFile& Ini, const std::string& Section) const { SaveRows(*this, Ini, Section); }

// Picks the formula for a snow depth from the rows that match the other four keys. Storey comes
// before Storeys in the arguments, the reverse of the row text, and both are int32_t, so the
// compiler does not notice a swap.
void TList_SinHekiRyo::LookupFactorText(int32_t Grade, int32_t SnowDepth, std::string& Text, uint8_t RoofWeight,
                                        int32_t Storey, int32_t Storeys) const {
    // Cleared first, so an empty Text tells the caller that no row matched.
    Text.clear();
    // Holds row indexes and not copies, so the sort leaves the list itself as it is.
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < Count(); ++i) {
        const TSinHekiRyo& r = *GetItem(i);
        if (r.Grade == Grade && r.Storeys == Storeys && r.Storey == Storey && r.RoofWeight == RoofWeight)
            rows.push_back(i);
    }
    // Exchange sort by snow bound, swapping only on strictly smaller.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (GetItem(rows[j])->SnowDepth < GetItem(rows[i])->SnowDepth) std::swap(rows[i], rows[j]);
    // Each pair of neighbours forms a range from its lower bound up to, but not including, the
    // next one. For grade 2, one storey, roof weight 0 and depth 120, the sorted bounds are 0,
    // 100, 150, 200, and 120 falls to the 100 row. Of two rows with equal bounds the first spans
    // an empty range, so the second is used. Writing j + 1 < size keeps an empty list from
    // wrapping the unsigned size.
    for (size_t j = 0; j + 1 < rows.size(); ++j) {
        const TSinHekiRyo& lo = *GetItem(rows[j]);
        const TSinHekiRyo& hi = *GetItem(rows[j + 1]);
        if (LessEqEps(lo.SnowDepth, SnowDepth, ZeroEps) && LessEps(SnowDepth, hi.SnowDepth, ZeroEps)) {
            Text = lo.Formula;
            return;
        }
    }
    // Above the highest bound, and also below the lowest one.
    if (!rows.empty()) Text = GetItem(rows.back())->Formula;
}

void TList_ZishinZ::Assign(const TList_ZishinZ& Source) {
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        auto row = std::make_unique<TZishinZ>();
        row->Assign(*Source.GetItem(i));
        Add(std::move(row));
    }
}

void TList_ZishinZ::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    LoadRows(*this, Ini, Section, kZishinZRows, Log, [] { return std::make_unique<TZishinZ>(); });
}

void TList_ZishinZ::SaveToIni(TMemIniFile& Ini, const std::string& Section) const { SaveRows(*this, Ini, Section); }

void TList_ZishinZ::FillStrings(TStringList& Strings) const {
    Strings.Clear();
    // The row index travels as the object, so a chosen text can be traced back to its row without
    // parsing it.
    for (int32_t i = 0; i < Count(); ++i) Strings.AddObject(Num(GetItem(i)->Z), i);
}

void TList_FuuHekiRyo::Assign(const TList_FuuHekiRyo& Source) {
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        auto row = std::make_unique<TFuuHekiRyo>();
        row->Assign(*Source.GetItem(i));
        Add(std::move(row));
    }
}

void TList_FuuHekiRyo::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    LoadRows(*this, Ini, Section, kFuuHekiRyoRows, Log, [] { return std::make_unique<TFuuHekiRyo>(); });
}

void TList_FuuHekiRyo::SaveToIni(TMemIniFile& Ini, const std::string& Section) const { SaveRows(*this, Ini, Section); }

void TList_FuuHekiRyo::FillStrings(TStringList& Strings) const {
    Strings.Clear();
    for (int32_t i = 0; i < Count(); ++i) Strings.AddObject(Num(GetItem(i)->Vo), i);
}

// Compares exactly, which works for values taken from the list itself: 34 gives index 2 in the
// built-in table. With equal values the first row wins, and -1 means none.
int32_t TList_FuuHekiRyo::IndexOfValue(double Vo) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Vo == Vo) return i;
    return -1;
}

void TList_TihyoMenSodo::Assign(const TList_TihyoMenSodo& Source) {
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        auto row = std::make_unique<TTihyoMenSodo>();
        row->Assign(*Source.GetItem(i));
        Add(std::move(row));
    }
}

void TList_TihyoMenSodo::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    LoadRows(*this, Ini, Section, kTihyoMenSodoRows, Log, [] { return std::make_unique<TTihyoMenSodo>(); });
}

void TList_TihyoMenSodo::SaveToIni(TMemIniFile& Ini, const std::string& Section) const {
    SaveRows(*this, Ini, Section);
}

void TList_TihyoMenSodo::FillStrings(TStringList& Strings) const {
    Strings.Clear();
    // Names may repeat or be empty, since nothing here checks them; the index stored with them
    // still tells the rows apart.
    for (int32_t i = 0; i < Count(); ++i) Strings.AddObject(GetItem(i)->Name, i);
}

void TList_ZibanSyu::Assign(const TList_ZibanSyu& Source) {
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        auto row = std::make_unique<TZibanSyu>();
        row->Assign(*Source.GetItem(i));
        Add(std::move(row));
    }
}

void TList_ZibanSyu::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    LoadRows(*this, Ini, Section, kZibanSyuRows, Log, [] { return std::make_unique<TZibanSyu>(); });
}

void TList_ZibanSyu::SaveToIni(TMemIniFile& Ini, const std::string& Section) const { SaveRows(*this, Ini, Section); }

void TList_ZibanSyu::FillStrings(TStringList& Strings) const {
    Strings.Clear();
    for (int32_t i = 0; i < Count(); ++i) Strings.AddObject(GetItem(i)->Name, i);
}

void TList_SunpKei::Assign(const TList_SunpKei& Source) {
    Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        // The copies get the kind of this list and not that of Source, so a later load of a row
        // falls back to the table that fits this list.
        auto row = std::make_unique<TSunpKei>(Kind);
        row->Assign(*Source.GetItem(i));
        Add(std::move(row));
    }
}

void TList_SunpKei::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    if (Kind != kSunpKeiMixedGrade && Kind != kSunpKeiSameGrade) {  // a list of another kind has no rows
        Clear();
        return;
    }
    // A lambda cannot capture a member by name, so the kind is copied into a local first.
    const uint8_t kind = Kind;
    LoadRows(*this, Ini, Section, SunpKeiDefaultRows(Kind), Log, [kind] { return std::make_unique<TSunpKei>(kind); });
}

void TList_SunpKei::SaveToIni(TMemIniFile& Ini, const std::string& Section) const { SaveRows(*this, Ini, Section); }

// Returns the factor of the first row whose Size exceeds the depth. Depth 120 passes the 100 row
// and stops at 150, which gives 1.08 in the mixed table and 0.96 in the other. The rows are not
// sorted here, so a file that lists them out of order changes the result.
double TList_SunpKei::FindFactor(double Depth) const {
    for (int32_t i = 0; i < Count(); ++i) {
        const TSunpKei& r = *GetItem(i);
        if (LessEps(Depth, r.Size, 1e-4L)) return r.Factor;
    }
    // Reached with an empty list or a depth beyond the last Size. A caller that multiplies by the
    // result has to expect this 0.
    return 0;
}

// ---------------------------------------------------------------- TKeisanTawami

bool operator==(const TTawamiRow& A, const TTawamiRow& B) {
    // The three columns are compared together, and the bearing factors exactly.
    for (int i = 0; i < 3; ++i) {
        if (A.MmLimitOn[i] != B.MmLimitOn[i] || A.SpanRatio[i] != B.SpanRatio[i] || A.MmLimit[i] != B.MmLimit[i] ||
            A.CreepFactor[i] != B.CreepFactor[i] || A.BearingFactor[i] != B.BearingFactor[i])
            return false;
    }
    return true;
}

namespace {

// Has to run before each index into fRows that comes from a caller, because the array access
// itself checks nothing.
void CheckTawamiKind(int32_t Kind) {
    if (Kind < 0 || Kind >= cTawamiKinds) throw ERangeError(Format("たわみ制限の部材種別 %d は範囲外です", Kind));
}

TTawamiRow ParseTawamiRow(const std::string& Text) {
    auto f = SplitKeisanList(Text);
    // Unlike the code table rows, a short row is refused as a whole and not filled up. Items after
    // the fifteenth are ignored.
    if (f.size() < 15) throw EListError(Format("たわみ制限の項目が足りません (%d)", static_cast<int>(f.size())));
    TTawamiRow row{};
    // Any text other than exactly 1 switches the limit off and raises no error.
    for (int i = 0; i < 3; ++i) row.MmLimitOn[i] = f[static_cast<size_t>(i)] == "1";
    // The offsets 3, 6, 9 and 12 are the starts of the groups, so a change to the layout has to be
    // made in SaveToIni and the built-in rows too.
    for (int i = 0; i < 3; ++i) row.SpanRatio[i] = KeisanStrictInt(f[static_cast<size_t>(3 + i)]);
    for (int i = 0; i < 3; ++i) row.MmLimit[i] = KeisanStrictInt(f[static_cast<size_t>(6 + i)]);
    for (int i = 0; i < 3; ++i) row.CreepFactor[i] = KeisanStrictInt(f[static_cast<size_t>(9 + i)]);
    for (int i = 0; i < 3; ++i) row.BearingFactor[i] = KeisanLooseFloat(f[static_cast<size_t>(12 + i)]);
    return row;
}

}  // namespace

TKeisanTawami::TKeisanTawami() {
    // Leaves cleared rows, not the built-in limits; those arrive with LoadFromIni.
    for (auto& row : fRows) row = TTawamiRow{};
}

void TKeisanTawami::Assign(const TKeisanTawami& Source) {
    for (int32_t k = 0; k < cTawamiKinds; ++k) fRows[k] = Source.fRows[k];
}

// Gives 0 for equal and 2 for different, and says nothing about which side is larger, so it cannot
// be used for sorting.
int32_t TKeisanTawami::Compare(const TKeisanTawami& Other) const {
    for (int32_t k = 0; k < cTawamiKinds; ++k)
        if (!(fRows[k] == Other.fRows[k])) return 2;
    return 0;
}

void TKeisanTawami::GetRow(int32_t Kind, TTawamiRow& Row) const {
    CheckTawamiKind(Kind);
    Row = fRows[Kind];
}

// Returns a copy; a change to it has no effect until it goes back through SetRow.
TTawamiRow TKeisanTawami::ReadRow(int32_t Kind) const {
    CheckTawamiKind(Kind);
    return fRows[Kind];
}

void TKeisanTawami::SetRow(int32_t Kind, const TTawamiRow& Row) {
    CheckTawamiKind(Kind);
    fRows[Kind] = Row;
}

void TKeisanTawami::LoadFromIni(TMemIniFile& Ini, const std::string& Section, TKeisanLoadLog* Log) {
    for (int32_t k = 0; k < cTawamiKinds; ++k) {
        // The key is the member name and not the index, so renaming a member makes its stored row
        // unfindable and the built-in one is used.
        std::string text = Ini.ReadString(Section, TawamiMemberNames[k], TawamiDefaultRow(k));
        try {
            // The row is parsed completely before the assignment, so a failure leaves no
            // half-filled row behind.
            fRows[k] = ParseTawamiRow(text);
        } catch (const Exception&) {
            if (Log) Log->push_back(KeisanBadValueText(Section, TawamiMemberNames[k], text));
            Ini.NoteUnfit(Section, TawamiMemberNames[k]);
            fRows[k] = ParseTawamiRow(TawamiDefaultRow(k));
        }
    }
}

void TKeisanTawami::SaveToIni(TMemIniFile& Ini, const std::string& Section) const {
    for (int32_t k = 0; k < cTawamiKinds; ++k) {
        // The five loops write the groups in the order ParseTawamiRow expects, fifteen items in
        // all.
        const TTawamiRow row = fRows[k];
        std::vector<std::string> f;
        for (int i = 0; i < 3; ++i) f.push_back(row.MmLimitOn[i] ? "1" : "0");
        for (int i = 0; i < 3; ++i) f.push_back(IntToStr(row.SpanRatio[i]));
        for (int i = 0; i < 3; ++i) f.push_back(IntToStr(row.MmLimit[i]));
        for (int i = 0; i < 3; ++i) f.push_back(IntToStr(row.CreepFactor[i]));
        for (int i = 0; i < 3; ++i) f.push_back(FloatToStrTrimTwin(row.BearingFactor[i]));
        Ini.WriteString(Section, TawamiMemberNames[k], JoinKeisanList(f));
    }
}

// ---------------------------------------------------------------- calculation kinds

void FillCalcKinds(int32_t Storeys, TStringList& Strings) {
    // Offers fewer kinds as the storeys rise: two storeys get 1, 2, 3 and 4, three storeys get 1
    // and 4, and four or more get just 4. The kind number is stored as the object because the
    // position does not give it: with three storeys, kind 4 stands at position 1.
    Strings.Clear();
    if (Storeys < 4) Strings.AddObject(CalcKindNames[1], 1);
    if (Storeys < 3) {
        Strings.AddObject(CalcKindNames[2], 2);
        Strings.AddObject(CalcKindNames[3], 3);
    }
    Strings.AddObject(CalcKindNames[4], 4);
}
