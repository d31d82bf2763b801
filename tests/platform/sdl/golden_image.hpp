#pragma once

#include <filesystem>
#include <string>

#include "platform/screen_share.hpp"

namespace vexa::test {

// How far a drawn screen is from its golden image. Small differences everywhere (rounding
// in scaling and blending, a font's hinting) pass; a region that changed does not.
struct ImageDifference {
    bool sameSize = true;
    double meanDifference = 0;  // per channel, 0..255, over the whole image
    double changedShare = 0;    // pixels whose largest channel difference exceeds kChanged

    static constexpr int kChanged = 48;
    static constexpr double kMaxMean = 2.0;
    static constexpr double kMaxChangedShare = 0.005;

    bool withinTolerance() const {
        return sameSize && meanDifference <= kMaxMean && changedShare <= kMaxChangedShare;
    }
    std::string describe() const;
};

ImageDifference compare(const RgbImage& expected, const RgbImage& actual);

// The picture in a PNG file as RGB; an empty image and the reason when it cannot be read.
RgbImage readPng(const std::filesystem::path& file, std::string& problem);

}  // namespace vexa::test
