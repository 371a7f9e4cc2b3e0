/*
 * Writes composed pages to one binary file and reads single pages back. The file holds a 64-byte
 * head, the page settings, the page count at byte 214, then from byte 218 a 35-byte head per page,
 * followed by the 135-byte items of all pages. As the page heads must precede every item, items
 * collect in a spool file until closing appends them. The composer fills the settings, opens,
 * makes items, flushes after each page and closes. Writer and reader share one item buffer, so
 * loading a page during a composition would overwrite items not yet flushed.
 */
#include "tally/tally_page_file.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

struct TPageState {
    bool Open = false;
    Integer PagesWritten = 0;
    Integer ItemCount = 0;
    // Serves both directions: the name of the page being composed, or that of the page last
    // loaded.
    TText<30> PageName;
    TallyPageSettings Settings{};
    // The buffer keeps its full size; ItemCount alone tells how many entries at its front are
    // valid.
    std::vector<TallyPageItem> Items = std::vector<TallyPageItem>(cTallyPageItems);
    Integer PageCount = 0;
    bool Damaged = false;
    std::unique_ptr<TFileStream> File;
    std::unique_ptr<TFileStream> Spool;
};

TPageState& State() {
    static TPageState s;
    return s;
}

// The spool goes beside the page file in the temporary root, never into the
// project folder (which may not even be set).
std::string SpoolPath() { return gTmpPath + "~加工印刷.tmp"; }

void NotOpenError() { throw Exception("集計ファイルが初期化されていません"); }

TallyPageItem BlankItem() { return TallyPageItem{}; }

// The fixed offsets 214 and 218 rely on this record taking 150 bytes after the 64-byte head.
void ReadHeadSettings(TStream& F, TallyPageSettings& S) { F.ReadBuffer(&S, sizeof S); }

}  // namespace

std::string TallyPageMagic() { return "QMTパネル住宅 集計ver01.00"; }
std::string TallyPageFilePath() { return gTmpPath + "Syukei.Dat"; }
TallyPageSettings& TallyPageSettingsRecord() { return State().Settings; }
bool TallyPageFileOpen() { return State().Open; }
// Gives the number the page will have once flushed, counted from 1, or 0 when nothing is open. It
// moves on only when a flush really writes a page.
int CurrentPageNumber() { return State().Open ? State().PagesWritten + 1 : 0; }
void SetCurrentPageName(std::string_view Name) { State().PageName.set(Name); }

void OpenTallyPageFile() {
    TPageState& s = State();
    if (s.Open) throw Exception("集計ファイルは既に開いています");
    s.PagesWritten = 0;
    s.ItemCount = 0;
    s.PageName.set("");
    s.File = std::make_unique<TFileStream>(TallyPageFilePath(), fmCreate);
    s.Spool = std::make_unique<TFileStream>(SpoolPath(), fmCreate);
    std::string head = TallyPageMagic();
    // The zero padding brings the head to its fixed length, so the settings start at byte 64.
    head.resize(cTallyPageFileHead, '\0');
    s.File->WriteBytes(head);
    s.File->WriteBuffer(&s.Settings, sizeof s.Settings);
    // Holds the place of the page count, which is known only at closing.
    s.File->WriteInt32(0);
    // Set last, so an exception while creating or writing the files leaves the state marked as not
    // open.
    s.Open = true;
}

void AddTallyItem(const TallyPageItem& Item) {
    TPageState& s = State();
    // Items beyond the 2000th of a page are dropped without an error; the caller gets no sign of
    // it.
    if (s.ItemCount >= cTallyPageItems) return;
    s.Items[static_cast<size_t>(s.ItemCount++)] = Item;
}

void FlushTallyPage() {
    TPageState& s = State();
    if (!s.Open) NotOpenError();
    // An empty page is neither written nor counted, which lets BuildPages flush before its very
    // first page.
    if (s.ItemCount == 0) return;
    // The default name is built before PagesWritten goes up, hence the + 1: the first page is
    // named 1枚目.
    if (s.PageName.empty()) s.PageName.set(IntToStr(s.PagesWritten + 1) + "枚目");
    s.File->WriteInt32(s.ItemCount);
    // Item count and name together make the 35-byte page head: 4 bytes plus 31.
    s.File->WriteBuffer(&s.PageName, sizeof s.PageName);
    s.Spool->WriteBuffer(s.Items.data(), static_cast<Int64>(s.ItemCount) * cTallyItemBytes);
    ++s.PagesWritten;
    s.ItemCount = 0;
    s.PageName.set("");
}

void CloseTallyPageFile() {
    TPageState& s = State();
    // Comes before any use of the streams, because it throws when no composition is open.
    FlushTallyPage();
    Int64 spooled = s.Spool->Size();
    if (spooled == 0) {
        // The stream has to be closed first; Windows does not delete a file that is still held
        // open this way.
        s.File.reset();
        if (FileExists(TallyPageFilePath()) && !DeleteFile(TallyPageFilePath()))
            throw EInOutError("ファイル " + TallyPageFilePath() + " を削除できません");
    } else {
        s.Spool->SetPosition(0);
        std::string bytes = s.Spool->ReadBytes(static_cast<size_t>(spooled));
        // The file now ends with the last page head, which is just where the first item belongs.
        s.File->Seek(0, soEnd);
        s.File->WriteBytes(bytes);
        // Goes back to the placeholder written at opening and puts in the real count.
        s.File->SetPosition(214);
        s.File->WriteInt32(s.PagesWritten);
        s.File->Flush();
        s.File.reset();
    }
    s.Spool.reset();
    DeleteFile(SpoolPath());
    s.PagesWritten = 0;
    s.ItemCount = 0;
    s.PageName.set("");
    s.Open = false;
}

void MakeLineItem(Byte Style, double X1, double Y1, double X2, double Y2) {
    TallyPageItem it = BlankItem();
    it.Kind = tikLine;
    it.Style = Style;
    it.X1 = X1, it.Y1 = Y1, it.X2 = X2, it.Y2 = Y2;
    AddTallyItem(it);
}

void MakeRectItem(Byte Style, double X1, double Y1, double X2, double Y2) {
    TallyPageItem it = BlankItem();
    it.Kind = tikRect;
    it.Style = Style;
    it.X1 = X1, it.Y1 = Y1, it.X2 = X2, it.Y2 = Y2;
    AddTallyItem(it);
}

void MakeTextItem(Byte HAlign, Byte VAlign, std::string_view Text, double X, double Y, double Height) {
    TallyPageItem it = BlankItem();
    it.Kind = tikText;
    it.HAlign = HAlign;
    it.VAlign = VAlign;
    it.Height = Height;
    it.X1 = X, it.Y1 = Y;
    it.Text.set(Text);
    AddTallyItem(it);
}

void LoadTallyPage(int N) {
    TPageState& s = State();
    // Cleared before the first test, so every early return leaves no item loaded.
    s.ItemCount = 0;
    s.Damaged = false;
    if (!FileExists(TallyPageFilePath())) return;
    TFileStream f(TallyPageFilePath(), fmOpenRead);
    const Int64 size = f.Size();
    if (size < cTallyPageFileHead) return;
    std::string head = f.ReadBytes(cTallyPageFileHead);
    if (head.compare(0, 26, TallyPageMagic()) != 0) return;
    if (size < 218) {
        s.Damaged = true;
        return;
    }
    // Read into a local first: a file whose page count is impossible must not replace the settings
    // already held.
    TallyPageSettings settings;
    ReadHeadSettings(f, settings);
    Integer count = f.ReadInt32();
    // Each page needs at least its head, so 3 pages ask for 218 + 3 * 35 = 323 bytes. The 64-bit
    // product cannot overflow on a wild count.
    if (count < 0 || 218 + static_cast<Int64>(count) * cTallyPageHeadBytes > size) {
        s.Damaged = true;
        return;
    }
    // Settings and page count are taken over even when page N does not exist.
    s.Settings = settings;
    s.PageCount = count;
    if (N < 1 || count < N) return;
    Int64 before = 0;
    Integer items = 0;
    TText<30> name;
    // The heads have to be walked from the first page, since an item block is found only by adding
    // up the counts before it.
    for (int i = 1; i <= N; ++i) {
        items = f.ReadInt32();
        f.ReadBuffer(&name, sizeof name);
        if (items < 0 || items > cTallyPageItems) {
            s.Damaged = true;
            return;
        }
        if (i < N) before += items;
    }
    // With pages of 10, 20 and 5 items, page 3 starts at 218 + 105 + 30 * 135 = 4373.
    Int64 at = 218 + static_cast<Int64>(count) * cTallyPageHeadBytes + before * cTallyItemBytes;
    if (at + static_cast<Int64>(items) * cTallyItemBytes > size) {
        s.Damaged = true;
        return;
    }
    f.SetPosition(at);
    f.ReadBuffer(s.Items.data(), static_cast<Int64>(items) * cTallyItemBytes);
    s.ItemCount = items;
    s.PageName = name;
}

bool TallyPageDamaged() { return State().Damaged; }
int TallyPageCount() { return State().PageCount; }
int TallyPageItemCount() { return State().ItemCount; }
std::string TallyLoadedPageName() { return State().PageName.str(); }

// The reference points into the shared buffer, so its content changes with the next load, reset or
// added item.
const TallyPageItem& TallyPageItemAt(int Index) {
    if (Index < 0 || Index >= State().ItemCount) throw ERangeError("集計ページの項目が範囲外です");
    return State().Items[static_cast<size_t>(Index)];
}

// The settings and the page name stay as they are.
void ResetTallyPageState() {
    TPageState& s = State();
    std::fill(s.Items.begin(), s.Items.end(), BlankItem());
    s.ItemCount = 0;
    s.PageCount = 0;
    s.Damaged = false;
}

std::vector<std::string> ReadTallyPageNames() {
    std::vector<std::string> names;
    const std::string path = TallyPageFilePath();
    if (!FileExists(path)) return names;
    Integer count = 0;
    {
        TFileStream f(path, fmOpenRead);
        const Int64 size = f.Size();
        if (size < 218) return names;
        std::string head = f.ReadBytes(cTallyPageFileHead);
        if (head.compare(0, 26, TallyPageMagic()) != 0) return names;
        f.SetPosition(214);
        count = f.ReadInt32();
        if (count < 0 || 218 + static_cast<Int64>(count) * cTallyPageHeadBytes > size) return names;
        for (int i = 0; i < count; ++i) {
            // The item count is read only to move on to the name behind it.
            f.ReadInt32();
            TText<30> name;
            f.ReadBuffer(&name, sizeof name);
            names.push_back(name.str());
        }
    }
    // The block above has closed the stream by now, which the deletion needs.
    if (count == 0) DeleteFile(path);
    return names;
}
