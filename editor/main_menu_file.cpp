// The command menu file and the menu it builds.

#include "editor/main_menu_file.h"

#include "core/feature_switches.h"
#include "core/operation_codes.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/string_list.h"

namespace {

size_t CharSize(std::string_view S, size_t P) {
    unsigned char c = static_cast<unsigned char>(S[P]);
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    // A lead byte at the very end counts as one byte, so a cut-off character cannot move the
    // caller past the end of the text.
    return lead && P + 1 < S.size() ? 2 : 1;
}

// Replaces on character boundaries, so a trail byte never starts a match.
std::string ReplaceAll(std::string_view S, std::string_view From, std::string_view To) {
    // From must not be empty: it would match at once and p would never advance. Inserted text is
    // not searched again.
    std::string out;
    size_t p = 0;
    while (p < S.size()) {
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

// Captions that begin with one of these keep "金物" as written.
constexpr const char* kKeptPrefixes[] = {"仕口設定", "金物ﾏｽ", "短冊金物", "仕口ﾎﾞ", "縦材金物複数変更"};

bool IsBlankLine(std::string_view Line) {
    for (char c : Line)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

TMenuItem* AddEntry(TMenuItem& Parent, const std::string& Line, const std::function<void(TMenuItem&)>& Click,
                    TMenuBuildResult& Result) {
    TStringList fields;
    fields.SetCommaText(Line);
    // Fields in order: caption, operation, tool bar, radio item, click, feature switch. One
    // missing from a short line reads as empty, so the entry gets no click handler and no tool bar
    // place.
    auto field = [&](int i) { return i < fields.Count() ? fields[i] : std::string(); };
    TMenuItem* item = Parent.Add(RewriteMenuCaption(field(0)));
    item->Tag = GetOpeTypeValue(field(1));
    if (field(2) == "Yes") Result.ToolBarItems.push_back(item);
    item->RadioItem = field(3) == "Yes";
    if (field(4) == "MenuClick") item->OnClick = Click;
    // A switched-off entry is hidden, not dropped: it still counts in Entries and its children are
    // still built under it.
    item->Visible = EvalFeatureSwitch(field(5));
    ++Result.Entries;
    return item;
}

// Index is shared by all levels, so each line is consumed once. For "A", tab "B", tab tab "C",
// "D": level 0 finds a tab at position 1 and takes B, level 1 finds one at position 2 and takes C,
// and D has none, so both calls return and D becomes a top entry. An empty line ends the branch in
// the same way.
void ReadChildren(const TStringList& Lines, int& Index, TMenuItem& Parent, int Level,
                  const std::function<void(TMenuItem&)>& Click, TMenuBuildResult& Result) {
    while (Index < Lines.Count() && MenuLineCharAt(Lines[Index], Level + 1) == '\t') {
        TMenuItem* item = AddEntry(Parent, Lines[Index], Click, Result);
        ++Index;
        ReadChildren(Lines, Index, *item, Level + 1, Click, Result);
    }
}

}  // namespace

std::string RewriteMenuCaption(std::string_view Caption) {
    std::string s(Caption);
    bool kept = false;
    for (const char* prefix : kKeptPrefixes)
        if (s.starts_with(prefix)) kept = true;
    if (!kept) s = ReplaceAll(s, "金物", "仕口");
    s = ReplaceAll(s, "断面", "立面");
    // The replacement before this also turns "断面算定" into "立面算定"; this step turns it back, so it
    // must come last.
    if (Contains(s, "立面算定")) s = ReplaceAll(s, "立面算定", "断面算定");
    return s;
}

// Position counts characters from 1, not bytes. A double-byte character, or a position beyond the
// end, gives 0, which matches no tab.
char MenuLineCharAt(std::string_view Line, int Position) {
    size_t p = 0;
    for (int i = 1; p < Line.size(); ++i) {
        size_t n = CharSize(Line, p);
        if (i == Position) return n == 1 ? Line[p] : 0;
        p += n;
    }
    return 0;
}

TMenuBuildResult BuildMainMenu(const TStringList& Lines, TMenu& Menu,
                               const std::function<void(TMenuItem&)>& Click) {
    TMenuBuildResult result;
    int i = 0;
    while (i < Lines.Count()) {
        if (IsBlankLine(Lines[i])) {
            ++i;
            continue;
        }
        TMenuItem* item = AddEntry(Menu.Items, Lines[i], Click, result);
        ++i;
        ReadChildren(Lines, i, *item, 0, Click, result);
    }
    return result;
}

TMenuBuildResult LoadMainMenu(std::string_view FileName, TMenu& Menu,
                              const std::function<void(TMenuItem&)>& Click) {
    // Without the file the menu stays untouched and the result is empty.
    if (!FileExists(FileName)) return {};
    TStringList lines;
    lines.LoadFromFile(FileName);
    return BuildMainMenu(lines, Menu, Click);
}
