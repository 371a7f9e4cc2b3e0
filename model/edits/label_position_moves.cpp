/*
 * Records where a dragged label is drawn: both functions look up one DrawPosi entry by the five
 * key fields, and a move changes that entry or adds it.
 */
#include "model/edits/label_position_moves.h"

#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

int32_t Find(const BuildingModel& Building, const TLabelPositionKey& K) {
    return Building.Lists.DrawPosi.IndexOf(K.Element, K.Storey, K.Number, K.Kind, K.SubKind);
}

}  // namespace

bool LabelPositionFixed(const BuildingModel& Building, const TLabelPositionKey& Key) {
    const int32_t i = Find(Building, Key);
    // A label without an entry counts as not fixed.
    return i >= 0 && Building.Lists.DrawPosi.GetItem(i).Shown == 0;
}

void MoveLabelPosition(BuildingModel& Building, const TLabelPositionKey& Key, Byte Step, const TPoint2D& To,
                       const TPoint2D& Delta) {
    TList_DrawPosi& list = Building.Lists.DrawPosi;
    const int32_t i = Find(Building, Key);
    if (i < 0) {
        TDrawPosi d;
        d.Element = Key.Element;
        d.Storey = Key.Storey;
        d.LabelNumber = Key.Number;
        d.LabelKind = Key.Kind;
        d.LabelSubKind = Key.SubKind;
        if (Step == 2) {
            d.Pos2Set = 1;
            d.Pos2 = {To.X, To.Y, 0};
        } else {
            d.PosSet = 1;
            d.Pos = {To.X, To.Y, 0};
        }
        list.Add(d);
        return;
    }
    TDrawPosi& d = list.GetItem(i);
    if (Step == 2) {
        d.Pos2Set = 1;
        d.Pos2 = {To.X, To.Y, 0};
        return;
    }
    d.PosSet = 1;
    d.Pos = {To.X, To.Y, 0};
    // A text place that was never set must stay unset. With Delta (5, 0), one at (20, 30) goes to
    // (25, 30), its Z kept.
    if (d.Pos2Set) d.Pos2 = {d.Pos2.X + Delta.X, d.Pos2.Y + Delta.Y, d.Pos2.Z};
}
