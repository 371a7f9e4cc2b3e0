/*
 * Turns the closed member rings of a storey into eave lines, with one roof body number per ring
 * and one record per ring edge. The rings are built first, then the free numbers are counted and
 * the page is read; the first record is appended only after all of these have passed. The counts
 * read Model() while the records go to Building, so both must be the same model.
 */
#include "editor/commands/auto_keta.h"

#include <string>

#include "core/shapes/polygon_boolean.h"
#include "core/panels/roof_panel_readers.h"
#include "model/generation/member_rings.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/geometry/flat_roof.h"

namespace {

constexpr int kMaxId = 255;

// A number that an eave line refers to counts as taken even when no roof body has it: bodies 1 and
// 2 with eave lines on 2 and 3 leave 252.
int FreeRoofBodyIds() {
    const BuildingModel& m = Model();
    std::vector<bool> used(kMaxId + 1, false);
    for (int32_t i = 1; i <= m.RoofBodies.Count(); ++i) used[m.RoofBodies[i].ID] = true;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) used[m.Keta[i].RoofBodyID] = true;
    int n = 0;
    for (int v = 1; v <= kMaxId; ++v) n += used[size_t(v)] ? 0 : 1;
    return n;
}

int FreeEaveIds() {
    const BuildingModel& m = Model();
    std::vector<bool> used(kMaxId + 1, false);
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) used[m.Keta[i].ID] = true;
    int n = 0;
    for (int v = 1; v <= kMaxId; ++v) n += used[size_t(v)] ? 0 : 1;
    return n;
}

}  // namespace

std::vector<std::vector<TPoint2D>> BuildEaveRings(BuildingModel& Building, uint8_t Storey) {
    // The column rings (mode 1) join nothing, so nothing is cut out of these.
    const int n = BuildMemberRings(Building, Storey, 2, -1);
    std::vector<std::vector<TPoint2D>> rings;
    for (int r = 1; r <= n; ++r) {
        std::vector<TPoint2D> p;
        int32_t high = 0;
        Poly_GetP(r, p, high);
        // The closing point is in the count, so a triangle has 4 points and anything shorter
        // encloses no area.
        if (p.size() >= 4) rings.push_back(std::move(p));
    }
    Poly_FreeWork();
    return rings;
}

bool AutoPlaceKeta(BuildingModel& Building, TTF301Reader& Panel, TPanelCall Call, uint8_t Storey) {
    const std::vector<std::vector<TPoint2D>> rings = BuildEaveRings(Building, Storey);
    if (rings.empty()) return false;
    int edges = 0;
    for (const auto& r : rings) edges += static_cast<int>(r.size()) - 1;
    // Counted before the first append, so no half set is left.
    if (static_cast<int>(rings.size()) > FreeRoofBodyIds() || edges > FreeEaveIds()) {
        MessageDlg("屋根本体または桁の番号が255を超えるため、桁を自動配置できません。", mtWarning, {mbOK});
        return false;
    }
    Call.Caption = "桁の入力";
    TKetaInp1Values page;
    if (!Panel.ReadKetaInp1(Call, page)) return false;
    // One number per edge for the whole run; next goes on from ring to ring, so no entry is used
    // twice.
    const std::vector<Byte> ids = FreeKetaIds(Building, edges);
    size_t next = 0;
    for (const auto& ring : rings) {
        const Byte body = NewRoofBodyId(Building);
        // A closed rectangle has 5 points and gives 4 edges, the last one ending at the starting
        // corner.
        for (size_t k = 0; k + 1 < ring.size(); ++k) {
            TKetaRec v{};
            v.Floor = Storey;
            v.RoofBodyID = body;
            v.ID = ids[next++];
            v.SimpleInput = 0;
            v.KetaKind = page.NameIndex;
            v.PosType = page.PositionType;
            v.Height = page.Height;
            v.Overhang = page.Width;
            v.PosOffset[0] = page.OffsetX;
            v.PosOffset[1] = page.OffsetY;
            v.SlopeNum = page.SlopeNum;
            v.SlopeDen = page.SlopeDen;
            v.P1 = ring[k];
            v.P2 = ring[k + 1];
            AddKeta(Building, v, page.Name);
        }
    }
    return true;
}
