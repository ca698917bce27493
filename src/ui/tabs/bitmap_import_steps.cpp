/*
 * Holds the steps the tabs share for their files: sorting dropped paths by extension, decoding a
 * picture for an import of one size, keeping a held picture when a new one is refused, and
 * reporting counts, refusals and missing colours. A dropped path is tried as a picture first and
 * as a table file second, and the matching callback gets it as a native path. Shared state is
 * touched only by ImportKeepingHeld, which captures it before the callback and may restore it
 * after.
 */
#include "ui/tabs/bitmap_import_steps.h"

#include "base/log.h"
#include "imageio/image_file_decoder.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/theme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

namespace {

// Goes by the last extension in any case, so "Sky.BMP" counts, and does not open the file. Beyond
// bmp, the answer depends on the image formats Qt finds at run time.
bool IsPictureName(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return suffix == "bmp" || QImageReader::supportedImageFormats().contains(suffix);
}

} // namespace

PictureForImport PictureForImport::Decoded(std::shared_ptr<const Image> image)
{
    // Read before the move below, which leaves image empty.
    const QSize pixels(image->Width(), image->Height());
    return {std::move(image), false, pixels};
}

PictureForImport DecodeForImport(Prompts& prompts, const std::string& path, ImageSize required)
{
    Outcome<SizedPicture> decoded = DecodeImageFile(path, required);
    if (!decoded) {
        prompts.Error(CoreText(decoded.Message()));
        return {};
    }
    SizedPicture& picture = decoded.Value();
    if (!picture.image)
        return {nullptr, true, QSize(picture.size.width, picture.size.height)};
    return PictureForImport::Decoded(std::move(picture.image));
}

void SetTextColour(QLabel& label, const QColor& colour)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, colour);
    label.setPalette(colours);
}

void ShowImportCount(QLabel& label, const ImportNote& note)
{
    // Tests whether there is a count, not whether it is zero.
    label.setText(note.colourCount
                      ? QCoreApplication::translate("BitmapImportSteps", "Colors: %1").arg(*note.colourCount)
                      : QCoreApplication::translate("BitmapImportSteps", "Colors Found: 0"));
    SetTextColour(label, note.refused ? WarningTextColour() : NormalTextColour());
}

QString DropTableFile(const QString& path, const PathStep& load, const QString& refusal)
{
    if (!path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        return refusal;
    load(NativePath(path));
    return {};
}

void ImportKeepingHeld(StatePart part, const std::function<bool()>& import, const std::function<void()>& show)
{
    const StateSnapshot held = CaptureState({part});
    // Any part other than BigFadeImport is read as SkyImport, so only these two may be passed.
    const bool heldPicture = part == StatePart::BigFadeImport ? held.Part<StatePart::BigFadeImport>()->bitmap != nullptr
                                                              : held.Part<StatePart::SkyImport>()->bitmap != nullptr;
    // import has to stand on the left: with the operands swapped, it would not run at all when no
    // picture was held.
    if (!import() && heldPicture) {
        RestoreState(held);
        show();
    }
}

QString DropTableOrBitmap(const QString& path, const PathStep& load, const PathStep& import, const QString& refusal)
{
    // A name that is no picture's falls through to the table test, which gives the refusal if it
    // does not end in .dat either.
    if (!IsPictureName(path))
        return DropTableFile(path, load, refusal);
    import(NativePath(path));
    return {};
}

void WarnOfMissingColours(Prompts& prompts, const std::optional<std::string>& warning)
{
    if (!warning)
        return;
    LogWarning("%s\n", warning->c_str());
    prompts.Warning(CoreText(*warning));
}

QLabel* MakeStaleMarker(QWidget* parent, const char* name)
{
    auto* marker = new QLabel(parent);
    marker->setObjectName(QString::fromLatin1(name));
    marker->setWordWrap(true);
    marker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(*marker, WarningTextColour());
    marker->hide();
    return marker;
}

void LogRefusal(const char* picture, const std::string& path, QSize pixels, const ImportOutcome& outcome)
{
    if (outcome.result == ImportResult::Accepted)
        return;
    // A size refusal stops before the colours are counted.
    const std::string colours =
        outcome.result == ImportResult::RejectedForSize ? "" : ", " + std::to_string(outcome.colourCount) + " colours";
    LogWarning("Refused the %s %s: %d x %d pixels%s. %s\n", picture, path.c_str(), pixels.width(), pixels.height(),
               colours.c_str(), outcome.message.c_str());
}
