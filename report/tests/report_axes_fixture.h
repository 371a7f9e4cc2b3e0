#pragma once

// The grid of the report row tests: X0 / X1 / X2 at 0 / 1365 / 2730 mm and
// Y0 / Y1 at 0 / 910 mm, in a model of its own.

#include <initializer_list>
#include <string>
#include <utility>

#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

inline void AddReportAxis(TRecordTable<TAxisPosRec>& Table, const std::string& Label, double Coord) {
    TAxisPosRec a{};
    a.Label.set(Label);
    a.Coord = Coord;
    Table.Append(a);
}

struct TReportAxes {
    TScopedModel Model;
    explicit TReportAxes(std::initializer_list<std::pair<const char*, double>> X = {{"X0", 0}, {"X1", 136500},
                                                                                   {"X2", 273000}},
                         std::initializer_list<std::pair<const char*, double>> Y = {{"Y0", 0}, {"Y1", 91000}}) {
        for (const auto& [label, coord] : X) AddReportAxis(Model->AxisPosX, label, coord);
        for (const auto& [label, coord] : Y) AddReportAxis(Model->AxisPosY, label, coord);
    }
};
