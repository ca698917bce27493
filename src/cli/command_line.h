#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The frame of hueloom-cli: commands register their options on a CLI11
// application; a call is parsed, checked and run here, and every failure
// becomes one "hueloom-cli: " line on standard error with the exit status
// the contract gives.

// A wrong call: unknown command or option, missing or malformed value. Exit
// status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An operation that could not be done (a file not read or written, an image
// refused). Exit status 1.
struct OperationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes "hueloom-cli: " + line on standard error, after everything logged
// so far, so that the two streams read in order on one terminal.
void PrintErrorLine(const std::string& line);

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// The checked options of one call, read by the command that runs it.
class Arguments {
public:
    explicit Arguments(const CLI::App& command) : command_(command) { }

    // The value of an option the command requires (the frame made sure it
    // was given).
    const std::string& Value(const std::string& option) const;
    std::optional<std::string> Optional(const std::string& option) const;
    bool Flag(const std::string& flag) const;
    // A whole-number option, already checked against its range.
    int Number(const std::string& option, int fallback) const;

private:
    const CLI::App& command_;
};

using CommandAction = std::function<void(const Arguments&)>;

// Declares the options of one command, in the order its usage line shows
// them. A required option is shown bare, any other in brackets.
class CommandOptions {
public:
    explicit CommandOptions(CLI::App& command) : command_(command) { }

    // A file or folder; an empty value is a usage error.
    CommandOptions& Path(const std::string& name, const std::string& placeholder, const std::string& description);
    CommandOptions& OptionalPath(const std::string& name, const std::string& placeholder,
                                 const std::string& description);
    // A required value taken as it is given (the command checks it itself).
    CommandOptions& Text(const std::string& name, const std::string& placeholder, const std::string& description);
    // A whole number in [low, high].
    CommandOptions& OptionalNumber(const std::string& name, const std::string& placeholder, int low, int high,
                                   const std::string& description);
    CommandOptions& Flag(const std::string& name, const std::string& description);
    // Two optional options that are given both or neither; shown in one
    // pair of brackets.
    CommandOptions& Together(const std::string& first, const std::string& second);
    // Paragraphs of the command's help below its summary.
    CommandOptions& Details(const std::string& text);

private:
    CLI::Option& Value(const std::string& name, const std::string& placeholder, const std::string& description);

    CLI::App& command_;
};

class CommandLine {
public:
    CommandLine();

    // Adds a command under its name as typed: "decode", or "generate fade",
    // whose first word becomes a group holding all commands that share it.
    CommandOptions Add(const std::string& name, const std::string& summary, CommandAction action);

    // Parses words (the arguments after the program's name), runs the
    // command they name and returns the exit status.
    int Run(const std::vector<std::string>& words);

private:
    CLI::App& GroupNamed(const std::string& name);
    // The program, then the group and the command the words chose, if any.
    std::vector<CLI::App*> SelectedChain();

    // Each check throws UsageError for the first problem it finds.
    void RejectStrayWords(const std::vector<CLI::App*>& chain) const;
    static void RejectRepeatedOptions(const std::vector<CLI::App*>& chain);
    static bool HelpAsked(const std::vector<CLI::App*>& chain);
    // The chosen command once it has every value it needs.
    const CLI::App& CommandToRun(const std::vector<CLI::App*>& chain, const std::vector<std::string>& words,
                                 const std::exception_ptr& parseFailure) const;

    CLI::App app_;
    CLI::Option* version_ = nullptr;
    std::map<const CLI::App*, CommandAction> actions_;
};
