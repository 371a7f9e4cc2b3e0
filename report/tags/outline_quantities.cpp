/*
 * Supplies the values of the building-outline chapter from three places: the building model, the
 * project settings and the calculation results. Rules lists them in order, using Single for one
 * labelled value, StoreyRows for a line per storey and RoofPitches for a line per distinct pitch.
 * SectionQuantityTable joins that list to the report's unit section, and the installer registers
 * one table per report. The lambdas read the model and results when a quantity is printed, so the
 * static tables hold no project data.
 */
#include "report/tags/outline_quantities.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "report/pages/report_format.h"
#include "report/composition/tag_expansion.h"
#include "report/composition/section_quantity_table.h"

namespace {

constexpr uint8_t cOutlineChapter = 3;
// Both reports use chapter 3, but their unit sections differ, so the tables cannot be shared.
constexpr int cAllowableSection = 0, cWallSection = 10;

const TKeisanBuild& Build(const TQuantityCall& C) { return C.Results.Build; }
const TDataWorkKouzou& Kouzou(const TQuantityCall& C) { return ReportProject(C.State).Kouzou; }
int StoreyCount(const TQuantityCall& C) { return C.Building.Info.FloorCount; }

// The value is printed with its unit label, unlike the storey rows, which pass false.
TChapterQuantity Single(uint8_t Source, std::function<double(const TQuantityCall&)> Value) {
    TChapterQuantity q;
    q.Single = [Source, Value = std::move(Value)](const TQuantityCall& C) {
        return FormatValue(C.Results, Source, Value(C), C.Setting, true);
    };
    return q;
}

// The Tc of the ground type the project names; an unknown type prints
// nothing.
TChapterQuantity GroundTc() {
    TChapterQuantity q;
    q.Single = [](const TQuantityCall& C) -> std::string {
        const TList_ZibanSyu* rows = ReportEnv(C.State).ZibanSyu.get();
        const int32_t type = Kouzou(C).SoilType;
        // The soil type is used directly as a zero-based index into the list, so a missing list, a
        // negative type and one equal to the count all have to stop here.
        if (!rows || type < 0 || type >= rows->Count()) return "";
        return FormatValue(C.Results, 16, rows->GetItem(type)->Tc, C.Setting, true);
    };
    return q;
}

// The distinct roof pitches, one line each: rise/run and the angle; only
// the first line keeps the text before the placeholder.
TChapterQuantity RoofPitches() {
    TChapterQuantity q;
    struct TPitch {
        double Rise, Run, Angle;
    };
    auto pitches = [](const TQuantityCall& C) {
        const TList_KeisanRosu& faces = C.Results.RoofFaces;
        const int32_t high = faces.Count();
        // Each buffer has one element more than the face count given as its bound, so there is
        // storage even with no faces. Only the first n elements are used afterwards.
        std::vector<double> rise(static_cast<size_t>(high) + 1), run(rise.size()), angle(rise.size());
        const int32_t n = faces.CollectDistinctPairs(rise.data(), high, run.data(), high, angle.data(), high);
        std::vector<TPitch> out;
        for (int32_t j = 0; j < n; ++j) out.push_back({rise[static_cast<size_t>(j)], run[static_cast<size_t>(j)],
                                                       angle[static_cast<size_t>(j)]});
        return out;
    };
    q.RowCount = [pitches](const TQuantityCall& C) { return static_cast<int>(pitches(C).size()); };
    q.Row = [pitches](const TQuantityCall& C, int R, std::string& Value) {
        // The pitches are collected afresh on each call, so nothing is kept between reports. R
        // must be below the RowCount of the same results.
        const TPitch p = pitches(C)[static_cast<size_t>(R)];
        // The angle is held in radians and converted to degrees for source 41: 0.3805 goes in as
        // about 21.8.
        Value = FloatToStrTrim(p.Rise) + "/" + FloatToStrTrim(p.Run) + "（" +
                FormatValue(C.Results, 41, p.Angle * 180 / std::numbers::pi, C.Setting, true) + "）";
        return true;
    };
    q.BlankHeadAfterFirst = true;
    return q;
}

// One line per storey, the roof row (N + 1) first; Value gives the text of
// a row, "-" where the row has none.
TChapterQuantity StoreyRows(std::function<std::string(const TQuantityCall& C, int K, int N, const TStaUnit& S)> Value) {
    TChapterQuantity q;
    // Without a storey there are no lines at all, not even the roof row.
    q.RowCount = [](const TQuantityCall& C) { return StoreyCount(C) >= 1 ? StoreyCount(C) + 1 : 0; };
    q.Row = [Value = std::move(Value)](const TQuantityCall& C, int R, std::string& Text) {
        const int n = StoreyCount(C);
        // Rows run from the top down: with two storeys, R = 0, 1, 2 gives K = 3 (the roof), 2, 1.
        Text = Value(C, n + 1 - R, n, C.Setting);
        return true;
    };
    return q;
}

std::string Mm(const TQuantityCall& C, double Internal, const TStaUnit& S) {
    // Lengths of the building model pass through Div100 to reach the unit of source 1; values
    // already in that unit must not come through here.
    return FormatValue(C.Results, 1, Div100(Internal), S, false);
}

std::vector<TChapterQuantity> Rules(bool WithTc) {
    std::vector<TChapterQuantity> q;
    q.push_back(Single(1, [](const TQuantityCall& C) { return Div100(C.Building.Info.Module); }));
    q.push_back(Single(2, [](const TQuantityCall& C) { return Kouzou(C).SnowDepth; }));
    q.push_back(Single(27, [](const TQuantityCall& C) { return Kouzou(C).SnowWeight; }));
    q.push_back(Single(0, [](const TQuantityCall& C) { return Kouzou(C).ZoneFactorZ; }));
    q.push_back(Single(17, [](const TQuantityCall& C) { return Kouzou(C).WindSpeedVo; }));
    // The rules carry no names, so their place in the list is what ties them to the unit entries.
    // This one may be left out only because the wall-quantity section has no such entry.
    if (WithTc) q.push_back(GroundTc());
    q.push_back(Single(24, [](const TQuantityCall& C) { return Kouzou(C).BearingFe; }));
    q.push_back(Single(40, [](const TQuantityCall& C) { return Build(C).SeismicGradeFactor; }));
    q.push_back(Single(40, [](const TQuantityCall& C) { return Build(C).WindGradeFactor; }));
    q.push_back(Single(40, [](const TQuantityCall& C) { return Build(C).SnowGradeFactor; }));
    q.push_back(Single(6, [](const TQuantityCall& C) { return Build(C).TotalFloorArea; }));
    q.push_back(RoofPitches());
    q.push_back(Single(3, [](const TQuantityCall& C) { return Build(C).MaxHeight; }));
    q.push_back(Single(3, [](const TQuantityCall& C) { return Build(C).EaveHeight; }));
    q.push_back(Single(1, [](const TQuantityCall& C) { return Div100(C.Building.Info.BL[1]); }));
    q.push_back(StoreyRows([](const TQuantityCall& C, int K, int N, const TStaUnit& S) -> std::string {
        const double area = Build(C).GetFloorArea(K);
        // Only the roof row turns a zero area into a dash; a storey with no area still prints its
        // zero, and a roof row with an area prints it.
        if (K == N + 1 && IsZeroEps(area)) return "-";
        return FormatValue(C.Results, 6, area, S, false);
    }));
    q.push_back(StoreyRows([](const TQuantityCall& C, int K, int N, const TStaUnit& S) -> std::string {
        // The dash for the roof row also keeps the index in bounds of the storeys: K + 1 goes no
        // higher than N + 1.
        return K == N + 1 ? "-" : Mm(C, C.Building.Info.BL[static_cast<size_t>(K) + 1], S);
    }));
    q.push_back(StoreyRows([](const TQuantityCall& C, int K, int N, const TStaUnit& S) -> std::string {
        return K == N + 1 ? "-" : Mm(C, C.Building.Info.CL[static_cast<size_t>(K)], S);
    }));
    q.push_back(StoreyRows([](const TQuantityCall& C, int K, int N, const TStaUnit& S) -> std::string {
        if (K == N + 1) return "-";
        // Both levels are in model units, so the difference is taken first and converted once.
        return Mm(C, C.Building.FloorLevels[static_cast<size_t>(K)] - C.Building.LevelHeight(K), S);
    }));
    q.push_back(StoreyRows([](const TQuantityCall& C, int K, int, const TStaUnit& S) -> std::string {
        // Here the lowest storey has the dash and the roof row has a value, the reverse of the
        // three rules above. The height goes to source 1 without Div100, unlike the model lengths.
        return K == 1 ? "-" : FormatValue(C.Results, 1, Build(C).GetAtticClearHeight(K), S, false);
    }));
    return q;
}

}  // namespace

const TChapterQuantityTable& AllowableStressOutlineQuantities() {
    static const TChapterQuantityTable table = SectionQuantityTable(cAllowableSection, Rules(true));
    return table;
}

const TChapterQuantityTable& WallQuantityOutlineQuantities() {
    static const TChapterQuantityTable table = SectionQuantityTable(cWallSection, Rules(false));
    return table;
}

void InstallOutlineChapterQuantities() {
    // Registering the address is enough, since each table is a static built on the first call of
    // its function.
    SetChapterQuantityTable(cAllowableStressReport, cOutlineChapter, &AllowableStressOutlineQuantities());
    SetChapterQuantityTable(cWallQuantityReport, cOutlineChapter, &WallQuantityOutlineQuantities());
}
