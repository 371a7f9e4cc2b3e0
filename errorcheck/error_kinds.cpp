/*
 * Holds the built-in table of error kinds and keeps the user's settings for them as comma text in
 * the ini. A kind's number indexes both the table and TErrorEnvSet, while the ini entry is named
 * by the row's Key, so the two must not be mixed. ApplyMakerToErrorEnv ties the parts together: it
 * loads the set, reads the maker's ini, then switches off the kinds whose row the maker does not
 * satisfy. The roof condition comes through a file-level query pointer, which has to be installed
 * before that call to have an effect.
 */
#include "errorcheck/error_kinds.h"

#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"

// Indexed by TErrorCategory, so the order must follow that enum: 0 is 縦材, 5 is 自動伏図.
const std::array<const char*, cErrorCategoryCount> cErrorCategoryNames = {"縦材", "横材", "面材",
                                                                           "羽柄材", "その他", "自動伏図"};

// The enum in the header expands the same rows, so a row's position equals its kind number and
// gErrorKindTable[k].Kind == k. Reordering rows moves both together; the stored settings still
// match because they go by Key.
const std::array<TErrorListType, cErrorKindCount> gErrorKindTable = {{
#define NPK_ERROR_KIND(Name, Key, Category, Offer, Message, Defaults) \
    {cErrorKind##Name, Key, Category, TErrorKindOffer::Offer, "", Message, Defaults},
#include "errorcheck/error_kind_rows.h"
#undef NPK_ERROR_KIND
}};

namespace {

TErrorRoofSpecQuery gRoofSpecQuery = nullptr;

// The eight stored fields read strictly; false when any is missing or damaged.
bool ParseEntry(std::string_view Text, TErrorEnv& E) {
    TStringList f;
    f.SetCommaText(Text);
    if (f.Count() < 8) return false;
    Integer text = 0, back = 0;
    Extended v1 = 0, v2 = 0;
    if (!TryStrToInt(f[2], text) || !TryStrToInt(f[3], back)) return false;
    if (!TryStrToFloat(f[5], v1) || !TryStrToFloat(f[7], v2)) return false;
    // Fields are copied only after the four numbers have parsed, so a false return leaves E as it
    // was. A flag is true only for exactly "1"; other text reads as false and not as damage. Field
    // 0, the version, is not compared.
    E.Enabled = f[1] == "1";
    E.TextColor = text;
    E.BackColor = back;
    E.UseValue1 = f[4] == "1";
    E.Value1 = static_cast<double>(v1);
    E.UseValue2 = f[6] == "1";
    E.Value2 = static_cast<double>(v2);
    return true;
}

bool Joint(const TMetalMaker& M, std::string_view Key) {
    for (int i = 0; i < cMetalMakerJointCount; ++i)
        if (Key == cMetalMakerJointKeys[i]) return M.Joints[i];
    // A key that is not in the joint table counts as a joint the maker lacks.
    return false;
}

bool Offered(TErrorKindOffer Offer, const TMetalMaker& M, Integer RoofSpec) {
    const int type = M.Kind;  // placement types -1 (none) and 6 have no name
    switch (Offer) {
        case TErrorKindOffer::Every: return true;
        case TErrorKindOffer::Placed: return type != -1;
        case TErrorKindOffer::PlacedNot7: return type != -1 && type != kMakerPanelWork;
        case TErrorKindOffer::Placement6: return type == 6;
        case TErrorKindOffer::NotPlacement6: return type != 6;
        case TErrorKindOffer::RoofSpec1: return RoofSpec == 1;
        case TErrorKindOffer::Zairai: return M.Zairai;
        case TErrorKindOffer::ZairaiHousing:
            return M.Zairai && (Joint(M, "大入れ") || Joint(M, "根太彫り") || Joint(M, "大引き彫り") ||
                                Joint(M, "火打ち彫り"));
        case TErrorKindOffer::ZairaiKabuto: return M.Zairai && Joint(M, "兜蟻");
        case TErrorKindOffer::None: return false;
    }
    return false;
}

}  // namespace

void SetErrorRoofSpecQuery(TErrorRoofSpecQuery Query) {
    NoteSeam("ErrorRoofSpecQuery", Query != nullptr);
    gRoofSpecQuery = Query;
}

void TErrorEnv::SetDefaults() {
    Available = true;
    Enabled = false;
    TextColor = 0x000000;
    BackColor = 0xFFFFFF;
    UseValue1 = false;
    Value1 = 0;
    UseValue2 = false;
    Value2 = 0;
}

void TErrorEnv::Assign(const TErrorEnv& S) {
    Available = S.Available;
    Enabled = S.Enabled;
    TextColor = S.TextColor;
    BackColor = S.BackColor;
    UseValue1 = S.UseValue1;
    Value1 = S.Value1;
    UseValue2 = S.UseValue2;
    Value2 = S.Value2;
}

void TErrorEnv::LoadFromIni(const TMemIniFile* Ini, Integer Key, std::string_view Defaults) {
    SetDefaults();
    // Without an ini the kind keeps the plain values of SetDefaults, disabled and black on white;
    // the row's Defaults are not applied.
    if (!Ini) return;
    // Defaults holds seven fields without a version, so "1," is put in front to give the eight
    // that ParseEntry expects: "1,0,255,0,0,0,0" becomes "1,1,0,255,0,0,0,0".
    const std::string def = "1," + std::string(Defaults);
    const std::string stored = Ini->ReadString(SectionName(), IntToStr(Key), def);
    // A damaged entry falls back to the built-in defaults of this kind only.
    if (!ParseEntry(stored, *this)) {
        SetDefaults();
        ParseEntry(def, *this);
    }
    // Whether a kind has thresholds is always the built-in definition.
    TStringList d;
    d.SetCommaText(Defaults);
    // Without the version field the indexes are one lower than in ParseEntry: d[3] here is f[4]
    // there. A stored flag that differs from the row is overridden.
    if (d.Count() > 3) UseValue1 = d[3] == "1";
    if (d.Count() > 5) UseValue2 = d[5] == "1";
}

// The field order must stay that of ParseEntry, which reads by position.
std::string TErrorEnv::ToIniText() const {
    TStringList f;
    f.Add(IntToStr(FormatVersion()));
    f.Add(Enabled ? "1" : "0");
    f.Add(IntToStr(TextColor));
    f.Add(IntToStr(BackColor));
    f.Add(UseValue1 ? "1" : "0");
    f.Add(FloatToStrTrim(Value1));
    f.Add(UseValue2 ? "1" : "0");
    f.Add(FloatToStrTrim(Value2));
    return f.CommaText();
}

void TErrorEnv::SaveToIni(TMemIniFile* Ini, Integer Key) const {
    // Skipping an unavailable kind leaves its stored entry alone. SetKindAvailable has cleared
    // Enabled, so writing it would lose the user's choice for a maker that does offer the kind.
    if (!Ini || !Available) return;
    Ini->WriteString(SectionName(), IntToStr(Key), ToIniText());
}

TErrorEnvSet::TErrorEnvSet() {
    // Filling all slots here lets GetEnv and the loops below dereference them without a null
    // check.
    for (auto& e : fEnvs) e = std::make_unique<TErrorEnv>();
}

TErrorEnv& TErrorEnvSet::GetEnv(int Kind) {
    if (Kind < 0 || Kind >= cErrorKindCount) throw ERangeError("Range check error");
    return *fEnvs[Kind];
}
const TErrorEnv& TErrorEnvSet::GetEnv(int Kind) const {
    if (Kind < 0 || Kind >= cErrorKindCount) throw ERangeError("Range check error");
    return *fEnvs[Kind];
}

void TErrorEnvSet::LoadFromIni(const TMemIniFile* Ini) {
    for (int i = 0; i < cErrorKindCount; ++i)
        fEnvs[i]->LoadFromIni(Ini, gErrorKindTable[i].Key, gErrorKindTable[i].Defaults);
}

void TErrorEnvSet::SaveToIni(TMemIniFile* Ini) const {
    for (int i = 0; i < cErrorKindCount; ++i) fEnvs[i]->SaveToIni(Ini, gErrorKindTable[i].Key);
}

void TErrorEnvSet::Assign(const TErrorEnvSet& S) {
    // Copies field by field into the existing objects, so references obtained from GetEnv stay
    // valid.
    for (int i = 0; i < cErrorKindCount; ++i) fEnvs[i]->Assign(*S.fEnvs[i]);
}

void SetKindAvailable(TErrorEnv& Env, bool Flag) {
    Env.Available = Flag;
    // Switching a kind off also disables it, which keeps it out of the search. Passing true does
    // not bring Enabled back; that takes a reload.
    if (!Flag) Env.Enabled = false;
}

void ApplyMakerToErrorEnv(const TMemIniFile* Ini, TErrorEnvSet* Set, std::string_view MetalFolder) {
    if (!Set) return;
    TErrorEnvSet& s = *Set;
    // Must come before the offer test: loading sets Available to true again for each kind, which
    // brings back kinds that an earlier maker had switched off.
    s.LoadFromIni(Ini);
    TMetalMaker maker;
    maker.Joints.fill(false);
    maker.Load(IncludeTrailingPathDelimiter(MetalFolder) + "MetalMaker.ini");
    // Without a query the value is 0, so the RoofSpec1 kinds are not offered.
    const Integer roofSpec = gRoofSpecQuery ? gRoofSpecQuery() : 0;
    for (int k = 0; k < cErrorKindCount; ++k)
        if (!Offered(gErrorKindTable[k].Offer, maker, roofSpec)) SetKindAvailable(s.GetEnv(k), false);
}
