/*
 * Turns a probed roof candidate into a height: the eave record lowers it first and the level
 * record's Z comes off last, each skipped when its record number lies outside 1..Count.
 */
#include "model/access/roof_height_probe.h"

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

Double RoofAdjustedHeight(const BuildingModel& m, const RoofHeightProbeRec& Probe, Double Width) {
    const size_t i = Probe.Chosen < 5 ? Probe.Chosen : 0;
    Double h = Probe.Height[i];
    const int32_t k = Probe.KetaRec[i];
    if (k > 0 && k <= m.Keta.Count()) {
        const TKetaRec keta = m.Keta[k];
        // A flat eave line has no run: nothing to lower along it.
        const Double slope = static_cast<Double>(SafeDiv(keta.SlopeNum, keta.SlopeDen));
        // At a slope of 0.4, a Width of 10500 takes off 5250 * 0.4 = 2100.
        if (keta.PosType == 1) h -= Width / 2 * slope;
        if (!IsZeroEps(keta.PosOffset[1])) h -= keta.PosOffset[1];
        if (!IsZeroEps(keta.PosOffset[0])) h -= keta.PosOffset[0] * slope;
    }
    const int32_t g = Probe.GridRec[i];
    if (g > 0 && g <= m.Grids.Count()) return h - m.Grids[g].Z;
    return h;
}
