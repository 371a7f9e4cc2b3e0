/*
 * Connects the automatic joint placement to the error search. Calls arriving through the
 * IJointPlacementErrors interface are passed to the global error check functions, and the search's
 * progress calls are turned into phases, positions and captions of the placement's window. The one
 * adapter object has static storage, so the pointer handed over by InstallJointPlacementErrors
 * stays valid until RemoveJointPlacementErrors replaces it with nullptr.
 */
#include "errorcheck/joint_placement_errors.h"

#include "core/paths/program_paths.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "joints/services/placement_services.h"
#include "platform/ini_file.h"

namespace {

// The search's progress steps shown through the placement's window.
class TSearchProgress : public TErrorSearchProgress {
public:
    explicit TSearchProgress(TProgressWindow& W) : fW(W) {}
    void SetMax(int Max) override {
        // Restarting the count lets the first StepIt of each phase show position 1. The phase
        // takes the latest message as its title, or the initial text if no message has come yet.
        fPos = 0;
        fW.BeginPhase(fText, Max);
    }
    void StepIt() override { fW.SetPosition(++fPos); }
    void SetMessage(const std::string& Text) override {
        fText = Text;
        fW.SetCaption(Text);
    }
    void MoveUp(int) override {}
    void Show() override {}
    void SetBusy(bool) override {}

private:
    TProgressWindow& fW;
    std::string fText = "エラー検索(初期化中)...";
    int fPos = 0;
};

class TJointPlacementErrors : public IJointPlacementErrors {
public:
    bool IsNewError(const TStringList& List, Byte Kind, Byte Floor, double Value, const TPoint2D& Point) override {
        // The leading :: is required: without it the name would resolve to this method, which
        // would call itself endlessly.
        return ::IsNewError(List, Kind, Floor, Value, Point);
    }
    std::string EntryText(Byte Kind, Byte Floor, Integer Member, double Value, const TPoint2D& Point,
                          const std::string& Text) override {
        TErrorData e = NewErrorEntry(Kind, Floor, Member, Value, Point);
        if (!Text.empty()) e.Items.Add(Text);
        return e.ToCommaText();
    }
    void RunErrorSearch(const BuildingModel& Building, TStringList& List, TProgressWindow& Progress) override {
        TSearchProgress p(Progress);
        ::RunErrorSearch(Building, 0, List, p);
    }
    void Thresholds(Byte Kind, double& First, double& Second) override {
        // The settings are built anew from the ini file on each call, so nothing is cached between
        // calls. The two values are copied out before the local set is destroyed.
        TErrorEnvSet set;
        TMemIniFile ini(gIniFile);
        ApplyMakerToErrorEnv(&ini, &set, gMetalPath);
        const TErrorEnv& e = set.GetEnv(Kind);
        First = e.Value1;
        Second = e.Value2;
    }
};

TJointPlacementErrors gErrors;

}  // namespace

void InstallJointPlacementErrors() { SetJointPlacementErrors(&gErrors); }
void RemoveJointPlacementErrors() { SetJointPlacementErrors(nullptr); }
