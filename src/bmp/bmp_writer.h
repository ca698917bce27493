#pragma once

#include "base/file_result.h"
#include "bmp/image.h"

#include <cstdint>
#include <string>
#include <vector>

// One pixel in file order: blue, green, red, alpha. The 24-bit writer
// ignores alpha.
struct RGBApixel {
    std::uint8_t Blue = 255;
    std::uint8_t Green = 255;
    std::uint8_t Red = 255;
    std::uint8_t Alpha = 0;
};

// While true, the writer prints its warnings and errors to the log. True for
// the whole run.
extern bool EasyBMPwarnings;

// An in-memory bitmap written as an uncompressed 24-bit Windows bitmap.
class BMP {
public:
    BMP();
    BMP(const BMP&) = delete;
    BMP& operator=(const BMP&) = delete;

    int TellWidth() const { return width_; }
    int TellHeight() const { return height_; }
    int TellBitDepth() const { return bitDepth_; }

    // Replaces the pixels by width x height white ones; false (with a
    // warning) and nothing changed when either is not positive.
    bool SetSize(int width, int height);
    // Only 24 bits are written; false (with a warning) for any other depth.
    bool SetBitDepth(int depth);
    // Stores a pixel; positions outside the bitmap are ignored (false).
    bool SetPixel(int x, int y, RGBApixel pixel);
    RGBApixel GetPixel(int x, int y) const;

    // Writes the file atomically: an earlier file survives a failed write.
    // A failure (with an error line, and the system's reason in the
    // result) when the file could not be written.
    FileResult WriteToFile(const std::string& path) const;

private:
    int bitDepth_ = 24;
    int width_ = 1;
    int height_ = 1;
    int xPelsPerMeter_ = 0; // 0: written as 3780 (96 dots per inch)
    int yPelsPerMeter_ = 0;
    // Blue, green and red of every pixel in one block, row after row from
    // the top, so that a picture of any shape costs its pixels and no more.
    std::vector<std::uint8_t> colours_;
    // One alpha byte per pixel, kept only once a pixel with alpha is set:
    // the file has no alpha, and every export sets it to 0.
    std::vector<std::uint8_t> alpha_;

    std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
};

// Writes the pixels of a decoded picture as a 24-bit BMP, alpha dropped: what
// an import sees of it, as hueloom-cli decode shows it.
FileResult WriteImageAsBmp(const Image& image, const std::string& path);
