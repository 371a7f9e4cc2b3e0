/*
 * Fills the Gaiyou rows of the summary tables for wall facings, braces, diaphragms and joints from
 * the calculation results. Each Fill function returns at once without results, walks one or two
 * result lists and hands short text rows to Add, which shows all nine cells. Braces also need the
 * building model, since the number of brace members is counted there. The joint table is the one
 * that sorts its rows, in two separate blocks.
 */
#include "report/filler/summaries/summary_facing_joint_tables.h"

#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/masters/joint_code_names.h"
#include "core/text/text_helpers.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "report/filler/rows/natural_compare.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/pages/report_format.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"
#include "model/tables/joint_records.h"

namespace {

constexpr TRowFlags<9> cAllShown{1, 1, 1, 1, 1, 1, 1, 1, 1};

std::string Number(const TKeisanMain& M, uint8_t Source, double Value, uint8_t Unit, uint8_t Decimals) {
    return FormatValue(M, Source, Value, TStaUnit{0, Unit, Decimals}, false);
}
std::string Plain2(const TKeisanMain& M, double V) { return Number(M, 0, V, 0, 2); }
// A lone "-" counts as no name, just like an empty text, so neither produces a row.
bool Named(const std::string& Name) { return !Name.empty() && Name != "-"; }

void Add(TStatement_Work& Work, const TRowTexts<9>& Texts) { Work.Gaiyou.AddRow(Texts, 1, cAllShown); }

// Number of brace members (framing kind 7) of the model wall, at most two.
int BraceMembers(const BuildingModel& Building, int32_t WallIndex) {
    // WallIndex is 1-based and anything outside 1..Count gives 0. Framing members refer to their
    // wall by ID, not by index, so the wall record is looked up first. Counting stops at two,
    // which is all the caller needs to tell a single brace from a double one.
    const BuildingModel& m = Building;
    if (WallIndex < 1 || WallIndex > m.Walls.Count()) return 0;
    const TWallRec wall = m.Walls[WallIndex];
    const Integer id = wall.ID;
    int n = 0;
    for (int h = 1; h <= m.Hagara.Count() && n < 2; ++h) {
        const THagaraRec r = m.Hagara[h];
        if (r.FrameKind == kFrameSujikai && r.WallID == id) ++n;
    }
    return n;
}

// Only the low byte decides, so 257 (0x101) is hardware just as 1 is, while 258 is not.
bool IsHardware(int32_t Code) { return Code != -1 && (Code & 0xFF) == 1; }

// Keeps the low seven bits of the code, so 130 becomes 2, and the remainder by the table size
// keeps the index inside the name tables. An empty entry falls back to the default name at the
// same index.
std::string JointName(int32_t Code) {
    const std::string& name = JointCodeNames[static_cast<size_t>(Code & 127) % cJointCodeCount];
    return name.empty() ? JointCodeDefaultNames[static_cast<size_t>(Code & 127) % cJointCodeCount] : name;
}

std::string Tension(const TKeisanMain& M, double Ta) { return Number(M, 18, Ta, 18, 0); }

// The auxiliary hardware of a beam end: "name×n" per group joined by "＋".
std::string AuxiliaryHardware(const TBeamJointData& E) {
    const struct {
        const TList_Longint& Ids;
        const TStringList& Names;
    } groups[] = {{E.StrapBolts, E.StrapBoltNames},
                  {E.TanzakuMetals, E.TanzakuMetalNames},
                  {E.SingleBolts, E.SingleBoltNames},
                  {E.DoubleBolts, E.DoubleBoltNames}};
    // The count comes from the id list and the name from the first entry of the matching name
    // list. Two straps and one single bolt give the strap name with "×" and a 2, then "＋" and the
    // bolt name without a number. Groups with no ids leave no separator behind.
    std::string text;
    for (const auto& g : groups) {
        const int count = g.Ids.Count();
        if (count <= 0) continue;
        if (!text.empty()) text += "＋";
        if (g.Names.Count() > 0) text += g.Names[0];
        if (count > 1) text += "×" + ToZenkaku(std::to_string(count));
    }
    return text;
}

// Exchange sort of rows From.. by Text1, Text2, Text3 in natural order.
void SortJointRows(TList_Statement_Work_Gaiyou& Rows, int From) {
    // The first of the three texts that differs decides. Rows equal in all three are not exchanged
    // with each other.
    auto after = [](const TStatement_Work_Gaiyou& A, const TStatement_Work_Gaiyou& B) {
        for (int k = 1; k <= 3; ++k) {
            const int c = NaturalCompare(A.Text(k), B.Text(k));
            if (c != 0) return c > 0;
        }
        return false;
    };
    for (int i = From; i < Rows.Count(); ++i)
        for (int j = i + 1; j < Rows.Count(); ++j)
            if (after(*Rows.GetItem(i), *Rows.GetItem(j))) Rows.Exchange(i, j);
}

}  // namespace

void FillSummaryFacings(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const auto& walls = Context.KeisanMain->Walls;
    for (int i = 0; i < walls.Count(); ++i) {
        const TKeisanWall& w = *walls.GetItem(i);
        const struct {
            const std::string& Name;
            double Mult, Conv;
            int32_t Class;
        } faces[] = {{w.PanelName1, w.PanelMult1, w.PanelConvMult1, w.PanelClass1},
                     {w.PanelName2, w.PanelMult2, w.PanelConvMult2, w.PanelClass2}};
        // Classes 2 and 3 print the converted multiplier, every other class the plain one. The two
        // faces of a wall are treated independently, so a wall gives up to two rows.
        for (const auto& f : faces)
            if (Named(f.Name)) Add(Work, {f.Name, Plain2(*Context.KeisanMain, f.Class == 2 || f.Class == 3 ? f.Conv : f.Mult)});
    }
}

void FillSummaryBraces(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const auto& walls = Context.KeisanMain->Walls;
    for (int i = 0; i < walls.Count(); ++i) {
        const TKeisanWall& w = *walls.GetItem(i);
        if (!Named(w.BraceMultName)) continue;
        const int n = BraceMembers(*Context.Building, w.WallIndex);
        // A named brace whose wall has no brace member in the model gets no row.
        if (n == 0) continue;
        Add(Work, {w.BraceMultName, n == 2 ? "両筋かい" : "片筋かい", Plain2(*Context.KeisanMain, w.BraceMult),
                   Plain2(*Context.KeisanMain, w.BraceMultComp), Plain2(*Context.KeisanMain, w.BraceMultTens)});
    }
}

void FillSummaryDiaphragms(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    // A multiplier of 2.5 prints as 4900, without decimals.
    auto add = [&](const std::string& Name, double Multiplier) {
        // The allowable shear per metre, N/m.
        if (Named(Name)) Add(Work, {Name, Number(m, 0, Multiplier * 1960.0, 0, 0)});
    };
    // Any table kind other than the floor one is filled from the roof faces.
    if (Context.TableKind == kTableSummaryFloorDiaphragms)
        for (int i = 0; i < m.Rooms.Count(); ++i) add(m.Rooms.GetItem(i)->DiaphragmName, m.Rooms.GetItem(i)->DiaphragmMultiplier);
    else
        for (int i = 0; i < m.RoofFaces.Count(); ++i)
            add(m.RoofFaces.GetItem(i)->DiaphragmName, m.RoofFaces.GetItem(i)->DiaphragmMultiplier);
}

void FillSummaryJoints(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    for (int i = 0; i < m.ColmJoints.Count(); ++i) {
        const TColmJoint& j = *m.ColmJoints.GetItem(i);
        for (const TColmJointTopBtm* e : {j.Top.get(), j.Bottom.get()})
            if (e && IsHardware(e->JointKind) && !e->MetalName.empty())
                Add(Work, {"柱頭柱脚", e->MetalName, Tension(m, e->Ta)});
    }
    // The column rows are sorted before any beam row exists, and their count is kept as the start
    // of the second sort. That keeps the two blocks apart whatever their texts are. Sorting from
    // row 0 relies on Gaiyou holding nothing but this table's rows.
    SortJointRows(Work.Gaiyou, 0);
    const int columnRows = Work.Gaiyou.Count();
    for (int i = 0; i < m.BeamJoints.Count(); ++i) {
        const TBeamJoint& j = *m.BeamJoints.GetItem(i);
        for (int end = 0; end <= 1; ++end) {
            const TBeamJointData& e = *j.GetEndData(end);
            if (e.JointKind == kJointThrough) continue;
            if (IsHardware(e.JointKind)) {
                // A hardware joint without a metal name is left out. A joint of another kind gets
                // its row even when its auxiliary hardware text is empty, because the joint name
                // already identifies it.
                if (!e.MetalName.empty()) Add(Work, {"横架材", e.MetalName, Tension(m, e.Ta)});
            } else {
                Add(Work, {"横架材（" + JointName(e.JointKind) + "）", AuxiliaryHardware(e), Tension(m, e.Ta)});
            }
        }
    }
    SortJointRows(Work.Gaiyou, columnRows);
}
