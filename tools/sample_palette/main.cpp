// Writes one of the sample palettes the tests and benchmarks share as a game
// palette file, so that the scripts that start the window (screenshots,
// start-up timing) have a palette in any checkout.
//   hueloom_sample_palette NAME FILE    NAME: ramps, random or duplicates

#include "palette/palette.h"
#include "support/sample_palettes.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ramps|random|duplicates FILE\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    for (const char* known : kSamplePaletteNames) {
        if (name != known)
            continue;
        const FileResult written = WritePaletteFile(SamplePaletteNamed(name), argv[2]);
        return written ? 0 : 1;
    }
    std::fprintf(stderr, "%s: no sample palette named '%s'\n", argv[0], argv[1]);
    return 2;
}
