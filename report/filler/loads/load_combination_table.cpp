/*
 * Builds numbered load-combination rows from the assumed loads already held in Work. One pass over
 * the dead-load rows in Katei2 picks the total row of each group, pairs it with live rows from
 * Katei3 and snow rows from Katei4 as its category demands, and appends the sums to Katei. Those
 * three lists must be filled before the call. The row number runs on from group to group.
 */
#include "report/filler/loads/load_combination_table.h"

#include "core/settings/project_settings.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

// Dead-load categories of the assumed-load rows.
constexpr uint8_t cRoofFace = 1, cRoomFloor = 5, cBalconyFloor = 7, cRoomExFloor = 9;
// Snow rows: the rooms' row, then the roofs' rows.
constexpr uint8_t cRoomSnow = 1;

class TCombiner {
public:
    TCombiner(TStatement_Work& Work, bool HeavySnow) : fWork(Work), fHeavySnow(HeavySnow) {}

    void Run() {
        const TList_Statement_Work_Katei& dead = fWork.Katei2;
        // Flag(2) == 1 opens a group, so a row closes one when its successor has that flag or
        // there is no successor. Flags 1, 0, 0, 1, 0 send rows 2 and 4 (0-based) to Group.
        for (int i = 0; i < dead.Count(); ++i) {
            // The last row of a group carries its total.
            if (i + 1 < dead.Count() && dead.GetItem(i + 1)->Flag(2) != 1) continue;
            Group(*dead.GetItem(i));
        }
    }

private:
    void Group(const TStatement_Work_Katei& D) {
        const double g = D.Value(2);
        const int before = fCount;
        const TList_Statement_Work_Katei& live = fWork.Katei3;
        const TList_Statement_Work_Katei& snow = fWork.Katei4;
        switch (D.Flag(1)) {
            case cRoofFace:
                for (int k = 0; k < snow.Count(); ++k) {
                    const TStatement_Work_Katei& s = *snow.GetItem(k);
                    if (s.Flag(1) == cRoomSnow) continue;
                    Add(D, -1, s.Int(1), g, 0, 0, 0, s.Value(3));
                }
                break;
            case cRoomFloor:
                for (int k = 0; k < live.Count(); ++k) {
                    const TStatement_Work_Katei& p = *live.GetItem(k);
                    Add(D, p.Int(1), -1, g, p.Value(1), p.Value(2), p.Value(3), 0);
                }
                break;
            case cBalconyFloor:
            case cRoomExFloor:
                // Live rows are crossed with the room snow rows: 2 live and 3 snow rows give 6
                // combinations. A live row that met no snow row is added without snow.
                for (int k = 0; k < live.Count(); ++k) {
                    const TStatement_Work_Katei& p = *live.GetItem(k);
                    bool withSnow = false;
                    for (int j = 0; j < snow.Count(); ++j) {
                        const TStatement_Work_Katei& s = *snow.GetItem(j);
                        if (s.Flag(1) != cRoomSnow) continue;
                        Add(D, p.Int(1), s.Int(1), g, p.Value(1), p.Value(2), p.Value(3), s.Value(3));
                        withSnow = true;
                    }
                    if (!withSnow) Add(D, p.Int(1), -1, g, p.Value(1), p.Value(2), p.Value(3), 0);
                }
                if (live.Count() == 0)
                    for (int j = 0; j < snow.Count(); ++j) {
                        const TStatement_Work_Katei& s = *snow.GetItem(j);
                        if (s.Flag(1) == cRoomSnow) Add(D, -1, s.Int(1), g, 0, 0, 0, s.Value(3));
                    }
                break;
            default: break;
        }
        // An unchanged count means no partner was found or the category has no case; the dead load
        // then still gets a row of its own, with -1 for both partners.
        if (fCount == before) Add(D, -1, -1, g, 0, 0, 0, 0);
    }

    // P1 floors, P2 beams, P3 seismic; the seismic case takes 0.35 S only
    // in a heavy-snow region.
    void Add(const TStatement_Work_Katei& D, int32_t LiveNo, int32_t SnowNo, double G, double P1, double P2,
             double P3, double S) {
        ++fCount;
        // With G 600, P1 1800, P2 1300, P3 600 and S 1000 the five sums are 2400, 3400, 1900, 2900
        // and 1200, the last becoming 1550 in a heavy-snow region.
        const double seismicSnow = fHeavySnow ? 0.35 * S : 0;
        fWork.Katei.AddRow(0, {fCount, D.Int(1), LiveNo, SnowNo}, {D.Text(1), "", ""}, {D.Flag(1), 1, 0}, 1,
                           {G + P1, G + P1 + S, G + P2, G + P2 + S, G + P3 + seismicSnow, 0, 0});
    }

    TStatement_Work& fWork;
    bool fHeavySnow;
    int32_t fCount = 0;
};

}  // namespace

void FillLoadCombinations(TStatement_Work& Work, const TReportFillContext& Context) {
    TCombiner(Work, Context.DataWork && Context.DataWork->Kouzou.HeavySnow).Run();
}
