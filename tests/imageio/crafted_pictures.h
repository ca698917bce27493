#pragma once

// Small picture files made with Qt whose decode costs far more than their
// size: large flat pictures in each format Qt reads, and a progressive JPEG
// whose last scan is repeated many times.

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdint>
#include <string>
#include <vector>

namespace crafted {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Encode(const QImage& picture, const char* format, bool progressive = false, int quality = 50)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        return {};
    return Bytes(data.begin(), data.end());
}

inline QImage Flat(int width, int height, QImage::Format format)
{
    QImage picture(width, height, format);
    picture.fill(Qt::gray);
    return picture;
}

// Where the JPEG marker segment after the one at offset starts. Entropy-coded
// data runs to the first 0xFF not followed by 0x00 or a restart marker.
inline std::size_t NextJpegMarker(const Bytes& jpeg, std::size_t at)
{
    const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
    std::size_t next = at + 2 + length;
    if (jpeg[at + 1] != 0xDA)
        return next;
    while (next + 1 < jpeg.size() &&
           !(jpeg[next] == 0xFF && jpeg[next + 1] != 0x00 && (jpeg[next + 1] < 0xD0 || jpeg[next + 1] > 0xD7)))
        ++next;
    return next;
}

// A progressive JPEG whose last scan comes copies more times: a decoder
// warns of the bogus progression and runs every copy over the whole picture.
inline Bytes RepeatedScans(const Bytes& progressive, int copies)
{
    std::size_t lastScan = 0;
    std::size_t at = 2; // after the start-of-image marker
    while (at + 3 < progressive.size() && progressive[at + 1] != 0xD9) {
        if (progressive[at + 1] == 0xDA)
            lastScan = at;
        at = NextJpegMarker(progressive, at);
    }
    if (lastScan == 0)
        return {};
    const std::size_t scanEnd = NextJpegMarker(progressive, lastScan);
    Bytes repeated(progressive.begin(), progressive.begin() + std::ptrdiff_t(scanEnd));
    for (int i = 0; i < copies; ++i)
        repeated.insert(repeated.end(), progressive.begin() + std::ptrdiff_t(lastScan),
                        progressive.begin() + std::ptrdiff_t(scanEnd));
    repeated.insert(repeated.end(), progressive.begin() + std::ptrdiff_t(scanEnd), progressive.end());
    return repeated;
}

// A GIF of one frame covering its screen, whose pixel data is only the
// clear and end codes; disposal and transparency as its graphic control
// gives them.
inline Bytes EmptyGif(int width, int height, int disposal, bool transparent)
{
    const auto low = [](int value) { return std::uint8_t(value & 0xFF); };
    const auto high = [](int value) { return std::uint8_t(value >> 8); };
    Bytes gif = {'G',  'I', 'F', '8', '9', 'a', low(width), high(width), low(height), high(height),
                 0x80, 0,   0,   0,   0,   0,   0xFF,       0xFF,        0xFF};
    const Bytes control = {0x21, 0xF9, 4, std::uint8_t(disposal << 2 | (transparent ? 1 : 0)), 0, 0, 0, 0};
    const Bytes image = {0x2C,         0, 0, 0, 0,    low(width), high(width), low(height),
                         high(height), 0, 2, 2, 0x44, 0x01,       0,           0x3B};
    gif.insert(gif.end(), control.begin(), control.end());
    gif.insert(gif.end(), image.begin(), image.end());
    return gif;
}

// The JPEG with every component sampled at the full size (4:4:4), set in its
// frame header only: the scans no longer fit, but any check made from the
// headers sees a picture of full-size components.
inline Bytes FullSampling(Bytes jpeg)
{
    for (std::size_t at = 2; at + 9 < jpeg.size() && jpeg[at + 1] != 0xDA; at = NextJpegMarker(jpeg, at)) {
        if (jpeg[at + 1] != 0xC0 && jpeg[at + 1] != 0xC2)
            continue;
        for (int component = 0; component < jpeg[at + 9]; ++component)
            jpeg[at + 11 + 3 * component] = 0x11;
    }
    return jpeg;
}

} // namespace crafted
