/*
 * Routes each step of an NC output run to the writers that the row of the NC kind names. Factories
 * sit in one program-wide registry, while the writer instances belong to a TNcOutputRun and are
 * created by PrepareNcOutputByKind, so prepare has to come first. Collecting, refusing and
 * counting ask the first form only; writing, committing, settling and taking uncoded hardware go
 * through every form in order. RunNcChecker stands apart from the run and starts the maker's
 * checking program.
 */
#include "machining/nc_dispatch.h"

#include <cerrno>

#include "core/paths/program_paths.h"
#include "core/settings/nc_kinds.h"
#include "core/settings/program_ini.h"
#include "machining/nc_kind_rows.h"
#include "model/services/edit_services.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

// A function-local static is built on first use, so a registration made during static
// initialization finds the map ready whatever the order of the source files.
std::map<std::string, TNcWriterFactory>& Registry() {
    static std::map<std::string, TNcWriterFactory> r;
    return r;
}

// False for a kind without a row too; callers test for the row themselves.
bool KindWithoutWriter(uint8_t Kind) {
    const TNcKindRow* row = NcKindRow(Kind);
    return row && !row->HasWriter;
}

}  // namespace

// Registering a name again replaces its factory; writers that a run already holds are unaffected.
void RegisterNcWriter(const std::string& FormName, TNcWriterFactory Factory) {
    Registry()[FormName] = std::move(Factory);
}

void UnregisterNcWriter(const std::string& FormName) { Registry().erase(FormName); }

bool IsNcWriterRegistered(const std::string& FormName) { return Registry().count(FormName) != 0; }

std::vector<std::string> NcWriterFormsOfKind(uint8_t Kind, int MetalMakerType) {
    const TNcKindRow* row = NcKindRow(Kind);
    if (!row) return {};
    std::vector<std::string> forms;
    for (const char* f : row->Forms)
        if (f) forms.emplace_back(f);
    // The variant takes the place of the first form and leaves the later ones, so a row with a
    // variant needs at least one form for front() to be valid.
    if (const TNcMakerVariant* v = row->Variant)
        if (MetalMakerType == v->MetalMakerTypes[0] || MetalMakerType == v->MetalMakerTypes[1]) forms.front() = v->Form;
    return forms;
}

INcWriter* TNcOutputRun::Writer(const std::string& FormName) {
    // Uses find because operator[] would add an empty slot for an unknown name.
    auto it = fWriters.find(FormName);
    return it == fWriters.end() ? nullptr : it->second.get();
}

void PrepareNcOutputByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set) {
    // Tested before the row lookup, since a kind without a row returns quietly and an unset maker
    // has to be reported.
    if (Kind == kNcNone) throw EServiceNotAvailable(cNcMakerNotSetMessage);
    if (!NcKindRow(Kind)) return;
    if (KindWithoutWriter(Kind)) throw EServiceNotAvailable(cNcKindNotAvailableMessage);
    std::vector<std::string> forms = NcWriterFormsOfKind(Kind, Run.fMetalMakerType);
    // Every form of the kind must be there before any of them starts.
    for (const std::string& f : forms)
        if (!IsNcWriterRegistered(f)) throw EServiceNotAvailable(cNcKindNotAvailableMessage);
    for (const std::string& f : forms) {
        // A second prepare on the same run reuses the instance. If the factory yields nothing, the
        // slot stays null and Writer answers nullptr for it, as for a form never prepared.
        auto& slot = Run.fWriters[f];
        if (!slot) slot = Registry()[f](Run.fBuilding);
        if (!slot) throw EServiceNotAvailable(cNcKindNotAvailableMessage);
        slot->PrepareNcOutput(Set);
    }
}

namespace {

// The writer of a later step; a step without its prepare is a caller's fault.
INcWriter& RunWriter(TNcOutputRun& Run, const std::string& Form) {
    INcWriter* w = Run.Writer(Form);
    if (!w) throw EServiceNotAvailable(cNcKindNotAvailableMessage);
    return *w;
}

}  // namespace

bool CollectNcMembersByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set, bool IsPost, const TErrorEnvSet& ErrorEnv,
                            TKakoData& Kako, void* Extra, int MemberNumber) {
    if (!NcKindRow(Kind)) return true;
    std::vector<std::string> forms = NcWriterFormsOfKind(Kind, Run.MetalMakerType());
    // Kind 20 collects with its own writer only; the kind-10 writer writes empty.
    INcWriter& w = RunWriter(Run, forms.front());
    // Set before the collect call because the writer reads it through MemberNumber during that
    // step.
    w.SetMemberNumber(MemberNumber);
    bool r = w.CollectNcMembers(Set, IsPost, ErrorEnv, Kako, Extra);
    // For the other kinds the writer's answer is dropped, so a false from it does not reach the
    // caller; an exception does.
    return Kind == kNcMiyakawaNew ? r : true;
}

int MemberNumberOfName(const std::string& Name) {
    std::string digits;
    for (char c : Name)
        if (c >= '0' && c <= '9') digits += c;
    // Leading zeros do not count towards the nine digits, which keep stoi within int: "K0012"
    // gives 12, and ten digits starting with 1 give 0. Digits are joined across letters, so "2K15"
    // gives 215. A name of zeros alone also gives 0.
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos || digits.size() - first > 9) return 0;
    return std::stoi(digits.substr(first));
}

std::string NcMemberRefusedByKind(TNcOutputRun& Run, uint8_t Kind, const TKakoData& Kako) {
    if (!NcKindRow(Kind)) return {};
    return RunWriter(Run, NcWriterFormsOfKind(Kind, Run.MetalMakerType()).front()).RefusedMemberReason(Kako);
}

std::vector<std::string> TakeUncodedHardwareByKind(TNcOutputRun& Run, uint8_t Kind) {
    std::vector<std::string> ends;
    if (!NcKindRow(Kind)) return ends;
    // A form without an instance is skipped here, not raised as in RunWriter. Taking empties the
    // writer's list, so a second call returns only what was collected since.
    for (const std::string& f : NcWriterFormsOfKind(Kind, Run.MetalMakerType()))
        if (INcWriter* w = Run.Writer(f))
            for (std::string& e : w->TakeUncodedHardware()) ends.push_back(std::move(e));
    return ends;
}

int WrittenMemberCountByKind(TNcOutputRun& Run, uint8_t Kind) {
    if (!NcKindRow(Kind)) return -1;
    const std::vector<std::string> forms = NcWriterFormsOfKind(Kind, Run.MetalMakerType());
    // A run not yet prepared also answers -1, the same as a writer that does not count.
    INcWriter* w = forms.empty() ? nullptr : Run.Writer(forms.front());
    return w ? w->WrittenMemberCount() : -1;
}

void WriteNcFilesByKind(TNcOutputRun& Run, uint8_t Kind, TNCSet& Set, std::string& Path, uint8_t Flag) {
    if (!NcKindRow(Kind)) return;
    // All forms share Path, so a folder changed by one writer is what the next one receives. A
    // form that was not prepared raises.
    for (const std::string& f : NcWriterFormsOfKind(Kind, Run.MetalMakerType()))
        RunWriter(Run, f).WriteNcFiles(Set, Path, Flag);
}

void CommitNcOutputByKind(TNcOutputRun& Run, uint8_t Kind) {
    if (!NcKindRow(Kind)) return;
    // Forms without an instance are passed over, so committing a run that was never prepared does
    // nothing.
    for (const std::string& f : NcWriterFormsOfKind(Kind, Run.MetalMakerType()))
        if (INcWriter* w = Run.Writer(f)) w->CommitNcOutput();
}

void SettleNcOutputByKind(TNcOutputRun& Run, uint8_t Kind, const std::string& Folder) {
    if (!NcKindRow(Kind)) return;
    for (const std::string& f : NcWriterFormsOfKind(Kind, Run.MetalMakerType()))
        if (INcWriter* w = Run.Writer(f)) w->SettleNcOutput(Folder);
}

bool RunNcChecker(int NcKind, const std::string& Parameters, std::string& Missing, const TNcCheckerHost* Host) {
    Missing.clear();
    TKolvantaIni ini;
    ini.Read(gAppPath);
    const TNcKindRow* row = NcKindRow(NcKind);
    if (!row || !row->Checker) return false;
    // The row holds member pointers that pick this maker's settings out of ini. Folder and program
    // are joined without a separator, so the folder has to end in '/'.
    const std::string& folder = ini.*row->Checker->Folder;
    const std::string& program = ini.*row->Checker->Program;
    // Only an absolute folder names a program: a bare name would run
    // whatever the current folder or the search path holds.
    const std::string path = folder + program;
    if (folder.empty() || folder.front() != '/' || program.empty() || !FileExists(path)) {
        Missing = row->Checker->MissingName;
        return true;
    }
    if (Host && Host->EnableOwner) Host->EnableOwner(false);
    int rc = 0;
    try {
        std::function<void()> idle;
        if (Host && Host->Idle) idle = Host->Idle;
        // Kinds 4 and 5 hand over several files joined by CR: one argument each.
        std::vector<std::string> args;
        size_t from = 0;
        for (size_t cr; (cr = Parameters.find('\r', from)) != std::string::npos; from = cr + 1)
            args.push_back(Parameters.substr(from, cr - from));
        // The piece after the last CR, or the whole text when there is none: "a\rb" gives "a" and
        // "b", and empty Parameters still give one empty argument.
        args.push_back(Parameters.substr(from));
        rc = RunProgram(path, args, folder, true, idle);
    } catch (...) {
        // The owner must be enabled again on this path too, or it would stay disabled after the
        // exception leaves.
        if (Host && Host->EnableOwner) Host->EnableOwner(true);
        throw;
    }
    if (Host && Host->EnableOwner) Host->EnableOwner(true);
    // A nonzero result is reported here and still answers false, because true is kept for a
    // program that is not set or not found.
    if (rc != 0) MessageDlg(program + " を起動できませんでした。", mtError, {mbOK});
    return false;
}
