/*
 * Finds which element of the wanted kinds lies at a plan point and answers its ID address, or 0.
 * PickElementAt first lets CollectKind gather displayed records, using cheap distance bounds where
 * a kind has them. It then fills a full description of each candidate and has Measure work out how
 * far the point lies across it and beyond its ends. Those distances decide the hit, the end that
 * was picked and the best distance so far, which later candidates must match or beat when only the
 * nearest is wanted. With a list, competing hits become menu lines sorted by height.
 */
#include "model/picking/element_pick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/tables/member_plan_index.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"

namespace {

// One tolerance serves comparisons in millimetres as well as in internal units, where 100 units
// make a millimetre.
constexpr Double kEps = 1e-4;

// Carries two addresses: OfsID is what the caller gets back and what marks are looked up by, while
// OfsIndex leads straight to the record. Text stays empty when no list was asked for.
struct TCandidate {
    Integer OfsID;
    Integer OfsIndex;
    std::string Text;
};

// A quick bound on where a pick can hit: a hit needs the point within the
// larger of the search distance and half the width of the centre line
// across it, and within the search distance of the ends along it, so other
// records skip the member description. A box test rejects most records
// cheaply; the band test then uses a margin of 10 units, more than the end
// inset of a joint can move the measured line off the stored one, so the
// exact tests below still decide every near case.
struct TPickBox {
    // The picked point and the search distance, in internal units. R must not be negative, or the
    // bounds would shrink below what can be hit.
    Double X, Y, R;
    static constexpr Double kMargin = 10;

    [[gnu::always_inline]] bool Near(const TPoint2D& a, const TPoint2D& b, Double halfW) const {
        // The factor 1.5 exceeds the square root of 2, so the box cannot cut off a point that the
        // band accepts diagonally past the end of a sloping line. With R 100 and halfW 50 the band
        // reaches 110 both ways, a corner at about 156, and r is 165.
        const Double r = (std::max(R, halfW) + kMargin) * 1.5;
        if (X < std::min(a.X, b.X) - r || X > std::max(a.X, b.X) + r || Y < std::min(a.Y, b.Y) - r ||
            Y > std::max(a.Y, b.Y) + r)
            return false;
        return NearBand(a, b, halfW);
    }
    // The band along the centre line (only for the few records in the box).
    [[gnu::noinline]] bool NearBand(const TPoint2D& a, const TPoint2D& b, Double halfW) const {
        const Double dx = b.X - a.X, dy = b.Y - a.Y;
        const Double len = std::sqrt(dx * dx + dy * dy);
        // Returning early also avoids dividing by zero below.
        if (len == 0) return true;  // measured (and refused) below
        const Double ex = X - a.X, ey = Y - a.Y;
        const Double along = (ex * dx + ey * dy) / len;
        const Double perp = std::fabs(ex * dy - ey * dx) / len;
        // For a line from (0,0) to (1000,0) with R 100 and halfW 50, the point (1050,30) gives
        // along 1050 and perp 30. It passes, as the limits are 1110 and 110.
        return perp <= std::max(R, halfW) + kMargin && along >= -(R + kMargin) && along <= len + R + kMargin;
    }
    // Rotation needs no attention, since the bound holds at any angle. The absolute values keep a
    // negative size from shrinking it.
    [[gnu::always_inline]] bool NearPoint(const TPoint2D& c, Double w, Double d) const {
        // The footprint's corners lie within (w + d) / 2 of the centre.
        const Double r = std::max(R, (std::fabs(w) + std::fabs(d)) / 2) + kMargin;
        return std::fabs(X - c.X) <= r && std::fabs(Y - c.Y) <= r;
    }
};

// The records of a table that can pass the box tests: the plan index leaves
// out only those lying farther from the point than both tests reach
// (1.5 times the distance and the half width, plus the margins).
const std::vector<int32_t>& Nearby(const BuildingModel& m, TPlanTable t, const TPickBox& box,
                                   std::vector<int32_t>& out) {
    // With R 100 this is 170, a little more than the 165 that Near uses when the half width is no
    // larger than R. If either reach is enlarged, q must grow with it, or the index would drop
    // records that the exact tests accept.
    const Double q = 1.5 * box.R + 2 * TPickBox::kMargin;
    m.PlanIndex().Near(t, {box.X - q, box.Y - q}, {box.X + q, box.Y + q}, out);
    // The reference is to the caller's own vector, so it holds only until that vector is filled
    // again or goes out of scope.
    return out;
}

bool Displayed(Cardinal flags) { return (flags & kFlagDisplayed) != 0; }
// Either bit is enough. CollectKind applies this to columns, beams and sills, and includeExcluded
// lifts it.
bool Excluded(Cardinal flags) { return (flags & (2048u | 4096u)) != 0; }

// The name comes as a callable so that the work of building it is spent only when a list will show
// it.
void Add(std::vector<TCandidate>& out, const TStringList* list, Integer base, Integer id, Integer index,
         auto&& text) {
    TCandidate c{base * kOfsBaseStep + id, base * kOfsBaseStep + index, {}};
    if (list) c.Text = text();
    out.push_back(std::move(c));
}

// Candidates of one wanted kind in record order. Records that cannot be hit
// (not displayed, or far from the point) are left out early: they would be
// skipped by the measuring step anyway.
void CollectKind(const BuildingModel& m, Byte kind, const TPickBox& box, bool includeExcluded, const TStringList* list,
                 std::vector<TCandidate>& out) {
    std::vector<int32_t> near;
    // A framing piece whose own flag is off may still be pickable through its displayed opening.
    // PickElementAt applies the same exception later, and the two must agree or such pieces would
    // be lost in between.
    auto frameShown = [&](const THagaraRec& r) {
        return Displayed(r.Flags) || IsFramingOpeningDisplayed(m, OfsBaseValue(kBaseHagara) + r.ID);
    };
    if (kind == kKindColumn || kind == kKindHokyoColumn) {
        for (Integer i : Nearby(m, TPlanTable::Columns, box, near)) {
            const TColmRec& r = m.Columns[i];
            bool reinforcement = r.ColmType == kColmTypeHokyo;
            // The column table holds two pickable kinds. Ordinary columns skip reinforcement and,
            // unless includeExcluded is set, excluded records; for reinforcement the excluded bits
            // are not consulted.
            if (kind == kKindColumn ? (reinforcement || (!includeExcluded &&
                Excluded(r.Flags))) : !reinforcement) continue;
            if (!(r.Flags & kFlagDisplayed) || !box.NearPoint(r.Pos, r.Width, r.Depth)) continue;
            Add(out, list, kBaseColumn, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindBeam) {
        for (Integer i : Nearby(m, TPlanTable::Beams, box, near)) {
            const TBeamRec& r = m.Beams[i];
            if (!includeExcluded && Excluded(r.Flags)) continue;
            TSegment2D l = r.Line;
            if (!Displayed(r.Flags) || !box.Near(l.P1, l.P2, r.Width / 2)) continue;
            Add(out, list, kBaseBeam, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindSill || kind == kKindSleeper) {
        const auto& t = kind == kKindSill ? m.Sills : m.Sleepers;
        for (Integer i : Nearby(m, kind == kKindSill ? TPlanTable::Sills : TPlanTable::Sleepers, box, near)) {
            const TSillRec& r = t[i];
            // Sills and sleepers share this loop, but the excluded bits are tested for sills
            // alone.
            if (kind == kKindSill && !includeExcluded && Excluded(r.Flags)) continue;
            TSegment2D l = r.Line;
            if (!Displayed(r.Flags) || !box.Near(l.P1, l.P2, r.Width / 2)) continue;
            Add(out, list, kind == kKindSill ? kBaseSill : kBaseSleeper, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindWall) {
        for (Integer i : Nearby(m, TPlanTable::Walls, box, near)) {
            const TWallRec& r = m.Walls[i];
            // Copies: the packed record's points are not aligned.
            const TPoint2D p1 = r.P1, p2 = r.P2;
            if (!Displayed(r.Flags) || !box.Near(p1, p2, r.Thickness / 2)) continue;
            Add(out, list, kBaseWall, r.ID, i, [&] { return std::to_string(i); });
        }
    } else if (kind == kKindRoofFace) {
        // Faces get no box test, as a point can lie deep inside one and far from its edges;
        // Measure decides by the outline. The address is built from FaceNo, so the picker's answer
        // for a roof face carries the face number.
        for (Integer i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec& r = m.RoofFaces[i];
            if (r.Layer != 1 || !Displayed(r.Flags)) continue;
            Add(out, list, kBaseRoofFace, r.FaceNo, i, [&] { return std::to_string(i); });
        }
    } else if (kind == kKindTuka) {
        for (Integer i : Nearby(m, TPlanTable::Tuka, box, near)) {
            const TTukaRec& r = m.Tuka[i];
            if (!Displayed(r.Flags) || !box.NearPoint(r.Pos, r.Width, r.Depth)) continue;
            Add(out, list, kBaseTuka, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind >= kKindRosu && kind <= kKindKerabaUke) {
        // One table holds this whole range of kinds, so the record's kind must match exactly.
        for (Integer i : Nearby(m, TPlanTable::Rosu, box, near)) {
            const TRosuRec& r = m.Rosu[i];
            if (r.Kind != kind || !Displayed(r.Flags)) continue;
            TPoint2D p1 = r.P1, p2 = r.P2;
            if (!box.Near(p1, p2, r.Width / 2)) continue;
            Add(out, list, kBaseRosu, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindKoyaZaimoku || kind == kKindTaru) {
        // No distance bound is applied in this table; far records are rejected by the measuring
        // step.
        for (Integer i = 1; i <= m.Taru.Count(); ++i) {
            const TTaruRec& r = m.Taru[i];
            if (r.Kind != kind || !Displayed(r.Flags)) continue;
            Add(out, list, kBaseTaru, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindRoofBoard || kind == kKindHanakakushi || kind == kKindHafuShita) {
        for (Integer i = 1; i <= m.RoofBoards.Count(); ++i) {
            const TRoofBoardRec& r = m.RoofBoards[i];
            if (r.Kind != kind || !Displayed(r.Flags)) continue;
            Add(out, list, kBaseRoofBoard, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind >= kKindNojiGohan && kind <= kKindNojiArea) {
        for (Integer i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec& r = m.Ropl[i];
            if (r.Kind != kind || !Displayed(r.Flags)) continue;
            Add(out, list, kBaseRopl, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindBetaKiso) {
        for (Integer i = 1; i <= m.BetaKiso.Count(); ++i) {
            const TBetaKisoRec& r = m.BetaKiso[i];
            if (!Displayed(r.Flags)) continue;
            Add(out, list, kBaseBetaKiso, r.ID, i, [&] { return std::to_string(i); });
        }
    } else if (kind == kKindKisoTuka) {
        for (Integer i = 1; i <= m.KisoTuka.Count(); ++i) {
            const TKisoTukaRec& r = m.KisoTuka[i];
            if (!Displayed(r.Flags) || !box.NearPoint(r.Pos, r.Width, r.Depth)) continue;
            Add(out, list, kBaseKisoTuka, r.ID, i, [&] { return std::to_string(i); });
        }
    } else if (kind == kKindJoist || kind == kKindCeilingJoist || kind == kKindJoistGohanUke) {
        for (Integer i : Nearby(m, TPlanTable::Joists, box, near)) {
            const TJoistRec& r = m.Joists[i];
            // Three kinds share the joist table and are told apart by JoistType; every type below
            // the ceiling type counts as an ordinary joist.
            bool want = kind == kKindJoist ? r.JoistType < kJoistTypeCeiling
                                                 : kind == kKindCeilingJoist ? r.JoistType == kJoistTypeCeiling
                                                                             : r.JoistType == kJoistTypeGohanUke;
            if (!want) continue;
            TSegment2D l = r.Line;
            if (!Displayed(r.Flags) || !box.Near(l.P1, l.P2, r.Width / 2)) continue;
            Add(out, list, kBaseJoist, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindJoistLedger) {
        for (Integer i = 1; i <= m.JoistLedgers.Count(); ++i) {
            const TJoistLedgerRec& r = m.JoistLedgers[i];
            TSegment2D l = r.Line;
            if (!Displayed(r.Flags) || !box.Near(l.P1, l.P2, r.Width / 2)) continue;
            Add(out, list, kBaseJoistLedger, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindFloor) {
        for (Integer i = 1; i <= m.Floors.Count(); ++i) {
            const TFlplRec& r = m.Floors[i];
            if (!Displayed(r.Flags)) continue;
            Add(out, list, kBaseFloor, r.ID, i, [&] { return Inner100ToStr(r.Width); });
        }
    } else if (kind == kKindRoom) {
        for (Integer i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec& r = m.Rooms[i];
            if (!Displayed(r.Flags)) continue;
            // Rooms are addressed by position, so both addresses of the candidate are equal. The
            // name is empty when no room catalogue is loaded.
            Add(out, list, kBaseRoom, i, i, [&] {
                return gMastRoom ? gMastRoom->GetNameOfCode(static_cast<Integer>(r.RoomCode)) : std::string();
            });
        }
    } else if (kind == kKindHiuchi) {
        for (Integer i = 1; i <= m.Hiuchi.Count(); ++i) {
            const THiuchiRec& r = m.Hiuchi[i];
            const TSegment2D l = r.Line;  // a packed field: copied before the references bind
            if (!Displayed(r.Flags) || !box.Near(l.P1, l.P2, r.Width / 2)) continue;
            Add(out, list, kBaseHiuchi, r.ID, i, [&] {
                // The sign is turned round for display: a Length of -12 gives v = 12 and the text
                // "+12", while a Length of 12 gets no plus sign.
                Double v = -r.Length;  // the length field is in millimetres
                std::string s = FloatToStrTrim(std::round(v));
                return v > 0 ? "+" + s : s;
            });
        }
    } else if (kind == kKindMabashiraUke || kind == kKindAtamaTsunagi || (kind >= kKindMabashira &&
               kind <= kKindHodate) || kind == kKindKasagi) {
        // The condition above admits a range of kinds, and those the switch does not name leave
        // want false. The display test comes last because it may search the openings.
        for (Integer i = 1; i <= m.Hagara.Count(); ++i) {
            const THagaraRec& r = m.Hagara[i];
            Byte k = r.FrameKind;
            bool want = false;
            switch (kind) {
                case kKindMabashira: want = k == kFrameMabashira; break;
                case kKindKirizumaMabashira: want = k == kFrameKirizumaMabashira; break;
                case kKindAtamaTsunagi: want = k == kFrameAtamaTsunagi; break;
                case kKindMadodai: want = k == kFrameMadodai; break;
                case kKindMadoMagusa: want = k == kFrameMadoMagusa; break;
                case kKindHodate: want = k == kFrameHodate; break;
                case kKindKasagi: want = k == kFrameKasagi; break;
                case kKindMabashiraUke: want = k == kFrameMabashiraUke || k == kFrameMabashiraUke2; break;
                case kKindSujikai: want = k == kFrameSujikai; break;
                default: break;
            }
            if (!want || !frameShown(r)) continue;
            Add(out, list, kBaseHagara, r.ID, i, [&] { return r.Name.str(); });
        }
    } else if (kind == kKindKiso) {
        const auto& l = m.Lists.Kiso;
        for (int32_t p = 0; p < l.Count(); ++p) {
            const TKiso& k = l.GetItem(p);
            if (!(static_cast<Cardinal>(k.Flags) & kFlagDisplayed)) continue;
            // The list counts from 0 while addresses count from 1, hence p + 1; Measure undoes it
            // with idx - 1.
            Add(out, list, kBaseKiso, k.ID, p + 1, [&] { return std::to_string(p); });
        }
    } else if (kind == kKindFloorSpacer) {
        for (Integer i = 1; i <= m.FloorSpacers.Count(); ++i) {
            const TFloorSpacerRec& r = m.FloorSpacers[i];
            if (!Displayed(r.Flags)) continue;
            Add(out, list, kBaseFloorSpacer, r.ID, i, [&] { return Inner100ToStr(r.Length * 100); });
        }
    }
}

// P is the distance across the element, A the distance before its start and B the distance past
// its end. A and B both below zero mean that the point lies between the ends.
struct TMeasure {
    Double P = 0, A = 0, B = 0;  // millimetres
    Double W = 0;                // internal units
    bool Hit = false;
};

// On false the measure keeps its earlier values, so callers must go by the return value.
bool RelPosMm(const TPoint2D& a, const TPoint2D& b, const TPoint2D& p, TMeasure& m) {
    double side, before, after;
    if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, p.X, p.Y, side, before, after)) return false;
    m.P = Div100(side);
    m.A = Div100(before);
    m.B = Div100(after);
    return true;
}

// Copies the outline into a plain array, including the point at index n that closes the ring. For
// N = 40 and 45 edges, n is cut to 39 and points 0 to 39 are read. Only the answer 3 counts as
// inside, while the footprint tests in Measure accept any non-zero answer.
template <size_t N>
bool InsideRing(const TPoint2D& p, const auto& outline, int32_t edges) {
    if (edges < 1) return false;
    std::array<TPoint2D, N + 1> ring{};
    int32_t n = std::min<int32_t>(edges, static_cast<int32_t>(N) - 1);
    for (int32_t i = 0; i <= n; ++i) ring[static_cast<size_t>(i)] = outline.get(static_cast<size_t>(i));
    return Poly_PointInside(p, ring.data(), n) == 3;
}

// The pointer leads into the table itself, so it must not be kept across a change to the openings.
// An opening that is gone gives null, which callers must handle.
const TOpeningRec* FirstOpening(const BuildingModel& m, Integer id) {
    for (Integer i = 1; i <= m.Openings.Count(); ++i)
        if (m.Openings[i].ID == id) return &m.Openings[i];
    return nullptr;
}

const TWallRec* FirstWall(const BuildingModel& m, Integer id) {
    for (Integer i = 1; i <= m.Walls.Count(); ++i)
        if (m.Walls[i].ID == id) return &m.Walls[i];
    return nullptr;
}

// The record must exist before it is copied, so a negative or unknown joint number answers false,
// as does a joint whose code is 0.
bool JointPullsIn(const BuildingModel& Building, Integer jointNo) {
    if (jointNo < 0 || FindKanaRec(Building, jointNo) < 1) return false;
    TKanaRec k{};
    CopyKanaRec(Building, jointNo, k);
    return k.Code != 0;
}

// P, A, B and the hit flag of one candidate (Algorithms, step 2).
bool Measure(const BuildingModel& model, const TCandidate& c, const TBuzaiInfoRec& d, const TPoint2D& pt, TMeasure& m) {
    // The position was taken from the table by CollectKind moments ago and is used without another
    // range test, so the model must not change between the two steps.
    int base = OfsBaseOf(c.OfsIndex);
    Integer idx = c.OfsIndex - base * kOfsBaseStep;
    m.W = d.W;
    int frame = -1;
    if (base == kBaseHagara) frame = model.Hagara[idx].FrameKind;
    TPoint2D p1 = d.P1, p2 = d.P2;
    // Members seen end-on have no length in plan, so the distance to the centre stands for all
    // three values.
    if (base == kBaseColumn || base == kBaseTuka || base == kBaseKisoTuka || frame == 0 || frame == 3 || frame == 5) {
        Double dist = Div100(Pt_Dist(p1.X, p1.Y, pt.X, pt.Y));
        m.P = m.A = m.B = dist;
        m.Hit = true;
        std::array<TPoint2D, 5> fp;
        PointMemberOutline(p1, fp, d.W, d.H, d.Angle);
        // Inside the footprint A and B become -1 mm, which PickElementAt reads as between the
        // ends, while P keeps the distance to the centre.
        if (Poly_PointInside(pt, fp.data(), 4) != 0) m.A = m.B = -1;
        return true;
    }
    // These two frame kinds are measured along the line of their opening, not along their own;
    // without that opening there is no hit.
    if (frame == 1 || frame == 2) {
        const TOpeningRec* o = FirstOpening(model, model.Hagara[idx].OpeningID);
        if (!o) return false;
        m.Hit = RelPosMm(o->P1, o->P2, pt, m);
        return m.Hit;
    }
    // This kind is picked at a point beside the middle of its wall, on the side where the member
    // lies. For a wall thickness of 12000 units the point is 15000 + 6000 = 21000 units from the
    // wall line. The square around it reaches 50 mm each way, with its edges left out.
    if (frame == 7) {
        const TWallRec* w = FirstWall(model, model.Hagara[idx].WallID);
        if (!w) return false;
        TPoint2D mid = Pt_Mid(p1, p2);
        TPoint2D wp1 = w->P1, wp2 = w->P2;
        TPoint2D centre = Pt_Mid(wp1, wp2);
        double alpha = Pt_Angle(wp1.X, wp1.Y, wp2.X, wp2.Y);
        double off = Mul100(150) + w->Thickness / 2;
        bool right = Pt_Side(wp1.X, wp1.Y, wp2.X, wp2.Y, mid.X, mid.Y) == -1;
        // A side of -1 turns the offset a quarter turn down from the wall's direction, any other
        // answer a quarter turn up.
        centre = Pt_Polar(centre, right ? alpha - cPi / 2 : alpha + cPi / 2, off);
        Double dist = Div100(Pt_Dist(centre.X, centre.Y, pt.X, pt.Y));
        m.P = m.A = m.B = dist;
        Double half = Mul100(50);
        if (pt.X > centre.X - half && pt.X < centre.X + half && pt.Y > centre.Y - half && pt.Y < centre.Y + half)
            m.A = m.B = -1;
        m.Hit = true;
        return true;
    }
    // P1 and P2 are taken as the rectangle that bounds the slab. Unlike the point members above, a
    // point outside it is no hit at all, however near.
    if (base == kBaseBetaKiso) {
        TPoint2D mid = Pt_Mid(p1, p2);
        Double dist = Div100(Pt_Dist(mid.X, mid.Y, pt.X, pt.Y));
        m.P = m.A = m.B = dist;
        std::array<TPoint2D, 5> r;
        RectOutline(p1, p2, r, false);
        if (Poly_PointInside(pt, r.data(), 4) != 0) {
            m.Hit = true;
            m.A = m.B = -1;
        }
        return m.Hit;
    }
    if (base == kBaseRoom || base == kBaseRoofFace || base == kBaseFloor || base == kBaseRopl) {
        bool inside = false;
        if (base == kBaseRoom) {
            const TRoomRec& r = model.Rooms[idx];
            inside = InsideRing<40>(pt, r.Outline, r.PointCount);
        } else if (base == kBaseRoofFace) {
            const TRoofFaceRec& r = model.RoofFaces[idx];
            inside = InsideRing<51>(pt, r.Outline, r.PointCount);
        } else if (base == kBaseFloor) {
            const TFlplShapeRec& s = model.Floors.Par(idx);
            // The floor's outline lives in the parallel shape record, and one less than its point
            // count is passed as the number of edges; the other three tables pass their count
            // unchanged.
            inside = InsideRing<60>(pt, s.Outline, s.PointCount - 1);
        } else {
            const TRoplRec& r = model.Ropl[idx];
            inside = InsideRing<21>(pt, r.Outline, r.PointCount);
        }
        // A of 0 keeps areas out of the between-the-ends case, so a hit comes out with side 0 and
        // distance 0. P of -1 mm becomes 100 units, so an area no longer hits once bestPerp has
        // fallen below that.
        m.P = -1;
        m.A = 0;
        m.B = -1;
        m.Hit = inside;
        return inside;
    }
    // Line.
    Extended ang = Deg10ToRadians(d.Angle);
    // An end is pulled in only if its flag is set and its joint has a code. The start moves
    // forward along the member and the end moves back, both by JointEndInset millimetres.
    if ((d.Flags & 16) && JointPullsIn(model, d.JointNoS))
        p1 = Pt_Polar(p1, static_cast<double>(ang), Mul100(JointEndInset));
    if ((d.Flags & 32) && JointPullsIn(model, d.JointNoE))
        p2 = Pt_Polar(p2, static_cast<double>(ang + cPi), Mul100(JointEndInset));
    if (d.Kind == kKindKiso) {
        const TKiso& k = model.Lists.Kiso.GetItem(idx - 1);
        // The wider of the two widths is kept. This must come before the shift below, which uses
        // half of it.
        if (LessEps(m.W, k.FootingWidth, kEps)) m.W = k.FootingWidth;
        if (k.CoreOffset != 0) {
            // The measured line moves sideways by half the width without turning: a CoreOffset of
            // 1 shifts it a quarter turn up from its direction, -1 to the opposite side.
            double dir = Pt_Angle(p1.X, p1.Y, p2.X, p2.Y) + k.CoreOffset * (cPi / 2);
            p1 = Pt_Polar(p1, dir, m.W / 2);
            p2 = Pt_Polar(p2, dir, m.W / 2);
        }
    }
    m.Hit = RelPosMm(p1, p2, pt, m);
    return m.Hit;
}

}  // namespace

// True just for the two framing kinds above and below an opening, and only while that opening
// exists and is displayed. The address is checked again after resolving, so an ID that no longer
// leads to a framing record answers false.
bool IsFramingOpeningDisplayed(const BuildingModel& m, Integer OfsID) {
    if (OfsID < 1 || OfsBaseOf(OfsID) != kBaseHagara) return false;
    Integer p = ResolveMemberId(m, OfsID);
    if (OfsBaseOf(p) != kBaseHagara) return false;
    Integer i = p - OfsBaseValue(kBaseHagara);
    if (i < 1 || i > m.Hagara.Count()) return false;
    const THagaraRec& r = m.Hagara[i];
    if (r.FrameKind != kFrameMadoMagusa && r.FrameKind != kFrameMadodai) return false;
    const TOpeningRec* o = FirstOpening(m, r.OpeningID);
    return o && Displayed(o->Flags);
}

// Side is written only when a candidate is taken as the new best, so the caller must give it a
// value beforehand. Without a hit the answer is 0 and the list, if given, is left empty.
Integer PickElementAt(const BuildingModel& Building, bool WholeLength, bool NearestOnly, const TPoint2D& Point,
                      Double SearchDist, const std::vector<Byte>& Kinds, Byte& Side, TStringList* List,
                      const TPickCheckFn& CheckFn, bool IncludeExcluded) {
    if (List) List->Clear();
    // The early bound must not cut what step 2 could still take: beside hits
    // reach |A|, |B| and |P| up to the search distance.
    TPickBox box{Point.X, Point.Y, std::fabs(SearchDist)};
    std::vector<TCandidate> cands;
    // The order of Kinds and of the records fixes the order in which equal candidates are judged.
    // A kind named twice enters its records twice.
    for (Byte k : Kinds) CollectKind(Building, k, box, IncludeExcluded, List, cands);

    // Both limits start at the search distance and are replaced with each candidate taken, so a
    // later one must be as near across as well as along.
    Double bestDist = SearchDist, bestPerp = SearchDist;
    Integer result = 0;
    std::vector<Double> keys;  // parallel to the list lines
    TBuzaiInfoRec d{};
    for (const TCandidate& c : cands) {
        FillMemberInfo(Building, c.OfsIndex, d);
        if (!(d.Flags & kFlagDisplayed) && !IsFramingOpeningDisplayed(Building, c.OfsID)) continue;
        // A new measure for every candidate keeps the hit flag of the previous one from leaking
        // in.
        TMeasure ms;
        if (!Measure(Building, c, d, Point, ms) || !ms.Hit) continue;

        // Magnitudes go back to internal units to compare with the search distance, while ms keeps
        // the signs that tell inside from outside.
        Double P = std::fabs(Mul100(ms.P)), A = std::fabs(Mul100(ms.A)), B = std::fabs(Mul100(ms.B));
        Byte side = 0;
        bool hit = false;
        Double cur = 0;
        bool between = LessEps(ms.A, 0, kEps) && LessEps(ms.B, 0, kEps);
        // A point on the body counts as distance 0, but without WholeLength it must also be near
        // an end. The far end wins when both are near: with a SearchDist of 5000, A 2000 and B
        // 3000 give side 1.
        if (between && LessEqEps(P, ms.W / 2, kEps)) {
            if (WholeLength || LessEqEps(A, SearchDist, kEps) || LessEqEps(B, SearchDist, kEps)) {
                hit = true;
                cur = 0;
                side = LessEqEps(B, SearchDist, kEps) ? 1 : 0;
            }
        } else if (LessEqEps(A, bestDist, kEps) && LessEqEps(P, bestPerp, kEps)) {
            hit = true, side = 0, cur = A;
        } else if (LessEqEps(B, bestDist, kEps) && LessEqEps(P, bestPerp, kEps)) {
            hit = true, side = 1, cur = B;
        } else if (LessEqEps(P, bestPerp, kEps) && WholeLength && ms.A < 0 && ms.B < 0) {
            hit = true, side = 0, cur = P;
        }
        if (!hit) continue;
        bool check = CheckFn ? CheckFn(d) : IsElementMarked(Building, c.OfsID) == 1;
        // The key is the higher of the member's two end tops. It must be pushed together with the
        // line, since the sort below relies on equal positions in both.
        auto addLine = [&] {
            AddNamedMemberCsvLine(Building, c.OfsID, c.Text, check, 1, *List, side == 1);
            keys.push_back(std::max(d.ZTopS, d.ZTopE));
        };
        auto take = [&] {
            result = c.OfsID;
            bestDist = cur;
            bestPerp = P;
            Side = side;
        };
        // Equality is tested first so that ties add up in the list instead of replacing each
        // other. Without a list a tie is taken only if the point is not beyond either end, and
        // then the later candidate replaces the earlier one.
        if (EqualEps(cur, bestDist, kEps) || !NearestOnly) {
            if (List)
                addLine();
            else if (ms.A <= 0 && ms.B <= 0)
                take();
        } else if (LessEps(cur, bestDist, kEps)) {
            take();
            if (List) {
                // Lines collected so far belong to a larger distance, so they go together with
                // their keys before the new one is added.
                List->Clear();
                keys.clear();
                addLine();
            }
        }
    }
    if (List && List->Count() > 0) {
        // The line's own object is returned, not result, because hits that were only listed never
        // set result.
        if (List->Count() == 1) return static_cast<Integer>(List->Objects(0));
        // Highest first, by the exchange sort the candidate menu has always used.
        for (int32_t i = 0; i + 1 < List->Count(); ++i)
            for (int32_t j = i + 1; j < List->Count(); ++j)
                if (keys[static_cast<size_t>(i)] < keys[static_cast<size_t>(j)]) {
                    List->Exchange(i, j);
                    std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
                }
        // Several lines mean that the choice is left to the caller, who finds the candidates in
        // the list.
        return 0;
    }
    return result;
}

