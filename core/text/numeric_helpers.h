#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/types.h"

class TMemIniFile;

// Shared numeric routines: snapped trigonometry, the division guard,
// internal hundredths, rounding, lenient parsing and number texts ("." as
// the decimal point, no thousands separators, never an exponent).

Extended SinSnap(Extended X);
Extended CosSnap(Extended X);
Extended TanSnap(Extended X);
Extended SafeDiv(Extended Num, Extended Den);  // 0 when |Den| < 1e-11
inline double Mul100(double X) { return X * 100; }
inline double Div100(double X) { return X / 100; }
int32_t RadToDeg10(Extended X);
double Deg10ToRad(double X);
double LerpY(double X1, double Y1, double X2, double Y2, double X);

int32_t RoundHalfUpInt(Extended X);  // ERangeError outside 32 bits
Extended RoundToHalf(Extended X);
double RoundToPow10Int(int8_t Digits, double X);
// The program's Variant values here are numbers: V rounded at a digit
// position by a mode (0 floor, 1 ceil, 2 half up, 3 to halves).
double RoundVariant(int16_t Position, uint8_t Mode, double V);
int8_t SignOf(double X);
inline bool Val_Within10(double A, double B) { return (A > B ? A - B : B - A) <= 10; }
inline bool Val_Differ10(double A, double B) { return (A > B ? A - B : B - A) < 10; }

Extended StrToFloatLoose(std::string_view Text);
int32_t StrToIntLoose(std::string_view Text, int Mode);
Extended StrToInner100(std::string_view Text);
// Whether StrToInner100 reads Text as the number it shows: an exponent form
// or a word for infinity or NaN reads as other digits ("1e400" as 1400),
// and a length whose hundredths pass an Integer fits no field that keeps
// them. Blank text is the zero it reads as.
bool InnerLengthTextFits(std::string_view Text);
// Section/Key of Ini read loosely as a length in hundredths; a value that
// does not fit (above) is noted on the file and reads as Default.
double ReadInnerLength(const TMemIniFile& Ini, std::string_view Section, std::string_view Key,
                       std::string_view Default);

std::string FormatFloatTrim(int32_t N, Extended Value);
std::string FloatToStrTrim(Extended Value);
std::string FloatToStrTrimTwin(Extended Value);
std::string Inner100ToStr(double Value);
std::string Inner100ToStr2(double Value);
std::string FormatFloat2(bool KeepZeros, Extended Value);
std::string FormatInner100Signed(bool KeepZeros, double Value);
std::string FormatSignedN(uint8_t N, Extended Value);
std::string PadNumber(int32_t Width, int32_t Number, std::string_view Pad);
std::string PadFloat(int32_t Width, int32_t Decimals, std::string_view Pad, Extended Value);

// Variable helpers: EIntOverflow / ERangeError leave the variable unchanged.
inline void IncFloat(double& V) { V += 1.0; }
void IncInt(int32_t& V);
void DecInt(int32_t& V);
void IncIntBy(int32_t& V, int32_t N);
void DecIntBy(int32_t& V, int32_t N);
void IncSmallInt(int16_t& V);
void DecSmallInt(int16_t& V);
void IncShortInt(int8_t& V);
void IncShortIntBy(int8_t& V, int8_t N);
void IncByte(uint8_t& V);
void DecByte(uint8_t& V);
void IncByteBy(uint8_t& V, uint8_t N);
void DecByteBy(uint8_t& V, uint8_t N);
void IncWordBy(uint16_t& V, uint16_t N);
inline void IncFloatBy(double& V, double X) { V += X; }
inline void SubDouble(double& V, double X) { V -= X; }

inline bool BitTest(int32_t A, int32_t B) { return (A & B) != 0; }
inline bool IsOdd(int32_t A) { return (A & 1) != 0; }
uint32_t IncludeBits(uint32_t Set, std::initializer_list<int> Bits);
uint32_t ExcludeBits(uint32_t Set, std::initializer_list<int> Bits);
bool BitIsSet1(int32_t Value, int N);  // N is 1-based; ERangeError above 31
void SetBit1(int32_t& Value, int N);
inline int32_t IfThenInt(bool Flag, int32_t A, int32_t B) { return Flag ? A : B; }
inline double IfThenVar(bool Flag, double A, double B) { return Flag ? A : B; }
inline double MaxVar(double A, double B) { return A < B ? B : A; }
inline double MinVar(double A, double B) { return A < B ? A : B; }
void SwapBytes(void* A, void* B, size_t N);
