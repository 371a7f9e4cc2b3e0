#include "calc/results/basics/keisan_progress.h"
#include "platform/service_seams.h"

namespace {

class TSilentProgressWin : public TKeisanProgressWin {
public:
    void SetBar(int, int, bool) override {}
    void ShowNow() override {}
    void SetMessage(std::string_view) override {}
    void StepMessage(std::string_view) override {}
    void MoveBelowOwnHeight() override {}
};

TKeisanProgressFactory& Factory() {
    static TKeisanProgressFactory factory;
    return factory;
}

// A count rather than a flag, so nested quiet scopes work: windows return only when the last one
// ends.
int gQuiet = 0;

}  // namespace

void SetKeisanProgressFactory(TKeisanProgressFactory F) {
    NoteSeam("KeisanProgressFactory", static_cast<bool>(F));
    Factory() = std::move(F);
}

std::unique_ptr<TKeisanProgressWin> CreateKeisanProgressWin() {
    if (Factory() && gQuiet == 0) {
        // A factory may itself return null; the silent window then takes over.
        if (auto win = Factory()()) return win;
    }
    return std::make_unique<TSilentProgressWin>();
}

TQuietKeisanProgress::TQuietKeisanProgress() { ++gQuiet; }
TQuietKeisanProgress::~TQuietKeisanProgress() { --gQuiet; }
