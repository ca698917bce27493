#pragma once

#include "palette/palette.h"

// The palette a new user can start from: sixteen ramps of sixteen shades,
// each from near black through its hue to near white, the greys first
// (entry 0 black, entry 15 white) and a sky blue at entries 112-127, so that
// every tab has something to show.
PaletteEntries SamplePaletteOfRamps();
