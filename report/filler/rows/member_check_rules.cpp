/*
 * Reads section-check results into the small records the report tables work with, and prepares the
 * lines of the load tables. CheckedLine turns a member address into a line that PointAlong can
 * measure on, while GoverningSpan and GoverningSection pick the decisive figures over a member's
 * sections. Load lines are made by MakeLoadLine, summed by MergeLoadLines and ordered by
 * SortLoadLines through the shared label sort. The functions keep no state between calls.
 */
#include "report/filler/rows/member_check_rules.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/text/through_text.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_services.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "report/filler/rows/row_helpers.h"

int ReportStoreyCount(const BuildingModel& Building) { return Building.Info.FloorCount; }

std::string ReportStoreyText(const BuildingModel& Building, int Storey, const char* Suffix) {
    return (Storey == ReportStoreyCount(Building) + 1 ? std::string("R") : IntToStr(Storey)) + Suffix;
}

TCheckedLine CheckedLine(const BuildingModel& Building, int32_t Address, bool Oriented) {
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, Address, m);
    TCheckedLine l;
    l.Start = m.P1;
    l.End = m.P2;
    // The ends are exchanged before the angle is taken, so that PointAlong measures from the same
    // Start that the caller sees.
    if (Oriented && IsBackwardDirection(l.Start.X, l.Start.Y, l.End.X, l.End.Y)) std::swap(l.Start, l.End);
    l.Number = Address % kOfsBaseStep;
    l.Storey = m.FloorS;
    const TSegment2D copy = m.Line2;
    // The classes are read from Line2 and not from Start and End. X is tested first, so a line
    // without length counts as AlongY and the two flags are never both set.
    l.AlongY = EqualEps(copy.P1.X, copy.P2.X, cReportEps);
    l.AlongX = !l.AlongY && EqualEps(copy.P1.Y, copy.P2.Y, cReportEps);
    l.Angle = Pt_Angle(l.Start.X, l.Start.Y, l.End.X, l.End.Y);
    return l;
}

TPoint2D PointAlong(const TCheckedLine& Line, double PosMm) { return Pt_Polar(Line.Start, Line.Angle, Mul100(PosMm)); }

TGoverningSpan GoverningSpan(const TDSantei& Member) {
    TGoverningSpan best;
    for (int i = 0; i < Member.Sections.Count(); ++i) {
        const TDSanteiSection& s = *Member.Sections.GetItem(i);
        // With supports at 300 and 3000 on a section of 3500 the candidates are 300, 2700 and 500;
        // the middle one wins and brings its own ratio and judgement along.
        TGoverningSpan c{s.SupportPosMinus, s.SpanDepthMinus, JudgeCode(s.SpanDepthMinusOk != 0)};
        const double between = s.SupportPosPlus - s.SupportPosMinus;
        if (LessEps(c.Length, between, cReportEps))
            c = {between, s.SpanDepthBetween, JudgeCode(s.SpanDepthBetweenOk != 0)};
        const double plus = s.SectionLength - s.SupportPosPlus;
        if (LessEps(c.Length, plus, cReportEps)) c = {plus, s.SpanDepthPlus, JudgeCode(s.SpanDepthPlusOk != 0)};
        // The first section is taken whatever its length, so Mark is 1 or 2 as soon as there is a
        // section and stays 0 without one.
        if (i == 0 || GreaterEps(c.Length, best.Length, cReportEps)) best = c;
    }
    return best;
}

const TDSanteiStress* StressRecord(const TDSanteiSection& Section, TStressKind Kind, int Case) {
    switch (Kind) {
        case TStressKind::Q: return Section.GetStressInfoQ(Case);
        case TStressKind::M: return Section.GetStressInfoM(Case);
        default: return Section.GetDeflectionInfo(Case);
    }
}

int GoverningSection(const TDSantei& Member, TStressKind Kind, int Case) {
    int at = -1;
    double largest = 0;
    for (int i = 0; i < Member.Sections.Count(); ++i) {
        const double v = std::fabs(StressRecord(*Member.Sections.GetItem(i), Kind, Case)->MaxValue);
        // The first section is taken even when its value is 0, so -1 can only mean that there are
        // no sections. The record is read directly, so each section must have one for this Case.
        if (at < 0 || GreaterEps(v, largest, cReportEps)) at = i, largest = v;
    }
    return at;
}

TMemberTexts MemberTexts(const BuildingModel& Building, const TStatement_Work& Work, const TKeisanMain& Main,
                         int32_t Address, int32_t RoomIndex, int32_t RoofFaceIndex) {
    TMemberTexts t;
    MemberNameText(Building, Work, Main, Address, RoomIndex, RoofFaceIndex, t.BeamKind, t.First, t.Second, t.Number);
    return t;
}

std::string JointShapeName(const BuildingModel& Building, int32_t Code) {
    const IModelJointNames* names = Building.JointNames;
    // Masking drops the direction bit: code 129 gives 1, the same name as code 1.
    const int c = Code & 127;
    return names && c < 65 ? names->JointCodeName(c) : std::string();
}

TLoadLine MakeLoadLine(int32_t Section, int32_t Link, int32_t Source, std::string Label, std::vector<double> Values) {
    TLoadLine l{Section, Link, Source, std::move(Label), std::move(Values), 99, 0};
    // Held at the eight decimals a value keeps as text, so that sums and
    // merges come out as the printed figures add up.
    for (double& v : l.Values) v = FloatThroughTrimText(v);
    LabelCategory(l.Label, Source, l.Category, l.Number);
    return l;
}

void MergeLoadLines(std::vector<TLoadLine>& Lines) {
    // One pass: each entry of a link goes into the first of its link and
    // source, in the order the entries come.
    std::map<std::tuple<int32_t, int32_t, int32_t>, size_t> first;
    std::vector<TLoadLine> merged;
    merged.reserve(Lines.size());
    for (TLoadLine& o : Lines) {
        if (o.Link != -1) {
            // The map keeps the place the line is about to take in merged. Lines of one section
            // with links 5, -1, 5, one source and the values 1.5, 2 and 0.25 become two lines,
            // 1.75 and 2.
            const auto [at, added] = first.try_emplace({o.Section, o.Link, o.Source}, merged.size());
            if (!added) {
                TLoadLine& r = merged[at->second];
                // Only values that both lines have are added; the first line keeps its own length,
                // label and category.
                for (size_t k = 0; k < r.Values.size() && k < o.Values.size(); ++k)
                    r.Values[k] = FloatThroughTrimText(r.Values[k] + o.Values[k]);
                continue;
            }
        }
        merged.push_back(std::move(o));
    }
    Lines = std::move(merged);
}

void SortLoadLines(const BuildingModel& Building, std::vector<TLoadLine>& Lines, const TPoint2D& Start,
                   const TPoint2D& End, bool Geometric) {
    // The shared sort reads the two keys from comma texts; the position
    // after them finds the line again.
    TStringList keys;
    for (size_t i = 0; i < Lines.size(); ++i)
        keys.Add(IntToStr(Lines[i].Category) + "," + IntToStr(Lines[i].Number) + "," + IntToStr(static_cast<int>(i)));
    SortLabelLines(Building, keys, 0, Start, End, Geometric);
    std::vector<TLoadLine> sorted;
    sorted.reserve(Lines.size());
    for (int i = 0; i < keys.Count(); ++i) {
        TStringList f;
        f.SetCommaText(keys[i]);
        // The third field is the line's place before the sort. Each line is moved out of Lines, so
        // a place must come back exactly once.
        sorted.push_back(std::move(Lines[static_cast<size_t>(StrToIntDef(f[2], 0))]));
    }
    Lines = std::move(sorted);
}

std::vector<TBuzaiInfoRec> SelectedMemberInfos(const BuildingModel& Building, const TList_DSantei& List,
                                               std::span<const int> Index, int N) {
    // N must not be negative, and Index must hold at least N positions of List.
    std::vector<TBuzaiInfoRec> info(static_cast<size_t>(N));
    for (size_t p = 0; p < info.size(); ++p) FillMemberInfo(Building, List.GetItem(Index[p])->OfsIndex, info[p]);
    return info;
}

int SamePointRunEnd(const std::vector<TBuzaiInfoRec>& Info, int From) {
    const int n = static_cast<int>(Info.size());
    // Each point is compared with the first of the run and not with its neighbour, so small
    // differences cannot add up along a run. The result is one past the last member: points at X
    // 0, 0 and 910 with equal Y give 2 from 0.
    const TPoint2D a = Info[static_cast<size_t>(From)].RefPoint;
    int end = From + 1;
    while (end < n) {
        const TPoint2D b = Info[static_cast<size_t>(end)].RefPoint;
        if (!EqualEps(a.X, b.X, cReportEps) || !EqualEps(a.Y, b.Y, cReportEps)) break;
        ++end;
    }
    return end;
}
