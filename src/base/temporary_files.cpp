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
// keeps seven open, a check's scratch folder names eight more); paths longer
// than a slot are not cleaned up.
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
    bool folder = false;
    PathChar path[kPathChars];
};

std::array<Slot, kSlots> g_slots;
std::mutex g_claiming;

// How many hold interrupts, or -1 once an interrupt is ending the program.
// Lock-free, so that a signal handler may use it.
std::atomic<int> g_holders{0};
// The signal that came while interrupts were held, to be raised after.
std::atomic<int> g_heldSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void RemoveRegistered(bool folders)
{
    for (Slot& slot : g_slots) {
        if (slot.folder != folders || !slot.used.exchange(false))
            continue;
#ifdef _WIN32
        if (folders)
            RemoveDirectoryW(slot.path);
        else
            DeleteFileW(slot.path);
#else
        if (folders)
            rmdir(slot.path);
        else
            unlink(slot.path);
#endif
    }
}

void RemoveEveryRegistered()
{
    RemoveRegistered(false);
    RemoveRegistered(true);
}

// Whether this interrupt may end the program now: true once it has claimed
// the ending. While interrupts are held it is noted for the last holder (on
// Windows, whose handler runs on a thread of its own, it waits for that).
bool ClaimTheEnding(int signal)
{
    g_heldSignal.store(signal);
    for (;;) {
        int holders = g_holders.load();
        if (holders < 0)
            return false; // another interrupt is ending the program
        if (holders > 0) {
#ifdef _WIN32
            Sleep(1);
            continue;
#else
            return false;
#endif
        }
        if (g_holders.compare_exchange_weak(holders, -1))
            return true;
    }
}

#ifdef _WIN32
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if ((event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) &&
        ClaimTheEnding(int(event) + 1))
        RemoveEveryRegistered();
    return FALSE; // the default handler then ends the process as usual
}
#else
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void OnSignal(int signal)
{
    if (!ClaimTheEnding(signal))
        return;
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

InterruptsHeld::InterruptsHeld() : held_(false)
{
    int holders = g_holders.load();
    while (holders >= 0 && !g_holders.compare_exchange_weak(holders, holders + 1)) { }
    held_ = holders >= 0;
}

InterruptsHeld::~InterruptsHeld()
{
    if (!held_ || g_holders.fetch_sub(1) != 1)
        return;
#ifndef _WIN32
    // The handler noted the signal before it looked at the holders, so one
    // of the two always sees the other.
    if (const int signal = g_heldSignal.exchange(0))
        raise(signal);
#endif
}

void RegisteredTemporary::Register(const std::string& path)
{
    Claim(path, false);
}

void RegisteredTemporary::RegisterFolder(const std::string& path)
{
    Claim(path, true);
}

void RegisteredTemporary::Claim(const std::string& path, bool folder)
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
        slot.folder = folder;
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
