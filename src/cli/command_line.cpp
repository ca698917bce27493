/*
 * Builds a tree of commands on CLI11 and runs one call through it. Add registers a command with
 * its action, and the CommandOptions it returns declares the options; this must be done before
 * Run. Run settles which word is whose value, lets CLI11 parse, keeps back any parse failure, and
 * checks the chain of selected commands in a fixed order before it calls the action with an
 * Arguments. Two maps tie the steps together: actions_ also tells a runnable command from a mere
 * group, and needs_ holds the wording for a missing value.
 */
#include "cli/command_line.h"

#include "base/version.h"
#include "cli/help_format.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

constexpr const char* kDescription =
    "Runs Hueloom's operations without a window: for the same inputs it writes the same bytes as the window and "
    "prints the same log lines on standard output. Errors go to standard error, one line each, with any control "
    "character in a name escaped (\\n, \\xNN).";

// The whole text must be the number: from_chars skips no spaces and takes no plus sign, and stop
// != end refuses what follows the digits. With 0 to 255, "12" gives 12, while "", "+5", "12x" and
// "256" give nothing. A number too big for int comes back as an error, not as a wrapped value.
std::optional<int> WholeNumberIn(const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// A decimal number such as 0.5 in [low, high]; from_chars reads it the same
// under every locale.
std::optional<double> RealNumberIn(const std::string& text, double low, double high)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "1e3" stops at the e and is refused below as unfinished.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The range test is written as a negation because from_chars accepts "nan", and a NaN would
    // pass value < low || value > high.
    if (error != std::errc() || stop != end || !(value >= low && value <= high))
        return std::nullopt;
    return value;
}

// 0, 1, 0.5: a bound as a user would write it.
std::string ShortNumber(double value)
{
    // to_chars writes the shortest text that reads back as the same double, 24 characters at the
    // longest, and no closing zero, hence the string built up to the returned pointer.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

UsageError Usage(const CLI::App& app, const std::string& message)
{
    return UsageError(message + "; see " + HelpCall(app));
}

// A value check that stops the call with its own message. CLI11 runs it
// while parsing; the frame reports it after the checks that come first.
CLI::Validator Check(const CLI::App& command,
                     const std::function<std::optional<std::string>(const std::string&)>& refusal)
{
    // The validator outlives this call, so it holds a copy of refusal; command is held by
    // reference and must stay alive until parsing is over, which it does as a part of the tree.
    return CLI::Validator(
        [&command, refusal](std::string& value) -> std::string {
            // Throwing, instead of returning the text, keeps CLI11 from wrapping it in an error of
            // its own; CommandToRun later rethrows it unchanged.
            if (const std::optional<std::string> message = refusal(value))
                throw Usage(command, *message);
            return "";
        },
        "");
}

// Every part of the call takes at most one command and collects unknown
// words instead of failing at once, so that the frame names them itself.
void Configure(CLI::App& app)
{
    app.allow_extras();
    // The minimum of zero lets a call without a command through the parser, so that CommandToRun
    // can answer it; the maximum of one is what SelectedChain relies on.
    app.require_subcommand(0, 1);
}

int Fail(int status, const std::string& message)
{
    PrintErrorLine(message);
    return status;
}

// True when CLI11 stopped because the last word is an option whose value
// never came: the one case in which it stops before the end of the words.
bool StoppedForAMissingValue(const std::exception_ptr& failure)
{
    if (!failure)
        return false;
    // An exception_ptr does not tell its type, so it is thrown again and sorted by the handlers.
    try {
        std::rethrow_exception(failure);
    } catch (const CLI::ArgumentMismatch&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The option a word names: "--palette" of "--palette=x" too.
std::string OptionName(const std::string& word)
{
    // Without '=' find gives npos, and substr then returns the whole word.
    return word.substr(0, word.find('='));
}

// The option of app a word names, if any.
const CLI::Option* OptionNamed(const CLI::App& app, const std::string& word)
{
    // The dash is required because CLI11 also finds positionals by their bare name, and an
    // ordinary word must not match one. A word such as "-5" gets past this test but names an
    // option only if the command has one so called.
    if (word.size() < 2 || word[0] != '-')
        return nullptr;
    return app.get_option_no_throw(OptionName(word));
}

bool IsFlag(const CLI::Option& option)
{
    return option.get_items_expected_max() == 0;
}

bool IsShortOption(const std::string& word)
{
    return word.size() >= 2 && word[0] == '-' && word[1] != '-';
}

// A control byte as the error line shows it: "\n" for a new line, "\x1b" for
// any other.
std::string EscapedByte(unsigned char byte)
{
    if (byte == '\n')
        return "\\n";
    // Room for the backslash, the x, two digits and the closing zero.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    return hex;
}

bool IsControlByte(unsigned char byte)
{
    // Bytes from 0x80 up are left alone here, since they are parts of UTF-8 letters; IsC1Control
    // looks after the pairs that are controls.
    return byte < 0x20 || byte == 0x7f;
}

// The UTF-8 form of a C1 control character (U+0080 to U+009F), which some
// terminals also take as a command or a line break.
bool IsC1Control(const std::string& text, std::size_t at)
{
    // The size is tested before the second byte is read, as a cut-off text may end in 0xc2.
    return static_cast<unsigned char>(text[at]) == 0xc2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9f;
}

// text with its control characters escaped, so that it shows as one line.
std::string EscapedControlCharacters(const std::string& text)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (IsC1Control(text, i)) {
            // The increment steps over the second byte of the pair, so that the loop does not add
            // it again: U+0085 becomes \xc2\x85.
            escaped += EscapedByte(byte) + EscapedByte(static_cast<unsigned char>(text[++i]));
        } else if (IsControlByte(byte)) {
            escaped += EscapedByte(byte);
        } else {
            escaped += text[i];
        }
    }
    return escaped;
}

} // namespace

void PrintErrorLine(const std::string& line)
{
    // Standard output is buffered apart from standard error; flushing it first keeps the log lines
    // ahead of the error that follows them when both go to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "hueloom-cli: %s\n", EscapedControlCharacters(line).c_str());
}

const std::string& Arguments::Value(const std::string& option) const
{
    // For required options: CommandToRun has refused the call if one was absent. For an option
    // that was not given, results() is empty and front() is undefined; use Optional there.
    return command_.get_option(option)->results().front();
}

std::optional<std::string> Arguments::Optional(const std::string& option) const
{
    const CLI::Option* given = command_.get_option(option);
    if (given->count() == 0)
        return std::nullopt;
    return given->results().front();
}

std::vector<std::string> Arguments::Values(const std::string& option) const
{
    return command_.get_option(option)->results();
}

bool Arguments::Flag(const std::string& flag) const
{
    return command_.get_option(flag)->count() > 0;
}

int Arguments::Number(const std::string& option, int fallback) const
{
    // The full range of int suffices here, because the check set by OptionalNumber has already
    // refused anything outside the option's own range. On an option declared without that check,
    // value() throws for a text that is no number.
    const std::optional<std::string> text = Optional(option);
    return text ? WholeNumberIn(*text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value()
                : fallback;
}

double Arguments::RealNumber(const std::string& option, double fallback) const
{
    // As in Number, the option's own bounds were applied while parsing, so this merely converts
    // the text.
    const std::optional<std::string> text = Optional(option);
    return text ? RealNumberIn(*text, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()).value()
                : fallback;
}

std::vector<std::pair<std::string, std::string>> Arguments::InOrder() const
{
    std::vector<std::pair<std::string, std::string>> given;
    // parse_order names an option once for each time it was given, while results() holds all its
    // values together; the counter pairs the two. For "--a 1 --b 2 --a 3" the pairs are --a 1, --b
    // 2, --a 3. Options without the TakeAll policy are left out.
    std::map<const CLI::Option*, std::size_t> taken;
    for (const CLI::Option* option : command_.parse_order())
        if (option->get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll)
            given.emplace_back(option->get_name(), option->results().at(taken[option]++));
    return given;
}

CLI::Option& CommandOptions::Value(const std::string& name, const std::string& placeholder,
                                   const std::string& description, const std::string& needs)
{
    // No variable is bound, so CLI11 keeps the value as text and Arguments converts it when the
    // command asks.
    CLI::Option* option = command_.add_option(name, description);
    option->type_name(placeholder);
    // Needs looks this up with at(), which throws for an option that has no entry. Flags are added
    // without one, so callers must rule them out with IsFlag first.
    needs_[option] = needs;
    return *option;
}

CommandOptions& CommandOptions::Path(const std::string& name, const std::string& placeholder,
                                     const std::string& description)
{
    OptionalPath(name, placeholder, description);
    // CLI11 would refuse a missing option in its own words; CommandToRun reads the same mark and
    // reports it first.
    command_.get_option(name)->required();
    return *this;
}

CommandOptions& CommandOptions::OptionalPath(const std::string& name, const std::string& placeholder,
                                             const std::string& description)
{
    // The placeholder picks the wording, so a folder option must use exactly "DIR": it then reads
    // "--out needs a folder", and with any other placeholder "needs a file".
    const char* needs = placeholder == "DIR" ? "a folder" : "a file";
    Value(name, placeholder, description, needs).check(Check(command_, [name](const std::string& value) {
        return value.empty() ? std::optional<std::string>(name + " takes a path, not an empty text") : std::nullopt;
    }));
    return *this;
}

CommandOptions& CommandOptions::Positional(const std::string& name, const std::string& placeholder,
                                           const std::string& description)
{
    // The messages use the placeholder, which is what the help shows; the name serves the
    // command's code to fetch the value.
    Value(name, placeholder, description, "a file")
        .required()
        ->check(Check(command_, [placeholder](const std::string& value) {
            return value.empty() ? std::optional<std::string>(placeholder + " is a path, not an empty text")
                                 : std::nullopt;
        }));
    return *this;
}

CommandOptions& CommandOptions::Positionals(const std::string& name, const std::string& placeholder, bool required,
                                            const std::string& description)
{
    CLI::Option& option = Value(name, placeholder, description, "a file");
    // The large maximum gathers all the following words into one option, and also exempts it from
    // RejectRepeatedOptions, which looks at options of at most one item.
    option.expected(required ? 1 : 0, CLI::detail::expected_max_vector_size)
        ->allow_extra_args()
        ->required(required)
        ->check(Check(command_, [placeholder](const std::string& value) {
            return value.empty() ? std::optional<std::string>(placeholder + " is a path, not an empty text")
                                 : std::nullopt;
        }));
    return *this;
}

CommandOptions& CommandOptions::Text(const std::string& name, const std::string& placeholder,
                                     const std::string& description)
{
    // No check is attached, so the command has to judge the text itself, an empty one included.
    Value(name, placeholder, description, "a value").required();
    return *this;
}

CommandOptions& CommandOptions::OptionalText(const std::string& name, const std::string& placeholder,
                                             const std::string& description)
{
    Value(name, placeholder, description, "a value");
    return *this;
}

CommandOptions& CommandOptions::OptionalNumber(const std::string& name, const std::string& placeholder, int low,
                                               int high, const std::string& description)
{
    // One wording serves both messages: for 0 to 255, a missing value gives "needs a whole number
    // from 0 to 255", and 300 gives "takes a whole number from 0 to 255, not '300'". The lambda
    // copies everything because it runs long after this call.
    const std::string range = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    Value(name, placeholder, description, range).check(Check(command_, [=](const std::string& value) {
        if (WholeNumberIn(value, low, high))
            return std::optional<std::string>();
        return std::optional<std::string>(name + " takes " + range + ", not '" + value + "'");
    }));
    return *this;
}

CommandOptions& CommandOptions::Number(const std::string& name, const std::string& placeholder, int low, int high,
                                       const std::string& description)
{
    OptionalNumber(name, placeholder, low, high, description);
    command_.get_option(name)->required();
    return *this;
}

CommandOptions& CommandOptions::OptionalRealNumber(const std::string& name, const std::string& placeholder, double low,
                                                   double high, const std::string& description)
{
    // ShortNumber keeps the bounds readable: std::to_string would show 0.5 as 0.500000.
    const std::string range = "a number from " + ShortNumber(low) + " to " + ShortNumber(high);
    Value(name, placeholder, description, range).check(Check(command_, [=](const std::string& value) {
        if (RealNumberIn(value, low, high))
            return std::optional<std::string>();
        return std::optional<std::string>(name + " takes " + range + ", not '" + value + "'");
    }));
    return *this;
}

CommandOptions& CommandOptions::Flag(const std::string& name, const std::string& description)
{
    command_.add_flag(name, description);
    return *this;
}

CommandOptions& CommandOptions::Repeatable(const std::string& name, const std::string& placeholder,
                                           const std::string& description)
{
    // The policy does two jobs: InOrder picks out these options by it, and RejectRepeatedOptions
    // lets them be repeated.
    Value(name, placeholder, description, "a value").multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    return *this;
}

CommandOptions& CommandOptions::Together(const std::string& first, const std::string& second)
{
    CLI::Option* a = command_.get_option(first);
    CLI::Option* b = command_.get_option(second);
    // CLI11's needs works one way, so it is set both ways to refuse either option alone. Both must
    // be declared before this call, as get_option throws for an unknown name.
    a->needs(b);
    b->needs(a);
    return *this;
}

CommandOptions& CommandOptions::Together(std::initializer_list<std::string> names)
{
    // Links every ordered pair, so three names make six links and any one of them given alone is
    // refused.
    for (const std::string& first : names)
        for (const std::string& second : names)
            if (first != second)
                command_.get_option(first)->needs(command_.get_option(second));
    return *this;
}

CommandOptions& CommandOptions::Details(const std::string& text)
{
    command_.footer(text);
    return *this;
}

CommandLine::CommandLine() : app_(std::make_unique<CLI::App>(kDescription, "hueloom-cli"))
{
    // The formatter and the help flag are set before any command is added because a CLI11
    // subcommand copies them from its parent when it is created; HelpAsked counts on a help flag
    // at every level.
    app_->formatter(std::make_shared<HelpFormat>());
    app_->set_help_flag("--help", "prints this help");
    const std::string versionHelp = "prints the version and the build stamp";
    version_ = app_->add_flag("--version", versionHelp);
    Configure(*app_);
}

// Defined here because unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

CLI::App& CommandLine::GroupNamed(const std::string& name)
{
    // Returns the first match, so commands that share a first word share one group. A group gets
    // no entry in actions_, which is how the checks know that a further word is needed.
    for (CLI::App* sub : app_->get_subcommands([&name](CLI::App* app) { return app->get_name() == name; }))
        return *sub;
    CLI::App* group = app_->add_subcommand(name);
    Configure(*group);
    return *group;
}

CommandOptions CommandLine::Add(const std::string& name, const std::string& summary, CommandAction action)
{
    // Only the first space splits: "image show" becomes the command show in the group image, and a
    // name without a space hangs directly on the root.
    const std::size_t space = name.find(' ');
    CLI::App& parent = space == std::string::npos ? *app_ : GroupNamed(name.substr(0, space));
    CLI::App* command = parent.add_subcommand(space == std::string::npos ? name : name.substr(space + 1), summary);
    Configure(*command);
    actions_[command] = std::move(action);
    return CommandOptions(*command, needs_);
}

std::vector<CLI::App*> CommandLine::SelectedChain()
{
    std::vector<CLI::App*> chain{app_.get()};
    // Without a filter get_subcommands lists those the call selected, at most one a level, so
    // front() misses nothing. The chain runs from the root to the innermost and is never empty.
    while (!chain.back()->get_subcommands().empty())
        chain.push_back(chain.back()->get_subcommands().front());
    return chain;
}

const CLI::App& CommandLine::LevelAfter(const CLI::App& level, const std::string& word) const
{
    // Once a runnable command is reached, the words after it are its arguments, even one spelled
    // like a command.
    if (actions_.count(&level))
        return level;
    for (const CLI::App* sub : level.get_subcommands([&word](const CLI::App* app) { return app->get_name() == word; }))
        return *sub;
    return level;
}

std::string CommandLine::Needs(const CLI::Option& option) const
{
    return option.get_name() + " needs " + needs_.at(&option);
}

void CommandLine::AddJoinedValue(const CLI::App& level, const CLI::Option& option, const std::string& word,
                                 std::vector<std::string>& toParse) const
{
    // A flag is given by its name alone: "--bitmap=no" is not guessed at.
    if (IsFlag(option))
        throw Usage(level, option.get_name() + " takes no value");
    const std::string value = word.substr(word.find('=') + 1);
    if (value.empty())
        throw Usage(level, Needs(option) + ", not an empty text after '='");
    // In the short form CLI11 takes all that follows the letter as the value, '=' included, so
    // "-o=x" is passed on as two words. The long form is understood as it stands. The split is at
    // the first '=', so a value may contain others.
    if (IsShortOption(word))
        toParse.insert(toParse.end(), {option.get_name(), value});
    else
        toParse.push_back(word);
}

const std::string& CommandLine::ValueAfter(const CLI::App& level, const CLI::Option& option,
                                           const std::string& word) const
{
    // Otherwise "--out --strict" would write to a folder called --strict and drop the option. A
    // value that really is spelled like an option can be given joined, as in "--out=--strict",
    // which does not come through here.
    if (const CLI::Option* other = OptionNamed(level, word))
        throw Usage(level, Needs(option) + ", not the option " + other->get_name());
    return word;
}

std::vector<std::string> CommandLine::WordsToParse(const std::vector<std::string>& words) const
{
    std::vector<std::string> toParse;
    const CLI::App* level = app_.get();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const CLI::Option* option = OptionNamed(*level, word);
        if (!option) {
            // Follows the descent CLI11 will make, because an option is looked up on the current
            // level alone. An unknown word leaves the level as it is and is reported by
            // RejectStrayWords.
            level = &LevelAfter(*level, word);
            toParse.push_back(word);
        } else if (word.find('=') != std::string::npos) {
            AddJoinedValue(*level, *option, word, toParse);
        } else {
            toParse.push_back(word);
            // A value missing at the end is left for CLI11 to report.
            if (!IsFlag(*option) && i + 1 < words.size())
                toParse.push_back(ValueAfter(*level, *option, words[++i]));
        }
    }
    return toParse;
}

void CommandLine::RejectStrayWords(const std::vector<CLI::App*>& chain) const
{
    for (const CLI::App* app : chain) {
        const std::vector<std::string> stray = app->remaining();
        if (stray.empty())
            continue;
        // On a runnable command a leftover word is an argument; on the root or a group it can only
        // be a command that does not exist.
        if (actions_.count(app))
            throw Usage(*app, "unknown option or argument '" + stray.front() + "'");
        const std::string path = CommandPath(*app);
        throw Usage(*app, "unknown command '" + (path.empty() ? "" : path + " ") + stray.front() + "'");
    }
}

void CommandLine::RejectRepeatedOptions(const std::vector<CLI::App*>& chain)
{
    // Flags are caught as well, since their item maximum is zero. The two other conditions let
    // through what Positionals and Repeatable declare.
    for (const CLI::App* app : chain)
        for (const CLI::Option* option : app->get_options())
            if (option->count() > 1 && option->get_items_expected_max() <= 1 &&
                option->get_multi_option_policy() != CLI::MultiOptionPolicy::TakeAll)
                throw Usage(*app, "option " + option->get_name() + " is given more than once");
}

bool CommandLine::HelpAsked(const std::vector<CLI::App*>& chain)
{
    // The flag counts at any level, while Run prints the help of the last one: "--help" before a
    // command shows that command's help.
    return std::any_of(chain.begin(), chain.end(),
                       [](const CLI::App* app) { return app->get_help_ptr()->count() > 0; });
}

const CLI::App& CommandLine::CommandToRun(const std::vector<CLI::App*>& chain, const std::vector<std::string>& words,
                                          const std::exception_ptr& parseFailure) const
{
    const CLI::App& last = *chain.back();
    // Has to come first: CLI11 stopped before it stored the option, so the test for required
    // options would call it missing although the user typed it.
    if (StoppedForAMissingValue(parseFailure)) {
        if (const CLI::Option* option = last.get_option_no_throw(OptionName(words.back())))
            throw Usage(last, "option " + option->get_name() + " needs a value");
    }
    if (chain.size() == 1)
        throw Usage(last, "no command given");
    if (!actions_.count(&last))
        throw Usage(last, CommandPath(last) + " needs a command");
    for (const CLI::Option* option : last.get_options()) {
        // A positional is named by its placeholder, as the user never types its name.
        if (option->get_required() && option->count() == 0)
            throw Usage(last, option->get_positional() ? "missing " + option->get_type_name()
                                                       : "missing option " + option->get_name());
        for (const CLI::Option* partner : option->get_needs())
            if (option->count() > 0 && partner->count() == 0)
                throw Usage(last, option->get_name() + " and " + partner->get_name() + " go together");
    }
    // What is left is a value that one of the checks refused, with its own
    // message, or a failure CLI11 names itself.
    if (parseFailure) {
        // A UsageError already ends with the pointer to the help; any other failure gets it added
        // here.
        try {
            std::rethrow_exception(parseFailure);
        } catch (const UsageError&) {
            throw;
        } catch (const std::exception& error) {
            throw Usage(last, error.what());
        }
    }
    return last;
}

// Returns the exit status and lets no std::exception out: a wrong call gives kExitUsage, a command
// that fails gives kExitFailed, and help, version and success give kExitDone.
int CommandLine::Run(const std::vector<std::string>& given)
{
    std::vector<std::string> words;
    try {
        words = WordsToParse(given);
    } catch (const UsageError& error) {
        return Fail(kExitUsage, error.what());
    }
    // CLI11 collects every word before it fails; the checks below then name
    // the first problem, in the order a user would mend them.
    std::exception_ptr parseFailure;
    try {
        // This overload of parse takes the words last first and consumes them from the back.
        std::vector<std::string> reversed(words.rbegin(), words.rend());
        app_->parse(reversed);
    } catch (const std::exception&) {
        parseFailure = std::current_exception();
    }

    const CLI::App* command = nullptr;
    try {
        const std::vector<CLI::App*> chain = SelectedChain();
        RejectStrayWords(chain);
        // Judged before the parse failure is looked at. The count of words refuses a command or
        // option beside it, and a second --version too.
        if (version_->count() > 0) {
            if (words.size() != 1)
                throw Usage(*app_, "--version takes nothing else");
            std::printf("Hueloom %s @ %s\n", kHueloomVersion, BuildStamp());
            return kExitDone;
        }
        RejectRepeatedOptions(chain);
        // Comes before CommandToRun, so that help is given even when required options are missing.
        // CLI11 reports a help flag as an exception too, and the one kept in parseFailure is
        // simply not used here.
        if (HelpAsked(chain)) {
            std::fputs(chain.back()->help().c_str(), stdout);
            return kExitDone;
        }
        command = &CommandToRun(chain, words, parseFailure);
    } catch (const UsageError& error) {
        return Fail(kExitUsage, error.what());
    }
    try {
        // The lookup cannot fail, because CommandToRun refuses a command without an action.
        actions_.at(command)(Arguments(*command));
    } catch (const UsageError& error) {
        // A value only the command itself can judge, such as a cell outside its table.
        return Fail(kExitUsage, std::string(error.what()) + "; see " + HelpCall(*command));
    } catch (const std::exception& error) {
        return Fail(kExitFailed, error.what());
    }
    return kExitDone;
}
