#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/object_lists.h"
#include "platform/types.h"

class BuildingModel;

// Operations of the load adjustment, load flow and floor-beam load lists.
// Searches answer a 0-based position or -1; deletes walk from the last item
// and answer whether the count changed.

// Point adjustments.
int32_t AdjstPosIndexOf(const TList_AdjstPos& list, Integer member, const TPoint2D& pos);
void AdjstPosSet(TList_AdjstPos& list, Integer member, const TPoint2D& pos, Double value);
int32_t AdjstPosFindNear(const TList_AdjstPos& list, const TPoint2D& p, Double distance);
bool AdjstPosDeleteElem(TList_AdjstPos& list, Integer member);
bool AdjstPosDeleteMarked(TList_AdjstPos& list);

// Line adjustments; a segment matches in either direction.
int32_t AdjstLineIndexOf(const TList_AdjstLine& list, Integer member, const TSegment2D& seg);
void AdjstLineSet(TList_AdjstLine& list, Integer member, const TSegment2D& seg, Double value);
int32_t AdjstLineFindNear(const TList_AdjstLine& list, const TPoint2D& p, Double distance);
bool AdjstLineDeleteElem(TList_AdjstLine& list, Integer member);
bool AdjstLineDeleteMarked(TList_AdjstLine& list);

// Area adjustments: vertices holds at least n + 1 points; ERangeError
// beyond the array or entry 40.
void AdjstFaceAdd(TList_AdjstFace& list, Byte storey, Byte n, std::span<const TPoint2D> vertices, Double value);
int32_t AdjstFaceFindAt(const TList_AdjstFace& list, const TPoint2D& p);
bool AdjstFaceDeleteMarked(TList_AdjstFace& list);

// Load flows.
int32_t LoadFlowAdd(TList_LoadFlow& list, Integer member, Integer receiver, Byte flowKind, Byte direction,
                    Double angle, const TPoint2D& pos, Byte loadKind);
int32_t LoadFlowIndexOf(const TList_LoadFlow& list, Integer member, Byte flowKind, Byte loadKind);
bool LoadFlowUpdate(TList_LoadFlow& list, Integer member, Integer newMember, Byte flowKind, Byte newFlowKind,
                    const TPoint2D& pos);
bool LoadFlowDeleteMember(TList_LoadFlow& list, Integer address);
bool LoadFlowDeleteMemberKind(TList_LoadFlow& list, Integer member, Byte flowKind);

// Floor-beam load areas: points 0 .. n - 1 are copied; ERangeError beyond
// the array or entry 40.
int32_t FlplBeamLoadAdd(TList_FlplBeamLoad& list, Byte byte1, Byte generated, Byte storey, Integer load, Integer n,
                        std::span<const TPoint2D> points);

// A floor-beam load area keeps its ring closed: the last used point repeats
// the first and the point count includes it. Every reader takes the ring's
// corners from here: the closing point left off, at most 41 points read (a
// ring stored open keeps all its points).
std::vector<TPoint2D> FloorBeamLoadCorners(const TFlplBeamLoad& Item);
// Stores Corners (without a closing point; at most 40 are taken) as the
// item's closed ring.
void SetFloorBeamLoadCorners(TFlplBeamLoad& Item, std::span<const TPoint2D> Corners);

// Load flow of the section check. The calculation hands over its
// section-check members as these plain records (its own result records live
// above the model); positions are millimetres along the member.
constexpr Integer cLoadFlowSupport = -1000000;  // a support without member

struct TLoadFlowConnect {
    Integer Member = cLoadFlowSupport;  // connected member (OfsIndex) or a support
    Byte SecondType = 0;
    Byte ConnectType = 0;
    Byte Side = 0;
    Double PosMinus = 0, PosPlus = 0;  // 接続位置(－側), 接続位置(＋側)
};
struct TLoadFlowMember {
    Integer Member = 0;  // OfsIndex
    std::vector<TLoadFlowConnect> Connects;
};

// Connection type 1..6 -> connection code 3, 4, 2, 1, 5, 6 (else 0); side
// byte 1 -> 1, 2 -> 0, else 2.
Byte ConnectionCode(Byte Type);
Byte SideCode(Byte Side);

// Clears List, then, when the calculation has results (Calculated), adds one
// record per load passing from a section-check member onto the member or
// support that carries it.
void LoadFlowForDSantei(BuildingModel& Building, bool Calculated, const std::vector<TLoadFlowMember>& Members,
                        TList_LoadFlow& List);
