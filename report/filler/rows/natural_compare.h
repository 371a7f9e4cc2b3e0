#pragma once

// Labels of plan positions in reading order: numbers inside labels by value,
// everything else by the platform's CP932 byte order, so every machine
// sorts a report the same way.

#include <string_view>

// <0, 0, >0 as A sorts before, with or after B. The digit runs ("0"-"9",
// a "." inside a run) compare by value (1e-4) when the rest of both labels
// is the same and both hold as many runs; otherwise the byte order holds.
// A full-width digit is an ordinary character.
int NaturalCompare(std::string_view A, std::string_view B);
