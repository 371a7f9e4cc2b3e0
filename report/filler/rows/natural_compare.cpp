/*
 * Splits each label into its non-digit text and the values of its digit runs, and lets the values
 * decide only where the texts agree. "Y2" and "Y10" share the text "Y", so 2 < 10 puts "Y2" first,
 * although byte order would put "Y10" first.
 */
#include "report/filler/rows/natural_compare.h"

#include <string>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/mbcs.h"

namespace {

constexpr double cNumberEps = 1e-4;

struct TLabelParts {
    std::string Skeleton;
    std::vector<double> Numbers;
};

TLabelParts SplitLabel(std::string_view S) {
    TLabelParts p;
    std::string run;
    bool hasDigit = false;
    auto close = [&] {
        if (!run.empty()) p.Numbers.push_back(static_cast<double>(StrToFloatLoose(run)));
        run.clear();
        hasDigit = false;
    };
    for (size_t i = 0; i < S.size();) {
        const size_t n = Cp932CharSize(S, i);
        const char c = S[i];
        if (n == 1 && c >= '0' && c <= '9') {
            run += c;
            hasDigit = true;
        } else if (n == 1 && c == '.' && hasDigit) {
            run += c;
        } else {
            close();
            p.Skeleton.append(S.substr(i, n));
        }
        i += n;
    }
    close();
    return p;
}

}  // namespace

int NaturalCompare(std::string_view A, std::string_view B) {
    const int r = AnsiCompareStr(A, B);
    if (r == 0) return 0;
    const TLabelParts a = SplitLabel(A), b = SplitLabel(B);
    if (a.Skeleton == b.Skeleton && a.Numbers.size() == b.Numbers.size()) {
        for (size_t k = 0; k < a.Numbers.size(); ++k) {
            if (LessEps(a.Numbers[k], b.Numbers[k], cNumberEps)) return -1;
            if (GreaterEps(a.Numbers[k], b.Numbers[k], cNumberEps)) return 1;
        }
    }
    // Reached when the texts or run counts differ, or when all values tie, as for "X1" and "X01".
    // The byte order then decides, so labels that it tells apart do not compare as 0.
    return r < 0 ? -1 : 1;
}
