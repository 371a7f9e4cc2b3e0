#pragma once

#include <functional>
#include <utility>

// A test that sets a program global (a path, a master list, an installed
// service) gives it back when the test ends, also when an assertion returns
// early or the code under test throws, so the next test starts from what the
// program had.

template <class T>
class TScopedGlobal {
public:
    // Sets Global to Value for the scope.
    TScopedGlobal(T& Global, T Value) : fGlobal(Global), fSaved(std::exchange(Global, std::move(Value))) {}
    // Only keeps the value to put back: the test changes Global itself.
    explicit TScopedGlobal(T& Global) : fGlobal(Global), fSaved(Global) {}
    ~TScopedGlobal() { fGlobal = std::move(fSaved); }
    TScopedGlobal(const TScopedGlobal&) = delete;
    TScopedGlobal& operator=(const TScopedGlobal&) = delete;

private:
    T& fGlobal;
    T fSaved;
};

// A service installed through its install function for the scope; the one
// given as Previous (none by default) is installed again at the end.
template <class T>
class TScopedInstall {
public:
    TScopedInstall(std::function<void(T*)> Install, T* Service, T* Previous = nullptr)
        : fInstall(std::move(Install)), fPrevious(Previous) {
        fInstall(Service);
    }
    ~TScopedInstall() { fInstall(fPrevious); }
    TScopedInstall(const TScopedInstall&) = delete;
    TScopedInstall& operator=(const TScopedInstall&) = delete;

private:
    std::function<void(T*)> fInstall;
    T* fPrevious;
};
