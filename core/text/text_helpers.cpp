/*
 * Cuts, splits and converts CP932 text, whose characters take one or two bytes, and adds small
 * helpers for folders, bitmaps, window bounds and joint settings. The functions keep no state of
 * their own, but the maker list and the joint conditions depend on the global paths gMetalDir and
 * gIniSFile. The loops over text differ on a lead byte that has no valid trail byte: some keep it
 * as a character, others drop it.
 */
#include "core/text/text_helpers.h"

#include <algorithm>
#include <cctype>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/text_stream_helpers.h"
#include "platform/bitmap.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// A character: a lead byte with a valid trail byte, or one byte.
size_t CharWidth(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The length test comes before the trail byte is read, so a lead byte at the end of s has
    // width 1.
    if (IsCp932LeadByte(c) && i + 1 < s.size() && IsCp932TrailByte(static_cast<unsigned char>(s[i + 1]))) return 2;
    return 1;
}

}  // namespace

std::string StrLeft(std::string_view S, int N) { return LeftStr(S, N); }
std::string StrRight(std::string_view S, int N) { return RightStr(S, N); }
int StrLenMB(std::string_view S) { return MbcsLength(S); }

std::string CopyChars(std::string_view S, int From, int Count) { return MbcsCopy(S, From, Count); }

std::string StrLeftMB(std::string_view S, int N) { return CopyChars(S, 1, N); }

// A lone lead byte counts toward N, so the result can be short: bytes 41 81 20 with N = 2 give
// just "A".
std::string StrLeftMB2(std::string_view S, int N) {
    std::string out;
    int n = 0;
    for (size_t i = 0; i < S.size() && n < N; ++n) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        if (IsCp932LeadByte(c)) {
            if (i + 1 < S.size() && IsCp932TrailByte(static_cast<unsigned char>(S[i + 1]))) {
                out.append(S.substr(i, 2));
                i += 2;
            } else {
                ++i;  // uses up a character and is dropped
            }
        } else {
            out += S[i++];
        }
    }
    return out;
}

std::string StrRightMB(std::string_view S, int N) {
    int len = StrLenMB(S);
    int n = std::min(N, len);
    if (n <= 0) return "";
    // CopyChars counts a lone lead byte as a character; StrLenMB does not.
    int chars = 0;
    for (size_t i = 0; i < S.size(); ++chars) i += CharWidth(S, i);
    // Positions are 1-based: with 5 characters and n = 2 the copy starts at 5 - 2 + 1 = 4.
    return CopyChars(S, chars - n + 1, n);
}

int StrPosMB(std::string_view Sub, std::string_view S) { return MbcsPos(Sub, S); }
std::string StrRepeat(std::string_view S, int N) { return RepeatString(S, N); }
void SplitText(std::string_view S, std::string_view Separators, TStringList& List) { SplitByChars(S, Separators, List); }

void SplitChars(std::string_view S, TStringList& List) {
    List.Clear();
    for (size_t i = 0; i < S.size();) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        if (IsCp932LeadByte(c)) {
            // A lone lead byte adds no entry, yet the index still moves past it.
            if (i + 1 < S.size() && IsCp932TrailByte(static_cast<unsigned char>(S[i + 1]))) List.Add(S.substr(i, 2));
            i += (i + 1 < S.size() && IsCp932TrailByte(static_cast<unsigned char>(S[i + 1]))) ? 2 : 1;
        } else {
            List.Add(S.substr(i, 1));
            ++i;
        }
    }
}

std::string RemoveLetters(std::string_view S) {
    std::string out;
    for (size_t i = 0; i < S.size();) {
        size_t w = CharWidth(S, i);
        // trail bytes can look like letters: only single-byte characters go
        if (!(w == 1 && ((S[i] >= 'A' && S[i] <= 'Z') || (S[i] >= 'a' && S[i] <= 'z')))) out.append(S.substr(i, w));
        i += w;
    }
    return out;
}

std::string ToZenkaku(std::string_view S) {
    // ToFullWidth without joining the voiced marks: convert one byte at a time.
    std::string out;
    for (size_t i = 0; i < S.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        // A two-byte character is copied unconverted; this step and the loop's own together pass
        // both bytes.
        if (IsCp932LeadByte(c)) {
            if (i + 1 < S.size()) out.append(S.substr(i, 2));
            ++i;
            continue;
        }
        out += ToFullWidth(S.substr(i, 1));
    }
    return out;
}

int32_t LetterIndex(char Ch) { return static_cast<unsigned char>(Ch) - 65; }

// Reverses LetterIndex: 0 gives 'A' and 25 gives 'Z'. N from -65 to 190 fits a byte.
char CharOffsetA(int32_t N) {
    int32_t r;
    // Near the top of int32_t the sum itself overflows, which raises a different exception from a
    // sum outside 0 to 255.
    if (__builtin_add_overflow(N, 65, &r)) throw EIntOverflow("Integer overflow");
    if (r < 0 || r > 255) throw ERangeError("Range check error");
    return static_cast<char>(r);
}

// High is the last index, not the length; -1 reads nothing and returns Default.
int32_t FirstNonZeroByte(const uint8_t* Buffer, int32_t High, int32_t Default) {
    for (int32_t i = 0; i <= High; ++i)
        if (Buffer[i] != 0) return i;
    return Default;
}

std::string ElevationWording(std::string_view S) {
    // The order matters: this pass also turns "断面算定" into "立面算定", and the next two put the fixed
    // terms back.
    std::string s = StringReplace(S, "断面", "立面", rfReplaceAll);
    s = StringReplace(s, "立面算定", "断面算定", rfReplaceAll);
    return StringReplace(s, "基準立面寸法", "基準断面寸法", rfReplaceAll);
}

void ElevationWordingList(TStringList& Strings) {
    for (int i = 0; i < Strings.Count(); ++i) Strings.Put(i, ElevationWording(Strings[i]));
}

// Appends to Strings without clearing it, so earlier entries stay.
void ListMetalMakers(TStringList* Strings) {
    if (!Strings || gMetalDir.empty()) return;
    for (const TSearchRec& r : ListFolder(gMetalDir, "*", faDirectory)) {
        // The dot test passes over "." and ".." along with other dot-named folders.
        if (!(r.Attr & faDirectory) || r.Name.empty() || r.Name[0] == '.') continue;
        // The name is joined straight onto gMetalDir, which therefore has to end in a separator.
        if (FileExists(gMetalDir + r.Name + "/MetalMaker.ini")) Strings->Add(r.Name);
    }
}

void ShellExecuteAndWait(std::string_view File, std::string_view Folder, std::string_view Params,
                         void (*WhileWaiting)()) {
    ShellRun(nullptr, File, Params, Folder, true, WhileWaiting);
}

bool LoadBitmapIfExists(const std::string& FileName, TBitmap& Bitmap) {
    // False means the file is absent, and Bitmap is then untouched.
    if (!FileExists(FileName)) return false;
    Bitmap.LoadFromFile(FileName);
    return true;
}

// The mask clears the top byte and keeps 24 color bits: 0xFF0000 with 0xFFFFFF gives 0x00FFFF.
int32_t DeviceXorColor(int32_t A, int32_t B) { return (A ^ B) & 0x00FFFFFF; }

// Moves the form without resizing it: Left 300 and Width 800 in a WorkWidth of 1000 give Left 200.
void KeepFormInWorkArea(TFormBounds& Form, int32_t WorkWidth, int32_t WorkHeight) {
    if (Form.Left < 0) Form.Left = 0;
    else if (Form.Left + Form.Width > WorkWidth) Form.Left = WorkWidth - Form.Width;
    if (Form.Top < 0) Form.Top = 0;
    else if (Form.Top + Form.Height > WorkHeight) Form.Top = WorkHeight - Form.Height;
}

TKabutoChausuConditions ReadKabutoChausuConditions() {
    // Asked at every beam end of a joint re-set: the file as last parsed.
    const auto held = CachedIniFile(gIniSFile);
    // ini is a reference into what held points to, so held stays in scope until the reads end.
    const TMemIniFile& ini = *held;
    auto read = [&](const char* key, const char* def) {
        return static_cast<double>(StrToInner100(ini.ReadString("仕口環境", key, def)));
    };
    // Defaults pass through the same conversion as stored text, so "30" becomes 3000 hundredths.
    return {read("兜蟻条件量", "30"), read("兜蟻条件庇", "75"), read("茶臼条件量", "30"), read("茶臼条件庇", "75")};
}
