#pragma once

#include "base/outcome.h"
#include "imageio/picture_conversion_files.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// Convert Pictures: pictures put into the palette as 8-bit indexed pictures
// of its entries, or indexed pictures made for another palette (their own
// colour table) moved to it, with the choices of hueloom-cli convert and
// remap. Shows the first picture before and after, runs a batch one picture
// at a time with a progress bar and Cancel, and writes into output-files.
class ConvertWindow : public QWidget {
    Q_OBJECT
public:
    enum class Task { Convert, Remap };

    ConvertWindow(Prompts& prompts, QWidget* parent);
    ~ConvertWindow() override;

    QComboBox* ctrlConvertTask;
    QPushButton* ctrlConvertAdd;
    QPushButton* ctrlConvertClear;
    QListWidget* ctrlConvertList;
    QComboBox* ctrlConvertFormat;
    QComboBox* ctrlConvertMatch;
    QComboBox* ctrlConvertDither;
    QSpinBox* ctrlConvertStrength; // percent
    QLineEdit* ctrlConvertExclude;
    QCheckBox* ctrlConvertTransparent;
    QSpinBox* ctrlConvertTransparentIndex;
    QLabel* ctrlConvertBefore;
    QLabel* ctrlConvertAfter;
    QLabel* ctrlConvertStatus;
    QProgressBar* ctrlConvertProgress;
    QPushButton* ctrlConvertRun;
    QPushButton* ctrlConvertCancel;

    void SetTask(Task task);
    void ctrlConvertAdd_Click();
    void ctrlConvertRun_Click();
    void ctrlConvertCancel_Click();

    // Whether a batch is under way.
    bool Running() const;

signals:
    // A batch ended, finished or cancelled.
    void batchEnded();

private:
    struct Batch;

    Task CurrentTask() const;
    // The match of the chosen way among the entries left in, or why there is
    // none ("Kept out: ..." cannot be read, every entry kept out).
    Outcome<std::unique_ptr<ColourMatch>> MakeMatch() const;
    ConversionChoices Choices() const;
    PictureFormat OutputFormat(const std::string& input) const;
    std::string OutputOf(const std::string& input) const;
    // The picture made for input, or why not.
    PictureConversion Make(const std::string& input, const ColourMatch& match) const;
    std::vector<std::string> Inputs() const;
    void ShowPreview();
    void ShowEnabled();
    // Converts the next picture of the batch, then lets the window breathe.
    void Step();
    void EndBatch(const QString& status);

    Prompts& prompts_;
    std::unique_ptr<Batch> batch_;
    QTimer* stepper_;
};
