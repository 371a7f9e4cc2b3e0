#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "geometry/vector_math.h"

// The numbers a drawing can hold, for the readers of files from outside.
// Positions, lengths and heights lie within 10 km of the origin: 1e9 in
// the model's hundredths of a millimetre, beyond any site, and the whole
// hundredths of two of them still fit the 32 bits the NC and tally fields
// give them. Angles lie within a million of their unit: a drawing turns a
// few times at most in radians, degrees or tenths of a degree. NaN and the
// infinities are no drawing's. A reader that meets any other value has a
// damaged file.
constexpr double cMaxDrawingLength = 1e9;
constexpr double cMaxDrawingAngle = 1e6;
// A temporary axis drawn through the whole plan runs from -2,147,483,647
// to +2,147,483,647 along its direction, as its input writes it.
constexpr double cFarAxisEnd = 2147483647.0;

bool DrawingLengthFits(double V);
bool DrawingAngleFits(double V);
// A coordinate of an axis line's end: a drawing's, or the far end exactly.
bool AxisEndFits(double V);

// Collects the values of one record or item and keeps the first that no
// drawing holds, said as the reader's message gives it ("角度 1e+20").
class TDrawingValues {
public:
    void Length(double V);
    void Angle(double V);
    void Point(const TPoint2D& P);
    void Point(const TPoint3D& P);
    void Segment(const TSegment2D& S);
    // An axis line's end, and its length, up to two far ends apart.
    void AxisEnd(const TPoint2D& P);
    void AxisLength(double V);
    void Line(const TLine3D& L);
    // Points From..To of a record array (get(i)), To cut at its size.
    template <class A>
    void Points(const A& Array, size_t From, size_t To) {
        for (size_t i = From; i <= To && i < Array.size(); ++i) Point(Array.get(i));
    }

    bool Bad() const { return !fWhat.empty(); }
    const std::string& What() const { return fWhat; }

private:
    void Take(double V, bool Fits, const char* Kind);
    std::string fWhat;
};

// The reader's words for item Number of What (counted from 1) whose value no
// drawing holds: "柱の3件目の角度 1e+20 は図面にない値です".
std::string DrawingValueRefusal(const std::string& What, int32_t Number, const TDrawingValues& V);

// The words for the first of items 1..Count whose values, as Values(Number,
// TDrawingValues&) names them, a drawing cannot hold; empty when all fit.
template <class Fn>
std::string FirstDrawingValueRefusal(const std::string& What, int32_t Count, Fn Values) {
    for (int32_t n = 1; n <= Count; ++n) {
        TDrawingValues v;
        Values(n, v);
        if (v.Bad()) return DrawingValueRefusal(What, n, v);
    }
    return {};
}
