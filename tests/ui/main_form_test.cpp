#include "ui/main_form.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

TEST(MainForm, OpensTitledWithItsClientSize)
{
    App();
    {
        MainForm window;
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Hueloom"));
        EXPECT_EQ(window.size(), QSize(784, 561));
        EXPECT_EQ(window.minimumSize(), QSize(784, 561));
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "no window may be left behind";
}

} // namespace
