/*
 * Answers whether a named menu feature is on, finds the data root and the project name, and turns
 * folder texts from a stored macro form into real paths and back. The work is done by functions
 * that take their folders as arguments; the thin wrappers at the end feed them the program
 * globals, so gAppPath, gDataDir and gAppDir must be set before those wrappers are called. Macro
 * searches and separator swaps step by whole CP932 characters. A separate counter keeps track of
 * nested requests to hold back redrawing.
 */
#include "core/settings/feature_switches.h"

#include <iterator>

#include "core/text/numeric_helpers.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

// Names are compared byte for byte, so case and spelling must match exactly. A row set to false
// cannot simply be dropped: EvalFeatureSwitch takes an unlisted name as on, so removing the
// ZEBO_NUKI row would turn that feature on.
constexpr FeatureSwitch cSwitches[] = {
    {"TOKAVERU_HOLEDOWN", true},
    {"TOKAVERU_ERR_ALLKAKO", true},
    {"TOKAVERU_SOKUKAKO", true},
    {"ZEBO_TUMA", true},
    {"ZEBO_WALLDTL", true},
    {"ZEBO_OPENDTL", true},
    {"ZEBO_SAVENEW", true},
    {"ZEBO_DTLD_1", true},
    {"ZEBO_GRID", true},
    {"ZEBO_DANMENAUTO", true},
    {"ZEBO_HIUCHI_DTL", true},
    {"TOKAVERU_KAKOAUTO", true},
    {"ZEBO_COLMMOVEM", true},
    {"ZEBO_KAKOSWAP", true},
    {"TOKAVERU_HOLOUTL", true},
    {"ZEBO_DANMEN_INPUT", true},
    {"TOKAVERU_BEAMCHANGE_UNITE", true},
    {"TOKAVERU_PDFOUT", true},
    {"PIMALUNE_BUILD_HENSYU", true},
    {"PIMALUNE_MASTER_BACKUP", true},
    {"PIMALUNE_OPENMASTER_CHANGE", true},
    {"PIMALUNE_INPUT_LINE", true},
    {"PIMALUNE_INPUT_RECT", true},
    {"PIMALUNE_INPUT_CIRCLE", true},
    {"ZEBO_COLM_DTLA", true},
    {"ZEBO_KEISAN_MASTER", true},
    {"ZEBO_KEISAN_ENV", true},
    {"ZEBO_KEISAN_INP", true},
    {"ZEBO_KEISAN_GO", true},
    {"ZEBO_ZUMEN_MOVE", true},
    {"TOKAVERU_DANSTOP", false},
    {"TOKAVERU_DUMMYWOOD", false},
    {"ZEBO_USES_GNVR", false},
    {"ZEBO_USES_GNJS", false},
    {"ZEBO_GORMEL", false},
    {"ZEBO_MABAUKE", false},
    {"ZEBO_BORD", false},
    {"ZEBO_DOUBUCHI", false},
    {"ZEBO_TUMANAME", false},
    {"ZEBO_NUKI", false},
    {"ZEBO_MABASHIRA", false},
    {"ZEBO_SYAKURI", false},
    {"ZEBO_IRISUMITYOUSE", false},
    {"ZEBO_VOLTRANE", false},
    {"ZEBO_ROPLONLYDEL", false},
    {"ZEBO_DTLD_R", false},
    {"ZEBO_BEAMS_COMB", false},
    {"ZEBO_BUZAIMOVE", false},
    {"TOKAVERU_DABOHOLE", false},
    {"TOKAVERU_COLMBOLT", false},
    {"ZEBO_JISTDTL", false},
    {"ZEBO_BUZAIEDGE_1", false},
    {"ZEBO_TARUINPPP", false},
    {"ZEBO_GRID-ELSE", false},
    {"ZEBO_ROSU_INPKETA", false},
    {"ZEBO_BOAR_INP", false},
    {"ZEBO_BOAR_EDGE", false},
    {"ZEBO_FLPLNUMCHG", false},
    {"ZEBO_ROPLAUTO", false},
    {"ZEBO_ROPLHEIGHT", false},
    {"ZEBO_OUTLAUTO", false},
    {"ZEBO_USES_DXF", false},
    {"ZEBO_DANSTPAUTO", false},
    {"TOKAVERU_DANNETSU_ZAHORI", false},
    {"ZEBO_HAGARAZAICHG", false},
    {"ZEBO_DAMYSELECT", false},
    {"DUVEK_NOPROCSELECT", false},
    {"ZEBO_NOSEDTL", false},
    {"ZEBO_GABLDTL", false},
    {"ZEBO_EDGEKANE", false},
    {"ZEBO_PANEL", false},
    {"ZEBO_DANNAMECHG", false},
    {"ZEBO_PRINTSELECT", false},
    {"SAKOLINE_DVALUE", false},
    {"ZEBO_FLPLSANE_CUT", false},
    {"ZEBO_HAFU", false},
    {"TOKAVERU_DANMEN_ADD", false},
    {"TOKAVERU_LOAD_ADJUST", false},
    {"TOKAVERU_SECTIONCOMPUTE", false},
    {"ZEBO_TMPLINP", false},
    {"ZEBO_BASEPULL", false},
    {"ZEBO_ROSUBUZAIAUTO", false},
    {"TOKAVERU_MENU_UNITE", false},
    {"TOKAVERU_COLM_WINLOSE", false},
    {"TOKAVERU_COLM_DIVCOMP", false},
    {"ZEBO_ROOF_RESETBUZAI", false},
    {"YUVEP_CONVERT", false},
    {"PIMALUNE_PANELWALL_STANDARD", false},
    {"ZEBO_DXFOUTPUT", false},
    {"ZEBO_COLM_NEWPRIOR", false},
    {"TOKAVERU_DANSET_CSVOUT", false},
    {"ZEBO_USES_NKTN", false},
    {"ZEBO_DVALUE_CSV", false},
    {"D006071019001_46_3", false},
    {"D006071019001_17_2", false},
    {"D006071203001_18_1", false},
    {"ZEBO_KISO_NEW", false},
    {"TOKAVERU_UNROCKALL", false},
    {"TOKAVERU_INCLINE_CEILLING", false},
    {"ZEBO_ROPL_MOVE", false},
    {"ZEBO_FLPL_EDGE", false},
    {"PIMALUNE_KORO", false},
    {"PIMALUNE_KEEP", false},
    {"JIDOU_FUSEZU", false},
    {"QUIRVA_WALLNAME", false},
    {"QUIRVA_WALLEDGE_DIVI", false},
    {"QUIRVA_SYAK_INPUT", false},
    {"QUIRVA_HISASHI_INPUT", false},
    {"QUIRVA_PANELWALL", false},
    {"QUIRVA_PANELWALL_MENZAICUT", false},
    {"PIMALUNE_MOJIDEL", false},
    {"ZEBO_HOKYOCOLM", false},
    {"ZEBO_RIKUROSU", false},
    {"PIMALUNE_TMPOFSB", false},
    {"QUIRVA_KUMITATEZU_LABELOUT", false},
    {"VaskeliHome_Hagara", false},
    {"ZEBO_SUJI_CHG", false},
    {"QUIRVA_FLPLHIGHCHG", false},
    {"QUIRVA_PANELWALL_VEMRA", false},
    {"ZEBO_FLPLSANE_SWAP", false},
    {"ZEBO_FLPLCOMPDIV", false},
    {"ZEBO_ROSU_NOKICHG", false},
    {"QUIRVA_FLSP", false},
    {"ZEBO_KASAGI", false},
    {"ROPL_AREA", false},
    {"TOKAVERU_DESUMITYOSEI_DRAW", false},
    {"ZEOB_GOHAN_PLUS", false},
    {"QUIRVA_FLPL_CUTRYO", false},
    {"QUIRVA_WALLSWAP", false},
    {"QUIRVA_FLPL_ITAGROUP", false},
    {"TARU_EDGETYPE", false},
    {"TARU_DIVIJOINT", false},
    {"QUIRVA_BUZAIDTL_DAN", false},
    {"ZEBO_TARU_YOKOAUTO", false},
    {"ZEBO_TSUUKISO", false},
    {"QUIRVA_KERABA_CUT", false},
    {"TESSAPLY_CONVERT", false},
    {"QUIRVA_BEAMBOLT_UD", false},
    {"QUIRVA_PANELWALL_TUSOL", false},
    {"QUIRVA_BUZAIEDGE_DAN", false},
    {"DUVEK_FLPLCUTSLANT", false},
    {"PIMALUNE_TUCKSEALPRINT", false},
    {"QUIRVA_JOPEN_FRAME", false},
};
static_assert(std::size(cSwitches) == 143);

// Replaces the first occurrence of token, matching on character starts.
std::string ReplaceFirst(std::string_view text, std::string_view token, std::string_view by) {
    // An empty token leaves the text alone, so compressing with an empty DataDir puts no project
    // macro into it.
    if (token.empty()) return std::string(text);
    int p = AnsiPos(token, text);
    if (p == 0) return std::string(text);
    // AnsiPos counts from 1 and gives 0 for no match, hence p - 1: a token found at p = 4 keeps
    // the first 3 bytes, and the copy resumes at offset 3 plus the token's size.
    std::string out(text.substr(0, static_cast<size_t>(p - 1)));
    out += by;
    out += text.substr(static_cast<size_t>(p - 1) + token.size());
    return out;
}

// Replaces one separator by another, walking characters (a trail byte can
// be 0x5C).
std::string SwapSeparators(std::string_view text, char from, char to) {
    std::string out(text);
    // One byte replaces one byte, so the length and the character starts stay as they were while
    // the loop edits in place.
    for (size_t i = 0; i < out.size(); i += Cp932CharSize(out, i))
        if (out[i] == from) out[i] = to;
    return out;
}

}  // namespace

// A counter rather than a flag, so that suspensions can nest: after two SuspendRedraw calls and
// one ResumeRedraw it is still 1 and painting stays off. Each suspend needs its own resume, also
// when an exception leaves the code between them.
Integer gRedrawSuspend = 0;

// The returned array is static, so it stays valid for the whole run and is not the caller's to
// free.
const FeatureSwitch* FeatureSwitches(int& Count) {
    Count = static_cast<int>(std::size(cSwitches));
    return cSwitches;
}

bool EvalFeatureSwitch(std::string_view Expression) {
    // One prefix at most is taken off. "N_ZEBO_GRID" looks up ZEBO_GRID, which is on, and gives
    // false; "N_ZEBO_NUKI" gives true. An unlisted name behind the prefix counts as on first and
    // so comes out false.
    bool invert = Expression.size() >= 2 && Expression[0] == 'N' && Expression[1] == '_';
    std::string_view name = invert ? Expression.substr(2) : Expression;
    bool state = true;
    for (const auto& s : cSwitches)
        if (name == s.Name) {
            state = s.State;
            break;
        }
    return invert ? !state : state;
}

std::string InitDataPathIn(std::string_view AppPath) {
    if (AppPath.empty()) throw EInOutError("プログラムフォルダが決まっていません。");
    const std::string app = IncludeTrailingPathDelimiter(AppPath);
    TKolvantaIni ini;
    ini.Read(app);
    std::string dataPath = ini.DataPath;
    if (dataPath.empty()) dataPath = app + "Data/";
    const std::string data = app + "Data";
    // This folder is made under the program folder even when the ini names another data root; the
    // root that is returned is not checked here.
    if (!DirectoryExists(data) && !CreateDir(data))
        throw EInOutError(Format("フォルダ %s を作成できません。", data));
    return dataPath;
}

std::string ProjectNameOf(std::string_view DataDir) {
    // The trailing delimiter has to go first, or the part after the last one would be empty:
    // "/d/P1/" becomes "/d/P1" and then "P1".
    std::string dir = ExcludeTrailingPathDelimiter(DataDir);
    return Cp932Cut(ExtractFileName(dir), 255);
}

std::string ExpandPathMacrosIn(std::string_view Text, std::string_view DataDir, std::string_view AppDir) {
    // The macros themselves hold a '\', so they must be replaced before the separators are
    // swapped; afterwards they would no longer match.
    std::string s = ReplaceFirst(Text, "(\\物件)", DataDir);
    s = ReplaceFirst(s, "(\\SYSTEM)", AppDir);
    return SwapSeparators(s, '\\', '/');
}

std::string CompressPathMacrosIn(std::string_view Text, std::string_view DataDir, std::string_view AppDir) {
    // The project folder may lie inside the program folder, so it is tried first. With AppDir
    // "/app" and DataDir "/app/P1", the text "/app/P1/x" becomes "(\物件)\x"; the other order would
    // consume "/app" and the project would no longer be found.
    std::string s = ReplaceFirst(Text, DataDir, "(\\物件)");
    s = ReplaceFirst(s, AppDir, "(\\SYSTEM)");
    return SwapSeparators(s, '/', '\\');
}

std::string NearestExistingFolder(std::string_view Path) {
    std::string s(Path);
    // With only "/a" existing, "/a/b/c" is cut to "/a/b" and then "/a". A missing name without '/'
    // comes back unchanged, so the result is not proof that the folder exists.
    while (!s.empty() && !DirectoryExists(s)) {
        size_t cut = s.rfind('/');  // '/' is never a trail byte
        if (cut == std::string::npos) break;
        s.erase(cut);
    }
    return s;
}

void SuspendRedraw() { IncInt(gRedrawSuspend); }
void ResumeRedraw() { DecInt(gRedrawSuspend); }

// When InitDataPathIn raises, the assignment does not happen and gDataPath keeps its earlier
// value.
void InitDataPath() { gDataPath = InitDataPathIn(gAppPath); }
std::string GetProjectName() { return ProjectNameOf(gDataDir); }
std::string ExpandPathMacros(std::string_view Text) { return ExpandPathMacrosIn(Text, gDataDir, gAppDir); }
std::string CompressPathMacros(std::string_view Text) { return CompressPathMacrosIn(Text, gDataDir, gAppDir); }
