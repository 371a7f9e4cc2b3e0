/*
 * Builds the lines of one BVN file in memory, placing texts and numbers in fixed columns of blank
 * lines. BeginFile resets everything and adds the file header. For a part, WritePartHeader empties
 * the part buffers, WriteProcessing turns a selector and its arrays into one line by way of the
 * cSelectors table, and WritePartEnd moves the part's lines to the file. Some selectors go to a
 * pending list that is appended behind the part's other lines. The header stores the part number
 * stamped on the processing lines, so it must come first.
 */
#include "nc/hundegger/hundegger_file.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace nc_hundegger {

// ------------------------------------------------------------ the clock

TCivilDate LocalToday() {
    int y = 0, m = 0, d = 0;
    DecodeDate(Date(), y, m, d);
    return {y, m, d};
}

// Counts in years that begin on 1 March, so the leap day comes last and one formula covers the
// month lengths, and in eras of 400 years or 146097 days. 1600-03-01 gives 584388 and 1600-01-01
// gives 584328, so the result is 60: 31 days of January and 29 of February.
int32_t DayNumberSince1600(const TCivilDate& D) {
    // Days from the civil date (proleptic Gregorian), shifted so that
    // 1600-01-01 is day 0.
    const auto civil = [](int64_t y, int64_t m, int64_t d) {
        y -= m <= 2;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yoe = y - era * 400;
        const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe;
    };
    return static_cast<int32_t>(civil(D.Year, D.Month, D.Day) - civil(1600, 1, 1));
}

// ------------------------------------------------------------ the fields

namespace {

std::string RightAligned(const std::string& S, size_t Width) {
    if (S.size() >= Width) return S.substr(S.size() - Width);
    return std::string(Width - S.size(), ' ') + S;
}

void Put(std::string& Line, size_t Column, std::string_view Text) {
    // Column is 1-based; the line never grows beyond its width.
    for (size_t i = 0; i < Text.size() && Column - 1 + i < Line.size(); ++i) Line[Column - 1 + i] = Text[i];
}

// Text cut to Bytes on a character boundary; the line's blanks fill the rest.
void PutText(std::string& Line, size_t Column, std::string_view Text, size_t Bytes) {
    Put(Line, Column, NcCutBytes(Text, Bytes));
}

}  // namespace

std::string FormatTenths(double X, size_t Width) {
    // A value past every digit the field has never reaches the rounding.
    if (!std::isfinite(X) || !(std::fabs(X) * 10.0 < 1e18)) throw ENcFieldValue(X, Width);
    double y = X * 10.0;
    // The cut goes towards zero, which matters below zero: -2.5000000000001 tenths becomes -2.5
    // and rounds to -2, where the uncut value would give -3.
    y = std::trunc(y * 1e11) / 1e11;
    // Half goes up, also for negative values: 105.25 is 1052.5 tenths and prints 1053, while -0.25
    // prints -2.
    const double r = std::floor(y + 0.5);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
    return RightAligned(NcFitField(X, buf, Width), Width);
}

std::string FormatIntRight(int64_t V, size_t Width) {
    return RightAligned(NcFitField(static_cast<double>(V), std::to_string(V), Width), Width);
}

// Wraps once past 4 and leaves the sign alone: rotation 2 turns 3 into 1 and -3 into -1. One
// subtraction is enough while the rotation is at most 4.
int RotateSide(int Rotation, int Side) {
    const int s = Side < 0 ? -1 : 1;
    int v = (Side < 0 ? -Side : Side) + Rotation;
    if (v > 4) v -= 4;
    return v * s;
}

bool SameLineIgnoringAsciiCase(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    for (size_t i = 0; i < A.size(); ++i) {
        const auto a = static_cast<unsigned char>(A[i]);
        const auto b = static_cast<unsigned char>(B[i]);
        // A lead byte at the very end has no trail byte to read and is compared as a single byte.
        if (IsCp932LeadByte(a) && i + 1 < A.size()) {
            // A double-byte character compares byte for byte, trail included.
            if (a != b || A[i + 1] != B[i + 1]) return false;
            ++i;
            continue;
        }
        if (fold(a) != fold(b)) return false;
    }
    return true;
}

// ---------------------------------------------------- the selector table

namespace {

// The three arrays of one record; every read is checked.
struct TArgs {
    std::vector<int> I;
    std::vector<double> R;
    std::vector<std::string> S;
    std::array<std::string, 2> X;  // parameters a selector computes itself

    int& Int(size_t k) {
        if (k >= I.size()) throw ERangeError("BVN: integer slot " + std::to_string(k) + " missing");
        return I[k];
    }
    double& Real(size_t k) {
        if (k >= R.size()) throw ERangeError("BVN: real slot " + std::to_string(k) + " missing");
        return R[k];
    }
    const std::string& Str(size_t k) {
        if (k >= S.size()) throw ERangeError("BVN: text slot " + std::to_string(k) + " missing");
        return S[k];
    }
};

enum class TPK : uint8_t { Zero, Blank, R, RSum, I, I10, Const, X };
struct TParam {
    TPK Kind = TPK::Zero;
    int16_t A = 0, B = 0;
};
constexpr TParam Z{TPK::Zero};
constexpr TParam BL{TPK::Blank};
constexpr TParam R(int16_t a) { return {TPK::R, a, 0}; }
constexpr TParam RS(int16_t a, int16_t b) { return {TPK::RSum, a, b}; }
constexpr TParam I(int16_t a) { return {TPK::I, a, 0}; }
constexpr TParam I10(int16_t a) { return {TPK::I10, a, 0}; }
constexpr TParam C(int16_t v) { return {TPK::Const, v, 0}; }
constexpr TParam X(int16_t k) { return {TPK::X, k, 0}; }

using TStep = void (*)(TArgs&);
using TColumns = void (*)(TArgs&, std::string&);

bool EvenSide(int S) { return S == 2 || S == 4 || S == -2 || S == -4; }
// Swaps 1 and 3; whatever is not 1, negative sides included, becomes 1.
int OneToThree(int S) { return S == 1 ? 3 : 1; }

// One row per selector, applied by WriteProcessing in a fixed order: Mirror when the direction
// slot holds -1, Extra, the rotation of the side, the ten fields of P, then Columns on the filled
// line. DirSlot and RotSlot are indexes into the integer array, so a caller has to pass Direction
// and Rotation exactly there.
struct TSelectorDef {
    const char* Code;  // nullptr: writes nothing
    bool Pending;
    int8_t DirSlot, RotSlot;  // -1: none
    TStep Mirror;             // when the Direction slot holds -1
    TStep Extra;              // selector-specific steps before the rotation
    std::array<TParam, 10> P;
    TColumns Columns;
};

// Mirrors position slot 0 about the member length in slot L.
template <int L>
void MirrorPos(TArgs& a) {
    a.Real(0) = a.Real(L) - a.Real(0);
}
template <int L>
void MirrorPosAndSide(TArgs& a) {
    MirrorPos<L>(a);
    // Callers pair a positive side with position 0 and a negative one with the member length, so
    // position and sign flip together.
    a.Int(0) = -a.Int(0);
}

// Indexed by selector number, so the order of the rows is part of the interface and a new row
// belongs at the end. Rows without a code write nothing.
const std::array<TSelectorDef, 24> cSelectors = {{
    /* 0 */ {"3344", false, -1, -1, nullptr, nullptr, {Z, I(1), I(2), Z, Z, Z, Z, I(3), Z, Z}, nullptr},
    /* 1 */ {"0100", false, -1, -1, nullptr, nullptr, {R(0), R(1), R(2), I(1), I(2), Z, Z, Z, Z, Z}, nullptr},
    /* 2 */ {nullptr, false, -1, -1, nullptr, nullptr, {}, nullptr},
    /* 3 */ {"3312", true, -1, -1, nullptr, nullptr, {Z, Z, Z, Z, Z, Z, Z, Z, Z, Z}, nullptr},
    /* 4 */
    {"0601", false, 3, 4,
     [](TArgs& a) {
         // The codes in slots 1, 2 and 5 turn along with the position. With length 3000, side 4,
         // position 2500 and codes 0, 10 and 1, the mirrored line gets position 500 and codes 10,
         // 0 and 0.
         MirrorPos<4>(a);
         if (EvenSide(a.Int(0))) {
             if (a.Int(1) == 10)
                 a.Int(1) = 0;
             else if (a.Int(1) == 0)
                 a.Int(1) = 10;
         }
         a.Int(2) = a.Int(2) == 10 ? 0 : 10;
         int& i5 = a.Int(5);
         i5 = i5 == 1 ? 0 : i5 == 5 ? 3 : i5 == 3 ? 5 : i5;
     },
     nullptr,
     {R(0), R(1), R(2), R(3), I(1), I(2), BL, BL, BL, BL},
     [](TArgs& a, std::string& line) {
         const std::string& text = a.Str(0);
         if (!text.empty()) PutText(line, 65, text, 32);
         Put(line, 98, NcFitField(a.Int(5), std::to_string(a.Int(5)), 1, false));
     }},
    /* 5 */
    {"0400", false, 1, 2,
     [](TArgs& a) {
         // On an even side the offset in slot 2 changes sign; otherwise the hole moves to the
         // opposite side and its distance is taken from the other edge. For a size of 240, side 3
         // with distance 60 becomes side 1 with 180.
         MirrorPos<5>(a);
         if (EvenSide(a.Int(0))) {
             a.Real(2) = -a.Real(2);
         } else {
             a.Int(0) = OneToThree(a.Int(0));
             a.Real(1) = a.Real(6) - a.Real(1);
         }
     },
     nullptr,
     {R(0), RS(1, 2), Z, R(3), R(4), Z, Z, Z, Z, Z},
     [](TArgs& a, std::string& line) {
         // A depth that rounds to 0 replaces the first of the three zeros at column 97.
         if (std::floor(a.Real(4) + 0.5) == 0) Put(line, 97, "1");
     }},
    /* 6 */
    {"0402", false, 1, 2,
     [](TArgs& a) {
         MirrorPos<5>(a);
         if (EvenSide(a.Int(0))) a.Real(2) = -a.Real(2);
     },
     [](TArgs& a) {
         // A right angle leaves the text empty, and an empty text is printed as a zero field.
         if (a.Int(3) != 90) a.X[0] = FormatTenths(a.Int(3), 8);
     },
     {R(0), RS(1, 2), Z, R(3), Z, X(0), Z, R(4), Z, Z},
     [](TArgs& a, std::string& line) {
         if (a.Real(4) == 0) Put(line, 97, "1");
     }},
    /* 7 */
    {"0401", false, 2, 3,
     [](TArgs& a) {
         MirrorPosAndSide<7>(a);
         a.Real(3) = -a.Real(3);
     },
     nullptr, {R(0), RS(2, 4), RS(1, 3), R(5), R(6), I10(1), Z, Z, Z, Z}, nullptr},
    /* 8 */ {"0800", false, 1, 2, MirrorPosAndSide<5>, nullptr, {R(0), R(1), Z, R(2), R(3), R(4), Z, Z, Z, Z}, nullptr},
    /* 9 */ {"0307", true, 1, 2, MirrorPosAndSide<4>, nullptr, {R(0), Z, Z, C(0), R(1), R(2), R(3), Z, Z, Z}, nullptr},
    /* 10 */
    {"0320", true, 2, 3, MirrorPosAndSide<3>, nullptr, {R(0), Z, Z, Z, C(20), R(1), I(1), C(900), Z, Z},
     [](TArgs&, std::string& line) { Put(line, 110, "54"); }},
    /* 11 */
    {"0700", false, 2, 3, [](TArgs& a) { a.Real(0) = a.Real(5) - a.Real(0) - a.Real(4); },
     [](TArgs& a) {
         // The code picks which of the two fields gets 10: 0 the first, 1 the second, other values
         // both.
         const int k = a.Int(1);
         const int av = k == 0 ? 10 : k == 1 ? 0 : 10;
         const int bv = k == 0 ? 0 : 10;
         a.X[0] = FormatIntRight(av, 8);
         a.X[1] = FormatIntRight(bv, 8);
     },
     {R(0), R(1), Z, R(2), R(3), R(4), X(0), X(1), Z, Z}, nullptr},
    /* 12 */
    {"0302", false, 1, 2,
     [](TArgs& a) {
         // The position is the near edge of a stretch of length Real(1), so the old far edge
         // becomes the new near edge: with length 3000, a stretch of 100 at 500 moves to 2400.
         a.Real(0) = a.Real(5) - a.Real(0) - a.Real(1);
         a.Int(0) = a.Int(0) == 1 ? 4 : 1;
     },
     [](TArgs& a) {
         // Slot 4 is the rise per 10 of run. With slope 5 and depth 30, side 1 gets 60.0 and 63.4
         // degrees, the other side 30.0 and 26.6. The side tested is the mirrored one, before
         // rotation. The caller has to leave out records with slope 0, as side 1 divides by it.
         const double slope = a.Real(4);
         const double deg = std::atan(slope / 10.0) * 180.0 / M_PI;
         double A = 0, B = 0;
         if (a.Int(0) == 1) {
             A = a.Real(3) / slope * 10.0;
             B = 90.0 - deg;
         } else {
             A = a.Real(3);
             B = deg;
         }
         a.X[0] = FormatTenths(A, 8);
         a.X[1] = FormatTenths(B, 8);
     },
     {R(0), Z, Z, R(1), R(2), X(0), X(1), Z, Z, Z}, nullptr},
    /* 13 */
    {"0305", false, 5, 6,
     [](TArgs& a) {
         // Here the position is the far edge: with length 3000, a notch 100 wide at 1050 moves to
         // 2050.
         a.Real(0) = a.Real(5) - a.Real(0) + a.Real(3);
         a.Int(0) = OneToThree(a.Int(0));
     },
     [](TArgs& a) {
         // Runs for both directions and sets slot 3 whatever the caller passed; side 1 also takes
         // its distance from the other edge.
         if (a.Int(0) == 1) {
             a.Int(3) = 2;
             a.Real(1) = a.Real(6) - a.Real(1);
         } else {
             a.Int(3) = 3;
         }
     },
     {R(0), R(1), Z, R(2), R(3), R(4), I10(1), I10(2), I10(3), I10(4)}, nullptr},
    /* 14 */
    {"0103", false, 5, 6,
     [](TArgs& a) {
         MirrorPos<3>(a);
         a.Int(0) = a.Int(0) == 1 ? -1 : 1;
     },
     nullptr, {R(0), R(1), Z, R(2), I(1), I(2), I(3), I(4), Z, Z}, nullptr},
    /* 15 */ {nullptr, false, -1, -1, nullptr, nullptr, {}, nullptr},
    /* 16 */
    {"", false, 2, 3,
     [](TArgs& a) {
         MirrorPosAndSide<9>(a);
         a.Real(4) = -a.Real(4);
     },
     nullptr, {R(0), RS(1, 4), C(0), I10(1), R(5), R(7), RS(8, 3), C(-10), R(6), C(0)},
     [](TArgs& a, std::string& line) {
         line.replace(7, 4, "    ");
         PutText(line, 8, a.Str(0), 4);
     }},
    /* 17 */
    {"0502", false, 1, 2,
     [](TArgs& a) {
         MirrorPosAndSide<6>(a);
         a.Real(2) = -a.Real(2);
     },
     nullptr, {R(0), RS(1, 2), C(0), R(3), R(4), R(5), C(0), C(-10), C(0), C(0)}, nullptr},
    /* 18 */
    {"1710", true, 1, 2, MirrorPosAndSide<6>, nullptr, {R(0), RS(1, 2), C(0), I10(3), R(3), R(4), C(0), R(5), C(0), C(0)},
     [](TArgs& a, std::string& line) { Put(line, 8, a.Int(4) == 0 ? "1710" : "1714"); }},
    /* 19 */
    {"0305", false, 1, 2, MirrorPosAndSide<6>, nullptr, {R(0), R(2), I(3), R(3), R(4), R(5), I10(4), I(5), I(6), C(900)},
     nullptr},
    /* 20 */
    {"1720", true, 1, 2, MirrorPosAndSide<9>, nullptr, {R(0), RS(1, 2), R(3), I10(3), R(4), R(5), C(0), R(6), R(7), R(8)},
     [](TArgs& a, std::string& line) { Put(line, 8, a.Int(4) == 0 ? "1720" : "1723"); }},
    /* 21 */
    {"1700", true, 1, 2, MirrorPosAndSide<9>, nullptr, {R(0), RS(1, 2), R(3), I10(3), R(4), R(5), C(0), R(6), R(7), R(8)},
     [](TArgs& a, std::string& line) { Put(line, 8, a.Int(4) == 0 ? "1700" : "1703"); }},
    /* 22 */
    {"1702", true, 1, 2, MirrorPosAndSide<7>, nullptr, {R(0), RS(1, 2), C(0), I(4), R(3), R(4), C(0), R(5), I10(3), R(6)},
     nullptr},
    /* 23 */ {"0303", true, 1, 2, MirrorPosAndSide<3>, nullptr, {R(0), C(0), C(0), R(1), R(2), C(0), C(0), C(0), C(0), C(0)},
              nullptr},
}};

std::string ParamText(const TParam& P, TArgs& a) {
    switch (P.Kind) {
        case TPK::Zero: return FormatTenths(0, 8);
        case TPK::Blank: return {};
        case TPK::R: return FormatTenths(a.Real(static_cast<size_t>(P.A)), 8);
        case TPK::RSum:
            return FormatTenths(a.Real(static_cast<size_t>(P.A)) + a.Real(static_cast<size_t>(P.B)), 8);
        case TPK::I: return FormatIntRight(a.Int(static_cast<size_t>(P.A)), 8);
        case TPK::I10: return FormatIntRight(static_cast<int64_t>(a.Int(static_cast<size_t>(P.A))) * 10, 8);
        case TPK::Const: return FormatIntRight(P.A, 8);
        case TPK::X: {
            const std::string& x = a.X[static_cast<size_t>(P.A)];
            return x.empty() ? FormatTenths(0, 8) : x;
        }
    }
    return {};
}

// Two characters either way: 3 prints as 03 and -3 as -3.
std::string SideText(int Side) {
    char buf[16];
    std::snprintf(buf, sizeof buf, Side >= 0 ? "%.2d" : "%.1d", Side);
    return NcFitField(Side, buf, 2);
}

}  // namespace

// --------------------------------------------------------------- THundegger

THundegger::THundegger(THundeggerClock Clock) : fClock(Clock ? std::move(Clock) : THundeggerClock(LocalToday)) {}

void THundegger::Clear() {
    fLines.Clear();
    fFileName.clear();
    ClearPart();
}

// WritePartEnd leaves the part's lines in place, so without this call at the next header they
// would be written to the file again.
void THundegger::ClearPart() {
    fPartNo.clear();
    fPartLines.Clear();
    fPendingLines.Clear();
}

void THundegger::BeginFile(int FileNumber, std::string_view Name, std::string_view Code) {
    Clear();
    fFileName = Format("%.5d", FileNumber) + ".BVN";
    std::string line(cLineBytes, ' ');
    PutText(line, 5, Name, 15);
    Put(line, 28, FormatIntRight(DayNumberSince1600(fClock()), 9));
    PutText(line, 37, Code, 9);
    fLines.Add(line);
}

void THundegger::WritePartHeader(int PartNumber, std::string_view Name, double Width, double Height, double Length,
                                 bool Decorative, const std::vector<int>& Counts) {
    if (Counts.empty()) throw ERangeError("BVN: part counts missing");
    NcInRecord("部材の見出し行", [&] {
        ClearPart();
        fPartNo = NcFitField(PartNumber, Format("%.6d", PartNumber), 6, false);
        std::string one(cLineBytes, ' ');
        Put(one, 1, fPartNo);
        PutText(one, 8, Name, 62);
        if (Decorative) Put(one, 70, "化粧");
        std::string two(cLineBytes, ' ');
        Put(two, 1, fPartNo);
        Put(two, 18, FormatIntRight(Counts[0], 6));
        Put(two, 31, "0");
        Put(two, 34, FormatTenths(Width, 6));
        Put(two, 42, FormatTenths(Height, 6));
        // Six columns in tenths hold at most 99999.9 mm; a larger size raises.
        Put(two, 50, FormatTenths(Length, 6));
        // Both lines are complete before the first is added, so a field that does not fit leaves
        // no half header in the file.
        fLines.Add(one);
        fLines.Add(two);
    });
}

void THundegger::WriteProcessing(int Selector, std::vector<int> Ints, std::vector<double> Reals,
                                 std::vector<std::string> Strs) {
    // Selectors outside the table and rows without a code are ignored without an error.
    if (Selector < 0 || Selector >= static_cast<int>(cSelectors.size())) return;
    const TSelectorDef& def = cSelectors[static_cast<size_t>(Selector)];
    if (!def.Code) return;
    NcInRecord(std::string("加工行「") + def.Code + "」", [&] {
        TArgs a{std::move(Ints), std::move(Reals), std::move(Strs), {}};
        std::array<std::string, 10> p;
        // Row 4 keeps its last four fields empty, because its text is written over those columns.
        if (Selector != 4) p.fill(FormatTenths(0, 8));
        std::string line(cLineBytes, ' ');
        Put(line, 97, "000");
        Put(line, 1, fPartNo);
        // Mirroring comes before rotation because the mirror steps compare the side as the caller
        // numbered it.
        if (def.DirSlot >= 0 && a.Int(static_cast<size_t>(def.DirSlot)) == -1 && def.Mirror) def.Mirror(a);
        if (def.Extra) def.Extra(a);
        if (def.RotSlot >= 0) a.Int(0) = RotateSide(a.Int(static_cast<size_t>(def.RotSlot)), a.Int(0));
        Put(line, 8, def.Code);
        Put(line, 13, SideText(a.Int(0)));
        for (size_t k = 0; k < 10; ++k)
            if (def.P[k].Kind != TPK::Blank || Selector != 4) p[k] = ParamText(def.P[k], a);
        // Field k starts at column 16 + 8k, so the tenth fills columns 88 to 95.
        for (size_t k = 0; k < 10; ++k)
            if (!p[k].empty()) Put(line, 16 + 8 * k, p[k]);
        if (def.Columns) def.Columns(a, line);
        (def.Pending ? fPendingLines : fPartLines).Add(line);
    });
}

void THundegger::WritePartEnd() {
    for (int i = 0; i < fPendingLines.Count(); ++i) fPartLines.Add(fPendingLines[i]);
    // Works from the back and deletes the later of two equal lines, so the first occurrence and
    // the order are kept. Pending lines are already in the list and take part.
    for (int i = fPartLines.Count() - 1; i > 0; --i)
        for (int j = 0; j < i; ++j)
            if (SameLineIgnoringAsciiCase(fPartLines[i], fPartLines[j])) {
                fPartLines.Delete(i);
                break;
            }
    for (int i = 0; i < fPartLines.Count(); ++i) fLines.Add(fPartLines[i]);
}

void THundegger::SaveFile(std::string& Path) const {
    if (fFileName.empty()) return;
    Path += fFileName;
    NcSaveLines(fLines, Path);
}

}  // namespace nc_hundegger
