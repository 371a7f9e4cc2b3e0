#include "geometry/csv_fields.h"

#include "platform/mbcs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

inline unsigned char ByteAt(const std::string& S, size_t I) { return static_cast<unsigned char>(S[I]); }

// Passes one field (characters of code 32 and above up to a comma); returns
// the position of the comma, of a control character or of the end.
size_t PassField(const std::string& S, size_t I) {
    while (I < S.size() && ByteAt(S, I) >= 32 && S[I] != ',') I += Cp932CharSize(S, I);
    return I;
}

}  // namespace

void CsvFieldRange(const std::string& Text, int First, int Count, std::string& Result) {
    Result.clear();
    size_t i = 0;
    while (i < Text.size() && ByteAt(Text, i) >= 1 && ByteAt(Text, i) <= 31) i += Cp932CharSize(Text, i);
    for (int f = 0; f < First; ++f) {
        i = PassField(Text, i);
        if (i >= Text.size() || Text[i] != ',') return;  // the line has fewer fields
        ++i;
    }
    if (i >= Text.size()) return;
    if (Text[i] == '"') {
        size_t pos = i;
        Result = AnsiExtractQuotedStr(Text, pos, '"');
        return;
    }
    size_t start = i;
    for (int f = 0; f < Count; ++f) {
        i = PassField(Text, i);
        if (f + 1 < Count && i < Text.size() && Text[i] == ',')
            ++i;
        else
            break;
    }
    Result = Text.substr(start, i - start);
}

void ReplaceAllPairs(const std::string& Text, const TStringList& FromList, const TStringList& ToList,
                     std::string& Result) {
    Result = Text;
    for (int i = 0; i < FromList.Count(); ++i)
        Result = StringReplace(Result, FromList[i], ToList[i], rfReplaceAll | rfIgnoreCase);
}
