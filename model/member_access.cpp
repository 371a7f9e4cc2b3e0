/*
 * Reads and writes the properties of building members through one integer address, whichever table
 * or list holds the record. The address splits into a base, which selects the container, and a
 * record number counted from 1. Functions whose names end in OfIndex take such a position
 * directly, while their counterparts pass an identifier through ResolveMemberId first. Each access
 * then switches on the base: a reader presets its results and leaves them so for a base it does
 * not serve, and a writer does nothing there. The served bases differ from function to function,
 * so a new member type has to be considered in each switch.
 */
#include "model/member_access.h"

#include <cmath>

#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/building_model.h"
#include "model/element_address.h"
#include "model/member_info.h"

namespace {

// Records store heights as offsets from a level; adding this value makes them absolute.
Double L(int level) { return Model().LevelHeight(level); }

// The preset base of -1 matches no case in the switches, so an address that could not be split
// ends in their default branch.
struct TPos {
    int base = -1;
    Integer i = 0;
};

// Positions below 1 keep base -1. With base 6, position 6 * kOfsBaseStep + 12 becomes record 12 of
// Columns. The record number is not compared with the table's count here.
TPos Split(Integer pos) {
    TPos p;
    if (pos < 1) return p;
    p.base = OfsBaseOf(pos);
    p.i = pos - p.base * kOfsBaseStep;
    return p;
}

// Identifiers must pass through here and positions must go straight to Split; mixing them up
// addresses another record wherever a record's ID differs from its place in the table.
TPos Resolve(Integer ofsId) { return Split(ResolveMemberId(ofsId)); }

Double LineAngle(const TPoint2D& a, const TPoint2D& b) { return RadToDeg10Rounded(MemberLineAngle(a, b)); }

Double Interpolate(const TPoint2D& a, Double va, const TPoint2D& b, Double vb, const TPoint2D& p) {
    return InterpolateAlongSegment(a.X, a.Y, va, b.X, b.Y, vb, p.X, p.Y);
}

// Read-modify-write of a record: f gets a copy and returns the changed copy.
template <class Table, class F>
void Modify(Table& t, Integer i, F f) {
    auto r = t[i];
    f(r);
    // The record is stored only after f has returned, so an exception thrown in f leaves the table
    // entry as it was.
    t[i] = r;
}

// Flags word of a position; false when the container has none here.
template <class F>
bool ModifyFlags(Integer pos, F f) {
    BuildingModel& m = Model();
    TPos p = Split(pos);
    auto rec = [&](auto& t) { Modify(t, p.i, [&](auto& r) { r.Flags = f(r.Flags); }); };
    // The lists count from 0 while positions count from 1, hence the -1. Their flags are signed,
    // so they are converted to Cardinal for the bit work and back for storing.
    auto item = [&](auto& l) {
        auto& it = l.GetItem(p.i - 1);
        it.Flags = static_cast<Integer>(f(static_cast<Cardinal>(it.Flags)));
    };
    switch (p.base) {
        case 0: rec(m.Sills); return true;
        case 1: rec(m.Sleepers); return true;
        // Bases 2 and 4 both reach the beam table here, but the section, line and height readers
        // serve only base 2.
        case 2: case 4: rec(m.Beams); return true;
        case 3: rec(m.Rosu); return true;
        case 5: rec(m.Joists); return true;
        case 6: rec(m.Columns); return true;
        case 7: rec(m.Tuka); return true;
        case 8: rec(m.Taru); return true;
        case 9: rec(m.Floors); return true;
        case 10: rec(m.Hiuchi); return true;
        case 11: rec(m.JoistLedgers); return true;
        case 12: rec(m.Hagara); return true;
        case 13: rec(m.RoofBoards); return true;
        case 14: rec(m.Ropl); return true;
        case 17: rec(m.KerabaAreas); return true;
        case 18: rec(m.RoofFaces); return true;
        case 19: rec(m.Walls); return true;
        case 22: rec(m.HoldDowns); return true;
        case 27: rec(m.Openings); return true;
        case 37: rec(m.BetaKiso); return true;
        case 38: rec(m.AnkBolts); return true;
        case 47: rec(m.FloorSpacers); return true;
        case 50: rec(m.Bolts); return true;
        case 23: item(m.Lists.DanNet); return true;
        case 24: item(m.Lists.Gohan); return true;
        case 34: item(m.Lists.Nktn); return true;
        case 36: item(m.Lists.Kiso); return true;
        case 39: item(m.Lists.AdjstPos); return true;
        case 40: item(m.Lists.AdjstLine); return true;
        case 41: item(m.Lists.AdjstFace); return true;
        case 43: item(m.Lists.DXFData); return true;
        case 44: item(m.Lists.FlplBeamLoad); return true;
        // f is not called in this case. The callers in this file ignore the returned false, so
        // changing the flags of an unserved base passes silently.
        default: return false;
    }
}

}  // namespace

// A result of 0 by 0 can also mean that the base has no section here. Base 12 is one of these,
// although GetMemberSectionAngle does read its width and depth.
void GetMemberSection(Integer ofsId, Double& w, Double& d) {
    w = d = 0;
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
    auto take = [&](auto& t) {
        auto r = t[p.i];
        w = r.Width;
        d = r.Depth;
    };
    switch (p.base) {
        case 0: take(m.Sills); break;
        case 1: take(m.Sleepers); break;
        case 2: take(m.Beams); break;
        case 3: take(m.Rosu); break;
        case 5: take(m.Joists); break;
        case 6: take(m.Columns); break;
        case 7: take(m.Tuka); break;
        case 8: take(m.Taru); break;
        case 11: take(m.JoistLedgers); break;
        default: break;
    }
}

namespace {

// Columns and Tuka stand on a single point, so they give a line whose two ends are equal. Code
// that divides by the line's length has to allow for zero.
bool LineOf(const TPos& p, TSegment2D& line) {
    BuildingModel& m = Model();
    switch (p.base) {
        case 0: line = m.Sills[p.i].Line; return true;
        case 1: line = m.Sleepers[p.i].Line; return true;
        case 2: line = m.Beams[p.i].Line; return true;
        case 3: { TRosuRec r = m.Rosu[p.i]; line = {r.P1, r.P2}; return true; }
        case 5: line = m.Joists[p.i].Line; return true;
        case 6: { TPoint2D q = m.Columns[p.i].Pos; line = {q, q}; return true; }
        case 7: { TPoint2D q = m.Tuka[p.i].Pos; line = {q, q}; return true; }
        case 8: { TTaruRec r = m.Taru[p.i]; line = {r.P1, r.P2}; return true; }
        case 11: line = m.JoistLedgers[p.i].Line; return true;
        case 12: { THagaraRec r = m.Hagara[p.i]; line = {r.P1, r.P2}; return true; }
        case 19: { TWallRec r = m.Walls[p.i]; line = {r.P1, r.P2}; return true; }
        default: line = TSegment2D{}; return false;
    }
}

}  // namespace

// Members lying along a line get their angle from its two ends, so it follows every change of the
// line. Bases 6, 7 and 12 return the angle stored in the record, which changes only when that
// field is written.
void GetMemberSectionAngle(Integer ofsId, Double& w, Double& d, Double& angle) {
    w = d = angle = 0;
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
    switch (p.base) {
        // Each base in this group must be served by both GetMemberSection and LineOf, because the
        // result of LineOf is not checked.
        case 0: case 1: case 2: case 3: case 5: case 8: case 11: {
            GetMemberSection(ofsId, w, d);
            TSegment2D l;
            LineOf(p, l);
            angle = LineAngle(l.P1, l.P2);
            break;
        }
        case 6: { TColmRec r = m.Columns[p.i]; w = r.Width; d = r.Depth; angle = r.Angle; break; }
        case 7: { TTukaRec r = m.Tuka[p.i]; w = r.Width; d = r.Depth; angle = r.Angle; break; }
        case 12: { THagaraRec r = m.Hagara[p.i]; w = r.Width; d = r.Depth; angle = r.Angle; break; }
        default: break;
    }
}

void GetMemberAngle(Integer ofsId, Double& angle) {
    angle = 0;
    TPos p = Resolve(ofsId);
    // Base 12 answers 0 here, while GetMemberSectionAngle returns the angle stored in the record.
    if (p.base == 12) return;
    Double w, d;
    GetMemberSectionAngle(ofsId, w, d, angle);
}

// For members along a line, mode 0 gives the top and underside at the first end, mode 1 the same
// at the second end, and mode 2 the tops of both ends. Bases 6, 7 and 19 and some frame kinds of
// base 12 ignore the mode and give their upper and lower limits. The heights are absolute; an
// unserved base gives 0 and 0.
void GetMemberHeightsOfIndex(Integer pos, Byte mode, Double& first, Double& second) {
    first = second = 0;
    BuildingModel& m = Model();
    TPos p = Split(pos);
    // One offset holds for the whole member, so modes 0 and 1 agree. A top of 30000 and a depth of
    // 1200 give 30000 and 28800, or 30000 twice in mode 2.
    auto flat = [&](Double top, Double depth) {
        first = top;
        second = mode == 2 ? top : top - depth;
    };
    switch (p.base) {
        case 0: case 1: {
            TSillRec r = p.base == 0 ? m.Sills[p.i] : m.Sleepers[p.i];
            // Sills and sleepers are measured from level 1, the same floor GetMemberFloor reports
            // for them.
            flat(L(1) + r.Z, r.Depth);
            break;
        }
        case 2: { TBeamRec r = m.Beams[p.i]; flat(L(r.Floor) + r.Z, r.Depth); break; }
        case 5: { TJoistRec r = m.Joists[p.i]; flat(L(r.Floor) + r.Z, r.Depth); break; }
        case 11: { TJoistLedgerRec r = m.JoistLedgers[p.i]; flat(L(r.Floor) + r.Z, r.Depth); break; }
        case 3: {
            TRosuRec r = m.Rosu[p.i];
            // Both ends are measured from the one floor of the record, unlike columns, where each
            // end has its own level.
            Double ts = L(r.Floor) + r.Z1, te = L(r.Floor) + r.Z2;
            if (mode == 2) {
                first = ts;
                second = te;
                break;
            }
            first = mode == 0 ? ts : te;
            Double depth = r.Depth;
            // For this kind the depth is measured square to the slope and has to be turned into a
            // vertical one. A height difference of 3000 over a plan length of 4000 gives a cosine
            // of 0.8, so a depth of 1200 counts as 1500.
            if (r.Kind == 21) {
                Double plan = std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y);
                Extended c = std::cos(std::atan(std::fabs(r.Z1 - r.Z2) / plan));
                if (std::fabs(c) < 1e-12L) c = 0;
                depth = static_cast<Double>(depth / c);
            }
            second = first - depth;
            break;
        }
        case 8: {
            TTaruRec r = m.Taru[p.i];
            Double ts = L(r.Floor) + r.Z1, te = L(r.Floor) + r.Z2;
            if (mode == 2) {
                first = ts;
                second = te;
            } else {
                first = mode == 0 ? ts : te;
                // The depth is subtracted as stored, without the slope correction that base 3
                // makes for its kind 21.
                second = first - r.Depth;
            }
            break;
        }
        // The upper end comes first although its offset is Z2. Each offset belongs to its own
        // level: Z2 to FloorHi and Z1 to FloorLo.
        case 6: { TColmRec r = m.Columns[p.i]; first = L(r.FloorHi) + r.Z2; second = L(r.FloorLo) + r.Z1; break; }
        case 7: { TTukaRec r = m.Tuka[p.i]; first = L(r.Floor2) + r.Z2; second = L(r.Floor1) + r.Z1; break; }
        case 19: { TWallRec r = m.Walls[p.i]; first = L(r.FloorHi) + r.Z2; second = L(r.FloorLo) + r.Z1; break; }
        case 12: {
            THagaraRec r = m.Hagara[p.i];
            // The first end is tied to FloorLo and the second to FloorHi, so the two heights may
            // start from different levels.
            Double zs = L(r.FloorLo) + r.Z1, ze = L(r.FloorHi) + r.Z2;
            switch (r.FrameKind) {
                // These kinds report their vertical extent, the same for every mode.
                case 0: case 3: case 5: case 9:
                    first = ze;
                    second = zs;
                    break;
                // These kinds behave like sloping members: the mode chooses the end, and the depth
                // is taken straight down from it.
                case 1: case 2: case 4: case 6: case 8: case 255:
                    if (mode == 2) {
                        first = zs;
                        second = ze;
                    } else {
                        first = mode == 0 ? zs : ze;
                        second = first - r.Depth;
                    }
                    break;
                case 7: {
                    if (mode == 2) {
                        first = zs;
                        second = ze;
                        break;
                    }
                    // Half the depth is stretched by the slope to get its vertical share. With a
                    // plan length of 3000, a rise of 4000 and so a true length of 5000, a depth of
                    // 900 gives 900 * 5000 / 3000 / 2 = 750. Mode 0 puts this above the lower
                    // end's height and mode 1 below the upper end's.
                    Double l2 = std::hypot(r.P2.X - r.P1.X, r.P2.Y - r.P1.Y);
                    Double l3 = std::sqrt(l2 * l2 + (ze - zs) * (ze - zs));
                    // A brace of no plan length has no slope: its depth stands as given.
                    Double dd = l2 > 0 ? r.Depth * l3 / l2 / 2 : r.Depth / 2;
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
                    // Both results are still 0 at this point. A new frame kind needs its own case
                    // above before its heights can be asked for.
                    ModelInternalAssertion("Assertion failure");
                    break;
            }
            break;
        }
        default: break;
    }
}

void GetMemberHeights(Integer ofsId, Byte mode, Double& first, Double& second) {
    GetMemberHeightsOfIndex(ResolveMemberId(ofsId), mode, first, second);
}

// The top is interpolated at the point between the top heights of the two ends. The underside lies
// below it by the depth stretched along the slope and rounded to a whole unit: with a depth of
// 1200, a plan length of 4000 and a rise of 3000, the true length is 5000 and the drop 1500.
void GetMemberHeightsAtPoint(Integer ofsId, const TPoint2D& pt, Double& top, Double& bottom) {
    Double w, d, zs, ze;
    GetMemberSection(ofsId, w, d);
    // Mode 2 is needed here because it gives the tops of both ends; the other modes would put an
    // underside into the interpolation.
    GetMemberHeights(ofsId, 2, zs, ze);
    TSegment2D l;
    GetMemberLine(ofsId, l);
    Double l2 = std::hypot(l.P2.X - l.P1.X, l.P2.Y - l.P1.Y);
    if (IsZeroEps(l2)) l2 = 1;
    Double l3 = std::floor(std::sqrt(std::pow(l.P2.X - l.P1.X, 2) + std::pow(l.P2.Y - l.P1.Y, 2) +
                                     std::pow(ze - zs, 2)) + 0.5);
    top = Interpolate(l.P1, zs, l.P2, ze, pt);
    bottom = top - std::floor(d / l2 * l3 + 0.5);
}

// The success flag of LineOf is dropped, so an unserved base simply gives a default segment.
void GetMemberLine(Integer ofsId, TSegment2D& line) { LineOf(Resolve(ofsId), line); }

void GetMemberEndJointNo(Integer ofsId, Byte end, Integer& number) {
    number = -1;
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
    auto take = [&](auto& t) {
        auto r = t[p.i];
        // An end of 0 selects the first joint and any other value the second. The other functions
        // here that take an end to pick between paired fields follow the same rule.
        number = end == 0 ? r.JointNo1 : r.JointNo2;
    };
    switch (p.base) {
        case 0: take(m.Sills); break;
        case 1: take(m.Sleepers); break;
        case 2: take(m.Beams); break;
        case 3: take(m.Rosu); break;
        case 5: take(m.Joists); break;
        case 6: take(m.Columns); break;
        case 7: take(m.Tuka); break;
        case 8: take(m.Taru); break;
        case 11: take(m.JoistLedgers); break;
        default: break;
    }
}

// A result of -1 does not prove that the base is unserved, since SetMemberEndCode also accepts -1
// as a code.
void GetMemberEndCode(Integer ofsId, Byte end, Integer& code) {
    code = -1;
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
    auto take = [&](auto c1, auto c2) { code = end == 0 ? c1 : c2; };
    switch (p.base) {
        case 0: { TSillRec r = m.Sills[p.i]; take(r.EndCode1, r.EndCode2); break; }
        case 1: { TSillRec r = m.Sleepers[p.i]; take(r.EndCode1, r.EndCode2); break; }
        case 2: { TBeamRec r = m.Beams[p.i]; take(r.EndCode1, r.EndCode2); break; }
        // Rosu records keep their end codes in differently named fields, which is why the reading
        // is written out per base and only the choice of end is shared.
        case 3: { TRosuRec r = m.Rosu[p.i]; take(r.EndByte1, r.EndByte2); break; }
        case 5: { TJoistRec r = m.Joists[p.i]; take(r.EndCode1, r.EndCode2); break; }
        default: break;
    }
}

namespace {

// End flag set of a position; false when the container has none here.
template <class F>
bool ModifyEndFlags(const TPos& p, Byte end, F f) {
    BuildingModel& m = Model();
    auto ends = [&](auto& t) {
        Modify(t, p.i, [&](auto& r) {
            if (end == 0)
                r.EndFlags1 = f(r.EndFlags1);
            else
                r.EndFlags2 = f(r.EndFlags2);
        });
    };
    switch (p.base) {
        case 0: ends(m.Sills); return true;
        case 1: ends(m.Sleepers); return true;
        case 2: ends(m.Beams); return true;
        // Rosu and Tuka hold their end flags in HardwareBits1 and HardwareBits2, so the shared
        // lambda, which uses EndFlags1 and EndFlags2, cannot serve them.
        case 3:
            Modify(m.Rosu, p.i, [&](TRosuRec& r) {
                if (end == 0)
                    r.HardwareBits1 = f(r.HardwareBits1);
                else
                    r.HardwareBits2 = f(r.HardwareBits2);
            });
            return true;
        case 5: ends(m.Joists); return true;
        case 6: ends(m.Columns); return true;
        case 7:
            Modify(m.Tuka, p.i, [&](TTukaRec& r) {
                if (end == 0)
                    r.HardwareBits1 = f(r.HardwareBits1);
                else
                    r.HardwareBits2 = f(r.HardwareBits2);
            });
            return true;
        case 10: ends(m.Hiuchi); return true;
        default: return false;
    }
}

}  // namespace

// The bit is read through the modifying path: the callback notes it and returns the word
// unchanged, so even a test stores the record again. A base without end flags gives false.
bool TestMemberEndFlagBit(Integer ofsId, Byte end, Cardinal bit) {
    // Shifting a 32-bit word by 32 or more is undefined, so higher bit numbers are turned away
    // before any shift.
    if (bit > 31) return false;
    bool set = false;
    ModifyEndFlags(Resolve(ofsId), end, [&](Cardinal v) {
        set = (v >> bit & 1u) != 0;
        return v;
    });
    return set;
}

// The end matters only for columns and Tuka, which can span two levels. A floor of 0 means the
// base is not served.
void GetMemberFloor(Integer ofsId, Byte end, Byte& floor) {
    floor = 0;
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
    switch (p.base) {
        case 0: case 1: floor = 1; break;
        case 2: floor = m.Beams[p.i].Floor; break;
        case 3: floor = m.Rosu[p.i].Floor; break;
        case 5: floor = m.Joists[p.i].Floor; break;
        case 6: floor = end == 0 ? m.Columns[p.i].FloorLo : m.Columns[p.i].FloorHi; break;
        case 7: floor = end == 0 ? m.Tuka[p.i].Floor1 : m.Tuka[p.i].Floor2; break;
        case 8: floor = m.Taru[p.i].Floor; break;
        case 11: floor = m.JoistLedgers[p.i].Floor; break;
        case 50: {
            Integer host = m.Bolts[p.i].Host;
            // A bolt takes the floor of its host, asked at end 0, so one hosted by a column gets
            // the column's lower floor. The test keeps a bolt hosted by another bolt from
            // recursing, possibly without end, and leaves its floor at 0.
            if (OfsBaseOf(host) != 50) GetMemberFloor(host, 0, floor);
            break;
        }
        default: break;
    }
}

// The text is cleared first, so an unserved base, such as 11 for joist ledgers, gives an empty
// name and not the caller's old text.
void GetMemberName(Integer ofsId, std::string& text) {
    text.clear();
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
    switch (p.base) {
        case 0: text = m.Sills[p.i].Name.str(); break;
        case 1: text = m.Sleepers[p.i].Name.str(); break;
        case 2: text = m.Beams[p.i].Name.str(); break;
        case 3: text = m.Rosu[p.i].Name.str(); break;
        case 5: text = m.Joists[p.i].Name.str(); break;
        case 6: text = m.Columns[p.i].Name.str(); break;
        case 7: text = m.Tuka[p.i].Name.str(); break;
        case 8: text = m.Taru[p.i].Name.str(); break;
        default: break;
    }
}

// Takes a position, not an identifier, and has the whole info record filled to read one field of
// it.
Byte GetMemberKindOfIndex(Integer pos) {
    TBuzaiInfoRec d;
    FillMemberInfo(pos, d);
    return d.Kind;
}

// The first match in the order of the scans below wins, so a number used in two tables is reported
// for the earlier one. No value of number is treated as unset: whatever is passed is compared as
// it stands.
bool FindMemberByJointNo(Integer number, Integer& member, Byte& isEnd) {
    member = 0;
    isEnd = 0;
    BuildingModel& m = Model();
    bool found = false;
    auto scan = [&](auto& t, int base) {
        // Once a match is found, the remaining scans return at once and cannot overwrite it.
        if (found) return;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            auto r = t[i];
            if (r.JointNo1 == number || r.JointNo2 == number) {
                // The address is built from the record's ID, not from its place i in the table, so
                // it must not be handed to the OfIndex functions. A column with ID 12 gives 6 *
                // kOfsBaseStep + 12.
                member = base * kOfsBaseStep + r.ID;
                // If both ends carry the number, the second end is reported.
                isEnd = r.JointNo2 == number ? 1 : 0;
                found = true;
                return;
            }
        }
    };
    scan(m.Columns, 6);
    scan(m.Beams, 2);
    scan(m.Sills, 0);
    scan(m.Sleepers, 1);
    scan(m.Rosu, 3);
    scan(m.Tuka, 7);
    scan(m.Joists, 5);
    scan(m.JoistLedgers, 11);
    scan(m.Taru, 8);
    scan(m.Hiuchi, 10);
    scan(m.Hagara, 12);
    return found;
}

void SetMemberEndJointNoOfIndex(Integer pos, Byte end, Integer number) {
    BuildingModel& m = Model();
    TPos p = Split(pos);
    auto put = [&](auto& t) {
        Modify(t, p.i, [&](auto& r) {
            if (end == 0)
                r.JointNo1 = number;
            else
                r.JointNo2 = number;
        });
    };
    switch (p.base) {
        case 0: put(m.Sills); break;
        case 1: put(m.Sleepers); break;
        case 2: put(m.Beams); break;
        case 3: put(m.Rosu); break;
        case 5: put(m.Joists); break;
        case 6: put(m.Columns); break;
        case 7: put(m.Tuka); break;
        case 8: put(m.Taru); break;
        // Hiuchi joints can be written here and are found by FindMemberByJointNo, but
        // GetMemberEndJointNo answers -1 for them.
        case 10: put(m.Hiuchi); break;
        case 11: put(m.JoistLedgers); break;
        default: break;
    }
}

void SetMemberEndJointNo(Integer ofsId, Byte end, Integer number) {
    SetMemberEndJointNoOfIndex(ResolveMemberId(ofsId), end, number);
}

void SetMemberEndCode(Integer ofsId, Byte end, Integer code) {
    // The check has to come before the narrowing below, which would turn 200 into -56. It runs
    // before the member is looked up, so a code out of range throws even for a base that stores no
    // end codes.
    if (code < -128 || code > 127) throw ERangeError("Range check error");
    BuildingModel& m = Model();
    TPos p = Resolve(ofsId);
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
        case 0: put(m.Sills); break;
        case 1: put(m.Sleepers); break;
        case 2: put(m.Beams); break;
        case 3:
            Modify(m.Rosu, p.i, [&](TRosuRec& r) {
                if (end == 0)
                    r.EndByte1 = c;
                else
                    r.EndByte2 = c;
            });
            break;
        case 5: put(m.Joists); break;
        default: break;
    }
}

// Operation 1 clears the bit and every other value sets it. With flags 5 and bit 2, operation 1
// leaves 1, while operation 0 leaves 5 as the bit is already set. Bits above 31 are ignored.
void SetMemberEndFlagBit(Integer ofsId, Byte end, Cardinal operation, Cardinal bit) {
    if (bit > 31) return;
    ModifyEndFlags(Resolve(ofsId), end, [&](Cardinal v) { return operation == 1 ? v & ~(1u << bit) : v | (1u << bit); });
}

// Only the line, and for some frame kinds the heights, is changed. A stored length or angle keeps
// its old value, so a caller that moves an end must set the length itself through
// SetMemberLengthOfIndex.
void SetMemberLineOfIndex(Integer pos, const TSegment2D& line) {
    BuildingModel& m = Model();
    TPos p = Split(pos);
    switch (p.base) {
        case 0: Modify(m.Sills, p.i, [&](TSillRec& r) { r.Line = line; }); break;
        case 1: Modify(m.Sleepers, p.i, [&](TSillRec& r) { r.Line = line; }); break;
        case 2: Modify(m.Beams, p.i, [&](TBeamRec& r) { r.Line = line; }); break;
        case 3: Modify(m.Rosu, p.i, [&](TRosuRec& r) { r.P1 = line.P1; r.P2 = line.P2; }); break;
        case 5: Modify(m.Joists, p.i, [&](TJoistRec& r) { r.Line = line; }); break;
        // A column has one position, so the second end of the given line is ignored; the same goes
        // for Tuka.
        case 6: Modify(m.Columns, p.i, [&](TColmRec& r) { r.Pos = line.P1; }); break;
        case 7: Modify(m.Tuka, p.i, [&](TTukaRec& r) { r.Pos = line.P1; }); break;
        case 8: Modify(m.Taru, p.i, [&](TTaruRec& r) { r.P1 = line.P1; r.P2 = line.P2; }); break;
        case 11: Modify(m.JoistLedgers, p.i, [&](TJoistLedgerRec& r) { r.Line = line; }); break;
        case 12:
            Modify(m.Hagara, p.i, [&](THagaraRec& r) {
                if (r.FrameKind == 6 || r.FrameKind == 255) {
                    // A head tie keeps its sloping top line while its ends move.
                    Double ls = L(r.FloorLo), le = L(r.FloorHi);
                    // The interpolation runs on absolute heights because the ends may belong to
                    // different levels. With tops of 30000 at X 0 and 32000 at X 4000, a first end
                    // moved to X 1000 lies at 30500, which over a level of 28000 is stored as
                    // 2500. Both offsets are worked out before anything is written, as each needs
                    // the old ends and the old offsets.
                    Double zs = Interpolate(r.P1, ls + r.Z1, r.P2, le + r.Z2, line.P1) - ls;
                    Double ze = Interpolate(r.P1, ls + r.Z1, r.P2, le + r.Z2, line.P2) - le;
                    r.Z1 = zs;
                    r.Z2 = ze;
                }
                r.P1 = line.P1;
                r.P2 = line.P2;
            });
            break;
        case 19: Modify(m.Walls, p.i, [&](TWallRec& r) { r.P1 = line.P1; r.P2 = line.P2; }); break;
        default: break;
    }
}

void SetMemberLine(Integer ofsId, const TSegment2D& line) { SetMemberLineOfIndex(ResolveMemberId(ofsId), line); }

// The length is stored as given and not compared with the member's line. Hiuchi and roof boards
// are served here although SetMemberLineOfIndex does not serve them.
void SetMemberLengthOfIndex(Integer pos, Double length) {
    BuildingModel& m = Model();
    TPos p = Split(pos);
    auto put = [&](auto& t) { Modify(t, p.i, [&](auto& r) { r.Length = length; }); };
    switch (p.base) {
        case 0: put(m.Sills); break;
        case 1: put(m.Sleepers); break;
        case 2: put(m.Beams); break;
        case 3: put(m.Rosu); break;
        case 5: put(m.Joists); break;
        case 6: put(m.Columns); break;
        case 7: put(m.Tuka); break;
        case 8: put(m.Taru); break;
        case 10: put(m.Hiuchi); break;
        case 11: put(m.JoistLedgers); break;
        case 12: put(m.Hagara); break;
        case 13: put(m.RoofBoards); break;
        default: break;
    }
}

void SetMemberLength(Integer ofsId, Double length) { SetMemberLengthOfIndex(ResolveMemberId(ofsId), length); }

void SetMemberFlagsOfIndex(Integer pos, Cardinal flags) {
    switch (OfsBaseOf(pos)) {
        case 4: case 9: case 10: case 14: case 17: case 18: case 22: return;  // not served by this writer
        default: break;
    }
    // The old word is ignored, so all 32 flags are replaced at once. For a bolt only the addressed
    // record changes, whereas the single-bit functions change all records with its BoltNo.
    ModifyFlags(pos, [&](Cardinal) { return flags; });
}

// Expects offsets from the levels, not the absolute heights the readers return. For columns and
// Tuka the first value is the lower offset and the second the upper, the reverse of the order in
// GetMemberHeightsOfIndex, so results read there cannot be passed back directly. Members with a
// single offset ignore the second value.
void SetMemberHeightOffsetsOfIndex(Integer pos, Double first, Double second) {
    BuildingModel& m = Model();
    TPos p = Split(pos);
    switch (p.base) {
        case 0: Modify(m.Sills, p.i, [&](TSillRec& r) { r.Z = first; }); break;
        case 1: Modify(m.Sleepers, p.i, [&](TSillRec& r) { r.Z = first; }); break;
        case 2: Modify(m.Beams, p.i, [&](TBeamRec& r) { r.Z = first; }); break;
        case 5: Modify(m.Joists, p.i, [&](TJoistRec& r) { r.Z = first; }); break;
        case 3: Modify(m.Rosu, p.i, [&](TRosuRec& r) { r.Z1 = first; r.Z2 = second; }); break;
        case 8: Modify(m.Taru, p.i, [&](TTaruRec& r) { r.Z1 = first; r.Z2 = second; }); break;
        case 6: Modify(m.Columns, p.i, [&](TColmRec& r) { r.Z1 = first; r.Z2 = second; }); break;
        case 7: Modify(m.Tuka, p.i, [&](TTukaRec& r) { r.Z1 = first; r.Z2 = second; }); break;
        default: break;
    }
}

void SetMemberHeightOffsets(Integer ofsId, Double first, Double second) {
    SetMemberHeightOffsetsOfIndex(ResolveMemberId(ofsId), first, second);
}

namespace {

// A true answer only lets the request through; ModifyFlags may still have no container for the
// base and do nothing.
bool FlagBitServed(int base) {
    switch (base) {
        case 15: case 16: case 28: case 29: case 30: case 42: case 46: return false;
        default: return base >= 0;
    }
}

void ChangeFlagBit(Integer pos, Byte bit, bool on) {
    if (bit > 31 || !FlagBitServed(OfsBaseOf(pos))) return;
    // Bit 5 gives the mask 0x20: setting ORs it in and clearing ANDs with its complement, so the
    // other 31 bits keep their values.
    Cardinal mask = 1u << bit;
    auto f = [&](Cardinal v) { return on ? v | mask : v & ~mask; };
    TPos p = Split(pos);
    if (p.base == 50) {
        // Every record of the bolt changes with the addressed one.
        BuildingModel& m = Model();
        Integer no = m.Bolts[p.i].BoltNo;
        for (int32_t i = 1; i <= m.Bolts.Count(); ++i)
            if (m.Bolts[i].BoltNo == no) Modify(m.Bolts, i, [&](TBoltRec& r) { r.Flags = f(r.Flags); });
        return;
    }
    ModifyFlags(pos, f);
}

}  // namespace

// These four differ only in how the record is addressed and whether the bit is set or cleared.
// None of them reports whether a record was changed.
void SetMemberFlagBitOfIndex(Integer pos, Byte bit) { ChangeFlagBit(pos, bit, true); }
void SetMemberFlagBit(Integer ofsId, Byte bit) { ChangeFlagBit(ResolveMemberId(ofsId), bit, true); }
void ClearMemberFlagBitOfIndex(Integer pos, Byte bit) { ChangeFlagBit(pos, bit, false); }
void ClearMemberFlagBit(Integer ofsId, Byte bit) { ChangeFlagBit(ResolveMemberId(ofsId), bit, false); }
