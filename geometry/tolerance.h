#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/types.h"

// Process-wide tolerances. ZeroEps is 1e-7 while the program starts and is
// raised to cEditingZeroEps once by the main window, before any project is
// loaded, for the whole of editing, calculation and output; GeomEps and
// AngleEps never change.
extern Extended ZeroEps;
extern Extended GeomEps;
extern Extended AngleEps;

constexpr Extended cEditingZeroEps = 1e-4L;
// The main window's raise of ZeroEps; nothing ever lowers it again.
void UseEditingZeroEps();

// Extended constants the angle routines add and subtract exactly.
constexpr Extended cPi = 3.1415926535897932385L;
constexpr Extended c2Pi = 6.283185307179586477L;

// Ordering tests take the exact order first, then the tolerance:
// LessEps(A, B, Eps) holds exactly when B > A and B - A >= Eps.
inline bool EqualEps(Extended A, Extended B, Extended Eps) {
    Extended d = A - B;
    if (d < 0) d = -d;
    return d < Eps;
}
inline bool LessEqEps(Extended A, Extended B, Extended Eps) { return A < B || EqualEps(A, B, Eps); }
inline bool LessEps(Extended A, Extended B, Extended Eps) { return A < B && !EqualEps(A, B, Eps); }
inline bool GreaterEqEps(Extended A, Extended B, Extended Eps) { return A > B || EqualEps(A, B, Eps); }
inline bool GreaterEps(Extended A, Extended B, Extended Eps) { return A > B && !EqualEps(A, B, Eps); }
inline bool IsZeroEps(Extended X) { return (X < 0 ? -X : X) < ZeroEps; }

// X less its whole turns of Turn (c2Pi, 360, 3600 ...) by a remainder
// when it lies more than cNearTurns turns out, else X itself: a loop that
// steps X by whole turns afterwards runs a few times at most, and gives
// what it always gave for the angles the program makes. NaN and the
// infinities come back as NaN, which no step loops on.
constexpr Extended cNearTurns = 16;
inline Extended ReduceTurns(Extended X, Extended Turn) {
    if (std::fabs(X) <= cNearTurns * Turn) return X;
    return std::fmod(X, Turn);
}

// X brought into (-pi, pi] by whole turns: -pi becomes +pi.
inline Extended NormalizeAngle(Extended X) {
    X = ReduceTurns(X, c2Pi);
    while (X <= -cPi) X += c2Pi;
    while (X > cPi) X -= c2Pi;
    return X;
}
inline bool AngleEqualEps(Extended A, Extended B, Extended Eps) {
    Extended d = NormalizeAngle(A - B);
    if (d < 0) d = -d;
    return d < Eps;
}
// The order part compares the raw values; only equality normalises.
inline bool AngleLessEqEps(Extended A, Extended B, Extended Eps) { return A < B || AngleEqualEps(A, B, Eps); }
inline bool AngleLessEps(Extended A, Extended B, Extended Eps) { return A < B && !AngleEqualEps(A, B, Eps); }
inline bool AngleGreaterEps(Extended A, Extended B, Extended Eps) { return A > B && !AngleEqualEps(A, B, Eps); }

inline int8_t Sign(Extended X) { return X > 0 ? 1 : (X < 0 ? -1 : 0); }

// Quotient truncated toward zero, unless within Eps of an integer.
// ERangeError when it does not fit 32 bits; EZeroDivide for B = 0.
int32_t DivTol(Extended A, Extended B, Extended Eps);
// Truncating remainder with the sign of A; EIntOverflow on overflow.
int32_t IntModTol(int32_t A, int32_t B);
Extended FloatModTol(Extended A, Extended B, Extended Eps);
int64_t FloorInt64(Extended X);
inline int64_t RoundHalfUp(Extended X) { return FloorInt64(X + 0.5L); }
Extended RoundToPow10(Extended X, int8_t Digits);
Extended SnapToStep(Extended X, Extended Base, Extended Step);

// Raises "内部エラー！ アドレス" + the caller's code address (8 hex digits).
[[noreturn]] void RaiseInternalError();
// The message for a given address, shared with callers that format it.
std::string InternalErrorMessage(uintptr_t Address);
