#pragma once

#include "bmp/image.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class LinkLabel;
class Prompts;
class QCheckBox;
class QLabel;
class QWidget;

// What the BigFade and Sky tabs offer for a picture with too many colours:
// the offer in the refusal box, the Dither check box for the next
// reduction, the line with what the last one cost and Save Reduced Bitmap.
// It keeps the source of the last reduction for the hover inspector. The
// tab places the controls.
class ReductionPanel : public QObject {
    Q_OBJECT
public:
    // colours: what a reduction reduces to; picture: "BigFade" or "Sky".
    ReductionPanel(QWidget* page, Prompts& prompts, int colours, const QString& picture);

    QCheckBox* dither;
    QLabel* figures;        // hidden until a reduction
    LinkLabel* saveReduced; // "Save Reduced Bitmap", hidden until a reduction

    // Shows the refusal for too many colours with the offer to reduce. The
    // reduced picture when the user took the offer and the reduction worked
    // (an error box says why when it did not); else null.
    std::shared_ptr<const Image> OfferReduction(std::shared_ptr<const Image> source, const QString& refusal);
    // The tab now shows imported: the line and the link stay only while it
    // is the last reduced picture.
    void Imported(const std::shared_ptr<const Image>& imported);
    // reduced was made by a reduction at dither elsewhere (a project's
    // picture marked "reduce"): it is saved so again; its source is not
    // held, so the inspector shows no change.
    void Adopt(std::shared_ptr<const Image> reduced, double dither);
    // The dithering level of the reduction that made shown, or nothing when
    // shown is not the last reduced picture: what a project saves to make
    // the same picture again from its source.
    std::optional<double> DitherOf(const std::shared_ptr<const Image>& shown) const;
    // The inspector's line for a pixel of the reduced picture shown: the
    // source colour and the colour it became; empty for any other picture.
    QString ChangeAt(const std::shared_ptr<const Image>& shown, QPoint pixel) const;
    // Asks for a file and writes the reduced picture as a 24-bit BMP.
    void SaveReducedBitmap();

private:
    void Forget();

    Prompts& prompts_;
    int colours_;
    QString picture_;
    std::shared_ptr<const Image> source_;
    std::shared_ptr<const Image> reduced_;
    double ditherUsed_ = 0.0;
};
