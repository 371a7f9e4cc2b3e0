#pragma once

#include <functional>
#include <memory>
#include <string>

#include "geometry/vector_math.h"
#include "platform/progress.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// What the joint placement needs from the layers around it: the error list
// entries and the error search of the error check (above), the re-set
// dialog and the progress window (widgets). Each is installed at start-up;
// without one the placement still runs: entries go into the list in their
// plain form, the search says once that it is not available, the dialog
// answers OK with the option as offered and progress is not shown.

class IJointPlacementErrors {
public:
    virtual ~IJointPlacementErrors() = default;
    virtual bool IsNewError(const TStringList& List, Byte Kind, Byte Floor, double Value, const TPoint2D& Point) = 0;
    // One entry as a line of the error list (done 0); Text, when not empty,
    // is its one added line.
    virtual std::string EntryText(Byte Kind, Byte Floor, Integer Member, double Value, const TPoint2D& Point,
                                  const std::string& Text) = 0;
    // The machining-combination search (mode 0) over the building into the list.
    virtual void RunErrorSearch(const BuildingModel& Building, TStringList& List, TProgressWindow& Progress) = 0;
    // The two thresholds (millimetres) of an error kind as the project sets them.
    virtual void Thresholds(Byte Kind, double& First, double& Second) = 0;
};
void SetJointPlacementErrors(IJointPlacementErrors* Errors);  // not owned; nullptr removes
IJointPlacementErrors* JointPlacementErrors();

constexpr const char* cErrorSearchNotAvailable = "エラー検索が使えません（エラーチェックが組み込まれていません）。";
// Adds an entry to List unless an equal one is there; a null list records
// nothing. Text, when not empty, is attached to the entry.
void AddPlacementError(TStringList* List, Byte Kind, Integer Member, const TPoint2D& Point, double Value, Byte Floor,
                       const std::string& Text = {});
// The thresholds of the installed error check; without one the built-in
// ones of the housing kinds (22: 12; 23: 12 and 35; 24: 12 and 45).
void PlacementErrorThresholds(Byte Kind, double& First, double& Second);
// The search of the installed error check over the building; without one the
// message once.
void RunPlacementErrorSearch(const BuildingModel& Building, TStringList& List, TProgressWindow& Progress);

// The 仕口再設定 dialog as the command fills and reads it.
struct TResetDialogRequest {
    std::string Caption = "仕口再設定";
    bool ShowOption = false;
    bool OptionChecked = false;
    std::string OptionCaption = "Ｎ値引用配置";
    int OptionWidth = 125;
    int DialogWidth = 181;
    TPoint2D At;  // screen point the dialog is centred on
};
// True for 確定; OptionChecked is read back.
using TResetDialogRunner = std::function<bool(TResetDialogRequest& Request)>;
void SetResetDialogRunner(TResetDialogRunner Runner);
bool RunResetDialog(TResetDialogRequest& Request);

// The progress window of one run (phases: joints, hardware, error search).
using TJointProgressFactory = std::function<std::unique_ptr<TProgressWindow>()>;
void SetJointProgressFactory(TJointProgressFactory Factory);
std::unique_ptr<TProgressWindow> MakeJointProgress();

// One-line notices to the user (the count of released locks, a scheme that
// cannot place yet). Without a sink nothing is shown.
using TJointNoticeSink = std::function<void(const std::string& Caption, const std::string& Text)>;
void SetJointNoticeSink(TJointNoticeSink Sink);
void ShowJointNotice(const std::string& Caption, const std::string& Text);
