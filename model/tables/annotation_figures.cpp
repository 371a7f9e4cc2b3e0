/*
 * Builds annotation figures, reads and changes their points and groups, and counts or collects
 * them. Each adding function has NewFigure fill in the shared attributes, appends the points and
 * hands ownership to the base list, whose result it returns; the 2D polyline goes through the 3D
 * one. Points and PointAttrs run in parallel, one attribute per point, and must grow together.
 * Point access by index goes through one shared bounds check.
 */
#include "model/tables/annotation_figures.h"

#include "geometry/number_lists.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"

namespace {

// An index past the end is an ordinary miss: the getters then answer 0 and the setters do nothing.
// With two points, index 2 gives false, while index -1 throws.
bool Has(const THojoData& h, int32_t i) {
    if (i < 0) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
    return static_cast<size_t>(i) < h.Points.size();
}

// The figure comes back outside the list: it has an identifier from NextId but no points, and its
// hatch fields keep their defaults. The caller completes it and passes it to the base Add.
std::unique_ptr<THojoData> NewFigure(TList_HojoData& list, Integer patternSet, Byte type, Byte window, Byte storey,
                                     Byte sectionDir, Integer section, Integer colour, Integer lineType,
                                     Integer lineWidth) {
    auto h = std::make_unique<THojoData>();
    h->ID = list.NextId();
    h->PatternSet = patternSet;
    h->FigType = type;
    h->Window = window;
    h->Storey = storey;
    h->SectionDir = sectionDir;
    h->Section = section;
    h->Colour = colour;
    h->LineType = lineType;
    h->LineWidth = lineWidth;
    // A single entry of 0 stands for "no group", so GetGroup answers 0 until SetGroup replaces it.
    h->GroupPath = {0};
    return h;
}

// Pushes to both vectors so that they stay the same length; such points carry attribute 0.
void AddPoint(THojoData& h, const TPoint3D& p) {
    h.Points.push_back(p);
    h.PointAttrs.push_back(0);
}

}  // namespace

Double THojoData::GetX(int32_t Index) const { return Has(*this, Index) ? Points[static_cast<size_t>(Index)].X : 0; }
Double THojoData::GetY(int32_t Index) const { return Has(*this, Index) ? Points[static_cast<size_t>(Index)].Y : 0; }
Double THojoData::GetZ(int32_t Index) const { return Has(*this, Index) ? Points[static_cast<size_t>(Index)].Z : 0; }
void THojoData::SetX(int32_t Index, Double V) {
    if (Has(*this, Index)) Points[static_cast<size_t>(Index)].X = V;
}
void THojoData::SetY(int32_t Index, Double V) {
    if (Has(*this, Index)) Points[static_cast<size_t>(Index)].Y = V;
}
void THojoData::SetZ(int32_t Index, Double V) {
    if (Has(*this, Index)) Points[static_cast<size_t>(Index)].Z = V;
}
void THojoData::GetPoint(int32_t Index, TPoint2D& P) const { P = {GetX(Index), GetY(Index)}; }
// Z is left as it was, since P is a plan point.
void THojoData::SetPoint(int32_t Index, const TPoint2D& P) {
    SetX(Index, P.X);
    SetY(Index, P.Y);
}
void THojoData::GetLine(TSegment2D& S) const {
    GetPoint(0, S.P1);
    GetPoint(1, S.P2);
}
// Overwrites points 0 and 1 but never appends them, so a figure without those points stays
// unchanged.
void THojoData::SetLine(const TSegment2D& S) {
    SetPoint(0, S.P1);
    SetPoint(1, S.P2);
}
// The last entry of the path is the figure's own group; an empty path reads like an ungrouped
// figure.
Integer THojoData::GetGroup() const { return GroupPath.empty() ? 0 : GroupPath.back(); }
// Entries before the last are kept: path {3, 7} with Group 9 becomes {3, 9}.
void THojoData::SetGroup(Integer Group) {
    if (GroupPath.empty()) GroupPath.push_back(Group);
    else GroupPath.back() = Group;
}

// Stores two points whatever FigType is; the type is not checked against the point count.
int32_t TList_HojoData::Add(Integer PatternSet, Byte FigType, Byte Window, Byte Storey, Byte SectionDir,
                            Integer Section, Integer Colour, Integer LineType, Integer LineWidth, const TPoint2D& P0,
                            const TPoint2D& P1, Double Z0, Double Z1, Byte HatchType, Integer HatchLineType,
                            Double HatchPitch) {
    auto h = NewFigure(*this, PatternSet, FigType, Window, Storey, SectionDir, Section, Colour, LineType, LineWidth);
    AddPoint(*h, {P0.X, P0.Y, Z0});
    AddPoint(*h, {P1.X, P1.Y, Z1});
    h->HatchType = HatchType;
    h->HatchLineType = HatchLineType;
    h->HatchPitch = HatchPitch;
    // The base class is named because this class's own Add hides the inherited one.
    return TModelObjectList<THojoData>::Add(std::move(h));
}

int32_t TList_HojoData::AddPolyline(Integer PatternSet, Byte Window, Byte Storey, Byte SectionDir, Integer Section,
                                    Integer Colour, Integer LineType, Integer LineWidth, Byte HatchType,
                                    Integer HatchLineType, Double HatchPitch, const TList_Point3D& Points) {
    auto h = NewFigure(*this, PatternSet, cHojoPolyline, Window, Storey, SectionDir, Section, Colour, LineType,
                       LineWidth);
    // The tags of the source list become the point attributes. An empty list still adds a figure,
    // one without points.
    for (int32_t i = 0; i < Points.Count(); ++i) {
        h->Points.push_back(Points.Items()[i]);
        h->PointAttrs.push_back(Points.Tags()[i]);
    }
    h->HatchType = HatchType;
    h->HatchLineType = HatchLineType;
    h->HatchPitch = HatchPitch;
    return TModelObjectList<THojoData>::Add(std::move(h));
}

int32_t TList_HojoData::AddPolyline2D(Integer PatternSet, Byte Window, Byte Storey, Byte SectionDir, Integer Section,
                                      Integer Colour, Integer LineType, Integer LineWidth, Byte HatchType,
                                      Integer HatchLineType, Double HatchPitch, const TList_Point2D& Points) {
    TList_Point3D pts;
    for (int32_t i = 0; i < Points.Count(); ++i) pts.AddPoint(Points.Items()[i].X, Points.Items()[i].Y, 0, 0);
    return AddPolyline(PatternSet, Window, Storey, SectionDir, Section, Colour, LineType, LineWidth, HatchType,
                       HatchLineType, HatchPitch, pts);
}

// The order centre, start, end is fixed: readers find them at indexes 0, 1 and 2. The hatch fields
// stay at their defaults.
int32_t TList_HojoData::AddArc(Integer PatternSet, Byte Window, Byte Storey, Byte SectionDir, Integer Section,
                               Integer Colour, Integer LineType, Integer LineWidth, const TPoint3D& Centre,
                               const TPoint3D& Start, const TPoint3D& End) {
    auto h = NewFigure(*this, PatternSet, cHojoArc, Window, Storey, SectionDir, Section, Colour, LineType, LineWidth);
    AddPoint(*h, Centre);
    AddPoint(*h, Start);
    AddPoint(*h, End);
    return TModelObjectList<THojoData>::Add(std::move(h));
}

// Arcs and unknown types fall into the default branch, so the five results can add up to less than
// Count().
void TList_HojoData::CountByType(Integer& Lines, Integer& Rects, Integer& Circles, Integer& Polylines,
                                 Integer& Ellipses) const {
    Lines = Rects = Circles = Polylines = Ellipses = 0;
    for (int32_t i = 0; i < Count(); ++i) {
        switch (GetItem(i).FigType) {
            case cHojoLine: ++Lines; break;
            case cHojoRect: ++Rects; break;
            case cHojoCircle: ++Circles; break;
            case cHojoPolyline: ++Polylines; break;
            case cHojoEllipse: ++Ellipses; break;
            default: break;
        }
    }
}

// Answers 0-based list positions, not identifiers, so they go stale when figures are removed.
// Group 0 gives an empty list rather than all ungrouped figures.
void TList_HojoData::GetGroupMembers(Integer Group, TList_Longint& List) const {
    List.Clear();
    if (Group <= 0) return;
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i).GetGroup() == Group) List.Add(i);
}

// Opposite directions count as the same: 2700 leaves 900 and gives 1, 3600 leaves 0 and gives 2,
// while 450 gives 0.
Byte HojoSectionDirection(Double Deg10) {
    if (EqualEps(FloatModTol(Deg10, 1800, 1e-7L), 900, 1e-4L)) return 1;
    if (IsZeroEps(FloatModTol(Deg10, 1800, 1e-7L))) return 2;
    return 0;
}
