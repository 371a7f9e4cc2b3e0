/*
 * Turns a set of element kinds into lists of names and addresses, and answers marks, flags and
 * simple geometric questions about single members. The model's containers are numbered as rows:
 * RowApplies decides whether a row is wanted, WalkRow hands a TEntry for each fitting record to a
 * sink, and the list functions filter or sort what arrives. ListElementsOfKinds stores OfsIDs but
 * the by-mark list stores OfsIndexes, so each result must go to the reader for its kind of
 * address. FindStackedMemberAt builds on the plain list to find its candidates.
 */
#include "model/access/element_lists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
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

// One listed element on its way from WalkRow to a sink. An id still 0 after a table row's callback
// is filled in from the index.
struct TEntry {
    std::string name;
    Integer id = 0;       // OfsID
    Integer index = 0;    // OfsIndex
    bool marked = false;  // mark the by-mark list tests
    // Stays 0 in rows that set no height, which is why Sortable must name only rows that fill it.
    Integer key = 0;      // height key (sortable rows)
};

using TSink = std::function<void(const TEntry&)>;

// Rounds up to a whole number, so heights of 2999.2 and 3000 get the same key and count as equal
// when sorted.
Integer HeightKey(Double z) { return static_cast<Integer>(std::ceil(z)); }

// Walk one row of the kind table; rows are numbered as the table numbers them.
void WalkRow(const BuildingModel& m, int row, const TElementKindSet& kinds, bool byMark, const TSink& sink) {
    auto base = [](int b) { return b * kOfsBaseStep; };
    // Runs over a 1-based table. The callback fills the entry and returns false to leave a record
    // out; the index is taken from the table position, so skipped records do not shift it. The
    // third record has base + 3 even when the first two are left out.
    auto table = [&](auto& t, int b, auto take) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            auto r = t[i];
            TEntry e;
            if (!take(r, e)) continue;
            e.index = base(b) + i;
            // Callbacks that set the id themselves avoid this second lookup through the address
            // code.
            if (e.id == 0) e.id = MemberIdFromIndex(m, e.index);
            sink(e);
        }
    };
    switch (row) {
        case 1:
            table(m.Columns, kBaseColumn, [&](const TColmRec& r, TEntry& e) {
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                return true;
            });
            break;
        case 2:
        case 3: {
            const int b = row == 2 ? kBaseSill : kBaseSleeper;
            table(row == 2 ? m.Sills : m.Sleepers, b, [&](const TSillRec& r, TEntry& e) {
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                // Sills and sleepers are measured from level 1, whereas beams and roof members
                // below use the level of their own floor.
                e.key = HeightKey(m.LevelHeight(1) + r.Z);
                return true;
            });
            break;
        }
        case 4:
            table(m.Beams, kBaseBeam, [&](const TBeamRec& r, TEntry& e) {
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                e.key = HeightKey(m.LevelHeight(r.Floor) + r.Z);
                return true;
            });
            break;
        case 5:
            table(m.Tuka, kBaseTuka, [&](const TTukaRec& r, TEntry& e) {
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                return true;
            });
            break;
        case 6: case 7: case 8: case 9: case 10: {
            // The order must follow rows 6 to 10, since the row number picks the kind: row 8 gives
            // entry 2, kKindNoboriBari.
            static const Byte kinds6[] = {kKindMunagi, kKindMoya, kKindNoboriBari, kKindSumigi, kKindTanigi};
            Byte want = kinds6[row - 6];
            table(m.Rosu, kBaseRosu, [&](const TRosuRec& r, TEntry& e) {
                if (r.Kind != want) return false;
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                e.key = HeightKey(m.LevelHeight(r.Floor) + r.Z1);
                return true;
            });
            break;
        }
        case 11:
            table(m.Taru, kBaseTaru, [&](const TTaruRec& r, TEntry& e) {
                if (r.Kind != kKindTaru) return false;
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                return true;
            });
            break;
        case 12: case 13: {
            Byte want = row == 12 ? kKindHanakakushi : kKindHafuShita;
            table(m.RoofBoards, kBaseRoofBoard, [&](const TRoofBoardRec& r, TEntry& e) {
                if (r.Kind != want) return false;
                e.name = r.Name.str();
                e.marked = r.Mark == 1;
                return true;
            });
            break;
        }
        case 14:
            table(m.Hagara, kBaseHagara, [&](const THagaraRec& r, TEntry& e) {
                // Row 21 reads this same table. The plain list takes these records here and the
                // by-mark list takes them there, which is why no mark is set in this row.
                if (r.FrameKind != kFrameMabashira) return false;
                e.name = r.Name.str();
                return true;
            });
            break;
        case 15:
            table(m.Walls, kBaseWall, [&](const TWallRec& r, TEntry& e) {
                e.name = r.Name.str();
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 16:
            table(m.Openings, kBaseOpening, [&](const TOpeningRec& r, TEntry& e) {
                // The name shown for an opening is its OfsID in decimal, not a name from the
                // record.
                e.name = std::to_string(base(kBaseOpening) + r.ID);
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 17:
            table(m.Joists, kBaseJoist, [&](const TJoistRec& r, TEntry& e) {
                // One table holds several joist kinds. Types below kJoistTypeCeiling count as
                // plain joists, and a type that fits none of the cases becomes 0 and is left out.
                // RowApplies passes the row if just one of its kinds is asked for, so the set is
                // tested again for each record.
                Byte k = r.JoistType < kJoistTypeCeiling            ? kKindJoist
                         : r.JoistType == kJoistTypeCeiling  ? kKindCeilingJoist
                         : r.JoistType == kJoistTypeGohanUke ? kKindJoistGohanUke
                                                             : 0;
                if (k == 0 || !kinds.Contains(k)) return false;
                e.name = r.Name.str();
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 18:
            table(m.JoistLedgers, kBaseJoistLedger, [&](const TJoistLedgerRec& r, TEntry& e) {
                e.name = r.Name.str();
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 19:
            table(m.Floors, kBaseFloor, [&](const TFlplRec& r, TEntry& e) {
                // The by-mark list shows floors with an empty name.
                e.name = byMark ? std::string() : r.Name.str();
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 20:
            table(m.FloorSpacers, kBaseFloorSpacer, [&](const TFloorSpacerRec& r, TEntry& e) {
                e.name = r.Name.str();
                return true;
            });
            break;
        case 21:
            table(m.Hagara, kBaseHagara, [&](const THagaraRec& r, TEntry& e) {
                // The kind depends on which list is being built, so byMark has to be the same
                // value here and in RowApplies.
                Byte k = FramingListKind(r.FrameKind, byMark);
                if (k == 0 || !kinds.Contains(k)) return false;
                e.name = r.Name.str();
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 22:
            table(m.HoldDowns, kBaseHoldDown, [&](const THoldDownRec& r, TEntry& e) {
                // Without a loaded hardware master the hold-down is still listed, with an empty
                // name.
                e.name = gMastHoleDown ? gMastHoleDown->GetNameOfCode(r.HardwareCode) : std::string();
                return true;
            });
            break;
        case 23:
            table(m.RoofFaces, kBaseRoofFace, [&](const TRoofFaceRec& r, TEntry& e) {
                // Faces on other layers are left out, and the identifier is FaceNo, matching what
                // the address functions use for this table.
                if (r.Layer != 1) return false;
                e.name = r.Name.str();
                e.id = base(kBaseRoofFace) + r.FaceNo;
                return true;
            });
            break;
        case 24:
            table(m.RoofLines, kBaseRoofLine, [&](const TRoofLineRec& r, TEntry& e) {
                e.name = RoofLineKindName(r.LineKind);
                return true;
            });
            break;
        case 25: case 26: {
            Byte want = row == 25 ? kKindNojiGohan : kKindNojiArea;
            table(m.Ropl, kBaseRopl, [&](const TRoplRec& r, TEntry& e) {
                if (r.Kind != want) return false;
                e.name = r.Name.str();
                return true;
            });
            break;
        }
        case 27:
            table(m.Hiuchi, kBaseHiuchi, [&](const THiuchiRec& r, TEntry& e) {
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 28:
            // Object lists count from 0 while an OfsIndex counts from 1, hence the + 1: the first
            // item gets base + 1.
            for (int32_t i = 0; i < m.Lists.Nktn.Count(); ++i) {
                const TNktn& it = m.Lists.Nktn.GetItem(i);
                TEntry e;
                e.id = base(kBaseNktn) + it.ID;
                e.index = base(kBaseNktn) + i + 1;
                e.marked = (it.Flags & Integer(kFlagMarked)) != 0;
                sink(e);
            }
            break;
        case 29:
            table(m.KerabaAreas, kBaseKerabaArea, [&](const TKerabaAreaRec& r, TEntry& e) {
                // The area table mixes kinds, so the record's own kind is checked against the
                // request.
                if (!kinds.Contains(r.OwnKind)) return false;
                e.name = r.Name.str();
                return true;
            });
            break;
        case 30:
            table(m.KisoTuka, kBaseKisoTuka, [&](const TKisoTukaRec& r, TEntry& e) {
                e.marked = (r.Flags & kFlagMarked) != 0;
                return true;
            });
            break;
        case 31:
            table(m.BetaKiso, kBaseBetaKiso, [&](const TBetaKisoRec&, TEntry&) { return true; });
            break;
        case 32:
            for (int32_t i = 0; i < m.Lists.DanNet.Count(); ++i) {
                const TDanNet& it = m.Lists.DanNet.GetItem(i);
                TEntry e;
                e.name = it.Name.str();
                e.id = base(kBaseDanNet) + it.ID;
                e.index = base(kBaseDanNet) + i + 1;
                sink(e);
            }
            break;
        case 33:
            for (int32_t i = 0; i < m.Lists.Gohan.Count(); ++i) {
                TEntry e;
                e.id = base(kBaseGohan) + m.Lists.Gohan.GetItem(i).ID;
                e.index = base(kBaseGohan) + i + 1;
                sink(e);
            }
            break;
        case 34:
            table(m.Bolts, kBaseBolt, [&](const TBoltRec& r, TEntry& e) {
                // Records with the same BoltNo produce the same OfsID here; the plain list drops
                // the repeats.
                e.id = base(kBaseBolt) + r.BoltNo;
                return true;
            });
            break;
        default:
            break;
    }
}

// Kinds of each row (rows 17, 21 and 29 test their records' kinds themselves).
bool RowApplies(int row, const TElementKindSet& k, bool byMark) {
    // Indexed by row number, so the entries must stay in step with the cases of WalkRow. Entry 0
    // has no row there, and the -1 entries belong to rows 17, 21 and 29, which the switch answers
    // before the table is read.
    static const int kRowKind[35] = {
        kKindGrid, kKindColumn, kKindSill, kKindSleeper, kKindBeam, kKindTuka,
        kKindMunagi, kKindMoya, kKindNoboriBari, kKindSumigi, kKindTanigi, kKindTaru,
        kKindHanakakushi, kKindHafuShita, kKindMabashira, kKindWall, kKindOpening, -1,
        kKindJoistLedger, kKindFloor, kKindFloorSpacer, -1, kKindHoldDown, kKindRoofFace,
        kKindRoofLine, kKindNojiGohan, kKindNojiArea, kKindHiuchi, kKindNktn, -1,
        kKindKisoTuka, kKindBetaKiso, kKindDanNet, kKindGohan, kKindChukanKako};
    switch (row) {
        case 17: return k.Contains(kKindJoist) || k.Contains(kKindCeilingJoist) || k.Contains(kKindJoistGohanUke);
        case 21: {
            for (int kind : {kKindMabashiraUke, kKindAtamaTsunagi, kKindIrisumiChosei, kKindKirizumaMabashira,
                             kKindMadodai, kKindMadoMagusa, kKindSujikai, kKindHodate, kKindKasagi})
                if (k.Contains(kind)) return true;
            // Only the by-mark list takes this kind from row 21; in the plain list row 14 supplies
            // it, and accepting it here too would walk the row for nothing.
            return byMark && k.Contains(kKindMabashira);
        }
        case 29: return k.Contains(kKindKerabaArea) || k.Contains(kKindJoistArea) || k.Contains(kKindCeilingJoistArea);
        default: return k.Contains(kRowKind[row]);
    }
}

// Rows 8 to 10 also get a height key but are not sorted; they stay in table order.
bool Sortable(int row) { return row == 2 || row == 3 || row == 4 || row == 6 || row == 7; }

// Swaps in place whenever a later key belongs before an earlier one. Ascending, 3000, 0, 600
// becomes 0, 3000, 600 and then 0, 600, 3000. Entries with equal keys are not swapped with each
// other, yet a swap with a third entry can change their order. The bound i + 1 < size also keeps
// an empty vector out of the loop.
void ExchangeSort(std::vector<TEntry>& v, bool ascending) {
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            bool swap = ascending ? GreaterEps(v[i].key, v[j].key, 1e-4L) : LessEps(v[i].key, v[j].key, 1e-4L);
            if (swap) std::swap(v[i], v[j]);
        }
}

}  // namespace

std::string RoofLineKindName(int kind) {
    static const char* const names[] = {"軒",          "ケラバ",       "棟",       "稜",       "片流れ棟",
                                        "平行谷",      "登り谷",       "勾配境界線", "壁際線(勾配)", "壁際線(水平)",
                                        "軒裏水平",    "軒裏勾配",     "軒裏棟線", "軒裏棟線(入母屋)"};
    // The limit 13 is the last index of the array above and must move with it when a name is
    // added.
    if (kind < 0 || kind > 13) return std::string();
    return names[kind];
}

// Modes 1 and 2 sort each sortable row by itself, ascending and descending; modes 3 and 4 do the
// same across the sortable rows together. Other modes keep table order. The list is cleared first,
// and a null list ends the call.
void ListElementsOfKinds(const BuildingModel& building, const TElementKindSet& kinds, TStringList* list, Byte mode) {
    if (!list) return;
    list->Clear();
    std::vector<TEntry> temp;
    bool sorting = mode >= 1 && mode <= 4;
    bool ascending = mode == 1 || mode == 3;
    auto flush = [&] {
        ExchangeSort(temp, ascending);
        for (auto& e : temp) list->AddObject(e.name, e.id);
        // Modes 1 and 2 flush once for each sortable row, so entries left here would be listed
        // again with the next one.
        temp.clear();
    };
    for (int row = 1; row <= 34; ++row) {
        if (!RowApplies(row, kinds, false)) continue;
        bool sortRow = sorting && Sortable(row);
        WalkRow(building, row, kinds, false, [&](const TEntry& e) {
            // Keeps the first bolt record of each OfsID by looking through what is already listed.
            if (row == 34 && list->IndexOfObject(e.id) >= 0) return;
            if (sortRow)
                temp.push_back(e);
            else
                list->AddObject(e.name, e.id);
        });
        if (sortRow && (mode == 1 || mode == 2)) flush();
    }
    // Merged entries come after all unsorted ones: with columns, sills, beams and walls in mode 3,
    // columns and walls come first, then sills and beams in one run by height.
    if (mode == 3 || mode == 4) flush();
}

// Keeps the OfsIDs in the plain list's row order and drops the names; mode 0 means no sorting by
// height.
std::vector<Integer> MembersOfKinds(const BuildingModel& building, const TElementKindSet& kinds) {
    TStringList list;
    ListElementsOfKinds(building, kinds, &list, 0);
    std::vector<Integer> ids;
    ids.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) ids.push_back(static_cast<Integer>(list.Objects(i)));
    return ids;
}

// Mode 0 lists the elements whether marked or not, mode 1 only the marked ones, and any other mode
// leaves the list empty.
void ListElementsOfKindsByMark(const BuildingModel& building, const TElementKindSet& kinds, TStringList* list,
                               Byte mode) {
    if (!list) return;
    list->Clear();
    list->BeginUpdate();
    if (mode == 0 || mode == 1) {
        // This is the display order as well as the choice of rows: a row missing here is not
        // listed even if its kind is requested. Row 21 stands in the place of row 14.
        static const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 15, 16, 28, 17, 18, 30, 27, 19};
        for (int row : order) {
            if (!RowApplies(row, kinds, true)) continue;
            WalkRow(building, row, kinds, true, [&](const TEntry& e) {
                // The object is the OfsIndex, so it suits the OfIndex readers below and has to be
                // converted before use as an OfsID.
                if (mode == 0 || e.marked) list->AddObject(e.name, e.index);
            });
        }
    }
    list->EndUpdate();
}

namespace {

// The tables whose records keep a flags word the state readers return;
// openings and foundation posts keep no mark these readers see.
constexpr int kStateBases[] = {kBaseSill,  kBaseSleeper,    kBaseBeam,        kBaseRosu,      kBaseJoist,
                               kBaseColumn, kBaseTuka,      kBaseTaru,        kBaseFloor,     kBaseHiuchi,
                               kBaseJoistLedger, kBaseHagara, kBaseRoofBoard, kBaseRopl,      kBaseDummyMember,
                               kBaseWallGroove, kBaseKerabaArea, kBaseRoofFace, kBaseWall,     kBaseOpening,
                               kBaseKisoTuka, kBaseRoofLine, kBaseCanopy,     kBaseFloorSpacer};

// Calls f with the record at an OfsIndex and its base. For a position below 1 or a base outside
// kStateBases f is not called, so the caller's starting value is the answer. The position must
// point at an existing record, as the count is not compared here.
template <class F>
void WithStateRecord(const BuildingModel& m, Integer pos, F&& f) {
    if (pos < 1) return;
    int b = OfsBaseOf(pos);
    if (std::find(std::begin(kStateBases), std::end(kStateBases), b) == std::end(kStateBases)) return;
    Integer i = pos - OfsBaseValue(b);
    VisitElementTable(m, b, [&](auto& t) { f(TRecordOf<decltype(t)>(t[i]), b); });
}

}  // namespace

Byte IsElementMarkedOfIndex(const BuildingModel& building, Integer pos) {
    Byte mark = 0;
    WithStateRecord(building, pos, [&](const auto& r, int b) {
        // Openings and foundation posts answer 0 here, though the by-mark list does read the mark
        // bit in their flags. GetElementFlagsOfIndex makes no such exception.
        if (b != kBaseOpening && b != kBaseKisoTuka) mark = RecordMark(r);
    });
    return mark;
}

Integer GetElementFlagsOfIndex(const BuildingModel& building, Integer pos) {
    Integer flags = 0;
    WithStateRecord(building, pos, [&](const auto& r, int) { flags = static_cast<Integer>(r.Flags); });
    return flags;
}

Byte IsElementMarked(const BuildingModel& building, Integer ofsId) {
    // An OfsID that cannot be resolved becomes 0, which the index reader answers with 0, the same
    // as an unmarked element.
    return IsElementMarkedOfIndex(building, ResolveMemberId(building, ofsId));
}
Integer GetElementFlags(const BuildingModel& building, Integer ofsId) {
    return GetElementFlagsOfIndex(building, ResolveMemberId(building, ofsId));
}

namespace {

// Takes the top or bottom heights at both ends of the member and interpolates between them at p,
// so sloping members are compared at the point itself.
Double HeightAlong(const TBuzaiInfoRec& d, bool tops, const TPoint2D& p) {
    return InterpolateAlongSegment(d.P1.X, d.P1.Y, tops ? d.ZTopS : d.ZBotS, d.P2.X, d.P2.Y, tops ? d.ZTopE : d.ZBotE,
                                   p.X, p.Y);
}

}  // namespace

// With upper set, the member's top at p must meet another member's bottom; otherwise its bottom
// must meet the other's top. The first match in list order wins, sills before sleepers before
// beams, and found stays 0 when there is none.
bool FindStackedMemberAt(const BuildingModel& building, bool upper, const TPoint2D& p, Integer member,
                         Integer& found) {
    found = 0;
    TBuzaiInfoRec a;
    GetMemberInfo(building, member, a);
    Double ha = HeightAlong(a, upper, p);
    TStringList list;
    ListElementsOfKinds(building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper}, &list,
                        0);
    for (int i = 0; i < list.Count(); ++i) {
        Integer id = static_cast<Integer>(list.Objects(i));
        TBuzaiInfoRec b;
        GetMemberInfo(building, id, b);
        double perp = 0, along = 0, beyond = 0;
        if (!Pt_LineRelPos(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y, p.X, p.Y, perp, along, beyond)) continue;
        // p must lie over the member in plan: nearer to the centre line than half the width, with
        // its foot strictly between the ends, where both distances are negative. At a width of
        // 120, a point 59 off the centre counts and one 61 off does not.
        if (!LessEps(std::fabs(perp), b.W / 2, 1e-4L) || !(along < 0) || !(beyond < 0)) continue;
        Double hb = HeightAlong(b, !upper, p);
        if (EqualEps(ha, hb, 1e-4L) && IsZeroEps(FloatModTol(static_cast<Extended>(a.Angle) + b.Angle, 1800, 1e-7L))) {
            found = id;
            return true;
        }
    }
    return false;
}

Double DistanceToMemberSide(const BuildingModel& building, const TPoint2D& p, const TPoint2D& sidePoint,
                            Integer member) {
    TBuzaiInfoRec d;
    GetMemberInfo(building, member, d);
    Double dx = d.P2.X - d.P1.X, dy = d.P2.Y - d.P1.Y;
    Double len = std::hypot(dx, dy);
    // A member without plan length has no direction to offset, and the division by len below would
    // fail.
    if (len == 0) return 0;
    // Positive when sidePoint lies to the left going from P1 to P2; a point exactly on the centre
    // line falls to the right side.
    Double cross = dx * (sidePoint.Y - d.P1.Y) - dy * (sidePoint.X - d.P1.X);
    // The side face: the centre line moved by half the width to that side.
    Double s = (cross > 0 ? 1 : -1) * d.W / 2;
    // (-dy, dx) / len is the unit normal to the left. For a member from (0, 0) to (1000, 0), width
    // 120 and sidePoint (0, 200), the offset is (0, 60), and p at (500, 100) is 40 from that face.
    Double ox = -dy / len * s, oy = dx / len * s;
    double perp = 0, along = 0, beyond = 0;
    if (!Pt_LineRelPos(d.P1.X + ox, d.P1.Y + oy, d.P2.X + ox, d.P2.Y + oy, p.X, p.Y, perp, along, beyond)) return 0;
    // The sign is dropped, so points inside and outside the face measure alike, and p may lie past
    // the member's ends.
    return std::fabs(perp);
}
