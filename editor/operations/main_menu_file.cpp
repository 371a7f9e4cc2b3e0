// The command menu file and the menu it builds.

#include "editor/operations/main_menu_file.h"

#include "platform/menus.h"
#include "platform/string_list.h"

namespace {

// Steps by Shift-JIS characters: a lead byte takes its trail byte with it. A lead byte at the very
// end counts as 1, so a position never runs past the string.
size_t CharSize(std::string_view S, size_t P) {
    unsigned char c = static_cast<unsigned char>(S[P]);
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    return lead && P + 1 < S.size() ? 2 : 1;
}

// Replaces on character boundaries, so a trail byte never starts a match.
std::string ReplaceAll(std::string_view S, std::string_view From, std::string_view To) {
    std::string out;
    size_t p = 0;
    while (p < S.size()) {
        // From must not be empty: an empty match would leave p where it is and the loop would not
        // end.
        if (S.substr(p, From.size()) == From) {
            out += To;
            p += From.size();
        } else {
            size_t n = CharSize(S, p);
            out += S.substr(p, n);
            p += n;
        }
    }
    return out;
}

bool Contains(std::string_view S, std::string_view What) {
    for (size_t p = 0; p < S.size(); p += CharSize(S, p))
        if (S.substr(p, What.size()) == What) return true;
    return false;
}

constexpr const char* kKeptPrefixes[] = {"仕口設定", "金物ﾏｽ", "短冊金物", "仕口ﾎﾞ", "縦材金物複数変更"};

}  // namespace

std::string RewriteMenuCaption(std::string_view Caption) {
    std::string s(Caption);
    bool kept = false;
    for (const char* prefix : kKeptPrefixes)
        if (s.starts_with(prefix)) kept = true;
    // A kept prefix holds back only this step; the 断面 replacement below still runs for such
    // captions.
    if (!kept) s = ReplaceAll(s, "金物", "仕口");
    s = ReplaceAll(s, "断面", "立面");
    // The replacement above has already turned 断面算定 into 立面算定, so this step has to follow it to
    // turn the term back. A caption 断面図 has no such term and stays 立面図.
    if (Contains(s, "立面算定")) s = ReplaceAll(s, "立面算定", "断面算定");
    return s;
}

TMenuBuildResult BuildMainMenu(const TStringList& Lines, TMenu& Menu,
                               const std::function<void(TMenuItem&)>& Click) {
    TMenuFileOptions options;
    options.Caption = RewriteMenuCaption;
    return BuildMenuFromLines(Lines, Menu, Click, options);
}

TMenuBuildResult LoadMainMenu(std::string_view FileName, TMenu& Menu,
                              const std::function<void(TMenuItem&)>& Click) {
    TMenuFileOptions options;
    options.Caption = RewriteMenuCaption;
    return LoadMenuFile(FileName, Menu, Click, options);
}
