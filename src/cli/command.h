#pragma once

#include "base/file_result.h"
#include "bmp/image.h"
#include "cli/command_line.h"
#include "palette/palette.h"

#include <memory>
#include <string>

// Each group of commands lives in its own unit and adds its commands to the
// command line; main calls them in the order the help lists the commands.
void AddTableCommands(CommandLine& commands);
void AddPaletteCommands(CommandLine& commands);
void AddImageCommands(CommandLine& commands);
void AddDecodeCommand(CommandLine& commands);
void AddEverythingCommand(CommandLine& commands);
void AddBuildCommand(CommandLine& commands);
// Built only where Little CMS is found (HUELOOM_WITH_ANALYSIS).
void AddAnalysisCommands(CommandLine& commands);

// What several commands share.

// Loads a palette file, as the window does; OperationFailed when it cannot be
// opened (the palette's own message is on the log).
CPalette LoadPaletteOrFail(const std::string& path);

// Throws OperationFailed("cannot read the WHAT PATH: <reason>") unless read
// is done.
void RequireRead(const FileResult& read, const std::string& what);

// Throws OperationFailed("could not write PATH: <reason>") unless written is
// done; the file's own failure line is already on the log.
void RequireWritten(const FileResult& written);

// Decodes a picture with the window's decoder and limits; OperationFailed
// with the decoder's message (naming the file) when it is refused.
std::shared_ptr<const Image> DecodeImageOrFail(const std::string& path);

// Reads a 51-byte colour preset into the alpha colours, as Load RGB does;
// OperationFailed when it cannot be opened.
void LoadAlphaPresetOrFail(const std::string& path);

// Imports the image as the BigFade (or sky) bitmap and adds its colours to
// g_Palette, as the window's Load Bitmap and Add to Palette do; the sky's
// warning goes to the log. OperationFailed with the refusal otherwise.
void ImportBigFadeColoursOrFail(const std::string& imagePath);
void ImportSkyColoursOrFail(const std::string& imagePath);

// Creates a folder to write into, and those above it; OperationFailed with
// the system's reason when it cannot.
void CreateFolderOrFail(const std::string& folder);

// The help texts of the options most commands take.
inline constexpr const char* kPaletteHelp = "the palette file to read (1024 bytes, as the game keeps it)";
inline constexpr const char* kColoursHelp = "a 51-byte colour preset for the sixteen effect colours";
