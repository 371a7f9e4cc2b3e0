/*
 * Writes calculation results beside columns and beam ends and draws circles whose size follows a
 * result. Each drawing routine fetches the installed results, checks the 1-based record index
 * against the model table, reads one result for the member and floor, and turns it into text or a
 * radius. The text builders at the top decide what counts as empty or hidden, and the column
 * labels rely on that distinction. Some routines also register legend figures, which happens
 * whether or not Draw is set. A beam end without a result falls back to the ordinary joint label.
 */
#include "drawing/overlays/calc_labels.h"

#include <algorithm>
#include <cmath>

#include "core/keisan/keisan_example.h"
#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/params/joint_label_sources.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "drawing/texts/text_blocks.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_services.h"

namespace {

constexpr Integer cOfsColumn = OfsBaseValue(kBaseColumn), cOfsBeam = OfsBaseValue(kBaseBeam);
constexpr double kPi = 3.14159265358979323846;
const char* const cHidden = "非表示";

std::string CodeName(const BuildingModel& Building, int32_t Kind) {
    const IModelJointNames* names = Building.JointNames;
    // Only the low seven bits select the name, so kind 133 is looked up as 5. A model without a
    // name service gives an empty name.
    return names ? names->JointCodeName(Kind & 0x7F) : std::string();
}

// Both required capacities of one case over the two end objects and their sub-records.
double LargestRequired(const TOverlayColmJoint& J, int Case) {
    double best = 0;
    bool any = false;
    // The first value is taken whatever its sign, so a set of negative values gives the largest of
    // them and not 0: -3 and -1 give -1.
    for (const auto& obj : J.Data)
        for (const auto& sub : obj)
            if (!any || sub.RequiredT[Case] > best) best = sub.RequiredT[Case], any = true;
    return best;
}

TColor LabelColour(const TDrawParam& P, uint32_t Attributes, int32_t Entry) {
    // Either of the two end bits, 0x20000 or 0x40000, replaces the normal entry by 7.
    return ElementColour(P, (Attributes & 0x60000u) ? 7 : Entry, 0, 0);
}

// The legend of a label text that lists auxiliary hardware in brackets.
void AddAuxHardwareFigure(const std::string& Text, uint8_t Kind, const char* Name) {
    // The bracket in the text is the only sign of auxiliary hardware that reaches this point, so
    // the result texts have to keep writing it.
    if (Text.find('(') == std::string::npos) return;
    AddCalcFigure(Kind, 0, Name, [](TList_KeisanExampleZumen& z) { z.AddText(3, "( )", 0, 0); });
}

}  // namespace

std::string JointResultText(const BuildingModel& Building, const TOverlayJointResult& R) {
    // "No result" stays an empty string, while a result without any name becomes "非表示" at the end.
    // DrawColumnCalcLabels drops the label only when both lines are hidden.
    if (R.Kind == kJointResultNone) return {};
    std::string t = R.Kind == kJointResultOwnName   ? R.Name
                    : R.Kind == kJointResultUnnamed ? std::string()
                                                    : CodeName(Building, R.Kind);
    if (!R.Aux.empty()) {
        t += "(";
        for (size_t i = 0; i < R.Aux.size(); ++i) t += (i ? "," : "") + R.Aux[i];
        t += ")";
    }
    return t.empty() ? std::string(cHidden) : t;
}

std::string BeamJointResultText(const BuildingModel& Building, const TOverlayBeamJointEnd& R) {
    std::string t = R.Kind == kJointResultOwnName   ? R.Name
                    : R.Kind == kJointResultUnnamed ? std::string()
                                                    : CodeName(Building, R.Kind);
    if (R.AuxCount > 0) t += "(" + std::to_string(R.AuxCount) + ")";
    return t;
}

// Rounded on the newtons, so that a half at the last place rounds up.
std::string KiloNewtonText(double Newtons, int32_t Decimals) {
    // The factor joins the step to kilonewtons with the wanted decimals. For 1234.5 N and 3
    // decimals it is 1, giving floor(1235.0) / 1000 = 1.235; for 4 decimals it is 10, giving
    // 1.2345.
    const double f = std::pow(10.0, Decimals - 3);
    return FloatToStrTrim(std::floor(Newtons * f + 0.5) / std::pow(10.0, Decimals));
}

bool DrawColumnCalcLabels(TExCanvas& Canvas, int32_t Mode, Integer Column, double Scale, const TPoint2D& Base,
                          uint32_t Attributes, double Height, const TDrawParam& P, TPoint2D& LeaderStart,
                          TPoint2D& End1, TPoint2D& End2, bool Draw) {
    const TCalcOverlayResults* res = CalculatedOverlayResults();
    BuildingModel& m = DrawnBuilding(P);
    if (!res || Column < 1 || Column > m.Columns.Count()) return false;
    // Results are looked up by the element number built from the record's ID, except the N-values,
    // which go by the record index.
    const Integer ofs = cOfsColumn + m.Columns[Column].ID;
    std::string lines[2];
    if (Mode == 0 || Mode == 1) {
        TOverlayJointResult head, foot;
        const bool found = Mode == 0 ? res->ColumnJointEnds(ofs, P.Floor, head, foot)
                                     : res->NValueEnds(Column, P.Floor, head, foot);
        if (!found) return false;
        lines[0] = JointResultText(DrawnBuilding(P), head);
        lines[1] = JointResultText(DrawnBuilding(P), foot);
    } else if (Mode == 2) {
        TOverlayColmJoint j;
        if (!res->ColumnJoint(ofs, P.Floor, j)) return false;
        lines[0] = KiloNewtonText(LargestRequired(j, 1), 3);
        lines[1] = KiloNewtonText(LargestRequired(j, 0), 3);
    } else {
        return false;
    }
    const TColor colour = LabelColour(P, Attributes, 177);
    const TPoint2D at{Base.X + 50000, Base.Y + 30000};
    TPoint2D left{0, 0}, right{0, 0}, l, r;
    for (int k = 0; k < 2; ++k) {
        // A hidden line is still passed on, as an empty text, so that l and r are set for it too.
        const std::string text = lines[k] == cHidden ? std::string() : lines[k];
        // Both lines share one anchor and differ in vertical alignment only: the head stands above
        // it and the foot hangs below.
        DrawMarkedText(Canvas, text, colour, Scale, Height, at, 0, 1, k == 0 ? 1 : -1, l, r, Draw, "");
        // The underline has to span the wider line, so the leftmost and rightmost ends are
        // collected over both. If the left ends are at X 100 and 80, the underline starts at 80.
        if (k == 0 || l.X < left.X) left = l;
        if (k == 0 || r.X > right.X) right = r;
    }
    if (Mode == 0 || Mode == 1) {
        // Line 1 is the head, line 2 the foot.
        const TColmRec c = m.Columns[Column];
        // The names follow the order of the lines, so JointNo2 goes with the head and JointNo1
        // with the foot.
        const std::string names[2] = {JointHardwareName(m, c.JointNo2, false), JointHardwareName(m, c.JointNo1, false)};
        const int32_t height = static_cast<int32_t>(std::lround(Height));
        for (int k = 0; k < 2; ++k) {
            if (lines[k].empty() || lines[k] == cHidden) continue;
            AddCalcFigure(kFigureHardwareText, 0, names[k],
                          [&](TList_KeisanExampleZumen& z) { z.AddText(height, lines[k], 0, 0); });
            AddAuxHardwareFigure(lines[k], 29, "補助金物");
        }
    }
    // One visible line is enough to keep the leader and underline; this test comes after both
    // lines have been handled.
    if (lines[0] == cHidden && lines[1] == cHidden) return false;
    SetPenColour(Canvas, ElementColour(P, 177, 0, 0));
    if (Draw) {
        DrawStyledSegment(Canvas, Base, LeaderGoesToFarEnd(Base, left, right) ? right : left, 0, 1);
        DrawStyledSegment(Canvas, left, right, 0, 1);
    }
    LeaderStart = Base;
    End1 = l;
    End2 = r;
    return true;
}

void DrawColumnLoadLabels(TExCanvas& Canvas, Integer Column, const TPoint2D& Point, double Scale,
                          uint32_t Attributes, double Height, const TDrawParam& P) {
    const TCalcOverlayResults* res = CalculatedOverlayResults();
    BuildingModel& m = DrawnBuilding(P);
    if (!res || Column < 1 || Column > m.Columns.Count()) return;
    TOverlayColumnLoads loads;
    if (!res->ColumnLoads(m, cOfsColumn + m.Columns[Column].ID, P.Floor, loads)) return;
    const TColor colour = LabelColour(P, Attributes, 14);
    const double step = Height * Scale;
    const std::string texts[] = {"S:" + KiloNewtonText(loads.Snow, 4), "P:" + KiloNewtonText(loads.Live, 4),
                                 "G:" + KiloNewtonText(loads.Dead, 4)};
    for (int k = 0; k < 3; ++k) {
        TPoint2D l, r;
        // Each text is one line height further up: with Height 3 and Scale 100 they sit at
        // Point.Y, +300 and +600, so the snow load is lowest and the dead load highest.
        DrawMarkedText(Canvas, texts[k], colour, Scale, Height, {Point.X, Point.Y + k * step}, 0, 1, 1, l, r, true,
                       "");
    }
}

bool DrawBeamEndCalcLabel(TExCanvas& Canvas, int32_t Mode, Integer Beam, double Scale, int32_t EndIndex,
                          const TPoint2D& EndPoint, double Angle, double Height, double Distance,
                          const TDrawParam& P, TPoint2D& LeaderStart, TPoint2D& End1, TPoint2D& End2, bool Draw) {
    const TCalcOverlayResults* res = CalculatedOverlayResults();
    BuildingModel& m = DrawnBuilding(P);
    if (!res || Beam < 1 || Beam > m.Beams.Count() || (EndIndex != 0 && EndIndex != 1)) return false;
    const TBeamRec b = m.Beams[Beam];
    // Results and the model joints are kept by the beam's ends taken in
    // its normal direction.
    TBuzaiInfoRec info{};
    FillMemberInfo(m, cOfsBeam + Beam, info);
    // For a beam drawn against its normal direction the member data and the end index are turned
    // together. Turning only one would pair an end with the joint of the other. EndPoint and Angle
    // stay as passed in, since the place on the drawing does not change.
    if (IsBackwardDirection(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y)) {
        ReverseMemberInfo(info);
        EndIndex = 1 - EndIndex;
    }
    TOverlayBeamJointEnd end;
    if (!res->BeamJointEnd(cOfsBeam + b.ID, EndIndex, end)) {
        const Integer joint = EndIndex == 0 ? info.JointNoS : info.JointNoE;
        const bool locked = ((EndIndex == 0 ? info.EndFlagsS : info.EndFlagsE) & 1u) != 0;
        return DrawEndJointLabel(Canvas, true, cOfsBeam + b.ID, Scale, static_cast<Byte>(EndIndex), EndPoint, joint,
                                 Angle, locked, Height, Distance, 0, P, LeaderStart, End1, End2, Draw);
    }
    std::string text;
    if (Mode == 0) text = BeamJointResultText(DrawnBuilding(P), end);
    else if (end.Set) text = FloatToStrTrim(std::max(end.RequiredTN[0], end.RequiredTN[1]));
    // The text runs across the beam: upright for a beam whose end Y values agree within 1e-4,
    // level for the others.
    const double angle = EqualEps(b.Line.P1.Y, b.Line.P2.Y, 1e-4) ? kPi / 2 : 0;
    const TPoint2D base{EndPoint.X + Distance * 100 * std::cos(Angle), EndPoint.Y + Distance * 100 * std::sin(Angle)};
    // The direction is first brought into 0 to 2π, because fmod keeps the sign: -π/2 becomes 3π/2.
    // Directions above 45° and up to 180° put the text above its anchor, the rest below. The 1e-12
    // margin keeps exactly 45° in the lower group and exactly 180° in the upper one.
    double a = std::fmod(Angle, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    const int32_t vert = (a > kPi / 4 + 1e-12 && a <= kPi + 1e-12) ? 1 : -1;
    DrawMarkedText(Canvas, text, ElementColour(P, 10, 0, 0), Scale, Height, base, angle, 0, vert, End1, End2, Draw,
                   "");
    AddAuxHardwareFigure(text, 30, "補助金物数");
    LeaderStart = base;
    return true;
}

bool DrawTensionCircle(TExCanvas& Canvas, int32_t Mode, Integer Column, const TPoint2D& Centre, double BaseRadius,
                       const TDrawParam& P, int32_t Style, int32_t Width) {
    const TCalcOverlayResults* res = CalculatedOverlayResults();
    BuildingModel& m = DrawnBuilding(P);
    if (!res || Column < 1 || Column > m.Columns.Count()) return false;
    const double half = m.ModuleLength / 2;
    double R = 0;
    if (Mode == 0) {
        for (const TOverlayNValue& v : res->NValues(P.Floor)) {
            if (v.Column != Column) continue;
            const double N = std::max(v.ShikuN[0], v.ShikuN[1]);
            // The radius grows linearly from BaseRadius. With BaseRadius 10000, half a module of
            // 45500 and N = 2.5 it is 10000 + 35500 * 0.5 = 27750. There is no cap, so a larger N
            // goes beyond half the module.
            if (GreaterEps(N, 0, 1e-4)) R = BaseRadius + (half - BaseRadius) * N / 5;
            // The first record of the column decides, even when its N is not positive and no
            // circle results.
            break;
        }
    } else if (Mode == 1) {
        TOverlayColmJoint j;
        if (res->ColumnJoint(cOfsColumn + m.Columns[Column].ID, P.Floor, j)) {
            // Newtons become kilonewtons here, which the divisor 50 expects: 25000 N gives T = 25
            // and half of the growth.
            const double T = std::max(LargestRequired(j, 0), LargestRequired(j, 1)) * 0.001;
            if (T > 0) R = BaseRadius + (half - BaseRadius) * T / 50;
        }
    }
    // R is still 0 when no result was found. Writing the test as a negated comparison also rejects
    // a NaN.
    if (!(R > 0) || !PlanValueSane(R)) return false;
    SetPenColour(Canvas, ElementColour(P, 181, 0, 0));
    DrawCircleHatch(Canvas, 1, Style, 5000, 1.0, Centre.X, Centre.Y, R, Width);
    DrawArcWithPen(Canvas, Style, Width, Centre.X, Centre.Y, R, 0, 2 * kPi);
    return true;
}
