#pragma once

// How far a step has got, measured by the work this process has done rather
// than by the clock on the wall. A machine shared with other work runs the
// same step for longer on the wall, but with the same processor time; so a
// limit on that time ends only a step that never ends (a loop that runs on),
// and a step that has used no processor time at all for a whole minute is one
// that waits on something nobody will do (a window no answer comes to).
// Neither verdict moves with the speed or the load of the machine.

#include <sys/resource.h>
#include <time.h>

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

// Seconds of processor time this process has used, its threads and the
// programs it started and waited for (pdftotext, lha) included.
inline double ProcessWorkSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9 + double(children.ru_utime.tv_sec) +
           double(children.ru_stime.tv_sec) + double(children.ru_utime.tv_usec + children.ru_stime.tv_usec) * 1e-6;
}

class TWorkLimit {
public:
    // WorkSeconds: the processor time the step may use. IdleSeconds: how long
    // on the wall it may use none.
    explicit TWorkLimit(double WorkSeconds = 120, double IdleSeconds = 60)
        : fWork(WorkSeconds), fIdle(IdleSeconds) {
        Start();
    }

    void Start() {
        fStartWork = fMarkWork = ProcessWorkSeconds();
        fMarkWall = std::chrono::steady_clock::now();
    }

    double Worked() const { return ProcessWorkSeconds() - fStartWork; }

    // True once the step has used its processor time, or none for IdleSeconds.
    // Asked from time to time (a timer, a loop): each asking notes the work
    // done since the last one.
    bool Spent() {
        const double work = ProcessWorkSeconds();
        const auto now = std::chrono::steady_clock::now();
        if (work - fStartWork > fWork) return true;
        // Any work at all counts; a tenth of a second of it is far above what an
        // idle event loop spends in a minute, and a starved process still gets it.
        if (work - fMarkWork >= 0.1) {
            fMarkWork = work;
            fMarkWall = now;
            return false;
        }
        return std::chrono::duration<double>(now - fMarkWall).count() > fIdle;
    }

    // Why Spent() said so, for the failure's text.
    std::string Why() const {
        if (Worked() > fWork) return "worked " + std::to_string(int(fWork)) + " s of processor time without ending";
        return "did no work for " + std::to_string(int(fIdle)) + " s (waiting on a window nobody answers?)";
    }

private:
    double fWork, fIdle;
    double fStartWork = 0, fMarkWork = 0;
    std::chrono::steady_clock::time_point fMarkWall;
};

// A step's hang, watched from the event loop (the loops of the windows the
// step opens included): the answer given to OnHang runs once, with the
// reason, when the step begun by Start() has spent its TWorkLimit.
class TStepHang {
public:
    explicit TStepHang(double WorkSeconds) : fLimit(WorkSeconds), fWorkSeconds(WorkSeconds) {
        fBeat.setInterval(1000);
        QObject::connect(&fBeat, &QTimer::timeout, [this] {
            if (!fLimit.Spent()) return;
            fBeat.stop();
            if (fHang) fHang(fLimit.Why());
        });
    }
    void OnHang(std::function<void(const std::string&)> Hang) { fHang = std::move(Hang); }
    void Start() {
        fLimit.Start();
        fBeat.start();
    }
    void Stop() { fBeat.stop(); }
    // The processor time left to the step, in milliseconds, at least Least.
    qint64 LeftMs(qint64 Least = 1000) const {
        return std::max<qint64>(qint64((fWorkSeconds - fLimit.Worked()) * 1000), Least);
    }

private:
    TWorkLimit fLimit;
    double fWorkSeconds;
    std::function<void(const std::string&)> fHang;
    QTimer fBeat;
};
