#pragma once

#include "bmp/image.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class Prompts;
class QColor;
class QLabel;

// What the tabs that import a bitmap beside their table file share.

// The decoded picture of path; none, after an error box naming the file and
// why it cannot be read, when the decoder refuses it.
std::shared_ptr<const Image> DecodeOrReport(Prompts& prompts, const std::string& path);

// The colour a count label's text is drawn in.
void SetTextColour(QLabel& label, const QColor& colour);

// Handles a file dropped on such a tab: a table file (.dat) goes to load, a
// picture the decoder knows by its extension to import, each as the tab's
// button for it would; anything else is refused with refusal.
using PathStep = std::function<void(const std::string& path)>;
QString DropTableOrBitmap(const QString& path, const PathStep& load, const PathStep& import, const QString& refusal);
