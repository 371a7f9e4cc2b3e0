#pragma once

// TStringList: CP932 lines, each with an object value, in the order and
// with the comma-text rules the stored files use (0-based). Errors: EStringListError for an index out of range,
// a duplicate refused by dupError, or an insert into a sorted list.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"

class TStream;

// The object of an entry: an id, an index or a value the caller keeps there.
using TStringObject = intptr_t;

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);
    virtual ~TStringList() = default;

    // Called before and after every change (not between BeginUpdate and
    // EndUpdate; EndUpdate calls OnChange once).
    std::function<void()> OnChanging;
    std::function<void()> OnChange;

    int Count() const { return static_cast<int>(fItems.size()); }
    const std::string& operator[](int i) const { return Get(i); }
    const std::string& Strings(int i) const { return Get(i); }
    const std::string& Get(int i) const;
    void Put(int i, std::string_view s);  // refused on a sorted list
    TStringObject Objects(int i) const;
    void PutObject(int i, TStringObject object);

    // On a sorted list Add inserts in order and applies Duplicates; the
    // result is the index of the entry (of the existing one for dupIgnore).
    int Add(std::string_view s);
    int AddObject(std::string_view s, TStringObject object);
    void AddStrings(const TStringList& other);
    void Insert(int i, std::string_view s);
    void InsertObject(int i, std::string_view s, TStringObject object);
    void Delete(int i);
    void Clear();
    void Exchange(int i, int j);
    void Move(int from, int to);
    void Assign(const TStringList& other);  // lines and objects, not the settings

    // Compares as CompareStrings (AnsiCompareText unless CaseSensitive).
    int IndexOf(std::string_view s) const;
    int IndexOfName(std::string_view name) const;
    int IndexOfObject(TStringObject object) const;
    // Binary search of a sorted list: true when found; index is the match or
    // the place to insert.
    bool Find(std::string_view s, int& index) const;

    bool Sorted() const { return fSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return fDuplicates; }
    void SetDuplicates(TDuplicates d) { fDuplicates = d; }
    bool CaseSensitive() const { return fCaseSensitive; }
    void SetCaseSensitive(bool value);
    void Sort();
    // compare(list, i, j) < 0 when entry i goes before entry j.
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);
    int CompareStrings(std::string_view a, std::string_view b) const;

    // name=value entries. Names(i) is "" for an entry without '='.
    std::string Names(int i) const;
    std::string ValueFromIndex(int i) const;
    std::string Values(std::string_view name) const;
    // An empty value deletes the entry; a new name is added at the end.
    void SetValue(std::string_view name, std::string_view value);

    // Every line followed by CR LF.
    std::string Text() const;
    // Lines end at CR LF, a lone CR or a lone LF; a last line without a
    // break counts, an empty text gives no lines.
    void SetText(std::string_view text);

    // Items joined by the delimiter; an item holding a blank, a control
    // character, the quote or the delimiter is quoted with doubled quotes
    // inside; a single empty item is written as "".
    std::string DelimitedText() const;
    // Items are separated by the delimiter or by blanks (any byte <= ' ');
    // a quote starts a quoted item; a delimiter at the very end adds an
    // empty item.
    void SetDelimitedText(std::string_view text);
    std::string CommaText() const;  // DelimitedText with ',' and '"'
    void SetCommaText(std::string_view text);
    char Delimiter() const { return fDelimiter; }
    void SetDelimiter(char c) { fDelimiter = c; }
    char QuoteChar() const { return fQuoteChar; }
    void SetQuoteChar(char c) { fQuoteChar = c; }

    // CP932 text as bytes; reading accepts CR, LF and CR LF. A missing file
    // raises EFOpenError; SaveToFile replaces the file safely and raises
    // EFCreateError or EWriteError.
    void LoadFromFile(std::string_view fileName);
    void SaveToFile(std::string_view fileName) const;
    // The rest of the stream from its position.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    void BeginUpdate();
    void EndUpdate();

    bool Equals(const TStringList& other) const;  // lines only

    struct Item {
        std::string text;
        TStringObject object = 0;
    };
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    void Changing();
    void Changed();
    void InsertItem(int i, std::string_view s, TStringObject object);
    size_t Check(int i) const;

    std::vector<Item> fItems;
    bool fSorted = false;
    bool fCaseSensitive = false;
    TDuplicates fDuplicates = dupIgnore;
    char fDelimiter = ',';
    char fQuoteChar = '"';
    int fUpdateCount = 0;
};

// Quotes s with quote, doubling every quote inside.
std::string AnsiQuotedStr(std::string_view s, char quote);
// Reads a quoted text from s at pos (which must hold the quote): the text
// with doubled quotes made single; pos moves past the closing quote. An
// unclosed text loses its last byte, as the texts already stored in project
// and master files were read.
std::string AnsiExtractQuotedStr(std::string_view s, size_t& pos, char quote);
