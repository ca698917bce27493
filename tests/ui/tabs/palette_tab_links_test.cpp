#include "ui/window_fixture.h"

#include "palette/palette.h"
#include "ui/main_form.h"
#include "ui/tabs/palette_tab.h"

#include <QLineEdit>

#include <filesystem>

// Generate everything writes files of their own inside output-files: what
// would take a write elsewhere is named in a box before anything is written,
// and written through only when the user says so.

#ifndef _WIN32 // links as POSIX systems make them

namespace {

namespace fs = std::filesystem;

class PaletteTabLinksTest : public WindowTest {
protected:
    // The window with index 3, and a link where its palette file goes that
    // leads to a file outside output-files.
    void SetUp() override
    {
        WriteAll(File("victim.txt"), {7});
        fs::create_symlink("../victim.txt", folder.path() / "output-files" / "pal0-3.dat");
        Open().tabPage4->ctrlGenerateEverything->setText(QStringLiteral("3"));
        prompts.calls.clear();
    }
};

TEST_F(PaletteTabLinksTest, ALinkWhereAFileGoesIsNamedAndCancelWritesNothing)
{
    prompts.AnswerQuestion(false);
    Click("ctrlGenerateAll");
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].action, QStringLiteral("Follow links"));
    EXPECT_TRUE(prompts.calls[0].text.contains(QStringLiteral("pal0-3.dat is a symbolic link to ../victim.txt")))
        << prompts.calls[0].text.toStdString();
    EXPECT_EQ(ReadAll(File("victim.txt")), std::vector<std::uint8_t>{7});
    EXPECT_FALSE(fs::exists(folder.path() / "output-files" / "fade0-3.dat"));
}

TEST_F(PaletteTabLinksTest, FollowingTheLinkReplacesWhatItLeadsTo)
{
    prompts.AnswerQuestion(true); // follow the link
    prompts.AnswerQuestion(true); // replace the file that is there
    Click("ctrlGenerateAll");
    const auto palette = PaletteFileBytes(g_Palette);
    EXPECT_EQ(ReadAll(File("victim.txt")), std::vector<std::uint8_t>(palette.begin(), palette.end()));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "output-files" / "pal0-3.dat"));
    EXPECT_TRUE(fs::exists(folder.path() / "output-files" / "fade0-3.dat"));
}

TEST_F(PaletteTabLinksTest, AFolderWhereAFileGoesIsRefusedInABox)
{
    fs::create_directory(folder.path() / "output-files" / "cliff0-3.dat");
    Click("ctrlGenerateAll");
    ASSERT_EQ(prompts.Boxes().size(), 1u);
    EXPECT_TRUE(prompts.Boxes()[0].endsWith(QStringLiteral("cliff0-3.dat is a folder; nothing was written.")))
        << prompts.Boxes()[0].toStdString();
    EXPECT_EQ(ReadAll(File("victim.txt")), std::vector<std::uint8_t>{7});
    EXPECT_FALSE(fs::exists(folder.path() / "output-files" / "fade0-3.dat"));
}

} // namespace

#endif
