#pragma once

// Counts read from an ini file are bounded by what the file holds, so a
// damaged count cannot drive a loop past the rows it has: loops go over the
// numbers the section holds, never up to a number read from the file.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/types.h"

class TMemIniFile;
class TStringList;

// The numbers n >= 1, in ascending order and each once, for which Names
// holds prefix + n with n written plainly (no sign, no leading zero, at
// most nine digits); the prefix compares without regard to case.
std::vector<Integer> NumberedNames(const TStringList& Names, std::string_view Prefix = {});

// The same over the keys of a section of an ini file.
std::vector<Integer> NumberedKeys(const TMemIniFile& Ini, std::string_view Section, std::string_view Prefix = {});

// The numbers of Held up to Count, for lists that take only the rows the
// file holds (missing numbers would read as nothing).
std::vector<Integer> HeldNumbersUpTo(std::vector<Integer> Held, Integer Count);

// Entries a list that reads missing ones as defaults takes past those its
// file holds, when its count asks for them.
constexpr Integer cDefaultedEntries = 100;

// Numbers a table may miss between the rows a file holds (besides its
// defaulted rows) before a far-off number counts as damage.
constexpr Integer cMissingRowsAllowed = 256;

// The rows a table of Count rows (numbered from 1, missing numbers reading
// as the defaults) takes from a section holding the row numbers Held: up to
// the highest number held, or DefaultedRows rows that all take defaults. A
// number past the rows held plus DefaultedRows plus cMissingRowsAllowed is
// damage rather than a gap, so the table never grows far beyond what the
// file holds, whatever its count or keys say.
Integer HeldRowCount(const std::vector<Integer>& Held, Integer Count, Integer DefaultedRows = 0);

// The entries a list of Count entries numbered from First takes from a
// section whose keys are one of Prefixes followed by the entry's number
// (HeldRowCount over the numbers those keys hold, each counted once): the
// loop of a reader goes up to this, never up to a count read from the file.
Integer HeldEntryCount(const TMemIniFile& Ini, std::string_view Section, std::span<const std::string_view> Prefixes,
                       Integer Count, Integer First = 1, Integer DefaultedRows = 0);
inline Integer HeldEntryCount(const TMemIniFile& Ini, std::string_view Section,
                              std::initializer_list<std::string_view> Prefixes, Integer Count, Integer First = 1,
                              Integer DefaultedRows = 0) {
    return HeldEntryCount(Ini, Section, std::span<const std::string_view>(Prefixes.begin(), Prefixes.size()), Count,
                          First, DefaultedRows);
}
