#pragma once

// The 55 items of the tally sheets and CSV lists and the texts a record
// gives for them, with the category, member type and report kind names.

#include <string>
#include <string_view>

#include "tally/tally_records.h"

constexpr int cTallyItemKinds = 55;
constexpr int cTallyCategories = 10;

// Range error outside the tables.
std::string TallyItemName(int Kind);
std::string TallyCategoryName(int Category);
std::string TallyMemberTypeName(int MemberType);
std::string TallyReportKindName(int ReportKind);

// Material and grade of the stock master's material name ("species?grade");
// both empty without a master.
void GetMaterialGrade(int MasterIndex, std::string& Material, std::string& Grade);

// The text of one cell. SubRow 1..15 picks the piece of the piece items;
// rows above 1 show only the piece columns. PageNo -1: no page. An item
// kind outside 0..54 raises ERangeError.
std::string GetItemText(int Kind, std::string_view FixedText, int SubRow, int PageNo, std::string_view Title,
                        const TPreData& Rec);

// A length of a record: 2 decimals, no trailing zeros, empty near zero.
std::string TallyLengthText(double Value);
// A whole number with digit grouping ("12,345").
std::string TallyGroupedNumber(double Value);
