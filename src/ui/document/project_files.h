#pragma once

#include "app/project.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WindowView;

// A project as the window writes and reads it: the palette and any table
// that cannot be made again from the project's keys are saved beside it, and
// the key "window" names them with what the view chose and what the tabs
// noted that nothing else makes again.

// A file written beside the project: bytes, or a picture written as a BMP.
struct SideFile {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const Image> picture;
};

// What a save of the program's state writes: the project and the files
// beside it.
struct ProjectPlan {
    Project project;
    std::vector<SideFile> sides;
    // Lines for the log: a picture whose file is gone or changed is kept
    // beside the project, so that the project opens as it was saved.
    std::vector<std::string> notes;
};

// Refused with the one message of why the state cannot be saved.
Outcome<ProjectPlan> PlanWindowProject(const WindowView& view, const std::filesystem::path& file);
// Writes the files beside, then the project; the first failure's message,
// or nothing when all was written.
Outcome<> WriteWindowProject(const ProjectPlan& plan, const std::filesystem::path& file);

// The files a project names, which are its own to replace.
std::vector<std::filesystem::path> FilesNamedBy(const Project& project, const std::filesystem::path& file);

// Loads a read project into the program's state and the window; refused
// with nothing changed.
Outcome<> ApplyWindowProject(WindowView& view, const Project& project, const std::filesystem::path& file);
