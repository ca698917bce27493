#pragma once

#include "bmp/image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Pictures made in code the way modders paint them, for the colour
// reduction's tests and benchmarks: none fits a BigFade or sky import as it is.

inline std::uint8_t Channel(double value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

inline Image PictureOf(int width, int height, const std::function<std::uint32_t(int x, int y)>& colourAt)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, colourAt(x, y));
    return image;
}

// Two smooth brushes across each other: every pixel row and column a
// gradient.
inline Image SmoothGradients(int width, int height)
{
    return PictureOf(width, height, [=](int x, int y) {
        const double across = double(x) / (width - 1);
        const double down = double(y) / (height - 1);
        return MakeArgb(255, Channel(255 * across), Channel(60 + 150 * down), Channel(255 * (1 - across) * down));
    });
}

// Earth with grain: a brown base with strong pixel noise, the worst case
// for a quantiser's flat areas.
inline Image NoisyTexture(int width, int height)
{
    std::mt19937 random(7);
    std::normal_distribution<double> grain(0, 18);
    return PictureOf(width, height, [&](int x, int y) {
        const double shade = 20 * std::sin(x / 23.0) * std::cos(y / 31.0);
        return MakeArgb(255, Channel(120 + shade + grain(random)), Channel(85 + shade + grain(random)),
                        Channel(50 + shade / 2 + grain(random)));
    });
}

// Sky over hills with light and shadow and a little sensor noise: what a
// photo gives a quantiser.
inline Image PhotoLike(int width, int height)
{
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 3);
    return PictureOf(width, height, [&](int x, int y) {
        const double u = double(x) / width;
        const double v = double(y) / height;
        const double horizon = 0.45 + 0.08 * std::sin(9 * u) + 0.04 * std::sin(23 * u + 1);
        double r = 0;
        double g = 0;
        double b = 0;
        if (v < horizon) {
            const double t = v / horizon;
            r = 90 + 120 * t;
            g = 140 + 80 * t;
            b = 230 - 20 * t;
            const double sun = std::exp(-(std::pow(u - 0.7, 2) + std::pow(v - 0.15, 2)) * 60);
            r += 150 * sun;
            g += 120 * sun;
            b += 40 * sun;
        } else {
            const double light = 0.6 + 0.4 * std::sin(14 * u + 5 * v) * std::cos(11 * v);
            r = (70 + 60 * (v - horizon)) * light + 30 * std::sin(40 * u * v);
            g = (120 - 40 * (v - horizon)) * light;
            b = 40 * light + 20 * std::cos(30 * u);
        }
        return MakeArgb(255, Channel(r + noise(random)), Channel(g + noise(random)), Channel(b + noise(random)));
    });
}

// Exactly 113 colours, one more than a BigFade import takes, in bands.
inline Image OneColourTooMany(int width, int height)
{
    return PictureOf(width, height, [=](int x, int y) {
        const int band = (x * 113) / width;
        const int shade = (y * 3) / height;
        const int colour = (band + shade * 37) % 113;
        return MakeArgb(255, std::uint8_t(colour * 2), std::uint8_t(255 - colour * 2), std::uint8_t(colour * 7));
    });
}

// Plasma: colours that wander smoothly through the whole cube, every pixel
// nearly a colour of its own.
inline Image Plasma(int width, int height)
{
    return PictureOf(width, height, [=](int x, int y) {
        const double u = double(x) / 40;
        const double v = double(y) / 40;
        const double w = std::sin(u) + std::sin(v) + std::sin((u + v) / 2) + std::sin(std::hypot(u - 3, v - 7));
        return MakeArgb(255, Channel(128 + 127 * std::sin(w * 1.3)), Channel(128 + 127 * std::sin(w * 1.3 + 2.1)),
                        Channel(128 + 127 * std::sin(w * 1.3 + 4.2)));
    });
}

// Pixel art: flat tiles of 40 colours, a tenth of the pixels moved by a
// step or two of noise, as a scan or a lossy save leaves them.
inline Image NoisyPixelArt(int width, int height)
{
    std::mt19937 random(11);
    return PictureOf(width, height, [&](int x, int y) {
        const int tile = ((x / 8) * 7 + (y / 8) * 13) % 40;
        int r = 30 + tile * 5;
        int g = 200 - tile * 4;
        int b = (tile * 37) % 256;
        if (random() % 10 == 0) {
            const int step = int(random() % 5) - 2;
            r += step;
            g -= step;
            b += step;
        }
        return MakeArgb(255, Channel(r), Channel(g), Channel(b));
    });
}

struct ReductionPicture {
    std::string name;
    std::function<Image(int width, int height)> make;
};

inline const std::vector<ReductionPicture>& ReductionPictures()
{
    static const std::vector<ReductionPicture> pictures{{"smooth gradients", SmoothGradients},
                                                        {"noisy texture", NoisyTexture},
                                                        {"photo-like", PhotoLike},
                                                        {"113 colours", OneColourTooMany},
                                                        {"plasma", Plasma},
                                                        {"pixel art with noise", NoisyPixelArt}};
    return pictures;
}
