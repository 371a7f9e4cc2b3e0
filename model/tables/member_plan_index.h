#pragma once

// Which members of a table can lie near a plan box, without reading every
// record: the lookups of joints, machining, the tally and picking ask it
// for candidates and keep their own exact tests.
//
// Each record stands for its plan extent (its line, or its position) grown
// by its reach, twice its width and depth plus 30 mm: more than any of
// those tests lets a member act at a distance. A roof line and a roof face
// (its outline's corners, the closing one too) have no width: their reach
// is the 30 mm. Roof faces have no identifier: NearById does not serve them. Nothing reports an edit, so
// before every answer the index follows its tables: a table whose layout
// changed is laid out again (records appended are added), and the records
// reached for writing since the last answer are read again.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

enum class TPlanTable : uint8_t { Columns, Beams, Sills, Sleepers, Joists, Walls, Tuka, Rosu, RoofLines, RoofFaces };
constexpr size_t kPlanTableCount = 10;

class TMemberPlanIndex {
public:
    explicit TMemberPlanIndex(const BuildingModel& M) : fModel(M) {}

    // Positions (1-based, ascending) of the records whose grown extent meets
    // the box, edges included. A record or a box that is not finite, and a
    // record on a storey the model does not have, is always met.
    void Near(TPlanTable Table, const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out);
    void Near(TPlanTable Table, const TPoint2D& P, std::vector<int32_t>& Out) { Near(Table, P, P, Out); }
    // As Near, and every record whose identifier does not lead back to it
    // (none, out of range, or taken by an earlier record): a lookup by
    // identifier reads another record for those, or none.
    void NearById(TPlanTable Table, const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out);
    void NearById(TPlanTable Table, const TPoint2D& P, std::vector<int32_t>& Out) { NearById(Table, P, P, Out); }

    // How far a record of these sizes reaches beyond its extent.
    static double Reach(double Width, double Depth);

private:
    struct TTable {
        bool Built = false;
        uint64_t Body = 0;
        int32_t Count = 0;
        TBoxGrid Grid;
        std::vector<Integer> Ids;
        std::unordered_map<Integer, int32_t> First;  // each identifier's first position
        std::vector<int32_t> Astray;  // positions, ascending
    };
    void Follow(TPlanTable Table);
    void Build(TPlanTable Table);
    // Record I's identifier, after those of the records before it.
    template <class Rec>
    static void Identify(TTable& X, const Rec& R, int32_t I);

    const BuildingModel& fModel;
    std::array<TTable, kPlanTableCount> fTables;
    std::vector<int32_t> fTouched, fFound;
};
