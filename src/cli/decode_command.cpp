#include "cli/command.h"

#include "bmp/bmp_writer.h"

namespace {

// Writes what an import sees of the picture: its pixels as a 24-bit BMP,
// alpha dropped.
void WriteDecodedPicture(const Image& image, const std::string& out)
{
    BMP bmp;
    bmp.SetSize(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const RGB colour = RgbOf(image.Pixel(x, y));
            bmp.SetPixel(x, y, RGBApixel{colour.b, colour.g, colour.r, 0});
        }
    }
    RequireWritten(bmp.WriteToFile(out));
}

} // namespace

void AddDecodeCommand(CommandLine& commands)
{
    commands
        .Add("decode", "writes the pixels Hueloom reads from IMG as a 24-bit BMP (alpha dropped)",
             [](const Arguments& args) {
                 const std::string& out = args.Value("-o");
                 WriteDecodedPicture(*DecodeImageOrFail(args.Value("--image")), out);
             })
        .Path("--image", "IMG", "the picture to read (BMP, or another format the decoder reads)")
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write")
        .Details("Shows exactly what an import sees; a refused file gives its reason and exit status 1.");
}
