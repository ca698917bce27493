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
            bmp.SetPixel(x, y, RGBApixel { colour.b, colour.g, colour.r, 0 });
        }
    }
    RequireWritten(bmp.WriteToFile(out), out);
}

} // namespace

void AddDecodeCommand(CommandList& commands)
{
    commands.push_back({ "decode", "--image IMG -o OUT.bmp",
        "writes the pixels Hueloom reads from IMG as a 24-bit BMP (alpha dropped)", { "--image", "-o" }, {},
        [](const Arguments& args) {
            const std::string& out = args.Required("-o");
            WriteDecodedPicture(*DecodeImageOrFail(args.Required("--image")), out);
        } });
}
