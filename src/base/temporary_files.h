#pragma once

#include <string>
#include <utility>

// The temporary files this process has open, so that none is left behind
// when it is stopped: the atomic writer registers each file it creates and
// drops it once it is renamed or removed. On SIGINT, SIGTERM and SIGHUP (on
// Windows: Ctrl+C, Ctrl+Break and closing the console) the files still open
// are removed before the process ends as the signal would have ended it.

// Installs the handlers that remove the open temporary files; once per
// program, before the first write.
void RemoveTemporaryFilesOnInterrupt();

// Removes every temporary file still registered, as a program does on a
// normal quit while a write is under way.
void RemoveOpenTemporaryFiles();

// A temporary file created at path (narrow, as the writer opens it); it is
// removed on an interrupt until Forget is called. When every slot is taken
// the file is not registered, and only an interrupt would leave it behind.
class RegisteredTemporary {
public:
    RegisteredTemporary() = default;
    ~RegisteredTemporary() { Forget(); }
    RegisteredTemporary(const RegisteredTemporary&) = delete;
    RegisteredTemporary& operator=(const RegisteredTemporary&) = delete;
    // The registration goes with the file to a new owner.
    RegisteredTemporary(RegisteredTemporary&& other) noexcept : slot_(std::exchange(other.slot_, -1)) { }
    RegisteredTemporary& operator=(RegisteredTemporary&&) = delete;

    void Register(const std::string& path);
    // The file was renamed or removed: nothing is left to clean up.
    void Forget();

private:
    int slot_ = -1;
};
