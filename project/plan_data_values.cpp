/*
 * Hands the numbers of the plan model's tables and object lists to a TDrawingValues and returns
 * the text for the first refusal found, or an empty string. The Values overloads sort each item's
 * fields into lengths, angles, points and lines; TableRefusal and ListRefusal run them over the
 * items of one table or list, then check identifiers. PlanDataValueRefusal chains those results in
 * a fixed order behind the grid settings, and SavedValueRefusal joins it with the roof checks by
 * two flags. The model itself is only read.
 */
#include "project/plan_data_values.h"

#include <string>
#include <type_traits>

#include "core/shapes/cad_records.h"
#include "core/text/drawing_values.h"
#include "model/tables/building_model.h"
#include "model/tables/list_addresses.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "project/roof_data_values.h"

namespace {

// What is named is checked: an attribute the program keeps without knowing
// what it measures is left as the file gives it.
void Values(const TAxisPosRec& r, TDrawingValues& v) { v.Length(r.Coord); }
// Length and the two ends go through the axis calls, not through Length and Point, so that
// TDrawingValues can judge them apart from ordinary lengths and points. Only Coord is handled as a
// plain length.
void Values(const TAxisLineRec& r, TDrawingValues& v) {
    v.Length(r.Coord);
    v.AxisLength(r.Length);
    v.AxisEnd(r.P1);
    v.AxisEnd(r.P2);
}
void Values(const TColmRec& r, TDrawingValues& v) {
    // The element type of the braced list is deduced from its fields, so they must share one type;
    // a field of another type needs a call of its own.
    for (Double d : {r.Length, r.Width, r.Depth, r.Z1b, r.Z2b, r.Z1, r.Z2}) v.Length(d);
    v.Angle(r.Angle);
    v.Point(r.Pos);
    v.Point(r.RefPoint);
}
// Members along a centre line: sizes, height, the line, and for beams and
// sills their end cuts and second line.
template <class R>
void LineMemberValues(const R& r, TDrawingValues& v) {
    for (Double d : {r.Length, r.Width, r.Depth, r.Z}) v.Length(d);
    v.Segment(r.Line);
}
// Builds on LineMemberValues, so a size added there is checked for beams and sills too. R needs
// the fields of both templates.
template <class R>
void CutMemberValues(const R& r, TDrawingValues& v) {
    LineMemberValues(r, v);
    v.Angle(r.CutAngle1);
    v.Angle(r.CutAngle2);
    v.Segment(r.Line2);
}
// Works for any record with a Width and a Line, which is why dampers share it with the foundation
// records. Other fields of those records are not looked at.
template <class R>
void FoundationLineValues(const R& r, TDrawingValues& v) {
    v.Length(r.Width);
    v.Segment(r.Line);
}
// The shared bodies are templates with names of their own, reached through one plain overload per
// record type. A template itself called Values would accept any record type and fail in its body
// where the fields are missing.
void Values(const TBeamRec& r, TDrawingValues& v) { CutMemberValues(r, v); }
void Values(const TSillRec& r, TDrawingValues& v) { CutMemberValues(r, v); }
void Values(const TJoistRec& r, TDrawingValues& v) { LineMemberValues(r, v); }
void Values(const TJoistLedgerRec& r, TDrawingValues& v) { LineMemberValues(r, v); }
void Values(const TNunoKisoRec& r, TDrawingValues& v) { FoundationLineValues(r, v); }
void Values(const TKisoBlockRec& r, TDrawingValues& v) { FoundationLineValues(r, v); }
void Values(const TDamperRec& r, TDrawingValues& v) { FoundationLineValues(r, v); }
void Values(const TBetaKisoRec& r, TDrawingValues& v) {
    v.Length(r.ZTop);
    v.Length(r.ZBottomAdd);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TKisoTukaRec& r, TDrawingValues& v) {
    for (Double d : {r.Width, r.Depth, r.Z1, r.Z2}) v.Length(d);
    v.Point(r.Pos);
    v.Point(r.AttrPoint);
}
// Outline points 1 .. n + 1 (the closing copy included).
void Values(const TRoomRec& r, TDrawingValues& v) {
    // With a PointCount of 4 this covers indexes 1 to 5, the fifth being the closing copy; index 0
    // is not part of the outline.
    v.Points(r.Outline, 1, size_t(r.PointCount) + 1);
    v.Point(r.AttrPoint);
    for (Double d : {r.Attr671, r.Length1, r.Length2, r.LabelLength}) v.Length(d);
}
void Values(const TGridRec& r, TDrawingValues& v) { v.Length(r.Z); }
void Values(const TWallRec& r, TDrawingValues& v) {
    for (Double d : {r.Thickness, r.Z1, r.Z2}) v.Length(d);
    // No point count is consulted here: the whole array is checked. The last argument is an index
    // to include, hence size() - 1.
    v.Points(r.Outline, 0, r.Outline.size() - 1);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TOpeningRec& r, TDrawingValues& v) {
    v.Point(r.BasePoint);
    for (Double d : {r.Width, r.Height, r.Height1, r.Z, r.ShutterPos, r.DoorBoxWidth, r.DoorBoxThickness}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const THagaraRec& r, TDrawingValues& v) {
    v.Angle(r.Angle);
    for (Double d : {r.Length, r.Width, r.Depth, r.Z1, r.Z2}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
// Checks nothing, yet the overload has to exist: TableRefusal calls Values for whatever record or
// parallel type a table has, and a table using this one would not compile without it.
void Values(const THagaraEndRec&, TDrawingValues&) {}
// Outline points 0 .. n.
void Values(const TPerimeterRec& r, TDrawingValues& v) {
    // The test comes before the cast because a negative count turned into size_t would become a
    // huge last index. A count of 0 still checks point 0; -1 checks nothing.
    if (r.PointCount >= 0) v.Points(r.Outline, 0, size_t(r.PointCount));
}
void Values(const TFlplRec& r, TDrawingValues& v) {
    for (Double d : {r.Width, r.Depth, r.Thickness, r.Z}) v.Length(d);
    for (const TPoint2D& p : {r.Layout1, r.Layout2, r.Attr222, r.Attr238}) v.Point(p);
}
// Points 1 .. count.
void Values(const TFlplShapeRec& r, TDrawingValues& v) {
    // Counting starts at 1 here, so a count of 0 means no points and the test is > 0, unlike the
    // outlines that start at 0. A count of 3 covers indexes 1 to 3.
    if (r.PointCount > 0) v.Points(r.Outline, 1, size_t(r.PointCount));
}
// Outline points 0 .. n, and the corner-and-size rectangle.
void Values(const TFloorOpeningRec& r, TDrawingValues& v) {
    for (Double d : {r.Z, r.SizeX, r.SizeY}) v.Length(d);
    if (r.PointCount >= 0) v.Points(r.Outline, 0, size_t(r.PointCount));
    v.Point(r.Corner);
}
void Values(const TAnnotationRec& r, TDrawingValues& v) {
    for (const TPoint2D& p : {r.P1, r.P2, r.P3}) v.Point(p);
}
void Values(const TNukiInfoRec& r, TDrawingValues& v) {
    for (Double d : {r.BaseZ, r.StartExt, r.EndExt}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TNukiRec& r, TDrawingValues& v) {
    for (Double d : {r.Z, r.Width, r.Depth}) v.Length(d);
}
// Points 0 .. n, each with its height.
void Values(const TKerabaAreaRec& r, TDrawingValues& v) {
    if (r.PointCount >= 0) v.Points(r.Points, 0, size_t(r.PointCount));
}
void Values(const THoldDownRec& r, TDrawingValues& v) {
    v.Length(r.WasherSize);
    v.Length(r.EmbedLength);
    v.Point(r.Position);
}
void Values(const TDummyMemberRec& r, TDrawingValues& v) {
    for (Double d : {r.Width, r.Height, r.Top, r.UpperGroove, r.LowerGroove, r.SideGroove, r.StartExt, r.EndExt})
        v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TWallGrooveRec& r, TDrawingValues& v) {
    for (Double d : {r.Thickness, r.Bottom, r.Top, r.StartExt, r.EndExt}) v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TTempGridRec& r, TDrawingValues& v) { v.Point(r.Pos); }
void Values(const TCanopyRec& r, TDrawingValues& v) {
    v.Point(r.P1);
    v.Point(r.P2);
}
void Values(const TFloorSpacerRec& r, TDrawingValues& v) {
    for (Double d : {r.Width, r.Length, r.Depth}) v.Length(d);
    v.Segment(r.Line);
}
void Values(const TOpeningFrameRec& r, TDrawingValues& v) {
    for (Double d : {r.Z, r.BeamExtension, r.PostBoltStart, r.BeamBoltStart, r.PostBoltEnd, r.BeamBoltEnd,
                     r.PostBoltPitch, r.BeamBoltPitch, r.ClearTop, r.ClearBottom, r.ClearLeft, r.ClearRight})
        v.Length(d);
    v.Point(r.P1);
    v.Point(r.P2);
}

// The object lists' items.
void Values(const TDXFData& d, TDrawingValues& v) {
    v.Length(d.RelX);
    v.Length(d.RelY);
    // Stops as soon as a value has been found bad, so the remaining records of a large figure are
    // not walked for nothing.
    for (int32_t i = 0; i < d.Entities->Count() && !v.Bad(); ++i) CadRecordValues(d.Entities->Records(i), v);
}
void Values(const TDrawPosi& d, TDrawingValues& v) {
    v.Point(d.Pos);
    v.Point(d.Pos2);
}
// Common part of the two piece types; TGohan adds its second outline and joint lines after it.
template <class Piece>
void PieceValues(const Piece& d, TDrawingValues& v) {
    v.Length(d.Height);
    v.Length(d.Thickness);
    for (const TPoint3D& p : d.Outline) v.Point(p);
    v.Line(d.BaseLine);
}
void Values(const TDanNet& d, TDrawingValues& v) { PieceValues(d, v); }
void Values(const TGohan& d, TDrawingValues& v) {
    PieceValues(d, v);
    for (const TPoint3D& p : d.Outline2) v.Point(p);
    for (const TLine3D& l : d.JointLines) v.Line(l);
}
void Values(const TInpLowerH& d, TDrawingValues& v) { v.Length(d.Depth); }
void Values(const TAdjstPos& d, TDrawingValues& v) { v.Point(d.Pos); }
void Values(const TAdjstLine& d, TDrawingValues& v) { v.Segment(d.Seg); }
void Values(const TAdjstFace& d, TDrawingValues& v) {
    // VertexCount serves as the last index, not as the number of points: 3 covers vertices 0 to 3,
    // four in all. The second condition caps this at the array's size, so a larger count reads
    // nothing past the end.
    for (size_t k = 0; k <= d.VertexCount && k < d.Vertices.size(); ++k) v.Point(d.Vertices[k]);
}
void Values(const TLoadFlow& d, TDrawingValues& v) {
    v.Angle(d.Angle);
    v.Point(d.Pos);
}
void Values(const TOutTyo& d, TDrawingValues& v) {
    v.Line(d.Line);
    v.Length(d.Length);
}
void Values(const THojoData& d, TDrawingValues& v) {
    for (const TPoint3D& p : d.Points) v.Point(p);
    v.Length(d.HatchPitch);
}
void Values(const TKariLine& d, TDrawingValues& v) { v.Point(d.Point); }
void Values(const TKiso& d, TDrawingValues& v) {
    // Start and end are stored as separate X and Y numbers, so each is checked as a length instead
    // of as a point.
    for (Double x : {d.StemWidth, d.FootingWidth, d.Dg, d.Df, d.FootingThickness, d.TopCover, d.BottomCover,
                     d.StirrupPitch, d.CrossBarPitch, d.StartX, d.StartY, d.EndX, d.EndY})
        v.Length(x);
}
void Values(const TFlplBeamLoad& d, TDrawingValues& v) {
    // PointCount is again the last index, capped by the array: a count of 5 with four stored
    // points checks indexes 0 to 3. The size is cast to int32_t to keep the comparison with k
    // signed.
    for (int32_t k = 0; k <= d.PointCount && k < int32_t(d.Points.size()); ++k) v.Point(d.Points[size_t(k)]);
}
void Values(const TKouzouBlockLine& d, TDrawingValues& v) { v.Segment(d.Seg); }
void Values(const TKouzouBlock& d, TDrawingValues& v) {
    v.Segment(d.LabelSeg);
    for (const TPoint3D& p : d.Outline) v.Point(p);
}
void Values(const TTsuukiSo& d, TDrawingValues& v) { v.Line(d.Line); }
void Values(const TDanmen& d, TDrawingValues& v) {
    for (double x : {d.X1, d.Y1, d.Extra1, d.X2, d.Y2, d.Extra2, d.Lower, d.Upper}) v.Length(x);
}
void Values(const TDimensions& d, TDrawingValues& v) {
    v.Angle(d.Angle);
    for (double x : {d.LegLength, d.Z1, d.Z2, d.Z3}) v.Length(x);
    for (const TPoint2D& p : {d.P1, d.P2, d.P3}) v.Point(p);
}
void Values(const TFlpb& d, TDrawingValues& v) {
    for (int32_t k = 0; k < d.Points.Count(); ++k) v.Point(d.Points.Item(k));
}

// The Values overloads must stay above this template and ListRefusal. They sit in an unnamed
// namespace, which argument-dependent lookup does not search for globally declared record types,
// so an overload added below would not be found when the template is instantiated.
template <class T, class P>
std::string TableRefusal(const std::string& What, const TRecordTable<T, P>& t) {
    std::string why = FirstDrawingValueRefusal(What, t.Count(), [&](int32_t i, TDrawingValues& v) {
        Values(t[i], v);
        // The parallel record of the same index feeds the same v, so a bad value in either refuses
        // the row. The test has to be if constexpr: TNoParallel has no Values overload, and the
        // branch must not be instantiated for it.
        if constexpr (!std::is_same_v<P, TNoParallel>) Values(t.Par(i), v);
    });
    // Identifiers are examined only once the values have passed, so a bad value takes precedence
    // in the message.
    if (why.empty()) why = TableIdentifierRefusal(What, t);
    return why;
}

// Items are numbered from 1 as the tables are.
template <class L>
std::string ListRefusal(const std::string& What, const L& l) {
    // The callback's number n starts at 1 while GetItem counts from 0, hence n - 1: item 1 in a
    // message is GetItem(0).
    std::string why = FirstDrawingValueRefusal(What, int32_t(l.Count()), [&](int32_t n, TDrawingValues& v) {
        // Some lists hand out pointers and others the items themselves; the branch is chosen at
        // compile time so that both reach the same overloads. Pointers are dereferenced directly,
        // so such a list must hold no null entries.
        if constexpr (std::is_pointer_v<decltype(l.GetItem(n - 1))>) Values(*l.GetItem(n - 1), v);
        else Values(l.GetItem(n - 1), v);
    });
    // Figures are numbered afresh as the open reads them.
    using Item = std::remove_cvref_t<decltype(l.GetItem(0))>;
    // The requires test is simply false for an item type without cAddressedAs, and
    // ListIdentifierRefusal is then not instantiated. The run-time test is nested inside for that
    // reason; merging the two conditions would break the build for those types.
    if constexpr (requires { Item::cAddressedAs; } && !std::is_same_v<Item, TDXFData>)
        if (why.empty()) why = ListIdentifierRefusal(What, l);
    return why;
}

}  // namespace

// Returns an empty string when nothing is refused. A bad grid setting returns at once, before any
// table is looked at.
std::string PlanDataValueRefusal(const BuildingModel& M, const TPlanCoreLists& Lists) {
    TDrawingValues grid;
    for (double d : {M.PlanGrid.OriginX, M.PlanGrid.OriginY, M.PlanGrid.PitchX, M.PlanGrid.PitchY}) grid.Length(d);
    if (grid.Bad()) return "グリッド設定の" + grid.What() + " は図面にない値です";
    const TModelObjects& o = M.Lists;
    std::string why;
    // Keeps the first non-empty text and drops later ones, so the order of the calls below decides
    // which refusal is reported. The argument is evaluated before the call: later checks still run
    // after a refusal and must cope with a model that has already failed one.
    auto take = [&why](std::string w) {
        if (why.empty()) why = std::move(w);
    };
    take(TableRefusal("通り芯(X)", M.AxisPosX));
    take(TableRefusal("通り芯(Y)", M.AxisPosY));
    take(TableRefusal("仮芯", M.AxisLines));
    take(TableRefusal("柱", M.Columns));
    take(TableRefusal("梁", M.Beams));
    take(TableRefusal("土台", M.Sills));
    take(TableRefusal("大引", M.Sleepers));
    take(TableRefusal("布基礎", M.NunoKiso));
    take(TableRefusal("ベタ基礎", M.BetaKiso));
    take(TableRefusal("基礎ブロック", M.KisoBlocks));
    take(TableRefusal("ダンパー", M.Dampers));
    take(TableRefusal("基礎束", M.KisoTuka));
    take(TableRefusal("地中梁", M.GroundBeams));
    take(TableRefusal("根太", M.Joists));
    take(TableRefusal("根太掛", M.JoistLedgers));
    take(TableRefusal("部屋形状", M.Rooms));
    take(TableRefusal("レベル", M.Grids));
    take(TableRefusal("壁", M.Walls));
    take(TableRefusal("開口", M.Openings));
    take(TableRefusal("羽柄枠材", M.Hagara));
    take(TableRefusal("外周", M.Perimeters));
    take(TableRefusal("床", M.Floors));
    take(TableRefusal("床開口", M.FloorOpenings));
    take(TableRefusal("注記", M.Annotations));
    take(TableRefusal("貫情報", M.NukiInfo));
    take(TableRefusal("貫", M.Nuki));
    take(TableRefusal("ｹﾗﾊﾞ加工領域", M.KerabaAreas));
    take(TableRefusal("ﾎｰﾙﾀﾞｳﾝ", M.HoldDowns));
    take(TableRefusal("ダミー材", M.DummyMembers));
    take(TableRefusal("壁シャクリ", M.WallGrooves));
    take(TableRefusal("仮グリッド", M.TempGrids));
    take(TableRefusal("庇", M.Canopies));
    take(TableRefusal("床ｽﾍﾟｰｻｰ", M.FloorSpacers));
    take(TableRefusal("開口フレーム", M.OpeningFrames));
    // Danmen, and Dimensions and Flpb further down, come from the Lists argument and not from
    // M.Lists. They are dereferenced here, so the caller must have them set.
    take(ListRefusal("断面図", *Lists.Danmen));
    take(ListRefusal("図形データ", o.DXFData));
    take(ListRefusal("ラベル位置", o.DrawPosi));
    take(ListRefusal("断熱材", o.DanNet));
    take(ListRefusal("面材", o.Gohan));
    take(ListRefusal("下端高さ入力", o.InpLowerH));
    take(ListRefusal("荷重加減(点)", o.AdjstPos));
    take(ListRefusal("荷重加減(線)", o.AdjstLine));
    take(ListRefusal("荷重加減(面)", o.AdjstFace));
    take(ListRefusal("荷重の流れ", o.LoadFlow));
    take(ListRefusal("出隅調整材", o.OutTyo));
    take(ListRefusal("記入図形", o.HojoData));
    take(ListRefusal("断面図の仮線", o.KariLine));
    take(ListRefusal("基礎", o.Kiso));
    take(ListRefusal("床ばり荷重", o.FlplBeamLoad));
    take(ListRefusal("構造ﾌﾞﾛｯｸ分割線", o.KouzouBlockLine));
    take(ListRefusal("構造ﾌﾞﾛｯｸ", o.KouzouBlock));
    take(ListRefusal("通気層の線", o.TsuukiSo));
    // The members the items name, as the undo reader checks them.
    take(MemberAddressRefusal(o, nullptr));
    take(ListRefusal("寸法", *Lists.Dimensions));
    take(ListRefusal("床合板の形状", *Lists.Flpb));
    return why;
}

// Plan and Roof choose which parts are checked; with both false the result is empty. The plan goes
// first, and a refusal there skips the roof checks altogether.
std::string SavedValueRefusal(const BuildingModel& M, bool Plan, bool Roof) {
    std::string why = Plan ? PlanDataValueRefusal(M, M.CoreLists) : std::string();
    if (why.empty() && Roof) why = RoofDataValueRefusal(M.RoofTables(), M.Lists.InclineCeilling);
    // For this list only the identifiers are checked, not the values, and only with Roof set and
    // the roof values accepted. The item type's own cAddressedAs serves as the name.
    if (why.empty() && Roof) why = ListIdentifierRefusal(TNktn::cAddressedAs, M.Lists.Nktn);
    return why;
}
