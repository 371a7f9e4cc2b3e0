#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/record_types.h"
#include "platform/types.h"

// The post snapshot: every column and roof strut standing on the storey
// being edited, taken when a command starts or the storey changes, so that
// the member placements need not test storeys and heights per probe. It is
// work data: never saved and no part of an undo snapshot.

#pragma pack(push, 1)
struct TPostSnapshotRec {
    Byte Reserved0;
    Byte Kind;        // 1 column, 15 roof strut
    Byte ColumnKind;  // columns only
    Double Width;
    Double Depth;
    Double Angle;  // tenths of a degree
    Double Z1;     // foot offset
    Double Z2;     // head offset above the level of the top storey
    Byte Floor1, Floor2;
    Byte Flag1, Flag2;
    TPoint2D Pos;
    TPoint2D SnapPos;
};
#pragma pack(pop)

class BuildingModel;
static_assert(sizeof(TPostSnapshotRec) == 79);

// The snapshot's records (index 0 is entry 1).
const std::vector<TPostSnapshotRec>& PostSnapshot();

// Rebuilds the snapshot for Storey. Every column and roof strut has mark 0
// afterwards.
void BuildPostSnapshot(BuildingModel& building, Byte Storey);
void ClearPostSnapshot();
// Reserved0 of every entry to 0 (the editor's selection reset).
void ClearPostSnapshotMarks();

// The entries (0-based positions, ascending) whose footprint can meet the
// box: every one that does, and some others.
void PostSnapshotNear(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out);

// The entry (1-based) whose centre is nearest to P within Dist; 0 none.
Integer FindPostSnapshotNear(const TPoint2D& P, Double Dist);
// The column or roof strut (1-based index in its table) the entry was made
// from; 0 when none matches.
Integer FindRecordOfPostSnapshot(const BuildingModel& building, Integer Entry);
// Entry's head offset (1-based entry; others are ignored).
void SetPostSnapshotHead(Integer Entry, Double Z2);
void GetPostSnapshotShape(Integer Entry, Double& Width, Double& Depth, TPoint2D& Centre);

// Moves the ends of the line member A-B from the centre of the post it was
// snapped to: Mode 0 onto the centre, 99 as the roof setting "部材架け位置"
// says, any other onto the post's side. An end that would leave every roof
// face of Floor stays where it was.
void TrimMemberEndsAtPosts(const BuildingModel& building, Byte Floor, Byte Mode, TPoint2D& A, TPoint2D& B);
// One end of that: PostIdx (1-based entry, 0 none) is cleared when the end
// is not trimmed. Dist is the end's distance from the post, Dir the
// member's direction from that end (radians).
void TrimEndAtPost(Byte Mode, Integer& PostIdx, TPoint2D& P, Double Dist, Double Dir);

// The three lines of a member spanning the gap between two posts that face
// each other (1-based entries): 0 along one edge of their overlap, 1 in the
// middle, 2 along the other, each from the first post's facing side to the
// second's. False for posts not square to each other, overlapping or lying
// diagonally apart. An array of fewer than three raises "配列要素が足りません".
bool PostGapSegments(Integer First, Integer Second, std::span<TSegment2D> Segments);
