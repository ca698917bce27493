#pragma once

class BmpPalette;
class ByteStream;
class Image;

// Decodes RLE8 (bitsPerPixel 8) or RLE4 (4) pixel data into image, whose
// pixels the data leaves out keep their value. Throws a Refusal.
void DecodeRle(ByteStream& data, int bitsPerPixel, const BmpPalette& palette, Image& image);
