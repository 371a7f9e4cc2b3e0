/*
 * Turns the building model's tables into the boxes, slabs and strips of a perspective scene.
 * BuildPerspScene clears the scene, gets upper bounds from PerspReservation, sets the levels,
 * reserves the arrays, adds the grid axes and hands over to BuildPerspMembers. There a record's
 * type or table gives a drawing kind and a colour number, and the kind switches and storey filter
 * decide whether it reaches one of the scene's Add calls; panel lines and soffit parts bypass
 * both. Kind 0 marks a record that is not drawn. Model tables are counted from 1, the lists from
 * 0.
 */
#include "views/pers/persp_build.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "views/pers/persp_geometry.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "views/pers/persp_patterns.h"
#include "platform/exceptions.h"
#include "views/pers/persp_scene.h"
#include "model/access/member_type_codes.h"

namespace {

// Scene elements keep 16-bit record indexes.
int16_t Idx(int32_t I) {
    // 32767 still passes and 32768 throws; without the test the cast would wrap to a negative
    // index and the element would point at the wrong record.
    if (I > 32767) throw ERangeError("部材の番号が範囲外です");
    return int16_t(I);
}

}  // namespace

// Types 4 to 12 are computed by offset, so type 12 gives kind 435 + 8 = 443 and colour 46 + 8 =
// 54. Type 1 and unknown types share the fallback at the end, so a column always gets a kind.
TPerspKindColor PerspColumnKind(int ColmType) {
    if (ColmType == 0) return {431, 41};
    if (ColmType == 2) return {433, 43};
    if (ColmType == 3) return {434, 44};
    // Colour 45 is skipped: type 4 takes 46.
    if (ColmType >= 4 && ColmType <= 12) return {uint16_t(435 + ColmType - 4), uint8_t(46 + ColmType - 4)};
    return {432, 42};
}

// Beams have a fallback too: any type but 2 and 3 is drawn as kind 444.
TPerspKindColor PerspBeamKind(int BeamType) {
    if (BeamType == 2) return {445, 61};
    if (BeamType == 3) return {446, 62};
    return {444, 56};
}

// Types 0 to 4 map by offset, so type 3 gives kind 452 and colour 70. Unlike columns and beams, an
// unknown wall type yields kind 0, which the visibility test in BuildPerspMembers rejects.
TPerspKindColor PerspWallKind(int WallType) {
    if (WallType >= 0 && WallType <= 4) return {uint16_t(449 + WallType), uint8_t(67 + WallType)};
    if (WallType == kWallGable) return {454, 72};
    if (WallType == kWallPanel) return {455, 73};
    if (WallType == kWallParapet) return {456, 74};
    if (WallType == kWallPartition) return {457, 75};
    return {};
}

// Orientation matters for kFramePacking alone, where 1 lays the piece flat as a beam box and other
// values stand it up as a post. Kind 470 serves two frame kinds that differ only in the Beam flag.
// Kinds outside the switch, kFrameAtamaTsunagi among them, are not drawn as boxes, though a gable
// wall may still read its top from such a record.
TPerspFramingKind PerspFramingKind(int FrameKind, int Orientation) {
    switch (FrameKind) {
        case kFrameSujikai: return {463, 112, false, true};
        case kFrameUkezai: return {465, 121, false, false};
        case kFramePacking: return {466, 122, Orientation == 1, false};
        case kFrameKabeShitajiTate: return {470, 111, false, false};
        case kFrameKabeShitajiYoko: return {470, 111, true, false};
        case kFrameNobuchi: return {475, 97, true, false};
        case kFrameNobuchiUke: return {476, 98, true, false};
        case kFrameTsurigi: return {477, 99, false, false};
        case kFrameTsurigiUke: return {478, 100, true, false};
        case kFrameKasagi: return {468, 109, true, false};
        case kFrameTsurigiUkeShiji: return {479, 101, true, false};
        default: return {};
    }
}

// Starts with all kinds off and switches on those that are both listed and shown. The range test
// guards the array index, so a list entry outside the draw items is ignored.
TPerspKindVisible PerspKindVisible(const TPerspPatterns& Patterns) {
    TPerspKindVisible v{};
    for (int i = 0; i < Patterns.KindList.Count(); ++i) {
        const int k = Patterns.KindList.Items(i)->Item;
        if (k >= 0 && k < cDrawItemCount) v[size_t(k)] = Patterns.IsShown(k);
    }
    return v;
}

void ReadPerspDebugMarkers(TPerspBuildOptions& Options) {
    // Both flags are overwritten whatever they held before. Only the existence of a marker file
    // counts, and with no debug folder set the disk is not asked at all.
    const std::string dir = IncludeTrailingPathDelimiter(gDebugDir);
    Options.SoffitParts = !gDebugDir.empty() && FileExists(dir + "Debug_Nktn_Parth");
    Options.KerabaAreas = !gDebugDir.empty() && FileExists(dir + "DebugGnplParth");
}

// Counts whole tables without looking at switches, storeys or skipped records, so the result can
// be too high for a build. Any change to how many faces or elements an Add call makes has to be
// followed here.
TPerspReservation PerspReservation(const BuildingModel& M, const TPerspBuildOptions& O) {
    int64_t E = 0, F = 0, L = 0;
    for (const int64_t n : {int64_t(M.AxisPosX.Count()), int64_t(M.AxisPosY.Count())}) {
        E += 2 * n;
        F += n;
        L += 2 * n;
    }
    // No panel list counts as zero panels.
    const int64_t panels = O.PanelLines ? O.PanelLines->Count() : 0;
    // Tables of boxes, built or not: six faces each.
    for (const int64_t n :
         {int64_t(M.Columns.Count()), panels, int64_t(M.Beams.Count()), int64_t(M.Sills.Count()),
          int64_t(M.Sleepers.Count()), int64_t(M.NunoKiso.Count()), int64_t(M.GroundBeams.Count()),
          int64_t(M.KisoTuka.Count()), int64_t(M.BetaKiso.Count()), int64_t(M.Joists.Count()),
          int64_t(M.JoistLedgers.Count()), int64_t(M.Walls.Count()), int64_t(M.Nuki.Count()),
          int64_t(M.Tuka.Count()), int64_t(M.Rosu.Count()), int64_t(M.Taru.Count()), int64_t(M.RoofBoards.Count()),
          int64_t(M.DummyMembers.Count()), int64_t(M.WallGrooves.Count()), int64_t(M.Canopies.Count())}) {
        E += n;
        F += 6 * n;
    }
    // An opening is reckoned as five boxes of six faces, hence 30.
    E += 5 * int64_t(M.Openings.Count());
    F += 30 * int64_t(M.Openings.Count());
    for (int32_t i = 1; i <= M.Hagara.Count(); ++i) {
        E += 1;
        // A brace needs two faces more than the six of a plain box.
        F += M.Hagara[i].FrameKind == kFrameSujikai ? 8 : 6;
    }
    // One cap element per upper surface: the caps of a roof face built
    // from fewer than three records would not fit in count / 3.
    for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i) {
        // Only upper faces (layer 1) are counted, as each slab is built from one of them. With
        // four points that makes 5 elements and 6 faces; a negative point count is taken as zero.
        const TRoofFaceRec& f = M.RoofFaces[i];
        if (f.Layer != 1) continue;
        const int64_t n = std::max<int64_t>(f.PointCount, 0);
        E += 1 + n;
        F += 2 + n;
    }
    for (int32_t i = 1; i <= M.Floors.Count(); ++i) {
        E += 1;
        F += std::max<int64_t>(M.Floors.Par(i).PointCount, 0) + 2;
    }
    E += M.Hiuchi.Count();
    F += 11 * int64_t(M.Hiuchi.Count());
    if (O.SoffitParts) {
        const TList_Nktn& boards = M.Lists.Nktn;
        for (int32_t j = 0; j < boards.Count(); ++j) {
            const TList_Face3D& parts = boards.GetItem(j).Faces;
            for (int32_t k = 0; k < parts.Count(); ++k) {
                E += 1;
                // The ring's count less one gives the sides, and two more faces close the slab: a
                // ring of five points reserves 4 + 2 = 6.
                F += std::max<int64_t>(parts.Face(k).Count() - 1, 0) + 2;
            }
        }
    }
    if (O.KerabaAreas) {
        E += M.KerabaAreas.Count();
        for (int32_t i = 1; i <= M.KerabaAreas.Count(); ++i) {
            const int64_t c = std::max<int64_t>(M.KerabaAreas[i].PointCount, 0);
            F += 2 + c;
            E += c;
        }
    }
    // The sums are 64-bit so that a total beyond the 32-bit limit is caught here instead of
    // wrapping round.
    if (E > INT32_MAX || F > INT32_MAX || L > INT32_MAX) throw ERangeError("投影図の要素が多すぎます");
    return {E, F, L};
}

namespace {

// w / 2 truncated, a quotient within 1e-11 of an integer counting as it.
double HalfWidthTrunc(double W) {
    // A width of 105 gives 52.5 and so 52. A width of 89.999999999999, meant as 90, gives a
    // quotient just under 45 that counts as 45, where plain truncation would fall to 44.
    const double q = W / 2, r = std::round(q);
    return std::fabs(q - r) < 1e-11 ? r : std::trunc(q);
}

TPoint2D Offset(const TPoint2D& P, double Dist, double Angle) {
    return {P.X + Dist * std::cos(Angle), P.Y + Dist * std::sin(Angle)};
}

void BuildAxes(TPerspScene& Scene, const BuildingModel& M, const TPerspBuildOptions& O) {
    auto axes = [&](const TRecordTable<TAxisPosRec>& T, bool X, uint8_t Notation) {
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const TAxisPosRec& a = T[i];
            // A skipped axis still uses up its number, so Idx(i) remains the position in the
            // table.
            if (a.NoNaming != 0) continue;
            TSegment2D g;
            if (X) GridLineX(g, a.Coord);
            else GridLineY(g, a.Coord);
            Scene.AddAxisStrip(g.P1, g.P2, int32_t(a.Flags), a.Status, Notation, a.Label.str(), Idx(i), 430, 10, 0,
                               40000, 500);
        }
    };
    axes(M.AxisPosX, true, O.XNotation);
    axes(M.AxisPosY, false, O.YNotation);
}

}  // namespace

// Convenience form without panel lines or debug extras, since those options keep their defaults.
void BuildPerspMembers(TPerspScene& Scene, const BuildingModel& Model, const TPerspKindVisible& Visible,
                       const std::function<bool(int)>& FloorShown) {
    TPerspBuildOptions o;
    o.Visible = Visible;
    o.FloorShown = FloorShown;
    BuildPerspMembers(Scene, Model, o);
}

void BuildPerspMembers(TPerspScene& Scene, const BuildingModel& Model, const TPerspBuildOptions& O) {
    // An empty FloorShown means every storey; calling it unchecked would throw.
    auto shown = [&](int Floor) { return !O.FloorShown || O.FloorShown(Floor); };
    // The bounds are tested first because the kind is also the index into the switches.
    auto visible = [&](uint16_t Kind) { return Kind > 0 && Kind < cDrawItemCount && O.Visible[Kind]; };
    // Used for walls and wall framing, whose mark comes from bit 2 of the flags; columns, sills
    // and beams pass their own Mark field.
    auto selected = [](Cardinal Flags) -> uint8_t { return (Flags & 2) ? 1 : 0; };

    for (int32_t i = 1; i <= Model.Columns.Count(); ++i) {
        const TColmRec& c = Model.Columns[i];
        const TPerspKindColor k = PerspColumnKind(c.ColmType);
        // A column running through several storeys follows the button of its lowest one.
        if (!shown(c.FloorLo) || !visible(k.Kind)) continue;
        // Post boxes take Z2 before Z1, whereas beam boxes take Z1 before Z2; keep this in mind
        // when copying a call.
        Scene.AddPostBox(c.Pos, c.FloorLo, c.FloorHi, int32_t(c.Flags), c.Mark, Idx(i), k.Kind, k.ColorNo, c.Z2, c.Z1,
                         c.Angle, c.Width, c.Depth);
    }
    // Wall-panel lines: shown whatever the switches say.
    if (O.PanelLines)
        for (int32_t i = 0; i < O.PanelLines->Count(); ++i) {
            const TLine3D& l = O.PanelLines->Items()[i];
            const TPoint2D a{l.P1.X, l.P1.Y}, b{l.P2.X, l.P2.Y};
            // A line without length in plan has no direction for a beam box, so it becomes a post
            // between its two heights.
            if (IsZeroEps(Distance2D(a.X, a.Y, b.X, b.Y)))
                Scene.AddPostBox(a, 0, 0, 0, 0, Idx(i), 431, 7, l.P2.Z, l.P1.Z, 0, 1000, 1000);
            else
                Scene.AddBeamBox(a, b, 0, 0, 0, Idx(i), 431, 7, l.P1.Z, l.P2.Z, 1000, 1000);
        }
    // Sills and sleepers stand on the first floor's button.
    auto sills = [&](const TRecordTable<TSillRec>& T, uint16_t Kind, uint8_t ColorNo) {
        // One test covers the whole table, since all its records belong to floor 1.
        if (!visible(Kind) || !shown(1)) return;
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const TSillRec& s = T[i];
            Scene.AddBeamBox(s.Line.P1, s.Line.P2, 1, int32_t(s.Flags), s.Mark, Idx(i), Kind, ColorNo, s.Z, s.Z,
                             s.Depth, s.Width);
        }
    };
    sills(Model.Sleepers, 448, 64);
    sills(Model.Sills, 447, 63);
    for (int32_t i = 1; i <= Model.Beams.Count(); ++i) {
        const TBeamRec& b = Model.Beams[i];
        const TPerspKindColor k = PerspBeamKind(b.BeamType);
        if (!shown(b.Floor) || !visible(k.Kind)) continue;
        Scene.AddBeamBox(b.Line.P1, b.Line.P2, b.Floor, int32_t(b.Flags), b.Mark, Idx(i), k.Kind, k.ColorNo, b.Z, b.Z,
                         b.Depth, b.Width);
    }
    if (visible(493))
        for (int32_t i = 1; i <= Model.RoofFaces.Count(); ++i) {
            const TRoofFaceRec& f = Model.RoofFaces[i];
            if (f.Layer != 1 || !shown(f.Floor)) continue;
            // The lower face is the layer 2 record with the same face number. Without such a
            // partner the slab has no underside and is left out.
            const int32_t lower = FindRoofFace(Model, 2, f.FaceNo);
            if (lower > 0) Scene.AddRoofFaceSlab(Model, i, lower);
        }
    for (int32_t i = 1; i <= Model.Walls.Count(); ++i) {
        const TWallRec& w = Model.Walls[i];
        const TPerspKindColor k = PerspWallKind(w.WallType);
        if (!shown(w.FloorLo) || !visible(k.Kind)) continue;
        if (w.WallType != kWallGable) {
            Scene.AddWallBox(w.P1, w.P2, w.FloorLo, int32_t(w.Flags), selected(w.Flags), Idx(i), k.Kind, k.ColorNo,
                             w.FloorHi, w.Z2, w.Z1, w.Thickness);
            continue;
        }
        // A gable wall's top follows its top line in the wall framing.
        for (int32_t j = 1; j <= Model.Hagara.Count(); ++j) {
            const THagaraRec& h = Model.Hagara[j];
            // The first framing record of this wall with a fitting kind supplies the top; if there
            // is none, the gable wall is not drawn.
            if ((h.FrameKind != kFrameAtamaTsunagi && h.FrameKind != kFrameUnset) || h.WallID != w.ID) continue;
            double hs = h.Z1, he = h.Z2;
            const double d1 = Distance2D(w.P1.X, w.P1.Y, h.P1.X, h.P1.Y);
            const double d2 = Distance2D(w.P1.X, w.P1.Y, h.P2.X, h.P2.Y);
            // The framing line may run against the wall. If the wall starts at 0 and the line runs
            // from 4000 to 0 with heights 2500 and 3500, then d1 is 4000 and d2 is 0, so the
            // heights are swapped and the wall starts at 3500. The tolerance keeps the order when
            // both distances are nearly equal.
            if (d2 + 1e-4 < d1) std::swap(hs, he);
            Scene.AddGableWall(w.P1, w.P2, w.FloorLo, int32_t(w.Flags), selected(w.Flags), Idx(i), 454, 72,
                               h.FloorHi, hs, he, w.Z1, w.Thickness);
            break;
        }
    }
    for (int32_t i = 1; i <= Model.Hagara.Count(); ++i) {
        const THagaraRec& h = Model.Hagara[i];
        const TPerspFramingKind k = PerspFramingKind(h.FrameKind, h.SubKind);
        // The lower of the two floors decides, whichever end of the record holds it.
        if (!visible(k.Kind) || !shown(std::min(h.FloorLo, h.FloorHi))) continue;
        const int32_t flags = int32_t(h.Flags);
        if (k.Brace) {
            const double a = DirAngle2D(float(h.P1.X), float(h.P1.Y), float(h.P2.X), float(h.P2.Y));
            const double w2 = HalfWidthTrunc(h.Width);
            // The line is moved sideways by half the width, at right angles to its run. A brace
            // from (0,0) to (900,0) with width 90 has angle 0, so both ends move to Y = -45.
            const TPoint2D q1 = Offset(h.P1, w2, a - M_PI / 2), q2 = Offset(h.P2, w2, a - M_PI / 2);
            // Braces get finished heights with the level of each end's floor added; the other
            // boxes are handed floor numbers along with their Z values.
            Scene.AddBraceBox(q1, q2, k.ColorNo, flags, Idx(i), k.Kind, Model.LevelHeight(h.FloorLo) + h.Z1,
                              Model.LevelHeight(h.FloorHi) + h.Z2, h.Depth, h.Width);
        } else if (k.Beam) {
            Scene.AddBeamBox(h.P1, h.P2, h.FloorLo, flags, selected(h.Flags), Idx(i), k.Kind, k.ColorNo, h.Z1, h.Z2,
                             h.Depth, h.Width);
        } else {
            Scene.AddPostBox(h.P1, h.FloorLo, h.FloorHi, flags, selected(h.Flags), Idx(i), k.Kind, k.ColorNo, h.Z2,
                             h.Z1, h.Angle, h.Depth, h.Width);
        }
    }
    if (visible(471))
        for (int32_t i = 1; i <= Model.Openings.Count(); ++i) {
            const TOpeningRec& o = Model.Openings[i];
            if (!shown(o.Level)) continue;
            // The thickness comes from the first wall with the opening's wall ID and stays 0 when
            // no wall matches.
            double thickness = 0;
            for (int32_t j = 1; j <= Model.Walls.Count(); ++j)
                if (Model.Walls[j].ID == o.WallID) {
                    thickness = Model.Walls[j].Thickness;
                    break;
                }
            Scene.AddOpeningFrame(o.P1, o.P2, o.Shape, int32_t(o.Flags), 0, Idx(i), 471, 83, o.Level, o.HeightRef,
                                  o.HeightBase, o.Z, thickness, o.Height1, o.Height, o.Width);
        }
    if (visible(504))
        for (int32_t i = 1; i <= Model.Hiuchi.Count(); ++i)
            if (shown(Model.Hiuchi[i].Floor)) Scene.AddHiuchiSlab(Model, i);
    // The marker alone decides here: neither a kind switch nor a storey button applies.
    if (O.SoffitParts) {
        const TList_Nktn& boards = Model.Lists.Nktn;
        for (int32_t j = 0; j < boards.Count(); ++j) {
            const TNktn& b = boards.GetItem(j);
            for (int32_t k = 0; k < b.Faces.Count(); ++k) {
                const TList_Point3D& ring = b.Faces.Face(k);
                Scene.AddSoffitPartSlab(j, std::span<const TPoint3D>(ring.Items(), size_t(ring.Count())), b.Flags);
            }
        }
    }
    // These areas need the marker and kind switch 505, but are not filtered by storey.
    if (O.KerabaAreas && visible(505))
        for (int32_t i = 1; i <= Model.KerabaAreas.Count(); ++i) Scene.AddKerabaAreaSlab(Model, i);
}

void BuildPerspScene(TPerspScene& Scene, const BuildingModel& Model, const TPerspBuildOptions& Options) {
    // The clearing comes before the count, so if PerspReservation throws, the scene is left empty
    // and not with the old picture.
    Scene.Clear();
    const TPerspReservation r = PerspReservation(Model, Options);
    // Must precede BuildPerspMembers, which relies on the scene's levels.
    Scene.Levels = ComputeSceneLevels(Model.Info.FloorCount, Model.Info.BL, Model.Info.FL);
    Scene.Elems.reserve(size_t(r.Elems));
    Scene.Faces.reserve(size_t(r.Faces));
    Scene.Lines.reserve(size_t(r.Lines));
    if (Options.Visible[430]) {
        // Works on a copy because the caller's options are const. With ReadNotation off, the
        // notations already in the options are used.
        TPerspBuildOptions o = Options;
        if (o.ReadNotation) {
            TDataWorkFile settings;
            settings.Read(gDataDir);
            o.XNotation = settings.Naming.XNotation;
            o.YNotation = settings.Naming.YNotation;
        }
        BuildAxes(Scene, Model, o);
    }
    BuildPerspMembers(Scene, Model, Options);
}
