/*
 * Runs a program in a given folder, waits for it to end and returns its exit code with everything
 * it printed. Output goes to two files in a temporary folder rather than through pipes, so the
 * program cannot stall on a full pipe while the caller waits. RunAndWait has one version for
 * Windows and one for POSIX systems, and its files are read only after it returns. A program that
 * cannot be started gives -1 on Windows and 127 elsewhere.
 */
#include "support/run_cli.h"

#include "base/platform.h"
#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// What the program printed, with "\r\n" read as "\n": on Windows standard
// output and error are text streams, which end every line with "\r\n".
std::string Slurp(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadAll(path);
#ifdef _WIN32
    std::string text;
    // Only a "\r" directly before "\n" is dropped; a lone one, or one at the very end, is kept.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n')
            text += char(bytes[i]);
    return text;
#else
    return std::string(bytes.begin(), bytes.end());
#endif
}

#ifdef _WIN32
// The program reads its arguments as the UTF-16 command line.
std::wstring Widen(const std::string& text)
{
    return PathFromNarrow(text).wstring();
}

// One argument as the C runtime splits a command line: quoted when empty or
// holding blanks or quotes; backslashes doubled only before a quote.
std::wstring QuotedArgument(const std::wstring& arg)
{
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows their meaning. Before a quote
        // they are doubled and one more escapes the quote, so one backslash and a quote become
        // three backslashes and a quote. Before other characters they stay as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows, so trailing backslashes must be doubled or the last would escape
    // it.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

HANDLE InheritableOutputFile(const std::string& path)
{
    // TRUE marks the handle as inheritable; without it the child could not write to the file.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    return CreateFileW(Widen(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int RunAndWait(const std::string& binary, const std::vector<std::string>& args, const std::filesystem::path& folder,
               const std::string& outPath, const std::string& errPath)
{
    std::wstring program = Widen(binary);
    for (wchar_t& c : program)
        c = c == L'/' ? L'\\' : c;
    std::wstring commandLine = QuotedArgument(program);
    for (const std::string& arg : args)
        commandLine += L" " + QuotedArgument(Widen(arg));

    const HANDLE out = InheritableOutputFile(outPath);
    const HANDLE err = InheritableOutputFile(errPath);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // With this flag the child takes all three handles below; the invalid input handle leaves it
    // no standard input to read.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets the string's own mutable buffer.
    // The TRUE lets the child inherit the output handles.
    const bool started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folder.wstring().c_str(), &startup, &process);
    // The child holds its own copies, so these are closed whether or not it started.
    CloseHandle(out);
    CloseHandle(err);
    if (!started)
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(exitCode);
}
#else
int RunAndWait(const std::string& binary, const std::vector<std::string>& args, const std::filesystem::path& folder,
               const std::string& outPath, const std::string& errPath)
{
    const pid_t child = fork();
    if (child == 0) {
        // The folder changes before execv, so a relative binary path is resolved from folder, not
        // from the caller's directory.
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // The pointers borrow from binary and args, which outlive the call, and execv needs a null
        // pointer at the end.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(binary.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output that
        // the child copied from the test program.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

} // namespace

CliRun RunCliBinary(const std::string& binary, const std::vector<std::string>& args,
                    const std::filesystem::path& folder)
{
    // A folder of its own keeps the captured files out of the one the program works in.
    TempDir capture;
    const std::string outPath = capture.File("stdout");
    const std::string errPath = capture.File("stderr");
    CliRun run;
    run.exitCode = RunAndWait(binary, args, folder, outPath, errPath);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
}
