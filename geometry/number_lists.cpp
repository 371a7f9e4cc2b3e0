/*
 * Picks list capacities as the next step multiple above N: 12 gives 16.
 */
#include "geometry/number_lists.h"

int32_t ListCapacityFor(int32_t N) {
    int32_t step = N < 12 ? 4 : N < 32 ? 8 : N < 70 ? 16 : 32;
    int32_t r = 0;
    if (__builtin_mul_overflow(step, N / step + 1, &r)) throw EIntOverflow("Integer overflow");
    return r;
}
