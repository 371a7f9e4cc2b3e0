/*
 * Moves the plan's element tables between the model and their stored sections, each a record
 * count, a record size and packed records. Lists of byte ranges give the stored order of a
 * record's bytes and the version that added them. The writer stores the full list; the reader
 * turns the part a version has into copy runs, then an upgrade function fills what that version
 * lacked. Versions up to 10020 mostly go to the integer-layout reader instead. Order matters: old
 * openings look up walls, old annotations look up grids, and floor shapes need the floor panels
 * already in place.
 */
#include "project/plan_data_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

#include "core/masters/master_catalogue.h"
#include "model/access/element_address.h"
#include "model/tables/element_kinds.h"
#include "model/tables/id_counter_rebuild.h"
#include "platform/streams.h"
#include "project/plan_data_legacy.h"

// Does not return, so the checks that call it can rely on their condition afterwards. It reports
// contents that contradict themselves; a file that simply ends too early is reported as
// EByteRangeError instead.
void PlanDataCorrupt(const char* why) { throw EReadError(std::string("平面データファイルが壊れています（") + why + "）"); }

namespace {

// `consumed` is the number of bytes the reader will take from each record. A stored size above it
// is accepted, because readers step by S and pass over the extra tail.
TPlanFrame CheckPlanFrame(int32_t n, int32_t s, int64_t consumed, size_t left) {
    TPlanFrame f{n, s};
    if (f.N < 0 || f.S < 0) PlanDataCorrupt("件数またはレコード長が負です");
    // An empty table is accepted with any record size that is not negative, so the length check
    // below applies only when there are records to read.
    if (f.N == 0) return f;
    if (f.S < consumed) PlanDataCorrupt("レコード長が記録の形式より短いです");
    // The product is taken in 64 bits: two large 32-bit values would overflow and could seem to
    // fit in the rest of the file.
    if (static_cast<int64_t>(f.N) * f.S > static_cast<int64_t>(left)) PlanDataCorrupt("件数がファイルの残りに収まりません");
    return f;
}

// N and S of a frame at the position, moving past them.
std::pair<int32_t, int32_t> TakeFrame(TReadAheadStream& in) {
    const uint8_t* p = PlanBytes(in, 8);
    int32_t ns[2];
    std::memcpy(ns, p, 8);
    in.Skip(8);
    return {ns[0], ns[1]};
}

}  // namespace

TPlanFrame ReadPlanFrame(TByteReader& c, int64_t consumed) {
    const int32_t n = c.I32();
    const int32_t s = c.I32();
    return CheckPlanFrame(n, s, consumed, c.Left());
}

TPlanFrame ReadPlanFrame(TReadAheadStream& in, int64_t consumed) {
    const auto [n, s] = TakeFrame(in);
    return CheckPlanFrame(n, s, consumed, in.Left());
}

// Only the frame is needed to pass over a table, so this works without knowing its layout or
// version. The stored record size is not compared with any expected one.
void SkipPlanTable(TReadAheadStream& in) {
    const auto [n, s] = TakeFrame(in);
    if (n < 0 || s < 0) PlanDataCorrupt("件数またはレコード長が負です");
    const int64_t bytes = static_cast<int64_t>(n) * s;
    if (static_cast<uint64_t>(bytes) > in.Left()) throw EByteRangeError("ファイルが途中で終わっています");
    in.Skip(static_cast<size_t>(bytes));
}

// Looks at bytes without moving the position; callers skip them afterwards. Throwing here spares
// callers the null test.
const uint8_t* PlanBytes(TReadAheadStream& in, size_t count) {
    // nullptr also when the file reads short of the size it had when opened
    const uint8_t* p = in.Peek(count);
    if (!p) throw EByteRangeError("ファイルが途中で終わっています");
    return p;
}

void SkipPlanBytes(TReadAheadStream& in, size_t count) {
    if (count > in.Left()) throw EByteRangeError("ファイルの終わりを越えています");
    in.Skip(count);
}

// Gives a view of one whole section, frame included, and leaves the stream where it was. With N =
// 3 and S = 100 the view is 308 bytes. The body is cut to what the file still holds, so an
// excessive count gives a short view, which the frame check then rejects; a negative or zero N or
// S gives the eight frame bytes alone.
TByteReader PlanSectionBytes(TReadAheadStream& in) {
    int32_t ns[2];
    std::memcpy(ns, PlanBytes(in, 8), 8);
    // Cannot wrap below zero, since PlanBytes above has already thrown if fewer than eight bytes
    // remain.
    const size_t left = in.Left() - 8;
    const size_t body = ns[0] > 0 && ns[1] > 0
                            ? static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(ns[0]) * static_cast<uint64_t>(ns[1]), left))
                            : 0;
    return TByteReader(std::span<const uint8_t>(PlanBytes(in, 8 + body), 8 + body));
}

// Works in millionths: 1.2345678 becomes 1234567.8, plus a half 1234568.3, cut to 1234568, giving
// 1.234568.
double RoundTo6(double x) { return std::trunc(x / 1e-6 + 0.5) * 1e-6; }

namespace {

using TRanges = std::span<const TPlanRange>;

// File orders of the current layouts.
constexpr TPlanRange kAxisPos[] = {{0, 0}, {5, 24}, {1, 4}};
// Entries stand in file order and their numbers are record offsets, both ends included, so {11,
// 69} is 59 bytes. A range's place in the file is the sum of the lengths before it: reordering
// entries or changing a length changes the file format. A third number is the first version whose
// files hold the range.
constexpr TPlanRange kAxisLine[] = {{0, 1}, {6, 6}, {11, 69}, {2, 5}, {7, 10}};
constexpr TPlanRange kColm[] = {{0, 5},     {10, 43},   {52, 83},   {100, 130}, {158, 189},
                                {6, 9},     {131, 131}, {134, 137}, {132, 133}, {44, 51},
                                {138, 151}, {84, 99},   {152, 157, 10068}};
// Bytes 79 to 86 are stored twice, once inside 53-86 and once alone. The second copy is marked to
// be passed over on reading, but its eight bytes still count towards the offsets that follow.
constexpr TPlanRange kBeam[] = {{0, 4},     {9, 42},    {44, 44},          {53, 86},          {79, 86, 0, true},
                                {95, 104},  {132, 195}, {5, 8},            {45, 52},          {105, 105},
                                {43, 43, 10031}, {106, 107, 10061}, {108, 123, 10076}, {124, 131, 10100}};
constexpr TPlanRange kSill[] = {{0, 4},  {9, 41},   {50, 91},   {111, 142},        {5, 8},
                                {42, 49}, {92, 108}, {143, 174, 10061}, {109, 110, 10061}};
constexpr TPlanRange kJoist[] = {{0, 3},  {8, 9},  {14, 47},         {56, 81},        {90, 129},
                                 {10, 13}, {48, 55}, {4, 7, 10026}, {82, 89, 10030}};
constexpr TPlanRange kJoistLedger[] = {{0, 5}, {10, 43}, {52, 115}, {6, 9}, {44, 51}};
constexpr TPlanRange kNunoKiso[] = {{0, 4}, {9, 64}, {5, 8}};
constexpr TPlanRange kKisoBlock[] = {{0, 4}, {9, 81}, {5, 8}};
constexpr TPlanRange kDamper[] = {{0, 4}, {9, 73}, {5, 8}};
constexpr TPlanRange kKisoTuka[] = {{0, 4}, {9, 9}, {38, 69}, {5, 8}, {10, 37, 10068}, {70, 85, 10069}};
constexpr TPlanRange kFlpl[] = {{0, 3},     {8, 29},         {30, 130},        {131, 184},
                                {190, 253}, {4, 7, 10026}, {185, 188, 10047}, {189, 189, 10089}};
constexpr TPlanRange kFloorOpening[] = {{0, 11}, {13, 77}, {258, 273}, {12, 12}, {78, 257}};
constexpr TPlanRange kFloorSpacer[] = {{0, 234}, {243, 282}, {235, 242, 10097}};
constexpr TPlanRange kRoom[] = {{4, 4},           {9, 678},          {5, 8},           {683, 690, 10053}, {691, 737, 10068},
                                {738, 838, 10070}, {679, 682, 10071}, {839, 847, 10085}, {0, 3, 10090}};
// The leading four bytes are stored last and only from 10104 on; for older files GridUpgrade puts
// the record's position there.
constexpr TPlanRange kGrid[] = {{4, 4}, {56, 56}, {5, 55}, {57, 80}, {0, 3, 10104}};
constexpr TPlanRange kWall[] = {{0, 10},          {12, 43},          {69, 80},          {332, 363},        {65, 68},
                                {44, 64},         {81, 82, 10034},   {84, 87, 10053},   {88, 89, 10058},   {90, 90, 10059},
                                {91, 135, 10068}, {11, 11, 10071},   {136, 137, 10079}, {138, 138, 10088}, {139, 218, 10093},
                                {219, 243, 10096}, {244, 331, 10098}, {83, 83, 10101}};
constexpr TPlanRange kOpening[] = {{0, 19},         {36, 67},        {105, 136},      {68, 72, 10068},
                                   {20, 35, 10074}, {73, 85, 10079}, {86, 104, 10091}};
constexpr TPlanRange kHagara[] = {{0, 7},   {16, 20},   {22, 31},  {53, 64}, {73, 88},       {105, 152},
                                  {65, 72}, {21, 21},   {32, 52},  {89, 104}, {8, 15, 10025}};
constexpr TPlanRange kPerimeter[] = {{0, 8}, {10, 10}, {30, 747}, {9, 9, 10071}, {11, 29, 10086}};
constexpr TPlanRange kAnnotation[] = {{0, 0},           {10, 10},          {12, 23},          {11, 11},
                                      {24, 281},        {687, 718},        {5, 8},            {1, 4},
                                      {9, 9, 10025},    {282, 297, 10025}, {719, 734, 10054}, {298, 305, 10054},
                                      {306, 306, 10056}, {307, 310, 10057}, {311, 566, 10087}, {567, 686, 10104}};
constexpr TPlanRange kNukiInfo[] = {{0, 8}, {10, 106}, {9, 9}};
constexpr TPlanRange kNuki[] = {{0, 12}, {14, 49}, {13, 13}};
constexpr TPlanRange kKeraba[] = {{0, 13}, {35, 1298}, {14, 34}, {1299, 1478, 10090}};
// Mat foundations: before 10068 the top and bottom levels led the record,
// and are still written there; pad bytes part the codes.
constexpr TPlanRange kPad{.From = 0, .To = 0, .Since = 10068, .SkipOnRead = true, .Form = TPlanForm::Pad};
// Files before 10068 give 34-41 directly and 42-49 through the sum; later ones bring both inside
// 9-65. The two old entries stay in the list because newer files still hold their 16 bytes, which
// the reader then steps over.
constexpr TPlanRange kBeta[] = {{0, 4},
                                {.From = 34, .To = 41, .ReadBefore = 10068},
                                {.From = 34, .To = 49, .ReadBefore = 10068, .Form = TPlanForm::Sum},
                                {119, 150},
                                {5, 8},
                                {9, 65, 10068},
                                kPad,
                                {66, 77, 10068},
                                kPad,
                                {78, 89, 10068},
                                kPad,
                                {90, 101, 10068},
                                kPad,
                                {102, 113, 10068},
                                {114, 118, 10080}};
// Hold-downs: the member references packed for readers before 10063, then
// in full from 10063 on.
constexpr TPlanRange kHoldDown[] = {{0, 11},
                                    {.From = 12, .To = 23, .ReadBefore = 10063, .Form = TPlanForm::PackedIds},
                                    {50, 65},
                                    {24, 24, 10024},
                                    {25, 32, 10039},
                                    {12, 23, 10063},
                                    {33, 49, 10075}};

constexpr TPlanRange kDummy[] = {{0, 108}};
constexpr TPlanRange kGroove[] = {{0, 81}};
constexpr TPlanRange kTempGrid[] = {{0, 29}};
constexpr TPlanRange kCanopy[] = {{0, 61}};
constexpr TPlanRange kFrame[] = {{0, 214}};

// Bytes a range takes in the stored record.
constexpr size_t StoredLen(const TPlanRange& x) {
    // A sum covers two doubles of the record, 16 bytes, but is stored as a single double of eight.
    return x.Form == TPlanForm::Sum ? 8 : static_cast<size_t>(x.To - x.From + 1);
}

// Counts what the file holds, not what is read: ranges passed over on reading are included, as the
// record size must cover them. For kAxisPos this is 1 + 20 + 4 = 25.
constexpr int64_t RangesSize(TRanges r, int32_t v) {
    int64_t n = 0;
    for (auto& x : r)
        if (x.Since <= v) n += static_cast<int64_t>(StoredLen(x));
    return n;
}

// Copies instead of casting a pointer, because fields lie at odd offsets, such as the double at
// 105 of an opening, where direct access would be misaligned. The caller must name the type really
// stored there.
template <class V>
V Get(const uint8_t* img, size_t at) {
    V v;
    std::memcpy(&v, img + at, sizeof(V));
    return v;
}

// The packed form cannot carry a local part of 10,000 or more: such a
// reference is written as "none" there; current readers take the full one.
int32_t PackedOrNone(int32_t v) {
    // Only positive references are tested for the limit; zero and negative values go to PackOfsId
    // as they are.
    if (v > 0 && v % kOfsBaseStep >= 10000) return 0;
    return PackOfsId(v);
}

// Ignores versions and writes every range of the list, including those that current readers pass
// over, so the output is in the newest layout and its length equals RangesSize for the highest
// version.
void WriteRanges(std::string& out, const uint8_t* img, TRanges r) {
    auto add = [&](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
    for (auto& x : r) {
        const size_t from = static_cast<size_t>(x.From);
        switch (x.Form) {
            case TPlanForm::Bytes: add(img + from, StoredLen(x)); break;
            case TPlanForm::PackedIds:
                // Takes the range as consecutive four-byte references: 12 to 23 gives three, at
                // 12, 16 and 20.
                for (size_t at = from; at <= static_cast<size_t>(x.To); at += 4) {
                    const int32_t p = PackedOrNone(Get<int32_t>(img, at));
                    add(&p, 4);
                }
                break;
            // With 100 in the first double and 250 in the second, 350 is stored; ReadRuns gets 250
            // back by subtracting the first, which has a range of its own.
            case TPlanForm::Sum: {
                const double d = Get<double>(img, from) + Get<double>(img, from + 8);
                add(&d, 8);
                break;
            }
            case TPlanForm::Pad: out.append(StoredLen(x), '\0'); break;
        }
    }
}

// A version's ranges as copies from the stored record: runs that follow on
// in both the record and the file are one copy. Record bytes no range of
// the version writes are zeroed as runs of their own.
struct TCopyRun {
    // Sixteen bits are enough only while records and their stored forms stay below 65,536 bytes;
    // PlanRanges narrows its offsets to this type without a check.
    uint16_t To, From, Len;  // record offset, offset in the stored record, bytes
};
// A range of another form a version reads, converted after the copies.
struct TConvertRun {
    uint16_t To, From;  // record offset, offset in the stored record
    const TPlanRange* Range;
};
// Together the three lists set every byte of a record, which is why ReadRangeTable can tell
// ReadTable that no clearing is needed first.
struct TCopyPlan {
    std::vector<TCopyRun> Runs;
    std::vector<TCopyRun> Zeros;  // From unused
    std::vector<TConvertRun> Converts;
    int64_t Consumed = 0;         // bytes of the stored record the version has
};

// Walks the list once, with `off` as the position in the stored record. For kAxisPos it gives
// three runs: byte 0 from 0, bytes 5-24 from 1, and bytes 1-4 from 21. `written` marks the record
// bytes that receive a value, and what stays unmarked becomes zero runs.
constexpr TCopyPlan PlanRanges(TRanges r, int32_t v, size_t recSize) {
    TCopyPlan plan;
    std::vector<uint8_t> written(recSize, 0);
    size_t off = 0;
    for (auto& x : r) {
        // The version's files do not contain this range at all, so `off` must not move. A range
        // that is present but not read does move it, at the end of the loop.
        if (x.Since > v) continue;
        const size_t len = StoredLen(x);
        // Tested before deciding whether the range is read. For the newest layout the plan is
        // worked out at build time, where reaching this throw stops the build.
        if (static_cast<size_t>(x.To) >= recSize) throw EAssertionFailed("plan data: range beyond the record");
        const bool read = !x.SkipOnRead && (x.ReadBefore == 0 || v < x.ReadBefore);
        if (read && x.Form != TPlanForm::Bytes) {
            // A sum gives the second double; the first comes from a range of its own.
            const size_t to = x.Form == TPlanForm::Sum ? static_cast<size_t>(x.From) + 8 : static_cast<size_t>(x.From);
            // The plan keeps a pointer to the range, so the list must outlive the plan; the lists
            // in use are constants that last as long as the program.
            plan.Converts.push_back({static_cast<uint16_t>(x.From), static_cast<uint16_t>(off), &x});
            for (size_t k = to; k <= static_cast<size_t>(x.To); ++k) written[k] = 1;
        } else if (read) {
            TCopyRun* last = plan.Runs.empty() ? nullptr : &plan.Runs.back();
            // Joining needs both sides to follow on. In kFlpl, 8-29, 30-130 and 131-184 are
            // neighbours in the record and in the file, so they become one run of 177 bytes.
            if (last && last->To + last->Len == x.From && last->From + last->Len == off)
                last->Len = static_cast<uint16_t>(last->Len + len);
            else
                plan.Runs.push_back({static_cast<uint16_t>(x.From), static_cast<uint16_t>(off), static_cast<uint16_t>(len)});
            for (size_t k = static_cast<size_t>(x.From); k <= static_cast<size_t>(x.To); ++k) written[k] = 1;
        }
        off += len;
    }
    // Collects the gaps. Without these zero runs, a field that an old version lacks would keep
    // whatever the table's memory held before.
    for (size_t k = 0; k < recSize; ++k) {
        if (written[k]) continue;
        TCopyRun* last = plan.Zeros.empty() ? nullptr : &plan.Zeros.back();
        if (last && last->To + last->Len == k) ++last->Len;
        else plan.Zeros.push_back({static_cast<uint16_t>(k), 0, 1});
    }
    plan.Consumed = static_cast<int64_t>(off);
    return plan;
}

// Most runs are a field or two: those are copied inline, as two loads that
// may overlap and two stores.
inline void CopyRun(uint8_t* d, const uint8_t* s, size_t n) {
    // For 11 bytes the two 8-byte words start at 0 and 3 and share five bytes. Both are loaded
    // before either is stored.
    auto two = [&](auto word) {
        using W = decltype(word);
        W a, b;
        std::memcpy(&a, s, sizeof(W));
        std::memcpy(&b, s + n - sizeof(W), sizeof(W));
        std::memcpy(d, &a, sizeof(W));
        std::memcpy(d + n - sizeof(W), &b, sizeof(W));
    };
    // From 16 bytes down, each branch takes the largest word not longer than n; two such words
    // then reach from the first byte to the last without a gap. A length of zero copies nothing.
    if (n > 16) std::memcpy(d, s, n);
    else if (n >= 8) two(uint64_t{});
    else if (n >= 4) two(uint32_t{});
    else if (n >= 2) two(uint16_t{});
    else if (n == 1) *d = *s;
}

// Expects src to hold plan.Consumed bytes, which the frame check has ensured for each record.
// Conversions must come after the plain copies, because a sum needs the first double already in
// the record.
void ReadRuns(uint8_t* img, const uint8_t* src, const TCopyPlan& plan) {
    for (const TCopyRun& r : plan.Zeros) std::memset(img + r.To, 0, r.Len);
    for (const TCopyRun& r : plan.Runs) CopyRun(img + r.To, src + r.From, r.Len);
    for (const TConvertRun& c : plan.Converts) {
        const TPlanRange& x = *c.Range;
        if (x.Form == TPlanForm::PackedIds) {
            for (size_t k = 0; k < StoredLen(x); k += 4) {
                const int32_t id = UnpackOfsId(Get<int32_t>(src, c.From + k));
                std::memcpy(img + c.To + k, &id, 4);
            }
        } else if (x.Form == TPlanForm::Sum) {
            // img + To holds the first double, just copied by its own range; the difference goes
            // into the eight bytes after it.
            const double second = Get<double>(src, c.From) - Get<double>(img, c.To);
            std::memcpy(img + c.To + 8, &second, 8);
        }
    }
}

// A copy of a size known when built. A long one is unrolled into 32-byte
// moves (the last may overlap the one before): the string move the
// compiler would put in place is slow into the records, which lie at any
// byte offset.
template <size_t N>
inline void CopyFixed(uint8_t* d, const uint8_t* s) {
    // A length of 70 is copied as 32 bytes at 0, 32 at 32 and a last 32 at 38, so the end is
    // reached exactly without touching byte 70.
    if constexpr (N <= 64) {
        std::memcpy(d, s, N);
    } else {
        constexpr size_t kStep = 32;
        [&]<size_t... I>(std::index_sequence<I...>) {
            (std::memcpy(d + I * kStep, s + I * kStep, kStep), ...);
        }(std::make_index_sequence<N / kStep>{});
        if constexpr (N % kStep != 0) std::memcpy(d + N - kStep, s + N - kStep, kStep);
    }
}

// The newest layout of a table (every range stored) as copies of sizes fixed
// when the program is built: the files the program writes are spread by
// straight-line moves, without a loop over runs of varying length.
template <class T, const auto& R>
struct TNewestLayout {
    // The highest possible version includes every range and reads none that is limited by
    // ReadBefore.
    static constexpr TCopyPlan Plan() { return PlanRanges(R, INT32_MAX, sizeof(T)); }
    template <auto Runs>
    static constexpr auto Fixed() {
        // The plan's vectors cannot outlive the build-time evaluation, so their contents go into a
        // fixed array. The plan is worked out twice, because the array's size must itself be a
        // constant.
        std::array<TCopyRun, (Plan().*Runs).size()> a{};
        const TCopyPlan p = Plan();
        std::copy((p.*Runs).begin(), (p.*Runs).end(), a.begin());
        return a;
    }
    // The first version read as the newest: every range stored, none read over for its age.
    static constexpr int32_t Since() {
        // Takes the later of the last range added and the last limit on reading. kHoldDown gives
        // 10075 and kBeta 10080; a list without version numbers gives 0, so its table takes the
        // fixed copies for any version that gets here.
        int32_t v = 0;
        for (auto& x : R) v = std::max({v, x.Since, x.ReadBefore});
        return v;
    }
    // Spread knows only zeroing and copying. A packed or summed range still read in the newest
    // version would be lost without notice, so it stops the build here.
    static_assert(Plan().Converts.empty(), "the newest layout is read by plain copies");
    static constexpr auto kRuns = Fixed<&TCopyPlan::Runs>();
    static constexpr auto kZeros = Fixed<&TCopyPlan::Zeros>();
    static constexpr int64_t kConsumed = Plan().Consumed;

    static void Spread(uint8_t* img, const uint8_t* src) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (std::memset(img + kZeros[I].To, 0, kZeros[I].Len), ...);
        }(std::make_index_sequence<kZeros.size()>{});
        [&]<size_t... I>(std::index_sequence<I...>) {
            (CopyFixed<kRuns[I].Len>(img + kRuns[I].To, src + kRuns[I].From), ...);
        }(std::make_index_sequence<kRuns.size()>{});
    }
};

template <class V>
void Put(uint8_t* img, size_t at, V v) {
    std::memcpy(img + at, &v, sizeof(V));
}
// Writes `count` neighbouring 32-bit values: offset 692 with a count of 4 fills bytes 692 to 707.
void PutInts(uint8_t* img, size_t at, int count, int32_t v) {
    for (int i = 0; i < count; ++i) Put<int32_t>(img, at + 4 * static_cast<size_t>(i), v);
}

// Range lists and upgrade functions address a record by byte offset through this view, so moving a
// field in a record type means changing every offset that refers to it.
template <class T>
uint8_t* Img(T& r) {
    return reinterpret_cast<uint8_t*>(&r);
}
template <class T>
const uint8_t* Img(const T& r) {
    return reinterpret_cast<const uint8_t*>(&r);
}

// Hands fn(src, i) the bytes of each record of a checked frame in turn,
// a batch of records at a time, so that they are still in the cache when
// they are spread into the record.
template <class Fn>
void ForEachStored(TReadAheadStream& in, const TPlanFrame& f, Fn fn) {
    constexpr size_t kBatchBytes = 64 * 1024;
    const size_t s = static_cast<size_t>(f.S);
    // A record of 70 bytes gives batches of 936. A record longer than the batch size is still
    // taken one at a time, and the inner maximum guards against dividing by zero.
    const size_t perBatch = std::max<size_t>(1, kBatchBytes / std::max<size_t>(s, 1));
    for (int32_t i = 1; i <= f.N;) {
        const size_t k = std::min(perBatch, static_cast<size_t>(f.N - i + 1));
        const uint8_t* src = PlanBytes(in, k * s);
        // fn gets a 1-based index and must finish with the bytes before the batch is skipped, as
        // they belong to the stream's look-ahead.
        for (size_t j = 0; j < k; ++j, ++i) fn(src + j * s, i);
        in.Skip(k * s);
    }
}

// Reads a table: frame, capacity exactly N, each record filled where it
// stays by `fill` from the bytes at its start, then the next at start + S.
// Unless `whole` says fill writes every byte, a record is zeroed first.
// With `parallelToCome` the parallel entries are left for the next section.
template <class T, class P, class Fill>
void ReadTable(TRecordTable<T, P>& t, TReadAheadStream& in, int64_t consumed, bool whole, Fill fill,
               bool parallelToCome = false) {
    // The frame is checked before the table is touched, so a count too large for the file throws
    // before any room is made for it.
    const TPlanFrame f = ReadPlanFrame(in, consumed);
    auto records = [&](T* recs) {
        ForEachStored(in, f, [&](const uint8_t* src, int32_t i) {
            uint8_t* img = Img(recs[i - 1]);
            if (!whole) std::memset(img, 0, sizeof(T));
            fill(img, src, i);
        });
    };
    // Only tables with parallel entries have the call below; for others this branch is not even
    // compiled and parallelToCome has no effect.
    if constexpr (!std::is_same_v<P, TNoParallel>) {
        if (parallelToCome) {
            t.RefillParallelToCome(f.N, records);
            return;
        }
    }
    t.Refill(f.N, records);
}

// The frame states the full newest record size, so a reader can step from record to record by it.
// Frame and records are gathered in memory and written in one go; an empty table still writes its
// eight frame bytes.
template <class T, class P>
void WriteTable(const TRecordTable<T, P>& t, const TRanges& r, TMemoryStream& out) {
    int64_t size = RangesSize(r, INT32_MAX);
    std::string buf;
    buf.reserve(static_cast<size_t>(size) * static_cast<size_t>(t.Count()) + 8);
    int32_t head[2] = {t.Count(), static_cast<int32_t>(size)};
    buf.append(reinterpret_cast<const char*>(head), 8);
    for (int32_t i = 1; i <= t.Count(); ++i) WriteRanges(buf, Img(t.Data()[i - 1]), r);
    out.WriteBuffer(buf.data(), static_cast<Int64>(buf.size()));
}

// ---------------------------------------------------------------- defaults

void RoomDefaults(uint8_t* img, int32_t v, int32_t index) {
    // Each limit here is the Since of the matching range in kRoom. The reader has already zeroed
    // those bytes, so only values other than zero need setting.
    if (v < 10053) PutInts(img, 683, 2, -1);
    if (v < 10068) {
        PutInts(img, 692, 4, -1);
        PutInts(img, 709, 3, -1);
    }
    if (v < 10070) {
        // The code at offset 10 comes from a range that every version has, so it is already in the
        // record. Without a room catalogue the text stays as constructed.
        TText<100> name;
        if (gMastRoom) name.set(gMastRoom->GetNameOfCode(Get<int32_t>(img, 10)));
        std::memcpy(img + 738, &name, sizeof(name));
    }
    if (v < 10071) Put<int32_t>(img, 679, -1);
    if (v < 10085) img[847] = 255;
    // Files without stored identifiers get the record's 1-based position as its number.
    if (v < 10090) Put<int32_t>(img, 0, index);
}

void WallDefaults(uint8_t* img, int32_t v) {
    if (v < 10053) Put<int32_t>(img, 84, -1);
    if (v < 10068) {
        PutInts(img, 91, 7, -1);
        Put<double>(img, 120, 1.0);
        Put<double>(img, 128, 1.0);
    }
    // Must stay apart from the next step: older files have no such byte and get 20 outright, while
    // 10079 to 10081 have one that needs raising.
    if (v < 10079) img[137] = 20;
    // A stored value above 235 cannot rise by 20 within a byte: it stays at 255.
    if (v >= 10079 && v <= 10081) img[137] = static_cast<uint8_t>(std::min(255, img[137] + 20));
    if (v < 10088) img[138] = 1;
}

// Reference point of openings of files older than 10074.
void OpeningReferencePoint(uint8_t* img, const BuildingModel& m) {
    // Starts from the middle of the opening. If that is also the middle of its wall within 1e-4,
    // it stays; otherwise the nearer wall end is taken, and P2 when both are equally far. For a
    // wall from (0, 0) to (4000, 0) and an opening from 500 to 1500 along it, the distances are
    // 1000 and 3000, so (0, 0) is chosen.
    double x1 = Get<double>(img, 105), y1 = Get<double>(img, 113);
    double x2 = Get<double>(img, 121), y2 = Get<double>(img, 129);
    double x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    int32_t wallId = Get<int32_t>(img, 4);
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        TWallRec w = m.Walls[i];
        // The first wall with the identifier decides. If none matches, the middle of the opening
        // is kept, so walls must have been read before openings.
        if (w.ID != wallId) continue;
        TPoint2D a = w.P1, b = w.P2;
        double mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
        if (std::fabs(mx - x) <= 1e-4 && std::fabs(my - y) <= 1e-4) break;
        double d1 = std::hypot(x - a.X, y - a.Y), d2 = std::hypot(x - b.X, y - b.Y);
        if (d1 >= d2) {
            x = b.X;
            y = b.Y;
        } else {
            x = a.X;
            y = a.Y;
        }
        break;
    }
    Put<double>(img, 20, x);
    Put<double>(img, 28, y);
}

void AnnotationDefaults(uint8_t* img, int32_t v, const BuildingModel& m) {
    if (v < 10057) Put<int32_t>(img, 307, -1);
    if (v < 10104) {
        // Must come before the value is read below, since the same field is then spread over the
        // grids.
        if (v < 10048 && img[9] == 1) Put<int32_t>(img, 5, 1023);
        int32_t value = Get<int32_t>(img, 5);
        // Fills one slot per grid position, up to 30: a grid on the annotation's floor gets the
        // value, any other or absent grid gets 0. Grid 3 goes to 567 + 8 = 575. The grid table
        // must already be loaded.
        for (int32_t j = 1; j <= 30; ++j) {
            bool on = j <= m.Grids.Count() && m.Grids[j].Floor == img[10];
            Put<int32_t>(img, 567 + 4 * static_cast<size_t>(j - 1), on ? value : 0);
        }
    }
}

void FlplDefaults(uint8_t* img, int32_t v) {
    if (v < 10026) Put<int32_t>(img, 4, -1);
    if (v < 10089) img[189] = 1;
    // The eight doubles from 190 to 253 are rounded in place, so they must have been copied into
    // the record first.
    if (v < 10023)
        for (size_t at = 190; at < 254; at += 8) Put<double>(img, at, RoundTo6(Get<double>(img, at)));
}

// ------------------------------------------- mat foundations, hold-downs

void BetaDefaults(uint8_t* img, int32_t v) {
    // Levels 34 to 49 are left alone, because old files supply them through their own range and
    // the sum. The four offsets start blocks of twelve bytes, each an integer followed by a
    // double.
    if (v < 10068) {
        Put<int32_t>(img, 30, -1);
        Put<double>(img, 50, 7000.0);
        Put<double>(img, 58, 7000.0);
        for (size_t at : {66u, 78u, 90u, 102u}) {
            Put<int32_t>(img, at, -1);
            Put<double>(img, at + 4, 20000.0);
        }
    }
    if (v < 10080) Put<int32_t>(img, 115, -1);
}

void HoldDownDefaults(uint8_t* img, int32_t v) {
    if (v < 10024) img[24] = 255;
    if (v < 10075) {
        Put<double>(img, 33, 4500.0);
        Put<double>(img, 41, 25000.0);
        img[49] = 255;
    }
}

// -------------------------------------------------- floor panels (26, 27)

// Files of 10021 to 10025 hold three texts (21, 21, 201 bytes) and 201
// further bytes in place of the name, and 1253 bytes after 131-184.
constexpr int64_t kOldFlplSize = 4 + 22 + 444 + 54 + 1253 + 64;

// Source offsets follow kOldFlplSize: 4 + 22 = 26 starts the texts, 26 + 444 = 470 the 54 bytes,
// and 470 + 54 + 1253 = 1777 the last 64, ending at 1841. Bytes not set here rely on the caller
// having zeroed the record.
void ReadOldFlpl(uint8_t* img, const uint8_t* src, int32_t v) {
    std::memcpy(img + 0, src + 0, 4);
    std::memcpy(img + 8, src + 4, 22);
    const uint8_t* text = src + 26 + 42;  // the third text
    // The first byte is the text's length. Limiting it to 200 keeps the read inside the 201-byte
    // field even if the length byte is larger.
    size_t len = std::min<size_t>(text[0], 200);
    TText<100> name;
    name.set(std::string(reinterpret_cast<const char*>(text + 1), len));
    std::memcpy(img + 30, &name, sizeof(name));
    std::memcpy(img + 131, src + 470, 54);
    std::memcpy(img + 190, src + 470 + 54 + 1253, 64);
    FlplDefaults(img, v);
}

// Six leading bytes and room for 40 points of two doubles: 6 + 40 * 16 = 646. The current form has
// 60 points, 966 bytes.
constexpr int64_t kOldShapeSize = 646;

void ReadShape(uint8_t* img, const uint8_t* src, int32_t v) {
    if (v >= 10095) {
        std::memcpy(img, src, 966);
    } else {
        std::memcpy(img, src, 6);
        // The count is brought into 0 to 40 and written back before it sizes the copy, so a bad
        // count cannot read past the old record. Points beyond it keep the zeros set by the
        // caller.
        int16_t n = std::clamp<int16_t>(Get<int16_t>(img, 4), 0, 40);
        Put<int16_t>(img, 4, n);
        std::memcpy(img + 6, src + 6, static_cast<size_t>(n) * 16);
    }
    if (v < 10023) {
        int16_t n = std::clamp<int16_t>(Get<int16_t>(img, 4), 0, 60);
        // Each point has two doubles, so a count of 4 rounds eight values, from offset 6 up to 69.
        for (size_t k = 0; k < static_cast<size_t>(n) * 2; ++k)
            Put<double>(img, 6 + 8 * k, RoundTo6(Get<double>(img, 6 + 8 * k)));
    }
}

// ------------------------------------------------------------- dispatch

// Each table section of plain ranges once: section, table, stored ranges,
// what a reader does to each record of an older file, and whether the next
// section holds the table's parallel entries.
#define NUPERAKU_PLAN_RANGE_TABLES(X)                         \
    X(2, AxisPosX, kAxisPos, NoUpgrade, false)                \
    X(3, AxisPosY, kAxisPos, NoUpgrade, false)                \
    X(4, AxisLines, kAxisLine, NoUpgrade, false)              \
    X(5, Columns, kColm, NoUpgrade, false)                    \
    X(6, Beams, kBeam, NoUpgrade, false)                      \
    X(8, Sills, kSill, NoUpgrade, false)                      \
    X(9, Sleepers, kSill, NoUpgrade, false)                   \
    X(10, NunoKiso, kNunoKiso, NoUpgrade, false)              \
    X(11, BetaKiso, kBeta, BetaUpgrade, false)                \
    X(12, KisoBlocks, kKisoBlock, NoUpgrade, false)           \
    X(13, Dampers, kDamper, NoUpgrade, false)                 \
    X(14, KisoTuka, kKisoTuka, KisoTukaUpgrade, false)        \
    X(15, GroundBeams, kNunoKiso, NoUpgrade, false)           \
    X(16, Joists, kJoist, JoistUpgrade, false)                \
    X(17, JoistLedgers, kJoistLedger, NoUpgrade, false)       \
    X(18, Rooms, kRoom, RoomUpgrade, false)                   \
    X(21, Grids, kGrid, GridUpgrade, false)                   \
    X(22, Walls, kWall, WallUpgrade, false)                   \
    X(23, Openings, kOpening, OpeningUpgrade, false)          \
    X(24, Hagara, kHagara, HagaraUpgrade, false)              \
    X(25, Perimeters, kPerimeter, NoUpgrade, false)           \
    X(26, Floors, kFlpl, FlplUpgrade, true)                   \
    X(28, FloorOpenings, kFloorOpening, NoUpgrade, false)     \
    X(29, Annotations, kAnnotation, AnnotationUpgrade, false) \
    X(30, NukiInfo, kNukiInfo, NoUpgrade, false)              \
    X(31, Nuki, kNuki, NoUpgrade, false)                      \
    X(32, KerabaAreas, kKeraba, KerabaUpgrade, false)         \
    X(33, HoldDowns, kHoldDown, HoldDownUpgrade, false)       \
    X(35, DummyMembers, kDummy, NoUpgrade, false)             \
    X(36, WallGrooves, kGroove, GrooveUpgrade, false)         \
    X(37, TempGrids, kTempGrid, NoUpgrade, false)             \
    X(60, Canopies, kCanopy, NoUpgrade, false)                \
    X(61, FloorSpacers, kFloorSpacer, NoUpgrade, false)       \
    X(65, OpeningFrames, kFrame, NoUpgrade, false)

// Built from the same table as reading and writing, so a new section is added in one place.
// Sections not listed there, such as 27, give an empty list.
TRanges RangesOf(int section) {
    switch (section) {
#define NUPERAKU_PLAN_RANGES(s, table, ranges, upgrade, parallel) \
    case s: return ranges;
        NUPERAKU_PLAN_RANGE_TABLES(NUPERAKU_PLAN_RANGES)
#undef NUPERAKU_PLAN_RANGES
        default: return {};
    }
}

// Reads a table of plain ranges, then its per-record conversions. A file
// of the newest layout takes the fixed copies.
template <const auto& R, class T, class P, class After>
void ReadRangeTable(TRecordTable<T, P>& t, TReadAheadStream& c, int32_t v, After after, bool parallelToCome = false) {
    using TNewest = TNewestLayout<T, R>;
    // The newest layout does not mean the newest contents, so `after` still runs here: grooves
    // have had one layout throughout, yet their kinds are converted up to 10093.
    if (v >= TNewest::Since()) {
        ReadTable(
            t, c, TNewest::kConsumed, true,
            [&](uint8_t* img, const uint8_t* src, int32_t i) {
                TNewest::Spread(img, src);
                after(img, i);
            },
            parallelToCome);
        return;
    }
    // Worked out once per table and shared by its records.
    const TCopyPlan plan = PlanRanges(R, v, sizeof(T));
    ReadTable(
        t, c, plan.Consumed, true,
        [&](uint8_t* img, const uint8_t* src, int32_t i) {
            ReadRuns(img, src, plan);
            after(img, i);
        },
        parallelToCome);
}

template <const auto& R, class T, class P>
void ReadRangeTable(TRecordTable<T, P>& t, TReadAheadStream& c, int32_t v) {
    ReadRangeTable<R>(t, c, v, [](uint8_t*, int32_t) {});
}

// The tests are chained because the new numbers overlap the old ones: 122 becomes 123 and must not
// go on to become 124. The notice is raised only for an old 123 in files of 10088 to 10093, and
// nothing here clears it again.
void GrooveKinds(uint8_t* img, TPlanReadContext& ctx) {
    if (ctx.Version >= 10094) return;
    uint8_t& k = img[9];
    if (k == 122) k = 123;
    else if (k == 123) {
        k = 124;
        if (ctx.Version >= 10088) ctx.GrooveNotice = true;
    } else if (k == 150) k = 151;
}

// What a reader does to each record of an older file, by table.
void NoUpgrade(uint8_t*, int32_t, TPlanReadContext&, BuildingModel&) {}
void KisoTukaUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) {
    if (ctx.Version < 10068) PutInts(img, 10, 3, -1);
    // Bytes 70 to 85 start as a copy of 54 to 69, which every version stores and which are already
    // in the record.
    if (ctx.Version < 10069) std::memcpy(img + 70, img + 54, 16);
}
void JoistUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) {
    if (ctx.Version < 10026) Put<int32_t>(img, 4, -1);
}
void RoomUpgrade(uint8_t* img, int32_t i, TPlanReadContext& ctx, BuildingModel&) { RoomDefaults(img, ctx.Version, i); }
void GridUpgrade(uint8_t* img, int32_t i, TPlanReadContext& ctx, BuildingModel&) {
    if (ctx.Version < 10104) Put<int32_t>(img, 0, i);
}
void WallUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) { WallDefaults(img, ctx.Version); }
void OpeningUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel& m) {
    // Offset 69 lies inside the range 68-72 added in 10068; byte 68 keeps the zero from the
    // reader.
    if (ctx.Version < 10068) Put<int32_t>(img, 69, -1);
    if (ctx.Version < 10074) OpeningReferencePoint(img, m);
}
void HagaraUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) {
    if (ctx.Version < 10025) PutInts(img, 8, 2, -1);
}
void FlplUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) { FlplDefaults(img, ctx.Version); }
void BetaUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) { BetaDefaults(img, ctx.Version); }
void HoldDownUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) {
    HoldDownDefaults(img, ctx.Version);
}
void AnnotationUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel& m) {
    AnnotationDefaults(img, ctx.Version, m);
}
void KerabaUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&);
void GrooveUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) { GrooveKinds(img, ctx); }

}  // namespace

void KerabaKinds(uint8_t* img, int32_t v) {
    if (v >= 10094) return;
    // In files before 10094 kind 95 becomes 96 and 111 becomes 112; newer files already hold the
    // current numbers and have returned above.
    if (img[12] == 95) img[12] = 96;
    else if (img[12] == 111) img[12] = 112;
    if (img[13] == 101) img[12] = 102;
}

namespace {
void KerabaUpgrade(uint8_t* img, int32_t, TPlanReadContext& ctx, BuildingModel&) {
    // Sets 1299 to 1358 only; the rest of the range added in 10090 stays zero.
    if (ctx.Version < 10090) PutInts(img, 1299, 15, -1);
    KerabaKinds(img, ctx.Version);
}
}  // namespace

// Gives the bytes a reader takes from one record of the section. Floor panels up to 10025 and
// floor shapes are not described by range lists and are answered first; an unlisted section gives
// 0.
int64_t PlanRecordSize(int section, int32_t v) {
    if (section == 26 && v <= 10025) return kOldFlplSize;
    if (section == 27) return v < 10095 ? kOldShapeSize : 966;
    return RangesSize(RangesOf(section), v);
}

void WritePlanTable(int section, BuildingModel& m, TMemoryStream& out) {
    // This changes the columns in the model itself, not just the bytes written, which is why the
    // model is not const here.
    if (section == 5) {
        // The model keeps 84-99 as a copy of 100-115; the file always agrees.
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            TColmRec r = m.Columns[i];
            r.Z1b = r.Z1;
            r.Z2b = r.Z2;
            m.Columns[i] = r;
        }
    }
    switch (section) {
#define NUPERAKU_PLAN_WRITE(s, table, ranges, upgrade, parallel) \
    case s: WriteTable(m.table, ranges, out); return;
        NUPERAKU_PLAN_RANGE_TABLES(NUPERAKU_PLAN_WRITE)
#undef NUPERAKU_PLAN_WRITE
        case 27: {
            std::string buf;
            int32_t head[2] = {m.Floors.Count(), 966};
            buf.append(reinterpret_cast<const char*>(head), 8);
            // Shapes carry no reference to their panel and belong to it by position, so one is
            // written for each floor panel in table order.
            for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
                TFlplShapeRec s = m.Floors.Par(i);
                buf.append(reinterpret_cast<const char*>(&s), sizeof(s));
            }
            out.WriteBuffer(buf.data(), static_cast<Int64>(buf.size()));
            return;
        }
        default: throw EAssertionFailed("plan data: no table section " + std::to_string(section));
    }
}

void ReadPlanTable(int section, BuildingModel& m, TReadAheadStream& c, TPlanReadContext& ctx) {
    const int32_t v = ctx.Version;
    // Sections 35 and 36 are read by the range lists below whatever the version.
    if (v <= 10020 && section != 35 && section != 36) {
        ReadPlanSection(c, [&](TByteReader& r) { ReadIntegerLayoutTable(section, m, r, ctx); });
        return;
    }
    // Floor panels before 10026 have a form of their own.
    if (section == 26 && v <= 10025) {
        // ReadOldFlpl fills only part of the record, so `whole` is false and each record is zeroed
        // first.
        ReadTable(m.Floors, c, kOldFlplSize, false,
                  [&](uint8_t* img, const uint8_t* src, int32_t) { ReadOldFlpl(img, src, v); });
        return;
    }
    // Parallel entries are left for the next section only from 10095 on, when section 27
    // overwrites each of them in full. Before that a stored shape may cover only part of its
    // entry.
    switch (section) {
#define NUPERAKU_PLAN_READ(s, table, ranges, upgrade, parallel)                                             \
    case s:                                                                                              \
        ReadRangeTable<ranges>(                                                                          \
            m.table, c, v, [&](uint8_t* img, int32_t i) { upgrade(img, i, ctx, m); }, parallel && v >= 10095); \
        break;
        NUPERAKU_PLAN_RANGE_TABLES(NUPERAKU_PLAN_READ)
#undef NUPERAKU_PLAN_READ
        case 27: {
            int64_t size = v < 10095 ? kOldShapeSize : 966;
            TPlanFrame f = ReadPlanFrame(c, size);
            // Shapes are matched to panels by position alone, so section 26 must have been read
            // and both counts must agree.
            if (f.N != m.Floors.Count()) PlanDataCorrupt("床パネル形状の件数が床パネルの件数と違います");
            static_assert(sizeof(TFlplShapeRec) == 966);
            // Only an exact record size allows one read over the whole table; a longer record goes
            // through the loop below, which steps over its tail.
            if (v >= 10095 && f.S == 966 && f.N > 0) {
                // Stored as held: read straight into place.
                const Int64 bytes = static_cast<Int64>(f.N) * f.S;
                if (c.Read(m.Floors.ParData(), bytes) != bytes) throw EByteRangeError("ファイルが途中で終わっています");
                return;
            }
            ForEachStored(c, f, [&](const uint8_t* src, int32_t i) {
                // Read where it stays; older shapes hold only part of it.
                TFlplShapeRec& s = m.Floors.Par(i);
                // Cleared first because ReadShape copies just the points in use for these
                // versions; the remaining ones would otherwise keep old contents.
                if (v < 10095) s = TFlplShapeRec{};
                ReadShape(Img(s), src, v);
            });
            return;
        }
        default: throw EAssertionFailed("plan data: no table section " + std::to_string(section));
    }
    // Grids before 10104 were numbered by position just now.
    if (section == 21 && v < 10104) RebuildFixIdCounters(m, TElementKindSet{kKindDisplayLayer});
}
