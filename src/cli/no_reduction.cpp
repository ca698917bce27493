#include "cli/command.h"

// Where libimagequant is missing the imports take pictures as they are and
// offer no --reduce.

void AddReductionOptions(CommandOptions&)
{
}

ReductionChoice ReductionChosen(const Arguments&)
{
    return std::nullopt;
}

std::shared_ptr<const Image> ReducedForImport(std::shared_ptr<const Image> image, int, const ReductionChoice&)
{
    return image;
}

PictureReducer ProjectPictureReducer()
{
    return {};
}
