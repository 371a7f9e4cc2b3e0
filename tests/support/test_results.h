#pragma once

// The calculation results and warnings a test's building is calculated
// into, as the program keeps one pair beside its open building. One pair per
// test executable; a test that calculates clears or refills them itself.

#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"

inline TKeisanMain& TestResults() {
    static TKeisanMain results;
    return results;
}

inline TList_KeisanWarning& TestWarnings() {
    static TList_KeisanWarning warnings;
    return warnings;
}
