#include "base/temporary_files.h"

#include "base/platform.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Enough for every file the program writes at once (Generate everything
// writes one at a time); paths longer than a slot are not cleaned up.
constexpr int kSlots = 32;
#ifdef _WIN32
using PathChar = wchar_t;
#else
using PathChar = char;
#endif
constexpr std::size_t kPathChars = 4096;

// A signal handler may read a slot at any moment, so a slot's path is
// written before it is marked in use, and unmarked before it is reused.
struct Slot {
    std::atomic<bool> used{false};
    PathChar path[kPathChars];
};

std::array<Slot, kSlots> g_slots;
std::mutex g_claiming;

void RemoveEveryRegistered()
{
    for (Slot& slot : g_slots) {
        if (!slot.used.exchange(false))
            continue;
#ifdef _WIN32
        DeleteFileW(slot.path);
#else
        unlink(slot.path);
#endif
    }
}

#ifdef _WIN32
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT)
        RemoveEveryRegistered();
    return FALSE; // the default handler then ends the process as usual
}
#else
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnSignal(int signal)
{
    RemoveEveryRegistered();
    // Ends the process as the signal would have: its exit status tells the
    // parent what happened.
    std::signal(signal, SIG_DFL);
    raise(signal);
}
#endif

} // namespace

void RemoveTemporaryFilesOnInterrupt()
{
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
    for (const int signal : kSignals) {
        struct sigaction action { };
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        // A signal the program was started to ignore stays ignored.
        struct sigaction earlier { };
        if (sigaction(signal, nullptr, &earlier) == 0 && earlier.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
#endif
}

void RemoveOpenTemporaryFiles()
{
    RemoveEveryRegistered();
}

void RegisteredTemporary::Register(const std::string& path)
{
    Forget();
#ifdef _WIN32
    const std::wstring text = PathFromNarrow(path).wstring();
#else
    const std::string& text = path;
#endif
    if (text.size() >= kPathChars)
        return;
    const std::lock_guard<std::mutex> lock(g_claiming);
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = g_slots[static_cast<std::size_t>(i)];
        if (slot.used.load())
            continue;
        std::memcpy(slot.path, text.c_str(), (text.size() + 1) * sizeof(PathChar));
        slot.used.store(true);
        slot_ = i;
        return;
    }
}

void RegisteredTemporary::Forget()
{
    if (slot_ < 0)
        return;
    g_slots[static_cast<std::size_t>(slot_)].used.store(false);
    slot_ = -1;
}
