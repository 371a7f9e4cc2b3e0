/*
 * Computes the growth step of arrays and fits CP932 text into byte-wide fields, keeping
 * double-byte characters whole at the cut.
 */
#include "machining/field_helpers.h"

#include <limits>

#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/text_field.h"

int32_t NextCapacity(int32_t Count) {
    // Small arrays grow by 4 or 16, larger ones by a quarter: 8 gives 12, 64 gives 80, 100 gives
    // 125.
    int32_t delta = Count > 64 ? DivTol(Count, 4, 1e-11) : Count > 8 ? 16 : 4;
    int64_t sum = int64_t(Count) + delta;
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
        throw EIntOverflow("Integer overflow");
    return static_cast<int32_t>(sum);
}

namespace {

// The first character boundary of s at or after byte Pos.
size_t BoundaryFrom(std::string_view s, size_t Pos) {
    // Walks from the start because a trail byte can have a lead byte's value; the result may be
    // Pos + 1.
    size_t i = 0;
    while (i < Pos) i += (IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    return i;
}

}  // namespace

void ConcatPadded(uint8_t LeftAlign, uint8_t Width, std::string_view Filler, std::string_view Text,
                  std::string& Result) {
    std::string pad;
    for (int i = 0; i < Width; ++i) pad += Filler;
    if (LeftAlign == 1) {
        std::string s = std::string(Text) + pad;
        if (s.size() <= Width) {
            Result = s;
            return;
        }
        size_t n = Cp932FitLength(s, Width);
        Result = s.substr(0, n) + std::string(Width - n, ' ');
    } else {
        std::string s = pad + std::string(Text);
        if (s.size() <= Width) {
            Result = s;
            return;
        }
        // Width 3, a one-byte Filler and two double-byte characters: start is 4, b is 5, so one
        // blank precedes the second character.
        size_t start = s.size() - Width;
        size_t b = BoundaryFrom(s, start);
        Result = std::string(b - start, ' ') + s.substr(b);
    }
}
