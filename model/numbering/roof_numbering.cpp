/*
 * Names roof members in an order that matters: faces first, then struts and framing level by
 * level, then rafters and boards, whose names are built from their face's name, and panels last.
 * Struts and framing share NumberKindOnStorey and the counters with the plan run. Faces continue
 * from the largest number in use, and rafters, boards and panels are numbered anew for each face,
 * without counters. Questions about roof geometry go through a replaceable service object, with a
 * neutral one as fallback.
 */
#include "model/numbering/roof_numbering.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/numbering/numbering_order.h"
#include "model/numbering/plan_numbering.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"

namespace {

IRoofNumberingServices gNeutralServices;
// Null means the neutral object answers. The pointer is looked up at each request, so an installed
// object must stay alive until it is replaced.
IRoofNumberingServices* gServices = nullptr;

constexpr Extended cEps = 1e-4L;

bool NoNumber(Cardinal flags) { return (flags & kFlagsNoNumber) != 0; }

int FloorCountForRun(const BuildingModel& m) { return std::min<int>(m.Info.FloorCount, cMaxFloorCount); }

// Adds in 64 bits and caps at the largest 32-bit value, so a full counter stays put instead of
// turning negative.
void AddToCounter(BuildingModel& Building, int slot, int level, Int64 n) {
    const Int64 v = static_cast<Int64>(NumberCounter(Building, slot, level)) + n;
    SetNumberCounter(Building, slot, level, static_cast<Integer>(std::min<Int64>(v, INT32_MAX)));
}

std::vector<TPoint2D> FaceOutline(const TRoofFaceRec& f) {
    // The unary plus passes clamp a plain value instead of a reference to the record's field. A
    // negative count yields an empty outline, a large one stops at 50 points.
    const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
    std::vector<TPoint2D> pts;
    for (int32_t k = 0; k < n; ++k) pts.push_back(f.Outline[static_cast<size_t>(k)]);
    return pts;
}

// The caller's last runs on from level to level, which keeps serials unique over the building. If
// it is 7 and this level has two unnamed faces, they become 8 and 9 and the next level starts at
// 10. Faces that already have a name keep it, whatever the mode.
void NumberFaces(BuildingModel& Building, int level, Int64& last) {
    auto& t = Building.RoofFaces;
    TNumberingItems items;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoofFaceRec& f = t[i];
        if (f.Floor != level || f.Layer != 1 || !f.Name.empty()) continue;
        const std::vector<TPoint2D> pts = FaceOutline(f);
        const TPoint2D p = pts.empty() ? TPoint2D{} : Poly_LabelPoint(static_cast<int32_t>(pts.size()), pts.data(), 0);
        items.push_back({i, 0, p.X, p.Y});
    }
    // Empty loops are passed: no building perimeter takes part in the order of roof members.
    OrderForNumbering({}, items);
    for (const TNumberingItem& it : items) t[it.Index].Name.set(IntToStr(++last));
}

void NumberStruts(BuildingModel& Building, int level, Byte mode) {
    auto& t = Building.Tuka;
    TKindNumbering k;
    k.Count = t.Count();
    // No level is tested, so flagged struts of all levels are emptied on each pass; repeating it
    // changes nothing.
    k.Emptied = [&](int32_t i) { return NoNumber(t[i].Flags); };
    k.Eligible = [&](int32_t i) { return t[i].Floor1 == level; };
    k.Name = [&](int32_t i) { return t[i].Name.str(); };
    k.SetName = [&](int32_t i, const std::string& v) { t[i].Name.set(v); };
    k.Reference = [&](int32_t i, TNumberingItem& it) {
        const TPoint2D p = t[i].Pos;
        it.DirClass = 0;
        it.X = p.X;
        it.Y = p.Y;
    };
    k.Letter = [](int32_t) { return gNumberingSettings.KindLetters[cLetterStrut]; };
    AddToCounter(Building, cCounterStrut, level,
                 NumberKindOnStorey(k, mode, level, NumberCounter(Building, cCounterStrut, level), {}));
}

void NumberFraming(BuildingModel& Building, int level, Byte kind, Byte mode) {
    auto& t = Building.Rosu;
    // Kinds 17..21 map in step to five counter slots after the strut's and to letters 13..17: kind
    // 19 uses slot cCounterStrut + 3 and letter 15. NumberRoofMembers repeats the slot formula
    // when it sets up the counters, so the two must change together.
    const int slot = cCounterStrut + 1 + (kind - 17), letter = 13 + (kind - 17);
    TKindNumbering k;
    k.Count = t.Count();
    k.Emptied = [&](int32_t i) { return NoNumber(t[i].Flags); };
    k.Eligible = [&](int32_t i) { return t[i].Kind == kind && t[i].Floor == level; };
    k.Name = [&](int32_t i) { return t[i].Name.str(); };
    k.SetName = [&](int32_t i, const std::string& v) { t[i].Name.set(v); };
    k.Reference = [&](int32_t i, TNumberingItem& it) {
        const TPoint2D a = t[i].P1, b = t[i].P2;
        const TPoint2D mid = Pt_Mid(a, b);
        it.DirClass = DirectionClassOfLine(a, b);
        it.X = mid.X;
        it.Y = mid.Y;
    };
    k.Letter = [letter](int32_t) { return gNumberingSettings.KindLetters[static_cast<size_t>(letter)]; };
    AddToCounter(Building, slot, level, NumberKindOnStorey(k, mode, level, NumberCounter(Building, slot, level), {}));
}

// The start and direction of the face's eave: the last outline edge that
// the roof engine calls an eave; angle 0 when there is none.
void FaceEave(const BuildingModel& Building, const TRoofFaceRec& f, TPoint2D& start, Double& angle) {
    start = {};
    angle = 0;
    const std::vector<TPoint2D> pts = FaceOutline(f);
    const int32_t body = FindRoofBody(Building, f.RoofBodyID);
    const size_t n = pts.size();
    for (size_t k = 0; k < n; ++k) {
        const TPoint2D a = pts[k], b = pts[(k + 1) % n];
        // The default of -1 must differ from 0, the eave's kind; otherwise an edge with no roof
        // line nearby would pass for an eave. The neutral services return that default, leaving
        // start at the origin and the angle at 0.
        if (RoofNumberingServices().RoofLineKindAt(Building, {a, b}, body, 99999, -1) != 0) continue;
        start = a;
        angle = Pt_Angle(a.X, a.Y, b.X, b.Y);
    }
}

// Rafters or boards of one face, ordered along its eave and named after it.
template <class Table, class Take>
void NumberAlongFace(BuildingModel& Building, Table& t, const TRoofFaceRec& f, Take take) {
    TNumberingItems items;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const auto r = t[i];
        if (r.FaceNo != f.FaceNo || !take(r)) continue;
        if (NoNumber(r.Flags)) {
            t[i].Name.set("");
            continue;
        }
        const TPoint2D a = r.P1, b = r.P2;
        const TPoint2D mid = Pt_Mid(a, b);
        items.push_back({i, static_cast<Double>(DirectionClassOfLine(a, b)), mid.X, mid.Y});
    }
    // Saves the eave search, which queries the roof services once per outline edge, for faces that
    // have nothing to number.
    if (items.empty()) return;
    TPoint2D start;
    Double angle;
    FaceEave(Building, f, start, angle);
    OrderAlongEave(start, items, angle);
    const std::string prefix = f.Name.empty() ? std::string() : f.Name.str() + "-";
    for (size_t k = 0; k < items.size(); ++k) t[items[k].Index].Name.set(prefix + IntToStr(static_cast<Int64>(k) + 1));
}

// Largest integer face name of face group 1; names that are no integer count as 0.
Int64 LargestFaceNumber(const BuildingModel& Building) {
    const auto& t = Building.RoofFaces;
    Int64 best = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        if (t[i].Layer != 1) continue;
        Integer v;
        if (TryStrToInt(t[i].Name.str(), v) && v > best) best = v;
    }
    return best;
}

// The panel's reference corner chosen by its corner code.
TPoint2D PanelCorner(const TRoplRec& r) {
    const int32_t n = std::clamp<int32_t>(+r.PointCount, 0, 20);
    const Byte code = r.Direction;  // corner (direction) code of the layout
    const bool maxX = code == 0 || code == 3, maxY = code == 1 || code == 3;
    TPoint2D p{};
    for (int32_t k = 0; k < n; ++k) {
        const TPoint2D q = r.Outline[static_cast<size_t>(k)];
        if (k == 0) {
            p = q;
            continue;
        }
        if (maxX ? GreaterEps(q.X, p.X, cEps) : LessEps(q.X, p.X, cEps)) p.X = q.X;
        if (maxY ? GreaterEps(q.Y, p.Y, cEps) : LessEps(q.Y, p.Y, cEps)) p.Y = q.Y;
    }
    return p;
}

struct TPanelItem {
    Integer Index;
    // 0 means the panel has no row; rows decide the order only when both compared panels have one.
    Integer Row;
    Double X, Y;
};

// True when b is to be numbered before a.
bool PanelBefore(const TPanelItem& a, const TPanelItem& b, Byte c) {
    auto rising = [](Double x, Double y) { return GreaterEps(x, y, cEps); };   // a beyond b
    auto falling = [](Double x, Double y) { return LessEps(x, y, cEps); };
    auto eq = [](Double x, Double y) { return EqualEps(x, y, cEps); };
    if (a.Row != 0 && b.Row != 0) {
        if (a.Row != b.Row) return a.Row > b.Row;
        switch (c) {
            case 0: return rising(a.Y, b.Y);
            case 1: return falling(a.Y, b.Y);
            case 3: return falling(a.X, b.X);
            default: return rising(a.X, b.X);
        }
    }
    switch (c) {
        case 0: return eq(a.X, b.X) ? rising(a.Y, b.Y) : falling(a.X, b.X);
        case 1: return eq(a.X, b.X) ? falling(a.Y, b.Y) : rising(a.X, b.X);
        case 3: return eq(a.Y, b.Y) ? falling(a.X, b.X) : falling(a.Y, b.Y);
        default: return eq(a.Y, b.Y) ? rising(a.X, b.X) : rising(a.Y, b.Y);
    }
}

}  // namespace

void SetRoofNumberingServices(IRoofNumberingServices* Services) {
    NoteSeam("RoofNumberingServices", Services != nullptr);
    gServices = Services;
}
IRoofNumberingServices& RoofNumberingServices() { return gServices ? *gServices : gNeutralServices; }

void NumberRoofMembers(BuildingModel& Building, const TNumberingKinds& Kinds, const TNumberingModes& Modes) {
    LoadNumberingSettings(Building);
    const int floors = FloorCountForRun(Building);
    // Read before any face is named, so new numbers start above all integer names already present.
    Int64 lastFace = LargestFaceNumber(Building);

    for (int p = 1; p <= floors + 1; ++p) {
        const Byte lv = static_cast<Byte>(p);
        if (Kinds[15]) InitNumberCounter(Building, Modes[15], cCounterStrut, lv);
        for (int r = 17; r <= 21; ++r)
            if (Kinds[static_cast<size_t>(r)])
                InitNumberCounter(Building, Modes[static_cast<size_t>(r)],
                                  static_cast<Byte>(cCounterStrut + 1 + r - 17), lv);
    }
    for (int p = 1; p <= floors + 1; ++p) {
        if (Kinds[12]) NumberFaces(Building, p, lastFace);
        if (Kinds[15]) NumberStruts(Building, p, Modes[15]);
        for (int r = 17; r <= 21; ++r)
            if (Kinds[static_cast<size_t>(r)])
                NumberFraming(Building, p, static_cast<Byte>(r), Modes[static_cast<size_t>(r)]);
    }

    // Has to follow the loop above, since NumberAlongFace puts the face's name in front of the
    // serial.
    if (Kinds[33])
        for (int32_t i = 1; i <= Building.RoofFaces.Count(); ++i) {
            const TRoofFaceRec& f = Building.RoofFaces[i];
            if (f.Layer != 1) continue;
            NumberAlongFace(Building, Building.Taru, f, [](const TTaruRec& r) { return r.Kind == kKindTaru; });
        }
    for (int r = 35; r <= 40; ++r) {
        if (!Kinds[static_cast<size_t>(r)]) continue;
        // Fascia boards and verge board bases of a face share one sequence.
        const bool pair = r == 35 || r == 37;
        for (int32_t i = 1; i <= Building.RoofFaces.Count(); ++i) {
            // If 35 and 37 are both chosen, the second pass covers the same boards and starts from
            // 1 again rather than continuing the series.
            const TRoofFaceRec& f = Building.RoofFaces[i];
            if (f.Layer != 1) continue;
            NumberAlongFace(Building, Building.RoofBoards, f, [r, pair](const TRoofBoardRec& b) {
                return pair ? (b.Kind == kKindHanakakushi || b.Kind == kKindHafuShita) : b.Kind == r;
            });
        }
    }
    NumberRoofPanels(Building, Kinds, Modes);
}

void NumberRoofPanels(BuildingModel& Building, const TNumberingKinds& Kinds, const TNumberingModes& Modes) {
    // Faces are reached from the top level down, but the series restarts on each face, so this
    // order does not affect the numbers. Modes[48] governs all the panel kinds handled here.
    const int floors = FloorCountForRun(Building);
    auto& panels = Building.Ropl;
    for (int kind = 48; kind <= kKindNojiArea; ++kind) {
        if (!Kinds[static_cast<size_t>(kind)]) continue;
        const Byte group = RoofNumberingServices().RoofMemberCategory(kind);
        for (int level = floors + 2; level >= 1; --level)
            for (int32_t f = 1; f <= Building.RoofFaces.Count(); ++f) {
                const TRoofFaceRec& face = Building.RoofFaces[f];
                if (face.Floor != level || face.Layer != group) continue;
                auto onFace = [&](const TRoplRec& r) {
                    // Looking the face up, instead of comparing face numbers, ties a panel to the
                    // single record the search returns, so two faces with the same number do not
                    // both take it.
                    return r.Kind == kind && r.Floor == level && FindRoofFace(Building, group, r.FaceNo) == f;
                };
                std::vector<TPanelItem> items;
                Byte corner = 0;
                Int64 base = 0;
                for (int32_t i = 1; i <= panels.Count(); ++i) {
                    const TRoplRec r = panels[i];
                    if (!onFace(r)) continue;
                    // In mode 1 new numbers go on above the largest one on the face. This comes
                    // before the NeedsNumber test so that panels keeping their names count too. A
                    // name read as 12.7 counts as 12, so the next panel is 13; in other modes the
                    // series starts at 1.
                    if (Modes[48] == 1) {
                        const Extended v = std::trunc(StrToFloatLoose(r.Name.str()));
                        if (v > static_cast<Extended>(base) && v <= INT32_MAX) base = static_cast<Int64>(v);
                    }
                    if (!NeedsNumber(Modes[48], r.Name.str())) continue;
                    panels[i].Name.set("");
                    const TPoint2D p = PanelCorner(r);
                    items.push_back({i, r.PieceTag, p.X, p.Y});  // the layout's row number
                    // The last collected panel's code sets the direction for the whole face.
                    corner = r.Direction;
                }
                // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1
                // would wrap round to a huge unsigned value.
                for (size_t i = 0; i + 1 < items.size(); ++i)
                    for (size_t j = i + 1; j < items.size(); ++j)
                        if (PanelBefore(items[i], items[j], corner)) std::swap(items[i], items[j]);
                for (size_t k = 0; k < items.size(); ++k)
                    panels[items[k].Index].Name.set(IntToStr(base + static_cast<Int64>(k) + 1));
            }
    }
}
