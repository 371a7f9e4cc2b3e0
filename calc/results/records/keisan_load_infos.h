/*
 * Keeps load entries, bearing results and beam-zone columns as streamed records, and the line and
 * face records as temporary ones. The streamed classes derive from TKeisanRounded and round many
 * of their values in the setters; the fields are public, so a direct write skips that rounding.
 * The temporary structs store values as given and live in TKeisanWorkList. They nest: a face owns
 * its lines and a line owns its spaces, so clearing the outer list destroys the inner ones as
 * well.
 */
#pragma once

// Loads reaching a checked member: the load entries of a span, the bearing
// (めり込み) checks at its connections, the columns of a counterweight beam
// zone, and the working records of the load-path phase. Load type: 0 "なし",
// 1 "集中荷重", 2 "等分布荷重", 3 "分解集中荷重", 4 "中央集中荷重".

#include <cstdint>
#include <memory>
#include <vector>

#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// One load entry: scalar loads and positions plus two arrays indexed by load case. A new entry has
// SourceId and Number 0, whereas Clear leaves both at -1.
class TDSanteiLoadInfo : public TKeisanRounded {
public:
    explicit TDSanteiLoadInfo(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t SourceId = 0, Number = 0;
    uint8_t LoadType = 0;
    double TribArea = 0, TribAreaProjecting = 0, TribAreaEaves = 0, TribAreaMonoTop = 0;
    double PosMinus = 0, PosPlus = 0, DeadLoadG = 0, FloorLiveLoadP = 0, BeamLiveLoadP = 0;
    double SeismicLiveLoadP = 0, SnowLoadS = 0, LocalWindLoadW = 0;

    void SetSourceId(int32_t V) { SourceId = V; }
    void SetNumber(int32_t V) { Number = V; }
    void SetLoadType(uint8_t V) { LoadType = V; }
    // The areas use digit -9, the positions and loads below -3. Positions set through their
    // setters are therefore already rounded when Sort compares them exactly.
    void SetTribArea(double V) { TribArea = Rnd(-9, V); }
    void SetTribAreaProjecting(double V) { TribAreaProjecting = Rnd(-9, V); }
    void SetTribAreaEaves(double V) { TribAreaEaves = Rnd(-9, V); }
    void SetTribAreaMonoTop(double V) { TribAreaMonoTop = Rnd(-9, V); }
    void SetPosMinus(double V) { PosMinus = Rnd(-3, V); }
    void SetPosPlus(double V) { PosPlus = Rnd(-3, V); }
    void SetDeadLoadG(double V) { DeadLoadG = Rnd(-3, V); }
    void SetFloorLiveLoadP(double V) { FloorLiveLoadP = Rnd(-3, V); }
    void SetBeamLiveLoadP(double V) { BeamLiveLoadP = Rnd(-3, V); }
    void SetSeismicLiveLoadP(double V) { SeismicLiveLoadP = Rnd(-3, V); }
    void SetSnowLoadS(double V) { SnowLoadS = Rnd(-3, V); }
    void SetLocalWindLoadW(double V) { LocalWindLoadW = Rnd(-3, V); }
    double GetCaseLoad(int64_t Case) const { return fCaseLoad.Get(Case); }
    // Reads the deflection array, which is separate from the one behind GetCaseLoad; a value
    // stored with SetCaseLoad does not show up here.
    double GetCaseLoad2(int64_t Case) const { return fCaseLoadDeflection.Get(Case); }
    // Passes V on without Rnd, unlike the scalar setters above, so a caller that wants a rounded
    // case load rounds it first.
    void SetCaseLoad(int64_t Case, double V) { fCaseLoad.Set(Case, V); }
    void SetCaseLoad2(int64_t Case, double V) { fCaseLoadDeflection.Set(Case, V); }

    // Every field but the rounding mode.
    void Assign(const TDSanteiLoadInfo& Other);
    // Source and number to -1, everything else to 0.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fCaseLoad, fCaseLoadDeflection;
};

class TList_DSanteiLoadInfo : public TKeisanList<TDSanteiLoadInfo> {
public:
    // The highest number plus one; 0 for an empty list.
    int32_t NextNumber() const;
    // By PosMinus, then PosPlus, ascending; stable and exact.
    void Sort();
};

// One bearing check. The load, stress, judge value and verdict of a case sit at the same index in
// four arrays. The setters only store: changing a load or ContactArea leaves the stress and the
// verdict as they were, so the caller has to set them again.
class TDSanteiInto : public TKeisanRounded {
public:
    explicit TDSanteiInto(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t TargetIndex = 0, TargetOfsIndex = 0;
    double DeadLoadG = 0, FloorLiveLoadP = 0, BeamLiveLoadP = 0, SeismicLiveLoadP = 0, SnowLoadS = 0;
    double ContactArea = 0;

    void SetTargetIndex(int32_t V) { TargetIndex = V; }
    void SetTargetOfsIndex(int32_t V) { TargetOfsIndex = V; }
    void SetDeadLoad(double V) { DeadLoadG = Rnd(-3, V); }
    void SetFloorLiveLoad(double V) { FloorLiveLoadP = Rnd(-3, V); }
    void SetBeamLiveLoad(double V) { BeamLiveLoadP = Rnd(-3, V); }
    void SetSeismicLiveLoad(double V) { SeismicLiveLoadP = Rnd(-3, V); }
    void SetSnowLoad(double V) { SnowLoadS = Rnd(-3, V); }
    // Digit -1 here against -3 for the loads, so a stress worked out from the stored area can
    // differ from one worked out before storing.
    void SetContactArea(double V) { ContactArea = Rnd(-1, V); }
    double GetLoad(int64_t Case) const { return fCaseLoad.Get(Case); }
    double GetBearingStress(int64_t Case) const { return fBearingStress.Get(Case); }
    double GetJudgeValue(int64_t Case) const { return fJudgeValue.Get(Case); }
    uint8_t GetJudgeOk(int64_t Case) const { return fJudgeOk.Get(Case); }
    void SetLoad(int64_t Case, double V) { fCaseLoad.Set(Case, Rnd(-3, V)); }
    void SetBearingStress(int64_t Case, double V) { fBearingStress.Set(Case, Rnd(-3, V)); }
    void SetJudgeValue(int64_t Case, double V) { fJudgeValue.Set(Case, Rnd(-4, V)); }
    void SetJudgeOk(int64_t Case, uint8_t V) { fJudgeOk.Set(Case, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fCaseLoad, fBearingStress, fJudgeValue;
    // The bounds 0 and 6 give seven flags, one for each load case.
    TKeisanRangeFlags<0, 6> fJudgeOk;
};

class TList_DSanteiInto : public TKeisanList<TDSanteiInto> {};

class TBeamZone : public TKeisanRounded {
public:
    explicit TBeamZone(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t ColumnOfsIndex = 0;
    double Distribution = 0, Weight = 0, WeightMoment = 0;
    void SetColumnOfsIndex(int32_t V) { ColumnOfsIndex = V; }
    // Kept as given, while Weight is rounded with digit -3 and WeightMoment with -1.
    void SetDistribution(double V) { Distribution = V; }
    void SetWeight(double V) { Weight = Rnd(-3, V); }
    void SetWeightMoment(double V) { WeightMoment = Rnd(-1, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_BeamZone : public TKeisanList<TBeamZone> {
public:
    int32_t IndexOfId(int32_t ColumnOfsIndex) const;
};

// Working records of the load-path phase; not stored.
struct TLoadLineSpaceInfo {
    double Pos = 0, WidthAll = 0, WidthOutside = 0, WidthSide0 = 0, WidthSide1 = 0;
    void SetPos(double V) { Pos = V; }
    void SetWidthAll(double V) { WidthAll = V; }
    void SetWidthOutside(double V) { WidthOutside = V; }
    void SetWidthSide0(double V) { WidthSide0 = V; }
    void SetWidthSide1(double V) { WidthSide1 = V; }
};

// Owning list for the temporary records. The items sit behind unique_ptr, so a pointer from
// GetItem survives later calls of Add, which may move the vector's storage but not the records. It
// dangles once Clear runs or a derived list drops the item.
template <class T>
class TKeisanWorkList {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    T* GetItem(int32_t Index) const {
        // An empty list gives the range 0 to -1, which no index satisfies.
        CheckIndexRange(Index, 0, Count() - 1);
        return fItems[static_cast<size_t>(Index)].get();
    }
    // Takes ownership and returns the index of the new item, 0 for the first. In a space list Item
    // must not be null, because IndexOfPos and MergeNear dereference the entries without a test.
    int32_t Add(std::unique_ptr<T> Item) {
        fItems.push_back(std::move(Item));
        return Count() - 1;
    }
    void Clear() { fItems.clear(); }

protected:
    // Protected rather than private so that a derived list can reorder and shrink it, as Sort and
    // MergeNear do.
    std::vector<std::unique_ptr<T>> fItems;
};

class TList_LoadLineSpaceInfo : public TKeisanWorkList<TLoadLineSpaceInfo> {
public:
    // Exact position, no tolerance.
    int32_t IndexOfPos(double Pos) const;
    // By position, ascending (stable, see StableSortByKey).
    void Sort();
    // Sorted spaces lying within Tolerance of a run's first become that
    // one, their widths summed.
    void MergeNear(double Tolerance);
};

struct TLoadLineInfo {
    int32_t MemberOfsIndex = 0;
    // Held by value, so the spaces die with their line. The unique_ptr items inside mean that a
    // line can be moved but not copied.
    TList_LoadLineSpaceInfo Spaces;
};
class TList_LoadLineInfo : public TKeisanWorkList<TLoadLineInfo> {};

struct TLoadFaceInfo {
    int32_t SourceId = 0;
    // The outer level of the nesting: Lines.GetItem(i)->Spaces leads from a face to the spaces of
    // its line i.
    TList_LoadLineInfo Lines;
};
class TList_LoadFaceInfo : public TKeisanWorkList<TLoadFaceInfo> {};
