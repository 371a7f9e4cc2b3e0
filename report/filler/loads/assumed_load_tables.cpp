/*
 * Builds the dead, live and snow load rows of Work.Katei from the calculation results, and adds
 * nothing when KeisanMain is null. Dead loads pass through TDeadLoads, which gathers the rows of
 * one source element into a numbered group: items first, then any totals, then Close to record the
 * row count. Live and snow loads write each row directly, with a local number that runs on from
 * one source list to the next. In the dead and live tables an empty load or use name adds no row
 * and uses up no number.
 */
#include "report/filler/loads/assumed_load_tables.h"

#include <cmath>
#include <numbers>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cSlopeEps = 1e-9;
constexpr uint8_t cItem = 0, cTotal = 2, cSlopeTotal = 3;
// Categories 4 to 11 are left to the rooms: RoomCategory gives the even number for the ceiling,
// and the floor takes the next odd one.
constexpr uint8_t cRoofFace = 1, cEaveCeiling = 2, cFloorBeam = 3, cWall = 12, cOpening = 13;

std::string PitchText(double Rise, double Run) { return FloatToStrTrim(Rise) + "/" + FloatToStrTrim(Run); }

// Collects the rows of one source element as one group: numbered when its
// first row comes, its row count written when it closes.
class TDeadLoads {
public:
    // The first group is taken to start at row 0, so the list has to be empty when the collector
    // is created; earlier rows would count as part of that group.
    explicit TDeadLoads(TList_Statement_Work_Katei& List) : fList(List) {}

    void Item(uint8_t Category, const std::string& T1, const std::string& T2, const std::string& T3, double Load) {
        Add(Category, T1, T2, T3, cItem, Load, 0);
    }
    void Total(uint8_t Category, const std::string& T1, const std::string& T2, const std::string& T3, uint8_t Kind,
               double Sum) {
        Add(Category, T1, T2, T3, Kind, 0, Sum);
    }
    // Counts the rows since the last Close, totals included, so the callers' tests on it depend on
    // what they have already added.
    int Rows() const { return fList.Count() - fFirst; }
    // Writes the final size into every row of the group, which is known only now, and starts the
    // next group. On an empty group it changes nothing, so callers may close unconditionally.
    void Close() {
        for (int i = fFirst; i < fList.Count(); ++i) fList.GetItem(i)->Int(5) = Rows();
        fFirst = fList.Count();
    }

private:
    void Add(uint8_t Category, const std::string& T1, const std::string& T2, const std::string& T3, uint8_t Kind,
             double V1, double V2) {
        // Must be read before AddRow, which makes Rows() nonzero. Numbering here rather than in
        // Close keeps group numbers consecutive from 1 when an element yields no rows.
        const bool first = Rows() == 0;
        if (first) ++fGroup;
        // Items carry their load in the first value and totals their sum in the second; the other
        // value is 0.
        fList.AddRow(0, {fGroup, -1, -1, -1}, {T1, T2, T3}, {Category, static_cast<uint8_t>(first), Kind}, 0,
                     {V1, V2});
    }

    TList_Statement_Work_Katei& fList;
    int32_t fGroup = 0;
    int fFirst = 0;
};

bool Sloped(double Angle) { return LessEps(0, Angle, cSlopeEps); }

// Without a usable cosine the sum stays uncorrected.
double SlopeCorrected(double Sum, double Angle) {
    const double c = CosSnap(Angle);
    // The angle is in radians. A sum of 450 at 60 degrees becomes 450 / 0.5 = 900.
    return c == 0 ? Sum : Sum / c;
}

uint8_t RoomCategory(const BuildingModel& Building, int32_t RoomRecord) {
    const auto& rooms = Building.Rooms;
    // Room records are numbered from 1. A number outside the list gives -1 and ends in the default
    // category, 10.
    const int kind = RoomRecord >= 1 && RoomRecord <= rooms.Count() ? rooms[RoomRecord].RoomKind : -1;
    switch (kind) {
        case kRoomRoom: return 4;   // 部屋
        case kRoomVeranda: return 6;   // ベランダ
        case kRoomEx: return 8;   // 部屋Ex
        default: return 10;
    }
}

std::string RoomName(const BuildingModel& Building, int32_t RoomRecord) {
    const auto& rooms = Building.Rooms;
    return RoomRecord >= 1 && RoomRecord <= rooms.Count() ? rooms[RoomRecord].AttrText.str() : std::string();
}

bool OpeningCarriesLoad(const BuildingModel& Building, int32_t OpeningRecord) {
    const auto& openings = Building.Openings;
    return OpeningRecord >= 1 && OpeningRecord <= openings.Count() && openings[OpeningRecord].LoadOn != 0;
}

// No is the caller's counter, taken by reference so that rooms and foundations share one run of
// numbers.
void AddUseRow(TStatement_Work& Work, int32_t& No, const std::string& Use, double Floor, double Beam,
               double Seismic) {
    ++No;
    Work.Katei.AddRow(0, {No, -1, -1, -1}, {Use, "", ""}, {1, 1, 0}, 1, {Floor, Beam, Seismic});
}

}  // namespace

void FillDeadLoadRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    TDeadLoads g(Work.Katei);
    for (int i = 0; i < m.RoofFaces.Count(); ++i) {
        const TKeisanRosu& r = *m.RoofFaces.GetItem(i);
        double s = 0;
        // The comma keeps the addition to s under the same if; split into two statements it would
        // need braces, or unnamed loads would enter the sum.
        if (!r.FinishLoadName.empty()) g.Item(cRoofFace, "屋根", "仕上", r.FinishLoadName, r.FinishLoad), s += r.FinishLoad;
        if (!r.PurlinLoadName.empty()) g.Item(cRoofFace, "屋根", "もや", r.PurlinLoadName, r.PurlinLoad), s += r.PurlinLoad;
        // A lone item needs no total. Finish 400 and purlin 50 give a total of 450, and at 60
        // degrees a further row of 900, so all four rows record a group size of 4.
        if (g.Rows() >= 2) g.Total(cRoofFace, "屋根", "合計", "", cTotal, s);
        // Tests for at least one item, since a total appears only after two. The corrected value
        // starts from s, so it is right with or without a total row.
        if (g.Rows() >= 1 && Sloped(r.SlopeAngle))
            g.Total(cRoofFace, "屋根", "1/Cosθ", PitchText(r.SlopeRise, r.SlopeRun) + "勾配", cSlopeTotal,
                    SlopeCorrected(s, r.SlopeAngle));
        g.Close();
    }
    for (int i = 0; i < m.EaveCeilings.Count(); ++i) {
        const TKeisanNktn& e = *m.EaveCeilings.GetItem(i);
        if (!e.FinishLoadName.empty()) g.Item(cEaveCeiling, "軒裏", "仕上", e.FinishLoadName, e.FinishLoad);
        // An eave ceiling has one item at most, so the slope row works from the finish load
        // itself.
        if (g.Rows() >= 1 && Sloped(e.SlopeAngle))
            g.Total(cEaveCeiling, "軒裏", "1/Cosθ", "", cSlopeTotal, SlopeCorrected(e.FinishLoad, e.SlopeAngle));
        g.Close();
    }
    for (int i = 0; i < m.FloorBeamLoads.Count(); ++i) {
        const TKeisanFlplBeam& f = *m.FloorBeamLoads.GetItem(i);
        if (!f.LoadName.empty()) g.Item(cFloorBeam, "床ばり", "床ばり", f.LoadName, f.Load);
        g.Close();
    }
    for (int i = 0; i < m.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *m.Rooms.GetItem(i);
        const uint8_t c = RoomCategory(*Context.Building, r.RoomIndex);
        const std::string name = RoomName(*Context.Building, r.RoomIndex);
        if (!r.CeilingLoadName.empty()) g.Item(c, name + "(天井)", "仕上", r.CeilingLoadName, r.CeilingLoad);
        // Closing between ceiling and floor makes them two groups with their own numbers and
        // counts, although they belong to one room.
        g.Close();
        if (!r.FloorLoadName.empty())
            g.Item(static_cast<uint8_t>(c + 1), name + "(床)", "仕上", r.FloorLoadName, r.FloorLoad);
        g.Close();
    }
    for (int i = 0; i < m.Walls.Count(); ++i) {
        const TKeisanWall& w = *m.Walls.GetItem(i);
        double s = 0;
        if (!w.FrameName.empty()) g.Item(cWall, "壁", "壁軸組", w.FrameName, w.FrameLoad), s += w.FrameLoad;
        if (!w.FinishName1.empty()) g.Item(cWall, "壁", "仕上1", w.FinishName1, w.FinishLoad1), s += w.FinishLoad1;
        if (!w.FinishName2.empty()) g.Item(cWall, "壁", "仕上2", w.FinishName2, w.FinishLoad2), s += w.FinishLoad2;
        if (g.Rows() >= 2) g.Total(cWall, "壁", "合計", "", cTotal, s);
        g.Close();
    }
    // Opening loads are listed only when the OpenKazyu setting is on, and then only for openings
    // whose model record has its own load switch set.
    if (Context.Env && Context.Env->OpenKazyu)
        for (int i = 0; i < m.Openings.Count(); ++i) {
            const TKeisanOpen& o = *m.Openings.GetItem(i);
            if (OpeningCarriesLoad(*Context.Building, o.OpeningIndex) && !o.LoadName.empty())
                g.Item(cOpening, "開口", "仕上", o.LoadName, o.Load);
            g.Close();
        }
}

void FillLiveLoadRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    int32_t no = 0;
    for (int i = 0; i < m.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *m.Rooms.GetItem(i);
        // Uses are not compared with each other here: two rooms with the same use give two rows.
        if (!r.UseName.empty()) AddUseRow(Work, no, r.UseName, r.LiveLoadFloor, r.LiveLoadBeam, r.LiveLoadSeismic);
    }
    // A mat foundation is listed by its use name; its model record's
    // live-load switch is not read here.
    for (int i = 0; i < m.FunbInfos.Count(); ++i) {
        const TFunbInfo& f = *m.FunbInfos.GetItem(i);
        if (!f.UsageName.empty())
            AddUseRow(Work, no, f.UsageName, f.LiveLoadFloorP, f.LiveLoadBeamP, f.LiveLoadSeismicP);
    }
}

void FillSnowLoadRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    int32_t no = 0;
    for (int i = 0; i < m.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *m.Rooms.GetItem(i);
        // Only the first room with a snow load beyond the tolerance is listed, and the break ends
        // the search: loads 0, 600, 600 give one row of 600. If no room has one, the roof rows
        // start at number 1.
        if (EqualEps(r.SnowLoad, 0, 1e-4)) continue;
        Work.Katei.AddRow(0, {++no, -1, -1, -1}, {"なし", "", ""}, {1, 1, 1}, 1, {0, 0, r.SnowLoad});
        break;
    }
    for (int i = 0; i < m.RoofFaces.Count(); ++i) {
        const TKeisanRosu& r = *m.RoofFaces.GetItem(i);
        // Every roof face gets a row, even with no snow load. The angle is converted for display,
        // pi / 6 becoming 30 degrees.
        Work.Katei.AddRow(0, {++no, -1, -1, -1}, {PitchText(r.SlopeRise, r.SlopeRun), "", ""}, {2, 1, 0}, 1,
                          {r.SlopeAngle * 180 / std::numbers::pi, r.ShapeFactorMu, r.SnowLoad});
    }
}
