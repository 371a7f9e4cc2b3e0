#pragma once

// Reading a written report back through pdftotext and pdfinfo: the text of
// a page, the page count, and the entries of its contents page.

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/shell_output.h"

inline std::string PdfText(const std::string& Pdf, int Page) {
    return ShellOutput("pdftotext -layout -f " + std::to_string(Page) + " -l " + std::to_string(Page) + " '" + Pdf +
                       "' - 2>/dev/null");
}

inline int PdfPages(const std::string& Pdf) {
    const std::string info = ShellOutput("pdfinfo '" + Pdf + "' 2>&1");
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

// One line of a contents page: "<number> <title>----- <page>".
struct TContentsEntry {
    int Number = 0;
    std::string Title;
    int Page = 0;
};

// The entries of a contents page in their order: the lines that start with
// a number and end with the page number after the title's leader of
// hyphens (which the header and footer lines lack).
inline std::vector<TContentsEntry> ContentsEntries(const std::string& Page) {
    const std::string wide = "\xE3\x80\x80";  // U+3000 in UTF-8
    auto skip = [&](const std::string& L, size_t p) {
        for (;;) {
            if (p < L.size() && L[p] == ' ') ++p;
            else if (L.compare(p, wide.size(), wide) == 0) p += wide.size();
            else return p;
        }
    };
    std::vector<TContentsEntry> out;
    size_t from = 0;
    while (from < Page.size()) {
        size_t end = Page.find('\n', from);
        if (end == std::string::npos) end = Page.size();
        std::string l = Page.substr(from, end - from);
        from = end + 1;
        while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
        size_t p = skip(l, 0);
        const size_t digits = p;
        while (p < l.size() && l[p] >= '0' && l[p] <= '9') ++p;
        if (p == digits) continue;
        TContentsEntry e;
        e.Number = std::atoi(l.c_str() + digits);
        p = skip(l, p);
        size_t tail = l.size();
        while (tail > p && l[tail - 1] >= '0' && l[tail - 1] <= '9') --tail;
        if (tail == l.size()) continue;
        e.Page = std::atoi(l.c_str() + tail);
        size_t title = tail;
        while (title > p && (l[title - 1] == '-' || l[title - 1] == ' ')) --title;
        if (title == p || l.find('-', title) >= tail) continue;
        e.Title = l.substr(p, title - p);
        out.push_back(e);
    }
    return out;
}

// The number the contents page prints before Title, 0 when no entry is
// Title itself.
inline int ContentsNumber(const std::string& Page, const std::string& Title) {
    for (const TContentsEntry& e : ContentsEntries(Page))
        if (e.Title == Title) return e.Number;
    return 0;
}

// The first page from First on whose text holds a line that starts with
// the chapter's number and title (its heading), 0 when none does.
inline int HeadingPage(const std::string& Pdf, int First, int Last, const TContentsEntry& E) {
    // The layout puts as many spaces after the number as its width needs.
    const std::string number = std::to_string(E.Number);
    for (int p = First; p <= Last; ++p) {
        const std::string text = PdfText(Pdf, p);
        for (size_t from = 0; from < text.size();) {
            size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            size_t s = from;
            while (s < end && text[s] == ' ') ++s;
            if (text.compare(s, number.size(), number) == 0) {
                size_t t = s + number.size();
                while (t < end && text[t] == ' ') ++t;
                if (t > s + number.size() && text.compare(t, E.Title.size(), E.Title) == 0) return p;
            }
            from = end + 1;
        }
    }
    return 0;
}
