#pragma once

// Names the program makes a file or folder name from a text (project and
// master names, report titles, house codes): the one check each goes
// through before it becomes a path.

#include <string_view>

enum class TFileNameFault {
    None,
    Empty,
    Broken,     // a byte that is no whole CP932 character (a lead byte without its trail byte)
    Separator,  // '/' or '\'
    Control,    // a control character
    Dot,        // "." or ".."
    Hidden,     // any other name that starts with '.'
    Refused,    // one of the caller's own refused characters
};

// Why Name cannot be one path component as it stands (None when it can).
// The CP932 text is decoded to characters first, so a lone lead byte never
// hides a separator or a "." behind it, and a trail byte that looks like
// '\' is never taken for one. Refused lists further single-byte characters
// the caller does not take (":" for names that must also open on Windows).
TFileNameFault FileNameFault(std::string_view Name, std::string_view Refused = {});

inline bool IsPlainFileName(std::string_view Name, std::string_view Refused = {}) {
    return FileNameFault(Name, Refused) == TFileNameFault::None;
}
