/*
 * Builds foundation records from input values and keeps the structural block division lines of
 * each storey merged. A foundation is stored as given, under a new ID. A division line goes
 * through two scans: the first may refuse it, the second may widen a line already there, and a new
 * record is made only when neither applies. Callers get the list position, or -1 for a refused
 * line.
 */
#include "model/generation/foundations.h"

#include "core/shapes/point_helpers.h"
#include "geometry/number_lists.h"

const char* const cKouzouBlockLineOverlap = "構造ブロック分割線同士が重複する為、入力できませんでした";

namespace {

std::vector<Integer> Copy(const TList_Longint& l) { return std::vector<Integer>(l.Items(), l.Items() + l.Count()); }

// On one line within 0.1 mm and touching or overlapping: A widened to cover B.
bool OverlapPart(TSegment2D& A, const TSegment2D& B) {
    // Coordinates are in 1/100 mm, so the tolerance of 10 is the 0.1 mm above.
    if (!Seg_Relation(A.P1, A.P2, B.P1, B.P2, 10, 0, 0)) return false;
    return Seg_MergeCollinearRec(A, B);
}

}  // namespace

int32_t TList_Kiso::Add(const std::string& Symbol, Integer Concrete, Double StemWidth, Double FootingWidth,
                        Integer CoreOffset, Double Dg, Double Df, Double FootingThickness, Double TopCover,
                        Double BottomCover, Byte StirrupHook, Integer Stirrup, Double StirrupPitch, Integer CrossBar,
                        Double CrossBarPitch, Double StartX, Double StartY, Double EndX, Double EndY,
                        const TList_Longint& EdgeTop, const TList_Longint& EdgeBottom, const TList_Longint& CentreTop,
                        const TList_Longint& CentreBottom) {
    auto k = std::make_unique<TKiso>();
    k->ID = NextId();
    k->Symbol = Symbol;
    k->Concrete = Concrete;
    k->StemWidth = StemWidth;
    k->FootingWidth = FootingWidth;
    k->CoreOffset = CoreOffset;
    k->Dg = Dg;
    k->Df = Df;
    k->FootingThickness = FootingThickness;
    k->TopCover = TopCover;
    k->BottomCover = BottomCover;
    k->StirrupHook = StirrupHook;
    k->Stirrup = Stirrup;
    k->StirrupPitch = StirrupPitch;
    k->CrossBar = CrossBar;
    k->CrossBarPitch = CrossBarPitch;
    k->StartX = StartX;
    k->StartY = StartY;
    k->EndX = EndX;
    k->EndY = EndY;
    // Bars tells the four lists apart by position alone: edge top, edge bottom, centre top, centre
    // bottom. They are copied, so the caller may reuse its own lists.
    k->Bars = {Copy(EdgeTop), Copy(EdgeBottom), Copy(CentreTop), Copy(CentreBottom)};
    return TModelObjectList<TKiso>::Add(std::move(k));
}

int32_t TList_KouzouBlockLine::AddOrMerge(Byte Storey, const TSegment2D& Seg) {
    for (int32_t i = 0; i < Count(); ++i) {
        const TKouzouBlockLine& l = GetItem(i);
        // The refusal is decided against the whole storey before the merge below changes anything,
        // so -1 means the list is untouched.
        if (l.Storey == Storey && Seg_Relation(Seg.P1, Seg.P2, l.Seg.P1, l.Seg.P2, 1e-4, 1e-4, 4)) return -1;
    }
    for (int32_t i = 0; i < Count(); ++i) {
        TKouzouBlockLine& l = GetItem(i);
        if (l.Storey != Storey) continue;
        TSegment2D covered = l.Seg;
        if (!OverlapPart(covered, Seg)) continue;
        l.Seg = covered;
        // The widened line may now reach another one. With 0-4 m and 6-10 m present, adding 3-7 m
        // widens the first to 0-7 m, then joins the second to it for 0-10 m and deletes that
        // second record.
        for (int32_t j = 0; j < Count(); ++j) {
            if (j == i || GetItem(j).Storey != Storey) continue;
            TSegment2D joined = l.Seg;
            if (!OverlapPart(joined, GetItem(j).Seg)) continue;
            l.Seg = joined;
            Delete(j);
            // Removing an earlier item shifts this line down by one, and the position returned has
            // to follow.
            if (j < i) --i;
            break;
        }
        return i;
    }
    auto n = std::make_unique<TKouzouBlockLine>();
    n->ID = NextFreeId();
    n->Storey = Storey;
    n->Seg = Seg;
    return TModelObjectList<TKouzouBlockLine>::Add(std::move(n));
}

Integer KisoCoreOffsetOfButton(const std::string& Button) {
    if (Button == "+") return 1;
    if (Button == "-") return -1;
    return 0;
}

std::string KouzouBlockDirectionText(Byte LayoutDir) {
    if (LayoutDir == 1) return "縦";
    if (LayoutDir == 2) return "横";
    return "自動";
}
