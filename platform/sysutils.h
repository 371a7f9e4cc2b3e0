#pragma once

// Number, text, path and date routines with the formats the stored files,
// reports and NC files are written in. Text is CP932 bytes; positions and counts are 1-based bytes.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"
#include "platform/types.h"

// ---------------------------------------------------------------- numbers

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
// NaN, infinities and values outside Int64 raise EInvalidOp.
Int64 Round(Extended x);
// Toward zero; same range rule as Round.
Int64 Trunc(Extended x);

std::string IntToStr(Int64 value);
// Upper-case hexadecimal, at least `digits` digits (negative values as their
// 64-bit two's complement).
std::string IntToHex(Int64 value, int digits);

// Strict conversions: optional leading blanks, a sign, decimal digits, or
// hexadecimal after "$" or "0x"; nothing after. Failure or a value outside
// Integer raises EConvertError "'abc' は整数ではありません". The Try forms
// set OutOfRange, when given, for a number too large for the type (as
// against text that is no number).
Integer StrToInt(std::string_view s);
Int64 StrToInt64(std::string_view s);
Integer StrToIntDef(std::string_view s, Integer def);
Int64 StrToInt64Def(std::string_view s, Int64 def);
bool TryStrToInt(std::string_view s, Integer& value, bool* OutOfRange = nullptr);
bool TryStrToInt64(std::string_view s, Int64& value, bool* OutOfRange = nullptr);

// Blanks around, a sign, digits with one optional ".", an optional exponent.
// Failure raises EConvertError "'abc' は浮動小数点数ではありません". A value
// beyond Double's range fails (every number read is kept in a Double), as
// do "NAN" and "INF", FloatToStr's words for a value that is no number;
// one below it reads as zero. TryStrToFloat sets OutOfRange, when given,
// for those (as against text that is no number).
Extended StrToFloat(std::string_view s);
Extended StrToFloatDef(std::string_view s, Extended def);
bool TryStrToFloat(std::string_view s, Extended& value, bool* OutOfRange = nullptr);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };
// Decimal digits are rounded half away from zero on the value's 18-digit
// decimal form, the rounding the printed and stored numbers carry ("%.2f"
// of 0.125 is "0.13", not the binary-exact "0.12").
std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits);
// General form with 15 significant digits: "0.3", "1E-5", "1E15", "-2.5".
std::string FloatToStr(Extended value);

// ------------------------------------------------------------------ Format

// One argument of Format; built implicitly from numbers and texts.
class TFormatArg {
public:
    enum Kind { kInt, kInt64, kFloat, kText, kChar, kPointer };
    TFormatArg(int v) : fKind(kInt), fInt(v) {}
    TFormatArg(unsigned v) : fKind(kInt64), fInt(v) {}
    TFormatArg(long v) : fKind(kInt64), fInt(v) {}
    TFormatArg(long long v) : fKind(kInt64), fInt(v) {}
    TFormatArg(unsigned long v) : fKind(kInt64), fInt(static_cast<Int64>(v)) {}
    TFormatArg(unsigned long long v) : fKind(kInt64), fInt(static_cast<Int64>(v)) {}
    TFormatArg(short v) : fKind(kInt), fInt(v) {}
    TFormatArg(unsigned short v) : fKind(kInt), fInt(v) {}
    TFormatArg(signed char v) : fKind(kInt), fInt(v) {}
    TFormatArg(unsigned char v) : fKind(kInt), fInt(v) {}
    TFormatArg(char v) : fKind(kChar), fText(1, v) {}
    TFormatArg(bool v) = delete;
    TFormatArg(float v) : fKind(kFloat), fFloat(v) {}
    TFormatArg(double v) : fKind(kFloat), fFloat(v) {}
    TFormatArg(long double v) : fKind(kFloat), fFloat(v) {}
    TFormatArg(const char* v) : fKind(kText), fText(v ? v : "") {}
    TFormatArg(const std::string& v) : fKind(kText), fText(v) {}
    TFormatArg(std::string_view v) : fKind(kText), fText(v) {}
    TFormatArg(const void* v) : fKind(kPointer), fInt(static_cast<Int64>(reinterpret_cast<uintptr_t>(v))) {}

    Kind kind() const { return fKind; }
    Int64 asInt() const { return fInt; }
    Extended asFloat() const { return fFloat; }
    const std::string& asText() const { return fText; }

private:
    Kind fKind;
    Int64 fInt = 0;
    Extended fFloat = 0;
    std::string fText;
};

// Format, with the format strings the templates and messages hold: %[index:][-][width][.precision]type with the types
// d u x (upper-case) e f g n s p and "%%"; "*" takes width or precision from
// the arguments. %d and %x pad to the precision with zeros ("%.4d" of -5 is
// "-0005"), %s cuts to the precision, %f defaults to 2 decimals. A missing or
// mismatched argument raises EConvertError.
std::string FormatArgs(std::string_view format, const std::vector<TFormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<TFormatArg>{TFormatArg(args)...});
}

// -------------------------------------------------------------------- text

using TReplaceFlags = unsigned;
enum : TReplaceFlags { rfReplaceAll = 1u, rfIgnoreCase = 2u };

// Replaces the first (or every, with rfReplaceAll) occurrence of oldPattern;
// matches start on character boundaries only. rfIgnoreCase compares as
// AnsiUpperCase does.
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern,
                          TReplaceFlags flags);

// Remove bytes <= ' ' (blanks and control characters) at the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// ASCII letters only; bytes of double-byte characters are left as they are.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Byte compares: <0, 0, >0. CompareText and SameText ignore ASCII case.
int CompareStr(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// 1-based byte position of sub in s, 0 when absent (and for an empty sub).
int Pos(std::string_view sub, std::string_view s);
int Pos(std::string_view sub, std::string_view s, int offset);
// Bytes index .. index + count - 1 (1-based); an index below 1 counts as 1,
// a count past the end stops at the end, a count <= 0 gives "".
std::string Copy(std::string_view s, int index, int count = 0x7FFFFFFF);
// Removes count bytes from index (1-based); out of range does nothing.
void Delete(std::string& s, int index, int count);
// Inserts sub before byte index (1-based; past the end appends).
void Insert(std::string_view sub, std::string& s, int index);
std::string StringOfChar(char c, int count);

// ------------------------------------------------------------------ paths
// Paths in memory use '/'.

constexpr char PathDelim = '/';
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// Up to and including the last '/' ("" when none).
std::string ExtractFilePath(std::string_view fileName);
// ExtractFilePath without the last '/' (except for the root "/").
std::string ExtractFileDir(std::string_view fileName);
// After the last '/'.
std::string ExtractFileName(std::string_view fileName);
// From the last '.' of the name, the dot included; "" when the name has none.
std::string ExtractFileExt(std::string_view fileName);
// The name with its extension replaced (or added); ext includes the dot.
std::string ChangeFileExt(std::string_view fileName, std::string_view ext);

// ------------------------------------------------------------------- dates

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

TDateTime Now();
TDateTime Date();
TDateTime Time();
// Tests fix the clock; an empty function restores the system clock.
void SetNowSource(std::function<TDateTime()> source);

// Invalid parts raise EConvertError.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
bool IsLeapYear(int year);

// Date patterns as the templates and settings hold them (letters in either case): y yy yyyy, m mm mmm mmmm
// (minutes after h), d dd ddd dddd ddddd dddddd, h hh, n nn, s ss, z zzz,
// t tt, c, am/pm a/p ampm, "/" and ":" separators, "..." and '...' literal.
// Names and the c/t forms are those of the Japanese locale.
std::string FormatDateTime(std::string_view format, TDateTime value);
// "yyyy/mm/dd", "h:nn:ss", and both (the time left out at midnight).
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);

// File time stamps: Unix seconds <-> TDateTime in local time.
TDateTime UnixToDateTime(Int64 seconds);
Int64 DateTimeToUnix(TDateTime value);
