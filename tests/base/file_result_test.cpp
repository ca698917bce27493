/*
 * Checks the value that file operations return, the user-facing texts built from it, and the log
 * that keeps lines apart by severity. A FileResult is either done or carries the path, step and
 * reason of a failure, and the text functions turn those into one line.
 */
#include "base/file_result.h"

#include "base/log.h"

#include <gtest/gtest.h>

namespace {

TEST(FileResult, DoneUntilAStepFails)
{
    const FileResult done;
    EXPECT_TRUE(done);
    EXPECT_EQ(done.Path(), "");
    const FileResult failed = FileResult::Failed("out/x.dat", FileStep::Rename, "Permission denied");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Path(), "out/x.dat");
    EXPECT_EQ(failed.Step(), FileStep::Rename);
    EXPECT_EQ(failed.Reason(), "Permission denied");
    // Then keeps the earlier failure: a done result gives way to the failed one, while a failed
    // one ignores whatever follows, so a chain of steps reports where it first broke.
    EXPECT_EQ(done.Then(failed).Path(), "out/x.dat") << "the first failure of several steps";
    EXPECT_EQ(failed.Then(FileResult::Failed("y", FileStep::Write, "z")).Path(), "out/x.dat");
}

TEST(FileResult, TheTextsUsersReadComeFromTheResult)
{
    // The step here is Write, yet one text below says "open": the verb comes from the function
    // called, not from Step().
    const FileResult full = FileResult::Failed("a b/x.dat", FileStep::Write, "No space left on device");
    // With an empty reason the text must also drop the colon and space before it.
    const FileResult bare = FileResult::Failed("y.bmp", FileStep::Write, "");
    struct Row {
        const char* name;
        std::string text;
        const char* expected;
    } rows[] = {
        {"log, write", CouldNotWriteLine(full), "Could not write a b/x.dat: No space left on device"},
        {"log, open", CouldNotOpenLine(full), "Could not open a b/x.dat: No space left on device"},
        {"cli, write", WriteFailureText(full), "could not write a b/x.dat: No space left on device"},
        {"cli, read", ReadFailureText("palette", full), "cannot read the palette a b/x.dat: No space left on device"},
        {"without a reason", WriteFailureText(bare), "could not write y.bmp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.text, row.expected);
    }
}

TEST(Log, EachLineCarriesItsSeverity)
{
    ScopedLogCapture log;
    LogPrintf("Generated Fade\n");
    LogWarning("Warning: %s is %d bytes long\n", "pal.dat", 768);
    LogFailure("Could not write %s\n", "x.dat");
    // The severity is an argument here, so this line joins the one from LogFailure under Failure,
    // in call order.
    LogText(LogSeverity::Failure, "EasyBMP Error: x\n");
    EXPECT_EQ(log.Text(),
              "Generated Fade\nWarning: pal.dat is 768 bytes long\nCould not write x.dat\nEasyBMP Error: x\n");
    EXPECT_EQ(log.TextOf(LogSeverity::Info), "Generated Fade\n");
    EXPECT_EQ(log.TextOf(LogSeverity::Warning), "Warning: pal.dat is 768 bytes long\n");
    EXPECT_EQ(log.TextOf(LogSeverity::Failure), "Could not write x.dat\nEasyBMP Error: x\n");
}

} // namespace
