/*
 * Checks, on real files in temporary folders, that a write either puts the whole new content under
 * the target's name or leaves what stood there, and that no temporary file remains. A typical case
 * puts kEarlier at the target, writes kLater through WriteFileAtomically or an AtomicFileWriter,
 * then compares content and folder listing. The POSIX part runs a table whose rows arrange a
 * target and hand back the check to make after the write, and forks children that signals end, so
 * that the parent can inspect what they left. The last part covers ScopedWriteBatch, which takes
 * in later WriteFileAtomically calls without being passed to them and replaces files only at
 * Finish.
 */
#include "base/atomic_file.h"

#include "base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// The two contents differ in both length and byte value, so a truncated or mixed file equals
// neither. The lengths also lie on either side of the 1000-byte limit used below: 300 fits, 5000
// does not.
const std::vector<std::uint8_t> kEarlier(300, 0xAB);
const std::vector<std::uint8_t> kLater(5000, 0x11);

// Names only, hidden ones included, so a leftover temporary file makes an exact comparison fail.
std::vector<std::string> FolderListing(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no particular order; sorting lets callers compare with
    // a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// Recognises temporary files by their prefix alone. If the writer's naming changes, this must
// change with it, or the checks that expect false pass without testing anything.
bool HasTemporaryFile(const std::filesystem::path& folder)
{
    for (const std::string& name : FolderListing(folder))
        if (name.rfind(".hueloom-", 0) == 0)
            return true;
    return false;
}

TEST(AtomicFile, WritesAndReplaces)
{
    TempDir dir;
    const std::string target = dir.File("table.dat");
    ASSERT_TRUE(WriteFileAtomically(target, kEarlier));
    ASSERT_TRUE(WriteFileAtomically(target, kLater));
    EXPECT_EQ(ReadAll(target), kLater);
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
}

// The limit of 1000 bytes lets the write of 5000 begin but not end, so the failure comes after a
// temporary file may already hold data.
TEST(AtomicFile, FileSizeLimitLeavesTheEarlierFileIntactAndNoTemporary)
{
    HUELOOM_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    TempDir dir;
    const std::string target = dir.File("table.dat");
    WriteAll(target, kEarlier);
    // Declared outside the block so that the result outlives the limit, which is lifted before the
    // checks run.
    FileResult outcome;
    {
        ScopedFileSizeLimit limit(1000);
        outcome = WriteFileAtomically(target, kLater);
    }
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(outcome.Reason().empty());
    EXPECT_EQ(ReadAll(target), kEarlier);
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
}

// The writer neither creates a missing parent folder nor replaces a directory, even an empty one.
TEST(AtomicFile, MissingFolderAndDirectoryInTheWayFail)
{
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/table.dat"), kLater));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

    std::filesystem::create_directory(dir.File("table.dat"));
    EXPECT_FALSE(WriteFileAtomically(dir.File("table.dat"), kLater));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("table.dat")));
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
}

// The temporary file goes beside the target, so a missing folder already stops Open. A directory
// standing at the target itself hinders neither Open nor Write, and only the rename in Commit
// meets it.
TEST(AtomicFile, WriterReportsWhichStepFailed)
{
    TempDir dir;
    AtomicFileWriter missing(dir.File("nowhere/x.dat"));
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.Result().Step(), FileStep::Open);

    std::filesystem::create_directory(dir.File("folder"));
    AtomicFileWriter blocked(dir.File("folder"));
    ASSERT_TRUE(blocked.Open());
    ASSERT_TRUE(blocked.Write(kLater.data(), kLater.size()));
    EXPECT_FALSE(blocked.Commit());
    EXPECT_EQ(blocked.Result().Step(), FileStep::Rename);
    // The failure names the target the caller asked for, not the temporary file that was being
    // renamed.
    EXPECT_EQ(blocked.Result().Path(), dir.File("folder"));
}

// Leaving the block without Commit runs the destructor on an open, fully written temporary file;
// it must go, and the target must not appear.
TEST(AtomicFile, AbandonedWriterRemovesItsTemporaryFile)
{
    TempDir dir;
    {
        AtomicFileWriter writer(dir.File("x.dat"));
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write(kLater.data(), kLater.size()));
    }
    EXPECT_TRUE(FolderListing(dir.path()).empty());
}

// The log line carries the full path as it was passed in, followed by the system's text for the
// error.
TEST(AtomicFile, WriteFileOrLogNamesTheFileOnFailure)
{
    TempDir dir;
    const std::string target = dir.File("missing/fade0-1.dat");
    ScopedLogCapture log;
    EXPECT_FALSE(WriteFileOrLog(target, kLater));
    EXPECT_EQ(log.Text(), "Could not write " + target + ": No such file or directory\n");
}

} // namespace

namespace {

// 255 bytes is the usual limit for one name, so a temporary name built by adding to the target's
// name would be too long here although the target itself is allowed.
TEST(AtomicFile, TargetNameAtTheSystemsLengthLimitStillWorks)
{
    TempDir dir;
    const std::string target = dir.File(std::string(255, 'n'));
    EXPECT_TRUE(WriteFileAtomically(target, kLater));
    EXPECT_EQ(ReadAll(target), kLater);
}

// A bare file name has an empty parent path, which must be taken as the current folder.
TEST(AtomicFile, RelativeTargetGetsItsTemporaryFileInTheCurrentFolder)
{
    TempDir dir;
    ScopedCurrentDir cwd(dir.path());
    EXPECT_TRUE(WriteFileAtomically("plain.dat", kLater));
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"plain.dat"});
}

} // namespace

// Symbolic links, FIFOs, devices, hard links and permission bits as POSIX
// systems have them; the Windows side of the writer has its own tests.
#ifndef _WIN32

namespace {

namespace fs = std::filesystem;

// What a case put at the target, and how to check it once kLater was written.
struct Standing {
    // The path handed to the writer; it may be a link, so the bytes can end up in another file.
    std::string target;
    // Runs after arrange has returned, so it must own what it uses: the rows capture by value, or
    // through a shared_ptr for helpers that cannot be copied.
    std::function<void()> check;
};

struct StandingCase {
    const char* name;
    std::function<Standing(const fs::path& dir)> arrange;
    const char* error; // the reason the write fails; empty when it succeeds
};

// Follows links, so for a link this is the mode of the file it leads to. The mask drops the file
// type bits and keeps the permission, set-id and sticky bits.
unsigned ModeOf(const fs::path& path)
{
    struct stat status { };
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The mode is set by chmod after the file exists, because a mode given at creation is cut by the
// umask: under 027 a requested 0644 would come out as 0640.
void MakeFile(const fs::path& path, unsigned mode)
{
    WriteAll(path.string(), kEarlier);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Reads a FIFO on its own thread until the writer closes it.
class FifoReader {
public:
    // Opening a FIFO for reading blocks until some writer opens it, hence the separate thread. The
    // thread keeps a pointer to this object, which therefore has to stay at one address until
    // Join.
    explicit FifoReader(const fs::path& fifo) : fifo_(fifo), thread_([this] { bytes_ = ReadAll(fifo_.string()); }) { }
    std::vector<std::uint8_t> Join()
    {
        // Frees a reader still waiting for a writer that never came.
        const int fd = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails when no reader has the FIFO open, which is the
        // normal case once the reader is done. When it succeeds, closing the descriptor gives the
        // waiting reader its end of file, and Join returns what it got, possibly nothing.
        if (fd >= 0)
            close(fd);
        // Only after the join may bytes_ be read, since the thread assigns it.
        thread_.join();
        return bytes_;
    }

private:
    // The order of these fields matters: members are constructed in the order declared, and the
    // thread uses fifo_ and bytes_ as soon as it starts, so thread_ must come last.
    fs::path fifo_;
    std::vector<std::uint8_t> bytes_;
    std::thread thread_;
};

// Points standard output at a pipe until Restore, so that /dev/stdout is no file.
class StdoutToPipe {
public:
    StdoutToPipe()
    {
        // Text still buffered belongs to the real standard output; without the flush it could
        // surface in the pipe among the bytes to be checked.
        std::fflush(stdout);
        EXPECT_EQ(pipe(ends_), 0);
        saved_ = dup(STDOUT_FILENO);
        dup2(ends_[1], STDOUT_FILENO);
        // Standard output is now the only write end this object keeps open, so putting it back in
        // Restore also closes the pipe for writing.
        close(ends_[1]);
    }
    // Puts standard output back and returns what went into the pipe (it
    // holds far more than the bytes written).
    std::vector<std::uint8_t> Restore()
    {
        // This replaces the pipe's write end, so the read below returns zero rather than waiting
        // forever if nothing was written.
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        // Twice the expected size, so that surplus bytes show up as a difference instead of being
        // cut off.
        std::vector<std::uint8_t> bytes(2 * kLater.size());
        const ssize_t got = read(ends_[0], bytes.data(), bytes.size());
        close(ends_[0]);
        // A failed read counts as no bytes, which the caller's comparison then reports.
        bytes.resize(got < 0 ? 0 : std::size_t(got));
        return bytes;
    }

private:
    int ends_[2] = {-1, -1};
    int saved_ = -1;
};

// Sets the umask for its lifetime.
class ScopedUmask {
public:
    // The umask belongs to the whole process, and the call that sets it returns the earlier value,
    // which the destructor puts back.
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) { }
    ~ScopedUmask() { umask(previous_); }

private:
    mode_t previous_;
};

// Under umask 027, so that a new file (0640) differs from any kept mode.
TEST(AtomicFile, TreatsWhatStandsAtTheTargetAsADesktopProgramDoes)
{
    // The arrange functions do not run here but in the loop below, when the umask is already set.
    const StandingCase cases[] = {
        {"a new file gets 0666 less the umask",
         [](const fs::path& dir) {
             const fs::path file = dir / "new.dat";
             return Standing{file, [=] {
                                 EXPECT_EQ(ReadAll(file), kLater);
                                 // 0666 without the bits of 027: group loses write (6 to 4) and
                                 // others lose everything (6 to 0), which leaves 0640.
                                 EXPECT_EQ(ModeOf(file), 0640u);
                             }};
         },
         ""},
        {"a mode 600 file stays 600",
         [](const fs::path& dir) {
             const fs::path file = dir / "private.dat";
             MakeFile(file, 0600);
             return Standing{file, [=] {
                                 EXPECT_EQ(ReadAll(file), kLater);
                                 EXPECT_EQ(ModeOf(file), 0600u);
                             }};
         },
         ""},
        {"a mode 644 file stays 644, not the umask's 640",
         [](const fs::path& dir) {
             // 0644 grants others a read bit that umask 027 would remove, so a replacement created
             // afresh without copying the mode would show as 0640.
             const fs::path file = dir / "shared.dat";
             MakeFile(file, 0644);
             return Standing{file, [=] { EXPECT_EQ(ModeOf(file), 0644u); }};
         },
         ""},
        {"a symbolic link is followed: its target is replaced, the link stays",
         [](const fs::path& dir) {
             const fs::path file = dir / "real.dat";
             MakeFile(file, 0600);
             fs::create_symlink("real.dat", dir / "link.dat");
             return Standing{(dir / "link.dat").string(), [=] {
                                 EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
                                 EXPECT_EQ(ReadAll(file), kLater);
                                 EXPECT_EQ(ModeOf(file), 0600u);
                             }};
         },
         ""},
        {"a relative link in another folder is followed from its own folder",
         [](const fs::path& dir) {
             fs::create_directories(dir / "a" / "b");
             MakeFile(dir / "a" / "real.dat", 0644);
             // The link's text counts from a/b, the folder that holds the link, and so leads to
             // a/real.dat; counted from the current folder it would lead elsewhere.
             fs::create_symlink("../real.dat", dir / "a" / "b" / "link.dat");
             return Standing{(dir / "a" / "b" / "link.dat").string(), [=] {
                                 EXPECT_TRUE(fs::is_symlink(dir / "a" / "b" / "link.dat"));
                                 EXPECT_EQ(ReadAll((dir / "a" / "real.dat").string()), kLater);
                                 // Both subfolders are searched here because the check at the end
                                 // of the loop looks only at the top folder.
                                 EXPECT_FALSE(HasTemporaryFile(dir / "a"));
                                 EXPECT_FALSE(HasTemporaryFile(dir / "a" / "b"));
                             }};
         },
         ""},
        {"a chain of links is followed to its end",
         [](const fs::path& dir) {
             MakeFile(dir / "real.dat", 0600);
             // One link is absolute and the other relative, so both kinds are resolved within one
             // chain.
             fs::create_symlink(dir / "real.dat", dir / "second");
             fs::create_symlink("second", dir / "first");
             return Standing{(dir / "first").string(), [=] {
                                 EXPECT_TRUE(fs::is_symlink(dir / "first"));
                                 EXPECT_TRUE(fs::is_symlink(dir / "second"));
                                 EXPECT_EQ(ReadAll((dir / "real.dat").string()), kLater);
                                 EXPECT_EQ(ModeOf(dir / "real.dat"), 0600u);
                             }};
         },
         ""},
        {"a dangling link creates its target",
         [](const fs::path& dir) {
             fs::create_symlink("made.dat", dir / "link.dat");
             return Standing{(dir / "link.dat").string(), [=] {
                                 EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
                                 EXPECT_EQ(ReadAll((dir / "made.dat").string()), kLater);
                                 // The link existed but its target did not, so the file counts as
                                 // new and gets the umask's mode.
                                 EXPECT_EQ(ModeOf(dir / "made.dat"), 0640u);
                             }};
         },
         ""},
        {"a loop of links is refused and nothing is created",
         [](const fs::path& dir) {
             fs::create_symlink("b", dir / "a");
             fs::create_symlink("a", dir / "b");
             return Standing{(dir / "a").string(), [=] {
                                 // The listing must hold just the two links: neither was replaced
                                 // by a file, and no temporary file stayed.
                                 EXPECT_EQ(FolderListing(dir), (std::vector<std::string>{"a", "b"}));
                             }};
         },
         "Too many levels of symbolic links"},
        {"of two hard links, the name written gets the new content and the other keeps the old",
         [](const fs::path& dir) {
             MakeFile(dir / "one.dat", 0600);
             // Both names share one file. A rename gives one.dat a new file and leaves two.dat on
             // the old one; writing in place would have changed both.
             fs::create_hard_link(dir / "one.dat", dir / "two.dat");
             return Standing{(dir / "one.dat").string(), [=] {
                                 EXPECT_EQ(ReadAll((dir / "one.dat").string()), kLater);
                                 EXPECT_EQ(ModeOf(dir / "one.dat"), 0600u);
                                 EXPECT_EQ(ReadAll((dir / "two.dat").string()), kEarlier);
                             }};
         },
         ""},
        {"a FIFO is written through, never replaced",
         [](const fs::path& dir) {
             const fs::path fifo = dir / "fifo";
             EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
             // Started before the write, because a blocking open of a FIFO for writing waits for a
             // reader. It is held by shared_ptr because std::function needs a copyable callable,
             // and a thread cannot be copied.
             auto reader = std::make_shared<FifoReader>(fifo);
             return Standing{fifo.string(), [=] {
                                 EXPECT_EQ(reader->Join(), kLater);
                                 EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
                                 EXPECT_FALSE(HasTemporaryFile(dir));
                             }};
         },
         ""},
        {"a link to a FIFO writes into the FIFO",
         [](const fs::path& dir) {
             const fs::path fifo = dir / "fifo";
             EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
             // The link must survive and the bytes must reach the reader, so the writer has to
             // look at what the link leads to before it chooses between replacing and writing
             // through.
             fs::create_symlink("fifo", dir / "link");
             auto reader = std::make_shared<FifoReader>(fifo);
             return Standing{(dir / "link").string(), [=] {
                                 EXPECT_EQ(reader->Join(), kLater);
                                 EXPECT_TRUE(fs::is_symlink(dir / "link"));
                             }};
         },
         ""},
        {"/dev/null takes the bytes and stays a device",
         [](const fs::path&) {
             return Standing{"/dev/null", [] {
                                 EXPECT_TRUE(fs::is_character_file("/dev/null"));
                                 // The loop's own check covers only the row's folder, so the
                                 // device's folder is searched here.
                                 EXPECT_FALSE(HasTemporaryFile("/dev"));
                             }};
         },
         ""},
        {"/dev/full fails with its reason and stays a device",
         [](const fs::path&) {
             return Standing{"/dev/full", [] { EXPECT_TRUE(fs::is_character_file("/dev/full")); }};
         },
         "No space left on device"},
        {"/dev/stdout on a pipe writes into the pipe",
         [](const fs::path&) {
             // Standard output stays on the pipe from here until the check calls Restore, so
             // whatever the process prints in between lands among the compared bytes.
             auto redirect = std::make_shared<StdoutToPipe>();
             return Standing{"/dev/stdout", [=] { EXPECT_EQ(redirect->Restore(), kLater); }};
         },
         ""},
        {"an existing file keeps its owner and group when root writes it",
         [](const fs::path& dir) {
             const fs::path file = dir / "theirs.dat";
             MakeFile(file, 0644);
             const bool root = geteuid() == 0;
             // Giving a file to another user needs root. The two numbers differ, so an owner and
             // group that were swapped would be noticed; without root the file simply has to stay
             // the caller's own.
             if (root) {
                 EXPECT_EQ(chown(file.c_str(), 4321, 4322), 0);
             }
             return Standing{file, [=] {
                                 struct stat status { };
                                 ASSERT_EQ(stat(file.c_str(), &status), 0);
                                 EXPECT_EQ(status.st_uid, root ? 4321u : geteuid());
                                 EXPECT_EQ(status.st_gid, root ? 4322u : getegid());
                             }};
         },
         ""},
    };
    // Must be in force before any row is arranged and written, as the expected 0640 depends on it.
    ScopedUmask mask(027);
    for (const StandingCase& row : cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const Standing standing = row.arrange(dir.path());
        const FileResult outcome = WriteFileAtomically(standing.target, kLater);
        // An empty error text stands for success, and the next line then also requires a
        // successful result to have an empty reason.
        EXPECT_EQ(outcome.Ok(), *row.error == '\0');
        EXPECT_EQ(outcome.Reason(), row.error);
        // Runs whether or not the write succeeded; for the FIFO and pipe rows it also joins the
        // thread or restores standard output.
        standing.check();
        EXPECT_FALSE(HasTemporaryFile(dir.path()));
    }
}

} // namespace

#endif

namespace {

// Names already taken must make the writer choose another, neither failing nor reusing the file.
TEST(AtomicFile, LeftoversOfOtherProcessesNeverBlockAWrite)
{
    TempDir dir;
    // What a killed process leaves: temporary names as any earlier scheme or
    // another process made them, this process's number among them.
    const std::vector<std::string> leftovers = {".hueloom-1-0.tmp", ".hueloom-4242-0.tmp",
                                                ".hueloom-0000000000000000.tmp"};
    for (const std::string& name : leftovers)
        WriteAll(dir.File(name), kEarlier);
    // Repeated writes within one process, so that a later temporary name is tested against the
    // leftovers as well as the first.
    for (int write = 0; write < 20; ++write)
        ASSERT_TRUE(WriteFileAtomically(dir.File("table.dat"), kLater));
    EXPECT_EQ(ReadAll(dir.File("table.dat")), kLater);
    for (const std::string& name : leftovers)
        EXPECT_EQ(ReadAll(dir.File(name)), kEarlier) << name << " is another process's, never touched";
    // The three leftovers and table.dat make four entries; a fifth would be a temporary file of
    // this process.
    EXPECT_EQ(FolderListing(dir.path()).size(), leftovers.size() + 1);
}

} // namespace

#ifndef _WIN32

namespace {

// The signal has to end a process, so a forked child raises it and the parent inspects the folder.
// A signal's death runs no destructors, so the removal here cannot come from the writers' own
// cleanup.
TEST(AtomicFile, AnInterruptRemovesTheTemporaryFilesStillOpen)
{
    struct Row {
        const char* name;
        int signal;
    } rows[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAll(dir.File("table.dat"), kEarlier);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Comes before the first Open, so that no temporary file exists while the signals
            // still have their default effect.
            RemoveTemporaryFilesOnInterrupt();
            AtomicFileWriter first(dir.File("table.dat"));
            AtomicFileWriter second(dir.File("other.dat"));
            // One file has been written to and the other only opened, and both must be gone. The
            // child leaves by _exit, so it never runs the parent's test teardown or the destructor
            // of its copy of dir.
            if (!first.Open() || !second.Open() || !first.Write(kLater.data(), kLater.size()))
                _exit(3);
            raise(row.signal);
            _exit(4); // not reached: the signal ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WIFSIGNALED holds only when the signal itself ended the child. A handler that cleaned up
        // and then called exit would fail here, and so do the exit codes 3 and 4.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << "ended as the signal ends it";
        EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"table.dat"});
        EXPECT_EQ(ReadAll(dir.File("table.dat")), kEarlier);
    }
}

// Runs body in a child process that removes its temporary files on an
// interrupt, and returns the signal that ended it (0 when none did).
int SignalThatEnded(const std::function<void()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        RemoveTemporaryFilesOnInterrupt();
        body();
        // Reached when body returns normally; its local objects have been destroyed by then, so a
        // signal released by one of those destructors strikes before this line.
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // A body that leaves through _exit also yields 0, so a failed setup step in the child shows as
    // a missing signal.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// The signal is raised while held, the file is written after it, and the signal takes effect when
// held is destroyed as the lambda returns. Ending too early would leave after.dat missing, and
// losing the signal would return 0.
TEST(AtomicFile, AnInterruptWhileInterruptsAreHeldEndsTheProgramWhenTheyAreLetGo)
{
    TempDir dir;
    const int signal = SignalThatEnded([&dir] {
        const InterruptsHeld held;
        if (!held.Held())
            _exit(3);
        raise(SIGTERM);
        WriteAll(dir.File("after.dat"), kLater); // the renames the interrupt waits for
    });
    EXPECT_EQ(signal, SIGTERM);
    EXPECT_EQ(ReadAll(dir.File("after.dat")), kLater);
}

TEST(AtomicFile, AnInterruptRemovesARegisteredFolderAfterItsFiles)
{
    TempDir dir;
    const std::string folder = dir.File("scratch");
    const int signal = SignalThatEnded([&folder] {
        RegisteredTemporary registeredFolder, registeredFile;
        // Registered before it is created, so an interrupt between the two steps finds it known.
        // The folder is registered ahead of its file yet has to be removed after it, since a
        // folder must be empty to be removed.
        registeredFolder.RegisterFolder(folder);
        std::filesystem::create_directory(folder);
        registeredFile.Register(folder + "/made.dat");
        WriteAll(folder + "/made.dat", kLater);
        raise(SIGHUP);
    });
    EXPECT_EQ(signal, SIGHUP);
    EXPECT_TRUE(FolderListing(dir.path()).empty());
}

} // namespace

#endif

namespace {

// A batch replaces its files only when it ends, all of them, in order; a
// file it cannot replace is named with its step and reason, and its earlier
// file stays.
TEST(AtomicFile, AWriteBatchReplacesItsFilesWhenItEnds)
{
    struct Row {
        const char* name;
        // Done between the writes and the end of the batch.
        std::function<void(const TempDir&)> meanwhile;
        std::vector<std::string> failedFiles;
        std::vector<std::uint8_t> bOnDisk; // what b.dat holds afterwards; empty: a folder
    } rows[] = {
        {"every file replaced", [](const TempDir&) {}, {}, kLater},
        {"a folder put in the way before the end",
         [](const TempDir& dir) {
             // The earlier file has to go first, since a directory cannot be created over it. The
             // batch has already accepted b.dat by now, so only the rename at the end meets the
             // folder.
             std::filesystem::remove(dir.File("b.dat"));
             std::filesystem::create_directory(dir.File("b.dat"));
         },
         {"b.dat"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAll(dir.File("a.dat"), kEarlier);
        WriteAll(dir.File("b.dat"), kEarlier);
        ScopedWriteBatch batch;
        // Within a batch a true result means that the new content is written and waiting, not that
        // the target holds it.
        ASSERT_TRUE(WriteFileAtomically(dir.File("a.dat"), kLater));
        ASSERT_TRUE(WriteFileAtomically(dir.File("b.dat"), kLater));
        ASSERT_TRUE(WriteFileAtomically(dir.File("c.dat"), kLater));
        EXPECT_EQ(ReadAll(dir.File("a.dat")), kEarlier) << "nothing is replaced before the end";
        row.meanwhile(dir);
        const WriteBatchEnd end = batch.Finish();
        std::vector<std::string> failed;
        for (const FileResult& failure : end.failures) {
            failed.push_back(std::filesystem::path(failure.Path()).filename().string());
            EXPECT_EQ(failure.Step(), FileStep::Rename);
            EXPECT_EQ(failure.Reason(), "Is a directory");
        }
        EXPECT_EQ(failed, row.failedFiles);
        EXPECT_EQ(ReadAll(dir.File("a.dat")), kLater);
        // c.dat comes after the file that failed, so a failed rename does not stop the ones that
        // follow; a failed write, tested further down, holds back the whole set.
        EXPECT_EQ(ReadAll(dir.File("c.dat")), kLater);
        if (!row.bOnDisk.empty()) {
            EXPECT_EQ(ReadAll(dir.File("b.dat")), row.bOnDisk);
        }
        EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}))
            << "no temporary file is left";
        // The batch object is still alive here, so it is Finish, not the destructor, that returns
        // writes to their usual behaviour.
        EXPECT_TRUE(WriteFileAtomically(dir.File("a.dat"), kEarlier)) << "later writes are not batched";
        EXPECT_EQ(ReadAll(dir.File("a.dat")), kEarlier);
    }
}

// Unlike a lone AtomicFileWriter, which meets the folder at Commit, a write within a batch must
// report it immediately, while its caller can still act on the result. Finish then does not list
// it a second time.
TEST(AtomicFile, AWriteBatchRefusesAFolderInTheWayAtOnce)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("blocked.dat"));
    ScopedWriteBatch batch;
    const FileResult result = WriteFileAtomically(dir.File("blocked.dat"), kLater);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason(), "Is a directory");
    EXPECT_TRUE(batch.Finish().failures.empty()) << "the writer told its own failure";
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"blocked.dat"});
}

// While inner lives it takes the writes; its Finish must put b.dat in place and leave outer's
// a.dat waiting.
TEST(AtomicFile, AnInnerWriteBatchEndsOnlyItsOwnFiles)
{
    TempDir dir;
    ScopedWriteBatch outer;
    ASSERT_TRUE(WriteFileAtomically(dir.File("a.dat"), kLater));
    {
        ScopedWriteBatch inner;
        ASSERT_TRUE(WriteFileAtomically(dir.File("b.dat"), kLater));
        EXPECT_TRUE(inner.Finish().failures.empty());
    }
    // A third entry would mean that a.dat was replaced early or that inner left its temporary file
    // behind.
    EXPECT_EQ(FolderListing(dir.path()).size(), 2u) << "b.dat and a.dat's temporary file";
    EXPECT_EQ(ReadAll(dir.File("b.dat")), kLater);
    EXPECT_TRUE(outer.Finish().failures.empty());
    EXPECT_EQ(FolderListing(dir.path()), (std::vector<std::string>{"a.dat", "b.dat"}));
}

// The exception destroys the batch without Finish, which drops both waiting files: a.dat keeps its
// earlier content and b.dat never appears.
TEST(AtomicFile, AWriteBatchLeftUnfinishedReplacesNothing)
{
    TempDir dir;
    WriteAll(dir.File("a.dat"), kEarlier);
    try {
        ScopedWriteBatch batch;
        ASSERT_TRUE(WriteFileAtomically(dir.File("a.dat"), kLater));
        ASSERT_TRUE(WriteFileAtomically(dir.File("b.dat"), kLater));
        throw std::runtime_error("a step that never ends");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(FolderListing(dir.path()), std::vector<std::string>{"a.dat"});
    EXPECT_EQ(ReadAll(dir.File("a.dat")), kEarlier);
    EXPECT_TRUE(WriteFileAtomically(dir.File("b.dat"), kLater)) << "later writes are not batched";
    EXPECT_EQ(ReadAll(dir.File("b.dat")), kLater);
}

// One file of a set that cannot be written keeps every earlier file of the
// set, written before or after it, and leaves no temporary file.
TEST(AtomicFile, AWriteBatchWithAFailedWriteReplacesNothing)
{
    struct Row {
        const char* name;
        std::function<FileResult(const TempDir&)> failingWrite; // the second of three
    } rows[] = {
        {"a folder where the file goes",
         [](const TempDir& dir) {
             std::filesystem::create_directory(dir.File("b.dat"));
             return WriteFileAtomically(dir.File("b.dat"), kLater);
         }},
        {"a missing folder", [](const TempDir& dir) { return WriteFileAtomically(dir.File("gone/b.dat"), kLater); }},
        {"a full disk (the file-size limit)",
         [](const TempDir& dir) {
             // Where no such limit can be set, the row falls back to a missing folder, so that the
             // second write still fails.
             if (!kHasFileSizeLimit)
                 return WriteFileAtomically(dir.File("gone/b.dat"), kLater);
             // Lasts only until this function returns, so the 5000 bytes of c.dat that follow are
             // not limited.
             ScopedFileSizeLimit limit(1000);
             return WriteFileAtomically(dir.File("b.dat"), kLater);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteAll(dir.File("a.dat"), kEarlier);
        WriteAll(dir.File("c.dat"), kEarlier);
        ScopedLogCapture log;
        ScopedWriteBatch batch;
        // In a batch the success line is held back with the file; here it must never appear,
        // although this write itself succeeded.
        ASSERT_TRUE(LogIfWritten(WriteFileAtomically(dir.File("a.dat"), kLater), "Generated A\n"));
        EXPECT_FALSE(row.failingWrite(dir));
        ASSERT_TRUE(LogIfWritten(WriteFileAtomically(dir.File("c.dat"), kLater), "Generated C\n"));
        const WriteBatchEnd end = batch.Finish();
        EXPECT_TRUE(end.inPlace.empty());
        EXPECT_EQ(ReadAll(dir.File("a.dat")), kEarlier);
        EXPECT_EQ(ReadAll(dir.File("c.dat")), kEarlier);
        // A search for temporary names rather than an exact listing, because one row leaves a
        // folder called b.dat.
        EXPECT_FALSE(HasTemporaryFile(dir.path()));
        EXPECT_EQ(log.TextOf(LogSeverity::Info), "") << "no success line for a file not in place";
    }
}

// Two files wait and only one can be renamed, so one line must appear and the other must be
// dropped.
TEST(AtomicFile, AWriteBatchLogsEachSuccessLineOnceItsFileIsInPlace)
{
    TempDir dir;
    ScopedLogCapture log;
    ScopedWriteBatch batch;
    ASSERT_TRUE(LogIfWritten(WriteFileAtomically(dir.File("a.dat"), kLater), "Generated A\n"));
    ASSERT_TRUE(LogIfWritten(WriteFileAtomically(dir.File("b.dat"), kLater), "Generated B\n"));
    EXPECT_EQ(log.Text(), "") << "nothing is in place yet";
    std::filesystem::create_directory(dir.File("b.dat")); // in the way of b's rename only
    const WriteBatchEnd end = batch.Finish();
    EXPECT_EQ(end.inPlace, std::vector<std::string>{dir.File("a.dat")});
    // Stops the test on any other count, as the next line reads the first element.
    ASSERT_EQ(end.failures.size(), 1u);
    EXPECT_EQ(end.failures[0].Path(), dir.File("b.dat"));
    EXPECT_EQ(log.Text(), "Generated A\n");
    EXPECT_TRUE(LogIfWritten(WriteFileAtomically(dir.File("c.dat"), kLater), "Generated C\n"));
    EXPECT_EQ(log.Text(), "Generated A\nGenerated C\n") << "outside a batch the line comes at once";
}

} // namespace
