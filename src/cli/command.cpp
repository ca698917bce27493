#include "cli/command.h"

#include "imageio/image_file_decoder.h"

#include <algorithm>
#include <charconv>
#include <sstream>

Arguments::Arguments(const std::vector<std::string>& words, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flagOptions)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (flagOptions.count(word)) {
            flags_.insert(word);
        } else if (valueOptions.count(word)) {
            if (i + 1 >= words.size())
                throw UsageError("option " + word + " needs a value");
            values_[word] = words[++i];
        } else {
            throw UsageError("unknown option or argument '" + word + "'");
        }
    }
}

const std::string& Arguments::Required(const std::string& option) const
{
    const auto found = values_.find(option);
    if (found == values_.end())
        throw UsageError("missing option " + option);
    return found->second;
}

std::optional<std::string> Arguments::Optional(const std::string& option) const
{
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

int Arguments::Integer(const std::string& option, int fallback, int low, int high) const
{
    const std::optional<std::string> text = Optional(option);
    if (!text)
        return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end || value < low || value > high)
        throw UsageError(option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + *text + "'");
    return value;
}

void CheckRequiredOptions(const Command& command, const Arguments& args)
{
    std::istringstream words(command.synopsis);
    int depth = 0;
    for (std::string word; words >> word;) {
        const bool required = depth == 0 && word.front() == '-';
        depth += static_cast<int>(std::count(word.begin(), word.end(), '[') - std::count(word.begin(), word.end(), ']'));
        if (required && !args.Has(word))
            throw UsageError("missing option " + word);
    }
}

void RequireWritten(bool written, const std::string& what)
{
    if (!written)
        throw OperationFailed("could not write " + what);
}

CPalette LoadPaletteOrFail(const std::string& path)
{
    CPalette palette;
    if (!palette.Load(path))
        throw OperationFailed("cannot read the palette " + path);
    return palette;
}

std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path)
{
    ImageFileDecode decoded = DecodeImageFile(path);
    if (!decoded.image)
        throw OperationFailed(decoded.error);
    return std::move(decoded.image);
}
