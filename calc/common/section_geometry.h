#pragma once

// Plan geometry of the section-check member model: outlines as point rings
// (internal units, open: the last point does not repeat the first), one
// clipper for every intersection, and the contact tests of members.

#include <vector>

#include "geometry/tolerance.h"
#include "geometry/vector_math.h"

using TPlanRing = std::vector<TPoint2D>;

// Signed shoelace area (counter-clockwise positive).
double RingSignedArea(const TPlanRing& Ring);
inline double RingArea(const TPlanRing& Ring) {
    const double a = RingSignedArea(Ring);
    return a < 0 ? -a : a;
}
// The first Count points of a record's point array.
template <class Array>
std::vector<TPoint2D> RecordPoints(const Array& A, int Count) {
    std::vector<TPoint2D> out;
    for (int i = 0; i < Count && static_cast<size_t>(i) < A.size(); ++i) out.push_back(A[static_cast<size_t>(i)]);
    return out;
}
// Drops a closing point equal to the first and points repeated in a row.
TPlanRing OpenRing(const TPoint2D* Points, int Count);
// The part of Subject inside the convex ring Clip (Sutherland-Hodgman); a
// concave subject may come back joined by zero-width bridges, which keeps
// its area. Empty when nothing of area remains.
TPlanRing ClipRingByConvex(const TPlanRing& Subject, const TPlanRing& Clip);
// The same into Out, Work a buffer of its own, for a caller clipping many times.
void ClipRingByConvex(const TPlanRing& Subject, const TPlanRing& Clip, TPlanRing& Out, TPlanRing& Work);
// True when the point lies inside or on the ring.
bool PointInRing(const TPlanRing& Ring, const TPoint2D& P);
// PointInRing of one ring for many points: the edge lengths found once, and
// an edge whose box lies clearly apart from the point skips the on-edge test.
class TRingPointTest {
public:
    explicit TRingPointTest(const TPlanRing& Ring);
    bool Contains(const TPoint2D& P) const;

private:
    struct TEdge {
        TPoint2D A, B;
        double Len, X0, Y0, X1, Y1, Size;
    };
    std::vector<TEdge> fEdges;
};
// The centre of the bounding box.
TPoint2D RingBoxCentre(const TPlanRing& Ring);
// The area centroid; the box centre for a ring without area.
TPoint2D RingCentroid(const TPlanRing& Ring);

// The rectangle of a line member of width W along its centre line, edges in
// the order right side, end face, left side, start face.
TPlanRing LineMemberRing(const TPoint2D& P1, const TPoint2D& P2, double W);
// The footprint of a post of width W and depth D turned by Angle (tenths of
// a degree), sides in the order 側面0, 側面90, 側面180, 側面270.
TPlanRing PostRing(const TPoint2D& Centre, double W, double D, double Angle10);
// The same post laid square to the plan as its quarter turns lay it: what
// meets or rests on a post is found by this, whatever the angle in between.
TPlanRing PostSquareRing(const TPoint2D& Centre, double W, double D, double Angle10);

// Two 4-edge outlines overlap with positive area: axis-parallel boxes
// compared strictly within 1e-4, others by an intersection area above 1.
bool OutlinesOverlap(const TPlanRing& A, const TPlanRing& B);
// A line member S-E of width W rests on the head or foot of a post whose
// footprint (Square, W x D) its outline overlaps only while it still
// overlaps with both its ends pulled back by a hair less than a quarter of
// the narrower of the member and the post: an end drawn at the post's face,
// or a hair into it by a turn or a millimetre across, butts the face. A
// post's end flush with the member's face (Flush) carries it wherever its
// end reaches past the face, its face's corners turned in a hair not
// counted. The section model and the joint relations ask this.
bool LineRestsOnPost(const TPoint2D& S, const TPoint2D& E, double W, const TPlanRing& Square, double PostW,
                     double PostD, bool Flush);
// The part of the member's outline over the post's square that it rests on
// by LineRestsOnPost, empty when the rule does not rest it: a bearing's
// contact is this, so it has area exactly when the member rests.
TPlanRing LineOnPostContact(const TPoint2D& S, const TPoint2D& E, double W, const TPlanRing& Square, double PostW,
                            double PostD, bool Flush);
// LineRestsOnPost's Flush: the post's head level with the member's bottom,
// or its foot with the member's top, within Tol.
inline bool PostEndFlush(double Foot, double Head, double Bottom, double Top, double Tol) {
    return EqualEps(Head, Bottom, Tol) || EqualEps(Foot, Top, Tol);
}
// Copies of a member's end points moved outward to the farthest vertex of
// the polyline (at most 50 points) projected on the member line beyond
// each end.
void ExtendToPolyline(const TPoint2D* Poly, int Count, TPoint2D& P1, TPoint2D& P2);
// Contact of a sloping surface (plan ring with the height of each point on
// the plane through them) with a level face at Height: the plan
// intersection of the two rings where the surface's height lies within
// Reach of the face's. Region holds the contact; true when its area is at
// least 0.25.
struct TSurface {
    TPlanRing Ring;
    std::vector<double> Heights;  // one per point
    double HeightAt(const TPoint2D& P) const;
};
bool FaceContactRegion(const TSurface& Surface, const TPlanRing& Face, double FaceHeight, double Reach,
                       TPlanRing& Region);

// Distance along the line A->B of the foot of P (signed, internal units).
double AlongLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P);
// Perpendicular distance of P from the line A->B, positive on the left.
double SideOfLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P);
// The crossing of two infinite lines; false for parallel lines.
bool LinesCross(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X);
double PlanDistance(const TPoint2D& A, const TPoint2D& B);

// A line A-B drawn a hair off parallel to the line S-E lies along it, not
// across it, while both its ends lie within Reach of that line.
bool LiesAlongLine(const TPoint2D& S, const TPoint2D& E, const TPoint2D& A, const TPoint2D& B, double Reach);

// A line member A-B (width WidthAB) lies along the line member S-E (width
// WidthSE), not across it, while both its ends lie within half the
// narrower width of that line: two members a hair off parallel meet end
// to end or lie side by side as drawn square.
bool MembersLieAlong(const TPoint2D& S, const TPoint2D& E, double WidthSE, const TPoint2D& A, const TPoint2D& B,
                     double WidthAB);

// What of another line member's outline holds an end: its foot strictly
// between the other's ends (with AtEnds at an end point too), less than
// half the width off the line (with OnFaces on a long face too). The face
// steps ask an end on a face by a test of their own before this one; the
// heights step, asked before them, counts it here.
struct TEndReach {
    bool AtEnds = false;
    bool OnFaces = false;
};

// P, a member's end, lies inside the plan outline of the line member S-E of
// that width, as far as Reach says.
bool EndInsideLineOutline(const TPoint2D& S, const TPoint2D& E, double Width, const TPoint2D& P, TEndReach Reach = {});

// Second's end End (0 start, 1 end) on a long face of First while Second
// runs across First (its other end no farther out than that face) and an
// end of First lies inside Second, its end points included: an L corner
// with First drawn to Second's centre line, Second to First's outer face.
// Second's end is flush with that face, not butting it: First's end frames
// into Second, whichever of the two is asked first.
bool EndFlushAtCornerFace(const TPoint2D& S1, const TPoint2D& E1, const TPoint2D& S2, const TPoint2D& E2, double W2,
                          int End);

// Two crossing line members, First (S1-E1, width W1) and Second (S2-E2,
// W2): the end of Second lying strictly inside First's plan outline
// (EndInsideLineOutline, its foot strictly between First's ends). The two
// occupy one place there, so the end meets First on the side it comes
// from, wherever inside it was drawn (a beam drawn to a girder's centre
// line frames into the girder). Not when an end of First lies inside
// Second too, its end points included: that is a corner, drawn a hair
// long, where neither frames into the other. Asked after the exact face
// contacts of the same end. Reach.AtEnds takes an end at First's end
// points too (asked after the strict test, through SecondsEndAtFirstsEnd);
// Reach.OnFaces takes Second's end on First's long faces as inside too,
// the corner test staying the strict one (an end of First on Second's face
// makes no corner, as without it).
struct TEndInside {
    int End = -1;           // Second's 0 start, 1 end; -1 none lies inside
    bool FromLeft = false;  // it comes from First's left side, else from its right
};
TEndInside SecondsEndInside(const TPoint2D& S1, const TPoint2D& E1, double W1, const TPoint2D& S2, const TPoint2D& E2,
                            double W2, TEndReach Reach = {});
