#pragma once

#include "bmp/bmp_byte_source.h"

#include <cstdint>

// Header-only, as jpeg_cost.h.
//
// A GIF file: "GIF87a" or "GIF89a", the screen's width and height (16 bits,
// little-endian) and a flags byte whose top bit announces a global colour
// table of 2^(1 + low three bits) entries of three bytes; then blocks:
// 0x21 an extension (its label, then sub-blocks of a length byte and that
// many bytes, ended by a 0 length; label 0xF9, the graphic control, holds
// in its first data byte the disposal method in bits 2 to 4), 0x2C an
// image, 0x3B the end.
//
// A first frame whose disposal method is 3 (restore what was there before)
// makes a decoder keep a second copy of the area it covers.

namespace gif_cost_detail {

class GifBlocks {
public:
    explicit GifBlocks(ByteSource& file) : stream_(file, 0, file.Size()) { }

    // True when the first frame's graphic control asks for the previous
    // picture back; false for a file that does not or cannot say.
    bool FirstFrameRestores()
    {
        std::uint8_t header[13] = {};
        for (std::uint8_t& byte : header)
            if (!stream_.Next(byte))
                return false;
        if (header[0] != 'G' || header[1] != 'I' || header[2] != 'F')
            return false;
        if ((header[10] & 0x80) && !Skip(3 << ((header[10] & 7) + 1)))
            return false;
        int disposal = 0;
        std::uint8_t block = 0;
        while (stream_.Next(block) && block == 0x21) {
            std::uint8_t label = 0;
            if (!stream_.Next(label))
                return false;
            if (!SubBlocks(label == 0xF9 ? &disposal : nullptr))
                return false;
        }
        return block == 0x2C && disposal == 3;
    }

private:
    bool Skip(int count)
    {
        std::uint8_t ignored = 0;
        for (int i = 0; i < count; ++i)
            if (!stream_.Next(ignored))
                return false;
        return true;
    }
    // Reads sub-blocks up to their end; disposal, when given, from the first.
    bool SubBlocks(int* disposal)
    {
        std::uint8_t length = 0;
        bool first = true;
        while (stream_.Next(length) && length != 0) {
            std::uint8_t flags = 0;
            if (!stream_.Next(flags) || !Skip(length - 1))
                return false;
            if (first && disposal)
                *disposal = (flags >> 2) & 7;
            first = false;
        }
        return length == 0;
    }

    ByteStream stream_;
};

} // namespace gif_cost_detail

inline bool GifFirstFrameRestores(ByteSource& file)
{
    return gif_cost_detail::GifBlocks(file).FirstFrameRestores();
}
