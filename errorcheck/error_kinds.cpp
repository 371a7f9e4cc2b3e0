#include "errorcheck/error_kinds.h"

#include <initializer_list>

#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"

const std::array<const char*, cErrorCategoryCount> cErrorCategoryNames = {"縦材", "横材", "面材",
                                                                           "羽柄材", "その他", "自動伏図"};

const std::array<TErrorListType, cErrorKindCount> gErrorKindTable = {{
#define NPK_ERROR_KIND(Name, Key, Category, Message, Defaults) {cErrorKind##Name, Key, Category, "", Message, Defaults},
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
    E.Enabled = f[1] == "1";
    E.TextColor = text;
    E.BackColor = back;
    E.UseValue1 = f[4] == "1";
    E.Value1 = static_cast<double>(v1);
    E.UseValue2 = f[6] == "1";
    E.Value2 = static_cast<double>(v2);
    return true;
}

void Off(TErrorEnvSet& S, std::initializer_list<int> Kinds) {
    for (int k : Kinds) SetKindAvailable(S.GetEnv(k), false);
}
void OnOff(TErrorEnvSet& S, std::initializer_list<int> Kinds, bool Flag) {
    for (int k : Kinds) SetKindAvailable(S.GetEnv(k), Flag);
}
void OffRange(TErrorEnvSet& S, int From, int To) {
    for (int k = From; k <= To; ++k) SetKindAvailable(S.GetEnv(k), false);
}

bool Joint(const TMetalMaker& M, std::string_view Key) {
    for (int i = 0; i < cMetalMakerJointCount; ++i)
        if (Key == cMetalMakerJointKeys[i]) return M.Joints[i];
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
    if (!Ini) return;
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
    if (d.Count() > 3) UseValue1 = d[3] == "1";
    if (d.Count() > 5) UseValue2 = d[5] == "1";
}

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
    if (!Ini || !Available) return;
    Ini->WriteString(SectionName(), IntToStr(Key), ToIniText());
}

TErrorEnvSet::TErrorEnvSet() {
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
    for (int i = 0; i < cErrorKindCount; ++i) fEnvs[i]->Assign(*S.fEnvs[i]);
}

void SetKindAvailable(TErrorEnv& Env, bool Flag) {
    Env.Available = Flag;
    if (!Flag) Env.Enabled = false;
}

void ApplyMakerToErrorEnv(const TMemIniFile* Ini, TErrorEnvSet* Set, std::string_view MetalFolder) {
    if (!Set) return;
    TErrorEnvSet& s = *Set;
    s.LoadFromIni(Ini);
    TMetalMaker maker;
    maker.Joints.fill(false);
    maker.Load(IncludeTrailingPathDelimiter(MetalFolder) + "MetalMaker.ini");
    const int type = maker.Kind;

    if (type == -1)
        Off(s, {cErrorKindSlitEndBoltPipe, cErrorKindPipeBoltClash, cErrorKindBoltInPipe, cErrorKindPipePipeClash,
                cErrorKindColumnCrossingBolts, cErrorKindColumnParallelBolts, cErrorKindHorizontalParallelBolts,
                cErrorKindColumnPipeBoltClash, cErrorKindColumnBoltInPipe, cErrorKindColumnPipePipeClash});
    OnOff(s,
          {cErrorKindHardwareOutOfFemale, cErrorKindHardwareOutOfMale, cErrorKindDiagonalHousingPin,
           cErrorKindDiagonalHousingBeamBolt, cErrorKindDiagonalHousingHiuchiBolt},
          type == 6);
    SetKindAvailable(s.GetEnv(cErrorKindHipValleyEndShape), (gRoofSpecQuery ? gRoofSpecQuery() : 0) == 1);
    Off(s, {cErrorKindJoistRegionNotSet, cErrorKindNumberNotSet, cErrorKindRoofPlywoodNoNumber});
    SetKindAvailable(s.GetEnv(cErrorKindHiuchiClash), true);
    OffRange(s, cErrorKindStrapBoltClash, cErrorKindCombinedBeamWidth);
    OnOff(s, {cErrorKindHousingRemainder, cErrorKindJoistHousingRemainder}, true);
    OffRange(s, cErrorKindEaveReach, cErrorKindLowPitchHipValley);
    SetKindAvailable(s.GetEnv(cErrorKindKabutoRafter), true);
    Off(s, {cErrorKindInsulationNoNumber});
    OnOff(s, {cErrorKindColumnEndNoPartner, cErrorKindHorizontalEndNoPartner}, type != 6);
    OffRange(s, cErrorKindHiuchiInsulation, cErrorKindPartitionNoHorizontal);
    SetKindAvailable(s.GetEnv(cErrorKindKabutoEaveOverlap), true);
    Off(s, {cErrorKindColumnAboveRoof, cErrorKindCarriesDeeperNoColumnBelow, cErrorKindCarriesDeeperColumnBelow});
    if (type == 7)
        Off(s, {cErrorKindColumnCrossingBolts, cErrorKindColumnParallelBolts, cErrorKindColumnPipeBoltClash,
                cErrorKindColumnBoltInPipe, cErrorKindPipeBoltClash, cErrorKindBoltInPipe});
    if (maker.Zairai) {
        if (!Joint(maker, "大入れ") && !Joint(maker, "根太彫り") && !Joint(maker, "大引き彫り") &&
            !Joint(maker, "火打ち彫り"))
            Off(s, {cErrorKindHousingRemainder, cErrorKindJoistHousingRemainder});
        if (!Joint(maker, "ホゾ")) Off(s, {cErrorKindColumnTenonGap});
        if (!Joint(maker, "兜蟻")) Off(s, {cErrorKindKabutoRafter, cErrorKindKabutoEaveOverlap});
    } else {
        Off(s, {cErrorKindPinwheel, cErrorKindStrapBoltClash, cErrorKindTwoLevelBolts, cErrorKindHousingRemainder,
                cErrorKindJoistHousingRemainder, cErrorKindColumnTenonGap, cErrorKindKabutoRafter,
                cErrorKindKabutoEaveOverlap});
    }
    Off(s, {cErrorKindColumnCrossMemberGap,
            cErrorKindColumnHardwareAtBeam,
            cErrorKindWallSeamNoSpliceStud,
            cErrorKindSpliceStudSize,
            cErrorKindStudFootNoSupport,
            cErrorKindStudHeadNoSupport,
            cErrorKindColumnFootNoHorizontal,
            cErrorKindColumnHeadNoHorizontal,
            cErrorKindColumnFootTenonOffset,
            cErrorKindColumnHeadTenonOffset,
            cErrorKindColumnTenonOffsetOver,
            cErrorKindSideCentresClose,
            cErrorKindSpliceCentreOffset,
            cErrorKindCrossingNearColumnEnd,
            cErrorKindColumnSideCentreOffset,
            cErrorKindStudReceiverNoSupport,
            cErrorKindFramingWidth,
            cErrorKindLoweredBeamRafterNotch,
            cErrorKindChausuNoColumnBelow,
            cErrorKindJointBoltPosition,
            cErrorKindColumnFootTenonOffsetSmall,
            cErrorKindColumnHeadTenonOffsetSmall});
}
