#pragma once

// Counts read from an ini file are bounded by what the file holds, so a
// damaged count cannot drive a loop past the rows it has.

#include <string_view>

#include "platform/types.h"

class TMemIniFile;

// The highest n >= 1 for which the section holds the key prefix + n (n
// written plainly), or 0.
Integer HighestNumberedKey(const TMemIniFile& Ini, std::string_view Section, std::string_view Prefix = {});
