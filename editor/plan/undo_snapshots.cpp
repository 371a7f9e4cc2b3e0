#include "editor/plan/undo_snapshots.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/paths/program_paths.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_table_set.h"
#include "model/tables/serialised_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/byte_reader.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "project/nktn_data_file.h"

namespace {

constexpr const char* cSnapshotBase = "~QMTHOUSE_PLAN";
constexpr const char* cMainSuffix = ".TMP";
constexpr const char* cStreamSuffix = "_Stream.TMP";
constexpr const char* cSoffitSuffix = "_Nktn.TMP";
constexpr const char* cCounterSuffix = "_FixID.TMP";
// Marks our own images: a file of another program or run is not read.
constexpr int32_t cMainMagic = 0x554E504E;    // "NPNU"
constexpr int32_t cStreamMagic = 0x534E504E;  // "NPNS"

// Every table of the model, in the order they are written and restored.
template <class M, class F>
void ForEachTable(M& m, F&& f) {
    f(m.Rooms), f(m.Grids), f(m.AxisPosX), f(m.AxisPosY), f(m.AxisLines), f(m.Columns), f(m.Beams);
    f(m.Sills), f(m.Sleepers), f(m.NunoKiso), f(m.BetaKiso), f(m.KisoBlocks), f(m.Dampers), f(m.KisoTuka);
    f(m.GroundBeams), f(m.Joists), f(m.JoistLedgers), f(m.Floors), f(m.FloorOpenings);
    ForEachRoofTable(m.RoofTables(), [&](auto& t, int) { f(t); });
    f(m.RoofRec40);
    f(m.Kana), f(m.ShikuEnds), f(m.AnkBolts), f(m.Hiuchi);
    f(m.Walls), f(m.Hagara), f(m.Openings), f(m.Perimeters), f(m.Bolts), f(m.Annotations), f(m.NukiInfo);
    f(m.Nuki), f(m.KerabaAreas), f(m.HoldDowns), f(m.DummyMembers), f(m.WallGrooves), f(m.TempGrids);
    f(m.Canopies), f(m.FloorSpacers), f(m.OpeningFrames);
}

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

void Damaged() { throw EReadError("元に戻すデータが壊れています。"); }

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

std::string ReadWhole(const std::string& File) {
    TMemoryStream s;
    s.LoadFromFile(File);
    return s.Bytes();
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
    ForEachTable(M, [&](const auto&) { ++tables; });
    Put(out, tables);
    ForEachTable(M, [&](const auto& t) { Put(out, t.Count()); });
    ForEachCounterBlock(M, [&](const Integer* p, size_t n) { PutBytes(out, p, n * sizeof(Integer)); });
    ForEachTable(M, [&](const auto& t) {
        using Tr = TTraitsOf<decltype(t)>;
        auto& table = const_cast<std::remove_cvref_t<decltype(t)>&>(t);
        size_t n = static_cast<size_t>(t.Count());
        PutBytes(out, table.Data(), n * Tr::Rec);
        if constexpr (Tr::HasParallel) PutBytes(out, table.ParData(), n * Tr::Par);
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
    ForEachTable(M, [&](const auto&) { ++tables; });
    if (r.Get<int32_t>() != tables) Damaged();

    // First pass: every count and block must be there before anything changes.
    std::vector<int32_t> counts;
    ForEachTable(M, [&](const auto&) { counts.push_back(Count(r)); });
    size_t countersAt = r.Pos();
    ForEachCounterBlock(M, [&](const Integer*, size_t n) { r.Take(n * sizeof(Integer)); });
    size_t blocksAt = r.Pos();
    size_t k = 0;
    ForEachTable(M, [&](const auto& t) {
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
    ForEachTable(M, [&](auto& t) {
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

void WriteUndoSnapshot(const std::string& Folder, int32_t Slot, const TUndoEditorState& State,
                       const std::vector<TUndoPartFile>& Parts) {
    BuildingModel& m = SnapshotModel();
    std::vector<std::string> files = {UndoSnapshotFile(Folder, Slot, cMainSuffix),
                                      UndoSnapshotFile(Folder, Slot, cStreamSuffix),
                                      UndoSnapshotFile(Folder, Slot, cSoffitSuffix),
                                      UndoSnapshotFile(Folder, Slot, cCounterSuffix)};
    for (const TUndoPartFile& p : Parts) files.push_back(UndoSnapshotFile(Folder, Slot, p.Suffix.c_str()));
    for (const std::string& f : files) DropPending(f);
    try {
        WritePending(files[0], UndoMainImage(m, State));
        WritePending(files[1], UndoStreamImage(m));
        WritePending(files[2], UndoSoffitImage(m));
        std::string counterName = ExtractFileName(PendingName(files[3]));
        m.FixID.SaveToIni(Folder, counterName);
        if (!FileExists(PendingName(files[3]))) throw EInOutError(FileWriteFailureText(PendingName(files[3]), errno));
        for (size_t i = 0; i < Parts.size(); ++i) WritePending(files[4 + i], Parts[i].Bytes);
    } catch (const Exception& E) {
        for (const std::string& f : files) DropPending(f);
        throw EInOutError("元に戻すデータを書き込めません。\n" + E.Message());
    }
    for (const std::string& f : files) CommitPending(f);
}

bool ReadUndoSnapshot(const std::string& Folder, int32_t Slot, TUndoEditorState& State,
                      std::vector<TUndoPartFile>* Parts) {
    BuildingModel& m = SnapshotModel();
    std::string mainFile = UndoSnapshotFile(Folder, Slot, cMainSuffix);
    std::string streamFile = UndoSnapshotFile(Folder, Slot, cStreamSuffix);
    std::string soffitFile = UndoSnapshotFile(Folder, Slot, cSoffitSuffix);
    std::string counterFile = UndoSnapshotFile(Folder, Slot, cCounterSuffix);
    bool haveMain = FileExists(mainFile);
    std::string mainBytes = haveMain ? ReadWhole(mainFile) : std::string();
    bool haveStream = FileExists(streamFile);
    std::string streamBytes = haveStream ? ReadWhole(streamFile) : std::string();
    bool haveSoffit = FileExists(soffitFile);
    std::string soffitBytes = haveSoffit ? ReadWhole(soffitFile) : std::string();
    if (Parts)
        for (TUndoPartFile& p : *Parts) {
            const std::string file = UndoSnapshotFile(Folder, Slot, p.Suffix.c_str());
            p.Present = FileExists(file);
            p.Bytes = p.Present ? ReadWhole(file) : std::string();
        }
    // Everything is read and checked before the model changes.
    TStreamParts parts;
    if (haveStream) ParseStreamImage(streamBytes, parts);
    BuildingModel soffit;
    if (haveSoffit) ReadUndoSoffitImage(soffitBytes, soffit);
    if (haveMain) ReadUndoMainImage(mainBytes, m, State);
    if (haveStream) ApplyStreamParts(parts, m);
    if (haveSoffit) m.Lists.Nktn = std::move(soffit.Lists.Nktn);
    if (FileExists(counterFile)) m.FixID.LoadFromIni(Folder, ExtractFileName(counterFile), 0);
    return haveMain;
}

// ---------------------------------------------------------------- the ring

TUndoSnapshots::TUndoSnapshots(std::string Folder) : fFolder(std::move(Folder)) {
    fRing.OnChange = [this](TQUndo*) {
        if (OnChange) OnChange(CanUndo(), CanRedo());
    };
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
    Push();
}

// The model as a snapshot holds it, without the editor state (its update
// time moves with every change), and the parts' images.
std::string TUndoSnapshots::ModelImage(const std::vector<TUndoPartFile>& Parts) const {
    const BuildingModel& m = SnapshotModel();
    std::string image = UndoMainImage(m, {}) + UndoStreamImage(m) + UndoSoffitImage(m);
    for (const TUndoPartFile& p : Parts) {
        const uint64_t n = p.Bytes.size();
        image.append(reinterpret_cast<const char*>(&n), sizeof n);
        image += p.Bytes;
    }
    return image;
}

std::vector<TUndoPartFile> TUndoSnapshots::PartImages() const {
    std::vector<TUndoPartFile> images;
    for (const TUndoProjectPart& p : Parts) images.push_back({p.Suffix, p.Image ? p.Image() : std::string(), true});
    return images;
}

void TUndoSnapshots::Push() {
    // A command that changed nothing leaves nothing to undo.
    const std::vector<TUndoPartFile> parts = PartImages();
    std::string image = ModelImage(parts);
    if (!fShown.empty() && image == fShown) return;
    // The slot is complete on disk before the ring moves on.
    WriteUndoSnapshot(Folder(), NextSlot(), CurrentState(), parts);
    fRing.OnSave = nullptr;
    fRing.Push();
    fShown = std::move(image);
    fShownParts.clear();
    for (const TUndoPartFile& p : parts) fShownParts.push_back(p.Bytes);
}

void TUndoSnapshots::ShowCurrent() {
    const std::vector<TUndoPartFile> parts = PartImages();
    fShown = ModelImage(parts);
    fShownParts.clear();
    for (const TUndoPartFile& p : parts) fShownParts.push_back(p.Bytes);
}

// The slot read back, then each part whose image there differs from its
// current one. A part changed since the current slot was written was
// changed outside the steps (a settings dialog of its own): it stays, as
// does a part the slot has no file of.
bool TUndoSnapshots::ReadSlot(int32_t Slot, TUndoEditorState& State) {
    std::vector<TUndoPartFile> parts;
    for (const TUndoProjectPart& p : Parts) parts.push_back({p.Suffix, {}, false});
    const bool read = ReadUndoSnapshot(Folder(), Slot, State, &parts);
    for (size_t i = 0; i < parts.size(); ++i) {
        const TUndoProjectPart& p = Parts[i];
        if (!parts[i].Present || !p.Restore) continue;
        const std::string now = p.Image ? p.Image() : std::string();
        if (now == parts[i].Bytes) continue;
        if (i < fShownParts.size() && now != fShownParts[i]) continue;
        p.Restore(parts[i].Bytes);
    }
    return read;
}

bool TUndoSnapshots::Undo() {
    if (!CanUndo()) return false;
    TUndoEditorState state = CurrentState();
    ReadSlot(PrevSlot(), state);
    fRing.OnLoad = nullptr;
    fRing.Undo();
    ShowCurrent();
    if (SetState) SetState(state);
    return true;
}

bool TUndoSnapshots::Redo() {
    if (!CanRedo()) return false;
    TUndoEditorState state = CurrentState();
    ReadSlot(NextSlot(), state);
    fRing.OnLoad = nullptr;
    fRing.Redo();
    ShowCurrent();
    if (SetState) SetState(state);
    return true;
}
