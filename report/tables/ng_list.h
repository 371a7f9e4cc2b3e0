#pragma once

// The NG list of one report: every failed-check text of the build with its
// page and the heading numbers in force, kept in the report folder as
// StaNG.dat. Beside it the report's difference data, created and emptied
// with each build and otherwise unused.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/lists.h"

inline constexpr const char* cNGListFileName = "StaNG.dat";

struct TStatement_NG_Data {
    int32_t Page = 0;
    int32_t Heading1 = 0, Heading2 = 0, Heading3 = 0, Heading4 = 0, Heading5 = 0;
    std::string Text;  // filled by the report window after the build
};

class TList_Statement_NG_Data : public TObjectList<TStatement_NG_Data> {
public:
    TStatement_NG_Data* GetItem(int Index) const { return Items(Index); }
    // Headings must hold at least five numbers (first to fifth level);
    // fewer raise ERangeError. Returns the new record's index.
    int Add(int32_t Page, std::span<const int32_t> Headings);
    using TObjectList::Add;
};

class TStatement_NG {
public:
    TStatement_NG() = default;
    TStatement_NG(const TStatement_NG&) = delete;
    TStatement_NG& operator=(const TStatement_NG&) = delete;

    TList_Statement_NG_Data List;

    void Clear() { List.Clear(); }

    // Writes Folder/StaNG.dat through a temporary file, creating Folder
    // when missing (EInOutError when it cannot). An empty Folder (no open
    // project) raises EInOutError and writes nothing.
    void SaveToFile(std::string_view Folder) const;
    // Empties the list and reads Folder/StaNG.dat; 1 when read, 0 when the
    // folder or file is missing or the file is foreign or damaged (the list
    // stays empty then). Creates nothing.
    int32_t LoadFromFile(std::string_view Folder);

    std::string SaveToBytes() const;
    // The whole file or nothing: any record that does not fit the bytes
    // left, a count the bytes cannot hold, or bad version digits give 0.
    int32_t LoadFromBytes(std::string_view Bytes);
};

struct TStatement_Sabun_Data {};

class TList_Statement_Sabun_Data : public TObjectList<TStatement_Sabun_Data> {};

class TStatement_Sabun {
public:
    TStatement_Sabun() = default;
    TStatement_Sabun(const TStatement_Sabun&) = delete;
    TStatement_Sabun& operator=(const TStatement_Sabun&) = delete;

    TList_Statement_Sabun_Data List1, List2, List3;

    void Clear() {
        List1.Clear();
        List2.Clear();
        List3.Clear();
    }
};
