/*
 * Keeps one map for the whole program from file path to refusal message; writers ask it before
 * they write. An empty message means the write is allowed.
 */
#include "platform/write_guard.h"

#include <map>

namespace {

std::map<std::string, std::string>& Refused() {
    static std::map<std::string, std::string> files;
    return files;
}

// One spelling per file: a folder named with or without its closing
// delimiter gives the same path.
std::string Key(std::string_view FileName) {
    std::string out;
    out.reserve(FileName.size());
    // Only runs of "/" shrink: "a//b" becomes "a/b". Letter case, "." parts and a single closing
    // slash stay as given.
    for (char c : FileName)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    return out;
}

}  // namespace

void RefuseWritesTo(std::string_view FileName, std::string_view Message) {
    Refused()[Key(FileName)] = std::string(Message);
}

void AllowWritesTo(std::string_view FileName) { Refused().erase(Key(FileName)); }

void AllowAllWrites() { Refused().clear(); }

std::string WriteRefusalOf(std::string_view FileName) {
    if (Refused().empty()) return "";
    const auto it = Refused().find(Key(FileName));
    return it == Refused().end() ? std::string() : it->second;
}

void CheckWriteAllowed(std::string_view FileName) {
    if (std::string why = WriteRefusalOf(FileName); !why.empty()) throw EWriteRefused(why);
}
