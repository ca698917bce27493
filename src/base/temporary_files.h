#pragma once

#include <string>
#include <utility>

// The temporary files this process has open, so that none is left behind
// when it is stopped: the atomic writer registers each file it creates and
// drops it once it is renamed or removed. On SIGINT, SIGTERM and SIGHUP (on
// Windows: Ctrl+C, Ctrl+Break and closing the console) the files still open
// are removed before the process ends as the signal would have ended it,
// unless the program holds interrupts (InterruptsHeld) while it puts a set of
// files in place: then the interrupt waits for the set to be whole.

// Installs the handlers that remove the open temporary files; once per
// program, before the first write.
void RemoveTemporaryFilesOnInterrupt();

// Removes every temporary file still registered, as a program does on a
// normal quit while a write is under way.
void RemoveOpenTemporaryFiles();

// While one lives, an interrupt does not end the program: it is held until
// the last one goes and then ends it as it would have. Held is false when an
// interrupt already began ending the program, which then must not start
// what it wanted to finish (the temporary files are being removed).
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

    bool Held() const { return held_; }

private:
    bool held_;
};

// A temporary file or folder at path (narrow, as the writer opens it); it is
// removed on an interrupt until Forget is called, a folder after the files,
// so that a folder emptied of its registered files goes too. Registering
// before the file is made leaves no moment in which an interrupt could leave
// it behind. When every slot is taken nothing is registered, and only an
// interrupt would leave the file behind.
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
    void RegisterFolder(const std::string& path);
    // The file was renamed or removed: nothing is left to clean up.
    void Forget();

private:
    void Claim(const std::string& path, bool folder);

    int slot_ = -1;
};
