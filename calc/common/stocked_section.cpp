/*
 * Scans the stock rows of one position, turning their size codes into millimetres through the size
 * sheets, and stops at the first that matches both dimensions.
 */
#include "calc/common/stocked_section.h"

#include <cmath>
#include <string>

#include "core/masters/material_masters.h"
#include "core/masters/timber_stock.h"
#include "platform/sysutils.h"

TStockedSection StockedSection(const TList_MastData& Stock, const TMastSet& Sizes, Integer Position, double Width,
                               double Height) {
    auto size = [&](int Sheet, Integer Code) {
        // A code without a name, or a name that is no number, becomes -1, which matches no real
        // size.
        const std::string name = Sizes.GetSheet(Sheet).GetNameOfCode(Code);
        return name.empty() ? -1.0 : static_cast<double>(StrToFloatDef(name, -1));
    };
    bool any = false;
    for (int i = 0; i < Stock.Count(); ++i) {
        const TMastData& r = *Stock.Get(i);
        if (r.Standard != 1 || r.Position != Position) continue;
        // Set before the sizes are compared, so a row of the position with another size yields
        // NotStocked, not NoStock.
        any = true;
        if (std::fabs(size(1, r.Width) - Width) < 0.01 && std::fabs(size(2, r.Height) - Height) < 0.01)
            return TStockedSection::Stocked;
    }
    return any ? TStockedSection::NotStocked : TStockedSection::NoStock;
}
