/*
 * Places a beam, sill or sleeper by reducing the problem to one dimension. Everything near the
 * line is moved into a local frame with its origin at StartPt and x along the line, and each
 * obstacle becomes an interval on x. PlaceBeam gathers intervals from columns, then from
 * horizontal members, settles the two ends, sorts the intervals and turns the free stretches
 * between neighbours into records. While testing columns it also leaves marks on those that should
 * change height, which RecalcMarkedColumnHeights handles once the new records are in the tables.
 */
#include "model/generation/beam_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/edits/column_heights.h"
#include "model/edits/member_end_linking.h"
#include "model/generation/placement_geometry.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"

namespace {

constexpr Extended kEps = 1e-4L;

enum TGapKind : Byte { kGapColumn = 1, kGapMember = 2 };  // a column or boundary; an existing horizontal member
// A stretch of local x that no new piece may cover. RefBefore is the x, later projected onto the
// reference line, where the piece before the gap ends; RefAfter is where the piece after it
// starts. Columns and end stops use one value for both, while a parallel member gives its two
// reference ends.
struct TGap {
    Double Start, End;
    Double RefBefore, RefAfter;
    Byte Kind;  // TGapKind
};

// Keeps nested intervals from piling up: a gap inside a stored one is dropped, and a gap enclosing
// a stored one takes its place. With equal intervals the first stays, so its reference values win.
// Gaps that only partly overlap are both kept.
void AddGap(std::vector<TGap>& gaps, const TGap& g) {
    for (TGap& o : gaps) {
        if (LessEqEps(o.Start, g.Start, kEps) && LessEqEps(g.End, o.End, kEps)) return;
        if (LessEqEps(g.Start, o.Start, kEps) && LessEqEps(o.End, g.End, kEps)) {
            o = g;
            return;
        }
    }
    if (gaps.size() == gaps.capacity()) gaps.reserve(gaps.capacity() + 20);
    gaps.push_back(g);
}

// Collects the extent of several intervals. The limits start inverted so that the first Take sets
// both, which makes Min and Max meaningful only when Count is above 0.
struct TRange {
    Double Min = 2147483647, Max = -2147483647;
    int Count = 0;
    void Take(Double lo, Double hi) {
        Min = std::min(Min, lo);
        Max = std::max(Max, hi);
        ++Count;
    }
};

// Takes a snapshot of the members of the given kinds. Index is set to the list's own element
// number after filling, because SetColumnMark needs it later to find the record again.
std::vector<TBuzaiInfoRec> ListByIndex(const BuildingModel& Building, const TElementKindSet& kinds) {
    TStringList l;
    ListElementsOfKindsByMark(Building, kinds, &l, 0);
    std::vector<TBuzaiInfoRec> out;
    for (int i = 0; i < l.Count(); ++i) {
        TBuzaiInfoRec info{};
        FillMemberInfo(Building, static_cast<Integer>(l.Objects(i)), info);
        info.Index = static_cast<Integer>(l.Objects(i));
        out.push_back(info);
    }
    return out;
}

// Splits the element number into a table base and a position in that table, then copies the
// record, changes its mark and writes it back. Numbers of 0 or below and elements of other tables
// are ignored. PlaceBeam sets 1 for a column top to be adjusted, 2 for a foot, and 0 to clear.
void SetColumnMark(BuildingModel& Building, Integer ofsIndex, Byte mark) {
    if (ofsIndex <= 0) return;
    const int base = OfsBaseOf(ofsIndex);
    const Integer i = ofsIndex - OfsBaseValue(base);
    if (base == kBaseColumn) {
        TColmRec c = Building.Columns[i];
        c.Mark = mark;
        Building.Columns[i] = c;
    } else if (base == kBaseTuka) {
        TTukaRec t = Building.Tuka[i];
        t.Mark = mark;
        Building.Tuka[i] = t;
    }
}

// A Tuka record counts when either of its two floors is the level, a Rosu record by its single
// floor. The answer decides whether PlaceBeam needs the roof engine at all.
bool StoreyHasRoofMembers(const BuildingModel& Building, Byte level) {
    for (int32_t i = 1; i <= Building.Tuka.Count(); ++i) {
        TTukaRec t = Building.Tuka[i];
        if (t.Floor1 == level || t.Floor2 == level) return true;
    }
    for (int32_t i = 1; i <= Building.Rosu.Count(); ++i) {
        TRosuRec r = Building.Rosu[i];
        if (r.Floor == level) return true;
    }
    return false;
}

}  // namespace

Integer PlaceBeam(BuildingModel& Building, Byte KindCode, const TElementKindSet& Kinds, const TPoint2D& StartPt,
                  const TPoint2D& EndPt, const TPoint2D& RefStart, const TPoint2D& RefEnd, Integer MatCode1,
                  Integer MatCode2, Integer MatCode3, Byte BeamType, Byte Level, Double Width, Double Depth,
                  Double Height, Byte Attribute, Integer StartEndCode, Integer EndEndCode, std::string* Refusal) {
    if (Refusal) Refusal->clear();
    TElementKindSet colKinds, horKinds;
    for (int k : {1, 15})
        if (Kinds.Contains(k)) colKinds.Include(k);
    for (int k : {2, 88, 89})
        if (Kinds.Contains(k)) horKinds.Include(k);
    const std::vector<TBuzaiInfoRec> C = ListByIndex(Building, colKinds);
    const std::vector<TBuzaiInfoRec> Hm = ListByIndex(Building, horKinds);

    const Double theta = Pt_Angle(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    const Double th10 = PlacementDirection10(StartPt, EndPt);
    const Double L = Pt_Dist(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    // T and B are the absolute top and underside of the new member. With a level height of 300000,
    // Height 0 and Depth 24000 they are 300000 and 276000, and the tests below compare columns and
    // members with this band.
    const Double T = Building.LevelHeight(Level) + Height, B = T - Depth, W = Width;
    auto local = [&](const TPoint2D& p) { return ToLocalFrame(p, StartPt, theta); };

    std::vector<TGap> gaps;
    gaps.reserve(10);

    // Only a column standing within reach of the line can rest on it or pass
    // through it; the others keep their heights.
    auto nearLine = [&](const TBuzaiInfoRec& c) {
        const TPoint2D p = local(c.P1);
        // Half the section's diagonal is the radius of a circle holding the column at whatever
        // angle it is turned, so this quick test cannot reject a column whose section touches the
        // strip.
        const Double r = std::hypot(static_cast<Double>(c.W), static_cast<Double>(c.H)) / 2;
        return LessEqEps(std::fabs(p.Y), W / 2 + r, kEps) && LessEqEps(-W - r, p.X, kEps) &&
               LessEqEps(p.X, L + W + r, kEps);
    };
    if (Depth != 0) {
        for (const TBuzaiInfoRec& c : C) {
            if (!nearLine(c)) continue;
            const Double F = c.ZTopS, Hc = c.ZTopE;
            const bool footFixed = c.PostByte1 != 0, headFixed = c.PostByte2 != 0;
            const Double w = c.W;
            bool cut = false;
            // The column's top ends within the band. Normally the column is marked so its head can
            // settle under the new member; it cuts the line only if its head is fixed or it
            // already carries another member.
            if (LessEps(B, Hc, kEps) && LessEqEps(Hc, T, kEps)) {
                bool carried = false;
                // A column whose top is level with T may already support a member lying on it.
                // That holds when an end of the new line falls inside the column's section and a
                // member with its underside at T passes through that end; the column then keeps
                // its height and the new piece butts against it.
                if (!headFixed && EqualEps(Hc, T, kEps)) {
                    std::array<TPoint2D, 5> foot{};
                    PointMemberOutline(c.P1, foot, c.W, c.H, c.Angle);
                    const TPoint2D* inside = nullptr;
                    if (Poly_PointInside(StartPt, foot.data(), 4) == 3) inside = &StartPt;
                    else if (Poly_PointInside(EndPt, foot.data(), 4) == 3) inside = &EndPt;
                    if (inside)
                        for (const TBuzaiInfoRec& h : Hm)
                            if (EqualEps(h.ZBotS, T, kEps) && Pt_OnSegment(*inside, h.P1, h.P2)) carried = true;
                }
                if (headFixed || carried) cut = true;
                else SetColumnMark(Building, c.Index, 1);
            } else if (LessEqEps(B, F, kEps) && LessEps(F, T, kEps)) {
                if (footFixed) cut = true;
                else SetColumnMark(Building, c.Index, 2);
            } else if (LessEps(F, T, kEps) && LessEqEps(T, Hc, kEps)) {
                cut = true;
                const TPoint2D r = local(c.RefPoint);
                const bool inSpan = GreaterEqEps(r.X, w / 2, kEps) && GreaterEqEps(L - r.X, w / 2, kEps);
                const bool through = c.SubType == 0 && c.FloorE != Level;
                if (inSpan && !headFixed && !through) {
                    cut = false;
                    SetColumnMark(Building, c.Index, 1);
                }
            }
            // Only columns square to the line can cut it, as the interval below is built from an
            // axis-aligned box. Angles are compared with 900 as a quarter turn: an odd multiple
            // swaps the column's width and depth.
            if (!cut || !AngleMultipleOf(c.Angle, th10, 900)) continue;
            const bool par = AngleMultipleOf(c.Angle, th10, 1800);
            const Double a = (par ? c.W : c.H) / 2, b = (par ? c.H : c.W) / 2;
            const TPoint2D p = local(c.P1);
            // The comparisons are strict, so a column that merely touches the side or an end of
            // the strip makes no gap.
            if (LessEps(0, p.X + a, kEps) && LessEps(p.X - a, L, kEps) && LessEps(p.Y - b, W / 2, kEps) &&
                LessEps(-W / 2, p.Y + b, kEps)) {
                const Double rx = local(c.RefPoint).X;
                AddGap(gaps, {p.X - a, p.X + a, rx, rx, kGapColumn});
            }
        }
    } else {
        // With no depth, T equals B and there is no band to intersect. Columns therefore never cut
        // the line here; those whose free head or foot lies exactly at that height are only
        // marked.
        for (const TBuzaiInfoRec& c : C) {
            if (!nearLine(c)) continue;
            if (EqualEps(c.ZTopE, B, kEps)) {
                if (c.PostByte2 == 0) SetColumnMark(Building, c.Index, 1);
            } else if (EqualEps(c.ZTopS, T, kEps)) {
                if (c.PostByte1 == 0) SetColumnMark(Building, c.Index, 2);
            }
        }
    }

    TRange startRange, endRange;
    for (const TBuzaiInfoRec& h : Hm) {
        if (h.Mark == 1) continue;
        const Double top = h.ZTopS, bot = h.ZBotS;
        // Members that just touch the band are passed over: one whose underside is exactly at T,
        // for example, lies on top of the new member and does not obstruct it.
        if (!(bot < T && B < top)) continue;
        const Double d10 = PlacementDirection10(h.P1, h.P2);
        if (!AngleMultipleOf(d10, th10, 900)) continue;
        const bool par = AngleMultipleOf(d10, th10, 1800);
        const TPoint2D M = local(Pt_Mid(h.P1, h.P2));
        const TPoint2D M2 = local(Pt_Mid(h.Line2.P1, h.Line2.P2));
        const Double h2 = Pt_Dist(h.Line2.P1.X, h.Line2.P1.Y, h.Line2.P2.X, h.Line2.P2.Y) / 2;
        const Double half = Pt_Dist(h.P1.X, h.P1.Y, h.P2.X, h.P2.Y) / 2;
        const Double a = par ? half : h.W / 2, b = par ? h.W / 2 : half;
        if (!(LessEps(0, M.X + a, kEps) && LessEps(M.X - a, L, kEps))) continue;
        const bool partly = LessEps(M.Y - b, W / 2, kEps) && LessEps(-W / 2, M.Y + b, kEps);
        if (!par) {
            // A crossing member that covers the full width cuts the line if it reaches over one of
            // the line's ends or its top is flush with T. One crossing inside the span with a
            // different top leaves the new member in one piece.
            if (LessEqEps(M.Y - b, -W / 2, kEps) && LessEqEps(W / 2, M.Y + b, kEps)) {
                if (LessEps(M.X - a, 0, kEps) || LessEps(L, M.X + a, kEps) || EqualEps(top, T, kEps))
                    AddGap(gaps, {M.X - a, M.X + a, M2.X, M2.X, kGapMember});
            } else if (partly) {
                // A crossing member covering only part of the width makes no gap. If it overhangs
                // an end of the line it is collected to settle that end, and elsewhere it has no
                // effect.
                if (LessEps(M.X - a, 0, kEps)) startRange.Take(M.X - a, M.X + a);
                else if (LessEps(L, M.X + a, kEps)) endRange.Take(M.X - a, M.X + a);
            }
        } else if (partly) {
            AddGap(gaps, {M.X - a, M.X + a, M2.X - h2, M2.X + h2, kGapMember});
        }
    }

    Double x0 = 0, x1 = L;
    // Without partial members the start moves to the furthest end of the member gaps lying over
    // it, or stays at 0 when there are none.
    if (startRange.Count == 0) {
        bool taken = false;
        for (const TGap& g : gaps) {
            if (g.Kind != kGapMember || !LessEqEps(g.Start, 0, kEps) || !GreaterEqEps(g.End, -W, kEps)) continue;
            if (!taken || GreaterEqEps(g.End, x0, kEps)) x0 = g.End, taken = true;
        }
    } else {
        // One partial member, as at a corner, lets the new piece run across to its far side; two
        // or more stop the piece at the near side. For members spanning -5250 to 5250, x0 is -5250
        // with one and 5250 with two. The far end mirrors this.
        x0 = startRange.Count == 1 ? startRange.Min : startRange.Max;
    }
    if (endRange.Count == 0) {
        bool taken = false;
        for (const TGap& g : gaps) {
            if (g.Kind != kGapMember || !GreaterEqEps(g.End, L, kEps) || !LessEqEps(g.Start, L + W, kEps)) continue;
            if (!taken || LessEqEps(g.Start, x1, kEps)) x1 = g.Start, taken = true;
        }
    } else {
        x1 = endRange.Count == 1 ? endRange.Max : endRange.Min;
    }
    const Double rs = local(RefStart).X, re = local(RefEnd).X;
    // Zero-length gaps close the row at both ends, so the loop over neighbours needs no special
    // first or last case. If a stored gap already covers x0 or x1, AddGap drops the stop and that
    // gap's reference values apply. Their kind is column so that they do not count as members in
    // the refusal.
    AddGap(gaps, {x0, x0, rs, rs, kGapColumn});
    AddGap(gaps, {x1, x1, re, re, kGapColumn});
    // The piece loop reads each gap with its successor, so the gaps must be in ascending order of
    // start.
    for (size_t i = 0; i + 1 < gaps.size(); ++i)
        for (size_t j = i + 1; j < gaps.size(); ++j)
            if (gaps[j].Start <= gaps[i].Start) std::swap(gaps[i], gaps[j]);

    struct TPiece {
        TPoint2D A, B, RA, RB;
    };
    std::vector<TPiece> pieces;
    auto onRef = [&](Double x) { return Pt_ProjectOnLine(RefStart, RefEnd, FromLocalFrame({x, 0}, StartPt, theta)); };
    bool shortPiece = false, onMember = false;
    for (size_t i = 0; i + 1 < gaps.size(); ++i) {
        // With L 364000 and square columns of 10500 cutting at 0, 182000 and 364000, the free
        // stretches are 5250 to 176750 and 187250 to 358750, giving two pieces of 171500. A
        // stretch shorter than W is skipped, and remembered only if its length is positive.
        const Double s = gaps[i].End, e = gaps[i + 1].Start;
        if (!LessEqEps(W, e - s, kEps)) {
            shortPiece = shortPiece || LessEps(s, e, kEps);
            continue;
        }
        // A line lying on existing members has its ends moved past each other.
        if (LessEps(s, x0, kEps) || LessEps(x1, e, kEps)) {
            onMember = true;
            continue;
        }
        pieces.push_back({FromLocalFrame({s, 0}, StartPt, theta), FromLocalFrame({e, 0}, StartPt, theta),
                          onRef(gaps[i].RefAfter), onRef(gaps[i + 1].RefBefore)});
    }

    if (pieces.empty() && Refusal) {
        // Model units are hundredths of a millimetre, so a width of 10500 is reported as 105 mm.
        const long width = std::lround(static_cast<double>(W) / 100);
        const bool memberGap =
            std::any_of(gaps.begin(), gaps.end(), [](const TGap& g) { return g.Kind == kGapMember; });
        if (onMember || (!shortPiece && (memberGap || GreaterEqEps(x0, x1, kEps))))
            *Refusal = "その線には同じ高さの横架材（梁・土台・大引き）が既にあります。高さか位置を変えて入力してください。";
        else if (shortPiece || LessEps(L, W, kEps))
            *Refusal = "柱や横架材で区切られた長さが、部材の幅 " + std::to_string(width) +
                       " mm に足りません。柱の間を指示し直すか、幅を確かめてください。";
        else
            *Refusal = "その線の全長が既にある柱や横架材に掛かっています。位置を確かめて入力してください。";
    }

    // The roof members of the storey follow a new beam: refuse the whole beam
    // before the first record when nobody can update them.
    const bool roofUpdate = KindCode == kKindBeam && !pieces.empty() && StoreyHasRoofMembers(Building, Level);
    IModelRoofEngine* roof = nullptr;
    if (roofUpdate) {
        try {
            roof = &ModelRoofEngine();
        } catch (const EServiceNotAvailable&) {
            // The column tests have already written marks into the tables. They are cleared before
            // the exception leaves, so that a later height recalculation does not act on a beam
            // that was never entered.
            for (const TBuzaiInfoRec& c : C) SetColumnMark(Building, c.Index, 0);
            throw;
        }
    }

    Integer count = 0;
    for (const TPiece& p : pieces) {
        // Existing members are linked to the piece before it is appended, while the tables do not
        // yet hold it. Joists are linked whatever Kinds contains; the other three only when their
        // kind is in the set.
        if (Kinds.Contains(kKindBeam)) LinkEnds_Beam(Building, p.A, p.B, W / 2, Depth, T);
        if (Kinds.Contains(kKindSill)) LinkEnds_Sill(Building, p.A, p.B, W / 2, Depth, T);
        if (Kinds.Contains(kKindSleeper)) LinkEnds_Sleeper(Building, p.A, p.B, W / 2, Depth, T);
        LinkEnds_Joist(Building, p.A, p.B, W / 2, Depth, T);
        if (KindCode == kKindBeam) {
            TBeamRec r{};
            r.Floor = Level;
            r.MatCode1 = MatCode1;
            r.MatCode2 = MatCode2;
            r.MatCode3 = MatCode3;
            r.BeamType = BeamType;
            r.Width = Width;
            r.Depth = Depth;
            r.Z = Height;
            r.Finish = Attribute;
            r.Line = {p.A, p.B};
            r.Line2 = {p.RA, p.RB};
            AddBeam(Building, r, static_cast<Byte>(StartEndCode), static_cast<Byte>(EndEndCode));
        } else {
            // Sills and sleepers share this record, which receives no level, beam type or finish
            // here. The end codes are passed on for sleepers but not for sills.
            TSillRec r{};
            r.MatCode1 = MatCode1;
            r.MatCode2 = MatCode2;
            r.MatCode3 = MatCode3;
            r.Width = Width;
            r.Depth = Depth;
            r.Z = Height;
            r.Line = {p.A, p.B};
            r.Line2 = {p.RA, p.RB};
            if (KindCode == kKindSill) AddSill(Building, r);
            else AddSleeper(Building, r, static_cast<Byte>(StartEndCode), static_cast<Byte>(EndEndCode));
        }
        ++count;
    }
    // This must follow the appends, since the marked columns take their heights from tables that
    // now include the new pieces. The roof engine is called afterwards and gets the same geometry
    // twice, as a new beam has no earlier shape.
    RecalcMarkedColumnHeights(Building);
    if (roof)
        for (const TPiece& p : pieces)
            roof->UpdateRoofMemberShape(Building, Level, p.A, p.B, Width, Depth, Height, p.A, p.B, Width, Depth,
                                        Height);
    return count;
}
