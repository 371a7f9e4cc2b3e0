#include "tally/member_takeoff.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/exchange_sort.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "joints/decisions/post_plan_section.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "model/access/crossing_records.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/element_table_visitor.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/edits/member_end_lists.h"
#include "model/outlines/grid_crossings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/access/joint_store.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "tally/joint_hardware.h"
#include "tally/stock_selection.h"
#include "tally/tally_cutting.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_records.h"
#include "tally/tally_services.h"
#include "tally/tally_settings.h"
#include "core/masters/master_columns.h"

namespace {

struct TEntry {
    Integer Id = 0;
    Byte Kind = 0;
    std::string Name;
    Byte Floor = 0;
    TPoint2D Ref{};
    Byte Order = 0;
    // The name's rounded number, taken when the sort first compares it:
    // the sort below compares each entry with many others.
    mutable bool HasNameKey = false;
    mutable Int64 NameKey = 0;
};

Int64 NameKeyOf(const TEntry& e) {
    if (!e.HasNameKey) {
        e.NameKey = Round(StrToFloatLoose(e.Name));
        e.HasNameKey = true;
    }
    return e.NameKey;
}

// Tables in take-off order, each with its base and the data file
// selectors that include it.
struct TTableSpec {
    int Base;
    std::initializer_list<int> Selectors;
};

const TTableSpec cTables[] = {
    {kBaseColumn, {0, 1}},       {kBaseBeam, {0, 1}},   {kBaseSill, {0, 1}},  {kBaseSleeper, {0, 1}},
    {kBaseJoist, {0, 2}},        {kBaseJoistLedger, {0, 2}},                  {kBaseTuka, {0, 1}},
    {kBaseRosu, {0, 1}},         {kBaseTaru, {0, 2}},   {kBaseRoofBoard, {0, 2}},                     
    {kBaseHagara, {0, 2}},       {kBaseFloor, {0, 3}},  {kBaseHiuchi, {0, 1}}, {kBaseRopl, {0, 3}},
    {kBaseFloorSpacer, {0, 3}},
};

bool InSelector(const TTableSpec& t, int selector) {
    return std::find(t.Selectors.begin(), t.Selectors.end(), selector) != t.Selectors.end();
}

bool NameOrdered(int kind) {
    return kind == kKindColumn || kind == kKindBeam || kind == kKindTuka ||
           (kind >= kKindMunagi && kind <= kKindNoboriBari) || kind == kKindSill || kind == kKindSleeper ||
           kind == kKindFloor;
}

// True when entry j comes before entry i.
bool Before(const TEntry& j, const TEntry& i) {
    if (j.Order < i.Order) return true;
    if (NameOrdered(j.Kind))
        return NameKeyOf(j) < NameKeyOf(i);
    if (j.Kind == kKindHiuchi) {
        if (!EqualEps(j.Floor, i.Floor, 1e-4)) return j.Floor < i.Floor;
        if (!EqualEps(j.Ref.X, i.Ref.X, 1e-4)) return j.Ref.X > i.Ref.X;
        return GreaterEps(j.Ref.Y, i.Ref.Y, 1e-4);
    }
    return false;
}

// Puts a run of entries of one kind in the order the exchange sort by
// Before leaves them: pass i swaps entry i with every later one that comes
// before the one it holds by then. Where Before compares one number of the
// entries (the order mark, or the name's number when every entry of the run
// has the same mark), the passes are played on those numbers.
void SortRun(std::vector<TEntry>::iterator First, std::vector<TEntry>::iterator Last) {
    const size_t n = static_cast<size_t>(Last - First);
    if (n < 2) return;
    const int kind = First->Kind;
    const bool sameOrder = std::all_of(First, Last, [&](const TEntry& e) { return e.Order == First->Order; });
    if (kind == kKindHiuchi || (NameOrdered(kind) && !sameOrder)) {
        for (auto i = First; i != Last; ++i)
            for (auto j = i + 1; j != Last; ++j)
                if (Before(*j, *i)) std::swap(*i, *j);
        return;
    }
    std::vector<int64_t> keys(n);
    for (size_t i = 0; i < n; ++i) keys[i] = NameOrdered(kind) ? NameKeyOf(First[i]) : First[i].Order;
    const std::vector<uint32_t> order = ExchangeSortOrder(keys);
    std::vector<TEntry> sorted;
    sorted.reserve(n);
    for (const uint32_t k : order) sorted.push_back(std::move(First[k]));
    std::move(sorted.begin(), sorted.end(), First);
}

bool LineMember(int Kind) {
    return Kind == kKindBeam || (Kind >= kKindMunagi && Kind <= kKindNoboriBari) || Kind == kKindSill ||
           Kind == kKindSleeper || Kind == kKindTaru || Kind == kKindHanakakushi || Kind == kKindHafuShita ||
           Kind == kKindJoist || Kind == kKindJoistLedger || Kind == kKindCeilingJoist || Kind == kKindJoistGohanUke;
}

std::string PointGrid(const BuildingModel& model, const TPoint2D& p) {
    Byte xi = 0, yi = 0;
    std::string x, y;
    GridAddressName(model, p, xi, yi, x, 255, y, 255);
    return x + "," + y;
}

// A floor panel's width and depth are the extents of its shape (x as the
// width, y when the panel runs the other way). The panel record holds no
// length: the extent along its run (the depth) stands for it.
void FloorPanelSize(const BuildingModel& model, Integer ofsId, TPreData& r) {
    const int32_t i = ResolveMemberId(model, ofsId) - OfsBaseValue(kBaseFloor);
    const TFlplRec panel = model.Floors[i];
    const TFlplShapeRec shape = model.Floors.Par(i);
    const int n = std::clamp<int>(shape.PointCount, 0, 60);
    if (n == 0) return;
    TPoint2D lo = shape.Outline.get(0), hi = lo;
    for (int k = 1; k < n; ++k) {
        TPoint2D p = shape.Outline.get(static_cast<size_t>(k));
        // Braced lists copy the packed fields rather than bind them.
        lo.X = std::min({lo.X, p.X});
        lo.Y = std::min({lo.Y, p.Y});
        hi.X = std::max({hi.X, p.X});
        hi.Y = std::max({hi.Y, p.Y});
    }
    r.Width = (hi.X - lo.X) / 100;
    r.Height = (hi.Y - lo.Y) / 100;
    if (panel.Direction >= 2) std::swap(r.Width, r.Height);
    r.Length = r.Height;
}

// Host member kind -> member type of a bolt record's hardware line.
int BoltHostType(Byte Kind) {
    switch (Kind) {
        case kKindSill: return 3;
        case kKindSleeper: return 4;
        case kKindMoya: return 10;
        case kKindBeam: return 1;
        case kKindMunagi: return 9;
        default: return 0;
    }
}

// Bolt records of column hardware on horizontal members. A crossing's
// records hold their fitting as the crossing's own writer lays it out, read
// once for the crossing (from the record of the fitting's member); any other
// record its six values (first height first, the hardware code fourth). A
// record has no level value, so that test is not made.
void TakeOffBoltRecords(const BuildingModel& m, int ReportKind, TProgressWindow& Progress, int& Position) {
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
        Progress.SetPosition(++Position);
        const TBoltRec b = m.Bolts[i];
        Integer code = 0;
        if (IsCrossingRecord(b)) {
            if (!CarriedCrossingColumnFitting(b, code)) continue;
        } else {
            if (b.Side != 1 || b.Params.get(0) != 0) continue;
            code = static_cast<Integer>(std::round(b.Params.get(3)));
        }
        const int type = BoltHostType(GetMemberKind(m, b.Host));
        TPreData r;
        r.ReportKind = ReportKind;
        r.Category = 5;
        r.Count = 1;
        r.MemberType = static_cast<Byte>(type);
        if (type != 0 && gMastColmMetal && gMastMetal) {
            Integer metal = 0;
            if (gMastColmMetal->GetIntOfCode(TColumnHardwareColumns::Fitting, metal, code)) {
                const int at = gMastMetal->IndexOfCode(metal);
                if (at >= 0) {
                    const TMastGeneral* item = gMastMetal->Get(at);
                    r.Name = item->Name;
                    r.UnitName = item->GetInt(TFittingColumns::Unit) == 1 ? "本" : "個";
                    r.UnitPrice = item->Price;
                    r.BoxQuantity = item->GetInt(TFittingColumns::BoxQuantity);
                }
            }
        }
        if (!r.Name.str().empty()) AddOrMergePreData(r);
    }
}

std::vector<std::string> gUnpricedMembers;

}  // namespace

const std::vector<std::string>& TallyUnpricedMembers() { return gUnpricedMembers; }

std::string TallyUnpricedMessage() {
    if (gUnpricedMembers.empty()) return "";
    constexpr size_t cShown = 12;
    std::string text = "次の部材は定尺・単価の行が見つからないため、定尺と単価なしで集計リストに載せました（" +
                       std::to_string(gUnpricedMembers.size()) + "本）。";
    for (size_t i = 0; i < gUnpricedMembers.size() && i < cShown; ++i) text += "\n  " + gUnpricedMembers[i];
    if (gUnpricedMembers.size() > cShown) text += "\n  ほか" + std::to_string(gUnpricedMembers.size() - cShown) + "本";
    return text + "\n木取り・単価に入れるには、マスターにその部材の行を加えてから集計し直してください。";
}

TTallyKindMap TallyKindOf(int Kind) {
    switch (Kind) {
        case kKindColumn: return {0, 0, 0};
        case kKindBeam: return {1, 1, 0};
        case kKindTuka: return {8, 8, 1};
        case kKindMunagi: return {9, 9, 1};
        case kKindMoya: return {10, 10, 1};
        case kKindSumigi: return {11, 11, 1};
        case kKindTanigi: return {12, 12, 1};
        case kKindNoboriBari: return {13, 13, 1};
        case kKindKorobidome: return {17, 17, 1};
        case kKindTaruTsunagi: return {18, 18, 1};
        case kKindTaru: return {14, 14, 1};
        case kKindHanakakushi: return {15, 15, 1};
        case kKindHafuShita: return {16, 16, 1};
        case kKindNojiGohan: return {19, 0, 3};
        case kKindSill: return {3, 3, 0};
        case kKindSleeper: return {4, 4, 0};
        case kKindKisoTuka: return {7, 7, 0};
        case kKindJoist: return {5, 5, 0};
        case kKindJoistLedger: return {6, 6, 0};
        case kKindFloor: return {28, 27, 3};
        case kKindHiuchi: return {20, 29, 2};
        case kKindCeilingJoist: return {33, 34, 0};
        case kKindMabashiraUke: return {29, 30, 0};
        case kKindAtamaTsunagi: return {32, 33, 0};
        case kKindMabashira: return {24, 23, 0};
        case kKindIrisumiChosei: return {34, 36, 0};
        case kKindKirizumaMabashira: return {30, 31, 0};
        case kKindMadodai: return {26, 25, 0};
        case kKindMadoMagusa: return {25, 24, 0};
        case kKindSujikai: return {31, 32, 0};
        case kKindHodate: return {27, 26, 0};
        case kKindJoistGohanUke: return {35, 37, 0};
        case kKindWallFrame: return {46, 95, 8};
        case kKindHokyoColumn: return {36, 41, 0};
        case kKindKasagi: return {45, 94, 0};
        default: return {};
    }
}

void MakeMemberTally(const BuildingModel& Building, int ReportKind, bool WithHardware, TProgressWindow& Progress) {
    if (!gPreDataList || !gMasterDataList) throw EInOutError("集計リストが作成されていません。");
    FillTallyTypeSets();
    const int step = TallyRoundingStep();
    TNCSet settings(gMastDir, gIniSFile, gIniMFile);
    const TSettingsFilesHeld held;
    const TMemberEndsHeld ends(Building);
    const TGridCrossingsHeld crossings(Building);
    auto kako = std::make_unique<TKakoData>();
    TJointHardwareTakeOff hardware(Building, ReportKind);
    TStringList& debug = hardware.DebugList();
    const BuildingModel& model = Building;
    const Byte corner = Building.Info.LayoutCorner;  // 0 lower left, 1 lower right, 2 upper left, 3 upper right
    const bool xDown = corner == 1 || corner == 3;
    const bool yDown = corner == 2 || corner == 3;

    // 1. Collect, in table order; within a table by kind, storey and place
    // (then identifier), not by record order: the same house written by
    // another program in another order gives the same rows, the same first
    // member of a merged row and the same runs of one kind for step 2.
    std::vector<TEntry> entries;
    for (const TTableSpec& t : cTables) {
        const size_t tableFrom = entries.size();
        if (!InSelector(t, gTallyFileSelector)) continue;
        std::vector<Integer> ids;
        VisitElementTable(model, t.Base, [&](auto& table) {
            if constexpr (requires { table[1].ID; })
                for (int32_t i = 1; i <= table.Count(); ++i) ids.push_back(Integer{table[i].ID});
        });
        for (Integer id : ids) {
            Integer ofs = OfsAddress(t.Base, id);
            Byte kind = GetMemberKind(Building, ofs);
            // Roof framing from 持出桁 to 付隅木 is never tallied.
            if (t.Base == kBaseRosu && kind >= kKindMochidashiKeta && kind <= kKindTsukeSumigi) continue;
            TBuzaiInfoRec info{};
            GetMemberInfo(Building, ofs, info);
            TEntry e;
            e.Id = ofs;
            e.Kind = kind;
            e.Name = info.Name.str();
            e.Floor = info.FloorS;
            e.Ref = info.RefPoint;
            e.Order = (info.Flags & 0x80u) ? 100 : 0;
            entries.push_back(std::move(e));
        }
        std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(tableFrom), entries.end(),
                         [](const TEntry& a, const TEntry& b) {
                             const auto key = [](const TEntry& e) {
                                 return std::make_tuple(e.Kind, e.Floor, double{e.Ref.X}, double{e.Ref.Y}, e.Id);
                             };
                             return key(a) < key(b);
                         });
    }
    // 2. Within each run of one kind.
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(), [&](const TEntry& e) { return e.Kind != run->Kind; });
        SortRun(run, end);
        run = end;
    }

    const bool bolts = gTallyFileSelector == 0 || gTallyFileSelector == 1;
    Progress.BeginPhase("部材情報作成中", (bolts ? model.Bolts.Count() : 0) + static_cast<int>(entries.size()) + 1);
    int position = 0;
    TPreData r;
    gUnpricedMembers.clear();
    // A member no stock row prices stays in the list, without a price or a
    // stock length, and is named for the launcher to say.
    const auto unpriced = [&](const TPreData& R, const std::string& Why) {
        std::string line = TallyMemberTypeName(R.MemberType) + " " + std::to_string(R.Floor) + "階";
        if (!R.LayoutName.str().empty()) line += " " + R.LayoutName.str();
        if (!R.GridText.str().empty()) line += " " + R.GridText.str();
        gUnpricedMembers.push_back(line + "：" + Why);
    };
    for (const TEntry& e : entries) {
        Progress.SetPosition(++position);
        Progress.SetCaption("データ処理中");
        r.Clear();
        r.ReportKind = ReportKind;
        TTallyKindMap map = TallyKindOf(e.Kind);
        if (map.TallyType < 0 || !gMasterDataList->GetTypeEnabled(map.TallyType)) continue;
        r.MemberType = static_cast<Byte>(map.MemberType);
        r.Category = static_cast<Byte>(map.Category);
        TBuzaiInfoRec info{};
        GetMemberInfo(Building, e.Id, info);
        const bool dummy = (info.Flags & 0x200000u) != 0;
        r.UnitName = "本";
        r.LayoutName = dummy ? std::string("ダミー") : e.Name;
        // One stock whatever a post's turn: its section as the plan lays it,
        // as the machining record and the stock key have it.
        const TPostPlanSection plan = MemberPlanSection(info);
        r.Width = plan.Width / 100;
        r.Height = plan.Depth / 100;
        r.Count = 1;
        r.MachiningNo = TallyMachiningNumber(e.Id);
        r.PieceMachiningNo[0] = r.MachiningNo.str();
        r.Floor = info.FloorS;
        const int debugFrom = debug.Count();
        auto machinedLength = [&] {
            // A member whose machining cannot be built is taken off with what
            // the build gave before it stopped, as the tally always has.
            try {
                MakeKakoData(Building, KakoMode({0}), settings, ResolveMemberId(Building, e.Id), *kako);
            } catch (const EKakoBuildError&) {
            }
            return kako->Length / 100;
        };
        const int type = map.MemberType;
        const bool vertical = type == 0 || type == 8;
        // What is taken off once the member has its master.
        std::function<void()> takeOff;

        if (e.Kind == kKindColumn || e.Kind == kKindTuka) {
            r.GridText = PointGrid(model, info.RefPoint);
            r.Length = machinedLength();
            r.Volume = r.Width * r.Height * r.Length;
            takeOff = [&] {
                const tally_kako::TFaceMarks marks = tally_kako::FaceMarksOf(info, vertical);
                hardware.TakeOffEndJointHardware(type, *kako, marks, kako->StartJoint, kako->EndJoint, 0);
                hardware.TakeOffHoleHardware(type, *kako, marks);
            };
        } else if (LineMember(e.Kind)) {
            // The grid address reads from the project's numbering corner:
            // x descending from a right corner, y from an upper one.
            TPoint2D a = info.P1, b = info.P2;
            // Packed fields: swapped by value.
            if ((b.X < a.X) != xDown) {
                const double x = a.X;
                a.X = b.X, b.X = x;
            }
            if ((b.Y < a.Y) != yDown) {
                const double y = a.Y;
                a.Y = b.Y, b.Y = y;
            }
            std::string grid;
            GridAddressOfSegment(model, a, b, "～", grid, 255);
            r.GridText = grid;
            r.Length = machinedLength();
            r.Volume = r.Width * r.Height * r.Length;
            if (e.Kind == kKindBeam || (e.Kind >= kKindMunagi && e.Kind <= kKindNoboriBari) || e.Kind == kKindSill ||
                e.Kind == kKindSleeper) {
                takeOff = [&] {
                    const tally_kako::TFaceMarks marks = tally_kako::FaceMarksOf(info, vertical);
                    hardware.TakeOffEndJointHardware(type, *kako, marks, kako->StartJoint, kako->EndJoint, info.W);
                    hardware.TakeOffThroughBolts(e.Id, 1);
                    hardware.TakeOffHoleHardware(type, *kako, marks);
                    hardware.TakeOffHoldDowns(e.Id);
                    hardware.TakeOffStraps(type, e.Id);
                };
            } else if (e.Kind == kKindJoist || e.Kind == kKindJoistLedger || e.Kind == kKindCeilingJoist ||
                       e.Kind == kKindJoistGohanUke) {
                takeOff = [&] {
                    CopyKanaRec(model, info.JointNoS, kako->StartJoint);
                    CopyKanaRec(model, info.JointNoE, kako->EndJoint);
                    hardware.TakeOffEndJointHardware(type, *kako, tally_kako::FaceMarksOf(info, vertical),
                                                     kako->StartJoint, kako->EndJoint, 0);
                };
            }
        } else if (e.Kind == kKindNojiGohan) {
            r.UnitName = "枚";
            r.Length = info.Length / 100;
        } else if (e.Kind == kKindFloor) {
            r.UnitName = "枚";
            FloorPanelSize(model, e.Id, r);
        } else if (e.Kind == kKindHiuchi) {
            const THiuchiRec brace = model.Hiuchi[ResolveMemberId(Building, e.Id) - OfsBaseValue(kBaseHiuchi)];
            const Integer code = brace.MasterCode;
            Integer asHardware = 0, material = 0, washers = 0;
            if (gMastHiuchi) {
                gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, asHardware, code);
                gMastHiuchi->GetValueOfCode(THiuchiColumns::Material, material, code);
                gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, washers, code);
            }
            r.GridText = TText<40>{};
            r.MasterIndex = FindMasterData(20, material, -1, -1, code);
            if (r.MasterIndex < 0) unpriced(r, "火打ちマスターにコード" + std::to_string(code) + "の行がありません");
            if (asHardware == 1) {
                // A steel brace is a hardware line whatever the hardware
                // request says.
                r.Category = 5;
                r.Name = gMastHiuchi->GetNameOfCode(code);
                r.Width = r.Height = 0;
                r.Length = info.Length;
                r.RoundedLength = RoundHalfUpInt(r.Length);
                r.UnitPrice = gMastHiuchi->GetPriceOfCode(code);
                AddOrMergePreData(r);
                continue;
            }
            r.Category = 2;
            r.Name = TText<20>{};
            if (WithHardware && washers == 1) hardware.AddWashers(29, 1, 2);
            r.Length = static_cast<double>(RoundToPow10(info.Length, -2));
            r.RoundedLength = RoundUpToStep(step, r.Length);
            AddOrMergePreData(r);
            continue;
        } else if (e.Kind == kKindHokyoColumn) {
            r.Length = (info.ZTopS - info.ZBotS) / 100;
            if (!dummy) takeOff = [&] { hardware.TakeOffReinforcementColumnHardware(info); };
        } else if (e.Kind >= kKindMabashiraUke && e.Kind <= kKindKasagi) {
            r.Floor = std::min(info.FloorS, info.FloorE);
            if (e.Kind == kKindMabashira || e.Kind == kKindIrisumiChosei || e.Kind == kKindKirizumaMabashira ||
                e.Kind == kKindHodate) {
                r.GridText = PointGrid(model, info.P1);
            } else {
                // A brace fills its wall's bay: named by the axes it spans,
                // not by the column faces it stops at.
                std::string grid;
                if (e.Kind == kKindSujikai) GridAddressOfSpan(model, info.P1, info.P2, "～", grid, 255);
                else GridAddressOfSegment(model, info.P1, info.P2, "～", grid, 255);
                r.GridText = grid;
            }
            // The record keeps the machining length in millimetres.
            r.Length = info.Length;
        } else {
            continue;
        }
        const TStockKey key = StockKeyOf(info);
        r.MasterIndex = FindMasterData(map.TallyType, key.Material, key.Width, key.Height, -1);
        if (r.MasterIndex < 0 && !dummy) unpriced(r, "定尺選択の一覧にこの材種・断面の行がありません");
        r.RoundedLength = RoundUpToStep(step, r.Length);
        if (!dummy) AddOrMergePreData(r);
        if (WithHardware && takeOff) takeOff();
        if (debug.Count() > debugFrom) debug.Put(debugFrom, r.LayoutName.str() + debug[debugFrom]);
    }
    // 5. Bolt records.
    if (bolts) TakeOffBoltRecords(Building, ReportKind, Progress, position);
    // 6. Panel work: the pins of the panel joints.
    if (WithHardware && hardware.MakerType() == 7) {
        struct TPanelTable {
            int Base;
            int Type;
        };
        const TPanelTable tables[] = {{kBaseColumn, 0}, {kBaseTuka, 8}, {kBaseBeam, 1}, {kBaseSill, 3},
                                      {kBaseSleeper, 4}, {kBaseRosu, 9}, {kBaseRosu, 10}};
        for (const TPanelTable& t : tables) {
            std::vector<Integer> ids;
            VisitElementTable(model, t.Base, [&](auto& table) {
                if constexpr (requires { table[1].ID; })
                    for (int32_t i = 1; i <= table.Count(); ++i) ids.push_back(Integer{table[i].ID});
            });
            for (Integer id : ids) {
                const Integer ofs = OfsAddress(t.Base, id);
                if (t.Base == kBaseRosu && GetMemberKind(Building, ofs) != (t.Type == 9 ? kKindMunagi : kKindMoya)) continue;
                TBuzaiInfoRec info{};
                GetMemberInfo(Building, ofs, info);
                const int sub = t.Base == kBaseColumn || t.Base == kBaseTuka ? 0 : 1;
                hardware.TakeOffPanelJointHardware(t.Type, sub, info.Name.str(), info.JointNoS, info.JointNoE, info.H);
            }
        }
    }
    // 7. The debug dumps.
    if (!gDebugDir.empty() && FileExists(gDebugDir + "Debug_SyukeiKana") && !gDataDir.empty()) {
        const std::string folder = IncludeTrailingPathDelimiter(gDataDir);
        debug.SaveToFile(folder + "KanaDebugList.csv");
        TStringList().SaveToFile(folder + "KanaDebugZagane.csv");
    }
    Progress.SetPosition(++position);
}
