#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "machining/fixed_table.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

// The cut items of a machining record whose number varies from member to
// member, and the lists that hold them. The writers walk a list from 0 to
// Count() - 1.

// Base of the items of the lists that no builder fills.
class TKakoItem {
public:
    virtual ~TKakoItem() = default;
};

// An ordered list numbered from 0. An owning list frees its items when it is
// cleared or destroyed; the three lists that do not own leave them alive.
template <class T, bool Owns = true>
class TKakoObjectList {
public:
    TKakoObjectList() = default;
    TKakoObjectList(const TKakoObjectList&) = delete;
    TKakoObjectList& operator=(const TKakoObjectList&) = delete;
    ~TKakoObjectList() { Clear(); }

    static constexpr bool OwnsObjects = Owns;
    int Count() const { return static_cast<int>(fItems.size()); }
    // Takes the item (an owning list frees it later).
    T* Add(T* Item) {
        fItems.push_back(Item);
        return Item;
    }
    T* Add() { return Add(new T()); }
    // EListError for a position outside 0..Count() - 1.
    T* GetItem(int Index) const {
        if (Index < 0 || Index >= Count())
            throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
        return fItems[static_cast<size_t>(Index)];
    }
    // Exchanges the items at two positions (EListError outside).
    void Exchange(int I, int J) {
        GetItem(I);
        GetItem(J);
        std::swap(fItems[static_cast<size_t>(I)], fItems[static_cast<size_t>(J)]);
    }
    void Clear() {
        if constexpr (Owns)
            for (T* item : fItems) delete item;
        fItems.clear();
    }

private:
    std::vector<T*> fItems;
};

// One place where horizontal braces are let into the member; the per-side
// fields are indexed by the side sign -1 or 1 (0 exists and stays zero).
class TBeamHiuchi {
public:
    TFixedTable<Byte, -1, 1> SideUsed;
    TFixedTable<Integer, -1, 1> BraceType;
    TFixedTable<Double, -1, 1> BraceWidth, BraceDepth, LevelDiff, BraceAngle, BoltPos, BoltDepth;
    TFixedTable<Byte, -1, 1> BoltSide;
    TFixedTable<TKanaRec, -1, 1> BraceJoint;
    Double NotchDepth = 0;
    Double Pos = 0;

    Byte GetEndFlag(int s) const { return SideUsed[s]; }
    Integer GetEndInt(int s) const { return BraceType[s]; }
    Double GetEndReal1(int s) const { return BraceWidth[s]; }
    Double GetEndReal2(int s) const { return BraceDepth[s]; }
    Double GetEndReal3(int s) const { return LevelDiff[s]; }
    Double GetEndReal4(int s) const { return BraceAngle[s]; }
    Double GetEndReal5(int s) const { return BoltPos[s]; }
    Double GetEndReal6(int s) const { return BoltDepth[s]; }
    Byte GetEndCode(int s) const { return BoltSide[s]; }
    void GetEndKana(int s, TKanaRec& Rec) const { Rec = BraceJoint[s]; }
};

// One seat cut under the roof or a rafter.
class TBeamTaru {
public:
    Integer Unused = 0;
    Double SeatLength = 0, Rise = 0, Drop = 0, Centre = 0;
};

// One lap notch.
class TBeamSoku {
public:
    Byte NotchType = 0;
    Double Pos = 0, PartnerWidth = 0, NotchDepth = 0;
};
void ClearBeamSoku(TBeamSoku& Item);

// One furring-strip notch of a post.
class TColmDouB {
public:
    Integer Faces = 0;  // bit mask
    Byte Direction = 0;
    Double StripWidth = 0, StripDepth = 0, Level = 0, EndDist = 0, Offset = 0;
};

// Helmet cut at a post end, per face 0..3.
class TKabutoCut {
public:
    Integer Unused = 0;
    TFixedTable<Double, 0, 3> FaceDist, FaceDepth;

    void SetFaceDist(int f, Double v) { FaceDist[f] = v; }
    void SetFaceDepth(int f, Double v) { FaceDepth[f] = v; }
};
// The four distances and depths to 0; the int32 stays.
void ClearKabutoCut(TKabutoCut& Cut);

// Items that no builder fills; the writers that read them find zeros.
class TEdgeRosuCut {
public:
    Integer Code = 0;
    std::array<uint8_t, 16> Data{};
};
class TEdgeKabutoCut {
public:
    Integer Code = 0;
    std::array<uint8_t, 48> Data{};
};
class TSumiTopCut {
public:
    std::array<uint8_t, 20> Data{};
};
void ClearEdgeRosuCut(TEdgeRosuCut& Cut);
void ClearEdgeKabutoCut(TEdgeKabutoCut& Cut);
void ClearSumiTopCut(TSumiTopCut& Cut);

using TList_TBeamHiuchi = TKakoObjectList<TBeamHiuchi>;
using TList_BeamTaru = TKakoObjectList<TBeamTaru>;
using TList_BeamSoku = TKakoObjectList<TBeamSoku>;
using TList_ColmDouB = TKakoObjectList<TColmDouB>;
using TList_FlplCut = TKakoObjectList<TKakoItem>;
using TList_ColmDamy = TKakoObjectList<TKakoItem>;
using TList_ColmSyak = TKakoObjectList<TKakoItem>;
using TList_ColmSumi = TKakoObjectList<TKakoItem>;
using TList_SujikaiCut = TKakoObjectList<TKakoItem, false>;
using TList_GassyouCut = TKakoObjectList<TKakoItem, false>;
using TList_PanelSyaku = TKakoObjectList<TKakoItem, false>;
