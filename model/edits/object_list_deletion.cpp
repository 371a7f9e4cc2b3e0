/*
 * Clears selection marks on the model's object lists and deletes the marked items. Two templates
 * do the work for the plain lists: one clears the mark bit in every item's flags, the other
 * deletes whatever a predicate accepts. HojoData is the exception, as its items are deleted by a
 * separate Mark byte. Deleting section marks builds on this: it marks the dimensions, annotations
 * and figures that belong to each section and then removes them together.
 */
#include "model/edits/object_list_deletion.h"

#include "core/shapes/dimension_lines.h"
#include "core/settings/section_view_settings.h"
#include "model/edits/marked_deletion.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"

namespace {

// Cast to the type of the Flags fields, so that its complement clears just this bit.
constexpr Integer kMarkBit = static_cast<Integer>(kFlagMarked);

template <class L>
void ClearMarkBits(L& list) {
    for (int32_t i = 0; i < list.Count(); ++i) list.GetItem(i).Flags &= ~kMarkBit;
}

// From the last item down, so the positions still to visit stay valid.
template <class L, class Marked>
bool DeleteFromEnd(L& list, Marked marked) {
    bool any = false;
    // These lists count from 0. With items 1 and 3 of five marked, 3 goes first and the old item 4
    // moves into its place, which has already been visited, so item 1 is still where it was.
    for (int32_t i = list.Count() - 1; i >= 0; --i) {
        if (!marked(list.GetItem(i))) continue;
        list.Delete(i);
        any = true;
    }
    return any;
}

bool MarkBit(Integer flags) { return (flags & kMarkBit) != 0; }

}  // namespace

void ClearSelect_Kiso(BuildingModel& Building) { ClearMarkBits(Building.Lists.Kiso); }
void ClearSelect_DXFData(BuildingModel& Building) { ClearMarkBits(Building.Lists.DXFData); }
void ClearSelect_DanNet(BuildingModel& Building) { ClearMarkBits(Building.Lists.DanNet); }
void ClearSelect_Gohan(BuildingModel& Building) { ClearMarkBits(Building.Lists.Gohan); }
void ClearSelect_HojoData(BuildingModel& Building) {
    auto& l = Building.Lists.HojoData;
    for (int32_t i = 0; i < l.Count(); ++i) {
        THojoData& h = l.GetItem(i);
        h.Flags &= ~kMarkBit;
        // Deletion looks at this byte and not at the flag, so clearing the flag alone would leave
        // the figure due for deletion.
        h.Mark = 0;
    }
}
void ClearSelect_TsuukiSo(BuildingModel& Building) { ClearMarkBits(Building.Lists.TsuukiSo); }
void ClearSelect_FlplBeamLoad(BuildingModel& Building) { ClearMarkBits(Building.Lists.FlplBeamLoad); }
void ClearSelect_KouzouBlockLine(BuildingModel& Building) { ClearMarkBits(Building.Lists.KouzouBlockLine); }
void ClearSelect_KouzouBlock(BuildingModel& Building) { ClearMarkBits(Building.Lists.KouzouBlock); }

bool DeleteMarked_Kiso(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.Kiso, [](const TKiso& k) { return MarkBit(k.Flags); });
}
bool DeleteMarked_DXFData(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.DXFData, [](const TDXFData& d) { return MarkBit(d.Flags); });
}
bool DeleteMarked_DanNet(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.DanNet, [](const TDanNet& d) { return MarkBit(d.Flags); });
}
bool DeleteMarked_Gohan(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.Gohan, [](const TGohan& g) { return MarkBit(g.Flags); });
}
bool DeleteMarked_HojoData(BuildingModel& Building) {
    // A figure that only has its selection bit set stays.
    return DeleteFromEnd(Building.Lists.HojoData, [](const THojoData& h) { return h.Mark == 1; });
}
bool DeleteMarked_KariLine(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.KariLine, [](const TKariLine& k) { return MarkBit(k.Flags); });
}
bool DeleteMarked_FlplBeamLoad(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.FlplBeamLoad, [](const TFlplBeamLoad& f) { return MarkBit(f.Flags); });
}
bool DeleteMarked_KouzouBlockLine(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.KouzouBlockLine, [](const TKouzouBlockLine& k) { return MarkBit(k.Flags); });
}
bool DeleteMarked_TsuukiSo(BuildingModel& Building) {
    return DeleteFromEnd(Building.Lists.TsuukiSo, [](const TTsuukiSo& t) { return MarkBit(t.Flags); });
}

bool DeleteMarked_TDanmen(BuildingModel& m) {
    TList_TDanmen& marks = *m.CoreLists.Danmen;
    TList_Dimensions& dims = *m.CoreLists.Dimensions;
    // The deletions at the end take every marked dimension and annotation, so earlier marks must
    // go first. This selection is lost even when no section mark is deleted.
    dims.ClearMarks();
    ClearSelect_Annotations(m);
    bool any = false;
    for (int i = marks.Count() - 1; i >= 0; --i) {
        const TDanmen& mark = *marks.GetItem(i);
        if ((mark.Flags & cSectionMarkDeleteBit) == 0) continue;
        const Integer id = mark.ID;
        // Plan dimensions keep a creating command's value in the owner field,
        // so only the section window's own ones are taken.
        for (int d = 0; d < dims.Count(); ++d) {
            TDimensions& dim = *dims.GetItem(d);
            // A plan dimension whose CmdInt happens to equal the section's ID is kept by the test
            // on Kind.
            if (dim.Kind == kDimensionKindElevation && dim.CmdInt == id) dim.Mark = 1;
        }
        // Annotations are a table counted from 1, and the changed copy has to be written back.
        // Attr307 is matched against the section's ID.
        for (Integer a = 1; a <= m.Annotations.Count(); ++a) {
            TAnnotationRec r = m.Annotations[a];
            if (r.Attr307 != id) continue;
            r.Mark = 1;
            m.Annotations[a] = r;
        }
        auto& figures = m.Lists.HojoData;
        for (int32_t f = 0; f < figures.Count(); ++f)
            if (figures.GetItem(f).Section == id) figures.GetItem(f).Mark = 1;
        // Comes after the dependants are marked, because mark refers to the item that is deleted
        // here.
        marks.Delete(i);
        any = true;
    }
    // One pass at the end serves all deleted sections. With sections 7 and 9 flagged, the
    // dependants of both are marked by now and go together.
    if (any) {
        dims.DeleteMarked();
        DeleteMarked_Annotations(m);
        DeleteMarked_HojoData(m);
    }
    return any;
}
