#pragma once

// A dialog service for tests and benchmarks only (nuperaku_platform_testing,
// which the program does not link): records every message and answers from a queue.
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
    // Text queries answer from their own queue: a queued text is OK with it,
    // a queued cancel (or an empty queue) is Cancel.
    bool QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) override;
    struct QueryRecord {
        std::string caption, prompt, offered;
        bool ok = false;
    };
    void QueueText(std::string text) { fQueryAnswers.push_back({true, std::move(text)}); }
    void QueueQueryCancel() { fQueryAnswers.push_back({false, {}}); }
    // Caption, prompt and offered text of every text query in order.
    const std::vector<QueryRecord>& Queries() const { return fQueries; }

    // File queries answer from a queue of their own in the same way.
    bool QueryFileName(std::string_view Caption, std::string_view Filter, std::string_view InitialDir,
                       std::string& FileName) override;
    struct FileQueryRecord {
        std::string caption, filter, initialDir;
        bool ok = false;
    };
    void QueueFileName(std::string name) { fFileAnswers.push_back({true, std::move(name)}); }
    void QueueFileCancel() { fFileAnswers.push_back({false, {}}); }
    const std::vector<FileQueryRecord>& FileQueries() const { return fFileQueries; }

    void QueueAnswer(TModalResult answer) { fAnswers.push_back(answer); }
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
    TModalResult fDefault = mrNone;
    std::deque<std::pair<bool, std::string>> fQueryAnswers;
    std::vector<QueryRecord> fQueries;
    std::deque<std::pair<bool, std::string>> fFileAnswers;
    std::vector<FileQueryRecord> fFileQueries;
};

// The instance the test main installs before every test.
TScriptedDialogs& ScriptedDialogs();
