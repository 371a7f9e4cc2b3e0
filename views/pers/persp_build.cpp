#include "views/pers/persp_build.h"

#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "views/pers/persp_patterns.h"
#include "platform/exceptions.h"
#include "views/pers/persp_scene.h"

namespace {

// Scene elements keep 16-bit record indexes.
int16_t Idx(int32_t I) {
    if (I > 32767) throw ERangeError("Range check error");
    return int16_t(I);
}

}  // namespace

TPerspKindColor PerspColumnKind(int ColmType) {
    if (ColmType == 0) return {431, 41};
    if (ColmType == 2) return {433, 43};
    if (ColmType == 3) return {434, 44};
    // Colour 45 is skipped: type 4 takes 46.
    if (ColmType >= 4 && ColmType <= 12) return {uint16_t(435 + ColmType - 4), uint8_t(46 + ColmType - 4)};
    return {432, 42};
}

TPerspKindColor PerspBeamKind(int BeamType) {
    if (BeamType == 2) return {445, 61};
    if (BeamType == 3) return {446, 62};
    return {444, 56};
}

TPerspKindColor PerspWallKind(int WallType) {
    if (WallType >= 0 && WallType <= 4) return {uint16_t(449 + WallType), uint8_t(67 + WallType)};
    if (WallType == 5) return {454, 72};
    if (WallType == 6) return {455, 73};
    if (WallType == 8) return {456, 74};
    if (WallType == 9) return {457, 75};
    return {};
}

TPerspKindVisible PerspKindVisible(const TPerspPatterns& Patterns) {
    TPerspKindVisible v{};
    for (int i = 0; i < Patterns.KindList.Count(); ++i) {
        const int k = Patterns.KindList.Items(i)->Item;
        if (k >= 0 && k < cDrawItemCount) v[size_t(k)] = Patterns.IsShown(k);
    }
    return v;
}

void BuildPerspMembers(TPerspScene& Scene, const BuildingModel& Model, const TPerspKindVisible& Visible,
                       const std::function<bool(int)>& FloorShown) {
    auto shown = [&](int Floor) { return !FloorShown || FloorShown(Floor); };
    auto visible = [&](uint16_t Kind) { return Kind > 0 && Kind < cDrawItemCount && Visible[Kind]; };

    for (int32_t i = 1; i <= Model.Columns.Count(); ++i) {
        const TColmRec& c = Model.Columns[i];
        const TPerspKindColor k = PerspColumnKind(c.ColmType);
        if (!shown(c.FloorLo) || !visible(k.Kind)) continue;
        Scene.AddPostBox(c.Pos, c.FloorLo, c.FloorHi, int32_t(c.Flags), c.Mark, Idx(i), k.Kind,
                         k.ColorNo, c.Z2, c.Z1, c.Angle, c.Width, c.Depth);
    }
    // Sills and sleepers stand on the first floor's button.
    auto sills = [&](const TRecordTable<TSillRec>& T, uint16_t Kind, uint8_t ColorNo) {
        if (!visible(Kind) || !shown(1)) return;
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const TSillRec& s = T[i];
            Scene.AddBeamBox(s.Line.P1, s.Line.P2, 1, int32_t(s.Flags), s.Mark, Idx(i), Kind,
                             ColorNo, s.Z, s.Z, s.Depth, s.Width);
        }
    };
    sills(Model.Sleepers, 448, 64);
    sills(Model.Sills, 447, 63);
    for (int32_t i = 1; i <= Model.Beams.Count(); ++i) {
        const TBeamRec& b = Model.Beams[i];
        const TPerspKindColor k = PerspBeamKind(b.BeamType);
        if (!shown(b.Floor) || !visible(k.Kind)) continue;
        Scene.AddBeamBox(b.Line.P1, b.Line.P2, b.Floor, int32_t(b.Flags), b.Mark, Idx(i), k.Kind,
                         k.ColorNo, b.Z, b.Z, b.Depth, b.Width);
    }
    if (visible(493))
        for (int32_t i = 1; i <= Model.RoofFaces.Count(); ++i) {
            const TRoofFaceRec& f = Model.RoofFaces[i];
            if (f.Layer != 1 || !shown(f.Floor)) continue;
            const int32_t lower = FindRoofFace(2, f.FaceNo);
            if (lower > 0) Scene.AddRoofFaceSlab(i, lower);
        }
    for (int32_t i = 1; i <= Model.Walls.Count(); ++i) {
        const TWallRec& w = Model.Walls[i];
        const TPerspKindColor k = PerspWallKind(w.WallType);
        // Gable walls take their heights from the wall framing; not built here.
        if (w.WallType == 5 || !shown(w.FloorLo) || !visible(k.Kind)) continue;
        Scene.AddWallBox(w.P1, w.P2, w.FloorLo, int32_t(w.Flags), (w.Flags & 2) ? 1 : 0, Idx(i),
                         k.Kind, k.ColorNo, w.FloorHi, w.Z2, w.Z1, w.Thickness);
    }
}
