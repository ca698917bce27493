#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The help of hueloom-cli, made from what each command declares: its name,
// its summary, its options (required ones bare, the others in brackets) and
// any further details.

class HelpFormat : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
};

// The words that call app: "generate fade", "decode"; empty for the program.
std::string CommandPath(const CLI::App& app);

// "hueloom-cli generate fade --help", the pointer every usage error ends with.
std::string HelpCall(const CLI::App& app);
