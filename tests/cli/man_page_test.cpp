#include "help_listing.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

// The manual page says what the program's help says: every command's usage
// line, summary, details and options, word for word.

namespace {

namespace fs = std::filesystem;

const fs::path kManPage = fs::path(__FILE__).parent_path().parent_path().parent_path() / "man" / "hueloom-cli.1";

// Runs of white space made one space, ends trimmed.
std::string Normalized(const std::string& text)
{
    std::istringstream words(text);
    std::string result;
    for (std::string word; words >> word;)
        result += (result.empty() ? "" : " ") + word;
    return result;
}

// The text a roff line shows: font changes dropped, escaped characters
// plain, the text arguments of .B and .I kept, other requests a break.
std::string ShownText(const std::string& line)
{
    if (line.rfind(".B ", 0) == 0 || line.rfind(".I ", 0) == 0)
        return ShownText(line.substr(3));
    if (!line.empty() && line[0] == '.')
        return "";
    std::string text = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    return std::regex_replace(text, std::regex(R"(\\e)"), "\\");
}

// The text of every .SS section of the page, by its title.
std::map<std::string, std::string> Subsections(const std::string& page)
{
    std::map<std::string, std::string> sections;
    std::istringstream lines(page);
    std::string* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".SS ", 0) == 0) {
            std::string title = line.substr(4);
            if (title.size() > 1 && title.front() == '"')
                title = title.substr(1, title.size() - 2);
            current = &sections[title];
        } else if (line.rfind(".SH ", 0) == 0) {
            current = nullptr;
        } else if (current) {
            current->append(" ").append(ShownText(line));
        }
    }
    for (auto& [title, text] : sections)
        text = Normalized(text);
    return sections;
}

// What a command's --help says, each part with its white space normalized:
// the usage line, the paragraphs above the options, one entry per option
// (its words and description) but --help, which the page gives once.
std::vector<std::string> HelpParts(const std::string& help)
{
    const std::size_t options = help.find("\nOptions:\n");
    const std::size_t firstBreak = help.find('\n');
    std::vector<std::string> parts{Normalized(help.substr(std::string("Usage: ").size(), firstBreak - 7))};
    std::istringstream paragraphs(help.substr(firstBreak + 1, options - firstBreak));
    std::string paragraph;
    for (std::string line; std::getline(paragraphs, line);) {
        if (!Normalized(line).empty()) {
            paragraph += " " + line;
            continue;
        }
        parts.push_back(Normalized(paragraph));
        paragraph.clear();
    }
    std::istringstream rows(help.substr(options + 10));
    for (std::string line; std::getline(rows, line);) {
        if (line.rfind("  -", 0) == 0)
            parts.push_back(Normalized(line));
        else if (!Normalized(line).empty())
            parts.back().append(" ").append(Normalized(line));
    }
    EXPECT_EQ(parts.back().rfind("--help ", 0), 0u) << help;
    parts.pop_back();
    return parts;
}

TEST(ManPage, EveryCommandSectionSaysWhatItsHelpSays)
{
    std::ifstream file(kManPage);
    ASSERT_TRUE(file) << "no manual page at " << kManPage;
    const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::map<std::string, std::string> sections = Subsections(page);

    TempDir dir;
    const std::vector<std::string> usages = ListedUsageLines(RunCli({"--help"}, dir.path()).out);
    for (const std::string& usage : usages) {
        std::vector<std::string> args = CommandWords(usage);
        std::string name;
        for (const std::string& word : args)
            name += (name.empty() ? "" : " ") + word;
        SCOPED_TRACE(name);
        const auto section = sections.find(name);
        ASSERT_NE(section, sections.end()) << "no section \"" << name << "\" in the manual page";
        args.push_back("--help");
        for (const std::string& part : HelpParts(RunCli(args, dir.path()).out))
            EXPECT_NE(section->second.find(part), std::string::npos)
                << "the page lacks: " << part << "\nits section says: " << section->second;
    }
    EXPECT_EQ(usages.size(), ExpectedCommandCount(usages));
    EXPECT_EQ(sections.size(), 32u) << "one section per command and the conventions";
}

} // namespace
