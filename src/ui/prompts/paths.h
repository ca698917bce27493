#pragma once

#include "tables/table_kind.h"

#include <QString>

#include <string>

// File names between Qt and the core: the core takes narrow strings in the
// file system's own encoding.
std::string NativePath(const QString& path);

// The current directory, with a separator at the end.
QString CurrentFolder();
// output-files under the current directory, with a separator at the end.
QString OutputFolder();
// The start of the game's file names of a kind ("fade0-"), offered when a
// table or its picture is saved.
QString FilePrefix(TableKind kind);
