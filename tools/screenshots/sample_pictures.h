#pragma once

#include "palette/palette.h"

#include <string>

// Pictures a modder might bring, made from a palette: a BigFade terrain of
// 112 colours (water, beach, grass, rock) and a sky of 16 blues with clouds.
bool WriteSampleBigFade(const std::string& path);
bool WriteSampleSky(const std::string& path);
