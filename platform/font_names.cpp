#include "platform/font_names.h"

#include <cctype>

#include "platform/cp932.h"

namespace {

struct Substitute {
    const char* name;  // CP932, compared without blanks
    const char* family;
};

// Compared with half- and full-width blanks removed and ASCII folded to
// lower case, so "ＭＳＰ ゴシック", "ＭＳ Ｐゴシック" and "MS Gothic" match.
constexpr Substitute cSubstitutes[] = {
    {"ＭＳ明朝", "IPAMincho"},        {"ＭＳＰ明朝", "IPAPMincho"},
    {"ＭＳゴシック", "IPAGothic"},    {"ＭＳＰゴシック", "IPAPGothic"},
    {"ＭＳＵＩＧｏｔｈｉｃ", "IPAPGothic"},
    {"msmincho", "IPAMincho"},        {"mspmincho", "IPAPMincho"},
    {"msgothic", "IPAGothic"},        {"mspgothic", "IPAPGothic"},
    {"msuigothic", "IPAPGothic"},
};

// Walks CP932 characters, so a trail byte is never taken for a blank or a
// letter.
std::string Squeeze(std::string_view cp932) {
    std::string out;
    for (size_t i = 0; i < cp932.size();) {
        unsigned char c = static_cast<unsigned char>(cp932[i]);
        if (IsCp932LeadByte(c) && i + 1 < cp932.size()) {
            unsigned char t = static_cast<unsigned char>(cp932[i + 1]);
            if (!(c == 0x81 && t == 0x40)) out.append(cp932.substr(i, 2));
            i += 2;
            continue;
        }
        if (c != ' ') out += static_cast<char>(std::tolower(c));
        ++i;
    }
    return out;
}

}  // namespace

std::string FontFamilyFor(std::string_view Cp932Name) {
    std::string key = Squeeze(Cp932Name);
    for (const Substitute& s : cSubstitutes) {
        if (key == s.name) return s.family;
    }
    return Cp932ToUtf8(Cp932Name);
}
