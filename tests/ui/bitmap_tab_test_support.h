#pragma once

#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_writer.h"
#include "bmp/image.h"
#include "tables/image_test_support.h"
#include "ui/window_fixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

// What the tests of the BigFade and Sky tabs share: the files they are
// handed, picture checks, and the checks both tabs must pass alike.

inline QRgb Rgb(const RGB& colour)
{
    return qRgb(colour.r, colour.g, colour.b);
}

// Entry i is (i, 255 - i, i / 2): every entry distinct.
inline PaletteEntries RampEntries()
{
    PaletteEntries entries;
    for (int i = 0; i < 256; ++i)
        entries[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)};
    return entries;
}

// Writes image as a 24-bit BMP file; alpha is dropped.
inline void WriteBitmapFile(const std::string& path, const Image& image)
{
    BMP bitmap;
    bitmap.SetSize(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const RGB rgb = RgbOf(image.Pixel(x, y));
            bitmap.SetPixel(x, y, RGBApixel{rgb.b, rgb.g, rgb.r, 0});
        }
    }
    ASSERT_TRUE(bitmap.WriteToFile(path));
}

// One pixel per cell, opaque: the cells a preview of image must show.
inline QImage CellsOf(const Image& image)
{
    QImage cells(image.Width(), image.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            cells.setPixel(x, y, image.Pixel(x, y) | 0xff000000u);
    return cells;
}

// The picture paint draws into an image of size logical pixels at the given
// device pixel ratio, grey first so that anything left undrawn shows.
inline QImage PaintAt(QSize size, double ratio, const std::function<void(QPainter&)>& paint)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(128, 128, 128));
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The number of cells (one pixel each in cells) that are not drawn in
// rendered as a square of side device pixels of their colour, the first at
// origin. Transparent cells must be white.
inline int WrongCells(const QImage& rendered, const QImage& cells, QPoint origin, int side)
{
    int wrong = 0;
    for (int cy = 0; cy < cells.height(); ++cy) {
        for (int cx = 0; cx < cells.width(); ++cx) {
            const QRgb cell = cells.pixel(cx, cy);
            const QRgb expected = qAlpha(cell) == 0 ? qRgb(255, 255, 255) : (cell | 0xff000000u);
            bool same = true;
            for (int dy = 0; dy < side && same; ++dy)
                for (int dx = 0; dx < side && same; ++dx)
                    same = rendered.pixel(origin.x() + cx * side + dx, origin.y() + cy * side + dy) == expected;
            wrong += !same;
        }
    }
    return wrong;
}

// A 16 x 16 colour preview's cells: colours from the first cell on, row by
// row, the rest white.
inline QImage ColourCells(const std::vector<QRgb>& colours)
{
    QImage cells(16, 16, QImage::Format_ARGB32);
    cells.fill(Qt::transparent);
    for (std::size_t i = 0; i < colours.size(); ++i)
        cells.setPixel(int(i % 16), int(i / 16), colours[i]);
    return cells;
}

// Drags a file onto window and drops it there, as the desktop does.
inline void DragAndDrop(QWidget& window, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

// A bitmap file that an import must refuse with an error box.
struct BadBitmap {
    const char* name;
    std::string path;
    bool wrongSize; // refused for its size, known from its header, whether its pixels decode or not
};

// Writes the bad bitmaps into folder: an empty file, a truncated bitmap of
// the tab's width x height and an oversized one, a folder, a missing file,
// bytes no decoder reads, a 10 x 10 bitmap and a truncated one.
inline std::vector<BadBitmap> MakeBadBitmaps(const TempDir& folder, int width, int height)
{
    const auto writeTruncated = [&folder](const std::string& from, const std::string& to) {
        Bytes bytes = ReadAll(folder.File(from));
        bytes.resize(bytes.size() / 2);
        WriteAll(folder.File(to), bytes);
    };
    WriteBitmapFile(folder.File("wrong-size.bmp"), Image(10, 10));
    writeTruncated("wrong-size.bmp", "truncated-wrong-size.bmp");
    WriteBitmapFile(folder.File("right-size.bmp"), Image(width, height));
    writeTruncated("right-size.bmp", "truncated.bmp");
    BmpLayout huge;
    huge.width = 100000;
    huge.height = 100000;
    WriteAll(folder.File("oversized.bmp"), BuildBmp(huge));
    WriteAll(folder.File("empty.bmp"), {});
    WriteAll(folder.File("noise.bmp"), Bytes(300, 0x5a));
    std::filesystem::create_directory(folder.path() / "folder.bmp");
    return {
        {"empty", folder.File("empty.bmp"), false},
        {"truncated", folder.File("truncated.bmp"), false},
        {"oversized", folder.File("oversized.bmp"), false},
        {"a folder", folder.File("folder.bmp"), false},
        {"missing", folder.File("missing.bmp"), false},
        {"undecodable", folder.File("noise.bmp"), false},
        {"wrong size", folder.File("wrong-size.bmp"), true},
        {"truncated, of a wrong size", folder.File("truncated-wrong-size.bmp"), true},
    };
}

// A table file that is not the table's size, or not a file at all.
struct BadTableFile {
    const char* name;
    std::string path;
    std::size_t bytes; // how many bytes the loader takes from it
    bool opens;        // false: the table and its loaded flag stay as they were
};

// Writes the bad table files into folder, each byte of them 7: an empty, a
// short and a too long file, beside a folder and a missing file.
inline std::vector<BadTableFile> MakeBadTableFiles(const TempDir& folder, std::size_t tableBytes)
{
    WriteAll(folder.File("empty.dat"), {});
    WriteAll(folder.File("short.dat"), Bytes(100, 7));
    WriteAll(folder.File("long.dat"), Bytes(tableBytes + 1000, 7));
    std::filesystem::create_directory(folder.path() / "folder.dat");
    return {
        {"empty", folder.File("empty.dat"), 0, true},
        {"short", folder.File("short.dat"), 100, true},
        {"too long", folder.File("long.dat"), tableBytes, true},
        {"a folder", folder.File("folder.dat"), 0, false},
        {"missing", folder.File("missing.dat"), 0, false},
    };
}

// One file dialog a tab's button opens.
struct DialogRow {
    const char* button;
    FakePrompts::Kind kind;
    const char* title;
    const char* filter;
    const char* folder; // under the current directory
    const char* proposedName;
};

// A tab that imports a bitmap beside its table file. State is everything its
// actions may change, with a bitmap member and ==.
template <class State> class BitmapTabTest : public WindowTest {
protected:
    struct Tab {
        const char* page;
        const char* importButton;
        const char* loadButton;
        int width, height;
        std::shared_ptr<const Image>& bitmap;
        std::span<std::uint8_t> table;
        std::uint8_t& loaded;
    };

    explicit BitmapTabTest(Tab tab) : tab_(tab) { }
    virtual State Now() = 0;

    // A bitmap file whose columns cycle through n colours, of the tab's size
    // unless one is given.
    QString BitmapFile(const std::string& name, int colours, int width = 0, int height = 0)
    {
        WriteBitmapFile(File(name), *StripedImage(width ? width : tab_.width, height ? height : tab_.height,
                                                  DistinctColours(colours)));
        return QFile(name);
    }
    void Import(const QString& path)
    {
        prompts.AnswerFile(path);
        Click(tab_.importButton);
    }
    void Load(const QString& path)
    {
        prompts.AnswerFile(path);
        Click(tab_.loadButton);
    }
    void Drop(const QString& path)
    {
        ShowPage(tab_.page);
        DragAndDrop(Window(), path);
    }

    // Each dialog is asked as its row says; cancelled or left without a name
    // it changes nothing and shows, logs and writes nothing.
    void ExpectDialogsAndCancelsChangingNothing(const std::vector<DialogRow>& dialogs)
    {
        log.Clear();
        const State before = Now();
        for (const DialogRow& row : dialogs) {
            SCOPED_TRACE(row.button);
            prompts.calls.clear();
            prompts.AnswerFile(std::nullopt);
            Click(row.button);
            prompts.AnswerFile(QString());
            Click(row.button);
            ASSERT_EQ(prompts.calls.size(), 2u) << "two dialogs and no box";
            const FileDialogRequest& request = prompts.calls[0].request;
            EXPECT_EQ(prompts.calls[0].kind, row.kind);
            EXPECT_EQ(request.title, QString::fromLatin1(row.title));
            EXPECT_EQ(request.filter, QString::fromLatin1(row.filter));
            EXPECT_EQ(request.folder, QString::fromStdString(GetCurrentDir() + row.folder));
            EXPECT_EQ(request.proposedName, QString::fromLatin1(row.proposedName));
            EXPECT_TRUE(Now() == before);
        }
        EXPECT_EQ(log.Text(), "");
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "output-files"));
    }

    // Each bad bitmap, after an image of the tab's size was imported, gets
    // one error box (naming the file when it cannot be decoded) and changes
    // nothing but the image a size rejection clears.
    void ExpectBadBitmapsRefused(const std::shared_ptr<const Image> imported)
    {
        const TempDir bad;
        for (const BadBitmap& row : MakeBadBitmaps(bad, tab_.width, tab_.height)) {
            SCOPED_TRACE(row.name);
            tab_.bitmap = imported;
            const State before = Now();
            prompts.calls.clear();
            Import(QString::fromStdString(row.path));
            ASSERT_EQ(prompts.Boxes().size(), 1u);
            const QString box = prompts.Boxes()[0];
            EXPECT_TRUE(row.wrongSize || box.startsWith(QString::fromStdString("error: " + row.path + ": ")))
                << box.toStdString();
            State expected = before;
            if (row.wrongSize)
                expected.bitmap = nullptr;
            EXPECT_TRUE(Now() == expected);
        }
    }

    // Each bad table file gets a log line naming it; one that opens fills
    // the table from the start as far as it goes and marks it loaded, and no
    // palette changes.
    void ExpectBadTableFilesReadAsFarAsTheyGo()
    {
        const TempDir bad;
        for (const BadTableFile& row : MakeBadTableFiles(bad, tab_.table.size())) {
            SCOPED_TRACE(row.name);
            std::fill(tab_.table.begin(), tab_.table.end(), 3);
            tab_.loaded = 0;
            const PaletteEntries palette = g_Palette.entries;
            log.Clear();
            Load(QString::fromStdString(row.path));
            EXPECT_NE(log.Text().find(row.path), std::string::npos) << log.Text();
            EXPECT_EQ(tab_.loaded, row.opens ? 1 : 0);
            EXPECT_EQ(std::count(tab_.table.begin(), tab_.table.begin() + row.bytes, 7), std::ptrdiff_t(row.bytes));
            EXPECT_EQ(std::count(tab_.table.begin(), tab_.table.end(), 3),
                      std::ptrdiff_t(tab_.table.size() - row.bytes));
            EXPECT_EQ(g_Palette.entries, palette);
        }
    }

    // A dropped picture the decoder cannot read gets the import's error box,
    // any other file the tab's refusal; neither changes anything or opens a
    // dialog.
    void ExpectUnreadableAndForeignDropsRefused(const QString& refusal)
    {
        WriteAll(File("notes.txt"), {'h', 'i'});
        WriteAll(File("noise.bmp"), Bytes(100, 1));
        const State before = Now();
        prompts.calls.clear();
        Drop(QFile("noise.bmp"));
        Drop(QFile("notes.txt"));
        ASSERT_EQ(prompts.calls.size(), 2u) << "two boxes and no dialog";
        EXPECT_TRUE(prompts.Boxes()[0].startsWith(QString::fromStdString("error: " + File("noise.bmp") + ": ")))
            << prompts.Boxes()[0].toStdString();
        EXPECT_EQ(prompts.Boxes()[1], QStringLiteral("error: ") + refusal);
        EXPECT_TRUE(Now() == before);
    }

private:
    Tab tab_;
};
