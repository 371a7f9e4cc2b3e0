#pragma once

// The standard output of a shell command, for tests that check a written
// file with a command-line tool (pdftotext, pdfinfo, lha); empty when the
// command cannot start.

#include <cstdio>
#include <string>

inline std::string ShellOutput(const std::string& Command) {
    std::string out;
    if (FILE* p = popen(Command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}
