#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

// Segment crossing, range relations, point against polygon and the boolean
// operation of two plan polygons (internal units) with its work store.

extern const double PolyEps;  // 0.00001

// The line through A and B as F·y = M·x + L with F 1, or x = -L with F 0 and
// M 1 when A and B share x. The crossing point of Seg_Cross depends on its
// segments through these alone.
void Seg_LineForm(const TPoint2D& A, const TPoint2D& B, double& F, double& M, double& L);
// -1 parallel (or too far away); else bit 1 on segment 1, bit 2 on segment 2.
int32_t Seg_Cross(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4, TPoint2D& Cross);
bool Seg_CrossProper(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D);
double SlopeLength(const TPoint2D& P1, const TPoint2D& P2, double L, double H1, double H2);
bool Range_Relation(int32_t Flags, double End1, double Len1, double End2, double Len2, double Eps);
bool Val_Range(int32_t Flags, double Top1, double Bottom1, double Top2, double Bottom2, double Eps);
bool Seg_CrossInHeight(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                       const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4, int32_t& Kind,
                       TPoint2D& Cross, double& Top, double& Bottom);
bool Seg_CrossInHeightKind(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                           const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4, int32_t& Kind);
bool Seg_CrossInHeightRange(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                            const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4, double& Top,
                            double& Bottom);
bool Seg_CrossInHeightPoint(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                            const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4,
                            TPoint2D& Cross, double& Top, double& Bottom);
// Where the plan centre lines of two members meet (taken as lines): X,
// the first member's top there Z (between its end tops) and its bottom W.
// False, with X, Z and W zero, when the lines are parallel or the two
// vertical ranges at X do not overlap.
bool MemberAxesMeet(const TPoint2D& A0, const TPoint2D& A1, double DepthA, double TopA0, double TopA1,
                    const TPoint2D& B0, const TPoint2D& B1, double DepthB, double TopB0, double TopB1, TPoint2D& X,
                    double& Z, double& W);
// 0 outside, 1 undetermined, 2 on the boundary, 3 inside.
int Poly_PointInside(const TPoint2D& P, const TPoint2D* Pts, int32_t EdgeCount);
double NormAngle(double X);
double TruncTo11(double X);
// Closed rings given with their point count (last point = first).
uint8_t Poly_OverlapSingle(const TPoint2D* A, int32_t CountA, const TPoint2D* B, int32_t CountB);

#pragma pack(push, 1)
struct TPolyWorkRing {
    int32_t N;
    TPoint2D* Pts;
};
#pragma pack(pop)

extern int32_t gPolyWorkCount;
extern TPolyWorkRing* gPolyWork;

// Op 1 common part, 2 A minus B, 3 union; NA and NB are the index of the
// last point of each closed ring. Returns the number of rings stored.
int32_t Poly_Boolean(const TPoint2D* A, int32_t NA, const TPoint2D* B, int32_t NB, uint8_t Op);
void Poly_GetP(int32_t Row, std::vector<TPoint2D>& Pts, int32_t& High);
void Poly_FreeWork();
