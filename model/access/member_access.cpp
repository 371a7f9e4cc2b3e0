/*
 * Reads and writes single fields of building elements of many kinds through one integer address. A
 * caller's member ID is turned by ResolveMemberId into a position, Split breaks the position into
 * a base that selects the table and an index inside it, and a visitor or a switch then reaches the
 * record. Functions whose names end in OfIndex take the position itself, and their ID counterparts
 * resolve first and then run the same code. Field readers such as GetMemberSection and
 * GetMemberEndCode preset their outputs, so a kind they do not serve yields 0 or −1. Table records
 * are changed by copying, editing the copy and storing it back.
 */
#include "model/access/member_access.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_info.h"
#include "model/access/member_record_traits.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"

namespace {

// Height fields in the records are offsets from their storey, so an absolute height here is this
// level plus the record's Z.
Double L(const BuildingModel& m, int level) { return m.LevelHeight(level); }

// Base −1 stands for no table and matches no case or base list. The index counts from 1 as the
// tables do; lists count from 0 and are read at i − 1.
struct TPos {
    int base = -1;
    Integer i = 0;
};

// Undoes base * kOfsBaseStep + index. A position below 1 keeps base −1, so callers need no
// separate test for a member that was not found.
TPos Split(Integer pos) {
    TPos p;
    if (pos < 1) return p;
    p.base = OfsBaseOf(pos);
    p.i = pos - p.base * kOfsBaseStep;
    return p;
}

TPos Resolve(const BuildingModel& m, Integer ofsId) { return Split(ResolveMemberId(m, ofsId)); }

Double LineAngle(const TPoint2D& a, const TPoint2D& b) { return RadToDeg10Rounded(MemberLineAngle(a, b)); }

Double Interpolate(const TPoint2D& a, Double va, const TPoint2D& b, Double vb, const TPoint2D& p) {
    return InterpolateAlongSegment(a.X, a.Y, va, b.X, b.Y, vb, p.X, p.Y);
}

// Read-modify-write of a record: f gets a copy and returns the changed copy.
template <class Table, class F>
void Modify(Table& t, Integer i, F f) {
    auto r = t[i];
    f(r);
    t[i] = r;
}

// Calls f(table) for the table of p when p's base is one of `bases`.
template <class M, size_t N, class F>
void InTables(M& m, const TPos& p, const int (&bases)[N], F&& f) {
    // For an unlisted base f is not called, and whatever the caller preset stands. The callers'
    // generic lambdas meet several record types, which is why field access inside them is often
    // wrapped in if constexpr.
    VisitElementTableIn(m, p.base, bases, f);
}

// The members whose section, end joints and names the readers serve.
constexpr int kMemberBases[] = {kBaseSill, kBaseSleeper, kBaseBeam, kBaseRosu,       kBaseJoist,
                                kBaseColumn, kBaseTuka,  kBaseTaru, kBaseJoistLedger};

// Kinds whose flags word the writers leave alone.
constexpr int kFlagsKeptBases[] = {kBaseDummyMember, kBaseWallGroove, kBaseKisoTuka,
                                   kBaseRoofLine,    kBaseCanopy,     kBaseInclineCeilling};

// Flags word of a position; false when the container has none here.
template <class F>
bool ModifyFlags(BuildingModel& m, Integer pos, F f) {
    // The new word is computed by f from the old one, so the same path serves both replacing the
    // whole word and changing one bit.
    TPos p = Split(pos);
    if (std::find(std::begin(kFlagsKeptBases), std::end(kFlagsKeptBases), p.base) != std::end(kFlagsKeptBases))
        return false;
    auto rec = [&](auto& t) { Modify(t, p.i, [&](auto& r) { r.Flags = f(r.Flags); }); };
    auto item = [&](auto& l) {
        // List items count from 0, hence the − 1. The item is changed in place through the
        // reference, unlike a table record, which has to be stored back.
        auto& it = l.GetItem(p.i - 1);
        // An item type without a Flags field still compiles and is passed over unchanged.
        if constexpr (requires { it.Flags; })
            it.Flags = static_cast<Integer>(f(static_cast<Cardinal>(it.Flags)));
    };
    // The || stops at the first family of containers that reports the base as its own, so the
    // later ones are not visited.
    return VisitElementTable(m, p.base, rec) || VisitElementList(m, p.base, item) ||
           VisitAdjustList(m, p.base, item);
}

}  // namespace

void GetMemberSection(const BuildingModel& m, Integer ofsId, Double& w, Double& d) {
    w = d = 0;
    TPos p = Resolve(m, ofsId);
    InTables(m, p, kMemberBases, [&](auto& t) {
        // A record type without a section leaves the width and depth at 0.
        if constexpr (TSectionRecord<TRecordOf<decltype(t)>>) {
            auto r = t[p.i];
            w = r.Width;
            d = r.Depth;
        }
    });
}

namespace {

// The members whose plan line the line reader and writer serve.
constexpr int kLineBases[] = {kBaseSill,  kBaseSleeper, kBaseBeam,        kBaseRosu,   kBaseJoist, kBaseColumn,
                              kBaseTuka, kBaseTaru,    kBaseJoistLedger, kBaseHagara, kBaseWall};

// False means that the base has no plan line here, and the line is then left empty rather than
// holding an earlier value.
bool LineOf(const BuildingModel& m, const TPos& p, TSegment2D& line) {
    line = TSegment2D{};
    bool found = false;
    InTables(m, p, kLineBases, [&](auto& t) {
        using R = TRecordOf<decltype(t)>;
        // Three record shapes give a line: a stored line, two end points, or a single position.
        // RecordLine hides the difference from the callers.
        if constexpr (TLineFieldRecord<R> || TEndPointRecord<R> || TPositionRecord<R>) {
            line = RecordLine(R(t[p.i]));
            found = true;
        }
    });
    return found;
}

}  // namespace

// The angle has two sources: members drawn as a line get it from the direction of that line, while
// columns, tuka and hagara carry it as a field of their own.
void GetMemberSectionAngle(const BuildingModel& m, Integer ofsId, Double& w, Double& d, Double& angle) {
    w = d = angle = 0;
    TPos p = Resolve(m, ofsId);
    switch (p.base) {
        case kBaseSill: case kBaseSleeper: case kBaseBeam: case kBaseRosu: case kBaseJoist: case kBaseTaru:
        case kBaseJoistLedger: {
            GetMemberSection(m, ofsId, w, d);
            TSegment2D l;
            LineOf(m, p, l);
            angle = LineAngle(l.P1, l.P2);
            break;
        }
        case kBaseColumn: { TColmRec r = m.Columns[p.i]; w = r.Width; d = r.Depth; angle = r.Angle; break; }
        case kBaseTuka: { TTukaRec r = m.Tuka[p.i]; w = r.Width; d = r.Depth; angle = r.Angle; break; }
        case kBaseHagara: { THagaraRec r = m.Hagara[p.i]; w = r.Width; d = r.Depth; angle = r.Angle; break; }
        default: break;
    }
}

// A hagara answers 0 here although GetMemberSectionAngle would return its stored angle; callers
// wanting that angle must use the other function.
void GetMemberAngle(const BuildingModel& building, Integer ofsId, Double& angle) {
    angle = 0;
    TPos p = Resolve(building, ofsId);
    if (p.base == kBaseHagara) return;
    Double w, d;
    GetMemberSectionAngle(building, ofsId, w, d, angle);
}

// Mode selects the pair for members that run between two ends: 0 gives top and bottom at the
// start, 1 top and bottom at the end, 2 the top at the start and the top at the end. Upright
// members give head and foot whatever the mode.
void GetMemberHeightsOfIndex(const BuildingModel& m, Integer pos, Byte mode, Double& first, Double& second) {
    first = second = 0;
    TPos p = Split(pos);
    // A level member has one top along its length, so modes 0 and 1 agree. With top 3000 and depth
    // 120 they give 3000 and 2880, and mode 2 gives 3000 twice.
    auto flat = [&](Double top, Double depth) {
        first = top;
        second = mode == 2 ? top : top - depth;
    };
    switch (p.base) {
        case kBaseSill: case kBaseSleeper: case kBaseBeam: case kBaseJoist: case kBaseJoistLedger:
            VisitElementTable(m, p.base, [&](auto& t) {
                using R = TRecordOf<decltype(t)>;
                if constexpr (TOneOffsetRecord<R> && TSectionRecord<R>) {
                    const R r = t[p.i];
                    flat(L(m, RecordStorey(r, 0)) + r.Z, r.Depth);
                }
            });
            break;
        case kBaseRosu: {
            TRosuRec r = m.Rosu[p.i];
            // Both ends are measured from the same storey; a slope comes only from Z1 and Z2
            // differing.
            Double ts = L(m, r.Floor) + r.Z1, te = L(m, r.Floor) + r.Z2;
            if (mode == 2) {
                first = ts;
                second = te;
                break;
            }
            first = mode == 0 ? ts : te;
            Double depth = r.Depth;
            // The stored depth is square to the slope, and dividing by the cosine makes it
            // vertical. A rise of 750 over a plan length of 1000 has cosine 0.8, so a depth of 120
            // becomes 150.
            if (r.Kind == kKindNoboriBari) {
                Double plan = std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y);
                Extended c = std::cos(std::atan(std::fabs(r.Z1 - r.Z2) / plan));
                if (std::fabs(c) < 1e-12L) c = 0;
                depth = static_cast<Double>(depth / c);
            }
            second = first - depth;
            break;
        }
        case kBaseTaru: {
            TTaruRec r = m.Taru[p.i];
            Double ts = L(m, r.Floor) + r.Z1, te = L(m, r.Floor) + r.Z2;
            if (mode == 2) {
                first = ts;
                second = te;
            } else {
                first = mode == 0 ? ts : te;
                second = first - r.Depth;
            }
            break;
        }
        case kBaseColumn: case kBaseTuka: case kBaseWall:
            // Head and foot may belong to different storeys, so each offset is added to the level
            // of its own storey.
            VisitElementTable(m, p.base, [&](auto& t) {
                using R = TRecordOf<decltype(t)>;
                if constexpr (TTwoOffsetRecord<R>) {
                    const R r = t[p.i];
                    first = L(m, RecordStorey(r, 1)) + r.Z2;  // head
                    second = L(m, RecordStorey(r, 0)) + r.Z1;
                }
            });
            break;
        case kBaseHagara: {
            THagaraRec r = m.Hagara[p.i];
            // Each end is measured from its own storey, unlike the rosu and taru cases, where one
            // storey serves both.
            Double zs = L(m, r.FloorLo) + r.Z1, ze = L(m, r.FloorHi) + r.Z2;
            switch (r.FrameKind) {
                // Upright frame pieces: Z2 is the upper end, so it is returned first, and mode is
                // not consulted.
                case kFrameMabashira: case kFrameHodate: case kFrameKirizumaMabashira: case kFrameIrisumiChosei:
                    first = ze;
                    second = zs;
                    break;
                // Pieces lying along the wall may slope, so they follow the mode like a taru, with
                // the depth subtracted as stored.
                case kFrameMadoMagusa: case kFrameMadodai: case kFrameMabashiraUke: case kFrameAtamaTsunagi:
                case kFrameMabashiraUke2: case kFrameUnset:
                    if (mode == 2) {
                        first = zs;
                        second = ze;
                    } else {
                        first = mode == 0 ? zs : ze;
                        second = first - r.Depth;
                    }
                    break;
                case kFrameSujikai: {
                    if (mode == 2) {
                        first = zs;
                        second = ze;
                        break;
                    }
                    // Plan length l2 and true length l3 give half the brace's vertical thickness.
                    // With l2 900 and a rise of 1200, l3 is 1500, and a depth of 90 gives 90 *
                    // 1500 / 900 / 2 = 75.
                    Double l2 = std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y);
                    Double l3 = std::sqrt(l2 * l2 + (ze - zs) * (ze - zs));
                    // A brace of no plan length has no slope: its depth stands as given.
                    Double dd = l2 > 0 ? r.Depth * l3 / l2 / 2 : r.Depth / 2;
                    // Only the half inside the frame counts at each end: with dd 75 the start
                    // spans zs to zs + 75 and the end ze − 75 to ze, so the brace does not reach
                    // beyond its end heights.
                    if (mode == 0) {
                        first = zs + dd;
                        second = zs;
                    } else {
                        first = ze;
                        second = ze - dd;
                    }
                    break;
                }
                default:
                    ModelInternalAssertion("Assertion failure");
                    break;
            }
            break;
        }
        default: break;
    }
}

void GetMemberHeights(const BuildingModel& m, Integer ofsId, Byte mode, Double& first, Double& second) {
    GetMemberHeightsOfIndex(m, ResolveMemberId(m, ofsId), mode, first, second);
}

// Interpolates the top line at the plan point, then subtracts the depth measured vertically. For a
// plan length of 4000 and a rise of 3000 the true length is 5000, so a depth of 120 puts the
// bottom 150 below the top.
void GetMemberHeightsAtPoint(const BuildingModel& building, Integer ofsId, const TPoint2D& pt, Double& top,
                             Double& bottom) {
    Double w, d, zs, ze;
    GetMemberSection(building, ofsId, w, d);
    // Mode 2 is needed here: the other modes return a top and a bottom at one end, which cannot be
    // interpolated along the line.
    GetMemberHeights(building, ofsId, 2, zs, ze);
    TSegment2D l;
    GetMemberLine(building, ofsId, l);
    Double l2 = std::hypot(l.P2.X - l.P1.X, l.P2.Y - l.P1.Y);
    // A member with almost no plan length would make the division below undefined, so 1 takes its
    // place.
    if (IsZeroEps(l2)) l2 = 1;
    // Adding 0.5 before floor rounds to the nearest whole unit; the same is done to the vertical
    // depth below.
    Double l3 = std::floor(std::sqrt(std::pow(l.P2.X - l.P1.X, 2) + std::pow(l.P2.Y - l.P1.Y, 2) +
                                     std::pow(ze - zs, 2)) + 0.5);
    top = Interpolate(l.P1, zs, l.P2, ze, pt);
    bottom = top - std::floor(d / l2 * l3 + 0.5);
}

void GetMemberLine(const BuildingModel& m, Integer ofsId, TSegment2D& line) { LineOf(m, Resolve(m, ofsId), line); }

// The number stays −1 when the member is not found or its record type holds no end joints.
void GetMemberEndJointNo(const BuildingModel& m, Integer ofsId, Byte end, Integer& number) {
    number = -1;
    TPos p = Resolve(m, ofsId);
    InTables(m, p, kMemberBases, [&](auto& t) {
        using R = TRecordOf<decltype(t)>;
        if constexpr (TEndJointRecord<R>) number = RecordEndJointNo(R(t[p.i]), end);
    });
}

void GetMemberEndCode(const BuildingModel& m, Integer ofsId, Byte end, Integer& code) {
    code = -1;
    TPos p = Resolve(m, ofsId);
    // End 0 is the start; every other value means the far end. The end writers below read the
    // argument the same way.
    auto take = [&](auto c1, auto c2) { code = end == 0 ? c1 : c2; };
    switch (p.base) {
        case kBaseSill: { TSillRec r = m.Sills[p.i]; take(r.EndCode1, r.EndCode2); break; }
        case kBaseSleeper: { TSillRec r = m.Sleepers[p.i]; take(r.EndCode1, r.EndCode2); break; }
        case kBaseBeam: { TBeamRec r = m.Beams[p.i]; take(r.EndCode1, r.EndCode2); break; }
        // A rosu keeps its codes in fields of other names, so it cannot share a generic accessor
        // with the rest; SetMemberEndCode treats it apart for the same reason.
        case kBaseRosu: { TRosuRec r = m.Rosu[p.i]; take(r.EndByte1, r.EndByte2); break; }
        case kBaseJoist: { TJoistRec r = m.Joists[p.i]; take(r.EndCode1, r.EndCode2); break; }
        default: break;
    }
}

namespace {

// End flag set of a position; false when the container has none here.
template <class F>
bool ModifyEndFlags(BuildingModel& m, const TPos& p, Byte end, F f) {
    // Serves the tables whose end flags are named EndFlags1 and EndFlags2. Rosu and tuka hold
    // theirs in HardwareBits1 and HardwareBits2 and are written out separately below.
    auto ends = [&](auto& t) {
        Modify(t, p.i, [&](auto& r) {
            if (end == 0)
                r.EndFlags1 = f(r.EndFlags1);
            else
                r.EndFlags2 = f(r.EndFlags2);
        });
    };
    switch (p.base) {
        case kBaseSill: ends(m.Sills); return true;
        case kBaseSleeper: ends(m.Sleepers); return true;
        case kBaseBeam: ends(m.Beams); return true;
        case kBaseRosu:
            Modify(m.Rosu, p.i, [&](TRosuRec& r) {
                if (end == 0)
                    r.HardwareBits1 = f(r.HardwareBits1);
                else
                    r.HardwareBits2 = f(r.HardwareBits2);
            });
            return true;
        case kBaseJoist: ends(m.Joists); return true;
        case kBaseColumn: ends(m.Columns); return true;
        case kBaseTuka:
            Modify(m.Tuka, p.i, [&](TTukaRec& r) {
                if (end == 0)
                    r.HardwareBits1 = f(r.HardwareBits1);
                else
                    r.HardwareBits2 = f(r.HardwareBits2);
            });
            return true;
        case kBaseHiuchi: ends(m.Hiuchi); return true;
        default: return false;
    }
}

}  // namespace

// Reads through the writer: the lambda notes the bit and returns the word unchanged, so the record
// is stored back as it was. That is why the model is not const here. For v = 8, bit 3 is set and
// bit 2 is not.
bool TestMemberEndFlagBit(BuildingModel& building, Integer ofsId, Byte end, Cardinal bit) {
    // Shifting a 32-bit word by 32 or more is undefined in C++, so such a bit answers false before
    // any lookup.
    if (bit > 31) return false;
    bool set = false;
    ModifyEndFlags(building, Resolve(building, ofsId), end, [&](Cardinal v) {
        set = (v >> bit & 1u) != 0;
        return v;
    });
    return set;
}

void GetMemberFloor(const BuildingModel& building, Integer ofsId, Byte end, Byte& floor) {
    floor = 0;
    TPos p = Resolve(building, ofsId);
    // A bolt record names no storey of its own to this reader, which answers with the start storey
    // of the host member whichever end was asked for.
    if (p.base == kBaseBolt) {
        Integer host = building.Bolts[p.i].Host;
        // A bolt hosted by another bolt is not followed, which keeps the recursion from running
        // on; the floor then stays 0.
        if (OfsBaseOf(host) != kBaseBolt) GetMemberFloor(building, host, 0, floor);
        return;
    }
    // The end matters only to records that carry two storeys, such as a column between floors.
    InTables(building, p, kMemberBases, [&](auto& t) { floor = RecordStorey(TRecordOf<decltype(t)>(t[p.i]), end); });
}

// The text is emptied first, so a member that is not found or not listed gives an empty name and
// not the caller's old one.
void GetMemberName(const BuildingModel& building, Integer ofsId, std::string& text) {
    text.clear();
    // Joist ledgers keep a name too, but this reader leaves them out.
    static constexpr int kBases[] = {kBaseSill,   kBaseSleeper, kBaseBeam, kBaseRosu,
                                     kBaseJoist, kBaseColumn,  kBaseTuka, kBaseTaru};
    TPos p = Split(ResolveMemberId(building, ofsId));
    InTables(building, p, kBases, [&](const auto& t) {
        if constexpr (requires { t[p.i].Name; }) text = t[p.i].Name.str();
    });
}

// A position below 1 gives kind 0. The argument is a position and not a member ID, so callers
// holding an ID must resolve it first.
Byte GetMemberKindOfIndex(const BuildingModel& m, Integer pos) {
    if (pos < 1) return 0;
    const int base = OfsBaseOf(pos);
    const Integer i = pos - OfsBaseValue(base);
    // Bases of one kind, or of a kind read from one field, answer without
    // the whole view; reading the record checks the index as the view would.
    switch (base) {
        case kBaseSill: return (void)m.Sills[i], kKindSill;
        case kBaseSleeper: return (void)m.Sleepers[i], kKindSleeper;
        case kBaseBeam: return (void)m.Beams[i], kKindBeam;
        // Joists and columns share one table among several kinds, so their type field decides.
        case kBaseJoist: return JoistKind(m.Joists[i].JoistType);
        case kBaseColumn: return ColumnKind(m.Columns[i].ColmType);
        case kBaseTuka: return (void)m.Tuka[i], kKindTuka;
        case kBaseTaru: return (void)m.Taru[i], kKindTaru;
        case kBaseFloor: return (void)m.Floors[i], kKindFloor;
        case kBaseHiuchi: return (void)m.Hiuchi[i], kKindHiuchi;
        case kBaseRoofFace: return (void)m.RoofFaces[i], kKindRoofFace;
        case kBaseWall: return (void)m.Walls[i], kKindWall;
        case kBaseRoom: return (void)m.Rooms[i], kKindRoom;
        // The floor-beam loads: the sources of the loads a stress diagram draws.
        case kBaseFlplBeamLoad: return (void)m.Lists.FlplBeamLoad.GetItem(i - 1), kKindFlplBeamLoad;
        // The cases above bypass FillMemberInfo, so a change to how it sets the kind of one of
        // those bases does not show here.
        default: {
            TMemberView d;
            FillMemberInfo(m, pos, d);
            return d.Kind;
        }
    }
}

// Searches the tables one by one and answers with the first record that has the joint number at
// either end. When nothing matches, the result is false and both outputs are 0.
bool FindMemberByJointNo(const BuildingModel& m, Integer number, Integer& member, Byte& isEnd) {
    member = 0;
    isEnd = 0;
    bool found = false;
    auto scan = [&](auto& t, int base) {
        // Once a table has matched, the remaining calls return at once, so the order of the calls
        // below decides which member wins if a number occurs twice.
        if (found) return;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            auto r = t[i];
            if (r.JointNo1 == number || r.JointNo2 == number) {
                // This is built from the record's ID and not its index. It therefore belongs with
                // the functions that resolve an ID, not with those ending in OfIndex.
                member = base * kOfsBaseStep + r.ID;
                // If both ends carry the number, the far end is reported.
                isEnd = r.JointNo2 == number ? 1 : 0;
                found = true;
                return;
            }
        }
    };
    scan(m.Columns, kBaseColumn);
    scan(m.Beams, kBaseBeam);
    scan(m.Sills, kBaseSill);
    scan(m.Sleepers, kBaseSleeper);
    scan(m.Rosu, kBaseRosu);
    scan(m.Tuka, kBaseTuka);
    scan(m.Joists, kBaseJoist);
    scan(m.JoistLedgers, kBaseJoistLedger);
    scan(m.Taru, kBaseTaru);
    scan(m.Hiuchi, kBaseHiuchi);
    scan(m.Hagara, kBaseHagara);
    return found;
}

namespace {

// The members with joints, horizontal braces among them.
constexpr int kEndJointBases[] = {kBaseSill, kBaseSleeper, kBaseBeam,   kBaseRosu,  kBaseJoist,
                                  kBaseColumn, kBaseTuka,  kBaseTaru, kBaseHiuchi, kBaseJoistLedger};

// The lambda is returned to the caller, so it captures position, end and number by value;
// references to the parameters would dangle.
auto EndJointNoWriter(const TPos& p, Byte end, Integer number) {
    return [=](auto& t) {
        if constexpr (TEndJointRecord<TRecordOf<decltype(t)>>)
            Modify(t, p.i, [&](auto& r) { SetRecordEndJointNo(r, end, number); });
    };
}

}  // namespace

void SetMemberEndJointNoOfIndex(BuildingModel& building, Integer pos, Byte end, Integer number) {
    TPos p = Split(pos);
    InTables(building, p, kEndJointBases, EndJointNoWriter(p, end, number));
}

void SetMemberEndJointNo(BuildingModel& building, Integer ofsId, Byte end, Integer number) {
    SetMemberEndJointNoOfIndex(building, ResolveMemberId(building, ofsId), end, number);
}

void SetMemberEndCode(BuildingModel& m, Integer ofsId, Byte end, Integer code) {
    // The code is stored in a signed 8-bit field, where 128 would not fit. The check comes before
    // the lookup, so a refused code changes nothing, and it throws even for a kind that stores no
    // end code.
    if (code < -128 || code > 127) throw ERangeError("Range check error");
    TPos p = Resolve(m, ofsId);
    ShortInt c = static_cast<ShortInt>(code);
    auto put = [&](auto& t) {
        Modify(t, p.i, [&](auto& r) {
            if (end == 0)
                r.EndCode1 = c;
            else
                r.EndCode2 = c;
        });
    };
    switch (p.base) {
        case kBaseSill: put(m.Sills); break;
        case kBaseSleeper: put(m.Sleepers); break;
        case kBaseBeam: put(m.Beams); break;
        case kBaseRosu:
            Modify(m.Rosu, p.i, [&](TRosuRec& r) {
                if (end == 0)
                    r.EndByte1 = c;
                else
                    r.EndByte2 = c;
            });
            break;
        case kBaseJoist: put(m.Joists); break;
        default: break;
    }
}

// Operation 1 clears the bit and every other value sets it. With the word 5, clearing bit 2 gives
// 1 and setting bit 1 gives 7. A bit above 31 is ignored.
void SetMemberEndFlagBit(BuildingModel& building, Integer ofsId, Byte end, Cardinal operation, Cardinal bit) {
    if (bit > 31) return;
    ModifyEndFlags(building, Resolve(building, ofsId), end,
                   [&](Cardinal v) { return operation == 1 ? v & ~(1u << bit) : v | (1u << bit); });
}

// Changes the plan line only; heights stay as stored, except for the hagara kinds handled below.
void SetMemberLineOfIndex(BuildingModel& m, Integer pos, const TSegment2D& line) {
    TPos p = Split(pos);
    if (p.base != kBaseHagara) {
        InTables(m, p, kLineBases, [&](auto& t) {
            using R = TRecordOf<decltype(t)>;
            if constexpr (TLineFieldRecord<R> || TEndPointRecord<R> || TPositionRecord<R>)
                Modify(t, p.i, [&](R& r) { SetRecordLine(r, line); });
        });
        return;
    }
    Modify(m.Hagara, p.i, [&](THagaraRec& r) {
        if (r.FrameKind == kFrameAtamaTsunagi || r.FrameKind == kFrameUnset) {
            // A head tie keeps its sloping top line while its ends move.
            Double ls = L(m, r.FloorLo), le = L(m, r.FloorHi);
            // Works on the old ends, so it has to run before SetRecordLine. With a slope from 0 at
            // X 0 to 500 at X 1000 on one storey, new ends at X 200 and 600 get offsets 100 and
            // 300. Each end subtracts the level of its own storey.
            Double zs = Interpolate(r.P1, ls + r.Z1, r.P2, le + r.Z2, line.P1) - ls;
            Double ze = Interpolate(r.P1, ls + r.Z1, r.P2, le + r.Z2, line.P2) - le;
            // Stored only after both values are known, because the formula for ze still reads the
            // old Z1.
            r.Z1 = zs;
            r.Z2 = ze;
        }
        SetRecordLine(r, line);
    });
}

void SetMemberLine(BuildingModel& building, Integer ofsId, const TSegment2D& line) {
    SetMemberLineOfIndex(building, ResolveMemberId(building, ofsId), line);
}

void SetMemberLengthOfIndex(BuildingModel& building, Integer pos, Double length) {
    static constexpr int kBases[] = {kBaseSill,   kBaseSleeper, kBaseBeam,   kBaseRosu,        kBaseJoist,
                                     kBaseColumn, kBaseTuka,    kBaseTaru,   kBaseHiuchi,      kBaseJoistLedger,
                                     kBaseHagara, kBaseRoofBoard};
    TPos p = Split(pos);
    InTables(building, p, kBases, [&](auto& t) {
        // Only the stored length changes. The plan line is not moved, so a caller that shifts an
        // end has to set both.
        if constexpr (requires { t[p.i].Length; }) Modify(t, p.i, [&](auto& r) { r.Length = length; });
    });
}

void SetMemberLength(BuildingModel& building, Integer ofsId, Double length) {
    SetMemberLengthOfIndex(building, ResolveMemberId(building, ofsId), length);
}

void SetMemberFlagsOfIndex(BuildingModel& building, Integer pos, Cardinal flags) {
    // These bases are turned away only when the whole word is replaced; the single-bit writers
    // below do not have this list.
    switch (OfsBaseOf(pos)) {
        case kBaseBeamAlias: case kBaseFloor: case kBaseHiuchi: case kBaseRopl: case kBaseKerabaArea:
        case kBaseRoofFace: case kBaseHoldDown: return;  // not served by this writer
        default: break;
    }
    // The old word is discarded. For a bolt only the addressed record changes, whereas the bit
    // writers reach every record with its bolt number.
    ModifyFlags(building, pos, [&](Cardinal) { return flags; });
}

// The values are offsets from the member's storey, not absolute heights as GetMemberHeights
// returns, so the two cannot be exchanged directly. Walls and hagara are not listed and stay
// unchanged.
void SetMemberHeightOffsetsOfIndex(BuildingModel& building, Integer pos, Double first, Double second) {
    static constexpr int kBases[] = {kBaseSill, kBaseSleeper, kBaseBeam, kBaseJoist,
                                     kBaseRosu, kBaseTaru,    kBaseColumn, kBaseTuka};
    TPos p = Split(pos);
    InTables(building, p, kBases, [&](auto& t) {
        using R = TRecordOf<decltype(t)>;
        if constexpr (TOneOffsetRecord<R> || TTwoOffsetRecord<R>)
            Modify(t, p.i, [&](R& r) { SetRecordHeightOffsets(r, first, second); });
    });
}

void SetMemberHeightOffsets(BuildingModel& building, Integer ofsId, Double first, Double second) {
    SetMemberHeightOffsetsOfIndex(building, ResolveMemberId(building, ofsId), first, second);
}

namespace {

// Shared by the four bit functions below. Setting a set bit or clearing a clear one leaves the
// word as it is, so repeated calls do no harm.
void ChangeFlagBit(BuildingModel& m, Integer pos, Byte bit, bool on) {
    if (bit > 31) return;
    Cardinal mask = 1u << bit;
    auto f = [&](Cardinal v) { return on ? v | mask : v & ~mask; };
    TPos p = Split(pos);
    if (p.base == kBaseBolt) {
        // Every record of the bolt changes with the addressed one.
        Integer no = m.Bolts[p.i].BoltNo;
        // The loop also meets the addressed record, so no separate write is needed for it.
        for (int32_t i = 1; i <= m.Bolts.Count(); ++i)
            if (m.Bolts[i].BoltNo == no) Modify(m.Bolts, i, [&](TBoltRec& r) { r.Flags = f(r.Flags); });
        return;
    }
    ModifyFlags(m, pos, f);
}

}  // namespace

void SetMemberFlagBitOfIndex(BuildingModel& m, Integer pos, Byte bit) { ChangeFlagBit(m, pos, bit, true); }
void ClearMemberFlagBitOfIndex(BuildingModel& m, Integer pos, Byte bit) { ChangeFlagBit(m, pos, bit, false); }
void SetMemberFlagBit(BuildingModel& m, Integer ofsId, Byte bit) {
    ChangeFlagBit(m, ResolveMemberId(m, ofsId), bit, true);
}
void ClearMemberFlagBit(BuildingModel& m, Integer ofsId, Byte bit) {
    ChangeFlagBit(m, ResolveMemberId(m, ofsId), bit, false);
}

// Returns the table index counted from 1, so 0 can only mean that no wall has this ID. The result
// is a bare index without a base and is not a position for the OfIndex functions.
Integer FindWallIndexByID(const BuildingModel& building, Integer ID) {
    const auto& t = building.Walls;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == ID) return i;
    return 0;
}

// Follows the same convention as FindWallIndexByID: the first match from 1, or 0 for none.
Integer FindOpeningByID(const BuildingModel& building, Integer ID) {
    const auto& t = building.Openings;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == ID) return i;
    return 0;
}

// The open building's forms.

const TElementKindSet& BulkHorizontalKinds() {
    // Built once on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const TElementKindSet kinds{kKindSill, kKindSleeper, kKindBeam, kKindMoya, kKindMunagi};
    return kinds;
}

// Works in two passes: the bulk horizontal kinds are listed and cleared through their IDs, then
// three further tables are swept directly.
void ClearMemberEndMarks(BuildingModel& building) {
    TStringList list;
    ListElementsOfKinds(building, BulkHorizontalKinds(), &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        // The list carries each member's ID in its object slot, so the ID form of the bit function
        // is used and resolves it to a position.
        const Integer id = static_cast<Integer>(list.Objects(i));
        ClearMemberFlagBit(building, id, kStartEndMarkBit);
        ClearMemberFlagBit(building, id, kEndEndMarkBit);
    }
    // 座彫り[削除] picks the counterbored ends of these too, by the same two bits.
    static constexpr Cardinal ends = Cardinal{1} << kStartEndMarkBit | Cardinal{1} << kEndEndMarkBit;
    // Clears both marks in one write and stores only records that have at least one of them; the
    // rest are not touched.
    auto clear = [](auto& table) {
        for (int32_t i = 1; i <= table.Count(); ++i)
            if (table[i].Flags & ends) {
                auto r = table[i];
                r.Flags = r.Flags & ~ends;
                table[i] = r;
            }
    };
    clear(building.Rosu);
    clear(building.Joists);
    clear(building.Hiuchi);
}
