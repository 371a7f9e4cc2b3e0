#include "model/access/record_order_key.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "model/tables/building_model.h"

namespace {

struct TKey {
    uint64_t Value = 1469598103934665603ull;  // FNV-1a
    void Add(int64_t V) {
        for (int i = 0; i < 8; ++i) {
            Value ^= static_cast<uint64_t>(V >> (8 * i)) & 0xFFu;
            Value *= 1099511628211ull;
        }
    }
    // Tenths of a millimetre: a position read back from the plan file, or
    // moved with the whole house, gives the same key.
    void Add(double V) { Add(static_cast<int64_t>(std::llround(V / 10.0))); }
};

}  // namespace

uint64_t RecordOrderKey(const BuildingModel& Building) {
    // Positions from the least corner of the posts: a house moved as a
    // whole keeps its key, records in another order do not.
    double x0 = 0, y0 = 0;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
        // Read by value: the records are packed.
        const double x = Building.Columns[i].Pos.X, y = Building.Columns[i].Pos.Y;
        x0 = i == 1 ? x : std::min(x0, x);
        y0 = i == 1 ? y : std::min(y0, y);
    }
    TKey k;
    const auto at = [&k, x0, y0](double X, double Y) { k.Add(X - x0), k.Add(Y - y0); };
    k.Add(static_cast<int64_t>(Building.Columns.Count()));
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
        const TColmRec& c = Building.Columns[i];
        at(c.Pos.X, c.Pos.Y);
        k.Add(static_cast<int64_t>(c.FloorLo) * 256 + c.FloorHi);
    }
    k.Add(static_cast<int64_t>(Building.Beams.Count()));
    for (int32_t i = 1; i <= Building.Beams.Count(); ++i) {
        const TBeamRec& b = Building.Beams[i];
        at(b.Line.P1.X, b.Line.P1.Y), at(b.Line.P2.X, b.Line.P2.Y);
        k.Add(static_cast<int64_t>(b.Floor));
    }
    return k.Value == 0 ? 1 : k.Value;
}

namespace {

// The tables the key is worked out of, as they stand: a layout stamp is
// never given twice, so a model made at the address of one gone is new too.
struct TKeyedPlan {
    const BuildingModel* Building = nullptr;
    uint64_t ColumnStamp = 0, ColumnReaches = 0, BeamStamp = 0, BeamReaches = 0;
    bool operator==(const TKeyedPlan&) const = default;
};
TKeyedPlan StateOf(const BuildingModel& B) {
    return {&B, B.Columns.LayoutStamp(), B.Columns.Reaches(), B.Beams.LayoutStamp(), B.Beams.Reaches()};
}

}  // namespace

uint64_t PlanRecordOrderKey(const BuildingModel& Building) {
    static std::mutex lock;
    static TKeyedPlan keyed;
    static uint64_t key = 0;
    const std::lock_guard<std::mutex> hold(lock);
    const TKeyedPlan now = StateOf(Building);
    if (key == 0 || !(now == keyed)) {
        key = RecordOrderKey(Building);
        keyed = now;
    }
    return key;
}
