#pragma once

// TFileVersionInfo: the version strings of a program file. On this platform
// the version of the program comes from the build: the program registers it
// at start-up (RegisterProgramVersion with the build's version), and the
// version resource of any other file is what was registered for it, or none.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/types.h"

// The 52-byte fixed block of a version resource.
#pragma pack(push, 1)
struct TVSFixedFileInfo {
    uint32_t dwSignature = 0;
    uint32_t dwStrucVersion = 0;
    uint32_t dwFileVersionMS = 0;
    uint32_t dwFileVersionLS = 0;
    uint32_t dwProductVersionMS = 0;
    uint32_t dwProductVersionLS = 0;
    uint32_t dwFileFlagsMask = 0;
    uint32_t dwFileFlags = 0;
    uint32_t dwFileOS = 0;
    uint32_t dwFileType = 0;
    uint32_t dwFileSubtype = 0;
    uint32_t dwFileDateMS = 0;
    uint32_t dwFileDateLS = 0;
};
#pragma pack(pop)
static_assert(sizeof(TVSFixedFileInfo) == 52);

// A version resource as the query paths see it: "\" (the fixed block),
// "\VarFileInfo\Translation" and "\StringFileInfo\<lang><cp>\<key>".
struct TVersionResource {
    bool HasFixed = false;
    TVSFixedFileInfo Fixed;
    bool HasTranslation = false;
    uint16_t Language = 0;
    uint16_t CodePage = 0;
    std::map<std::string, std::string> Strings;  // full query path -> value
};

// Registers (or replaces) the resource of a file; an empty resource removes it.
void RegisterVersionResource(std::string_view FileName, const TVersionResource& Resource);
// The program file's resource from the build version "a.b.c" (or "a.b.c.d"):
// language 0411, code page 04b0, ProductName "ぬぺらく壁量".
void RegisterProgramVersion(std::string_view Version);

class TFileVersionInfo {
public:
    std::string FileName;
    std::string ProductVersion, CompanyName, OriginalFilename, FileDescription, FileVersion, InternalName,
        ProductName;
    std::array<uint8_t, 52> FixedInfo{};

    void SetFileName(std::string_view Name);
    void Read();
    // How many times Read reached the resource (for callers that cache).
    int ReadCount() const { return fReads; }

private:
    int fReads = 0;
};

// The first three parts of the file version joined by ".", then " XRB"
// (the version text stored in DataWork.ini [Version] Kolvanta).
std::string KolvantaVersionText(const TFileVersionInfo& Info);

// The version text of the window caption, the saved files and the reports:
// the first three dot-separated parts, then " XRB"; empty for an empty version.
std::string VersionTextOf(std::string_view Version);
// The same for the running program file.
std::string GetVersionText();

// The progress label of the start-up window; without one nothing happens.
class TStartupProgressLabel {
public:
    virtual ~TStartupProgressLabel() = default;
    virtual std::string Text() const = 0;
    virtual void SetTextAndRepaint(std::string_view Text) = 0;
};
void GetProgressText(const TStartupProgressLabel* Form, std::string& Text);
void SetProgressText(TStartupProgressLabel* Form, std::string_view Text);
