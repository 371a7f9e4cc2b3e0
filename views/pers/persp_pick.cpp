/*
 * Finds the projected face under the cursor and flips the selection of the model record behind it.
 * PickProjectedFace reads the screen rings in the renderer's ProjFaces, passes over colours the
 * running command does not take and keeps the face nearest the eye. TogglePickedRecord chooses a
 * table by colour number and inverts either a mark byte or a flag bit there. UpdateView empties
 * the rings, so nothing can be hit until a drawing pass has filled them again.
 */
#include "views/pers/persp_pick.h"

#include <cmath>

#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "views/pers/persp_render.h"

bool PerspPickColorAllowed(TOpeType Running, uint8_t ColorNo) {
    auto any = [ColorNo](std::initializer_list<uint8_t> L) {
        for (uint8_t c : L)
            if (c == ColorNo) return true;
        return false;
    };
    if (Running == cOpZumen_SingleT) return any({41, 42, 43, 44, 144});
    if (Running == cOpZumen_SingleY) return any({56, 61, 62, 63, 64, 145, 146, 149});
    if (Running == cOpZumen_SingleH) return any({147, 148, 150});
    return ColorNo <= 190;
}

int PickProjectedFace(const TPerspRenderer& R, float PX, float PY, TOpeType Running) {
    double best = -2147483648.0;
    int hit = -1;
    const TPoint3S p{PX, PY, 0};
    for (size_t i = 0; i < R.ProjFaces.size(); ++i) {
        const auto& ring = R.ProjFaces[i];
        const int16_t elem = R.ProjElem(i);
        // Rings repeat their first point at the end, so a triangle already has four. Element
        // numbers start at 1; the 0 that ProjElem gives for an index without an owner is dropped
        // here.
        if (ring.size() < 4 || elem <= 0 || size_t(elem) > R.Scene.Elems.size()) continue;
        // The element's own ColorNo counts, not the entry ElementColor draws with, so a member
        // shown in a flag colour is still picked as its own kind.
        if (!PerspPickColorAllowed(Running, R.ElemOf(elem).ColorNo)) continue;
        if (PointInRing2D(p, TRing3S(ring.data(), ring.size()), int(ring.size()) - 1) != 3) continue;
        TPlane3D pl;
        PlaneOf3Points(ring[0], ring[1], ring[2], pl);
        // Collinear first points give no plane and an edge-on face no depth.
        if (std::fabs(pl.Z) < 1e-12) continue;
        // The face's plane solved for Z at the cursor. Projected Z is Scale / z x 10000, so the
        // greater value is nearer: at Scale 1000, depth 2000 gives 5000 and depth 4000 gives 2500.
        const double d = -(pl.X * PX + pl.Y * PY + pl.D) / pl.Z;
        if (LessEps(best, d, 1e-4)) {
            best = d;
            hit = int(i);
        }
    }
    return hit;
}

namespace {

// Any value other than 1 becomes 1, so a mark of 2 turns on.
void ToggleByte(Byte& Mark) { Mark = Mark == 1 ? 0 : 1; }

template <class Table>
auto* RecordAt(Table& T, int32_t I) {
    return I >= 1 && I <= T.Count() ? &T[I] : nullptr;
}

// Selection byte toggled; Base x 1,000,000 + ID handed on (Base < 0: none).
template <class Table>
Integer ToggleMark(Table& T, int32_t I, int Base) {
    auto* r = RecordAt(T, I);
    if (!r) return 0;
    ToggleByte(r->Mark);
    // Records without an ID member still compile here and hand on 0.
    if constexpr (requires { r->ID; })
        if (Base >= 0) return Integer(Base) * 1000000 + r->ID;
    return 0;
}

// Bit value 2 of the flags word inverted.
template <class Table>
Integer ToggleFlag(Table& T, int32_t I, int Base) {
    auto* r = RecordAt(T, I);
    if (!r) return 0;
    r->Flags ^= 2u;
    if (Base >= 0) return Integer(Base) * 1000000 + r->ID;
    return 0;
}

}  // namespace

Integer TogglePickedRecord(BuildingModel& M, uint8_t C, int32_t I) {
    if (I <= 0) return 0;
    if (C == 37) return ToggleMark(M.NunoKiso, I, -1);
    if (C == 38) return ToggleMark(M.KisoTuka, I, -1);
    if (C == 39) return ToggleMark(M.GroundBeams, I, -1);
    if (C >= 41 && C <= 54) return ToggleMark(M.Columns, I, 6);
    if (C == 55) return ToggleFlag(M.DummyMembers, I, -1);
    if (C == 56 || C == 61 || C == 62) return ToggleMark(M.Beams, I, 2);
    // Base 0 does hand on the ID: a sill with ID 25 gives 25, a column with ID 25 gives 6000025.
    if (C == 63) return ToggleMark(M.Sills, I, 0);
    if (C == 64) return ToggleMark(M.Sleepers, I, 1);
    if (C >= 67 && C <= 75) return ToggleFlag(M.Walls, I, -1);
    if (C == 87) return ToggleMark(M.Joists, I, -1);
    if (C == 91) return ToggleMark(M.JoistLedgers, I, -1);
    if (C == 107 || C == 110 || C == 112 || (C >= 117 && C <= 120)) return ToggleFlag(M.Hagara, I, 12);
    if (C == 142) return ToggleMark(M.RoofFaces, I, -1);
    if (C == 144) return ToggleMark(M.Tuka, I, 7);
    if ((C >= 145 && C <= 149) || C == 153 || C == 154) return ToggleMark(M.Rosu, I, 3);
    if (C == 150) return ToggleMark(M.Taru, I, 8);
    if (C == 151 || C == 152) return ToggleMark(M.RoofBoards, I, -1);
    if (C == 186) return ToggleMark(M.BetaKiso, I, -1);
    return 0;
}
