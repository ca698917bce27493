/*
 * Lets a picture with too many colours be reduced, and shows and saves the result. OfferReduction
 * writes the source, the reduced picture, the level and the summary into the import note. The tab
 * imports the returned picture and then calls Imported, which clears the note's pictures and
 * summary unless that reduction is the picture held. Show, ChangeAt and the save link read the
 * same note, so a restored note needs only a call of Show.
 */
#include "ui/tabs/reduction_panel.h"

#include "analysis/cell_inspector.h"
#include "analysis/colour_reduction.h"
#include "base/log.h"
#include "bmp/bmp_writer.h"
#include "ui/prompts/core_texts.h"
#include "ui/prompts/paths.h"
#include "ui/prompts/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/link_label.h"

#include "ui/document/settings.h"

#include <QDoubleSpinBox>
#include <QLabel>

// The name of the picture forms both the object names and the settings key: "Sky" gives
// ctrlSkyDither and skyDither. The note is kept by reference and must outlive the panel.
ReductionPanel::ReductionPanel(QWidget* page, Prompts& prompts, ImportNote& note, int colours, const QString& picture)
    : QObject(page),
      prompts_(prompts),
      note_(note),
      colours_(colours),
      picture_(picture),
      ditherKey_(picture.toLower() + QStringLiteral("Dither"))
{
    const QByteArray prefix = picture.toLatin1();
    dither = new QDoubleSpinBox(page);
    dither->setObjectName(QString::fromLatin1("ctrl" + prefix + "Dither"));
    dither->setAccessibleName(tr("Dithering of the next reduction, 0 to 1"));
    dither->setToolTip(tr("Dither the next reduction, from 0 (none) to 1: smoother gradients, but flat "
                          "areas get grain"));
    dither->setRange(0.0, 1.0);
    dither->setSingleStep(0.1);
    dither->setDecimals(2);
    dither->setPrefix(tr("Dither "));
    // Qt shows this text at the minimum, so 0 reads "No dither" instead of the prefix and 0.00.
    dither->setSpecialValueText(tr("No dither"));
    // Set before the signal is connected, so that restoring the level does not write it straight
    // back.
    dither->setValue(WindowSettings().value(ditherKey_, 0.0).toDouble());
    dither->adjustSize();
    connect(dither, &QDoubleSpinBox::valueChanged, this,
            [this](double level) { WindowSettings().setValue(ditherKey_, level); });
    figures = new QLabel(page);
    figures->setObjectName(QString::fromLatin1("ctrl" + prefix + "ReductionFigures"));
    figures->setWordWrap(true);
    figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    figures->hide();
    saveReduced = new LinkLabel(("ctrl" + prefix + "SaveReduced").constData(), tr("Save Reduced Bitmap"), page);
    saveReduced->hide();
    connect(saveReduced, &LinkLabel::clicked, this, &ReductionPanel::SaveReducedBitmap);
}

std::shared_ptr<const Image> ReductionPanel::OfferReduction(std::shared_ptr<const Image> source, const QString& refusal)
{
    if (!prompts_.ErrorWithOffer(refusal, tr("Reduce to %1 colours").arg(colours_)))
        return nullptr;
    // Read once, so the level noted is the one the reduction used.
    const double level = dither->value();
    const Outcome<ColourReduction> reduced = ReduceColours(*source, colours_, level);
    if (!reduced) {
        prompts_.Error(tr("Cannot reduce the picture: %1").arg(CoreText(reduced.Message())));
        return nullptr;
    }
    const ColourReduction& reduction = reduced.Value();
    const std::string summary = ReductionSummary(reduction);
    LogPrintf("%s (%.0f ms)\n", summary.c_str(), reduction.milliseconds);
    // The source is given away only now, after the reduction has read it; a failure above leaves
    // the note untouched.
    note_.reductionSource = std::move(source);
    note_.reduced = reduction.image;
    note_.dither = level;
    note_.figures = summary;
    return note_.reduced;
}

void ReductionPanel::Imported(const std::shared_ptr<const Image>& imported)
{
    if (!note_.ReductionOf(imported)) {
        note_.reductionSource.reset();
        note_.reduced.reset();
        note_.figures.clear();
    }
    Show(imported);
}

void ReductionPanel::Show(const std::shared_ptr<const Image>& shown)
{
    const std::optional<double> level = note_.ReductionOf(shown);
    const bool reduced = level.has_value();
    // This also stores the level as the setting, through valueChanged. For any other picture the
    // box keeps the user's choice.
    if (level)
        dither->setValue(*level);
    figures->setText(CoreText(note_.figures));
    figures->setVisible(reduced);
    saveReduced->setVisible(reduced);
}

QString ReductionPanel::ChangeAt(const std::shared_ptr<const Image>& shown, QPoint pixel) const
{
    const std::shared_ptr<const Image>& source = note_.reductionSource;
    // The note is asked before shown is dereferenced. The same coordinates are then read in both
    // pictures, which relies on a reduction keeping the size.
    if (!note_.ReductionOf(shown) || !source || pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= shown->Width() ||
        pixel.y() >= shown->Height())
        return {};
    const std::string from = ColourText(RgbOf(source->Pixel(pixel.x(), pixel.y())));
    const std::string to = ColourText(RgbOf(shown->Pixel(pixel.x(), pixel.y())));
    return tr("  reduced:  %1 became %2").arg(QString::fromStdString(from), QString::fromStdString(to)) +
           QLatin1Char('\n');
}

void ReductionPanel::SaveReducedBitmap()
{
    // This copy of the pointer keeps the picture alive while the dialog is open, whatever happens
    // to the note.
    const std::shared_ptr<const Image> reduced = note_.reduced;
    if (!reduced)
        return;
    const auto path = AskSavePath(prompts_, {tr("Save Reduced Bitmap"), tr("Bitmap") + QStringLiteral("|*.bmp"),
                                             OutputFolder(), picture_ + QStringLiteral("-reduced")});
    // A failure has its line on the log, as an export's has.
    if (path && WriteImageAsBmp(*reduced, *path))
        LogPrintf("Saved the reduced %s bitmap as %s\n", picture_.toUtf8().constData(), path->c_str());
}
