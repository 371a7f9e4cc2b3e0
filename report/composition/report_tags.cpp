/*
 * Replaces the tags in report texts and saves the composed pages, although some tags need numbers
 * known only at the end. NewPage saves the page in memory and starts the next one; a page with a
 * total-count or page-reference tag is parked in a temporary file instead of its page file.
 * ReplaceChapterTags notes on which page each marked heading falls. FinishPages then fills in the
 * parked pages from the final count and those marks, so it has to come after all composing.
 * Everything shared between these steps lives in TReportWindowState.
 */
#include "report/composition/report_tags.h"

#include <algorithm>

#include "calc/results/main/keisan_main.h"
#include "core/settings/feature_switches.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "geometry/text_stream_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "report/pages/report_stream.h"
#include "platform/text_field.h"

namespace {

// Tags start with "$" or "%", which are never lead or trail bytes of CP932,
// so a byte search finds them only at character starts.
bool ReplaceFirst(std::string& Text, std::string_view Tag, std::string_view By) {
    // Replaces one occurrence per call, so a tag written twice in a text keeps its second copy.
    // The inserted value is not searched again.
    const size_t p = Text.find(Tag);
    if (p == std::string::npos) return false;
    Text.replace(p, Tag.size(), By);
    return true;
}

// Accepts plain digits only: no sign, no space, not empty. Nine digits at most keep the result
// within 999999999, which fits an int. On failure Value may hold a partial number, as 12 for
// "12x".
bool ParseDecimal(std::string_view s, int& Value) {
    if (s.empty() || s.size() > 9) return false;
    Value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        Value = Value * 10 + (c - '0');
    }
    return true;
}

// Groups count from 1 and items from 0, which is why the mark table is indexed with [a - 1][b].
bool ValidMark(int Group, int Item) {
    return Group >= 1 && Group <= cPageMarkGroups && Item >= 0 && Item < cPageMarkItems;
}

std::string Pad2(int v) { return (v < 10 ? "0" : "") + IntToStr(v); }

// Width counts bytes, and a longer string comes back uncut.
std::string PadRight(std::string s, size_t Width) {
    if (s.size() < Width) s.append(Width - s.size(), ' ');
    return s;
}

// A window not yet handed a building has no storeys to name.
int32_t StoreyCount(const TReportWindowState& State) { return State.Building ? State.Building->Info.FloorCount : 0; }

// Looks for the start "$PAGE" alone, so an incomplete tag also counts; ReplaceTotalPageTags then
// decides what becomes of it.
bool HoldsTotalTag(const TStatement_Page& Page) {
    for (int t = 0; t < Page.Texts.Count(); ++t) {
        const std::string& text = Page.Texts.GetItem(t)->Text;
        if (text.find("$総ページ数$") != std::string::npos || text.find("$PAGE") != std::string::npos) return true;
    }
    return false;
}

// Beside the pages while they are composed; gone once they are finished.
constexpr const char* cPendingPagesFile = "pending-pages.tmp";

// The file is created with the first page that has to wait. A page pended twice is appended again
// and its entry moves to the new copy; the earlier bytes stay in the file unused.
void PendPage(TReportWindowState& State, int32_t PageNo) {
    if (!State.PendingPagesFile) {
        EnsureReportFolder(State.TotalTagFolder);
        State.PendingPagesFile =
            std::make_unique<TFileStream>(ReportFilePath(State.TotalTagFolder, cPendingPagesFile), fmCreate);
    }
    TFileStream& f = *State.PendingPagesFile;
    const std::string bytes = State.Page.SaveToBytes();
    // PendingBytes moves the position of the same stream, so each append must seek to the end
    // first; the returned offset is the page's address.
    const Int64 at = f.Seek(0, soEnd);
    f.WriteBytes(bytes);
    State.PendingPages[PageNo] = {at, bytes.size()};
}

std::string PendingBytes(TReportWindowState& State, const std::pair<Int64, size_t>& Where) {
    TFileStream& f = *State.PendingPagesFile;
    f.Seek(Where.first, soBeginning);
    return f.ReadBytes(Where.second);
}

void ClosePendingPages(TReportWindowState& State) {
    State.PendingPages.clear();
    if (!State.PendingPagesFile) return;
    // The name is copied and the stream closed before the deletion: the name is gone with the
    // stream, and Windows may refuse to delete a file that is still open.
    const std::string path = State.PendingPagesFile->FileName();
    State.PendingPagesFile.reset();
    DeleteFile(path);
}

// The pages still pending go to their page files as they were composed.
void WritePendingPages(TReportWindowState& State) {
    for (const auto& [page, where] : State.PendingPages)
        SavePageBytes(PendingBytes(State, where), State.TotalTagFolder, page);
    ClosePendingPages(State);
}

// Saves the page in memory as page PageNo, noting whether the page count
// must still go into it; such a page waits for the count while its saves
// all go to one folder.
void SaveComposedPage(TReportWindowState& State, const std::string& Folder, int32_t PageNo) {
    // Until a tagged page has been noted, the remembered folder simply follows each save. After
    // that, a different folder ends the waiting: the pending pages are written out, tags and all,
    // and FinishPages will look at every page.
    if (State.TotalTagPages.empty() && !State.TotalTagFolders) {
        State.TotalTagFolder = Folder;
    } else if (Folder != State.TotalTagFolder && !State.TotalTagFolders) {
        WritePendingPages(State);
        State.TotalTagFolders = true;
    }
    const bool tagged = HoldsTotalTag(State.Page);
    if (tagged) State.TotalTagPages.push_back(PageNo);
    if (tagged && !State.TotalTagFolders && !Folder.empty()) {
        PendPage(State, PageNo);
        return;
    }
    // A page first saved with a tag and now without one must lose its pending copy, or FinishPages
    // would write that older copy over this one.
    if (!State.TotalTagFolders) State.PendingPages.erase(PageNo);
    SavePageFile(State.Page, Folder, PageNo);
}

bool FirstStoreyRC(const TReportWindowState& State) {
    return State.ProjectSettings && State.ProjectSettings->Kouzou.FirstStoreyRC;
}

}  // namespace

void InitReportValues(TReportWindowState& State, const TKeisanMain& Results) {
    TReportValues& v = State.Values;
    v.Clear();
    const bool byHand = State.ProjectSettings && State.ProjectSettings->Kouzou.ReportNoByHand;
    if (byHand) {
        v.ReportNo = State.ProjectSettings->Kouzou.ReportNo;
    }
    if (Results.Calculated) {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
        DecodeDate(Results.CalcDate, y, mo, d);
        DecodeTime(Results.CalcDate, h, mi, s, ms);
        // A calculation on 5 March at 9:07:02 gives the year followed by "0305-090702". A number
        // entered by hand is kept.
        if (!byHand) v.ReportNo = IntToStr(y) + Pad2(mo) + Pad2(d) + "-" + Pad2(h) + Pad2(mi) + Pad2(s);
        v.YearMonth = IntToStr(y) + "年" + Pad2(mo) + "月";
        v.Date = v.YearMonth + Pad2(d) + "日";
    }
    // No project open (empty gDataDir): no owner file is read.
    if (!gDataDir.empty()) {
        TBuilder owner;
        owner.Load(gDataDir);
        v.Site = owner.GetItem(2);
        v.Owner = owner.GetItem(0);
        v.Designer = owner.GetItem(5);
    }
    v.ProjectName = GetProjectName();
    // The widest of the four values, each counted up to the cap, becomes the common width. Values
    // of 10 and 24 bytes under a larger cap give 24, so the shorter one is later padded with 14
    // spaces.
    size_t w = 0;
    for (const std::string* s : {&v.Site, &v.Owner, &v.Designer, &v.ProjectName})
        w = std::max(w, std::min(s->size(), cCommonTagWidthCap));
    v.CommonWidth = static_cast<int32_t>(w);
}

// PageNo is 0 before the first page, when there is nothing to save yet. Each call saves the
// previous page, so the last one stays in memory until FinishPages.
void NewPage(TReportWindowState& State, int32_t& PageNo) {
    const TStatement_Kijun& k = State.Kijun;
    if (PageNo > 0) SaveComposedPage(State, k.Paper.ReportFolder, PageNo);
    ++PageNo;
    State.Page.Clear();
    const double x[3] = {k.Paper.PrintLeft, (k.Paper.PrintLeft + k.Paper.PrintRight) / 2, k.Paper.PrintRight};
    auto place = [&](const TList_Statement_Kijun_Header& lines, double Y) {
        // Each column keeps its own height, so lines on the left do not push down those in the
        // centre or on the right.
        double y[3] = {Y, Y, Y};
        for (int i = 0; i < lines.Count(); ++i) {
            const TStatement_Kijun_Header* h = lines.GetItem(i);
            std::string text = h->Text;
            ReplacePageTags(State, text, PageNo);
            // Anchors 1 to 3 go left and 4 to 6 centre; any other value goes right.
            const int col = h->Anchor >= 1 && h->Anchor <= 3 ? 0 : (h->Anchor >= 4 && h->Anchor <= 6 ? 1 : 2);
            State.Page.Texts.Add(h->Anchor, h->FontIndex, text, 0, {x[col], y[col]});
            // A font index a file brought in from outside may name no font.
            if (h->FontIndex < k.Fonts.Count()) {
                const TStatement_Kijun_Font* f = k.Fonts.GetItem(h->FontIndex);
                // Heights are measured from the bottom edge, so the next line of the column lies
                // lower: size 10 with gap 2 moves it down by 12.
                y[col] -= f->Size + f->Gap;
            }
        }
    };
    place(k.Headers, k.Paper.SheetHeight() - k.Paper.HeaderPos);
    place(k.Footers, k.Paper.FooterPos);
}

// PageCount must already equal the number of the last composed page, because the page in memory is
// saved under it.
void FinishPages(TReportWindowState& State) {
    const std::string& folder = State.Kijun.Paper.ReportFolder;
    const int32_t n = State.Kijun.Paper.PageCount;
    SaveComposedPage(State, folder, n);
    // Pages without a tag read the same after the replacement; pages saved
    // to another folder are not known here, so every page is looked at then.
    std::vector<int32_t> pages;
    if (State.TotalTagFolders || State.TotalTagFolder != folder) {
        // The pending pages belong to the folder they were composed for, so they go there before
        // the pages of the current folder are read.
        WritePendingPages(State);
        for (int32_t i = 1; i <= n; ++i) pages.push_back(i);
    } else {
        pages.swap(State.TotalTagPages);
        pages.push_back(n);  // the page left in memory, as the last one read
        // A page saved repeatedly is noted repeatedly. Notes 3, 1, 3 with n = 5 become 1, 3, 5,
        // and each page is rewritten once.
        std::sort(pages.begin(), pages.end());
        pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    }
    State.TotalTagPages.clear();
    State.TotalTagFolders = false;
    for (int32_t i : pages) {
        if (i < 1 || i > n) continue;
        // A pending page has to come from the temporary file, since the save that parked it wrote
        // no page file.
        if (const auto it = State.PendingPages.find(i); it != State.PendingPages.end()) {
            State.Page.LoadFromBytes(PendingBytes(State, it->second));
            State.PendingPages.erase(it);
        } else if (!LoadPageFile(State.Page, folder, i)) {
            continue;  // not a page of this folder: never another page's copy
        }
        for (int t = 0; t < State.Page.Texts.Count(); ++t) ReplaceTotalPageTags(State, State.Page.Texts.GetItem(t)->Text);
        SavePageFile(State.Page, folder, i);
    }
    // Writes whatever was not picked up above, such as a pending page numbered beyond n, then
    // removes the temporary file.
    WritePendingPages(State);
}

// Abandons the waiting pages without writing them and resets the tracking, so the next report does
// not inherit their numbers.
void DropPendingPages(TReportWindowState& State) {
    ClosePendingPages(State);
    State.TotalTagPages.clear();
    State.TotalTagFolders = false;
}

void ReplacePageTags(const TReportWindowState& State, std::string& Text, int32_t PageNo) {
    ReplaceFirst(Text, "$ページ番号$", IntToStr(PageNo));
    ReplaceFirst(Text, "$計算書No$", State.Values.ReportNo);
}

// Handles the count and one reference of the form $PAGEa-b$, where a is the group and b the item
// of a mark recorded by ReplaceChapterTags.
void ReplaceTotalPageTags(const TReportWindowState& State, std::string& Text) {
    const std::string total = IntToStr(State.Kijun.Paper.PageCount);
    ReplaceFirst(Text, "$総ページ数$", total);
    const std::string_view tag = "$PAGE";
    const size_t p = Text.find(tag);
    if (p == std::string::npos) return;
    const size_t a0 = p + tag.size();
    const size_t dash = Text.find('-', a0);
    if (dash == std::string::npos) {
        // Without a dash only the word "$PAGE" goes and the rest of the text stays.
        Text.erase(p, tag.size());
        return;
    }
    const size_t close = Text.find('$', dash + 1);
    if (close == std::string::npos) {
        // Without a closing "$" the cut runs through the dash, so "$PAGE3-x" becomes "x".
        Text.erase(p, dash + 1 - p);
        return;
    }
    int a = 0, b = 0;
    // A mark the page table cannot hold stays in the text as written.
    if (!ParseDecimal(std::string_view(Text).substr(a0, dash - a0), a) ||
        !ParseDecimal(std::string_view(Text).substr(dash + 1, close - dash - 1), b) || !ValidMark(a, b))
        return;
    std::string page = IntToStr(State.Values.PageMark(a, b));
    // Right-aligned to the width of the total: page 7 of 120 is written with two leading spaces.
    if (page.size() < total.size()) page.insert(0, total.size() - page.size(), ' ');
    Text.replace(p, close + 1 - p, page);
}

namespace {

struct TCommonTag {
    const char* Tag;
    // The wrapped variant cuts these values into lines.
    const std::string TReportValues::*Wrapped;
};

// Index is the position in cCommonTags below; the two must be kept in the same order, with the
// last tag falling to the default case.
std::string CommonValue(const TReportWindowState& State, int Index) {
    const TReportValues& v = State.Values;
    switch (Index) {
        case 0: return ToFullWidth(IntToStr(StoreyCount(State)));
        case 1: return IntToStr(StoreyCount(State));
        case 2: return v.YearMonth;
        case 3: return v.Date;
        case 4: return v.Site;
        case 5: return v.Owner;
        case 6: return v.Designer;
        case 7: return FirstStoreyRC(State) ? "木造" : "";
        case 8: return FirstStoreyRC(State) ? "RC" : "基礎";
        default: return v.ProjectName;
    }
}

constexpr TCommonTag cCommonTags[] = {
    {"$階（大）$", nullptr},          {"$階（小）$", nullptr},
    {"$年月$", nullptr},              {"$年月日$", nullptr},
    {"$建設地$", &TReportValues::Site}, {"$建築主$", &TReportValues::Owner},
    {"$設計者$", &TReportValues::Designer}, {"$1階RC混構造$", nullptr},
    {"$1階RC混構造_基礎$", nullptr},   {"$工事名$", &TReportValues::ProjectName},
};

}  // namespace

void ReplaceCommonTags(const TReportWindowState& State, std::string& Text) {
    for (int i = 0; i < static_cast<int>(std::size(cCommonTags)); ++i)
        ReplaceFirst(Text, cCommonTags[i].Tag, CommonValue(State, i));
}

// Lines is filled only when a value exceeds the cap; left empty, it tells the caller that Text
// holds the whole result. Text always receives the uncut value.
void ReplaceCommonTagsWrapped(const TReportWindowState& State, std::string& Text, TStringList& Lines) {
    Lines.Clear();
    const size_t width = static_cast<size_t>(State.Values.CommonWidth);
    for (int i = 0; i < static_cast<int>(std::size(cCommonTags)); ++i) {
        const std::string_view tag = cCommonTags[i].Tag;
        const std::string value = CommonValue(State, i);
        if (!cCommonTags[i].Wrapped) {
            ReplaceFirst(Text, tag, value);
            continue;
        }
        const size_t p = Text.find(tag);
        if (p == std::string::npos) continue;
        if (value.size() <= cCommonTagWidthCap) {
            Text.replace(p, tag.size(), PadRight(value, width));
            continue;
        }
        // Both parts are copied before Text changes, because p and the tag length describe the old
        // text.
        const std::string before = Text.substr(0, p);
        const std::string after = Text.substr(p + tag.size());
        Text.replace(p, tag.size(), value);
        std::string_view rest = value;
        bool first = true;
        // The surrounding text appears on the first line only. Later lines get as many spaces in
        // its place, so the pieces stand under one another.
        auto addLine = [&](std::string_view piece) {
            const std::string padded = PadRight(std::string(piece), width);
            if (first)
                Lines.Add(before + padded + after);
            else
                Lines.Add(std::string(before.size(), ' ') + padded + std::string(after.size(), ' '));
            first = false;
        };
        while (rest.size() > cCommonTagWidthCap) {
            // n must be above zero for this loop to end, as rest shrinks by n each round.
            const size_t n = Cp932FitLength(rest, cCommonTagWidthCap);
            addLine(rest.substr(0, n));
            rest.remove_prefix(n);
        }
        addLine(rest);
    }
}

// Counters needs at least HighIndex + 1 elements; level k is kept at index k - 1. The order of the
// steps matters: numbers first, then the leader, which depends on the text length before it, then
// the mark, which takes over the finished heading.
void ReplaceChapterTags(TReportWindowState& State, std::string& Text, int32_t CurrentPage, int HighIndex,
                        int32_t* Counters, std::string* Capped) {
    for (int k = 1; k <= 5 && k - 1 <= HighIndex; ++k) {
        const std::string tag = "$No" + IntToStr(k) + "+$";
        const size_t p = Text.find(tag);
        if (p == std::string::npos) continue;
        ++Counters[k - 1];
        // Stepping a level restarts all deeper ones: counters 2, 3, 1 become 2, 4, 0 on "$No2+$".
        for (int j = k; j <= HighIndex; ++j) Counters[j] = 0;
        Text.replace(p, tag.size(), IntToStr(Counters[k - 1]));
    }
    // Runs after the stepping, so plain tags show the new state: with counters 2 and 3,
    // "$No1$.$No2+$" gives "2.4".
    for (int k = 1; k <= 5 && k - 1 <= HighIndex; ++k)
        ReplaceFirst(Text, "$No" + IntToStr(k) + "$", IntToStr(Counters[k - 1]));

    // Leader: hyphens up to w double-byte columns.
    const std::string_view leader = "$・";
    if (const size_t p = Text.find(leader); p != std::string::npos) {
        const size_t close = Text.find('$', p + leader.size());
        int w = 0;
        if (close != std::string::npos &&
            ParseDecimal(std::string_view(Text).substr(p + leader.size(), close - p - leader.size()), w)) {
            if (w > cLeaderColumnsCap) {
                if (Capped)
                    *Capped = "目次の点線の幅 " + IntToStr(w) + " はページに入らないため " + IntToStr(cLeaderColumnsCap) +
                              " にしました";
                w = cLeaderColumnsCap;
            }
            std::string fill;
            // Two bytes per column. With 7 bytes before the tag and w = 10, the target is 20: one
            // hyphen reaches an even 8, then six pairs fill up to 20. Text already that long gets
            // no hyphens, and the tag just disappears.
            const size_t target = 2 * static_cast<size_t>(w);
            if (p < target) {
                if (p % 2 == 1) fill += '-';
                while (p + fill.size() < target) fill += "--";
            }
            Text.replace(p, close + 1 - p, fill);
        }
    }

    const std::string_view mark = "%PAGE";
    if (const size_t p = Text.find(mark); p != std::string::npos) {
        const size_t a0 = p + mark.size();
        const size_t dash = Text.find('-', a0);
        const size_t close = dash == std::string::npos ? std::string::npos : Text.find('%', dash + 1);
        int a = 0, b = 0;
        if (close != std::string::npos && ParseDecimal(std::string_view(Text).substr(a0, dash - a0), a) &&
            ParseDecimal(std::string_view(Text).substr(dash + 1, close - dash - 1), b) && ValidMark(a, b)) {
            // The heading is the text before the mark, with its chapter numbers already in place.
            // The mark itself is erased, and its page is kept for the "$PAGE" tags resolved in
            // FinishPages.
            const std::string heading = Text.substr(0, p);
            Text.erase(p, close + 1 - p);
            State.Values.PageMarks[a - 1][b] = CurrentPage;
            State.Kijun.Guides.Add(heading, a, b, CurrentPage);
        }
    }
}
