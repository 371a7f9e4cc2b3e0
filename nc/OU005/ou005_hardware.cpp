// The hardware list (".HGD") of NC kind 5: the run's hardware items, the
// model's counts per floor and the tally's stock take-off.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/text/text_helpers.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_tables.h"
#include "machining/nc_field_values.h"
#include "nc/OU003/ou003_writer.h"
#include "nc/OU005/ou005_writer.h"
#include "nc/common/nc_text.h"
#include "tally/tally_records.h"
#include "tally/tally_services.h"
#include "model/access/member_type_codes.h"
#include "model/tables/element_records.h"
#include "core/masters/master_columns.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "model/access/crossing_records.h"
#include "model/access/member_access.h"
#include "model/tables/joint_records.h"

namespace nc_ou005 {

namespace {

// Species, Grade and the three sizes stay at their defaults here, so entries built this way merge
// in AddHardwareEntry on code, floor and cut name; the stock lines below fill those fields in
// afterwards.
THardwareEntry Entry(const std::string& Code, const std::string& Floor, const std::string& Name, double Quantity,
                     bool Length = false) {
    THardwareEntry e;
    e.LengthFlag = Length;
    e.Code = Code;
    e.Floor = Floor;
    e.Name = Name;
    e.Quantity = Quantity;
    return e;
}

}  // namespace

// Runs in three steps: the crossings' fittings join fItems, each floor's counts and lengths are
// summed into entries, and the entries become lines. It needs fItems from the member records and
// the tally lists, so WriteNcFiles calls it before it frees either.
void TOU005Writer::BuildHardwareList(TNCSet& Set, TStringList& Lines) {
    // A false result leaves out the "WD" stock lines alone; the other lines are still built, and
    // the note reaches the user in the dialog at the end of WriteNcFiles.
    const bool takeOff = RunTallyForNcOutput(fBuilding);
    if (!takeOff) Note(cStockSelectCancelledNote);

    const BuildingModel& m = fBuilding;
    // The column fittings of the crossings: each crossing's two records name
    // the one member that carries the fitting, whose record alone counts.
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
        const TBoltRec b = m.Bolts[i];
        Integer fitting = 0;
        if (!CarriedCrossingColumnFitting(b, fitting)) continue;
        Integer part = 0;
        // The fitting is a row of the column hardware table, whose Fitting column gives the code
        // of a part in gMastMetal. The crossing adds no item if either table is absent or either
        // lookup fails.
        if (!gMastColmMetal || !gMastMetal ||
            !gMastColmMetal->GetIntOfCode(TColumnHardwareColumns::Fitting, part, fitting) ||
            gMastMetal->IndexOfCode(part) < 0)
            continue;
        Byte floor = 0;
        GetMemberFloor(m, b.Host, 0, floor);
        fItems.push_back({kKanaHardwarePart, floor, gMastMetal->GetNameOfCode(part), 1});
    }
    std::vector<THardwareEntry> entries;
    // One pass more than there are storeys: with FloorCount 2 the passes are "1", "2" and "R", and
    // the model's floor 3 is what "R" collects.
    const int top = fBuilding.Info.FloorCount + 1;
    for (int s = 1; s <= top; ++s) {
        const std::string floor = s == top ? std::string("R") : std::to_string(s);
        std::vector<std::vector<TPoint2D>> rings;
        for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
            const TPerimeterRec r = m.Perimeters[i];
            if (r.RegionKind == kRegionPerimeter && r.Floor == s) rings.push_back(nc_ou003::PerimeterRing(r));
        }
        int ic = 0;
        for (const auto& r : rings) ic += nc_ou003::CountReentrantCorners(r);
        if (ic > 0) AddHardwareEntry(entries, Entry("IC", floor, "", ic));

        double eaves = 0, verges = 0;
        nc_ou003::ForEachShownRoofEdge(m, s, [&](int32_t Body, Integer Kind, double Length) {
            const TRoofBodyRec b = m.RoofBodies[Body];
            if (Kind == kRoofLineEave) eaves += Length;
            // The run is stretched by the roof's slope: with 4 in 10 the factor is sqrt(16 + 100)
            // / 10 = 1.077, so 100000 counts as about 107700. A body with denominator 0 is left
            // out, which avoids a division by zero.
            if (Kind == kRoofLineVerge && b.SlopeDen != 0)
                verges += Length * std::sqrt(b.SlopeNum * b.SlopeNum + b.SlopeDen * b.SlopeDen) / b.SlopeDen;
        });
        // Lengths are summed in hundredths of a millimetre and divided by 100 once, here. A floor
        // whose sum is 0 gets no line.
        if (eaves != 0) AddHardwareEntry(entries, Entry("NS", floor, "", eaves / 100, true));
        if (verges != 0) AddHardwareEntry(entries, Entry("KN", floor, "", verges / 100, true));

        double gi = 0;
        for (const auto& r : rings) gi += nc_ou003::RingLength(r);
        if (gi != 0) AddHardwareEntry(entries, Entry("GI", floor, "", gi / 100, true));

        double bn = 0;
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo == s && w.WallType == kWallBalcony) bn += Pt_Dist(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y);
        }
        if (bn != 0) AddHardwareEntry(entries, Entry("BN", floor, "", bn / 100, true));

        for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
            const THiuchiRec h = m.Hiuchi[i];
            Integer v = 0;
            // Braces whose master row has a Kind other than 1, or no row, are not listed. Each one
            // adds a quantity of 1, and AddHardwareEntry adds up those of the same name.
            if (h.Floor == s && gMastHiuchi && gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, v, h.MasterCode) && v == 1)
                AddHardwareEntry(entries, Entry("MB", floor, gMastHiuchi->GetNameOfCode(h.MasterCode), 1));
        }

        // fItems holds what CollectHardwareItems gathered member by member plus the crossings
        // above. Fittings go out as "TS"; pins and bolts share "DP".
        for (const auto& item : fItems)
            if (item.Floor == s)
                AddHardwareEntry(entries,
                                 Entry(item.Kind == kKanaHardwarePart ? "TS" : "DP", floor, item.Name, item.Count));

        // A hold-down counts on the floor of the column it holds: the column
        // on its host on the host's floor, the column under it one floor down.
        for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
            const THoldDownRec d = m.HoldDowns[i];
            Byte host = 0;
            GetMemberFloor(m, d.HostID, 0, host);
            // With the host on floor 2 and columns both above and below, the record passes at s =
            // 2 through the upper column and at s = 1 through the lower one, so it counts once on
            // each floor.
            if (!((host == s && d.UpperColumnID > 0) || (host == s + 1 && d.LowerColumnID > 0))) continue;
            const std::string name = gMastHoleDown ? gMastHoleDown->GetNameOfCode(d.HardwareCode) : std::string();
            if (!name.empty()) AddHardwareEntry(entries, Entry("HD", floor, name, 1));
        }

        int braceFittings = 0;
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.FloorLo != s) continue;
            // The four flags are independent, so a wall with two of them set adds 4 fittings.
            for (const uint32_t bit : {cBraceFirstSlash, cBraceFirstBack, cBraceSecondSlash, cBraceSecondBack})
                if ((w.Flags & bit) != 0) braceFittings += 2;  // one at each end of the brace
        }
        if (braceFittings > 0)
            AddHardwareEntry(entries, Entry("MS", floor, Set.MachineIni ? Set.MachineIni->BraceMetalName
                                                                          : std::string(cDefaultBraceMetalName),
                                            braceFittings));

        if (takeOff && gPreDataList) {
            for (int i = 0; i < gPreDataList->Count(); ++i) {
                const TPreData& r = *gPreDataList->GetItem(i);
                if (r.ReportKind != kTallyStockTakeOff || r.Floor != s) continue;
                // The floor field is left empty although the records are taken floor by floor.
                // Stock of the same name, species, grade and size therefore merges into one line
                // across floors, at the place where it first appeared.
                THardwareEntry e = Entry("WD", "", r.Name.str(), r.Count);
                // The index is checked against the list before use; a record that fails the check
                // is still listed, with species and grade left empty.
                if (gMasterDataList && r.MasterIndex >= 0 && r.MasterIndex < gMasterDataList->Count() && gMastSet) {
                    TStringList parts;
                    SplitText(gMastSet->GetSheet(0).GetNameOfCode(gMasterDataList->GetItem(r.MasterIndex)->MaterialCode),
                              "?", parts);
                    if (parts.Count() > 0) e.Species = NcCutBytes(parts[0], 2);
                    if (parts.Count() > 1) e.Grade = NcCutBytes(parts[1], 2);
                }
                e.Size1 = r.Width;
                e.Size2 = r.Height;
                e.Size3 = r.StockLength;
                AddHardwareEntry(entries, e);
            }
        }
    }
    // Lines are made only after the last floor, because a later floor can still add to the
    // quantity of an earlier stock entry.
    for (const auto& e : entries)
        Lines.Add(NcInRecord("金物リスト（.HGD）の「" + e.Code + "」の行", [&] { return HardwareEntryLine(fProjectCode, e); }));
}

}  // namespace nc_ou005
