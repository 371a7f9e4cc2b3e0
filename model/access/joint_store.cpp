/*
 * Adds, finds, marks and deletes the records of a building's joint (Kana), bolt, ShikuEnds,
 * AnkBolts and Hiuchi tables. Joints are looked up by number through a per-thread position cache
 * that follows the table's layout stamp and touched records; bolts and ShikuEnds are found by
 * scanning. Positions are 1-based with 0 for not found, and a deletion shifts the ones behind it,
 * so a position must not be kept across one. Deleting by mark takes two steps, setting marks and
 * then purging. FindCounterpartSlots and ClearCounterpartSlots work as a pair: the first collects
 * matching slots, the second empties them.
 */
#include "model/access/joint_store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "core/masters/master_columns.h"

namespace {

template <class Table>
void Shrink(Table& t) {
    t.SetCapacity(t.Count());
}

// Codes for which RehostKanaRec takes its second argument as the partner. Code 1 is handled there
// before this test is reached.
bool IsSpliceCode(Byte c) {
    return (c >= 5 && c <= 8) || c == 29 || c == 30 || (c >= 34 && c <= 39) || c == 57 || c == 58;
}

// Strictly under 100 units in a straight line: offsets of 60 and 80 give exactly 100 and are not
// near.
bool PtNear(const TPoint2D& a, const TPoint2D& b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 100.0; }

// Smallest positive number no record carries. With n records it is at most
// n + 1, so one pass over the table marking 1..n+1 finds it.
template <class Table, class Get>
Integer NextFree(const Table& t, Get get) {
    const int32_t count = t.Count();
    std::vector<bool> used(static_cast<size_t>(count) + 2, false);
    for (int32_t i = 1; i <= count; ++i) {
        const Integer n = get(t[i]);
        // Numbers outside 1..count+1 cannot be the answer and would fall outside the vector. With
        // numbers 1, 2 and 5 the count is 3, so 5 is ignored and 3 comes back.
        if (n >= 1 && n <= count + 1) used[static_cast<size_t>(n)] = true;
    }
    // Needs no bound check: count records cannot fill count + 1 places, so a free one is met
    // inside the vector.
    Integer n = 1;
    while (used[static_cast<size_t>(n)]) ++n;
    return n;
}

// Where each joint number first stands. The plan drawing and the machining
// look joints up many times per member, so the positions are kept and
// follow the table through its change points: a new layout (count, block,
// a whole table put back) is read again whole, and a record reached for
// writing since the last look-up is read again; a changed number there
// makes the positions be taken again.
struct TKanaPositions {
    bool Built = false;
    uint64_t Stamp = 0;
    std::unordered_map<Integer, Integer> First;
    // Lets Follow tell a record whose number changed from one where only other fields were
    // written.
    std::vector<Integer> Numbers;  // by position, as last read
    std::vector<int32_t> Touched;
    // At least the largest tenon offset of any record (it only grows until
    // the table is read again whole).
    Double OffsetBound = 0;

    // A value that is not finite turns the bound to infinity, and std::max keeps it there until
    // the next Build, so the bound never understates. Values of -30 and 12 give 30.
    void Widen(const TKanaRec& R) {
        for (const Double v : {Double{R.Real145}, Double{R.Real153}})
            OffsetBound = std::isfinite(v) ? std::max(OffsetBound, std::fabs(v)) : std::numeric_limits<Double>::infinity();
    }

    void Build(const TRecordTable<TKanaRec>& T) {
        // Empties the list of pending records first: the full read below covers them, and left in
        // place they would only be read once more by the next Follow.
        T.TakeTouched(Touched);
        First.clear();
        Numbers.clear();
        OffsetBound = 0;
        // Back to 1, since the records may have changed in a way that frees a low number.
        FreeFrom = 1;
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const Integer n = T[i].JointNo;  // a copy: the record is packed
            Numbers.push_back(n);
            // try_emplace leaves an existing entry alone, so of several records with one number
            // the lowest position is kept.
            First.try_emplace(n, i);
            Widen(T[i]);
        }
        Stamp = T.LayoutStamp();
        Built = true;
    }

    void Follow(const TRecordTable<TKanaRec>& T) {
        if (!Built || Stamp != T.LayoutStamp()) return Build(T);
        T.TakeTouched(Touched);
        for (int32_t i : Touched) {
            // With the stamp unchanged, Numbers has one entry per record, so a position that
            // passes this test also fits the index below.
            if (i < 1 || i > T.Count()) continue;
            // A changed number cannot be patched in place: the old number may stand again at a
            // later record, and the new one may already be known at another position. Only a full
            // read settles which comes first.
            if (T[i].JointNo != Numbers[static_cast<size_t>(i - 1)]) return Build(T);
            Widen(T[i]);
        }
    }

    // One record appended to a table followed just before.
    void Appended(const TRecordTable<TKanaRec>& T) {
        const int32_t i = T.Count();
        // Holds only when exactly one record was added since the last read; any other difference
        // falls back to the full read.
        if (!Built || static_cast<size_t>(i) != Numbers.size() + 1) return Build(T);
        const Integer n = T[i].JointNo;
        Numbers.push_back(n);
        First.try_emplace(n, i);
        Widen(T[i]);
        // Takes over the new stamp. Without this the next Follow would see a changed layout and
        // read the whole table again after each addition.
        Stamp = T.LayoutStamp();
    }

    // The smallest positive number no record carries.
    Integer NextFree() {
        while (First.contains(FreeFrom)) ++FreeFrom;
        // The number is not reserved: asking twice without an append between gives the same
        // answer. With 1, 2 and 4 carried it is 3, and once 3 is appended it is 5. The counter may
        // only rise because a number that is given up forces a Build, which resets it.
        return FreeFrom;
    }
    Integer FreeFrom = 1;  // every number below it is carried
};

// Hands out the cache without bringing it up to date, so it fits only where the same table was
// followed just before, as in AddKanaRec. Other readers go through KanaPositions.
TKanaPositions& KanaPositionsAsTheyWere() {
    static thread_local TKanaPositions where;
    return where;
}

// Layout stamps are unique across tables, so the one cache follows whichever
// building's table it is asked about.
TKanaPositions& KanaPositions(const TRecordTable<TKanaRec>& Table) {
    // One cache serves all tables on a thread, so look-ups that alternate between two buildings
    // read the table again at each switch.
    TKanaPositions& where = KanaPositionsAsTheyWere();
    where.Follow(Table);
    return where;
}

}  // namespace

void SetKanaCapacity(BuildingModel& building, Integer n) { building.Kana.SetCapacity(n); }
void SetBoltCapacity(BuildingModel& building, Integer n) { building.Bolts.SetCapacity(n); }
void SetShikuEndCapacity(BuildingModel& building, Integer n) { building.ShikuEnds.SetCapacity(n); }
void SetAnkBoltCapacity(BuildingModel& building, Integer n) { building.AnkBolts.SetCapacity(n); }
void SetHiuchiCapacity(BuildingModel& building, Integer n) { building.Hiuchi.SetCapacity(n); }

// Appends one joint and returns its new number, not its position. More than 7 values raise an
// error before the table is touched; value slots not supplied keep the defaults of an empty
// record.
Integer AddKanaRec(BuildingModel& building, Integer partner, Byte code, Byte byte1, std::span<const Double> values,
                   Double real145, Double real153, Double real161, Integer sizeIndex, Integer index2, Byte byte79,
                   Double real80, Double real88) {
    if (values.size() > 7) throw ERangeError("Range check error");
    auto& t = building.Kana;
    TKanaRec r{};
    r.Byte1 = byte1;
    r.JointNo = NextFreeKanaNo(building);
    r.Partner = partner;
    r.Code = code;
    for (size_t i = 0; i < values.size(); ++i) r.Values.set(i, values[i]);
    r.Real145 = real145;
    r.Real153 = real153;
    r.Real161 = real161;
    r.SizeIndex = sizeIndex;
    r.Index2 = index2;
    r.Byte79 = byte79;
    r.Real80 = real80;
    r.Real88 = real88;
    t.Append(r);
    KanaPositionsAsTheyWere().Appended(t);  // followed by NextFreeKanaNo just now
    return r.JointNo;
}

// Index is a table position, not a joint number, so FindKanaRec has to be asked first.
void AddKanaSubEntry(BuildingModel& building, Integer index, Byte kind, Double value) {
    auto& t = building.Kana;
    TKanaRec r = t[index];
    // Checked before the count becomes an index: a negative count would turn into a huge size_t. A
    // count of 4 still accepts the fifth entry in slot 4; a count of 5 raises. The work is done on
    // a copy, so the table is unchanged after an error.
    if (r.SubCount >= 5 || r.SubCount < 0) throw ERangeError("仕口の副データは5件までです。");
    r.Subs.set(static_cast<size_t>(r.SubCount), TKanaSubEntry{kind, value});
    r.SubCount += 1;
    t[index] = r;
}

// The first record with the number, 0 when none.
Integer FindKanaRec(const BuildingModel& building, Integer number) {
    if (number <= 0) return 0;  // joint numbers start at 1; 0 is "no joint"
    const TKanaPositions& where = KanaPositions(building.Kana);
    const auto it = where.First.find(number);
    return it == where.First.end() ? 0 : it->second;
}

// A bound, not the exact maximum: when an offset of 40 is lowered to 10, the answer stays 40 until
// the table is read again whole. An empty table gives 0.
Double KanaOffsetBound(const BuildingModel& building) { return KanaPositions(building.Kana).OffsetBound; }

void CopyKanaRec(const BuildingModel& building, Integer number, TKanaRec& rec) {
    // Reset first, so an unknown number yields an empty record instead of what the caller had in
    // it.
    rec = TKanaRec{};
    const Integer i = FindKanaRec(building, number);
    if (i > 0) rec = building.Kana[i];
}

void RehostKanaRec(BuildingModel& building, Integer number, Integer first, Integer second) {
    Integer i = FindKanaRec(building, number);
    if (i == 0) return;
    auto& t = building.Kana;
    TKanaRec r = t[i];
    // For code 1 an argument of -1 means no member given: second is preferred, then first, and
    // with both at -1 the old partner stays. First 12 with second -1 makes the partner 12.
    if (r.Code == 1) {
        if (second != -1)
            r.Partner = second;
        else if (first != -1)
            r.Partner = first;
    } else if (IsSpliceCode(r.Code)) {
        // Here and in the branch below the argument is stored as passed, -1 included.
        r.Partner = second;
    } else {
        r.Partner = first;
    }
    t[i] = r;
}

// Removes the first record carrying the number. Records elsewhere that refer to this joint number
// are not touched here.
bool DeleteKanaRec(BuildingModel& building, Integer number) {
    Integer i = FindKanaRec(building, number);
    if (i == 0) return false;
    auto& t = building.Kana;
    t.DeleteAt(i);
    Shrink(t);
    return true;
}

bool PurgeMarkedKanaRecs(BuildingModel& building) {
    auto& t = building.Kana;
    // A const view reads the marks without reaching the records for writing; otherwise each one
    // would count as touched and be read again by the position cache.
    const auto& marks = t;
    bool any = false;
    for (int32_t i = 1; i <= marks.Count() && !any; ++i) any = marks[i].Mark == 1;
    // Leaves before Pack and Shrink, so a table without marks stays as it was. Only a mark of
    // exactly 1 leads to deletion.
    if (!any) return false;
    // One pass: deleting each in turn moved the whole tail every time.
    t.Pack([&](int32_t i) { return marks[i].Mark != 1; });
    Shrink(t);
    return true;
}

void ClearKanaMarks(BuildingModel& building) {
    auto& t = building.Kana;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

// Goes by joint number and silently ignores one that no record carries.
void SetKanaMark(BuildingModel& building, Integer number, Byte value) {
    Integer i = FindKanaRec(building, number);
    if (i > 0) building.Kana[i].Mark = value;
}

Integer NextFreeKanaNo(const BuildingModel& building) { return KanaPositions(building.Kana).NextFree(); }

void GetKanaLabel(const BuildingModel& building, Integer number, ShortInt& stepX, ShortInt& stepY, std::string& text,
                  Double angle) {
    text.clear();
    Integer i = FindKanaRec(building, number);
    if (i > 0) {
        TKanaRec r = building.Kana[i];
        bool sized = (r.Code >= 2 && r.Code <= 8) || (r.Code >= 33 && r.Code <= 37) || r.Code == 41 ||
                     r.Code == 42 || r.Code == 51 || r.Code == 52;
        // Size index 0 gives A and 2 gives C. The limit keeps the character code at 254 or below:
        // the largest index accepted is 189.
        if (sized && r.SizeIndex >= 0 && r.SizeIndex < 255 - 65) text = std::string(1, static_cast<char>(65 + r.SizeIndex));
        // Reached by codes without a size letter and by sized codes whose index is out of range.
        // Code 0, or a building without joint names, leaves the text empty.
        if (text.empty() && r.Code != 0 && building.JointNames) text = building.JointNames->JointCodeName(r.Code);
    }
    stepX = 0;
    stepY = 0;
    // The angle is compared in tenths of a degree, so 900 is a right angle and gives stepY 1. A
    // direction off the four axes, such as 450, leaves both steps at 0.
    Double a = RadToDeg10Rounded(NormAngle2Pi(angle));
    if (EqualEps(a, 900, 1e-4L))
        stepY = 1;
    else if (EqualEps(a, 1800, 1e-4L))
        stepX = -1;
    else if (EqualEps(a, 2700, 1e-4L))
        stepY = -1;
    else if (EqualEps(a, 0, 1e-4L))
        stepX = 1;
}

// The caller supplies the number, since one bolt may own several records, for instance one per
// member it joins. A new bolt takes its number from NextFreeBoltNo first.
void AddBolt(BuildingModel& building, Integer number, Integer host, Byte side, Byte code, std::span<const Double> params,
             const TPoint2D& pos) {
    if (params.size() > 6) throw ERangeError("Range check error");
    TBoltRec r{};
    r.BoltNo = number;
    r.Side = side;
    r.Host = host;
    r.Code = code;
    for (size_t i = 0; i < params.size(); ++i) r.Params.set(i, params[i]);
    r.X = pos.X;
    r.Y = pos.Y;
    building.Bolts.Append(r);
}

Integer NextFreeBoltNo(const BuildingModel& building) {
    return NextFree(building.Bolts, [](const TBoltRec& r) { return r.BoltNo; });
}

// Returns the position of the nearest displayed bolt of the code. maxDist is the starting best, so
// a bolt lying at that distance does not qualify, and between equally near bolts the earlier
// record stays.
Integer FindBoltNear(const BuildingModel& building, Byte code, const TPoint2D& p, Double maxDist) {
    const auto& t = building.Bolts;
    Double best = maxDist;
    Integer result = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TBoltRec r = t[i];
        if ((r.Flags & kFlagDisplayed) == 0 || r.Code != code) continue;
        Double d = std::hypot(p.X - r.X, p.Y - r.Y);
        if (LessEps(d, best, 1e-4L)) {
            best = d;
            result = i;
        }
    }
    return result;
}

// Takes the first match in table order, not the nearest one, within the 100 units of PtNear. Side
// 255 accepts either side.
Integer FindBoltAtPoint(const BuildingModel& building, Integer host, const TPoint2D& p, Byte side) {
    const auto& t = building.Bolts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TBoltRec r = t[i];
        if (r.Host == host && PtNear(p, TPoint2D{r.X, r.Y}) && (side == 255 || r.Side == side)) return i;
    }
    return 0;
}

// Only bolts of code 62 count, and side must match exactly: 255 is no wildcard here, unlike in
// FindBoltAtPoint.
Integer FindBoltOfMemberType(const BuildingModel& building, Integer host, Byte side) {
    const auto& t = building.Bolts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TBoltRec r = t[i];
        if (r.Host == host && r.Side == side && r.Code == 62) return i;
    }
    return 0;
}

// typeFilter is compared with the record's Side, and 255 switches that test off. Nearness comes
// from the shared Pt_Near, not from the local PtNear.
Integer FindBoltInBox(const BuildingModel& building, Integer host, const TPoint2D& p, Byte typeFilter) {
    const auto& t = building.Bolts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TBoltRec r = t[i];
        if (r.Host != host || (typeFilter != 255 && r.Side != typeFilter)) continue;
        if (Pt_Near(TPoint2D{r.X, r.Y}, p)) return i;
    }
    return 0;
}

// From one record of a bolt, finds another record of the same number and code that sits on a
// different member.
Integer FindBoltOther(const BuildingModel& building, Byte code, Integer number, Integer host) {
    const auto& t = building.Bolts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TBoltRec r = t[i];
        if (r.BoltNo == number && r.Code == code && r.Host != host) return i;
    }
    return 0;
}

void MoveBoltsAtPoint(BuildingModel& building, Integer host, Integer newHost, const TPoint2D& p) {
    if (host == newHost) return;  // would never finish
    auto& t = building.Bolts;
    // Starting over each time still ends, because a record given the new host no longer matches
    // the search for the old one.
    for (Integer i = FindBoltAtPoint(building, host, p, 255); i > 0; i = FindBoltAtPoint(building, host, p, 255))
        t[i].Host = newHost;
}

namespace {

// Remove every record of the bolt of record i.
void DeleteBoltGroup(TRecordTable<TBoltRec>& t, Integer i) {
    // The number is copied before packing, since records move during Pack and position i may then
    // hold another bolt.
    Integer no = t[i].BoltNo;
    // Goes by number alone, so the records this bolt has on other members leave with it.
    t.Pack([&](int32_t k) { return t[k].BoltNo != no; });
}

template <class Pred>
bool DeleteBoltGroupsWhere(BuildingModel& building, Pred pred) {
    auto& t = building.Bolts;
    int32_t before = t.Count();
    for (int32_t i = 1; i <= t.Count();) {
        if (pred(t[i]))
            DeleteBoltGroup(t, i);  // position i is examined again
        else
            ++i;
    }
    Shrink(t);
    return t.Count() != before;
}

}  // namespace

bool DeleteBoltsOfMember(BuildingModel& building, Integer host) {
    return DeleteBoltGroupsWhere(building, [&](const TBoltRec& r) { return r.Host == host; });
}

bool PurgeMarkedBolts(BuildingModel& building) {
    return DeleteBoltGroupsWhere(building, [](const TBoltRec& r) { return (r.Flags & kFlagMarked) != 0; });
}

void ClearBoltMarks(BuildingModel& building) {
    auto& t = building.Bolts;
    // Clears just the one bit; the displayed flag that FindBoltNear tests has to survive.
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~kFlagMarked;
}

// Only 1 sets the mark, any other value clears it. Records of the same bolt on other hosts keep
// their flags.
void SetBoltMarksOfHost(BuildingModel& building, Integer host, Byte on) {
    auto& t = building.Bolts;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].Host == host) t[i].Flags = on == 1 ? (t[i].Flags | kFlagMarked) : (t[i].Flags & ~kFlagMarked);
}

void AddShikuEnd(BuildingModel& building, const TShikuEndRec& rec) { building.ShikuEnds.Append(rec); }

Integer FindShikuEnd(const BuildingModel& building, Integer member, Byte end) {
    const auto& t = building.ShikuEnds;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].Member == member && t[i].End == end) return i;
    return 0;
}

// The table stores member identifiers, so the index is translated before the search.
Integer FindShikuEndOfIndex(const BuildingModel& building, Integer memberIndex, Byte end) {
    return FindShikuEnd(building, MemberIdFromIndex(building, memberIndex), end);
}

void SetShikuEndMark(BuildingModel& building, Integer member, Byte end, Byte value) {
    Integer i = FindShikuEnd(building, member, end);
    if (i > 0) building.ShikuEnds[i].Mark = value;
}

// Index is a table position. Slots of other records that name the old member are not changed here;
// ReplaceShikuEndPartner does that.
void SetShikuEndMember(BuildingModel& building, Integer index, Integer member) {
    building.ShikuEnds[index].Member = member;
}

void ClearShikuEndMarks(BuildingModel& building) {
    auto& t = building.ShikuEnds;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

// Deletes the record of one end, then detaches the member from the partner slots of all remaining
// records, even when that end had no record. The result tells only whether the end's own record
// existed.
bool DeleteShikuEndsOfMember(BuildingModel& building, Integer member, Byte end) {
    auto& t = building.ShikuEnds;
    Integer i = FindShikuEnd(building, member, end);
    bool existed = i > 0;
    if (existed) {
        t.DeleteAt(i);
        Shrink(t);
    }
    for (int32_t k = 1; k <= t.Count(); ++k) {
        TShikuEndRec r = t[k];
        for (size_t s = 0; s < 8; ++s)
            if (r.Partner.get(s) == member) {
                // Only the partner and the in-use flag are reset here, while ClearShikuEndSlot
                // resets the bolt data and leaves the partner in place.
                r.Partner.set(s, 0);
                r.InUse.set(s, 0);
            }
        t[k] = r;
    }
    return existed;
}

bool PurgeMarkedShikuEnds(BuildingModel& building) {
    auto& t = building.ShikuEnds;
    int32_t before = t.Count();
    // Runs from the end so that a deletion shifts only records already examined.
    for (int32_t i = t.Count(); i >= 1; --i)
        if (t[i].Mark == 1) t.DeleteAt(i);
    if (t.Count() == before) return false;
    Shrink(t);
    return true;
}

// oldMember must be a real identifier: detached slots hold partner 0, so passing 0 would put
// newMember into them.
void ReplaceShikuEndPartner(BuildingModel& building, Integer oldMember, Integer newMember) {
    auto& t = building.ShikuEnds;
    for (int32_t k = 1; k <= t.Count(); ++k) {
        TShikuEndRec r = t[k];
        for (size_t s = 0; s < 8; ++s)
            if (r.Partner.get(s) == oldMember) r.Partner.set(s, newMember);
        t[k] = r;
    }
}

// Empties the bolt data of one slot, 0 to 7, but keeps its Partner. NameCode goes to -1, not to 0
// like the other fields.
void ClearShikuEndSlot(BuildingModel& building, Integer index, int slot) {
    auto& t = building.ShikuEnds;
    TShikuEndRec r = t[index];
    size_t s = static_cast<size_t>(slot);
    r.InUse.set(s, 0);
    r.BoltKind.set(s, 0);
    r.OwnCounterbore.set(s, 0);
    r.PartnerCounterbore.set(s, 0);
    r.Height.set(s, 0);
    r.NameCode.set(s, -1);
    t[index] = r;
}

namespace {

// Distance along a line from its start to the foot of p (the negated
// 'along' of the line relation, so its sign is not needed for equality).
bool AlongLine(const TSegment2D& l, const TPoint2D& p, Double& along) {
    Double dx = l.P2.X - l.P1.X, dy = l.P2.Y - l.P1.Y;
    // A line without length has no direction and would divide by zero; the caller treats false as
    // no match. For a line from (0,0) to (10,0) and the point (3,4) the result is -3.
    if (dx == 0 && dy == 0) return false;
    along = -(dx * (p.X - l.P1.X) + dy * (p.Y - l.P1.Y)) / std::sqrt(dx * dx + dy * dy);
    return true;
}

// j is the slot of the end being examined, k the slot on the other record. The relation is not
// symmetric: slot 1 accepts 0, 1, 6 and 7, while 6 and 7 accept nothing when they are on the
// examined side.
bool Compatible(size_t j, size_t k) {
    if (j <= 1) return k <= 1 || k == 6 || k == 7;
    if (j <= 3) return k == 2 || k == 3;
    if (j <= 5) return k == 4 || k == 5;
    return false;
}

void EndOf(const BuildingModel& building, const TShikuEndRec& r, Double& z, TPoint2D& p) {
    TBuzaiInfoRec d;
    GetMemberInfo(building, r.Member, d);
    // End 0 is the member's start and any other value its end; height and point must come from the
    // same one.
    z = r.End == 0 ? d.ZTopS : d.ZTopE;
    p = r.End == 0 ? d.P1 : d.P2;
}

}  // namespace

// For each two-sided bolt of rec, looks for the slot on another record that holds its other side:
// same partner, matching kind, same height and same place along the partner. Changes no record.
// selfIndex serves only to leave the record itself out.
void FindCounterpartSlots(const BuildingModel& building, Integer selfIndex, const TShikuEndRec& rec,
                          TShikuCounterparts& found) {
    found = TShikuCounterparts{};
    const auto& t = building.ShikuEnds;
    Double z;
    TPoint2D p;
    EndOf(building, rec, z, p);
    for (size_t j = 0; j < 8; ++j) {
        Byte kind = rec.BoltKind.get(j);
        if (kind != kEndBoltRyobiki && kind != kEndBoltHagoitaThrough) continue;
        Integer partner = rec.Partner.get(j);
        TBuzaiInfoRec pd;
        GetMemberInfo(building, partner, pd);
        TSegment2D pl{pd.P1, pd.P2};
        for (int32_t i = 1; i <= t.Count(); ++i) {
            if (i == selfIndex) continue;
            TShikuEndRec o = t[i];
            Double zi;
            TPoint2D pi;
            EndOf(building, o, zi, pi);
            for (size_t k = 0; k < 8; ++k) {
                if (!Compatible(j, k)) continue;
                if (o.Partner.get(k) != partner || o.BoltKind.get(k) != kind + kEndBoltOtherSide) continue;
                // Heights are measured down from each member's own top, so levels are compared,
                // not the stored values: tops of 3000 and 2900 with heights 200 and 100 both give
                // 2800.
                if (!EqualEps(z - rec.Height.get(j), zi - o.Height.get(k), 1e-4L)) continue;
                Double a1, a2;
                // Both ends are projected onto the partner's line; equal feet mean that they meet
                // it at the same place, even from opposite sides.
                if (!AlongLine(pl, p, a1) || !AlongLine(pl, pi, a2) || !EqualEps(a1, a2, 1e-4L)) continue;
                // The search goes on through the remaining records, so when several match, the
                // last one is kept.
                found[j] = TShikuSlotRef{i, static_cast<Byte>(k)};
                break;  // next record
            }
        }
    }
}

// found holds table positions, so no ShikuEnds record may be deleted between the search and this
// call. rec must still carry its bolt kinds: once its own slots are cleared, nothing matches and
// the counterparts stay.
bool ClearCounterpartSlots(BuildingModel& building, const TShikuEndRec& rec, const TShikuCounterparts& found) {
    bool any = false;
    for (size_t j = 0; j < 8; ++j) {
        Byte kind = rec.BoltKind.get(j);
        if ((kind == kEndBoltRyobiki || kind == kEndBoltHagoitaThrough) && found[j].Index > 0) {
            ClearShikuEndSlot(building, found[j].Index, found[j].Slot);
            any = true;
        }
    }
    return any;
}

bool DeleteAnkBoltsOfOwner(BuildingModel& building, Integer owner) {
    auto& t = building.AnkBolts;
    int32_t before = t.Count();
    for (int32_t i = t.Count(); i >= 1; --i)
        if (t[i].Owner == owner) t.DeleteAt(i);
    Shrink(t);
    return t.Count() != before;
}

bool PurgeMarkedAnkBolts(BuildingModel& building) {
    auto& t = building.AnkBolts;
    int32_t before = t.Count();
    for (int32_t i = t.Count(); i >= 1; --i)
        if (t[i].Mark == 1) t.DeleteAt(i);
    if (t.Count() == before) return false;
    Shrink(t);
    return true;
}

void ClearAnkBoltMarks(BuildingModel& building) {
    auto& t = building.AnkBolts;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

bool PurgeMarkedHiuchi(BuildingModel& building) {
    auto& t = building.Hiuchi;
    // Pack keeps the records for which the test is true and returns how many it removed.
    int32_t removed = t.Pack([&](int32_t i) { return t[i].Mark != 1; });
    Shrink(t);
    return removed > 0;
}

void ClearHiuchiMarks(BuildingModel& building) {
    auto& t = building.Hiuchi;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

// Fills dims with hole positions (0, 1), thickness (2), hole diameters (3, 4) and bolt diameter
// (5). The pull-bolt kinds set only the last and leave the rest at 0; any kind not named below is
// read from the strap bolt list.
void GetBoltMasterDims(Byte kind, Integer code, std::array<Double, 6>& dims) {
    dims.fill(0);
    auto field = [&](const std::unique_ptr<TList_MastGeneral>& list, int f) {
        Integer v = 0;
        // An absent list or a failed look-up reads as 0, so callers get zero dimensions, not an
        // error.
        if (!list || !list->GetValueOfCode(f, v, code)) return Double(0);
        return Double(v);
    };
    const std::unique_ptr<TList_MastGeneral>* pull = nullptr;
    if (kind == kEndBoltKatabiki)
        pull = &gMastKataBolt;
    else if (kind == kEndBoltRyobiki || kind == kEndBoltRyobikiOther)
        pull = &gMastRyouBolt;
    else if (kind == kEndBoltMegane)
        pull = &gMastMeganeBolt;
    if (pull) {
        dims[5] = Mul100(field(*pull, TStraightBoltColumns::BoltDiameter));
        return;
    }
    using SB = TStrapBoltColumns;
    // Positions and thickness are divided by 10 before scaling, the diameters are not: 125 becomes
    // 12.5 and then 1250, while a diameter of 16 becomes 1600. field returns a Double, so the
    // division keeps the fraction.
    dims[0] = Mul100(field(gMastHagoBolt, SB::Hole1Position) / 10);
    dims[1] = Mul100(field(gMastHagoBolt, SB::Hole2Position) / 10);
    dims[2] = Mul100(field(gMastHagoBolt, SB::Thickness) / 10);
    dims[3] = Mul100(field(gMastHagoBolt, SB::Hole1Diameter));
    dims[4] = Mul100(field(gMastHagoBolt, SB::Hole2Diameter));
    dims[5] = Mul100(field(gMastHagoBolt, SB::BoltDiameter));
}

Byte GetJoistVariant(const BuildingModel& building, Integer member) {
    Integer pos = ResolveMemberId(building, member);
    // 255 stands for no variant: the member is unknown or is not a joist.
    if (pos < 1 || OfsBaseOf(pos) != kBaseJoist) return 255;
    // The resolved position includes the base of its table, which is taken off to get the row
    // within Joists.
    return building.Joists[pos - OfsBaseValue(kBaseJoist)].JoistType;
}
