/*
 * Builds and edits the rows of gMasterDataList, one per tally type and stock key, each holding its
 * stock lengths as text entries. CollectStockMasters walks the model's member tables and adds the
 * rows, and SortStockMasters orders them by size. BuildStockTabs then turns them into display rows
 * that point back by index, and ConfirmStockTabs writes the ticks through those indices. The list
 * must therefore not be sorted or extended between building the tabs and confirming them.
 * StockLengthProblem stands apart: it walks the same keys but only reads, and reports the first
 * stock length that cannot be used.
 */
#include "tally/stock_selection.h"

#include <array>
#include <cmath>
#include <set>
#include <span>
#include <tuple>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/master_columns.h"
#include "core/masters/general_masters.h"
#include "core/masters/sheet_sizes.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/masters/timber_stock.h"
#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_info.h"
#include "model/outlines/post_faces.h"
#include "model/tables/element_kinds.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "platform/sysutils.h"
#include "tally/member_takeoff.h"
#include "tally/tally_cutting.h"
#include "tally/tally_records.h"

namespace {

std::string SheetName(int Sheet, Integer Code) {
    if (!gMastSet) return "";
    return gMastSet->GetSheet(Sheet).GetNameOfCode(Code);
}

// A size row's name as millimetres; the commands that run the tally have
// refused a name that is no size (StockSizeProblem), so 0 is not reached.
double SizeOfCode(int Sheet, Integer Code) {
    double mm = 0;
    return SheetSizeOfName(SheetName(Sheet, Code), mm) ? mm : 0;
}
// Sheet 1 holds the width names, sheet 2 the heights, sheet 3 the stock lengths and sheet 0 the
// materials; each sheet has its own codes, so a code means nothing without its sheet.
double WidthOfCode(Integer Code) { return SizeOfCode(1, Code); }
double HeightOfCode(Integer Code) { return SizeOfCode(2, Code); }

bool HardwareType(int Type) { return Type >= 20 && Type <= 23; }

// Leaves out the hardware types 20 to 23 and also 37 to 44.
bool TabbedType(int t) { return (t >= 0 && t <= 19) || (t >= 24 && t <= 36) || t == 45 || t == 46; }

}  // namespace

// An odd number of quarter turns swaps the width and height codes: material 5 with codes 3 and 7
// gives {5, 3, 7} unturned and {5, 7, 3} after one turn. Both the rows and the length check take
// their keys from here, so they agree on a turned post.
TStockKey StockKeyOf(const TBuzaiInfoRec& Info) {
    if (TurnsInPlan(Info.Kind) && PostQuarterTurns(Info.Angle) % 2 == 1) return {Info.MatCode1, Info.MatCode3, Info.MatCode2};
    return {Info.MatCode1, Info.MatCode2, Info.MatCode3};
}

// Looks the key up first, so calling it again for the same section returns the existing row and
// leaves its entries and ticks alone. A type without a price kind, or a missing member list, still
// gets a row, but with no stock lengths.
int AddStockMasterRow(int TallyType, Integer MaterialCode, Integer KeyWidth, Integer KeyHeight) {
    int found = FindMasterData(TallyType, MaterialCode, KeyWidth, KeyHeight, -1);
    if (found >= 0) return found;
    TStringList entries;
    const int kind = TallyTypeToPriceKind(TallyType);
    if (kind >= 0 && gMastData) {
        for (int i = 0; i < gMastData->Count(); ++i) {
            const TMastData& m = *gMastData->Get(i);
            if (m.Position != kind || m.Material != MaterialCode || m.Width != KeyWidth || m.Height != KeyHeight)
                continue;
            // Every length found starts out usable; the preference comes from the member list's
            // Standard value.
            TTeiDat t;
            t.Length = SizeOfCode(3, m.Length);
            t.Usable = true;
            t.Preferred = static_cast<Byte>(m.Standard);
            entries.Add(t.ToText());
        }
    }
    // The last key part is -1 for timber, which is told apart by material and section; hardware
    // rows put their entry code there instead.
    return gMasterDataList->AddMaster(static_cast<Byte>(TallyType), MaterialCode, KeyWidth, KeyHeight, -1, entries);
}

namespace {

// The member tables walked for stock keys, in the dialog's order: the
// hardware masters' rows come between the two runs.
constexpr std::array cFramingBases{kBaseColumn, kBaseBeam, kBaseSill,     kBaseSleeper, kBaseJoist,
                                   kBaseJoistLedger, kBaseTuka, kBaseRosu, kBaseTaru};
constexpr std::array cSecondaryBases{kBaseHagara, kBaseFloor, kBaseRoofBoard};

// Each timber member's tally type and stock key, in the dialog's order.
template <class F>
bool ForEachStockKeyOf(const BuildingModel& Building, std::span<const int> Bases, F&& Each) {
    // The IDs of a table are gathered before any member is looked up. Tables count from 1, and one
    // whose elements have no ID adds nothing.
    for (int base : Bases) {
        std::vector<Integer> ids;
        VisitElementTable(Building, base, [&](auto& table) {
            if constexpr (requires { table[1].ID; })
                for (int32_t i = 1; i <= table.Count(); ++i) ids.push_back(Integer{table[i].ID});
        });
        for (Integer id : ids) {
            Integer ofs = OfsAddress(base, id);
            // The tally type is taken from each member's own kind, not from its table, so one
            // table can feed several types. Untallied kinds and hardware are passed over.
            TTallyKindMap map = TallyKindOf(GetMemberKind(Building, ofs));
            if (map.TallyType < 0 || HardwareType(map.TallyType)) continue;
            TBuzaiInfoRec info{};
            GetMemberInfo(Building, ofs, info);
            if (!Each(map.TallyType, StockKeyOf(info))) return false;
        }
    }
    return true;
}

template <class F>
void ForEachStockKey(const BuildingModel& Building, F&& Each) {
    // A false from Each ends the first run and also keeps the second from starting.
    if (ForEachStockKeyOf(Building, cFramingBases, Each)) ForEachStockKeyOf(Building, cSecondaryBases, Each);
}

// The hardware types (火打ち, 羽子板ﾎﾞﾙﾄ, 片引きﾎﾞﾙﾄ, 両引きﾎﾞﾙﾄ) have one row
// for every entry of their master, keyed by the entry's code; a brace's
// row also carries the material of its entry, as the take-off looks it up.
void AddHardwareStockRows() {
    const struct {
        int Type;
        const TList_MastGeneral* Master;
    } masters[] = {{20, gMastHiuchi.get()}, {21, gMastHagoBolt.get()}, {22, gMastKataBolt.get()},
                   {23, gMastRyouBolt.get()}};
    for (const auto& [type, master] : masters) {
        if (!master) continue;
        for (int i = 0; i < master->Count(); ++i) {
            const TMastGeneral& entry = *master->Get(i);
            // Only type 20 has a material in its key. The other three use -1, and the lookup below
            // must use the same values as the add or repeated calls would add duplicates.
            const Integer material = type == 20 ? entry.GetInt(THiuchiColumns::Material) : -1;
            if (FindMasterData(type, material, -1, -1, entry.Code) >= 0) continue;
            gMasterDataList->AddMaster(static_cast<Byte>(type), material, -1, -1, entry.Code, TStringList{});
        }
    }
}

}  // namespace

void CollectStockMasters(const BuildingModel& Building) {
    const auto add = [](int TallyType, const TStockKey& Key) {
        AddStockMasterRow(TallyType, Key.Material, Key.Width, Key.Height);
        return true;
    };
    ForEachStockKeyOf(Building, cFramingBases, add);
    AddHardwareStockRows();
    ForEachStockKeyOf(Building, cSecondaryBases, add);
}

std::string StockLengthProblem(const BuildingModel& Building, const std::string& Cannot) {
    if (!gMastSet || !gMastData) return {};
    const TMastSheet& lengths = gMastSet->GetSheet(3);
    // A sheet with no rows is one the program has not read (a test of parts).
    if (lengths.Rows.Count() == 0) return {};
    // Keyed by price kind rather than tally type, because member list rows are matched by price
    // kind: two tally types sharing one need a section checked only once.
    std::set<std::tuple<int, Integer, Integer, Integer>> seen;
    std::string problem;
    ForEachStockKey(Building, [&](int TallyType, const TStockKey& Key) {
        const int kind = TallyTypeToPriceKind(TallyType);
        if (kind < 0 || !seen.insert({kind, Key.Material, Key.Width, Key.Height}).second) return true;
        for (int i = 0; i < gMastData->Count() && problem.empty(); ++i) {
            const TMastData& m = *gMastData->Get(i);
            if (m.Position != kind || m.Material != Key.Material || m.Width != Key.Width || m.Height != Key.Height)
                continue;
            const std::string at = "部材マスター（MastData.CSV）の番号" + std::to_string(m.Code) + "の行";
            const std::string name = lengths.GetNameOfCode(m.Length);
            double mm = 0;
            // The missing code is tested before the name, so that a code with no row and a row
            // whose name is no size get different messages.
            if (lengths.IndexOfCode(m.Length) < 0)
                problem = NoMasterRowText({at, "", "定尺", std::to_string(m.Length), MaterialSheetMasterText(3), Cannot,
                                           "その定尺の長さが0になり、木取りに使われます",
                                           "マスター → 部材マスター の部材リスト"});
            else if (!SheetSizeOfName(name, mm))
                problem = UnfitSizeNameText({3, std::to_string(m.Length), name, false, at + "の定尺", Cannot});
        }
        // The first problem stops the whole walk.
        return problem.empty();
    });
    return problem;
}

// Rows are swapped only with rows of the same type, so each type keeps the list positions it
// already held and hardware rows stay put. Row indices taken before this call may point at another
// section afterwards.
void SortStockMasters() {
    TList_MasterData& list = *gMasterDataList;
    for (int i = 0; i < list.Count(); ++i) {
        if (HardwareType(list.GetItem(i)->MasterType)) continue;
        for (int j = i + 1; j < list.Count(); ++j) {
            TMasterData& a = *list.GetItem(i);
            TMasterData& b = *list.GetItem(j);
            if (a.MasterType != b.MasterType) continue;
            // Compares millimetres, since the codes need not follow size. Widths within 1e-4 count
            // as equal and the height decides: 105 x 120 ahead of 105 x 105 is swapped. Material
            // plays no part.
            const double wa = WidthOfCode(a.KeyWidth), wb = WidthOfCode(b.KeyWidth);
            const double ha = HeightOfCode(a.KeyHeight), hb = HeightOfCode(b.KeyHeight);
            if (wa - wb > 1e-4 || (std::fabs(wa - wb) <= 1e-4 && ha - hb > 1e-4)) std::swap(a, b);
        }
    }
    for (int i = 0; i < list.Count(); ++i) {
        TMasterData& m = *list.GetItem(i);
        if (HardwareType(m.MasterType)) continue;
        TStringList& e = m.StockEntries;
        for (int x = 0; x < e.Count(); ++x)
            for (int y = x + 1; y < e.Count(); ++y) {
                // Entries are parsed only to compare lengths; the whole text is swapped, so the
                // usable and preferred marks travel with their length. 4000, 3000 becomes 3000,
                // 4000.
                TTeiDat a, b;
                a.FromText(e[x]);
                b.FromText(e[y]);
                if (a.Length > b.Length) {
                    std::string t = e[x];
                    e.Put(x, e[y]);
                    e.Put(y, t);
                }
            }
    }
}

std::vector<TStockTab> BuildStockTabs() {
    std::vector<TStockTab> tabs;
    const TList_MasterData& list = *gMasterDataList;
    for (int type = 0; type < cTallyTypes; ++type) {
        if (!TabbedType(type)) continue;
        std::string name;
        list.GetTypeName(type, name);
        TStockTab tab;
        tab.Type = type;
        tab.Caption = list.GetType(type).TypeName;
        tab.LengthHeader = type == 28 ? "厚み" : "定尺";
        for (int m = 0; m < list.Count(); ++m) {
            const TMasterData& md = *list.GetItem(m);
            if (md.MasterType != type) continue;
            std::string material, grade;
            const std::string mat = SheetName(0, md.MaterialCode);
            size_t q = mat.find('?');
            // The sheet name is split at the first '?'. Without one, q is npos, so substr takes
            // the whole name and the grade stays empty.
            material = mat.substr(0, q);
            grade = q == std::string::npos ? "" : mat.substr(q + 1);
            for (int e = 0; e < md.StockEntries.Count(); ++e) {
                TTeiDat t;
                t.FromText(md.StockEntries[e]);
                TStockRow r;
                // Master and Entry are the way back to the stored entry when the ticks are
                // confirmed.
                r.Master = m;
                r.Entry = e;
                r.Usable = t.Usable;
                r.Preferred = t.Preferred;
                if (e == 0 || type == 28) {
                    r.Material = material;
                    r.Grade = grade;
                    r.Width = SheetName(1, md.KeyWidth);
                    r.Height = SheetName(2, md.KeyHeight);
                }
                r.Length = FloatToStr(t.Length);
                tab.Rows.push_back(std::move(r));
            }
        }
        if (!tab.Rows.empty()) tabs.push_back(std::move(tab));
    }
    return tabs;
}

// Narrower than the set of types that get a tab: 2, 19, 28 and 36 can be shown, but their ticks
// are not stored.
bool StockTypeWrittenBack(int t) {
    return t == 0 || t == 1 || (t >= 3 && t <= 18) || (t >= 24 && t <= 27) || (t >= 29 && t <= 35) || t == 45 ||
           t == 46;
}

void ConfirmStockTabs(const std::vector<TStockTab>& Tabs) {
    for (const TStockTab& tab : Tabs) {
        if (!StockTypeWrittenBack(tab.Type)) continue;
        for (const TStockRow& r : tab.Rows) {
            TMasterData& md = *gMasterDataList->GetItem(r.Master);
            TTeiDat t;
            // The stored entry is read again and only its two marks are replaced, so the length
            // shown in the tab never flows back.
            t.FromText(md.StockEntries[r.Entry]);
            t.Usable = r.Usable;
            t.Preferred = r.Preferred;
            md.StockEntries.Put(r.Entry, t.ToText());
        }
    }
    // Runs over all types, not over the tabs, so a type of the set is enabled even when it had no
    // rows to show.
    for (int t = 0; t < cTallyTypes; ++t)
        if (StockTypeWrittenBack(t)) gMasterDataList->SetTypeEnabled(t, true);
}
