/*
 * Builds the figure list: drawing primitives are appended to a figure's items, and the finished
 * figures are stripped of duplicates and sorted. The typed add methods all go through AddItem,
 * which fills the one record shape used for every primitive. Indexes returned by the add methods
 * hold only until a row is deleted or the list is sorted.
 */
#include "core/keisan/keisan_example.h"

#include <algorithm>
#include <limits>

#include "geometry/tolerance.h"
#include "platform/mbcs.h"

TList_KeisanExample gKeisanExample;

int32_t TList_KeisanExampleZumen::AddItem(uint8_t Kind, int32_t StyleA, int32_t StyleB, double Radius, double X1,
                                          double Y1, double X2, double Y2, const std::string& Text) {
    auto item = std::make_unique<TKeisanExampleZumen>();
    item->Kind = Kind;
    item->StyleA = StyleA;
    item->StyleB = StyleB;
    item->Radius = Radius;
    item->X1 = X1;
    item->Y1 = Y1;
    item->X2 = X2;
    item->Y2 = Y2;
    item->Text = Text;
    Add(std::move(item));
    return Count() - 1;
}

int32_t TList_KeisanExampleZumen::AddLine(int32_t StyleA, int32_t StyleB, double X1, double Y1, double X2, double Y2) {
    return AddItem(cExampleLine, StyleA, StyleB, 0, X1, Y1, X2, Y2, "");
}

int32_t TList_KeisanExampleZumen::AddCircle(int32_t StyleA, int32_t StyleB, double X, double Y, double Radius) {
    // The centre fills both points, so NormalizeToOrigin, which reads both, isn't pulled towards a
    // stray 0.
    return AddItem(cExampleCircle, StyleA, StyleB, Radius, X, Y, X, Y, "");
}

int32_t TList_KeisanExampleZumen::AddText(int32_t StyleB, const std::string& Text, double X, double Y) {
    return AddItem(cExampleText, 0, StyleB, 0, X, Y, X, Y, Text);
}

// One shift serves all items, so their relative places stay: a lone line (500,300)-(1500,800)
// becomes (0,0)-(1000,500). An empty list is left as it is.
void TList_KeisanExampleZumen::NormalizeToOrigin() {
    double minX = 2147483647.0;
    double minY = 2147483647.0;
    for (const auto& item : fItems) {
        minX = std::min({minX, item->X1, item->X2});
        minY = std::min({minY, item->Y1, item->Y2});
    }
    for (auto& item : fItems) {
        item->X1 -= minX;
        item->X2 -= minX;
        item->Y1 -= minY;
        item->Y2 -= minY;
    }
}

int32_t FigureOrder(uint8_t Kind) {
    // Kind 2 gives 100 and kind 3 gives 200, so 101 falls just after kind 2.
    if (Kind == kFigureWallFraming) return 101;  // wall framing goes between the lower columns and the beams
    if (Kind >= 1 && Kind <= 30) return (Kind - 1) * 100;
    return std::numeric_limits<int32_t>::max();
}

int32_t TList_KeisanExample::AddNew() {
    Add(std::make_unique<TKeisanExample>());
    return Count() - 1;
}

namespace {

// Items are compared pairwise by index, so the same primitives recorded in another order count as
// different. Styles, radius and the figures' own Kind and Number take no part.
bool SameFigure(const TKeisanExample& A, const TKeisanExample& B) {
    if (A.Name != B.Name || A.Items.Count() != B.Items.Count()) return false;
    for (int32_t i = 0; i < A.Items.Count(); ++i) {
        const TKeisanExampleZumen& a = *A.Items.GetItem(i);
        const TKeisanExampleZumen& b = *B.Items.GetItem(i);
        if (a.Kind != b.Kind || !EqualEps(a.X1, b.X1, ZeroEps) || !EqualEps(a.Y1, b.Y1, ZeroEps) ||
            !EqualEps(a.X2, b.X2, ZeroEps) || !EqualEps(a.Y2, b.Y2, ZeroEps) || a.Text != b.Text)
            return false;
    }
    return true;
}

// True when figure J goes before figure I.
bool ComesBefore(const TKeisanExample& J, const TKeisanExample& I) {
    if (FigureOrder(J.Kind) != FigureOrder(I.Kind)) return FigureOrder(J.Kind) < FigureOrder(I.Kind);
    if (J.Kind != I.Kind) return false;
    if (J.Number != I.Number) return J.Number < I.Number;
    // Auxiliary hardware figures of one number are ordered by their text.
    return J.Kind == kFigureHardwareText && I.Items.Count() == 1 && J.Items.Count() == 1 &&
           AnsiCompareText(I.Items.GetItem(0)->Text, J.Items.GetItem(0)->Text) > 0;
}

}  // namespace

bool TList_KeisanExample::DropDuplicate(int32_t Index) {
    const TKeisanExample& figure = *GetItem(Index);
    for (int32_t i = 0; i < Count(); ++i) {
        if (i != Index && SameFigure(*GetItem(i), figure)) {
            // The reference figure dangles after this, so the loop must end here.
            Delete(Index);
            return false;
        }
    }
    return true;
}

void TList_KeisanExample::DeleteUnnamed() {
    // Runs backwards, since a deletion moves only the rows already visited.
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->Name.empty()) Delete(i);
    // After each pass row i holds the first of the remaining figures. Equal figures may change
    // their relative order.
    for (int32_t i = 0; i + 1 < Count(); ++i)
        for (int32_t j = i + 1; j < Count(); ++j)
            if (ComesBefore(*GetItem(j), *GetItem(i))) Exchange(i, j);
}
