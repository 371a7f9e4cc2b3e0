#pragma once

// What every master catalogue shares: the record and list bases, the comma
// rows of the master CSV files and the name tables of the master unit.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"
#include "platform/lists.h"
#include "platform/string_list.h"
#include "platform/types.h"

class TStream;

// Cuts text at every ',' (never inside a double-byte character). The piece
// after the last comma is kept when it is not empty or when keepEmptyLast.
void SplitCommaText(std::string_view text, TStringList& fields, bool keepEmptyLast);
// Fields joined by ',' without quoting; an empty list is a list-index error.
std::string JoinCommaText(const TStringList& fields);

// Master record root.
class TCustomRec {
public:
    TCustomRec() = default;
    virtual ~TCustomRec() = default;
    virtual void SaveToStream(TStream& Stream, Integer Version) const;
    virtual void LoadFromStream(TStream& Stream, Integer Version);
};

constexpr Integer cMaxStreamRecords = 1000000;

// An ordered list that owns its records. Get out of range raises EListError.
template <class T>
class TList_CustomRec {
public:
    TList_CustomRec() = default;
    TList_CustomRec(const TList_CustomRec&) = delete;
    TList_CustomRec& operator=(const TList_CustomRec&) = delete;
    virtual ~TList_CustomRec() = default;

    // A new empty record of the item class, or none.
    virtual std::unique_ptr<T> NewItem() const { return nullptr; }

    int Count() const { return static_cast<int>(fItems.size()); }
    T* Get(int Index) const { return fItems[Check(Index)].get(); }
    int Add(std::unique_ptr<T> Rec) {
        if (!Rec) Rec = NewItem();
        fItems.push_back(std::move(Rec));
        return Count() - 1;
    }
    void Insert(int Index, std::unique_ptr<T> Rec) {
        if (Index < 0 || Index > Count()) RaiseIndex(Index);
        if (!Rec) Rec = NewItem();
        fItems.insert(fItems.begin() + Index, std::move(Rec));
    }
    void Delete(int Index) { fItems.erase(fItems.begin() + static_cast<std::ptrdiff_t>(Check(Index))); }
    void Exchange(int I, int J) { std::swap(fItems[Check(I)], fItems[Check(J)]); }
    virtual void Clear() { fItems.clear(); }
    // Drops the entries that hold no record.
    void Pack() {
        std::erase_if(fItems, [](const std::unique_ptr<T>& p) { return !p; });
    }
    void AssignItem(int Index, const T& Source) {
        T* rec = Get(Index);
        if (rec) rec->Assign(Source);
    }
    void SetCount(int N) {
        if (N < 0) RaiseIndex(N);
        while (Count() > N) fItems.pop_back();
        while (Count() < N) fItems.push_back(NewItem());
    }

    // Int32 count, then every record's own stream form.
    virtual void SaveToStream(TStream& Stream, Integer Version) const;
    virtual void LoadFromStream(TStream& Stream, Integer Version);

protected:
    size_t Check(int Index) const {
        if (Index < 0 || Index >= Count()) RaiseIndex(Index);
        return static_cast<size_t>(Index);
    }
    [[noreturn]] static void RaiseIndex(int Index);

    std::vector<std::unique_ptr<T>> fItems;
};

// ------------------------------------------------------------ master files

// Folder + a master file name ("\\MastRoom.CSV", or a bare name such as
// an opening maker's file). The name comes partly from project data, so a
// name that would leave the folder (a separator inside, "..") raises
// EInOutError instead of naming another file. No folder or no name gives
// "" (no file: loads find nothing, saves refuse).
std::string MasterFilePath(std::string_view Folder, std::string_view FileName);

// Reads the lines of a master file (CP932, any line end). False when the
// file does not exist.
bool ReadMasterLines(std::string_view path, TStringList& lines);
// Writes lines with CR LF (or the text as it is), replacing the file
// safely; an empty path (no folder) raises EInOutError.
void WriteMasterLines(std::string_view path, const TStringList& lines);
void WriteMasterText(std::string_view path, const std::string& text);

// Line lineIndex (0-based) of lines as a strict decimal integer; a bad value
// raises EConvertError naming the file and the line.
Integer MasterHeaderInt(const TStringList& lines, int lineIndex, std::string_view path);

// Strict integer field (raises EConvertError; a missing field EListError).
Integer FieldInt(const TStringList& fields, int index);
// Lenient real field (never fails on the text; a missing field EListError).
double FieldFloatLoose(const TStringList& fields, int index);

// Runs one row reader; an EConvertError or EListError it raises comes back
// as the same kind of error with a message naming the file and the line
// (1-based), so the user can find the row to mend.
template <class F>
void ReadMasterRow(std::string_view path, int lineNumber, F&& reader);
[[noreturn]] void RaiseMasterRowError(const Exception& e, bool isConvert, std::string_view path, int lineNumber);

template <class F>
void ReadMasterRow(std::string_view path, int lineNumber, F&& reader) {
    try {
        reader();
    } catch (const EConvertError& e) {
        RaiseMasterRowError(e, true, path, lineNumber);
    } catch (const EListError& e) {
        RaiseMasterRowError(e, false, path, lineNumber);
    }
}

// --------------------------------------------------------------- name tables

extern const std::array<const char*, 49> MastBuzaiNames;
extern const std::array<const char*, 62> MastBuzaiKindNames;
extern const std::array<const char*, 2> HiuchiMaterialNames;
extern const std::array<const char*, 9> LoadAreaNames;
extern const std::array<const char*, 3> WallFinishNames;
extern const std::array<const char*, 6> LineStyleNames;
extern const std::array<const char*, 4> WallRuleNames;
extern const std::array<const char*, 4> JoistSeatNames;
extern const std::array<const char*, 2> FloorRoofNames;
extern const std::array<const char*, 2> WoodSteelNames;
extern const std::array<int, 8> MastBuzaiKindPicks;
// Indexed 1 to 6 (entry 0 is empty).
extern const std::array<std::vector<int>, 7> BeamMetalClassSets;
bool InBeamMetalClassSet(int setIndex, int value);

// ------------------------------------------------------------ template body

#include "platform/streams.h"

template <class T>
void TList_CustomRec<T>::SaveToStream(TStream& Stream, Integer Version) const {
    Stream.WriteInt32(Count());
    for (const auto& rec : fItems)
        if (rec) rec->SaveToStream(Stream, Version);
}

template <class T>
void TList_CustomRec<T>::LoadFromStream(TStream& Stream, Integer Version) {
    Clear();
    Integer n = Stream.ReadInt32();
    // A count from a file is never trusted for a size: each record reads
    // its own bytes, so a damaged count ends at the end of the stream.
    if (n < 0 || n > cMaxStreamRecords) throw EReadError("ストリームの件数が正しくありません。");
    for (Integer i = 0; i < n; ++i) {
        auto rec = NewItem();
        if (!rec) return;
        rec->LoadFromStream(Stream, Version);
        fItems.push_back(std::move(rec));
    }
}

template <class T>
void TList_CustomRec<T>::RaiseIndex(int Index) {
    RaiseListIndexError(Index);
}
