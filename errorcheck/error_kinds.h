#pragma once

// The error kinds of the machining error search: the built-in kind table,
// the settings of one kind and of all kinds, their storage in section
// "ErrorList" of the environment file, and which kinds a metal maker offers.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/types.h"

class TMemIniFile;

// The error kinds, named by their rows in errorcheck/error_kind_rows.h.
enum TErrorKind : int {
#define NPK_ERROR_KIND(Name, Key, Category, Offer, Message, Defaults) cErrorKind##Name,
#include "errorcheck/error_kind_rows.h"
#undef NPK_ERROR_KIND
    cErrorKindEnd
};
constexpr int cErrorKindCount = cErrorKindEnd;

// Pages of the error settings (the kind's category).
enum TErrorCategory : Byte {
    cErrCatVertical = 0,    // 縦材
    cErrCatHorizontal = 1,  // 横材
    cErrCatBoard = 2,       // 面材
    cErrCatFraming = 3,     // 羽柄材
    cErrCatOther = 4,       // その他
    cErrCatAutoPlan = 5,    // 自動伏図
};
constexpr int cErrorCategoryCount = 6;
extern const std::array<const char*, cErrorCategoryCount> cErrorCategoryNames;

// Which metal makers offer a kind: by the maker's placement type (配置, -1
// when MetalMaker.ini gives none) and its conventional joints (在来 and the
// joints of section 在来).
enum class TErrorKindOffer : Byte {
    Every,
    Placed,         // a maker with a placement type
    PlacedNot7,     // a maker with a placement type other than 7 (panel work)
    Placement6,     // placement type 6 only
    NotPlacement6,  // every maker but placement type 6
    RoofSpec1,      // every maker while the roof clearance's 屋根仕様 is 1
    Zairai,         // a maker with 在来
    ZairaiHousing,  // 在来 with 大入れ, 根太彫り, 大引き彫り or 火打ち彫り
    ZairaiKabuto,   // 在来 with 兜蟻
    None,           // the product offers the kind with no maker
};

struct TErrorListType {
    TErrorKind Kind;
    Integer Key;            // ini key 1..165
    Byte Category;
    TErrorKindOffer Offer;
    const char* Unused;     // empty in every row
    const char* Message;    // "①", "②" stand for the thresholds
    const char* Defaults;   // enabled, text colour, back colour, use ①, ①, use ②, ②
};
extern const std::array<TErrorListType, cErrorKindCount> gErrorKindTable;

class TErrorEnv {
public:
    TErrorEnv() { SetDefaults(); }
    virtual ~TErrorEnv() = default;

    bool Available = true;
    bool Enabled = false;
    TColor TextColor = 0x000000;
    TColor BackColor = 0xFFFFFF;
    bool UseValue1 = false;
    double Value1 = 0;
    bool UseValue2 = false;
    double Value2 = 0;

    void SetDefaults();
    virtual void Assign(const TErrorEnv& Source);
    // A missing key gives the built-in defaults; so does a damaged entry
    // (too few fields, a colour or a threshold that is no number).
    void LoadFromIni(const TMemIniFile* Ini, Integer Key, std::string_view Defaults);
    // Only an available kind is written.
    void SaveToIni(TMemIniFile* Ini, Integer Key) const;
    // The eight-field value SaveToIni writes.
    std::string ToIniText() const;

    static const char* SectionName() { return "ErrorList"; }
    static int FormatVersion() { return 1; }

    void SetAvailable(bool V) { Available = V; }
    void SetEnabled(bool V) { Enabled = V; }
    void SetTextColor(TColor V) { TextColor = V; }
    void SetBackColor(TColor V) { BackColor = V; }
    void SetValue1(double V) { Value1 = V; }
    void SetValue2(double V) { Value2 = V; }
};

class TErrorEnvSet {
public:
    TErrorEnvSet();
    TErrorEnvSet(const TErrorEnvSet&) = delete;
    TErrorEnvSet& operator=(const TErrorEnvSet&) = delete;

    // ERangeError outside 0..164.
    TErrorEnv& GetEnv(int Kind);
    const TErrorEnv& GetEnv(int Kind) const;
    void LoadFromIni(const TMemIniFile* Ini);
    void SaveToIni(TMemIniFile* Ini) const;
    void Assign(const TErrorEnvSet& Source);

private:
    std::array<std::unique_ptr<TErrorEnv>, cErrorKindCount> fEnvs;
};

void SetKindAvailable(TErrorEnv& Env, bool Flag);

// Loads Set from Ini and marks the kinds the maker of MetalFolder (and the
// roof kind, 屋根仕様, in use) offers, as each kind's row says. Set none:
// nothing happens.
void ApplyMakerToErrorEnv(const TMemIniFile* Ini, TErrorEnvSet* Set, std::string_view MetalFolder);

// The 屋根仕様 of the roof clearance settings in use; the editor owns them
// and installs the query. None installed: 0.
using TErrorRoofSpecQuery = Integer (*)();
void SetErrorRoofSpecQuery(TErrorRoofSpecQuery Query);
