#include "base/atomic_file.h"

#include "base/log.h"
#include "base/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// How many random names are tried before a write gives up: a clash needs a
// leftover of exactly the name drawn, so more than one retry is already rare.
constexpr int kTemporaryNameAttempts = 16;

// A name of its own in the folder of the file it replaces: short, so that a
// name near the system's length limit still gets a temporary file beside it,
// and random, so that a leftover of another process (whose number may well
// come again, as in containers and on Windows) is never in the way.
std::string TemporaryNameFor(const std::string& replaced)
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    char part[17];
    std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(random()));
    return NarrowPath(PathFromNarrow(replaced).parent_path() / (std::string(".hueloom-") + part + ".tmp"));
}

// Where the bytes go and how.
struct Destination {
    std::string replaced;               // the file to replace or create
    bool direct = false;                // write through the target itself, never rename
    std::optional<struct stat> earlier; // the regular file that stands at replaced
    std::string error;                  // why no destination was found
};

#ifdef _WIN32

// Narrow paths are UTF-8; the system takes names as UTF-16.
std::wstring Wide(const std::string& path)
{
    return PathFromNarrow(path).wstring();
}

// Whether path names a device (NUL, CON, COM1, a pipe), which is written
// through as it stands, as /dev/null is elsewhere: no file can be put
// beside it to replace it. The system spells a device's name, in any
// folder, as \\.\NAME (a file there, \\.\C:\x, has more to it); a path
// that opens as a character device or a pipe is one too.
bool IsDevice(const std::string& path)
{
    const std::wstring wide = Wide(path);
    std::wstring full(MAX_PATH, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    if (full.starts_with(L"\\\\.\\") && full.find(L'\\', 4) == std::wstring::npos)
        return true;
    const HANDLE handle = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

Destination FindDestination(const std::string& target)
{
    return {target, IsDevice(target), std::nullopt, {}};
}

// Opens a file for writing, without handing it to programs this one starts.
int OpenForWriting(const std::string& path, int flags)
{
    return _wopen(Wide(path).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT | flags, _S_IREAD | _S_IWRITE);
}

constexpr int kCreateNew = _O_CREAT | _O_EXCL;
constexpr int kExisting = 0;

std::FILE* StreamOf(int fd)
{
    return _fdopen(fd, "wb");
}

void CloseFile(int fd)
{
    _close(fd);
}

// The new file takes the folder's permissions, as any new file there.
void CarryOver(std::FILE*, const struct stat&)
{
}

// The file's data on the disk, not only in the system's cache.
bool SyncToDisk(std::FILE* file)
{
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
}

// The move below is written through to the disk itself.
void SyncFolderOf(const std::string&)
{
}

bool IsFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The attributes of the read-only file at path, or none when path is no
// such file.
std::optional<DWORD> ReadOnlyFileAttributes(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        !(attributes & FILE_ATTRIBUTE_READONLY))
        return std::nullopt;
    return attributes;
}

// Replaces an existing file in one step; the move is on the disk when this
// returns. A read-only file is replaced as a rename replaces it elsewhere,
// where the folder, not the file, decides, and the new file is read-only
// again, as it keeps the earlier one's mode there.
bool MoveOver(const std::string& from, const std::string& to, std::string& error)
{
    const std::wstring target = Wide(to);
    const std::optional<DWORD> readOnly = ReadOnlyFileAttributes(to);
    if (readOnly)
        SetFileAttributesW(target.c_str(), *readOnly & ~DWORD(FILE_ATTRIBUTE_READONLY));
    const bool moved =
        MoveFileExW(Wide(from).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    const DWORD reason = moved ? 0 : GetLastError();
    // A folder in the way is named as a rename over it is elsewhere, rather
    // than with the "Access denied" Windows gives for it.
    if (!moved)
        error = IsFolder(to) ? std::strerror(EISDIR) : std::system_category().message(int(reason));
    if (readOnly)
        SetFileAttributesW(target.c_str(), *readOnly);
    return moved;
}

#else

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Follows the links at path one by one, the way the system does, so that the
// file they finally name (existing or not) is the one replaced.
Destination FindDestination(const std::string& target)
{
    struct stat followed { };
    const bool exists = stat(target.c_str(), &followed) == 0;
    if (exists && !S_ISREG(followed.st_mode) && !S_ISDIR(followed.st_mode))
        return {target, true, std::nullopt, {}};
    std::filesystem::path path = target;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat here { };
        if (lstat(path.c_str(), &here) != 0 || !S_ISLNK(here.st_mode)) {
            // A link only the system can follow (such as /proc/self/fd/N)
            // names no path to put a temporary file beside.
            if (exists && !SameFile(here, followed))
                return {target, true, std::nullopt, {}};
            if (exists && S_ISREG(followed.st_mode))
                return {path.string(), false, followed, {}};
            return {path.string(), false, std::nullopt, {}};
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error)
            return {{}, false, std::nullopt, error.message()};
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return {{}, false, std::nullopt, std::strerror(ELOOP)};
}

// Opens a file for writing, without handing it to programs this one starts.
int OpenForWriting(const std::string& path, int flags)
{
    return open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
}

constexpr int kCreateNew = O_CREAT | O_EXCL;
// A terminal written to does not become the program's controlling one.
constexpr int kExisting = O_NOCTTY;

std::FILE* StreamOf(int fd)
{
    return fdopen(fd, "wb");
}

void CloseFile(int fd)
{
    close(fd);
}

// Gives the new file the earlier one's permission bits, owner and group.
void CarryOver(std::FILE* file, const struct stat& earlier)
{
    const int fd = fileno(file);
    fchmod(fd, earlier.st_mode & 0777);
    if (earlier.st_uid == geteuid() && earlier.st_gid == getegid())
        return;
    if (fchown(fd, earlier.st_uid, earlier.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) != 0) {
        // Only root can give a file away, and only a member its group: the
        // file stays the writer's, as any file it creates.
    }
}

bool SyncToDisk(std::FILE* file)
{
#ifdef __linux__
    return fdatasync(fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// The rename itself is a change of the folder, which is on the disk only once
// the folder is synced too. A system that cannot sync a folder (some network
// file systems) still has the file: that is no failure of the write.
void SyncFolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int fd = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0)
        return;
    (void)fsync(fd);
    close(fd);
}

bool MoveOver(const std::string& from, const std::string& to, std::string& error)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    error = SystemReason();
    return false;
}

#endif

// A stream on an open file, or none (and the file closed) when no stream can
// be made.
std::FILE* StreamOn(int fd)
{
    if (fd < 0)
        return nullptr;
    std::FILE* stream = StreamOf(fd);
    if (!stream)
        CloseFile(fd);
    return stream;
}

void RemoveQuietly(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(PathFromNarrow(path), ignored);
}

// Exclusive: never reuses a file that happens to carry the temporary name.
std::FILE* CreateTemporary(const std::string& path)
{
    const int fd = OpenForWriting(path, kCreateNew);
    std::FILE* stream = StreamOn(fd);
    if (fd >= 0 && !stream)
        RemoveQuietly(path);
    return stream;
}

std::FILE* OpenDirectly(const std::string& path)
{
    return StreamOn(OpenForWriting(path, kExisting));
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string target) : target_(std::move(target))
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Open()
{
    const Destination destination = FindDestination(target_);
    if (!destination.error.empty())
        return Fail(FileStep::Open, destination.error);
    if (destination.direct) {
        file_ = OpenDirectly(target_);
        return file_ || Fail(FileStep::Open, SystemReason());
    }
    replaced_ = destination.replaced;
    for (int attempt = 0; !file_ && attempt < kTemporaryNameAttempts; ++attempt) {
        temporary_ = TemporaryNameFor(replaced_);
        // Registered first: an interrupt between the two finds nothing to
        // remove, rather than an empty file nobody will.
        registered_.Register(temporary_);
        file_ = CreateTemporary(temporary_);
        if (!file_)
            registered_.Forget();
        if (!file_ && errno != EEXIST)
            break;
    }
    if (!file_) {
        const std::string reason = SystemReason();
        temporary_.clear();
        return Fail(FileStep::Open, reason);
    }
    if (destination.earlier)
        CarryOver(file_, *destination.earlier);
    return true;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size)
{
    if (!file_)
        return false;
    if (size != 0 && std::fwrite(data, 1, size, file_) != size)
        return Fail(FileStep::Write, SystemReason());
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (!file_)
        return false;
    if (std::fflush(file_) != 0 || std::ferror(file_))
        return Fail(FileStep::Write, SystemReason());
    ScopedWriteBatch* batch = ScopedWriteBatch::Current();
    if (!batch)
        return Replace();
    if (temporary_.empty()) {
        const bool written = Replace();
        if (written)
            batch->TakeWritten(target_);
        return written;
    }
    // The failures of a rename a writer can foresee (a folder in the way, a
    // name too long) are told now, while its own step is reported, so that
    // the batch replaces nothing rather than a part of its set.
    std::error_code error;
    const auto status = std::filesystem::symlink_status(PathFromNarrow(replaced_), error);
    if (error && error != std::errc::no_such_file_or_directory)
        return Fail(FileStep::Rename, error.message());
    if (std::filesystem::is_directory(status))
        return Fail(FileStep::Rename, std::strerror(EISDIR));
    batch->Take(target_, std::exchange(temporary_, {}), replaced_, std::exchange(file_, nullptr),
                std::move(registered_));
    return true;
}

// A replacing file goes to the disk before the rename, so that a crash
// leaves the earlier file or the new one, never an empty one.
bool AtomicFileWriter::Replace()
{
    const bool synced = temporary_.empty() || SyncToDisk(file_);
    const std::string syncError = SystemReason();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!synced || !closed)
        return Fail(FileStep::Write, synced ? SystemReason() : syncError);
    if (temporary_.empty())
        return true;
    std::string error;
    if (!MoveOver(temporary_, replaced_, error))
        return Fail(FileStep::Rename, error);
    registered_.Forget();
    temporary_.clear();
    SyncFolderOf(replaced_);
    return true;
}

bool AtomicFileWriter::Fail(FileStep step, std::string reason)
{
    result_ = FileResult::Failed(target_, step, std::move(reason));
    if (ScopedWriteBatch* batch = ScopedWriteBatch::Current())
        batch->NoteFailure();
    Discard();
    return false;
}

void AtomicFileWriter::Discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        RemoveQuietly(temporary_);
        registered_.Forget();
        temporary_.clear();
    }
}

namespace {

thread_local ScopedWriteBatch* g_writeBatch = nullptr;

#ifdef __linux__
// Starts the disk writes of a file without waiting for them, so that the
// syncs after it find the data already on its way and the system can end
// them all with one flush.
void StartWriting(std::FILE* file)
{
    (void)sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
}
#else
void StartWriting(std::FILE*)
{
}
#endif

// Syncs the folder of each path, each folder once.
void SyncFoldersOnce(const std::vector<std::string>& paths)
{
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        const std::string folder = NarrowPath(PathFromNarrow(path).parent_path());
        if (std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        folders.push_back(folder);
        SyncFolderOf(path);
    }
}

} // namespace

struct ScopedWriteBatch::Pending {
    std::string target;
    std::string temporary; // empty once renamed or removed, or when written directly
    std::string replaced;
    std::FILE* file;
    RegisteredTemporary registered; // removed if the process is interrupted
    std::vector<std::string> lines; // logged once the file is in place
    bool inPlace = false;
};

ScopedWriteBatch::ScopedWriteBatch() : outer_(g_writeBatch)
{
    g_writeBatch = this;
}

ScopedWriteBatch::~ScopedWriteBatch()
{
    if (finished_)
        return;
    if (g_writeBatch == this)
        g_writeBatch = outer_;
    for (Pending& pending : pending_)
        if (pending.file)
            std::fclose(std::exchange(pending.file, nullptr));
    Abandon();
}

ScopedWriteBatch* ScopedWriteBatch::Current()
{
    return g_writeBatch;
}

bool ScopedWriteBatch::LogWhenInPlace(std::string line)
{
    ScopedWriteBatch* batch = Current();
    if (!batch || batch->pending_.empty())
        return false;
    batch->pending_.back().lines.push_back(std::move(line));
    return true;
}

void ScopedWriteBatch::Take(std::string target, std::string temporary, std::string replaced, std::FILE* file,
                            RegisteredTemporary registered)
{
    pending_.push_back(
        Pending{std::move(target), std::move(temporary), std::move(replaced), file, std::move(registered), {}});
}

void ScopedWriteBatch::TakeWritten(std::string target)
{
    pending_.push_back(Pending{std::move(target), {}, {}, nullptr, {}, {}, true});
}

// Removes every temporary file: no file of the batch is replaced.
void ScopedWriteBatch::Abandon()
{
    for (Pending& pending : pending_) {
        if (pending.temporary.empty())
            continue;
        RemoveQuietly(pending.temporary);
        pending.registered.Forget();
        pending.temporary.clear();
    }
}

void ScopedWriteBatch::Rename(WriteBatchEnd& end)
{
    for (Pending& pending : pending_) {
        if (pending.temporary.empty())
            continue;
        std::string error;
        if (MoveOver(pending.temporary, pending.replaced, error)) {
            pending.inPlace = true;
        } else {
            // A folder put in the way meanwhile: this file's earlier one stays.
            end.failures.push_back(FileResult::Failed(pending.target, FileStep::Rename, error));
            RemoveQuietly(pending.temporary);
        }
        pending.registered.Forget();
        pending.temporary.clear();
    }
    std::vector<std::string> replaced;
    for (const Pending& pending : pending_)
        if (pending.inPlace && !pending.replaced.empty())
            replaced.push_back(pending.replaced);
    SyncFoldersOnce(replaced);
}

WriteBatchEnd ScopedWriteBatch::Finish()
{
    finished_ = true;
    if (g_writeBatch == this)
        g_writeBatch = outer_;
    WriteBatchEnd end;
    for (Pending& pending : pending_)
        if (pending.file)
            StartWriting(pending.file);
    for (Pending& pending : pending_) {
        if (!pending.file)
            continue;
        // After a failed write the set is not replaced: no sync is needed.
        const bool synced = failed_ || SyncToDisk(pending.file);
        const std::string syncError = SystemReason();
        if (std::fclose(std::exchange(pending.file, nullptr)) != 0 || !synced)
            end.failures.push_back(
                FileResult::Failed(pending.target, FileStep::Write, synced ? SystemReason() : syncError));
    }
    if (failed_ || !end.failures.empty()) {
        Abandon();
    } else {
        const InterruptsHeld interrupts;
        if (interrupts.Held())
            Rename(end);
        else
            Abandon(); // an interrupt is ending the program: the old set stays
    }
    for (const Pending& pending : pending_) {
        if (!pending.inPlace)
            continue;
        end.inPlace.push_back(pending.target);
        for (const std::string& line : pending.lines)
            LogPrintf("%s", line.c_str());
    }
    pending_.clear();
    return end;
}

std::optional<OutputObstacle> ObstacleAt(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path native = PathFromNarrow(path);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(native, error);
    const auto obstacle = [&path](std::string what, bool followable) {
        return OutputObstacle{path, std::move(what), followable};
    };
    switch (status.type()) {
    case fs::file_type::symlink:
        return obstacle("a symbolic link to " + NarrowPath(fs::read_symlink(native, error)), true);
    case fs::file_type::regular: {
        const std::uintmax_t names = fs::hard_link_count(native, error);
        if (error || names < 2)
            return std::nullopt;
        return obstacle("a file with " + std::to_string(names - 1) + " other name" + (names > 2 ? "s" : "") +
                            " (a hard link)",
                        true);
    }
    case fs::file_type::directory:
        return obstacle("a folder", false);
    case fs::file_type::fifo:
        return obstacle("a FIFO", true);
    case fs::file_type::socket:
        return obstacle("a socket", true);
    case fs::file_type::block:
    case fs::file_type::character:
        return obstacle("a device", true);
    default:
        return std::nullopt;
    }
}

FileResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    AtomicFileWriter writer(path);
    if (writer.Open() && writer.Write(bytes.data(), bytes.size()))
        (void)writer.Commit();
    return writer.Result();
}

FileResult WriteFileOrLog(const std::string& path, std::span<const std::uint8_t> bytes)
{
    FileResult result = WriteFileAtomically(path, bytes);
    if (!result)
        LogFailure("%s\n", CouldNotWriteLine(result).c_str());
    return result;
}
