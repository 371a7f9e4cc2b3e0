#include "model/access/record_order_key.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <mutex>

#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_table_list.h"
#include "model/tables/serialised_lists.h"
#include "platform/streams.h"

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

namespace {

// A 64-bit mix of whole words: the tables of a large house are megabytes,
// read at every save and open.
struct TBytesKey {
    uint64_t Value = 0x9E3779B97F4A7C15ull;
    void Add(uint64_t V) {
        Value ^= V + 0x9E3779B97F4A7C15ull + (Value << 6) + (Value >> 2);
        Value *= 0xFF51AFD7ED558CCDull;
        Value ^= Value >> 33;
    }
    void Add(const void* Data, size_t Size) {
        Add(static_cast<uint64_t>(Size));
        const auto* p = static_cast<const unsigned char*>(Data);
        size_t i = 0;
        for (; i + 8 <= Size; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            Add(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, p + i, Size - i);
        Add(tail);
    }
};

}  // namespace

uint64_t PlanTablesKey(const BuildingModel& Building, std::span<const std::string> Settings) {
    TBytesKey k;
    ForEachModelTable(Building, [&k, &Building](const auto& Table) {
        using TRec = std::remove_cvref_t<decltype(Table[1])>;
        // Not held by any project file as they stand: the grids are laid
        // out again from the axis positions, the panel edit lines are the
        // session's own.
        const void* at = &Table;
        if (at == &Building.Grids || at == &Building.RoofRec40) return;
        k.Add(static_cast<uint64_t>(Table.Count()));
        if (Table.Count() > 0) k.Add(Table.Data(), static_cast<size_t>(Table.Count()) * sizeof(TRec));
    });
    // The lists as the plan's files hold them (loads, foundations, marks).
    const TSerialisedListsView lists{Building.Lists, Building.CoreLists, Building.Tanzaku};
    for (const TListPassInfo& p : SerialisedListPasses()) {
        if (!p.InUndo) continue;
        TMemoryStream s;
        SaveListPass(p.Pass, lists, s);
        const std::string bytes = s.Bytes();
        k.Add(bytes.data(), bytes.size());
    }
    const TBuildInfoRec& info = Building.Info;
    k.Add(&info.Module, sizeof info.Module);
    k.Add(static_cast<uint64_t>(info.FloorCount));
    k.Add(info.FL.data(), sizeof info.FL);
    k.Add(info.BL.data(), sizeof info.BL);
    k.Add(info.CL.data(), sizeof info.CL);
    k.Add(static_cast<uint64_t>(info.LayoutCorner));
    for (const std::string& t : Settings) k.Add(t.data(), t.size());
    return k.Value == 0 ? 1 : k.Value;
}

uint64_t TextsKey(std::span<const std::string> Texts) {
    TBytesKey k;
    for (const std::string& t : Texts) k.Add(t.data(), t.size());
    return k.Value == 0 ? 1 : k.Value;
}
