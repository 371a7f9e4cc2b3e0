/*
 * Turns one drawn member line into Rosu records, one for each stretch that no obstacle span
 * covers. Control runs in a fixed order through PlaceRoofMembersOnFaces: the end heights come
 * first, then the outline with its top and bottom planes, then the obstacle spans, the cutting
 * into pieces, and the shapes. TMemberLine carries the state between these steps, so a step may
 * only read fields an earlier one has filled. Each piece takes its heights from the plane of the
 * whole member and is dropped if it is too short or lies over a member already there.
 */
#include "roof/placement/roof_member_placement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_face_heights.h"
#include "roof/geometry/roof_face_relations.h"
#include "roof/geometry/roof_outline_helpers.h"
#include "roof/placement/member_line.h"
#include "roof/placement/member_obstacle_spans.h"
#include "roof/placement/rising_beam_seating.h"
#include "roof/placement/roof_member_shape.h"

namespace {

constexpr Extended kEps = 1e-4L;
// Lengths here are in hundredths of a millimetre; a piece of exactly this length is still placed.
constexpr double kShortestPiece = 1000;  // 10 mm

// Where the top heights come from. Line takes both from the face edge the member follows, or lies
// level without one; Hip asks for one face along the whole segment; Given uses the caller's
// heights and needs no face; EachEnd looks up a face separately under each end.
enum class TEndRule { Line, Hip, Given, EachEnd };

TEndRule EndRuleOf(Byte kind) {
    switch (kind) {
        case kKindSumigi:
        case kKindTanigi: return TEndRule::Hip;
        case kKindNoboriBari: return TEndRule::Given;
        case kKindTsukeSumigi:
        case kKindBearingWall:
        case kKindKerabaUke: return TEndRule::EachEnd;
        // A kind not listed above falls here, so a new kind needs its own case unless it follows a
        // face edge.
        default: return TEndRule::Line;
    }
}

// The last face of Floor and Layer with an outline edge along the member.
Integer FaceAlongMember(const BuildingModel& building, Byte floor, Byte layer, const TPoint2D& a, const TPoint2D& b) {
    const auto& faces = building.RoofFaces;
    Integer found = 0;
    // An edge along the member lies near it.
    const TPoint2D p = a, q = b;  // copies: the ends may be fields of a packed record
    std::vector<int32_t> near;
    building.PlanIndex().Near(TPlanTable::RoofFaces, {std::min(p.X, q.X), std::min(p.Y, q.Y)},
                              {std::max(p.X, q.X), std::max(p.Y, q.Y)}, near);
    for (const int32_t i : near) {
        const TRoofFaceRec& f = faces[i];
        if (f.Floor != floor || f.Layer != layer) continue;
        // The loop reads Outline[k + 1] up to index n, so the point that closes the outline must
        // be stored after the last counted one.
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        for (int32_t k = 0; k < n; ++k)
            if (Seg_Relation(a, b, f.Outline[size_t(k)], f.Outline[size_t(k + 1)], 10, 100, 1)) {
                found = i;
                // Leaves only the edge loop. The face loop goes on, and a later match in near
                // replaces this one; 0 stays as the answer for no face.
                break;
            }
    }
    return found;
}

// Step 1: the top heights at both ends; false when an end has no face.
bool EndHeights(const BuildingModel& building, TMemberLine& l, Byte layer, Double startHeight, Double endHeight) {
    // Picks which extreme height the Line rule reads; the EachEnd rule passes 0 whatever the
    // setting.
    const Byte high = gRoofSettings.RoofMemberReference == 1 ? 1 : 0;
    Integer faceA = 0, faceB = 0;
    switch (EndRuleOf(l.Kind)) {
        case TEndRule::Line: {
            int32_t count = 0;
            std::vector<TPoint2D> starts, ends;
            Double offset = 0;
            RoofMemberLine(building, 0, l.Floor, l.StartPt, l.EndPt, count, starts, ends, offset);
            const TPoint2D s = starts.front(), e = ends.front();
            if (const Integer f = FaceAlongMember(building, l.Floor, layer, l.StartPt, l.EndPt); f != 0) {
                faceA = faceB = f;
                ExtremeFaceHeight(building, f, std::span(&s, 1), high, 0, l.HeightA);
                ExtremeFaceHeight(building, f, std::span(&e, 1), high, 0, l.HeightB);
            } else {
                // Off every face edge the member lies level at its start's height.
                Double hs = 0, he = 0;
                faceA = ExtremeFaceHeightAtPoints(building, l.Floor, std::span(&s, 1), layer, high, 0, hs);
                faceB = ExtremeFaceHeightAtPoints(building, l.Floor, std::span(&e, 1), layer, high, 0, he);
                // The end's height he is dropped here, yet faceB still counts: other kinds are
                // refused when either end has no face.
                l.HeightA = l.HeightB = hs;
                // A rafter stop needs a face under one end only; the end without one borrows the
                // other's face and height.
                if (l.Kind == kKindKorobidome) {
                    if (faceA == 0 && faceB != 0) {
                        faceA = faceB;
                        l.HeightA = l.HeightB = he;
                    } else if (faceB == 0 && faceA != 0) {
                        faceB = faceA;
                    }
                }
            }
            // Heights are those of the member's top, so adding the depth sets a stop upon the
            // height found. With 300000 found and a depth of 4500, a level stop has its top at
            // 304500 and its underside at 300000.
            if (l.Kind == kKindKorobidome) {
                l.HeightA += l.Depth;
                l.HeightB += l.Depth;
            }
            break;
        }
        case TEndRule::Hip:
            faceA = faceB = FaceOfMemberSegment(building, l.Floor, l.StartPt, l.EndPt, layer, l.HeightA, l.HeightB);
            break;
        case TEndRule::Given:
            // Any value but 0 passes the test at the end, so given heights are never refused for
            // want of a face.
            faceA = faceB = -1;
            l.HeightA = startHeight;
            l.HeightB = endHeight;
            break;
        case TEndRule::EachEnd:
            faceA = ExtremeFaceHeightAtPoints(building, l.Floor, std::span(&l.StartPt, 1), layer, 0, 0, l.HeightA);
            faceB = ExtremeFaceHeightAtPoints(building, l.Floor, std::span(&l.EndPt, 1), layer, 0, 0, l.HeightB);
            break;
    }
    return faceA != 0 && faceB != 0;
}

// Pairs of kinds that may share a place. The order of the two arguments does not matter.
bool ExemptFromDuplicate(Byte kind, Byte other) {
    auto pair = [&](Byte x, Byte y) { return (kind == x && other == y) || (kind == y && other == x); };
    if (pair(kKindMunagi, kKindMochidashiMunagi) || pair(kKindMoya, kKindMochidashiMoya) ||
        pair(kKindSumigi, kKindTsukeSumigi) || pair(kKindMunagi, kKindKorobidome))
        return true;
    // Exempt when exactly one of the two is this kind; two of them together are still tested as
    // duplicates.
    if ((kind == kKindMochidashiKeta) != (other == kKindMochidashiKeta)) return true;
    return kind == kKindSumiTaruKake && other == kKindSumiTaruKake;
}

bool Duplicates(const BuildingModel& building, const TMemberLine& l, const TPoint2D& p1, const TPoint2D& p2, double lo,
                double hi) {
    const BuildingModel& m = building;
    // A member lies along the piece within half the widths of both: the
    // members near the piece, widened by half its own width, are all there
    // is to read (past 10 mm more, beyond the tolerance of the test).
    const double reach = std::fabs(l.Width) / 2 + 1000;
    const TPoint2D a = p1, b = p2;  // copies: the ends may be fields of a packed record
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Rosu, {std::min(a.X, b.X) - reach, std::min(a.Y, b.Y) - reach},
                       {std::max(a.X, b.X) + reach, std::max(a.Y, b.Y) + reach}, near);
    for (const int32_t i : near) {
        const TRosuRec r = m.Rosu[i];
        if (r.Floor != l.Floor) continue;
        if (!Seg_Relation(r.P1, r.P2, p1, p2, (r.Width + l.Width) / 2, 1, 4)) continue;
        if (ExemptFromDuplicate(l.Kind, r.Kind)) continue;
        const double z1 = r.Z1, z2 = r.Z2;
        // Height ranges that merely touch count as overlapping: a piece from 300000 to 310000 is a
        // duplicate over a member from 310000 to 320000. Members one above the other with a gap
        // between their ranges are both kept.
        if (LessEqEps(lo, std::max(z1, z2), kEps) && LessEqEps(std::min(z1, z2), hi, kEps)) return true;
    }
    return false;
}

// A rafter stop longer than StopLength keeps StopLength at one end.
void CutStop(const TMemberLine& l, Byte stopSide, double stopLength, double& s, double& e) {
    if (!GreaterEps(e - s, stopLength, kEps)) return;
    // Makes the side independent of the drawing direction along an axis. For a line drawn towards
    // +x with side 1, a piece from 0 to 5000 and a stop length of 3000 becomes 2000 to 5000; drawn
    // towards -x it becomes 0 to 3000. Any side but 1 or 2 leaves the piece whole.
    const bool forward = LessEps(l.StartPt.X, l.EndPt.X, kEps) || LessEps(l.StartPt.Y, l.EndPt.Y, kEps);
    bool keepEnd;
    if (stopSide == 1) keepEnd = forward;
    else if (stopSide == 2) keepEnd = !forward;
    else return;
    if (keepEnd) s = e - stopLength;
    else e = s + stopLength;
}

}  // namespace

// Returns the number of pieces placed, which can be 0 while Changed is true, because the obstacle
// step may have moved posts.
Integer PlaceRoofMembersOnFaces(BuildingModel& building, Byte Kind, const TPoint2D& StartPt, const TPoint2D& EndPt,
                                const TPoint2D& RefStart, const TPoint2D& RefEnd, Integer MaterialCode,
                                Integer WidthCode, Integer HeightCode, Byte Floor, Double Width, Double Depth,
                                Byte StopSide, Double StopLength, Byte Method, Double StartHeight, Double EndHeight,
                                Byte Attr1, Double Attr2, bool* Changed) {
    if (Changed) *Changed = false;
    if (Kind < kKindMunagi || Kind > kKindKerabaUke) return 0;
    BuildingModel& m = building;
    TMemberLine l;
    l.Kind = Kind;
    l.Floor = Floor;
    l.Width = Width;
    l.Depth = Depth;
    l.StartPt = StartPt;
    l.EndPt = EndPt;
    l.RefStart = RefStart;
    l.RefEnd = RefEnd;
    // Rafter stops lie on the layer of ridge beams.
    const Byte layer = Kind == kKindKorobidome ? gRoofClearance.GetFlag(2) : RoofMemberCategory(Kind);
    if (!EndHeights(building, l, layer, StartHeight, EndHeight)) return 0;
    l.L = Pt_Dist(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    // A member without length has no direction or slope, so this must come before the angle, the
    // vertical depth and the planes.
    if (IsZeroEps(l.L)) return 0;

    l.Theta = Pt_Angle(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    l.Dir10 = RadToDeg10(l.Theta);
    const double vertDepth = VerticalDepth(Depth, l.HeightB - l.HeightA, l.L);
    MemberOutline(StartPt, EndPt, Width, l.Outline, 0, 0);
    l.TopPlane = MemberOutlinePlane(l.Outline, l.HeightA, l.HeightB);
    l.BottomPlane = MemberOutlinePlane(l.Outline, l.HeightA - vertDepth, l.HeightB - vertDepth);

    // Taken before any piece is added: records are numbered from 1, so those from existing + 1 on
    // are the ones that the seating and shape steps below must handle.
    const Integer existing = m.Rosu.Count();
    const bool postsMoved = AddMemberObstacleSpans(building, l);

    // Cut points and their places on the reference line, sorted together.
    std::vector<double> cuts{0, l.L}, noms{l.Abscissa(RefStart), l.Abscissa(RefEnd)};
    for (const TPlacementSpan& s : l.Spans.Spans()) {
        // Only span ends strictly inside the member cut it. A span running past an end adds just
        // its inner cut, and the midpoint test below drops the covered part.
        if (LessEps(0, s.Start, kEps) && LessEps(s.Start, l.L, kEps)) {
            cuts.push_back(s.Start);
            noms.push_back(s.NomStart);
        }
        if (LessEps(0, s.End, kEps) && LessEps(s.End, l.L, kEps)) {
            cuts.push_back(s.End);
            noms.push_back(s.NomEnd);
        }
    }
    for (size_t i = 0; i < cuts.size(); ++i)
        for (size_t j = i + 1; j < cuts.size(); ++j)
            if (LessEps(cuts[j], cuts[i], kEps)) {
                std::swap(cuts[i], cuts[j]);
                std::swap(noms[i], noms[j]);
            }

    Integer placed = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        double s = cuts[i], e = cuts[i + 1];
        if (!LessEqEps(kShortestPiece, e - s, kEps)) continue;
        // No cut lies inside a piece, so its midpoint speaks for all of it. With a length of 50000
        // and a span from 20000 to 23000 the pieces are 0 to 20000, 20000 to 23000 and 23000 to
        // 50000; the middle one is covered at 21500 and skipped.
        if (l.Spans.Covers((s + e) / 2)) continue;
        // Shortened before the ends and heights are set, so the duplicate test sees only the
        // stretch that will be placed.
        if (Kind == kKindKorobidome) CutStop(l, StopSide, StopLength, s, e);
        TRosuRec r{};
        r.P1 = l.At(s);
        r.P2 = l.At(e);
        // Read from the plane of the whole member, so the pieces stay in one slope. If the top
        // rises from 300000 to 350000 over 100000, a piece from 20000 to 60000 gets 310000 and
        // 330000.
        r.Z1 = PlaneHeightOf(l.TopPlane, r.P1);
        r.Z2 = PlaneHeightOf(l.TopPlane, r.P2);
        // Duplicates expects the lower height first, while a member may fall from P1 to P2.
        const double lo = LessEps(r.Z1, r.Z2, kEps) ? r.Z1 : r.Z2, hi = LessEps(r.Z1, r.Z2, kEps) ? r.Z2 : r.Z1;
        if (Duplicates(building, l, r.P1, r.P2, lo, hi)) continue;
        r.Q1 = Pt_ProjectOnLine(RefStart, RefEnd, l.At(noms[i]));
        r.Q2 = Pt_ProjectOnLine(RefStart, RefEnd, l.At(noms[i + 1]));
        r.Kind = Kind;
        r.Floor = Floor;
        r.MaterialCode = MaterialCode;
        r.WidthCode = WidthCode;
        r.DepthCode = HeightCode;
        r.Width = Width;
        r.Depth = Depth;
        r.Method = Method;
        r.Reserved123 = Attr1;
        r.Reserved124 = Attr2;
        AddRosu(building, r, false);
        ++placed;
    }
    if (Kind == kKindNoboriBari) SeatRisingBeamPieces(building, Floor, existing);
    // Shapes are built only after all pieces exist and rising beams have been seated, so they
    // follow the final records.
    for (int32_t i = existing + 1; i <= m.Rosu.Count(); ++i) UpdateRosuShape(building, i, false);
    if (Changed) *Changed = placed > 0 || postsMoved;
    return placed;
}
