/*
 * Judges whether generated regions and floor-beam loads still belong to the plan: items with a
 * zero flag pass at once, others need current results, and a missing results view counts as
 * current.
 */
#include "model/access/generated_regions.h"

#include "model/access/member_labels.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"

bool GeneratedOfThisPlan() {
    IModelCalcResultsView* view = ModelCalcResultsView();
    return !view || view->Current();
}

bool RegionOfThisPlan(const TPerimeterRec& R, bool GeneratedCurrent) {
    const Byte generated = R.Generated;  // a copy: the record is packed
    return generated == 0 || GeneratedCurrent;
}

bool FloorBeamLoadOfThisPlan(const TFlplBeamLoad& L, bool GeneratedCurrent) {
    return L.Generated == 0 || GeneratedCurrent;
}
