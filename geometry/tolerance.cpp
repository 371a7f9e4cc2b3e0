#include "geometry/tolerance.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/exceptions.h"

Extended ZeroEps = 1e-7L;
Extended GeomEps = 1e-7L;
Extended AngleEps = 1e-7L;

void UseEditingZeroEps() { ZeroEps = cEditingZeroEps; }

namespace {

// Truncation toward zero to 64 bits, as the run time's Trunc: a value that
// does not fit (or NaN) is a range error, never undefined behaviour.
int64_t TruncInt64(Extended X) {
    if (!(X > -9223372036854775808.0L - 1.0L && X < 9223372036854775808.0L))
        throw ERangeError("Range check error");
    return static_cast<int64_t>(X);
}

int32_t CheckedInt32(int64_t v) {
    if (v < INT32_MIN || v > INT32_MAX) throw ERangeError("Range check error");
    return static_cast<int32_t>(v);
}

Extended CheckedDivide(Extended A, Extended B) {
    if (B == 0) {
        if (A == 0) throw EInvalidOp("Invalid floating point operation");
        throw EZeroDivide("Floating point division by zero");
    }
    return A / B;
}

}  // namespace

int64_t FloorInt64(Extended X) {
    int64_t t = TruncInt64(X);
    if (X - static_cast<Extended>(t) < 0) return t - 1;
    return t;
}

int32_t DivTol(Extended A, Extended B, Extended Eps) {
    Extended q = CheckedDivide(A, B);
    int32_t t = CheckedInt32(TruncInt64(q));
    if (Eps != 0) {
        int64_t r = FloorInt64(q + 0.5L);
        Extended d = q - static_cast<Extended>(r);
        if (d < 0) d = -d;
        if (d < Eps) return CheckedInt32(r);
    }
    return t;
}

int32_t IntModTol(int32_t A, int32_t B) {
    int32_t q = DivTol(A, B, 1e-11L);
    int32_t prod = 0;
    int32_t res = 0;
    if (__builtin_mul_overflow(B, q, &prod)) throw EIntOverflow("Integer overflow");
    if (__builtin_sub_overflow(A, prod, &res)) throw EIntOverflow("Integer overflow");
    return res;
}

Extended FloatModTol(Extended A, Extended B, Extended Eps) {
    int32_t q = DivTol(A, B, 1e-11L);
    Extended r = A - static_cast<Extended>(q) * B;
    if (Eps != 0 && EqualEps(r, B, Eps)) return 0;
    return r;
}

Extended RoundToPow10(Extended X, int8_t Digits) {
    int n = Digits < 0 ? -Digits : Digits;
    Extended P = 1;
    for (int i = 0; i < n; ++i) P *= 10;
    Extended s = Digits < 0 ? X * P : X / P;
    int64_t k = X >= 0 ? TruncInt64(s + 0.5L) : TruncInt64(s - 0.5L);
    return Digits < 0 ? static_cast<Extended>(k) / P : static_cast<Extended>(k) * P;
}

Extended SnapToStep(Extended X, Extended Base, Extended Step) {
    return Base + Step * static_cast<Extended>(RoundHalfUp(CheckedDivide(X - Base, Step)));
}

std::string InternalErrorMessage(uintptr_t Address) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(Address & 0xFFFFFFFFu));
    return std::string("内部エラー！ アドレス") + hex;
}

__attribute__((noinline)) void RaiseInternalError() {
    throw Exception(InternalErrorMessage(reinterpret_cast<uintptr_t>(__builtin_return_address(0))));
}
