/*
 * Holds the four hooks through which the joint placement reaches the error check, the re-set
 * dialog, the progress window and the notice sink, and forwards calls to them. Each setter
 * replaces the hook in a file-level variable, and the matching call tests it and falls back to a
 * plain behaviour when it is empty. Hooks therefore have to be installed before the run that
 * should use them.
 */
#include "joints/services/placement_services.h"

#include "platform/sysutils.h"
#include "platform/service_seams.h"

namespace {
IJointPlacementErrors* gErrors = nullptr;
TResetDialogRunner gDialog;
TJointProgressFactory gProgress;
TJointNoticeSink gNotice;

std::string Num2(double v) { return FloatToStr(v); }
}  // namespace

void SetJointPlacementErrors(IJointPlacementErrors* Errors) {
    NoteSeam("JointPlacementErrors", Errors != nullptr);
    gErrors = Errors;
}
IJointPlacementErrors* JointPlacementErrors() { return gErrors; }

void AddPlacementError(TStringList* List, Byte Kind, Integer Member, const TPoint2D& Point, double Value, Byte Floor,
                       const std::string& Text) {
    if (!List) return;
    if (gErrors) {
        // An installed error check decides itself what counts as a repeat; the comparison of whole
        // lines further down is then not reached.
        if (!gErrors->IsNewError(*List, Kind, Floor, Value, Point)) return;
        List->Add(gErrors->EntryText(Kind, Floor, Member, Value, Point, Text));
        return;
    }
    // The error list's own layout: floor, done, kind, member, value, x, y,
    // the added lines with their count, not ticked.
    TStringList f;
    for (const std::string& v : {IntToStr(Floor), std::string("0"), IntToStr(Kind), IntToStr(Member), Num2(Value),
                                 Num2(Point.X), Num2(Point.Y)})
        f.Add(v);
    f.Add(Text.empty() ? "0" : "1");
    if (!Text.empty()) f.Add(Text);
    f.Add("0");
    const std::string text = f.CommaText();
    // Two entries are equal only when the whole line matches, so the same member and kind with
    // another value gives a second entry.
    if (List->IndexOf(text) < 0) List->Add(text);
}

void PlacementErrorThresholds(Byte Kind, double& First, double& Second) {
    if (gErrors) {
        gErrors->Thresholds(Kind, First, Second);
        return;
    }
    First = 12.0;
    // Kind 24 gives 12 and 45; a kind other than 23 and 24 gets 0 as its second threshold.
    Second = Kind == 23 ? 35.0 : Kind == 24 ? 45.0 : 0.0;  // bare: error kinds of the error check's settings
}

void RunPlacementErrorSearch(const BuildingModel& Building, TStringList& List, TProgressWindow& Progress) {
    if (gErrors) {
        gErrors->RunErrorSearch(Building, List, Progress);
        return;
    }
    ShowJointNotice("エラー検索", cErrorSearchNotAvailable);
}

void SetResetDialogRunner(TResetDialogRunner Runner) {
    NoteSeam("ResetDialogRunner", static_cast<bool>(Runner));
    gDialog = std::move(Runner);
}
bool RunResetDialog(TResetDialogRequest& Request) { return gDialog ? gDialog(Request) : true; }

void SetJointProgressFactory(TJointProgressFactory Factory) {
    NoteSeam("JointProgressFactory", static_cast<bool>(Factory));
    gProgress = std::move(Factory);
}
std::unique_ptr<TProgressWindow> MakeJointProgress() {
    if (gProgress) {
        // A factory may answer null; the null window then takes its place, so callers get an
        // object in either case.
        if (auto p = gProgress()) return p;
    }
    return std::make_unique<TNullProgressWindow>();
}

void SetJointNoticeSink(TJointNoticeSink Sink) {
    NoteSeam("JointNoticeSink", static_cast<bool>(Sink));
    gNotice = std::move(Sink);
}
void ShowJointNotice(const std::string& Caption, const std::string& Text) {
    if (gNotice) gNotice(Caption, Text);
}
