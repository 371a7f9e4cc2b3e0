/*
 * Numbers floor panels, roof panels, roof faces, areas, insulation nets and sheathing boards by
 * click, changes such numbers, sets roof panel tiers and renumbers the floor panels inside a
 * dragged rectangle. A number is kept as text in the element's Name, and an empty Name means
 * unnumbered; the Max and Find functions scan those texts. Starting a command stores the highest
 * number in V.Pick1, and clicks count on from it or from a fresh scan. When a wanted number is
 * already held, the user is asked first, then the other numbers are shifted, and the new one is
 * written last. The rectangle command keeps its steps, corners and direction in V between events.
 */
#include "commands/areas/panel_numbering.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/generation/insulation_boards.h"
#include "model/numbering/panel_renumbering.h"
#include "model/picking/section_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "roof/geometry/roof_element_search.h"

namespace {

// Also decides when two panels lie in one row for the rectangle renumbering: keys closer than this
// count as level.
constexpr double kEps = 1e-4;
constexpr Byte kRoofPanelKind = 48;
constexpr const char* cAskInsert = "番号に重なりがあります。挿入しますか？";
constexpr const char* cNumberCaption = "割付番号変更";

std::string NumberText(Integer N) { return std::to_string(N); }

// Compares the text exactly, so a name "07" doesn't hold number 7 here, although PanelNumberOf
// reads it as 7.
bool ShowsNumber(const std::string& Text, Integer N) { return !Text.empty() && Text == NumberText(N); }

// The number dialog: the offered number in, the typed one out.
bool AskNumber(TEditorServices& Form, const char* Caption, const char* Label, Integer& Number) {
    // Number changes only when the dialog is accepted; after a cancel the caller's value is
    // intact.
    TNumberValues v;
    v.Label = Label;
    v.Number = Number;
    if (!CommandPanel(Form).ReadGneNam(PanelCallAtCursor(Form, Caption, false), v)) return false;
    Number = v.Number;
    return true;
}

bool IsRoofPanelOp(TOpeType Op) { return Op == cOpRopl_Num || Op == cOpRopl_NumChg || Op == cOpRopl_DanChg; }
bool IsAreaOp(TOpeType Op) { return Op == cOpGnJs_Num || Op == cOpGnJsH_Num; }

// For elements whose Name holds 20 characters. Floor panels have a Name of 100, so they build
// their text themselves.
template <class T>
void SetName(T& Item, const std::string& Text) {
    TText<20> name;
    name.set(Text);
    Item.Name = name;
}

// Pick1 holds the last number given, and NumberNext adds one before using it: a highest number of
// 7 makes the first click 8, an unnumbered storey starts at 1. Nets and boards land in the final
// branch, but NumberNext scans anew for them and overwrites the value.
uint8_t StartNumbering(BuildingModel& Building, TOpeType Op, uint8_t Floor, uint8_t Kind, TInpVar& V) {
    V.Pick1 = 0;
    if (IsAreaOp(Op)) {
        V.Pick1 = MaxKerabaAreaNumber(Building, Floor, Kind);
    } else if (Op == cOpRosu_Num) {
        const auto& faces = Building.RoofFaces;
        // Roof faces are counted through the whole building, without a look at the storey.
        Integer best = 0;
        for (int32_t i = 1; i <= faces.Count(); ++i) {
            const TRoofFaceRec f = faces[i];
            const std::string t = f.Name.str();
            if (!t.empty()) best = std::max(best, PanelNumberOf(t));
        }
        V.Pick1 = best;
    } else if (IsRoofPanelOp(Op)) {
        // Face -1 takes the roof panels of all faces on the storey together.
        V.Pick1 = MaxRoofPanelNumber(Building, kRoofPanelKind, -1, Floor);
    } else {
        V.Pick1 = MaxFloorPanelNumber(Building, Floor);
    }
    return crNothing;
}

// A clicked element without a number takes the next one.
uint8_t NumberNext(TEditorServices& Form, TOpeType Op, uint8_t Floor, uint8_t Kind, const TPoint2D& P,
                   TInpVar& V) {
    // Each branch finds the element under the pointer and gives up when there is none or when it
    // already has a name. The counter moves after these checks, so a miss or a click on a numbered
    // element leaves no gap.
    BuildingModel& m = Form.Building();
    const double dist = Form.PickDistance();
    if (IsAreaOp(Op)) {
        const Integer i = FindKerabaAreaAt(m, P, Floor, Kind, dist, 1);
        if (i < 1 || !m.KerabaAreas[i].Name.str().empty()) return crNothing;
        ++V.Pick1;
        SetName(m.KerabaAreas[i], NumberText(V.Pick1));
        return crChangedNoRefresh;
    }
    if (Op == cOpFlplDanNet_Num) {
        auto& nets = m.Lists.DanNet;
        // The nets' list counts from 0, unlike the building's tables, so index 0 is a hit and the
        // bounds test differs from the other branches.
        const Integer i = FindNearest_Insulation(m, P, TPieceKindSet(), nullptr, dist);
        if (i < 0 || i >= nets.Count() || !nets.GetItem(i).Name.str().empty()) return crNothing;
        TDanNet& n = nets.GetItem(i);
        // Nets have a separate count for each storey and piece kind. The clicked net decides which
        // one applies, so the highest number is looked up at every click.
        V.Pick1 = MaxDanNetNumber(Form.Building(), n.Storey, n.PieceKind) + 1;
        SetName(n, NumberText(V.Pick1));
        DanNetText(m, i);
        return crChangedNoRefresh;
    }
    if (Op == cOpFlplGohan_Num) {
        auto& boards = m.Lists.Gohan;
        const Integer i = FindNearest_Sheathing(m, P, TPieceKindSet(), nullptr, dist);
        if (i < 0 || i >= boards.Count() || !boards.GetItem(i).Name.str().empty()) return crNothing;
        TGohan& b = boards.GetItem(i);
        // As with nets, the storey and piece kind of the clicked board select the count to
        // continue.
        V.Pick1 = MaxGohanNumber(Form.Building(), b.Storey, b.PieceKind) + 1;
        SetName(b, NumberText(V.Pick1));
        return crChangedNoRefresh;
    }
    if (Op == cOpFlpl_Num) {
        const Integer i = FindFloorAt(m, P, 0, Floor, dist, 0);
        if (i < 1 || !m.Floors[i].Name.str().empty()) return crNothing;
        ++V.Pick1;
        TText<100> name;
        name.set(NumberText(V.Pick1));
        m.Floors[i].Name = name;
        return crChangedNoRefresh;
    }
    if (Op == cOpRosu_Num) {
        const Integer i = FindRoofFaceAt(Form.Building(), P, Floor, 1, dist);
        if (i < 1 || !m.RoofFaces[i].Name.str().empty()) return crNothing;
        ++V.Pick1;
        TText<20> name;
        name.set(NumberText(V.Pick1));
        m.RoofFaces[i].Name = name;
        return crChangedNoRefresh;
    }
    // Of the operations the dispatcher sends here, just cOpRopl_Num gets this far.
    const Integer i = FindRoplAt(Form.Building(), kRoofPanelKind, P, Floor, 0, dist);
    if (i < 1 || !m.Ropl[i].Name.str().empty()) return crNothing;
    ++V.Pick1;
    TText<20> name;
    name.set(NumberText(V.Pick1));
    m.Ropl[i].Name = name;
    return crChangedNoRefresh;
}

// The number change of one element; the scope's helpers are passed in so
// that floor and roof panels share the question and the shift.
template <class FindFn, class MaxFn, class GetFn, class SetFn, class ShiftFn>
uint8_t ChangeNumber(TEditorServices& Form, Integer Index, FindFn Find, MaxFn Max, GetFn Get, SetFn Set,
                     ShiftFn Shift) {
    // The element's present number, or one above the highest when it has none. It is what the
    // dialog offers, and it tells the shift which number falls free.
    const auto currentOrNext = [&] {
        const std::string t = Get(Index);
        return t.empty() ? Max() + 1 : PanelNumberOf(t);
    };
    Integer n0 = currentOrNext();
    Integer n = n0;
    if (!AskNumber(Form, cNumberCaption, "番号", n)) return crNothing;
    // Find answers -1 for a free number. Getting the element itself back means that its own number
    // was typed again, so nothing changes. The test below uses >= 0 because list indexes start at
    // 0.
    const Integer holder = Find(n);
    if (holder == Index) return crNothing;
    if (holder >= 0) {
        if (MessageDlg(cAskInsert, mtConfirmation, {mbYes, mbNo}) != mrYes) return crNothing;
        // Suppose the element is 7 and 3 is typed while another one holds 3. Shift gets 3 and 7 to
        // make room at 3, and the element is named 3 afterwards. Naming it first would leave two
        // elements with 3 when the shift starts.
        n0 = currentOrNext();
        Shift(n, n0);
    }
    Set(Index, NumberText(n));
    return crChangedNoRefresh;
}

// The storey is taken from the panel that was hit, and the search, the maximum and the shift all
// stay within it. The shift lambda swaps its arguments, since the model's routine wants the old
// number first.
uint8_t ChangeFloorPanelNumber(TEditorServices& Form, uint8_t Floor, const TPoint2D& P) {
    BuildingModel& m = Form.Building();
    const Integer i = FindFloorAt(m, P, 0, Floor, Form.PickDistance(), 0);
    if (i < 1) return crNothing;
    const Byte storey = m.Floors[i].Floor;
    return ChangeNumber(
        Form, i, [&](Integer N) { return FindFloorPanelByNumber(Form.Building(), N, storey); },
        [&] { return MaxFloorPanelNumber(Form.Building(), storey); }, [&](Integer k) { return m.Floors[k].Name.str(); },
        [&](Integer k, const std::string& t) {
            TText<100> name;
            name.set(t);
            m.Floors[k].Name = name;
        },
        [&](Integer N, Integer N0) { RenumberFloorPanels(m, storey, 1, TStringList(), N0, N); });
}

uint8_t ChangeRoofPanelNumber(TEditorServices& Form, uint8_t Floor, const TPoint2D& P) {
    BuildingModel& m = Form.Building();
    const Integer i = FindRoplAt(Form.Building(), kRoofPanelKind, P, Floor, 0, Form.PickDistance());
    if (i < 1) return crNothing;
    const TRoplRec r = m.Ropl[i];
    const Byte storey = r.Floor;
    // Here a number is unique within a roof face and storey, so panels on different faces may both
    // be 3. This is narrower than the counter in StartNumbering, which runs over all faces.
    const Word face = r.FaceNo;
    return ChangeNumber(
        Form, i, [&](Integer N) { return FindRoofPanelByNumber(Form.Building(), kRoofPanelKind, face, N, storey); },
        [&] { return MaxRoofPanelNumber(Form.Building(), kRoofPanelKind, face, storey); },
        [&](Integer k) { return m.Ropl[k].Name.str(); },
        [&](Integer k, const std::string& t) {
            TText<20> name;
            name.set(t);
            m.Ropl[k].Name = name;
        },
        [&](Integer N, Integer N0) { RenumberRoofPanels(m, kRoofPanelKind, face, storey, 1, TStringList(), N0, N); });
}

uint8_t ChangeDanNetNumber(TEditorServices& Form, const TPoint2D& P) {
    auto& nets = Form.Building().Lists.DanNet;
    const Integer i = FindNearest_Insulation(Form.Building(), P, TPieceKindSet(), nullptr, Form.PickDistance());
    if (i < 0 || i >= nets.Count()) return crNothing;
    // Copied before anything changes, because the lambdas keep working within this storey and
    // piece kind while the names are rewritten.
    const Byte storey = nets.GetItem(i).Storey, kind = nets.GetItem(i).PieceKind;
    const uint8_t r = ChangeNumber(
        Form, i, [&](Integer N) { return FindDanNetByNumber(Form.Building(), N, storey, kind); },
        [&] { return MaxDanNetNumber(Form.Building(), storey, kind); },
        [&](Integer k) { return nets.GetItem(k).Name.str(); },
        [&](Integer k, const std::string& t) { SetName(nets.GetItem(k), t); },
        [&](Integer N, Integer N0) {
            // The pieces of the net's group are named anew after the shift.
            const Integer group = nets.GetItem(i).Group;
            // A group of -1 stands for no group. Otherwise the group's names, the clicked net's
            // among them, are emptied before the renumbering, so none of them holds a number while
            // it runs. ChangeNumber names the clicked net after that.
            if (group != -1)
                for (int32_t k = 0; k < nets.Count(); ++k)
                    if (nets.GetItem(k).Group == group) nets.GetItem(k).Name = TText<20>{};
            RenumberInsulationPieces(Form.Building(), storey, kind, 1, TStringList(), N0, N);
        });
    // The net's text needs attention only if a name was really written; cancelling leaves it as it
    // is.
    if (r != crNothing) DanNetText(Form.Building(), i);
    return r;
}

// Works as for nets, with storey and piece kind as the scope, but boards have no group to empty.
uint8_t ChangeGohanNumber(TEditorServices& Form, const TPoint2D& P) {
    auto& boards = Form.Building().Lists.Gohan;
    const Integer i = FindNearest_Sheathing(Form.Building(), P, TPieceKindSet(), nullptr, Form.PickDistance());
    if (i < 0 || i >= boards.Count()) return crNothing;
    const Byte storey = boards.GetItem(i).Storey, kind = boards.GetItem(i).PieceKind;
    return ChangeNumber(
        Form, i, [&](Integer N) { return FindGohanByNumber(Form.Building(), N, storey, kind); },
        [&] { return MaxGohanNumber(Form.Building(), storey, kind); },
        [&](Integer k) { return boards.GetItem(k).Name.str(); },
        [&](Integer k, const std::string& t) { SetName(boards.GetItem(k), t); },
        [&](Integer N, Integer N0) { RenumberBoardPieces(Form.Building(), storey, kind, 1, TStringList(), N0, N); });
}

bool RoofPanelCrossesBox(const TRoplRec& R, const TPoint2D& C1, const TPoint2D& C2) {
    // PointCount corners, the ring closed by one more point.
    const int32_t n = std::min<int32_t>(R.PointCount, static_cast<int32_t>(R.Outline.size()) - 1);
    // Side k runs from corner k to k + 1, which is why the count stops one short of the array's
    // size. One crossing side is enough.
    for (int32_t k = 0; k < n; ++k)
        if (Seg_CrossRect(R.Outline.get(static_cast<size_t>(k)), R.Outline.get(static_cast<size_t>(k + 1)), C1, C2))
            return true;
    return false;
}

// Clicks and drag boxes collect panels through their Mark, and confirming asks one tier count for
// all of them. The marks are in the table, so they last from event to event.
uint8_t TierCount(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, int32_t Code, uint8_t Floor,
                  const TPoint2D& P) {
    BuildingModel& m = Form.Building();
    auto& panels = m.Ropl;
    if (Event == ceConfirm) {
        // The table counts from 1, so 0 can mean that no panel is marked. The first marked panel
        // supplies the number the dialog offers.
        Integer first = 0;
        for (int32_t i = 1; i <= panels.Count() && first == 0; ++i)
            if (panels[i].Mark != 0) first = i;
        if (first == 0) return crNothing;
        Integer tiers = panels[first].PieceTag;  // the panel's row of the layout is its tier
        uint8_t result = crNothing;
        if (AskNumber(Form, "段数変更", "段数", tiers)) {
            for (int32_t i = 1; i <= panels.Count(); ++i) {
                if (panels[i].Mark == 0) continue;
                // Along with the tier the panel loses its number. An empty Name makes it
                // unnumbered again, so a later click with the numbering command can give it a new
                // one.
                panels[i].PieceTag = tiers;
                panels[i].Name = TText<20>{};
            }
            result = crChangedNoRefresh;
        }
        // The marks go even when the dialog is cancelled, so the view has to be redrawn in that
        // case too.
        ClearRoplMarks(m);
        return result == crNothing ? uint8_t{crRedraw} : result;
    }
    if (Event != ceRelease) return crNothing;
    if (Code == 1) {
        const Integer i = FindRoplAt(Form.Building(), kRoofPanelKind, P, Floor, 0, Form.PickDistance());
        if (i < 1) return crNothing;
        panels[i].Mark = panels[i].Mark != 0 ? 0 : 1;
        return crRedraw;
    }
    if (Code == 5 && Box) {
        // A box adds to the selection and doesn't toggle: panels already marked are passed over,
        // so dragging across them again leaves them marked. Nothing is redrawn unless a panel was
        // added.
        const TDragBox b = RoundedDragBox(*Box);
        const TPoint2D c1{b.X1, b.Y1}, c2{b.X2, b.Y2};
        bool any = false;
        for (int32_t i = 1; i <= panels.Count(); ++i) {
            const TRoplRec r = panels[i];
            if (r.Kind != kRoofPanelKind || r.Floor != Floor || r.Mark != 0) continue;
            if (!RoofPanelCrossesBox(r, c1, c2)) continue;
            panels[i].Mark = 1;
            any = true;
        }
        return any ? uint8_t{crRedraw} : uint8_t{crNothing};
    }
    return crNothing;
}

}  // namespace

// Cuts off a fraction and doesn't round: "12.9" counts as 12.
Integer PanelNumberOf(std::string_view Text) { return static_cast<Integer>(std::trunc(StrToFloatLoose(Text))); }

// Empty names are left out, and a storey without numbers gives 0, so callers can add one and start
// at 1.
Integer MaxFloorPanelNumber(const BuildingModel& Building, Byte Storey) {
    const auto& t = Building.Floors;
    Integer best = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFlplRec r = t[i];
        const std::string name = r.Name.str();
        if (r.Floor == Storey && !name.empty()) best = std::max(best, PanelNumberOf(name));
    }
    return best;
}

// Returns the first holder in table order, or -1. Valid indexes start at 1.
Integer FindFloorPanelByNumber(const BuildingModel& Building, Integer Number, Byte Storey) {
    const auto& t = Building.Floors;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFlplRec r = t[i];
        if (r.Floor == Storey && ShowsNumber(r.Name.str(), Number)) return i;
    }
    return -1;
}

// A negative Face takes in every face. Face 0 is compared like any other number, so it can't serve
// to mean all.
Integer MaxRoofPanelNumber(const BuildingModel& Building, Byte Kind, Integer Face, Byte Storey) {
    const auto& t = Building.Ropl;
    Integer best = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoplRec r = t[i];
        const std::string name = r.Name.str();
        if (r.Kind != Kind || r.Floor != Storey || (Face >= 0 && r.FaceNo != Face) || name.empty()) continue;
        best = std::max(best, PanelNumberOf(name));
    }
    return best;
}

// Uses the same Kind, storey and Face filter as MaxRoofPanelNumber. The two have to agree, or the
// number offered as the next one could belong to another scope than the one searched for holders.
Integer FindRoofPanelByNumber(const BuildingModel& Building, Byte Kind, Integer Face, Integer Number, Byte Storey) {
    const auto& t = Building.Ropl;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TRoplRec r = t[i];
        if (r.Kind != Kind || r.Floor != Storey || (Face >= 0 && r.FaceNo != Face)) continue;
        if (ShowsNumber(r.Name.str(), Number)) return i;
    }
    return -1;
}

// The scope is the pair of storey and piece kind, so two kinds on one storey can both start at 1.
Integer MaxDanNetNumber(const BuildingModel& Building, Byte Storey, Byte Kind) {
    const auto& t = Building.Lists.DanNet;
    Integer best = 0;
    for (int32_t i = 0; i < t.Count(); ++i) {
        const TDanNet& n = t.GetItem(i);
        const std::string name = n.Name.str();
        if (n.Storey == Storey && n.PieceKind == Kind && !name.empty()) best = std::max(best, PanelNumberOf(name));
    }
    return best;
}

// The list counts from 0, so 0 is a valid answer and -1 alone means that the number is free.
Integer FindDanNetByNumber(const BuildingModel& Building, Integer Number, Byte Storey, Byte Kind) {
    const auto& t = Building.Lists.DanNet;
    for (int32_t i = 0; i < t.Count(); ++i) {
        const TDanNet& n = t.GetItem(i);
        if (n.Storey == Storey && n.PieceKind == Kind && ShowsNumber(n.Name.str(), Number)) return i;
    }
    return -1;
}

Integer MaxGohanNumber(const BuildingModel& Building, Byte Storey, Byte Kind) {
    const auto& t = Building.Lists.Gohan;
    Integer best = 0;
    for (int32_t i = 0; i < t.Count(); ++i) {
        const TGohan& b = t.GetItem(i);
        const std::string name = b.Name.str();
        if (b.Storey == Storey && b.PieceKind == Kind && !name.empty()) best = std::max(best, PanelNumberOf(name));
    }
    return best;
}

// Like the nets' search, it can return index 0, so test the result against 0 with >= and not with
// >.
Integer FindGohanByNumber(const BuildingModel& Building, Integer Number, Byte Storey, Byte Kind) {
    const auto& t = Building.Lists.Gohan;
    for (int32_t i = 0; i < t.Count(); ++i) {
        const TGohan& b = t.GetItem(i);
        if (b.Storey == Storey && b.PieceKind == Kind && ShowsNumber(b.Name.str(), Number)) return i;
    }
    return -1;
}

// Areas of different kinds share one table, so OwnKind is part of the filter and each kind has its
// own run of numbers on a storey.
Integer MaxKerabaAreaNumber(const BuildingModel& Building, Byte Storey, Byte Kind) {
    const auto& t = Building.KerabaAreas;
    Integer best = 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TKerabaAreaRec r = t[i];
        const std::string name = r.Name.str();
        if (r.Floor == Storey && r.OwnKind == Kind && !name.empty()) best = std::max(best, PanelNumberOf(name));
    }
    return best;
}

// Returns the first face of the storey and Layer that contains P, or 0. A face qualifies by
// containing the point, not by lying near it.
Integer FindRoofFaceAt(const BuildingModel& Building, const TPoint2D& P, Byte Storey, Byte Selector, double) {
    const auto& faces = Building.RoofFaces;
    std::vector<TPoint2D> ring;
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec f = faces[i];
        if (f.Floor != Storey || f.Layer != Selector) continue;
        const int32_t n = f.PointCount;
        // A ring needs three corners at least; a corner count that reaches the array's size is
        // passed over as well.
        if (n < 3 || n >= static_cast<int32_t>(f.Outline.size())) continue;
        ring.assign(static_cast<size_t>(n) + 1, TPoint2D{});
        for (int32_t k = 0; k < n; ++k) ring[static_cast<size_t>(k)] = f.Outline.get(static_cast<size_t>(k));
        // The first corner is repeated at the end, so the ring has n + 1 points for n corners.
        ring[static_cast<size_t>(n)] = ring[0];
        if (Poly_PointInside(P, ring.data(), n) >= 2) return i;
    }
    return 0;
}

uint8_t Cmd_PanelNumbering(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& V, uint8_t ElementKind) {
    // Starting and changing storey both reseed the counter, because the highest number depends on
    // the storey for most scopes.
    if (Event == ceFloorChanged || Event == ceStart) return StartNumbering(Form.Building(), Op, Floor, ElementKind, V);
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    // The tier command also needs the confirm event and the drag box, so it branches off before
    // everything but a plain click is dropped.
    if (Op == cOpRopl_DanChg) return TierCount(Form, Box, Event, code, Floor, p);
    if (Event != ceRelease || code != 1) return crNothing;
    switch (Op) {
        case cOpFlpl_Num:
        case cOpRosu_Num:
        case cOpRopl_Num:
        case cOpGnJs_Num:
        case cOpGnJsH_Num:
        case cOpFlplDanNet_Num:
        case cOpFlplGohan_Num: return NumberNext(Form, Op, Floor, ElementKind, p, V);
        case cOpFlpl_NumChg: return ChangeFloorPanelNumber(Form, Floor, p);
        case cOpRopl_NumChg: return ChangeRoofPanelNumber(Form, Floor, p);
        case cOpFlplDanNet_NumChg: return ChangeDanNetNumber(Form, p);
        case cOpFlplGohan_NumChg: return ChangeGohanNumber(Form, p);
        default: return crNothing;
    }
}

// ---- the rectangle renumbering ----

namespace {

// These accessors return references, so assigning through them writes into V, which carries the
// rectangle from one event to the next.
TPoint2D& Corner1(TInpVar& V) { return V.Pt1; }
TPoint2D& Corner2(TInpVar& V) { return V.Pt2; }
// 1 is lower left, 2 lower right, 3 upper right and 4 upper left, as CornerOf gives them.
int32_t& StartCorner(TInpVar& V) { return V.Pick2; }
// Counts quarter turns from the X axis: 0 right, 1 up, 2 left, 3 down. It doubles as the index
// into the arrow ends.
int32_t& Direction(TInpVar& V) { return V.IntB; }
TPoint2D& ArrowAt(TInpVar& V, int K) { return V.PointArrays[0][static_cast<size_t>(K)]; }

// What is drawn depends on V.Step: a cross, then the rectangle with both corners crossed, then the
// rectangle with the direction line. EraseBand calls it again to remove the picture, so the same
// state must give the same strokes.
uint8_t DrawRenumberBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    auto g = CommandGuide(Form, Box);
    g->Cross(Corner1(V));
    if (V.Step >= 1) {
        g->Rect(Corner1(V), Corner2(V));
        if (V.Step == 1) g->Cross(Corner2(V));
    }
    if (V.Step == 2) g->Line(Corner1(V), ArrowAt(V, Direction(V)));
    return 255;
}

// Repeats the drawing to erase it, so it has to run before the step, a corner or the direction
// changes. Clearing the flag makes a second call harmless.
void EraseBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (StepGuideShown(V)) DrawRenumberBand(Form, Box, V);
    StepGuideShown(V) = 0;
}

// Tells which corner of the rectangle A is when B lies opposite. Coordinates within the tolerance
// satisfy both comparisons, and the earliest matching case wins.
int CornerOf(const TPoint2D& A, const TPoint2D& B) {
    if (LessEqEps(A.X, B.X, kEps) && LessEqEps(A.Y, B.Y, kEps)) return 1;
    if (GreaterEqEps(A.X, B.X, kEps) && LessEqEps(A.Y, B.Y, kEps)) return 2;
    if (GreaterEqEps(A.X, B.X, kEps) && GreaterEqEps(A.Y, B.Y, kEps)) return 3;
    return 4;
}

// True when A and B span a rectangle with both width and height.
bool DiffersInBoth(const TPoint2D& A, const TPoint2D& B) {
    return !EqualEps(A.X, B.X, kEps) && !EqualEps(A.Y, B.Y, kEps);
}

// Collects the storey's panels inside the rectangle, sorts them from the start corner, asks for
// the first number and hands out consecutive ones. No name is changed until the questions have
// been answered, so cancelling leaves the model as it was.
uint8_t Renumber(TEditorServices& Form, uint8_t Floor, TInpVar& V) {
    BuildingModel& m = Form.Building();
    const TPoint2D c1 = Corner1(V), c2 = Corner2(V);
    const TPoint2D lo{std::min(c1.X, c2.X), std::min(c1.Y, c2.Y)};
    const TPoint2D hi{std::max(c1.X, c2.X), std::max(c1.Y, c2.Y)};
    const int corner = StartCorner(V);
    struct TItem {
        Integer Index;
        TPoint2D Key;
    };
    std::vector<TItem> items;
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        const TFlplRec r = m.Floors[i];
        if (r.Floor != Floor) continue;
        const TPoint2D a = r.Layout1, b = r.Layout2;
        // Both layout corners must lie in the rectangle; a panel that sticks out keeps its number.
        if (!Pt_InSegmentBox(a, lo, hi) || !Pt_InSegmentBox(b, lo, hi)) continue;
        // A panel is sorted by its own corner that matches the start corner. From the upper right
        // (3) the key is its largest X and largest Y, so panels of unequal size still line up on
        // the side where numbering begins.
        const bool maxX = corner == 2 || corner == 3, maxY = corner == 3 || corner == 4;
        items.push_back({i, {maxX ? std::max(a.X, b.X) : std::min(a.X, b.X),
                             maxY ? std::max(a.Y, b.Y) : std::min(a.Y, b.Y)}});
    }
    if (items.empty()) return crNothing;
    // An exchange sort, as the order of equal keys must stay the table's.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (RenumberComesBefore(corner, Direction(V), items[j].Key, items[i].Key)) std::swap(items[i], items[j]);

    Integer first = MaxFloorPanelNumber(Form.Building(), Floor) + 1;
    if (!AskNumber(Form, cNumberCaption, "番号", first)) return crNothing;
    const auto selected = [&](Integer Index) {
        return std::any_of(items.begin(), items.end(), [Index](const TItem& t) { return t.Index == Index; });
    };
    // Looks for an unselected panel of the storey that holds one of the numbers about to be given.
    // The first clash brings the question, and one yes covers the rest.
    for (size_t k = 0; k < items.size(); ++k) {
        bool clash = false;
        for (int32_t i = 1; i <= m.Floors.Count() && !clash; ++i) {
            const TFlplRec r = m.Floors[i];
            clash = r.Floor == Floor && !selected(i) && ShowsNumber(r.Name.str(), first + static_cast<Integer>(k));
        }
        if (clash) {
            if (MessageDlg(cAskInsert, mtConfirmation, {mbYes, mbNo}) != mrYes) return crNothing;
            break;
        }
    }
    // The selected panels lose their old numbers first. If 4, 5 and 6 are to start at 5, the old 5
    // and 6 would otherwise be taken for foreign holders and shifted.
    for (const TItem& t : items) m.Floors[t.Index].Name = TText<100>{};
    // Say other panels hold 3 and 4, and two selected ones start at 3. For 3, the others move up
    // to 4 and 5; for 4, they move on to 5 and 6. The result is 3 and 4 for the selection, 5 and 6
    // for the rest. Name and shift must alternate, since each search reads the names just written.
    for (size_t k = 0; k < items.size(); ++k) {
        const Integer n = first + static_cast<Integer>(k);
        // The model's routine takes the old number first: n .. max move up.
        if (FindFloorPanelByNumber(Form.Building(), n, Floor) >= 0)
            RenumberFloorPanels(m, Floor, 1, TStringList(), MaxFloorPanelNumber(Form.Building(), Floor) + 1, n);
        TText<100> name;
        name.set(NumberText(n));
        m.Floors[items[k].Index].Name = name;
    }
    return crChangedNoRefresh;
}

}  // namespace

bool RenumberComesBefore(int Corner, int Direction, const TPoint2D& A, const TPoint2D& B) {
    // Across the direction first (away from the corner), then along it.
    const bool alongX = Direction == 0 || Direction == 2;
    // Across picks the row, along the place within it. With corner 1 and direction 0, the keys
    // (0,0), (910,0) and (0,910) come in just that order: the lower row from left to right, then
    // the next one up.
    const double acrossA = alongX ? A.Y : A.X, acrossB = alongX ? B.Y : B.X;
    const double alongA = alongX ? A.X : A.Y, alongB = alongX ? B.X : B.Y;
    // Rows proceed away from the start corner: upwards from the two lower corners, or to the right
    // from the two left ones when the direction is vertical.
    const bool acrossUp = alongX ? (Corner == 1 || Corner == 2) : (Corner == 1 || Corner == 4);
    const bool alongUp = Direction == 0 || Direction == 1;
    if (!EqualEps(acrossA, acrossB, kEps)) return acrossUp ? acrossA < acrossB : acrossA > acrossB;
    // Keys equal in both coordinates give false whichever way round they are asked, as a sort
    // comparison requires.
    if (EqualEps(alongA, alongB, kEps)) return false;
    return alongUp ? alongA < alongB : alongA > alongB;
}

// Angle10 is in tenths of a degree, from 0 up. Adding 450 rounds to the nearest quarter turn: 300
// gives 750 / 900 = 0, 600 gives 1050 / 900 = 1, and 3500 gives 4, which wraps to 0.
int RenumberDirection(int Corner, double Angle10) {
    int q = static_cast<int>(std::trunc((450 + Angle10) / 900)) % 4;
    // Just two directions run along the rectangle's sides from a given corner, and the other two
    // are turned into one of these. From the lower left (1), left becomes up and down becomes
    // right, so the result is 0 or 1.
    switch (Corner) {
        case 1: q = q == 2 ? 1 : q == 3 ? 0 : q; break;
        case 2: q = q == 0 ? 1 : q == 3 ? 2 : q; break;
        case 3: q = q == 0 ? 3 : q == 1 ? 2 : q; break;
        default: q = q == 1 ? 0 : q == 2 ? 3 : q; break;
    }
    return q;
}

// Step 0 follows the first corner, step 1 the opposite one, and step 2 the direction; a click in
// step 2 renumbers. Clicks and steps back count on release only. Each change follows the order
// erase, change V, draw, because erasing relies on the old values.
uint8_t Cmd_PanelNumberRectChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                  uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    const TCommandPoint cp = CommandPointOf(Form, Box, Event);
    if (Event == ceRestart) {
        Shown = DrawRenumberBand(Form, Box, V);
        return crNothing;
    }
    if (cp.Code == 128) return crNothing;
    const TPoint2D s = SnapBySwitches(Form.Building(), cp.Raw, cp.Snapped);
    const auto direction = [&] {
        return RenumberDirection(StartCorner(V), RadToDeg10(Pt_Angle(Corner1(V).X, Corner1(V).Y, s.X, s.Y)));
    };
    // The band is erased while V.Step still names the picture on screen. The next pointer move
    // draws the earlier step, as nothing is shown then.
    if (cp.Code == 3 && Event == ceRelease && (V.Step == 1 || V.Step == 2)) {
        EraseBand(Form, Box, V);
        --V.Step;
        return crNothing;
    }
    switch (V.Step) {
        case 0:
            if (cp.Code == 0 && (!Pt_Near(s, Corner1(V)) || !Shown)) {
                EraseBand(Form, Box, V);
                // Both corners start at the same point, so step 1 opens without an old rectangle
                // and a click there is ignored until the pointer has moved in both axes.
                Corner1(V) = Corner2(V) = s;
                Shown = DrawRenumberBand(Form, Box, V);
            } else if (cp.Code == 1 && Event == ceRelease) {
                EraseBand(Form, Box, V);
                V.Step = 1;
            }
            return crNothing;
        case 1:
            // A pointer level with the first corner in X or Y is ignored, so the last real
            // rectangle stays on screen.
            if (cp.Code == 0 && (!Pt_Near(s, Corner2(V)) || !Shown) && DiffersInBoth(s, Corner1(V))) {
                EraseBand(Form, Box, V);
                Corner2(V) = s;
                Shown = DrawRenumberBand(Form, Box, V);
            } else if (cp.Code == 1 && Event == ceRelease && DiffersInBoth(Corner2(V), Corner1(V))) {
                EraseBand(Form, Box, V);
                // The four arrow ends lie half a grid module from the first corner, a quarter turn
                // apart, in the order of the direction numbers.
                const double h = std::trunc(Form.GridModule() / 2);
                for (int k = 0; k < 4; ++k) ArrowAt(V, k) = Pt_Polar(Corner1(V), k * 3.14159265358979323846 / 2, h);
                // The start corner has to be known before the direction is worked out, since the
                // lambda passes it to RenumberDirection.
                StartCorner(V) = CornerOf(Corner1(V), Corner2(V));
                Direction(V) = direction();
                V.Step = 2;
                Shown = DrawRenumberBand(Form, Box, V);
            }
            return crNothing;
        case 2:
            if (cp.Code == 0) {
                const int q = direction();
                // Small pointer movements within one quarter keep the same direction and cause no
                // redrawing.
                if (q != Direction(V) || !Shown) {
                    EraseBand(Form, Box, V);
                    Direction(V) = q;
                    Shown = DrawRenumberBand(Form, Box, V);
                }
                return crNothing;
            }
            if (cp.Code == 1 && Event == ceRelease) {
                EraseBand(Form, Box, V);
                const uint8_t r = Renumber(Form, Floor, V);
                // After a cancel or an empty rectangle the step stays at 2 and the band returns,
                // so the user can turn the arrow or click again.
                if (r == crNothing) Shown = DrawRenumberBand(Form, Box, V);
                return r;
            }
            return crNothing;
        default: return crNothing;
    }
}

void InstallPanelNumberingCommands(TCommandHandlerTable& Table) {
    // The table's handlers take no element kind, so this wrapper reads it from the form at each
    // call. The rectangle command already has the table's signature and goes in directly.
    Table.Install("Cmd_PanelNumbering", [](TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                           TOpeType Op, uint8_t Floor, TInpVar& V, uint8_t&) {
        return Cmd_PanelNumbering(Form, Box, Event, Shift, Op, Floor, V, Form.OpElementKind());
    });
    Table.Install("Cmd_PanelNumberRectChange", Cmd_PanelNumberRectChange);
}
