#pragma once

// A run's outputs kept in the repository: each output a readable text file
// under a house's folder of kept files, compared line by line with what the
// run made. With NUPERAKU_PIN_OUTPUTS set in the environment the run writes
// the kept files instead (scripts/pin-outputs does), so that a change of
// behaviour shows as a change of these files in the same commit.
//
// What must vary between runs is masked before both are kept and compared:
// today's date in the forms the outputs print it (<今日>, and a time of day
// after it, <時刻>) and the run's own folders (<フォルダ>).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

struct TPinnedOutputs {
    // Path under the house's folder of kept files -> UTF-8 text.
    std::map<std::string, std::string> Files;
    // The run's folders, as the outputs may print them (CP932 or UTF-8).
    std::vector<std::string> Folders;

    void Add(const std::string& Path, const std::string& Text) { Files[Path] += Text; }
    void AddLines(const std::string& Path, const std::vector<std::string>& Lines) {
        std::string& f = Files[Path];
        for (const std::string& l : Lines) f += l + "\n";
    }
};

// A file's bytes as text: CP932 text as UTF-8 with its CRs dropped, a file
// holding other control bytes as hex lines of 16 bytes.
inline std::string PinnedReadable(const std::string& Bytes) {
    const bool binary = std::any_of(Bytes.begin(), Bytes.end(), [](char C) {
        const auto u = static_cast<unsigned char>(C);
        return (u < 0x20 && u != '\t' && u != '\r' && u != '\n' && u != 0x1a) || u == 0x7f;
    });
    if (binary) {
        static const char* hex = "0123456789abcdef";
        std::string out;
        for (size_t i = 0; i < Bytes.size(); i += 16) {
            for (size_t k = i; k < i + 16 && k < Bytes.size(); ++k) {
                const auto u = static_cast<unsigned char>(Bytes[k]);
                out += k == i ? "" : " ";
                out += hex[u >> 4];
                out += hex[u & 15];
            }
            out += "\n";
        }
        return out;
    }
    std::string text = PathToUtf8(Bytes);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    if (!text.empty() && text.back() != '\n') text += "\n";
    return text;
}

namespace pinned_detail {

// A UTF-8 literal as a string: the tests' other literals are CP932.
inline std::string U8(const char8_t* S) { return reinterpret_cast<const char*>(S); }

inline void ReplaceAll(std::string& S, const std::string& From, const std::string& To) {
    if (From.empty()) return;
    for (size_t at = S.find(From); at != std::string::npos; at = S.find(From, at + To.size())) S.replace(at, From.size(), To);
}

inline bool Digits(const std::string& S, size_t At, size_t N) {
    if (At + N > S.size()) return false;
    for (size_t k = At; k < At + N; ++k)
        if (S[k] < '0' || S[k] > '9') return false;
    return true;
}

}  // namespace pinned_detail

// Text with today's date and the run's folders masked.
inline std::string PinnedMasked(std::string Text, const std::vector<std::string>& Folders) {
    using pinned_detail::ReplaceAll;
    using pinned_detail::U8;
    for (const std::string& f : Folders) {
        ReplaceAll(Text, PathToUtf8(f), U8(u8"<フォルダ>"));
        ReplaceAll(Text, f, U8(u8"<フォルダ>"));
    }
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const int y = t.tm_year + 1900, m = t.tm_mon + 1, d = t.tm_mday;
    const auto two = [](int V) { return (V < 10 ? "0" : "") + std::to_string(V); };
    const std::string Y = std::to_string(y), M = two(m), D = two(d);
    const std::vector<std::string> forms = {
        Y + M + D,
        Y + "/" + M + "/" + D,
        Y + "/" + std::to_string(m) + "/" + std::to_string(d),
        Y + "-" + M + "-" + D,
        Y + "." + M + "." + D,
        Y + U8(u8"年") + M + U8(u8"月") + D + U8(u8"日"),
        Y + U8(u8"年") + std::to_string(m) + U8(u8"月") + std::to_string(d) + U8(u8"日"),
        U8(u8"令和") + std::to_string(y - 2018) + U8(u8"年") + std::to_string(m) + U8(u8"月") + std::to_string(d) +
            U8(u8"日"),
        U8(u8"令和") + two(y - 2018) + U8(u8"年") + M + U8(u8"月") + D + U8(u8"日"),
    };
    const std::string today = U8(u8"<今日>");
    for (const std::string& f : forms) ReplaceAll(Text, f, today);
    // The day as a count of days from 1600-01-01, right-aligned in nine
    // columns, as the Hundegger files' header gives it.
    {
        using namespace std::chrono;
        const auto days = (sys_days{year{y} / m / d} - sys_days{year{1600} / 1 / 1}).count();
        const std::string number = std::to_string(days);
        const std::string field = std::string(number.size() < 9 ? 9 - number.size() : 0, ' ') + number;
        for (size_t at = Text.find(field); at != std::string::npos; at = Text.find(field, at + 1)) {
            const size_t end = at + field.size();
            if (end < Text.size() && Text[end] >= '0' && Text[end] <= '9') continue;
            Text.replace(end - number.size(), number.size(), today);
        }
    }
    // A time of day after the date: -hhmmss, hh:mm:ss or hh:mm.
    for (size_t at = Text.find(today); at != std::string::npos; at = Text.find(today, at + 1)) {
        size_t p = at + today.size();
        if (p < Text.size() && (Text[p] == '-' || Text[p] == ' ' || Text[p] == 'T' || Text[p] == '_')) ++p;
        while (p < Text.size() && Text[p] == ' ') ++p;
        size_t n = 0;
        if (pinned_detail::Digits(Text, p, 6)) n = 6;
        else if (pinned_detail::Digits(Text, p, 2) && p + 2 < Text.size() && Text[p + 2] == ':' &&
                 pinned_detail::Digits(Text, p + 3, 2)) {
            n = 5;
            if (p + 5 < Text.size() && Text[p + 5] == ':' && pinned_detail::Digits(Text, p + 6, 2)) n = 8;
        } else if (pinned_detail::Digits(Text, p, 1) && p + 1 < Text.size() && Text[p + 1] == ':' &&
                   pinned_detail::Digits(Text, p + 2, 2)) {
            n = 4;
            if (p + 4 < Text.size() && Text[p + 4] == ':' && pinned_detail::Digits(Text, p + 5, 2)) n = 7;
        }
        if (n > 0) Text.replace(p, n, U8(u8"<時刻>"));
    }
    return Text;
}

inline bool WritingPinnedOutputs() {
    const char* v = std::getenv("NUPERAKU_PIN_OUTPUTS");
    return v && *v;
}

namespace pinned_detail {

inline std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> out;
    std::istringstream in(Text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

inline std::map<std::string, std::string> KeptFiles(const std::filesystem::path& Dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(Dir, ec)) return out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out[std::filesystem::relative(e.path(), Dir).generic_string()] = bytes.str();
    }
    return out;
}

}  // namespace pinned_detail

// The kept files of KeptDir against the run's (masked) files: "" when they
// are the same; else, for each file that differs, the kept file and its
// first differing line (kept, then made), or that it is missing or new.
inline std::string PinnedDifferences(const TPinnedOutputs& Made, const std::string& KeptDir) {
    namespace fs = std::filesystem;
    const auto kept = pinned_detail::KeptFiles(fs::path(KeptDir));
    std::string out;
    for (const auto& [path, raw] : Made.Files) {
        const std::string made = PinnedMasked(raw, Made.Folders);
        const std::string file = KeptDir + "/" + path;
        const auto k = kept.find(path);
        if (k == kept.end()) {
            out += file + ": not kept (the run made it)\n";
            continue;
        }
        if (k->second == made) continue;
        const auto a = pinned_detail::Lines(k->second), b = pinned_detail::Lines(made);
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        out += file + ":" + std::to_string(i + 1) + ": differs\n  kept: " + (i < a.size() ? a[i] : "(end of file)") +
               "\n  made: " + (i < b.size() ? b[i] : "(end of file)") + "\n";
    }
    for (const auto& [path, bytes] : kept)
        if (!Made.Files.count(path)) out += KeptDir + "/" + path + ": kept, but the run made no such output\n";
    return out;
}

// The kept files of KeptDir made again from the run's: the folder holds
// exactly the run's (masked) files.
inline bool WritePinnedOutputs(const TPinnedOutputs& Made, const std::string& KeptDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(fs::path(KeptDir), ec);
    for (const auto& [path, raw] : Made.Files) {
        const fs::path file = fs::path(KeptDir) / path;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary);
        out << PinnedMasked(raw, Made.Folders);
        if (!out) return false;
    }
    return true;
}
