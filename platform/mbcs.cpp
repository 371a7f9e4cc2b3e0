#include "platform/mbcs.h"

#include <algorithm>

TMbcsByteType StrByteType(std::string_view s, size_t index) {
    if (index >= s.size()) return mbSingleByte;
    size_t i = 0;
    while (i < index) {
        if (IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
            if (i + 1 == index) return mbTrailByte;
            i += 2;
        } else {
            ++i;
        }
    }
    if (IsCp932LeadByte(static_cast<unsigned char>(s[index])) && index + 1 < s.size()) return mbLeadByte;
    return mbSingleByte;
}

TMbcsByteType ByteType(std::string_view s, int index) {
    if (index < 1) return mbSingleByte;
    return StrByteType(s, static_cast<size_t>(index - 1));
}

size_t Cp932CharSize(std::string_view s, size_t index) {
    if (index < s.size() && index + 1 < s.size() && IsCp932LeadByte(static_cast<unsigned char>(s[index]))) return 2;
    return 1;
}

// Full-width Latin letters: Ａ..Ｚ are 0x8260..0x8279, ａ..ｚ 0x8281..0x829A.
std::string Cp932MapCase(std::string_view s, bool upper, bool fullWidth) {
    std::string out(s);
    for (size_t i = 0; i < out.size();) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (IsCp932LeadByte(c) && i + 1 < out.size()) {
            unsigned char t = static_cast<unsigned char>(out[i + 1]);
            if (fullWidth && c == 0x82) {
                if (upper && t >= 0x81 && t <= 0x9A) out[i + 1] = static_cast<char>(t - 0x21);
                if (!upper && t >= 0x60 && t <= 0x79) out[i + 1] = static_cast<char>(t + 0x21);
            }
            i += 2;
            continue;
        }
        if (upper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
        if (!upper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
        ++i;
    }
    return out;
}

std::string AnsiUpperCase(std::string_view s) { return Cp932MapCase(s, true, true); }
std::string AnsiLowerCase(std::string_view s) { return Cp932MapCase(s, false, true); }

int AnsiCompareStr(std::string_view a, std::string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

namespace {

// Byte i of s as AnsiUpperCase would give it.
unsigned char UpperByteAt(std::string_view s, size_t i, bool trail) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (trail) {
        unsigned char lead = static_cast<unsigned char>(s[i - 1]);
        return lead == 0x82 && c >= 0x81 && c <= 0x9A ? static_cast<unsigned char>(c - 0x21) : c;
    }
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

}  // namespace

// Same order as comparing the AnsiUpperCase forms, without building them
// (ini and string-list look-ups call this for every entry).
int AnsiCompareText(std::string_view a, std::string_view b) {
    size_t i = 0;
    bool trailA = false, trailB = false;
    for (; i < a.size() && i < b.size(); ++i) {
        unsigned char ca = UpperByteAt(a, i, trailA), cb = UpperByteAt(b, i, trailB);
        if (ca != cb) return ca < cb ? -1 : 1;
        trailA = !trailA && IsCp932LeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size();
        trailB = !trailB && IsCp932LeadByte(static_cast<unsigned char>(b[i])) && i + 1 < b.size();
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

int AnsiPos(std::string_view sub, std::string_view s) {
    if (sub.empty()) return 0;
    for (size_t i = 0; i + sub.size() <= s.size(); i += Cp932CharSize(s, i))
        if (s.compare(i, sub.size(), sub) == 0) return static_cast<int>(i) + 1;
    return 0;
}

int LastDelimiter(std::string_view delimiters, std::string_view s) {
    int last = 0;
    for (size_t i = 0; i < s.size();) {
        size_t w = Cp932CharSize(s, i);
        if (w == 1 && delimiters.find(s[i]) != std::string_view::npos) last = static_cast<int>(i) + 1;
        i += w;
    }
    return last;
}

std::string MbcsCopy(std::string_view s, int index, int count) {
    if (s.empty() || index <= 0 || count <= 0) return {};
    std::string out;
    const long long last = static_cast<long long>(index) + count - 1;
    long long n = 0;
    for (size_t i = 0; i < s.size();) {
        size_t w = 1;
        if (IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
            IsCp932TrailByte(static_cast<unsigned char>(s[i + 1])))
            w = 2;
        ++n;
        if (n > last) break;
        if (n >= index) out.append(s.substr(i, w));
        i += w;
    }
    return out;
}

std::string Cp932FixedWidth(std::string_view s, size_t n) {
    std::string out = Cp932Cut(s, n);
    out.append(n - out.size(), ' ');
    return out;
}

std::string Cp932FixedWidthRight(std::string_view s, size_t n) {
    std::string cut = Cp932Cut(s, n);
    return std::string(n - cut.size(), ' ') + cut;
}

size_t Cp932ColumnWidth(std::string_view s) {
    size_t cols = 0;
    for (size_t i = 0; i < s.size();) {
        size_t w = Cp932CharSize(s, i);
        cols += w;
        i += w;
    }
    return cols;
}
