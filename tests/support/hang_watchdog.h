#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/work_clock.h"

// Ends the test run, failing, when the scope it guards has used Limit of the
// processor without ending, or none of it for a minute: a loop that never
// ends fails its test instead of blocking the run, whatever else the machine
// is doing meanwhile.
class THangWatchdog {
public:
    explicit THangWatchdog(std::string What, std::chrono::seconds Limit = std::chrono::seconds(20))
        : fWhat(std::move(What)), fLimit(double(Limit.count())), fThread([this] { Watch(); }) {}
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
    void Watch() {
        std::unique_lock<std::mutex> lock(fMutex);
        while (!fWake.wait_for(lock, std::chrono::seconds(1), [this] { return fDone; }))
            if (fLimit.Spent()) {
                std::fprintf(stderr, "%s %s\n", fWhat.c_str(), fLimit.Why().c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
    }

    std::string fWhat;
    TWorkLimit fLimit;
    std::mutex fMutex;
    std::condition_variable fWake;
    bool fDone = false;
    std::thread fThread;  // last: started once the rest is in place
};
