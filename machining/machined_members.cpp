/*
 * Builds the numbered list of a building's members that go to machining and forms the label of a
 * listed member. ListMachinedMembersOfKind lets ScanModel gather members through TScan into
 * parallel vectors of items, storeys and places, then drops those not to be machined. It puts the
 * rest in order, and Number then counts along that order by rules that depend on the NC kind.
 * Numbers thus follow from the sorting, so any change to keys or order changes them. Items and
 * storeys must be moved together throughout, because the numbering reads both by the same index.
 */
#include "machining/machined_members.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/paper_layout.h"
#include "core/masters/timber_stock.h"
#include "machining/kako_record.h"
#include "model/access/member_info.h"
#include "model/access/timber_master_match.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "core/settings/nc_kinds.h"
#include "model/access/member_type_codes.h"
#include "core/masters/master_columns.h"
#include "geometry/exchange_sort.h"

namespace {

constexpr Cardinal cNotMachinedBit = 1u << 21;
constexpr Cardinal cFromMasterBit = 1u << 28;

// The name's number is cut toward zero, so 12.7 gives 12. The test is written negated so that a
// value that is not a number also gives 0, and it comes before the cast because converting an
// out-of-range value is undefined.
Integer NameNumber(const std::string& Name) {
    Extended v = StrToFloatLoose(Name);
    if (!(std::fabs(v) < 2147483647.0L)) return 0;
    return static_cast<Integer>(std::trunc(v));
}

// Index of the member's timber master row, -1 when none fits.
Integer MasterIndexOfMember(const BuildingModel& Building, Integer OfsIndex) {
    if (!gMastData) return -1;
    TBuzaiInfoRec info;
    FillMemberInfo(Building, OfsIndex, info);
    // The master rows are matched on the length in millimetres.
    if (info.Length == 0) {
        // A length is worked out only when the member information has none. Columns and struts
        // stand upright, so theirs is the difference of the end heights; other members use the
        // distance in plan, which leaves out any slope.
        const bool post = info.Kind == kKindColumn || info.Kind == kKindTuka;
        info.Length = Div100(post ? std::fabs(info.ZTopE - info.ZTopS)
                                  : std::hypot(info.P2.X - info.P1.X, info.P2.Y - info.P1.Y));
    }
    std::vector<TMastData*> rows;
    gMastData->ListByPosition(GetMemberCategory(Building, info.OfsID), &rows);
    std::vector<const TMastData*> candidates(rows.begin(), rows.end());
    Integer code = FindMastDataForMember(Building, info, candidates);
    return code < 0 ? -1 : gMastData->IndexOfCode(code);
}

// Add extends the three vectors by one entry together, so one index means the same member in each.
// The reference it returns points into Items and must be used before the next Add, which may move
// the storage.
struct TScan {
    const BuildingModel& Building;
    const TProcessKindSet& Kinds;
    std::vector<TMachinedMemberItem>& Items;
    std::vector<Byte>& Floors;
    std::vector<TPoint2D>& Places;

    TMachinedMemberItem& Add(int Base, int32_t Index, int Kind, const std::string& Name, Byte Floor) {
        TMachinedMemberItem it{};
        it.OfsIndex = OfsAddress(Base, Index);
        // A member whose kind is not in the wanted set is still added, marked as not machined, and
        // falls out in the later compaction. Callers can therefore go on filling the item without
        // asking whether it counts.
        it.ProcessKind = static_cast<Byte>(Kind != cProcessNotMachined && Kinds.Has(Kind) ? Kind : cProcessNotMachined);
        it.SortKey = NameNumber(Name);
        it.MasterIndex = -1;
        it.HasMaster = 0;
        it.Tail = -1;
        it.Present = 1;
        it.NotFromMaster = 1;
        Items.push_back(it);
        Floors.push_back(Floor);
        // The place stays at the origin unless the caller sets it. Kinds that never do so are told
        // apart by number and storey, and beyond that keep the order of the scan.
        Places.push_back({});
        return Items.back();
    }
    // Where the member last added lies: the middle of its centre line.
    void At(const TSegment2D& Line) {
        const TPoint2D a = Line.P1, b = Line.P2;
        Places.back() = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    // Must follow Add, since it reads the process kind and index set there. The key 99999 puts
    // members taken from the master behind those of their kind with smaller numbers. The search
    // for a master row is spared for members that will be dropped.
    void FromMaster(TMachinedMemberItem& It, Cardinal Flags) {
        It.FromMaster = (Flags & cFromMasterBit) != 0;
        It.NotFromMaster = !It.FromMaster;
        if (It.FromMaster && It.ProcessKind != cProcessNotMachined) {
            It.SortKey = 99999;
            It.HasMaster = 1;
            It.MasterIndex = MasterIndexOfMember(Building, It.OfsIndex);
        }
    }
};

int RosuProcessKind(Byte Kind) {
    switch (Kind) {
        case kKindMunagi: return kKakoMunagi;
        case kKindMoya: return kKakoMoya;
        case kKindSumigi: return kKakoSumigi;
        case kKindTanigi: return kKakoTanigi;
        case kKindNoboriBari: return kKakoNoboriBari;
        default: return cProcessNotMachined;
    }
}

// Records are read from index 1, table by table. Within one kind this order still decides between
// members whose number, storey and place are equal.
void ScanModel(const BuildingModel& m, TScan& S) {
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec r = m.Columns[i];
        if (r.Flags & cNotMachinedBit) continue;
        TMachinedMemberItem& it = S.Add(kBaseColumn, i, kKakoColumn, r.Name.str(), r.FloorLo);
        // A column is a point in plan, so its position is used directly instead of the middle of a
        // line.
        S.Places.back() = r.Pos;
        it.SubKind = r.ColmType;
        // With any of bits 1 to 12 of the exposure set, the code is the byte plus one, so 0 is
        // left to mean that none is set.
        it.FaceCode = (r.Exposure & 0x1FFEu) ? static_cast<Byte>(r.PostByte131 + 1) : 0;
        S.FromMaster(it, r.Flags);
    }
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBeamRec r = m.Beams[i];
        if (r.Flags & cNotMachinedBit) continue;
        TMachinedMemberItem& it = S.Add(kBaseBeam, i, kKakoBeam, r.Name.str(), r.Floor);
        S.At(r.Line);
        it.SubKind = r.BeamType;
        S.FromMaster(it, r.Flags);
    }
    for (int32_t i = 1; i <= m.Sills.Count(); ++i) {
        TSillRec r = m.Sills[i];
        if (r.Flags & cNotMachinedBit) continue;
        // Sills and sleepers are put on storey 1 whatever their record says.
        S.Add(kBaseSill, i, kKakoSill, r.Name.str(), 1);
        S.At(r.Line);
    }
    for (int32_t i = 1; i <= m.Sleepers.Count(); ++i) {
        TSillRec r = m.Sleepers[i];
        if (r.Flags & cNotMachinedBit) continue;
        S.FromMaster(S.Add(kBaseSleeper, i, kKakoSleeper, r.Name.str(), 1), r.Flags);
        S.At(r.Line);
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        TRosuRec r = m.Rosu[i];
        if (!(r.Flags & cNotMachinedBit)) S.Add(kBaseRosu, i, RosuProcessKind(r.Kind), r.Name.str(), r.Floor);
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec r = m.Tuka[i];
        if (!(r.Flags & cNotMachinedBit)) S.Add(kBaseTuka, i, kKakoTuka, r.Name.str(), r.Floor1);
    }
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        TTaruRec r = m.Taru[i];
        if (r.Flags & cNotMachinedBit) continue;
        std::string name = r.Name.str();
        TMachinedMemberItem& it =
            S.Add(kBaseTaru, i, r.Kind == kKindTaru ? kKakoTaru : kKakoNotMachined, name, r.Floor);
        size_t dash = name.find('-');
        // The part before the dash weighs a thousandfold, so rafters group by it first. A name
        // without a dash uses its number twice: 7 gives 7007. The sum is formed in 64 bits and
        // clamped, because a large number times 1000 does not fit the 32-bit key.
        int64_t key = 1000LL * NameNumber(name.substr(0, dash)) + NameNumber(name);
        it.SortKey = static_cast<Integer>(std::clamp<int64_t>(key, INT32_MIN, INT32_MAX));
    }
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        TFlplRec r = m.Floors[i];
        if (!(r.Flags & cNotMachinedBit)) S.Add(kBaseFloor, i, kKakoFloorPanel, r.Name.str(), r.Floor);
    }
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        THiuchiRec r = m.Hiuchi[i];
        if (r.Flags & cNotMachinedBit) continue;
        Integer v = -1;
        // Such a member is listed only when its master row can be read and its kind there is 0; a
        // missing table or an unknown code leaves it out.
        if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, v, r.MasterCode) || v != 0) continue;
        // There is no name to take a number from, so the members of this kind share key 0 and are
        // separated by storey, then by record order.
        S.Add(kBaseHiuchi, i, kKakoHiuchi, "", r.Floor).SortKey = 0;
    }
    for (int32_t i = 1; i <= m.JoistLedgers.Count(); ++i) {
        TJoistLedgerRec r = m.JoistLedgers[i];
        if (r.Flags & cNotMachinedBit) continue;
        S.Add(kBaseJoistLedger, i, kKakoJoistLedger, r.Name.str(), r.Floor);
        S.At(r.Line);
    }
    for (int32_t i = 1; i <= m.Joists.Count(); ++i) {
        TJoistRec r = m.Joists[i];
        if (r.Flags & cNotMachinedBit) continue;
        S.Add(kBaseJoist, i, r.JoistType == 3 ? kKakoCeilingJoist : kKakoJoist, r.Name.str(), r.Floor);
        S.At(r.Line);
    }
    // Wall framing is never listed, whatever the set holds.
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        TRoofBoardRec r = m.RoofBoards[i];
        if (r.Flags & cNotMachinedBit) continue;
        int kind = r.Kind == kKindHanakakushi ? kKakoHanakakushi
                   : r.Kind == kKindHafuShita ? kKakoHafuShita
                                              : kKakoNotMachined;
        S.Add(kBaseRoofBoard, i, kind, r.Name.str(), r.Floor);
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        TRoplRec r = m.Ropl[i];
        // Records of other kinds in this table are passed over entirely, unlike the roof boards
        // above, which are added and dropped later.
        if (r.Flags & cNotMachinedBit || r.Kind != kKindNojiGohan) continue;
        S.Add(kBaseRopl, i, kKakoNojiGohan, r.Name.str(), r.Floor);
    }
}

// Heian groups of NC kind 18.
int HeianGroup(const BuildingModel& Building, const TMachinedMemberItem& It, Byte Floor) {
    switch (It.ProcessKind) {
        case kKakoSill:
        case kKakoSleeper: return 0;
        // Storey 3 is group 2 only if the building has a third storey; in a two-storey house a
        // beam with storey 3 goes to group 3.
        case kKakoBeam: return Floor <= 2 ? 1 : Floor == 3 && Floor <= Building.Info.FloorCount ? 2 : 3;
        case kKakoColumn: return Floor <= 1 ? 5 : Floor == 2 ? 6 : 7;
        case kKakoTuka: return 8;
        default: return 4;
    }
}

// Expects the items in final order, with Floors matching them index by index, as the counters
// simply run along the list.
void Number(const BuildingModel& Building, uint8_t NcKind, std::vector<TMachinedMemberItem>& Items,
            const std::vector<Byte>& Floors) {
    if (NcKind == kNcShinx || NcKind == kNcShinxSumitsuke) {
        Integer through = 0, other = 0, sill = 0, sleeper = 0, strut = 0, rest = 0;
        for (auto& it : Items) {
            switch (it.ProcessKind) {
                // Only the chosen branch raises its counter, so through columns run from 2001 and
                // the others from 3001 without gaps.
                case kKakoColumn: it.Number = it.SubKind == kColmTypeTooshi ? 2000 + ++through : 3000 + ++other; break;
                case kKakoSill: it.Number = ++sill; break;
                case kKakoSleeper: it.Number = 1000 + ++sleeper; break;
                case kKakoTuka: it.Number = 5500 + ++strut; break;
                default: it.Number = 1500 + ++rest; break;
            }
        }
    } else if (NcKind == kNcTostem || NcKind == kNcTostemTS) {
        std::map<std::pair<int, int>, Integer> counters;
        for (size_t i = 0; i < Items.size(); ++i) {
            auto& it = Items[i];
            int c = MemberCategoryOfProcess(it.ProcessKind, it.SubKind, it.FaceCode);
            // Each pair of category and storey has its own count from 1, so the same number
            // returns on another storey. The code text is empty for category 0 and for categories
            // beyond the table.
            it.Number = ++counters[{c, Floors[i]}];
            it.Code.set(c > 0 && c < static_cast<int>(MemberCodes.size()) ? MemberCodes[static_cast<size_t>(c)] : "");
        }
    } else if (NcKind == kNcNaigaiHagara) {
        Integer n = 0;
        for (auto& it : Items) {
            Byte k = it.ProcessKind;
            // One count runs through these five kinds together; members of other kinds are given
            // no number here.
            if (k == kKakoJoist || k == kKakoTaru || k == kKakoSujikai || k == kKakoHafuShita || k == kKakoHanakakushi)
                it.Number = ++n;
        }
    } else if (NcKind == kNcHeian) {
        std::array<Integer, 9> counters{};
        for (size_t i = 0; i < Items.size(); ++i) {
            auto& it = Items[i];
            Byte k = it.ProcessKind;
            // Skipped before any counter is touched, so panels leave no gaps in group 4, where
            // they would otherwise fall.
            if (k == kKakoFloorPanel || k == kKakoNojiGohan || k == 30 || k == 31) continue;  // and two panel kinds
            int g = HeianGroup(Building, it, Floors[i]);
            // The first beam of group 1 becomes 1001. Sills and sleepers share group 0 and so run
            // together from 1.
            it.Number = 1000 * g + ++counters[static_cast<size_t>(g)];
        }
    } else {
        for (size_t i = 0; i < Items.size(); ++i)
            Items[i].Number = static_cast<Integer>(i + 1);
    }
}

}  // namespace

// SubKind matters for columns and beams alone, and FaceCode for one column type. Process kinds
// without a category give 0, which the numbering by category treats as having no code.
int MemberCategoryOfProcess(Byte ProcessKind, Byte SubKind, Byte FaceCode) {
    switch (ProcessKind) {
        case kKakoColumn:
            switch (SubKind) {
                // FaceCode 2 arises from a stored byte of 1 together with a set exposure bit; any
                // other value, 0 included, gives category 3.
                case kColmTypeKuda: return FaceCode == 2 ? 4 : 3;
                case kColmTypeVeranda: return 7;
                case kColmTypeDokuritsu: return 6;
                case kColmTypeTsuriduka: return 8;
                case kColmTypeJiduka: return 9;
                default: return 5;
            }
        case kKakoBeam: return SubKind == kBeamTypeLintel ? 11 : SubKind == kBeamTypeWindowSill ? 12 : 10;
        case kKakoSill: return 1;
        case kKakoSleeper: return 2;
        case kKakoMunagi: return 15;
        case kKakoMoya: return 16;
        case kKakoTuka: return 14;
        case kKakoJoist: return 21;
        case kKakoSumigi: return 17;
        case kKakoTanigi: return 18;
        case kKakoNoboriBari: return 13;
        case kKakoTaru: return 19;
        case kKakoNojiGohan: return 33;
        case kKakoHiuchi: return 20;
        case kKakoHafuShita: return 22;
        case kKakoHanakakushi: return 23;
        case kKakoCeilingJoist: return 32;
        default: return 0;
    }
}

// Whatever the list held is discarded at the start, and the result is the new count, also stored
// in the list. A building with nothing to machine gives an empty list and 0.
Integer ListMachinedMembersOfKind(const BuildingModel& Building, uint8_t NcKind, const TProcessKindSet& Kinds,
                                  TMachinedMemberList& List) {
    List.Count = 0;
    List.Items.clear();
    std::vector<TMachinedMemberItem> items;
    std::vector<Byte> floors;
    {
        const BuildingModel& m = Building;
        // An upper bound, since a record adds at most one item; it saves regrowth during the scan.
        size_t capacity = size_t(m.Columns.Count()) + m.Beams.Count() + m.Sills.Count() + m.Sleepers.Count() +
                          m.Rosu.Count() + m.Tuka.Count() + m.Taru.Count() + m.Floors.Count() + m.Hiuchi.Count() +
                          m.JoistLedgers.Count() + m.Joists.Count() + m.Hagara.Count() + m.RoofBoards.Count() +
                          m.Ropl.Count();
        items.reserve(capacity);
        floors.reserve(capacity);
    }
    std::vector<TPoint2D> places;
    TScan scan{Building, Kinds, items, floors, places};
    ScanModel(Building, scan);

    // Compaction, keeping the order.
    size_t n = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].ProcessKind != cProcessNotMachined) {
            // The write index never passes the read index, so entries can be moved down in place.
            // All three vectors are moved, or storeys and places would belong to the wrong
            // members.
            items[n] = items[i];
            floors[n] = floors[i];
            places[n] = places[i];
            ++n;
        }
    items.resize(n);
    floors.resize(n);
    places.resize(n);

    // Members of one kind and one number (the free joists of one name share
    // it) by storey and place, not by their records' order: the same house
    // written by another program in another order numbers them alike. The
    // exchange sort below then finds nothing to exchange among them.
    {
        // Indices are sorted instead of the items, so one permutation can be applied to items and
        // storeys alike. The places have done their work once the order is known and are not
        // carried along.
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i) order[i] = i;
        const auto key = [&](size_t i) {
            return std::make_tuple(Byte{items[i].ProcessKind}, Integer{items[i].SortKey}, floors[i],
                                   double{places[i].X}, double{places[i].Y});
        };
        // Stable, so members that agree in the whole key keep the order in which they were
        // scanned.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
        std::vector<TMachinedMemberItem> byPlace(n);
        std::vector<Byte> byPlaceFloors(n);
        for (size_t i = 0; i < n; ++i) byPlace[i] = items[order[i]], byPlaceFloors[i] = floors[order[i]];
        items = std::move(byPlace);
        floors = std::move(byPlaceFloors);
    }

    // The exchange sort of the list, played on keys and positions so that
    // equal keys end in the order that procedure gives them.
    std::vector<int64_t> key(n);
    // The process kind fills the upper 32 bits and always outweighs the number. The sort key is
    // shifted to start at zero, so a negative one cannot borrow from the kind: -1 becomes
    // 2147483647 and 0 becomes 2147483648.
    for (size_t i = 0; i < n; ++i)
        key[i] = (int64_t(items[i].ProcessKind) << 32) + (int64_t(items[i].SortKey) - INT32_MIN);
    const std::vector<uint32_t> pos = ExchangeSortOrder(key);
    std::vector<TMachinedMemberItem> sorted(n);
    std::vector<Byte> sortedFloors(n);
    for (size_t i = 0; i < n; ++i) {
        // pos[i] names the old index of the member that ends up at place i, and the storey has to
        // follow it.
        sorted[i] = items[pos[i]];
        sortedFloors[i] = floors[pos[i]];
    }

    Number(Building, NcKind, sorted, sortedFloors);

    // One counter for every value a byte can hold, so no range test is needed. Counting has to
    // finish before the next loop, as each item carries the total of its kind and not a running
    // number.
    std::array<Integer, 256> perKind{};
    for (const auto& it : sorted) ++perKind[it.ProcessKind];
    for (auto& it : sorted) {
        it.KindCount = perKind[it.ProcessKind];
        it.Note.set("");
    }
    List.Items = std::move(sorted);
    List.Count = static_cast<Integer>(List.Items.size());
    return List.Count;
}

Integer ListMachinedMembers(const BuildingModel& Building, const TNCSet& Set, const TProcessKindSet& Kinds,
                            TMachinedMemberList& List) {
    return ListMachinedMembersOfKind(Building, Set.NcKind, Kinds, List);
}

// Short numbers are filled with zeros to four digits and longer ones stay whole: 57 gives 0057,
// 12345 is unchanged. Code goes in front; within the numbering, only the branch by category sets
// it.
std::string MachinedMemberLabel(const TMachinedMemberItem& Item) {
    std::string digits = std::to_string(Item.Number);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return Item.Code.str() + digits;
}
