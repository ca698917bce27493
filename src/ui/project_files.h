#pragma once

#include "app/project.h"

#include <filesystem>
#include <optional>
#include <string>

class MainForm;

// A project as the window writes and reads it: the palette and any table
// that cannot be made again from the project's keys are saved beside it, and
// the key "window" names them with what the tabs noted and selected.

// Writes the project of the window's state to file and the files beside it;
// the first failure's message, or nothing when all was written.
std::optional<std::string> WriteWindowProject(const MainForm& window, const std::filesystem::path& file);

// Loads a read project into the program's state and the window; the one
// message of a refusal, when nothing was changed.
std::optional<std::string> ApplyWindowProject(MainForm& window, const Project& project,
                                              const std::filesystem::path& file);
