#include "core/text/numeric_helpers.h"
#include "core/text/through_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <algorithm>
#include <vector>

#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

Extended Snap(Extended v) { return (v < 0 ? -v : v) < GeomEps ? 0 : v; }

[[noreturn]] void RangeError() { throw ERangeError("Range check error"); }
[[noreturn]] void Overflow() { throw EIntOverflow("Integer overflow"); }

// Digits of |Value| rounded half up to at most N decimals, from its
// 18-significant-digit decimal form; E is the number of digits before the
// point. Empty digits mean zero.
void DecimalDigits(Extended Value, int32_t N, std::string& digits, int& E) {
    digits.clear();
    E = 0;
    if (Value == 0 || !std::isfinite(static_cast<double>(Value))) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", Value < 0 ? -Value : Value);
    std::string d;
    d += buf[0];
    d.append(buf + 2, 17);
    int exp = std::atoi(std::strchr(buf, 'e') + 1);
    E = exp + 1;
    int64_t keep = static_cast<int64_t>(E) + N;
    if (keep < 0) return;
    if (keep < 18) {
        bool up = d[keep] >= '5';
        d.resize(keep);
        if (up) {
            int i = static_cast<int>(keep) - 1;
            while (i >= 0 && d[i] == '9') d[i--] = '0';
            if (i >= 0) ++d[i];
            else d.insert(d.begin(), '1'), ++E;
        }
    }
    while (!d.empty() && d.back() == '0') d.pop_back();
    digits = d;
}

std::string TrimZeros(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && (s.back() == '0' || s.back() == '.')) {
        bool point = s.back() == '.';
        s.pop_back();
        if (point) break;
    }
    return s;
}

// A value that rounds to zero is written as zero: "-0.0" is no figure a
// reader can tell from another, and a tiny negative from a subtraction
// would read as a side.
std::string Fixed(Extended v, int decimals) {
    std::vector<char> buf(400);
    std::snprintf(buf.data(), buf.size(), "%.*Lf", decimals < 0 ? 0 : decimals, v);
    std::string s = buf.data();
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

namespace {

// The last few arguments and results of one function. Drawing turns every
// member of a plan by one of a handful of angles, and the extended-precision
// sine and cosine cost more than the rest of an outline.
template <Extended (*F)(Extended)>
Extended Remembered(Extended X) {
    struct TEntry {
        Extended X, Y;
        bool Set;
    };
    static thread_local TEntry entries[4]{};
    static thread_local unsigned next = 0;
    for (const TEntry& e : entries)
        if (e.Set && e.X == X) return e.Y;
    const Extended y = F(X);
    if (X == X) entries[next++ % 4] = {X, y, true};  // NaN never matches
    return y;
}

Extended Sin(Extended X) { return std::sin(X); }
Extended Cos(Extended X) { return std::cos(X); }

}  // namespace

Extended SinSnap(Extended X) { return Snap(Remembered<Sin>(X)); }
Extended CosSnap(Extended X) { return Snap(Remembered<Cos>(X)); }
Extended TanSnap(Extended X) { return Snap(std::tan(X)); }

Extended SafeDiv(Extended Num, Extended Den) {
    if ((Den < 0 ? -Den : Den) < 1e-11L) return 0;
    return Num / Den;
}

int32_t RadToDeg10(Extended X) { return RoundHalfUpInt(X * (180.0L / cPi) * 10); }
double Deg10ToRad(double X) { return static_cast<double>(static_cast<Extended>(X) / 10 * (cPi / 180.0L)); }

double LerpY(double X1, double Y1, double X2, double Y2, double X) {
    if (std::fabs(X2 - X1) < 1e-9) return 0;
    return Y1 + (X - X1) * (Y2 - Y1) / (X2 - X1);
}

int32_t RoundHalfUpInt(Extended X) {
    int64_t r = FloorInt64(X + 0.5L);
    if (r < INT32_MIN || r > INT32_MAX) RangeError();
    return static_cast<int32_t>(r);
}

Extended RoundToHalf(Extended X) {
    Extended F = static_cast<Extended>(FloorInt64(X));
    // The tenth is taken of the product rounded to double, so 2.3 counts
    // as 23 tenths (in extended it is 22.99...).
    int64_t t = FloorInt64(static_cast<double>(X * 10));
    if (t < INT32_MIN || t > INT32_MAX) RangeError();
    int32_t D = IntModTol(static_cast<int32_t>(t), 10);
    if (D >= 3 && D <= 7) return F + 0.5L;
    if (D == 8 || D == 9) return F + 1;
    return F;
}

double RoundToPow10Int(int8_t Digits, double X) { return static_cast<double>(RoundToPow10(X, Digits)); }

double RoundVariant(int16_t Position, uint8_t Mode, double V) {
    if (Position == 0) return V;
    int p = Position < 0 ? Position + 1 : Position;
    Extended factor = 1;
    for (int i = 0; i < (p < 0 ? -p : p); ++i) factor *= 10;
    Extended v = p <= 0 ? V * factor : V / factor;
    switch (Mode) {
        case 0: v = std::floor(v); break;
        case 1: v = std::ceil(v); break;
        case 2: v = RoundHalfUpInt(v); break;
        case 3: v = RoundToHalf(v); break;
        default: break;
    }
    return static_cast<double>(p <= 0 ? v / factor : v * factor);
}

int8_t SignOf(double X) {
    if (IsZeroEps(X)) return 0;
    return X >= 0 ? 1 : -1;
}

namespace {

std::string LooseDigits(std::string_view Text) {
    std::string out;
    bool point = false;
    for (size_t i = 0; i < Text.size();) {
        size_t w = Cp932CharSize(Text, i);
        if (w == 1) {
            char c = Text[i];
            if (c >= '0' && c <= '9') out += c;
            else if (c == '-' && out.empty()) out += c;
            else if (c == '.' && !point) {
                point = true;
                out += out.empty() ? "0." : ".";
            }
        }
        i += w ? w : 1;
    }
    return out;
}

Extended ParseLoose(const std::string& s) {
    if (s.empty() || s == "-") return 0;
    std::string t = s;
    if (t == "-0." || t.back() == '.') t += '0';
    return std::strtold(t.c_str(), nullptr);
}

}  // namespace

Extended StrToFloatLoose(std::string_view Text) {
    return ParseLoose(LooseDigits(Text.substr(0, std::min<size_t>(Text.size(), 255))));
}

int32_t StrToIntLoose(std::string_view Text, int Mode) {
    Extended v = ParseLoose(LooseDigits(Text));
    if (Mode != -1 && Mode != 1) return RoundHalfUpInt(v);
    // Compared before the cast: a run of digits may lie beyond any integer.
    const Extended r = Mode == -1 ? std::trunc(v) : std::ceil(v);
    if (!(r >= INT32_MIN && r <= INT32_MAX)) RangeError();
    return static_cast<int32_t>(r);
}

Extended StrToInner100(std::string_view Text) {
    return Mul100(static_cast<double>(StrToFloatLoose(Text.substr(0, std::min<size_t>(Text.size(), 255)))));
}

bool InnerLengthTextFits(std::string_view Text) {
    const std::string t = Trim(Text);
    if (t.empty()) return true;
    Extended x = 0;
    bool outOfRange = false;
    const bool plain = TryStrToFloat(t, x, &outOfRange);
    if (outOfRange || (plain && t.find_first_of("eE") != std::string::npos)) return false;
    constexpr Extended cLimit = 2147483647.0L / 100;
    const Extended loose = StrToFloatLoose(t);
    return loose <= cLimit && loose >= -cLimit;
}

double ReadInnerLength(const TMemIniFile& Ini, std::string_view Section, std::string_view Key,
                       std::string_view Default) {
    const std::string text = Ini.ReadString(Section, Key, Default);
    if (InnerLengthTextFits(text)) return static_cast<double>(StrToInner100(text));
    Ini.NoteUnfit(Section, Key);
    return static_cast<double>(StrToInner100(Default));
}

std::string FormatFloatTrim(int32_t N, Extended Value) {
    if (N == 2147483647) N = 8;
    std::string d;
    int E;
    DecimalDigits(Value, N, d, E);
    if (d.empty()) return "0";
    std::string s;
    if (E <= 0) s = "0." + std::string(-E, '0') + d;
    else if (E < static_cast<int>(d.size())) s = d.substr(0, E) + "." + d.substr(E);
    else s = d + std::string(E - d.size(), '0');
    return Value < 0 ? "-" + s : s;
}

std::string FloatToStrTrim(Extended Value) { return FormatFloatTrim(8, Value); }

double FloatThroughTrimText(double V) {
    // The text holds the 18 significant digits of V (nearest, ties to even)
    // cut at 8 decimals half up. For 0.001 <= |V| < 1e9 that is worked out
    // exactly on y = |V| * 1e8 = M * 2^-t: its integer part I holds the
    // first digits, its fraction R / 2^t the rest; the digits read back
    // as I or I + 1 over 1e8 in extended precision, as strtold gives them.
    if (V == 0) return 0;
    const double a = std::fabs(V);
    if (!(a >= 1e-3 && a < 1e9)) return static_cast<double>(StrToFloatLoose(FloatToStrTrim(V)));
    int ex = 0;
    const double fr = std::frexp(a, &ex);
    using U = unsigned __int128;
    const U m = static_cast<U>(static_cast<uint64_t>(std::ldexp(fr, 53)));
    const int s = ex - 53 + 8;  // a * 1e8 = m * 390625 * 2^s
    const U big = m * 390625u;
    U whole = 0, rest = 0, one = 1;
    int t = 0;
    if (s >= 0) {
        whole = big << s;
    } else {
        t = -s;
        if (t >= 120) return static_cast<double>(StrToFloatLoose(FloatToStrTrim(V)));
        one = U(1) << t;
        whole = big >> t;
        rest = big & (one - 1);
    }
    const uint64_t i = static_cast<uint64_t>(whole);
    // Digits of I; one short of a power of ten the 18 digits may round up
    // into one more digit: left to the text.
    int nd = 0;
    uint64_t p10 = 1;
    while (p10 <= i) p10 *= 10, ++nd;
    if (i + 1 == p10) return static_cast<double>(StrToFloatLoose(FloatToStrTrim(V)));
    const int q = 18 - nd;  // digits of the fraction among the 18
    uint64_t pq = 1;
    for (int k = 0; k < q; ++k) pq *= 10;
    bool up = false;
    if (t > 0) {
        const U n = rest * pq;
        U d = n >> t;
        const U r = n & (one - 1);
        if (2 * r > one || (2 * r == one && (d & 1))) ++d;
        up = d >= U(pq / 2);
    }
    const Extended k = static_cast<Extended>(i + (up ? 1 : 0)) / 100000000.0L;
    return static_cast<double>(V < 0 ? -k : k);
}
std::string FloatToStrTrimTwin(Extended Value) { return FormatFloatTrim(8, Value); }
std::string Inner100ToStr(double Value) { return FormatFloatTrim(8, Div100(Value)); }
std::string Inner100ToStr2(double Value) { return FormatFloatTrim(2, Div100(Value)); }

std::string FormatFloat2(bool KeepZeros, Extended Value) {
    std::string s = Fixed(Value, 2);
    return KeepZeros ? s : TrimZeros(s);
}

std::string FormatInner100Signed(bool KeepZeros, double Value) {
    std::string s = FormatFloat2(KeepZeros, Div100(Value));
    return LessEps(0, Value, 1e-4L) ? "+" + s : s;
}

std::string FormatSignedN(uint8_t N, Extended Value) {
    std::string s = N == 0 ? FloatToStrTrimTwin(Value) : Fixed(Value, N);
    // The sign of the figure written, not of digits it drops.
    const bool zero = s.find_first_not_of("-0.") == std::string::npos;
    return Value > 0 && !zero ? "+" + s : s;
}

namespace {

std::string Repeat(std::string_view s, int32_t n) {
    std::string r;
    for (int32_t i = 0; i < n; ++i) r += s;
    return r;
}

std::string LastBytes(const std::string& s, int64_t n) {
    if (n <= 0) return "";
    return static_cast<int64_t>(s.size()) <= n ? s : s.substr(s.size() - n);
}

}  // namespace

std::string PadNumber(int32_t Width, int32_t Number, std::string_view Pad) {
    return LastBytes(Repeat(Pad, Width) + std::to_string(Number), Width);
}

std::string PadFloat(int32_t Width, int32_t Decimals, std::string_view Pad, Extended Value) {
    return LastBytes(Repeat(Pad, Width) + Fixed(Value, Decimals), static_cast<int64_t>(Width) + Decimals + 1);
}

void IncInt(int32_t& V) { IncIntBy(V, 1); }
void DecInt(int32_t& V) { DecIntBy(V, 1); }
void IncIntBy(int32_t& V, int32_t N) {
    int32_t r;
    if (__builtin_add_overflow(V, N, &r)) Overflow();
    V = r;
}
void DecIntBy(int32_t& V, int32_t N) {
    int32_t r;
    if (__builtin_sub_overflow(V, N, &r)) Overflow();
    V = r;
}

template <class T>
static void AddChecked(T& V, int64_t N) {
    int64_t r = static_cast<int64_t>(V) + N;
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) RangeError();
    V = static_cast<T>(r);
}

void IncSmallInt(int16_t& V) { AddChecked(V, 1); }
void DecSmallInt(int16_t& V) { AddChecked(V, -1); }
void IncShortInt(int8_t& V) { AddChecked(V, 1); }
void IncShortIntBy(int8_t& V, int8_t N) { AddChecked(V, N); }
void IncByte(uint8_t& V) { AddChecked(V, 1); }
void DecByte(uint8_t& V) { AddChecked(V, -1); }
void IncByteBy(uint8_t& V, uint8_t N) { AddChecked(V, N); }
void DecByteBy(uint8_t& V, uint8_t N) { AddChecked(V, -static_cast<int64_t>(N)); }
void IncWordBy(uint16_t& V, uint16_t N) { AddChecked(V, N); }

uint32_t IncludeBits(uint32_t Set, std::initializer_list<int> Bits) {
    for (int b : Bits)
        if (b >= 0 && b <= 31) Set |= 1u << b;
    return Set;
}

uint32_t ExcludeBits(uint32_t Set, std::initializer_list<int> Bits) {
    for (int b : Bits)
        if (b >= 0 && b <= 31) Set &= ~(1u << b);
    return Set;
}

namespace {

int32_t Mask1(int N) {
    if (N <= 0) return 0;
    if (N > 31) RangeError();
    return static_cast<int32_t>(1u << (N - 1));
}

}  // namespace

bool BitIsSet1(int32_t Value, int N) {
    int32_t m = Mask1(N);
    return (Value & m) == m;
}

void SetBit1(int32_t& Value, int N) { Value |= Mask1(N); }

void SwapBytes(void* A, void* B, size_t N) {
    std::vector<unsigned char> t(N);
    std::memcpy(t.data(), A, N);
    std::memmove(A, B, N);
    std::memcpy(B, t.data(), N);
}
