/*
 * Keeps version resources in a table in memory, keyed by file name. RegisterProgramVersion fills
 * the entry of the running program, TFileVersionInfo copies an entry into its fields, and the text
 * functions shorten a version to three parts. The program's version must therefore be registered
 * before GetVersionText can return more than an empty text.
 */
#include "core/paths/version_info.h"

#include <cstring>

#include "platform/files.h"
#include "platform/sysutils.h"

namespace {

// Built on first use, so a registration made during static initialization finds the table ready.
std::map<std::string, TVersionResource>& Registry() {
    static std::map<std::string, TVersionResource> r;
    return r;
}

// Same order as the fields array in TFileVersionInfo::Read, which pairs the two by index.
const char* const cKeys[7] = {"ProductVersion", "ProductName", "CompanyName", "OriginalFilename",
                              "FileDescription", "FileVersion", "InternalName"};

// Used both to store and to look up, so the two spellings agree: 0x0411, 0x04B0 and "FileVersion"
// give "\StringFileInfo\041104b0\FileVersion".
std::string StringPath(uint16_t language, uint16_t codePage, std::string_view key) {
    // The query wants lower-case digits; Format's %x writes upper case.
    return "\\StringFileInfo\\" +
           LowerCase(Format("%4.4x%4.4x", static_cast<int>(language), static_cast<int>(codePage))) + "\\" +
           std::string(key);
}

}  // namespace

void RegisterVersionResource(std::string_view FileName, const TVersionResource& Resource) {
    if (!Resource.HasFixed && !Resource.HasTranslation && Resource.Strings.empty())
        Registry().erase(std::string(FileName));
    else
        Registry()[std::string(FileName)] = Resource;
}

void RegisterProgramVersion(std::string_view Version) {
    uint32_t parts[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 4 && start <= Version.size(); ++i) {
        size_t dot = Version.find('.', start);
        std::string_view part = Version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // A part that is no number counts as 0, and the mask keeps each part within its 16-bit
        // half below.
        parts[i] = static_cast<uint32_t>(StrToIntDef(part, 0)) & 0xFFFF;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    TVersionResource r;
    r.HasFixed = true;
    r.Fixed.dwSignature = 0xFEEF04BD;
    r.Fixed.dwStrucVersion = 0x00010000;
    r.Fixed.dwFileVersionMS = r.Fixed.dwProductVersionMS = (parts[0] << 16) | parts[1];
    r.Fixed.dwFileVersionLS = r.Fixed.dwProductVersionLS = (parts[2] << 16) | parts[3];
    r.HasTranslation = true;
    r.Language = 0x0411;
    r.CodePage = 0x04B0;
    const std::string v = Format("%u.%u.%u.%u", parts[0], parts[1], parts[2], parts[3]);
    const std::string file = ExtractFileName(ProgramFileName());
    r.Strings[StringPath(r.Language, r.CodePage, "ProductVersion")] = v;
    r.Strings[StringPath(r.Language, r.CodePage, "FileVersion")] = v;
    r.Strings[StringPath(r.Language, r.CodePage, "ProductName")] = "ぬぺらく壁量";
    r.Strings[StringPath(r.Language, r.CodePage, "FileDescription")] = "ぬぺらく壁量";
    r.Strings[StringPath(r.Language, r.CodePage, "OriginalFilename")] = file;
    r.Strings[StringPath(r.Language, r.CodePage, "InternalName")] = file;
    RegisterVersionResource(ProgramFileName(), r);
}

void TFileVersionInfo::SetFileName(std::string_view Name) {
    // The same name does not read again; to pick up a later registration, call Read.
    if (Name == FileName) return;
    FileName = Name;
    Read();
}

void TFileVersionInfo::Read() {
    if (FileName.empty()) return;
    for (std::string* s : {&ProductVersion, &CompanyName, &OriginalFilename, &FileDescription, &FileVersion,
                           &InternalName, &ProductName})
        s->clear();
    auto it = Registry().find(FileName);
    // An unregistered file leaves the strings empty and is not counted in fReads.
    if (it == Registry().end()) return;
    ++fReads;
    const TVersionResource& r = it->second;
    if (r.HasFixed) std::memcpy(FixedInfo.data(), &r.Fixed, sizeof(r.Fixed));
    // Without a translation the strings stay empty; "UnKnown" marks only a key missing from a
    // resource that has one.
    if (!r.HasTranslation) return;
    std::string* fields[7] = {&ProductVersion,   &ProductName, &CompanyName, &OriginalFilename,
                              &FileDescription, &FileVersion, &InternalName};
    for (int i = 0; i < 7; ++i) {
        auto s = r.Strings.find(StringPath(r.Language, r.CodePage, cKeys[i]));
        *fields[i] = s == r.Strings.end() ? std::string("UnKnown") : s->second;
    }
}

std::string KolvantaVersionText(const TFileVersionInfo& Info) {
    TVSFixedFileInfo f;
    // FixedInfo is a plain byte array, so the block is copied out rather than read in place
    // through a cast.
    std::memcpy(&f, Info.FixedInfo.data(), sizeof(f));
    return Format("%u.%u.%u XRB", f.dwFileVersionMS >> 16, f.dwFileVersionMS & 0xFFFF, f.dwFileVersionLS >> 16);
}

std::string VersionTextOf(std::string_view Version) {
    std::string v(Version);
    size_t dots = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '.' && ++dots == 3) {
            v.resize(i);
            break;
        }
    }
    return v.empty() ? v : v + " XRB";
}

std::string GetVersionText() {
    TFileVersionInfo info;
    info.SetFileName(ProgramFileName());
    info.Read();
    return VersionTextOf(info.FileVersion);
}

// Without a label, Text keeps what the caller put in it.
void GetProgressText(const TStartupProgressLabel* Form, std::string& Text) {
    if (Form) Text = Form->Text();
}

void SetProgressText(TStartupProgressLabel* Form, std::string_view Text) {
    if (Form) Form->SetTextAndRepaint(Text);
}
