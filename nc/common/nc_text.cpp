#include "nc/common/nc_text.h"

#include "nc/common/nc_numbers.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/text_field.h"

std::string NcMm1(double Inner) { return NcDecimal(Inner / 100.0, 1); }

std::string NcCutBytes(std::string_view S, size_t N) { return std::string(S.substr(0, Cp932FitLength(S, N))); }

bool NcIsSafeFileName(std::string_view Name) {
    if (!IsPlainFileName(Name, ":")) return false;
    // A ".." inside a name is refused too; after the check above every '.'
    // is a character of its own.
    return Name.find("..") == std::string_view::npos;
}

void NcSaveLines(const TStringList& Lines, const std::string& FileName) {
    std::string bytes;
    for (int i = 0; i < Lines.Count(); ++i) {
        bytes += Lines[i];
        bytes += "\r\n";
    }
    // Through a temporary file and a rename: a failed write keeps the previous
    // file whole and leaves no partial file under the final name.
    SaveFileBytes(FileName, bytes);
}

void NcMoveDistinctRecords(TStringList& Records, TStringList& Lines) {
    for (int i = Records.Count() - 1; i >= 1; --i)
        for (int j = 0; j < i; ++j)
            if (SameText(Records[j], Records[i])) {
                Records.Delete(i);
                break;
            }
    for (int i = 0; i < Records.Count(); ++i) Lines.Add(Records[i]);
    Records.Clear();
}
