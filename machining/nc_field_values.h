#pragma once

#include <cstddef>
#include <string>

#include "platform/exceptions.h"

// A number an NC field cannot hold: no number at all (NaN, an infinity),
// more digits than the field has, or a sign it has no room for. The NC
// writers' formatters raise it instead of cutting the text to the field;
// the writer that was building a record names it, the NC run names the
// member and ends before anything replaces the previous output.
class ENcFieldValue : public EInOutError {
public:
    ENcFieldValue(double Value, size_t Width);

    double Value() const { return fValue; }
    size_t Width() const { return fWidth; }
    const std::string& Record() const { return fRecord; }
    // The first record named keeps its name: the innermost writer knows it best.
    void NameRecord(const std::string& Record);
    // The message naming the member (both empty: a building-wide record).
    std::string MessageFor(const std::string& Name, const std::string& Number) const;

private:
    double fValue;
    size_t fWidth;
    std::string fRecord;
};

// The value as the message shows it: "NaN", "+∞", "-∞", else its shortest
// exact text ("1e+300", "21474836.48").
std::string NcFieldValueText(double Value);

// What an NC run that ended on a refused field adds to its message.
constexpr const char* cNcFieldRefusedTail = "\n部材の寸法と仕口・金物の設定を確かめてください。";

// Runs Build; a field it refuses is named as a field of Record.
template <class F>
auto NcInRecord(const std::string& Record, F&& Build) -> decltype(Build()) {
    try {
        return Build();
    } catch (ENcFieldValue& E) {
        E.NameRecord(Record);
        throw;
    }
}
