/*
 * Finds the first value in freshly read roof data that a drawing cannot hold. One Values overload
 * per record type feeds the lengths, points, angles and segments to a TDrawingValues.
 * RoofDataValueRefusal goes through the ceilings and then the tables, lets overload resolution
 * pick the function for the record type, and returns the first refusal as text. A new table type
 * needs its own overload, or the generic walk does not compile.
 */
#include "project/roof_data_values.h"

#include "core/text/drawing_values.h"
#include "project/plan_data_values.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_table_set.h"

namespace {

// What is named is checked; the plane coefficients and the slopes are no
// positions, and the reserved fields are left as the file gives them.
template <class R>
void OutlineValues(const R& r, TDrawingValues& v) {
    // Looks at the first PointCount points alone. A negative count is passed over, because the
    // cast to size_t would turn -1 into a huge number.
    if (r.PointCount >= 0) v.Points(r.Outline, 0, size_t(r.PointCount));
}

void Values(const TKetaRec& r, TDrawingValues& v) {
    for (Double d : {r.Height, r.Overhang, r.PosOffset[0], r.PosOffset[1]}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TRoofBodyRec& r, TDrawingValues& v) {
    for (Double d : {r.TopThickness, r.BottomThickness, r.EaveOverhang, r.GableOverhang, r.RidgeOverhang,
                     r.GableVergeOverhang, r.GableWallOffset, r.HalfGableRidgeOverhang, r.Height})
        v.Length(d);
    v.Point(r.BasePt);
    OutlineValues(r, v);
}
void Values(const TRoofFaceRec& r, TDrawingValues& v) {
    for (Double d : {r.RafterWidth, r.RafterDepth, r.PurlinPitch}) v.Length(d);
    OutlineValues(r, v);
}
void Values(const TRoofLineRec& r, TDrawingValues& v) {
    v.Length(r.Z1);
    v.Length(r.Z2);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TRoofOpeningRec& r, TDrawingValues& v) { OutlineValues(r, v); }
void Values(const TTukaRec& r, TDrawingValues& v) {
    for (Double d : {r.Length, r.Width, r.Depth, r.SavedZ1, r.SavedZ2, r.Z1, r.Z2}) v.Length(d);
    v.Angle(r.Angle);
    v.Point(r.Pos);
    v.Point(r.Pos2);
}
void Values(const TRosuRec& r, TDrawingValues& v) {
    for (Double d : {r.Length, r.Width, r.Depth, r.Z1, r.Z2}) v.Length(d);
    for (const TPoint2D& p : {r.P1, r.P2, r.Q1, r.Q2}) v.Point(p);
}
void Values(const TTaruRec& r, TDrawingValues& v) {
    for (Double d : {r.Length, r.Width, r.Depth, r.Z1, r.Z2}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TRoofBoardRec& r, TDrawingValues& v) {
    for (Double d : {r.Length, r.Thickness, r.Depth, r.Width, r.Z1, r.Z2}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TRoofWallRec& r, TDrawingValues& v) {
    v.Length(r.Thickness);
    v.Segment(r.Seg1);
    v.Segment(r.Seg2);
}
void Values(const TRoplRec& r, TDrawingValues& v) {
    for (Double d : {r.Width, r.Depth, r.Thickness}) v.Length(d);
    OutlineValues(r, v);
}
void Values(const TRoofRegionRec& r, TDrawingValues& v) { OutlineValues(r, v); }
void Values(const TPanelFrameRec& r, TDrawingValues& v) {
    OutlineValues(r, v);
    v.Segment(r.Axis);
}
void Values(const TUrethanePortRec& r, TDrawingValues& v) { v.Point(r.Pos); }
void Values(const TScrewNailHoleRec& r, TDrawingValues& v) { v.Segment(r.Seg); }
void Values(const TLiftingFixtureRec& r, TDrawingValues& v) { v.Point(r.Pos); }
// Checks nothing; the overload exists so that the walk over the tables compiles for this record
// type.
void Values(const TRoofRec558&, TDrawingValues&) {}

// The section's number and what its records are.
std::string TableName(int n) {
    // Indexed by section number, so the order must not change. Entry 4 is empty because that
    // section holds the shown flags of the roof faces and has no records of its own. Number 5
    // gives 屋根データの表5(屋根線).
    static const char* const names[] = {"",         "桁線",       "屋根本体",   "屋根面",     "",
                                        "屋根線",   "屋根開口",   "小屋束",     "小屋組部材", "垂木",
                                        "小屋組板", "小屋組壁",   "屋根板",     "屋根領域",   "パネル枠材",
                                        "ウレタン注入口", "スクリューネイル穴", "吊り具", "文字"};
    return "屋根データの表" + std::to_string(n) + "(" + names[n] + ")";
}

}  // namespace

std::string RoofDataValueRefusal(const TRoofTableSet& T, const TList_InclineCeilling& Incline) {
    std::string why = FirstDrawingValueRefusal("勾配天井", Incline.Count(), [&](int32_t i, TDrawingValues& v) {
        // The check numbers records from 1, while this list counts from 0.
        const TInclineCeilling& c = Incline.GetItem(i - 1);
        for (int32_t k = 0; k < c.Points.Count(); ++k) v.Point(c.Points.Item(k));
    });
    // Identifiers are looked at only while no value has been refused, so why keeps the first
    // finding.
    if (why.empty()) why = ListIdentifierRefusal("勾配天井", Incline);
    ForEachRoofTable(T, [&](const auto& table, int n) {
        // The walk goes on to the last table, so the ones behind a refusal are passed over here;
        // otherwise a later result would replace it.
        if (!why.empty()) return;
        why = FirstDrawingValueRefusal(TableName(n), table.Count(),
                                       [&](int32_t i, TDrawingValues& v) { Values(table[i], v); });
        if (why.empty()) why = TableIdentifierRefusal(TableName(n), table);
    });
    return why;
}
