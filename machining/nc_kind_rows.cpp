/*
 * Holds the table that ties the 20 NC kinds to their writer forms, checking programs and output
 * options. The checker entries store pointers to settings members, not paths, so the table stays
 * constant while the paths come from whichever settings object a caller applies them to. NcKindRow
 * finds a row by position, which works because the compile-time check below the table refuses rows
 * out of kind order.
 */
#include "machining/nc_kind_rows.h"

#include "core/settings/nc_kinds.h"
#include "core/settings/program_ini.h"

namespace {

constexpr TNcChecker cNcCheckJ{&TKolvantaIni::NCCheckJPath, &TKolvantaIni::NCCheckJExe, "NCCheckJ.exe"};
constexpr TNcChecker cShinxCheck{&TKolvantaIni::ShinxCheckPath, &TKolvantaIni::ShinxCheckExe, "ShinxCheck.exe"};
constexpr TNcChecker cDeriziCheck{&TKolvantaIni::DeriziCheckPath, &TKolvantaIni::DeriziCheckExe, "DeriziCheck.exe"};
constexpr TNcChecker cShinxSumiCheck{&TKolvantaIni::ShinxSumiCheckPath, &TKolvantaIni::ShinxSumiCheckExe,
                                     "ShinxSumiCheck.exe"};

// 田辺鉄工所 with the hardware makers of types 2 and 4: their own code-record
// form.
constexpr TNcMakerVariant cTanabeHardwareMakerForm{{2, 4}, "OU004"};

}  // namespace

// Fields a row leaves out keep the defaults of TNcKindRow: a writer, no checker, no variant, no
// processing list.
constexpr std::array<TNcKindRow, 20> cNcKindRows = {{
    {.Kind = kNcJonan, .Forms = {"OU008"}, .Checker = &cNcCheckJ, .ProcessingList = true},
    {.Kind = kNcTanabe,
     .Forms = {"OU001"},
     .Variant = &cTanabeHardwareMakerForm,
     .Checker = &cNcCheckJ,
     .ProcessingList = true},
    {.Kind = kNcShinx, .Forms = {"OU002"}, .Checker = &cShinxCheck},
    {.Kind = kNcTostem, .Forms = {"OU003"}, .Checker = &cDeriziCheck, .ProcessingList = true},
    {.Kind = kNcTostemTS, .Forms = {"OU005"}, .Checker = &cDeriziCheck, .ProcessingList = true},
    {.Kind = kNcShinxSumitsuke, .Forms = {"OU006"}, .Checker = &cShinxSumiCheck},
    {.Kind = kNcHundegger, .Forms = {"OU007"}},
    {.Kind = kNcHidaka, .Forms = {"OU009"}, .ProcessingList = true},
    {.Kind = kNcNaigaiHagara, .Forms = {"OU010"}},
    {.Kind = kNcMarunaka, .Forms = {"OU011"}},
    {.Kind = kNcMiyakawa, .Forms = {"OU012"}, .HasWriter = false},
    {.Kind = kNcMarunakaTW, .Forms = {"OU013"}},
    {.Kind = kNcMarunakaKuretec, .Forms = {"OU014"}},
    {.Kind = kNcHagaraLink, .Forms = {"OU015"}, .HasWriter = false},
    {.Kind = kNcNaigaiHagaraLink, .Forms = {"OU015"}, .HasWriter = false},
    {.Kind = kNcHundeggerDaitec, .Forms = {"OU016"}},
    {.Kind = kNcMiyakawaTW, .Forms = {"OU017"}, .HasWriter = false},
    {.Kind = kNcHeian, .Forms = {"OU018"}, .HasWriter = false},
    {.Kind = kNcHeianHagara, .Forms = {"OU019"}, .HasWriter = false},
    // The kind-10 writer prepares and writes after it; it never collects.
    {.Kind = kNcMiyakawaNew, .Forms = {"OU020", "OU011"}, .HasWriter = false},
}};
static_assert(
    [] {
        // Index 0 must hold kind 1 and index 19 kind 20; swapping two rows or changing a kind
        // constant stops the build.
        for (size_t i = 0; i < cNcKindRows.size(); ++i)
            if (cNcKindRows[i].Kind != i + 1) return false;
        return true;
    }(),
    "one row per kind, in kind order");

const TNcKindRow* NcKindRow(int Kind) {
    // Tested while still a signed int, so 0 and negative kinds cannot wrap to a large index;
    // callers must handle null.
    if (Kind < 1 || Kind > static_cast<int>(cNcKindRows.size())) return nullptr;
    return &cNcKindRows[static_cast<size_t>(Kind - 1)];
}
