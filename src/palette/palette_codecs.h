#pragma once

#include "palette/palette_format.h"

// The kinds of palette file the core reads and writes, one unit each (the
// unit named after the kind describes its bytes).
extern const PaletteCodec kGamePaletteCodec;     // palette_file.cpp
extern const PaletteCodec kGimpPaletteCodec;     // palette_gpl.cpp
extern const PaletteCodec kJascPaletteCodec;     // palette_jasc.cpp
extern const PaletteCodec kRiffPaletteCodec;     // palette_riff.cpp
extern const PaletteCodec kActPaletteCodec;      // palette_act.cpp
extern const PaletteCodec kAct772PaletteCodec;   // palette_act.cpp
extern const PaletteCodec kHexPaletteCodec;      // palette_hex.cpp
extern const PaletteCodec kPaintNetPaletteCodec; // palette_paintnet.cpp
extern const PaletteCodec kRawPaletteCodec;      // palette_raw.cpp
extern const PaletteCodec kVgaPaletteCodec;      // palette_raw.cpp
extern const PaletteCodec kVga4PaletteCodec;     // palette_raw.cpp
