#pragma once

#include "tables/table_kind.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <span>
#include <string>

class Image;
class LabConverter;
class Prompts;

// What the window shows of the analysis, always of the tables as they stand
// against g_Palette: the inspector's tips over the previews, the quality and
// palette check lines, the report and the comparisons. Nothing here changes
// a table, the palette or a file.

// The inspector's text for cell (column, row) of a table; empty when the
// table ends before it.
QString CellTip(TableKind kind, std::span<const std::uint8_t> table, QPoint cell, std::uint8_t opacity,
                const LabConverter& converter);

// The inspector's text for a pixel of an imported BigFade or sky bitmap: its
// colour and the entry that Generate BigFade or Generate Sky writes for it.
QString BitmapPixelTip(TableKind kind, const Image& bitmap, QPoint pixel);

// The quality summary line of a whole fade, ghost, cliff or alpha table.
QString QualityLine(TableKind kind, std::span<const std::uint8_t> table, std::uint8_t opacity);

// One line for the Palette tab: the duplicate, unused and near-duplicate
// entries, unused meaning by the tables the palette gives, the ghost at
// opacity.
QString WindowPaletteCheckLine(std::uint8_t opacity);

// The whole quality report with the palette check, the ghost at opacity, the
// ranges checked against the imported bitmaps; paletteName heads it.
QString WindowQualityReport(std::uint8_t opacity, const std::string& paletteName);

// Compares a table with the one g_Palette gives (a ghost table at the
// opacity that reproduces it best) and shows the comparison.
void ShowComparisonWithPalette(Prompts& prompts, TableKind kind, std::span<const std::uint8_t> table);
