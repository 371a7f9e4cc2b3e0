/*
 * Keeps a list of CP932 texts, each with an attached object value, and converts it to and from
 * line text, delimited text, files and streams. Additions go through AddObject, which picks the
 * place, and every insertion ends in InsertItem. While fSorted is set, the items must stay ordered
 * by CompareStrings, because Find searches by halves; calls that would place a text freely raise
 * instead. Changes are bracketed by Changing and Changed, which BeginUpdate and EndUpdate merge
 * into one pair of events. The loaders parse through SetText or SetDelimitedText, which empty the
 * list first.
 */
#include "platform/string_list.h"

#include <algorithm>

#include "platform/lists.h"
#include "platform/mbcs.h"
#include "platform/streams.h"

// Raises EListError, whereas the string list's own checks raise EStringListError.
void RaiseListIndexError(int index) {
    throw EListError("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
}

namespace {

[[noreturn]] void StringListIndexError(int index) {
    throw EStringListError("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
}
[[noreturn]] void SortedListError() { throw EStringListError("ソート済みリストではこの操作はできません"); }
[[noreturn]] void DuplicateError() { throw EStringListError("文字列リストは重複を許しません"); }

// The next character start after byte i.
size_t NextChar(std::string_view s, size_t i) { return i + Cp932CharSize(s, i); }

// The cast matters where char is signed: CP932 bytes from 0x80 up would be negative and count as
// blank. NUL is excluded, since it ends a text rather than separating items.
bool IsBlankByte(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

}  // namespace

// The event handlers and the update depth are not taken over from the other list.
TStringList::TStringList(const TStringList& other)
    : fItems(other.fItems),
      fSorted(other.fSorted),
      fCaseSensitive(other.fCaseSensitive),
      fDuplicates(other.fDuplicates),
      fDelimiter(other.fDelimiter),
      fQuoteChar(other.fQuoteChar) {}

TStringList& TStringList::operator=(const TStringList& other) {
    if (this != &other) {
        Changing();
        fItems = other.fItems;
        fSorted = other.fSorted;
        fCaseSensitive = other.fCaseSensitive;
        fDuplicates = other.fDuplicates;
        fDelimiter = other.fDelimiter;
        fQuoteChar = other.fQuoteChar;
        Changed();
    }
    return *this;
}

// Callers run this before Changing, so a bad index raises with no event fired and nothing altered.
size_t TStringList::Check(int i) const {
    if (i < 0 || i >= Count()) StringListIndexError(i);
    return static_cast<size_t>(i);
}

void TStringList::Changing() {
    if (fUpdateCount == 0 && OnChanging) OnChanging();
}

void TStringList::Changed() {
    if (fUpdateCount == 0 && OnChange) OnChange();
}

// Changing must run before the count goes up, as it is silent at any depth above 0. Nested calls
// only deepen the count.
void TStringList::BeginUpdate() {
    if (fUpdateCount == 0) Changing();
    ++fUpdateCount;
}

void TStringList::EndUpdate() {
    // The count reaches 0 before Changed tests it, so the outermost call fires OnChange. A call
    // without a matching BeginUpdate does nothing.
    if (fUpdateCount > 0 && --fUpdateCount == 0) Changed();
}

const std::string& TStringList::Get(int i) const { return fItems[Check(i)].text; }

void TStringList::Put(int i, std::string_view s) {
    // A new text could break the order Find relies on. PutObject has no such check, because the
    // order depends on the texts alone.
    if (fSorted) SortedListError();
    size_t k = Check(i);
    Changing();
    fItems[k].text = std::string(s);
    Changed();
}

TStringObject TStringList::Objects(int i) const { return fItems[Check(i)].object; }

void TStringList::PutObject(int i, TStringObject object) {
    size_t k = Check(i);
    Changing();
    fItems[k].object = object;
    Changed();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
    return fCaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

// Returns whether s is present and sets index to its place, or to where it would have to be
// inserted: "b" in [a, c] gives false and 1. The items must already be in CompareStrings order.
bool TStringList::Find(std::string_view s, int& index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = CompareStrings(fItems[static_cast<size_t>(mid)].text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // One match is enough when duplicates are not accepted: lo = mid with hi = mid - 1
                // ends the loop. With dupAccept the search goes on to the left, so [a, b, b, b, c]
                // gives 1 for "b", the first of the equals.
                if (fDuplicates != dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

int TStringList::Add(std::string_view s) { return AddObject(s, 0); }

// Returns the index of the item. An unsorted list appends and never looks at fDuplicates.
int TStringList::AddObject(std::string_view s, TStringObject object) {
    int index;
    if (!fSorted) {
        index = Count();
    } else if (Find(s, index)) {
        // The existing item keeps its own object; the one passed in is dropped.
        if (fDuplicates == dupIgnore) return index;
        if (fDuplicates == dupError) DuplicateError();
    }
    // With dupAccept, index is that of the first equal item, so a new duplicate goes in front of
    // the older ones.
    InsertItem(index, s, object);
    return index;
}

void TStringList::AddStrings(const TStringList& other) {
    BeginUpdate();
    for (const Item& it : other.fItems) AddObject(it.text, it.object);
    EndUpdate();
}

void TStringList::Insert(int i, std::string_view s) { InsertObject(i, s, 0); }

void TStringList::InsertObject(int i, std::string_view s, TStringObject object) {
    if (fSorted) SortedListError();
    // Count() itself is allowed and appends.
    if (i < 0 || i > Count()) StringListIndexError(i);
    InsertItem(i, s, object);
}

// Checks neither index nor order: callers pass an i from 0 to Count() that already suits a sorted
// list.
void TStringList::InsertItem(int i, std::string_view s, TStringObject object) {
    Changing();
    fItems.insert(fItems.begin() + i, Item{std::string(s), object});
    Changed();
}

void TStringList::Delete(int i) {
    Check(i);
    Changing();
    fItems.erase(fItems.begin() + i);
    Changed();
}

void TStringList::Clear() {
    if (fItems.empty()) return;
    Changing();
    fItems.clear();
    Changed();
}

void TStringList::Exchange(int i, int j) {
    size_t a = Check(i), b = Check(j);
    Changing();
    std::swap(fItems[a], fItems[b]);
    Changed();
}

// The index to is the place after the removal: Move(0, 2) turns [a, b, c, d] into [b, c, a, d]. As
// it is at most Count() - 1, it is still a valid insert position once the item is out.
void TStringList::Move(int from, int to) {
    if (from == to) return;
    size_t a = Check(from);
    Check(to);
    if (fSorted) SortedListError();
    Changing();
    Item it = std::move(fItems[a]);
    fItems.erase(fItems.begin() + from);
    fItems.insert(fItems.begin() + to, std::move(it));
    Changed();
}

// Takes over items only; unlike operator=, this list keeps its own sorting, case and delimiter
// settings.
void TStringList::Assign(const TStringList& other) {
    // Clear would empty the source too if both were the same list.
    if (this == &other) return;
    BeginUpdate();
    Clear();
    if (fSorted) {
        // Added one by one, so that this list's own order and duplicate rule apply.
        for (const Item& it : other.fItems) AddObject(it.text, it.object);
    } else {
        Changing();
        fItems = other.fItems;
        Changed();
    }
    EndUpdate();
}

int TStringList::IndexOf(std::string_view s) const {
    if (fSorted) {
        int i;
        return Find(s, i) ? i : -1;
    }
    for (size_t i = 0; i < fItems.size(); ++i)
        if (CompareStrings(fItems[i].text, s) == 0) return static_cast<int>(i);
    return -1;
}

// Searches from the front even in a sorted list, and the first match wins. Lines without "=" are
// passed over.
int TStringList::IndexOfName(std::string_view name) const {
    for (size_t i = 0; i < fItems.size(); ++i) {
        const std::string& t = fItems[i].text;
        // The position counts from 1, with 0 for none: in "ab=c" it is 3, so the name is the first
        // 2 bytes and the value starts at byte offset 3.
        int p = AnsiPos("=", t);
        if (p > 0 && CompareStrings(std::string_view(t).substr(0, static_cast<size_t>(p - 1)), name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int TStringList::IndexOfObject(TStringObject object) const {
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i].object == object) return static_cast<int>(i);
    return -1;
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == fSorted) return;
    // Existing duplicates stay: fDuplicates is applied only when items are added. Turning sorting
    // off leaves the items in their present order.
    if (sorted) Sort();
    fSorted = sorted;
}

void TStringList::SetCaseSensitive(bool value) {
    if (value == fCaseSensitive) return;
    fCaseSensitive = value;
    // The old order may not hold under the new comparison, and Find would then miss items.
    if (fSorted) Sort();
}

void TStringList::Sort() {
    CustomSort([](const TStringList& list, int i, int j) {
        return list.CompareStrings(list.fItems[static_cast<size_t>(i)].text, list.fItems[static_cast<size_t>(j)].text);
    });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    if (fItems.size() < 2) return;
    Changing();
    // Sort an index permutation so the comparison sees the list as it is.
    std::vector<int> order(fItems.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Stable, so items that compare equal keep their relative order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(fItems.size());
    // Items are moved only now, after the last comparison, since compare reads them through the
    // list.
    for (int k : order) sorted.push_back(std::move(fItems[static_cast<size_t>(k)]));
    fItems = std::move(sorted);
    Changed();
}

std::string TStringList::Names(int i) const {
    const std::string& t = Get(i);
    int p = AnsiPos("=", t);
    return p > 0 ? t.substr(0, static_cast<size_t>(p - 1)) : std::string();
}

std::string TStringList::ValueFromIndex(int i) const {
    const std::string& t = Get(i);
    int p = AnsiPos("=", t);
    return p > 0 ? t.substr(static_cast<size_t>(p)) : std::string();
}

// A missing name and a name with an empty value both give an empty string.
std::string TStringList::Values(std::string_view name) const {
    int i = IndexOfName(name);
    return i >= 0 ? ValueFromIndex(i) : std::string();
}

// An empty value removes the line. Only the first line with that name is changed.
void TStringList::SetValue(std::string_view name, std::string_view value) {
    int i = IndexOfName(name);
    std::string line = std::string(name) + "=" + std::string(value);
    if (!value.empty()) {
        if (i < 0) {
            Add(line);
        } else if (fSorted) {
            // Put raises on a sorted list, so the line is taken out and added again at its sorted
            // place.
            Delete(i);
            Add(line);
        } else {
            Put(i, line);
        }
    } else if (i >= 0) {
        Delete(i);
    }
}

// The last item gets a line break too, so a list holding one empty text differs from an empty
// list.
std::string TStringList::Text() const {
    std::string out;
    for (const Item& it : fItems) {
        out += it.text;
        out += "\r\n";
    }
    return out;
}

// CR, LF and CR LF each end a line, and a break at the very end adds no further item:
// "a\r\n\r\nb\n" gives a, an empty text and b. Scanning by bytes works because a CP932 trail byte
// is never CR or LF.
void TStringList::SetText(std::string_view text) {
    BeginUpdate();
    Clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
        Add(text.substr(start, i - start));
        if (i < text.size() && text[i] == '\r') {
            ++i;
            if (i < text.size() && text[i] == '\n') ++i;
        } else if (i < text.size()) {
            ++i;  // LF
        }
    }
    EndUpdate();
}

std::string AnsiQuotedStr(std::string_view s, char quote) {
    std::string out(1, quote);
    for (size_t i = 0; i < s.size();) {
        size_t w = Cp932CharSize(s, i);
        // Only a single-byte character can be a quote; a trail byte of the same value is copied
        // with its lead byte. Quotes inside are doubled, so a"b becomes "a""b".
        if (w == 1 && s[i] == quote) out += quote;
        out.append(s.substr(i, w));
        i += w;
    }
    out += quote;
    return out;
}

// Reads the quoted text at pos and leaves pos just after the closing quote. Without a quote at pos
// it returns an empty string and pos stays.
std::string AnsiExtractQuotedStr(std::string_view s, size_t& pos, char quote) {
    if (pos >= s.size() || s[pos] != quote) return {};
    ++pos;
    std::string out;
    bool closed = false;
    while (pos < s.size() && s[pos] != '\0') {
        size_t w = Cp932CharSize(s, pos);
        if (w == 1 && s[pos] == quote) {
            if (pos + 1 < s.size() && s[pos + 1] == quote) {
                out += quote;
                pos += 2;
                continue;
            }
            ++pos;
            closed = true;
            break;
        }
        out.append(s.substr(pos, w));
        pos += w;
    }
    // An unclosed text ends one byte early: comma texts already stored in
    // project and master files were written and read back that way.
    if (!closed && !out.empty()) out.pop_back();
    return out;
}

std::string TStringList::DelimitedText() const {
    // One empty item would otherwise be written as nothing and read back as no items.
    if (fItems.size() == 1 && fItems[0].text.empty()) return std::string(2, fQuoteChar);
    std::string out;
    for (size_t k = 0; k < fItems.size(); ++k) {
        const std::string& s = fItems[k].text;
        bool quote = false;
        for (size_t i = 0; i < s.size(); i = NextChar(s, i)) {
            char c = s[i];
            // The width test keeps a trail byte equal to the delimiter, such as "|", from forcing
            // quotes.
            if (Cp932CharSize(s, i) == 1 && (static_cast<unsigned char>(c) <= ' ' || c == fQuoteChar || c == fDelimiter)) {
                // A NUL ends the scan without quoting: the stored texts end there.
                if (c != '\0') quote = true;
                break;
            }
        }
        if (k > 0) out += fDelimiter;
        out += quote ? AnsiQuotedStr(s, fQuoteChar) : s;
    }
    return out;
}

// Blanks separate items as well as the delimiter does, and two delimiters in a row enclose an
// empty item. With a comma, a "b c",,d gives a, b c, an empty text and d.
void TStringList::SetDelimitedText(std::string_view text) {
    BeginUpdate();
    Clear();
    // Only the text before the first NUL is read: fixed-size record fields
    // are padded with NULs.
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    size_t p = 0;
    while (p < text.size() && IsBlankByte(text[p])) p = NextChar(text, p);
    while (p < text.size()) {
        std::string item;
        if (text[p] == fQuoteChar) {
            item = AnsiExtractQuotedStr(text, p, fQuoteChar);
        } else {
            size_t start = p;
            while (p < text.size() && static_cast<unsigned char>(text[p]) > ' ' &&
                   !(text[p] == fDelimiter && Cp932CharSize(text, p) == 1))
                p = NextChar(text, p);
            item = std::string(text.substr(start, p - start));
        }
        Add(item);
        while (p < text.size() && IsBlankByte(text[p])) p = NextChar(text, p);
        if (p < text.size() && text[p] == fDelimiter) {
            // A delimiter as the last byte stands for one more empty item: "a," gives a and an
            // empty text. The main loop would end without adding it.
            if (p + 1 >= text.size()) Add("");
            do {
                p = NextChar(text, p);
            } while (p < text.size() && IsBlankByte(text[p]));
        }
    }
    EndUpdate();
}

std::string TStringList::CommaText() const {
    // The fresh list has its own default delimiter and quote, so those set on this list play no
    // part.
    TStringList copy;
    copy.fItems = fItems;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(std::string_view text) {
    char d = fDelimiter, q = fQuoteChar;
    // SetDelimitedText reads both characters from the fields, so they are swapped for the call and
    // put back after it.
    fDelimiter = ',';
    fQuoteChar = '"';
    SetDelimitedText(text);
    fDelimiter = d;
    fQuoteChar = q;
}

// The file is read before SetText clears anything, so a failed read leaves the list as it was.
void TStringList::LoadFromFile(std::string_view fileName) { SetText(LoadFileBytes(fileName)); }

void TStringList::SaveToFile(std::string_view fileName) const { SaveFileBytes(fileName, Text()); }

void TStringList::LoadFromStream(TStream& stream) {
    // Reads from the stream's current position to its end; with nothing left, the list becomes
    // empty.
    Int64 n = stream.Size() - stream.Position();
    SetText(n > 0 ? stream.ReadBytes(static_cast<size_t>(n)) : std::string());
}

void TStringList::SaveToStream(TStream& stream) const { stream.WriteBytes(Text()); }

// Compares the texts byte for byte, whatever fCaseSensitive says, and ignores the objects.
bool TStringList::Equals(const TStringList& other) const {
    if (fItems.size() != other.fItems.size()) return false;
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i].text != other.fItems[i].text) return false;
    return true;
}
