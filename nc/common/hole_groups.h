#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"

// The hole grouping the 丸仲 writers share: holes that lie in a line at one
// pitch become one entry with a count and one code digit per hole (the
// entry's own hole the units digit), and in mode 1 the remaining holes are
// paired as a second row. Mode 1: the row grows towards larger across
// positions; -1 towards smaller ones; 2: no merging. A row never takes more
// than four holes, so its digits fit five characters; further holes stay
// entries of their own. Positions in mm x 100.
namespace nc_holes {

struct THoleGroupRules {
    // Rows only of holes at the entry's own position along the member.
    bool SamePosition = false;
    // The second row's second hole is the first later one at the first row's
    // pitch from the row start, when there is one.
    bool SearchRowHole = false;
};

constexpr double cHoleTol = 1e-4;

inline int HolePow10(int E) { return static_cast<int>(RoundHalfUpInt(std::pow(10.0, E))); }

// The first entry k from Start on, not yet merged and (with SamePosition)
// at the head's position, whose across distance from P is the head's pitch;
// -1 when none.
template <class TEntry>
int FindRowHoleIn(const std::vector<TEntry>& E, size_t Start, size_t Head, double P, bool SamePosition) {
    for (size_t k = Start; k < E.size(); ++k) {
        if (E[k].Count1 == 0) continue;
        if (SamePosition && !EqualEps(E[k].Pos, E[Head].Pos, cHoleTol)) continue;
        if (std::fabs(std::fabs(P - E[k].Across) - E[Head].Pitch) < cHoleTol) return static_cast<int>(k);
    }
    return -1;
}

template <class TEntry>
void GroupHoleRows(int Mode, std::vector<TEntry>& E, const THoleGroupRules& Rules) {
    const size_t n = E.size();
    auto samePos = [&](size_t i, size_t j) { return !Rules.SamePosition || EqualEps(E[i].Pos, E[j].Pos, cHoleTol); };
    for (size_t i = 0; i < n; ++i) {
        if (E[i].Count1 == 0) continue;
        if (Mode != 2) {
            double p = E[i].Across;
            for (size_t j = i + 1; j < n && E[i].Count1 < 4; ++j) {
                if (E[j].Count1 == 0 || !samePos(i, j)) continue;
                if (!EqualEps(std::fabs(p - E[j].Across), E[i].Pitch, cHoleTol) ||
                    !EqualEps(E[j].Key, E[i].Key, cHoleTol))
                    continue;
                ++E[i].Count1;
                E[i].Code1 += HolePow10(E[i].Count1 - 1) * E[j].Code1;
                E[j].Count1 = 0;
                p += Mode * E[i].Pitch;
            }
        }
        if (Mode != 1) continue;
        double p = 0;
        for (size_t j = i + 1; j < n && E[i].Count2 < 4; ++j) {
            if (E[j].Count1 == 0 || !samePos(i, j)) continue;
            auto& a = E[i];
            if (a.Count2 == 0) {
                a.Count2 = E[j].Count1;
                a.Code2 = E[j].Code1;
                a.SecondAcross = E[j].Across;
                p = E[j].Across;
                E[j].Count1 = 0;
            } else if (IsZeroEps(a.RowGap)) {
                size_t k = j;
                if (Rules.SearchRowHole) {
                    const int found = FindRowHoleIn(E, j, i, p, Rules.SamePosition);
                    if (found >= 0) k = static_cast<size_t>(found);
                }
                ++a.Count2;
                a.Code2 += HolePow10(a.Count2 - 1) * E[k].Code1;
                a.RowGap = std::fabs(p - E[k].Across);
                p = E[k].Across;
                E[k].Count1 = 0;
            } else if (EqualEps(std::fabs(p - E[j].Across), a.RowGap, cHoleTol) &&
                       EqualEps(E[j].Key, a.Key, cHoleTol)) {
                ++a.Count2;
                a.Code2 += HolePow10(a.Count2 - 1) * E[j].Code1;
                p += a.RowGap;
                E[j].Count1 = 0;
            }
        }
    }
}

}  // namespace nc_holes
