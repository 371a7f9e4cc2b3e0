#pragma once

// A house's figures after the menu's commands, as rows a test compares or
// keeps: the joints and hardware of its members, the N values, the wall
// route's and the allowable-stress route's storey figures, the required
// tensions and the warnings, each list sorted; members named by where they
// stand relative to the house's origin (not by their record numbers), and
// a written report's text. Shared by the whole-program tests that compare
// one house's outputs with another run's or with kept files.

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_balance.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_eccentricity.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/records/keisan_wall_results.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/shell_output.h"

namespace house_figures {

// The figures' lists.
struct THouseFigures {
    std::vector<std::string> Joints, NValues, Tensions, WallFigures, AllowableFigures, Warnings;
};

inline std::string Fixed(double V) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(2);
    o << (std::fabs(V) < 0.005 ? 0.0 : V);
    return o.str();
}

// Where a member stands, relative to the house's own origin: the house
// moved by (Dx, Dy) after Quarter quarter turns anticlockwise about
// (Cx, Cy), model units, its figures taken back to where it stood.
struct TFrame {
    double Dx = 0, Dy = 0;
    int Quarter = 0;
    double Cx = 0, Cy = 0;
    bool Odd() const { return Quarter % 2 != 0; }
    // A direction turned back.
    TPoint2D TurnBack(TPoint2D V) const {
        switch (((4 - Quarter % 4) % 4 + 4) % 4) {
            case 1: return {-V.Y, V.X};
            case 2: return {-V.X, -V.Y};
            case 3: return {V.Y, -V.X};
            default: return V;
        }
    }
    TPoint2D Back(TPoint2D P) const {
        const TPoint2D v = TurnBack({P.X - Cx - Dx, P.Y - Cy - Dy});
        return {v.X + Cx, v.Y + Cy};
    }
    std::string At(TPoint2D P) const {
        const TPoint2D b = Back(P);
        return "(" + Fixed(b.X / 100) + "," + Fixed(b.Y / 100) + ")";
    }
    // A point given in metres, taken back.
    TPoint2D BackM(double X, double Y) const {
        if (Quarter % 4 == 0) return {X - Dx / 100000, Y - Dy / 100000};
        const TPoint2D b = Back({X * 100000, Y * 100000});
        return {b.X / 100000, b.Y / 100000};
    }
    // The place (m) where the house stood of a line of the placed house
    // along Y (at an X) or along X (at a Y).
    double LineBackM(bool AlongY, double At) const {
        const TPoint2D b = AlongY ? BackM(At, 0) : BackM(0, At);
        return AlongY != Odd() ? b.X : b.Y;
    }
};

inline std::vector<std::string> Sorted(std::vector<std::string> Rows) {
    std::sort(Rows.begin(), Rows.end());
    return Rows;
}

inline std::string JointText(const BuildingModel& M, Integer No) {
    const Integer at = No < 0 ? 0 : FindKanaRec(M, No);
    if (at <= 0) return " -";
    const TKanaRec k = M.Kana[at];
    return " " + std::to_string(k.Code) + ":" + Fixed(k.Values.get(0)) + "/" + Fixed(k.Values.get(1)) + "/" +
           Fixed(k.Values.get(2));
}

// A post end's tenon code names the way it lies in the plan (20 across an
// east-west beam's..., 23 along it; 24 and 25 shifted west and east, 22 and
// 21 south and north): the code where the house stood of one of the house
// turned by the frame's quarters.
inline Integer TenonCodeBack(Integer Code, const TFrame& F) {
    for (int q = ((F.Quarter % 4) + 4) % 4; q > 0; --q) switch (Code) {
            case 20: Code = 23; break;
            case 23: Code = 20; break;
            // A quarter turn anticlockwise takes west to south, south to
            // east, east to north and north to west.
            case 22: Code = 24; break;
            case 25: Code = 22; break;
            case 21: Code = 25; break;
            case 24: Code = 21; break;
            default: break;
        }
    return Code;
}

inline std::string ColumnJointText(const BuildingModel& M, Integer No, const TFrame& F) {
    const Integer at = No < 0 ? 0 : FindKanaRec(M, No);
    if (at <= 0) return " -";
    TKanaRec k = M.Kana[at];
    k.Code = TenonCodeBack(k.Code, F);
    return " " + std::to_string(k.Code) + ":" + Fixed(k.Values.get(0)) + "/" + Fixed(k.Values.get(1)) + "/" +
           Fixed(k.Values.get(2));
}

inline std::string ColumnAt(const BuildingModel& M, Integer Index, const TFrame& F) {
    if (Index < 1 || Index > M.Columns.Count()) return "column ?" + std::to_string(Index);
    const TColmRec c = M.Columns[Index];
    return "column " + F.At(c.Pos) + " " + std::to_string(+c.FloorLo) + "-" + std::to_string(+c.FloorHi);
}

inline std::string ColumnById(const BuildingModel& M, Integer Id, const TFrame& F) {
    for (Integer i = 1; i <= M.Columns.Count(); ++i)
        if (M.Columns[i].ID == Id) return ColumnAt(M, i, F);
    return Id == 0 ? "none" : "column #?";
}

inline void CollectJoints(const BuildingModel& M, const TFrame& F, THouseFigures& R) {
    for (Integer i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        R.Joints.push_back(ColumnAt(M, i, F) + ColumnJointText(M, c.JointNo1, F) + ColumnJointText(M, c.JointNo2, F));
    }
    for (Integer i = 1; i <= M.Beams.Count(); ++i) {
        const TBeamRec b = M.Beams[i];
        R.Joints.push_back("beam " + F.At(b.Line.P1) + F.At(b.Line.P2) + " " + std::to_string(+b.Floor) +
                           JointText(M, b.JointNo1) + JointText(M, b.JointNo2));
    }
    for (Integer i = 1; i <= M.HoldDowns.Count(); ++i) {
        const THoldDownRec h = M.HoldDowns[i];
        R.Joints.push_back("hold-down " + ColumnById(M, h.LowerColumnID, F) + " / " +
                           ColumnById(M, h.UpperColumnID, F) + " " + std::to_string(h.HardwareCode));
    }
    R.Joints = Sorted(R.Joints);
}

inline std::string Fixed3(double V) {
    const double r = std::round(V * 1000) / 1000;
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(3);
    o << (r == 0 ? 0.0 : r);
    return o.str();
}

inline void CollectNValues(const TKeisanMain& K, const BuildingModel& M, const TFrame& F, THouseFigures& R) {
    for (const auto& n : K.NValues)
        for (const auto& d : n->Storeys) {
            const auto* x = F.Odd() ? d->DirY.get() : d->DirX.get();
            const auto* y = F.Odd() ? d->DirX.get() : d->DirY.get();
            std::string row = ColumnAt(M, n->ColumnIndex, F) + " storey " + std::to_string(+d->Storey) + " X " +
                              Fixed3(x->NValue) + " Y " + Fixed3(y->NValue);
            for (int end = 0; end < 2; ++end) {
                const TKeisanNValueShiku& j = *d->GetShiku(end);
                row += " | " + std::to_string(TenonCodeBack(j.JointKind, F)) + " " + PathToUtf8(j.HardwareName) + " " +
                       Fixed3(j.JointRatio);
            }
            R.NValues.push_back(row);
        }
    R.NValues = Sorted(R.NValues);
}

// A turned house's senses: where the house stood, the sense along +X, -X,
// +Y, -Y is that of the placed house's direction it turned into.
inline void CollectTensions(const TKeisanMain& K, THouseFigures& R, const TFrame& F = {}) {
    for (const auto& j : K.ColmJoints) {
        std::string row = "storey " + std::to_string(+j->Storey);
        const TColmJointDataPM* by[2][2] = {{j->DataX->Plus.get(), j->DataX->Minus.get()},
                                             {j->DataY->Plus.get(), j->DataY->Minus.get()}};
        for (const TPoint2D stood : {TPoint2D{1, 0}, TPoint2D{-1, 0}, TPoint2D{0, 1}, TPoint2D{0, -1}}) {
            // The placed direction whose turn back is the direction stood.
            TPoint2D placed = stood;
            for (const TPoint2D d : {TPoint2D{1, 0}, TPoint2D{-1, 0}, TPoint2D{0, 1}, TPoint2D{0, -1}}) {
                const TPoint2D b = F.TurnBack(d);
                if (b.X == stood.X && b.Y == stood.Y) placed = d;
            }
            const TColmJointDataPM* pm = by[placed.X == 0 ? 1 : 0][placed.X + placed.Y > 0 ? 0 : 1];
            row += " " + Fixed3(pm->GetRequiredT(0)) + "," + Fixed3(pm->GetRequiredT(1));
        }
        R.Tensions.push_back(row);
    }
    R.Tensions = Sorted(R.Tensions);
}

inline std::string Fixed6(double V) {
    const double r = std::round(V * 1e6) / 1e6;
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(6);
    o << (r == 0 ? 0.0 : r);
    return o.str();
}

// The wall-quantity route's figures of every storey: the 令46条 quantities,
// ratios and verdicts, the wall lines, the centres and the eccentricity, and
// the quarter strips. Places (m) are taken from the house's own origin;
// every other figure as stored. A house turned a quarter gives its figures
// of Y as those of X where it stood, and the other way round.
inline void CollectWallFigures(const TKeisanMain& K, const BuildingModel& M, const TFrame& F, THouseFigures& R) {
    const TKeisanWallComp& c = K.WallComp;
    const bool odd = F.Odd();
    for (int s = 1; s <= M.Info.FloorCount; ++s) {
        const std::string at = "storey " + std::to_string(s) + " ";
        // Y then X as the house stood.
        const auto yx = [&](double (TKeisanWallComp::*Y)(int64_t) const, double (TKeisanWallComp::*X)(int64_t) const) {
            const double y = (c.*Y)(s), x = (c.*X)(s);
            return odd ? std::vector<double>{x, y} : std::vector<double>{y, x};
        };
        std::vector<double> v = {c.GetSeismicUnitReqWall(s), c.GetSeismicReqWall(s)};
        for (const auto& p : {yx(&TKeisanWallComp::GetWindReqWallY, &TKeisanWallComp::GetWindReqWallX),
                              yx(&TKeisanWallComp::GetExistWallY, &TKeisanWallComp::GetExistWallX),
                              yx(&TKeisanWallComp::GetSeismicRatioY, &TKeisanWallComp::GetSeismicRatioX),
                              yx(&TKeisanWallComp::GetWindRatioY, &TKeisanWallComp::GetWindRatioX),
                              yx(&TKeisanWallComp::GetStiff2ndMomentY, &TKeisanWallComp::GetStiff2ndMomentX)})
            v.insert(v.end(), p.begin(), p.end());
        v.push_back(c.GetTorsionStiffY(s));
        for (const auto& p : {yx(&TKeisanWallComp::GetElasticRadiusY, &TKeisanWallComp::GetElasticRadiusX),
                              yx(&TKeisanWallComp::GetEccentDistY, &TKeisanWallComp::GetEccentDistX),
                              yx(&TKeisanWallComp::GetEccentRatioY, &TKeisanWallComp::GetEccentRatioX)})
            v.insert(v.end(), p.begin(), p.end());
        v.push_back(K.Build.GetFloorArea(s));
        v.push_back(odd ? K.Build.GetElevAreaY(s) : K.Build.GetElevAreaX(s));
        v.push_back(odd ? K.Build.GetElevAreaX(s) : K.Build.GetElevAreaY(s));
        const TPoint2D g = F.BackM(K.Build.GetCumCentroidX(s), K.Build.GetCumCentroidY(s));
        v.push_back(g.X), v.push_back(g.Y);
        std::string row = at + "wall";
        for (const double x : v) row += " " + Fixed6(x);
        // Kept to the millimetre, the centres of rigidity.
        const TPoint2D r = F.BackM(c.GetStiffCentreY(s), c.GetStiffCentreX(s));
        row += " " + Fixed3(r.X) + " " + Fixed3(r.Y);
        const uint8_t oks[4] = {c.GetSeismicOkY(s), c.GetSeismicOkX(s), c.GetWindOkY(s), c.GetWindOkX(s)};
        for (int k = 0; k < 4; ++k) row += " " + std::to_string(oks[odd ? k ^ 1 : k] != 0);
        R.WallFigures.push_back(row);
        for (const bool y : {true, false}) {
            const bool placedY = y != odd;
            const TList_KeisanWallCompTori& lines = placedY ? *c.GetWallLinesY(s) : *c.GetWallLinesX(s);
            for (const auto& l : lines)
                R.WallFigures.push_back(at + (y ? "Y line " : "X line ") + Fixed6(F.LineBackM(placedY, l->Position)) +
                                        " " + Fixed6(l->ExistWall) + " walls " + std::to_string(l->WallIndices.Count()));
        }
        for (const bool x : {true, false}) {
            const bool placedX = x != odd;
            const TKeisanBalanceXY& b = placedX ? *K.Balance.GetBalanceX(s) : *K.Balance.GetBalanceY(s);
            std::string strip = at + (x ? "X" : "Y") + " quarters " + Fixed6(b.WallRateRatio46) + " " +
                                std::to_string(b.BothSidesOk46 != 0) + std::to_string(b.WallRateOk46 != 0);
            // The strips of X lie at a Y; the far one first, as the plus side is.
            std::vector<std::pair<double, const TKeisanBalancePlusMnus*>> sides;
            for (const TKeisanBalancePlusMnus* z : {b.PlusSide.get(), b.MinusSide.get()})
                sides.push_back({F.LineBackM(!placedX, z->Position), z});
            if (F.Quarter != 0 && sides[0].first < sides[1].first) std::swap(sides[0], sides[1]);
            for (const auto& [place, z] : sides)
                for (const double v : {place, z->Area, z->FloorAreaForWalls, z->ReqWall, z->ExistWall46,
                                       z->SufficiencyRatio46})
                    strip += " " + Fixed6(v);
            R.WallFigures.push_back(strip);
        }
    }
    R.WallFigures = Sorted(R.WallFigures);
}

// The allowable-stress route's storey figures (Eccent) of both directions
// and senses: every figure but the first moments, which are about the
// plan's origin by their nature; the centres from the house's origin (a
// house turned a quarter gives its figures of Y as those of X).
inline void CollectAllowableFigures(const TKeisanMain& K, const BuildingModel& M, const TFrame& F, THouseFigures& R) {
    // The forces of Y meet the storey at an X: a place along the storey
    // (m) of the placed house's direction, where it stood.
    const auto stood = [&F](bool StoodY, double V) { return F.LineBackM(StoodY != F.Odd(), V); };
    for (int s = 1; s <= M.Info.FloorCount; ++s)
        for (const bool y : {true, false}) {
            const bool placedY = y != F.Odd();
            const TKeisanEccentData& e = placedY ? *K.Eccent.GetDataY(s) : *K.Eccent.GetDataX(s);
            if (e.CumSeismicWeight == 0) {
                R.AllowableFigures.push_back("storey " + std::to_string(s) + (y ? " Y" : " X") + " none");
                continue;
            }
            std::string row = "storey " + std::to_string(s) + (y ? " Y " : " X ") + Fixed6(e.SeismicWeight) + " " +
                              Fixed6(e.CumSeismicWeight) + " " + Fixed6(stood(y, e.SeismicWeightCentroid));
            // The spans' sides lie across the lines: a turn that takes the
            // side axis where the house stood against the placed one's
            // exchanges α1 and α2 (so Cα becomes 1 − Cα) and turns the
            // torsion's sense.
            const TPoint2D side = F.TurnBack(placedY ? TPoint2D{1, 0} : TPoint2D{0, 1});
            const bool swapped = side.X + side.Y < 0;
            for (int sense = 0; sense < 2; ++sense) {
                const auto add = [&](const char* Name, double V) {
                    const std::string n = Name;
                    if (swapped) {
                        if (n == "Alpha1") V = e.GetAlpha2(sense);
                        else if (n == "Alpha2") V = e.GetAlpha1(sense);
                        else if (n == "WindAlpha1") V = e.GetWindAlpha2(sense);
                        else if (n == "WindAlpha2") V = e.GetWindAlpha1(sense);
                        else if (n == "CAlpha" || n == "WindCAlpha") V = 1 - V;
                        else if (n.find("TorsionMe") != std::string::npos || n.find("CorrectionDQ") != std::string::npos)
                            V = -V;
                    }
                    row += std::string(" ") + Name + "=" + Fixed6(V);
                };
#define SAME_HOUSE_FIELD(Field, Setter, Digit) add(#Field, e.Get##Field(sense));
                KEISAN_ECCENT_SENSE_A(SAME_HOUSE_FIELD)
                KEISAN_ECCENT_SENSE_B(SAME_HOUSE_FIELD)
                KEISAN_ECCENT_SENSE_C(SAME_HOUSE_FIELD)
#undef SAME_HOUSE_FIELD
                row += " ok " + std::to_string(e.GetSeismicJudgeOk(sense)) + std::to_string(e.GetWindJudgeOk(sense));
            }
            R.AllowableFigures.push_back(row);
        }
    // The moments about the origin and the centres as places are left out
    // above; the centres come again from the house's origin.
    for (std::string& row : R.AllowableFigures) {
        std::string kept;
        std::istringstream words(row);
        for (std::string w; words >> w;) {
            const bool moment = w.find("1stMoment=") != std::string::npos;
            const bool place = w.rfind("WindCentroid=", 0) == 0 || w.rfind("StiffnessCentre=", 0) == 0;
            if (moment) continue;
            if (place) {
                const size_t eq = w.find('=');
                const double v = std::stod(w.substr(eq + 1));
                w = w.substr(0, eq + 1) + Fixed6(stood(row.find(" Y ") != std::string::npos, v));
            }
            kept += (kept.empty() ? "" : " ") + w;
        }
        row = kept;
    }
    R.AllowableFigures = Sorted(R.AllowableFigures);
}

// The warnings a route leaves, by code, storey and texts (not by the
// element's record number).
inline void CollectWarnings(const TList_KeisanWarning& W, const char* Route, THouseFigures& R) {
    for (int32_t i = 0; i < W.Count(); ++i) {
        const TKeisanWarning& w = *W.GetItem(i);
        R.Warnings.push_back(std::string(Route) + " " + std::to_string(w.Code) + " storey " +
                             std::to_string(+w.Storey) + " " + PathToUtf8(w.Prefix) + " " + PathToUtf8(w.Detail));
    }
}

// The lines of every file of a tree, each named by its file, sorted: the
// files hold the members in the order of the records.
inline std::vector<std::string> TreeLines(const std::map<std::string, std::string>& Tree) {
    return Sorted(FileTreeLines(Tree));
}

// A written report's text without the line stamping each page with the
// time of writing (yyyymmdd-hhmmss).
inline std::string ReportText(const std::string& Pdf) {
    std::istringstream lines(ShellOutput("pdftotext -layout '" + Pdf + "' - 2>/dev/null"));
    std::string line, out;
    while (std::getline(lines, line)) {
        const size_t a = line.find_first_not_of(" \f");
        const std::string t = a == std::string::npos ? std::string() : line.substr(a);
        const bool stamp = t.size() == 15 && t[8] == '-' &&
                           std::all_of(t.begin(), t.end(), [](char C) { return C == '-' || (C >= '0' && C <= '9'); });
        if (stamp) continue;
        // The words of the line: pdftotext lays the columns out by the
        // glyphs' places, which a figure beside them may shift by a space.
        std::istringstream words(line);
        std::string w, joined;
        while (words >> w) joined += (joined.empty() ? "" : " ") + w;
        if (!joined.empty()) out += joined + "\n";
    }
    return out;
}

}  // namespace house_figures
