#pragma once

#include <array>
#include <cstdint>
#include <string>

class TKolvantaIni;

// What the NC output knows of each NC kind, one row per kind: the writer
// forms the dispatch calls, whether the kind has a writer at all, the
// maker's checking program and whether the writer takes its machining
// steps through the maker's processing list ("_加工").

// A maker's checking program: its folder and program keys in the section
// "NCCheckExe" of the program ini, and the name told when it is missing.
struct TNcChecker {
    std::string TKolvantaIni::*Folder;
    std::string TKolvantaIni::*Program;
    const char* MissingName;
};

// A writer form that takes the place of a kind's first form for the
// hardware makers of the two types (TMetalMaker::Kind).
struct TNcMakerVariant {
    std::array<int, 2> MetalMakerTypes;
    const char* Form;
};

struct TNcKindRow {
    uint8_t Kind = 0;
    // In calling order; the first one collects. Unused places are null.
    std::array<const char*, 2> Forms{};
    const TNcMakerVariant* Variant = nullptr;
    // A kind whose writer is not designed yet answers "not available" even
    // when something registered under its form.
    bool HasWriter = true;
    const TNcChecker* Checker = nullptr;
    // The code-record makers translate each step by the list; the two
    // トステム writers pass only the codes its first line names.
    bool ProcessingList = false;
};

// The rows of kinds 1 to 20, in kind order.
extern const std::array<TNcKindRow, 20> cNcKindRows;
// The row of Kind; null outside 1..20.
const TNcKindRow* NcKindRow(int Kind);
