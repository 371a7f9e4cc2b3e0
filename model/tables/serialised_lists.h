#pragma once

// The object lists the model stores as streams, one entry per stream pass,
// in the order of the plan file. The plan file puts its record tables
// around them; the undo snapshot keeps the passes it holds in one stream of
// its own. Passes the plan file lacks (lists kept in another project file,
// or only in undo) stand where the undo snapshot restores them, so both
// walk this one list and a list added here reaches both.

#include <cstdint>
#include <span>

class TStream;
class TList_Tanzaku;
struct TModelObjects;
struct TPlanCoreLists;

enum class TListPass : uint8_t {
    SectionMarks,  // TList_TDanmen
    DXFData,
    WariNameCnt,
    DrawPosi,
    StripPlates,  // TList_Tanzaku: the joint data file's, and undo's
    DanNet,
    Gohan,
    InpLowerH,
    AdjstPos,
    AdjstLine,
    AdjstFace,
    LoadFlow,
    OutTyo,
    HojoData,
    DXFDataExt,  // extension passes: the last identifiers of their lists
    DrawPosiExt,
    DanNetExt,
    GohanExt,
    HojoDataExt,
    KariLine,
    Dimensions,
    Kiso,
    InclineCeilling,  // the roof data file's, and undo's
    FlplBeamLoad,
    KouzouBlockLine,
    KouzouBlock,
    TsuukiSo,
    Flpb,
};

struct TListPassInfo {
    TListPass Pass;
    const char* Name;
    int32_t PlanFrom;    // first plan file version that holds the pass; 0: no plan file does
    int32_t PlanBefore;  // legacy passes: only plan files older than this (never written); else 0
    bool NotConverted;   // plan files with the conversion mark lack it
    bool InUndo;         // the undo snapshot's stream holds it
};

// Every pass, in order.
std::span<const TListPassInfo> SerialisedListPasses();

// True when a plan file of that version holds the pass.
bool PlanFileHoldsPass(const TListPassInfo& Pass, int32_t Version, bool Converted);
// True when the plan writer writes the pass (the current form).
bool PlanFileWritesPass(const TListPassInfo& Pass);

// The version undo reads its passes with: every versioned part is present.
constexpr int32_t cUndoListVersion = 2147483647;

// Where the lists of the passes live.
struct TSerialisedLists {
    TModelObjects& Objects;
    TPlanCoreLists& Core;
    TList_Tanzaku& StripPlates;
};
struct TSerialisedListsView {
    const TModelObjects& Objects;
    const TPlanCoreLists& Core;
    const TList_Tanzaku& StripPlates;
};

// One pass at the stream's position, read with a plan file version
// (cUndoListVersion for undo) that also tells whether the pass is present.
// The two legacy passes have no writer: saving them raises EAssertionFailed.
void SaveListPass(TListPass Pass, const TSerialisedListsView& Lists, TStream& Stream);
void LoadListPass(TListPass Pass, int32_t Version, const TSerialisedLists& Lists, TStream& Stream);

// Moves the list a pass belongs to from From into To (what To held goes to
// From). Extension passes move nothing: their list goes with its first pass.
void TakeOverListOfPass(TListPass Pass, const TSerialisedLists& To, const TSerialisedLists& From);
