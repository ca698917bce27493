/*
 * Gives back a null image and an error starting with the path.
 */
#include "ui/image_file_decoder.h"

ImageFileDecode DecodeImageFile(const std::string& path)
{
    return {nullptr, path + ": image decoding is not available yet"};
}
