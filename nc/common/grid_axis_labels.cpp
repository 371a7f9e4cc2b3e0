/*
 * Builds number labels for the grid axes of each direction and stores them in a label override,
 * leaving the model itself unchanged. The project's work file supplies a style per direction, and
 * only styles 2 and 7 lead to labels being set. Labels are first made in counting order, then
 * reversed if asked, and last moved from plan order to record order.
 */
#include "nc/common/grid_axis_labels.h"

#include <algorithm>
#include <vector>

#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "platform/mbcs.h"

namespace {

constexpr const char* kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr size_t kLabelBytes = 10;

}  // namespace

std::string KanjiNumeral(int N) {
    const int h = N / 100;
    const int r = N % 100;
    std::string s;
    if (h == 1)
        s = "百";
    else if (h >= 2 && h <= 9)
        s = std::string(kDigits[h]) + "百";
    // A remainder of 0 adds nothing, so 100 gives 百 and 0 gives an empty string.
    if (r <= 0) return s;
    if (r <= 10) return s + kDigits[r];
    // Ten takes no leading 一: 15 is 十五, while 25 below becomes 二十五.
    if (r < 20) return s + "十" + kDigits[r - 10];
    s += std::string(kDigits[r / 10]) + "十";
    if (r % 10 != 0) s += kDigits[r % 10];
    return s;
}

void SetGridAxisLabels(TGridLabelOverride& Labels, bool Reverse, int Direction, int Style, int Count,
                       const std::vector<int32_t>& ByPlace) {
    if (Count <= 0) return;
    std::vector<std::string> v;
    v.reserve(static_cast<size_t>(Count));
    for (int n = 1; n <= Count; ++n) {
        std::string l = Style == 2 ? KanjiNumeral(n) : std::to_string(n);
        v.push_back(Cp932Cut(l, kLabelBytes));
    }
    if (Reverse) std::reverse(v.begin(), v.end());
    // With ByPlace {3, 1, 2}, record 3 gets the first label, record 1 the second. A list of
    // another size is ignored and record order stands.
    if (ByPlace.size() == v.size()) {
        std::vector<std::string> byRecord(v.size());
        for (size_t k = 0; k < ByPlace.size(); ++k) {
            const int32_t r = ByPlace[k];
            // One record number out of range drops the whole direction, because Set has not run
            // yet.
            if (r < 1 || static_cast<size_t>(r) > v.size()) return;
            byRecord[static_cast<size_t>(r - 1)] = std::move(v[k]);
        }
        v = std::move(byRecord);
    }
    Labels.Set(Direction, std::move(v));
}

void ApplyKanjiGridLabels(const BuildingModel& Building, TGridLabelOverride& Labels) {
    if (gDataDir.empty()) return;
    TDataWorkFile work;
    work.Read(gDataDir);
    const BuildingModel& m = Building;
    const Integer styles[2] = {work.Naming.XButtonDown, work.Naming.YButtonDown};
    const int32_t counts[2] = {m.AxisPosX.Count(), m.AxisPosY.Count()};
    for (int dir = 0; dir < 2; ++dir)
        if (styles[dir] == 2 || styles[dir] == 7)
            SetGridAxisLabels(Labels, styles[dir] == 7, dir, 2, counts[dir], AxisRecordsByPlace(m, dir));
}
