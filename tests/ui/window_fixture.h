#pragma once

#include "app/globals.h"
#include "base/log.h"
#include "support/temp_dir.h"
#include "ui/fake_prompts.h"
#include "ui/main_form.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// The one application of the widget tests; offscreen, no display needed.
QApplication& TestApplication();

class SummaryLabel;

// Runs the event loop until the label's refresh has come; no fixed wait.
testing::AssertionResult SummaryRefreshed(SummaryLabel* label);

// Every global back to how the program starts: black palettes, empty tables,
// no imports, the built-in alpha colours.
void ResetProgramState();

// A test of the real window: a fresh current directory with both work
// folders, the program's state and settings as at a first start, scripted
// prompts and the log captured. The window is made by Open(), after the test has laid out its
// files; at the end no top-level window may be left behind.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Builds and shows the window, which runs its load step: with a start
    // project, as the program started with it named.
    MainForm& Open(const QString& startProject = {});
    // Closes the window as the user ends the program, unsaved work
    // discarded, and opens it again as the next run would.
    MainForm& Reopen();
    MainForm& Window() { return *window_; }
    std::string File(const std::string& name) const { return folder.File(name); }
    QString QFile(const std::string& name) const { return QString::fromStdString(folder.File(name)); }
    // A child of the window by its design name.
    template <class Widget> Widget* Find(const char* name)
    {
        auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no control named " << name;
        return widget;
    }
    void Click(const char* buttonName);
    // Selects the tab of the page with that design name, as a user would.
    QWidget* ShowPage(const char* pageName);
    // Drops one file or folder on the window, as a drag from the desktop ends.
    void Drop(const QString& path);

    TempDir folder;
    FakePrompts prompts;
    ScopedLogCapture log;

private:
    ScopedCurrentDir cwd_;
    std::array<std::uint8_t, 51> savedColours_;
    std::unique_ptr<MainForm> window_;
};
