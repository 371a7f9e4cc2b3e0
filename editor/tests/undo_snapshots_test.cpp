// Undo snapshots: a slot brings every table back byte for byte, a sequence
// of edits is walked back and forth exactly (also after the ring wrapped),
// and a slot that cannot be written leaves the history as it was.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/plan/undo_snapshots.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_table_list.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tables/serialised_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/serialised_list_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

class TTempFolder {
public:
    const std::string& Path() const { return fPath; }

private:
    TScratchFolder fFolder;
    std::string fPath = fFolder.Path();
};

// The bytes of a table's records (and its parallel entries), as an
// independent view of what the model holds.
template <class Tab>
std::string Bytes(Tab& T) {
    std::string s(reinterpret_cast<const char*>(T.Data()), static_cast<size_t>(T.Count()) * sizeof(*T.Data()));
    s = std::to_string(T.Count()) + ":" + s;
    return s;
}
template <class Tab>
std::string BytesWithPar(Tab& T) {
    return Bytes(T) + std::string(reinterpret_cast<const char*>(T.ParData()),
                                  static_cast<size_t>(T.Count()) * sizeof(*T.ParData()));
}

// A table compare over the tables the edits below touch, and a few others.
struct TTables {
    std::string Beams, Columns, Walls, Floors, RoofFaces, Kana, Rosu, Counters, Nktn;
    bool operator==(const TTables&) const = default;
};

TTables Snapshot(BuildingModel& M) {
    TTables t;
    t.Beams = Bytes(M.Beams);
    t.Columns = Bytes(M.Columns);
    t.Walls = Bytes(M.Walls);
    t.Floors = BytesWithPar(M.Floors);
    t.RoofFaces = BytesWithPar(M.RoofFaces);
    t.Kana = Bytes(M.Kana);
    t.Rosu = BytesWithPar(M.Rosu);
    t.Counters = std::to_string(M.RosuKindCount[2]) + "," + std::to_string(M.TaruKindCount);
    t.Nktn = std::to_string(M.Lists.Nktn.Count());
    return t;
}

// Every byte of a record set to something that is not zero. The bytes lie
// in 1..64: any eight of them read as a number well within what a drawing
// holds (an exponent byte of at most 0x40 is below 2^17), so a slot of
// such records is not refused for its values; their identifiers are
// numbers of the seed.
template <class Rec>
Rec Filled(uint8_t Seed) {
    Rec r;
    auto* p = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < sizeof(Rec); ++i) p[i] = static_cast<unsigned char>(1 + (Seed + i * 7) % 64);
    // The identifier within an address's local part, as a drawing holds it.
    if constexpr (requires { r.ID; }) r.ID = 1000 + Seed;
    return r;
}

// The files of the shared images in Folder.
int SharedImages(const std::string& Folder) {
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(Folder))
        n += f.path().filename().string().rfind("~QMTHOUSE_PLANG", 0) == 0;
    return n;
}
std::vector<std::string> SharedImageFiles(const std::string& Folder) {
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(Folder))
        if (f.path().filename().string().rfind("~QMTHOUSE_PLANG", 0) == 0) files.push_back(f.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Edit k: one more beam, and every third edit a wall and a floor panel.
void Edit(BuildingModel& M, int K) {
    M.Beams.Append(Filled<TBeamRec>(static_cast<uint8_t>(K)));
    if (K % 3 == 0) {
        M.Walls.Append(Filled<TWallRec>(static_cast<uint8_t>(K + 50)));
        int32_t i = M.Floors.Append(Filled<TFlplRec>(static_cast<uint8_t>(K + 90)));
        M.Floors.Par(i) = Filled<TFlplShapeRec>(static_cast<uint8_t>(K + 120));
    }
    if (K % 2 == 0) M.Beams[1] = Filled<TBeamRec>(static_cast<uint8_t>(200 + K));
    M.RosuKindCount[2] = K;
}

// Edits First..Last, each a step, the results changed by Change at every
// even one; then undone to the oldest slot. The results at each slot, the
// newest first.
std::vector<std::string> RoundTheRing(TUndoSnapshots& Undo, BuildingModel& M, const std::string& Results, int First,
                                      int Last, const std::function<void(const std::string&)>& Change) {
    for (int k = First; k <= Last; ++k) {
        Edit(M, k);
        if (k % 2 == 0) Change("R" + std::to_string(k));
        Undo.Push();
    }
    std::vector<std::string> seen{Results};
    while (Undo.CanUndo()) {
        if (!Undo.Undo()) break;
        seen.push_back(Results);
    }
    return seen;
}

class UndoSnapshotsTest : public ::testing::Test {
protected:
    TScopedModel model;
    TTempFolder folder;
    TUndoEditorState state;
    TUndoSnapshots undo{folder.Path()};
    std::vector<std::pair<bool, bool>> buttons;

    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        undo.GetState = [this] { return state; };
        undo.SetState = [this](const TUndoEditorState& s) { state = s; };
        undo.OnChange = [this](bool u, bool r) { buttons.emplace_back(u, r); };
    }
};

TEST_F(UndoSnapshotsTest, SlotBringsEveryTableBackByteForByte) {
    BuildingModel& m = *model;
    Edit(m, 3);
    m.Columns.Append(Filled<TColmRec>(9));
    int32_t f = m.RoofFaces.Append(Filled<TRoofFaceRec>(11));
    m.RoofFaces.Par(f) = 1;
    int32_t r = m.Rosu.Append(Filled<TRosuRec>(13));
    m.Rosu.Par(r) = Filled<TRosuExtRec>(17);
    m.Kana.Append(Filled<TKanaRec>(21));
    m.TaruKindCount = 42;
    m.PlanGrid = {1, 2, 3, 4};
    TTables before = Snapshot(m);
    std::string lists = UndoStreamImage(m);
    state = {45000.25, true, "/frames/A3.dxf"};

    WriteUndoSnapshot(folder.Path(), 4, state);
    for (const char* suffix : {".TMP", "_Stream.TMP", "_Nktn.TMP", "_FixID.TMP"})
        EXPECT_TRUE(FileExists(folder.Path() + "~QMTHOUSE_PLAN4" + suffix)) << suffix;

    ClearBuildingModel();
    ClearRoofData();
    m.PlanGrid = {};
    TUndoEditorState back;
    ReadUndoSnapshot(folder.Path(), 4, back);
    EXPECT_EQ(Snapshot(m), before);
    EXPECT_EQ(UndoStreamImage(m), lists);
    EXPECT_EQ(m.TaruKindCount, 42);
    EXPECT_EQ(m.PlanGrid.PitchY, 4);
    EXPECT_EQ(back.UpdateTime, 45000.25);
    EXPECT_TRUE(back.Modified);
    EXPECT_EQ(back.FrameFileName, "/frames/A3.dxf");
    // Capacities come back as the counts.
    EXPECT_EQ(m.Beams.Capacity(), m.Beams.Count());
    EXPECT_EQ(m.Hagara.Capacity(), 0);
}

// Every table of the model, one record each (with its parallel entry), is
// kept by a step and given back by its undo, and emptied again by the redo:
// 57 tables, each checked by itself.
TEST_F(UndoSnapshotsTest, TheHistoryKeepsAndGivesBackEveryTable) {
    BuildingModel& m = *model;
    undo.Start(5);
    int tables = 0;
    ForEachModelTable(m, [&](auto& t) {
        using Rec = std::remove_cvref_t<decltype(*t.Data())>;
        const auto seed = static_cast<uint8_t>(++tables);
        const int32_t i = t.Append(Filled<Rec>(seed));
        if constexpr (requires { t.Par(i); }) t.Par(i) = Filled<std::remove_cvref_t<decltype(t.Par(i))>>(seed + 100);
    });
    EXPECT_EQ(tables, 57);
    const auto bytes = [&m] {
        std::vector<std::string> v;
        ForEachModelTable(m, [&v](auto& t) {
            if constexpr (requires { t.ParData(); }) v.push_back(BytesWithPar(t));
            else v.push_back(Bytes(t));
        });
        return v;
    };
    const std::vector<std::string> filled = bytes();
    undo.Push();
    ForEachModelTable(m, [](auto& t) { t.SetCount(0); });
    const std::vector<std::string> emptied = bytes();
    undo.Push();
    ASSERT_TRUE(undo.Undo());
    const std::vector<std::string> back = bytes();
    ASSERT_EQ(back.size(), filled.size());
    for (size_t i = 0; i < filled.size(); ++i) {
        EXPECT_EQ(back[i], filled[i]) << "table " << i + 1;
        EXPECT_EQ(back[i].rfind("1:", 0), 0u) << "table " << i + 1;
    }
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(bytes(), emptied);
}

#ifndef NDEBUG
// The tests' build checks every step: a part whose image changed while its
// number stayed (a command that changed the results without marking them)
// stops the program at the step, naming the part, before undo could give
// back a state that never was.
// Imaging the model for a step only reads it: every table keeps its layout
// and no record is reached for writing, so the indexes over the tables
// (the plan index of the picks and the joints among them) stay as built.
TEST_F(UndoSnapshotsTest, AStepLeavesEveryTableAsTheIndexesSawIt) {
    BuildingModel& m = *model;
    undo.Start(5);
    int tables = 0;
    ForEachModelTable(m, [&](auto& t) {
        using Rec = std::remove_cvref_t<decltype(*t.Data())>;
        t.Append(Filled<Rec>(static_cast<uint8_t>(++tables)));
    });
    const auto seen = [&m] {
        std::vector<std::pair<uint64_t, uint64_t>> v;
        ForEachModelTable(std::as_const(m), [&v](const auto& t) { v.emplace_back(t.LayoutStamp(), t.Reaches()); });
        return v;
    };
    const auto before = seen();
    ASSERT_EQ(before.size(), 57u);
    undo.Push();
    EXPECT_EQ(seen(), before);
    // A second step with one table changed between: the others stay too.
    m.Beams.Append(Filled<TBeamRec>(1));
    const auto changed = seen();
    undo.Push();
    EXPECT_EQ(seen(), changed);
}

TEST_F(UndoSnapshotsTest, APartChangedWithoutItsNumberStopsTheTestsBuild) {
    std::string results = "R0";
    const uint64_t generation = 7;
    undo.Parts.push_back({"_Res.TMP", [&] { return results; }, [&](const std::string& B) { results = B; },
                          [&] { return generation; }, "計算結果"});
    undo.Start(3);
    Edit(*model, 1);
    undo.Push();
    results = "R1";
    Edit(*model, 2);
    EXPECT_DEATH(undo.Push(), "_Res.TMP changed without a new change number");
}
#endif

// Every list the plan file stores, and every list only undo keeps, comes
// back from a slot: the bytes of each stream pass after undo equal those
// before, and the fixture gave each pass something to carry.
TEST_F(UndoSnapshotsTest, SlotBringsEveryStoredListBack) {
    BuildingModel& m = *model;
    PlanCoreLists().Clear();
    OpenTanzakuList().Clear();
    const TSerialisedLists live{m.Lists, PlanCoreLists(), OpenTanzakuList()};
    auto pass = [&](const TListPassInfo& p) {
        TMemoryStream s;
        SaveListPass(p.Pass, {live.Objects, live.Core, live.StripPlates}, s);
        return s.Bytes();
    };
    std::vector<const TListPassInfo*> stored;
    for (const TListPassInfo& p : SerialisedListPasses()) {
        if (PlanFileWritesPass(p)) {
            EXPECT_TRUE(p.InUndo) << p.Name << " is in the plan file but not in undo";
        }
        if (p.InUndo) stored.push_back(&p);
    }
    std::vector<std::string> empty, filled;
    for (const TListPassInfo* p : stored) empty.push_back(pass(*p));
    WriteUndoSnapshot(folder.Path(), 0, state);
    FillSerialisedLists(live);
    for (const TListPassInfo* p : stored) filled.push_back(pass(*p));
    for (size_t k = 0; k < stored.size(); ++k) EXPECT_NE(filled[k], empty[k]) << stored[k]->Name << " left empty";
    WriteUndoSnapshot(folder.Path(), 1, state);

    TUndoEditorState back;
    ReadUndoSnapshot(folder.Path(), 0, back);
    for (size_t k = 0; k < stored.size(); ++k) EXPECT_EQ(pass(*stored[k]), empty[k]) << stored[k]->Name;
    ReadUndoSnapshot(folder.Path(), 1, back);
    for (size_t k = 0; k < stored.size(); ++k) {
        // Figures take a new identifier whenever they are added, loaded ones too.
        if (stored[k]->Pass == TListPass::DXFData) continue;
        EXPECT_EQ(pass(*stored[k]), filled[k]) << stored[k]->Name;
    }
    ASSERT_EQ(m.Lists.DXFData.Count(), 1);
    EXPECT_EQ(m.Lists.DXFData.GetItem(0).FileName, "図面.dxf");
    EXPECT_EQ(m.Lists.DXFData.GetItem(0).RelX, 5);
    EXPECT_EQ(PlanCoreLists().Danmen->Count(), 1);
    EXPECT_EQ(OpenTanzakuList().Count(), 1);
    PlanCoreLists().Clear();
    OpenTanzakuList().Clear();
}

TEST_F(UndoSnapshotsTest, DamagedOrMissingSlotLeavesTheModel) {
    BuildingModel& m = *model;
    Edit(m, 1);
    WriteUndoSnapshot(folder.Path(), 0, state);
    Edit(m, 2);
    TTables now = Snapshot(m);
    // A main file cut short: nothing of it is taken over.
    std::string main = folder.Path() + "~QMTHOUSE_PLAN0.TMP";
    std::filesystem::resize_file(main, std::filesystem::file_size(main) - 5);
    TUndoEditorState s;
    try {
        ReadUndoSnapshot(folder.Path(), 0, s);
        ADD_FAILURE() << "a cut main file was read";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "元に戻すデータの図面が壊れています。");
    }
    EXPECT_EQ(Snapshot(m), now);
    // No files at all: refused, naming the file, the tables stay.
    try {
        ReadUndoSnapshot(folder.Path(), 3, s);
        ADD_FAILURE() << "a missing slot was read";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "元に戻すデータの図面が壊れています（~QMTHOUSE_PLAN3.TMP がありません）。");
    }
    EXPECT_EQ(Snapshot(m), now);
}

// The slot's stream of lists emptied or cut: refused with the file and
// the reason in words, not the stream's bare error, and the tables stay.
TEST_F(UndoSnapshotsTest, ADamagedStreamFileIsNamedWithItsReason) {
    BuildingModel& m = *model;
    Edit(m, 1);
    WriteUndoSnapshot(folder.Path(), 0, state);
    Edit(m, 2);
    const TTables now = Snapshot(m);
    const std::string stream = folder.Path() + "~QMTHOUSE_PLAN0_Stream.TMP";
    ASSERT_TRUE(std::filesystem::exists(stream));
    const auto size = std::filesystem::file_size(stream);
    const struct {
        const char* Name;
        std::uintmax_t Size;
        const char* Why;
    } cases[] = {{"emptied", 0, "ファイルが空です"}, {"cut", size / 2, "途中で切れている"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::resize_file(stream, c.Size);
        TUndoEditorState s;
        try {
            ReadUndoSnapshot(folder.Path(), 0, s);
            ADD_FAILURE() << "a damaged stream file was read";
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message().rfind("元に戻すデータのファイルが読み込めません（", 0), 0u) << E.Message();
            EXPECT_NE(E.Message().find(c.Why), std::string::npos) << E.Message();
            EXPECT_NE(E.Message().find(stream), std::string::npos) << E.Message();
        }
        EXPECT_EQ(Snapshot(m), now);
    }
}

TEST_F(UndoSnapshotsTest, EditsWalkBackAndForthExactlyAcrossTheWrap) {
    BuildingModel& m = *model;
    undo.Start(3);  // four slots, three undo steps
    EXPECT_FALSE(undo.CanUndo());
    std::vector<TTables> states{Snapshot(m)};
    std::vector<int32_t> positions{undo.Position()};
    for (int k = 1; k <= 7; ++k) {
        Edit(m, k);
        state.Modified = true;
        undo.Push();
        states.push_back(Snapshot(m));
        positions.push_back(undo.Position());
    }
    // Slots 0, then 1, 2, 3, 0, 1, 2, 3: the ring wrapped.
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3}));

    for (int back = 1; back <= 3; ++back) {
        ASSERT_TRUE(undo.Undo()) << back;
        EXPECT_EQ(Snapshot(m), states[7 - back]) << "undo " << back;
    }
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_FALSE(undo.Undo());
    EXPECT_EQ(Snapshot(m), states[4]);
    for (int fwd = 1; fwd <= 3; ++fwd) {
        ASSERT_TRUE(undo.Redo());
        EXPECT_EQ(Snapshot(m), states[4 + fwd]) << "redo " << fwd;
    }
    EXPECT_FALSE(undo.Redo());

    // Undo twice, then a change: no redo, and undo leads back through it.
    undo.Undo();
    undo.Undo();
    EXPECT_EQ(Snapshot(m), states[5]);
    Edit(m, 20);
    TTables branch = Snapshot(m);
    undo.Push();
    EXPECT_FALSE(undo.CanRedo());
    undo.Undo();
    EXPECT_EQ(Snapshot(m), states[5]);
    undo.Redo();
    EXPECT_EQ(Snapshot(m), branch);
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.back(), std::make_pair(true, false));
}

TEST_F(UndoSnapshotsTest, UndoToTheLoadedStateGivesBackItsModifiedFlag) {
    state.Modified = false;
    undo.Start(5);
    Edit(*model, 1);
    state.Modified = true;
    undo.Push();
    ASSERT_TRUE(undo.Undo());
    EXPECT_FALSE(state.Modified);
    EXPECT_EQ(model->Beams.Count(), 0);
}

TEST_F(UndoSnapshotsTest, DepthZeroNeverUndoes) {
    undo.Start(0);
    Edit(*model, 1);
    undo.Push();
    EXPECT_EQ(undo.Position(), 0);
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(UndoSnapshotsTest, FailedWriteLeavesTheHistoryAsItWas) {
    undo.Start(5);
    Edit(*model, 1);
    undo.Push();
    int32_t position = undo.Position();
    std::string slot2 = folder.Path() + "~QMTHOUSE_PLAN2.TMP";
    // A folder where the next slot's main file must go: the write fails.
    std::filesystem::create_directory(slot2 + ".new");
    Edit(*model, 2);
    EXPECT_THROW(undo.Push(), EInOutError);
    EXPECT_EQ(undo.Position(), position);
    EXPECT_TRUE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
    EXPECT_FALSE(FileExists(slot2));
    // The state before the failed push is still one undo away.
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(model->Beams.Count(), 0);
}

// A command refused half way goes back to the current slot: the state the
// last step left, with its modified flag, twice over; with nothing changed
// since, there is nothing to take back. When the last step's slot could
// not be written, the current slot is older than the last step: taking it
// back would lose that step, so it raises, and the model stays as it is.
TEST_F(UndoSnapshotsTest, TakingBackAHalfDoneCommandGivesTheLastStepsState) {
    state.Modified = false;
    undo.Start(5);
    EXPECT_FALSE(undo.TakeBack());
    Edit(*model, 1);
    state.Modified = true;
    undo.Push();
    EXPECT_FALSE(undo.TakeBack());
    const std::string stepped = UndoMainImage(*model, state);
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        Edit(*model, 2);
        state.Modified = false;
        ASSERT_TRUE(undo.TakeBack());
        EXPECT_EQ(model->Beams.Count(), 1);
        EXPECT_TRUE(state.Modified);
        EXPECT_EQ(UndoMainImage(*model, state), stepped);
        EXPECT_TRUE(undo.CanUndo());
        EXPECT_FALSE(undo.CanRedo());
    }

    std::string slot2 = folder.Path() + "~QMTHOUSE_PLAN2.TMP";
    std::filesystem::create_directory(slot2 + ".new");
    Edit(*model, 2);
    EXPECT_THROW(undo.Push(), EInOutError);
    Edit(*model, 3);
    EXPECT_THROW(undo.TakeBack(), EReadError);
    EXPECT_EQ(model->Beams.Count(), 3);
    // A step written again brings the slot up to date.
    std::filesystem::remove(slot2 + ".new");
    undo.Push();
    Edit(*model, 4);
    ASSERT_TRUE(undo.TakeBack());
    EXPECT_EQ(model->Beams.Count(), 3);
}

// A project part beside the model (here a text standing for the results
// file): each slot keeps its image, undo and redo give it back only where
// it differs and was not changed since outside the steps, a change of the
// part alone is a step, and a part whose file cannot be written leaves the
// history as it was.
TEST_F(UndoSnapshotsTest, APartBesideTheModelGoesBackAndForthWithIt) {
    std::string results = "R0";
    std::vector<std::string> restored;
    undo.Parts.push_back({"_Part.TMP", [&] { return results; },
                          [&](const std::string& B) {
                              restored.push_back(B);
                              results = B;
                          },
                          nullptr, "計算結果"});
    undo.Start(5);
    Edit(*model, 1);
    results = "R1";
    undo.Push();
    EXPECT_TRUE(FileExists(folder.Path() + "~QMTHOUSE_PLAN1_Part.TMP"));
    // Worked out again on the same model: a step of its own.
    results = "R1b";
    undo.Push();
    ASSERT_EQ(undo.Position(), 2);

    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R1");
    EXPECT_EQ(model->Beams.Count(), 1);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R0");
    EXPECT_EQ(model->Beams.Count(), 0);
    ASSERT_TRUE(undo.Redo());
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(results, "R1b");
    EXPECT_EQ(restored, (std::vector<std::string>{"R1", "R0", "R1", "R1b"}));

    // A model step that left the part as it was does not rewrite it.
    Edit(*model, 2);
    undo.Push();
    restored.clear();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(restored, std::vector<std::string>{});
    EXPECT_EQ(results, "R1b");

    // Changed since the current slot (a dialog of its own): kept by undo.
    ASSERT_TRUE(undo.Redo());
    results = "mine";
    restored.clear();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(restored, std::vector<std::string>{});
    EXPECT_EQ(results, "mine");
    results = "R1b";

    // The part's file cannot be written: no step, the slot's files as they were.
    ASSERT_TRUE(undo.Redo());
    const int32_t position = undo.Position();
    const std::string next = folder.Path() + "~QMTHOUSE_PLAN" + std::to_string(position + 1);
    std::filesystem::create_directory(next + "_Part.TMP.new");
    results = "R3";
    EXPECT_THROW(undo.Push(), EInOutError);
    EXPECT_EQ(undo.Position(), position);
    EXPECT_FALSE(FileExists(next + ".TMP"));
    EXPECT_TRUE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
}


// A part with a generation (the results) is imaged only by the steps in
// which it changed: the others refer to the image of the step before. Undo
// gives it back where the slot's image is another one, a part changed
// outside the steps stays and is imaged by the next step, and the images
// no slot refers to any more are deleted.
TEST_F(UndoSnapshotsTest, APartWithAGenerationIsImagedOnlyWhenItChanged) {
    BuildingModel& m = *model;
    std::string results = "R0";
    uint64_t generation = 1;
    int images = 0;
    // The images a step takes of a changed part; the tests' build reads an
    // unchanged one too, to check that it is what its number says.
    uint64_t imaged = 0;
    std::vector<std::string> restored;
    undo.Parts.push_back({"_Res.TMP",
                          [&] {
                              if (imaged != generation) ++images;
                              imaged = generation;
                              return results;
                          },
                          [&](const std::string& B) {
                              restored.push_back(B);
                              results = B;
                              ++generation;
                          },
                          [&] { return generation; }, "計算結果"});
    undo.Start(3);  // four slots
    EXPECT_EQ(images, 1);
    // Two model edits: the results are neither imaged nor written again.
    Edit(m, 1);
    undo.Push();
    Edit(m, 2);
    undo.Push();
    EXPECT_EQ(images, 1);
    EXPECT_EQ(SharedImages(folder.Path()), 1);
    EXPECT_FALSE(FileExists(folder.Path() + "~QMTHOUSE_PLAN2_Res.TMP"));
    // An edit that changed the results too.
    Edit(m, 3);
    results = "R3", ++generation;
    undo.Push();
    EXPECT_EQ(images, 2);
    EXPECT_EQ(SharedImages(folder.Path()), 2);

    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R0");
    EXPECT_EQ(m.Beams.Count(), 2);
    ASSERT_TRUE(undo.Undo());  // the same image: nothing read
    EXPECT_EQ(restored, std::vector<std::string>{"R0"});
    EXPECT_EQ(m.Beams.Count(), 1);
    ASSERT_TRUE(undo.Redo());
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(results, "R3");
    EXPECT_EQ(restored, (std::vector<std::string>{"R0", "R3"}));
    EXPECT_EQ(images, 2);

    // Nothing changed: no step. The results alone changed: a step.
    int32_t at = undo.Position();
    undo.Push();
    EXPECT_EQ(undo.Position(), at);
    results = "R4", ++generation;
    undo.Push();
    EXPECT_NE(undo.Position(), at);
    EXPECT_EQ(m.Beams.Count(), 3);
    // Worked over to what it was: no step, nothing written; then a model
    // edit shares the image, and undo of it gives nothing back.
    const int files = SharedImages(folder.Path());
    ++generation;
    at = undo.Position();
    undo.Push();
    EXPECT_EQ(undo.Position(), at);
    Edit(m, 4);
    ++generation;
    undo.Push();
    EXPECT_NE(undo.Position(), at);
    EXPECT_EQ(SharedImages(folder.Path()), files);
    restored.clear();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(restored, std::vector<std::string>{});
    EXPECT_EQ(results, "R4");
    EXPECT_EQ(m.Beams.Count(), 3);

    // Changed outside the steps: undo keeps it, the next step images it,
    // and undo of that step gives back the image of the slot before.
    results = "mine", ++generation;
    restored.clear();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "mine");
    EXPECT_EQ(restored, std::vector<std::string>{});
    Edit(m, 5);
    const int before = images;
    undo.Push();
    EXPECT_EQ(images, before + 1);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R3");

    // Round the ring and more: every slot's image is there, no other.
    const std::vector<std::string> seen = RoundTheRing(undo, m, results, 6, 12, [&](const std::string& To) {
        results = To;
        ++generation;
    });
    EXPECT_LE(SharedImages(folder.Path()), 4);
    // Slots of edits 12, 11, 10, 9: the results of 12, 10, 10, 8.
    EXPECT_EQ(seen, (std::vector<std::string>{"R12", "R10", "R10", "R8"}));
}

// A part imaged when first needed: a step that is one anyway (the model
// changed with it) writes no image of it. The image is written once, when
// the part is about to change or to go back, and each slot gives back the
// part as it was at that slot.
TEST_F(UndoSnapshotsTest, ALaterPartIsWrittenWhenFirstNeeded) {
    BuildingModel& m = *model;
    std::string results = "R0";
    uint64_t generation = 1;
    // As the results' owner does: told before every change.
    const auto change = [&](const std::string& To) {
        undo.BeforeChange(0);
        results = To;
        ++generation;
    };
    undo.Parts.push_back({"_Res.TMP", [&] { return results; }, change, [&] { return generation; }, "計算結果", true});
    undo.Start(3);  // four slots
    const int32_t beams = m.Beams.Count();
    EXPECT_EQ(SharedImages(folder.Path()), 0) << "the load's image waits";
    Edit(m, 1);
    change("R1");
    undo.Push();
    EXPECT_EQ(SharedImages(folder.Path()), 1) << "R0 written as R1 came; R1 waits";
    Edit(m, 2);
    undo.Push();
    EXPECT_EQ(SharedImages(folder.Path()), 1) << "the model edit shares R1";
    // Told twice: written once.
    undo.BeforeChange(0);
    undo.BeforeChange(0);
    EXPECT_EQ(SharedImages(folder.Path()), 2);

    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R1");
    EXPECT_EQ(m.Beams.Count(), beams + 1);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R0");
    EXPECT_EQ(m.Beams.Count(), beams);
    ASSERT_TRUE(undo.Redo());
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(results, "R1");
    EXPECT_EQ(m.Beams.Count(), beams + 2);
    EXPECT_EQ(SharedImages(folder.Path()), 2);

    // The results alone changed: a step, its image taken now to tell it
    // from the last. Then undone without a write in between.
    change("R3");
    undo.Push();
    EXPECT_EQ(SharedImages(folder.Path()), 3);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R1");
    ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(results, "R3");

    // Round the ring: each slot gives back its own, and no image stays
    // that no slot refers to.
    const std::vector<std::string> seen = RoundTheRing(undo, m, results, 4, 10, change);
    EXPECT_LE(SharedImages(folder.Path()), 4);
    // Slots of edits 10, 9, 8, 7: the results of 10, 8, 8, 6.
    EXPECT_EQ(seen, (std::vector<std::string>{"R10", "R8", "R8", "R6"}));
    while (undo.CanRedo()) ASSERT_TRUE(undo.Redo());
    EXPECT_EQ(results, "R10");

    // After a save the history starts again with nothing written of it.
    undo.Restart();
    EXPECT_EQ(SharedImages(folder.Path()), 0);
    Edit(m, 11);
    change("R11");
    undo.Push();
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R10");
}

#ifndef NDEBUG
TEST_F(UndoSnapshotsTest, ALaterPartChangedBeforeItsOwnerSaidSoStopsTheTestsBuild) {
    std::string results = "R0";
    uint64_t generation = 1;
    undo.Parts.push_back({"_Res.TMP", [&] { return results; }, [&](const std::string& B) { results = B; },
                          [&] { return generation; }, "計算結果", true});
    undo.Start(3);
    Edit(*model, 1);
    undo.Push();
    results = "R1";
    EXPECT_DEATH(undo.BeforeChange(0), "_Res.TMP changed before BeforeChange");
}
#endif

// A slot whose results image is cut or changed, or whose settings part is
// cut, is refused before anything is replaced: the model, the results and
// the history as they were, and the message names the damaged part.
TEST_F(UndoSnapshotsTest, ADamagedPartIsRefusedBeforeAnythingIsReplaced) {
    BuildingModel& m = *model;
    std::string results = "R0 with some bytes to cut", settings = "S0";
    uint64_t generation = 1;
    int restores = 0;
    undo.Parts.push_back({"_Res.TMP", [&] { return results; },
                          [&](const std::string& B) {
                              ++restores;
                              results = B, ++generation;
                          },
                          [&] { return generation; }, "計算結果"});
    undo.Parts.push_back({"_Set.TMP", [&] { return settings; },
                          [&](const std::string& B) {
                              ++restores;
                              settings = B;
                          },
                          nullptr, "物件設定"});
    undo.Start(5);
    Edit(m, 1);
    results = "R1", ++generation, settings = "S1";
    undo.Push();
    const TTables now = Snapshot(m);
    const int32_t at = undo.Position();
    const std::string image = SharedImageFiles(folder.Path()).front();  // of R0
    const std::string bytes = LoadFileBytes(image);
    const std::string setBytes = LoadFileBytes(folder.Path() + "~QMTHOUSE_PLAN0_Set.TMP");
    const std::string slot = folder.Path() + "~QMTHOUSE_PLAN0";
    const std::string counters = LoadFileBytes(slot + "_FixID.TMP");
    std::map<std::string, std::string> slotFiles = {{image, bytes}};
    for (const char* suffix : {".TMP", "_Stream.TMP", "_Nktn.TMP", "_FixID.TMP", "_Set.TMP"})
        slotFiles[slot + suffix] = LoadFileBytes(slot + suffix);

    struct TCase {
        const char* What;
        std::function<void()> Damage;
        const char* Named;
    };
    const TCase cases[] = {
        {"results cut", [&] { std::filesystem::resize_file(image, bytes.size() - 3); }, "計算結果"},
        {"results changed", [&] { SaveFileBytes(image, bytes.substr(0, bytes.size() - 1) + "x"); }, "計算結果"},
        {"header only", [&] { SaveFileBytes(image, bytes.substr(0, 20)); }, "計算結果"},
        {"settings cut",
         [&] {
             const std::string f = folder.Path() + "~QMTHOUSE_PLAN0_Set.TMP";
             std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1);
         },
         "物件設定"},
        // Missing files: the slot is not whole.
        {"results image removed", [&] { std::filesystem::remove(image); }, "計算結果が壊れています（~QMTHOUSE_PLANG"},
        {"settings removed", [&] { std::filesystem::remove(slot + "_Set.TMP"); }, "物件設定が壊れています（~QMTHOUSE_PLAN0_Set.TMP がありません"},
        {"main file removed", [&] { std::filesystem::remove(slot + ".TMP"); }, "図面が壊れています（~QMTHOUSE_PLAN0.TMP がありません"},
        {"lists removed", [&] { std::filesystem::remove(slot + "_Stream.TMP"); }, "図面が壊れています（~QMTHOUSE_PLAN0_Stream.TMP がありません"},
        {"soffits removed", [&] { std::filesystem::remove(slot + "_Nktn.TMP"); }, "図面が壊れています（~QMTHOUSE_PLAN0_Nktn.TMP がありません"},
        // The counters: removed, emptied, cut at a line or inside a number,
        // or one of them changed.
        {"counters removed", [&] { std::filesystem::remove(slot + "_FixID.TMP"); }, "識別番号が壊れています（~QMTHOUSE_PLAN0_FixID.TMP がありません"},
        {"counters emptied", [&] { SaveFileBytes(slot + "_FixID.TMP", ""); }, "識別番号が壊れています（~QMTHOUSE_PLAN0_FixID.TMP の[LastID]"},
        {"counters cut before their sum",
         [&] { SaveFileBytes(slot + "_FixID.TMP", counters.substr(0, counters.find("[Check]"))); }, "識別番号が壊れています"},
        {"counters cut in the sum", [&] { SaveFileBytes(slot + "_FixID.TMP", counters.substr(0, counters.size() - 5)); },
         "識別番号が壊れています"},
        {"a counter changed",
         [&] {
             std::string c = counters;
             const size_t at = c.find("=0");
             ASSERT_NE(at, std::string::npos);
             c.replace(at, 2, "=7");
             SaveFileBytes(slot + "_FixID.TMP", c);
         },
         "識別番号が壊れています"},
    };
    for (const TCase& c : cases) {
        for (const auto& [f, b] : slotFiles) SaveFileBytes(f, b);
        c.Damage();
        try {
            undo.Undo();
            ADD_FAILURE() << c.What << ": undone";
        } catch (const EReadError& E) {
            EXPECT_NE(E.Message().find(c.Named), std::string::npos) << c.What << ": " << E.Message();
            EXPECT_EQ(E.Message().find("Keisan.dat"), std::string::npos) << c.What;
            EXPECT_NE(E.Message().find("元に戻せません"), std::string::npos) << c.What;
        }
        EXPECT_EQ(Snapshot(m), now) << c.What;
        EXPECT_EQ(results, "R1") << c.What;
        EXPECT_EQ(settings, "S1") << c.What;
        EXPECT_EQ(restores, 0) << c.What;
        EXPECT_EQ(undo.Position(), at) << c.What;
        EXPECT_TRUE(undo.CanUndo()) << c.What;
    }
    // Mended, the slot is undone whole.
    for (const auto& [f, b] : slotFiles) SaveFileBytes(f, b);
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(results, "R0 with some bytes to cut");
    EXPECT_EQ(settings, "S0");
    EXPECT_EQ(m.Beams.Count(), 0);
}

// A slot whose model holds a value no drawing holds (NaN, infinity, a
// position beyond 10 km, an identifier beyond an address) is refused as the open refuses such a plan file:
// the message names the element, the model stays as it was.
TEST_F(UndoSnapshotsTest, ASlotWithAValueNoDrawingHoldsIsRefused) {
    BuildingModel& m = *model;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char* What;
        std::function<void(BuildingModel&)> Spoil;
        const char* Named;
    };
    const TCase cases[] = {
        {"column width NaN", [&](BuildingModel& M) { M.Columns[1].Width = nan; }, "柱の1件目"},
        {"column position NaN", [&](BuildingModel& M) { M.Columns[1].Pos.Y = nan; }, "柱の1件目"},
        {"beam end NaN", [&](BuildingModel& M) { M.Beams[2].Line.P2.X = nan; }, "梁の2件目"},
        {"beam width infinite",
         [&](BuildingModel& M) { M.Beams[1].Width = std::numeric_limits<double>::infinity(); }, "梁の1件目"},
        {"wall beyond 10 km", [&](BuildingModel& M) { M.Walls[1].P1.X = 1.5e9; }, "壁の1件目"},
        // An address is base × 1,000,000 plus the identifier.
        {"column identifier 2147483647", [&](BuildingModel& M) { M.Columns[1].ID = 2147483647; },
         "柱の1件目の識別番号 2147483647"},
        {"beam identifier 1000000", [&](BuildingModel& M) { M.Beams[2].ID = 1000000; }, "梁の2件目の識別番号 1000000"},
        {"wall identifier -1000000", [&](BuildingModel& M) { M.Walls[1].ID = -1000000; }, "壁の1件目の識別番号 -1000000"},
    };
    for (const TCase& c : cases) {
        ClearBuildingModel();
        TColmRec col{};
        col.Width = col.Depth = 10500;
        col.Pos = {100000, 200000};
        m.Columns.Append(col);
        TBeamRec beam{};
        beam.Width = 10500;
        beam.Line = {{0, 0}, {91000, 0}};
        m.Beams.Append(beam);
        m.Beams.Append(beam);
        TWallRec wall{};
        wall.P1 = {0, 0}, wall.P2 = {0, 91000};
        m.Walls.Append(wall);
        c.Spoil(m);
        WriteUndoSnapshot(folder.Path(), 1, state);
        // The model now: one beam more, the spoilt value mended.
        ClearBuildingModel();
        m.Columns.Append(col);
        m.Beams.Append(beam);
        m.Beams.Append(beam);
        m.Beams.Append(beam);
        m.Walls.Append(wall);
        const TTables now = Snapshot(m);
        TUndoEditorState s;
        try {
            ReadUndoSnapshot(folder.Path(), 1, s);
            ADD_FAILURE() << c.What << ": read";
        } catch (const EReadError& E) {
            EXPECT_NE(E.Message().find(c.Named), std::string::npos) << c.What << ": " << E.Message();
            EXPECT_NE(E.Message().find("図面にない値"), std::string::npos) << c.What << ": " << E.Message();
        }
        EXPECT_EQ(Snapshot(m), now) << c.What;
    }
}
}  // namespace
