/*
 * Keeps a file-wide list of the columns and struts standing on one storey, and trims member ends
 * against it. BuildPostSnapshot must run first and fills the list anew; the box grid over it is
 * laid out at the first search and dropped with the list. Entries are passed to callers by 1-based
 * number, with 0 for none, while grid searches give 0-based indexes. TrimMemberEndsAtPosts finds
 * the post nearest to each end, lets TrimEndAtPost move the end, and takes the move back if the
 * end has left the roof faces. PostGapSegments reads two entries to span the gap between them.
 */
#include "roof/geometry/post_snapshot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "geometry/box_grid.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/input_snap.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"

namespace {

constexpr double cEps = 1e-4;
constexpr Byte cKindColumn = 1, cKindStrut = 15;
constexpr Byte cFreeStandingColumn = 3;

std::vector<TPostSnapshotRec> gSnapshot;
// Where the entries stand, laid out when first asked after the snapshot is
// taken (the entries never move within one): each by its centre grown by
// its width and depth, more than its footprint reaches however it is
// turned; and the largest width or depth of any.
TBoxGrid gGrid;
// Must go back to false whenever entries are added or removed, or when a position, width or depth
// changes; otherwise searches answer from the old boxes.
bool gGridBuilt = false;
double gLargest = 0;

const TBoxGrid& Grid() {
    if (gGridBuilt) return gGrid;
    gGrid.Clear();
    gGrid.Reserve(static_cast<int32_t>(gSnapshot.size()));
    gLargest = 0;
    for (const TPostSnapshotRec& r : gSnapshot) {
        const TPoint2D p = r.Pos;
        // For a post of 10500 by 10500 the box reaches 21000 from the centre, while a corner of
        // the footprint lies about 7425 away. The absolute values keep a negative size from
        // turning the box inside out.
        const double w = std::fabs(r.Width), d = std::fabs(r.Depth), g = w + d;
        // Added in list order, so that an index from the grid is also the index in gSnapshot.
        gGrid.Add({p.X - g, p.Y - g}, {p.X + g, p.Y + g});
        // A size that is not a number makes the limit infinite, which sends NearestInLine to its
        // full scan.
        gLargest = std::isnan(w + d) ? INFINITY : std::max({gLargest, w, d});
    }
    gGrid.Build();
    gGridBuilt = true;
    return gGrid;
}

// Five points: the four corners and the first again, so the ring can be walked side by side
// without a wrap.
std::array<TPoint2D, 5> Footprint(const TPoint2D& Centre, double W, double D, double Angle) {
    std::array<TPoint2D, 5> r{};
    PointMemberOutline(Centre, r, W, D, Angle);
    return r;
}

// For storey 2, a column from 1 to 3 or from 1 to 2 stands. One that lies wholly on 2 stands only
// if its head offset is not negative, and that answer is final even for a free-standing column. A
// free-standing one ending lower still stands if its head reaches the level of the storey.
bool ColumnStands(const BuildingModel& building, const TColmRec& c, Byte S) {
    if (c.FloorLo <= S && c.FloorHi > S) return true;
    if (c.FloorHi == S && c.FloorLo != c.FloorHi) return true;
    if (c.FloorHi == S && c.FloorLo == S) return c.Z2 >= 0;
    if (c.ColmType != cFreeStandingColumn) return false;
    const BuildingModel& m = building;
    return LessEps(m.LevelHeight(S), m.LevelHeight(c.FloorHi) + c.Z2, cEps);
}

// Needs position, size and angle filled in already. The snapped point is taken only while it falls
// on the post's own footprint; a snap to something farther away leaves the centre.
void SetSnap(const BuildingModel& Building, TPostSnapshotRec& r) {
    TPoint2D snapped;
    SnapInputPoint(Building, r.Pos, false, snapped);
    const auto fp = Footprint(r.Pos, r.Width, r.Depth, r.Angle);
    r.SnapPos = Poly_PointInside(snapped, fp.data(), 4) >= 2 ? snapped : r.Pos;
}

// The pointer leads into the list and dies with the next build, so callers use it at once or copy
// the entry.
const TPostSnapshotRec* Entry(Integer i) {
    return i >= 1 && i <= static_cast<Integer>(gSnapshot.size()) ? &gSnapshot[size_t(i - 1)] : nullptr;
}

TPoint2D RotateAbout(const TPoint2D& p, const TPoint2D& c, double deg10) {
    return Pt_RotateAbout(p, c, Deg10ToRad(deg10));
}

}  // namespace

const std::vector<TPostSnapshotRec>& PostSnapshot() { return gSnapshot; }

void ClearPostSnapshot() {
    // Swapping with an empty vector gives the memory back as well, which clear() would not
    // promise.
    std::vector<TPostSnapshotRec>().swap(gSnapshot);
    gGridBuilt = false;
}

// The indexes are 0-based: add 1 before passing one to a function that takes an entry number.
// Boxes are larger than the posts, so the answer can hold posts outside the area.
void PostSnapshotNear(const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) { Grid().Query(Lo, Hi, Out); }

void ClearPostSnapshotMarks() {
    for (TPostSnapshotRec& r : gSnapshot) r.Reserved0 = 0;
}

// The first pass marks and counts, the second copies the marked records, so the list is allocated
// once. Mark is overwritten in both tables and is 0 in all records afterwards; a caller's own
// marks there are lost. Columns come before struts, which settles the entry numbers.
void BuildPostSnapshot(BuildingModel& building, Byte Storey) {
    ClearPostSnapshot();
    BuildingModel& m = building;
    size_t count = 0;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const bool take = ColumnStands(building, m.Columns[i], Storey);
        m.Columns[i].Mark = take ? 2 : 0;
        count += take;
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        const TTukaRec& t = m.Tuka[i];
        const bool take = t.Floor1 <= Storey && Storey <= t.Floor2;
        m.Tuka[i].Mark = take ? 2 : 0;
        count += take;
    }
    gSnapshot.reserve(count);
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        if (m.Columns[i].Mark != 2) continue;
        m.Columns[i].Mark = 0;
        const TColmRec c = m.Columns[i];
        TPostSnapshotRec r{};
        r.Kind = cKindColumn;
        r.ColumnKind = c.ColmType;
        r.Width = c.Width;
        r.Depth = c.Depth;
        r.Angle = c.Angle;
        r.Z1 = c.Z1;
        r.Z2 = c.Z2;
        r.Floor1 = c.FloorLo;
        r.Floor2 = c.FloorHi;
        // Attr119 overrides the column's own head flag: 1 forces it on, 2 forces it off, other
        // values leave it as it is.
        r.Flag1 = c.Attr119 == 1 ? Byte(255) : c.Attr119 == 2 ? Byte(0) : c.HeadFlag;
        r.Flag2 = c.Attr120;
        r.Pos = c.Pos;
        // Comes after the fields it reads: position, width, depth and angle.
        SetSnap(m, r);
        gSnapshot.push_back(r);
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        if (m.Tuka[i].Mark != 2) continue;
        m.Tuka[i].Mark = 0;
        const TTukaRec t = m.Tuka[i];
        TPostSnapshotRec r{};
        r.Kind = cKindStrut;
        r.Width = t.Width;
        r.Depth = t.Depth;
        r.Angle = t.Angle;
        r.Z1 = t.Z1;
        r.Z2 = t.Z2;
        r.Floor1 = t.Floor1;
        r.Floor2 = t.Floor2;
        r.Flag1 = t.HeadWins;
        r.Flag2 = t.Reserved119;
        r.Pos = t.Pos;
        SetSnap(m, r);
        gSnapshot.push_back(r);
    }
}

// The limit shrinks with each hit, and a later entry must be nearer by more than the tolerance, so
// the first of equals wins. With Dist 100 and entries at 80, 50 and 50 the answer is 2.
Integer FindPostSnapshotNear(const TPoint2D& P, Double Dist) {
    Integer best = 0;
    double limit = Dist;
    for (size_t i = 0; i < gSnapshot.size(); ++i) {
        const TPoint2D c = gSnapshot[i].Pos;
        const double d = Pt_Dist(P.X, P.Y, c.X, c.Y);
        if (LessEps(d, limit, cEps)) {
            limit = d;
            best = static_cast<Integer>(i) + 1;
        }
    }
    return best;
}

// Neither the grid nor the snapped position depends on the head height, so both stay valid.
// Unknown entry numbers are ignored.
void SetPostSnapshotHead(Integer Entry_, Double Z2) {
    if (Entry_ >= 1 && Entry_ <= static_cast<Integer>(gSnapshot.size())) gSnapshot[size_t(Entry_ - 1)].Z2 = Z2;
}

// An entry does not keep its table index, so its record is found again by comparing values; of
// identical records the first is returned. The head height is among them: after
// SetPostSnapshotHead the record must carry the same height to be found.
Integer FindRecordOfPostSnapshot(const BuildingModel& building, Integer Entry_) {
    const TPostSnapshotRec* e = Entry(Entry_);
    if (!e) return 0;
    const TPostSnapshotRec s = *e;
    auto same = [&](double w, double d, double a, double z1, double z2, Byte f1, Byte f2, Byte lock,
                    const TPoint2D& pos) {
        return EqualEps(w, s.Width, cEps) && EqualEps(d, s.Depth, cEps) && EqualEps(a, s.Angle, cEps) &&
               EqualEps(z1, s.Z1, cEps) && EqualEps(z2, s.Z2, cEps) && f1 == s.Floor1 && f2 == s.Floor2 &&
               (lock == 0) == (s.Flag1 == 0) && Pt_Near(pos, s.Pos);
    };
    const BuildingModel& m = building;
    if (s.Kind == cKindColumn) {
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            if (same(c.Width, c.Depth, c.Angle, c.Z1, c.Z2, c.FloorLo, c.FloorHi, c.HeadFlag, c.Pos)) return i;
        }
    } else if (s.Kind == cKindStrut) {
        for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
            const TTukaRec t = m.Tuka[i];
            if (same(t.Width, t.Depth, t.Angle, t.Z1, t.Z2, t.Floor1, t.Floor2, t.HeadWins, t.Pos)) return i;
        }
    }
    return 0;
}

void GetPostSnapshotShape(Integer Entry_, Double& Width, Double& Depth, TPoint2D& Centre) {
    const TPostSnapshotRec* e = Entry(Entry_);
    // The outputs keep what the caller put in them when there is no such entry.
    if (!e) return;
    Width = e->Width;
    Depth = e->Depth;
    Centre = e->Pos;
}

// PostIdx goes in as the entry to trim at and keeps its value only if the end was put on a side of
// the outline. It comes back as 0 when nothing was trimmed and also when the end went to the post
// centre.
void TrimEndAtPost(Byte Mode, Integer& PostIdx, TPoint2D& P, Double Dist, Double Dir) {
    const TPostSnapshotRec* e = Entry(PostIdx);
    if (!e) {
        PostIdx = 0;
        return;
    }
    const TPostSnapshotRec post = *e;
    // The end must lie nearer to the centre than the larger of width and depth. NearestInLine
    // counts on this limit when it gives up early.
    if (!LessEps(Dist, std::max<double>(+post.Width, +post.Depth), cEps)) {
        PostIdx = 0;
        return;
    }
    const Integer setting = gRoofSettings.MemberBearingPos;
    if (Mode == 0 || (Mode == 99 && (setting == 0 || setting == 2))) {
        P = post.Pos;
        PostIdx = 0;
        return;
    }
    std::array<TPoint2D, 5> outline{};
    // The bearing value is the distance from the centre to each side, hence doubled: 3000 gives a
    // square of 6000, turned with the post. Settings 0 and 2 have already returned above.
    if (Mode == 99 && setting != 1) {
        const double side = 2 * gRoofSettings.MemberBearingValue;
        outline = Footprint(post.Pos, side, side, post.Angle);
    } else {
        outline = Footprint(post.Pos, post.Width, post.Depth, post.Angle);
    }
    // Gives the line its direction; crossings behind the end are weighed as well, which is why
    // isAhead is needed.
    const TPoint2D ahead{P.X + 10000 * std::cos(Dir), P.Y + 10000 * std::sin(Dir)};
    bool found = false;
    bool bestAhead = false;
    TPoint2D best{};
    double bestD = 0;
    for (size_t j = 0; j + 1 < outline.size(); ++j) {
        TPoint2D x;
        const int32_t k = Seg_Cross(P, ahead, outline[j], outline[j + 1], x);
        if (k != 2 && k != 3) continue;
        const double d = Pt_Dist(P.X, P.Y, x.X, x.Y);
        // Of two sides equally near (an end on the post centre) the one facing the member.
        const bool isAhead = (x.X - P.X) * std::cos(Dir) + (x.Y - P.Y) * std::sin(Dir) > cEps;
        // The nearest side wins. With the end on the centre of a 10500 post and direction 0, both
        // sides lie 5250 away and the one at +5250 is taken, whichever is tested first.
        if (!found || GreaterEps(bestD, d, cEps) || (EqualEps(bestD, d, cEps) && isAhead && !bestAhead)) {
            found = true;
            best = x;
            bestD = d;
            bestAhead = isAhead;
        }
    }
    if (found) P = best;
    else PostIdx = 0;
}

namespace {

// Whether entry I stands on the line A-B, within half its width.
bool InLine(size_t I, const TPoint2D& A, const TPoint2D& B) {
    const TPostSnapshotRec& r = gSnapshot[I];
    const TPoint2D pos = r.Pos;
    const TPoint2D f = Pt_ProjectOnLine(A, B, pos);
    const double e = Pt_Dist(f.X, f.Y, pos.X, pos.Y);
    return Pt_Side(A.X, A.Y, B.X, B.Y, pos.X, pos.Y) == 0 && LessEps(e, r.Width / 2, cEps);
}

double DistTo(size_t I, const TPoint2D& P) {
    const TPoint2D pos = gSnapshot[I].Pos;
    return Pt_Dist(P.X, P.Y, pos.X, pos.Y);
}

// The entry on the line A-B nearest to its end P as a scan of every entry
// takes it (the first on the line, then each nearer by cEps or more), with
// its distance; 0 when none. An entry trims the end only when it lies
// nearer than its width or depth, so one beyond every entry's width and
// depth may be answered as none. Read from the entries near P: the nearest
// and those a chain of steps under 4 cEps above it hold the pick once
// every other entry on the line lies 4 cEps or more beyond them.
Integer NearestInLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& Dist) {
    constexpr double kGap = 4 * cEps;
    // Entries must come in ascending order, or the pick among near equals differs from that of a
    // full scan. Dist is read only after a first hit has set it, and stays untouched when there is
    // none.
    const auto pick = [&](const std::vector<int32_t>& Entries, double Within) {
        Integer best = 0;
        for (const int32_t i : Entries) {
            if (!InLine(size_t(i), A, B)) continue;
            const double d = DistTo(size_t(i), P);
            if (d > Within) continue;
            if (best == 0 || LessEps(d, Dist, cEps)) best = i + 1, Dist = d;
        }
        return best;
    };
    const TBoxGrid& grid = Grid();
    if (std::isfinite(P.X) && std::isfinite(P.Y) && std::isfinite(gLargest)) {
        std::vector<int32_t> near;
        std::vector<double> found;
        // The radius grows from 10000 to 80000, 640000 and so on until the answer is certain. Once
        // it exceeds the largest post size with nothing found, no post could trim the end.
        for (double reach = 10000;; reach *= 8) {
            grid.QueryNear(P, reach, near);
            found.clear();
            for (const int32_t i : near)
                if (InLine(size_t(i), A, B))
                    if (const double d = DistTo(size_t(i), P); d <= reach) found.push_back(d);
            if (found.empty()) {
                if (reach > gLargest + kGap) return 0;
                continue;
            }
            std::sort(found.begin(), found.end());
            double last = found.front();
            // Follows distances that lie closely together. With 500, 500.0003, 500.0006 and 900
            // the chain ends at 500.0006, and the pick is made among those three.
            for (size_t k = 1; k < found.size() && found[k] - last < kGap; ++k) last = found[k];
            // Accepted only if the chain ends clear of the radius; otherwise an entry just outside
            // might continue it.
            if (reach - last >= kGap) return pick(near, last);
        }
    }
    // Reached for coordinates or sizes that are not finite, which a radius search cannot handle.
    std::vector<int32_t> every(gSnapshot.size());
    for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<int32_t>(i);
    return pick(every, INFINITY);
}

}  // namespace

void TrimMemberEndsAtPosts(const BuildingModel& building, Byte Floor, Byte Mode, TPoint2D& A, TPoint2D& B) {
    const TPoint2D a0 = A, b0 = B;
    double da = 0, db = 0;
    // Both posts and both directions are taken from the untrimmed line; moving A first would
    // change the line on which B looks for its post.
    Integer pa = NearestInLine(A, B, A, da), pb = NearestInLine(A, B, B, db);
    const double dirA = Pt_Angle(A.X, A.Y, B.X, B.Y), dirB = Pt_Angle(B.X, B.Y, A.X, A.Y);
    TrimEndAtPost(Mode, pa, A, da, dirA);
    TrimEndAtPost(Mode, pb, B, db, dirB);
    auto onSomeFace = [Floor, &building](const TPoint2D& p) {
        const auto& faces = building.RoofFaces;
        std::vector<int32_t> near;
        building.PlanIndex().Near(TPlanTable::RoofFaces, p, near);
        for (const int32_t i : near) {
            const TRoofFaceRec& f = faces[i];
            if (f.Floor != Floor) continue;
            const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
            if (n < 3) continue;
            std::vector<TPoint2D> ring(size_t(n) + 1);
            for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = f.Outline[size_t(k)];
            if (Poly_PointInside(p, ring.data(), n) != 0) return true;
        }
        return false;
    };
    // Each end is judged alone: one that lies on no roof face of the floor returns to where it
    // was, while the other keeps its trim.
    if (!onSomeFace(A)) A = a0;
    if (!onSomeFace(B)) B = b0;
}

// Gives three lines across the gap between the facing sides of two posts: along both edges of the
// strip they share and along its middle. Each runs from First to Second. On false the segments are
// left as they were.
bool PostGapSegments(Integer First, Integer Second, std::span<TSegment2D> Segments) {
    if (Segments.size() < 3) throw Exception("配列要素が足りません");
    const TPostSnapshotRec* pa = Entry(First);
    const TPostSnapshotRec* pb = Entry(Second);
    if (!pa || !pb) return false;
    const TPostSnapshotRec a = *pa, b = *pb;
    const double turn = std::fabs(b.Angle - a.Angle);
    // The sides are parallel only if the posts are turned by a multiple of 90 degrees to each
    // other.
    if (FloatModTol(turn, 900, 1e-7) != 0) return false;
    const TPoint2D ca = a.Pos;
    // Turned about the first post until that one stands square to the axes, so the rest is plain
    // comparison of coordinates.
    TPoint2D cb = RotateAbout(b.Pos, ca, -a.Angle);
    double hxA = a.Width / 2, hyA = a.Depth / 2, hxB = b.Width / 2, hyB = b.Depth / 2;
    // At 90 or 270 degrees the second post's width lies along the first one's depth.
    if (FloatModTol(turn, 1800, 1e-7) != 0) std::swap(hxB, hyB);
    const bool left = ca.X - hxA >= cb.X + hxB, right = cb.X - hxB >= ca.X + hxA;
    const bool below = ca.Y - hyA >= cb.Y + hyB, above = cb.Y - hyB >= ca.Y + hyA;
    const bool inX = left || right, inY = below || above;
    // Apart in both directions the posts stand diagonally and face no common strip; apart in
    // neither they overlap.
    if (inX == inY) return false;
    if (inY) std::swap(hxA, hyA), std::swap(hxB, hyB);
    // A further quarter turn brings the second post to the +X side, so one calculation serves all
    // four cases; the half sizes were swapped above to match.
    const double d = right ? 0 : above ? 900 : left ? 1800 : 2700;
    if (d != 0) cb = RotateAbout(cb, ca, -d);
    const double px = ca.X + hxA, qx = cb.X - hxB;
    // The strip both posts share. With 10500 squares at (0,0) and (91000,2000) it runs from -3250
    // to 5250 with its middle at 1000, and the lines go from x = 5250 to 85750.
    const double y0 = std::max(ca.Y - hyA, cb.Y - hyB), y2 = std::min(ca.Y + hyA, cb.Y + hyB);
    const double ys[3] = {y0, (y0 + y2) / 2, y2};
    for (size_t k = 0; k < 3; ++k) {
        // Undoes both turns at once, back to plan coordinates.
        Segments[k].P1 = RotateAbout({px, ys[k]}, ca, a.Angle + d);
        Segments[k].P2 = RotateAbout({qx, ys[k]}, ca, a.Angle + d);
    }
    return true;
}
