/*
 * Lays out the page and ties its controls to the shared g_Fade table and g_Palette. A load,
 * whether chosen in the dialog or dropped, goes through LoadFadeFile, which loads into g_Fade and
 * asks for a repaint; the paint handler captures nothing and draws the globals as they are at that
 * moment. Export and generate ask for a path first and do nothing without one.
 */
#include "ui/fade_tab.h"

#include "app/globals.h"
#include "ui/controls.h"
#include "ui/paths.h"
#include "ui/picture_box.h"
#include "ui/prompts.h"
#include "ui/sharp_drawing.h"
#include "ui/table_images.h"

#include <QPushButton>

namespace {

// Each fade byte is a 4 x 4 block: the box of the design holds the table exactly.
constexpr int kFadeZoom = 4;

} // namespace

FadeTab::FadeTab(Prompts& prompts) : DesignPage("tabPage7"), prompts_(prompts)
{
    ctrlLoadFade = MakeButton(this, "ctrlLoadFade", "Load Fade");
    Place(ctrlLoadFade, QRect(8, 14, 233, 37));
    ctrlExportFade = MakeButton(this, "ctrlExportFade", "Export Fade");
    Place(ctrlExportFade, QRect(8, 57, 233, 37));
    // Wider than the page at the first size: the rest shows when the window widens.
    ctrlFadePic = new PictureBox("ctrlFadePic", this);
    // At a zoom of 4 the 256 columns take 1024 pixels, and the 256 pixels of height hold 64 rows.
    Place(ctrlFadePic, QRect(8, 127, 1024, 256));

    ctrlFadePic->SetPaintHandler([](PictureBox& box, QPainter& painter) {
        DrawScaledCentred(painter, box, TablePicture(g_Fade.table.data(), 256, kFadeRows, g_Palette.entries),
                          kFadeZoom);
    });
    connect(ctrlLoadFade, &QPushButton::clicked, this, &FadeTab::ctrlLoadFade_Click);
    connect(ctrlExportFade, &QPushButton::clicked, this, &FadeTab::ctrlExportFade_Click);
}

void FadeTab::ctrlLoadFade_Click()
{
    if (auto path = AskOpenPath(prompts_, {QStringLiteral("Open Fade"), QStringLiteral("Fade|*.dat"),
                                           CurrentFolder(), {}}))
        LoadFadeFile(*path);
}

void FadeTab::LoadFadeFile(const std::string& path)
{
    (void)g_Fade.Load(path);
    ctrlFadePic->update();
}

void FadeTab::ctrlExportFade_Click()
{
    if (auto path = AskSavePath(prompts_, {QStringLiteral("Save Fade Bitmap"), QStringLiteral("Bitmap|*.bmp"),
                                           OutputFolder(), QStringLiteral("fade0-")}))
        (void)g_Fade.Export(*path, g_Palette.entries);
}

// No control of this page calls this: MainForm connects a button of the Palette tab to it.
void FadeTab::ctrlGenerateFade_Click()
{
    if (auto path = AskSavePath(prompts_, {QStringLiteral("Generate Fade"), QStringLiteral("Fade|*.dat"),
                                           OutputFolder(), QStringLiteral("fade0-")}))
        (void)g_Fade.Generate(*path, g_Palette);
}

QString FadeTab::DropFile(const QString& path)
{
    // Goes by the name alone, in either case of letters. The text returned is the refusal that
    // MainForm::dropEvent shows; an empty one means the file was taken.
    if (!path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        return QStringLiteral("Only a fade file (.dat) can be dropped on the Fade tab.");
    LoadFadeFile(NativePath(path));
    return {};
}
