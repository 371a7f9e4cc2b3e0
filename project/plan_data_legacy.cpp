/*
 * Decodes the tables of older plan files, in which many measures are stored as integers, into the
 * records used in memory. A layout is a list of items in file order, each naming a byte offset in
 * the record; ReadItems applies it to one record and ReadItemsTable to a framed table.
 * ReadIntegerLayoutTable picks layout and table by section number and fills in what the old record
 * lacks. Combined beams become ordinary beams with new IDs, and dimensions pass through a fixed
 * byte image before they become objects. The offsets are bound to the memory layout of the record
 * types, so moving a field there means changing the numbers here.
 */
#include "project/plan_data_legacy.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/shapes/dimension_lines.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/id_counter_rebuild.h"
#include "platform/string_list.h"

namespace {

// One stored item of an integer layout.
enum class TOp : uint8_t {
    Byte,     // b -> to
    Copy,     // n bytes copied unchanged
    IntToDbl, // i4 -> double
    ShortToDbl,
    Skip,     // n bytes read and ignored
    FlagSet,  // int32 from 10007, one bit number before
    Text100,  // a 201-byte text of which the first 100 characters are kept
};

// The place of an item in its list decides where it is read from, and To decides where it lands in
// the record. The two orders are independent.
struct TItem {
    TOp Op;
    int16_t To = 0;
    // Bytes taken in the file, not in the record: an integer widened to a double has 4 here and
    // fills 8. ItemSize overrides it for FlagSet.
    int16_t N = 0;
    // In files older than this the item is absent and takes no bytes.
    int32_t Since = 0;
    int32_t ZeroBefore = 0;  // read but taken as zero in older files
};

using TItems = std::vector<TItem>;

// These short makers keep the layouts readable as tables. The argument is the target offset,
// except that x takes a byte count and raw takes the count first.
TItem b(int to) { return {TOp::Byte, int16_t(to), 1}; }
TItem i4(int to) { return {TOp::Copy, int16_t(to), 4}; }
TItem raw(int n, int to) { return {TOp::Copy, int16_t(to), int16_t(n)}; }
TItem d(int to) { return {TOp::IntToDbl, int16_t(to), 4}; }
TItem d2(int to) { return {TOp::ShortToDbl, int16_t(to), 2}; }
TItem x(int n) { return {TOp::Skip, 0, int16_t(n)}; }
TItem flag(int to) { return {TOp::FlagSet, int16_t(to), 4}; }
TItem since(int32_t v, TItem it) {
    it.Since = v;
    return it;
}
// Unlike since, the bytes are present in older files and still count towards the record size; only
// their value is ignored.
TItem zeroBefore(int32_t v, TItem it) {
    it.ZeroBefore = v;
    return it;
}

// Appends n items of one kind at consecutive targets.
void Many(TItems& out, int n, TItem (*make)(int), int to, int step) {
    // Many(t, 6, d, 22, 8), for example, fills doubles at 22, 30 and so on to 62 from 24 stored
    // bytes.
    for (int k = 0; k < n; ++k) out.push_back(make(to + k * step));
}

int64_t ItemSize(const TItem& it, int32_t v) {
    if (it.Since > v) return 0;
    // Wherever the flag stands, its change from one byte to four at 10007 moves every item behind
    // it by three bytes.
    if (it.Op == TOp::FlagSet) return v >= 10007 ? 4 : 1;
    if (it.Op == TOp::Text100) return 201;
    return it.N;
}

int64_t ItemsSize(const TItems& items, int32_t v) {
    int64_t n = 0;
    for (auto& it : items) n += ItemSize(it, v);
    return n;
}

template <class V>
void Put(uint8_t* img, size_t at, V v) {
    // Record offsets are packed, so a double may sit at 17 or 53. Copying bytes avoids the
    // misaligned access a pointer cast would make.
    std::memcpy(img + at, &v, sizeof(V));
}
template <class V>
V Get(const uint8_t* p, size_t at) {
    V v;
    std::memcpy(&v, p + at, sizeof(V));
    return v;
}

void ReadItems(uint8_t* img, const uint8_t* src, const TItems& items, int32_t v) {
    size_t off = 0;
    for (auto& it : items) {
        // Leaves before the offset moves, because the item has no bytes in this file.
        if (it.Since > v) continue;
        size_t n = static_cast<size_t>(ItemSize(it, v));
        const uint8_t* p = src + off;
        // Moves on before the ZeroBefore test, so that an ignored value is still stepped over.
        off += n;
        if (it.ZeroBefore > v) continue;  // the image is zero already
        switch (it.Op) {
            case TOp::Byte:
            case TOp::Copy: std::memcpy(img + it.To, p, n); break;
            case TOp::IntToDbl: Put<double>(img, it.To, static_cast<double>(Get<int32_t>(p, 0))); break;
            case TOp::ShortToDbl: Put<double>(img, it.To, static_cast<double>(Get<int16_t>(p, 0))); break;
            case TOp::Skip: break;
            case TOp::FlagSet:
                // Older files name a single bit: 3 becomes the mask 8. Numbers above 31 give an
                // empty mask, as shifting a 32-bit value that far is undefined.
                if (v >= 10007) std::memcpy(img + it.To, p, 4);
                else Put<uint32_t>(img, it.To, p[0] <= 31 ? (1u << p[0]) : 0u);
                break;
            case TOp::Text100: {
                // The first byte is the length. Capping it at 200 keeps the read inside the 201
                // bytes of the item even when that byte is larger.
                size_t len = std::min<size_t>(p[0], 200);
                TText<100> t;
                t.set(std::string(reinterpret_cast<const char*>(p + 1), len));
                std::memcpy(img + it.To, &t, sizeof(t));
                break;
            }
        }
    }
}

// ------------------------------------------------------------- layouts

TItems AxisPos() { return {b(0), raw(11, 5), b(16), d(17), i4(1)}; }

// The flag at 2 and the integer at 7 are stored last although they land near the front. Sorting
// the items by offset would misread the file.
TItems AxisLine() {
    TItems t = {b(0), b(1), b(6), raw(11, 11)};
    Many(t, 6, d, 22, 8);
    t.push_back(flag(2));
    t.push_back(i4(7));
    return t;
}

TItems Colm() {
    // The record grows with the version: 108 bytes before 10004, 138 from 10018. Later fields
    // follow the earlier ones in the file, so the since items close the list.
    TItems t = {i4(0), b(4), b(5), raw(21, 10), i4(31), i4(35), i4(39), b(43), d(52), d(60), d2(68),
                i4(76), i4(80), d(100), d(108)};
    Many(t, 7, b, 116, 1);
    t.push_back(zeroBefore(10003, i4(123)));
    t.push_back(zeroBefore(10003, i4(127)));
    Many(t, 4, d, 158, 8);
    for (auto it : {i4(6), b(131), i4(134), b(132), b(133)}) t.push_back(it);
    t.push_back(since(10004, raw(8, 44)));
    t.push_back(since(10008, raw(12, 138)));
    t.push_back(since(10015, b(150)));
    t.push_back(since(10017, b(151)));
    t.push_back(since(10018, d(84)));
    t.push_back(since(10018, d(92)));
    return t;
}

TItems Beam() {
    // The x(4) between 79 and 95 has no target but must stay, since it keeps the following items
    // aligned with the file.
    TItems t = {i4(0), b(4), b(9), raw(21, 10), i4(31), i4(35), i4(39), b(44), d(53), d(61), i4(69), i4(73),
                b(77), b(78), d(79), x(4), b(95), b(96), zeroBefore(10003, i4(97)), zeroBefore(10003, i4(101))};
    Many(t, 8, d, 132, 8);
    t.push_back(i4(5));
    t.push_back(since(10004, raw(8, 45)));
    t.push_back(since(10008, b(105)));
    return t;
}

// Shared by sections 8 and 9, which gained the two 8-byte runs at 93 and 101 in different
// versions. A 10010 file has them in section 8 but not yet in section 9, a difference of 16 bytes
// per record.
TItems Sill(int32_t endsSince) {
    TItems t = {i4(0), b(4), raw(21, 9), i4(30), i4(34), i4(38), d(50), d(58), i4(66), i4(70), b(74), b(75),
                d(76), zeroBefore(10003, i4(84)), zeroBefore(10003, i4(88))};
    Many(t, 4, d, 111, 8);
    t.push_back(i4(5));
    t.push_back(since(10004, raw(8, 42)));
    t.push_back(since(10008, b(92)));
    t.push_back(since(endsSince, raw(8, 93)));
    t.push_back(since(endsSince, raw(8, 101)));
    return t;
}

// Serves both section 10 and section 15, so a change here affects two tables.
TItems NunoKiso() {
    TItems t = {i4(0), b(4)};
    Many(t, 3, d, 9, 8);
    Many(t, 4, d, 33, 8);
    t.push_back(i4(5));
    return t;
}

TItems BetaKiso() {
    TItems t = {i4(0), b(4), x(4), x(4)};
    Many(t, 4, d, 119, 8);
    t.push_back(i4(5));
    return t;
}

TItems KisoBlock() {
    TItems t = {i4(0), b(4)};
    Many(t, 3, d, 9, 8);
    t.push_back(b(33));
    t.push_back(d(34));
    t.push_back(d(42));
    Many(t, 4, d, 50, 8);
    t.push_back(i4(5));
    return t;
}

TItems Damper() {
    TItems t = {i4(0), b(4), d(9), d(17), d2(25), b(33), d(34)};
    Many(t, 4, d, 42, 8);
    t.push_back(i4(5));
    return t;
}

TItems KisoTuka() {
    TItems t = {i4(0), b(4), b(9)};
    Many(t, 4, d, 38, 8);
    t.push_back(i4(5));
    return t;
}

TItems Joist() {
    // The integer at offset 4 is not stored; section 16 sets it to -1 after the items are read.
    TItems t = {i4(0), b(8), b(9), raw(21, 14), i4(35), i4(39), i4(43), b(47), d(56), d(64), b(72), b(73),
                i4(74), i4(78)};
    Many(t, 5, d, 90, 8);
    t.push_back(i4(10));
    t.push_back(since(10004, raw(8, 48)));
    return t;
}

TItems JoistLedger() {
    TItems t = {i4(0), b(4), b(5), raw(21, 10), i4(31), i4(35), i4(39), b(43), d(52), d(60), i4(68), i4(72)};
    Many(t, 5, d, 76, 8);
    t.push_back(i4(6));
    t.push_back(since(10004, raw(8, 44)));
    return t;
}

TItems Room() {
    // Offset 0 is missing because rooms are numbered by their position when read. The 80 doubles
    // run from 15 up to 655, where the next three continue.
    TItems t = {b(4), b(9), i4(10), b(14)};
    Many(t, 80, d, 15, 8);
    for (auto it : {d(655), d(663), d(671), i4(5)}) t.push_back(it);
    return t;
}

TItems Grid() {
    TItems t = {b(4), b(56), raw(51, 5)};
    Many(t, 3, d, 57, 8);
    return t;
}

TItems Wall() {
    TItems t = {i4(0), i4(4), b(8), b(9), b(10), raw(8, 12)};
    Many(t, 3, d, 20, 8);
    t.push_back(i4(69));
    t.push_back(i4(73));
    t.push_back(i4(77));
    Many(t, 4, d, 332, 8);
    t.push_back(i4(65));
    t.push_back(since(10017, raw(21, 44)));
    return t;
}

TItems Opening() {
    TItems t = {i4(0), i4(4), i4(8), i4(12)};
    Many(t, 4, b, 16, 1);
    Many(t, 4, d, 36, 8);
    Many(t, 4, d, 105, 8);
    return t;
}

TItems Hagara() {
    // Offsets 8 and 12 are not in the file and get -1 afterwards. The four integers from 89 on
    // arrive with 10020.
    TItems t = {i4(0), i4(4), i4(16), b(20), b(22), b(23), d2(24), i4(53), i4(57), i4(61), d(73), d(81)};
    Many(t, 6, d, 105, 8);
    t.push_back(since(10004, raw(8, 65)));
    t.push_back(since(10015, b(21)));
    t.push_back(since(10017, raw(21, 32)));
    for (int at : {89, 93, 97, 101}) t.push_back(since(10020, i4(at)));
    return t;
}

TItems Perimeter() {
    TItems t = {i4(0), i4(4), b(8), b(10), i4(30)};
    Many(t, 84, d, 34, 8);
    t.push_back(raw(42, 706));
    return t;
}

TItems Flpl() {
    // Much of the record is dropped: 896 of its 1185 stored bytes are covered by the three skips.
    TItems t = {i4(0), b(8), b(9)};
    Many(t, 5, i4, 10, 4);
    t.push_back(x(42));
    t.push_back({TOp::Text100, 30, 201});
    t.push_back(x(201));
    Many(t, 6, b, 131, 1);
    Many(t, 6, d, 137, 8);
    t.push_back(x(653));
    Many(t, 8, d, 190, 8);
    return t;
}

TItems FlplShape() {
    TItems t = {i4(0), raw(2, 4)};
    Many(t, 80, d, 6, 8);
    return t;
}

TItems FloorOpening() {
    TItems t = {i4(0)};
    Many(t, 4, b, 4, 1);
    t.push_back(i4(8));
    Many(t, 3, d, 13, 8);
    t.push_back(raw(41, 37));
    t.push_back(d(258));
    t.push_back(d(266));
    // Up to 10012 an opening is only a corner and two extents. The outline that these items hold
    // is then built by FloorOpeningRectangle.
    t.push_back(since(10013, b(12)));
    t.push_back(since(10013, i4(78)));
    // Written as a loop because Many takes a plain maker and cannot wrap each item in since.
    for (int k = 0; k < 22; ++k) t.push_back(since(10013, d(82 + 8 * k)));
    return t;
}

TItems Annotation() {
    TItems t = {b(0), b(10), d2(12), i4(20), b(11), b(24), b(25), raw(256, 26)};
    Many(t, 4, d, 687, 8);
    t.push_back(flag(5));
    t.push_back(i4(1));
    return t;
}

TItems NukiInfo() {
    TItems t = {i4(0), i4(4), b(8)};
    Many(t, 3, d, 10, 8);
    t.push_back(raw(41, 34));
    Many(t, 4, d, 75, 8);
    t.push_back(since(10014, b(9)));
    return t;
}

TItems Nuki() {
    TItems t = {i4(0), i4(4), i4(8), b(12)};
    Many(t, 3, d, 14, 8);
    for (auto it : {i4(38), i4(42), i4(46), since(10014, b(13))}) t.push_back(it);
    return t;
}

TItems Keraba() {
    // The 153 doubles end at 1267, where the 32 raw bytes begin. The integers from 1299 on are not
    // stored and are set when section 32 is read.
    TItems t = {i4(0), i4(4), i4(8), b(12), b(13), i4(35), i4(39)};
    Many(t, 153, d, 43, 8);
    t.push_back(raw(32, 1267));
    t.push_back(since(10009, raw(21, 14)));
    return t;
}

TItems HoldDown() {
    TItems t;
    Many(t, 6, i4, 0, 4);
    t.push_back(d(50));
    t.push_back(d(58));
    return t;
}

const TItems& ItemsOf(int section) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Sections 7 and 20 have no entry because their records are converted by
    // functions of their own.
    static const TItems axisPos = AxisPos(), axisLine = AxisLine(), colm = Colm(), beam = Beam(),
                        sill = Sill(10010), sleeper = Sill(10011), nuno = NunoKiso(), beta = BetaKiso(),
                        block = KisoBlock(), damper = Damper(), tuka = KisoTuka(), joist = Joist(),
                        ledger = JoistLedger(), room = Room(), grid = Grid(), wall = Wall(), opening = Opening(),
                        hagara = Hagara(), perimeter = Perimeter(), flpl = Flpl(), shape = FlplShape(),
                        floorOpening = FloorOpening(), annotation = Annotation(), nukiInfo = NukiInfo(),
                        nuki = Nuki(), keraba = Keraba(), holdDown = HoldDown();
    switch (section) {
        case 2: case 3: return axisPos;
        case 4: return axisLine;
        case 5: return colm;
        case 6: return beam;
        case 8: return sill;
        case 9: return sleeper;
        case 10: case 15: return nuno;
        case 11: return beta;
        case 12: return block;
        case 13: return damper;
        case 14: return tuka;
        case 16: return joist;
        case 17: return ledger;
        case 18: return room;
        case 21: return grid;
        case 22: return wall;
        case 23: return opening;
        case 24: return hagara;
        case 25: return perimeter;
        case 26: return flpl;
        case 27: return shape;
        case 28: return floorOpening;
        case 29: return annotation;
        case 30: return nukiInfo;
        case 31: return nuki;
        case 32: return keraba;
        case 33: return holdDown;
        default: throw EAssertionFailed("plan data: no integer layout for section " + std::to_string(section));
    }
}

// Wall framing members before 10020 whose second end lies lower than the
// first have their ends exchanged.
void ExchangeHagaraEnds(uint8_t* img, const BuildingModel& m) {
    uint8_t kind = img[20];
    if (kind != 6 && kind != 7 && kind != 255) return;
    uint8_t l1 = img[22], l2 = img[23];
    if (l1 > 6 || l2 > 6) return;  // no level height to compare
    // An end's height is its level height plus its own offset. With level heights 3000 and 0 and
    // offsets 0 and 500, the ends lie at 3000 and 500 and are exchanged.
    double z1 = m.LevelHeights[l1] + Get<double>(img, 105);
    double z2 = m.LevelHeights[l2] + Get<double>(img, 113);
    // Ends at equal height stay as they are, and so do ends whose comparison fails because a value
    // is not a number.
    if (!(z2 < z1)) return;
    std::swap(img[22], img[23]);
    auto swapDoubles = [&](size_t a, size_t c) {
        double va = Get<double>(img, a), vc = Get<double>(img, c);
        Put<double>(img, a, vc);
        Put<double>(img, c, va);
    };
    // The offsets must move together with the level bytes swapped above, or each end would be
    // measured from the other's level. The pairs at 121/129 and 137/145 follow so that everything
    // belonging to an end stays with it.
    swapDoubles(105, 113);
    swapDoubles(121, 129);
    swapDoubles(137, 145);
}

void FloorOpeningRectangle(uint8_t* img, int32_t index) {
    Put<int32_t>(img, 0, index);
    img[12] = 0;
    Put<int32_t>(img, 78, 4);
    double x0 = Get<double>(img, 258), y0 = Get<double>(img, 266);
    double w = Get<double>(img, 21), dd = Get<double>(img, 29);
    // The outline is closed by repeating its first point, while the count stored at 78 stays 4. A
    // corner at 1000, 2000 with extents 900 and 600 gives 1000,2000; 1900,2000; 1900,2600;
    // 1000,2600 and 1000,2000 again.
    const double pts[5][2] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + dd}, {x0, y0 + dd}, {x0, y0}};
    // There are 11 slots of 16 bytes from 82 to 257, ending just before the corner at 258. Slots
    // after the fifth are zeroed.
    for (size_t k = 0; k < 11; ++k) {
        Put<double>(img, 82 + 16 * k, k < 5 ? pts[k][0] : 0.0);
        Put<double>(img, 90 + 16 * k, k < 5 ? pts[k][1] : 0.0);
    }
}

// Replaces the contents of a table with the decoded records. The callback sees the finished image
// and the 1-based index before the record is stored, so it can supply fields the file lacks.
template <class T, class P, class After>
void ReadItemsTable(TRecordTable<T, P>& t, const TItems& items, TByteReader& c, int32_t v, After after) {
    int64_t size = ItemsSize(items, v);
    TPlanFrame f = ReadPlanFrame(c, size);
    t.Clear();
    t.SetCapacity(f.N);
    t.SetCount(f.N);
    size_t p = c.Pos();
    for (int32_t i = 1; i <= f.N; ++i) {
        // The zeroed record is what gives skipped and absent items their value.
        T rec{};
        auto* img = reinterpret_cast<uint8_t*>(&rec);
        ReadItems(img, c.At(p, static_cast<size_t>(size)), items, v);
        after(img, i);
        t[i] = rec;
        // Steps by the stored record size, not by the size of the known items, so extra bytes at
        // the end of a record are passed over.
        p += static_cast<size_t>(f.S);
    }
    c.Seek(p);
}

template <class T, class P>
void ReadItemsTable(TRecordTable<T, P>& t, const TItems& items, TByteReader& c, int32_t v) {
    ReadItemsTable(t, items, c, v, [](uint8_t*, int32_t) {});
}

}  // namespace

void ReadIntegerLayoutTable(int section, BuildingModel& m, TByteReader& c, TPlanReadContext& ctx) {
    const int32_t v = ctx.Version;
    const TItems& it = ItemsOf(section);
    switch (section) {
        case 2: ReadItemsTable(m.AxisPosX, it, c, v); return;
        case 3: ReadItemsTable(m.AxisPosY, it, c, v); return;
        case 4: ReadItemsTable(m.AxisLines, it, c, v); return;
        case 5:
            ReadItemsTable(m.Columns, it, c, v, [&](uint8_t* img, int32_t) {
                // The doubles at 84 and 92 came with 10018; older columns take them from 100 and
                // 108, which have been converted by then.
                if (v < 10018) {
                    std::memcpy(img + 84, img + 100, 8);
                    std::memcpy(img + 92, img + 108, 8);
                }
            });
            return;
        case 6: ReadItemsTable(m.Beams, it, c, v); return;
        case 8: ReadItemsTable(m.Sills, it, c, v); return;
        case 9: ReadItemsTable(m.Sleepers, it, c, v); return;
        case 10: ReadItemsTable(m.NunoKiso, it, c, v); return;
        case 11: ReadItemsTable(m.BetaKiso, it, c, v); return;
        case 12: ReadItemsTable(m.KisoBlocks, it, c, v); return;
        case 13: ReadItemsTable(m.Dampers, it, c, v); return;
        case 14: ReadItemsTable(m.KisoTuka, it, c, v); return;
        case 15: ReadItemsTable(m.GroundBeams, it, c, v); return;
        case 16: ReadItemsTable(m.Joists, it, c, v, [](uint8_t* img, int32_t) { Put<int32_t>(img, 4, -1); }); return;
        case 17: ReadItemsTable(m.JoistLedgers, it, c, v); return;
        case 18: ReadItemsTable(m.Rooms, it, c, v, [](uint8_t* img, int32_t i) { Put<int32_t>(img, 0, i); }); return;
        case 21:
            ReadItemsTable(m.Grids, it, c, v, [](uint8_t* img, int32_t i) { Put<int32_t>(img, 0, i); });
            // The grids have just been numbered 1 to n, so the counter for this kind has to be
            // rebuilt from the new table.
            RebuildFixIdCounters(m, TElementKindSet{kKindDisplayLayer});
            return;
        case 22: ReadItemsTable(m.Walls, it, c, v); return;
        case 23: ReadItemsTable(m.Openings, it, c, v); return;
        case 24:
            ReadItemsTable(m.Hagara, it, c, v, [&](uint8_t* img, int32_t) {
                Put<int32_t>(img, 8, -1);
                Put<int32_t>(img, 12, -1);
                if (v < 10020) {
                    Put<int32_t>(img, 89, -1);
                    Put<int32_t>(img, 93, -1);
                    // Runs after the items are in place, because it compares heights as doubles.
                    // It uses the level heights of m, so these must be set before the section is
                    // read.
                    ExchangeHagaraEnds(img, m);
                }
            });
            return;
        case 25: ReadItemsTable(m.Perimeters, it, c, v); return;
        case 26: ReadItemsTable(m.Floors, it, c, v); return;
        case 27: {
            int64_t size = ItemsSize(it, v);
            TPlanFrame f = ReadPlanFrame(c, size);
            // A shape has no record of its own: shape i belongs to floor panel i. Section 26 must
            // therefore be read first and have the same count.
            if (f.N != m.Floors.Count()) PlanDataCorrupt("床パネル形状の件数が床パネルの件数と違います");
            size_t p = c.Pos();
            for (int32_t i = 1; i <= f.N; ++i) {
                TFlplShapeRec s{};
                ReadItems(reinterpret_cast<uint8_t*>(&s), c.At(p, static_cast<size_t>(size)), it, v);
                m.Floors.Par(i) = s;
                p += static_cast<size_t>(f.S);
            }
            c.Seek(p);
            return;
        }
        case 28:
            ReadItemsTable(m.FloorOpenings, it, c, v, [&](uint8_t* img, int32_t i) {
                // The same border as the since(10013) items of the layout. From 10013 the stored
                // outline and number are kept.
                if (v <= 10012) FloorOpeningRectangle(img, i);
            });
            return;
        case 29: ReadItemsTable(m.Annotations, it, c, v); return;
        case 30: ReadItemsTable(m.NukiInfo, it, c, v); return;
        case 31: ReadItemsTable(m.Nuki, it, c, v); return;
        case 32:
            ReadItemsTable(m.KerabaAreas, it, c, v, [&](uint8_t* img, int32_t) {
                // Fills the 15 integers at 1299 to 1355 with -1 in place of the zero they would
                // otherwise keep.
                for (size_t k = 0; k < 15; ++k) Put<int32_t>(img, 1299 + 4 * k, -1);
                KerabaKinds(img, v);
            });
            return;
        case 33: ReadItemsTable(m.HoldDowns, it, c, v); return;
        default: throw EAssertionFailed("plan data: no integer layout for section " + std::to_string(section));
    }
}

// ------------------------------------------------------- combined beams

namespace {

// From 10021 the measures are stored as doubles and copied raw; before that they are widened from
// integers. A record takes 134 bytes in the newer form and 102 in versions 10008 to 10020. The
// leading x(4) is the old ID, which the caller reads itself.
TItems CombinedBeam(int32_t v) {
    if (v >= 10021)
        return {x(4),          b(4),          b(9),          raw(21, 10),  raw(12, 31),  raw(8, 53),
                raw(8, 61),    raw(8, 69),    raw(2, 77),    raw(8, 97),   raw(8, 79),   x(8),
                raw(32, 132),  raw(4, 5),     raw(8, 45),    b(105)};
    TItems t = {x(4), b(4), b(9), raw(21, 10), raw(12, 31), d(53), d(61), raw(8, 69), raw(2, 77),
                zeroBefore(10003, raw(8, 97)), d(79), x(4)};
    Many(t, 4, d, 132, 8);
    t.push_back(i4(5));
    t.push_back(since(10004, raw(8, 45)));
    t.push_back(since(10008, b(105)));
    return t;
}

}  // namespace

void ReadLegacyCombinedBeams(BuildingModel& m, TByteReader& c, int32_t v, TStringList& remapLines) {
    TItems items = CombinedBeam(v);
    int64_t size = ItemsSize(items, v);
    TPlanFrame f = ReadPlanFrame(c, size);
    if (f.N == 0) return;
    std::set<int32_t> used;
    // Collects the IDs already taken, so that no converted beam receives one a second time.
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) used.insert(Integer{m.Beams[i].ID});
    int32_t first = m.Beams.Count() + 1;
    int32_t total = m.Beams.Count() + f.N;
    m.Beams.SetCapacity(total);
    m.Beams.SetCount(total);
    // Kept across the loop and only ever raised, so each search goes on from the last ID given.
    // With 1, 2 and 4 taken, three combined beams get 3, 5 and 6.
    int32_t candidate = 1;
    size_t p = c.Pos();
    for (int32_t k = 0; k < f.N; ++k) {
        const uint8_t* src = c.At(p, static_cast<size_t>(size));
        int32_t legacyId = Get<int32_t>(src, 0);
        TBeamRec rec{};
        ReadItems(reinterpret_cast<uint8_t*>(&rec), src, items, v);
        while (used.count(candidate)) ++candidate;
        // Set after ReadItems, whose layout skips the stored ID.
        rec.ID = candidate;
        used.insert(candidate);
        m.Beams[first + k] = rec;
        // Both numbers are given with their kind's base added, the form in which other data refers
        // to a beam. The sum is made in 64 bits so that a large stored ID cannot overflow.
        remapLines.Add(std::to_string(int64_t(legacyId) + OfsBaseValue(kBaseBeamAlias)) + "," +
                        std::to_string(int64_t(candidate) + OfsBaseValue(kBaseBeam)));
        p += static_cast<size_t>(f.S);
    }
    c.Seek(p);
}

// ------------------------------------------------------ dimension records

namespace {

// The 143-byte image of a legacy dimension record.
constexpr size_t kDimImage = 143;

// Both ends are inclusive: 26 to 44 means 19 bytes.
struct TDimRange {
    int16_t From, To;
    int32_t Since;
};

// Listed in file order, which is not image order. Together the ranges cover each of the 143 bytes
// once, so a record grows from 58 bytes at 10021 to the full 143 at 10066.
const TDimRange kDimRanges[] = {{0, 0, 0},         {5, 5, 0},         {6, 13, 0},        {18, 25, 0},
                                {95, 126, 0},      {14, 17, 0},       {1, 4, 0},         {26, 44, 10024},
                                {127, 142, 10054}, {45, 52, 10054},   {53, 53, 10056},   {54, 57, 10057},
                                {58, 70, 10065},   {71, 94, 10066}};

int64_t DimSize(int32_t v) {
    // The integer form takes 35 bytes up to 10006 and 38 from 10007 to 10020, the difference being
    // the layer flag. It must match the reads in ReadDimImage step for step.
    if (v <= 10020) return 1 + 1 + 8 + 4 + 16 + (v > 10006 ? 4 : 1) + 4;
    int64_t n = 0;
    for (auto& r : kDimRanges)
        if (r.Since <= v) n += r.To - r.From + 1;
    return n;
}

void ReadDimImage(uint8_t* img, const uint8_t* src, int32_t v) {
    if (v <= 10020) {
        size_t off = 0;
        img[0] = src[off++];
        img[5] = src[off++];
        std::memcpy(img + 6, src + off, 8);
        off += 8;
        // Lengths and coordinates are widened from integers here, while the 8 bytes at 6 were
        // stored as a double already and are copied unchanged.
        Put<double>(img, 18, static_cast<double>(Get<int32_t>(src, off)));
        off += 4;
        for (size_t at : {95u, 103u, 111u, 119u}) {
            Put<double>(img, at, static_cast<double>(Get<int32_t>(src, off)));
            off += 4;
        }
        if (v > 10006) {
            std::memcpy(img + 14, src + off, 4);
            off += 4;
        } else {
            uint8_t bit = src[off++];
            Put<uint32_t>(img, 14, bit <= 31 ? (1u << bit) : 0u);
        }
        std::memcpy(img + 1, src + off, 4);
    } else {
        size_t off = 0;
        for (auto& r : kDimRanges) {
            if (r.Since > v) continue;
            size_t len = static_cast<size_t>(r.To - r.From + 1);
            std::memcpy(img + r.From, src + off, len);
            off += len;
        }
    }
    // These bytes are absent before 10057 and would stay zero, but the field is to read -1 then.
    if (v < 10057) Put<int32_t>(img, 54, -1);
    // These versions do not store the text position at 58 to 70, so it is derived from the
    // direction of the line from the second point to the first.
    if (v >= 10021 && v <= 10064) {
        Put<int32_t>(img, 58, 3);
        double dx = Get<double>(img, 95) - Get<double>(img, 111);
        double dy = Get<double>(img, 103) - Get<double>(img, 119);
        double a = std::atan2(dy, dx);
        if (a < 0) a += 2 * M_PI;
        const double eps = 1e-4;
        // True for angles above 90 degrees up to and including 270. The tolerance makes nearly
        // vertical lines fall on the same side as exact ones. Points 0,0 and 1000,0 give 180
        // degrees and the value 3; exchanged they give 0 degrees and the value 2.
        bool left = (a > M_PI / 2 && std::fabs(a - M_PI / 2) > eps) && (a <= 3 * M_PI / 2 || std::fabs(a - 3 * M_PI / 2) <= eps);
        Put<int32_t>(img, 62, left ? 3 : 2);
        img[66] = 0;
        Put<int32_t>(img, 67, 0);
    }
    // 1023 sets the ten lowest layer bits, replacing whatever mask the record had.
    if (v < 10048 && img[26] == 2) Put<int32_t>(img, 14, 1023);
}

}  // namespace

void ReadLegacyDimensions(TList_Dimensions& list, TByteReader& c, int32_t v) {
    int64_t size = DimSize(v);
    TPlanFrame f = ReadPlanFrame(c, size);
    // All images are decoded before the list is cleared, so a read that throws leaves the list as
    // it was.
    std::vector<std::array<uint8_t, kDimImage>> images(static_cast<size_t>(f.N));
    size_t p = c.Pos();
    for (auto& img : images) {
        // Ranges newer than the file are not written by ReadDimImage and must not hold leftovers.
        img.fill(0);
        ReadDimImage(img.data(), c.At(p, static_cast<size_t>(size)), v);
        p += static_cast<size_t>(f.S);
    }
    c.Seek(p);
    list.Clear();
    for (auto& a : images) {
        const uint8_t* img = a.data();
        auto dim = std::make_unique<TDimensions>();
        dim->Mark = img[0];
        dim->Flags = Get<int32_t>(img, 1);
        dim->Floor = img[5];
        dim->Angle = Get<double>(img, 6);
        dim->Layers = Get<int32_t>(img, 14);
        dim->LegLength = Get<double>(img, 18);
        dim->Kind = img[26];
        dim->CmdWord = Get<int16_t>(img, 27);
        dim->Z1 = Get<double>(img, 29);
        dim->Z2 = Get<double>(img, 37);
        dim->Z3 = Get<double>(img, 45);
        dim->CmdByte = img[53];
        dim->CmdInt = Get<int32_t>(img, 54);
        dim->TextPosH = Get<int32_t>(img, 58);
        dim->TextPosV = Get<int32_t>(img, 62);
        dim->TextPosKind = img[66];
        dim->Number = Get<int32_t>(img, 67);
        // The 16 and 8 bytes end at 94, directly before the first point at 95.
        std::memcpy(dim->CmdPoint.data(), img + 71, 16);
        std::memcpy(dim->CmdValue.data(), img + 87, 8);
        dim->P1 = {Get<double>(img, 95), Get<double>(img, 103)};
        dim->P2 = {Get<double>(img, 111), Get<double>(img, 119)};
        dim->P3 = {Get<double>(img, 127), Get<double>(img, 135)};
        // The qualified name calls the base list's Add directly, and the list takes over ownership
        // of the object.
        list.TObjectList<TDimensions>::Add(std::move(dim));
    }
}
