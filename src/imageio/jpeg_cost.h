#pragma once

#include "bmp/bmp_byte_source.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Header-only: the build lists the units of this folder by name, and only
// the Qt decoder uses this.

// What decoding a JPEG file costs beyond its picture, from its markers: a
// file of several scans (progressive, or one component at a time) keeps
// every coefficient of the picture while it decodes, and every scan passes
// over all the blocks of its components, however few bytes it has.
struct JpegCost {
    bool isJpeg = false;
    int scans = 0;
    std::int64_t coefficientBytes = 0; // 0 for a file of one scan
    std::int64_t scanBlocks = 0;       // blocks passed over, added up over the scans
};

// The most blocks the scans of a JPEG may pass over: several times what
// a progressive 4096 x 4096 picture's usual ten scans take, while a file
// that repeats its scans thousands of times is refused before it takes
// seconds.
inline constexpr std::int64_t kMaxJpegScanBlocks = std::int64_t(6) << 20;

// JPEG files are markers 0xFF xx; all but the start and end of image and the
// restart markers carry a two-byte big-endian length that counts itself.
// A start-of-frame segment gives the size and, per component, its id and
// sampling factors; a start-of-scan segment names the scan's components and
// is followed by entropy-coded data, which runs to the first 0xFF that is
// neither stuffing (0xFF 0x00) nor a restart marker.

namespace jpeg_cost_detail {

constexpr std::int64_t kBlockBytes = 64 * 2; // one coefficient block, 16-bit values

struct Component {
    int id = 0;
    int horizontal = 1;
    int vertical = 1;
    std::int64_t blocks = 0;
};

class MarkerReader {
public:
    explicit MarkerReader(ByteSource& file) : stream_(file, 0, file.Size()) { }

    bool Byte(std::uint8_t& byte) { return stream_.Next(byte); }
    bool U16(int& value)
    {
        std::uint8_t high = 0, low = 0;
        if (!Byte(high) || !Byte(low))
            return false;
        value = high << 8 | low;
        return true;
    }
    bool Skip(int count)
    {
        std::uint8_t ignored = 0;
        for (int i = 0; i < count; ++i)
            if (!Byte(ignored))
                return false;
        return true;
    }
    // The marker code after the entropy-coded data of a scan; false at the end.
    bool SkipEntropyData(std::uint8_t& marker)
    {
        std::uint8_t byte = 0;
        while (Byte(byte)) {
            while (byte == 0xFF) {
                if (!Byte(byte))
                    return false;
                if (byte != 0x00 && (byte < 0xD0 || byte > 0xD7) && byte != 0xFF) {
                    marker = byte;
                    return true;
                }
            }
        }
        return false;
    }

private:
    ByteStream stream_;
};

inline bool IsStartOfFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

inline std::int64_t CeilDiv(std::int64_t value, std::int64_t by)
{
    return (value + by - 1) / by;
}

class JpegMeasure {
public:
    explicit JpegMeasure(ByteSource& file) : reader_(file) { }

    JpegCost Run()
    {
        std::uint8_t first = 0, second = 0;
        if (!reader_.Byte(first) || !reader_.Byte(second) || first != 0xFF || second != 0xD8)
            return {};
        cost_.isJpeg = true;
        std::uint8_t marker = 0;
        bool haveMarker = NextMarker(marker);
        while (haveMarker && marker != 0xD9)
            haveMarker = Segment(marker);
        if (cost_.scans > 1 || progressive_)
            for (const Component& component : components_)
                cost_.coefficientBytes += component.blocks * kBlockBytes;
        return cost_;
    }

private:
    bool NextMarker(std::uint8_t& marker)
    {
        std::uint8_t byte = 0;
        do {
            if (!reader_.Byte(byte))
                return false;
        } while (byte != 0xFF);
        do {
            if (!reader_.Byte(byte))
                return false;
        } while (byte == 0xFF);
        marker = byte;
        return true;
    }

    // Reads the segment of marker; false when the file ends. Leaves the
    // next marker in marker.
    bool Segment(std::uint8_t& marker)
    {
        int length = 0;
        if (!reader_.U16(length) || length < 2)
            return false;
        if (IsStartOfFrame(marker)) {
            progressive_ = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            if (!Frame(length - 2))
                return false;
        } else if (marker == 0xDA) {
            if (!Scan(length - 2))
                return false;
            return reader_.SkipEntropyData(marker);
        } else if (!reader_.Skip(length - 2)) {
            return false;
        }
        return NextMarker(marker);
    }

    bool Frame(int length)
    {
        std::uint8_t precision = 0, count = 0;
        int height = 0, width = 0;
        if (!reader_.Byte(precision) || !reader_.U16(height) || !reader_.U16(width) || !reader_.Byte(count))
            return false;
        components_.clear();
        int maxHorizontal = 1, maxVertical = 1;
        for (int i = 0; i < count; ++i) {
            std::uint8_t id = 0, sampling = 0, table = 0;
            if (!reader_.Byte(id) || !reader_.Byte(sampling) || !reader_.Byte(table))
                return false;
            Component component{id, std::max(1, sampling >> 4), std::max(1, sampling & 0x0F), 0};
            maxHorizontal = std::max(maxHorizontal, component.horizontal);
            maxVertical = std::max(maxVertical, component.vertical);
            components_.push_back(component);
        }
        for (Component& component : components_) {
            const std::int64_t across = CeilDiv(std::int64_t(width) * component.horizontal, 8 * maxHorizontal);
            const std::int64_t down = CeilDiv(std::int64_t(height) * component.vertical, 8 * maxVertical);
            component.blocks = CeilDiv(across, component.horizontal) * component.horizontal *
                               CeilDiv(down, component.vertical) * component.vertical;
        }
        return reader_.Skip(length - 6 - 3 * count);
    }

    bool Scan(int length)
    {
        std::uint8_t count = 0;
        if (!reader_.Byte(count))
            return false;
        ++cost_.scans;
        for (int i = 0; i < count; ++i) {
            std::uint8_t id = 0, tables = 0;
            if (!reader_.Byte(id) || !reader_.Byte(tables))
                return false;
            const auto named = std::find_if(components_.begin(), components_.end(),
                                            [id](const Component& component) { return component.id == id; });
            if (named != components_.end())
                cost_.scanBlocks += named->blocks;
        }
        return reader_.Skip(length - 1 - 2 * count);
    }

    MarkerReader reader_;
    JpegCost cost_;
    bool progressive_ = false;
    std::vector<Component> components_;
};

} // namespace jpeg_cost_detail

inline JpegCost MeasureJpeg(ByteSource& file)
{
    return jpeg_cost_detail::JpegMeasure(file).Run();
}
