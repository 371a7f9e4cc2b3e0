#include "editor/plan/undo_snapshots.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/paths/program_paths.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/fix_id.h"
#include "model/tables/id_counter_rebuild.h"
#include "model/tables/joint_records.h"
#include "model/tables/list_addresses.h"
#include "model/tables/model_table_list.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_table_set.h"
#include "model/tables/serialised_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/byte_reader.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "project/nktn_data_file.h"
#include "project/plan_data_values.h"
#include "project/roof_data_values.h"

namespace {

constexpr const char* cSnapshotBase = "~QMTHOUSE_PLAN";
constexpr const char* cMainSuffix = ".TMP";
constexpr const char* cStreamSuffix = "_Stream.TMP";
constexpr const char* cSoffitSuffix = "_Nktn.TMP";
constexpr const char* cCounterSuffix = "_FixID.TMP";
// Marks our own images: a file of another program or run is not read.
constexpr int32_t cMainMagic = 0x554E504E;    // "NPNU"
constexpr int32_t cStreamMagic = 0x534E504E;  // "NPNS"

// The roof model's per-kind counters, stored as they are.
template <class M, class F>
void ForEachCounterBlock(M& m, F&& f) {
    f(m.RosuKindCount.data(), m.RosuKindCount.size());
    f(&m.TaruKindCount, size_t{1});
    f(m.RoofBoardKindCount.data(), m.RoofBoardKindCount.size());
    f(m.RoofWallKindCount.data(), m.RoofWallKindCount.size());
    f(m.RoplKindCount.data(), m.RoplKindCount.size());
    f(&m.RoofRegionKindCount, size_t{1});
    f(m.RoofExtraCounters.data(), m.RoofExtraCounters.size());
}

template <class Tab>
struct TTableTraits;
template <class T, class P>
struct TTableTraits<TRecordTable<T, P>> {
    static constexpr bool HasParallel = !std::is_same_v<P, TNoParallel>;
    static constexpr size_t Rec = sizeof(T);
    static constexpr size_t Par = HasParallel ? sizeof(P) : 0;
};
template <class Tab>
using TTraitsOf = TTableTraits<std::remove_cvref_t<Tab>>;

void Damaged() { throw EReadError("元に戻すデータの図面が壊れています。"); }

// A part's file: a mark, the image's size and its sum, then the image. A
// cut or changed file does not give back its sum.
constexpr int32_t cPartMagic = 0x504E504E;  // "NPNP"
constexpr size_t cPartHeader = sizeof(int32_t) + 2 * sizeof(uint64_t);

uint64_t ImageSum(std::string_view B) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ B.size();
    size_t i = 0;
    const size_t n = B.size();
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, B.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    uint64_t w = 0;
    if (i < n) std::memcpy(&w, B.data() + i, n - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

// The main image's reader, which may run past the end of the bytes.
void ReadMainImage(const std::string& Bytes, BuildingModel& M, TUndoEditorState& State);

// A count read from an image; a negative one is damage.
int32_t Count(TByteReader& R) {
    int32_t n = R.I32();
    if (n < 0) Damaged();
    return n;
}

void PutBytes(std::string& Out, const void* P, size_t N) {
    if (N) Out.append(static_cast<const char*>(P), N);
}
template <class V>
void Put(std::string& Out, const V& v) {
    PutBytes(Out, &v, sizeof(V));
}
void PutText(std::string& Out, const std::string& s) {
    Put(Out, static_cast<int32_t>(s.size()));
    Out += s;
}
std::string GetText(TByteReader& R) { return R.Bytes(static_cast<size_t>(Count(R))); }

// Writes a file next to its final name; the caller renames once all are written.
std::string PendingName(const std::string& Final) { return Final + ".new"; }

void WritePending(const std::string& Final, const std::string& Bytes) {
    TMemoryStream s(Bytes);
    s.SaveToFile(PendingName(Final));
}

// Written from the image itself: a large one is not copied first.
void WritePendingPart(const std::string& Final, const std::string& Bytes, std::optional<uint64_t> Sum) {
    TFileStream f(PendingName(Final), fmCreate);
    const uint64_t size = Bytes.size(), sum = Sum ? *Sum : ImageSum(Bytes);
    f.WriteBuffer(&cPartMagic, sizeof cPartMagic);
    f.WriteBuffer(&size, sizeof size);
    f.WriteBuffer(&sum, sizeof sum);
    if (!Bytes.empty()) f.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
}

// The image of a part's file; raises when the file is not whole.
std::string ReadPart(const std::string& File, const std::string& Name) {
    std::string bytes = LoadFileBytes(File);
    int32_t magic = 0;
    uint64_t size = 0, sum = 0;
    bool whole = bytes.size() >= cPartHeader;
    if (whole) {
        std::memcpy(&magic, bytes.data(), sizeof magic);
        std::memcpy(&size, bytes.data() + sizeof magic, sizeof size);
        std::memcpy(&sum, bytes.data() + sizeof magic + sizeof size, sizeof sum);
        whole = magic == cPartMagic && size == bytes.size() - cPartHeader;
    }
    if (whole) {
        bytes.erase(0, cPartHeader);
        whole = ImageSum(bytes) == sum;
    }
    if (!whole)
        throw EReadError("元に戻すデータの" + (Name.empty() ? std::string("物件の設定") : Name) +
                         "が壊れています（" + ExtractFileName(File) + "）。");
    return bytes;
}

std::string ReadWhole(const std::string& File) {
    TMemoryStream s;
    s.LoadFromFile(File);
    return s.Bytes();
}

// A file of the slot that is not there: the slot is not whole.
void RequirePresent(const std::string& File, const std::string& Name) {
    if (!FileExists(File))
        throw EReadError("元に戻すデータの" + Name + "が壊れています（" + ExtractFileName(File) + " がありません）。");
}

// The counter file: the counters in the ini form of the project's counter
// file, then a section of their sum, so that an emptied or cut file is told
// from a whole one.
constexpr const char* cCounterSection = "LastID";
constexpr const char* cCounterCheckSection = "Check";
constexpr const char* cCounterCheckKey = "Sum";
constexpr const char* cCounterName = "識別番号";

// The sum of the counters as the file holds them: two kinds of one name
// keep one key, with the later kind's counter.
uint64_t CounterSum(const TFixID& F) {
    std::string image;
    for (int k = 0; k < kElementKindCount; ++k) {
        int stored = k;
        for (int j = k + 1; j < kElementKindCount; ++j)
            if (ElementKindName(j) == ElementKindName(k)) stored = j;
        const Integer c = F.GetCounter(static_cast<Byte>(stored));
        image.append(reinterpret_cast<const char*>(&c), sizeof c);
    }
    return ImageSum(image);
}

void WritePendingCounters(const std::string& Final, const TFixID& F) {
    const std::string pending = PendingName(Final);
    const std::string folder = ExtractFilePath(pending);
    F.SaveToIni(folder, ExtractFileName(pending));
    TMemIniFile ini(pending);
    ini.WriteString(cCounterCheckSection, cCounterCheckKey, std::to_string(CounterSum(F)));
    ini.UpdateFile();
}

// A counter as SaveToIni writes it: decimal digits of a value from 0.
bool ReadCounter(const std::string& Text, Integer& V) {
    if (Text.empty() || Text.size() > 10) return false;
    int64_t v = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > std::numeric_limits<Integer>::max()) return false;
    V = static_cast<Integer>(v);
    return true;
}

TFixID ReadCounters(const std::string& File) {
    RequirePresent(File, cCounterName);
    const auto damaged = [&File](const std::string& Why) {
        throw EReadError("元に戻すデータの" + std::string(cCounterName) + "が壊れています（" + ExtractFileName(File) +
                         " の" + Why + "）。");
    };
    TMemIniFile ini(File);
    TFixID read;
    for (int k = 0; k < kElementKindCount; ++k) {
        const std::string& key = ElementKindName(k);
        Integer v = 0;
        if (!ini.ValueExists(cCounterSection, key)) damaged("[" + std::string(cCounterSection) + "] " + key + " がありません");
        if (!ReadCounter(Trim(ini.ReadString(cCounterSection, key, "")), v))
            damaged("[" + std::string(cCounterSection) + "] " + key + " が数ではありません");
        read.SetCounter(static_cast<Byte>(k), v);
    }
    const std::string sum = Trim(ini.ReadString(cCounterCheckSection, cCounterCheckKey, ""));
    if (sum != std::to_string(CounterSum(read))) damaged("中身が書かれたときと違います");
    return read;
}

void CommitPending(const std::string& Final) {
    std::string pending = PendingName(Final);
    if (FileExists(Final) && !DeleteFile(Final))
        throw EInOutError("元に戻すデータを書き込めません。\n" + FileWriteFailureText(Final, errno));
    if (!RenameFile(pending, Final))
        throw EInOutError("元に戻すデータを書き込めません。\n" + FileWriteFailureText(Final, errno));
}

void DropPending(const std::string& Final) {
    std::string pending = PendingName(Final);
    if (FileExists(pending)) DeleteFile(pending);
}

}  // namespace

uint64_t UndoImageSum(const std::string& Bytes) { return ImageSum(Bytes); }

std::string UndoSnapshotFile(const std::string& Folder, int32_t Slot, const char* Suffix) {
    return Folder + cSnapshotBase + std::to_string(Slot) + Suffix;
}

// ---------------------------------------------------------------- main file

std::string UndoMainImage(const BuildingModel& M, const TUndoEditorState& State) {
    std::string out;
    Put(out, cMainMagic);
    Put(out, static_cast<double>(State.UpdateTime));
    Put(out, static_cast<uint8_t>(State.Modified ? 1 : 0));
    Put(out, M.PlanGrid.OriginX);
    Put(out, M.PlanGrid.OriginY);
    Put(out, M.PlanGrid.PitchX);
    Put(out, M.PlanGrid.PitchY);
    int32_t tables = 0;
    ForEachModelTable(M, [&](const auto&) { ++tables; });
    Put(out, tables);
    ForEachModelTable(M, [&](const auto& t) { Put(out, t.Count()); });
    ForEachCounterBlock(M, [&](const Integer* p, size_t n) { PutBytes(out, p, n * sizeof(Integer)); });
    ForEachModelTable(M, [&](const auto& t) {
        using Tr = TTraitsOf<decltype(t)>;
        // Read through the table as it is: a writable reach would make every
        // index over it lay it out again.
        size_t n = static_cast<size_t>(t.Count());
        PutBytes(out, t.Data(), n * Tr::Rec);
        // The parallel entries are one block from the first on.
        if constexpr (Tr::HasParallel)
            if (n > 0) PutBytes(out, &t.Par(1), n * Tr::Par);
    });
    PutText(out, State.FrameFileName);
    return out;
}

void ReadUndoMainImage(const std::string& Bytes, BuildingModel& M, TUndoEditorState& State) {
    try {
        ReadMainImage(Bytes, M, State);
    } catch (const EByteRangeError&) {
        Damaged();
    }
}

namespace {

void ReadMainImage(const std::string& Bytes, BuildingModel& M, TUndoEditorState& State) {
    TByteReader r(Bytes);
    if (r.Get<int32_t>() != cMainMagic) Damaged();
    TUndoEditorState state;
    state.UpdateTime = r.Get<double>();
    state.Modified = r.Get<uint8_t>() != 0;
    TPlanGrid grid;
    grid.OriginX = r.Get<double>();
    grid.OriginY = r.Get<double>();
    grid.PitchX = r.Get<double>();
    grid.PitchY = r.Get<double>();
    int32_t tables = 0;
    ForEachModelTable(M, [&](const auto&) { ++tables; });
    if (r.Get<int32_t>() != tables) Damaged();

    // First pass: every count and block must be there before anything changes.
    std::vector<int32_t> counts;
    ForEachModelTable(M, [&](const auto&) { counts.push_back(Count(r)); });
    size_t countersAt = r.Pos();
    ForEachCounterBlock(M, [&](const Integer*, size_t n) { r.Take(n * sizeof(Integer)); });
    size_t blocksAt = r.Pos();
    size_t k = 0;
    ForEachModelTable(M, [&](const auto& t) {
        size_t n = static_cast<size_t>(counts[k++]);
        size_t size = TTraitsOf<decltype(t)>::Rec + TTraitsOf<decltype(t)>::Par;
        if (n > (std::numeric_limits<size_t>::max)() / size) Damaged();
        r.Take(n * size);
    });
    std::string frame = GetText(r);
    if (!r.AtEnd()) Damaged();

    // Second pass: the tables take their counts and records.
    r.Seek(countersAt);
    ForEachCounterBlock(M, [&](Integer* p, size_t n) { std::memcpy(p, r.Take(n * sizeof(Integer)), n * sizeof(Integer)); });
    r.Seek(blocksAt);
    k = 0;
    ForEachModelTable(M, [&](auto& t) {
        int32_t n = counts[k++];
        t.SetCapacity(n);
        t.SetCount(n);
        using Tr = TTraitsOf<decltype(t)>;
        size_t bytes = static_cast<size_t>(n) * Tr::Rec;
        if (n > 0) std::memcpy(static_cast<void*>(t.Data()), r.Take(bytes), bytes);
        if constexpr (Tr::HasParallel) {
            size_t par = static_cast<size_t>(n) * Tr::Par;
            if (n > 0) std::memcpy(static_cast<void*>(t.ParData()), r.Take(par), par);
        }
    });
    M.PlanGrid = grid;
    // The address caches hold pointers into the old blocks.
    for (auto& c : M.IdCaches) c = BuildingModel::TIdCache{};
    state.FrameFileName = frame;
    State = state;
}

}  // namespace

// ---------------------------------------------------------------- stream file

std::string UndoStreamImage(const BuildingModel& M) {
    const TSerialisedListsView lists{M.Lists, M.CoreLists, M.Tanzaku};
    TMemoryStream s;
    s.WriteInt32(cStreamMagic);
    for (const TListPassInfo& p : SerialisedListPasses())
        if (p.InUndo) SaveListPass(p.Pass, lists, s);
    return s.Bytes();
}

namespace {

// The lists of a stream image, read apart from the model.
struct TStreamParts {
    TModelObjects Lists;
    TList_Tanzaku Tanzaku;
    TPlanCoreLists Core;
};

void ParseStreamImage(const std::string& Bytes, TStreamParts& P) {
    TMemoryStream s(Bytes);
    if (s.ReadInt32() != cStreamMagic) Damaged();
    const TSerialisedLists lists{P.Lists, P.Core, P.Tanzaku};
    for (const TListPassInfo& p : SerialisedListPasses())
        if (p.InUndo) LoadListPass(p.Pass, cUndoListVersion, lists, s);
    if (s.Position() != s.Size()) Damaged();
}

void CheckStreamAddresses(const TStreamParts& P) {
    if (!MemberAddressRefusal(P.Lists, &P.Tanzaku).empty()) throw EIntOverflow("Integer overflow");
}

// The stream part read, any failure named with its file and the reason in
// words: the stream's own errors are bare ("ストリーム読み込みエラー" for a
// cut or emptied file, "Integer overflow" for an address out of range).
void ParseStreamFile(const std::string& File, const std::string& Bytes, TStreamParts& P) {
    std::string why;
    try {
        ParseStreamImage(Bytes, P);
        CheckStreamAddresses(P);
        return;
    } catch (const EIntOverflow&) {
        why = "扱える範囲を超えた番地があります";
    } catch (const EReadError&) {
        why = Bytes.empty() ? "ファイルが空です（0 バイト）" : "ファイルが途中で切れているか、中身が壊れています";
    }
    throw EReadError("元に戻すデータのファイルが読み込めません（" + why + "）。\n" + File);
}

void ApplyStreamParts(TStreamParts& P, BuildingModel& M) {
    const TSerialisedLists live{M.Lists, M.CoreLists, M.Tanzaku};
    const TSerialisedLists read{P.Lists, P.Core, P.Tanzaku};
    for (const TListPassInfo& p : SerialisedListPasses())
        if (p.InUndo) TakeOverListOfPass(p.Pass, live, read);
}

}  // namespace

void ReadUndoStreamImage(const std::string& Bytes, BuildingModel& M) {
    TStreamParts parts;
    ParseStreamImage(Bytes, parts);
    ApplyStreamParts(parts, M);
}

// ---------------------------------------------------------------- soffit file

std::string UndoSoffitImage(const BuildingModel& M) { return SoffitFileImage(M.Lists.Nktn); }

void ReadUndoSoffitImage(const std::string& Bytes, BuildingModel& M) {
    TList_Nktn l;
    if (ReadSoffitFileBytes(Bytes, l) != 1) Damaged();
    M.Lists.Nktn = std::move(l);
}

// ---------------------------------------------------------------- slots

// The open document the snapshots are of.
static BuildingModel& SnapshotModel() { return Model(); }

namespace {

std::string PartFileOf(const std::string& Folder, int32_t Slot, const TUndoPartFile& P) {
    return P.FileName.empty() ? UndoSnapshotFile(Folder, Slot, P.Suffix.c_str()) : P.FileName;
}

// The tables of From in place of those of To, the counters and the grid
// with them; the address caches of To start again.
void TakeOverTables(BuildingModel& To, BuildingModel& From) {
    std::vector<void*> from;
    ForEachModelTable(From, [&](auto& t) { from.push_back(&t); });
    size_t k = 0;
    ForEachModelTable(To, [&](auto& t) {
        using std::swap;
        swap(t, *static_cast<std::remove_cvref_t<decltype(t)>*>(from[k++]));
    });
    std::vector<Integer*> counters;
    ForEachCounterBlock(From, [&](Integer* p, size_t) { counters.push_back(p); });
    k = 0;
    ForEachCounterBlock(To, [&](Integer* p, size_t n) { std::memcpy(p, counters[k++], n * sizeof(Integer)); });
    To.PlanGrid = From.PlanGrid;
    for (auto& c : To.IdCaches) c = BuildingModel::TIdCache{};
}

// What of a slot's model a drawing cannot hold, as the open of a project
// refuses it; empty when every value fits.
std::string SlotValueRefusal(const BuildingModel& M) { return SavedValueRefusal(M, true, true); }

}  // namespace

void WriteUndoSnapshot(const std::string& Folder, int32_t Slot, const TUndoEditorState& State,
                       const std::vector<TUndoPartFile>& Parts) {
    BuildingModel& m = SnapshotModel();
    std::vector<std::string> files = {UndoSnapshotFile(Folder, Slot, cMainSuffix),
                                      UndoSnapshotFile(Folder, Slot, cStreamSuffix),
                                      UndoSnapshotFile(Folder, Slot, cSoffitSuffix),
                                      UndoSnapshotFile(Folder, Slot, cCounterSuffix)};
    for (const TUndoPartFile& p : Parts) files.push_back(PartFileOf(Folder, Slot, p));
    for (const std::string& f : files) DropPending(f);
    try {
        WritePending(files[0], UndoMainImage(m, State));
        WritePending(files[1], UndoStreamImage(m));
        WritePending(files[2], UndoSoffitImage(m));
        WritePendingCounters(files[3], m.FixID);
        if (!FileExists(PendingName(files[3]))) throw EInOutError(FileWriteFailureText(PendingName(files[3]), errno));
        for (size_t i = 0; i < Parts.size(); ++i) WritePendingPart(files[4 + i], Parts[i].Bytes, Parts[i].Sum);
    } catch (const Exception& E) {
        for (const std::string& f : files) DropPending(f);
        throw EInOutError("元に戻すデータを書き込めません。\n" + E.Message());
    }
    for (const std::string& f : files) CommitPending(f);
}

void ReadUndoSnapshot(const std::string& Folder, int32_t Slot, TUndoEditorState& State,
                      std::vector<TUndoPartFile>* Parts) {
    BuildingModel& m = SnapshotModel();
    const std::string mainFile = UndoSnapshotFile(Folder, Slot, cMainSuffix);
    const std::string streamFile = UndoSnapshotFile(Folder, Slot, cStreamSuffix);
    const std::string soffitFile = UndoSnapshotFile(Folder, Slot, cSoffitSuffix);
    const std::string counterFile = UndoSnapshotFile(Folder, Slot, cCounterSuffix);
    // Every file of the slot is there, or nothing of it is read: a model
    // without its lists or a part without its model is no state of the plan.
    for (const std::string& f : {mainFile, streamFile, soffitFile}) RequirePresent(f, "図面");
    const std::string mainBytes = ReadWhole(mainFile);
    const std::string streamBytes = ReadWhole(streamFile);
    const std::string soffitBytes = ReadWhole(soffitFile);
    const TFixID counters = ReadCounters(counterFile);
    // Everything is read and checked before the model changes: the parts
    // by their sums, the model by its images and by the values a drawing
    // holds, read into a model of its own.
    if (Parts)
        for (TUndoPartFile& p : *Parts) {
            const std::string file = PartFileOf(Folder, Slot, p);
            RequirePresent(file, p.Name.empty() ? std::string("物件の設定") : p.Name);
            p.Present = true;
            p.Bytes = ReadPart(file, p.Name);
        }
    auto read = std::make_unique<BuildingModel>();
    TUndoEditorState state = State;
    ReadUndoMainImage(mainBytes, *read, state);
    TStreamParts lists;
    ParseStreamFile(streamFile, streamBytes, lists);
    ApplyStreamParts(lists, *read);
    ReadUndoSoffitImage(soffitBytes, *read);
    if (const std::string why = SlotValueRefusal(*read); !why.empty())
        throw EReadError("元に戻すデータの図面が壊れています（" + why + "）。");

    TakeOverTables(m, *read);
    State = state;
    const TSerialisedLists live{m.Lists, m.CoreLists, m.Tanzaku};
    const TSerialisedLists taken{read->Lists, read->CoreLists, read->Tanzaku};
    for (const TListPassInfo& p : SerialisedListPasses())
        if (p.InUndo) TakeOverListOfPass(p.Pass, live, taken);
    m.Lists.Nktn = std::move(read->Lists.Nktn);
    // The counters never fall below the identifiers the tables hold.
    RebuildFixIdCounters(m, TElementKindSet::All());
    m.FixID.RaiseTo(counters);
}

// ---------------------------------------------------------------- the ring

TUndoSnapshots::TUndoSnapshots(std::string Folder) : fFolder(std::move(Folder)) {
    fRing.OnChange = [this](TQUndo*) {
        if (OnChange) OnChange(CanUndo(), CanRedo());
    };
}

TUndoSnapshots::~TUndoSnapshots() {
    Watches.clear();
    ForgetImages();
}

const std::string& TUndoSnapshots::Folder() const {
    fResolved = fFolder.empty() ? gTmpPath : fFolder;
    // Never the working directory: without a temporary root yet, the
    // program's private one.
    if (fResolved.empty()) fResolved = ProgramTempRoot();
    if (!fResolved.empty() && fResolved.back() != '/') fResolved += '/';
    return fResolved;
}

TUndoEditorState TUndoSnapshots::CurrentState() const { return GetState ? GetState() : TUndoEditorState{}; }

int32_t TUndoSnapshots::NextSlot() const {
    int32_t p = fRing.Position();
    return p < fRing.Count() ? p + 1 : 0;
}

int32_t TUndoSnapshots::PrevSlot() const {
    int32_t p = fRing.Position();
    return p <= 0 ? fRing.Count() : p - 1;
}

void TUndoSnapshots::Start(int32_t Depth) {
    fRing.SetCount(Depth < 0 ? 0 : Depth);
    Restart();
}

void TUndoSnapshots::Restart() {
    fRing.Reset();
    fShown.clear();
    fShownParts.clear();
    fShownGenerations.clear();
    fShownImages.clear();
    ForgetImages();
    Push();
}

// ---------------------------------------------------------------- shared images

std::string TUndoSnapshots::ImageFile(size_t Part, uint64_t Image) const {
    return Folder() + cSnapshotBase + "G" + std::to_string(Image) + Parts[Part].Suffix;
}

const std::vector<uint64_t>* TUndoSnapshots::SlotImages(int32_t Slot) const {
    const size_t s = static_cast<size_t>(Slot);
    return Slot >= 0 && s < fSlotImages.size() && !fSlotImages[s].empty() ? &fSlotImages[s] : nullptr;
}

// Slot refers to Images from now on; the images it referred to before and
// no other slot does are deleted.
void TUndoSnapshots::ReferImages(int32_t Slot, std::vector<uint64_t> Images) {
    const size_t s = static_cast<size_t>(Slot);
    if (fSlotImages.size() <= s) fSlotImages.resize(s + 1);
    std::vector<uint64_t> old = std::move(fSlotImages[s]);
    fSlotImages[s] = std::move(Images);
    for (size_t i = 0; i < old.size(); ++i) {
        if (old[i] == 0) continue;
        bool used = false;
        for (const std::vector<uint64_t>& v : fSlotImages) used = used || (i < v.size() && v[i] == old[i]);
        if (!used && i < Parts.size()) {
            if (LaterImage(i) == old[i]) DropLater(i);
            else DeleteFile(ImageFile(i, old[i]));
            fImageSums.erase(old[i]);
        }
    }
}

// The image Part keeps for later is no slot's any more: it is never written.
void TUndoSnapshots::DropLater(size_t Part) {
    if (Part >= fLater.size()) return;
#ifndef NDEBUG
    fLaterSums.erase(fLater[Part]);
#endif
    fLater[Part] = 0;
}

void TUndoSnapshots::DropLaterImages() {
    for (size_t i = 0; i < fLater.size(); ++i) DropLater(i);
}

void TUndoSnapshots::BeforeChange(size_t Part) {
    const uint64_t later = LaterImage(Part);
    if (later == 0) return;
    // With the folder gone the slots went too: there is nothing to keep.
    if (!DirectoryExists(Folder())) {
        DropLater(Part);
        return;
    }
    const std::string bytes = Parts[Part].Image ? Parts[Part].Image() : std::string();
    const uint64_t sum = ImageSum(bytes);
#ifndef NDEBUG
    // The tests' build: a part changed before its owner said so would be
    // written here as the step's image.
    if (const auto was = fLaterSums.find(later); was != fLaterSums.end() && was->second != sum) {
        std::fprintf(stderr, "undo: %s changed before BeforeChange\n", Parts[Part].Suffix.c_str());
        std::abort();
    }
#endif
    const std::string file = ImageFile(Part, later);
    DropPending(file);
    try {
        WritePendingPart(file, bytes, sum);
    } catch (const Exception& E) {
        DropPending(file);
        throw EInOutError("元に戻すデータを書き込めません。\n" + E.Message());
    }
    CommitPending(file);
    fImageSums[later] = sum;
    DropLater(Part);
}

void TUndoSnapshots::ForgetImages() {
    std::vector<std::vector<uint64_t>> slots = std::move(fSlotImages);
    fSlotImages.clear();
    fImageSums.clear();
    fLater.clear();
#ifndef NDEBUG
    fLaterSums.clear();
#endif
    for (const std::vector<uint64_t>& v : slots)
        for (size_t i = 0; i < v.size() && i < Parts.size(); ++i) {
            const std::string file = v[i] ? ImageFile(i, v[i]) : std::string();
            if (!file.empty() && FileExists(file)) DeleteFile(file);
        }
}

// ---------------------------------------------------------------- steps

// The model as a snapshot holds it, without the editor state (its update
// time moves with every change), and the images of the parts kept by image.
std::string TUndoSnapshots::ModelImage(const std::vector<TUndoPartFile>& Parts) const {
    const BuildingModel& m = SnapshotModel();
    std::string image = UndoMainImage(m, {}) + UndoStreamImage(m) + UndoSoffitImage(m);
    for (size_t i = 0; i < Parts.size(); ++i) {
        if (GenerationPart(i)) continue;
        const uint64_t n = Parts[i].Bytes.size();
        image.append(reinterpret_cast<const char*>(&n), sizeof n);
        image += Parts[i].Bytes;
    }
    return image;
}

// The images of the parts kept by image; those of the others are taken
// only when written.
std::vector<TUndoPartFile> TUndoSnapshots::PartImages() const {
    std::vector<TUndoPartFile> images;
    for (size_t i = 0; i < Parts.size(); ++i) {
        const TUndoProjectPart& p = Parts[i];
        TUndoPartFile f{p.Suffix, {}, true, {}, p.Name, {}};
        if (!GenerationPart(i) && p.Image) f.Bytes = p.Image();
        images.push_back(std::move(f));
    }
    return images;
}

void TUndoSnapshots::Push() {
    try {
        PushSlot();
    } catch (...) {
        fBehind = true;
        throw;
    }
    fBehind = false;
}

void TUndoSnapshots::PushSlot() {
    fLastPushFoundNoChange = false;
    StartAgainWhenFolderGone();
    std::vector<TUndoPartFile> parts = PartImages();
    // A part kept by generation is imaged again only when it changed since
    // the current slot; otherwise the new slot refers to the same image, as
    // it does when the part was worked over to the image it had.
    std::vector<uint64_t> generations(Parts.size(), 0), images(Parts.size(), 0);
    std::vector<TUndoPartFile> changed;
    // A step whose model or other parts changed is a step whatever its
    // Later parts hold: their images wait until they are needed.
    std::string image = ModelImage(parts);
    const bool step = fShown.empty() || image != fShown;
    std::vector<size_t> later;
#ifndef NDEBUG
    std::vector<uint64_t> laterSums;
#endif
    bool partChanged = false;
    for (size_t i = 0; i < Parts.size(); ++i) {
        if (!GenerationPart(i)) continue;
        generations[i] = Parts[i].Generation();
        const uint64_t shown = i < fShownImages.size() ? fShownImages[i] : 0;
        images[i] = shown;
        const bool partStale = shown == 0 || i >= fShownGenerations.size() || fShownGenerations[i] != generations[i];
        if (partStale && Parts[i].Later && step) {
            images[i] = fNextImage++;
            later.push_back(i);
#ifndef NDEBUG
            laterSums.push_back(ImageSum(Parts[i].Image ? Parts[i].Image() : std::string()));
#endif
        } else if (partStale) {
            TUndoPartFile f = parts[i];
            if (Parts[i].Image) f.Bytes = Parts[i].Image();
            f.Sum = ImageSum(f.Bytes);
            const auto was = shown ? fImageSums.find(shown) : fImageSums.end();
            if (was == fImageSums.end() || was->second != *f.Sum) {
                images[i] = fNextImage++;
                f.FileName = ImageFile(i, images[i]);
                changed.push_back(std::move(f));
            }
        }
        partChanged = partChanged || images[i] != shown;
    }
#ifndef NDEBUG
    CheckUnchangedParts(generations);
#endif
    // A command that changed nothing leaves nothing to undo; a part worked
    // over to its image is that image still.
    if (!fShown.empty() && image == fShown && !partChanged) {
        fShownGenerations = std::move(generations);
        fLastPushFoundNoChange = true;
        return;
    }
    // The slot is complete on disk before the ring moves on: its own files
    // and the images it is the first to refer to.
    std::vector<TUndoPartFile> files;
    for (size_t i = 0; i < parts.size(); ++i)
        if (!GenerationPart(i)) files.push_back(parts[i]);
    // A changed part's image moves over: the results' images are the size
    // of the model many times, and each is held once.
    std::vector<uint64_t> sums;
    for (TUndoPartFile& f : changed) {
        sums.push_back(*f.Sum);
        files.push_back(std::move(f));
    }
    changed.clear();
    const int32_t slot = NextSlot();
    WriteUndoSnapshot(Folder(), slot, CurrentState(), files);
    for (size_t i = 0, k = 0; i < Parts.size(); ++i)
        if (GenerationPart(i) && images[i] != (i < fShownImages.size() ? fShownImages[i] : 0) &&
            std::find(later.begin(), later.end(), i) == later.end())
            fImageSums[images[i]] = sums[k++];
    ReferImages(slot, images);
    fLater.resize(Parts.size(), 0);
    for (size_t k = 0; k < later.size(); ++k) {
        fLater[later[k]] = images[later[k]];
#ifndef NDEBUG
        fLaterSums[images[later[k]]] = laterSums[k];
#endif
    }
    fRing.OnSave = nullptr;
    fRing.Push();
    fShown = std::move(image);
    fShownParts.clear();
    for (const TUndoPartFile& p : parts) fShownParts.push_back(p.Bytes);
    fShownGenerations = std::move(generations);
    fShownImages = std::move(images);
}

#ifndef NDEBUG
// The tests' build: a part whose number stayed holds the image the current
// slot refers to, or a command changed it without marking it, and undo
// would give back a state that never was.
void TUndoSnapshots::CheckUnchangedParts(const std::vector<uint64_t>& Generations) const {
    for (size_t i = 0; i < Parts.size(); ++i) {
        if (!GenerationPart(i) || !Parts[i].Image || i >= fShownGenerations.size() || i >= fShownImages.size()) continue;
        if (fShownImages[i] == 0 || fShownGenerations[i] != Generations[i]) continue;
        const auto written = fImageSums.find(fShownImages[i]);
        const auto later = fLaterSums.find(fShownImages[i]);
        const uint64_t* sum = written != fImageSums.end() ? &written->second
                              : later != fLaterSums.end() ? &later->second
                                                          : nullptr;
        if (!sum || *sum == ImageSum(Parts[i].Image())) continue;
        std::fprintf(stderr, "undo: %s changed without a new change number\n", Parts[i].Suffix.c_str());
        std::abort();
    }
}
#endif

// The slots lie in the temporary folder: with it gone (removed by hand or
// by a cleaner), they are gone too, and the history starts again from now
// in the folder made again.
void TUndoSnapshots::StartAgainWhenFolderGone() {
    const std::string& folder = Folder();
    if (DirectoryExists(folder)) return;
    if (!ForceDirectories(folder))
        throw EInOutError("元に戻すデータを書き込めません。\n" + FileWriteFailureText(folder, errno));
    fRing.Reset();
    fShown.clear();
    fShownParts.clear();
    fShownGenerations.clear();
    fShownImages.clear();
    fSlotImages.clear();
    fImageSums.clear();
    fLater.clear();
#ifndef NDEBUG
    fLaterSums.clear();
#endif
}

void TUndoSnapshots::ShowCurrent() {
    const std::vector<TUndoPartFile> parts = PartImages();
    fShown = ModelImage(parts);
    fShownParts.clear();
    for (const TUndoPartFile& p : parts) fShownParts.push_back(p.Bytes);
    fShownGenerations.assign(Parts.size(), 0);
    for (size_t i = 0; i < Parts.size(); ++i)
        if (GenerationPart(i)) fShownGenerations[i] = Parts[i].Generation();
    const std::vector<uint64_t>* images = SlotImages(fRing.Position());
    fShownImages = images ? *images : std::vector<uint64_t>(Parts.size(), 0);
    fShownImages.resize(Parts.size(), 0);
}

// The slot read back, then each part whose image there differs from its
// current one. A part changed since the current slot was written was
// changed outside the steps (a settings dialog of its own): it stays, as
// does a part the slot has no file of. Whether a part goes back is decided
// for all of them before any is given back (one may change another: the
// results' members bring their flags).
void TUndoSnapshots::ReadSlot(int32_t Slot, TUndoEditorState& State) {
    const std::vector<uint64_t>* slotImages = SlotImages(Slot);
    // The parts to read (by their index in Parts) and those that go back.
    std::vector<TUndoPartFile> parts;
    std::vector<size_t> of;
    std::vector<bool> restore(Parts.size(), false);
    fKept.assign(Parts.size(), false);
    for (size_t i = 0; i < Parts.size(); ++i) {
        const TUndoProjectPart& p = Parts[i];
        TUndoPartFile f{p.Suffix, {}, false, {}, p.Name, {}};
        if (GenerationPart(i)) {
            const uint64_t image = slotImages && i < slotImages->size() ? (*slotImages)[i] : 0;
            const uint64_t shown = i < fShownImages.size() ? fShownImages[i] : 0;
            const bool changedOutside = i >= fShownGenerations.size() || fShownGenerations[i] != p.Generation();
            // The same image as now: nothing to read.
            fKept[i] = changedOutside || (image != shown && (image == 0 || !p.Restore));
            restore[i] = image != shown && !fKept[i];
            if (!restore[i]) continue;
            f.FileName = ImageFile(i, image);
        }
        parts.push_back(std::move(f));
        of.push_back(i);
    }
    // The images kept for later of the parts that go back are written
    // before anything changes: a failure leaves everything as it was.
    for (size_t i = 0; i < Parts.size(); ++i)
        if (restore[i]) BeforeChange(i);
    ReadUndoSnapshot(Folder(), Slot, State, &parts);
    for (size_t k = 0; k < parts.size(); ++k) {
        const size_t i = of[k];
        const TUndoProjectPart& p = Parts[i];
        if (!parts[k].Present || !p.Restore) {
            if (restore[i]) fKept[i] = true;
            restore[i] = false;
            continue;
        }
        if (GenerationPart(i)) continue;
        const std::string now = p.Image ? p.Image() : std::string();
        restore[i] = now != parts[k].Bytes && !(i < fShownParts.size() && now != fShownParts[i]);
    }
    for (size_t k = 0; k < parts.size(); ++k)
        if (restore[of[k]]) Parts[of[k]].Restore(parts[k].Bytes);
}

// After a step back or forth: a part kept as it was is not what the slot
// refers to, the next step images it again.
void TUndoSnapshots::ShowCurrentAfterRead() {
    ShowCurrent();
    for (size_t i = 0; i < fKept.size() && i < fShownImages.size(); ++i)
        if (fKept[i]) fShownImages[i] = 0;
}

bool TUndoSnapshots::Step(bool Back) {
    if (Back ? !CanUndo() : !CanRedo()) return false;
    const char* cannot = Back ? "元に戻せません。" : "やり直せません。";
    const std::string folder = Folder();
    if (!DirectoryExists(folder)) {
        // The slots went with the folder: the history starts again from the
        // state now, which stays as it is.
        std::string again;
        try {
            Restart();
            again = "元に戻すデータのフォルダを作り直しました。ここからの変更は元に戻せます。";
        } catch (const Exception& E) {
            again = E.Message();
        }
        throw EReadError("元に戻すデータのフォルダがありません（" + folder + "）。\n" + again + "\n" + cannot +
                         "図面と計算結果は今のままです。");
    }
    TUndoEditorState state = CurrentState();
    try {
        ReadSlot(Back ? PrevSlot() : NextSlot(), state);
    } catch (const EReadError& E) {
        throw EReadError(E.Message() + "\n" + cannot + "図面と計算結果は今のままです。");
    } catch (const EInOutError& E) {
        throw EInOutError(E.Message() + "\n" + cannot + "図面と計算結果は今のままです。");
    }
    fRing.OnLoad = nullptr;
    if (Back) fRing.Undo();
    else fRing.Redo();
    ShowCurrentAfterRead();
    if (SetState) SetState(state);
    return true;
}

bool TUndoSnapshots::TakeBack() {
    if (fShown.empty() || fRing.Position() < 0) return false;
    if (ModelImage(PartImages()) == fShown) return false;
    if (fBehind || !DirectoryExists(Folder()))
        throw EReadError("元に戻すデータに直前の変更が書き込まれていないため、途中までの変更を取り消せません。");
    TUndoEditorState state = CurrentState();
    ReadSlot(fRing.Position(), state);
    ShowCurrentAfterRead();
    if (SetState) SetState(state);
    return true;
}

bool TUndoSnapshots::Undo() { return Step(true); }

bool TUndoSnapshots::Redo() { return Step(false); }
