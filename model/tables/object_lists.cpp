/*
 * Finds, adds, changes and removes entries in the model's object lists, and places a DXF figure in
 * model units. Each IndexOf scans from the front and returns the first match or -1; the setters
 * and deleters build on it, so a position goes stale once an earlier item is deleted. The Set
 * methods overwrite a match in place and append otherwise. For figures, ModelBounds combines the
 * entities' box with DrawScale, AbsX and AbsY, which read the Reference figure when one is bound.
 */
#include "model/tables/object_lists.h"

#include <cmath>

#include "core/shapes/cad_records.h"
#include "core/text/data_registry.h"
#include "core/shapes/point_helpers.h"

int32_t TList_DrawPosi::IndexOf(Integer element, Byte storey, Byte number, Byte kind, Byte subKind) const {
    for (int32_t i = 0; i < Count(); ++i) {
        const TDrawPosi& d = GetItem(i);
        // The sub-kind counts only for kind 1; for other kinds a differing subKind still matches.
        if (d.Element == element && d.Storey == storey && d.LabelNumber == number && d.LabelKind == kind &&
            (kind != 1 || d.LabelSubKind == subKind))
            return i;
    }
    return -1;
}

void TList_InpLowerH::Set(Integer element, Double depth) {
    int32_t i = IndexOf(element);
    if (i >= 0) {
        GetItem(i).Depth = depth;
        return;
    }
    TInpLowerH h;
    h.Element = element;
    h.Depth = depth;
    Add(h);
}

bool TList_InpLowerH::DeleteOf(Integer element) {
    int32_t i = IndexOf(element);
    if (i < 0) return false;
    Delete(i);
    return true;
}

int32_t TList_InpLowerH::IndexOf(Integer element) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i).Element == element) return i;
    return -1;
}

int32_t TList_KariLine::AddUnique(Integer patternSet, Byte direction, Integer section, const TPoint3D& p) {
    for (int32_t i = 0; i < Count(); ++i) {
        const TKariLine& k = GetItem(i);
        // Pattern sets are bit masks, so one shared bit is enough: 3 and 2 clash, 1 and 2 do not.
        // A mask of 0 clashes with nothing and is added every time.
        if ((k.PatternSet & patternSet) != 0 && k.Direction == direction && k.Section == section &&
            std::fabs(k.Point.X - p.X) < 1e-4 && std::fabs(k.Point.Y - p.Y) < 1e-4 && std::fabs(k.Point.Z - p.Z) < 1e-4)
            return -1;
    }
    auto k = std::make_unique<TKariLine>();
    // NextId throws when the counter is at its end; the list is still unchanged at this point.
    k->ID = NextId();
    k->PatternSet = patternSet;
    k->Direction = direction;
    k->Section = section;
    k->Point = p;
    return TModelObjectList<TKariLine>::Add(std::move(k));
}

// Lowest positive number no item holds, found without touching LastId. Items need not be sorted:
// with IDs 2, 1 the first pass raises n to 2, the second to 3, and the third finds no hit and ends
// the loop.
Integer TList_KouzouBlockLine::NextFreeId() const {
    Integer n = 1;
    bool hit = true;
    while (hit) {
        hit = false;
        for (int32_t i = 0; i < Count(); ++i)
            if (GetItem(i).ID == n) {
                ++n;
                hit = true;
            }
    }
    return n;
}

int32_t TList_TsuukiSo::Add(Byte kind, const TLine3D& line) {
    auto t = std::make_unique<TTsuukiSo>();
    t->ID = NextId();
    t->Kind = kind;
    t->Line = line;
    return TModelObjectList<TTsuukiSo>::Add(std::move(t));
}

int32_t TList_BuzaiMemo::IndexOf(Integer element) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i).Element == element) return i;
    return -1;
}

// An empty result means no memo, which fits SetMemo, as it never stores an empty text.
std::string TList_BuzaiMemo::GetMemo(Integer element) const {
    int32_t i = IndexOf(element);
    return i < 0 ? std::string() : GetItem(i).Memo;
}

bool TList_BuzaiMemo::DeleteMemo(Integer element) {
    int32_t i = IndexOf(element);
    if (i < 0) return false;
    Delete(i);
    return true;
}

void TList_BuzaiMemo::MoveMemo(Integer element, Integer newElement) {
    int32_t i = IndexOf(element);
    // Only the key changes; text and list position stay.
    if (i >= 0) GetItem(i).Element = newElement;
}

void TList_BuzaiMemo::SetMemo(Integer element, const std::string& Memo) {
    const int32_t i = IndexOf(element);
    if (Memo.empty()) {
        if (i >= 0) Delete(i);
    } else if (i >= 0) {
        GetItem(i).Memo = Memo;
    } else {
        Add(TBuzaiMemo{element, Memo});
    }
}

int32_t TList_AdjstLine::IndexOf(Integer element, const TSegment2D& seg) const {
    for (int32_t i = 0; i < Count(); ++i) {
        const TAdjstLine& a = GetItem(i);
        if (a.Element != element) continue;
        // Ends are compared both ways round, so a segment drawn from B to A finds the item stored
        // as A to B.
        if ((Pt_Near(a.Seg.P1, seg.P1) && Pt_Near(a.Seg.P2, seg.P2)) ||
            (Pt_Near(a.Seg.P1, seg.P2) && Pt_Near(a.Seg.P2, seg.P1)))
            return i;
    }
    return -1;
}

void TList_AdjstLine::Set(Integer element, const TSegment2D& seg, Double value) {
    const int32_t i = IndexOf(element, seg);
    if (i >= 0) {
        // The stored segment keeps its own direction and Flags stay as they were.
        GetItem(i).Value = value;
        return;
    }
    TAdjstLine a;
    a.Element = element;
    a.Seg = seg;
    a.Value = value;
    Add(a);
}

void TDXFData::SetX(Double V) { RelX = V; }
void TDXFData::SetY(Double V) { RelY = V; }
void TDXFData::SetScale(Double V) { Scale = V; }

// Relative position divided by the reference's scale when the scale
// follows, plus the reference's absolute position when the position follows.
Double TDXFData::AbsX() const {
    if (!Reference) return RelX;
    Double x = RelX;
    // A reference scale of 0 skips the division. With RelX 100, scale 0.5 and the reference at 30,
    // following both gives 100 / 0.5 + 30 = 230.
    if (FollowScale && Reference->EffectiveScale() != 0) x /= Reference->EffectiveScale();
    if (FollowPosition) x += Reference->AbsX();
    return x;
}

Double TDXFData::AbsY() const {
    if (!Reference) return RelY;
    Double y = RelY;
    if (FollowScale && Reference->EffectiveScale() != 0) y /= Reference->EffectiveScale();
    if (FollowPosition) y += Reference->AbsY();
    return y;
}

Double TDXFData::DrawScale(Double DrawingScale) const {
    if (FollowScale) {
        if (Reference) return Reference->EffectiveScale();
        // A drawing scale of 50 gives 0.02; zero or less falls through to the figure's own Scale.
        if (DrawingScale > 0) return 1 / DrawingScale;
    }
    return Scale;
}

bool TDXFData::ModelBounds(Double DrawingScale, TRect2D& R) const {
    TCadBox box;
    CadRecordsBox(*Entities, 0, false, false, box);
    const Double s = DrawScale(DrawingScale);
    // A minimum above the maximum marks a box no entity has widened; R is then left untouched.
    if (box.MinX > box.MaxX || s == 0) return false;
    const Double x = AbsX(), y = AbsY();
    // Only the box is divided by the scale, since x and y are already in model units: x 10, box 0
    // to 5 and s 0.5 span 10 to 20.
    R = {x + box.MinX / s, y + box.MinY / s, x + box.MaxX / s, y + box.MaxY / s};
    return true;
}
