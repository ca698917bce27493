/*
 * Builds the About window at fixed positions, fills it with the version and a description of the
 * game's data files, and opens the project's or the toolkit's page when a link is clicked. The
 * constructor makes the controls, connects them and then calls AboutForm_Load for the texts and
 * the place on the screen; resizeEvent lays out the description and the Close button. The form
 * deletes itself on closing, so closeEvent clears the shared pointer in GlobalForms first. The
 * functions at the end find the two pages.
 */
#include "ui/windows/about_form.h"

#include "base/version.h"
#include "ui/prompts/prompts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/link_label.h"
#include "ui/windows/global_forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

// The blank line follows the last paragraph too, so the description ends in one.
QString Paragraph(const QString& text)
{
    return text + QStringLiteral("\n\n");
}

} // namespace

AboutForm::AboutForm(Prompts& prompts) : prompts_(prompts)
{
    setObjectName(QStringLiteral("AboutForm"));
    // Closing deletes the form, so it has to be created with new, and pointers to it must be
    // dropped by then.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("About"));
    // Qt holds back the resize event of a hidden widget until it is shown. resizeEvent therefore
    // first runs when the controls it moves exist, and it gives the Close button and the
    // description their places.
    resize(384, 461);

    label1 = MakeLabel(this, "label1", tr("Made by"));
    label1->move(12, 9);
    linkLabelTok = new LinkLabel("linkLabelTok", tr("the Hueloom developers"), this);
    linkLabelTok->move(108, 9);
    label3 = MakeLabel(this, "label3", tr("Version:"));
    label3->move(13, 31);
    VersionLabel = MakeLabel(this, "VersionLabel", QString());
    VersionLabel->move(108, 31);
    label4 = MakeLabel(this, "label4", tr("Libraries:"));
    label4->move(13, 52);
    linkLabelBmp = new LinkLabel("linkLabelBmp", QStringLiteral("Qt"), this);
    linkLabelBmp->move(108, 52);
    ctrlAboutQt = MakeButton(this, "ctrlAboutQt", tr("About Qt"));
    ctrlAboutQt->adjustSize();
    ctrlAboutQt->move(150, 48);
    ctrlAboutClose = MakeButton(this, "ctrlAboutClose", tr("Close"));
    // Fits the button to its translated caption; resizeEvent reads this size to place it and the
    // text above it.
    ctrlAboutClose->adjustSize();
    ctrlAboutText = new QTextEdit(this);
    ctrlAboutText->setObjectName(QStringLiteral("ctrlAboutText"));
    ctrlAboutText->setAcceptRichText(false);

    // Both links share one handler, which tells them apart by the label it is given.
    connect(linkLabelTok, &LinkLabel::clicked, this, [this] { linkLabelTok_Click(linkLabelTok); });
    connect(linkLabelBmp, &LinkLabel::clicked, this, [this] { linkLabelTok_Click(linkLabelBmp); });
    connect(ctrlAboutQt, &QPushButton::clicked, this, [this] { prompts_.AboutQt(); });
    connect(ctrlAboutClose, &QPushButton::clicked, this, &QWidget::close);
    GiveAccessKeys(this);
    // Comes after the controls are made, since it writes into VersionLabel and ctrlAboutText.
    AboutForm_Load();
}

void AboutForm::AboutForm_Load()
{
    // The arg call with two values fills both markers in one pass, so a percent sign within the
    // version is not taken for a marker.
    VersionLabel->setText(QStringLiteral("%1 @ %2").arg(kHueloomVersion, BuildStamp()));
    // The label was made with empty text, so its size has to follow the text it now holds.
    VersionLabel->adjustSize();
    ctrlAboutText->setPlainText(Description());
    // Centres the form in the area free of task bars. With 1920 x 1040 free from the corner, the
    // centre is 959, 519; less the form's own 191, 230 the top left corner lands at 768, 289.
    // Without a screen the place is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutForm::linkLabelTok_Click(const LinkLabel* label)
{
    prompts_.OpenPage(label->objectName() == QStringLiteral("linkLabelTok") ? ProjectPage() : ToolkitPage());
}

void AboutForm::AboutForm_FormClosing()
{
    // Once this is null, no one can reach the deleted form through GlobalForms.
    GlobalForms::AboutWindow = nullptr;
}

void AboutForm::closeEvent(QCloseEvent* event)
{
    // The Close button, Escape and the window frame all come through here, so the pointer is
    // cleared whichever way the form closes.
    AboutForm_FormClosing();
    event->accept();
}

void AboutForm::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier held is passed on to the base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Anchored to all four edges: the description grows with the window; the
    // Close button keeps the bottom right corner below it.
    const int closeTop = height() - 12 - ctrlAboutClose->height();
    ctrlAboutClose->move(width() - 12 - ctrlAboutClose->width(), closeTop);
    // With a form of 384 x 461 and a button 24 high, closeTop is 425 and the text gets 360 x 345.
    // It ends at 419, which leaves 6 above the button.
    ctrlAboutText->setGeometry(12, 74, width() - 24, closeTop - 6 - 74);
}

QString AboutForm::Description()
{
    // Handed in through arg, so translators cannot alter the name. Each arg call fills the lowest
    // marker still open, so the values below must stand in the order of their numbers. The byte
    // counts of the two bitmap tables are their width times height, 256 x 1152 = 294912 and 512 x
    // 512 = 262144, and have to change together.
    const QString name = QStringLiteral("Hueloom");
    return Paragraph(tr("%1 is a multipurpose aid for texture modding of the game. It does the hard work "
                        "for you and produces files that closely match the game's own. You may load data "
                        "files or bitmaps to preview, export or generate certain data files.")
                         .arg(name)) +
           Paragraph(tr("[(Color) Palette]: is a set of 256 colors the game uses to draw all the graphics "
                        "on screen.")) +
           Paragraph(tr("[BigFade]: is a table of %1 bytes. Each byte points to a color index in the color "
                        "palette. This file defines the terrain colors, from the lowest point (water) to "
                        "the highest (cliffs). You may import a bitmap of 112 colors, of a resolution of "
                        "%2x%3. %4 will generate a color palette from the imported image.")
                         .arg(294912)
                         .arg(256)
                         .arg(1152)
                         .arg(name)) +
           Paragraph(tr("[Fade]: is a table of %1 bytes. Each byte points to a color index in the color "
                        "palette. This file is responsible for the distance fade in the world view and "
                        "normal view. %2 will automatically generate a fade table for you based on the "
                        "current color palette")
                         .arg(16384)
                         .arg(name)) +
           Paragraph(tr("[Sky]: is a table of %1 bytes. Each byte points to a color index in the color "
                        "palette. This file, shockingly, is the sky image. You may import a bitmap of 16 "
                        "or less colors, of a resolution of %2x%3. %4 will generate a color palette from "
                        "the imported image.")
                         .arg(262144)
                         .arg(512)
                         .arg(512)
                         .arg(name)) +
           Paragraph(tr("[Alpha]: is a table of %1 bytes. Each byte points to a color index in the color "
                        "palette. This file is responsible for the alpha effects, such as influence rings "
                        "& spells graphics. %2 will automatically generate an alpha table for you based on "
                        "the current color palette. You may change some of the generation settings.")
                         .arg(65536)
                         .arg(name)) +
           Paragraph(tr("[Ghost]: is a table of %1 bytes. Each byte points to a color index in the color "
                        "palette. This file is responsible for transparency. %2 will automatically "
                        "generate a ghost table for you based on the current color palette. You may change "
                        "some of the generation settings.")
                         .arg(65536)
                         .arg(name)) +
           Paragraph(tr("[Cliff]: is a table of %1 bytes. Each byte points to a color index in the color "
                        "palette. This file is responsible for terrain shading, such as damaged land and "
                        "lava blending. %2 will automatically generate a cliff table for you based on the "
                        "current color palette.")
                         .arg(8192)
                         .arg(name));
}

QUrl ProjectPage()
{
    // Installed: <prefix>/bin/hueloom beside <prefix>/share/doc/hueloom; in a
    // build tree: build/src/hueloom below the project's README.
    const QString programs = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {programs + QStringLiteral("/../share/doc/hueloom/README.md"),
                                     programs + QStringLiteral("/../../README.md")}) {
        // The first match wins, so an installed README goes before one in a build tree.
        // canonicalFilePath resolves the ".." parts and links: /usr/bin/../share becomes
        // /usr/share.
        if (QFileInfo::exists(candidate))
            return QUrl::fromLocalFile(QFileInfo(candidate).canonicalFilePath());
    }
    // With neither file present the installed place is still returned, so the caller gets a full
    // path to open. It stays unresolved because canonicalFilePath gives an empty string for a
    // missing file.
    return QUrl::fromLocalFile(programs + QStringLiteral("/../share/doc/hueloom/README.md"));
}

QUrl ToolkitPage()
{
    return QUrl(QStringLiteral("https://www.qt.io/"));
}
