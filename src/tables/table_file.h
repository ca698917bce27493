#pragma once

#include "base/file_result.h"
#include "palette/palette.h"

#include <cstdint>
#include <span>
#include <string>

// What every fixed-size table shares: its file is its bytes, and its picture
// is its bytes drawn through a palette.

// Reads a table file from its start into table. A short file fills what it
// covers and keeps the rest; bytes past the table are ignored. Logs one line
// when the file cannot be opened or its size is not the table's.
FileResult LoadTableFile(const std::string& path, std::span<std::uint8_t> table);

// Writes the table's bytes atomically; on failure logs one line naming the
// file, and the earlier file stays as it was.
FileResult SaveTableFile(const std::string& path, std::span<const std::uint8_t> table);

// Draws width x height bytes (row-major, top row first) as a 24-bit bitmap in
// which byte value v has the colour colours[v], and writes it to path. A
// failure when the bitmap could not be written (the writer logs why).
FileResult ExportTableBitmap(const std::string& path, std::span<const std::uint8_t> bytes, int width, int height,
                             const PaletteEntries& colours);
