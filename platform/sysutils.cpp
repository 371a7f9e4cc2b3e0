/*
 * Converts numbers and date-times to and from text, and edits CP932 strings and file paths with
 * Pascal-style 1-based positions. The integer and float parsers report failure by their result,
 * and the StrTo forms wrap them to throw or to return a default. A float becomes text in a fixed
 * order: split into decimal digits, round, then lay out, since the layout step only copies digits.
 * Date-times are doubles counting days from 1899-12-30, rounded to whole milliseconds before any
 * field is read. The one shared mutable state is the replaceable clock source, kept under a mutex.
 */
#include "platform/sysutils.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cctype>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/mbcs.h"

// ---------------------------------------------------------------- numbers

namespace {

// The range test uses 2^63 as an exclusive bound because a power of two is exact in binary
// floating point, while 2^63 - 1 may not be.
constexpr Extended kInt64Limit = 9223372036854775808.0L;  // 2^63

// The condition is written as a negated "in range" so that NaN, for which both comparisons are
// false, also throws. -2^63 passes and 2^63 does not.
void CheckIntRange(Extended x) {
    if (!(x >= -kInt64Limit && x < kInt64Limit)) throw EInvalidOp("浮動小数点の無効な演算です");
}

[[noreturn]] void InvalidInteger(std::string_view s) {
    throw EConvertError("'" + std::string(s) + "' は整数ではありません");
}

[[noreturn]] void InvalidFloat(std::string_view s) {
    throw EConvertError("'" + std::string(s) + "' は浮動小数点数ではありません");
}

// Integers as the stored files and the entry fields write them (Pascal-style
// Val): leading blanks, a sign, then decimal digits or hexadecimal after '$',
// 'x' or "0x"; nothing may follow. Hex values wrap into the signed range of
// `bits`.
bool ParseInteger(std::string_view s, int bits, Int64& out, bool* outOfRange = nullptr) {
    // Only spaces are skipped here; a tab or another control character makes the number invalid.
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool neg = false;
    // One sign at most is taken, so "--5" fails at the second '-' in the digit loop.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    bool hex = false;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A text that is empty, or holds only a sign or a hex prefix such as "$", fails here without
    // being reported as out of range.
    if (i >= s.size()) return false;
    uint64_t v = 0;
    // The negative side reaches one further than the positive one, so "-2147483648" is accepted
    // for 32 bits and "2147483648" is not.
    const uint64_t decLimit = bits == 32 ? (neg ? 0x80000000ull : 0x7FFFFFFFull)
                                         : (neg ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull);
    const uint64_t hexLimit = bits == 32 ? 0xFFFFFFFFull : ~0ull;
    for (; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        unsigned base = hex ? 16 : 10;
        uint64_t limit = hex ? hexLimit : decLimit;
        // Tests for overflow before multiplying, so v never wraps. With the limit 2147483647 and v
        // = 214748364, the digit 7 gives (2147483647 - 7) / 10 = 214748364 and passes, while the
        // digit 8 gives 214748363 and is refused.
        if (v > (limit - d) / base) {
            // Digits to the end still make a number, one too large for the type.
            while (++i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) ||
                                      (hex && std::isxdigit(static_cast<unsigned char>(s[i])))))
                ;
            // The flag is written nowhere else in this function, so callers have to clear it
            // first. "99999999999" sets it to true; "99999999999x" is simply not a number and sets
            // it to false.
            if (outOfRange) *outOfRange = i == s.size();
            return false;
        }
        v = v * base + d;
    }
    uint64_t u = neg ? 0 - v : v;  // two's complement wrap: stored hex codes such as colours read as signed
    // For 32 bits the value goes through int32_t so that bit 31 becomes the sign: "$FFFFFFFF"
    // gives -1 here, but 4294967295 when 64 bits are asked for. out is left alone on every failing
    // path.
    out = bits == 32 ? static_cast<Int64>(static_cast<int32_t>(static_cast<uint32_t>(u))) : static_cast<Int64>(u);
    return true;
}

// A value as 18 significant decimal digits: value = 0.d1d2... * 10^exponent.
struct TDecimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    // Places the decimal point relative to the first digit: 123.45 is "12345" with exponent 3, and
    // 0.05 is "5" with exponent -1.
    int exponent = 0;
    bool special = false;  // NaN or infinity; text holds its form
    std::string text;
};

// Lets std::to_chars produce the digits and then picks its scientific form apart. NaN and infinity
// come back as ready text, which the caller must return before using the digits.
TDecimal ToDecimal(Extended v) {
    TDecimal d;
    if (std::isnan(v)) {
        d.special = true;
        d.text = "NAN";
        return d;
    }
    if (std::isinf(v)) {
        d.special = true;
        d.text = v < 0 ? "-INF" : "INF";
        return d;
    }
    d.negative = std::signbit(v);
    // Zero leaves with no digits, and negative may still be set for -0.0. Code that writes a sign
    // therefore has to deal with empty digits first.
    if (v == 0) return d;
    char buf[64];
    // 17 places after the point plus the digit before it make the 18 significant digits.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    std::string_view t(buf, static_cast<size_t>(r.ptr - buf));  // d.ddddde+XX
    size_t e = t.find('e');
    for (size_t i = 0; i < e; ++i)
        if (t[i] != '.') d.digits += t[i];
    int exp10 = 0;
    // std::from_chars does not accept a leading '+', so the plus of "e+02" is stepped over; a
    // minus is left for it to read.
    std::from_chars(t.data() + e + 1 + (t[e + 1] == '+'), t.data() + t.size(), exp10);
    // Moves from the d.ddd form to the 0.ddd form: 1.2345e+02 becomes exponent 3.
    d.exponent = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the rest.
void RoundDigits(TDecimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // A negative keep means the value lies more than one place below the last digit kept, so it
    // rounds to zero: 0.004 with one decimal has exponent -2 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // With keep 0 the first digit alone decides. 0.05 to one decimal drops its "5", rounds up, and
    // the carry below leaves "1" with exponent 0, which is 0.1.
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        // Every kept digit was a 9, or none was kept, so the carry needs a new leading digit and
        // the point moves along. 9.99 kept to two digits goes from "99" to "00" to "100" with
        // exponent 2, trimmed to "1", which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Positions outside the stored digits read as '0'. This gives back trailing zeros that were
// trimmed and the zeros between the point and the first digit of a small number.
char DigitAt(const TDecimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

// Pads to at least minDigits but never shortens; the sign is not counted in the width.
std::string ExponentText(int exp, int minDigits, bool plus) {
    std::string s = std::to_string(exp < 0 ? -exp : exp);
    while (static_cast<int>(s.size()) < minDigits) s.insert(s.begin(), '0');
    if (exp < 0) return "-" + s;
    return plus ? "+" + s : s;
}

// Expects d already rounded to the wanted decimals, because further digits are cut off, not
// rounded.
std::string FixedText(const TDecimal& d, int decimals, bool thousands) {
    std::string out;
    // A value that rounded away to nothing gets no minus: -0.001 with two decimals is written
    // "0.00".
    if (!d.digits.empty() && d.negative) out += '-';
    std::string ip;
    if (d.digits.empty() || d.exponent <= 0)
        ip = "0";
    else
        for (int i = 0; i < d.exponent; ++i) ip += DigitAt(d, i);
    if (thousands) {
        std::string g;
        int n = static_cast<int>(ip.size());
        for (int i = 0; i < n; ++i) {
            // Counts from the right end, so seven digits get a comma before indexes 1 and 4:
            // 1,234,567.
            if (i > 0 && (n - i) % 3 == 0) g += ',';
            g += ip[static_cast<size_t>(i)];
        }
        ip = g;
    }
    out += ip;
    if (decimals > 0) {
        out += '.';
        // Index exponent + i is the i-th decimal. For 0.05 the exponent is -1, so i = 0 reads
        // index -1 as '0' and i = 1 reads the "5".
        for (int i = 0; i < decimals; ++i) out += d.digits.empty() ? '0' : DigitAt(d, d.exponent + i);
    }
    return out;
}

// The general form writes just the digits left after trimming and no plus in the exponent; the
// other form always fills up to precision digits. 1234.5 rounded to three digits is "1.23E3" in
// the first and "1.23E+3" in the second. The minus is written without looking at the digits, so
// callers handle zero beforehand.
std::string ExponentForm(TDecimal d, int precision, int expDigits, bool general) {
    std::string out;
    if (d.negative) out += '-';
    out += DigitAt(d, 0);
    int frac = general ? static_cast<int>(d.digits.size()) - 1 : precision - 1;
    if (frac > 0) {
        out += '.';
        for (int i = 1; i <= frac; ++i) out += DigitAt(d, i);
    }
    out += 'E';
    out += ExponentText(d.exponent - 1, expDigits, !general);
    return out;
}

}  // namespace

// nearbyintl follows the current rounding mode, by default nearest with ties to even: 2.5 gives 2
// and 3.5 gives 4.
Int64 Round(Extended x) {
    CheckIntRange(x);
    Extended r = std::nearbyintl(x);
    // Rounding can lift a value just under 2^63 onto 2^63, which the cast could not represent, so
    // the result is tested again.
    CheckIntRange(r);
    return static_cast<Int64>(r);
}

// Cutting towards zero cannot leave the range, so the single test before it is enough.
Int64 Trunc(Extended x) {
    CheckIntRange(x);
    return static_cast<Int64>(std::truncl(x));
}

std::string IntToStr(Int64 value) { return std::to_string(value); }

// Works on the unsigned 64-bit pattern, so -1 gives sixteen F's. digits is a minimum width, and
// the do loop makes sure zero still yields one digit.
std::string IntToHex(Int64 value, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    uint64_t v = static_cast<uint64_t>(value);
    std::string s;
    do {
        s.insert(s.begin(), hex[v & 15]);
        v >>= 4;
    } while (v);
    while (static_cast<int>(s.size()) < digits) s.insert(s.begin(), '0');
    return s;
}

bool TryStrToInt64(std::string_view s, Int64& value, bool* OutOfRange) {
    // ParseInteger touches the flag only when the number is too large, so it is cleared here for
    // all other outcomes.
    if (OutOfRange) *OutOfRange = false;
    return ParseInteger(s, 64, value, OutOfRange);
}

// Leaves value unchanged on failure. The cast loses nothing, since parsing with 32 bits has
// already brought the result into the signed 32-bit range.
bool TryStrToInt(std::string_view s, Integer& value, bool* OutOfRange) {
    if (OutOfRange) *OutOfRange = false;
    Int64 v;
    if (!ParseInteger(s, 32, v, OutOfRange)) return false;
    value = static_cast<Integer>(v);
    return true;
}

Integer StrToInt(std::string_view s) {
    Integer v;
    if (!TryStrToInt(s, v)) InvalidInteger(s);
    return v;
}

Int64 StrToInt64(std::string_view s) {
    Int64 v;
    if (!TryStrToInt64(s, v)) InvalidInteger(s);
    return v;
}

// A number too large for the type also yields def, the same as text that is no number.
Integer StrToIntDef(std::string_view s, Integer def) {
    Integer v;
    return TryStrToInt(s, v) ? v : def;
}

Int64 StrToInt64Def(std::string_view s, Int64 def) {
    Int64 v;
    return TryStrToInt64(s, v) ? v : def;
}

// Checks the syntax by hand while copying the accepted characters into clean, then lets
// std::from_chars convert that copy. value is written only on success.
bool TryStrToFloat(std::string_view s, Extended& value, bool* OutOfRange) {
    if (OutOfRange) *OutOfRange = false;
    // Blanks and control characters are trimmed at both ends, except NUL, which stays and makes
    // the text invalid.
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ' && s[b] != '\0') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ' && s[e - 1] != '\0') --e;
    std::string_view t = s.substr(b, e - b);
    // FloatToStr's words for a value that is no number: what a file holds
    // after an earlier version saved one.
    for (const char* word : {"NAN", "INF", "+INF", "-INF"})
        if (SameText(t, word)) {
            // Reported as out of range, so a caller can tell a stored NaN or infinity from text
            // that was never a number.
            if (OutOfRange) *OutOfRange = true;
            return false;
        }
    size_t i = 0;
    std::string clean;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // A plus is dropped rather than copied because std::from_chars refuses it in front of a
        // number.
        if (t[i] == '-') clean += '-';
        ++i;
    }
    int mantissa = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') clean += t[i++], ++mantissa;
    if (i < t.size() && t[i] == '.') {
        clean += t[i++];
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') clean += t[i++], ++mantissa;
    }
    // Digits on either side of the point are enough, so ".5" and "5." are numbers while "." and
    // "-" are not.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
        int ed = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') clean += t[i++], ++ed;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (ed == 0) return false;
    }
    if (i != t.size()) return false;
    long double v = 0;
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    // std::from_chars reports too large and too small with the same code, so the sign of the
    // exponent tells them apart: "1e-99999" reads as 0 and "1e99999" is an error.
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero.
        size_t e = clean.find('e');
        bool negativeExponent = e != std::string::npos && e + 1 < clean.size() && clean[e + 1] == '-';
        if (!negativeExponent) {
            if (OutOfRange) *OutOfRange = true;
            return false;
        }
        v = 0;
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return false;
    }
    // Every number the program reads is kept in a Double: one beyond its
    // range is an error, so a damaged value in a file is refused rather
    // than stored as infinity.
    if (std::isinf(static_cast<double>(v))) {
        if (OutOfRange) *OutOfRange = true;
        return false;
    }
    value = v;
    return true;
}

Extended StrToFloat(std::string_view s) {
    Extended v;
    if (!TryStrToFloat(s, v)) InvalidFloat(s);
    return v;
}

Extended StrToFloatDef(std::string_view s, Extended def) {
    Extended v;
    return TryStrToFloat(s, v) ? v : def;
}

// Rounds to a number of significant digits that depends on the format, then picks plain or
// exponent layout. precision is held to 1..18 because ToDecimal supplies no more than 18 digits.
std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits) {
    if (precision < 1) precision = 1;
    if (precision > 18) precision = 18;
    if (digits < 0) digits = 0;
    TDecimal d = ToDecimal(value);
    if (d.special) return d.text;
    switch (format) {
    case ffGeneral: {
        RoundDigits(d, precision);
        if (d.digits.empty()) return "0";
        // Plain notation is kept for exponents from -3 up to precision. 0.0001 has exponent -3 and
        // stays "0.0001"; 0.00001 has -4 and becomes "1E-5".
        if (d.exponent > precision || d.exponent < -3) return ExponentForm(d, precision, digits > 4 ? 4 : digits, true);
        // Digits not used up before the point are the decimals: 123.45 has 5 - 3 = 2, and 0.05 has
        // 1 + 1 = 2. A negative result means a whole number with trimmed zeros.
        int decimals = static_cast<int>(d.digits.size()) - d.exponent;
        return FixedText(d, decimals > 0 ? decimals : 0, false);
    }
    case ffExponent:
        RoundDigits(d, precision);
        if (d.digits.empty()) {
            // Zero has no digits to drop the sign or fix the exponent, so both are set here;
            // exponent 1 makes the written power 0.
            d.negative = false;
            d.exponent = 1;
        }
        return ExponentForm(d, precision, digits > 4 ? 4 : digits, false);
    case ffFixed:
    case ffNumber: {
        if (digits > 18) digits = 18;
        // More integer digits than precision allows cannot be shown truthfully in plain form, so
        // the exponent form takes over.
        if (d.exponent > precision) {
            RoundDigits(d, precision);
            return ExponentForm(d, precision, 0, true);
        }
        // Integer digits plus decimals is the count to keep: 1234.5678 with two decimals keeps 4 +
        // 2 = 6 digits and gives 1234.57.
        RoundDigits(d, std::min(d.exponent + digits, 18));
        return FixedText(d, digits, format == ffNumber);
    }
    }
    return {};
}

// Fifteen digits hide the binary remainder of a Double, so the sum of 0.1 and 0.2 is written
// "0.3".
std::string FloatToStr(Extended value) { return FloatToStrF(value, ffGeneral, 15, 0); }

// ------------------------------------------------------------------ Format

namespace {

[[noreturn]] void InvalidFormat(std::string_view format) {
    throw EConvertError("書式 '" + std::string(format) + "' が無効か、引数と一致しません");
}

}  // namespace

// Expands specifiers of the form %[index:][-][width][.precision]type. A bad type, an argument of
// the wrong kind or too few arguments throw; arguments left over are ignored.
std::string FormatArgs(std::string_view format, const std::vector<TFormatArg>& args) {
    std::string out;
    size_t argIndex = 0;
    size_t i = 0;
    auto nextArg = [&]() -> const TFormatArg& {
        if (argIndex >= args.size()) InvalidFormat(format);
        return args[argIndex++];
    };
    auto readNumber = [&](int& n) -> bool {
        if (i < format.size() && format[i] == '*') {
            const TFormatArg& a = nextArg();
            if (a.kind() != TFormatArg::kInt && a.kind() != TFormatArg::kInt64) InvalidFormat(format);
            n = static_cast<int>(a.asInt());
            ++i;
            return true;
        }
        bool any = false;
        n = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            n = n * 10 + (format[i] - '0');
            // Stops long digit runs before n could overflow, and bounds the padding a format can
            // ask for in digits.
            if (n > 100000) InvalidFormat(format);
            ++i;
            any = true;
        }
        return any;
    };
    while (i < format.size()) {
        // Copy up to the next '%', whole characters (a trail byte is never '%').
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        bool left = false;
        int width = 0, prec = -1;
        // [index:]
        size_t save = i;
        // Digits after '%' may be an index or a width, and only a following ':' tells which. For
        // "%5d" the 5 is read, no ':' follows, and i goes back so that it is read again as the
        // width.
        int n = 0;
        if (readNumber(n) && i < format.size() && format[i] == ':') {
            // Later specifiers go on from here: after "%1:d" the next one takes argument 2,
            // counted from 0.
            argIndex = static_cast<size_t>(n);
            ++i;
        } else {
            i = save;
        }
        if (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        readNumber(width);
        if (width < 0) {
            left = true;
            width = -width;
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            // A point without digits means precision 0, whereas no point at all leaves -1, which
            // selects the default of each type.
            if (!readNumber(prec)) prec = 0;
        }
        if (i >= format.size()) InvalidFormat(format);
        char type = format[i++];
        // Type letters work in either case, and "%x" and "%X" both give capital hex digits.
        if (type >= 'A' && type <= 'Z') type = static_cast<char>(type - 'A' + 'a');
        const TFormatArg& a = nextArg();
        bool isInt = a.kind() == TFormatArg::kInt || a.kind() == TFormatArg::kInt64;
        std::string s;
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            if (!isInt) InvalidFormat(format);
            Int64 v = a.asInt();
            bool neg = false;
            std::string digits;
            if (type == 'x') {
                // A 32-bit argument is narrowed first, so -1 prints as FFFFFFFF and not as sixteen
                // F's.
                uint64_t u = a.kind() == TFormatArg::kInt ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
                digits = IntToHex(static_cast<Int64>(u), 0);
            } else if (type == 'u' && a.kind() == TFormatArg::kInt) {
                digits = std::to_string(static_cast<uint32_t>(v));
            } else {
                neg = v < 0;
                // The magnitude is taken in unsigned arithmetic because the smallest Int64 has no
                // positive counterpart.
                digits = neg ? std::to_string(0 - static_cast<uint64_t>(v)) : std::to_string(v);
            }
            while (static_cast<int>(digits.size()) < prec) digits.insert(digits.begin(), '0');
            // The sign is added after the zero padding, so "%.3d" turns -5 into "-005".
            s = neg ? "-" + digits : digits;
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n': {
            Extended v;
            if (a.kind() == TFormatArg::kFloat)
                v = a.asFloat();
            else if (isInt)
                v = static_cast<Extended>(a.asInt());
            else
                InvalidFormat(format);
            if (type == 'e')
                s = FloatToStrF(v, ffExponent, prec < 0 ? 15 : prec, 3);
            else if (type == 'g')
                s = FloatToStrF(v, ffGeneral, prec < 0 ? 15 : prec, 0);
            else
                s = FloatToStrF(v, type == 'n' ? ffNumber : ffFixed, 18, prec < 0 ? 2 : prec);
            break;
        }
        case 's':
            if (a.kind() != TFormatArg::kText && a.kind() != TFormatArg::kChar) InvalidFormat(format);
            s = a.asText();
            if (prec >= 0 && static_cast<int>(s.size()) > prec) s.resize(static_cast<size_t>(prec));
            break;
        case 'p':
            if (a.kind() != TFormatArg::kPointer) InvalidFormat(format);
            s = IntToHex(a.asInt(), 16);
            break;
        default:
            InvalidFormat(format);
        }
        if (static_cast<int>(s.size()) < width) {
            // Width is measured in bytes, so a double-byte character fills two places of it.
            std::string pad(static_cast<size_t>(width) - s.size(), ' ');
            s = left ? s + pad : pad + s;
        }
        out += s;
    }
    return out;
}

// -------------------------------------------------------------------- text

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags) {
    if (oldPattern.empty()) return std::string(s);
    std::string searchIn, pattern;
    if (flags & rfIgnoreCase) {
        // Matches are looked up in the folded copy but cut out of s by the same index, so folding
        // has to keep every byte position.
        searchIn = AnsiUpperCase(s);
        pattern = AnsiUpperCase(oldPattern);
    } else {
        searchIn = std::string(s);
        pattern = std::string(oldPattern);
    }
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        // The test runs only where a character starts, so a trail byte that equals the pattern is
        // not mistaken for a match.
        if (searchIn.compare(i, pattern.size(), pattern) == 0) {
            out.append(newPattern);
            i += pattern.size();
            if (!(flags & rfReplaceAll)) {
                out.append(s.substr(i));
                return out;
            }
            // The search resumes behind the match in the source, so inserted text is never
            // searched again and replacing "a" by "aa" comes to an end.
            continue;
        }
        size_t w = Cp932CharSize(s, i);
        out.append(s.substr(i, w));
        i += w;
    }
    return out;
}

namespace {
// The cast matters: where char is signed, bytes from 0x80 up are negative and the lead bytes of
// double-byte characters would count as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

// Trail bytes of CP932 lie above ' ', so trimming bytes from the end cannot split a character. The
// full-width blank is kept.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeft(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && IsBlank(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

// ASCII only: the full-width letters keep their case here.
std::string UpperCase(std::string_view s) { return Cp932MapCase(s, true, false); }
std::string LowerCase(std::string_view s) { return Cp932MapCase(s, false, false); }

int CompareStr(std::string_view a, std::string_view b) { return AnsiCompareStr(a, b); }

// Folds ASCII letters only, through UpperCase, so full-width letters that differ in case are
// different here.
int CompareText(std::string_view a, std::string_view b) { return CompareStr(UpperCase(a), UpperCase(b)); }
bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

int Pos(std::string_view sub, std::string_view s) { return Pos(sub, s, 1); }

// The result counts from the start of s and not from offset, in bytes; 0 means not found, an empty
// sub or an offset outside s.
int Pos(std::string_view sub, std::string_view s, int offset) {
    if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
    size_t p = s.find(sub, static_cast<size_t>(offset - 1));
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// An index below 1 is read as 1 and count is not reduced for it, so Copy("abc", 0, 2) is "ab". A
// count past the end stops at the end.
std::string Copy(std::string_view s, int index, int count) {
    if (index < 1) index = 1;
    if (count <= 0 || static_cast<size_t>(index) > s.size()) return {};
    return std::string(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

// Unlike Copy, an index below 1 changes nothing.
void Delete(std::string& s, int index, int count) {
    if (index < 1 || count <= 0 || static_cast<size_t>(index) > s.size()) return;
    s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

// The index is pulled into the text on both sides: below 1 inserts at the front, past the end
// appends.
void Insert(std::string_view sub, std::string& s, int index) {
    if (index < 1) index = 1;
    size_t at = std::min(static_cast<size_t>(index - 1), s.size());
    s.insert(at, sub);
}

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(static_cast<size_t>(count), c) : ""; }

// ------------------------------------------------------------------ paths

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    // An empty path becomes the delimiter alone.
    std::string s(path);
    if (s.empty() || s.back() != PathDelim) s += PathDelim;
    return s;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
    std::string s(path);
    if (!s.empty() && s.back() == PathDelim) s.pop_back();
    return s;
}

// Keeps the trailing delimiter, so this result followed by ExtractFileName gives the full name
// again.
std::string ExtractFilePath(std::string_view fileName) {
    size_t p = fileName.rfind(PathDelim);
    return p == std::string_view::npos ? std::string() : std::string(fileName.substr(0, p + 1));
}

std::string ExtractFileDir(std::string_view fileName) {
    size_t p = fileName.rfind(PathDelim);
    if (p == std::string_view::npos) return {};
    // For a file directly below the root, cutting before the delimiter would leave an empty text.
    if (p == 0) return "/";
    return std::string(fileName.substr(0, p));
}

std::string ExtractFileName(std::string_view fileName) {
    size_t p = fileName.rfind(PathDelim);
    return std::string(p == std::string_view::npos ? fileName : fileName.substr(p + 1));
}

std::string ExtractFileExt(std::string_view fileName) {
    // '.' and '/' are never trail bytes, so a byte search is safe.
    size_t p = fileName.find_last_of("./");
    // When the last of the two characters is a '/', any dot belongs to a directory: "dir.x/name"
    // has no extension. "a.tar.gz" gives ".gz", with the dot.
    if (p == std::string_view::npos || fileName[p] != '.') return {};
    return std::string(fileName.substr(p));
}

// ext is appended as it is, so it has to bring its own dot; an empty ext just removes the old
// extension.
std::string ChangeFileExt(std::string_view fileName, std::string_view ext) {
    size_t p = fileName.find_last_of("./");
    std::string_view base = (p == std::string_view::npos || fileName[p] != '.') ? fileName : fileName.substr(0, p);
    return std::string(base) + std::string(ext);
}

// ------------------------------------------------------------------- dates

namespace {

constexpr Int64 kMSecsPerDay = 86400000;

std::mutex gNowMutex;
std::function<TDateTime()> gNowSource;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
Int64 DaysFromCivil(Int64 y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // The subtraction makes the division round down for negative years, which keeps yoe within
    // 0..399.
    const Int64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 1970-01-01 the steps give era 4, yoe 369, doy 306 and doe
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<Int64>(doe) - 719468;
}

// The inverse of DaysFromCivil, through the same March-based years.
void CivilFromDays(Int64 z, int& y, int& m, int& d) {
    z += 719468;
    const Int64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day number first, so that dividing by 365 hits the right year
    // even on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Int64 yy = static_cast<Int64>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they open.
    y = static_cast<int>(yy + (m <= 2));
}

constexpr Int64 kDelphiEpochDays = -25569;  // 1899-12-30 relative to 1970-01-01

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m indexes the table directly and must be 1..12.
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Whole days and milliseconds of the day: the date-time doubles stored in
// project files count days since 1899-12-30.
void SplitDateTime(TDateTime value, Int64& days, Int64& msec) {
    // Rounding to whole milliseconds before splitting lets a time a hair below midnight carry into
    // the next day, so the hour never comes out as 24.
    Int64 total = static_cast<Int64>(std::nearbyint(value * static_cast<double>(kMSecsPerDay)));
    days = total / kMSecsPerDay;
    msec = total % kMSecsPerDay;
    // For negative values the fraction still counts forward within the day: -1.25 splits into day
    // -1 and 21600000 ms, that is 1899-12-29 at 6:00.
    if (msec < 0) msec = -msec;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

TDateTime Now() {
    {
        // The lock is still held while the source runs, so a source must not call Now, Date, Time
        // or SetNowSource itself; the mutex is not recursive.
        std::lock_guard lock(gNowMutex);
        if (gNowSource) return gNowSource();
    }
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    time_t secs = static_cast<time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    TDateTime d = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // The system may report second 60 for a leap second, which EncodeTime would refuse.
    return d + EncodeTime(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59,
                          static_cast<int>(ms % 1000));
}

TDateTime Date() { return std::floor(Now()); }
TDateTime Time() {
    // The clock is read once, so the value and the day subtracted from it belong to the same
    // moment even at midnight.
    TDateTime n = Now();
    return n - std::floor(n);
}

// An empty function puts the system clock back in use.
void SetNowSource(std::function<TDateTime()> source) {
    std::lock_guard lock(gNowMutex);
    gNowSource = std::move(source);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
    // The month is tested before DaysInMonth uses it as an index, so the order of the conditions
    // matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    // Subtracting the negative constant shifts the start of counting: 1970-01-01 is day 0 there
    // and 25569 here.
    value = static_cast<TDateTime>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                                   kDelphiEpochDays);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime v;
    if (!TryEncodeDate(year, month, day, v)) throw EConvertError("日付のエンコードに使用した引数が正しくありません");
    return v;
}

// The result is a fraction of a day, below 1: 12:00 is 43200000 / 86400000 = 0.5. Hour 24 is
// refused.
TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        throw EConvertError("時刻のエンコードに使用した引数が正しくありません");
    return static_cast<TDateTime>(((hour * 60 + minute) * 60 + second) * 1000 + msec) /
           static_cast<TDateTime>(kMSecsPerDay);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    Int64 days, msec;
    SplitDateTime(value, days, msec);
    CivilFromDays(days + kDelphiEpochDays, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    Int64 days, ms;
    SplitDateTime(value, days, ms);
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

// Returns 1 for Sunday to 7 for Saturday. Day 0 gives (0 + 6) % 7 + 1 = 7.
int DayOfWeek(TDateTime value) {
    Int64 days, ms;
    SplitDateTime(value, days, ms);
    Int64 r = (days + 6) % 7;
    // The remainder is negative for days before the start and has to be brought back into 0..6.
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;  // day 0 (1899-12-30) was a Saturday
}

namespace {

// Sunday comes first, since both tables are indexed with DayOfWeek - 1.
const char* const kShortDayNames[] = {"日", "月", "火", "水", "木", "金", "土"};
const char* const kLongDayNames[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
constexpr const char* kShortDateFormat = "yyyy/mm/dd";
constexpr const char* kLongDateFormat = "yyyy'年'm'月'd'日'";
constexpr const char* kShortTimeFormat = "h:nn";
constexpr const char* kLongTimeFormat = "h:nn:ss";

std::string Pad(int v, int width) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

char Up(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// i must not exceed s.size(), or the unsigned subtraction wraps round.
bool StartsWithNoCase(std::string_view s, size_t i, std::string_view what) {
    if (s.size() - i < what.size()) return false;
    for (size_t k = 0; k < what.size(); ++k)
        if (Up(s[i + k]) != Up(what[k])) return false;
    return true;
}

// True when an am/pm marker follows position i of the format.
bool HasAmPm(std::string_view f, size_t i) {
    for (; i < f.size(); ++i) {
        // Quoted text is skipped, so a marker inside quotes does not switch the hour to the
        // 12-hour clock.
        if (f[i] == '"' || f[i] == '\'') {
            char q = f[i];
            for (++i; i < f.size() && f[i] != q; ++i) {
            }
            continue;
        }
        if (StartsWithNoCase(f, i, "am/pm") || StartsWithNoCase(f, i, "a/p") || StartsWithNoCase(f, i, "ampm"))
            return true;
    }
    return false;
}

// Appends the expansion of f to out. Each token is a run of one letter, and count says how much of
// the run it uses up; clipping count leaves the rest to be read as another token, so "hhh" is "hh"
// and then "h". depth limits how far the tokens that stand for whole formats can nest.
void FormatInto(std::string& out, std::string_view f, TDateTime value, int depth) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    char lastToken = 0;
    size_t i = 0;
    while (i < f.size()) {
        unsigned char raw = static_cast<unsigned char>(f[i]);
        // Double-byte characters are copied whole, because a trail byte can have the value of a
        // letter such as 'M' and would be taken for a token.
        if (IsCp932LeadByte(raw) && i + 1 < f.size()) {
            out.append(f.substr(i, 2));
            i += 2;
            continue;
        }
        char c = Up(f[i]);
        size_t run = 1;
        while (i + run < f.size() && Up(f[i + run]) == c) ++run;
        int count = static_cast<int>(run);
        switch (c) {
        case '"':
        case '\'': {
            // Quoted text is copied as it is, up to the end of the format if the quote is not
            // closed. lastToken stays as it was, so an "m" after "h'...'" still means minutes.
            size_t end = f.find(f[i], i + 1);
            if (end == std::string_view::npos) end = f.size();
            out.append(f.substr(i + 1, end - i - 1));
            i = end < f.size() ? end + 1 : end;
            continue;
        }
        case 'Y':
            out += count <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
            break;
        case 'M':
            // Straight after an hour token "m" means minutes, anywhere else the month.
            if (lastToken == 'H') {
                out += Pad(minute, count >= 2 ? 2 : 1);
                count = std::min(count, 2);
            } else if (count <= 2) {
                out += Pad(month, count);
            } else {
                out += std::to_string(month) + "月";
            }
            break;
        case 'D':
            if (count <= 2)
                out += Pad(day, count);
            else if (count == 3)
                out += kShortDayNames[DayOfWeek(value) - 1];
            else if (count == 4)
                out += kLongDayNames[DayOfWeek(value) - 1];
            else if (depth < 2)
                FormatInto(out, count == 5 ? kShortDateFormat : kLongDateFormat, value, depth + 1);
            break;
        case 'H': {
            count = std::min(count, 2);
            int h = hour;
            if (HasAmPm(f, i)) {
                // Turns 0 into 12 and 13 into 1.
                h = hour % 12;
                if (h == 0) h = 12;
            }
            out += Pad(h, count);
            break;
        }
        case 'N':
            count = std::min(count, 2);
            out += Pad(minute, count);
            break;
        case 'S':
            count = std::min(count, 2);
            out += Pad(second, count);
            break;
        case 'Z':
            count = count == 1 ? 1 : std::min(count, 3);
            // A single "z" writes 5 ms as "5", a longer run as "005".
            out += Pad(msec, count == 1 ? 1 : 3);
            break;
        case 'T':
            count = std::min(count, 2);
            if (depth < 2) FormatInto(out, count == 1 ? kShortTimeFormat : kLongTimeFormat, value, depth + 1);
            break;
        case 'C':
            count = 1;
            if (depth < 2) {
                FormatInto(out, kShortDateFormat, value, depth + 1);
                // At exactly midnight the time part is left out and only the date is written.
                if (hour || minute || second || msec) {
                    out += ' ';
                    FormatInto(out, kLongTimeFormat, value, depth + 1);
                }
            }
            break;
        case 'A':
            if (StartsWithNoCase(f, i, "am/pm")) {
                bool pm = hour >= 12;
                // The letters are copied out of the format itself, so "AM/PM" and "am/pm" each
                // keep their case.
                std::string_view src = f.substr(pm ? i + 3 : i, 2);
                out.append(src);
                i += 5;
                // Replaces the remembered hour, so an "m" after the marker is the month again.
                lastToken = 'A';
                continue;
            }
            if (StartsWithNoCase(f, i, "a/p")) {
                out += hour >= 12 ? f[i + 2] : f[i];
                i += 3;
                lastToken = 'A';
                continue;
            }
            if (StartsWithNoCase(f, i, "ampm")) {
                out += hour >= 12 ? "午後" : "午前";
                i += 4;
                lastToken = 'A';
                continue;
            }
            count = 1;
            // An 'a' that starts no marker is plain text.
            out += f[i];
            break;
        case '/':
            count = 1;
            out += '/';
            break;
        case ':':
            count = 1;
            out += ':';
            break;
        default:
            count = 1;
            out += f[i];
            break;
        }
        // Only letters count as the previous token, so "h:m" is hour:minute.
        if (c >= 'A' && c <= 'Z') lastToken = c;
        i += static_cast<size_t>(count);
    }
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
    std::string out;
    // An empty format means "c", the short date with the time if there is one.
    FormatInto(out, format.empty() ? std::string_view("c") : format, value, 0);
    return out;
}

std::string DateToStr(TDateTime value) { return FormatDateTime(kShortDateFormat, value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime(kLongTimeFormat, value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

// Gives local time. A moment whose year falls outside 1..9999 returns 0 instead of throwing.
TDateTime UnixToDateTime(Int64 seconds) {
    time_t t = static_cast<time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    TDateTime d;
    if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, d)) return 0;
    return d + EncodeTime(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59, 0);
}

// Reads value as local time, the reverse of UnixToDateTime; milliseconds are dropped.
Int64 DateTimeToUnix(TDateTime value) {
    int y, mo, d, h, mi, s, ms;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, mi, s, ms);
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // A negative value makes mktime work out itself whether summer time applies on that date.
    local.tm_isdst = -1;
    return static_cast<Int64>(mktime(&local));
}
