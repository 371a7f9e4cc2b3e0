/*
 * Starts programs with posix_spawn, opens documents and addresses on the desktop, and supplies a
 * millisecond tick. OpenDocument and OpenUrl share DesktopOpen, which uses Qt when an application
 * object exists and otherwise starts xdg-open through RunProgram. The open handler and the tick
 * source are guarded by one non-recursive mutex that stays locked while they run, so neither may
 * call back into the functions that take it.
 */
#include "platform/process.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/files.h"

extern char** environ;

int RunProgram(std::string_view program, const std::vector<std::string>& args, std::string_view folder, bool wait,
               const std::function<void()>& whileWaiting, int* exitCode) {
    if (program.empty()) return ENOENT;
    std::string prog = PathToUtf8(program);
    std::vector<std::string> argv8;
    argv8.push_back(prog);
    for (const std::string& a : args) argv8.push_back(PathToUtf8(a));
    // These pointers refer to the strings in argv8, which must therefore be complete before this
    // loop and outlive the spawn call.
    std::vector<char*> argv;
    for (std::string& a : argv8) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string dir = PathToUtf8(folder);
    // The folder change happens in the child only; the caller's working folder stays as it is.
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    // A name without a folder is looked up in PATH; never through a shell.
    int rc = prog.find('/') == std::string::npos
                 ? posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ)
                 : posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return rc;
    if (!wait) {
        // Reap it when it ends so no zombie stays behind.
        std::thread([pid] {
            int status;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return 0;
    }
    int status = 0;
    for (;;) {
        // With a callback the call polls and returns 0 while the child runs; without one it
        // blocks. An interrupted wait is tried again.
        pid_t r = ::waitpid(pid, &status, whileWaiting ? WNOHANG : 0);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return errno;
        if (whileWaiting) {
            whileWaiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // A program ended by a signal has no exit status and gives -1.
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return 0;
}

namespace {

std::mutex gHookMutex;
std::function<bool(const std::string&, bool)> gOpenHandler;
std::function<uint64_t()> gTickSource;

bool DesktopOpen(const std::string& target, bool isUrl) {
    {
        std::lock_guard lock(gHookMutex);
        if (gOpenHandler) return gOpenHandler(target, isUrl);
    }
    std::string utf8 = PathToUtf8(target);
    if (QGuiApplication::instance()) {
        QUrl url = isUrl ? QUrl(QString::fromStdString(utf8)) : QUrl::fromLocalFile(QString::fromStdString(utf8));
        return QDesktopServices::openUrl(url);
    }
    // Success here means only that xdg-open was started, not that it opened the target.
    return RunProgram("xdg-open", {target}, "", false) == 0;
}

}  // namespace

bool OpenDocument(std::string_view fileName) {
    if (fileName.empty()) return false;
    return DesktopOpen(std::string(fileName), false);
}

bool OpenUrl(std::string_view url) {
    if (url.empty()) return false;
    return DesktopOpen(std::string(url), true);
}

void SetDesktopOpenHandler(std::function<bool(const std::string& target, bool isUrl)> handler) {
    std::lock_guard lock(gHookMutex);
    gOpenHandler = std::move(handler);
}

uint64_t GetTickCount64() {
    {
        std::lock_guard lock(gHookMutex);
        if (gTickSource) return gTickSource();
    }
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 is 0x20, or 32 ms.
uint32_t GetTickCount() { return static_cast<uint32_t>(GetTickCount64()); }

void SetTickCountSource(std::function<uint64_t()> source) {
    std::lock_guard lock(gHookMutex);
    gTickSource = std::move(source);
}
