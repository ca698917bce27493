/*
 * Builds the help texts of hueloom-cli from what the commands registered on the CLI11 application.
 * make_help picks a layout by the level's place in the tree: the program, a group or a single
 * command. The layouts share Synopsis for usage lines and Wrapped for running text, while
 * CommandPath spells a level as the user types it.
 */
#include "cli/help_format.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr const char* kProgram = "hueloom-cli";

constexpr const char* kExitStatus = "Exit status: 0 when everything asked for was done; 1 when an operation failed\n"
                                    "(the message on standard error says which and why); 2 for a usage error.\n";

// The filter that accepts everything makes CLI11 return the registered subcommands; without an
// argument, get_subcommands gives just those chosen in the parsed call.
std::vector<const CLI::App*> Subcommands(const CLI::App& app)
{
    return app.get_subcommands([](const CLI::App*) { return true; });
}

// A flag is told apart by taking no value at all, so OptionWords shows no placeholder for it.
bool IsFlag(const CLI::Option& option)
{
    return option.get_items_expected_max() == 0;
}

// "--palette PAL", "--bitmap" for a flag, "PROJECT" for a bare word.
std::string OptionWords(const CLI::Option& option)
{
    if (option.get_positional())
        return option.get_type_name();
    return IsFlag(option) ? option.get_name() : option.get_name() + " " + option.get_type_name();
}

// Leaves out the help option, which would otherwise appear in brackets in every usage line;
// CommandHelp puts it back at the end of its list.
std::vector<const CLI::Option*> DeclaredOptions(const CLI::App& command)
{
    std::vector<const CLI::Option*> options = command.get_options();
    options.erase(std::remove(options.begin(), options.end(), command.get_help_ptr()), options.end());
    return options;
}

// "generate ghost --palette PAL [--opacity N] -o OUT"; options that go
// together share one pair of brackets.
std::string Synopsis(const CLI::App& command)
{
    std::string line = CommandPath(command);
    std::set<const CLI::Option*> shown;
    for (const CLI::Option* option : DeclaredOptions(command)) {
        // An option already printed as another's partner is skipped. If --a and --b need each
        // other, --a prints "[--a X --b Y]" and marks --b as shown, so --b gets no second pair of
        // brackets.
        if (!shown.insert(option).second)
            continue;
        if (option->get_required()) {
            line += " " + OptionWords(*option);
            continue;
        }
        std::string words = OptionWords(*option);
        for (const CLI::Option* partner : option->get_needs()) {
            words += " " + OptionWords(*partner);
            shown.insert(partner);
        }
        line += " [" + words + "]";
    }
    return line;
}

constexpr std::size_t kLineWidth = 79;

// Usage lines stay whole, so that they can be copied; other text is broken
// into lines of at most kLineWidth at spaces, each indented; line breaks in
// the text are kept.
std::string Wrapped(const std::string& text, std::size_t indent)
{
    std::istringstream paragraphs(text);
    std::string result;
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            // The 1 is the space before the word. With an indent of 6 and 70 characters on the
            // line, a word of 2 still fits (79) and a word of 3 starts a new line. A word too long
            // for any line is kept whole, as an empty line is never broken off.
            if (!line.empty() && indent + line.size() + 1 + word.size() > kLineWidth) {
                result += std::string(indent, ' ') + line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        // A blank line in the text stays a bare line break without indent; an empty text never
        // enters the loop and gives an empty string.
        result += line.empty() ? "\n" : std::string(indent, ' ') + line + "\n";
    }
    return result;
}

// One entry of a command list: the usage line, then the summary below it.
void ListCommands(const CLI::App& app, std::string& text)
{
    // A group gets no entry of its own: the recursion lists its commands instead, and Synopsis
    // prints each with its full path.
    for (const CLI::App* sub : Subcommands(app)) {
        if (Subcommands(*sub).empty())
            text += "  " + Synopsis(*sub) + "\n" + Wrapped(sub->get_description(), 6);
        else
            ListCommands(*sub, text);
    }
}

std::string ProgramHelp(const CLI::App& app)
{
    std::string text = std::string("Usage: ") + kProgram + " COMMAND [OPTIONS]\n       " + kProgram +
                       " COMMAND --help | --help | --version\n\n" + Wrapped(app.get_description(), 0) + "\nCommands:\n";
    ListCommands(app, text);
    return text + "\n" + kExitStatus;
}

std::string GroupHelp(const CLI::App& group)
{
    const std::string call = std::string(kProgram) + " " + CommandPath(group);
    std::string text = "Usage: " + call + " COMMAND [OPTIONS]\n       " + call + " COMMAND --help\n\nCommands:\n";
    ListCommands(group, text);
    return text;
}

std::string CommandHelp(const CLI::App& command)
{
    std::string text =
        std::string("Usage: ") + kProgram + " " + Synopsis(command) + "\n" + Wrapped(command.get_description(), 2);
    if (!command.get_footer().empty())
        text += "\n" + Wrapped(command.get_footer(), 2);
    std::vector<const CLI::Option*> options = DeclaredOptions(command);
    options.push_back(command.get_help_ptr());
    std::size_t width = 0;
    for (const CLI::Option* option : options)
        width = std::max(width, OptionWords(*option).size());
    text += "\nOptions:\n";
    for (const CLI::Option* option : options) {
        const std::string words = OptionWords(*option);
        // Pads to the widest option so that the descriptions line up. With a widest entry of 13
        // characters, "-o OUT" (6) gets 9 spaces, and the column is 2 + 6 + 9 = 17 wide.
        const std::string column = "  " + words + std::string(width + 2 - words.size(), ' ');
        // Wrapped indents the first line too; cutting that indent off lets the option's words take
        // its place, while later lines stay aligned under the description.
        text += column + Wrapped(option->get_description(), column.size()).substr(column.size());
    }
    return text;
}

} // namespace

std::string HelpFormat::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const
{
    // The program has subcommands as well, so it must be recognised by its missing parent before
    // the group test.
    if (app->get_parent() == nullptr)
        return ProgramHelp(*app);
    if (!Subcommands(*app).empty())
        return GroupHelp(*app);
    return CommandHelp(*app);
}

// Climbs to the program, which adds nothing to the path, then joins the names on the way back:
// "fade" inside "generate" gives "generate fade".
std::string CommandPath(const CLI::App& app)
{
    if (app.get_parent() == nullptr)
        return "";
    const std::string above = CommandPath(*app.get_parent());
    return above.empty() ? app.get_name() : above + " " + app.get_name();
}

// Gives the call that shows a level's help, such as "hueloom-cli generate fade --help", or
// "hueloom-cli --help" for the program itself.
std::string HelpCall(const CLI::App& app)
{
    const std::string path = CommandPath(app);
    return std::string(kProgram) + (path.empty() ? "" : " " + path) + " --help";
}
