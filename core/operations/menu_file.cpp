// The command menu files and the menus they build.

#include "core/operations/menu_file.h"

#include "core/settings/feature_switches.h"
#include "core/operations/operation_codes.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/string_list.h"

namespace {

// Bytes 0x81-0x9F and 0xE0-0xFC lead a double-byte Shift_JIS character. A lead byte at the very
// end counts as one byte, so stepping by the result never passes the end. P must be inside S.
size_t CharSize(std::string_view S, size_t P) {
    unsigned char c = static_cast<unsigned char>(S[P]);
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    return lead && P + 1 < S.size() ? 2 : 1;
}

// Spaces, tabs and other control bytes count as blank. The unsigned cast keeps double-byte text
// from comparing as negative where char is signed.
bool IsBlankLine(std::string_view Line) {
    for (char c : Line)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

struct TBuilder {
    const TStringList& Lines;
    const std::function<void(TMenuItem&)>& Click;
    const TMenuFileOptions& Options;
    TMenuBuildResult Result;

    // Nullptr when the line is left out.
    TMenuItem* AddEntry(TMenuItem& Parent, int LineIndex) {
        TStringList fields;
        fields.SetCommaText(Lines[LineIndex]);
        if (Options.RequireSixFields && fields.Count() < 6) {
            Result.ShortLines.push_back(LineIndex + 1);
            return nullptr;
        }
        // Missing trailing fields read as empty text, so a short line that is let through still
        // makes an entry; without an operation name its Tag is -1.
        auto field = [&](int i) { return i < fields.Count() ? fields[i] : std::string(); };
        TMenuItem* item = Parent.Add(Options.Caption ? Options.Caption(field(0)) : field(0));
        item->Tag = GetOpeTypeValue(field(1));
        if (field(2) == "Yes") Result.ToolBarItems.push_back(item);
        item->RadioItem = field(3) == "Yes";
        if (field(4) == "MenuClick") item->OnClick = Click;
        item->Visible = EvalFeatureSwitch(field(5));
        ++Result.Entries;
        return item;
    }

    // Children of a left-out line are skipped with it.
    void SkipChildren(int& Index, int Level) {
        while (Index < Lines.Count() && MenuLineCharAt(Lines[Index], Level + 1) == '\t') ++Index;
    }

    // Level is the parent's depth, and its children have a tab at position Level + 1. Index is
    // shared through the recursion, so a line is consumed once. For the lines A, tab B, tab tab C,
    // tab D: A takes B at level 0, B takes C at level 1, D has no second tab and so returns to
    // level 0 as B's sibling.
    void ReadChildren(int& Index, TMenuItem& Parent, int Level) {
        while (Index < Lines.Count() && MenuLineCharAt(Lines[Index], Level + 1) == '\t') {
            TMenuItem* item = AddEntry(Parent, Index);
            ++Index;
            if (item) ReadChildren(Index, *item, Level + 1);
            else SkipChildren(Index, Level + 1);
        }
    }
};

}  // namespace

char MenuLineCharAt(std::string_view Line, int Position) {
    size_t p = 0;
    for (int i = 1; p < Line.size(); ++i) {
        size_t n = CharSize(Line, p);
        // A double-byte character gives 0, as does a position past the end, so neither is mistaken
        // for a tab.
        if (i == Position) return n == 1 ? Line[p] : 0;
        p += n;
    }
    return 0;
}

TMenuBuildResult BuildMenuFromLines(const TStringList& Lines, TMenu& Menu,
                                    const std::function<void(TMenuItem&)>& Click, const TMenuFileOptions& Options) {
    TBuilder b{Lines, Click, Options, {}};
    int i = 0;
    while (i < Lines.Count()) {
        if (IsBlankLine(Lines[i])) {
            ++i;
            continue;
        }
        TMenuItem* item = b.AddEntry(Menu.Items, i);
        // Step past the parent first: both calls below expect the index of its first possible
        // child.
        ++i;
        if (item) b.ReadChildren(i, *item, 0);
        else b.SkipChildren(i, 0);
    }
    return b.Result;
}

TMenuBuildResult LoadMenuFile(std::string_view FileName, TMenu& Menu, const std::function<void(TMenuItem&)>& Click,
                              const TMenuFileOptions& Options) {
    // Returns before Menu is touched, with a result of zero entries.
    if (!FileExists(FileName)) return {};
    TStringList lines;
    lines.LoadFromFile(FileName);
    return BuildMenuFromLines(lines, Menu, Click, Options);
}
