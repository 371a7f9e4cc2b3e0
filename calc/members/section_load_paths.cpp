/*
 * Works out which loads reach each member of the section checks and carries them down the
 * building. Execute first orients and indexes the members and builds the load faces, then
 * NonAxialLoads adds what walls, roofs, eave ceilings, rooms and load adjustments put on each
 * member. AxialLoads follows, taking members in an order that lets reactions flow from a resting
 * member to the one below, and WarnUnsupported names members whose load goes nowhere. The steps
 * share the member index, the faces and the orientation data, so their order is fixed. Merging and
 * sorting of entries come last.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_loads.h"
#include "calc/common/section_roofs.h"
#include "calc/members/section_members.h"
#include "calc/results/parts/keisan_eave_ceilings.h"
#include "calc/results/parts/keisan_load_adjustments.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "geometry/exchange_sort.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr double kEps = 1e-4;

// CountLoaders gives the codes 144 to 146 to load adjustments, which are not in the member list
// and so have no kind of their own.
bool IsLoaderKind(uint8_t K) {
    return K == 1 || K == 2 || K == 15 || (K >= 17 && K <= 21) || K == 33 || K == 88 || K == 89 ||
           (K >= 144 && K <= 146);
}

// Numbers of the decomposed groups of one AddFaceLoads call, per section.
struct TGroupNumbers {
    std::vector<std::pair<const TDSanteiSection*, int32_t>> Known;
    // The number is asked for once per section and then remembered. Asking again after entries
    // were added could give another number, and the strips of one face would no longer be merged
    // as one group. The list is searched by address, so sections must not move during the call.
    int32_t Of(const TDSanteiSection& S) {
        for (const auto& k : Known)
            if (k.first == &S) return k.second;
        const int32_t n = S.Loads.NextNumber();
        Known.emplace_back(&S, n);
        return n;
    }
};

struct TUnitLoads {
    // NonAxialLoads fills these five for a room by position in a braced list, so their order must
    // not change.
    double G = 0, PFloor = 0, PBeam = 0, PSeismic = 0, S = 0;
    // Wind on a roof face per m², in the order eaves, mono-pitch top, roof
    // face, flat roof, verge.
    bool Roof = false;
    double Wind[5] = {0, 0, 0, 0, 0};
};

class TLoadPathRun {
public:
    // An interval that is not positive falls back to 50, so Pieces never divides by zero.
    TLoadPathRun(TSectionRunContext& Run, const std::vector<TPlanRing>& Outlines)
        : fRun(Run), fList(Run.Root.SectionChecks), fOutlines(ExtendStoreyOutlines(Run.Building, Outlines)),
          fInterval(Run.Env.KazyuToutoSyu > 0 ? Run.Env.KazyuToutoSyu : 50) {}

    void Execute();

private:
    TSectionRunContext& fRun;
    TList_DSantei& fList;
    std::vector<TPlanRing> fOutlines;  // widened beyond the gable girder lines
    double fInterval;
    // The pieces of a length at the interval; an interval from the settings
    // that would cut more than this is no calculation's.
    int Pieces(double Len) const { return static_cast<int>(std::min(10000.0, std::ceil(Len / fInterval - 1e-9))); }
    // BuildLoadFaces fills this for every partner before fFacesOf is built; the map holds
    // positions in this list, so no face may be removed or moved afterwards.
    TList_LoadFaceInfo fFaces;
    std::unordered_map<int32_t, std::vector<int32_t>> fFacesOf;  // element -> its faces, ascending
    // Runs parallel to fList: the same index gives a member and its orientation.
    std::vector<TOrientedMember> fInfo;
    std::unordered_map<int32_t, int32_t> fIndex;  // OfsIndex -> list index
    bool fAnyRafter = false;

    // Gives -1 for a partner that is not a member in the list, such as a wall or a room. Callers
    // test this before using it as an index.
    int32_t IndexOf(int32_t OfsIndex) const {
        const auto it = fIndex.find(OfsIndex);
        return it == fIndex.end() ? -1 : it->second;
    }

    uint8_t KindOf(int32_t I) const { return fInfo[static_cast<size_t>(I)].Info.Kind; }
    bool FindLoadLine(int32_t Element, int32_t Member, int32_t& Face, int32_t& Line) const;
    void AddFaceLoads(TDSantei& M, int32_t Element, int32_t Face, int32_t Line, const TUnitLoads& U);
    void AddWallLoad(TDSantei& M, const TDSanteiConnect& C);
    bool RoofFaceLoads(int32_t Local, uint8_t Kind, TUnitLoads& U) const;
    const std::vector<TSurface>& Undersides();
    TPlanRing GableWallOutline(const TOrientedMember& O, const TDSanteiConnect& C);
    void AddGableWallLoad(TDSantei& M, const TSectionPiece& P, const std::vector<TGableStrip>& Strips, double U,
                          double Origin, int32_t Source);
    std::vector<TSurface> fUndersides;
    // A flag of its own, since an empty list can also mean that the model has no undersides, which
    // would otherwise be searched again for each gable wall.
    bool fUndersidesRead = false;
    void NonAxialLoads(int32_t I);
    void CountLoaders(int32_t I, int& A, int& B) const;
    void AxialLoads(std::vector<int32_t>& Axial);
    void WarnUnsupported();
};

// Stops at the first face of the element that has a line on the member, in ascending face order.
// Face and Line are left as they were when it returns false.
bool TLoadPathRun::FindLoadLine(int32_t Element, int32_t Member, int32_t& Face, int32_t& Line) const {
    const auto faces = fFacesOf.find(Element);
    if (faces == fFacesOf.end()) return false;
    for (const int32_t f : faces->second) {
        const TLoadFaceInfo& face = *fFaces.GetItem(f);
        for (int32_t l = 0; l < face.Lines.Count(); ++l)
            if (face.Lines.GetItem(l)->MemberOfsIndex == Member) {
                Face = f, Line = l;
                return true;
            }
    }
    return false;
}

// Each space of the line is a strip with one position and its tributary areas; unit loads times
// area give the strip's load. All strips falling in one section share a group number. A strip on
// the joint of two sections is divided between them by the piece ratio.
void TLoadPathRun::AddFaceLoads(TDSantei& M, int32_t Element, int32_t Face, int32_t Line, const TUnitLoads& U) {
    const TLoadLineInfo& line = *fFaces.GetItem(Face)->Lines.GetItem(Line);
    const bool rafter = KindOf(IndexOf(M.OfsIndex)) == 33;
    TGroupNumbers numbers;
    for (int32_t s = 0; s < line.Spaces.Count(); ++s) {
        const TLoadLineSpaceInfo& sp = *line.Spaces.GetItem(s);
        const double a = sp.WidthAll, ap = sp.WidthOutside, ae = sp.WidthSide0, at = sp.WidthSide1;
        double W = 0;
        if (U.Roof) {
            // A rafter takes the eaves and mono-pitch top wind of the
            // projecting part; other members the verge and flat-roof wind.
            W = rafter ? ae * U.Wind[0] + at * U.Wind[1] + (ap - ae - at) * U.Wind[4] + (a - ap) * U.Wind[2]
                       : ap * U.Wind[4] + (a - ap) * U.Wind[3];
        }
        const TLoadComponents totals{U.G * a, U.PFloor * a, U.PBeam * a, U.PSeismic * a, U.S * a, W};
        for (const TSectionPiece& p : SectionPiecesInRange(M, sp.Pos, sp.Pos)) {
            TDSanteiSection& sec = *M.Sections.GetItem(p.Section);
            const int32_t number = numbers.Of(sec);
            const double at = p.From - sec.PosMinus;
            const TLoadAreas areas{sp.WidthAll, sp.WidthOutside, sp.WidthSide0, sp.WidthSide1};
            AddSectionLoad(M.StressPartType, M.Supports, p.Section, sec, totals * p.Ratio, at, at, areas, 3, number,
                           Element, M.SlopeAngle);
        }
    }
}

// The roof undersides (layer 2) lifted to their planes.
const std::vector<TSurface>& TLoadPathRun::Undersides() {
    if (!fUndersidesRead) {
        const BuildingModel& m = fRun.Building;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if (f.Layer != 2) continue;
            const TPlanRing ring = RoofFaceRing(f);
            if (ring.size() >= 3) fUndersides.push_back(RoofFaceSurface(m, f, ring));
        }
        fUndersidesRead = true;
    }
    return fUndersides;
}

// The elevation outline of a gable wall standing on the member over the
// connection's range: x along the member, y the height above the member's
// top up to the lowest roof underside over it; its base comes first.
TPlanRing TLoadPathRun::GableWallOutline(const TOrientedMember& O, const TDSanteiConnect& C) {
    const double len = PlanDistance(O.S, O.E);
    // Connection positions are multiplied by 100 to match the plan coordinates and heights of the
    // model; the outline is therefore in model units as well.
    const double a = C.PosMinus * 100, b = C.PosPlus * 100;
    if (len <= 0 || b - a <= kEps) return {};
    auto at = [&](double x) { return TPoint2D{O.S.X + (O.E.X - O.S.X) * x / len, O.S.Y + (O.E.Y - O.S.Y) * x / len}; };
    auto top = [&](double x) { return O.Info.ZTopS + (O.Info.ZTopE - O.Info.ZTopS) * x / len; };
    const std::vector<TSurface>& roofs = Undersides();
    // The roof heights are straight between the crossings of face edges.
    std::vector<double> cuts{a, b};
    const TPoint2D pa = at(a), pb = at(b);
    for (const TSurface& r : roofs)
        for (size_t i = 0; i < r.Ring.size(); ++i) {
            const TPoint2D &p = r.Ring[i], &q = r.Ring[(i + 1) % r.Ring.size()];
            TPoint2D x;
            // Only crossings on the edge itself and strictly inside the range become cuts. The
            // ends are in the list already, and crossings that coincide leave intervals too short
            // to pass the check further down.
            if (!LinesCross(pa, pb, p, q, x)) continue;
            const double t = AlongLine(p, q, x), u = AlongLine(O.S, O.E, x);
            if (t >= -kEps && t <= PlanDistance(p, q) + kEps && u > a + kEps && u < b - kEps) cuts.push_back(u);
        }
    std::sort(cuts.begin(), cuts.end());
    std::vector<TPoint2D> profile;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        // The roof over an interval is chosen at its middle, because the ends lie on face edges,
        // where belonging to a face is undecided. Faces at or below the member's top are passed
        // over, and the lowest of the rest wins.
        const double x0 = cuts[k], x1 = cuts[k + 1], xm = (x0 + x1) / 2;
        if (x1 - x0 <= kEps) continue;
        const TSurface* lowest = nullptr;
        double least = 0;
        for (const TSurface& r : roofs) {
            if (!PointInRing(r.Ring, at(xm))) continue;
            const double h = r.HeightAt(at(xm));
            if (h <= top(xm) + kEps || (lowest && h >= least)) continue;
            lowest = &r, least = h;
        }
        // Both heights come from the face chosen at the middle, so neighbouring intervals may
        // differ at their common cut and the outline then gets a vertical step. An interval
        // without a roof has height zero.
        const double h0 = lowest ? std::max(0.0, lowest->HeightAt(at(x0)) - top(x0)) : 0;
        const double h1 = lowest ? std::max(0.0, lowest->HeightAt(at(x1)) - top(x1)) : 0;
        profile.push_back({x0, h0}), profile.push_back({x1, h1});
    }
    // The base runs from a to b and the profile is added backwards from b to a, which closes the
    // ring without crossing itself. A wall with a peak of 100 at the middle of 0 to 400 gives the
    // base, then (400, 0), (200, 100) and (0, 0), with the peak entered twice.
    TPlanRing ring{{a, 0}, {b, 0}};
    for (auto it = profile.rbegin(); it != profile.rend(); ++it) ring.push_back(*it);
    TPlanRing out = OpenRing(ring.data(), static_cast<int>(ring.size()));
    if (out.size() < 3 || RingArea(out) <= 1) return {};
    return out;
}

// One decomposed group over the piece: each sub-range of the interval takes
// the first strip whose position lies inside it.
void TLoadPathRun::AddGableWallLoad(TDSantei& M, const TSectionPiece& P, const std::vector<TGableStrip>& Strips,
                                    double U, double Origin, int32_t Source) {
    TDSanteiSection& sec = *M.Sections.GetItem(P.Section);
    const double len = P.To - P.From;
    const int n = Pieces(len);
    if (n <= 0) return;
    const int32_t number = sec.Loads.NextNumber();
    const double step = len / n;
    for (int i = 0; i < n; ++i) {
        const double h = P.From + step * i, g = h + step;
        for (const TGableStrip& s : Strips) {
            // Strip positions count from the start of the wall; Origin moves them to member
            // coordinates, in which the sub-ranges are measured.
            const double pos = Origin + s.Pos;
            if (!LessEps(h, pos, kEps) || !LessEps(pos, g, kEps)) continue;
            const double mid = (h + g) / 2 - sec.PosMinus;
            AddSectionLoad(M.StressPartType, M.Supports, P.Section, sec, TLoadComponents{s.Area * U}, mid, mid,
                           TLoadAreas{s.Area}, 3, number, Source, M.SlopeAngle);
            break;
        }
    }
}

// The wall distribution setting decides who carries an ordinary wall: with 2 the posts at its
// sides, otherwise the members along its lower and upper edges. Each branch returns early for the
// contacts that the setting leaves without load, so that the wall is not counted by both. Gable
// walls are handled before this and do not depend on the setting.
void TLoadPathRun::AddWallLoad(TDSantei& M, const TDSanteiConnect& C) {
    const int32_t wallIndex = C.TargetOfsIndex - OfsBaseValue(kBaseWall);
    const int32_t k = fRun.Root.Walls.IndexOfId(wallIndex);
    if (k < 0 || wallIndex < 1 || wallIndex > fRun.Building.Walls.Count()) return;
    const TKeisanWall& w = *fRun.Root.Walls.GetItem(k);
    const TOrientedMember& own = fInfo[static_cast<size_t>(IndexOf(M.OfsIndex))];
    // A gable wall stands on the member up to the roof: its load follows its
    // elevation outline.
    if (fRun.Building.Walls[wallIndex].WallType == kWallGable) {
        if (C.OwnFace != 1) return;
        const TPlanRing outline = GableWallOutline(own, C);
        if (outline.empty()) return;
        // The mean load per area of the whole wall is applied to the areas of the elevation
        // outline, so the load follows the shape under the roof.
        const double u = SafeDivide(w.UpperLoad + w.LowerLoad, w.UpperArea + w.LowerArea);
        const std::vector<TGableStrip> strips = GableWallStrips(outline, 100 * fInterval);
        for (const TSectionPiece& p : SectionPiecesInRange(M, C.PosPlus, C.PosMinus))
            AddGableWallLoad(M, p, strips, u, C.PosMinus, C.TargetOfsIndex);
        return;
    }
    const int distribution = fRun.Env.KabeKazyuHaibun;
    const uint8_t kind = own.Info.Kind;
    const bool sideOfPost = (kind == kKindColumn || kind == kKindTuka) && C.OwnFace >= 7 && C.OwnFace <= 10;
    if (sideOfPost) {
        if (distribution != 2) return;
        // Each side contact takes half of the wall's area and load, as a single point load at the
        // contact.
        const double area = (w.UpperArea + w.LowerArea) / 2;
        const double G = area * SafeDivide(w.UpperLoad + w.LowerLoad, w.UpperArea + w.LowerArea);
        for (const TSectionPiece& p : SectionPiecesInRange(M, C.PosMinus, C.PosMinus)) {
            TDSanteiSection& sec = *M.Sections.GetItem(p.Section);
            const double at = C.PosMinus - sec.PosMinus;
            AddSectionLoad(M.StressPartType, M.Supports, p.Section, sec, TLoadComponents{G * p.Ratio}, at, at,
                           TLoadAreas{area * p.Ratio}, 1, -1, C.TargetOfsIndex, M.SlopeAngle);
        }
        return;
    }
    if (distribution == 2) return;
    double A, u;
    // With an upper area of 3 and a lower one of 4, distribution 1 gives 3 to the member at face 2
    // and 4 to the other. Distribution 0 gives all 7 to the other, and NonAxialLoads skips face 2
    // in that case.
    if (C.OwnFace == 2) {
        A = w.UpperArea, u = SafeDivide(w.UpperLoad, w.UpperArea);
    } else if (distribution == 1) {
        A = w.LowerArea, u = SafeDivide(w.LowerLoad, w.LowerArea);
    } else {
        A = w.UpperArea + w.LowerArea, u = SafeDivide(w.UpperLoad + w.LowerLoad, w.UpperArea + w.LowerArea);
    }
    for (const TSectionPiece& p : SectionPiecesInRange(M, C.PosPlus, C.PosMinus)) {
        TDSanteiSection& sec = *M.Sections.GetItem(p.Section);
        const double len = p.To - p.From;
        const int n = Pieces(len);
        if (n <= 0) continue;
        const int32_t number = sec.Loads.NextNumber();
        const double step = len / n;
        for (int i = 0; i < n; ++i) {
            // The piece takes the share of the area that its length has in the wall: 500 of a wall
            // 2000 long with area 6 gives 1.5, and 10 pieces get 0.15 each.
            const double a = SafeDivide(len * A, w.Length) / n;
            const double mid = p.From + step * (i + 0.5) - sec.PosMinus;
            AddSectionLoad(M.StressPartType, M.Supports, p.Section, sec, TLoadComponents{u * a}, mid, mid, TLoadAreas{a},
                           3, number, C.TargetOfsIndex, M.SlopeAngle);
        }
    }
}

// The unit loads a roof face gives a member of the kind, per horizontal
// area; false when it gives none.
bool TLoadPathRun::RoofFaceLoads(int32_t Local, uint8_t Kind, TUnitLoads& U) const {
    const int32_t k = fRun.Root.RoofFaces.IndexOfId(Local);
    if (k < 0 || Local < 1 || Local > fRun.Building.RoofFaces.Count()) return false;
    const TKeisanRosu& r = *fRun.Root.RoofFaces.GetItem(k);
    const bool direct = RoofFaceCarriedDirectly(fRun.Building.RoofFaces[Local]);
    const double c = static_cast<double>(CosSnap(r.SlopeAngle));
    // Values per sloped area become values per plan area: 400 on a slope with cosine 0.8 is 500 in
    // plan. Snow is used as stored, without this step.
    auto perPlan = [c](double V) { return SafeDivide(V, c); };
    U = TUnitLoads{};
    U.Roof = true;
    if (Kind == kKindBeam || (Kind >= kKindMunagi && Kind <= kKindNoboriBari)) {
        // Where rafters carry the face, beams take only the purlin load here; finish, snow and
        // wind reach them later as the rafters' reactions. If the face is carried directly, or the
        // building has no rafter at all, the beams take everything themselves.
        if (direct || !fAnyRafter) {
            U.G = perPlan(r.PurlinLoad + r.FinishLoad);
            U.S = r.SnowLoad;
            // The sign is turned, so a positive pressure gives a negative wind load, which lowers
            // wind case 6 in AddSectionLoad below the dead load.
            for (int w = 0; w < 5; ++w) U.Wind[w] = w == 1 ? 0 : -perPlan(r.UnitWindPressure[static_cast<size_t>(w)]);
        } else {
            U.G = perPlan(r.PurlinLoad);
        }
        return true;
    }
    if (Kind == kKindTaru) {
        // The beams already take the whole load of such a face, so giving it to rafters too would
        // count it twice.
        if (direct) return false;
        U.G = perPlan(r.FinishLoad);
        U.S = r.SnowLoad;
        for (int w = 0; w < 5; ++w) U.Wind[w] = -perPlan(r.UnitWindPressure[static_cast<size_t>(w)]);
        return true;
    }
    return false;
}

// The base of the partner's index tells what kind of element it is. Partners that are members
// match no branch here; AxialLoads deals with them once their reactions are known.
void TLoadPathRun::NonAxialLoads(int32_t I) {
    TDSantei& M = *fList.GetItem(I);
    const uint8_t kind = KindOf(I);
    const int32_t total = fList.Count();
    for (int32_t c = 0; c < M.Connects.Count(); ++c) {
        SetCalcProgress("部材[ " + std::to_string(I + 1) + "/" + std::to_string(total) + " ]" + " 接続[ " +
                            std::to_string(c + 1) + "/" + std::to_string(M.Connects.Count()) + " ]" +
                            " 軸材以外の荷重情報取得中...",
                        fRun.Progress);
        const TDSanteiConnect C = *M.Connects.GetItem(c);
        const int base = OfsBaseOf(C.TargetOfsIndex);
        const int32_t local = C.TargetOfsIndex - OfsBaseValue(base);
        int32_t f = -1, l = -1;
        if (base == kBaseWall) {
            if (C.OwnFace == 2 && fRun.Env.KabeKazyuHaibun == 0) continue;
            AddWallLoad(M, C);
        } else if (base == kBaseRoofFace) {
            TUnitLoads u;
            if (RoofFaceLoads(local, kind, u) && FindLoadLine(C.TargetOfsIndex, M.OfsIndex, f, l))
                AddFaceLoads(M, C.TargetOfsIndex, f, l, u);
        } else if (base == kBaseNktn) {
            // Eave ceilings, adjustments and floor beam loads are looked up by an id one below the
            // local number, while walls, rooms and roof faces use the local number itself.
            const int32_t k = fRun.Root.EaveCeilings.IndexOfId(local - 1);
            if (k < 0) continue;
            const TKeisanNktn& e = *fRun.Root.EaveCeilings.GetItem(k);
            TUnitLoads u;
            u.G = SafeDivide(e.FinishLoad, static_cast<double>(CosSnap(e.SlopeAngle)));
            if (FindLoadLine(C.TargetOfsIndex, M.OfsIndex, f, l)) AddFaceLoads(M, C.TargetOfsIndex, f, l, u);
        } else if (base == kBaseRoom) {
            const int32_t k = fRun.Root.Rooms.IndexOfId(local);
            if (k < 0) continue;
            const TKeisanRoom& r = *fRun.Root.Rooms.GetItem(k);
            TUnitLoads u;
            // Each member under the floor takes the part the tributary split
            // gave it: the joists under the room theirs, the beams the rest.
            if (C.OwnFace == 1) {
                u = {r.FloorLoad, r.LiveLoadFloor, r.LiveLoadBeam, r.LiveLoadSeismic, r.SnowLoad};
            } else if (C.OwnFace == 2) {
                u.G = r.CeilingLoad;
            }
            if (FindLoadLine(C.TargetOfsIndex, M.OfsIndex, f, l)) AddFaceLoads(M, C.TargetOfsIndex, f, l, u);
        } else if (base == kBaseAdjstFace) {
            const int32_t k = fRun.Root.FaceLoadAdjs.IndexOfId(local - 1);
            if (k < 0) continue;
            TUnitLoads u;
            u.G = fRun.Root.FaceLoadAdjs.GetItem(k)->UnitLoad;
            if (FindLoadLine(C.TargetOfsIndex, M.OfsIndex, f, l)) AddFaceLoads(M, C.TargetOfsIndex, f, l, u);
        } else if (base == kBaseAdjstPos) {
            if (local < 1 || local > fRun.Building.Lists.AdjstPos.Count()) continue;
            const double load = fRun.Building.Lists.AdjstPos.GetItem(local - 1).Value;
            for (const TSectionPiece& p : SectionPiecesInRange(M, C.PosMinus, C.PosMinus))
                AddPointLoad(M, p.Section, TLoadComponents{load * p.Ratio}, p.From, C.TargetOfsIndex);
        } else if (base == kBaseAdjstLine) {
            const int32_t k = fRun.Root.LineLoadAdjs.IndexOfId(local - 1);
            if (k < 0) continue;
            // The unit load is per metre and AddLineLoad wants it per millimetre: 1000 becomes 1,
            // and a piece 50 long carries 50. As this is an intensity, the piece ratio is not
            // applied.
            const double perMm = 0.001 * fRun.Root.LineLoadAdjs.GetItem(k)->UnitLoad;
            for (const TSectionPiece& p : SectionPiecesInRange(M, C.PosPlus, C.PosMinus))
                AddLineLoad(M, p.Section, TLoadComponents{perMm}, p.From, p.To, fInterval, C.TargetOfsIndex);
        } else if (base == kBaseFlplBeamLoad) {
            const int32_t k = fRun.Root.FloorBeamLoads.IndexOfId(local - 1);
            if (k < 0) continue;
            TUnitLoads u;
            u.G = fRun.Root.FloorBeamLoads.GetItem(k)->Load;
            if (FindLoadLine(C.TargetOfsIndex, M.OfsIndex, f, l)) AddFaceLoads(M, C.TargetOfsIndex, f, l, u);
        }
    }
}

// B counts the loading partners of the kinds accepted by IsLoaderKind, and A those of them at face
// 1. Both serve only as sort keys in Execute.
void TLoadPathRun::CountLoaders(int32_t I, int& A, int& B) const {
    A = B = 0;
    const TDSantei& M = *fList.GetItem(I);
    for (int32_t c = 0; c < M.Connects.Count(); ++c) {
        const TDSanteiConnect& k = *M.Connects.GetItem(c);
        if (k.LoadDirection != 1) continue;
        const int32_t p = IndexOf(k.TargetOfsIndex);
        const int base = OfsBaseOf(k.TargetOfsIndex);
        uint8_t kind = 0;
        if (p >= 0) kind = KindOf(p);
        else if (base == kBaseAdjstPos) kind = 144;
        else if (base == kBaseAdjstLine) kind = 145;
        else if (base == kBaseAdjstFace) kind = 146;
        if (!IsLoaderKind(kind)) continue;
        ++B;
        if (k.OwnFace == 1) ++A;
    }
}

// A member may pass on its reactions only when everything resting on it has been added. Each round
// therefore walks from the first remaining member up to one without pending loaders, finishes that
// one and removes it. In a chain where a rafter rests on a purlin and the purlin on a beam,
// starting at the beam leads to the rafter first.
void TLoadPathRun::AxialLoads(std::vector<int32_t>& Axial) {
    const int32_t initial = static_cast<int32_t>(Axial.size());
    // Mirrors Axial for quick lookup, so both must be updated together at the end of each round.
    std::vector<bool> inList(static_cast<size_t>(fList.Count()), false);
    for (int32_t i : Axial) inList[static_cast<size_t>(i)] = true;
    int32_t pinwheel = -1;
    const bool framing = fRun.Env.HizyuBeam, roofFraming = fRun.Env.HizyuCabi;
    for (int32_t step = 1; !Axial.empty(); ++step) {
        SetCalcProgress(std::to_string(step) + "/" + std::to_string(initial) + "軸材の荷重情報取得中...", fRun.Progress);
        // Walk up to a member that nothing still unprocessed rests on.
        size_t pos = 0;
        std::vector<bool> visited(Axial.size(), false);
        visited[0] = true;
        bool moved = true;
        while (moved) {
            moved = false;
            const TDSantei& M = *fList.GetItem(Axial[pos]);
            for (int32_t c = 0; c < M.Connects.Count(); ++c) {
                const TDSanteiConnect& k = *M.Connects.GetItem(c);
                if (k.LoadDirection != 1) continue;
                const int32_t p = IndexOf(k.TargetOfsIndex);
                if (p < 0 || !inList[static_cast<size_t>(p)]) continue;
                const size_t at = static_cast<size_t>(std::find(Axial.begin(), Axial.end(), p) - Axial.begin());
                // Each member is entered once per walk, so the walk ends even when members rest on
                // each other in a ring.
                if (!visited[at]) {
                    visited[at] = true;
                    pos = at;
                    moved = true;
                    break;
                }
                // Coming back to the start means a ring with no first member. The walk stops where
                // it is, and the first such member found is kept for the warning.
                if (at == 0) {
                    if (pinwheel < 0) pinwheel = Axial[pos];
                    break;
                }
            }
        }
        const int32_t m = Axial[pos];
        TDSantei& M = *fList.GetItem(m);
        for (int32_t c = 0; c < M.Connects.Count(); ++c) {
            const TDSanteiConnect C = *M.Connects.GetItem(c);
            if (C.LoadDirection != 1) continue;
            const int32_t p = IndexOf(C.TargetOfsIndex);
            // Only finished members have complete support reactions, so those still in the list
            // are passed over.
            if (p < 0 || inList[static_cast<size_t>(p)]) continue;
            const TDSantei& P = *fList.GetItem(p);
            TLoadComponents passed;
            for (int32_t s = 0; s < P.Supports.Count(); ++s) {
                const TDSanteiSPos& sp = *P.Supports.GetItem(s);
                const int32_t n = sp.ConnectIndexes.Count();
                for (int32_t h = 0; h < n; ++h) {
                    const TDSanteiConnect& pc = *P.Connects.GetItem(sp.ConnectIndexes.Items()[h]);
                    if (pc.TargetOfsIndex != M.OfsIndex) continue;
                    // A support shares its reaction equally among its connections: 12 on a support
                    // with two connections, one of them to this member, passes on 6.
                    passed.G += sp.DeadLoadG / n, passed.PFloor += sp.FloorLiveLoadP / n;
                    passed.PBeam += sp.BeamLiveLoadP / n, passed.PSeismic += sp.SeismicLiveLoadP / n;
                    passed.S += sp.SnowLoadS / n, passed.W += sp.LocalWindLoadW / n;
                }
            }
            for (const TSectionPiece& piece : SectionPiecesInRange(M, C.PosPlus, C.PosMinus)) {
                // A connection over a range spreads its share along the piece; any other kind acts
                // at a single point.
                if (C.ConnectKind == kConnectRange)
                    AddReactionRangeLoad(M, piece.Section, passed * piece.Ratio, piece.From, piece.To, fInterval,
                                         P.OfsIndex);
                else
                    AddPointLoad(M, piece.Section, passed * piece.Ratio, piece.From, P.OfsIndex);
            }
        }
        const uint8_t kind = KindOf(m);
        // Self weight is added, depending on the settings and the kind, before the member leaves
        // the list, so that the members below receive it with the reactions. It is a type 2 entry
        // over the whole section and so acts at the middle.
        const bool own = (framing && (kind == kKindColumn || kind == kKindBeam || kind == kKindSill || kind == kKindSleeper || kind == kKindKisoTuka)) ||
                         (roofFraming && (kind == kKindTuka || (kind >= 17 && kind <= 21)));
        if (own)
            for (int32_t s = 0; s < M.Sections.Count(); ++s) {
                TDSanteiSection& sec = *M.Sections.GetItem(s);
                AddSectionLoad(M.StressPartType, M.Supports, s, sec, TLoadComponents{sec.SelfWeightG}, 0,
                               sec.SectionLength, {}, 2, -1, M.OfsIndex, M.SlopeAngle);
            }
        inList[static_cast<size_t>(m)] = false;
        Axial.erase(Axial.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    if (pinwheel >= 0 && KindOf(pinwheel) != 88)
        fRun.Warnings.AddWarning(TCalcWarning::Pinwheel, fList.GetItem(pinwheel)->OfsIndex,
                                 fInfo[static_cast<size_t>(pinwheel)].Info.FloorS, {}, {}, 0, -1);
}

// A member that takes load (from a member resting on it, or from a room,
// roof, wall or load item on it) and passes it to no member, foundation or
// ground support loses that load: it is named, never dropped unsaid.
void TLoadPathRun::WarnUnsupported() {
    for (int32_t i = 0; i < fList.Count(); ++i) {
        const TDSantei& M = *fList.GetItem(i);
        bool loaded = false, rests = false;
        for (int32_t c = 0; c < M.Connects.Count(); ++c) {
            const TDSanteiConnect& k = *M.Connects.GetItem(c);
            const int base = OfsBaseOf(k.TargetOfsIndex);
            // Virtual connections, listed members and the two foundation kinds can carry a member.
            // Any other partner is taken as a source of load, whatever its direction.
            const bool bearer = k.IsVirtual() || IndexOf(k.TargetOfsIndex) >= 0 || base == kBaseKiso || base == kBaseBetaKiso;
            if (bearer && k.LoadDirection == 2) rests = true;
            if (k.LoadDirection == 1 || !bearer) loaded = true;
        }
        if (loaded && !rests)
            fRun.Warnings.AddWarning(TCalcWarning::MemberRestsOnNothing, M.OfsIndex,
                                     fInfo[static_cast<size_t>(i)].Info.FloorS, {}, {}, 0, -1);
    }
}

void TLoadPathRun::Execute() {
    const int32_t n = fList.Count();
    for (int32_t i = 0; i < n; ++i) {
        fInfo.push_back(OrientMember(fRun.Building, fList.GetItem(i)->OfsIndex));
        // These indexes must be complete before any load is added, because AddFaceLoads and
        // AddWallLoad look up the member's kind through them. For a repeated OfsIndex the first
        // position stays.
        fIndex.emplace(fList.GetItem(i)->OfsIndex, i);
    }
    for (const TOrientedMember& o : fInfo) {
        // This looks at the whole building, not at single roof faces, and must be settled before
        // RoofFaceLoads is used.
        fAnyRafter = fAnyRafter || o.Info.Kind == kKindTaru;
    }
    std::vector<int32_t> axial;
    for (int32_t i = 0; i < n; ++i) axial.push_back(i);

    // Every partner once, in order of first appearance.
    std::vector<int32_t> elements;
    std::unordered_set<int32_t> seen;
    for (int32_t i = 0; i < n; ++i) {
        const TDSantei& d = *fList.GetItem(i);
        for (int32_t c = 0; c < d.Connects.Count(); ++c) {
            const int32_t p = d.Connects.GetItem(c)->TargetOfsIndex;
            if (seen.insert(p).second) elements.push_back(p);
        }
    }
    // Built once here and handed to each BuildLoadFaces call, since the members do not change
    // within the loop.
    const TBearingMembersByFace bearing = IndexBearingMembers(fList);
    for (size_t e = 0; e < elements.size(); ++e) {
        SetCalcProgress("負担面積" + std::to_string(e + 1) + "/" + std::to_string(elements.size()) + "算出中..", fRun.Progress);
        BuildLoadFaces(fRun.Building, fOutlines, elements[e], fFaces, fList, fRun.Root.Rooms, fInterval, &bearing);
    }
    for (int32_t f = 0; f < fFaces.Count(); ++f) fFacesOf[fFaces.GetItem(f)->SourceId].push_back(f);
    for (int32_t i = 0; i < n; ++i) NonAxialLoads(i);

    // Highest storey first, then the members carrying most.
    std::vector<std::array<int, 3>> key(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        int a, b;
        CountLoaders(i, a, b);
        // Arrays compare from the first element on, so {2, 0, 1} comes before {1, 5, 5} in
        // descending order: the storey decides first, then the loaders at face 1, then all
        // loaders.
        key[static_cast<size_t>(i)] = {fInfo[static_cast<size_t>(i)].Info.FloorS, a, b};
    }
    ExchangeSortDescending(
        axial, key, [](const std::array<int, 3>& A, const std::array<int, 3>& B) { return A < B; },
        [&](size_t Pos) {
            SetCalcProgress(std::to_string(Pos + 1) + "/" + std::to_string(axial.size() - 1) + "部材ソート中...",
                            fRun.Progress);
        });
    AxialLoads(axial);
    WarnUnsupported();

    // Merging waits until the reactions have been passed on and the warnings given. It joins only
    // entries within one section, and the plus position comes first in the arguments.
    if (fRun.Env.TouToOneSyu)
        for (int32_t i = 0; i < n; ++i) {
            TDSantei& d = *fList.GetItem(i);
            for (int32_t s = 0; s < d.Sections.Count(); ++s) {
                TDSanteiSection& sec = *d.Sections.GetItem(s);
                MergeDecomposedLoads(sec.Loads, sec.SupportPosPlus, sec.SupportPosMinus);
            }
        }
    SortSectionLoads(fList);
}

}  // namespace

// The run object lives for this one call, so the faces and indexes go with it. What remains are
// the entries and reactions in Run.Root.SectionChecks and the warnings in Run.Warnings.
void BuildLoadPaths(TSectionRunContext& Run, const std::vector<TPlanRing>& StoreyOutlines) {
    TLoadPathRun(Run, StoreyOutlines).Execute();
}
