/*
 * Registers the decode command, whose action decodes the --image picture and writes it to the -o
 * path as a BMP.
 */
#include "cli/command.h"

#include "bmp/bmp_writer.h"

void AddDecodeCommand(CommandLine& commands)
{
    commands
        .Add("decode", "writes the pixels Hueloom reads from IMG as a 24-bit BMP (alpha dropped)",
             [](const Arguments& args) {
                 // Path declares both options as required, so Value needs no fallback here.
                 const std::string& out = args.Value("-o");
                 RequireWritten(WriteImageAsBmp(*DecodeImageOrFail(args.Value("--image")), out));
             })
        .Path("--image", "IMG", "the picture to read (BMP, or another format the decoder reads)")
        .Path("-o", "OUT.bmp", "the 24-bit BMP to write")
        .Details("Shows exactly what an import sees; a refused file gives its reason and exit status 1.");
}
