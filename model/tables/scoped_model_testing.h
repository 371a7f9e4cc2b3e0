#pragma once

// For tests and benchmarks only (nuperaku_model_testing, which the program
// does not link).

#include "model/tables/building_model.h"

// A fresh model installed for the life of the object. It starts from the
// building information and floor levels of the model it replaces and hands
// them back, so that settings made around it hold inside and out.
class TScopedModel {
public:
    TScopedModel();
    ~TScopedModel();
    TScopedModel(const TScopedModel&) = delete;
    TScopedModel& operator=(const TScopedModel&) = delete;
    BuildingModel& operator*() { return fModel; }
    BuildingModel* operator->() { return &fModel; }

private:
    BuildingModel fModel;
    BuildingModel* fPrev = nullptr;
};
