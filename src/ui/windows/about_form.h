#pragma once

#include <QWidget>

class LinkLabel;
class Prompts;
class QLabel;
class QPushButton;
class QTextEdit;

// The About window: who makes Hueloom, its version and build, what it builds
// on, and what each of the game's data files is. At most one is open; it
// stands beside the main window without blocking it.
class AboutForm : public QWidget {
    Q_OBJECT
public:
    explicit AboutForm(Prompts& prompts);

    QLabel* label1;
    LinkLabel* linkLabelTok;
    QLabel* label3;
    QLabel* VersionLabel;
    QLabel* label4;
    LinkLabel* linkLabelBmp;
    QPushButton* ctrlAboutQt;
    QTextEdit* ctrlAboutText;
    QPushButton* ctrlAboutClose;

    void AboutForm_Load();
    void linkLabelTok_Click(const LinkLabel* label);
    void AboutForm_FormClosing();

    // The text of the description, as the window shows it.
    static QString Description();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Prompts& prompts_;
};

// Where the project's page is: the installed README until there is a web page.
QUrl ProjectPage();
// The page of the toolkit Hueloom's window and image reading build on.
QUrl ToolkitPage();
