#pragma once

// Undo and redo of the plan editor on whole-model snapshots. Each change
// writes the complete model (every element, roof and joint table, the object
// lists, the soffit list and the identifier counters) into a numbered slot
// of files in the temporary root; undo and redo read an older or newer slot
// back. TQUndo keeps the slot numbers and counts.
//
// A slot is written completely before the ring moves: a failed write raises
// and leaves the ring and the slot's old files as they were. A slot is read
// and checked whole (every file of it present, its images, the values and
// identifiers a drawing can hold, the parts' and the counters' sizes and
// sums) before anything of the model is replaced: a damaged one raises
// EReadError naming what is damaged, with the model as it was.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/undo_ring.h"
#include "model/tables/building_model.h"
#include "platform/sysutils.h"
#include "platform/types.h"

// What the snapshot holds of the editor besides the model.
struct TUndoEditorState {
    TDateTime UpdateTime = 0;  // the plan's update time
    bool Modified = false;     // the project-modified flag at that state
    std::string FrameFileName;  // the drawing frame's DXF file
};

// File names of slot n in Folder (which ends with "/").
std::string UndoSnapshotFile(const std::string& Folder, int32_t Slot, const char* Suffix);

// The main file image of a model (header, the tables with their counts and
// records, the roof counters, the frame file name) and its reader. The
// reader checks the whole image before it changes anything: a short or
// inconsistent image raises EReadError with the model untouched.
std::string UndoMainImage(const BuildingModel& M, const TUndoEditorState& State);
void ReadUndoMainImage(const std::string& Bytes, BuildingModel& M, TUndoEditorState& State);
// The object lists of the model (and the program's strip plates and core
// lists), in the order they are restored.
std::string UndoStreamImage(const BuildingModel& M);
void ReadUndoStreamImage(const std::string& Bytes, BuildingModel& M);
std::string UndoSoffitImage(const BuildingModel& M);
void ReadUndoSoffitImage(const std::string& Bytes, BuildingModel& M);

// The image of a project part outside the model that a slot keeps in a
// file of its own (Suffix names it, as "_Keisan.TMP").
struct TUndoPartFile {
    std::string Suffix;
    std::string Bytes;
    bool Present = false;  // read back: the slot has the file
    // The file, when not the slot's own (an image slots share).
    std::string FileName;
    // What the part is, in the message of a damaged file ("計算結果").
    std::string Name;
    // The image's sum, when the writer has it already.
    std::optional<uint64_t> Sum;
};

// The sum a part's file keeps of its image.
uint64_t UndoImageSum(const std::string& Bytes);

// Writes and reads the four files of a slot in Folder for the program-wide
// model, and the files of Parts with them: every file of the slot is
// written before any of them replaces the slot's old ones.
void WriteUndoSnapshot(const std::string& Folder, int32_t Slot, const TUndoEditorState& State,
                       const std::vector<TUndoPartFile>& Parts = {});
// Parts: the suffixes to read, given back with their bytes. A file of the
// slot missing is damage: nothing is read.
void ReadUndoSnapshot(const std::string& Folder, int32_t Slot, TUndoEditorState& State,
                      std::vector<TUndoPartFile>* Parts = nullptr);

// A part of the project outside the model that commands change together
// with it (the calculation results, the settings a command stores with its
// change). Each slot keeps its image; undo and redo give a slot's image to
// Restore where it differs from the part's current one, unless the part
// was changed since the current slot was written (outside the steps: it is
// kept). Restore reports its own failures: it does not raise.
//
// A part with a Generation (a number that changes whenever the part does)
// is imaged only when it changed since the current slot: a step that left
// it as it was shares the image the current slot refers to, so a step costs
// what it changed. One imaged again that is what the current slot refers to
// (a command that worked it over to the same result) is shared as well.
//
// A part with a generation that is Later is imaged when first needed: a
// step that is a step anyway (the model or another part changed with it)
// keeps the part as it is in memory, and its image is written when the part
// is about to change or to be given back. Its owner calls BeforeChange
// before it changes the part, every time: a change made before that call
// would be what the step gives back.
struct TUndoProjectPart {
    std::string Suffix;
    std::function<std::string()> Image;
    std::function<void(const std::string&)> Restore;
    std::function<uint64_t()> Generation;
    std::string Name;  // in the message of a damaged file
    bool Later = false;
};

class TUndoSnapshots {
public:
    // Folder: the temporary root (gTmpPath when empty).
    explicit TUndoSnapshots(std::string Folder = "");
    // The shared images go with the history.
    ~TUndoSnapshots();
    TUndoSnapshots(const TUndoSnapshots&) = delete;
    TUndoSnapshots& operator=(const TUndoSnapshots&) = delete;

    // The editor state written with each snapshot and given back on undo.
    std::function<TUndoEditorState()> GetState;
    std::function<void(const TUndoEditorState&)> SetState;
    // Undo and redo buttons: called whenever the counts change.
    std::function<void(bool CanUndo, bool CanRedo)> OnChange;
    // The project parts each slot keeps besides the model.
    std::vector<TUndoProjectPart> Parts;
    // What tells the history that a Later part is about to change; kept as
    // long as the history.
    std::vector<std::shared_ptr<void>> Watches;

    // Part (an index of Parts) is about to change: the image a slot keeps
    // of it for later is written now. Raises EInOutError when it cannot be
    // written; the part must then stay as it is.
    void BeforeChange(size_t Part);
    // The history is about to go (a project or storey loads in its place):
    // the images kept for later are never written, and a slot that needs
    // one is refused as not whole.
    void DropLaterImages();

    // After a project load: the depth ("やり直し回数", 0..126), an empty
    // history and the current state as its only slot.
    void Start(int32_t Depth);
    // After a save: the history restarts from the current state.
    void Restart();
    // After a model change: the current state becomes the newest slot,
    // unless the model is what the current slot holds (nothing to undo).
    // Raises (the history unchanged) when the slot cannot be written. With
    // the folder gone (and the slots in it), the folder is made again and
    // the history starts again from the current state.
    void Push();
    // Whether the last Push found the state the current slot's, so made no
    // step: the command before it changed nothing.
    bool LastPushFoundNoChange() const { return fLastPushFoundNoChange; }
    // True when a slot was read back. A slot that cannot be read raises
    // EReadError with everything as it was; with the folder gone, the
    // folder is made again and the history starts again from now first.
    bool Undo();
    bool Redo();
    // A command refused half way: the model goes back to the current slot,
    // the state before the command. False when the model is that state
    // already. Raises EReadError, the model as it is, when the slot cannot
    // be read or does not hold the last change (its write failed).
    bool TakeBack();

    bool CanUndo() const { return fRing.CanUndo(); }
    bool CanRedo() const { return fRing.CanRedo(); }
    int32_t Position() const { return fRing.Position(); }
    int32_t Depth() const { return fRing.Count(); }
    const std::string& Folder() const;

private:
    int32_t NextSlot() const;
    int32_t PrevSlot() const;
    TUndoEditorState CurrentState() const;
    std::string ModelImage(const std::vector<TUndoPartFile>& Parts) const;
    std::vector<TUndoPartFile> PartImages() const;
    void ReadSlot(int32_t Slot, TUndoEditorState& State);

    TQUndo fRing;
    // The last change's slot could not be written: the current slot is an
    // older state.
    bool fBehind = false;
    bool fLastPushFoundNoChange = false;
    void PushSlot();
    std::string fFolder;
    mutable std::string fResolved;
    // The model and part images of the current slot ("" before the first);
    // of a part with a generation, the generation and the shared image the
    // current slot refers to.
    std::string fShown;
    std::vector<std::string> fShownParts;
    std::vector<uint64_t> fShownGenerations;
    std::vector<uint64_t> fShownImages;
    void ShowCurrent();
    void ShowCurrentAfterRead();
    std::vector<bool> fKept;  // of the last read: the parts kept as they were

    // The shared images: each slot's image number per part (0: none), and
    // the next number. An image no slot refers to is deleted.
    std::vector<std::vector<uint64_t>> fSlotImages;
    uint64_t fNextImage = 1;
    // The sum of each shared image written.
    std::unordered_map<uint64_t, uint64_t> fImageSums;
    // Of each Later part, the image the current slot refers to that is not
    // written yet (0: none): the part in memory is that image.
    std::vector<uint64_t> fLater;
#ifndef NDEBUG
    std::unordered_map<uint64_t, uint64_t> fLaterSums;
#endif
    uint64_t LaterImage(size_t Part) const { return Part < fLater.size() ? fLater[Part] : 0; }
    void DropLater(size_t Part);
    std::string ImageFile(size_t Part, uint64_t Image) const;
    void StartAgainWhenFolderGone();
    bool Step(bool Back);
    const std::vector<uint64_t>* SlotImages(int32_t Slot) const;
    void ReferImages(int32_t Slot, std::vector<uint64_t> Images);
    void ForgetImages();
#ifndef NDEBUG
    void CheckUnchangedParts(const std::vector<uint64_t>& Generations) const;
#endif
    bool GenerationPart(size_t Part) const { return Part < Parts.size() && Parts[Part].Generation != nullptr; }
};
