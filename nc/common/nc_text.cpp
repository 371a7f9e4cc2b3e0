#include "nc/common/nc_text.h"

#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/text_field.h"

std::string NcMm1(double Inner) { return Format("%.1f", Inner / 100.0); }

std::string NcCutBytes(std::string_view S, size_t N) { return std::string(S.substr(0, Cp932FitLength(S, N))); }

bool NcIsSafeFileName(std::string_view Name) {
    if (Name.empty() || Name.front() == '.') return false;
    if (Name.find("..") != std::string_view::npos) return false;
    for (size_t i = 0; i < Name.size(); ++i) {
        const auto c = static_cast<unsigned char>(Name[i]);
        if (c < 0x20 || c == 0x7F) return false;
        // A trail byte of a double-byte character may be 0x5C; only a
        // single-byte "\" or "/" is a separator.
        if (IsCp932LeadByte(c) && i + 1 < Name.size()) {
            ++i;
            continue;
        }
        if (c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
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
