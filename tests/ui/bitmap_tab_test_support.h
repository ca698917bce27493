#pragma once

#include "bmp/bmp_file_builder.h"
#include "bmp/bmp_writer.h"
#include "bmp/image.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Files and picture checks for the tests of the tabs that import a bitmap
// beside their table file.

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

// The number of pixels of cells (one per cell) that are not drawn in
// rendered as a square of side device pixels of their colour, the first at
// origin. Cells that are transparent must be white.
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

// A bitmap file that an import must refuse with an error box, and none may
// crash on.
struct BadBitmap {
    const char* name;
    std::string path;
    bool decodes; // the decoder reads it; the import refuses its size
};

// Writes the bad bitmaps into folder: an empty file, a truncated and an
// oversized bitmap, a folder, a missing file, bytes no decoder reads and a
// bitmap of wrongSize.
inline std::vector<BadBitmap> MakeBadBitmaps(const TempDir& folder, QSize wrongSize)
{
    WriteBitmapFile(folder.File("wrong-size.bmp"), Image(wrongSize.width(), wrongSize.height()));
    Bytes truncated = ReadAll(folder.File("wrong-size.bmp"));
    truncated.resize(truncated.size() / 2);
    WriteAll(folder.File("truncated.bmp"), truncated);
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
    };
}

// A table file that is not the table's size, or not a file at all.
struct BadTableFile {
    const char* name;
    std::string path;
    std::size_t bytes; // how many bytes it holds; the loader reads as many as fit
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
