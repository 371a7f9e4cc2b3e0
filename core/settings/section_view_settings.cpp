/*
 * Reads and holds the section views of the plan data stream, the roof settings of TClear.ini and
 * the grid-address rules of BanzukeFile.ini. A view table comes in through TList_TDanmen::Load,
 * which passes each record to Add; Add leaves out equal views and hands out free IDs with the help
 * of an index that is built on demand. For the roof, LoadProjectRoofSetting loads the whole file
 * into a TList_TClear, finds one setting by ID and copies it to the caller. Values that do not fit
 * do not stop that load: they are read as 0 or kept as text and noted in Unfit, while a cut file
 * is noted in Damage, and callers must look at both. KetaOffsetAt parses the offset rows again at
 * each look-up.
 */
#include "core/settings/section_view_settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "core/masters/master_base.h"
#include "core/text/settings_file_damage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/lists.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

[[noreturn]] void RangeError() { throw ERangeError("Range check error"); }

// Two Integers, the Kind byte, eight doubles and the 41 bytes of the name: 4 + 4 + 1 + 64 + 41 =
// 114. RecordSize is one more for Side.
constexpr Integer cRecordSizeBeforeSide = 114;

// An offset row's item as the roof pages show it: plain decimal digits
// whose hundredths fit an Integer. "1e3" read as 1, "abc" and "" as 0.
bool PlainOffsetNumber(std::string_view Text) {
    // Digits are required before the point and after it: "-12.5" passes, while "+5", ".5" and "5."
    // do not.
    size_t i = Text.starts_with('-') ? 1 : 0;
    const size_t digits = i;
    while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9') ++i;
    if (i == digits) return false;
    if (i < Text.size() && Text[i] == '.') {
        const size_t fraction = ++i;
        while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9') ++i;
        if (i == fraction) return false;
    }
    if (i != Text.size()) return false;
    Extended v = 0;
    // The limit applies to the hundredths, not to the number itself: 21474836 passes and 21474837
    // fails.
    return TryStrToFloat(Text, v) && std::fabs(v) * 100 <= std::numeric_limits<Integer>::max();
}

// Why TClear.ini cannot be read whole, "" when it can, is missing or empty:
// its lines end in a line break, so a cut inside a line shows; the
// settings its [設定] Count names and the rows each offset table's Count
// names are missing after a cut between lines.
std::string RoofSettingsFileDamage(std::string_view Path, const TMemIniFile& File) {
    if (Path.empty() || !FileExists(Path) || FileSizeOf(Path) == 0) return "";
    // Holds no values, only the sections and keys that the counts promise; IniSettingsDamage
    // compares the file with it.
    TMemIniFile written("");
    // The cap of 1000 keeps a damaged count from building a huge table here. Settings are numbered
    // from 0, so a Count of 2 asks for an ID in [0] and [1]; the offset rows below are numbered
    // from 1.
    const Integer n = std::min<Integer>(File.ReadInteger("設定", "Count", 0), 1000);
    for (Integer i = 0; i < n; ++i) written.WriteString(IntToStr(i), "ID", "");
    TStringList sections;
    File.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        // Takes the common table and the tables of single settings, such as "ID3_オフセット", the two
        // names TClear::Load looks for.
        if (sections[s] != "オフセット" && !sections[s].ends_with("_オフセット")) continue;
        const Integer rows = std::min<Integer>(File.ReadInteger(sections[s], "Count", 0), 1000);
        for (Integer r = 1; r <= rows; ++r) written.WriteString(sections[s], IntToStr(r), "");
    }
    return IniSettingsDamage(Path, written, true);
}

}  // namespace

// ------------------------------------------------------------------ TDanmen

std::unique_ptr<TDanmen> TDanmen::CreateWith(Byte Kind, Byte Side, std::string_view Name, double X1, double Y1,
                                             double X2, double Y2, double Extra1, double Extra2) {
    auto d = std::make_unique<TDanmen>();
    d->Kind = Kind;
    d->Side = Side;
    d->Name.set(Name);
    d->X1 = X1;
    d->Y1 = Y1;
    d->X2 = X2;
    d->Y2 = Y2;
    d->Extra1 = Extra1;
    d->Extra2 = Extra2;
    return d;
}

// The order of the reads is the file format and must match Save: Extra1 stands between Y1 and X2,
// unlike in the parameters of CreateWith.
void TDanmen::Load(Integer FileVersion, TStream& Stream) {
    ID = Stream.ReadInt32();
    Number = Stream.ReadInt32();
    Kind = Stream.ReadUInt8();
    X1 = Stream.ReadDouble();
    Y1 = Stream.ReadDouble();
    Extra1 = Stream.ReadDouble();
    X2 = Stream.ReadDouble();
    Y2 = Stream.ReadDouble();
    Extra2 = Stream.ReadDouble();
    Lower = Stream.ReadDouble();
    Upper = Stream.ReadDouble();
    Stream.ReadBuffer(&Name, sizeof(Name));
    if (Name.len > 40) Name.set(Name.str());  // a damaged length byte
    Side = FileVersion >= cSideVersion ? Stream.ReadUInt8() : 0;
}

void TDanmen::Save(TStream& Stream) const {
    Stream.WriteInt32(ID);
    Stream.WriteInt32(Number);
    Stream.WriteUInt8(Kind);
    for (double v : {X1, Y1, Extra1, X2, Y2, Extra2, Lower, Upper}) Stream.WriteDouble(v);
    Stream.WriteBuffer(&Name, sizeof(Name));
    // Side is written whatever the version, so the file has to be marked cSideVersion or later for
    // Load to read it back; under an earlier version Load sets it to 0.
    Stream.WriteUInt8(Side);
}

// ------------------------------------------------------------ TList_TDanmen

TDanmen* TList_TDanmen::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    fIndexed = false;  // the caller may change the item
    return fItems[static_cast<size_t>(Index)].get();
}

void TList_TDanmen::Clear() {
    fItems.clear();
    fIndexed = false;
}

void TList_TDanmen::Delete(int Index) {
    // Called for its two side effects: it raises on a bad index, and it drops the look-up index,
    // whose positions the erase makes stale.
    GetItem(Index);
    fItems.erase(fItems.begin() + Index);
}

size_t TList_TDanmen::TViewKeyHash::operator()(const TViewKey& K) const {
    // Equal keys hash alike: -0 equals 0.
    const auto part = [](double V) { return std::hash<double>{}(V == 0 ? 0.0 : V); };
    size_t h = K.Side;
    // Multiplying before each xor makes the order of the coordinates count, so views with X and Y
    // exchanged do not fall together by design.
    for (const double v : {K.X1, K.Y1, K.X2, K.Y2}) h = (h * 1000003u) ^ part(v);
    return h;
}

bool TList_TDanmen::KeyOf(const TDanmen& View, TViewKey& Key) {
    Key = {View.Side, View.X1, View.Y1, View.X2, View.Y2};
    return !std::isnan(Key.X1) && !std::isnan(Key.Y1) && !std::isnan(Key.X2) && !std::isnan(Key.Y2);
}

// Only ever moves upward, which holds because Add only adds identifiers; whatever may free one
// drops the index, and Reindex starts again from 1. The bound keeps the increment from
// overflowing.
void TList_TDanmen::SkipTakenIds() const {
    while (fFreeId < std::numeric_limits<Integer>::max() && fIds.count(fFreeId) != 0) ++fFreeId;
}

void TList_TDanmen::Reindex() const {
    // Cleared first and set last, so an exception in between leaves the index marked as unbuilt.
    fIndexed = false;
    fFirst.clear();
    fIds.clear();
    for (size_t i = 0; i < fItems.size(); ++i) {
        TViewKey key;
        // emplace does not replace an entry, so among equal views, which edits through GetItem can
        // produce, the lowest position stays.
        if (KeyOf(*fItems[i], key)) fFirst.emplace(key, static_cast<int>(i));
        fIds.insert(fItems[i]->ID);
    }
    fFreeId = 1;
    SkipTakenIds();
    fIndexed = true;
}

int TList_TDanmen::Add(std::unique_ptr<TDanmen>& View) {
    if (!fIndexed) Reindex();
    TViewKey key;
    const bool comparable = KeyOf(*View, key);
    if (comparable) {
        const auto it = fFirst.find(key);
        // Returns before anything is moved or numbered: the caller still owns View, with its ID
        // unchanged.
        if (it != fFirst.end()) return it->second;
    }
    // With the IDs 1, 2 and 4 in the list, a view with ID 0 gets 3. The ID is copied on the next
    // line because View is null after the move.
    if (View->ID == 0) View->ID = fFreeId;
    const Integer id = View->ID;
    // Until the index holds the new view too, a failure leaves it to be
    // built again.
    fIndexed = false;
    fItems.push_back(std::move(View));
    if (comparable) fFirst.emplace(key, Count() - 1);
    fIds.insert(id);
    SkipTakenIds();
    fIndexed = true;
    return -1;
}

int TList_TDanmen::IndexOfID(Integer ID) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->ID == ID) return i;
    return -1;
}

std::vector<int> TList_TDanmen::SortedOrder() const {
    auto compare = [this](const TDanmen& a, const TDanmen& b) -> int {
        // Kind is compared first and the Desc flags do not touch it: kind 2 comes before 1, and 1
        // before 0.
        if (a.Kind != b.Kind) return a.Kind > b.Kind ? -1 : 1;
        double ka = 0, kb = 0;
        bool desc = false;
        switch (a.Kind) {
            case kSectionAtX:
                ka = a.X1, kb = b.X1, desc = DescX;
                break;
            case kSectionAtY:
                ka = a.Y1, kb = b.Y1, desc = DescY;
                break;
            case kSectionOther:
                ka = a.Extra1, kb = b.Extra1, desc = DescExtra;
                break;
            default: return 0;
        }
        // A difference of 0.9 is cut to 0 and counts as equal, 1.5 is cut to 1. Equality is
        // therefore not transitive: 0 equals 0.6 and 0.6 equals 1.2, yet 1.2 comes after 0.
        double diff = std::trunc(ka - kb);
        // Written as a negation so that NaN, for which both comparisons are false, ends up here as
        // equal.
        if (!(diff >= 1 || diff <= -1)) return 0;  // less than 1 apart (or not a number)
        int sign = diff > 0 ? 1 : -1;
        return desc ? -sign : sign;
    };
    // Keys less than 1 apart compare equal, so the comparison is no strict
    // weak ordering and std::sort could run out of bounds; an insertion
    // sort is defined for any comparison and keeps equal views in order.
    std::vector<int> order(fItems.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    for (size_t i = 1; i < order.size(); ++i) {
        size_t j = i;
        // A view moves forward only past a neighbour it is strictly before and stops at the first
        // other one; an equal view is never passed.
        while (j > 0 && compare(*fItems[static_cast<size_t>(order[j])], *fItems[static_cast<size_t>(order[j - 1])]) < 0) {
            std::swap(order[j], order[j - 1]);
            --j;
        }
    }
    return order;
}

void TList_TDanmen::SortViews() {
    // The order must be complete before the loop below, which empties the pointers in fItems that
    // the comparison reads.
    const std::vector<int> order = SortedOrder();
    std::vector<std::unique_ptr<TDanmen>> sorted;
    sorted.reserve(order.size());
    for (int i : order) sorted.push_back(std::move(fItems[static_cast<size_t>(i)]));
    fItems = std::move(sorted);
    // Only the owning pointers were moved, so a TDanmen* got earlier still points to its view, but
    // positions have changed and the index must go.
    fIndexed = false;
}

void TList_TDanmen::Load(Integer FileVersion, bool Present, TStream& Stream) {
    // A file without the table leaves the present views in place; it does not empty the list.
    if (!Present) return;
    const Integer count = Stream.ReadInt32();
    const Integer size = Stream.ReadInt32();
    const Integer need = FileVersion >= TDanmen::cSideVersion ? TDanmen::RecordSize() : cRecordSizeBeforeSide;
    const Int64 left = Stream.Size() - Stream.Position();
    // The check comes before the list is touched. The product is taken in 64 bits, since count
    // times size can exceed an Integer. A size above need is accepted, and the surplus is skipped
    // below.
    if (count < 0 || size < need || static_cast<Int64>(count) * size > left)
        throw EReadError("断面データの表が壊れています（件数またはレコード長が正しくありません）。");
    std::vector<std::unique_ptr<TDanmen>> keep;
    // The old views wait in keep: success replaces them with the table's, and any exception swaps
    // them back.
    keep.swap(fItems);
    fIndexed = false;
    try {
        for (Integer i = 0; i < count; ++i) {
            Int64 at = Stream.Position();
            auto view = std::make_unique<TDanmen>();
            view->Load(FileVersion, Stream);
            // A view equal to an earlier one is not taken and is destroyed with the loop variable,
            // so the list may end up shorter than count.
            Add(view);
            // Goes on by the stored record length and not by the bytes read, which keeps longer
            // records in step.
            Stream.SetPosition(at + size);
        }
    } catch (...) {
        fItems.swap(keep);
        fIndexed = false;
        throw;
    }
}

void TList_TDanmen::Save(TStream& Stream) const {
    Stream.WriteInt32(Count());
    Stream.WriteInt32(TDanmen::RecordSize());
    for (const auto& d : fItems) d->Save(Stream);
}

// ---------------------------------------------------------------- TKetaOffSet

double KetaOffsetAt(const TKetaOffSet& Table, double Width, bool Subtract, double Pitch) {
    // The widths are compared exactly. With the rows "4,10,12,3" and "4.5,11,13,3", Width 120 and
    // Pitch 4.2 pass over the first row and take 13 from the second, or 13 - 3 = 10 with Subtract.
    int column = Width == 105 ? 1 : Width == 120 ? 2 : 0;
    if (column == 0) return 0;
    for (int i = 0; i < Table.Count(); ++i) {
        TStringList values;
        SplitCommaText(Table[i], values, false);
        if (values.Count() == 0) continue;
        // No interpolation: the next higher row counts whole, and a Pitch above the last row falls
        // out of the loop and gives 0.
        if (StrToFloatDef(values[0], 0) < Pitch) continue;
        double r = column < values.Count() ? static_cast<double>(StrToFloatDef(values[column], 0)) : 0;
        if (Subtract && values.Count() >= 4) r -= static_cast<double>(StrToFloatDef(values[3], 0));
        return r;
    }
    return 0;
}

// -------------------------------------------------------------------- TClear

void TClear::Clear() {
    ID = -1;
    Name.clear();
    Osae.fill(0);
    Jouken.fill(0);
    KetaOffSet.Clear();
    RoofSpec = 0;
    Unfit.clear();
    Damage.clear();
}

// LoadProjectRoofSetting hands its result over through here, so a new field has to be added here
// and in Clear, or Dest would miss it or keep an old value.
void TClear::Assign(const TClear& Other) {
    ID = Other.ID;
    Name = Other.Name;
    Osae = Other.Osae;
    Jouken = Other.Jouken;
    KetaOffSet.Assign(Other.KetaOffSet);
    RoofSpec = Other.RoofSpec;
    Unfit = Other.Unfit;
    Damage = Other.Damage;
}

Byte TClear::GetFlag(int Index) const {
    if (Index < 0 || Index >= 12) RangeError();
    return Osae[static_cast<size_t>(Index)];
}

Byte TClear::GetExtFlag(int Index) const {
    if (Index < 0 || Index >= 3) RangeError();
    return Jouken[static_cast<size_t>(Index)];
}

void TClear::Load(const TMemIniFile* Ini, int Position) {
    // Done before the null check, so without an Ini the setting is left empty with ID -1.
    Clear();
    if (!Ini) return;
    const std::string s = IntToStr(Position);
    ID = Ini->ReadInteger(s, "ID", -1);
    Name = Ini->ReadString(s, "名称", "");
    // Each item a byte: 300 would wrap to 44, and a word would stop the
    // open with a conversion error that names nothing.
    const auto note = [&](const char* Key) {
        const std::string line = "[" + s + "] " + Key + "=" + Ini->ReadString(s, Key, "");
        // One line per key is enough: "1,300,400" has two bad items but is noted once, with its
        // whole text.
        if (std::find(Unfit.begin(), Unfit.end(), line) == Unfit.end()) Unfit.push_back(line);
    };
    const auto bytes = [&](const char* Key, auto& Field) {
        TStringList values;
        SplitCommaText(Ini->ReadString(s, Key, ""), values, false);
        // Items beyond the array are ignored, and places without an item keep the 0 from Clear
        // without a note.
        for (int i = 0; i < static_cast<int>(Field.size()) && i < values.Count(); ++i) {
            Integer v = 0;
            if (!TryStrToInt(Trim(values[i]), v) || v < 0 || v > 255) {
                note(Key);
                v = 0;
            }
            Field[static_cast<size_t>(i)] = static_cast<Byte>(v);
        }
    };
    bytes("押え", Osae);
    bytes("条件", Jouken);

    std::string table = "ID" + IntToStr(ID) + "_オフセット";
    // A setting's own table goes before the common one. It is chosen by the ID read above, not by
    // Position.
    if (!Ini->SectionExists(table)) table = "オフセット";
    TStringList keys;
    Ini->ReadSection(table, keys);
    // The count is bounded by the keys the section holds.
    const Integer n = std::min(Ini->ReadInteger(table, "Count", 0), static_cast<Integer>(keys.Count()));
    // The lookup takes the first row at or above a pitch: a row out of
    // ascending order would give another pitch's offset.
    std::optional<Extended> previous;
    std::string previousText;
    for (Integer i = 1; i <= n; ++i) {
        const std::string row = Ini->ReadString(table, IntToStr(i), "0,0,0,0");
        // The pitch and both widths' offsets, and the deduction or not, as
        // plain numbers: a lenient read took "1e3" as 1 and a word as 0.
        TStringList values;
        SplitCommaText(row, values, false);
        bool fits = values.Count() == 3 || values.Count() == 4;
        for (int v = 0; fits && v < values.Count(); ++v) fits = PlainOffsetNumber(Trim(values[v]));
        std::string line = "[" + table + "] " + IntToStr(i) + "=" + row;
        if (fits) {
            const std::string pitchText = Trim(values[0]);
            const Extended pitch = StrToFloat(pitchText);
            // previous moves on only with a row that fits: for the pitches 4, 5, 4.5, 5.5 the
            // third row is noted and the fourth is still compared with 5. An equal pitch is
            // refused too, since the look-up would never reach the second row.
            if (previous && pitch <= *previous) {
                fits = false;
                line += "（勾配 " + pitchText + " が前の行の " + previousText + " 以下です。行は勾配の小さい順に並べてください）";
            } else {
                previous = pitch;
                previousText = pitchText;
            }
        }
        if (!fits && std::find(Unfit.begin(), Unfit.end(), line) == Unfit.end()) Unfit.push_back(line);
        // The row is added as text even when it does not fit; the note in Unfit is what tells
        // callers not to use the table.
        KetaOffSet.Add(row);
    }
    // A count in another form (1e0) reads as none: the built-in table.
    for (const std::string& l : Ini->UnfitValues())
        if (l.starts_with("[" + table + "] Count=") && std::find(Unfit.begin(), Unfit.end(), l) == Unfit.end())
            Unfit.push_back(l);
    // Without rows the table gets the pitches 4, 4.5 and so on up to 4 + 17 * 0.5 = 12.5, with all
    // offsets 0.
    if (n <= 0)
        for (int step = 0; step < 18; ++step) KetaOffSet.Add(FloatToStr(4 + step * 0.5) + ",0,0,0");
    const std::string spec = Trim(Ini->ReadString(s, "屋根仕様", ""));
    Integer v = 0;
    // A missing or blank value is a plain 0 and gets no note; only a text that is there and does
    // not fit is noted.
    if (!spec.empty() && (!TryStrToInt(spec, v) || v < 0 || v > 255)) {
        note("屋根仕様");
        v = 0;
    }
    RoofSpec = static_cast<Byte>(v);
}

// -------------------------------------------------------------- TList_TClear

TClear* TList_TClear::GetItem(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

int TList_TClear::IndexOfID(Integer ID) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->ID == ID) return i;
    return -1;
}

void TList_TClear::Insert(int Index, std::unique_ptr<TClear> Setting) {
    if (Index < 0 || Index > Count()) RaiseListIndexError(Index);
    fItems.insert(fItems.begin() + Index, std::move(Setting));
    ++LastID;
}

void TList_TClear::Load(std::string_view Path) {
    fItems.clear();
    TMemIniFile ini(Path);
    TStringList sections;
    ini.ReadSections(sections);
    // One section per setting: a count beyond the sections is damage.
    const Integer n = std::min(ini.ReadInteger("設定", "Count", 0), static_cast<Integer>(sections.Count()));
    for (Integer i = 0; i < n; ++i) {
        auto c = std::make_unique<TClear>();
        c->Load(&ini, i);
        Insert(i, std::move(c));
    }
    if (Count() > 0) {
        // Insert has counted LastID up for each setting; the stored value replaces that count.
        LastID = ini.ReadInteger("設定", "LastID", 0);
    } else {
        auto c = std::make_unique<TClear>();
        c->Clear();
        // Clear left the ID at -1; 0 lets IndexOfID find this setting for a project that asks for
        // ID 0.
        c->ID = 0;
        c->Name = "標準";
        fItems.push_back(std::move(c));
        LastID = 1;
    }
    // A Count or LastID in another form decides which settings are read.
    for (const std::string& l : ini.UnfitValues())
        if (l.starts_with("[設定] "))
            for (auto& c : fItems)
                if (std::find(c->Unfit.begin(), c->Unfit.end(), l) == c->Unfit.end()) c->Unfit.push_back(l);
    // Nothing writes the file; a cut reads its lost keys as 0 or as none.
    const std::string damage = RoofSettingsFileDamage(Path, ini);
    // Set after the settings are loaded, because TClear::Load begins with a Clear that would wipe
    // it.
    for (auto& c : fItems) c->Damage = damage;
}

bool LoadProjectRoofSetting(std::string_view MastDir, Integer ID, TClear& Dest, bool Report) {
    Dest.Clear();
    const std::string path = IncludeTrailingPathDelimiter(MastDir) + "TClear.ini";
    // Checked here because TList_TClear::Load accepts a missing file and makes up the setting
    // "標準", which would then pass for the project's own.
    if (MastDir.empty() || !FileExists(path)) {
        if (Report) MessageDlg("屋根設定ファイルがありません。", mtError, {mbOK});
        return false;
    }
    TList_TClear list;
    list.Load(path);
    int i = list.IndexOfID(ID);
    // Damage concerns the file and is the same in each setting, so the first one tells it even
    // when the wanted ID is not in the list.
    const std::string damage = list.Count() > 0 ? list.GetItem(0)->Damage : std::string();
    if (i < 0) {
        // A cut may have taken the setting away.
        Dest.Damage = damage;
        if (Report)
            MessageDlg(damage.empty() ? std::string("データ入力時の屋根設定がありません。")
                                      : "データ入力時の屋根設定がありません。屋根設定のファイルが読み込めません。\n  " +
                                            path + "\n  " + damage,
                       mtError, {mbOK});
        return false;
    }
    // The values are copied out because the list and its settings are destroyed on return.
    Dest.Assign(*list.GetItem(i));
    if (Report && !Dest.Damage.empty())
        MessageDlg("屋根設定のファイルが読み込めません。\n  " + path + "\n  " + Dest.Damage + "\n\nこの屋根設定（" +
                       Dest.Name + "）を読むコマンドは、ファイルを元に戻して物件を開き直すまで実行できません。",
                   mtError, {mbOK});
    if (Report && !Dest.Unfit.empty()) {
        std::string text = "屋根設定のファイルに扱える範囲を超えた値があります。\n  " + path;
        for (const std::string& l : Dest.Unfit) text += "\n  " + l;
        MessageDlg(text + "\n\nこの屋根設定（" + Dest.Name +
                       "）を読むコマンドは、ファイルの値を直して物件を開き直すまで実行できません。",
                   mtError, {mbOK});
    }
    // True means only that the setting was found. It may still carry Damage or Unfit, and with
    // Report off nothing has been shown, so the caller must check both.
    return true;
}

// -------------------------------------------------------------- TBanzukeFile

void TBanzukeFile::Load(std::string_view Folder) {
    TMemIniFile ini(Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(Folder) + "BanzukeFile.ini");
    // The defaults given here repeat the initial values in the class; the two have to be changed
    // together.
    JudgeRule = ini.ReadInteger("番付", "判断ﾙｰﾙ", 0);
    JudgeDistance = ini.ReadFloat("番付", "判断距離", 50);
    TextPosition = static_cast<Byte>(ini.ReadInteger("番付", "文字位置", 0));
    TextRule = static_cast<Byte>(ini.ReadInteger("番付", "文字ﾙｰﾙ", 0));
    TextMark = ini.ReadString("番付", "文字記号", "＊");
}
