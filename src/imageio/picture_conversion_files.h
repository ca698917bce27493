#pragma once

#include "bmp/indexed_picture.h"
#include "imageio/indexed_picture_file.h"
#include "palette/picture_conversion.h"

#include <optional>
#include <string>

// One picture file converted into a palette or moved to a changed one, as
// hueloom-cli convert and remap and the Convert Pictures window do it.

// The picture, or why its file was refused ("<file>: <reason>").
using PictureConversion = Outcome<IndexedPicture>;

// The picture decoded as any picture is and put into match's palette; the
// colour table is the whole palette. A picture with transparent pixels is
// refused when choices give them no entry, the refusal ending with advice
// on how to give one.
PictureConversion ConvertPictureFile(const std::string& path, const ColourMatch& match,
                                     const ConversionChoices& choices, const std::string& transparentAdvice);

// An indexed picture read keeping its indices.
PictureConversion ReadIndexedPicture(const std::string& path);

// The palette an indexed picture was made for: its colour table, black past
// its end.
PaletteEntries PaletteOfPicture(const IndexedPicture& picture);

// picture's indices translated, with to as its colour table.
IndexedPicture MovedToPalette(IndexedPicture picture, const PaletteTranslation& translation, const PaletteEntries& to);

// The name a converted picture gets beside others: the input's name without
// its folder and extension, and the format's extension ("art.bmp").
std::string ConvertedName(const std::string& input, PictureFormat format);

// The format a remapped picture keeps: its own, or PNG for another indexed
// format Qt reads (GIF), BMP where there is no PNG.
PictureFormat RemappedFormat(const std::string& input);
