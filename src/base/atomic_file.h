#pragma once

#include "base/file_result.h"
#include "base/temporary_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Writes a file so that a failure never destroys the earlier one: the bytes
// go to a temporary file beside the file they replace, and only when every
// write, the flush and the close succeeded is it renamed over that file. On
// any failure the temporary file is removed and the earlier file is left as
// it was. What already stands at the target is treated as a careful desktop
// program treats it:
// - a symbolic link, or a chain of them, is followed: the file it finally
//   names is replaced (or created, for a dangling link) and the links stay;
// - an existing file keeps its permission bits and, where the system lets
//   us, its owner and group; a new file gets 0666 less the umask. Set-ID
//   bits are not carried over, as the system drops them on any change;
// - a file with several hard links: the name written gets the new content
//   as a file of its own, and the other names keep the earlier content.
//   Writing through the shared inode instead would leave every name
//   half-written when the write fails; breaking the link never loses data;
// - anything else that is no folder (a FIFO, a device, /dev/stdout) is
//   written directly and never renamed over, so not even root can replace a
//   device. Such a write cannot be undone when it fails;
// - a folder is refused when the rename fails.
// The temporary file's data is synced to the disk before the rename and, on
// POSIX systems, its folder after it, so that a crash or a power cut leaves
// either the earlier file or the new one. Its name has a random part and is
// drawn again should a leftover of that name stand in the way; an interrupt
// of the process removes it (see temporary_files.h). On Windows the temporary
// file replaces the target with one atomic move that is written through to
// the disk.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file, or opens a target that is written
    // directly; false when neither can be done.
    [[nodiscard]] bool Open();
    // Appends bytes; false when fewer than all were written.
    [[nodiscard]] bool Write(const void* data, std::size_t size);
    // Flushes, closes and renames over the file to replace; in a write
    // batch, flushes and leaves the rest to the batch (ScopedWriteBatch):
    // true then means the file is ready, not that it is in place.
    [[nodiscard]] bool Commit();

    // Done, or the step that failed (Open: the temporary or direct file
    // could not be made; Write: a write, the flush or the close; Rename: the
    // replace) with the system's reason, naming the target.
    const FileResult& Result() const { return result_; }
    const std::string& target() const { return target_; }

private:
    bool Fail(FileStep step, std::string reason);
    bool Replace();
    void Discard();

    std::string target_;
    std::string replaced_;  // the file the temporary one is renamed over
    std::string temporary_; // empty when the target is written directly
    std::FILE* file_ = nullptr;
    RegisteredTemporary registered_; // removed if the process is interrupted
    FileResult result_;
};

// What a write batch came to.
struct WriteBatchEnd {
    // The files that could not be put in place, each with its step and
    // reason; their earlier files are left as they were.
    std::vector<FileResult> failures;
    // The targets that hold their new data now, in the order written.
    std::vector<std::string> inPlace;
};

// While one lives, the writers of this thread leave their finished files to
// it, and it puts them in place together, as a database commits a
// transaction: all of them or none.
// - The data of every file goes to the disk (one flush, not one per file)
//   before the first rename. When any write, flush or sync of the batch
//   failed, no file is replaced and every temporary file is removed.
// - The renames run in the order written, with interrupts held
//   (InterruptsHeld): an interrupt that comes during them ends the program
//   after the last one, so the new set is whole; one that comes before them
//   ends it before the first, so the old set is. Only a power cut or a
//   SIGKILL within the renames themselves can leave a mix.
// - Then each folder is synced once.
// A success line logged for a file while the batch is open (LogIfWritten)
// is held back and logged when the file is in place, so that no line tells
// of a file that is not on the disk. A target written directly (a FIFO, a
// device) cannot wait: it is written at once and counts as in place.
class ScopedWriteBatch {
public:
    ScopedWriteBatch();
    // A batch left without Finish (an exception ended its steps) is not
    // whole: none of its files is replaced.
    ~ScopedWriteBatch();
    ScopedWriteBatch(const ScopedWriteBatch&) = delete;
    ScopedWriteBatch& operator=(const ScopedWriteBatch&) = delete;

    // Syncs, renames and syncs the folders, then logs the lines held back
    // for the files in place. Later writes of this thread are no longer
    // batched.
    [[nodiscard]] WriteBatchEnd Finish();

    // Holds line back until the file the writer of this thread committed
    // last is in place, when a batch is open; false when none is.
    static bool LogWhenInPlace(std::string line);

private:
    friend class AtomicFileWriter;
    struct Pending;
    // The batch of this thread, if one is open.
    static ScopedWriteBatch* Current();
    void Take(std::string target, std::string temporary, std::string replaced, std::FILE* file,
              RegisteredTemporary registered);
    // A target written directly, already in place.
    void TakeWritten(std::string target);
    // A write of the batch failed: no file of it may be replaced.
    void NoteFailure() { failed_ = true; }
    void Abandon();
    void Rename(WriteBatchEnd& end);

    std::vector<Pending> pending_;
    ScopedWriteBatch* outer_;
    bool finished_ = false;
    bool failed_ = false;
};

// Something at a path that a set of files is to be written to which is not
// a regular file of that name alone: the writer would reach beyond the name.
struct OutputObstacle {
    std::string path;
    std::string what; // "a symbolic link to ../victim.txt", "a FIFO", "a folder", ...
    bool followable;  // the writer can go through it if asked (not a folder)
};

// What stands at path, when it is a symbolic link, a file with other names
// too (a hard link), a FIFO, a device, a socket or a folder; nothing for a
// regular file of its own or no file at all.
std::optional<OutputObstacle> ObstacleAt(const std::string& path);

// Writes bytes to path through AtomicFileWriter.
FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes bytes atomically; on failure logs one line naming the file and the
// reason.
FileResult WriteFileOrLog(const std::string& path, std::span<const std::uint8_t> bytes);
