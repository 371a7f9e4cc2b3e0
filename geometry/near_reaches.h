#pragma once

// How far off a designer's hand may leave one thing from another and still
// have them meet: one function per rule, so that every place that asks the
// same question gets the same answer. Widths and reaches are in the units
// the caller's lengths are in (the plan's 0.01 mm, or mm, or m) unless a
// rule names its own; a reach is met when the distance is at most the reach
// (within the caller's sameness tolerance), never beyond it.

#include <algorithm>
#include <cmath>

// A member's end on another's side may lie up to half its own width past
// the side's corners: the end's face still touches the side. Two beams end
// to end, or a member end short of the post it was cut at, meet within the
// same half width, as the end's own face spans it.
inline double HalfWidthReach(double Width) { return std::fabs(Width) / 2; }

// An end or a level a millimetre off another member's face or level still
// meets it within a quarter of the narrower width: only an end nearer the
// face than its own centre line counts, so an end drawn on or a hair off
// the other member's centre line stays where it was drawn.
inline double NarrowerQuarterReach(double WidthA, double WidthB) {
    return std::min(std::fabs(WidthA), std::fabs(WidthB)) / 4;
}

// A line member's end on another line member's side may lie past the side's
// corner by half its own width less a quarter of the narrower width: an end
// face lapping the side by less than that only touches its corner, so a
// member running past another's end, its end flush with that one's side,
// stays the one that one's end meets when either is drawn a hair off. The
// end lies past the corner by less than this, never at it.
inline double EndPastSideCornerReach(double EndWidth, double SideWidth) {
    return HalfWidthReach(EndWidth) - NarrowerQuarterReach(EndWidth, SideWidth);
}

// A member or wall drawn a hair off square runs along the axis while its
// ends lie across it by no more than half its thickness: it still sits in
// the band it would fill drawn square.
inline double AlongAxisReach(double Thickness) { return std::fabs(Thickness) / 2; }

// A wall or an edge nearer a wall line than half the minimum spacing of wall
// lines (「壁線間隔の最小値制限」) is on that line: two lines nearer than the
// spacing are one line, so half of it splits the ground between them.
inline double OnWallLineReach(double WallLineSpacing) { return std::fabs(WallLineSpacing) / 2; }

// The same for a diaphragm division's joint (OnLineReach, in the chords'
// units), capped by half the inset of the chords from the outline: beyond
// it the joint would pass the chord it is classed by.
inline double DivisionJointReach(double OnLineReach, double ChordInset) {
    return std::min(std::fabs(OnLineReach), std::fabs(ChordInset) / 2);
}

// Half the 105 mm module member, in the plan's 0.01 mm: a span's edge this
// near square is taken square, whatever members made it, since its members'
// widths are no longer known there.
inline constexpr double kModuleMemberHalfWidth = 5250;

// A post's square (its footprint as it lies square to the plan) holds the
// ends of what meets it; an end outside every square meets the post whose
// square it lies nearest, within the narrowest member's width beyond the
// square: farther, it would rather be on that member's own line.
inline double PastSquareReach(double SquareReach, double NarrowestWidth) {
    return std::fabs(SquareReach) + std::fabs(NarrowestWidth);
}

// A line member's end short of a post's side, the line leaving the post,
// meets that side while the gap is less than the side's distance from the
// post's centre: the member was cut at the face of a post whose centre its
// line still reaches.
inline bool ShortOfPostSide(double Gap, double SideFromCentre, double Tol) {
    return std::fabs(Gap) < std::fabs(SideFromCentre) - Tol;
}

// A post stands on a member's line while its centre lies less than half the
// member's width off the line, or the line passes through the post's square
// (SquareAcross: the square's half extent across the line): a post moved
// within its square still holds the member's end that its square holds.
inline bool PostOnMemberLine(double Off, double MemberWidth, double SquareAcross, double Tol) {
    return std::fabs(Off) < std::max(HalfWidthReach(MemberWidth), std::fabs(SquareAcross)) - Tol;
}
