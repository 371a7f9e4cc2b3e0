/*
 * Loads pin pitch and pin count tables from sections of an ini file, answers lookups by depth, and
 * separately keeps a list of drawn sizes keyed by object address. TApplePinSet::Load opens the
 * file once and passes it to its six tables; their Load methods share ForEachRow, which walks and
 * splits the rows, and add only the parsing of their own fields. Loading appends and lookups take
 * the first match in load order, so rows of an earlier load win until Clear is called.
 */
#include "core/masters/pin_sets.h"

#include <algorithm>

#include "core/masters/master_base.h"
#include "platform/ini_file.h"
#include "platform/lists.h"
#include "platform/sysutils.h"

namespace {

// The rows "0" .. Count - 1 of a section, each split at commas. A count
// past the keys the section holds is not trusted.
template <class F>
void ForEachRow(std::string_view section, const TMemIniFile& ini, F&& row) {
    TStringList keys;
    ini.ReadSection(section, keys);
    // The key count includes "Count" itself, so this limit can be one above the numbered rows. The
    // extra row reads as an empty text and falls to the callers' minimum of two or three values.
    const Integer n = std::min(ini.ReadInteger(section, "Count", 0), static_cast<Integer>(keys.Count()));
    for (Integer i = 0; i < n; ++i) {
        const std::string key = IntToStr(i);
        TStringList values;
        SplitCommaText(ini.ReadString(section, key, ""), values, false);
        try {
            row(values);
        } catch (const EConvertError& e) {
            throw EConvertError(Format("%s の [%s] %s の値が数値ではありません。（%s）", ExtractFileName(ini.FileName()),
                                       std::string(section), key, e.Message()));
        }
    }
}

}  // namespace

TAp_Pichi* TList_Ap_Pichi::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

void TList_Ap_Pichi::Load(std::string_view Section, const TMemIniFile& Ini) {
    ForEachRow(Section, Ini, [&](const TStringList& v) {
        if (v.Count() < 2) return;
        auto row = std::make_unique<TAp_Pichi>();
        row->Depth = static_cast<double>(StrToFloat(v[0]));
        row->Count = StrToInt(v[1]);
        // Stops at the announced count or the last value, whichever comes first: "180,3,50,60"
        // keeps Count 3 but holds two pitches.
        for (Integer i = 0; i < row->Count && i + 2 < v.Count(); ++i)
            row->Pitches.Add(static_cast<double>(StrToFloat(v[i + 2])));
        // Appended only once its values have parsed, so a failing row leaves nothing behind while
        // the rows before it stay.
        fItems.push_back(std::move(row));
    });
}

bool TList_Ap_Pichi::GetPitches(TList_Double* Output, double Depth) const {
    if (!Output) return false;
    Output->Clear();
    for (const auto& r : fItems)
        if (r->Depth == Depth) {
            Output->Assign(r->Pitches);
            return true;
        }
    return false;
}

TAp_Count* TList_Ap_Count::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

void TList_Ap_Count::Load(std::string_view Section, const TMemIniFile& Ini) {
    ForEachRow(Section, Ini, [&](const TStringList& v) {
        if (v.Count() < 3) return;
        auto row = std::make_unique<TAp_Count>();
        row->From = static_cast<double>(StrToFloat(v[0]));
        row->To = static_cast<double>(StrToFloat(v[1]));
        row->Pins = StrToInt(v[2]);
        fItems.push_back(std::move(row));
    });
}

Integer TList_Ap_Count::PinsFor(double Depth) const {
    // Half-open ranges let adjoining rows share a bound: with 105 to 180 and 180 to 240, a depth
    // of 180 takes the second. A depth in no range gives 0 pins.
    for (const auto& r : fItems)
        if (r->From <= Depth && Depth < r->To) return r->Pins;
    return 0;
}

void TApplePinSet::Load(std::string_view Folder) {
    TMemIniFile ini(Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(Folder) + "ApplePinSet.ini");
    Pitch.Load("ピッチ", ini);
    PitchA.Load("ピッチ_A", ini);
    PitchColumn.Load("ピッチ_柱", ini);
    DepthCount.Load("梁背本数", ini);
    PitchJoint.Load("ピッチ_継手", ini);
    DepthCountJoint.Load("梁背本数_継手", ini);
}

int TApplePinSet::WidthClass(double Width) {
    if (Width == 120) return 2;
    if (Width == 105) return 1;
    return 0;
}

TDanmenDrawSizeInfo* TList_DanmenDrawSizeInfo::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

int TList_DanmenDrawSizeInfo::Add(const void* Key, const TPoint2D& P1, double Value, const TPoint2D& P2) {
    auto e = std::make_unique<TDanmenDrawSizeInfo>();
    e->Key = Key;
    e->P1 = P1;
    e->P2 = P2;
    e->Value = Value;
    fItems.push_back(std::move(e));
    return Count() - 1;
}

// A miss returns -1 and leaves the outputs untouched; null outputs are skipped. Add does not look
// for duplicates, so of two entries with one key the older is found.
int TList_DanmenDrawSizeInfo::Find(const void* Key, TPoint2D* P1, TPoint2D* P2, double* Value) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& e = *fItems[static_cast<size_t>(i)];
        if (e.Key != Key) continue;
        if (P1) *P1 = e.P1;
        if (P2) *P2 = e.P2;
        if (Value) *Value = e.Value;
        return i;
    }
    return -1;
}
