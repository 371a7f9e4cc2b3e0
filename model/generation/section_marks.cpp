/*
 * Derives section marks from the model. Positions are gathered from members or walls into an X and
 * a Y list, where near values merge; they are then sorted, and each one used becomes a named mark
 * along a grid line, or two opposite ones. AutoSectionMarks takes every position found,
 * EnsureSectionMarks just the first in a direction that has no mark yet. Both write to the
 * building's shared Danmen list and report a change by comparing its count before and after.
 */
#include "model/generation/section_marks.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"

namespace {

struct TMarkTexts {
    std::string Prefix, Suffix;
};

TMarkTexts ReadMarkTexts(Byte kind) {
    const TMemIniFile ini(gIniFile);
    if (kind == cSectionBoards)
        return {ini.ReadString("断面", "面材前文字", "面材断面図"), ini.ReadString("断面", "面材後文字", "通り")};
    if (kind == cSectionInsulation)
        return {ini.ReadString("断面", "断熱前文字", "断熱断面図"), ini.ReadString("断面", "断熱後文字", "通り")};
    return {ini.ReadString("断面", "前文字", "軸組断面図"), ini.ReadString("断面", "後文字", "通り")};
}

bool IsPieceKind(Byte kind) { return kind == cSectionBoards || kind == cSectionInsulation; }

double WallDeg10(const TWallRec& w) { return RadToDeg10(Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y)); }

// Mark 1 asks for a pair of opposite marks and wins over 0 when two positions merge. The value
// held first stays: 5000 absorbs 5800, while 6200 opens a new entry.
void Merge(Byte mark, std::vector<double>& pos, std::vector<Integer>& marks, double v) {
    for (size_t e = 0; e < pos.size(); ++e) {
        // The first entry near enough takes the value, so input order counts: 0, 900, 1800 leaves
        // 0 and 1800, but 900, 0, 1800 leaves only 900.
        if (!LessEps(std::fabs(v - pos[e]), 1000, 1e-4L)) continue;
        if (marks[e] != mark && mark != 1 && marks[e] != 1) continue;
        if (mark == 1) marks[e] = 1;
        return;
    }
    pos.push_back(v);
    marks.push_back(mark);
}

void CollectMembers(const BuildingModel& Building, TSectionPositions& p, std::initializer_list<int> kinds,
                    bool withAngle) {
    TStringList list;
    ListElementsOfKindsByMark(Building, TElementKindSet(kinds), &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec info;
        FillMemberInfo(Building, static_cast<Integer>(list.Objects(i)), info);
        // An angle of -1 means no direction, and the element then counts as a point that adds to
        // both lists.
        AddSectionPosition(0, p, info.P1.X, info.P1.Y, withAngle ? +info.Angle : -1);
    }
}

TSectionPositions Collect(BuildingModel& m, Byte kind, bool allSources) {
    TSectionPositions p;
    // Boards and insulation look only at walls that carry such pieces, whatever the search
    // settings say. A wall for which the lookup sets both gets mark 1, which leads to a pair.
    if (IsPieceKind(kind)) {
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            bool both = false;
            const bool carries = kind == cSectionBoards ? m.Lists.Gohan.FindByWall(w.ID, both)
                                                        : m.Lists.DanNet.FindByWall(w.ID, both);
            if (carries) AddSectionPosition(both ? 1 : 0, p, w.P1.X, w.P1.Y, WallDeg10(w));
        }
        return p;
    }
    if (allSources || gEnvSettings.SectionSearchColumns) CollectMembers(m, p, {1, 15}, false);
    if (allSources || gEnvSettings.SectionSearchBeams) CollectMembers(m, p, {2, 17, 18, 88, 89}, true);
    if (allSources || gEnvSettings.SectionSearchWalls)
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            AddSectionPosition(0, p, w.P1.X, w.P1.Y, WallDeg10(w));
        }
    return p;
}

void AddMark(TList_TDanmen& marks, Byte direction, Byte kind, const std::string& name, const TPoint2D& s,
             const TPoint2D& t) {
    auto d = TDanmen::CreateWith(direction, kind, name, s.X, s.Y, t.X, t.Y, 0, 0);
    // An equal mark already held keeps the list as it is.
    marks.Add(d);
}

// The mark (or the pair of opposite marks) of one position.
void MarkPosition(BuildingModel& Building, TList_TDanmen& marks, Byte direction, Byte kind, const TMarkTexts& texts,
                  double v, Integer& mark) {
    TSegment2D seg;
    if (direction == 0) GridLineX(seg, v);
    else GridLineY(seg, v);
    TPoint2D s = seg.P1, t = seg.P2;
    // The grid name is looked up halfway along the line. Two names come back, and only the one for
    // the mark's own direction is used.
    const TPoint2D namePoint = direction == 0 ? TPoint2D{v, (s.Y + t.Y) / 2} : TPoint2D{(s.X + t.X) / 2, v};
    Byte xi = 0, yi = 0;
    std::string xName, yName;
    GridAddressName(Building, namePoint, xi, yi, xName, 40, yName, 40);
    const std::string name = texts.Prefix + ToZenkaku(direction == 0 ? xName : yName) + texts.Suffix;
    // Mark 0 leaves the viewing side open, so the pieces on the line decide: 1 turns the line
    // round, 2 makes it a pair. The mark is a reference, so the caller's entry changes too.
    if (IsPieceKind(kind) && mark == 0) {
        const int facing =
            kind == cSectionInsulation ? InsulationOnSectionLine(Building, s, t) : BoardsOnSectionLine(Building, s, t);
        if (facing == 1) std::swap(s, t);
        else if (facing == 2) mark = 1;
    }
    AddMark(marks, direction, kind, name, s, t);
    if (mark == 1) AddMark(marks, direction, kind, name, t, s);
}

// Compares the base line of each piece with the direction from s to t: an equal angle sets same, a
// different one sets other. Pieces whose wall is not found or not on the line do not count, and
// the scan stops once both are set.
template <class Piece>
void FacingOf(const BuildingModel& Building, const TModelObjectList<Piece>& list, const TPoint2D& s, const TPoint2D& t,
              bool& same, bool& other) {
    const double lineAngle = Pt_Angle(s.X, s.Y, t.X, t.Y);
    same = other = false;
    for (int32_t i = 0; i < list.Count() && !(same && other); ++i) {
        const Piece& p = list.GetItem(i);
        int32_t w = 0;
        for (int32_t k = 1; k <= Building.Walls.Count(); ++k)
            if (Building.Walls[k].ID == p.Wall) {
                w = k;
                break;
            }
        if (w == 0) continue;
        const TWallRec wall = Building.Walls[w];
        // One coordinate shared at both ends is enough, so where the wall stands along the line
        // does not matter.
        const bool onLine = (EqualEps(s.X, wall.P1.X, 1e-4L) && EqualEps(t.X, wall.P2.X, 1e-4L)) ||
                            (EqualEps(s.Y, wall.P1.Y, 1e-4L) && EqualEps(t.Y, wall.P2.Y, 1e-4L));
        if (!onLine) continue;
        const double a = Pt_Angle(p.BaseLine.P1.X, p.BaseLine.P1.Y, p.BaseLine.P2.X, p.BaseLine.P2.Y);
        if (EqualEps(a, lineAngle, 1e-4L)) same = true;
        else other = true;
    }
}

}  // namespace

// Angles are in tenths of a degree. A wall at 900 adds its X, one at 1800 its Y, a point adds
// both, and a slanted one at 450 adds nothing.
void AddSectionPosition(Byte Mark, TSectionPositions& Positions, double X, double Y, double Angle) {
    const bool point = Angle == -1;
    if (!point && !IsZeroEps(FloatModTol(Angle, 900, 1e-7L))) return;
    const bool alongX = !point && IsZeroEps(FloatModTol(Angle, 1800, 1e-7L));
    if (point || !alongX) Merge(Mark, Positions.X, Positions.XMark, X);
    if (point || alongX) Merge(Mark, Positions.Y, Positions.YMark, Y);
}

// Marks are swapped together with positions, because the two arrays belong together by index.
void SortSectionPositions(std::vector<double>& Positions, std::vector<Integer>& Marks) {
    for (size_t i = 0; i + 1 < Positions.size(); ++i)
        for (size_t j = i + 1; j < Positions.size(); ++j)
            if (GreaterEps(Positions[i], Positions[j], 1e-4L)) {
                std::swap(Positions[i], Positions[j]);
                std::swap(Marks[i], Marks[j]);
            }
}

// Returns 1 when the boards run only against the line, which makes MarkPosition swap its ends. 0
// also covers a line without boards.
int BoardsOnSectionLine(const BuildingModel& Building, const TPoint2D& S, const TPoint2D& T) {
    bool same = false, other = false;
    FacingOf(Building, Building.Lists.Gohan, S, T, same, other);
    return same && other ? 2 : other ? 1 : 0;
}

// The sense is the reverse of the boards: 1 means the pieces run only the same way as the line.
int InsulationOnSectionLine(const BuildingModel& Building, const TPoint2D& S, const TPoint2D& T) {
    bool same = false, other = false;
    FacingOf(Building, Building.Lists.DanNet, S, T, same, other);
    return same && other ? 2 : same ? 1 : 0;
}

// A second run over an unchanged model returns false, since equal marks are not added again.
bool AutoSectionMarks(BuildingModel& Building, Byte Kind) {
    TList_TDanmen& marks = *Building.CoreLists.Danmen;
    const int before = marks.Count();
    const TMarkTexts texts = ReadMarkTexts(Kind);
    TSectionPositions p = Collect(Building, Kind, false);
    SortSectionPositions(p.X, p.XMark);
    for (size_t i = 0; i < p.X.size(); ++i) MarkPosition(Building, marks, 0, Kind, texts, p.X[i], p.XMark[i]);
    SortSectionPositions(p.Y, p.YMark);
    for (size_t i = 0; i < p.Y.size(); ++i) MarkPosition(Building, marks, 1, Kind, texts, p.Y[i], p.YMark[i]);
    return marks.Count() != before;
}

bool EnsureSectionMarks(BuildingModel& Building, Byte Kind) {
    TList_TDanmen& marks = *Building.CoreLists.Danmen;
    bool has[2] = {false, false};
    for (int i = 0; i < marks.Count(); ++i) {
        const TDanmen* d = marks.GetItem(i);
        // In a mark, Side holds the section kind and Kind the direction. The bound on Kind also
        // keeps the index inside the array.
        if (d->Side == Kind && d->Kind <= 1) has[d->Kind] = true;
    }
    if (has[0] && has[1]) return false;
    const int before = marks.Count();
    const TMarkTexts texts = ReadMarkTexts(Kind);
    // All sources are searched here, so a source switched off in the settings can still supply the
    // position.
    TSectionPositions p = Collect(Building, Kind, true);
    // After sorting, entry 0 is the lowest coordinate, and it alone gets a mark.
    if (!has[0] && !p.X.empty()) {
        SortSectionPositions(p.X, p.XMark);
        MarkPosition(Building, marks, 0, Kind, texts, p.X[0], p.XMark[0]);
    }
    if (!has[1] && !p.Y.empty()) {
        SortSectionPositions(p.Y, p.YMark);
        MarkPosition(Building, marks, 1, Kind, texts, p.Y[0], p.YMark[0]);
    }
    return marks.Count() != before;
}

// Framing also takes in marks whose Side lies above the insulation value.
bool SectionMarkOfKind(const TDanmen& Mark, Byte Kind) {
    return Mark.Side == Kind || (Kind == cSectionFraming && Mark.Side > cSectionInsulation);
}

// The two directions are set before the order is asked for. Sorting runs only if some entry is out
// of place, so the result tells whether the list changed.
bool SortSectionMarks(TList_TDanmen& Marks, const TDataWorkFile& Settings) {
    Marks.DescX = Settings.Naming.XAllocation != 0;
    Marks.DescY = Settings.Naming.YAllocation != 0;
    const std::vector<int> order = Marks.SortedOrder();
    bool moved = false;
    for (size_t i = 0; i < order.size(); ++i) moved = moved || order[i] != static_cast<int>(i);
    if (moved) Marks.SortViews();
    return moved;
}
