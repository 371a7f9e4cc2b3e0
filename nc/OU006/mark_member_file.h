#pragma once

#include <string>
#include <vector>

#include "platform/string_list.h"

class TKakoData;

// One member's file of the marking machine (NC kind 6): the header lines and
// the "D" mark records, which FinishLines sorts by position. Positions are
// in hundredths of a millimetre from the member's start.

// Range folder of a member number, separator first ("/0001" …).
std::string MarkRangeFolder(int Number);
// The member number's last four decimal digits ("0000", "2345").
std::string MarkFourDigits(int Number);
// "D" + millimetres with one decimal, zero-filled to six characters; a
// longer number (10000 mm and more), a minus sign or no number raises
// ENcFieldValue rather than mark the member at its last six characters.
std::string MarkPositionText(double Position);

// The mark records by their letter after the position ("A" .. "D").
enum TMarkRecordKind { kMarkA, kMarkB, kMarkC, kMarkD };

class TMarkMemberFile {
public:
    // ZaiLong: positions count from the stock's start, so requests get the
    // start allowance added. Vertical / AlongY choose the code column.
    TMarkMemberFile(const TStringList& CodeTable, bool ZaiLong, double StartAllowance, bool Vertical, bool AlongY)
        : fCodes(CodeTable), fZaiLong(ZaiLong), fAllowance(StartAllowance), fVertical(Vertical), fAlongY(AlongY) {}

    // Lines 1 to 6; KindText and the two material words make line 2.
    void Begin(int Number, const TKakoData& Kako, const std::string& KindText, const std::string& Material1,
               const std::string& Material2);
    // Kind kMarkA .. kMarkD; others add nothing. Never before 45 mm.
    void AddMarkRecord(int Kind, const std::string& Codes, bool Unshifted, double Position);
    // Codes of the text in column 1 or 2 (0: 1 for vertical or Y members).
    std::string TextToMarkCodes(int Column, const std::string& Text) const;
    void AddCenteredMark(bool Unshifted, int Kind, int Column, int Width, int Position, const std::string& Text);
    // A position at least 35 mm from every mark so far, in steps of 50 mm.
    double FindFreeMarkPosition(double Position) const;
    // Header lines, then the marks sorted by position with an exchange sort.
    TStringList FinishLines() const;

private:
    struct TMark {
        long long Key;
        std::string Text;
    };
    const TStringList& fCodes;
    bool fZaiLong;
    double fAllowance;
    bool fVertical, fAlongY;
    std::vector<std::string> fHead;
    std::vector<TMark> fMarks;
};

// The job file's one line: the project name's first 20 characters, a
// double-byte character counting one and never split.
std::string MarkJobLine(const std::string& ProjectName);
// House code + ".DT" when that stands as one file name, else empty.
std::string MarkJobFileName(const std::string& HouseCode);
constexpr const char* cMarkUnsafeHouseCodeMessage = "邸コードをファイル名に使えません。";
