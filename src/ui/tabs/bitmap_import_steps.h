#pragma once

#include "app/globals.h"
#include "app/state_snapshot.h"
#include "bmp/image.h"
#include "imageio/image_file_decoder.h"
#include "tables/image_import.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Prompts;
class QColor;
class QLabel;
class QWidget;

// What the tabs share for their table files and imported bitmaps.

// A picture for an import that takes one size: decoded; or, with wrongSize,
// of another size, known from its header before its pixels are decoded and
// left to the import's own refusal; or neither, after an error box naming
// the file and why it cannot be read.
struct PictureForImport {
    std::shared_ptr<const Image> image;
    bool wrongSize = false;
    QSize pixels; // of the picture, decoded or not
    bool Refused() const { return !image && !wrongSize; }
    static PictureForImport Decoded(std::shared_ptr<const Image> image);
};
PictureForImport DecodeForImport(Prompts& prompts, const std::string& path, ImageSize required);

// The colour a count label's text is drawn in.
void SetTextColour(QLabel& label, const QColor& colour);
// A count label drawn from an import's note: "Colors: N", in red while the
// import's colours are refused; "Colors Found: 0" before any count.
void ShowImportCount(QLabel& label, const ImportNote& note);

// Handles a file dropped on a tab: a table file (.dat) goes to load, as the
// tab's Load button would; anything else is refused with refusal.
using PathStep = std::function<void(const std::string& path)>;
// A label in the warning colour, wrapped, hidden until it has something to say.
QLabel* MakeStaleMarker(QWidget* parent, const char* name);

// A refused import leaves a warning line in the log naming the file and what
// was found in it; the box tells the rest.
void LogRefusal(const char* picture, const std::string& path, QSize pixels, const ImportOutcome& outcome);

// A table was written from a picture whose colours the palette lacks: the
// log and a warning box say so.
void WarnOfMissingColours(Prompts& prompts, const std::optional<std::string>& warning);

QString DropTableFile(const QString& path, const PathStep& load, const QString& refusal);

// Runs import, which answers false when its picture was refused and the
// offer to reduce it not taken; then a picture held before stays, with all
// of part as it was, and show draws it again. With none held before, the
// refused picture is held, as the import left it.
void ImportKeepingHeld(StatePart part, const std::function<bool()>& import, const std::function<void()>& show);

// As DropTableFile, and a picture the decoder knows by its extension goes to
// import, as the tab's bitmap button would.
QString DropTableOrBitmap(const QString& path, const PathStep& load, const PathStep& import, const QString& refusal);
