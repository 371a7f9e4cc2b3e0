#pragma once

// A dialog service for tests: records every message and answers from a queue.
// With the queue empty it answers as a user who declines: Cancel, else No,
// else OK (or the answer given to SetDefaultAnswer).

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

class TScriptedDialogs : public TDialogService {
public:
    struct Record {
        TMessageRequest request;
        TModalResult answer = mrNone;
    };

    TModalResult Show(const TMessageRequest& request) override;

    bool QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) override;

    void QueueAnswer(TModalResult answer) { fAnswers.push_back(answer); }
    // The next text query is answered with OK and this text.
    void QueueText(std::string text) { fTexts.push_back(std::move(text)); }
    // Caption, prompt and default text of every text query in order; with no
    // text queued a query is cancelled.
    struct Query {
        std::string caption, prompt, shown;
    };
    const std::vector<Query>& Queries() const { return fQueries; }
    void SetDefaultAnswer(TModalResult answer) { fDefault = answer; }
    // Forgets records, queued answers and the default answer.
    void Reset();

    const std::vector<Record>& Records() const { return fRecords; }
    int Count() const { return static_cast<int>(fRecords.size()); }
    // Texts of all messages in order (CP932).
    std::vector<std::string> Texts() const;
    // Text of the last message, "" when none.
    std::string LastText() const;
    int PendingAnswers() const { return static_cast<int>(fAnswers.size()); }

private:
    std::vector<Record> fRecords;
    std::deque<TModalResult> fAnswers;
    std::deque<std::string> fTexts;
    std::vector<Query> fQueries;
    TModalResult fDefault = mrNone;
};

// The instance the test main installs before every test.
TScriptedDialogs& ScriptedDialogs();
