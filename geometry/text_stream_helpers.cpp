#include "geometry/text_stream_helpers.h"

#include <cstring>
#include <vector>

#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/process.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

const char* const cStreamEnded = "データが壊れています（文字列が途中で終わっています）";

// Arguments of a parameter text: blanks separate, double quotes group.
std::vector<std::string> SplitParams(std::string_view p) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (size_t i = 0; i < p.size();) {
        size_t w = Cp932CharSize(p, i);
        if (w == 0) w = 1;
        char c = p[i];
        if (w == 1 && c == '"') {
            quoted = !quoted;
            any = true;
        } else if (w == 1 && (c == ' ' || c == '\t') && !quoted) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur.append(p.substr(i, w));
            any = true;
        }
        i += w;
    }
    if (any) out.push_back(cur);
    return out;
}

bool Confirm(std::string_view path) {
    return MessageDlg(std::string(path) + " を削除します。よろしいですか？", mtConfirmation, mbYesNo) == mrYes;
}

}  // namespace

bool ShellOpen(std::string_view FileName) { return OpenDocument(FileName); }

int ShellRun(void*, std::string_view FileName, std::string_view Params, std::string_view Folder, bool Wait,
             void (*WhileWaiting)()) {
    std::function<void()> pump;
    if (WhileWaiting) pump = WhileWaiting;
    return RunProgram(FileName, SplitParams(Params), Folder, Wait, pump);
}

bool DeleteToRecycleBin(std::string_view Path, int Mode, void*) {
    if (Path.empty() || !(FileExists(Path) || DirectoryExists(Path))) return false;
    bool ask = Mode == 1 || (Mode != 0 && Mode != 2);
    if (ask && !Confirm(Path)) return true;
    if (Mode == 0 || Mode == 1) {
        MoveToTrash(Path);
    } else {
        // A permanent delete stays inside the folder that holds the path, so
        // an empty path or the root is refused by the platform.
        try {
            DeletePermanently(Path, ExtractFileDir(ExcludeTrailingPathDelimiter(Path)));
        } catch (const EInOutError&) {
        }
    }
    return true;
}

bool MoveFileOrFolder(std::string_view Source, std::string_view Target) {
    if (DirectoryExists(Source) &&
        ExcludeTrailingPathDelimiter(GetCurrentDir()) == ExcludeTrailingPathDelimiter(Source))
        SetCurrentDir(ProgramFolder());
    return MoveFile(Source, Target);
}

std::string GetTempDir() { return IncludeTrailingPathDelimiter(SystemTempFolder()); }

void SwapMem(void* A, void* B, size_t Count) {
    std::vector<unsigned char> t(Count);
    std::memcpy(t.data(), A, Count);
    std::memmove(A, B, Count);
    std::memcpy(B, t.data(), Count);
}
void SwapPointer(int32_t& A, int32_t& B) { std::swap(A, B); }
void SwapDouble(double& A, double& B) { std::swap(A, B); }

std::string AddTrailingBackslash(std::string_view Path) {
    if (Path.empty()) return "";
    // walk characters so a trail byte is never taken for the separator
    size_t i = 0, last = 0, lastWidth = 1;
    while (i < Path.size()) {
        size_t w = Cp932CharSize(Path, i);
        if (w == 0) w = 1;
        last = i, lastWidth = w;
        i += w;
    }
    if (lastWidth == 1 && Path[last] == '/') return std::string(Path);
    return std::string(Path) + "/";
}

namespace {

const char* const cFullWidth =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
    "［￥］＾＿ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～"
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
const char* const cVoicedBase = "ｳｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ";
const char* const cVoiced = "ヴガギグゲゴザジズゼゾダヂヅデドバビブベボ";
const char* const cSemiBase = "ﾊﾋﾌﾍﾎ";
const char* const cSemi = "パピプペポ";

// Position of a half-width byte in the table order, -1 when none.
int HalfIndex(unsigned char c) {
    if (c >= 0x20 && c <= 0x7E && c != 0x60) return c < 0x60 ? c - 0x20 : c - 0x21;
    if (c >= 0xA1 && c <= 0xDF) return 94 + (c - 0xA1);
    return -1;
}

}  // namespace

std::string ToFullWidth(std::string_view Text) {
    std::string out;
    const unsigned char voiced = static_cast<unsigned char>("ﾞ"[0]), semi = static_cast<unsigned char>("ﾟ"[0]);
    for (size_t i = 0; i < Text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(Text[i]);
        if (IsCp932LeadByte(c)) {
            if (i + 1 < Text.size()) out.append(Text.substr(i, 2));
            ++i;
            continue;
        }
        if (i + 1 < Text.size()) {
            unsigned char n = static_cast<unsigned char>(Text[i + 1]);
            const char* p = n == voiced ? std::strchr(cVoicedBase, c) : n == semi ? std::strchr(cSemiBase, c) : nullptr;
            if (p && c != 0) {
                size_t k = p - (n == voiced ? cVoicedBase : cSemiBase);
                out.append((n == voiced ? cVoiced : cSemi) + 2 * k, 2);
                ++i;
                continue;
            }
        }
        int k = HalfIndex(c);
        if (k >= 0) out.append(cFullWidth + 2 * k, 2);
        else out += static_cast<char>(c);
    }
    return out;
}

std::string LeftStr(std::string_view S, int N) { return N <= 0 ? "" : std::string(S.substr(0, N)); }
std::string RightStr(std::string_view S, int N) {
    if (N <= 0) return "";
    return static_cast<size_t>(N) >= S.size() ? std::string(S) : std::string(S.substr(S.size() - N));
}

int MbcsLength(std::string_view S) {
    int n = 0;
    for (size_t i = 0; i < S.size();) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        if (IsCp932LeadByte(c)) {
            if (i + 1 < S.size() && IsCp932TrailByte(static_cast<unsigned char>(S[i + 1]))) {
                ++n;
                i += 2;
            } else {
                ++i;  // a lead byte without its trail byte is not counted
            }
        } else {
            ++n;
            ++i;
        }
    }
    return n;
}

int MbcsPos(std::string_view Sub, std::string_view S) {
    if (Sub.empty()) return 0;
    int pos = 1;
    for (size_t i = 0; i < S.size(); ++pos) {
        if (S.substr(i, Sub.size()) == Sub) return pos;
        size_t w = Cp932CharSize(S, i);
        i += w ? w : 1;
    }
    return 0;
}

std::string RepeatString(std::string_view S, int N) {
    std::string r;
    for (int i = 0; i < N; ++i) r += S;
    return r;
}

void SplitByChars(std::string_view Text, std::string_view Delims, TStringList& List) {
    List.BeginUpdate();
    List.Clear();
    std::string piece;
    for (size_t i = 0; i < Text.size();) {
        size_t w = Cp932CharSize(Text, i);
        if (w == 0) w = 1;
        std::string_view ch = Text.substr(i, w);
        bool delim = false;
        for (size_t k = 0; k < Delims.size();) {
            size_t dw = Cp932CharSize(Delims, k);
            if (dw == 0) dw = 1;
            if (Delims.substr(k, dw) == ch) delim = true;
            k += dw;
        }
        if (delim) {
            List.Add(piece);
            piece.clear();
        } else {
            piece.append(ch);
        }
        i += w;
    }
    if (!piece.empty()) List.Add(piece);
    List.EndUpdate();
}

void WriteStreamString(TStream& Stream, std::string_view S) {
    Stream.WriteInt32(static_cast<int32_t>(S.size()));
    if (!S.empty()) Stream.WriteBuffer(S.data(), static_cast<Int64>(S.size()));
}

std::string ReadStreamString(TStream& Stream) {
    int32_t n = 0;
    if (Stream.Read(&n, 4) != 4) throw EReadError(cStreamEnded);
    if (n <= 0) return "";
    if (n > Stream.Size() - Stream.Position()) throw EReadError(cStreamEnded);
    std::string s(static_cast<size_t>(n), '\0');
    if (Stream.Read(s.data(), n) != n) throw EReadError(cStreamEnded);
    return s;
}

void WriteStringsWithObjects(const TStringList& Strings, TStream& Stream) {
    std::string block;
    for (int i = 0; i < Strings.Count(); ++i) {
        block += IntToStr(static_cast<Int64>(static_cast<int32_t>(Strings.Objects(i))));
        block += '\x08';
        for (char c : Strings[i]) {
            switch (c) {
                case '?': block += "?0"; break;
                case '\0': block += "?1"; break;
                case '\x08': block += "?2"; break;
                case '\n': block += "?3"; break;
                case '\r': block += "?4"; break;
                default: block += c;
            }
        }
        block += "\r\n";
    }
    Stream.WriteInt32(static_cast<int32_t>(block.size()));
    if (!block.empty()) Stream.WriteBuffer(block.data(), static_cast<Int64>(block.size()));
}

void ReadStringsWithObjects(TStringList& Strings, TStream& Stream) {
    Strings.Clear();
    const Int64 start = Stream.Position();
    int32_t size = 0;
    if (Stream.Read(&size, 4) != 4 || size <= 0) return;
    if (size > Stream.Size() - Stream.Position()) throw EReadError(cStreamEnded);
    std::string block(static_cast<size_t>(size), '\0');
    if (Stream.Read(block.data(), size) != size) throw EReadError(cStreamEnded);
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < block.size(); ++i) {
        char c = block[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < block.size() && block[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    Strings.BeginUpdate();
    try {
        for (const std::string& line : lines) {
            size_t bs = line.find('\x08');
            if (bs == std::string::npos) continue;
            int32_t value = StrToInt(line.substr(0, bs));
            std::string text;
            for (size_t i = bs + 1; i < line.size(); ++i) {
                if (line[i] != '?') {
                    text += line[i];
                    continue;
                }
                if (i + 1 >= line.size()) break;  // a "?" as the last byte is dropped
                char e = line[++i];
                if (e == '0') text += '?';
                else if (e == '1') text += '\0';
                else if (e == '2') text += '\x08';
                else if (e == '3') text += '\n';
                else if (e == '4') text += '\r';
            }
            size_t nul = text.find('\0');
            if (nul != std::string::npos) text.resize(nul);
            Strings.AddObject(text, value);
        }
    } catch (...) {
        Strings.EndUpdate();
        throw;
    }
    Strings.EndUpdate();
    Stream.SetPosition(start + 4 + size);
}
