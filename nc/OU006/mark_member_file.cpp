/*
 * Builds the text of one member for the marking machine. Begin clears the object and writes the
 * header, AddMarkRecord collects records in whatever order the caller finds them, and FinishLines
 * returns the header followed by the records in order of position. The code table, which turns
 * label text into machine codes, is held by reference and must outlive the object. Stored keys
 * already include the start allowance, so a search among them has to work in the same shifted
 * measure.
 */
#include "nc/OU006/mark_member_file.h"

#include <algorithm>
#include <cmath>

#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/cp932.h"
#include "platform/sysutils.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kMinPosition = 4500;
constexpr double kFreeGap = 3500;
constexpr double kFreeStep = 5000;
const std::string kStx(1, '\x02');
const std::string kEtx(1, '\x03');

// Characters of a CP932 text, a double-byte character being one.
std::vector<std::string> Characters(const std::string& S) {
    std::vector<std::string> r;
    for (size_t i = 0; i < S.size();) {
        // A lead byte that ends the text counts as one character by itself, so the step never runs
        // past the end.
        const size_t n = IsCp932LeadByte(static_cast<unsigned char>(S[i])) && i + 1 < S.size() ? 2 : 1;
        r.push_back(S.substr(i, n));
        i += n;
    }
    return r;
}

}  // namespace

std::string MarkRangeFolder(int Number) {
    if (Number <= 1500) return "/0001";
    if (Number <= 2000) return "/1501";
    if (Number <= 3000) return "/2001";
    if (Number <= 5500) return "/3001";
    // All numbers above 5500 share this folder; 0 falls into the first one.
    return "/5501";
}

std::string MarkFourDigits(int Number) {
    // 7 gives "00007" and so "0007"; 12345 gives "2345".
    const std::string s = "0000" + std::to_string(Number);
    return s.substr(s.size() - 4);
}

namespace {

// The header's number field holds four digits; only the file name takes the
// last four of a longer number.
std::string HeaderNumber(int Number) {
    // The returned text is dropped: the call serves only to refuse a number that does not fit four
    // digits.
    NcFitField(Number, std::to_string(Number), 4, false);
    return MarkFourDigits(Number);
}

}  // namespace

std::string MarkPositionText(double Position) {
    // 4500 is 45.0 mm and becomes "D0045.0".
    std::string s = NcFitField(Position / 100.0, NcDecimal(Position / 100.0, 1), 6, false);
    if (s.size() < 6) s.insert(0, 6 - s.size(), '0');
    return "D" + s;
}

void TMarkMemberFile::Begin(int Number, const TKakoData& Kako, const std::string& KindText,
                            const std::string& Material1, const std::string& Material2) {
    fHead.clear();
    fMarks.clear();
    fHead.push_back(NcInRecord("見出しレコード「H」", [&] {
        return "H" + HeaderNumber(Number) + "," + NcDecimal(Kako.Width / 100.0, 0) + "," +
               NcDecimal(Kako.Height / 100.0, 0) + "," + NcDecimal(Kako.Length / 100.0, 1);
    }));
    fHead.push_back("B" + KindText + "," + Material1 + "," + Material2);
    fHead.push_back("C3B");
    fHead.push_back("M" + kStx + "WMG001:001:" + kEtx);
    fHead.push_back("I");
    fHead.push_back("N1");
}

void TMarkMemberFile::AddMarkRecord(int Kind, const std::string& Codes, bool Unshifted, double Position) {
    if (Kind < kMarkA || Kind > kMarkD) return;
    if (!Unshifted && fZaiLong) Position += fAllowance;
    // The lower limit comes after the allowance, so it holds for the position that is written.
    if (LessEps(Position, kMinPosition, kEps)) Position = kMinPosition;
    std::string t = NcInRecord(std::string("墨レコード「") + static_cast<char>('A' + Kind) + "」",
                               [&] { return MarkPositionText(Position); }) +
                    "," + std::string(1, static_cast<char>('A' + Kind));
    // Records A and D end after their letter; codes passed for them are ignored.
    if (Kind == kMarkB || Kind == kMarkC) t += "," + kStx + "WWD001:01200:" + Codes + kEtx;
    fMarks.push_back({static_cast<long long>(std::nearbyint(Position)), t});
}

std::string TMarkMemberFile::TextToMarkCodes(int Column, const std::string& Text) const {
    if (Column == 0) Column = fVertical || fAlongY ? 1 : 2;
    std::string r;
    for (const std::string& c : Characters(ToZenkaku(Text))) {
        const std::string key = Trim(c);
        for (int i = 0; i < fCodes.Count(); ++i) {
            TStringList f;
            f.SetCommaText(fCodes[i]);
            // The first row whose first field matches wins. A character without a row adds
            // nothing, so the result can hold fewer codes than the text has characters.
            if (f.Count() > 0 && Trim(f[0]) == key) {
                if (Column < f.Count()) r += f[Column];
                break;
            }
        }
    }
    return r;
}

void TMarkMemberFile::AddCenteredMark(bool Unshifted, int Kind, int Column, int Width, int Position,
                                      const std::string& Text) {
    if (Text.empty()) return;
    const int spare = Width - static_cast<int>(Characters(Text).size());
    // An odd spare place goes in front: three characters in a width of 6 get two spaces before and
    // one after. A text wider than Width is not cut.
    const int before = spare > 0 ? (spare + 1) / 2 : 0;
    const int after = spare > 0 ? spare / 2 : 0;
    const std::string padded = std::string(static_cast<size_t>(before), ' ') + Text +
                               std::string(static_cast<size_t>(after), ' ');
    AddMarkRecord(Kind, TextToMarkCodes(Column, padded), Unshifted, Position);
}

double TMarkMemberFile::FindFreeMarkPosition(double Position) const {
    // The stored keys include the allowance, so the search does too. It is taken off again at the
    // end because AddMarkRecord adds it for a shifted request.
    if (fZaiLong) Position += fAllowance;
    // Each move restarts the scan, since the new place may be close to a mark already passed. The
    // position only grows, so the loop ends behind the last mark at the latest.
    for (bool moved = true; moved;) {
        moved = false;
        for (const TMark& m : fMarks)
            if (LessEps(std::fabs(static_cast<double>(m.Key) - Position), kFreeGap, kEps)) {
                Position += kFreeStep;
                moved = true;
                break;
            }
    }
    if (fZaiLong) Position -= fAllowance;
    return Position;
}

TStringList TMarkMemberFile::FinishLines() const {
    // The machine's own exchange sort: equal keys end in the order it leaves.
    std::vector<TMark> marks = fMarks;
    // Not a stable sort: keys 2a, 2b, 1 end as 1, 2b, 2a, because the first swap carries 2a behind
    // 2b. A library sort could change the order of marks at one position.
    for (size_t i = 0; i + 1 < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            if (marks[j].Key < marks[i].Key) std::swap(marks[i], marks[j]);
    TStringList r;
    for (const auto& h : fHead) r.Add(h);
    for (const auto& m : marks) r.Add(m.Text);
    return r;
}

std::string MarkJobLine(const std::string& ProjectName) {
    std::string r;
    int n = 0;
    for (const std::string& c : Characters(ProjectName)) {
        if (++n > 20) break;
        r += c;
    }
    return r;
}

std::string MarkJobFileName(const std::string& HouseCode) {
    const std::string name = HouseCode + ".DT";
    // An empty result tells the caller to stop.
    return NcIsSafeFileName(HouseCode) && NcIsSafeFileName(name) ? name : std::string();
}
