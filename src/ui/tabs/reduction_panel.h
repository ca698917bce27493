#pragma once

#include "app/globals.h"

#include "bmp/image.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class LinkLabel;
class Prompts;
class QDoubleSpinBox;
class QLabel;
class QWidget;

// What the BigFade and Sky tabs offer for a picture with too many colours:
// the offer in the refusal box, the dithering level of the next reduction
// (0 to 1, as the command line's --dither), the line with what the last one
// cost and Save Reduced Bitmap.
// The reduction itself is noted in the program's state (the import's note),
// which the line and the link are drawn from. The tab places the controls.
class ReductionPanel : public QObject {
    Q_OBJECT
public:
    // colours: what a reduction reduces to; picture: "BigFade" or "Sky".
    ReductionPanel(QWidget* page, Prompts& prompts, ImportNote& note, int colours, const QString& picture);

    // The level of the next reduction; it shows the level that made the
    // reduced picture held, and the choice is kept between runs.
    QDoubleSpinBox* dither;
    QLabel* figures;        // hidden until a reduction
    LinkLabel* saveReduced; // "Save Reduced Bitmap", hidden until a reduction

    // Shows the refusal for too many colours with the offer to reduce. The
    // reduced picture when the user took the offer and the reduction worked
    // (an error box says why when it did not); else null.
    std::shared_ptr<const Image> OfferReduction(std::shared_ptr<const Image> source, const QString& refusal);
    // The tab now holds imported: the reduction stays noted only while it
    // made imported.
    void Imported(const std::shared_ptr<const Image>& imported);
    // The line and the link show while shown is the reduced picture noted,
    // and the level its dithering.
    void Show(const std::shared_ptr<const Image>& shown);
    // The inspector's line for a pixel of the reduced picture shown: the
    // source colour and the colour it became; empty for any other picture.
    QString ChangeAt(const std::shared_ptr<const Image>& shown, QPoint pixel) const;
    // Asks for a file and writes the reduced picture as a 24-bit BMP.
    void SaveReducedBitmap();

private:
    Prompts& prompts_;
    ImportNote& note_;
    int colours_;
    QString picture_;
    QString ditherKey_; // the setting that keeps the level between runs
};
