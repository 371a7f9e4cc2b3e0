#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

// Ends the test run, failing, when the scope it guards has not ended within
// Limit: a loop that never ends fails its test instead of blocking the run.
class THangWatchdog {
public:
    explicit THangWatchdog(std::string What, std::chrono::seconds Limit = std::chrono::seconds(20))
        : fWhat(std::move(What)), fThread([this, Limit] { Watch(Limit); }) {}
    ~THangWatchdog() {
        {
            std::lock_guard<std::mutex> lock(fMutex);
            fDone = true;
        }
        fWake.notify_all();
        fThread.join();
    }
    THangWatchdog(const THangWatchdog&) = delete;
    THangWatchdog& operator=(const THangWatchdog&) = delete;

private:
    void Watch(std::chrono::seconds Limit) {
        std::unique_lock<std::mutex> lock(fMutex);
        if (fWake.wait_for(lock, Limit, [this] { return fDone; })) return;
        std::fprintf(stderr, "%s did not end within %lld s\n", fWhat.c_str(), static_cast<long long>(Limit.count()));
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::string fWhat;
    std::mutex fMutex;
    std::condition_variable fWake;
    bool fDone = false;
    std::thread fThread;  // last: started once the rest is in place
};
