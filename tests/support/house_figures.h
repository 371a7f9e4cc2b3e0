#pragma once

// A house's figures after the menu's commands, as lines a test compares or
// keeps: the joints and hardware of its members, the N values, the wall
// route's and the allowable-stress route's storey figures, the required
// tensions and the warnings; one named value a line ("<member or storey>
// <figure> = <value>"), so that a changed figure reads alone in a diff, the
// members or storeys sorted and named by where they stand relative to the
// house's origin (not by their record numbers); and a written report's text. Shared by the whole-program tests that compare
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
#include "model/tables/element_bases.h"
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

// One member's or storey's figures: its key and its named values.
struct TNamedFigures {
    std::string Key;
    std::vector<std::pair<std::string, std::string>> Values;
    void Add(const std::string& Name, const std::string& Value) { Values.emplace_back(Name, Value); }
    bool operator<(const TNamedFigures& O) const {
        return Key != O.Key ? Key < O.Key : Values < O.Values;
    }
};

// The rows in the order of their keys, one named value a line ("-" for an
// empty one, as a hardware name none was chosen for).
inline void AddNamed(std::vector<TNamedFigures> Rows, std::vector<std::string>& Out) {
    std::sort(Rows.begin(), Rows.end());
    for (const TNamedFigures& r : Rows)
        for (const auto& [name, value] : r.Values) Out.push_back(r.Key + " " + name + " = " + (value.empty() ? "-" : value));
}

// A joint's code and values, or "-" for none, as the End's.
inline void AddJoint(TNamedFigures& Row, const char* End, const BuildingModel& M, Integer No, const TFrame* F) {
    const Integer at = No < 0 ? 0 : FindKanaRec(M, No);
    const std::string end = std::string(End) + " joint";
    if (at <= 0) return Row.Add(end, "-");
    TKanaRec k = M.Kana[at];
    if (F) k.Code = TenonCodeBack(k.Code, *F);
    Row.Add(end + " code", std::to_string(k.Code));
    for (int i = 0; i < 3; ++i) Row.Add(end + " value " + std::to_string(i + 1), Fixed(k.Values.get(i)));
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
    std::vector<TNamedFigures> rows;
    for (Integer i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        TNamedFigures& r = rows.emplace_back(TNamedFigures{ColumnAt(M, i, F), {}});
        AddJoint(r, "end 1", M, c.JointNo1, &F);
        AddJoint(r, "end 2", M, c.JointNo2, &F);
    }
    for (Integer i = 1; i <= M.Beams.Count(); ++i) {
        const TBeamRec b = M.Beams[i];
        TNamedFigures& r =
            rows.emplace_back(TNamedFigures{"beam " + F.At(b.Line.P1) + F.At(b.Line.P2) + " " + std::to_string(+b.Floor), {}});
        AddJoint(r, "end 1", M, b.JointNo1, nullptr);
        AddJoint(r, "end 2", M, b.JointNo2, nullptr);
    }
    for (Integer i = 1; i <= M.HoldDowns.Count(); ++i) {
        const THoldDownRec h = M.HoldDowns[i];
        rows.push_back({"hold-down " + ColumnById(M, h.LowerColumnID, F) + " / " + ColumnById(M, h.UpperColumnID, F),
                        {{"hardware", std::to_string(h.HardwareCode)}}});
    }
    AddNamed(std::move(rows), R.Joints);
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
    std::vector<TNamedFigures> rows;
    for (const auto& n : K.NValues)
        for (const auto& d : n->Storeys) {
            const auto* x = F.Odd() ? d->DirY.get() : d->DirX.get();
            const auto* y = F.Odd() ? d->DirX.get() : d->DirY.get();
            TNamedFigures& r = rows.emplace_back(
                TNamedFigures{ColumnAt(M, n->ColumnIndex, F) + " storey " + std::to_string(+d->Storey), {}});
            r.Add("N X", Fixed3(x->NValue));
            r.Add("N Y", Fixed3(y->NValue));
            for (int end = 0; end < 2; ++end) {
                const TKeisanNValueShiku& j = *d->GetShiku(end);
                const std::string at = "end " + std::to_string(end + 1) + " ";
                r.Add(at + "joint kind", std::to_string(TenonCodeBack(j.JointKind, F)));
                r.Add(at + "hardware", PathToUtf8(j.HardwareName));
                r.Add(at + "joint ratio", Fixed3(j.JointRatio));
            }
        }
    AddNamed(std::move(rows), R.NValues);
}

// A turned house's senses: where the house stood, the sense along +X, -X,
// +Y, -Y is that of the placed house's direction it turned into.
inline void CollectTensions(const TKeisanMain& K, const BuildingModel& M, THouseFigures& R, const TFrame& F = {}) {
    std::vector<TNamedFigures> rows;
    for (const auto& j : K.ColmJoints) {
        TNamedFigures& r = rows.emplace_back(TNamedFigures{
            ColumnAt(M, j->OfsIndex - OfsAddress(kBaseColumn, 0), F) + " storey " + std::to_string(+j->Storey), {}});
        const TColmJointDataPM* by[2][2] = {{j->DataX->Plus.get(), j->DataX->Minus.get()},
                                             {j->DataY->Plus.get(), j->DataY->Minus.get()}};
        const char* senses[] = {"+X", "-X", "+Y", "-Y"};
        int k = 0;
        for (const TPoint2D stood : {TPoint2D{1, 0}, TPoint2D{-1, 0}, TPoint2D{0, 1}, TPoint2D{0, -1}}) {
            // The placed direction whose turn back is the direction stood.
            TPoint2D placed = stood;
            for (const TPoint2D d : {TPoint2D{1, 0}, TPoint2D{-1, 0}, TPoint2D{0, 1}, TPoint2D{0, -1}}) {
                const TPoint2D b = F.TurnBack(d);
                if (b.X == stood.X && b.Y == stood.Y) placed = d;
            }
            const TColmJointDataPM* pm = by[placed.X == 0 ? 1 : 0][placed.X + placed.Y > 0 ? 0 : 1];
            for (int end = 0; end < 2; ++end)
                r.Add(std::string("tension ") + senses[k] + " end " + std::to_string(end + 1), Fixed3(pm->GetRequiredT(end)));
            ++k;
        }
    }
    AddNamed(std::move(rows), R.Tensions);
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
    std::vector<TNamedFigures> rows;
    for (int s = 1; s <= M.Info.FloorCount; ++s) {
        const std::string at = "storey " + std::to_string(s) + " ";
        TNamedFigures& w = rows.emplace_back(TNamedFigures{at + "wall", {}});
        // Y then X as the house stood.
        const auto yx = [&](const char* Name, double (TKeisanWallComp::*Y)(int64_t) const,
                            double (TKeisanWallComp::*X)(int64_t) const) {
            const double y = (c.*Y)(s), x = (c.*X)(s);
            w.Add(std::string(Name) + " Y", Fixed6(odd ? x : y));
            w.Add(std::string(Name) + " X", Fixed6(odd ? y : x));
        };
        w.Add("seismic required per area", Fixed6(c.GetSeismicUnitReqWall(s)));
        w.Add("seismic required", Fixed6(c.GetSeismicReqWall(s)));
        yx("wind required", &TKeisanWallComp::GetWindReqWallY, &TKeisanWallComp::GetWindReqWallX);
        yx("existing", &TKeisanWallComp::GetExistWallY, &TKeisanWallComp::GetExistWallX);
        yx("seismic ratio", &TKeisanWallComp::GetSeismicRatioY, &TKeisanWallComp::GetSeismicRatioX);
        yx("wind ratio", &TKeisanWallComp::GetWindRatioY, &TKeisanWallComp::GetWindRatioX);
        yx("second moment of stiffness", &TKeisanWallComp::GetStiff2ndMomentY, &TKeisanWallComp::GetStiff2ndMomentX);
        w.Add("torsional stiffness", Fixed6(c.GetTorsionStiffY(s)));
        yx("elastic radius", &TKeisanWallComp::GetElasticRadiusY, &TKeisanWallComp::GetElasticRadiusX);
        yx("eccentric distance", &TKeisanWallComp::GetEccentDistY, &TKeisanWallComp::GetEccentDistX);
        yx("eccentricity ratio", &TKeisanWallComp::GetEccentRatioY, &TKeisanWallComp::GetEccentRatioX);
        w.Add("floor area", Fixed6(K.Build.GetFloorArea(s)));
        w.Add("elevation area X", Fixed6(odd ? K.Build.GetElevAreaY(s) : K.Build.GetElevAreaX(s)));
        w.Add("elevation area Y", Fixed6(odd ? K.Build.GetElevAreaX(s) : K.Build.GetElevAreaY(s)));
        const TPoint2D g = F.BackM(K.Build.GetCumCentroidX(s), K.Build.GetCumCentroidY(s));
        w.Add("centre of gravity X", Fixed6(g.X));
        w.Add("centre of gravity Y", Fixed6(g.Y));
        // Kept to the millimetre, the centres of rigidity.
        const TPoint2D r = F.BackM(c.GetStiffCentreY(s), c.GetStiffCentreX(s));
        w.Add("centre of rigidity X", Fixed3(r.X));
        w.Add("centre of rigidity Y", Fixed3(r.Y));
        const uint8_t oks[4] = {c.GetSeismicOkY(s), c.GetSeismicOkX(s), c.GetWindOkY(s), c.GetWindOkX(s)};
        const char* okNames[4] = {"seismic ok Y", "seismic ok X", "wind ok Y", "wind ok X"};
        for (int k = 0; k < 4; ++k) w.Add(okNames[k], std::to_string(oks[odd ? k ^ 1 : k] != 0));
        for (const bool y : {true, false}) {
            const bool placedY = y != odd;
            const TList_KeisanWallCompTori& lines = placedY ? *c.GetWallLinesY(s) : *c.GetWallLinesX(s);
            for (const auto& l : lines)
                rows.push_back({at + (y ? "Y line " : "X line ") + Fixed6(F.LineBackM(placedY, l->Position)),
                                {{"existing", Fixed6(l->ExistWall)}, {"walls", std::to_string(l->WallIndices.Count())}}});
        }
        for (const bool x : {true, false}) {
            const bool placedX = x != odd;
            const TKeisanBalanceXY& b = placedX ? *K.Balance.GetBalanceX(s) : *K.Balance.GetBalanceY(s);
            TNamedFigures& q = rows.emplace_back(TNamedFigures{at + (x ? "X" : "Y") + " quarters", {}});
            q.Add("wall rate ratio", Fixed6(b.WallRateRatio46));
            q.Add("both sides ok", std::to_string(b.BothSidesOk46 != 0));
            q.Add("wall rate ok", std::to_string(b.WallRateOk46 != 0));
            // The strips of X lie at a Y; the far one first, as the plus side is.
            std::vector<std::pair<double, const TKeisanBalancePlusMnus*>> sides;
            for (const TKeisanBalancePlusMnus* z : {b.PlusSide.get(), b.MinusSide.get()})
                sides.push_back({F.LineBackM(!placedX, z->Position), z});
            if (F.Quarter != 0 && sides[0].first < sides[1].first) std::swap(sides[0], sides[1]);
            const char* sideNames[2] = {"plus side ", "minus side "};
            for (int k = 0; k < 2; ++k) {
                const auto& [place, z] = sides[static_cast<size_t>(k)];
                const std::string side = sideNames[k];
                q.Add(side + "place", Fixed6(place));
                q.Add(side + "area", Fixed6(z->Area));
                q.Add(side + "floor area for walls", Fixed6(z->FloorAreaForWalls));
                q.Add(side + "required", Fixed6(z->ReqWall));
                q.Add(side + "existing", Fixed6(z->ExistWall46));
                q.Add(side + "sufficiency ratio", Fixed6(z->SufficiencyRatio46));
            }
        }
    }
    AddNamed(std::move(rows), R.WallFigures);
}

// The allowable-stress route's storey figures (Eccent) of both directions
// and senses: every figure but the first moments, which are about the
// plan's origin by their nature; the centres from the house's origin (a
// house turned a quarter gives its figures of Y as those of X).
inline void CollectAllowableFigures(const TKeisanMain& K, const BuildingModel& M, const TFrame& F, THouseFigures& R) {
    // The forces of Y meet the storey at an X: a place along the storey
    // (m) of the placed house's direction, where it stood.
    const auto stood = [&F](bool StoodY, double V) { return F.LineBackM(StoodY != F.Odd(), V); };
    std::vector<TNamedFigures> rows;
    for (int s = 1; s <= M.Info.FloorCount; ++s)
        for (const bool y : {true, false}) {
            const bool placedY = y != F.Odd();
            const TKeisanEccentData& e = placedY ? *K.Eccent.GetDataY(s) : *K.Eccent.GetDataX(s);
            TNamedFigures& r = rows.emplace_back(TNamedFigures{"storey " + std::to_string(s) + (y ? " Y" : " X"), {}});
            if (e.CumSeismicWeight == 0) {
                r.Add("figures", "none");
                continue;
            }
            r.Add("SeismicWeight", Fixed6(e.SeismicWeight));
            r.Add("CumSeismicWeight", Fixed6(e.CumSeismicWeight));
            r.Add("SeismicWeightCentroid", Fixed6(stood(y, e.SeismicWeightCentroid)));
            // The spans' sides lie across the lines: a turn that takes the
            // side axis where the house stood against the placed one's
            // exchanges α1 and α2 (so Cα becomes 1 − Cα) and turns the
            // torsion's sense.
            const TPoint2D side = F.TurnBack(placedY ? TPoint2D{1, 0} : TPoint2D{0, 1});
            const bool swapped = side.X + side.Y < 0;
            for (int sense = 0; sense < 2; ++sense) {
                const std::string in = sense == 0 ? "(+) " : "(-) ";
                const auto add = [&](const char* Name, double V) {
                    const std::string n = Name;
                    // The moments about the origin are left out.
                    if (n.find("1stMoment") != std::string::npos) return;
                    if (swapped) {
                        if (n == "Alpha1") V = e.GetAlpha2(sense);
                        else if (n == "Alpha2") V = e.GetAlpha1(sense);
                        else if (n == "WindAlpha1") V = e.GetWindAlpha2(sense);
                        else if (n == "WindAlpha2") V = e.GetWindAlpha1(sense);
                        else if (n == "CAlpha" || n == "WindCAlpha") V = 1 - V;
                        else if (n.find("TorsionMe") != std::string::npos || n.find("CorrectionDQ") != std::string::npos)
                            V = -V;
                    }
                    // The centres as places, from the house's origin.
                    if (n == "WindCentroid" || n == "StiffnessCentre") V = stood(y, V);
                    r.Add(in + Name, Fixed6(V));
                };
#define SAME_HOUSE_FIELD(Field, Setter, Digit) add(#Field, e.Get##Field(sense));
                KEISAN_ECCENT_SENSE_A(SAME_HOUSE_FIELD)
                KEISAN_ECCENT_SENSE_B(SAME_HOUSE_FIELD)
                KEISAN_ECCENT_SENSE_C(SAME_HOUSE_FIELD)
#undef SAME_HOUSE_FIELD
                r.Add(in + "seismic ok", std::to_string(e.GetSeismicJudgeOk(sense)));
                r.Add(in + "wind ok", std::to_string(e.GetWindJudgeOk(sense)));
            }
        }
    AddNamed(std::move(rows), R.AllowableFigures);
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
