#pragma once

#include "bmp/image.h"
#include "palette/palette.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// A wrong call: unknown option, missing or malformed value. Exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An operation that could not be done (a file not read or written, an image
// refused). Exit status 1.
struct OperationFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The options of one call, checked against what its command accepts.
class Arguments {
public:
    Arguments(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flagOptions);

    // The value of an option that must be given; UsageError when missing.
    const std::string& Required(const std::string& option) const;
    std::optional<std::string> Optional(const std::string& option) const;
    bool Flag(const std::string& flag) const { return flags_.count(flag) != 0; }
    bool Has(const std::string& option) const { return values_.count(option) != 0; }
    // A whole number in [low, high]; UsageError when it is anything else.
    int Integer(const std::string& option, int fallback, int low, int high) const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
};

struct Command {
    std::string name;                   // as typed: "generate fade", "decode"
    std::string synopsis;               // options, for --help
    std::string summary;                // one line of what it does
    std::set<std::string> valueOptions; // options followed by a value
    std::set<std::string> flagOptions;  // options standing alone
    std::function<void(const Arguments&)> run;
};

using CommandList = std::vector<Command>;

// Checks that every option the synopsis shows outside brackets was given, so
// that a call missing one is a usage error before anything is read.
void CheckRequiredOptions(const Command& command, const Arguments& args);

// Each group of commands lives in its own unit.
void AddPaletteCommands(CommandList& commands);
void AddTableCommands(CommandList& commands);
void AddImageCommands(CommandList& commands);
void AddDecodeCommand(CommandList& commands);

// Loads a palette file, as the window does; OperationFailed when it cannot be
// opened (the palette's own message is on the log).
CPalette LoadPaletteOrFail(const std::string& path);

// Throws OperationFailed("could not write " + what) unless written; the
// file's own failure line is already on the log.
void RequireWritten(bool written, const std::string& what);

// Decodes a picture with the window's decoder and limits; OperationFailed
// with the decoder's message (naming the file) when it is refused.
std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path);
