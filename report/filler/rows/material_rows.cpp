/*
 * Holds material rows apart from the table, puts them in order and appends them to Work.Zairyou,
 * and builds the joint name out of a shape name and its fastener groups. Rows enter
 * TMaterialSorter through Add or AddPair, Sort rearranges them in place, and CopyTo passes them on
 * through AddMaterialRow, so Sort has to run before CopyTo.
 */
#include "report/filler/rows/material_rows.h"

#include <utility>

#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/model_services.h"
#include "report/filler/rows/natural_compare.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;

}  // namespace

void AddMaterialRow(TStatement_Work& Work, const TMaterialRow& Row) {
    Work.Zairyou.AddRow(Row.Texts, Row.Kind, Row.Number, Row.Values);
}

void TMaterialSorter::Sort(const TKey& Key, bool ByName) {
    // Rows that came through Add alone leave fSecond empty, and the key function then receives a
    // null Second.
    const bool pairs = fSecond.size() == fFirst.size() && !fSecond.empty();
    auto key = [&](size_t I) { return Key(fFirst[I], pairs ? &fSecond[I] : nullptr); };
    const size_t n = fFirst.size();
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // Both keys are read again for each j, because an exchange may just have put another
            // row at i.
            const double ki = key(i), kj = key(j);
            bool swap = LessEps(kj, ki, cEps);
            if (!swap && ByName && EqualEps(kj, ki, cEps))
                swap = NaturalCompare(fFirst[i].Texts[0], fFirst[j].Texts[0]) > 0;
            if (!swap) continue;
            std::swap(fFirst[i], fFirst[j]);
            if (pairs) std::swap(fSecond[i], fSecond[j]);
        }
}

void TMaterialSorter::CopyTo(TStatement_Work& Work) const {
    const bool pairs = fSecond.size() == fFirst.size();
    for (size_t i = 0; i < fFirst.size(); ++i) {
        AddMaterialRow(Work, fFirst[i]);
        if (pairs) AddMaterialRow(Work, fSecond[i]);
    }
}

bool HasFasteners(std::span<const TFastenerGroup> Groups) {
    for (const TFastenerGroup& g : Groups)
        if (g.Count > 0) return true;
    return false;
}

std::string FastenerJointName(const BuildingModel& Building, int32_t JointCode,
                              std::span<const TFastenerGroup> Groups) {
    std::string name;
    if (JointCode != 0)
        if (const IModelJointNames* names = Building.JointNames) name = names->JointCodeName(JointCode & 127);
    // With the shape name S and groups of 1 P, 0 Q and 3 R the result is S＋P＋R×３; without a shape
    // name the first group gets no leading sign.
    for (const TFastenerGroup& g : Groups) {
        if (g.Count <= 0) continue;
        if (!name.empty()) name += "＋";
        name += g.FirstName;
        if (g.Count > 1) name += "×" + ToZenkaku(std::to_string(g.Count));
    }
    return name;
}

bool IsMasterHardware(int32_t JointCode) { return (JointCode & 0xFF) == 1; }
