/*
 * Answers message, text and file-name queries from scripted queues, with no user involved, and
 * logs each call with the answer given. The three kinds of query have separate queues and logs, so
 * a queued text does not answer a message. A test queues its answers first, runs the code that
 * asks, then reads the logs; Reset clears both sides for the next test.
 */
#include "platform/scripted_dialogs_testing.h"

TModalResult TScriptedDialogs::Show(const TMessageRequest& request) {
    TModalResult answer;
    if (!fAnswers.empty()) {
        answer = fAnswers.front();
        fAnswers.pop_front();
    } else if (fDefault != mrNone) {
        // mrNone doubles as "no default set", so SetDefaultAnswer(mrNone) brings back the choice
        // by buttons.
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

bool TScriptedDialogs::QueryText(std::string_view caption, std::string_view prompt, std::string& value) {
    // The offered text is copied before an answer can overwrite value; on cancel value stays as
    // the caller passed it.
    QueryRecord r{std::string(caption), std::string(prompt), value, false};
    if (!fQueryAnswers.empty()) {
        auto [ok, text] = fQueryAnswers.front();
        fQueryAnswers.pop_front();
        r.ok = ok;
        if (ok) value = text;
    }
    fQueries.push_back(r);
    return r.ok;
}

bool TScriptedDialogs::QueryFileName(std::string_view caption, std::string_view filter, std::string_view initialDir,
                                     std::string& fileName) {
    FileQueryRecord r{std::string(caption), std::string(filter), std::string(initialDir), false};
    if (!fFileAnswers.empty()) {
        auto [ok, name] = fFileAnswers.front();
        fFileAnswers.pop_front();
        r.ok = ok;
        if (ok) fileName = name;
    }
    fFileQueries.push_back(r);
    return r.ok;
}

void TScriptedDialogs::Reset() {
    fFileAnswers.clear();
    fFileQueries.clear();
    fQueryAnswers.clear();
    fQueries.clear();
    fRecords.clear();
    fAnswers.clear();
    fDefault = mrNone;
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
