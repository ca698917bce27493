#pragma once

#include <cstdint>
#include <functional>

// A Little CMS transform between the sRGB and the CIE Lab (D50) profiles,
// relative colorimetric, in a context of its own. Throws std::runtime_error
// naming the way when Little CMS cannot build it.
class LabTransform {
public:
    enum class Way { FromSrgb, ToSrgb };

    // inputFormat, outputFormat and flags as cmsCreateTransform takes them;
    // readSrgb sees the sRGB profile first, and its false stops the build.
    LabTransform(Way way, std::uint32_t inputFormat, std::uint32_t outputFormat, std::uint32_t flags,
                 const std::function<bool(void* srgbProfile)>& readSrgb = {});
    ~LabTransform();
    LabTransform(const LabTransform&) = delete;
    LabTransform& operator=(const LabTransform&) = delete;

    // The cmsHTRANSFORM.
    void* Get() const { return transform_; }

private:
    void* context_;
    void* transform_;
};
