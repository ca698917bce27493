#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

// Reading the command list of "hueloom-cli --help".

// The usage lines the program's help lists, one per command.
inline std::vector<std::string> ListedUsageLines(const std::string& help)
{
    std::vector<std::string> lines;
    std::istringstream text(help.substr(help.find("\nCommands:\n")));
    for (std::string line; std::getline(text, line);)
        if (line.rfind("  ", 0) == 0 && line[2] != ' ')
            lines.push_back(line.substr(2));
    return lines;
}

// How many commands the help should list: 24, and inspect, report and
// compare where Little CMS was found to build them, and reduce where
// libimagequant was found too.
inline std::size_t ExpectedCommandCount(const std::vector<std::string>& usages)
{
    std::size_t count = 27;
    for (const std::string& usage : usages) {
        if (usage.rfind("report ", 0) == 0)
            count += 3;
        if (usage.rfind("reduce ", 0) == 0)
            count += 1;
    }
    return count;
}

// "generate fade" of "generate fade --palette PAL -o OUT", word by word; a
// placeholder in capitals ("palette show IN") ends the command too.
inline std::vector<std::string> CommandWords(const std::string& usage)
{
    std::istringstream words(usage);
    std::vector<std::string> command;
    for (std::string word; words >> word && word[0] != '-' && word[0] != '[' && !std::isupper(word[0]);)
        command.push_back(word);
    return command;
}
