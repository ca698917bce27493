#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Only this frame's own files read CLI11's headers, whose parse is most of
// compiling any file that includes them; the commands meet it by name.
namespace CLI {
class App;
class Option;
} // namespace CLI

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
// so far, so that the two streams read in order on one terminal. A control
// character in it (a newline in a file name) is written escaped, "\n" or
// "\xNN", so that the line stays one line.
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
    // Every value of an option that takes several, in the order given.
    std::vector<std::string> Values(const std::string& option) const;
    // A whole-number option, already checked against its range.
    int Number(const std::string& option, int fallback) const;
    // A decimal number option, already checked against its range.
    double RealNumber(const std::string& option, double fallback) const;
    // The repeatable options given, each with its value, in the order given.
    std::vector<std::pair<std::string, std::string>> InOrder() const;

private:
    const CLI::App& command_;
};

using CommandAction = std::function<void(const Arguments&)>;

// What each option that takes a value needs, as a usage error says it:
// "a file", "a whole number from 0 to 100".
using OptionNeeds = std::map<const CLI::Option*, std::string>;

// Declares the options of one command, in the order its usage line shows
// them. A required option is shown bare, any other in brackets.
class CommandOptions {
public:
    CommandOptions(CLI::App& command, OptionNeeds& needs) : command_(command), needs_(needs) { }

    // A file, or a folder where the placeholder is DIR; an empty value is a
    // usage error.
    CommandOptions& Path(const std::string& name, const std::string& placeholder, const std::string& description);
    CommandOptions& OptionalPath(const std::string& name, const std::string& placeholder,
                                 const std::string& description);
    // A required file given as a bare word, shown by its placeholder
    // ("PROJECT"); the command reads it by name.
    CommandOptions& Positional(const std::string& name, const std::string& placeholder, const std::string& description);
    // Any number of files as bare words after the options ("IMG..."), at
    // least one when required; the command reads them with Values.
    CommandOptions& Positionals(const std::string& name, const std::string& placeholder, bool required,
                                const std::string& description);
    // A required value taken as it is given (the command checks it itself).
    CommandOptions& Text(const std::string& name, const std::string& placeholder, const std::string& description);
    CommandOptions& OptionalText(const std::string& name, const std::string& placeholder,
                                 const std::string& description);
    // A whole number in [low, high].
    CommandOptions& OptionalNumber(const std::string& name, const std::string& placeholder, int low, int high,
                                   const std::string& description);
    CommandOptions& Number(const std::string& name, const std::string& placeholder, int low, int high,
                           const std::string& description);
    // A decimal number such as 0.5 in [low, high].
    CommandOptions& OptionalRealNumber(const std::string& name, const std::string& placeholder, double low, double high,
                                       const std::string& description);
    CommandOptions& Flag(const std::string& name, const std::string& description);
    // An option that may be given any number of times, each a step of the
    // command, read back in order (Arguments::InOrder).
    CommandOptions& Repeatable(const std::string& name, const std::string& placeholder, const std::string& description);
    // Two optional options that are given both or neither; shown in one
    // pair of brackets.
    CommandOptions& Together(const std::string& first, const std::string& second);
    // Any number of optional options given all or none.
    CommandOptions& Together(std::initializer_list<std::string> names);
    // Lets another unit add its options in the chain. Options that only some
    // builds have go last, so that the usage line of a build without them
    // begins the same.
    CommandOptions& With(void (*add)(CommandOptions& options))
    {
        add(*this);
        return *this;
    }
    // Paragraphs of the command's help below its summary.
    CommandOptions& Details(const std::string& text);

private:
    CLI::Option& Value(const std::string& name, const std::string& placeholder, const std::string& description,
                       const std::string& needs);

    CLI::App& command_;
    OptionNeeds& needs_;
};

class CommandLine {
public:
    CommandLine();
    ~CommandLine();

    // Adds a command under its name as typed: "decode", or "generate fade",
    // whose first word becomes a group holding all commands that share it.
    CommandOptions Add(const std::string& name, const std::string& summary, CommandAction action);

    // Parses given (the arguments after the program's name), runs the
    // command they name and returns the exit status.
    int Run(const std::vector<std::string>& given);

private:
    CLI::App& GroupNamed(const std::string& name);
    // The program, then the group and the command the words chose, if any.
    std::vector<CLI::App*> SelectedChain();

    // Each check throws UsageError for the first problem it finds.

    // Reads the words as CLI11 will, for what it would take silently: a
    // flag given a value with "=", an empty value after "=", or another
    // option of the command where a value belongs. Returns the words with
    // "-o=VALUE" split in two, which CLI11 would read as "=VALUE".
    std::vector<std::string> WordsToParse(const std::vector<std::string>& words) const;
    // "--palette needs a file"
    std::string Needs(const CLI::Option& option) const;
    // Adds "--name=VALUE" to the words to parse, or refuses it.
    void AddJoinedValue(const CLI::App& level, const CLI::Option& option, const std::string& word,
                        std::vector<std::string>& toParse) const;
    // The word after an option that takes a value, unless it is another
    // option of the command.
    const std::string& ValueAfter(const CLI::App& level, const CLI::Option& option, const std::string& word) const;
    // The part of the call a word leads to from level: a group or a command
    // it names, or level itself.
    const CLI::App& LevelAfter(const CLI::App& level, const std::string& word) const;
    void RejectStrayWords(const std::vector<CLI::App*>& chain) const;
    static void RejectRepeatedOptions(const std::vector<CLI::App*>& chain);
    static bool HelpAsked(const std::vector<CLI::App*>& chain);
    // The chosen command once it has every value it needs.
    const CLI::App& CommandToRun(const std::vector<CLI::App*>& chain, const std::vector<std::string>& words,
                                 const std::exception_ptr& parseFailure) const;

    std::unique_ptr<CLI::App> app_;
    CLI::Option* version_ = nullptr;
    std::map<const CLI::App*, CommandAction> actions_;
    OptionNeeds needs_;
};
