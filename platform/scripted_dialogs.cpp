/*
 * Stands in for the user in tests: message and text requests take their replies from the front of
 * separate queues, and every request is recorded. The shared instance keeps its state until Reset.
 */
#include "platform/scripted_dialogs.h"

TModalResult TScriptedDialogs::Show(const TMessageRequest& request) {
    TModalResult answer;
    if (!fAnswers.empty()) {
        answer = fAnswers.front();
        fAnswers.pop_front();
    } else if (fDefault != mrNone) {
        // mrNone marks the default as unset, so the choice then depends on the buttons offered.
        answer = fDefault;
    } else if (request.buttons.Contains(mbCancel)) {
        answer = mrCancel;
    } else if (request.buttons.Contains(mbNo)) {
        answer = mrNo;
    } else {
        answer = mrOk;
    }
    fRecords.push_back({request, answer});
    return answer;
}

void TScriptedDialogs::Reset() {
    fRecords.clear();
    fAnswers.clear();
    fTexts.clear();
    fQueries.clear();
    fDefault = mrNone;
}

bool TScriptedDialogs::QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) {
    // Recorded before Value is overwritten, so the query keeps the text first shown.
    fQueries.push_back({std::string(Caption), std::string(Prompt), Value});
    if (fTexts.empty()) return false;
    Value = fTexts.front();
    fTexts.pop_front();
    return true;
}

std::vector<std::string> TScriptedDialogs::Texts() const {
    std::vector<std::string> out;
    for (const Record& r : fRecords) out.push_back(r.request.text);
    return out;
}

std::string TScriptedDialogs::LastText() const { return fRecords.empty() ? std::string() : fRecords.back().request.text; }

TScriptedDialogs& ScriptedDialogs() {
    static TScriptedDialogs instance;
    return instance;
}
